#!/usr/bin/env python3
"""Turns a stored layout (a Qt Designer .ui file) into the C++ header that builds it
through the Win32 component layer: ui_<name>.h with namespace Ui, a class named as
the layout's <class>, one member per control and setupUi(TForm*), as uic makes it
for the Qt build.

The generator knows exactly the part of the format that the program's layouts use
and refuses anything else with a message and exit code 1: a layout that says more
than the Windows build would show must not build silently.

usage: generate-layout.py LAYOUT.ui OUTPUT.h
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

# Where the layout names the Linux stand-in font, Windows gets the faces the window
# was designed with: the dialog face for all plain text, Arial for bold text (the
# title). This is the one place that maps them.
WINDOWS_FAMILIES = {"Liberation Sans": {False: "MS Sans Serif", True: "Arial"}}

CLASSES = {"TForm", "TPanel", "TLabel", "TEdit", "TBitBtn", "TPaintBox"}
CONTAINERS = {"TForm", "TPanel"}
BOX_LAYOUTS = {"QHBoxLayout": "Horizontal", "QVBoxLayout": "Vertical"}
UNLIMITED = 16777215

# The component layer's statement of what every backend offers; its concepts named
# <Class>Stored list the layout's own properties of each class, as Set<Name>.
INTERFACE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "ComponentInterface.h")


def stored_properties(header):
    """The layout's own properties of each class, read from the interface."""
    text = open(header, encoding="utf-8").read()
    found = {}
    for name, body in re.findall(r"concept (\w+)Stored = requires\(.*?\) \{(.*?)\n\};", text, re.S):
        found["T" + name] = set(re.findall(r"(?:\.|&T::)Set(\w+)\b", body))
    return found


# The properties each class takes: Qt's own that the layout uses, and the layout's
# own from the interface. Font properties (font, FontHeight, FontColor) are handled
# apart: a control's font is its parent's with the control's own changes.
QT_PROPERTIES = {
    "TForm": {"geometry", "windowTitle"},
    "TPanel": {"minimumSize", "maximumSize"},
    "TLabel": {"geometry", "text", "buddy", "wordWrap", "alignment", "cursor"},
    "TEdit": {"geometry", "text"},
    "TBitBtn": {"geometry", "text", "icon", "visible"},
    "TPaintBox": {"accessibleName"},
}
STORED = stored_properties(INTERFACE)
PROPERTIES = {cls: QT_PROPERTIES[cls] | STORED.get(cls, set()) for cls in QT_PROPERTIES}
FONT_PROPERTIES = {"font", "FontHeight", "FontColor"}
# The only alignment the labels have, and the one they get without it.
LABEL_ALIGNMENT = "Qt::AlignLeft|Qt::AlignTop"
CURSORS = {"ArrowCursor": "TControlCursor::Default", "PointingHandCursor": "TControlCursor::HandPoint"}


class Refusal(Exception):
    pass


def refuse_unknown(element, allowed_children, allowed_attributes=()):
    for name in element.attrib:
        if name not in allowed_attributes:
            raise Refusal(f"<{element.tag}> has the attribute '{name}', which the generator does not know")
    for child in element:
        if child.tag not in allowed_children:
            raise Refusal(f"<{element.tag}> holds <{child.tag}>, which the generator does not know")


def single_value(prop):
    """The one value element of a <property>."""
    values = list(prop)
    if len(values) != 1:
        raise Refusal(f"property '{prop.get('name')}' must hold exactly one value")
    return values[0]


def fields(value, names):
    """The integer fields of a <rect>, <size> or <color>, all of them required."""
    refuse_unknown(value, names)
    found = {child.tag: child.text for child in value}
    missing = [n for n in names if n not in found]
    if missing:
        raise Refusal(f"<{value.tag}> lacks {', '.join(missing)}")
    return [int(found[n]) for n in names]


def typed(prop, kind):
    value = single_value(prop)
    if value.tag != kind:
        raise Refusal(f"property '{prop.get('name')}' holds <{value.tag}>, expected <{kind}>")
    refuse_unknown(value, {"rect": {"x", "y", "width", "height"}, "size": {"width", "height"},
                           "color": {"red", "green", "blue"},
                           "font": {"family", "bold", "underline"}}.get(kind, set()))
    return value


def text_of(prop, kind):
    return typed(prop, kind).text or ""


def boolean(prop):
    text = text_of(prop, "bool")
    if text not in ("true", "false"):
        raise Refusal(f"property '{prop.get('name')}' is '{text}', not true or false")
    return text == "true"


