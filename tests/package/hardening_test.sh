#!/bin/sh
# The program in the package carries every hardening feature that Debian 12's
# build flags give (debian/rules asks for all of them, immediate binding too),
# as hardening-check finds them in it. Control-flow protection is not asked
# of it: Debian 12's dpkg-buildflags has no flag for it.
# Usage: hardening_test.sh PACKAGE.deb
set -eu
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$1" "$unpacked"
hardening-check --nocfprotection "$unpacked/usr/bin/project1"
