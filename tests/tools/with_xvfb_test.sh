#!/bin/bash
# tools/with-xvfb: the command runs on a display of its own that answers, of
# the size asked, with the server's pid in XVFB_PID, and its exit code is
# with-xvfb's; it gets a private runtime folder where it has none, gone with
# the server, and keeps its own; it starts as soon as the server answers,
# not after the longest wait; the server is gone when it ends; without a
# command it runs nothing and ends with 2.
# Usage: with_xvfb_test.sh SCRATCH-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/stand_ins.sh"

scratch "$1"
# The waits for the server, noted in calls.
stand_in bin/sleep sleep 'exec /bin/sleep "$@"'
with_xvfb() { env PATH="$PWD/bin:$PATH" "$here/../../tools/with-xvfb" "$@"; }

code=0
env -u XDG_RUNTIME_DIR PATH="$PWD/bin:$PATH" "$here/../../tools/with-xvfb" --screen 800x600 sh -c '
  xdpyinfo | sed -n "s/^ *dimensions: *\([0-9x]*\) .*/\1/p" >size
  echo "$XVFB_PID" >server
  echo "$DISPLAY" >display
  stat -c %a "$XDG_RUNTIME_DIR" >runtime_mode
  echo "$XDG_RUNTIME_DIR" >runtime
  exit 3' || code=$?
[ "$code" -eq 3 ] || fail "exit code $code, not the command's 3"
[ "$(cat size)" = 800x600 ] || fail "the display is $(cat size), not 800x600"
[ "$(cat runtime_mode)" = 700 ] || fail "the runtime folder has mode $(cat runtime_mode), not 700"
[ ! -e "$(cat runtime)" ] || fail "the runtime folder $(cat runtime) was left behind"
! kill -0 "$(cat server)" 2>/dev/null || fail "the server $(cat server) was left running"
[ ! -e "/tmp/.X11-unix/X$(cut -c2- display)" ] || fail "the server's socket was left behind"
waits=$(grep -c '^sleep' calls || true)
[ "$waits" -lt 200 ] || fail "the command started only after the longest wait for the server"

mkdir own
XDG_RUNTIME_DIR=$PWD/own with_xvfb sh -c 'echo "$XDG_RUNTIME_DIR" >runtime'
[ "$(cat runtime)" = "$PWD/own" ] && [ -d own ] || fail "the command's own runtime folder was not kept"
with_xvfb sh -c 'xdpyinfo | grep -q "dimensions: *1920x1080 "' || fail "the default screen is not 1920x1080"
code=0
with_xvfb --screen 800x600 2>/dev/null || code=$?
[ "$code" -eq 2 ] || fail "without a command, exit code $code, not 2"
echo "the command ran on a display of its own, promptly, and the server went with it"
