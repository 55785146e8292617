"""The player lists' shared layout: a row of text columns with its
selection button and separator under it, and a page of the social frame
holding such a list in the frame's body. The nearby-players page
(social.py) and the friend and foe pages (friends.py) are built from them.
Helpers only: the caller hands over make_content's `mc`."""

ROW = (640, 48)


def row(mc, name, columns, before=(), after=()):
    """The row layout `name`: `before` children, a label per (name, x,
    width) column, `after` children, then the full-row button "xuanzhong"
    and the separator "xian1"."""
    w, h = ROW
    labels = [mc.label(n, x, 14, cw, 20, "", textFontSize=16, focus=False) for n, x, cw in columns]
    return mc.root(name, w, h, list(before) + labels + list(after) + [
        mc.button("xuanzhong", 0, 0, w, h - 2, "", "00000000"),
        mc.image("xian1", 0, h - 2, w, 2, "ff5a6a82", focus=False),
    ], bg="00000000")


def page(mc, name, row_file, panel, list_colour, list_height, controls):
    """The page layout `name`: the frame's body in `panel`, the scrolling
    list "nrk" of `list_height` with its row template "1" read from
    `row_file`, then the page's `controls`."""
    w, h = ROW
    return mc.hud_root(name, [
        mc.canvas("totalcontainers", 40, 64, 720, 380, panel, focus=False),
        mc.scroll("nrk", 50, 74, w, list_height, list_colour),
        mc.file_node("1", 50, 74, w, h, row_file),
    ] + list(controls))
