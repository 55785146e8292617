"""One world for several accounts over a long session, played over
loopback connections. The achievement ranking's rows carry each player's
own achievement points and the achievements his hub counts done, his own
row and another online account's alike. A registered account's online
time adds up over its logins: a log-out keeps what was counted, time
logged out counts nothing. A walk given up (the walker reports standing
short of its goal) holds its goal no more, so the next walker to that NPC
ends beside him. A member whom another dismisses from Dawnwatch is told
his own state (no legion, a member's leaving), which closes his open
legion window."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_accounts_apart_test as wa  # noqa: E402
import world_arrivals_together_test as arrivals  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion_places_test as places  # noqa: E402
import world_online_gifts_test as gifts  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_goods_test as rg  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_base  # noqa: E402
import world_rewards  # noqa: E402

of = wh.of
RANKING = 0xD05B
RANKING_FLAGS = ("inventory", "bag", "rewards", "rankings")
# The legion state's position of a role in none, and the change kind of
# one who left (his client closes its legion windows on it).
NO_POSITION, LEFT_LEGION = 0xFF, 2


def ranking_rows(client):
    """{role id: (first number, second number)} of the achievement ranking."""
    (flag, body), = of(client.ask(RANKING), RANKING + 1)
    r = wd.Reader(body)
    r.take("I"), r.take("I")
    rows = {}
    for _ in range(r.take("I")):
        r.take("I")
        role = r.take("I")
        r.text(), r.take("I"), r.take("I")
        rows[role] = (r.take("I"), r.take("I"))
    return rows


def own_record(client):
    """(achievement points, achievements done) as his own hub shows them:
    the points line and the categories' done counts."""
    _flag, body = wr.answer(client, wa.CATEGORIES)
    n = struct.unpack_from("<H", body)[0]
    return wa.achievement_points(client), sum(body[2 + 11 * i + 9] for i in range(n))


def ranking_faults(w):
    """A new account that claimed one achievement and sample1's Aster, both
    in the world: each one's row, on his own ranking and on the other's,
    reads his points and his hub's done count."""
    faults = []
    fresh, _arrival = wr.registered(w, "ranker")
    wa.made_role(fresh)
    wa.hold_gold(w, wa.GOLD_GOAL)
    if wa.claim_answered(fresh, wa.GOLD_ENTRY)[0] != [0]:
        faults.append("the new account's gold achievement was not claimed")
    aster = rg.login(w, "sample1", rg.ASTER)
    players = (("the new account", fresh, world_base.NEW_ROLE_ID), ("sample1's Aster", aster, rg.ASTER))
    records = {role: own_record(client) for _who, client, role in players}
    if records[world_base.NEW_ROLE_ID] == records[rg.ASTER]:
        faults.append("the new account and Aster have one record %s" % (records[rg.ASTER],))
    for viewer, client, _role in players:
        rows = ranking_rows(client)
        for who, _c, role in players:
            if rows.get(role) != records[role]:
                faults.append("%s's ranking shows %s's row as %s, his hub (points, done) %s" % (
                    viewer, who, rows.get(role), records[role]))
    fresh.close(), aster.close()
    return faults


# The new account's first gift needs this many seconds online.
GIFT_WAIT = 3
FIRST_LOGIN, LOGGED_OUT = 1.6, 2.0


def online_time_faults(w):
    """Online 1.6 s of the first gift's 3, logged out 2 s, logged in
    again: the gift waits the 1.4 s still to count (not 3 again, nor
    none), is refused before and paid once that time has passed."""
    faults = []
    starts = w.script["accounts"]["new_account"].setdefault("starts", {})
    starts.setdefault("modules", {}).setdefault("world_rewards", {}).setdefault("gifts", {}).update(
        seconds=[GIFT_WAIT, 0, 0, 0], speed=1)
    first, _arrival = wr.registered(w, "stayer")
    time.sleep(FIRST_LOGIN)
    first.close()
    time.sleep(LOGGED_OUT)
    again, arrival = w.login("stayer")
    back = time.monotonic()
    told = gifts.gift_pushes(arrival)
    left = GIFT_WAIT - FIRST_LOGIN
    if len(told) != 1 or told[0][0] != world_rewards.GIFT_COUNTING or not 0 < told[0][1] < GIFT_WAIT:
        faults.append("online %.1f s of %d, then logged out and in again, the arrival told %s, not about %.1f s "
                      "left" % (FIRST_LOGIN, GIFT_WAIT, told, left))
    flag, why, came, _p = gifts.claim(again)
    if not flag or came:
        faults.append("the claim before the time left answered flag %d (%r), brought %s" % (flag, why, came))
    time.sleep(max(0.0, back + left + 0.5 - time.monotonic()))
    flag, why, came, _p = gifts.claim(again)
    if (flag, came) != (0, gifts.gift_goods(0)):
        faults.append("%.1f s after the login again (%.1f s online in all) the claim answered flag %d (%r), "
                      "brought %s" % (time.monotonic() - back, time.monotonic() - back + FIRST_LOGIN, flag, why,
                                      came))
    again.close()
    return faults


