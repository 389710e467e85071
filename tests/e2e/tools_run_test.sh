#!/bin/bash
# tools/run where there is no display, as on a server or in a container: it
# builds the program, shows its window on a virtual display of its own, saves
# a screenshot of the window, closes it and ends with exit code 0, leaving no
# program behind. It builds in this build tree, where the program is built
# already, so that the scenario does not build the program a second time.
# Usage: tools_run_test.sh BUILD-DIR (the environment as lib.sh says)
source "$(dirname "$0")/lib.sh"

build=$1
screenshot=$build/project1-screenshot.png
rm -f "$screenshot"
# In a session of its own, so that what it leaves running is told apart from
# any other program of the same build: the session's number is its leader's.
code=0
setsid env -u DISPLAY -u WAYLAND_DISPLAY PROJECT1_BUILD_DIR="$build" \
  "$e2e_dir/../../tools/run" >stdout.txt 2>stderr.txt &
session=$!
wait "$session" || code=$?
cat stdout.txt stderr.txt
[ "$code" -eq 0 ] || fail "tools/run ended with exit code $code"
# An ended process not yet reaped, as a sanitizer's symbolizer may be for a
# moment, runs no more.
left=$(ps -s "$session" -o stat=,pid=,args= | awk '$1 !~ /^Z/' || true)
[ -z "$left" ] || fail "tools/run left running: $left"
grep -q "its window is saved in $screenshot" stdout.txt || fail "tools/run did not say where the window is saved"

# The window, painted: its size, its colour and the picture's white.
[ -s "$screenshot" ] || fail "no screenshot in $screenshot"
seen=$(convert "$screenshot" -format '%wx%h %[hex:p{4,660}] %[hex:p{80,70}]' info:)
[ "$seen" = "432x678 BBDDFF FFFFFF" ] ||
  fail "$screenshot is not the painted window (size, colour, picture: $seen)"
echo "tools/run showed the window and saved it: $seen"
