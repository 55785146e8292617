"""The lottery wheel's spin, played over a loopback connection as the client
plays it, hands over what it announces once: the drawn slot's prize comes
into the bag with the spin (a cell of its own, then onto its stack), pushed
after the answer; a free spin takes no coupon, a paid one its price once,
told by the wallet's push; a spin without the coupons, or with no room in
the bag for the prize, is refused with why and takes nothing. The wheel's
counters (spins today, free spins, the coupons) and the bag are as the
player left them after a map change and a login again. The wishing well's
wish (one or ten) brings its prizes into the bag once and counts the
wishes; with no room for them all it is refused and counts nothing."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_events  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_inventory  # noqa: E402

OPEN, SPIN, BAG, MAP_READY, MONEY, WISH = 0x6D00, 0x6D02, 0x2500, 0x3417, 0x350C, 0x7803
FLAGS = ("inventory", "bag", "events")
PRIZE = world_events.WHEEL[world_events.WHEEL_TARGET - 1]
PRIZE_NAME, PRIZE_COUNT = PRIZE[4], PRIZE[3]
of = wh.of


def skip_prize(body, at):
    """Past one prize record (u32 id, u16 icon, u8 quality, u16 count, name)."""
    at += 9
    return at + 2 + struct.unpack_from("<H", body, at)[0] + 1


def counters(body, at):
    """(spins today, free spins, coupons) of a wheel answer's tail from `at`
    (u8 m recent prizes, then the counters)."""
    n = body[at]
    at += 1
    for _ in range(n):
        at = skip_prize(body, at)
    return struct.unpack_from("<HBI", body, at)


def shown(client):
    """The counters the wheel opens with."""
    (flag, body), = of(client.ask(OPEN, b"\0"), OPEN + 1)
    assert flag == 0, "the wheel did not open"
    at = 1
    for _ in range(body[0]):
        at = skip_prize(body, at)
    return counters(body, at)


def prizes(client):
    return wh.counts(wh.listed(client, BAG, 4)).get(PRIZE_NAME, 0)


def spin(client):
    """(flag, counters answered or None, coupons the pushes took, the prize's
    count the bag pushes showed (a new cell's or its stack's), or None
    without one, the order of the frames' kinds)."""
    frames = client.ask(SPIN, b"\0")
    (flag, body), = of(frames, SPIN + 1)
    took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == 5)
    pushed = None
    for _f, b in of(frames, wh.BAG_PUSH):
        for _cell, name, count, _refine in wh.records(b, 2).values():
            pushed = count if name == PRIZE_NAME else pushed
    return flag, (counters(body, 1) if flag == 0 else None), took, pushed, [k for k, _f, _b in frames]


def spin_faults(client, session):
    """Spins to the last coupon: each the prize in once, its price once."""
    faults = []
    spins, free, coupons = shown(client)
    held = prizes(client)
    while free > 0 or coupons >= world_events.SPIN_PRICE:
        price = 0 if free > 0 else world_events.SPIN_PRICE
        flag, after, took, pushed, kinds = spin(client)
        want = (spins + 1, max(0, free - 1), coupons - price)
        held += PRIZE_COUNT
        if flag != 0 or after != want or took != price or pushed != held:
            faults.append("a spin (%s) answered flag %d, counters %s (wanted %s), took %d coupons, pushed %s of %s"
                          " (wanted %d)" % ("free" if price == 0 else "paid", flag, after, want, took, pushed,
                                            PRIZE_NAME, held))
            return faults
        if kinds.index(SPIN + 1) > kinds.index(wh.BAG_PUSH):
            faults.append("the prize was pushed before the spin's answer: %s" % [hex(k) for k in kinds])
        if prizes(client) != held or shown(client) != want:
            faults.append("after a spin the bag holds %d of %s (wanted %d), the wheel shows %s (wanted %s)" % (
                prizes(client), PRIZE_NAME, held, shown(client), want))
        spins, free, coupons = want
    # Out of coupons: refused (flag 3, the reminder's), nothing moves.
    flag, _after, took, pushed, _kinds = spin(client)
    if flag != 3 or took or pushed is not None or prizes(client) != held or shown(client) != (spins, free, coupons):
        faults.append("a spin without coupons answered flag %d, took %d, pushed %s" % (flag, took, pushed))
    return faults


