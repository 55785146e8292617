"""Dawnwatch's rows for each of its members, played over loopback links
as two clients play them. The legion dungeon ranking gives each member his
own clears and points: sample1's Aster the sample's record, a member of an
account registered in the run none until he plays the legion's
under-city, then what its run brought; his own list and the other
member's read the same rows, ranked by points. An applicant accepted (one,
or all) is told as a member joining: the accepter after his answer, the
other members in the world at once, so every open member page asks again
and counts him; the acceptance is answered as a success (flag 0). So is a
member who joins by Dawnwatch's invitation or a player's told to the
members already in the world."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_accounts_apart_test as wa  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion_places_test as places  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_base  # noqa: E402
import world_dungeons  # noqa: E402
import world_legion_manage as manage  # noqa: E402

of, u32 = wh.of, wt.u32
ACCEPT, ACCEPT_ALL, REFUSE_ALL, INVITE = 0x3821, 0x3868, 0x386A, 0x381D
WREN = world_base.NEW_ROLE_ID
UNDER_CITY, SHEET = 0x7903, 0x4317
WOLF_DEN = 1
# The under-city's clock in the live world of the check, in seconds.
CLOCK = 0.3
# The legion notice's kind of a member who joined.
JOINED = 1
# The sample's own record, and what one run of the under-city brings.
SAMPLE_RECORD = next((first, second) for _r, who, first, second in world_dungeons.RANKING
                     if who is world_dungeons.OWN)
RUN = (1, world_dungeons.UNDER_CITY_SCORE[0])


class LiveWorld(wh.World):
    """The live sample world with Dawnwatch's pages and the dungeons, its
    under-city's clock CLOCK seconds."""

    def __init__(self):
        self.script = world.world_script(1, still=False, **{f: True for f in places.FLAGS})
        self.script["world_state"].setdefault("event_seconds", {})["undercity"] = CLOCK
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def ranking(client):
    """The legion dungeon ranking's rows: [(rank, name, own, clears, points)]."""
    (_f, body), = of(client.ask(places.RANKING), places.RANKING + 1)
    r = wd.Reader(body)
    out = []
    for _ in range(r.take("I")):
        rank, player = r.take("I"), r.take("I")
        name = r.text()
        r.take("I")
        out.append((rank, name, player == world_dungeons.OWN_UNIT, r.take("I"), r.take("I")))
    return out


def figures(rows):
    """{name: (clears, points)} and whether the ranks follow the points."""
    ordered = [rank for rank, *_ in rows] == list(range(1, len(rows) + 1)) and all(
        a[4] >= b[4] for a, b in zip(rows, rows[1:]))
    return {name: (clears, points) for _rank, name, _own, clears, points in rows}, ordered


def ranking_faults(w):
    """A new account's role and Aster, both in Dawnwatch: on both lists
    Aster's row reads the sample's record and the newcomer's none; once
    the newcomer ran the under-city, his row reads its clear and score."""
    faults = []
    fresh, _arrival = wr.registered(w, "ranked")
    wa.made_role(fresh)
    aster = wt.enter(w, "sample1", wt.ASTER)
    wt.join(aster)
    wt.join(fresh)
    newcomer = next(name for _rank, name, own, _c, _p in ranking(fresh) if own)
    steps = [("both joined", (0, 0)), ("the newcomer ran the under-city", RUN)]
    for step, his in steps:
        if step == "the newcomer ran the under-city":
            fresh.ask(UNDER_CITY, u32(WOLF_DEN))
            time.sleep(CLOCK + 0.5)
            sheets = of(fresh.marked(), SHEET)
            if len(sheets) != 1:
                faults.append("the newcomer's under-city run ended with %d score sheets" % len(sheets))
        want = {"Aster": SAMPLE_RECORD, newcomer: his}
        lists = {}
        for who, client in (("Aster", aster), (newcomer, fresh)):
            rows = ranking(client)
            lists[who] = [row[:2] + row[3:] for row in rows]
            read, ordered = figures(rows)
            got = {name: read.get(name) for name in want}
            own = [name for _rank, name, is_own, _c, _p in rows if is_own]
            if got != want or own != [who] or not ordered:
                faults.append("%s: %s's ranking reads (clears, points) %s, not %s; own rows %s; ranked by points: "
                              "%s" % (step, who, got, want, own, ordered))
        if lists["Aster"] != lists[newcomer]:
            faults.append("%s: Aster's ranking %s, the newcomer's %s" % (step, lists["Aster"], lists[newcomer]))
    fresh.close(), aster.close()
    return faults


