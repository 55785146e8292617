"""The live world's timed offers wait without spinning: an offer its
condition holds back is looked at again a moment later, not at once, so a
session whose remaining offers are all held back (a member's later login
with only the legion's invitation left) costs its server no core; once the
condition clears, the offer is made.

They come only while the player is at the map: not while a window he
asked for is open (the endless trial's offer is a window of its own,
stacked over the shop), however long he reads it, the link's heartbeat
and clock meanwhile; once he walks, or arrives, it comes. The arrival's
own requests and an answer to the world's question over the map (a
mate's dungeon entry or call refused among them) leave him where he was; an offer that opens a window of its own waits for his walk
after the arrival too. An event begun elsewhere while its invitation is up keeps the
round's gap once it is joined. A mate's question and an offer never stand
one under the other."""

import os
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import world_state  # noqa: E402


class Wire:
    def __init__(self):
        self.made = threading.Event()

    def run_actions(self, actions):
        self.made.set()


# A tap on the map walks: the movement reports on the way (0x9100).
MAP_READY, WALK, PATH, HEARTBEAT, TICK, SHOP, LISTS, TEAM_NO = 0x3417, 0x9100, 0x9012, 0x1100, 0x3414, 0x7b00, 0x2823, 0xD018
# A mate's dungeon entry and a call into a run, answered: a no (or a yes
# whose entry is refused) leaves the player where he stood.
ENTRY_ANSWER, CALL_ANSWER = 0x4304, 0x4315


def live(wire):
    return world_state.WorldState({"clock_speed": 1, "offer_times": [0.6, 0, 0], "offer_seconds": 0.1,
                                   "offers": [{"key": "trial", "actions": [], "answers": ["0x6c61"]}]},
                                  conn=wire)


def window_failures():
    """(what was sent after the arrival, whether the offer may come then)."""
    failures = []
    settle, world_state.ARRIVAL_SETTLE = getattr(world_state, "ARRIVAL_SETTLE", None), 0.3
    try:
        # The arrival's own lists and the team question's answer: at the map.
        wire = Wire()
        state = live(wire)
        for kind in (MAP_READY, LISTS, LISTS, TEAM_NO):
            state.answer(kind, bytes(16))
        if not wire.made.wait(3):
            failures.append("no offer after the arrival's own requests and a question's answer")
        state.stopped.set()

        # A mate's question answered once the arrival settled: at the map
        # he stays at it, over a shop he stays in the shop.
        for answer in (ENTRY_ANSWER, CALL_ANSWER):
            for before, comes in ((None, True), (SHOP, False)):
                wire = Wire()
                state = live(wire)
                state.answer(MAP_READY, bytes(16))
                time.sleep(0.4)
                if before is not None:
                    state.answer(before, bytes(16))
                state.answer(answer, bytes(16))
                if wire.made.wait(1.5 if comes else 1.0) != comes:
                    failures.append("0x%04x answered %s: the offer %s" % (
                        answer, "at the map" if before is None else "over a shop",
                        "did not come" if comes else "came over the shop"))
                state.stopped.set()

        # A shop opened after the arrival: nothing while it is read, the
        # heartbeat and the clock report going on; a walk brings it.
        wire = Wire()
        state = live(wire)
        state.answer(MAP_READY, bytes(16))
        time.sleep(0.4)
        state.answer(SHOP, bytes(16))
        for kind in (HEARTBEAT, TICK):
            time.sleep(0.5)
            state.answer(kind, bytes(16))
        if wire.made.wait(1.0):
            failures.append("the offer came over the open shop")
        state.answer(WALK, bytes(16))
        if not wire.made.wait(3):
            failures.append("no offer once the player walked")
        state.stopped.set()

        # One that opens a window of its own (the endless trial's dialog)
        # waits for a walk after the arrival too, whose own windows may be
        # up; not the path the client sends as it places the player.
        wire = Wire()
        state = live(wire)
        state.offers[0]["after_walk"] = True
        state.answer(PATH, bytes(16))
        state.answer(MAP_READY, bytes(16))
        if wire.made.wait(1.5):
            failures.append("the window's offer came before the player walked")
        state.answer(WALK, bytes(16))
        if not wire.made.wait(3):
            failures.append("no window's offer once the player walked")
        state.stopped.set()
    finally:
        world_state.ARRIVAL_SETTLE = settle
    return failures


