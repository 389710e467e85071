#!/bin/sh
# cmake/release.cmake in a scratch project of SCRATCH-DIR's, with the
# checkout's resource templates and a debian/changelog of its own: the manual
# page, the AppStream metadata and the Windows manifest carry the project's
# version and the date of the changelog's newest entry, as YYYY-MM-DD with
# the month and the day in two digits; a version that is not
# MAJOR.MINOR.PATCH, a changelog that begins with another version and one
# whose newest entry has no date (whatever older ones have) each fail
# configuring, saying so.
# Usage: release_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
source=$(cd "$1" && pwd)
rm -rf "$2"
mkdir -p "$2/debian" "$2/resources"
cd "$2"
cp "$source"/resources/*.in resources/
cat >CMakeLists.txt <<EOT
cmake_minimum_required(VERSION 3.25)
project(project1 VERSION \${VERSION} LANGUAGES NONE)
include($source/cmake/release.cmake)
EOT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Writes a changelog entry for VERSION whose last line ends in DATE (none
# for an entry without that line), after the changelog's newer entries.
entry() {
  printf 'project1 (%s) unstable; urgency=medium\n\n  * A change.\n\n' "$1" >>debian/changelog
  [ "$2" = none ] || printf ' -- A Maintainer <a@example.org>  %s\n\n' "$2" >>debian/changelog
}
# Configures the scratch project afresh for VERSION, its output in out.txt.
configure() { cmake --fresh -S . -B build -DVERSION="$1" >out.txt 2>&1; }
# CMake wraps an error's message over lines.
expect_out() {
  tr -s ' \n' '  ' <out.txt | grep -qF -- "$1" || fail "no \"$1\" in: $(cat out.txt)"
}
# The first line of FILE that holds TEXT, or a failure.
expect_line() {
  grep -qF -- "$2" "build/resources/$1" || fail "no '$2' in $1: $(cat "build/resources/$1")"
}

# The newest entry's date, then the older entries' dates, then the release's.
while read -r newest older date; do
  rm -f debian/changelog
  entry 1.2.3 "$(echo "$newest" | tr _ ' ')"
  [ "$older" = - ] || entry 1.2.2 "$(echo "$older" | tr _ ' ')"
  configure 1.2.3 || fail "$newest: $(cat out.txt)"
  expect_line project1.1 ".TH PROJECT1 1 $date \"project1 1.2.3\""
  expect_line sk.project1.Project1.metainfo.xml "<release version=\"1.2.3\" date=\"$date\"/>"
  expect_line project1.manifest "name=\"project1\" version=\"1.2.3.0\""
done <<EOT
Sat,_02_Jan_2027_09:00:00_+0000 - 2027-01-02
Mon,_1_Mar_2027_23:59:59_+0100 - 2027-03-01
Tue,_15_Dec_2026_12:00:00_+0000 - 2026-12-15
Thu,_14_Oct_2027_08:00:00_+0000 Tue,_15_Dec_2026_12:00:00_+0000 2027-10-14
EOT

rm -f debian/changelog
entry 1.2.3 "Sat, 02 Jan 2027 09:00:00 +0000"
for version in 1 1.2 1.2.3.4; do
  ! configure $version || fail "the version $version configured"
  expect_out "The version $version is not MAJOR.MINOR.PATCH"
done
! configure 1.2.4 || fail "a changelog for 1.2.3 configured 1.2.4"
expect_out "debian/changelog must begin with an entry for version 1.2.4"

# Without a date of its own, the newest entry takes none of an older one's.
for older in none "Tue, 15 Dec 2026 12:00:00 +0000"; do
  rm -f debian/changelog
  entry 1.2.3 none
  entry 1.2.2 "$older"
  ! configure 1.2.3 || fail "a newest entry without a date configured, an older one's: $older"
  expect_out "debian/changelog's newest entry ends in no line with its date"
done
echo "the release's files carry its version and date; a wrong version or changelog fails, saying so"
