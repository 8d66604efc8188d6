#!/usr/bin/env python3
"""The shared layout reader: what it reads of a small layout (fonts passed down and
changed, box layouts' limits, properties, tab stops), that it takes the program's
own stored layout, and that it refuses, with a message that names the cause, each
change to that layout outside the part of the format it knows.

usage: read-layout-test.py READER_FOLDER LAYOUT
"""

import pathlib
import sys
import tempfile
import unittest

READER_FOLDER, LAYOUT = sys.argv[1:3]
sys.dont_write_bytecode = True
sys.path.insert(0, READER_FOLDER)
from read_layout import Font, Refusal, read_layout  # noqa: E402

SMALL = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TfrmSmall</class>
 <widget class="TForm" name="frmSmall">
  <property name="geometry"><rect><x>0</x><y>0</y><width>300</width><height>200</height></rect></property>
  <property name="font"><font><family>Liberation Sans</family></font></property>
  <property name="FontHeight" stdset="0"><number>11</number></property>
  <layout class="QHBoxLayout" name="frmSmallLayout">
   <item>
    <widget class="TPanel" name="pnlSide">
     <property name="minimumSize"><size><width>120</width><height>0</height></size></property>
     <property name="maximumSize"><size><width>150</width><height>16777215</height></size></property>
     <property name="font"><font><bold>true</bold></font></property>
     <property name="FontColor" stdset="0"><color><red>255</red><green>0</green><blue>0</blue></color></property>
     <widget class="TLabel" name="lblNote">
      <property name="geometry"><rect><x>4</x><y>8</y><width>100</width><height>20</height></rect></property>
      <property name="FontHeight" stdset="0"><number>14</number></property>
      <property name="text"><string>Größe</string></property>
      <property name="buddy"><cstring>txtSize</cstring></property>
      <property name="alignment"><set>Qt::AlignLeft|Qt::AlignTop</set></property>
     </widget>
     <widget class="TEdit" name="txtSize">
      <property name="geometry"><rect><x>4</x><y>30</y><width>100</width><height>21</height></rect></property>
     </widget>
    </widget>
   </item>
   <item>
    <widget class="TPaintBox" name="Bild"/>
   </item>
  </layout>
 </widget>
 <customwidgets>
  <customwidget><class>TForm</class><header>Form.h</header></customwidget>
  <customwidget><class>TPanel</class><header>Panel.h</header></customwidget>
  <customwidget><class>TLabel</class><header>Label.h</header></customwidget>
  <customwidget><class>TEdit</class><header>Edit.h</header></customwidget>
  <customwidget><class>TPaintBox</class><header>PaintBox.h</header></customwidget>
 </customwidgets>
 <tabstops><tabstop>frmSmall</tabstop><tabstop>txtSize</tabstop></tabstops>
</ui>
"""

# (name, text to replace in the stored layout, its replacement, part of the message)
REFUSALS = [
    ("unknown property", "<string>&amp;Teiler</string>\n         </property>",
     "<string>&amp;Teiler</string>\n         </property>\n         <property name=\"toolTip\"><string>x</string>"
     "</property>", "property 'toolTip' is not one a stored TLabel has"),
    ("unknown class", 'class="TEdit" name="txtModul"', 'class="QSpinBox" name="txtModul"', "class 'QSpinBox'"),
    ("grid layout", 'class="QHBoxLayout"', 'class="QGridLayout"', "is a QGridLayout"),
    # A spacing between the items of a box layout, which the backends do not keep.
    ("spacing", '<property name="spacing">\n    <number>0</number>', '<property name="spacing">\n    <number>6</number>',
     "spacing, and 0"),
    ("buddy that is no control", "<cstring>txtModul</cstring>", "<cstring>txtNone</cstring>", "buddy 'txtNone'"),
    ("other alignment", "<set>Qt::AlignLeft|Qt::AlignTop</set>", "<set>Qt::AlignCenter</set>", "alignment"),
    ("unknown element", "<pixmapfunction>", "<resources/>\n <pixmapfunction>", "<ui> holds <resources>"),
    ("attribute of a value", "<string>Los</string>", '<string notr="true">Los</string>', "attribute 'notr'"),
    ("tab stop on a label", "<tabstop>txtPSize</tabstop>", "<tabstop>lblMsg</tabstop>", "tab stop 'lblMsg'"),
    ("enum of another class", "<enum>TPanel::bvRaised</enum>", "<enum>TForm::bvRaised</enum>",
     "not one of TPanel::bvNone"),
]


def read(text):
    with tempfile.TemporaryDirectory() as folder:
        layout = pathlib.Path(folder, "layout.ui")
        layout.write_text(text, encoding="utf-8")
        return read_layout(layout)


class SmallLayout(unittest.TestCase):
    def setUp(self):
        self.layout = read(SMALL)
        self.form = self.layout.form
        self.side, self.picture = (item.control for item in self.form.layout.items)
        self.note, self.size = self.side.children

    def test_fonts_are_the_parents_with_the_controls_changes(self):
        plain = Font("Liberation Sans", 11)
        bold_red = Font("Liberation Sans", 11, bold=True, color=(255, 0, 0))
        for control, font in [(self.form, plain), (self.picture, plain), (self.side, bold_red),
                              (self.size, bold_red), (self.note, Font("Liberation Sans", 14, True, False, (255, 0, 0)))]:
            with self.subTest(control.name):
                self.assertEqual(control.font, font)

    def test_box_items_take_their_limits_along_the_layout(self):
        self.assertEqual(self.form.layout.direction, "Horizontal")
        self.assertEqual([(i.control.name, i.minimum, i.maximum) for i in self.form.layout.items],
                         [("pnlSide", 120, 150), ("Bild", 0, None)])

    def test_properties_are_read_in_the_files_order(self):
        self.assertEqual(list(self.note.properties.items()),
                         [("geometry", (4, 8, 100, 20)), ("text", "Größe"), ("buddy", "txtSize")])

    def test_tab_stops_leave_out_the_form(self):
        self.assertEqual(self.layout.tab_stops, ["txtSize"])
        self.assertIsNone(read(SMALL.replace(
            " <tabstops><tabstop>frmSmall</tabstop><tabstop>txtSize</tabstop></tabstops>\n", "")).tab_stops)


class StoredLayout(unittest.TestCase):
    def test_the_stored_layout_is_read(self):
        self.assertEqual(read_layout(LAYOUT).form.cls, "TForm")

    def test_each_change_outside_the_subset_is_refused(self):
        stored = pathlib.Path(LAYOUT).read_text(encoding="utf-8")
        for name, old, new, complaint in REFUSALS:
            with self.subTest(name):
                self.assertIn(old, stored, "the case no longer matches the stored layout")
                with self.assertRaises(Refusal) as refusal:
                    read(stored.replace(old, new, 1))
                self.assertIn(complaint, str(refusal.exception))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
