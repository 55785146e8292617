"""The sample world's activity countdowns run on the session's clock and
begin their next period when one runs out: an activity list asked at any
moment of a session tells every countdown above 0 (a list telling 0 has
the client's open list ask again every second and build its rows anew each
time, for the rest of the session), counting down within a period and
starting again at its full length."""

import os
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import world_activities  # noqa: E402
import world_state  # noqa: E402


def left_at(state, name, run):
    """The countdown `name` as a list asked `run` seconds into the session tells it."""
    state.started = time.monotonic() - run
    return state.value(name)


def main():
    live = world_state.WorldState({"clock_speed": 1})
    failures = []
    # (seconds into the session, the quiz's seconds left): its 50 s period
    # counts down, then starts again at full length.
    for run, want in ((0.2, 50), (20.5, 30), (49.5, 1), (50.5, 50), (51.5, 49), (100.5, 50), (149.5, 1)):
        got = left_at(live, "countdown:50", run)
        if got != want:
            failures.append("%.1f s in: the quiz's countdown tells %d, wanted %d" % (run, got, want))
    # Every activity's countdown, late in a long session, above 0 and within
    # its period.
    for a in world_activities.ACTIVITIES.values():
        name, period = a[2], a[17]
        for run in (period - 0.5, period + 0.5, 3 * period + 0.5, 4000.5):
            got = left_at(live, "countdown:%d" % period, run)
            if not 0 < got <= period:
                failures.append("%s %.1f s in: %d seconds left of a %d s period" % (name, run, got, period))
    # A still world's countdowns stand at their full length.
    still = world_state.WorldState({})
    if left_at(still, "countdown:50", 500) != 50:
        failures.append("a still world's quiz countdown moved: %d" % left_at(still, "countdown:50", 500))
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print("world_activities: the countdowns begin their next period and never tell 0")


if __name__ == "__main__":
    main()
