"""The live world's timed offers wait without spinning: an offer its
condition holds back is looked at again a moment later, not at once, so a
session whose remaining offers are all held back (a member's later login
with only the legion's invitation left) costs its server no core; once the
condition clears, the offer is made."""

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


def main():
    failures = []
    wire = Wire()
    state = world_state.WorldState({"clock_speed": 1, "offer_times": [0, 0, 0], "offer_seconds": 0.1,
                                    "offers": [{"key": "held", "actions": [], "unless_state": "given:held"}]},
                                   conn=wire)
    state.given.add("held")
    state.last_request = time.monotonic() - 60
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
    print("world_offers: a held-back offer waits without spinning and is made once it may be")


if __name__ == "__main__":
    main()
