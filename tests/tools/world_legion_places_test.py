"""Dawnwatch's positions and its dungeon settings are the legion's, read
alike by sample1's Aster and sample2's Lark on two links at once, both its
members (--legion-commander: the first to join commands, the second is
vice commander): a demotion, promotion, hand-over or dismissal of one by
the other holds in the moved one's own session (his state, his rights,
his member list) and is pushed to him; the dungeon settings one saves the
other reads, the hard one only from the command the record gives, and
the legion tab's list opens the settable dungeon at their time. A role
outside Dawnwatch keeps his account's settings and time. The legion
dungeon ranking and the legion battle's fighters list both, one order for
both."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_rows_together_test as wr  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team2_together_test as wt2  # noqa: E402
import world_dungeons  # noqa: E402
import world_legion  # noqa: E402
import world_legion_battle  # noqa: E402
import world_legion_manage as manage  # noqa: E402

ASTER, LARK = wt.ASTER, wt.LARK
of, text, u32 = wh.of, wh.text, wt.u32
DEMOTE, PROMOTE, TRANSFER, DISMISS = 0x3810, 0x380E, 0x3812, 0x3816
ANNOUNCE, STATE_UPDATE, NOTICE = 0x3814, 0x38F6, 0xD060
SETTINGS, SAVE, QUIT, LIST, RANKING = 0x7907, 0x7909, 0x380C, 0x7901, 0xD0A0
BATTLE_INFO, FIGHTERS = 0xD090, 0xD093
FLAGS = wt.ROSTER_FLAGS + ("legion_commander", "legion_battle")
NORMAL, HARD = world_dungeons.SETTINGS_OPTIONS[0][:2], world_dungeons.SETTINGS_OPTIONS[1][:2]


def members(w):
    """Aster joined first (the command), then Lark (its vice commander)."""
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    lark = wt.enter(w, "sample2", LARK)
    wt.join(lark)
    aster.marked()
    return aster, lark


def may_announce(client):
    """Whether the client's position gives the announcement's right."""
    (flag, body), = of(client.ask(ANNOUNCE, text("Muster at the ford.")), ANNOUNCE + 1)
    if flag and wt.wd_string(body, 0)[0] != manage.NO_RIGHT:
        return "refused: %r" % wt.wd_string(body, 0)[0]
    return flag == 0


def pushed_position(frames):
    """The positions of the state updates pushed, and the notices' (kind, member)."""
    updates = [body[wt.wd_string(body, 8)[1]] for flag, body in of(frames, STATE_UPDATE) if not flag]
    return updates, [struct.unpack_from("<BI", body) for _f, body in of(frames, NOTICE)]


def read(aster, lark):
    """What each session reads of both: (own state's position, his row on
    the other's list, his right to the announcement) of Aster, then Lark."""
    states, rows = (wr.flags_of(aster), wr.flags_of(lark)), (wr.rows_of(lark), wr.rows_of(aster))
    out = []
    for (role, client), state, other_rows in zip(((ASTER, aster), (LARK, lark)), states, rows):
        position = state[0] if state is not None else None
        out.append((position, other_rows.get(role), may_announce(client) if state is not None else None))
    return out


def positions_faults(w):
    aster, lark = members(w)
    faults = []
    want = [(manage.COMMANDER, manage.COMMANDER, True), (manage.VICE, manage.VICE, True)]
    if read(aster, lark) != want:
        faults.append("once both joined Aster and Lark read %s, not %s" % (read(aster, lark), want))
    steps = [  # who acts, on whom, the request, Aster's and Lark's positions then, what the moved one is pushed
        ("Aster demotes Lark", aster, lark, LARK, DEMOTE, 0, (manage.COMMANDER, manage.VICE + 1), ([manage.VICE + 1], [])),
        ("Aster promotes Lark", aster, lark, LARK, PROMOTE, 0, (manage.COMMANDER, manage.VICE), ([manage.VICE], [])),
        ("Lark promotes Aster", lark, aster, ASTER, PROMOTE, 1, (manage.COMMANDER, manage.VICE), ([], [])),
        ("Aster hands Lark the command", aster, lark, LARK, TRANSFER, 0, (manage.ORDINARY, manage.COMMANDER),
         ([manage.COMMANDER], [])),
        ("Aster, a Member now, demotes Lark", aster, lark, LARK, DEMOTE, 1, (manage.ORDINARY, manage.COMMANDER),
         ([], [])),
        ("Lark dismisses Aster", lark, aster, ASTER, DISMISS, 0, (None, manage.COMMANDER),
         ([manage.NO_POSITION], [])),
    ]
    for step, actor, moved, target, kind, flag, (at_aster, at_lark), pushed in steps:
        (got, body), = of(actor.ask(kind, u32(target)), kind + 1)
        if got != flag:
            faults.append("%s: answered flag %d %r, not %d" % (step, got, body, flag))
        told = pushed_position(moved.marked())
        if told != pushed:
            faults.append("%s: the moved one was pushed %s, not %s" % (step, told, pushed))
        actor.marked()
        rights = {p: p is not None and p <= manage.VICE for p in (at_aster, at_lark)}
        want = [(at_aster, at_aster, rights[at_aster] if at_aster is not None else None),
                (at_lark, at_lark, rights[at_lark])]
        if read(aster, lark) != want:
            faults.append("%s: (own state, row on the other's list, the announcement's right) of Aster and Lark "
                          "read %s, not %s" % (step, read(aster, lark), want))
    count = wt.roster(lark)[0]
    aster.close()
    aster = wt.enter(w, "sample1", ASTER)
    if wr.flags_of(aster) is not None or wt.roster(lark)[0] != count:
        faults.append("after a login again the dismissed Aster's state reads %s, Lark counts %d members, not %d"
                      % (wr.flags_of(aster), wt.roster(lark)[0], count))
    aster.close(), lark.close()
    return faults


