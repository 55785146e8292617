"""The role creation's pictures, from the art of Debian's freedink-data
package (Python 3 standard library only), for tools/make_content.py.

Each class of the carousel (four families, two genders) is one figure of
the package: its dark silhouette, tinted by race, is the class's shadow in
the carousel ("roleshadow/<race-1><pair>.png"), and the figure itself,
twice its size on a lit backdrop, is the class's portrait
("create/create<N>a.png" for gender 0, "...b.png" for gender 1, N = 2 x
family position + race).
"""

import os

import cell_writer
import dink_art

# (family position, gender) -> (art folder, facing). Family positions 0..3
# are professions 1, 11, 31 and 21, the order the portraits count in.
CLASS_ART = {
    (0, 0): ("Dink/sword/idle", 2), (0, 1): ("People/Maiden/Red", 3),
    (1, 0): ("Dink/bow/idle", 2), (1, 1): ("People/Girl", 3),
    (2, 0): ("People/Knight/Blue", 3), (2, 1): ("People/Maiden/Blue", 3),
    (3, 0): ("Dink/hit/magic", 2), (3, 1): ("People/Maiden/Brown", 3),
}
# The carousel's pairs in order: (profession, gender) as the scene's class table.
PAIRS = [(1, 0), (1, 1), (11, 0), (11, 1), (31, 0), (31, 1), (21, 0), (21, 1)]
FAMILY_OF = {1: 0, 11: 1, 31: 2, 21: 3}

SHADOW_SIZE = (80, 120)
# The portrait stands above the carousel's left figures on the 480-high screen.
PORTRAIT_SIZE = (160, 220)
# Silhouette tints of race 1 (humans) and race 2 (demons).
SHADOW_TINT = {1: (14, 16, 30), 2: (34, 12, 16)}
# Backdrop of the portraits: race 1 cool, race 2 warm; gender 1 a little lighter.
BACKDROP = {1: (70, 96, 150), 2: (140, 70, 76)}


def _frame(folder, facing):
    """The first frame of one facing: (width, height, rows of RGBA bytes)."""
    return dink_art.frame_of(folder, 0, facing)


def _scaled(frame, scale):
    """Nearest-neighbour resize: (width, height, [[(r, g, b, a)]])."""
    w, h, rows = frame
    nw, nh = max(1, int(w * scale)), max(1, int(h * scale))
    out = []
    for y in range(nh):
        src = rows[min(h - 1, int(y / scale))]
        out.append([tuple(src[4 * min(w - 1, int(x / scale)):4 * min(w - 1, int(x / scale)) + 4])
                    for x in range(nw)])
    return nw, nh, out


def _paste(canvas, figure, left, top, colour=None, alpha=255):
    """Lays a figure's opaque pixels on a canvas of RGBA lists; with a colour,
    as a silhouette of that colour."""
    fw, fh, pixels = figure
    for y in range(fh):
        for x in range(fw):
            p = pixels[y][x]
            if p[3] == 0:
                continue
            cy, cx = top + y, left + x
            if 0 <= cy < len(canvas) and 0 <= cx < len(canvas[0]):
                canvas[cy][cx] = (tuple(colour) + (alpha,)) if colour else p


def _png(canvas):
    return cell_writer.png_rgba(len(canvas[0]), len(canvas), [b"".join(bytes(p) for p in row) for row in canvas])


def shadow_png(folder, facing, race):
    """The class's silhouette standing on the bottom edge, centred."""
    w, h = SHADOW_SIZE
    frame = _frame(folder, facing)
    figure = _scaled(frame, min(1.0, (w - 4) / frame[0], (h - 4) / frame[1]))
    canvas = [[(0, 0, 0, 0)] * w for _ in range(h)]
    _paste(canvas, figure, (w - figure[0]) // 2, h - figure[1], SHADOW_TINT[race], 235)
    return _png(canvas)


def portrait_png(folder, facing, race, gender):
    """The class's figure, twice its size where it fits, on a backdrop lit
    from the top, inside a light edge."""
    w, h = PORTRAIT_SIZE
    base = BACKDROP[race]
    lift = 1.15 if gender else 1.0
    canvas = []
    for y in range(h):
        f = lift * (1.25 - 0.6 * y / h)
        fill = tuple(max(0, min(255, int(c * f))) for c in base) + (255,)
        canvas.append([fill] * w)
    edge = tuple(min(255, c + 90) for c in base) + (255,)
    for y in range(h):
        for x in range(w):
            if x < 2 or y < 2 or x >= w - 2 or y >= h - 2:
                canvas[y][x] = edge
    frame = _frame(folder, facing)
    figure = _scaled(frame, min(2.0, (w - 16) / frame[0], (h - 24) / frame[1]))
    _paste(canvas, figure, (w - figure[0]) // 2, h - 12 - figure[1])
    return _png(canvas)


# The download slideshow's six characters: (race, family position) by name.
SLIDES = {
    "humanWarrior": (1, 0), "humanMage": (1, 3), "humanHealer": (1, 2),
    "demonWarrior": (2, 0), "demonMage": (2, 3), "demonHealer": (2, 2),
}


def slide_rows(name, width, height):
    """A download slide: the character's figure (gender 0 of its family),
    as large as fits under a caption band, on its race's backdrop lit from
    the top, inside a light edge; rows of RGBA tuples."""
    race, family = SLIDES[name]
    base = BACKDROP[race]
    canvas = []
    for y in range(height):
        f = 1.3 - 0.7 * y / height
        canvas.append([tuple(max(0, min(255, int(c * f))) for c in base) + (255,)] * width)
    edge = tuple(min(255, c + 90) for c in base) + (255,)
    for y in range(height):
        for x in range(width):
            if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
                canvas[y][x] = edge
    folder, facing = CLASS_ART[(family, 0)]
    frame = _frame(folder, facing)
    room = height - 70
    figure = _scaled(frame, min(3.0, (width - 40) / frame[0], room / frame[1]))
    _paste(canvas, figure, (width - figure[0]) // 2, height - 16 - figure[1])
    return canvas


def write_role_pictures(big, write):
    """Every shadow and portrait the role creation can show, under the
    layout tree's big_picture/ folder; `write(path, bytes)` writes a file."""
    for race in (1, 2):
        for k, (profession, gender) in enumerate(PAIRS):
            folder, facing = CLASS_ART[(FAMILY_OF[profession], gender)]
            write(os.path.join(big, "roleshadow", "%d%d.png" % (race - 1, k)), shadow_png(folder, facing, race))
    for (family, gender), (folder, facing) in CLASS_ART.items():
        for race in (1, 2):
            n = 2 * family + race
            write(os.path.join(big, "create", "create%d%s.png" % (n, "b" if gender else "a")),
                  portrait_png(folder, facing, race, gender))
