"""The legion's pages in the sample world, played over a loopback connection
as the client plays them: a demesne item raised once takes its funds from
the legion (the information page and the demesne say the same funds) and
shows its next level, after a map change and a login again too; one short
of a requirement, raised already or not offered is refused and moves
nothing. The gate's legion mission taken stays taken at a login again and,
handed in, pays once and leaves the list; given up, a mission under way
is offered again (the page told, with 0x271c), the account's at a login
again, and a second give-up is refused. The legion battle's reward is
paid once an account (its gold into the wallet), a withdrawal ends the
account's countdown, the information's score is the fighters' ranking's own
row and the legion ranking places only Dawnwatch's members. The legion
dungeon's settings saved are the account's at a login again; the hard one
is refused to a vice commander and a time not of the day to anyone; the
ranking's own row names the role."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_dungeons  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion  # noqa: E402
import world_legion_battle as battle  # noqa: E402
import world_missions  # noqa: E402

FLAGS = ("inventory", "bag", "legion", "legion_npc", "legion_manage", "legion_battle", "dungeons")
INFO, ANSWER, DEMESNE, UPGRADE, MISSIONS, ACCEPT, HAND_IN = 0x3824, 0x384C, 0x382C, 0x382E, 0x2733, 0x2702, 0x2706
GIVE_UP, CHANGED = 0x2704, 0x271C
MINE = 602
BATTLE_INFO, REWARD, PERSONAL, LEGIONS, WITHDRAW = 0xD090, 0xD092, 0xD093, 0xD095, 0xD097
SETTINGS, SAVE, RANKING = 0x7907, 0x7909, 0xD0A0
MONEY, NOTICE, RESULT = 0x350C, 0x6B01, 0x6B02
GRANARY, BARRACKS, WATCHTOWER = 501, 502, 503
of = wh.of


def string(body, at):
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode("utf-8"), at + 2 + n + 1


def gold_pushed(frames):
    return sum(struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == 4)


def funds(client):
    """The information page's funds."""
    (_f, body), = of(client.ask(INFO), INFO + 1)
    _name, at = string(body, 8)
    _announcement, at = string(body, at + 6)
    return struct.unpack_from("<I", body, at)[0]


def demesne(client):
    """(level, funds, {id: (note, state, shown, met flags)})."""
    (_f, body), = of(client.ask(DEMESNE), DEMESNE + 1)
    level, money, _prestige, n = struct.unpack_from("<IIIH", body)
    at, rows = 14, {}
    for _ in range(n):
        item = struct.unpack_from("<I", body, at)[0]
        _name, at = string(body, at + 8)
        note, at = string(body, at)
        _description, at = string(body, at)
        state, shown = body[at], body[at + 1]
        met = tuple(body[at + 2 + 5 * k + 4] for k in range(3))
        rows[item] = (note, state, shown, met)
        at += 17
    return level, money, rows


def mission_states(client):
    (_f, body), = of(client.ask(MISSIONS), MISSIONS + 1)
    at, states = 2, {}
    for _ in range(struct.unpack_from("<H", body)[0]):
        number, state = struct.unpack_from("<IB", body, at)
        _name, at = string(body, at + 8)
        conditions, at = body[at], at + 1
        for _c in range(conditions):
            _t, at = string(body, at)
            at += 1
        # two zero bytes, no target, the function
        at += 2 + 1 + 2
        states[number] = state
    return states


