"""Sample content of the stable: the mount window's layout (its tabs, the
list frame with its row templates, the preview frame with the turning
arrows, the level digits, experience bar, name, attributes and power, and
the ride, boost, training, evolution and inheritance buttons), the digit
font of the level, the head icons and the horses of the sample world's
mounts (tools/standin/world_mounts.py), the level-up and evolution effects
and the texts the window names. Built by make_content.py, which hands over
its own helpers (`mc`).

  mounts.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
ROW_W, ROW_H = 292, 70
LIST_X, LIST_Y, LIST_W, LIST_H = 16, 54, 300, 356
GREY = "ff8a94a6"
GOLD = "ffe8b01a"
BAR = "ff46b450"
BAR_BACK = "ff101820"

# The sample world's mounts: head icon, horse, colour.
MOUNTS = [(9101, 1, (205, 205, 215)), (9102, 2, (190, 90, 40)), (9103, 3, (60, 56, 70))]

TEXTS = {
    "menu.txt": {207: "You need two mounts or more to pass on a mount's training."},
    "utilext.txt": {172: "Riding"},
}


def pictured(mc, name, x, y, w, h, img, visible=True):
    """An image box showing a picture of the layout tree's res/, which may start hidden."""
    attrs = mc.image(name, x, y, w, h, focus=False, visible=visible)[len(mc.PREFIX) + 12:-2]
    return ('<%sUEImageBox %s><layout style="IMAGE_STYLE_BACK_4_CENTER" img="%s" clip="0" bgc="00000000"/>'
            '</%sUEImageBox>' % (mc.PREFIX, attrs, mc.xml_attr(img), mc.PREFIX))


def caption(mc, name, x, y, word, w=70):
    return mc.label(name, x, y, w, 20, word, textFontSize=13, textColor=GREY, focus=False)


def row_template(mc):
    """The first row: the templates every row copies."""
    return mc.canvas("leixing", 0, 0, ROW_W, ROW_H, childs=[
        mc.canvas("touxiang", 8, 8, 54, 54, "ff101820", focus=False),
        mc.text_box("mingzi", 72, 8, 150, 24),
        mc.text_box("dengji", 72, 38, 90, 22),
        mc.text_box("zhuangtai", 200, 38, 86, 22),
        pictured(mc, "xin", 236, 6, 48, 22, "big_picture/zuoqi/xin.png", visible=False),
        pictured(mc, "xuanzhong", 0, 0, ROW_W, ROW_H, "big_picture/zuoqi/xuanzhong.png", visible=False),
    ])


def list_frame(mc):
    return mc.canvas("wk2", LIST_X, LIST_Y, LIST_W, LIST_H, "ff16202e", childs=[
        mc.scroll("k2", 4, 4, LIST_W - 8, LIST_H - 8, childs=[row_template(mc)], ShowSlider="false"),
        mc.image("xian", 14, 4 + ROW_H, LIST_W - 28, 2, "ff3a4a60", focus=False),
    ])


def info_panel(mc):
    x0 = 336
    return [
        mc.canvas("zuoqikuang", x0, 54, 250, 230, "ff24324a"),
        mc.canvas("shengji", x0, 54, 250, 230),
        mc.toggle("turnleft", x0 + 6, 150, 34, 40, "<"),
        mc.toggle("turnright", x0 + 210, 150, 34, 40, ">"),
        caption(mc, "lv_t", x0 + 6, 60, "LEVEL", 50),
        mc.canvas("level", x0 + 58, 58, 80, 26),
        mc.canvas("name", x0 + 25, 252, 200, 28),
        caption(mc, "exp_t", x0, 292, "EXP", 40),
        mc.canvas("jingyan", x0 + 44, 296, 206, 14, BAR),
        mc.canvas("exp", x0 + 44, 312, 206, 20),
        mc.canvas("expimage", x0 + 44, 270, 206, 40),
        caption(mc, "s1_t", x0, 340, "SPEED", 60), mc.canvas("s1", x0 + 62, 340, 90, 20),
        caption(mc, "s2_t", x0, 364, "STAMINA", 60), mc.canvas("s2", x0 + 62, 364, 90, 20),
        caption(mc, "s3_t", x0 + 156, 340, "POWER", 50), mc.canvas("s3", x0 + 206, 340, 90, 20),
        caption(mc, "s4_t", x0 + 156, 364, "SPIRIT", 50), mc.canvas("s4", x0 + 206, 364, 90, 20),
        caption(mc, "sl_t", x0, 392, "COMBAT", 60),
        mc.label("shili1", x0 + 62, 392, 120, 20, "", textFontSize=15, textColor="ffffe070", focus=False),
    ]


def buttons(mc):
    x = 610
    return [
        mc.button("b1", x, 60, 170, 40, "RIDE", mc.ACCENT),
        mc.button("b4", x, 60, 170, 40, "GET OFF", mc.BUTTON_ALT, visible=False),
        mc.button("b2", x, 112, 170, 40, "FEED"),
        mc.button("b22", x, 164, 170, 40, "HARD TRAINING"),
        mc.button("b3", x, 216, 170, 40, "TRAIN"),
        mc.button("b8", x, 268, 170, 40, "EVOLVE", mc.ACCENT, visible=False),
        mc.button("but5", x, 268, 170, 40, "EVOLVE", visible=False),
        mc.button("b5", x, 320, 170, 40, "INHERIT", visible=False),
    ]


