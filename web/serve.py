#!/usr/bin/env python3
"""Serves a release folder (build-web/site) the way the page expects of a server:
the brotli or gzip copy beside a file when the browser takes it, content-named
files kept for a year, everything else asked for again each time.

    serve.py FOLDER [--host HOST] [--port PORT]

PORT 0 takes a free one. The first line out says where it serves. FOLDER may
be a link: it is followed anew for each request, so a release can be swapped
while it serves.
"""
import argparse
import http.server
import os
import pathlib
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
# onet.1a2b3c4d5e.wasm: the name changes whenever the contents do.
CONTENT_NAMED = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The encodings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        if re.search(r"q\s*=\s*0(\.0*)?\s*$", params):
            continue
        taken.add(name.strip().lower())
    return taken


def make_handler(folder):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "onet"

        def do_GET(self):
            self.answer(with_body=True)

        def do_HEAD(self):
            self.answer(with_body=False)

        def find(self):
            root = pathlib.Path(os.path.realpath(folder))
            name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            if name.endswith("/"):
                name += "index.html"
            path = pathlib.Path(os.path.realpath(root / name.lstrip("/")))
            # Only the release's own files: nothing outside it, no compressed copy by its own name.
            if root not in path.parents or path.suffix in (".br", ".gz") or not path.is_file():
                return None
            return path

        def answer(self, with_body):
            path = self.find()
            if path is None:
                self.send_error(404, "not found")
                return
            body, encoding = path, None
            taken = accepted(self.headers.get("Accept-Encoding", ""))
            for name, suffix in ENCODINGS:
                copy = path.with_name(path.name + suffix)
                if name in taken and copy.is_file():
                    body, encoding = copy, name
                    break
            data = body.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Vary", "Accept-Encoding")
            if encoding:
                self.send_header("Content-Encoding", encoding)
            if CONTENT_NAMED.search(path.name):
                self.send_header("Cache-Control", "public, max-age=31536000, immutable")
            else:
                self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            if with_body:
                self.wfile.write(data)

        def log_message(self, *args):
            pass

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    if not pathlib.Path(options.folder, "index.html").is_file():
        sys.exit(f"serve: no {options.folder}/index.html yet: run make web")
    server = http.server.ThreadingHTTPServer((options.host, options.port), make_handler(options.folder))
    print(f"onet on http://{options.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
