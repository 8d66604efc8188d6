#!/usr/bin/env python3
"""The cases of tests/lib/window-cases.json on the Windows program under Wine: each
case on a freshly started kolbrin.exe, driven with xdotool on the X display that
window-cases.sh started, and seen from inside Windows through peek.exe.

    window-cases.py KOLBRIN.EXE RENDER_RUN.EXE PEEK.EXE LAYOUT_DUMP.EXE WORK

KOLBRIN_CASES, when set, plays only the cases whose names contain it, to replay
a failure.

What X cannot see of a menu, peek cannot either: Wine keeps another program's
menus to itself, so here 'menu' tells only whether one is open, and 'entries'
is left to picture-menu.sh, which chooses them. 'copied' reads the clipboard as
X programs do, a BMP image; 'saved' answers the save dialog with a path typed in.
"""

import json
import os
import pathlib
import subprocess
import sys
import time

kolbrin, render_run, peek, layout_dump, work = sys.argv[1:6]
work = pathlib.Path(work)
cases = json.loads((pathlib.Path(__file__).parent / "../lib/window-cases.json").read_text(encoding="utf-8"))["cases"]
cases = [case for case in cases if os.environ.get("KOLBRIN_CASES", "") in case["name"]]


class Failed(Exception):
    pass


def run(*command):
    """A command's output; Windows programs end their lines with a carriage return."""
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                              timeout=30)
    except subprocess.TimeoutExpired:
        raise Failed(f"{' '.join(command)} had not ended 30 s later")
    return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r", "")


def wine(*arguments):
    return run("wine", *arguments)


def wait(what, seconds=10):
    """Whether what() came true within the time; pictures and Wine's first windows take long."""
    end = time.monotonic() + seconds
    while True:
        if what():
            return True
        if time.monotonic() > end:
            return False
        time.sleep(0.1)


# The controls' identifiers, as layout-dump makes the window; 0 is the window itself.
names = {0: "frmMain"}
for line in wine(layout_dump, "--ids")[1].splitlines():
    name, number = line.split()
    names[int(number)] = name
ids = {name: number for number, name in names.items()}


def state():
    status, out = wine(peek, "state", "Kolbrin")
    return json.loads(out) if status == 0 else None


def control(s, name):
    return s["controls"][str(ids[name])]


def x_window():
    status, out = run("xdotool", "search", "--onlyvisible", "--name", "^Kolbrin$")
    return out.split()[0] if status == 0 and out.split() else None


def window_field(window, key):
    for line in run("xwininfo", "-id", window)[1].splitlines():
        if key in line:
            return int(line.split()[-1])
    raise Failed(f"xwininfo has no {key}")


def maximised(window):
    """Whether Windows has the window maximised at the size X shows: the window
    manager resizes the X window first, and a key pressed before Wine has passed
    the size on runs at the old one."""
    width, height = window_field(window, "Width:"), window_field(window, "Height:")
    return width > 1200 and wine(peek, "client", "Kolbrin")[1].strip() == f"maximised {width} {height}"


# The window's face, what the paint box shows beyond its picture.
face = wine(peek, "face")[1].strip()


