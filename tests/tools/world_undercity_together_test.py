"""Two links' players of Dawnwatch in its under-city see each other there,
as on a plain map: the later arrival is shown the first, the first is told
of him, the later stands apart from the first (not on his cell, their names
over each other), and a leave takes him off the other's map. A player outside every
legion who enters the under-city stands in it alone: neither side is
shown the other."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_base  # noqa: E402
import world_arrivals  # noqa: E402
import world_dungeons  # noqa: E402
from game_server import MAP_KIND_AT  # noqa: E402

ENTER_CITY, LEAVE_CITY = 0x7903, 0x7905
WOLF_DEN = 1
CELL = world_arrivals.CELL
ASTER, LARK, WREN = wt.ASTER, wt.LARK, world_base.NEW_ROLE_ID


def shown(frames):
    return sorted(wt.figures(frames)[0])


def gone(frames):
    return wt.figures(frames)[1]


def into_city(client):
    """The frames of the arrival; a failure when the entry brought no map
    of the under-city."""
    entries = wh.of(client.ask(ENTER_CITY, struct.pack("<I", WOLF_DEN)), wt.MAP_ENTRY)
    if not entries or entries[-1][1][MAP_KIND_AT] != world_dungeons.UNDER_CITY_KIND:
        raise AssertionError("the under-city's entry brought %s" % entries)
    return client.ask(wt.MAP_READY)


def members_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    for c in (aster, lark):
        wt.join(c)
    # Each walks off the meadow into the under-city, Aster first.
    into_city(aster)
    lark.marked()
    aster.marked()
    arrival = into_city(lark)
    lark_saw, aster_told = wt.figures(arrival)[0], wt.figures(aster.marked())[0]
    if (sorted(lark_saw), sorted(aster_told)) != ([ASTER], [LARK]):
        faults.append("in Dawnwatch's under-city Lark was shown %s, Aster %s" % (sorted(lark_saw), sorted(aster_told)))
    else:
        cells = [(x // CELL, y // CELL) for _n, _u, x, y, _f in (lark_saw[ASTER], aster_told[LARK])]
        if world_arrivals.near(*cells):
            faults.append("Lark arrived at %s, beside Aster at %s: their names touch" % (cells[1], cells[0]))
    # Lark leaves by the function menu: off Aster's map.
    lark.ask(LEAVE_CITY)
    lark.ask(wt.MAP_READY)
    if not gone(aster.marked()):
        faults.append("Lark's leave of the under-city did not take him off Aster's map")
    aster.close()
    lark.close()
    return faults


def outsider_faults(w):
    faults = []
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    into_city(aster)
    aster.marked()
    wren = wt.enter(w, "newcomer", WREN)
    wren_saw = shown(into_city(wren))
    aster_saw = shown(aster.marked())
    if wren_saw or aster_saw:
        faults.append("Wren, in no legion, was shown %s in the under-city, Aster %s" % (wren_saw, aster_saw))
    aster.close()
    wren.close()
    return faults


def main():
    faults = wd.each_world((members_faults, outsider_faults), lambda: wh.World(wt.ROSTER_FLAGS))
    return wd.printed(faults, "Dawnwatch's members see each other in its under-city, one outside every legion does not")


if __name__ == "__main__":
    sys.exit(main())
