"""Sample content of a dungeon run's end and of the tower of fate: the score
sheets of a dungeon (fuben/ui_fb_zhanji) and of a tower floor
(mingyunzhita/ui_myzt_tongguan), the card-flip reward (fuben/ui_fb_fanpai)
with its card back and faces (big_picture/fb1-3.png), the grade letters
(big_picture/fbs..fbe.png) and the flip effect (uieffect/fanpai), the
tower's page view with two pages of four floors (mingyunzhita/ui_mtzt,
pages "1" and "2"), the floor detail (mingyunzhita/ui_mtzt1), the floors'
pictures (dungeon/mingyunta/{N}.png) and the texts the windows name (the
reward's clock draws make_content's countdown ring and digits).
Built by make_content.py, which hands over its own helpers (`mc`).

  dungeon_results.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ffa0aab8"
GOLD = "ffe0c040"
DIAMOND = "ff50c8f0"
DARK = "ff141c28"
# A locked floor's mark (written by pictures()).
LOCK_PICTURE = "big_picture/mingyunzhita/suo.png"
CARD_W, CARD_H = 100, 140
FLOORS_A_PAGE = 4
# Grade letters by their file: the best first.
GRADES = [("fbs", "S", (230, 180, 40)), ("fba", "A", (200, 80, 60)), ("fbb", "B", (70, 140, 220)),
          ("fbc", "C", (80, 170, 90)), ("fbd", "D", (130, 130, 140)), ("fbe", "E", (90, 90, 100))]
# The floors of tools/standin/world_dungeons.py's tower.
FLOOR_PICTURES = {1: ("FLOOR 1", (90, 70, 140)), 2: ("FLOOR 2", (70, 110, 150)), 3: ("FLOOR 3", (130, 80, 60)),
                  4: ("FLOOR 4", (60, 120, 90)), 5: ("FLOOR 5", (140, 60, 90)), 6: ("FLOOR 6", (100, 100, 60))}
# The bonus rows of a score sheet: caption, first label, second label.
BONUSES = [("Team", "tx2", "tx3"), ("Speed", "tx4", "tx5"), ("Combo", "tx6", "tx7"), ("Skill", "tx14", "tx15"),
           ("VIP", "tx12", None), ("Event", "tx13", None), ("Legion", "tx10", "tx11"), ("Friends", "tx8", "tx9")]

TEXTS = {
    "warning.txt": {
        76: "No flips left", 96: "Flip this card for {0%d} diamonds?",
        97: "Wait {0%d} s for the free flips.", 111: "A free flip is still open. Leave anyway?",
        183: "Not enough gold. Flip for {0%s} instead?", 224: "Leave the dungeon now?",
        250: "No entries left. Pay {0%d} diamonds to enter {1%s}?", 251: "Enter {0%s}?"},
    "menu.txt": {126: "Free", 300: "No flips left", 301: "At most {0%d} flips"},
}


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 18, text, textFontSize=12, textColor=GREY, focus=False)


def value(mc, name, x, y, w=90, text=""):
    return mc.label(name, x, y, w, 20, text, focus=False)


def score_sheet(mc, name, title, third_text):
    rows = []
    for i, (word, first, second) in enumerate(BONUSES):
        y = 120 + 26 * i
        rows += [caption(mc, "b%d" % i, 20, y + 2, 90, word.upper()),
                 value(mc, first, 120, y, 80, third_text if first == "tx6" else "")]
        if second is not None:
            rows.append(value(mc, second, 210, y, 80, third_text if second == "tx7" else ""))
    # Whole-screen, as the reward that follows it.
    return mc.root(name, W, H, [mc.canvas("zjbg", 200, 20, 400, 440, DARK, [
        mc.label("title", 20, 10, 360, 26, title, textColor="ffffd060", textFontSize=18, focus=False),
        caption(mc, "c1", 20, 44, 90, "SCORE"), value(mc, "tx", 120, 42, 90),
        caption(mc, "c2", 20, 70, 90, "KILLS"), value(mc, "tx1", 120, 68, 90),
        mc.canvas("jb", 250, 40, 56, 56, DARK, focus=False),
        mc.canvas("jb1", 320, 40, 56, 56, DARK, focus=False)] + rows + [
        caption(mc, "c3", 20, 334, 90, "EXPERIENCE"), value(mc, "tx16", 120, 332, 100),
        caption(mc, "c4", 20, 360, 90, "GOLD"), value(mc, "tx17", 120, 358, 100),
        caption(mc, "c5", 20, 400, 90, "CLOSES IN"),
        mc.label("miaoshu", 120, 396, 60, 26, "", textFontSize=20, textColor="ffffd060", focus=False)])])


def card_flip(mc):
    return mc.root("ui_fb_fanpai", W, H, [mc.canvas("fpbg", 40, 20, 720, 440, DARK, [
        mc.label("title", 20, 10, 300, 26, "REWARD CARDS", textColor="ffffd060", textFontSize=18, focus=False),
        mc.canvas("daojishi", 620, 8, 60, 40, None, focus=False),
        mc.canvas("fanpaikuang", 20, 56, 680, 300, None, focus=False),
        caption(mc, "next", 20, 372, 110, "NEXT FLIP"),
        mc.image("mane", 130, 370, 20, 20, GOLD, visible=False, focus=False),
        mc.image("mane1", 130, 370, 20, 20, DIAMOND, visible=False, focus=False),
        value(mc, "tx1", 156, 370, 160),
        caption(mc, "g", 330, 372, 50, "GOLD"), value(mc, "goldshowed", 380, 370, 90),
        caption(mc, "d", 470, 372, 70, "DIAMONDS"), value(mc, "goldshowed1", 540, 370, 90),
        mc.toggle("checkbox0", 20, 400, 24, 24, ""),
        caption(mc, "cb", 52, 404, 300, "FLIP FOR DIAMONDS WITHOUT ASKING"),
        mc.button("close", 620, 396, 80, 32, "LEAVE", mc.BUTTON_ALT)])])


def floor_page(mc, number):
    slots = []
    for i in range(FLOORS_A_PAGE):
        suffix = "" if i == 0 else str(i)
        x = 12 + 160 * i
        # The lock starts hidden: the client shows it on a locked floor's
        # slot, and a page's slots past its last floor stay bare.
        slots += [mc.canvas("kuang" + suffix, x, 10, 150, 110, DARK),
                  mc.pictured("sd%d" % (i + 1), x + 120, 14, 24, 24, LOCK_PICTURE, visible=False),
                  mc.label("name" + suffix, x, 126, 150, 20, "", focus=False),
                  # The client sets the status left-aligned: its box starts
                  # so that the short status words sit under the card's middle.
                  mc.label("ms" + suffix, x + 55, 150, 95, 18, "", textFontSize=12, focus=False)]
    return mc.el("UEFileNode", str(number), 656 * (number - 1), 0, 656, 180, None, slots)


def arrow(mc, name, x, word):
    """A page arrow: a grey box with its arrow word."""
    return mc.image(name, x, 140, 36, 60, mc.BUTTON_ALT, childs=[
        mc.label(name + "_t", 0, 0, 36, 60, word, textFontSize=24, focus=False)])


def tower(mc):
    marks = [mc.toggle("but", 24 * i, 0, 18, 18, "", userTag=i + 1) for i in range(2)]
    # A page of the tower's frame (tower.py): clear, so the frame's panel,
    # tabs and "close" show around it.
    return mc.hud_root("ui_mtzt", [
        mc.label("name", 300, 14, 200, 26, "", textColor="ffffd060", textFontSize=18, focus=False),
        mc.canvas("total", 20, 50, 760, 320, DARK, [
            mc.scroll("huad", 52, 40, 656, 180, None, h_scroll=True, ShowSlider="false",
                      childs=[floor_page(mc, 1), floor_page(mc, 2)])]),
        arrow(mc, "but1", 24, "<"),
        arrow(mc, "but2", 740, ">"),
        mc.canvas("n1", 376, 300, 48, 18, None, marks),
        caption(mc, "cc", 20, 390, 90, "ENTRIES"), value(mc, "cishu", 110, 388, 80),
        mc.label("sm1", 220, 388, 300, 20, "Clear a floor to open the next.", textColor=GREY, focus=False),
        mc.label("sm2", 220, 410, 300, 20, "Rewards wait at every fifth floor.", textColor=GREY, focus=False),
        # The progress reward's mark, beside the button that opens it: a
        # gold "!" while it waits, a grey dash once taken.
        mc.image("wlqjl", 566, 426, 20, 20, GOLD, visible=False, focus=False, childs=[
            mc.label("wlqjl_t", 0, 0, 20, 20, "!", textColor="ff141c28", textFontSize=16, focus=False)]),
        mc.image("ylqjl", 566, 426, 20, 20, GREY, visible=False, focus=False, childs=[
            mc.label("ylqjl_t", 0, 0, 20, 20, "-", textColor="ff141c28", textFontSize=16, focus=False)]),
        mc.button("b1", 590, 380, 90, 32, "RECALL"),
        mc.button("jdjlk", 590, 420, 90, 32, "REWARDS")])


def floor_detail(mc):
    # Wide enough for a reward's name, which the client writes in its place.
    rewards = [mc.canvas("itemshow%d" % n, 20 + 74 * (n - 1), 254, 72, 48, DARK) for n in range(1, 6)]
    return mc.hud_root("ui_mtzt1", [mc.canvas("xqbg", 200, 40, 400, 400, mc.PANEL, [
        mc.label("name", 20, 10, 300, 26, "", textColor="ffffd060", textFontSize=18, focus=False),
        mc.canvas("kuang", 20, 46, 150, 110, DARK, focus=False),
        mc.pictured("sd1", 140, 50, 24, 24, LOCK_PICTURE),
        caption(mc, "c1", 190, 50, 90, "MONSTERS"), value(mc, "tx1", 290, 48, 90),
        caption(mc, "c2", 190, 76, 90, "GOLD"), value(mc, "tx2", 290, 74, 90),
        mc.canvas("ew", 190, 104, 200, 24, None, focus=False),
        mc.canvas("jsts", 20, 170, 360, 24, None, focus=False),
        mc.image("jts", 20, 204, 20, 20, DIAMOND, focus=False),
        mc.image("xiaohao", 44, 204, 60, 20, None, focus=False),
        mc.label("ewtz", 110, 202, 100, 20, "", textColor="ff50c8f0", focus=False),
        caption(mc, "c3", 20, 232, 90, "REWARDS")] + rewards + [
        mc.button("lq", 150, 340, 100, 36, "ENTER", mc.ACCENT),
        mc.button("close", 346, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def padlock_rows(size=24):
    """A padlock: a grey shackle over a gold body with a dark keyhole."""
    clear, steel, gold, hole = (0, 0, 0, 0), (190, 196, 206, 255), (214, 168, 52, 255), (40, 30, 20, 255)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx = x - 11.5
            ring = 4.5 <= ((dx * dx) + (y - 10.0) ** 2) ** 0.5 <= 7.0 and y <= 10
            legs = 10 < y < 12 and 4.5 <= abs(dx) <= 7.0
            body = 11 <= y <= 21 and 3 <= x <= 20
            keyhole = (abs(dx) <= 1.5 and 14 <= y <= 18) or (((dx * dx) + (y - 14.5) ** 2) <= 4.0)
            row.append(hole if body and keyhole else gold if body else steel if ring or legs else clear)
        rows.append(row)
    return rows


def pictures(mc, pack_source):
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    mc.write(os.path.join(big, "mingyunzhita", "suo.png"), mc.rgba_png(24, 24, padlock_rows()))
    for name, letter, rgb in GRADES:
        mc.write(os.path.join(big, name + ".png"), mc.text_png(56, 56, letter, rgb))
    mc.write(os.path.join(big, "fb2.png"), mc.text_png(CARD_W, CARD_H, "?", (60, 80, 140)))
    # Dark faces: the item's name in its quality colour reads on both.
    mc.write(os.path.join(big, "fb1.png"), mc.text_png(CARD_W, CARD_H, "", (110, 84, 30)))
    mc.write(os.path.join(big, "fb3.png"), mc.text_png(CARD_W, CARD_H, "", (50, 54, 66)))
    for n, (word, rgb) in FLOOR_PICTURES.items():
        mc.write(os.path.join(pack_source, "dungeon", "mingyunta", "%d.png" % n), mc.text_png(140, 100, word, rgb))
    mc.effect(os.path.join(pack_source, "uieffect", "fanpai"), "fanpai.xml", "texiao", "Effects/Stars")


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "fuben/ui_fb_zhanji.gui.xml": score_sheet(mc, "ui_fb_zhanji", "DUNGEON CLEARED", ""),
        "mingyunzhita/ui_myzt_tongguan.gui.xml": score_sheet(mc, "ui_myzt_tongguan", "FLOOR CLEARED", "--"),
        "fuben/ui_fb_fanpai.gui.xml": card_flip(mc),
        "mingyunzhita/ui_mtzt.gui.xml": tower(mc),
        "mingyunzhita/ui_mtzt1.gui.xml": floor_detail(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    pictures(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
