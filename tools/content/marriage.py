"""Sample content of the marriage NPC's windows, the intimacy windows, the
chat picker's pet-card page and the microblog share window: the wedding
application "jiehun/ui_jiehun1.gui.xml" (the option button "titleshow"
over its list "gun11" of "kuang11" rows, the number "2", the item area "1"
with its cell template "wp1", apply "3"), the wedding halls
"jiehun/ui_jiehun2.gui.xml" (the horizontal list "gdk1" and its card
"jiehun/ui_jiehun2_1.gui.xml" as template "1111"), the two explanations
"jiehun/ui_jiehunshuoming.gui.xml" and "shejiao/ui_qinmidushuoming.gui.xml",
the intimacy gift "wupin/ui_qinmidu.gui.xml", the pet-card page
"liaotian/ui_huanshou_cha.gui.xml" with its row
"liaotian/ui_huanshou_cha_1.gui.xml", the share window
"weibo/ui_weibo.gui.xml" and the texts they cite (the lock and mark
pictures over a card icon are the pet cards' and the bag's own).

  marriage.build(mc, pack_source)   # from tools/make_content.py
"""

import os

CELL = 56
OPTION_ROW = (240, 40)
CARD = (190, 230)
PET_ROW = (590, 72)
TEXTS = {
    "social.txt": {6: "Simple wedding", 7: "Grand wedding", 8: "Royal wedding"},
    "warning.txt": {240: "You have shared this text already.", 342: "Your wedding application went through.",
                    343: "You enter the wedding hall.",
                    345: "Choose a wedding first.", 556: "Intimacy "},
}


def close(mc, x, y):
    return mc.button("close", x, y, 40, 30, "X", mc.BUTTON_ALT)


def application(mc):
    w, h = OPTION_ROW
    row = mc.canvas("kuang11", 0, 0, w, h, "ff243246", [
        mc.button("pindao", 0, 0, w, h - 2, "", "00000000")], visible=False)
    items = mc.canvas("1", 170, 236, 460, 72, "ff16202e")
    options = mc.scroll("gun11", 200, 158, w, 3 * h, "ff1a2434", childs=[row], visible=False)
    return mc.root("ui_jiehun1", 800, 480, [
        mc.canvas("kuang", 150, 60, 500, 360, mc.PANEL, focus=False),
        mc.label("title", 170, 72, 300, 24, "Apply for a wedding", textFontSize=18, focus=False),
        close(mc, 600, 66),
        mc.label("13", 200, 104, 320, 20, "Choose the wedding you wish for.", textFontSize=13, focus=False),
        mc.button("titleshow", 200, 124, w, 32, "Options", mc.BUTTON_ALT),
        mc.label("2_t", 460, 130, 80, 20, "Guests", textFontSize=13, focus=False),
        mc.label("2", 540, 130, 90, 20, "", focus=False),
        mc.label("1_t", 170, 214, 200, 18, "COMES WITH", textFontSize=12, focus=False),
        items,
        mc.canvas("wp1", 170, 236, CELL, CELL, "ff9aa6ba", visible=False),
        mc.button("3", 330, 350, 140, 40, "Apply", mc.ACCENT),
        options,
    ], bg="c0000000")


def hall_card(mc):
    w, h = CARD
    return mc.root("ui_jiehun2_1", w, h, [
        mc.canvas("frame", 6, 0, w - 12, h, "ff243246", focus=False),
        mc.label("1", 16, 16, w - 32, 22, "", textFontSize=16, focus=False),
        mc.label("2", 16, 50, w - 32, 20, "", textFontSize=13, focus=False),
        mc.label("3_t", 16, 94, w - 32, 18, "HOURS", textFontSize=12, focus=False),
        mc.label("3", 16, 114, w - 32, 20, "", textFontSize=13, focus=False),
        mc.button("b1", 35, 170, w - 70, 40, "Enter", mc.ACCENT),
    ], bg="00000000")


def halls(mc):
    w, h = CARD
    return mc.root("ui_jiehun2", 800, 480, [
        mc.canvas("kuang", 100, 70, 600, 340, mc.PANEL, focus=False),
        mc.label("title", 120, 82, 300, 24, "Wedding halls", textFontSize=18, focus=False),
        close(mc, 650, 76),
        mc.scroll("gdk1", 110, 140, 580, h + 10, "ff16202e", h_scroll=True, ShowSlider="false"),
        mc.file_node("1111", 110, 140, w, h, "jiehun/ui_jiehun2_1.gui.xml", visible=False),
    ], bg="c0000000")


def explanation(mc, name, title, lines):
    rows = [mc.label("l%d" % i, 170, 120 + 30 * i, 460, 24, line, textFontSize=14, focus=False)
            for i, line in enumerate(lines)]
    return mc.root(name, 800, 480, [
        mc.canvas("kuang", 150, 70, 500, 340, mc.PANEL, focus=False),
        mc.label("title", 170, 82, 400, 24, title, textFontSize=18, focus=False),
        close(mc, 600, 76)] + rows, bg="c0000000")


def intimacy_gift(mc):
    return mc.root("ui_qinmidu", 800, 480, [
        mc.canvas("kuang", 220, 90, 360, 300, mc.PANEL, focus=False),
        mc.label("title", 240, 102, 260, 24, "Give to a friend", textFontSize=18, focus=False),
        close(mc, 530, 96),
        mc.image("d1", 240, 140, 60, 60, "ff9aa6ba", focus=False),
        mc.label("wpmz", 316, 146, 240, 22, "", textFontSize=16, focus=False),
        mc.label("syxg", 316, 176, 240, 20, "", textFontSize=13, focus=False),
        mc.label("jszjsr_t", 240, 222, 90, 20, "Amount", textFontSize=13, focus=False),
        mc.button("jszjsr", 330, 216, 110, 32, "", "ff3a4658"),
        mc.label("jsslsr_t", 240, 270, 90, 20, "Friend", textFontSize=13, focus=False),
        mc.text_input("jsslsr", 330, 264, 140, 32),
        mc.button("insert", 478, 264, 84, 32, "Friends", mc.BUTTON_ALT),
        mc.button("bt4", 330, 330, 140, 40, "Give", mc.ACCENT),
    ], bg="c0000000")


