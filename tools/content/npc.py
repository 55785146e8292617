"""The NPC dialog's sample content: its two layouts, the NPC text table
(txt/npcmenu.txt, labels 1 to 57, each a distinct word), the warnings its
entries show, the topic arrow npc2.png and the game atlas
atlas_game/output/game1.xml (under ui_edit/res/) with its map icons ("ditu")
and its coin ("game_1"), and the teleport mark's effect. Python 3 standard library only.

  import npc
  npc.build(mc, pack_source)

The layouts are made with make_content's layout helpers, handed in as a
module so that this file does not import its caller.
"""

import os

# Table 2: the labels the entries show (and dispatch on), then the ranking texts;
# 33 and 34 caption the page buttons of the paged lists (mail, manor friends).
LABELS = {
    1: "Talk", 2: "Farewell", 3: "Repair", 4: "Shop", 5: "Warehouse", 6: "Ranking hall", 7: "Post",
    8: "Battlefields", 9: "Provisions", 10: "Legion affairs", 11: "Ask a question", 12: "Marriage",
    13: "Teleport", 14: "Legion battle", 15: "Leaderboards", 16: "Auction house", 17: "Gift codes",
    18: "Arena", 19: "Leave this place", 20: "Guild registry", 21: "Purchase orders", 22: "Armoury",
    23: "Stables", 24: "Tower of fate", 25: "Tailor", 26: "Curios", 27: "Bounties", 28: "Coin exchange",
    29: "Rumours", 30: "Repair everything", 31: "Parcels", 32: "Archives", 33: "Previous", 34: "Next",
    38: "Market square", 39: "Apply to marry",
    40: "Wedding hall", 41: "Divorce", 42: "Forced divorce", 43: "Gardens", 44: "Harbour office",
    45: "Watchtower", 46: "Granary", 47: "Hall of champions", 48: "Quartermaster", 49: "Hall of heroes",
    50: "Worship", 51: "Rankings", 52: "Ranking tips", 53: "The strongest warriors are honoured here.",
    54: "The richest merchants are honoured here.", 55: "The most famous heroes are honoured here.",
    56: "None yet", 57: "today",
}
WARNINGS = {
    289: "Leave the world boss's lair?",
    328: "Leave the quiz?",
    333: "Part from {0%s} by force? It costs {1%d} gold.",
    336: "You are divorced.",
    337: "The forced divorce is done.",
    347: "That is not open to you yet. Go on anyway?",
    348: "Your partner has not been seen for long. Divorce?",
}
MENU_TEXTS = {}

FULL = "shangdian/ui_npc.gui.xml"
TALK_ONLY = "shangdian/ui_npc1.gui.xml"
DARK = "ff16202e"
ROW = "ff2a3a52"
W, H = 620, 300
# The talk-only dialog's speech box ends short of the X (W - 48), which it
# would otherwise cover and take the X's taps.
TALK_W = 400

# The map icons the entries name, by icon number: (colour, mark).
MAP_ICONS = {20: (200, 70, 60), 21: (150, 110, 60), 23: (90, 90, 200), 24: (210, 170, 50),
             25: (70, 160, 90), 26: (140, 140, 150), 72: (220, 100, 160)}
ICON = 32
COIN_TILE = 46
# The teleport list puts the coin 8 px down its row and the price's text at
# the row's "b2" (6 px down, as the dialog's rows have it): a coin about as
# tall as the text's line stands level with the price (the daily board
# shows the same coin as its gold reward).
COIN = 20


