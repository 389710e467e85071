# Helpers for the end-to-end scenarios: the real program on the X display the
# scenario runs under, used as a person would, with xdotool. Every wait polls
# for the state it needs and fails with a message when it does not come.
#
# The scenario scripts source this file; CTest gives them, in the environment:
# PROJECT1, PROJECT1_WITHOUT_LAYOUT, CLOSE_WINDOW, REFERENCES, LAYOUT (the
# window's Qt Designer file, where the controls are found by name),
# DOCS_SCREENSHOT (the README's picture, a copy of a reference), OUT (a folder
# of the scenario's own for screenshots and logs, made the working directory)
# SANITIZED (1 in a build with AddressSanitizer, which holds freed memory
# back, else 0), CTEST (how to start ctest on this build tree) and, in the
# scenarios that write the references, WRITES_REFERENCES=1. UPDATE_REFERENCES=1,
# set when ctest is started, makes those rewrite the reference screenshots
# instead of comparing with them (like_reference).

set -euo pipefail

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_dir/../../tools/window.sh"
mkdir -p "$OUT"
cd "$OUT"

# Starts a window manager, openbox, and waits until it manages the screen.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  remember "$!"
  managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_for "the window manager did not start" managed
}

# Prints "X Y", the middle of the control named $1 where the layout places it,
# in pixels from the top left of the window's client area.
control_at() {
  "$e2e_dir/control_at.py" "$LAYOUT" "$1" || fail "cannot find $1 in the layout"
}

# Clicks the middle of the control named $2 in window $1. The layout, not the
# script, knows where each control is, so a control moved in the layout is
# still clicked. Leaves "NAME at X, Y in window ID" in $clicked, for the
# message of a wait for what the click should bring about.
click_control() {
  local point x y WINDOW X Y WIDTH HEIGHT SCREEN
  point=$(control_at "$2")
  read -r x y <<<"$point"
  clicked="$2 at $x, $y in window $1"
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$x" -lt "$WIDTH" ] && [ "$y" -lt "$HEIGHT" ] ||
    fail "cannot click $clicked: the window is $WIDTH x $HEIGHT"
  xdotool mousemove --window "$1" "$x" "$y" click 1
}

# Clicks the control named $2 in window $1 and waits until the click brings up
# a window named exactly $3; prints that window's id.
click_for_window() {
  click_control "$1" "$2"
  wait_for "clicked $clicked, but no window named $3 came up" window_is_up "$3"
  mapped_window "$3"
}

# Fails unless window $1 gives the window manager an icon of each size in
# pixels given after it.
expect_icons() {
  local window=$1 icons size
  shift
  icons=$(xprop -id "$window" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' ' || true)
  echo "window icons: $icons"
  for size in "$@"; do
    case $icons in *"($size x $size)"*) ;; *) fail "no $size-pixel window icon" ;; esac
  done
}

