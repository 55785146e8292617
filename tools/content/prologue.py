"""The prologue's sample content: the script new_player/singleconfig.xml
(the character, the sample map "Meadow", two monsters and an old man,
and the steps: black bands and a dialogue, the wheel lesson and a walk to
the crossroads, the first monster shown by the camera and fought, the
soul skill and its lesson, the second monster, an arrow east and a walk
along the road, the closing lines and the fade), the guide
of the wheel lesson new_player/single.ini, the texts of table 10
(txt/single.txt) and the pictures the teaching and story screens show:
the dialogue box and portraits, the hand, the finger press and the arrow.

  prologue.build(mc, pack_source)    called by make_content.py's build()

Only the login menu's tutorial button plays it; the rest of the sample
road is unchanged.
"""

import math
import os

# Texts of table 10: names, the map's name and the dialogue lines.
TEXTS = {
    1: "Meadow",
    10: "Slash",
    11: "Cleave",
    12: "Soul Burst",
    20: "Wolf",
    21: "Pillbug",
    22: "Old Tamsin",
    100: "Wake up, traveller. The meadow is not safe today.",
    101: "Where am I? My head is spinning.",
    102: "Stand up and walk to the crossroads. Use the wheel at the bottom left.",
    103: "Look there: the beasts are coming down from the hill.",
    104: "I will drive them off!",
    105: "Well fought. Your soul is awake now: use its power.",
    106: "Follow the road east. The town is waiting.",
    110: "The meadow grew quiet again.",
    111: "But far beyond the hills, the war had only begun.",
}

# The start cell lies on the grass north-west of the crossroads of the
# sample map (20 x 15 cells; the roads run along row 7 and column 10), low
# enough that the hero stands clear of the opening's upper band.
START = (5, 6)

SCRIPT = """<?xml version="1.0" encoding="UTF-8"?>
<single>
  <user>
    <gen><a c="1"/></gen>
    <nation><a c="1"/></nation>
    <pro><a c="0"/></pro>
    <horse><n1 horse="0" hoffest="0"/><n2 horse="0" hoffest="0"/></horse>
  </user>
  <map x="%(x)d" y="%(y)d" dir="2" id="1" sound="1" name="1" cx="%(cx)d" cy="%(cy)d"/>
  <procfg>
    <p0 anim="1" type="1" pro="1" lv="10" hp="600" mp="200" speed="120" wspeed="100" hr="6" mr="4" rt="3">
      <pg name="slash"/>
      <skill><a name="cleave"/></skill>
      <soul name="soulburst"/>
    </p0>
  </procfg>
  <skilllist>
    <slash mp="0" lv="1" name="10" icon="1" type="1" w="1" h="1" range="2" cet="0" ct="1" ctype="0" min="18" max="26" anim="0" sound="0"/>
    <cleave mp="10" lv="1" name="11" icon="2" type="1" w="3" h="2" range="2" cet="0" ct="4" ctype="0" min="40" max="55" anim="0" sound="0"/>
    <soulburst mp="0" lv="1" name="12" icon="3" type="1" w="5" h="5" range="4" cet="0" ct="10" ctype="0" min="120" max="150" anim="0" sound="0" power="100"/>
  </skilllist>
  <mskilllist>
    <bite min="6" max="10" range="1" ct="4" cet="0" se="0" anim="0" mp="0" sound="0"/>
  </mskilllist>
  <md>
    <bonca name="20" lv="3" pic="201" ani="0" speed="40" hp="160" mp="20" shadow="0" pr="2" ar="4" atr="1" at="2" power="60" amin="4" amax="8"/>
    <pillbug name="21" lv="1" pic="202" ani="0" speed="30" hp="80" mp="0" shadow="0" pr="2" ar="3" atr="1" at="3" power="40" amin="2" amax="4"/>
  </md>
  <mlist>
    <m id="1" type="1"><s name="bite"/></m>
    <m id="2" type="2"/>
  </mlist>
  <nlist>
    <n id="1" x="6" y="8" pic="302" anim="0" shadow="0" name="22"/>
  </nlist>
  <guide>
    <blackscreen/>
    <dialog>
      <l id="100" dir="1" icon="2"/>
      <l id="101" dir="0"/>
      <l id="102" dir="1" icon="2"/>
    </dialog>
    <closeblackscreen/>
    <touchwheelteach/>
    <moveto><r x="9" y="6" w="3" h="3"/></moveto>
    <monster move="0">
      <m id="1" x="14" y="5" dir="1" reborn="0" patrol="1"/>
    </monster>
    <camera id="1" speed="8"/>
    <dialog>
      <l id="103" dir="1" icon="3"/>
      <l id="104" dir="0"/>
    </dialog>
    <restorecamera/>
    <monstermove/>
    <attackteach/>
    <attackmonster id="1"/>
    <unlocksoulskill/>
    <dialog><l id="105" dir="1" icon="2"/></dialog>
    <usesoulteach/>
    <monster move="1">
      <m id="2" x="13" y="10" dir="1" reborn="0" patrol="1"/>
    </monster>
    <attackmonster id="2"/>
    <arrow time="4" d="3" id="0"/>
    <dialog><l id="106" dir="1" icon="2"/></dialog>
    <automove x="15" y="7" dir="3"/>
    <removearrow/>
    <binfo><l id="110"/><l id="111"/></binfo>
    <over speed="5"/>
  </guide>
</single>
""" % {"x": START[0], "y": START[1], "cx": START[0] * 32 + 16, "cy": START[1] * 32 + 16}

