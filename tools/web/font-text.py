#!/usr/bin/env python3
"""Prints every character the game can show, for subsetting the browser's font.

That is every string in the assets' JSON files (both text tables, the tables'
names, the screen templates' literal texts, the tutorial), printable ASCII
(digits, the English texts, a player's own profile name) and a few symbols
the code writes itself.

    python3 tools/web/font-text.py ASSETS_DIR > chars.txt
"""
import json
import pathlib
import sys

EXTRA = "0123456789+-×÷%:.,!?/()[]【】「」…·—–“”‘’、，。！？：；（）％＋－"


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets")
    chars = set(chr(c) for c in range(0x20, 0x7F))
    chars.update(EXTRA)
    for path in sorted(root.rglob("*.json")):
        with open(path, encoding="utf-8") as f:
            for s in strings(json.load(f)):
                chars.update(s)
    chars.discard("\n")
    sys.stdout.write("".join(sorted(chars)) + "\n")


if __name__ == "__main__":
    main()
