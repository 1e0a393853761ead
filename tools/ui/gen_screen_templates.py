#!/usr/bin/env python3
"""Writes the screen templates of both themes: assets/Prefabs/UI/*.json from the
first palette and assets/Prefabs/UI_pink/*.json from the second.

The screens share one visual language: a soft ground, rounded panels with
soft shadows, buttons with a darker "lip" under their face, icons drawn from
shapes and the font, and the digit colours of the board as accents. The
pieces of that language live here once (panel, button, icon helpers), so
every screen is built from them and stays consistent; a theme is only a
palette (class Palette below), so a change to a screen reaches both themes.
The written JSON files are what the game loads (docs/templates.md).

How a theme reaches the helpers: main() runs every screen once per palette.
Before each run, use(palette) makes that palette's colours this module's
attributes (INK, CORAL, DIGIT_COLOURS, ...) and sets UI_PATH ("Prefabs/UI"
or "Prefabs/UI_pink"), the folder the templates go to and the prefix of
every "base" path. So colours must be read when a screen is built, never
copied when a module is imported:

    import gen_screen_templates as g          # yes: g.INK read at call time
    from gen_screen_templates import INK      # no: freezes the first palette

    def my_ui():
        return g.node("MyUI", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM))],
                      children=[g.label("Title", 6301, 44, g.INK)])

    def write_screens():                      # called by main() once per theme
        g.write("MyUI", my_ui())

The same holds inside this file: no palette value as a default argument
(defaults are evaluated once, at import); take None and read it in the body.
g.P is the current Palette object, for code that prefers one value to pass.
A screen module of another area (tools/ui/screens_<area>.py) has such a
write_screens() and is named by one line in main()'s SCREEN_MODULES.

Captions are text ids (component LocalizeText, field TextID) of
assets/LocalizationTool/text_config.json, never literal words.

Run from the project root:  python3 tools/ui/gen_screen_templates.py
"""
import importlib
import json
import os
import sys

if __name__ == "__main__":
    # Screen modules import this file by name; let them share this run's
    # module (and so its current palette) instead of loading a second copy.
    sys.modules.setdefault("gen_screen_templates", sys.modules[__name__])


# --- palettes ----------------------------------------------------------------
class Palette:
    """One theme's colours. Accents are the board's digit colours of the
    theme (the theme table's Color_Classic), slightly lifted for large
    surfaces, so the screens and the board read as one game. Triples are
    (face top, face bottom, lip)."""

    def __init__(self, **colours):
        self.__dict__.update(colours)


# Theme 0: a warm cream ground and the board's earthy digit colours.
CLASSIC = Palette(
    UI_PATH="Prefabs/UI",
    INK="#5B4636",          # main text: warm dark brown
    INK_SOFT="#9C8570",     # captions, labels
    TITLE="#7A3A1E",        # the game's name
    LOGO="#D96A45",         # the "10" of the logo
    BG_TOP="#FBF4E6",
    BG_BOTTOM="#F0E0C6",
    PANEL_TOP="#FFFDF8",
    PANEL_BOTTOM="#FBF2E3",
    PANEL_INSET="#F4E8D4",  # boxes inside panels
    LINE="#E8D9C0",
    SHADE="#3A2A1A8C",      # dim behind pop-ups
    SHADOW="#6B4A2A",       # soft shadows (alpha added per layer)
    CORAL=("#E99D88", "#D77F69", "#B9604D"),     # digit 5
    TEAL=("#79AEBF", "#5A92A4", "#437686"),      # digit 2
    GREEN=("#7DBBA8", "#5C9F8B", "#457F6D"),     # digit 4
    LAVENDER=("#ABA0C4", "#8E7EAB", "#6F6090"),  # digit 7
    MUSTARD=("#E3CB78", "#CDB25A", "#A98F3E"),   # digit 3
    ROSE=("#CC8597", "#B66A7E", "#935264"),      # digit 8
    CREAM=("#FFFAF1", "#F6EAD6", "#DCC8A8"),
    WHITE="#FFFFFF",
    DIGIT_COLOURS=["#8E8352", "#528496", "#918B38", "#48917F", "#C06E61", "#769152", "#8D77A1", "#AE6173"],
    LOADING=("#FFE3B8", "#F6A66B", "#F08A4B", "#E0603A", "#A0593A"),  # ground top, bottom, ring, "10", subtitle
)

# Theme 1 ("pink"): a rose ground, plum ink and the second theme's brighter
# digit colours; the same shapes, sizes and names as theme 0.
PINK = Palette(
    UI_PATH="Prefabs/UI_pink",
    INK="#6A3D50",
    INK_SOFT="#A67A8C",
    TITLE="#8A2F52",
    LOGO="#E0607E",
    BG_TOP="#FFF4F6",
    BG_BOTTOM="#F8DCE4",
    PANEL_TOP="#FFFDFD",
    PANEL_BOTTOM="#FDF0F3",
    PANEL_INSET="#F9E3E9",
    LINE="#F0D0DA",
    SHADE="#4A1E2E8C",
    SHADOW="#7A3A52",
    CORAL=("#F2A1B5", "#E3809A", "#C2607B"),     # rose, the main accent
    TEAL=("#8FC2D8", "#6FA7C0", "#5289A2"),      # digit 1
    GREEN=("#A9CC90", "#8AB070", "#6C9154"),     # digit 3
    LAVENDER=("#C5A6D0", "#A885B6", "#886697"),  # digit 2
    MUSTARD=("#EBC891", "#D7AA6F", "#B38851"),   # digit 4
    ROSE=("#DFA3CB", "#C985B5", "#A76794"),      # digit 6
    CREAM=("#FFF9FA", "#FBE9EE", "#E8C4D0"),
    WHITE="#FFFFFF",
    DIGIT_COLOURS=["#5991A9", "#A47BB1", "#6F9455", "#AA824A", "#5D9297", "#B873A3", "#8B8E41", "#D6695E"],
    LOADING=("#FFE1EA", "#F3A3BA", "#EC7F9C", "#D9577A", "#A8506C"),
)

THEMES = (CLASSIC, PINK)
P = CLASSIC


def use(palette):
    """Makes `palette` the current one: P, UI_PATH and every colour name of
    this module now read from it."""
    global P
    P = palette
    globals().update(vars(palette))


use(CLASSIC)


