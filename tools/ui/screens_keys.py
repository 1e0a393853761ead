"""The marks of play without a pointer, in both themes: Style/FocusMark, the
frame the keyboard's (or a controller's) focus puts around a button
(uikit/KeyFocus lays it over the button as its last child: it stretches over
the button with a margin). The board's cursor frame, its twin, lives in the
theme scenes (assets/Scenes, "Map_Bottom/MaskRect/KeyCursor").

A dark frame in the theme's ink with a light line inside it, so it reads on
the pale panels and on the coloured buttons alike; nothing in it takes a
touch."""

MARGIN = 8      # beyond the button's edge, each side
THICKNESS = 5   # the dark frame's line
LIGHT = "#FFFFFFD9"


def bar(g, name, anchor_min, anchor_max, pivot, size, colour, pos=(0, 0), radius=2):
    return g.node(name, anchor_min=anchor_min, anchor_max=anchor_max, pivot=pivot, pos=pos, size=size,
                  comps=[g.image(colour, "roundedRect", radius)])


def focus_mark(g):
    t = THICKNESS
    return g.node("FocusMark", stretch=True, size=(2 * MARGIN, 2 * MARGIN),
                  comps=[{"type": "Group", "blocksRaycasts": False}],
                  children=[
                      # A light line inside the dark frame, for dark and coloured buttons.
                      bar(g, "LightTop", (0, 1), (1, 1), (0.5, 1), (-2 * t, 2), LIGHT, (0, -t), 1),
                      bar(g, "LightBottom", (0, 0), (1, 0), (0.5, 0), (-2 * t, 2), LIGHT, (0, t), 1),
                      bar(g, "LightLeft", (0, 0), (0, 1), (0, 0.5), (2, -2 * t), LIGHT, (t, 0), 1),
                      bar(g, "LightRight", (1, 0), (1, 1), (1, 0.5), (2, -2 * t), LIGHT, (-t, 0), 1),
                      bar(g, "LineTop", (0, 1), (1, 1), (0.5, 1), (0, t), g.INK),
                      bar(g, "LineBottom", (0, 0), (1, 0), (0.5, 0), (0, t), g.INK),
                      bar(g, "LineLeft", (0, 0), (0, 1), (0, 0.5), (t, 0), g.INK),
                      bar(g, "LineRight", (1, 0), (1, 1), (1, 0.5), (t, 0), g.INK),
                  ])


def write_screens(g):
    g.write("FocusMark", focus_mark(g), "Style")
