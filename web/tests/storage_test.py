#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# What the page keeps in the browser, in a headless Chromium: a new best score survives a reload
# made the moment the end-of-level box appears and a browser killed outright; with site data
# blocked, and with every write aborted, the notice shows once and the game plays on (and a
# write that works again stores what was lost); two tabs, the older one closed last, keep the
# newer one's best, which the older one's list shows as soon as it is stored; a stored entry damaged to claim a folder is replaced at the next save.
#
# Usage: storage_test.py --site DIR --engine TUMBIX_ENGINE
import os
import signal
import sys
import tempfile
import time

from selenium.common.exceptions import WebDriverException

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (Page, check, play_to_the_end, run_browser_test, run_checks, start_browser,  # noqa: E402
                          wait_for)

NOTICE = "Your browser is not keeping this site's data, so scores will be lost when you leave."

# Aborts every transaction that writes, until the page sets window.tumbixWritesWork.
ABORT_WRITES_JS = r"""
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function (...args) {
  const request = put.apply(this, args);
  if (!window.tumbixWritesWork) this.transaction.abort();
  return request;
};
"""

# The stored record of the settings file, as {mode, text} (null when there is none).
STORED_JS = r"""
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/tumbix');
open.onsuccess = () => {
  const db = open.result;
  if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(null); return; }
  const get = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/tumbix/tumbix.ini');
  get.onsuccess = () => {
    const r = get.result;
    db.close();
    done(r ? {mode: r.mode, text: r.contents ? new TextDecoder('latin1').decode(r.contents) : null} : null);
  };
};
open.onerror = () => done('no database');
"""

# A record that claims the settings file is a folder, put where the file's record goes.
DAMAGE_JS = r"""
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/tumbix', 21);
open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
open.onsuccess = () => {
  const db = open.result;
  const t = db.transaction(['FILE_DATA'], 'readwrite');
  t.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0o40777}, '/tumbix/tumbix.ini');
  t.oncomplete = () => { db.close(); done(true); };
  t.onerror = () => done(false);
};
"""


def children(pid):
    """The processes whose parent is pid: the browser chromedriver started."""
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as f:
                    stat = f.read()
            except OSError:
                continue
            if int(stat.rsplit(")", 1)[1].split()[1]) == pid:
                found.append(int(entry))
    return found


