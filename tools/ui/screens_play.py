"""The screens of play: the loading cover, the toast, the game screen and
its pop-ups (refresh offer, pause, the win and loss cards, the message box),
the home screen with its mode description, the easy mode's explanation, the
opening and theme choosers, and the pop-ups' shared base (Style/Popup).

write_screens(g) writes them in the colours of the Kit it is handed (tools/ui/kit.py).
"""
import screens_deal
import screens_ranks
import screens_records

POPUP_TITLE_INSET = 90

def popup_base(g):
    """Style/Popup: the dimmed backdrop, the soft-shadowed panel "BG" with its
    title and the round close button. Pop-up screens are variants of it."""
    return g.node("Popup", stretch=True, comps=[{"type": "Group"}], children=[
        g.node("Shade", stretch=True, comps=[g.image(g.SHADE, ray=True)]),
        g.node("BG", size=(580, 640), children=g.soft_shadow(44) + [
            g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 44, (g.PANEL_TOP, g.PANEL_BOTTOM), ray=True)]),
            g.node("Band", anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -18), size=(-36, 96), anchor_min=(0, 1),
                 anchor_max=(1, 1), comps=[g.image(g.PANEL_INSET, "roundedRect", 30)]),
            # The title's box keeps clear of the close button on both sides
            # (the button's inner edge is 84 units from the panel's), so a
            # title too long for the box is caught by the screen walk rather
            # than drawn under the button.
            g.node("Title", pos=(0, -66), size=(-2 * POPUP_TITLE_INSET, 70), anchor_min=(0, 1), anchor_max=(1, 1),
                 comps=g.text_comps(44, g.INK, 5201)),
            g.close_x(),
        ]),
    ])


def stat_box(g, pos, items):
    """A rounded inset with labelled values side by side: items = (label id, value node name)."""
    kids = []
    n = len(items)
    w = 440
    for i, (lab, _value) in enumerate(items):
        x = -w / 2 + w * (i + 0.5) / n
        kids.append(g.label(lab[1], lab[0], 24, g.INK_SOFT, pos=(x, 26), box=(200, 36)))
    if n > 1:
        kids.append(g.shape("Divider", g.LINE, "rect", (2, 70), (0, 0)))
    return g.node("Stats", pos=pos, size=(w + 40, 130), comps=[g.image(g.PANEL_INSET, "roundedRect", 28)], children=kids)


def stats_values(g, pos_y, names):
    """The value texts of a stat box, direct children of BG (their paths are fixed)."""
    out = []
    n = len(names)
    w = 440
    for i, name in enumerate(names):
        x = -w / 2 + w * (i + 0.5) / n
        out.append(g.node(name, pos=(x, pos_y - 18), size=(210, 60), comps=g.text_comps(44, g.INK, literal="")))
    return out


def pause_ui(g):
    add = [
        g.node("ContentBox", anchor=(0.5, 1), pos=(0, -232), size=(500, 190),
             comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("Content", anchor=(0.5, 1), pos=(0, -232), size=(448, 160),
             comps=g.text_comps(28, g.INK, 2001, wrap=True)),
        g.pill("Info", (0.5, 1), (0, -410), (440, 104), g.CORAL, 5202, icon=g.icon_play(g.WHITE, 30, (-96, 2)), font=38),
        g.pill("Restart", (0.5, 1), (-113, -536), (214, 92), g.CREAM, 5203, text_color=g.INK, font=30),
        g.pill("Home", (0.5, 1), (113, -536), (214, 92), g.CREAM, 5204, text_color=g.INK, font=30),
        screens_deal.pause_deal_code(g),
    ]
    return g.variant("PauseUI", 5201, (560, 680), add,
                   extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 5201}}}})

END_ROW_W = 520
T_EARNED = 7204         # "You earned"
T_COLLECT = 7205
T_COLLECTED = 7206
EARNED_LINES = 3

def new_best_row(g):
    """The "new best" ribbon (the code writes its words: 7201 to 7203)."""
    return g.node("NewBest", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 56), active=False,
                comps=[g.image(g.MUSTARD[1], "roundedRect", 28)], children=[
                    g.glyph("Star", "★", 28, g.WHITE, anchor=(0, 0.5), pos=(40, 1), box=(40, 40)),
                    g.node("Text", pos=(14, 0), size=(END_ROW_W - 110, 44), comps=g.text_comps(26, g.WHITE, literal="")),
                ])


def mode_lines_row(g):
    """The place for a mode's own lines on the win card (the daily deal's
    streak and result, the shortest known way): the code fills its children
    in, sets the row's height to what they need and shows it."""
    return g.node("ModeLines", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 0), active=False, children=[
        screens_deal.win_daily_lines(g, END_ROW_W),
        shortest_line(g),
    ])


