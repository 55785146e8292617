"""The sample content of the skill windows: the character and social
frames, the skill tree and the skill detail window, the shortcut window
(which the HUD's skill pad also reads for its places), the skill icons and
their grey twins, the atlas of the tree's lines and the detail window's
buttons, the plus marker, the row cover, an emblem picture and the texts.

  skills.build(mc, pack_source)    called by make_content.py's build()

The layouts use make_content's helpers; the names and places the client
reads are the ones its windows look up.
"""

import os


# make_content's helpers, handed over by build() before anything is drawn.
_MC = None


def _mc():
    return _MC


W, H = 800, 480

# The tree's grid: icon n = column + 10 row + 11, each icon canvas at (0, 0)
# of a wrapper placed on the grid, so its own position reads (0, 0). A line
# from an even column to the next runs 48 pixels, from an odd one 115: the
# columns come in pairs.
ICON = 56
# Long words on short buttons: a smaller face than the buttons' own 16 px.
SMALL_BUTTON_FONT = "Arial,13,0"
COLUMN_X = [30, 112, 261, 343, 492, 574]
ROW_Y = [20, 120, 220]

# Tabs of the two frames: (name, user tag, word).
# The bag first: the frame opened on its first tab is the bag frame.
CHARACTER_TABS = [("beibao", 21, "BAG"), ("shuxing", 20, "ROLE"), ("skillbutton", 22, "SKILLS"),
                  ("renwu", 23, "TASKS"), ("xuehun", 24, "SOUL")]
SOCIAL_TABS = [("youjian", 25, "MAIL"), ("fujin", 26, "NEARBY"), ("duiwu", 27, "TEAM"),
               ("haoyou", 28, "FRIENDS"), ("heimingdan", 29, "FOES")]

# Atlas frames of "dongtai": the tree's line pieces (across a row, or down
# a column: the client stretches those to a short wide piece left of the
# icon, so their bar stands at the icon's middle) and the detail buttons.
LINE_FRAMES = {16: "learned", 19: "learned", 20: "open", 23: "open"}
DOWN_FRAMES = {17: "learned", 18: "learned", 21: "open", 22: "open"}
BUTTON_FRAMES = {82: ("UPGRADE", (60, 140, 70)), 83: ("FORGET", (150, 80, 60)), 88: ("LEARN", (60, 110, 170)),
                 89: ("EQUIP", (120, 90, 160)), 90: ("REMOVE", (150, 60, 60))}
ATLAS_FRAMES = 91
FRAME_W, FRAME_H = 80, 34

# The sample icons: skills of the stand-in's tree and of the quick slots.
ICONS = {n: c for n, c in enumerate([
    (200, 70, 50), (220, 130, 40), (90, 150, 210), (70, 170, 90), (160, 90, 200), (210, 190, 60),
    (60, 180, 180), (200, 80, 140), (120, 120, 220), (180, 60, 60)], 1)}
ICON_WORDS = {1: "SLASH", 2: "CLEAVE", 3: "GUARD", 4: "WALL", 5: "SPARK", 6: "FLARE", 7: "MEND", 8: "BOLT",
              9: "WARD", 10: "RAGE"}


def frame_layout(name, tabs):
    """A tabbed frame: the tab toggles in "uimenulist" and "close"."""
    mc = _mc()
    strip = [mc.toggle(tab, 20 + 110 * i, 4, 100, 30, word, userTag=tag)
             for i, (tab, tag, word) in enumerate(tabs)]
    strip.append(mc.button("close", 736, 4, 36, 30, "X", mc.BUTTON_ALT))
    return mc.root(name, 780, 460, [mc.canvas("uimenulist", 0, 6, 780, 40, None, strip)])


def tree_layout():
    mc = _mc()
    body = [mc.canvas("background", 0, 0, 720, 380, None, focus=False)]
    for r in range(3):
        for c in range(6):
            n = str(c + 10 * r + 11)
            body.append(mc.canvas("slot" + n, COLUMN_X[c], ROW_Y[r], ICON, 78, None, [
                mc.canvas("skillicon" + n, 0, 0, ICON, ICON, "ff141c28"),
                # The level stands on a patch of the panel's own colour: a
                # line down to the skill below passes behind it, not through it.
                mc.canvas("skilllevelbox" + n, 12, 60, ICON - 24, 16, mc.PANEL, [
                    mc.label("skilllevel" + n, -12, 0, ICON, 16, "", textFontSize=13, focus=False)],
                    focus=False, flat=True),
                mc.canvas("zd" + n, -6, -6, 22, 16, "ffd2a03c",
                          [mc.label("zd%s_t" % n, 1, 1, 20, 14, "ON", textFontSize=10, focus=False)],
                          visible=False, focus=False)], focus=False))
    body += [mc.canvas("panel2", 10, 108, 630, 96, None, focus=False),
             mc.canvas("panel3", 10, 208, 630, 96, None, focus=False),
             mc.canvas("ms1", 10, 108, 630, 96, None, visible=False, focus=False),
             mc.canvas("ms", 10, 208, 630, 96, None, visible=False, focus=False),
             mc.label("tx1_t", 644, 20, 72, 18, "Spent", textFontSize=13, focus=False),
             mc.label("tx1", 644, 40, 72, 18, "", focus=False),
             mc.label("tx2_t", 644, 70, 72, 18, "Points", textFontSize=13, focus=False),
             mc.label("tx2", 644, 90, 72, 18, "", focus=False),
             mc.button("resetbutton", 644, 280, 70, 30, "RESET", mc.BUTTON_ALT),
             mc.button("wenzhang", 644, 320, 70, 30, "EMBLEM", mc.ACCENT, textFont=SMALL_BUTTON_FONT)]
    return mc.hud_root("ui_jineng", [mc.canvas("totalcontainers", 40, 64, 720, 380, mc.PANEL, body)])


