"""Two accounts in the live world's arena queue meet each other: the second
to queue is matched with the first (whose made-up opponent is dropped),
both asked to enter with the other's name; once both said yes each enters
the arena and gets one result of the same fight, mirrored (Aster, the
higher level, wins; Lark loses), the points and wins it moved the balance
pushed, each menu's and the arena ranking's own line as his result says,
and each one's arena ranking lists the other at his points and rank.
A refusal, a lapse or the first gone tells the other and fights nothing; a
late answer is told the fight is off and is not taken for the made-up
fight. A player alone, or one whose first left the queue, keeps the made-up
opponent."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team3_together_test as w3  # noqa: E402
import world_pvp  # noqa: E402
import world_pvp_together as duel  # noqa: E402
import world_battle_together as field  # noqa: E402

QUEUE, QUEUED, LEAVE_QUEUE, QUESTION, ANSWER = 0x5C19, 0x5C20, 0x5C21, 0x5C23, 0x5C24
STATE, RESULT, NOTICE, BALANCE, MENU, RANKING = 0x5C25, 0x5C26, 0x5C35, 0x2615, 0x5C27, 0x5C29
ASTER, LARK = wt.ASTER, wt.LARK
of = wh.of
# The made-up opponent's question comes this long after a lone queue; the
# fight's countdown and its pause before the result are cut short.
FOUND_AFTER = 1.0
CLOCKS = {"arena_found": FOUND_AFTER, "arena_countdown": 0.1, "arena_fight": 0.1,
          "battle_found": FOUND_AFTER, "battle_result": 0.3}


class World(wh.World):
    """The live sample world with the herald and the rankings."""

    def __init__(self):
        self.script = world.world_script(1, still=False, pvp=True, character=True, npc_shop=True, rankings=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def enter(w, account, role):
    client = wt.enter(w, account, role)
    with client.link.state.lock:
        client.link.state.event_seconds = dict(CLOCKS)
    return client


def pair(w):
    return enter(w, "sample1", ASTER), enter(w, "sample2", LARK)


def queue(client, mode=1):
    return client.ask(QUEUE, bytes(8) + bytes([mode]))


def asked(frames):
    """(text, seconds) of each entry question among the frames."""
    out = []
    for _f, body in of(frames, QUESTION):
        words, at = wt.wd_string(body, 0)
        out.append((words, struct.unpack_from("<I", body, at)[0]))
    return out


def notices(frames):
    return [wt.wd_string(b, 0)[0] for _f, b in of(frames, NOTICE)]


def board(body):
    """(result, own points, own change, other's points, other's change,
    other's name, own name) of a fight's result."""
    result, mine, change, theirs, their_change = struct.unpack_from("<BIiIi", body)
    other, at = wt.wd_string(body, 17)
    own, _at = wt.wd_string(body, at + 7 * 4)
    return result, mine, change, theirs, their_change, other, own


def points(client):
    with client.link.state.lock:
        return int(client.link.state.counters["arena_points"]), int(client.link.state.counters["arena_wins"])


def menu_points(client):
    """The arena menu's own points (its last u32)."""
    (_f, body), = of(client.ask(MENU), MENU + 1)
    return struct.unpack_from("<I", body, len(body) - 4)[0]


def ranking_own(client):
    (_f, body), = of(client.ask(RANKING), 0xD05A)
    return struct.unpack_from("<II", body)


def ranking_rows(client):
    """{role id: (rank, points)} of the arena ranking's rows."""
    (_f, body), = of(client.ask(RANKING), 0xD05A)
    count, at, rows = struct.unpack_from("<I", body, 8)[0], 12, {}
    for _ in range(count):
        rank, role = struct.unpack_from("<II", body, at)
        _name, at = wt.wd_string(body, at + 8)
        rows[role] = rank, struct.unpack_from("<I", body, at + 2)[0]
        at += 2 + 8
    return rows


def matched(w):
    """Aster queues, then Lark: both asked with the other's name."""
    aster, lark = pair(w)
    first = queue(aster)
    second = queue(lark)
    return aster, lark, first, second


def match_faults(w):
    faults = []
    aster, lark, first, second = matched(w)
    # One power (as in sparring), so the higher level wins: Aster's.
    with aster.link.state.lock:
        aster.link.state.roles[ASTER]["level"] += 5
    waits = [struct.unpack_from("<I", b)[0] for _f, b in of(first, QUEUED)] + [
        struct.unpack_from("<I", b)[0] for _f, b in of(second, QUEUED)]
    if waits != [world_pvp.ARENA_WAIT, 0] or asked(second) != [(duel.FOUND % "Aster", duel.ENTRY_SECONDS)]:
        faults.append("Lark's queue after Aster's: waits %s, Lark asked %s" % (waits, asked(second)))
    # Past the made-up opponent's time: Aster was asked once, about Lark.
    time.sleep(FOUND_AFTER + 0.5)
    if asked(aster.marked()) != [(duel.FOUND % "Lark", duel.ENTRY_SECONDS)]:
        faults.append("Aster was not asked about Lark alone")
    before = {"Aster": points(aster), "Lark": points(lark)}
    if notices(aster.ask(ANSWER, b"\x01")) != [duel.WAITING % "Lark"]:
        faults.append("Aster's yes first was not told he waits for Lark")
    said = {"Aster": [], "Lark": lark.ask(ANSWER, b"\x01")}
    got = {}
    for client, name in ((aster, "Aster"), (lark, "Lark")):
        frames = said[name] + w3.until(client, BALANCE, 10)
        states = [b[0] for _f, b in of(frames, STATE)]
        results = [board(b) for _f, b in of(frames, RESULT)]
        if not of(frames, wt.MAP_ENTRY) or states != [1, 2] or len(results) != 1:
            faults.append("%s's fight: map entries %d, states %s, results %d" % (
                name, len(of(frames, wt.MAP_ENTRY)), states, len(results)))
            continue
        got[name] = results[0], [struct.unpack_from("<II", b)[1] for _f, b in of(frames, BALANCE)]
    if len(got) == 2:
        change = duel.CHANGE
        after = {"Aster": (before["Aster"][0] + change, before["Aster"][1] + 1),
                 "Lark": (before["Lark"][0] - change, before["Lark"][1])}
        want = {"Aster": ((duel.WON, after["Aster"][0], change, after["Lark"][0], -change, "Lark", "Aster"),
                          [after["Aster"][0]]),
                "Lark": ((duel.LOST, after["Lark"][0], -change, after["Aster"][0], change, "Aster", "Lark"),
                         [after["Lark"][0]])}
        if got != want:
            faults.append("the fight's results %s (wanted %s)" % (got, want))
        for client, name in ((aster, "Aster"), (lark, "Lark")):
            if points(client) != after[name] or menu_points(client) != after[name][0] or (
                    ranking_own(client)[0] != after[name][0]):
                faults.append("%s after the fight: points %s, menu %d, ranking %s (wanted %s)" % (
                    name, points(client), menu_points(client), ranking_own(client), after[name]))
        # Each list has the other at his points, where his own list ranks him.
        for client, name, other, other_name in ((aster, "Aster", lark, "Lark"), (lark, "Lark", aster, "Aster")):
            row = ranking_rows(client).get(ASTER if other is aster else LARK)
            if row != (ranking_own(other)[1], after[other_name][0]):
                faults.append("%s's arena ranking lists %s as %s (his own: rank %d, %d points)" % (
                    name, other_name, row, ranking_own(other)[1], after[other_name][0]))
        # Equal points: both lists order the two alike.
        with lark.link.state.lock:
            lark.link.state.counters["arena_points"] = after["Aster"][0]
        menu_points(lark)
        own = {ASTER: ranking_own(aster)[1], LARK: ranking_own(lark)[1]}
        seen = {ASTER: ranking_rows(lark).get(ASTER, (0,))[0], LARK: ranking_rows(aster).get(LARK, (0,))[0]}
        if own != seen or sorted(own.values()) != [own[ASTER], own[ASTER] + 1]:
            faults.append("at equal points their own ranks %s, each in the other's list %s" % (own, seen))
        with lark.link.state.lock:
            lark.link.state.counters["arena_points"] = after["Lark"][0]
        menu_points(lark)
        if ranking_own(aster)[1] > ranking_own(lark)[1]:
            faults.append("the winner ranks below the loser: %s, %s" % (ranking_own(aster), ranking_own(lark)))
    aster.close()
    lark.close()
    return faults


def off_faults(w):
    """A refusal, a lapse and the first gone: the one who said yes is told,
    nobody fights, a late answer is told the fight is off."""
    faults = []
    cases = [  # who says yes first, what the other does, what the first is told
        ("declined", lambda other: other.ask(ANSWER, b"\x00"), [duel.DECLINED % "Lark"]),
        ("lapsed", lambda other: time.sleep(0.8), [duel.LAPSED % "Lark"]),
    ]
    saved = duel.ENTRY_SECONDS, duel.GRACE_SECONDS
    duel.ENTRY_SECONDS, duel.GRACE_SECONDS = 0, 0.4
    try:
        for name, then, told in cases:
            aster, lark, _first, _second = matched(w)
            aster.ask(ANSWER, b"\x01")
            lark.marked()
            then(lark)
            heard = notices(aster.marked())
            late = lark.ask(ANSWER, b"\x01") + aster.ask(ANSWER, b"\x01")
            if heard != told or notices(late) != [duel.TOO_LATE] * 2 or (
                    of(late, wt.MAP_ENTRY) or of(late, STATE)):
                faults.append("%s: Aster told %s, the late answers %s" % (name, heard, [hex(k) for k, _f, _b in late]))
            aster.close()
            lark.close()
    finally:
        duel.ENTRY_SECONDS, duel.GRACE_SECONDS = saved
    aster, lark, _first, _second = matched(w)
    aster.ask(ANSWER, b"\x01")
    wt.drop(aster)
    answer = lark.ask(ANSWER, b"\x01")
    if notices(answer) != [duel.GONE] or of(answer, wt.MAP_ENTRY):
        faults.append("Lark's yes with Aster gone: %s" % [hex(k) for k, _f, _b in answer])
    lark.close()
    return faults


def alone_faults(w):
    """Alone, or after the first left the queue, the made-up opponent."""
    faults = []
    aster, lark = pair(w)
    queue(aster)
    aster.ask(LEAVE_QUEUE, b"\x01")
    own = queue(lark)
    later = w3.until(lark, QUESTION, FOUND_AFTER + 3)
    if asked(own) or asked(later) != [(world_pvp.ENTRY, 60)] or asked(aster.marked()):
        faults.append("Lark queued after Aster left: asked %s then %s" % (asked(own), asked(later)))
    aster.close()
    lark.close()
    return faults


def again_faults(w):
    """A queue again while one's entry question is open is refused with
    why and the match stays whole: no made-up opponent beside it, one fight,
    counted once. With the other gone, the queue is taken."""
    faults = []
    aster, lark, _first, _second = matched(w)
    before = points(aster), points(lark)
    aster.marked()
    again = queue(aster) + queue(lark)
    refused = [(f, wt.wd_string(b, 0)[0]) for f, b in of(again, QUEUED)]
    if refused != [(1, duel.STILL_ASKED)] * 2 or asked(again):
        faults.append("queued again while asked: %s, asked %s" % (refused, asked(again)))
    time.sleep(FOUND_AFTER + 0.5)
    if asked(aster.marked()) or asked(lark.marked()):
        faults.append("a made-up opponent came beside the open match")
    frames = aster.ask(ANSWER, b"\x01") + lark.ask(ANSWER, b"\x01")
    frames = {c: frames + w3.until(c, BALANCE, 10) for c in (aster, lark)}
    time.sleep(0.5)
    results = [len(of(frames[c] + c.marked(), RESULT)) for c in (aster, lark)]
    change = [(points(c)[0] - b[0]) for c, b in ((aster, before[0]), (lark, before[1]))]
    if results != [1, 1] or change != [0, 0]:
        faults.append("the open match after the queues again: results %s, points moved %s" % (results, change))
    aster.close()
    lark.close()
    aster, lark, _first, _second = matched(w)
    wt.drop(aster)
    taken = [f for f, _b in of(queue(lark), QUEUED)]
    if taken != [0] or asked(w3.until(lark, QUESTION, FOUND_AFTER + 3)) != [(world_pvp.ENTRY, 60)]:
        faults.append("Lark's queue with Aster gone: flags %s" % taken)
    lark.close()
    return faults


class FastWorld(World):
    """The live world whose timed offers (Rowan's challenge) come a second
    apart."""

    def __init__(self):
        self.script = world.world_script(1, still=False, pvp=True, character=True, npc_shop=True, rankings=True,
                                         fast_clocks=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


SPAR, LEAVE_ARENA = 0x5C31, 0x5C2B


def offers_faults(w):
    """No timed offer comes on the arena's map; back home, they come."""
    faults = []
    aster = enter(w, "sample1", ASTER)
    queue(aster)
    w3.until(aster, QUESTION, FOUND_AFTER + 3)
    frames = aster.ask(ANSWER, b"\x01") + w3.until(aster, BALANCE, 10)
    time.sleep(3.5)
    frames += aster.marked()
    kinds = [k for k, _f, _b in frames]
    on_map = kinds[kinds.index(wt.MAP_ENTRY):] if wt.MAP_ENTRY in kinds else []
    if not on_map or SPAR in on_map:
        faults.append("on the arena's map: %s" % [hex(k) for k in on_map])
    aster.ask(LEAVE_ARENA)
    if not of(w3.until(aster, SPAR, 6), SPAR):
        faults.append("no timed offer back home from the arena")
    aster.close()
    return faults


JOIN, TOLD, READY, ENTER, LEAVE_FIELD_QUEUE, FIELD_RESULT = 0x5C00, 0x5C01, 0x5C02, 0x5C03, 0x5C0D, 0x5C04
FIELD_BALANCE = 0x260D


def join(client):
    return client.ask(JOIN, bytes([1]) + bytes(8))


def fighters(body):
    """The names and changes of each side of a battlefield's result."""
    at, sides = 21, []
    for _side in range(2):
        count, at, rows = struct.unpack_from("<I", body, at)[0], at + 4, []
        for _ in range(count):
            name, at = wt.wd_string(body, at)
            rows.append((name, struct.unpack_from("<i", body, at + 24)[0]))
            at += 28
        sides.append(rows)
    return sides


def battle_points(client):
    with client.link.state.lock:
        return int(client.link.state.counters["battle_points"]), int(client.link.state.counters["battle_wins"])


def fought(client, frames):
    """The battlefield entered: the map made ready, then its frames up to
    the result's balance push."""
    frames = _more(client, frames, wt.MAP_ENTRY)
    return _more(client, frames + client.ask(wt.MAP_READY), FIELD_BALANCE)


def _more(client, frames, kind, seconds=10):
    """The frames and what follows them until one of that kind is among
    them (or the seconds ran out)."""
    deadline = time.monotonic() + seconds
    while not of(frames, kind) and time.monotonic() < deadline:
        time.sleep(0.05)
        frames = frames + client.marked()
    return frames


def field_faults(w):
    """The second in one battlefield's queue shares the first's match: both
    asked at once, each sees the other on its map, one result listing both
    on the winning side, each a win and its change; a join again while
    asked is refused with why."""
    faults = []
    aster, lark = pair(w)
    first, second = join(aster), join(lark)
    waits = [struct.unpack_from("<I", b)[0] for _f, b in of(first + second, TOLD)]
    if waits != [world_pvp.WAIT, 0] or len(of(second, READY)) != 1:
        faults.append("Lark's join after Aster's: waits %s, Lark's prompts %d" % (waits, len(of(second, READY))))
    time.sleep(FOUND_AFTER + 0.5)
    if len(of(aster.marked(), READY)) != 1:
        faults.append("Aster was not asked once, at Lark's join")
    again = [(f, wt.wd_string(b, 0)[0]) for f, b in of(join(aster), TOLD)]
    if again != [(1, field.STILL_ASKED)]:
        faults.append("a join again while asked: %s" % again)
    before = battle_points(aster), battle_points(lark)
    said = aster.ask(ENTER, b"\x01"), lark.ask(ENTER, b"\x01")
    frames = fought(aster, said[0]), fought(lark, said[1])
    time.sleep(0.3)
    frames = frames[0] + aster.marked(), frames[1] + lark.marked()
    results = [[fighters(b) for _f, b in of(f, FIELD_RESULT)] for f in frames]
    won = [(ASTER_NAME, 25), (LARK_NAME, 25), ("Ysolde", 5)]
    if results != [[[won, [r[0:1] + (r[3],) for r in world_pvp.FIGHTERS[1]]]]] * 2:
        faults.append("the battlefield's results %s" % results)
    seen = [wt.figures(f)[0] for f in frames]
    if LARK not in seen[0] or ASTER not in seen[1]:
        faults.append("on the battlefield Aster saw %s, Lark %s" % (sorted(seen[0]), sorted(seen[1])))
    # The two arrive apart, not one figure over the other.
    cells = [[struct.unpack_from("<HH", b, 8) for _f, b in of(f, wt.MAP_ENTRY)][-1:] for f in frames]
    if len(set(map(tuple, cells))) != 2 or [] in cells:
        faults.append("the battlefield's entry cells %s" % cells)
    after = [(p + 25, n + 1) for p, n in before]
    if [battle_points(aster), battle_points(lark)] != after:
        faults.append("points after %s (wanted %s)" % ([battle_points(aster), battle_points(lark)], after))
    aster.close()
    lark.close()
    return faults


ASTER_NAME, LARK_NAME = "Aster", "Lark"


def field_alone_faults(w):
    """After the first left the queue, or declined the match, the other's
    match is his own: the made-up second fighter beside him."""
    faults = []
    aster, lark = pair(w)
    join(aster)
    aster.ask(LEAVE_FIELD_QUEUE)
    own = join(lark)
    later = w3.until(lark, READY, FOUND_AFTER + 3)
    if of(own, READY) or len(of(later, READY)) != 1 or of(aster.marked(), READY):
        faults.append("Lark joined after Aster left: prompts at once %d, later %d" % (
            len(of(own, READY)), len(of(later, READY))))
    aster.close()
    lark.close()
    aster, lark = pair(w)
    join(aster)
    join(lark)
    aster.ask(ENTER, b"\x00")
    frames = fought(lark, lark.ask(ENTER, b"\x01"))
    names = [[n for n, _c in fighters(b)[0]] for _f, b in of(frames, FIELD_RESULT)]
    if names != [[LARK_NAME, "Borin", "Ysolde"]] or of(aster.marked(), wt.MAP_ENTRY):
        faults.append("Lark's match with Aster declined: %s" % names)
    aster.close()
    lark.close()
    return faults


def main():
    faults = wd.each_world((match_faults, off_faults, alone_faults, again_faults, field_faults,
                            field_alone_faults), World)
    faults += wd.each_world((offers_faults,), FastWorld)
    return wd.printed(faults, "two in the arena queue fight each other, one result for both")


if __name__ == "__main__":
    sys.exit(main())
