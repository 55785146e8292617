"""The sample HUD controls: the layouts of the hero panel ("kuang/ui_zhujiemian.gui.xml")
and the target panels ("kuang/ui_zhujiemian1.gui.xml"), the pictures of the
movement wheel, the pad, the skill and soul buttons, the target icons, the
count digits ("fonts/itemnum.png"), the charge bars, the portraits and the buff
icons, and the texts they show.

tools/make_content.py calls build(mc, pack_source) once; the layout
and picture helpers are make_content's own (passed in as `m`).
"""

import math
import os

BUI = ("ui_edit", "res", "big_picture", "bui")

# A skill slot's side; the pad's places are skills.py's shortcut layout.
SLOT = 56

# The target icons by the kind they stand for (picture, colour, letter).
TARGET_ICONS = [("zjm53", (120, 120, 120), "-"), ("zjm84", (150, 70, 200), "B"), ("zjm26", (220, 60, 50), "X"),
                ("zjm16", (230, 190, 60), "T"), ("zjm66", (70, 140, 230), "P"), ("zjm65", (70, 180, 90), "G")]


def disc(size, fill, rim, alpha=255, rim_width=3):
    """Rows of RGBA: a disc with a darker rim, clear outside."""
    r = size / 2.0
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if d > r:
                row.append((0, 0, 0, 0))
            elif d > r - rim_width:
                row.append(tuple(rim) + (alpha,))
            else:
                # Lit from the top left.
                f = 1.15 - 0.3 * ((x + y) / (2.0 * size))
                row.append(tuple(min(255, int(c * f)) for c in fill) + (alpha,))
        rows.append(row)
    return rows


def square(size, fill, alpha, edge=None, edge_width=0):
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            on_edge = edge is not None and min(x, y, size - 1 - x, size - 1 - y) < edge_width
            row.append(tuple(edge if on_edge else fill) + ((255 if on_edge else alpha),))
        rows.append(row)
    return rows


