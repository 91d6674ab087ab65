#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes a gzip copy of each of the site's text files and modules into OUT_DIR (the same paths,
# .gz added), made by zopfli, which packs the same format some 5 % smaller than gzip -9 but is
# far too slow to run per request; web/serve.py sends a copy while it holds its file's bytes.
# A copy is made again only when it no longer holds them, and copies of files that are gone are
# removed. Without zopfli (ZOPFLI empty) there are no copies: the server compresses as before.
# Usage: precompress.py SITE_DIR OUT_DIR [ZOPFLI]
import gzip
import os
import shutil
import subprocess
import sys

COMPRESSED = {".html", ".js", ".css", ".wasm", ".json", ".webmanifest"}  # as web/serve.py


def holds(copy, data):
    try:
        with open(copy, "rb") as f:
            return gzip.decompress(f.read()) == data
    except (OSError, EOFError, gzip.BadGzipFile):
        return False


def main():
    if len(sys.argv) not in (3, 4):
        print("usage: precompress.py SITE_DIR OUT_DIR [ZOPFLI]", file=sys.stderr)
        return 2
    site, out = sys.argv[1], sys.argv[2]
    zopfli = sys.argv[3] if len(sys.argv) == 4 else ""
    if not zopfli:
        shutil.rmtree(out, ignore_errors=True)
        return 0
    wanted = set()
    for folder, _, names in os.walk(site):
        for name in names:
            if os.path.splitext(name)[1] not in COMPRESSED:
                continue
            source = os.path.join(folder, name)
            copy = os.path.normpath(os.path.join(out, os.path.relpath(source, site)) + ".gz")
            wanted.add(copy)
            with open(source, "rb") as f:
                data = f.read()
            if holds(copy, data):
                continue
            os.makedirs(os.path.dirname(copy), exist_ok=True)
            # Written beside the copy and renamed, so that the server never sends half a file.
            with open(copy + ".part", "wb") as f:
                subprocess.run([zopfli, "-c", source], stdout=f, check=True)
            os.replace(copy + ".part", copy)
    for folder, _, names in os.walk(out):
        for name in names:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.remove(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
