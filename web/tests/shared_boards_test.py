#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Board codes and today's board on the page, in a headless Chromium: the day's board of a fixed
# date is the one the native engine tool and the desktop's core draw (read through the test
# hook), two dates give two boards, #board=CODE and #today in the address open those boards, a
# bad code in the address is refused with its message and changes nothing, and the menus' Copy
# Board Code, Play Board Code and Today's Board and Share work as on the desktop.
#
# Usage: shared_boards_test.py --site DIR --engine TUMBIX_ENGINE
import os
import subprocess
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Page, check, run_browser_test, run_checks, wait_for  # noqa: E402


def engine_today(engine, date):
    """tumbix-engine today DATE: level, board and code."""
    out = subprocess.run([engine, "today", date], capture_output=True, text=True, check=True).stdout.split()
    return {"level": int(out[0]), "board": out[1], "code": out[2]}


def engine_board(engine, code):
    """tumbix-engine board CODE: the level and the board, or the refusal's message."""
    run = subprocess.run([engine, "board", code], capture_output=True, text=True)
    if run.returncode != 0:
        return {"error": run.stderr.strip().split(": ", 2)[-1]}
    level, board = run.stdout.split()
    return {"level": int(level), "board": board}


def open_at(page, fragment):
    """The page loaded afresh at its address with the fragment, once the address's board (if
    any) has started or its message shows."""
    page.d.get("about:blank")
    page.d.get(page.url + fragment)
    return page.wait_loaded()


def message_text(page):
    return page.js("return [...document.querySelectorAll('#msgOk .message-text div')]"
                   ".map(d => d.textContent).join('\\r')")


def test_daily_boards(page, engine):
    if not check(page.open(), "the page loads"):
        return
    dates = ["2026-12-21", "2026-12-22", "2027-02-28"]
    boards = {}
    for date in dates:
        expected = engine_today(engine, date)
        shown = page.js("return window.tumbix.dailyBoard(arguments[0])", date)
        check(shown == expected, f"the page's board of {date} is the engine's: {shown} / {expected}")
        boards[date] = expected["board"]
    check(len(set(boards.values())) == len(dates), "different dates give different boards")
    check(page.js("return window.tumbix.dailyBoard('2026-02-29')") is None, "a day that does not exist has none")


def test_address(page, engine):
    # Today's board by the browser's own date, which is the page's local date.
    today = page.js("const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]"
                    ".map((n, i) => String(n).padStart(i ? 2 : 4, '0')).join('-')")
    expected = engine_today(engine, today)
    open_at(page, "#today")
    state = wait_for(lambda: page.state()["board"] == expected["board"] and page.state())
    check(state and state["level"] == expected["level"] and state["score"] == 100
          and state["thing"] == [1, 1], f"#today opens the board of {today}")

    other = engine_today(engine, "2031-07-04")
    open_at(page, "#board=" + other["code"].lower())
    state = wait_for(lambda: page.state()["board"] == other["board"] and page.state())
    check(state and state["level"] == other["level"], "#board=CODE opens that board at its level")
    check(page.js("return window.tumbix.boardCode()") == other["code"], "and its code is the one given")

    before = page.state()
    bad = other["code"][:-1] + ("1" if other["code"][-1] != "1" else "2")
    page.js("window.location.hash = arguments[0]", "board=" + bad)
    check(wait_for(lambda: page.dialog() == "msgOk"), "a bad code in the address shows a message")
    check(message_text(page) == engine_board(engine, bad)["error"],
          f"the message says what is wrong: {message_text(page)!r}")
    page.keys(Keys.RETURN)
    wait_for(lambda: page.dialog() is None)
    check(page.state()["board"] == before["board"] and page.state()["level"] == before["level"],
          "and nothing changes")

    # A link may carry a code of any length; one far longer than the module's stack is refused
    # as any wrong code is, and the game plays on.
    page.js("window.location.hash = arguments[0]", "board=" + "A" * 1500000)
    check(wait_for(lambda: page.dialog() == "msgOk"), "a code of 1.5 million letters shows a message")
    page.keys(Keys.RETURN)
    wait_for(lambda: page.dialog() is None)
    check(page.state()["board"] == before["board"], "and the game plays on with its board")


