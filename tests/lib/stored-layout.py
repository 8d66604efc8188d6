#!/usr/bin/env python3
"""What the layout dumps of both builds must print for a stored layout, worked out
from the .ui file alone, as a person reading it would: the layout's own rules, not
the program's code.

    stored-layout.py LAYOUT.ui                  NAME PARENT X Y WIDTH HEIGHT TEXT
    stored-layout.py LAYOUT.ui --fonts qt       NAME HEIGHT STYLE FACE
    stored-layout.py LAYOUT.ui --fonts win32    the same, with Windows' faces

One line per control, the form first, then the controls in the order the file
names them. The form's client area is 559 x 458, as the dumps make it. A label
sized to its caption (AutoSize, the default) prints "* *" for its size. Places
are in the parent's client area: a box layout puts its items in a row or column
inside the panel's bevels and border; other controls sit where their geometry
says.

Fonts: a control's font is its parent's, with what the control changes (family,
bold, underline, FontHeight in pixels). STYLE is regular, bold, underline or
bold+underline. Windows has no Liberation Sans: there the window shows the faces
it was designed with, MS Sans Serif, and Arial for bold text.
"""

import sys
import xml.etree.ElementTree as ET

CLIENT = (559, 458)
UNLIMITED = 16777215
WINDOWS_FACES = {("Liberation Sans", False): "MS Sans Serif", ("Liberation Sans", True): "Arial"}


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def number(widget, name, fallback):
    p = prop(widget, name)
    return int(p.find("number").text) if p is not None else fallback


def size(widget, name, fallback):
    p = prop(widget, name)
    return (int(p.find("size/width").text), int(p.find("size/height").text)) if p is not None else fallback


def text(widget):
    for name in ("text", "Caption", "windowTitle"):
        p = prop(widget, name)
        if p is not None:
            return p.find("string").text or ""
    return ""


def inset(widget):
    """How far a panel's bevels and border keep its contents from its edge."""
    if widget.get("class") != "TPanel":
        return 0
    def bevel(name, fallback):
        p = prop(widget, name)
        cut = p.find("enum").text.split("::")[-1] if p is not None else fallback
        return 0 if cut == "bvNone" else 1
    return bevel("BevelOuter", "bvRaised") + number(widget, "BorderWidth", 0) + bevel("BevelInner", "bvNone")


def box(layout, widget, extent, places):
    """Places the items of a box layout in a client area of this extent: fixed items
    (minimum equal to maximum) get their size, the others share what is left."""
    horizontal = layout.get("class") == "QHBoxLayout"
    along = 0 if horizontal else 1
    margin = inset(widget)
    inner = (extent[0] - 2 * margin, extent[1] - 2 * margin)
    items = [item.find("widget") for item in layout.findall("item")]
    fixed = {}
    for item in items:
        low, high = size(item, "minimumSize", (0, 0)), size(item, "maximumSize", (UNLIMITED, UNLIMITED))
        if low[along] == high[along]:
            fixed[item.get("name")] = low[along]
    free = inner[along] - sum(fixed.values())
    stretching = len(items) - len(fixed)
    offset = margin
    for item in items:
        length = fixed.get(item.get("name"), free // max(stretching, 1))
        place = (offset, margin) if horizontal else (margin, offset)
        extent_of_item = (length, inner[1]) if horizontal else (inner[0], length)
        places[item.get("name")] = (place, extent_of_item)
        offset += length


def children(widget):
    return widget.findall("widget") + widget.findall("layout/item/widget")


def lay_out(widget, extent, places):
    """Places the children of this widget, of this extent, and theirs."""
    layout = widget.find("layout")
    if layout is not None:
        box(layout, widget, extent, places)
    for child in children(widget):
        if child.get("name") not in places:
            r = prop(child, "geometry").find("rect")
            places[child.get("name")] = ((int(r.find("x").text), int(r.find("y").text)),
                                         (int(r.find("width").text), int(r.find("height").text)))
        lay_out(child, places[child.get("name")][1], places)


def parents(form):
    found = {form.get("name"): None}
    def walk(widget):
        for child in children(widget):
            found[child.get("name")] = widget
            walk(child)
    walk(form)
    return found


def auto_sized(widget):
    if widget.get("class") != "TLabel":
        return False
    p = prop(widget, "AutoSize")
    return p is None or p.find("bool").text == "true"


def font(widget, inherited):
    family, bold, underline, height = inherited
    p = prop(widget, "font")
    if p is not None:
        f = p.find("font")
        if f.find("family") is not None:
            family = f.find("family").text
        if f.find("bold") is not None:
            bold = f.find("bold").text == "true"
        if f.find("underline") is not None:
            underline = f.find("underline").text == "true"
    return family, bold, underline, number(widget, "FontHeight", height)


def main():
    if len(sys.argv) not in (2, 4) or (len(sys.argv) == 4 and (sys.argv[2] != "--fonts" or sys.argv[3] not in ("qt", "win32"))):
        sys.exit("usage: stored-layout.py LAYOUT.ui [--fonts qt|win32]")
    form = ET.parse(sys.argv[1]).getroot().find("widget")
    widgets = list(form.iter("widget"))
    parent_of = parents(form)

    if len(sys.argv) == 4:
        fonts = {}
        for widget in widgets:
            parent = parent_of[widget.get("name")]
            fonts[widget.get("name")] = font(widget, fonts[parent.get("name")] if parent is not None else ("", False, False, 0))
            family, bold, underline, height = fonts[widget.get("name")]
            style = "+".join(s for s, on in (("bold", bold), ("underline", underline)) if on) or "regular"
            face = WINDOWS_FACES[(family, bold)] if sys.argv[3] == "win32" else family
            print(f"{widget.get('name')} {height} {style} {face}")
        return

    places = {form.get("name"): ((0, 0), CLIENT)}
    lay_out(form, CLIENT, places)
    for widget in widgets:
        name = widget.get("name")
        parent = parent_of[name]
        (x, y), (w, h) = places[name]
        extent = "* *" if auto_sized(widget) else f"{w} {h}"
        print(f"{name} {parent.get('name') if parent is not None else '-'} {x} {y} {extent} {text(widget)}")


main()
