"""The sample content of the soul menu: its frame with the three tabs, the
soul skill pack (eight numbered slots, each a slot layout with the equipped
marker, the icon box, the lock and the level digits, and the equipped
skill's area), the soul skill tree (the experience bar, the scroll pane and
the node template), the level digits and the "lv" picture, and the texts;
then the blood-soul divining window (xuehun/ui_xuehun.gui.xml: the figure,
the divining frame, the fifteen pack cells, the six worn slots with their
level locks, the gold, price and strength, the buttons), the card name
pictures, the upgrading, lock and empty-cell marks, the six quality effects
of the card pictures, both divining bursts and the "ninghun" sound.

  soul.build(mc, pack_source)    called by make_content.py's build()

The skill icons and the atlas frames of the tree's connectors ("dongtai"
17 to 19) are the skill windows' (skills.py), which the tree shares.
"""

import os

W, H = 800, 480
SLOTS = 8
SLOT_W, SLOT_H = 84, 100
NODE = 80
DIGIT_CELL = (16, 23)
SLOT_LAYOUT = "hunji/ui_huiji_1.gui.xml"
NODE_LAYOUT = "hunji/ui_huiji_zhuhun_1.gui.xml"
DARK = "ff101820"
GOLD = "ffd2a03c"
GREY = "ffa0a8b4"


def frame(mc):
    """The frame: the panel, the three tabs and "close"."""
    return mc.root("ui_huiji_kuang", W, H, [
        mc.canvas("kuang", 0, 0, W, H, mc.PANEL, focus=False),
        mc.toggle("num1", 20, 8, 120, 34, "SOUL PACK"),
        mc.toggle("num2", 146, 8, 120, 34, "SOUL TREE"),
        mc.toggle("num3", 272, 8, 120, 34, "SOUL STONES"),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
    ])


def slot(mc):
    """One pack slot: the equipped marker "x1", the icon box "x2", the lock
    "x3" and the level's place "dengji"."""
    return mc.root("ui_huiji_1", SLOT_W, SLOT_H, [
        mc.image("x2", 14, 6, 56, 56, DARK, focus=False),
        mc.label("dengji", 14, 66, 56, 28, "", focus=False),
        mc.canvas("x1", 52, 0, 30, 18, GOLD, [
            mc.label("x1_t", 2, 1, 26, 16, "ON", textFontSize=11, textColor="ff101820", focus=False)],
            visible=False, focus=False),
        mc.canvas("x3", 0, 0, SLOT_W, SLOT_H, "c0141a24", [
            mc.label("x3_t", 10, 38, 64, 20, "LOCKED", textFontSize=13, textColor=GREY, focus=False)],
            visible=False, focus=False),
    ], bg="ff27364a")


def pack(mc):
    slots = []
    for i in range(SLOTS):
        # Each slot carries its number as its user tag.
        slots.append(mc.el("UEFileNode", "xz%d" % i, 24 + (SLOT_W + 10) * (i % 4), 70 + (SLOT_H + 14) * (i // 4),
                           SLOT_W, SLOT_H, fileName=SLOT_LAYOUT, userTag=i))
    side = [
        mc.label("side_t", 16, 10, 200, 20, "SOUL SKILL IN USE", textFontSize=13, textColor=GOLD, focus=False),
        mc.canvas("skill21", 16, 38, 64, 64, DARK, focus=False),
        mc.text_box("mingzi", 92, 40, 250, 28),
        mc.text_box("dengji", 92, 70, 120, 34),
        mc.scroll("gk", 16, 116, 330, 210),
    ]
    return mc.hud_root("ui_huiji", [mc.canvas("totalcontainers", 0, 0, W, H, None, slots + [
        mc.canvas("side", 424, 70, 360, 340, "ff18222e", side, focus=False),
        mc.label("pack_t", 24, 300, 380, 20, "Tap a locked slot to open it.", textFontSize=13,
                 textColor=GREY, focus=False)], focus=False)])


def node(mc):
    """The tree's node: the tap target "x1", the icon box "x2" and the level
    label "dengji"."""
    return mc.root("ui_huiji_zhuhun_1", NODE, NODE, [
        mc.image("x2", 12, 2, 56, 56, DARK, focus=False),
        mc.label("dengji", 0, 60, NODE, 18, "", textFontSize=13, textAlign="CENTER", focus=False),
        mc.image("x1", 0, 0, NODE, NODE, None),
    ], bg="ff27364a")


def tree(mc):
    return mc.hud_root("ui_huiji_zhuhun", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.label("exp_t", 24, 56, 140, 22, "SOUL EXPERIENCE", textFontSize=13, textColor=GOLD, focus=False),
        mc.canvas("hjexp_k", 170, 56, 420, 22, DARK, [mc.image("hjexp1", 0, 0, 420, 22, GOLD, focus=False)],
                  focus=False),
        mc.label("hjexp2", 600, 56, 160, 22, "", textFontSize=14, focus=False),
        mc.scroll("nk", 100, 90, 600, 370, "ff18222e", h_scroll=True),
        mc.file_node("1", 0, 0, NODE, NODE, NODE_LAYOUT, visible=False),
    ], focus=False)])


