"""The sample content of the character windows: the attribute page of the
character frame, its title picker and details window, the profession change
window and the death window, their pictures (attribute, job and profession
pictures, the title mark, the level digits), the profession change's flash
and the texts they show.

  character.build(mc, pack_source)    called by make_content.py's build()

The layouts use make_content's helpers; the names and places the client
reads are the ones its windows look up.
"""

import os
import tables


# make_content's helpers, handed over by build() before anything is drawn.
_MC = None


def _mc():
    return _MC


W, H = 800, 480
BAR_W = 240

# The class names: one table, the pack's attribute.txt (text table 3, by
# profession code). Role creation's own copy in utilext.txt and every
# picture drawn here must say the same, so they read it from there.
CLASS_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pack", "txt", "attribute.txt")


def class_names():
    return tables.read_table(CLASS_TABLE)


_NAMES = class_names()
# The changed professions: code -> (name, description), and their pictures
# as the windows name them (normal, pressed).
DESCRIPTIONS = {
    2: "Holds the line with shield and blade.",
    3: "Trades guard for raw fury.",
    4: "Quick thrusts, quicker feet.",
    5: "Every blow drains the foe.",
    12: "Arrows from far away.",
    13: "One shot, well placed.",
    14: "Traps and a loyal hound.",
    15: "Strikes from the shadows.",
    22: "Spells of frost and fire.",
    23: "Sees the blow before it lands.",
    24: "Curses that linger.",
    25: "Raw arcane power.",
    32: "Mends the wounds of friends.",
    33: "Holy light against the dark.",
    34: "The meadow fights beside him.",
    35: "Spirits answer his call.",
}
PROFESSIONS = {code: (_NAMES[code], text) for code, text in DESCRIPTIONS.items()}
# (code, text id, normal picture, pressed picture) as the client's table has them.
ROWS = [(2, 16, 2, 2), (3, 18, 10, 10), (4, 20, 1, 1), (5, 22, 9, 9), (12, 26, 61, 6), (13, 28, 14, 14),
        (14, 30, 5, 5), (15, 32, 13, 13), (32, 36, 8, 8), (33, 38, 16, 16), (34, 40, 7, 7), (35, 42, 15, 15),
        (22, 46, 41, 4), (23, 48, 12, 12), (24, 50, 3, 3), (25, 52, 11, 11)]
# The four first classes, by band (codes 1, 11, 21, 31).
BASE = {band + 1: _NAMES[10 * band + 1] for band in range(4)}
CLASS_COLOURS = [(150, 70, 60), (70, 130, 70), (70, 90, 160), (150, 130, 60)]


