"""Sample content of the legion window: its frame with the five tabs and
the information page ("juntuan/ui_juntuan6.gui.xml"); the legion NPC's
windows: the legion list ("juntuan/ui_juntuan1"), the preview
("juntuan/ui_juntuan3"), founding ("juntuan/ui_juntuan4") and the
declaration ("juntuan/ui_juntuan5"), their hint pictures, the founding
sound "LegionCreate", the NPC panel's entry labels (res://download.txt
17-24), the join states (utilext 244-246) and the joined banner (warning
522); the legion texts of
"legion.ini" (the position titles 0-6, the controller's and the windows'
texts 102-126 and 201-211, kept beside the paging texts the auction wrote
there), and the shop refusal of the warning table; the legion window's
mission page ("juntuan/ui_juntuan14"), the legion dungeon's settings
("fuben/ui_juntuanfubensheding") and ranking
("paihangbang/ui_phb_juntuanzudui" with its row) and their texts (menu
232-235, utilext 185, tasklist 83-87). Built by
make_content.py, which hands over its own helpers (`mc`).

  legion.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
INK = "ff141c28"
CLEAR = "00000000"

POSITIONS = {0: "Commander", 1: "Vice commander", 2: "Elder", 3: "Captain", 4: "Veteran", 5: "Member",
             6: "Recruit"}

LEGION = {
    102: "Leave your legion?",
    103: "Promote this member?",
    104: "Demote this member?",
    105: "Disband the legion?",
    106: "Dismiss this member from the legion?",
    107: "Join requests",
    108: "The settings were saved.",
    109: "The announcement was saved.",
    110: "Your application was sent. The legion's officers will answer it.",
    111: "The legion has no declaration yet.",
    112: "Members",
    113: "Online",
    114: "Level",
    115: "Contribution",
    116: "Position",
    117: "You left the legion.",
    118: "Your legion is founded!",
    119: "The declaration was saved.",
    120: "Research",
    121: "The legion was disbanded.",
    122: "Hand the command to this member?",
    123: "Online",
    124: " h ago",
    125: "under an hour ago",
    126: " d ago",
    201: "Level,Members,Condition",
    202: "Join,Requested,Member",
    203: "Apply,Wait,View",
    204: "Back",
    205: "More",
    206: "Study",
    207: "Upgrade",
    208: "Requirements met",
    209: "Requirements not met",
    210: "Members online",
    211: "a month or more ago",
}

TEXTS = {
    "warning.txt": {523: "The legion shop opens at legion level 3.", 522: "You joined {0%s}. Welcome!"},
    "utilext.txt": {244: "By approval", 245: "Open", 246: "Applied"},
}

# The legion NPC panel's entries (res://download.txt).
NPC_ENTRIES = {17: "Browse the legions", 18: "Found a legion", 19: "Legion declaration", 22: "Leave the legion",
               24: "The legions"}

LIST_COLUMNS = [("1", 12, 150, "LEGION"), ("2", 166, 110, "MOTTO"), ("3", 280, 50, "LV"), ("4", 334, 80, "MEMBERS"),
                ("7", 418, 80, "NEEDS LV"), ("8", 502, 100, "NEEDS VALUE"), ("9", 606, 120, "JOIN")]
ROW = "ff243247"
DIM = "c0000000"
HINT = (40, 52, 70)
GREY_INK = (150, 160, 180)

TABS = [("xx", "INFORMATION"), ("cy", "MEMBERS"), ("jn", "SKILLS"), ("ld", "DEMESNE"), ("rw", "MISSIONS")]
FIELDS = ["Legion", "Position", "Level", "Members", "Funds", "Prestige", "Activity", "Territory"]


def info_panel(mc):
    rows = []
    for i, caption in enumerate(FIELDS):
        y = 14 + 38 * i
        rows.append(mc.label("k%d" % (i + 1), 16, y, 110, 26, caption, textColor=GREY, focus=False))
        rows.append(mc.label(str(i + 1), 130, y, 180, 26, "", textFontSize=16, focus=False))
    return mc.canvas("nk", 20, 64, 330, 320, mc.PANEL, rows)


def announcement_panel(mc):
    return mc.canvas("nrk", 366, 64, 414, 320, mc.PANEL, [
        mc.label("gg_t", 16, 10, 200, 24, "ANNOUNCEMENT", textColor=GREY, focus=False),
        mc.text_input("srwz", 16, 40, 382, 210, INK),
        mc.image("jtgg", 16, 254, 382, 24, None, focus=False),
        mc.button("xggg", 258, 282, 140, 32, "SAVE", mc.ACCENT)])


def window(mc):
    childs = [mc.toggle(name, 20 + 140 * i, 14, 134, 40, word) for i, (name, word) in enumerate(TABS)]
    childs += [
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
        info_panel(mc),
        announcement_panel(mc),
        mc.button("jtsdan", 20, 400, 200, 48, "LEGION SHOP", mc.BUTTON),
        mc.button("zjgx", 240, 400, 200, 48, "CONTRIBUTE", mc.BUTTON),
    ]
    return mc.root("ui_juntuan6", W, H, childs)


def legion_list(mc):
    """The legion list: column captions, the list "nrk" holding the hidden
    row template "li" (its toggle "xuanzhong" under labels "1"-"9")."""
    captions = [mc.label("t" + name, 20 + x, 56, w, 20, word, textColor=GREY, textFontSize=13, focus=False)
                for name, x, w, word in LIST_COLUMNS]
    cells = [mc.label(name, x, 10, w, 24, "", textFontSize=15, focus=False) for name, x, w, _word in LIST_COLUMNS]
    row = mc.el("UEFileNode", "li", 0, 0, 740, 44, childs=[
        mc.el("UEToggleButton", "xuanzhong", 0, 1, 740, 42, ROW, down="ff3e5f8e", text="", textFont="Arial")]
        + cells + [mc.label("5", 0, 0, 1, 1, "", focus=False), mc.label("6", 0, 0, 1, 1, "", focus=False)])
    return mc.root("ui_juntuan1", W, H, [
        mc.label("title", 20, 14, 300, 30, "LEGIONS", textFontSize=22, focus=False),
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
        *captions,
        mc.el("UEScrollPan", "nrk", 20, 80, 740, 330, INK, childs=[row], EnableScrollV="true", ShowSlider="true"),
        mc.button("but1", 766, 120, 28, 100, "^", mc.BUTTON),
        mc.button("but2", 766, 280, 28, 100, "v", mc.BUTTON),
        mc.label("hint", 20, 420, 600, 24, "Touch a legion to read its declaration.", textColor=GREY,
                 focus=False),
    ])


def legion_preview(mc):
    """The preview over the list: the legion's figures, its declaration
    panel "nrk" and the join button "sqjr"."""
    rows = []
    for i, caption in enumerate(["Legion", "Motto", "Level", "Members"]):
        y = 60 + 34 * i
        rows.append(mc.label("k%d" % (i + 1), 20, y, 90, 26, caption, textColor=GREY, focus=False))
        rows.append(mc.label(str(i + 1), 112, y, 200, 26, "", textFontSize=16, focus=False))
    panel = mc.canvas("pv", 150, 40, 500, 400, mc.PANEL, [
        mc.label("title", 20, 14, 300, 30, "LEGION", textFontSize=20, focus=False),
        mc.button("close", 440, 10, 48, 40, "X", mc.BUTTON_ALT),
        *rows,
        mc.canvas("nrk", 20, 200, 460, 130, INK, [
            mc.label("dt", 8, 8, 200, 22, "DECLARATION", textColor=GREY, focus=False),
            mc.text_input("srwz", 5, 40, 450, 80, INK)]),
        mc.button("sqjr", 300, 346, 180, 42, "APPLY TO JOIN", mc.ACCENT),
    ])
    return mc.root("ui_juntuan3", W, H, [panel], bg=DIM)


def legion_founding(mc):
    """Founding: the cost, the player's gold, the name field "mingzi" with
    its hint "tishi2", the refusal line "tishi" and "qd"."""
    return mc.root("ui_juntuan4", W, H, [
        mc.canvas("fd", 170, 60, 460, 340, mc.PANEL, [
            mc.label("title", 20, 14, 300, 30, "FOUND A LEGION", textFontSize=20, focus=False),
            mc.button("close", 400, 10, 48, 40, "X", mc.BUTTON_ALT),
            mc.label("c1", 20, 70, 150, 26, "Founding cost", textColor=GREY, focus=False),
            mc.label("jine", 180, 70, 200, 26, "", textFontSize=16, focus=False),
            mc.label("c2", 20, 104, 150, 26, "Your gold", textColor=GREY, focus=False),
            mc.label("jine1", 180, 104, 200, 26, "", textFontSize=16, focus=False),
            mc.label("1", 20, 146, 150, 26, "Legion name", textColor=GREY, focus=False),
            mc.text_input("mingzi", 20, 176, 420, 44, INK),
            mc.pictured("tishi2", 20, 176, 420, 44, "big_picture/juntuan_name_hint.png"),
            mc.label("tishi", 20, 230, 420, 26, "", textColor="ffff5050", textFontSize=15, focus=False),
            mc.button("qd", 260, 276, 180, 46, "FOUND", mc.ACCENT),
        ]),
    ], bg=DIM)


def legion_declaration(mc):
    """The declaration: its panel "nrk" with the counter's place "2", the
    hint "shuoming", "qd" to save."""
    return mc.root("ui_juntuan5", W, H, [
        mc.canvas("dc", 120, 40, 560, 400, mc.PANEL, [
            mc.label("title", 20, 14, 300, 30, "LEGION DECLARATION", textFontSize=20, focus=False),
            mc.button("close", 500, 10, 48, 40, "X", mc.BUTTON_ALT),
            mc.canvas("nrk", 20, 60, 520, 250, INK, [
                mc.text_input("srwz", 5, 5, 510, 200, INK),
                mc.label("2", 380, 224, 130, 24, "", focus=False)]),
            mc.pictured("shuoming", 20, 60, 520, 200, "big_picture/juntuan_declaration_hint.png"),
            mc.button("qd", 360, 330, 180, 46, "SAVE", mc.ACCENT),
        ]),
    ], bg=DIM)


def legion_ini(pack_source, mc):
    items.add_missing(os.path.join(pack_source, "legion.ini"), {**POSITIONS, **LEGION},
                      section="Legion")


# The mission page, the legion dungeon's settings and ranking.
PAGE_TEXTS = {
    "tasklist.txt": {83: "[War] ", 84: "[Build] ", 85: " (published)", 87: " (too low)",
                     89: "Mission accepted."},
    "menu.txt": {232: "Legion dungeon ranking", 233: "Not ranked", 234: "Choose a difficulty first.",
                 235: "Type an hour from 0 to 24 and a minute from 0 to 60."},
    "utilext.txt": {185: "Level "},
}
MISSION_ROW = (270, 44)
RANK_ROW = (560, 40)
RANK_COLUMNS = [("1", 10, 34), ("2", 80, 150), ("3", 236, 100), ("4", 340, 100), ("5", 444, 100)]
RANK_CAPTIONS = ["RANK", "NAME", "CLASS", "CLEARS", "POINTS"]


def missions_page(mc):
    """The legion's missions: the radio rows left, the detail frame right
    (its reward column is the first 111 points, so a mission without
    rewards shifts the frame left: it lies under the list, which hides that
    column), give up and the action button below."""
    w, h = MISSION_ROW
    row = mc.canvas("1", 0, 0, w, h, None, [
        mc.toggle("1", 0, 0, w, h - 4, "", bg="ff2a3a50"),
        mc.label("2", 10, 12, w - 20, 20, "", textFontSize=14, focus=False)])
    detail = [
        mc.canvas("jl1", 20, 40, 60, 60), mc.canvas("jl2", 20, 120, 60, 60),
        mc.label("miaoshu", 111, 10, 220, 20, "", textColor="ffffe060"),
        mc.image("jl3", 111, 40, 60, 18, "ffd2a03c",
                 childs=[mc.label("jl3_t", 4, 1, 56, 16, "Exp", textFontSize=12, focus=False)]),
        mc.label("jl5", 180, 40, 100, 18, ""),
        mc.image("jl4", 111, 64, 60, 18, "ff3c8cd2",
                 childs=[mc.label("jl4_t", 4, 1, 56, 16, "Gold", textFontSize=12, focus=False)]),
        mc.label("jl6", 180, 64, 100, 18, ""),
        mc.canvas("miaoshu1", 111, 96, 220, 40),
    ]
    inner = mc.canvas("neikuang", 320, 10, 440, 300, "ff16202e", [
        mc.scroll("liebiao1", 0, 0, 440, 300, None, childs=detail, ShowSlider="false")])
    return mc.hud_root("ui_juntuan14", [
        mc.canvas("totalcontainers", 10, 60, 780, 412, mc.PANEL, [
            inner,
            mc.scroll("libiao", 20, 10, w + 10, 380, "ff101820", childs=[row], ShowSlider="false"),
            mc.button("fq", 470, 330, 110, 40, "GIVE UP", mc.BUTTON_ALT),
            mc.button("js", 620, 330, 110, 40, "", mc.ACCENT),
        ], focus=False),
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
    ])


def dungeon_settings(mc):
    """Three difficulty options (a radio toggle and its name in each
    canvas) and the opening time as two-digit hour and minute."""
    x, y, w, h = 200, 70, 400, 340
    options = []
    for k in range(1, 4):
        options.append(mc.canvas("c%d" % k, 20, 50 + 52 * (k - 1), 360, 44, "ff243246", [
            mc.toggle("button%d" % k, 8, 6, 32, 32, ""),
            mc.label("text%d" % k, 52, 12, 290, 22, "", textFontSize=16, focus=False)]))
    return mc.root("ui_juntuanfubensheding", mc.HUD_W, mc.HUD_H, [
        mc.canvas("totalcontainers", x, y, w, h, mc.PANEL, [
            mc.label("title", 20, 12, 300, 26, "LEGION DUNGEON SETTINGS", textFontSize=16, focus=False),
            mc.button("close", w - 52, 6, 44, 34, "X", mc.BUTTON_ALT),
        ] + options + [
            mc.label("ktime", 20, 222, 150, 24, "Opens at (hh:mm)", textColor=GREY, focus=False),
            mc.text_input("input1", 180, 214, 60, 36),
            mc.label("colon", 246, 220, 12, 24, ":", textFontSize=18, focus=False),
            mc.text_input("input2", 262, 214, 60, 36),
            mc.button("b2", 130, 280, 140, 44, "CONFIRM", mc.ACCENT),
        ]),
    ], bg="c0000000")


def ranking_row(mc):
    w, h = RANK_ROW
    return mc.root("ui_phb_juntuanzudui_1", w, h, [
        mc.image("bg", 0, 2, w, h - 4, "ff243246", focus=False),
    ] + [mc.label(name, x, 10, cw, 22, "", textFontSize=16, focus=False) for name, x, cw in RANK_COLUMNS], bg=CLEAR)


def dungeon_ranking(mc):
    """The ranked players in "nrk" (the hidden row "1" at its top), the
    caption "paihang" and the own place "paihang1" below."""
    w, h = RANK_ROW
    captions = [mc.label("t" + name, 40 + x, 52, cw, 20, word, textColor=GREY, textFontSize=13, focus=False)
                for (name, x, cw), word in zip(RANK_COLUMNS, RANK_CAPTIONS)]
    return mc.root("ui_phb_juntuanzudui", mc.HUD_W, mc.HUD_H, [
        mc.canvas("totalcontainers", 100, 30, 600, 420, mc.PANEL, [
            mc.label("paihang", 20, 12, 400, 26, "", textFontSize=18, focus=False),
            mc.button("close", 548, 6, 44, 34, "X", mc.BUTTON_ALT),
        ] + captions + [
            mc.scroll("nrk", 20, 76, w + 10, 280, "ff16202e", childs=[
                mc.file_node("1", 0, 0, w, h, "paihangbang/ui_phb_juntuanzudui_1.gui.xml", visible=False)]),
            mc.label("kown", 20, 370, 120, 26, "Your place:", textColor=GREY, textFontSize=16, focus=False),
            mc.label("paihang1", 150, 370, 200, 26, "", textFontSize=16, focus=False),
        ]),
    ], bg="c0000000")


def build_pages(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "juntuan", "ui_juntuan14.gui.xml"), missions_page(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "fuben", "ui_juntuanfubensheding.gui.xml"), dungeon_settings(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "paihangbang", "ui_phb_juntuanzudui.gui.xml"), dungeon_ranking(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "paihangbang", "ui_phb_juntuanzudui_1.gui.xml"), ranking_row(mc).encode("utf-8"))
    for table, entries in PAGE_TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)


def build(mc, pack_source):
    build_pages(mc, pack_source)
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "juntuan", "ui_juntuan6.gui.xml"), window(mc).encode("utf-8"))
    for name, layout in (("ui_juntuan1", legion_list), ("ui_juntuan3", legion_preview),
                         ("ui_juntuan4", legion_founding), ("ui_juntuan5", legion_declaration)):
        mc.write(os.path.join(ui, "juntuan", name + ".gui.xml"), layout(mc).encode("utf-8"))
    big = os.path.join(ui, "res", "big_picture")
    mc.write(os.path.join(big, "juntuan_name_hint.png"), mc.text_png(420, 44, "SIX LETTERS AT MOST", HINT, GREY_INK))
    mc.write(os.path.join(big, "juntuan_declaration_hint.png"),
             mc.text_png(520, 60, "NO DECLARATION YET", HINT, GREY_INK))
    mc.write(os.path.join(mc.RES_DIR, "sound", "ogg", "LegionCreate.mp3"), mc.tone_wav(0.5, [523, 659, 784, 1046], 5000))
    items.add_missing(os.path.join(mc.RES_DIR, "download.txt"), NPC_ENTRIES)
    legion_ini(pack_source, mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
