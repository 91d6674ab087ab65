#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The page installed and offline, in a headless Chromium: Chromium's installability check finds
# nothing missing; the manifest's icons are the window icon enlarged by whole factors; after one
# visit, with the server stopped and the network switched off through the DevTools protocol, a
# reload plays the game and shows every tutorial page; a changed site replaces the cache; the
# server compresses what it sends. And
# the loading screen: "Loading Tumbix…" with the bytes fetched on a slow network and no window
# until the game is ready; a module that cannot be fetched is named, with a Retry that works.
#
# Usage: offline_test.py --site DIR --pictures DIR_WITH_ICON_PNG
import base64
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser_test import (Page, Site, check, run_browser_test, slide_cells, start_browser,  # noqa: E402
                          wait_for)

# Each tutorial page opened with its button: whether its picture loaded.
TUTORIAL_JS = r"""
const done = arguments[arguments.length - 1];
(async () => {
  window.dispatchEvent(new KeyboardEvent('keydown', {key: 'F1'}));
  const wait = (f) => new Promise((ok) => { const t = setInterval(() => { if (f()) { clearInterval(t); ok(); } }, 20); });
  await wait(() => document.getElementById('imgHlp'));
  const shown = [];
  for (let page = 1; page <= 6; ++page) {
    if (page > 1) document.getElementById('btnJump' + (page - 1)).click();
    const img = document.getElementById('imgHlp');
    await new Promise((ok) => { if (img.complete) ok(); else { img.onload = img.onerror = ok; } });
    shown.push(img.complete && img.naturalWidth > 0);
  }
  done(shown);
})();
"""




def test_icons(page, site, pictures):
    with open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8") as f:
        manifest = json.load(f)
    sizes = sorted(icon["sizes"] for icon in manifest["icons"])
    check(sizes == ["192x192", "512x512"] and manifest["display"] == "standalone" and
          manifest["orientation"] == "any", f"the manifest names the icons at 192 and 512, standalone: {sizes}")

    url = lambda p: "data:image/png;base64," + base64.b64encode(open(p, "rb").read()).decode()
    small = url(os.path.join(pictures, "icon.png"))
    for size in (192, 512):
        same = page.d.execute_async_script(r"""
          const [iconUrl, bigUrl, size, done] = arguments;
          const load = (u) => new Promise((ok) => { const i = new Image(); i.onload = () => ok(i); i.src = u; });
          const pixels = (img) => { const c = document.createElement('canvas'); c.width = img.width; c.height = img.height;
            const x = c.getContext('2d'); x.drawImage(img, 0, 0); return x.getImageData(0, 0, img.width, img.height); };
          Promise.all([load(iconUrl), load(bigUrl)]).then(([icon, big]) => {
            const a = pixels(icon), b = pixels(big), k = size / icon.width;
            if (big.width !== size || big.height !== size) { done(false); return; }
            for (let y = 0; y < size; ++y) for (let x = 0; x < size; ++x) {
              const i = (y * size + x) * 4, j = (Math.floor(y / k) * icon.width + Math.floor(x / k)) * 4;
              for (let c = 0; c < 4; ++c) if (b.data[i + c] !== a.data[j + c]) { done(false); return; }
            }
            done(true);
          });""", small, url(os.path.join(site, f"icon-{size}.png")), size)
        check(same, f"icon-{size}.png is the window icon, each pixel a {size // 32} x {size // 32} block")


def test_compression(url):
    for name in ("tumbix.wasm", "tumbix.js", "page.js", "index.html"):
        request = urllib.request.Request(url + name, headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request, timeout=10) as response:
            body = response.read()
            encoding = response.headers.get("Content-Encoding")
        plain = urllib.request.urlopen(url + name, timeout=10).read()
        check(encoding == "gzip" and gzip.decompress(body) == plain and len(body) < len(plain),
              f"{name} is served gzip-compressed ({len(body)} of {len(plain)} bytes)")


LOADING_JS = r"""
const box = document.getElementById('loading'), main = document.getElementById('frmMain');
return box && {shown: getComputedStyle(box).display !== 'none', text: box.querySelector('.loading-text').textContent,
  bytes: box.querySelector('.loading-bytes').textContent, error: box.querySelector('.loading-error').hidden ? null :
  box.querySelector('.loading-error').textContent, retry: !box.querySelector('.loading-retry').hidden,
  window: getComputedStyle(main).visibility};
"""


def navigate(driver, url):
    """Starts the navigation and returns at once, so the page can be watched as it loads."""
    driver.execute_cdp_cmd("Page.navigate", {"url": url})


