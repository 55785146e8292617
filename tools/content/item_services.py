"""Sample content of the small item windows: the engraving window and the
equipment suggestion popup, and the texts of the engraving, the rename
dialog, the repair boxes and the suggestion popup. The rename dialog is
the shared one-line input dialog. Built by make_content.py, which hands
over its own helpers (`mc`).

  item_services.build(mc, pack_source)
"""

import os

import items

TEXTS = {
    "menu.txt": {227: "GO THERE", 1103: "Rename your hero", 1104: "Type a new name (at most 6)",
                 1106: "Type the text to engrave first.", 1107: "The engraving is done."},
    "warning.txt": {82: "Your equipment is repaired!", 83: "Repair all worn equipment for {0%d} gold?",
                    184: "Repairs are made by a smith. Walk to Merchant Hale?"},
}


def engraving(mc):
    return mc.hud_root("ui_zhuangbeikezi", [mc.canvas("formbg", 220, 110, 360, 260, mc.PANEL, [
        mc.label("head", 20, 14, 300, 24, "ENGRAVE", focus=False),
        mc.canvas("equipname", 20, 50, 64, 64, "ff2a3650"),
        mc.label("zbname", 100, 70, 240, 24, "", focus=False),
        mc.text_input("sr", 20, 140, 320, 36),
        mc.label("xgts", 28, 146, 300, 24, "Up to 6 characters", textColor="ff8a94a6", focus=False),
        mc.button("button1", 110, 200, 140, 40, "ENGRAVE", mc.ACCENT),
        mc.button("close", 306, 6, 48, 32, "X", mc.BUTTON_ALT)])])


def suggestions(mc):
    cells = [mc.canvas(str(n), 20 + 72 * (n - 1), 56, 64, 64, "ff2a3650") for n in range(1, 6)]
    return mc.hud_root("paimai_yindao", [mc.canvas("formbg", 200, 120, 400, 230, mc.PANEL, [
        mc.label("head", 20, 14, 360, 24, "BETTER EQUIPMENT FOR YOU", focus=False),
        mc.label("tip", 20, 134, 360, 24, "Tap an item to see it.", textColor="ff8a94a6", focus=False),
        mc.button("but1", 130, 176, 140, 40, "WHERE?", mc.ACCENT),
        mc.button("close", 346, 6, 48, 32, "X", mc.BUTTON_ALT)] + cells)])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"wupin/ui_zhuangbeikezi.gui.xml": engraving(mc),
                       "paimai/paimai_yindao.gui.xml": suggestions(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
