"""Sample content of the player action popup and the friend, black and foe
lists: the popup's frame with its row, the friend window (a page of the
social frame) with its row, the foe page with its row, the option captions
(frames of "dongtai" in the shared game atlas) and the texts they cite.
Built by make_content.py, which hands over its own helpers (`mc`)."""

import os

import items
import player_rows

# The first three columns, alike in the friend and the foe row.
COLUMNS = [("1", 10, 160), ("2", 176, 96), ("3", 278, 44)]
MENU_ROW = (150, 40)
# The list's row and box.
MENU_LIST_ROW = (160, 36)
MENU_LIST_BOX = (160, 300)
# The captions of the popup's options: "dongtai" frame -> word.
CAPTIONS = {
    13: "Chat", 63: "Info", 12: "Mail", 9: "Add friend", 10: "Block", 14: "Team up", 11: "Unfriend",
    64: "Kick", 65: "Lead", 67: "Unblock", 68: "Friend list", 69: "Team", 70: "Leave", 15: "Legion",
    36: "Promote", 37: "Demote", 38: "Expel", 34: "Hand over", 39: "Resign", 4: "Quit legion", 27: "Mark foe",
    97: "Forget foe", 108: "Pet", 112: "Caravan", 119: "Spar", 125: "Propose", 123: "More", 121: "More",
    122: "More", 120: "More", 124: "More", 128: "Item", 129: "Face",
}
CAPTION_COLOUR = (46, 70, 104)
# Frames up to 129 are the popup's.
ATLAS_FRAMES = 130


def action_popup(mc):
    # One layout serves the action popup and the market's drop-down list
    # (both load it by this name): its root stands at the top left, where
    # the drop-down's host places it, and the transparent full-screen
    # "totalcontainers" catches a tap beside the popup's list, which
    # closes it (the drop-down turns that catcher off).
    w, h = MENU_LIST_ROW
    fw, fh = MENU_LIST_BOX
    row = mc.canvas("kuang1", 0, 0, w, h, None, [
        mc.canvas("pindao", 0, 0, w, h, None),
        mc.image("xian", 6, h - 2, w - 12, 2, "ff8a94a6", focus=False),
    ])
    box = mc.canvas("kuang", 0, 0, fw, fh, "ff2a3a56", [
        mc.scroll("gun", 0, 0, fw, fh, None, ShowSlider="false", childs=[row]),
    ])
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            mc.el("UERoot", "ui_liaotian_tanchu", w=800, h=480, uiAnchor="TOP_LEFT", childs=[
                mc.canvas("totalcontainers", 0, 0, 800, 480, "00000000", [box])]))


def mark(mc, name, x, word, rgb, visible=True):
    return mc.canvas(name, x, 12, 112, 24, rgb, [mc.label("t", 4, 2, 104, 20, word, textFontSize=14, focus=False)],
                     visible=visible, focus=False)


def friend_row(mc):
    return player_rows.row(mc, "ui_haoyou_1", COLUMNS + [("4", 326, 90), ("5", 416, 100)], after=[
        mark(mc, "13", 520, "Blocked", "ff6a2e2e"),
        mark(mc, "9", 520, "No bond", "ff3a3f4a"),
        mc.canvas("expimage", 520, 6, 112, 36, None, [
            mc.label("7", 0, 0, 40, 18, "", textFontSize=13, focus=False),
            mc.label("8", 40, 0, 72, 18, "", textFontSize=13, focus=False),
            mc.canvas("jingbg", 0, 24, 112, 8, "ff202830", focus=False),
            mc.canvas("jingyan", 0, 24, 112, 8, "ffd05a8a", focus=False),
        ], focus=False),
    ])


def friend_page(mc):
    return player_rows.page(mc, "ui_haoyou", "shejiao/ui_haoyou_1.gui.xml", mc.PANEL, "ff16202e", 310, [
        mc.button("bt1", 702, 80, 50, 40, "Up", mc.BUTTON_ALT),
        mc.button("bt2", 702, 344, 50, 40, "Dn", mc.BUTTON_ALT),
        mc.button("button3", 50, 394, 150, 40, "Add friend", mc.ACCENT),
        mc.button("button4", 210, 394, 150, 40, "Recruit", mc.BUTTON),
        mc.button("button5", 370, 394, 150, 40, "Bonds", mc.BUTTON),
        mc.button("button1", 50, 394, 150, 40, "Block name", mc.ACCENT),
        mc.button("button2", 210, 394, 150, 40, "Foes", mc.BUTTON),
        # Shown only when the list is opened alone to pick a friend.
        mc.button("close", 702, 20, 50, 40, "X", mc.BUTTON_ALT, visible=False),
    ])


def foe_row(mc):
    return player_rows.row(mc, "ui_chouren_1", COLUMNS + [("4", 326, 110), ("5", 440, 190)])


def foe_page(mc):
    return player_rows.page(mc, "ui_chouren", "shejiao/ui_chouren_1.gui.xml", "ff24202a", "ff1e1620", 310, [
        mc.button("button1", 50, 394, 150, 40, "Add foe", mc.ACCENT),
        mc.button("button2", 210, 394, 150, 40, "Back", mc.BUTTON),
    ])


def captions(mc):
    w, h = MENU_ROW
    for frame, word in CAPTIONS.items():
        mc.GAME_ATLAS.put("dongtai", frame, (w, h - 4, items.text_rows(mc, w, h - 4, word, CAPTION_COLOUR)))
    mc.GAME_ATLAS.reserve("dongtai", ATLAS_FRAMES)


def build(mc, pack_source):
    """Writes the layouts, the captions and the texts into the pack source."""
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "liaotian/ui_liaotian_tanchu.gui.xml": action_popup(mc),
        "shejiao/ui_haoyou.gui.xml": friend_page(mc),
        "shejiao/ui_haoyou_1.gui.xml": friend_row(mc),
        "shejiao/ui_chouren.gui.xml": foe_page(mc),
        "shejiao/ui_chouren_1.gui.xml": foe_row(mc),
    }
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    captions(mc)
    for table, entries in TEXTS.items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)


TEXTS = {
    "menu.txt": {91: "Add a friend", 92: "Block a player", 143: "OK", 198: "Type a name first.",
                 205: "Not around", 206: "Mark a foe", 211: "Just left", 212: " h ago", 213: " days ago",
                 214: "Online", 1105: "Long ago"},
    "warning.txt": {93: "Leave this instance?", 98: "A kick vote needs a team of three.",
                    100: "Your kick vote went to the team.",
                    101: "Your friend was called in.", 338: "Remove this friend?",
                    344: "Your proposal went out.", 346: "Block this player?"},
}
