"""Two accounts who join the seal battle, the snow battle or the quiz meet
there: each sees the other on the event's map, apart, not on one cell.
In a live world the snow battle is one match: a snowball of either counts
on one team score that both boards show, a late joiner is told the
match's scores and its one end moment (on each board as many seconds
ahead, each login clock counted from the last map change, as the
client's loading scene starts it), the result at the end lists both
by their own snowballs on both windows (the best MVP of a won match),
one who left before the end gets no result but stays on the other's, and
the next join after the end starts a fresh match at 0. A snowball at a
monster knocks it down on both windows for a while (the snowball button
is the default attack, which throws again at a foe still standing), one at
a monster down scores nothing, and after the end a throw is no blow of the
world's fights (its first strike would kill the player, whose death window
would sweep the result away). The other team's point reaches both boards
when it falls, and the "Snowballs fly in" countdown is the match's: a later
joiner is told what is left of it; so is the seal battle's "Seal breaks
in" countdown. The quiz is one quiz on its own clock for all who joined
while its question is open (one start, one question moment, one round
judging each by the cell his walk in the hall last reported); its first
join invites the others."""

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
import world_events  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_maps  # noqa: E402
import world_together_test as wt  # noqa: E402
from world_team3_together_test import until  # noqa: E402

MAP_READY, SKILL, SNOW_LEAVE, HOME_SEAL, QUIZ_LEAVE = 0x3417, 0x9102, 0x7009, 0x6504, 0x6F08
SCORES, END, RESULT, COUNTDOWN, SEAL_COUNTDOWN = 0x7011, 0x7012, 0x7005, 0x7006, 0x6506
DOWN, GONE, ENTERS, HIT, DEAD, HIT_OWN = 0x9903, 0x9007, 0x9006, 0x9106, 0x3700, 0x9105
MAP_KIND_AT = game_server.MAP_KIND_AT
ASTER, LARK = wt.ASTER, wt.LARK
of = wh.of
# The snow battle's clocks: a match of 3 s whose other team scores once
# every 2 s (1 at the end), so that three snowballs win it.
SNOW_CLOCKS = {"snow": 3, "snow_red": 2, "quiz_question": 30, "quiz_round": 30}
# event, its join (request, body), its way home, its map's kind
EVENTS = [
    ("the seal battle", (0x6500, b""), (HOME_SEAL, b"\0" * 8), world_maps.SEAL_KIND),
    ("the snow battle", (0x7003, b"\x01"), (SNOW_LEAVE, b""), world_maps.SNOW_KIND),
    ("the quiz", (0x6F03, b"\x01"), (QUIZ_LEAVE, b""), world_maps.QUIZ_KIND),
]


