#!/usr/bin/env python3
"""Reads a PNG file as the program writes it, with nothing but Python's zlib, and
checks it strictly: the signature, every chunk's CRC, the header, the zlib stream
with its Adler-32, and that nothing follows IEND. Writes the pixels as a binary
PPM and prints each tEXt chunk as "keyword=text" (UTF-8).

Only what the program writes is understood: 8-bit RGB without interlacing, and
rows without a filter. Anything else ends the script with a message and 1.

usage: png-decode.py IN.png OUT.ppm
"""
import struct
import sys
import zlib


def fail(message):
    sys.exit(f"png-decode: {sys.argv[1]}: {message}")


def chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("no PNG signature")
    at = 8
    while at < len(data):
        if at + 12 > len(data):
            fail("truncated chunk")
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind = data[at + 4:at + 8]
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if len(body) != length:
            fail(f"truncated {kind!r} chunk")
        if zlib.crc32(kind + body) != crc:
            fail(f"wrong CRC in a {kind!r} chunk")
        at += 12 + length
        yield kind, body


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    found = list(chunks(data))
    kinds = [kind for kind, _ in found]
    if not kinds or kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or kinds.count(b"IEND") != 1:
        fail(f"chunks in the wrong order: {kinds}")
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(">IIBBBBB", found[0][1])
    if (depth, colour, compression, filtering, interlace) != (8, 2, 0, 0, 0) or width == 0 or height == 0:
        fail(f"not a plain 8-bit RGB picture: {found[0][1]!r}")
    texts = []
    for kind, body in found:
        if kind == b"tEXt":
            keyword, _, text = body.partition(b"\0")
            texts.append(f"{keyword.decode('latin-1')}={text.decode('latin-1')}")
    # decompress checks the zlib header and the Adler-32 at the end.
    raw = zlib.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    stride = 1 + 3 * width
    if len(raw) != height * stride:
        fail(f"{len(raw)} bytes of pixel data for {width} x {height}")
    if any(raw[y * stride] != 0 for y in range(height)):
        fail("a row with a filter")
    pixels = b"".join(raw[y * stride + 1:(y + 1) * stride] for y in range(height))
    with open(sys.argv[2], "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
    for line in texts:
        print(line)


main()
