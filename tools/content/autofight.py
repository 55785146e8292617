"""Sample content of the automatic fight's windows: the settings window, the
pick-up window, the number keypad they open, the item pictures of the two
sample potions and the windows' texts. Built by make_content.py, which hands
over its own layout helpers (`mc`)."""

import os

# The stand-in world's potions (tools/standin/world_autofight.py): icon ->
# (colour, word).
POTION_ICONS = {501: ((200, 60, 60), "HP"), 502: ((60, 90, 200), "MP")}

LOCKED = "ff6e6e6e"
OPEN = "ff3cb45a"
HINT = "ffd2a03c"


def boxed_label(mc, name, x, y, w, h, text, size=14):
    """A label on a dark field (a touch reaches it)."""
    return mc.el("UELabel", name, x, y, w, h, "ff16202e", text=text, textColor="ffffffff", textFont="Arial",
                 textFontSize=size)


def fight_window(mc):
    """guaji/ui_fuzhubaohu.gui.xml: switches left and right, the two potion
    rows, the reply text, the start switch; the potion choice panel below,
    hidden until a list arrives."""
    t = mc.toggle
    childs = [
        mc.label("title", 20, 10, 300, 24, "Auto fight", textFontSize=18),
        t("button6", 20, 48, 150, 30, "Auto revive"),
        t("button5", 20, 86, 150, 30, "Answer invites"),
        t("button4", 20, 124, 150, 30, "Option 1"),
        t("button9", 20, 162, 150, 30, "Option 2"),
        t("button3", 190, 48, 150, 30, "Auto buy"),
        mc.image("gn1", 346, 54, 18, 18, LOCKED), mc.image("sm1", 368, 54, 18, 18, HINT),
        mc.image("gn2", 346, 54, 18, 18, OPEN),
        t("button8", 190, 86, 150, 30, "Special skill"),
        mc.image("gn8", 346, 92, 18, 18, LOCKED), mc.image("sm3", 368, 92, 18, 18, HINT),
        mc.image("gn9", 346, 92, 18, 18, OPEN),
        mc.label("hpword", 190, 130, 80, 20, "HP below"),
        boxed_label(mc, "textbox1", 270, 126, 40, 28, "50"),
        mc.label("hppct", 312, 130, 20, 20, "%"),
        mc.canvas("xiala1", 390, 120, 44, 44, "ff16202e"),
        mc.label("mpword", 190, 172, 80, 20, "MP below"),
        boxed_label(mc, "textbox2", 270, 168, 40, 28, "50"),
        mc.label("mppct", 312, 172, 20, 20, "%"),
        mc.canvas("xiala2", 390, 166, 44, 44, "ff16202e"),
        t("button7", 20, 210, 150, 30, "Auto reply"),
        mc.text_input("kuang", 190, 210, 244, 30),
        t("kqgj", 20, 254, 150, 36, "Auto fight on", bg=mc.ACCENT),
        mc.button("sqsz", 190, 254, 150, 36, "Pick-up"),
        mc.button("close", 440, 6, 34, 28, "X", mc.BUTTON_ALT),
        mc.canvas("kw1", 20, 300, 440, 64, "ff16202e", [
            mc.el("UEScrollPan", "xia", 4, 4, 432, 56, None, [mc.canvas("xia1", 0, 2, 52, 52)],
                  ShowSlider="false", EnableElasticity="true", EnableScrollH="true"),
        ], visible=False),
    ]
    return mc.root("ui_fuzhubaohu", 480, 370, childs)


def pickup_window(mc):
    """guaji/ui_fuzhubaohu_xuan.gui.xml: the two free options on the left,
    the two VIP options (their level in userTag) on the right, each with a
    mark for a level reached and two for one not reached."""
    t = mc.toggle
    childs = [
        mc.label("title", 20, 10, 300, 24, "Pick-up", textFontSize=18),
        t("button1", 20, 50, 150, 30, "Skip white"),
        t("button2", 20, 92, 150, 30, "Skip blue"),
        t("button3", 190, 50, 150, 30, "VIP white", userTag=2),
        mc.image("t3", 346, 56, 18, 18, OPEN),
        mc.image("t31", 346, 56, 18, 18, LOCKED), mc.image("t32", 368, 56, 18, 18, HINT),
        t("button4", 190, 92, 150, 30, "VIP blue", userTag=3),
        mc.image("t4", 346, 98, 18, 18, OPEN),
        mc.image("t41", 346, 98, 18, 18, LOCKED), mc.image("t42", 368, 98, 18, 18, HINT),
        mc.button("close", 356, 6, 34, 28, "X", mc.BUTTON_ALT),
    ]
    return mc.root("ui_fuzhubaohu_xuan", 400, 150, childs)


def keypad(mc):
    """shangdian/ui_shuzishuru.gui.xml: the typed number, ten digits, delete,
    enter and close."""
    childs = [boxed_label(mc, "shuziinput", 20, 14, 240, 30, "0", 18)]
    for d in range(10):
        col, row = (d - 1) % 3 if d else 1, (d - 1) // 3 if d else 3
        childs.append(mc.button(str(d), 20 + 62 * col, 54 + 40 * row, 56, 34, str(d)))
    childs += [
        mc.button("del", 206, 54, 54, 34, "Del", mc.BUTTON_ALT),
        mc.button("enter", 206, 94, 54, 74, "OK", mc.ACCENT),
        mc.button("close", 206, 174, 54, 34, "X", mc.BUTTON_ALT),
        mc.canvas("framebody", 0, 0, 1, 1),
    ]
    return mc.root("ui_shuzishuru", 280, 220, childs)


def layouts(mc):
    return {
        "guaji/ui_fuzhubaohu.gui.xml": fight_window(mc),
        "guaji/ui_fuzhubaohu_xuan.gui.xml": pickup_window(mc),
        "shangdian/ui_shuzishuru.gui.xml": keypad(mc),
    }


def texts():
    return {
        "menu.txt": {
            221: "Choose",
            222: "Later",
            223: "Your potions can be chosen now. Choose a health potion?",
        },
        "warning.txt": {
            # The line over the hero while the fight runs: fighting, on an
            # auto-run's way, gathering.
            61: "Auto fighting",
            524: "Auto fighting: gathering",
            525: "Auto fighting: on the way",
            188: "No {0%s} left in the bag.",
            222: "Not enough gold to buy the potion.",
            317: "Auto buy needs a higher VIP level.",
            318: "The special skill needs a higher VIP level.",
            400: "This needs VIP level {0%d}.",
            401: "White items are skipped. Pick them up with VIP instead?",
            402: "Blue items are skipped. Pick them up with VIP instead?",
            403: "VIP picks up white items. Skip them instead?",
            404: "VIP picks up blue items. Skip them instead?",
        },
    }


def build(mc, pack_source):
    """Writes the layouts, the potion pictures and the texts into the pack source."""
    for name, text in layouts(mc).items():
        mc.write(os.path.join(pack_source, "ui_edit", name), text.encode("utf-8"))
    for icon, (rgb, word) in POTION_ICONS.items():
        mc.write(os.path.join(pack_source, "item", "%d.png" % icon), mc.text_png(36, 36, word, rgb))
    for table, entries in texts().items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
