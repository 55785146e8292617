"""Every way onto an event's or a fight's map, asked over a loopback
connection as the client asks it, enters a map under that event's own name
and number (the minimap names it, and the world map, which does not chart
it, does not open there): none borrows the meadow's, whose ground they
stand on. (The world boss's, the battlefield's, the seal battle's, the snow
battle's and the quiz's maps were once all entered as the Meadow, map 1,
and the hall of heroes' fight after them.)"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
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


def entry_faults(w):
    faults, seen = [], set()
    for what, request, body, kind in WAYS:
        client, _arrival = w.login("sample1")
        # The first map entry the request sets off (the battlefield's
        # result follows its map by a long pause, not waited for here).
        client.send(request, body)
        kind_got, _flag, entry = client._frame()
        while kind_got != MAP:
            kind_got, _flag, entry = client._frame()
        client.close()
        entered = (world_places._name(entry), struct.unpack_from("<H", entry, world_places.MAP_ID_AT)[0],
                   entry[MAP_KIND_AT])
        own = world_maps.of_kind(kind)
        if own is None or own.region or own.name in seen or entered != (own.name, own.id, kind) or \
                own.name == world_maps.HOME.name:
            faults.append("%s's map entered as %s (name, id, kind), its own %s" % (what, entered, own))
        seen.add(own.name if own else None)
    return faults


def main():
    faults = world_details_test.one_world((entry_faults,), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "every event's and fight's map is entered under its own name")


if __name__ == "__main__":
    sys.exit(main())
