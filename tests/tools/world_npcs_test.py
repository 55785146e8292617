"""The sample world's NPCs and players hold together: in every world the
stand-in starts, an NPC of one name stands under one template at one cell
(the map's entry, the world map's list and the unit numbers agree), every
NPC the modules greet or number is placed by some world, and a mission's
target is the NPC that stands at the cell it names; the world map lists
each kind of monster the map holds at its level where it roams; another player
(world_base.PLAYERS) has one class and one level on the map, in the team,
the friend list and the view of him."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world  # noqa: E402
import world_base  # noqa: E402
import world_missions  # noqa: E402
import world_friends  # noqa: E402
import world_mail  # noqa: E402
import world_npc  # noqa: E402
import world_worldmap  # noqa: E402
from world_items_test import worlds  # noqa: E402


def map_points(replies, kind):
    """(template, function bits, level, name, cell x, cell y) of the
    world map's points of that kind (world_worldmap.NPC or MONSTER)."""
    out = []
    for action in replies.get("0x3b00", []):
        body = action.get("body") or []
        if not body or "u16" not in body[0]:
            continue
        for i in range(body[0]["u16"]):
            template, point_kind, bits, level, name, x, y = body[1 + 7 * i:8 + 7 * i]
            if point_kind["u8"] == kind:
                out.append((template["u32"], bits["u32"], level["u16"], name["str"], x["u8"], y["u8"]))
    return out


def listed_npcs(replies):
    """(template, name, cell x, cell y) of the NPCs the world map lists."""
    return [(t, name, x, y) for t, _bits, _level, name, x, y in map_points(replies, world_worldmap.NPC)]


def _fields(value):
    """An answer's fields in order, both forms of a field the session picks."""
    if isinstance(value, list):
        for v in value:
            yield from _fields(v)
    elif isinstance(value, dict) and "pick_state" in value:
        yield from _fields(value["then"])
        yield from _fields(value["else"])
    elif isinstance(value, dict):
        yield value


def monster_faults(where, replies):
    """The world map lists every kind of monster the map holds (its herds),
    at its level and under its name, on ground within the cells its
    monsters stand and wander on."""
    import world_map
    kinds = {k[0]: k for k in world_map.MONSTER_KINDS}
    standing = {}
    for a in replies.get("0x2006", []):
        body = a.get("body") or []
        if a.get("type") == "0x9006" and body and body[0].get("hex", "").endswith("%02x" % world_base.UNIT_MONSTER):
            standing.setdefault(body[4]["u32"], set()).add(body[5]["u8"])
    cells = {}
    for _n, template, home, to in world_map.MONSTERS:
        cells.setdefault(template, []).extend([home, to])
    listed = [(t, level, name, x, y) for t, _b, level, name, x, y in map_points(replies, world_worldmap.MONSTER)]
    if not replies.get("0x3b00"):
        return set()
    # The map's own herds; a module's lone creature (the soul's wisp) is no ground.
    faults = {"%s: the world map lists no %s, which stands on the map" % (where, kinds[t][2])
              for t in set(standing) & set(kinds) - {m[0] for m in listed}}
    for template, level, name, x, y in listed:
        if template not in standing:
            faults.add("%s: the world map lists %s, which stands nowhere on the map" % (where, name))
            continue
        if {level} != standing[template] or name != kinds[template][2]:
            faults.add("%s: the world map lists %s of level %d, the map's %s are of level %s"
                       % (where, name, level, kinds[template][2], sorted(standing[template])))
        xs, ys = [c[0] for c in cells[template]], [c[1] for c in cells[template]]
        if not (min(xs) <= x <= max(xs) and min(ys) <= y <= max(ys)):
            faults.add("%s: the world map puts %s at (%d, %d), away from where they stand" % (where, name, x, y))
    return faults


def mission_targets(replies):
    """(mission name, cell x, cell y, unit key) of every mission record on
    the sample map in the task lists and their changes: a record's target
    block (u8 1, u32 map, u8, the target's word, u8 1, u8 x, u8 y, u32 the
    unit's key) after its conditions, then its u16 function."""
    for actions in replies.values():
        for action in actions:
            if action.get("type") not in ("0x271b", "0x271c"):
                continue
            fields, name = list(_fields(action.get("body") or [])), None
            for i, f in enumerate(fields):
                if "str" in f and i >= 5 and "u32" in fields[i - 5] and all("u8" in g for g in fields[i - 4:i]):
                    name = f["str"]  # a record's head: u32 number, four u8, its name
                w = fields[i:i + 9]
                if (len(w) == 9 and w[0].get("u8") == 1 and w[1].get("u32") == world_missions.MAP_ID
                        and "u8" in w[2] and "str" in w[3] and w[4].get("u8") == 1 and "u8" in w[5] and "u8" in w[6]
                        and "u32" in w[7] and "u16" in w[8]):
                    yield name, w[5]["u8"], w[6]["u8"], w[7]["u32"]


