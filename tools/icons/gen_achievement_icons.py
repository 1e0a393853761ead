#!/usr/bin/env python3
"""Draws the achievement icons of both themes: assets/Image/<Icon>.png (and
assets/Image_pink/ for the second theme) and, for achievements not yet
completed, the grey variant <Icon>_2.png.

Each icon is a medallion in one of the theme's accent colours (the palettes of
tools/ui/kit.py, so icons and screens agree) with a white
symbol built from a few shapes. Shapes are drawn with signed distances (one
sample per pixel, a one-pixel soft edge), so the script needs nothing beyond
Python's standard library and writes the same bytes on every run.

Run from the project root:  python3 tools/icons/gen_achievement_icons.py
"""
import math
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "ui"))
sys.path.insert(0, here)
import kit as g  # noqa: E402  (the palettes)
from shapes import WHITE, Canvas, hex_rgb, sd_circle, sd_polygon, sd_round_rect, sd_segment  # noqa: E402

SIZE = 128
# Each theme's picture folder (ThemeConfig's SpritePath) and its palette.
THEMES = ((os.path.join("assets", "Image"), g.CLASSIC), (os.path.join("assets", "Image_pink"), g.PINK))


# Symbols are drawn in a 128 x 128 box, y pointing down, centre (64, 64).
C = 64


def medallion(cv, colours):
    top, bottom, rim = (hex_rgb(c) for c in colours)

    def grad(y):
        t = max(0.0, min(1.0, (y - 12) / 104))
        return tuple(top[i] * (1 - t) + bottom[i] * t for i in range(3))

    cv.fill(lambda x, y: sd_circle(x, y, C, C + 2, 60), rim)
    cv.fill(lambda x, y: sd_circle(x, y, C, C - 1, 58), grad)
    cv.fill(lambda x, y: abs(sd_circle(x, y, C, C - 1, 50)) - 1.6, WHITE, alpha=0.35)


def W(cv, sdf, bbox=None, alpha=1.0):
    cv.fill(sdf, WHITE, bbox, alpha)


def slash(cv, colours):
    """The "without" mark: a white bar across, edged in the medallion's rim colour."""
    rim = hex_rgb(colours[2])
    cv.fill(lambda x, y: sd_segment(x, y, 36, 36, 92, 92, 7.5), rim)
    W(cv, lambda x, y: sd_segment(x, y, 36, 36, 92, 92, 4.5))


