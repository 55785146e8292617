"""The sample content of the soul menu: its frame with the three tabs, the
soul skill pack (eight numbered slots, each a slot layout with the equipped
marker, the icon box, the lock and the level digits, and the equipped
skill's area), the soul skill tree (the experience bar, the scroll pane and
the node template), the level digits and the "lv" picture, and the texts.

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
