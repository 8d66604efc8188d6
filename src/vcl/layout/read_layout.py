"""Reads a stored layout (a Qt Designer .ui file) into the controls it builds, for
the backends whose code is written from it rather than built by uic.

The reader knows exactly the part of the format that the program's layouts use and
refuses anything else with a Refusal that names the cause: a layout that says more
than a backend would show must not build silently. Which classes there are and
which of the layout's own properties each takes come from the component layer's
statement of what every backend offers (ComponentInterface.h).
"""

import os
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field, replace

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
CURSORS = {"ArrowCursor", "PointingHandCursor"}
ENUMS = {"WindowState": ("TForm", ["wsNormal", "wsMaximized"]),
         "BevelOuter": ("TPanel", ["bvNone", "bvLowered", "bvRaised"]),
         "BevelInner": ("TPanel", ["bvNone", "bvLowered", "bvRaised"])}
BOOLEANS = {"AutoSize", "wordWrap", "Announced", "Link", "Picture", "visible", "Default", "Cancel"}


class Refusal(Exception):
    pass


@dataclass(frozen=True)
class Font:
    """A control's font, its parent's with the control's own changes; color is
    (red, green, blue) or None for the backend's own."""
    family: str | None = None
    height: int | None = None
    bold: bool = False
    underline: bool = False
    color: tuple[int, int, int] | None = None


@dataclass
class Control:
    cls: str
    name: str
    where: str       # how refusals name the control
    font: Font
    # The layout's properties other than the font's, in the order the file gives
    # them, each read into its value: a tuple of a rect's or size's fields, a
    # string, a bool, an int, an enum's full name ("TPanel::bvRaised"), the buddy's
    # name, the cursor shape's name or the icon's name. Alignment, which has only
    # one value, is left out.
    properties: dict = field(default_factory=dict)
    children: list = field(default_factory=list)   # placed controls
    layout: "BoxLayout | None" = None


@dataclass
class BoxItem:
    control: Control
    minimum: int          # along the layout
    maximum: int | None   # along the layout; None for no limit


@dataclass
class BoxLayout:
    direction: str        # Horizontal or Vertical
    items: list


@dataclass
class Layout:
    class_name: str
    form: Control
    headers: list         # the controls' headers, then the layout's own includes
    pixmap_function: str | None
    tab_stops: list | None  # names of the edit fields and buttons in order; None if not given


def refuse_unknown(element, allowed_children, allowed_attributes=()):
    for name in element.attrib:
        if name not in allowed_attributes:
            raise Refusal(f"<{element.tag}> has the attribute '{name}', which the layout reader does not know")
    for child in element:
        if child.tag not in allowed_children:
            raise Refusal(f"<{element.tag}> holds <{child.tag}>, which the layout reader does not know")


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
    return tuple(int(found[n]) for n in names)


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


def changed_font(font, props, where):
    """The parent's font with what the control's properties change."""
    if "font" in props:
        for child in typed(props["font"], "font"):
            if child.tag == "family":
                font = replace(font, family=child.text)
            elif child.text not in ("true", "false"):
                raise Refusal(f"{where}: font {child.tag} is '{child.text}', not true or false")
            else:
                font = replace(font, **{child.tag: child.text == "true"})
    if "FontHeight" in props:
        font = replace(font, height=int(text_of(props["FontHeight"], "number")))
    if "FontColor" in props:
        font = replace(font, color=fields(typed(props["FontColor"], "color"), ["red", "green", "blue"]))
    return font