def enum(prop, scope, names):
    text = text_of(prop, "enum")
    prefix = scope + "::"
    if not text.startswith(prefix) or text[len(prefix):] not in names:
        raise Refusal(f"property '{prop.get('name')}' is '{text}', not one of {prefix}{', '.join(names)}")
    return text


def cpp_string(text):
    """A C++ literal of the UTF-8 text: bytes beyond ASCII as octal escapes, which
    unlike hexadecimal ones never take in the letter after them."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c in '"\\':
            out.append("\\" + c)
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


class Font:
    def __init__(self, family=None, height=None, bold=False, underline=False, color=None):
        self.family, self.height, self.bold, self.underline, self.color = family, height, bold, underline, color

    def changed(self, props, where):
        font = Font(self.family, self.height, self.bold, self.underline, self.color)
        if "font" in props:
            spec = typed(props["font"], "font")
            for child in spec:
                if child.tag == "family":
                    font.family = child.text
                elif child.text not in ("true", "false"):
                    raise Refusal(f"{where}: font {child.tag} is '{child.text}', not true or false")
                else:
                    setattr(font, child.tag, child.text == "true")
        if "FontHeight" in props:
            font.height = int(text_of(props["FontHeight"], "number"))
        if "FontColor" in props:
            red, green, blue = fields(typed(props["FontColor"], "color"), ["red", "green", "blue"])
            font.color = red | green << 8 | blue << 16
        return font

    def cpp(self, where):
        if self.family not in WINDOWS_FAMILIES:
            raise Refusal(f"{where}: font family '{self.family}' has no Windows face here; "
                          f"known: {', '.join(WINDOWS_FAMILIES)}")
        if not self.height:
            raise Refusal(f"{where}: no FontHeight, here or in a parent")
        face = WINDOWS_FAMILIES[self.family][self.bold]
        color = "std::nullopt" if self.color is None else f"TColor{{0x{self.color:06X}}}"
        return (f'TFont{{L"{face}", {self.height}, {str(self.bold).lower()}, '
                f"{str(self.underline).lower()}, {color}}}")


class Generator:
    def __init__(self, root):
        self.root = root
        self.members = []     # (class, name) of every control, in the order made
        self.classes = {}     # name -> class
        self.lines = []       # the body of setupUi
        self.deferred = []    # what needs every control made: buddies
        self.buddies = []     # (where, name) of each buddy, checked at the end
        self.form_name = None
        self.pixmap_function = None

    def emit(self, line):
        self.lines.append(line)

    def run(self):
        refuse_unknown(self.root, {"class", "widget", "pixmapfunction", "customwidgets", "tabstops", "includes"},
                       ("version",))
        if self.root.get("version") != "4.0":
            raise Refusal(f"<ui> version '{self.root.get('version')}' is not 4.0")
        self.class_name = self.root.findtext("class")
        if not self.class_name:
            raise Refusal("<ui> names no <class> for the generated class")
        self.pixmap_function = self.root.findtext("pixmapfunction")
        self.headers = self.check_custom_widgets()
        self.includes = self.check_includes()
        tops = self.root.findall("widget")
        if len(tops) != 1 or tops[0].get("class") != "TForm":
            raise Refusal("the layout must hold exactly one top-level widget of class TForm")
        form = tops[0]
        self.form_name = form.get("name")
        self.emit(f"{self.form_name}->SetName({cpp_string(self.form_name)});")
        self.widget(form, None, Font(), in_layout=None)
        self.lines.extend(self.deferred)
        self.tab_order()
        return self.render()

    def check_custom_widgets(self):
        headers = []
        element = self.root.find("customwidgets")
        if element is None:
            raise Refusal("<ui> has no <customwidgets>, which name the headers of the controls")
        refuse_unknown(element, {"customwidget"})
        for custom in element:
            refuse_unknown(custom, {"class", "extends", "header", "container"})
            cls = custom.findtext("class")
            if cls not in CLASSES:
                raise Refusal(f"custom widget class '{cls}' is not one of {', '.join(sorted(CLASSES))}")
            headers.append(custom.findtext("header"))
        return headers

    def check_includes(self):
        includes = []
        element = self.root.find("includes")
        if element is None:
            return includes
        refuse_unknown(element, {"include"})
        for include in element:
            refuse_unknown(include, set(), ("location",))
            if include.get("location") != "local":
                raise Refusal(f"include '{include.text}' is not local")
            includes.append(include.text)
        return includes

    def widget(self, element, parent, parent_font, in_layout):
        refuse_unknown(element, {"property", "widget", "layout"}, ("class", "name"))
        cls, name = element.get("class"), element.get("name")
        where = f"widget '{name}' ({cls})"
        if cls not in CLASSES:
            raise Refusal(f"{where}: class '{cls}' is not one of {', '.join(sorted(CLASSES))}")
        if name in self.classes or (parent is not None and name == self.form_name):
            raise Refusal(f"{where}: the name is used twice")
        props = {}
        for prop in element.findall("property"):
            refuse_unknown(prop, {"rect", "string", "enum", "font", "number", "color", "size", "bool", "set",
                                  "cstring", "cursorShape", "iconset"}, ("name", "stdset"))
            pname = prop.get("name")
            if pname not in PROPERTIES[cls] and pname not in FONT_PROPERTIES:
                raise Refusal(f"{where}: property '{pname}' is not one the generator knows for {cls}")
            if pname in props:
                raise Refusal(f"{where}: property '{pname}' is given twice")
            props[pname] = prop
        if ("minimumSize" in props or "maximumSize" in props) and in_layout is None:
            raise Refusal(f"{where}: minimum and maximum sizes mean something only in a box layout")
        if "geometry" in props and in_layout is not None:
            raise Refusal(f"{where}: a control in a box layout takes its place from the layout, not geometry")

        target = self.form_name if parent is None else name
        if parent is not None:
            self.members.append((cls, name))
            self.classes[name] = cls
            self.emit(f"{name} = {parent}->Add<{cls}>({cpp_string(name)});")
        font = parent_font.changed(props, where)
        # A control starts with its parent's font.
        if parent is None or font.cpp(where) != parent_font.cpp(where):
            self.emit(f"{target}->SetFont({font.cpp(where)});")
        for pname, prop in props.items():
            if pname not in FONT_PROPERTIES:
                self.property(target, cls, prop, where)

        children = element.findall("widget")
        layouts = element.findall("layout")
        if (children or layouts) and cls not in CONTAINERS:
            raise Refusal(f"{where}: a {cls} holds no controls")
        if children and layouts or len(layouts) > 1:
            raise Refusal(f"{where}: a container holds either one box layout or placed controls")
        for child in children:
            self.widget(child, target, font, in_layout=None)
        if layouts:
            self.layout(layouts[0], target, font)
        return props

    def property(self, target, cls, prop, where):
        pname = prop.get("name")
        if pname == "geometry":
            x, y, width, height = fields(typed(prop, "rect"), ["x", "y", "width", "height"])
            if cls == "TForm":
                if x or y:
                    raise Refusal(f"{where}: the form's geometry gives its size only, at 0, 0")
                self.emit(f"{target}->SetClientSize({width}, {height});")
            else:
                self.emit(f"{target}->SetBounds({x}, {y}, {width}, {height});")
        elif pname == "RestoredBounds":
            x, y, width, height = fields(typed(prop, "rect"), ["x", "y", "width", "height"])
            self.emit(f"{target}->SetRestoredBounds({x}, {y}, {width}, {height});")
        elif pname == "WindowState":
            self.emit(f"{target}->SetWindowState({enum(prop, 'TForm', ['wsNormal', 'wsMaximized'])});")
        elif pname in ("windowTitle", "text", "Caption"):
            setter = "SetText" if cls == "TEdit" else "SetCaption"
            self.emit(f"{target}->{setter}({cpp_string(text_of(prop, 'string'))});")
        elif pname in ("BevelOuter", "BevelInner"):
            self.emit(f"{target}->Set{pname}({enum(prop, 'TPanel', ['bvNone', 'bvLowered', 'bvRaised'])});")
        elif pname == "BorderWidth":
            self.emit(f"{target}->SetBorderWidth({int(text_of(prop, 'number'))});")
        elif pname in ("minimumSize", "maximumSize"):
            fields(typed(prop, "size"), ["width", "height"])  # read by the layout
        elif pname == "buddy":
            buddy = text_of(prop, "cstring")
            self.deferred.append(f"{target}->SetFocusControl({buddy});")
            self.buddies.append((where, buddy))
        elif pname in ("AutoSize", "wordWrap", "Announced", "Link", "Picture", "visible", "Default", "Cancel"):
            setter = {"wordWrap": "WordWrap", "visible": "Visible"}.get(pname, pname)
            self.emit(f"{target}->Set{setter}({str(boolean(prop)).lower()});")
        elif pname == "alignment":
            if text_of(prop, "set") != LABEL_ALIGNMENT:
                raise Refusal(f"{where}: the only alignment known is {LABEL_ALIGNMENT}")
        elif pname == "cursor":
            shape = text_of(prop, "cursorShape")
            if shape not in CURSORS:
                raise Refusal(f"{where}: cursor '{shape}' is not one of {', '.join(CURSORS)}")
            self.emit(f"{target}->SetCursor({CURSORS[shape]});")
        elif pname == "icon":
            value = typed(prop, "iconset")
            refuse_unknown(value, set())
            if not self.pixmap_function:
                raise Refusal(f"{where}: an icon needs the layout's <pixmapfunction>")
            self.emit(f"{target}->SetGlyph({self.pixmap_function}({cpp_string(value.text or '')}));")
        elif pname == "accessibleName":
            self.emit(f"{target}->SetAccessibleName({cpp_string(text_of(prop, 'string'))});")
        else:
            raise Refusal(f"{where}: the generator has no way yet to write the property '{pname}'")

    def layout(self, element, owner, font):
        refuse_unknown(element, {"property", "item"}, ("class", "name"))
        cls = element.get("class")
        if cls not in BOX_LAYOUTS:
            raise Refusal(f"layout '{element.get('name')}' is a {cls}; known: {', '.join(BOX_LAYOUTS)}")
        for prop in element.findall("property"):
            refuse_unknown(prop, {"number"}, ("name",))
            if prop.get("name") not in ("spacing", "leftMargin", "topMargin", "rightMargin", "bottomMargin") \
                    or text_of(prop, "number") != "0":
                raise Refusal(f"layout '{element.get('name')}': {prop.get('name')} must be a margin or the "
                              "spacing, and 0")
        across = cls == "QHBoxLayout"
        items = []
        for item in element.findall("item"):
            refuse_unknown(item, {"widget"})
            widgets = item.findall("widget")
            if len(widgets) != 1:
                raise Refusal(f"layout '{element.get('name')}': each item holds one widget")
            props = self.widget(widgets[0], owner, font, in_layout=cls)
            limits = []
            for pname, default in (("minimumSize", 0), ("maximumSize", UNLIMITED)):
                if pname in props:
                    width, height = fields(typed(props[pname], "size"), ["width", "height"])
                    limits.append(width if across else height)
                else:
                    limits.append(default)
            limit = "BoxItemLimits::UnlimitedLength" if limits[1] == UNLIMITED else str(limits[1])
            items.append(f"{{{widgets[0].get('name')}, {{{limits[0]}, {limit}}}}}")
        self.emit(f"{owner}->SetBoxLayout(TWinControl::{BOX_LAYOUTS[cls]}, {{{', '.join(items)}}});")

    def tab_order(self):
        for where, buddy in self.buddies:
            if buddy not in self.classes:
                raise Refusal(f"{where}: buddy '{buddy}' is no control of the layout")
        element = self.root.find("tabstops")
        if element is None:
            return
        refuse_unknown(element, {"tabstop"})
        stops = []
        for stop in element:
            if stop.text == self.form_name:
                continue  # the form itself: Windows starts at its first control anyway
            if self.classes.get(stop.text) not in ("TEdit", "TBitBtn"):
                raise Refusal(f"tab stop '{stop.text}' is no edit field or button of the layout")
            stops.append(stop.text)
        self.emit(f"{self.form_name}->SetTabOrder({{{', '.join(stops)}}});")

    def render(self):
        out = [f"// Made by generate-layout.py from the stored layout; edit the layout, not this.",
               "#pragma once", ""]
        out += [f'#include "{h}"' for h in dict.fromkeys(self.headers + self.includes)]
        out += ["", "namespace Ui {", "", f"class {self.class_name} {{", "public:"]
        out += [f"    {cls}* {name} = nullptr;" for cls, name in self.members]
        out += ["", f"    void setupUi(TForm* {self.form_name})", "    {"]
        out += [f"        {line}" for line in self.lines]
        out += ["    }", "};", "", "} // namespace Ui", ""]
        return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        text = Generator(ET.parse(source).getroot()).run()
    except (Refusal, ET.ParseError, ValueError) as refusal:
        print(f"generate-layout.py: {source}: {refusal}", file=sys.stderr)
        return 1
    # Written only when changed, so that a regenerated layout rebuilds nothing needlessly.
    if not os.path.exists(output) or open(output, encoding="utf-8").read() != text:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
