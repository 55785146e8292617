"""Sample content of the reward windows: the rewards hub's frame with its
four tabs (lingjiang/ui_lingjiang_kuang), the seven login days with their
day marks and the day row (lingjiang/ui_denglujiangli, its row
lingjiang/ui_denglujiangli_lj), the update reward's six slots and two
buttons (kuang/ui_gengxinyouli), the recruiting rewards with their status
and reward row (mjm/ui_mjm, its row mjm/ui_mjm_1), the reward item icons
of tools/standin/world_rewards.py and the texts the windows name, and (in
reward_hub.py) the hub's four pages and the online-time gift bag. Built by
make_content.py, which hands over its own helpers (`mc`).

  rewards.build(mc, pack_source)
"""

import os

import items
import reward_hub

W, H = 800, 480
DARK = "ff141c28"
PANEL = "ff1e2838"
CELL = "ff2a3650"
GOLD = "ffd8a830"
GREEN = "ff3c9c5a"
DAY_ROW = "lingjiang/ui_denglujiangli_lj.gui.xml"
RECRUIT_ROW = "mjm/ui_mjm_1.gui.xml"
ROW_W, ROW_H = 500, 76
RECRUIT_W, RECRUIT_H = 170, 230
SLOTS = 4
# The reward items' icons: (icon, word, colour).
ICONS = [(8101, "Potn", (170, 60, 70)), (8102, "Gold", (190, 150, 40)), (8103, "Ore", (110, 110, 130)),
         (8104, "Chst", (140, 90, 50)), (8105, "Gem", (70, 110, 190)), (8106, "Crwn", (160, 80, 170))]

TEXTS = {
    "menu.txt": {228: "Download the remaining {0%d} MB now? The game leaves for the download and comes back.",
                 229: "Nothing is left to download: the whole game is here."},
    "warning.txt": {561: "The rewards window is open already."},
}


def hub(mc):
    tabs = [("hyd", "POINTS"), ("jiangli", "REWARDS"), ("cdkey", "GIFT CODE"), ("qiandao", "SIGN-IN")]
    childs = [mc.label("title", 300, 12, 200, 24, "REWARDS", textColor="ffffd060", focus=False)]
    for i, (name, word) in enumerate(tabs):
        childs.append(mc.toggle(name, 20 + 150 * i, 44, 140, 34, word))
    childs += [mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
               mc.canvas("page", 20, 86, 760, 380, DARK, focus=False)]
    return mc.root("ui_lingjiang_kuang", W, H, childs)


def day_row(mc):
    childs = []
    # One day label per row number; the window shows the one of its row.
    for d in range(1, 8):
        childs.append(mc.image("l%d" % d, 8, 18, 70, 40, CELL, visible=False, focus=False, childs=[
            mc.label("t", 0, 10, 70, 20, "DAY %d" % d, textColor="ffffe080", textAlign="CENTER", focus=False)]))
    for k in range(1, SLOTS + 1):
        childs.append(mc.canvas("b%d" % k, 90 + 66 * (k - 1), 11, 54, 54, "ff101622", visible=False, focus=False))
    childs += [
        mc.button("lq", 374, 20, 110, 36, "CLAIM", mc.ACCENT, visible=False),
        mc.image("bj", 374, 20, 110, 36, GREEN, visible=False, focus=False, childs=[
            mc.label("t", 0, 8, 110, 20, "CLAIMED", textAlign="CENTER", focus=False)]),
    ]
    return mc.root("ui_denglujiangli_lj", ROW_W, ROW_H, childs, bg=PANEL)


