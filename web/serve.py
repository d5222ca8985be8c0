#!/usr/bin/env python3
"""Serves the web build (a folder) on 127.0.0.1 for a phone's browser or the browser test.

usage: serve.py FOLDER [PORT]   (PORT 0 or none: 8080, else any free one)
"""
import functools
import http.server
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A rebuilt game is fetched afresh, never mixed with the last build's files.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def start(folder, port=0, handler_class=PageHandler):
    """Serves `folder` from a background thread; returns the server (its address: server.url)."""
    handler = functools.partial(handler_class, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.url = "http://127.0.0.1:%d/" % server.server_address[1]
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    try:
        server = start(folder, port)
    except OSError:
        server = start(folder, 0)  # 8080 is taken
    print("budni is served at %s (Ctrl+C stops)" % server.url, flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
