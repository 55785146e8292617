"""Sample content of the legion battle: the information window
(juntuan/ui_juntuanzhan), the result (juntuan/ui_juntuanzhan_js), the
rankings' frame with its two tabs (juntuan/ui_juntuanpaihangbang_kuang),
the personal and legion ranking pages (juntuan/ui_juntuanpaihangbang1,
ui_juntuanpaihangbang2) and their row, the texts the windows name (table 1,
utilext 232-240; the herald's three entries, npcmenu 35-37) and the own
place's captions, keys "9" and "10" of legion.ini's "LeaderBoard" section,
merged into what the legion and ranking content wrote there. The medals are
the rankings' ("youjian" 20-22 of the game atlas). Built by
make_content.py, which hands over its own helpers (`mc`); runs after the
legion and ranking content.

  legion_battle.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
DARK = "ff141c28"
ROW_BG = "ff1e2838"
HEAD = "ffb8c4d8"
GOLD = "ffffd060"
GREY = "ff8a94a6"
FOLDER = "juntuan"
ROW_W, ROW_H = 720, 34
LIST_X, LIST_Y, LIST_W, LIST_H = 40, 118, 720, 286

TEXTS = {
    "utilext.txt": {
        232: "Withdraw from the battle? {0%d} of your legion's fighters are signed up.",
        233: "{0%d} battles: {1%d} points",
        235: "{0%d} pts",
        236: "One battle: {0%d} points",
        237: "The legion battle is over.",
        238: "Battles won: {0%d}",
        239: "No battle won this time",
        240: "Legions meet on the battlefield every evening. Sign up with the herald, hold the flags "
             "and claim your reward when the battle is over.",
    },
}
# The herald's entries (npcmenu 35-37), in place of the plain labels.
ENTRIES = {35: "Battle information", 36: "Battle rankings", 37: "How the battle works"}
# legion.ini, section "LeaderBoard": the own line's captions. Its reader
# trims a value's ends, so the gap before the place is a no-break space.
LEADERBOARD = {9: "My place:\u00a0", 10: "My legion's place:\u00a0"}

PERSONAL = [("1", 8, 28, "PLACE"), ("2", 90, 190, "NAME"), ("3", 290, 130, "CLASS"), ("4", 430, 120, "NATION"),
            ("5", 560, 150, "POINTS")]
LEGIONS = [("1", 8, 28, "PLACE"), ("2", 90, 190, "LEGION"), ("3", 290, 130, "LEADER"), ("4", 430, 120, "NATION"),
           ("5", 560, 150, "POINTS")]


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 20, text, textColor=HEAD, text_anchor="L_C", focus=False)


def pair(mc, name, number, x, y):
    """A row of a name and a number; the layout's own texts show until filled."""
    return [mc.label(name, x, y, 250, 22, "-", textFontSize=16, text_anchor="L_C", focus=False),
            mc.label(number, x + 260, y, 120, 22, "0", textFontSize=16, textColor=GOLD, focus=False)]


