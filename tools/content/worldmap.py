"""The world map's sample content (called from tools/make_content.py, whose
helpers it is handed as `kit`):

  worldmap.ini                       the charted maps of the sample world's
                                     table (tools/standin/world_maps.py) by
                                     region: the meadowlands (the meadow, the
                                     harbour and the duel ground) and the
                                     highlands (the forge, without return
                                     trip, and the mountain pass)
  ui_edit/map/ui_ditu2.gui.xml       the world map window
  ui_edit/map/ui_ditu1.gui.xml       the full map
  ui_edit/map/ui_ditu_quyu1.gui.xml, ui_ditu_quyu2.gui.xml   the regions
  scenemap/<map id>.png              the sample ground's first 20 x 15
                                     cells as seen from above, for every
                                     map on it
  ui_edit/res/big_picture/map/dt*.png   the maps' and regions' titles
  ui_edit/res/atlas_game/output/game1.xml   the icon atlas "ditu" (frames 20 to 26,
                                     55 and 72)
  uieffect/wm_user/irow.xml          the player marker ("gif")
  uieffect/wm_transfer/chuansong.xml the teleport ring ("chuansong")
  txt/menu.txt 219                   the return trip's question
  txt/warning.txt 103                the way to a goal refused
"""

import math
import os

import world_maps
import world_worldmap

# (map id, picture id, name, marker canvas) per region; the region's
# number, title picture, full-map marker canvas and layout.
REGIONS = [
    (number, picture, name, marker, layout,
     [(m.id, m.picture, m.name.upper(), m.canvas) for m in world_maps.MAPS if m.region == number])
    for number, picture, name, marker, layout in world_maps.REGIONS
]
NO_RETURN_TRIP = [m.id for m in world_maps.MAPS if m.region and not m.return_trip]
CONTENT = "The world map does not open here."
RETURN_TRIP_TEXT = "Go back to the home town for {0%d} coins?"
NO_ROAD_TEXT = 103

W, H = 800, 480
# Buttons named "ditu..." take touches where their picture is opaque: the
# region and map buttons are plain colours (no picture, so all of them).
REGION_BUTTON = "ffc8963c"
MAP_BUTTON = "ff3c6ea0"
# The sample map's picture: 20 x 15 cells of 32 pixels, as the stand-in
# world's map contents measure map 1.
MAP_CELLS = (20, 15)
CELL_PIXELS = 32
TERRAIN = {0: (77, 193, 50), 1: (70, 120, 200), 2: (234, 209, 140), 3: (160, 160, 150)}
# Icon frames of "ditu" and what each shows.
ICONS = {20: ("Q", (200, 160, 60)), 21: ("W", (150, 100, 60)), 22: ("M", (200, 60, 50)),
         23: ("S", (120, 90, 180)), 24: ("B", (60, 140, 160)), 25: ("D", (90, 160, 90)),
         26: ("$", (220, 180, 40)), 55: ("O", (140, 140, 140)), 72: ("L", (180, 80, 160))}
ICON_SIZE = 28


def ini_text():
    lines = ["[Content]", "1=" + CONTENT, "[num]", "number=%d" % len(REGIONS)]
    for number, picture, name, marker, layout, maps in REGIONS:
        lines += ["[%d]" % number, "0=%d,%s,%d,%s,%s,%s" % (len(maps), name.lower(), number, picture, marker, layout)]
        for k, (map_id, map_picture, map_name, canvas) in enumerate(maps, 1):
            lines.append("%d=%s,%d,%s,%s" % (k, map_name.lower(), map_id, map_picture, canvas))
    lines += ["[ReturnTripUnaccessable]", "1=" + ",".join(str(m) for m in NO_RETURN_TRIP)]
    return "\n".join(lines) + "\n"


def arrow(kit, name, x, y, mark):
    """One of the window's "more this way" marks: a small tile with its sign."""
    return kit.image(name, x, y, 22, 16, kit.ACCENT, childs=[
        kit.label(name + "_t", 6, 0, 14, 16, mark, textColor="ff202020", focus=False)])


