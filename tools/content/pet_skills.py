"""Sample content of the pet-card skills and the pet magic array: the skill
page, the skill detail (shared with the magic skill detail), the magic
array, the magic skill list, the assist selection and its row, the skill
icons of the sample world's skills (tools/standin/world_pet_skills.py) in
both folders, the main pet's actor and the texts the windows name. Built by
pets.build, which hands over make_content's helpers (`mc`).

  pet_skills.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
GOLD = "ffe8b01a"
SLOT_BG = "ff101820"
ROW_LAYOUT = "zhaohuan/ui_zhaohuan12_1.gui.xml"
ROW_W, ROW_H = 480, 84
ICON = 52
# The sample skills: number -> word, colour.
SKILL_ICONS = {1401: ("BITE", (200, 80, 60)), 1402: ("GUARD", (70, 130, 210)), 1403: ("HOWL", (180, 150, 60)),
               1404: ("ROLL", (120, 170, 80)), 1405: ("SPARK", (220, 200, 60)), 1501: ("FURY", (210, 70, 150)),
               1502: ("WARD", (80, 170, 190))}
# The main pet's actor (every sample card names it).
PET_ACTOR = 2301
PET_ART = "Animals/Pig"

TEXTS = {
    "utilext.txt": {261: "Active skill", 262: '<f color="ffffffff">{0%s}\u00a0</f><f color="{1%s}">{2%s}</f>',
                    267: "Empty: tap to add", 268: "No main pet: tap + to choose one"},
}


def title(mc, name, x, y, word, w=90):
    return mc.label(name, x, y, w, 18, word, textFontSize=11, textColor=GREY, focus=False)


def panel(mc, name, w, h, childs):
    x, y = (W - w) // 2, (H - h) // 2
    return mc.hud_root(name, [
        mc.canvas("totalcontainers", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", x, y, w, h, mc.PANEL, childs + [mc.button("close", w - 50, 4, 44, 30, "X", mc.BUTTON_ALT)]),
    ])


def skill_page(mc):
    """The card's five skill slots, the fifth the candidate, with the reset
    price and the reset and learn buttons."""
    childs = [
        mc.canvas("cwno", 20, 20, 80, 80, "ff2a3444"),
        mc.canvas("cw", 20, 20, 80, 80, "ff3a4a60", [mc.canvas("11", 4, 4, 72, 72, SLOT_BG)]),
        mc.label("tx11", 112, 20, 220, 24, "", textFontSize=18, focus=False),
        mc.label("xl1", 112, 48, 160, 20, "", textFontSize=12, focus=False),
        mc.label("tx12", 112, 72, 160, 22, "", focus=False),
        mc.button("1", 376, 46, 90, 30, "DETAIL"),
        title(mc, "sk_t", 20, 118, "SKILLS", 200),
        title(mc, "cand_t", 340, 118, "CANDIDATE", 120),
    ]
    for n in range(1, 6):
        x = 20 + (n - 1) * 76 + (16 if n == 5 else 0)
        childs.append(mc.canvas("skillicon%d" % n, x, 140, 60, 60, SLOT_BG))
        childs.append(mc.label("tx%d" % n, x, 204, 60, 20, "", textAlign="CENTER", focus=False))
    childs += [
        title(mc, "price_t", 20, 250, "REROLL PRICE", 110),
        mc.label("txzsb", 130, 248, 200, 22, "Free", textColor="ff60e060", focus=False),
        mc.image("txszb1", 130, 248, 22, 22, "ff60c0ff"),
        mc.label("tszsb2", 158, 248, 100, 22, "", textColor=GOLD, focus=False),
        mc.button("b1", 60, 310, 170, 40, "REROLL"),
        mc.button("b3", 270, 310, 170, 40, "LEARN", mc.ACCENT),
    ]
    return panel(mc, "ui_zhaohuan7", 500, 380, childs)


def skill_detail(mc):
    """One skill: picture, name, kind, number, description, and the learn
    panel with its price or the condition text."""
    childs = [
        mc.canvas("jineng", 20, 20, 64, 64, SLOT_BG),
        mc.label("tx1", 100, 20, 220, 24, "", textFontSize=18, focus=False),
        mc.label("tx2", 100, 48, 220, 20, "", textColor=GREY, focus=False),
        title(mc, "num_t", 100, 72, "POWER", 60), mc.label("tx4", 160, 70, 100, 20, "", textColor=GOLD, focus=False),
        mc.label("ms1", 20, 100, 380, 70, "", focus=False),
        mc.canvas("nk3", 20, 180, 380, 80, "ff18222e", [
            title(mc, "cost_t", 12, 10, "PRICE", 60),
            mc.image("hfjb", 70, 8, 22, 22, "ffe8b01a"),
            mc.image("hfzsb", 70, 8, 22, 22, "ff60c0ff"),
            mc.label("tx5", 100, 8, 120, 22, "", textColor=GOLD, focus=False),
            mc.button("but1", 240, 20, 120, 40, "LEARN", mc.ACCENT),
        ]),
        mc.label("nk4", 20, 190, 380, 60, "", focus=False),
    ]
    return panel(mc, "ui_zhaohuan2", 420, 290, childs)


def magic_array(mc):
    """The array: the main pet at the left, the four assists in the middle,
    the four magic skills and the array's text lines at the right."""
    childs = [
        mc.label("title", 20, 14, 300, 26, "PET MAGIC ARRAY", textFontSize=18, focus=False),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
        mc.canvas("k5", 20, 56, 240, 280, "ff18222e"),
        mc.canvas("d5", 100, 160, 80, 80, SLOT_BG),
        mc.label("g5", 24, 346, 60, 20, "Power", textFontSize=12, textColor=GREY, focus=False),
        mc.label("I5", 84, 344, 120, 22, "", textColor=GOLD, focus=False),
        mc.label("h5", 24, 372, 60, 20, "Attack", textFontSize=12, textColor=GREY, focus=False),
        mc.label("j5", 84, 370, 120, 22, "", focus=False),
        mc.label("e5", 24, 400, 240, 22, "", textColor=GREY, focus=False),
        title(mc, "as_t", 280, 40, "ASSISTS", 120),
    ]
    for n in range(1, 5):
        y = 60 + (n - 1) * 96
        childs += [mc.canvas("d%d" % n, 280, y, 72, 72, SLOT_BG),
                   mc.label("f%d" % n, 362, y + 2, 160, 22, "", textFontSize=16, focus=False),
                   mc.label("c%d" % n, 362, y + 26, 160, 20, "", focus=False),
                   mc.label("e%d" % n, 362, y + 48, 160, 20, "", textFontSize=12, focus=False)]
    childs.append(title(mc, "sk_t", 556, 40, "ARRAY SKILLS", 160))
    for n in range(1, 5):
        x = 556 + (n - 1) * 58
        childs += [mc.canvas("j%d" % n, x, 60, 52, 52, SLOT_BG),
                   mc.label("skilllevel%d" % n, x, 114, 52, 20, "", textAlign="CENTER", focus=False)]
    childs += [title(mc, "tx_t", 556, 150, "ARRAY BONUS", 160),
               mc.label("hzjc", 556, 168, 224, 200, "", focus=False)]
    return mc.root("ui_zhaohuan10", W, H, childs)