def layouts(mc):
    head = [
        mc.label("npcname", 20, 12, 140, 24, "", textFontSize=18),
        mc.image("npc", 20, 44, 130, 236),
        mc.button("close", W - 48, 8, 40, 30, "X", mc.BUTTON_ALT),
    ]
    row = mc.el("UEFileNode", "1", 0, 0, 420, 44, childs=[
        mc.button("b1", 0, 1, 420, 42, "", ROW),
        mc.canvas("b2", 6, 6, ICON, ICON),
        mc.label("b3", 46, 11, 360, 22, "", textFontSize=16, text_anchor="L_C"),
    ])
    full = mc.root("ui_npc", W, H, head + [
        mc.canvas("neirong", 165, 12, 400, 88, DARK),
        mc.canvas("xianhua", 165, 104, 420, 24, visible=False, childs=[
            mc.label("x1", 0, 2, 90, 20, "Offerings"), mc.label("x2", 92, 2, 110, 20),
            mc.label("x3", 210, 2, 90, 20, "Worshippers"), mc.label("x4", 302, 2, 110, 20),
        ]),
        # The battlefield list's and the arena menu's figures without an NPC.
        mc.canvas("pvpneirong", 165, 12, 400, 88, DARK, visible=False, childs=[
            mc.label("p1", 8, 6, 180, 20, "Arena figures", textFontSize=14),
            mc.label("p7", 8, 6, 180, 20, "Battlefield figures", textFontSize=14),
            mc.label("x5", 8, 34, 90, 20, "Points"), mc.label("p2", 100, 34, 90, 20),
            mc.label("x6", 200, 34, 90, 20, "Wins"), mc.label("p4", 292, 34, 90, 20),
            mc.label("x7", 8, 60, 90, 20, "Rank"), mc.label("p6", 100, 60, 90, 20),
        ]),
        mc.el("UEScrollPan", "gongneng", 165, 106, 440, 180, DARK, childs=[row], EnableScrollV="true",
              EnableElasticity="true", ShowSlider="false"),
    ])
    talk = mc.root("ui_npc1", W, 200, head[:1] + [mc.image("npc", 20, 44, 130, 140)] + head[2:] + [
        mc.canvas("neirong", 165, 12, TALK_W, 176, DARK),
    ])
    return {FULL: full, TALK_ONLY: talk}


def arrow_png(mc, size=24):
    """The topic arrow: a gold triangle pointing right, clear around it."""
    clear = (0, 0, 0, 0)
    gold = (230, 190, 70, 255)
    edge = (120, 90, 20, 255)
    rows = []
    for y in range(size):
        half = size // 2
        reach = size - 4 - abs(y - half) * 2
        row = []
        for x in range(size):
            inside = 3 <= x < 3 + reach and 3 <= y < size - 3
            border = inside and (x == 3 or x == 2 + reach or abs(y - half) * 2 >= reach - 2)
            row.append(edge if border else (gold if inside else clear))
        rows.append(row)
    return mc.rgba_png(size, size, rows)


def map_icon(rgb, size=ICON):
    """A round badge with a light rim."""
    fill = tuple(rgb) + (255,)
    rim = tuple(min(255, c + 80) for c in rgb) + (255,)
    middle, outer = (size - 1) / 2, size * 7 / 16
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            d = ((x - middle) ** 2 + (y - middle) ** 2) ** 0.5
            row.append(rim if outer - 2.5 <= d < outer else (fill if d < outer - 2.5 else (0, 0, 0, 0)))
        out.append(row)
    return out


def cell_picture(pixels):
    """An atlas frame of rows of (r, g, b, a) pixels."""
    return (len(pixels[0]), len(pixels), [b"".join(bytes(p) for p in row) for row in pixels])


def coin():
    return map_icon((220, 180, 40), COIN)


def ring_frame(size, radius):
    """One frame of the teleport mark: a glowing ring of the given radius."""
    rows = []
    mid = (size - 1) / 2
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = abs(((x - mid) ** 2 + (y - mid) ** 2) ** 0.5 - radius)
            alpha = max(0, int(255 * (1 - d / 2.5)))
            row += bytes((90, 220, 255, alpha))
        rows.append(bytes(row))
    return (size, size, rows)


def teleport_mark(mc, folder, size=28):
    """uieffect/wm_transfer/chuansong.xml: a ring that widens and starts again."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("chuansong", sheet)
    sprite.animation("play", [(ring_frame(size, r), -size // 2, -size // 2) for r in (4, 6, 8, 10, 12)])
    mc.write_cell(folder, "chuansong.xml", "effect", sheet, [sprite])


def build(mc, pack_source):
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    table = os.path.join(pack_source, "txt", "npcmenu.txt")
    if not os.path.exists(table):
        mc.write(table, b"")
    mc.merge_table(table, LABELS)
    mc.merge_table(os.path.join(pack_source, "txt", "warning.txt"), WARNINGS)
    mc.merge_table(os.path.join(pack_source, "txt", "menu.txt"), MENU_TEXTS)
    mc.write(os.path.join(pack_source, "ui_edit", "res", "big_picture", "npc2.png"), arrow_png(mc))
    # The map icons and the coin in the game atlas the features share.
    for n, rgb in MAP_ICONS.items():
        mc.GAME_ATLAS.put("ditu", n, cell_picture(map_icon(rgb)))
    mc.GAME_ATLAS.put("game_1", COIN_TILE, cell_picture(coin()))
    # The teleport entry's looping mark.
    teleport_mark(mc, os.path.join(pack_source, "uieffect", "wm_transfer"))
