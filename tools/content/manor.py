"""Sample content of the manor: its window (zhuanyuan/ui_zhuangyuan1) with
the ten fields' widgets (the area "{n}", the lock cover "{n}{n}", the lock
text or picture "{n}{n}{n}", the plant's name "w{n}{n}{n}", its countdown
"w{n}{n}", the insect "cz{n}" and the touch area "t{n}" with user tag n),
the experience bar, the plays, the friends' box with its row template, the
mini-game's score, rule text and frame; the effects it plays (the sow hint
uieffect/uieffect_000001, the plants uieffect/manor/zhiwu.xml with sprites
zhiwu1 to zhiwu4, the ripe light txtimg/light, ploughing and watering
uieffect/manor/zhuangyuan.xml, the smoke uieffect/manor/yan.xml, and the
game's start, bonus and game-over effects under uieffect/manor/game/); the
insects big_picture/chongzi_1 to 3; the seeds' icons (item/5301 to 5304), the crops' (5311 to 5314)
and the manor texts (txt/manor.txt, table 12). The seed chooser's strip
(zhuanyuan/ui_zhuangyuan2) is gem_change.py's picker, which it shares.
Built by make_content.py, which hands over its own helpers (`mc`).

  manor.build(mc, pack_source)
"""

import math
import os

import items

W, H = 800, 480
DARK = "ff141c28"
SOIL = "ff5a3e26"
LOCKED = "d0202830"
GOLD = "ffffd060"
GREY = "ffa8b4c8"
BIG = os.path.join("ui_edit", "res", "big_picture")
# The fields: two rows of five in the canvas "zhuangyuan " (with its blank).
FIELDS_X, FIELDS_Y, FIELDS_W, FIELDS_H = 20, 92, 520, 300
FIELD_W, FIELD_H, FIELD_STEP_X, FIELD_STEP_Y = 96, 140, 104, 150
# The bar, its text and the gain label's place (237 + half the text, 66).
BAR_X, BAR_Y, BAR_W, BAR_H = 237, 56, 160, 20
ROW_W, ROW_H = 196, 30

TEXTS = {
    "manor.txt": {
        1: "Income",
        2: "Ripe!",
        3: "Every open field is sown already.",
        4: "You have no seeds. Buy some at the shop.",
        14: "EXP +",
        15: "Growth -",
        20: "h",
        21: "min",
        22: "s",
        23: "Score {0%d}! Your crops grow {1%.0f} minutes sooner.",
        24: "No insect caught this time.",
        25: "Renew again in {0%s}.",
    },
}


