"""Sample content of the stable: the mount window's layout (its tabs, the
list frame with its row templates, the preview frame with the turning
arrows, the level digits, experience bar, name, attributes and power, and
the ride, boost, training, evolution and inheritance buttons), the digit
font of the level, the head icons and the horses of the sample world's
mounts (tools/standin/world_mounts.py), the level-up and evolution effects
and the texts the window names; the training page (four bars with their
gain and loss marks, three kinds with prices and conditions, the keep
button, the flash picture "zj1.png"), the evolution page (two names, three
material slots, the price) and the inheritance window (own side, the list
of the other mounts, the preview side, the two kinds) with their texts. Built by make_content.py, which hands over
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

# The training, evolution and inheritance pages' texts.
# (0, 210), the diamonds short, stands in tools/content/pack/txt/menu.txt.
ACTION_TEXTS = {
    "menu.txt": {208: "Choose the mount to pass the training on to first.",
                 209: "You have not enough gold for this.",
                 216: "Some attributes of the chosen mount will drop. Pass the training on all the same?"},
    "warning.txt": {166: "Every attribute of this mount is at its maximum.",
                    963: "The mount evolved.", 964: "The training passed to this mount.",
                    172: "The training is applied.",
                    527: "Perfect inheritance needs VIP 5. Top up now?"},
}
GREEN, RED, YELLOW = "ff3cc850", "ffdc3c3c", "ffe8c41a"
# The attribute of each bar, as the stable names them.
BAR_NAMES = ("SPEED", "POWER", "STAMINA", "SPIRIT")


def caption(mc, name, x, y, word, w=70):
    return mc.label(name, x, y, w, 20, word, textFontSize=13, textColor=GREY, focus=False)


def row_template(mc):
    """The first row: the templates every row copies."""
    return mc.canvas("leixing", 0, 0, ROW_W, ROW_H, childs=[
        mc.canvas("touxiang", 8, 8, 54, 54, "ff101820", focus=False),
        mc.text_box("mingzi", 72, 8, 150, 24),
        mc.text_box("dengji", 72, 38, 90, 22),
        mc.text_box("zhuangtai", 200, 38, 86, 22),
        mc.pictured("xin", 236, 6, 48, 22, "big_picture/zuoqi/xin.png", visible=False),
        mc.pictured("xuanzhong", 0, 0, ROW_W, ROW_H, "big_picture/zuoqi/xuanzhong.png", visible=False),
    ])


def list_frame(mc, x=LIST_X):
    return mc.canvas("wk2", x, LIST_Y, LIST_W, LIST_H, "ff16202e", childs=[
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


# The sample world's rider offsets (tools/standin/world_mounts.py): how far
# each horse raises its rider over his feet; the horse's back is drawn there.
RIDER_OFFSETS = {1: 18, 2: 20, 3: -10}
# Leg lengths (before the enlargement): a horse that raises its rider more
# stands taller, so every horse's hooves are at the rider's ground.
LEGS = {1: 39, 2: 40, 3: 20}
# The drawings are made at this size and then enlarged, so the horse is
# about as long as the rider is tall.
ENLARGE = 3, 2


def blank_canvas(w, h):
    return [[(0, 0, 0, 0)] * w for _ in range(h)]


def painter(rows):
    h, w = len(rows), len(rows[0])

    def put(x, y, colour):
        if 0 <= x < w and 0 <= y < h:
            rows[y][x] = colour + (255,)
    return put


def ellipse(put, cx, cy, rx, ry, colour, rows_from=0):
    for y in range(int(cy - ry), int(cy + ry) + 1):
        if y < rows_from:
            continue
        for x in range(int(cx - rx), int(cx + rx) + 1):
            dx, dy = (x - cx) / rx, (y - cy) / ry
            if dx * dx + dy * dy <= 1:
                put(x, y, colour)


def leg(put, x, top, length, rgb, dark):
    for y in range(top, top + length):
        for lx in range(x, x + 4):
            put(lx, y, rgb if y < top + length - 4 else dark)


def enlarged(rows):
    """Nearest-neighbour enlargement by ENLARGE, as (width, height, RGBA rows)."""
    num, den = ENLARGE
    h, w = len(rows) * num // den, len(rows[0]) * num // den
    out = [bytes(b for x in range(w) for b in rows[y * den // num][x * den // num]) for y in range(h)]
    return w, h, out


def side_frame(rgb, legs):
    """The horse from the side, facing right: body, legs, neck, head, mane and tail."""
    dark = tuple(max(0, c - 70) for c in rgb)
    rows = blank_canvas(72, 32 + legs)
    put = painter(rows)
    ellipse(put, 34, 24, 22, 10, rgb)
    for lx in (16, 24, 42, 50):
        leg(put, lx, 30, legs, rgb, dark)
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
    return rows


def front_frames(rgb, legs):
    """The horse coming toward the viewer: (behind the rider, before him).
    Its head and forelegs stand before the rider's legs."""
    dark = tuple(max(0, c - 70) for c in rgb)
    lower, upper = blank_canvas(40, 32 + legs), blank_canvas(40, 32 + legs)
    put = painter(lower)
    ellipse(put, 20, 24, 16, 10, rgb)
    for lx in (8, 28):
        leg(put, lx, 28, legs, dark, dark)
    # The head low, at the chest, so the rider's body shows over it.
    put = painter(upper)
    for y in range(16, 34):
        for x in range(17, 23):
            put(x, y, rgb)
    for x in (17, 22):
        put(x, 19, (20, 20, 20))
    for y in range(13, 16):
        put(17, y, dark)
        put(22, y, dark)
    for lx in (12, 24):
        leg(put, lx, 30, legs, rgb, dark)
    return lower, upper


