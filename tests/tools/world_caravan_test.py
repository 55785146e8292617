"""The caravan run and the quiz, played over a loopback connection as the
client plays them, move what they say once. A run set out takes nothing; a
second start while it travels is refused with why and moves nothing; its
settlement pays the route's gold once (the clock moved on again, the leave,
a reopened road pay nothing more). The run is the account's: after a login
again it travels with the time it had left, and one whose time ran out while
the account was away settles when it comes back. A quiz's result gives the
experience the world counts for its answers, once a question set; a result
with no set out, or with more answers than the set asked, gives nothing.
No two carts of the road share a lane and a point of it, before a run,
while it travels or in the still world's drawn road."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_activities  # noqa: E402
import world_caravan  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402

ROAD, START, LEAVE, SETTLED, COUNTDOWN, REFUSAL = 0x6A01, 0x6A07, 0x6A06, 0x6A05, 0x6A0B, 0xD082
QUESTIONS, RESULT, EXP_PUSH, MONEY, MAP_READY = 0x6200, 0x6202, 0x3505, 0x350C, 0x3417
GOLD_KIND = 4
FLAGS = ("caravan", "activities")
of = wh.of


def run_left(client):
    """The road's run countdown (0 with no run under way)."""
    (flag, body), = of(client.ask(ROAD), ROAD + 1)
    assert flag == 0, "the road was refused"
    return struct.unpack_from("<I", body, 5)[0]


def gold_paid(frames):
    return sum(struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == GOLD_KIND)


def start(client, route):
    return client.ask(START, bytes([route]) + wh.text(""))


def advance(session, seconds):
    # What the control port's "advance" runs, on this session's world.
    world_caravan.run(session, {"what": "advance", "seconds": seconds}, None, 0)


def login(w, account, clock_speed=None):
    """A login whose world's clock runs at clock_speed (a live world's) from
    before its arrival: (client, session, arrival frames)."""
    client = wh.Client(w.port)
    client.ask(wh.LOGIN, wh.text(account))
    session = w.server.connections[-1].state
    if clock_speed is not None:
        session.clock_speed, session.live = clock_speed, True
    return client, session, client.ask(MAP_READY)


def run_faults(w):
    faults = []
    client, session, _arrival = login(w, "sample1")
    gold = session.wallet.get("gold", 0)
    frames = start(client, 1)
    seconds = world_caravan.ROUTES[1][2]
    if [struct.unpack_from("<I", b)[0] for _f, b in of(frames, COUNTDOWN)] != [seconds] or gold_paid(frames):
        faults.append("a start answered %s" % [(hex(k), f) for k, f, _b in frames])
    advance(session, 100)
    again = start(client, 2)
    refused = of(again, REFUSAL)
    if not refused or refused[0][0] != 1 or of(again, SETTLED) or gold_paid(again) or \
            [struct.unpack_from("<I", b)[0] for _f, b in of(again, COUNTDOWN)] != [seconds - 100]:
        faults.append("a start while the run travels answered %s" % [(hex(k), f) for k, f, _b in again])
    if run_left(client) != seconds - 100:
        faults.append("the road counts %d seconds, the run has %d left" % (run_left(client), seconds - 100))
    client.ask(MAP_READY)
    if run_left(client) != seconds - 100:
        faults.append("after a map change the road counts %d seconds, the run has %d left" % (
            run_left(client), seconds - 100))
    client.close()
    # A login again: the run goes on with its time as left.
    client, session, _arrival = login(w, "sample1")
    if run_left(client) != seconds - 100:
        faults.append("after a login again the road counts %d seconds, the run has %d left" % (
            run_left(client), seconds - 100))
    settled = []
    session.send = lambda kind, body, flag=0: settled.append((kind, flag, body))
    advance(session, seconds)
    advance(session, seconds)
    paid = gold_paid(settled)
    want = world_caravan.ROUTE_GOLD[1]
    if len(of(settled, SETTLED)) != 1 or paid != want or session.wallet.get("gold", 0) != gold + want:
        faults.append("the run's settlement came %d times, paid %d gold (wanted %d once), the wallet %d (was %d)" % (
            len(of(settled, SETTLED)), paid, want, session.wallet.get("gold", 0), gold))
    del session.send
    after = client.ask(LEAVE) + client.ask(ROAD)
    if gold_paid(after) or of(after, SETTLED) or run_left(client) != 0:
        faults.append("the leave and the road after the run answered %s" % [(hex(k), f) for k, f, _b in after])
    client.close()
    return faults


