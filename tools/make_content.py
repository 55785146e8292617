#!/usr/bin/env python3
"""Builds the sample game content of a resource tree (Python 3 standard
library only, plus cjpeg for the JPEG pictures).

  make_content.py RES_DIR [--pack-source DIR]

Into RES_DIR (the res:// root) it writes the generated pictures that lie
loose there (fonts/20.png to 22, the loading backgrounds, fonts/loadbg.jpg,
the download scenes' pictures under uieffect/loadingScene/), the layouts
read with res:// names (ui_messageBox, ui_gonggao and ui_ziyuangengxin,
under ui_edit/ of the tree) and one pack, RES_DIR/quorvel.pak, holding every name the client reads
without a scheme: the login screens' layouts (ui_edit/), their pictures,
the clouds, and the string tables of txt/ copied from
tools/content/pack/. The pack's source folder is left in --pack-source
(default: a temporary folder removed afterwards).

The world's figures, effects and tap marker are converted from the art of
Debian's freedink-data package (tools/content/dink_art.py reads it,
tools/content/cell_writer.py writes the client's cell resources); the other
pictures are drawn here with shading and an outline (the name pictures of
servers and areas add their name in a small built-in font; the clouds are
soft unframed bands); the layouts are made of coloured panels, and the
panels, buttons and entries among them take a framed edge picture around
their colour. Running it twice gives the same bytes.
"""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_pack  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "standin"))
import world  # noqa: E402  (the sample world's servers name the name pictures)
import world_maps  # noqa: E402
sys.path.insert(0, os.path.join(HERE, "content"))
import cell_writer  # noqa: E402
import dink_art  # noqa: E402
import hud_controls  # noqa: E402
import hud_periphery  # noqa: E402  (the minimap, banner, tip and badges)
import inventory  # noqa: E402
import popups  # noqa: E402
import tables  # noqa: E402
import download_art  # noqa: E402
import role_art  # noqa: E402
import skills  # noqa: E402
import character  # noqa: E402
import autofight  # noqa: E402  (the automatic fight's windows)
import npc  # noqa: E402  (the NPC dialog's layouts, texts and atlas)
import items  # noqa: E402
import worldmap  # noqa: E402
import missions  # noqa: E402
import chat  # noqa: E402  (the chat window and the HUD strip)
import bag  # noqa: E402  (the bag screen and the item-obtained popup)
import social  # noqa: E402  (the chat dialogs and the nearby-players page)
import friends  # noqa: E402  (the player action popup, the friend, black and foe lists)
import npc_shop  # noqa: E402  (the NPC shop, its quick sale and the warehouse)
import auction  # noqa: E402  (the auction market)
import enhancement  # noqa: E402  (the enhancement frame, its pages and the set tip)
import gem_change  # noqa: E402  (the gem conversion and exchange windows and their pickers)
import gem_compose  # noqa: E402  (gem composition and the equipment composition strip)
import guide  # noqa: E402  (the new-player guide's scripts and pictures)
import supply  # noqa: E402  (the purchase-order market and the coin exchange)
import cash_shop  # noqa: E402  (the cash shop, its gift dialog and the mystery shop)
import fashion_comp  # noqa: E402  (the fashion composition, its material selection and tip)
import item_services  # noqa: E402  (engraving, suggestions, rename and repair texts)
import pets  # noqa: E402  (the pet-card hub, its cell and the card detail)
import prologue  # noqa: E402  (the single-player prologue's script, guide, texts and pictures)
import legion  # noqa: E402  (the legion window and the legion texts)
import legion_manage  # noqa: E402  (the legion's member, approval, rules, skills and contribution windows)
import dungeons  # noqa: E402  (the dungeon window, its drop list and low-power prompt)
import dungeon_results  # noqa: E402  (the score sheets, the card-flip reward and the tower of fate)
import payment  # noqa: E402  (the top-up windows, the card entry and the VIP digits)
import activities  # noqa: E402  (the activity list, the quiz and the homeland hub)
import rewards  # noqa: E402  (the rewards hub, login days, update and recruiting rewards)
import rankings  # noqa: E402  (the leaderboard, its pages, the reward rules and the achievement ranking)
import legion_battle  # noqa: E402  (the legion battle's information, rankings and result)
import soul  # noqa: E402  (the soul menu: its frame, the soul skill pack and the soul skill tree)
import avatar  # noqa: E402  (the avatar frame and its pages)
import mounts  # noqa: E402  (the stable, its digits, horses and effects)
import level_up  # noqa: E402  (the level-up's banner and stars)
import map_events  # noqa: E402  (the snow battle's, endless trial's and seal battle's panels and windows)
import caravan  # noqa: E402  (the caravan run's road, cart, route map, settlement and the coupon reminder)
import team  # noqa: E402  (the team heads, the team page and their pictures)
import mail  # noqa: E402  (the mail window's inbox and compose pages, the other player's view)
import emblems  # noqa: E402  (the skill emblem screens, the emblem tip and their pictures)
import pvp  # noqa: E402  (the battlefield's result, the arena's board, sparring and worship)
import undercity  # noqa: E402  (the legion's under-city map)
import marriage  # noqa: E402  (the wedding windows, the intimacy windows, the chat's pet-card page, the share window)
import heroes  # noqa: E402  (the hall of heroes' frame, pages, robot info and result)
import tower  # noqa: E402  (the tower of fate's frame, tip and rewards, the constellations and star detail)
import events  # noqa: E402  (the lottery wheel, the wishing well, the quiz map's panel and its result)
import voice  # noqa: E402  (the recording indicator, the HUD talk button's pictures, the voice bubble)
import manor  # noqa: E402  (the manor window, its fields' widgets and effects, the insects and the manor texts)

PACK_NAME = "quorvel.pak"
STATIC_PACK_SOURCE = os.path.join(HERE, "content", "pack")
# The game atlas the features' windows share (ui_edit/res/atlas_game/output/
# game1.xml): each feature puts its frames, build() writes it once.
GAME_ATLAS = cell_writer.GAME_ATLAS

# --- pictures ---------------------------------------------------------------