def back_frames(rgb, legs):
    """The horse going away: (behind the rider, before him). Its neck and
    head rise behind the rider, its rump and tail cover his legs."""
    dark = tuple(max(0, c - 70) for c in rgb)
    lower, upper = blank_canvas(40, 32 + legs), blank_canvas(40, 32 + legs)
    put = painter(lower)
    for y in range(2, 20):
        for x in range(16, 24):
            put(x, y, rgb)
    for y in range(2, 16):
        put(19, y, dark)
        put(20, y, dark)
    ellipse(put, 20, 24, 16, 10, rgb)
    for lx in (8, 14, 22, 28):
        leg(put, lx, 28, legs, rgb, dark)
    put = painter(upper)
    ellipse(put, 20, 24, 16, 10, rgb, rows_from=22)
    for y in range(22, 26 + legs // 2):
        put(19, y, dark)
        put(20, y, dark)
        put(21, y, dark)
    return lower, upper


def seat_points(mc):
    """Where the rider's seat is in each facing (down, right, up), from the
    figure's idle frames as the mounted rows place them: the middle of his
    body across, half his height above his feet (the art's own ground
    shadow below his feet left out)."""
    anim = mc.dink_art.animation("Dink/idle")
    feet = -mc.RIDER_LIFT
    seats = []
    for digit in mc.FACINGS:
        (frame, left, top), = mc.placed(mc.facing_frames(anim, digit)[:1], 28 - mc.RIDER_LIFT)
        w, h, rows = frame
        xs, ys = [], []
        for y in range(h):
            for x in range(w):
                if rows[y][4 * x + 3] > 128 and y + top < feet:
                    xs.append(x + left)
                    ys.append(y + top)
        seats.append((round(sum(xs) / len(xs)), (min(ys) + feet) // 2))
    return seats


def horses(mc, pack_source):
    """Each horse's actor: the part behind the rider in the lower layer, the
    part before him in the upper one, in each facing placed so that its back
    lies at the rider's seat (raised by the horse's rider offset)."""
    seats = seat_points(mc)
    num, den = ENLARGE
    blank = (1, 1, [b"\0\0\0\0"])
    for _icon, horse, rgb in MOUNTS:
        legs, raised = LEGS[horse], RIDER_OFFSETS[horse]
        front, back = front_frames(rgb, legs), back_frames(rgb, legs)
        # Per facing: (lower, upper, the back's top middle in the drawing).
        drawn = [(enlarged(front[0]), enlarged(front[1]), (20, 14)),
                 (enlarged(side_frame(rgb, legs)), blank, (34, 14)),
                 (enlarged(back[0]), enlarged(back[1]), (20, 14))]
        sheet = mc.cell_writer.Sheet()
        body = mc.cell_writer.Sprite("%06d" % (horse + 8000), sheet)
        upper = mc.cell_writer.Sprite("%06d" % (horse + 108000), sheet)
        # Every slot of the figure's, so the mounted rows find the horse.
        for slot in range(mc.FIGURE_SLOTS):
            facing = slot % 3
            low, high, (bx, by) = drawn[facing]
            sx, sy = seats[facing]
            x, y = sx - bx * num // den, sy - raised - by * num // den
            body.animation("a%d" % slot, [(low, x, y)])
            upper.animation("a%d" % slot, [(high, x, y) if high is not blank else (blank, 0, 0)])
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


def bar(mc, i, y):
    """One attribute bar: the red and green layers under the yellow one, the numbers over them."""
    return mc.el("UEFileNode", "jindu%d" % i, 170, y, 360, 24, None, [
        mc.canvas("track", 0, 2, 360, 20, "ff3a4860", focus=False),
        mc.canvas("hong", 0, 2, 360, 20, RED, focus=False),
        mc.canvas("lv", 0, 2, 360, 20, GREEN, focus=False),
        mc.canvas("huang", 0, 2, 360, 20, YELLOW, focus=False),
        mc.text_box("max", 0, 0, 360, 24),
    ])


def training(mc):
    childs = [
        mc.label("title", 24, 12, 200, 26, "TRAINING", textFontSize=20, textColor="ffffd060", focus=False),
        caption(mc, "gold_t", 300, 16, "GOLD", 44), mc.label("shuliang", 346, 14, 110, 22, "", focus=False),
        caption(mc, "zuan_t", 470, 16, "DIAMONDS", 74), mc.label("shuangliang1", 546, 14, 110, 22, "", focus=False),
        mc.button("close", 740, 8, 44, 36, "X", mc.BUTTON_ALT),
    ]
    for i, name in enumerate(BAR_NAMES):
        y = 70 + i * 54
        childs += [
            caption(mc, "bar_t%d" % i, 60, y + 2, name, 100),
            bar(mc, i, y),
            mc.pictured("jia%d" % i, 540, y, 24, 24, "big_picture/zuoqi/jia.png", visible=False),
            mc.pictured("jiang%d" % i, 540, y, 24, 24, "big_picture/zuoqi/jiang.png", visible=False),
            mc.text_box("shuzi%d" % i, 568, y, 60, 24),
        ]
    childs += [
        mc.pictured("tsbc", 170, 66, 360, 210, "big_picture/zuoqi/tsbc.png"),
        mc.button("b4", 646, 140, 130, 44, "KEEP", mc.ACCENT, visible=False),
    ]
    kinds = [("b1", None, "GOLD", "TRAIN", None), ("b2", "hui2", "DIAMONDS", "HARD TRAIN", "tiaojian"),
             ("b3", "hui3", "DIAMONDS", "MASTER", "tiaojian1")]
    for k, (name, grey, money, word, condition) in enumerate(kinds):
        x = 60 + k * 240
        childs += [caption(mc, "price_t%d" % k, x, 300, money, 74),
                   mc.label("p%d" % (k + 1), x + 74, 298, 110, 22, "", focus=False),
                   mc.button(name, x, 332, 190, 44, word)]
        if grey is not None:
            childs += [
                mc.button(grey, x, 332, 190, 44, word, mc.BUTTON_ALT, visible=False),
                mc.label(condition, x, 384, 190, 20, "Unlocked at VIP %d" % (k + 1), textFontSize=13,
                         textColor="ffff8a70", visible=False, focus=False),
                mc.pictured("vip%d" % (k + 1), x + 150, 300, 40, 20, "big_picture/zuoqi/vip%d.png" % (k + 1)),
            ]
    return mc.root("ui_zuoqi2", W, H, childs)


def evolution(mc):
    childs = [
        mc.label("title", 24, 12, 200, 26, "EVOLUTION", textFontSize=20, textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 36, "X", mc.BUTTON_ALT),
        caption(mc, "now_t", 140, 60, "NOW", 60), caption(mc, "after_t", 500, 60, "AFTER", 60),
        mc.canvas("zqjj1", 100, 84, 240, 34, "ff24324a", focus=False),
        mc.label("arrow", 370, 88, 60, 26, "->", textFontSize=20, textColor="ffffd060", focus=False),
        mc.canvas("zqjj2", 460, 84, 240, 34, "ff24324a", focus=False),
        caption(mc, "mat_t", 100, 140, "MATERIALS", 100),
    ]
    for n in (1, 2, 3):
        x = 190 + (n - 1) * 160
        childs += [mc.canvas(str(n), x, 170, 64, 64, "ff101820"),
                   mc.label("cll%d" % n, x - 18, 240, 100, 22, "", textColor="ffe0e8f0", focus=False)]
    childs += [
        caption(mc, "cost_t", 190, 296, "PRICE", 60),
        mc.pictured("goldimage", 250, 294, 24, 24, "big_picture/zuoqi/gold.png", visible=False),
        mc.pictured("zuanimage", 250, 294, 24, 24, "big_picture/zuoqi/zuan.png", visible=False),
        mc.label("goldshowed", 280, 294, 100, 24, "", focus=False),
        caption(mc, "own_t", 420, 296, "YOU HAVE", 80),
        mc.pictured("goldimage1", 500, 294, 24, 24, "big_picture/zuoqi/gold.png", visible=False),
        mc.pictured("zuanimage1", 500, 294, 24, 24, "big_picture/zuoqi/zuan.png", visible=False),
        mc.label("goldshowed2", 530, 294, 100, 24, "", focus=False),
        mc.button("b4", 330, 370, 140, 46, "EVOLVE", mc.ACCENT),
    ]
    return mc.root("ui_zuoqi_jinsheng", W, H, childs)


def attribute_lines(mc, x, names, labels):
    out = []
    for k, (word, name) in enumerate(zip(names, labels)):
        y = 150 + k * 30
        out += [caption(mc, name + "_t", x, y, word, 70),
                mc.label(name, x + 72, y, 150, 22, "", focus=False)]
    return out


def inheritance(mc):
    # The labels show the attributes in the stable's order: 1, 3, 2, 4.
    words = ("SPEED", "STAMINA", "POWER", "SPIRIT")
    childs = [
        mc.canvas("totalcontainers", 0, 0, W, H, focus=False),
        mc.label("title", 24, 12, 220, 26, "INHERITANCE", textFontSize=20, textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 36, "X", mc.BUTTON_ALT),
        mc.canvas("own_bg", 16, 54, 226, 356, "ff16202e", focus=False),
        caption(mc, "own_t", 26, 60, "PASSES ON", 100),
        mc.label("name", 26, 84, 210, 26, "", textFontSize=17, focus=False),
        mc.canvas("level", 26, 114, 80, 26, focus=False),
        list_frame(mc, 250),
        mc.canvas("chosen_bg", 558, 54, 226, 356, "ff16202e", focus=False),
        caption(mc, "chosen_t", 568, 60, "RECEIVES", 100),
        mc.label("name1", 568, 84, 210, 26, "", textFontSize=17, focus=False),
        mc.canvas("level1", 568, 114, 80, 26, focus=False),
    ]
    childs += attribute_lines(mc, 26, words, ("s1", "s2", "s3", "s4"))
    childs += attribute_lines(mc, 568, words, ("s5", "s6", "s7", "s8"))
    childs += [
        mc.toggle("checkbox5", 16, 422, 110, 44, "NORMAL"),
        mc.toggle("checkbox4", 132, 422, 110, 44, "PERFECT"),
        caption(mc, "number_t", 568, 380, "GOLD", 50),
        mc.label("number", 620, 378, 150, 24, "", textColor="ffffe070", focus=False),
        mc.button("bt1", 620, 422, 160, 44, "INHERIT", mc.ACCENT),
    ]
    return mc.root("ui_zuoqi_chuancheng", W, H, childs)


def arrow(rgb, up):
    """A 24 x 24 triangle pointing up or down."""
    fill, clear = tuple(rgb) + (255,), (0, 0, 0, 0)
    rows = []
    for y in range(24):
        k = (y - 3) if up else (20 - y)
        rows.append([fill if 3 <= y <= 20 and abs(x - 11.5) <= k * 0.55 else clear for x in range(24)])
    return rows


def action_pictures(mc, pack_source):
    folder = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    mc.write(os.path.join(folder, "zj1.png"), mc.text_png(300, 64, "TRAINED", (232, 176, 26)))
    mc.write(os.path.join(folder, "zuoqi", "jia.png"), mc.rgba_png(24, 24, arrow((60, 200, 80), True)))
    mc.write(os.path.join(folder, "zuoqi", "jiang.png"), mc.rgba_png(24, 24, arrow((220, 60, 60), False)))
    marks = {"gold": ("G", (232, 176, 26)),
             "zuan": ("D", (90, 170, 240)), "vip2": ("VIP2", (200, 120, 40)), "vip3": ("VIP3", (200, 120, 40))}
    for name, (word, rgb) in marks.items():
        w = 40 if name.startswith("vip") else 24
        h = 20 if name.startswith("vip") else 24
        mc.write(os.path.join(folder, "zuoqi", name + ".png"), mc.text_png(w, h, word, rgb))
    # The evolution materials of the sample world (world_mounts.MATERIALS).
    for icon, word, rgb in ((3101, "MANE", (170, 120, 60)), (3102, "HOOF", (120, 130, 150)), (3103, "SOUL", (150, 80, 190))):
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.text_png(40, 40, word, rgb))
    # The flash box is clear: the picture comes and fades on a roll.
    mc.write(os.path.join(folder, "zuoqi", "tsbc.png"), mc.rgba_png(1, 1, [[(0, 0, 0, 0)]]))


def build(mc, pack_source):
    mc.write(os.path.join(pack_source, "ui_edit", "zuoqi_ui", "ui_zuoqi1.gui.xml"), stable(mc).encode("utf-8"))
    # The digits lie loose in the tree and in the pack, which the game unpacks.
    for root in (mc.RES_DIR, pack_source):
        mc.write(os.path.join(root, "fonts", "vip.png"), level_digits(mc))
    pictures(mc, pack_source)
    horses(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    pages = {"ui_zuoqi2": training, "ui_zuoqi_jinsheng": evolution, "ui_zuoqi_chuancheng": inheritance}
    for name, layout in pages.items():
        mc.write(os.path.join(pack_source, "ui_edit", "zuoqi_ui", name + ".gui.xml"), layout(mc).encode("utf-8"))
    action_pictures(mc, pack_source)
    for table, entries in ACTION_TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
