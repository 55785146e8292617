"""Every way onto an event's or a fight's map, asked over a loopback
connection as the client asks it, enters a map under that event's own name
and number (the minimap names it, and the world map, which does not chart
it, does not open there): none borrows the meadow's, whose ground they
stand on. (The world boss's, the battlefield's, the seal battle's, the snow
battle's and the quiz's maps were once all entered as the Meadow, map 1,
and the hall of heroes' fight after them.)

So does every dungeon's entry (each dungeon of the window's tabs, the
settings' challenge mode) and every tower floor's: a map of the dungeons'
kind under the name the window lists it by (or that name's last word, the
place it names, where the whole runs past the minimap's plate), the
meadow's ground at the meadow's arrival, as before; they were all entered
as the Meadow, map 1."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_dungeons  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_maps  # noqa: E402
import world_places  # noqa: E402
from game_server import MAP_KIND_AT  # noqa: E402

MAP = 0x9001
FLAGS = ("events", "dungeons", "pvp", "heroes")
YES = b"\x01"
# A challenge of the hall's first robot (list kind 0, index 0), its fee
# accepted.
CHALLENGE = b"\x00" + (0).to_bytes(4, "little") + YES
# what, the request that leads there, its body, the map's scene kind
WAYS = (
    ("the world boss", 0x6900, b"", world_maps.BOSS_KIND),
    ("the battlefield", 0x5C03, YES, world_maps.BATTLEFIELD_KIND),
    ("the seal battle", 0x6500, b"", world_maps.SEAL_KIND),
    ("the snow battle", 0x7003, YES, world_maps.SNOW_KIND),
    ("the quiz", 0x6F03, YES, world_maps.QUIZ_KIND),
    ("the endless trial", 0x6C50, b"", world_maps.TRIAL_KIND),
    ("the hall of heroes' fight", 0xD031, CHALLENGE, world_maps.HEROES_KIND),
)


def first_entry(w, account, request, body):
    """The first map entry the request sets off for the account's login
    (the battlefield's result follows its map by a long pause, not waited
    for here)."""
    client, _arrival = w.login(account)
    client.send(request, body)
    kind_got, _flag, entry = client._frame()
    while kind_got != MAP:
        kind_got, _flag, entry = client._frame()
    client.close()
    return entry


def entered_as(entry):
    """(name, map id, scene kind) of a map entry."""
    return (world_places._name(entry), struct.unpack_from("<H", entry, world_places.MAP_ID_AT)[0],
            entry[MAP_KIND_AT])


def entry_faults(w):
    faults, seen = [], set()
    for what, request, body, kind in WAYS:
        entry = first_entry(w, "sample1", request, body)
        entered = entered_as(entry)
        own = world_maps.of_kind(kind)
        if own is None or own.region or own.name in seen or entered != (own.name, own.id, kind) or \
                own.name == world_maps.HOME.name:
            faults.append("%s's map entered as %s (name, id, kind), its own %s" % (what, entered, own))
        seen.add(own.name if own else None)
    return faults


# The dungeon entry's body: u32 the dungeon (or the settings' challenge
# value), u32 its tab's mode, u8 0; a floor's: u32 the floor.
DUNGEON_WAYS = ([(name, 0xD030, struct.pack("<IIB", number, 0, 0)) for number, name, *_row in
                 world_dungeons.NORMAL + world_dungeons.HERO + world_dungeons.THIRD + world_dungeons.FOURTH] +
                [(world_dungeons._dungeon_row(dungeon)[1], 0xD030, struct.pack("<IIB", value, 2, 0))
                 for value, dungeon in world_dungeons.CHALLENGE_OF.items()] +
                [(name, 0x4336, struct.pack("<I", number)) for _group, floors in world_dungeons.TOWER
                 for number, name, *_floor in floors])
GROUND_AT = world_places.MAP_ID_AT + 2


def dungeon_faults(w):
    faults, seen = [], {}
    for n, (chosen, request, body) in enumerate(DUNGEON_WAYS):
        # An account of its own each, so that no way finds its dungeon's
        # entries or the tower's used up by another.
        entry = first_entry(w, "mapsway%d" % n, request, body)
        entered = entered_as(entry)
        rest = (struct.unpack_from("<HH", entry, world_places.CELL_AT), struct.unpack_from("<H", entry, GROUND_AT)[0])
        own = world_maps.chosen_as(chosen)
        # A floor's map is the tower's with the floor's number.
        names = ("Tower " + chosen.split()[-1],) if request == 0x4336 else (chosen, chosen.split()[-1])
        if own is None or own.region or entered != (own.name, own.id, world_maps.DUNGEON_KIND) or \
                own.name not in names or seen.get(own.name, chosen) != chosen:
            faults.append("%s's map entered as %s (name, id, kind), its own %s" % (chosen, entered, own))
        if rest != (world_maps.HOME.arrival, world_maps.HOME.scene):
            faults.append("%s's map entered at %s on ground %d, the meadow's %s on %d" % (
                chosen, rest[0], rest[1], world_maps.HOME.arrival, world_maps.HOME.scene))
        if own is not None:
            seen[own.name] = chosen
    return faults


def main():
    faults = world_details_test.one_world((entry_faults, dungeon_faults), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "every event's, fight's, dungeon's and tower floor's map is entered "
                                      "under its own name")


if __name__ == "__main__":
    sys.exit(main())