# --- building blocks ---------------------------------------------------------
def node(name, anchor=None, pos=None, size=None, comps=None, children=None, pivot=None, stretch=False,
         active=True, scale=None, rotation=None, anchor_min=None, anchor_max=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if stretch:
        n["stretch"] = True
    if anchor is not None:
        n["anchor"] = list(anchor)
    if anchor_min is not None:
        n["anchorMin"] = list(anchor_min)
    if anchor_max is not None:
        n["anchorMax"] = list(anchor_max)
    if pivot is not None:
        n["pivot"] = list(pivot)
    if pos is not None:
        n["pos"] = list(pos)
    if size is not None:
        n["size"] = list(size)
    if scale is not None:
        n["scale"] = scale
    if rotation is not None:
        n["rotation"] = rotation
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color=None, shape=None, radius=None, grad=None, ray=False, thickness=None):
    c = {"type": "Image"}
    if color is not None:
        c["color"] = color
    if shape:
        c["shape"] = shape
    if radius is not None:
        c["radius"] = radius
    if thickness is not None:
        c["thickness"] = thickness
    if grad:
        c["gradientTop"], c["gradientBottom"] = grad
    c["raycastTarget"] = ray
    return c


def text_comps(size, color, text_id=None, literal=None, align=None, wrap=False, ui=False, outline=None):
    t = {"type": "UIText" if ui else "Text", "fontSize": size, "color": color}
    if literal is not None:
        t["text"] = literal
    if align:
        t["alignment"] = align
    if wrap:
        t["wrap"] = True
    if outline:
        t["outline"] = outline
    comps = [t]
    if text_id is not None:
        comps.append({"type": "LocalizeText", "TextID": text_id})
    return comps


def label(name, text_id, size, color=None, anchor=(0.5, 0.5), pos=(0, 0), box=(400, 60), align=None, wrap=False,
          active=True):
    color = INK if color is None else color
    return node(name, anchor=anchor, pos=pos, size=box, comps=text_comps(size, color, text_id, align=align, wrap=wrap),
                active=active)


def glyph(name, char, size, color, anchor=(0.5, 0.5), pos=(0, 0), box=None, rotation=None, scale=None):
    box = box or (size * 1.6, size * 1.4)
    return node(name, anchor=anchor, pos=pos, size=box, comps=text_comps(size, color, literal=char), rotation=rotation,
                scale=scale)


def shape(name, color, shp="rect", size=(10, 10), pos=(0, 0), radius=None, anchor=(0.5, 0.5), rotation=None,
          thickness=None, grad=None, stretch=False, active=True):
    return node(name, anchor=None if stretch else anchor, pos=pos, size=size, stretch=stretch, rotation=rotation,
                comps=[image(color, shp, radius, grad, thickness=thickness)], active=active)


def soft_shadow(radius, spread=(26, 14, 6), offset=(-14, -9, -5), alphas=("10", "18", "22")):
    """Three widening translucent layers under a panel: a cheap soft shadow.
    Stretched over the panel's rect, so they follow its size."""
    out = []
    for i, (s, o, a) in enumerate(zip(spread, offset, alphas)):
        out.append(node("Shadow%d" % (i + 1), stretch=True, size=(s, s), pos=(0, o),
                        comps=[image(SHADOW + a, "roundedRect", radius + s / 2)]))
    return out


def button(name, anchor, pos, size, colours, children=(), radius=None, lip=8, group=False, active=True, cd=None,
           ray_shape="roundedRect", pivot=None, flat=False, extra=()):
    """A button: its own image is the darker lip (and the hit area); the face
    sits on it, raised by `lip`, and holds the content. `flat` faces have one
    colour (icons that paint over the face need it); `extra` children sit on
    the button beside the face (a caption under it)."""
    top, bottom, lip_col = colours
    if flat:
        top = bottom
    radius = radius if radius is not None else min(size) / 2
    ui = {"type": "UIButton"}
    if cd:
        ui["cdTimer"] = cd
    comps = [image(lip_col, ray_shape, radius, ray=True)]
    if ray_shape == "circle":
        comps = [image(lip_col, "circle", ray=True)]
    comps.append(ui)
    if group:
        comps.append({"type": "Group"})
    face_shape = "circle" if ray_shape == "circle" else "roundedRect"
    face = node("Face", stretch=True, size=(0, -lip), pos=(0, lip / 2),
                comps=[image(None, face_shape, radius if face_shape != "circle" else None, (top, bottom))],
                children=list(children))
    return node(name, anchor=anchor, pos=pos, size=size, comps=comps, children=[face] + list(extra), active=active,
                pivot=pivot)


def pill(name, anchor, pos, size, colours, text_id, text_color="#FFFFFF", icon=None, font=34, active=True, group=False):
    kids = []
    if icon:
        kids.append(icon)
        kids.append(node("Text", stretch=True, pos=(26, 0), size=(-52, 0),
                         comps=text_comps(font, text_color, text_id)))
    else:
        kids.append(node("Text", stretch=True, comps=text_comps(font, text_color, text_id)))
    return button(name, anchor, pos, size, colours, kids, radius=(size[1] - 8) / 2, active=active, group=group)


def close_x(name="Close", anchor=(1, 1), pos=(-50, -50)):
    return button(name, anchor, pos, (68, 72), CREAM, [glyph("Icon", "×", 46, INK_SOFT, box=(68, 64), pos=(0, 2))],
                  radius=34, lip=6, ray_shape="circle")


# --- icons (children of a button face) ---------------------------------------
def icon_play(color="#FFFFFF", size=30, pos=(0, 0)):
    return glyph("Icon", "▶", size, color, pos=pos, box=(size * 1.4, size * 1.4))


def icon_pause(color=None):
    color = INK if color is None else color
    return node("Icon", size=(40, 40), children=[
        shape("BarL", color, "roundedRect", (12, 36), (-9, 0), radius=5),
        shape("BarR", color, "roundedRect", (12, 36), (9, 0), radius=5),
    ])


def icon_bulb(color="#E4B84C"):
    """Tip: a lightbulb. A glowing round glass, a small base and three rays."""
    return node("Icon", size=(70, 70), pos=(0, 4), children=[
        shape("Glow", "#F6DE9A", "circle", (58, 58), (0, 8)),
        shape("Glass", color, "circle", (42, 42), (0, 8)),
        shape("Shine", "#FFF4D2", "circle", (12, 12), (-8, 16)),
        shape("Neck", color, "roundedRect", (20, 12), (0, -14), radius=4),
        shape("Base", "#8C7561", "roundedRect", (20, 10), (0, -24), radius=4),
    ])


def icon_bomb():
    """Bomb: a round dark body with a short fuse and a spark."""
    return node("Icon", size=(70, 70), pos=(-2, 0), children=[
        shape("Fuse", "#A88A6C", "roundedRect", (8, 22), (14, 20), radius=4, rotation=-40),
        glyph("Spark", "★", 22, "#F0A24B", pos=(24, 30), box=(30, 30)),
        shape("Body", "#56453A", "circle", (46, 46), (-2, -4)),
        shape("Cap", "#6E5A4B", "roundedRect", (16, 10), (9, 14), radius=3, rotation=-40),
        shape("Shine", "#8F7B6B", "circle", (12, 12), (-11, 5)),
    ])