def away_faults(w):
    """A live run whose time runs out while the account is away settles once
    when it comes back."""
    client, session, _arrival = login(w, "sample2", clock_speed=2000)
    gold = session.wallet.get("gold", 0)
    start(client, 0)
    client.close()
    seconds = max(1, world_caravan.ROUTES[0][2] // world_caravan.SAMPLE_SHARE)
    import time
    time.sleep(seconds / 2000 * 3)
    client, session, arrival = login(w, "sample2", clock_speed=2000)
    again = client.ask(MAP_READY)
    want = world_caravan.ROUTE_GOLD[0]
    faults = []
    if len(of(arrival, SETTLED)) != 1 or gold_paid(arrival) != want or of(again, SETTLED) or \
            session.wallet.get("gold", 0) != gold + want:
        faults.append("the run that ran out away settled %d times on the return, paid %d (wanted %d), %d more after "
                      "a map change" % (len(of(arrival, SETTLED)), gold_paid(arrival), want, len(of(again, SETTLED))))
    client.close()
    return faults


def result(client, right, missed, experience):
    return client.ask(RESULT, struct.pack("<BBI", right, missed, experience))


def quiz_faults(w):
    faults = []
    client, session, _arrival = login(w, "newcomer")
    late = result(client, 3, 0, 150)
    if of(late, EXP_PUSH) or [f for f, _b in of(late, RESULT + 1)] != [1]:
        faults.append("a result with no quiz handed out answered %s" % [(hex(k), f) for k, f, _b in late])
    client.ask(QUESTIONS)
    # Two right, one missed: the world's sum, not the client's figure.
    frames = result(client, 2, 1, 9999)
    want = 2 * world_activities.RIGHT_EXP + world_activities.MISS_EXP
    gained = [struct.unpack_from("<I", b)[0] for _f, b in of(frames, EXP_PUSH)]
    kinds = [k for k, _f, _b in frames]
    if gained != [want] or [f for f, _b in of(frames, RESULT + 1)] != [0] or kinds.index(EXP_PUSH) > kinds.index(RESULT + 1):
        faults.append("a quiz's result answered %s, gained %s (wanted [%d])" % (
            [(hex(k), f) for k, f, _b in frames], gained, want))
    twice = result(client, 2, 1, 110)
    if of(twice, EXP_PUSH) or [f for f, _b in of(twice, RESULT + 1)] != [1]:
        faults.append("a second result of one quiz answered %s" % [(hex(k), f) for k, f, _b in twice])
    client.ask(QUESTIONS)
    much = result(client, 3, 3, 180)
    if of(much, EXP_PUSH) or [f for f, _b in of(much, RESULT + 1)] != [1]:
        faults.append("a result of six answers to three questions answered %s" % [(hex(k), f) for k, f, _b in much])
    client.close()
    return faults


# The road window's lanes (a cart's lane is its place in the list, wrapping),
# and the least share of the road between two carts of one lane: less and
# their names are drawn over each other.
LANES, APART = 4, 0.15


def road_carts(client):
    """(name, share of its run done) of each cart of the road, in order."""
    (_flag, body), = of(client.ask(ROAD), ROAD + 1)
    at = 9
    lines = body[at]
    at += 1
    for _ in range(lines):
        at += 2 + struct.unpack_from("<H", body, at)[0] + 1
    count = struct.unpack_from("<H", body, at)[0]
    at += 2
    carts = []
    for _ in range(count):
        _kind, _owner, remaining, total, n = struct.unpack_from("<BIIIH", body, at)
        at += 15
        carts.append((body[at:at + n].decode("utf-8"), (total - remaining) / total))
        at += n + 1
    return carts


def lane_faults(w):
    faults = []
    still, session, _a = login(w, "veteran")
    session.clock_speed, session.live = 0, False
    before, _s, _a = login(w, "newcomer", clock_speed=1)
    roads = [("the still road", road_carts(still)), ("the road before a run", road_carts(before))]
    start(before, 0)
    roads.append(("the road with the run under way", road_carts(before)))
    for when, carts in roads:
        if len(carts) < LANES + 1:
            faults.append("%s: only %d carts" % (when, len(carts)))
        for i, (name, share) in enumerate(carts):
            for other, other_share in carts[i + LANES::LANES]:
                if abs(share - other_share) < APART:
                    faults.append("%s: %s and %s on one point of lane %d" % (when, name, other, i % LANES + 1))
    for client in (still, before):
        client.close()
    return faults


def main():
    faults = world_details_test.one_world((run_faults, away_faults, quiz_faults, lane_faults),
                                          lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "the caravan's run and the quiz's result each pay once, the run kept a login again")


if __name__ == "__main__":
    sys.exit(main())
