#!/bin/bash
# Starting, closing and calculating in the real program, and its failed
# start-up. Usage: e2e_test.sh SCENARIO (see lib.sh for the environment).
source "$(dirname "$0")/lib.sh"

scenario=$1
suppressions=$(cd "$(dirname "$0")/../sanitizers" && pwd)/valgrind.supp

case $scenario in
  start_and_close)
    start "$PROJECT1" 2>stderr.txt
    form=$(window Form1)
    expect_icons "$form" 16 32 48 64 128
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    # Nothing went wrong, so there is nothing to say: neither the program nor
    # Qt (a missing runtime folder, a font not found) writes a word.
    [ ! -s stderr.txt ] || fail "a start and close wrote on standard error: $(cat stderr.txt)"
    ;;

  placed_and_resized)
    # With no window manager the frame is the client area, so the X server
    # shows exactly where the layout puts the window.
    start "$PROJECT1"
    form=$(window Form1)
    geometry=$(xdotool getwindowgeometry "$form" | tr -s ' \n' ' ')
    echo "window: $geometry"
    case $geometry in
      *"Position: 1220,178 "*"Geometry: 432x678 "*) ;;
      *) fail "the client area is not 432 x 678 at 1220, 178" ;;
    esac
    # Painted once the window's colour and the picture's white are both there.
    painted() {
      import -window "$form" laid_out.png
      [ "$(convert laid_out.png -format '%[hex:p{4,660}] %[hex:p{80,70}]' info:)" = "BBDDFF FFFFFF" ]
    }
    wait_for "the window was not painted: $OUT/laid_out.png" painted
    xdotool windowsize "$form" 700 900
    wait_for "the window was not resized" eval \
      '[ "$(xdotool getwindowgeometry "$form" | grep -o "Geometry: .*")" = "Geometry: 700x900" ]'
    resized_corner() {
      import -window "$form" resized.png
      convert resized.png -crop 432x678+0+0 +repage resized_corner.png
      [ "$(compare -metric AE laid_out.png resized_corner.png resized-diff.png 2>&1)" = 0 ]
    }
    timeout=5 poll resized_corner ||
      fail "resizing moved a control; see $OUT/resized-diff.png"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  start_and_close_under_valgrind)
    # Any memory error, or a definite leak outside the suppressed system
    # libraries, gives exit code 99.
    start valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
      --error-exitcode=99 --num-callers=40 --suppressions="$suppressions" "$PROJECT1"
    form=$(timeout=120 window Form1)
    "$CLOSE_WINDOW" "$form"
    timeout=60 expect_exit 0
    ;;

  error_report_escape)
    start "$PROJECT1"
    form=$(window Form1)
    focus "$form"
    box=$(click_for_window "$form" Button1 "$(basename "$PROJECT1")")  # on empty entries
    like_reference "$box" error_report
    focus "$box"
    xdotool key Escape
    expect_exit 0
    ;;

  calculation_screenshot)
    # The reference guards the whole window after a calculation: placement,
    # colours, fonts and both results. The README shows the same picture.
    start "$PROJECT1"
    form=$(window Form1)
    focus "$form"
    type_into "$form" Edit1 2
    type_into "$form" Edit2 3
    type_into "$form" Edit3 4
    click_control "$form" Button1
    wait_for_results "$form" "clicked $clicked, but the window shows no results"
    like_reference "$form" calculated "$DOCS_SCREENSHOT"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  keyboard_only | keyboard_only_under_a_window_manager)
    # Tab from the button to each entry, type, Tab back to the button, Enter:
    # no click ever gives the window the focus, with a window manager or
    # without one. After a report, the keys reach the window again.
    [ "$scenario" = keyboard_only ] || start_window_manager
    start "$PROJECT1"
    form=$(window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    xdotool key Return
    box=$(window "$(basename "$PROJECT1")")
    wait_for "the report did not take the keyboard focus" has_focus "$box"
    xdotool key Return
    wait_for "the window did not take the keyboard focus back from the report" has_focus "$form"
    calculate_2_3_4_by_keyboard
    like_reference "$form" calculated
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  selection_pasted_by_middle_click)
    # As on any X desktop, a middle click in an entry pastes the text another
    # program has selected.
    start "$PROJECT1"
    form=$(window Form1)
    focus "$form"
    printf 42 | xclip -selection primary -quiet -i >/dev/null 2>&1 &
    remember "$!"
    selection_owned() { xclip -selection primary -o -t TARGETS >/dev/null 2>&1; }
    wait_for "xclip does not own the selection" selection_owned
    read -r x y < <(control_at Edit1)
    xdotool mousemove --window "$form" "$x" "$y" click 2
    poll entry_holds 42 ||
      fail "middle-clicked Edit1 at $x, $y, but what has the focus holds \"$(entry_text)\""
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  minimised_and_restored)
    # Minimised, the window is unmapped, not destroyed: the program lives on,
    # and restored, the window calculates as before.
    start_window_manager
    start "$PROJECT1"
    form=$(window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    xdotool windowminimize --sync "$form"
    minimised() {
      running || fail "the program ended when its window was minimised"
      xwininfo -id "$form" 2>/dev/null | grep -q "Map State: IsUnMapped"
    }
    wait_for "the window was not minimised" minimised
    xdotool windowactivate --sync "$form"
    wait_for "the minimised window did not come back" window_is_up Form1
    wait_for "the restored window did not take the keyboard focus" has_focus "$form"
    calculate_2_3_4_by_keyboard
    like_reference "$form" calculated
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  start_up_failure_ok | start_up_failure_cancel)
    start "$PROJECT1_WITHOUT_LAYOUT"
    box=$(window "$(basename "$PROJECT1_WITHOUT_LAYOUT")")
    focus "$box"
    if [ "$scenario" = start_up_failure_ok ]; then
      xdotool key Return
    else
      xdotool key Escape
    fi
    expect_exit 217
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
