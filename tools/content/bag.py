"""Sample content of the bag screen (Python 3 standard library only): the
bag screen's layout (the equipment cells around the role preview on the
left, four pages of twenty cells on the right, the tabs, page buttons and
dots, the sort and shop buttons, the money labels), the item-obtained
popup's layout and its pictures (the seven backgrounds and title banners,
the title icon), the new-item badge, the plus animation of empty
equipment cells, the popup's sparkle, and the texts the bag cites.

  bag.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items

BIG = os.path.join("ui_edit", "res", "big_picture")
PAGES, CELLS, COLUMNS = 4, 20, 5
CELL, GAP = 56, 8
EQUIP_W, EQUIP_H = 78, 52

# The popup's pictures by kind: background colour, title word and picture names.
KINDS = [("wpk", "wpk_wupin", "ITEM", (120, 84, 40)), ("wpk1", "wpk1_zuoji", "MOUNT", (60, 90, 130)),
         ("wpk2", "wpk2_xuehun", "SOUL", (120, 40, 50)), ("wpk3", "wpk2_chenghao", "TITLE", (90, 60, 130)),
         ("wpk4", "wpk2_dacheng", "FEAT", (60, 110, 70)), ("wpk5", "wpk_huanshou", "PET", (40, 110, 110)),
         ("wpk6", "wpk6_tiaozhan", "DUEL", (130, 70, 40))]
# The notices stack a step of 70 apart: one stays under that height so the
# older ones above it read whole.
POPUP_W, POPUP_H = 320, 64

TEXTS = {
    "warning.txt": {80: "You can sort again in {0%d} s.", 84: "More cells are open.",
                    112: "That item cannot go in a mail.", 179: "That item cannot be sold on the market.",
                    270: "The travelling shop comes back in {0%s}. Top up to call it now?"},
}


def bag_layout(m):
    # Equipment: cells 1-6 down the left of the preview, 7-12 down its right.
    # The icons go into "equipshow" at their cells' places, so it lies at
    # the cells' origin, over them.
    cells = []
    for n in range(1, 13):
        col, row = (0, n - 1) if n <= 6 else (1, n - 7)
        # Light cells: the position names of empty ones are written dark.
        cells.append(m.canvas("itemshow%d" % n, 14 + 208 * col, 16 + 56 * row, EQUIP_W, EQUIP_H, "ff9aa6ba"))
    equip = [m.canvas("equipbg", 10, 10, 280, 344, "ff1a2434", focus=False),
             m.canvas("roleshow", 84, 16, 132, 328, "ff222e40", focus=False)] + cells + [
        m.canvas("equipshow", 0, 0, 300, 360, None)]
    tabs = [m.toggle("uitabview", 10, 358, 110, 26, "BAG"), m.toggle("uitabview1", 130, 358, 110, 26, "FASHION"),
            m.image("new1", 108, 354, 14, 14, "ffe04030", visible=False, focus=False),
            m.image("new2", 228, 354, 14, 14, "ffe04030", visible=False, focus=False)]
    stats = [m.label("shili_t", 246, 356, 60, 14, "POWER", textFontSize=11, focus=False),
             m.label("shili", 246, 370, 60, 14, "", textFontSize=12, focus=False)]
    pages = []
    page_w = COLUMNS * (CELL + GAP)
    for p in range(PAGES):
        page_cells = [m.canvas(str(n), GAP // 2 + (CELL + GAP) * ((n - 1) % COLUMNS),
                               GAP // 2 + (CELL + GAP) * ((n - 1) // COLUMNS), CELL, CELL, "ff141c28")
                      for n in range(1, CELLS + 1)]
        pages.append(m.canvas("uilistbaseitem%d" % p, page_w * p, 0, page_w, 4 * (CELL + GAP), None, page_cells))
    grid = m.canvas("packsack", 300, 10, page_w, 4 * (CELL + GAP), "ff1a2434", [
        m.el("UEScrollPan", "wk", 0, 0, page_w, 4 * (CELL + GAP), None, pages, EnableScrollH="true",
             EnableScrollV="false", ShowSlider="false", EnableElasticity="false")])
    dots = m.canvas("nk1", 300 + page_w // 2 - 50, 270, 100, 16, None,
                    [m.toggle("dot%d" % p, 25 * p + 4, 2, 16, 12, "") for p in range(PAGES)], focus=False)
    buttons = [m.button("but", 300 + 44 * p, 292, 40, 24, str(p + 1), m.BUTTON_ALT, userTag=p + 1)
               for p in range(PAGES)]
    tools = [m.button("zhenglianniu", 480, 292, 70, 24, "SORT"), m.label("djs1", 480, 318, 70, 16, "", focus=False),
             m.button("shangdianniu", 556, 292, 70, 24, "SHOP", m.ACCENT), m.label("djs2", 556, 318, 70, 16, "",
                                                                                focus=False)]
    money = [m.label("gold_t", 300, 340, 40, 16, "GOLD", textFontSize=11, focus=False),
             m.label("goldshowed", 342, 340, 70, 16, "", focus=False),
             m.label("diamond_t", 414, 340, 50, 16, "GEMS", textFontSize=11, focus=False),
             m.label("diamondshowed", 466, 340, 60, 16, "", focus=False),
             m.label("liquan_t", 528, 340, 50, 16, "COUPON", textFontSize=11, focus=False),
             m.label("liquanshowed", 580, 340, 50, 16, "", focus=False)]
    body = equip + tabs + stats + [grid, dots] + buttons + tools + money
    return m.hud_root("ui_beiba", [m.canvas("totalcontainers", 40, 64, 720, 390, m.PANEL, body, focus=False)])


def obtained_layout(m):
    # The root stands at the top left: the popup places itself.
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            m.el("UERoot", "ui_wupinhuode", w=POPUP_W, h=POPUP_H, uiAnchor="TOP_LEFT", childs=[
                m.canvas("totalcontainers", 0, 0, POPUP_W, POPUP_H, None, [
                    m.canvas("tb", 12, 6, 52, 52, None, focus=False),
                    m.label("ms1", 76, 4, 232, 26, "", focus=False),
                    m.label("ms2", 76, 32, 232, 28, "", focus=False)])]))


def pictures(m, pack_source):
    for background, title, word, rgb in KINDS:
        m.write(os.path.join(pack_source, BIG, background + ".png"), m.text_png(POPUP_W, POPUP_H, "", rgb))
        m.write(os.path.join(pack_source, BIG, title + ".png"),
                m.text_png(120, 26, word, tuple(min(255, c + 70) for c in rgb)))
    m.write(os.path.join(pack_source, BIG, "chenghao.png"), m.text_png(48, 48, "TTL", (150, 110, 200)))
    m.write(os.path.join(pack_source, BIG, "icon", "icon12.png"), m.text_png(18, 12, "N", (220, 50, 40)))


def effects(m, pack_source):
    m.effect(os.path.join(pack_source, "uieffect", "chongwu", "jiahao"), "jia.xml", "gif", "Effects/Stars", 1)
    m.effect(os.path.join(pack_source, "uieffect", "itemObtain"), "wupinbianji.xml", "gif", "Effects/Stars", 2)


def build(mc, pack_source):
    for name, text in {"beibao/ui_beiba.gui.xml": bag_layout(mc),
                       "wupin/ui_wupinhuode.gui.xml": obtained_layout(mc)}.items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(mc, pack_source)
    effects(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
