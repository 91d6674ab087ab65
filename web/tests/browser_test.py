#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The browser version in a real headless Chromium, driven by Selenium with real mouse and key
# events against the site served on a free local port: the board read through the test hook and
# from the canvas pixels, a slide and a walk checked against tumbix-engine given the same board,
# a level played to its end and the end-of-level dialog answered, a refused move's sound, a slide
# by keys alone and the cursor's frame, the board as a screen reader reads it (the accessibility
# tree and the live region), Colour-Safe Tiles, the best score kept over a reload, settings files
# loaded (garbage and the desktop's), the pixel art at device pixel ratios 2 and 1.5, Sound Effects
# off silencing what plays, and no error in the console.
# It also prints the page's figures: bytes fetched (and gzip-compressed as a server would send
# them), the time to the first drawn board, and the JavaScript heap.
# Its Site, Page and run_browser_test (the server, the browsers and the counts around a test's
# checks) serve every browser test.
#
# Usage: browser_test.py --site DIR --engine TUMBIX_ENGINE --pictures DIR_WITH_TILESHEET_PNG
#                        [--screenshot PATH]
import argparse
import base64
import gzip
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
COLS, ROWS, GOAL = 8, 6, 47

results = {"passed": 0, "failed": 0}


# A page-side decoder for async scripts: pixels(src) gives [width, height, RGBA values] of a
# picture as the browser decodes it, or rejects when it cannot be decoded.
DECODE_PIXELS_JS = r"""
const pixels = (src) => new Promise((resolve, reject) => {
  const img = new Image();
  img.onload = () => {
    const c = document.createElement('canvas');
    c.width = img.naturalWidth; c.height = img.naturalHeight;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    resolve([c.width, c.height, g.getImageData(0, 0, c.width, c.height).data]);
  };
  img.onerror = () => reject(new Error('cannot decode ' + src.slice(0, 40)));
  img.src = src;
});
"""


def check(ok, what):
    if ok:
        results["passed"] += 1
        print(f"ok: {what}")
    else:
        results["failed"] += 1
        print(f"FAILED: {what}")
    return ok


# How long a wait for the page may take before it counts as hung: long, since a busy machine
# can hold the browser up for seconds, and a wait ends as soon as its condition holds.
PATIENCE = 60.0


def wait_for(predicate, seconds=PATIENCE, step=0.05):
    """The predicate's first true value, or None when the time runs out."""
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)


