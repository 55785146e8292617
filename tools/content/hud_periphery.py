"""The sample pictures of the HUD's periphery: the minimap's frame, map,
arrow and dots, its clock digits ("res://fonts/fps_images.png"), the
announcement banner's bar, the achievement tip's plate and the
pending-count badge's disc, digits and exclamation mark.

tools/make_content.py calls build(mc, pack_source) once (res: mc.RES_DIR); the
PNG and glyph helpers are make_content's own (passed in as `m`).
"""

import math
import os

BUI = ("ui_edit", "res", "big_picture", "bui")
CLEAR = (0, 0, 0, 0)

# The minimap: a 100 x 110 frame with an 80 x 80 window from (20, 20), the
# map picture that shows through it, and the name plate above the window.
# The client puts the frame and the map picture against the screen's right
# edge and the picture 20 below the top, so the window is flush right at
# (20, 20); the map's name (20 pt, centred 12 below the top) sits on the dark
# plate, which reaches down to the window.
FRAME_W, FRAME_H = 100, 110
MAP_SIZE = 80
WINDOW_X, WINDOW_Y = FRAME_W - MAP_SIZE, 20
# Clock characters from "." (46): ". / 0 1 2 3 4 5 6 7 8 9 :", 16 x 24 each.
CLOCK_CHARS = "./0123456789:"
CLOCK_W, CLOCK_H = 16, 24
# Dots: (picture, colour).
DOTS = [("zjm69", (230, 40, 40)), ("zjm70", (240, 140, 30)), ("zjm71", (60, 140, 250)),
        ("zjm72", (60, 230, 90)), ("zjm67", (250, 230, 60))]


def blank(w, h):
    return [[CLEAR] * w for _ in range(h)]


def frame(m):
    rows = blank(FRAME_W, FRAME_H)
    gold, dark = (200, 170, 80, 255), (20, 24, 34, 200)
    for y in range(FRAME_H):
        for x in range(FRAME_W):
            inside = WINDOW_X <= x < WINDOW_X + MAP_SIZE and WINDOW_Y <= y < WINDOW_Y + MAP_SIZE
            edge = WINDOW_X - 3 <= x < WINDOW_X + MAP_SIZE + 3 and WINDOW_Y - 3 <= y < WINDOW_Y + MAP_SIZE + 3
            if y < WINDOW_Y:
                rows[y][x] = dark
            elif inside:
                continue
            elif edge:
                rows[y][x] = gold
    return m.rgba_png(FRAME_W, FRAME_H, rows)


def map_picture(m):
    rows = []
    for y in range(MAP_SIZE):
        row = []
        for x in range(MAP_SIZE):
            grid = x % 16 == 0 or y % 16 == 0
            road = abs((x - y) - 6) < 3
            c = (70, 110, 60) if grid else (160, 140, 90) if road else (48, 86, 52)
            row.append(c + (255,))
        rows.append(row)
    return m.rgba_png(MAP_SIZE, MAP_SIZE, rows)


def arrow(m, size=13):
    """Pointing up (direction 0); the minimap turns it."""
    rows = blank(size, size)
    for y in range(size):
        half = y * (size // 2) / (size - 1)
        for x in range(size):
            if abs(x - size // 2) <= half:
                rows[y][x] = (255, 255, 255, 255) if abs(x - size // 2) < half - 1 or y == size - 1 else (30, 30, 30, 255)
    return m.rgba_png(size, size, rows)


def dot(m, colour, size=6):
    rows = blank(size, size)
    r = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if d <= r:
                rows[y][x] = (tuple(colour) if d < r - 1 else (20, 20, 20)) + (255,)
    return m.rgba_png(size, size, rows)


# The clock's marks in the same 5 x 7 grid as make_content's glyphs.
MARKS = {".": "................................#..", ":": ".......#...................#.......",
         "/": "....#....#...#...#...#...#....#...."}


def glyphs(m, chars, w, h, colour, scale_x, scale_y, left, top):
    """One w x h cell per character, in make_content's 5 x 7 font."""
    rows = blank(w * len(chars), h)
    for i, c in enumerate(chars):
        glyph = m.GLYPHS.get(c) or MARKS[c]
        for gy in range(7):
            for gx in range(5):
                if glyph[gy * 5 + gx] != "#":
                    continue
                for dy in range(scale_y):
                    for dx in range(scale_x):
                        x, y = i * w + left + gx * scale_x + dx, top + gy * scale_y + dy
                        if x < w * len(chars) and y < h:
                            rows[y][x] = tuple(colour) + (255,)
    return m.rgba_png(w * len(chars), h, rows)


def badge_disc(m, size=20):
    rows = blank(size, size)
    r = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if d <= r:
                rows[y][x] = (220, 30, 30, 255) if d < r - 1.5 else (255, 240, 240, 255)
    return m.rgba_png(size, size, rows)


def exclamation(m):
    rows = blank(6, 14)
    for y in range(14):
        if y < 9 or y >= 11:
            for x in range(1, 5):
                rows[y][x] = (255, 230, 40, 255)
    return m.rgba_png(6, 14, rows)


def plate(m, w=280, h=44):
    """The achievement tip: a dark purple plate with a gold rim."""
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            rim = min(x, y, w - 1 - x, h - 1 - y) < 2
            row.append((220, 180, 70, 255) if rim else (70, 30, 100, 230))
        rows.append(row)
    return m.rgba_png(w, h, rows)


def build(mc, pack_source):
    res = mc.RES_DIR
    bui = os.path.join(pack_source, *BUI)

    def put(name, data):
        mc.write(os.path.join(bui, name + ".png"), data)
    put("zjm55", frame(mc))
    put("zjm36", map_picture(mc))
    put("zjm68", arrow(mc))
    for name, colour in DOTS:
        put(name, dot(mc, colour))
    # The banner's bar: white, tinted black by the banner, a little clear.
    put("zjm10", mc.rgba_png(16, 16, [[(255, 255, 255, 190)] * 16 for _ in range(16)]))
    put("zjm78", plate(mc))
    num = os.path.join(pack_source, "num")
    mc.write(os.path.join(num, "backlog_back.png"), badge_disc(mc))
    mc.write(os.path.join(num, "backlog.png"), glyphs(mc, "0123456789", 10, 16, (255, 255, 255), 1, 2, 2, 1))
    mc.write(os.path.join(num, "gth.png"), exclamation(mc))
    mc.write(os.path.join(res, "fonts", "fps_images.png"),
            glyphs(mc, CLOCK_CHARS, CLOCK_W, CLOCK_H, (255, 255, 255), 2, 3, 3, 1))
