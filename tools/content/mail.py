"""Sample content of the mail window and the other player's view: the
inbox page "shejiao/ui_youjian_shou.gui.xml" (the list "nrk" with its row
"shejiao/ui_youjian_shou_1.gui.xml" as template "xinjian0", the mail's text
in "innerframe2", the days left, the attachment area "nk2" with "fj1",
"fj2", three amounts and the taken mark, the take, delete, reply and write
buttons), the compose page "shejiao/ui_youjianfa.gui.xml" (the letter
"innerframe1" with the recipient "column1", the friend pick, the text area
"annex", the two attachment cells, the inbox and send buttons, and the bag
panel's grid and page buttons beside it), the other player's view
"beibao/ui_chakan.gui.xml" (twelve cells around the figure, two tabs, the
name and numbers, the actions), the mail icons (frames 6, 7 and 10 of
"youjian" in the game atlas) and the texts they cite.

  mail.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items
import npc_shop

ROW = (300, 44)
SELECTED_ROW = "ff1e4a2e"
ICON = 32
# "youjian" frames: envelope colour and whether it is open.
ENVELOPES = {7: ((236, 206, 60), False), 10: ((150, 150, 150), True), 6: ((40, 200, 210), False)}
TEXTS = {
    "menu.txt": {75: "Days left: ", 76: "d", 196: "{0%s}"},
    "warning.txt": {2: "Write to whom?", 3: "Write a text or attach an item first.",
                    4: "It still holds items or money. ", 5: "Delete this mail?",
                    7: "A mail carries two items at most.", 22: "The mail was deleted.",
                    23: "Delete the mail now?", 223: "Your mail is on its way."},
    # The position names (123-134, 191 and the rest) are the starting tables'.
    "utilext.txt": {32: "Lv "},
}


def envelope(rgb, opened):
    """A 32 x 32 envelope: its body, a dark edge and the flap's V."""
    fill = tuple(rgb) + (255,)
    edge = tuple(max(0, c - 90) for c in rgb) + (255,)
    clear = (0, 0, 0, 0)
    rows = []
    for y in range(ICON):
        row = []
        for x in range(ICON):
            inside = 3 <= x <= ICON - 4 and 7 <= y <= ICON - 6
            border = inside and (x in (3, ICON - 4) or y in (7, ICON - 6))
            # The flap: a V down to the middle, or up above the body when open.
            depth = abs(x - ICON // 2)
            flap = inside and (y - 7 == (ICON // 2 - 3) - depth) if not opened else (
                3 <= x <= ICON - 4 and 7 - (ICON // 2 - 3 - depth) // 2 == y)
            row.append(edge if border or flap else fill if inside else clear)
        rows.append(bytes(c for px in row for c in px))
    return rows


def icons(mc):
    for frame, (rgb, opened) in ENVELOPES.items():
        mc.GAME_ATLAS.put("youjian", frame, (ICON, ICON, envelope(rgb, opened)))


def inbox_row(mc):
    w, h = ROW
    return mc.root("ui_youjian_shou_1", w, h, [
        # Selected, a row turns a dark green: the grey of a read mail still
        # reads on it.
        mc.toggle("1", 0, 0, w, h - 2, "", "ff243246", down=SELECTED_ROW),
        mc.canvas("3", 8, (h - ICON) // 2, ICON, ICON, None, focus=False),
        mc.label("4", 48, 12, w - 56, 20, "", textFontSize=15, focus=False),
    ], bg="00000000")


def amount(mc, name, x, word):
    return [mc.label(name + "_t", x, 64, 60, 16, word, textFontSize=11, focus=False),
            mc.label(name, x + 62, 64, 60, 16, "0", focus=False)]


def inbox_page(mc):
    w, h = ROW
    area = mc.canvas("nk2", 360, 292, 390, 96, "ff16202e", [
        # Over the two cells only: the amounts' words start at 140.
        mc.label("nk2_t", 8, 4, 120, 18, "ATTACHED", textFontSize=12, focus=False),
        mc.canvas("fj1", 8, 24, 56, 56, "ff141c28"), mc.canvas("fj2", 72, 24, 56, 56, "ff141c28"),
        mc.image("biaoshi", 300, 30, 80, 26, "ff3a7a3a", focus=False, childs=[
            mc.label("biaoshi_t", 4, 4, 72, 18, "TAKEN", textFontSize=12, focus=False)]),
    ] + amount(mc, "shuliang", 140, "GOLD") + [
        mc.label("shuliang1_t", 140, 30, 60, 16, "SILVER", textFontSize=11, focus=False),
        mc.label("shuliang1", 202, 30, 60, 16, "0", focus=False),
        mc.label("shuliang2_t", 140, 10, 60, 16, "HONOUR", textFontSize=11, focus=False),
        mc.label("shuliang2", 202, 10, 60, 16, "0", focus=False),
    ])
    return mc.hud_root("ui_youjian_shou", [
        mc.canvas("totalcontainers", 40, 64, 720, 380, mc.PANEL, focus=False),
        mc.scroll("nrk", 50, 74, w, 360, "ff16202e"),
        mc.file_node("xinjian0", 50, 74, w, h, "shejiao/ui_youjian_shou_1.gui.xml"),
        # The mail's text starts at its frame's edge: the frame lies inside
        # its box so the text stands clear of the box's border.
        mc.canvas("innerframe2_k", 360, 74, 390, 190, "ff16202e", [mc.canvas("innerframe2", 10, 6, 370, 178)],
                  focus=False),
        mc.label("shxian", 360, 268, 390, 20, "", textFontSize=13, focus=False),
        area,
        mc.button("extraction", 360, 396, 90, 36, "Take", mc.ACCENT),
        mc.button("delete", 460, 396, 90, 36, "Delete", mc.BUTTON_ALT),
        mc.button("reply", 560, 396, 90, 36, "Reply"),
        mc.button("xiexin", 660, 396, 90, 36, "Write"),
    ])


def compose_page(mc):
    letter = mc.canvas("innerframe1", 50, 74, 340, 362, "ff16202e", [
        mc.label("to_t", 10, 12, 40, 20, "To", focus=False),
        mc.text_input("column1", 52, 8, 180, 30),
        mc.button("insert", 240, 8, 90, 30, "Friends", mc.BUTTON_ALT),
        mc.canvas("annex", 10, 48, 320, 200, "ff0e1622"),
        mc.label("wup_t", 10, 256, 120, 18, "ATTACHED", textFontSize=12, focus=False),
        mc.canvas("wup1", 10, 276, 56, 56, "ff141c28"), mc.canvas("wup2", 74, 276, 56, 56, "ff141c28"),
        mc.button("shouxin", 140, 316, 90, 36, "Inbox", mc.BUTTON_ALT),
        mc.button("sendout", 240, 316, 90, 36, "Send", mc.ACCENT),
    ])
    bag_x, bag_y = 410, 74
    pages = [mc.button("but", bag_x + 44 * p, bag_y + 4 * npc_shop.PITCH + 8, 40, 24, str(p + 1), mc.BUTTON_ALT,
                       userTag=p + 1) for p in range(npc_shop.BAG_PAGES)]
    return mc.hud_root("ui_youjianfa", [
        mc.canvas("totalcontainers", 40, 64, 720, 380, mc.PANEL, focus=False),
        letter, npc_shop.bag_grid(mc, bag_x, bag_y)] + pages)


def player_view(mc):
    cells = []
    for n in range(1, 13):
        col, row = (0, n - 1) if n <= 6 else (1, n - 7)
        cells.append(mc.canvas("itemshow%d" % n, 14 + 208 * col, 16 + 56 * row, 78, 52, "ff9aa6ba"))
    equip = mc.canvas("equipshow", 60, 60, 300, 360, "ff1a2434", [
        mc.canvas("roleshow", 96, 16, 108, 328, "ff222e40", focus=False)] + cells)
    tabs = [mc.toggle("uitabview", 60, 426, 140, 30, "GEAR"), mc.toggle("uitabview1", 210, 426, 140, 30, "RELICS")]

    def line(name, y, word):
        return [mc.label(name + "_t", 400, y, 110, 20, word, textFontSize=13, focus=False),
                mc.label(name, 512, y, 240, 20, "", focus=False)]
    info = (line("mingzi", 76, "NAME") + line("joblv", 104, "CLASS") + line("joblv1", 132, "NOTE") +
            line("shili", 160, "POWER") + line("chengjiu", 188, "DEEDS"))
    actions = [mc.button("siliao", 400, 240, 110, 36, "Whisper"), mc.button("xiexin", 520, 240, 110, 36, "Mail"),
               mc.button("haoyou", 640, 240, 110, 36, "Befriend"), mc.button("zudui", 400, 286, 110, 36, "Team up"),
               mc.button("pinbi", 520, 286, 110, 36, "Block", mc.BUTTON_ALT),
               mc.button("pinbi1", 640, 286, 110, 36, "Block", mc.BUTTON_ALT, visible=False)]
    return mc.root("ui_chakan", 800, 480, [
        mc.canvas("kuang", 40, 40, 720, 430, mc.PANEL, focus=False),
        equip] + tabs + info + actions + [mc.button("close", 712, 44, 40, 30, "X", mc.BUTTON_ALT)], bg="c0000000")


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "shejiao/ui_youjian_shou.gui.xml": inbox_page(mc),
        "shejiao/ui_youjian_shou_1.gui.xml": inbox_row(mc),
        "shejiao/ui_youjianfa.gui.xml": compose_page(mc),
        "beibao/ui_chakan.gui.xml": player_view(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    icons(mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
