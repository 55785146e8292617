"""The team's sample content: the three team heads inside the HUD's task and
team panel (missions.py puts `heads(mc)` into the panel's body), the team
page of the social frame with its row, the heads' profession pictures
bui/pro/{n}.png, the offline overlay pro/36.png and the leader mark
zjm18.png.

  team.build(mc, pack_source)    called by make_content.py's build()
"""

import os

import player_rows

HEAD = (182, 72)
FACE = 60
BAR = (96, 10)
# The professions the sample roles and robot mates have (1-4, 11-14).
# The hall of heroes' robots bring the sample world's other professions.
PROFESSIONS = {1: (170, 70, 60), 2: (60, 120, 180), 3: (70, 150, 80), 4: (150, 90, 170),
               11: (190, 120, 50), 12: (50, 140, 150), 13: (120, 120, 60), 14: (140, 70, 110),
               21: (60, 140, 80), 22: (80, 160, 90), 31: (150, 110, 170), 32: (110, 130, 190)}


def head(mc, n, y):
    """Head n: its picture box, level, name and the hit-point bar over a
    dark track, so an emptied bar still shows where it runs."""
    w, h = HEAD
    bw, bh = BAR
    return mc.canvas("nk%d" % n, 4, y, w, h, "c0101820", [
        mc.image("touxiang%d" % n, 6, 6, FACE, FACE, "ff2a3446", focus=False),
        mc.label("dengji%d" % n, 74, 6, 40, 18, "", textFontSize=13, textColor="ffffe060", focus=False),
        mc.label("mingzi%d" % n, 74, 24, 104, 20, "", textFontSize=15, focus=False),
        mc.image("xuedi%d" % n, 74, 50, bw, bh, "ff3a1010", focus=False),
        mc.image("xue%d" % n, 74, 50, bw, bh, "ffd03030", focus=False),
    ], visible=False)


def heads(mc):
    """The canvas "nrk" holding the three heads, hidden until the team tab."""
    return mc.canvas("nrk", 0, 0, 190, 240, None, [head(mc, n, 6 + 78 * (n - 1)) for n in (1, 2, 3)],
                     visible=False, focus=False)


def row(mc):
    return player_rows.row(mc, "ui_zudui_1", [("1", 56, 190), ("2", 250, 120), ("3", 380, 70), ("4", 460, 170)],
                           before=[mc.pictured("tb", 14, 10, 28, 28, "big_picture/bui/zjm18.png")])


def page(mc):
    """The social frame's team page: the list, and the leave button under it."""
    return player_rows.page(mc, "ui_zudui", "shejiao/ui_zudui_1.gui.xml", mc.PANEL, "ff16202e", 300, [
        mc.button("button1", 560, 388, 150, 40, "Leave team", mc.BUTTON_ALT),
    ])


def pictures(mc, pack_source):
    bui = os.path.join(pack_source, "ui_edit", "res", "big_picture", "bui")
    for number, rgb in PROFESSIONS.items():
        mc.write(os.path.join(bui, "pro", "%d.png" % number), mc.text_png(52, 52, "P%d" % number, rgb))
    mc.write(os.path.join(bui, "pro", "36.png"), mc.text_png(58, 20, "offline", (70, 70, 70)))
    mc.write(os.path.join(bui, "zjm18.png"), mc.text_png(24, 24, "L", (220, 170, 40)))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "shejiao", "ui_zudui.gui.xml"), page(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "shejiao", "ui_zudui_1.gui.xml"), row(mc).encode("utf-8"))
    pictures(mc, pack_source)