def magic_skills(mc):
    """A card's magic skills: up to four rows of icon and text."""
    childs = [mc.label("title", 20, 14, 300, 24, "MAGIC SKILLS", textFontSize=18, focus=False)]
    for n in range(1, 5):
        childs.append(mc.canvas("k%d" % n, 20, 50 + (n - 1) * 72, 420, 64, "ff18222e", [
            mc.canvas("c%d" % n, 6, 6, ICON, ICON, SLOT_BG),
            mc.label("e%d" % n, 70, 8, 340, 48, "", focus=False)]))
    return panel(mc, "ui_zhaohuan11", 460, 350, childs)


def assist_row(mc):
    """One candidate card: its press area with the icon, name, tag, level,
    power, range and info."""
    return mc.root("ui_zhaohuan12_1", ROW_W, ROW_H, [
        mc.canvas("nk", 0, 0, ROW_W - 10, ROW_H - 4, "ff24324a", [
            mc.canvas("1", 8, 8, 64, 64, SLOT_BG),
            mc.label("tx1", 84, 6, 150, 22, "", textFontSize=16, focus=False),
            mc.label("hsxl", 240, 8, 90, 20, "", textFontSize=12, focus=False),
            title(mc, "lv_t", 84, 32, "Lv.", 24), mc.label("tx0", 108, 30, 40, 20, "", focus=False),
            title(mc, "sc_t", 150, 32, "Power", 44), mc.label("tx2", 196, 30, 60, 20, "", focus=False),
            title(mc, "rg_t", 260, 32, "Attack", 46), mc.label("tx3", 308, 30, 80, 20, "", focus=False),
            mc.label("tx4", 84, 54, 300, 20, "", textFontSize=12, textColor=GREY, focus=False),
        ]),
    ], bg=None)


def assist_select(mc):
    return mc.root("ui_zhaohuan12", W, H, [
        mc.label("title", 20, 14, 400, 26, "CHOOSE A PET FOR THE ARRAY", textFontSize=18, focus=False),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT),
        mc.scroll("huad", 150, 56, 500, 400, "ff18222e", ShowSlider="false",
                  childs=[mc.file_node("1", 0, 0, ROW_W, ROW_H, ROW_LAYOUT)]),
    ])


def pet_actor(mc, pack_source):
    """The main pet's picture: the pig, standing."""
    sprite = mc.unit_sprite("%06d" % PET_ACTOR, mc.cell_writer.Sheet(), {0: (PET_ART, None, 0)}, 3)
    folder = os.path.join(pack_source, "z2u", "actor", "actor_%06d" % PET_ACTOR, "output")
    mc.write_cell(folder, "actor.bin", "actor", sprite.sheet, [sprite])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhaohuan/ui_zhaohuan2.gui.xml": skill_detail(mc), "zhaohuan/ui_zhaohuan7.gui.xml": skill_page(mc),
                       "zhaohuan/ui_zhaohuan10.gui.xml": magic_array(mc),
                       "zhaohuan/ui_zhaohuan11.gui.xml": magic_skills(mc),
                       "zhaohuan/ui_zhaohuan12.gui.xml": assist_select(mc), ROW_LAYOUT: assist_row(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for number, (word, rgb) in SKILL_ICONS.items():
        mc.write(os.path.join(pack_source, "skillicon", "%d.png" % number), mc.text_png(ICON, ICON, word, rgb))
        grey = sum(rgb) // 3
        mc.write(os.path.join(pack_source, "skillicongray", "%d.png" % number),
                 mc.text_png(ICON, ICON, word, (grey, grey, grey), (200, 200, 200)))
    pet_actor(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
