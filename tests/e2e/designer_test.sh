#!/bin/bash
# The layout in Qt Designer, started as tools/designer starts it: Designer's
# preview of the window is the program's first window, and saving the layout
# without an edit writes it as it is, byte for byte.
# Usage: designer_test.sh designer_preview_and_save (the environment as lib.sh
# says, and PROJECT1_BUILD_DIR, the build tree with the Designer plugin).
source "$(dirname "$0")/lib.sh"

source_dir=$(cd "$e2e_dir/../.." && pwd)

# Fails unless the screenshot $2 shows what $1 does, to at most $3 pixels
# (a colour within 10 % is the same), and says by how many they differ; on
# failure $2's name with -comparison shows both and their difference.
looks_like() {
  local differing diff=${2%.png}-diff.png
  differing=$(compare -metric AE -fuzz 10% "$1" "$2" "$diff" 2>&1 || true)
  echo "$2: $differing pixels differ from $1"
  [ "${differing%%.*}" -le "$3" ] 2>/dev/null && return
  comparison_picture "$1" "$1" "$2" "$diff" "${2%.png}-comparison.png"
  fail "$2 differs from $1 in $differing pixels, more than $3; see $OUT/${2%.png}-comparison.png"
}

# The program's first window.
start "$PROJECT1"
form=$(window Form1)
timeout=10 settled_screenshot "$form" program.png
"$CLOSE_WINDOW" "$form"
expect_exit 0

# Designer with settings of its own, so that none of a developer's (its window
# mode, its last files) change what it shows, on a copy of the layout.
export XDG_CONFIG_HOME=$OUT/config
rm -rf "$XDG_CONFIG_HOME"
cp "$LAYOUT" unit1.ui
# A save is told by the file's time, since it writes the same bytes.
touch -d @0 unit1.ui
start "$source_dir/tools/designer" "$OUT/unit1.ui" \
  >designer.txt 2>&1
designer=$(timeout=60 window "Qt Designer")
focus "$designer"
xdotool key ctrl+r
preview=$(window 'Form1 - \[Preview\].*')
settled_screenshot "$preview" preview.png
# Half a percent of the window's pixels: the fonts' anti-aliasing may differ,
# a missing label, picture, colour or font differs in thousands.
pixels=$(convert program.png -format '%[fx:w*h]' info:)
looks_like program.png preview.png $((pixels / 200))
"$CLOSE_WINDOW" "$preview"
wait_for "the preview did not close" eval '[ -z "$(mapped_window "Form1 - \[Preview\].*")" ]'

# The layout is kept as Designer writes it, so a save without an edit is no
# change to review.
focus "$designer"
xdotool key ctrl+s
wait_for "Designer did not save $OUT/unit1.ui" eval '[ "$(stat -c %Y unit1.ui)" -gt 0 ]'
focus "$designer"
xdotool key ctrl+q
expect_exit 0
if ! cmp -s "$LAYOUT" unit1.ui; then
  diff -u "$LAYOUT" unit1.ui >saved.diff || true
  fail "a save without an edit changed $LAYOUT, see $OUT/saved.diff; save it with" \
    "tools/designer and commit what Designer wrote where the window's tests still pass"
fi
