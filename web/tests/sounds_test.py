#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page's sound effects in a headless Chromium: they come from their own module, fetched only
# after the first board is drawn, and are the wave files the native asset tool writes, each
# sample equal or one step from it (the browser's maths library and the desktop's may differ in
# a last bit); the game's module carries no synthesiser.
#
# Usage: sounds_test.py --site DIR --pictures DIR_WITH_THE_WAVE_FILES
import base64
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser_test import Page, check, run_browser_test, wait_for  # noqa: E402

# In channel order, as the game numbers its effects.
WAVES = ["ERROR.WAV", "MVTILE.WAV", "MVTHING.WAV", "EOPUZ.WAV", "BONUS.WAV"]

# Each effect the page holds against its wave file's 16-bit samples: [samples in the page,
# samples in the file, samples that differ, the largest difference].
COMPARE_JS = r"""
const waves = arguments[0];
const effects = window.tumbix.soundEffects();
return waves.map((text, n) => {
  const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  const file = new Int16Array(bytes.buffer.slice(44));
  const page = effects[n] || [];
  let differ = 0, most = 0;
  for (let i = 0; i < Math.max(file.length, page.length); ++i) {
    const by = Math.abs(Math.round((page[i] || 0) * 32768) - (file[i] || 0));
    if (by) ++differ;
    most = Math.max(most, by);
  }
  return [page.length, file.length, differ, most];
});
"""

TIMES_JS = r"""
const board = performance.getEntriesByName('tumbix-first-board').map((m) => m.startTime)[0];
const fetched = performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/sounds.wasm'))
  .map((e) => e.startTime);
return {board, fetched};
"""


def run_all(args, site, browsers):
    waves = []
    for name in WAVES:
        with open(os.path.join(args.pictures, name), "rb") as f:
            waves.append(base64.b64encode(f.read()).decode())
    driver = browsers.start()
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
    page = Page(driver, site.url)
    check(page.open() is not None, "the page loads")
    check(wait_for(lambda: page.js("return window.tumbix.soundEffects().length === 5")),
          "the five effects are made")
    times = page.js(TIMES_JS)
    check(times["board"] is not None and len(times["fetched"]) == 1 and times["fetched"][0] > times["board"],
          f"sounds.wasm is fetched once, after the first board is drawn: {times}")
    compared = page.js(COMPARE_JS, waves)
    check(all(p == f and f > 0 and most <= 1 and differ * 1000 <= f for p, f, differ, most in compared),
          f"each effect is its wave file, nearly every sample equal and none more than a step away "
          f"(page, file, differing, largest difference): {compared}")
    check(page.js("return ['_tumbix_sound_rate', '_tumbix_sound_samples'].every((n) => !(n in Module))"),
          "the game's module has no sound exports")
    errors = page.errors()
    check(not errors, f"no error in the console: {errors[:3]}")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("pictures",)))
