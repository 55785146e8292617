"""Sample content of the item screens (Python 3 standard library only): the
item popup's and the gift-pack window's layouts, the "game1" atlas (the icon
frame "game_1" and the small images "dongtai": button labels, currency and
price icons, the separator), the item pictures, the quality frames, the
digit fonts of the icon's count and refine level, and the texts the item
screens cite, each its own words.

  items.build(mc, pack_source)   # from tools/make_content.py

Texts are only added where a table does not have the id yet, so the words
other screens already use stay theirs.
"""

import os

import cell_writer
import tables

ATLAS_DIR = os.path.join("ui_edit", "res", "atlas_game", "output")

# Button label images by number, and their words.
LABELS = {
    0: "Close", 1: "Buy", 6: "Put on", 7: "Enhance", 8: "Compose", 40: "Sell", 41: "Quick slot", 42: "Take off",
    43: "Use", 44: "Take", 45: "Store", 46: "Sell", 47: "Inlay", 48: "Remove", 49: "Punch", 51: "Sell order",
    53: "Choose", 54: "Attach", 55: "Detach", 56: "Link", 57: "Take back", 58: "Pick", 59: "Cancel", 60: "Supply",
    61: "Search", 62: "Order", 91: "Plant", 92: "Give", 95: "Open bag", 102: "Seed", 106: "Renew", 131: "Convert",
    161: "Resolve", 163: "Enter",
}
# Small currency and price images (number: colour).
COINS = {2: (230, 190, 60), 5: (200, 80, 60), 26: (120, 200, 90), 32: (90, 160, 230), 100: (200, 120, 220),
         103: (240, 150, 40), 111: (60, 200, 200), 130: (230, 90, 140)}
SEPARATOR = 3
IMAGE_COUNT = 170


