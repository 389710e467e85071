#!/bin/bash
# tools/setup as a dry run, in a copy of it beside stand-ins for dpkg and apt:
# each command installs what it needs (what the package's build, the
# installed program and the Windows scenarios need among it), only what is
# missing, each package once; through sudo unless it runs as root; 32-bit
# Wine with i386 added to dpkg's architectures first; Qt for Windows for the
# commands that build for Windows; an unknown command is refused.
# Usage: setup_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sources=$here/../..
source "$here/stand_ins.sh"

scratch "$1"
mkdir tests
mkdir tools
cp "$sources/tools/setup" tools/
cp "$sources/tests/tools.list" tests/
# dpkg-query finds installed the packages in the file installed; id -u gives
# $USER_ID; dpkg adds an architecture to those in the file architectures.
printf '#!/bin/sh\ngrep -qx "$3" "%s/installed" && echo "install ok installed"\n' "$PWD" >bin.dpkg-query
stand_in bin/apt-get apt-get 'echo "  DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}" >>"'"$PWD"'/calls"'
stand_in bin/sudo sudo 'exec "$@"'
stand_in bin/id id 'echo "$USER_ID"'
stand_in bin/dpkg dpkg '[ "$1" != --print-foreign-architectures ] || cat "'"$PWD"'/architectures"'
stand_in tools/setup-windows-qt setup-windows-qt
mv bin.dpkg-query bin/dpkg-query
chmod +x bin/dpkg-query

# Runs tools/setup with the arguments given, as the user $USER_ID, and
# prints the packages it installed, one a line, sorted; its calls are in
# calls, the apt-get install line's in install.
setup() {
  rm -f calls
  touch calls
  PATH="$PWD/bin:$PATH" tools/setup "$@" >stdout.txt 2>stderr.txt || fail "tools/setup $* failed: $(cat stderr.txt)"
  sed -n 's/^apt-get install -y --no-install-recommends //p' calls | tr ' ' '\n' | sed '/^$/d' >install
  [ "$(sort install | uniq -d)" = "" ] || fail "tools/setup $* installs some packages twice: $(sort install | uniq -d)"
  sort install
}
# Prints the packages of debian/control's field $1, but $2 (a regular
# expression), one a line.
control_field() {
  sed -n "/^$1:/,/^[^ #]/{/^ /p}" "$sources/debian/control" | grep -v -E "$2" |
    sed -n 's/^ \([a-z0-9][^ ,]*\).*/\1/p' | sort -u
}
# Prints the packages of the tools named, from tests/tools.list.
tool_packages() {
  for tool in "$@"; do
    awk -v tool="$tool" '$1 == tool { print $2 }' tests/tools.list
  done | sort -u
}
# Fails unless every package on standard input is among those in file $1.
expect_among() {
  local lacking
  lacking=$(comm -23 - "$1")
  [ -z "$lacking" ] || fail "$2 lacks $lacking"
}

: >installed
: >architectures
export USER_ID=0
for command in "" program designer package fuzz i386 windows; do
  setup $command >"wants-${command:-all}"
done
# The program's build (the build's own dependencies: Build-Depends but those
# of the tests and debhelper), the fonts the installed program needs, and
# the tools that tools/run takes its screenshot with where there is no display.
control_field Build-Depends '<!nocheck>|debhelper' | expect_among wants-program "tools/setup program"
control_field Depends '\$' | expect_among wants-program "tools/setup program"
tool_packages Xvfb xdpyinfo xdotool import convert compare python3-xlib |
  expect_among wants-program "tools/setup program"
# The C++ compiler, which Build-Depends leave to build-essential, and DejaVu,
# the desktop's default face, for the texts the layout gives no font of
# their own (the report's).
printf '%s\n' fonts-dejavu-core g++ | expect_among wants-program "tools/setup program"
expect_among wants-designer "tools/setup designer" <wants-program
tool_packages designer | expect_among wants-designer "tools/setup designer"
expect_among wants-package "tools/setup package" <wants-program
echo "mmdebstrap lintian devscripts dpkg-dev" | tr ' ' '\n' | sort | expect_among wants-package "tools/setup package"
# Windows: the tools of every Windows scenario (each need in the Windows part
# of tests/e2e/CMakeLists.txt, over its lines), the window's fonts, the cross
# compiler of cmake/i686-w64-mingw32.cmake, and what tools/setup-windows-qt
# builds Qt from Debian's sources with.
tool_packages $(sed -n '/^if(WIN32)/,/^endif()/{/project1_tests_need(/,/)/p}' "$sources/tests/e2e/CMakeLists.txt" |
  sed 's/.*project1_tests_need([^ ]* "[^"]*"//; s/)//') |
  expect_among wants-windows "tools/setup windows"
control_field Depends '\$' | expect_among wants-windows "tools/setup windows"
printf '%s\n' cmake dpkg-dev g++-mingw-w64-i686-posix patch | expect_among wants-windows "tools/setup windows"
for command in designer package fuzz i386 windows; do
  expect_among wants-all "tools/setup" <"wants-$command"
done
# Everything that tools/test builds and runs: the package's tests' needs too.
control_field Build-Depends debhelper | expect_among wants-all "tools/setup"
sed -n 's/^[^#][^ ]* *//p' tests/tools.list | sort -u | expect_among wants-all "tools/setup"
grep -q "^  DEBIAN_FRONTEND=noninteractive$" calls || fail "apt-get asks questions"

# Only what is missing, as root without sudo; with nothing missing, nothing.
sed 1d wants-program >installed
[ "$(setup program)" = "$(head -1 wants-program)" ] || fail "tools/setup installs what is there"
! grep -q ^sudo calls || fail "tools/setup uses sudo as root"
cat wants-all >installed
[ "$(setup program)" = "" ] || fail "tools/setup installs what is there"
[ ! -s calls ] || fail "tools/setup program calls $(cat calls) with nothing missing"
for command in windows ""; do
  setup $command >/dev/null
  [ "$(cat calls)" = setup-windows-qt ] || fail "tools/setup $command does not set up Qt for Windows"
done

# As a user, through sudo; i386 added to dpkg's architectures for 32-bit Wine,
# unless it is there already.
: >installed
USER_ID=1000 setup windows >/dev/null
[ "$(grep -m1 -e "^sudo dpkg --add-architecture i386$" -e "^sudo apt-get update$" calls)" = \
  "sudo dpkg --add-architecture i386" ] || fail "i386 not added before apt-get update for wine32:i386: $(cat calls)"
grep -q "^sudo apt-get update$" calls && grep -q "^sudo apt-get install " calls ||
  fail "tools/setup does not install through sudo as a user: $(cat calls)"
echo i386 >architectures
setup windows >/dev/null
! grep -q -e --add-architecture calls || fail "i386 added again to dpkg's architectures"

# An unknown command is refused, and nothing is installed.
code=0
PATH="$PWD/bin:$PATH" tools/setup programme >/dev/null 2>stderr.txt || code=$?
[ "$code" -eq 2 ] && grep -q "^usage: tools/setup" stderr.txt || fail "tools/setup programme: exit code $code"
echo "each command of tools/setup installs what it needs and only what is missing"
