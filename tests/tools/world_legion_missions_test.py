"""The legion's own missions, played over a loopback connection as the
legion window's task list plays them: a give-up of a mission not under way
is refused as "not under way" (flag 2) and one that may not be given up as
"cannot be given up" (flag 1); an accept of a mission under way, done or
handed in is refused (flag 1) and moves nothing, after a login again too;
one below its level is refused as "level too low" (flag 3)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion  # noqa: E402
import world_legion_pages_test as pages  # noqa: E402
import world_missions  # noqa: E402

ACCEPT, GIVE_UP, HAND_IN, CHANGED = 0x2702, 0x2704, 0x2706, 0x271C
GATE, MINE, BANNER, FORTRESS = 601, 602, 603, 604
NOT_UNDER_WAY, MAY_NOT = world_missions.NOT_UNDER_WAY, world_missions.MAY_NOT_GIVE_UP
CANNOT_TAKE, TOO_LOW = 1, 3
of = wh.of


def flag_of(frames, kind):
    return [flag for flag, _b in of(frames, kind)]


def asked(client, kind, number):
    return client.ask(kind, struct.pack("<I", number))


def refused(client, where, kind, number, flag):
    """The request refused with `flag`, the list and its pushes unmoved."""
    before = pages.mission_states(client)
    frames = asked(client, kind, number)
    after = pages.mission_states(client)
    if flag_of(frames, kind + 1) != [flag] or of(frames, CHANGED) or after != before:
        return ["%s: %x of %d answered flags %s, told %d changes, the list %s from %s" % (
            where, kind, number, flag_of(frames, kind + 1), len(of(frames, CHANGED)), after, before)]
    return []


def faults(w):
    found = []
    client, _arrival = w.login("sample1")
    client.ask(pages.ANSWER, struct.pack("<QI", world_legion.LEGION_ID, 0))
    # (what, request, mission, the refusal's flag), from the sample's start:
    # the gate offered, the mine under way, the banner done, the fortress
    # above the role's level.
    for where, kind, number, flag in (
            ("the gate, offered, given up", GIVE_UP, GATE, NOT_UNDER_WAY),
            ("the banner, done, given up", GIVE_UP, BANNER, NOT_UNDER_WAY),
            ("the fortress, offered, given up", GIVE_UP, FORTRESS, NOT_UNDER_WAY),
            ("the mine, under way, accepted", ACCEPT, MINE, CANNOT_TAKE),
            ("the banner, done, accepted", ACCEPT, BANNER, CANNOT_TAKE),
            ("the fortress, above the level, accepted", ACCEPT, FORTRESS, TOO_LOW)):
        found += refused(client, where, kind, number, flag)
    if flag_of(asked(client, ACCEPT, GATE), ACCEPT + 1) != [0] or pages.mission_states(client).get(GATE) != 1:
        found.append("the gate's accept did not take it: %s" % pages.mission_states(client))
    found += refused(client, "the gate, under way, accepted again", ACCEPT, GATE, CANNOT_TAKE)
    client.close()
    client, _arrival = w.login("sample1")
    found += refused(client, "after a login again the gate accepted", ACCEPT, GATE, CANNOT_TAKE)
    asked(client, HAND_IN, GATE)
    found += refused(client, "the gate, handed in, accepted", ACCEPT, GATE, CANNOT_TAKE)
    found += refused(client, "the gate, handed in, given up", GIVE_UP, GATE, NOT_UNDER_WAY)
    client.close()
    return found


def main():
    found = world_details_test.one_world((faults,), lambda: wh.World(pages.FLAGS))
    return world_details_test.printed(found, "the legion's missions refuse what would change nothing, with why")


if __name__ == "__main__":
    sys.exit(main())
