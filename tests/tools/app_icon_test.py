#!/usr/bin/env python3
"""The app icon generator (tools/icons/gen_app_icon.py), run as the build
scripts run it: a PNG of the asked size, a maskable variant whose picture
stays inside the launchers' safe circle, clear corners on the plain one, and
a clear refusal of sizes and themes it cannot draw."""
import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "tools", "icons", "gen_app_icon.py")


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def read_png(path):
    """(width, height, rows of (r, g, b, a)) of an 8-bit RGBA PNG whose lines
    are unfiltered, which is what the generator writes."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) & 0xFFFFFFFF == crc, f"bad CRC in {kind}"
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = 1 + 4 * width
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        assert line[0] == 0, "filtered line"
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return width, height, rows


class AppIconTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def draw(self, size, *flags):
        out = os.path.join(self.dir.name, "sub", f"icon-{size}-{'-'.join(flags)}.png")
        done = run(out, "--size", str(size), *flags)
        self.assertEqual(done.returncode, 0, done.stderr)
        return out

    def test_every_size_the_web_app_and_the_desktop_ask_for(self):
        for size in (16, 48, 192, 512):
            for flags in ((), ("--maskable",), ("--theme", "pink")):
                with self.subTest(size=size, flags=flags):
                    width, height, _ = read_png(self.draw(size, *flags))
                    self.assertEqual((width, height), (size, size))

    def test_the_maskable_icon_is_opaque_and_draws_nothing_outside_the_safe_circle(self):
        for theme in ("classic", "pink"):
            with self.subTest(theme=theme):
                size = 192
                _, _, rows = read_png(self.draw(size, "--maskable", "--theme", theme))
                safe = 0.4 * size
                for y, row in enumerate(rows):
                    self.assertTrue(all(p[3] == 255 for p in row), f"a see-through pixel in line {y}")
                    # Outside the safe circle only the ground shows: one colour a line.
                    outside = {p for x, p in enumerate(row)
                               if (x + 0.5 - size / 2) ** 2 + (y + 0.5 - size / 2) ** 2 > safe ** 2}
                    self.assertLessEqual(len(outside), 1, f"line {y} has {sorted(outside)} outside the safe circle")
                # ... and the badge itself is there, inside it.
                self.assertNotEqual(rows[size // 2][size // 2], rows[size // 2][2])

    def test_the_plain_icon_has_clear_corners_and_an_opaque_middle(self):
        _, _, rows = read_png(self.draw(192))
        for x, y in ((0, 0), (191, 0), (0, 191), (191, 191)):
            self.assertEqual(rows[y][x][3], 0, f"corner {x},{y}")
        self.assertEqual(rows[96][96][3], 255)

    def test_the_themes_have_their_own_colours_and_each_run_writes_the_same_bytes(self):
        classic, again, pink = self.draw(48), self.draw(48, "--theme", "classic"), self.draw(48, "--theme", "pink")
        with open(classic, "rb") as a, open(again, "rb") as b, open(pink, "rb") as c:
            first, second, third = a.read(), b.read(), c.read()
        self.assertEqual(first, second)
        self.assertNotEqual(first, third)

    def test_sizes_and_themes_it_cannot_draw_are_refused_and_nothing_is_written(self):
        out = os.path.join(self.dir.name, "never.png")
        for args, message in ((("--size", "8"), "outside 16 to 2048"), (("--size", "4096"), "outside 16 to 2048"),
                              (("--size", "big"), "invalid int"), (("--size", "64", "--theme", "blue"), "no theme")):
            with self.subTest(args=args):
                done = run(out, *args)
                self.assertEqual(done.returncode, 2)
                self.assertIn(message, done.stderr)
                self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
