"""The hall of heroes' robots and the world boss's ranking stand for players
of the sample world: every robot of the challenge list (both sets), of the
defence records and of the ranking is a player whose view gives his
profession and level, the player's own row his role's, one player keeps
one place and one figure on every list, and the ladder falls by its points
around the player's own row; the world boss's ranking names players of the
world, its damage falling with the rank, and what each dealt only grows."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_people_test as wpt  # noqa: E402
import world  # noqa: E402
import world_dungeons  # noqa: E402
import world_friends  # noqa: E402
import world_heroes  # noqa: E402
import world_state  # noqa: E402

Reader = wd.Reader


def robot(r, challenged=False, defence=False, frames=False):
    row = {"id": r.take("I"), "name": r.text(), "profession": r.take("B"), "level": r.take("B"),
           "points": r.take("I"), "title": r.text(), "rank": r.take("i"), "sl": r.take("I")}
    if challenged:
        r.take("B")
    if defence:
        r.take("B"), r.take("I")
    if frames:
        r.take("B"), r.take("B")
    return row


def own(r):
    return {"points": r.take("I"), "title": r.text(), "rank": r.take("i"), "sl": r.take("I")}


def challenge_list(body):
    r = Reader(body)
    points, title = r.take("I"), r.text()
    r.text(), r.take("H"), r.take("H")
    rank = r.take("i")
    r.take("B"), r.take("I"), r.take("3s"), r.take("6s")
    sl = r.take("I")
    rows = [robot(r, challenged=True, frames=True) for _ in range(r.take("B"))]
    return rows, {"points": points, "title": title, "rank": rank, "sl": sl}


def defence_list(body):
    r = Reader(body)
    return [robot(r, challenged=True, defence=True) for _ in range(r.take("I"))], own(r)


def ranking(body):
    r = Reader(body)
    return [robot(r) for _ in range(r.take("B"))], own(r)


def hall_faults(state, script, views):
    found = []
    player = state.value("name")
    lists = {"the challenge list": challenge_list(wpt.last_body(state, script, "0x4340")),
             "the defence records": defence_list(wpt.last_body(state, script, "0x4342")),
             "the hall's ranking": ranking(wpt.last_body(state, script, "0xd032"))}
    state.given.add(world_heroes.NEW_ROBOTS)
    lists["the second set of robots"] = challenge_list(wpt.last_body(state, script, "0x4340"))
    places = {}
    for where, (rows, self_row) in lists.items():
        for row in rows:
            if row["name"] == player:
                if row["rank"] != self_row["rank"] or row["points"] != self_row["points"]:
                    found.append("%s has the player's own row at %s, his standing %s" % (where, row, self_row))
                role = (state.value("profession"), state.value("level"))
                if (row["profession"], row["level"]) != role:
                    found.append("%s gives the player's own row profession and level %s, his role %s" % (
                        where, (row["profession"], row["level"]), role))
                continue
            wpt.agrees(found, where, {k: row[k] for k in ("name", "profession", "level")}, views, player)
            places.setdefault(row["name"], set()).add((row["rank"], row["points"], row["title"]))
            above = row["rank"] < self_row["rank"]
            if above != (row["points"] > self_row["points"]):
                found.append("%s ranks %s at %d with %d points, the player at %d with %d" % (
                    where, row["name"], row["rank"], row["points"], self_row["rank"], self_row["points"]))
        wpt.falls(found, where, [r["points"] for r in sorted(rows, key=lambda r: r["rank"])])
        if sorted(r["rank"] for r in rows) != [r["rank"] for r in rows]:
            found.append("%s's rows are not in the order of their place: %s" % (where, [r["rank"] for r in rows]))
    for name, held in places.items():
        if len(held) > 1:
            found.append("%s stands in the hall at %s" % (name, sorted(held)))
    ladder = sorted({(rank, points) for held in places.values() for rank, points, _t in held})
    wpt.falls(found, "the hall's ladder", [points for _rank, points in ladder])
    if len({rank for rank, _p in ladder}) != len(ladder):
        found.append("two robots share a place on the hall's ladder: %s" % ladder)
    opponent = world_heroes.RESULT[3]
    if opponent != lists["the challenge list"][0][0]["name"]:
        found.append("the fight's result names %s, not the robot fought" % opponent)
    return found


def boss_rows(frames):
    out = []
    for kind, _flag, body in frames:
        if kind != 0x6906:
            continue
        r = Reader(body)
        out.append([(r.text(), r.take("I"), r.take("I"), r.take("I"))[:3] for _ in range(r.take("I"))])
    return out


def boss_faults(state, script, views):
    found = []
    player = state.value("name")
    first = boss_rows(wpt.asked(state, script, "0x6900"))
    state.given.add(world_dungeons.BOSS_LATER_SEEN)
    later = boss_rows(wpt.asked(state, script, "0x6900"))
    dealt = {}
    for where, rows in (("the world boss's first ranking", first[0]), ("its later ranking", later[0])):
        for name, rank, damage in rows:
            wpt.agrees(found, where, {"name": name}, views, player)
            if damage < dealt.get(name, 0):
                found.append("%s gives %s %d damage, less than before" % (where, name, damage))
            dealt[name] = damage
        if [rank for _n, rank, _d in rows] != list(range(1, len(rows) + 1)):
            found.append("%s's places are %s" % (where, [rank for _n, rank, _d in rows]))
        wpt.falls(found, where, [damage for _n, _r, damage in rows])
    return found


def faults():
    script = world.world_script(1, still=True, heroes=True, **wpt.FLAGS)
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    views = {}
    for e in world_friends.known():
        v = wpt.view(state, script, e[0])
        views[v["name"]] = v
    return hall_faults(state, script, views) + boss_faults(state, script, views)


def main():
    return wd.printed(faults(), "the hall's robots and the world boss's ranking are the world's players, by their figure")


if __name__ == "__main__":
    sys.exit(main())
