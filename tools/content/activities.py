"""Sample content of the activity screens: the activity list with its two
view toggles, row template, detail pane and join button
(huodong/ui_huodong), the quiz with its countdown, question, four answer
blocks and totals (dati/ui_dati), the homeland hub's entry buttons and badge
holders (jiayuan/ui_jiayuan), the activity icons (big_picture/icon/hd{N}),
the detail headers (hd_tx1-3), the join button pictures (hdan_tx{N}), the
countdown digits and reward value backgrounds of the game atlas, the row
badges' and the quiz's effects, and the texts the screens name. Built by
make_content.py, which hands over its own helpers (`mc`).

  activities.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ffa0aab8"
DARK = "ff141c28"
ROW = "ff24324a"
BIG_ICON = os.path.join("ui_edit", "res", "big_picture", "icon")
# The icons of tools/standin/world_activities.py's activities.
ICONS = {1: ("WALK", (60, 130, 80)), 2: ("QUIZ", (70, 90, 170)), 3: ("STABLE", (150, 110, 60)),
         4: ("SIGN", (170, 70, 120)), 5: ("TALK", (90, 120, 140)), 6: ("BOSS", (160, 60, 50)),
         7: ("WELL", (50, 130, 150)), 8: ("RAID", (130, 50, 100)), 9: ("SEAL", (110, 80, 160)),
         10: ("TRIAL", (170, 120, 40)), 11: ("SNOW", (80, 150, 190))}
HEADERS = {1: "ABOUT", 2: "REWARDS", 3: "NOTES"}
JOIN_BUTTONS = {1: ("JOIN", (60, 150, 80)), 2: ("GO", (200, 150, 50)), 3: ("CLAIM", (190, 80, 60))}

TEXTS = {
    "tasklist.txt": {59: "OK", 68: "Unlimited"},
    "warning.txt": {
        150: "Quiz over: {0%d} right answers, {1%d} experience.",
        153: "Leave the quiz now? The questions left count as missed.",
        157: "No activity here right now.",
        264: "Starts in {0%s}",
        265: "Ends in {0%s}",
        271: "The underground city is not open to you yet.",
        290: "The lottery wheel opens at level 41.",
        552: "30",
        553: "The mystery shop opens at level 30."},
}


def row(mc):
    def caption(name, x, y, word, colour):
        return mc.image(name, x, y, 12, 12, colour, focus=False)

    def value(name, x, y, w):
        return mc.label(name, x, y, w, 16, "", textFontSize=12, textColor="ffd8e0ea", focus=False)
    return mc.el("UEFileNode", "leibie", 0, 0, 318, 70, None, [
        # Selected, the row turns a lighter blue: its green countdown stays readable.
        mc.el("UEToggleButton", "huodongban", 0, 0, 318, 66, ROW, down="ff3e5f8e", text="", textFont="Arial"),
        mc.canvas("huodongiocn", 6, 6, 54, 54, DARK, focus=False),
        mc.label("huodongname", 66, 4, 200, 20, "", textColor="ffffe080", focus=False),
        caption("canyudengji", 66, 28, "LV", "ff40a0e0"), value("canyudengji1", 82, 26, 84),
        caption("cishu", 172, 28, "N", "ffe0c040"), value("cishu1", 188, 26, 60),
        caption("shijian", 66, 48, "T", "ff60c060"), value("shijian1", 82, 46, 110),
        mc.canvas("time", 196, 44, 116, 20, None, focus=False)], visible=False)


def activity_list(mc):
    return mc.root("ui_huodong", W, H, [
        mc.label("title", 300, 12, 200, 24, "ACTIVITIES", textColor="ffffd060", focus=False),
        mc.toggle("keyong", 16, 10, 120, 30, "AVAILABLE"),
        mc.toggle("quanbu", 142, 10, 120, 30, "ALL"),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.canvas("waikuang", 0, 0, 2, 2, None, focus=False),
        mc.scroll("xiangmu", 16, 50, 330, 414, DARK, childs=[row(mc)], ShowSlider="false"),
        mc.scroll("nrk", 360, 50, 424, 330, DARK, ShowSlider="false"),
        mc.button("but1", 600, 398, 140, 56, "", mc.ACCENT, visible=False)])


def answer_block(mc, name, chosen, right, text_name, x, y):
    return mc.el("UEFileNode", name, x, y, 340, 52, None, [
        mc.button("btn", 0, 0, 340, 52, "", "ff2c3e5c"),
        mc.canvas(text_name, 40, 6, 290, 40, None, focus=False),
        mc.image(chosen, 8, 14, 24, 24, "ff3c8cdc", visible=False, focus=False),
        mc.image(right, 304, 14, 24, 24, "ff40c060", visible=False, focus=False)])


def quiz(mc):
    def caption(x, y, word):
        return mc.label("c" + word, x, y, 120, 20, word, textFontSize=12, textColor=GREY, focus=False)

    def value(name, x, y):
        return mc.label(name, x, y, 80, 20, "", textColor="ffffe080", focus=False)
    blocks = [answer_block(mc, b, c, "zhengque%d" % i, "neirong%d" % i, 30 + 370 * (i % 2), 8 + 64 * (i // 2))
              for i, (b, c) in enumerate(zip("abcd", "efgh"))]
    return mc.root("ui_dati", W, H, [
        mc.label("title", 320, 12, 160, 24, "QUIZ", textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.canvas("zhuangtai", 340, 40, 120, 90, None, focus=False),
        mc.canvas("tihao", 30, 140, 50, 40, "ff3c5078", focus=False),
        # The question's box: the game writes the text 3 from its canvas's
        # left edge, so the canvas stands inset in the box to give it room.
        mc.image("timubg", 90, 140, 620, 80, DARK, focus=False),
        mc.canvas("timu", 102, 140, 596, 80, None, focus=False),
        mc.canvas("daojishi", 720, 140, 50, 40, "ff784040", focus=False),
        mc.canvas("dakuang", 0, 224, W, 132, None, blocks),
        caption(30, 40, "EXPERIENCE"), value("bentijingyan", 150, 40),
        caption(30, 64, "GATHERED"), value("leijijingyan", 150, 64),
        caption(560, 40, "RIGHT"), value("daduitishu", 680, 40),
        caption(560, 64, "LEFT"), value("shengyutishu", 680, 64)])


def homeland(mc):
    entries = [("zy", "MANOR", "zyjb"), ("dt", "QUIZ", "dtjb"), ("cbg", "PAVILION", None), ("ps", "TRADE RUN", None),
               ("zp", "WHEEL", "zpjb"), ("myzt", "DAILY", "myztjb"), ("lqsd", "SHOP", None),
               ("yld", "ROBOT", "yldjb"), ("gc", "MYSTERY", None)]
    childs = [mc.label("title", 300, 14, 200, 24, "HOMELAND", textColor="ffffd060", focus=False),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)]
    for i, (name, word, badge) in enumerate(entries):
        x, y = 60 + 240 * (i % 3), 70 + 130 * (i // 3)
        childs.append(mc.button(name, x, y, 200, 110, word, mc.BUTTON if i % 2 == 0 else "ff4a6a94"))
        if badge:
            childs.append(mc.image(badge, x + 170, y + 6, 24, 24, None, focus=False))
    return mc.root("ui_jiayuan", W, H, childs)


def atlas(mc):
    for n in (11, 12, 13, 14):
        word = str(n - 11)
        mc.GAME_ATLAS.put("game_1", n, (40, 60, items.text_rows(mc, 40, 60, word, (180, 60, 40))))
    mc.GAME_ATLAS.put("game_1", 4, (40, 60, items.text_rows(mc, 40, 60, "GO", (60, 150, 60))))
    mc.GAME_ATLAS.put("fuben", 14, (200, 20, items.text_rows(mc, 200, 20, "EXP", (60, 80, 120))))
    mc.GAME_ATLAS.put("fuben", 13, (200, 20, items.text_rows(mc, 200, 20, "GOLD", (120, 100, 40))))


def one_sheet_effect(mc, folder, file_name, images_name, sprite_name, art):
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite(sprite_name, sheet)
    anim = mc.dink_art.animation(art)
    frames = anim[sorted(anim)[0]]
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in frames])
    mc.write_cell(folder, file_name, images_name, sheet, [sprite])


def quiz_effect(mc, pack_source):
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("000003", sheet)
    for name, art in (("right", "Effects/Stars"), ("wrong", "Effects/Circles"), ("missed", "Effects/splode")):
        anim = mc.dink_art.animation(art)
        frames = anim[sorted(anim)[0]]
        sprite.animation(name, [(f, -(f[0] // 2), -(f[1] // 2)) for f in frames])
    mc.write_cell(os.path.join(pack_source, "uieffect", "uieffect_000003", "output"), "uieffect.xml", "effect",
                  sheet, [sprite])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"huodong/ui_huodong.gui.xml": activity_list(mc), "dati/ui_dati.gui.xml": quiz(mc),
                       "jiayuan/ui_jiayuan.gui.xml": homeland(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for n, (word, rgb) in ICONS.items():
        mc.write(os.path.join(pack_source, BIG_ICON, "hd%d.png" % n), mc.text_png(50, 50, word, rgb))
    for n, word in HEADERS.items():
        mc.write(os.path.join(pack_source, BIG_ICON, "hd_tx%d.png" % n), mc.text_png(120, 22, word, (70, 60, 110)))
    for n, (word, rgb) in JOIN_BUTTONS.items():
        mc.write(os.path.join(pack_source, BIG_ICON, "hdan_tx%d.png" % n), mc.text_png(140, 56, word, rgb))
    atlas(mc)
    # The folder holds the soul button's effects too: this one keeps its own sheet.
    one_sheet_effect(mc, os.path.join(pack_source, "uieffect", "jinengcao"), "lingjiang.xml", "lingjiang", "gif",
                     "Effects/Stars")
    mc.effect(os.path.join(pack_source, "z2u", "effect", "effect_004008", "output"), "effect.xml", "004008",
              "Effects/Circles")
    quiz_effect(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
