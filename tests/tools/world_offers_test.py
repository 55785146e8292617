"""The live world's timed offers wait without spinning: an offer its
condition holds back is looked at again a moment later, not at once, so a
session whose remaining offers are all held back (a member's later login
with only the legion's invitation left) costs its server no core; once the
condition clears, the offer is made.

They come only while the player is at the map: not while a window he
asked for is open (the endless trial's offer is a window of its own,
stacked over the shop), however long he reads it, the link's heartbeat
and clock meanwhile; once he walks, or arrives, it comes. The arrival's
own requests and an answer to the world's question over the map leave
him at it."""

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


MAP_READY, MOVE, HEARTBEAT, TICK, SHOP, LISTS, TEAM_NO = 0x3417, 0x9004, 0x1100, 0x3414, 0x7b00, 0x2823, 0xD018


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
        state.answer(MOVE, bytes(16))
        if not wire.made.wait(3):
            failures.append("no offer once the player walked")
        state.stopped.set()
    finally:
        world_state.ARRIVAL_SETTLE = settle
    return failures


def main():
    failures = window_failures()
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
