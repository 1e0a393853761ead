"""The rewards' screens and icons: the reward list (RewardUI), the prop
flight (FlyPropUI), the daily reward (DailyRewardUI), the mode
recommendation (RecommendModeUI), the rating prompt (RateUI), the gift
lying on the board (Prefabs/Gift/PropGiftItem) and the icon templates they
show (Prefabs/Icon/: the four props and the two reward icons).

gen_screen_templates.main() calls write_screens(g) once per theme with that
theme's Kit (tools/ui/kit.py), so each theme's screens and icons come out in
its own colours. The icons go
to the theme's icon folder (Prefabs/Icon, Prefabs/Icon_pink), the gift too,
since the game loads it through the theme's icon path.
"""
import json
import os


PROPS = ("Tip", "Boom", "Undo", "Swap")


def _write_json(folder, name, tree):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# --- icons ---------------------------------------------------------------------
def prop_icon(g, prop, size=80, name=None):
    """A prop's picture: the game screen's icon on a round cream disc (the
    disc also paints the gap of the undo arrow)."""
    face = g.CREAM[1]
    if prop == "Tip":
        art = g.icon_bulb()
    elif prop == "Boom":
        art = g.icon_bomb()
    elif prop == "Undo":
        art = g.icon_curved_arrow(g.TEAL[2], face, mirrored=False)
    else:
        art = g.icon_swap(g.GREEN[2])
    scale = size / 80.0
    return g.node(name or prop, size=(size, size), children=[
        g.shape("Disc", g.CREAM[2], "circle", (80 * scale, 80 * scale), (0, -2 * scale)),
        g.shape("Face", face, "circle", (76 * scale, 76 * scale), (0, 1 * scale)),
        g.node("Art", size=(80, 80), scale=scale, children=[art]),
    ])


def daily_icon(g):
    """UI_juese_1, the daily reward's icon: a calendar page with a star."""
    return g.node("UI_juese_1", size=(150, 150), children=[
        g.shape("Shadow", g.SHADOW + "22", "roundedRect", (124, 128), (0, -8), radius=26),
        g.shape("Page", g.WHITE, "roundedRect", (120, 124), (0, 0), radius=24),
        g.shape("Top", g.CORAL[1], "roundedRect", (120, 40), (0, 42), radius=20),
        g.shape("TopEdge", g.CORAL[1], "rect", (120, 16), (0, 30)),
        g.shape("RingL", g.INK_SOFT, "roundedRect", (12, 30), (-32, 62), radius=6),
        g.shape("RingR", g.INK_SOFT, "roundedRect", (12, 30), (32, 62), radius=6),
        g.glyph("Star", "★", 58, g.MUSTARD[1], pos=(0, -16), box=(90, 80)),
    ])


def login_icon(g):
    """UI_FB_reward, the sign-in gift's icon: a wrapped present."""
    return g.node("UI_FB_reward", size=(150, 150), children=[
        g.shape("Shadow", g.SHADOW + "22", "roundedRect", (118, 96), (0, -36), radius=18),
        g.shape("Box", g.TEAL[1], "roundedRect", (112, 88), (0, -28), radius=16),
        g.shape("Lid", g.TEAL[0], "roundedRect", (128, 34), (0, 26), radius=12),
        g.shape("RibbonV", g.MUSTARD[0], "rect", (22, 122), (0, -10)),
        g.shape("BowL", g.MUSTARD[1], "circle", (40, 30), (-20, 52)),
        g.shape("BowR", g.MUSTARD[1], "circle", (40, 30), (20, 52)),
        g.shape("Knot", g.MUSTARD[2], "circle", (20, 20), (0, 48)),
    ])


# --- parts -----------------------------------------------------------------------
def prop_slot(g, name, x, y=0, box=(116, 150), icon=84, font=32, inset=True):
    """A PropItem: a rounded inset with an empty "Icon" area (the code puts
    the prop's icon there) and the count "Num" under it."""
    comps = [g.image(g.PANEL_INSET, "roundedRect", 26)] if inset else None
    return g.node(name, pos=(x, y), size=box, comps=comps, children=[
        g.node("Icon", pos=(0, 18), size=(icon, icon)),
        g.node("Num", pos=(0, -box[1] / 2 + 26), size=(box[0], 40), comps=g.text_comps(font, g.INK, literal="")),
    ])


