"""Shapes for the generated icons: signed distance functions (negative
inside), a small RGBA canvas that paints them with a one-pixel soft edge, and
a PNG writer. Pure Python (zlib only), so every generator that uses it writes
the same bytes on every run and needs nothing installed.
"""
import math
import struct
import zlib


# --- colours -----------------------------------------------------------------
def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


WHITE = (255, 255, 255)


# --- signed distances (negative inside) ---------------------------------------
def sd_circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def sd_round_rect(px, py, cx, cy, hw, hh, r):
    qx = abs(px - cx) - hw + r
    qy = abs(py - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def sd_segment(px, py, ax, ay, bx, by, r):
    """A capsule: the segment a-b thickened by r."""
    pax, pay = px - ax, py - ay
    bax, bay = bx - ax, by - ay
    h = max(0.0, min(1.0, (pax * bax + pay * bay) / (bax * bax + bay * bay)))
    return math.hypot(pax - bax * h, pay - bay * h) - r


def sd_polygon(px, py, pts):
    d = float("inf")
    inside = False
    n = len(pts)
    for i in range(n):
        ax, ay = pts[i]
        bx, by = pts[(i + 1) % n]
        d = min(d, sd_segment(px, py, ax, ay, bx, by, 0))
        if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
            inside = not inside
    return -d if inside else d


# --- shapes: (distance function, colour) --------------------------------------
class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]

    def fill(self, sdf, colour, bbox=None, alpha=1.0):
        """Paints over what is there. `colour` is an (r, g, b) or a function of
        the pixel's y giving one (gradients)."""
        x0, y0, x1, y1 = bbox or (0, 0, self.size, self.size)
        x0, y0 = max(0, int(x0) - 2), max(0, int(y0) - 2)
        x1, y1 = min(self.size, int(x1) + 2), min(self.size, int(y1) + 2)
        for y in range(y0, y1):
            row = self.px[y]
            for x in range(x0, x1):
                d = sdf(x + 0.5, y + 0.5)
                cover = max(0.0, min(1.0, 0.5 - d)) * alpha
                if cover <= 0:
                    continue
                c = colour(y) if callable(colour) else colour
                r, g, b, a = row[x]
                na = cover + a * (1 - cover)
                if na <= 0:
                    continue
                row[x] = tuple((c[i] * cover + (r, g, b)[i] * a * (1 - cover)) / na for i in range(3)) + (na,)

    def png(self, grey=False):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                if grey:
                    lum = 0.3 * r + 0.59 * g + 0.11 * b
                    r = g = b = lum * 0.55 + 196 * 0.45
                    a *= 0.85
                raw += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def sd_ellipse(px, py, cx, cy, a, b):
    """An ellipse with half-axes a (across) and b (up and down). Not an exact
    distance: the implicit form divided by its gradient, which is exact on the
    outline and close enough near it for a soft edge or a thin ring."""
    dx, dy = px - cx, py - cy
    q = math.hypot(dx / a, dy / b)
    if q == 0:
        return -min(a, b)
    grad = math.hypot(dx / (a * a), dy / (b * b)) / q
    return (q - 1) / grad
