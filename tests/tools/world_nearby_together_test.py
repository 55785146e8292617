"""The nearby list of a player names the players of other links his map
shows him, beside the world's own: Lark, on the meadow with Aster and
Thorne, finds both there; Aster gone to the world boss's map leaves it,
and is named again once he is back; a login of another role of the account
takes the old role off the list and puts the new one on."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402

NEARBY = 0x220A
BOSS, LEAVE_BOSS = 0x6900, 0x6902
THORNE = world_base.VETERAN_ROLE[0]


def nearby(client):
    """The names the nearby list gives, in its order."""
    (_flag, body), = wh.of(client.ask(NEARBY), NEARBY + 1)
    n, at, names = struct.unpack_from("<H", body)[0], 2, []
    for _ in range(n):
        at += 8 + 4 + 1 + 1 + 1 + 2
        name, at = wt.wd_string(body, at)
        names.append(name)
        at += 2 + 1
    return names


def nearby_faults(w):
    faults = []
    aster = wt.enter(w, "sample1", wt.ASTER)
    lark = wt.enter(w, "sample2", wt.LARK)
    thorne = wt.enter(w, "veteran", THORNE)
    base = [n for n in nearby(lark) if n not in ("Aster", "Thorne")]
    steps = [("all three on the meadow", None, ["Aster", "Thorne"]),
             ("Aster on the boss's map", lambda: (aster.ask(BOSS), aster.ask(wt.MAP_READY)), ["Thorne"]),
             ("Aster back", lambda: (aster.ask(LEAVE_BOSS), aster.ask(wt.MAP_READY)), ["Aster", "Thorne"])]
    for step, do, want in steps:
        if do is not None:
            do()
        got = [n for n in nearby(lark) if n not in base]
        if sorted(got) != sorted(want):
            faults.append("%s: Lark's nearby list names %s, want %s" % (step, got, want))
    # Thorne's own list names the two links' players, not himself.
    got = [n for n in nearby(thorne) if n not in base]
    if sorted(got) != ["Aster", "Lark"]:
        faults.append("Thorne's nearby list names %s, want Aster and Lark" % got)
    # Aster logs out and in again as the account's other role: Thorne's
    # list loses Aster; Lark, played on sample2's link already, is not named
    # twice.
    wt.log_out(aster)
    wren = wt.enter(w, "sample1", wt.LARK)
    got = [n for n in nearby(thorne) if n not in base]
    if got != ["Lark"]:
        faults.append("after Aster's login as Lark, Thorne's nearby list names %s" % got)
    for client in (wren, thorne, lark):
        client.close()
    return faults


def main():
    faults = wd.each_world((nearby_faults,), lambda: wh.World(wt.FLAGS))
    return wd.printed(faults, "the nearby list names the other links' players on the map")


if __name__ == "__main__":
    sys.exit(main())
