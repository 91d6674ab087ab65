#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Serves the built site from a folder with Python's http.server, with the right type for each
# file and the text files (and the WebAssembly modules) gzip-compressed for a browser that takes
# it, on 127.0.0.1 only: the build's smaller copy where SITE_DIR-gzip/ holds one that is the
# file's bytes (web/precompress.py), else compressed here. Usage: serve.py SITE_DIR [PORT] (0
# picks a free port; the address is printed on the first line of output).
import functools
import gzip
import http.server
import io
import os
import sys

COMPRESSED = {".html", ".js", ".css", ".wasm", ".json", ".webmanifest"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".css": "text/css",
        ".html": "text/html",
        ".png": "image/png",
        ".webp": "image/webp",
        ".json": "application/json",
        ".webmanifest": "application/manifest+json",
    }
    # Each file compressed once, kept while it and its copy are unchanged:
    # path -> ((mtime, size, the copy's mtime), bytes).
    packed = {}

    def copy_of(self, path):
        site = os.path.normpath(self.directory)
        return os.path.join(site + "-gzip", os.path.relpath(path, site)) + ".gz"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts or os.path.splitext(path)[1] not in COMPRESSED or not os.path.isfile(path):
            return super().send_head()
        info = os.stat(path)
        copy = self.copy_of(path)
        stamp = (info.st_mtime, info.st_size, os.path.getmtime(copy) if os.path.isfile(copy) else None)
        cached = self.packed.get(path)
        if not cached or cached[0] != stamp:
            with open(path, "rb") as f:
                data = f.read()
            body = None
            if stamp[2] is not None:
                try:
                    with open(copy, "rb") as f:
                        body = f.read()
                    if gzip.decompress(body) != data:
                        body = None  # made from an older file
                except (OSError, EOFError, gzip.BadGzipFile):
                    body = None
            cached = (stamp, body or gzip.compress(data, compresslevel=9))
            self.packed[path] = cached
        body = cached[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(info.st_mtime)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, format, *args):  # quiet: one line per request is noise here
        pass


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: serve.py SITE_DIR [PORT]", file=sys.stderr)
        return 2
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    handler = functools.partial(SiteHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
