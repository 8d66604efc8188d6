#!/usr/bin/env python3
"""Finds the message line's red text and the maker's blue notice below it in the
columns 0 to WIDTH-1 of a binary PPM screenshot: from the first row of red ink,
the first row of blue ink after it, and the lowest row of red ink down to a line
below that. Prints the lowest red row and the first blue row, -1 where there is
none; a message that runs into the notice has red ink below the blue's start.

usage: ink-rows.py SCREEN.ppm WIDTH"""
import sys

from ppm import read_ppm

width, height, pixels = read_ppm(sys.argv[1])
columns = min(width, int(sys.argv[2]))
def inked(y, test):
    row = pixels[3 * width * y: 3 * width * y + 3 * columns]
    return any(test(row[3 * x], row[3 * x + 1], row[3 * x + 2]) for x in range(columns))

red = lambda r, g, b: r > 150 and g < 110 and b < 110
blue = lambda r, g, b: b > 150 and r < 110 and g < 110
top = next((y for y in range(height) if inked(y, red)), -1)
notice = next((y for y in range(max(top, 0), height) if inked(y, blue)), -1) if top >= 0 else -1
end = height if notice < 0 else min(height, notice + 20)
lowest = max((y for y in range(max(top, 0), end) if inked(y, red)), default=-1) if top >= 0 else -1
print(lowest, notice)
