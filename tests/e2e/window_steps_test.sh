#!/bin/bash
# tools/window.sh's steps with stand-ins for the program and its window: a
# screenshot is kept only once the window is painted and two in a row agree,
# a program that ends before showing its window is said to, one that does not
# end is killed and said to, the exit code checked is the one the program
# ended with, and nothing started outlives the script.
# Needs no display: `import` gives the frames of a window that is not there.
# Usage: window_steps_test.sh SCRATCH-DIR
source "$(dirname "$0")/../../tools/window.sh"
set -euo pipefail
window_sh=$(cd "$(dirname "$0")/../../tools" && pwd)/window.sh

rm -rf "$1"
mkdir -p "$1"
cd "$1"
convert -size 8x8 xc:white blank.png
convert -size 8x8 xc:white -fill black -draw 'point 1,1' a.png
convert -size 8x8 xc:white -fill black -draw 'point 6,6' b.png

# Runs the bash code $1 after window.sh, as a script of its own, with
# `import` photographing in turn the frames named in the file frames, over
# and over; standard error in stderr.txt.
steps() {
  bash -c 'set -euo pipefail
    source "$1"
    import() {
      cp "$(head -1 frames).png" "$3"
      { tail -n +2 frames && head -1 frames; } >frames.next
      mv frames.next frames
    }
    eval "$2"' steps "$window_sh" "$1" 2>stderr.txt
}

# Whether the program whose pid is in the file pid has ended (a zombie has).
gone() { [[ "$(ps -o stat= -p "$(cat pid)" || true)" =~ ^Z?$ ]]; }

# Each row: the window's frames, a screenshot.png.before.png left from an
# earlier run or "-", whether the screenshot settles, and the frame kept.
while read -r frames stale settles kept; do
  echo "frames $frames, earlier $stale:"
  tr , '\n' <<<"$frames" >frames
  rm -f screenshot.png screenshot.png.before.png
  [ "$stale" = - ] || cp "$stale.png" screenshot.png.before.png
  if steps 'timeout=3 settled_screenshot window screenshot.png'; then
    [ "$settles" = yes ] || fail "a window showing $frames in turn settled"
    [ ! -e screenshot.png.before.png ] || fail "the screenshot before was left behind"
    [ "$(compare -metric AE screenshot.png "$kept.png" null: 2>&1)" = 0 ] ||
      fail "the screenshot kept is not $kept"
  else
    [ "$settles" = no ] || fail "a window showing $frames never settled: $(cat stderr.txt)"
    grep -q "screenshot.png did not stay the same" stderr.txt || fail "$(cat stderr.txt)"
  fi
done <<EOF
a,b,b           -     yes b
blank,blank,a,a -     yes a
a,b             -     no  -
a,b,b           a     yes b
EOF

# A program that ends without showing its window is said to have, at once;
# here no window is ever found.
! steps 'xdotool() { :; }
  start true
  window Form1' || fail "a window was found where there is none"
grep -q "the program ended before showing Form1" stderr.txt || fail "$(cat stderr.txt)"

# A program that does not end is killed there and then, and the step fails
# saying so.
steps 'start sleep 20
  ! (timeout=2 expect_exit 0) || exit 1
  code=0 && wait "$pid" || code=$?
  [ "$code" -ne 0 ]' || fail "expect_exit passed on a program that did not end, or left it running"
grep -q "the program did not end" stderr.txt || fail "$(cat stderr.txt)"

steps 'start sh -c "exit 3"; expect_exit 3' || fail "exit code 3 not seen: $(cat stderr.txt)"
! steps 'start sh -c "exit 3"; expect_exit 0' || fail "exit code 3 taken for 0"
grep -q "exit code 3, expected 0" stderr.txt || fail "$(cat stderr.txt)"

# However the script ends, what it started ends with it; once it runs, since
# a signal that reaches bash's child before it starts the program is lost.
! steps 'start sleep 60
  echo "$pid" >pid
  sleeping() { [ "$(cat "/proc/$pid/comm")" = sleep ]; }
  poll sleeping
  false' || fail "the script did not fail"
wait_for "a program started was left running when the script ended" gone
echo "the steps kept only settled screenshots, checked exit codes and left nothing behind"