def player_claims(replies):
    """(name, profession, level, where) of the other players as the
    answers show them: the map's records and entries, the team's rows."""
    roles, levels = {}, {}
    for request, actions in replies.items():
        for a in actions:
            body = a.get("body") or []
            if a.get("type") == "0x900e" and len(body) > 3 and "str" in body[1]:
                roles[body[0]["u32"]] = (body[1]["str"], body[3]["u8"])
            elif a.get("type") == "0x9006" and body and "hex" in body[0] and body[0]["hex"].endswith(
                    "%02x" % world_base.UNIT_PLAYER) and len(body) > 5:
                levels[body[4]["u32"]] = body[5]["u8"]
            elif a.get("type") == "0xd028" and len(body) > 2:
                for i in range(body[1]["u16"]):
                    row = body[2 + 9 * i:11 + 9 * i]
                    if "u16" in row[5]:
                        yield row[1]["str"], row[4]["u8"], row[5]["u16"], "the team (%s)" % request
    for role, (name, profession) in roles.items():
        yield name, profession, levels.get(role), "the map"


def table_claims():
    for role, _nation, name, _online, profession, level, *_rest in world_friends.FRIENDS + world_friends.BLACK:
        yield name, profession, level, "the friend lists"
    view = world_mail.player_info()
    yield view[1]["str"], view[3]["u8"], view[-3]["u16"], "the view of him"


def player_faults(claims):
    faults = set()
    for name, profession, level, where in claims:
        if name not in world_base.PLAYERS:
            continue
        _role, known_profession, known_level, _nation = world_base.PLAYERS[name]
        if (profession, level if level is not None else known_level) != (known_profession, known_level):
            faults.add("%s: %s is class %d at level %s, not class %d at level %d"
                       % (where, name, profession, level, known_profession, known_level))
    return faults


def nation_faults(replies):
    """The nation the map's role records give a player of the world against
    his one nation (what his friend entry, his view and the pop-ups' choices
    read)."""
    faults = set()
    for actions in replies.values():
        for a in actions:
            body = a.get("body") or []
            if a.get("type") == "0x900e" and len(body) > 3 and "str" in body[1] and body[1]["str"] in world_base.PLAYERS:
                nation = world_base.PLAYERS[body[1]["str"]][3]
                if body[2].get("u8") != nation:
                    faults.add("the map: %s is of nation %s, not %d" % (body[1]["str"], body[2].get("u8"), nation))
    return faults


def main():
    faults = player_faults(table_claims())
    placed = {}  # name -> (template, x, y, where)
    for where, script in worlds():
        replies = script["replies"]
        faults |= {"%s: %s" % (where, f) for f in player_faults(player_claims(replies))}
        faults |= {"%s: %s" % (where, f) for f in nation_faults(replies)}
        faults |= monster_faults(where, replies)
        on_map = world.map_npcs(replies)
        by_template = {}
        for unit, template, name, _trade, _word, x, y in on_map:
            by_template.setdefault(template, set()).add(name)
            first = placed.setdefault(name, (template, x, y, where))
            if first[:3] != (template, x, y):
                faults.add("%s: %s is template %d at (%d, %d); in %s template %d at (%d, %d)"
                           % (where, name, template, x, y, first[3], *first[:3]))
            if int(unit[:8][6:8] + unit[:8][4:6] + unit[:8][2:4] + unit[:8][0:2], 16) != world_base.npc_number(name):
                faults.add("%s: %s does not stand under its unit number %d" % (where, name, world_base.npc_number(name)))
        for template, names in by_template.items():
            if len(names) > 1:
                faults.add("%s: template %d is %s" % (where, template, ", ".join(sorted(names))))
        standing = {(template, name, x, y) for _u, template, name, _t, _w, x, y in on_map}
        for entry in listed_npcs(replies):
            if entry not in standing:
                faults.add("%s: the world map lists %s (template %d) at (%d, %d), where it does not stand"
                           % (where, entry[1], entry[0], entry[2], entry[3]))
        for name, x, y, key in mission_targets(replies):
            if not any(t == key and (cx, cy) == (x, y) for _u, t, _n, _tr, _w, cx, cy in on_map):
                faults.add("%s: mission %s's target (template %d at (%d, %d)) is no NPC there"
                           % (where, name, key, x, y))
    for name in list(world_base.MAP_NPC_NAMES) + list(world_npc.GREETINGS):
        if name not in placed:
            faults.add("%s is named by the world but stands on no map" % name)
    if len(placed) < 9:
        faults.add("only %d NPCs placed: %s" % (len(placed), sorted(placed)))
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
