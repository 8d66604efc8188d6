#!/usr/bin/env python3
"""Splits a window's icons, the _NET_WM_ICON property as `xprop -notype 32c`
prints it, into one raw RGBA file per icon, DIR/WIDTHxHEIGHT.rgba, and prints
each WIDTHxHEIGHT. Wine fills the property from the icons the program gives its
window, which the taskbar and Alt+Tab show.

usage: xprop -id WINDOW -notype 32c _NET_WM_ICON | window-icons.py DIR
"""
import sys

text = sys.stdin.read()
if "=" not in text:
    sys.exit("the window has no icon")
numbers = [int(n) for n in text.split("=", 1)[1].replace(",", " ").split()]
start = 0
while start < len(numbers):
    width, height = numbers[start:start + 2]
    pixels = numbers[start + 2:start + 2 + width * height]
    # Each pixel is one number, alpha in the top byte, then red, green, blue.
    with open(f"{sys.argv[1]}/{width}x{height}.rgba", "wb") as out:
        out.write(b"".join(bytes((p >> 16 & 255, p >> 8 & 255, p & 255, p >> 24)) for p in pixels))
    print(f"{width}x{height}")
    start += 2 + width * height
