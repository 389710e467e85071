#!/bin/sh
# The committed picture and icons are what resources/make-picture.sh and
# resources/make-icon.sh draw: each script run in a copy of the folder, every
# file it writes is compared with the committed one, image by image, pixel by
# pixel, with the same size and kind of pixel; the picture byte for byte too.
# Usage: drawings_test.sh SOURCE-DIR SCRATCH-DIR
set -eu
rm -rf "$2"
mkdir -p "$2"
cp "$1/resources/make-picture.sh" "$1/resources/make-icon.sh" "$2/"
sh "$2/make-picture.sh"
sh "$2/make-icon.sh"

status=0
fail() {
  echo "FAIL: $*"
  status=1
}
cmp -s "$2/box.png" "$1/resources/box.png" || fail "make-picture.sh writes another box.png"
for file in box.png MAINICON.ico icons/16-apps-sk.project1.Project1.png icons/32-apps-sk.project1.Project1.png \
  icons/48-apps-sk.project1.Project1.png icons/64-apps-sk.project1.Project1.png \
  icons/128-apps-sk.project1.Project1.png icons/256-apps-sk.project1.Project1.png; do
  drawn=$2/$file committed=$1/resources/$file
  [ -f "$drawn" ] || { fail "no $file drawn"; continue; }
  shape='%wx%h %[channels] %z\n'
  [ "$(identify -format "$shape" "$drawn")" = "$(identify -format "$shape" "$committed")" ] ||
    { fail "$file drawn: $(identify -format "$shape" "$drawn" | tr '\n' ' '), committed: $(identify -format "$shape" "$committed" | tr '\n' ' ')"; continue; }
  images=$(identify -format '%p\n' "$committed" | wc -l)
  i=0
  while [ "$i" -lt "$images" ]; do
    differing=$(compare -metric AE "$drawn[$i]" "$committed[$i]" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "$file, image $i: $differing pixels differ"
    i=$((i + 1))
  done
  [ "$status" -ne 0 ] || echo "ok: $file, $images image(s)"
done
# Nothing else: every file the scripts write is committed.
written=$(cd "$2" && find . -type f ! -name '*.sh' | sort)
for file in $written; do
  [ -f "$1/resources/$file" ] || fail "the scripts write $file, which is not committed"
done
exit $status