def attribute_layout():
    mc = _mc()
    k = [mc.canvas("roleshow", 10, 10, 200, 360, "ff141c28", focus=False),
         mc.canvas("job", 220, 10, 240, 140, None, focus=False),
         mc.button("titleshow", 220, 150, 240, 30, "", mc.ACCENT),
         mc.canvas("rolelevel", 220, 188, 60, 26, "ff141c28", focus=False),
         mc.label("nameshow", 288, 190, 172, 22, "", textFontSize=16, focus=False),
         mc.image("yscz", 220, 220, 110, 18, "ff3c8c50", childs=[mc.label("yscz_t", 0, 1, 110, 16, "AVATAR READY",
                                                                    textFontSize=11, focus=False)],
                  visible=False, focus=False),
         mc.image("hscz", 340, 220, 120, 18, "ff8c3c50", childs=[mc.label("hscz_t", 0, 1, 120, 16, "AVATAR FORM",
                                                                    textFontSize=11, focus=False)],
                  visible=False, focus=False)]
    y = 244
    for caption, text, bar, colour in (("HP", "rolehp", "hpshow", "ffc83c3c"), ("SP", "rolesp", "spshow", "ff3c64c8"),
                                       ("EXP", "roleexp", "expshow", "ffd2b43c")):
        k += [mc.label(text + "_c", 220, y, 40, 18, caption, textFontSize=13, focus=False),
              mc.label(text, 260, y, 200, 18, "", textFontSize=13, focus=False),
              mc.canvas(text + "_bg", 220, y + 20, BAR_W, 10, "ff0c1018", focus=False),
              mc.canvas(bar, 220, y + 20, BAR_W, 10, colour, focus=False)]
        y += 40
    rows = [("Power", "powershow"), ("Agility", "agilityshow"), ("Intellect", "intelligenceshow"),
            ("Spirit", "spiritshow"), ("Attack", "physicalattacksshow"), ("Magic", "magicalattacksshow"),
            ("Defence", "physicaldefenseshow"), ("Warding", "magicdefenseshow"), ("Crit", "physicalcritshow"),
            ("Magic crit", "magiccritshow"), ("Speed", "speedshow"), ("Legion", "legionshow"),
            ("Arena", "jjjf"), ("Battle", "zcjf"), ("Rank", "poxx"), ("Grade", "jxz")]
    for i, (caption, name) in enumerate(rows):
        k += [mc.label(name + "_c", 480, 10 + 20 * i, 100, 18, caption, textFontSize=13, textColor="ffb4c3d2",
                       focus=False),
              mc.label(name, 580, 10 + 20 * i, 130, 18, "", textFontSize=13, focus=False)]
    k.append(mc.button("b1", 560, 340, 140, 30, "DETAILS", mc.BUTTON))
    return mc.hud_root("ui_shuxing", [mc.canvas("totalcontainers", 40, 64, 720, 380, mc.PANEL, [
        mc.canvas("kuang", 0, 0, 720, 380, None, k, focus=False)], focus=False)])


def title_layout():
    mc = _mc()
    entry = mc.canvas("kuang1", 0, 0, 240, 40, "ff2a3a50", [
        mc.button("pindao", 0, 0, 240, 40, "", "00000000"),
        mc.canvas("xian", 10, 38, 220, 2, "ff5a6e8c", focus=False)])
    # Placed under the title button by the page: its own size, from the top-left.
    return ('<?xml version="1.0" encoding="UTF-8"?>' + mc.el(
        "UERoot", "ui_chenghaoliebiao", w=240, h=300, uiAnchor="TOP_LEFT", focus=False, childs=[
            mc.canvas("totalcontainers", 0, 0, 240, 300, None, [
                mc.canvas("kuang", 0, 0, 240, 300, "ff1a2434", [
                    mc.scroll("gun", 0, 0, 240, 300, None, False, childs=[entry])])], focus=False)]))


DETAIL_ROWS = ["Hit points", "Spirit", "Hit", "Dodge", "Attack", "Magic", "Crit rate", "Magic crit", "Block",
               "Pierce", "Resist", "Armour", "Warding", "Crit damage", "Heal bonus", "Life steal", "Reflect",
               "Haste", "Tenacity", "Level"]


