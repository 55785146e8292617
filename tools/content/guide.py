"""The new-player guide's sample content: the global script
new_player/new_player.ini (texts of the skip box and the touch hints, the
mission lists), the guide of the sample mission 105 "First Steps"
(new_player/105.ini: darken the screen, point at the mission's tracker row
with an arrow and a text box beside it, end when the row is touched or the
box's cross skips it), the secondary guides of the blood-soul divining
window (new_player/second_21.ini), the stable (second_22.ini) and the hall
of heroes (second_23.ini), which the stand-in world asks for the first time
each of those windows opens in a login, the text box,
note and skip button pictures and the arrow animation.

  guide.build(mc, pack_source)    called by make_content.py's build()

The guide starts only for mission 105, which only the stand-in world's
--guide flag (and the play-through's guide step) sends: the rest of the
sample road is unchanged. res://system.ini carries "[Switch]
NewPlayerHelper = true".
"""

import os

import cell_writer

MISSION = 105

GLOBAL = """; Settings of every new-player guide.
[NewPlayerGlobal]
missions_check = 105
mission_check_get = 105

[lvup]

[Second]
Cover =

[Text]
step_over = Skip the guide? You can find every task in the tracker.
touch_to_next = (touch to go on)
touch_to_end = (touch to close)
"""

# One blank separates action words, so texts with blanks come from aliases.
MISSION_GUIDE = """; The guide of the sample mission "First Steps": the tracker row of the
; new task, darkened around, with an arrow and a text box.
[Condition]
RestartAccess = 1

[Alias]
hint = New task! Touch it to begin.
; Kept on the row when the tracker rebuilds its rows.
arrow = uieffect/uieffect_000001/output/uieffect.xml

[1]
; The text box beside the row (offet: none for the row, 140 right and 15
; down for the box), its red cross the way out.
InitAction = darken create:tasklist,take,text=@hint@|offet(0%0%140%15),@arrow@
EndedAction = destroy
"""


# The secondary guides the stand-in world asks for by number (0x351b): one
# for each window, pointing at what the player does there first.
BLOOD_SOUL_GUIDE = 21
MOUNT_GUIDE = 22
HEROES_GUIDE = 23

SECOND_GUIDES = {
    BLOOD_SOUL_GUIDE: """; The blood-soul divining window: divine once, then the first card drawn.
; A player who already holds a blood soul is shown the card at once. The
; card's box goes to its left (flip): to its right the pack's later cards
; would be drawn over it.
[Alias]
divine = Divine here to draw a blood-soul card.
card = Your card! Drag it onto a free slot.
arrow = uieffect/uieffect_000001/output/uieffect.xml

[1]
InitAction = if:hasXuehun,goto:2 darken create:xuehun/ui_xuehun.gui.xml,kuang1,text=@divine@,@arrow@
EndedAction = destroy

[2]
InitAction = darken create:new_blood_soul,1,text=@card@|flip,@arrow@
EndedAction = destroy
""",
    MOUNT_GUIDE: """; The stable: ride the chosen mount. A rider has nothing to learn here.
; RIDE stands at the window's right edge: the box goes to its left (flip).
[Alias]
ride = Touch RIDE to mount up.
arrow = uieffect/uieffect_000001/output/uieffect.xml

[1]
InitAction = if:rideMount,goto:2 darken create:zuoqi_ui/ui_zuoqi1.gui.xml,b1,text=@ride@|flip,@arrow@
EndedAction = destroy

[2]
InitAction = exit
""",
    HEROES_GUIDE: """; The hall of heroes: a robot of the first row still to challenge. The
; target "group|n" names the button "zy" + (n + 1), the row's slot n + 1: "0|1"
; is the third robot, as the sample hall's second (slot 1) is challenged already.
[Alias]
challenge = Challenge this hero's robot.
arrow = uieffect/uieffect_000001/output/uieffect.xml

[1]
InitAction = darken create:yld_pk,0|1,text=@challenge@,@arrow@
EndedAction = destroy
""",
}


def arrow_frame(size=36):
    """An arrow pointing up and to the left, its tip at the frame's corner."""
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            head = x + y < size * 0.55
            shaft = abs(x - y) < size * 0.12 and x + y < size * 1.7
            edge = x + y < size * 0.55 + 3 or (abs(x - y) < size * 0.12 + 2 and x + y < size * 1.7 + 2)
            if head or shaft:
                row += bytes((255, 214, 40, 255))
            elif edge:
                row += bytes((90, 50, 0, 255))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return (size, size, rows)


def cross_png(mc, size, rgb):
    """The skip button: a white cross on a red square, so that it reads as
    the way out."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            inner = 5 <= x < size - 5 and 5 <= y < size - 5
            if inner and (abs(x - y) <= 1 or abs(x + y - (size - 1)) <= 1):
                row.append((255, 255, 255, 255))
            else:
                row.append(rgb + (255,))
        rows.append(row)
    return mc.rgba_png(size, size, rows)


def arrow_effect(kit, folder, file_name, sprite_name):
    """A small bounce towards the tip, looping."""
    sheet = cell_writer.Sheet()
    sprite = cell_writer.Sprite(sprite_name, sheet)
    frame = arrow_frame()
    sprite.animation("play", [(frame, 4 + d, 4 + d) for d in (0, 1, 2, 3, 4, 3, 2, 1)])
    kit.write_cell(folder, file_name, "effect", sheet, [sprite])


def build(mc, pack_source):
    folder = os.path.join(pack_source, "new_player")
    mc.write(os.path.join(folder, "new_player.ini"), GLOBAL.encode("utf-8"))
    mc.write(os.path.join(folder, "%d.ini" % MISSION), MISSION_GUIDE.encode("utf-8"))
    for number, text in SECOND_GUIDES.items():
        mc.write(os.path.join(folder, "second_%d.ini" % number), text.encode("utf-8"))
    mc.picture(os.path.join(folder, "rw3.png"), 220, 56, (40, 52, 80))
    mc.picture(os.path.join(folder, "text_frame.png"), 64, 64, (30, 40, 70))
    mc.write(os.path.join(folder, "close_normal.png"), cross_png(mc, 26, (180, 50, 40)))
    mc.write(os.path.join(folder, "close_select.png"), cross_png(mc, 26, (130, 30, 25)))
    arrow_effect(mc, os.path.join(pack_source, "uieffect", "uieffect_000001", "output"), "uieffect.xml", "000001")
    arrow_effect(mc, os.path.join(pack_source, "uieffect", "uieffect_000002", "output"), "yindao.xml", "yindao")
