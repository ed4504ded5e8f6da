#!/usr/bin/env python3
"""Cuts the browser build's fonts down to what the game draws.

The colour emoji font keeps just the pictures that the assets and the sources
name ("emoji:..."); a picture the font lacks is an error, not a blank tile.
DejaVu keeps the Latin letters, punctuation and symbols, and every other
character the assets and sources hold.

    make_fonts.py OUT_DIR SOURCE_DIR...
"""
import logging
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
TEXT_FONTS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
]
# Letters, digits and punctuation for any text a level set or a player-facing
# line may hold; every other character is kept because a source names it
# (written out, or as a \u escape).
TEXT_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F)]
PICTURE = re.compile(r'emoji:([^"\\]+)')
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})")
SOURCE_SUFFIXES = {".json", ".cpp", ".h"}


def source_files(roots):
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def gather(roots):
    """The pictures named, with where each was seen, and every other character."""
    pictures, characters = {}, set()
    for path in source_files(roots):
        text = path.read_text(encoding="utf-8")
        for match in PICTURE.finditer(text):
            pictures.setdefault(match.group(1), f"{path}")
        characters.update(c for c in text if ord(c) > 0x7E)
        characters.update(chr(int(code, 16)) for code in ESCAPE.findall(text))
    return pictures, characters


def cut(font_path, codepoints, out_path):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = TTFont(font_path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    font.save(out_path)
    return TTFont(out_path).getBestCmap() or {}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    # The subsetter's notes on tables it drops say nothing about the pictures.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    pictures, characters = gather(sys.argv[2:])

    picture_points = {ord(c) for p in pictures for c in p}
    kept = cut(EMOJI_FONT, picture_points, out / pathlib.Path(EMOJI_FONT).name)
    # The game draws a picture from its first character.
    missing = [(p, where) for p, where in pictures.items() if ord(p[0]) not in kept]
    for picture, where in missing:
        print(f"make_fonts: the emoji font has no picture for \"{picture}\" "
              f"(U+{ord(picture[0]):04X}, named in {where})", file=sys.stderr)
    if missing:
        sys.exit(1)

    text_points = {c for lo, hi in TEXT_RANGES for c in range(lo, hi + 1)}
    text_points |= {ord(c) for c in characters} - picture_points
    for font in TEXT_FONTS:
        cut(font, text_points, out / pathlib.Path(font).name)
    print(f"make_fonts: {len(pictures)} pictures, {len(text_points)} text characters")


if __name__ == "__main__":
    main()
