#!/bin/bash
# What the real window and its error report show is whole, readable and on the
# screen: on small screens, with the longest entries and the largest results,
# and under a dark desktop scheme. Usage: window_fit_test.sh SCENARIO
source "$(dirname "$0")/lib.sh"

scenario=$1
here=$(cd "$(dirname "$0")" && pwd)
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

# Fails unless window $1 (called $2) lies wholly on the screen.
expect_on_screen() {
  local x y w h
  read -r x y w h < <(geometry "$1")
  echo "$2 at $x, $y, $w x $h on a $screen_width x $screen_height screen"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
    [ $((y + h)) -le "$screen_height" ] || fail "$2 is not wholly on the screen"
}

# Prints "LEFT RIGHT TOP BOTTOM", the widths of window $1's frame, once a
# window manager has framed it; nothing before.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -o "[0-9, ]*$" | tr -d ,; }

# Waits until a window manager has framed window $1 (called the $2).
wait_until_framed() {
  framed() { [ -n "$(frame_extents "$1")" ]; }
  wait_for "the window manager did not frame the $2" framed "$1"
}

# Docks a panel $1 pixels high along the bottom of the screen, and waits until
# the window manager leaves windows the room above it; sets $room_bottom to
# that room's bottom edge.
dock_panel() {
  "$here/panel.py" "$1" &
  remember "$!"
  room_bottom=$((screen_height - $1))
  room_left() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, $screen_width, $room_bottom"; }
  wait_for "the panel did not take its room: $(xprop -root _NET_WORKAREA)" room_left
}

# Puts $3 into the entry named $2 in window $1 through the clipboard, as a
# person pastes a long text. A character typed first, and read back, shows
# that the click has given the entry the focus.
paste_into() {
  type_into "$1" "$2" 0
  printf %s "$3" | xclip -selection clipboard
  xdotool key --clearmodifiers ctrl+a ctrl+v
  wait_for "$2 does not hold the pasted text" entry_holds "$3"
}

# Fails unless the debug log holds one report, this run's, whose first line
# is the message for entry $1, whole and byte for byte.
expect_logged() {
  local logged reports
  logged=$(head -1 "$project1_debuglog")
  [ "$logged" = "TApplication.HandleException \"$1\" is an invalid integer" ] ||
    fail "the debug log's first line is not the whole message, but ${#logged} characters:" \
      "$(printf %s "$logged" | cut -c1-120)..."
  reports=$(grep -c "^TApplication.HandleException " "$project1_debuglog")
  [ "$reports" -eq 1 ] || fail "the debug log holds $reports reports, not this run's one"
}

report_of() {
  printf '"%s" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.' "$1"
}

copied_is() {
  xdotool key --clearmodifiers ctrl+c
  [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]
}

# Starts the program with $1 in Edit1, presses Button1 and checks the report:
# on the screen, and Ctrl+C in it copies the whole report. Saves the box as
# $2.png and leaves its id in $box.
report_for() {
  start "$PROJECT1"
  form=$(window Form1)
  focus "$form"
  paste_into "$form" Edit1 "$1"
  # The longest entry is laid out a few times before its box shows, which
  # takes seconds in a sanitizer build.
  box=$(timeout=60 click_for_window "$form" Button1 "$(basename "$PROJECT1")")
  expect_on_screen "$box" "the report"
  focus "$box"
  wait_for "Ctrl+C in the report does not copy the whole report" copied_is "$(report_of "$1")"
  import -window "$box" "$2.png"
}

answer_ok_and_close() {
  xdotool key Return
  "$CLOSE_WINDOW" "$form"
  expect_exit 0
}

# An entry of $1 characters with one wrong character in its middle.
one_wrong_character() {
  local half=$(($1 / 2))
  printf '%*s' "$half" '' | tr ' ' 7
  printf O
  printf '%*s' $(($1 - half - 1)) '' | tr ' ' 7
}