def detail_layout():
    mc = _mc()
    panel = [mc.canvas("jineng", 20, 20, 64, 64, "ff101820"),
             mc.label("tx1", 100, 16, 200, 20, "", focus=False), mc.label("tx2", 100, 40, 300, 20, "", focus=False),
             mc.label("tx3", 100, 64, 300, 20, "", focus=False),
             # The skill window's power line (tx5) stands first on the last
             # row, its cooldown (tx4) beside it: an instant skill has no
             # cooldown, and its power then still stands under the range.
             # (The avatar detail fills the two the other way round; its
             # skills all have both lines.)
             mc.label("tx5", 100, 88, 150, 20, "", focus=False), mc.label("tx4", 250, 88, 150, 20, "", focus=False),
             mc.button("but3", 300, 14, 80, 26, "EMBLEM", mc.ACCENT, visible=False, textFont=SMALL_BUTTON_FONT),
             # Down to just above the action buttons (the client's y 320):
             # room for the description's last line.
             mc.scroll("nk1", 20, 120, 380, 198),
             mc.label("wz2", 20, 120, 200, 20, "", focus=False), mc.canvas("wz3", 230, 114, 40, 40, focus=False),
             mc.label("wz4", 280, 120, 120, 20, "", focus=False), mc.label("wz5", 280, 142, 120, 20, "", focus=False),
             mc.label("wz7", 20, 142, 200, 20, "", focus=False),
             mc.canvas("wk", 10, 0, 400, 400, None, [
                 mc.button("but1", 160, 320, 80, 34, "", visible=False),
                 mc.button("but2", 150, 320, 100, 34, "SHORTCUT", mc.ACCENT, visible=False, textFont=SMALL_BUTTON_FONT)], focus=False),
             mc.button("close", 384, 6, 30, 26, "X", mc.BUTTON_ALT)]
    return mc.hud_root("ui_jinengxiangqing", [mc.canvas("totalcontainers", 0, 0, W, H, "80000000", [
        mc.canvas("kuang", 190, 40, 420, 400, mc.PANEL, panel)])])


# The pad's canvas, pinned to the bottom-right corner: the attack button
# "queding" and the slot buttons around it. The HUD's skill pad reads
# button10 ... button15 (its slots 0 to 5) and "queding" for its places,
# and the shortcut window shows the same tiles as those quick slots (this is
# the one writer of the layout).
PAD_W, PAD_H = 272, 190
PAD_SLOTS = [(10, 106, 130), (11, 106, 66), (12, 176, 4), (13, 40, 130), (14, 40, 66), (15, 106, 4)]


def shortcut_layout():
    mc = _mc()
    pad = [mc.button("button%d" % n, x, y, 56, 56, "", "ff404a5a") for n, x, y in PAD_SLOTS]
    pad.append(mc.button("queding", 172, 86, 96, 100, "", "ff6a4a30"))
    return mc.hud_root("ui_kuaijieshezhi", [
        mc.canvas("bukechumo", 0, 0, W, H, None, focus=False),
        mc.canvas("kjts", 150, 408, 360, 60, mc.PANEL, [
            mc.label("kjts_t", 10, 8, 340, 20, "Tap a slot to put the skill there.", focus=False),
            mc.label("kjts_t2", 10, 30, 340, 20, "Drag a slot onto another, or off to clear it.",
                     textFontSize=12, focus=False)], focus=False),
        mc.canvas("jinengkuaijie", W - PAD_W, H - PAD_H, PAD_W, PAD_H, None, pad, focus=False)], "BOTTOM_RIGHT")


def layouts():
    return {
        "kuang/ui_waikuang.gui.xml": frame_layout("ui_waikuang", CHARACTER_TABS),
        "shejiao/ui_shejiao_kuang.gui.xml": frame_layout("ui_shejiao_kuang", SOCIAL_TABS),
        "jineng/ui_jineng.gui.xml": tree_layout(),
        "jineng/ui_jinengxiangqing.gui.xml": detail_layout(),
        "kuang/ui_kuaijieshezhi.gui.xml": shortcut_layout(),
    }


