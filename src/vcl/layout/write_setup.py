"""Writes the C++ header that builds a stored layout through a backend of the
component layer which takes the layout as calls (Set<Name>) rather than through
uic: ui_<name>.h with namespace Ui, a class named as the layout's <class>, one
member per control and setupUi(TForm*), as uic makes it for the Qt build. The
backends differ only in how they write a control's font, which each generator
passes in; everything else they call alike.
"""

import os
import sys
import xml.etree.ElementTree as ET

from read_layout import Refusal, read_layout

# Where the layout names the Linux stand-in font, Windows has the faces the window
# was designed with: the dialog face for all plain text, Arial for bold text (the
# title). This is the one place that maps them.
WINDOWS_FAMILIES = {"Liberation Sans": {False: "MS Sans Serif", True: "Arial"}}
CURSORS = {"ArrowCursor": "TControlCursor::Default", "PointingHandCursor": "TControlCursor::HandPoint"}
SETTERS = {"wordWrap": "WordWrap", "visible": "Visible"}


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


def windows_face(font, where):
    """The Windows face of the font, which must have a family and a height."""
    if font.family not in WINDOWS_FAMILIES:
        raise Refusal(f"{where}: font family '{font.family}' has no Windows face here; "
                      f"known: {', '.join(WINDOWS_FAMILIES)}")
    if not font.height:
        raise Refusal(f"{where}: no FontHeight, here or in a parent")
    return WINDOWS_FAMILIES[font.family][font.bold]


def cpp_color(font):
    """The font's colour as a TColor, or std::nullopt for the backend's own."""
    if font.color is None:
        return "std::nullopt"
    red, green, blue = font.color
    return f"TColor{{0x{red | green << 8 | blue << 16:06X}}}"


class Writer:
    def __init__(self, layout, cpp_font, generator):
        self.layout = layout
        self.cpp_font = cpp_font  # (font, where) -> the C++ expression of a TFont
        self.generator = generator
        self.form_name = layout.form.name
        self.members = []     # (class, name) of every control, in the order made
        self.lines = []       # the body of setupUi
        self.deferred = []    # what needs every control made: buddies

    def run(self):
        self.emit(f"{self.form_name}->SetName({cpp_string(self.form_name)});")
        self.control(self.layout.form, None)
        self.lines.extend(self.deferred)
        if self.layout.tab_stops is not None:
            self.emit(f"{self.form_name}->SetTabOrder({{{', '.join(self.layout.tab_stops)}}});")
        return self.render()

    def emit(self, line):
        self.lines.append(line)

    def control(self, control, parent):
        target = self.form_name if parent is None else control.name
        if parent is not None:
            self.members.append((control.cls, control.name))
            self.emit(f"{control.name} = {parent.name}->Add<{control.cls}>({cpp_string(control.name)});")
        font = self.cpp_font(control.font, control.where)
        # A control starts with its parent's font.
        if parent is None or font != self.cpp_font(parent.font, control.where):
            self.emit(f"{target}->SetFont({font});")
        for pname, value in control.properties.items():
            self.property(target, control, pname, value)
        for child in control.children:
            self.control(child, control)
        if control.layout:
            for item in control.layout.items:
                self.control(item.control, control)
            items = ", ".join(f"{{{item.control.name}, {{{item.minimum}, "
                              f"{'BoxItemLimits::UnlimitedLength' if item.maximum is None else item.maximum}}}}}"
                              for item in control.layout.items)
            self.emit(f"{target}->SetBoxLayout(TWinControl::{control.layout.direction}, {{{items}}});")

    def property(self, target, control, pname, value):
        if pname == "geometry":
            x, y, width, height = value
            if control.cls == "TForm":
                self.emit(f"{target}->SetClientSize({width}, {height});")
            else:
                self.emit(f"{target}->SetBounds({x}, {y}, {width}, {height});")
        elif pname == "RestoredBounds":
            self.emit(f"{target}->SetRestoredBounds({', '.join(map(str, value))});")
        elif pname in ("WindowState", "BevelOuter", "BevelInner", "BorderWidth"):
            self.emit(f"{target}->Set{pname}({value});")
        elif pname in ("windowTitle", "text", "Caption"):
            setter = "SetText" if control.cls == "TEdit" else "SetCaption"
            self.emit(f"{target}->{setter}({cpp_string(value)});")
        elif pname in ("minimumSize", "maximumSize"):
            pass  # in the box layout's items
        elif pname == "buddy":
            self.deferred.append(f"{target}->SetFocusControl({value});")
        elif isinstance(value, bool):
            self.emit(f"{target}->Set{SETTERS.get(pname, pname)}({str(value).lower()});")
        elif pname == "cursor":
            self.emit(f"{target}->SetCursor({CURSORS[value]});")
        elif pname == "icon":
            self.emit(f"{target}->SetGlyph({self.layout.pixmap_function}({cpp_string(value)}));")
        elif pname == "accessibleName":
            self.emit(f"{target}->SetAccessibleName({cpp_string(value)});")
        else:
            raise Refusal(f"{control.where}: the generator has no way yet to write the property '{pname}'")

    def render(self):
        out = [f"// Made by {self.generator} from the stored layout; edit the layout, not this.",
               "#pragma once", ""]
        out += [f'#include "{h}"' for h in self.layout.headers]
        out += ["", "namespace Ui {", "", f"class {self.layout.class_name} {{", "public:"]
        out += [f"    {cls}* {name} = nullptr;" for cls, name in self.members]
        out += ["", f"    void setupUi(TForm* {self.form_name})", "    {"]
        out += [f"        {line}" for line in self.lines]
        out += ["    }", "};", "", "} // namespace Ui", ""]
        return "\n".join(out)


def main(argv, cpp_font, usage):
    """A generator's command line: LAYOUT.ui OUTPUT.h. The layout is read and checked
    by the shared reader (read_layout.py); what it refuses, and what the generator's
    cpp_font refuses, end it with a message and exit code 1."""
    generator = os.path.basename(argv[0])
    if len(argv) != 3:
        print(usage, file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        text = Writer(read_layout(source), cpp_font, generator).run()
    except (Refusal, ET.ParseError, ValueError) as refusal:
        print(f"{generator}: {source}: {refusal}", file=sys.stderr)
        return 1
    # Written only when changed, so that a regenerated layout rebuilds nothing needlessly.
    if not os.path.exists(output) or open(output, encoding="utf-8").read() != text:
        with open(output, "w", encoding="utf-8") as f:
            f.write(text)
    return 0
