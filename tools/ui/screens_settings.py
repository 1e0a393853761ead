"""The settings area's screens: the settings screen (SettingUI), the
accessibility switches (AccessibilityUI) and the local text of the terms of
use and the privacy policy (SettingTextUI).

gen_screen_templates.main() calls write_screens(g) once per theme with that
theme's Kit (tools/ui/kit.py), so both themes come out of the same functions.
"""

ROW_H = 92        # one settings row
ROW_W = 560
CONTROL_W = 272   # the control on the right of a row ("bg")


def switch(g, name, on, active=True):
    """An on/off switch drawn as a button: the "on" one an accent track with
    the knob on the right, the "off" one a pale track with the knob on the
    left; the word sits on the free side."""
    colours = g.GREEN if on else g.CREAM
    knob_x = 34 if on else -34
    caption = g.node("Text", pos=(-26 if on else 26, 0), size=(72, 56),
                     comps=g.text_comps(26, g.WHITE if on else g.INK_SOFT, 6306 if on else 6307))
    knob = g.node("Knob", pos=(knob_x, 0), size=(52, 52), children=[
        g.shape("Shadow", g.SHADOW + "30", "circle", (52, 52), (0, -3)),
        g.shape("Face", g.WHITE, "circle", (48, 48), (0, 0)),
    ])
    return g.button(name, (0.5, 0.5), (0, 0), (140, 70), colours, [caption, knob], radius=31, lip=6,
                    active=active)


def row(g, name, label_id, control_children, index, top=-46):
    """A row: its label on the left and its control ("bg") on the right."""
    return g.node(name, anchor=(0.5, 1), pos=(0, top - ROW_H * index), size=(ROW_W, ROW_H - 8), children=[
        g.shape("Ground", g.PANEL_INSET, "roundedRect", (ROW_W, ROW_H - 8), radius=24),
        g.node("Label", anchor=(0, 0.5), pivot=(0, 0.5), pos=(28, 0), size=(250, 56),
               comps=g.text_comps(30, g.INK, label_id, align="middleLeft")),
        g.node("bg", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-12, 0), size=(CONTROL_W, 72),
               children=control_children),
    ])


def theme_button(g, name, palette, title_id, active):
    """Shows the theme in use: a small swatch of its ground and digits and
    its name; pressing it changes the theme."""
    dots = [g.shape("D%d" % i, palette.DIGIT_COLOURS[c], "circle", (14, 14), (-14 + 14 * i, -1))
            for i, c in enumerate((0, 1, 4))]
    swatch = g.node("Swatch", anchor=(0, 0.5), pos=(40, 0), size=(56, 44),
                    comps=[g.image(None, "roundedRect", 12, (palette.BG_TOP, palette.BG_BOTTOM))], children=dots)
    caption = g.node("Text", anchor=(0, 0.5), pivot=(0, 0.5), pos=(80, 0), size=(170, 52),
                     comps=g.text_comps(28, g.INK, title_id, align="middleLeft"))
    return g.button(name, (0.5, 0.5), (0, 0), (CONTROL_W, 70), g.CREAM, [swatch, caption], radius=30, lip=6,
                    active=active)


def language_button(g, name, text_id, x):
    """One half of the language choice; "Selected" lights the language in use."""
    return g.button(name, (0.5, 0.5), (x, 0), (132, 64), g.CREAM, [
        g.node("Selected", stretch=True, active=False,
               comps=[g.image(None, "roundedRect", 26, (g.CORAL[0], g.CORAL[1]))]),
        g.node("Text", stretch=True, comps=g.text_comps(26, g.INK, text_id)),
    ], radius=28, lip=5)


def grid_button(g, holder, name, text_id, x, y, colours, text_color):
    """A button in its own holder node ("Tutorial/BtnTutorial"), so the code
    can hide a whole entry."""
    return g.node(holder, anchor=(0.5, 1), pos=(x, y), size=(272, 88), children=[
        g.pill(name, (0.5, 0.5), (0, 0), (272, 88), colours, text_id, text_color=text_color, font=28),
    ])


def link(g, holder, name, text_id, x, y):
    return g.node(holder, anchor=(0.5, 1), pos=(x, y), size=(260, 56), children=[
        g.node(name, stretch=True, comps=[g.image("#00000000", ray=True), {"type": "UIButton"}], children=[
            g.node("Text", stretch=True, comps=g.text_comps(24, g.INK_SOFT, text_id)),
            g.shape("Underline", g.LINE, "rect", (180, 2), (0, -18)),
        ]),
    ])


