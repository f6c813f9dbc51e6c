#!/usr/bin/env python3
"""make web-run: serves the browser build on localhost and prints the page's address.

    web-serve.py [FOLDER] [--port N]      (port 0 takes a free one)
"""
import argparse
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # A rebuilt page is fetched again, not taken from a stale cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default="build-web")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.folder)
    # Loopback only: the page is for this machine's browser.
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"Zorblet: http://localhost:{server.server_address[1]}/zorblet.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
