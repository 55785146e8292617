"""Sample content of the fashion composition (Python 3 standard library
only): the composition window, its material selection and its result tip
(the three "shizhuanghecheng/" layouts), the level-up effect, and the texts
the windows cite (entries of table 6, warning.txt, and the preview's word of
table 1, utilext.txt).

  fashion_comp.build(mc, pack_source)   # from tools/make_content.py
"""

import os

import items

W, H = 800, 480
SLOT = 56
TEXTS = {
    # The word before the levels gained ("5->7 up 2"); the item popup puts the
    # same entry before a rating's rise ("Rating 1280 up 40"), so it must read
    # right in both.
    "utilext.txt": {17: "up "},
    "warning.txt": {266: "Twelve materials at most.",
                    267: "These materials already reach the highest level.",
                    277: "A chosen material is precious. Compose anyway?",
                    278: "This fashion is at its highest level.",
                    279: "Nothing in your bag can feed this fashion.",
                    506: "Nothing in your bag can strengthen this fashion.",
                    507: "Twelve materials at most.",
                    508: "These materials already reach the highest strength."},
}


def pane(m, name, x, y, w, h, bg, childs, across=False):
    flags = {"ShowSlider": "false", "EnableElasticity": "true", "EnableScrollH" if across else "EnableScrollV": "true"}
    return m.el("UEScrollPan", name, x, y, w, h, bg, childs, **flags)


def title(m, name, x, y, text, w=160, visible=True):
    return m.label(name, x, y, w, 20, text, textColor="ffd2b464", textFontSize=13, focus=False, visible=visible)


def comp_layout(m):
    # Each mode's plate is the ground of its title, not an empty box beside it.
    c = [m.image("biaoti", 16, 11, 256, 26, "ff5a4630", focus=False),
         m.image("biaoti2", 16, 11, 256, 26, "ff30465a", focus=False, visible=False),
         title(m, "hectsy", 24, 14, "FASHION COMPOSITION", 240),
         title(m, "ywhcts", 24, 14, "FASHION STRENGTHENING", 240, visible=False),
         m.button("close", W - 46, 10, 36, 30, "X", m.ACCENT)]
    c += [m.canvas("zb", 26, 50, 60, 60, "ff2a3a52"), m.label("zbname1", 96, 56, 300, 28, "", focus=False),
          m.canvas("expbox", 96, 90, 240, 16, "ff0c121c", [m.canvas("jingyan", 0, 0, 240, 16, "ff32be50",
                                                                      focus=False)], focus=False),
          m.label("exp", 344, 88, 96, 20, "", textFontSize=12, focus=False)]
    c += [title(m, "sx_t", 26, 122, "ATTRIBUTES"), m.canvas("nk3", 26, 142, 400, 100, "ff16202e", focus=False)]
    c += [title(m, "xn_t", 450, 50, "NEXT"),
          m.canvas("xnk", 450, 72, 320, 80, "ff16202e", [
              pane(m, "knewhdgdt", 0, 0, 320, 80, None, [m.canvas("zb1", 10, 10, SLOT, SLOT, "ff2a3a52")], True)],
                   focus=False),
          m.canvas("xnk1", 450, 72, 320, 80, "ff16202e", [
              m.canvas("zb5", 10, 10, SLOT, SLOT, "ff3a3a22"),
              pane(m, "ewhdgdk", 80, 0, 240, 80, None, [m.canvas("zb6", 10, 10, SLOT, SLOT, "ff2a3a52")], True)],
                   visible=False, focus=False),
          m.label("zddjtx", 450, 100, 320, 24, "Highest level reached", textColor="ffffd040", visible=False,
                  focus=False)]
    slots = [m.canvas(str(n), 10 + 66 * ((n - 1) % 6), 10 + 66 * ((n - 1) // 6), SLOT, SLOT, "ff2a3a52")
             for n in range(1, 13)]
    c += [title(m, "cl_t", 26, 254, "MATERIALS (TAP TO CHOOSE)", 260),
          m.canvas("dkuang", 26, 276, 410, 150, "ff141c28", slots)]
    c += [title(m, "tj_t", 460, 280, "EXPERIENCE", 100), m.label("tjy1", 560, 280, 120, 20, "", focus=False),
          title(m, "yl_t", 460, 312, "LEVEL", 100), m.label("tjy2", 560, 304, 200, 40, "", focus=False),
          m.button("jl", 560, 390, 140, 40, "COMPOSE", m.BUTTON_ALT)]
    return m.hud_root("ui_shizhuanghecheng", [m.canvas("totalcontainers", 0, 0, W, H, m.PANEL, c, focus=False)])


def select_layout(m):
    row = m.el("UEFileNode", "1", 0, 0, 480, 68, None, [
        m.canvas("1", 6, 6, SLOT, SLOT, "ff2a3a52"),
        m.label("tx2", 72, 8, 260, 24, "", focus=False),
        m.label("tx6", 72, 36, 120, 22, "", focus=False),
        m.toggle("button1", 372, 22, 24, 24, ""),
        m.toggle("an", 416, 18, 56, 32, "PICK")])
    c = [title(m, "t", 24, 14, "CHOOSE MATERIALS", 240), m.button("close", W - 46, 10, 36, 30, "X", m.ACCENT),
         pane(m, "hd", 24, 44, 480, 410, "ff141c28", [row]),
         title(m, "xs_t", 540, 60, "CHOSEN"), m.label("txxs6", 540, 82, 200, 22, "", focus=False),
         title(m, "x5_t", 540, 120, "TO NEXT LEVEL"), m.label("tx5", 540, 142, 200, 22, "", focus=False),
         title(m, "x6_t", 540, 180, "LEVEL"), m.label("tx6", 540, 202, 200, 44, "", focus=False),
         m.button("b1", 560, 400, 140, 40, "CONFIRM", m.BUTTON_ALT)]
    return m.hud_root("ui_shizhuanghecheng1", [m.canvas("totalcontainers", 0, 0, W, H, m.PANEL, c, focus=False)])


def tip_layout(m):
    c = [title(m, "t", 30, 16, "LEVEL UP!", 200), m.canvas("2", 110, 60, 80, 80, "ff2a3a52"),
         m.button("b1", 90, 170, 120, 36, "OK", m.BUTTON_ALT)]
    return m.hud_root("ui_shizhuanghecheng2", [m.canvas("totalcontainers", 250, 120, 300, 230, m.PANEL, c,
                                                        focus=False)])


def build(mc, pack_source):
    layouts = {"ui_shizhuanghecheng.gui.xml": comp_layout(mc), "ui_shizhuanghecheng1.gui.xml": select_layout(mc),
               "ui_shizhuanghecheng2.gui.xml": tip_layout(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(pack_source, "ui_edit", "shizhuanghecheng", name), text.encode("utf-8"))
    mc.effect(os.path.join(pack_source, "uieffect", "chongwu", "lvup1.zip", "output"), "leup.xml", "lvup",
             "Effects/Shiny")
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