def clipboard(page):
    """The clipboard's text as the page can read it."""
    return page.d.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, () => done(null));")


def run_menu_item(page, name):
    """A Game menu item by its designed name, opened with the mouse as a player would."""
    page.d.find_element(By.CSS_SELECTOR, "#menubar .menu:nth-child(2) .menu-title").click()
    item = page.d.find_element(By.CSS_SELECTOR, f".menu-item[data-command='{name}']")
    page.d.execute_script("arguments[0].dispatchEvent(new MouseEvent('mouseup', {bubbles: true}))", item)


def test_menus(page, engine):
    # The clipboard may be read and written, as a player can allow; the share sheet is left out,
    # so Share copies its link.
    page.d.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": page.url.rstrip("/"), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    open_at(page, "")
    page.js("Object.defineProperty(navigator, 'share', {value: undefined, configurable: true})")
    start = page.state()
    run_menu_item(page, "mnuCopyBoardCode")
    copied = wait_for(lambda: clipboard(page))
    check(copied == page.js("return window.tumbix.boardCode()"), f"Copy Board Code puts the code on the clipboard: {copied}")
    check(engine_board(engine, copied or "") == {"level": start["level"], "board": start["board"]},
          "the engine reads the same board from it")

    page.d.find_element(By.ID, "board").send_keys(Keys.CONTROL, "r")
    wait_for(lambda: page.state()["board"] != start["board"])
    run_menu_item(page, "mnuPlayBoardCode")
    if not check(wait_for(lambda: page.dialog() == "frmBoardCode"), "Play Board Code opens its dialog"):
        return
    check(page.js("return document.getElementById('txtCode').value") == copied,
          "the clipboard's code is proposed")
    page.keys(Keys.RETURN)
    check(wait_for(lambda: page.dialog() is None and page.state()["board"] == start["board"]),
          "Return plays that board")

    run_menu_item(page, "mnuPlayBoardCode")
    wait_for(lambda: page.dialog() == "frmBoardCode")
    field = page.d.find_element(By.ID, "txtCode")
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys("7-ABC", Keys.RETURN)
    check(wait_for(lambda: page.dialog() == "msgOk")
          and message_text(page) == "A board code has 40 letters and digits after the dash; this one has 3.",
          "a short code is refused with its message")
    page.keys(Keys.RETURN)
    wait_for(lambda: page.dialog() is None)
    check(page.state()["board"] == start["board"], "and the board stays")

    run_menu_item(page, "mnuTodaysBoard")
    today = page.js("const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate()]"
                    ".map((n, i) => String(n).padStart(i ? 2 : 4, '0')).join('-')")
    check(wait_for(lambda: page.state()["board"] == engine_today(engine, today)["board"]),
          "Today's Board plays the day's board")

    run_menu_item(page, "mnuShare")
    check(wait_for(lambda: page.dialog() == "msgOk"), "Share without a share sheet says the link is copied")
    link = page.url + "#board=" + page.js("return window.tumbix.boardCode()")
    check(message_text(page).endswith(link), f"and names the link: {message_text(page)!r}")
    page.keys(Keys.RETURN)
    check(wait_for(lambda: clipboard(page) == link), "the link is on the clipboard")


def run_all(args, site, browsers):
    page = Page(browsers.start("1280,1024"), site.url)
    run_checks(test_daily_boards, page, args.engine)
    run_checks(test_address, page, args.engine)
    run_checks(test_menus, page, args.engine)
    errors = page.errors()
    check(not errors, f"no error in the browser's console: {errors[:3]}")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine",)))