def ink(m, rows, text, colour, scale=None):
    """Writes `text` in make_content's capital font across the middle."""
    text = "".join(c for c in text.upper() if c in m.GLYPHS)
    h, w = len(rows), len(rows[0])
    if not text:
        return rows
    size = scale or max(1, min((h - 4) // 7, (w - 4) // (6 * len(text) - 1)))
    left = (w - size * (6 * len(text) - 1)) // 2
    top = (h - 7 * size) // 2
    for i, c in enumerate(text):
        glyph = m.GLYPHS[c]
        for gy in range(7):
            for gx in range(5):
                if glyph[gy * 5 + gx] != "#":
                    continue
                for dy in range(size):
                    for dx in range(size):
                        x, y = left + (i * 6 + gx) * size + dx, top + gy * size + dy
                        if 0 <= x < w and 0 <= y < h:
                            rows[y][x] = tuple(colour) + (255,)
    return rows


def png(m, rows):
    return m.rgba_png(len(rows[0]), len(rows), rows)


def bar(width, height, colour, alpha=255):
    return [[tuple(colour) + (alpha,) for _x in range(width)] for _y in range(height)]


def digits(m):
    """fonts/itemnum.png: the digits 0-9, each 9 x 12, yellow on clear."""
    rows = [[(0, 0, 0, 0)] * 90 for _ in range(12)]
    # The five glyph columns widened to seven pixels from the cell's second:
    # five pixels in a nine-pixel cell left a gap that read "20" as "2 0".
    spans = ((0, 1), (1, 2), (3, 1), (4, 2), (6, 1))
    for n in range(10):
        glyph = m.GLYPHS[str(n)]
        for gy in range(7):
            for gx in range(5):
                if glyph[gy * 5 + gx] != "#":
                    continue
                # Glyph pixels 1.4 x 1.5 with a dark shadow, inside the 9 x 12 cell.
                start, width = spans[gx]
                for dy in (0, 1):
                    y = 1 + gy * 3 // 2 + dy
                    if y >= 12:
                        continue
                    for dx in range(width):
                        x = n * 9 + 1 + start + dx
                        rows[y][x] = (255, 230, 90, 255)
                        if x + 1 < 90 and rows[y][x + 1][3] == 0:
                            rows[y][x + 1] = (40, 30, 0, 255)
    return png(m, rows)


def pictures(m, src):
    bui = os.path.join(src, *BUI)

    def put(name, rows):
        m.write(os.path.join(bui, name + ".png"), png(m, rows))
    # The wheel: a wide translucent ring and a knob that lights when held.
    base = disc(150, (40, 50, 70), (200, 210, 230), 150, 5)
    for y in range(150):
        for x in range(150):
            if math.hypot(x + 0.5 - 75, y + 0.5 - 75) < 30:
                base[y][x] = (70, 80, 100, 110)
    put("zjm33", base)
    put("zjm34", disc(60, (190, 196, 210), (90, 96, 110)))
    put("zjm35", disc(60, (250, 250, 255), (120, 140, 190), 255))
    # The main button.
    # The main button: a red disc; the target icon at its middle says what a tap does.
    put("zjm42", disc(80, (200, 70, 50), (110, 30, 20)))
    put("zjm41", disc(80, (150, 45, 30), (255, 220, 160)))
    for name, colour, letter in TARGET_ICONS:
        put(name, ink(m, disc(24, colour, (30, 30, 30)), letter, (255, 255, 255), 2))
    # The skill and soul buttons.
    put("zjm50", square(SLOT, (30, 36, 48), 200, (200, 170, 80), 3))
    put("bclick", square(SLOT, (255, 255, 255), 90))
    put("bcd", square(SLOT, (0, 0, 0), 150))
    put("btop", square(SLOT, (0, 0, 0), 0))
    put("zjm51", ring(SLOT, (200, 170, 255)))
    put("zjm52", bar(SLOT - 8, SLOT - 8, (120, 80, 220), 200))
    # The hero and target panels: the experience gauge, the bars and the
    # portraits of monsters, NPCs and objects.
    put("zjm47", bar(8, 56, (220, 200, 60)))
    # The target frame's bars, as wide as their boxes there.
    put("zjm39", bar(86, 12, (200, 40, 40)))
    put("zjm40", bar(86, 10, (50, 100, 220)))
    put("zjm62", ink(m, disc(44, (160, 40, 40), (60, 10, 10)), "B", (255, 255, 255), 3))
    put("zjm63", ink(m, disc(44, (150, 100, 60), (60, 40, 20)), "M", (255, 255, 255), 3))
    put("zjm64", ink(m, disc(44, (200, 170, 80), (90, 70, 20)), "N", (255, 255, 255), 3))
    put("zjm73", ink(m, disc(44, (80, 160, 80), (20, 70, 20)), "G", (255, 255, 255), 3))
    m.write(os.path.join(src, "fonts", "itemnum.png"), digits(m))
    # The charge bars: frame, fills and ends, the flash and the gauge.
    fonts = os.path.join(src, "fonts")
    m.write(os.path.join(fonts, "13.png"), png(m, square_rect(171, 15, (20, 20, 30), (190, 170, 90))))
    for name, colour in [("12", (80, 200, 90)), ("16", (230, 180, 60)), ("17", (120, 160, 230)), ("11", (220, 70, 60)),
                         ("k2", (255, 255, 255))]:
        m.write(os.path.join(fonts, name + ".png"), png(m, bar(163, 9, colour)))
    for name in ("14", "15", "18", "10", "k3"):
        m.write(os.path.join(fonts, name + ".png"), png(m, bar(3, 9, (255, 255, 230))))
    m.write(os.path.join(fonts, "k1.png"), png(m, bar(171, 15, (255, 255, 200), 160)))
    m.write(os.path.join(fonts, "ss1.png"), png(m, bar(10, 40, (30, 30, 40), 200)))
    m.write(os.path.join(fonts, "ss2.png"), png(m, bar(10, 40, (230, 200, 60))))
    # Buff icons 1-4.
    for n, colour in enumerate([(60, 160, 220), (220, 120, 40), (120, 200, 80), (200, 80, 160)], 1):
        m.write(os.path.join(src, "skilliconbuff", "%d.png" % n),
                png(m, ink(m, square(20, colour, 255, (20, 20, 20), 1), str(n), (255, 255, 255), 2)))


def ring(size, colour):
    """A clear square with a round window edge (the soul button's face over its bar)."""
    r = size / 2.0
    return [[tuple(colour) + (255,) if r - 3 <= math.hypot(x + 0.5 - r, y + 0.5 - r) <= r else (0, 0, 0, 0)
             for x in range(size)] for y in range(size)]


def square_rect(width, height, fill, edge):
    return [[tuple(edge if min(x, y, width - 1 - x, height - 1 - y) < 1 else fill) + (255,)
             for x in range(width)] for y in range(height)]


def hero_layout(m):
    """The own player's panel in the top-left corner."""
    def small(name, x, y, w, h, text=""):
        return m.label(name, x, y, w, h, text, textFontSize=12, focus=False)
    inner = [
        m.image("touxiang", 8, 8, 44, 44, "ff2c3c50", focus=False),
        m.image("jingyan", 56, 8, 8, 56, "ff303030", focus=False),
        small("mingzi", 70, 4, 150, 16),
        small("dengji", 8, 52, 44, 14),
        m.image("xue", 70, 22, 200, 12, "ffc83232", focus=False),
        small("xue1", 70, 21, 200, 14),
        m.image("lan", 70, 38, 200, 10, "ff3264dc", focus=False),
        small("lan1", 70, 36, 200, 14),
        m.image("hs", 226, 4, 40, 16, "ff6e50b4", visible=False, focus=False),
        m.image("dz", 270, 4, 14, 14, "ffd2a03c", visible=False, focus=False),
        m.canvas("tm", 0, 0, 300, 90, focus=False),
        m.canvas("nk1", 0, 0, 300, 90, focus=False, childs=[
            m.button("tuizu", 276, 22, 20, 26, "X", m.BUTTON_ALT, visible=False)]),
        m.button("nk2", 8, 68, 44, 20, "MENU", textFont="Arial,12,0"),
    ]
    return m.hud_root("ui_zhujiemian", [m.canvas("totalcontainers", 0, 0, 300, 90, "a01e2a3c", inner, focus=False)],
                      "TOP_LEFT")


def target_layout(m):
    """The target panels right of the hero panel: "tm" a player's frame (it
    takes the touch), "tm1" every other kind's. In an 800-wide window the
    top row's first button (GIFT) starts at 448, so the frame ends short of
    it, and above the announcement bar (from y 58): the name and the bars
    beside the portrait, the level on the portrait's foot."""
    def small(name, x, y, w, h, text=""):
        return m.label(name, x, y, w, h, text, textFontSize=12, focus=False)
    player = [
        m.image("touxiang1", 6, 6, 44, 44, "ff2c3c50", focus=False),
        small("mingzi", 54, 4, 86, 16), small("dengji", 6, 36, 44, 14),
        m.image("xue", 54, 22, 86, 12, "ff501414", focus=False), small("xue1", 54, 21, 86, 14),
        m.image("lan", 54, 38, 86, 10, "ff141e50", focus=False), small("lan1", 54, 36, 86, 14),
    ]
    other = [
        m.image("touxiang", 6, 6, 44, 44, "ff2c3c50", focus=False),
        small("mingzi1", 54, 4, 86, 16), small("dengji1", 6, 36, 44, 14),
        m.image("xue2", 54, 22, 86, 12, "ff501414", focus=False), small("xue3", 54, 21, 86, 14),
    ]
    frames = [m.canvas("tm", 0, 0, 144, 52, "c0283c28", player), m.canvas("tm1", 0, 0, 144, 52, "c03c2828", other,
                                                                            focus=False)]
    return m.hud_root("ui_zhujiemian1", [m.canvas("totalcontainers", 302, 6, 144, 52, None, frames, focus=False)],
                      "TOP_LEFT")


def texts():
    return {
        "menu.txt": {220: "NO SOUL"},
        "utilext.txt": {215: "0k"},
        "warning.txt": {199: "You cannot move now.", 263: "Skills are barred here.",
                        # What the attack button and the skills say when they find no one to hit.
                        65: "That player cannot be attacked here.", 142: "No target in range.",
                        158: "You cannot use skills now.", 242: "That player does not answer.",
                        538: "No target nearby.",
                        # Why a skill does not go off when tapped.
                        33: "You are casting already.", 116: "Not enough mana.", 118: "That skill is not ready yet.",
                        119: "That skill cannot be cast.", 120: "You are silenced."},
    }


def skill_icons(m, src):
    """The sample role's skills (its quick-slot entries' icon numbers): a
    coloured disc with the skill's letter, and its grey twin."""
    for number, colour, letter in [(501, (220, 120, 40), "S"), (601, (60, 160, 220), "F"), (701, (170, 90, 230), "W")]:
        for folder, tone in [("skillicon", colour), ("skillicongray", (110, 110, 110))]:
            rows = ink(m, square(48, tone, 255, (30, 30, 30), 2), letter, (255, 255, 255), 4)
            m.write(os.path.join(src, folder, "%d.png" % number), png(m, rows))


def effects(m, src):
    """The soul button's ready glow and its absorb hint, and the absorption
    that plays over a monster whose soul was taken."""
    folder = os.path.join(src, "uieffect", "jinengcao")
    m.effect(folder, "jinengcao.xml", "gif", "Effects/Stars", 1)
    m.effect(folder, "kexihun.xml", "kexihun", "Effects/Stars", 2)
    m.effect(os.path.join(src, "z2u", "effect", "xihun", "output"), "effect.bin", "xihun", "Effects/Stars", 1)


def build(mc, pack_source):
    for name, text in [("kuang/ui_zhujiemian.gui.xml", hero_layout(mc)), ("kuang/ui_zhujiemian1.gui.xml", target_layout(mc))]:
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
    pictures(mc, pack_source)
    skill_icons(mc, pack_source)
    effects(mc, pack_source)
