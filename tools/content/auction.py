"""Sample content of the auction market: the frame with its two tabs, the
listing page (filters, search, sort keys, the list and its paging), the
own-listing page, the bag page, the publishing form, the legion texts of
the paging rows ("legion.ini") and the market's texts (the drop-down list
the filters open is the player action popup's layout, in friends.py).
Built by make_content.py, which hands over its own helpers (`mc`).

  auction.build(mc, pack_source)
"""

import os

import items

# The rows under the item names: dark enough for every quality colour
# (the blue of quality 2 reads on it too).
LIST_ROW = "ff121a2a"

W, H = 800, 480
ROW_W, ROW_H = 740, 52
GREY = "ff8a94a6"
MARK = "ffe0c040"

LEGION = {204: "Previous page", 205: "Next page"}
TEXTS = {
    "warning.txt": {168: "Set the quantity first.", 169: "Set the price first.",
                    176: "Choose a category first.", 178: "This category has no levels.",
                    192: "You already have as many listings as you may."},
    "menu.txt": {199: "Type", 202: "Level"},
    "utilext.txt": {16: "damaged"},
}


def passive(mc):
    # Canvases that take no touch: the window turns them off itself.
    return [mc.canvas("dakuang", 10, 48, 780, 424, mc.PANEL), mc.canvas("wk", 20, 112, 760, 314, "ff141c28")]


def row(mc):
    """The hidden row template "li": the tap button under the icon, name and
    columns, and the mark of the tapped row."""
    return mc.el("UEFileNode", "li", 0, 0, ROW_W, ROW_H, None, [
        mc.button("wpwk", 0, 0, ROW_W, ROW_H - 2, "", LIST_ROW),
        mc.image("d1", 8, 4, 44, 44, "ff2a3650", focus=False),
        mc.image("i1", 8, 4, 44, 44, None, focus=False),
        mc.label("e1", 62, 6, 320, 40, "", focus=False),
        mc.label("f1", 400, 16, 90, 20, "", focus=False),
        mc.label("g1", 500, 16, 80, 20, "", focus=False),
        mc.label("j1", 590, 16, 110, 20, "", focus=False),
        mc.image("b1", 712, 18, 16, 16, MARK, visible=False, focus=False)])


def gold_and_paging(mc):
    return [mc.label("m2_t", 560, 440, 60, 20, "GOLD", textFontSize=12, focus=False),
            mc.label("m2", 620, 440, 150, 20, "", focus=False),
            mc.button("p1", 20, 436, 60, 28, "<", mc.BUTTON_ALT),
            mc.button("p2", 90, 436, 60, 28, ">", mc.BUTTON_ALT)]


def frame(mc):
    return mc.root("paimai_wk", W, H, [
        mc.canvas("total", 0, 0, W, H, None),
        mc.toggle("title1", 20, 8, 140, 32, "LISTINGS"),
        mc.toggle("title2", 170, 8, 140, 32, "MY LISTINGS"),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)])


def listing_page(mc):
    sort = []
    for k, (word, x) in enumerate([("ITEM", 62), ("LEVEL", 400), ("QTY", 500), ("PRICE", 590)], 1):
        sort.append(mc.button("sbq%d" % k, 20 + x, 88, 76, 22, word, mc.BUTTON_ALT))
        sort.append(mc.toggle("ssbq%d" % k, 98 + x, 90, 14, 18, "", visible=False, focus=False))
    childs = passive(mc) + [
        mc.toggle("bt1", 20, 56, 140, 26, "Category"),
        mc.toggle("bt2", 170, 56, 140, 26, "Type"),
        mc.toggle("bt3", 320, 56, 110, 26, "Level"),
        mc.text_input("txin", 440, 56, 200, 26),
        mc.label("txxs", 446, 60, 190, 20, "Search by name", textColor=GREY, focus=False),
        mc.button("bt4", 650, 56, 110, 26, "SEARCH", mc.ACCENT),
    ] + sort + [mc.scroll("nrk", 20, 114, 760, 310, None, childs=[row(mc)], ShowSlider="false")]
    # The drop-down list goes into "total": last, so it lies over the list.
    return mc.hud_root("paimai1", childs + gold_and_paging(mc) + [mc.canvas("total", 132, 82, 10, 10, None)])


