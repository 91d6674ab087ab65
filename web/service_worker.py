#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the list of every file in the site folder
# (the worker itself left out) and a version made from their names and contents, so any change
# to the site makes a new cache. The worker is rewritten only when it changes.
# Usage: service_worker.py SITE_DIR TEMPLATE
import hashlib
import json
import os
import sys


def main():
    if len(sys.argv) != 3:
        print("usage: service_worker.py SITE_DIR TEMPLATE", file=sys.stderr)
        return 2
    site, template = sys.argv[1], sys.argv[2]
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != "sw.js":
                files.append(path)
    files.sort()
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode() + b"\0")
        with open(os.path.join(site, path), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    target = os.path.join(site, "sw.js")
    try:
        with open(target, encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
