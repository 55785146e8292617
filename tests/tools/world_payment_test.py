"""The sample world's top-up and VIP, played over a loopback connection as
the client plays it: a sample card tops up by its own value once in the run
(its diamonds pushed with the total, its VIP experience in the push that
follows, the level as the needs say), whatever amount the order names; an
unknown card and a used one (by another account too) are refused with why
and move nothing. The first top-up brings the offer's goods into the bag
once and ends the offer, which no arrival of the account offers again;
into a full bag they wait, and come with the first map that has room. A
VIP gift is taken once (its bag into the bag), refused with why when taken
already or above the level; the gift list, the badge, the privilege grid
and the VIP page follow the level, after a map change and a login again."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_payment as wp  # noqa: E402

FLAGS = ("inventory", "bag", "payment")
BAG, MAP_READY, MONEY = 0x2500, 0x3417, 0x350C
PAGE, STATUS, GIFTS, GRID, CLAIM, BADGE = 0x5600, 0x5608, 0x5602, 0x5604, 0x5606, 0x5609
CARD_ORDER, OFFER, OFFER_OVER = 0x4C02, 0x7601, 0x7602
DIAMONDS = 2  # the money push's currency byte
of = wh.of


def card_order(number, password, amount=10):
    """A card order's body as the client writes it: u8 kind 0, u32 amount,
    the number, the password scrambled with the information's key."""
    scrambled = wp.scramble(password, wp.PAY_KEY, *wp.card_scramble())
    return struct.pack("<BI", 0, amount) + wp.encode(number.encode("utf-8")) + wp.encode(scrambled) + b"\0\0"


def status(frames):
    """(level, experience, need) of the frames' last VIP push, or None."""
    pushes = of(frames, STATUS)
    return struct.unpack_from("<BII", pushes[-1][1], 1) if pushes else None


def page(client):
    (flag, body), = of(client.ask(PAGE), PAGE + 1)
    return struct.unpack_from("<BII", body, 1) if flag == 0 else None


def gift_states(client):
    """{gift id: state} of the gift list."""
    (_flag, body), = of(client.ask(GIFTS), GIFTS + 1)
    out, at = {}, 1
    for _ in range(body[0]):
        state, gift, n = struct.unpack_from("<BIH", body, at + 2)
        out[gift] = state
        at += 9 + n + 1
    return out


def locked(client):
    (_flag, body), = of(client.ask(GRID), GRID + 1)
    return [struct.unpack_from("<H", body, 1 + 7 * i)[0] for i in range(body[0]) if body[1 + 7 * i + 4] == 0]


def bag(client):
    return wh.counts(wh.listed(client, BAG, 4))


def diamonds_pushed(frames):
    """(the diamonds the money pushes moved, the last total) of the frames."""
    moved = [struct.unpack_from("<iI", b, 1) for _f, b in of(frames, MONEY) if b[0] == DIAMONDS]
    return sum(m for m, _t in moved), (moved[-1][1] if moved else None)


def top_up_faults(client, session):
    faults = []
    before, held, wallet = page(client), bag(client), session.wallet.get("diamonds", 0)
    # Unknown and mistyped cards: refused with why, nothing moves.
    for number, password in (("1234567890", "1111"), (wp.CARD, "0000")):
        frames = client.ask(CARD_ORDER, card_order(number, password))
        (flag, body), = of(frames, CARD_ORDER + 1)
        if flag != 1 or wh.text(wp.REFUSED) != body or diamonds_pushed(frames)[0] or status(frames) or \
                page(client) != before or bag(client) != held:
            faults.append("card %s/%s answered flag %d and moved something" % (number, password, flag))
    # The first sample card, for an amount it is not worth: its own value counts.
    value = wp.CARDS[0][2] * wp.DIAMONDS_PER_UNIT
    frames = client.ask(CARD_ORDER, card_order(wp.CARD, wp.PASSWORD, amount=1000))
    (flag, _body), = of(frames, CARD_ORDER + 1)
    want = (2, before[1] + value, 1000)
    rewards = dict(held)
    for item in wp.first_rewards():
        rewards[item[2]] = rewards.get(item[2], 0) + item[1]
    if flag != 0 or diamonds_pushed(frames) != (value, wallet + value) or status(frames) != want or \
            page(client) != want or bag(client) != rewards or not of(frames, OFFER_OVER):
        faults.append("the first top-up answered flag %d, pushed %s diamonds, VIP %s (wanted %s), the bag %s (wanted %s),"
                      " the offer %s" % (flag, diamonds_pushed(frames), status(frames), want, bag(client), rewards,
                                         "ended" if of(frames, OFFER_OVER) else "kept"))
    # The second card: VIP 3, the Gold bag claimable (the badge 1: the Silver
    # bag was taken); no rewards again.
    value2 = wp.CARDS[1][2] * wp.DIAMONDS_PER_UNIT
    frames = client.ask(CARD_ORDER, card_order(*wp.CARDS[1][:2]))
    want = (3, want[1] + value2, 2000)
    if status(frames) != want or bag(client) != rewards or of(frames, OFFER_OVER) or \
            of(frames, BADGE)[-1][1] != struct.pack("<I", 1) or 4 in locked(client):
        faults.append("the second top-up pushed VIP %s (wanted %s), badge %s, the bag %s, purchase orders %s" % (
            status(frames), want, of(frames, BADGE), bag(client), "locked" if 4 in locked(client) else "open"))
    # The first card again: used.
    frames = client.ask(CARD_ORDER, card_order(wp.CARD, wp.PASSWORD))
    (flag, body), = of(frames, CARD_ORDER + 1)
    if flag != 1 or body != wh.text(wp.USED) or diamonds_pushed(frames)[0] or page(client) != want:
        faults.append("a used card answered flag %d and moved %s" % (flag, diamonds_pushed(frames)))
    return faults


