#!/usr/bin/env python3
"""The two sides of the web backend's language border agree: every function Dom.h
declares is defined in kolbrin-dom.js with as many parameters, and nothing else is;
every entry point DomEvents.cpp exports is called from kolbrin-dom.js with as many
arguments, and the library calls no other.

usage: dom-border-test.py DOM_H KOLBRIN_DOM_JS DOM_EVENTS_CPP
"""

import re
import sys
import unittest
from pathlib import Path


def split_arguments(text):
    """The comma-separated pieces of text at its top level of brackets."""
    pieces, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            pieces.append(text[start:i])
            start = i + 1
    pieces.append(text[start:])
    return [piece for piece in (p.strip() for p in pieces) if piece]


def closing(text, at):
    """The index of the bracket that closes the one at `at`."""
    depth = 0
    for i in range(at, len(text)):
        depth += {"(": 1, ")": -1}.get(text[i], 0)
        if depth == 0:
            return i
    raise ValueError("unbalanced brackets")


def without_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def declared(header):
    """Name to parameter count of the functions in the header's extern "C" block."""
    block = re.search(r'extern "C" \{(.*?)\n\}', without_comments(header), re.S).group(1)
    functions = {}
    for match in re.finditer(r"(\w+)\s*\(", block):
        end = closing(block, match.end() - 1)
        functions[match.group(1)] = len(split_arguments(block[match.end():end]))
    return functions


def defined(library):
    """Name to parameter count of the library's functions for C++."""
    return {name: len(split_arguments(parameters))
            for name, parameters in re.findall(r"^  (kolbrin_\w+): function\(([^)]*)\)", library, re.M)}


def exported(source):
    """Name to parameter count of the entry points a C++ file exports."""
    functions = {}
    text = without_comments(source)
    for match in re.finditer(r"EMSCRIPTEN_KEEPALIVE[^(]*?(\w+)\s*\(", text):
        end = closing(text, match.end() - 1)
        functions[match.group(1)] = len(split_arguments(text[match.end():end]))
    return functions


def called(library):
    """Name to the argument counts the library calls an entry point with."""
    calls = {}
    text = without_comments(library)
    for match in re.finditer(r"\b_(kolbrin_event_\w+)\(", text):
        end = closing(text, match.end() - 1)
        calls.setdefault(match.group(1), set()).add(len(split_arguments(text[match.end():end])))
    return calls


def compared(wanted, given, words):
    """Where two tables of name to parameter counts (sets of them on the given side)
    differ; words say what each side did, as in ("declared", "defined")."""
    problems = []
    for name in sorted(wanted.keys() | given.keys()):
        if name not in given:
            problems.append(f"{name}: {words[0]}, not {words[1]}")
        elif name not in wanted:
            problems.append(f"{name}: {words[1]}, not {words[0]}")
        elif given[name] != {wanted[name]}:
            problems.append(f"{name}: {words[0]} with {wanted[name]} parameters, {words[1]} with {sorted(given[name])}")
    return problems


def disagreements(header, library, entries):
    """What the three files disagree on, one line each."""
    definitions = {name: {count} for name, count in defined(library).items()}
    return (compared(declared(header), definitions, ("declared", "defined"))
            + compared(exported(entries), called(library), ("exported", "called")))


class BorderTest(unittest.TestCase):
    files = None

    def test_the_backends_files_agree(self):
        texts = [Path(path).read_text(encoding="utf-8") for path in self.files]
        self.assertEqual(disagreements(*texts), [])

    def test_each_kind_of_disagreement_is_found(self):
        header = '''extern "C" {
// kolbrin_dom_old(int gone);
void kolbrin_dom_a(int element, const char* text, int length);
int kolbrin_dom_b();
void kolbrin_dom_c(int element);
}
'''
        library = '''  kolbrin_dom_a: function(handle, text) {
    _kolbrin_event_x(handle, f(1, 2));
    _kolbrin_event_y();
  },
  kolbrin_dom_b: function() { return 0; },
  kolbrin_dom_d: function(handle) {},
'''
        entries = '''EMSCRIPTEN_KEEPALIVE void kolbrin_event_x(int element, int other) {}
EMSCRIPTEN_KEEPALIVE bool kolbrin_event_y(int one) { return f(one); }
EMSCRIPTEN_KEEPALIVE void kolbrin_event_z() {}
'''
        self.assertEqual(disagreements(header, library, entries), [
            "kolbrin_dom_a: declared with 3 parameters, defined with [2]",
            "kolbrin_dom_c: declared, not defined",
            "kolbrin_dom_d: defined, not declared",
            "kolbrin_event_y: exported with 1 parameters, called with [0]",
            "kolbrin_event_z: exported, not called",
        ])


if __name__ == "__main__":
    BorderTest.files = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1])