def invited_faults(w):
    """Without --legion-commander both sample roles join as vice
    commanders and may not move each other; Wren, whom Aster invited, is
    a Member: Aster's promotion and dismissal of him hold in his session."""
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    lark = wt.enter(w, "sample2", LARK)
    wt.join(lark)
    wren = wt.enter(w, "newcomer", wt2.WREN)
    aster.ask(wt2.INVITE, text("Wren"))
    wren.ask(wt2.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, 0))
    faults = []
    steps = [  # the step, who acts, the request, on whom, its flag, Wren's position then, Lark's
        ("Aster demotes Lark", aster, DEMOTE, LARK, 1, manage.ORDINARY, manage.VICE),
        ("Aster promotes Wren", aster, PROMOTE, wt2.WREN, 0, manage.ORDINARY - 1, manage.VICE),
        ("Wren demotes Lark", wren, DEMOTE, LARK, 1, manage.ORDINARY - 1, manage.VICE),
        ("Aster dismisses Wren", aster, DISMISS, wt2.WREN, 0, None, manage.VICE),
    ]
    for step, actor, kind, target, flag, at_wren, at_lark in steps:
        (got, _body), = of(actor.ask(kind, u32(target)), kind + 1)
        wren_state = wr.flags_of(wren)
        seen = (got, wren_state[0] if wren_state else None, wr.rows_of(lark).get(wt2.WREN), wr.flags_of(lark)[0])
        if seen != (flag, at_wren, at_wren, at_lark):
            faults.append("%s: (answer, Wren's own position, on Lark's list, Lark's) read %s, not %s" % (
                step, seen, (flag, at_wren, at_wren, at_lark)))
    aster.close(), lark.close(), wren.close()
    return faults


def settings(client):
    (_f, body), = of(client.ask(SETTINGS), SETTINGS + 1)
    return struct.unpack_from("<IIII", body)


def opening(client):
    """The (hour, minute) the legion tab's list gives each of its
    dungeons: the settable one's "OPENS AT"."""
    (_f, body), = of(client.ask(LIST), LIST + 1)
    count, at, out = struct.unpack_from("<I", body, 8)[0], 12, []
    for _ in range(count):
        name, at = wt.wd_string(body, at + 4)
        hour, minute = struct.unpack_from("<II", body, at + 8)
        at = wt.wd_string(body, at + 4 * 10 + 1)[1] + 4
        out.append((name, hour, minute))
    return out


def opens_as_set(client):
    """The list's times, the settable dungeon's the settings' own, the
    other's its own."""
    (_s, _v, hour, minute) = settings(client)
    return [(c[1], hour, minute) if c[12] else (c[1], c[4], c[5]) for c in world_dungeons.LEGION_CITIES]


def save(client, option, hour, minute):
    (flag, body), = of(client.ask(SAVE, struct.pack("<IIII", *option, hour, minute)), SAVE + 1)
    return 0 if flag == 0 else wt.wd_string(body, 0)[0]