def window_layout(kit):
    """The map view left, the list right, the title and the controls above.
    The picture's "more" marks lie on its view's edges; the list's stand
    just above and below its view, clear of the rows, whose names run from
    the left edge towards the icons on the right. The list's view holds six
    whole rows, so a seventh shows the mark below."""
    x0, y0, vw, vh = 20, 60, 480, 360
    rows, row_height = 6, 44
    lx, ly, lw, lh = 520, y0 + 24, 260, rows * row_height
    childs = [
        kit.label("text1", 20, 8, 220, 44, ""),
        kit.image("pk", 250, 16, 40, 28, "ffb4283c", childs=[
            kit.label("pk_t", 8, 4, 30, 20, "PK", focus=False)]),
        kit.scroll("kuang2", x0, y0, vw, vh, "ff101820", h_scroll=True, EnableScrollV="true",
                   ShowSlider="false", EnableElasticity="false"),
        kit.scroll("kuang1", lx, ly, lw, lh, "ff16202e", EnableElasticity="false"),
        kit.toggle("xuanzhong", lx, ly, lw, row_height, "", visible=False),
        arrow(kit, "but1", x0 + vw // 2 - 11, y0 + 2, "^"),
        arrow(kit, "but3", x0 + vw // 2 - 11, y0 + vh - 18, "v"),
        arrow(kit, "but4", x0 + 2, y0 + vh // 2 - 8, "<"),
        arrow(kit, "but2", x0 + vw - 24, y0 + vh // 2 - 8, ">"),
        arrow(kit, "but7", lx + lw // 2 - 11, ly - 20, "^"),
        arrow(kit, "but6", lx + lw // 2 - 11, ly + lh + 4, "v"),
        kit.button("but9", lx, ly + lh + 26, 124, 40, "Return trip", kit.ACCENT),
        kit.button("but5", lx + 136, ly + lh + 26, 124, 40, "World", kit.BUTTON),
        kit.button("but8", 560, 12, 130, 36, "Nearby", kit.BUTTON_ALT),
        kit.button("close", 710, 12, 70, 36, "Close", kit.BUTTON_ALT),
    ]
    return kit.root("ui_ditu2", W, y0 + vh + 16, childs)


def full_map_layout(kit):
    """The world: a button for each region and for each of its maps, the
    marker's place by each region."""
    # The marker's canvas spans the picture and takes no touch: the buttons do.
    childs = [kit.canvas("map", 0, 0, W, H, "ff203a2c", focus=False),
              kit.label("title", 300, 16, 200, 28, "The world"),
              kit.button("but", 0, 0, 1, 1, visible=False), kit.button("but1", 0, 0, 1, 1, visible=False),
              kit.button("close", 710, 12, 70, 36, "Close", kit.BUTTON_ALT)]
    for i, (number, _picture, name, marker, _layout, maps) in enumerate(REGIONS):
        x = 80 + 360 * i
        childs.append(kit.button("ditu2", x, 90, 280, 60, name.title(), REGION_BUTTON, userTag=number))
        childs.append(kit.canvas(marker, x + 140, 176, 4, 4))
        for k, (map_id, _p, map_name, _c) in enumerate(maps):
            childs.append(kit.button("ditu_detail", x, 220 + 56 * k, 280, 44, map_name.title(), MAP_BUTTON,
                                     userTag=map_id))
    return kit.root("ui_ditu1", W, H, childs)


def region_layout(kit, name, maps):
    """One region: its title, a button per map with the marker's place
    above it, the way back and close."""
    childs = [kit.canvas("map", 0, 0, W, H, "ff2a3c2c", focus=False),
              kit.label("mingzi", 280, 10, 240, 44, ""),
              kit.button("but1", 0, 0, 1, 1, visible=False),
              kit.button("but", 20, 420, 120, 40, "Back", kit.BUTTON_ALT),
              kit.button("close", 710, 12, 70, 36, "Close", kit.BUTTON_ALT)]
    # Two maps stand 300 apart from 120; more are drawn closer, so that the
    # last one still ends inside the picture.
    width, margin = 220, 40
    step = min(300, (W - 2 * margin - width) // max(1, len(maps) - 1))
    left = min(120, (W - (len(maps) - 1) * step - width) // 2)
    for k, (map_id, _picture, map_name, canvas) in enumerate(maps):
        x = left + step * k
        childs.append(kit.canvas(canvas, x + 110, 150, 4, 4))
        childs.append(kit.button("ditu_detail", x, 200, width, 60, map_name.title(), MAP_BUTTON, userTag=map_id))
    return kit.root(name, W, H, childs)


def map_picture(kit):
    """The sample map's cells seen from above, a thin darker seam between
    cells."""
    cells = kit.map_cells()
    columns, rows = MAP_CELLS
    pixels = []
    for y in range(rows * CELL_PIXELS):
        row = []
        for x in range(columns * CELL_PIXELS):
            rgb = TERRAIN.get(cells[y // CELL_PIXELS][x // CELL_PIXELS], TERRAIN[0])
            seam = x % CELL_PIXELS == 0 or y % CELL_PIXELS == 0
            row.append(tuple(int(c * (0.85 if seam else 1.0)) for c in rgb) + (255,))
        pixels.append(row)
    return kit.rgba_png(columns * CELL_PIXELS, rows * CELL_PIXELS, pixels)


def icon_picture(kit, mark, rgb):
    """A round badge with a dark rim and its sign (a cell-writer picture)."""
    n = ICON_SIZE
    rows = []
    for y in range(n):
        row = bytearray()
        for x in range(n):
            d = math.hypot(x + 0.5 - n / 2, y + 0.5 - n / 2)
            if d > n / 2:
                row += bytes((0, 0, 0, 0))
            elif d > n / 2 - 2:
                row += bytes((30, 24, 20, 255))
            else:
                row += bytes(tuple(rgb) + (255,))
        rows.append(row)
    glyph = kit.GLYPHS.get(mark)
    if glyph is None:
        # "$": an S with a bar through it.
        glyph = kit.GLYPHS["S"]
    size = 3
    left, top = (n - 5 * size) // 2, (n - 7 * size) // 2
    for r in range(7):
        for c in range(5):
            if glyph[r * 5 + c] == "#" or (mark == "$" and c == 2 and r in (0, 6)):
                for dy in range(size):
                    for dx in range(size):
                        i = 4 * (left + c * size + dx)
                        rows[top + r * size + dy][i:i + 4] = bytes((255, 255, 255, 255))
    return (n, n, [bytes(r) for r in rows])


def atlas(kit, folder):
    """The icon atlas: images "ditu" in the game's atlas file, one frame per
    index, the unused ones a clear pixel."""
    for index, icon in ICONS.items():
        kit.GAME_ATLAS.put("ditu", index, icon_picture(kit, *icon))


def ring_frames(rgb, size, count, dot):
    """A ring that swells and fades, with a solid dot in its middle when `dot`."""
    frames = []
    for i in range(count):
        t = i / float(count)
        radius = size / 2 * (0.55 + 0.4 * t)
        rows = []
        for y in range(size):
            row = bytearray()
            for x in range(size):
                d = math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2)
                a = max(0.0, 1.0 - abs(d - radius) / 2.0) * (1.0 - 0.6 * t)
                if dot and d <= size / 6:
                    row += bytes((255, 240, 80, 255))
                else:
                    row += bytes(tuple(rgb) + (int(255 * a),))
            rows.append(bytes(row))
        frames.append((size, size, rows))
    return frames


def ring_effect(kit, folder, file_name, sprite_name, rgb, size, dot):
    sheet = kit.cell_writer.Sheet()
    sprite = kit.cell_writer.Sprite(sprite_name, sheet)
    sprite.animation("play", [(f, -(size // 2), -(size // 2)) for f in ring_frames(rgb, size, 6, dot)])
    kit.write_cell(folder, file_name, "effect", sheet, [sprite])


def build(mc, pack_source):
    """Everything above into the pack's source folder."""
    mc.write(os.path.join(pack_source, "worldmap.ini"), ini_text().encode("utf-8"))
    ui = os.path.join(pack_source, "ui_edit")
    mc.write(os.path.join(ui, "map", "ui_ditu2.gui.xml"), window_layout(mc).encode("utf-8"))
    mc.write(os.path.join(ui, "map", "ui_ditu1.gui.xml"), full_map_layout(mc).encode("utf-8"))
    for number, picture, name, _marker, layout, maps in REGIONS:
        mc.write(os.path.join(ui, layout), region_layout(mc, "ui_ditu_quyu%d" % number, maps).encode("utf-8"))
        titles = os.path.join(ui, "res", "big_picture", "map")
        mc.write(os.path.join(titles, "dt%s.png" % picture), mc.text_png(220, 40, name, (120, 90, 50)))
        for _map_id, map_picture_id, map_name, _canvas in maps:
            mc.write(os.path.join(titles, "dt%s.png" % map_picture_id), mc.text_png(200, 40, map_name, (60, 100, 140)))
    picture = map_picture(mc)
    for m in world_maps.MAPS:
        if m.region and m.scene == 1:
            mc.write(os.path.join(pack_source, "scenemap", "%06d.png" % m.id), picture)
    atlas(mc, os.path.join(ui, "res", "atlas_game", "output"))
    ring_effect(mc, os.path.join(pack_source, "uieffect", "wm_user"), "irow.xml", "gif", (255, 80, 40), 26, True)
    ring_effect(mc, os.path.join(pack_source, "uieffect", "wm_transfer"), "chuansong.xml", "chuansong",
                (80, 220, 255), 30, False)
    mc.merge_table(os.path.join(pack_source, "txt", "menu.txt"), {219: RETURN_TRIP_TEXT})
    # What the client says when the world finds no way to a goal (the way's
    # refusal, flag 1), in the world's words.
    mc.merge_table(os.path.join(pack_source, "txt", "warning.txt"), {NO_ROAD_TEXT: world_worldmap.NO_ROAD})
