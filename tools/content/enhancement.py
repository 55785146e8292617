"""Sample content of the enhancement frame (Python 3 standard library only):
the frame's layout with its four tabs, the refining, socket punching and
awakening pages, the awakening set tip, the experience bar and the punching
result pictures, the refine, lucky-stone and awakening effects, the refine
and punching sounds, and the texts the pages cite (txt/wakeup.txt and a few
entries of tables 1 and 6).

  enhancement.build(mc, pack_source)   # from tools/make_content.py (res: mc.RES_DIR)
"""

import os

import items

BIG = os.path.join("ui_edit", "res", "big_picture")
BAR_W, BAR_H = 400, 24
# The frame's panel; every page lies over its body, below the tabs.
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 16, 8, 768, 464

TEXTS = {
    "wakeup.txt": {1: "Unawakened", 2: "Awakened I", 3: "Awakened II", 4: "Awakened III", 5: "Awakened IV",
                   6: "Awakened V", 8: "Choose a direction first.", 9: "- {0%s}",
                   10: "Set: {0%s} ({1%d}/{2%d})", 12: "You lack the materials for this awakening.",
                   13: "Awaken along {0%s} from {1%s} to {2%s}?",
                   14: "Turn to {0%s}? The equipment stays at {1%s}.",
                   15: "Fire", 16: "Frost", 17: "Storm", 18: "Earth",
                   19: "This equipment cannot be awakened.",
                   20: "Awakening opens once the equipment is refined further."},
    "utilext.txt": {16: "damaged", 70: "Set bonuses", 199: " pieces: "},
    "warning.txt": {180: "That socket is still locked.", 181: "Set a gem in it from the inlay page.",
                    249: "Refine this equipment now?", 555: "You have no lucky stones.",
                    558: "Choose at least one lucky stone.",
                    960: "The refine succeeded.", 961: "The refine failed.",
                    962: "The refine failed and damaged the equipment."},
}


def page_root(m, name, childs):
    # Clear and touch-free: the frame's tabs below stay within reach.
    return m.hud_root(name, [m.canvas("totalcontainers", PANEL_X, PANEL_Y, PANEL_W, PANEL_H, None, childs,
                                      focus=False)])


def title(m, name, x, y, text, w=120):
    return m.label(name, x, y, w, 18, text, textColor="ffd2b464", textFontSize=12, focus=False)


def frame_layout(m):
    tabs = [m.toggle(name, 16 + 124 * i, 12, 116, 30, word, userTag=i + 1)
            for i, (name, word) in enumerate([("refiningbutton", "REFINE"), ("punchedbutton", "SOCKETS"),
                                              ("setbutton", "INLAY"), ("enchantbutton", "AWAKEN")])]
    body = tabs + [m.canvas("pagearea", 10, 50, PANEL_W - 20, PANEL_H - 60, "ff16202e", focus=False),
                   m.button("close", PANEL_W - 46, 10, 36, 30, "X", m.ACCENT)]
    return m.hud_root("ui_qianghuawaikuang", [m.canvas("totalcontainers", PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                                                       m.PANEL, body, focus=False)])


def header(m, canvas_name, label_name):
    return [m.canvas(canvas_name, 26, 64, 60, 60, "ff2a3a52"), m.label(label_name, 96, 80, 280, 28, "", focus=False)]


def material_cells(m, count, y, step=86):
    out = []
    for i in range(count):
        out += [m.canvas("dj%d" % i, 26 + step * i, y, 56, 56, "ff2a3a52"),
                m.label("cailiao%d" % i, 14 + step * i, y + 60, step - 6, 18, "", focus=False),
                m.label("shuliang%d" % i, 14 + step * i, y + 78, step - 6, 18, "", focus=False)]
    return out


def refining_layout(m):
    c = header(m, "zb", "zbname1") + [title(m, "cl_t", 26, 132, "MATERIALS")] + material_cells(m, 3, 152)
    c += [title(m, "xys_t", 300, 132, "LUCKY STONES"), m.canvas("xys", 310, 152, 56, 56, "ff2a3a52"),
          m.button("sy", 300, 212, 76, 24, "USE", m.BUTTON_ALT)]
    c += [title(m, "q_t", 420, 64, "NOW"), title(m, "h_t", 570, 64, "NEXT")]
    for i in range(1, 5):
        c += [m.label("q%d" % i, 420, 64 + 24 * i, 150, 22, "", focus=False),
              m.label("h%d" % i, 570, 64 + 24 * i, 150, 22, "", focus=False)]
    c += [title(m, "qian_t", 26, 262, "COST", 50), m.label("qian", 76, 260, 90, 20, "", focus=False),
          title(m, "jinbi_t", 180, 262, "GOLD", 50), m.label("jinbi3", 230, 260, 110, 20, "", focus=False)]
    c += [title(m, "exp_t", 26, 296, "REFINE EXPERIENCE", 200),
          m.canvas("expimage", 26, 316, BAR_W, BAR_H, "ff0c121c", [
              m.canvas("jingyan", 0, 0, BAR_W, BAR_H, None, focus=False)], focus=False),
          m.image("max", 26 + BAR_W + 8, 316, 56, BAR_H, m.ACCENT, childs=[
              m.label("max_t", 0, 2, 56, 20, "MAX", focus=False)], visible=False, focus=False)]
    c += [m.button("jl", 540, 370, 150, 40, "REFINE", m.ACCENT)]
    return page_root(m, "ui_qianghua", c)