class Site:
    """The site served by web/serve.py on a free port of 127.0.0.1."""

    def __init__(self, site_dir):
        self.process = subprocess.Popen([sys.executable, os.path.join(HERE, "..", "serve.py"), site_dir, "0"],
                                        stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            raise RuntimeError("the site server did not start")

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def start_browser(window="800,600", scale=None, profile=None, prefs=None):
    """Chromium with a fresh profile, or the given one (to start again on what it kept)."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = profile or tempfile.mkdtemp(prefix="tumbix-browser-")
    if prefs:
        options.add_experimental_option("prefs", prefs)
    for flag in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--enable-precise-memory-info", f"--user-data-dir={profile}", f"--window-size={window}"]:
        options.add_argument(flag)
    if scale:
        options.add_argument(f"--force-device-scale-factor={scale}")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root otherwise
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    return driver


class Page:
    def __init__(self, driver, url):
        self.d = driver
        self.url = url
        self.console = []

    def open(self):
        self.d.get(self.url)
        return self.wait_loaded()

    def fresh(self):
        """A fresh page: the site's stored files and settings cleared, then loaded again, so that a
        section of checks starts as a first visit does, whatever the one before it did."""
        origin = self.url.split("/", 3)
        self.d.execute_cdp_cmd("Storage.clearDataForOrigin",
                               {"origin": "/".join(origin[:3]), "storageTypes": "all"})
        self.d.get("about:blank")
        return self.open()

    def wait_loaded(self):
        return wait_for(lambda: self.js("return window.tumbix && window.tumbix.state()"))

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def js_now(self, script):
        """The script's value while the page may still be loading. Run through the DevTools
        protocol: a WebDriver script waits for the page's load to finish first."""
        result = self.d.execute_cdp_cmd("Runtime.evaluate", {"expression": "(() => {" + script + "})()",
                                                             "returnByValue": True})
        return result.get("result", {}).get("value")

    def state(self):
        return self.js("return window.tumbix.state()")

    def sounds(self):
        return self.js("return window.tumbix.sounds()")

    def dialog(self):
        return self.js("return window.tumbix.dialog()")

    def cell_centre(self, index, dx=0.5, dy=0.5):
        r = self.js("return window.tumbix.cellRect(arguments[0])", index)
        return int(r["x"] + r["width"] * dx), int(r["y"] + r["height"] * dy)

    def click_cell(self, index, button=MouseButton.LEFT, rim=False):
        # On the 8-pixel rim the click reaches the cell even under the Thing.
        x, y = self.cell_centre(index, 0.08, 0.08) if rim else self.cell_centre(index)
        actions = ActionBuilder(self.d, duration=0)
        actions.pointer_action.move_to_location(x, y)
        actions.pointer_action.pointer_down(button=button)
        actions.pointer_action.pointer_up(button=button)
        actions.perform()

    def keys(self, *keys):
        self.d.switch_to.active_element.send_keys(*keys)

    def wait_idle(self, seconds=PATIENCE):
        """Until the Thing has stopped walking (or a dialog has opened)."""
        return wait_for(lambda: self.dialog() or not self.state()["walking"], seconds)

    def errors(self):
        """Console messages of level SEVERE since the last call."""
        logs = self.d.get_log("browser")
        self.console += logs
        return [e["message"] for e in logs if e["level"] == "SEVERE"]

    def painted(self):
        """Once the board's first whole frame is drawn and a frame has gone by since this call,
        so that whatever was asked to be drawn before it is on the canvas."""
        wait_for(lambda: self.js("return performance.getEntriesByName('tumbix-first-full-frame').length"))
        self.d.execute_async_script("const done = arguments[0];"
                                    "requestAnimationFrame(() => requestAnimationFrame(() => done(true)))")

    def list_lines(self):
        return self.js("return [...document.querySelectorAll('#lstScores .line')].map(e => e.textContent)")


class Browsers:
    """The browsers a test has started: each is quit at the end, unless the test quit it first."""

    def __init__(self):
        self.running = []

    def start(self, *args, **kwargs):
        """A Chromium as start_browser gives it."""
        driver = start_browser(*args, **kwargs)
        self.running.append(driver)
        return driver

    def quit(self, driver):
        self.running.remove(driver)
        driver.quit()


def run_checks(test, *test_args, name=None):
    """One section of checks: an exception in it is a failure, and the rest still run. Its value,
    or None when it stopped."""
    try:
        return test(*test_args)
    except Exception as e:  # noqa: BLE001 - any fault of the page or the browser fails the test
        check(False, f"{name or test.__name__} stopped: {type(e).__name__}: {e}")
        return None


def run_browser_test(run_all, needs=(), may=()):
    """The whole of a browser test: its options read (--site DIR, each of needs, and any of may,
    each with a value), the site served, run_all(args, site, browsers), then every browser still
    running quit and the server stopped, whatever happened. A fault that stops run_all is one
    failure. Prints the counts and gives the exit status."""
    parser = argparse.ArgumentParser()
    for name in ("site", *needs):
        parser.add_argument("--" + name, required=True)
    for name in may:
        parser.add_argument("--" + name)
    args = parser.parse_args()
    site = Site(args.site)
    browsers = Browsers()
    try:
        run_all(args, site, browsers)
    except WebDriverException as e:
        check(False, f"the browser failed: {e.msg}")
    except Exception as e:  # noqa: BLE001 - as in run_checks
        check(False, f"stopped: {type(e).__name__}: {e}")
    finally:
        for driver in reversed(browsers.running):
            driver.quit()
        site.close()
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 0 if results["failed"] == 0 else 1


def engine_runs(path, scripts):
    """tumbix-engine play over several scripts in one process, each starting with a 'board' line
    and ending with 'show': what each 'show' printed, with the sounds played since the one before."""
    out = subprocess.run([path, "play"], input="\n".join(line for script in scripts for line in script) + "\n",
                         capture_output=True, text=True, timeout=60, check=True).stdout
    shown, sounds = [], []
    for line in out.splitlines():
        w = line.split()
        if w[0] == "sound":
            sounds.append(int(w[1]))
        elif w[0] == "board":
            shown.append({"board": w[1], "thing": [int(w[3]), int(w[4])], "score": int(w[6]),
                          "walking": w[8] == "1", "sounds": sounds})
            sounds = []
    return shown


def engine(path, commands):
    """tumbix-engine play over the commands; what the last 'show' printed."""
    return engine_runs(path, [commands])[-1]


def board_command(state):
    return f"board {state['board']} {state['thing'][0]} {state['thing'][1]} {state['score']}"


def same_position(page_state, expected):
    return all(page_state[k] == expected[k] for k in ("board", "thing", "score", "walking"))


def gap_of(board):
    i = board.index("X")
    return i % COLS, i // COLS


def slide_cells(state):
    """Cells a left click slides from: in line with the gap, not the gap, not under the Thing."""
    gc, gr = gap_of(state["board"])
    thing = (state["thing"][1] - 1) * COLS + state["thing"][0] - 1
    cells = [r * COLS + gc for r in range(ROWS) if r != gr] + [gr * COLS + c for c in range(COLS) if c != gc]
    return [c for c in cells if c != thing]


# The canvas compared with the tile sheet drawn by the native build, pixel by pixel at the
# device-pixel factor of the canvas: every cell shows its code's picture, the Thing its picture
# 8 pixels into its cell, and the keyboard cursor, while shown, the desktop's frame: white rings at
# insets 1 and 2 and a black one at inset 3. Returns the cells that differ.
COMPARE_JS = r"""
const [sheetUrl, thingUrl, done] = arguments;
const load = (url) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = url; });
Promise.all([load(sheetUrl), load(thingUrl)]).then(([sheet, thing]) => {
  const pixels = (img) => { const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
    const x = c.getContext('2d'); x.drawImage(img, 0, 0); return x.getImageData(0, 0, img.width, img.height); };
  const s = pixels(sheet), t = pixels(thing);
  const screen = document.getElementById('screen');
  const f = screen.width / 559;
  const shot = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height);
  const state = window.tumbix.state();
  const thingCell = (state.thing[1] - 1) * 8 + state.thing[0] - 1;
  const cursorCell = state.cursor.shown ? (state.cursor.row - 1) * 8 + state.cursor.col - 1 : -1;
  const rings = {1: [255, 255, 255], 2: [255, 255, 255], 3: [0, 0, 0]};
  const bad = [];
  for (let cell = 0; cell < 48; ++cell) {
    const code = state.board.charCodeAt(cell) - 65;
    const sx0 = (code % 8) * 45, sy0 = Math.floor(code / 8) * 45;
    const cx0 = 5 + (cell % 8) * 45, cy0 = 90 + Math.floor(cell / 8) * 45;
    let wrong = 0;
    for (let dy = 0; dy < 45 * f; ++dy) for (let dx = 0; dx < 45 * f; ++dx) {
      const px = Math.floor(dx / f), py = Math.floor(dy / f);
      let src, si;
      const ring = cell === cursorCell ? rings[Math.min(px, py, 44 - px, 44 - py)] : undefined;
      if (ring) {
        src = {data: ring}; si = 0;
      } else if (cell === thingCell && px >= 8 && px < 37 && py >= 8 && py < 37) {
        src = t; si = ((py - 8) * 29 + (px - 8)) * 4;
      } else {
        src = s; si = ((sy0 + py) * 360 + sx0 + px) * 4;
      }
      const di = ((cy0 * f + dy) * screen.width + cx0 * f + dx) * 4;
      if (shot.data[di] !== src.data[si] || shot.data[di + 1] !== src.data[si + 1] ||
          shot.data[di + 2] !== src.data[si + 2]) ++wrong;
    }
    if (wrong) bad.push([cell, wrong]);
  }
  done({factor: f, bad});
});
"""

# The colours of the board region of the canvas that are not in the given palette (at most 10).
FOREIGN_COLOURS_JS = r"""
const [palette] = arguments;
const screen = document.getElementById('screen');
const f = screen.width / 559;
const x0 = Math.round(5 * f), y0 = Math.round(90 * f), w = Math.floor(360 * f), h = Math.floor(270 * f);
const data = screen.getContext('2d').getImageData(x0, y0, w, h).data;
const known = new Set(palette);
const foreign = new Set();
for (let i = 0; i < data.length && foreign.size < 10; i += 4) {
  const c = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
  if (!known.has(c)) foreign.add(c);
}
return {factor: f, width: screen.width, cssWidth: screen.getBoundingClientRect().width, foreign: [...foreign]};
"""


def compare_with_pictures(page, pictures, sheet="tilesheet.png"):
    """COMPARE_JS against the native pictures: {factor, bad}."""
    return page.d.execute_async_script(COMPARE_JS, data_url(os.path.join(pictures, sheet)),
                                       data_url(os.path.join(pictures, "thing.png")))


def until_drawn(compare, seconds=PATIENCE):
    """A comparison of the canvas, taken again until it finds no cell that differs: a frame can
    come late on a busy machine. The last one when the time runs out."""
    last = {}

    def attempt():
        last["compared"] = compare()
        return not last["compared"]["bad"]

    wait_for(attempt, seconds, 0.1)
    return last["compared"]


def data_url(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def png_palette(path):
    """The colours of a palette PNG as 0xRRGGBB numbers (the sheet and the Thing are written so)."""
    with open(path, "rb") as f:
        data = f.read()
    at = 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        if kind == b"PLTE":
            body = data[at + 8:at + 8 + length]
            return [(body[i] << 16) | (body[i + 1] << 8) | body[i + 2] for i in range(0, length, 3)]
        at += 12 + length
    raise ValueError(f"{path} has no palette")


def test_load_and_pixels(page, pictures):
    state = page.open()
    check(state is not None, "the page loads and the hook answers")
    if not state:
        return None
    check(len(state["board"]) == 48 and state["board"].count("X") == 1, "the board holds 48 codes and one gap")
    check(state["level"] == 1 and state["score"] == 100 and state["thing"] == [1, 1] and state["sound"]
          and not state["walking"], f"a fresh page starts level 1 as the desktop does: {state}")
    check(page.list_lines() == [f"Level{n:3d}{0:8d}" for n in range(1, 26)], "the list holds 25 lines of zeros")
    check(shown_label(page, "lblRating") == "Beginner Level 1", "the overall rating is shown")
    page.painted()
    compared = until_drawn(lambda: compare_with_pictures(page, pictures))  # the first frame
    check(compared["factor"] == int(compared["factor"]) and not compared["bad"],
          f"the canvas shows the tile sheet's pictures exactly (factor {compared['factor']}, "
          f"cells that differ: {compared['bad'][:5]})")
    return state


def walks_from(engine_path, state):
    """(target cell, what the engine shows after the walk) for each cell the Thing walks to from
    the state without reaching the goal, fewest steps first."""
    candidates = [c for c in range(48) if c != GOAL]
    runs = engine_runs(engine_path, [[board_command(state), f"right {c}", "walk", "show"] for c in candidates])
    steps = lambda cr: cr[1]["sounds"].count(2) + cr[1]["sounds"].count(4)
    # A route that passes the goal ends the level on the way; that is not the walk looked for.
    return sorted((cr for cr in zip(candidates, runs) if steps(cr) >= 1 and 3 not in cr[1]["sounds"]), key=steps)


def cell_of(col, row):
    return (row - 1) * COLS + col - 1


def neighbour_walks(engine_path, states):
    """The indices of the states from which the Thing can step onto a neighbouring cell."""
    scripts, owners = [], []
    for i, st in enumerate(states):
        c, r = st["thing"]
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if 1 <= c + dc <= COLS and 1 <= r + dr <= ROWS and cell_of(c + dc, r + dr) != GOAL:
                scripts.append([board_command(st), f"right {cell_of(c + dc, r + dr)}", "walk", "show"])
                owners.append(i)
    runs = engine_runs(engine_path, scripts) if scripts else []
    return sorted({owners[j] for j, run in enumerate(runs) if run["thing"] != states[owners[j]]["thing"]})


def slides_to_a_walk(engine_path, state, most=3):
    """The fewest slides (at most `most`) after which the Thing can walk; None when none do."""
    layer = [(state, [])]
    for depth in range(most + 1):
        reachable = neighbour_walks(engine_path, [st for st, _ in layer])
        if reachable:
            return layer[reachable[0]][1]
        if depth == most:
            return None
        scripts, paths = [], []
        for st, path in layer:
            for c in slide_cells(st):
                scripts.append([board_command(st), f"left {c}", "show"])
                paths.append(path + [c])
        layer = list(zip(engine_runs(engine_path, scripts), paths))
    return None


def open_a_walk(page, engine_path):
    """A walk: the longest the engine finds from here, after the fewest slides that open one, as
    (target cell, what the engine shows after it), or (None, None). Now and then a board opens no
    walk within three slides (the engine tells): the level is started again on a new board then,
    a few times at most."""
    for _ in range(6):
        state = page.state()
        clicks = slides_to_a_walk(engine_path, state)
        if clicks is not None:
            break
        page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "r")
        wait_for(lambda: page.state()["board"] != state["board"])
    for cell in clicks or []:
        board = page.state()["board"]
        page.click_cell(cell, rim=True)
        wait_for(lambda: page.state()["board"] != board)
    state = page.state()
    walks = walks_from(engine_path, state)
    if not check(bool(walks), f"the engine finds a cell to walk to from {state}"):
        return None, None
    return walks[-1]


def test_slide_and_walk(page, engine_path):
    state = page.state()
    cells = slide_cells(state)
    cell = cells[0]
    expected = engine(engine_path, [board_command(state), f"left {cell}", "show"])
    before = len(page.sounds())
    page.click_cell(cell)
    after = wait_for(lambda: (lambda s: s if s["board"] != state["board"] else None)(page.state()))
    check(after is not None and same_position(after, expected),
          f"a left click on cell {cell} slides as tumbix-engine does: {after} vs {expected}")
    check([s["effect"] for s in page.sounds()[before:]] == expected["sounds"],
          "the slide asks for the tile sounds the engine plays")
    check(before == 0 and all(s["started"] for s in page.sounds()),
          "the first effect, asked for by the first click, is played")
    if after:
        changed = [c for c in range(48) if state["board"][c] != after["board"][c]
                   or c in (cell_of(*state["thing"]), cell_of(*after["thing"])) and state["thing"] != after["thing"]]
        names = cell_names(page)
        check(announced(page) == ". ".join([names[c] for c in changed] + [f"Score {after['score']}"]),
              f"the live region reads the {len(changed)} cells the slide changed and the score: {announced(page)!r}")

    target, expected = open_a_walk(page, engine_path)
    if target is None:
        return
    before = len(page.sounds())
    # On the rim: the engine's "right" is a click on the cell, which under the Thing is its rim.
    page.click_cell(target, MouseButton.RIGHT, rim=True)
    # Judged by where the walk ends (the Thing's cell, the board, the score) and the sounds it
    # asked for, not by catching it under way: a short walk is over in a few ticks.
    after = wait_for(lambda: (lambda s: s if same_position(s, expected) else None)(page.state()))
    after = after or page.state()
    check(same_position(after, expected), f"the walk to cell {target} ends as tumbix-engine's: {after} vs {expected}")
    check([s["effect"] for s in page.sounds()[before:]] == expected["sounds"],
          f"the walk's step sounds are the engine's: {expected['sounds']}")
    check(all(s["started"] for s in page.sounds()[before:]), "each effect was started on the audio context")
    heard = announced(page)
    check(heard == f"{cell_names(page)[cell_of(*after['thing'])]}. Score {after['score']}",
          f"a walk is read out once, where the Thing ends, with the score: {heard!r}")


def test_walk_under_dialog(page, engine_path):
    """A dialog opened while the Thing walks: the walk waits under it and, once it is cancelled,
    goes on to end where the engine's does."""
    target, expected = open_a_walk(page, engine_path)
    if target is None:
        return
    start = page.state()
    # The right click and Ctrl+J in one turn of the page's events, so that the dialog opens
    # before the walk's first tick.
    page.js("""const [x, y] = arguments;
               const board = document.getElementById('board');
               const at = { clientX: x, clientY: y, button: 2, bubbles: true };
               board.dispatchEvent(new MouseEvent('mousedown', at));
               board.dispatchEvent(new MouseEvent('mouseup', at));
               board.dispatchEvent(new KeyboardEvent('keydown', { key: 'j', ctrlKey: true, bubbles: true }));""",
            *page.cell_centre(target, 0.08, 0.08))
    if not check(wait_for(lambda: page.dialog() == "frmJump"), "Ctrl+J opens the jump dialog as the walk starts"):
        return
    held = page.state()
    time.sleep(0.5)
    check(held["walking"] and held["thing"] == start["thing"] and page.state() == held,
          f"the walk waits under the dialog: {held}")
    page.keys(Keys.ESCAPE)
    after = wait_for(lambda: (lambda s: s if same_position(s, expected) else None)(page.state()))
    check(after is not None and page.dialog() is None,
          f"after Cancel the walk to cell {target} ends as tumbix-engine's: {page.state()} vs {expected}")


# ---- The page as a screen reader reads it ----

def cell_names(page):
    """The 48 cells' words as the page holds them."""
    return page.js("return [...document.querySelectorAll('#board [role=gridcell]')].map(e => e.textContent)")


def announced(page):
    return page.js("return document.getElementById('announcer').textContent")


def shown_label(page, element_id):
    return page.js("return document.querySelector('#' + arguments[0] + ' .shown').textContent", element_id)


def ax_tree(page):
    """Chromium's accessibility tree of the page: its nodes by id, and by their DOM node."""
    nodes = page.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    return {n["nodeId"]: n for n in nodes}, {n.get("backendDOMNodeId"): n for n in nodes}


def dom_node(page, element_id):
    found = page.d.execute_cdp_cmd("Runtime.evaluate", {"expression": f"document.getElementById('{element_id}')"})
    return page.d.execute_cdp_cmd("DOM.describeNode", {"objectId": found["result"]["objectId"]})["node"]["backendNodeId"]


def ax_name(node):
    return node.get("name", {}).get("value", "")


def ax_role(node):
    return node.get("role", {}).get("value", "")


def heard_text(tree, node):
    """The text a screen reader reads inside an accessible node: its text nodes not hidden."""
    by_id, _ = tree
    if ax_role(node) == "StaticText":
        return "" if node.get("ignored") else ax_name(node)
    return "".join(heard_text(tree, by_id[c]) for c in node.get("childIds", []) if c in by_id)


def ax_property(node, name):
    for p in node.get("properties", []):
        if p["name"] == name:
            return p["value"]
    return None


def test_screen_reader(page):
    """The board as a grid of 48 named cells with the cursor's cell active, the value labels in
    words, and the live region, read through the accessibility tree Chromium gives assistive tools."""
    state = page.state()
    board = page.d.find_element(By.ID, "board")
    check(board.aria_role == "grid" and board.accessible_name == "Board", "the board is a grid named Board")
    tree = ax_tree(page)
    by_id, by_dom = tree
    grid = by_dom[dom_node(page, "board")]
    rows = [by_id[c] for c in grid.get("childIds", []) if ax_role(by_id[c]) == "row"]
    cells = [by_id[c] for r in rows for c in r.get("childIds", []) if ax_role(by_id[c]) == "gridcell"]
    check(len(rows) == 6 and len(cells) == 48, f"6 rows of 8 cells ({len(rows)} rows, {len(cells)} cells)")
    names = [ax_name(c) for c in cells]
    places = [n.split(":")[0] for n in names]
    check(places == [f"Column {i % COLS + 1}, row {i // COLS + 1}" for i in range(48)],
          "every cell is named by its column and row, in order")
    gap = state["board"].index("X")
    thing = cell_of(*state["thing"])
    check(names[gap] == f"{places[gap]}: gap", f"the gap's cell reads {names[gap]!r}")
    check([i for i, n in enumerate(names) if n.endswith(", the Thing is here")] == [thing],
          f"the Thing's cell, and only it, says so: {names[thing]!r}")
    track = [i for i, n in enumerate(names) if "visited" in n]
    check(track and all((", not visited" not in names[i]) == (state["board"][i] >= "Q") for i in track),
          "each track tile is read as visited exactly when its code is a visited one")
    for i in (0, 1, 47):
        element = page.d.find_element(By.ID, f"cell-{i}")
        check(element.aria_role == "gridcell" and element.accessible_name == names[i],
              f"cell {i} is a gridcell named {element.accessible_name!r}")

    # The active cell follows the cursor, hidden or shown.
    page.keys(Keys.HOME)
    for keys, cell in (([Keys.ARROW_RIGHT], None), ([Keys.ARROW_RIGHT, Keys.ARROW_DOWN], None), ([Keys.END], 47)):
        page.keys(*keys)
        cursor = page.state()["cursor"]
        want = cell_of(cursor["col"], cursor["row"]) if cell is None else cell
        tree = ax_tree(page)
        relation = ax_property(tree[1][dom_node(page, "board")], "activedescendant") or {}
        related = [n.get("backendDOMNodeId") for n in relation.get("relatedNodes", [])]
        active = tree[1].get(related[0]) if related else None
        check(active is not None and ax_name(active).startswith(f"Column {want % COLS + 1}, row {want // COLS + 1}:")
              and ax_role(active) == "gridcell",
              f"after {len(keys)} key(s) the active cell is cell {want}: {ax_name(active) if active else None!r}")
    page.keys(Keys.HOME)

    tree = ax_tree(page)
    for element_id, words in (("lblDifficulty", f"Level {state['level']}"), ("lblScore", f"Score {state['score']}"),
                              ("lblRating", "Rating " + shown_label(page, "lblRating"))):
        heard = heard_text(tree, tree[1][dom_node(page, element_id)])
        check(heard == words, f"{element_id} is heard as {heard!r}")
    region = tree[1][dom_node(page, "announcer")]
    check(ax_role(region) == "status" and (ax_property(region, "live") or {}).get("value") == "polite",
          "the announcements go to a polite live region")
    # A level start changes all 48 cells: the level alone is read out. A fresh page has just read
    # its own level start, so the region is emptied first to see the words come again.
    page.js("document.getElementById('announcer').textContent = ''")
    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "r")
    check(wait_for(lambda: announced(page) == f"Level {state['level']}"),
          f"a level start is read out as its level alone: {announced(page)!r}")
    page.click_cell(0, MouseButton.MIDDLE)  # the cursor hidden again, as the mouse tests expect


