#!/bin/sh
# The symbols package holds the debugging information of the program in the
# package, under its build ID, where addr2line and gdb look for it, and with it
# an offset of the program, as a debug log's back-trace gives one, becomes its
# function and its line in the sources.
# Usage: symbols_test.sh PACKAGE.deb SYMBOLS.deb
set -eu
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$1" "$unpacked/program"
dpkg-deb --extract "$2" "$unpacked/symbols"
program=$unpacked/program/usr/bin/project1

fail() {
  echo "FAIL: $*"
  exit 1
}

build_id=$(readelf --notes "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
[ -n "$build_id" ] || fail "the program has no build ID"
rest=${build_id#??}
symbols=$unpacked/symbols/usr/lib/debug/.build-id/${build_id%"$rest"}/$rest.debug
[ -f "$symbols" ] || fail "$2 holds no /usr/lib/debug/.build-id/ file for the build ID $build_id"
readelf --section-headers "$program" | grep -q '\.debug_info' &&
  fail "the program itself still carries its debugging information"

# The handler's offset in the program, from the symbol it exports.
offset=$(nm --dynamic --defined-only "$program" | sed -n 's/^0*\([0-9a-f]*\) T _ZN6TForm112Button1ClickEP7QObject$/0x\1/p')
[ -n "$offset" ] || fail "the program exports no TForm1::Button1Click"
where=$(addr2line --functions --demangle --exe "$symbols" "$offset" | tr '\n' ' ')
case $where in
  "TForm1::Button1Click(QObject"*"src/unit1.cpp:"*) echo "ok: $offset is $where" ;;
  *) fail "the symbols make $offset $where, not TForm1::Button1Click in src/unit1.cpp" ;;
esac
