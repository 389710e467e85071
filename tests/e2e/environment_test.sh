#!/bin/bash
# The real program against a hostile environment: its display or its window
# taken away, a debug log it must not write, a huge paste. Usage:
# environment_test.sh SCENARIO (see lib.sh for the environment).
source "$(dirname "$0")/lib.sh"

scenario=$1
app=$(basename "$PROJECT1")

# Presses Button1 on empty entries and waits for the error report; its window
# id is in $box.
show_report() {
  focus "$1"
  click "$1" 208 548
  box=$(window "$app")
}

# Checks that the program's standard error, kept in the file $1, holds $2.
said() {
  grep -qF -- "$2" "$1" || fail "standard error does not say \"$2\": $(cat "$1")"
}

case $scenario in
  display_lost_idle | display_lost_during_report | window_killed_idle | window_killed_during_report)
    # Qt ends the program when its X11 connection breaks, with exit code 1;
    # it must not die of a signal on the way out.
    start "$PROJECT1" 2>stderr.txt
    form=$(window Form1)
    case $scenario in *during_report) show_report "$form" ;; esac
    case $scenario in
      display_lost*) kill "$XVFB_PID" ;;
      window_killed*) xdotool windowkill "$form" ;;
    esac
    expect_exit 1
    said stderr.txt "The X11 connection broke"
    ;;

  window_destroyed)
    # A window destroyed by another client ends the program as closing it does.
    start "$PROJECT1"
    form=$(window Form1)
    xdotool windowclose "$form"
    expect_exit 0
    ;;

  no_display)
    free=$(cd /tmp/.X11-unix && for n in $(seq 31000 31999); do [ -e "X$n" ] || { echo $n; break; }; done)
    for display in "" ":$free"; do
      code=0
      if [ -n "$display" ]; then
        DISPLAY=$display timeout 20 "$PROJECT1" 2>stderr.txt || code=$?
        expected="cannot open the X display \"$display\""
      else
        env -u DISPLAY timeout 20 "$PROJECT1" 2>stderr.txt || code=$?
        expected="cannot open an X display: DISPLAY is not set"
      fi
      [ "$code" -eq 1 ] || fail "DISPLAY=\"$display\": exit code $code, expected 1: $(cat stderr.txt)"
      [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "DISPLAY=\"$display\": not one line: $(cat stderr.txt)"
      said stderr.txt "$app: $expected"
      echo "DISPLAY=\"$display\": $(cat stderr.txt)"
    done
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
