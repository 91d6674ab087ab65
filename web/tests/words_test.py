#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's menus as assistive software meets them, in a headless Chromium's accessibility tree:
# each menu named, its title's aria-expanded, the highlighted item as the open menu's
# aria-activedescendant, item names without the check mark (the state as aria-checked); and the
# keyboard cursor drawn on the board only while the board has the keys. The tutorial's pages on
# the page, in English and German: pictures of their own where the desktop's name clicks or Exit,
# and their words given to screen readers, naming taps and long presses and no Exit.
#
# Usage: words_test.py --site DIR --pictures DIR_WITH_TILESHEET_PNG --assets TUMBIX_ASSETS
import base64
import os
import subprocess
import sys
import tempfile

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (DECODE_PIXELS_JS, Page, ax_name, ax_property, ax_tree, check, compare_with_pictures,  # noqa: E402
                          dom_node, run_browser_test, run_checks, wait_for)

# Whether each of the page's six tutorial pictures has the same pixels as the desktop's (given as
# data addresses), both decoded by the browser.
SAME_PIXELS_JS = r"""
const [folder, desktop, done] = arguments;
""" + DECODE_PIXELS_JS + r"""
Promise.all(desktop.map(async (url, k) => {
  const [[, , a], [, , b]] = await Promise.all([pixels(folder + 'Hlp' + (k + 1) + '_256.webp'), pixels(url)]);
  return a.length === b.length && a.every((v, i) => v === b[i]);
})).then(done, (e) => done(String(e)));
"""

# The pages whose words differ on the page: the first three (clicks) and the last (Exit).
PAGE_WORDED = [True, True, True, False, False, True]


