"""The sample content of the soul menu: its frame with the three tabs, the
soul skill pack (eight numbered slots, each a slot layout with the equipped
marker, the icon box, the lock and the level digits, and the equipped
skill's area), the soul skill tree (the experience bar, the scroll pane and
the node template), the level digits and the "lv" picture, and the texts;
then the blood-soul divining window (xuehun/ui_xuehun;
the soul seal stones: the stone page (ten stone canvases, the power and the
effect list's button), a stone's detail (three attribute slots with their
lock boxes and unseal buttons, the refreshed column, the material and the
refresh and save buttons), the save confirmation, the effect list, the
stones' and the material's pictures, the placeholder of a stone not yet
obtained ("jinbi" 50 of the game atlas), the refresh button's two faces,
the refresh flash and the stone texts.gui.xml: the figure,
the divining frame, the fifteen pack cells, the six worn slots with their
level locks, the gold, price and strength, the buttons), the card name
pictures, the upgrading, lock and empty-cell marks, the six quality effects
of the card pictures, both divining bursts and the "ninghun" sound; then
the card operations: the card detail box (xuehun/ui_xuehun1), the sale
question (ui_xuehun2), the devour window (ui_xuehun_tunshi) with the
"yijiants" sound, the upgrade's speed-up popup (ui_xuehun_tanchu) and the
upgrade's texts (warning 237, 239, 248).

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


STONE = 80
# The stone canvases "hj1" to "hj10": two rows of five.
STONE_CANVASES = [(90 + 130 * (n % 5), 96 + 130 * (n // 5)) for n in range(10)]
FRAME_BG = "ff27364a"
ROW_H = 56
CURRENT_X, REFRESHED_X = 40, 452
ROWS_Y = [84, 152, 220]


def stones(mc):
    """The stone page: "hj1".."hj10" receive the stone buttons, "shili1"
    the power, "b1" opens the effect list."""
    canvases = [mc.canvas("hj%d" % (n + 1), x, y, STONE, STONE, DARK, focus=False)
                for n, (x, y) in enumerate(STONE_CANVASES)]
    return mc.hud_root("ui_fenghun2", [mc.canvas("totalcontainers", 0, 0, W, H, None, canvases + [
        mc.label("shili_t", 90, 54, 140, 24, "STONE POWER", textFontSize=14, textColor=GOLD, focus=False),
        mc.label("shili1", 236, 54, 160, 24, "0", textFontSize=16, focus=False),
        mc.label("stones_t", 90, 366, 480, 20, "Tap a stone to open it; a grey one tells where it is found.",
                 textFontSize=13, textColor=GREY, focus=False),
        mc.button("b1", 620, 400, 130, 40, "EFFECTS"),
    ], focus=False)])


def attr_row(mc, frame_name, n, y, x):
    """One attribute frame with its name, plus sign and value labels."""
    return mc.canvas(frame_name, x, y, 320, ROW_H, FRAME_BG, [
        mc.label("tx%s" % n, 0, 0, 168, ROW_H, "", focus=False),
        mc.label("jh%s" % n, 168, 0, 24, ROW_H, "", focus=False),
        mc.label("sz%s" % n, 194, 0, 124, ROW_H, "", focus=False),
    ], visible=False, focus=False)


def stone_detail(mc):
    rows = []
    for i, y in enumerate(ROWS_Y):
        rows.append(attr_row(mc, "sxszk%d" % (i + 1), i + 1, y, CURRENT_X))
        rows.append(mc.toggle("checkbox%d" % i, 370, y + 12, 64, 32, "LOCK", visible=False))
    refreshed = [attr_row(mc, "sxszk%d" % (i + 4), i + 4, y - 70, 8) for i, y in enumerate(ROWS_Y)]
    return mc.root("ui_fenghun1", W, H, [
        mc.label("title_t", 40, 14, 300, 28, "SOUL STONE", textFontSize=20, textColor=GOLD, focus=False),
        mc.label("cur_t", CURRENT_X, 56, 200, 22, "ATTRIBUTES", textFontSize=14, textColor=GREY, focus=False),
        mc.label("new_t", REFRESHED_X, 56, 200, 22, "REFRESHED", textFontSize=14, textColor=GREY, focus=False),
        mc.canvas("nk2", REFRESHED_X - 8, 84 - 6, 336, 3 * 68 + 4, "ff18222e", refreshed, focus=False),
    ] + rows + [
        mc.button("jf", CURRENT_X + 80, ROWS_Y[1] + 10, 160, 36, "UNSEAL", visible=False),
        mc.button("jf1", CURRENT_X + 80, ROWS_Y[2] + 10, 160, 36, "UNSEAL", visible=False),
        mc.label("mat_t", 40, 300, 200, 20, "REFRESH MATERIAL", textFontSize=13, textColor=GREY, focus=False),
        mc.canvas("itemshow1", 40, 324, 56, 56, None, focus=False),
        mc.canvas("itemshow2", 104, 324, 56, 56, None, focus=False),
        mc.label("itemname", 172, 326, 200, 24, "", textFontSize=14, focus=False),
        mc.label("itemnum", 172, 354, 120, 24, "", textFontSize=16, focus=False),
        mc.toggle("button1", 300, 350, 150, 32, "BETTER ODDS"),
        mc.label("dia_t", 540, 300, 110, 20, "DIAMONDS", textFontSize=13, textColor=GREY, focus=False),
        mc.label("diamondshowed", 650, 300, 110, 20, "0", textFontSize=14, textColor=GOLD, focus=False),
        mc.button("sx", 452, 400, 130, 44, "REFRESH"),
        mc.button("hc", 610, 400, 130, 44, "SAVE", mc.ACCENT, visible=False),
        mc.button("hc1", 610, 400, 130, 44, "SAVE", mc.BUTTON_ALT),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
    ])


def save_confirmation(mc):
    w, h = 640, 340
    rows = []
    for n in range(1, 4):
        y = 60 + 64 * (n - 1)
        for column, x in ((1, 20), (2, 330)):
            name = "%d%d" % (n, column)
            rows.append(mc.canvas("sxszk" + name, x, y, 290, ROW_H, FRAME_BG, [
                mc.label("tx" + name, 0, 0, 150, ROW_H, "", focus=False),
                mc.label("jh" + name, 150, 0, 24, ROW_H, "", focus=False),
                mc.label("sz" + name, 176, 0, 112, ROW_H, "", focus=False),
            ], visible=False, focus=False))
    return mc.root("ui_shuaxinqueren", w, h, [
        mc.label("old_t", 20, 20, 290, 24, "NOW", textFontSize=14, textColor=GREY, focus=False),
        mc.label("new_t", 330, 20, 290, 24, "AFTER SAVING", textFontSize=14, textColor=GOLD, focus=False),
    ] + rows + [
        mc.label("3", 20, 254, 600, 24, "", textFontSize=15, focus=False),
        mc.button("b1", 170, 290, 130, 38, "SAVE"),
        mc.button("b2", 340, 290, 130, 38, "KEEP", mc.BUTTON_ALT),
    ])


def effect_list(mc):
    return mc.root("ui_fenghun", 600, 380, [
        mc.label("title_t", 20, 14, 400, 26, "SOUL STONE EFFECTS", textFontSize=18, textColor=GOLD, focus=False),
        mc.label("nr", 20, 50, 560, 270, "", focus=False),
        mc.button("close", 540, 8, 44, 34, "X", mc.BUTTON_ALT),
    ])


def layouts(mc):
    return {
        "hunji/ui_huiji_kuang.gui.xml": frame(mc),
        SLOT_LAYOUT: slot(mc),
        "hunji/ui_huiji.gui.xml": pack(mc),
        NODE_LAYOUT: node(mc),
        "hunji/ui_huiji_zhuhun.gui.xml": tree(mc),
        "hunji/ui_fenghun2.gui.xml": stones(mc),
        "hunji/ui_fenghun1.gui.xml": stone_detail(mc),
        "hunji/ui_shuaxinqueren.gui.xml": save_confirmation(mc),
        "hunji/ui_fenghun.gui.xml": effect_list(mc),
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


# The stones' pictures (item icons 5101 to 5104), the materials' (5201,
# 5202).
STONE_ICONS = {5101: (200, 70, 60), 5102: (70, 150, 220), 5103: (150, 90, 200), 5104: (230, 180, 50)}
MATERIAL_ICONS = {5201: ("DUST", (120, 100, 160)), 5202: ("ASH", (140, 136, 120))}
# The effect list's rows: an attribute and the least and most a stone's line
# of it reaches ("Attack  40~160"). The stand-in's stone shows its lines
# within them, before and after a refresh (world_soul.py CURRENT, REFRESHED).
EFFECTS = [("Attack", "40", "160"), ("Defence", "30", "120"), ("Critical hit", "1%", "5%"),
           ("Hit points", "200", "800"), ("Mana", "100", "400")]


def stone_rows(mc, size, rgb):
    """A cut gem: a diamond of the colour with a light edge."""
    light = tuple(min(255, c + 70) for c in rgb)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = abs(x + 0.5 - size / 2) + abs(y + 0.5 - size / 2)
            if d < size / 2 - 6:
                row.append(rgb + (255,))
            elif d < size / 2 - 3:
                row.append(light + (255,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def flash_frames():
    """A white glow that swells and fades, the same upside down."""
    w, h = 205, 215
    frames = []
    for i, glow in enumerate((0.3, 0.7, 1.0, 0.6, 0.2)):
        rows = []
        for y in range(h):
            row = bytearray()
            for x in range(w):
                dx, dy = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
                a = max(0.0, 1.0 - (dx * dx + dy * dy))
                row += bytes((255, 250, 210, int(120 * a * glow)))
            rows.append(bytes(row))
        frames.append((w, h, rows))
    return frames


def stone_pictures(mc, pack_source):
    import cell_writer
    for icon, rgb in STONE_ICONS.items():
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.rgba_png(64, 64, stone_rows(mc, 64, rgb)))
    for icon, (word, rgb) in MATERIAL_ICONS.items():
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.text_png(40, 40, word, rgb))
    grey = stone_rows(mc, 64, (90, 96, 104))
    mc.GAME_ATLAS.put("jinbi", 50, (64, 64, [b"".join(bytes(p) for p in row) for row in grey]))
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    mc.write(os.path.join(big, "a60.png"), mc.shaded_png(130, 44, (60, 150, 90)))
    mc.write(os.path.join(big, "a19.png"), mc.shaded_png(130, 44, (96, 100, 108)))
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite("gif", sheet)
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in flash_frames()])
    mc.write_cell(os.path.join(pack_source, "uieffect", "fenghun", "output"), "flash1.xml", "effect", sheet, [sprite])


def texts():
    """Entries of table 6 (warning.txt) and table 0 (menu.txt) the soul
    menu and the stone windows show."""
    menu = {998: "{0%d} attributes change when you save.",
            999: "The refreshed attributes are not saved. Close and lose them?",
            1000: str(len(EFFECTS))}
    for r, (a, b, c) in enumerate(EFFECTS):
        menu[1001 + 3 * r], menu[1002 + 3 * r], menu[1003 + 3 * r] = a, b, c
    return {"warning.txt": {
        69: "No soul skill in use: open a skill and equip it.",
        550: "16",
        551: "The soul tree opens at level 16.",
        509: "With the locked attributes a refresh takes {0%d} soul dust.",
    }, "menu.txt": menu}


def build(mc, pack_source):
    """Into the pack's source folder: layouts, pictures and texts."""
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(mc, pack_source)
    stone_pictures(mc, pack_source)
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
    blood_soul(mc, pack_source)
    card_operations(mc, pack_source)


