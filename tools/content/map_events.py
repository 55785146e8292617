"""Sample content of the special maps' HUD panels: the snow battle's panel
(the battlefield panel's layout, which both share), its skill choice and
result windows, the snowball button's pictures and the MVP mark; the
endless trial's panel, result window and shop frame; the seal battle's
panel; the countdown ring and its digits; and the texts they fill. The shop's glow is the HUD's effect 000245
(make_content.py's hud_effects). Built by make_content.py, which hands
over its own helpers (`mc`).

  map_events.build(mc, pack_source)
"""

import math
import os

import hud_controls
import items

W, H = 800, 480
BOARD = "c8101828"
# The boards stand at the top middle whatever the screen's height, below
# the strip's first row (y 96 to 132): that row runs leftwards from the
# window's right edge, in an 800-wide window past the middle with three or
# more icons lit.
TOP = "TOP_HCENTER"
BOARD_Y = 140
# The boards of the maps Merchant Hale leads off stand right of him instead:
# he waits at cell (14, 5), x 434 to 494 in the window once the view rests
# on the map's top-left corner, so a board in the middle hid him (or, in a
# wider window, its SHOP took the tap meant for him); left of him Rowan
# stands. In an 800-wide window they end short of the clock (x 725).
LEFT = "TOP_LEFT"
BOARD_X = 500
GREY = "ffa8b4c8"
GOLD = "ffe0c040"
RESULT_PICTURES = os.path.join("ui_edit", "res", "big_picture", "xueqiu")

TEXTS = {
    "menu.txt": {1101: "Green team: {0%d}", 1102: "Red team: {0%d}"},
    "utilext.txt": {211: "Seals held: {0%d}", 212: "Ahead by {0%d}", 213: "Behind by {0%d}", 216: "Even"},
}


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 20, text, textFontSize=12, textColor=GREY, focus=False)


def snow_panel(mc):
    """The battlefield's panel layout: three lines and the start countdown."""
    return mc.hud_root("ui_zhanchang_xinxi", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("1", 300, BOARD_Y, 200, 76, BOARD, [
            mc.label("text0", 12, 4, 180, 22, "", focus=False),
            mc.label("text1", 12, 27, 180, 22, "", focus=False),
            mc.label("text2", 12, 50, 180, 22, "", focus=False)], focus=False),
        # The battlefield's lines while the player is transformed.
        mc.canvas("2", 300, BOARD_Y, 200, 76, BOARD, [
            mc.label("text01", 12, 4, 180, 22, "", focus=False),
            mc.label("text11", 12, 27, 180, 22, "", focus=False),
            mc.label("text21", 12, 50, 180, 22, "", focus=False)], focus=False, visible=False),
        mc.canvas("daojishi", 370, BOARD_Y + 90, 60, 60, None, focus=False)], focus=False)], anchor=TOP)


def skill_choice(mc):
    return mc.root("ui_xueqiu1", 420, 250, [
        mc.label("title", 20, 14, 300, 24, "Choose your snow skill", textFontSize=16, focus=False),
        mc.button("b1", 20, 150, 116, 40, "FROST"),
        mc.button("b2", 152, 150, 116, 40, "BLIZZARD", textFont="Arial,13,0"),
        mc.button("b3", 284, 150, 116, 40, "AVALANCHE", textFont="Arial,12,0"),
        caption(mc, "hint", 20, 204, 380, "No choice in time gives FROST."),
        mc.canvas("djs", 180, 56, 60, 60, None, focus=False),
        mc.button("close", 366, 8, 44, 32, "X", mc.BUTTON_ALT)])


def reward(mc, number, x):
    frame, icon, line = "%d1" % number, "%d2" % number, "%d3" % number
    return mc.canvas(frame, x, 250, 150, 80, "ff2a3650", [
        mc.canvas(icon, 10, 12, 56, 56, "ff1a2234", visible=False),
        mc.label(line, 72, 30, 76, 20, "", textFontSize=12, focus=False)], visible=False)


def snow_result(mc):
    rows = [caption(mc, "head_n", 40, 74, 120, "FIGHTER"), caption(mc, "head_s", 260, 74, 80, "SCORE")]
    for i in range(5):
        y = 96 + 28 * i
        rows.append(mc.label(str(i + 1), 40, y, 200, 24, "", focus=False))
        rows.append(mc.label(str(i + 6), 260, y, 80, 24, "", textColor=GOLD, focus=False))
    return mc.root("ui_xueqiu2", 520, 380, [
        mc.pictured("zhankuang", 160, 12, 200, 50, "big_picture/xueqiu/lose.png"),
        mc.pictured("zhankuang1", 160, 12, 200, 50, "big_picture/xueqiu/win.png"),
        mc.pictured("zhankuang2", 160, 12, 200, 50, "big_picture/xueqiu/draw.png")] + rows + [
        reward(mc, 1, 100), reward(mc, 2, 270), reward(mc, 3, 185),
        mc.button("b4", 200, 336, 120, 34, "LEAVE", mc.ACCENT),
        mc.button("close", 466, 8, 44, 32, "X", mc.BUTTON_ALT)])