def full_bag_faults(client, session):
    """With no cell for the prize the spin is refused and takes nothing."""
    import world_items
    with session.lock:
        session.bag[:] = [r for r in session.bag if r[world_items.AT_TEMPLATE]["u32"] != PRIZE[0]]
        taken = {r[0]["u16"] for r in session.bag}
        session.bag += [world_inventory.item((c, 7000 + c, 900 + c, 1, "Stone", 1, 0, 1))
                        for c in range(session.bag_cells[1]) if c not in taken]
    before = shown(client)
    flag, _after, took, pushed, _kinds = spin(client)
    if flag != 1 or took or pushed is not None or prizes(client) or shown(client) != before:
        return ["a spin into a full bag answered flag %d, took %d coupons, pushed %s, the wheel shows %s (was %s)" % (
            flag, took, pushed, shown(client), before)]
    return []


def wishes_counted(body):
    """The wishes a wish answer counts: after its prizes (u32 record, u32
    item, u16 icon, u8 quality, u16 count, name), the milestones (the same,
    u8 reached, u16 threshold), the text and two numbers."""
    at = 1
    for _ in range(body[0]):
        at = skip_prize(body, at + 4)
    n, at = body[at], at + 1
    for _ in range(n):
        at = skip_prize(body, at + 4) + 3
    at += 2 + struct.unpack_from("<H", body, at)[0] + 1 + 4
    return struct.unpack_from("<H", body, at)[0]


def wish_faults(client, session):
    """One wish, then ten: each prize into the bag once, the wishes counted;
    into a full bag refused, nothing counted nor moved."""
    faults = []
    wished = session.counters.get("wishes", 0)
    for kind, prizes in ((0, world_events.WISH_ONE), (1, world_events.WISH_TEN)):
        before = wh.counts(wh.listed(client, BAG, 4))
        frames = client.ask(WISH, bytes([kind]))
        (flag, body), = of(frames, WISH + 1)
        wished += len(prizes)
        want = dict(before)
        for p in prizes:
            want[p[5]] = want.get(p[5], 0) + p[4]
        got = wh.counts(wh.listed(client, BAG, 4))
        if flag != 0 or wishes_counted(body) != wished or got != want:
            faults.append("%d wishes answered flag %d, counted %s (wanted %d), the bag %s (wanted %s)" % (
                len(prizes), flag, flag == 0 and wishes_counted(body), wished,
                {k: v for k, v in got.items() if want.get(k) != v}, {k: v for k, v in want.items() if got.get(k) != v}))
        elif not of(frames, wh.BAG_PUSH) or [k for k, _f, _b in frames].index(WISH + 1) > [
                k for k, _f, _b in frames].index(wh.BAG_PUSH):
            faults.append("%d wishes: the prizes not pushed after the answer" % len(prizes))
    # No stack of a prize to go on, no cell free.
    import world_items
    prized = {p[1] for p in world_events.WISH_TEN}
    with session.lock:
        session.bag[:] = [r for r in session.bag if r[world_items.AT_TEMPLATE]["u32"] not in prized]
        taken = {r[0]["u16"] for r in session.bag}
        session.bag += [world_inventory.item((c, 7000 + c, 900 + c, 1, "Stone", 1, 0, 1))
                        for c in range(session.bag_cells[1]) if c not in taken]
    before = wh.counts(wh.listed(client, BAG, 4))
    frames = client.ask(WISH, b"\1")
    (flag, _body), = of(frames, WISH + 1)
    if flag != 1 or of(frames, wh.BAG_PUSH) or wh.counts(wh.listed(client, BAG, 4)) != before or \
            session.counters.get("wishes") != wished:
        faults.append("ten wishes into a full bag answered flag %d, counted %d (was %d)" % (
            flag, session.counters.get("wishes"), wished))
    return faults


def main():
    faults = []
    w = wh.World(FLAGS)
    try:
        client, _arrival = w.login("sample1")
        faults += spin_faults(client, w.server.connections[-1].state)
        left, bag = shown(client), prizes(client)
        client.ask(MAP_READY)
        if (shown(client), prizes(client)) != (left, bag):
            faults.append("after a map change the wheel shows %s with %d prizes, the player left %s with %d" % (
                shown(client), prizes(client), left, bag))
        client.close()
        later, _arrival = w.login("sample1")
        if (shown(later), prizes(later)) != (left, bag):
            faults.append("after a login again the wheel shows %s with %d prizes, the player left %s with %d" % (
                shown(later), prizes(later), left, bag))
        later.close()
        other, _arrival = w.login("sample2")
        faults += full_bag_faults(other, w.server.connections[-1].state)
        other.close()
        well, _arrival = w.login("newcomer")
        faults += wish_faults(well, w.server.connections[-1].state)
        well.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "the wheel's and the well's prizes come into the bag once, each spin paid once")


if __name__ == "__main__":
    sys.exit(main())