def field_origin(n):
    i = n - 1
    return 4 + FIELD_STEP_X * (i % 5), 4 + FIELD_STEP_Y * (i // 5)


def field(mc, n):
    """The area "{n}" with its lock cover, lock, name, countdown and insect."""
    # Fields 1 to 7 name their lock in a label, 8 to 10 show a picture.
    if n <= 7:
        lock = mc.label("%d%d%d" % (n, n, n), 4, 56, FIELD_W - 8, 20, "", textAlign="CENTER",
                        textColor=GOLD, focus=False)
    else:
        lock = mc.pictured("%d%d%d" % (n, n, n), 24, 46, 48, 40, "big_picture/manor_lock.png")
    cover = mc.canvas("%d%d" % (n, n), 0, 0, FIELD_W, FIELD_H, LOCKED, [lock], focus=False)
    childs = [cover,
              mc.label("w%d%d%d" % (n, n, n), 0, 100, FIELD_W, 18, "", textAlign="CENTER", textFontSize=12,
                       focus=False),
              mc.label("w%d%d" % (n, n), 0, 118, FIELD_W, 18, "", textAlign="CENTER", textFontSize=12,
                       textColor="ffc8f0c8", focus=False),
              mc.image("cz%d" % n, 24, 30, 48, 48, None, visible=False, focus=False)]
    x, y = field_origin(n)
    return mc.canvas("%d" % n, x, y, FIELD_W, FIELD_H, SOIL, childs, focus=False)


def touch_area(mc, n):
    x, y = field_origin(n)
    return mc.canvas("t%d" % n, FIELDS_X + x, FIELDS_Y + y, FIELD_W, FIELD_H, None, userTag=n)


def friends_box(mc):
    return mc.canvas("hykb", 556, 88, 228, 306, DARK, [
        mc.label("hybt", 8, 6, 212, 20, "FRIENDS", textColor=GOLD, textAlign="CENTER", focus=False),
        mc.scroll("hygd", 8, 30, 212, 230, "ff1a2432"),
        mc.canvas("hyhcsm", 8, 30, 212, 230, None, visible=False, focus=False),
        mc.button("tjhybut", 8, 268, 100, 30, "RENEW", textFont="Arial,13,0"),
        mc.button("zcz1", 116, 268, 104, 30, "MY MANOR", mc.BUTTON_ALT, textFont="Arial,13,0")], focus=False)


def row_template(mc):
    return mc.canvas("f1", 0, 0, ROW_W, ROW_H, "ff243246", [
        mc.toggle("xz", 4, 5, 20, 20, ""),
        mc.label("h1", 30, 5, 130, 20, "", focus=False),
        mc.pictured("f11", 168, 5, 20, 20, "big_picture/manor_water.png", visible=False)], visible=False, focus=False)


def plays_group(mc):
    """The mini-game's entry: PLAY, the plays left and the restore clock;
    in the game its score."""
    return mc.canvas("zck", 300, 398, 250, 70, None, [
        mc.button("zcz", 0, 4, 84, 40, "PLAY", mc.ACCENT),
        mc.pictured("yj1", 92, 12, 24, 24, "big_picture/manor_ticket.png"),
        mc.label("csxs1", 118, 14, 40, 20, "", focus=False),
        mc.pictured("hfsj1", 160, 12, 20, 20, "big_picture/manor_clock.png"),
        mc.label("jtsj", 182, 14, 68, 20, "", focus=False),
        mc.label("xxxsts", 0, 14, 70, 20, "SCORE", textColor=GOLD, visible=False, focus=False),
        mc.label("xxxs", 74, 8, 120, 30, "0", textFontSize=22, visible=False, focus=False)], focus=False)


def window(mc):
    fields = [field(mc, n) for n in range(1, 11)]
    childs = [
        mc.label("name", 20, 12, 200, 24, "", textFontSize=18, textColor=GOLD, focus=False),
        mc.label("level", 224, 14, 70, 20, "", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.label("jybt", 150, 56, 84, 20, "EXP", textColor=GREY, textAlign="RIGHT", focus=False),
        mc.canvas("tiaokuang", BAR_X - 2, BAR_Y - 2, BAR_W + 4, BAR_H + 4, "ff0a0e14", focus=False),
        mc.canvas("tutiao", BAR_X, BAR_Y, BAR_W, BAR_H, "ff3cb44a", focus=False),
        mc.canvas("expshow", BAR_X, BAR_Y, BAR_W, BAR_H, None, focus=False),
        mc.label("shouyi", 420, 56, 160, 20, "", textColor="ffc8e0ff", focus=False),
        # The game's frame lies behind the fields.
        mc.canvas("zckb", FIELDS_X - 6, FIELDS_Y - 6, FIELDS_W + 12, FIELDS_H + 12, "ffc89632", visible=False,
                  focus=False),
        mc.canvas("zhuangyuan ", FIELDS_X, FIELDS_Y, FIELDS_W, FIELDS_H, "ff2c4a2a", fields, focus=False),
    ] + [touch_area(mc, n) for n in range(1, 11)] + [
        friends_box(mc),
        # The game's rule text, under the friends' box (empty outside the game).
        mc.canvas("gzztsk", 556, 398, 228, 76, None, focus=False),
        row_template(mc),
        mc.button("button1", 20, 404, 124, 40, "SOW ALL", mc.ACCENT),
        mc.button("button2", 152, 404, 136, 40, "HARVEST ALL"),
        mc.button("button3", 20, 404, 136, 40, "WATER ALL", mc.ACCENT, visible=False),
        mc.button("back", 164, 404, 96, 40, "BACK", mc.BUTTON_ALT, visible=False),
        mc.label("hyname", 556, 408, 150, 22, "", textColor=GOLD, visible=False, focus=False),
        mc.label("hylevel", 708, 408, 70, 22, "", visible=False, focus=False),
        plays_group(mc),
        mc.canvas("dh11", 200, 140, 240, 200, None, visible=False, focus=False),
    ]
    return mc.root("ui_zhuangyuan1", W, H, childs)


# --- pictures -------------------------------------------------------------


def disc(size, rgb, edge=None):
    rows = []
    r = size / 2.0
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            if d <= r - 1.5:
                row += bytes(rgb) + b"\xff"
            elif d <= r and edge is not None:
                row += bytes(edge) + b"\xff"
            else:
                row += b"\x00\x00\x00\x00"
        rows.append(bytes(row))
    return rows


def plant_rows(w, h, fruit, grown, sway):
    """A stem with two broad leaves and, grown, a round fruit on top."""
    clear = (0, 0, 0, 0)
    px = [[clear] * w for _ in range(h)]
    stem, leaf, vein = (50, 130, 50, 255), (90, 190, 80, 255), (60, 150, 60, 255)
    top = h // 4 if grown else h // 2
    for y in range(top, h):
        x = w // 2 + int(sway * (h - y) / h)
        for dx in (-2, -1, 0, 1, 2):
            px[y][min(max(x + dx, 0), w - 1)] = stem
    cy = (top + h) // 2 + 4
    for side in (-1, 1):
        cx = w // 2 + side * 11
        for y in range(h):
            for x in range(w):
                ex, ey = (x - cx) / 11.0, (y - cy) / 6.0
                if ex * ex + ey * ey <= 1.0:
                    px[y][x] = vein if abs(y - cy) < 1 else leaf
    if grown:
        r = w // 4 + 2
        cx, cy = w // 2 + sway, top
        for y in range(max(cy - r, 0), min(cy + r + 1, h)):
            for x in range(max(cx - r, 0), min(cx + r + 1, w)):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r:
                    shine = d < (r // 3) ** 2 and x < cx and y < cy
                    px[y][x] = tuple(min(255, c + 60) for c in fruit) + (255,) if shine else fruit + (255,)
    return [b"".join(bytes(p) for p in row) for row in px]


# (sprite, fruit colour): the sample world's codes 11, 12, 21, 31 and 41.
PLANTS = [("zhiwu1", (235, 200, 60)), ("zhiwu2", (150, 70, 190)), ("zhiwu3", (230, 110, 40)),
          ("zhiwu4", (120, 220, 120))]


def plant_effect(mc, pack_source):
    sheet = mc.cell_writer.Sheet()
    sprites = []
    w, h = 60, 80
    for name, fruit in PLANTS:
        sprite = mc.cell_writer.Sprite(name, sheet)
        for grown in (False, True):
            frames = [(w, h, plant_rows(w, h, fruit, grown, s)) for s in (0, 2, 0, -2)]
            sprite.animation("grow%d" % int(grown), [(f, -(w // 2), -(h // 2)) for f in frames])
        sprites.append(sprite)
    mc.write_cell(os.path.join(pack_source, "uieffect", "manor"), "zhiwu.xml", "zhiwu", sheet, sprites)


def glow_rows(w, h, rgb, strength):
    rows = []
    for y in range(h):
        row = bytearray()
        for x in range(w):
            d = math.hypot((x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0))
            a = min(1.0, max(0.0, 1.0 - d) * strength)
            row += bytes((rgb[0], rgb[1], rgb[2], int(255 * a)))
        rows.append(bytes(row))
    return rows


def one_sprite(mc, folder, file_name, images, sprite_name, animations):
    """animations: [[(w, h, rows), ...], ...], each frame centred."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite(sprite_name, sheet)
    for i, frames in enumerate(animations):
        sprite.animation("play%d" % i, [(f, -(f[0] // 2), -(f[1] // 2)) for f in frames])
    mc.write_cell(folder, file_name, images, sheet, [sprite])


def word_frame(mc, w, h, word, rgb):
    """A picture of a word as frame rows (from text_png's PNG drawing)."""
    return (w, h, items.text_rows(mc, w, h, word, rgb))


def effects(mc, pack_source):
    manor = os.path.join(pack_source, "uieffect", "manor")
    plant_effect(mc, pack_source)
    ring = [(64, 64, glow_rows(64, 64, (255, 240, 120), 0.5 + 0.4 * math.sin(math.pi * i / 6))) for i in range(6)]
    one_sprite(mc, os.path.join(pack_source, "uieffect", "uieffect_000001", "output"), "uieffect.xml", "uieffect",
               "000001", [ring])
    light = [(70, 40, glow_rows(70, 40, (255, 250, 170), 0.6 + 0.3 * math.sin(math.pi * i / 4))) for i in range(4)]
    one_sprite(mc, os.path.join(pack_source, "txtimg", "light", "output"), "effect.xml", "effect", "light", [light])
    sheet = mc.cell_writer.Sheet()
    plough = mc.cell_writer.Sprite("gengtian", sheet)
    plough.animation("play", [(f, -40, -20) for f in
                              [(80, 40, glow_rows(80, 40, (140, 90, 50), 0.3 * (i + 1))) for i in range(5)]])
    water = mc.cell_writer.Sprite("jiaoshui", sheet)
    water.animation("play", [(f, -20, -30) for f in
                             [(40, 60, glow_rows(40, 60, (90, 170, 255), 0.9 - 0.12 * i)) for i in range(6)]])
    mc.write_cell(manor, "zhuangyuan.xml", "zhuangyuan", sheet, [plough, water])
    smoke = [(48, 48, glow_rows(48, 48, (230, 230, 230), 0.35 + 0.15 * math.sin(math.pi * i / 4))) for i in range(4)]
    one_sprite(mc, manor, "yan.xml", "yan", "yan", [smoke[:1], smoke])
    game = os.path.join(manor, "game")
    one_sprite(mc, game, "kaishi.xml", "kaishi", "gif",
               [[word_frame(mc, 200, 60, "START", (60, 150, 80))] * 3 + [word_frame(mc, 200, 60, "GO", (60, 150, 80))] * 3])
    one_sprite(mc, game, "effect.xml", "effect", "000257",
               [[(40, 40, glow_rows(40, 40, (255, 220, 60), 1.0 - 0.12 * i)) for i in range(6)]])
    one_sprite(mc, game, "youxijieshu.xml", "youxijieshu", "gif",
               [[word_frame(mc, 220, 60, "GAME OVER", (170, 60, 50))] * 6])


# The insects of tools/standin/world_manor.py: number, body, spots.
INSECTS = [(1, (200, 40, 40), (20, 20, 20)), (2, (60, 170, 60), (230, 230, 80)), (3, (240, 190, 40), (120, 70, 10))]
# The seeds' icons: item id, word, colour.
SEED_ICONS = [(5301, "Whet", (200, 170, 50)), (5302, "Bery", (130, 60, 170)), (5303, "Root", (210, 100, 40)),
              (5304, "Meln", (80, 180, 90))]
# The crops' icons (world_manor.CROPS), the seeds' colours in a bigger word.
CROP_ICONS = [(5311, "WHEAT", (200, 170, 50)), (5312, "BERRY", (130, 60, 170)), (5313, "ROOT", (210, 100, 40)),
              (5314, "MELON", (80, 180, 90))]


def pictures(mc, pack_source):
    big = os.path.join(pack_source, BIG)
    for n, body, spot in INSECTS:
        mc.write(os.path.join(big, "chongzi_%d.png" % n), mc.cell_writer.png_rgba(48, 48, disc(48, body, spot)))
    mc.write(os.path.join(big, "manor_lock.png"), mc.text_png(48, 40, "VIP", (120, 100, 60)))
    mc.write(os.path.join(big, "manor_water.png"), mc.text_png(20, 20, "W", (60, 130, 220)))
    mc.write(os.path.join(big, "manor_ticket.png"), mc.text_png(24, 24, "P", (200, 150, 50)))
    mc.write(os.path.join(big, "manor_clock.png"), mc.text_png(20, 20, "T", (90, 110, 150)))
    for n, word, rgb in SEED_ICONS + CROP_ICONS:
        path = os.path.join(pack_source, "item", "%d.png" % n)
        if not os.path.exists(path):
            mc.write(path, mc.text_png(40, 40, word, rgb))


def build(mc, pack_source):
    mc.write(os.path.join(pack_source, "ui_edit", "zhuanyuan", "ui_zhuangyuan1.gui.xml"), window(mc).encode("utf-8"))
    pictures(mc, pack_source)
    effects(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