def manor_faults(client):
    faults = []
    start = demesne(client)
    # The demesne's first counter is the legion's level, as the skills page's
    # and the upgrade's answer have it.
    if start[2][GRANARY][3] != (1, 1, 1) or start[2][BARRACKS][3] != (0, 0, 0) or start[1] != funds(client) \
            or start[0] != world_legion.NEW_LEVEL:
        faults.append("the demesne at first: %s, the information's funds %d" % (start, funds(client)))
    for item, why in ((BARRACKS, world_legion.SHORT[0]), (WATCHTOWER, world_legion.NOT_OFFERED),
                      (999, world_legion.NOT_OFFERED)):
        (flag, body), = of(client.ask(UPGRADE, struct.pack("<I", item)), UPGRADE + 1)
        if flag == 0 or string(body, 0)[0] != why or demesne(client) != start:
            faults.append("the upgrade of %d answered flag %d, %r (wanted %r)" % (item, flag, body, why))
    (flag, body), = of(client.ask(UPGRADE, struct.pack("<I", GRANARY)), UPGRADE + 1)
    level, money, rows = demesne(client)
    cost = world_legion.DEMESNE[0][7][0]
    if flag != 0 or body != bytes([world_legion.NEW_LEVEL]) or money != start[1] - cost or funds(client) != money \
            or rows[GRANARY][:3] != ("Lv 3", world_legion.RAISED_STATE, 0) or level != start[0]:
        faults.append("the Granary's upgrade answered flag %d; the demesne then %s, the information's funds %d, "
                      "from %d" % (flag, (level, money, rows), funds(client), start[1]))
    (flag, _b), = of(client.ask(UPGRADE, struct.pack("<I", GRANARY)), UPGRADE + 1)
    if flag == 0 or demesne(client) != (level, money, rows):
        faults.append("the Granary was raised twice")
    return faults


def give_up_faults(number, client):
    """A give-up of `number`, under way: answered, the mission offered again
    and the page told; a second refused, nothing moving."""
    faults = []
    frames = client.ask(GIVE_UP, struct.pack("<I", number))
    told = [b for _f, b in of(frames, CHANGED) if b[3:7] == struct.pack("<I", number) and b[7] == 0]
    if of(frames, GIVE_UP + 1)[0][0] != 0 or len(told) != 1 or mission_states(client).get(number) != 0:
        faults.append("the give-up of %d answered %s, told %d changes, the list then %s" % (
            number, of(frames, GIVE_UP + 1), len(told), mission_states(client)))
    left = mission_states(client)
    frames = client.ask(GIVE_UP, struct.pack("<I", number))
    if of(frames, GIVE_UP + 1)[0][0] == 0 or of(frames, CHANGED) or mission_states(client) != left:
        faults.append("the mission %d was given up twice" % number)
    return faults


def mission_faults(client, accept):
    gate = world_legion.GATE_MISSION
    if accept:
        client.ask(ACCEPT, struct.pack("<I", gate))
        faults = [] if mission_states(client).get(gate) == 1 else ["the gate's mission taken reads %s" % mission_states(client)]
        faults += give_up_faults(gate, client) + give_up_faults(MINE, client)
        client.ask(ACCEPT, struct.pack("<I", gate))
        return faults + ([] if mission_states(client).get(gate) == 1 else [
            "the gate's mission taken again reads %s" % mission_states(client)])
    faults = [] if mission_states(client).get(gate) == 1 and mission_states(client).get(MINE) == 0 else [
        "after a login the legion's missions read %s" % (mission_states(client),)]
    frames = client.ask(HAND_IN, struct.pack("<I", gate))
    gold = world_legion.MISSION_DETAIL[gate][3]
    if gold_pushed(frames) != gold or gate in mission_states(client):
        faults.append("the gate's hand-in paid %d gold (wanted %d), the list %s" % (
            gold_pushed(frames), gold, mission_states(client)))
    frames = client.ask(HAND_IN, struct.pack("<I", gate))
    if gold_pushed(frames) or of(frames, HAND_IN + 1)[0][0] == 0:
        faults.append("the gate's mission was handed in twice")
    (flag, _b), = of(client.ask(GIVE_UP, struct.pack("<I", gate)), GIVE_UP + 1)
    if flag == 0 or gate in mission_states(client):
        faults.append("the gate's mission handed in was given up")
    client.ask(ACCEPT, struct.pack("<I", MINE))
    if mission_states(client).get(MINE) != 1:
        faults.append("the mine's mission taken again reads %s" % mission_states(client))
    return faults


def battle_info(client):
    """(score, countdown) of the information."""
    (_f, body), = of(client.ask(BATTLE_INFO), BATTLE_INFO + 1)
    _lead, at = string(body, 0)
    for _ in range(9):
        _t, at = string(body, at)
        at += 4
    _kills, score, countdown = struct.unpack_from("<III", body, at)
    return score, countdown


def ranking(client, kind):
    """(own place, {name: points})."""
    (flag, body), = of(client.ask(kind), kind + 1)
    if flag:
        return ranking(client, kind)
    own, n = struct.unpack_from("<II", body)
    at, rows = 8, {}
    for _ in range(n):
        name, at = string(body, at)
        _d, at = string(body, at)
        _n, at = string(body, at)
        rows[name] = struct.unpack_from("<I", body, at)[0]
        at += 4
    return own, rows