class World(wh.World):
    """The live sample world with the events on."""

    def __init__(self):
        self.script = world.world_script(1, still=False, events=True, character=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def enter(w, account, role, pause=0.0):
    """A login, `pause` seconds on the role page, the role's entry."""
    client = wh.Client(w.port)
    client.role = role
    client.ask(wh.LOGIN, wt.text(account))
    client.link = w.server.connections[-1]
    time.sleep(pause)
    client.ask(wt.ENTER)
    client.arrival = client.ask(MAP_READY)
    with client.link.state.lock:
        client.link.state.event_seconds = dict(SNOW_CLOCKS)
    return client


def left_on(client, frames):
    """The seconds of the match left on the client's board: the end moment
    told less its login clock now."""
    told = struct.unpack("<I", of(frames, END)[-1][1])[0]
    return told - (time.monotonic() - client.entered_at)


def join(client, ask):
    """The event joined; the client's login clock starts again with the
    map's loading scene, as the client's does at every map change."""
    client.entered_at = time.monotonic()
    went = client.ask(*ask)
    return went, went + client.ask(MAP_READY)


def kind_of(frames):
    entries = of(frames, wt.MAP_ENTRY)
    return entries[-1][1][MAP_KIND_AT] if entries else None


def scores(frames):
    return [struct.unpack("<II", body) for _f, body in of(frames, SCORES)]


def results(frames):
    """(won, [(name, score, mvp)]) of each result among the frames."""
    out = []
    for _f, body in of(frames, RESULT):
        at, rows = 9, []
        for _ in range(struct.unpack_from("<I", body, 5)[0]):
            name, at = wt.wd_string(body, at)
            rows.append((name,) + struct.unpack_from("<IB", body, at))
            at += 5
        out.append((body[4] == 0, rows))
    return out


def meet_faults(w):
    """Each event's map shows the two to each other, apart."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    for name, ask, home, kind in EVENTS:
        _went, _arrival = join(aster, ask)
        went, arrival = join(lark, ask)
        seen, _gone = wt.figures(arrival)
        met, _gone = wt.figures(aster.marked())
        if kind_of(went) != kind:
            faults.append("%s's join led to a map of kind %s" % (name, kind_of(went)))
        if ASTER not in seen or LARK not in met:
            faults.append("in %s Lark saw %s, Aster saw %s" % (name, sorted(seen), sorted(met)))
        elif seen[ASTER][2:4] == met[LARK][2:4]:
            faults.append("in %s both stand on one point %s" % (name, seen[ASTER][2:4]))
        for client in (aster, lark):
            client.ask(*home)
            client.ask(MAP_READY)
        # The snow battle's match ends before the next event.
        if kind == world_maps.SNOW_KIND:
            time.sleep(SNOW_CLOCKS["snow"] + 0.2)
    aster.close()
    lark.close()
    return faults


def match_faults(w):
    faults = []
    # Lark lingers on the role page, Aster on the Meadow: neither's board
    # counts from his connection or his role's entry.
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK, pause=1.5)
    time.sleep(1.0)
    _went, first = join(aster, EVENTS[1][1])
    aster.ask(SKILL, bytes(12))
    _went, joined = join(lark, EVENTS[1][1])
    if scores(joined)[:1] != [(1, 0)] or not of(joined, END):
        faults.append("the late joiner was told the scores %s" % scores(joined))
    else:
        ends = [left_on(aster, first), left_on(lark, joined)]
        if abs(ends[0] - ends[1]) > 1.0 or not all(0 < e <= SNOW_CLOCKS["snow"] + 0.5 for e in ends):
            faults.append("the two boards end the match %.1f s and %.1f s from now" % tuple(ends))
    # Two of Lark's, one more of Aster's: one team score on both boards.
    lark.ask(SKILL, bytes(12))
    own = lark.ask(SKILL, bytes(12))
    other = aster.marked()
    if scores(own)[-1:] != [(3, 0)] or scores(other)[-1:] != [(3, 0)]:
        faults.append("after three snowballs Lark's board read %s, Aster's %s" % (scores(own), scores(other)))
    got = {client.role: until(client, RESULT) for client in (aster, lark)}
    shown = {role: results(frames) for role, frames in got.items()}
    want = (True, [("Lark", 2, 1), ("Aster", 1, 0), (world_events.MATES[0], 1, 0), (world_events.MATES[1], 1, 0)])
    for role, name in ((ASTER, "Aster"), (LARK, "Lark")):
        if shown[role] != [want]:
            faults.append("%s's result was %s, not %s" % (name, shown[role], [want]))
    # A fresh match after the end; the one who leaves early gets no result.
    join(aster, EVENTS[1][1])
    _went, joined = join(lark, EVENTS[1][1])
    if scores(joined)[:1] != [(0, 0)]:
        faults.append("the match after the end began at %s" % scores(joined)[:1])
    aster.ask(SKILL, bytes(12))
    lark.ask(SKILL, bytes(12))
    lark.ask(SNOW_LEAVE)
    lark.ask(MAP_READY)
    aster.ask(SKILL, bytes(12))
    end = until(aster, RESULT)
    time.sleep(0.3)
    left = lark.marked()
    if of(left, RESULT) or of(left, SCORES):
        faults.append("the one who left was still told %s" % [k for k, _f, _b in left if k in (SCORES, RESULT)])
    want = (True, [("Aster", 2, 1), ("Lark", 1, 0), (world_events.MATES[0], 1, 0), (world_events.MATES[1], 1, 0)])
    if results(end) != [want]:
        faults.append("the stayer's result after the leave was %s" % results(end))
    aster.close()
    lark.close()
    return faults


def pillbugs():
    """The unit ids of the sample map's Pillbugs (the world's fights)."""
    return [bytes.fromhex(h) for h, m in world.combat()["monsters"].items() if m.get("name") == "Pillbug"]


def units(frames, kind):
    return [body[:8] for _f, body in of(frames, kind)]


def throw_faults(w):
    """Snowballs at the Snowfield's monsters, during the match and after."""
    import world_events_together as together
    faults = []
    knocked, together.KNOCKED_SECONDS = getattr(together, "KNOCKED_SECONDS", None), 1.0
    first, second = pillbugs()[:2]
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    try:
        join(aster, EVENTS[1][1])
        join(lark, EVENTS[1][1])
        own = aster.ask(SKILL, first + struct.pack("<I", 101))
        other = lark.marked()
        for name, frames in (("Aster", own), ("Lark", other)):
            if units(frames, DOWN) != [first] or scores(frames)[-1:] != [(1, 0)]:
                faults.append("a snowball at a Pillbug left %s's window %s down, scores %s"
                              % (name, units(frames, DOWN), scores(frames)))
        again = lark.ask(SKILL, first + struct.pack("<I", 101))
        if units(again, DOWN) != [first] or scores(again) or scores(aster.marked()):
            faults.append("a snowball at the Pillbug down was answered %s" % [k for k, _f, _b in again])
        time.sleep(1.3)
        for name, client in (("Aster", aster), ("Lark", lark)):
            frames = client.marked()
            if units(frames, GONE) != [first] or units(frames, ENTERS) != [first]:
                faults.append("%s did not see the Pillbug stand again: %s" % (name, [k for k, _f, _b in frames]))
        got = {client.role: until(client, RESULT) for client in (aster, lark)}
        if any(len(of(frames, RESULT)) != 1 for frames in got.values()):
            faults.append("the results at the end were %s" % {r: len(of(f, RESULT)) for r, f in got.items()})
        # After the end both are still on the field, the result open.
        after = aster.ask(SKILL, second + struct.pack("<I", 101))
        time.sleep(0.3)
        after += aster.marked()
        struck = [hex(k) for k, _f, _b in after if k in (HIT, HIT_OWN, DEAD, RESULT, SCORES)]
        if struck:
            faults.append("a snowball after the end was answered %s" % struck)
    finally:
        together.KNOCKED_SECONDS = knocked
        aster.close()
        lark.close()
    return faults


