"""The leaderboard's screens and widgets: LeaderBoardUI with its rows,
FBBindingUI (the sign-in offer), LocalProfileUI (the signed-in player's
profile), the rank strips of the home and game screens, and the rank icons
(Prefabs/Icon/Rank_<n>).

Everything is built from the Kit `g` it is handed (tools/ui/kit.py), one per
theme, so each theme's screens and icons come out in its own colours; the icons go to the theme's icon folder
(Prefabs/Icon, Prefabs/Icon_pink).
"""
import json
import os


# The band icons: one medal colour per band, rising from bronze to a deep
# jewel tone, so a glance tells the bands apart.
BAND_COLOURS = ["#C98B5B", "#B7B7B7", "#E2B33C", "#6FB39A", "#5F9FC4", "#8C7BC2", "#C46A8A", "#D9674A",
                "#3F8F7A", "#7A4FB0"]

ROW_W, ROW_H = 660, 112


def rank_icon(g, n):
    colour = BAND_COLOURS[(n - 1) % len(BAND_COLOURS)]
    return g.node("Rank_%d" % n, size=(64, 64), children=[
        g.shape("Shadow", g.SHADOW + "30", "circle", (64, 64), (0, -3)),
        g.shape("Disc", colour, "circle", (60, 60), (0, 0)),
        g.shape("Ring", "#FFFFFF99", "ring", (50, 50), (0, 0), thickness=4),
        g.glyph("Num", str(n), 26, g.WHITE, box=(50, 40), pos=(0, 1)),
    ])


def user_parts(g, icon_size, name_font, score_font, name_x, name_box, score_colour=None):
    """The parts every player line has (UserItem): avatar, flag, name, score."""
    return [
        g.node("Icon", anchor=(0, 0.5), pos=(name_x - icon_size / 2 - 22, 0), size=(icon_size, icon_size),
               comps=[g.image(g.PANEL_INSET, "circle")]),
        g.node("Flag", anchor=(0, 0.5), pos=(name_x - 30, -icon_size / 2 + 12), size=(36, 27),
               comps=[g.image(g.WHITE, "roundedRect", 4)], active=False),
        g.node("Name", anchor=(0, 0.5), pivot=(0, 0.5), pos=(name_x, 16), size=name_box,
               comps=g.text_comps(name_font, g.INK, literal="", align="middleLeft")),
        g.node("Score", anchor=(0, 0.5), pivot=(0, 0.5), pos=(name_x, -22), size=(name_box[0], 34),
               comps=g.text_comps(score_font, score_colour or g.INK_SOFT, literal="0", align="middleLeft")),
    ]


def rank_row(g):
    """One row of the list (RankItem), the template the list copies."""
    return g.node("Item", anchor=(0, 1), pivot=(0, 1), size=(ROW_W, ROW_H - 12), active=False, children=[
        g.node("BG_Other", stretch=True, comps=[g.image(None, "roundedRect", 26, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
        g.node("BG_Self", stretch=True, comps=[g.image(None, "roundedRect", 26, (g.MUSTARD[0], g.MUSTARD[1]))],
               active=False),
        g.node("Medal", anchor=(0, 0.5), pos=(52, 0), size=(58, 58), comps=[g.image(g.WHITE)], active=False),
        g.node("Rank", anchor=(0, 0.5), pos=(52, 0), size=(90, 50), comps=g.text_comps(30, g.INK_SOFT, literal="")),
    ] + user_parts(g, 72, 28, 24, 200, (300, 40)) + [
        g.node("Points", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-28, 0), size=(180, 44),
               comps=g.text_comps(30, g.INK, literal="", align="middleRight")),
    ])


def player_line(g):
    """The player's own line at the top (LBUI_UserItem)."""
    return g.node("User", anchor=(0.5, 1), pos=(0, -250), size=(ROW_W, 170), children=g.soft_shadow(34, (14, 8, 2),
                                                                                                       (-8, -5, -2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 34, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
    ] + user_parts(g, 100, 32, 24, 170, (300, 44)) + [
        g.node("Rank", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-30, 34), size=(150, 50),
               comps=g.text_comps(38, g.CORAL[2], literal="", align="middleRight")),
        g.node("Percent", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-30, -6), size=(150, 32),
               comps=g.text_comps(22, g.INK_SOFT, literal="", align="middleRight")),
        # The bar starts after the longest band name ("Grandmaster").
        g.node("RankName", anchor=(0, 0.5), pivot=(0, 0.5), pos=(170, -54), size=(150, 30),
               comps=g.text_comps(22, g.TEAL[2], literal="", align="middleLeft")),
        g.node("Progress", anchor=(0, 0.5), pivot=(0, 0.5), pos=(330, -54), size=(290, 16),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 8)], children=[
            g.node("Fill", anchor_min=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5), size=(0, 0),
                   comps=[g.image(None, "roundedRect", 8, (g.GREEN[0], g.GREEN[1]))]),
        ]),
    ])


