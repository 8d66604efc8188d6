"""Reads a binary 8-bit PPM screenshot, as ImageMagick's import writes it."""
import sys


def read_ppm(path):
    """The width, the height and the RGB bytes, row by row."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path} is no 8-bit binary PPM")
    return int(fields[1]), int(fields[2]), data[at + 1:]
