"""The sample content of the avatar screens: the avatar frame and its
attribute, synchronisation and profession change pages (with the
synchronisation row), the synchronisation pictures, the preview's body
effects, the level-up effect and the texts they show: the equipment part
names and the questions of a first choice and of a purchase (the profession
names are the pack's class table, txt/attribute.txt).

  avatar.build(mc, pack_source)    called by make_content.py's build()

The selection window is the character's profession window
(character.py), whose avatar components that module lays out. The job
pictures and the introductions come from character.py too.
"""

import os

import items

W, H = 800, 480
# The pages' panel, below the frame's tabs (screen coordinates).
PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 50, 96, 700, 350

TEXTS = {
    "utilext.txt": {
        124: "Weapon", 126: "Armour", 127: "Belt", 128: "Boots", 129: "Gloves",
        132: "Cloak",
        249: "Not learned",
        250: "Buy {1%s} for your avatar for {0%d} diamonds?",
        258: "Choose {0%s} as your avatar's profession?",
    },
    "warning.txt": {
        1584: "The synchronisation could not be raised.",
    },
}

# The twenty values of the sheet, by label: both lists share the captions.
CAPTIONS = ["Strength", "Agility", "Intellect", "Spirit", "Attack", "Magic", "Crit", "Magic crit", "Accuracy",
            "Dodge", "Block", "Armour", "Warding", "Pierce", "Resist", "Crit damage", "Heal bonus", "Life steal",
            "Haste", "Level"]
SYNC_COLOURS = [(170, 70, 60), (60, 120, 170), (90, 150, 70), (170, 140, 60)]


def frame_layout(mc):
    # The skill page is the skill window's own layout (380 high from y 64):
    # it moves down below the tabs, and the frame reaches far enough down
    # to hold it.
    tabs = [mc.toggle("num%d" % (i + 1), 20 + 130 * i, 30, 120, 30, word)
            for i, word in enumerate(("ATTRIBUTES", "SKILLS", "SYNC", "PROFESSION"))]
    k = [mc.label("title", 20, 4, 300, 24, "AVATAR", textFontSize=18, focus=False)] + tabs + [
        mc.button("close", 700, 4, 30, 26, "X", mc.BUTTON_ALT)]
    return mc.hud_root("ui_hs_kuang", childs=[mc.canvas("totalcontainers", 0, 0, W, H, "c0000000", [
        mc.canvas("kuang", 30, 10, 740, 460, mc.PANEL, k)])])


def page_root(mc, name, childs):
    return mc.hud_root(name, childs=[mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("kuang", PAGE_X, PAGE_Y, PAGE_W, PAGE_H, "ff18222f", childs, focus=False)], focus=False)])


