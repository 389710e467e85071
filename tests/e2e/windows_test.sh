#!/bin/bash
# The Windows program under Wine: started, its window's client area the
# layout's, its look before and after a calculation, the window closed, a
# report cancelled, and its failed start-up. Wine draws its windows well only
# under a window manager, so each scenario starts one. PROJECT1 and
# PROJECT1_WITHOUT_LAYOUT are the .exe files, run with WINE (the runner and a
# prefix of the scenarios' own); NO_HOST_FONTS is a fontconfig configuration
# without fonts. Usage: windows_test.sh SCENARIO (see lib.sh for the
# environment).
source "$(dirname "$0")/lib.sh"

scenario=$1

# The program sees the fonts of a Windows without the layout's own: Wine's,
# which stand in for Windows' (its interface font Tahoma among them), and the
# faces the program brings; none of the host's, which Wine would otherwise
# take from fontconfig. Debian's Wine looks for its own fonts in no folder
# where its package puts them: the prefix is told where they are.
start_window_manager
export FONTCONFIG_FILE=$NO_HOST_FONTS
# Wine shows every window of a prefix on the display its desktop process
# started on, the first program's: each scenario has a Wine server of its own
# for the prefix, which ends with the scenario and every Windows process it
# serves, so that its desktop is on this scenario's display. A prefix made
# afresh is filled in first, with Wine's services, which keep no output of
# the scenario's open.
$WINE wineserver --persistent </dev/null >/dev/null || fail "Wine's server did not start"
at_exit="$WINE wineserver --kill"
$WINE wineboot </dev/null >/dev/null 2>&1 || fail "Wine could not start in its prefix"
wine_fonts=/usr/share/wine/fonts
[ -e "$wine_fonts/tahoma.ttf" ] || fail "Wine's own fonts are not in $wine_fonts: install fonts-wine"
$WINE reg add 'HKCU\Software\Wine\Fonts' /v Path /t REG_SZ /d "Z:${wine_fonts//\//\\}" /f \
  </dev/null >/dev/null 2>&1 || fail "Wine's fonts could not be registered in its prefix"
# Windows' scale for the screen: 150 % (144 dots per inch) in the scenarios
# named so, else 100 %. Every scenario sets it, since they share the prefix.
case $scenario in
  *_at_150_percent) dpi=144 ;;
  *) dpi=96 ;;
esac
$WINE reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f \
  </dev/null >/dev/null 2>&1 || fail "Wine's scale could not be set in its prefix"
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