def icon_curved_arrow(color, back_color, mirrored=False, size=48):
    """A curved arrow (undo, refresh): a ring with a gap and a head at one
    end of the gap. `back_color` paints the gap (the face's colour)."""
    sx = -1 if mirrored else 1
    return node("Icon", size=(size + 20, size + 20), pos=(0, 2), children=[
        shape("Arc", color, "ring", (size, size), (0, 0), thickness=max(7, size // 6)),
        shape("Gap", back_color, "rect", (size * 0.42, size * 0.46), (sx * -size * 0.26, size * 0.24)),
        glyph("Head", "▶" if mirrored else "◀", int(size * 0.46), color,
              pos=(sx * -size * 0.1, size * 0.44), box=(size * 0.6, size * 0.6)),
    ])


def icon_swap(color):
    return glyph("Icon", "⇄", 54, color, box=(80, 70), pos=(0, 2))


def icon_plus(color="#FFFFFF", size=80):
    return glyph("Icon", "+", size, color, box=(100, 100), pos=(0, 4))


def digit_tile(name, digit, colour, pos, size=64, font=40, text_color="#FFFFFF", active=True):
    return node(name, pos=pos, size=(size, size), active=active,
                comps=[image(colour, "roundedRect", size * 0.26)],
                children=[node("D", stretch=True, comps=text_comps(font, text_color, literal=digit))])


# --- shared bases ------------------------------------------------------------
POPUP_TITLE_INSET = 90

def popup_base():
    """Style/Popup: the dimmed backdrop, the soft-shadowed panel "BG" with its
    title and the round close button. Pop-up screens are variants of it."""
    return node("Popup", stretch=True, comps=[{"type": "Group"}], children=[
        node("Shade", stretch=True, comps=[image(SHADE, ray=True)]),
        node("BG", size=(580, 640), children=soft_shadow(44) + [
            node("Face", stretch=True, comps=[image(None, "roundedRect", 44, (PANEL_TOP, PANEL_BOTTOM), ray=True)]),
            node("Band", anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -18), size=(-36, 96), anchor_min=(0, 1),
                 anchor_max=(1, 1), comps=[image(PANEL_INSET, "roundedRect", 30)]),
            # The title's box keeps clear of the close button on both sides
            # (the button's inner edge is 84 units from the panel's), so a
            # title too long for the box is caught by the screen walk rather
            # than drawn under the button.
            node("Title", pos=(0, -66), size=(-2 * POPUP_TITLE_INSET, 70), anchor_min=(0, 1), anchor_max=(1, 1),
                 comps=text_comps(44, INK, 5201)),
            close_x(),
        ]),
    ])


# --- screens -------------------------------------------------------------------
def variant(name, title_id, bg_size, add, title_color=None, extra_overrides=None):
    title_color = INK if title_color is None else title_color
    o = {
        "BG": {"size": list(bg_size), "addChildren": add},
        "BG/Title": {"components": {"LocalizeText": {"TextID": title_id}, "Text": {"color": title_color}}},
    }
    if extra_overrides:
        o.update(extra_overrides)
    return {"base": UI_PATH + "/Style/Popup", "name": name, "overrides": o}


def stat_box(pos, items):
    """A rounded inset with labelled values side by side: items = (label id, value node name)."""
    kids = []
    n = len(items)
    w = 440
    for i, (lab, _value) in enumerate(items):
        x = -w / 2 + w * (i + 0.5) / n
        kids.append(label(lab[1], lab[0], 24, INK_SOFT, pos=(x, 26), box=(200, 36)))
    if n > 1:
        kids.append(shape("Divider", LINE, "rect", (2, 70), (0, 0)))
    return node("Stats", pos=pos, size=(w + 40, 130), comps=[image(PANEL_INSET, "roundedRect", 28)], children=kids)


def stats_values(pos_y, names):
    """The value texts of a stat box, direct children of BG (their paths are fixed)."""
    out = []
    n = len(names)
    w = 440
    for i, name in enumerate(names):
        x = -w / 2 + w * (i + 0.5) / n
        out.append(node(name, pos=(x, pos_y - 18), size=(210, 60), comps=text_comps(44, INK, literal="")))
    return out


def pause_ui():
    add = [
        node("ContentBox", anchor=(0.5, 1), pos=(0, -232), size=(500, 190),
             comps=[image(PANEL_INSET, "roundedRect", 28)]),
        node("Content", anchor=(0.5, 1), pos=(0, -232), size=(448, 160),
             comps=text_comps(28, INK, 2001, wrap=True)),
        pill("Info", (0.5, 1), (0, -410), (440, 104), CORAL, 5202, icon=icon_play(WHITE, 30, (-96, 2)), font=38),
        pill("Restart", (0.5, 1), (-113, -536), (214, 92), CREAM, 5203, text_color=INK, font=30),
        pill("Home", (0.5, 1), (113, -536), (214, 92), CREAM, 5204, text_color=INK, font=30),
        importlib.import_module("screens_deal").pause_deal_code(sys.modules[__name__]),
    ]
    return variant("PauseUI", 5201, (560, 680), add,
                   extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 5201}}}})


def confetti():
    """A few digit-coloured dots and stars around the win badge."""
    # Kept below the title band, so nothing is drawn over the title's words.
    spots = [(-170, 30, 18, 0), (170, 40, 14, 4), (-120, 66, 10, 1), (140, 70, 12, 6), (-200, -30, 10, 3),
             (205, -20, 16, 7)]
    out = []
    for i, (x, y, s, c) in enumerate(spots):
        out.append(shape("Dot%d" % i, DIGIT_COLOURS[c], "circle", (s, s), (x, y)))
    out.append(glyph("StarL", "★", 30, MUSTARD[1], pos=(-150, -10), box=(40, 40)))
    out.append(glyph("StarR", "★", 24, CORAL[1], pos=(165, 62), box=(40, 40)))
    return node("Confetti", anchor=(0.5, 1), pos=(0, -200), size=(400, 200), children=out)


# The end cards (win and loss) stack their middle rows in code: the rows
# between the stats box and the buttons (new best, the mode's own lines, what
# the game earned) take room only when shown, and the panel grows with them.
# Each row is anchored to the panel's top with its pivot on its top edge.
END_ROW_W = 520
T_EARNED = 7204         # "You earned"
T_COLLECT = 7205
T_COLLECTED = 7206
EARNED_LINES = 3


