"""The guide's first task keeps its word in the sample world, played over a
loopback connection as the client plays it: "First Steps" asks the player
to speak to Merchant Hale, so once taken its tracker row leads to him (a
target on his cell, his unit's key) and a talk with him meets its goal
(pushed reached, listed reached from then on, after a login again too); it
is handed in once for what its detail promised, and not before the talk
nor before it is taken."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_guide  # noqa: E402
import world_handovers_test  # noqa: E402
import world_details_test  # noqa: E402
import world_missions  # noqa: E402
import world_quests_test  # noqa: E402
from world_handovers_test import of  # noqa: E402
from world_quests_test import CHANGES, HAND_IN, HANDED, MONEY, EXP, ACCEPT, TALK, listed, unit_of  # noqa: E402

FIRST_STEPS = world_guide.MISSION[0]
HALE_CELL = (14, 5)  # where world.py stands Merchant Hale


class World(world_quests_test.World):
    def __init__(self):
        world_handovers_test.World.__init__(self, world_quests_test.FLAGS + ("guide",))


def target(body, at):
    """(map, x, y, unit key) of the mission record at `at`, or None."""
    at = world_missions._string_end(body, at + 8)
    for _ in range(2):
        n, at = body[at], at + 1
        for _ in range(n):
            at = world_missions._string_end(body, at) + 1
    at += 1
    if not body[at]:
        return None
    map_id = struct.unpack_from("<I", body, at + 1)[0]
    at = world_missions._string_end(body, at + 6)
    if not body[at]:
        return None
    x, y, key = struct.unpack_from("<BBI", body, at + 1)
    return map_id, x, y, key


def hand_in(client):
    frames = client.ask(HAND_IN, struct.pack("<I", FIRST_STEPS) + bytes(16))
    gold = [struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY)]
    exp = [struct.unpack_from("<I", b)[0] for _f, b in of(frames, EXP)]
    return [f for f, _b in of(frames, HANDED)], gold, exp


def first_steps_faults(w):
    faults = []
    hale = bytes.fromhex(unit_of(w.script, world_missions.HALE))
    client = w.login()
    if listed(client).get(FIRST_STEPS) != (0, 1):
        faults.append("First Steps is not offered on arrival: %s" % listed(client))
    if of(client.ask(TALK, hale), CHANGES):
        faults.append("a talk with Merchant Hale moved First Steps before it was taken")
    flags, gold, _exp = hand_in(client)
    if flags == [0] or gold:
        faults.append("First Steps, only offered, was handed in (%s, gold %s)" % (flags, gold))
    changes = of(client.ask(ACCEPT, struct.pack("<I", FIRST_STEPS)), CHANGES)
    if len(changes) != 1:
        faults.append("the accept of First Steps pushed %s" % changes)
    elif target(changes[0][1], 3) != (world_missions.MAP_ID,) + HALE_CELL + (world_missions.HALE,):
        faults.append("First Steps taken leads to %s, not to Merchant Hale" % (target(changes[0][1], 3),))
    flags, gold, _exp = hand_in(client)
    if flags != [world_missions.REFUSED_NOT_MET] or gold:
        faults.append("First Steps was handed in before Merchant Hale was spoken to (%s, gold %s)" % (flags, gold))
    changes = of(client.ask(TALK, hale), CHANGES)
    if len(changes) != 1 or struct.unpack_from("<HBIBBBB", changes[0][1])[1:] != (1, FIRST_STEPS, 1, 1, 1, 0):
        faults.append("a talk with Merchant Hale pushed %s, not First Steps reached" % changes)
    if of(client.ask(TALK, hale), CHANGES):
        faults.append("a second talk with Merchant Hale pushed First Steps again")
    if listed(client).get(FIRST_STEPS) != (1, 0):
        faults.append("after the talk First Steps is listed %s" % (listed(client).get(FIRST_STEPS),))
    client.close()
    client = w.login()
    if listed(client).get(FIRST_STEPS) != (1, 0):
        faults.append("after a login again First Steps is %s, not reached" % (listed(client).get(FIRST_STEPS),))
    _name, _cond, _text, _desc, promised_gold, promised_exp, _g = world_guide.DETAIL[FIRST_STEPS]
    flags, gold, exp = hand_in(client)
    if flags != [0] or gold != [promised_gold] or exp != [promised_exp]:
        faults.append("the hand-in of First Steps gave %s, gold %s, experience %s" % (flags, gold, exp))
    flags, gold, _exp = hand_in(client)
    if flags != [world_missions.REFUSED_GONE] or gold:
        faults.append("a second hand-in of First Steps was not refused: %s, gold %s" % (flags, gold))
    if FIRST_STEPS in listed(client):
        faults.append("First Steps, handed in, is still listed")
    client.close()
    return faults


def main():
    faults = world_details_test.one_world((first_steps_faults,), World)
    return world_details_test.printed(["FAULT: " + f for f in faults], "the guide's First Steps: no fault")


if __name__ == "__main__":
    sys.exit(main())