def stable(mc):
    childs = [
        mc.toggle("button1", 16, 10, 120, 36, "MOUNTS"),
        mc.toggle("button2", 142, 10, 120, 36, "PETS"),
        mc.button("close", 740, 10, 44, 36, "X", mc.BUTTON_ALT),
        list_frame(mc),
    ] + info_panel(mc) + buttons(mc)
    # The bar's backing lies under the bar, which shrinks over it.
    childs.insert(4, mc.canvas("jingyan_bg", 336 + 44, 296, 206, 14, BAR_BACK, focus=False))
    return mc.root("ui_zuoqi1", W, H, childs)


def level_digits(mc):
    """Ten glyphs 0-9 of 15 x 22, gold."""
    pixels = [[(0, 0, 0, 0)] * 150 for _ in range(22)]
    for i, c in enumerate("0123456789"):
        glyph = mc.GLYPHS[c]
        left, top = i * 15 + 3, 1
        for row in range(7):
            for col in range(5):
                if glyph[row * 5 + col] != "#":
                    continue
                for dy in range(3):
                    for dx in range(2):
                        pixels[top + row * 3 + dy][left + col * 2 + dx] = (250, 205, 80, 255)
    return mc.rgba_png(150, 22, pixels)


def horse_frame(rgb):
    """A horse seen from the side, facing right, 72 x 52: body, legs, neck,
    head, mane and tail."""
    w, h = 72, 52
    dark = tuple(max(0, c - 70) for c in rgb)
    rows = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def put(x, y, colour):
        if 0 <= x < w and 0 <= y < h:
            rows[y][x] = colour + (255,)

    for y in range(h):
        for x in range(w):
            dx, dy = (x - 34) / 22.0, (y - 24) / 10.0
            if dx * dx + dy * dy <= 1:
                put(x, y, rgb)
    for lx in (16, 24, 42, 50):
        for y in range(30, 50):
            for x in range(lx, lx + 4):
                put(x, y, rgb if y < 46 else dark)
    for k in range(16):
        for x in range(50 + k // 2, 58 + k // 2):
            put(x, 20 - k, rgb)
    for y in range(0, 10):
        for x in range(56, 70):
            put(x, y, rgb)
    for k in range(14):
        put(50 + k // 2, 18 - k, dark)
        put(51 + k // 2, 18 - k, dark)
    for k in range(16):
        put(12 - k // 3, 20 + k, dark)
        put(13 - k // 3, 20 + k, dark)
    put(64, 3, (20, 20, 20))
    return (w, h, [bytes(b for px in row for b in px) for row in rows])


def horses(mc, pack_source):
    """Each horse's actor: the horse in the lower layer, an empty upper one,
    the same in every animation slot."""
    for _icon, horse, rgb in MOUNTS:
        sheet = mc.cell_writer.Sheet()
        body = mc.cell_writer.Sprite("%06d" % (horse + 8000), sheet)
        upper = mc.cell_writer.Sprite("%06d" % (horse + 108000), sheet)
        frame = horse_frame(rgb)
        blank = (1, 1, [b"\0\0\0\0"])
        for slot in range(30):
            body.animation("a%d" % slot, [(frame, -66, -56)])
            upper.animation("a%d" % slot, [(blank, 0, 0)])
        folder = os.path.join(pack_source, "z2u", "actor", "actor_%06d" % (horse + 8000), "output")
        mc.write_cell(folder, "actor.bin", "actor", sheet, [body, upper])


def selection_frame():
    """The selected row's mark: a gold edge three pixels wide around a clear middle."""
    gold, clear = (240, 200, 80, 255), (0, 0, 0, 0)
    return [[gold if min(x, y, ROW_W - 1 - x, ROW_H - 1 - y) < 3 else clear for x in range(ROW_W)]
            for y in range(ROW_H)]


def pictures(mc, pack_source):
    for icon, _horse, rgb in MOUNTS:
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.text_png(40, 40, "H", rgb))
    mc.write(os.path.join(pack_source, "ui_edit", "res", "big_picture", "zuoqi", "xin.png"),
             mc.text_png(48, 22, "NEW", (200, 50, 50)))
    mc.write(os.path.join(pack_source, "ui_edit", "res", "big_picture", "zuoqi", "xuanzhong.png"),
             mc.rgba_png(ROW_W, ROW_H, selection_frame()))
    effects = os.path.join(pack_source, "uieffect", "zuoqi")
    mc.effect(effects, "zuoqishengji.xml", "gif", "Effects/Stars", 2)
    mc.effect(effects, "jinsheng.xml", "gif", "Effects/Shiny")


def build(mc, pack_source):
    mc.write(os.path.join(pack_source, "ui_edit", "zuoqi_ui", "ui_zuoqi1.gui.xml"), stable(mc).encode("utf-8"))
    # The digits lie loose in the tree and in the pack, which the game unpacks.
    for root in (mc.RES_DIR, pack_source):
        mc.write(os.path.join(root, "fonts", "vip.png"), level_digits(mc))
    pictures(mc, pack_source)
    horses(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