def test_refused_and_middle(page):
    state = page.state()
    gap = state["board"].index("X")
    before = len(page.sounds())
    page.click_cell(gap)
    wait_for(lambda: len(page.sounds()) > before)
    sounds = page.sounds()[before:]
    check([s["effect"] for s in sounds] == [0] and page.state() == state,
          f"a left click on the gap only asks for the refusal sound: {sounds}")
    before = len(page.sounds())
    page.click_cell(slide_cells(state)[0], MouseButton.MIDDLE)
    time.sleep(0.2)
    check(page.state() == state and len(page.sounds()) == before, "the middle button does nothing")


# Every sound the page starts is put an hour ahead on the audio clock, so that none ends by
# itself while the test looks; what is left is the sources started and not stopped.
LIVE_SOURCES_JS = r"""
(() => {
const live = new Set();
window.tumbixLiveSources = () => live.size;
const start = AudioBufferSourceNode.prototype.start;
AudioBufferSourceNode.prototype.start = function () {
  live.add(this);
  return start.call(this, this.context.currentTime + 3600);
};
const stop = AudioBufferSourceNode.prototype.stop;
AudioBufferSourceNode.prototype.stop = function (...args) {
  live.delete(this);
  return stop.apply(this, args);
};
})();
"""


def test_sound_off_silences(url):
    """Sound Effects off silences the effects that still play, as the desktop's does."""
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": LIVE_SOURCES_JS})
        page = Page(driver, url)
        state = page.open()
        live = lambda: page.js("return window.tumbixLiveSources()")  # noqa: E731
        page.click_cell(state["board"].index("X"))  # refused: its sound
        cell = slide_cells(state)[0]
        page.click_cell(cell)  # a slide: the tile sound
        check(wait_for(lambda: live() == 2), f"the refusal and the slide's sounds play: {live()} playing")
        page.js("window.dispatchEvent(new KeyboardEvent('keydown', {key: 's', ctrlKey: true}))")
        check(wait_for(lambda: page.state()["sound"] is False), "Ctrl+S switches Sound Effects off")
        check(live() == 0, f"switched off, no sound still plays: {live()} playing")
        page.js("window.dispatchEvent(new KeyboardEvent('keydown', {key: 's', ctrlKey: true}))")
        check(wait_for(lambda: page.state()["sound"] is True), "Ctrl+S switches them on again")
        page.click_cell(page.state()["board"].index("X"))
        check(wait_for(lambda: live() == 1), f"and the next sound plays: {live()} playing")
        check(not page.errors(), "no console error")
    finally:
        driver.quit()


