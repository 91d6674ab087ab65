#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page on phones, tablets and laptops, emulated in a headless Chromium at their sizes and
# device pixel ratios: the menu bar, the 48 cells and every dialog lie inside the viewport, the
# board (and a tutorial page) on screen has each design pixel the same whole number of device
# pixels wide and high (read back from a screenshot), the view is not left scrolled by a dialog,
# every control a finger uses is hit over 24 x 24 CSS pixels at least, and on an upright phone
# the board fills the width in the stacked layout and a level is played to its end by taps.
#
# Usage: page_fit_test.py --site DIR --engine TUMBIX_ENGINE [--screenshots DIR_FOR_THE_UPRIGHT_PHONE]
import base64
import os
import sys
import time

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.actions.mouse_button import MouseButton

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Page, check, play_to_the_end, run_browser_test, run_checks, wait_for  # noqa: E402

# width, height (CSS pixels), device pixel ratio, a phone or tablet, and the layout and device
# pixels per design pixel expected there.
SCREENS = [
    (360, 640, 3, True, "stacked", 3),
    (390, 844, 3, True, "stacked", 3),
    (412, 915, 2.625, True, "stacked", 3),
    (915, 356, 2.625, True, "designed", 2),
    (1366, 768, 1, False, "designed", 1),
    (1366, 768, 1.25, False, "designed", 2),
    (768, 1024, 2, True, "designed", 2),
    (683, 384, 2, False, "designed", 1),  # 1366 x 768 zoomed to 200 %
]

# Each device pixel of a screenshot's rectangle against a design-sized picture: the pixel at
# (x, y) of the rectangle must be the picture's pixel (x div k, y div k). The picture is a canvas
# of the page (sampled at the top-left device pixel of each design pixel) or an image file.
BLOCKS_JS = r"""
const [shotUrl, rect, k, source, done] = arguments;
const load = (url) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = url; });
const pixels = (img, w, h) => { const c = document.createElement('canvas'); c.width = w; c.height = h;
  const x = c.getContext('2d'); x.drawImage(img, 0, 0); return x.getImageData(0, 0, w, h); };
(async () => {
  const shot = await load(shotUrl);
  const s = pixels(shot, shot.width, shot.height);
  let ref, at;
  if (source.canvas) {
    const c = document.getElementById(source.canvas);
    ref = c.getContext('2d').getImageData(0, 0, c.width, c.height);
    at = (px, py) => ((source.y * k + py * k) * ref.width + source.x * k + px * k) * 4;
  } else {
    const img = await load(source.url);
    ref = pixels(img, img.width, img.height);
    at = (px, py) => (py * ref.width + px) * 4;
  }
  let wrong = 0, first = null;
  for (let y = 0; y < rect.h; ++y) for (let x = 0; x < rect.w; ++x) {
    const si = ((rect.y + y) * s.width + rect.x + x) * 4, ri = at(Math.floor(x / k), Math.floor(y / k));
    if (s.data[si] !== ref.data[ri] || s.data[si + 1] !== ref.data[ri + 1] || s.data[si + 2] !== ref.data[ri + 2]) {
      if (!first) first = [x, y];
      ++wrong;
    }
  }
  done({shot: [shot.width, shot.height], wrong, first});
})();
"""

# What lies outside the viewport: the menu bar, the cells, and the open dialog.
OUTSIDE_JS = r"""
const v = window.visualViewport;
const w = v.width, h = v.height, slack = 0.01;
const out = [];
const inside = (r) => r.x >= -slack && r.y >= -slack && r.x + r.width <= w + slack && r.y + r.height <= h + slack;
const menubar = document.getElementById('menubar').getBoundingClientRect();
if (!inside(menubar)) out.push('menu bar');
for (let i = 0; i < 48; ++i) if (!inside(window.tumbix.cellRect(i))) out.push('cell ' + i);
const dialog = document.querySelector('dialog[open]');
if (dialog && !inside(dialog.getBoundingClientRect())) out.push('dialog ' + dialog.id);
return {out, scrolled: [window.scrollX, window.scrollY, document.scrollingElement.scrollLeft,
                        document.scrollingElement.scrollTop]};
"""

# The controls a finger may use now, each with the size it is hit over (its own box, or its
# invisible enlarged hit area) and whether a tap at its middle reaches it.
TARGETS_JS = r"""
const dialog = document.querySelector('dialog[open]');
const root = dialog || document;
const found = [...root.querySelectorAll('.menu-title, .menu-popup:not([hidden]) .menu-item, button.command, .caption .close')];
return found.filter((e) => e.getClientRects().length).map((e) => {
  const r = e.getBoundingClientRect();
  const after = getComputedStyle(e, '::after');
  const hitW = Math.max(r.width, after.content !== 'none' ? parseFloat(after.width) || 0 : 0);
  const hitH = Math.max(r.height, after.content !== 'none' ? parseFloat(after.height) || 0 : 0);
  const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return {name: e.id || e.textContent.trim(), w: hitW, h: hitH, reached: !!hit && e.contains(hit)};
});
"""


