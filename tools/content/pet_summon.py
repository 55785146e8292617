"""Sample content of pet-card summoning: the summon window (counters,
money, the experience bar, the card stage and the four draw buttons), the
ten-result window (its grid of cards and buttons), the wishing well's
multi-reward window (ten numbered slots with their name labels), the card
face picture (the back is the card-flip reward's), the top-grade and
highlight effects, the draw and reward sounds and the summon's texts.
Built through pets.py.

  pet_summon.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
GOLD = "ffe8b01a"
DIAMOND = "ff50c8f0"
CARD_W, CARD_H = 100, 140
BAR_W = 360

TEXTS = {
    "warning.txt": {319: "Fewer than ten draws are left. Draw ten anyway?",
                    335: "No draws are left today."},
}


def title(mc, name, x, y, word, w=90):
    return mc.label(name, x, y, w, 18, word, textFontSize=11, textColor=GREY, focus=False)


def summon(mc):
    """The summon window: the card stage at the left, the counters and the
    experience bar at the right, the draw buttons below."""
    panel = [
        # The floating "+N" lies in "wk" at (190, 350), over the bar.
        mc.canvas("wk", 0, 0, 600, 420, None, focus=False),
        mc.label("head", 20, 12, 300, 26, "SUMMON PET CARDS", textFontSize=18, focus=False),
        mc.button("close", 552, 6, 44, 32, "X", mc.BUTTON_ALT),
        mc.canvas("totalcontainers", 20, 50, 200, 220, "ff141c28", focus=False),
        title(mc, "gold_t", 250, 56, "GOLD", 100), mc.label("goldshowed", 360, 54, 120, 22, "", textColor=GOLD,
                                                            focus=False),
        title(mc, "dia_t", 250, 86, "DIAMONDS", 100), mc.label("diamondshowed", 360, 84, 120, 22, "",
                                                               textColor=DIAMOND, focus=False),
        title(mc, "cs_t", 250, 126, "DRAWS LEFT", 100), mc.label("cs", 360, 124, 120, 22, "", focus=False),
        title(mc, "sl_t", 250, 156, "IN STOCK", 100), mc.label("sl", 360, 154, 120, 22, "", focus=False),
        # The title stays left of where the "+N" rises.
        title(mc, "exp_t", 30, 334, "EXPERIENCE", 100),
        mc.canvas("jingyan_bg", 30, 356, BAR_W, 18, "ff101820", [
            mc.canvas("jingyan", 0, 0, BAR_W, 18, "ff3cb464", focus=False)], focus=False),
        mc.label("exp", 30, 356, BAR_W, 18, "", textFontSize=12, focus=False),
        title(mc, "one_t", 250, 200, "ONE CARD", 100),
        mc.label("xs", 360, 198, 80, 22, "", textColor=GOLD, focus=False),
        mc.button("b1", 250, 226, 150, 36, "ONE: GOLD", mc.ACCENT),
        mc.button("b3", 410, 226, 170, 36, "ONE: DIAMONDS"),
        title(mc, "ten_t", 250, 276, "TEN CARDS", 100),
        mc.label("xs1", 360, 274, 80, 22, "", textColor=GOLD, focus=False),
        mc.button("b2", 250, 302, 150, 36, "TEN: GOLD", mc.ACCENT),
        mc.button("b4", 410, 302, 170, 36, "TEN: DIAMONDS"),
    ]
    return mc.hud_root("ui_zhaohuan8", [
        mc.canvas("shade", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", 100, 30, 600, 420, mc.PANEL, panel),
    ])


def ten(mc):
    """The ten-result window: two rows of five cards and its buttons ("b3"
    stands in for "b1" and "b2" after a draw of the first cost type)."""
    return mc.hud_root("ui_zhaohuan9", [
        mc.canvas("shade", 0, 0, W, H, "c0000000"),
        mc.canvas("kuang", 80, 20, 640, 440, mc.PANEL, [
            mc.label("head", 20, 10, 300, 26, "TEN SUMMONS", textFontSize=18, focus=False),
            mc.button("close", 592, 6, 44, 32, "X", mc.BUTTON_ALT),
            mc.canvas("1", 20, 44, 600, 320, "ff141c28"),
            mc.button("b1", 120, 380, 160, 40, "CLOSE", mc.BUTTON_ALT),
            mc.button("b2", 360, 380, 160, 40, "TEN MORE", mc.ACCENT),
            mc.button("b3", 240, 380, 160, 40, "OK", mc.ACCENT, visible=False),
        ]),
    ])


def wish_ten(mc):
    """The wishing well's multi-reward window: ten slots in two rows, the
    name label of slot n is "tx" and 2n."""
    slots = []
    for n in range(1, 11):
        col, row = (n - 1) % 5, (n - 1) // 5
        x, y = 40 + col * 104, 70 + row * 130
        slots.append(mc.canvas(str(n), x + 12, y, 64, 64, "ff101820"))
        slots.append(mc.label("tx%d" % (2 * n), x - 8, y + 70, 104, 22, "", textFontSize=12, focus=False))
    return mc.hud_root("ui_zhaohuan4", [
        mc.canvas("shade", 0, 0, W, H, "a0000000"),
        mc.canvas("kuang", 120, 60, 560, 360, mc.PANEL, [
            mc.image("bt", 20, 12, 300, 28, "ff804040", visible=False),
            mc.image("btxy", 20, 12, 300, 28, None),
            mc.label("head", 20, 14, 300, 26, "YOUR WISHES CAME TRUE", textFontSize=18, textColor=GOLD,
                     focus=False),
            mc.button("close", 512, 6, 44, 32, "X", mc.BUTTON_ALT),
        ] + slots + [mc.button("b1", 200, 316, 160, 36, "OK", mc.ACCENT)]),
    ])


def art(mc, pack_source):
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    # A dark face: the card's name in its quality colour reads on it.
    mc.write(os.path.join(big, "xhs2.png"), mc.text_png(CARD_W, CARD_H, "", (44, 50, 70)))
    huanshou = os.path.join(pack_source, "uieffect", "huanshou")
    mc.effect(os.path.join(huanshou, "effect_jipin", "output"), "effect.xml", "001101", "Effects/Stars")
    mc.effect(os.path.join(huanshou, "effect_102011"), "effect.xml", "102011", "Effects/Stars")
    sounds = os.path.join(mc.RES_DIR, "sound", "ogg")
    mc.write(os.path.join(sounds, "undercard.mp3"), mc.tone_wav(0.15, [523, 784], 5000))
    mc.write(os.path.join(sounds, "slc.mp3"), mc.tone_wav(0.12, [988], 4000))


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    for name, text in {"zhaohuan/ui_zhaohuan8.gui.xml": summon(mc), "zhaohuan/ui_zhaohuan9.gui.xml": ten(mc),
                       "zhaohuan/ui_zhaohuan4.gui.xml": wish_ten(mc)}.items():
        mc.write(os.path.join(ui, name), text.encode("utf-8"))
    art(mc, pack_source)
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
