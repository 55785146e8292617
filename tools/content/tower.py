"""Sample content of the tower of fate's frame and the constellations: the
frame with its three tabs (mingyunzhita/ui_myzt_kuang), the tip that leads
into it (mingyunzhita/ui_tiaozhuan), the progress and recall rewards
(mingyunzhita/ui_jindujiangli, ui_zhaohuijiangli), a star's upgrade detail
(mingyunzhita/ui_shengjixingxing), the twelve constellations' screen
(shierxingzuo/ui_12xingzuo) and one star layout per constellation
(shierxingzuo/ui_12xingzuo1..12, nodes "xz<n>xx<i>"), the tip's font
(res://fonts/123.ttf, an installed font copied when there is one) and the
texts the windows name.
Built by make_content.py, which hands over its own helpers (`mc`).

  tower.build(mc, pack_source)
"""

import os
import shutil

import items

W, H = 800, 480
GREY = "ffa0aab8"
GOLD = "ffe0c040"
DIAMOND = "ff50c8f0"
DARK = "ff141c28"
LOCKED = "ff545c68"
UNLIT = "ff3c5a78"
LIT = "ffd2a03c"
TITLE = "ffffd060"
SIGNS = ["ARIES", "TAURUS", "GEMINI", "CANCER", "LEO", "VIRGO", "LIBRA", "SCORPIO", "SAGITTARIUS", "CAPRICORN",
         "AQUARIUS", "PISCES"]
STARS_A_SIGN = 6
# Where a sign's stars stand on its map, as (x, y) of each node.
STAR_PLACES = [(40, 60), (120, 30), (200, 80), (150, 160), (250, 190), (60, 200)]
NODE = 56
# Text table 1 entry 123, the empty description's stand-in, is the pack's
# own already ("None", which the item kind lines read for part 0 too).
# Fonts the tip's face is copied from: the first installed one.
FONT_SOURCES = ["/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"]

TEXTS = {
    "warning.txt": {
        # No-break spaces: a run's plain spaces at its edge are dropped.
        517: "<a color=\"ff00ff00\">\u00a0\u00a0The bonus is active.</a>",
        518: "<a color=\"ffa0aab8\">\u00a0\u00a0Light every star for the bonus.</a>",
        521: "<a color=\"ffffd060\">Open the tower of fate to see them.</a>",
        554: "Highest level"},
}


def caption(mc, name, x, y, w, text):
    return mc.label(name, x, y, w, 18, text, textFontSize=12, textColor=GREY, focus=False)


def frame(mc):
    """The frame: the panel, the three tabs in the top strip and "close";
    the pages lie over it and leave that strip clear."""
    return mc.root("ui_myzt_kuang", W, H, [
        mc.toggle("num1", 16, 8, 96, 34, "TOWER"),
        mc.toggle("num2", 116, 8, 96, 34, "STONES"),
        mc.toggle("num3", 216, 8, 96, 34, "STARS"),
        mc.button("close", 744, 8, 44, 34, "X", mc.BUTTON_ALT)])


