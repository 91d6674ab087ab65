#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page in the browser's language, in a headless Chromium whose languages are set as a
# player's would be: with German first, the menus, their shortcuts, every dialog, the message box,
# the game's own texts (the list, the rating, the cells and values heard by a screen reader), the
# background and the tutorial pages are German, no text of a dialog overflows its box, and a level
# played to its end shows the German end-of-level box; Brazilian Portuguese is found for "pt-BR"
# and for "pt"; a language the game does not have, before English, leaves the page English; the
# loading screen and its failure speak the browser's language before any catalogue has come.
#
# Usage: browser_languages_test.py --site DIR --engine TUMBIX_ENGINE [--screenshots DIR]
import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import (Page, check, play_to_the_end, run_browser_test, run_checks, start_browser,  # noqa: E402
                          wait_for)

# Texts of the open dialog whose content is wider than their box.
OVERFLOWING_JS = r"""
const dialog = document.querySelector('dialog[open]');
if (!dialog) return null;
return [...dialog.querySelectorAll('.label, button.command, .title')]
  .filter((e) => e.getClientRects().length && e.scrollWidth > e.clientWidth + 1)
  .map((e) => e.textContent + ' (' + e.scrollWidth + ' > ' + e.clientWidth + ')');
"""


def open_page(driver, url, languages):
    """The page as a browser with these languages (navigator.languages) first loads it."""
    agent = driver.execute_script("return navigator.userAgent")
    driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                           {"userAgent": agent, "acceptLanguage": ",".join(languages)})
    page = Page(driver, url)
    check(page.open() is not None, f"the page loads with the languages {languages}")
    return page


def texts(page, selector, root="document"):
    return page.js(f"return [...{root}.querySelectorAll(arguments[0])].map(e => e.textContent)", selector)


def text_of(page, selector):
    return page.js("const e = document.querySelector(arguments[0]); return e ? e.textContent : null;", selector)


def key_with_ctrl(page, key):
    page.d.execute_script("document.getElementById('board').focus()")
    page.keys(Keys.CONTROL, key)


def wait_dialog(page, name):
    return wait_for(lambda: page.dialog() == name)


def close_dialog(page):
    page.keys(Keys.ESCAPE)
    return wait_for(lambda: page.dialog() is None)


def no_overflow(page, what):
    overflowing = page.js(OVERFLOWING_JS)
    check(overflowing == [], f"no text of {what} overflows its box: {overflowing}")


def test_german(page, engine_path, screenshots):
    check(page.js("return document.documentElement.lang") == "de", "the page's language is de")
    check(texts(page, ".menu-title") == ["Datei", "Spiel", "Hilfe"], "the menu bar is German")
    check(page.js("return [...document.querySelectorAll('.menu-title')].map(e => e.dataset.key)") ==
          ["d", "s", "h"], "with the access keys D, S and H")
    items = texts(page, ".menu-item .text")
    check(items[:2] == ["Einstellungsdatei herunterladen", "Einstellungsdatei laden..."] and
          "Level neu starten" in items and "Farbsichere Kacheln" in items and "Anleitung" in items,
          f"the menus' commands are German: {items}")
    check("Strg+R" in texts(page, ".menu-item .shortcut"), "the shortcuts name Strg")
    check(page.list_lines()[0] == "Level  1       0", "the best-score list's lines keep their columns")
    check(text_of(page, "#lblRating .shown") == "Anfänger Stufe 1", "the rating title is German")
    check(text_of(page, "#lblScore .heard") == "Punkte 100", "the score is heard in German")
    cell = page.js("return document.querySelector('#board [role=gridcell]').textContent")
    check(cell is not None and cell.startswith("Spalte 1, Zeile 1: ") and "hier steht das Ding" in cell,
          f"a cell is heard in the game's German words: {cell!r}")
    check(page.js("return document.getElementById('board').getAttribute('aria-label')") == "Spielfeld",
          "the board is named Spielfeld")

    key_with_ctrl(page, "j")
    if check(wait_dialog(page, "frmJump"), "Strg+J opens the jump dialog"):
        check(text_of(page, "#frmJump .title") == "Neues Level wählen", "its caption is German")
        check(text_of(page, "#lblNow") == "Du bist gerade in Level 1", "it says where the player is")
        check(text_of(page, "#cmdCancel") == "Abbruch", "its cancel button is German")
        no_overflow(page, "the jump dialog")
        close_dialog(page)

    page.keys(Keys.F1)
    if check(wait_dialog(page, "frmTutorial"), "F1 opens the tutorial"):
        check(text_of(page, "#frmTutorial .title") == "Tumbix-Anleitung", "the tutorial's caption is German")
        check(texts(page, "#btnPrev, #btnNext") == ["Zurück", "Weiter"], "its buttons are German")
        src = page.js("return document.getElementById('imgHlp').src")
        loaded = wait_for(lambda: page.js("const i = document.getElementById('imgHlp');"
                                          "return i.complete && i.naturalWidth === 429"))
        check(src.endswith("/de/Hlp1_256.webp") and loaded, f"it shows the German page 1: {src}")
        no_overflow(page, "the tutorial")
        close_dialog(page)
    check(page.js("return background.src").endswith("/de/KWBG_256.webp"), "the background is the German one")

    page.js("runCommand('mnuAbout')")
    if check(wait_dialog(page, "frmAbout"), "the About box opens"):
        check(text_of(page, "#frmAbout .title") == "Über Tumbix!", "its caption is German")
        no_overflow(page, "the About box")
        close_dialog(page)

    page.js("runCommand('mnuResetScores')")
    if check(wait_dialog(page, "msgYesNo"), "Reset All Scores asks first"):
        check(texts(page, "#msgYesNo button.command") == ["Ja", "Nein"], "with Ja and Nein")
        question = " ".join(texts(page, "#msgYesNo .message-text div"))
        check(question.startswith("Willst du wirklich"), f"in German: {question!r}")
        close_dialog(page)

    reached = play_to_the_end(page, engine_path)
    if check(reached and page.dialog() == "frmEOGame", "a level played to its end opens the end-of-level box"):
        check(text_of(page, "#frmEOGame .title") == "Ende von Level 1", "its caption is German")
        check(text_of(page, "#lblComment") == "Neuer Rekord für dieses Level! Bisher: 0",
              "it says a new best was set, in German")
        check(texts(page, "#frmEOGame button.command") ==
              ["Nochmal", "Nächstes Level", "Level wählen", "Spiel beenden"], "its buttons are German")
        no_overflow(page, "the end-of-level box")
        if screenshots:
            page.d.save_screenshot(os.path.join(screenshots, "web-end-of-level-de.png"))
        page.keys(Keys.RETURN)
        wait_for(lambda: page.dialog() is None and page.state()["level"] == 2)