def star(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sym_start(cv):
    W(cv, lambda x, y: sd_polygon(x, y, [(52, 38), (52, 90), (92, 64)]) - 3)


def sym_merge(cv):
    W(cv, lambda x, y: sd_round_rect(x, y, 46, 64, 15, 15, 6))
    W(cv, lambda x, y: sd_round_rect(x, y, 82, 64, 15, 15, 6), alpha=0.75)


def sym_score(cv):
    W(cv, lambda x, y: sd_polygon(x, y, star(C, 66, 34, 15)) - 1.5)


def sym_classic(cv):
    for i in range(9):
        cx, cy = 42 + 22 * (i % 3), 42 + 22 * (i // 3)
        a = 1.0 if i in (0, 4, 8) else 0.55
        W(cv, lambda x, y, cx=cx, cy=cy: sd_round_rect(x, y, cx, cy, 8, 8, 3), alpha=a)


def sym_dynamic(cv):
    for dy, a in ((0, 1.0), (20, 0.7)):
        W(cv, lambda x, y, dy=dy: min(sd_segment(x, y, 40, 62 + dy, 64, 40 + dy, 6),
                                      sd_segment(x, y, 64, 40 + dy, 88, 62 + dy, 6)), alpha=a)


def sym_survival(cv):
    W(cv, lambda x, y: sd_polygon(x, y, [(44, 40), (84, 40), (64, 68)]) - 3)
    W(cv, lambda x, y: sd_round_rect(x, y, C, 86, 26, 6, 5))


def sym_win(cv):
    W(cv, lambda x, y: sd_polygon(x, y, [(42, 36), (86, 36), (80, 64), (48, 64)]) - 3)
    W(cv, lambda x, y: sd_circle(x, y, C, 60, 16))
    W(cv, lambda x, y: abs(sd_circle(x, y, 40, 48, 9)) - 3)
    W(cv, lambda x, y: abs(sd_circle(x, y, 88, 48, 9)) - 3)
    W(cv, lambda x, y: sd_round_rect(x, y, C, 80, 5, 10, 2))
    W(cv, lambda x, y: sd_round_rect(x, y, C, 92, 18, 5, 3))


def sym_time(cv):
    W(cv, lambda x, y: abs(sd_circle(x, y, C, C, 30)) - 4.5)
    W(cv, lambda x, y: sd_segment(x, y, C, C, C, 44, 4))
    W(cv, lambda x, y: sd_segment(x, y, C, C, 80, 72, 4))


def sym_undo(cv):
    def arc(x, y):
        ring = abs(sd_circle(x, y, C, 66, 22)) - 5
        gap = sd_polygon(x, y, [(C, 66), (30, 30), (30, 66)])  # opens the ring at the upper left
        return max(ring, -gap)
    W(cv, arc)
    W(cv, lambda x, y: sd_polygon(x, y, [(30, 56), (50, 56), (40, 40)]) - 2)


def sym_tip(cv):
    W(cv, lambda x, y: sd_circle(x, y, C, 56, 20))
    W(cv, lambda x, y: sd_round_rect(x, y, C, 82, 10, 6, 3))
    W(cv, lambda x, y: sd_round_rect(x, y, C, 93, 7, 3, 2), alpha=0.8)


def sym_bomb(cv):
    W(cv, lambda x, y: sd_circle(x, y, 60, 70, 22))
    W(cv, lambda x, y: sd_segment(x, y, 72, 50, 84, 38, 4))
    W(cv, lambda x, y: sd_polygon(x, y, star(88, 34, 10, 4)), alpha=0.9)


def sym_swap(cv):
    W(cv, lambda x, y: sd_segment(x, y, 40, 52, 82, 52, 4.5))
    W(cv, lambda x, y: sd_polygon(x, y, [(80, 42), (94, 52), (80, 62)]) - 1.5)
    W(cv, lambda x, y: sd_segment(x, y, 46, 78, 88, 78, 4.5))
    W(cv, lambda x, y: sd_polygon(x, y, [(48, 68), (34, 78), (48, 88)]) - 1.5)


def sym_speed(cv):
    W(cv, lambda x, y: sd_polygon(x, y, [(70, 30), (44, 70), (62, 70), (54, 98), (84, 56), (66, 56)]) - 1.5)


def sym_collect(cv, colours):
    W(cv, lambda x, y: sd_polygon(x, y, [(48, 76), (40, 100), (52, 94), (58, 104), (62, 80)]) - 1, alpha=0.8)
    W(cv, lambda x, y: sd_polygon(x, y, [(80, 76), (88, 100), (76, 94), (70, 104), (66, 80)]) - 1, alpha=0.8)
    W(cv, lambda x, y: sd_circle(x, y, C, 56, 24))
    cv.fill(lambda x, y: sd_polygon(x, y, star(C, 57, 15, 7)), hex_rgb(colours[2]))


def sym_casual(cv):
    W(cv, lambda x, y: sd_segment(x, y, C, 40, C, 88, 7))
    W(cv, lambda x, y: sd_segment(x, y, 40, C, 88, C, 7))


def without(symbol):
    def draw(cv, colours):
        symbol(cv)
        slash(cv, colours)
    return draw


def plain(symbol):
    def draw(cv, _colours):
        symbol(cv)
    return draw


# Icon name -> (the palette's accent, its symbol).
ICONS = {
    "Ach_Start": ("TEAL", plain(sym_start)),
    "Ach_Merge": ("CORAL", plain(sym_merge)),
    "Ach_Score": ("MUSTARD", plain(sym_score)),
    "Ach_Classic": ("TEAL", plain(sym_classic)),
    "Ach_Dynamic": ("CORAL", plain(sym_dynamic)),
    "Ach_Survival": ("GREEN", plain(sym_survival)),
    "Ach_Win": ("MUSTARD", plain(sym_win)),
    "Ach_Time": ("LAVENDER", plain(sym_time)),
    "Ach_NoUndo": ("TEAL", without(sym_undo)),
    "Ach_NoTip": ("MUSTARD", without(sym_tip)),
    "Ach_NoBomb": ("ROSE", without(sym_bomb)),
    "Ach_NoSwap": ("GREEN", without(sym_swap)),
    "Ach_Speed": ("CORAL", plain(sym_speed)),
    "Ach_Collect": ("ROSE", sym_collect),
    "Ach_Casual": ("LAVENDER", plain(sym_casual)),
}


def main():
    for folder, palette in THEMES:
        os.makedirs(folder, exist_ok=True)
        for name, (accent, draw) in ICONS.items():
            colours = getattr(palette, accent)
            cv = Canvas(SIZE)
            medallion(cv, colours)
            draw(cv, colours)
            for suffix, grey in (("", False), ("_2", True)):
                with open(os.path.join(folder, name + suffix + ".png"), "wb") as f:
                    f.write(cv.png(grey))


if __name__ == "__main__":
    main()
