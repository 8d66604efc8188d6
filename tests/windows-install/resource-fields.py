#!/usr/bin/env python3
"""Prints what Windows reads from a program's version resource and manifest, one
field a line, as "version NAME VALUE" and "manifest NAME VALUE", for a test to
compare with what it expects.

usage: resource-fields.py VERSION_RESOURCE MANIFEST
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree


def align(offset):
    return (offset + 3) & ~3


def version_node(data, offset):
    """One node of the version resource: its key, its value (text or bytes) and
    its children; every node starts on a four-byte boundary."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_start = offset + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    position = align(key_end + 2)
    if is_text:
        value = data[position:position + 2 * value_length].decode("utf-16-le").rstrip("\0")
        position += 2 * value_length
    else:
        value = data[position:position + value_length]
        position += value_length
    children = []
    position = align(position)
    while position < end:
        child, position = version_node(data, position)
        children.append(child)
        position = align(position)
    return (key, value, children), end


def version_fields(path):
    with open(path, "rb") as f:
        data = f.read()
    (key, fixed, blocks), _ = version_node(data, 0)
    assert key == "VS_VERSION_INFO", key
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    assert signature == 0xFEEF04BD, hex(signature)
    for name, high, low in (("FileVersion", file_ms, file_ls), ("ProductVersion", product_ms, product_ls)):
        print(f"version fixed-{name} {high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")
    for block, _, tables in blocks:
        for table, value, entries in tables:
            if block == "StringFileInfo":
                for name, text, _ in entries:
                    print(f"version {table}-{name} {text}")
            else:
                print(f"version {table} " + " ".join(f"{word:04x}" for word in struct.unpack(f"<{len(value) // 2}H", value)))


def manifest_fields(path):
    for element in ElementTree.parse(path).iter():
        name = element.tag.split("}")[-1]
        if name == "assemblyIdentity":
            print(f"manifest dependency {element.get('name')} {element.get('version')}")
        elif name == "supportedOS":
            print(f"manifest supportedOS {element.get('Id')}")
        elif name == "requestedExecutionLevel":
            print(f"manifest requestedExecutionLevel {element.get('level')}")
        elif name in ("dpiAware", "dpiAwareness", "activeCodePage"):
            print(f"manifest {name} {element.text.strip()}")


version_fields(sys.argv[1])
manifest_fields(sys.argv[2])