def clock_faults(w):
    """One clock for the match: the countdown and the other team's points."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    with aster.link.state.lock:
        aster.link.state.event_seconds.update(snow=4, snow_red=2)
    try:
        _went, first = join(aster, EVENTS[1][1])
        time.sleep(1.0)
        _went, joined = join(lark, EVENTS[1][1])
        told = [[struct.unpack_from("<I", body)[0] for _f, body in of(frames, COUNTDOWN)] for frames in (first, joined)]
        if told[0] != [world_events.COUNTDOWN[0]] or len(told[1]) != 1 or not 17 <= told[1][0] <= 19:
            faults.append("the countdowns told were %s (first joiner, a second later)" % told)
        seen = until(aster, SCORES)
        at = time.monotonic()
        theirs = []
        while time.monotonic() < at + 0.4 and (0, 1) not in scores(theirs):
            theirs += lark.marked()
            time.sleep(0.05)
        if scores(seen)[-1:] != [(0, 1)] or (0, 1) not in scores(theirs):
            faults.append("the other team's point reached Aster's board as %s, Lark's as %s"
                          % (scores(seen), scores(theirs)))
        until(aster, RESULT)
        until(lark, RESULT)
    finally:
        aster.close()
        lark.close()
    return faults


def seal_faults(w):
    """The seal battle's countdown is the battle's: a later joiner is told
    what is left of it."""
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    try:
        _went, first = join(aster, EVENTS[0][1])
        time.sleep(1.0)
        _went, joined = join(lark, EVENTS[0][1])
        told = [[struct.unpack_from("<I", body)[0] for _f, body in of(frames, SEAL_COUNTDOWN)]
                for frames in (first, joined)]
        full = world_events.SEAL_COUNTDOWN[0]
        if told[0] != [full] or len(told[1]) != 1 or not full - 3 <= told[1][0] <= full - 1:
            return ["the seal battle's countdowns told were %s (first joiner, a second later)" % told]
        return []
    finally:
        aster.close()
        lark.close()


QUIZ_START, QUIZ_QUESTION, QUIZ_RESULT, QUIZ_END = 0x6F05, 0x6F06, 0x6F07, 0x6F0C
# The quiz's clocks here: its question 3 s after its start, its round 2 s
# after that.
QUIZ_CLOCKS = {"quiz_question": 3, "quiz_round": 5, "quiz_kickout": 0.2, "quiz_end": 0.3}


QUIZ_HALL = world_maps.of_kind(world_maps.QUIZ_KIND).id
MOVE_REPORT, STANDING = 0x9100, 2


def walk_to(client, x, y):
    """The movement report of a player come to rest in that cell's middle
    of the hall (map pixels)."""
    client.ask(MOVE_REPORT, struct.pack("<HHHBHH", QUIZ_HALL, x * 32 + 16, y * 32 + 16, 0, 0, 0), STANDING)


def quiz_faults(w):
    """The quiz is one for all who joined while its question is open: one
    start and one question moment, one round judging each by his own cell;
    a later joiner told what is left, one who left gets no round, and a
    join after the round starts the next quiz."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    for client in (aster, lark):
        with client.link.state.lock:
            client.link.state.event_seconds.update(QUIZ_CLOCKS)

    def told(frames, kind, at=1):
        return [body[at] for _f, body in of(frames, kind)]

    def both(kind):
        """Each one's frames up to `kind`, and how far apart it reached them."""
        first = until(aster, kind)
        at = time.monotonic()
        other = until(lark, kind)
        return first, other, time.monotonic() - at

    try:
        _went, first = join(aster, EVENTS[2][1])
        time.sleep(1.0)
        _went, second = join(lark, EVENTS[2][1])
        # Each walks in the hall as the client reports it: Aster across
        # the middle and back to the left, Lark from the arrival (left) to
        # the right.
        for client, cells in ((aster, ((40, 9), (10, 9))), (lark, ((20, 9), (40, 9)))):
            for x, y in cells:
                walk_to(client, x, y)
        starts = [told(first, QUIZ_START, 0), told(second, QUIZ_START, 0)]
        if starts != [[3], [2]]:
            faults.append("the start was told as %s (the first joiner, a second later)" % starts)
        _a, _l, apart = both(QUIZ_QUESTION)
        if apart > 0.4:
            faults.append("the question reached the two %.1f s apart" % apart)
        mine, theirs, apart = both(QUIZ_RESULT)
        kinds = [told(mine, QUIZ_RESULT, 0), told(theirs, QUIZ_RESULT, 0)]
        if kinds != [[0], [1]] or apart > 0.4:
            faults.append("the round judged Aster (left) %s and Lark (right) %s, %.1f s apart" % (kinds[0], kinds[1], apart))
        until(aster, QUIZ_END)
        until(lark, QUIZ_END)

        # After the round a join starts the next quiz; one who joins after
        # its question is asked it with what is left, and one who leaves
        # before its round hears none of it.
        _went, first = join(aster, EVENTS[2][1])
        time.sleep(3.5)
        _went, late = join(lark, EVENTS[2][1])
        if told(first, QUIZ_START, 0) != [3]:
            faults.append("the quiz after the round was told its start as %s" % told(first, QUIZ_START, 0))
        if of(late, QUIZ_START) or told(late, QUIZ_QUESTION) not in ([1], [2]):
            faults.append("the joiner after the question was told the start %s, the answer seconds %s"
                          % (told(late, QUIZ_START, 0), told(late, QUIZ_QUESTION)))
        lark.ask(QUIZ_LEAVE)
        lark.ask(MAP_READY)
        until(aster, QUIZ_RESULT)
        time.sleep(0.3)
        left = lark.marked()
        if of(left, QUIZ_RESULT) or of(left, QUIZ_END):
            faults.append("the one who left was still told %s" % [hex(k) for k, _f, _b in left])
    finally:
        aster.close()
        lark.close()
    return faults


