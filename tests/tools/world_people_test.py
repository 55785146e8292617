"""Every player the sample world names is one player: each row of every
ranking (the leaderboard's five, the second lists, the achievement ranking,
the legion dungeon's and the legion battle's) that names another player
agrees with that player's view (role id, profession, nation, power,
achievement points) and with his rows on the friend list, the black list,
the foe list and Dawnwatch's member list; a legion's leader is of the
nation his row gives it, Dawnwatch's the commander its member list names
and of the nation of the sample accounts' roles it invites;
every listed player is one an add finds; and each ranking's rows fall by
the figure they show."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
import world_friends  # noqa: E402
import world_legion  # noqa: E402
import world_state  # noqa: E402

Reader = wd.Reader
FLAGS = dict(rankings=True, friends=True, mail=True, legion=True, legion_manage=True, legion_battle=True,
             dungeons=True, inventory=True, bag=True)


def asked(state, script, request_type, body=b""):
    """The answers (type, flag, body) the world's actions for a request give."""
    return wd.answered(state, script, request_type, body, lambda a, request: game_server.body_matches(a, request) and not (
        ("if_state" in a and not state.holds(a["if_state"])) or ("unless_state" in a and state.holds(a["unless_state"]))))


def last_body(state, script, request_type, body=b""):
    frames = asked(state, script, request_type, body)
    assert frames and frames[-1][1] == 0, "%s was not answered: %s" % (request_type, frames)
    return frames[-1][2]


def view(state, script, role):
    """(name, profession, nation, power, level, achievements) of a view; its
    worn pieces skipped by reading the tail from the end."""
    body = last_body(state, script, "0x2206", role.to_bytes(4, "little"))
    r = Reader(body)
    r.take("I")
    name = r.text()
    r.take("B")
    profession, nation, power = r.take("B"), r.take("B"), r.take("I")
    tail = Reader(body[-7:])
    return {"name": name, "profession": profession, "nation": nation, "power": power, "level": tail.take("H"),
            "achievements": tail.take("I")}


def player_rows(body, wide=False):
    """The arena's, the battlefield's and the achievement ranking's rows:
    (name, role, profession, nation, figure)."""
    r = Reader(body)
    r.take("I"), r.take("I")
    code = "I" if wide else "B"
    rows = []
    for _ in range(r.take("I")):
        r.take("I")
        role, name = r.take("I"), r.text()
        profession, nation, figure = r.take(code), r.take(code), r.take("I")
        r.take("I")
        rows.append({"name": name, "role": role, "profession": profession, "nation": nation, "figure": figure})
    return rows


def power_rows(body):
    r = Reader(body)
    r.take("I"), r.take("I")
    rows = []
    for _ in range(r.take("H")):
        r.take("B")
        name, profession, nation = r.text(), int(r.text()), int(r.text())
        rows.append({"name": name, "profession": profession, "nation": nation, "figure": r.take("I")})
    return rows


def fighters(body):
    """The legion battle's fighters: name, profession and nation codes, points."""
    r = Reader(body)
    r.take("I")
    rows = []
    for _ in range(r.take("I")):
        name, profession, nation = r.text(), int(r.text()), int(r.text())
        rows.append({"name": name, "profession": profession, "nation": nation, "figure": r.take("I")})
    return rows


def legion_rows(body, counted="H", ranked=True):
    """(legion, leader, nation, figure) rows of the legion ranking (ranked,
    a u16 count) or the legion battle's (a u32 count, no rank)."""
    r = Reader(body)
    r.take("I")
    if ranked:
        r.take("I")
    rows = []
    for _ in range(r.take(counted)):
        if ranked:
            r.take("B")
        rows.append((r.text(), r.text(), int(r.text()), r.take("I")))
    return rows


def listed(body, friends):
    """The friend or black list's rows: (name, role, profession, nation, level)."""
    r = Reader(body)
    r.take("B")
    rows = []
    for _ in range(r.take("H")):
        role, nation, name = r.take("I"), r.take("B"), r.text()
        r.take("B")
        profession, level = r.take("B"), r.take("H")
        r.text(), r.take("B"), r.text(), r.take("I")
        if friends:
            r.take("B"), r.take("H"), r.take("I"), r.take("I"), r.take("B")
        rows.append({"name": name, "role": role, "profession": profession, "nation": nation, "level": level})
    return rows


def foes(body):
    r = Reader(body)
    rows = []
    for _ in range(r.take("I")):
        role, profession, level = r.take("I"), r.take("B"), r.take("H")
        r.take("B")
        name = r.text()
        r.text(), r.take("I")
        rows.append({"name": name, "role": role, "profession": profession, "level": level})
    return rows


