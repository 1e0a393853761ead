"""The records screens: the achievement banner and reward box, the list of
achievements with its description pop-up, and the statistics screen.

Built from the Kit's pieces (panels, buttons, prop icons);
gen_screen_templates.main() calls write_screens(g) once per theme with that
theme's Kit (tools/ui/kit.py).

Paths the code binds are listed with each screen (src/screens/records/).
"""

import screens_deal


# Text ids of the records range.
T_TITLE = 5009          # Achievements
T_SUMMARY = 6502        # Completed {0}/{1}
T_UNLOCKED = 6503
T_REWARD = 6504
T_MULTIPLE = 6505
T_TAP = 6506
T_GOT = 6507
T_AWARDS = 6508
T_STATS = 5008
T_LINES = [6511, 6512, 6513, 6514, 6515, 6516, 6517, 6518]
T_RECENT = 6519
T_EMPTY = 6520
T_WIN = 6521
T_LOSS = 6522

PROPS = ("Tip", "Bomb", "Undo", "Swap")


def prop_icon(g, prop, scale=1.0):
    """The game screen's prop pictures, so a prop looks the same everywhere."""
    if prop == "Tip":
        icon = g.icon_bulb()
    elif prop == "Bomb":
        icon = g.icon_bomb()
    elif prop == "Undo":
        icon = g.icon_curved_arrow(g.TEAL[2], g.PANEL_INSET, mirrored=False)
    else:
        icon = g.icon_swap(g.GREEN[2])
    icon["scale"] = scale
    return icon


def back_button(g):
    arrow = g.glyph("Icon", "◀", 34, g.INK, box=(60, 60), pos=(-2, 0))
    return g.button("Back", (0, 1), (70, -78), (92, 100), g.CREAM, [arrow], radius=30, lip=8)


def screen_root(g, name, children):
    return g.node(name, stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM), ray=True)],
                  children=[g.background_tiles()] + children)


def panel(g, name, pos, size, children, anchor=(0.5, 1), pivot=(0.5, 1)):
    return g.node(name, anchor=anchor, pivot=pivot, pos=pos, size=size, children=g.soft_shadow(36) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 36, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
    ] + children)


# --- AchievementTipUI: Banner, Banner/Icon, Banner/Name, Banner/Des -----------
def achievement_tip_ui(g):
    banner = g.node("Banner", anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -36), size=(640, 156),
                    children=g.soft_shadow(40, (16, 8, 2), (-8, -5, -2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 40, (g.INK, g.SHADOW))]),
        g.shape("Ring", "#FFFFFF30", "circle", (124, 124), (-248, 0), anchor=(0.5, 0.5)),
        g.node("Icon", pos=(-248, 0), size=(112, 112), comps=[g.image("#FFFFFF", None)]),
        g.label("Caption", T_UNLOCKED, 22, g.MUSTARD[0], anchor=(0, 0.5), pos=(380, 44), box=(440, 32),
                align="middleLeft"),
        g.node("Name", anchor=(0, 0.5), pos=(380, 6), size=(440, 46),
               comps=g.text_comps(34, g.WHITE, literal="", align="middleLeft")),
        g.node("Des", anchor=(0, 0.5), pos=(380, -40), size=(440, 36),
               comps=g.text_comps(22, "#FFF3E0D0", literal="", align="middleLeft")),
    ])
    # The banner never takes taps: play goes on beneath it.
    return g.node("AchievementTipUI", stretch=True,
                  comps=[{"type": "Group", "blocksRaycasts": False, "interactable": False}], children=[banner])


# --- AchievementRewardUI: Shade, Box (Lid, Body), Items/<prop>/Num, MultipleTip, TapTip
def reward_items(g, y):
    cells = []
    for i, prop in enumerate(PROPS):
        x = -204 + 136 * i
        cells.append(g.node(prop, pos=(x, 0), size=(120, 132), children=[
            g.shape("Disc", g.CREAM[0], "roundedRect", (120, 120), (0, 6), radius=30),
            g.node("Icon", pos=(0, 18), size=(80, 80), children=[prop_icon(g, prop, 0.9)]),
            # The count sits on the tile, clear of its bottom edge.
            g.node("Num", pos=(0, -32), size=(110, 40), comps=g.text_comps(30, g.INK, literal="+0")),
        ]))
    return g.node("Items", pos=(0, y), size=(560, 140), children=cells)


