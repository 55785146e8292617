"""Sample content of the chat: the chat window's layout, the HUD chat strip's
picture and button, the twenty face pictures and the voice picture, the
private-line animation on the chat button, the face codes (txt/face.txt) and
the chat's texts. Built by make_content.py, which hands over its own helpers
(`mc`)."""

import os

STRIP = (420, 64)
FACE = 22
# The faces' colours, one per code index 0-19: the panel's four rows of five
# each differ in colour and in look (row 0 smiles and frowns, row 1 gapes,
# row 2 keeps a straight mouth, row 3 winks).
FACE_COLOURS = [(230, 190, 40), (240, 120, 60), (90, 180, 90), (80, 150, 230), (200, 90, 200),
                (250, 150, 170), (170, 120, 70), (120, 200, 200), (180, 180, 180), (250, 230, 140),
                (140, 80, 180), (70, 130, 70), (210, 70, 70), (80, 80, 170), (230, 150, 40),
                (190, 230, 90), (240, 200, 200), (110, 110, 140), (160, 220, 250), (210, 130, 130)]
# Codes of table 13, entries 1-22: twenty faces, then the item and the pet
# link's places.
CODES = ["%02d" % n for n in range(20)] + ["it", "pe"]

TABS = ["All", "World", "Private", "Legion", "Team"]
CHANNELS = ["All", "World", "Private", "Legion", "Team", "Trade"]


def chat_window(mc):
    """liaotian/ui_liaotian_zhan.gui.xml: the five tabs, the message list,
    the channel buttons (one shows at a time), the composition line with its
    face, item and send buttons, the two settings buttons and the voice part
    (shown on channels where voice is offered)."""
    tabs = [mc.toggle("z%d" % (i + 1), 4 + 104 * i, 4, 100, 34, word) for i, word in enumerate(TABS)]
    childs = [
        mc.canvas("uimenulist", 10, 8, 530, 42, None, tabs),
        mc.button("close", 746, 10, 44, 34, "X", mc.BUTTON_ALT),
        # The rows start at the list's edge: the list lies inside its box so
        # they stand clear of the box's border.
        mc.canvas("lk1_k", 10, 56, 780, 338, "ff101822", [mc.scroll("lk1", 10, 6, 760, 326)], focus=False),
    ]
    childs += [mc.button("channel%d" % i, 10, 402, 92, 38, word, mc.ACCENT) for i, word in enumerate(CHANNELS)]
    childs += [
        mc.button("expression", 108, 402, 64, 38, "Face"),
        mc.button("insert", 178, 402, 64, 38, "Item"),
        mc.canvas("chatbox", 248, 402, 392, 38, "ff16202e"),
        mc.button("speak", 646, 402, 80, 38, "Send", mc.ACCENT),
        mc.button("setup", 732, 402, 58, 38, "Set", mc.BUTTON_ALT),
        mc.button("setup2", 732, 444, 58, 28, "Voice", mc.BUTTON_ALT),
        # Idle the talk button keeps the lower half, on the row under the
        # composition line beside the voice part, so the line stays free to
        # type in; held it takes all of it, so a finger may slide up inside.
        mc.button("anzhusongkai", 454, 406, 272, 72, "Hold to talk", visible=False),
        mc.canvas("yyan", 248, 444, 200, 28, None, [
            mc.image("yyan1", 0, 0, 28, 28, mc.ACCENT), mc.image("yyan2", 32, 0, 28, 28, mc.BUTTON_ALT),
        ], visible=False),
    ]
    return mc.root("ui_liaotian_zhan", 800, 480, childs)


def strip_background(mc):
    """A dark translucent band with a light top edge."""
    w, h = STRIP
    edge = (120, 140, 170, 255)
    fill = (12, 18, 28, 190)
    return mc.rgba_png(w, h, [[edge if y == 0 else fill for _ in range(w)] for y in range(h)])


