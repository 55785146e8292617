"""The world map and the ways between maps agree with where the player
stands, played over a loopback connection as the client plays them:

- the go-to's way starts on the cell the world last saw the player on, on
  his map; a goal on another map or off the map is refused with why;
- the return trip from the home map says so and takes nothing; from the
  Harbour it takes its cost once and brings the player to the meadow (short
  of the gold: refused with why, nothing taken, no move);
- every map a player is put on has one number: its entry's, the world
  map's overview's (worldmap.ini) and its contents' (0x3b00), which list the
  NPCs where the entry puts them;
- a dungeon's, the under-city's and the world boss's way out lead back to
  the map and the cell they were entered from.
"""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_maps  # noqa: E402
import world_npc  # noqa: E402
import world_worldmap  # noqa: E402
import worldmap  # noqa: E402
from world_handovers_test import World, of  # noqa: E402
from world_places_test import enter, map_of  # noqa: E402

FLAGS = ("inventory", "bag", "dungeons")
MAP_READY, ROAD, MAP_ENTRY, MONEY_PUSH = 0x3417, 0x5002, 0x9001, 0x350C
GO_TO, PATH, CONTENTS, RETURN_TRIP = 0x9300, 0x9301, 0x3B00, 0x5004
NPC_RECORD, UNIT = 0x9002, 0x9006
ASTER = 1001
HALE = bytes.fromhex(world_base.npc_hex(world_base.NPCS[0][0]))
HARBOUR, MOUNTAIN, DUEL = (d[0] for d in world_npc.DESTINATIONS)
GOLD_KIND = 4


def said(body):
    n = struct.unpack_from("<H", body)[0]
    return body[2:2 + n].decode("utf-8")


def world_id(frames):
    """The map number of the one map entry among the frames (None: none)."""
    entries = of(frames, MAP_ENTRY)
    return struct.unpack_from("<H", entries[0][1], 16)[0] if len(entries) == 1 else None


def travel(client, request, body=b""):
    """A request that moves the player, then the new map ready: the frames
    of both."""
    frames = client.ask(request, body)
    return frames + client.ask(MAP_READY)


def road(client, destination):
    return travel(client, ROAD, HALE + struct.pack("<I", destination))


def way(client, map_id, x, y, given=1):
    """(flag, the path's cells or the refusal's text) of a go-to."""
    (flag, body), = of(client.ask(GO_TO, struct.pack("<HBHH", map_id, given, x, y)), PATH)
    if flag:
        return flag, said(body)
    n = struct.unpack_from("<H", body)[0]
    cells = [struct.unpack_from("<HH", body, 2 + 4 * i) for i in range(n)]
    return flag, cells, body[2 + 4 * n]


def strong(w, level=40, gold=2000):
    state = w.server.connections[-1].state
    with state.lock:
        state.roles.setdefault(state.role, {"name": "", "level": 1, "exp": 0})["level"] = level
        state.wallet["gold"] = gold
    return state


def go_to_faults(w):
    faults = []
    client, _at, _lines = enter(w, "sample1", ASTER)
    strong(w)
    meadow, harbour = world_maps.HOME.id, world_maps.by_name("Harbour").id
    no_road = (1, world_worldmap.NO_ROAD)
    cases = [
        # (what, reports before it, the go-to asked, its answer)
        ("from the meadow's arrival", [], (meadow, 14, 9), (0, [(12, 9), (14, 9)], 1)),
        ("after a walk", [(20, 15)], (meadow, 25, 15), (0, [(20, 15), (25, 15)], 1)),
        ("to the cell he stands on", [], (meadow, 20, 15), (0, [(20, 15), (20, 15)], 1)),
        ("to the map, no cell", [], (meadow, 0, 0, 0), (0, [(20, 15)], 1)),
        ("a report off the map moves nothing", [(70, 7)], (meadow, 21, 15), (0, [(20, 15), (21, 15)], 1)),
        ("to another map", [], (harbour, 9, 6), no_road),
        ("off the map", [], (meadow, 64, 3), no_road),
        ("on the Harbour, its arrival", ["harbour"], (harbour, 10, 7), (0, [(8, 6), (10, 7)], 1)),
        ("on the Harbour after a walk", [(11, 9)], (harbour, 3, 3), (0, [(11, 9), (3, 3)], 1)),
        ("on the Harbour, a report naming the meadow", [("meadow", 30, 30)], (harbour, 4, 4),
         (0, [(11, 9), (4, 4)], 1)),
        ("on the Harbour, to the meadow", [], (meadow, 12, 9), no_road),
    ]
    for what, before, asked, expected in cases:
        for report in before:
            if report == "harbour":
                road(client, HARBOUR)
            elif report[0] == "meadow":
                client.report(report[1], report[2], meadow)
            else:
                client.report(*report, map_id=world_id_of(w))
        got = way(client, *asked)
        if got != expected:
            faults.append("the go-to %s: %r, expected %r" % (what, got, expected))
    client.close()
    return faults