def emulate(driver, width, height, mobile):
    """The viewport's size and a touch screen. The ratio is the browser's own, given at its start:
    an emulated one lays the page out in CSS pixels and scales the result, unlike a real screen."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 0, "mobile": mobile})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})


def screenshot(page):
    return "data:image/png;base64," + page.d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]


def device_rect(page, script):
    """The element's rectangle in device pixels of the screenshot (its CSS box times the ratio)."""
    return page.js("const r = (" + script + ").getBoundingClientRect(), d = devicePixelRatio;"
                   "return {x: r.left * d, y: r.top * d, w: r.width * d, h: r.height * d};")


def whole(rect):
    """The rectangle rounded to device pixels, and whether it lay on whole device pixels."""
    rounded = {key: round(value) for key, value in rect.items()}
    return rounded, all(abs(rect[key] - rounded[key]) < 0.05 for key in rect)


def tap_at(page, x, y, hold=0.0):
    page.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    if hold:
        time.sleep(hold)
    page.d.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def tap(page, selector):
    r = page.js("return document.querySelector(arguments[0]).getBoundingClientRect()", selector)
    tap_at(page, r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)


class TapPage(Page):
    """A page played by a finger: a tap is the left click, a long press the right one."""

    def click_cell(self, index, button=MouseButton.LEFT, rim=False):
        x, y = self.cell_centre(index, 0.08, 0.08) if rim else self.cell_centre(index)
        tap_at(self, x, y, 0.7 if button == MouseButton.RIGHT else 0.0)


def check_fits(page, what):
    found = page.js(OUTSIDE_JS)
    check(not found["out"], f"{what}: the menu bar, the 48 cells and the dialog lie inside the viewport "
                            f"(outside: {found['out'][:4]})")
    check(not any(found["scrolled"]), f"{what}: the view is not scrolled ({found['scrolled']})")


def check_targets(page, what):
    small = [t for t in page.js(TARGETS_JS) if t["w"] < 24 - 0.01 or t["h"] < 24 - 0.01 or not t["reached"]]
    check(not small, f"{what}: every control is hit over 24 x 24 CSS pixels or more and a tap at its middle "
                     f"reaches it: {small[:3]}")


def check_board_pixels(page, what, scale):
    rect, on_grid = whole(device_rect(page, "document.getElementById('board')"))
    origin = page.js("const s = document.getElementById('board').style;"
                     "return [+s.getPropertyValue('--l'), +s.getPropertyValue('--t')]")
    source = {"canvas": "screen", "x": origin[0], "y": origin[1]}
    found = page.d.execute_async_script(BLOCKS_JS, screenshot(page), rect, scale, source)
    check(on_grid and rect["w"] == 360 * scale and found["wrong"] == 0,
          f"{what}: on the screenshot every board pixel is {scale} x {scale} device pixels of the design "
          f"({found['wrong']} device pixels differ, first at {found['first']}; board at {rect}; "
          f"screenshot {found['shot']})")


def check_tutorial_pixels(page, what, site):
    wait_for(lambda: page.js("const i = document.getElementById('imgHlp'); return i && i.complete"))
    scale = int(page.js("return +document.getElementById('frmTutorial').dataset.scale"))
    rect, on_grid = whole(device_rect(page, "document.getElementById('imgHlp')"))
    with open(os.path.join(site, "Hlp1_256.webp"), "rb") as f:
        url = "data:image/webp;base64," + base64.b64encode(f.read()).decode()
    found = page.d.execute_async_script(BLOCKS_JS, screenshot(page), rect, scale, {"url": url})
    check(on_grid and found["wrong"] == 0,
          f"{what}: the tutorial page shows each of its pixels as {scale} x {scale} device pixels "
          f"({found['wrong']} differ, first at {found['first']})")


def key(page, key, **mods):
    page.js("window.dispatchEvent(new KeyboardEvent('keydown', Object.assign({key: arguments[0]}, arguments[1])))",
            key, mods)