def test_portuguese(driver, url):
    for languages in (["pt-BR"], ["pt", "en"]):
        page = open_page(driver, url, languages)
        check(page.js("return Words.language()") == "pt_BR" and
              texts(page, ".menu-title") == ["Arquivo", "Jogo", "Ajuda"],
              f"{languages} gives the Brazilian Portuguese page")
        line = page.list_lines()[0]
        check(line.startswith("Fase   1 ") and len(line) == 16, f"its list says Fase: {line!r}")


LOADING_JS = r"""
const box = document.getElementById('loading');
return box && {text: box.querySelector('.loading-text').textContent, bytes: box.querySelector('.loading-bytes').textContent,
  error: box.querySelector('.loading-error').hidden ? null : box.querySelector('.loading-error').textContent,
  retry: box.querySelector('.loading-retry').hidden ? null : box.querySelector('.loading-retry').textContent};
"""


def test_loading_screen(url):
    """The loading screen, which shows before any catalogue has come, in the browser's language:
    its words, the bytes fetched, and a module that cannot be fetched."""
    cases = (
        (["de-DE", "de"], "Tumbix wird geladen\u2026", " KB",
         "Tumbix konnte nicht geladen werden: tumbix.wasm (keine Verbindung).", "Erneut versuchen"),
        (["fr-FR"], "Chargement de Tumbix\u2026", "\u00a0Ko",
         "Impossible de charger Tumbix\u00a0: tumbix.wasm (pas de connexion).", "R\u00e9essayer"),
        (["en-US"], "Loading Tumbix\u2026", " KB", "Tumbix could not be loaded: tumbix.wasm (no connection).", "Retry"),
    )
    for languages, loading, unit, failed, retry in cases:
        driver = start_browser()
        try:
            page = Page(driver, url)
            agent = driver.execute_script("return navigator.userAgent")
            driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                                   {"userAgent": agent, "acceptLanguage": ",".join(languages)})
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                                   {"offline": False, "latency": 50, "downloadThroughput": 16 * 1024,
                                    "uploadThroughput": -1})
            driver.execute_cdp_cmd("Page.navigate", {"url": url})
            seen = wait_for(lambda: (lambda s: s if s and s["bytes"] else None)(page.js_now(LOADING_JS)), step=0.02)
            check(seen and seen["text"] == loading and seen["bytes"].endswith(unit),
                  f"{languages}: the loading screen says {loading!r} with the bytes in {unit!r}: {seen}")
            page.wait_loaded()
            driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                                   {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*tumbix.wasm"]})
            driver.execute_cdp_cmd("Page.navigate", {"url": url})
            shown = wait_for(lambda: (lambda s: s if s and s["error"] else None)(page.js(LOADING_JS)))
            check(shown and shown["error"] == failed and shown["retry"] == retry,
                  f"{languages}: a module that cannot be fetched is told as {failed!r} with {retry!r}: {shown}")
        finally:
            driver.quit()


def test_unknown_before_english(driver, url):
    page = open_page(driver, url, ["nl-NL", "en-GB", "de"])
    check(page.js("return Words.language()") == "" and texts(page, ".menu-title") == ["File", "Game", "Help"],
          "a language the game lacks, then English, leaves the page English")
    check(page.js("return document.documentElement.lang") == "en", "and the page's language en")


def run_all(args, site, browsers):
    driver = browsers.start("1280,1024")
    page = open_page(driver, site.url, ["de-DE", "de", "en-US"])
    run_checks(test_german, page, args.engine, args.screenshots)
    errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    check(errors == [], f"the console shows no errors: {errors}")
    run_checks(test_portuguese, driver, site.url)
    run_checks(test_unknown_before_english, driver, site.url)
    run_checks(test_loading_screen, site.url)


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine",), may=("screenshots",)))