# The wheel lesson's guide: the wheel's base lit, a hint beside it; it ends
# when the wheel is touched.
GUIDE = """; The prologue's wheel lesson.
[Alias]
hint = Drag the wheel to walk.
arrow = uieffect/uieffect_000001/output/uieffect.xml

[1]
InitAction = create:touchwheel,null,text=@hint@|arrow,@arrow@
EndedAction = destroy
"""


def _figure(width, height, skin, cloth, hair):
    """A bust on a clear ground: hair, a face with eyes, shoulders."""
    cx = width / 2.0
    head_r = width * 0.22
    head_y = height * 0.36
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx, dy = x + 0.5 - cx, y + 0.5 - head_y
            in_head = dx * dx + dy * dy <= head_r * head_r
            shoulders = y > height * 0.62 and abs(x + 0.5 - cx) < width * 0.42 - (height - y) * 0.2
            if in_head and dy < -head_r * 0.35:
                row.append(hair + (255,))
            elif in_head and abs(dy + head_r * 0.05) < 2 and abs(abs(dx) - head_r * 0.4) < 2:
                row.append((30, 30, 40, 255))
            elif in_head:
                row.append(skin + (255,))
            elif shoulders:
                row.append(cloth + (255,))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def _hand(width, height, alpha=255):
    """A pointing hand: a finger up from a round palm."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            finger = abs(x - width * 0.42) < width * 0.12 and y < height * 0.6
            dx, dy = (x - width * 0.5) / (width * 0.42), (y - height * 0.7) / (height * 0.3)
            palm = dx * dx + dy * dy <= 1.0
            edge = abs(x - width * 0.42) < width * 0.12 + 1.5 and y < height * 0.6 + 1 or dx * dx + dy * dy <= 1.15
            if finger or palm:
                row.append((250, 214, 170, alpha))
            elif edge:
                row.append((120, 80, 50, alpha))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def _ring_frame(size, radius, rgb):
    rows = []
    c = size / 2.0
    for y in range(size):
        row = bytearray()
        for x in range(size):
            d = math.hypot(x + 0.5 - c, y + 0.5 - c)
            row += bytes(rgb + (255,)) if abs(d - radius) < 2.0 else bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return (size, size, rows)


def _arrow_frame(width, height, right):
    """A wide arrow pointing left or right."""
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            u = x if right else width - 1 - x
            mid = abs(y + 0.5 - height / 2.0)
            head = u >= width * 0.55 and mid <= (width - u) * (height / 2.0) / (width * 0.45)
            shaft = u < width * 0.55 and mid <= height * 0.18
            row += bytes((255, 200, 40, 255)) if head or shaft else bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return (width, height, rows)


def _effects(kit, src):
    cw = kit.cell_writer
    # The finger press: a ring closing in on the wheel.
    sheet = cw.Sheet()
    sprite = cw.Sprite("gif", sheet)
    sprite.animation("play", [(_ring_frame(40, r, (255, 255, 255)), -20, -20) for r in (18, 15, 12, 9, 7, 9)])
    kit.write_cell(os.path.join(src, "uieffect", "shouzi"), "shouzhi.xml", "effect", sheet, [sprite])
    # The arrow: animation 0 points right and ends at its place (the right
    # side's), 1 points left and starts there (the left side's); each pushes
    # a little the way it points.
    sheet = cw.Sheet()
    sprite = cw.Sprite("gif", sheet)
    right, left = _arrow_frame(64, 40, True), _arrow_frame(64, 40, False)
    sprite.animation("right", [(right, -64 + d, -20) for d in (0, 2, 4, 6, 4, 2)])
    sprite.animation("left", [(left, -d, -20) for d in (0, 2, 4, 6, 4, 2)])
    kit.write_cell(os.path.join(src, "uieffect", "irow"), "irow.xml", "effect", sheet, [sprite])


def build(mc, pack_source):
    folder = os.path.join(pack_source, "new_player")
    mc.write(os.path.join(folder, "singleconfig.xml"), SCRIPT.encode("utf-8"))
    mc.write(os.path.join(folder, "single.ini"), GUIDE.encode("utf-8"))
    mc.merge_table(os.path.join(pack_source, "txt", "single.txt"), TEXTS)
    big = os.path.join(pack_source, "ui_edit", "res", "big_picture")
    # The dialogue box, the other speakers' portraits (2 the old man, 3 a
    # scout) and the own player's (gender 1, nation 1, either profession form).
    mc.picture(os.path.join(big, "djdh.png"), 520, 110, (28, 34, 52))
    mc.write(os.path.join(big, "djdh2.png"), mc.rgba_png(110, 130, _figure(110, 130, (230, 190, 150),
                                                                            (90, 70, 50), (200, 200, 200))))
    mc.write(os.path.join(big, "djdh3.png"), mc.rgba_png(110, 130, _figure(110, 130, (220, 180, 140),
                                                                            (60, 110, 60), (60, 40, 30))))
    own = mc.rgba_png(110, 130, _figure(110, 130, (240, 200, 160), (50, 80, 150), (120, 70, 30)))
    for profession in (0, 1):
        mc.write(os.path.join(big, "dialog", "djdh11_%d.png" % profession), own)
    mc.write(os.path.join(big, "hand.png"), mc.rgba_png(32, 40, _hand(32, 40)))
    _effects(mc, pack_source)
