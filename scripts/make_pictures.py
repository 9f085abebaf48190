#!/usr/bin/env python3
"""Draws the editor's bundle pictures into resources/ (PNG and BMP, standard library only), and the
desktop icon the install puts beside the desktop entry into desktop/.

Each control picture comes with a mask picture of the same size: black is opaque, white is
transparent, greys between. Run from anywhere: python3 scripts/make_pictures.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
DESKTOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop")


class Canvas:
    def __init__(self, w, h, colour=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(colour) for _ in range(w * h)]

    def get(self, x, y):
        return self.px[y * self.w + x]

    def put(self, x, y, colour, alpha=1.0):
        if 0 <= x < self.w and 0 <= y < self.h and alpha > 0:
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = int(round(p[i] * (1 - alpha) + colour[i] * alpha))

    def each(self, fn, x0=0, y0=0, w=None, h=None):
        """fn(x, y) -> (colour, alpha) or None, over a rectangle."""
        w = self.w if w is None else w
        h = self.h if h is None else h
        for y in range(y0, min(self.h, y0 + h)):
            for x in range(x0, min(self.w, x0 + w)):
                r = fn(x, y)
                if r:
                    self.put(x, y, r[0], r[1])

    def rect(self, x0, y0, w, h, colour, alpha=1.0):
        self.each(lambda x, y: (colour, alpha), x0, y0, w, h)


def coverage(d):
    """Anti-aliased edge: 1 inside (d < -0.5), 0 outside (d > 0.5)."""
    return max(0.0, min(1.0, 0.5 - d))


def disc(c, cx, cy, r, colour, alpha=1.0):
    def f(x, y):
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) - r
        a = coverage(d) * alpha
        return (colour, a) if a > 0 else None
    c.each(f, int(cx - r - 2), int(cy - r - 2), int(2 * r + 5), int(2 * r + 5))


def line(c, x0, y0, x1, y1, width, colour):
    minx, maxx = int(min(x0, x1) - width - 2), int(max(x0, x1) + width + 2)
    miny, maxy = int(min(y0, y1) - width - 2), int(max(y0, y1) + width + 2)
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1.0

    def f(x, y):
        px, py = x + 0.5, y + 0.5
        t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
        d = math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) - width / 2
        a = coverage(d)
        return (colour, a) if a > 0 else None
    c.each(f, minx, miny, maxx - minx + 1, maxy - miny + 1)


def gradient(c, top, bottom):
    for y in range(c.h):
        t = y / max(1, c.h - 1)
        col = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        for x in range(c.w):
            c.px[y * c.w + x] = list(col)


# ---- writers ----

def write_png(path, c, grey=False):
    raw = bytearray()
    for y in range(c.h):
        raw.append(0)
        for x in range(c.w):
            p = c.get(x, y)
            if grey:
                raw.append(p[0])
            else:
                raw.extend(p)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", c.w, c.h, 8, 0 if grey else 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_png_alpha(path, c, alpha):
    """An RGBA picture: alpha holds one opacity (0-255) for each pixel of c."""
    raw = bytearray()
    for y in range(c.h):
        raw.append(0)
        for x in range(c.w):
            raw.extend(c.get(x, y))
            raw.append(alpha[y * c.w + x])

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_bmp(path, c):
    row = (c.w * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(c.h - 1, -1, -1):
        line_bytes = bytearray()
        for x in range(c.w):
            r, g, b = c.get(x, y)
            line_bytes.extend((b, g, r))
        line_bytes.extend(b"\0" * (row - c.w * 3))
        pixels.extend(line_bytes)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, c.w, c.h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def save(name, c, grey=False):
    path = os.path.join(OUT, name)
    if name.endswith(".png"):
        write_png(path, c, grey)
    else:
        write_bmp(path, c)


def mask_of(w, h, shape):
    """A mask: black where shape(x, y) gives full coverage, white outside."""
    m = Canvas(w, h, (255, 255, 255))
    for y in range(h):
        for x in range(w):
            a = shape(x, y)
            v = int(round(255 * (1 - a)))
            m.px[y * w + x] = [v, v, v]
    return m


# ---- pictures ----

KNOB = 46
FRAMES = 64


def knob_strip(pan):
    c = Canvas(KNOB, KNOB * FRAMES, (40, 40, 44))
    for f in range(FRAMES):
        oy = f * KNOB
        cx, cy, r = KNOB / 2, oy + KNOB / 2, KNOB / 2 - 3
        disc(c, cx, cy, r, (24, 24, 26))
        disc(c, cx, cy, r - 2, (70, 72, 78))
        disc(c, cx - 3, cy - 3, r - 8, (92, 94, 100), 0.6)
        angle = math.radians(-135 + 270 * f / (FRAMES - 1))
        if pan:
            # Arc from the centre position to the value, in the indicator colour.
            a0, a1 = sorted((0.0, angle))
            steps = max(2, int(abs(a1 - a0) * 20))
            for s in range(steps + 1):
                a = a0 + (a1 - a0) * s / steps
                disc(c, cx + math.sin(a) * (r + 1), cy - math.cos(a) * (r + 1), 1.2, (226, 177, 29))
        px, py = cx + math.sin(angle) * (r - 5), cy - math.cos(angle) * (r - 5)
        line(c, cx + math.sin(angle) * 4, cy - math.cos(angle) * 4, px, py, 3, (240, 240, 240))
    mask = mask_of(c.w, c.h, lambda x, y: coverage(math.hypot(x + 0.5 - KNOB / 2, (y % KNOB) + 0.5 - KNOB / 2) - (KNOB / 2 - 1)))
    return c, mask


def knob_shadow():
    size = 32
    c = Canvas(size, size, (0, 0, 0))
    mask = mask_of(size, size, lambda x, y: 0.55 * max(0.0, 1 - math.hypot(x + 0.5 - 17, y + 0.5 - 18) / 15))
    return c, mask


def lcd_frame():
    # The main window's name display, drawn 1:1 (150 x 82). Its captions start 4 pixels inside
    # their slots: the name line at x = 8, so the screen opens at x = 4 and leaves it room; the
    # category line above (y 0 to 13) and the footer below (from y 70) sit on the bezel.
    w, h = 150, 82
    c = Canvas(w, h, (30, 30, 32))
    gradient(c, (58, 58, 62), (22, 22, 24))
    c.rect(2, 12, w - 4, 59, (12, 12, 12))
    c.each(lambda x, y: ((40, 92, 110), 1.0), 4, 14, w - 8, 55)
    c.each(lambda x, y: ((255, 255, 255), 0.08) if y < 34 else None, 4, 14, w - 8, 55)

    def shape(x, y):
        r = 8
        dx = max(r - x - 0.5, 0, x + 0.5 - (w - r))
        dy = max(r - y - 0.5, 0, y + 0.5 - (h - r))
        return coverage(math.hypot(dx, dy) - r)
    return c, mask_of(w, h, shape)


def slider_thumb(w, h, horizontal):
    c = Canvas(w, h, (80, 80, 86))
    gradient(c, (200, 200, 206), (96, 96, 104))
    if horizontal:
        c.rect(w // 2 - 1, 2, 2, h - 4, (20, 20, 20))
    else:
        c.rect(2, h // 2 - 1, w - 4, 2, (20, 20, 20))

    def shape(x, y):
        r = 3
        dx = max(r - x - 0.5, 0, x + 0.5 - (w - r))
        dy = max(r - y - 0.5, 0, y + 0.5 - (h - r))
        return coverage(math.hypot(dx, dy) - r)
    return c, mask_of(w, h, shape)


def scroll_thumb():
    s = 14
    c = Canvas(s, s, (120, 120, 128))
    disc(c, s / 2, s / 2, s / 2 - 1, (150, 150, 160))
    disc(c, s / 2 - 1.5, s / 2 - 1.5, 3, (210, 210, 220), 0.7)
    return c, mask_of(s, s, lambda x, y: coverage(math.hypot(x + 0.5 - s / 2, y + 0.5 - s / 2) - (s / 2 - 0.5)))


def connected_icon():
    s = 16
    c = Canvas(s, s, (30, 30, 30))
    disc(c, 8, 8, 6.5, (20, 120, 40))
    disc(c, 8, 8, 4.5, (60, 210, 90))
    disc(c, 6.5, 6.5, 1.8, (220, 255, 230), 0.8)
    return c, mask_of(s, s, lambda x, y: coverage(math.hypot(x + 0.5 - 8, y + 0.5 - 8) - 7))


FONT = {  # 5 x 7 block letters
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


def text(c, x0, y0, s, scale, colour):
    x = x0
    for ch in s:
        rows = FONT[ch]
        for ry, row in enumerate(rows):
            for rx, bit in enumerate(row):
                if bit == "1":
                    c.rect(x + rx * scale, y0 + ry * scale, scale, scale, colour)
        x += 6 * scale
    return x


def text_width(s, scale):
    return len(s) * 6 * scale - scale


def logo():
    w, h = 120, 40
    c = Canvas(w, h, (0, 0, 0))
    text(c, (w - text_width("VORLAN", 3)) // 2, (h - 21) // 2, "VORLAN", 3, (226, 177, 29))
    mask = Canvas(w, h, (255, 255, 255))
    text(mask, (w - text_width("VORLAN", 3)) // 2, (h - 21) // 2, "VORLAN", 3, (0, 0, 0))
    return c, mask


def splash():
    w, h = 500, 377
    c = Canvas(w, h)
    gradient(c, (18, 22, 34), (52, 40, 60))
    # The title in the left part; the right part from x 360 down to y 260 stays free for the About
    # window's credits, and the waveform runs below it, clear of the footer lines.
    title = "VORLAN"
    left = (360 - text_width(title, 7)) // 2
    text(c, left + 3, 73, title, 7, (0, 0, 0))
    text(c, left, 70, title, 7, (240, 240, 245))
    sub = "EDITOR"
    text(c, (360 - text_width(sub, 3)) // 2, 140, sub, 3, (226, 177, 29))
    prev = None
    for x in range(0, w, 2):
        y = 292 + 20 * math.sin(x / 23.0) * math.exp(-((x - 250) / 180.0) ** 2)
        if prev:
            line(c, prev[0], prev[1], x, y, 2, (226, 177, 29))
        prev = (x, y)
    return c


def desktop_icon():
    """The application icon: a rounded dark tile with the gold V and a waveform under it."""
    s = 128
    c = Canvas(s, s)
    gradient(c, (34, 40, 58), (70, 52, 78))
    radius = 22.0

    def inside(x, y):
        # Distance to the rounded square's edge (negative inside).
        qx = max(abs(x + 0.5 - s / 2) - (s / 2 - 2 - radius), 0.0)
        qy = max(abs(y + 0.5 - s / 2) - (s / 2 - 2 - radius), 0.0)
        return coverage(math.hypot(qx, qy) - radius)
    alpha = [int(round(255 * inside(x, y))) for y in range(s) for x in range(s)]
    gold = (226, 177, 29)
    line(c, 30, 24, 64, 86, 13, gold)
    line(c, 98, 24, 64, 86, 13, gold)
    prev = None
    for x in range(14, s - 13, 2):
        y = 104 + 7 * math.sin(x / 6.0) * math.exp(-((x - 64) / 40.0) ** 2)
        if prev:
            line(c, prev[0], prev[1], x, y, 3, (240, 240, 245))
        prev = (x, y)
    return c, alpha


def main():
    os.makedirs(OUT, exist_ok=True)
    strip, strip_mask = knob_strip(False)
    save("Knob_Hesta_46_Filmstrip.png", strip)
    save("Knob_Lumo_46_Filmstrip_mask.png", strip_mask, grey=True)
    pan, pan_mask = knob_strip(True)
    save("Knob_Hesta_46_Filmstrip_pan.png", pan)
    save("Knob_Lumo_46_Filmstrip_pan_mask.png", pan_mask, grey=True)
    shadow, shadow_mask = knob_shadow()
    save("Knob_Trundle_x4-32px-Shadow.bmp", shadow)
    save("Knob_Trundle_x4-32px-Shadow_Mask.bmp", shadow_mask)
    lcd, lcd_mask = lcd_frame()
    save("LCD_frame.png", lcd)
    save("LCD_frame_mask.png", lcd_mask, grey=True)
    for name, (w, h, horizontal) in {"slidHPX": (14, 22, True), "slidVPX": (22, 14, False),
                                     "ZudHestaTmb_V": (20, 34, False), "ZudHestaTmb_H": (34, 20, True)}.items():
        pic, mask = slider_thumb(w, h, horizontal)
        save(name + ".bmp", pic)
        save(name + "_mask.bmp", mask)
    tmb, tmb_mask = scroll_thumb()
    save("ZudTmb.bmp", tmb)
    save("ZudTmb_mask.bmp", tmb_mask)
    icon, icon_mask = connected_icon()
    save("iconnected.bmp", icon)
    save("iconnected_mask.bmp", icon_mask)
    lg, lg_mask = logo()
    save("talmlogoM.png", lg)
    save("talmlogoMask.png", lg_mask, grey=True)
    save("Splash_new.png", splash())
    os.makedirs(DESKTOP, exist_ok=True)
    icon, icon_alpha = desktop_icon()
    write_png_alpha(os.path.join(DESKTOP, "vorlan-editor.png"), icon, icon_alpha)


if __name__ == "__main__":
    main()