case $scenario in
  window_on_1366x768_screen | window_on_1024x768_screen | window_at_scale_2_on_2560x1440_screen)
    # Where the layout's place 1220, 178 is off the screen, the window moves
    # the least distance, left and up, that brings it wholly onto it. On a
    # high-density screen drawn at twice the size, the window has twice the
    # pixels and the screen half its pixels' room.
    scale=1
    if [ "$scenario" = window_at_scale_2_on_2560x1440_screen ]; then
      export QT_SCALE_FACTOR=2
      scale=2
    fi
    start "$PROJECT1"
    form=$(window Form1)
    expect_on_screen "$form" "the window"
    read -r x y w h < <(geometry "$form")
    [ "$w" -eq $((432 * scale)) ] && [ "$h" -eq $((678 * scale)) ] ||
      fail "the window is $w x $h, not 432 x 678 at a scale of $scale"
    [ "$x" -eq $((screen_width - w)) ] && [ "$y" -eq $((screen_height - h)) ] ||
      fail "the window is at $x, $y, not moved the least distance onto the screen"
    import -window "$form" window.png
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  window_framed_on_1366x768_screen)
    # A window manager frames the window only once it is shown: its title bar
    # and borders, too, end up on the screen, with the frame's top left corner
    # moved the least distance.
    start_window_manager
    start "$PROJECT1"
    form=$(window Form1)
    wait_until_framed "$form" window
    frame_in_the_corner() {
      local left right top bottom x y w h
      read -r left right top bottom < <(frame_extents "$form")
      read -r x y w h < <(geometry "$form")
      frame="$((x - left)), $((y - top)), $((w + left + right)) x $((h + top + bottom))"
      [ $((x + w + right)) -eq "$screen_width" ] && [ $((y + h + bottom)) -eq "$screen_height" ]
    }
    poll frame_in_the_corner ||
      fail "the frame at $frame is not moved the least distance wholly onto the screen"
    echo "the frame at $frame"
    import -window root screen.png
    # Placed once its frame is known, and never again: a window the user
    # moves partly off the screen stays where it is put. Once the program has
    # answered a key typed after the move, it has seen the move.
    xdotool windowmove "$form" 1100 200
    at_the_users_place() {
      read -r x y _ < <(geometry "$form")
      [ "$x" -eq 1100 ] && [ "$y" -eq 200 ]
    }
    poll at_the_users_place || fail "the window the user moved to 1100, 200 is at $x, $y"
    type_into "$form" Edit1 7
    at_the_users_place ||
      fail "the window the user moved to 1100, 200 was placed again, at $x, $y"
    echo "moved by the user to 1100, 200, and left there"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  window_framed_above_a_panel_at_scale_1_5_on_1366x768_screen)
    # A panel docked along the bottom, and the window drawn at 1.5 times the
    # size, framed: the window, taller than the room the panel leaves, is made
    # as tall as that room, its frame from the top of the screen to the
    # panel's top edge, to within the device pixel Qt's rounding of the frame
    # may cost, and its frame's right edge at the screen's, to within as much.
    start_window_manager
    dock_panel 40
    start env QT_SCALE_FACTOR=1.5 "$PROJECT1"
    form=$(window Form1)
    wait_until_framed "$form" window
    frame_above_the_panel() {
      local left right top bottom x y w h
      read -r left right top bottom < <(frame_extents "$form")
      read -r x y w h < <(geometry "$form")
      frame="$((x - left)), $((y - top)), $((w + left + right)) x $((h + top + bottom))"
      gap=$((room_bottom - (y + h + bottom)))
      right_gap=$((screen_width - (x + w + right)))
      [ $((y - top)) -eq 0 ] && [ "$gap" -ge 0 ] && [ "$gap" -le 1 ] &&
        [ "$right_gap" -ge 0 ] && [ "$right_gap" -le 1 ]
    }
    poll frame_above_the_panel ||
      fail "the frame at $frame does not reach from the top to the panel's edge, $gap pixels" \
        "above it, and to the screen's right edge, $right_gap pixels left of it"
    echo "the frame at $frame, $gap pixels above the panel, $right_gap left of the right edge"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  window_on_1024x600_screen | window_at_scale_1_5_on_1366x768_screen)
    # Where the screen is shorter than the window, the window is made as tall
    # as the screen and its contents scroll inside it: a calculation made with
    # the keyboard alone shows the results, and what the window shows is a
    # part of the whole window, as it shows on a larger screen. What an
    # earlier run left must not stand in for this run's pictures.
    rm -f whole.png scrolled.png view.png
    whole=$REFERENCES/calculated.png
    if [ "$scenario" = window_at_scale_1_5_on_1366x768_screen ]; then
      export QT_SCALE_FACTOR=1.5
      "$here/../../tools/with-xvfb" --screen 1920x1200 "$0" whole_window
      whole=$OUT/whole.png
    fi
    start "$PROJECT1"
    form=$(window Form1)
    expect_on_screen "$form" "the window"
    read -r x y w h < <(geometry "$form")
    [ "$h" -eq "$screen_height" ] || fail "the window is $h high on a screen $screen_height high"
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    calculate_2_3_4_by_keyboard
    settled_screenshot "$form" scrolled.png
    # Left of its scroll bar, which 30 pixels hold at any scale.
    convert scrolled.png -crop "$((w - 30))x$h+0+0" +repage view.png
    found=$(compare -metric AE -fuzz 10% -subimage-search "$whole" view.png null: 2>&1 || true)
    echo "the view is the whole window's part at $found (pixels differing @ offset)"
    differing=${found%% @*}
    offset=${found##*,}
    [ "${found#* @ }" = "0,$offset" ] || fail "the view is not at the whole window's left: $found"
    [ "${differing%%.*}" -le 20 ] 2>/dev/null ||
      fail "the window shows no part of the whole window: $found; see $OUT/view.png"
    # Label7's caption, 19 pixels high at 632, and the margin below it.
    results_end=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN {print int((632 + 19) * s)}')
    [ $((offset + h)) -ge "$results_end" ] ||
      fail "the results are scrolled out of view: the view ends at $((offset + h)) of $results_end"
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  whole_window)
    # The window after the calculation of 2, 3, 4 on a screen that holds it,
    # as whole.png, for the scenario on the smaller screen at the same scale.
    start "$PROJECT1"
    form=$(window Form1)
    wait_for "the window did not take the keyboard focus when shown" has_focus "$form"
    calculate_2_3_4_by_keyboard
    settled_screenshot "$form" whole.png
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  largest_results_most_negative | largest_results_most_positive)
    edge=-2147483648
    [ "$scenario" = largest_results_most_positive ] && edge=2147483647
    start "$PROJECT1"
    form=$(window Form1)
    focus "$form"
    for entry in Edit1 Edit2 Edit3; do type_into "$form" "$entry" "$edge"; done
    click_control "$form" Button1
    widened() { read -r _ _ width _ < <(geometry "$form") && [ "$width" -gt 432 ]; }
    wait_for "clicked $clicked, but the window did not widen for the largest results" widened
    expect_on_screen "$form" "the window"
    # Both captions end before the 8-pixel margin on the right: once the
    # widened window is painted, nothing but the window's colour is there.
    margins_clear() {
      import -window "$form" results.png
      for top in 592 632; do
        margin=$(convert results.png -crop "8x22+$((width - 8))+$top" +repage \
          -format '%k %[hex:p{0,0}]' info:)
        [ "$margin" = "1 BBDDFF" ] || return 1
      done
    }
    wait_for "a caption reaches the right margin: $OUT/results.png" margins_clear
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  report_of_long_entries_1920x1080 | report_of_long_entries_1366x768)
    entry_120=$(one_wrong_character 120)
    words_255=$(printf '1234 %.0s' $(seq 52) | cut -c1-255)
    for entry in "$entry_120" "$words_255"; do
      report_for "$entry" "report_${#entry}"
      answer_ok_and_close
    done
    ;;

  report_of_the_longest_entry)
    # The most an entry holds (a longer paste is cut there): too tall for the
    # screen even wrapped, so the box leaves text out, yet copies it whole.
    export project1_debuglog=$OUT/debug.log
    rm -f "$project1_debuglog"
    entry=$(printf '%*s' 32767 '' | tr ' ' 1)
    report_for "$entry" report_longest
    answer_ok_and_close
    expect_logged "$entry"
    ;;

  report_of_the_longest_entry_above_a_panel)
    # Shortened to fit, the report leaves the room a panel docked along the
    # bottom of the screen takes: its frame ends above the panel.
    start_window_manager
    dock_panel 40
    report_for "$(printf '%*s' 32767 '' | tr ' ' 1)" report_longest_above_a_panel
    wait_until_framed "$box" report
    read -r _ _ top bottom < <(frame_extents "$box")
    read -r x y w h < <(geometry "$box")
    echo "the report's frame from $((y - top)) to $((y + h + bottom)), the panel from $room_bottom"
    [ $((y - top)) -ge 0 ] && [ $((y + h + bottom)) -le "$room_bottom" ] ||
      fail "the report's frame reaches from $((y - top)) to $((y + h + bottom)), past the panel at $room_bottom"
    answer_ok_and_close
    ;;

  report_of_a_right_to_left_override)
    # Isolated, the override turns the entry alone around: the box looks just
    # as for the entry typed the other way round, without one. What an
    # earlier run left must not stand in for this run's pictures.
    export project1_debuglog=$OUT/debug.log
    rm -f "$project1_debuglog" override.png plain.png
    report_for $'\xe2\x80\xae'bc override  # U+202E
    answer_ok_and_close
    expect_logged $'\xe2\x80\xae'bc
    report_for cb plain
    answer_ok_and_close
    differing=$(compare -metric AE override.png plain.png override-diff.png 2>&1 || true)
    [ "${differing%%.*}" -le 20 ] ||
      fail "the override reorders the report: $differing pixels differ; see $OUT/override-diff.png"
    ;;

  report_of_combining_marks)
    report_for "4$(printf '\xcc\x81%.0s' $(seq 200))" marks  # U+0301 200 times
    answer_ok_and_close
    ;;

  report_over_its_window | report_over_its_window_on_two_monitors | report_over_its_framed_window)
    # The report of an error from the window opens centred over the window
    # and belongs to it, wherever the pointer is: on two monitors, the pointer
    # is on the other one. Framed, the report's frame is centred over the
    # window's, however late the program learns of the report's own frame.
    case $scenario in
      *_on_two_monitors)
        half=$((screen_width / 2))
        xrandr --setmonitor left "$half/254x$screen_height/286+0+0" screen >/dev/null
        xrandr --setmonitor right "$half/254x$screen_height/286+$half+0" none >/dev/null
        xrandr --listmonitors
        ;;
      *_framed_window) start_window_manager ;;
    esac
    start "$PROJECT1"
    form=$(window Form1)
    case $scenario in *_framed_window) wait_until_framed "$form" window ;; esac
    focus "$form"
    xdotool mousemove 100 100
    xdotool key Return
    box=$(window "$(basename "$PROJECT1")")
    case $scenario in
      *_framed_window) wait_until_framed "$box" report ;;
      *) [ -z "$(frame_extents "$box")" ] || fail "the report is framed with no window manager" ;;
    esac
    expect_centred_over "$form" "$box"
    import -window root screen.png
    focus "$box"
    xdotool key Return
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  dark_scheme)
    # A KDE session with the Breeze Dark colours: Qt reads them itself.
    export XDG_CONFIG_HOME=$OUT/config KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    export XDG_CURRENT_DESKTOP=KDE
    mkdir -p "$XDG_CONFIG_HOME"
    cp "$here/breeze-dark-kdeglobals" "$XDG_CONFIG_HOME/kdeglobals"
    start "$PROJECT1"
    form=$(window Form1)
    focus "$form"
    for entry in Edit1 Edit2 Edit3; do type_into "$form" "$entry" 7; done
    click_control "$form" Button1
    poll_for_results() {
      import -window "$form" dark.png
      [ "$(convert dark.png -crop 200x20+120+595 +repage -unique-colors txt:- | wc -l)" -gt 3 ]
    }
    wait_for "clicked $clicked, but the window shows no results: $OUT/dark.png" poll_for_results
    # The scheme is in force: each entry has Breeze Dark's ground for views.
    for middle in 403 451 499; do
      ground=$(convert dark.png -format "%[hex:p{230,$middle}]" info:)
      [ "$ground" = 141618 ] || fail "an entry's ground is $ground, not Breeze Dark's 141618: $OUT/dark.png"
    done
    expect_readable dark.png <<EOF
heading 110 8 310 36
prompt 8 336 150 34
edge_names 146 391 20 120
volume 118 592 300 24
surface 118 632 300 24
Edit1 171 395 74 17
Edit2 171 443 74 17
Edit3 171 491 74 17
Button1 171 539 74 19
EOF
    "$CLOSE_WINDOW" "$form"
    expect_exit 0
    ;;

  *)
    fail "unknown scenario $scenario"
    ;;
esac
