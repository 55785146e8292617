"""Players the world puts on one cell of a shared map stand apart: two
logins at the same moment at the meadow's arrival, and a revive at the
gate (the meadow's arrival cell) next to a player who stands there, by the
script's answer and by the fight's own revive of a fallen player; the one
revived stands on his new cell for the next arrival too."""

import os
import struct
import sys
import threading

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team3_together_test as w3  # noqa: E402
import world_base  # noqa: E402
import world_maps  # noqa: E402

ASTER, LARK, THORNE = wt.ASTER, wt.LARK, w3.THORNE
REVIVE, PLACED = 0x3701, 0x9114
# The movement report's mode of a player standing (the header's flag).
STANDING = 2
AT_THE_GATE = b"\x00"
of = wh.of


# The client draws a player's name 130 pixels above his feet, a cell being
# 32: one standing fewer rows than that below another has his name over the
# other's figure; beside him on a row, names about two cells wide.
NAME_ABOVE, CELL, NAME_COLUMNS = 130, 32, 2


def clear(a, b):
    """Whether two players' cells keep each name off the other's figure
    and name."""
    return abs(a[0] - b[0]) > NAME_COLUMNS or abs(a[1] - b[1]) * CELL > NAME_ABOVE


def cell(client):
    return tuple((v - 16) // 32 for v in client.entered_at)


def at_once(w, logins):
    """Those logins, each on its own thread at the same moment: the clients."""
    out, start = {}, threading.Barrier(len(logins))

    def log_in(account, role):
        start.wait()
        out[role] = wt.arrive(w, account, role)

    threads = [threading.Thread(target=log_in, args=login) for login in logins]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return [out[role] for _account, role in logins]


def together_faults(w):
    """Two logins at once: one on the arrival, the other apart from him."""
    faults = []
    clients = at_once(w, (("sample1", ASTER), ("sample2", LARK)))
    cells = sorted(cell(c) for c in clients)
    if world_maps.HOME.arrival not in cells or not w3.apart(cells) or not clear(*cells):
        faults.append("two logins at once stood on %s" % cells)
    for c in clients:
        c.close()
    return faults


GO_TO, WAY = 0x9300, 0x9301
# Merchant Hale's cell on the meadow, the world map's row of him.
HALE = (14, 5)


def walk_end(client, goal=HALE):
    """The last point of the way the world answers a go-to of a cell of the
    client's map, or None."""
    bodies = [b for flag, b in of(client.ask(GO_TO, struct.pack("<HBHH", client.map_id, 1, *goal)), WAY)
              if flag == 0]
    if not bodies:
        return None
    n = struct.unpack_from("<H", bodies[-1])[0]
    return struct.unpack_from("<HH", bodies[-1], 2 + 4 * (n - 1)) if n else None


# The client talks to an NPC within 96 pixels of him; farther, it walks on
# towards him first (onto the one standing there).
NPC_REACH = 96


def in_reach(cell, npc=HALE):
    return ((cell[0] - npc[0]) ** 2 + (cell[1] - npc[1]) ** 2) * CELL * CELL <= NPC_REACH * NPC_REACH


def walk_faults(w):
    """Aster walks to Hale by the world map and stands there; Lark's walk
    to him ends apart from Aster in reach of Hale, and Thorne's, while Lark is still on his
    way, apart from both; once Lark stands on his goal and Aster has gone,
    a walk to Hale ends on Hale's cell again."""
    faults = []
    aster, lark = wt.arrive(w, "sample1", ASTER), wt.arrive(w, "sample2", LARK)
    first = walk_end(aster)
    if first != HALE:
        faults.append("Aster alone walked to %s, not Hale's %s" % (first, HALE))
    wt.report(aster, STANDING, *(v * 32 + 16 for v in HALE))
    second = walk_end(lark)
    if (second is None or not w3.apart([HALE, second]) or not clear(HALE, second)
            or not world_maps.walkable(lark.map_id, *second) or not in_reach(second)):
        faults.append("Lark's walk to Hale ended on %s, Aster standing on %s" % (second, HALE))
        second = second or HALE
    thorne = wt.arrive(w, "veteran", THORNE)
    third = walk_end(thorne)
    if (third is None or not w3.apart([HALE, second, third]) or not world_maps.walkable(thorne.map_id, *third)
            or not in_reach(third)):
        faults.append("Thorne's walk to Hale ended on %s, Aster on %s, Lark walking to %s" % (third, HALE, second))
    wt.report(lark, STANDING, *(v * 32 + 16 for v in second))
    aster.close(), thorne.close()
    wt.drop(aster), wt.drop(thorne)
    again = walk_end(lark)
    if again != HALE:
        faults.append("Lark's walk to Hale with nobody there ended on %s" % (again,))
    lark.close()
    return faults


def placed(frames):
    """The cell the revive's placing puts the player on, or None."""
    bodies = [b for flag, b in of(frames, PLACED) if flag == 0]
    return tuple(v // 32 for v in struct.unpack_from("<HH", bodies[-1])) if bodies else None


def fallen(client):
    """The player's fight knows him fallen (the world's own hit points at
    0), so the revive is the fight's to answer."""
    fight = client.link.combat
    with fight.lock:
        fight.player_hp = 0


def revive_faults(w, fight):
    """Aster stands on the gate's cell; Lark (apart) revives at the gate:
    on a cell apart from Aster's, told to the others where he stands, and
    Thorne's login afterwards apart from both."""
    faults = []
    how = "the fight's revive" if fight else "the script's revive"
    aster, lark = wt.arrive(w, "sample1", ASTER), wt.arrive(w, "sample2", LARK)
    if cell(aster) != world_base.GATE:
        faults.append("Aster's arrival %s is not the gate %s" % (cell(aster), world_base.GATE))
    if fight:
        fallen(lark)
    revived = placed(lark.ask(REVIVE, AT_THE_GATE))
    if (revived is None or not w3.apart([cell(aster), revived]) or not clear(cell(aster), revived)
            or not world_maps.walkable(lark.map_id, *revived)):
        faults.append("%s put Lark at %s, Aster at %s" % (how, revived, cell(aster)))
        revived = revived or world_base.GATE
    # His client tells the world where it put him, standing.
    wt.report(lark, STANDING, *(v * 32 + 16 for v in revived))
    seen = [(x, y) for _kind, x, y, role, _h in wt.moves(aster.marked()) if role == LARK]
    if seen[-1:] != [tuple(v * 32 + 16 for v in revived)]:
        faults.append("after %s Aster saw Lark at %s" % (how, seen))
    thorne = wt.arrive(w, "veteran", THORNE)
    if not w3.apart([cell(aster), revived, cell(thorne)]):
        faults.append("after %s Thorne arrived on %s, Aster on %s, Lark on %s"
                      % (how, cell(thorne), cell(aster), revived))
    # Alone on the map, the gate's own cell.
    aster.close(), thorne.close()
    wt.drop(aster), wt.drop(thorne)
    if fight:
        fallen(lark)
    alone = placed(lark.ask(REVIVE, AT_THE_GATE))
    if alone != world_base.GATE:
        faults.append("%s of a player alone put him at %s, not the gate" % (how, alone))
    lark.close()
    return faults


def script_revive_faults(w):
    return revive_faults(w, False)


def fight_revive_faults(w):
    return revive_faults(w, True)


# make run's world (tools/run.sh): the NPCs about the meadow's crossroads
# leave no cell beside the arrival on its row, so a second player goes
# below it.
MAKE_RUN = tuple(f.replace("-", "_") for f in (
    "questions inventory gift-pack hud character bag chat-dialogs npc-shop auction enhance guide supply cash-shop "
    "gems fashion item-services prologue legion legion-npc pets dungeons payment activities friends rewards "
    "legion-manage rankings legion-battle soul avatar mounts events caravan team mail pvp marriage heroes voice "
    "manor").split())


def main():
    faults = wd.each_world((together_faults, script_revive_faults, fight_revive_faults, walk_faults),
                           lambda: wh.World(wt.TOGETHER_FLAGS))
    faults += wd.each_world((together_faults, fight_revive_faults, walk_faults), lambda: wh.World(MAKE_RUN))
    return wd.printed(faults, "players the world puts on one cell stand apart")


if __name__ == "__main__":
    sys.exit(main())
