"""The guide area's templates: the tutorial's overlay and end screen, the
tutorial's board view with its finger, the scroll joystick's view (built with
the theme's scene), its placement screen and its one-time explanation.

gen_screen_templates.main() calls write_screens(g) once per theme with that
theme's Kit (tools/ui/kit.py), so each theme gets its own colours from the
same code.

The tutorial's board view goes to Prefabs/Guide/ under the theme's tutorial
name ("Map_Tutorial", "Map_Tutorial_pink"); the screens go where the
generator writes the theme's screens.
"""
import json
import os


GUIDE_OUT = os.path.join("assets", "Prefabs", "Guide")

# The tutorial board: the cell grid's rect on the screen (design units, centre
# relative). Eight rows: the scripted boards have at most four, the free game two.
GRID_W, GRID_H, GRID_Y = 540, 540, 10
# The prop row's centre above the bottom edge (as on the game screen).
ROW_Y = 98


def theme_suffix(g):
    """"" for the default theme's folder (Prefabs/UI), "_pink" for Prefabs/UI_pink."""
    folder = g.UI_PATH.rsplit("/", 1)[-1]
    return folder[2:] if folder.startswith("UI") else ""


def write_guide(name, tree):
    os.makedirs(GUIDE_OUT, exist_ok=True)
    with open(os.path.join(GUIDE_OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


# --- the tutorial's board view -----------------------------------------------
def finger(g):
    """A pointing hand, fingertip at the pivot. Skin tones stay the same in
    every theme; the press ring takes the theme's accent. The fingertip rests
    on a cell's lower right corner and the hand leans away down to the right
    (FINGER_TIP, the finger's tipOffset), so it never hides the digit it
    points at, nor the cell below (a column's pair) or to the right (a row's)."""
    skin, skin_dark, nail = "#F7D6BA", "#D9A883", "#FCEAE0"
    tip_x = -13.5

    def part(name, size, pos, radius, rotation=None):
        return [
            g.shape(name + "Edge", skin_dark, "roundedRect", (size[0] + 6, size[1] + 6), pos, radius=radius + 3,
                    rotation=rotation),
            g.shape(name, skin, "roundedRect", size, pos, radius=radius, rotation=rotation),
        ]

    kids = [g.shape("Press", g.CORAL[0] + "CC", "ring", (24, 24), (tip_x, 60), thickness=4)]
    kids += part("Thumb", (22, 42), (-34, -14), 11, rotation=35)
    kids += part("Palm", (66, 64), (2, -24), 24)
    kids += part("Finger", (28, 70), (tip_x, 26), 14)
    kids += [g.shape("Knuckle%d" % i, skin_dark, "roundedRect", (18, 4), (x, -2), radius=2)
             for i, x in enumerate((10, 28))]
    kids.append(g.shape("Nail", nail, "roundedRect", (16, 16), (tip_x, 50), radius=7))
    return g.node("GuideFinger", pivot=(0.35, 1), size=(90, 120), rotation=24, active=False,
                  comps=[{"type": "Group", "blocksRaycasts": False},
                         {"type": "GuideFinger", "arcHeight": 70, "tipOffset": list(FINGER_TIP)}],
                  children=kids)


# Where the fingertip rests from a pointed cell's centre (cells are 60 units).
FINGER_TIP = (24, -26)


def board_panel(g):
    pad = 24
    return g.node("Panel", size=(GRID_W + 2 * pad, GRID_H + 2 * pad), pos=(0, GRID_Y),
                  children=g.soft_shadow(40, (28, 16, 6), (-12, -9, -6)) + [
                      g.node("Rim", stretch=True, size=(6, 6), comps=[g.image(g.LINE, "roundedRect", 37)]),
                      g.node("Face", stretch=True,
                             comps=[g.image(None, "roundedRect", 34, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
                  ])


# The cells' selection and tip colours, as each theme's scene gives its boards.
CELL_MARKS = {"": ("#FFD278", "#F7AE94"), "_pink": ("#FFC2D2", "#B8D8EE")}


def num_item(g):
    select, tip = CELL_MARKS.get(theme_suffix(g), CELL_MARKS[""])
    return g.node("NumItem", size=(60, 60), active=False, comps=[
        {"type": "NumItem", "SelectColor": select, "TipColor": tip},
        {"type": "InteractableImage"},
    ], children=[
        g.node("BG", size=(54, 54), comps=[g.image("#00000000", "roundedRect", 15)]),
        g.node("Num", stretch=True, pos=(0, 1), comps=g.text_comps(38, g.DIGIT_COLOURS[0], literal="")),
    ])


def map_tutorial(g):
    return g.node("Map_Tutorial", stretch=True, comps=[
        {"type": "Group"},
        {"type": "MapTutorialRoot", "scrollView": "Scroll View", "finger": "GuideFinger"},
    ], children=[
        g.node("BG", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM))]),
        board_panel(g),
        g.node("MapGrid", size=(GRID_W, GRID_H), pos=(0, GRID_Y), comps=[
            {"type": "RectMask"},
            {"type": "NumGrid", "content": "../Scroll View/Viewport/Content", "cellSize": 60, "thickness": 2,
             "lineColor": g.LINE},
        ]),
        g.node("Scroll View", size=(GRID_W, GRID_H), pos=(0, GRID_Y), comps=[
            {"type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport", "movementType": "elastic"},
            {"type": "BoardScroll"},
            {"type": "UIDynamic", "arrangement": "vertical", "maxPerLine": 9, "cellWidth": 60, "cellHeight": 60,
             "scrollRect": ".", "content": "Viewport/Content", "goItemPrefab": "../Templates/NumItem"},
        ], children=[
            g.node("Viewport", stretch=True, comps=[g.image("#00000000")], children=[
                g.node("Content", anchor=(0.5, 1), pivot=(0.5, 1), size=(GRID_W, GRID_H),
                       comps=[{"type": "FixedScroll"}]),
            ]),
        ]),
        g.node("Templates", active=False, children=[num_item(g)]),
        finger(g),
    ])


# --- the tutorial's overlay ----------------------------------------------------
def guide_ui(g):
    face_cream = g.CREAM[1]

    def caption(cap_id, below):
        return g.node("Cap", anchor=(0.5, 0), pivot=(0.5, 1), pos=(0, below), size=(140, 34),
                      comps=g.text_comps(22, g.INK_SOFT, cap_id))

    def prop(name, x, icon, cap_id, flat=False):
        return g.button(name, (0.5, 0.5), (x, 16), (112, 122), g.CREAM, [icon], radius=32, lip=8, group=True,
                        flat=flat, extra=[caption(cap_id, -8)])

    buttons = g.node("NormalBtn", anchor=(0.5, 0), pos=(0, ROW_Y), size=(720, 200), comps=[{"type": "Group"}],
                     children=[
                         g.node("BottomPanel", pos=(0, -10), size=(640, 224), children=g.soft_shadow(
                             48, (18, 10, 4), (6, 4, 2)) + [
                             g.node("Face", stretch=True,
                                    comps=[g.image(None, "roundedRect", 48, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
                         ]),
                         prop("Undo", -216, g.icon_curved_arrow(g.TEAL[2], face_cream), 1006, flat=True),
                         prop("Tip", -76, g.icon_bulb(), 1004),
                         g.button("Add", (0.5, 0.5), (72, 20), (136, 144), g.CORAL, [g.icon_plus(g.WHITE, 84)],
                                  lip=10, group=True, ray_shape="circle", extra=[caption(5103, -1)]),
                         prop("Boom", 220, g.icon_bomb(), 1005),
                     ])
    text_panel = g.node("TextPanel", anchor=(0.5, 1), pos=(0, -152), size=(640, 210), children=g.soft_shadow(
        36, (16, 8, 2), (-8, -5, -2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 36, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
        g.shape("Accent", g.CORAL[1], "roundedRect", (96, 6), (0, 88), radius=3),
    ])
    return g.node("GuideUI", stretch=True, children=[
        text_panel,
        g.node("Title", anchor=(0.5, 1), pos=(600, -104), size=(600, 60),
               comps=g.text_comps(38, g.INK, literal="")),
        g.node("Content", anchor=(0.5, 1), pos=(600, -201), size=(580, 104),
               comps=g.text_comps(26, g.INK_SOFT, literal="", wrap=True)),
        buttons,
        g.close_x("Close", anchor=(1, 1), pos=(-50, -50)),
    ])


def guide_win_ui(g):
    badge = g.node("Badge", anchor=(0.5, 1), pos=(0, -200), size=(150, 150),
                   comps=[g.image(g.GREEN[2], "circle")], children=[
                       g.shape("Face", None, "circle", (150, 142), (0, 4), grad=(g.GREEN[0], g.GREEN[1])),
                       g.shape("Ring", "#FFFFFF66", "ring", (118, 110), (0, 4), thickness=5),
                       g.glyph("Mark", "10", 64, g.WHITE, box=(120, 90), pos=(0, 6)),
                   ])
    add = [
        g.confetti(),
        badge,
        g.node("ContentBox", anchor=(0.5, 1), pos=(0, -390), size=(500, 170),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 28)]),
        g.node("Content", anchor=(0.5, 1), pos=(0, -390), size=(450, 140),
               comps=g.text_comps(28, g.INK, 3028, wrap=True)),
        g.label("Hint", 3030, 22, g.INK_SOFT, anchor=(0.5, 0), pos=(0, 206), box=(480, 70), wrap=True),
    ]
    o = {
        "BG": {"size": [580, 760], "addChildren": add},
        "BG/Title": {"pos": [0, -66], "components": {"LocalizeText": {"TextID": 3027},
                                                     "Text": {"color": g.GREEN[2]}}},
        # One clear way on instead of the corner cross.
        "BG/Close": {"anchor": [0.5, 0], "pos": [0, 100], "size": [420, 104],
                     "components": {"Image": {"shape": "roundedRect", "radius": 48, "color": g.CORAL[2]}}},
        "BG/Close/Face": {"components": {"Image": {"shape": "roundedRect", "radius": 48,
                                                    "gradientTop": g.CORAL[0], "gradientBottom": g.CORAL[1]}}},
        "BG/Close/Face/Icon": {"stretch": True, "size": [0, 0], "pos": [0, 0],
                               "components": {"Text": {"text": "", "fontSize": 38, "color": g.WHITE}},
                               "addComponents": [{"type": "LocalizeText", "TextID": 6200}]},
    }
    return {"base": g.UI_PATH + "/Style/Popup", "name": "GuideWinUI", "overrides": o}


# --- the scroll joystick --------------------------------------------------------
# Its presets: anchored at the bottom-right (or bottom-left) corner, beside the
# lower half of the board, in the margin outside the cells (the grid ends 90
# units from either edge): the joystick covers no cell of the last column.
# The placement screen uses the same frame.
JOY_SIZE = 84
KNOB = 58
JOY_ANCHOR_RIGHT, JOY_POS_RIGHT = (1, 0), (-(JOY_SIZE // 2 + 3), 330)
JOY_ANCHOR_LEFT, JOY_POS_LEFT = (0, 0), (JOY_SIZE // 2 + 3, 330)


def joystick_face(g, knob_name, knob_comps):
    """The joystick's parts: the base, the arrow that stretches with the pull,
    and the knob with its up-and-down mark."""
    return [
        g.shape("Shadow", g.SHADOW + "22", "circle", (JOY_SIZE + 8, JOY_SIZE + 8), (0, -4)),
        g.shape("Base", None, "circle", (JOY_SIZE, JOY_SIZE), grad=(g.PANEL_TOP, g.PANEL_BOTTOM)),
        g.shape("Rim", g.LINE, "ring", (JOY_SIZE, JOY_SIZE), thickness=4),
        g.shape("Track", g.LINE, "roundedRect", (12, 54), radius=6),
        g.node("Force", pivot=(0.5, 1), size=(14, 0), comps=[g.image(g.CORAL[0] + "C0", "roundedRect", 7)]),
        g.node(knob_name, size=(KNOB, KNOB), comps=[g.image(g.CORAL[2], "circle", ray=True)] + knob_comps, children=[
            g.shape("Face", None, "circle", (KNOB, KNOB - 5), (0, 3), grad=(g.CORAL[0], g.CORAL[1])),
            g.glyph("Up", "▲", 15, g.WHITE, pos=(0, 11), box=(24, 20)),
            g.glyph("Down", "▼", 15, g.WHITE, pos=(0, -7), box=(24, 20)),
        ]),
    ]


def scroll_speed_control(g):
    return g.node("ScrollSpeedControl", stretch=True, comps=[
        {"type": "ScrollSpeedControl", "speed": 10, "rightPos": list(JOY_POS_RIGHT),
         "rightAnchor": list(JOY_ANCHOR_RIGHT), "leftPos": list(JOY_POS_LEFT), "leftAnchor": list(JOY_ANCHOR_LEFT),
         "btn": "Btn", "knob": "Btn/ScrollSpeed", "force": "Btn/Force"},
        {"type": "ScrollSpeedGuide", "guideObjName": "ScrollSpeedGuide" + theme_suffix(g)},
    ], children=[
        g.node("Btn", anchor=JOY_ANCHOR_RIGHT, pos=JOY_POS_RIGHT, size=(JOY_SIZE, JOY_SIZE),
               comps=[{"type": "Group", "alpha": 0, "interactable": False, "blocksRaycasts": False}],
               children=joystick_face(g, "ScrollSpeed", [{"type": "ScrollSpeedBtn"}])),
    ])


def scroll_speed_guide(g):
    def step(name, title_id, content_id):
        return g.node(name, stretch=True, comps=[{"type": "Group", "alpha": 0, "blocksRaycasts": False}], children=[
            g.node("Panel", pos=(0, 60), size=(620, 330), children=g.soft_shadow(40) + [
                g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 40, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
                g.label("Title", title_id, 36, g.INK, anchor=(0.5, 1), pos=(0, -58), box=(570, 56)),
                g.node("Content", anchor=(0.5, 1), pos=(0, -160), size=(540, 130),
                       comps=g.text_comps(27, g.INK_SOFT, content_id, wrap=True)),
                g.label("Hint", 6205, 22, g.CORAL[2], anchor=(0.5, 0), pos=(0, 36), box=(540, 36)),
            ]),
            # A light ring round the joystick's usual corner (it stays on the screen).
            g.shape("Spot", g.WHITE + "CC", "ring", (JOY_SIZE + 12, JOY_SIZE + 12), JOY_POS_RIGHT,
                    anchor=JOY_ANCHOR_RIGHT, thickness=6),
        ])

    return g.node("ScrollSpeedGuide", stretch=True, comps=[
        {"type": "Group"}, {"type": "SlideGuideRoot", "mask": "Mask", "steps": "Steps"},
    ], children=[
        g.node("Mask", stretch=True, comps=[g.image(g.SHADE[:7] + "66", ray=True), {"type": "UIButton"}]),
        g.node("Steps", stretch=True, comps=[{"type": "Group", "blocksRaycasts": False}], children=[
            step("Step0", 6201, 6202),
            step("Step1", 6203, 6204),
        ]),
    ])


def btn_setting_ui(g):
    header = g.node("Header", anchor=(0.5, 1), pos=(0, -150), size=(640, 200), children=g.soft_shadow(
        36, (16, 8, 2), (-8, -5, -2)) + [
        g.node("Face", stretch=True, comps=[g.image(None, "roundedRect", 36, (g.PANEL_TOP, g.PANEL_BOTTOM))]),
        g.label("Title", 6206, 38, g.INK, anchor=(0.5, 1), pos=(0, -50), box=(580, 56)),
        g.node("Content", anchor=(0.5, 1), pos=(0, -128), size=(560, 80),
               comps=g.text_comps(26, g.INK_SOFT, 6207, wrap=True)),
    ])
    target = g.node("target", anchor=JOY_ANCHOR_RIGHT, pos=JOY_POS_RIGHT, size=(JOY_SIZE, JOY_SIZE),
                    comps=[g.image("#00000000", "circle", ray=True), {"type": "ScrollSpeedBtnInSetting"}],
                    children=[g.shape("Halo", g.CORAL[0] + "55", "circle", (JOY_SIZE + 10, JOY_SIZE + 10))]
                    + joystick_face(g, "Knob", []))
    return g.node("BtnSettingUI", stretch=True, children=[
        header,
        target,
        g.pill("Reset", (0.5, 0), (-140, 110), (250, 96), g.CREAM, 6208, text_color=g.INK, font=32),
        g.pill("Save", (0.5, 0), (140, 110), (250, 96), g.CORAL, 6209, font=32),
    ])


def write_screens(g):
    write_guide("Map_Tutorial" + theme_suffix(g), map_tutorial(g))
    g.write("GuideUI", guide_ui(g))
    g.write("GuideWinUI", guide_win_ui(g))
    write_guide("ScrollSpeedGuide" + theme_suffix(g), scroll_speed_guide(g))
    g.write("ScrollSpeedControl", scroll_speed_control(g))
    g.write("BtnSettingUI", btn_setting_ui(g))
