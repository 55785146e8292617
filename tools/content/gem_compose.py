"""Sample content of gem composition and equipment composition (Python 3
standard library only): the gem composition window's layout, the strip of
materials an equipment composes with, the composed gem's and the second
material's icons, and the texts they cite (a few entries of table 6).

  gem_compose.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items

TEXTS = {
    "warning.txt": {124: "Compose with this piece? It is used up.",
                    140: "This gem cannot be composed in a batch."},
}
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 100, 40, 600, 400
CELL = 64


def slot(m, n, x, title):
    return [m.label("t%d" % n, x - 20, 50, CELL + 40, 18, title, textColor="ffd2b464", textFontSize=12, focus=False),
            m.canvas("baoshi%d" % n, x, 72, CELL, CELL, "ff2a3a52"),
            m.label("bsxy%d" % n, x - 40, 142, CELL + 80, 20, "", focus=False),
            m.label("bssy%d" % n, x - 40, 164, CELL + 80, 20, "", focus=False)]


def gem_comp_layout(m):
    c = slot(m, 2, 60, "GEMS") + slot(m, 3, 268, "MATERIAL") + slot(m, 1, 476, "RESULT")
    c += [m.image("none", 268, 72, CELL, CELL, "ff1c2636", childs=[
        m.label("none_t", 0, 22, CELL, 20, "NONE", textFontSize=12, focus=False)], visible=False, focus=False)]
    c += [m.label("arrow1", 160, 92, 80, 24, ">>", textColor="ffd2b464", focus=False),
          m.label("arrow2", 368, 92, 80, 24, ">>", textColor="ffd2b464", focus=False)]
    c += [m.label("count_t", 60, 220, 120, 20, "HOW MANY", textColor="ffd2b464", textFontSize=12, focus=False),
          m.button("shuru", 60, 244, 110, 32, "1", m.FIELD, unfocusTextColor="ff202020", textBorderColor=m.FIELD),
          m.button("zuidazhi", 180, 244, 80, 32, "MOST", m.BUTTON_ALT)]
    c += [m.label("fee_t", 300, 220, 120, 20, "GOLD", textColor="ffd2b464", textFontSize=12, focus=False),
          m.label("feiyong1", 300, 248, 160, 24, "", focus=False)]
    c += [m.button("hc", 400, 320, 160, 44, "COMPOSE", m.ACCENT),
          m.button("close", PANEL_W - 46, 10, 36, 30, "X", m.ACCENT)]
    return m.hud_root("ui_hecheng", [m.canvas("totalcontainers", PANEL_X, PANEL_Y, PANEL_W, PANEL_H, m.PANEL, c,
                                              focus=False)])


def strip_layout(m):
    # A tap beside the strip closes it: "totalcontainers" covers the screen.
    strip = m.el("UEScrollPan", "xia", 8, 24, 384, 80, None, [m.canvas("xia1", 0, 8, CELL, CELL, "ff2a3a52")],
                 EnableScrollH="true", EnableScrollV="false", ShowSlider="false")
    # Low on the screen, under the popup's recipe and its cost.
    box = m.canvas("tan", 200, 340, 400, 112, m.PANEL, [
        m.label("tan_t", 8, 4, 384, 18, "CHOOSE THE PIECE TO COMPOSE WITH", textColor="ffd2b464", textFontSize=12,
                focus=False), strip])
    return m.hud_root("ui_wupin_tan", [m.canvas("totalcontainers", 0, 0, m.HUD_W, m.HUD_H, None, [box])])


def build(mc, pack_source):
    layouts = {"hecheng/ui_hecheng.gui.xml": gem_comp_layout(mc),
               "wupin/ui_wupin_tan.gui.xml": strip_layout(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