def darker(rgba):
    return tuple(max(0, c // 2) for c in rgba[:3]) + (255,)


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def shaded_png(width, height, rgb, alpha=255):
    """A picture with depth: lit from the top (the middle third is the
    colour itself), a light inner edge above and left, a dark one below and right,
    and a dark outline."""
    def tone(c, f):
        return max(0, min(255, int(round(c * f))))
    outline = bytes(darker(tuple(rgb) + (alpha,))[:3]) + bytes((alpha,))
    rows = []
    for y in range(height):
        # The middle third keeps the exact colour; above it lighter, below darker.
        t = (y + 0.5) / height
        light = 1.0 + 0.9 * (1 / 3 - t) if t < 1 / 3 else (1.0 - 0.9 * (t - 2 / 3) if t > 2 / 3 else 1.0)
        row = bytearray()
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                row += outline
                continue
            f = light
            if x == 1 or y == 1:
                f *= 1.25
            elif x == width - 2 or y == height - 2:
                f *= 0.7
            row += bytes((tone(rgb[0], f), tone(rgb[1], f), tone(rgb[2], f), alpha))
        rows.append(bytes(row))
    return cell_writer.png_rgba(width, height, rows)


def frame_png(width, height, edge):
    """A one-pixel frame, clear inside."""
    clear = (0, 0, 0, 0)
    return rgba_png(width, height, [[edge if y in (0, height - 1) or x in (0, width - 1) else clear
                                     for x in range(width)] for y in range(height)])


def picture(path, width, height, rgb, alpha=255):
    write(path, shaded_png(width, height, rgb, alpha))


def jpeg_picture(path, width, height, rgb):
    """A solid-colour JPEG through cjpeg (libjpeg-turbo-progs)."""
    write_jpeg(path, b"P6\n%d %d\n255\n" % (width, height) + bytes(rgb) * (width * height))


def jpeg_rows(path, width, height, rows):
    """A JPEG of rows of (r, g, b, a) tuples, the alpha dropped."""
    body = b"".join(bytes(p[:3]) for row in rows for p in row)
    write_jpeg(path, b"P6\n%d %d\n255\n" % (width, height) + body)


def write_jpeg(path, ppm):
    cjpeg = shutil.which("cjpeg")
    if cjpeg is None:
        raise RuntimeError("cjpeg not found (install libjpeg-turbo-progs)")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    result = subprocess.run([cjpeg, "-quality", "90", "-outfile", path], input=ppm,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if result.returncode != 0:
        raise RuntimeError("cjpeg failed: %s" % result.stderr.decode("utf-8", "replace").strip())


BAR_WIDTH = 400
BAR_HEIGHT = 22


def loose_pictures(res):
    """Pictures read with res:// names, loose in the tree."""
    # The download bar: its trough (20), the fill the progress timer reveals
    # (21) and a frame laid over both (22), clear inside so the fill shows.
    # Wide enough for the percentage and the status text drawn on it.
    frame_pictures(os.path.join(res, "ui_edit", "res"))
    fonts = os.path.join(res, "fonts")
    picture(os.path.join(fonts, "20.png"), BAR_WIDTH, BAR_HEIGHT, (40, 46, 60))
    picture(os.path.join(fonts, "21.png"), BAR_WIDTH, BAR_HEIGHT, (60, 150, 90))
    write(os.path.join(fonts, "22.png"), frame_png(BAR_WIDTH, BAR_HEIGHT, (200, 170, 60, 255)))
    download_art.write_loading_backgrounds(res, write)
    jpeg_picture(os.path.join(res, "fonts", "loadbg.jpg"), 800, 480, (34, 64, 104))


def pack_pictures(src):
    """Pictures read without a scheme: they go into the pack."""
    ui = os.path.join(src, "ui_edit", "res")
    frame_pictures(ui)
    small = os.path.join(ui, "small_picture")
    big = os.path.join(ui, "big_picture")
    for n in range(4):
        write(os.path.join(src, "maininterface", "cloud%d.png" % n), cloud_png(n))
    # Server name pictures: "ss" normal, "sv" open, "si" in maintenance. The
    # screens show a server's name only as its picture: each one carries
    # the name of the sample world's server with that picture number.
    folders = [small] + [os.path.join(small, "area_%d" % area) for area in range(0, 4)]
    for folder in folders:
        for n in range(0, 5):
            name = server_picture_name(n)
            write(os.path.join(folder, "ss%d.png" % n), text_png(96, 24, name, (70, 140, 90)))
            write(os.path.join(folder, "sv%d.png" % n), text_png(96, 24, name, (70, 150, 200)))
            write(os.path.join(folder, "si%d.png" % n), text_png(96, 24, name, (130, 130, 130)))
    for area in range(0, 4):
        folder = os.path.join(small, "area_%d" % area)
        write(os.path.join(folder, "sq1.png"), text_png(80, 28, "AREA %d" % area, (150, 110, 60)))
    picture(os.path.join(small, "a16.png"), 20, 20, (60, 200, 60))
    picture(os.path.join(small, "a17.png"), 20, 20, (220, 60, 60))
    # Role cards, one per profession family, race and gender.
    for n in range(1, 17):
        picture(os.path.join(big, "card", "card%da.png" % n), 120, 180, (180, 120 + 5 * n, 60))
    # Role creation: the classes' shadows and portraits.
    role_art.write_role_pictures(big, write)
    for n in range(0, 40):
        picture(os.path.join(big, "bui", "pro", "%d.png" % n), 32, 32, (210, 180, 90))
    for n in range(56, 60):
        picture(os.path.join(big, "bui", "zjm%d.png" % n), 40, 40, (200, 150, 100))
    # The hint that blinks in the empty name entry, and the one inside the
    # code entry.
    write(os.path.join(big, "a69.png"), text_png(150, 24, "TYPE A NAME", (232, 236, 242), (120, 126, 140)))
    write(os.path.join(big, "code_hint.png"), text_png(150, 24, "CODE IF ANY", (232, 236, 242), (120, 126, 140)))


# --- written names and clouds -------------------------------------------------

# A 5x7 capital font: enough to write the names the name pictures stand for.
GLYPHS = {
    "A": ".###.#...##...#######...##...##...#", "B": "####.#...##...#####.#...##...#####.",
    "C": ".###.#...##....#....#....#...#.###.", "D": "####.#...##...##...##...##...#####.",
    "E": "######....#....####.#....#....#####", "F": "######....#....####.#....#....#....",
    "G": ".###.#...##....#.####...##...#.####", "H": "#...##...##...#######...##...##...#",
    "I": ".###...#....#....#....#....#...###.", "J": "..###...#....#....#....#.#..#..##..",
    "K": "#...##..#.#.#..##...#.#..#..#.#...#", "L": "#....#....#....#....#....#....#####",
    "M": "#...###.###.#.##.#.##...##...##...#", "N": "#...##...###..##.#.##..###...##...#",
    "O": ".###.#...##...##...##...##...#.###.", "P": "####.#...##...#####.#....#....#....",
    "Q": ".###.#...##...##...##.#.##..#..##.#", "R": "####.#...##...#####.#.#..#..#.#...#",
    "S": ".#####....#.....###.....#....#####.", "T": "#####..#....#....#....#....#....#..",
    "U": "#...##...##...##...##...##...#.###.", "V": "#...##...##...##...##...#.#.#...#..",
    "W": "#...##...##...##.#.##.#.##.#.#.#.#.", "X": "#...##...#.#.#...#...#.#.#...##...#",
    "Y": "#...##...#.#.#...#....#....#....#..", "Z": "#####....#...#...#...#...#....#####",
    "0": ".###.#...##..###.#.###..##...#.###.", "1": "..#...##....#....#....#....#...###.",
    "2": ".###.#...#....#...#...#...#...#####", "3": "####.....#....#.###.....#....#####.",
    "4": "...#...##..#.#.#..#.#####...#....#.", "5": "######....####.....#....##...#.###.",
    "6": "..##..#...#....####.#...##...#.###.", "7": "#####....#...#...#...#....#....#...",
    "8": ".###.#...##...#.###.#...##...#.###.", "9": ".###.#...##...#.####....#...#..##..",
    "?": ".###.#...#....#...#...#.........#..",
    " ": "." * 35,
}


def server_picture_name(number):
    """The name of the sample world's server drawn with that picture number."""
    for _server_id, _state, name, _mark, picture_number in world.SERVERS:
        if picture_number == number:
            return name.upper()
    return "SERVER %d" % number


def text_png(width, height, text, rgb, ink=(255, 255, 255), most=None):
    """A framed solid picture with `text` written across its middle, each
    font pixel drawn as a square as large as the picture allows (at most
    `most` pixels: pictures shown side by side keep one size)."""
    return rgba_png(width, height, text_rows(width, height, text, rgb, ink, most))


def text_rows(width, height, text, rgb, ink=(255, 255, 255), most=None):
    """text_png's pixels, as rows of (r, g, b, a)."""
    text = "".join(c for c in text.upper() if c in GLYPHS)
    fill = tuple(rgb) + (255,)
    edge = darker(fill)
    pixels = [[edge if y in (0, height - 1) or x in (0, width - 1) else fill for x in range(width)]
              for y in range(height)]
    if text:
        size = max(1, min((height - 6) // 7, (width - 6) // (6 * len(text) - 1), most or height))
        left = (width - size * (6 * len(text) - 1)) // 2
        top = (height - 7 * size) // 2
        for i, c in enumerate(text):
            glyph = GLYPHS[c]
            for row in range(7):
                for col in range(5):
                    if glyph[row * 5 + col] != "#":
                        continue
                    for dy in range(size):
                        for dx in range(size):
                            x = left + (i * 6 + col) * size + dx
                            y = top + row * size + dy
                            if 0 <= x < width and 0 <= y < height:
                                pixels[y][x] = tuple(ink) + (255,)
    return pixels


# Wider than the picture-space width of any window the client opens (the
# backdrop's 480 rows high times the widest aspect).
CLOUD_WIDTH = 1280


def cloud_png(band):
    """One band of cloud: soft white puffs along the top edge, fading out
    downwards, no frame. The band repeats seamlessly from its right edge to
    its left and is wider than any screen, so two copies side by side cover
    the whole width."""
    width, height = CLOUD_WIDTH, 24 + 6 * band
    pixels = []
    for y in range(height):
        row = []
        for x in range(width):
            a = 2 * math.pi * x / width
            # Whole numbers of waves across the band keep its two ends alike.
            reach = 0.55 + 0.25 * math.sin(a * (5 + band) + band) + 0.15 * math.sin(a * (13 + 2 * band))
            depth = y / float(height)
            alpha = 0.0 if depth > reach else 1.0 - (depth / reach) ** 2
            row.append((244, 247, 252, int(170 * alpha)))
        pixels.append(row)
    return rgba_png(width, height, pixels)


def rgba_png(width, height, pixels):
    """A PNG of rows of RGBA tuples."""
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# --- layouts ----------------------------------------------------------------

PREFIX = "com.z2u.studio.ui.edit.gui."

PANEL = "ff1e2a3c"
FIELD = "ffe8ecf2"
TICKED = "ff3cb45a"
BUTTON = "ff3c78b4"
BUTTON_ALT = "ff6e6e6e"
ACCENT = "ffd2a03c"


def xml_attr(value):
    return (str(value).replace("&", "&amp;").replace("\"", "&quot;")
            .replace("<", "&lt;").replace(">", "&gt;"))


# Layout colours drawn with a framed picture: (picture name, edge width).
# The inside stays the colour itself; only the edge comes from the picture.
FRAMED = {PANEL: ("panel", 6), BUTTON: ("button", 3), BUTTON_ALT: ("button_alt", 3), TICKED: ("ticked", 3),
          ACCENT: ("accent", 2), FIELD: ("field", 3)}


def argb(colour):
    v = int(colour, 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255)


def edge_png(colour, kind, t):
    """A (2t + 4)-pixel square whose edge band is a frame: a window's with
    a dark rim and a gold line, a button raised (lit above and left), an
    entry sunk (shaded above and left). The middle is the colour."""
    rgb = argb(colour)
    n = 2 * t + 4

    def tone(f):
        return tuple(max(0, min(255, int(c * f))) for c in rgb) + (255,)
    rim = tuple(c // 3 for c in rgb) + (255,)
    gold = (200, 160, 70, 255)
    pixels = []
    for y in range(n):
        row = []
        for x in range(n):
            d = min(x, y, n - 1 - x, n - 1 - y)  # depth into the frame
            upper_left = d in (x, y) and d not in (n - 1 - x, n - 1 - y) or (d == x and d == n - 1 - y and x < y)
            if d >= t:
                row.append(tone(1.0))
            elif d == 0:
                row.append(rim)
            elif kind == "panel":
                row.append(gold if d == 2 else tone(1.35 if upper_left else 0.7) if d == 1 else
                           tone(1.15 if upper_left else 0.85))
            elif kind == "field":
                row.append(tone(0.75 if upper_left else 1.0) if d == 1 else tone(0.9 if upper_left else 1.0))
            else:
                row.append(tone(1.45 if upper_left else 0.6) if d == 1 else tone(1.2 if upper_left else 0.8))
        pixels.append(row)
    return rgba_png(n, n, pixels)


def frame_pictures(ui_res):
    """The pictures the framed layout colours name, under a layout tree's res/."""
    for colour, (name, t) in FRAMED.items():
        write(os.path.join(ui_res, "frame", name + ".png"), edge_png(colour, name, t))


def layer(tag, bg, flat=False, dim=False):
    """A component's face: the framed picture of a framed colour, unless
    flat, and otherwise the colour itself. A colour face draws a 2-unit
    border round its fill, clear without "bdc"; a dim face (see-through
    over the whole screen) is therefore given as the border's colour over a
    clear fill, which covers the whole face evenly: as the fill it would
    leave the window's outermost two pixels undimmed, and as both it would
    be darker inside than on the rim."""
    if bg in FRAMED and not flat:
        name, t = FRAMED[bg]
        return '<%s style="IMAGE_STYLE_ALL_8" img="frame/%s.png" clip="%d" bgc="%s"/>' % (tag, name, t, bg)
    if dim and see_through(bg):
        return '<%s style="COLOR" bgc="00000000" bdc="%s"/>' % (tag, bg)
    return '<%s style="COLOR" bgc="%s"/>' % (tag, bg)


def see_through(colour):
    """Whether an AARRGGBB colour is partly clear (neither opaque nor clear)."""
    alpha = int(colour, 16) >> 24 if len(colour) == 8 else 0xff
    return 0 < alpha < 0xff


def el(kind, name, x=0, y=0, w=40, h=30, bg=None, childs=(), visible=True, down=None, focus=True, flat=False,
       **attrs):
    parts = ['name="%s"' % xml_attr(name)]
    if kind != "UERoot":
        parts += ['x="%d"' % x, 'y="%d"' % y]
    parts += ['width="%d"' % w, 'height="%d"' % h]
    for key, value in attrs.items():
        parts.append('%s="%s"' % (key, xml_attr(value)))
    parts.append('visible="%s" enable="true" enable_focus="%s" enable_childs="true"'
                 % ("true" if visible else "false", "true" if focus else "false"))
    inner = ""
    if bg is not None:
        # A face over the whole design screen dims what lies behind the
        # window (and grows with the window).
        inner += layer("layout", bg, flat, dim=(x, y, w, h) == (0, 0, HUD_W, HUD_H))
    if down is not None:
        inner += layer("layout_down", down)
    if childs:
        inner += "<childs>" + "".join(childs) + "</childs>"
    tag = PREFIX + kind
    if not inner:
        return "<%s %s/>" % (tag, " ".join(parts))
    return "<%s %s>%s</%s>" % (tag, " ".join(parts), inner, tag)


def root(name, w, h, childs, bg=PANEL):
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            el("UERoot", name, w=w, h=h, bg=bg, childs=childs, uiAnchor="CENTER"))


def canvas(name, x, y, w, h, bg=None, childs=(), **a):
    return el("UECanvas", name, x, y, w, h, bg, childs, **a)


def label(name, x, y, w=150, h=20, text="", **a):
    attrs = {"text": text, "textColor": "ffffffff", "textFont": "Arial", "textFontSize": 14}
    attrs.update(a)
    return el("UELabel", name, x, y, w, h, **attrs)


def window_title(panel_w, text, y=14):
    """A window's title: its box spans the panel between 20-wide margins,
    so the centred text stands over the panel's middle."""
    return label("title", 20, y, panel_w - 40, 24, text)


# A button's word: white with a dark edge reads on every button colour (the
# blue, the grey and the gold accent alike); black edged in black would
# smear into a blot.
BUTTON_TEXT = {"unfocusTextColor": "ffffffff", "textBorderColor": "ff141c26"}


def button(name, x, y, w=80, h=28, text="", bg=BUTTON, **a):
    a.setdefault("textFont", "Arial")
    for key, value in BUTTON_TEXT.items():
        a.setdefault(key, value)
    return el("UEButton", name, x, y, w, h, bg, text=text, **a)


def toggle(name, x, y, w=80, h=28, text="", bg=BUTTON, down=TICKED, **a):
    # A ticked box draws its pressed layout: without one it would vanish.
    for key, value in BUTTON_TEXT.items():
        a.setdefault(key, value)
    return el("UEToggleButton", name, x, y, w, h, bg, down=down, text=text, textFont="Arial", **a)


def image(name, x, y, w=40, h=40, bg=None, **a):
    return el("UEImageBox", name, x, y, w, h, bg, **a)


def scroll(name, x, y, w, h, bg=None, h_scroll=False, **a):
    flags = {"ShowSlider": "true", "EnableElasticity": "true"}
    flags["EnableScrollH" if h_scroll else "EnableScrollV"] = "true"
    flags.update(a)
    return el("UEScrollPan", name, x, y, w, h, bg, **flags)


def file_node(name, x, y, w, h, file_name, visible=True):
    return el("UEFileNode", name, x, y, w, h, visible=visible, fileName=file_name)


def text_input(name, x, y, w, h, bg=FIELD, **a):
    return el("UETextInput", name, x, y, w, h, bg, textColor="ff202020", textFont="Arial", **a)


def text_box(name, x, y, w, h, text=""):
    return el("UETextBox", name, x, y, w, h, Text=text, textColor="ffffffff")


def account_input(name):
    # The entries are made inside "input1" and "input2".
    childs = [
        window_title(480, "Log in"),
        canvas("input1", 100, 50, 260, 32, FIELD),
        canvas("input2", 100, 112, 260, 32, FIELD),
        label("text1", 108, 56, 240, 20, "account: 6 or more letters or digits", textColor="ff808080"),
        label("text2", 108, 118, 240, 20, "password", textColor="ff808080"),
        label("accountname", 20, 56, 80, 20, "Account"),
        label("passwordname", 20, 118, 80, 20, "Password"),
        canvas("tt1", 366, 54, 24, 24),
        canvas("tt2", 366, 116, 24, 24),
        # A refused entry's reason is written 5 below the top of its box, a
        # line high: the box fills the gap up to the next entry.
        canvas("tt3", 100, 82, 300, 30),
        canvas("tt4", 100, 144, 300, 30),
        button("button1", 20, 240, 100, 30, "Register", BUTTON_ALT),
        button("button2", 130, 240, 100, 30, "Security", BUTTON_ALT),
        # "button3" logs in; "button4" lies over it while an entry breaks the
        # rule, and tells why instead.
        button("button3", 170, 180, 140, 40, "Log in", ACCENT),
        button("button4", 170, 180, 140, 40, "Log in", ACCENT),
        button("button5", 260, 240, 90, 30, "Help", BUTTON_ALT),
        button("button6", 360, 240, 90, 30, "News", BUTTON_ALT),
    ]
    return root(name, 480, 290, childs)


def server_entry(name, maintenance):
    # One entry, for both server lists. The maintenance kind is the one that
    # holds "weihu", the open kind the one with the state pictures: the
    # recommended panel tells them apart by these names.
    if maintenance:
        states = [image("weihu", 120, 8, 20, 20, "ff808080")]
    else:
        states = [
            image("liuchang", 120, 8, 20, 20, "ff3cb43c"),
            image("liuchang1", 144, 8, 50, 20),
            image("yongji", 120, 8, 20, 20, "ffd2a03c"),
            image("yongji1", 144, 8, 50, 20),
            image("baoman", 120, 8, 20, 20, "ffc83c3c"),
        ]
    # 270 wide: the area list sets its two columns 280 apart.
    return root(name, 270, 70, [image("mingzi", 10, 8, 96, 24)] + states + [
        image("new", 200, 8, 24, 14, "ff3cc8c8"),
        image("jian", 228, 8, 24, 14, "ffd23c8c"),
        # The role summary's frame: its portrait stands 5 left of and 15
        # above it, the two lines under the portrait, all below the marks
        # and clear of the name picture, inside the entry.
        image("jiaose", 210, 38, 24, 14),
        button("fuwuqi", 0, 0, 270, 70, "", "00000000"),
    ], bg="ff2c3e58")


def server_list():
    return root("ui_fuwuqixuanze", 480, 320, [
        window_title(480, "Choose a server", 10),
        scroll("framebody", 20, 40, 320, 230, "ff16202e"),
        file_node("button2", 10, 0, 270, 70, "denglu_ui/ui_fuwuqi_open.gui.xml"),
        file_node("button6", 10, 0, 270, 70, "denglu_ui/ui_fuwuqi_weihu.gui.xml"),
        canvas("shangcidenglu1", 350, 40, 110, 40, "ff2c3e58"),
        button("gun", 350, 100, 110, 30, "Up", BUTTON_ALT),
        button("gun1", 350, 140, 110, 30, "Down", BUTTON_ALT),
        button("close", 440, 4, 36, 28, "X", BUTTON_ALT),
        # "but1" leaves the server (the login starts again), it enters none.
        button("but1", 340, 280, 130, 32, "Leave server", BUTTON_ALT),
    ])


def area_server_list():
    return root("ui_fuwuqiliebiao", 720, 440, [
        window_title(720, "Servers", 10),
        scroll("framebody", 10, 40, 120, 340, "ff16202e"),
        # The tab, the recommended and the last-login button show a name
        # picture over their middle: text of their own would peek out.
        toggle("dq", 10, 40, 100, 36, ""),
        scroll("framebody1", 140, 40, 570, 340, "ff16202e"),
        # The grid's first row stands where the templates do: at the pan's top.
        file_node("1", 150, 50, 270, 70, "denglu_ui/ui_fuwuqi_weihu.gui.xml"),
        file_node("2", 150, 50, 270, 70, "denglu_ui/ui_fuwuqi_open.gui.xml"),
        button("button1", 10, 390, 120, 36, ""),
        image("tuijian", 140, 392, 32, 32, ACCENT),
        button("button2", 180, 390, 120, 36, ""),
        label("shangcidengl", 310, 398, 260, 20, ""),
        button("close", 680, 4, 36, 28, "X", BUTTON_ALT),
        button("but1", 580, 390, 130, 36, "Leave server", BUTTON_ALT),
    ])


def recommended_slot(name, x, y):
    # The first two children are the maintenance and the normal entry.
    return canvas(name, x, y, 300, 90, "ff2c3e58", [
        file_node("weihu_entry", 0, 0, 270, 70, "denglu_ui/ui_fuwuqi_weihu.gui.xml"),
        file_node("open_entry", 0, 0, 270, 70, "denglu_ui/ui_fuwuqi_open.gui.xml"),
        label("sj", 10, 70, 90, 18, ""),
        label("sj1", 100, 70, 90, 18, ""),
        label("sj2", 200, 70, 90, 18, ""),
        label("sj3", 10, 70, 90, 18, ""),
        label("sj4", 100, 70, 90, 18, ""),
        label("sj5", 200, 70, 90, 18, ""),
    ])


def recommended_panel():
    # "fuq" shows with a last login: that server in "nk3", then two
    # recommended ones in "nk" and "nk1" or one in "nk2". "fuq1" shows
    # without: two in "nk30" and "nk4" or one in "nk5".
    return root("ui_tuijianfu", 660, 440, [
        window_title(660, "Servers", 10),
        canvas("fuq", 10, 40, 640, 240, "ff16202e", [
            label("last", 10, 4, 200, 20, "Last login"),
            recommended_slot("nk3", 170, 26),
            label("recommended", 10, 122, 200, 20, "Recommended"),
            recommended_slot("nk", 10, 144),
            recommended_slot("nk1", 330, 144),
            recommended_slot("nk2", 170, 144),
        ]),
        canvas("fuq1", 10, 40, 640, 240, "ff16202e", [
            label("recommended1", 10, 4, 200, 20, "Recommended"),
            recommended_slot("nk30", 10, 26),
            recommended_slot("nk4", 330, 26),
            recommended_slot("nk5", 170, 26),
        ]),
        button("button1", 10, 396, 160, 36, "All servers"),
        button("close", 620, 4, 36, 28, "X", BUTTON_ALT),
    ])


def role_select():
    return root("ui_juesexuanze", 560, 360, [
        canvas("text", 10, 10, 120, 30, "ff2c3e58"),
        image("beijing1", 150, 40, 200, 240, "ff3c2c58"),
        image("beijing2", 150, 40, 200, 240, "ff2c583c"),
        # The card is drawn 50 left of and 10 above this canvas's origin
        # (picture offsets the original art needs): placed so that a 120 by
        # 180 card stands in the middle of its 200 by 240 frame.
        canvas("jiaose", 240, 80, 120, 180),
        scroll("kuang", 150, 40, 200, 240, None, True),
        button("button", 110, 140, 36, 48, "<", BUTTON_ALT),
        button("button2", 354, 140, 36, 48, ">", BUTTON_ALT),
        image("text3", 400, 40, 40, 40),
        image("zhenying", 450, 40, 40, 40),
        label("text1", 400, 100, 150, 20),
        label("text2", 400, 124, 150, 20),
        label("text4", 400, 148, 150, 20),
        label("text5", 400, 172, 150, 20),
        button("sdk", 10, 320, 80, 30, "Account", BUTTON_ALT),
        button("jjh", 100, 320, 80, 30, "Forum", BUTTON_ALT, visible=False),
        button("close", 520, 4, 36, 28, "X", BUTTON_ALT),
        button("shanchujiaose", 300, 310, 110, 40, "Delete", BUTTON_ALT),
        button("jinruyouxi", 420, 300, 130, 50, "Enter game", ACCENT),
    ])


def pictured(name, x, y, w, h, img, visible=True):
    """An image box showing a picture of the layout tree's res/, centred; it may start hidden."""
    attrs = image(name, x, y, w, h, focus=False, visible=visible)[len(PREFIX) + 12:-2]
    return ("<%sUEImageBox %s><layout style=\"IMAGE_STYLE_BACK_4_CENTER\" img=\"%s\" clip=\"0\" bgc=\"00000000\"/>"
            "</%sUEImageBox>" % (PREFIX, attrs, xml_attr(img), PREFIX))


def role_creation():
    # The smallest design screen, 800 x 480: a window below 1024 x 768 shows
    # no more than that, and a wider layout would be cut at both sides. The
    # carousel's eight slots lie 134 apart along "huadong" (the scene places
    # them), the preview "jiaose" stands in the centre slot, in the middle
    # of the screen, its feet on the shadows' baseline; the portrait sits
    # where the scene moves it back to (0, 15), above the strip's figures;
    # the name, the race and the buttons keep clear of the figures. The
    # strip lies in a frame that clips it: of the slots beside the four
    # whole neighbours, the one the scene keeps 56 before the strip's start
    # (the figure that slides in on a step) and the two that would reach
    # past the screen's edges stay out of sight, also where the window is
    # letterboxed. The frame runs between those two pictures, so no sliver
    # of either shows. The strip is swiped, never scrolled: no slider.
    return root("ui_juesechuangjian", 800, 480, [
        image("beijing1", 0, 0, 800, 480, "ff3c2c58"),
        image("beijing2", 0, 0, 800, 480, "ff2c583c"),
        canvas("yuanhua", 0, 15, 160, 220),
        canvas("huadongkuang", 38, 60, 724, 340, None, [scroll("huadong", -158, 0, 1040, 340, None, True, ShowSlider="false")],
               focus=False, clipbounds="true"),
        canvas("framebody", 320, 142, 160, 260),
        canvas("jiaose", 320, 142, 160, 260),
        toggle("renzu", 280, 12, 110, 34, "Humans"),
        toggle("mozu", 410, 12, 110, 34, "Demons"),
        label("nicheng2", 180, 62, 64, 20, "Name"),
        text_input("kuang", 250, 56, 190, 32),
        canvas("canvas1", 446, 60, 24, 24),
        button("suiji", 478, 56, 150, 32, "Random name", BUTTON_ALT),
        text_input("nkk1", 250, 96, 190, 32),
        pictured("mmhhgg1", 270, 100, 150, 24, "big_picture/code_hint.png"),
        image("mjjjh", 446, 100, 24, 24),
        text_box("text1", 250, 134, 378, 28),
        button("button", 290, 410, 50, 40, "<", BUTTON_ALT),
        button("button2", 460, 410, 50, 40, ">", BUTTON_ALT),
        # The chosen class's name, between the arrows that change it.
        label("zhiye", 344, 418, 112, 24, "", textAlign="CENTER", textFontSize=16, focus=False),
        button("button1", 612, 406, 170, 48, "Create", ACCENT),
        button("close", 756, 6, 38, 30, "X", BUTTON_ALT),
    ])


def queue_window():
    return root("ui_paidui", 320, 180, [
        canvas("totalcontainers ", 0, 0, 320, 180, "ff16202e"),
        label("weizhi", 20, 40, 280, 24),
        label("shijian", 20, 80, 280, 24),
        button("but1", 110, 130, 100, 36, "Leave", ACCENT),
    ])


def pop_up():
    # The question is wrapped to the width of "neikuang": the text box lies
    # inside the drawn panel, so a long line keeps clear of its edges.
    return root("tanchu", 400, 240, [
        canvas("kuang", 30, 30, 340, 130, "ff16202e"),
        canvas("neikuang", 46, 38, 308, 114),
        button("but1", 50, 180, 120, 40, "", ACCENT),
        button("but2", 230, 180, 120, 40, "", BUTTON_ALT),
    ])


def text_dialog(name):
    # "totalcontainers" is the dialog's frame: first, so the parts drawn on
    # it take their own taps.
    return root(name, 360, 240, [
        canvas("totalcontainers", 0, 0, 360, 240),
        label("bt", 20, 12, 320, 24),
        label("tx", 20, 50, 320, 60),
        label("tx0", 20, 116, 320, 20, textColor="ffff4040"),
        text_input("sr", 20, 144, 320, 30),
        button("button1", 120, 190, 120, 36, "", ACCENT),
        button("close", 320, 4, 36, 28, "X", BUTTON_ALT),
    ])


def message_box():
    return root("msgbox", 360, 220, [
        label("title", 20, 10, 320, 28),
        # The message is written from the left edge of "neikuang": the
        # text box lies inside the drawn panel, clear of its edges.
        canvas("kuang", 20, 44, 320, 110, "ff16202e"),
        canvas("neikuang", 36, 52, 288, 94),
        button("msgbox_leftbtn", 30, 170, 110, 36, "OK", ACCENT, visible=False),
        button("msgbox_rightbtn", 220, 170, 110, 36, "Cancel", BUTTON_ALT, visible=False),
        button("msgbox_centerbtn", 125, 170, 110, 36, "OK", ACCENT, visible=False),
    ])


def system_settings(name):
    """The settings window: the ways out, the links and nine option boxes."""
    boxes = []
    for n, title in enumerate(["Hide names", "Role option", "No team answers", "Sound off",
                               "Full display", "Reduced display", "Minimal display",
                               "Refuse legions", "Box 8"]):
        boxes.append(toggle("checkbox%d" % n, 20 + 150 * (n % 3), 50 + 40 * (n // 3), 140, 30, title))
    return root(name, 480, 260, boxes + [
        image("t8", 440, 130, 30, 30, visible=False),
        button("qh", 20, 210, 100, 34, "Roles", ACCENT),
        button("tc", 130, 210, 100, 34, "Log out", ACCENT),
        button("sq", 240, 210, 100, 34, "Community"),
        button("lx", 350, 210, 100, 34, "Contact"),
        button("close", 440, 6, 34, 28, "X", BUTTON_ALT),
    ])


def contact_panel():
    return root("ui_lianxifangshi", 400, 260, [
        canvas("dianhua", 20, 40, 360, 40, "ff16202e"),
        canvas("sdk", 20, 90, 360, 150, "ff16202e"),
        button("close", 360, 6, 34, 28, "X", BUTTON_ALT),
    ])


def guide_link_panel():
    return root("ui_app_gonglueluntan", 320, 140, [
        button("bt1", 20, 60, 130, 40, "Guide", ACCENT),
        button("bt2", 170, 60, 130, 40, "Forum", ACCENT),
        button("close", 280, 6, 34, 28, "X", BUTTON_ALT),
    ])


# --- the account screens: login menu, agreement, registration, security ----


def login_menu():
    return root("ui_denglu", 480, 290, [
        window_title(480, "Welcome"),
        toggle("checkbox", 20, 200, 28, 28, "", bg=FIELD, isChecked="true"),
        button("kuang8", 54, 200, 200, 28, "I accept the user agreement", "00000000", unfocusTextColor="ffffffff"),
        button("button2", 20, 240, 130, 36, "Register", BUTTON_ALT),
        button("button3", 170, 236, 140, 44, "Log in", ACCENT),
        button("button4", 330, 240, 130, 36, "Tutorial", BUTTON_ALT),
    ], bg="00000000")


def user_agreement():
    # The registration's size: opened over the form, it covers it whole.
    return root("ui_yonghuxieyi", 480, 320, [
        window_title(480, "User agreement"),
        text_box("text", 20, 50, 440, 170,
                 "This sample world runs on your own machine. Accounts made here stay on it."),
        toggle("checkbox0", 20, 232, 28, 28, "", bg=FIELD, isChecked="true"),
        label("accept", 54, 236, 70, 20, "I accept"),
        button("button", 180, 270, 120, 36, "Confirm", ACCENT),
        button("button1", 180, 270, 120, 36, "Confirm", BUTTON_ALT, visible=False),
        button("close", 440, 4, 36, 28, "X", BUTTON_ALT),
    ])


def registration():
    # The entries are made inside "input1" to "input3" ("input3" only on
    # the regional channels); "tt1"/"tt2" hold the marks, "tt3"/"tt4" the
    # service's reasons.
    return root("ui_zhuce", 480, 320, [
        window_title(480, "Register"),
        label("accountname", 20, 56, 80, 20, "Account"),
        label("passwordname", 20, 106, 80, 20, "Password"),
        label("repeatname", 20, 156, 80, 20, "Again"),
        canvas("input1", 100, 50, 260, 32, FIELD),
        canvas("input2", 100, 100, 260, 32, FIELD),
        canvas("input3", 100, 150, 260, 32, FIELD),
        label("text1", 108, 56, 240, 20, "6 to 11 letters or digits", textColor="ff808080"),
        label("text2", 108, 106, 240, 20, "6 to 13 letters or digits", textColor="ff808080"),
        label("text3", 108, 156, 240, 20, "the password again", textColor="ff808080"),
        canvas("tt1", 366, 54, 24, 24),
        canvas("tt2", 366, 104, 24, 24),
        canvas("tt3", 100, 82, 300, 18),
        canvas("tt4", 100, 132, 300, 18),
        toggle("checkbox", 20, 200, 28, 28, "", bg=FIELD, isChecked="true"),
        button("kuang8", 54, 200, 200, 28, "I accept the user agreement", "00000000", unfocusTextColor="ffffffff"),
        button("button", 170, 250, 140, 44, "Register", ACCENT),
        button("close", 440, 4, 36, 28, "X", BUTTON_ALT),
    ])


def account_security_hub():
    return root("root", 420, 300, [
        window_title(420, "Account security"),
        button("button3", 40, 60, 160, 40, "Change password"),
        button("button4", 220, 60, 160, 40, "Forgot password"),
        button("button0", 40, 120, 160, 40, "Bind a phone"),
        button("button1", 220, 120, 160, 40, "Unbind a phone"),
        button("close", 380, 4, 36, 28, "X", BUTTON_ALT),
    ])


def security_page(name, heading, fields):
    """A page of the security screen: one entry canvas and hint per field,
    the confirm "button6", the warning "button7" (first-level pages with
    three fields) and "close"."""
    childs = [window_title(420, heading)]
    for n, (caption, hint) in enumerate(fields, 1):
        y = 20 + 44 * n
        childs += [
            label("name%d" % n, 20, y + 6, 100, 20, caption),
            canvas("input%d" % n, 120, y, 240, 32, FIELD),
            label("text%d" % n, 128, y + 6, 220, 20, hint, textColor="ff808080"),
        ]
    bottom = 30 + 44 * (len(fields) + 1)
    childs.append(button("button6", 140, bottom, 140, 40, "Confirm", ACCENT))
    if len(fields) >= 3:
        childs.append(button("button7", 366, 64, 30, 30, "!", "ffc83c3c", visible=False))
    childs.append(button("close", 380, 4, 36, 28, "X", BUTTON_ALT))
    return root(name, 420, bottom + 56, childs)


def account_layouts():
    """The account screens' layouts, by name as the client reads them."""
    account = ("Account", "account")
    password = ("Password", "password")
    phone = ("Phone", "phone number")
    code = ("Code", "the code of the text message")
    return {
        "denglu_ui/ui_denglu.gui.xml": login_menu(),
        "denglu_ui/ui_yonghuxieyi.gui.xml": user_agreement(),
        "denglu_ui/ui_zhuce.gui.xml": registration(),
        "denglu_ui/ui_zhanghaoanquan.gui.xml": account_security_hub(),
        "denglu_ui/ui_xiugaimima.gui.xml": security_page(
            "ui_xiugaimima", "Change password",
            [account, ("Old", "old password"), ("New", "new password")]),
        "denglu_ui/ui_zhaohuizhangmi.gui.xml": security_page("ui_zhaohuizhangmi", "Forgot password", [phone]),
        "denglu_ui/ui_zhanghaobangding1.gui.xml": security_page(
            "ui_zhanghaobangding1", "Bind a phone", [account, password, phone]),
        "denglu_ui/ui_zhanghaobangding2.gui.xml": security_page("ui_zhanghaobangding2", "Bind a phone", [code]),
        "denglu_ui/ui_jiechubangding1.gui.xml": security_page(
            "ui_jiechubangding1", "Unbind a phone", [account, password, phone]),
        "denglu_ui/ui_jiechubangding2.gui.xml": security_page("ui_jiechubangding2", "Unbind a phone", [code]),
    }


def account_texts():
    """Entries of table 6 ("txt/warning.txt") the account screens show."""
    return {
        132: "Type a password.",
        133: "Type the password again.",
        134: "Type an account.",
        135: "The two passwords differ.",
        159: "Tick the user agreement first.",
        163: "Type the new password.",
        164: "Type a phone number.",
        165: "Type the code of the text message.",
        233: "Account: 6 to 13 letters or digits.",
        234: "Password: 6 to 13 letters or digits.",
        235: "New password: 6 to 13 letters or digits.",
        236: "Phone number: 9 to 11 characters.",
    }


def merge_table(path, entries):
    """Adds or replaces "id=text" lines of a string table, in id order."""
    table = tables.read_table(path)
    table.update(entries)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join("%d=%s\n" % (k, table[k]) for k in sorted(table)))


def notice_board():
    return root("gonggao", 560, 360, [
        label("biaoti", 20, 10, 520, 28, "Notice"),
        scroll("neirong", 20, 44, 520, 240, "ff16202e"),
        button("enter", 20, 300, 140, 36, "Forum", BUTTON_ALT),
        button("ok", 210, 300, 140, 36, "OK", ACCENT),
        button("close", 400, 300, 140, 36, "Close", BUTTON),
    ])


def download_tip():
    return root("ziyuangengxin", 560, 300, [
        label("1", 30, 40, 500, 30),
        label("2", 30, 90, 500, 30),
        button("b1", 90, 220, 140, 40, "Download", ACCENT),
        button("b2", 210, 220, 140, 40, "Later", BUTTON_ALT),
        button("close", 390, 220, 140, 40, "Quit", BUTTON),
    ])


def download_pictures(res):
    """The download scenes' slideshow: each character's figure on its
    race's backdrop, its name written above it."""
    width, height = 400, 300
    for name in role_art.SLIDES:
        rows = role_art.slide_rows(name, width, height)
        caption = "".join(" " + c if c.isupper() else c for c in name).strip()
        band = text_rows(width - 40, 30, caption, (0, 0, 0), ink=(250, 236, 200), most=4)
        for y, row in enumerate(band):
            for x, p in enumerate(row):
                # Only the letters: the band's own fill and edge stay out.
                if p[:3] == (250, 236, 200):
                    rows[14 + y][20 + x] = p
        jpeg_rows(os.path.join(res, "uieffect", "loadingScene", name + ".jpg"), width, height, rows)


def update_layouts(res):
    """The update scene's layouts, read with res:// names: under ui_edit/."""
    write(os.path.join(res, "ui_edit", "ui_gonggao.gui.xml"), notice_board().encode("utf-8"))
    write(os.path.join(res, "ui_edit", "ui_ziyuangengxin.gui.xml"), download_tip().encode("utf-8"))


def pack_layouts():
    """Layout name (as the client reads it, without "ui_edit/") -> text."""
    return {
        "denglu_ui/ui_denglu3.gui.xml": account_input("ui_denglu3"),
        "denglu_ui/ui_denglu2.gui.xml": account_input("ui_denglu2"),
        # The store edition's account forms are the same fields.
        "ui_app/ui_app_denglu3.gui.xml": account_input("ui_app_denglu3"),
        "ui_app/ui_app_denglu2.gui.xml": account_input("ui_app_denglu2"),
        "denglu_ui/ui_fuwuqixuanze.gui.xml": server_list(),
        "denglu_ui/ui_fuwuqi_open.gui.xml": server_entry("open", False),
        "denglu_ui/ui_fuwuqi_weihu.gui.xml": server_entry("weihu", True),
        "denglu_ui/ui_fuwuqiliebiao.gui.xml": area_server_list(),
        "denglu_ui/ui_tuijianfu.gui.xml": recommended_panel(),
        "denglu_ui/ui_juesexuanze.gui.xml": role_select(),
        "denglu_ui/ui_juesechuangjian.gui.xml": role_creation(),
        "denglu_ui/ui_paidui.gui.xml": queue_window(),
        "denglu_ui/ui_tanchu.gui.xml": pop_up(),
        "cdkey/ui_cdkey.gui.xml": text_dialog("cdkey"),
        "cdkey/ui_cdkey1.gui.xml": text_dialog("cdkey1"),
        "xitongshezhi/ui_xitongshezhi.gui.xml": system_settings("ui_xitongshezhi"),
        "ui_app/ui_app_xitongshezhi.gui.xml": system_settings("ui_app_xitongshezhi"),
        "xitongshezhi/ui_lianxifangshi.gui.xml": contact_panel(),
        "ui_app/ui_app_gonglueluntan.gui.xml": guide_link_panel(),
    }


# --- the HUD over the map ----------------------------------------------------

HUD_W, HUD_H = 800, 480


def hud_root(name, childs, anchor="CENTER"):
    """A clear full-screen root that takes no touch itself: the HUD's panels
    lie over the map, and a tap beside them reaches the map."""
    return ('<?xml version="1.0" encoding="UTF-8"?>' +
            el("UERoot", name, w=HUD_W, h=HUD_H, childs=childs, uiAnchor=anchor, focus=False))


def hud_icon(kind, name, x, y, word, bg, w=52, h=36, childs=(), visible=True):
    """An icon of the strip: a coloured tile with its word on it."""
    # The word takes no touch: the tap is the icon's.
    inner = [label(name + "_t", 2, h // 2 - 8, w - 4, 16, word, textFontSize=11, focus=False)] + list(childs)
    return el(kind, name, x, y, w, h, bg, inner, visible=visible)


def notification_strip():
    """The strip, kept to the right edge: the first row under the function
    buttons (packed to the right by the client, right to left), the timed row in its frame
    below (hidden with the frame while the main menu is open) and the
    undercity panel below them."""
    # The first row stands below the announcement bar (the hero panel's
    # height, 90), the timed row below the minimap's clock.
    x0, y1, y2 = 400, 96, 150
    # The client packs the first row to the right: a hidden icon moves the
    # icons after it in the row's order right by its width (the wear icon,
    # which never moves, by its own when there is no wear). So the row runs
    # right to left from the wear icon at its right end, which stands clear
    # of the minimap; whatever is hidden, the shown icons close up towards it.
    wear_x = 652
    wear = [image(str(n), 2 + 6 * (n - 1), 4, 6, 28, focus=False) for n in range(1, 8)]
    first = [canvas("naijiu", wear_x, y1, 46, 36, "ff5a4632", wear)]
    for i, (kind, name, word, bg) in enumerate([
            ("UEImageBox", "youjian", "MAIL", "ff3c78d2"), ("UEImageBox", "jiantou", "SKILL", "ff3cb45a"),
            ("UECanvas", "chengshu", "FARM", "ff8cb43c"), ("UECanvas", "zbtx", "GEAR", "ffb48c3c"),
            ("UECanvas", "smsd", "SHOP", "ff8c3cb4"), ("UECanvas", "paoshang", "TRADE", "ffb43c6e")]):
        first.append(hud_icon(kind, name, wear_x - 56 * (i + 1), y1, word, bg))
    # The client places the row right to left from the avatar frame: each
    # shown unit's left edge at x, then x steps left by that unit's width
    # and 5. The gift frame (DAILY and GIFT side by side) takes the avatar
    # frame's place or the next one, so the two frames are equally wide, end
    # inside the row's frame and keep their usual entry at their right end.
    row = [
        canvas("hskuang", 172, 4, 118, 50, None, focus=False, childs=[
            hud_icon("UEButton", "hs", 62, 0, "FORM", "ff6e50b4"), label("hsdjs", 62, 36, 56, 14, "", focus=False)]),
        canvas("zxljkuang", 112, 4, 118, 50, None, focus=False, childs=[
            hud_icon("UEButton", "dl", 0, 0, "DAILY", "ff3ca0b4", visible=False),
            hud_icon("UEImageBox", "lb2", 58, 0, "GIFT", "ffd2a03c"), label("djs", 58, 36, 60, 14, "", focus=False)]),
        hud_icon("UEButton", "gxyl", 56, 4, "NEW", "ff5aa03c"),
        canvas("sckuang", 0, 4, 56, 50, None, focus=False, childs=[
            hud_icon("UEButton", "scrk", 0, 0, "TOP", "ffd25a3c"), label("scdjs", 0, 36, 56, 14, "", focus=False)]),
        canvas("pbk", 0, 0, 1, 1),
    ]
    second = [
        canvas("erpaikuang", 500, y2, 294, 56, None, row, focus=False),
        image("lb1", 0, 0, 1, 1, visible=False),
        image("jyt", 0, 0, 1, 1, visible=False),
        # Below both rows: the first reaches x 316 with all its icons, the
        # timed one, packed to the right, as far left as x 370 (with its
        # countdowns under it).
        canvas("yjfbk", x0 - 48, y2 + 62, 140, 40, "c01e2a3c", [
            label("cswz", 4, 2, 60, 16, "Entries", textFontSize=11), label("csnum", 66, 2, 60, 16, ""),
            label("sjwz", 4, 20, 60, 16, "Time", textFontSize=11), label("sjnum", 66, 20, 70, 16, ""),
            label("sysj", 4, 20, 60, 16, "Left", textFontSize=11)]),
    ]
    return hud_root("ui_zhujiemian_naijiu", first + second, "TOP_RIGHT")


def main_menu(name):
    """The main menu: entries 1 to 10 in "nk1", which drops in from above,
    and a side panel "nk2" sliding in from the left."""
    words = ["BAG", "SOUL", "PETS", "FRIENDS", "HOME", "TOWER", "SHOP", "VIP", "LEGION", "SETUP"]
    entries = []
    for n, word in enumerate(words, 1):
        col, row = (n - 1) % 5, (n - 1) // 5
        entries.append(button(str(n), 16 + 84 * col, 16 + 56 * row, 76, 46, word, ACCENT if n == 10 else BUTTON,
                              userTag=n))
    entries.append(button("close", 440, 6, 34, 28, "X", BUTTON_ALT))
    return hud_root(name, [canvas("totalcontainers", 0, 0, HUD_W, HUD_H, None, [
        canvas("nk1", 240, 150, 480, 140, PANEL, entries),
        canvas("nk2", 120, 150, 110, 140, "ff2c3c50", [label("nk2_t", 6, 60, 98, 20, "Menu")]),
    ])])


def hud_layouts():
    return {
        "kuang/ui_zhujiemian_naijiu.gui.xml": notification_strip(),
        "kuang/ui_zhucaidan.gui.xml": main_menu("ui_zhucaidan"),
        "ui_app/ui_zhucaidan.gui.xml": main_menu("ui_app_zhucaidan"),
    }


def hud_pictures(src):
    """The function buttons (normal and pressed) and the wear marks."""
    bui = os.path.join(src, "ui_edit", "res", "big_picture", "bui")
    buttons = {21: "DUNGEON", 23: "GIFT", 25: "AUTO", 27: "EVENT", 29: "STOP"}
    for number, word in buttons.items():
        write(os.path.join(bui, "cd%d.png" % number), text_png(48, 48, word, (60, 110, 170)))
        write(os.path.join(bui, "cd%d.png" % (number + 1)), text_png(48, 48, word, (40, 80, 130)))
    for n in range(1, 8):
        picture(os.path.join(src, "txtimg", "zjm%d.png" % n), 6, 28, (255, 255, 255))


def hud_effects(src):
    """The button glow and the skill arrow's sparkle. The sparkle sits at
    the foot of the strip's 36-pixel skill icon: small enough to leave the
    icon's word and the mail icon beside it clear."""
    effect(os.path.join(src, "uieffect", "effect_000245", "output"), "effect.xml", "000245", "Effects/Stars", 1)
    effect(os.path.join(src, "uieffect", "mainui", "levelup"), "jineng.xml", "unamed_Sprite", "Effects/Stars", 2,
           scale=0.28)
    # The strip's glows over the mystery shop, the equipment change and the
    # trading run's message: their art is left out of the sample, so each is
    # one clear pixel. The client finds what it asks for and the strip looks
    # as it does without them.
    for folder, file_name, sprite_name in (("shenmishangdian", "effect.xml", "shenmishangdian"),
                                           ("equip_change_popup", "paimaihang.xml", "gif"),
                                           ("effect_xiaoxi1", "effect.xml", "xiaoxi1")):
        clear_effect(os.path.join(src, "uieffect", folder, "output"), file_name, sprite_name)
    # The manor icon's glow when a field is ripe and the success effects of
    # the pop-ups' cartoon (game/ui/EffectCartoon.cpp) the sample has no art
    # for, left out the same way. (The dungeon window's gift bag is drawn by
    # tools/content/dungeons.py.)
    for path, sprites in (("manor/shouhuo.xml", ["gif"]),
                          ("hechengchenggon/hechengchenggon.xml", ["gif"]),
                          ("jieshourenwu/jieshourenwu.xml", ["jie", "wancheng"]),
                          ("fubentongguan/fubentongguan.xml", ["gif"]),
                          ("ziyoubianji/ziyoufanpai.xml", ["gif"]),
                          ("zhuanzhi/zhuanzhichenggong.xml", ["pingmu"]),
                          ("zuoqi/chuanchengchenggong.xml", ["gif"]),
                          ("juexing/effect_004072/effect.xml", ["004072"]),
                          ("chaijiechenggong/output/chaijiechenggong.xml", ["gif"]),
                          ("duihuanchenggong/duihuanchenggong.xml", ["gif"])):
        folder, file_name = os.path.split(path)
        clear_effect(os.path.join(src, "uieffect", folder), file_name, *sprites)


def clear_effect(folder, file_name, *sprite_names):
    """An effect of one-animation sprites, each a single transparent pixel."""
    sheet = cell_writer.Sheet()
    sprites = []
    for name in sprite_names:
        sprite = cell_writer.Sprite(name, sheet)
        sprite.animation("play", [((1, 1, [bytes(4)]), 0, 0)])
        sprites.append(sprite)
    write_cell(folder, file_name, "effect", sheet, sprites)


def hud_texts():
    """Entries of tables 1 ("txt/utilext.txt") and 6 the HUD shows."""
    return {
        "utilext.txt": {63: "s", 75: "h", 76: "d", 161: "min"},
        "warning.txt": {
            # Why the player may not go elsewhere from where he is (the
            # store's forbidden reasons): the tower, the dungeons and the
            # rest say it in red. 156, 284 and 343 are shared with the
            # texts of their own features.
            109: "Not from this map.",
            156: "Not on a battlefield.",
            232: "Not in the arena.",
            243: "Not while the seal battle waits for you.",
            254: "Not on this map.",
            274: "Not while the world boss fights.",
            275: "Not during the endless trial.",
            280: "Not while you escort the caravan.",
            326: "Not during the snow battle.",
            327: "Not during the quiz.",
            253: "Leave the hall of heroes?",
            287: "Trade runs open at level 34.",
            536: "This opens at level {0%d}.",
            540: "10",
            541: "Pet cards open at level 10.",
            544: "25",
            545: "The homeland opens at level 25.",
            548: "30",
            549: "The hall of heroes opens at level 30.",
        },
    }


# --- the world's art (freedink-data, converted) -----------------------------

# The avatar items of the player's layers: the body (parts 4, layer 0) wears
# the figure; the other layers (part 5, part 3, the weapons) are there, empty,
# so the figure is complete whatever look a role names.
# The snow battle dresses every player alike (the client's fixed looks of
# that map): the body wears the figure, a white coat over it, the other
# layers empty.
SNOW_BATTLE_BODIES = [1112, 1115]
SNOW_BATTLE_EMPTY = [3112, 3116, 6119, 7113]
SNOW_BATTLE_COATS = [(2112, (235, 240, 250)), (2115, (235, 240, 250))]
BODY_ITEMS = list(range(1000, 1012)) + SNOW_BATTLE_BODIES
# The weapons: the default looks' (4011 to 4016) and the role creation
# preview's (4004, 4008, 4011, 4016), the prologue's (4001), and the
# profession change's demonstration weapons (4042 to 4049).
EMPTY_ITEMS = ([2000] + list(range(2004, 2012)) + [3000, 3001, 4001, 4004, 4008] + list(range(4011, 4017)) +
               list(range(4042, 4050)) + SNOW_BATTLE_EMPTY)
# The first look of each class but the first wears its own mantle on the
# part 5 layer (2000 + the class's first body look: classes 31, 11 and 21),
# so that role creation's figure, and a player of that class on the map,
# shows which class it is. (item, colour)
CLASS_MANTLES = [(2001, (70, 110, 210)), (2002, (200, 70, 60)), (2003, (90, 170, 80))]
# Foot animation bases (three facings each: down, right, up) and the
# freedink-data folder that plays each.
PLAYER_ACTIONS = [
    (0, "Dink/idle"), (3, "Dink/walk"), (6, "Dink/idle"), (9, "Dink/sword/hit"), (12, "Dink/hit/normal"),
    (15, "Dink/hit/normal"), (18, "Dink/hit/normal"), (21, "Dink/Die"), (24, "Dink/Die"), (27, "Dink/idle"),
]
FACINGS = (2, 6, 8)  # keypad digits: down, right, up
# Slots of the figure: the foot rows (bases 0 to 27) and the mounted rows
# (bases 39 to 48), where the rider sits still on the horse (the idle),
# raised so that his legs hang at the horse's flank (tools/content/mounts.py
# draws each horse's back at his seat).
FIGURE_SLOTS = 51
MOUNTED_BASE = 39
RIDER_LIFT = 24


def placed(frames, lift=28):
    """Frames with their feet (bottom centre, lifted a little) on the origin."""
    return [(f, -(f[0] // 2), -(f[1] - lift)) for f in frames]


def facing_frames(anim, digit):
    """The frames of one facing, or of the nearest one the art has."""
    for d in (digit, {2: 3, 6: 3, 8: 9}.get(digit, 3), {2: 1, 6: 9, 8: 7}.get(digit, 1)):
        if d in anim:
            return anim[d]
    return anim[sorted(anim)[0]]


def unit_sprite(name, sheet, actions, count, mounted_lift=0):
    """A unit's sprite: `count` animation slots of three facings; actions
    maps a base slot to a folder; slots without art replay the idle. A
    folder met again replays the steps of its first slots. The mounted
    rows (from MOUNTED_BASE) stand `mounted_lift` higher."""
    sprite = cell_writer.Sprite(name, sheet)
    first = {}
    for base in range(0, count, 3):
        folder = actions.get(base, actions[0])
        lift = mounted_lift if base >= MOUNTED_BASE else 0
        if (folder, lift) in first:
            for k in range(3):
                sprite.reuse("a%d" % (base + k), first[(folder, lift)] + k)
            continue
        first[(folder, lift)] = len(sprite.animations)
        # A folder, or (folder, animation letter, frames kept: 0 all).
        path, letter, keep = folder if isinstance(folder, tuple) else (folder, None, 0)
        anim = dink_art.animation(path, letter=letter)
        for digit in FACINGS:
            frames = facing_frames(anim, digit)
            sprite.animation("a%d" % (base + FACINGS.index(digit)),
                             placed(frames[:keep] if keep else frames, 28 - lift))
    return sprite


# The sample world's monsters and NPCs: actor id -> (name, animation slots,
# {slot base: art}). Monsters play 0 idle, 3 walk, 6 attack, 9 and 12 hit,
# 15 death; NPCs and drops stand.
ACTORS = {
    201: ("Bonca", 18, {0: ("foes/Bonca/Walk", None, 1), 3: "foes/Bonca/Walk", 6: "foes/Bonca/Attack",
                        9: "foes/Bonca/Attack", 12: "foes/Bonca/Attack", 15: "foes/Bonca/Death"}),
    202: ("Pillbug", 18, {0: ("foes/Pill", "W", 1), 3: ("foes/Pill", "W", 0), 6: ("foes/Pill", "W", 0),
                          9: ("foes/Pill", "W", 0), 12: ("foes/Pill", "W", 0), 15: ("foes/Pill", "X", 0)}),
    301: ("Merchant", 3, {0: ("People/Merchant/Blue", None, 1)}),
    302: ("Old man", 3, {0: ("People/Oldman", None, 1)}),
    # Each NPC of the sample world in a figure that fits what it does.
    303: ("Broker", 3, {0: ("People/Merchant/Purple", None, 1)}),
    304: ("Warden", 3, {0: ("People/Knight/Gold", None, 1)}),
    305: ("Herald of the legions", 3, {0: ("People/Soldier", None, 1)}),
    306: ("Matron", 3, {0: ("People/Maiden/Red", None, 1)}),
    307: ("Trader", 3, {0: ("People/Merchant/Green", None, 1)}),
    308: ("Keeper", 3, {0: ("People/Gnome/Green", None, 1)}),
    309: ("Herald of the battlefields", 3, {0: ("People/Knight/Red", None, 1)}),
    # What a fallen monster leaves on the ground.
    401: ("Coins", 3, {0: ("Bonuses/Coins", None, 1)}),
}


# The cash shop's clothes (tools/standin/world_cash_shop.py): a goods' look
# is the item of its part's layer (part 13 look n: item 3000 + n, part 14:
# 6000 + n), drawn over the body in every animation slot, so trying one on
# changes the figure. (item, colour)
CLOTHES_ITEMS = [(3002, (150, 60, 200)), (3003, (40, 150, 120)), (6003, (220, 200, 90))]


def clothes_sprite(rgb, slots=FIGURE_SLOTS):
    """A mantle over the torso, the same in every slot and facing."""
    w, h = 30, 34
    rows = []
    for y in range(h):
        inset = max(0, 8 - y // 2)
        row = bytearray()
        for x in range(w):
            inside = inset <= x < w - inset
            edge = inside and (x in (inset, w - inset - 1) or y in (0, h - 1))
            shade = (max(0, c - 60) for c in rgb) if edge else rgb
            row += bytes(list(shade) + [255]) if inside else b"\0\0\0\0"
        rows.append(bytes(row))
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite("clothes", sheet)
    picture = (w, h, rows)
    for slot in range(slots):
        # Over the torso, which the mounted rows raise.
        lift = RIDER_LIFT if slot >= MOUNTED_BASE else 0
        sprite.animation("a%d" % slot, [(picture, -(w // 2) + 8, -h - 14 - lift)])
    return sprite


def item_sprites(item, template):
    """Both genders' sprites of one item, sharing the template's steps."""
    sprites = []
    for gender in (0, 1):
        s = cell_writer.Sprite("%06d" % (item + gender * 100000), template.sheet)
        s.parts, s.animations = template.parts, template.animations
        sprites.append(s)
    return sprites


def write_cell(folder, file_name, images_name, sheet, sprites):
    os.makedirs(folder, exist_ok=True)
    write(os.path.join(folder, images_name + ".png"), sheet.png())
    if file_name.endswith(".bin"):
        write(os.path.join(folder, file_name), cell_writer.cell_bin(images_name, sheet, sprites))
    else:
        write(os.path.join(folder, file_name),
              cell_writer.cell_xml(images_name, sheet, sprites).encode("utf-8"))


def shrunk_frame(frame, scale):
    """A frame (width, height, rows of RGBA bytes) made smaller: each pixel
    the average of the source pixels it covers, weighted by their alpha."""
    w, h, rows = frame
    nw, nh = max(1, round(w * scale)), max(1, round(h * scale))
    out = []
    for y in range(nh):
        y0, y1 = y * h // nh, max(y * h // nh + 1, (y + 1) * h // nh)
        row = bytearray()
        for x in range(nw):
            x0, x1 = x * w // nw, max(x * w // nw + 1, (x + 1) * w // nw)
            r = g = b = a = 0
            for sy in range(y0, y1):
                src = rows[sy]
                for sx in range(x0, x1):
                    pr, pg, pb, pa = src[4 * sx:4 * sx + 4]
                    r, g, b, a = r + pr * pa, g + pg * pa, b + pb * pa, a + pa
            n = (y1 - y0) * (x1 - x0)
            row += bytes((r // a, g // a, b // a, a // n) if a else (0, 0, 0, 0))
        out.append(bytes(row))
    return nw, nh, out


def effect(folder, file_name, sprite_name, art, facing=None, scale_lift=0, scale=1):
    """A one-animation effect from one freedink-data folder, centred; with a
    scale below 1 its frames are made that much smaller."""
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite(sprite_name, sheet)
    anim = dink_art.animation(art)
    frames = anim.get(facing) or anim[sorted(anim)[0]]
    if scale != 1:
        frames = [shrunk_frame(f, scale) for f in frames]
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2) - scale_lift) for f in frames])
    write_cell(folder, file_name, "effect", sheet, [sprite])


def shadow_png(width, height):
    """A soft dark ellipse, densest at its middle."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            dx = (x + 0.5 - width / 2) / (width / 2)
            dy = (y + 0.5 - height / 2) / (height / 2)
            d = dx * dx + dy * dy
            alpha = 0 if d >= 1 else int(150 * (1 - d) ** 0.7)
            row += bytes((10, 12, 16, alpha))
        rows.append(bytes(row))
    return cell_writer.png_rgba(width, height, rows)


def own_mark_png(width=64, height=26):
    """The ring under the player's own figure: steady and pale, so it reads
    apart from the pulsing red, green and yellow rings of a chosen target,
    with a dark rim that holds it on sand and stone as on grass."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            dx = (x + 0.5 - width / 2) / (width / 2)
            dy = (y + 0.5 - height / 2) / (height / 2)
            r = math.sqrt(dx * dx + dy * dy)
            band = abs(r - 0.84)
            if band < 0.07:
                row += bytes((255, 248, 225, 235))
            elif band < 0.14:
                row += bytes((30, 24, 12, int(200 * (1 - (band - 0.07) / 0.07))))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return cell_writer.png_rgba(width, height, rows)


def tone_wav(seconds, notes, volume):
    """A short mono WAV of plain notes (the decoder reads it whatever its
    name says)."""
    import io
    import math
    import wave
    rate = 22050
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        n = int(seconds * rate)
        for i in range(n):
            f = notes[(i * len(notes)) // n]
            fade = min(1.0, (n - i) / (rate * 0.05))
            frames += struct.pack("<h", int(volume * fade * math.sin(2 * math.pi * f * i / rate)))
        w.writeframes(bytes(frames))
    return out.getvalue()


# The damage number atlases: glyphs '0'-'9' side by side, each a cell of the
# size the number display reads; by atlas, the ink of its digits.
GLYPH_CELL = (16, 19)
NUMBER_INKS = {1: (255, 70, 60), 2: (90, 230, 110), 3: (120, 190, 255), 4: (255, 236, 120)}


# The countdown ring's digits (fonts/cdnum.png): the ring steps them a whole
# cell apart, so each glyph spans its cell to stand beside the next as a
# number's digits do, not as two lone figures.
COUNTDOWN_CELL = (22, 28)
COUNTDOWN_SCALE = 3.6


def countdown_pictures(pack_source):
    """The countdown ring and its digits (fonts/countdown.png, fonts/cdnum.png):
    one pair for every clock that draws them (the dungeon reward's, the map
    events' start and skill choice)."""
    m = sys.modules[__name__]
    fonts = os.path.join(pack_source, "fonts")
    write(os.path.join(fonts, "countdown.png"),
          hud_controls.png(m, hud_controls.disc(60, (30, 60, 110), (150, 210, 255), 220, 6)))
    write(os.path.join(fonts, "cdnum.png"), digits_png((255, 240, 150), COUNTDOWN_CELL, COUNTDOWN_SCALE))


def digits_png(ink, cell=GLYPH_CELL, scale=2):
    """Digits drawn `scale` times the font's size with a dark outline, so
    they read on grass and on any figure; each in a cell of `cell` pixels."""
    cw, ch = cell
    width = cw * 10
    pixels = [[(0, 0, 0, 0)] * width for _ in range(ch)]
    outline = (30, 20, 10, 255)

    def span(i):
        return range(int(round(i * scale)), int(round((i + 1) * scale)))

    for d in range(10):
        glyph = GLYPHS[str(d)]
        left, top = d * cw + (cw - int(round(5 * scale))) // 2, (ch - int(round(7 * scale))) // 2
        ink_at = set()
        for row in range(7):
            for col in range(5):
                if glyph[row * 5 + col] == "#":
                    for dy in span(row):
                        for dx in span(col):
                            ink_at.add((left + dx, top + dy))
        for x, y in ink_at:
            for ox in (-1, 0, 1):
                for oy in (-1, 0, 1):
                    if (x + ox, y + oy) not in ink_at and 0 <= y + oy < ch and d * cw <= x + ox < (d + 1) * cw:
                        pixels[y + oy][x + ox] = outline
        for x, y in ink_at:
            # Lighter at the top of each digit, as lit from above.
            f = 1.15 if y < top + 2.5 * scale else (0.85 if y > top + 4.5 * scale else 1.0)
            pixels[y][x] = tuple(min(255, int(c * f)) for c in ink) + (255,)
    return rgba_png(width, ch, pixels)


def ring_frames(rgb, count=6):
    """A flat ellipse ring under a selected unit's feet that pulses."""
    w, h = 72, 30
    frames = []
    for i in range(count):
        glow = 0.6 + 0.4 * math.sin(math.pi * i / count)
        rows = []
        for y in range(h):
            row = bytearray()
            for x in range(w):
                dx, dy = (x + 0.5 - w / 2) / (w / 2), (y + 0.5 - h / 2) / (h / 2)
                r = math.sqrt(dx * dx + dy * dy)
                a = max(0.0, 1.0 - abs(r - 0.86) / 0.12)
                row += bytes((rgb[0], rgb[1], rgb[2], int(230 * a * glow)))
            rows.append(bytes(row))
        frames.append((w, h, rows))
    return frames


def ring_effect(folder, name, rgb):
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite(name, sheet)
    sprite.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in ring_frames(rgb)])
    write_cell(folder, "effect.bin", "effect", sheet, [sprite])


def combat_art(src, res):
    """What a fight shows and sounds like: damage numbers, the critical
    marks, the selection rings, the drop's glow and the fighters' voices."""
    for n, ink in NUMBER_INKS.items():
        write(os.path.join(src, "num", "%d.png" % n), digits_png(ink))
    write(os.path.join(src, "num", "t1.png"), text_png(60, 22, "CRIT", (150, 30, 30)))
    write(os.path.join(src, "num", "m1.png"), text_png(60, 22, "CRIT", (160, 120, 20)))
    for name, rgb in (("select_monster", (235, 60, 50)), ("select_friend", (80, 220, 110)),
                      ("select_npc", (240, 210, 80))):
        ring_effect(os.path.join(src, "z2u", "effect", name, "output"), name, rgb)
    effect(os.path.join(src, "txtimg", "light", "output"), "effect.xml", "light", "Effects/Shiny")
    voices = os.path.join(res, "sound", "ogg")
    for sex, pitch in (("m", 1.0), ("f", 1.5)):
        for n in (1, 2):
            write(os.path.join(voices, "%satt%d.mp3" % (sex, n)),
                  tone_wav(0.12, [int(pitch * f) for f in (300 + 40 * n, 420 + 40 * n)], 5000))
            write(os.path.join(voices, "%shit%d.mp3" % (sex, n)),
                  tone_wav(0.15, [int(pitch * f) for f in (220 - 20 * n, 160 - 20 * n)], 5000))
        write(os.path.join(voices, "%sdie.mp3" % sex), tone_wav(0.6, [int(pitch * f) for f in (330, 262, 196, 147)], 5000))


# The sounds the game plays by name that no feature's content writes: the
# effect kinds (level up, an item found, a task taken ...) and the shop's,
# the answer's and the harvest's. A short tune each, so none is missing.
UI_SOUNDS = (
    ("lvup", [523, 659, 784, 1047]), ("repair", [392, 523]), ("soul", [440, 554, 659]),
    ("privatechat", [740, 988]), ("bossattack", [196, 147]), ("bossdead", [262, 196, 131]),
    ("bosslaugh", [220, 247, 220]), ("close", [660, 440]), ("draginbag", [330, 392]),
    ("getitem", [784, 1047]), ("getride", [392, 494, 587]), ("getsoul", [587, 740]),
    ("accepttask", [523, 784]), ("finishtask", [659, 784, 1047]), ("item1", [880, 660]),
    ("item2", [660, 880]), ("shopbuyitem", [988, 1319]), ("decompose", [330, 247]),
    ("decomposeequip", [294, 220]), ("right_answer", [784, 988, 1175]), ("manorharvest", [523, 587, 659]),
    ("killInsect", [1175, 880]),
)


# The effects of the changed professions' demo skills (the profession change
# and the avatar's choice play them on their preview).
PROFESSION_DEMO_EFFECTS = (4, 6, 9, 10, 11, 19, 14, 25, 30, 35, 28, 36, 39, 46, 41, 48)


def world_art(src, res):
    """The units, effects and sounds the road into the world loads."""
    if not dink_art.available():
        raise RuntimeError("freedink-data is not installed (scripts/install-deps.sh installs it)")
    body = unit_sprite("body", cell_writer.Sheet(), dict(PLAYER_ACTIONS), FIGURE_SLOTS, RIDER_LIFT)
    empty_sheet = cell_writer.Sheet()
    empty_sheet.add((1, 1, [b"\0\0\0\0"]))
    empty = cell_writer.Sprite("empty", empty_sheet)
    for items, template in ((BODY_ITEMS, body), (EMPTY_ITEMS, empty)):
        for item in items:
            folder = os.path.join(src, "z2u", "avatar", "item_%06d" % item, "output")
            write_cell(folder, "item.bin", "item", template.sheet, item_sprites(item, template))
    for item, rgb in CLOTHES_ITEMS + CLASS_MANTLES + SNOW_BATTLE_COATS:
        template = clothes_sprite(rgb)
        folder = os.path.join(src, "z2u", "avatar", "item_%06d" % item, "output")
        write_cell(folder, "item.bin", "item", template.sheet, item_sprites(item, template))
    for actor, (_name, slots, actions) in ACTORS.items():
        sprite = unit_sprite("%06d" % actor, cell_writer.Sheet(), actions, slots)
        folder = os.path.join(src, "z2u", "actor", "actor_%06d" % actor, "output")
        write_cell(folder, "actor.bin", "actor", sprite.sheet, [sprite])
    for gender in (0, 1):
        effect(os.path.join(src, "atteff", str(gender), "output"), "effect.xml", "unamed_Sprite", "Effects/Stars", 2)
    effect(os.path.join(res, "load", "output"), "effect.xml", "001005", "Effects/Stars", 3)
    # A unit struck: sparks, a bigger burst for a critical hit.
    effect(os.path.join(src, "z2u", "effect", "physic_hit", "output"), "effect.bin", "physic_hit", "Effects/Sparks")
    effect(os.path.join(src, "z2u", "effect", "physic_cri", "output"), "effect.bin", "physic_cri", "Effects/splode")
    # The tap marker on the map.
    effect(os.path.join(src, "z2u", "effect", "pointeffect", "output"), "effect.bin", "pointeffect", "Effects/Circles")
    # The changed professions' skills that their choice windows show off on
    # the preview figure (two a profession): a burst each, so a preview
    # plays something and asks for nothing the sample lacks.
    for n, art in zip(PROFESSION_DEMO_EFFECTS, ("Effects/Stars", "Effects/Sparks", "Effects/splode") * 6):
        effect(os.path.join(src, "z2u", "effect", "effect_%06d" % n, "output"), "effect.bin", "%06d" % n, art)
    effect(os.path.join(res, "load", "jinduxingxing", "output"), "effect.xml", "star", "Effects/Stars", 1)
    # The download screen's backdrop with its drifting spark.
    download_art.write_loading_animation(res, write)
    write(os.path.join(src, "shadow", "shadow-1.png"), shadow_png(56, 22))
    write(os.path.join(src, "shadow", "own-mark.png"), own_mark_png())
    combat_art(src, res)
    # The sound engine reads its files loose from the tree.
    write(os.path.join(res, "sound", "ogg", "button.mp3"), tone_wav(0.08, [880], 6000))
    write(os.path.join(res, "sound", "ogg", "mail.mp3"), tone_wav(0.3, [660, 990], 5000))
    for name, notes in UI_SOUNDS:
        write(os.path.join(res, "sound", "ogg", name + ".mp3"), tone_wav(0.06 * len(notes), notes, 4500))
    write(os.path.join(res, "sound", "bg", "5000.mp3"), tone_wav(2.0, [262, 330, 392, 330], 2500))


# --- the sample map -----------------------------------------------------------

MAP_COLUMNS, MAP_ROWS, CELL = 64, 48, 32
GRASS, WATER, PATH, STONE = 0, 1, 2, 3
BLOCKED = 16711680  # a cell no one walks on


def map_cells():
    """Tile of every cell, [row][column]: a meadow crossed by paths, a stone
    square where they meet, a pond in the corner of the first screen and a
    lake further out."""
    cells = [[GRASS] * MAP_COLUMNS for _ in range(MAP_ROWS)]
    for y in range(MAP_ROWS):
        cells[y][10] = PATH
        cells[y][40] = PATH
    for x in range(MAP_COLUMNS):
        cells[7][x] = PATH
        cells[30][x] = PATH
    for y in range(11, 15):
        for x in range(16, 20):
            cells[y][x] = WATER
    for y in range(16, 26):
        for x in range(22, 34):
            if ((x - 27.5) / 6.5) ** 2 + ((y - 20.5) / 5.5) ** 2 <= 1:
                cells[y][x] = WATER
    for y in range(27, 34):
        for x in range(37, 44):
            cells[y][x] = STONE
    return cells


def scene_xml(cells=None, name="meadow", world="000001", blocked=(WATER,), more_worlds=()):
    """A map's scene: `cells` [row][column] of the four terrain tiles (the
    sample map's by default), the tiles in `blocked` not walked on; a world
    of the same ground for each of `more_worlds` too (the maps that stand on
    this ground under their own numbers)."""
    cells = map_cells() if cells is None else cells
    rows_n, columns = len(cells), len(cells[0])

    def rows(value):
        return "".join("{" + "".join("%d," % value(c) for c in row) + "}," for row in cells)
    # The terrain runs column by column.
    terrain = ",".join(str(BLOCKED if cells[y][x] in blocked else 0)
                       for x in range(columns) for y in range(rows_n))
    clips = "".join('<clip index="%d" x="%d" y="%d" width="32" height="32" data=""/>\n'
                    % (i, 32 * (i % 2), 32 * (i // 2)) for i in range(4))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<cell>\n<IMAGE_TYPE>png</IMAGE_TYPE>\n'
            "<IMAGE_TILE>false</IMAGE_TILE>\n<IMAGE_GROUP>false</IMAGE_GROUP>\n<resource>\n"
            '<images index="0" name="terrain" output_file="png" output_type="group" all_width="0" '
            'all_height="0" total_split="0" size="4"><ImageInfo>png24</ImageInfo>\n' + clips + "</images>\n"
            '<map index="0" name="%s" images_name="terrain" xcount="%d" ycount="%d" cellw="%d" cellh="%d" '
            'layer_count="1" cd_part_count="0"><layer index="0" tile_matrix="%s" flip_matrix="%s" '
            'flag_matrix="%s"/>\n</map>\n</resource>\n<level>\n'
            % (name, columns, rows_n, CELL, CELL, rows(lambda c: c), rows(lambda c: 0), rows(lambda c: 0))
            + "".join(
                '<world index="%d" name="%s" grid_x_count="%d" grid_y_count="%d" grid_w="%d" grid_h="%d" '
                'width="%d" height="%d" data="" terrain="%s">\n'
                '<unit_map index="0" map_name="%s" id="%s" x="0" y="0" priority="0" images="terrain" data=""/>\n'
                "</world>\n" % (i, w, columns, rows_n, CELL, CELL, columns * CELL, rows_n * CELL, terrain, name, name)
                for i, w in enumerate((world,) + tuple(more_worlds)))
            + "</level>\n</cell>\n")


# --- the tree ---------------------------------------------------------------


# The res:// tree being built, for the content modules that write into it
# as well (mc.RES_DIR); set by build().
RES_DIR = None


def build(res, pack_source):
    global RES_DIR
    RES_DIR = res
    # Every content module's entry: build(mc, pack_source), mc being this
    # script's helpers.
    mc = sys.modules[__name__]
    if os.path.isdir(pack_source):
        shutil.rmtree(pack_source)
    shutil.copytree(STATIC_PACK_SOURCE, pack_source)
    for name, text in pack_layouts().items():
        write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for name, text in account_layouts().items():
        write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    merge_table(os.path.join(pack_source, "txt", "warning.txt"), account_texts())
    # The server lists' role summary: how many roles the account holds there.
    merge_table(os.path.join(pack_source, "txt", "attribute.txt"), {101: "Roles: {0%d}"})
    for name, text in hud_layouts().items():
        write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for table, entries in hud_texts().items():
        merge_table(os.path.join(pack_source, "txt", table), entries)
    popups.build(mc, pack_source)
    items.build(mc, pack_source)
    bag.build(mc, pack_source)
    npc_shop.build(mc, pack_source)
    enhancement.build(mc, pack_source)
    gem_change.build(mc, pack_source)
    gem_compose.build(mc, pack_source)
    inventory.build(mc, pack_source)
    hud_pictures(pack_source)
    autofight.build(mc, pack_source)
    hud_controls.build(mc, pack_source)
    hud_periphery.build(mc, pack_source)
    pack_pictures(pack_source)
    world_art(pack_source, res)
    hud_effects(pack_source)
    level_up.build(mc, pack_source)
    skills.build(mc, pack_source)
    character.build(mc, pack_source)
    npc.build(mc, pack_source)
    worldmap.build(mc, pack_source)
    missions.build(mc, pack_source)
    chat.build(mc, pack_source)
    social.build(mc, pack_source)
    friends.build(mc, pack_source)
    auction.build(mc, pack_source)
    guide.build(mc, pack_source)
    supply.build(mc, pack_source)
    cash_shop.build(mc, pack_source)
    fashion_comp.build(mc, pack_source)
    item_services.build(mc, pack_source)
    legion.build(mc, pack_source)
    legion_manage.build(mc, pack_source)
    pets.build(mc, pack_source)
    prologue.build(mc, pack_source)
    dungeons.build(mc, pack_source)
    dungeon_results.build(mc, pack_source)
    payment.build(mc, pack_source)
    activities.build(mc, pack_source)
    rewards.build(mc, pack_source)
    rankings.build(mc, pack_source)
    legion_battle.build(mc, pack_source)
    soul.build(mc, pack_source)
    avatar.build(mc, pack_source)
    mounts.build(mc, pack_source)
    map_events.build(mc, pack_source)
    countdown_pictures(pack_source)
    caravan.build(mc, pack_source)
    team.build(mc, pack_source)
    mail.build(mc, pack_source)
    dungeons.build_events(mc, pack_source)
    emblems.build(mc, pack_source)
    pvp.build(mc, pack_source)
    marriage.build(mc, pack_source)
    heroes.build(mc, pack_source)
    tower.build(mc, pack_source)
    events.build(mc, pack_source)
    voice.build(mc, pack_source)
    manor.build(mc, pack_source)
    GAME_ATLAS.write(write, os.path.join(pack_source, "ui_edit", "res", "atlas_game", "output"), "game1.xml")
    # The small map under tools/content/ stays a fixture of the world's unit
    # tests; the pack carries the full one.
    # Every map of the sample world's table on this ground has a world of
    # its own number in the scene (its entry names it).
    clones = ["%06d" % m.id for m in world_maps.MAPS if m.scene == 1 and m.id != 1]
    write(os.path.join(pack_source, "z2u", "scene", "scene_000001", "output", "scene.xml"),
          scene_xml(more_worlds=clones).encode("utf-8"))
    undercity.build(mc, pack_source)
    loose_pictures(res)
    # res://ui_messageBox.gui.xml: layouts live under ui_edit/ of their root.
    write(os.path.join(res, "ui_edit", "ui_messageBox.gui.xml"), message_box().encode("utf-8"))
    update_layouts(res)
    download_pictures(res)
    return make_pack.write_pack(pack_source, os.path.join(res, PACK_NAME))


def main(argv):
    args = list(argv[1:])
    pack_source = None
    if "--pack-source" in args:
        i = args.index("--pack-source")
        if i + 1 >= len(args):
            print("make_content: --pack-source needs a folder", file=sys.stderr)
            return 2
        pack_source = os.path.abspath(args[i + 1])
        del args[i:i + 2]
    if len(args) != 1 or not os.path.isdir(args[0]):
        print("usage: make_content.py RES_DIR [--pack-source DIR]", file=sys.stderr)
        return 2
    res = os.path.abspath(args[0])
    temp = None
    if pack_source is None:
        temp = tempfile.mkdtemp(prefix="quorvel-pack-")
        pack_source = os.path.join(temp, "pack")
    try:
        size = build(res, pack_source)
    except (OSError, RuntimeError, ValueError) as e:
        print("make_content: %s" % e, file=sys.stderr)
        return 1
    finally:
        if temp is not None:
            shutil.rmtree(temp, ignore_errors=True)
    print("make_content: %s (%d bytes) and the pictures of %s" % (os.path.join(res, PACK_NAME), size, res))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