def tip(mc):
    return mc.hud_root("ui_tiaozhuan", [mc.canvas("tipbg", 220, 90, 360, 300, mc.PANEL, [
        mc.label("title", 20, 12, 280, 26, "TOWER OF FATE", textColor=TITLE, textFontSize=18, focus=False),
        mc.label("2", 20, 48, 320, 180, "", focus=False),
        mc.button("b1", 130, 246, 100, 36, "GO", mc.ACCENT),
        mc.button("close", 306, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def progress_reward(mc):
    claimed = mc.image("4", 190, 150, 100, 36, "ff2a3a2a", visible=False, focus=False, childs=[
        mc.label("4t", 0, 8, 100, 20, "CLAIMED", textColor="ff78dc78", focus=False)])
    return mc.hud_root("ui_jindujiangli", [mc.canvas("jdbg", 240, 110, 320, 240, mc.PANEL, [
        mc.label("title", 20, 12, 240, 26, "PROGRESS REWARD", textColor=TITLE, textFontSize=18, focus=False),
        mc.label("2", 20, 50, 280, 40, "", focus=False),
        mc.canvas("itemshow1", 40, 130, 56, 56, DARK),
        mc.button("b1", 190, 150, 100, 36, "CLAIM", mc.ACCENT), claimed,
        mc.button("close", 266, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def recall_reward(mc):
    lines = [mc.label(str(n), 20, 20 + 34 * n, 320, 24, "", focus=False) for n in (1, 2, 3)]
    return mc.hud_root("ui_zhaohuijiangli", [mc.canvas("zhbg", 220, 110, 360, 240, mc.PANEL, [
        mc.label("title", 20, 12, 300, 26, "RECALL REWARD", textColor=TITLE, textFontSize=18, focus=False)] + lines + [
        mc.button("b1", 130, 186, 100, 36, "OK", mc.ACCENT),
        mc.button("close", 306, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def star_detail(mc):
    return mc.hud_root("ui_shengjixingxing", [mc.canvas("sjbg", 200, 70, 400, 340, mc.PANEL, [
        mc.label("1", 20, 12, 300, 26, "", textColor=TITLE, textFontSize=18, focus=False),
        mc.label("3", 20, 50, 360, 40, "", textColor=GREY, focus=False),
        caption(mc, "c4", 20, 110, 120, "NEXT LEVEL"),
        mc.label("4", 20, 132, 360, 24, "", focus=False),
        mc.image("t1", 20, 180, 22, 22, GOLD, focus=False),
        mc.label("5", 50, 180, 120, 22, "", focus=False),
        mc.image("t2", 190, 180, 22, 22, DIAMOND, focus=False),
        mc.label("6", 220, 180, 120, 22, "", focus=False),
        mc.button("b1", 140, 260, 120, 40, "UPGRADE", mc.ACCENT),
        mc.button("close", 346, 6, 44, 32, "X", mc.BUTTON_ALT)])])


def signs_screen(mc):
    toggles = [mc.toggle("i%d" % n, 4, 4 + 44 * (n - 1), 132, 38, SIGNS[n - 1], userTag=n, textFontSize=13)
               for n in range(1, 13)]
    return mc.hud_root("ui_12xingzuo", [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.scroll("zuogd", 16, 54, 140, 410, DARK, ShowSlider="false", childs=toggles),
        caption(mc, "myzs_t", 176, 56, 80, "MY STARS"),
        mc.label("myzsnum", 256, 54, 80, 22, "0", textColor=TITLE, focus=False),
        caption(mc, "sx_t", 584, 56, 180, "ATTRIBUTES"),
        mc.label("xzsxjc", 584, 80, 200, 300, "", focus=False)], focus=False)])


def star_node(mc, n, i, x, y):
    return mc.el("UEFileNode", "xz%dxx%d" % (n, i), x, y, NODE, NODE + 20, None, [
        mc.button("1", 0, 0, NODE, NODE, "?", LOCKED),
        mc.button("2", 0, 0, NODE, NODE, "+", UNLIT),
        mc.button("3", 0, 0, NODE, NODE, "*", LIT),
        mc.label("lv", 0, NODE + 2, NODE, 18, "", textFontSize=13, focus=False)])


def sign_stars(mc, n):
    nodes = [star_node(mc, n, i + 1, x, y) for i, (x, y) in enumerate(STAR_PLACES[:STARS_A_SIGN])]
    return mc.hud_root("ui_12xingzuo%d" % n, [mc.canvas("totalcontainers", 0, 0, W, H, None, [
        mc.canvas("dabj", 176, 84, 392, 300, DARK, [
            mc.label("sign", 12, 8, 300, 22, SIGNS[n - 1], textColor=TITLE, textFontSize=16, focus=False)] + nodes),
        mc.label("dljc%d" % n, 176, 396, 392, 60, "", focus=False)], focus=False)])


def font(mc):
    target = os.path.join(mc.RES_DIR, "fonts", "123.ttf")
    for source in FONT_SOURCES:
        if os.path.isfile(source):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copyfile(source, target)
            return


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    layouts = {
        "mingyunzhita/ui_myzt_kuang.gui.xml": frame(mc),
        "mingyunzhita/ui_tiaozhuan.gui.xml": tip(mc),
        "mingyunzhita/ui_jindujiangli.gui.xml": progress_reward(mc),
        "mingyunzhita/ui_zhaohuijiangli.gui.xml": recall_reward(mc),
        "mingyunzhita/ui_shengjixingxing.gui.xml": star_detail(mc),
        "shierxingzuo/ui_12xingzuo.gui.xml": signs_screen(mc),
    }
    for n in range(1, 13):
        layouts["shierxingzuo/ui_12xingzuo%d.gui.xml" % n] = sign_stars(mc, n)
    for name, text in layouts.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    font(mc)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
