#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# web/serve.py's compression: the build's copy in SITE_DIR-gzip/ is sent as it is while it holds
# the file's bytes; a copy of an older file, a damaged one or none, and the file is compressed
# by the server; a copy made again while the server runs is taken up.
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
failed = 0


def check(ok, what):
    global failed
    print(("ok: " if ok else "FAILED: ") + what)
    failed += not ok


def fetch(url):
    request = urllib.request.Request(url, headers={"Accept-Encoding": "gzip"})
    with urllib.request.urlopen(request, timeout=10) as response:
        return response.read(), response.headers.get("Content-Encoding"), int(response.headers["Content-Length"])


def main():
    root = tempfile.mkdtemp(prefix="tumbix-serve-")
    site, copies = os.path.join(root, "site"), os.path.join(root, "site-gzip")
    os.makedirs(os.path.join(site, "lang"))
    os.makedirs(os.path.join(copies, "lang"))
    text = b"'use strict';\n" + b"const words = ['a tile', 'the Thing', 'the gap'];\n" * 40
    # name -> (the file's bytes, the copy's bytes or None, whether the copy is sent)
    cases = {
        "same.js": (text, gzip.compress(text, compresslevel=1, mtime=0), True),
        "lang/de.json": (b'{"texts": {}}' * 20, gzip.compress(b'{"texts": {}}' * 20, compresslevel=1, mtime=0), True),
        "older.js": (text + b"// changed\n", gzip.compress(text, compresslevel=1, mtime=0), False),
        "damaged.css": (text, b"not gzip at all", False),
        "none.html": (text, None, False),
    }
    for name, (data, copy, _) in cases.items():
        with open(os.path.join(site, name), "wb") as f:
            f.write(data)
        if copy is not None:
            with open(os.path.join(copies, name + ".gz"), "wb") as f:
                f.write(copy)
    server = subprocess.Popen([sys.executable, os.path.join(HERE, "..", "serve.py"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        url = server.stdout.readline().strip()
        for name, (data, copy, sent) in cases.items():
            body, encoding, length = fetch(url + name)
            check(encoding == "gzip" and length == len(body) and gzip.decompress(body) == data,
                  f"{name} comes gzip-compressed, whole and right")
            check((body == copy) == sent, f"{name}: the build's copy is {'sent' if sent else 'not sent'}")
        # The build makes the older file's copy again: the server takes it up.
        data = cases["older.js"][0]
        remade = gzip.compress(data, compresslevel=1, mtime=0)
        with open(os.path.join(copies, "older.js.gz.part"), "wb") as f:
            f.write(remade)
        os.replace(os.path.join(copies, "older.js.gz.part"), os.path.join(copies, "older.js.gz"))
        body, _, _ = fetch(url + "older.js")
        check(body == remade, "a copy made again while the server runs is sent")
    finally:
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(root, ignore_errors=True)
    print("all passed" if not failed else f"{failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