def layouts(mc):
    return {
        "hunji/ui_huiji_kuang.gui.xml": frame(mc),
        SLOT_LAYOUT: slot(mc),
        "hunji/ui_huiji.gui.xml": pack(mc),
        NODE_LAYOUT: node(mc),
        "hunji/ui_huiji_zhuhun.gui.xml": tree(mc),
    }


def level_word(mc):
    """fonts/zi/number/lv.png: "LV" in its left 20 pixels; its right end,
    which the client sets 8 pixels into the digits, stays clear."""
    import skills
    word, clear = 20, 12
    rows = skills.png_rows(mc.text_png(word, 16, "LV", (40, 60, 90)), word, 16)
    pixels = [[tuple(row[4 * x:4 * x + 4]) for x in range(word)] + [(0, 0, 0, 0)] * clear for row in rows]
    return mc.rgba_png(word + clear, 16, pixels)


def pictures(mc, pack_source):
    digits = os.path.join(pack_source, "fonts", "zi", "number")
    mc.write(os.path.join(digits, "num.png"), mc.digits_png((255, 255, 255), DIGIT_CELL))
    mc.write(os.path.join(digits, "lv.png"), level_word(mc))


def texts():
    """Entries of table 6 (warning.txt) the soul menu shows."""
    return {"warning.txt": {
        69: "No soul skill in use: open a skill and equip it.",
        550: "16",
        551: "The soul tree opens at level 16.",
    }}


def build(mc, pack_source):
    """Into the pack's source folder: layouts, pictures and texts."""
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(mc, pack_source)
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
    blood_soul(mc, pack_source)


# ---- The blood-soul divining window

XUEHUN_LAYOUT = "xuehun/ui_xuehun.gui.xml"
# The page inside the character frame: 720 x 380 at (40, 64) of the screen.
XH_X, XH_Y, XH_W, XH_H = 40, 64, 720, 380
CELL_W, CELL_H = 64, 68
CELL_COLUMNS, CELL_ROWS = 5, 3
WORN_SLOTS = 6
CELL_BG = "ff101820"
SMALL = "Arial,13,0"
# The divining frame's middle stands at the screen's mid-height, where the
# divined pictures appear.
FRAME = (220, 160, 140, 160)
# Card names by name picture (the stand-in's cards use these ids).
CARD_NAMES = {1: "EMBER", 2: "FROST", 3: "GALE", 4: "STONE", 5: "VENOM", 6: "DUSK", 7: "DAWN", 8: "ASH", 9: "TIDE",
              10: "THORN", 11: "SPARK", 12: "ROOT"}
# Card pictures by picture id: the gem's colour.
CARD_GEMS = {1: (230, 90, 60), 2: (90, 170, 240), 3: (120, 220, 120), 4: (180, 150, 110), 5: (170, 90, 220),
             6: (240, 200, 80)}
QUALITIES = 6


