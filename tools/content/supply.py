"""Sample content of the purchase-order market and the coin exchange: the
order market's frame, order page, own-order page and publishing form (the
item page is the auction's bag page), the coin exchange's market page, own
page and publishing panel (its frame is the auction's), the diamond and
gold pictures of the rate line, and the texts both windows name. Built by
make_content.py, which hands over its own helpers (`mc`).

  supply.build(mc, pack_source)
"""

import os

import auction
import items

# The rows under the item names: dark enough for every quality colour
# (the blue of quality 2 reads on it too).
LIST_ROW = "ff121a2a"

W, H = 800, 480
ROW_W, ROW_H = 740, 52
GREY = "ff8a94a6"
MARK = "ffe0c040"
GOLD = (236, 190, 60)
DIAMOND = (90, 200, 250)

TEXTS = {
    "warning.txt": {162: "Choose an item to order first.",
                    193: "You already have as many orders as you may.", 212: "Enter the gold to offer.",
                    213: "Enter the price in diamonds.", 218: "That price is very low."},
    "utilext.txt": {73: "under a minute", 196: "Withdraw your {0%d} gold for {1%d} diamonds?",
                    197: "Pay {0%d} diamonds for {1%d} gold?"},
}


def headings(mc, words):
    return [mc.label("head%d" % i, 20 + x, 90, 100, 20, word, textFontSize=12, textColor=GREY, focus=False)
            for i, (word, x) in enumerate(words)]


def order_frame(mc):
    return mc.root("paimai_wk2", W, H, [
        mc.canvas("total", 0, 0, W, H, None),
        mc.toggle("title1", 20, 8, 140, 32, "ORDERS"),
        mc.toggle("title2", 170, 8, 140, 32, "MY ORDERS"),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)])


def order_page(mc):
    childs = auction.passive(mc) + [
        mc.toggle("bt1", 20, 56, 130, 26, "Category"),
        mc.toggle("bt2", 160, 56, 120, 26, "Type"),
        mc.toggle("bt3", 290, 56, 90, 26, "Level"),
        mc.text_input("txin", 390, 56, 190, 26),
        mc.label("txxs", 396, 60, 180, 20, "Search by name", textColor=GREY, focus=False),
        mc.toggle("checkbox", 590, 56, 50, 26, "MINE"),
        mc.button("bt4", 650, 56, 110, 26, "SEARCH", mc.ACCENT),
    ] + headings(mc, [("ITEM", 62), ("LEVEL", 400), ("WANTED", 500), ("EACH", 590)]) + [
        mc.scroll("nrk", 20, 114, 760, 310, None, childs=[auction.row(mc)], ShowSlider="false"),
        mc.button("p1", 20, 436, 60, 28, "<", mc.BUTTON_ALT),
        mc.button("p2", 90, 436, 60, 28, ">", mc.BUTTON_ALT),
        mc.canvas("total", 132, 82, 10, 10, None)]
    return mc.hud_root("gongying1", childs)


def own_order_page(mc):
    childs = auction.passive(mc) + [
        mc.label("hint", 20, 60, 400, 20, "The orders you published", focus=False),
        mc.button("bt4", 650, 56, 110, 26, "ORDER", mc.ACCENT),
    ] + headings(mc, [("ITEM", 62), ("TIME LEFT", 400), ("WANTED", 500), ("EACH", 590)]) + [
        mc.scroll("nrk", 20, 114, 760, 310, None, childs=[auction.row(mc)], ShowSlider="false"),
        mc.label("sl5_t", 20, 440, 70, 20, "ORDERS", textFontSize=12, focus=False),
        mc.label("sl5", 90, 440, 80, 20, "", focus=False),
        mc.label("sl3_t", 380, 440, 50, 20, "FEE", textFontSize=12, focus=False),
        mc.label("sl3", 430, 440, 80, 20, "", focus=False),
        mc.label("m2_t", 560, 440, 60, 20, "GOLD", textFontSize=12, focus=False),
        mc.label("m2", 620, 440, 150, 20, "", focus=False),
        mc.canvas("total", 132, 82, 10, 10, None)]
    return mc.hud_root("gongying2", childs)