def shortest_line(g):
    """The player's steps beside the shortest way the solver knows for the
    opening (classic from the fixed opening or a code, and the daily deal),
    under the daily lines when they show; the code writes it and places it."""
    return g.node("Shortest", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 60), active=False,
                  comps=[g.image(g.PANEL_INSET, "roundedRect", 28)], children=[
                      g.node("Text", size=(END_ROW_W - 40, 40), comps=g.text_comps(24, g.INK, literal="")),
                  ])


def earned_row(g):
    """What the game earned: up to three lines (an achievement, a rank-up),
    the props they give, and one button that collects them all."""
    records = screens_records
    lines = []
    for i in range(EARNED_LINES):
        lines.append(g.node("Line%d" % i, anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -58 - 40 * i), size=(460, 38),
                          active=False, children=[
                              g.glyph("Icon", "★", 24, g.MUSTARD[2], anchor=(0, 0.5), pos=(18, 0), box=(36, 36)),
                              g.node("Text", anchor=(0, 0.5), pivot=(0, 0.5), pos=(42, 0), size=(418, 38),
                                   comps=g.text_comps(24, g.INK, literal="", align="middleLeft")),
                          ]))
    cells = []
    for i, prop in enumerate(records.PROPS):
        cells.append(g.node(prop, pos=(-165 + 110 * i, 0), size=(96, 100), active=False, children=[
            g.shape("Disc", g.CREAM[0], "roundedRect", (92, 92), (0, 4), radius=24),
            g.node("Icon", pos=(0, 12), size=(64, 64), children=[earned_prop_icon(g, records, prop)]),
            g.node("Num", pos=(0, -30), size=(90, 34), comps=g.text_comps(24, g.INK, literal="+0")),
        ]))
    return g.node("Earned", anchor=(0.5, 1), pivot=(0.5, 1), size=(END_ROW_W, 300), active=False,
                comps=[g.image(g.PANEL_INSET, "roundedRect", 28)], children=[
                    g.label("Caption", T_EARNED, 22, g.INK_SOFT, anchor=(0.5, 1), pos=(0, -26), box=(460, 32)),
                    *lines,
                    g.node("Props", anchor=(0.5, 0), pos=(0, 150), size=(460, 100), children=cells),
                    g.pill("Collect", (0.5, 0), (0, 56), (300, 76), g.GREEN, T_COLLECT, font=30),
                    g.node("Collected", anchor=(0.5, 0), pos=(0, 56), size=(300, 60), active=False, children=[
                        g.glyph("Mark", "✓", 28, g.GREEN[2], anchor=(0.5, 0.5), pos=(-60, 0), box=(40, 40)),
                        g.node("Text", pos=(20, 0), size=(200, 44), comps=g.text_comps(26, g.GREEN[2], T_COLLECTED)),
                    ]),
                ])


def top_stats(g, y):
    """The time and score box with its two values, its centre `y` below the
    panel's top (the rows under it are stacked from there)."""
    box = stat_box(g, (0, y), [((5102, "TimeLabel"), "Time"), ((5101, "ScoreLabel"), "Score")])
    box["anchor"] = [0.5, 1]
    values = stats_values(g, y, ["Time", "Score"])
    for v in values:
        v["anchor"] = [0.5, 1]
    return [box] + values


def earned_prop_icon(g, records, prop):
    """The prop pictures of the records screens, small; the undo arrow's gap is
    painted in the colour of the cell it sits on."""
    if prop == "Undo":
        icon = g.icon_curved_arrow(g.TEAL[2], g.CREAM[0], mirrored=False)
        icon["scale"] = 0.68
        return icon
    return records.prop_icon(g, prop, 0.68)


def win_ui(g):
    add = [
        g.confetti(),
        g.node("Badge", anchor=(0.5, 1), pos=(0, -185), size=(140, 140),
             comps=[g.image(g.MUSTARD[2], "circle")], children=[
                 g.shape("Face", None, "circle", (140, 132), (0, 4), grad=(g.MUSTARD[0], g.MUSTARD[1])),
                 g.shape("Ring", "#FFF3CF", "ring", (110, 102), (0, 4), thickness=5),
                 g.glyph("Star", "★", 70, g.WHITE, pos=(0, 6), box=(104, 104)),
             ]),
        *top_stats(g, -345),
    ] + [
        new_best_row(g),
        mode_lines_row(g),
        earned_row(g),
        g.pill("Restart", (0.5, 0), (0, 190), (440, 104), g.CORAL, 5302, icon=g.icon_play(g.WHITE, 30, (-90, 2)), font=38),
        g.pill("Back", (0.5, 0), (0, 76), (440, 92), g.CREAM, 5204, text_color=g.INK, font=32),
    ]
    # One way out: Home says what it does (the back key goes home too).
    return g.variant("GameWinUI", 5301, (580, 700), add, title_color=g.CORAL[2],
                   extra_overrides={"BG/Title": {"pos": [0, -66],
                                                 "components": {"LocalizeText": {"TextID": 5301},
                                                                "Text": {"color": g.CORAL[2]}}},
                                    "BG/Close": {"active": False}})