def desktop_pages(assets, language, into):
    """The desktop's six tutorial pages in a language, as the native tool draws them."""
    out = os.path.join(into, language or "en")
    command = [assets, out] if not language else [
        assets, "--language", language,
        os.path.join(os.path.dirname(assets), "translations", f"tumbix_{language}.qm"), out]
    subprocess.run(command, check=True, capture_output=True, timeout=60,
                   env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    urls = []
    for n in range(1, 7):
        with open(os.path.join(out, f"Hlp{n}_256.bmp"), "rb") as f:
            urls.append("data:image/bmp;base64," + base64.b64encode(f.read()).decode())
    return urls


def tutorial_heard(page):
    """Each tutorial page's accessible name and description, opened with its own button."""
    page.js("document.getElementById('board').focus()")
    key(page, "F1")
    if not check(wait_for(lambda: page.dialog() == "frmTutorial", 5), "F1 opens the tutorial"):
        return []
    heard = []
    for n in range(1, 7):
        if n > 1:
            page.js("document.getElementById('btnJump' + arguments[0]).click()", n - 1)
        wait_for(lambda: page.js("return document.getElementById('imgHlp').getAttribute('src')")
                 .endswith(f"Hlp{n}_256.webp") and
                 page.js("return document.getElementById('tutorialWords').textContent") != "", 5)
        _, by_dom = ax_tree(page)
        node = by_dom.get(dom_node(page, "imgHlp")) or {}
        heard.append((ax_name(node), (node.get("description") or {}).get("value", "")))
    key(page, "Escape")
    wait_for(lambda: page.dialog() is None, 5)
    return heard


def test_tutorial(page, assets, language, words):
    """words: a tap, a long press, a click and the Exit command as the language says them."""
    tap, long_press, click, exit_command = words
    name = language or "en"
    with tempfile.TemporaryDirectory(prefix="tumbix-pages-") as into:
        desktop = desktop_pages(assets, language, into)
    same = page.d.execute_async_script(SAME_PIXELS_JS, page.js("return Words.folder()"), desktop)
    check(same == [not worded for worded in PAGE_WORDED],
          f"{name}: the page's tutorial pictures are its own where the words differ, the "
          f"desktop's elsewhere (same as the desktop's: {same})")
    heard = tutorial_heard(page)
    if not check(len(heard) == 6 and all(name_ and said and name_ != said for name_, said in heard),
                 f"{name}: each tutorial page keeps its name and has its words as its description: {heard}"):
        return
    text = " ".join(said for _, said in heard)
    said = [words.lower() for _, words in heard]
    check(tap.lower() in said[0] and tap.lower() in said[1] and long_press.lower() in said[2],
          f"{name}: pages 1 to 3 name the tap and the long press: {heard[:3]}")
    check(click.lower() not in text.lower() and exit_command not in text and "+X" not in text,
          f"{name}: no page names a click or Exit: {text}")


def key(page, key, **mods):
    page.js("window.dispatchEvent(new KeyboardEvent('keydown', Object.assign({key: arguments[0]}, arguments[1])))",
            key, mods)


def menu_state(page, m):
    return page.js("""const holder = document.getElementById('menubar').children[arguments[0]];
      const title = holder.querySelector('.menu-title'), popup = holder.querySelector('.menu-popup');
      return {expanded: title.getAttribute('aria-expanded'), controls: title.getAttribute('aria-controls'),
              popup: popup.id, label: popup.getAttribute('aria-label'), focused: document.activeElement === popup,
              active: popup.getAttribute('aria-activedescendant'),
              highlighted: (popup.querySelector('.menu-item.active') || {}).id || null};""", m)


def test_menus(page):
    check(menu_state(page, 1)["expanded"] == "false", "a closed menu's title says aria-expanded false")
    key(page, "g", altKey=True)
    game = menu_state(page, 1)
    check(game["expanded"] == "true" and game["controls"] == game["popup"] and game["label"] == "Game",
          f"Alt+G opens the Game menu: its title expanded, controlling the menu named Game: {game}")
    check(game["focused"] and game["active"] and game["active"] == game["highlighted"],
          f"the open menu has the keys, its highlighted item as aria-activedescendant: {game}")
    key(page, "ArrowDown")
    moved = menu_state(page, 1)
    check(moved["active"] == moved["highlighted"] and moved["active"] != game["active"],
          f"the arrow moves the active item with the highlight: {game['active']} then {moved['active']}")
    _, by_dom = ax_tree(page)
    names = {}
    for command in ("mnuSndFX", "mnuRestartLevel"):
        element = page.js("return document.querySelector('[data-command=' + arguments[0] + ']').id", command)
        node = by_dom.get(dom_node(page, element))
        names[command] = (ax_name(node), ax_property(node, "checked")) if node else None
    sound_checked = page.state()["sound"]
    check(names["mnuSndFX"] and names["mnuSndFX"][0] == "Sound Effects" and
          (names["mnuSndFX"][1] or {}).get("value") == ("true" if sound_checked else "false"),
          f"Sound Effects is named without its check mark, its state checked: {names['mnuSndFX']}")
    check(names["mnuRestartLevel"] and names["mnuRestartLevel"][0] == "Restart This Level",
          f"an item is named by its caption alone, not its shortcut: {names['mnuRestartLevel']}")
    key(page, "Escape")
    closed = menu_state(page, 1)
    check(closed["expanded"] == "false" and closed["active"] is None and
          page.js("return document.activeElement.id") == "board",
          f"Escape closes it: not expanded, the board has the keys again: {closed}")


def test_cursor_with_focus(page, pictures):
    page.d.find_element("id", "board").send_keys(Keys.ARROW_RIGHT)
    check(wait_for(lambda: page.state()["cursor"]["shown"]), "an arrow shows the keyboard cursor")
    state = page.state()
    cell = (state["cursor"]["row"] - 1) * 8 + state["cursor"]["col"] - 1
    wait_for(lambda: not compare_with_pictures(page, pictures)["bad"])
    check(not compare_with_pictures(page, pictures)["bad"], "with the board's keys the cursor's frame is drawn")
    page.keys(Keys.TAB)
    check(page.js("return document.activeElement.id") == "lstScores", "Tab gives the list the keys")
    bad = wait_for(lambda: compare_with_pictures(page, pictures)["bad"])
    check(page.state()["cursor"]["shown"] and bad and [b[0] for b in bad] == [cell],
          f"while the list has the keys the frame is not drawn on its cell {cell}: {bad}")
    page.keys(Keys.TAB)
    check(wait_for(lambda: not compare_with_pictures(page, pictures)["bad"]),
          "back on the board, the frame is drawn again")


def run_all(args, site, browsers):
    driver = browsers.start("1280,1024")
    page = Page(driver, site.url)
    if not check(page.open() is not None, "the page loads"):
        return
    run_checks(test_menus, page)
    run_checks(test_cursor_with_focus, page, args.pictures)
    run_checks(test_tutorial, page, args.assets, None, ("A tap", "long press", "click", "Exit"))
    check(not page.errors(), f"no error in the console: {page.errors()}")
    agent = driver.execute_script("return navigator.userAgent")
    driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "de"})
    german = Page(driver, site.url)
    if check(german.open() is not None and german.js("return Words.folder()") == "de/",
             "the page loads in German"):
        run_checks(test_tutorial, german, args.assets, "de", ("Tippen", "Drücke lange", "klick", "Beenden"),
                   name="test_tutorial (de)")
        check(not german.errors(), "no error in the German page's console")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("pictures", "assets")))
