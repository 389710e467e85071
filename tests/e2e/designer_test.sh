#!/bin/bash
# The layout in Qt Designer, started as tools/designer starts it: Designer's
# preview of the window is the program's first window, and the file Designer
# saves builds a program whose first window is the same.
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
# Saved is newer: Designer may write the same bytes.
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

# Saved from Designer, the layout is written in Designer's own way.
focus "$designer"
xdotool key ctrl+s
wait_for "Designer did not save $OUT/unit1.ui" eval '[ "$(stat -c %Y unit1.ui)" -gt 0 ]'
focus "$designer"
xdotool key ctrl+q
expect_exit 0

# Designer names the layout's class after its root, as the layout does, which
# the benchmarks' uic-built window is made from.
grep -q "^ <class>$(sed -n 's|^ <class>\(.*\)</class>$|\1|p' "$LAYOUT")</class>$" unit1.ui ||
  fail "Designer wrote another <class> than $LAYOUT's: $(grep '<class>' unit1.ui)"

# The program built from the saved layout shows the same first window.
rm -rf source
mkdir source
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C source -xf -
cp unit1.ui source/src/unit1.ui
(cd source && cmake --preset user >configure.txt 2>&1 && cmake --build --preset user >build.txt 2>&1) ||
  fail "the program did not build with the layout Designer saved; see $OUT/source/configure.txt" \
    "and $OUT/source/build.txt"
start source/build/src/project1 2>saved_stderr.txt
form=$(window Form1)
settled_screenshot "$form" saved.png
looks_like program.png saved.png 20
"$CLOSE_WINDOW" "$form"
expect_exit 0
[ ! -s saved_stderr.txt ] || fail "the program with the saved layout wrote: $(cat saved_stderr.txt)"
