#!/bin/bash
# The Windows program under Wine: started, placed, its window's client area
# the layout's, its look before and after a calculation, the window closed,
# used by keyboard alone, a refused entry, a report cancelled, what it says
# on standard error, and its failed start-up. Wine draws its windows well
# only under a window manager, so each scenario starts one. PROJECT1 and
# PROJECT1_WITHOUT_LAYOUT are the .exe files, run with WINE (the runner and a
# prefix of the scenarios' own, wine.sh); WIN32_WINDOW tells where Windows
# has put a window (win32_window.cpp).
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
# The program's name, the report's caption.
app=$(basename "$PROJECT1" .exe)

# What Windows says of the window named $1: "frame X Y WIDTH HEIGHT client X
# Y WIDTH HEIGHT".
win32_window() { $WINE "$WIN32_WINDOW" "$1" </dev/null 2>/dev/null | tr -d '\r'; }

# The text of the label named $2 in window $1 as a person reads it: read by
# OCR from a screenshot of the label's line, blown up four times, the accents
# of its letters dropped (tesseract reads English). The fonts of a build
# draw the same pixels at every run, so the reading is the same at every run.
label_text() {
  local x y
  read -r x y <<<"$(control_at "$2")"
  import -window "$1" "$2.png"
  convert "$2.png" -crop "300x30+$((x - 10))+$((y - 5))" +repage -resize 400% -colorspace gray \
    "$2-read.png"
  tesseract "$2-read.png" - --psm 7 2>/dev/null | tr -d '\n\f' | sed 's/á/a/g'
}

