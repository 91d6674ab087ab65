#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's pictures as the site sends them: every WebP, decoded by a headless Chromium as the
# page decodes it (an image drawn on a canvas), has every pixel of the PNG the asset tool wrote,
# alpha included, and is the smaller file; the site holds no other PNG than the installed page's
# icons; and the background on the page's own screen, around the board, is the PNG's pixels.
#
# Usage: pictures_test.py --site DIR --made DIR_WITH_THE_ASSET_TOOLS_PNGS
import base64
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import DECODE_PIXELS_JS, Page, check, run_browser_test, wait_for  # noqa: E402

KEPT_PNGS = {"icon-192.png", "icon-512.png"}

# Two pictures' pixels compared: [width, height of each, how many RGBA values differ, the first
# pixel that differs], or a string when one cannot be decoded.
SAME_JS = r"""
const [webpUrl, pngUrl, done] = arguments;
""" + DECODE_PIXELS_JS + r"""
Promise.all([pixels(webpUrl), pixels(pngUrl)]).then(([[w, h, a], [pw, ph, b]]) => {
  let differ = 0, first = -1;
  for (let i = 0; i < Math.min(a.length, b.length); ++i) {
    if (a[i] !== b[i]) { ++differ; if (first < 0) first = i >> 2; }
  }
  done([[w, h], [pw, ph], differ, first]);
}, (e) => done(String(e)));
"""
# The page's screen at one device pixel per design pixel against the background PNG, outside
# the board (design 5, 90 to 365, 360): how many pixels differ, and the first.
BACKGROUND_JS = r"""
const [pngUrl, done] = arguments;
""" + DECODE_PIXELS_JS + r"""
pixels(pngUrl).then(([width, height, want]) => {
  const screen = document.getElementById('screen');
  if (screen.width !== width || screen.height !== height) { done('screen ' + screen.width + ' x ' + screen.height); return; }
  const got = screen.getContext('2d').getImageData(0, 0, width, height).data;
  let differ = 0, first = null;
  for (let y = 0; y < height; ++y) for (let x = 0; x < width; ++x) {
    if (x >= 5 && x < 365 && y >= 90 && y < 360) continue;
    const i = (y * width + x) * 4;
    if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
      ++differ;
      if (!first) first = [x, y];
    }
  }
  done([differ, first]);
}, () => done('cannot decode the background PNG'));
"""


def png_url(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def site_files(site, ending):
    return sorted(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
                  for folder, _, names in os.walk(site) for name in names if name.endswith(ending))


def test_same_pixels(page, site, made):
    pictures = site_files(site, ".webp")
    check(len(pictures) >= 12 + 4 * 7, f"the site sends its pictures as WebP: {pictures}")
    for webp in pictures:
        png = os.path.join(made, webp[:-len(".webp")] + ".png")
        if not check(os.path.isfile(png), f"{webp} has the asset tool's PNG beside it"):
            continue
        compared = page.d.execute_async_script(SAME_JS, page.url + webp, png_url(png))
        check(isinstance(compared, list) and compared[0] == compared[1] and compared[2] == 0,
              f"{webp} decodes to the PNG's pixels ([webp size, png size, values differing, first "
              f"pixel]: {compared})")
        smaller = os.path.getsize(os.path.join(site, webp)), os.path.getsize(png)
        check(smaller[0] < smaller[1], f"{webp} is smaller than its PNG (bytes: {smaller})")
    others = set(site_files(site, ".png")) - KEPT_PNGS
    check(not others, f"the site holds no PNG but the installed page's icons: {sorted(others)}")


def test_background_drawn(page, made):
    wait_for(lambda: page.js("return performance.getEntriesByName('tumbix-first-full-frame').length"))
    found = page.d.execute_async_script(BACKGROUND_JS, png_url(os.path.join(made, "KWBG_256.png")))
    check(found == [0, None], f"the page draws the background's own pixels around the board "
          f"([differing pixels, first]: {found})")


def run_all(args, site, browsers):
    page = Page(browsers.start(), site.url)
    check(page.open() is not None, "the page loads")
    test_background_drawn(page, args.made)
    test_same_pixels(page, args.site, args.made)
    errors = page.errors()
    check(not errors, f"no error in the console: {errors[:3]}")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("made",)))
