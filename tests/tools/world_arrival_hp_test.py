"""The arrival's hit points are the role's own, kept from one login to the
next, played over a loopback connection as the client plays it: a first
arrival shows the sample world's starting hit points; a player felled and
revived in place (whole again) arrives whole at the next login, and a
player that logged out fallen arrives whole too, not at 0. A map change
(the client's map-ready on the new map) tells the hit points the fight
keeps as well: revived whole, every level push it answers says whole, not
the sample's starting hit points (the soul module's push once did)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test  # noqa: E402
import world_revive_test  # noqa: E402
from world_handovers_test import of, text  # noqa: E402
from world_quests_test import Session  # noqa: E402

LOGIN, LEVEL_PUSH, REVIVE, IN_PLACE, MAP_READY = 0x200E, 0x3502, 0x3701, 1, 0x3417
ASTER = world_base.ROLES[0][0]


def login(w):
    """A login entering sample1's Aster: (client, the entry's frames)."""
    client = Session(w.port)
    client.ask(LOGIN, text("sample1"))
    return client, client.enter(ASTER)


def arrival_hp(frames):
    """(hit points, most) of each level push."""
    return [struct.unpack_from("<II", b, 1) for _f, b in of(frames, LEVEL_PUSH)]


def hp_faults(w):
    faults = []
    whole = (world_base.PLAYER_MAX_HP, world_base.PLAYER_MAX_HP)
    client, arrival = login(w)
    if arrival_hp(arrival) != [(world_base.PLAYER_HP, world_base.PLAYER_MAX_HP)]:
        faults.append("the first arrival told the hit points %s" % arrival_hp(arrival))
    client.close()
    # (case, whether the fallen player revives before the log-out)
    for case, revive in [("revived in place", True), ("logged out fallen", False)]:
        client, _frames = world_revive_test.felled(w)
        if revive:
            client.ask(REVIVE, bytes([IN_PLACE]))
        client.close()
        client, arrival = login(w)
        if arrival_hp(arrival) != [whole]:
            faults.append("%s, the next arrival told the hit points %s, not %s" % (case, arrival_hp(arrival), [whole]))
        client.close()
    return faults


class WorldWithSoul(world_handovers_test.World):
    def __init__(self):
        super().__init__(("inventory", "bag", "character", "soul"))


def map_change_faults(w):
    """Felled, revived at the gate, then on a new map: whole in every push."""
    client, _frames = world_revive_test.felled(w)
    client.ask(REVIVE, bytes([world_revive_test.AT_GATE]))
    told = arrival_hp(client.ask(MAP_READY))
    client.close()
    whole = (world_base.PLAYER_MAX_HP, world_base.PLAYER_MAX_HP)
    if not told or any(hp != whole for hp in told):
        return ["revived whole, the map change told the hit points %s" % told]
    return []


def main():
    faults = world_details_test.one_world((hp_faults,), world_revive_test.World)
    faults += world_details_test.one_world((map_change_faults,), WorldWithSoul)
    return world_details_test.printed(["FAULT: " + f for f in faults], "the arrival's hit points: no fault")


if __name__ == "__main__":
    sys.exit(main())
