"""Sample content of the legion management windows: the member page
("juntuan/ui_juntuan2" with its row "ui_juntuan2_1"), the join approvals
("ui_juntuan7") and their settings ("ui_juntuan_she"), the rank rules
("ui_juntuan9"), the invite panel ("ui_juntuan10"), the skills page
("ui_juntuan12" with its entry "ui_juntuan12_1") and the contribution
dialog ("ui_juntuan13"); the skill icons; the legion texts these windows
show (written over the legion module's, which runs first), the warning
texts 244-246 and 288 and the gold question 208 of the util table. Built by
make_content.py, which hands over its own helpers (`mc`).

  legion_manage.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
CLEAR = "00000000"
ROW_W, ROW_H = 600, 38
SKILL_W, SKILL_H = 600, 86
ICON_DIR = os.path.join("ui_edit", "res", "big_picture", "bui", "juntuan_jineng")
ICONS = {1: (200, 120, 60), 2: (70, 150, 210), 3: (120, 190, 90), 4: (190, 90, 190)}

LEGION = {
    107: "The invitation was sent.",
    108: "The applicant joined the legion.",
    112: "The member was promoted.",
    113: "The member was demoted.",
    114: "The member was dismissed.",
    115: "You handed over the command.",
    116: "You resigned your office.",
    123: "Online",
    124: " h ago",
    125: " d ago",
    126: " or sooner",
    201: "Commander: everything,approves and invites,promotes and dismisses",
    202: "Vice commander: approves and invites,promotes and dismisses below him",
    203: "Members: contribute and study",
    204: "Previous page",
    205: "Next page",
    206: "Funds:",
    207: "Prestige:",
    208: "Level:",
    209: "Thank you for your contribution.",
    210: "Merit:",
    211: "A month or more",
}

TEXTS = {
    "warning.txt": {244: "You have no wood to give today.", 245: "You have no stone to give today.",
                    246: "You have no gold to give.", 288: "You are on a caravan route.",
                    965: "Choose an amount to give first.", 966: "The legion has researched the skill.",
                    967: "You have learnt the skill."},
    "utilext.txt": {208: "Give {0%d} gold to the legion?"},
}

COLUMNS = [("Name", 10, 150), ("Class", 166, 100), ("Level", 270, 60), ("Position", 334, 130)]
VIEWS = [("biaoti", "Funds"), ("biaoti2", "Merit"), ("biaoti1", "Last online")]


def member_row(mc):
    labels = [mc.label(str(i + 1), x, 9, w, 20, "", textFontSize=16, focus=False)
              for i, (_, x, w) in enumerate(COLUMNS)]
    labels.append(mc.label("5", 468, 9, 128, 20, "", textFontSize=16, focus=False))
    return mc.root("ui_juntuan2_1", ROW_W, ROW_H, [
        # Selected: a lighter blue, so that grey and white names stay readable.
        mc.el("UEToggleButton", "xuanzhong", 0, 0, ROW_W, ROW_H - 2, "ff243246", down="ff3c5a80", text="",
              textFont="Arial"),
        mc.image("xian", 0, ROW_H - 2, ROW_W, 2, "ff5a6a82", focus=False),
    ] + labels, bg=CLEAR)


def titles(mc, name, last, visible):
    heads = [mc.label("t%d" % i, x, 4, w, 20, word, textColor=GREY, textFontSize=15, focus=False)
             for i, (word, x, w) in enumerate(COLUMNS)]
    heads.append(mc.label("t5", 468, 4, 128, 20, last, textColor=GREY, textFontSize=15, focus=False))
    return mc.canvas(name, 20, 66, ROW_W, 28, "ff16202e", heads, visible=visible, focus=False)


def member_page(mc):
    side = 640
    return mc.hud_root("ui_juntuan2", [
        mc.canvas("totalcontainers", 10, 60, 780, 412, mc.PANEL, focus=False),
        titles(mc, "biaoti", "Funds", True),
        titles(mc, "biaoti2", "Merit", False),
        titles(mc, "biaoti1", "Last online", False),
        mc.scroll("nrk", 20, 96, ROW_W, 340, "ff16202e"),
        mc.file_node("xx1", 20, 96, ROW_W, ROW_H, "juntuan/ui_juntuan2_1.gui.xml"),
        mc.button("sh", side, 70, 140, 38, "Approvals", mc.ACCENT),
        mc.button("tjcy", side, 118, 140, 38, "Invite", mc.BUTTON),
        mc.button("cygl", side, 166, 140, 38, "Rank rules", mc.BUTTON),
        mc.button("qiehuan", side, 226, 140, 38, "Switch view", mc.BUTTON),
        mc.button("but1", side, 274, 66, 38, "Up", mc.BUTTON_ALT),
        mc.button("but2", side + 74, 274, 66, 38, "Down", mc.BUTTON_ALT),
        mc.button("xx", side, 322, 140, 38, "Information", mc.BUTTON_ALT),
        mc.label("zx", side, 378, 140, 20, "Online / all", textColor=GREY, textFontSize=14, focus=False),
        mc.label("dqzx", side, 400, 140, 28, "", focus=False),
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
    ])


def approvals(mc):
    x, y, w = 150, 70, 500
    return mc.hud_root("ui_juntuan7", [
        mc.canvas("bg", x, y, w, 372, "ff263448", [
            mc.label("title", 16, 10, 300, 24, "JOIN REQUESTS", textColor=GREY, focus=False)], focus=False),
        mc.scroll("nrk", x + 16, y + 44, w - 32, 220, "ff16202e"),
        mc.canvas("nk", x + 16, y + 44, w - 32, 44, CLEAR, [
            mc.label("1", 10, 12, 170, 20, "", textFontSize=16, focus=False),
            mc.label("2", 186, 12, 100, 20, "", textFontSize=16, focus=False),
            mc.label("3", 290, 12, 50, 20, "", textFontSize=16, focus=False),
            mc.button("tg", 350, 5, 100, 34, "Accept", mc.ACCENT),
        ]),
        mc.button("qbtg", x + 16, y + 280, 140, 40, "Accept all", mc.ACCENT),
        mc.button("qbjj", x + 166, y + 280, 140, 40, "Refuse all", mc.BUTTON_ALT),
        mc.button("sqsz", x + 316, y + 280, 168, 40, "Settings", mc.BUTTON),
        mc.button("close", x + w - 52, y + 6, 44, 34, "X", mc.BUTTON_ALT),
    ])


def settings(mc):
    x, y, w = 200, 100, 400
    rows = []
    for i, word in enumerate(["Least level", "Least fighting power", "Approve by hand"]):
        ry = 50 + 56 * i
        rows.append(mc.label("k%d" % (i + 1), 20, ry + 8, 190, 24, word, textColor=GREY, focus=False))
        rows.append(mc.toggle("button%d" % (i + 1), 214, ry, 60, 38, "On"))
        if i < 2:
            rows.append(mc.label("textbox%d" % (i + 1), 284, ry, 100, 38, "0", bg=mc.FIELD, textColor="ff202020",
                                 textFontSize=16))
    return mc.root("ui_juntuan_she", W, H, [
        mc.canvas("bg", x, y, w, 240, "ff263448", [
            mc.label("title", 20, 12, 300, 24, "APPLICATION SETTINGS", textColor=GREY, focus=False)] + rows),
        mc.button("close", x + w - 52, y + 6, 44, 34, "X", mc.BUTTON_ALT),
    ], bg="aa000000")


def rules(mc):
    # The panel's own size, not the screen's: the client cuts the layout's
    # height in ten for a line, and the three texts' nine lines fit the list.
    w, h = 500, 350
    return mc.root("ui_juntuan9", w, h, [
        mc.canvas("bg", 0, 0, w, h, "ff263448", [
            mc.label("title", 16, 10, 300, 24, "RANK RULES", textColor=GREY, focus=False)], focus=False),
        mc.scroll("nrk", 16, 44, w - 32, 290, "ff16202e"),
        mc.button("close", w - 52, 6, 44, 34, "X", mc.BUTTON_ALT),
    ], bg=CLEAR)


def invite(mc):
    x, y, w = 200, 130, 400
    return mc.hud_root("ui_juntuan10", [
        mc.canvas("bg", x, y, w, 200, "ff263448", [
            mc.label("title", 20, 12, 300, 24, "INVITE A PLAYER", textColor=GREY, focus=False)], focus=False),
        mc.text_input("nrk", x + 20, y + 60, w - 40, 44, "ff101822"),
        mc.el("UEImageBox", "name", x + 30, y + 70, 200, 24, None, [
            mc.label("hint", 0, 0, 200, 24, "Type a player's name", textColor=GREY, textFontSize=16, focus=False)],
            focus=False),
        mc.button("yq", x + 20, y + 130, 160, 44, "Invite", mc.ACCENT),
        mc.button("close", x + w - 52, y + 6, 44, 34, "X", mc.BUTTON_ALT),
    ])


def skill_entry(mc):
    return mc.root("ui_juntuan12_1", SKILL_W, SKILL_H, [
        mc.image("bg", 0, 0, SKILL_W, SKILL_H - 4, "ff243246", focus=False),
        mc.canvas("1", 8, 8, 68, 68, "ff101822", focus=False),
        mc.canvas("2", 88, 8, 380, 72, None, focus=False),
        mc.button("3", 480, 22, 110, 40, "Research", mc.ACCENT),
        mc.button("4", 480, 22, 110, 40, "Study", mc.ACCENT),
        mc.button("5", 480, 22, 110, 40, "Locked", mc.BUTTON_ALT),
        mc.button("6", 480, 22, 110, 40, "Learnt", mc.BUTTON_ALT),
        mc.button("7", 480, 22, 110, 40, "Upgrade", mc.ACCENT),
        mc.button("8", 480, 22, 110, 40, "Built", mc.BUTTON_ALT),
    ], bg=CLEAR)


def skills_page(mc):
    counters = []
    # The legion's level, funds and prestige, as its information page words them.
    for i, (name, word) in enumerate([("mc1", "Level"), ("my1", "Funds"), ("jf1", "Prestige"),
                                      ("grgx1", "Your merit")]):
        caption = mc.label("k" + name, 20 + 190 * i, 68, 90, 24, word, textColor=GREY, focus=False)
        if name == "grgx1":
            # The demesne page hides the merit counter with its caption "grgx".
            caption = mc.image("grgx", 20 + 190 * i, 68, 90, 24, None, focus=False,
                               childs=[mc.label("k" + name, 0, 0, 90, 24, word, textColor=GREY, focus=False)])
        counters.append(caption)
        counters.append(mc.label(name, 110 + 190 * i, 68, 90, 24, "", textFontSize=16, focus=False))
    return mc.hud_root("ui_juntuan12", [
        mc.canvas("totalcontainers", 10, 60, 780, 412, mc.PANEL, focus=False),
    ] + counters + [
        mc.scroll("nrk", 20, 100, SKILL_W + 20, 360, "ff16202e"),
        mc.file_node("1", 20, 100, SKILL_W, SKILL_H, "juntuan/ui_juntuan12_1.gui.xml"),
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
    ])


def contribute(mc):
    x, y, w = 220, 90, 360
    rows = []
    for i, (word, box, button) in enumerate([("Wood", "sr", "gx"), ("Stone", "sr1", "gx1"), ("Gold", "sr2", "gx2")]):
        ry = 56 + 54 * i
        rows.append(mc.label("k%d" % i, 20, ry + 8, 80, 24, word, textColor=GREY, focus=False))
        rows.append(mc.label(box, 100, ry, 120, 38, "0", bg=mc.FIELD, textColor="ff202020", textFontSize=16,
                             focus=False))
        rows.append(mc.button(button, 232, ry, 108, 38, "Amount", mc.BUTTON))
    return mc.hud_root("ui_juntuan13", [
        mc.canvas("bg", x, y, w, 290, "ff263448", [
            mc.label("title", 20, 14, 260, 24, "CONTRIBUTE", textColor=GREY, focus=False)] + rows, focus=False),
        mc.button("qd", x + 20, y + 230, 150, 44, "Give", mc.ACCENT),
        mc.button("close", x + w - 52, y + 6, 44, 34, "X", mc.BUTTON_ALT),
    ])


def legion_ini(pack_source, mc):
    # The manage windows' texts win over the legion window's of the same id.
    items.add_missing(os.path.join(pack_source, "legion.ini"), LEGION, section="Legion", replace=True)


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit", "juntuan")
    layouts = {
        "ui_juntuan2.gui.xml": member_page(mc),
        "ui_juntuan2_1.gui.xml": member_row(mc),
        "ui_juntuan7.gui.xml": approvals(mc),
        "ui_juntuan_she.gui.xml": settings(mc),
        "ui_juntuan9.gui.xml": rules(mc),
        "ui_juntuan10.gui.xml": invite(mc),
        "ui_juntuan12.gui.xml": skills_page(mc),
        "ui_juntuan12_1.gui.xml": skill_entry(mc),
        "ui_juntuan13.gui.xml": contribute(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for number, rgb in ICONS.items():
        mc.picture(os.path.join(pack_source, ICON_DIR, "juntuan_jnx%d.png" % number), 60, 60, rgb)
    legion_ini(pack_source, mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
