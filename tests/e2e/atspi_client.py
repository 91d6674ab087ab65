#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# An assistive-technology client over AT-SPI, as a screen reader reads the game: finds the running
# game on the accessibility bus, reads its board (a table of 48 named cells and the Thing), its
# value labels and its score list, then presses keys with xdotool and hears the focus move to the
# cursor's cell and the cells, the score and the level announce their changes.
# Usage: atspi_client.py WINDOW_ID   (the game's X window, for xdotool). Exit 0 when all is heard.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = sys.argv[1]
CELL = re.compile(r"^Column ([1-8]), row ([1-6]): (.+)$")
failures = []


def check(ok, what):
    print(("ok:   " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures.append(what)


def find_game(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "tumbix" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)


app = find_game(20)
check(app is not None, "the game is on the accessibility bus")
if app is None:
    sys.exit(1)

board = named(app, "Board", pyatspi.ROLE_TABLE)
check(board is not None, "a table named Board")
if board is None:
    sys.exit(1)
check(board.childCount == 49, f"the board has 48 cells and the Thing ({board.childCount} children)")
cells = [board.getChildAtIndex(i) for i in range(48)]
places = [CELL.match(c.name or "") for c in cells]
check(all(m and (int(m.group(1)), int(m.group(2))) == (i % 8 + 1, i // 8 + 1)
          for i, m in enumerate(places)),
      "every cell is named by its column and row, in order")
check(all(c.getRole() == pyatspi.ROLE_TABLE_CELL for c in cells), "every cell is a table cell")
print("  " + cells[0].name)
print("  " + cells[1].name)
check(cells[0].name.endswith("the Thing is here"), "the Thing is on (1,1)")
check(board.getChildAtIndex(48).name == "The Thing", "the Thing is named")
table = board.queryTable()
check((table.nRows, table.nColumns) == (6, 8), f"6 rows of 8 ({table.nRows} x {table.nColumns})")
check(table.getAccessibleAt(1, 2).name == cells[10].name, "row 2, column 3 is cell 10")
for label in ("Level 1", "Score 100", "Rating Beginner Level 1"):
    check(named(app, label, pyatspi.ROLE_LABEL) is not None, f"a label named {label!r}")
scores = named(app, "Best scores", pyatspi.ROLE_LIST)
check(scores is not None, "a list named 'Best scores'")
if scores is not None:
    lines = [scores.getChildAtIndex(i).name for i in range(scores.childCount)]
    check(len(lines) == 25 and lines[0] == "Level  1       0", f"25 lines from {lines[:1]}")

# The gap, and a neighbour of it in line that is not the Thing's cell, read from the cells' words.
words = [m.group(3) for m in places]
gap = words.index("gap")
target = next(t for t in (gap + 1, gap - 1, gap + 8, gap - 8)
              if 0 < t < 48 and (abs(t - gap) == 8 or t // 8 == gap // 8))

heard = []


def on_event(event):
    # The names are read as the events come in, one step of keys at a time, before the next step
    # changes them again.
    try:
        heard.append((event.type, event.source.name, event.detail1))
    except Exception:  # an object gone by the time it is asked
        pass


def arrows_to(frm, to):
    moves = []
    dc, dr = to % 8 - frm % 8, to // 8 - frm // 8
    moves += ["Right"] * max(dc, 0) + ["Left"] * max(-dc, 0)
    moves += ["Down"] * max(dr, 0) + ["Up"] * max(-dr, 0)
    return moves


# One step at a time, with the main loop taking the events between steps.
steps = [
    lambda: subprocess.run(["xdotool", "windowfocus", "--sync", WINDOW], check=True, timeout=20),
    lambda: keys("Right", "Right"),  # shown on (1,1), then on (2,1)
    lambda: keys(*arrows_to(1, target)),
    lambda: keys("space"),
    lambda: keys("Tab", "Down", "Return"),
    lambda: pyatspi.Registry.stop(),
]


def next_step():
    steps.pop(0)()
    return bool(steps)


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:property-change:accessible-name")
GLib.timeout_add(800, next_step)
GLib.timeout_add(30000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()

focused = [name for kind, name, on in heard if kind.endswith("focused") and on]
renamed = [name for kind, name, _ in heard if kind.endswith("accessible-name")]
check(any(n.startswith("Column 2, row 1: ") for n in focused),
      "the focus went to the cursor's cell (2,1)")
check(any(n.startswith(f"Column {target % 8 + 1}, row {target // 8 + 1}: ") for n in focused),
      "the focus followed the cursor to the cell slid")
check("Score 99" in renamed, "the slide was heard as 'Score 99'")
check(f"Column {target % 8 + 1}, row {target // 8 + 1}: gap" in renamed,
      "the slid cell was heard as the gap")
check("Level 2" in renamed, "the level started from the list was heard as 'Level 2'")
print(f"{len(heard)} events heard", flush=True)
sys.exit(1 if failures else 0)