def gone(pid):
    """Whether the process has ended (a zombie has: it only waits to be reaped)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def best_line(page, level=1):
    return page.list_lines()[level - 1]


def notice_shown(page):
    return page.js("const n = document.getElementById('storageNotice'); return !!n && !n.hidden")


def stores(page):
    return page.js("return window.tumbix.storesDone()")


def win_level(page, engine, what):
    """Level 1 played to its end: its score, with the end-of-level box open."""
    if not check(play_to_the_end(page, engine) and page.dialog() == "frmEOGame", f"{what}: level 1 is played to its end"):
        return None
    return page.state()["score"]


def answer_next(page):
    page.keys("\ue007")  # Return: Next Level
    return wait_for(lambda: page.dialog() is None and page.state()["level"] == 2)


def toggle_sound(page):
    sound = page.state()["sound"]
    page.js("window.dispatchEvent(new KeyboardEvent('keydown', {key: 's', ctrlKey: true}))")
    return wait_for(lambda: page.state()["sound"] != sound)


def test_reload_at_once(url, engine):
    driver = start_browser()
    try:
        page = Page(driver, url)
        page.open()
        score = win_level(page, engine, "reload")
        if score is None:
            return
        driver.refresh()  # at once, the box still open
        check(page.wait_loaded() is not None and best_line(page) == f"Level{1:3d}{score:8d}",
              f"a reload the moment the end-of-level box shows keeps the new best {score}: {best_line(page)!r}")
    finally:
        driver.quit()


def test_killed(url, engine):
    profile = tempfile.mkdtemp(prefix="tumbix-killed-")
    driver = start_browser(profile=profile)
    score = None
    killed = []
    try:
        page = Page(driver, url)
        page.open()
        before = stores(page)
        score = win_level(page, engine, "killed")
        if score is not None:
            check(wait_for(lambda: stores(page) > before), "the new best is stored while the box shows")
        killed = children(driver.service.process.pid)
        for pid in killed:
            os.kill(pid, signal.SIGKILL)
    finally:
        try:
            driver.quit()
        except WebDriverException:
            pass
    if score is None:
        return
    # The next browser takes over the profile only once the killed one has ended.
    wait_for(lambda: all(gone(pid) for pid in killed))
    driver = start_browser(profile=profile)
    try:
        page = Page(driver, url)
        check(page.open() is not None and best_line(page) == f"Level{1:3d}{score:8d}",
              f"after the browser was killed the best {score} is kept: {best_line(page)!r}")
    finally:
        driver.quit()


def test_blocked(url):
    driver = start_browser(prefs={"profile.default_content_setting_values.cookies": 2})
    try:
        page = Page(driver, url)
        check(page.open() is not None, "with site data blocked the game loads")
        if not check(wait_for(lambda: notice_shown(page)), "with site data blocked the notice shows"):
            return
        check(page.js("return document.querySelector('#storageNotice span').textContent").split() == NOTICE.split(),
              "in the game's words")
        page.js("document.querySelector('#storageNotice button').click()")
        check(toggle_sound(page) and toggle_sound(page), "the game plays on: Sound Effects switches off and on")
        time.sleep(0.3)
        check(not notice_shown(page), "the notice shows once, not at each save")
    finally:
        driver.quit()


def test_writes_aborted(url):
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": ABORT_WRITES_JS})
        page = Page(driver, url)
        page.open()
        check(toggle_sound(page), "Sound Effects switches off while every write is aborted")
        if not check(wait_for(lambda: notice_shown(page)), "the failed write shows the notice"):
            return
        page.js("document.querySelector('#storageNotice button').click()")
        check(toggle_sound(page) and toggle_sound(page), "the game plays on")
        time.sleep(0.3)
        check(not notice_shown(page), "the notice shows once")
        page.js("window.tumbixWritesWork = true")
        before = stores(page)
        check(toggle_sound(page), "Sound Effects switches on again once writes work")
        check(wait_for(lambda: stores(page) > before), "the next save is stored")
        sound = page.state()["sound"]
        driver.refresh()
        check(page.wait_loaded() is not None and page.state()["sound"] == sound,
              "after a reload the switch is as last saved")
    finally:
        driver.quit()


def test_two_tabs(url, engine):
    """Tab B opened first; tab A wins level 1 and is closed; B changes a switch and is closed last."""
    driver = start_browser()
    try:
        tab_b = Page(driver, url)
        tab_b.open()
        b_handle = driver.current_window_handle
        driver.switch_to.new_window("tab")
        tab_a = Page(driver, url)
        tab_a.open()
        score = win_level(tab_a, engine, "two tabs")
        if score is None:
            return
        answer_next(tab_a)
        driver.close()
        driver.switch_to.window(b_handle)
        newer = f"Level{1:3d}{score:8d}"
        check(wait_for(lambda: best_line(tab_b) == newer),
              f"the older tab's list shows the newer tab's best {score} once it is stored: {best_line(tab_b)!r}")
        check(toggle_sound(tab_b), "the older tab changes Sound Effects after the win")
        driver.switch_to.new_window("tab")
        spare = driver.current_window_handle
        driver.switch_to.window(b_handle)
        driver.close()
        driver.switch_to.window(spare)
        fresh = Page(driver, url)
        fresh.open()
        check(best_line(fresh) == f"Level{1:3d}{score:8d}",
              f"a new tab shows the newer tab's best {score}, not the older tab's 0: {best_line(fresh)!r}")
        check(fresh.state()["sound"] is False, "and the older tab's own change, Sound Effects off")
    finally:
        driver.quit()


def test_damaged_entry(url):
    driver = start_browser()
    try:
        page = Page(driver, url)
        page.open()
        check(driver.execute_async_script(DAMAGE_JS), "the stored entry is damaged to claim a folder")
        driver.refresh()
        check(page.wait_loaded() is not None, "the page loads over the damaged entry")
        before = stores(page)
        check(toggle_sound(page), "Sound Effects switches off")
        check(wait_for(lambda: stores(page) > before), "the save is stored")
        stored = driver.execute_async_script(STORED_JS)
        check(stored and stored["mode"] & 0o170000 == 0o100000 and "Sounds=N" in (stored["text"] or ""),
              f"the damaged entry is replaced by the settings file: {stored}")
        driver.refresh()
        check(page.wait_loaded() is not None and page.state()["sound"] is False, "and read back after a reload")
        check(not notice_shown(page), "no notice: nothing was lost")
    finally:
        driver.quit()


def run_all(args, site, browsers):
    run_checks(test_reload_at_once, site.url, args.engine)
    run_checks(test_killed, site.url, args.engine)
    run_checks(test_blocked, site.url)
    run_checks(test_writes_aborted, site.url)
    run_checks(test_two_tabs, site.url, args.engine)
    run_checks(test_damaged_entry, site.url)


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine",)))
