#!/usr/bin/env python3
"""Reads a PNG file as the program writes it, with nothing but Python's zlib, and
checks it strictly: the signature, every chunk's CRC, the header, the zlib stream
with its Adler-32, and that nothing follows IEND. Writes the pixels as a binary
PPM and prints each tEXt chunk as "keyword=text" (UTF-8).

Only what the program writes is understood: 8-bit RGB, or indexed colour of 1, 2,
4 or 8 bits a pixel with its palette, without interlacing; rows with any of the
five filters. Anything else ends the script with a message and 1.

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


def unfilter(raw, height, row_bytes, bpp):
    """The rows' bytes with each row's filter undone (PNG's filters 0 to 4)."""
    rows = []
    previous = bytes(row_bytes)
    for y in range(height):
        at = y * (row_bytes + 1)
        kind, row = raw[at], bytearray(raw[at + 1:at + 1 + row_bytes])
        if kind == 0:
            pass
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind in (1, 3, 4):
            for i in range(row_bytes):
                left = row[i - bpp] if i >= bpp else 0
                up = previous[i]
                corner = previous[i - bpp] if i >= bpp else 0
                if kind == 1:
                    guess = left
                elif kind == 3:
                    guess = (left + up) // 2
                else:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + guess) & 0xFF
        else:
            fail(f"filter {kind} in row {y}")
        rows.append(bytes(row))
        previous = row
    return rows


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    found = list(chunks(data))
    kinds = [kind for kind, _ in found]
    if not kinds or kinds[0] != b"IHDR" or kinds[-1] != b"IEND" or kinds.count(b"IEND") != 1:
        fail(f"chunks in the wrong order: {kinds}")
    width, height, depth, colour, compression, filtering, interlace = struct.unpack(">IIBBBBB", found[0][1])
    if (compression, filtering, interlace) != (0, 0, 0) or width == 0 or height == 0 \
            or (colour, depth) not in ((2, 8), (3, 1), (3, 2), (3, 4), (3, 8)):
        fail(f"neither 8-bit RGB nor indexed colour: {found[0][1]!r}")
    palette = [body for kind, body in found if kind == b"PLTE"]
    if colour == 3:
        if kinds.count(b"PLTE") != 1 or len(palette[0]) % 3 or not 0 < len(palette[0]) // 3 <= 1 << depth \
                or kinds.index(b"PLTE") > kinds.index(b"IDAT"):
            fail("an indexed picture without one fitting palette before its data")
        palette = [palette[0][i:i + 3] for i in range(0, len(palette[0]), 3)]
    elif palette:
        fail("a palette in an RGB picture")
    texts = []
    for kind, body in found:
        if kind == b"tEXt":
            keyword, _, text = body.partition(b"\0")
            texts.append(f"{keyword.decode('latin-1')}={text.decode('latin-1')}")
    # decompress checks the zlib header and the Adler-32 at the end.
    raw = zlib.decompress(b"".join(body for kind, body in found if kind == b"IDAT"))
    bits = depth * (3 if colour == 2 else 1)
    row_bytes = (width * bits + 7) // 8
    stride = 1 + row_bytes
    if len(raw) != height * stride:
        fail(f"{len(raw)} bytes of pixel data for {width} x {height}")
    rows = unfilter(raw, height, row_bytes, max(1, bits // 8))
    if colour == 2:
        pixels = b"".join(rows)
    else:
        per_byte = 8 // depth
        mask = (1 << depth) - 1
        unpacked = [[(b >> (8 - depth * (k + 1))) & mask for k in range(per_byte)] for b in range(256)]
        pixels = bytearray()
        for row in rows:
            indices = [i for b in row for i in unpacked[b]][:width]
            if max(indices) >= len(palette):
                fail("an index beyond the palette")
            pixels += b"".join(palette[i] for i in indices)
    with open(sys.argv[2], "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height) + pixels)
    for line in texts:
        print(line)


main()
