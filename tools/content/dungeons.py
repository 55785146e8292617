"""Sample content of the dungeon window: the window with its five tabs, row
template, detail, energy bar and the legion tab's controls
(fuben/ui_fb_kuang), the drop list (fuben/ui_dllb), the low-power prompt
(fuben/ui_shilibuzu), the dungeons' pictures (dungeon/{N}.png), the drop
list's skill icons (skillicon/{N}.png) and the texts the windows name.
Also the challenge goal window (fuben/ui_tiaozhan), the dungeon settings
(fuben/ui_fubensheding) with the goal pictures (big_picture/event/{N}a.png
and {N}b.png), the share-for-reward window (fuben/ui_fenxiang) and the
invitation frame (fuben/ui_haoyouyaoqing_kuang), and the gift bag the
window's gift canvas plays (uieffect/fenxiangjiangli/ewaijiangli.xml).
Built by make_content.py, which hands over its own helpers (`mc`).

  dungeons.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
ROW_W, ROW_H = 258, 54
GREY = "ffa0aab8"
GOLD = "ffe0c040"
MARK = "ff40c060"
STAR = "ffffd040"
DARK = "ff141c28"
BAR = "ff3cb4e6"
# A chosen dungeon row: dark enough that every colour a row's name takes
# (white, the trials' orange, the heroes' amber, the locked red) reads on it.
CHOSEN_ROW = "ff0a3218"
# The pictures of tools/standin/world_dungeons.py's dungeons and skills (the
# skills' icon numbers are clear of the role's own, which the HUD shows).
PICTURES = {1: ("MOSS CAVE", (70, 120, 70)), 2: ("FORT", (140, 100, 60)), 3: ("CRYPT", (90, 90, 130)),
            4: ("LAIR", (150, 50, 40)), 5: ("FROST", (80, 140, 190))}
SKILL_ICONS = {951: ("FIRE", (200, 90, 40)), 952: ("STONE", (120, 120, 110))}
# The window's gift bag (its canvas "libaodonghua" and the effect played in it).
GIFT_SIZE = 40
GIFT_SPRITE = "unamed_Sprite"
GIFT_BOX = (196, 52, 44, 255)
GIFT_LID = (222, 74, 58, 255)
GIFT_RIM = (90, 24, 22, 255)
GIFT_RIBBON = (246, 204, 70, 255)

TEXTS = {
    "warning.txt": {
        63: "Enter {0%s} now?", 70: "Finish the dungeon in progress first.", 71: "Clear {0%s} at once?",
        208: "Your team follows you into the dungeon.", 211: "{0%s} needs a combat power of {1%s}.",
        225: "Hero dungeons open at level 48.", 256: " The team shares one count.",
        268: "+{1%d} energy in {0%s}", 269: "Energy is full", 324: "Level {0%d}", 325: "Power {0%d}",
        510: "This tab opens at level 65.", 537: "Your energy is already full.", 542: "5",
        543: "Dungeons open at level 5.",
        # The countdown of the dungeon's way out, under its title.
        104: "You leave the dungeon in {0%s}.", 175: "Leaving the dungeon"},
    "menu.txt": {132: " and up", 224: "Ends in {0%d} s", 225: "Dungeon finished", 236: "Legion dungeon settings saved.",
                 237: "Join a legion to see its dungeons."},
    "utilext.txt": {153: "Unlimited", 185: "Level ", 198: "bought "},
}

# The goal windows' texts: the word after a reached goal and the refusal of
# a closed challenge mode.
GOAL_TEXTS = {
}
# The goal pictures of tools/standin/world_dungeons.py's settings.
EVENTS = {1: ("SPEED", (60, 110, 160)), 2: ("NO HITS", (150, 70, 60)), 3: ("ALL BOSSES", (110, 80, 150)),
          4: ("SOLO", (70, 130, 90)), 5: ("QUICK", (160, 120, 50))}
STAMP = "ff3cb45a"
SLOT = "ff0c121c"


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 18, text, textFontSize=12, textColor=GREY, focus=False)


def value(mc, name, x, y, w=150):
    return mc.label(name, x, y, w, 20, "", focus=False)


def row(mc):
    marks = [mc.image(str(61 + i), 20 * i, 0, 16, 16, GOLD, focus=False) for i in range(3)]
    return mc.el("UEFileNode", "1", 0, 0, ROW_W, ROW_H, None, [
        mc.toggle("1", 0, 0, ROW_W, ROW_H - 4, "", "ff24324a", down=CHOSEN_ROW),
        value(mc, "3", 12, 6, 200),
        mc.label("4", 12, 28, 150, 18, "", textFontSize=12, focus=False),
        mc.image("5", 236, 6, 14, 14, MARK, visible=False, focus=False),
        mc.image("21", 216, 6, 14, 14, GOLD, visible=False, focus=False),
        mc.canvas("6", 180, 30, 64, 16, None, marks, visible=False, focus=False)], visible=False)


def detail(mc):
    stars = [mc.image("s%d" % i, 18 * i, 0, 14, 14, STAR, focus=False) for i in range(5)]
    challenges = [mc.image("tz%d" % i, 18 * (i - 1), 0, 14, 14, GOLD, focus=False) for i in range(1, 4)]
    return mc.canvas("innerframe", 560, 50, 224, 250, None, [
        caption(mc, "c1", 0, 0, 110, "POWER NEEDED"), value(mc, "tx1", 114, 0, 110),
        caption(mc, "c4", 0, 22, 110, "YOUR POWER"), value(mc, "tx4", 114, 22, 110),
        caption(mc, "c2", 0, 44, 110, "OPEN"), value(mc, "tx2", 114, 44, 110),
        caption(mc, "c5", 0, 66, 110, "LEVELS"), value(mc, "tx5", 114, 66, 110),
        caption(mc, "c6", 0, 88, 110, "REWARD"), value(mc, "tx6", 114, 88, 110),
        caption(mc, "c7", 0, 110, 110, "STARS"),
        mc.canvas("xingji", 114, 112, 100, 16, None, stars, focus=False),
        caption(mc, "c3", 0, 132, 110, "ENTRIES"),
        mc.image("cishu", 96, 134, 14, 14, BAR, focus=False),
        mc.image("zongcishu", 96, 134, 14, 14, GOLD, visible=False, focus=False),
        value(mc, "tx3", 114, 132, 110),
        mc.canvas("tztg", 114, 154, 60, 16, None, challenges, visible=False, focus=False),
        mc.canvas("hfb1", 0, 154, 14, 14, "ff8060c0", visible=False, focus=False),
        mc.canvas("hfb2", 18, 154, 14, 14, "ffc06040", visible=False, focus=False),
        mc.label("kfewjl", 0, 176, 224, 20, "", textColor="ffffd060", focus=False),
        mc.label("ppts", 0, 176, 80, 20, "IN PROGRESS", textFontSize=12, textColor=GREY, visible=False,
                 focus=False),
        mc.label("pptsfb", 84, 176, 140, 20, "", visible=False, focus=False),
        mc.label("pptsfb1", 0, 200, 224, 22, "", visible=False, focus=False)])


def legion_detail(mc):
    stars = [mc.image("%da" % i, 114 + 18 * (i - 1), 112, 14, 14, STAR, focus=False) for i in range(1, 6)]
    return [mc.canvas("innerframea", 560, 50, 224, 250, None, [
        caption(mc, "l2", 0, 0, 110, "OPENS AT"), value(mc, "tx2a", 114, 0, 110),
        caption(mc, "l3", 0, 22, 110, "ENTRIES"), value(mc, "tx3a", 114, 22, 110),
        caption(mc, "l5", 0, 44, 110, "LEVELS"), value(mc, "tx5a", 114, 44, 110),
        caption(mc, "l6", 0, 66, 110, "REWARD"), value(mc, "tx6a", 114, 66, 110),
        caption(mc, "l7", 0, 110, 110, "STARS")] + stars, visible=False)]


def buttons(mc):
    def b(name, x, text, bg=mc.BUTTON, visible=True):
        return mc.button(name, x, 436, 94, 34, text, bg, visible=visible)
    return [
        b("diaoluo", 290, "DROPS", mc.BUTTON_ALT), b("yaoqinganiu", 390, "INVITE", mc.BUTTON_ALT),
        b("button", 490, "CLEAR"), b("button2", 590, "ASK TEAM"), b("button1", 690, "ENTER", mc.ACCENT),
        b("button3", 690, "LEAVE", mc.ACCENT, False),
        b("yaoqinganiua", 390, "RANKING", mc.BUTTON_ALT, False), b("shezhibut", 490, "SETTINGS", mc.BUTTON, False),
        b("button1a", 590, "HELP", mc.BUTTON, False), b("button2a", 690, "ENTER", mc.ACCENT, False)]


def window(mc):
    tabs = [mc.toggle(name, 16 + 112 * i, 8, 106, 32, word)
            for i, (name, word) in enumerate([("fb", "DUNGEONS"), ("yfb", "TRIALS"), ("hfb", "HEROES"),
                                              ("hdfb", "EVENTS"), ("jtfb", "LEGION")])]
    childs = tabs + [
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.scroll("taskbar1a", 16, 50, 262, 376, DARK, childs=[row(mc)], ShowSlider="false"),
        mc.canvas("map1", 290, 50, 260, 170, DARK, focus=False),
        mc.image("ytg", 500, 54, 46, 20, MARK, visible=False, focus=False),
        detail(mc)] + legion_detail(mc) + [
        caption(mc, "energy", 290, 236, 120, "DUNGEON ENERGY"),
        mc.canvas("barback", 290, 258, 240, 16, "ff0c121c", focus=False),
        mc.image("jindu", 290, 258, 240, 16, BAR, focus=False),
        mc.label("shuliang", 290, 278, 100, 20, "", focus=False),
        mc.button("increasea", 536, 254, 26, 24, "+", mc.ACCENT),
        mc.label("hfts", 290, 300, 260, 20, "", textFontSize=12, textColor=GREY, focus=False),
        mc.canvas("libaodonghua", 740, 380, GIFT_SIZE, GIFT_SIZE, None, visible=False)] + buttons(mc)
    return mc.root("ui_fb_kuang", W, H, childs)


def drop_list(mc):
    drop_row = mc.el("UEFileNode", "li", 0, 0, 440, 64, None, [
        mc.canvas("1", 8, 8, 48, 48, DARK),
        mc.label("2", 62, 22, 150, 20, "", focus=False),
        mc.canvas("k2", 220, 0, 220, 64, None, [
            mc.canvas("3", 8, 8, 48, 48, DARK),
            mc.label("4", 62, 22, 150, 20, "", focus=False)], visible=False, focus=False)], visible=False)
    skill_row = mc.el("UEFileNode", "hj", 0, 0, 440, 64, None, [
        mc.canvas("11", 8, 8, 48, 48, DARK),
        mc.label("22", 62, 6, 150, 20, "", focus=False),
        mc.label("33", 62, 34, 150, 20, "", focus=False),
        mc.label("6", 220, 6, 210, 20, "", textColor="ffc8d0dc", focus=False),
        mc.label("8", 220, 34, 150, 20, "", focus=False)], visible=False)
    return mc.hud_root("ui_dllb", [mc.canvas("dropsbg", 170, 60, 460, 360, mc.PANEL, [
        mc.toggle("num1", 10, 10, 120, 30, "ITEMS"),
        mc.toggle("num2", 136, 10, 120, 30, "SKILLS"),
        mc.button("close", 406, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.scroll("nrk", 10, 50, 440, 300, DARK, childs=[drop_row, skill_row], ShowSlider="false")])])


def low_power(mc):
    return mc.hud_root("ui_shilibuzu", [mc.canvas("gsbg", 200, 140, 400, 200, mc.PANEL, [
        mc.label("title", 20, 14, 360, 24, "NOT STRONG ENOUGH", textColor="ffffd060", focus=False),
        caption(mc, "own", 20, 52, 120, "YOUR POWER"),
        mc.label("shilizhi", 150, 50, 120, 20, "", focus=False),
        mc.label("ts1", 20, 86, 360, 40, "", focus=False),
        mc.button("b1", 150, 146, 100, 34, "OK", mc.ACCENT),
        mc.button("close", 350, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def goal_window(mc):
    """The goal list left; the chosen goal's text, numbers, stamp and four
    reward slots right."""
    goal_row = mc.el("UEFileNode", "1", 0, 0, 230, 44, None, [
        mc.toggle("1", 0, 0, 230, 42, "", "ff24324a"),
        mc.label("2", 10, 11, 210, 20, "", focus=False)], visible=False)
    numbers = []
    for i, (name, word) in enumerate([("jl5", "KILLS"), ("jl6", "TIME"), ("jl51", "HITS"), ("jl61", "SCORE")]):
        numbers += [caption(mc, "n" + name, 290 + 120 * (i % 2), 150 + 30 * (i // 2), 60, word),
                    value(mc, name, 350 + 120 * (i % 2), 148 + 30 * (i // 2), 56)]
    slots = [mc.canvas(name, 290 + 70 * i, 260, 56, 56, SLOT) for i, name in enumerate(["jl2", "jl1", "jl11", "jl21"])]
    return mc.root("ui_tiaozhan", W, H, [
        mc.label("title", 20, 14, 300, 26, "CHALLENGE GOALS", textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.scroll("libiao", 20, 56, 240, 400, DARK, childs=[goal_row], ShowSlider="false"),
        mc.canvas("detail", 276, 56, 504, 400, "ff16202e", focus=False),
        caption(mc, "cmiaoshu", 290, 66, 200, "GOAL"),
        mc.label("miaoshu", 290, 88, 380, 50, "", focus=False),
        mc.image("tzcg", 680, 70, 90, 34, STAMP, visible=False, focus=False,
                 childs=[mc.label("tzcg_t", 6, 8, 78, 18, "SUCCESS", textFontSize=13, focus=False)]),
        caption(mc, "crewards", 290, 236, 200, "REWARDS")] + numbers + slots)


def settings_window(mc):
    """The two mode tabs, the goal pictures, the goal text with its stamp,
    the reward rows of each mode and the two start buttons."""
    def badge(name, x, y, w, word, bg, visible=True):
        return mc.image(name, x, y, w, 22, bg, visible=visible, focus=False,
                        childs=[mc.label(name + "_t", 4, 3, w - 8, 16, word, textFontSize=12, focus=False)])
    first = [mc.canvas("itemshow1", 80, 0, 50, 50, SLOT, visible=False), mc.canvas("itemshow2", 136, 0, 50, 50, SLOT,
                                                                                   visible=False)]
    extra = [mc.canvas("itemshow2%d" % n, 80 + 56 * (n - 1), 0, 50, 50, SLOT, visible=False) for n in range(1, 5)]
    return mc.hud_root("ui_fubensheding", [mc.canvas("settingsbg", 110, 30, 580, 420, mc.PANEL, [
        mc.toggle("button2", 16, 12, 120, 32, "NORMAL"),
        mc.toggle("button3", 142, 12, 120, 32, "CHALLENGE"),
        badge("tzms", 142, 46, 120, "OPEN", "ff3c8c50"),
        badge("tzmshs", 142, 46, 120, "LOCKED", "ff505862", visible=False),
        mc.label("haoyoumingzi", 276, 14, 240, 28, "", focus=False),
        mc.button("close", 524, 8, 44, 32, "X", mc.BUTTON_ALT),
        badge("unname41", 16, 76, 150, "ONE GOAL", "ff3c78b4"),
        badge("unname4", 16, 76, 150, "UP TO THREE GOALS", "ffb46e3c", visible=False),
        mc.toggle("mb1", 40, 104, 150, 80, "", DARK, visible=False),
        mc.toggle("mb2", 214, 104, 150, 80, "", DARK),
        mc.toggle("mb3", 388, 104, 150, 80, "", DARK, visible=False),
        caption(mc, "cgoal", 16, 194, 120, "GOAL"),
        mc.label("mubiaomiaoshu", 16, 214, 430, 40, "", focus=False),
        mc.image("tzcg1", 460, 210, 100, 30, STAMP, visible=False, focus=False,
                 childs=[mc.label("tzcg1_t", 6, 6, 88, 18, "REACHED", textFontSize=13, focus=False)]),
        badge("unname5", 16, 262, 150, "FIRST CLEAR", "ff6e5a3c", visible=False),
        badge("unname7", 16, 262, 150, "REWARDS", "ff6e5a3c"),
        mc.canvas("scjlwp", 0, 290, 290, 54, None, [caption(mc, "csc", 16, 16, 60, "FIRST")] + first, visible=False,
                  focus=False),
        mc.canvas("ewjlwp", 0, 290, 400, 54, None, [caption(mc, "cew", 16, 16, 60, "EXTRA")] + extra, focus=False),
        badge("unname6", 300, 262, 150, "CLEAR", "ff6e5a3c", visible=False),
        mc.canvas("tgjlwp", 300, 290, 150, 54, None, [caption(mc, "ctg", 0, 16, 60, "CLEAR"),
                                                      mc.canvas("itemshow11", 64, 0, 50, 50, SLOT, visible=False)],
                  visible=False, focus=False),
        mc.button("b1", 440, 368, 124, 40, "START", mc.ACCENT, visible=False),
        mc.button("b2", 440, 368, 124, 40, "ENTER", mc.ACCENT)])])


def share_window(mc):
    """One row per share reward: its title, its text and up to three icons."""
    share_row = mc.el("UEFileNode", "1", 0, 0, 500, 76, None, [
        mc.canvas("rowbg", 0, 2, 500, 72, "ff24324a", focus=False),
        mc.label("4", 8, 6, 300, 26, "", focus=False),
        mc.label("5", 12, 40, 290, 20, "", textFontSize=12, textColor=GREY, focus=False)] +
        [mc.canvas(str(n), 318 + 60 * (n - 1), 12, 52, 52, SLOT, visible=False) for n in range(1, 4)],
        visible=False)
    return mc.hud_root("ui_fenxiang", [mc.canvas("sharebg", 130, 40, 540, 400, mc.PANEL, [
        mc.label("title", 20, 14, 300, 26, "SHARE FOR A REWARD", textColor="ffffd060", focus=False),
        mc.button("close", 486, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.scroll("xhgdk", 20, 52, 500, 280, DARK, childs=[share_row], ShowSlider="false"),
        mc.button("b2", 208, 346, 124, 40, "SHARE", mc.ACCENT)])])


def invite_frame(mc):
    """The two tabs and the close button above the page the frame opens
    (the social pages leave the top 64 points free)."""
    return mc.root("ui_haoyouyaoqing_kuang", W, H, [
        mc.label("title", 40, 20, 200, 24, "INVITE TO THE DUNGEON", textColor="ffffd060", focus=False),
        mc.toggle("haoyou", 300, 16, 120, 34, "FRIENDS"),
        mc.toggle("zudui", 430, 16, 120, 34, "TEAM"),
        mc.button("close", 716, 16, 44, 34, "X", mc.BUTTON_ALT)])


# res://download.txt: what a high map or a player from level 49 on is told
# the high-level resources are for.
DOWNLOAD_TEXTS = {37: "This map needs the high-level resources.",
                  38: "At level {0%d} the high-level resources are needed."}


def build_goals(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"fuben/ui_tiaozhan.gui.xml": goal_window(mc),
                       "fuben/ui_fubensheding.gui.xml": settings_window(mc),
                       "fuben/ui_fenxiang.gui.xml": share_window(mc),
                       "fuben/ui_haoyouyaoqing_kuang.gui.xml": invite_frame(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    # The goal panel's rows share the tracker's row picture (missions.py).
    big = os.path.join(ui, "res", "big_picture")
    for n, (word, rgb) in EVENTS.items():
        mc.write(os.path.join(big, "event", "%da.png" % n), mc.text_png(150, 80, word, rgb, most=3))
        bright = tuple(min(255, c + 70) for c in rgb)
        mc.write(os.path.join(big, "event", "%db.png" % n), mc.text_png(150, 80, word, bright, ink=(255, 255, 140),
                                                                        most=3))
    for table, entries in GOAL_TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    items.add_missing(os.path.join(mc.RES_DIR, "download.txt"), DOWNLOAD_TEXTS)


def gift_frames():
    """The gift bag's loop: a wrapped box with a gold ribbon and bow that
    bobs a pixel or two, a spark twinkling by its lid. Each frame is
    (width, height, rows of RGBA bytes), top row first."""
    n = GIFT_SIZE
    lift = [0, 1, 2, 2, 1, 0, 0, 0]
    frames = []
    for step, dy in enumerate(lift):
        px = [[(0, 0, 0, 0)] * n for _ in range(n)]

        def fill(x0, y0, x1, y1, rgba):
            for y in range(max(0, y0 - dy), min(n, y1 - dy)):
                for x in range(max(0, x0), min(n, x1)):
                    px[y][x] = rgba
        # The box, its lid a shade lighter, each with a dark rim.
        fill(5, 17, 35, 38, GIFT_RIM)
        fill(6, 18, 34, 37, GIFT_BOX)
        fill(3, 12, 37, 19, GIFT_RIM)
        fill(4, 13, 36, 18, GIFT_LID)
        # The ribbon down the middle and the bow's two loops above the lid.
        fill(18, 12, 22, 38, GIFT_RIBBON)
        for loop_x in (10, 22):
            fill(loop_x, 5, loop_x + 8, 12, GIFT_RIBBON)
            fill(loop_x + 2, 7, loop_x + 6, 10, (0, 0, 0, 0))
        fill(18, 8, 22, 12, GIFT_RIBBON)
        frames.append([bytes(bytearray(c for p in row for c in p)) for row in px])
    # The spark: a small white cross over the lid's corner, bright then gone.
    for step, size in enumerate([0, 1, 2, 3, 2, 1, 0, 0]):
        if size == 0:
            continue
        rows = [bytearray(r) for r in frames[step]]
        cx, cy = 32, 8 - lift[step]
        for d in range(-size, size + 1):
            for x, y in ((cx + d, cy), (cx, cy + d)):
                if 0 <= x < n and 0 <= y < n:
                    rows[y][4 * x:4 * x + 4] = bytes((255, 255, 235, 255))
        frames[step] = [bytes(r) for r in rows]
    # Each step held for two of the animation's frames: a calm bob.
    return [(n, n, rows) for rows in frames for _ in range(2)]


def gift_effect(mc, pack_source):
    """uieffect/fenxiangjiangli/ewaijiangli.xml: sprite "unamed_Sprite", the
    gift bag the dungeon window's "libaodonghua" plays, centred on it."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite(GIFT_SPRITE, sheet)
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in gift_frames()])
    mc.write_cell(os.path.join(pack_source, "uieffect", "fenxiangjiangli"), "ewaijiangli.xml", "effect", sheet,
                  [sprite])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    gift_effect(mc, pack_source)
    for name, text in {"fuben/ui_fb_kuang.gui.xml": window(mc), "fuben/ui_dllb.gui.xml": drop_list(mc),
                       "fuben/ui_shilibuzu.gui.xml": low_power(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for n, (word, rgb) in PICTURES.items():
        mc.write(os.path.join(pack_source, "dungeon", "%d.png" % n), mc.text_png(240, 150, word, rgb))
    for n, (word, rgb) in SKILL_ICONS.items():
        mc.write(os.path.join(pack_source, "skillicon", "%d.png" % n), mc.text_png(44, 44, word, rgb))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    build_goals(mc, pack_source)


# The dungeon events: the star board at a run's end
# (fuben/ui_fb_jieshuxingxing) with its star pictures, the sacrifice quiz's
# parts of the quiz layout (dati/ui_dati, shared with the activity quiz:
# its answer buttons become "dati" and the quiz's progress, titles and
# counter come in hidden), the endless trial's potion panel
# (shilian/ui_shilian1) with the potion icons (big_picture/icon/sl{N}.png)
# and join offer (shilian/ui_shilian4), the world boss's ranking panel
# (fengyinzhijian/ui_sjbossi) and their texts. Built after every other
# module (make_content.py calls build_events last): the quiz layout is the
# activity quiz's, extended.
EVENT_TEXTS = {"utilext.txt": {234: "{0%d}. {1%s}: {2%d}", 247: "Rejoin for {0%d} gold"}}
# The potions of tools/standin/world_events.py: icon number -> word, colour.
POTION_ICONS = {1: ("HP", (170, 50, 50)), 2: ("MP", (50, 90, 180)), 3: ("ATK", (170, 110, 40)),
                4: ("DEF", (70, 130, 80))}
STAR_GOLD = (255, 208, 64)
STAR_DIM = (70, 78, 96)
BOARD = "ff1a2436"


def star_png(mc, size, rgb):
    """A five-pointed star, filled, on clear pixels."""
    import math
    points = []
    for k in range(10):
        r = size * (0.48 if k % 2 == 0 else 0.2)
        a = -math.pi / 2 + k * math.pi / 5
        points.append((size / 2 + r * math.cos(a), size / 2 + r * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(10):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % 10]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    edge = tuple(max(0, c - 90) for c in rgb)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            if inside(x + 0.5, y + 0.5):
                near = any(not inside(x + 0.5 + dx, y + 0.5 + dy) for dx, dy in ((2, 0), (-2, 0), (0, 2), (0, -2)))
                row += bytes((edge if near else rgb) + (255,))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return mc.cell_writer.png_rgba(size, size, rows)


def pictured_box(mc, name, x, y, w, h, img, visible=True):
    """An image box showing a picture of the layout tree's res/."""
    attrs = mc.image(name, x, y, w, h, focus=False, visible=visible)[len(mc.PREFIX) + 12:-2]
    return ('<%sUEImageBox %s><layout style="IMAGE_STYLE_BACK_4_CENTER" img="%s" clip="0" bgc="00000000"/>'
            '</%sUEImageBox>' % (mc.PREFIX, attrs, mc.xml_attr(img), mc.PREFIX))


def star_board(mc):
    """A dim backdrop that takes the closing tap, and the hidden board: a
    title, three dim places and the three stars over them."""
    places = []
    for i in range(3):
        x = 40 + 80 * i
        places.append(pictured_box(mc, "k%d" % (i + 1), x, 56, 60, 60, "dungeonstar/dim.png"))
        places.append(pictured_box(mc, "tz%d" % (i + 1), x, 56, 60, 60, "dungeonstar/gold.png"))
    return mc.hud_root("ui_fb_jieshuxingxing", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("bg", 0, 0, W, H, None),
        mc.canvas("tztg", 250, 170, 300, 140, BOARD, [
            mc.label("title", 20, 12, 260, 26, "DUNGEON CLEARED", textColor="ffffd060", textFontSize=18,
                     focus=False)] + places, visible=False, focus=False)], focus=False)])