def prop_row(g, name, pos, spacing=128, anchor=None, **kw):
    return g.node(name, anchor=anchor, pos=pos, size=(4 * spacing, 150),
                  children=[prop_slot(g, "Item%d" % (i + 1), (i - 1.5) * spacing, **kw) for i in range(4)])


def caption_pill(g, name, anchor, pos, size, colours, text_id, text_color=None, font=34, icon=None):
    """A pill whose caption is the node "<name>/Text" (the screens' paths)."""
    text_color = text_color or g.WHITE
    lip = 8
    kids = []
    if icon is not None:
        kids.append(icon)
    caption = g.node("Text", stretch=True, size=(0, -lip), pos=(0, lip / 2),
                     comps=g.text_comps(font, text_color, text_id))
    return g.button(name, anchor, pos, size, colours, kids, radius=(size[1] - lip) / 2, lip=lip, extra=[caption])


# --- screens ---------------------------------------------------------------------
def reward_ui(g):
    add = [
        g.node("Glow", anchor=(0.5, 1), pos=(0, -206), size=(190, 190), comps=[g.image(g.MUSTARD[0] + "55", "circle")]),
        g.node("Icon", anchor=(0.5, 1), pos=(0, -206), size=(150, 150)),
        prop_row(g, "AllItem", (0, -16)),
        g.node("DefaultContent", anchor=(0.5, 0), pos=(0, 234), size=(480, 44),
               comps=g.text_comps(26, g.INK_SOFT, 6402)),
        g.node("Content", anchor=(0.5, 0), pos=(0, 226), size=(480, 64),
               comps=g.text_comps(26, g.INK, literal="", wrap=True)),
        g.pill("BtnClose", (0.5, 0), (0, 96), (400, 100), g.CORAL, 6403, font=38),
    ]
    # One way out: Collect says what it does (the back key collects too).
    return g.variant("RewardUI", 6401, (580, 720), add, title_color=g.CORAL[2],
                     extra_overrides={"BG/Title": {"pos": [0, -66],
                                                   "components": {"LocalizeText": {"TextID": 6401},
                                                                  "Text": {"color": g.CORAL[2]}}},
                                      "BG/Close": {"active": False}})


def fly_prop_ui(g):
    icons = []
    for prop, name in zip(PROPS, ("Icon_Tip", "Icon_Bomb", "Icon_Undo", "Icon_Swap")):
        icon = prop_icon(g, prop, 80, name)
        icon["active"] = False
        icons.append(icon)
    return g.node("FlyPropUI", stretch=True, children=icons)


def daily_reward_ui(g):
    def row_label(name, text_id, y, colour):
        return g.node(name, anchor=(0.5, 1), pos=(0, y), size=(480, 40), comps=g.text_comps(26, colour, text_id))

    add = [
        row_label("NorLabel", 6405, -150, g.INK_SOFT),
        prop_row(g, "NorReward", (0, -250), anchor=(0.5, 1)),
        caption_pill(g, "Normal", (0.5, 0), (0, 90), (440, 92), g.CORAL, 6407, font=32),
    ]
    return g.variant("DailyRewardUI", 6404, (600, 560), add,
                     extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 6404}}},
                                      # It closes only through its two buttons.
                                      "BG/Close": {"active": False}})