def settings_faults(w):
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    lark = wt.enter(w, "sample2", LARK)
    first = world_dungeons.SETTINGS_NOW
    steps = [  # the step, who saves, what, its answer, what Aster and Lark then read
        ("Lark, outside Dawnwatch, saves his own", lark, (NORMAL, 7, 5), 0, first, (1, 0, 7, 5)),
        ("Lark joins Dawnwatch", None, None, 0, first, first),
        ("Lark, its vice commander, saves the legion's", lark, (NORMAL, 18, 45), 0, (1, 0, 18, 45), (1, 0, 18, 45)),
        ("Lark asks the hard one", lark, (HARD, 21, 10), world_dungeons.SETTINGS_REFUSED, (1, 0, 18, 45),
         (1, 0, 18, 45)),
        ("Aster, its commander, the hard one", aster, (HARD, 21, 10), 0, (2, 0, 21, 10), (2, 0, 21, 10)),
        ("Aster hands Lark the command", None, None, 0, (2, 0, 21, 10), (2, 0, 21, 10)),
        ("Aster, a Member now, asks the hard one", aster, (HARD, 6, 0), world_dungeons.SETTINGS_REFUSED,
         (2, 0, 21, 10), (2, 0, 21, 10)),
        ("Lark, the commander now, the hard one", lark, (HARD, 6, 30), 0, (2, 0, 6, 30), (2, 0, 6, 30)),
        ("Lark leaves Dawnwatch", None, None, 0, (2, 0, 6, 30), (1, 0, 7, 5)),
    ]
    faults = []
    for step, who, asked, answer, at_aster, at_lark in steps:
        if step == "Lark joins Dawnwatch":
            wt.join(lark)
        elif step == "Aster hands Lark the command":
            of(aster.ask(TRANSFER, u32(LARK)), TRANSFER + 1)
        elif step == "Lark leaves Dawnwatch":
            # The commander may not leave: he hands the command back first.
            lark.ask(TRANSFER, u32(ASTER))
            lark.ask(QUIT)
        else:
            got = save(who, *asked)
            if got != answer:
                faults.append("%s: answered %r, not %r" % (step, got, answer))
        if (settings(aster), settings(lark)) != (at_aster, at_lark):
            faults.append("%s: Aster reads %s, Lark %s, not %s and %s" % (
                step, settings(aster), settings(lark), at_aster, at_lark))
        for name, client in (("Aster", aster), ("Lark", lark)):
            if opening(client) != opens_as_set(client):
                faults.append("%s: %s's legion tab lists %s, not %s" % (
                    step, name, opening(client), opens_as_set(client)))
    aster.close(), lark.close()
    return faults


def ranking(client):
    """The legion dungeon ranking's (rank, name, whether the row is the
    asker's own), in its order."""
    (_f, body), = of(client.ask(RANKING), RANKING + 1)
    at, out = 4, []
    for _ in range(struct.unpack_from("<I", body)[0]):
        rank, player = struct.unpack_from("<II", body, at)
        name, at = wt.wd_string(body, at + 8)
        at += 12
        out.append((rank, name, player == world_dungeons.OWN_UNIT))
    return out


def fighters(client):
    """The legion battle's fighters: (own place, [(name, points)]) and the
    information's score."""
    (_f, body), = of(client.ask(FIGHTERS), FIGHTERS + 1)
    own, count = struct.unpack_from("<II", body)
    at, rows = 8, []
    for _ in range(count):
        name, at = wt.wd_string(body, at)
        at = wt.wd_string(body, wt.wd_string(body, at)[1])[1]
        rows.append((name, struct.unpack_from("<I", body, at)[0]))
        at += 4
    (_f, info), = of(client.ask(BATTLE_INFO), BATTLE_INFO + 1)
    at, best = wt.wd_string(info, 0)[1], []
    for n in range(9):
        name, at = wt.wd_string(info, at)
        if 3 <= n < 6:
            best.append(name)
        at += 4
    return own, rows, struct.unpack_from("<I", info, at + 4)[0], best


def ranking_faults(w):
    """Both members' rankings (the legion dungeon's, the legion battle's
    fighters) list both of them, in one order, each's own row his and the
    battle's score his row's points; one who left is on neither."""
    aster, lark = members(w)
    both = [name for _role, name in sorted(((ASTER, "Aster"), (LARK, "Lark")))]
    names = ["Aldric"] + both + ["Dalia", "Kestrel"]
    battle_names = [n for n in world_legion_battle.NAMES if n is not world_legion_battle.PLAYER]
    battle_names[4:4] = both
    faults = []
    for who, client in (("Aster", aster), ("Lark", lark)):
        want = [(n, name, name == who) for n, name in enumerate(names, 1)]
        if ranking(client) != want:
            faults.append("with both in Dawnwatch %s's ranking reads %s, not %s" % (who, ranking(client), want))
        place = battle_names.index(who) + 1
        rows = [(name, world_legion_battle.points(n)) for n, name in enumerate(battle_names, 1)]
        want = (place, rows, world_legion_battle.points(place), ["Corin"] + both)
        if fighters(client) != want:
            faults.append("with both in Dawnwatch %s's battle fighters read %s, not %s" % (who, fighters(client), want))
    lark.ask(QUIT)
    want = [(1, "Aldric", False), (2, "Aster", True), (3, "Dalia", False), (4, "Kestrel", False)]
    if ranking(aster) != want:
        faults.append("once Lark left Aster's ranking reads %s, not %s" % (ranking(aster), want))
    if ([name for name, _p in fighters(aster)[1]].count("Lark") or fighters(aster)[0] != 5
            or fighters(aster)[3] != ["Corin", "Aster", "Dalia"]):
        faults.append("once Lark left Aster's battle fighters read %s" % (fighters(aster),))
    aster.close(), lark.close()
    return faults


def main():
    faults = wd.each_world((positions_faults, settings_faults, ranking_faults), lambda: wh.World(FLAGS))
    faults += wd.each_world((invited_faults,), lambda: wh.World(wt.ROSTER_FLAGS))
    return wd.printed(faults, "Dawnwatch's positions and dungeon settings are one for all its members")


if __name__ == "__main__":
    sys.exit(main())