def xuehun(mc):
    """The divining window's page: every component the window looks up."""
    body = [
        mc.canvas("kang", 10, 10, 190, 230, "ff141c28", focus=False),
        mc.label("shili_t", 10, 248, 90, 24, "STRENGTH", textFontSize=14, textColor=GOLD, focus=False),
        mc.label("shili1", 100, 248, 100, 24, "", textFontSize=16, textColor="ffffffff", focus=False),
        mc.canvas("kuang2", 0, 290, 210, 80, None, [
            mc.label("gold_t", 10, 6, 70, 24, "GOLD", textFontSize=14, textColor=GOLD, focus=False),
            mc.canvas("diamondshowed", 80, 6, 120, 24, DARK, focus=False),
            mc.label("price_t", 10, 42, 70, 24, "5 TIMES", textFontSize=14, textColor=GOLD, focus=False),
            mc.canvas("goldshowed", 80, 42, 120, 24, DARK, focus=False),
        ], focus=False),
        mc.canvas("uiitemshow", 214, 4, 446, 84, "ff18222e", focus=False),
    ]
    for i in range(WORN_SLOTS):
        body.append(mc.canvas("itemshow%d" % (i + 1), 222 + 72 * i, 12, CELL_W, CELL_H, CELL_BG, focus=False))
    for i in range(WORN_SLOTS):
        body.append(mc.canvas("itemshow%d" % (i + 7), 222 + 72 * i, 12, CELL_W, CELL_H, "e0182030", focus=False))
    x, y, w, h = FRAME
    body += [
        mc.canvas("nj", 214, 92, 446, 22, None, focus=False),
        mc.canvas("kuang1", x, y, w, h, "ff241a30"),
        mc.label("kuang1_t", x, y + h + 4, w, 20, "TAP TO DIVINE", textFontSize=13, textColor=GREY,
                 textAlign="CENTER", focus=False),
        mc.canvas("uilistbaseitem", 372, 96, 344, 228, "ff18222e", focus=False),
    ]
    for r in range(CELL_ROWS):
        for c in range(CELL_COLUMNS):
            n = r * CELL_COLUMNS + c + 1
            body.append(mc.canvas(str(n), 376 + 68 * c, 100 + 74 * r, CELL_W, CELL_H, CELL_BG, focus=False))
    body += [
        mc.button("but3", 372, 334, 82, 34, "DIVINE X5", textFont=SMALL),
        mc.button("but4", 458, 334, 82, 34, "SELL JUNK", textFont=SMALL),
        mc.button("but5", 544, 334, 82, 34, "REFRESH", textFont=SMALL),
        mc.button("but6", 630, 334, 86, 34, "RESET", textFont=SMALL),
        mc.button("close", 676, 8, 38, 30, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_xuehun", [mc.canvas("totalcontainers", XH_X, XH_Y, XH_W, XH_H, mc.PANEL, body)])


def word_png(mc, text, scale=2):
    """White letters with a dark edge on a clear ground: the client tints
    them with the card's quality colour."""
    text = "".join(ch for ch in text.upper() if ch in mc.GLYPHS)
    w, h = len(text) * 6 * scale + 2, 7 * scale + 2
    pixels = [[(0, 0, 0, 0)] * w for _ in range(h)]
    ink = set()
    for k, ch in enumerate(text):
        glyph = mc.GLYPHS[ch]
        for row in range(7):
            for col in range(5):
                if glyph[row * 5 + col] == "#":
                    for dy in range(scale):
                        for dx in range(scale):
                            ink.add((1 + (k * 6 + col) * scale + dx, 1 + row * scale + dy))
    for px, py in ink:
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                if 0 <= px + ox < w and 0 <= py + oy < h and (px + ox, py + oy) not in ink:
                    pixels[py + oy][px + ox] = (20, 16, 24, 255)
    for px, py in ink:
        pixels[py][px] = (255, 255, 255, 255)
    return mc.rgba_png(w, h, pixels)


def disc(size, rgb, radius, ring=None, alpha=255):
    """A round picture: a filled disc, or a ring of the given width."""
    rows = []
    c = (size - 1) / 2.0
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            inside = d <= radius and (ring is None or d >= radius - ring)
            shade = 1.0 - 0.35 * (d / max(radius, 1)) if inside else 0
            row += bytes((int(rgb[0] * shade), int(rgb[1] * shade), int(rgb[2] * shade), alpha if inside else 0))
        rows.append(bytes(row))
    return (size, size, rows)


def gem(size, rgb, glow):
    """A card's picture: a diamond of its colour with a pale core."""
    rows = []
    c = (size - 1) / 2.0
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = abs(x - c) + abs(y - c)
            if d <= c * 0.9:
                k = 1.0 - d / (c * 0.9)
                lift = glow * k
                row += bytes((min(255, int(rgb[0] + (255 - rgb[0]) * lift)),
                              min(255, int(rgb[1] + (255 - rgb[1]) * lift)),
                              min(255, int(rgb[2] + (255 - rgb[2]) * lift)), 255))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return (size, size, rows)


def centred(picture):
    return (picture, -(picture[0] // 2), -(picture[1] // 2))


def card_effects(mc, pack_source):
    """uieffect/ninghun/00000q/output/scene.xml for each quality: one sprite
    per picture id ("000001" ...), a gem that pulses over six frames."""
    for q in range(QUALITIES):
        sheet = mc.cell_writer.Sheet()
        sprites = []
        for picture_id, rgb in CARD_GEMS.items():
            sprite = mc.cell_writer.Sprite("%06d" % picture_id, sheet)
            frames = [centred(gem(40, rgb, 0.15 + 0.1 * (k if k < 4 else 7 - k))) for k in range(6)]
            sprite.animation("play", frames)
            sprites.append(sprite)
        mc.write_cell(os.path.join(pack_source, "uieffect", "ninghun", "%06d" % q, "output"), "scene.xml", "scene",
                      sheet, sprites)


def burst(mc, folder, rgb):
    """The divining effect: animation 0 a slow pulse, 1 one divining, 2 the
    burst that ends when the cards show."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("0", sheet)
    sprite.animation("idle", [centred(disc(90, rgb, 30 + 3 * (k if k < 4 else 8 - k), ring=6)) for k in range(8)])
    sprite.animation("divine", [centred(disc(110, rgb, 34 + 4 * k, ring=8)) for k in range(5)])
    sprite.animation("burst", [centred(disc(130, (255, 240, 200), 10 + 10 * k, ring=5 + k, alpha=230))
                               for k in range(6)])
    mc.write_cell(folder, "ninghun.xml", "ninghun", sheet, [sprite])


def blood_soul(mc, pack_source):
    mc.write(os.path.join(pack_source, "ui_edit", XUEHUN_LAYOUT), xuehun(mc).encode("utf-8"))
    names = os.path.join(pack_source, "fonts", "zi", "name")
    for n, word in CARD_NAMES.items():
        mc.write(os.path.join(names, "%d.png" % n), word_png(mc, word, 1))
    mc.write(os.path.join(names, "autoUpdate.png"), mc.text_png(30, 14, "UP", (200, 120, 30)))
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    mc.write(os.path.join(big, "xh4.png"), mc.text_png(22, 14, "LOCK", (150, 40, 40)))
    mc.write(os.path.join(big, "a53.png"), mc.text_png(40, 40, "", (40, 50, 70)))
    card_effects(mc, pack_source)
    burst(mc, os.path.join(pack_source, "uieffect", "ninghun", "output"), (200, 60, 80))
    burst(mc, os.path.join(pack_source, "uieffect", "ninghun", "more"), (230, 170, 60))
    mc.write(os.path.join(mc.RES_DIR, "sound", "ogg", "ninghun.mp3"), mc.tone_wav(0.3, [520, 660, 780], 5000))
    mc.merge_table(os.path.join(pack_source, "txt", "warning.txt"), {
        546: "10",
        547: "The blood soul opens at level 10.",
    })
