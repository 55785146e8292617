"""Sample content of the rewards hub's four pages and the online-time gift
bag: the rewards page with its category and entry rows
(lingjiang/ui_jiangli, its entry row lingjiang/ui_jiangli_1), the activity
points page with its bar, four boxes and activity row
(lingjiang/ui_huoyuedu, its row lingjiang/ui_huoyuedu_1), the sign-in
calendar with its reward row (lingjiang/ui_qiandao, its row
lingjiang/ui_qiandao_1), the gift bag with four gift blocks
(beibao/ui_zaixianlibao, its block beibao/ui_zaixianlibao_1), the category
pictures, the box digits and the texts the pages name. The gift code page
uses the landed cdkey dialog. Called by rewards.build.

  reward_hub.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
DARK = "ff141c28"
PANEL = "ff1e2838"
CELL = "ff2a3650"
GOLD = "ffd8a830"
GREEN = "ff3c9c5a"
RED = "ffc83c3c"
GREY = "ff505a68"
# A signed day's mark: dark enough for the green weekend and white weekday digits.
SIGNED = "ff2a5a80"
ENTRY_ROW = "lingjiang/ui_jiangli_1.gui.xml"
ACTIVITY_ROW = "lingjiang/ui_huoyuedu_1.gui.xml"
SIGN_IN_ROW = "lingjiang/ui_qiandao_1.gui.xml"
GIFT_BLOCK = "beibao/ui_zaixianlibao_1.gui.xml"
GIFTS = 4
# The categories' pictures: (number, word, colour).
CATEGORY_PICTURES = [(1, "GROW", (70, 120, 190)), (2, "WEALTH", (190, 150, 40)), (3, "CRAFT", (120, 90, 160))]

TEXTS = {
    "utilext.txt": {176: "Points ", 217: "Reward claimed!"},
    "warning.txt": {539: "Battlefield"},
    "cdkey-exchange.txt": {1: "GIFT CODE", 2: "Type your code", 3: "Enter a gift code to receive its reward.",
                           4: "EXCHANGE", 5: "Type a gift code first."},
}


def plain(mc, name, x, y, w, h, text, **a):
    a.setdefault("focus", False)
    return mc.label(name, x, y, w, h, text, **a)


def mark(mc, name, x, y, w, h, bg, word, visible=False, colour="ffffffff"):
    return mc.image(name, x, y, w, h, bg, visible=visible, focus=False, childs=[
        plain(mc, "t", 0, (h - 18) // 2, w, 18, word, textAlign="CENTER", textFontSize=12, textColor=colour)])


def rewards_page(mc):
    category = mc.canvas("nk1", 0, 0, 210, 70, focus=False, childs=[
        mc.toggle("bt1", 0, 0, 210, 66, ""),
        plain(mc, "sz2", 150, 46, 56, 18, "", textFontSize=12),
        mark(mc, "cj", 184, 4, 22, 22, RED, "", visible=True),
        plain(mc, "sz1", 184, 6, 22, 18, "", textAlign="CENTER", textFontSize=12)])
    return mc.root("ui_jiangli", W, H, [
        mc.canvas("totalcontainers", 20, 86, 760, 380, focus=False),
        plain(mc, "cap", 36, 96, 160, 20, "Achievement points", textColor="ffd8e0ea"),
        mc.image("jingyan0", 200, 98, 380, 16, CELL, focus=False),
        mc.image("jingyan1", 200, 98, 380, 16, GOLD, focus=False),
        plain(mc, "txt3", 590, 96, 80, 20, ""),
        mc.button("22", 670, 92, 96, 28, "RANKING", mc.BUTTON),
        mc.scroll("kuang", 30, 126, 224, 330, DARK, ShowSlider="false", childs=[category]),
        mc.scroll("kuang2", 262, 126, 508, 330, DARK, childs=[mc.file_node("1", 4, 0, 496, 100, ENTRY_ROW)]),
    ], bg=None)


def entry_row(mc):
    return mc.root("ui_jiangli_1", 496, 100, [
        mc.canvas("3", 8, 18, 64, 64, CELL),
        plain(mc, "txt", 84, 6, 260, 20, "", textColor="ffffe080"),
        mc.canvas("txt1", 84, 30, 280, 36, focus=False),
        mc.canvas("nk22", 84, 74, 200, 14, CELL, focus=False, childs=[
            mc.image("jingyan1", 0, 0, 200, 14, GREEN, focus=False)]),
        plain(mc, "txt3", 292, 72, 80, 18, "", textFontSize=12),
        plain(mc, "cap", 376, 6, 50, 20, "Points", textColor="ffd8e0ea", textFontSize=12),
        plain(mc, "12", 430, 6, 56, 20, ""),
        mc.button("lq", 384, 40, 104, 34, "CLAIM", mc.ACCENT, visible=False),
        mc.button("lq1", 384, 40, 104, 34, "LATER", GREY, visible=False),
        mark(mc, "bj", 384, 40, 104, 34, GREEN, "CLAIMED"),
        mc.button("lq2", 384, 40, 104, 34, "DOWNLOAD", mc.BUTTON, visible=False),
    ], bg=PANEL)


def activity_page(mc):
    childs = [mc.canvas("totalcontainers", 20, 86, 760, 380, focus=False),
              mc.image("expbg", 50, 116, 30, 300, CELL, focus=False),
              mc.image("expimage", 50, 116, 30, 300, GREEN, focus=False),
              plain(mc, "a5", 22, 426, 88, 36, "", textAlign="CENTER", textColor="ffffe080")]
    for i in range(4):
        x = 130 + 160 * i
        childs += [mc.canvas("lw%d" % (4 - i), x, 92, 64, 64, CELL),
                   mark(mc, "f%d" % (4 - i), x, 136, 64, 20, GREEN, "DONE"),
                   plain(mc, "a%d" % (i + 1), x - 8, 158, 80, 30, "")]
    childs.append(mc.scroll("wk1", 110, 196, 660, 262, DARK, childs=[
        mc.file_node("tm1", 0, 0, 650, 64, ACTIVITY_ROW)]))
    return mc.root("ui_huoyuedu", W, H, childs, bg=None)


def activity_row(mc):
    return mc.root("ui_huoyuedu_1", 650, 64, [
        mc.canvas("3", 6, 4, 56, 56, CELL),
        plain(mc, "1", 70, 6, 300, 24, ""),
        plain(mc, "2", 380, 6, 60, 24, ""),
        mark(mc, "f", 450, 10, 70, 24, GREEN, "FINISHED"),
        plain(mc, "wenzi", 70, 36, 140, 20, ""),
        mc.button("qw", 550, 14, 90, 34, "GO", mc.ACCENT),
    ], bg=PANEL)


def sign_in_page(mc):
    childs = [mc.canvas("total", 20, 86, 760, 380, focus=False),
              mc.canvas("waikuang", 30, 96, 360, 360, DARK, focus=False),
              plain(mc, "cap", 44, 100, 120, 20, "Days signed:", textColor="ffd8e0ea"),
              plain(mc, "tianshu", 164, 100, 60, 20, "", textColor="ffffe080")]
    for c, day in enumerate(["SU", "MO", "TU", "WE", "TH", "FR", "SA"]):
        childs.append(plain(mc, "h%d" % c, 44 + 48 * c, 126, 44, 18, day, textColor="ffd8e0ea", textFontSize=12))
    for r in range(1, 7):
        for c in range(7):
            n = 10 * r + c + 1
            x, y = 44 + 48 * c, 148 + 50 * (r - 1)
            childs += [mark(mc, "bs%d" % n, x, y, 44, 44, SIGNED, ""),
                       plain(mc, str(n), x + 12, y + 12, 30, 20, "")]
    childs.append(mc.scroll("kgd", 400, 96, 370, 360, DARK, ShowSlider="false", childs=[
        mc.file_node("1", 5, 4, 360, 70, SIGN_IN_ROW)]))
    return mc.root("ui_qiandao", W, H, childs, bg=None)


def sign_in_row(mc):
    return mc.root("ui_qiandao_1", 360, 70, [
        mc.canvas("k", 6, 6, 56, 56, CELL),
        plain(mc, "ts", 70, 24, 170, 20, ""),
        mc.button("lq", 250, 16, 100, 36, "CLAIM", mc.ACCENT, visible=False),
        mc.button("lq1", 250, 16, 100, 36, "NOT YET", GREY, visible=False),
        mark(mc, "lq2", 250, 16, 100, 36, GREEN, "CLAIMED"),
    ], bg=PANEL)


def gift_bag(mc):
    childs = [plain(mc, "title", 180, 10, 200, 24, "ONLINE GIFTS", textColor="ffffd060", textAlign="CENTER"),
              mc.button("close", 506, 6, 44, 32, "X", mc.BUTTON_ALT)]
    # The plain slots lie under the blocks: a gift shown plainly hides its block.
    for i in range(GIFTS):
        y = 50 + 84 * i
        suffix = "" if i == 0 else str(i)
        childs += [mc.canvas(str(i + 1), 28, y + 6, 64, 64, CELL),
                   plain(mc, "wpm" + suffix, 104, y + 10, 200, 20, ""),
                   plain(mc, "zxsj" + suffix, 104, y + 40, 200, 20, "")]
    for i in range(GIFTS):
        childs.append(mc.file_node("u%d" % (i + 1), 20, 50 + 84 * i, 520, 76, GIFT_BLOCK))
    return mc.root("ui_zaixianlibao", 560, 400, childs)


def gift_block(mc):
    return mc.root("ui_zaixianlibao_1", 520, 76, [
        mc.toggle("bbtt1", 0, 0, 520, 76, "", PANEL),
        mc.canvas("1", 8, 6, 64, 64, CELL),
        plain(mc, "wpm", 84, 10, 200, 20, ""),
        plain(mc, "zxsj", 84, 40, 200, 20, ""),
        mark(mc, "sy", 292, 24, 30, 30, GOLD, "T", colour="ff201000"),
        plain(mc, "sy1", 328, 28, 80, 22, ""),
        mc.button("qd1", 410, 20, 100, 36, "WAIT", GREY, visible=False),
        mc.button("qd", 410, 20, 100, 36, "CLAIM", mc.ACCENT, visible=False),
    ], bg=None)


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "lingjiang/ui_jiangli.gui.xml": rewards_page(mc),
        ENTRY_ROW: entry_row(mc),
        "lingjiang/ui_huoyuedu.gui.xml": activity_page(mc),
        ACTIVITY_ROW: activity_row(mc),
        "lingjiang/ui_qiandao.gui.xml": sign_in_page(mc),
        SIGN_IN_ROW: sign_in_row(mc),
        "beibao/ui_zaixianlibao.gui.xml": gift_bag(mc),
        GIFT_BLOCK: gift_block(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for n, word, rgb in CATEGORY_PICTURES:
        mc.write(os.path.join(ui, "res", "big_picture", "lingjiang", "lingjiang%d.png" % n),
                 mc.text_png(120, 40, word, rgb))
    mc.write(os.path.join(pack_source, "fonts", "hydd.png"), mc.digits_png((130, 130, 140), (14, 26)))
    mc.write(os.path.join(pack_source, "fonts", "hydu.png"), mc.digits_png((255, 220, 80), (14, 26)))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