# ---- The blood-soul divining window

XUEHUN_LAYOUT = "xuehun/ui_xuehun.gui.xml"
# The lock mark's plate: "LOCK" at one pixel a font dot, with its margins.
LOCK_W, LOCK_H = 30, 13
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
    # The lock mark is centred on the card: its plate fills the upper half,
    # clear of the card's level badge below the middle.
    plate = mc.text_rows(LOCK_W, LOCK_H, "LOCK", (150, 40, 40))
    clear = [[(0, 0, 0, 0)] * LOCK_W for _ in range(LOCK_H + 2)]
    mc.write(os.path.join(big, "xh4.png"), mc.rgba_png(LOCK_W, 2 * LOCK_H + 2, plate + clear))
    mc.write(os.path.join(big, "a53.png"), mc.text_png(40, 40, "", (40, 50, 70)))
    card_effects(mc, pack_source)
    burst(mc, os.path.join(pack_source, "uieffect", "ninghun", "output"), (200, 60, 80))
    burst(mc, os.path.join(pack_source, "uieffect", "ninghun", "more"), (230, 170, 60))
    mc.write(os.path.join(mc.RES_DIR, "sound", "ogg", "ninghun.mp3"), mc.tone_wav(0.3, [520, 660, 780], 5000))
    mc.merge_table(os.path.join(pack_source, "txt", "warning.txt"), {
        546: "10",
        547: "The blood soul opens at level 10.",
        1581: "Not enough gold.",
        1582: "Every open slot is worn; the next slot opens at level {0%d}.",
        1583: "Every slot is worn: take a card off first.",
    })