# Presses key $1 in window $2, whose focus is on the button: on empty
# entries the calculation brings up the report, whose OK gives the window
# the keys back.
press_for_report_and_ok() {
  local box
  xdotool key "$1"
  box=$(window "$app")
  wait_for "the report did not take the keyboard focus" has_focus "$box"
  xdotool key Return
  wait_for "the window did not take the keyboard focus back from the report" has_focus "$2"
}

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
    # Where the layout puts it, scaled, as the screen's room at that scale
    # holds it: Qt moves a window the screen cannot hold.
    read -r _ _ frame_top _ _ _ x _ <<<"$(win32_window Form1)"
    [ "$frame_top $x" = "$((178 * dpi / 96)) $((1220 * dpi / 96))" ] ||
      fail "the frame's top edge is at $frame_top and the client area's left edge at $x, not at $((178 * dpi / 96)) and $((1220 * dpi / 96))"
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
    # after the program, centred over the window and belonging to it; Escape
    # there is its Cancel, which ends the program.
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    focus "$form"
    box=$(click_for_window "$form" Button1 "$(basename "$PROJECT1" .exe)")
    expect_centred_over "$form" "$box"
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

  placed_with_its_icon)
    # Windows puts the window where the layout says, as on Linux without a
    # window manager: its top edge at 178 and its left edge at 1220. Qt puts
    # the visible edges there, and the frame's side borders are invisible
    # since Windows 10, so the client area's left is at 1220, and the frame
    # reaches beyond it. Wine shows the client area where Windows has it,
    # and the window manager frames that in place of Windows' frame. The
    # window's icon is the program's, in the two sizes Windows gives a
    # window. Nothing went wrong, so nothing is said on standard error.
    start $WINE "$PROJECT1" 2>stderr.txt
    form=$(timeout=30 window Form1)
    read -r _ _ frame_top _ _ _ x y width height <<<"$(win32_window Form1)"
    echo "Windows: $(win32_window Form1)"
    [ "$frame_top" = 178 ] || fail "the frame's top edge is at $frame_top, not 178"
    [ "$x" = 1220 ] || fail "the client area's left edge is at $x, not 1220"
    [ "${width}x$height" = 432x678 ] || fail "Windows' client area is ${width}x$height, not 432x678"
    shown=$(xwininfo -id "$form" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
      /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w "x" h}')
    [ "$shown" = "$x $y ${width}x$height" ] ||
      fail "X11 shows the client area at $shown, not where Windows has it: $x $y ${width}x$height"
    expect_icons "$form" 16 32
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    [ ! -s stderr.txt ] || fail "a start and close wrote on standard error: $(cat stderr.txt)"
    ;;

  keys_on_the_button)
    # The focus is on the button from the start, and both Enter and Space
    # there run the calculation: on empty entries, each brings up the report.
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    press_for_report_and_ok Return "$form"
    press_for_report_and_ok space "$form"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  keyboard_only)
    # Tab from the button to each entry, type, Tab back to the button, Enter:
    # the results as a person reads them. Each entry holds the number typed
    # after the Tab that reached it, so the focus went Edit1, Edit2, Edit3
    # (the results alone could not tell, as they do not change with the
    # order of the edges).
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    calculate_2_3_4_by_keyboard
    volume= surface=
    results_read() {
      volume=$(label_text "$form" Label6)
      surface=$(label_text "$form" Label7)
      [ "$volume" = "Objem valca je24" ] && [ "$surface" = "Obsah kvaadra je52" ]
    }
    poll results_read ||
      fail "the results of 2, 3, 4 read \"$volume\" and \"$surface\"; see $OUT/Label6.png"
    echo "the results read \"$volume\" and \"$surface\""
    for entry in Edit1:2 Edit2:3 Edit3:4; do
      click_control "$form" "${entry%:*}"
      poll entry_holds "${entry#*:}" ||
        fail "${entry%:*} holds \"$(entry_text)\", not ${entry#*:}: the Tabs went elsewhere"
    done
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  keys_that_do_nothing)
    # Escape on the button, and Enter and Escape in an entry, do nothing: no
    # report comes up and the program goes on. Keys are handled in the order
    # they are typed, so once the entry holds the digit typed after them,
    # they have been handled; a report would have taken that digit.
    start $WINE "$PROJECT1"
    form=$(timeout=30 window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    xdotool key Escape Tab Return Escape
    xdotool type 7
    poll entry_holds 7 || fail "Edit1 holds \"$(entry_text)\", not the 7 typed after the keys"
    [ -z "$(mapped_window "$app")" ] || fail "Enter or Escape brought up the report"
    running || fail "Escape ended the program"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  refused_entry_ok_then_cancel)
    # "abc" in Edit1 is refused: the report's record in the debug log names
    # it as the box does. OK leaves the window as it was, and the program
    # running; the report comes again at the next press, and its Cancel ends
    # the program with 0.
    rm -f debug.log
    start $WINE "$PROJECT1" --debug-log=debug.log
    form=$(timeout=30 window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    xdotool key Tab type abc
    poll entry_holds abc || fail "Edit1 holds \"$(entry_text)\", not abc"
    xdotool key Tab Tab Tab
    settled_screenshot "$form" before.png
    xdotool key Return
    box=$(window "$app")
    wait_for "the report did not take the keyboard focus" has_focus "$box"
    record=$(head -1 debug.log)
    [ "$record" = 'TApplication.HandleException "abc" is an invalid integer' ] ||
      fail "the report's record reads \"$record\""
    xdotool key Return
    wait_for "the report stays after OK" eval '[ -z "$(mapped_window "$app")" ]'
    running || fail "the program ended at OK"
    wait_for "the window did not take the keyboard focus back from the report" has_focus "$form"
    settled_screenshot "$form" after.png
    [ "$(compare -metric AE before.png after.png null: 2>&1)" = 0 ] ||
      fail "after OK the window is not as it was: $OUT/before.png, $OUT/after.png"
    xdotool key Return
    box=$(window "$app")
    wait_for "the second report did not take the keyboard focus" has_focus "$box"
    xdotool key Tab space  # from OK to Cancel, and press it
    expect_exit 0
    # One record a report, this run's.
    [ "$(grep -c '^TApplication.HandleException' debug.log)" = 2 ] ||
      fail "the debug log holds other records than the two reports': $(cat debug.log)"
    ;;

  standard_error)
    # An unknown option is named on standard error wherever that goes: to a
    # file it is redirected to, and, for a program given no standard error
    # by the command prompt it was started from (start /wait), to the
    # prompt's console. The console draws each blank as a move of its
    # cursor, with control sequences, so those are left out of the reading.
    said='project1: unknown option "--bogus" ignored'
    start $WINE "$PROJECT1" --bogus 2>redirected.txt
    form=$(timeout=30 window Form1)
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    [ "$(tr -d '\r' <redirected.txt)" = "$said" ] ||
      fail "standard error redirected to a file says \"$(cat redirected.txt)\", not \"$said\""
    echo "redirected: $said"
    # Started so, with no handles of its own, it writes its debug log too.
    rm -f console.log
    start script -qec "cd '$(dirname "$PROJECT1")' && \
      $WINE cmd /c start /wait $app.exe --bogus --debug-log=$(pwd)/console.log" \
      console.txt </dev/null >/dev/null
    form=$(timeout=30 window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    press_for_report_and_ok Return "$form"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    [ "$(head -1 console.log)" = 'TApplication.HandleException "" is an invalid integer' ] ||
      fail "the debug log of the program given no handles begins \"$(head -1 console.log)\""
    [ "$(grep -c '^TApplication.HandleException' console.log)" = 1 ] ||
      fail "the debug log of the program given no handles holds other records than its report's"
    console=$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' console.txt | tr -d '\r ')
    grep -qxF "${said// /}" <<<"$console" ||
      fail "the console says \"$console\", not \"$said\" (blanks aside): $OUT/console.txt"
    echo "on the console: $said"
    ;;

  debug_log_refusals)
    # A log that is not a regular file is refused, named once on standard
    # error however many reports follow, with the reason; the program goes
    # on. The log it can write gets each record's lines ending in LF alone.
    cannot="project1: cannot write the debug log"
    rm -rf logs && mkdir logs
    # case | the log | the reason it is refused, if it is
    while IFS='|' read -r name log reason; do
      [ -n "$name" ] || continue
      start $WINE "$PROJECT1" "--debug-log=$log" 2>"$name.stderr"
      form=$(timeout=30 window Form1)
      wait_for "$name: the window did not take the keyboard focus when shown" has_focus "$form"
      press_for_report_and_ok Return "$form"
      press_for_report_and_ok Return "$form"
      "$CLOSE_WINDOW" "$form"
      expect_exit 0
      expected=${reason:+$cannot \"${log//\\/\\\\}\": $reason}
      said=$(tr -d '\r' <"$name.stderr")
      [ "$said" = "$expected" ] || fail "$name: standard error says \"$said\", not \"$expected\""
      echo "$name: ${expected:-written}"
    done <<'CASES'
new_file|logs\new.log|
console|CON|the name of a device, not of a regular file
null_device_with_an_extension|nul.txt|the name of a device, not of a regular file
serial_port_in_a_folder|logs\com1|the name of a device, not of a regular file
named_pipe|\\.\pipe\project1|the name of a device, not of a regular file
unix_device|Z:\dev\null|not a regular file
folder|logs|Access denied
missing_folder|logs\missing\debug.log|Path not found
CASES
    records=$(grep -c '^TApplication.HandleException "" is an invalid integer$' logs/new.log || true)
    [ "$records" = 2 ] || fail "logs/new.log holds $records records of the two reports"
    ! grep -q $'\r' logs/new.log || fail "logs/new.log has a CR in its lines"
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
