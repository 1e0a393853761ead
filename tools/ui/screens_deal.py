"""The daily deal's parts of other screens: the home screen's Daily entry and
the mode cards' "Continue" tag, the game screen's mode column, the win card's
daily lines and the statistics screen's streak line, each built from the Kit
`g` it is handed (tools/ui/kit.py), so each theme gets its own colours; and
the keypad screen for entering a deal code."""


T_DAILY = 6850      # "Daily deal"
T_STREAK = 6851     # "Streak {0}"
T_BEST = 6852       # "Best {0}"


def pause_deal_code(g):
    """The classic game's deal code under the pause screen's buttons (the code
    fills it in and shows it only for a deal that has a code)."""
    return g.node("DealCode", anchor=(0.5, 1), pos=(0, -620), size=(480, 40), active=False,
                  comps=g.text_comps(24, g.INK_SOFT, literal=""))


T_CONTINUE = 7000   # "Continue"
T_SHARE = 6611      # "Share"


def menu_daily(g):
    """The Daily entry: a card beside the logo with its title, today's state
    (not started, in progress, done) and a detail line (the streak, the day of
    an unfinished deal, or today's result); a tick in its corner once today's
    deal is done. The code writes both lines."""
    return g.button("Daily", (0, 1), (136, -214), (216, 144), g.MUSTARD, [
        g.node("Title", pos=(0, 32), size=(196, 44), comps=g.text_comps(30, g.WHITE, T_DAILY)),
        g.node("State", pos=(0, -8), size=(196, 30), comps=g.text_comps(21, "#FFFFFFF0", literal="")),
        g.node("Detail", pos=(0, -40), size=(196, 28), comps=g.text_comps(19, "#FFFFFFD0", literal="")),
        g.node("Tick", anchor=(1, 1), pos=(-4, -4), size=(40, 40), active=False,
               comps=[g.image(g.GREEN[1], "circle")], children=[
                   g.node("Ring", stretch=True, comps=[g.image(g.WHITE, "ring", thickness=3)]),
                   g.glyph("Mark", "✓", 24, g.WHITE, box=(36, 36)),
               ]),
    ], radius=30, lip=8)


def menu_continue_tag(g, colours):
    """The "Continue" tag on a mode card, beside its title: shown while a game
    of that mode is saved."""
    return g.node("Continue", anchor=(1, 0.5), pivot=(1, 0.5), pos=(-100, 18), size=(136, 40), active=False,
                  comps=[g.image("#FFFFFFE6", "roundedRect", 20)], children=[
                      g.node("Text", stretch=True, comps=g.text_comps(22, colours[2], T_CONTINUE)),
                  ])


def game_mode_column(g):
    """The middle of the game screen's header, between the score and the time:
    the mode's name and, for the daily deal, its day (or "Practice"). The code
    writes both; "Day" stays hidden in the other modes."""
    return [
        g.shape("DividerL", g.LINE, "rect", (2, 64), (-62, 0)),
        g.shape("DividerR", g.LINE, "rect", (2, 64), (62, 0)),
        g.node("Mode", pos=(0, 28), size=(112, 30), comps=g.text_comps(19, g.INK_SOFT, literal="")),
        g.node("Day", pos=(0, -14), size=(112, 34), active=False, comps=g.text_comps(22, g.INK, literal="")),
    ]


def win_daily_lines(g, width):
    """The win card's daily lines (under "BG/ModeLines"): the deal's day, the
    streak, the practice note (shown for a practice run), the day's result and
    the Share button. The code writes the texts, shows the practice line when
    it applies and sets the row's height."""
    return g.node("Daily", anchor=(0.5, 1), pivot=(0.5, 1), size=(width, 250), active=False,
                  comps=[g.image(g.PANEL_INSET, "roundedRect", 28)], children=[
        g.node("Day", anchor=(0.5, 1), pos=(0, -30), size=(width - 40, 34),
               comps=g.text_comps(24, g.INK, literal="")),
        g.node("Streak", anchor=(0.5, 1), pos=(0, -68), size=(width - 40, 32),
               comps=g.text_comps(22, g.INK_SOFT, literal="")),
        g.node("Result", anchor=(0.5, 1), pos=(0, -104), size=(width - 40, 32),
               comps=g.text_comps(22, g.INK_SOFT, literal="")),
        g.node("Practice", anchor=(0.5, 1), pos=(0, -140), size=(width - 40, 32), active=False,
               comps=g.text_comps(22, g.CORAL[2], literal="")),
        g.pill("Share", (0.5, 0), (0, 50), (240, 68), g.TEAL, T_SHARE, font=28),
    ])