# Prints "X Y WIDTH HEIGHT" of window $1 on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Fails unless window $2 is centred over window $1, within 2 pixels for the
# halves' rounding, and belongs to it, as a dialog of it.
expect_centred_over() {
  local x y w h box_x box_y box_w box_h owner
  centred() {
    read -r x y w h < <(geometry "$1")
    read -r box_x box_y box_w box_h < <(geometry "$2")
    local off_x=$(((box_x + box_w / 2) - (x + w / 2))) off_y=$(((box_y + box_h / 2) - (y + h / 2)))
    [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
  }
  poll centred "$1" "$2" ||
    fail "window $2 at $box_x, $box_y, $box_w x $box_h is not centred over" \
      "window $1 at $x, $y, $w x $h"
  echo "the window at $x, $y, $w x $h; the report at $box_x, $box_y, $box_w x $box_h"
  owner=$(xprop -id "$2" WM_TRANSIENT_FOR | grep -o "0x[0-9a-f]*$")
  [ "$((owner))" -eq "$1" ] || fail "window $2 belongs to window $owner, not to $1"
}

has_focus() { [ "$(xdotool getwindowfocus)" = "$1" ]; }

# Gives window $1 the keyboard focus and waits until the X server has it there.
focus() {
  xdotool windowfocus --sync "$1"
  wait_for "window $1 did not get the focus" has_focus "$1"
}

# The text of the entry that has the focus, read back through the clipboard.
# A read that goes to the clipboard's previous owner, before the program has
# taken it over, would never be answered: it gives up and reads nothing.
entry_text() {
  xdotool key --clearmodifiers ctrl+a ctrl+c
  timeout 5 xclip -selection clipboard -o 2>/dev/null || true
}

entry_holds() { [ "$(entry_text)" = "$1" ]; }

# Clicks the entry named $2 in window $1, types $3 and waits until the entry
# holds exactly that text: typed keys reach it only once the click has given
# it the focus.
type_into() {
  click_control "$1" "$2"
  xdotool type --delay 20 -- "$3"
  poll entry_holds "$3" ||
    fail "clicked $clicked and typed \"$3\", but what has the focus holds" \
      "\"$(entry_text)\": $2 did not get the focus, or not the keys"
}

# Waits until window $1 shows both results, or fails with message $2: Label6
# and Label7 are laid out 1 pixel large where their captions begin, at the
# window's scale in percent ($3, 100 unless given). Leaves the last look in
# results.png.
wait_for_results() {
  local form=$1 percent=${3:-100} volume surface
  volume=$(control_at Label6)
  surface=$(control_at Label7)
  captions_shown() {
    local caption x y
    import -window "$form" results.png
    for caption in "$volume" "$surface"; do
      read -r x y <<<"$caption"
      [ "$(convert results.png -crop "100x20+$((x * percent / 100))+$((y * percent / 100))" \
        +repage -format %k info:)" -gt 1 ] || return 1
    done
  }
  wait_for "$2: $OUT/results.png" captions_shown
}

# From the button, with the focus where it is at start: each entry in its
# turn, then the button, whose Enter calculates.
calculate_2_3_4_by_keyboard() {
  xdotool key Tab type 2
  xdotool key Tab type 3
  xdotool key Tab type 4
  xdotool key Tab Return
}

# Draws $1 (named $2), the screenshot $3 and their difference $4 side by side,
# each named under it, as $5.
comparison_picture() {
  montage -font "$(fc-match -f '%{file}' sans)" -pointsize 14 -background '#dddddd' -depth 8 \
    -label "$2" "$1" -label screenshot "$3" -label "difference (in red)" "$4" \
    -tile 3x1 -geometry +6+6 "$5" || echo "the comparison could not be drawn" >&2
}

# Fails unless every text drawn in the areas "NAME X Y W H" given on
# standard input of screenshot $1 has a contrast of at least 4.5 : 1 with its
# background.
expect_readable() {
  local x y w h name ratio
  while read -r name x y w h; do
    ratio=$(convert "$1" -crop "${w}x${h}+${x}+${y}" +repage txt:- | "$e2e_dir/text_contrast.py")
    echo "$name: contrast $ratio : 1"
    awk -v r="$ratio" 'BEGIN {exit !(r >= 4.5)}' || fail "$name is unreadable: $ratio : 1"
  done
}

# Saves a screenshot of window $1 as $2.png. Waits until it matches the
# reference of that name: a wrong layout, text or colour differs in hundreds of
# pixels, while a font or Qt update moves a few (20 at most are allowed). On
# failure $2-comparison.png shows the reference, the screenshot and their
# difference (differing pixels in red) side by side, each named under it, so
# that a reviewer can tell a real change from a new font version.
#
# With UPDATE_REFERENCES=1 in the environment (ctest passes it on), in a
# scenario that writes the references (WRITES_REFERENCES=1, one for each
# reference, whatever other scenarios compare with it), it compares nothing:
# it takes the screenshot for the new reference, and copies that to each
# further FILE given, such as a picture in the documentation. The scenario
# has waited for the state it shows; the screenshot is taken once the window is
# painted and two in a row agree, so that no half-drawn frame becomes the
# reference. A reference whose pixels stay the same is left as it is.
# Usage: like_reference WINDOW NAME [FILE...]
like_reference() {
  local window=$1 name=$2 differing=
  shift 2
  if [ "${UPDATE_REFERENCES:-}" = 1 ] && [ "${WRITES_REFERENCES:-}" = 1 ]; then
    settled_screenshot "$window" "$name.png"
    if [ "$(compare -metric AE "$REFERENCES/$name.png" "$name.png" null: 2>&1)" = 0 ]; then
      echo "$name: the reference is unchanged"
    else
      convert "$name.png" -strip "$REFERENCES/$name.png"
      echo "$name: the reference $REFERENCES/$name.png is rewritten from the screenshot"
    fi
    local copy
    for copy in "$@"; do
      cmp -s "$REFERENCES/$name.png" "$copy" || cp "$REFERENCES/$name.png" "$copy"
    done
    return
  fi
  matches_reference() {
    import -window "$window" "$name.png"
    differing=$(compare -metric AE -fuzz 10% "$REFERENCES/$name.png" "$name.png" "$name-diff.png" 2>&1 || true)
    [ "${differing%%.*}" -le 20 ] 2>/dev/null
  }
  if timeout=${timeout:-5} poll matches_reference; then
    echo "$name: $differing pixels differ from the reference"
    return
  fi
  comparison_picture "$REFERENCES/$name.png" reference "$name.png" "$name-diff.png" \
    "$name-comparison.png"
  fail "$name differs from the reference in $differing pixels; see $OUT/$name-comparison.png" \
    "(reference | screenshot | difference). If the change is meant, rewrite every reference" \
    "at once (other scenarios may compare with this one too), and review them in the commit:" \
    "UPDATE_REFERENCES=1 ${CTEST:-ctest} -L reference"
}
