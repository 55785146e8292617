"""Sample content of the top-up windows: the default recharge window
("chongzhi/ui_chongzhi2.gui.xml": six tabs, the card list, the amount and
web-pay panels and the VIP header), the Baidu channel's
("chongzhi/ui_chongzhi2_baidu.gui.xml": four tabs, one amount panel), the
card entry ("chongzhi/ui_chongzhi3.gui.xml"), the VIP level digits
(res://fonts/lvnum.png, ten glyphs of 16 x 22), the VIP window's level
page, privilege grid and gift bag ("vip/ui_vip1", "vip/ui_vip2",
"vip/ui_vip3"), the first top-up offer ("chongzhi/ui_shouchong") with its
five looping effects, the gift and privilege pictures (vip_icon/...), the
privileges' level digits (txtimg/v_1.png, 13 x 17) and the better-line mark
(txtimg/up.png), and the texts of the menu, warning, download and VIP
tables. Built by make_content.py, which hands over its own helpers (`mc`).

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
    "warning.txt": {173: "Your order was placed. No money moves on this server.",
                    316: "This privilege needs VIP {0%d}. Top up now?"},
    "vip.txt": {2: "", 3: " more to VIP ", 4: "VIP ", 5: " privileges", 6: " privileges (next level)",
                7: " rewards", 18: " rewards (next level)", 19: "Reach VIP 1 for level rewards.",
                20: "No VIP privileges yet", 21: "Top up once to become VIP 1 and unlock your first privileges.",
                22: "You have reached the highest VIP level.", 23: "This gift cannot be claimed now.",
                27: "Gift claimed. Look in your bag."},
}
# res://download.txt
DOWNLOAD_TEXTS = {23: "The depot opens from afar from VIP 1 on."}

ROW_DARK = "ff24344c"
SLOT = "ff283448"
LOCK = "ff7a2c2c"
# function id: icon word, caption, colour
PRIVILEGE_ART = {1: ("SHOP", "SHOP", (60, 120, 200)), 2: ("BOX", "DEPOT", (150, 110, 60)),
                 3: ("MKT", "MARKET", (60, 150, 110)), 4: ("ORD", "ORDERS", (120, 90, 170)),
                 5: ("WAR", "BATTLEFIELD", (180, 60, 60)), 6: ("FIX", "REPAIR ALL", (110, 110, 120)),
                 7: ("COIN", "COIN EXCHANGE", (190, 150, 40)), 8: ("RARE", "RARE SHOP", (170, 70, 150)),
                 9: ("GEM", "GEM SHOP", (60, 160, 170))}
# gift icon: word, colour
GIFT_ART = {1: ("BR", (160, 100, 50)), 2: ("SI", (150, 160, 175)), 3: ("GO", (210, 170, 40))}
# effect sprite, freedink art
OFFER_EFFECTS = [("001001", "Effects/Stars"), ("001002", "Effects/Circles"), ("001003", "Effects/Stars"),
                 ("001004", "Effects/Circles"), ("001008", "Effects/Stars")]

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


def vip_tabs(mc, with_gifts):
    childs = [mc.toggle("vip", 20, 14, 120, 36, "LEVEL"), mc.toggle("tq", 148, 14, 120, 36, "PRIVILEGES")]
    if with_gifts:
        childs.append(mc.toggle("lq", 276, 14, 120, 36, "GIFT BAG"))
    return childs + [mc.button("close", 736, 14, 48, 36, "X", mc.BUTTON_ALT)]


def privilege_box(mc, name, x):
    # The lines start at the pane's edge: the pane lies inside its framed
    # box so they stand clear of the frame.
    return mc.canvas(name + "_k", x, 150, 370, 150, mc.PANEL, [mc.scroll(name, 10, 6, 350, 138, ShowSlider="false")], focus=False)


def level_page(mc):
    childs = vip_tabs(mc, True) + [
        mc.button("cz", 600, 14, 120, 36, "TOP UP", mc.ACCENT),
        mc.canvas("head", 20, 60, 760, 56, mc.PANEL, [
            mc.label("vip_t", 12, 16, 50, 24, "VIP", textColor="ffd2a03c", textFontSize=18, focus=False),
            mc.label("dqdj1", 60, 8, 60, 40, "", focus=False),
            mc.label("cztx", 130, 4, 420, 22, "", textColor="ffffff00", focus=False),
            mc.canvas("bar", 130, 30, 300, 16, BAR_BACK, [mc.image("vipexp1", 0, 0, 300, 16, BAR, focus=False)]),
            mc.label("vipexp2", 440, 27, 200, 22, "", focus=False),
        ]),
        mc.label("btqtitle", 20, 124, 370, 22, "", textColor="ffd2a03c", focus=False),
        privilege_box(mc, "nr1", 20),
        mc.label("atqtitle", 410, 124, 370, 22, "", textColor="ffd2a03c", focus=False),
        privilege_box(mc, "nr2", 410),
        mc.label("lbtitle1", 20, 310, 370, 22, "", textColor="ffd2a03c", focus=False),
        mc.label("lbtitle2", 410, 310, 370, 22, "", textColor="ffd2a03c", focus=False),
    ]
    for k in range(1, 9):
        x = (20 if k <= 4 else 410) + 92 * ((k - 1) % 4)
        childs.append(mc.canvas("lvnr%d" % k, x, 340, 80, 80, SLOT))
    return mc.root("ui_vip1", W, H, childs)


def privilege_cell(mc, name, x):
    parts = [
        mc.button("kuang0", 0, 0, 360, 90, "", ROW),
        mc.image("icon", 12, 12, 66, 66, ROW_DARK, focus=False),
        mc.image("gongneng", 92, 12, 180, 30, None, focus=False),
        mc.canvas("vip1", 92, 52, 180, 26, LOCK, [
            mc.label("vip_need", 6, 3, 60, 20, "NEEDS VIP", textColor="ffffd0d0", textFontSize=12, focus=False)],
            focus=False),
        mc.canvas("vip2", 160, 52, 112, 26, None, focus=False),
        mc.image("jinru", 284, 28, 64, 34, mc.ACCENT, focus=False, childs=[
            mc.label("go", 0, 7, 64, 20, "ENTER", textColor="ff202020", textFontSize=13, focus=False)]),
    ]
    return mc.canvas(name, x, 10, 360, 90, None, [mc.canvas("root", 0, 0, 360, 90, None, parts)])


def privilege_page(mc):
    grid = mc.scroll("gngd", 0, 0, 760, 400, None, childs=[privilege_cell(mc, "gnwk", 10),
                                                          privilege_cell(mc, "gnwk1", 390)])
    childs = vip_tabs(mc, False) + [
        mc.label("tq_t", 290, 20, 420, 24, "Tap a privilege to use it from anywhere.", textColor=GREY,
                 focus=False),
        mc.canvas("tqgn", 20, 64, 760, 400, mc.PANEL, [grid])]
    return mc.root("ui_vip2", W, H, childs)


def gift_bag(mc):
    row = mc.canvas("lbwk1", 5, 0, 540, 60, ROW, [
        mc.canvas("lbicon0", 8, 6, 48, 48, ROW_DARK),
        mc.image("lbicon1", 8, 6, 48, 48, None, focus=False),
        mc.canvas("lbsm1", 70, 20, 300, 24, None, focus=False),
        # Checked (nothing to claim) draws grey.
        mc.el("UEToggleButton", "b1", 420, 10, 110, 40, mc.ACCENT, down=mc.BUTTON_ALT, text="CLAIM",
              textFont="Arial"),
    ])
    childs = [
        mc.label("lb_t", 20, 12, 400, 24, "VIP gift bag", textColor="ffd2a03c", textFontSize=18, focus=False),
        mc.scroll("lbdwk", 20, 44, 560, 290, mc.PANEL, childs=[row]),
        mc.button("close", 500, 344, 80, 40, "BACK", mc.BUTTON_ALT),
    ]
    return mc.root("ui_vip3", 600, 400, childs)


def first_offer(mc):
    art = [
        mc.label("t1", 60, 40, 680, 40, "FIRST TOP-UP OFFER", textColor="ffffd040", textFontSize=30, focus=False),
        mc.label("t2", 60, 100, 680, 24, "Top up any amount once and receive:", textFontSize=18, focus=False),
        mc.canvas("gift", 120, 150, 560, 170, "ff5a2a3a", [
            mc.label("g1", 20, 20, 520, 24, "- the Silver bag of VIP gifts", textFontSize=18, focus=False),
            mc.label("g2", 20, 60, 520, 24, "- 500 diamonds on top of your top-up", textFontSize=18, focus=False),
            mc.label("g3", 20, 100, 520, 24, "- VIP 1 and its privileges at once", textFontSize=18, focus=False),
        ]),
        mc.label("t3", 160, 400, 140, 24, "Offer ends in", textColor=GREY, focus=False),
    ]
    childs = [
        mc.canvas("totalcontainers", 0, 0, 800, 480, "ff3a1a2a", art),
        mc.canvas("1", 0, 0, 800, 480),
        mc.label("2", 300, 400, 200, 24, "", textColor="ffffffff", textFontSize=18, focus=False),
        mc.button("b2", 440, 340, 140, 44, "REWARD", mc.BUTTON),
        mc.button("b1", 600, 340, 160, 44, "TOP UP NOW", mc.ACCENT),
        mc.button("close", 736, 14, 48, 36, "X", mc.BUTTON_ALT),
    ]
    return mc.root("ui_shouchong", W, H, childs)


def scaled_digits(mc, w, h, scale, ink):
    """Glyphs 0-9 of w x h, each font pixel a square of `scale`."""
    pixels = [[(0, 0, 0, 0)] * (w * 10) for _ in range(h)]
    for i, c in enumerate("0123456789"):
        glyph = mc.GLYPHS[c]
        left, top = i * w + (w - 5 * scale) // 2, (h - 7 * scale) // 2
        for row in range(7):
            for col in range(5):
                if glyph[row * 5 + col] != "#":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[top + row * scale + dy][left + col * scale + dx] = tuple(ink) + (255,)
    return mc.rgba_png(w * 10, h, pixels)


def up_mark():
    """A small green arrow pointing up, 12 x 12."""
    green, clear = (80, 220, 90, 255), (0, 0, 0, 0)
    rows = []
    for y in range(12):
        half = y if y < 6 else 2
        rows.append([green if abs(x - 5.5) <= half + 0.5 else clear for x in range(12)])
    return rows


def vip_pictures(mc, pack_source):
    for n, (word, caption, rgb) in PRIVILEGE_ART.items():
        mc.write(os.path.join(pack_source, "vip_icon", "privilege", "bag_icon", "%d.png" % n),
                 mc.text_png(66, 66, word, rgb))
        mc.write(os.path.join(pack_source, "vip_icon", "privilege", "bag_text", "%d.png" % n),
                 mc.text_png(180, 30, caption, (40, 56, 84), ink=(255, 230, 150)))
    for n, (word, rgb) in GIFT_ART.items():
        mc.write(os.path.join(pack_source, "vip_icon", "item", "%d.png" % n), mc.text_png(48, 48, word, rgb))
    mc.write(os.path.join(pack_source, "txtimg", "v_1.png"), scaled_digits(mc, 13, 17, 2, (255, 220, 120)))
    mc.write(os.path.join(pack_source, "txtimg", "up.png"), mc.rgba_png(12, 12, up_mark()))
    for sprite, art in OFFER_EFFECTS:
        mc.effect(os.path.join(pack_source, "uieffect", "shouchong", "effect_" + sprite), "effect.xml", sprite, art)


def build(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit", "chongzhi")
    mc.write(os.path.join(ui, "ui_chongzhi2.gui.xml"), recharge_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_chongzhi2_baidu.gui.xml"), baidu_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_chongzhi3.gui.xml"), card_entry(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_shouchong.gui.xml"), first_offer(mc).encode("utf-8"))
    vip = os.path.join(pack_source, "ui_edit", "vip")
    for name, layout in (("ui_vip1", level_page), ("ui_vip2", privilege_page), ("ui_vip3", gift_bag)):
        mc.write(os.path.join(vip, name + ".gui.xml"), layout(mc).encode("utf-8"))
    vip_pictures(mc, pack_source)
    items.add_missing(os.path.join(mc.RES_DIR, "download.txt"), DOWNLOAD_TEXTS)
    mc.write(os.path.join(mc.RES_DIR, "fonts", "lvnum.png"), mc.rgba_png(160, 22, level_digits()))
    for table, entries in TEXTS.items():
        items.add_missing(os.path.join(pack_source, "txt", table), entries)
    store_windows(mc, pack_source)
    platform_content(mc, pack_source)


# --- The store editions' top-up windows ---------------------------------
# The App Store window's layouts ("ui_app/ui_chongzhi_app" for channel 819,
# "ui_app/ui_ipad_chongzhi_app" for 1573, "chongzhi/ui_chongzhi" for 1614
# and the regional channel 1591) offer the fixed-price products
# "drevakii<price>"; the regional window's ("chongzhi/ui_chongzhi_android",
# "_android1", "_android2" by regional label, "chongzhi/ui_chongzhi_app"
# for 1619 and 1623) the regional payment page's products, named by their
# code. Words only: no picture of their own.

# price (the amount the receipt carries), diamonds
APP_PRODUCTS = [(6, 60), (30, 300), (60, 600), (128, 1280), (328, 3280), (648, 6480)]
# regional layout: products (code, diamonds, price in NT$)
REGIONAL_PRODUCTS = {
    "ui_chongzhi_android": [("5291", 60, 30), ("5292", 300, 150), ("5293", 600, 300), ("5294", 1280, 590)],
    "ui_chongzhi_android1": [("6091", 60, 30), ("6092", 300, 150), ("6093", 600, 300), ("6094", 1280, 590),
                             ("6095", 3280, 1490), ("6096", 6480, 2990)],
    "ui_chongzhi_android2": [("6511", 60, 30), ("6512", 300, 150), ("6513", 600, 300)],
    "ui_chongzhi_app": [("6101", 60, 30), ("6102", 300, 150), ("6103", 600, 300), ("6104", 1280, 590)],
}
GOLD = "ffffd040"
STORE_NOTE = "Purchases are simulated on this server: nothing is charged."


def product_tile(mc, name, x, y, diamonds, price, w=236, h=132):
    return mc.canvas("tile_" + name, x, y, w, h, ROW, [
        mc.label("d_" + name, 12, 12, w - 24, 28, "%d DIAMONDS" % diamonds, textColor=GOLD, textFontSize=20,
                 focus=False),
        mc.label("p_" + name, 12, 46, w - 24, 22, price, textColor="ffd8e0ec", focus=False),
        mc.button(name, 12, h - 52, w - 24, 40, "BUY", mc.ACCENT),
    ])


def store_frame(mc, name, w, h, title, tiles):
    childs = [
        mc.label("title", 24, 14, 500, 32, title, textColor=GOLD, textFontSize=22, focus=False),
        mc.label("note", 24, 50, 560, 22, STORE_NOTE, textColor=GREY, focus=False),
        mc.button("close", w - 64, 14, 48, 40, "X", mc.BUTTON_ALT),
    ] + tiles
    return mc.root(name, w, h, childs)


def grid(mc, products, price_text, columns=3, left=24, top=88, gap=16, w=236, h=132):
    tiles = []
    for i, (name, diamonds, price) in enumerate(products):
        x = left + (w + gap) * (i % columns)
        y = top + (h + gap) * (i // columns)
        tiles.append(product_tile(mc, name, x, y, diamonds, price_text % price, w, h))
    return tiles


def app_products():
    return [("drevakii%d" % price, diamonds, price) for price, diamonds in APP_PRODUCTS]


def app_window(mc):
    return store_frame(mc, "ui_chongzhi_app", W, H, "TOP UP - APP STORE", grid(mc, app_products(), "%d CNY"))


def tablet_app_window(mc):
    # The tablet's sheet: two wide columns of larger tiles.
    tiles = grid(mc, app_products(), "%d CNY", columns=2, left=40, top=84, gap=12, w=354, h=120)
    return store_frame(mc, "ui_ipad_chongzhi_app", W, H, "TOP UP - APP STORE (TABLET)", tiles)


def channel_app_window(mc):
    tiles = grid(mc, app_products()[:4], "%d CNY", columns=2, left=40, top=96, gap=16, w=354, h=132)
    return store_frame(mc, "ui_chongzhi", W, H, "TOP UP", tiles)


def regional_window(mc, name):
    return store_frame(mc, name, W, H, "TOP UP - REGIONAL PAYMENT", grid(mc, REGIONAL_PRODUCTS[name], "NT$ %d"))


def store_windows(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "ui_app", "ui_chongzhi_app.gui.xml"), app_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "ui_app", "ui_ipad_chongzhi_app.gui.xml"), tablet_app_window(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "chongzhi", "ui_chongzhi.gui.xml"), channel_app_window(mc).encode("utf-8"))
    for name in REGIONAL_PRODUCTS:
        mc.write(os.path.join(ui, "chongzhi", name + ".gui.xml"), regional_window(mc, name).encode("utf-8"))


# --- The platform pieces: the store list of the Amazon store editions
# ("chongzhi/ui_sdk_chongzhi", its second channel's "ui_sdk_chongzhi1":
# products named "drevakii.recharge.item..." whose user data is the store
# item id) and the platform centre menu ("xitongshezhi/ui_shequ": "bt1" to
# "bt6" and "close") with its button pictures (big_picture/sdk1-5.png).

# store item id, caption
STORE_ITEMS = [("qv.gold.60", "60 GOLD"), ("qv.gold.300", "300 GOLD"), ("qv.gold.980", "980 GOLD")]
# picture number: word, colour (sdk2 the user centre, sdk3-5 the 91 pages)
CENTRE_PICTURES = {1: ("HOME", (90, 110, 140)), 2: ("USER CENTRE", (40, 120, 190)),
                   3: ("FORUM", (60, 150, 110)), 4: ("GIFTS", (190, 120, 40)), 5: ("NEWS", (150, 70, 150))}
CENTRE_W, CENTRE_H = 400, 250


def store_list(mc, name, title):
    childs = [mc.label("title", 20, 16, 500, 28, title, textFontSize=18, focus=False),
              mc.button("close", 736, 420, 48, 40, "X", mc.BUTTON_ALT)]
    for i, (item, caption) in enumerate(STORE_ITEMS):
        childs.append(mc.button("drevakii.recharge.item%d" % (i + 1), 60 + 240 * i, 180, 200, 80, caption,
                                mc.ACCENT, userData=item))
    return mc.root(name, W, H, childs)


def centre_menu(mc):
    childs = [mc.label("title", 20, 14, 300, 26, "Platform centre", textFontSize=18, focus=False),
              mc.button("close", CENTRE_W - 52, 8, 44, 36, "X", mc.BUTTON_ALT)]
    for n in range(1, 7):
        col, row = (n - 1) % 2, (n - 1) // 2
        childs.append(mc.button("bt%d" % n, 30 + 180 * col, 56 + 64 * row, 160, 56, "", mc.BUTTON))
    return mc.root("ui_shequ", CENTRE_W, CENTRE_H, childs)


def platform_content(mc, pack_source):
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "chongzhi", "ui_sdk_chongzhi.gui.xml"),
             store_list(mc, "ui_sdk_chongzhi", "Buy gold in the store").encode("utf-8"))
    mc.write(os.path.join(ui, "chongzhi", "ui_sdk_chongzhi1.gui.xml"),
             store_list(mc, "ui_sdk_chongzhi1", "Order gold from the store").encode("utf-8"))
    mc.write(os.path.join(ui, "xitongshezhi", "ui_shequ.gui.xml"), centre_menu(mc).encode("utf-8"))
    for n, (word, rgb) in CENTRE_PICTURES.items():
        mc.write(os.path.join(ui, "res", "big_picture", "sdk%d.png" % n), mc.text_png(160, 56, word, rgb))