def save_screenshot(page, path):
    """The page at its designed size, for the README."""
    page.d.set_window_size(800, 600)
    wait_for(lambda: page.js("return window.tumbix.scale()") == 1)
    page.painted()
    page.d.find_element(By.ID, "frmMain").screenshot(path)
    page.d.set_window_size(1280, 1024)
    wait_for(lambda: page.js("return window.tumbix.scale()") == 2)


def test_keyboard_slide(page, engine_path, pictures, screenshot=None):
    state = page.state()
    cursor = state["cursor"]
    # The cell to slide from, reached with the arrows from the cursor.
    cell = slide_cells(state)[-1]
    col, row = cell % COLS + 1, cell // COLS + 1
    keys = [Keys.ARROW_RIGHT if col > cursor["col"] else Keys.ARROW_LEFT] * abs(col - cursor["col"])
    keys += [Keys.ARROW_DOWN if row > cursor["row"] else Keys.ARROW_UP] * abs(row - cursor["row"])
    # The first arrow only shows the cursor where it is; Home then goes to the Thing.
    page.keys(Keys.ARROW_LEFT)
    shown = page.state()["cursor"]
    check(shown["shown"] and (shown["col"], shown["row"]) == (cursor["col"], cursor["row"]),
          "the first arrow shows the cursor where it was")
    page.keys(*keys)
    moved = page.state()["cursor"]
    check((moved["col"], moved["row"]) == (col, row), f"the arrows bring the cursor to ({col},{row})")
    page.painted()
    # The desktop's frame: white at insets 1 and 2 from the cell's edge, black at 3, and the
    # board unchanged around it. Looked at until its frame is drawn.
    f = page.js("return document.getElementById('screen').width / 559")
    x0, y0 = int((5 + 45 * (col - 1)) * f), int((90 + 45 * (row - 1)) * f)
    framed = [[255, 255, 255], [255, 255, 255], [0, 0, 0]]

    def frame_pixels():
        return page.js("""const c = document.getElementById('screen').getContext('2d');
            const p = (x, y) => [...c.getImageData(x, y, 1, 1).data.slice(0, 3)];
            return [1, 2, 3].map((k) => p(arguments[0] + k * arguments[2], arguments[1] + 20 * arguments[2]));""",
                       x0, y0, f)
    wait_for(lambda: frame_pixels() == framed, step=0.1)
    frame = frame_pixels()
    check(frame == framed, f"the cursor's frame is drawn on its cell: {frame}")
    compared = until_drawn(lambda: compare_with_pictures(page, pictures))
    check(not compared["bad"], f"with the frame on its cell the board is the pictures exactly: {compared['bad'][:5]}")
    if screenshot:
        save_screenshot(page, screenshot)
    expected = engine(engine_path, [board_command(state), f"left {cell}", "show"])
    page.keys(Keys.SPACE)
    after = wait_for(lambda: (lambda s: s if s["board"] != state["board"] else None)(page.state()))
    check(after is not None and same_position(after, expected), "Space slides as a left click on the cursor's cell")
    page.click_cell(slide_cells(after)[0], MouseButton.MIDDLE)
    check(wait_for(lambda: not page.state()["cursor"]["shown"]), "a mouse click hides the cursor")