def pet_row(mc):
    w, h = PET_ROW
    return mc.root("ui_huanshou_cha_1", w, h, [
        mc.canvas("nk", 0, 0, w, h - 4, "ff243246", [
            mc.canvas("1", 8, 6, CELL, CELL, "ff141c28"),
            mc.label("tx0", 72, 8, 40, 20, "", textFontSize=13, focus=False),
            mc.label("tx1", 112, 8, 160, 20, "", textFontSize=15, focus=False),
            mc.label("tx2", 280, 8, 80, 20, "", textFontSize=13, focus=False),
            mc.label("tx3", 72, 38, 100, 20, "", textFontSize=13, focus=False),
            mc.label("tx4", 180, 38, 260, 20, "", textFontSize=13, focus=False),
            # Takes no touches: a tap on it reaches the row, which opens the card.
            mc.toggle("an", 452, 18, 60, 32, "VIEW", mc.BUTTON),
            mc.image("dqzh", 520, 8, 60, 24, "ff3cb45a", focus=False, visible=False, childs=[
                mc.label("dqzh_t", 4, 3, 52, 18, "OUT", textFontSize=12, focus=False)]),
            mc.image("bkzh", 520, 38, 60, 24, "ff6a2e2e", focus=False, visible=False, childs=[
                mc.label("bkzh_t", 4, 3, 52, 18, "KEPT", textFontSize=12, focus=False)]),
        ]),
    ], bg="00000000")


def pet_page(mc):
    w, h = PET_ROW
    top = mc.canvas("nk1", 20, 20, w, 88, "ff1a2434", [
        mc.canvas("wpp", 10, 12, 64, 64, "ff141c28"),
        mc.label("ms0", 90, 12, 200, 22, "", textFontSize=16, focus=False),
        mc.label("ms2_t", 300, 12, 40, 20, "Lv", textFontSize=13, focus=False),
        mc.label("ms2", 340, 12, 60, 20, "", focus=False),
        mc.label("ms", 90, 44, 120, 20, "", textFontSize=13, focus=False),
        mc.label("ms1", 220, 44, 300, 20, "", textFontSize=13, focus=False),
    ], visible=False, focus=False)
    none = mc.canvas("nk2", 20, 20, w, 88, "ff1a2434", [
        mc.label("nk2_t", 20, 32, 400, 22, "No card is out.", textFontSize=15, focus=False),
        mc.label("nocwsm2", 20, 58, 400, 20, "Call a card out in the pet window.", textFontSize=12,
                 focus=False)], focus=False)
    rows = mc.scroll("hd", 20, 116, w, 4 * h, "ff16202e", childs=[
        mc.file_node("1", 0, 0, w, h, "liaotian/ui_huanshou_cha_1.gui.xml")])
    return mc.root("ui_huanshou_cha", 800, 480, [
        mc.canvas("totalcontainers", 10, 10, 610, 460, mc.PANEL),
        mc.canvas("wk", 16, 112, 598, 4 * h + 8, "00000000"),
        top, none, rows,
        mc.label("cys1_t", 20, 440, 80, 20, "Cards", textFontSize=13, focus=False),
        mc.label("cys1", 100, 440, 100, 20, "", focus=False),
    ], bg="00000000")


def share(mc):
    return mc.root("ui_weibo", 800, 480, [
        mc.canvas("kuang", 200, 110, 400, 260, mc.PANEL, focus=False),
        mc.label("title", 220, 122, 300, 24, "Share", textFontSize=18, focus=False),
        close(mc, 550, 116),
        mc.canvas("neirong", 220, 156, 360, 130, "ff16202e"),
        mc.button("xinlang", 220, 310, 170, 40, "Sina Weibo", mc.BUTTON),
        mc.button("tengxun", 410, 310, 170, 40, "Tencent Weibo", mc.BUTTON),
    ], bg="c0000000")


def build(mc, pack_source):
    """Writes the layouts and the texts into the pack source."""
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "jiehun/ui_jiehun1.gui.xml": application(mc),
        "jiehun/ui_jiehun2.gui.xml": halls(mc),
        "jiehun/ui_jiehun2_1.gui.xml": hall_card(mc),
        "jiehun/ui_jiehunshuoming.gui.xml": explanation(mc, "ui_jiehunshuoming", "Marriage", [
            "Two friends of level 30 may marry at the Matron.",
            "Choose a wedding, bring its gifts and apply.",
            "Married players share a bond that grows in battle.",
            "A divorce can be asked for at the Matron too."]),
        "shejiao/ui_qinmidushuoming.gui.xml": explanation(mc, "ui_qinmidushuoming", "Intimacy", [
            "Intimacy grows as friends play together.",
            "Gifts of flowers and charms raise it faster.",
            "Higher intimacy opens marriage and bond skills."]),
        "wupin/ui_qinmidu.gui.xml": intimacy_gift(mc),
        "liaotian/ui_huanshou_cha.gui.xml": pet_page(mc),
        "liaotian/ui_huanshou_cha_1.gui.xml": pet_row(mc),
        "weibo/ui_weibo.gui.xml": share(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for table, entries in TEXTS.items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