def gift_box(g):
    ribbon = g.MUSTARD
    return g.button("Box", (0.5, 0.5), (0, 90), (280, 280), ("#00000000", "#00000000", "#00000000"), [
        g.shape("Glow", "#FFF3C880", "circle", (300, 300), (0, 10)),
        g.node("Body", pos=(0, -38), size=(210, 160), children=[
            g.shape("Base", g.CORAL[2], "roundedRect", (210, 160), (0, -4), radius=22),
            g.shape("Front", None, "roundedRect", (210, 152), (0, 0), radius=22, grad=(g.CORAL[0], g.CORAL[1])),
            g.shape("Ribbon", ribbon[1], "rect", (40, 152), (0, 0)),
        ]),
        g.node("Lid", pos=(0, 58), size=(240, 64), children=[
            g.shape("Base", g.CORAL[2], "roundedRect", (240, 64), (0, -4), radius=18),
            g.shape("Front", None, "roundedRect", (240, 58), (0, 0), radius=18, grad=(g.CORAL[0], g.CORAL[1])),
            g.shape("Ribbon", ribbon[1], "rect", (40, 58), (0, 0)),
            g.shape("BowL", ribbon[0], "circle", (62, 44), (-32, 46)),
            g.shape("BowR", ribbon[0], "circle", (62, 44), (32, 46)),
            g.shape("Knot", ribbon[2], "circle", (28, 28), (0, 40)),
        ]),
    ], lip=0, ray_shape="roundedRect", radius=40)


def achievement_reward_ui(g):
    return g.node("AchievementRewardUI", stretch=True, comps=[{"type": "Group"}], children=[
        # Darker than a pop-up's shade: the box opens over the win screen.
        g.node("Shade", stretch=True, comps=[g.image(g.SHADOW + "E6", ray=True), {"type": "UIButton"}]),
        g.shape("Halo", "#FFF3C818", "circle", (620, 620), (0, 60)),
        g.shape("HaloInner", "#FFF3C822", "circle", (440, 440), (0, 70)),
        g.label("Title", T_REWARD, 48, g.WHITE, pos=(0, 330), box=(600, 70)),
        gift_box(g),
        reward_items(g, -170),
        g.label("MultipleTip", T_MULTIPLE, 26, g.MUSTARD[0], pos=(0, -272), box=(620, 40), active=False),
        g.label("TapTip", T_TAP, 28, "#FFFFFFCC", pos=(0, -340), box=(600, 44)),
    ])


# --- AchievementUI: Back, Summary, List/Viewport/Content/Item -----------------
CARD_W, CARD_H, CARD_GAP = 200, 236, 16


def achievement_card(g):
    return g.button("Item", (0.5, 1), (0, 0), (CARD_W, CARD_H), g.CREAM, [
        g.shape("Well", g.PANEL_INSET, "circle", (132, 132), (0, 34)),
        g.node("Icon", pos=(0, 34), size=(120, 120), comps=[g.image("#FFFFFF", None)]),
        g.node("Band", anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(CARD_W - 24, 56),
               comps=[g.image(g.INK_SOFT, "roundedRect", 18)]),
        g.node("Name", anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 12), size=(CARD_W - 28, 56),
               comps=g.text_comps(21, g.WHITE, literal="")),
        g.node("Check", anchor=(1, 1), pos=(-26, -26), size=(40, 40), active=False,
               comps=[g.image(g.GREEN[1], "circle")],
               children=[g.glyph("Mark", "✓", 26, g.WHITE, box=(40, 40))]),
    ], radius=28, lip=8, active=False, pivot=(0.5, 1))


