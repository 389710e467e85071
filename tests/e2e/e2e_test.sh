#!/bin/bash
# Uses the real program as a person would, on the X display this runs under
# (CTest starts each scenario under its own Xvfb screen of 1920 x 1080).
# Usage: e2e_test.sh SCENARIO PROGRAM PROGRAM-WITHOUT-LAYOUT CLOSE-WINDOW REFERENCE-DIR OUT-DIR
set -euo pipefail

scenario=$1 program=$2 program_without_layout=$3 close_window=$4 references=$5 out=$6
suppressions=$(cd "$(dirname "$0")/../sanitizers" && pwd)/valgrind.supp
mkdir -p "$out"
cd "$out"  # screenshots and their differences from the references go here

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts a program in the background; its pid is in $pid.
start() { "$@" & pid=$!; }

# Waits until a window named exactly $1 is mapped, and prints its id. Gives
# up after $2 tenths of a second (default 100).
window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] &&
      { echo "$id"; return; }
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing $1"
    sleep 0.1
  done
  fail "no window named $1"
}

# Waits for the program started last to end, and checks its exit code.
expect_exit() {
  local code=0
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end"; }
  wait "$pid" || code=$?
  [ "$code" -eq "$1" ] || fail "exit code $code, expected $1"
  echo "exit code $code as expected"
}

# Clicks at a point of the window, in pixels from its client area's top left.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

focus() { xdotool windowfocus --sync "$1"; sleep 0.2; }

# Takes a screenshot of window $1 as $2.png and compares it with the reference
# of that name. Font rendering may differ a little between machines; a wrong
# layout, text or colour differs in hundreds of pixels.
like_reference() {
  local differing
  import -window "$1" "$2.png"
  differing=$(compare -metric AE -fuzz 10% "$references/$2.png" "$2.png" "$2-diff.png" 2>&1 || true)
  echo "$2: $differing pixels differ from the reference"
  [ "${differing%%.*}" -le 20 ] 2>/dev/null || fail "$2 differs from the reference: $differing"
}

case $scenario in
  start_and_close)
    start "$program"
    form=$(window Form1)
    icons=$(xprop -id "$form" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' ' || true)
    echo "window icons: $icons"
    for size in 16 32 48 64 128; do
      case $icons in *"($size x $size)"*) ;; *) fail "no $size-pixel window icon" ;; esac
    done
    "$close_window" "$form"
    expect_exit 0
    ;;

  start_and_close_under_valgrind)
    # Any memory error, or a definite leak outside the suppressed system
    # libraries, gives exit code 99.
    start valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
      --error-exitcode=99 --num-callers=40 --suppressions="$suppressions" "$program"
    form=$(window Form1 1200)
    sleep 1
    "$close_window" "$form"
    for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    expect_exit 0
    ;;

  error_report_escape)
    start "$program"
    form=$(window Form1)
    focus "$form"
    click "$form" 208 548  # Button1, on empty entries
    box=$(window "$(basename "$program")")
    like_reference "$box" error_report
    focus "$box"
    xdotool key Escape
    expect_exit 0
    ;;

  calculation_screenshot)
    start "$program"
    form=$(window Form1)
    focus "$form"
    for entry in "403 2" "451 3" "499 4"; do  # the middles of Edit1, Edit2, Edit3
      set -- $entry
      click "$form" 208 "$1"
      xdotool type "$2"
    done
    click "$form" 208 548
    sleep 0.5
    like_reference "$form" calculated
    "$close_window" "$form"
    expect_exit 0
    ;;

  start_up_failure_ok | start_up_failure_cancel)
    start "$program_without_layout"
    box=$(window "$(basename "$program_without_layout")")
    focus "$box"
    [ "$scenario" = start_up_failure_ok ] && xdotool key Return || xdotool key Escape
    expect_exit 217
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