def statistics_daily_line(g):
    """The daily streak and best streak under the chart."""
    return g.node("Daily", anchor=(0.5, 0), pos=(0, 50), size=(600, 52),
                  comps=[g.image(g.PANEL_TOP + "D0", "roundedRect", 26)], children=[
        g.node("Text", stretch=True, comps=g.text_comps(24, g.INK_SOFT, literal="")),
    ])



T_ENTER_CODE = 6854  # "Enter a code"
T_DELETE = 6855      # "Delete"
T_START = 6856       # "Start"
ALPHABET = "0123456789ABCDEFGHJKMNPQRSTVWXYZ"


def choose_enter_code(g):
    """The opening chooser's way to a shared deal."""
    return g.pill("EnterCode", (0.5, 1), (0, -592), (360, 80), g.CREAM, T_ENTER_CODE, text_color=g.INK, font=30)


def deal_code_ui(g):
    """The keypad of the code's alphabet: eight keys a row, four rows."""
    keys = []
    for i, c in enumerate(ALPHABET):
        x = -245 + 70 * (i % 8)
        y = 105 - 78 * (i // 8)
        keys.append(g.button("K" + c, (0.5, 0.5), (x, y), (62, 70), g.CREAM,
                             [g.node("Text", stretch=True, comps=g.text_comps(30, g.INK, literal=c))],
                             radius=16, lip=6))
    add = [
        g.node("Code", anchor=(0.5, 1), pos=(0, -190), size=(520, 90),
               comps=[g.image(g.PANEL_INSET, "roundedRect", 24)], children=[
            g.node("Text", stretch=True, comps=g.text_comps(44, g.INK, literal="_____-_____")),
        ]),
        g.node("Message", anchor=(0.5, 1), pos=(0, -266), size=(540, 40),
               comps=g.text_comps(22, g.CORAL[2], literal="")),
        g.node("Keys", anchor=(0.5, 1), pos=(0, -440), size=(560, 320), children=keys),
        g.pill("Delete", (0.5, 0), (-135, 70), (240, 92), g.CREAM, T_DELETE, text_color=g.INK, font=30),
        g.pill("Start", (0.5, 0), (135, 70), (240, 92), g.CORAL, T_START, font=32),
    ]
    return g.variant("DealCodeUI", T_ENTER_CODE, (620, 770), add)


def game_clearable(g):
    """The game screen's "still clearable?" badge, at the right end of the
    rank strip's row under the score header (its right edge the header's): a
    dot in the verdict's colour and its words (the code shows one dot, writes
    the words, and shortens the rank bar to end before the badge; the badge
    stays hidden while its switch is off). A press explains the verdict."""
    def dot(name, colour, active=False):
        return g.node(name, anchor=(0, 0.5), pos=(22, 0), size=(14, 14), active=active,
                      comps=[g.image(colour, "circle")])
    return g.button("Clearable", (0.5, 1), (46 + 276, -160), (340, 34), g.CREAM, [
        dot("Yes", g.GREEN[1]),
        dot("No", g.CORAL[1]),
        dot("Thinking", g.LINE, active=True),
        dot("Unknown", g.MUSTARD[1]),
        g.node("Text", anchor=(0, 0.5), pivot=(0, 0.5), pos=(36, 0), size=(292, 30),
               comps=g.text_comps(20, g.INK_SOFT, literal="", align="middleLeft")),
    ], radius=17, lip=3, active=False, pivot=(1, 0.5))


def write_screens(g):
    g.write("DealCodeUI", deal_code_ui(g))
