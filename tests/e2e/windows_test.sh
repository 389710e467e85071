#!/bin/bash
# The Windows program under Wine: started, its window's client area the
# layout's, its look before and after a calculation, the window closed, a
# report cancelled, and its failed start-up. Wine draws its windows well only
# under a window manager, so each scenario starts one. PROJECT1 and
# PROJECT1_WITHOUT_LAYOUT are the .exe files, run with WINE (the runner and a
# prefix of the scenarios' own, wine.sh).
# Usage: windows_test.sh SCENARIO (see lib.sh for the environment).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine.sh"

scenario=$1

start_window_manager
# Windows' scale for the screen: 150 % (144 dots per inch) in the scenarios
# named so, else 100 %. Every scenario sets it, since they share the prefix.
case $scenario in
  *_at_150_percent) dpi=144 ;;
  *) dpi=96 ;;
esac
prepare_wine_prefix $dpi

case $scenario in
  start_and_close)
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    # The client area the layout gives; where the frame goes is Wine's and
    # the window manager's to say.
    size=$(xwininfo -id "$form" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = 432x678 ] || fail "the client area is $size, not 432x678"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  calculation_screenshot | calculation_screenshot_at_150_percent)
    # The settled window at start, and after a calculation by keyboard: the
    # fonts, the results' bold among them, and the window's colours. At
    # 150 %, Qt scales the whole window, which stays sharp.
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    size=$(xwininfo -id "$form" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    [ "$size" = "$((432 * dpi / 96))x$((678 * dpi / 96))" ] ||
      fail "the client area is $size, not the layout's 432x678 at $dpi dots per inch"
    picture=windows${scenario#calculation_screenshot}
    timeout=30 like_reference "$form" "${picture}_started"
    focus "$form"
    calculate_2_3_4_by_keyboard
    wait_for_results "$form" "calculated 2, 3, 4 by keyboard, but the window shows no results" \
      $((100 * dpi / 96))
    like_reference "$form" "${picture}_calculated"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  report_escape)
    # A click of Button1 on empty entries brings up the report, a box named
    # after the program; Escape there is its Cancel, which ends the program.
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    focus "$form"
    box=$(click_for_window "$form" Button1 "$(basename "$PROJECT1" .exe)")
    focus "$box"
    xdotool key Escape
    expect_exit 0
    ;;

  start_up_failure)
    # The report of the missing layout is a box named after the program; its
    # OK ends the start with 217.
    start $WINE "$PROJECT1_WITHOUT_LAYOUT"
    box=$(timeout=30 window "$(basename "$PROJECT1_WITHOUT_LAYOUT" .exe)")
    focus "$box"
    xdotool key Return
    expect_exit 217
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