def login_days(mc):
    childs = [mc.label("title", 180, 10, 200, 24, "LOGIN REWARDS", textColor="ffffd060", focus=False),
              mc.button("close", 506, 6, 44, 32, "X", mc.BUTTON_ALT)]
    for d in range(1, 8):
        x = 14 + 76 * (d - 1)
        childs += [
            mc.canvas("day%d" % d, x, 42, 70, 56, CELL, focus=False, childs=[
                mc.label("t", 0, 4, 70, 18, "DAY %d" % d, textAlign="CENTER", focus=False)]),
            mc.image(str(10 * d + 2), x + 5, 70, 60, 22, GREEN, visible=False, focus=False, childs=[
                mc.label("t", 0, 2, 60, 18, "DONE", textAlign="CENTER", textFontSize=12, focus=False)]),
            mc.image(str(10 * d + 3), x + 5, 70, 60, 22, GOLD, visible=False, focus=False, childs=[
                mc.label("t", 0, 2, 60, 18, "TODAY", textColor="ff201000", textAlign="CENTER", textFontSize=12,
                         focus=False)]),
        ]
    childs.append(mc.scroll("lb", 22, 108, ROW_W + 16, 280, DARK, ShowSlider="false", childs=[
        mc.file_node("lj1", 0, 0, ROW_W, ROW_H, DAY_ROW, visible=False)]))
    return mc.root("ui_denglujiangli", 560, 400, childs)


def update_reward(mc):
    childs = [mc.label("title", 170, 10, 220, 24, "UPDATE REWARD", textColor="ffffd060", focus=False),
              mc.button("close", 506, 6, 44, 32, "X", mc.BUTTON_ALT),
              mc.label("about", 20, 46, 520, 20, "Download the rest of the game while you play and claim:",
                       textColor="ffd8e0ea", focus=False)]
    for d in range(1, 7):
        x = 26 + 86 * (d - 1)
        childs += [mc.canvas(str(10 * d + 2), x, 84, 64, 64, CELL, focus=False),
                   mc.label(str(10 * d + 3), x - 10, 154, 84, 20, "", textAlign="CENTER", textFontSize=12,
                            focus=False)]
    childs += [mc.button("b2", 200, 214, 160, 46, "DOWNLOAD", mc.ACCENT, visible=False),
               mc.button("b1", 200, 214, 160, 46, "CLAIM", mc.ACCENT, visible=False)]
    return mc.root("ui_gengxinyouli", 560, 290, childs)


def recruit_row(mc):
    return mc.root("ui_mjm_1", RECRUIT_W, RECRUIT_H, [
        mc.label("cap", 10, 8, 60, 20, "REWARD", textColor="ffd8e0ea", textFontSize=12, focus=False),
        mc.label("ts1", 74, 8, 80, 20, "", focus=False),
        mc.canvas("1", 53, 38, 64, 64, CELL),
        mc.label("jlms", 0, 112, RECRUIT_W, 20, "", textAlign="CENTER", focus=False),
        mc.button("qd", 30, 160, 110, 40, "CLAIM", mc.ACCENT, visible=False),
        mc.button("qd1", 30, 160, 110, 40, "LOCKED", "ff505a68", visible=False),
        mc.image("ylq", 30, 160, 110, 40, GREEN, visible=False, focus=False, childs=[
            mc.label("t", 0, 10, 110, 20, "CLAIMED", textAlign="CENTER", focus=False)]),
    ], bg=PANEL)


def recruiting(mc):
    return mc.root("ui_mjm", W, H, [
        mc.label("title", 300, 12, 200, 24, "RECRUIT FRIENDS", textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.label("mjjj2", 40, 56, 720, 22, "", focus=False),
        mc.label("cap1", 40, 90, 200, 20, "Friends recruited:", textColor="ffd8e0ea", focus=False),
        mc.label("djms", 240, 90, 60, 20, "", focus=False),
        mc.label("cap2", 340, 90, 200, 20, "Friends at level 30:", textColor="ffd8e0ea", focus=False),
        mc.label("rs11", 540, 90, 60, 20, "", focus=False),
        mc.scroll("nk1", 40, 130, 720, 250, DARK, h_scroll=True, ShowSlider="false", childs=[
            mc.file_node("1", 10, 10, RECRUIT_W, RECRUIT_H, RECRUIT_ROW, visible=False)]),
    ])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "lingjiang/ui_lingjiang_kuang.gui.xml": hub(mc),
        "lingjiang/ui_denglujiangli.gui.xml": login_days(mc),
        DAY_ROW: day_row(mc),
        "kuang/ui_gengxinyouli.gui.xml": update_reward(mc),
        "mjm/ui_mjm.gui.xml": recruiting(mc),
        RECRUIT_ROW: recruit_row(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for icon, word, rgb in ICONS:
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.text_png(40, 40, word, rgb))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    reward_hub.build(mc, pack_source)
