#!/usr/bin/env python3
"""Prints what the browser's page costs to download, each file gzip-compressed
on its own as a web server sends it:

    python3 tools/web/page-size.py BUILT_DIR [--json]

- first frame: what the page loads before its first frame (index.html, the
  code and the first data package);
- whole page: every file the page and its service worker load (the second
  data package, sw.js, the manifest and the icons too).

A page built before it was a web app (index.html, tenfold.js, .wasm, .data,
all loaded before the first frame) is measured the same way, so two builds
can be compared.
"""
import gzip
import json
import os
import re
import sys


def gz(path):
    with open(path, "rb") as f:
        return len(gzip.compress(f.read(), 9, mtime=0))


def measure(folder):
    html = open(os.path.join(folder, "index.html"), encoding="utf-8").read()
    site = re.search(r"window\.tenfoldSite = (\{.*?\});\n", html)
    if site:
        names = json.loads(site.group(1))["files"]
        first = ["index.html", names["tenfold.js"], names["tenfold.wasm"], names["tenfold.pack"]]
        listed = re.search(r"const BUILD = (\{.*?\n\});", open(os.path.join(folder, "sw.js"), encoding="utf-8").read(),
                           re.S)
        whole = [f["url"] for f in json.loads(listed.group(1))["files"]] + ["sw.js"]
    else:
        first = whole = ["index.html", "tenfold.js", "tenfold.wasm", "tenfold.data"]
    sizes = {name: gz(os.path.join(folder, name)) for name in sorted(set(whole) | set(first))}
    return {"first_frame_bytes": sum(sizes[n] for n in first), "whole_page_bytes": sum(sizes[n] for n in whole),
            "files": sizes}


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] != "--json"):
        sys.exit("usage: page-size.py BUILT_DIR [--json]")
    m = measure(sys.argv[1])
    if len(sys.argv) == 3:
        print(json.dumps(m))
        return
    kib = lambda n: f"{n / 1024:.0f} KiB"  # noqa: E731
    print(f"web: {sys.argv[1]}/index.html, gzip-compressed: {kib(m['first_frame_bytes'])} before the first frame, "
          f"{kib(m['whole_page_bytes'])} the whole page")


if __name__ == "__main__":
    main()
