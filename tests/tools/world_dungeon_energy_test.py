"""The dungeon energy comes back over time: its countdown (the energy
answer's seconds to the next point) is what is left on the account's own
clock, and when it has run the point is there, on the energy answer, the
dungeon list and the legion tab's bar alike, up to the most (then no
countdown); a purchase keeps the clock's progress, a login again carries
it on. A still world's clock stands, as the reference pictures have it.
The point's time is the world's setting ("dungeon energy"), short here,
and the clock is the test's own, so no second is waited for."""

import copy
import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world  # noqa: E402
import world_dungeons  # noqa: E402
import world_manor_test as wm  # noqa: E402
import world_state  # noqa: E402

EVERY = 10
AT_START, MOST = world_dungeons.ENERGY_AT_START, world_dungeons.ENERGY_MAX


def login(script, carried=None, still=False):
    settings = copy.deepcopy(script["world_state"])
    settings.update(clock_speed=0 if still else 1, event_seconds=dict(settings.get("event_seconds", {}),
                                                                      **{"dungeon energy": EVERY}))
    conn = wm.Conn()
    conn.state = world_state.WorldState(settings, conn=conn, carried=carried)
    return conn.state


def shown(state, script):
    """(energy, seconds to the next point) as the energy answer has them,
    when the list of each tab and the legion tab's bar show that energy
    too; else what each shows."""
    _k, _f, body = wm.answer(state, script, "0x4323", b"")[-1]
    energy, most, left, points = struct.unpack_from("<IIII", body)
    bars = {"energy answer": (energy, most)}
    for tab in range(4):
        _k, _f, listed = wm.answer(state, script, "0x4300", struct.pack("<I", tab))[-1]
        r = wd.Reader(listed)
        for _ in range(r.take("I")):
            r.take("H"), r.text(), [r.take("I") for _ in range(12)], r.take("B"), r.take("B"), r.take("I"), r.text()
        r.take("i")
        bars["tab %d" % tab] = (r.take("I"), r.take("I"))
    _k, _f, legion = wm.answer(state, script, "0x7901", b"")[-1]
    bars["legion tab"] = struct.unpack_from("<II", legion)
    if len(set(bars.values())) != 1 or points != 1:
        return ("disagree", bars, points)
    return energy, left


def buy(state, script):
    (_k, flag, body), = [f for f in wm.answer(state, script, "0x431d", b"") if f[0] == 0x431E]
    return flag, struct.unpack_from("<I", body)[0] if flag == 0 else None


def energy_faults(script):
    out = []
    real = getattr(world_dungeons, "time", time)
    world_dungeons.time = wm.Still(float(int(real.monotonic())))
    try:
        state = login(script)
        # (what, seconds the clock runs on, (energy, seconds left) shown)
        steps = [("at a login", 0, (AT_START, EVERY)),
                 ("a moment before the point", EVERY - 0.5, (AT_START, 1)),
                 ("as the countdown ran out", 0.5, (AT_START + 1, EVERY)),
                 ("two points and a half on", 2.5 * EVERY, (AT_START + 3, EVERY // 2))]
        for what, seconds, want in steps:
            world_dungeons.time.now += seconds
            if shown(state, script) != want:
                out.append("the energy %s: %s, not %s" % (what, shown(state, script), want))
        # A login again: the clock went on meanwhile and goes on.
        state.stopped.set()
        world_dungeons.time.now += EVERY
        state = login(script, carried=state)
        if shown(state, script) != (AT_START + 4, EVERY // 2):
            out.append("the energy after a login again: %s" % (shown(state, script),))
        # A purchase to the most: full, no countdown, nothing more comes.
        bought = buy(state, script)
        if bought != (0, MOST):
            out.append("a purchase at %d answered %s" % (AT_START + 4, bought))
        world_dungeons.time.now += 100 * EVERY
        if shown(state, script) != (MOST, 0):
            out.append("the energy full, long after: %s, not %s" % (shown(state, script), (MOST, 0)))
        # A purchase below the most keeps what the clock ran of the point.
        fresh = login(script)
        if shown(fresh, script) != (AT_START, EVERY):
            out.append("another account's energy at its login: %s" % (shown(fresh, script),))
        world_dungeons.time.now += 3
        flag, after = buy(fresh, script)
        if (flag, after) != (0, AT_START + world_dungeons.ENERGY_BOUGHT) or \
                shown(fresh, script) != (after, EVERY - 3):
            out.append("a purchase 3 s into a point: %s, then %s" % ((flag, after), shown(fresh, script)))
        # Its point is the last to the most: the clock stops there.
        assert after + 1 == MOST
        world_dungeons.time.now += EVERY - 3
        if shown(fresh, script) != (MOST, 0):
            out.append("the point after a purchase: %s, not %s" % (shown(fresh, script), (MOST, 0)))
        world_dungeons.time.now += 50 * EVERY
        if shown(fresh, script) != (MOST, 0):
            out.append("many points' time on: %s" % (shown(fresh, script),))
        # A still world's clock stands: the countdown stays whole.
        still = login(script, still=True)
        world_dungeons.time.now += 5 * EVERY
        if shown(still, script) != (AT_START, EVERY):
            out.append("a still world's energy: %s, not %s" % (shown(still, script), (AT_START, EVERY)))
    finally:
        world_dungeons.time = real
    return out


def default_faults():
    """Without the setting a point takes the window's sample time, and a
    still world shows it whole."""
    script = world.world_script(1, still=True, dungeons=True, legion=True)
    conn = wm.Conn()
    conn.state = world_state.WorldState(script["world_state"], conn=conn)
    _k, _f, body = wm.answer(conn.state, script, "0x4323", b"")[-1]
    left = struct.unpack_from("<IIII", body)[2]
    return [] if left == getattr(world_dungeons, "ENERGY_SECONDS", 95) else ["a still world's countdown is %d s" % left]


def main():
    script = world.world_script(1, still=True, dungeons=True, legion=True)
    return wd.printed(energy_faults(script) + default_faults(),
                      "the dungeon energy comes back when its countdown runs out, up to the most")


if __name__ == "__main__":
    sys.exit(main())
