"""Sample content of the hall of heroes: the frame with its three tabs
(yinlingdian/ui_yinglingdian_kuang), the challenge page with its group
panel (ui_yinglingdian3, ui_yinglingdian3_zu), the ranking and defence
pages with their rows (ui_yinglingdian1, ui_yinglingdian2 and their
_row layouts), the robot info window (ui_yinglingdian4), the fight's
result (ui_yilingdian_jiesuan), the robots' portraits and portrait frames
(big_picture/yld/yld{N}, tx56-tx59) and the texts the windows name. The
profession pictures (big_picture/bui/pro/{N}) and the medals 20-22 of the
game atlas's "youjian" set are make_content.py's and the rankings'. Built
by make_content.py, which hands over its own helpers (`mc`).

  heroes.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
DARK = "ff141c28"
ROW_BG = "ff1e2838"
SLOT = "ff263246"
HEAD = "ffb8c4d8"
GOLD = "ffffd060"
FOLDER = "yinlingdian"
YLD = os.path.join("ui_edit", "res", "big_picture", "yld")
LIST_X, LIST_Y, LIST_W, LIST_H = 40, 146, 720, 320
ROW_W, ROW_H = 720, 40
PANEL_W, PANEL_H = 760, 106
SLOT_W = 126

TEXTS = {
    "warning.txt": {255: "A chest can still be claimed. Call new robots anyway?"},
    "utilext.txt": {218: " ago", 219: "Lost", 220: "Held", 221: "points:"},
}
# The portraits of the sample world's professions: code, word, colour.
# The codes' class names are the profession table's (11 Archer, 21 Mage).
PORTRAITS = [(1, "WAR", (150, 70, 60)), (2, "WAR", (170, 90, 60)), (11, "ARC", (60, 140, 80)),
             (12, "ARC", (80, 160, 90)), (21, "MAG", (70, 90, 170)), (22, "MAG", (90, 110, 190)),
             (31, "PRI", (160, 140, 60)), (32, "PRI", (180, 160, 70))]
# The portrait frames: number, colour.
FRAMES = [(56, (200, 200, 210)), (57, (90, 170, 230)), (58, (230, 190, 60)), (59, (230, 120, 60))]


def caption(mc, name, x, y, w, word):
    return mc.label(name, x, y, w, 20, word, textColor=HEAD, focus=False)


def frame(mc):
    tabs = [("tiaozhan", "CHALLENGE"), ("paihang", "RANKING"), ("fangshou", "DEFENCE")]
    childs = [mc.label("title", 250, 10, 300, 24, "HALL OF HEROES", textColor=GOLD, textAlign="CENTER", focus=False),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)]
    for i, (name, word) in enumerate(tabs):
        childs.append(mc.toggle(name, 40 + 160 * i, 44, 150, 34, word))
    return mc.root("ui_yinglingdian_kuang", W, H, childs)


def group_panel(mc):
    childs = [mc.canvas("baoxiangtu", 12, 6, 64, 64, DARK),
              mc.button("lj1", 6, 74, 76, 26, "LOCKED", mc.BUTTON_ALT, textFont="Arial,13,0"),
              mc.button("lj", 6, 74, 76, 26, "CLAIM", mc.ACCENT, textFont="Arial,13,0", visible=False),
              mc.image("ydc", 6, 74, 76, 26, "ff3a4658", visible=False, focus=False, childs=[
                  mc.label("t", 0, 4, 76, 18, "CLAIMED", textAlign="CENTER", textFontSize=13, focus=False)])]
    for slot in range(5):
        sfx = "" if slot == 0 else str(slot)
        x = 96 + 132 * slot
        childs.append(mc.canvas("wj" + sfx, x, 4, SLOT_W, 98, SLOT, focus=False, childs=[
            mc.image("zyxs" + sfx, 4, 4, 56, 56, focus=False),
            mc.image("txx" + sfx, 4, 4, 56, 56, focus=False),
            mc.label("dj" + sfx, 64, 6, 60, 18, "", textColor=GOLD, focus=False),
            mc.image("zs" + sfx, 64, 30, 58, 20, "ff8c3030", visible=False, focus=False, childs=[
                mc.label("t", 0, 2, 58, 16, "DONE", textAlign="CENTER", textFontSize=12, focus=False)]),
            mc.label("mz" + sfx, 4, 62, 118, 16, "", textAlign="CENTER", textFontSize=13, focus=False),
            mc.button("zy" + sfx, 28, 79, 70, 17, "VIEW", textFont="Arial,12,0")]))
    return mc.root("ui_yinglingdian3_zu", PANEL_W, PANEL_H, childs, bg=ROW_BG)


def challenge_page(mc):
    childs = [
        mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False),
        caption(mc, "capjx", 24, 88, 60, "TITLE"), mc.label("junxian", 84, 88, 140, 20, "", focus=False),
        mc.label("junxian1", 24, 114, 200, 20, "", textColor=GOLD, focus=False),
        mc.canvas("jingyan", 240, 90, 220, 18, DARK, focus=False, childs=[
            mc.image("jingyan1", 0, 0, 220, 18, "ff3cb45a", focus=False)]),
        mc.label("yldwz1", 240, 90, 220, 18, "", textAlign="CENTER", focus=False),
        mc.label("jingyan2", 240, 114, 220, 20, "", textAlign="CENTER", focus=False),
        caption(mc, "capcs", 480, 88, 90, "CHALLENGES"), mc.label("cs", 580, 88, 60, 20, "", focus=False),
        caption(mc, "capsj", 480, 114, 90, "NEW IN"), mc.label("sj", 580, 114, 80, 20, "", focus=False),
        mc.button("button1", 668, 92, 110, 36, "NEW ROBOTS", textFont="Arial,13,0"),
        mc.file_node("1", 20, 146, PANEL_W, PANEL_H, FOLDER + "/ui_yinglingdian3_zu.gui.xml"),
    ]
    return mc.root("root", W, H, childs, bg=None)


def own_standing(mc):
    return [caption(mc, "captx1", 40, 88, 60, "TITLE"), mc.label("tx1", 100, 88, 150, 20, "", focus=False),
            caption(mc, "captx2", 270, 88, 70, "POINTS"), mc.label("tx2", 340, 88, 100, 20, "", focus=False),
            caption(mc, "captx3", 460, 88, 60, "PLACE"), mc.label("tx3", 520, 88, 80, 20, "", focus=False)]


def list_page(mc, row_file, columns):
    childs = [mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False)] + own_standing(mc)
    childs += [caption(mc, "cap" + n, LIST_X + x, LIST_Y - 24, w, word) for n, x, w, word in columns]
    childs.append(mc.scroll("nrk", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", childs=[
        mc.file_node("1", 0, 0, ROW_W, ROW_H, row_file, visible=False)]))
    return mc.root("root", W, H, childs, bg=None)


DEFENCE = [("2", 8, 150, "CHALLENGER"), ("3", 160, 100, "CLASS"), ("4", 265, 100, "TITLE"),
           ("5", 370, 120, "WHEN"), ("6", 495, 130, "RESULT")]
RANKING = [("1", 8, 44, "PLACE"), ("2", 60, 160, "NAME"), ("3", 230, 110, "CLASS"), ("4", 350, 120, "TITLE"),
           ("5", 480, 120, "POINTS")]


def defence_row(mc):
    childs = [mc.label(n, x, 10, w, 20, "", focus=False) for n, x, w, _ in DEFENCE]
    childs.append(mc.button("qd", 630, 6, 84, 28, "FIGHT", mc.ACCENT))
    return mc.root("ui_yinglingdian2_row", ROW_W, ROW_H, childs, bg=ROW_BG)


def ranking_row(mc):
    childs = [mc.label(n, x, 10, w, 20, "", textAlign="CENTER" if n == "1" else "LEFT", focus=False)
              for n, x, w, _ in RANKING]
    childs.append(mc.button("qd", 630, 6, 84, 28, "VIEW"))
    return mc.root("ui_yinglingdian1_row", ROW_W, ROW_H, childs, bg=ROW_BG)


def side(mc, x, names):
    name, line, picture, place, title, points, wins = names
    return [mc.label(name, x, 50, 240, 22, "", textAlign="CENTER", textColor=GOLD, focus=False),
            mc.canvas(line, x, 76, 240, 22, focus=False),
            mc.canvas(picture, x + 88, 104, 64, 64, DARK, focus=False),
            caption(mc, "c" + place, x + 20, 182, 80, "PLACE"), mc.label(place, x + 110, 182, 120, 20, "", focus=False),
            caption(mc, "c" + title, x + 20, 206, 80, "TITLE"), mc.label(title, x + 110, 206, 120, 20, "", focus=False),
            caption(mc, "c" + points, x + 20, 230, 80, "POINTS"),
            mc.label(points, x + 110, 230, 120, 20, "", focus=False),
            caption(mc, "c" + wins, x + 20, 254, 80, "WINS"), mc.label(wins, x + 110, 254, 120, 20, "", focus=False)]


def info(mc):
    childs = [mc.label("title", 200, 12, 200, 24, "CHALLENGE", textColor=GOLD, textAlign="CENTER", focus=False),
              mc.button("close", 552, 6, 40, 30, "X", mc.BUTTON_ALT),
              mc.label("vs", 280, 126, 40, 24, "VS", textAlign="CENTER", textColor=GOLD, focus=False)]
    childs += side(mc, 30, ("tx", "tx1", "zy", "ph", "jx", "jf", "sl"))
    childs += side(mc, 330, ("tx2", "tx3", "zy1", "ph1", "jx1", "jf1", "sl1"))
    childs.append(mc.button("qd", 220, 300, 160, 42, "CHALLENGE", mc.ACCENT))
    return mc.root("ui_yinglingdian4", 600, 360, childs)


def result(mc):
    childs = [
        mc.button("close", 472, 6, 40, 30, "X", mc.BUTTON_ALT),
        mc.image("zhankuang", 160, 14, 200, 46, "ff2e7a3c", visible=False, focus=False, childs=[
            mc.label("t", 0, 12, 200, 22, "VICTORY", textAlign="CENTER", textColor=GOLD, focus=False)]),
        mc.image("zhankuang1", 160, 14, 200, 46, "ff7a2e2e", visible=False, focus=False, childs=[
            mc.label("t", 0, 12, 200, 22, "DEFEAT", textAlign="CENTER", focus=False)]),
        mc.label("name1", 30, 80, 210, 22, "", textAlign="CENTER", textColor=GOLD, focus=False),
        mc.label("jf1", 30, 108, 210, 20, "", textAlign="CENTER", focus=False),
        mc.label("jf2", 30, 132, 210, 20, "", textAlign="CENTER", focus=False),
        mc.label("name2", 280, 80, 210, 22, "", textAlign="CENTER", textColor=GOLD, focus=False),
        mc.label("jf3", 280, 108, 210, 20, "", textAlign="CENTER", focus=False),
        mc.label("jf4", 280, 132, 210, 20, "", textAlign="CENTER", focus=False),
        caption(mc, "captitle", 60, 170, 400, "NEW TITLE"),
        mc.canvas("junxian001", 60, 194, 400, 30, DARK, focus=False),
        mc.button("b4", 60, 262, 170, 44, "LEAVE", mc.BUTTON_ALT),
        mc.button("b5", 290, 262, 170, 44, "HALL OF HEROES", mc.ACCENT, textFont="Arial,14,0"),
    ]
    return mc.root("ui_yilingdian_jiesuan", 520, 330, childs)


def ring(mc, size, rgb):
    """A portrait frame: a ring of `rgb`, clear inside."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            edge = min(x, y, size - 1 - x, size - 1 - y)
            row.append(tuple(rgb) + (255,) if edge < 4 else (0, 0, 0, 0))
        rows.append(row)
    return mc.rgba_png(size, size, rows)


def pictures(mc, pack_source):
    folder = os.path.join(pack_source, YLD)
    for code, word, rgb in PORTRAITS:
        mc.write(os.path.join(folder, "yld%d.png" % code), mc.text_png(48, 48, word, rgb))
    for number, rgb in FRAMES:
        mc.write(os.path.join(folder, "tx%d.png" % number), ring(mc, 56, rgb))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    f = FOLDER + "/"
    layouts = {
        f + "ui_yinglingdian_kuang.gui.xml": frame(mc),
        f + "ui_yinglingdian3.gui.xml": challenge_page(mc),
        f + "ui_yinglingdian3_zu.gui.xml": group_panel(mc),
        f + "ui_yinglingdian2.gui.xml": list_page(mc, f + "ui_yinglingdian2_row.gui.xml", DEFENCE),
        f + "ui_yinglingdian2_row.gui.xml": defence_row(mc),
        f + "ui_yinglingdian1.gui.xml": list_page(mc, f + "ui_yinglingdian1_row.gui.xml", RANKING),
        f + "ui_yinglingdian1_row.gui.xml": ranking_row(mc),
        f + "ui_yinglingdian4.gui.xml": info(mc),
        f + "ui_yilingdian_jiesuan.gui.xml": result(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    pictures(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
