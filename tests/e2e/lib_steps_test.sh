#!/bin/bash
# lib.sh's comparison with a reference screenshot, with a stand-in for the
# window's frames: a screenshot within 20 pixels of its reference passes; one
# further off fails, naming the pixels and the command that rewrites the
# references, beside a picture of the reference, the screenshot and their
# difference side by side; with UPDATE_REFERENCES=1 in a scenario that writes
# the references, a changed reference is rewritten, an unchanged one left as
# it is, and each further file given becomes a copy of it. Its judgement of
# a text's contrast with its ground passes black on white, fails pale grey;
# control_at.py finds a control in a container where the layout puts it.
# Needs no display: `import` gives the frames of a window that is not there.
# Usage: lib_steps_test.sh SCRATCH-DIR
set -euo pipefail
source "$(dirname "$0")/../../tools/window.sh"
lib_sh=$(cd "$(dirname "$0")" && pwd)/lib.sh

rm -rf "$1"
mkdir -p "$1/references"
cd "$1"
convert -size 160x40 xc:white references/shot.png
convert -size 160x40 xc:white -fill black -draw 'rectangle 0,0 3,3' near.png  # 16 pixels off
convert -size 160x40 xc:white -fill black -draw 'rectangle 0,0 9,9' far.png   # 100 pixels off

# Runs like_reference on a window whose every frame is the picture $1, with
# the environment after it; its output in out.txt.
like() {
  local frame=$1
  shift
  env "$@" OUT="$PWD/out" REFERENCES="$PWD/references" CTEST="ctest --preset x" bash -c '
    source "$1"
    frame=$2
    import() { cp "$frame" "$3"; }
    timeout=1 like_reference window shot "$3"' like "$lib_sh" "$PWD/$frame" "$PWD/copy.png" >out.txt 2>&1
}

like near.png || fail "16 pixels off failed: $(cat out.txt)"
grep -q "^shot: 16 pixels differ from the reference$" out.txt || fail "$(cat out.txt)"
! like far.png || fail "100 pixels off passed"
grep -q "shot differs from the reference in 100 pixels; see $PWD/out/shot-comparison.png" out.txt &&
  grep -q "UPDATE_REFERENCES=1 ctest --preset x -L reference" out.txt || fail "$(cat out.txt)"
! grep -q "could not be drawn" out.txt || fail "$(cat out.txt)"
# Three pictures of 160 x 40 side by side, each with its name under it.
[ "$(identify -format '%w' out/shot-comparison.png)" -gt 480 ] &&
  [ "$(identify -format '%h' out/shot-comparison.png)" -gt 40 ] ||
  fail "the comparison is $(identify -format '%wx%h' out/shot-comparison.png)"

cp references/shot.png unchanged.png
touch -d @0 references/shot.png
like near.png UPDATE_REFERENCES=1 || fail "$(cat out.txt)"
cmp -s references/shot.png unchanged.png && [ "$(stat -c %Y references/shot.png)" = 0 ] ||
  fail "a reference was rewritten without WRITES_REFERENCES=1"
like far.png UPDATE_REFERENCES=1 WRITES_REFERENCES=1 || fail "$(cat out.txt)"
[ "$(compare -metric AE references/shot.png far.png null: 2>&1)" = 0 ] || fail "the reference was not rewritten"
cmp -s references/shot.png copy.png || fail "the copy is not the new reference"
cp references/shot.png rewritten.png
touch -d @0 references/shot.png
like far.png UPDATE_REFERENCES=1 WRITES_REFERENCES=1 || fail "$(cat out.txt)"
grep -q "^shot: the reference is unchanged$" out.txt && [ "$(stat -c %Y references/shot.png)" = 0 ] ||
  fail "an unchanged reference was written again: $(cat out.txt)"

# A text's contrast with its ground: black on white is readable, a grey of
# 1.6 : 1 on white is not, and fails by its name.
convert -size 40x20 xc:white -fill black -draw 'rectangle 5,5 14,14' \
  -fill '#cccccc' -draw 'rectangle 25,5 34,14' texts.png
readable() {
  env OUT="$PWD/out" bash -c 'source "$1" && expect_readable "$2"' readable "$lib_sh" "$PWD/texts.png" \
    >out.txt 2>&1
}
readable <<<"black 0 0 20 20" || fail "black on white is unreadable: $(cat out.txt)"
grep -q "^black: contrast 21.00 : 1$" out.txt || fail "$(cat out.txt)"
! readable <<<"black 0 0 20 20
grey 20 0 20 20" || fail "grey on white passed: $(cat out.txt)"
grep -q "grey is unreadable: 1.61 : 1" out.txt || fail "$(cat out.txt)"

# Where a control is clicked (control_at.py): its middle, offset by each
# container's place; a container a layout places, without a place of its
# own in the file, offsets nothing; a control without a place, or none of
# that name, is refused.
cat >layout.ui <<'EOF'
<ui version="4.0">
 <widget class="QWidget" name="Form">
  <widget class="QPushButton" name="Top">
   <property name="geometry"><rect><x>10</x><y>20</y><width>30</width><height>40</height></rect></property>
  </widget>
  <widget class="QGroupBox" name="Group">
   <property name="geometry"><rect><x>100</x><y>50</y><width>150</width><height>100</height></rect></property>
   <layout class="QVBoxLayout" name="Rows">
    <item>
     <widget class="QWidget" name="Row">
      <widget class="QLineEdit" name="Inner">
       <property name="geometry"><rect><x>4</x><y>6</y><width>20</width><height>10</height></rect></property>
      </widget>
     </widget>
    </item>
   </layout>
  </widget>
 </widget>
</ui>
EOF
while read -r name expected; do
  at=$("$(dirname "$lib_sh")/control_at.py" layout.ui "$name" 2>&1) || true
  [ "$at" = "$expected" ] || fail "control_at.py gives $name as \"$at\", not \"$expected\""
done <<EOT
Top 25 40
Inner 114 61
Row layout.ui: Row has no geometry of its own in the layout
Nothing layout.ui: no control named Nothing
EOT
echo "the screenshots were compared with the reference, shown side by side, and rewritten when asked;" \
  "a pale text was unreadable; each control was found where the layout puts it"