def new_best_row():
    """The "new best" ribbon (the code writes its words: 7201 to 7203)."""
    return node("NewBest", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 56), active=False,
                comps=[image(MUSTARD[1], "roundedRect", 28)], children=[
                    glyph("Star", "★", 28, WHITE, anchor=(0, 0.5), pos=(40, 1), box=(40, 40)),
                    node("Text", pos=(14, 0), size=(END_ROW_W - 110, 44), comps=text_comps(26, WHITE, literal="")),
                ])


def mode_lines_row():
    """The place for a mode's own lines on the win card (the daily deal's
    streak and result, say): the mode's code fills its children in, sets the
    row's height to what they need and shows it."""
    return node("ModeLines", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 0), active=False, children=[
        importlib.import_module("screens_deal").win_daily_lines(sys.modules[__name__], END_ROW_W),
    ])


def earned_row():
    """What the game earned: up to three lines (an achievement, a rank-up),
    the props they give, and one button that collects them all."""
    records = importlib.import_module("screens_records")
    lines = []
    for i in range(EARNED_LINES):
        lines.append(node("Line%d" % i, anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -58 - 40 * i), size=(460, 38),
                          active=False, children=[
                              glyph("Icon", "★", 24, MUSTARD[2], anchor=(0, 0.5), pos=(18, 0), box=(36, 36)),
                              node("Text", anchor=(0, 0.5), pivot=(0, 0.5), pos=(42, 0), size=(418, 38),
                                   comps=text_comps(24, INK, literal="", align="middleLeft")),
                          ]))
    cells = []
    for i, prop in enumerate(records.PROPS):
        cells.append(node(prop, pos=(-165 + 110 * i, 0), size=(96, 100), active=False, children=[
            shape("Disc", CREAM[0], "roundedRect", (92, 92), (0, 4), radius=24),
            node("Icon", pos=(0, 12), size=(64, 64), children=[earned_prop_icon(records, prop)]),
            node("Num", pos=(0, -30), size=(90, 34), comps=text_comps(24, INK, literal="+0")),
        ]))
    return node("Earned", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 300), active=False,
                comps=[image(PANEL_INSET, "roundedRect", 28)], children=[
                    label("Caption", T_EARNED, 22, INK_SOFT, anchor=(0.5, 1), pos=(0, -26), box=(460, 32)),
                    *lines,
                    node("Props", anchor=(0.5, 0), pos=(0, 150), size=(460, 100), children=cells),
                    pill("Collect", (0.5, 0), (0, 56), (300, 76), GREEN, T_COLLECT, font=30),
                    node("Collected", anchor=(0.5, 0), pos=(0, 56), size=(300, 60), active=False, children=[
                        glyph("Mark", "✓", 28, GREEN[2], anchor=(0.5, 0.5), pos=(-60, 0), box=(40, 40)),
                        node("Text", pos=(20, 0), size=(200, 44), comps=text_comps(26, GREEN[2], T_COLLECTED)),
                    ]),
                ])


def top_stats(y):
    """The time and score box with its two values, its centre `y` below the
    panel's top (the rows under it are stacked from there)."""
    box = stat_box((0, y), [((5102, "TimeLabel"), "Time"), ((5101, "ScoreLabel"), "Score")])
    box["anchor"] = [0.5, 1]
    values = stats_values(y, ["Time", "Score"])
    for v in values:
        v["anchor"] = [0.5, 1]
    return [box] + values


def earned_prop_icon(records, prop):
    """The prop pictures of the records screens, small; the undo arrow's gap is
    painted in the colour of the cell it sits on."""
    if prop == "Undo":
        icon = icon_curved_arrow(TEAL[2], CREAM[0], mirrored=False)
        icon["scale"] = 0.68
        return icon
    return records.prop_icon(g_self(), prop, 0.68)


def g_self():
    """This module as the screen modules see it (for their helpers that take `g`)."""
    return sys.modules[__name__]


def win_ui():
    add = [
        confetti(),
        node("Badge", anchor=(0.5, 1), pos=(0, -185), size=(140, 140),
             comps=[image(MUSTARD[2], "circle")], children=[
                 shape("Face", None, "circle", (140, 132), (0, 4), grad=(MUSTARD[0], MUSTARD[1])),
                 shape("Ring", "#FFF3CF", "ring", (110, 102), (0, 4), thickness=5),
                 glyph("Star", "★", 70, WHITE, pos=(0, 6), box=(104, 104)),
             ]),
        *top_stats(-345),
    ] + [
        new_best_row(),
        mode_lines_row(),
        earned_row(),
        pill("Restart", (0.5, 0), (0, 190), (440, 104), CORAL, 5302, icon=icon_play(WHITE, 30, (-90, 2)), font=38),
        pill("Back", (0.5, 0), (0, 76), (440, 92), CREAM, 5204, text_color=INK, font=32),
    ]
    return variant("GameWinUI", 5301, (580, 700), add, title_color=CORAL[2],
                   extra_overrides={"BG/Title": {"pos": [0, -66],
                                                 "components": {"LocalizeText": {"TextID": 5301},
                                                                "Text": {"color": CORAL[2]}}}})


def lose_ui():
    add = [
        node("Badge", anchor=(0.5, 1), pos=(0, -180), size=(130, 130),
             comps=[image(TEAL[2], "circle")], children=[
                 shape("Face", None, "circle", (130, 122), (0, 4), grad=(TEAL[0], TEAL[1])),
                 node("Grid", pos=(0, 4), size=(66, 66), children=[
                     shape("C%d" % i, WHITE, "roundedRect", (18, 18), (-22 + 22 * (i % 3), 22 - 22 * (i // 3)),
                           radius=5) for i in range(9)]),
             ]),
        *top_stats(-330),
    ] + [
        new_best_row(),
        earned_row(),
        pill("Revive", (0.5, 0), (0, 268), (460, 108), GREEN, 6101, font=36),
        # A small "+1" badge on the revive button: one more go at this board.
        node("ReviveTip", anchor=(0.5, 0), pos=(200, 318), size=(64, 44),
             comps=[image(MUSTARD[1], "roundedRect", 14)],
             children=[glyph("Again", "+1", 22, WHITE, box=(56, 36), pos=(0, 1))]),
        label("ReviveHint", 5403, 22, INK_SOFT, anchor=(0.5, 0), pos=(0, 194), box=(480, 36)),
        pill("Restart", (0.5, 0), (-116, 92), (220, 92), CORAL, 5302, font=30),
        pill("Home", (0.5, 0), (116, 92), (220, 92), CREAM, 5204, text_color=INK, font=30),
    ]
    return variant("GameLoseUI", 5401, (580, 760), add,
                   extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 5401}}}})


