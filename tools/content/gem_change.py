"""Sample content of the gem conversion and exchange windows and their gem
pickers (Python 3 standard library only): the conversion window
(hecheng/ui_bianhuan.gui.xml), the exchange window (hecheng/ui_duihuan.gui.xml),
the picker strip (zhuanyuan/ui_zhuangyuan2.gui.xml), the question-mark
picture over an empty product, and the texts the windows cite (table 0,
txt/menu.txt).

  gem_change.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 100, 40, 600, 400
SLOT = 64
TEXTS = {
    "menu.txt": {1112: "Choose the gem to convert into first.", 1114: "You have too few gems or materials.",
                 1115: "This gem cannot be converted into anything.", 1121: "This gem cannot be exchanged.",
                 1122: "You have none of this gem left.", 1123: "Choose the gem to exchange for first."},
}


def slot(m, n, x, y, caption):
    """Gem slot "baoshi<n>" with its caption above and its name and count
    labels below."""
    return [m.label("cap%d" % n, x - 28, y - 22, SLOT + 56, 18, caption, textColor="ffd2b464", textFontSize=12,
                    focus=False),
            m.canvas("baoshi%d" % n, x, y, SLOT, SLOT, "ff2a3a52"),
            m.label("bsxy%d" % n, x - 28, y + SLOT + 4, SLOT + 56, 20, "", focus=False),
            m.label("bssy%d" % n, x - 28, y + SLOT + 26, SLOT + 56, 20, "", focus=False)]


def arrow(m, name, x, y):
    return m.label(name, x, y, 40, 24, ">>", textColor="ffd2b464", focus=False)


def controls(m, action_word):
    """Quantity, maximum, gold cost, the action and close."""
    y = 270
    return [m.label("qty_t", 40, y + 6, 80, 20, "QUANTITY", textColor="ffd2b464", textFontSize=12, focus=False),
            m.button("shuru", 120, y, 90, 32, "1", "ff2a3a52"),
            m.button("zuidazhi", 220, y, 70, 32, "MAX"),
            m.label("cost_t", 320, y + 6, 60, 20, "GOLD", textColor="ffd2b464", textFontSize=12, focus=False),
            m.pictured("jb", 376, y + 4, 24, 24, "big_picture/hecheng/jb.png"),
            m.label("feiyong1", 404, y + 6, 140, 20, "0", focus=False),
            m.button("hc", PANEL_W // 2 - 80, 330, 160, 40, action_word, m.ACCENT),
            m.button("close", PANEL_W - 46, 10, 36, 30, "X", m.ACCENT)]


def window(m, name, title, body):
    head = [m.label("title", 20, 12, 300, 24, title, textColor="ffd2b464", focus=False)]
    return m.hud_root(name, [m.canvas("totalcontainers", PANEL_X, PANEL_Y, PANEL_W, PANEL_H, m.PANEL,
                                      head + body, focus=False)])


def conversion_layout(m):
    y = 80
    c = slot(m, 2, 50, y, "YOUR GEM") + slot(m, 4, 190, y, "MATERIAL") + slot(m, 3, 330, y, "TARGET")
    c += slot(m, 1, 470, y, "YOU GET") + [arrow(m, "ar1", 420, y + 20)]
    c += [m.pictured("wenhao", 470 + SLOT // 2 - 16, y + SLOT // 2 - 16, 32, 32, "big_picture/hecheng/wenhao.png")]
    c += [m.label("hint", 40, 230, 520, 20, "Touch the target to choose what your gem becomes.",
                  textFontSize=12, focus=False)]
    return window(m, "ui_bianhuan", "GEM CONVERSION", c + controls(m, "CONVERT"))


def exchange_layout(m):
    y = 80
    c = slot(m, 1, 120, y, "YOUR GEM") + slot(m, 2, 400, y, "EXCHANGE FOR") + [arrow(m, "ar1", 270, y + 20)]
    c += [m.pictured("wenhao", 400 + SLOT // 2 - 16, y + SLOT // 2 - 16, 32, 32, "big_picture/hecheng/wenhao.png")]
    c += [m.label("hint", 40, 230, 520, 20, "Touch the right slot to choose the gem you want.",
                  textFontSize=12, focus=False)]
    return window(m, "ui_duihuan", "GEM EXCHANGE", c + controls(m, "EXCHANGE"))


def picker_layout(m):
    # "total" covers the screen and closes the picker; the window moves the
    # strip "fw" 100 to the right and to half the screen's height.
    strip = m.canvas("fw", 150, 0, 400, 92, m.PANEL, [
        m.label("fw_t", 8, 4, 300, 16, "CHOOSE ONE", textColor="ffd2b464", textFontSize=12, focus=False),
        m.scroll("zz", 8, 24, 384, 62, None, h_scroll=True)], focus=False)
    return m.hud_root("ui_zhuangyuan2", [m.canvas("total", 0, 0, m.HUD_W, m.HUD_H, "80000000", [strip])])


def build(mc, pack_source):
    layouts = {"hecheng/ui_bianhuan.gui.xml": conversion_layout(mc),
               "hecheng/ui_duihuan.gui.xml": exchange_layout(mc),
               "zhuanyuan/ui_zhuangyuan2.gui.xml": picker_layout(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures = os.path.join(pack_source, "ui_edit", "res", "big_picture", "hecheng")
    mc.write(os.path.join(pictures, "wenhao.png"), mc.text_png(32, 32, "?", (200, 170, 60)))
    mc.write(os.path.join(pictures, "jb.png"), mc.text_png(24, 24, "G", (220, 180, 40)))
    # The target gems' icons (the sample world's Topaz and Emerald).
    for n, word, rgb in ((5002, "Topz", (220, 170, 40)), (5003, "Emrl", (40, 170, 90))):
        mc.write(os.path.join(pack_source, "item", "%d.png" % n), mc.text_png(40, 40, word, rgb))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
