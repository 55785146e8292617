"""The missions' sample content: the HUD's task and team panel with the
tracker's row picture, the task list window (the character frame's task
page), the mission pop-up in its two forms, the daily task board and its
popup, their pictures, the action button pictures of the game atlas
("dongtai" 30 accept, 31 go, 33 hand in, 101 publish) and the texts of
txt/tasklist.txt, txt/menu.txt and txt/warning.txt.

  missions.build(mc, pack_source)    called by make_content.py's build()

`kit` is make_content itself: its layout and picture helpers.
"""

import os

W, H = 800, 480
BODY_W, BODY_H = 190, 240
ROW = (182, 55)
TILE = 90

BUTTON_PICTURES = {30: ("Accept", (60, 130, 70)), 31: ("Go there", (60, 100, 160)),
                   33: ("Hand in", (170, 120, 40)), 101: ("Publish", (120, 80, 150))}

TEXTS = {
    "tasklist.txt": {
        32: "You cannot take this task now.", 33: "You carry too many tasks.", 34: "Your level is too low.",
        39: "This task cannot be given up.", 40: "That task is not under way.",
        42: "The task is not finished yet.", 43: "Your bag is full.", 44: "The task is gone.",
        51: " (new)", 52: " (under way)", 53: "[Main] ", 54: "[Side] ", 57: " (done)",
        61: "Give up this task? What you did for it is lost.",
        81: "[Daily] ", 86: "[Event] ", 88: "[Legion] ",
    },
    "menu.txt": {
        176: "Daily task", 177: "Another daily task is under way.",
        178: "Finish it at once for {0%d} diamonds?", 179: "You need {0%d} diamonds for that.",
        180: "Give up today's task?", 204: "Every task of today is done.",
    },
    "warning.txt": {209: "Reward", 210: "ready!"},
}


def panel_layout(kit):
    """The panel's body (its width is how far it slides) with the task and
    team tabs beside it, so a tab is there to tap while the body is out."""
    body = kit.canvas("totalcontainers", 0, 0, BODY_W, BODY_H, "901e2a3c", focus=False)
    # The team heads lie over the body, outside it so they take touches.
    import team
    tabs = [kit.toggle("renwu", BODY_W, 4, 28, 60, "T"),
            kit.toggle("duiwu", BODY_W, 70, 28, 60, "P", visible=False),
            kit.toggle("tiaozhan1", BODY_W, 136, 28, 60, "C", visible=False),
            kit.toggle("tiaozhan2", BODY_W, 136, 28, 60, "C", visible=False),
            kit.canvas("nk", 0, 0, 12, 4, focus=False),
            team.heads(kit)]
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            kit.el("UERoot", "ui_zhujiemian_renwu", w=BODY_W + 28, h=BODY_H, childs=[body] + tabs,
                   uiAnchor="TOP_LEFT", focus=False))


def list_layout(kit):
    """The list left, the detail frame right: its reward column is the
    first 111 points, so a mission without rewards shifts the frame left."""
    row = kit.canvas("1", 0, 0, 240, 44, None, [
        kit.toggle("1", 0, 0, 240, 44, ""),
        kit.label("2", 10, 12, 224, 20, "", textFontSize=14, focus=False)])
    detail = [
        kit.canvas("jl1", 20, 40, 60, 60), kit.canvas("jl2", 20, 120, 60, 60),
        kit.label("miaoshu", 111, 10, 220, 20, "", textColor="ffffe060"),
        kit.image("jl3", 111, 40, 60, 18, "ffd2a03c", childs=[kit.label("jl3_t", 4, 1, 56, 16, "Exp", textFontSize=12, focus=False)]),
        kit.label("jl5", 180, 40, 100, 18, ""),
        kit.image("jl4", 111, 64, 60, 18, "ff3c8cd2", childs=[kit.label("jl4_t", 4, 1, 56, 16, "Gold", textFontSize=12, focus=False)]),
        kit.label("jl6", 180, 64, 100, 18, ""),
        kit.canvas("miaoshu1", 111, 96, 220, 40),
    ]
    inner = kit.canvas("neikuang", 371, 10, 340, 300, "ff16202e", [
        kit.scroll("liebiao1", 0, 0, 340, 300, None, childs=detail, ShowSlider="false")])
    page = kit.canvas("totalcontainers", 40, 70, 720, 380, "ff1e2a3c", [
        kit.scroll("libiao", 10, 10, 250, 360, "ff101820", childs=[row], ShowSlider="false"),
        inner,
        kit.button("fq", 420, 326, 110, 40, "Give up", kit.BUTTON_ALT),
        kit.button("js", 560, 326, 110, 40, "", kit.ACCENT),
    ], focus=False)
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            kit.el("UERoot", "ui_renwu", w=W, h=H, childs=[page], uiAnchor="CENTER", focus=False))