def world_id_of(w):
    """The map the world last put the connection's role on."""
    import world_places
    return world_places.current(w.server.connections[-1].state)[0]


def return_trip_faults(w):
    faults = []
    client, _at, _lines = enter(w, "sample1", ASTER)
    state = strong(w)
    short = world_worldmap.RETURN_TRIP_SHORT
    cost = world_worldmap.RETURN_TRIP_COST
    cases = [
        # (what, where from, gold held, answer (flag, text), gold taken, the map he is on after)
        ("on the meadow", None, 500, (0, world_worldmap.RETURN_TRIP), 0, None),
        ("from the Harbour, short of gold", HARBOUR, cost - 1, (1, short), 0, None),
        ("from the Harbour", None, 500, (0, world_worldmap.RETURNED), cost, ("Meadow", 12, 9)),
        ("on the meadow again", None, 500, (0, world_worldmap.RETURN_TRIP), 0, None),
        ("from the Highpass", MOUNTAIN, 80, (0, world_worldmap.RETURNED), cost, ("Meadow", 12, 9)),
        ("from the Tiltyard", DUEL, 80, (0, world_worldmap.RETURNED), cost, ("Meadow", 12, 9)),
    ]
    for what, from_road, gold, answer, taken, arrived in cases:
        if from_road is not None:
            road(client, from_road)
        with state.lock:
            state.wallet["gold"] = gold
        frames = travel(client, RETURN_TRIP)
        answers = [(f, said(b)) for f, b in of(frames, RETURN_TRIP + 1)]
        pushes = [struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY_PUSH) if b[0] == GOLD_KIND]
        maps = [map_of(frames)] if of(frames, MAP_ENTRY) else []
        got = (answers, pushes, gold - state.wallet["gold"], maps)
        expected = ([answer], [-taken] if taken else [], taken, [arrived] if arrived else [])
        if got != expected:
            faults.append("the return trip %s: %r, expected %r" % (what, got, expected))
        elif arrived and world_id(frames) != world_maps.HOME.id:
            faults.append("the return trip %s entered map %r" % (what, world_id(frames)))
    client.close()
    client, at, _lines = enter(w, "sample1", ASTER)
    if at != ("Meadow", 12, 9):
        faults.append("a login after the return trip entered %r" % (at,))
    client.close()
    return faults


def contents(client, map_id):
    (flag, body), = of(client.ask(CONTENTS, struct.pack("<I", map_id)), CONTENTS + 1)
    if flag:
        return flag, said(body), None
    at, n, npcs = 2, struct.unpack_from("<H", body)[0], set()
    for _ in range(n):
        template, kind = struct.unpack_from("<IB", body, at)
        at += 11
        length = struct.unpack_from("<H", body, at)[0]
        x, y = body[at + 3 + length], body[at + 4 + length]
        if kind == world_worldmap.NPC:
            npcs.add((template, x, y))
        at += 5 + length
    m = struct.unpack_from("<H", body, at)[0]
    at += 2
    for _ in range(m):
        at += 4 + struct.unpack_from("<H", body, at + 2)[0] + 1
    return 0, npcs, struct.unpack_from("<HH", body, at)