def lose_ui(g):
    add = [
        g.node("Badge", anchor=(0.5, 1), pos=(0, -180), size=(130, 130),
             comps=[g.image(g.TEAL[2], "circle")], children=[
                 g.shape("Face", None, "circle", (130, 122), (0, 4), grad=(g.TEAL[0], g.TEAL[1])),
                 g.node("Grid", pos=(0, 4), size=(66, 66), children=[
                     g.shape("C%d" % i, g.WHITE, "roundedRect", (18, 18), (-22 + 22 * (i % 3), 22 - 22 * (i // 3)),
                           radius=5) for i in range(9)]),
             ]),
        *top_stats(g, -330),
    ] + [
        new_best_row(g),
        earned_row(g),
        g.pill("Revive", (0.5, 0), (0, 268), (460, 108), g.GREEN, 6101, font=36),
        # A small "+1" badge on the revive button: one more go at this board.
        g.node("ReviveTip", anchor=(0.5, 0), pos=(200, 318), size=(64, 44),
             comps=[g.image(g.MUSTARD[1], "roundedRect", 14)],
             children=[g.glyph("Again", "+1", 22, g.WHITE, box=(56, 36), pos=(0, 1))]),
        g.label("ReviveHint", 5403, 22, g.INK_SOFT, anchor=(0.5, 0), pos=(0, 194), box=(480, 36)),
        g.pill("Restart", (0.5, 0), (-116, 92), (220, 92), g.CORAL, 5302, font=30),
        g.pill("Home", (0.5, 0), (116, 92), (220, 92), g.CREAM, 5204, text_color=g.INK, font=30),
    ]
    # One way out: Home says what it does (the back key goes home too).
    return g.variant("GameLoseUI", 5401, (580, 760), add,
                   extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 5401}}},
                                    "BG/Close": {"active": False}})


def refresh_ui(g):
    add = [
        g.node("Badge", anchor=(0.5, 1), pos=(0, -200), size=(170, 170), comps=[g.image(g.CORAL[2], "circle")], children=[
            g.shape("Face", None, "circle", (170, 162), (0, 4), grad=(g.CORAL[0], g.CORAL[1])),
            g.label("MultipleLabel", 5503, 22, "#FFF1EA", pos=(0, 44), box=(140, 30)),
        ]),
        g.node("Multiple", anchor=(0.5, 1), pos=(0, -214), size=(170, 90), comps=g.text_comps(72, g.WHITE, literal="x2")),
        g.node("Content", anchor=(0.5, 1), pos=(0, -356), size=(460, 100), comps=g.text_comps(28, g.INK, 6105, wrap=True)),
        g.pill("Refresh", (0.5, 0), (0, 86), (440, 104), g.GREEN, 6102, font=36),
    ]
    return g.variant("DynamicRefreshUI", 5501, (560, 600), add)