def members(body):
    r = Reader(body)
    r.take("H"), r.take("H"), r.take("H"), r.take("H")
    rows = []
    for _ in range(r.take("H")):
        role, name, profession, level, position = r.take("I"), r.text(), r.take("B"), r.take("B"), r.take("B")
        r.take("H"), r.take("B"), r.take("I"), r.take("I"), r.take("I")
        rows.append({"name": name, "role": role, "profession": profession, "level": level, "position": position})
    return rows


def agrees(found, where, row, views, own):
    """A row naming another player against his view, field by field."""
    if row["name"] == own:
        return
    v = views.get(row["name"])
    if v is None:
        found.append("%s names %s, a player the world gives no view of" % (where, row["name"]))
        return
    for field, value in row.items():
        if field in v and v[field] != value:
            found.append("%s gives %s %s %s, his view %s" % (where, row["name"], field, value, v[field]))


def falls(found, where, figures):
    if any(b > a for a, b in zip(figures, figures[1:])):
        found.append("%s's rows do not fall by their figure: %s" % (where, figures))


def faults():
    found = []
    script = world.world_script(1, still=True, **FLAGS)
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    state.given.add("legion joined")
    own = state.value("name")
    views = {}
    for e in world_friends.known():
        v = view(state, script, e[0])
        v["role"] = e[0]
        views[v["name"]] = v
    rankings = {
        "the power ranking": [dict(r, power=r.pop("figure")) for r in power_rows(last_body(state, script, "0xd054"))],
        "the arena ranking": player_rows(last_body(state, script, "0x5c29")),
        "last week's arena ranking": player_rows(last_body(state, script, "0x5c39")),
        "the battlefield ranking": player_rows(last_body(state, script, "0x5c2e")),
        "last week's battlefield ranking": player_rows(last_body(state, script, "0x5c38")),
        "the achievement ranking": [dict(r, achievements=r.pop("figure"))
                                    for r in player_rows(last_body(state, script, "0xd05b"), wide=True)],
        "the legion battle's fighters": fighters(last_body(state, script, "0xd093")),
    }
    figures = {"the power ranking": "power", "the achievement ranking": "achievements"}
    for where, rows in rankings.items():
        for row in rows:
            agrees(found, where, {k: v for k, v in row.items() if k != "figure"}, views, own)
        falls(found, where, [r.get(figures.get(where, "figure"), 0) for r in rows])
    for friends, kind in ((True, b"\x00\x01"), (False, b"\x01\x01")):
        for row in listed(last_body(state, script, "0xd004", kind), friends):
            agrees(found, "the %s list" % ("friend" if friends else "black"), row, views, own)
    for row in foes(last_body(state, script, "0xd061")):
        agrees(found, "the foe list", row, views, own)
    roster = members(last_body(state, script, "0x380a", b"\x01\x00\x32"))
    for row in roster:
        if row["name"] in views:
            agrees(found, "Dawnwatch's member list", {k: row[k] for k in ("name", "role", "profession", "level")},
                   views, own)
    commander = next((m["name"] for m in roster if m["position"] == 0), None)
    asked(state, script, "0xd056")
    for where, rows in (("the legion ranking", legion_rows(last_body(state, script, "0xd056"))),
                        ("the legion battle's legions", legion_rows(last_body(state, script, "0xd095"), "I", False))):
        for legion, leader, nation, _figure in rows:
            agrees(found, where, {"name": leader, "nation": nation}, views, own)
            if legion == world_legion.NAME and leader != commander:
                found.append("%s has %s lead %s, its member list %s" % (where, leader, legion, commander))
            # A legion invites only players of its own nation: Dawnwatch,
            # which invites the sample accounts' roles, is of theirs.
            for _id, race, _p, _g, _l, name, _info in world_base.ROLES if legion == world_legion.NAME else ():
                if str(nation) != str(race):
                    found.append("%s gives %s the nation %s, its member %s is of %d" % (where, legion, nation, name,
                                                                                       race))
        falls(found, where, [r[3] for r in rows])
    dungeon = Reader(last_body(state, script, "0xd0a0"))
    for _ in range(dungeon.take("I")):
        dungeon.take("I")
        role, name, profession = dungeon.take("I"), dungeon.text(), dungeon.take("I")
        dungeon.take("I"), dungeon.take("I")
        if name != own and not any(m["name"] == name and m["role"] == role and m["profession"] == profession
                                   for m in roster):
            found.append("the legion dungeon's ranking lists %s (%d, %d), not as Dawnwatch's members have him"
                         % (name, role, profession))
    return found


def main():
    return wd.printed(faults(), "every ranking's row of a player agrees with his view and his list rows")


if __name__ == "__main__":
    sys.exit(main())
