#!/usr/bin/env python3
"""The contrast of texts as drawn, from a screenshot: in each box, the commonest
colour is the background and the colour that stands out most from it is the
text's; their contrast is the WCAG ratio of relative luminances. Boxes come on
standard input, one a line: NAME X Y WIDTH HEIGHT MINIMUM. Prints one line per
box, "NAME: #text on #background is R : 1", and ends with 1 if any box falls
below its minimum.

usage: text-contrast.py SCREENSHOT.ppm < BOXES
"""
import sys
from collections import Counter

from ppm import read_ppm


def luminance(rgb):
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = rgb
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def main():
    width, _, pixels = read_ppm(sys.argv[1])
    failed = False
    for line in sys.stdin:
        name, x, y, w, h, minimum = line.split()
        x, y, w, h, minimum = int(x), int(y), int(w), int(h), float(minimum)
        counts = Counter()
        for row in range(y, y + h):
            start = (row * width + x) * 3
            strip = pixels[start:start + w * 3]
            counts.update(tuple(strip[i:i + 3]) for i in range(0, len(strip), 3))
        background = counts.most_common(1)[0][0]
        text = max(counts, key=lambda colour: contrast(colour, background))
        ratio = contrast(text, background)
        hex_of = lambda c: "#%02x%02x%02x" % c
        print(f"{name}: {hex_of(text)} on {hex_of(background)} is {ratio:.2f} : 1"
              + ("" if ratio >= minimum else f", below {minimum:g} : 1"))
        failed |= ratio < minimum
    sys.exit(1 if failed else 0)


main()
