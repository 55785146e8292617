"""Sample content of the NPC shop, its quick sale and the warehouse (Python 3
standard library only): the shop's layout "shangdian/ui_shangdian.gui.xml"
(four tabs "page1".."page4" in "uimenulist", the page list "sd1" of fifteen
goods cells in "shopshow", the currency widgets of every shop kind, the
quick-sale, coupon and close buttons, and the bag panel's grid of four
pages), the quick sale "shangdian/ui_kuaisuchushou.gui.xml" (four options,
sell, close), the warehouse "cangku/ui_cangku.gui.xml" (the store's five
pages "bg1".."bg5" in "nk8" inside the drop area "shopshow", its page
toggles "but1".."but5", the bag beside it with "but6".."but9", sort and
close), the tab pictures under npc_shop/ and the texts the windows cite.

  npc_shop.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items

CELL, GAP, COLUMNS = 56, 8, 5
PITCH = CELL + GAP
GOODS_ROWS = 3
BAG_PAGES, STORE_PAGES, CELLS = 4, 5, 20
PAGE_W = COLUMNS * PITCH
DARK = "ff141c28"
TAB_PICTURES = {1: ("ARMS", (150, 90, 50)), 2: ("POTIONS", (60, 120, 90)), 3: ("BUY BACK", (90, 80, 140))}
OPTIONS = ["Grey items", "Plain gear", "Fine gear", "Rare gear"]

TEXTS = {
    "warning.txt": {80: "You can sort again in {0%d} s.", 127: "Choose what to sell first."},
}


def cells(m, count, names_from=1):
    return [m.canvas(str(n), GAP // 2 + PITCH * ((n - 1) % COLUMNS), GAP // 2 + PITCH * ((n - 1) // COLUMNS),
                     CELL, CELL, DARK) for n in range(names_from, names_from + count)]


def bag_grid(m, x, y):
    """The bag panel's four pages of twenty cells in "wk", inside "packsack"."""
    pages = [m.canvas("uilistbaseitem%d" % p, PAGE_W * p, 0, PAGE_W, 4 * PITCH, None, cells(m, CELLS))
             for p in range(BAG_PAGES)]
    return m.canvas("packsack", x, y, PAGE_W, 4 * PITCH, "ff1a2434", [
        m.el("UEScrollPan", "wk", 0, 0, PAGE_W, 4 * PITCH, None, pages, EnableScrollH="true",
             EnableScrollV="false", ShowSlider="false", EnableElasticity="false")])


def money(m, x, y):
    return [m.label("gold_t", x, y, 44, 18, "GOLD", textFontSize=11, focus=False),
            m.label("goldshowed", x + 46, y, 80, 18, "", focus=False),
            m.label("diamond_t", x + 130, y, 50, 18, "GEMS", textFontSize=11, focus=False),
            m.label("diamondshowed", x + 182, y, 80, 18, "", focus=False)]


def shop_layout(m):
    tabs = m.canvas("uimenulist", 20, 14, 4 * 80, 30, None,
                    [m.toggle("page%d" % n, 80 * (n - 1), 0, 76, 30, "") for n in range(1, 5)],
                    focus=False)
    goods = m.el("UEFileNode", "sd1", 0, 0, PAGE_W, GOODS_ROWS * PITCH, childs=[
        m.canvas("uilistbaseitem", 0, 0, PAGE_W, GOODS_ROWS * PITCH, "ff1a2434", cells(m, COLUMNS * GOODS_ROWS))])
    shelf = m.canvas("shopshow", 20, 52, PAGE_W, GOODS_ROWS * PITCH, None, [goods], focus=False)
    cy = 52 + GOODS_ROWS * PITCH + 10
    currency = []
    # Each currency's word lies on its picture, so it goes with it.
    for n, word in [("", "GEMS"), ("1", "MARKS"), ("2", "HONOUR"), ("3", "TOKENS"), ("4", "COUPONS")]:
        currency += [m.image("diamondimage" + n, 20, cy, 70, 20, "ff33415a", focus=False, childs=[
                         m.label("diamondimage%s_t" % n, 2, 1, 66, 18, word, textFontSize=11, focus=False)]),
                     m.label("diamondshowed" + n, 96, cy, 90, 20, "", focus=False)]
    currency += [m.image("goldimage", 190, cy, 50, 20, "ff5a4a22", focus=False, childs=[
                     m.label("goldimage_t", 2, 1, 46, 18, "GOLD", textFontSize=11, focus=False)]),
                 m.label("goldshowed", 246, cy, 90, 20, "", focus=False)]
    points = [m.canvas("zckuang", 20, cy, 320, 22, "ff2a3448", [
        m.label("2", 4, 1, 90, 20, ""), m.label("4", 100, 1, 90, 20, ""), m.label("zcjf", 200, 1, 110, 20, "")],
        visible=False),
        m.canvas("jjckuang", 20, cy, 320, 22, "ff2a3448", [
            m.label("6", 4, 1, 90, 20, ""), m.label("8", 100, 1, 90, 20, ""), m.label("jjcjf", 200, 1, 110, 20, "")],
            visible=False)]
    buttons = [m.button("kuaisuchushou", 20, cy + 34, 130, 30, "QUICK SALE", m.ACCENT),
               m.button("huoquliquan", 160, cy + 34, 150, 30, "GET COUPONS", visible=False),
               m.button("close", 712, 8, 40, 30, "X", m.BUTTON_ALT)]
    bag = [bag_grid(m, 400, 52)]
    body = [tabs, shelf] + currency + points + buttons + bag
    return m.hud_root("ui_shangdian", [m.canvas("totalcontainers", 20, 20, 760, 440, m.PANEL, body, focus=False)])


