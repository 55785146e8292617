"""Sample content of the battlefield and the arena: the battlefield's result
window (both sides' tables, the MVP mark is map_events.py's), the arena's
result board, the sparring result and the worship tip, their outcome
pictures and the three outcome effects, the arena's texts file
"txt/pvp_arena.txt" and the texts the windows fill. The NPC frame's
figures ("pvpneirong", "p1"-"p7") are npc.py's layout's. Built by
make_content.py, which hands over its own helpers (`mc`).

  pvp.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ffa8b4c8"
CYAN = "ff17e8fb"
BOARD = "e0101828"
PICTURES = os.path.join("ui_edit", "res", "big_picture", "pvp")
OUTCOMES = (("win", "VICTORY", (60, 150, 80)), ("lose", "DEFEAT", (160, 50, 50)), ("draw", "DRAW", (110, 110, 130)))
# The three outcome effects: file folder and sprite.
EFFECTS = (("effect_004068", "effect_004068"), ("effect_004069", "effect_004069"), ("effect_004070", "effect"))

TEXTS = {
    "menu.txt": {
        150: "Battlefield rules", 151: "Leave the queue", 154: "You are in the battlefield queue.",
        155: "Expected wait: ", 156: "moments", 157: " s", 158: " min", 159: "You left the queue.",
        160: "Only the team leader can queue.", 161: "Too many mates for this battlefield.",
        162: "Your level does not fit this battlefield.", 167: "Time is up",
        168: "The battlefield closes in {0%s}", 169: "Enemy: {0%d} / {1%d}", 170: "Ours: {0%d} / {1%d}",
        171: "The queue refused you (reason {0%d}).",
    },
    "npcmenu.txt": {58: "Battlefields", 59: "Arena"},
}
ARENA_TEXTS = """[text]
joinQueue=You joined the arena queue.
exitQueue=You left the arena queue.
helpItem=Arena rules
exit=Leave the arena queue
"""
HEADS = ("NAME", "CLASS", "KILLS", "DEATHS", "HELPS", "DAMAGE", "HONOUR", "GAIN")


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 20, text, textFontSize=12, textColor=GREY, focus=False)


def pictures(mc):
    return [mc.pictured(name, W // 2 - 100, 10, 200, 50, "big_picture/pvp/%s.png" % picture)
            for name, picture in (("zhankuang", "win"), ("zhankuang1", "lose"), ("zhankuang2", "draw"))]


def heads(mc, y):
    # A label's text is centred on half its width: "NAME" is an odd number
    # of pixels wide, so in an even width it would start between two
    # pixels and lose the first stem of its N.
    return [caption(mc, "h%d_%d" % (y, i), 88 + 84 * i, y, 81 if text == "NAME" else 80, text)
            for i, text in enumerate(HEADS)]


def fighter_row(mc):
    # The MVP mark sparkles at x 30, before the name.
    cells = [mc.label(str(k), 48 + 84 * (k - 1), 4, 80, 20, "", textFontSize=13, focus=False) for k in range(1, 9)]
    return mc.el("UEFileNode", "3", 0, 0, 700, 28, childs=[mc.image("9", 2, 6, 12, 16, CYAN, focus=False)] + cells)


def battlefield_result(mc):
    row = fighter_row(mc)
    return mc.root("ui_zhanchang_jieshu", W, H, pictures(mc) + heads(mc, 70) + [
        mc.scroll("2", 40, 92, 720, 150, BOARD, childs=[row]),
    ] + heads(mc, 252) + [
        mc.scroll("5", 40, 274, 720, 150, BOARD, childs=[mc.el("UEFileNode", "6", 0, 0, 700, 28, visible=False)]),
        mc.button("b4", W // 2 - 70, 432, 140, 38, "LEAVE", mc.ACCENT),
        mc.button("close", W - 52, 8, 44, 32, "X", mc.BUTTON_ALT)])


def arena_board(mc):
    names = ("Name", "Class", "Hits", "Blocks", "Combo", "Damage", "Rating", "Gain")
    childs = pictures(mc) + [caption(mc, "dur", 300, 70, 100, "DURATION"),
                              mc.label("zdhsnum", 400, 68, 120, 22, "", focus=False)]
    for k, word in enumerate(names):
        y = 104 + 34 * k
        childs += [caption(mc, "w%d" % k, 330, y + 2, 140, word.upper()),
                   mc.label("d%d" % k, 140, y, 170, 24, "", focus=False),
                   mc.label("e%d" % k, 480, y, 170, 24, "", focus=False)]
    return mc.root("ui_jingjichang_jieshu", W, H, [mc.canvas("boardbg", 120, 96, 560, 286, BOARD, focus=False)]
                   + childs + [mc.button("b1", 250, 410, 140, 40, "LEAVE", mc.BUTTON_ALT),
                               mc.button("b2", 410, 410, 140, 40, "AGAIN", mc.ACCENT),
                               mc.button("close", W - 52, 8, 44, 32, "X", mc.BUTTON_ALT)])


def sparring(mc):
    return mc.root("ui_qiecuo1", 420, 220, [
        mc.pictured("zhankuang", 110, 20, 200, 50, "big_picture/pvp/win.png"),
        mc.pictured("zhankuang1", 110, 20, 200, 50, "big_picture/pvp/lose.png"),
        mc.pictured("zhankuang2", 110, 20, 200, 50, "big_picture/pvp/draw.png"),
        caption(mc, "hint", 60, 96, 300, "The bout is over."),
        mc.button("b1", 140, 150, 140, 40, "LEAVE", mc.ACCENT)])


def worship(mc):
    return mc.root("ui_mobai", 420, 220, [
        mc.label("title", 20, 16, 300, 24, "Worship", textFontSize=16, focus=False),
        caption(mc, "hint", 20, 70, 200, "Worshipped today:"),
        mc.label("tx1", 220, 66, 120, 26, "", textFontSize=18, focus=False),
        mc.button("b1", 140, 150, 140, 40, "OK", mc.ACCENT),
        mc.button("close", 366, 8, 44, 32, "X", mc.BUTTON_ALT)])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhanchang/ui_zhanchang_jieshu.gui.xml": battlefield_result(mc),
                       "zhanchang/ui_jingjichang_jieshu.gui.xml": arena_board(mc),
                       "jingjichang/ui_qiecuo1.gui.xml": sparring(mc),
                       "jingjichang/ui_mobai.gui.xml": worship(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for name, word, rgb in OUTCOMES:
        mc.write(os.path.join(pack_source, PICTURES, name + ".png"), mc.text_png(200, 50, word, rgb))
    for folder, sprite in EFFECTS:
        mc.effect(os.path.join(pack_source, "uieffect", "pvp", folder), "effect.xml", sprite, "Effects/Stars", 1)
    mc.write(os.path.join(pack_source, "txt", "pvp_arena.txt"), ARENA_TEXTS.encode("utf-8"))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