def text_rows(m, width, height, text, fill, ink=(255, 255, 255)):
    """RGBA rows (bytes) of a framed picture with `text` in its middle."""
    text = "".join(c for c in text.upper() if c in m.GLYPHS)
    fill = tuple(fill) + (255,)
    edge = m.darker(fill)
    pixels = [[edge if y in (0, height - 1) or x in (0, width - 1) else fill for x in range(width)]
              for y in range(height)]
    if text:
        size = max(1, min((height - 6) // 7, (width - 6) // (6 * len(text) - 1)))
        left = (width - size * (6 * len(text) - 1)) // 2
        top = (height - 7 * size) // 2
        for i, c in enumerate(text):
            glyph = m.GLYPHS[c]
            for row in range(7):
                for col in range(5):
                    if glyph[row * 5 + col] != "#":
                        continue
                    for dy in range(size):
                        for dx in range(size):
                            x, y = left + (i * 6 + col) * size + dx, top + row * size + dy
                            if 0 <= x < width and 0 <= y < height:
                                pixels[y][x] = tuple(ink) + (255,)
    return [b"".join(bytes(p) for p in row) for row in pixels]


def solid_rows(width, height, rgba):
    return [bytes(rgba) * width for _ in range(height)]


def atlas(m, pack_source):
    """The icon frame (tile 49 of "game_1", a bronze square) and the small
    images of "dongtai" in the shared game atlas."""
    edge = bytes(m.darker((150, 110, 60, 255)))
    m.GAME_ATLAS.put("game_1", 49, (56, 56, [edge * 56 if y in (0, 1, 54, 55) else
                                             (edge * 2 + bytes((52, 44, 36, 255)) * 52 + edge * 2) for y in range(56)]))
    m.GAME_ATLAS.reserve("game_1", 50)
    for n, word in LABELS.items():
        m.GAME_ATLAS.put("dongtai", n, (96, 26, text_rows(m, 96, 26, word, (40, 60, 90), (255, 240, 200))))
    for n, rgb in COINS.items():
        m.GAME_ATLAS.put("dongtai", n, (26, 20, text_rows(m, 26, 20, "", rgb)))
    m.GAME_ATLAS.put("dongtai", SEPARATOR, (400, 4, solid_rows(400, 4, (150, 130, 90, 255))))
    m.GAME_ATLAS.reserve("dongtai", IMAGE_COUNT)


def pictures(m, pack_source):
    # Every icon number the sample world's bag and equipment hand out (the
    # potions of the automatic fight draw their own), a kind of thing to a
    # picture: a hat is drawn as a hat, not as the coat
    # (tools/standin/world_base.py's ITEMS name them).
    icons = {1: ("Blade", (200, 90, 40)), 2: ("Coat", (70, 120, 200)), 3: ("Ruby", (170, 60, 180)),
             1001: ("Sword", (150, 150, 170)), 1101: ("Vest", (140, 95, 55)), 3001: ("HP", (200, 40, 40)),
             3002: ("MP", (40, 80, 200)), 4001: ("Pelt", (120, 90, 60)), 7301: ("Shard", (110, 130, 150)),
             2101: ("Hat", (200, 150, 60)), 2102: ("Scrf", (210, 90, 150)), 2103: ("Robe", (120, 70, 180)),
             2104: ("Fan", (220, 120, 90)), 2105: ("Mask", (90, 90, 110)), 2106: ("Cape", (60, 110, 170)),
             2107: ("Boot", (110, 80, 50)), 2108: ("Ring", (60, 160, 110)), 2109: ("Chrm", (200, 180, 60)),
             2110: ("Box", (150, 110, 70)), 2111: ("Rose", (200, 40, 70)), 2112: ("Scrl", (190, 170, 120)),
             2113: ("Lant", (220, 160, 40)), 2114: ("Dagr", (130, 140, 160)), 2115: ("Edge", (170, 60, 60)),
             2116: ("Sigl", (90, 130, 200)), 2117: ("Bron", (160, 100, 50)), 2118: ("Silv", (150, 160, 175)),
             2119: ("Gold", (210, 170, 40)), 2121: ("Gift", (60, 130, 170))}
    for n, (word, rgb) in icons.items():
        m.write(os.path.join(pack_source, "item", "%d.png" % n), m.text_png(40, 40, word[:4], rgb))
    m.write(os.path.join(pack_source, "item", "un.png"), m.text_png(40, 40, "?", (110, 110, 110)))
    m.write(os.path.join(pack_source, "item", "lock.png"), m.text_png(40, 40, "LOCK", (40, 40, 40)))
    for q, rgb in enumerate([(255, 255, 255), (61, 132, 220), (255, 0, 255), (241, 156, 159), (235, 97, 0)], 1):
        rows = [[(0, 0, 0, 0)] * 48 for _ in range(48)]
        for y in range(48):
            for x in range(48):
                if x < 2 or y < 2 or x > 45 or y > 45:
                    rows[y][x] = rgb + (255,)
        m.write(os.path.join(pack_source, "ui_edit", "res", "big_picture", "bui", "pz%d.png" % q),
                m.rgba_png(48, 48, rows))
    # Digit fonts: glyphs side by side from their first character.
    m.write(os.path.join(pack_source, "fonts", "itemnum.png"), digits(m, "0123456789", 9, 12, (255, 255, 255)))
    m.write(os.path.join(pack_source, "fonts", "refinelv.png"), digits(m, "+0123456789", 9, 12, (99, 255, 2)))


def digits(m, chars, w, h, ink):
    pixels = [[(0, 0, 0, 0)] * (w * len(chars)) for _ in range(h)]
    for i, c in enumerate(chars):
        glyph = m.GLYPHS.get(c)
        if glyph is None:
            continue
        for row in range(7):
            for col in range(5):
                if glyph[row * 5 + col] == "#":
                    for dy in range(1):
                        x, y = i * w + 2 + col, 2 + row + dy
                        pixels[y][x] = tuple(ink) + (255,)
    return m.rgba_png(w * len(chars), h, pixels)


def layouts(m):
    buttons = [m.button("but0", 20, 0, 110, 36, "", m.BUTTON_ALT), m.button("but1", 20, 0, 110, 36, "")]
    own = {2: "Discard", 3: "Decompose", 4: "Mode", 5: "Mode 2", 6: "Choice", 7: "Prices", 8: "Engrave",
           9: "Target", 10: "Exchange"}
    # The own item's actions stand in a column below the close button, so
    # that a tap on the X never lands on the first of them.
    for n, word in own.items():
        buttons.append(m.button("but%d" % n, 310, 36 + 34 * (n - 2), 100, 28, word))
    # The close button sits in the panel's top right corner: the panel is
    # moved to the middle of the screen and only grows downwards.
    buttons.append(m.button("close", 425 - 34, 6, 28, 24, "X", m.BUTTON_ALT))
    tz1 = m.canvas("tz1", 188, 40, 425, 400, m.PANEL, buttons)
    pages = [m.canvas("tz11", 0, 0, 200, 300), m.canvas("tz22", 200, 0, 200, 300)]
    tz = m.canvas("tz", 10, 40, 200, 300, m.PANEL,
                  [m.el("UEScrollPan", "hd1", 0, 0, 200, 300, None, pages, EnableScrollH="true"),
                   m.toggle("but111", 60, 265, 36, 24, "1", userTag="1"),
                   m.toggle("but222", 104, 265, 36, 24, "2", userTag="2")])
    popup = m.root("ui_wupin", 800, 480, [m.canvas("totalcontainers", 0, 0, 800, 480, None, [tz, tz1])], bg=None)
    cells = [m.canvas(str(n), 30 + 70 * (n - 1), 60, 60, 60, m.BUTTON_ALT) for n in range(1, 6)]
    gift = m.root("ui_libaotanchu", 400, 220, [m.window_title(400, "Gift pack", 16)] + cells +
                  [m.button("but1", 150, 160, 100, 32, "OK")])
    return {"wupin/ui_wupin.gui.xml": popup, "beibao/ui_libaotanchu.gui.xml": gift}


# (table file, id, words); templates take the values the screens give them.
TEXTS = {
    "menu.txt": {72: "Not available.", 78: "Tradable", 79: "Sellable", 85: " pieces",
                 217: "Not tradable", 218: "Not sellable", 1119: "Limit {0%d} a day"},
    "utilext.txt": {16: "damaged", 17: "up ", 18: "down ", 21: "Potion", 22: "Material", 23: "Fashion",
                    24: "Scroll", 25: "Treasure", 31: "Classes", 41: "Limit", 53: "Level", 54: "Rating ",
                    58: "Empty socket", 62: "Uses", 67: "Cannot be sold", 70: "Set bonuses",
                    74: "Time left", 149: "Recipe", 156: "Seller: ", 157: "Price ",
                    158: "Materials", 159: " refine", 160: "Cost ", 162: "Wanted: ", 163: "Sell to fill the order",
                    164: "Buyer: ", 166: "Pays ", 167: ", ", 168: "Count: ", 186: "Rating A ", 187: "Rating B ",
                    193: "For ", 194: "men", 195: "women", 199: " pieces: ", 255: "Buy with",
                    257: "Points needed"},
    "shop.txt": {15: "Discount", 16: "Sale", 17: "Offer", 18: "left"},
    "warning.txt": {81: "Discard {0%s}\u00a0<f {1%s}>{2%s}</f><f>?</f>",
                    95: "Compose this recipe from:", 114: "Take the gem out of its socket?",
                    115: "Take it out whole for\u00a0<f {0%s}>.</f><f {1%s}>\u00a0{2%d} diamonds?</f>",
                    123: "The main material is missing.",
                    139: "You have nothing to sell to this order.",
                    141: "Take it out whole for\u00a0<f {0%s}>.</f><f {1%s}>\u00a0{2%d} gold?</f>",
                    171: "Decompose this item?", 204: "Cancel this order?", 206: "Free the gems for\u00a0{0%s}{1%s}<f>?</f>",
                    207: "Your level is too low for this.", 214: "The gems are free.", 216: "Expired",
                    230: "That item is not in your bag.", 310: " for ", 311: " gold?",
                    312: "Discard\u00a0<f {0%s}>{1%s} {2%s}</f><f>?</f>", 313: "Discard\u00a0<f {0%s}>{1%s}</f><f>?</f>",
                    314: "Buy {0%s} x{1%d} for {2%d} gold?", 
                    334: "Change your character to {0%s}?", 519: "Decompose this refined item?",
                    520: "Decompose this rare item?", 526: "Decompose it with its gems?",
                    562: "Not in this place.", 563: "Level {0%d} is needed."},
    "wakeup.txt": {11: "Rating C "},
}


# The kind line puts an equipment's sub-type name straight after its type
# name ("Weapon (blade)"), so the sub-type names are short suffixes that
# leave room for the rating beside them.
SUB_TYPES = {137: " (blade)", 138: " (helm)", 139: " (mail)", 140: " (belt)", 141: " (boots)", 142: " (gloves)",
             143: " (pads)", 144: " (cuffs)", 145: " (cloak)", 146: " (legs)", 147: " (jewel)", 148: " (style)"}


def add_missing(path, entries, section=None, replace=False):
    """Adds "id=text" lines for the ids a table lacks, in id order; with
    `replace` the entries' texts win over the table's. A `section` is the
    table's "[section]" heading line."""
    table = tables.read_table(path)
    for k, v in entries.items():
        if replace:
            table[k] = v
        else:
            table.setdefault(k, v)
    lines = ([] if section is None else ["[%s]\n" % section]) + ["%d=%s\n" % (k, table[k]) for k in sorted(table)]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(lines))


def build(mc, pack_source):
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    atlas(mc, pack_source)
    pictures(mc, pack_source)
    for table, entries in TEXTS.items():
        add_missing(os.path.join(pack_source, "txt", table), entries)
    mc.merge_table(os.path.join(pack_source, "txt", "utilext.txt"), SUB_TYPES)
