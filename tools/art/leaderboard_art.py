#!/usr/bin/env python3
"""Writes the leaderboard's pictures as SVG: one friendly animal avatar per
opponent of Config/AINameDataConfig.json (headicons/<ID>.svg), the default
avatar (defaultHead.svg) and the medals of the top three places
(tu_huizhang_<n>.svg). gen_leaderboard_art.sh renders them to PNG.

Each avatar is drawn from the opponent's ID alone (a hash picks the animal,
the colours and the small details), so the same table always gives the same
pictures and neighbouring IDs look different.

Usage: leaderboard_art.py OUT_DIR
"""
import hashlib
import json
import os
import sys

BACKGROUNDS = ["#F6D6C8", "#CFE6EE", "#D7EBD9", "#E6DDF2", "#F5E7B9", "#F3D2DC", "#DDE3F0", "#E9E0CF",
               "#CDE9E2", "#F7DDBE"]
FURS = {
    "cat": ["#F2A65A", "#9C8F84", "#4A4039", "#E8D3B5"],
    "bear": ["#9A6B4B", "#C79A6B", "#6E5544", "#E0C7A3"],
    "bunny": ["#F4F1EC", "#D8C7B8", "#BFB2A6", "#F0DCCF"],
    "fox": ["#E07A3F", "#D0652E", "#C9894E"],
    "panda": ["#FFFFFF"],
    "frog": ["#8CC97A", "#6FB38D", "#A4CF6A"],
    "owl": ["#A88462", "#8C7A6B", "#C2A27E"],
}
SPECIES = list(FURS)


def pick(h, i, seq):
    return seq[h[i] % len(seq)]


def ears(kind, fur, inner):
    if kind == "cat" or kind == "fox":
        return ('<path d="M22 40 L30 12 L46 32 Z" fill="%s"/><path d="M74 40 L66 12 L50 32 Z" fill="%s"/>'
                '<path d="M27 35 L31 20 L40 31 Z" fill="%s"/><path d="M69 35 L65 20 L56 31 Z" fill="%s"/>'
                % (fur, fur, inner, inner))
    if kind == "bunny":
        return ('<ellipse cx="36" cy="20" rx="8" ry="20" fill="%s"/><ellipse cx="60" cy="20" rx="8" ry="20" fill="%s"/>'
                '<ellipse cx="36" cy="22" rx="4" ry="14" fill="%s"/><ellipse cx="60" cy="22" rx="4" ry="14" fill="%s"/>'
                % (fur, fur, inner, inner))
    if kind == "panda":
        return '<circle cx="26" cy="28" r="11" fill="#2E2A28"/><circle cx="70" cy="28" r="11" fill="#2E2A28"/>'
    if kind == "bear":
        return ('<circle cx="27" cy="28" r="11" fill="%s"/><circle cx="69" cy="28" r="11" fill="%s"/>'
                '<circle cx="27" cy="28" r="6" fill="%s"/><circle cx="69" cy="28" r="6" fill="%s"/>'
                % (fur, fur, inner, inner))
    if kind == "owl":
        return ('<path d="M24 34 L28 16 L40 30 Z" fill="%s"/><path d="M72 34 L68 16 L56 30 Z" fill="%s"/>'
                % (fur, fur))
    return ""  # frog: eyes on top instead


