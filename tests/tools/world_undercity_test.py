"""The legion under-city's sacrifice quiz and the dungeon window's share
reward, played over a loopback connection as the client plays them. The
quiz judges each answer against the question asked: a right one brings the
next question until the series' last, a wrong one (or the time run out)
ends it, an answer to no question under way is refused, and the sacrifice
starts a series again; its count of questions is the series' own, and it
moves no gold, diamonds or goods. A share pays the rewards of the entries
that name it into the bag once an account (all of them or none: a full bag
pays later), and the hero tab's gift shows while a share still pays, after
a map change and a login again. In a live world the under-city's run ends
with its clock, the player still inside: the score sheet with its gold
given, then the card offer; left before, it brings nothing."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test  # noqa: E402
import world_dungeons  # noqa: E402
import world_handovers_test as wh  # noqa: E402

SACRIFICE, QUESTION, ANSWER, VERDICT = 0x790B, 0x790C, 0x790D, 0x790E
LIST, SHARE = 0x4300, 0x4374
ENTER, LEAVE, SHEET, CARDS = 0x7903, 0x7905, 0x4317, 0x430A
WOLF_DEN = 1
CLOCK = 0.3
HERO_TAB = 2
FLAGS = ("inventory", "bag", "dungeons")
of = wh.of
UNIT = struct.pack("<Q", world_dungeons.SACRIFICE_UNIT)
IDS = [q[0] for q in world_dungeons.QUESTIONS]
RIGHT = [q[3] for q in world_dungeons.QUESTIONS]


def asked(frames):
    """(answered, count, question id) of each question the frames bring."""
    return [struct.unpack_from("<II", body, 8) + struct.unpack_from("<I", body, 28)
            for _flag, body in of(frames, QUESTION)]


def verdicts(frames):
    """(flag, (wrong, left)) or (flag, refusal text) of each verdict."""
    return [(flag, body[2:-1].decode("utf-8") if flag else struct.unpack_from("<BI", body, 0))
            for flag, body in of(frames, VERDICT)]


def answer(client, qid, letter):
    return client.ask(ANSWER, UNIT + struct.pack("<QI", world_dungeons.QUIZ_UNIT, qid) + wh.text(letter))


def quiz_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    wallet, bag = dict(state.wallet), wh.listed(client, wh.BAG, 4)
    count = len(IDS)
    first = asked(client.ask(SACRIFICE, UNIT))
    if first != [(0, count, IDS[0])]:
        faults.append("the sacrifice asked %s" % first)
    # Right, then wrong: the series ends; a late answer is refused.
    frames = answer(client, IDS[0], RIGHT[0])
    wrong = "A" if RIGHT[1] != "A" else "B"
    later = answer(client, IDS[1], wrong)
    late = answer(client, IDS[1], RIGHT[1])
    got = (verdicts(frames), asked(frames), verdicts(later), asked(later), verdicts(late))
    want = ([(0, (0, count - 1))], [(1, count, IDS[1])], [(0, (1, count - 2))], [], [(1, world_dungeons.TOO_LATE)])
    if got != want:
        faults.append("right, wrong, then late: %s, want %s" % (got, want))
    # A series again after a map change, every answer right to its end.
    client.ask(wh.MAP_READY)
    asked(client.ask(SACRIFICE, UNIT))
    run = [(verdicts(f), asked(f)) for f in (answer(client, qid, letter) for qid, letter in zip(IDS, RIGHT))]
    want = [([(0, (0, count - 1 - n))], [(n + 1, count, IDS[n + 1])] if n + 1 < count else [])
            for n in range(count)]
    if run != want:
        faults.append("a series answered right to its end: %s, want %s" % (run, want))
    client.close()
    # After a login again: the time run out is a wrong answer, and an answer
    # to a question not asked is refused.
    again, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    asked(again.ask(SACRIFICE, UNIT))
    other = verdicts(answer(again, IDS[1], RIGHT[1]))
    timed_out = verdicts(answer(again, IDS[0], "ERROR"))
    if other != [(1, world_dungeons.TOO_LATE)] or timed_out != [(0, (1, count - 1))]:
        faults.append("an answer to another question got %s, the time run out %s" % (other, timed_out))
    if state.wallet != wallet or wh.listed(again, wh.BAG, 4) != bag:
        faults.append("the quiz moved the wallet %s to %s, or the bag" % (wallet, state.wallet))
    again.close()
    return faults


def gift(client):
    """The hero tab's gift: the list's last byte."""
    (_flag, body), = of(client.ask(LIST, struct.pack("<I", HERO_TAB)), LIST + 1)
    return body[-1]


def held(client):
    """{name: count} the bag holds."""
    out = {}
    for _cell, name, count, _refine in wh.listed(client, wh.BAG, 4).values():
        out[name] = out.get(name, 0) + count
    return out


def paid(client):
    """{name: count} a share put in the bag (a piece of its own or onto
    its stack)."""
    before = held(client)
    client.ask(SHARE)
    after = held(client)
    return {name: after[name] - before.get(name, 0) for name in after if after[name] != before.get(name, 0)}


def rewards(nth):
    import world_base
    out = {}
    for _title, _text, items, when in world_dungeons.SHARES:
        for item, _icon, _quality, count in items if when == nth else []:
            name = world_base.ITEMS[item][0]
            out[name] = out.get(name, 0) + count
    return out


def share_faults(w):
    faults = []
    last = max(n for _t, _x, _r, n in world_dungeons.SHARES)
    client, _arrival = w.login("sample2")
    shown = [gift(client)]
    for nth in range(1, last + 2):
        got = paid(client)
        if got != rewards(nth):
            faults.append("share %d paid %s, want %s" % (nth, got, rewards(nth)))
        client.ask(wh.MAP_READY)
        shown.append(gift(client))
    bag = wh.listed(client, wh.BAG, 4)
    client.close()
    again, _arrival = w.login("sample2")
    want = [1] * last + [0, 0]
    if shown != want or gift(again) != 0 or paid(again) or wh.listed(again, wh.BAG, 4) != bag:
        faults.append("the gift showed %s (want %s), after a login again %d; the bag kept: %s" % (
            shown, want, gift(again), wh.listed(again, wh.BAG, 4) == bag))
    again.close()
    # A full bag: nothing paid, the share still due and paid once there is room.
    full, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    with state.lock:
        cells, state.bag_cells[1] = state.bag_cells[1], 0
    none = paid(full)
    with state.lock:
        state.bag_cells[1] = cells
    later = paid(full)
    if none or later != rewards(1) or gift(full) != 1:
        faults.append("with a full bag a share paid %s, then %s, the gift %d" % (none, later, gift(full)))
    full.close()
    return faults


class LiveWorld(wh.World):
    """The live sample world, the under-city's clock CLOCK seconds."""

    def __init__(self):
        self.script = world.world_script(1, still=False, **{f: True for f in FLAGS})
        self.script["world_state"].setdefault("event_seconds", {})["undercity"] = CLOCK
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def after(client, seconds):
    """The frames that came within `seconds`."""
    time.sleep(seconds)
    return client.marked()


