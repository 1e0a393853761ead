#!/usr/bin/env python3
"""Packs the game's assets for the browser into two data packages:

    python3 tools/web/stage.py ASSETS_DIR FONT OUT_DIR

OUT_DIR/tenfold.pack holds what the first frame needs; OUT_DIR/tenfold-more.pack
what the page loads after it (the prefixes of tools/web/later-assets.txt).
Pictures are squeezed to 8-bit palettes with Debian's pngquant where that
keeps them faithful (QUALITY; a picture it cannot keep at the lower bound
stays as it is): the game's pictures are flat shapes and soft gradients, which
a palette keeps without visible bands, at 60 % of the bytes. The squeezed
copies are kept in OUT_DIR/png-cache by content and settings, so a rebuild
only works on pictures that changed.

A package is "TFPK", the index's length (4 bytes, little-endian), the index
(JSON: {"files": [[path, offset, size], ...]}, offsets counted from the end of
the index) and the files' bytes. tools/web/page.js mounts it into the page's
file system: the assets at /assets, the font at /fonts/tenfold-web.otf.
Files that only document the assets (README.md) are left out.
"""
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LATER = os.path.join(HERE, "later-assets.txt")
MAGIC = b"TFPK"
SKIPPED = {"README.md"}
QUALITY = "65-85"  # pngquant's --quality: least accepted and aimed at


def later_prefixes(path=LATER):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def squeezed_png(source, cache_dir):
    """The bytes to ship for a PNG: pngquant's palette copy when it is smaller
    and faithful, else the original."""
    with open(source, "rb") as f:
        original = f.read()
    key = hashlib.sha256(original + QUALITY.encode()).hexdigest()
    cached = os.path.join(cache_dir, key + ".png")
    if not os.path.exists(cached):
        os.makedirs(cache_dir, exist_ok=True)
        tmp = cached + ".tmp"
        # Below the least quality pngquant gives up (exit 99) and the original
        # is kept; --skip-if-larger keeps it too when nothing is won.
        done = subprocess.run(["pngquant", "--force", "--strip", "--speed", "1", "--quality", QUALITY,
                               "--skip-if-larger", "--output", tmp, "--", source],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if done.returncode == 0 and os.path.exists(tmp):
            os.replace(tmp, cached)
        else:
            if os.path.exists(tmp):
                os.remove(tmp)
            shutil.copyfile(source, tmp)
            os.replace(tmp, cached)
    with open(cached, "rb") as f:
        return f.read()


def write_pack(path, files):
    """files: [(path in the page's file system, bytes)], written in that order."""
    index, offset = [], 0
    for name, data in files:
        index.append([name, offset, len(data)])
        offset += len(data)
    head = json.dumps({"files": index}, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(MAGIC + struct.pack("<I", len(head)) + head)
        for _, data in files:
            f.write(data)
    os.replace(tmp, path)
    return offset


def stage(assets, font, out):
    prefixes = later_prefixes()
    cache = os.path.join(out, "png-cache")
    first, later = [], []
    for folder, dirs, names in os.walk(assets):
        dirs.sort()
        for name in sorted(names):
            if name in SKIPPED:
                continue
            source = os.path.join(folder, name)
            res = os.path.relpath(source, assets).replace(os.sep, "/")
            if name.endswith(".png") and shutil.which("pngquant"):
                data = squeezed_png(source, cache)
            else:
                with open(source, "rb") as f:
                    data = f.read()
            (later if any(res.startswith(p) for p in prefixes) else first).append(("/assets/" + res, data))
    with open(font, "rb") as f:
        first.append(("/fonts/tenfold-web.otf", f.read()))
    os.makedirs(out, exist_ok=True)
    sizes = (write_pack(os.path.join(out, "tenfold.pack"), first),
             write_pack(os.path.join(out, "tenfold-more.pack"), later))
    return len(first), len(later), sizes


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: stage.py ASSETS_DIR FONT OUT_DIR")
    if not shutil.which("pngquant"):
        print("stage: pngquant is missing (scripts/setup-web installs it); pictures are packed as they are",
              file=sys.stderr)
    n_first, n_later, (first, later) = stage(*sys.argv[1:])
    print(f"stage: {n_first} files ({first // 1024} KiB) first, {n_later} files ({later // 1024} KiB) after "
          "the first frame")


if __name__ == "__main__":
    main()