def run_of(gap, click):
    """The cells whose tiles a left click at `click` moves with the gap at `gap` (same line)."""
    (gc, gr), (cc, cr) = gap, click
    if gr == cr:
        return [(c, gr) for c in range(min(gc, cc), max(gc, cc) + 1) if c != gc]
    return [(gc, r) for r in range(min(gr, cr), max(gr, cr) + 1) if r != gr]


def gap_route(gap, target, thing):
    """The clicks that bring the gap to `target` without moving the Thing: a search over the
    gap's cells, each click taking it anywhere in its row or column along a run free of the Thing."""
    previous = {gap: None}
    queue = [gap]
    while queue:
        here = queue.pop(0)
        if here == target:
            clicks = []
            while previous[here]:
                clicks.append(here)
                here = previous[here]
            return clicks[::-1]
        line = [(c, here[1]) for c in range(COLS)] + [(here[0], r) for r in range(ROWS)]
        for click in line:
            if click != here and click not in previous and thing not in run_of(here, click):
                previous[click] = here
                queue.append(click)
    return None


def touch(page, index, hold=0.0, rim=False):
    """A finger on a cell through the browser's own touch events, lifted after `hold` seconds."""
    x, y = page.cell_centre(index, 0.08, 0.08) if rim else page.cell_centre(index)
    page.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    time.sleep(hold)
    page.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def test_touch(page, engine_path):
    state = page.state()
    cell = slide_cells(state)[0]
    expected = engine(engine_path, [board_command(state), f"left {cell}", "show"])
    touch(page, cell)
    after = wait_for(lambda: (lambda s: s if s["board"] != state["board"] else None)(page.state()))
    check(after is not None and same_position(after, expected), "a tap slides as a left click does")
    state = page.state()
    expected = engine(engine_path, [board_command(state), "left-thing", "show"])
    before_short = len(page.sounds())
    # Lifted at once: a held finger, stretched by a busy machine, could pass for a long press.
    touch(page, cell_of(*state["thing"]))
    if expected["board"] != state["board"]:
        wait_for(lambda: page.state()["board"] != state["board"])
    elif expected["sounds"]:
        wait_for(lambda: len(page.sounds()) > before_short)
    check(same_position(page.state(), expected), "a short touch on the Thing is a left click on it")
    state = page.state()
    before = len(page.sounds())
    touch(page, cell_of(*state["thing"]), 0.7)
    if state["sound"]:
        wait_for(lambda: len(page.sounds()) > before)
    else:
        time.sleep(0.3)
    check([s["effect"] for s in page.sounds()[before:]] == ([0] if state["sound"] else [])
          and page.state() == state, "a long press on the Thing is a right click on it: the refusal sound")
    lines = page.d.find_elements(By.CSS_SELECTOR, "#lstScores .line")
    rect = page.js("return arguments[0].getBoundingClientRect()", lines[2])
    point = {"x": int(rect["x"] + 20), "y": int(rect["y"] + rect["height"] / 2)}
    # Both taps in one command, so that a busy machine cannot hold them further apart than a
    # double tap's half second.
    finger = ActionBuilder(page.d, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"), duration=0)
    for _ in range(2):
        finger.pointer_action.move_to_location(point["x"], point["y"])
        finger.pointer_action.pointer_down()
        finger.pointer_action.pointer_up()
    finger.perform()
    check(wait_for(lambda: page.state()["level"] == 3), "a double tap on line 3 starts level 3")
    page.js("window.tumbixMarker = 1")
    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "j")
    wait_for(lambda: page.dialog() == "frmJump")
    page.d.find_element(By.ID, "btnNewLevel0").click()
    check(wait_for(lambda: page.state()["level"] == 1), "back on level 1")


def play_to_the_end(page, engine_path):
    """Right-click the goal; while the route is refused, carry the Thing one cell nearer the goal
    by slides (the gap brought beside it, then a click on the Thing) and try again. Bounded."""
    refused = False
    for _ in range(40):
        if page.dialog():
            return True
        state = page.state()
        walk = engine(engine_path, [board_command(state), f"right {GOAL}", "walk", "show"])
        if walk["thing"] == [8, 6] or not refused:
            before = len(page.sounds())
            page.click_cell(GOAL, MouseButton.RIGHT)
            if walk["thing"] == [8, 6]:
                wait_for(lambda: page.dialog())  # the walk to the goal ends the level
            elif state["sound"]:
                wait_for(lambda: len(page.sounds()) > before)  # the refusal's beep
            else:
                time.sleep(0.3)  # refused in silence: nothing to wait for
            if walk["thing"] != [8, 6]:
                refused = True
                beep = [0] if state["sound"] else []  # with Sound Effects off, not even that
                check([s["effect"] for s in page.sounds()[before:]] == beep and page.state() == state,
                      "a refused route to the goal only beeps")
            continue
        thing = tuple(state["thing"])
        step = (thing[0] + 1, thing[1]) if thing[0] < COLS else (thing[0], thing[1] + 1)
        clicks = gap_route(gap_of(state["board"]), (step[0] - 1, step[1] - 1), (thing[0] - 1, thing[1] - 1))
        if clicks is None:
            return False
        for c, r in clicks:
            board = page.state()["board"]
            page.click_cell(r * COLS + c, rim=True)
            wait_for(lambda: page.state()["board"] != board)
        board = page.state()["board"]
        # A click on the Thing's picture slides its cell, carrying it into the gap.
        page.click_cell(cell_of(*thing))
        wait_for(lambda: page.state()["board"] != board or page.dialog())
    return bool(page.dialog())


def dialog_text(page, element_id):
    return page.js("const e = document.getElementById(arguments[0]); return e ? e.textContent : null;", element_id)


