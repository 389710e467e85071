#!/bin/bash
# The installed package's checks on packages made to fail them: the
# hardening check fails a program built without the hardening flags; the
# dependencies' check fails a package that lacks a font package the window
# needs, and passes one that has them; the symbols' check fails a symbols
# package without the program's build ID. None leaves a folder behind.
# Usage: checks_test.sh PROGRAM SCRATCH-DIR (PROGRAM: a build's, unhardened)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/window.sh"

program=$(realpath "$1")
rm -rf "$2"
mkdir -p "$2/tmp"
cd "$2"
# Makes NAME.deb with the program in it and the field Depends: $2.
deb() {
  mkdir -p "$1/DEBIAN" "$1/usr/bin"
  [ "$1" = symbols ] || cp "$program" "$1/usr/bin/project1"
  printf 'Package: project1\nVersion: 1.0\nArchitecture: amd64\nMaintainer: m <m@example.org>\nDescription: d\n' \
    >"$1/DEBIAN/control"
  [ -z "$2" ] || echo "Depends: $2" >>"$1/DEBIAN/control"
  dpkg-deb --root-owner-group --build "$1" "$1.deb" >/dev/null
}
deb unhardened ""
deb no_roboto "fonts-liberation, libc6 (>= 2.34)"
deb both_fonts "fonts-roboto-unhinted, fonts-liberation (>= 1), libc6"
deb symbols ""

# Runs the check $1 on the packages after it: it must pass (+) or fail (-)
# as $2 says, and print $3 when it fails.
expect() {
  local check=$1 verdict=$2 message=$3 code=0
  shift 3
  TMPDIR=$PWD/tmp "$here/${check}_test.sh" "$@" >out.txt 2>&1 || code=$?
  if [ "$verdict" = + ]; then
    [ "$code" -eq 0 ] || fail "$check failed on $*: $(cat out.txt)"
  else
    [ "$code" -ne 0 ] || fail "$check passed on $*: $(cat out.txt)"
    grep -q -- "$message" out.txt || fail "$check on $* did not say $message: $(cat out.txt)"
  fi
  [ -z "$(ls tmp)" ] || fail "$check left $(ls tmp) behind"
}
expect hardening - "Stack protected: no\|Read-only relocations: no\|Immediate binding: no" unhardened.deb
expect depends - "FAIL: Roboto Condensed is in fonts-roboto-unhinted, which the package does not depend on" no_roboto.deb
expect depends + "" both_fonts.deb
expect symbols - "holds no /usr/lib/debug/.build-id/ file for the build ID" unhardened.deb symbols.deb
echo "each check failed the package made to fail it, and left nothing behind"