def message_box_ui(g):
    """The two-button question box (restart and the like). Its words come with
    the call; the title says what is asked (the call may name it, else "please
    confirm"); the answer buttons hold their caption as a direct child "Text"
    (beside the face) for the screen to fill in."""
    def answer(name, x, colours, text_color):
        lip = 8
        caption = g.node("Text", stretch=True, size=(0, -lip), pos=(0, lip / 2),
                       comps=g.text_comps(30, text_color, literal=""))
        return g.button(name, (0.5, 0), (x, 92), (214, 92), colours, radius=42, lip=lip, extra=[caption])

    add = [
        g.node("ContentBox", anchor=(0.5, 1), pos=(0, -236), size=(500, 184),
             comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("Content", anchor=(0.5, 1), pos=(0, -236), size=(448, 160),
             comps=g.text_comps(30, g.INK, literal="", wrap=True)),
        answer("No", -113, g.CREAM, g.INK),
        answer("Yes", 113, g.CORAL, g.WHITE),
    ]
    # One way out: the No button says what it does (the back key closes too).
    return g.variant("MessageBoxUI", 6100, (560, 520), add, extra_overrides={"BG/Close": {"active": False}})


def choose_lv_ui(g):
    def option(name, colours, title_id, desc_id, pos, art):
        return g.button(name, (0.5, 1), pos, (480, 176), colours, radius=34, lip=10, children=[
            art,
            g.node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, 30), size=(290, 56),
                 comps=g.text_comps(36, g.WHITE, title_id, align="middleLeft")),
            g.node("Desc", anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, -30), size=(290, 68),
                 comps=g.text_comps(22, "#FFFFFFE6", desc_id, align="middleLeft", wrap=True)),
        ])

    fixed_art = g.node("Art", anchor=(0, 0.5), pos=(86, 0), size=(120, 120), children=[
        g.digit_tile("T1", "1", "#FFFFFF40", (-28, 28), 52, 32),
        g.digit_tile("T2", "2", "#FFFFFF40", (28, 28), 52, 32),
        g.digit_tile("T3", "3", "#FFFFFF40", (-28, -28), 52, 32),
        g.digit_tile("T4", "…", "#FFFFFF40", (28, -28), 52, 32),
    ])
    random_art = g.node("Art", anchor=(0, 0.5), pos=(86, 0), size=(120, 120), children=[
        g.digit_tile("T1", "7", "#FFFFFF40", (-28, 28), 52, 32),
        g.digit_tile("T2", "3", "#FFFFFF40", (28, 28), 52, 32),
        g.digit_tile("T3", "9", "#FFFFFF40", (-28, -28), 52, 32),
        g.digit_tile("T4", "?", "#FFFFFF40", (28, -28), 52, 32),
    ])
    add = [
        option("OneTo19", g.TEAL, 5602, 5603, (0, -238), fixed_art),
        option("Random", g.CORAL, 5604, 5605, (0, -438), random_art),
        screens_deal.choose_enter_code(g),
    ]
    return g.variant("ChooseLvInitUI", 5601, (600, 680), add)