def face(mc, n):
    """A round face in its colour with two eyes and a mouth."""
    r, g, b = FACE_COLOURS[n]
    rows = []
    c = (FACE - 1) / 2.0
    for y in range(FACE):
        row = []
        for x in range(FACE):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            look = n // 5
            eye = y in (7, 8) and x in (7, 8, 13, 14)
            if look == 3:
                # A wink: the right eye a closed line.
                eye = (y in (7, 8) and x in (7, 8)) or (y == 8 and 12 <= x <= 15)
            if look == 0:
                mouth = y in (14, 15) and 6 <= x <= 15 and n % 2 == 0
                frown = y in (15, 16) and 7 <= x <= 14 and n % 2 == 1
            elif look == 1:
                mouth = 13 <= y <= 16 and 9 <= x <= 12
                frown = False
            elif look == 2:
                mouth = y == 15 and 7 <= x <= 14
                frown = False
            else:
                mouth = (y == 14 and 6 <= x <= 15) or (y == 15 and 8 <= x <= 13)
                frown = False
            if d > c + 0.5:
                row.append((0, 0, 0, 0))
            elif eye or mouth or frown or d > c - 1:
                row.append((40, 30, 20, 255))
            else:
                row.append((r, g, b, 255))
        rows.append(row)
    return mc.rgba_png(FACE, FACE, rows)


def build(mc, pack_source):
    """Writes the layout, the pictures, the animation and the texts into the pack source."""
    mc.write(os.path.join(pack_source, "ui_edit", "liaotian", "ui_liaotian_zhan.gui.xml"),
             chat_window(mc).encode("utf-8"))
    bui = os.path.join(pack_source, "ui_edit", "res", "big_picture", "bui")
    mc.write(os.path.join(bui, "zjm10.png"), strip_background(mc))
    mc.write(os.path.join(bui, "zjm11.png"), mc.text_png(40, 40, "CHAT", (60, 110, 170)))
    mc.write(os.path.join(bui, "zjm12.png"), mc.text_png(40, 40, "CHAT", (40, 80, 130)))
    for n in range(20):
        mc.write(os.path.join(pack_source, "face", "mu%d.png" % (210 + n)), face(mc, n))
    mc.write(os.path.join(pack_source, "face", "mu330.png"), mc.text_png(40, 20, "VOICE", (90, 160, 90)))
    mc.effect(os.path.join(pack_source, "z2u", "effect", "liaotian", "output"), "effect.xml", "liaotian",
              "Effects/Stars", 1)
    face_table = os.path.join(pack_source, "txt", "face.txt")
    with open(face_table, "w", encoding="utf-8") as f:
        f.write("".join("%d=%s\n" % (i + 1, code) for i, code in enumerate(CODES)))
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)


def texts():
    return {
        "menu.txt": {
            # The line tags, by tag: 0 45, 1 35, 2 38, 3 36, 4 37, 5 46, 6 39.
            45: "All", 35: "World", 38: "Private", 36: "Legion", 37: "Team", 46: "Trade", 39: "System",
            # A received private line reads "Mira said to you:", an own one "you said to Mira:".
            42: "you", 43: " said to ", 44: "", 76: "d", 99: "[", 100: "]",
            191: "[All] ", 192: "[World] ", 193: "[To {0%s}] ", 194: "[Legion] ", 195: "[Team] ", 197: "[Trade] ",
        },
        "utilext.txt": {183: "North", 184: "South"},
        "warning.txt": {
            # 8, 9 and 13 are the role screens' words in this sample table.
            10: "That channel is closed to you.", 11: "Nobody is there to hear it.", 12: "The line is too long.",
            14: "That player does not take private lines.",
            15: "You cannot talk to yourself.", 16: "That player blocks you.", 17: "You speak too fast.",
            18: "The private line was refused.",
            19: "Type something first.", 20: "Choose whom to talk to first.",
            72: "You need a higher level for this channel.", 73: "That channel costs an item you lack.",
            78: "Only one item link at a time.", 276: "Only one pet link at a time.",
            315: "Tap here to chat with everyone",
        },
    }
