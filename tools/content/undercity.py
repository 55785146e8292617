"""The legion's under-city: a map of its own (z2u/scene/scene_000002, world
000002), a walled hall of flagstones with pillars, a dark canal along the
east wall and a red carpet from the west gate to the altar's dais. Built
by make_content.py, which hands over its own helpers (`mc`).

  undercity.build(mc, pack_source)

The stand-in's under-city answer (tools/standin/world_dungeons.py) puts the
player and the legion's folk on its floor; tests/tools/undercity_map_test.py
checks that everyone stands where the floor is walked on.
"""

import os

MAP_ID = 2
NAME = "undercity"
COLUMNS, ROWS = 40, 28
FLOOR, WALL, CANAL, CARPET = 0, 1, 2, 3
BLOCKED_TILES = (WALL, CANAL)
# Pillars: the top-left cell of each 2 x 2 block.
PILLARS = ((3, 3), (3, 23), (17, 2), (30, 3), (30, 23), (17, 23), (2, 18))
CANAL_COLUMNS = (36, 37)
CARPET_ROW = 13
DAIS = (31, 10, 35, 16)  # x0, y0, x1, y1 inclusive


def cells():
    """Tile of every cell, [row][column]."""
    out = [[FLOOR] * COLUMNS for _ in range(ROWS)]
    for y in range(ROWS):
        for x in range(COLUMNS):
            if x in (0, COLUMNS - 1) or y in (0, ROWS - 1):
                out[y][x] = WALL
            elif x in CANAL_COLUMNS:
                out[y][x] = CANAL
    for px, py in PILLARS:
        for y in (py, py + 1):
            for x in (px, px + 1):
                out[y][x] = WALL
    # The west gate stays open onto the carpet.
    out[CARPET_ROW][0] = CARPET
    for x in range(1, DAIS[0]):
        if out[CARPET_ROW][x] == FLOOR:
            out[CARPET_ROW][x] = CARPET
    x0, y0, x1, y1 = DAIS
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            out[y][x] = CARPET
    return out


def walkable(x, y):
    """Whether a cell of the under-city is walked on."""
    return 0 <= x < COLUMNS and 0 <= y < ROWS and cells()[y][x] not in BLOCKED_TILES


def _tile(kind, x, y):
    """The colour of pixel (x, y) of a 32 x 32 tile."""
    if kind == FLOOR:
        # Flagstones of 16 pixels with dark joints, each stone a little
        # lighter or darker than its neighbours.
        if x % 16 == 0 or y % 16 == 0:
            return (38, 40, 48, 255)
        shade = ((x // 16) * 7 + (y // 16) * 13) % 3 * 6
        return (78 + shade, 82 + shade, 94 + shade, 255)
    if kind == WALL:
        # Bricks of 16 x 8, every other row shifted by half a brick.
        shift = 8 if (y // 8) % 2 else 0
        if y % 8 == 0 or (x + shift) % 16 == 0:
            return (22, 18, 20, 255)
        lit = 10 if y % 8 == 1 else 0
        return (64 + lit, 46 + lit, 42 + lit, 255)
    if kind == CANAL:
        ripple = 14 if (x + 2 * y) % 11 == 0 else 0
        return (18 + ripple, 44 + ripple, 62 + ripple * 2, 255)
    # The carpet: deep red with a gold thread near its edges.
    if x in (3, 28) or y in (3, 28):
        return (196, 160, 64, 255)
    return (128, 24, 30, 255)


def terrain_png(mc):
    """The four tiles side by side in a 64 x 64 picture, in the clips'
    order: floor, wall, canal, carpet."""
    pixels = []
    for y in range(64):
        row = []
        for x in range(64):
            row.append(_tile((y // 32) * 2 + x // 32, x % 32, y % 32))
        pixels.append(row)
    return mc.rgba_png(64, 64, pixels)


def build(mc, pack_source):
    folder = os.path.join(pack_source, "z2u", "scene", "scene_%06d" % MAP_ID, "output")
    scene = mc.scene_xml(cells(), NAME, "%06d" % MAP_ID, BLOCKED_TILES)
    mc.write(os.path.join(folder, "scene.xml"), scene.encode("utf-8"))
    mc.write(os.path.join(folder, "terrain.png"), terrain_png(mc))