def trial_panel(mc):
    # SHOP stands left of the board, right of Merchant Hale.
    return mc.hud_root("ui_shilian3", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("board", BOARD_X + 66, BOARD_Y, 140, 52, BOARD, [
            caption(mc, "1", 8, 4, 56, "TRIAL"),
            mc.label("2", 8, 24, 56, 22, "", focus=False),
            caption(mc, "3", 66, 4, 70, "STRENGTH"),
            mc.label("4", 66, 24, 70, 22, "", textColor=GOLD, focus=False)], focus=False),
        mc.button("slsd", BOARD_X, BOARD_Y, 60, 52, "SHOP", mc.ACCENT)], focus=False)], anchor=LEFT)


def trial_result(mc):
    lines = []
    for i, word in enumerate(("Floor reached", "Foes beaten", "Seconds", "Rank")):
        y = 70 + 36 * i
        lines.append(mc.label(str(2 * i + 1), 40, y, 180, 24, word, textColor=GREY, focus=False))
        lines.append(mc.label(str(2 * i + 2), 240, y, 120, 24, "", textColor=GOLD, focus=False))
    return mc.root("ui_shilian2", 400, 290, [
        mc.label("title", 20, 14, 300, 24, "The trial is over", textFontSize=16, focus=False)] + lines + [
        mc.button("b1", 130, 232, 140, 36, "AGAIN", mc.ACCENT),
        mc.button("close", 346, 8, 44, 32, "X", mc.BUTTON_ALT)])


def trial_shop(mc):
    tabs = [mc.toggle(name, 20 + 130 * i, 10, 120, 34, word) for i, (name, word) in
            enumerate((("yj", "ELIXIRS"), ("sc", "SCROLLS"), ("sw", "SPIRITS"), ("qh", "TONICS")))]
    return mc.root("ui_shiliankuang", W, H, tabs + [
        mc.canvas("list", 20, 56, 760, 404, "ff141c28", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)])


def seal_panel(mc):
    return mc.hud_root("ui_fengyin_xinxi", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("board", BOARD_X, BOARD_Y, 200, 76, BOARD, [
            caption(mc, "t1", 12, 4, 80, "SEALS"),
            mc.label("text1", 100, 4, 90, 22, "", focus=False),
            mc.label("text2", 12, 27, 180, 22, "", focus=False),
            mc.label("text4", 12, 50, 180, 22, "", focus=False)], focus=False)], focus=False)], anchor=LEFT)


def snowball(size, radius):
    """Clear rows with a white ball, lit from the top left, in the middle."""
    rows = [[(0, 0, 0, 0)] * size for _ in range(size)]
    middle = size / 2.0
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - middle, y + 0.5 - middle)
            if d <= radius:
                shade = 255 - int(60 * (x + y - size + 2 * radius) / (4.0 * radius))
                shade = max(180, min(255, shade))
                rows[y][x] = (shade - 10, shade - 4, shade, 255)
    return rows


def snowball_pictures(mc, pack_source):
    """The snowball button's cooldown cover, pressed face and top over the
    attack button's red disc."""
    bui = os.path.join(pack_source, *hud_controls.BUI)
    size = 80
    pictures = {"sbbcd": hud_controls.disc(size, (0, 0, 0), (0, 0, 0), 150),
                "sbbclick": hud_controls.disc(size, (255, 255, 255), (230, 240, 255), 90),
                "sbbtop": snowball(size, 20)}
    for name, rows in pictures.items():
        mc.write(os.path.join(bui, name + ".png"), hud_controls.png(mc, rows))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhanchang/ui_zhanchang_xinxi.gui.xml": snow_panel(mc),
                       "huodong/ui_xueqiu1.gui.xml": skill_choice(mc),
                       "huodong/ui_xueqiu2.gui.xml": snow_result(mc),
                       "shilian/ui_shilian3.gui.xml": trial_panel(mc),
                       "shilian/ui_shilian2.gui.xml": trial_result(mc),
                       "shilian/ui_shiliankuang.gui.xml": trial_shop(mc),
                       "fengyinzhijian/ui_fengyin_xinxi.gui.xml": seal_panel(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for name, word, rgb in (("win", "VICTORY", (60, 150, 80)), ("lose", "DEFEAT", (160, 50, 50)),
                            ("draw", "DRAW", (110, 110, 130))):
        mc.write(os.path.join(pack_source, RESULT_PICTURES, name + ".png"), mc.text_png(200, 50, word, rgb))
    snowball_pictures(mc, pack_source)
    mc.effect(os.path.join(pack_source, "uieffect", "mvp", "output"), "mvp.xml", "mvp", "Effects/Stars", 1)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