def test_end_of_level(page, engine_path):
    reached = play_to_the_end(page, engine_path)
    if not check(reached and page.dialog() == "frmEOGame", "a level is played to its end and the dialog opens"):
        return None
    state = page.state()
    check(state["thing"] == [8, 6], "the Thing stands on the goal under the dialog")
    check(page.sounds()[-1]["effect"] == 3, "the end sound was asked for before the dialog")
    check(page.js("return document.querySelector('#frmEOGame .title').textContent") == "End of Level 1",
          "the dialog's caption names the level")
    check(dialog_text(page, "lblScoreThisLevel") == str(state["score"]), "the dialog shows the score")
    check(dialog_text(page, "lblComment") == "You beat your previous score for this level (0)!",
          "the first finish beats the score of 0")
    check(page.js("return document.activeElement.id") == "cmdNextLevel", "Next Level has the focus")
    page.keys(Keys.ESCAPE)
    time.sleep(0.2)
    check(page.dialog() == "frmEOGame", "Escape does nothing in the end-of-level dialog")
    ticks = page.state()
    time.sleep(0.3)
    check(page.state() == ticks, "nothing moves while the dialog is open")
    # Clicks on the board beside the dialog reach nothing: the page's modal box holds the window.
    under = """const r = document.getElementById('frmEOGame').getBoundingClientRect();
               const [x, y] = arguments;
               return x >= r.left && x < r.right && y >= r.top && y < r.bottom;"""
    beside = [c for c in range(COLS * ROWS) if not page.js(under, *page.cell_centre(c))]
    for cell in beside[:2] + beside[-2:]:
        page.click_cell(cell)
        page.click_cell(cell, MouseButton.RIGHT)
    time.sleep(0.3)
    check(bool(beside) and page.state() == ticks and page.dialog() == "frmEOGame",
          f"clicks on {len(beside)} cells beside the dialog change nothing")
    page.keys(Keys.RETURN)
    after = wait_for(lambda: (lambda s: s if s["level"] == 2 else None)(page.state()))
    check(after is not None and after["score"] == 100 and after["thing"] == [1, 1] and not page.dialog(),
          "Return presses Next Level: level 2 starts")
    line = page.list_lines()[0]
    check(line == f"Level{1:3d}{state['score']:8d}", f"the list records the best score: {line!r}")
    return state["score"]


def test_end_of_level_and_reload(page, engine_path):
    """A level played to its end, then the page reloaded: its best score and level are kept."""
    best = test_end_of_level(page, engine_path)
    if best is not None:
        test_reload_keeps_scores(page, best)


def test_reload_keeps_scores(page, best):
    page.d.refresh()
    state = page.wait_loaded()
    check(state is not None and state["level"] == 2, "after a reload the last level is started again")
    check(page.list_lines()[0] == f"Level{1:3d}{best:8d}", "after a reload the best score is kept")
    check("LastLevel=2" in (page.js("return window.tumbix.settingsText()") or ""),
          "the page holds the desktop's settings file")


# The page's windows are the one description, windows.js (assets/windows.cpp), which the desktop's
# windows test holds the desktop to: every control of every dialog where it puts it, with its
# caption and weight, the main window's controls, and the menus with their items in order.
WINDOWS_AS_SHOWN = """
const wrong = [];
const rect = (e) => ['--l', '--t', '--w', '--h'].map((p) => Number(e.style.getPropertyValue(p)));
const plain = (text) => text.replace(/&(.)/g, '$1');
function compare(layout, root, rectsOnly) {
  for (const c of layout.controls) {
    for (let k = 0; k < c.count; ++k) {
      const name = c.name.replace('#', String(k));
      let e = root.querySelector('#' + name);
      // The tutorial's page is a picture in a placed box; the board is placed itself.
      if (e && c.kind === 'picture' && !e.classList.contains('placed')) e = e.parentElement;
      if (!e) { wrong.push(layout.name + ': no ' + name); continue; }
      const l = c.rect[0] + c.stepX * (k % c.columns), t = c.rect[1] + c.stepY * Math.floor(k / c.columns);
      if (rect(e).join() !== [l, t, c.rect[2], c.rect[3]].join()) wrong.push(name + ' at ' + rect(e));
      if (rectsOnly) continue;  // the main window's values are the game's to fill
      const caption = plain(c.caption.replace('#', String(k + 1)));
      if ((c.kind === 'button' || (c.kind === 'label' && c.caption)) && e.textContent !== caption)
        wrong.push(name + ' reads ' + e.textContent);
      if (c.kind === 'label' && e.classList.contains('bold') !== c.bold) wrong.push(name + ' weight');
    }
  }
}
return { wrong, compare };
"""


def test_windows_are_the_description(page):
    script = WINDOWS_AS_SHOWN.replace("return { wrong, compare };", "")
    openers = {
        "frmEOGame": "Dialogs.endOfLevel({caption: 'End of Level 1', scoreThisLevel: '1', ratingForLevel: 'x', "
                     "comment: 'y', ratingForAll: 'z', nextLevelEnabled: true, par: ''});",
        "frmJump": "Dialogs.jump('You are currently on level 1', 1);",
        "frmAbout": "Dialogs.about();",
        "frmTutorial": "Dialogs.tutorial();",
    }
    # The dialogs' description comes with the page's later script, and once it is in they open at
    # once, as the script below needs.
    wait_for(lambda: page.js("return laterScriptIn"))
    names = page.js("return Object.keys(Windows.dialogs)")
    check(sorted(names) == sorted(openers), f"the page opens every described dialog: {names}")
    for name in names:
        wrong = page.js(script + openers[name] + f"""
            const dialog = document.getElementById('{name}');
            if (!dialog) return ['{name} did not open'];
            compare(Windows.dialogs.{name}, dialog);
            if (dialog.querySelector('.title').textContent !== Windows.dialogs.{name}.caption &&
                '{name}' !== 'frmEOGame') wrong.push('{name} caption');
            dialog.querySelector('.caption .close').click();
            return wrong;""")
        check(wrong == [], f"{name} shows what windows.js describes: {wrong[:5]}")
        check(wait_for(lambda: page.dialog() is None), f"{name} closes")
    wrong = page.js(script + """
        compare(Windows.main, document.getElementById('client'), true);
        const titles = [...document.querySelectorAll('#menubar .menu-title')].map((e) => e.textContent);
        const menus = Windows.menus.map((m) => plain(m.caption));
        if (titles.join() !== menus.join()) wrong.push('menu titles ' + titles);
        const items = [...document.querySelectorAll('#menubar .menu-popup')].map((p) =>
            [...p.children].map((e) => e.classList.contains('menu-separator') ? '-' :
                e.dataset.command + ' ' + e.querySelector('.text').textContent + ' ' +
                e.querySelector('.shortcut').textContent));
        const described = Windows.menus.map((m) => m.items.filter((i) => i.page).map((i) =>
            i.caption === '' ? '-' : i.name + ' ' + plain(i.caption) + ' ' + i.shortcut));
        if (JSON.stringify(items) !== JSON.stringify(described)) wrong.push('menus ' + JSON.stringify(items));
        return wrong;""")
    check(wrong == [], f"the main window and its menus are what windows.js describes: {wrong[:5]}")