def end_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    # Left before the clock: nothing ends.
    client.ask(ENTER, struct.pack("<I", WOLF_DEN))
    client.ask(LEAVE)
    gold = state.wallet.get("gold", 0)
    left = after(client, CLOCK + 0.5)
    if of(left, SHEET) or state.wallet.get("gold", 0) != gold:
        faults.append("left before its clock, the under-city still ended: %d sheets, gold %d -> %d" % (
            len(of(left, SHEET)), gold, state.wallet.get("gold", 0)))
    # Stayed: the sheet, its gold, then the cards, once.
    client.ask(ENTER, struct.pack("<I", WOLF_DEN))
    sheets = of(after(client, CLOCK + 0.5), SHEET)
    values = [struct.unpack_from("<B14I", body) for flag, body in sheets if flag == 0]
    cleared, score, kills, grade_a, grade_b, *rest = values[0] if values else (None,) * 15
    want = world_dungeons.UNDER_CITY_SCORE
    got = (cleared, score, kills, grade_a, grade_b, tuple(rest[:8]), rest[8], rest[9]) if values else None
    if len(sheets) != 1 or got != (1,) + want:
        faults.append("the under-city's end brought %s, want one sheet %s" % (values, (1,) + want))
    if state.wallet.get("gold", 0) != gold + want[-1]:
        faults.append("the sheet's gold %d, the wallet %d -> %d" % (want[-1], gold, state.wallet.get("gold", 0)))
    later = after(client, world_dungeons.REWARD_AFTER_MS / 1000.0 + 0.5)
    if len(of(later, CARDS)) != 1 or of(later, SHEET):
        faults.append("after the sheet %d card offers and %d sheets, want one offer" % (
            len(of(later, CARDS)), len(of(later, SHEET))))
    client.close()
    return faults


def main():
    faults = world_details_test.one_world((quiz_faults, share_faults), lambda: wh.World(FLAGS))
    faults += world_details_test.one_world((end_faults,), LiveWorld)
    return world_details_test.printed(faults, "the sacrifice quiz judges its answers, the share pays once an account "
                                              "and the under-city ends with its clock")


if __name__ == "__main__":
    sys.exit(main())