def attribute_layout(mc):
    cells = []
    for i in range(12):
        # Light, and the right column wide enough that an empty cell's dark
        # slot name ("Talisman", "Trousers") reads on it and fits.
        x, w = (2, 64) if i < 6 else (206, 82)
        cells.append(mc.canvas("itemshow%d" % (i + 1), x, 10 + 54 * (i % 6), w, 48, "ff9aa6ba", focus=False))
    k = [mc.canvas("roleshow", 66, 10, 140, 318, "ff141c28", focus=False),
         mc.canvas("equipshow", 0, 0, 280, 340, None, cells, focus=False),
         mc.canvas("zymz", 290, 10, 110, 56, "ff141c28", focus=False),
         mc.label("shili_c", 410, 12, 60, 20, "Power", textFontSize=13, textColor="ffb4c3d2", focus=False),
         mc.label("shili", 470, 12, 80, 20, "", textFontSize=15, focus=False),
         mc.label("timesmwz", 410, 40, 90, 20, "Form time", textFontSize=13, textColor="ffb4c3d2",
                  focus=False),
         mc.label("time", 500, 40, 60, 20, "", textFontSize=13, focus=False),
         mc.button("but1", 566, 10, 124, 32, "INTO FORM", mc.ACCENT, textFont="Arial,14,0"),
         mc.button("but2", 566, 10, 124, 32, "BACK", mc.BUTTON, textFont="Arial,14,0")]
    y = 74
    for caption, number, bar, colour in (("HP", "hpnum", "hpshow", "ffc83c3c"), ("MP", "mpnum", "spshow",
                                                                                   "ff3c64c8")):
        k += [mc.label(number + "_c", 290, y, 30, 18, caption, textFontSize=13, focus=False),
              mc.canvas(bar + "_bg", 320, y + 4, 240, 10, "ff0c1018", focus=False),
              mc.canvas(bar, 320, y + 4, 240, 10, colour, focus=False),
              mc.label(number, 570, y, 120, 18, "", textFontSize=13, focus=False)]
        y += 26
    k += [mc.toggle("bqbut1", 290, 128, 100, 26, "BASE"),
          mc.toggle("bqbut2", 396, 128, 100, 26, "COMBAT")]
    for i, caption in enumerate(CAPTIONS):
        x = 290 + 205 * (i // 10)
        y = 162 + 17 * (i % 10)
        k += [mc.label("c%d" % (i + 1), x, y, 100, 16, caption, textFontSize=12, textColor="ffb4c3d2",
                       focus=False),
              mc.label(str(i + 1), x + 100, y, 100, 16, "", textFontSize=12, focus=False)]
    return page_root(mc, "ui_hs_shuxing", k)


def sync_row_layout(mc):
    k = [mc.canvas("0", 6, 6, 58, 58, "ff101820", focus=False),
         mc.label("3", 76, 6, 200, 20, "", textFontSize=15, focus=False),
         mc.label("4", 76, 32, 120, 18, "", textFontSize=13, textColor="ffd2b43c", focus=False),
         mc.label("5", 200, 32, 270, 18, "", textFontSize=12, textColor="ffb4c3d2", focus=False),
         mc.label("9_c", 470, 8, 60, 18, "Essence", textFontSize=12, textColor="ffb4c3d2", focus=False),
         mc.label("9", 530, 8, 50, 18, "", textFontSize=13, focus=False),
         mc.label("10_c", 470, 36, 60, 18, "Marks", textFontSize=12, textColor="ffb4c3d2", focus=False),
         mc.label("10", 530, 36, 50, 18, "", textFontSize=13, focus=False),
         mc.button("7", 590, 20, 80, 30, "UPGRADE", mc.BUTTON, textFont="Arial,13,0"),
         mc.button("8", 590, 20, 80, 30, "UPGRADE", mc.BUTTON_ALT, textFont="Arial,13,0"),
         mc.button("11", 590, 20, 80, 30, "LEARN", mc.ACCENT, textFont="Arial,13,0"),
         mc.button("12", 590, 20, 80, 30, "LEARN", mc.BUTTON_ALT, textFont="Arial,13,0"),
         mc.image("manji", 590, 20, 80, 30, "ff8c3c50", childs=[
             mc.label("manji_t", 0, 6, 80, 18, "MAX", textFontSize=13, focus=False)], focus=False)]
    return ('<?xml version="1.0" encoding="UTF-8"?>' + mc.el(
        "UERoot", "ui_hs_tongbu_row", w=680, h=72, uiAnchor="TOP_LEFT", focus=False, childs=[
            mc.canvas("row", 0, 0, 680, 70, "ff223044", k, focus=False)]))


def sync_layout(mc):
    k = [mc.label("3_c", 14, 10, 70, 20, "Essence", textFontSize=13, textColor="ffb4c3d2", focus=False),
         mc.label("3", 84, 10, 80, 20, "", textFontSize=14, focus=False),
         mc.label("4_c", 180, 10, 60, 20, "Marks", textFontSize=13, textColor="ffb4c3d2", focus=False),
         mc.label("4", 240, 10, 80, 20, "", textFontSize=14, focus=False),
         mc.scroll("nrk", 10, 38, 680, 304, None, childs=[
             mc.file_node("1", 0, 0, 680, 72, "huashen/ui_hs_tongbu_row.gui.xml")])]
    return page_root(mc, "ui_hs_tongbu", k)


def change_layout(mc):
    k = [mc.scroll("hsgdk", 10, 10, 120, 330, "ff141c28", childs=[mc.toggle("zy99", 10, 6, 100, 50, "")]),
         mc.image("yy99", 0, 0, 10, 10, "ff3cb45a", visible=False, focus=False),
         mc.image("zy", 146, 10, 96, 96, "ff141c28", focus=False, x_scaleX=100, x_scaleY=100),
         mc.canvas("zyms", 254, 10, 250, 150, "ff141c28", focus=False),
         mc.canvas("zhiye", 516, 10, 174, 260, "ff101820", focus=False),
         mc.label("wmts1", 146, 284, 50, 20, "Price", textFontSize=13, textColor="ffb4c3d2", focus=False),
         mc.label("1", 196, 284, 60, 20, "", textFontSize=14, focus=False),
         mc.image("unname1", 256, 285, 18, 18, "ff7fd7ff", focus=False),
         mc.label("wmts2", 278, 284, 80, 20, "diamonds", textFontSize=13, textColor="ffb4c3d2", focus=False),
         mc.label("2_c", 146, 312, 110, 20, "Your diamonds", textFontSize=13, textColor="ffb4c3d2",
                  focus=False),
         mc.label("2", 256, 312, 80, 20, "", textFontSize=14, focus=False),
         mc.button("b10", 560, 290, 130, 36, "SWITCH", mc.ACCENT, textFont="Arial,14,0"),
         mc.button("b11", 560, 290, 130, 36, "BUY", mc.BUTTON, textFont="Arial,14,0")]
    return page_root(mc, "ui_hs_huanzhiye", k)


def layouts(mc):
    return {
        "huashen/ui_hs_kuang.gui.xml": frame_layout(mc),
        "huashen/ui_hs_shuxing.gui.xml": attribute_layout(mc),
        "huashen/ui_hs_tongbu.gui.xml": sync_layout(mc),
        "huashen/ui_hs_tongbu_row.gui.xml": sync_row_layout(mc),
        "huashen/ui_hs_huanzhiye.gui.xml": change_layout(mc),
    }


def pictures(mc, pack_source):
    folder = os.path.join(pack_source, "ui_edit", "res", "big_picture", "huashen")
    for n, colour in enumerate(SYNC_COLOURS, start=1):
        mc.write(os.path.join(folder, "%d.png" % n), mc.text_png(56, 56, "B%d" % n, colour))


def effects(mc, pack_source):
    # The preview figure's body effects, 4042 to 4049.
    for n in range(42, 50):
        name = "%06d" % (4000 + n)
        mc.effect(os.path.join(pack_source, "z2u", "effect", "effect_" + name, "output"), "effect.xml", name,
                  "Effects/Circles")
    # The synchronisation's level-up, shared with the pet screens: written
    # only when no other module wrote it first.
    level_up = os.path.join(pack_source, "uieffect", "chongwu", "lvup1.zip", "output")
    if not os.path.exists(os.path.join(level_up, "leup.xml")):
        mc.effect(level_up, "leup.xml", "lvup", "Effects/Stars")


def build(mc, pack_source):
    """Into the pack's source folder: layouts, pictures, effects and texts."""
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(mc, pack_source)
    effects(mc, pack_source)
    for table, entries in TEXTS.items():
        path = os.path.join(pack_source, "txt", table)
        items.add_missing(path, entries)
