"""The building blocks of the screen templates, in one theme's colours.

The screens share one visual language: a soft ground, rounded panels with
soft shadows, buttons with a darker "lip" under their face, icons drawn from
shapes and the font, and the digit colours of the board as accents. The
pieces of that language live here once, so every screen is built from them
and stays consistent; a theme is only a palette, so a change to a screen
reaches both themes.

A Kit is the blocks in one palette's colours: its attributes are the
palette's colours (g.INK, g.CORAL, ...) and UI_PATH ("Prefabs/UI" or
"Prefabs/UI_pink": where its templates go and the prefix of every "base"
path), its methods the blocks (g.node, g.label, g.pill, g.variant, ...).
gen_screen_templates.main() makes one per theme and hands it to every screen
module's write_screens(g); a screen builds with what it is handed, so
nothing of a theme is chosen at import time.

Captions are text ids (component LocalizeText, field TextID) of
assets/LocalizationTool/text_config.json, never literal words.
"""
import json
import os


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


class Kit:
    """The building blocks in one palette's colours."""

    CLASSIC = CLASSIC
    PINK = PINK
    THEMES = THEMES

    def __init__(self, palette):
        self.P = palette
        self.__dict__.update(vars(palette))


    # --- building blocks ---------------------------------------------------------
    def node(self, name, anchor=None, pos=None, size=None, comps=None, children=None, pivot=None, stretch=False,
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


    def image(self, color=None, shape=None, radius=None, grad=None, ray=False, thickness=None):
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


    def text_comps(self, size, color, text_id=None, literal=None, align=None, wrap=False, ui=False, outline=None):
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


    def label(self, name, text_id, size, color=None, anchor=(0.5, 0.5), pos=(0, 0), box=(400, 60), align=None, wrap=False,
              active=True):
        color = self.INK if color is None else color
        return self.node(name, anchor=anchor, pos=pos, size=box, comps=self.text_comps(size, color, text_id, align=align, wrap=wrap),
                    active=active)


    def glyph(self, name, char, size, color, anchor=(0.5, 0.5), pos=(0, 0), box=None, rotation=None, scale=None):
        box = box or (size * 1.6, size * 1.4)
        return self.node(name, anchor=anchor, pos=pos, size=box, comps=self.text_comps(size, color, literal=char), rotation=rotation,
                    scale=scale)


    def shape(self, name, color, shp="rect", size=(10, 10), pos=(0, 0), radius=None, anchor=(0.5, 0.5), rotation=None,
              thickness=None, grad=None, stretch=False, active=True):
        return self.node(name, anchor=None if stretch else anchor, pos=pos, size=size, stretch=stretch, rotation=rotation,
                    comps=[self.image(color, shp, radius, grad, thickness=thickness)], active=active)


    def soft_shadow(self, radius, spread=(26, 14, 6), offset=(-14, -9, -5), alphas=("10", "18", "22")):
        """Three widening translucent layers under a panel: a cheap soft shadow.
        Stretched over the panel's rect, so they follow its size."""
        out = []
        for i, (s, o, a) in enumerate(zip(spread, offset, alphas)):
            out.append(self.node("Shadow%d" % (i + 1), stretch=True, size=(s, s), pos=(0, o),
                            comps=[self.image(self.SHADOW + a, "roundedRect", radius + s / 2)]))
        return out


    def button(self, name, anchor, pos, size, colours, children=(), radius=None, lip=8, group=False, active=True, cd=None,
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
        comps = [self.image(lip_col, ray_shape, radius, ray=True)]
        if ray_shape == "circle":
            comps = [self.image(lip_col, "circle", ray=True)]
        comps.append(ui)
        if group:
            comps.append({"type": "Group"})
        face_shape = "circle" if ray_shape == "circle" else "roundedRect"
        face = self.node("Face", stretch=True, size=(0, -lip), pos=(0, lip / 2),
                    comps=[self.image(None, face_shape, radius if face_shape != "circle" else None, (top, bottom))],
                    children=list(children))
        return self.node(name, anchor=anchor, pos=pos, size=size, comps=comps, children=[face] + list(extra), active=active,
                    pivot=pivot)


    def pill(self, name, anchor, pos, size, colours, text_id, text_color="#FFFFFF", icon=None, font=34, active=True, group=False):
        kids = []
        if icon:
            kids.append(icon)
            kids.append(self.node("Text", stretch=True, pos=(26, 0), size=(-52, 0),
                             comps=self.text_comps(font, text_color, text_id)))
        else:
            kids.append(self.node("Text", stretch=True, comps=self.text_comps(font, text_color, text_id)))
        return self.button(name, anchor, pos, size, colours, kids, radius=(size[1] - 8) / 2, active=active, group=group)


    def close_x(self, name="Close", anchor=(1, 1), pos=(-50, -50)):
        return self.button(name, anchor, pos, (68, 72), self.CREAM, [self.glyph("Icon", "×", 46, self.INK_SOFT, box=(68, 64), pos=(0, 2))],
                      radius=34, lip=6, ray_shape="circle")


    # --- icons (children of a button face) ---------------------------------------
    def icon_play(self, color="#FFFFFF", size=30, pos=(0, 0)):
        return self.glyph("Icon", "▶", size, color, pos=pos, box=(size * 1.4, size * 1.4))


    def icon_pause(self, color=None):
        color = self.INK if color is None else color
        return self.node("Icon", size=(40, 40), children=[
            self.shape("BarL", color, "roundedRect", (12, 36), (-9, 0), radius=5),
            self.shape("BarR", color, "roundedRect", (12, 36), (9, 0), radius=5),
        ])


    def icon_bulb(self, color="#E4B84C"):
        """Tip: a lightbulb. A glowing round glass, a small base and three rays."""
        return self.node("Icon", size=(70, 70), pos=(0, 4), children=[
            self.shape("Glow", "#F6DE9A", "circle", (58, 58), (0, 8)),
            self.shape("Glass", color, "circle", (42, 42), (0, 8)),
            self.shape("Shine", "#FFF4D2", "circle", (12, 12), (-8, 16)),
            self.shape("Neck", color, "roundedRect", (20, 12), (0, -14), radius=4),
            self.shape("Base", "#8C7561", "roundedRect", (20, 10), (0, -24), radius=4),
        ])


    def icon_bomb(self):
        """Bomb: a round dark body with a short fuse and a spark."""
        return self.node("Icon", size=(70, 70), pos=(-2, 0), children=[
            self.shape("Fuse", "#A88A6C", "roundedRect", (8, 22), (14, 20), radius=4, rotation=-40),
            self.glyph("Spark", "★", 22, "#F0A24B", pos=(24, 30), box=(30, 30)),
            self.shape("Body", "#56453A", "circle", (46, 46), (-2, -4)),
            self.shape("Cap", "#6E5A4B", "roundedRect", (16, 10), (9, 14), radius=3, rotation=-40),
            self.shape("Shine", "#8F7B6B", "circle", (12, 12), (-11, 5)),
        ])


    def icon_curved_arrow(self, color, back_color, mirrored=False, size=48):
        """A curved arrow (undo, refresh): a ring with a gap and a head at one
        end of the gap. `back_color` paints the gap (the face's colour)."""
        sx = -1 if mirrored else 1
        return self.node("Icon", size=(size + 20, size + 20), pos=(0, 2), children=[
            self.shape("Arc", color, "ring", (size, size), (0, 0), thickness=max(7, size // 6)),
            self.shape("Gap", back_color, "rect", (size * 0.42, size * 0.46), (sx * -size * 0.26, size * 0.24)),
            self.glyph("Head", "▶" if mirrored else "◀", int(size * 0.46), color,
                  pos=(sx * -size * 0.1, size * 0.44), box=(size * 0.6, size * 0.6)),
        ])


    def icon_swap(self, color):
        return self.glyph("Icon", "⇄", 54, color, box=(80, 70), pos=(0, 2))


    def icon_plus(self, color="#FFFFFF", size=80):
        return self.glyph("Icon", "+", size, color, box=(100, 100), pos=(0, 4))


    def digit_tile(self, name, digit, colour, pos, size=64, font=40, text_color="#FFFFFF", active=True):
        return self.node(name, pos=pos, size=(size, size), active=active,
                    comps=[self.image(colour, "roundedRect", size * 0.26)],
                    children=[self.node("D", stretch=True, comps=self.text_comps(font, text_color, literal=digit))])


    # --- screens -------------------------------------------------------------------
    def variant(self, name, title_id, bg_size, add, title_color=None, extra_overrides=None):
        title_color = self.INK if title_color is None else title_color
        o = {
            "BG": {"size": list(bg_size), "addChildren": add},
            "BG/Title": {"components": {"LocalizeText": {"TextID": title_id}, "Text": {"color": title_color}}},
        }
        if extra_overrides:
            o.update(extra_overrides)
        return {"base": self.UI_PATH + "/Style/Popup", "name": name, "overrides": o}


    def confetti(self):
        """A few digit-coloured dots and stars around the win badge."""
        # Kept below the title band, so nothing is drawn over the title's words.
        spots = [(-170, 30, 18, 0), (170, 40, 14, 4), (-120, 66, 10, 1), (140, 70, 12, 6), (-200, -30, 10, 3),
                 (205, -20, 16, 7)]
        out = []
        for i, (x, y, s, c) in enumerate(spots):
            out.append(self.shape("Dot%d" % i, self.DIGIT_COLOURS[c], "circle", (s, s), (x, y)))
        out.append(self.glyph("StarL", "★", 30, self.MUSTARD[1], pos=(-150, -10), box=(40, 40)))
        out.append(self.glyph("StarR", "★", 24, self.CORAL[1], pos=(165, 62), box=(40, 40)))
        return self.node("Confetti", anchor=(0.5, 1), pos=(0, -200), size=(400, 200), children=out)


    def background_tiles(self):
        """Soft digit tiles scattered behind the menu: the board's colours, faint.
        They keep to the corners and the sides of the title, clear of every
        word: the captions of the round buttons along the bottom edge and the
        strips at the top (the records screens use the same spots)."""
        spots = [(-290, 560, 1, 84, -12), (250, 600, 9, 70, 10), (-230, 330, 4, 56, 8), (300, 380, 6, 64, -8),
                 (-312, -574, 3, 62, 6), (312, -578, 7, 64, -10), (-292, 244, 5, 52, 14), (290, 232, 2, 58, -4)]
        out = []
        for i, (x, y, d, s, rot) in enumerate(spots):
            colour = self.DIGIT_COLOURS[(d - 1) % 8] + "2E"
            out.append(self.node("Tile%d" % i, pos=(x, y), size=(s, s), rotation=rot,
                            comps=[self.image(colour, "roundedRect", s * 0.26)],
                            children=[self.node("D", stretch=True, comps=self.text_comps(int(s * 0.6), "#FFFFFF99", literal=str(d)))]))
        return self.node("Decor", stretch=True, children=out)


    def write(self, name, tree, sub=""):
        """Writes one template of the current theme (UI_PATH) under assets/."""
        folder = os.path.join("assets", *self.UI_PATH.split("/"), sub)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(tree, f, ensure_ascii=False, indent=1)
            f.write("\n")