def pixels(cell):
    return tuple(v * 32 + 16 for v in cell)


# Far from Hale and from the arrival, on the meadow's ground: where Aster
# walks off to (Lark waits at the arrival).
ELSEWHERE = (24, 22)


def walk_given_up_faults(w):
    """Aster walks to Hale; while he is on his way (a step reported, no
    stop) Lark's walk there ends beside Hale; once Aster gave his walk up
    (a step off it, then standing far from Hale) Lark's walk ends on
    Hale's cell."""
    faults = []
    aster, lark = arrivals.wt.arrive(w, "sample1", wt.ASTER), arrivals.wt.arrive(w, "sample2", wt.LARK)
    if arrivals.walk_end(aster) != arrivals.HALE:
        faults.append("Aster alone did not walk to Hale's %s" % (arrivals.HALE,))
    wt.report(aster, 1, *pixels((arrivals.HALE[0] - 1, arrivals.HALE[1] + 6)))
    on_way = arrivals.walk_end(lark)
    if on_way is None or on_way == arrivals.HALE:
        faults.append("with Aster on his way to Hale Lark's walk ended on %s" % (on_way,))
    wt.report(lark, 2, *pixels(world_base.GATE))
    wt.report(aster, 1, *pixels((ELSEWHERE[0] + 4, ELSEWHERE[1] + 1)))
    wt.report(aster, 2, *pixels((ELSEWHERE[0] + 5, ELSEWHERE[1])))
    after = arrivals.walk_end(lark)
    if after != arrivals.HALE:
        faults.append("Aster gave his walk to Hale up and stands at %s: Lark's walk ended on %s, not Hale's %s" % (
            (ELSEWHERE[0] + 5, ELSEWHERE[1]), after, arrivals.HALE))
    aster.close(), lark.close()
    return faults


def none_updates(frames):
    """(legion id, position, change kind) of the state updates pushed."""
    out = []
    for flag, body in of(frames, places.STATE_UPDATE):
        if flag == 0:
            at = wt.wd_string(body, 8)[1]
            out.append((struct.unpack_from("<Q", body)[0], body[at], body[at + 3]))
    return out


def dismissed_faults(w):
    """Aster (commander) dismisses Lark, whose legion window is open: Lark
    is pushed his own state, in no legion, with the change kind of a member
    who left (it closes the legion window), not the members' notice; Aster
    is told the notice of Lark's leaving."""
    faults = []
    aster, lark = places.members(w)
    lark.marked()
    asked = aster.ask(places.DISMISS, wt.u32(wt.LARK))
    (flag, _body), = of(asked, places.DISMISS + 1)
    pushed = lark.marked()
    told = none_updates(pushed)
    notices = [struct.unpack_from("<BI", b) for _f, b in of(pushed, places.NOTICE)]
    if flag != 0 or told != [(0, NO_POSITION, LEFT_LEGION)] or notices:
        faults.append("Lark dismissed (answer flag %d): pushed the state updates %s (not one of no legion, "
                      "change kind %d) and the notices %s" % (flag, told, LEFT_LEGION, notices))
    aster_told = [struct.unpack_from("<BI", b) for _f, b in of(asked, places.NOTICE)]
    if aster_told != [(LEFT_LEGION, wt.LARK)]:
        faults.append("Aster, who dismissed Lark, was told the notices %s" % aster_told)
    aster.close(), lark.close()
    return faults


def main():
    faults = wd.each_world((ranking_faults,), lambda: wh.World(RANKING_FLAGS))
    faults += wd.each_world((online_time_faults,), lambda: wh.World(gifts.FLAGS))
    faults += wd.each_world((walk_given_up_faults,), lambda: wh.World(wt.TOGETHER_FLAGS))
    faults += wd.each_world((dismissed_faults,), lambda: wh.World(places.FLAGS))
    return wd.printed(faults, "one world holds together for several accounts over a long session")


if __name__ == "__main__":
    sys.exit(main())
