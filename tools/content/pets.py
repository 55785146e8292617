"""Sample content of the pet cards: the hub (its frame with the card list,
the called-out pet's panel and the ways to the array, summoning and the
sale list), the hub's card cell, the card detail, the card selection
window and its cell, the upgrade and evolution pages, the level-up
animations, the pet icons of the sample world's cards, the lock and badge
pictures laid over an icon, and the texts the windows name. Built by make_content.py, which hands over
its own helpers (`mc`).

  pets.build(mc, pack_source)
"""

import os

import items
import pet_skills
import pet_summon

W, H = 800, 480
CELL_W, CELL_H = 470, 84
GREY = "ff8a94a6"
GOLD = "ffe8b01a"
CELL_LAYOUT = "zhaohuan/ui_zhaohuan_kuang_1.gui.xml"
SELECT_CELL_LAYOUT = "zhaohuan/ui_zhaohuan3_1.gui.xml"
SELECT_CELL_W, SELECT_CELL_H = 480, 84
GREEN = "ff60e060"

# The sample world's pet icons (tools/standin/world_pets.py): number, colour.
ICONS = {1: (90, 170, 90), 2: (200, 120, 60), 3: (70, 130, 210), 4: (190, 80, 190), 5: (220, 190, 70),
         6: (230, 90, 30), 7: (120, 120, 200)}
LOCK = (40, 40, 48)
BADGE = (250, 60, 60)

