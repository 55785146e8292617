"""Merchant Hale's teleports over a loopback connection: a road below its
level or short of its gold is refused with why and takes nothing; a paid
road takes its cost once and puts the player on the destination's map (the
sample ground under its name, every NPC of the map standing there) at its
cell, again the next time it is taken; the duel ground's entry names its
scene kind.
"""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_maps  # noqa: E402
import world_npc  # noqa: E402
from game_server import MAP_KIND_AT  # noqa: E402
from world_handovers_test import World, of  # noqa: E402

FLAGS = ("inventory", "bag")
LIST, MOVE, MONEY_PUSH, MAP_ENTRY, NPC_RECORD = 0x5000, 0x5002, 0x350C, 0x9001, 0x9002
GOLD_KIND = 4
HALE = bytes.fromhex(world_base.npc_hex(world_base.NPCS[0][0]))


def said(body):
    n = struct.unpack_from("<H", body)[0]
    return body[2:2 + n].decode("utf-8")


def map_of(body):
    """(name, cell x, cell y) of a map entry: the 8-byte unit id, u16 x, u16
    y, four bytes, three u16, then the name."""
    x, y = struct.unpack_from("<HH", body, 8)
    n = struct.unpack_from("<H", body, 22)[0]
    return body[24:24 + n].decode("utf-8"), x, y


def teleport_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    with state.lock:
        state.roles.setdefault(state.role, {"name": "", "level": 1, "exp": 0})["level"] = 12
        state.wallet["gold"] = 40
    (flag, body), = of(client.ask(LIST, HALE), LIST + 1)
    if flag != 0 or struct.unpack_from("<I", body)[0] != len(world_npc.DESTINATIONS):
        faults.append("the list answered flag %d" % flag)
    harbour, mountain, duel = (d[0] for d in world_npc.DESTINATIONS)
    cases = [
        # (destination, gold held, what it answers)
        (mountain, 500, world_npc.LEVEL_SHORT % (30, "Highpass")),
        (harbour, 40, world_npc.GOLD_SHORT % 50),
        (7, 500, world_npc.MOVE_REFUSED),
    ]
    for dest, gold, why in cases:
        with state.lock:
            state.wallet["gold"] = gold
        frames = client.ask(MOVE, HALE + struct.pack("<I", dest))
        answers = of(frames, MOVE + 1)
        if [f for f, _b in answers] != [1] or said(answers[0][1]) != why or of(frames, MAP_ENTRY) or \
                of(frames, MONEY_PUSH) or state.wallet["gold"] != gold:
            faults.append("road %d with %d gold answered %s (%r), %d map entries, gold %d" % (
                dest, gold, [f for f, _b in answers], said(answers[0][1]) if answers else None,
                len(of(frames, MAP_ENTRY)), state.wallet["gold"]))
    with state.lock:
        state.wallet["gold"] = 120
    for n, left in ((1, 70), (2, 20)):
        frames = client.ask(MOVE, HALE + struct.pack("<I", harbour))
        kinds = [k for k, _f, _b in frames]
        gold = [struct.unpack_from("<iI", b, 1) for f, b in of(frames, MONEY_PUSH) if b[0] == GOLD_KIND]
        maps = [map_of(b) for _f, b in of(frames, MAP_ENTRY)]
        npcs = len(of(frames, NPC_RECORD))
        if of(frames, MOVE + 1) != [(0, b"")] or gold != [(-50, left)] or maps != [("Harbour", 8, 6)] or \
                kinds.index(MOVE + 1) > kinds.index(MAP_ENTRY) or npcs < len(world_base.NPCS):
            faults.append("the harbour's road, taken %d times: answered %s, gold %s, maps %s, %d NPCs" % (
                n, of(frames, MOVE + 1), gold, maps, npcs))
    # The duel ground's road: the meadow's ground under its own name and
    # number, its entry of the duel ground's scene kind.
    frames = client.ask(MOVE, HALE + struct.pack("<I", duel))
    entries = [b for _f, b in of(frames, MAP_ENTRY)]
    ground = world_maps.by_name("Tiltyard")
    got = [(map_of(b), b[MAP_KIND_AT], struct.unpack_from("<H", b, 16)[0]) for b in entries]
    want = [(("Tiltyard",) + ground.arrival, world_maps.DUEL_KIND, ground.id)]
    if of(frames, MOVE + 1) != [(0, b"")] or got != want or state.wallet["gold"] != 0 or \
            state.scene != world_maps.DUEL_KIND:
        faults.append("the duel ground's road with 20 gold: answered %s, maps %s, gold %d, scene %d" % (
            of(frames, MOVE + 1), got, state.wallet["gold"], state.scene))
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((teleport_faults,), lambda: World(FLAGS))
    return world_details_test.printed(faults, "a teleport takes its cost once and moves the player, or says why not")


if __name__ == "__main__":
    sys.exit(main())
