"""Prints the hostile field texts of hostile-texts.json, each ended by a NUL,
for a shell to read with mapfile -d ''."""
import json
import pathlib
import sys

listed = json.loads((pathlib.Path(__file__).parent / "hostile-texts.json").read_text(encoding="utf-8"))
for text in listed["texts"]:
    if isinstance(text, list):
        text = "".join(piece * times for piece, times in text)
    sys.stdout.write(text + "\0")
