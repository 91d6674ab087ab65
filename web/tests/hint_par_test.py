#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Hint and par on the page, in a headless Chromium: par is worked out for the board as its level
# started while the page stays playable, and is the native solver's number for that board; H
# puts the keyboard cursor's frame on the next click's cell, says which button in the cell's
# tooltip and the live region, costs 5 points, and Space or Return carries it out as the native
# engine plays that click; H during a walk does nothing; following hints ends the level, and the
# end-of-level box shows par on its own line below its texts.
#
# Usage: hint_par_test.py --site DIR --engine TUMBIX_ENGINE
import os
import re
import subprocess
import sys
import time

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (COLS, Page, board_command, check, engine, run_browser_test,  # noqa: E402
                          wait_for)

# Ahead of the page's own listeners: the H asked for during a walk says whether the walk was
# under way, and goes no further when it was not (it would be a hint then, not the test's H).
HOLD_H_JS = """window.addEventListener('keydown', (e) => {
  if (e.key !== 'h' || !window.tumbixHoldH) return;
  window.tumbixHoldH = false;
  const state = window.tumbix && window.tumbix.state();
  window.tumbixHWalking = !!(state && state.walking);
  if (!window.tumbixHWalking) e.stopImmediatePropagation();
}, { capture: true });"""
HINT = re.compile(r"^(Left|Right) click column (\d), row (\d)$")


def announced(page):
    return page.js("return document.getElementById('announcer').textContent") or ""


def native_hint_line(engine_path, state):
    """The clicks of the native solver's line from the position, at the hint's budget."""
    out = subprocess.run([engine_path, "solve", state["board"], "--thing", str(state["thing"][0]),
                          str(state["thing"][1]), "--score", str(state["score"]), "--budget-ms", "200"],
                         capture_output=True, text=True, timeout=60, check=True).stdout
    return [line for line in out.splitlines() if line.startswith(("left ", "right "))]


def hint_words(page):
    """The hint's words, which the live region reads first (the new score follows them)."""
    text = page.js("return document.getElementById('announcer').textContent") or ""
    first = text.split(". ")[0]
    return first if HINT.match(first) else None


def cell_title(page, index):
    return page.js("return document.getElementById('cell-' + arguments[0]).getAttribute('title')", index)


def native_solve(engine_path, state):
    """The native solver on the page's board as it started: its score and goal, and whether it
    finished inside its budget's time (only then is its number the one the page must match)."""
    began = time.monotonic()
    out = subprocess.run([engine_path, "solve", state["board"]], capture_output=True, text=True,
                         timeout=60, check=True).stdout
    seconds = time.monotonic() - began
    lines = dict(line.split(" ", 1) for line in out.splitlines() if line.startswith(("score", "goal", "bound")))
    return int(lines["score"]), lines["goal"] == "yes", int(lines["bound"]), seconds < 1.0


def test_par(page, engine_path):
    start = page.state()
    began = time.monotonic()
    par = wait_for(lambda: (lambda p: p if p["done"] else None)(page.js("return window.tumbix.par()")), 60)
    if not check(par is not None, "the par search of the first board reports"):
        return None
    print(f"par worked out in {time.monotonic() - began:.1f} s of the page's time: {par['line']}")
    check(page.state() == start, "the par search changes nothing on the board")
    # The search stops at its time limit: on a busy machine the page says so, which is its
    # answer then, and there is no number to compare.
    if par["line"] == "Par for this board: not worked out in time":
        print("the page's par search reached its time limit on this busy machine: its number is not compared")
        return par["line"]
    match = re.fullmatch(r"Par for this board: (\d+)", par["line"])
    if not check(match is not None, f"par is a number: {par['line']!r}"):
        return par["line"]
    score, goal, bound, in_time = native_solve(engine_path, start)
    check(goal and int(match.group(1)) <= bound, f"par {match.group(1)} is a line to the goal, at most the bound {bound}")
    if in_time:
        check(int(match.group(1)) == score, f"par is the native solver's score on the same board ({score})")
    else:
        print("the native solver ran out of time on this busy machine: its number is not compared")
    return par["line"]


