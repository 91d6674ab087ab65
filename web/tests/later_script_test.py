#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's later script (later.js: the dialogs' windows, Share and the clipboard), in a
# headless Chromium: fetched only once the first board is drawn; a dialog asked for before it
# has come (the game's Jump question, the page's own tutorial) opens once it is in, the board
# taking no click meanwhile and taking them again after; a script that cannot be fetched is
# named on the loading screen, as any file of the page that fails.
#
# Usage: later_script_test.py --site DIR
import functools
import http.server
import os
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
import serve  # noqa: E402
from browser_test import PATIENCE, Page, check, run_browser_test, slide_cells, wait_for  # noqa: E402

# Open while later.js may be sent; the server holds its request until then.
gate = threading.Event()


class GatedSite(serve.SiteHandler):
    def send_head(self):
        if self.path.split("?", 1)[0] == "/later.js":
            gate.wait(PATIENCE)
        return super().send_head()


def serve_gated(site_dir):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(GatedSite, directory=site_dir))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def press(page, key, **mods):
    page.js_now("window.dispatchEvent(new KeyboardEvent('keydown', Object.assign({key: %r}, %s)))"
                % (key, "{ctrlKey: true}" if mods.get("ctrl") else "{}"))


def click(page, cell):
    """A left click on a cell through the DevTools protocol, which does not wait for the page's
    load (the held script holds it back)."""
    r = page.js_now(f"return window.tumbix.cellRect({cell})")
    x, y = r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
    for kind in ("mousePressed", "mouseReleased"):
        page.d.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


def test_asked_before_it_comes(page, url, name, key, ctrl, close):
    gate.clear()
    page.d.execute_cdp_cmd("Page.navigate", {"url": url})
    drawn = wait_for(lambda: page.js_now("return !!(window.tumbix && window.tumbix.state() &&"
                                         " performance.getEntriesByName('tumbix-first-board').length)"))
    if not check(drawn, f"{name}: the first board is drawn while later.js is held back"):
        gate.set()
        return
    check(page.js_now("return laterScriptIn") is False, f"{name}: later.js is not in yet")
    before = page.js_now("return window.tumbix.state()")
    press(page, key, ctrl=ctrl)
    cell = slide_cells(before)[0]
    click(page, cell)
    # Whatever the click might have done has happened once two frames have gone by.
    page.d.execute_cdp_cmd("Runtime.evaluate", {
        "expression": "new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)))",
        "awaitPromise": True})
    waiting = page.js_now("return [window.tumbix.state().board, window.tumbix.dialog()]")
    check(waiting == [before["board"], None],
          f"{name}: asked for, no dialog shows yet and the board takes no click: {waiting}")
    gate.set()
    check(wait_for(lambda: page.dialog() == name), f"{name} opens once later.js has come")
    page.js(f"document.getElementById('{close}').click()")
    check(wait_for(lambda: page.dialog() is None), f"{name} closes")
    click(page, cell)
    check(wait_for(lambda: page.state()["board"] != before["board"]),
          f"{name}: once it is closed, a click on the board slides")
    check(not page.errors(), f"{name}: no error in the console")


def test_failed_fetch(page, url):
    page.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*later.js"]})
    try:
        page.d.get(url)
        failed = wait_for(lambda: page.js("return document.documentElement.dataset.loading === 'failed' &&"
                                          " document.querySelector('#loading .loading-error').textContent"))
        check(failed and "later.js" in failed and page.js(
              "return !document.querySelector('#loading .loading-retry').hidden"),
              f"a later.js that cannot be fetched is named as a failed load, with Retry: {failed}")
    finally:
        page.d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})


def fetched_after_first_board(page):
    return page.js("""const board = performance.getEntriesByName('tumbix-first-board')[0].startTime;
      return performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/later.js'))
        .map((e) => e.startTime >= board);""")


def run_all(args, site, browsers):
    server, url = serve_gated(args.site)
    try:
        driver = browsers.start()
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        page = Page(driver, site.url)
        check(page.open() is not None, "the page loads")
        check(wait_for(lambda: page.js("return laterScriptIn")) and fetched_after_first_board(page) == [True],
              f"later.js is fetched once, after the first board: {fetched_after_first_board(page)}")
        for name, key, ctrl, close in (("frmJump", "j", True, "cmdCancel"), ("frmTutorial", "F1", False, "btnCancel")):
            test_asked_before_it_comes(page, url, name, key, ctrl, close)
        test_failed_fetch(page, site.url)
    finally:
        gate.set()
        server.shutdown()


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all))
