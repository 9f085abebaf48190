#!/usr/bin/env python3
"""Fails when code of a lower folder includes a header of a higher one. The folders stand in one
order, each using only itself and what is below it:

    platform < tables < model, midi < files < controls < windows (editors, librarian, tools) < app

The model and the MIDI layer stand level (a program sends its own messages); the window folders
stand level with each other. The application (app) is the top: it wires the windows, and no
window includes it (what an editor needs of the main window is in editors/shell). Prints file:line and the include for every include against the
order and exits non-zero when there is any."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SRC = os.path.join(ROOT, "src")
LAYERS = {
    "platform": 0,
    "tables": 1,
    "model": 2, "midi": 2,
    "files": 3,
    "controls": 4,
    "editors": 5, "librarian": 5, "tools": 5,
    "app": 6,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path_in_src):
    return path_in_src.replace(os.sep, "/").split("/")[0]


def main():
    failures = []
    unknown = set()
    for dirpath, _, files in os.walk(SRC):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, SRC)
            own = folder_of(rel)
            if own not in LAYERS:
                unknown.add(own)
                continue
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    name = m.group(1)
                    # Our includes name the header from src/; a bare name is beside the file.
                    target = name if "/" in name else os.path.join(os.path.dirname(rel), name)
                    if not os.path.isfile(os.path.join(SRC, target)):
                        continue
                    other = folder_of(target)
                    if other not in LAYERS:
                        unknown.add(other)
                        continue
                    if LAYERS[other] > LAYERS[own]:
                        failures.append(f"src/{rel}:{number}: {own} includes \"{name}\" ({other})")
    for folder in sorted(unknown):
        failures.append(f"src/{folder}/: a folder outside the layer order")
    if failures:
        print("includes against the direction platform < tables < model, midi < files < controls < windows < app:")
        for line in sorted(failures):
            print("  " + line)
        print(f"{len(failures)} include(s) against the direction")
        return 1
    print("every include follows platform < tables < model, midi < files < controls < windows < app")
    return 0


if __name__ == "__main__":
    sys.exit(main())