NO_HINT = "No hint for this board"


def hint(page):
    """Presses H on the board and returns (button, cell, words), NO_HINT when the game says it has
    none, or None when no answer came."""
    page.keys("h")
    words = wait_for(lambda: hint_words(page) or
                     (NO_HINT if announced(page).startswith(NO_HINT) else None))
    if not words or words == NO_HINT:
        return words
    m = HINT.match(words)
    return m.group(1), (int(m.group(3)) - 1) * COLS + int(m.group(2)) - 1, words


def test_hints(page, engine_path, par_line):
    """Follows hints to the end of the level; checks each one and H during one walk."""
    walk_checked = False
    for _ in range(80):
        if page.dialog():
            break
        before = page.state()
        page.js("document.getElementById('announcer').textContent = ''")
        got = hint(page)
        if got == NO_HINT:
            # The game's answer when its search finds no click that gains anything; it must be
            # the native solver's too, from the same position, and it costs nothing.
            check(native_hint_line(engine_path, before) == [],
                  "a hint is missing only where the native solver finds no click either")
            check(page.state()["score"] == before["score"], "no hint costs nothing")
            print("no hint from this position: the rest of the level is not followed")
            return
        if not check(got is not None, "H gives a hint in the live region"):
            return
        button, cell, words = got
        state = page.state()
        col, row = cell % COLS + 1, cell // COLS + 1
        check(state["cursor"] == {"col": col, "row": row, "shown": True},
              f"the cursor's frame is on the hinted cell: {words}")
        check(cell_title(page, cell) == words, "the hinted cell's tooltip says the same")
        check(state["score"] == max(0, before["score"] - 5) and state["board"] == before["board"],
              "a hint costs 5 points and moves nothing")
        # What the click does in the native engine, from the position the hint was given in.
        click = "left" if button == "Left" else "right"
        expected = engine(engine_path, [board_command(state), f"{click} {cell}", "walk", "show"])
        if button == "Right" and not walk_checked:
            # H right behind Return, in one command, so that it comes while the walk is under
            # way however busy the machine; should the walk not have begun, H is held back.
            page.js("window.tumbixHoldH = true")
            page.keys(Keys.RETURN, "h")  # during the walk: nothing, not even the cost
            if page.js("return window.tumbixHWalking"):
                walk_checked = True
                check(page.state()["cursor"]["col"] == col and page.state()["cursor"]["row"] == row,
                      "H during a walk leaves the cursor where it was")
        else:
            page.keys(Keys.SPACE if button == "Left" else Keys.RETURN)
        page.wait_idle()
        if page.dialog():
            check(page.state()["thing"] == [8, 6], "the last hint ends the level on the goal")
            break
        after = page.state()
        check(after["board"] == expected["board"] and after["thing"] == expected["thing"] and
              after["score"] == expected["score"],
              f"{'Space' if button == 'Left' else 'Return'} carries the hint out as the engine plays it")
    check(walk_checked, "H was pressed during a walk")
    if not check(page.dialog() == "frmEOGame", "following the hints ends the level"):
        return
    rects = page.js("""
        const r = (id) => document.getElementById(id).getBoundingClientRect();
        return {par: r('lblPar'), texts: r('lblRatingForAll'), button: r('cmdTryAgain'),
                text: document.getElementById('lblPar').textContent};""")
    check(rects["text"] == par_line, f"the end-of-level box shows par: {rects['text']!r}")
    check(rects["texts"]["bottom"] <= rects["par"]["top"] and rects["par"]["bottom"] <= rects["button"]["top"],
          "the par line lies below the box's texts and above its buttons")


def run_all(args, site, browsers):
    driver = browsers.start("1280,1024")
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": HOLD_H_JS})
    page = Page(driver, site.url)
    if check(page.open() is not None, "the page loads"):
        par_line = test_par(page, args.engine)
        if par_line is not None:
            test_hints(page, args.engine, par_line)
        errors = page.errors()
        check(not errors, f"no error in the browser's console: {errors[:3]}")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine",)))
