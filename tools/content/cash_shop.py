"""Sample content of the cash shop, its gift dialog and the mystery shop: the
shop's layout (tabs, two hot goods, the goods pages with and without the
filter bar, the figure with its turn buttons), the gift dialog, the mystery
shop's three offers, the sale badge's digits, the jewel picture of the
offers' third currency, and the texts the windows name. The filter list is
the chat's drop-down. Built by make_content.py, which hands over its own
helpers (`mc`).

  cash_shop.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
CELL_W, CELL_H = 180, 110
GREY = "ff8a94a6"
CELL = "ff1c2840"
SALE = "ffc03c3c"
JEWEL = (220, 90, 220)

# 514 puts a coloured name and a money picture in markup, which drops the
# plain spaces beside them: no-break spaces stay.
TEXTS = {
    "utilext.txt": {192: "Bought "},
    "warning.txt": {511: "Free renewals left: {0%d}", 512: "Next free renewal in {0%s}, or renew now for {1%d}",
                    513: "Renew the offers for {0%d} diamonds", 514: "Buy\u00a0{2%s}\u00a0for {1%d}\u00a0{0%s}?",
                    515: "Renew the offers for free?", 516: "Renew the offers for {0%d} diamonds?"},
}


def goods_cell(mc, name, x, y, hot):
    """A goods cell: the whole-cell toggle "1" under the icon, name, price
    (the sale price's label and the plain price's share one place), the
    bought counter and the sale badge with the list price."""
    name_l, sale_l, count_l, badge = ("2", "3", "4", "5") if hot else ("3", "5", "6", "8")
    return mc.el("UEFileNode", name, x, y, CELL_W, CELL_H, None, [
        mc.toggle("1", 0, 0, CELL_W, CELL_H, "", CELL),
        mc.canvas("goodsicon1", 6, 8, 56, 56, "ff2a3650", focus=False),
        mc.label(name_l, 68, 8, 108, 20, "", textFontSize=13, focus=False),
        mc.label(sale_l, 68, 34, 70, 20, "", textColor="ffffd060", focus=False),
        mc.label("9", 68, 34, 70, 20, "", textColor="ffffd060", focus=False),
        mc.label(count_l, 8, 84, 110, 20, "", textFontSize=12, textColor=GREY, focus=False),
        mc.canvas(badge, 120, 80, 56, 24, None, focus=False)])


def shop(mc):
    tabs = [mc.toggle("titlebutton%d" % n, 112 * (n - 1), 0, 106, 32, word)
            for n, word in enumerate(["OFFERS", "FASHION", "ITEMS", "MOUNTS"], 1)]
    return mc.root("ui_shangcheng", W, H, [
        mc.canvas("uititle", 10, 8, 440, 32, None, tabs),
        mc.label("balance_t", 470, 14, 80, 20, "DIAMONDS", textFontSize=12, textColor=GREY, focus=False),
        mc.label("balanceshow", 552, 12, 100, 24, "", focus=False),
        mc.button("payshowarea", 656, 10, 80, 28, "TOP UP", mc.ACCENT),
        mc.button("close", 744, 8, 48, 32, "X", mc.BUTTON_ALT),
        goods_cell(mc, "goods1", 10, 48, True),
        goods_cell(mc, "goods2", 200, 48, True),
        mc.scroll("goodsshowarea", 10, 166, 380, 306, None, childs=[goods_cell(mc, "goods3", -1, 0, False),
                                                                  goods_cell(mc, "goods4", 185, 0, False)],
                  ShowSlider="false"),
        mc.scroll("goodsshowarea1", 10, 204, 380, 268, None, childs=[goods_cell(mc, "goods5", -1, 0, False),
                                                                   goods_cell(mc, "goods6", 185, 0, False)],
                  ShowSlider="false", visible=False),
        mc.canvas("szwk", 10, 166, 380, 32, None, [mc.toggle("sxbt1", 0, 0, 180, 30, "All"),
                                                   mc.toggle("sxbt2", 190, 0, 180, 30, "All")], visible=False),
        mc.canvas("roleshowsarea", 410, 48, 380, 380, "ff141c28", [mc.canvas("roleshow", 0, 0, 380, 380, None)]),
        mc.canvas("showsui", 410, 436, 170, 36, None, [mc.button("turnleft", 0, 0, 50, 36, "<", mc.BUTTON_ALT),
                                                       mc.button("turnright", 120, 0, 50, 36, ">", mc.BUTTON_ALT)]),
        mc.button("resetbutton", 590, 436, 90, 36, "RESET", mc.BUTTON_ALT),
        mc.button("buybutton", 690, 436, 100, 36, "BUY", mc.ACCENT)])


def gift(mc):
    return mc.hud_root("ui_zengsong", [mc.canvas("formbg", 200, 80, 400, 320, mc.PANEL, [
        mc.label("head", 20, 14, 300, 24, "SEND AS A GIFT", focus=False),
        mc.image("d1", 20, 50, 56, 56, "ff2a3650", focus=False),
        mc.label("wpmz", 90, 66, 280, 24, "", focus=False),
        mc.label("to_t", 20, 130, 90, 24, "To", focus=False),
        mc.text_input("jsslsr", 110, 126, 164, 32),
        mc.button("insert", 280, 126, 100, 32, "FRIENDS", mc.BUTTON_ALT),
        mc.label("qty_t", 20, 180, 90, 24, "Quantity", focus=False),
        mc.button("jszjsr", 110, 176, 190, 32, "", "ff34405a"),
        mc.label("total_t", 20, 226, 90, 24, "Diamonds", focus=False),
        mc.label("sxfsz", 110, 226, 190, 24, "0", focus=False),
        mc.button("bt4", 130, 266, 140, 40, "SEND", mc.ACCENT),
        mc.button("close", 346, 6, 48, 32, "X", mc.BUTTON_ALT)])])


def offer(mc, n):
    return mc.el("UEFileNode", str(n), 20 + 258 * (n - 1), 70, 244, 320, "ff1c2840", [
        mc.label("1", 10, 12, 224, 22, "", focus=False),
        mc.canvas("2", 72, 50, 100, 100, "ff2a3650"),
        mc.image("3", 60, 176, 24, 24, "ff5ac8fa", visible=False, focus=False),
        mc.image("4", 60, 176, 24, 24, "ffecbe3c", visible=False, focus=False),
        mc.image("5", 60, 176, 24, 24, "ffdc5adc", visible=False, focus=False),
        mc.label("6", 92, 178, 120, 22, "", focus=False),
        mc.button("7", 52, 240, 140, 40, "BUY", mc.ACCENT),
        mc.label("8", 52, 240, 140, 40, "SOLD", textColor=GREY, visible=False, focus=False)])


def mystery(mc):
    return mc.root("ui_shenmishangdian", W, H, [
        mc.label("l1", 20, 18, 520, 24, "", focus=False),
        mc.button("b1", 550, 12, 90, 36, "RENEW", mc.ACCENT),
        mc.button("b2", 550, 12, 90, 36, "RENEW", mc.BUTTON_ALT),
        mc.button("close", 740, 8, 48, 36, "X", mc.BUTTON_ALT)] + [offer(mc, n) for n in (1, 2, 3)])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"shangcheng/ui_shangcheng.gui.xml": shop(mc), "shangcheng/ui_zengsong.gui.xml": gift(mc),
                       "shangdian/ui_shenmishangdian.gui.xml": mystery(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    mc.write(os.path.join(pack_source, "num", "salesnum.png"), mc.digits_png((255, 220, 220), (12, 14)))
    mc.picture(os.path.join(pack_source, "txtimg", "jq.png"), 24, 24, JEWEL)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
