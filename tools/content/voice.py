"""Sample content of the voice messages: the recording indicator's layout
"liaotian/ui_liaotian_yysr.gui.xml" (the microphone "2", the cancel picture
"11", the countdown "djs" and the five level bars "4"-"8"), the HUD
hold-to-talk button's six pictures (team, legion and private, each normal
and pressed), the chat bubble's picture ("liaotian" 110 of the game atlas),
the bubble's speaker (sprite "004059" of uieffect/liaotian/effect.xml, three
frames of growing sound arcs) and the texts they cite. Built by
make_content.py, which hands over its own helpers (`mc`)."""

import os

BUTTON = 72
BUBBLE = (150, 40)
# (file stem, word, colour) of the button's pictures; "2" is the pressed one.
BUTTONS = [("dwyy", "TEAM", (60, 130, 200)), ("jtyy", "LEGION", (170, 110, 40)),
           ("slyy", "PRIVATE", (150, 70, 170))]
BAR_COLOURS = ["ff58c060", "ff7cc850", "ffc0c840", "ffe0a030", "ffe05030"]


def indicator(mc):
    """liaotian/ui_liaotian_yysr.gui.xml: a dark panel in the middle of the
    screen with the microphone (or, while a release would drop the
    recording, the cancel picture), the seconds left and five bars that
    grow with the level."""
    w, h = 240, 200
    bars = [mc.image(str(4 + i), 170, 130 - 22 * i, 16 + 6 * i, 16, BAR_COLOURS[i], visible=False)
            for i in range(5)]
    childs = [
        mc.canvas("2", 30, 30, 120, 120, None, [mc.pictured("mic", 0, 0, 120, 120, "big_picture/bui/maike.png")]),
        mc.canvas("11", 30, 30, 120, 120, None, [mc.pictured("quxiao", 0, 0, 120, 120, "big_picture/bui/quxiao.png")],
                  visible=False),
        mc.label("djs", 20, 160, 200, 28, "20", textFontSize=22, textAlign="CENTER"),
    ] + bars
    return mc.root("ui_liaotian_yysr", w, h, childs, bg="e0141c26")


def microphone(mc):
    """A microphone: a round head on a stem and a foot, light on dark."""
    n = 120
    ink = (230, 236, 244, 255)
    clear = (0, 0, 0, 0)
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            head = ((x - 60) ** 2) / 400.0 + ((y - 45) ** 2) / 900.0 <= 1
            stem = 56 <= x <= 64 and 75 <= y <= 98
            foot = 36 <= x <= 84 and 98 <= y <= 104
            row.append(ink if head or stem or foot else clear)
        rows.append(row)
    return mc.rgba_png(n, n, rows)


def cancel(mc):
    """A red cross in a ring: let go to drop the recording."""
    n = 120
    red = (230, 70, 60, 255)
    clear = (0, 0, 0, 0)
    rows = []
    for y in range(n):
        row = []
        for x in range(n):
            d = ((x - 60) ** 2 + (y - 60) ** 2) ** 0.5
            ring = 48 <= d <= 56
            cross = d < 48 and (abs(x - y) <= 5 or abs(x + y - 120) <= 5)
            row.append(red if ring or cross else clear)
        rows.append(row)
    return mc.rgba_png(n, n, rows)


def bubble_rows():
    """The bubble: a light rounded box with a dark edge (the length is
    written over it in black, the speaker at its left)."""
    w, h = BUBBLE
    fill = (236, 240, 226, 255)
    edge = (90, 110, 80, 255)
    clear = (0, 0, 0, 0)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            corner = min(x, w - 1 - x) < 4 and min(y, h - 1 - y) < 4 and \
                (min(x, w - 1 - x) - 4) ** 2 + (min(y, h - 1 - y) - 4) ** 2 > 16
            if corner:
                row.append(clear)
            elif x in (0, w - 1) or y in (0, h - 1):
                row.append(edge)
            else:
                row.append(fill)
        rows.append(b"".join(bytes(p) for p in row))
    return rows


def speaker_frame(arcs):
    """A 26 x 24 loudspeaker with `arcs` sound arcs (0-3) beside it."""
    w, h = 26, 24
    ink = (40, 60, 40, 255)
    clear = (0, 0, 0, 0)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            body = 1 <= x <= 4 and 8 <= y <= 15
            cone = 5 <= x <= 9 and abs(y - 11.5) <= 3.5 + (x - 5)
            d = ((x - 6) ** 2 + (y - 11.5) ** 2) ** 0.5
            arc = x > 10 and any(abs(d - r) <= 1.0 for r in (8, 12, 16)[:arcs])
            row.append(ink if body or cone or arc else clear)
        rows.append(b"".join(bytes(p) for p in row))
    return (w, h, rows)


def speaker(mc, folder):
    """uieffect/liaotian/effect.xml, sprite "004059": the speaker with one,
    two and three arcs; standing still it shows the last, all three."""
    sheet = mc.cell_writer.Sheet()
    sprite = mc.cell_writer.Sprite("004059", sheet)
    sprite.animation("play", [(speaker_frame(n), 0, -12) for n in (1, 2, 3)])
    mc.write_cell(folder, "effect.xml", "effect", sheet, [sprite])


def build(mc, pack_source):
    """Writes the layout, the pictures, the animation and the texts into the pack source."""
    mc.write(os.path.join(pack_source, "ui_edit", "liaotian", "ui_liaotian_yysr.gui.xml"),
             indicator(mc).encode("utf-8"))
    bui = os.path.join(pack_source, "ui_edit", "res", "big_picture", "bui")
    mc.write(os.path.join(bui, "maike.png"), microphone(mc))
    mc.write(os.path.join(bui, "quxiao.png"), cancel(mc))
    for stem, word, rgb in BUTTONS:
        pressed = tuple(max(0, c - 50) for c in rgb)
        mc.write(os.path.join(bui, stem + "1.png"), mc.text_png(BUTTON, BUTTON, word, rgb, most=2))
        mc.write(os.path.join(bui, stem + "2.png"), mc.text_png(BUTTON, BUTTON, word, pressed, ink=(255, 230, 120),
                                                              most=2))
    w, h = BUBBLE
    mc.GAME_ATLAS.put("liaotian", 110, (w, h, bubble_rows()))
    speaker(mc, os.path.join(pack_source, "uieffect", "liaotian"))
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)


def texts():
    return {
        "warning.txt": {
            905: "No microphone was found: voice messages cannot be recorded.",
        },
    }