class Program:
    def __init__(self):
        # The paint box's size after each resize of the case, by the window's size.
        self.boxes = {}
        self.process = subprocess.Popen(["wine", kolbrin], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        if not wait(lambda: x_window() is not None, 30):
            raise Failed("no window named Kolbrin")
        self.window = x_window()
        if not wait(lambda: maximised(self.window)):
            raise Failed("the window did not open maximised")
        run("xdotool", "windowactivate", "--sync", self.window)
        if not wait(lambda: (state() or {}).get("focus") == ids["btnGo"]):
            raise Failed("the window never had the focus on Los")

    def end(self):
        for _ in range(3):
            if self.process.poll() is not None:
                return
            run("xdotool", "key", "Escape")
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                pass
        self.process.kill()
        self.process.wait()


def fill(texts):
    for name, text in texts.items():
        if wine(peek, "set", "Kolbrin", str(ids[name]), text)[0] != 0:
            raise Failed(f"peek could not put '{text}' into {name}")


def resize(program, width, height):
    """The client area made width x height, and the paint box laid out in it: it
    reaches the window's right and bottom edges."""
    if wine(peek, "resize", "Kolbrin", str(width), str(height))[0] != 0:
        raise Failed("peek could not resize the window")

    def laid_out():
        s = state()
        x, y, w, h = control(s, "Bild")["box"] if s else (0, 0, 0, 0)
        return wine(peek, "client", "Kolbrin")[1].strip() == f"restored {width} {height}" \
            and x + w == width and y + h == height
    if not wait(laid_out):
        raise Failed(f"the window did not become {width} x {height}: {wine(peek, 'client', 'Kolbrin')[1].strip()}")
    program.boxes[(width, height)] = tuple(control(state(), "Bild")["box"][2:])


def dialog_shows():
    return run("xdotool", "search", "--onlyvisible", "--name", "^Bild speichern unter$")[0] == 0


def save_into(path):
    """Answers the save dialog that the key just pressed opens with that file
    (Wine's Z: drive is /)."""
    if not wait(dialog_shows, 30):
        raise Failed("no save dialog opened")
    run("xdotool", "key", "ctrl+a", "type", "Z:" + str(path).replace("/", "\\"))
    run("xdotool", "key", "Return")
    if not wait(lambda: path.exists() and path.stat().st_size > 0 and not dialog_shows(), 30):
        raise Failed(f"the save dialog wrote no {path.name}")


def act(program, step):
    if "press" in step:
        run("xdotool", "key", step["press"])
        if "saved" in step:
            save_into(work / "saved.png")
    elif "type" in step:
        run("xdotool", "type", step["type"])
    elif "fill" in step:
        fill(step["fill"])
    elif "resize" in step:
        resize(program, *step["resize"])
    elif "click" in step or "rightClick" in step:
        right = "rightClick" in step
        s = state()
        x, y, width, height = control(s, step["rightClick" if right else "click"])["box"]
        dx, dy = step.get("at", [width // 2, height // 2])
        run("xdotool", "mousemove", "--window", program.window, str(x + dx), str(y + dy),
            "click", "3" if right else "1")


def expect(program, run_of, width, height):
    """expected.ppm: render-run's picture of that run as a box of width x height
    shows it, drawn at that size or, with 'in', at the box's size after that
    resize, cut at the box's edges and the face beyond."""
    drawn = (width, height)
    if "in" in run_of:
        if tuple(run_of["in"]) not in program.boxes:
            raise Failed(f"window-cases.json: no resize to {run_of['in']} before")
        drawn = program.boxes[tuple(run_of["in"])]
    expected = work / "expected.ppm"
    wanted = (run_of["rows"], run_of["divisor"], run_of["size"], drawn, width, height)
    if expect.last != wanted:
        wine(render_run, run_of["rows"], run_of["divisor"], run_of["size"], str(drawn[0]), str(drawn[1]), str(expected))
        run("convert", str(expected), "-background", face, "-gravity", "NorthWest", "-extent", f"{width}x{height}",
            f"ppm:{expected}")
        expect.last = wanted
    return expected


expect.last = None


def differing(picture, expected):
    """How many pixels of the two pictures differ, as ImageMagick counts them."""
    return subprocess.run(["compare", "-metric", "AE", str(picture), str(expected), "null:"],
                          stderr=subprocess.PIPE).stderr.decode().strip()


def picture_shown(program, run_of):
    """Whether the paint box shows exactly render-run's picture of that run."""
    s = state()
    x, y, width, height = control(s, "Bild")["box"]
    expected = expect(program, run_of, width, height)
    left = window_field(program.window, "Absolute upper-left X:") + x
    top = window_field(program.window, "Absolute upper-left Y:") + y
    screen = work / "screen.ppm"
    run("import", "-window", "root", "-depth", "8", "-crop", f"{width}x{height}+{left}+{top}", "+repage",
        f"ppm:{screen}")
    picture_shown.differing = differing(screen, expected)
    return picture_shown.differing == "0"


def file_differing(program, run_of, image):
    """How many pixels of the image file differ from render-run's picture of that
    run as the paint box shows it."""
    _, _, width, height = control(state(), "Bild")["box"]
    expected = expect(program, run_of, width, height)
    ppm = work / "file.ppm"
    run("convert", str(image), "-depth", "8", f"ppm:{ppm}")
    return differing(ppm, expected)


def clipboard_image():
    """The clipboard's image as X programs read it, a BMP, in a file; None while
    it has none."""
    # xclip waits for the selection's owner to answer, with no limit of its own.
    got = subprocess.run(["timeout", "10", "xclip", "-selection", "clipboard", "-t", "image/bmp", "-o"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if got.returncode != 0 or not got.stdout:
        return None
    bmp = work / "copied.bmp"
    bmp.write_bytes(got.stdout)
    return bmp


def mismatches(step, s):
    """What of the step's expectations the window's state s does not show."""
    wrong = []
    if s is None:
        return ["peek found no window Kolbrin"]
    focused = names.get(s["focus"], f"control {s['focus']}") if s["focus"] is not None else "nothing"
    if "focus" in step and focused != step["focus"]:
        wrong.append(f"the focus is on {focused}")
    if "selection" in step:
        text = control(s, focused)["text"] if focused in ids and focused != "frmMain" else ""
        selection = s["selection"]
        if selection is None:
            wrong.append("the focus is in no field")
        elif step["selection"] == "all" and (text == "" or selection != [0, len(text.encode("utf-16-le")) // 2]):
            wrong.append(f"{selection} of '{text}' is selected, not all")
        elif step["selection"] == "none" and selection[0] != selection[1]:
            wrong.append(f"{selection} of '{text}' is selected")
    for name, text in step.get("texts", {}).items():
        if control(s, name)["text"] != text:
            wrong.append(f"{name} says '{control(s, name)['text']}'")
    if step.get("idle"):
        if not (control(s, "btnGo")["enabled"] and control(s, "btnClose")["enabled"]):
            wrong.append("Los or Ende is disabled")
        if control(s, "btnStop")["visible"]:
            wrong.append("Stop shows")
    if "menu" in step and s["menu"] != (step["menu"] != "none"):
        wrong.append("a menu is open" if s["menu"] else "no menu is open")
    return wrong


def check(program, step):
    if "errorBox" in step:
        box = step["errorBox"]
        said = lambda: wine(peek, "box", box["caption"])[1].strip()
        if not wait(lambda: said() != "", 30):
            raise Failed(f"no error box captioned {box['caption']}")
        if said() != box["text"]:
            raise Failed(f"the error box says '{said()}'")
        run("xdotool", "key", "Return")
        if not wait(lambda: wine(peek, "box", box["caption"])[0] != 0):
            raise Failed("Return did not close the error box")
    if step.get("ended") is False and program.process.poll() is not None:
        raise Failed("the program ended")
    if step.get("ended"):
        try:
            status = program.process.wait(30)
        except subprocess.TimeoutExpired:
            raise Failed("the program had not ended 30 s later")
        if status != 0:
            raise Failed(f"the program ended with exit code {status}")
        return
    last = []

    def holds():
        last[:] = mismatches(step, state())
        return not last

    if not wait(holds):
        raise Failed("; ".join(last))
    # Keys and clicks reach the program some time after xdotool sends them: what
    # holds already, a menu that did not open or a text left alone, must still
    # hold a moment later.
    time.sleep(0.3)
    if not holds():
        raise Failed("; ".join(last) + ", a moment later")
    if "picture" in step and not wait(lambda: picture_shown(program, step["picture"]), 30):
        raise Failed(f"{picture_shown.differing} pixels differ from render-run's picture")
    if "saved" in step:
        count = file_differing(program, step["saved"], work / "saved.png")
        if count != "0":
            raise Failed(f"{count} pixels of the saved file differ from render-run's picture")
    if "copied" in step:
        last = ["all (no image/bmp on the clipboard)"]

        def copied():
            image = clipboard_image()
            if image:
                last[0] = file_differing(program, step["copied"], image)
            return last[0] == "0"
        if not wait(copied, 30):
            raise Failed(f"{last[0]} pixels of the clipboard's image differ from render-run's picture")


failures = 0
for case in cases:
    program = Program()
    try:
        fill(case.get("fields", {}))
        for number, step in enumerate(case["steps"], 1):
            act(program, step)
            try:
                check(program, step)
            except Failed as failure:
                raise Failed(f"step {number} {json.dumps(step, ensure_ascii=False)}: {failure}")
        print(f"PASS: {case['name']}")
    except Failed as failure:
        print(f"FAIL: {case['name']}: {failure} (replay it with KOLBRIN_CASES=\"{case['name']}\")",
              file=sys.stderr)
        failures += 1
    finally:
        program.end()
sys.exit(1 if failures else 0)