def check_dialogs(page, what, site, mobile):
    """Each dialog opened by its key (and, on a touch screen, Reset All Scores from the Game menu
    by taps): fitted, unscrolled, hit areas; closed again with the view unscrolled."""
    for name, opener in (("frmJump", lambda: key(page, "j", ctrlKey=True)),
                         ("frmTutorial", lambda: key(page, "F1")),
                         ("frmAbout", lambda: (key(page, "h", altKey=True), key(page, "a")))):
        opener()
        if not check(wait_for(lambda: page.dialog() == name), f"{what}: {name} opens"):
            continue
        check_fits(page, f"{what}, {name} open")
        check_targets(page, f"{what}, {name}")
        if name == "frmTutorial":
            check_tutorial_pixels(page, what, site)
        page.keys("\ue00c")  # Escape
        check(wait_for(lambda: page.dialog() is None), f"{what}: {name} closes with Escape")
        check_fits(page, f"{what}, {name} closed")
    if mobile:
        tap(page, "#menubar .menu:nth-child(2) .menu-title")
        check(wait_for(lambda: page.js("return !document.querySelector('#menubar .menu:nth-child(2) .menu-popup').hidden")),
              f"{what}: a tap opens the Game menu")
        check_targets(page, f"{what}, the Game menu open")
        tap(page, '[data-command="mnuResetScores"]')
        if check(wait_for(lambda: page.dialog() == "msgYesNo"), f"{what}: a tap on Reset All Scores asks"):
            check_fits(page, f"{what}, the question open")
            check_targets(page, f"{what}, the question")
            tap(page, "#msgYesNo .message-buttons button:last-child")
            check(wait_for(lambda: page.dialog() is None), f"{what}: a tap on No closes it")


def test_screen(driver, url, site, engine, screen, screenshots):
    width, height, ratio, mobile, layout, scale = screen
    what = f"{width} x {height} at {ratio}"
    emulate(driver, width, height, mobile)
    page = (TapPage if mobile else Page)(driver, url)
    if not check(page.open() is not None, f"{what}: the page loads"):
        return
    page.painted()
    shown = page.js("return window.tumbix.layout()")
    check(shown == {"name": layout, "deviceScale": scale},
          f"{what}: the {layout} layout at {scale} device pixels per design pixel ({shown})")
    check_fits(page, what)
    check_targets(page, what)
    check_board_pixels(page, what, scale)
    if screenshots and (width, height) == (360, 640):
        with open(os.path.join(screenshots, "web-portrait-phone.png"), "wb") as f:
            f.write(base64.b64decode(screenshot(page).split(",", 1)[1]))
    check_dialogs(page, what, site, mobile)
    if (width, height) == (360, 640):
        check(page.js("return window.tumbix.cellRect(7).x + window.tumbix.cellRect(7).width") == width
              and page.js("return window.tumbix.cellRect(0).x") == 0, f"{what}: the board fills the width exactly")
        reached = play_to_the_end(page, engine)
        if check(reached and page.dialog() == "frmEOGame", f"{what}: a level is played to its end by taps"):
            check_fits(page, f"{what}, the end-of-level box open")
            check_targets(page, f"{what}, the end-of-level box")
            tap(page, "#cmdNextLevel")
            check(wait_for(lambda: page.state()["level"] == 2 and page.dialog() is None),
                  f"{what}: a tap on Next Level starts level 2")
            check_fits(page, f"{what}, the end-of-level box closed")
    check(not page.errors(), f"{what}: no error in the console")


def test_turn(driver, url):
    """A phone at ratio 3 turned from upright to sideways and back: the page fits again each time
    without a reload."""
    emulate(driver, 390, 844, True)
    page = Page(driver, url)
    page.open()
    for width, height, layout, scale in ((844, 390, "designed", 3), (390, 844, "stacked", 3)):
        emulate(driver, width, height, True)
        shown = wait_for(lambda: page.js("return window.tumbix.layout()") == {"name": layout, "deviceScale": scale})
        check(shown, f"turned to {width} x {height}: the {layout} layout at {scale} device pixels per design pixel")
        check_fits(page, f"turned to {width} x {height}")
        check_board_pixels(page, f"turned to {width} x {height}", scale)


def run_all(args, site, browsers):
    # One browser for each ratio, started with it.
    for ratio in sorted({screen[2] for screen in SCREENS}):
        driver = None
        try:
            driver = browsers.start("800,600", str(ratio))
            for screen in (s for s in SCREENS if s[2] == ratio):
                run_checks(test_screen, driver, site.url, args.site, args.engine, screen, args.screenshots,
                           name=f"{screen[:3]}:")
            if ratio == 3:
                test_turn(driver, site.url)
        except WebDriverException as e:
            check(False, f"the browser at ratio {ratio} failed: {e.msg}")
        finally:
            if driver:
                browsers.quit(driver)


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("engine",), may=("screenshots",)))