def test_loading(url):
    driver = start_browser()
    try:
        page = Page(driver, url)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                               {"offline": False, "latency": 50, "downloadThroughput": 16 * 1024, "uploadThroughput": -1})
        navigate(driver, url)
        seen = wait_for(lambda: (lambda s: s if s and s["shown"] and s["bytes"] else None)(page.js_now(LOADING_JS)), step=0.02)
        check(seen and seen["text"] == "Loading Tumbix\u2026" and seen["window"] == "hidden" and seen["bytes"].endswith("KB"),
              f"on a slow network the page shows \"Loading Tumbix\u2026\" with the bytes fetched, no window: {seen}")
        later = wait_for(lambda: (lambda s: s if s and s["bytes"] != seen["bytes"] else None)(page.js_now(LOADING_JS)), step=0.02) \
            if seen else None
        check(later is not None, f"the count of bytes goes up: {seen and seen['bytes']} then {later and later['bytes']}")
        check(page.wait_loaded() is not None, "the game loads")
        done = page.js(LOADING_JS)
        check(not done["shown"] and done["window"] == "visible", f"then the window shows and the loading screen goes: {done}")
        driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                               {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*tumbix.wasm"]})
        navigate(driver, url)
        failed = wait_for(lambda: (lambda s: s if s and s["error"] else None)(page.js(LOADING_JS)))
        check(failed and "tumbix.wasm" in failed["error"] and failed["retry"] and failed["window"] == "hidden",
              f"a module that cannot be fetched is named, with a Retry button: {failed}")
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        if failed:
            page.js("document.querySelector('#loading .loading-retry').click()")
            check(page.wait_loaded() is not None, "Retry loads the game once the module can be fetched")
    finally:
        driver.quit()


CACHES_JS = """const done = arguments[arguments.length - 1];
  caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.match('tumbix.css'))
    .then((r) => r ? r.text() : '').then((text) => [n, text.includes('changed site')])))).then(done);"""


def test_update(site_dir):
    """A changed site (its worker written again by the build's script) replaces the cache."""
    copy = tempfile.mkdtemp(prefix="tumbix-site-")
    shutil.copytree(site_dir, copy, dirs_exist_ok=True)
    server = Site(copy)
    driver = start_browser()
    try:
        page = Page(driver, server.url)
        page.open()
        wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"), 60)
        before = driver.execute_async_script(CACHES_JS)
        with open(os.path.join(copy, "tumbix.css"), "a", encoding="utf-8") as f:
            f.write("\n/* a changed site */\n")
        subprocess.run([sys.executable, os.path.join(HERE, "..", "service_worker.py"), copy,
                        os.path.join(HERE, "..", "site", "sw.js")], check=True)
        # The check a browser makes on a later visit, asked for now rather than left to its timing.
        driver.execute_async_script("""const done = arguments[arguments.length - 1];
          navigator.serviceWorker.getRegistration().then((r) => r.update()).then(() => done(true), () => done(false));""")
        driver.refresh()
        after = wait_for(lambda: (lambda c: c if len(c) == 1 and c[0][0] != before[0][0] else None)(
            driver.execute_async_script(CACHES_JS)), 60)
        check(len(before) == 1 and after and after[0][1],
              f"a changed site makes a new cache with the changed file, the old one gone: {before} then {after}")
    finally:
        driver.quit()
        server.close()
        shutil.rmtree(copy, ignore_errors=True)


def run_all(args, site, browsers):
    test_compression(site.url)
    test_loading(site.url)
    test_update(args.site)
    driver = browsers.start()
    page = Page(driver, site.url)
    check(page.open() is not None, "the page loads")
    # The page names its manifest once its first board is drawn.
    wait_for(lambda: page.js("return !!document.querySelector('link[rel=manifest]')"))
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    check(errors == [], f"Chromium's installability check reports no error: {errors}")
    test_icons(page, args.site, args.pictures)
    ready = wait_for(lambda: page.js("return !!navigator.serviceWorker.controller || "
                                     "(window.tumbixSw = window.tumbixSw || navigator.serviceWorker.ready"
                                     ".then(() => window.tumbixSwReady = true), !!window.tumbixSwReady)"), 15)
    if not check(ready, "the service worker is installed on the first visit"):
        return
    cached = driver.execute_async_script("""const done = arguments[arguments.length - 1];
      caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys())
        .then((keys) => [n, keys.map((k) => new URL(k.url).pathname.slice(1))])))).then(done);""")
    # The languages' catalogues and pictures lie in folders of their own.
    files = sorted(os.path.relpath(os.path.join(folder, f), args.site)
                   for folder, _, names in os.walk(args.site) for f in names)
    files.remove("sw.js")
    with open(os.path.join(args.site, "sw.js"), encoding="utf-8") as f:
        version = f.read().split("const Version = '", 1)[1].split("'", 1)[0]
    check(len(cached) == 1 and cached[0][0] == "tumbix-" + version and set(files) <= set(cached[0][1]),
          f"one cache, named by the site's version, holds every file of the site: "
          f"{[(n, len(k)) for n, k in cached]}, missing {sorted(set(files) - set(cached[0][1] if cached else []))}")
    site.close()  # stopped once more at the end, which does nothing then
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    driver.refresh()
    state = page.wait_loaded()
    if check(state is not None, "offline, with the server stopped, a reload loads the game"):
        board = state["board"]
        page.click_cell(slide_cells(state)[0])
        check(wait_for(lambda: page.state()["board"] != board), "and it plays: a click slides")
        shown = driver.execute_async_script(TUTORIAL_JS)
        check(shown == [True] * 6, f"offline, every tutorial page shows: {shown}")
        check(not page.errors(), "no error in the console offline")


if __name__ == "__main__":
    sys.exit(run_browser_test(run_all, needs=("pictures",)))
