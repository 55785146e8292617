"""Every player Dawnwatch's windows show is a player of the sample world:
each member of its member list (both pages) and each applicant is found by
the friend list's add by name, as the one player of that name, and his view
gives the role id, profession and level his row shows."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_people_test as wpt  # noqa: E402
import world  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion_manage  # noqa: E402
import world_people  # noqa: E402
import world_state  # noqa: E402

Reader = wd.Reader
ADD, BY_NAME, FRIENDS = "0x2200", 1, 0


def applicants(body):
    r = Reader(body)
    rows = []
    for _ in range(r.take("H")):
        role, name, profession, level = r.take("I"), r.text(), r.take("B"), r.take("B")
        r.take("B")
        rows.append({"name": name, "role": role, "profession": profession, "level": level})
    return rows


def added(state, script, name):
    """The answer (flag, body) of the friend list's add of that name."""
    body = struct.pack("<BI", BY_NAME, 0) + wh.text(name) + bytes([FRIENDS])
    frames = wpt.asked(state, script, ADD, body)
    return (frames[-1][1], frames[-1][2]) if frames else (None, b"")


def faults():
    found = []
    script = world.world_script(1, still=True, **wpt.FLAGS)
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    state.given.add("legion joined")
    player = state.value("name")
    shown = {}
    for page in range(1, world_legion_manage.LAST_PAGE + 1):
        for row in wpt.members(wpt.last_body(state, script, "0x380a", struct.pack("<HB", page, 50))):
            shown[row["name"]] = ("Dawnwatch's member list", row)
    for row in applicants(wpt.last_body(state, script, "0x381f")):
        shown[row["name"]] = ("Dawnwatch's applicants", row)
    if len(shown) != world_legion_manage.TOTAL + len(world_legion_manage.APPLICANTS):
        found.append("Dawnwatch's windows show %d players by name, %d rows" % (
            len(shown), world_legion_manage.TOTAL + len(world_legion_manage.APPLICANTS)))
    for name, (where, row) in shown.items():
        if name == player:
            continue
        if sum(1 for p in world_people.everyone() if p.name == name) != 1:
            found.append("%s shows %s, whom the world does not know as one player" % (where, name))
            continue
        flag, _body = added(state, script, name)
        if flag != 0:
            found.append("%s shows %s, whom the friend list's add by name does not find (flag %s)" % (
                where, name, flag))
        try:
            view = wpt.view(state, script, row["role"])
        except AssertionError:
            found.append("%s shows %s (%d), whom no view answers for" % (where, name, row["role"]))
            continue
        for field in ("name", "profession", "level"):
            if view[field] != row[field]:
                found.append("%s gives %s %s %s, his view %s" % (where, name, field, row[field], view[field]))
    return found


def main():
    return wd.printed(faults(), "Dawnwatch's members and applicants are the world's players, as their views show them")


if __name__ == "__main__":
    sys.exit(main())