def battle_faults(client, first):
    faults = []
    frames = client.ask(REWARD)
    results, paid = of(frames, RESULT), gold_pushed(frames)
    if (len(results), paid) != ((1, battle.RESULT_GOLD) if first else (0, 0)) or not of(frames, NOTICE):
        faults.append("the battle's reward %s brought %d results and %d gold" % (
            "at first" if first else "again", len(results), paid))
    own, rows = ranking(client, PERSONAL)
    if battle_info(client)[0] != rows.get("Aster"):
        faults.append("the information's score %d, the fighters' own row %s" % (battle_info(client)[0], rows.get("Aster")))
    return faults


def dungeon_settings(client):
    (_f, body), = of(client.ask(SETTINGS), SETTINGS + 1)
    return struct.unpack_from("<IIII", body)


def settings_faults(client):
    faults = []
    for option, value, hour, minute, why in ((2, 20, 21, 0, world_dungeons.SETTINGS_REFUSED),
                                             (1, 10, 24, 0, world_dungeons.NOT_A_TIME),
                                             (1, 99, 21, 0, world_dungeons.UNKNOWN_OPTION)):
        (flag, body), = of(client.ask(SAVE, struct.pack("<IIII", option, value, hour, minute)), SAVE + 1)
        if flag == 0 or string(body, 0)[0] != why or dungeon_settings(client) != world_dungeons.SETTINGS_NOW:
            faults.append("settings %s answered flag %d, %r (wanted %r)" % ((option, hour, minute), flag, body, why))
    (flag, _b), = of(client.ask(SAVE, struct.pack("<IIII", 1, 10, 21, 15)), SAVE + 1)
    if flag != 0 or dungeon_settings(client) != (1, 0, 21, 15):
        faults.append("the settings saved answered flag %d and read %s" % (flag, dungeon_settings(client)))
    (_f, body), = of(client.ask(RANKING), RANKING + 1)
    at = 4
    for _ in range(struct.unpack_from("<I", body)[0]):
        rank, player = struct.unpack_from("<II", body, at)
        name, at = string(body, at + 8)
        at += 12
        if player == world_dungeons.OWN_UNIT and (rank, name) != (2, "Aster"):
            faults.append("the dungeon ranking's own row is %d, %r" % (rank, name))
    return faults


def main():
    w = wh.World(FLAGS)
    try:
        client, _arrival = w.login("sample1")
        faults = []
        if ranking(client, LEGIONS)[0] != 0:
            faults.append("the legion ranking places a role in no legion %d" % ranking(client, LEGIONS)[0])
        client.ask(ANSWER, struct.pack("<QI", world_legion.LEGION_ID, 0))
        if ranking(client, LEGIONS)[0] != battle.LEGION_OWN:
            faults.append("the legion ranking places Dawnwatch's member %d" % ranking(client, LEGIONS)[0])
        faults += manor_faults(client)
        faults += mission_faults(client, True)
        faults += battle_faults(client, True)
        faults += settings_faults(client)
        client.ask(WITHDRAW)
        left = demesne(client)
        client.ask(wh.MAP_READY)
        if demesne(client) != left:
            faults.append("after a map change the demesne reads %s, it was left %s" % (demesne(client), left))
        client.close()
        client, _arrival = w.login("sample1")
        if demesne(client) != left or funds(client) != left[1]:
            faults.append("after a login the demesne reads %s, it was left %s" % (demesne(client), left))
        if battle_info(client)[1] != 0 or dungeon_settings(client) != (1, 0, 21, 15):
            faults.append("after a login the battle counts down %d, the settings read %s" % (
                battle_info(client)[1], dungeon_settings(client)))
        faults += mission_faults(client, False)
        faults += battle_faults(client, False)
        client.close()
        other, _arrival = w.login("sample2")
        if battle_info(other)[1] != battle.COUNTDOWN or dungeon_settings(other) != world_dungeons.SETTINGS_NOW:
            faults.append("another account finds the first one's withdrawal or settings")
        other.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "the demesne's upgrade, the legion mission, the battle's reward and the "
                                              "legion dungeon's settings each move what they say once, the account's")


if __name__ == "__main__":
    sys.exit(main())