def popup_layout(kit, name, brief):
    common = [kit.label("renwumingcheng", 20, 12, 300, 22, "", textFontSize=16, textColor="ffffe060"),
              kit.label("miaoshu", 20, 40, 320, 20, ""),
              kit.button("close", 344, 6, 30, 28, "X", kit.BUTTON_ALT),
              kit.button("js", 140, 250 if not brief else 100, 110, 40, "", kit.ACCENT)]
    if brief:
        return kit.root(name, 380, 150, common)
    frame = kit.canvas("kuangmove", 10, 70, 360, 170, "ff16202e", [
        kit.canvas("jl1", 10, 10, 60, 60), kit.canvas("jl2", 80, 10, 60, 60),
        kit.image("jl3", 150, 12, 50, 18, "ffd2a03c", childs=[kit.label("jl3_t", 4, 1, 44, 16, "Exp", textFontSize=12, focus=False)]),
        kit.label("jl5", 206, 12, 80, 18, ""),
        kit.image("jl4", 150, 36, 50, 18, "ff3c8cd2", childs=[kit.label("jl4_t", 4, 1, 44, 16, "Gold", textFontSize=12, focus=False)]),
        kit.label("jl6", 206, 36, 80, 18, ""),
        kit.image("jl7", 150, 60, 50, 18, "ff8c3cd2", visible=False), kit.label("jl8", 206, 60, 80, 18, ""),
        kit.scroll("liebiao1", 10, 84, 340, 80, None, childs=[kit.canvas("miaoshu1", 0, 0, 340, 40)], ShowSlider="false"),
    ])
    return kit.root(name, 380, 300, common + [frame])


def board_layout(kit):
    tiles = []
    for n in range(9):
        tiles.append(kit.canvas("bt%d" % n, 30 + 110 * (n % 3), 60 + 110 * (n // 3), 100, 100, "ff16202e",
                                userTag=n))
    side = [kit.label("title", 30, 14, 320, 30, "Daily tasks", textFontSize=20),
            kit.canvas("baoxiangtu", 380, 70, 60, 60, "ff101820"),
            kit.canvas("baoxiangzi", 450, 86, 220, 28),
            kit.canvas("neirong", 380, 160, 290, 28), kit.canvas("neirong1", 380, 194, 290, 28)]
    marks = [kit.image("finish0", 380, 250, 60, 24, "ff3cb45a",
                       childs=[kit.label("finish0_t", 4, 3, 56, 18, "Today", textFontSize=12, focus=False)])]
    for n in range(1, 4):
        marks.append(kit.image("finish%d" % n, 380 + 70 * n, 250, 60, 24, "ffd2a03c", visible=False,
                               childs=[kit.label("finish%d_t" % n, 4, 3, 56, 18, "Rank %d" % n, textFontSize=12,
                                                 focus=False)]))
    return kit.root("ui_richang_kuang", 700, 400, tiles + side + marks +
                    [kit.button("close", 640, 10, 50, 30, "X", kit.BUTTON_ALT)])


def board_popup_layout(kit):
    return kit.root("ui_richang_tanchu", 400, 260, [
        kit.canvas("task3", 20, 14, 360, 28),
        kit.image("task2", 20, 14, 360, 28, None, childs=[kit.label("task2_t", 100, 4, 200, 20, "Daily task")]),
        kit.canvas("task6", 170, 54, 60, 60, "ff101820"),
        kit.el("UETextBox", "task5", 20, 124, 360, 60),
        kit.button("button1", 60, 200, 120, 40, "Accept", kit.ACCENT),
        kit.button("button2", 220, 200, 120, 40, "Cancel", kit.BUTTON_ALT),
        kit.button("button3", 60, 200, 120, 40, "Abandon", kit.BUTTON_ALT),
        kit.button("button4", 220, 200, 120, 40, "Finish now", kit.ACCENT),
        kit.button("close", 364, 6, 30, 28, "X", kit.BUTTON_ALT)])


def tile_png(kit, word, rgb):
    return kit.text_png(TILE, TILE, word, rgb)


def pictures(kit, pack_source):
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    w, h = ROW
    # The row's pressed look: a lighter band over the panel.
    kit.write(os.path.join(big, "a54.png"), kit.rgba_png(w, h, [[(90, 130, 190, 150)] * w for _ in range(h)]))
    kit.write(os.path.join(big, "a66.png"), tile_png(kit, "", (50, 80, 120)))
    kit.write(os.path.join(big, "a67.png"), tile_png(kit, "", (60, 120, 70)))
    kit.write(os.path.join(big, "a68.png"), tile_png(kit, "", (150, 110, 40)))
    kit.write(os.path.join(big, "rc6.png"), kit.text_png(40, 20, "x3", (200, 60, 60)))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "kuang", "ui_zhujiemian_renwu.gui.xml"), panel_layout(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "renwu", "ui_renwu.gui.xml"), list_layout(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "renwu", "ui_renwu_tanchu.gui.xml"),
              popup_layout(mc, "ui_renwu_tanchu", False).encode("utf-8"))
    mc.write(os.path.join(ui, "renwu", "ui_renwu_tanchu1.gui.xml"),
              popup_layout(mc, "ui_renwu_tanchu1", True).encode("utf-8"))
    mc.write(os.path.join(ui, "richangrenwu", "ui_richang_kuang.gui.xml"), board_layout(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "richangrenwu", "ui_richang_tanchu.gui.xml"), board_popup_layout(mc).encode("utf-8"))
    pictures(mc, pack_source)
    import items
    # The reward pictures the board names: coupons (image 9 of "game_1") and
    # the finish stamps of "richang".
    mc.GAME_ATLAS.put("game_1", 9, (50, 50, items.text_rows(mc, 50, 50, "C", (60, 150, 170))))
    mc.GAME_ATLAS.put("game_1", 46, (50, 50, items.text_rows(mc, 50, 50, "G", (200, 160, 40))))
    for n in range(8):
        mc.GAME_ATLAS.put("richang", n, (50, 50, items.text_rows(mc, 50, 50, "OK", (70 + 20 * n, 140, 90))))
    for n, (word, rgb) in BUTTON_PICTURES.items():
        mc.GAME_ATLAS.put("dongtai", n, (110, 40, items.text_rows(mc, 110, 40, word, rgb)))
    for table, entries in TEXTS.items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
