"""The settings area's screens (see gen_screen_templates.py for how a screen
module reads the current theme's palette)."""
import gen_screen_templates as g


def write_screens():
    pass
