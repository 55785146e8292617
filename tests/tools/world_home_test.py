"""A way home pushed into the sample world (a driver's, from a map that
offers none) brings the sample map as the player left it: a plain map again
(the world's own scene too), with every NPC the world's modules stand on it,
as the arrival's entry has them, not only the map's own two."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test  # noqa: E402
import world_events  # noqa: E402
from world_handovers_test import World  # noqa: E402

FLAGS = ("inventory", "bag", "npc_shop", "auction", "pvp", "events")
MAP_ENTRY, NPC_RECORD = 0x9001, 0x9002


def pushed(w, client, name):
    """The frames the world sends for that push of world_events."""
    conn = w.server.connections[-1]
    for action in world_events.PUSHES[name]():
        conn.act(action)
    # The mark's answer ends the push.
    return client.marked()


def home_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    standing = sorted(template for _u, template, *_rest in world.map_npcs(w.script["replies"]))
    pushed(w, client, "trial")
    frames = pushed(w, client, "left-home")
    entries = [body for kind, _flag, body in frames if kind == MAP_ENTRY]
    kinds = [body[game_server.MAP_KIND_AT] for body in entries]
    if kinds != [0]:
        faults.append("the way home brought maps of kinds %s" % kinds)
    templates = sorted(struct.unpack_from("<I", body)[0] for kind, _flag, body in frames if kind == NPC_RECORD)
    if templates != standing:
        faults.append("home stands NPCs %s, the arrival's map %s" % (templates, standing))
    state = w.server.connections[-1].state
    if state.scene != 0:
        faults.append("the world keeps the player on a map of kind %d" % state.scene)
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((home_faults,), lambda: World(FLAGS))
    return world_details_test.printed(faults, "a pushed way home brings the map with every module's NPCs")


if __name__ == "__main__":
    sys.exit(main())
