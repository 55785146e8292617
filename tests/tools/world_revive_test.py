"""The sample world charges the death window's price, played over a loopback
connection as the client plays it: a player felled by a monster and revived
in place pays the window's 20 diamonds (pushed, and the wallet's total
from then on) and stands up where it fell; with fewer diamonds than that it
is told why and stays fallen, nothing taken, and may still revive at the
gate for nothing. The death window's countdown on a map of the world says
where the world puts the player when it runs out: at the gate, as the
world revives a player whose countdown ended (the layout's "miao" label;
it once promised a revive "here")."""

import os
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_character  # noqa: E402
import world_handovers_test  # noqa: E402
import world_details_test  # noqa: E402
from world_handovers_test import Client, of, text  # noqa: E402

LOGIN, MAP_READY, SKILL_USE, REVIVE = 0x200E, 0x3417, 0x9102, 0x3701
DEAD, PLACED, REVIVED, MONEY, FLOATING = 0x3700, 0x9114, 0x9904, 0x350C, 0x6503
AT_GATE, IN_PLACE = 0, 1
DIAMONDS = 2  # the money push's kind


class World(world_handovers_test.World):
    def __init__(self):
        super().__init__(("inventory", "bag", "character"))


def felled(w):
    """A login whose player strikes a monster and is felled by its answer:
    (client, the frames of the strike)."""
    client = Client(w.port)
    client.ask(LOGIN, text("sample1"))
    client.ask(MAP_READY)
    monster = bytes.fromhex(next(iter(w.script["combat"]["monsters"])))
    return client, client.ask(SKILL_USE, monster + struct.pack("<I", 1))


def diamonds(frames):
    """(change, total) of each diamond push."""
    return [struct.unpack_from("<iI", b, 1) for _f, b in of(frames, MONEY) if b[0] == DIAMONDS]


def revive_faults(w):
    faults = []
    client, frames = felled(w)
    if not of(frames, DEAD):
        client.close()
        return ["the monster's answer did not fell the player: %s" % [f for f, _b in frames]]
    frames = client.ask(REVIVE, bytes([IN_PLACE]))
    paid = diamonds(frames)
    price = world_character.IN_PLACE_PRICE
    if len(paid) != 1 or paid[0][0] != -price or not of(frames, REVIVED) or of(frames, PLACED):
        faults.append("a revive in place paid %s and stood up %s, not %d diamonds where it fell" % (
            paid, [f for f, _b in of(frames, REVIVED)], price))
    total = paid[0][1] if paid else 0
    client.close()
    # Spent down below the price, the next fall cannot be paid for.
    client, frames = felled(w)
    state = next(c.state for c in w.server.connections if getattr(c, "state", None) is not None
                 and not c.closed)
    state.pay("diamonds", total - (price - 1))
    frames = client.ask(REVIVE, bytes([IN_PLACE]))
    if diamonds(frames) or of(frames, REVIVED) or not of(frames, FLOATING):
        faults.append("short of diamonds a revive in place answered %s" % [f for f, _b in frames])
    frames = client.ask(REVIVE, bytes([AT_GATE]))
    if diamonds(frames) or not of(frames, REVIVED) or not of(frames, PLACED):
        faults.append("after the refusal the revive at the gate answered %s" % [f for f, _b in frames])
    client.close()
    return faults


def countdown_faults():
    """The sample layout's countdown text of an ordinary map names the gate."""
    source = open(os.path.join(ROOT, "tools", "content", "character.py"), encoding="utf-8").read()
    said = re.findall(r'label\("miao_t",[^"]*"([^"]*)"', source)
    if len(said) != 1 or "gate" not in said[0]:
        return ["the death window's countdown reads %s, while the world revives at the gate when it ends" % said]
    return []


def main():
    faults = countdown_faults() + world_details_test.one_world((revive_faults,), World)
    return world_details_test.printed(["FAULT: " + f for f in faults], "the revive's price: no fault")


if __name__ == "__main__":
    sys.exit(main())