def punch_layout(m):
    c = header(m, "equipname", "zbname") + [title(m, "eq_t", 26, 132, "SOCKETS")]
    c += [m.canvas("eq%d" % n, 26 + 80 * (n - 1), 152, 64, 64, "ff2a3a52") for n in range(1, 5)]
    c += [m.canvas("materialposition ", 26, 236, 400, 80, None, [
        title(m, "next_t", 0, 0, "NEXT SOCKET"), m.canvas("dj", 0, 20, 56, 56, "ff2a3a52"),
        m.label("cailiao1", 64, 22, 170, 22, "", focus=False),
        m.label("shuliang", 64, 48, 80, 22, "", focus=False),
        title(m, "qian_t", 160, 50, "COST", 44), m.label("qian", 204, 48, 100, 22, "", focus=False)],
        focus=False),
        m.image("mkts", 26, 252, 330, 40, "ff2a5a3a", childs=[
            m.label("mkts_t", 0, 10, 330, 20, "ALL FOUR SOCKETS ARE OPEN", focus=False)], visible=False,
            focus=False)]
    c += [title(m, "jinbi_t", 26, 330, "GOLD", 50), m.label("jinbi3", 76, 328, 110, 20, "", focus=False)]
    c += [m.image("jieguo", 440, 120, 110, 110, None, focus=False),
          m.image("jieguo1", 560, 120, 110, 110, None, focus=False),
          m.button("jl", 540, 370, 150, 40, "ABOUT", m.ACCENT)]
    return page_root(m, "ui_dakong1", c)


def inlay_layout(m):
    # The gem panel: four pages of twenty cells, as the bag draws them.
    cell, gap, columns = 56, 8, 5
    page_w = columns * (cell + gap)
    pages = [m.canvas("uilistbaseitem%d" % p, page_w * p, 0, page_w, 4 * (cell + gap), None, [
        m.canvas(str(n), gap // 2 + (cell + gap) * ((n - 1) % columns), gap // 2 + (cell + gap) * ((n - 1) // columns),
                 cell, cell, "ff141c28") for n in range(1, 21)]) for p in range(4)]
    c = header(m, "equipname", "zbname") + [title(m, "eq_t", 26, 132, "SOCKETS  (drag a gem here)", 260)]
    c += [m.canvas("equipmentposition", 16, 148, 340, 76, "ff1c2636", [
        m.canvas("eq%d" % n, 10 + 80 * (n - 1), 6, 64, 64, "ff2a3a52") for n in range(1, 5)])]
    c += [m.canvas("dakuang", 16, 232, 340, 24, None, [
        m.label("dakuang_t", 0, 2, 340, 20, "Touch a locked socket to open it.", textFontSize=12, focus=False)])]
    c += [title(m, "jinbi_t", 26, 330, "GOLD", 50), m.label("jinbi3", 76, 328, 110, 20, "", focus=False)]
    # The opening's two pictures side by side, each whole in its box.
    c += [m.image("jieguo", 26, 352, 100, 100, None, focus=False),
          m.image("jieguo1", 136, 352, 100, 100, None, focus=False)]
    c += [title(m, "gems_t", 400, 40, "GEMS YOU CAN SET"),
          m.canvas("packsack", 400, 60, page_w, 4 * (cell + gap), "ff1a2434", [
              m.el("UEScrollPan", "wk", 0, 0, page_w, 4 * (cell + gap), None, pages, EnableScrollH="true",
                   EnableScrollV="false", ShowSlider="false", EnableElasticity="false")])]
    return page_root(m, "ui_xiangqian1", c)


def wake_layout(m):
    c = header(m, "zb", "zbname1")[:1] + [m.label("zbname1", 96, 66, 280, 26, "", focus=False),
                                          m.label("jxzt", 96, 94, 200, 20, "", textColor="ff8cdc8c",
                                                  focus=False)]
    c += [m.label("cwts0", 26, 134, 330, 20, "The first awakening needs no direction.", textFontSize=12,
                  focus=False),
          m.label("cwts1", 26, 134, 330, 20, "Choose a direction to awaken along.", textFontSize=12,
                  visible=False, focus=False)]
    c += [m.canvas("nk2", 26, 158, 330, 32, None, [
        m.toggle("nk2%d" % (d + 1), 82 * (d - 1), 0, 76, 30, word)
        for d, word in ((1, "FIRE"), (2, "FROST"), (3, "STORM"), (4, "EARTH"))], focus=False)]
    c += [m.image("nk2%d1" % d, 26 + 82 * (d - 1) + 20, 192, 36, 5, "ffe8c040", visible=False, focus=False)
          for d in range(1, 5)]
    c += material_cells(m, 2, 212, 130)
    for pane, hint, button, y, word in (("nk42", "cwts2", "nk43", 64, "NOW"), ("nk52", "cwts3", "nk53", 232,
                                                                                "AFTER")):
        c += [title(m, pane + "_t", 380, y - 18, word),
              m.scroll(pane, 380, y, 320, 150, "ff111a26", ShowSlider="false"),
              m.label(hint, 390, y + 64, 300, 20, "Not awakened along a direction yet." if hint == "cwts2"
                      else "Pick a direction to preview it.", textFontSize=12, visible=False, focus=False),
              m.button(button, 650, y - 20, 50, 18, "SET", m.BUTTON_ALT, visible=False)]
    c += [m.button("jxbut", 200, 380, 150, 36, "AWAKEN", m.ACCENT), m.button("close", 26, 380, 110, 36, "BACK",
                                                                             m.BUTTON_ALT)]
    return page_root(m, "ui_juexing", c)


