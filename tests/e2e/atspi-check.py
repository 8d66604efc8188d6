"""Kolbrin as a screen reader meets it over AT-SPI: names, roles and actions in
its accessible tree, the hidden controls left out, and the message line's new
text reported while the focus stays in a field.
Drives the window with xdotool; exits non-zero with the reason on failure."""
import itertools
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Vevedede":
                return app
        time.sleep(0.1)
    sys.exit("FAIL: no application Vevedede on the accessibility bus")


def tree(node):
    yield node
    for child in node:
        yield from tree(child)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def find(app, name, role):
    return next((n for n in tree(app) if n.name == name and n.getRole() == role), None)


app = application()
nodes = list(tree(app))
picture = find(app, "Pascal'sches Dreieck", pyatspi.ROLE_FILLER)
check(picture is not None, "the picture is not named Pascal'sches Dreieck")
check(find(app, "Kolbrin", pyatspi.ROLE_PANEL) is not None, "no panel named Kolbrin (the title)")
check(not any(n.name in ("lblMaxUsed", "Stop") for n in nodes), "a hidden control is offered")
notice = find(app, "Ein Programm der Kolbrin-Werkstatt", pyatspi.ROLE_LINK)
check(notice is not None and "Press" in actions(notice), "the notice is no link that can be pressed")
check(find(app, "Mit [Los] geht's los...", pyatspi.ROLE_STATUS_BAR) is not None, "the message line is no status bar")

# A refused row count puts its reason on the message line while the focus goes
# into the row field and stays there: the new text must be told anyway.
refusals = {"-1": "Die Anzahl der Zeilen darf nicht negativ sein.",
            "1336": "Es können höchstens 1335 Zeilen berechnet werden."}
heard = []


def listen(event):
    if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
        heard.append(event.source.name)
        if event.source.name in refusals.values():
            pyatspi.Registry.stop()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


# The program learns of a new listener by a message of its own and tells nothing
# before: so refuse again, each time the other count so the text changes, until
# a change is told.
attempts = itertools.cycle(refusals)


def refuse():
    xdotool("key", "alt+z")
    xdotool("type", "--", next(attempts))
    xdotool("key", "Return")
    return True


def give_up():
    pyatspi.Registry.stop()
    return False


pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
GLib.idle_add(lambda: refuse() and False)
GLib.timeout_add(500, refuse)
GLib.timeout_add_seconds(30, give_up)
pyatspi.Registry.start()
check(any(name in refusals.values() for name in heard),
      f"no name change of the status bar to a refusal's reason within 30 s, heard {heard}")

if failures:
    sys.exit("FAIL: " + "; ".join(failures))
print("PASS: names, roles, the notice's press action, no hidden controls, the message told")