def atlas(folder):
    """atlas_game/output/game1.xml: the "dongtai" frames, 80 x 34 each; the
    line pieces a bar across the middle (gold when learned), the buttons
    worded faces; the frames nothing uses stay clear."""
    mc = _mc()
    clear = bytes(4 * FRAME_W)
    for f in range(ATLAS_FRAMES):
        kind = LINE_FRAMES.get(f) or DOWN_FRAMES.get(f)
        ink = bytes((230, 190, 80, 255)) if kind == "learned" else bytes((110, 110, 120, 255))
        if f in LINE_FRAMES:
            rows = [ink * FRAME_W if 14 <= y <= 19 else clear for y in range(FRAME_H)]
        elif f in DOWN_FRAMES:
            bar = bytes(4 * 62) + ink * 6 + bytes(4 * (FRAME_W - 68))
            rows = [bar] * FRAME_H
        elif f in BUTTON_FRAMES:
            word, rgb = BUTTON_FRAMES[f]
            rows = png_rows(mc.text_png(FRAME_W, FRAME_H, word, rgb), FRAME_W, FRAME_H)
        else:
            continue
        mc.GAME_ATLAS.put("dongtai", f, (FRAME_W, FRAME_H, rows))
    mc.GAME_ATLAS.reserve("dongtai", ATLAS_FRAMES)


def png_rows(data, width, height):
    """The RGBA rows of a PNG that make_content wrote (filter 0, one IDAT)."""
    import struct
    import zlib
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + n]
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = 4 * width + 1
    return [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def plus_marker(folder):
    """uieffect/chongwu/jiahao/jia.xml: a green plus, sprite "gif", two
    steps that pulse."""
    import cell_writer
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite("gif", sheet)
    frames = []
    for size, rgb in ((14, (60, 220, 90)), (16, (120, 250, 140))):
        rows = []
        for y in range(size):
            row = bytearray()
            for x in range(size):
                arm = abs(x - size // 2) <= 2 or abs(y - size // 2) <= 2
                row += bytes(rgb + (255,)) if arm else bytes(4)
            rows.append(bytes(row))
        frames.append(((size, size, rows), -size // 2, -size // 2))
    sprite.animation("play", frames)
    _mc().write_cell(folder, "jia.xml", "effect", sheet, [sprite])


def pictures(src):
    mc = _mc()
    for n, rgb in ICONS.items():
        mc.write(os.path.join(src, "skillicon", "%d.png" % n), mc.text_png(ICON, ICON, ICON_WORDS[n], rgb))
        grey = sum(rgb) // 3
        mc.write(os.path.join(src, "skillicongray", "%d.png" % n),
                 mc.text_png(ICON, ICON, ICON_WORDS[n], (grey, grey, grey), (200, 200, 200)))
    big = os.path.join(src, "ui_edit", "res", "big_picture")
    mc.write(os.path.join(big, "jn2.png"), mc.shaded_png(612, 72, (24, 28, 40), 235))
    mc.write(os.path.join(big, "wz", "wz", "wz1a.png"), mc.text_png(120, 120, "EMBLEM", (170, 120, 40)))
    mc.write(os.path.join(big, "bui", "zjm60.png"), mc.text_png(80, 80, "OK", (90, 150, 80)))
    atlas(os.path.join(src, "ui_edit", "res", "atlas_game", "output"))
    plus_marker(os.path.join(src, "uieffect", "chongwu", "jiahao"))


def texts():
    """Entries of tables 1 (utilext.txt), 3 (attribute.txt) and 6
    (warning.txt) the skill windows show."""
    return {
        "utilext.txt": {93: "Kind", 94: " needs level ", 95: "", 96: ": single target", 97: ": area",
                        99: ": self", 100: ".", 104: "Passive skill", 200: "Needs soul level ",
                        256: "none", 263: "Cast time: {0%s}", 264: "Power: {0%s}", 266: "Cooldown: {0%s}"},
        "attribute.txt": {88: "Bonus"},
        "warning.txt": {
            37: "Put on the quick slot.",
            55: "Nothing to reset yet.",
            56: "The skills could not be reset.",
            66: "Remove this soul skill?",
            143: "Forget this skill? Its points come back.",
            144: "Reset every skill? All points come back.",
            226: "Opens at level {0%d}",
            227: "Raise your level to learn these skills.",
            320: "Not on this map.",
            341: "No emblem fitted.",
        },
    }


def build(mc, pack_source):
    """Into the pack's source folder: layouts, pictures and texts."""
    global _MC
    _MC = mc
    for name, text in layouts().items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(pack_source)
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