QUIZ_INVITE = 0x6F02


def invite_faults(w):
    """The quiz begins for everyone: the first join brings its invitation
    to the other player in the world at his next free moment, not on his
    own round of offers a minute or more away."""
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    try:
        join(aster, EVENTS[2][1])
        # Lark asks for nothing meanwhile (a mark would be a request, and
        # no offer comes while the player is busy).
        time.sleep(6)
        if not of(lark.marked(), QUIZ_INVITE):
            return ["the other player was not invited once the quiz began"]
        return []
    finally:
        aster.close()
        lark.close()


def alone_faults():
    """A player alone meets the match as he always has: his own snowballs
    the team's, the mates scored from them."""
    import world_events_together as together
    match = {"start": 0.0, "end": 3.0, "every": 2.0, "green": 3,
             "fighters": {(1, 1): {"name": "Aster", "score": 3, "first": 0}}}
    rows = together.fighters(match, True)
    if rows != [("Aster", 3, 1), (world_events.MATES[0], 1, 0), (world_events.MATES[1], 1, 0)]:
        return ["alone, the result's rows were %s" % rows]
    return []


def main():
    faults = alone_faults()
    for check in (meet_faults, match_faults, throw_faults, clock_faults, seal_faults, quiz_faults, invite_faults):
        faults += wd.one_world((check,), World)
    return wd.printed(faults, "the seal battle, the snow battle and the quiz are one event for all who joined")


if __name__ == "__main__":
    sys.exit(main())