def placed(frames):
    """(template, cell x, cell y) of the NPCs a map's entry puts on it."""
    return {(struct.unpack_from("<I", b, 13)[0],) + struct.unpack_from("<HH", b, 8) for _f, b in of(frames, UNIT)
            if b[7] == world_base.UNIT_NPC}


def ini_maps():
    """{map id: name} of the world map's overview."""
    out = {}
    for line in worldmap.ini_text().splitlines():
        key, _eq, value = line.partition("=")
        fields = value.split(",")
        if key.isdigit() and key != "0" and len(fields) == 4:
            out[int(fields[1])] = fields[0]
    return out


def numbering_faults(w):
    faults = []
    charted = ini_maps()
    for m in world_maps.MAPS:
        if m.region and charted.get(m.id) != m.name.lower():
            faults.append("the overview names map %d %r, the world %r" % (m.id, charted.get(m.id), m.name))
    client, _at, _lines = enter(w, "sample1", ASTER)
    strong(w)
    ways = [("Harbour", (ROAD, HALE + struct.pack("<I", HARBOUR))),
            ("Highpass", (ROAD, HALE + struct.pack("<I", MOUNTAIN))),
            ("Tiltyard", (ROAD, HALE + struct.pack("<I", DUEL))),
            ("Meadow", (RETURN_TRIP, b"")), ("Vaults", (0x7903, b""))]
    for name, request in ways:
        frames = travel(client, *request)
        m = world_maps.by_name(name)
        if world_id(frames) != m.id:
            faults.append("the way to the %s enters map %r, the table's %d" % (name, world_id(frames), m.id))
        flag, npcs, size = contents(client, m.id)
        if flag or size != m.cells:
            faults.append("the %s's contents: flag %d, %r, size %r" % (name, flag, npcs, size))
        elif npcs != placed(frames):
            faults.append("the %s's contents list NPCs at %r, its entry puts them at %r" % (
                name, sorted(npcs), sorted(placed(frames))))
    flag, why, _size = contents(client, world_maps.by_name("Forge").id)
    if (flag, why) != (1, world_worldmap.NO_CHART):
        faults.append("the Forge, where nobody stands, answered %r" % ((flag, why),))
    client.close()
    return faults


def way_out_faults(w):
    """A dungeon's, an event's or a fight's way out leads back to the plain
    map it was entered from, the duel ground as any other."""
    faults = []
    for name, destination in (("Harbour", HARBOUR), ("Tiltyard", DUEL)):
        faults += _ways_out(w, name, destination)
    return faults


def _ways_out(w, name, destination):
    faults = []
    client, _at, _lines = enter(w, "sample1", ASTER)
    strong(w)
    road(client, destination)
    client.report(10, 7, world_maps.by_name(name).id)
    cases = [
        # (what, the way in, the way out)
        ("Moss Cave", (0xD030, struct.pack("<IIB", 1, 0, 0)), 0x4308),
        ("the under-city", (0x7903, b""), 0x7905),
        ("the world boss", (0x6900, b""), 0x6902),
    ]
    for what, way_in, way_out in cases:
        inside = travel(client, *way_in)
        client.report(5, 5, world_id(inside))
        frames = travel(client, way_out)
        got = (map_of(frames), world_id(frames)) if of(frames, MAP_ENTRY) else None
        if got != ((name, 10, 7), world_maps.by_name(name).id):
            faults.append("%s's way out from the %s leads to %r" % (what, name, got))
    client.close()
    return faults


def main():
    checks = (go_to_faults, return_trip_faults, numbering_faults, way_out_faults)
    faults = world_details_test.each_world(checks, lambda: World(FLAGS))
    return world_details_test.printed(faults, "the world map and the ways between maps agree with where he stands")


if __name__ == "__main__":
    sys.exit(main())
