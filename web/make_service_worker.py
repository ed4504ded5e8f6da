#!/usr/bin/env python3
"""Writes the service worker of a web build: the build's files and a version
made from their contents, so any change gives a new offline copy.

    make_service_worker.py TEMPLATE BUILD_DIR FILE...
"""
import hashlib
import json
import pathlib
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    template, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sys.argv[3:]
    digest = hashlib.sha256()
    for name in files:
        path = build / name
        if not path.is_file():
            sys.exit(f"make_service_worker: {path} is missing from the build")
        digest.update(name.encode() + b"\0" + path.read_bytes())
    # The page is asked for as "./" too: the address a home-screen icon opens.
    text = template.read_text(encoding="utf-8")
    text = text.replace("@BUILD@", digest.hexdigest()[:16])
    text = text.replace("@FILES@", json.dumps(["./"] + files))
    (build / "service-worker.js").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
