#!/bin/bash
# The framed window's placement check fails a window placed right on one axis
# alone: the scenario window_framed_on_1366x768_screen, run on a stand-in
# whose frame touches the screen's right edge but stays at its top, fails
# there, saying so. Usage: misplaced_window_test.sh (on a 1366 x 768 screen;
# the environment as lib.sh says)
source "$(dirname "$0")/lib.sh"

code=0
PROJECT1=$e2e_dir/misplaced_window.py OUT=$OUT/scenario timeout=5 \
  "$e2e_dir/window_fit_test.sh" window_framed_on_1366x768_screen >scenario.txt 2>&1 || code=$?
cat scenario.txt
[ "$code" -ne 0 ] || fail "the scenario passed a window whose frame is not in the corner"
grep -q "^FAIL: the frame at .* is not moved the least distance wholly onto the screen$" scenario.txt ||
  fail "the scenario did not fail at the frame's place"
echo "the scenario failed the window placed on one axis alone"