def face(kind, fur, h):
    parts = ['<ellipse cx="48" cy="54" rx="28" ry="26" fill="%s"/>' % fur]
    if kind == "fox":
        parts.append('<path d="M24 56 Q48 88 72 56 Q60 70 48 70 Q36 70 24 56 Z" fill="#FFF4EA"/>')
    if kind == "bear":
        parts.append('<ellipse cx="48" cy="64" rx="12" ry="9" fill="#EEDCC4"/>')
    if kind == "owl":
        parts.append('<circle cx="38" cy="50" r="11" fill="#F6EBDD"/><circle cx="58" cy="50" r="11" fill="#F6EBDD"/>')
    if kind == "panda":
        parts.append('<ellipse cx="37" cy="51" rx="8" ry="10" fill="#2E2A28" transform="rotate(-20 37 51)"/>'
                     '<ellipse cx="59" cy="51" rx="8" ry="10" fill="#2E2A28" transform="rotate(20 59 51)"/>')
    if kind == "frog":
        parts.append('<circle cx="34" cy="32" r="10" fill="%s"/><circle cx="62" cy="32" r="10" fill="%s"/>'
                     '<circle cx="34" cy="32" r="6" fill="#FFFFFF"/><circle cx="62" cy="32" r="6" fill="#FFFFFF"/>'
                     % (fur, fur))
    # Eyes: round, sleepy arcs or big shiny ones.
    ey = 32 if kind == "frog" else 50
    style = h[5] % 3 if kind != "frog" else 0
    eye = "#FFFFFF" if kind == "panda" else "#2E2A28"
    if style == 0:
        parts.append('<circle cx="37" cy="%d" r="3.5" fill="%s"/><circle cx="59" cy="%d" r="3.5" fill="%s"/>'
                     % (ey, eye, ey, eye))
    elif style == 1:
        parts.append('<path d="M32 %d Q37 %d 42 %d" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>'
                     '<path d="M54 %d Q59 %d 64 %d" stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>'
                     % (ey, ey - 5, ey, eye, ey, ey - 5, ey, eye))
    else:
        parts.append('<circle cx="37" cy="%d" r="5" fill="%s"/><circle cx="59" cy="%d" r="5" fill="%s"/>'
                     '<circle cx="38.5" cy="%d" r="1.8" fill="#FFFFFF"/><circle cx="60.5" cy="%d" r="1.8" fill="#FFFFFF"/>'
                     % (ey, eye, ey, eye, ey - 2, ey - 2))
    # Nose or beak, cheeks and a smile.
    if kind == "owl":
        parts.append('<path d="M44 58 L52 58 L48 66 Z" fill="#E9A03B"/>')
    else:
        parts.append('<ellipse cx="48" cy="60" rx="4" ry="3" fill="#5A3F35"/>')
        parts.append('<path d="M41 65 Q48 71 55 65" stroke="#5A3F35" stroke-width="2.4" fill="none" '
                     'stroke-linecap="round"/>')
    parts.append('<circle cx="30" cy="62" r="4.5" fill="#F28C8C" opacity="0.45"/>'
                 '<circle cx="66" cy="62" r="4.5" fill="#F28C8C" opacity="0.45"/>')
    # A small accessory for some: a bow or round glasses.
    extra = h[6] % 5
    if extra == 0:
        colour = pick(h, 7, ["#E86A6A", "#5A9BD5", "#9C6ADE", "#3FA47E"])
        parts.append('<path d="M62 26 L72 20 L72 32 Z M82 26 L72 20 L72 32 Z" fill="%s"/>'
                     '<circle cx="72" cy="26" r="2.6" fill="%s"/>' % (colour, colour))
    elif extra == 1 and kind not in ("owl", "frog", "panda"):
        parts.append('<circle cx="37" cy="50" r="8" stroke="#3B3B3B" stroke-width="2" fill="none"/>'
                     '<circle cx="59" cy="50" r="8" stroke="#3B3B3B" stroke-width="2" fill="none"/>'
                     '<path d="M45 50 L51 50" stroke="#3B3B3B" stroke-width="2"/>')
    return "".join(parts)


def avatar(ident):
    h = hashlib.sha256(("tenfold-avatar-%s" % ident).encode()).digest()
    kind = pick(h, 0, SPECIES)
    fur = pick(h, 1, FURS[kind])
    bg = pick(h, 2, BACKGROUNDS)
    inner = "#F3B6B0"
    body = ('<clipPath id="c"><circle cx="48" cy="48" r="48"/></clipPath><g clip-path="url(#c)">'
            '<rect width="96" height="96" fill="%s"/>'
            '<ellipse cx="48" cy="104" rx="34" ry="26" fill="%s" opacity="0.9"/>%s%s</g>'
            % (bg, fur, ears(kind, fur, inner), face(kind, fur, h)))
    return svg(body)


def default_head():
    body = ('<clipPath id="c"><circle cx="48" cy="48" r="48"/></clipPath><g clip-path="url(#c)">'
            '<rect width="96" height="96" fill="#E9DCC8"/><circle cx="48" cy="38" r="18" fill="#BCA58A"/>'
            '<ellipse cx="48" cy="90" rx="32" ry="26" fill="#BCA58A"/></g>')
    return svg(body)


def medal(n):
    colours = {1: ("#F5C542", "#D9A21E"), 2: ("#D5D9DE", "#A9B0B8"), 3: ("#E0A070", "#B87443")}[n]
    body = ('<path d="M30 4 L44 40 L36 44 L22 8 Z" fill="#E86A6A"/><path d="M66 4 L52 40 L60 44 L74 8 Z" fill="#5A9BD5"/>'
            '<circle cx="48" cy="60" r="30" fill="%s"/><circle cx="48" cy="60" r="23" fill="%s"/>'
            '<text x="48" y="71" font-family="DejaVu Sans" font-weight="bold" font-size="30" text-anchor="middle" '
            'fill="#FFFFFF">%d</text>' % (colours[1], colours[0], n))
    return svg(body)


def svg(body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">%s</svg>\n' % body


def main():
    out = sys.argv[1]
    os.makedirs(os.path.join(out, "headicons"), exist_ok=True)
    with open(os.path.join("assets", "Config", "AINameDataConfig.json"), encoding="utf-8") as f:
        names = json.load(f)
    for entry in names:
        with open(os.path.join(out, "headicons", "%d.svg" % entry["ID"]), "w") as f:
            f.write(avatar(entry["ID"]))
    with open(os.path.join(out, "defaultHead.svg"), "w") as f:
        f.write(default_head())
    for n in (1, 2, 3):
        with open(os.path.join(out, "tu_huizhang_%d.svg" % n), "w") as f:
            f.write(medal(n))
    with open(os.path.join(out, "countries.txt"), "w") as f:
        f.write("\n".join(sorted({e["Country"].lower() for e in names if e.get("Country")})) + "\n")


if __name__ == "__main__":
    main()