def choose_theme_ui(g):
    def swatch(name, colours_bg, dots, title_id, pos):
        bg_top, bg_bottom, lip = colours_bg
        kids = [
            g.node("Preview", pos=(0, 34), size=(180, 180), comps=[g.image(None, "roundedRect", 30, (bg_top, bg_bottom))],
                 children=[g.digit_tile("D%d" % i, str(d), c, (-46 + 46 * (i % 3), 40 - 56 * (i // 3)), 40, 26)
                           for i, (d, c) in enumerate(dots)]),
            g.node("Name", pos=(0, -96), size=(200, 50), comps=g.text_comps(32, g.INK, title_id)),
        ]
        return g.button(name, (0.5, 1), pos, (226, 290), (g.PANEL_TOP, g.PANEL_INSET, lip), kids, radius=34, lip=8)

    # Each swatch previews its own theme, whichever theme the chooser is drawn in.
    digits = (1, 9, 3, 7, 5, 5)
    warm = [(d, g.CLASSIC.DIGIT_COLOURS[i]) for i, d in enumerate(digits)]
    pink = [(d, g.PINK.DIGIT_COLOURS[i]) for i, d in enumerate(digits)]
    add = [
        swatch("Theme01", (g.CLASSIC.BG_TOP, g.CLASSIC.BG_BOTTOM, "#D8C3A0"), warm, 5702, (-124, -300)),
        swatch("Theme02", (g.PINK.BG_TOP, g.PINK.BG_BOTTOM, g.PINK.CREAM[2]), pink, 5703, (124, -300)),
        g.label("Hint", 5704, 24, g.INK_SOFT, anchor=(0.5, 0), pos=(0, 56), box=(480, 40)),
    ]
    return g.variant("ChooseThemeUI", 5701, (580, 560), add)


def mode_tip_ui(g):
    def medallion(name, colours, inner, active=False):
        return g.node(name, anchor=(0.5, 0.5), pos=(0, 418), size=(150, 150), active=active,
                    comps=[g.image(colours[2], "circle")], children=[
                        g.shape("Face", None, "circle", (150, 142), (0, 4), grad=(colours[0], colours[1])),
                        g.shape("Ring", "#FFFFFF55", "ring", (122, 114), (0, 4), thickness=5),
                        inner])

    classic_role = g.node("ClassicRole", anchor=(0.5, 1), pos=(0, -230), size=(420, 110), children=[
        g.digit_tile("A", "3", g.DIGIT_COLOURS[1], (-150, 0), 76, 46),
        g.glyph("Plus", "+", 40, g.INK_SOFT, pos=(-75, 0)),
        g.digit_tile("B", "7", g.DIGIT_COLOURS[4], (0, 0), 76, 46),
        g.glyph("Eq", "=", 40, g.INK_SOFT, pos=(75, 0)),
        g.digit_tile("C", "10", g.MUSTARD[1], (150, 0), 76, 40),
    ])
    dynamic_role = g.node("DynamicRole", anchor=(0.5, 1), pos=(0, -230), size=(420, 110), children=[
        g.digit_tile("A", "x2", g.DIGIT_COLOURS[6], (-110, 0), 86, 38),
        g.glyph("Arrow", "➡", 40, g.INK_SOFT, pos=(0, 0)),
        g.digit_tile("B", "x5", g.CORAL[1], (110, 0), 86, 38),
    ])
    grid = []
    for r in range(3):
        for c in range(5):
            filled = (r == 0) or (r == 1 and c in (1, 3, 4))
            grid.append(g.shape("G%d%d" % (r, c), g.DIGIT_COLOURS[(r * 5 + c) % 8] if filled else g.LINE, "roundedRect",
                              (40, 40), (-96 + 48 * c, -34 + 44 * r), radius=10))
    survival_role = g.node("SurvivalRole", anchor=(0.5, 1), pos=(0, -240), size=(420, 130), children=grid + [
        g.glyph("Fall", "▼", 30, g.CORAL[1], pos=(0, 76), box=(40, 40)),
    ])
    add = [
        classic_role, dynamic_role, survival_role,
        g.node("ModeTipBox", anchor=(0.5, 1), pos=(0, -508), size=(520, 386),
             comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("ModeTip", anchor=(0.5, 1), pos=(0, -508), size=(468, 356),
             comps=g.text_comps(28, g.INK, 4204, align="middleLeft", wrap=True)),
    ]
    o = {
        # Room at the top for the mode's medallion, which overlaps the panel's edge.
        "BG": {"size": [600, 900], "pos": [0, -60], "addChildren": add},
        "BG/Band": {"pos": [0, -62]},
        "BG/Title": {"pos": [0, -110], "components": {"LocalizeText": {"TextID": 4201}}},
        # The description closes with a clear "got it" instead of the corner cross.
        "BG/Close": {"anchor": [0.5, 0], "pos": [0, 86], "size": [400, 100],
                     "components": {"Image": {"shape": "roundedRect", "radius": 46, "color": g.CORAL[2]}}},
        "BG/Close/Face": {"components": {"Image": {"shape": "roundedRect", "radius": 46,
                                                    "gradientTop": g.CORAL[0], "gradientBottom": g.CORAL[1]}}},
        "BG/Close/Face/Icon": {"stretch": True, "size": [0, 0], "pos": [0, 0],
                               "components": {"Text": {"text": "", "fontSize": 36, "color": g.WHITE},
                                              }, "addComponents": [{"type": "LocalizeText", "TextID": 5801}]},
        "": {"addChildren": [
            medallion("ClearMark", g.TEAL, g.glyph("Mark", "10", 60, g.WHITE, box=(120, 90), pos=(0, 4))),
            medallion("MultipleMark", g.CORAL, g.glyph("Mark", "x5", 56, g.WHITE, box=(120, 90), pos=(0, 4))),
            medallion("SurvivalObj", g.GREEN, g.glyph("Mark", "▼", 56, g.WHITE, box=(120, 90), pos=(0, 2))),
        ]},
    }
    return {"base": g.UI_PATH + "/Style/Popup", "name": "ModeTipUI", "overrides": o}


def easy_guide_ui(g):
    role = g.node("Role", anchor=(0.5, 1), pos=(0, -190), size=(420, 110), children=[
        g.digit_tile("A", "2", g.DIGIT_COLOURS[1], (-150, 0), 76, 46),
        g.glyph("Plus", "+", 40, g.INK_SOFT, pos=(-75, 0)),
        g.digit_tile("B", "5", g.DIGIT_COLOURS[4], (0, 0), 76, 46),
        g.glyph("Arrow", "➡", 36, g.INK_SOFT, pos=(75, 0)),
        g.digit_tile("C", "7", g.DIGIT_COLOURS[6], (150, 0), 76, 46),
    ])
    add = [
        role,
        g.label("Rule", 5802, 28, g.LAVENDER[2], anchor=(0.5, 1), pos=(0, -280), box=(480, 44)),
        g.node("ContentBox", anchor=(0.5, 1), pos=(0, -460), size=(520, 260),
             comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("Content", anchor=(0.5, 1), pos=(0, -460), size=(468, 230),
             comps=g.text_comps(28, g.INK, 4211, align="middleLeft", wrap=True)),
    ]
    o = {
        "BG": {"size": [600, 760], "addChildren": add},
        "BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 4210}}},
        "BG/Close": {"anchor": [0.5, 0], "pos": [0, 86], "size": [400, 100],
                     "components": {"Image": {"shape": "roundedRect", "radius": 46, "color": g.LAVENDER[2]}}},
        "BG/Close/Face": {"components": {"Image": {"shape": "roundedRect", "radius": 46,
                                                    "gradientTop": g.LAVENDER[0], "gradientBottom": g.LAVENDER[1]}}},
        "BG/Close/Face/Icon": {"stretch": True, "size": [0, 0], "pos": [0, 0],
                               "components": {"Text": {"text": "", "fontSize": 36, "color": g.WHITE}},
                               "addComponents": [{"type": "LocalizeText", "TextID": 5801}]},
    }
    return {"base": g.UI_PATH + "/Style/Popup", "name": "EasyGuideUI", "overrides": o}


def menu_ui(g):
    def mode_card(name, colours, title_id, sub_id, y, mark):
        tip = g.button(name + "Tip", (1, 0.5), (-58, 0), (64, 68), ("#FFFFFF55", "#FFFFFF40", "#00000022"),
                     [g.glyph("Icon", "?", 34, g.WHITE, box=(64, 60), pos=(0, 1))], radius=32, lip=4, ray_shape="circle")
        face_kids = [
            g.node("Mark", anchor=(0, 0.5), pos=(76, 0), size=(92, 92), comps=[g.image("#FFFFFF33", "circle")],
                 children=[mark]),
            # The title leaves room for the "Continue" tag beside it.
            g.node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(140, 18), size=(220, 56),
                 comps=g.text_comps(42, g.WHITE, title_id, align="middleLeft")),
            g.node("Sub", anchor=(0, 0.5), pivot=(0, 0.5), pos=(142, -28), size=(360, 36),
                 comps=g.text_comps(22, "#FFFFFFE0", sub_id, align="middleLeft")),
            screens_deal.menu_continue_tag(g, colours),
        ]
        card = g.button(name, (0.5, 0.5), (0, y), (600, 140), colours, face_kids, radius=38, lip=10)
        card["children"].append(tip)  # the "?" is the card's own child: "Classic/ClassicTip"
        return card

    def round_btn(name, x, colours, icon, cap_id):
        return g.button(name, (0.5, 0.5), (x, 0), (96, 100), colours, [icon,
                      g.node("Cap", pos=(0, -78), size=(140, 36), comps=g.text_comps(22, g.INK_SOFT, cap_id))],
                      radius=48, lip=6, ray_shape="circle")

    logo = g.node("Logo", anchor=(0.5, 1), pos=(0, -220), size=(210, 210), children=[
        g.shape("Shadow", g.SHADOW + "22", "circle", (210, 210), (0, -8)),
        g.shape("Disc", None, "circle", (200, 200), (0, 0), grad=(g.WHITE, "#FFF1DC")),
        g.shape("Ring", g.CORAL[1], "ring", (172, 172), (0, 0), thickness=9),
        g.glyph("Ten", "10", 96, g.LOGO, box=(170, 130), pos=(0, 2)),
    ])
    return g.node("MenuUI", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM))], children=[
        g.background_tiles(),
        logo,
        g.label("Title", 5001, 76, g.TITLE, anchor=(0.5, 1), pos=(0, -400), box=(640, 100)),
        g.label("Subtitle", 5002, 28, g.INK_SOFT, anchor=(0.5, 1), pos=(0, -470), box=(640, 44)),
        # The cards sit close enough for the records and settings row below them.
        mode_card("Classic", g.TEAL, 4201, 5003, 70, g.glyph("G", "10", 40, g.WHITE, box=(92, 70))),
        mode_card("Dynamic", g.CORAL, 4202, 5004, -86, g.glyph("G", "x5", 38, g.WHITE, box=(92, 70))),
        mode_card("Survival", g.GREEN, 4203, 5005, -242, g.glyph("G", "▼", 40, g.WHITE, box=(92, 70))),
        mode_card("Easy", g.LAVENDER, 4210, 5006, -398, g.glyph("G", "+", 52, g.WHITE, box=(92, 80))),
        g.pill("LeaderBoard", (1, 1), (-120, -60), (200, 76), g.MUSTARD, 5007, font=26, active=False),
        g.pill("OppoCenter", (0, 1), (120, -60), (200, 76), g.CREAM, 5011, text_color=g.INK, font=26, active=False),
        screens_ranks.menu_rank_item(g),
        screens_deal.menu_daily(g),
        g.node("Btm", anchor=(0.5, 0), pos=(0, 110), size=(600, 120), children=[
            round_btn("Rank", -180, g.CREAM, g.glyph("Icon", "≡", 44, g.TEAL[2], box=(80, 70)), 5008),
            round_btn("Achieve", 0, g.CREAM, g.glyph("Icon", "★", 44, g.MUSTARD[2], box=(80, 70)), 5009),
            round_btn("Setting", 180, g.CREAM, g.node("Icon", size=(60, 60), children=[
                g.shape("Ring", g.INK_SOFT, "ring", (46, 46), (0, 0), thickness=10),
                g.shape("Hub", g.INK_SOFT, "circle", (12, 12), (0, 0))]), 5010),
        ]),
    ])

ROW_Y = 98

def game_ui(g):
    face_cream = g.CREAM[1]  # the undo button's flat face, which its arrow's gap is painted with

    def caption(cap_id, below):
        return g.node("Cap", anchor=(0.5, 0), pivot=(0.5, 1), pos=(0, below), size=(140, 34),
                    comps=g.text_comps(22, g.INK_SOFT, cap_id))

    def prop(name, x, icon, cap_id, colours=g.CREAM, size=(112, 122), group=False, active=True, flat=False):
        return g.button(name, (0.5, 0.5), (x, 16), size, colours, [icon], radius=32, lip=8, group=group, active=active,
                      flat=flat, extra=[caption(cap_id, -8)])

    def badge(name, x):
        return g.node(name + "Badge", pos=(x + 44, 62), size=(44, 44), comps=[g.image(g.CORAL[1], "circle")],
                    children=[g.shape("Ring", g.WHITE, "ring", (44, 44), (0, 0), thickness=3)])

    def count(name, x):
        return g.node(name, pos=(x + 44, 63), size=(56, 40), comps=g.text_comps(24, g.WHITE, literal="0"))

    xs = {"Undo": -276, "Tip": -138, "Add": 0, "Boom": 138, "Swap": 276}
    normal = g.node("NormalBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200), comps=[{"type": "Group"}], children=[
        prop("Undo", xs["Undo"], g.icon_curved_arrow(g.TEAL[2], face_cream, mirrored=False), 1006, group=True, flat=True),
        prop("Tip", xs["Tip"], g.icon_bulb(), 1004),
        g.button("Add", (0.5, 0.5), (0, 20), (136, 144), g.CORAL, [g.icon_plus(g.WHITE, 84)], lip=10, group=True,
               ray_shape="circle", extra=[caption(5103, -1)]),
        g.button("Refresh", (0.5, 0.5), (0, 20), (136, 144), g.GREEN,
               [g.icon_curved_arrow(g.WHITE, g.GREEN[1], mirrored=True, size=60)], lip=10, group=True,
               ray_shape="circle", active=False, flat=True, extra=[caption(5104, -1)]),
        prop("Boom", xs["Boom"], g.icon_bomb(), 1005),
        prop("Swap", xs["Swap"], g.icon_swap(g.GREEN[2]), 1007),
        g.node("TipGroup", stretch=True, comps=[{"type": "Group", "blocksRaycasts": False}], children=[
            badge("Undo", xs["Undo"]), count("UndoCount", xs["Undo"]),
            badge("Tip", xs["Tip"]), count("TipCount", xs["Tip"]),
            badge("Boom", xs["Boom"]), count("BoomCount", xs["Boom"]),
            badge("Swap", xs["Swap"]), count("SwapCount", xs["Swap"]),
        ]),
    ])
    boom_row = g.node("BoomBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200),
                    comps=[{"type": "Group", "alpha": 0, "interactable": False, "blocksRaycasts": False}], children=[
        g.label("Hint", 5105, 26, g.INK, pos=(0, 48), box=(640, 40)),
        g.pill("Cancel", (0.5, 0.5), (-130, -26), (230, 96), g.CREAM, 1003, text_color=g.INK, font=32),
        g.pill("Submit", (0.5, 0.5), (130, -26), (230, 96), g.CORAL, 5107, font=32),
    ])
    swap_row = g.node("SwapBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200),
                    comps=[{"type": "Group", "alpha": 0, "interactable": False, "blocksRaycasts": False}], children=[
        g.label("Hint", 5106, 26, g.INK, pos=(0, 48), box=(640, 40)),
        g.pill("SwapCancel", (0.5, 0.5), (0, -26), (260, 96), g.CREAM, 1003, text_color=g.INK, font=32),
    ])
    header = g.node("Header", anchor=(0.5, 1), pos=(46, -78), size=(552, 108), children=g.soft_shadow(30, (16, 8, 2),
                                                                                                   (-8, -5, -2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 30, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
        g.label("ScoreLabel", 5101, 22, g.INK_SOFT, pos=(-166, 28), box=(200, 30)),
        g.label("TimeLabel", 5102, 22, g.INK_SOFT, pos=(166, 28), box=(200, 30)),
        *screens_deal.game_mode_column(g),
    ])
    bottom_panel = g.node("BottomPanel", anchor=(0.5, 0), pos=(0, 88), size=(704, 224), children=g.soft_shadow(
        48, (18, 10, 4), (6, 4, 2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 48, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
    ])
    return g.node("GameUI", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM))], children=[
        header,
        bottom_panel,
        g.button("Pause", (0, 1), (70, -78), (92, 100), g.CREAM, [g.icon_pause(g.INK)], radius=30, lip=8),
        g.node("Score", anchor=(0.5, 1), pos=(46 - 166, -96), size=(204, 56), comps=g.text_comps(42, g.INK, literal="0")),
        # The dynamic mode's score multiple ("×2"), beside the score's label; hidden in other modes.
        g.node("Multiple", anchor=(0.5, 1), pos=(46 - 166 + 70, -52), size=(48, 34), active=False,
             comps=g.text_comps(26, g.CORAL[2], literal="")),
        g.node("Timer", anchor=(0.5, 1), pos=(46 + 166, -96), size=(204, 56),
             comps=g.text_comps(40, g.INK, literal="0:00:00")),
        screens_ranks.game_rank_item(g),
        screens_deal.game_clearable(g),
        normal,
        boom_row,
        swap_row,
    ])


