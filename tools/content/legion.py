"""Sample content of the legion window: its frame with the five tabs and
the information page ("juntuan/ui_juntuan6.gui.xml"), the legion texts of
"legion.ini" (the position titles 0-6, the controller's and the windows'
texts 102-126 and 201-211, kept beside the paging texts the auction wrote
there), and the shop refusal of the warning table. Built by
make_content.py, which hands over its own helpers (`mc`).

  legion.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
INK = "ff141c28"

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
    110: "Full",
    111: "The legion has no declaration yet.",
    112: "Members",
    113: "Online",
    114: "Level",
    115: "Contribution",
    116: "Position",
    117: "You left the legion.",
    118: "Name your legion.",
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
    "warning.txt": {523: "The legion shop opens at legion level 3."},
}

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


def legion_ini(pack_source, mc):
    path = os.path.join(pack_source, "legion.ini")
    table = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                key, sep, text = line.rstrip("\n").partition("=")
                if sep and key.strip().isdigit():
                    table[int(key)] = text
    for k, v in list(POSITIONS.items()) + list(LEGION.items()):
        table.setdefault(k, v)
    lines = ["[Legion]"] + ["%d=%s" % (k, table[k]) for k in sorted(table)]
    mc.write(path, ("\n".join(lines) + "\n").encode("utf-8"))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "juntuan", "ui_juntuan6.gui.xml"), window(mc).encode("utf-8"))
    legion_ini(pack_source, mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