def achievement_ui(g):
    content = g.node("Content", anchor=(0.5, 1), pivot=(0.5, 1), size=(3 * CARD_W + 2 * CARD_GAP, 1000),
                     children=[achievement_card(g)])
    listing = g.node("List", anchor_min=(0, 0), anchor_max=(1, 1), pos=(0, -110), size=(-60, -300),
                     comps=[{"type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport",
                             "horizontal": False, "movementType": "clamped"}],
                     children=[g.node("Viewport", stretch=True, comps=[g.image("#00000000", ray=True)],
                                      children=[content])])
    return screen_root(g, "AchievementUI", [
        back_button(g),
        g.label("Title", T_TITLE, 52, g.TITLE, anchor=(0.5, 1), pos=(0, -78), box=(420, 80)),
        g.node("Summary", anchor=(0.5, 1), pos=(0, -146), size=(520, 40),
               comps=g.text_comps(26, g.INK_SOFT, literal="")),
        listing,
    ])


# --- AchievementDesUI: BG/Icon, BG/Name, BG/Des, BG/Awards/<prop>/(Num, Got), BG/Close
def achievement_des_ui(g):
    awards = []
    for i, prop in enumerate(PROPS):
        awards.append(g.node(prop, pos=(-186 + 124 * i, 0), size=(112, 124), children=[
            g.shape("Disc", g.PANEL_INSET, "roundedRect", (108, 108), (0, 8), radius=26),
            g.node("Icon", pos=(0, 20), size=(80, 80), children=[prop_icon(g, prop, 0.8)]),
            # The count sits on the tile, clear of its bottom edge.
            g.node("Num", pos=(0, -27), size=(100, 36), comps=g.text_comps(26, g.INK, literal="+0")),
            g.node("Got", pos=(34, 42), size=(38, 38), active=False, comps=[g.image(g.GREEN[1], "circle")],
                   children=[g.glyph("Mark", "✓", 24, g.WHITE, box=(38, 38))]),
        ]))
    add = [
        g.shape("Well", g.PANEL_INSET, "circle", (176, 176), (0, -210), anchor=(0.5, 1)),
        g.node("Icon", anchor=(0.5, 1), pos=(0, -210), size=(160, 160), comps=[g.image("#FFFFFF", None)]),
        g.node("Name", anchor=(0.5, 1), pos=(0, -330), size=(480, 56), comps=g.text_comps(38, g.INK, literal="")),
        g.node("Des", anchor=(0.5, 1), pos=(0, -396), size=(480, 84),
               comps=g.text_comps(25, g.INK_SOFT, literal="", wrap=True)),
        # How far the player is: a bar whose fill the code sizes, and the count.
        g.node("Progress", anchor=(0.5, 1), pos=(0, -470), size=(400, 44), children=[
            g.shape("Track", g.PANEL_INSET, "roundedRect", (400, 14), (0, 12), radius=7),
            g.node("Fill", anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 12), size=(0, 14),
                   comps=[g.image(g.GREEN[1], "roundedRect", 7)]),
            g.node("Text", pos=(0, -12), size=(400, 30), comps=g.text_comps(22, g.INK_SOFT, literal="")),
        ]),
        g.label("AwardLabel", T_AWARDS, 24, g.INK_SOFT, anchor=(0.5, 1), pos=(0, -524), box=(300, 36)),
        g.node("Got", anchor=(0.5, 1), pos=(0, -524), size=(300, 36), active=False,
               comps=g.text_comps(24, g.GREEN[2], T_GOT)),
        g.node("Awards", anchor=(0.5, 1), pos=(0, -620), size=(500, 130), children=awards),
    ]
    return g.variant("AchievementDesUI", T_TITLE, (580, 740), add,
                     extra_overrides={"BG/Title": {"active": False}, "BG/Band": {"active": False}})


# --- StatisticsUI: Back, Tabs/<mode>/(On, Score), Lines/LineN/(Title, Filler, Value), Chart/...
MODES = (("Classic", 4201, "TEAL"), ("Dynamic", 4202, "CORAL"), ("Survival", 4203, "GREEN"),
         ("Easy", 4210, "LAVENDER"))
LINE_W = 480
CHART_W, CHART_H = 560, 190