def setting_ui(g):
    rows = [
        row(g, "Sound", 6301, [switch(g, "SoundOn", True), switch(g, "SoundOff", False, active=False)], 0),
        row(g, "Music", 6302, [switch(g, "MusicOn", True), switch(g, "MusicOff", False, active=False)], 1),
        row(g, "Vibrate", 6303, [switch(g, "VibrateOn", True), switch(g, "VibrateOff", False, active=False)], 2),
        row(g, "Theme", 6304, [theme_button(g, "Theme01", g.CLASSIC, 5702, True),
                            theme_button(g, "Theme02", g.PINK, 5703, False)], 3),
        row(g, "Language", 6305, [g.shape("Track", g.LINE, "roundedRect", (CONTROL_W, 70), radius=30),
                               language_button(g, "Chinese", 6308, -68), language_button(g, "English", 6309, 68)], 4),
        # The game screen's "still clearable?" badge, off until the player wants it.
        row(g, "Clearable", 6860, [switch(g, "ClearableOn", True, active=False), switch(g, "ClearableOff", False)], 5),
    ]
    top = -46 - ROW_H * 6 - 14
    buttons = [
        grid_button(g, "Tutorial", "BtnTutorial", 6311, -142, top, g.TEAL, g.WHITE),
        grid_button(g, "BtnSlide", "BtnSlide", 6310, 142, top, g.LAVENDER, g.WHITE),
        grid_button(g, "Access", "BtnAccess", 6312, -142, top - 104, g.GREEN, g.WHITE),
        grid_button(g, "User", "BtnUser", 6313, 142, top - 104, g.MUSTARD, g.WHITE),
        grid_button(g, "Logout", "BtnLogout", 6314, 0, top - 208, g.CREAM, g.INK),
        link(g, "TermsOfUse", "BtnTermsOfUse", 6315, -140, top - 318),
        link(g, "PrivacyPolicy", "BtnPrivacyPolicy", 6316, 140, top - 318),
    ]
    content = g.node("Content", pos=(0, -110), size=(ROW_W, 1000 + ROW_H), children=rows + buttons)
    help_group = g.node("Help", anchor=(0.5, 0), pos=(0, 40), size=(600, 50), comps=[{"type": "Group"}],
                        children=[g.label("Text", 6326, 24, g.INK_SOFT, box=(600, 50))])
    o = {
        "BG": {"size": [640, 1040 + ROW_H]},
        "BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 6300}}},
        "": {"addChildren": [content, help_group]},
    }
    return {"base": g.UI_PATH + "/Style/Popup", "name": "SettingUI", "overrides": o}


def access_row(g, name, label_id, desc_id, index):
    top = -200
    h = 150
    return g.node(name, anchor=(0.5, 1), pos=(0, top - h * index), size=(ROW_W, h - 12), children=[
        g.shape("Ground", g.PANEL_INSET, "roundedRect", (ROW_W, h - 12), radius=26),
        g.node("Label", anchor=(0, 1), pivot=(0, 1), pos=(26, -14), size=(360, 48),
               comps=g.text_comps(30, g.INK, label_id, align="middleLeft")),
        g.node("Desc", anchor=(0, 0), pivot=(0, 0), pos=(26, 12), size=(370, 64),
               comps=g.text_comps(20, g.INK_SOFT, desc_id, align="upperLeft", wrap=True)),
        g.node("bg", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-14, 0), size=(140, 72),
               children=[switch(g, "On", True), switch(g, "Off", False, active=False)]),
    ])


def accessibility_ui(g):
    preview = g.node("Preview", anchor=(0.5, 1), pos=(0, -652), size=(ROW_W, 120), children=[
        g.shape("Ground", g.PANEL_INSET, "roundedRect", (ROW_W, 120), radius=26),
        g.node("Label", anchor=(0.5, 1), pos=(0, -22), size=(500, 36), comps=g.text_comps(22, g.INK_SOFT, 6325)),
        g.node("Digits", pos=(0, -16), size=(520, 56), children=[
            g.digit_tile("D%d" % d, str(d), "#FFFCF5", (-232 + 58 * (d - 1), 0), 50, 30,
                         text_color=g.DIGIT_COLOURS[(d - 1) % 8])
            for d in range(1, 10)]),
    ])
    add = [
        access_row(g, "ReducedMotion", 6319, 6320, 0),
        access_row(g, "HighContrast", 6321, 6322, 1),
        access_row(g, "LargerDigits", 6323, 6324, 2),
        preview,
    ]
    return g.variant("AccessibilityUI", 6312, (640, 800), add)


def setting_text_ui(g):
    """The terms of use or the privacy policy: a title, the text, and OK."""
    add = [
        g.node("ContentBox", anchor=(0.5, 1), pos=(0, -330), size=(520, 400),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("Content", anchor=(0.5, 1), pos=(0, -330), size=(468, 370),
               comps=g.text_comps(26, g.INK, 6317, align="middleLeft", wrap=True)),
        g.pill("OK", (0.5, 0), (0, 86), (400, 96), g.CORAL, 1002, font=34),
    ]
    # OK is its one way out (and the back key): no corner cross beside it.
    return g.variant("SettingTextUI", 6315, (600, 760), add, extra_overrides={"BG/Close": {"active": False}})


def write_screens(g):
    g.write("SettingUI", setting_ui(g))
    g.write("AccessibilityUI", accessibility_ui(g))
    g.write("SettingTextUI", setting_text_ui(g))
