"""Sample content of the chat dialogs and the nearby-players page: the
channel choice, channel settings, partner name entry, item/pet picker,
face grid and voice settings layouts of the chat window, the nearby-players
page with its row, the four badge pictures fj0-fj3 and the texts they cite.
Built by make_content.py, which hands over its own helpers (`mc`)."""

import os

import chat
import player_rows

SHADE = "a0000000"
CHANNELS = ["All", "World", "Private", "Legion", "Team", "Trade"]
# The channel settings' toggles: user tag, word (tag t is mask bit 31 - t).
MASK_TOGGLES = [(0, "Trade"), (1, "All"), (4, "World"), (2, "Legion"), (3, "Team"), (5, "Private")]


def backdrop(mc, childs):
    """A full-screen shade named "totalcontainers" under the dialog's panel."""
    return [mc.canvas("totalcontainers", 0, 0, 800, 480, SHADE)] + childs


def channel_choice(mc):
    # The client presses the chosen channel's button, which its pressed
    # colour lights; none is lit here.
    buttons = [mc.button("pindao" if i == 0 else "pindao%d" % i, 20, 14 + 44 * i, 140, 38, word, mc.BUTTON,
                         down=mc.ACCENT) for i, word in enumerate(CHANNELS)]
    panel = mc.canvas("kuang", 10, 112, 180, 284, mc.PANEL, buttons)
    return mc.root("ui_liaotian_pindao", 800, 480, backdrop(mc, [panel]), bg="00000000")


def channel_settings(mc):
    toggles = [mc.toggle("button", 20 + 150 * (i % 3), 20 + 52 * (i // 3), 130, 40, word, userTag=tag)
               for i, (tag, word) in enumerate(MASK_TOGGLES)]
    return mc.root("ui_liaotian_she", 800, 480, [
        mc.canvas("frame", 160, 120, 480, 220, mc.PANEL, [
            mc.label("title", 20, 10, 300, 24, "Channels you hear"),
            mc.canvas("framebody", 10, 44, 460, 130, "ff16202e", toggles),
            mc.button("close", 430, 6, 40, 30, "X", mc.BUTTON_ALT),
        ]),
    ], bg="00000000")


def name_entry(mc):
    panel = mc.canvas("kuang", 200, 150, 400, 170, mc.PANEL, [
        mc.label("title", 20, 12, 360, 24, "Talk privately with"),
        mc.text_input("shuru", 20, 48, 360, 40),
        mc.pictured("mingzi", 20, 48, 360, 40, "big_picture/liaotian/mingzi.png"),
        mc.button("xuanze", 20, 110, 170, 40, "Friends", mc.BUTTON_ALT),
        mc.button("queding", 210, 110, 170, 40, "OK", mc.ACCENT),
    ])
    return mc.root("ui_liaotian_tanchu1", 800, 480, backdrop(mc, [panel]), bg="00000000")


def item_picker(mc):
    # The tabs share one row above the bag page (from y 66) and right of the
    # pet page (to x 618), so neither page covers one.
    return mc.root("ui_shangkuang", 800, 480, [
        mc.toggle("bagbutton", 622, 10, 58, 34, "Items"),
        mc.toggle("huanshoubutton", 684, 10, 58, 34, "Pets"),
        mc.button("close", 746, 10, 44, 34, "X", mc.BUTTON_ALT),
    ], bg="00000000")


def face_grid(mc):
    # Each cell a clear button carrying the face's number, its picture inside.
    cells = [mc.el("UEButton", "usertag", 12 + 44 * (n % 5), 12 + 44 * (n // 5), 40, 40, "00000000",
                   [mc.pictured("bq%d" % n, 0, 0, 40, 40, "big_picture/liaotian/bq%d.png" % n)], userTag=n)
             for n in range(20)]
    panel = mc.canvas("kuang", 100, 200, 236, 192, mc.PANEL, cells)
    return mc.root("ui_charubiaoqing", 800, 480, backdrop(mc, [panel]), bg="00000000")


def voice_settings(mc):
    words = ["Team plays", "Legion plays", "Private plays", "Hold to talk"]
    toggles = [mc.toggle("button%d" % (i + 1), 20, 44 + 46 * i, 240, 38, word) for i, word in enumerate(words)]
    return mc.root("ui_liaotian_she2", 800, 480, [
        mc.canvas("frame", 250, 100, 300, 250, mc.PANEL, [
            mc.label("title", 20, 10, 220, 24, "Voice messages"),
            mc.button("close", 250, 6, 40, 30, "X", mc.BUTTON_ALT)] + toggles),
    ], bg="00000000")


def nearby_row(mc):
    return player_rows.row(mc, "ui_fujinwanjia_1", [("1", 120, 180), ("2", 306, 120), ("3", 432, 70), ("4", 508, 126)],
                           before=[mc.canvas("a", 6, 8, 110, 32, None, focus=False)])


def nearby_page(mc):
    """The social frame's page: the list in the frame's body, under its tabs."""
    return player_rows.page(mc, "ui_fujinwanjia", "shejiao/ui_fujinwanjia_1.gui.xml", mc.PANEL, "ff16202e", 360, [
        mc.button("bt1", 702, 80, 50, 40, "Up", mc.BUTTON_ALT),
        mc.button("bt2", 702, 388, 50, 40, "Dn", mc.BUTTON_ALT),
    ])


BADGE_COLOURS = [(220, 180, 40), (80, 170, 230), (200, 80, 200), (90, 190, 90)]
BADGE_WORDS = ["VIP", "GM", "PK", "NEW"]


def build(mc, pack_source):
    """Writes the layouts, the badge pictures, the hint and the texts into the pack source."""
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "liaotian/ui_liaotian_pindao.gui.xml": channel_choice(mc),
        "liaotian/ui_liaotian_she.gui.xml": channel_settings(mc),
        "liaotian/ui_liaotian_tanchu1.gui.xml": name_entry(mc),
        "liaotian/ui_shangkuang.gui.xml": item_picker(mc),
        "liaotian/ui_charubiaoqing.gui.xml": face_grid(mc),
        "liaotian/ui_liaotian_she2.gui.xml": voice_settings(mc),
        "shejiao/ui_fujinwanjia.gui.xml": nearby_page(mc),
        "shejiao/ui_fujinwanjia_1.gui.xml": nearby_row(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    big = os.path.join(ui, "res", "big_picture")
    for k in range(4):
        mc.write(os.path.join(big, "fj%d.png" % k), mc.text_png(30, 24, BADGE_WORDS[k], BADGE_COLOURS[k]))
    mc.write(os.path.join(big, "liaotian", "mingzi.png"), mc.text_png(120, 24, "Type a name", (90, 100, 120)))
    for n in range(20):
        mc.write(os.path.join(big, "liaotian", "bq%d.png" % n), chat.face(mc, n))
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)


def texts():
    return {
        "menu.txt": {57: "Channel settings ", 58: "saved.", 59: "were not saved.",
                     231: "Voice settings changed."},
    }