def quiz_parts(mc, activity_quiz):
    """The activity quiz's layout with the sacrifice quiz's parts: its tally
    (the four counters and the question number) inside canvas "tongji",
    which the sacrifice quiz hides; a progress strip (its segment template
    "jdt1" with the answered mark "t2"); its title as "dabiaoti" beside the
    sacrifice quiz's "dabiaoti1"; the answer buttons named "dati" (the
    activity quiz takes any button of a block). The new parts start hidden:
    the activity quiz looks as before."""
    import activities

    def caption(x, y, word):
        return mc.label("c" + word, x, y, 120, 20, word, textFontSize=12, textColor=activities.GREY, focus=False)

    def value(name, x, y):
        return mc.label(name, x, y, 80, 20, "", textColor="ffffe080", focus=False)
    tally = [mc.canvas("tihao", 30, 140, 50, 40, "ff3c5078", focus=False),
             caption(30, 40, "EXPERIENCE"), value("bentijingyan", 150, 40),
             caption(30, 64, "GATHERED"), value("leijijingyan", 150, 64),
             caption(560, 40, "RIGHT"), value("daduitishu", 680, 40),
             caption(560, 64, "LEFT"), value("shengyutishu", 680, 64)]
    text = activity_quiz
    for piece in tally:
        assert piece in text, "the activity quiz's layout changed: " + piece[:60]
        text = text.replace(piece, "", 1)
    text = text.replace('name="btn"', 'name="dati"')
    assert text.count('name="title"') == 1
    text = text.replace('name="title"', 'name="dabiaoti"')
    # The template lies inside the strip: the segments' places are the
    # strip's own (the layout's centring moves only its top level).
    segment = mc.canvas("jdt1", 0, 2, 30, 14, "ff38465c", [
        mc.image("t2", 3, 3, 24, 8, "ff40c060", visible=False, focus=False)], visible=False, focus=False)
    parts = [
        mc.canvas("tongji", 0, 0, W, H, None, tally, focus=False),
        mc.label("dabiaoti1", 260, 12, 280, 24, "SACRIFICE QUIZ", textColor="ffffd060", visible=False,
                 focus=False),
        # The caption's box leaves room round its word (some 66 wide at 11).
        mc.image("jdbt", 30, 104, 84, 22, "ff3c5078", visible=False, focus=False,
                 childs=[mc.label("jdbt_t", 4, 3, 76, 16, "PROGRESS", textFontSize=11, focus=False)]),
        mc.image("umn1", 30, 40, 60, 30, "ff3c5078", visible=False, focus=False),
        mc.canvas("xjjdk", 122, 102, 400, 18, None, [segment], visible=False, focus=False)]
    end = text.rindex("</childs>")
    return text[:end] + "".join(parts) + text[end:]