def toggle(g, name, x, text_id, on):
    return g.node(name, anchor=(0.5, 0.5), pos=(x, 0), size=(220, 64),
                  comps=[g.image(g.PANEL_INSET, "roundedRect", 32, ray=True),
                         {"type": "Toggle", "isOn": on, "graphic": "On", "group": ".."}],
                  children=[
                      g.node("On", stretch=True, comps=[g.image(None, "roundedRect", 32, (g.TEAL[0], g.TEAL[1]))],
                             active=on),
                      g.node("Label", stretch=True, comps=g.text_comps(28, g.INK, text_id)),
                  ])


def leaderboard_ui(g):
    top = g.node("Top", anchor=(0.5, 1), pos=(0, -78), size=(720, 120), children=[
        g.node("TopBG", stretch=True, children=[
            g.button("Back", (0, 0.5), (70, 0), (92, 100), g.CREAM,
                     [g.glyph("Icon", "‹", 64, g.INK, box=(80, 80), pos=(-2, 4))], radius=30, lip=8),
            g.label("Title", 6601, 44, g.INK, pos=(0, 0), box=(420, 70)),
            g.button("Share", (1, 0.5), (-70, 0), (92, 100), g.CREAM,
                     [g.glyph("Icon", "↗", 44, g.TEAL[2], box=(80, 70))], radius=30, lip=8),
        ]),
    ])
    toggles = g.node("Toggles", anchor=(0.5, 1), pos=(0, -378), size=(460, 64),
                     comps=[{"type": "ToggleGroup"}], children=[
                         toggle(g, "Global", -115, 6602, True),
                         toggle(g, "Friend", 115, 6603, False),
                     ])
    invite = g.pill("InviteBtn", (0, 1), (ROW_W / 2, -60), (300, 84), g.CORAL, 6609, font=28)
    invite["pivot"] = [0.5, 1]
    content = g.node("Content", anchor_min=(0, 1), anchor_max=(1, 1), pivot=(0, 1), size=(0, 0), comps=[
        {"type": "UIDynamic", "arrangement": "vertical", "maxPerLine": 1, "cellWidth": ROW_W,
         "cellHeight": ROW_H - 12, "hegithSpace": 12, "viewCount": 12, "appendSize": [0, 140],
         "scrollRect": "../..", "content": ".", "goItemPrefab": "Item"},
    ], children=[
        rank_row(g),
        invite,
        g.label("NoFriends", 6610, 26, g.INK_SOFT, anchor=(0.5, 1), pos=(0, -40), box=(600, 80), wrap=True,
                active=False),
    ])
    scroll = g.node("ScrollView", anchor_min=(0.5, 0), anchor_max=(0.5, 1), pivot=(0.5, 1), pos=(0, -422),
                    size=(ROW_W, -462), comps=[{"type": "ScrollView", "content": "Viewport/Content",
                                                "viewport": "Viewport", "horizontal": False}],
                    children=[g.node("Viewport", stretch=True, comps=[g.image("#00000000", ray=True)],
                                     children=[content])])
    not_login = g.node("NotLoginObj", anchor=(0.5, 0.5), pos=(0, -160), size=(600, 520), active=False, children=[
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 40, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
        g.label("Info", 6604, 30, g.INK, anchor=(0.5, 1), pos=(0, -92), box=(520, 144), wrap=True),
        g.node("ContentReward", anchor=(0.5, 1), pos=(0, -200), size=(520, 70),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 24)], children=[
                   g.node("Text", stretch=True, size=(-24, 0), comps=g.text_comps(24, g.CORAL[2], 6607, wrap=True)),
               ]),
        g.node("Layout", anchor=(0.5, 0), pos=(0, 150), size=(520, 220), children=[
            g.pill("Login", (0.5, 1), (0, -50), (360, 92), g.TEAL, 6605, font=32),
            g.pill("NativeLogin", (0.5, 1), (0, -160), (360, 92), g.CREAM, 6606, text_color=g.INK, font=30),
        ]),
    ])
    loading = g.label("LoadingData", 6608, 28, g.INK_SOFT, pos=(0, -200), box=(400, 60), active=False)
    return g.node("LeaderBoardUI", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM), ray=True)],
                  children=[g.background_tiles(), top, player_line(g), toggles, scroll, not_login, loading])


