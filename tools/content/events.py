"""Sample content of the lottery wheel, the wishing well and the quiz event:
the wheel's ring of twenty slots with its light, spin button, second prize
list and counters (zhuanpan/ui_zhuanpan), the well's cards, bar, milestones,
stage and wish buttons (zhuanpan/ui_xuyuanchi), the quiz map's panel
(dati/ui_datihuodong) and its result window (dati/ui_datijieguo); the
effects they play: the wheel's light (uieffect/lunpan/effect_000247), the
well's sparkle of 24 frames (uieffect/xyc/effect_004071) and the right
answer's mark (uieffect/right/output/right.xml); the well's bar, card
frames and flip card (big_picture/xyc2, xycl, xycj, fb1), and the texts the
windows name. The card flip (uieffect/fanpai), the quiz's result effect
(uieffect/uieffect_000003), the digits num/3, num/4 and fonts/hydd, hydu
come from dungeon_results.py, activities.py, make_content.py and
reward_hub.py; the prizes' icons (item/7501 to 7520) are drawn here. Built by make_content.py, which hands over its own helpers
(`mc`).

  events.build(mc, pack_source)
"""

import math
import os

import items

W, H = 800, 480
DARK = "ff141c28"
SLOT = "ff26344a"
GREY = "ffa8b4c8"
GOLD = "ffffd060"
BIG = os.path.join("ui_edit", "res", "big_picture")

# The ring: 7 slots along the top, 3 down the right, 7 back along the
# bottom and 3 up the left, in running order.
RING_X, RING_Y, SLOT_SIZE, SLOT_STEP = 40, 64, 64, 72
SPARKLE_FRAMES = 24
# The bar and its milestones (the sample well has four).
BAR_X, BAR_Y, BAR_W, BAR_H = 60, 90, 28, 320
MILESTONES = 4

TEXTS = {
    "warning.txt": {
        329: "The quiz begins soon. Stand on the cell of your answer!",
        501: "{0%s}: wish {1%d} more times for a gift, {2%d} gifts so far"},
}


def ring_positions():
    spots = [(i, 0) for i in range(7)] + [(6, j) for j in range(1, 4)]
    spots += [(i, 4) for i in range(6, -1, -1)] + [(0, j) for j in range(3, 0, -1)]
    return [(RING_X + SLOT_STEP * i, RING_Y + SLOT_STEP * j) for i, j in spots]


def caption(mc, name, x, y, word, w=160):
    return mc.label(name, x, y, w, 20, word, textFontSize=12, textColor=GREY, focus=False)