def test_colour_safe(page, pictures):
    """Colour-Safe Tiles: in the Game menu after Sound Effects, off at first; on, the board is the
    colour-safe sheet's pictures, the flag is stored at once and kept over a reload."""
    commands = page.js("return [...document.querySelectorAll('.menu-item')].map(e => e.dataset.command)")
    item = "document.querySelector('[data-command=mnuColourSafe]')"
    check(commands.index("mnuColourSafe") == commands.index("mnuSndFX") + 1, "Colour-Safe Tiles follows Sound Effects")
    check(page.js(f"return [{item}.querySelector('.text').textContent, {item}.dataset.key, {item}.getAttribute('role')]")
          == ["Colour-Safe Tiles", "c", "menuitemcheckbox"], "its caption, access key C and a check box's role")

    def checked():
        return page.js(f"return [{item}.classList.contains('checked'), {item}.getAttribute('aria-checked')]")

    check(checked() == [False, "false"], "it starts without a check mark")
    state = page.state()
    check(any(code >= "Q" for code in state["board"]), "the board has visited tiles, which the sheets draw apart")
    page.d.find_element(By.ID, "board").send_keys(Keys.ALT, "g")
    page.keys("c")
    check(wait_for(lambda: checked() == [True, "true"]), "Alt+G, C switches it on: the check mark shows")
    page.painted()
    safe = until_drawn(lambda: compare_with_pictures(page, pictures, "tilesheet-safe.png"))
    standard = compare_with_pictures(page, pictures)
    check(not safe["bad"] and standard["bad"],
          f"the board shows the colour-safe sheet's pictures (cells that differ: {safe['bad'][:5]}), "
          f"not the standard sheet's on the {len(standard['bad'])} visited cells")
    check(page.state() == state, "nothing else changes")
    check("ColourSafe=Y" in (page.js("return window.tumbix.settingsText()") or ""), "and stores the flag at once")
    page.d.refresh()
    page.wait_loaded()
    page.painted()
    safe = until_drawn(lambda: compare_with_pictures(page, pictures, "tilesheet-safe.png"))
    check(checked() == [True, "true"] and not safe["bad"],
          "after a reload it is still on, and the board still the colour-safe sheet's")
    page.d.find_element(By.ID, "board").send_keys(Keys.ALT, "g")
    page.d.find_element(By.CSS_SELECTOR, "[data-command=mnuColourSafe]").click()
    check(wait_for(lambda: checked() == [False, "false"]), "a click on it switches it off")
    # The pointer goes away from where the menu opens, or it would highlight an item there.
    actions = ActionBuilder(page.d, duration=0)
    actions.pointer_action.move_to_location(1, 1)
    actions.perform()
    page.painted()
    check(not until_drawn(lambda: compare_with_pictures(page, pictures))["bad"]
          and "ColourSafe=N" in (page.js("return window.tumbix.settingsText()") or ""),
          "the standard sheet is back and the flag stored")


def load_settings_file(page, content):
    with tempfile.NamedTemporaryFile("wb", suffix=".ini", delete=False) as f:
        f.write(content)
        path = f.name
    try:
        # The page's load is counted as it ends, so the wait ends on the game started from the
        # file, not on a list redrawn before it.
        page.js("""if (!window.tumbixLoadsDone) {
                     window.tumbixLoadsDone = 0;
                     const load = loadSettingsFile;
                     loadSettingsFile = (file) => load(file).finally(() => ++window.tumbixLoadsDone);
                   }
                   window.tumbixLoadsBefore = window.tumbixLoadsDone;""")
        page.d.find_element(By.ID, "settingsFile").send_keys(path)
        done = "return window.tumbixLoadsDone > window.tumbixLoadsBefore"
        return wait_for(lambda: (lambda s: s if s and page.js(done) else None)(page.state()))
    finally:
        os.unlink(path)


def test_settings_files(page, rng):
    garbage = bytes(rng.randrange(256) for _ in range(5000)) + b"\x00[Scores\r\nL1=\xff\xfe"
    state = load_settings_file(page, garbage)
    time.sleep(0.2)
    check(state is not None and state["level"] == 1 and state["sound"] and not page.dialog(),
          "a garbage settings file reads as no settings, with nothing shown")
    check(page.list_lines() == [f"Level{n:3d}{0:8d}" for n in range(1, 26)], "its best scores are all 0")
    desktop = b"[PosnSize]\r\nfrmMain=1200 900 8385 5775\r\n[General]\r\nSounds=N\r\nLastLevel=3\r\n" \
              b"[Scores]\r\nL3=150\r\nL7=222\r\n"
    state = load_settings_file(page, desktop)
    time.sleep(0.2)
    check(state is not None and state["level"] == 3 and not state["sound"],
          "a desktop settings file gives its level and sound switch")
    lines = page.list_lines()
    check(lines[2] == f"Level{3:3d}{150:8d}" and lines[6] == f"Level{7:3d}{222:8d}", "and its best scores")
    check(page.js("return document.querySelector('[data-command=mnuSndFX]').classList.contains('checked')") is False,
          "Sound Effects shows no check mark")


def test_menus_and_dialogs(page):
    level = page.state()["level"]
    page.js("window.tumbixMarker = 1")
    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "j")
    check(wait_for(lambda: page.dialog() == "frmJump"), "Ctrl+J opens the jump dialog")
    check(page.js("return window.tumbixMarker") == 1, "the browser did not act on Ctrl+J")
    check(dialog_text(page, "lblNow") == f"You are currently on level {level}", "the jump dialog names the level")
    check(page.js("return document.activeElement.id") == f"btnNewLevel{level - 1}",
          "the current level's button is the default")
    page.keys(Keys.ESCAPE)
    check(wait_for(lambda: page.dialog() is None) and page.state()["level"] == level, "Escape cancels")
    cursor = page.state()["cursor"]
    page.d.find_element(By.ID, "board").send_keys(Keys.ALT, "g")
    check(page.js("return document.querySelector('.menu.open .menu-title').textContent") == "Game",
          "Alt+G opens the Game menu")
    page.keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN)  # past Jump to Level and Hint
    check(page.js("return document.querySelector('.menu-item.active').dataset.command") == "mnuCopyBoardCode"
          and page.state()["cursor"] == cursor, "the arrows move in the open menu, not on the board")
    page.keys(Keys.ESCAPE)
    check(page.js("return document.querySelector('.menu.open')") is None, "Escape closes the menu")
    lines = page.list_lines()
    for answer in (Keys.ESCAPE, "y"):
        page.d.find_element(By.ID, "board").send_keys(Keys.ALT, "g")
        page.keys(Keys.ARROW_UP, Keys.RETURN)  # up from the top wraps to Reset All Scores
        if not check(wait_for(lambda: page.dialog() == "msgYesNo"), "Reset All Scores asks first"):
            return
        text = page.js("return [...document.querySelectorAll('#msgYesNo .message-text div')].map(d => d.textContent)")
        check(text == ["Are you sure you want to reset all of the", "scores, for all 25 levels, back to zero?"]
              and page.js("return document.activeElement.textContent") == "No", "with No the default")
        if answer == "y":
            page.keys(Keys.ALT, "y")
        else:
            page.keys(answer)
        wait_for(lambda: page.dialog() is None)
        if answer == Keys.ESCAPE:
            check(page.list_lines() == lines, "Escape answers No: the scores stay")
    check(page.list_lines() == [f"Level{n:3d}{0:8d}" for n in range(1, 26)]
          and shown_label(page, "lblRating") == "Beginner Level 1",
          "Alt+Y answers Yes: every score is 0")
    page.d.find_element(By.ID, "board").send_keys(Keys.ALT, "g")
    page.keys("j")
    check(wait_for(lambda: page.dialog() == "frmJump"), "its access key J runs Jump to Level")
    page.d.find_element(By.ID, "btnNewLevel4").click()
    check(wait_for(lambda: page.state()["level"] == 5), "a level button starts that level")
    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "r")
    time.sleep(0.2)
    check(page.js("return window.tumbixMarker") == 1 and page.state()["level"] == 5,
          "Ctrl+R restarts the level, not the page")
    sound = page.state()["sound"]
    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "s")
    check(wait_for(lambda: page.state()["sound"] != sound), "Ctrl+S switches the sound")
    check(f"Sounds={'N' if sound else 'Y'}" in page.js("return window.tumbix.settingsText()"),
          "and stores the switch at once")
    page.d.find_element(By.ID, "board").send_keys(Keys.F1)
    check(wait_for(lambda: page.dialog() == "frmTutorial"), "F1 opens the tutorial")
    page.d.find_element(By.ID, "btnNext").click()
    check(page.js("return document.getElementById('imgHlp').getAttribute('src')") == "Hlp2_256.webp"
          and page.js("return document.getElementById('btnJump1').disabled"), "Next shows page 2")
    page.keys(Keys.ESCAPE)
    check(wait_for(lambda: page.dialog() is None), "Escape closes the tutorial")
    # List: Tab from the board, Down, Return starts the highlighted level.
    page.d.find_element(By.ID, "board").send_keys(Keys.TAB)
    check(page.js("return document.activeElement.id") == "lstScores", "Tab moves to the list")
    page.keys(Keys.ARROW_DOWN, Keys.RETURN)
    check(wait_for(lambda: page.state()["level"] == 6), "Down and Return on the list start the next level")
    check(page.js("return document.activeElement.id") == "board", "the board has the keys again")
    lines = page.d.find_elements(By.CSS_SELECTOR, "#lstScores .line")
    webdriver.ActionChains(page.d).double_click(lines[1]).perform()
    check(wait_for(lambda: page.state()["level"] == 2), "a double-click on line 2 starts level 2")


