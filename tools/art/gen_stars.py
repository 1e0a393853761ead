#!/usr/bin/env python3
"""Draws the board background's star sprites for both themes:
assets/Image/star_<n>.png (warm gold) and assets/Image_pink/star_<n>.png
(rose), and the list the star decoration reads, assets/Config/StarConfig.json
(sprite names and their natural sizes).

Pure Python (zlib and struct only), deterministic: rerunning writes the same
bytes. Shapes are filled polygons sampled 4 x 4 per pixel, with a faint halo.

Run from the project root:  python3 tools/art/gen_stars.py
"""
import json
import math
import os
import struct
import zlib

SUPER = 4

# name, kind, size in pixels (= design units), points, inner radius ratio
SPRITES = [
    ("star_0", "star", 26, 5, 0.45),
    ("star_1", "star", 22, 4, 0.32),
    ("star_2", "star", 16, 5, 0.45),
    ("star_3", "dot", 12, 0, 0.0),
]

THEMES = {
    "Image": {"fill": (232, 190, 96), "core": (255, 236, 176), "alpha": 0.78},
    "Image_pink": {"fill": (240, 150, 178), "core": (255, 222, 232), "alpha": 0.78},
}


def star_polygon(cx, cy, r_out, r_in, points):
    out = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def render(kind, size, points, ratio, theme):
    c = size / 2.0
    r_out = size / 2.0 - 1.5
    poly = star_polygon(c, c, r_out, r_out * ratio, points) if kind == "star" else None
    fill, core, alpha = theme["fill"], theme["core"], theme["alpha"]
    rows = []
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            cover = 0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    x = px + (sx + 0.5) / SUPER
                    y = py + (sy + 0.5) / SUPER
                    if poly is not None:
                        cover += inside(poly, x, y)
                    else:
                        cover += (x - c) ** 2 + (y - c) ** 2 <= r_out ** 2
            cover /= SUPER * SUPER
            d = math.hypot(px + 0.5 - c, py + 0.5 - c) / (size / 2.0)
            halo = max(0.0, 1.0 - d) ** 2 * 0.35
            a = max(cover, halo) * alpha
            t = max(0.0, 1.0 - d * 1.6)  # lighter towards the centre
            rgb = [round(fill[i] + (core[i] - fill[i]) * t) for i in range(3)]
            row += bytes(rgb + [round(a * 255)])
        rows.append(bytes(row))
    return b"".join(rows)


def png(width, height, raw):
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    for folder, theme in THEMES.items():
        out = os.path.join("assets", folder)
        os.makedirs(out, exist_ok=True)
        for name, kind, size, points, ratio in SPRITES:
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(png(size, size, render(kind, size, points, ratio, theme)))
    config = {"Sprites": [{"Name": name, "Size": [size, size]} for name, _, size, _, _ in SPRITES]}
    with open(os.path.join("assets", "Config", "StarConfig.json"), "w", encoding="utf-8") as f:
        json.dump(config, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