def wheel(mc):
    childs = [mc.label("title", 300, 14, 200, 28, "LUCKY WHEEL", textFontSize=18, textColor=GOLD, focus=False),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
              # Behind the slots: the light is the larger ring round a slot.
              mc.canvas("nk1", 0, 0, W, H, None, focus=False)]
    for n, (x, y) in enumerate(ring_positions(), start=1):
        childs.append(mc.canvas(str(n), x, y, SLOT_SIZE, SLOT_SIZE, SLOT, focus=True))
    childs.append(caption(mc, "crecent", 124, 148, "RECENT PRIZES", w=300))
    for n in range(1, 11):
        x, y = 124 + 66 * ((n - 1) % 5), 172 + 60 * ((n - 1) // 5)
        childs.append(mc.canvas("a%d" % n, x, y, 48, 48, DARK, focus=True))
    childs += [mc.button("anniu", 214, 300, 140, 44, "SPIN", mc.ACCENT),
               mc.button("anniu1", 214, 300, 140, 44, "SPINNING", mc.BUTTON_ALT, textFont="Arial,13,0"),
               caption(mc, "c1", 600, 90, "SPINS TODAY"),
               mc.label("tx1", 600, 112, 160, 24, "", textColor=GOLD, focus=False),
               caption(mc, "c2", 600, 150, "FREE SPINS"),
               mc.label("tx2", 600, 172, 160, 24, "", textColor=GOLD, focus=False),
               caption(mc, "c3", 600, 210, "COUPONS"),
               mc.label("tx3", 600, 232, 160, 24, "", textColor=GOLD, focus=False)]
    return mc.root("ui_zhuanpan", W, H, childs)


def milestone_y(k):
    # Milestone k of equal share stands at k / (n + 1) of the bar.
    return BAR_Y + BAR_H - (BAR_H * k) // (MILESTONES + 1)


def well(mc):
    childs = [mc.pictured("bt", 250, 10, 300, 36, "big_picture/xyc_bt.png"),
              mc.pictured("btxy", 250, 10, 300, 36, "big_picture/xyc_btxy.png"),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
              mc.image("jdtbg", BAR_X - 2, BAR_Y - 2, BAR_W + 4, BAR_H + 4, DARK, focus=False),
              # The bar goes behind its place's parent: a clear canvas here,
              # not the panel, whose backdrop would hide it.
              mc.canvas("jdtk", BAR_X, BAR_Y, BAR_W, BAR_H, None,
                        [mc.image("jdt", 0, 0, BAR_W, BAR_H, None, focus=False)], focus=False),
              caption(mc, "cnum", 20, 424, "WISHES", w=70),
              mc.label("dqcsnum", 90, 422, 60, 24, "", textColor=GOLD, focus=False),
              mc.label("cishudi", 200, 424, 560, 24, "", focus=False)]
    for k in range(1, MILESTONES + 1):
        y = milestone_y(k)
        childs += [mc.label("s%d" % k, BAR_X + BAR_W + 6, y - 13, 44, 26, "", focus=False),
                   mc.canvas("j%d" % k, BAR_X + BAR_W + 54, y - 22, 44, 44, SLOT, focus=True),
                   mc.image("f%d" % k, BAR_X + BAR_W + 84, y - 24, 16, 16, "ff40c060", focus=False, visible=False)]
    for i in range(1, 7):
        childs.append(mc.canvas("c%d" % i, 220 + 92 * (i - 1), 70, 72, 92, None, focus=True))
    childs += [mc.canvas("kuang", 350, 180, 200, 220, None, focus=False),
               mc.button("b1", 600, 250, 160, 50, "ONE WISH", mc.ACCENT),
               mc.button("b2", 600, 320, 160, 50, "TEN WISHES")]
    return mc.root("ui_xuyuanchi", W, H, childs)


def quiz_panel(mc):
    markers = []
    for n in range(1, 4):
        x = 12 + 30 * (n - 1)
        markers += [mc.image("k%d" % n, x, 84, 24, 24, "ff3c8cdc", focus=False),
                    mc.image("h%d" % n, x, 84, 24, 24, "ff6e6e6e", focus=False, visible=False)]
    # Above the chat strip (63 high), between the wheel and the pad: at the
    # top an 800-wide window gives it no room, the strip's first row runs
    # past the middle there and the task panel's tab reaches x 218, and the
    # map's arrival stands the hero near its top.
    board = mc.canvas("board", 200, H - 63 - 6 - 116, 400, 116, "c8101828", [
        caption(mc, "ctime", 12, 6, "TIME", w=60),
        mc.label("1", 12, 28, 60, 40, "", focus=False),
        mc.canvas("2", 84, 8, 230, 64, None, focus=False),
        caption(mc, "creward", 324, 6, "REWARD", w=70),
        mc.label("5", 324, 28, 66, 40, "", focus=False),
        mc.label("6", 110, 84, 280, 24, "Three lives: stand on your answer", textFontSize=12, textColor=GREY,
                 focus=False)] + markers, focus=False)
    return mc.hud_root("ui_datihuodong", [mc.canvas("totalcontainers", 0, 0, W, H, None, [board], focus=False)],
                       anchor="BOTTOM_HCENTER")


def quiz_result(mc):
    def row(n, word, y, x):
        return [mc.label("w%d" % n, x, y, 120, 22, word, textColor=GREY, focus=False),
                mc.label(str(n), x + 124, y, 60, 22, "", textColor=GOLD, focus=False)]
    childs = [mc.label("title", 140, 12, 200, 26, "QUIZ OVER", textFontSize=18, textColor=GOLD, focus=False),
              mc.pictured("11", 150, 46, 180, 44, "big_picture/dati_win.png"),
              mc.label("12", 150, 56, 180, 24, "Better luck next time", textColor=GREY, focus=False)]
    childs += row(1, "Right answers", 104, 40) + row(3, "Wrong answers", 134, 40)
    childs += row(2, "Experience", 104, 250) + row(4, "Gold", 134, 250)
    childs.append(mc.button("hc", 170, 184, 140, 44, "LEAVE", mc.ACCENT))
    return mc.root("ui_datijieguo", 480, 250, childs)


def ring_rows(w, h, rgb, glow, thickness=5.0):
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            edge = min(x, y, w - 1 - x, h - 1 - y)
            a = max(0.0, min(1.0, 1.4 - edge / thickness))
            row += bytes((rgb[0], rgb[1], rgb[2], int(255 * a * glow)))
        rows.append(bytes(row))
    return rows


def light_effect(mc, pack_source):
    """A square glow round a slot, pulsing over six frames."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("000247", sheet)
    side = SLOT_SIZE + 12
    frames = [(side, side, ring_rows(side, side, (255, 230, 90), 0.8 + 0.2 * math.sin(math.pi * i / 6), 8.0))
              for i in range(6)]
    sprite.animation("play", [(f, -(side // 2), -(side // 2)) for f in frames])
    mc.write_cell(os.path.join(pack_source, "uieffect", "lunpan", "effect_000247"), "effect.xml", "effect", sheet,
                  [sprite])


def star_rows(size, t, rgb):
    """A star that grows and fades: t from 0 to 1."""
    rows = []
    middle = size / 2.0
    reach = middle * (0.3 + 0.7 * t)
    for y in range(size):
        row = bytearray()
        for x in range(size):
            dx, dy = abs(x + 0.5 - middle), abs(y + 0.5 - middle)
            d = min(dx * 4 + dy, dy * 4 + dx) / 2.5
            a = max(0.0, 1.0 - d / max(reach, 1.0)) * (1.0 - 0.6 * t)
            row += bytes((rgb[0], rgb[1], rgb[2], int(255 * a)))
        rows.append(bytes(row))
    return rows


def sparkle_effect(mc, pack_source):
    """The well's sparkle: 24 frames, the card flips on the 23rd."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("004071", sheet)
    size = 96
    frames = [(size, size, star_rows(size, i / (SPARKLE_FRAMES - 1), (255, 240, 160))) for i in range(SPARKLE_FRAMES)]
    sprite.animation("play", [(f, -(size // 2), -(size // 2)) for f in frames])
    mc.write_cell(os.path.join(pack_source, "uieffect", "xyc", "effect_004071"), "effect.xml", "effect", sheet,
                  [sprite])


def right_effect(mc, pack_source):
    """A green ring that widens on the right answer's map cell."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("right", sheet)
    frames = []
    for i in range(8):
        side = 24 + 5 * i
        frames.append((side, side, ring_rows(side, side, (90, 230, 110), 1.0 - 0.08 * i)))
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in frames])
    mc.write_cell(os.path.join(pack_source, "uieffect", "right", "output"), "right.xml", "right", sheet, [sprite])


def thick_frame(mc, w, h, edge, t=3):
    clear = (0, 0, 0, 0)
    return mc.rgba_png(w, h, [[edge if min(x, y, w - 1 - x, h - 1 - y) < t else clear for x in range(w)]
                              for y in range(h)])


def bar_png(mc, w, h):
    pixels = []
    for y in range(h):
        f = y / float(h - 1)
        rgb = (int(80 + 150 * (1 - f)), int(170 + 60 * (1 - f)), 255)
        pixels.append([rgb + (255,)] * w)
    return mc.rgba_png(w, h, pixels)


# The prizes' icons of tools/standin/world_events.py: the wheel's (7601 to
# 7620) and the well's items (7501 to 7514), each its name's word.
WELL_WORDS = ["Star", "Gold", "Perl", "Ruby", "Drgt", "Ore", "Fthr", "Key", "Ambr", "Perl",
              "M1", "M2", "M3", "M4"]
PRIZE_ICONS = ([(7600 + n, "P%d" % n) for n in range(1, 21)] +
               [(7500 + n, word) for n, word in enumerate(WELL_WORDS, 1)])
ICON_COLOURS = [(200, 90, 40), (70, 120, 200), (170, 60, 180), (60, 160, 90), (200, 170, 50)]


def pictures(mc, pack_source):
    for i, (n, word) in enumerate(PRIZE_ICONS):
        mc.write(os.path.join(pack_source, "item", "%d.png" % n), mc.text_png(40, 40, word, ICON_COLOURS[i % 5]))
    big = os.path.join(pack_source, BIG)
    mc.write(os.path.join(big, "xyc2.png"), bar_png(mc, BAR_W, BAR_H))
    mc.write(os.path.join(big, "xycl.png"), thick_frame(mc, 72, 92, (120, 150, 190, 255)))
    mc.write(os.path.join(big, "xycj.png"), thick_frame(mc, 72, 92, (240, 200, 80, 255)))
    # The well's card back is the tower reward cards' own face
    # (big_picture/fb1.png, tools/content/dungeon_results.py): one picture.
    mc.write(os.path.join(big, "xyc_bt.png"), mc.text_png(300, 36, "WELL", (60, 70, 110)))
    mc.write(os.path.join(big, "xyc_btxy.png"), mc.text_png(300, 36, "WISHING WELL", (50, 90, 140)))
    mc.write(os.path.join(big, "dati_win.png"), mc.text_png(180, 44, "YOU WON", (60, 150, 80)))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {"zhuanpan/ui_zhuanpan.gui.xml": wheel(mc), "zhuanpan/ui_xuyuanchi.gui.xml": well(mc),
               "dati/ui_datihuodong.gui.xml": quiz_panel(mc), "dati/ui_datijieguo.gui.xml": quiz_result(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    pictures(mc, pack_source)
    light_effect(mc, pack_source)
    sparkle_effect(mc, pack_source)
    right_effect(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
