#!/usr/bin/env python3
"""Prints the contrast ratio between a text and its background in an image:
the pixel that stands out most against the colour most of the image has.
Usage: convert SHOT -crop WxH+X+Y +repage txt:- | text_contrast.py"""
import collections
import re
import sys


def luminance(rgb):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


pixels = collections.Counter()
for line in sys.stdin:
    match = re.search(r"#([0-9A-Fa-f]{6})", line)
    if match:
        pixels[tuple(int(match.group(1)[i:i + 2], 16) for i in (0, 2, 4))] += 1
background = pixels.most_common(1)[0][0]
print(f"{max(contrast(pixel, background) for pixel in pixels):.2f}")