def joined_notices(frames):
    """The values of the member-joined notices among the frames."""
    return [value for kind, value in (struct.unpack_from("<BI", body) for _f, body in of(frames, places.NOTICE))
            if kind == JOINED]


def approval_faults(w):
    """Aster (commander) accepts one applicant, then all, then refuses
    all (none left): each accepted one is told to Aster after his answer
    and to Lark at once; both member pages then count him."""
    faults = []
    aster, lark = places.members(w)
    count = wt.roster(lark)[0]
    first, *rest = [a[0] for a in manage.APPLICANTS]
    steps = [  # the step, its request and body, its answer's flag, who joins
        ("one accepted", ACCEPT, u32(first), 0, [first]),
        ("the same one again", ACCEPT, u32(first), 1, []),
        ("the rest accepted", ACCEPT_ALL, b"", 0, rest),
        ("all refused, none left", REFUSE_ALL, b"", 0, []),
    ]
    for step, kind, body, flag, joined in steps:
        asked = aster.ask(kind, body)
        answers = of(asked, kind + 1)
        after = asked[[f[0] for f in asked].index(kind + 1) + 1:] if answers else []
        told = (joined_notices(after), joined_notices(lark.marked()))
        if [f for f, _b in answers] != [flag] or told != (joined, joined):
            faults.append("%s: answered flags %s (not [%d]); the joined notices to Aster after it and to Lark %s, "
                          "not %s" % (step, [f for f, _b in answers], flag, told, (joined, joined)))
        count += len(joined)
        read = (wt.roster(aster)[0], wt.roster(lark)[0])
        if read != (count, count):
            faults.append("%s: Aster's and Lark's member pages count %s, not %d" % (step, read, count))
    aster.close(), lark.close()
    return faults


def joined_faults(w):
    """Lark joins by Dawnwatch's invitation, then the newcomer's Wren by
    Aster's: each join is told to the members already in the world, whose
    member pages then count him."""
    import world_legion
    faults = []
    aster = wt.enter(w, "sample1", wt.ASTER)
    wt.join(aster)
    lark, wren = wt.enter(w, "sample2", wt.LARK), wt.enter(w, "newcomer", WREN)
    aster.marked()
    count = wt.roster(aster)[0]
    steps = [  # the step, who joins and how, who was in already
        ("Lark takes Dawnwatch's invitation", lambda: wt.join(lark), wt.LARK, [("Aster", aster)]),
        ("Wren takes Aster's", lambda: (aster.ask(INVITE, wh.text("Wren")), wren.ask(
            wt.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, wt.ASTER, 0))), WREN,
         [("Aster", aster), ("Lark", lark)]),
    ]
    for step, joins, role, members in steps:
        joins()
        count += 1
        for who, client in members:
            told, read = joined_notices(client.marked()), wt.roster(client)[0]
            if told != [role] or read != count:
                faults.append("%s: %s was told the joined notices %s (not [%d]); his page counts %d, not %d" % (
                    step, who, told, role, read, count))
    aster.close(), lark.close(), wren.close()
    return faults


def main():
    faults = wd.each_world((ranking_faults,), LiveWorld)
    faults += wd.each_world((approval_faults, joined_faults), lambda: wh.World(places.FLAGS))
    return wd.printed(faults, "Dawnwatch's rows read each member's own and a new member is told to all")


if __name__ == "__main__":
    sys.exit(main())
