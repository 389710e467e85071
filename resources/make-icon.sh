#!/bin/sh
# Draws the application icon: a shaded box with its red space diagonal on a
# rounded tile in the window's colour. Writes icons/<size>-apps-<app id>.png,
# named as the build installs them into the icon theme, for the desktop and
# MAINICON.ico with every size (the 256-pixel image PNG-compressed).
# Needs ImageMagick. Usage: resources/make-icon.sh
set -eu
cd "$(dirname "$0")"
mkdir -p icons
icon() { echo "icons/$1-apps-sk.project1.Project1.png"; }

# Drawn once at 256 pixels on a 32-bit RGBA canvas, then scaled down.
convert -size 256x256 xc:none \
  -fill '#BBDDFF' -stroke '#5577AA' -strokewidth 6 -draw "roundrectangle 8,8 247,247 40,40" \
  -stroke black -strokewidth 10 \
  -fill '#F2F2F2' -draw "stroke-linejoin round polygon 48,92 164,92 164,212 48,212" \
  -fill '#D8D8D8' -draw "stroke-linejoin round polygon 48,92 92,52 208,52 164,92" \
  -fill '#B8B8B8' -draw "stroke-linejoin round polygon 164,92 208,52 208,172 164,212" \
  -stroke '#E00000' -strokewidth 10 -draw "line 52,96 204,170" \
  -depth 8 PNG32:"$(icon 256)"

for size in 128 64 48 32 16; do
  convert "$(icon 256)" -resize "${size}x${size}" -depth 8 PNG32:"$(icon "$size")"
done

convert "$(icon 256)" "$(icon 128)" "$(icon 64)" "$(icon 48)" "$(icon 32)" "$(icon 16)" MAINICON.ico
