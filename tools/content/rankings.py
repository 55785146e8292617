"""Sample content of the rankings: the leaderboard's frame with its five
tabs (paihangbang/ui_paihangbang_kuang), the battle-power, legion and mount
pages (paihangbang/ui_paihangbang, ui_paihangbang1, ui_paihangbang2), the
two-list page of the PvP match and battlefield rankings
(paihangbang/ui_paihangbang4), the achievement ranking
(paihangbang/ui_paihangbang_chengjiu), the reward rules
(paihangbang/ui_jianglixize), their row layouts, the rank medals 20-22 of
the game atlas's "youjian" set, the "LeaderBoard" section of legion.ini
and the texts the windows name. Built by make_content.py, which hands over
its own helpers (`mc`); runs after the legion content, which writes
legion.ini.

  rankings.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
DARK = "ff141c28"
ROW_BG = "ff1e2838"
HEAD = "ffb8c4d8"
GOLD = "ffffd060"
ROW_W, ROW_H = 720, 34
LIST_X, LIST_Y, LIST_W, LIST_H = 40, 140, 720, 272
FOLDER = "paihangbang"
# The rank medals: rank, colour.
MEDALS = [(1, (212, 170, 40)), (2, (168, 176, 190)), (3, (176, 110, 60))]

TEXTS = {
    "warning.txt": {529: "Battle power: ", 530: "Mount power: ", 531: "Legion power: ",
                    532: "Battlefield points: ", 533: "Arena points: ", 534: "Achievement points: ",
                    535: "My rank: "},
    "menu.txt": {1108: "Rank {0%d}", 1109: "Ranks {0%d} to {1%d}", 1116: "Top {0%d}",
                 1117: "Place {0%d}", 1118: "Places {0%d} to {1%d}",
                 1110: "The best arena fighters of the week get these rewards by mail every Monday.",
                 1120: "The best battlefield fighters of the week get these rewards by mail every Monday.",
                 1111: "A tier gives every item shown beside it."},
}
NOT_RANKED = "not ranked"

# Columns of each row layout: (label, x, width, caption).
CAPABLE = [("1", 8, 28, "RANK"), ("2", 90, 190, "NAME"), ("3", 290, 130, "CLASS"), ("4", 430, 120, "NATION"),
           ("5", 560, 150, "POWER")]
LEGION = [("1", 8, 28, "RANK"), ("2", 90, 190, "LEGION"), ("3", 290, 130, "LEADER"), ("4", 430, 120, "NATION"),
          ("5", 560, 150, "POWER")]
RIDING = [("1", 8, 28, "RANK"), ("2", 90, 220, "MOUNT"), ("3", 320, 200, "OWNER"), ("4", 540, 170, "POWER")]
PLAYERS = [("1", 8, 28, "RANK"), ("2", 90, 170, "NAME"), ("3", 270, 110, "CLASS"), ("4", 390, 100, "WINS"),
           ("5", 500, 100, "NATION"), ("6", 610, 100, "POINTS")]
ACHIEVERS = [("1", 8, 28, "RANK"), ("2", 90, 170, "NAME"), ("3", 270, 110, "CLASS"), ("4", 390, 100, "NATION"),
             ("5", 500, 100, "POINTS"), ("6", 610, 100, "BADGES")]


def row(mc, name, columns):
    childs = [mc.label(n, x, 7, w, 20, "", focus=False) for n, x, w, _ in columns]
    return mc.root(name, ROW_W, ROW_H, childs, bg=ROW_BG)


def captions(mc, columns, y=LIST_Y - 22):
    return [mc.label("cap" + n, LIST_X + x, y, w + 40, 20, word, textColor=HEAD, focus=False)
            for n, x, w, word in columns]


def own_lines(mc):
    return [mc.label("paihang", 40, 420, 260, 28, "", focus=False),
            mc.label("paihang2", 420, 424, 340, 24, "", textColor=GOLD, focus=False)]


def frame(mc):
    tabs = [("shili", "POWER"), ("juntuan", "LEGIONS"), ("zuoji", "MOUNTS"), ("jingji", "ARENA"),
            ("zhanchang", "BATTLEFIELD")]
    childs = [mc.label("title", 300, 10, 200, 24, "RANKINGS", textColor=GOLD, textAlign="CENTER", focus=False),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)]
    for i, (name, word) in enumerate(tabs):
        childs.append(mc.toggle(name, 40 + 146 * i, 44, 136, 34, word))
    return mc.root("ui_paihangbang_kuang", W, H, childs)


def table_page(mc, row_file, columns):
    childs = [mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False)] + captions(mc, columns)
    childs.append(mc.scroll("nrk", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", childs=[
        mc.file_node("1", 0, 0, ROW_W, ROW_H, row_file, visible=False)]))
    # "root": the page lets taps through to the frame's tabs.
    return mc.root("root", W, H, childs + own_lines(mc), bg=None)


def player_page(mc):
    row_file = FOLDER + "/ui_paihangbang_row4.gui.xml"
    childs = [mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False)] + captions(mc, PLAYERS)
    childs += [
        mc.image("biaoti", 40, 86, 150, 26, "ff2e5a8c", focus=False, childs=[
            mc.label("t", 0, 4, 150, 18, "THIS WEEK", textAlign="CENTER", focus=False)]),
        mc.image("biaoti1", 40, 86, 150, 26, "ff6a4a8c", visible=False, focus=False, childs=[
            mc.label("t", 0, 4, 150, 18, "LAST WEEK", textAlign="CENTER", focus=False)]),
        mc.button("qiehuan", 470, 84, 140, 28, "SWITCH WEEK", mc.BUTTON),
        mc.button("b1", 620, 84, 140, 28, "REWARDS", mc.ACCENT),
        mc.scroll("nrk", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", childs=[
            mc.file_node("1", 0, 0, ROW_W, ROW_H, row_file, visible=False)]),
        mc.scroll("nrk1", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", visible=False, childs=[
            mc.file_node("11", 0, 0, ROW_W, ROW_H, row_file, visible=False)]),
    ]
    return mc.root("root", W, H, childs + own_lines(mc), bg=None)


def achievement(mc):
    row_file = FOLDER + "/ui_paihangbang_row5.gui.xml"
    childs = [mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False),
              mc.label("title", 250, 10, 300, 24, "ACHIEVEMENT RANKING", textColor=GOLD, textAlign="CENTER",
                       focus=False),
              mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)] + captions(mc, ACHIEVERS)
    childs.append(mc.scroll("nrk", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", childs=[
        mc.file_node("1", 0, 0, ROW_W, ROW_H, row_file, visible=False)]))
    return mc.root("ui_paihangbang_chengjiu", W, H, childs + own_lines(mc))


def tier_row(mc):
    childs = [mc.label("1", 10, 24, 150, 22, "", focus=False)]
    for k in range(1, 5):
        childs.append(mc.canvas("itemshow%d" % k, 170 + 78 * (k - 1), 6, 60, 60, "ff101622"))
    return mc.root("ui_jianglixize_row", 500, 72, childs, bg=ROW_BG)


def rules(mc):
    return mc.root("ui_jianglixize", 560, 420, [
        mc.label("title", 180, 10, 200, 24, "RANKING REWARDS", textColor=GOLD, textAlign="CENTER", focus=False),
        mc.button("close", 506, 6, 44, 32, "X", mc.BUTTON_ALT),
        mc.label("guizesm1", 24, 46, 512, 44, "", focus=False),
        mc.label("guizesm3", 24, 94, 512, 24, "", focus=False),
        mc.scroll("gdk1", 24, 124, 512, 230, DARK, ShowSlider="false", childs=[
            mc.file_node("1", 6, 4, 500, 72, FOLDER + "/ui_jianglixize_row.gui.xml", visible=False)]),
        mc.button("b3", 220, 366, 120, 40, "OK", mc.ACCENT),
    ])


def medals(mc):
    for rank, rgb in MEDALS:
        mc.GAME_ATLAS.put("youjian", 19 + rank, (32, 32, items.text_rows(mc, 32, 32, str(rank), rgb)))


def leaderboard_ini(pack_source, mc):
    path = os.path.join(pack_source, "legion.ini")
    text = ""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            text = f.read()
    if "[LeaderBoard]" in text:
        return
    if text and not text.endswith("\n"):
        text += "\n"
    text += "[LeaderBoard]\n6=%s\n" % NOT_RANKED
    mc.write(path, text.encode("utf-8"))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    f = FOLDER + "/"
    layouts = {
        f + "ui_paihangbang_kuang.gui.xml": frame(mc),
        f + "ui_paihangbang.gui.xml": table_page(mc, f + "ui_paihangbang_row.gui.xml", CAPABLE),
        f + "ui_paihangbang1.gui.xml": table_page(mc, f + "ui_paihangbang_row1.gui.xml", LEGION),
        f + "ui_paihangbang2.gui.xml": table_page(mc, f + "ui_paihangbang_row2.gui.xml", RIDING),
        f + "ui_paihangbang4.gui.xml": player_page(mc),
        f + "ui_paihangbang_chengjiu.gui.xml": achievement(mc),
        f + "ui_jianglixize.gui.xml": rules(mc),
        f + "ui_paihangbang_row.gui.xml": row(mc, "ui_paihangbang_row", CAPABLE),
        f + "ui_paihangbang_row1.gui.xml": row(mc, "ui_paihangbang_row1", LEGION),
        f + "ui_paihangbang_row2.gui.xml": row(mc, "ui_paihangbang_row2", RIDING),
        f + "ui_paihangbang_row4.gui.xml": row(mc, "ui_paihangbang_row4", PLAYERS),
        f + "ui_paihangbang_row5.gui.xml": row(mc, "ui_paihangbang_row5", ACHIEVERS),
        f + "ui_jianglixize_row.gui.xml": tier_row(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    medals(mc)
    leaderboard_ini(pack_source, mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
