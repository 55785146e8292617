"""Sample content of the caravan run: the road with its cart template,
counters, filter, log and start button (paoshang/paoshang, the cart
paoshang/paoshang_che), a cart's information (paoshang/paoshang1), the
route map (paoshang/paoshang2), the settlement (paoshang/ui_ps_jiesuan),
the coupon reminder (jiayuan/liquantixing), the cart animation
(uieffect/mache/output/mache.xml), the route cards and maps
(big_picture/ps/ps_{N}, ps_map{N}), the settlement's two pictures and the
texts the windows name. The portraits (big_picture/bui/pro/{N}) are
make_content.py's. Built by make_content.py, which hands over its own
helpers (`mc`).

  caravan.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
DARK = "ff141c28"
ROAD = "ff3a3020"
GREY = "ffa0aab8"
PS = os.path.join("ui_edit", "res", "big_picture", "ps")
# The routes of tools/standin/world_caravan.py: their plain map is
# ps_map{id}, the highlighted one ps_map{id - 1}.
ROUTE_IDS = (2, 4, 6)
ROUTE_NAMES = {2: "MEADOW", 4: "SALT ROAD", 6: "AMBER WAY"}

TEXTS = {
    "utilext.txt": {241: "Escorts", 242: "Contests", 243: "Dungeons"},
    "warning.txt": {
        281: "Runs today: {0%d}",
        282: "Double pay in {0%s}",
        283: "Your cart arrives in {0%s}",
        284: "The caravan is resting.",
        285: " - no robbing",
        286: " - robbed already",
        561: "The rewards window is open already."},
}


def caption(mc, name, x, y, word, w=120):
    return mc.label(name, x, y, w, 20, word, textFontSize=12, textColor=GREY, focus=False)


def cart(mc):
    return mc.root("paoshang_che", 120, 60, [
        mc.canvas("p", 0, 0, 56, 56, None, focus=True),
        mc.label("mss1", 56, 18, 64, 20, "", textFontSize=13, textColor="ffffffff")], bg=None)


def road(mc):
    return mc.root("paoshang", W, H, [
        mc.label("title", 300, 12, 200, 24, "TRADE RUN", textColor="ffffd060", focus=False),
        mc.button("close", 740, 8, 44, 32, "X", mc.BUTTON_ALT),
        mc.label("2", 20, 48, 380, 20, "", textColor="ffffe080", focus=False),
        mc.label("1", 20, 72, 380, 20, "", textColor="ffd8e0ea", focus=False),
        mc.label("3", 20, 96, 380, 20, "", textColor="ffd8e0ea", focus=False),
        mc.toggle("xlqh", 420, 80, 160, 34, "HIDE PLAIN"),
        mc.canvas("nk1", 20, 130, 560, 330, ROAD, [mc.file_node("123", 0, 0, 120, 60, "paoshang/paoshang_che.gui.xml")]),
        caption(mc, "clog", 600, 50, "CARAVAN NEWS"),
        mc.scroll("xx", 600, 72, 184, 320, DARK, ShowSlider="false"),
        mc.button("zjjs", 600, 404, 80, 50, "FINISH", mc.BUTTON_ALT, visible=False),
        mc.button("ksps", 634, 404, 150, 56, "START RUN", mc.ACCENT)])


def cart_info(mc):
    def line(name, y, w=300):
        return mc.label(name, 120, y, w, 20, "", textFontSize=13, focus=False)
    return mc.root("paoshang1", 460, 300, [
        mc.label("title", 150, 10, 160, 24, "CART", textColor="ffffd060", focus=False),
        mc.button("close", 408, 6, 44, 32, "X", mc.BUTTON_ALT),
        mc.image("zytb", 20, 50, 80, 80, DARK, focus=False),
        mc.label("jsm", 120, 50, 300, 22, "", focus=False),
        line("1", 80), line("2", 104),
        caption(mc, "c3", 20, 146, "ON THE ROAD"), mc.label("3", 140, 146, 300, 20, "", textFontSize=13, focus=False),
        caption(mc, "c4", 20, 174, "GOODS LEFT"), mc.label("4", 140, 174, 300, 20, "", textFontSize=13, focus=False),
        caption(mc, "c5", 20, 202, "WORTH"), mc.label("5", 140, 202, 300, 20, "", textFontSize=13, focus=False),
        mc.button("ksps", 290, 238, 150, 48, "ROB", mc.ACCENT)])


def route_map(mc):
    card = mc.canvas("1", 10, 10, 180, 170, None, focus=True)
    return mc.root("paoshang2", W, H, [
        mc.label("title", 300, 12, 200, 24, "ROUTES", textColor="ffffd060", focus=False),
        # Where the legion's member page keeps its X: the escort list opens
        # over this map, and its X covers this one whole.
        mc.button("close", 736, 12, 48, 40, "X", mc.BUTTON_ALT),
        mc.scroll("nk", 20, 50, 760, 200, DARK, h_scroll=True, childs=[card], ShowSlider="false"),
        caption(mc, "cjb", 20, 270, "REWARD"), mc.label("jb", 140, 270, 320, 20, "", focus=False),
        caption(mc, "csj", 20, 296, "DURATION"), mc.label("sj", 140, 296, 320, 20, "", focus=False),
        mc.canvas("zqyx", 20, 326, 460, 120, DARK, focus=False),
        caption(mc, "cxk", 520, 270, "ESCORT"),
        mc.canvas("xk", 520, 294, 240, 36, DARK, focus=False),
        mc.label("whs", 530, 302, 220, 20, "No escort yet", textFontSize=13, textColor=GREY, focus=False),
        mc.button("yqhs", 520, 340, 240, 40, "INVITE ESCORT"),
        mc.button("ksps", 590, 404, 170, 56, "SET OUT", mc.ACCENT)])


def settlement(mc):
    def picture(name):
        # Both start shown: the window picks the one of the result.
        return mc.pictured(name, 140, 40, 200, 80, "big_picture/ps/%s.png" % name)
    return mc.root("ui_ps_jiesuan", 480, 320, [
        mc.label("title", 160, 8, 160, 24, "SETTLEMENT", textColor="ffffd060", focus=False),
        mc.button("close", 428, 6, 44, 32, "X", mc.BUTTON_ALT),
        picture("zhankuang"), picture("zhankuang1"),
        mc.canvas("jss", 40, 136, 400, 90, DARK, focus=False),
        mc.button("b4", 170, 246, 140, 48, "LEAVE", mc.ACCENT)])


def reminder(mc):
    buttons = [("b1", "REWARDS"), ("b2", "DAILY TASKS"), ("b3", "TRADE RUN"), ("b4", "CONTESTS"),
               ("b5", "ESCORTS"), ("b6", "DUNGEONS")]
    childs = [mc.label("biaot", 100, 12, 240, 24, "NOT ENOUGH COUPONS", textColor="ffff8060", focus=False),
              mc.button("close", 388, 6, 44, 32, "X", mc.BUTTON_ALT),
              mc.label("shilit", 30, 46, 380, 20, "Earn more coupons here:", textFontSize=13, focus=False),
              mc.label("shilit1", 30, 46, 380, 20, "Coupons come from:", textFontSize=13, focus=False)]
    for i, (name, word) in enumerate(buttons):
        childs.append(mc.button(name, 30 + 200 * (i % 2), 82 + 62 * (i // 2), 180, 48, word))
    return mc.root("liquantixing", 440, 280, childs)


def pictures(mc, pack_source):
    for i, rid in enumerate(ROUTE_IDS):
        mc.write(os.path.join(pack_source, PS, "ps_%d.png" % i), mc.text_png(180, 170, "", (70, 60, 40)))
        mc.write(os.path.join(pack_source, PS, "ps_map%d.png" % rid),
                 mc.text_png(160, 130, ROUTE_NAMES[rid], (60, 110, 80)))
        mc.write(os.path.join(pack_source, PS, "ps_map%d.png" % (rid - 1)),
                 mc.text_png(160, 130, ROUTE_NAMES[rid], (210, 160, 50)))
    mc.write(os.path.join(pack_source, PS, "zhankuang.png"), mc.text_png(200, 80, "ARRIVED", (60, 150, 80)))
    mc.write(os.path.join(pack_source, PS, "zhankuang1.png"), mc.text_png(200, 80, "ROBBED", (170, 60, 50)))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {"paoshang/paoshang.gui.xml": road(mc), "paoshang/paoshang_che.gui.xml": cart(mc),
               "paoshang/paoshang1.gui.xml": cart_info(mc), "paoshang/paoshang2.gui.xml": route_map(mc),
               "paoshang/ui_ps_jiesuan.gui.xml": settlement(mc), "jiayuan/liquantixing.gui.xml": reminder(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    pictures(mc, pack_source)
    mc.effect(os.path.join(pack_source, "uieffect", "mache", "output"), "mache.xml", "unamed_Sprite", "Animals/Pig",
              facing=3)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