# ---- The blood-soul card operations: the detail box, the sale question,
# the devour window and the upgrade's speed-up popup

DETAIL_LAYOUT = "xuehun/ui_xuehun1.gui.xml"
SALE_LAYOUT = "xuehun/ui_xuehun2.gui.xml"
DEVOUR_LAYOUT = "xuehun/ui_xuehun_tunshi.gui.xml"
SPEED_UP_LAYOUT = "xuehun/ui_xuehun_tanchu.gui.xml"
BAR_BG = "ff0c1218"
BAR_FILL = "ff3cb45a"
BOX_BG = "ff223046"


def card_side(mc, x, y):
    """The card's picture, name, level, experience with its bar and the two
    attribute lines, from (x, y): shared by the detail box and the devour
    window."""
    return [
        mc.canvas("skill21", x, y, 80, 80, DARK, focus=False),
        mc.text_box("mingzi", x + 92, y, 160, 20),
        mc.label("lv_t", x + 92, y + 26, 70, 22, "LEVEL", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi1", x + 162, y + 26, 90, 22, DARK, focus=False),
        mc.label("exp_t", x + 92, y + 52, 70, 22, "EXP", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi2", x + 162, y + 52, 90, 22, DARK, focus=False),
        mc.canvas("jingyan_k", x, y + 90, 252, 12, BAR_BG, [
            mc.image("jingyan", 0, 0, 252, 12, BAR_FILL, focus=False),
        ], focus=False),
        mc.label("now_t", x, y + 110, 60, 22, "NOW", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi3", x + 60, y + 110, 192, 22, DARK, focus=False),
        mc.label("next_t", x, y + 136, 60, 22, "NEXT", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi4", x + 60, y + 136, 192, 22, DARK, focus=False),
    ]


def card_detail(mc):
    """The detail box: the card, its further number and the five buttons."""
    x, y, w, h = 250, 96, 300, 288
    body = card_side(mc, 20, 44) + [
        mc.label("title", 20, 10, 200, 24, "BLOOD SOUL CARD", textFontSize=15, textColor=GOLD, focus=False),
        mc.label("num_t", 20, 206, 60, 22, "POWER", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi5", 80, 206, 192, 22, DARK, focus=False),
        mc.button("but0", 8, 240, 68, 32, "PUT ON", textFont=SMALL),
        mc.button("but1", 80, 240, 68, 32, "DEVOUR", textFont=SMALL),
        mc.button("but2", 152, 240, 74, 32, "TAKE OFF", textFont=SMALL),
        mc.button("chushou", 152, 240, 74, 32, "SELL", textFont=SMALL),
        mc.toggle("suoding", 230, 240, 62, 32, "LOCK"),
        mc.button("close", w - 40, 6, 34, 28, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_xuehun1", [mc.canvas("box", x, y, w, h, BOX_BG, body)])


def card_sale(mc):
    """The sale question: the card's name picture, level and experience."""
    x, y, w, h = 260, 150, 280, 180
    body = [
        mc.label("title", 16, 10, 220, 24, "SELL THIS CARD?", textFontSize=15, textColor=GOLD, focus=False),
        mc.text_input("jc", 16, 44, 150, 24, DARK, focus=False),
        mc.text_input("dj", 176, 40, 88, 32, DARK, focus=False),
        mc.label("exp_t", 16, 84, 60, 22, "EXP", textFontSize=13, textColor=GOLD, focus=False),
        mc.text_input("xianshi2", 76, 84, 188, 22, DARK, focus=False),
        mc.button("but0", 30, 128, 100, 34, "SELL", textFont=SMALL),
        mc.button("but1", 150, 128, 100, 34, "KEEP", mc.BUTTON_ALT, textFont=SMALL),
        mc.button("close", w - 40, 6, 34, 28, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_xuehun2", [mc.canvas("box", x, y, w, h, BOX_BG, body)])


def card_devour(mc):
    """The devour window: the fed card on the left, the pack's fifteen cells
    on the right, devour all and the upgrade."""
    body = card_side(mc, 16, 44) + [
        mc.label("title", 16, 10, 260, 24, "DEVOUR CARDS", textFontSize=15, textColor=GOLD, focus=False),
        mc.canvas("expimage", 16, 210, 252, 30, None, focus=False),
        mc.canvas("uilistbaseitem", 372, 44, 344, 228, "ff18222e", focus=False),
        mc.button("but6", 16, 300, 120, 36, "DEVOUR ALL", textFont=SMALL),
        mc.button("but7", 148, 300, 120, 36, "UPGRADE", mc.ACCENT, textFont=SMALL),
        mc.button("close", 676, 8, 38, 30, "X", mc.BUTTON_ALT),
    ]
    for r in range(CELL_ROWS):
        for c in range(CELL_COLUMNS):
            n = r * CELL_COLUMNS + c + 1
            body.append(mc.canvas(str(n), 376 + 68 * c, 48 + 74 * r, CELL_W, CELL_H, CELL_BG, focus=False))
    return mc.hud_root("ui_xuehun_tunshi", [mc.canvas("totalcontainers", XH_X, XH_Y, XH_W, XH_H, mc.PANEL, body)])


def card_speed_up(mc):
    """The upgrade's popup: the time left, the speed-up's cost and count."""
    x, y, w, h = 260, 140, 280, 200
    body = [
        mc.label("title", 16, 10, 220, 24, "CARD UPGRADING", textFontSize=15, textColor=GOLD, focus=False),
        mc.label("time_t", 16, 44, 90, 24, "TIME LEFT", textFontSize=13, textColor=GOLD, focus=False),
        mc.label("tssj", 110, 44, 150, 24, "", focus=False),
        mc.label("cost_t", 16, 76, 90, 24, "DIAMONDS", textFontSize=13, textColor=GOLD, focus=False),
        mc.label("diamondshowed", 110, 76, 150, 24, "", focus=False),
        mc.el("UEImageBox", "csms", 16, 108, 160, 24, None, [
            mc.label("csms_t", 0, 2, 160, 20, "SPEED-UPS LEFT", textFontSize=13, textColor=GREY, focus=False),
        ], focus=False),
        mc.label("cs", 180, 108, 80, 24, "", focus=False),
        mc.el("UEImageBox", "csms1", 16, 108, 244, 24, None, [
            mc.label("csms1_t", 0, 2, 244, 20, "NO SPEED-UP LEFT TODAY", textFontSize=13, textColor=GREY,
                     focus=False),
        ], focus=False),
        mc.button("but1", 80, 146, 120, 36, "SPEED UP", mc.ACCENT, textFont=SMALL),
        mc.button("but2", 80, 146, 120, 36, "SPEED UP", mc.BUTTON_ALT, textFont=SMALL),
        mc.button("close", w - 40, 6, 34, 28, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_xuehun_tanchu", [mc.canvas("box", x, y, w, h, BOX_BG, body)])


def card_operations(mc, pack_source):
    for path, layout in ((DETAIL_LAYOUT, card_detail), (SALE_LAYOUT, card_sale), (DEVOUR_LAYOUT, card_devour),
                         (SPEED_UP_LAYOUT, card_speed_up)):
        mc.write(os.path.join(pack_source, "ui_edit", path), layout(mc).encode("utf-8"))
    mc.write(os.path.join(mc.RES_DIR, "sound", "ogg", "yijiants.mp3"), mc.tone_wav(0.25, [440, 550], 4000))
    mc.merge_table(os.path.join(pack_source, "txt", "warning.txt"), {
        237: "Upgrade the card for {0%d} gold? It takes {1%s}.",
        239: "The upgrade is done: the card gained {0%d} experience.",
        248: "The upgrade starts at once and cannot be stopped. Start it?",
    })