def quick_sale_layout(m):
    options = [m.toggle("button%d" % (n + 1), 30, 50 + 40 * n, 200, 32, text) for n, text in enumerate(OPTIONS)]
    return m.root("ui_kuaisuchushou", 320, 270, [
        m.label("title", 20, 12, 240, 24, "Sell everything of:"),
        m.button("close", 272, 8, 40, 30, "X", m.BUTTON_ALT)] + options + [
        m.button("button5", 100, 220, 120, 36, "SELL", m.ACCENT)])


def warehouse_layout(m):
    store_pages = [m.el("UEFileNode", "bg%d" % p, PAGE_W * (p - 1), 0, PAGE_W, 4 * PITCH, childs=cells(m, CELLS))
                   for p in range(1, STORE_PAGES + 1)]
    store = m.canvas("shopshow", 20, 52, PAGE_W, 4 * PITCH, "ff1a2434", [
        m.el("UEScrollPan", "nk8", 0, 0, PAGE_W, 4 * PITCH, None, store_pages, EnableScrollH="true",
             EnableScrollV="false", ShowSlider="false", EnableElasticity="false")])
    store_tabs = m.canvas("nk9", 20, 52 + 4 * PITCH + 8, 5 * 62, 28, None,
                          [m.toggle("but%d" % n, 62 * (n - 1), 0, 58, 28, str(n)) for n in range(1, 6)],
                          focus=False)
    bag_tabs = [m.toggle("but%d" % n, 400 + 62 * (n - 6), 52 + 4 * PITCH + 8, 58, 28, str(n - 5))
                for n in range(6, 10)]
    body = [m.label("store_t", 20, 16, 200, 26, "WAREHOUSE"), m.label("bag_t", 400, 16, 200, 26, "BAG"),
            store, store_tabs, bag_grid(m, 400, 52)] + bag_tabs + [
        m.button("zhenglianniu", 20, 52 + 4 * PITCH + 46, 100, 30, "SORT"),
        m.button("close", 712, 8, 40, 30, "X", m.BUTTON_ALT)] + money(m, 400, 52 + 4 * PITCH + 46)
    return m.hud_root("ui_cangku", [m.canvas("totalcontainers", 20, 20, 760, 440, m.PANEL, body, focus=False)])


def build(mc, pack_source):
    for name, text in {"shangdian/ui_shangdian.gui.xml": shop_layout(mc),
                       "shangdian/ui_kuaisuchushou.gui.xml": quick_sale_layout(mc),
                       "cangku/ui_cangku.gui.xml": warehouse_layout(mc)}.items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for number, (word, rgb) in TAB_PICTURES.items():
        folder = os.path.join(pack_source, "ui_edit", "res", "npc_shop")
        # The tabs stand side by side: one letter size for all, the longest word's.
        mc.write(os.path.join(folder, "%d.png" % number), mc.text_png(76, 30, word, rgb, most=1))
        mc.write(os.path.join(folder, "%d_l.png" % number), mc.text_png(76, 30, word,
                                                                        tuple(min(255, c + 70) for c in rgb), most=1))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