def tip_layout(m):
    return m.hud_root("ui_wupin1", [m.canvas("tz", 250, 90, 300, 300, m.PANEL, [
        m.button("close", 262, 6, 30, 24, "X", m.ACCENT)])])


def multi_effect(m, folder, file_name, sprites):
    """One cell file holding several one-animation sprites."""
    sheet = m.cell_writer.Sheet()
    out = []
    for name, art in sprites:
        sprite = m.cell_writer.Sprite(name, sheet)
        anim = m.dink_art.animation(art)
        frames = anim[sorted(anim)[0]]
        sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in frames])
        out.append(sprite)
    m.write_cell(folder, file_name, "effect", sheet, out)


def effects(m, pack_source):
    multi_effect(m, os.path.join(pack_source, "uieffect", "jinglian"), "jinglian.xml",
                 [("chenggong", "Effects/Stars"), ("shibai-bubian", "Effects/Circles"), ("shibai-mosun", "Effects/splode")])
    m.effect(os.path.join(pack_source, "uieffect", "xingyunshi"), "shiyongchenggong.xml", "chenggong",
             "Effects/Shiny")
    m.effect(os.path.join(pack_source, "z2u", "effect", "effect_004060", "output"), "effect.xml", "004060",
             "Effects/Stars", 2)


def sounds(m, res):
    folder = os.path.join(res, "sound", "ogg")
    m.write(os.path.join(folder, "jinglian_s1.mp3"), m.tone_wav(0.3, [523, 659, 784], 5000))
    m.write(os.path.join(folder, "jinglian_l1.mp3"), m.tone_wav(0.3, [392, 330, 262], 5000))
    m.write(os.path.join(folder, "dakong.mp3"), m.tone_wav(0.2, [196, 392], 5000))
    m.write(os.path.join(folder, "bsxq.mp3"), m.tone_wav(0.2, [660, 880], 5000))


def pictures(m, pack_source):
    # The bar: a green run with a lighter top edge.
    rows = [[(120, 230, 120, 255) if y < 4 else (50, 190, 80, 255) for _x in range(BAR_W)] for y in range(BAR_H)]
    m.write(os.path.join(pack_source, BIG, "a12.png"), m.rgba_png(BAR_W, BAR_H, rows))
    m.write(os.path.join(pack_source, BIG, "qh6.png"), m.text_png(100, 100, "OPEN", (60, 130, 200)))
    m.write(os.path.join(pack_source, BIG, "qh5.png"), m.text_png(100, 100, "+1", (200, 160, 50)))
    for name, word in (("qh8.png", "+2"), ("qh9.png", "+3"), ("qh10.png", "+4")):
        m.write(os.path.join(pack_source, BIG, name), m.text_png(100, 100, word, (200, 160, 50)))
    m.write(os.path.join(pack_source, "item", "dakong.png"), m.text_png(40, 40, "LOCK", (70, 70, 80)))
    # The materials' icons (numbers the sample world's other items do not use).
    for n, word, rgb in ((7001, "Luck", (60, 170, 90)), (7002, "Ore", (120, 120, 140)), (7003, "Drl", (150, 110, 60)),
                         (7006, "Dust", (170, 150, 200)), (7007, "Sprt", (80, 160, 210))):
        m.write(os.path.join(pack_source, "item", "%d.png" % n), m.text_png(40, 40, word, rgb))


def build(mc, pack_source):
    res = mc.RES_DIR
    layouts = {"qianghua/ui_qianghuawaikuang.gui.xml": frame_layout(mc),
               "qianghua/ui_qianghua.gui.xml": refining_layout(mc),
               "qianghua/ui_dakong1.gui.xml": punch_layout(mc),
               "qianghua/ui_juexing.gui.xml": wake_layout(mc),
               "qianghua/ui_xiangqian1.gui.xml": inlay_layout(mc),
               "wupin/ui_wupin1.gui.xml": tip_layout(mc)}
    for name, text in layouts.items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    pictures(mc, pack_source)
    effects(mc, pack_source)
    sounds(mc, res)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