def recommend_mode_ui(g):
    def mode_btn(name, colours, title_id, y, mark):
        return g.button(name, (0.5, 0.5), (0, y), (480, 112), colours, [
            g.node("Mark", anchor=(0, 0.5), pos=(62, 0), size=(76, 76), comps=[g.image("#FFFFFF33", "circle")],
                   children=[mark]),
            g.node("Title", anchor=(0, 0.5), pivot=(0, 0.5), pos=(120, 0), size=(320, 60),
                   comps=g.text_comps(38, g.WHITE, title_id, align="middleLeft")),
        ], radius=32, lip=8)

    panel = g.node("Panel", pos=(0, 30), size=(600, 800), children=g.soft_shadow(44) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 44, (g.PANEL_TOP, g.PANEL_BOTTOM), ray=True)]),
        g.node("Band", anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -18), size=(-36, 96), anchor_min=(0, 1),
               anchor_max=(1, 1), comps=[g.image(g.PANEL_INSET, "roundedRect", 30)]),
        g.label("Title", 6413, 44, g.INK, anchor=(0.5, 1), pos=(0, -66), box=(440, 70)),
        g.label("Sub", 6414, 24, g.INK_SOFT, anchor=(0.5, 1), pos=(0, -140), box=(480, 40)),
    ])
    return g.node("RecommendModeUI", stretch=True, comps=[{"type": "Group"}], children=[
        g.node("Shade", stretch=True, comps=[g.image(g.SHADE, ray=True)]),
        panel,
        mode_btn("Classic", g.TEAL, 4201, 170, g.glyph("G", "10", 34, g.WHITE, box=(76, 60))),
        mode_btn("Dynamic", g.CORAL, 4202, 40, g.glyph("G", "x5", 32, g.WHITE, box=(76, 60))),
        mode_btn("Survival", g.GREEN, 4203, -90, g.glyph("G", "▼", 34, g.WHITE, box=(76, 60))),
        mode_btn("Easy", g.LAVENDER, 4210, -220, g.glyph("G", "+", 44, g.WHITE, box=(76, 70))),
        g.close_x("Close", anchor=(0.5, 0.5), pos=(250, 380)),
    ])


def rate_ui(g):
    stars = g.node("stars", anchor=(0.5, 1), pos=(0, -270), size=(500, 100), children=[
        g.button("Star%d" % i, (0.5, 0.5), (-200 + 100 * i, 0), (92, 92), ("#FFFFFF00", "#FFFFFF00", "#FFFFFF00"),
                 [g.glyph("Back", "★", 76, g.LINE, box=(92, 92)),
                  g.glyph("Fill", "★", 76, g.MUSTARD[1], box=(92, 92))],
                 radius=46, lip=0, ray_shape="circle")
        for i in range(5)])
    add = [
        g.node("Content", anchor=(0.5, 1), pos=(0, -160), size=(480, 60),
               comps=g.text_comps(28, g.INK_SOFT, 6416, wrap=True)),
        stars,
        g.node("nostars", anchor=(0.5, 1), pos=(0, -270), size=(500, 100), active=False,
               comps=g.text_comps(26, g.INK_SOFT, 6416)),
        # It fades (its group) until a star is chosen.
        g.pill("Continue", (0.5, 0), (0, 196), (440, 100), g.CORAL, 6417, font=36, group=True),
        caption_pill(g, "Mail", (0.5, 0), (0, 84), (300, 84), g.CREAM, 6418, text_color=g.INK_SOFT, font=28),
    ]
    return g.variant("RateUI", 6415, (580, 680), add,
                     extra_overrides={"BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 6415}}}})


def prop_gift_item(g):
    """A gift on the board: a glowing prop icon the size of a cell, tappable."""
    icons = [prop_icon(g, p, 50) for p in PROPS]
    return g.node("PropGiftItem", size=(60, 60), children=[
        g.node("ItemRoot", stretch=True, children=[
            g.shape("Glow", g.MUSTARD[0] + "88", "circle", (64, 64), (0, 0)),
            g.shape("Ring", g.MUSTARD[1], "ring", (60, 60), (0, 0), thickness=4),
            g.node("Icon", size=(50, 50), children=icons),
            g.node("Btn", stretch=True, comps=[g.image("#FFFFFF00", "circle", ray=True), {"type": "UIButton"}]),
        ]),
    ])


def write_screens(g):
    icon_dir = os.path.join("assets", *g.UI_PATH.replace("/UI", "/Icon", 1).split("/"))
    for prop in PROPS:
        _write_json(icon_dir, prop, prop_icon(g, prop))
    _write_json(icon_dir, "UI_juese_1", daily_icon(g))
    _write_json(icon_dir, "UI_FB_reward", login_icon(g))
    _write_json(icon_dir, "PropGiftItem", prop_gift_item(g))
    g.write("RewardUI", reward_ui(g))
    g.write("FlyPropUI", fly_prop_ui(g))
    g.write("DailyRewardUI", daily_reward_ui(g))
    g.write("RecommendModeUI", recommend_mode_ui(g))
    g.write("RateUI", rate_ui(g))