TEXTS = {
    "utilext.txt": {222: "(not learned)", 259: "Rested: double experience", 260: "New skill ready",
                    223: "Valuable cards will be used up. Upgrade anyway?",
                    226: "Choose a card to evolve first.",
                    227: "Choose a card to upgrade first.",
                    228: "No card can be used as material now.",
                    229: "No card can be used for this evolution.",
                    230: "This card is already at its top level."},
    "warning.txt": {257: "array", 559: "12", 560: "The pet magic array opens at level 12.",
                    258: "You have chosen as many cards as you can.",
                    259: "These cards already give all the experience it needs.",
                    260: "You have chosen all the cards this evolution needs.",
                    261: "Some of these cards are valuable. Sell them anyway?",
                    262: "This card is locked. Unlock it on its detail first.",
                    564: "You have {0%d} of the {1%d} cards this evolution takes."},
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


def select_cell(mc):
    """One card of the selection list: its press area and tick box, icon,
    level, name, tag, value (experience or price), range and info."""
    return mc.root("ui_zhaohuan3_1", SELECT_CELL_W, SELECT_CELL_H, [
        mc.el("UEToggleButton", "an", 0, 0, SELECT_CELL_W - 10, SELECT_CELL_H - 4, "ff24324a", down="ff2e4a6e",
              focus=False),
        mc.canvas("1", 8, 8, 64, 64, "ff101820"),
        mc.label("tx2", 84, 6, 150, 22, "", textFontSize=16, focus=False),
        mc.label("hsxl", 240, 8, 80, 20, "", textFontSize=12, focus=False),
        title(mc, "lv_t", 84, 32, "Lv.", 24), mc.label("tx1", 108, 30, 60, 20, "", focus=False),
        title(mc, "rg_t", 172, 32, "Attack", 46), mc.label("tx4", 220, 30, 80, 20, "", focus=False),
        mc.label("txxs3", 300, 32, 40, 18, "EXP", textFontSize=11, textColor=GREY, focus=False),
        mc.label("txxs6", 300, 32, 40, 18, "PRICE", textFontSize=11, textColor=GREY, focus=False),
        mc.label("tx3", 340, 30, 60, 20, "", textColor=GOLD, focus=False),
        mc.label("tx5", 84, 54, 300, 20, "", textFontSize=12, textColor=GREY, focus=False),
        mc.label("dqzh", 330, 8, 60, 20, "OUT", textFontSize=12, textColor=GREEN, focus=False),
        mc.toggle("button1", 412, 22, 40, 36, "", "ff3a4658"),
    ], bg=None)


def select(mc):
    """The card selection window: the list at the left, the upgrade,
    evolution or sale totals at the right, confirm and sell below."""
    info = 516, 56, 268, 220
    return mc.root("ui_zhaohuan3", W, H, [
        mc.label("title", 20, 14, 300, 26, "CHOOSE CARDS", textFontSize=18, focus=False),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
        mc.canvas("sjwz", *info, mc.PANEL, [
            title(mc, "cost_t", 16, 16, "COST", 120), mc.label("tx3", 140, 14, 110, 22, "", textColor=GOLD,
                                                               focus=False),
            title(mc, "exp_t", 16, 50, "EXPERIENCE", 120), mc.label("tx4", 140, 48, 110, 22, "", focus=False),
            title(mc, "left_t", 16, 84, "STILL NEEDED", 120), mc.label("tx5", 140, 82, 110, 22, "", focus=False),
        ]),
        mc.canvas("jhwz", *info, mc.PANEL, [
            title(mc, "need_t", 16, 16, "NEEDS", 120), mc.label("tx1", 16, 40, 236, 22, "", textFontSize=16,
                                                                focus=False),
            title(mc, "count_t", 16, 80, "CHOSEN", 120), mc.label("tx2", 140, 78, 110, 22, "", focus=False),
        ]),
        # The sale's panel lies over "nk", which only explains the limits of
        # the other two modes.
        mc.canvas("nk", 516, 286, 268, 30, "ff18222e", [
            mc.label("nk_t", 10, 6, 250, 18, "Why can't I choose more?", textFontSize=12, textColor=GREY,
                     focus=False)]),
        mc.canvas("cswz", 516, 56, 268, 262, mc.PANEL, [
            title(mc, "sale_t", 16, 16, "SALE VALUE", 120), mc.label("tx6", 140, 14, 110, 22, "0", textColor=GOLD,
                                                                     focus=False),
            mc.label("sale_h", 16, 60, 236, 40, "Tick the cards to sell.", textFontSize=12, textColor=GREY,
                     focus=False),
        ]),
        mc.scroll("hd", 20, 56, 490, 400, "ff18222e", ShowSlider="false",
                  childs=[mc.file_node("1", 0, 0, SELECT_CELL_W, SELECT_CELL_H, SELECT_CELL_LAYOUT)]),
        mc.button("b1", 516, 372, 130, 40, "OK", mc.ACCENT),
        mc.button("b2", 654, 372, 130, 40, "SELL", mc.ACCENT),
    ])


def slot_row(mc, names, x, y, size=56, gap=8):
    return [mc.canvas(name, x + n * (size + gap), y, size, size, "ff101820") for n, name in enumerate(names)]


def upgrade(mc):
    """The upgrade page: the card with its values, six material slots, the
    preview's cost, experience and gain, and the upgrade button."""
    panel = [
        mc.canvas("cwno", 20, 20, 80, 80, "ff2a3444"),
        mc.canvas("cw", 20, 20, 80, 80, "ff3a4a60", [mc.canvas("11", 4, 4, 72, 72, "ff101820")]),
        mc.label("tx1", 112, 20, 200, 24, "", textFontSize=18, focus=False),
        mc.label("xl1", 112, 48, 160, 20, "", textFontSize=12, focus=False),
        mc.button("1", 376, 46, 90, 30, "DETAIL"),
        mc.label("ms", 112, 74, 40, 20, "Level", textFontSize=12, textColor=GREY, focus=False),
        mc.label("tx2", 156, 72, 160, 22, "", focus=False),
        mc.label("ms1", 112, 100, 40, 20, "Attack", textFontSize=12, textColor=GREY, focus=False),
        mc.label("m", 156, 98, 200, 22, "", focus=False),
        mc.label("m1", 20, 128, 440, 20, "", textColor=GREY, focus=False),
        title(mc, "mat_t", 20, 160, "MATERIALS", 200),
    ] + slot_row(mc, ["bt%d" % n for n in range(1, 7)], 20, 182) + [
        mc.label("xhjb", 20, 256, 90, 20, "Cost", textColor=GREY, visible=False, focus=False),
        mc.label("xhjb1", 110, 254, 100, 22, "", textColor=GOLD, focus=False),
        mc.label("hdjy", 20, 282, 90, 20, "Experience", textColor=GREY, visible=False, focus=False),
        mc.label("hdjy1", 110, 280, 100, 22, "", focus=False),
        mc.label("mjjy", 240, 256, 90, 20, "Power", textColor=GREY, visible=False, focus=False),
        mc.label("mjjy1", 330, 254, 100, 22, "", focus=False),
        mc.button("b3", 300, 320, 170, 40, "UPGRADE", mc.ACCENT),
        mc.button("b4", 300, 320, 170, 40, "UPGRADE", mc.BUTTON_ALT),
        mc.button("close", 450, 4, 44, 30, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_zhaohuan6", [
        mc.canvas("totalcontainers", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", 150, 50, 500, 380, mc.PANEL, panel),
    ])


def evolution(mc):
    """The evolution page: the card and its next stage, the material it
    needs, five material slots and the evolve button."""
    def stage(frame, empty, icon, name, level, x):
        return [
            mc.canvas(empty, x, 20, 80, 80, "ff2a3444"),
            mc.canvas(frame, x, 20, 80, 80, "ff3a4a60", [mc.canvas(icon, 4, 4, 72, 72, "ff101820")], visible=False),
            mc.label(name, x - 30, 106, 140, 22, "", textFontSize=16, focus=False),
            mc.label(level, x - 30, 130, 140, 20, "", focus=False),
        ]
    panel = stage("cw", "cwno", "11", "tx1", "tx2", 70) + stage("cw1", "cw1no", "22", "tx3", "tx4", 330) + [
        mc.label("arrow", 220, 46, 60, 30, ">>", textFontSize=22, textColor=GOLD, focus=False),
        mc.label("xl2", 300, 154, 140, 20, "", textFontSize=12, focus=False),
        title(mc, "need_t", 20, 184, "NEEDS", 80),
        mc.label("tx5", 100, 182, 300, 22, "", focus=False),
    ] + slot_row(mc, [str(n) for n in range(1, 6)], 20, 214) + [
        mc.button("b1", 300, 320, 170, 40, "EVOLVE", mc.ACCENT),
        mc.button("b2", 300, 320, 170, 40, "EVOLVE", mc.BUTTON_ALT),
        mc.button("close", 450, 4, 44, 30, "X", mc.BUTTON_ALT),
    ]
    return mc.hud_root("ui_zhaohuan5", [
        mc.canvas("totalcontainers", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", 150, 50, 500, 380, mc.PANEL, panel),
    ])


def effects(mc, pack_source):
    """The level-up flashes of the upgrade (sprite "lvup") and of the
    evolution (sprite "gif"); the plus of an empty slot is the bag's."""
    chongwu = os.path.join(pack_source, "uieffect", "chongwu")
    mc.effect(os.path.join(chongwu, "lvup1.zip", "output"), "leup.xml", "lvup", "Effects/Stars")
    mc.effect(os.path.join(chongwu, "lvup2.zip", "output"), "leup.xml", "gif", "Effects/Stars")


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhaohuan/ui_zhaohuan_kuang.gui.xml": hub(mc), CELL_LAYOUT: cell(mc),
                       "zhaohuan/ui_zhaohuan1.gui.xml": detail(mc), "zhaohuan/ui_zhaohuan3.gui.xml": select(mc),
                       SELECT_CELL_LAYOUT: select_cell(mc), "zhaohuan/ui_zhaohuan5.gui.xml": evolution(mc),
                       "zhaohuan/ui_zhaohuan6.gui.xml": upgrade(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for number, rgb in ICONS.items():
        mc.write(os.path.join(pack_source, "peticon", "%d.png" % number), mc.text_png(56, 56, "PET", rgb))
    mc.write(os.path.join(pack_source, "peticon", "lock.png"), mc.text_png(20, 20, "L", LOCK))
    effects(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    pet_skills.build(mc, pack_source)
    pet_summon.build(mc, pack_source)
