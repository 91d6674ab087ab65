#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's menus as assistive software meets them, in a headless Chromium's accessibility tree:
# each menu named, its title's aria-expanded, the highlighted item as the open menu's
# aria-activedescendant, item names without the check mark (the state as aria-checked); and the
# keyboard cursor drawn on the board only while the board has the keys.
#
# Usage: words_test.py --site DIR --pictures DIR_WITH_TILESHEET_PNG
import argparse
import os
import sys

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (Page, Site, ax_name, ax_property, ax_tree, check, compare_with_pictures,  # noqa: E402
                          dom_node, results, start_browser, wait_for)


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--pictures", required=True)
    args = parser.parse_args()
    site = Site(args.site)
    driver = None
    try:
        driver = start_browser("1280,1024")
        page = Page(driver, site.url)
        if check(page.open() is not None, "the page loads"):
            for test, test_args in ((test_menus, (page,)), (test_cursor_with_focus, (page, args.pictures))):
                try:
                    test(*test_args)
                except Exception as e:  # noqa: BLE001 - any fault of the page fails; the rest still run
                    check(False, f"{test.__name__} stopped: {type(e).__name__}: {e}")
            check(not page.errors(), "no error in the console")
    except WebDriverException as e:
        check(False, f"the browser failed: {e.msg}")
    finally:
        if driver:
            driver.quit()
        site.close()
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 0 if results["failed"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