def fb_binding_ui(g):
    return g.variant("FBBindingUI", 6621, (580, 620), [
        g.label("Content", 6612, 30, g.INK, pos=(0, 70), box=(480, 200), wrap=True),
        g.pill("Login", (0.5, 0), (0, 210), (360, 92), g.TEAL, 6605, font=32),
        g.pill("Later", (0.5, 0), (0, 90), (360, 92), g.CREAM, 6613, text_color=g.INK, font=30),
    ])


def local_profile_ui(g):
    return g.variant("LocalProfileUI", 6616, (580, 820), [
        g.node("Icon", pos=(0, 190), size=(140, 140), comps=[g.image(g.PANEL_INSET, "circle")]),
        g.node("Name", pos=(0, 80), size=(500, 60), comps=g.text_comps(38, g.INK, literal="")),
        g.node("Score", pos=(0, 28), size=(500, 40), comps=g.text_comps(26, g.INK_SOFT, literal="")),
        g.pill("EditName", (0.5, 0), (0, 330), (360, 92), g.TEAL, 6622, font=32),
        g.pill("NewName", (0.5, 0), (0, 210), (360, 92), g.CREAM, 6617, text_color=g.INK, font=30),
        g.pill("SignOut", (0.5, 0), (0, 90), (360, 92), g.CREAM, 6618, text_color=g.CORAL[2], font=30),
        g.pill("Login", (0.5, 0), (0, 150), (360, 92), g.TEAL, 6605, font=32, active=False),
    ])


def strip_bar(g, width, y=0):
    return g.node("Progress", anchor=(0, 0.5), pivot=(0, 0.5), pos=(40, y), size=(width, 20),
                  comps=[g.image(g.PANEL_INSET, "roundedRect", 10)], children=[
        g.node("Fill", anchor_min=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5), size=(0, 0),
               comps=[g.image(None, "roundedRect", 10, (g.MUSTARD[0], g.MUSTARD[1]))]),
    ])


def menu_rank_item(g):
    """The home screen's rank strip: icon, bar and the number always shown,
    the number over the bar's right end, both on the strip's face, which ends
    short of the Leaderboard button beside it."""
    return g.node("Menu_RankItem", anchor=(0.5, 1), pos=(-20, -62), size=(300, 64), active=False, children=[
        g.node("Face", stretch=True, pos=(14, 0), size=(-28, -4),
               comps=[g.image("#FFFFFFB0", "roundedRect", 26)]),
        g.node("Icon", anchor=(0, 0.5), pos=(18, 0), size=(64, 64)),
        strip_bar(g, 226, -10),
        g.node("ProgressNum", anchor=(0, 0.5), pivot=(0, 0.5), pos=(60, 14), size=(206, 26),
               comps=g.text_comps(20, g.INK_SOFT, literal="0/0", align="middleRight")),
    ])


def game_rank_item(g):
    """The game screen's rank strip under the header; a press shows the number."""
    return g.node("RankItem", anchor=(0.5, 1), pos=(46, -160), size=(552, 44),
                  comps=[g.image("#00000000", ray=True), {"type": "UIButton"}], children=[
        g.node("Icon", anchor=(0, 0.5), pos=(20, 0), size=(64, 64), scale=0.7),
        strip_bar(g, 500),
        g.node("ProgressNum", anchor=(0.5, 0.5), pos=(20, 0), size=(260, 30),
               comps=[{"type": "Group", "alpha": 0, "blocksRaycasts": False}], children=[
            g.node("BG", stretch=True, comps=[g.image(g.INK + "CC", "roundedRect", 15)]),
            g.node("Text", stretch=True, comps=g.text_comps(20, g.WHITE, literal="0/0")),
        ]),
    ])


def write_icons(g, count=10):
    folder = os.path.join("assets", *g.UI_PATH.replace("/UI", "/Icon", 1).split("/"))
    os.makedirs(folder, exist_ok=True)
    for n in range(1, count + 1):
        with open(os.path.join(folder, "Rank_%d.json" % n), "w", encoding="utf-8") as f:
            json.dump(rank_icon(g, n), f, ensure_ascii=False, indent=1)
            f.write("\n")


def write_screens(g):
    write_all(g)


def write_all(g):
    g.write("LeaderBoardUI", leaderboard_ui(g))
    g.write("FBBindingUI", fb_binding_ui(g))
    g.write("LocalProfileUI", local_profile_ui(g))
    write_icons(g)