def potion_panel(mc):
    """The shop's content: the category hints, the points and the list of
    potion rows."""
    potion_row = mc.el("UEFileNode", "1", 0, 0, 720, 74, None, [
        mc.canvas("rowbg", 0, 2, 720, 70, "ff24324a", focus=False),
        mc.canvas("0", 8, 8, 58, 58, SLOT, focus=False),
        mc.label("3", 78, 8, 200, 22, "", focus=False),
        mc.label("4", 78, 40, 200, 20, "", textFontSize=12, focus=False),
        mc.label("5", 290, 10, 220, 50, "", textFontSize=12, focus=False),
        mc.label("6", 520, 10, 60, 20, "COST", textFontSize=12, textColor=GREY, focus=False),
        mc.image("9", 520, 38, 18, 18, GOLD, focus=False),
        mc.label("10", 544, 36, 60, 22, "", focus=False),
        mc.button("7", 610, 18, 100, 38, "UPGRADE", mc.ACCENT),
        mc.button("8", 610, 18, 100, 38, "UPGRADE", mc.BUTTON_ALT, visible=False),
        mc.image("manji", 610, 18, 100, 38, "ff3c8c50", visible=False, focus=False,
                 childs=[mc.label("manji_t", 8, 10, 84, 18, "MAX LEVEL", textFontSize=13, focus=False)])],
        visible=False)
    return mc.hud_root("ui_shilian1", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.label("ts1", 40, 64, 420, 22, "Scrolls last until the trial ends.", textColor=GREY, visible=False,
                 focus=False),
        mc.label("ts2", 40, 64, 420, 22, "Spirits fight beside you for one floor.", textColor=GREY,
                 visible=False, focus=False),
        caption(mc, "csl1", 560, 66, 80, "POINTS"),
        mc.label("sl1", 640, 64, 120, 22, "", textColor="ffffe080", focus=False),
        mc.scroll("nrk", 40, 96, 720, 352, DARK, childs=[potion_row], ShowSlider="false")], focus=False)])


