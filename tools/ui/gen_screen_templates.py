#!/usr/bin/env python3
"""Writes the screen templates of both themes: assets/Prefabs/UI/*.json from the
first palette and assets/Prefabs/UI_pink/*.json from the second, with the
icons (Prefabs/Icon, Prefabs/Icon_pink) and the tutorial's board pieces
(Prefabs/Guide). The written JSON files are what the game loads
(docs/templates.md); a test runs this into a scratch folder and compares
every folder it writes with the committed one.

The building blocks and the palettes are tools/ui/kit.py; each area's screens
are a module with a write_screens(g) that builds them from the Kit `g` it is
handed, one per theme:

    def my_ui(g):
        return g.node("MyUI", stretch=True, comps=[g.image(None, None, None, (g.BG_TOP, g.BG_BOTTOM))],
                      children=[g.label("Title", 6301, 44, g.INK)])

    def write_screens(g):
        g.write("MyUI", my_ui(g))

A new area's module takes one line in SCREEN_MODULES below.

Run from the project root:  python3 tools/ui/gen_screen_templates.py
"""
import kit
import screens_deal
import screens_guide
import screens_keys
import screens_play
import screens_ranks
import screens_records
import screens_rewards
import screens_settings

# The screen modules, one line each, in the order they are written.
SCREEN_MODULES = (
    screens_play,
    screens_settings,
    screens_rewards,
    screens_ranks,
    screens_guide,
    screens_records,
    screens_deal,
    screens_keys,
)


def main():
    for palette in kit.THEMES:
        g = kit.Kit(palette)
        for module in SCREEN_MODULES:
            module.write_screens(g)


if __name__ == "__main__":
    main()