def info(mc):
    left = [caption(mc, "c1", 16, 10, 300, "LEGIONS IN THE FIELD")]
    for i in range(3):
        left += pair(mc, "tx%d" % (i + 1), "t%d" % (i + 1), 16, 36 + 28 * i)
    left.append(mc.image("xnkimg", 8, 126, 424, 118, "ff24344e", focus=False))
    left.append(caption(mc, "c2", 16, 132, 300, "BEST FIGHTERS"))
    for i in range(3):
        left += pair(mc, "gr%d" % (i + 1), "gzj%d" % (i + 1), 16, 158 + 28 * i)
    left.append(caption(mc, "c3", 16, 254, 300, "FLAGS HELD"))
    for i in range(3):
        left += pair(mc, "nm%d" % (i + 1), "ls%d" % (i + 1), 16, 280 + 28 * i)
    right = [
        caption(mc, "c4", 16, 10, 120, "MY KILLS"),
        mc.label("zj", 150, 10, 110, 22, "0", textFontSize=16, textColor=GOLD, focus=False),
        caption(mc, "c5", 16, 38, 120, "MY SCORE"),
        mc.label("zj1", 150, 38, 110, 22, "0", textFontSize=16, textColor=GOLD, focus=False),
        mc.label("djs1", 16, 74, 150, 22, "ENTRY CLOSES IN", textColor=HEAD, text_anchor="L_C", focus=False),
        mc.label("djs", 170, 70, 90, 30, "", textFontSize=24, textColor="ff70e070", focus=False),
        mc.button("qcan", 16, 108, 120, 36, "WITHDRAW", mc.BUTTON_ALT),
        mc.button("jl", 146, 108, 120, 36, "REWARD", mc.ACCENT),
        mc.button("jl1", 146, 108, 120, 36, "REWARD", GREY),
        caption(mc, "c6", 16, 158, 200, "MY BATTLES"),
        mc.scroll("xnk", 16, 182, 252, 176, DARK, ShowSlider="false"),
    ]
    return mc.root("ui_juntuanzhan", W, H, [
        mc.label("title", 250, 12, 300, 26, "LEGION BATTLE", textColor=GOLD, textFontSize=20, textAlign="CENTER",
                 focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.canvas("standings", 24, 56, 440, 396, DARK, left, focus=False),
        mc.canvas("mine", 488, 56, 288, 396, DARK, right, focus=False),
    ])


def result(mc):
    rows = [("Battle points", "tx1"), ("Bonus points", "tx2"), ("Honour", "tx3"), ("Gold", "tx4")]
    childs = [
        mc.label("title", 20, 12, 400, 26, "BATTLE OVER", textColor=GOLD, textFontSize=20, focus=False),
        mc.label("tx11", 20, 46, 400, 22, "", textFontSize=16, focus=False),
        mc.label("tx22", 20, 76, 400, 22, "", textFontSize=16, textColor="ff70e070", focus=False),
    ]
    for i, (word, name) in enumerate(rows):
        y = 112 + 32 * i
        childs.append(caption(mc, "c%d" % i, 40, y + 2, 200, word.upper()))
        childs.append(mc.label(name, 250, y, 150, 24, "0", textFontSize=18, textColor=GOLD, focus=False))
    childs.append(mc.button("but1", 160, 248, 120, 40, "OK", mc.ACCENT))
    return mc.root("ui_juntuanzhan_js", 440, 304, childs)


def frame(mc):
    return mc.root("ui_juntuanpaihangbang_kuang", W, H, [
        mc.label("title", 250, 10, 300, 24, "LEGION BATTLE RANKINGS", textColor=GOLD, textAlign="CENTER",
                 focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.toggle("shili", 40, 44, 160, 34, "FIGHTERS"),
        mc.toggle("juntuan", 210, 44, 160, 34, "LEGIONS"),
    ])


def row(mc):
    childs = [mc.label(n, x, 7, w, 20, "", focus=False) for n, x, w, _ in PERSONAL]
    return mc.root("ui_juntuanpaihangbang_row", ROW_W, ROW_H, childs, bg=ROW_BG)


def page(mc, columns):
    childs = [mc.canvas("totalcontainers", 0, 0, 4, 4, focus=False)]
    # Centred over their columns, as the rows' labels are.
    childs += [mc.label("cap" + n, LIST_X + x, LIST_Y - 22, w + 40, 20, word, textColor=HEAD, focus=False)
               for n, x, w, word in columns]
    childs.append(mc.scroll("nrk", LIST_X, LIST_Y, LIST_W, LIST_H, DARK, ShowSlider="false", childs=[
        mc.file_node("1", 0, 0, ROW_W, ROW_H, FOLDER + "/ui_juntuanpaihangbang_row.gui.xml", visible=False)]))
    childs.append(mc.label("paihang", 40, 420, 300, 28, "", focus=False))
    # "root": the page lets taps through to the frame's tabs.
    return mc.root("root", W, H, childs, bg=None)


def leaderboard_ini(pack_source, mc):
    """Adds keys 9 and 10 to the "LeaderBoard" section, keeping every other
    section and key of the file as it is."""
    path = os.path.join(pack_source, "legion.ini")
    lines = []
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if line.strip() == "[LeaderBoard]"), None)
    if start is None:
        lines.append("[LeaderBoard]")
        start = len(lines) - 1
    end = next((i for i in range(start + 1, len(lines)) if lines[i].strip().startswith("[")), len(lines))
    present = {line.partition("=")[0].strip() for line in lines[start + 1:end]}
    added = ["%d=%s" % (k, v) for k, v in sorted(LEADERBOARD.items()) if str(k) not in present]
    lines[end:end] = added
    mc.write(path, ("\n".join(lines) + "\n").encode("utf-8"))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit", FOLDER)
    layouts = {
        "ui_juntuanzhan.gui.xml": info(mc),
        "ui_juntuanzhan_js.gui.xml": result(mc),
        "ui_juntuanpaihangbang_kuang.gui.xml": frame(mc),
        "ui_juntuanpaihangbang1.gui.xml": page(mc, PERSONAL),
        "ui_juntuanpaihangbang2.gui.xml": page(mc, LEGIONS),
        "ui_juntuanpaihangbang_row.gui.xml": row(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    mc.merge_table(os.path.join(pack_source, "txt", "npcmenu.txt"), ENTRIES)
    leaderboard_ini(pack_source, mc)