def loading_ui(g):
    """The loading cover: the logo on the theme's ground, the game's name and a
    line under it. The screen writes both in the player's language (texts 5001
    and 7200); the literal words stand in while no text table is loaded."""
    top, bottom, ring, ten, sub = g.LOADING
    dot = lambda name, x: g.node(name, anchor=(x, 0.5), size=(18, 18), comps=[g.image(g.WHITE, "circle")])
    return g.node("LoadingUI", stretch=True, comps=[{"type": "Image", "color": g.WHITE, "gradientTop": top,
                                                    "gradientBottom": bottom}], children=[
        g.node("Badge", anchor=(0.5, 0.62), size=(260, 260), comps=[g.image(g.WHITE, "circle", grad=(g.WHITE, "#FFF1DC"))],
             children=[
                 g.node("Ring", stretch=True, size=(-24, -24), comps=[g.image(ring, "ring", thickness=10)]),
                 g.node("Ten", stretch=True, comps=g.text_comps(120, ten, literal="10")),
             ]),
        g.node("Title", anchor=(0.5, 0.42), size=(640, 120), comps=g.text_comps(84, g.TITLE, literal="十全十美")),
        g.node("Subtitle", anchor=(0.5, 0.35), size=(640, 60), comps=g.text_comps(36, sub, literal="Tenfold")),
        g.node("Progress", anchor=(0.5, 0.22), size=(180, 40), children=[
            dot("Dot0", 0.2), dot("Dot1", 0.5), dot("Dot2", 0.8)]),
    ])


