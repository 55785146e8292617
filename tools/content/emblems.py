"""The sample content of the skill emblem screens (normal and avatar, one
layout) and the emblem detail tip: jineng/ui_wenzhang.gui.xml,
jineng/ui_xiangqingwz.gui.xml, the emblem pictures (wz<n>a learned,
wz<n>b not yet), the skill tabs' pictures (jn<n>a checked, jn<n>b not),
the avatar skills' icons and the texts the screens format. The upgrade
sound "bsxq" and the level-up effect come from the enhancement and avatar
modules.

  emblems.build(mc, pack_source)    called by make_content.py's build()
"""

import os

W, H = 800, 480
ROW_Y = [150, 236, 322]
ROW_H = 80
SMALL = "Arial,13,0"

# Emblem picture n: (word, colour); both stand-ins use 2 to 4 (the skills
# module's 1 is the detail window's large one).
EMBLEMS = {2: ("FANG", (190, 90, 60)), 3: ("WING", (70, 140, 200)), 4: ("EYE", (150, 110, 200))}
# Tab picture n: (word, colour).
TABS = {1: ("I", (200, 120, 60)), 2: ("II", (80, 150, 110)), 3: ("III", (120, 100, 190)),
        4: ("IV", (180, 80, 120)), 5: ("V", (90, 130, 170))}
# The avatar skills' icons, after the normal skills' 1 to 10.
AVATAR_ICONS = {21: ("ROAR", (210, 100, 60)), 22: ("CLAW", (180, 60, 90)), 23: ("HIDE", (90, 140, 90)),
                24: ("HOWL", (100, 90, 180)), 25: ("FURY", (200, 60, 40)), 26: ("MOON", (70, 120, 190))}
ICON = 56


def row(mc, n, y):
    """Emblem row n: the highlight toggle behind (unchecked is the chosen
    row), the tap target over it, and its pictures and labels."""
    s = str(n)
    return [
        mc.el("UEToggleButton", "tb" + s, 20, y, 560, ROW_H - 6, "ff3a5a80", down="ff222c3c", focus=False,
              isChecked="true"),
        mc.canvas("x%s1" % s, 20, y, 560, ROW_H - 6, None, [
            mc.canvas(s + "2", 8, 6, 62, 62, "ff101820", focus=False),
            mc.image("x%s3" % s, 8, 6, 62, 62, "a0000000", childs=[
                mc.label("x%s3_t" % s, 4, 22, 54, 18, "LOCKED", textFontSize=11, focus=False)],
                visible=False, focus=False),
            mc.label("x%s%s3" % (s, s), 74, 4, 60, 18, "IN USE", textColor="ffffd040", textFontSize=12,
                     visible=False, focus=False),
            mc.label("x%s4" % s, 140, 4, 200, 20, "", focus=False),
            mc.label("x%s9" % s, 350, 4, 200, 20, "", focus=False),
            mc.label("x%s6" % s, 74, 28, 300, 40, "", focus=False),
            mc.label("x%s7_t" % s, 390, 28, 60, 18, "Value", textFontSize=12, focus=False),
            mc.label("x%s7" % s, 450, 28, 100, 18, "", focus=False),
            mc.label("x%s8_t" % s, 390, 48, 60, 18, "Lasts", textFontSize=12, focus=False),
            mc.label("x%s8" % s, 450, 48, 100, 18, "", focus=False)]),
    ]