def own_page(mc):
    childs = passive(mc) + [
        mc.canvas("total", 132, 82, 10, 10, None),
        mc.label("hint", 20, 60, 400, 20, "Your items on the market", focus=False),
        mc.button("bt4", 650, 56, 110, 26, "SELL", mc.ACCENT),
        mc.label("sl3_t", 400, 440, 50, 20, "TAX", textFontSize=12, focus=False),
        mc.label("sl3", 450, 440, 80, 20, "", focus=False),
        mc.scroll("nrk", 20, 114, 760, 310, None, childs=[row(mc)], ShowSlider="false"),
    ]
    return mc.hud_root("paimai2", childs + gold_and_paging(mc))


def bag_page(mc):
    cell, gap, columns, pages = 56, 8, 5, 4
    page_w = columns * (cell + gap)
    grid_pages = []
    for p in range(pages):
        cells = [mc.canvas(str(n), gap // 2 + (cell + gap) * ((n - 1) % columns),
                           gap // 2 + (cell + gap) * ((n - 1) // columns), cell, cell, "ff141c28")
                 for n in range(1, 21)]
        grid_pages.append(mc.canvas("uilistbaseitem%d" % p, page_w * p, 0, page_w, 4 * (cell + gap), None, cells))
    grid = mc.canvas("packsack", 420, 80, page_w, 4 * (cell + gap), "ff1a2434", [
        mc.el("UEScrollPan", "wk", 0, 0, page_w, 4 * (cell + gap), None, grid_pages, EnableScrollH="true",
              EnableScrollV="false", ShowSlider="false", EnableElasticity="false")])
    dots = mc.canvas("nk1", 420 + page_w // 2 - 50, 342, 100, 16, None,
                     [mc.toggle("dot%d" % p, 25 * p + 4, 2, 16, 12, "") for p in range(pages)], focus=False)
    # The purchase orders' catalogue is this same page, so its words fit
    # both: an item to sell from the bag, an item to order.
    return mc.root("paimai3", W, H, [
        mc.label("title", 20, 14, 500, 24, "Choose an item", focus=False),
        mc.label("hint", 420, 370, 340, 40, "Tap an item to see what you can do with it.", textFontSize=12,
                 focus=False),
        grid, dots, mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT)])


def publish_form(mc):
    return mc.hud_root("paimai4", [mc.canvas("formbg", 40, 70, 340, 360, mc.PANEL, [
        mc.image("d1", 20, 20, 56, 56, "ff2a3650", focus=False),
        mc.label("wpmz", 90, 36, 230, 24, "", focus=False),
        mc.label("qty_t", 20, 100, 100, 24, "Quantity", focus=False),
        mc.button("jsslsr", 130, 96, 180, 32, "", "ff34405a"),
        mc.label("price_t", 20, 150, 100, 24, "Price", focus=False),
        mc.button("jszjsr", 130, 146, 180, 32, "", "ff34405a"),
        mc.label("fee_t", 20, 200, 100, 24, "Fee", focus=False),
        mc.label("sxfsz", 130, 200, 180, 24, "", focus=False),
        mc.button("bt4", 100, 290, 140, 36, "PUBLISH", mc.ACCENT),
        mc.button("close", 290, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"paimai/paimai_wk.gui.xml": frame(mc), "paimai/paimai1.gui.xml": listing_page(mc),
                       "paimai/paimai2.gui.xml": own_page(mc), "paimai/paimai3.gui.xml": bag_page(mc),
                       "paimai/paimai4.gui.xml": publish_form(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    legion = os.path.join(pack_source, "legion.ini")
    lines = ["[Legion]"] + ["%d=%s" % (k, v) for k, v in sorted(LEGION.items())]
    mc.write(legion, ("\n".join(lines) + "\n").encode("utf-8"))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