def stat_tab(g, name, text_id, colours, x):
    return g.button(name, (0.5, 0.5), (x, 0), (150, 116), g.CREAM, [
        # The tab shown first is the one whose "On" is active here.
        g.node("On", stretch=True, size=(-8, -8), active=(name == "Classic"),
               comps=[g.image(colours[0] + "55", "roundedRect", 24)]),
        g.shape("Bar", colours[1], "roundedRect", (60, 8), (0, -44), radius=4),
        g.node("Name", pos=(0, 22), size=(140, 36), comps=g.text_comps(24, g.INK_SOFT, text_id)),
        g.node("Score", pos=(0, -12), size=(140, 40), comps=g.text_comps(30, g.INK, literal="0")),
    ], radius=28, lip=8)


def stat_line(g, i, text_id, y):
    return g.node("Line%d" % (i + 1), anchor=(0.5, 1), pos=(0, y), size=(LINE_W, 52), children=[
        g.node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(300, 44),
               comps=g.text_comps(28, g.INK_SOFT, text_id, align="middleLeft")),
        # The code sizes the filler to the room between title and value; the
        # dotted rule inside keeps a little air on both sides.
        g.node("Filler", anchor=(0, 0.5), pivot=(0, 0.5), pos=(0, -8), size=(100, 3), children=[
            g.node("Rule", stretch=True, size=(-24, 0), comps=[g.image(g.LINE, "roundedRect", 1.5)])]),
        g.node("Value", anchor=(1, 0.5), pivot=(1, 0.5), pos=(0, 0), size=(200, 44),
               comps=g.text_comps(30, g.INK, literal="0", align="middleRight")),
    ])


def statistics_ui(g):
    tabs = g.node("Tabs", anchor=(0.5, 1), pos=(0, -250), size=(640, 120), children=[
        stat_tab(g, name, tid, getattr(g, col), -246 + 164 * i) for i, (name, tid, col) in enumerate(MODES)])
    lines = panel(g, "Lines", (0, -330), (600, 500), [
        stat_line(g, i, tid, -40 - 56 * i) for i, tid in enumerate(T_LINES)])
    legend = g.node("Legend", anchor=(1, 1), pivot=(1, 1), pos=(-28, -22), size=(220, 36), children=[
        g.shape("WinDot", g.MUSTARD[1], "circle", (18, 18), (-86, 0)),
        g.label("Win", T_WIN, 22, g.INK_SOFT, pos=(-46, 0), box=(60, 32)),
        g.shape("LossDot", g.TEAL[0], "circle", (18, 18), (10, 0)),
        g.label("Loss", T_LOSS, 22, g.INK_SOFT, pos=(50, 0), box=(60, 32)),
    ])
    chart = panel(g, "Chart", (0, -850), (600, 330), [
        g.label("Title", T_RECENT, 26, g.INK, anchor=(0, 1), pos=(150, -40), box=(260, 40), align="middleLeft"),
        legend,
        g.node("Plot", anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(CHART_W, CHART_H),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 18)], children=[
            g.node("Bars", stretch=True, size=(-24, -24)),
            g.node("Bar", anchor=(0, 0), pivot=(0, 0), size=(14, 40), active=False,
                   comps=[g.image(g.TEAL[0], "roundedRect", 5)]),
        ]),
        g.node("Best", anchor=(0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(560, 30),
               comps=g.text_comps(20, g.INK_SOFT, literal="")),
        g.label("Empty", T_EMPTY, 26, g.INK_SOFT, anchor=(0.5, 0), pos=(0, 135), box=(520, 40)),
    ])
    return screen_root(g, "StatisticsUI", [
        back_button(g),
        g.label("Title", T_STATS, 52, g.TITLE, anchor=(0.5, 1), pos=(0, -78), box=(420, 80)),
        tabs,
        lines,
        chart,
        screens_deal.statistics_daily_line(g),
    ])


def write_screens(g):
    g.write("AchievementTipUI", achievement_tip_ui(g))
    g.write("AchievementRewardUI", achievement_reward_ui(g))
    g.write("AchievementUI", achievement_ui(g))
    g.write("AchievementDesUI", achievement_des_ui(g))
    g.write("StatisticsUI", statistics_ui(g))
