"""Sample content of a level up (uieffect/shengji/shengji.xml): its
"gipingmuf", the HUD's full-screen cartoon (a gold LEVEL UP banner that
comes up, holds and fades), and its "renwu", the stars that rise on the
unit whose level rose. The sample world raises a level from experience
(tools/standin/world_levels.py), so both are seen. Built by
make_content.py, which hands over its own helpers (`mc`).

  level_up.build(mc, pack_source)
"""

import os

BANNER_W, BANNER_H = 320, 64
GOLD, INK = (196, 142, 30), (255, 246, 205)
# The banner's opacity step by step: in, held, out.
FADE = (110, 190) + (255,) * 14 + (190, 110)
# The stars on the unit: a little smaller than the art, over its middle.
STARS_SCALE, STARS_LIFT = 0.8, 30


def banner_frames(mc):
    rows = mc.text_rows(BANNER_W, BANNER_H, "LEVEL UP", GOLD, INK)
    frames = []
    for alpha in FADE:
        data = [b"".join(bytes((r, g, b, a * alpha // 255)) for r, g, b, a in row) for row in rows]
        frames.append((BANNER_W, BANNER_H, data))
    return frames


def star_frames(mc):
    anim = mc.dink_art.animation("Effects/Stars")
    return [mc.shrunk_frame(f, STARS_SCALE) for f in anim[sorted(anim)[0]]]


def build(mc, pack_source):
    sheet = mc.cell_writer.Sheet()
    banner = mc.cell_writer.Sprite("gipingmuf", sheet)
    banner.animation("play", [(f, -(f[0] // 2), -(f[1] // 2)) for f in banner_frames(mc)])
    stars = mc.cell_writer.Sprite("renwu", sheet)
    stars.animation("play", [(f, -(f[0] // 2), -(f[1] // 2) - STARS_LIFT) for f in star_frames(mc)])
    mc.write_cell(os.path.join(pack_source, "uieffect", "shengji"), "shengji.xml", "effect", sheet, [banner, stars])
