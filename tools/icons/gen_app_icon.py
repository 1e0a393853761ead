#!/usr/bin/env python3
"""Draws the game's own icon, the loading screen's logo (a white badge with a
ring and "10") on that screen's warm (or rose) ground, at any square size:

    python3 tools/icons/gen_app_icon.py OUT.png --size 192 [--maskable] [--theme pink]

The plain icon is a rounded square with clear corners, for menus, docks and
the browser's tab. The maskable one fills the whole square with the ground
and keeps the badge inside the middle circle of 80 % of the side, the part
that every launcher's mask keeps, so a round or squircle crop never cuts it.

Shapes are laid out in a 128 x 128 box and sampled once per pixel of the
requested size, so a 16 px icon and a 512 px one are both sharp; the colours
are the palettes of tools/ui/kit.py (LOADING, TITLE), so the
icon and the loading cover agree. The output is the same bytes on every run.
"""
import argparse
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "ui"))
sys.path.insert(0, here)
import kit as g  # noqa: E402  (the palettes)
from shapes import WHITE, Canvas, hex_rgb, sd_circle, sd_ellipse, sd_round_rect, sd_segment  # noqa: E402

BOX = 128
C = BOX / 2
THEMES = {"classic": g.CLASSIC, "pink": g.PINK}
# The badge's radius in the box: the maskable icon's safe circle has a radius
# of 0.4 * 128 = 51.2, so the badge and its shadow stay well inside it.
BADGE = 40
BADGE_BOTTOM = "#FFF1DC"  # the loading cover's badge shading
MIN_SIZE, MAX_SIZE = 16, 2048


def lerp(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def draw(size, palette, maskable):
    """The icon as an RGBA Canvas of size x size pixels."""
    top, bottom, ring, ten, _sub = (hex_rgb(c) for c in palette.LOADING)
    k = BOX / size  # box units per pixel

    def paint(sdf, colour, alpha=1.0, soft=1.0):
        """Fills a shape given in box units; `soft` widens the edge (in pixels)."""
        cv.fill(lambda x, y: sdf(x * k, y * k) / k / soft, colour, alpha=alpha)

    def vertical(c0, c1, y0, y1):
        return lambda y: lerp(c0, c1, max(0.0, min(1.0, (y * k - y0) / (y1 - y0))))

    cv = Canvas(size)
    if maskable:
        paint(lambda x, y: sd_round_rect(x, y, C, C, C + 2, C + 2, 0), vertical(top, bottom, 0, BOX))
    else:
        paint(lambda x, y: sd_round_rect(x, y, C, C, 60, 60, 26), vertical(top, bottom, 4, 124))
    # A soft shadow under the badge, in the ground's darkest tone.
    shadow = hex_rgb(palette.TITLE)
    paint(lambda x, y: sd_circle(x, y, C, C + 3, BADGE), shadow, alpha=0.22, soft=max(1.0, 4 / k))
    paint(lambda x, y: sd_circle(x, y, C, C, BADGE), vertical(WHITE, hex_rgb(BADGE_BOTTOM), C - BADGE, C + BADGE))
    # Below 32 px the ring would touch the digits: they keep the room.
    if size >= 32:
        paint(lambda x, y: abs(sd_circle(x, y, C, C, BADGE - 7)) - 2.4, ring)
    # "10": a stem with its flag, and an oval ring.
    stroke = 4.6
    paint(lambda x, y: min(sd_segment(x, y, 50, 47, 50, 81, stroke), sd_segment(x, y, 50, 47, 42.5, 53.5, stroke)),
          ten)
    paint(lambda x, y: abs(sd_ellipse(x, y, 74, 64, 10.5, 16.5)) - stroke, ten)
    return cv


def icon_png(size, theme="classic", maskable=False):
    """The icon's PNG bytes."""
    if not MIN_SIZE <= size <= MAX_SIZE:
        raise ValueError(f"icon size {size} is outside {MIN_SIZE} to {MAX_SIZE} pixels")
    if theme not in THEMES:
        raise ValueError(f"no theme {theme!r} (themes: {', '.join(THEMES)})")
    return draw(size, THEMES[theme], maskable).png()


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draws the game's icon as a PNG.")
    parser.add_argument("out", help="the PNG file to write")
    parser.add_argument("--size", type=int, required=True, help=f"side in pixels ({MIN_SIZE} to {MAX_SIZE})")
    parser.add_argument("--theme", default="classic", help="classic (the default) or pink")
    parser.add_argument("--maskable", action="store_true", help="full-bleed ground for launchers that crop icons")
    args = parser.parse_args(argv)
    try:
        data = icon_png(args.size, args.theme, args.maskable)
    except ValueError as e:
        parser.error(str(e))
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, args.out)


if __name__ == "__main__":
    main()
