"""Sample content of the pet cards: the hub (its frame with the card list,
the called-out pet's panel and the ways to the array, summoning and the
sale list), the hub's card cell, the card detail, the pet icons of the
sample world's cards, the lock and badge pictures laid over an icon, and
the texts both windows name. Built by make_content.py, which hands over
its own helpers (`mc`).

  pets.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
CELL_W, CELL_H = 470, 84
GREY = "ff8a94a6"
GOLD = "ffe8b01a"
CELL_LAYOUT = "zhaohuan/ui_zhaohuan_kuang_1.gui.xml"

# The sample world's pet icons (tools/standin/world_pets.py): number, colour.
ICONS = {1: (90, 170, 90), 2: (200, 120, 60), 3: (70, 130, 210), 4: (190, 80, 190), 5: (220, 190, 70),
         6: (230, 90, 30), 7: (120, 120, 200)}
LOCK = (40, 40, 48)
BADGE = (250, 60, 60)

TEXTS = {
    "utilext.txt": {222: "(not learned)", 259: "Rested: double experience", 260: "New skill ready"},
    "warning.txt": {257: "array", 559: "15", 560: "The pet magic array opens at level 15."},
}


def title(mc, name, x, y, word, w=90):
    return mc.label(name, x, y, w, 18, word, textFontSize=11, textColor=GREY, focus=False)


def cell(mc):
    """One card of the list: its icon, name, tag, level, score, range and
    info, and the called-out, cannot-be-called and assist marks."""
    return mc.root("ui_zhaohuan_kuang_1", CELL_W, CELL_H, [
        mc.toggle("an", 0, 0, CELL_W - 10, CELL_H - 4, "", "ff24324a", focus=False),
        mc.canvas("1", 8, 8, 64, 64, "ff101820"),
        mc.label("tx1", 84, 6, 150, 22, "", textFontSize=16, focus=False),
        mc.label("hsxl", 240, 8, 90, 20, "", textFontSize=12, focus=False),
        title(mc, "lv_t", 84, 32, "Lv.", 24), mc.label("tx0", 108, 30, 40, 20, "", focus=False),
        title(mc, "sc_t", 150, 32, "Power", 44), mc.label("tx2", 196, 30, 60, 20, "", focus=False),
        title(mc, "rg_t", 260, 32, "Attack", 46), mc.label("tx3", 308, 30, 80, 20, "", focus=False),
        mc.label("tx4", 84, 54, 300, 20, "", textFontSize=12, textColor=GREY, focus=False),
        mc.label("dqzh", 390, 8, 64, 20, "OUT", textFontSize=12, textColor="ff60e060", focus=False),
        mc.label("bkzh", 390, 8, 70, 20, "STAYS IN", textFontSize=12, textColor="ffe06060", focus=False),
        mc.label("dqzz", 390, 50, 64, 20, "ASSIST", textFontSize=12, textColor="ff60c0ff", focus=False),
    ], bg=None)


def hub(mc):
    panel = [
        title(mc, "nk1_t", 16, 8, "CALLED OUT", 140),
        mc.canvas("wpp", 16, 30, 72, 72, "ff101820"),
        mc.label("ms0", 100, 30, 160, 22, "", textFontSize=16, focus=False),
        mc.label("hsxl", 100, 54, 150, 20, "", textFontSize=12, focus=False),
        title(mc, "lv_t", 100, 78, "Lv.", 24), mc.label("ms2", 124, 76, 60, 20, "", focus=False),
        title(mc, "sc_t", 16, 116, "Power", 60), mc.label("ms3", 80, 114, 100, 20, "", focus=False),
        title(mc, "rg_t", 16, 140, "Attack", 60), mc.label("ms", 80, 138, 100, 20, "", focus=False),
        mc.label("ms1", 16, 166, 240, 20, "", textColor=GREY, focus=False),
        mc.label("txwz1", 16, 196, 240, 44, "", textFontSize=12, textColor=GOLD, focus=False),
    ]
    return mc.root("ui_zhaohuan_kuang", W, H, [
        mc.toggle("button1", 20, 8, 110, 34, "MOUNTS"),
        mc.toggle("button2", 136, 8, 110, 34, "PET CARDS"),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
        mc.canvas("nokasm", 20, 56, 480, 360, "ff18222e", [
            mc.label("nokasm_t", 40, 160, 400, 30, "No pet cards yet: summon your first one.", focus=False)]),
        mc.scroll("hd", 20, 56, 480, 360, "ff18222e", ShowSlider="false",
                  childs=[mc.file_node("1", 0, 0, CELL_W, CELL_H, CELL_LAYOUT)]),
        title(mc, "cys_t", 24, 426, "CARDS", 60), mc.label("cys1", 84, 424, 100, 24, "", focus=False),
        mc.canvas("nk1", 516, 56, 268, 260, mc.PANEL, panel),
        mc.canvas("nk2", 516, 56, 268, 260, mc.PANEL, [
            mc.label("nk2_t", 20, 110, 230, 24, "No pet is called out.", textColor=GREY, focus=False)]),
        mc.button("b0", 516, 330, 268, 34, "MAGIC ARRAY"),
        mc.button("b1", 516, 372, 130, 40, "SUMMON", mc.ACCENT),
        mc.button("b2", 654, 372, 130, 40, "SELL"),
    ])


def detail(mc):
    side = [mc.toggle("but1", 360, 44, 116, 32, "CALL OUT"), mc.toggle("but3", 360, 82, 116, 32, "LOCK")]
    for n, (name, word) in enumerate([("but2", "SKILLS"), ("but4", "UPGRADE"), ("but5", "EVOLVE"), ("but6", "-"),
                                      ("but8", "MAGIC")]):
        side.append(mc.button(name, 360, 120 + 38 * n, 116, 32, word))
    side.append(mc.button("but7", 360, 310, 116, 32, "LINK", visible=False))
    info = [
        mc.canvas("jineng", 20, 20, 72, 72, "ff101820"),
        mc.label("tx1", 104, 20, 170, 24, "", textFontSize=18, focus=False),
        mc.label("hsxl", 104, 48, 160, 20, "", textFontSize=12, focus=False),
        title(mc, "lv_t", 104, 72, "Lv.", 24), mc.label("tx2", 128, 70, 50, 20, "", focus=False),
        title(mc, "rg_t", 184, 72, "Attack", 46), mc.label("tx3", 232, 70, 100, 20, "", focus=False),
        mc.label("tx4", 20, 100, 320, 20, "", textColor=GREY, focus=False),
        mc.label("tx5", 20, 124, 320, 44, "", focus=False),
        mc.image("kjh", 270, 20, 70, 20, "ff406040"),
        mc.label("bkjh", 270, 20, 80, 20, "FINAL FORM", textFontSize=11, textColor=GOLD, focus=False),
        mc.scroll("nk1", 20, 176, 320, 180, "ff141c28", ShowSlider="false",
                  childs=[mc.label("ms1", 6, 4, 300, 20, "", focus=False)]),
    ]
    return mc.hud_root("ui_zhaohuan1", [
        mc.canvas("totalcontainers", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", 150, 50, 500, 380, mc.PANEL, info + side + [
            mc.button("close", 450, 4, 44, 30, "X", mc.BUTTON_ALT)]),
    ])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhaohuan/ui_zhaohuan_kuang.gui.xml": hub(mc), CELL_LAYOUT: cell(mc),
                       "zhaohuan/ui_zhaohuan1.gui.xml": detail(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for number, rgb in ICONS.items():
        mc.write(os.path.join(pack_source, "peticon", "%d.png" % number), mc.text_png(56, 56, "PET", rgb))
    mc.write(os.path.join(pack_source, "peticon", "lock.png"), mc.text_png(20, 20, "L", LOCK))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
