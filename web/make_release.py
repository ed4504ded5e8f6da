#!/usr/bin/env python3
"""Gathers one release of the page into a folder of its own: only what ships.

    make_release.py PAGE_DIR BUILD_DIR SITE_DIR

The game's files and the page's script and style are named by their contents
(onet.1a2b3c4d.wasm), so a browser may keep them for good; index.html, the
manifest, the icons and the service worker keep their names and are asked
for again each time. The service worker lists the release's files under a
version made from all of them. Every file gets a brotli (.br) and a gzip
(.gz) copy beside it for servers that send those as they are.
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

import brotli

# Built by the game's link and the icon tool, named by content when shipped.
GAME_FILES = ["onet.js", "onet.wasm", "onet.data"]
ICONS = ["icon-192.png", "icon-512.png"]
# The page's own files that ship as they are (page.js and page.css are named
# by content, index.html names them).
KEPT_PAGE_FILES = ["manifest.webmanifest", "screen-home.png", "screen-play.png"]


def content_name(name, data):
    stem, dot, ext = name.rpartition(".")
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{ext}"


def read(folder, name):
    path = folder / name
    if not path.is_file():
        sys.exit(f"make_release: {path} is missing")
    return path.read_bytes()


def substitute(text, name, marker, value):
    if marker not in text:
        sys.exit(f"make_release: {name} lacks {marker}")
    return text.replace(marker, value)


def release_files(page, build):
    """The release as {shipped name: bytes}, and the names of the content-named ones."""
    files, named = {}, []

    def add_named(name, data):
        shipped = content_name(name, data)
        files[shipped] = data
        named.append(shipped)
        return shipped

    game = {}
    sizes = {}
    for name in GAME_FILES:
        data = read(build, name)
        key = name.rpartition(".")[2]
        game[key] = add_named(name, data)
        sizes[key] = len(data)
    game["sizes"] = sizes
    style = add_named("page.css", read(page, "page.css"))
    tabs = add_named("one-tab.js", read(page, "one-tab.js"))
    script_text = read(page, "page.js").decode("utf-8")
    script_text = substitute(script_text, "page.js", "@GAME@", json.dumps(game, sort_keys=True))
    script = add_named("page.js", script_text.encode("utf-8"))

    index = read(page, "index.html").decode("utf-8")
    index = substitute(index, "index.html", 'href="page.css"', f'href="{style}"')
    index = substitute(index, "index.html", 'src="one-tab.js"', f'src="{tabs}"')
    index = substitute(index, "index.html", 'src="page.js"', f'src="{script}"')
    # The game's files are asked for with the page, not a round trip later when its script runs.
    preload = "\n".join(f'<link rel="preload" href="{game[key]}" as="fetch" crossorigin>'
                        for key in ("wasm", "data", "js"))
    index = substitute(index, "index.html", "<!-- @PRELOAD@ -->", preload)
    files["index.html"] = index.encode("utf-8")
    for name in KEPT_PAGE_FILES:
        files[name] = read(page, name)
    for name in ICONS:
        files[name] = read(build, name)
    return files, named


def service_worker(page, files, named):
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + files[name])
    release = digest.hexdigest()[:16]
    # The page is asked for as "./" too: the address a home-screen icon opens.
    fresh = ["./"] + sorted(name for name in files if name not in named and name != "index.html")
    text = read(page, "service-worker.js").decode("utf-8")
    text = substitute(text, "service-worker.js", "@RELEASE@", release)
    text = substitute(text, "service-worker.js", "@NAMED@", json.dumps(sorted(named)))
    text = substitute(text, "service-worker.js", "@FRESH@", json.dumps(fresh))
    text = substitute(text, "service-worker.js", "@PAGE@", json.dumps(named_script(named)))
    return release, text.encode("utf-8")


def named_script(named):
    return next(name for name in named if name.startswith("page.") and name.endswith(".js"))


def write_site(site, files):
    """Writes the release beside the old folder, then puts it in its place whole."""
    fresh = site.with_name(site.name + ".new")
    shutil.rmtree(fresh, ignore_errors=True)
    fresh.mkdir(parents=True)
    for name, data in files.items():
        (fresh / name).write_bytes(data)
        (fresh / (name + ".br")).write_bytes(brotli.compress(data, quality=11))
        (fresh / (name + ".gz")).write_bytes(gzip.compress(data, compresslevel=9, mtime=0))
    shutil.rmtree(site, ignore_errors=True)
    fresh.rename(site)


def print_sizes(site, files):
    total = [0, 0, 0]
    print(f"{'release file':<28} {'bytes':>9} {'gzip':>9} {'brotli':>9}")
    for name in sorted(files):
        sizes = [(site / (name + ext)).stat().st_size for ext in ("", ".gz", ".br")]
        total = [t + s for t, s in zip(total, sizes)]
        print(f"{name:<28} {sizes[0]:>9} {sizes[1]:>9} {sizes[2]:>9}")
    print(f"{'all ' + str(len(files)) + ' files':<28} {total[0]:>9} {total[1]:>9} {total[2]:>9}")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    page, build, site = (pathlib.Path(a) for a in sys.argv[1:])
    files, named = release_files(page, build)
    release, worker = service_worker(page, files, named)
    files["service-worker.js"] = worker
    write_site(site, files)
    print_sizes(site, files)
    print(f"release {release} in {site}")


if __name__ == "__main__":
    main()
