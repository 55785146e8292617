"""The download scenes' loading animation (Python 3 standard library only),
for tools/make_content.py: "uieffect/loadingRes/maploading.xml", sprite
"tiles", the picture the screen shows behind its bar while the packs come.

Every frame is two parts: one backdrop wider and taller than any window
the client opens (an evening meadow under a lit sky), centred on the
animation's point, and a spark of freedink-data's "Effects/Magic" drifting
across its sky. The backdrop is one clip of the sheet that all frames
share, so the sheet stays small.
"""

import math
import os

import cell_writer
import dink_art

WIDTH, HEIGHT = 1280, 800
HORIZON = 500
# The loop, at the scene's 0.1 s a frame: the backdrop stays six seconds
# before the slideshow follows.
FRAMES = 60


def _mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


# (sky top, sky at the horizon, hills, ground near, ground far below): the
# download's evening first, then the loading scene's other hours of the day.
EVENING = ((18, 30, 64), (70, 104, 150), (28, 64, 52), (46, 98, 64), (22, 50, 36))
HOURS = (EVENING,
         ((96, 60, 96), (236, 170, 120), (70, 64, 80), (84, 120, 70), (40, 62, 40)),
         ((60, 120, 200), (170, 210, 240), (60, 110, 80), (86, 150, 80), (44, 90, 48)),
         ((120, 70, 60), (240, 150, 80), (80, 56, 60), (96, 110, 60), (46, 52, 34)),
         ((6, 8, 24), (30, 40, 80), (14, 24, 30), (22, 44, 36), (10, 20, 18)))


def backdrop(hours=EVENING):
    """(width, height, rows of RGBA bytes): sky, a line of hills, meadow."""
    sky_top, sky_low, hill, ground_top, ground_low = hours
    rows = []
    for y in range(HEIGHT):
        if y < HORIZON:
            sky = bytes(_mix(sky_top, sky_low, y / HORIZON) + (255,))
            row = bytearray(sky * WIDTH)
            # The hills rise above the horizon as two slow waves.
            for x in range(0, WIDTH, 8):
                top = HORIZON - 60 - 36 * math.sin(x / 170.0) - 18 * math.sin(x / 61.0 + 1.3)
                if y >= top:
                    row[4 * x:4 * (x + 8)] = bytes(hill + (255,)) * min(8, WIDTH - x)
            rows.append(bytes(row))
        else:
            rows.append(bytes(_mix(ground_top, ground_low, (y - HORIZON) / (HEIGHT - HORIZON)) + (255,)) * WIDTH)
    return WIDTH, HEIGHT, rows


def _xml(sheet, parts, frames):
    """The cell XML of one sprite "tiles" with one animation of multi-part frames."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<cell>", "<IMAGE_TYPE>png</IMAGE_TYPE>",
             "<IMAGE_TILE>false</IMAGE_TILE>", "<IMAGE_GROUP>false</IMAGE_GROUP>", "<resource>",
             '<images index="0" name="tiles" output_file="png" output_type="group" size="%d">'
             "<ImageInfo>png24</ImageInfo>" % len(sheet.clips)]
    for i, (x, y, w, h) in enumerate(sheet.clips):
        lines.append('<clip index="%d" x="%d" y="%d" width="%d" height="%d" data=""/>' % (i, x, y, w, h))
    lines.append("</images>")
    lines.append('<sprite index="0" name="tiles" images_name="tiles" scene_part_count="%d" scene_frame_count="%d" '
                 'cd_part_count="0" cd_frame_count="1" animate_count="1" complexMode="false">'
                 % (len(parts), len(frames)))
    for i, (tile, x, y) in enumerate(parts):
        lines.append('<scene_part index="%d" tile="%d" x="%d" y="%d" z="0" trans="0" alpha="1" rotate="0" '
                     'scaleX="1" scaleY="1" anchorX="0" anchorY="0"/>' % (i, tile, x, y))
    for i, frame in enumerate(frames):
        lines.append('<scene_frame index="%d" data_size="%d" data="%s"/>'
                     % (i, len(frame), "".join("%d," % p for p in frame)))
    lines.append('<cd_frame index="0" data_size="0" data=""/>')
    steps = "".join("%d," % i for i in range(len(frames)))
    zeros = "".join("0," for _ in frames)
    lines.append('<frames names="5,tiles," counts="%d," animates="{%s}," cd_map="{%s}," cd_atk="{%s}," '
                 'cd_def="{%s}," cd_ext="{%s}," alpha="{%s},"/>'
                 % (len(frames), steps, zeros, zeros, zeros, zeros, "".join("1," for _ in frames)))
    lines += ["</sprite>", "</resource>", "</cell>"]
    return "\n".join(lines) + "\n"


def write_loading_animation(res, write):
    """res/uieffect/loadingRes/maploading.xml and its sheet tiles.png."""
    sheet = cell_writer.Sheet(limit=WIDTH)
    parts = [(sheet.add(backdrop()), -WIDTH // 2, -HEIGHT // 2)]
    sparks = dink_art.animation("Effects/Magic")
    sparks = sparks[sorted(sparks)[0]]
    tiles = [sheet.add(spark) for spark in sparks]
    frames = []
    for i in range(FRAMES):
        # Across the sky from left to right, rising a little, its own
        # pictures played over and over on the way.
        spark = sparks[i % len(sparks)]
        x = -400 + 800 * i // (FRAMES - 1) - spark[0] // 2
        y = -200 - 60 * i // (FRAMES - 1) - spark[1] // 2
        parts.append((tiles[i % len(sparks)], x, y))
        frames.append([0, len(parts) - 1])
    folder = os.path.join(res, "uieffect", "loadingRes")
    write(os.path.join(folder, "tiles.png"), sheet.png())
    write(os.path.join(folder, "maploading.xml"), _xml(sheet, parts, frames).encode("utf-8"))


def write_loading_backgrounds(res, write):
    """The loading scene's five backgrounds ("res://fonts/loadingbg01.png" to
    05): the download's meadow at five hours of the day, as large as the
    download's backdrop, so no window shows an edge around it."""
    for n, hours in enumerate(HOURS, start=1):
        write(os.path.join(res, "fonts", "loadingbg0%d.png" % n), cell_writer.png_rgba(*backdrop(hours)))