class Reader:
    def __init__(self, root):
        self.root = root
        self.classes = {}     # name -> class of every control but the form
        self.buddies = []     # (where, name) of each buddy, checked at the end
        self.form_name = None
        self.pixmap_function = None

    def run(self):
        refuse_unknown(self.root, {"class", "widget", "pixmapfunction", "customwidgets", "tabstops", "includes"},
                       ("version",))
        if self.root.get("version") != "4.0":
            raise Refusal(f"<ui> version '{self.root.get('version')}' is not 4.0")
        class_name = self.root.findtext("class")
        if not class_name:
            raise Refusal("<ui> names no <class> for the generated class")
        self.pixmap_function = self.root.findtext("pixmapfunction")
        headers = self.custom_widget_headers() + self.includes()
        tops = self.root.findall("widget")
        if len(tops) != 1 or tops[0].get("class") != "TForm":
            raise Refusal("the layout must hold exactly one top-level widget of class TForm")
        self.form_name = tops[0].get("name")
        form = self.widget(tops[0], None, Font(), in_layout=None)
        for where, buddy in self.buddies:
            if buddy not in self.classes:
                raise Refusal(f"{where}: buddy '{buddy}' is no control of the layout")
        return Layout(class_name, form, list(dict.fromkeys(headers)), self.pixmap_function, self.tab_stops())

    def custom_widget_headers(self):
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

    def includes(self):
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
                raise Refusal(f"{where}: property '{pname}' is not one a stored {cls} has")
            if pname in props:
                raise Refusal(f"{where}: property '{pname}' is given twice")
            props[pname] = prop
        if ("minimumSize" in props or "maximumSize" in props) and in_layout is None:
            raise Refusal(f"{where}: minimum and maximum sizes mean something only in a box layout")
        if "geometry" in props and in_layout is not None:
            raise Refusal(f"{where}: a control in a box layout takes its place from the layout, not geometry")
        if parent is not None:
            self.classes[name] = cls

        control = Control(cls, name, where, changed_font(parent_font, props, where))
        for pname, prop in props.items():
            if pname not in FONT_PROPERTIES and pname != "alignment":
                control.properties[pname] = self.value(cls, prop, where)
            elif pname == "alignment" and text_of(prop, "set") != LABEL_ALIGNMENT:
                raise Refusal(f"{where}: the only alignment known is {LABEL_ALIGNMENT}")

        children = element.findall("widget")
        layouts = element.findall("layout")
        if (children or layouts) and cls not in CONTAINERS:
            raise Refusal(f"{where}: a {cls} holds no controls")
        if children and layouts or len(layouts) > 1:
            raise Refusal(f"{where}: a container holds either one box layout or placed controls")
        control.children = [self.widget(child, control, control.font, in_layout=None) for child in children]
        if layouts:
            control.layout = self.layout(layouts[0], control)
        return control

    def value(self, cls, prop, where):
        pname = prop.get("name")
        if pname == "geometry":
            rect = fields(typed(prop, "rect"), ["x", "y", "width", "height"])
            if cls == "TForm" and rect[:2] != (0, 0):
                raise Refusal(f"{where}: the form's geometry gives its size only, at 0, 0")
            return rect
        if pname == "RestoredBounds":
            return fields(typed(prop, "rect"), ["x", "y", "width", "height"])
        if pname in ENUMS:
            return enum(prop, *ENUMS[pname])
        if pname in ("windowTitle", "text", "Caption", "accessibleName"):
            return text_of(prop, "string")
        if pname == "BorderWidth":
            return int(text_of(prop, "number"))
        if pname in ("minimumSize", "maximumSize"):
            return fields(typed(prop, "size"), ["width", "height"])
        if pname == "buddy":
            buddy = text_of(prop, "cstring")
            self.buddies.append((where, buddy))
            return buddy
        if pname in BOOLEANS:
            return boolean(prop)
        if pname == "cursor":
            shape = text_of(prop, "cursorShape")
            if shape not in CURSORS:
                raise Refusal(f"{where}: cursor '{shape}' is not one of {', '.join(sorted(CURSORS))}")
            return shape
        if pname == "icon":
            value = typed(prop, "iconset")
            refuse_unknown(value, set())
            if not self.pixmap_function:
                raise Refusal(f"{where}: an icon needs the layout's <pixmapfunction>")
            return value.text or ""
        raise Refusal(f"{where}: the layout reader has no way yet to read the property '{pname}'")

    def layout(self, element, owner):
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
        along = 0 if cls == "QHBoxLayout" else 1
        items = []
        for item in element.findall("item"):
            refuse_unknown(item, {"widget"})
            widgets = item.findall("widget")
            if len(widgets) != 1:
                raise Refusal(f"layout '{element.get('name')}': each item holds one widget")
            control = self.widget(widgets[0], owner, owner.font, in_layout=cls)
            minimum = control.properties.get("minimumSize", (0, 0))[along]
            maximum = control.properties.get("maximumSize", (UNLIMITED, UNLIMITED))[along]
            items.append(BoxItem(control, minimum, None if maximum == UNLIMITED else maximum))
        return BoxLayout(BOX_LAYOUTS[cls], items)

    def tab_stops(self):
        element = self.root.find("tabstops")
        if element is None:
            return None
        refuse_unknown(element, {"tabstop"})
        stops = []
        for stop in element:
            if stop.text == self.form_name:
                continue  # the form itself: focus starts at its first control anyway
            if self.classes.get(stop.text) not in ("TEdit", "TBitBtn"):
                raise Refusal(f"tab stop '{stop.text}' is no edit field or button of the layout")
            stops.append(stop.text)
        return stops


def read_layout(path):
    """The layout in the file at path; a Refusal, or ValueError or ET.ParseError
    for a file that is no layout at all, says why not."""
    return Reader(ET.parse(path).getroot()).run()
