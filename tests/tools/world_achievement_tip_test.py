"""The arrival's achievement tip tells of First Steps only once it is
reached, played over a loopback connection as the client plays it: a role
below the rule's level (the rewards hub's "Reach level 10.") is not told,
one at that level is told on its next arrival, and not again on the one
after."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_handovers_test  # noqa: E402
import world_details_test  # noqa: E402
import world_hud  # noqa: E402
import world_rewards  # noqa: E402
from world_handovers_test import Client, of, text  # noqa: E402

LOGIN, MAP_READY, TIP = 0x200E, 0x3417, 0xD008


class World(world_handovers_test.World):
    def __init__(self):
        super().__init__(("hud",))


def own_state(w):
    return next(c.state for c in w.server.connections if getattr(c, "state", None) is not None
                and not c.closed)


def tip_faults(w):
    faults = []
    rule = next(e for e in world_rewards.ENTRIES if e[6] == "First Steps")
    if rule[9] != world_hud.FIRST_STEPS_LEVEL:
        faults.append("the tip waits for level %d, the hub's rule for %d" % (world_hud.FIRST_STEPS_LEVEL, rule[9]))
    # (case, the level the role is put at before the arrival, tips then)
    cases = [("below the rule", 3, 0), ("one level short", rule[9] - 1, 0),
             ("at the rule's level", rule[9], 1), ("arriving again", None, 0)]
    for case, level, tips in cases:
        client = Client(w.port)
        client.ask(LOGIN, text("sample1"))
        if level is not None:
            own_state(w).set_level(level)
        got = len(of(client.ask(MAP_READY), TIP))
        if got != tips:
            faults.append("%s (level %d) the arrival told the tip %d times, not %d" % (
                case, own_state(w).level(), got, tips))
        client.close()
    return faults


def main():
    faults = world_details_test.one_world((tip_faults,), World)
    return world_details_test.printed(["FAULT: " + f for f in faults], "the achievement tip: no fault")


if __name__ == "__main__":
    sys.exit(main())
