#!/bin/bash
# with_package_installed.sh beside stand-ins for dpkg and apt, which keep the
# machine's packages in a file: the package and what it brought along are
# removed after the command, whether it passed, failed or was interrupted,
# with the command's exit code; a package left installed, or one installed
# before and gone, fails the test; a machine that has the package already is
# refused and left alone.
# Usage: with_package_installed_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tools/stand_ins.sh"

scratch "$1"
stand_in bin/id id 'echo 0'
stand_in bin/dpkg-deb dpkg-deb 'echo project1'
# dpkg-query --show lists the packages in the file installed; apt-get
# installs project1 and the font it lacks, and purges what it is given.
printf '#!/bin/sh\nsed "s/^/installed /" "%s/installed"\n' "$PWD" >bin/dpkg-query
chmod +x bin/dpkg-query
stand_in bin/apt-get apt-get 'installed='"$PWD"'/installed
while [ "${1#-}" != "$1" ]; do [ "$1" = -o ] && shift; shift; done
case "$1 $2" in
  "install --simulate") printf "Inst project1 (1.0 local)\nInst fonts-new (2 Debian:12)\n" ;;
  install*) printf "project1\nfonts-new\n" >>"$installed" ;;
  purge*) shift; for package; do [ "$package" = "${KEEPS:-}" ] || sed -i "/^$package\$/d" "$installed"; done ;;
esac'
touch project1_1.0_amd64.deb

# Runs with_package_installed.sh with the command given on a machine holding
# libc6 and fonts-old, and checks its exit code ($1) and the packages left.
expect() {
  local expected=$1 left=$2 code=0
  shift 2
  printf 'fonts-old\nlibc6\n' >installed
  rm -f calls
  # As from a terminal: a background job of a shell without job control
  # starts with SIGINT ignored, which a script cannot trap then.
  env --default-signal=INT PATH="$PWD/bin:$PATH" "$here/with_package_installed.sh" project1_1.0_amd64.deb "$@" \
    >stdout.txt 2>stderr.txt || code=$?
  [ "$code" -eq "$expected" ] || fail "exit code $code, expected $expected, with $*: $(cat stderr.txt)"
  [ "$(sort installed | tr '\n' ' ')" = "$left" ] || fail "left installed with $*: $(cat installed)"
}
expect 0 "fonts-old libc6 " sh -c 'grep -qx project1 installed'
grep -q "^apt-get .* purge fonts-new project1$" calls || fail "not purged: $(cat calls)"
expect 3 "fonts-old libc6 " sh -c 'exit 3'
expect 130 "fonts-old libc6 " sh -c 'kill -INT $PPID'
expect 143 "fonts-old libc6 " sh -c 'kill -TERM $PPID'
KEEPS=project1 expect 1 "fonts-old libc6 project1 " true
grep -q "FAIL: still installed after the test: project1" stderr.txt || fail "$(cat stderr.txt)"
expect 1 "libc6 " sh -c 'sed -i /fonts-old/d installed'
grep -q "FAIL: removed by the test: fonts-old" stderr.txt || fail "$(cat stderr.txt)"

# A machine with the package installed already is left as it is.
printf 'libc6\nproject1\n' >installed
rm -f calls
! PATH="$PWD/bin:$PATH" "$here/with_package_installed.sh" project1_1.0_amd64.deb true 2>stderr.txt ||
  fail "the package installed already was not refused"
grep -q "project1 is installed on this machine already" stderr.txt || fail "$(cat stderr.txt)"
! grep -q apt-get calls || fail "apt-get ran, though the package was installed already"
echo "the package and what it brought came and went, however the command ended"
