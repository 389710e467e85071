#!/bin/bash
# tools/package's steps, in a copy of the project beside stand-ins for
# mmdebstrap, chroot and unshare: as a user every step on the chroot goes
# through sudo; the chroot is made once for its Build-Depends, saying so
# since it takes minutes, under a name of its own until it is whole, and a
# new one replaces the old; the build gets the files git knows, never a
# build tree; the package's files land in build-package/; nothing is left
# in the temporary folder; a failed step fails it, saying which.
# Usage: package_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sources=$here/../..
source "$here/stand_ins.sh"

scratch "$1"
mkdir -p project/tools project/debian tmp cache
scratch=$PWD
# Each privileged stand-in notes whether it ran as root: through sudo, or as
# the user 0.
as() { echo 'echo "  as $([ "${SUDO:-}" = 1 ] || [ "$USER_ID" = 0 ] && echo root || echo user)" >>"'"$scratch"'/calls"'; }
stand_in bin/id id 'echo "$USER_ID"'
stand_in bin/sudo sudo 'SUDO=1 exec "$@"'
stand_in bin/mmdebstrap mmdebstrap "$(as)"'
[ -z "${MMDEBSTRAP_FAILS:-}" ] || exit 1
for part; do :; done
mkdir -p "'"$scratch"'/tree/home/builder" && tar -C "'"$scratch"'/tree" -cf "$part" home'
stand_in bin/chroot chroot "$(as)"
# The build leaves the package's files beside its sources, and notes which
# sources it was given.
stand_in bin/unshare unshare "$(as)"'
[ -z "${BUILD_FAILS:-}" ] || exit 1
root=$(echo "$*" | sed -n "s/.*--mount-proc=\([^ ]*\)\/proc .*/\1/p")
(cd "$root/home/builder/project1-1.0.0" && find . -type f | sort) >"'"$scratch"'/built-from"
for file in project1_1.0.0_amd64.deb project1-dbgsym_1.0.0_amd64.deb project1_1.0.0_amd64.changes; do
  touch "$root/home/builder/$file"
done'
cp "$sources/tools/package" project/tools/
cp "$sources/debian/control" "$sources/debian/changelog" project/debian/
stand_in project/tools/setup setup
git -C project init -q
printf '/build*/\n' >project/.gitignore
git -C project add .
mkdir -p project/build-dev
touch project/build-dev/CMakeCache.txt project/untracked.txt

# Runs the copy of tools/package as the user $USER_ID and expects it to pass,
# or with "!" to fail.
package() {
  local code=0
  rm -f calls
  (cd project && env PATH="$scratch/bin:$PATH" TMPDIR="$scratch/tmp" XDG_CACHE_HOME="$scratch/cache" \
    tools/package >../stdout.txt 2>../stderr.txt) || code=$?
  if [ "${1:-}" = ! ]; then
    [ "$code" -ne 0 ] || fail "tools/package passed, though a step failed"
  else
    [ "$code" -eq 0 ] || fail "tools/package failed: $(cat stderr.txt)"
  fi
  [ -z "$(ls tmp)" ] || fail "tools/package left $(ls tmp) in the temporary folder"
}
chroots() { ls cache/project1; }

export USER_ID=1000
package
[ "$(grep -c "as user" calls || true)" -eq 0 ] || fail "a step on the chroot ran without sudo: $(cat calls)"
grep -q "^mmdebstrap --variant=buildd --format=tar " calls || fail "no chroot made: $(cat calls)"
grep -q "^Making the build chroot $scratch/cache/project1/chroot-bookworm-" stdout.txt ||
  fail "tools/package did not say that it makes the chroot, which takes minutes: $(cat stdout.txt)"
[ "$(chroots | grep -c '^chroot-bookworm-[0-9a-f]\{16\}\.tar$')" -eq 1 ] && [ "$(chroots | wc -l)" -eq 1 ] ||
  fail "the cache holds $(chroots)"
(cd project && git ls-files --cached --others --exclude-standard | sed 's|^|./|' | sort) | diff -u - built-from ||
  fail "the build got other files than git's"
[ "$(cd project/build-package && ls | tr '\n' ' ')" = \
  "project1-dbgsym_1.0.0_amd64.deb project1_1.0.0_amd64.changes project1_1.0.0_amd64.deb " ] ||
  fail "build-package holds $(ls project/build-package)"
grep -q "^The package: build-package/project1_1.0.0_amd64.deb$" stdout.txt || fail "$(cat stdout.txt)"

# Made once; again for other Build-Depends, and the old one goes.
old=$(chroots)
USER_ID=0 package
! grep -q "^mmdebstrap" calls || fail "the chroot was made again"
! grep -q "^Making the build chroot" stdout.txt || fail "tools/package says it makes the chroot it has"
! grep -q "as user" calls || fail "a step ran as the user, though the user is root"
sed -i 's/^ cmake,$/ cmake (>= 3.25),/' project/debian/control
package
[ "$(chroots | wc -l)" -eq 1 ] && [ "$(chroots)" != "$old" ] || fail "the cache holds $(chroots) for new Build-Depends"

# A failed step fails it, and leaves no chroot half made.
sed -i 's/^ cmake (>= 3.25),$/ cmake,/' project/debian/control
rm cache/project1/*
MMDEBSTRAP_FAILS=1 package !
grep -q "could not make the build chroot" stderr.txt || fail "$(cat stderr.txt)"
[ -z "$(chroots)" ] || fail "a failed chroot left $(chroots)"
BUILD_FAILS=1 package !
grep -q "the package's build failed in the chroot" stderr.txt || fail "$(cat stderr.txt)"
echo "tools/package made its chroot once, built from git's files through sudo and kept the package"
