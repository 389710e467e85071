#!/bin/sh
# Draws box.png, the picture of the main window: a rectangular box in oblique
# projection with its edges a, b, c and the space diagonal u marked.
# Needs ImageMagick and fonts-liberation. Usage: resources/make-picture.sh
set -eu
cd "$(dirname "$0")"

FONT=/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf

# Front face (30,58)-(215,217); the rear face is the same rectangle moved 56 to
# the right and 44 up. Hidden edges are dashed.
convert -size 291x244 xc:white \
  -fill none -stroke black -strokewidth 2 \
  -draw "rectangle 30,58 215,217" \
  -draw "polyline 30,58 86,14 271,14 271,173 215,217" \
  -draw "line 215,58 271,14" \
  -draw "stroke-dasharray 7 5 polyline 30,217 86,173 271,173" \
  -draw "stroke-dasharray 7 5 line 86,173 86,14" \
  -stroke '#E00000' -draw "line 33,60 269,172" \
  -stroke none -font "$FONT" -pointsize 22 \
  -fill black -draw "text 116,236 'a'" -draw "text 249,209 'b'" -draw "text 277,100 'c'" \
  -fill '#E00000' -draw "text 146,106 'u'" \
  -type TrueColor -depth 8 \
  -units PixelsPerInch -density 96 \
  -define png:include-chunk=none,pHYs \
  -define png:color-type=2 -define png:bit-depth=8 \
  PNG24:box.png

# ImageMagick 6 writes the colour chunks of a drawn image only now and then;
# add sRGB (perceptual intent) and its matching gAMA right after the header.
python3 - box.png <<'PYTHON'
import struct, sys, zlib

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

path = sys.argv[1]
data = open(path, "rb").read()
header_end = 8 + 8 + 13 + 4
colour = chunk(b"sRGB", bytes([0])) + chunk(b"gAMA", struct.pack(">I", 45455))
open(path, "wb").write(data[:header_end] + colour + data[header_end:])
PYTHON
