#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Serves the built site from a folder with Python's http.server, with the right type for the
# WebAssembly file, on 127.0.0.1 only. Usage: serve.py SITE_DIR [PORT] (0 picks a free port; the
# address is printed on the first line of output).
import functools
import http.server
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".css": "text/css",
        ".html": "text/html",
        ".png": "image/png",
    }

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