def detail_layout():
    mc = _mc()
    rows = [mc.label("title", 20, 10, 300, 24, "ALL ATTRIBUTES", textFontSize=16, focus=False)]
    for i, caption in enumerate(DETAIL_ROWS):
        x = 20 + 240 * (i // 10)
        y = 44 + 30 * (i % 10)
        rows += [mc.label("c%d" % (i + 1), x, y, 120, 22, caption, textFontSize=13, textColor="ffb4c3d2",
                          focus=False),
                 mc.label(str(i + 1), x + 120, y, 100, 22, "", textFontSize=13, focus=False)]
    rows.append(mc.button("close", 456, 6, 30, 26, "X", mc.BUTTON_ALT))
    return mc.hud_root("ui_shuxingxiangqing", [mc.canvas("totalcontainers", 0, 0, W, H, "80000000", [
        mc.canvas("kuang", 150, 60, 500, 360, mc.PANEL, rows)])])


def death_layout():
    mc = _mc()
    k = [mc.label("title", 20, 12, 360, 26, "YOU HAVE FALLEN", textFontSize=18, focus=False),
         mc.canvas("sharenxinxi", 20, 44, 360, 28, None, focus=False),
         mc.button("fuchoubut", 280, 76, 100, 26, "REVENGE", mc.ACCENT, visible=False),
         mc.label("mianzhantixing", 20, 78, 250, 22, "Take revenge on your foe:", textFontSize=12, visible=False,
                  focus=False),
         mc.image("miao", 20, 108, 220, 30, None, childs=[mc.label("miao_t", 0, 6, 150, 18, "Back at the gate in",
                                                             textFontSize=13, focus=False)], focus=False),
         mc.image("miao1", 20, 108, 220, 30, None, childs=[mc.label("miao1_t", 0, 6, 150, 18, "Back at the gate in",
                                                              textFontSize=13, focus=False)],
                  visible=False, focus=False),
         mc.label("miaosh", 160, 108, 60, 30, "", focus=False),
         mc.label("miaosh1", 250, 108, 60, 30, "", focus=False),
         mc.canvas("biankuang", 20, 146, 360, 34, "ff141c28", focus=False),
         mc.image("jiage", 28, 150, 150, 26, "ff2c6e9c", childs=[mc.label("jiage_t", 4, 4, 142, 18, "In place: 20 gems",
                                                                    textFontSize=12, focus=False)], focus=False),
         mc.image("gs", 28, 150, 26, 26, "ffb4823c", visible=False, focus=False),
         mc.label("gs1", 60, 152, 60, 22, "", visible=False, focus=False),
         mc.label("diamondshowed_c", 200, 152, 100, 22, "Your gems", textFontSize=12, focus=False),
         mc.label("diamondshowed", 300, 152, 70, 22, "", focus=False),
         mc.label("djbz", 20, 186, 170, 20, "", textFontSize=12, focus=False),
         mc.label("djbz1", 200, 186, 170, 20, "", textFontSize=12, focus=False),
         mc.button("b1", 20, 216, 170, 36, "REVIVE AT GATE", mc.BUTTON),
         mc.button("b2", 210, 216, 170, 36, "REVIVE HERE", mc.ACCENT),
         mc.button("b3", 20, 216, 170, 36, "LEAVE THE MAP", mc.BUTTON_ALT, visible=False),
         mc.button("close", 364, 6, 30, 26, "X", mc.BUTTON_ALT)]
    return mc.hud_root("ui_fuhuo", childs=[mc.canvas("totalcontainers", 0, 0, W, H, "80000000", [
        mc.canvas("kuang", 200, 100, 400, 270, mc.PANEL, k)])])


def profession_layout():
    mc = _mc()
    # The avatar's first choice shows the same window with its own title,
    # list and button ("hsbt", "hszyxz", "hsqd") in place of these.
    k = [mc.image("bt", 0, 0, 320, 36, None, childs=[
             mc.label("title", 20, 10, 300, 24, "CHOOSE YOUR PATH", textFontSize=18, focus=False)], focus=False),
         mc.image("hsbt", 0, 0, 320, 36, None, childs=[
             mc.label("hstitle", 20, 10, 300, 24, "CHOOSE YOUR AVATAR", textFontSize=18, focus=False)],
                  visible=False, focus=False),
         mc.canvas("zyxz", 0, 0, 130, 300, None, [
             mc.label("zy1_c", 20, 40, 120, 18, "Now", textFontSize=13, focus=False),
             mc.image("zy1", 20, 60, 100, 100, "ff141c28", focus=False, x_scaleX=100, x_scaleY=100),
             mc.toggle("zy2", 20, 180, 100, 50, ""),
             mc.toggle("zy3", 20, 240, 100, 50, "")], focus=False),
         mc.canvas("hszyxz", 10, 40, 120, 370, None, [
             mc.scroll("hsgdk", 0, 0, 120, 370, "ff141c28", childs=[mc.toggle("zy99", 10, 6, 100, 50, "")])],
                   visible=False, focus=False),
         mc.image("zy", 140, 60, 120, 120, "ff141c28", focus=False, x_scaleX=100, x_scaleY=100),
         mc.canvas("zyms", 140, 190, 260, 150, "ff141c28", focus=False),
         mc.canvas("zhiye", 420, 40, 240, 300, "ff101820", focus=False),
         mc.button("qd", 280, 360, 120, 36, "CHANGE", mc.ACCENT),
         mc.button("hsqd", 280, 360, 120, 36, "CHOOSE", mc.ACCENT, visible=False),
         mc.button("close", 644, 6, 30, 26, "X", mc.BUTTON_ALT)]
    return mc.hud_root("ui_zhuanzhi", childs=[mc.canvas("totalcontainers", 0, 0, W, H, "c0000000", [
        mc.canvas("kuang", 60, 30, 680, 420, mc.PANEL, k)])])


def layouts():
    return {
        "shuxing/ui_shuxing.gui.xml": attribute_layout(),
        "shuxing/ui_chenghaoliebiao.gui.xml": title_layout(),
        "shuxing/ui_shuxingxiangqing.gui.xml": detail_layout(),
        "shuxing/ui_zhuanzhi.gui.xml": profession_layout(),
        "fuben/ui_fuhuo.gui.xml": death_layout(),
    }


# fonts/lvnum.png: the level digits, 16 x 22 each.
LEVEL_DIGIT_CELL = (16, 22)
LEVEL_DIGIT_INK = (250, 210, 90)


def pictures(src):
    mc = _mc()
    big = os.path.join(src, "ui_edit", "res", "big_picture")
    # attributeNN: by band and gender in nation 1 and the others.
    bands = {1: 0, 2: 0, 7: 0, 8: 0, 3: 1, 4: 1, 9: 1, 10: 1, 13: 2, 14: 2, 15: 2, 16: 2, 5: 3, 6: 3, 11: 3, 12: 3}
    for n, band in bands.items():
        mc.write(os.path.join(big, "attribute", "attribute%02d.png" % n),
                 mc.text_png(160, 220, BASE[band + 1], CLASS_COLOURS[band]))
    for code in range(1, 36):
        band = min(code // 10, 3)
        mc.write(os.path.join(big, "job", "job%d.png" % code), mc.text_png(96, 96, str(code), CLASS_COLOURS[band]))
    for n, name in BASE.items():
        mc.write(os.path.join(big, "job", "zz_%d.png" % n), mc.text_png(100, 100, name, CLASS_COLOURS[n - 1]))
    for code, _text, normal, pressed in ROWS:
        band = code // 10
        name = PROFESSIONS[code][0]
        mc.write(os.path.join(big, "job", "zz_jopb%d.png" % normal), mc.text_png(100, 50, name, CLASS_COLOURS[band]))
        mc.write(os.path.join(big, "job", "zz_jopa%d.png" % pressed),
                 mc.text_png(100, 50, name, (230, 190, 80), (40, 30, 10)))
    mc.write(os.path.join(src, "fonts", "lvnum.png"), mc.digits_png(LEVEL_DIGIT_INK, LEVEL_DIGIT_CELL))


def effects(src):
    """The flash over a player whose profession the world changed."""
    _mc().effect(os.path.join(src, "z2u", "effect", "effect_004009", "output"), "effect.xml", "004009",
                 "Effects/Stars")


def texts():
    """Entries of tables 6 (warning.txt) and 8 (roleintro.txt)."""
    intro = {}
    for code, text_id, _normal, _pressed in ROWS:
        name, description = PROFESSIONS[code]
        intro[text_id - 1] = name
        intro[text_id] = description
    return {
        "warning.txt": {
            215: "You have no titles yet.",
            228: "Become a {0%s} for 200 gold? The choice cannot be undone.",
            322: "You were slain by {0%s}.",
            323: "{0%s} has slain you.",
        },
        "roleintro.txt": intro,
    }


def build(mc, pack_source):
    """Into the pack's source folder: layouts, pictures and texts."""
    global _MC
    _MC = mc
    for name, text in layouts().items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(pack_source)
    effects(pack_source)
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