def test_quit(page, engine_path):
    """Quit Game ends the program: the unload's writes are stored and the page takes no more input."""
    level = page.state()["level"]
    if not check(play_to_the_end(page, engine_path), "a second level is played to its end"):
        return
    page.keys(Keys.ALT, "q")
    ended = wait_for(lambda: page.js("return !document.getElementById('ended').hidden"))
    check(ended and page.state()["ended"] and page.dialog() is None, "Alt+Q chooses Quit Game: the program ends")
    text = page.js("return window.tumbix.settingsText()") or ""
    check(f"LastLevel={level}" in text, "the unload's writes were made")
    state = page.state()
    page.click_cell(slide_cells(state)[0])
    time.sleep(0.2)
    check(page.state() == state, "an ended program takes no clicks")
    page.d.refresh()
    state = page.wait_loaded()
    check(state is not None and state["level"] == level and not state["ended"], "a reload starts the game again")


def measure(page, site_dir, runs=5):
    """Bytes fetched, time to the first drawn board, JavaScript heap; medians over fresh loads."""
    firsts, loads, fulls = [], [], []
    for _ in range(runs):
        page.d.refresh()
        page.wait_loaded()
        wait_for(lambda: page.js("return performance.getEntriesByName('tumbix-first-board').length"))
        marks = page.js("return Object.fromEntries(performance.getEntriesByType('mark').map(m => [m.name, m.startTime]))")
        firsts.append(marks["tumbix-first-board"])
        wait_for(lambda: page.js("return performance.getEntriesByName('tumbix-first-full-frame').length"))
        fulls.append(page.js("return performance.getEntriesByName('tumbix-first-full-frame')[0].startTime"))
        loads.append(marks["tumbix-loaded"])
    entries = page.js("""return [performance.getEntriesByType('navigation')[0],
        ...performance.getEntriesByType('resource')].map(e => [e.name, e.encodedBodySize])""")
    fetched = gzipped = 0
    names = []
    for url, size in entries:
        path = urllib.parse.urlparse(url).path.lstrip("/") or "index.html"
        with open(os.path.join(site_dir, path), "rb") as f:
            body = f.read()
        fetched += len(body)
        gzipped += len(gzip.compress(body, compresslevel=6)) if not path.endswith((".png", ".webp")) else len(body)
        names.append(path)
    site_total = 0
    site_gzip = 0
    # The languages' catalogues and pictures lie in folders of their own.
    for name in [os.path.join(folder, f) for folder, _, files in os.walk(site_dir) for f in files]:
        with open(name, "rb") as f:
            body = f.read()
        site_total += len(body)
        site_gzip += len(body) if name.endswith((".png", ".webp")) else len(gzip.compress(body, compresslevel=6))
    page.d.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    heap = page.d.execute_cdp_cmd("Runtime.getHeapUsage", {})
    memory = page.js("return performance.memory.usedJSHeapSize")
    wasm = page.js("return Module.HEAP8.length")
    print(f"figure: fetched at start: {', '.join(sorted(names))}")
    print(f"figure: bytes fetched at start {fetched}, gzip -6 (pictures as they are) {gzipped}")
    print(f"figure: whole site {site_total} bytes, gzip -6 {site_gzip}")
    print(f"figure: navigation to first drawn board, median of {runs}: {statistics.median(firsts):.1f} ms "
          f"(each: {', '.join(f'{v:.1f}' for v in firsts)}); game loaded {statistics.median(loads):.1f} ms; "
          f"board on its background {statistics.median(fulls):.1f} ms")
    print(f"figure: JavaScript heap after start: {heap['usedSize']} bytes used of {heap['totalSize']} "
          f"(performance.memory {memory}); WebAssembly memory {wasm} bytes")
    check(gzipped < 400 * 1024, "the page fetches under 400 KB compressed")


def test_pixel_ratios(url, pictures):
    palette = set(png_palette(os.path.join(pictures, "tilesheet.png")) +
                  png_palette(os.path.join(pictures, "thing.png")))
    for scale, window in (("2", "800,600"), ("1.5", "800,600")):
        driver = start_browser(window, scale)
        try:
            page = Page(driver, url)
            page.open()
            page.painted()
            if scale == "2":
                compared = until_drawn(lambda: driver.execute_async_script(
                    COMPARE_JS, data_url(os.path.join(pictures, "tilesheet.png")),
                    data_url(os.path.join(pictures, "thing.png"))))
                check(compared["factor"] == 2 and not compared["bad"],
                      f"at device pixel ratio 2 each picture pixel is 2 x 2 screen pixels: {compared['bad'][:5]}")
            found = driver.execute_script(FOREIGN_COLOURS_JS, sorted(palette))
            check(not found["foreign"] and found["factor"] == int(found["factor"])
                  and abs(found["cssWidth"] * float(scale) - found["width"]) < 0.05,
                  f"at device pixel ratio {scale} the board shows only the pictures' own colours, each "
                  f"design pixel a whole number of device pixels (backing store {found['width']} pixels for "
                  f"{found['cssWidth']} CSS pixels): {found['foreign']}")
            check(not page.errors(), f"no console error at device pixel ratio {scale}")
        finally:
            driver.quit()


def run_all(args, site, browsers):
    rng = random.Random(11)
    driver = browsers.start("1280,1024")
    page = Page(driver, site.url)

    def on_fresh_page(test, *test_args):
        state = page.fresh()
        check(state is not None and state["level"] == 1 and state["sound"] and state["score"] == 100,
              f"{test.__name__}: a fresh page, as on a first visit: {state}")
        return test(*test_args)

    def run(test, *test_args):
        """A section of checks given the page starts on a fresh one."""
        if test_args and test_args[0] is page:
            return run_checks(on_fresh_page, test, *test_args, name=test.__name__)
        return run_checks(test, *test_args)

    if run_checks(test_load_and_pixels, page, args.pictures):
        check(page.js("return window.tumbix.scale()") == 2, "a 1280 x 1024 window shows the design twice as large")
        run(test_slide_and_walk, page, args.engine)
        run(test_walk_under_dialog, page, args.engine)
        run(test_screen_reader, page)
        run(test_refused_and_middle, page)
        run(test_keyboard_slide, page, args.engine, args.pictures, args.screenshot)
        run(test_touch, page, args.engine)
        run(test_end_of_level_and_reload, page, args.engine)
        run(test_colour_safe, page, args.pictures)
        run(test_menus_and_dialogs, page)
        run(test_windows_are_the_description, page)
        run(test_settings_files, page, rng)
        run(measure, page, args.site)
        run(test_quit, page, args.engine)
        errors = page.errors()
        check(not errors, f"no error in the browser's console: {errors[:3]}")
    browsers.quit(driver)
    run(test_pixel_ratios, site.url, args.pictures)
    run(test_sound_off_silences, site.url)


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine", "pictures"), may=("screenshot",)))