def refresh_ui():
    add = [
        node("Badge", anchor=(0.5, 1), pos=(0, -200), size=(170, 170), comps=[image(CORAL[2], "circle")], children=[
            shape("Face", None, "circle", (170, 162), (0, 4), grad=(CORAL[0], CORAL[1])),
            label("MultipleLabel", 5503, 22, "#FFF1EA", pos=(0, 44), box=(140, 30)),
        ]),
        node("Multiple", anchor=(0.5, 1), pos=(0, -214), size=(170, 90), comps=text_comps(72, WHITE, literal="x2")),
        node("Content", anchor=(0.5, 1), pos=(0, -356), size=(460, 100), comps=text_comps(28, INK, 6105, wrap=True)),
        pill("Refresh", (0.5, 0), (0, 86), (440, 104), GREEN, 6102, font=36),
    ]
    return variant("DynamicRefreshUI", 5501, (560, 600), add)


def message_box_ui():
    """The two-button question box (restart and the like). Its words come with
    the call; the title says what is asked (the call may name it, else "please
    confirm"); the answer buttons hold their caption as a direct child "Text"
    (beside the face) for the screen to fill in."""
    def answer(name, x, colours, text_color):
        lip = 8
        caption = node("Text", stretch=True, size=(0, -lip), pos=(0, lip / 2),
                       comps=text_comps(30, text_color, literal=""))
        return button(name, (0.5, 0), (x, 92), (214, 92), colours, radius=42, lip=lip, extra=[caption])

    add = [
        node("ContentBox", anchor=(0.5, 1), pos=(0, -236), size=(500, 184),
             comps=[image(PANEL_INSET, "roundedRect", 28)]),
        node("Content", anchor=(0.5, 1), pos=(0, -236), size=(448, 160),
             comps=text_comps(30, INK, literal="", wrap=True)),
        answer("No", -113, CREAM, INK),
        answer("Yes", 113, CORAL, WHITE),
    ]
    return variant("MessageBoxUI", 6100, (560, 520), add)


def choose_lv_ui():
    def option(name, colours, title_id, desc_id, pos, art):
        return button(name, (0.5, 1), pos, (480, 176), colours, radius=34, lip=10, children=[
            art,
            node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, 30), size=(290, 56),
                 comps=text_comps(36, WHITE, title_id, align="middleLeft")),
            node("Desc", anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, -30), size=(290, 68),
                 comps=text_comps(22, "#FFFFFFE6", desc_id, align="middleLeft", wrap=True)),
        ])

    fixed_art = node("Art", anchor=(0, 0.5), pos=(86, 0), size=(120, 120), children=[
        digit_tile("T1", "1", "#FFFFFF40", (-28, 28), 52, 32),
        digit_tile("T2", "2", "#FFFFFF40", (28, 28), 52, 32),
        digit_tile("T3", "3", "#FFFFFF40", (-28, -28), 52, 32),
        digit_tile("T4", "…", "#FFFFFF40", (28, -28), 52, 32),
    ])
    random_art = node("Art", anchor=(0, 0.5), pos=(86, 0), size=(120, 120), children=[
        digit_tile("T1", "7", "#FFFFFF40", (-28, 28), 52, 32),
        digit_tile("T2", "3", "#FFFFFF40", (28, 28), 52, 32),
        digit_tile("T3", "9", "#FFFFFF40", (-28, -28), 52, 32),
        digit_tile("T4", "?", "#FFFFFF40", (28, -28), 52, 32),
    ])
    add = [
        option("OneTo19", TEAL, 5602, 5603, (0, -238), fixed_art),
        option("Random", CORAL, 5604, 5605, (0, -438), random_art),
        importlib.import_module("screens_deal").choose_enter_code(sys.modules[__name__]),
    ]
    return variant("ChooseLvInitUI", 5601, (600, 680), add)