def claim_faults(client):
    """The Silver bag once; the Gold bag above VIP 2; a taken one again."""
    faults = []
    if gift_states(client) != {8201: 0, 8202: 1, 8203: 0}:
        faults.append("the gifts at VIP 2: %s" % gift_states(client))
    held = bag(client)
    for gift, flag, why in ((8203, 2, wp.REFUSED_GIFT), (8202, 0, None), (8202, 2, wp.TAKEN_GIFT),
                            (8201, 2, wp.TAKEN_GIFT), (77, 2, wp.REFUSED_GIFT)):
        frames = client.ask(CLAIM, struct.pack("<I", gift))
        (got, body), = of(frames, CLAIM + 1)
        if flag == 0:
            held["Silver bag"] = held.get("Silver bag", 0) + 1
        if got != flag or (why is not None and body != wh.text(why)) or bag(client) != held:
            faults.append("a claim of %d answered flag %d (wanted %d), the bag %s (wanted %s)" % (
                gift, got, flag, bag(client), held))
    if gift_states(client) != {8201: 0, 8202: 0, 8203: 0}:
        faults.append("the gifts after the claim: %s" % gift_states(client))
    return faults


def owed_faults(client, session):
    """A first top-up into a full bag: the diamonds come, the rewards wait
    for room and come with the next map once there is."""
    import world_inventory
    with session.lock:
        taken = {r[0]["u16"] for r in session.bag}
        stones = [world_inventory.item((c, 7000 + c, 900 + c, 1, "Stone", 1, 0, 1))
                  for c in range(session.bag_cells[1]) if c not in taken]
        session.bag += stones
    held = bag(client)
    frames = client.ask(CARD_ORDER, card_order(*wp.CARDS[2][:2]))
    (flag, _body), = of(frames, CARD_ORDER + 1)
    faults = []
    if flag != 0 or diamonds_pushed(frames)[0] != wp.CARDS[2][2] * wp.DIAMONDS_PER_UNIT or bag(client) != held or \
            not of(frames, OFFER_OVER):
        faults.append("a first top-up into a full bag answered flag %d, pushed %s, the bag %s" % (
            flag, diamonds_pushed(frames), "moved" if bag(client) != held else "kept"))
    client.ask(MAP_READY)
    if bag(client) != held:
        faults.append("the owed rewards came into a full bag")
    with session.lock:
        session.bag[:] = [r for r in session.bag if r not in stones]
    held = bag(client)
    client.ask(MAP_READY)
    client.ask(MAP_READY)
    got = bag(client)
    for item in wp.first_rewards():
        held[item[2]] = held.get(item[2], 0) + item[1]
    if got != held:
        faults.append("with room the owed rewards left the bag %s (wanted %s)" % (got, held))
    return faults


def main():
    faults = []
    w = wh.World(FLAGS)
    try:
        client, arrival = w.login("sample1")
        if of(arrival, BADGE) != [(0, struct.pack("<I", 1))] or not of(arrival, OFFER):
            faults.append("the arrival's badge %s, offer %s" % (of(arrival, BADGE), of(arrival, OFFER)))
        if page(client) != (2, 350, 1000) or locked(client) != [4, 8]:
            faults.append("the sample's VIP %s, locked %s" % (page(client), locked(client)))
        faults += claim_faults(client)
        faults += top_up_faults(client, w.server.connections[-1].state)
        left, held, gifts = page(client), bag(client), gift_states(client)
        again = client.ask(MAP_READY)
        if of(again, OFFER) or page(client) != left or bag(client) != held or gift_states(client) != gifts:
            faults.append("after a map change: offer %s, VIP %s, gifts %s" % (of(again, OFFER), page(client), gift_states(client)))
        client.close()
        later, arrival = w.login("sample1")
        if of(arrival, OFFER) or page(later) != left or bag(later) != held or gift_states(later) != gifts:
            faults.append("after a login again: offer %s, VIP %s (left %s), gifts %s (left %s)" % (
                of(arrival, OFFER), page(later), left, gift_states(later), gifts))
        later.close()
        # Another account: its own VIP and offer; the cards sample1 used stay used.
        other, arrival = w.login("sample2")
        frames = other.ask(CARD_ORDER, card_order(wp.CARD, wp.PASSWORD))
        (flag, _body), = of(frames, CARD_ORDER + 1)
        if not of(arrival, OFFER) or page(other) != (2, 350, 1000) or flag != 1:
            faults.append("sample2: offer %s, VIP %s, sample1's card answered flag %d" % (
                of(arrival, OFFER), page(other), flag))
        faults += owed_faults(other, w.server.connections[-1].state)
        other.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "a top-up credits its card's value once, the VIP gifts are taken once")


if __name__ == "__main__":
    sys.exit(main())