def join_offer(mc):
    """The offer's two numbers and the two answers. The offer comes when the
    world makes it, so it may open over the death window: centred as that
    window is, its answers and its X stand above the revive buttons and the
    death window's X, where a second tap on "revive" cannot answer it."""
    return mc.root("ui_shilian4", 420, 200, [
        mc.label("title", 20, 14, 300, 26, "THE ENDLESS TRIAL", textColor="ffffd060", focus=False),
        mc.button("close", 370, 12, 40, 30, "X", mc.BUTTON_ALT),
        caption(mc, "c1", 30, 58, 160, "FLOORS CLEARED"),
        mc.label("1", 200, 56, 120, 22, "", textColor="ffffe080", focus=False),
        caption(mc, "c2", 30, 88, 160, "ENTRIES LEFT"),
        mc.label("2", 200, 86, 120, 22, "", textColor="ffffe080", focus=False),
        mc.button("b1", 30, 118, 160, 44, "ENTER", mc.ACCENT),
        mc.button("b2", 220, 118, 170, 44, "", mc.BUTTON, textFont="Arial,13,0")])


def boss_panel(mc):
    """The ranking on the right (the switch off) or the left (on). Centred
    as the design screen is, it stays between the strip's timed row above
    and the pad's highest slot below at 800 x 600 (the slot's top 263 above
    the window's bottom): five rows show, the list scrolls for more."""
    return mc.hud_root("ui_sjbossi", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.scroll("test1", 556, 150, 236, 110, "c0141c28", ShowSlider="false"),
        mc.scroll("test2", 8, 150, 236, 110, "c0141c28", ShowSlider="false", visible=False)], focus=False)])


def build_events(mc, pack_source):
    import activities
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"fuben/ui_fb_jieshuxingxing.gui.xml": star_board(mc),
                       "dati/ui_dati.gui.xml": quiz_parts(mc, activities.quiz(mc)),
                       "shilian/ui_shilian1.gui.xml": potion_panel(mc),
                       "shilian/ui_shilian4.gui.xml": join_offer(mc),
                       "fengyinzhijian/ui_sjbossi.gui.xml": boss_panel(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    res = os.path.join(ui, "res")
    mc.write(os.path.join(res, "dungeonstar", "gold.png"), star_png(mc, 60, STAR_GOLD))
    mc.write(os.path.join(res, "dungeonstar", "dim.png"), star_png(mc, 60, STAR_DIM))
    for n, (word, rgb) in POTION_ICONS.items():
        mc.write(os.path.join(res, "big_picture", "icon", "sl%d.png" % n), mc.text_png(54, 54, word, rgb))
    # The quiz's effect (uieffect_000003: animation 0 right, 1 wrong) is the
    # activity quiz's (activities.py).
    for table, entries in EVENT_TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
