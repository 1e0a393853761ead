"""The daily deal's parts of other screens: the home screen's Daily entry and
the statistics screen's streak line. Built from the generator's helpers and
read from its palette at call time (`g` is the generator module), so each
theme gets its own colours."""

T_DAILY = 6850      # "Daily deal"
T_STREAK = 6851     # "Streak {0}"
T_BEST = 6852       # "Best {0}"


def pause_deal_code(g):
    """The classic game's deal code under the pause screen's buttons (the code
    fills it in and shows it only for a deal that has a code)."""
    return g.node("DealCode", anchor=(0.5, 1), pos=(0, -620), size=(480, 40), active=False,
                  comps=g.text_comps(24, g.INK_SOFT, literal=""))


def menu_daily(g):
    """The Daily entry: a card beside the logo, its title, the streak and the
    best streak (the code writes both numbers into their texts)."""
    return g.button("Daily", (0, 1), (136, -214), (216, 144), g.MUSTARD, [
        g.node("Title", pos=(0, 32), size=(196, 44), comps=g.text_comps(30, g.WHITE, T_DAILY)),
        g.node("Streak", pos=(0, -8), size=(196, 30), comps=g.text_comps(21, "#FFFFFFF0", literal="")),
        g.node("Best", pos=(0, -40), size=(196, 28), comps=g.text_comps(19, "#FFFFFFD0", literal="")),
    ], radius=30, lip=8)


def statistics_daily_line(g):
    """The daily streak and best streak under the chart."""
    return g.node("Daily", anchor=(0.5, 0), pos=(0, 50), size=(600, 52),
                  comps=[g.image(g.PANEL_TOP + "D0", "roundedRect", 26)], children=[
        g.node("Text", stretch=True, comps=g.text_comps(24, g.INK_SOFT, literal="")),
    ])

