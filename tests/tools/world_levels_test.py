"""The sample world raises a level from experience (world_levels.py): over
the level's need the level rises and the rest is carried, more than one
level at once when the gain reaches that far, exactly the need a level with
nothing carried, the top level no further with its bar full. Over a
loopback connection each gain is told as the client reads it: the
experience push 0x3505 (what counted, the total now), and on a level up the
level push 0x3502 (the new level, life, mana, experience and the new
level's need) and the own unit's level 0x9107 (flag 4), in a team also
the own row's level 0xd02e (kind 8) and outside one none; a mission's
hand-in raises the level so. The role information, the arrival's level
pushes and the role list tell the level and the need from the table, and a
role logged out and in again keeps its level and experience."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_character  # noqa: E402
import world_levels  # noqa: E402
import world_quests_test as wq  # noqa: E402
from world_handovers_test import of, text  # noqa: E402
from world_levels import TOP_LEVEL, next_exp  # noqa: E402

ROLES, ROLE_LIST, ROLE_INFO = 0x2002, 0x2003, 0x2101
LEVEL_PUSH, EXP_PUSH, UNIT_VALUE, UNIT_LEVEL = 0x3502, 0x3505, 0x9107, 4
TEAM_MATE, MATE_LEVEL = 0xD02E, 8
ASTER = world_base.ROLES[0][0]
OWN = bytes.fromhex(world_character.OWN_ID)
# The hand-in's account: its world apart from the rule's cases on sample1.
ACCOUNT = "sample2"

# (case, level, experience, gained, the level after, the experience after,
# what counted)
RULE = [
    ("short of the need", 5, 100, 200, 5, 300, 200),
    ("one level", 5, 1400, 300, 6, 200, 300),
    ("two levels at once", 1, 0, 300 + 7, 3, 7, 307),
    ("exactly the need", 7, next_exp(7) - 40, 40, 8, 0, 40),
    ("the top of the table", TOP_LEVEL - 1, next_exp(TOP_LEVEL - 1) - 10, 10 + next_exp(TOP_LEVEL) + 500,
     TOP_LEVEL, next_exp(TOP_LEVEL), 10 + next_exp(TOP_LEVEL)),
    ("at the top, the bar full", TOP_LEVEL, next_exp(TOP_LEVEL), 300, TOP_LEVEL, next_exp(TOP_LEVEL), 0),
]


def rule_faults():
    faults = []
    if next_exp(1) != 60 or any(next_exp(n + 1) <= next_exp(n) for n in range(1, TOP_LEVEL)):
        faults.append("the table does not start at 60 and rise level by level")
    for case, level, exp, gained, want_level, want_exp, counted in RULE:
        got = world_levels.grown(level, exp, gained)
        if got != (want_level, want_exp, counted):
            faults.append("%s: level %d at %d + %d grew to %s, not %s" % (
                case, level, exp, gained, got, (want_level, want_exp, counted)))
    return faults


def pushes(frames):
    """(experience pushes (counted, total), level pushes (level, hp, max hp,
    mp, max mp, exp, need), own level changes (flag, value))."""
    return ([struct.unpack("<II", b) for _f, b in of(frames, EXP_PUSH)],
            [struct.unpack("<BIIIIII", b) for _f, b in of(frames, LEVEL_PUSH)],
            [(f, struct.unpack_from("<I", b, 8)[0]) for f, b in of(frames, UNIT_VALUE) if b[:8] == OWN])


def role_info(frames):
    """(level, experience, need) of the role information among the frames."""
    (_flag, body), = of(frames, ROLE_INFO)
    at = 2 + struct.unpack_from("<H", body)[0] + 1
    level = body[at + 3]
    exp, need = struct.unpack_from("<II", body, at + 4)
    return level, exp, need


def role_life(frames):
    """(hp, max hp, mp, max mp) of the role information among the frames."""
    (_flag, body), = of(frames, ROLE_INFO)
    at = 2 + struct.unpack_from("<H", body)[0] + 1
    return struct.unpack_from("<IIII", body, at + 4 + 8)


def listed_level(client, role):
    """The level the role list shows for that role, its first."""
    (_flag, body), = of(client.ask(ROLES), ROLE_LIST)
    if struct.unpack_from("<H", body)[0] < 1 or struct.unpack_from("<I", body, 2)[0] != role:
        return None
    # After the id: its three codes, then the level.
    return struct.unpack_from("<H", body, 2 + 4 + 3)[0]


def wire_faults(w):
    """Each case of the rule over the connection: the pushes it sets off."""
    faults = []
    client = wq.Session(w.port)
    client.ask(wq.LOGIN, text("sample1"))
    arrival = client.enter(ASTER)
    state = w.server.connections[-1].state
    first = state.level()
    told = role_info(arrival)
    if told != (first, world_levels.first_exp(first), next_exp(first)):
        faults.append("the role information tells %s, not level %d at %d of %d" % (
            told, first, world_levels.first_exp(first), next_exp(first)))
    # What the HUD shows before the level push comes is the role
    # information's: the same hit points and mana.
    life = {p[1:5] for p in pushes(arrival)[1]}
    if life != {role_life(arrival)}:
        faults.append("the role information tells hp and mp %s, the level push %s" % (role_life(arrival), sorted(life)))
    needs = {p[6] for p in pushes(arrival)[1]}
    if needs != {next_exp(first)}:
        faults.append("the arrival's level pushes tell the needs %s, not %d" % (sorted(needs), next_exp(first)))
    for case, level, exp, gained, want_level, want_exp, counted in RULE:
        with state.lock:
            state.roles[ASTER].update(level=level, exp=exp)
        state.run({"op": "exp", "amount": gained})
        exps, levels, units = pushes(client.marked())
        hp, most, mp, mp_most = (world_base.PLAYER_HP, world_base.PLAYER_MAX_HP, world_base.PLAYER_MP,
                                 world_base.PLAYER_MAX_MP)
        want = ([(counted, want_exp)],
                [(want_level, hp, most, mp, mp_most, want_exp, next_exp(want_level))] if want_level != level else [],
                [(UNIT_LEVEL, want_level)] if want_level != level else [])
        if (exps, levels, units) != want:
            faults.append("%s: pushed %s, not %s" % (case, (exps, levels, units), want))
    # In a team a level up is told to the team's list too (the own row is
    # one of its members); a gain short of the need, or one with no team,
    # tells it nothing.
    for case, team, level, exp, gained, want in [
        ("a level up in a team", ["Bryn"], 5, next_exp(5) - 1, 1 + next_exp(6), [(ASTER, 1, MATE_LEVEL, 7)]),
        ("a gain short of the need in a team", ["Bryn"], 5, 0, 10, []),
        ("a level up with no team", [], 5, next_exp(5) - 1, 1, []),
    ]:
        with state.lock:
            state.team = list(team)
            state.roles[ASTER].update(level=level, exp=exp)
        state.run({"op": "exp", "amount": gained})
        told = [struct.unpack("<IbBh", b) for _f, b in of(client.marked(), TEAM_MATE) if len(b) == 8]
        if told != want:
            faults.append("%s: the team heard %s, not %s" % (case, told, want))
    with state.lock:
        state.team = []
    client.close()
    return faults


def hand_in_faults(w):
    """A mission's hand-in that reaches the need raises the level; a login
    again keeps the level and the experience, on the role list, in the role
    information and in the arrival's level pushes."""
    faults = []
    client = wq.Session(w.port)
    client.ask(wq.LOGIN, text(ACCOUNT))
    client.enter(ASTER)
    state = w.server.connections[-1].state
    level = state.level()
    gained = wq.world_missions.DETAIL[wq.TAMSIN_WORD][5]
    with state.lock:
        state.roles[ASTER]["exp"] = next_exp(level) - gained + 5
    tamsin = bytes.fromhex(wq.unit_of(w.script, wq.world_missions.TAMSIN))
    client.ask(wq.TALK, tamsin)
    frames = client.ask(wq.HAND_IN, struct.pack("<I", wq.TAMSIN_WORD) + bytes(16))
    exps, levels, units = pushes(frames)
    if [f for f, _b in of(frames, wq.HANDED)] != [0] or exps != [(gained, 5)] or \
            [(p[0], p[5], p[6]) for p in levels] != [(level + 1, 5, next_exp(level + 1))] or \
            units != [(UNIT_LEVEL, level + 1)]:
        faults.append("the hand-in of Tamsin's Word at %d short of level %d pushed %s" % (
            gained - 5, level + 1, (exps, levels, units)))
    client.ask(0x2008)
    client.close()
    again = wq.Session(w.port)
    again.ask(wq.LOGIN, text(ACCOUNT))
    if listed_level(again, ASTER) != level + 1:
        faults.append("after a login again the role list shows level %s, not %d" % (
            listed_level(again, ASTER), level + 1))
    arrival = again.enter(ASTER)
    if role_info(arrival) != (level + 1, 5, next_exp(level + 1)):
        faults.append("after a login again the role information tells %s" % (role_info(arrival),))
    if {(p[0], p[5], p[6]) for p in pushes(arrival)[1]} != {(level + 1, 5, next_exp(level + 1))}:
        faults.append("after a login again the arrival's level pushes tell %s" % pushes(arrival)[1])
    again.close()
    return faults


def main():
    faults = rule_faults()
    w = wq.World()
    try:
        faults += wire_faults(w)
        faults += hand_in_faults(w)
    finally:
        w.stop()
    for fault in faults:
        print(fault)
    print("the level rule and its pushes: %d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