class Recorder:
    """The offers made, by key, with when."""

    def __init__(self):
        self.made = []

    def run_actions(self, actions):
        self.made += [(a["offer"], time.monotonic()) for a in actions]

    def when(self, key, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for made, at in list(self.made):
                if made == key:
                    return at
            time.sleep(0.02)
        return None


def soon_failures():
    """An event begun elsewhere while its invitation is up changes nothing:
    once it is joined, the next offer keeps the round's gap."""
    wire = Recorder()
    gap = 1.5
    state = world_state.WorldState(
        {"clock_speed": 1, "offer_times": [0, gap, 0], "offer_seconds": 5,
         "offers": [{"key": "quiz", "actions": [{"offer": "quiz"}], "answers": ["0x6f03"]},
                    {"key": "trial", "actions": [{"offer": "trial"}], "answers": ["0x6c61"]}]},
        conn=wire)
    try:
        state.answer(MAP_READY, bytes(16))
        if wire.when("quiz", 3) is None:
            return ["the quiz's invitation was not made"]
        state.offer_soon("quiz")
        joined = time.monotonic()
        state.answer(0x6F03, b"\x01" * 16)
        trial = wire.when("trial", 4)
        if trial is None or trial - joined < gap - 0.2:
            return ["the next offer came %s s after the join, not after the gap" %
                    (None if trial is None else round(trial - joined, 2))]
        return []
    finally:
        state.stopped.set()


def question_failures():
    """A mate's question and a timed offer never stack: one that comes
    while the offer's box is up goes once the offer is answered; while one
    waits for its answer no offer comes, and once it is answered or its
    seconds are gone the offer does."""
    failures = []

    def world(wire, offer_seconds):
        return world_state.WorldState(
            {"clock_speed": 1, "offer_times": [0, 0, 0], "offer_seconds": offer_seconds,
             "offers": [{"key": "snow", "actions": [{"offer": "snow"}], "answers": ["0x7003"]}]}, conn=wire)

    wire = Recorder()
    state = world(wire, 5)
    try:
        state.answer(MAP_READY, bytes(16))
        if wire.when("snow", 3) is None:
            return ["the snow battle's offer was not made"]
        asked = threading.Event()
        state.ask_question("entry", 3, asked.set)
        if asked.wait(0.6):
            failures.append("the mate's question went while the offer's box was up")
        state.answer(0x7003, bytes(16))
        if not asked.wait(2):
            failures.append("the mate's question did not go once the offer was answered")
    finally:
        state.stopped.set()

    cases = [  # the question's seconds, answered after a moment, the latest the offer may come
        (1.0, False, 3.0),
        (30, True, 3.0),
    ]
    for seconds, answered, latest in cases:
        wire = Recorder()
        state = world(wire, 5)
        try:
            asked = threading.Event()
            state.ask_question("entry", seconds, asked.set)
            if not asked.is_set():
                failures.append("the mate's question did not go at once with no offer up")
            state.answer(MAP_READY, bytes(16))
            if wire.when("snow", 0.7) is not None:
                failures.append("the offer came over the mate's question of %s s" % seconds)
            if answered:
                state.question_answered("entry")
            if wire.when("snow", latest) is None:
                failures.append("no offer once the mate's question was %s" % ("answered" if answered else "over"))
        finally:
            state.stopped.set()
    return failures


def main():
    failures = window_failures() + soon_failures() + question_failures()
    wire = Wire()
    state = world_state.WorldState({"clock_speed": 1, "offer_times": [0, 0, 0], "offer_seconds": 0.1,
                                    "offers": [{"key": "held", "actions": [], "unless_state": "given:held"}]},
                                   conn=wire)
    state.given.add("held")
    state.last_request = time.monotonic() - 60
    state.at_map = True
    looks = [0]
    holds = state._holds

    def counted(name):
        looks[0] += 1
        return holds(name)

    state._holds = counted
    loop = threading.Thread(target=state._offer_loop, daemon=True)
    loop.start()
    time.sleep(1.0)
    if looks[0] > 5:
        failures.append("a held-back offer was looked at %d times in a second" % looks[0])
    if wire.made.is_set():
        failures.append("the offer was made while its condition held it back")
    with state.lock:
        state.given.discard("held")
    if not wire.made.wait(5):
        failures.append("the offer was not made once its condition cleared")
    state.stopped.set()
    loop.join(5)
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print("world_offers: an offer waits for the map, a held-back one without spinning, and is made once it may be")


if __name__ == "__main__":
    main()
