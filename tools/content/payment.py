"""Sample content of the top-up windows: the default recharge window
("chongzhi/ui_chongzhi2.gui.xml": six tabs, the card list, the amount and
web-pay panels and the VIP header), the Baidu channel's
("chongzhi/ui_chongzhi2_baidu.gui.xml": four tabs, one amount panel), the
card entry ("chongzhi/ui_chongzhi3.gui.xml"), the VIP level digits
(res://fonts/lvnum.png, ten glyphs of 16 x 22) and the texts of the menu,
warning and VIP tables. Built by make_content.py, which hands over its own
helpers (`mc`).

  payment.build(mc, pack_source)
"""

import os

import items

W, H = 800, 480
GREY = "ff8a94a6"
ROW = "ff2c4a6e"
BAR_BACK = "ff0c1420"
BAR = "ff3cb45a"
HINT = "ff46566e"

TEXTS = {
    "menu.txt": {
        183: "Type the card number.",
        184: "Type the card password.",
        185: "{0%s} of {1%d}",
        186: "Pay with the {0%s}?",
        187: "The card was accepted. It may take a moment to arrive.",
        188: "Card payment is not set up in this build.",
        189: "There are no cards of this kind at the moment.",
        190: "The top-up service did not answer. Try again later.",
        203: "Type an amount from 1 to 1000.",
    },
    "warning.txt": {173: "Your order was placed. No money moves on this server."},
    "vip.txt": {2: "", 3: " more to VIP ", 22: "You have reached the highest VIP level."},
}

# tab toggle, caption, x
TABS = [("b1", "Star card", 0), ("b2", "Moon card", 1), ("b3", "Sun card", 2), ("b4", "Bank", 3),
        ("b5", "Phone", 4), ("b0", "Web", 5)]
BAIDU_TABS = [("b1", "Star card", 0), ("b2", "Moon card", 1), ("b3", "Sun card", 2), ("b5", "Phone", 3)]
PRESETS = [(1, "10"), (2, "50"), (3, "100")]


def vip_header(mc):
    return mc.canvas("vip", 20, 14, 760, 56, mc.PANEL, [
        mc.label("vip_t", 12, 16, 50, 24, "VIP", textColor="ffd2a03c", textFontSize=18, focus=False),
        mc.label("lv", 62, 10, 48, 36, "", focus=False),
        mc.label("exp_t", 126, 6, 120, 20, "VIP experience", textColor=GREY, focus=False),
        mc.canvas("bar", 126, 28, 300, 18, BAR_BACK, [mc.label("qian1", 0, 0, 300, 18, "", bg=BAR, focus=False)]),
        mc.label("exp", 126, 28, 300, 18, "", focus=False),
        mc.label("c1", 440, 16, 310, 24, "", focus=False),
    ])


def tabs(mc, table):
    return [mc.toggle(name, 20 + 128 * i, 80, 120, 36, caption, userData=caption)
            for name, caption, i in table]


def card_list(mc):
    # The row template sits inside the list; the window copies it per card.
    return mc.scroll("money1", 20, 126, 760, 280, mc.PANEL, childs=[
        mc.button("bt4", 180, 14, 400, 44, "", ROW)])


def amount_panel(mc, with_second):
    childs = [
        mc.label("m_t", 20, 14, 400, 24, "Type an amount (1 to 1000) or pick one:", textColor=GREY, focus=False),
        mc.text_input("moneyinput", 20, 46, 200, 40),
        mc.image("tssr", 20, 46, 200, 40, HINT, focus=False),
        mc.button("b8", 236, 46, 120, 40, "PAY", mc.ACCENT),
    ]
    childs += [mc.button("bt_money%d" % tag, 20 + 130 * (tag - 1), 110, 120, 40, amount, mc.BUTTON,
                         userTag=tag, userData=amount) for tag, amount in PRESETS]
    if with_second:
        childs.append(mc.label("m_note", 20, 170, 600, 24, "No money moves on this server: orders only get a notice.",
                               textColor=GREY, focus=False))
    return mc.canvas("money", 20, 126, 760, 280, mc.PANEL, childs)


def web_panel(mc):
    return mc.canvas("money0", 20, 126, 760, 280, mc.PANEL, [
        mc.label("w_t", 20, 14, 500, 24, "Pay on the web page (it opens in your browser):", textColor=GREY,
                 focus=False),
        mc.text_input("moneyinput1", 20, 46, 200, 40),
        mc.image("tssr1", 20, 46, 200, 40, HINT, focus=False),
        mc.button("b10", 236, 46, 160, 40, "OPEN PAGE", mc.ACCENT),
    ])


def recharge_window(mc):
    childs = [vip_header(mc)] + tabs(mc, TABS) + [
        mc.button("close", 736, 420, 48, 40, "X", mc.BUTTON_ALT),
        card_list(mc), amount_panel(mc, True), web_panel(mc)]
    return mc.root("ui_chongzhi2", W, H, childs)


def baidu_window(mc):
    childs = [vip_header(mc)] + tabs(mc, BAIDU_TABS) + [
        mc.button("close", 736, 420, 48, 40, "X", mc.BUTTON_ALT),
        card_list(mc), amount_panel(mc, False)]
    return mc.root("ui_chongzhi2_baidu", W, H, childs)


def card_entry(mc):
    childs = [
        mc.label("ts1", 20, 16, 380, 28, "", textFontSize=18, focus=False),
        mc.label("n_t", 20, 62, 120, 24, "Card number", textColor=GREY, focus=False),
        mc.text_input("sr1", 140, 56, 250, 36, userTag=1),
        mc.image("gb1", 140, 56, 250, 36, HINT, focus=False),
        mc.label("p_t", 20, 112, 120, 24, "Password", textColor=GREY, focus=False),
        mc.text_input("sr2", 140, 106, 250, 36, userTag=2, isPassword="true"),
        mc.image("gb2", 140, 106, 250, 36, HINT, focus=False),
        mc.button("b1", 140, 164, 120, 40, "PAY", mc.ACCENT),
        mc.button("close", 272, 164, 118, 40, "BACK", mc.BUTTON_ALT),
    ]
    return mc.root("ui_chongzhi3", 410, 220, childs)


def level_digits():
    """Ten glyphs 0-9 of 16 x 22, gold, drawn as seven-segment figures."""
    segments = {0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc",
                8: "abcdefg", 9: "abcdfg"}
    gold, clear = (250, 200, 70, 255), (0, 0, 0, 0)
    rows = [[clear] * 160 for _ in range(22)]

    def fill(x0, y0, x1, y1):
        for y in range(y0, y1):
            for x in range(x0, x1):
                rows[y][x] = gold

    for d in range(10):
        ox = 16 * d
        for s in segments[d]:
            if s == "a": fill(ox + 3, 1, ox + 13, 4)
            if s == "g": fill(ox + 3, 9, ox + 13, 12)
            if s == "d": fill(ox + 3, 18, ox + 13, 21)
            if s == "f": fill(ox + 2, 2, ox + 5, 11)
            if s == "b": fill(ox + 11, 2, ox + 14, 11)
            if s == "e": fill(ox + 2, 11, ox + 5, 20)
            if s == "c": fill(ox + 11, 11, ox + 14, 20)
    return rows


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit", "chongzhi")
    mc.write(os.path.join(ui, "ui_chongzhi2.gui.xml"), recharge_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_chongzhi2_baidu.gui.xml"), baidu_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_chongzhi3.gui.xml"), card_entry(mc).encode("utf-8"))
    mc.write(os.path.join(mc.RES_DIR, "fonts", "lvnum.png"), mc.rgba_png(160, 22, level_digits()))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