def order_form(mc):
    return mc.hud_root("gongying4", [mc.canvas("formbg", 40, 70, 360, 380, mc.PANEL, [
        mc.image("d1", 20, 20, 56, 56, "ff2a3650", focus=False),
        mc.label("wpmz", 90, 36, 170, 24, "", focus=False),
        mc.image("icon", 280, 20, 56, 56, "ff2a3650", focus=False),
        mc.label("qty_t", 20, 100, 100, 24, "Quantity", focus=False),
        mc.button("jsslsr", 130, 96, 200, 32, "", "ff34405a"),
        mc.label("price_t", 20, 150, 100, 24, "Each", focus=False),
        mc.button("jszjsr", 130, 146, 200, 32, "", "ff34405a"),
        mc.label("pay_t", 20, 200, 100, 24, "Prepaid", focus=False),
        mc.label("yzfysz", 130, 200, 200, 24, "0", focus=False),
        mc.label("fee_t", 20, 236, 100, 24, "Fee", focus=False),
        mc.label("sxfsz", 130, 236, 200, 24, "0", focus=False),
        mc.button("p1", 20, 320, 50, 30, "<", mc.BUTTON_ALT),
        mc.button("bt4", 110, 316, 140, 36, "PUBLISH", mc.ACCENT),
        mc.button("p2", 290, 320, 50, 30, ">", mc.BUTTON_ALT),
        mc.button("close", 310, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def coin_row(mc):
    return mc.el("UEFileNode", "li", 0, 0, ROW_W, ROW_H, None, [
        mc.button("wpwk", 0, 0, ROW_W, ROW_H - 2, "", LIST_ROW, childs=[
            mc.canvas("1", 60, 14, 24, 24, None, focus=False),
            mc.canvas("2", 300, 14, 24, 24, None, focus=False),
            mc.canvas("3", 520, 14, 24, 24, None, focus=False),
            mc.label("12", 100, 16, 160, 20, "", focus=False),
            mc.label("24", 340, 16, 140, 20, "", focus=False),
            mc.label("32", 560, 16, 120, 20, "", focus=False),
            mc.label("21", 340, 16, 160, 20, "", focus=False),
            mc.image("b1", 712, 18, 16, 16, MARK, visible=False, focus=False)])])


def coin_money(mc):
    return [mc.label("n2_t", 360, 440, 60, 20, "GOLD", textFontSize=12, focus=False),
            mc.label("n2", 420, 440, 130, 20, "", focus=False),
            mc.label("m2_t", 560, 440, 80, 20, "DIAMONDS", textFontSize=12, focus=False),
            mc.label("m2", 640, 440, 130, 20, "", focus=False)]


def coin_market(mc):
    sort = []
    for k, (word, x) in enumerate([("GOLD", 80), ("GOLD EACH", 320), ("DIAMONDS", 540)], 1):
        sort.append(mc.button("sbq%d" % k, x, 88, 110, 22, word, mc.BUTTON_ALT))
        sort.append(mc.toggle("ssbq%d" % k, x + 114, 90, 14, 18, "", visible=False, focus=False))
    childs = auction.passive(mc) + [
        mc.label("from_t", 20, 60, 60, 20, "Gold", focus=False),
        mc.button("txin0", 80, 56, 150, 26, "", "ff34405a"),
        mc.label("txxs0", 86, 60, 140, 20, "from", textColor=GREY, focus=False),
        mc.button("txin", 250, 56, 150, 26, "", "ff34405a"),
        mc.label("txxs", 256, 60, 140, 20, "to", textColor=GREY, focus=False),
        mc.button("bt4", 650, 56, 110, 26, "SEARCH", mc.ACCENT),
    ] + sort + [mc.scroll("nrk", 20, 114, 760, 310, None, childs=[coin_row(mc)], ShowSlider="false")]
    return mc.hud_root("jinbi1", childs + coin_money(mc))


def coin_own(mc):
    childs = auction.passive(mc) + [
        mc.label("hint", 20, 60, 400, 20, "Your gold on offer", focus=False),
        mc.button("bt4", 650, 56, 110, 26, "OFFER", mc.ACCENT),
        mc.scroll("nrk", 20, 114, 760, 310, None, childs=[coin_row(mc)], ShowSlider="false"),
        mc.label("sl5_t", 20, 440, 70, 20, "OFFERS", textFontSize=12, focus=False),
        mc.label("sl5", 90, 440, 80, 20, "", focus=False)]
    return mc.hud_root("jinbi2", childs + coin_money(mc))


def coin_panel(mc):
    return mc.hud_root("jinbi4", [mc.canvas("formbg", 200, 90, 400, 300, mc.PANEL, [
        mc.label("gold_t", 20, 30, 110, 24, "Gold", focus=False),
        mc.button("jsslsr", 140, 26, 220, 32, "", "ff34405a"),
        mc.label("price_t", 20, 80, 110, 24, "Diamonds", focus=False),
        mc.button("jszjsr", 140, 76, 220, 32, "", "ff34405a"),
        mc.canvas("djjs", 20, 140, 360, 40, "ff141c28"),
        mc.button("bt4", 130, 230, 140, 36, "OFFER", mc.ACCENT),
        mc.button("close", 350, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"paimai/paimai_wk2.gui.xml": order_frame(mc), "paimai/gongying1.gui.xml": order_page(mc),
                       "paimai/gongying2.gui.xml": own_order_page(mc), "paimai/gongying4.gui.xml": order_form(mc),
                       "paimai/jinbi1.gui.xml": coin_market(mc), "paimai/jinbi2.gui.xml": coin_own(mc),
                       "paimai/jinbi4.gui.xml": coin_panel(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    mc.picture(os.path.join(pack_source, "txtimg", "zsb.png"), 24, 24, DIAMOND)
    mc.picture(os.path.join(pack_source, "txtimg", "jb.png"), 24, 24, GOLD)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