def choose_theme_ui():
    def swatch(name, colours_bg, dots, title_id, pos):
        bg_top, bg_bottom, lip = colours_bg
        kids = [
            node("Preview", pos=(0, 34), size=(180, 180), comps=[image(None, "roundedRect", 30, (bg_top, bg_bottom))],
                 children=[digit_tile("D%d" % i, str(d), c, (-46 + 46 * (i % 3), 40 - 56 * (i // 3)), 40, 26)
                           for i, (d, c) in enumerate(dots)]),
            node("Name", pos=(0, -96), size=(200, 50), comps=text_comps(32, INK, title_id)),
        ]
        return button(name, (0.5, 1), pos, (226, 290), (PANEL_TOP, PANEL_INSET, lip), kids, radius=34, lip=8)

    # Each swatch previews its own theme, whichever theme the chooser is drawn in.
    digits = (1, 9, 3, 7, 5, 5)
    warm = [(d, CLASSIC.DIGIT_COLOURS[i]) for i, d in enumerate(digits)]
    pink = [(d, PINK.DIGIT_COLOURS[i]) for i, d in enumerate(digits)]
    add = [
        swatch("Theme01", (CLASSIC.BG_TOP, CLASSIC.BG_BOTTOM, "#D8C3A0"), warm, 5702, (-124, -300)),
        swatch("Theme02", (PINK.BG_TOP, PINK.BG_BOTTOM, PINK.CREAM[2]), pink, 5703, (124, -300)),
        label("Hint", 5704, 24, INK_SOFT, anchor=(0.5, 0), pos=(0, 56), box=(480, 40)),
    ]
    return variant("ChooseThemeUI", 5701, (580, 560), add)


def mode_tip_ui():
    def medallion(name, colours, inner, active=False):
        return node(name, anchor=(0.5, 0.5), pos=(0, 418), size=(150, 150), active=active,
                    comps=[image(colours[2], "circle")], children=[
                        shape("Face", None, "circle", (150, 142), (0, 4), grad=(colours[0], colours[1])),
                        shape("Ring", "#FFFFFF55", "ring", (122, 114), (0, 4), thickness=5),
                        inner])

    classic_role = node("ClassicRole", anchor=(0.5, 1), pos=(0, -230), size=(420, 110), children=[
        digit_tile("A", "3", DIGIT_COLOURS[1], (-150, 0), 76, 46),
        glyph("Plus", "+", 40, INK_SOFT, pos=(-75, 0)),
        digit_tile("B", "7", DIGIT_COLOURS[4], (0, 0), 76, 46),
        glyph("Eq", "=", 40, INK_SOFT, pos=(75, 0)),
        digit_tile("C", "10", MUSTARD[1], (150, 0), 76, 40),
    ])
    dynamic_role = node("DynamicRole", anchor=(0.5, 1), pos=(0, -230), size=(420, 110), children=[
        digit_tile("A", "x2", DIGIT_COLOURS[6], (-110, 0), 86, 38),
        glyph("Arrow", "➡", 40, INK_SOFT, pos=(0, 0)),
        digit_tile("B", "x5", CORAL[1], (110, 0), 86, 38),
    ])
    grid = []
    for r in range(3):
        for c in range(5):
            filled = (r == 0) or (r == 1 and c in (1, 3, 4))
            grid.append(shape("G%d%d" % (r, c), DIGIT_COLOURS[(r * 5 + c) % 8] if filled else LINE, "roundedRect",
                              (40, 40), (-96 + 48 * c, -34 + 44 * r), radius=10))
    survival_role = node("SurvivalRole", anchor=(0.5, 1), pos=(0, -240), size=(420, 130), children=grid + [
        glyph("Fall", "▼", 30, CORAL[1], pos=(0, 76), box=(40, 40)),
    ])
    add = [
        classic_role, dynamic_role, survival_role,
        node("ModeTipBox", anchor=(0.5, 1), pos=(0, -508), size=(520, 386),
             comps=[image(PANEL_INSET, "roundedRect", 28)]),
        node("ModeTip", anchor=(0.5, 1), pos=(0, -508), size=(468, 356),
             comps=text_comps(28, INK, 4204, align="middleLeft", wrap=True)),
    ]
    o = {
        # Room at the top for the mode's medallion, which overlaps the panel's edge.
        "BG": {"size": [600, 900], "pos": [0, -60], "addChildren": add},
        "BG/Band": {"pos": [0, -62]},
        "BG/Title": {"pos": [0, -110], "components": {"LocalizeText": {"TextID": 4201}}},
        # The description closes with a clear "got it" instead of the corner cross.
        "BG/Close": {"anchor": [0.5, 0], "pos": [0, 86], "size": [400, 100],
                     "components": {"Image": {"shape": "roundedRect", "radius": 46, "color": CORAL[2]}}},
        "BG/Close/Face": {"components": {"Image": {"shape": "roundedRect", "radius": 46,
                                                    "gradientTop": CORAL[0], "gradientBottom": CORAL[1]}}},
        "BG/Close/Face/Icon": {"stretch": True, "size": [0, 0], "pos": [0, 0],
                               "components": {"Text": {"text": "", "fontSize": 36, "color": WHITE},
                                              }, "addComponents": [{"type": "LocalizeText", "TextID": 5801}]},
        "": {"addChildren": [
            medallion("xiaochu", TEAL, glyph("Mark", "10", 60, WHITE, box=(120, 90), pos=(0, 4))),
            medallion("New_xiaohcu", CORAL, glyph("Mark", "x5", 56, WHITE, box=(120, 90), pos=(0, 4))),
            medallion("SurvivalObj", GREEN, glyph("Mark", "▼", 56, WHITE, box=(120, 90), pos=(0, 2))),
        ]},
    }
    return {"base": UI_PATH + "/Style/Popup", "name": "ModeTipUI", "overrides": o}


def easy_guide_ui():
    role = node("Role", anchor=(0.5, 1), pos=(0, -190), size=(420, 110), children=[
        digit_tile("A", "2", DIGIT_COLOURS[1], (-150, 0), 76, 46),
        glyph("Plus", "+", 40, INK_SOFT, pos=(-75, 0)),
        digit_tile("B", "5", DIGIT_COLOURS[4], (0, 0), 76, 46),
        glyph("Arrow", "➡", 36, INK_SOFT, pos=(75, 0)),
        digit_tile("C", "7", DIGIT_COLOURS[6], (150, 0), 76, 46),
    ])
    add = [
        role,
        label("Rule", 5802, 28, LAVENDER[2], anchor=(0.5, 1), pos=(0, -280), box=(480, 44)),
        node("ContentBox", anchor=(0.5, 1), pos=(0, -460), size=(520, 260),
             comps=[image(PANEL_INSET, "roundedRect", 28)]),
        node("Content", anchor=(0.5, 1), pos=(0, -460), size=(468, 230),
             comps=text_comps(28, INK, 4211, align="middleLeft", wrap=True)),
    ]
    o = {
        "BG": {"size": [600, 760], "addChildren": add},
        "BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 4210}}},
        "BG/Close": {"anchor": [0.5, 0], "pos": [0, 86], "size": [400, 100],
                     "components": {"Image": {"shape": "roundedRect", "radius": 46, "color": LAVENDER[2]}}},
        "BG/Close/Face": {"components": {"Image": {"shape": "roundedRect", "radius": 46,
                                                    "gradientTop": LAVENDER[0], "gradientBottom": LAVENDER[1]}}},
        "BG/Close/Face/Icon": {"stretch": True, "size": [0, 0], "pos": [0, 0],
                               "components": {"Text": {"text": "", "fontSize": 36, "color": WHITE}},
                               "addComponents": [{"type": "LocalizeText", "TextID": 5801}]},
    }
    return {"base": UI_PATH + "/Style/Popup", "name": "EasyGuideUI", "overrides": o}


def background_tiles():
    """Soft digit tiles scattered behind the menu: the board's colours, faint.
    They keep to the corners and the sides of the title, clear of every
    word: the captions of the round buttons along the bottom edge and the
    strips at the top (the records screens use the same spots)."""
    spots = [(-290, 560, 1, 84, -12), (250, 600, 9, 70, 10), (-230, 330, 4, 56, 8), (300, 380, 6, 64, -8),
             (-312, -574, 3, 62, 6), (312, -578, 7, 64, -10), (-292, 244, 5, 52, 14), (290, 232, 2, 58, -4)]
    out = []
    for i, (x, y, d, s, rot) in enumerate(spots):
        colour = DIGIT_COLOURS[(d - 1) % 8] + "2E"
        out.append(node("Tile%d" % i, pos=(x, y), size=(s, s), rotation=rot,
                        comps=[image(colour, "roundedRect", s * 0.26)],
                        children=[node("D", stretch=True, comps=text_comps(int(s * 0.6), "#FFFFFF99", literal=str(d)))]))
    return node("Decor", stretch=True, children=out)


def menu_ui():
    def mode_card(name, colours, title_id, sub_id, y, mark):
        tip = button(name + "Tip", (1, 0.5), (-58, 0), (64, 68), ("#FFFFFF55", "#FFFFFF40", "#00000022"),
                     [glyph("Icon", "?", 34, WHITE, box=(64, 60), pos=(0, 1))], radius=32, lip=4, ray_shape="circle")
        face_kids = [
            node("Mark", anchor=(0, 0.5), pos=(76, 0), size=(92, 92), comps=[image("#FFFFFF33", "circle")],
                 children=[mark]),
            # The title leaves room for the "Continue" tag beside it.
            node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(140, 18), size=(220, 56),
                 comps=text_comps(42, WHITE, title_id, align="middleLeft")),
            node("Sub", anchor=(0, 0.5), pivot=(0, 0.5), pos=(142, -28), size=(360, 36),
                 comps=text_comps(22, "#FFFFFFE0", sub_id, align="middleLeft")),
            importlib.import_module("screens_deal").menu_continue_tag(sys.modules[__name__], colours),
        ]
        card = button(name, (0.5, 0.5), (0, y), (600, 140), colours, face_kids, radius=38, lip=10)
        card["children"].append(tip)  # the "?" is the card's own child: "Classic/ClassicTip"
        return card

    def round_btn(name, x, colours, icon, cap_id):
        return button(name, (0.5, 0.5), (x, 0), (96, 100), colours, [icon,
                      node("Cap", pos=(0, -78), size=(140, 36), comps=text_comps(22, INK_SOFT, cap_id))],
                      radius=48, lip=6, ray_shape="circle")

    logo = node("Logo", anchor=(0.5, 1), pos=(0, -220), size=(210, 210), children=[
        shape("Shadow", SHADOW + "22", "circle", (210, 210), (0, -8)),
        shape("Disc", None, "circle", (200, 200), (0, 0), grad=(WHITE, "#FFF1DC")),
        shape("Ring", CORAL[1], "ring", (172, 172), (0, 0), thickness=9),
        glyph("Ten", "10", 96, LOGO, box=(170, 130), pos=(0, 2)),
    ])
    return node("MenuUI", stretch=True, comps=[image(None, None, None, (BG_TOP, BG_BOTTOM))], children=[
        background_tiles(),
        logo,
        label("Title", 5001, 76, TITLE, anchor=(0.5, 1), pos=(0, -400), box=(640, 100)),
        label("Subtitle", 5002, 28, INK_SOFT, anchor=(0.5, 1), pos=(0, -470), box=(640, 44)),
        # The cards sit close enough for the records and settings row below them.
        mode_card("Classic", TEAL, 4201, 5003, 70, glyph("G", "10", 40, WHITE, box=(92, 70))),
        mode_card("Dynamic", CORAL, 4202, 5004, -86, glyph("G", "x5", 38, WHITE, box=(92, 70))),
        mode_card("Survival", GREEN, 4203, 5005, -242, glyph("G", "▼", 40, WHITE, box=(92, 70))),
        mode_card("Easy", LAVENDER, 4210, 5006, -398, glyph("G", "+", 52, WHITE, box=(92, 80))),
        pill("LeaderBoard", (1, 1), (-120, -60), (200, 76), MUSTARD, 5007, font=26, active=False),
        pill("OppoCenter", (0, 1), (120, -60), (200, 76), CREAM, 5011, text_color=INK, font=26, active=False),
        importlib.import_module("screens_ranks").menu_rank_item(sys.modules[__name__]),
        importlib.import_module("screens_deal").menu_daily(sys.modules[__name__]),
        node("Btm", anchor=(0.5, 0), pos=(0, 110), size=(600, 120), children=[
            round_btn("Rank", -180, CREAM, glyph("Icon", "≡", 44, TEAL[2], box=(80, 70)), 5008),
            round_btn("Achieve", 0, CREAM, glyph("Icon", "★", 44, MUSTARD[2], box=(80, 70)), 5009),
            round_btn("Setting", 180, CREAM, node("Icon", size=(60, 60), children=[
                shape("Ring", INK_SOFT, "ring", (46, 46), (0, 0), thickness=10),
                shape("Hub", INK_SOFT, "circle", (12, 12), (0, 0))]), 5010),
        ]),
    ])


# The prop row's centre above the bottom edge; the board above it ends 205
# units above the bottom (the theme scene's board rect).
ROW_Y = 98


def game_ui():
    face_cream = CREAM[1]  # the undo button's flat face, which its arrow's gap is painted with

    def caption(cap_id, below):
        return node("Cap", anchor=(0.5, 0), pivot=(0.5, 1), pos=(0, below), size=(140, 34),
                    comps=text_comps(22, INK_SOFT, cap_id))

    def prop(name, x, icon, cap_id, colours=CREAM, size=(112, 122), group=False, active=True, flat=False):
        return button(name, (0.5, 0.5), (x, 16), size, colours, [icon], radius=32, lip=8, group=group, active=active,
                      flat=flat, extra=[caption(cap_id, -8)])

    def badge(name, x):
        return node(name + "Badge", pos=(x + 44, 62), size=(44, 44), comps=[image(CORAL[1], "circle")],
                    children=[shape("Ring", WHITE, "ring", (44, 44), (0, 0), thickness=3)])

    def count(name, x):
        return node(name, pos=(x + 44, 63), size=(56, 40), comps=text_comps(24, WHITE, literal="0"))

    xs = {"Undo": -276, "Tip": -138, "Add": 0, "Boom": 138, "Swap": 276}
    normal = node("NormalBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200), comps=[{"type": "Group"}], children=[
        prop("Undo", xs["Undo"], icon_curved_arrow(TEAL[2], face_cream, mirrored=False), 1006, group=True, flat=True),
        prop("Tip", xs["Tip"], icon_bulb(), 1004),
        button("Add", (0.5, 0.5), (0, 20), (136, 144), CORAL, [icon_plus(WHITE, 84)], lip=10, group=True,
               ray_shape="circle", extra=[caption(5103, -1)]),
        button("Refresh", (0.5, 0.5), (0, 20), (136, 144), GREEN,
               [icon_curved_arrow(WHITE, GREEN[1], mirrored=True, size=60)], lip=10, group=True,
               ray_shape="circle", active=False, flat=True, extra=[caption(5104, -1)]),
        prop("Boom", xs["Boom"], icon_bomb(), 1005),
        prop("Swap", xs["Swap"], icon_swap(GREEN[2]), 1007),
        node("TipGroup", stretch=True, comps=[{"type": "Group", "blocksRaycasts": False}], children=[
            badge("Undo", xs["Undo"]), count("UndoCount", xs["Undo"]),
            badge("Tip", xs["Tip"]), count("TipCount", xs["Tip"]),
            badge("Boom", xs["Boom"]), count("BoomCount", xs["Boom"]),
            badge("Swap", xs["Swap"]), count("SwapCount", xs["Swap"]),
        ]),
    ])
    boom_row = node("BoomBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200),
                    comps=[{"type": "Group", "alpha": 0, "interactable": False, "blocksRaycasts": False}], children=[
        label("Hint", 5105, 26, INK, pos=(0, 48), box=(640, 40)),
        pill("Cancel", (0.5, 0.5), (-130, -26), (230, 96), CREAM, 1003, text_color=INK, font=32),
        pill("Submit", (0.5, 0.5), (130, -26), (230, 96), CORAL, 5107, font=32),
    ])
    swap_row = node("SwapBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200),
                    comps=[{"type": "Group", "alpha": 0, "interactable": False, "blocksRaycasts": False}], children=[
        label("Hint", 5106, 26, INK, pos=(0, 48), box=(640, 40)),
        pill("SwapCancel", (0.5, 0.5), (0, -26), (260, 96), CREAM, 1003, text_color=INK, font=32),
    ])
    header = node("Header", anchor=(0.5, 1), pos=(46, -78), size=(552, 108), children=soft_shadow(30, (16, 8, 2),
                                                                                                   (-8, -5, -2)) + [
        node("Face", stretch=True, comps=[image(None, "roundedRect", 30, (PANEL_TOP, PANEL_BOTTOM))]),
        label("ScoreLabel", 5101, 22, INK_SOFT, pos=(-166, 28), box=(200, 30)),
        label("TimeLabel", 5102, 22, INK_SOFT, pos=(166, 28), box=(200, 30)),
        *importlib.import_module("screens_deal").game_mode_column(sys.modules[__name__]),
    ])
    bottom_panel = node("BottomPanel", anchor=(0.5, 0), pos=(0, 88), size=(704, 224), children=soft_shadow(
        48, (18, 10, 4), (6, 4, 2)) + [
        node("Face", stretch=True, comps=[image(None, "roundedRect", 48, (PANEL_TOP, PANEL_BOTTOM))]),
    ])
    return node("GameUI", stretch=True, comps=[image(None, None, None, (BG_TOP, BG_BOTTOM))], children=[
        header,
        bottom_panel,
        button("Pause", (0, 1), (70, -78), (92, 100), CREAM, [icon_pause(INK)], radius=30, lip=8),
        node("Score", anchor=(0.5, 1), pos=(46 - 166, -96), size=(204, 56), comps=text_comps(42, INK, literal="0")),
        # The dynamic mode's score multiple ("×2"), beside the score's label; hidden in other modes.
        node("Multiple", anchor=(0.5, 1), pos=(46 - 166 + 70, -52), size=(48, 34), active=False,
             comps=text_comps(26, CORAL[2], literal="")),
        node("Timer", anchor=(0.5, 1), pos=(46 + 166, -96), size=(204, 56),
             comps=text_comps(40, INK, literal="0:00:00")),
        importlib.import_module("screens_ranks").game_rank_item(sys.modules[__name__]),
        importlib.import_module("screens_deal").game_clearable(sys.modules[__name__]),
        normal,
        boom_row,
        swap_row,
    ])


def loading_ui():
    """The loading cover: the logo on the theme's ground, the game's name and a
    line under it. The screen writes both in the player's language (texts 5001
    and 7200); the literal words stand in while no text table is loaded."""
    top, bottom, ring, ten, sub = LOADING
    dot = lambda name, x: node(name, anchor=(x, 0.5), size=(18, 18), comps=[image(WHITE, "circle")])
    return node("LoadingUI", stretch=True, comps=[{"type": "Image", "color": WHITE, "gradientTop": top,
                                                    "gradientBottom": bottom}], children=[
        node("Badge", anchor=(0.5, 0.62), size=(260, 260), comps=[image(WHITE, "circle", grad=(WHITE, "#FFF1DC"))],
             children=[
                 node("Ring", stretch=True, size=(-24, -24), comps=[image(ring, "ring", thickness=10)]),
                 node("Ten", stretch=True, comps=text_comps(120, ten, literal="10")),
             ]),
        node("Title", anchor=(0.5, 0.42), size=(640, 120), comps=text_comps(84, TITLE, literal="十全十美")),
        node("Subtitle", anchor=(0.5, 0.35), size=(640, 60), comps=text_comps(36, sub, literal="Tenfold")),
        node("Progress", anchor=(0.5, 0.22), size=(180, 40), children=[
            dot("Dot0", 0.2), dot("Dot1", 0.5), dot("Dot2", 0.8)]),
    ])


def hint_ui():
    """The toast row: one hidden item that the screen copies per message. It
    sits in the strip between the game screen's score header and the board
    (168 units from the top: the screen puts the newest toast one line,
    70 units, below the row's centre), so it hides no cell, and is nearly
    opaque so nothing shows through its words. The text's box is the widest
    a toast's words may run on one line (inside the 720-unit screen); longer
    words break onto more lines, and the toast grows upwards, away from the
    board."""
    item = node("HintItem", size=(410, 46), active=False, children=[
        node("BG", size=(410, 46), comps=[image([40, 30, 20, 225], "roundedRect", 23)]),
        node("Info", size=(640, 46), comps=text_comps(28, WHITE, literal="")),
    ])
    return node("HintUI", stretch=True, children=[node("Content", anchor=(0.5, 1), pos=(0, -98), size=(1000, 100),
                                                       children=[item])])


def write(name, tree, sub=""):
    """Writes one template of the current theme (UI_PATH) under assets/."""
    folder = os.path.join("assets", *UI_PATH.split("/"), sub)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_screens():
    write("Popup", popup_base(), "Style")
    write("LoadingUI", loading_ui())
    write("HintUI", hint_ui())
    write("GameUI", game_ui())
    write("DynamicRefreshUI", refresh_ui())
    write("MenuUI", menu_ui())
    write("ModeTipUI", mode_tip_ui())
    write("EasyGuideUI", easy_guide_ui())
    write("ChooseLvInitUI", choose_lv_ui())
    write("ChooseThemeUI", choose_theme_ui())
    write("PauseUI", pause_ui())
    write("GameWinUI", win_ui())
    write("GameLoseUI", lose_ui())
    write("MessageBoxUI", message_box_ui())


def main():
    # The screen modules of the other areas, one line each; every one has a
    # write_screens() that main() calls once per theme.
    SCREEN_MODULES = (
        "screens_settings",
        "screens_rewards",
        "screens_ranks",
        "screens_guide",
        "screens_records",
        "screens_deal",
        "screens_keys",
    )
    for palette in THEMES:
        use(palette)
        write_screens()
        for module in SCREEN_MODULES:
            importlib.import_module(module).write_screens()


if __name__ == "__main__":
    main()