def hint_ui(g):
    """The toast row: one hidden item that the screen copies per message. It
    sits in the strip between the game screen's score header and the board
    (168 units from the top: the screen puts the newest toast one line,
    70 units, below the row's centre), so it hides no cell, and is nearly
    opaque so nothing shows through its words. The text's box is the widest
    a toast's words may run on one line (inside the 720-unit screen); longer
    words break onto more lines, and the toast grows upwards, away from the
    board."""
    item = g.node("HintItem", size=(410, 46), active=False, children=[
        g.node("BG", size=(410, 46), comps=[g.image([40, 30, 20, 225], "roundedRect", 23)]),
        g.node("Info", size=(640, 46), comps=g.text_comps(28, g.WHITE, literal="")),
    ])
    return g.node("HintUI", stretch=True, children=[g.node("Content", anchor=(0.5, 1), pos=(0, -98), size=(1000, 100),
                                                       children=[item])])


def write_screens(g):
    g.write("Popup", popup_base(g), "Style")
    g.write("LoadingUI", loading_ui(g))
    g.write("HintUI", hint_ui(g))
    g.write("GameUI", game_ui(g))
    g.write("DynamicRefreshUI", refresh_ui(g))
    g.write("MenuUI", menu_ui(g))
    g.write("ModeTipUI", mode_tip_ui(g))
    g.write("EasyGuideUI", easy_guide_ui(g))
    g.write("ChooseLvInitUI", choose_lv_ui(g))
    g.write("ChooseThemeUI", choose_theme_ui(g))
    g.write("PauseUI", pause_ui(g))
    g.write("GameWinUI", win_ui(g))
    g.write("GameLoseUI", lose_ui(g))
    g.write("MessageBoxUI", message_box_ui(g))