def screen_layout(mc):
    tabs = [mc.el("UEToggleButton", "BTB%d" % i, 20 + 70 * (i - 1), 10, 64, 40, "ff2a3446", down="ff3cb45a")
            for i in range(1, 6)]
    skill = [mc.canvas("z1", 20, 62, 64, 64, "ff101820"),
             mc.label("z2", 96, 62, 240, 22, "", focus=False),
             mc.label("z3", 96, 86, 240, 20, "", focus=False),
             mc.label("z7", 340, 62, 420, 60, "", focus=False)]
    rows = []
    for n, y in enumerate(ROW_Y, start=1):
        rows += row(mc, n, y)
    side = [mc.button("but5", 600, 160, 150, 34, "LEARN"),
            mc.button("but2", 600, 160, 150, 34, "UPGRADE", visible=False),
            mc.button("but1", 600, 204, 150, 34, "PUT ON", mc.ACCENT, visible=False),
            mc.button("but4", 600, 204, 150, 34, "TAKE OFF", mc.BUTTON_ALT, visible=False),
            mc.label("ksj", 600, 260, 150, 20, "Ready to upgrade", textColor="ff70e070", focus=False),
            mc.canvas("cdkuang", 596, 256, 158, 28, "ff402a20", visible=False, focus=False),
            mc.label("cd1", 600, 260, 150, 20, "", textColor="ffffd040", focus=False),
            mc.button("but3", 600, 292, 150, 30, "FINISH NOW", mc.ACCENT, visible=False, textFont=SMALL),
            mc.label("ljjbnum_t", 600, 340, 80, 18, "Total", textFontSize=12, focus=False),
            mc.label("ljjbnum", 680, 340, 80, 18, "", focus=False),
            mc.label("ljsjnum_t", 600, 362, 80, 18, "Time", textFontSize=12, focus=False),
            mc.label("ljsjnum", 680, 362, 80, 18, "", focus=False),
            mc.button("close", 744, 8, 36, 30, "X", mc.BUTTON_ALT)]
    return mc.hud_root("ui_wenzhang", [mc.canvas("kuang", 10, 10, 780, 460, mc.PANEL, tabs + skill + rows + side)])


def tip_layout(mc):
    return mc.hud_root("ui_xiangqingwz", [mc.canvas("kuang", 220, 120, 360, 220, mc.PANEL, [
        mc.canvas("1", 16, 16, 64, 64, "ff101820"),
        mc.label("2", 92, 18, 220, 22, "", focus=False),
        mc.label("3_t", 92, 46, 60, 20, "Level", textFontSize=13, focus=False),
        mc.label("3", 152, 46, 80, 20, "", focus=False),
        mc.label("4", 16, 96, 328, 100, "", focus=False),
        mc.button("close", 318, 6, 34, 28, "X", mc.BUTTON_ALT)])])


def pictures(mc, pack_source):
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture", "wz")
    for n, (word, rgb) in EMBLEMS.items():
        mc.write(os.path.join(big, "wz", "wz%da.png" % n), mc.text_png(62, 62, word, rgb))
        grey = sum(rgb) // 3
        mc.write(os.path.join(big, "wz", "wz%db.png" % n), mc.text_png(62, 62, word, (grey, grey, grey)))
    for n, (word, rgb) in TABS.items():
        mc.write(os.path.join(big, "jineng", "jn%da.png" % n), mc.text_png(64, 40, word, rgb))
        dim = tuple(c // 2 for c in rgb)
        mc.write(os.path.join(big, "jineng", "jn%db.png" % n), mc.text_png(64, 40, word, dim, (190, 190, 190)))
    for n, (word, rgb) in AVATAR_ICONS.items():
        mc.write(os.path.join(pack_source, "skillicon", "%d.png" % n), mc.text_png(ICON, ICON, word, rgb))
        grey = sum(rgb) // 3
        mc.write(os.path.join(pack_source, "skillicongray", "%d.png" % n),
                 mc.text_png(ICON, ICON, word, (grey, grey, grey), (200, 200, 200)))


def texts():
    """The screens' own entries of table 6 (warning.txt); 3/88 and the tree's
    and detail's texts (6/37, 55, 56, 143, 144, 226, 227, 320, 341) come
    with the skills module."""
    return {"warning.txt": {339: " to unlock", 340: "Choose an emblem first."}}


def build(mc, pack_source):
    """Into the pack's source folder: the two layouts, pictures and texts."""
    mc.write(os.path.join(pack_source, "ui_edit", "jineng", "ui_wenzhang.gui.xml"),
             screen_layout(mc).encode("utf-8"))
    mc.write(os.path.join(pack_source, "ui_edit", "jineng", "ui_xiangqingwz.gui.xml"),
             tip_layout(mc).encode("utf-8"))
    pictures(mc, pack_source)
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
