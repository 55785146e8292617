"""The legion's under-city stands on a map of its own: the stand-in's entry
(0x7903's map information 0x9001) names a scene and world the sample
content builds, under a name of its own, and the player, every unit the
entry places and every cell the wanderers walk through lie inside the map
on a floor that is walked on; the way out (0x7905) leads back to the
sample map."""

import os
import re
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_content  # noqa: E402
import undercity  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
import world_map  # noqa: E402
from sample_content import report  # noqa: E402

ENTER, LEAVE, MAP_INFO, PLACED = "0x7903", "0x7905", "0x9001", "0x9006"
MAP_ID_AT, RESOURCE_ID_AT, MAP_NAME_AT, CELL_AT = 7, 8, 10, 1
BLOCKED = str(make_content.BLOCKED)
CELL = make_content.CELL


def scene(pack, resource):
    """(world name, columns, rows, blocked cells) of the scene the content
    built for a resource id, or None."""
    path = os.path.join(pack, "z2u", "scene", "scene_%06d" % resource, "output", "scene.xml")
    if not os.path.isfile(path) or not os.path.isfile(os.path.join(os.path.dirname(path), "terrain.png")):
        return None
    text = open(path, encoding="utf-8").read()
    w = re.search(r'<world [^>]*name="(\d+)" grid_x_count="(\d+)" grid_y_count="(\d+)"[^>]* terrain="([^"]*)"', text)
    columns, rows = int(w.group(2)), int(w.group(3))
    terrain = w.group(4).split(",")
    # The terrain runs column by column.
    blocked = {(i // rows, i % rows) for i, v in enumerate(terrain) if v == BLOCKED}
    return w.group(1), columns, rows, blocked


def walked_cells():
    """The cells the stand-in's wanderers pass through: each monster's way
    to and fro, the walking player's round (in pixels)."""
    out = []
    for _n, _template, home, to in world_map.MONSTERS:
        steps = max(abs(to[0] - home[0]), abs(to[1] - home[1]), 1)
        out += [("a wandering monster", (round(home[0] + (to[0] - home[0]) * k / steps),
                                         round(home[1] + (to[1] - home[1]) * k / steps))) for k in range(steps + 1)]
    route = world_map.WALKER[3]
    for (x0, y0), (x1, y1) in zip(route, route[1:] + route[:1]):
        steps = max(abs(x1 - x0), abs(y1 - y0)) // (CELL // 2) + 1
        out += [("the walking player", ((x0 + (x1 - x0) * k // steps) // CELL, (y0 + (y1 - y0) * k // steps) // CELL))
                for k in range(steps + 1)]
    return out


def check(script, pack):
    faults = []
    maps = [a for a in script["replies"].get(ENTER, []) if a.get("type") == MAP_INFO]
    if not maps:
        return ["the under-city's entry brings no map"]
    # The way out leads to the map the under-city was entered from (the
    # role's kept place), else to the meadow's entry: that one's numbers.
    home = [{"body": a["body"][0]["else"] if "pick_state" in a["body"][0] else a["body"]}
            for a in script["replies"].get(LEAVE, []) if a.get("type") == MAP_INFO]
    home_ids = {a["body"][RESOURCE_ID_AT]["u16"] for a in home}
    for info in maps:
        body = info["body"]
        map_id, resource = body[MAP_ID_AT]["u16"], body[RESOURCE_ID_AT]["u16"]
        name = body[MAP_NAME_AT]["str"]
        if resource in home_ids or name in {a["body"][MAP_NAME_AT]["str"] for a in home}:
            faults.append("the under-city shows the map it is left for (%d, %s)" % (resource, name))
        built = scene(pack, resource)
        if built is None:
            faults.append("no scene %06d with its terrain in the content" % resource)
            continue
        world_name, columns, rows, blocked = built
        if world_name != "%06d" % map_id:
            faults.append("scene %06d holds world %s, the entry asks %06d" % (resource, world_name, map_id))
        standing = [("the player", (body[CELL_AT]["u16"], body[CELL_AT + 1]["u16"]))]
        for a in script["replies"][ENTER]:
            if a.get("type") != PLACED:
                continue
            kind = int(a["body"][0]["hex"][-2:], 16)
            x, y = a["body"][1]["u16"], a["body"][2]["u16"]
            if kind == world_base.UNIT_PLAYER:
                x, y = x // CELL, y // CELL
            standing.append(("unit %s" % a["body"][0]["hex"], (x, y)))
        for who, (x, y) in standing + walked_cells():
            if not (0 <= x < columns and 0 <= y < rows):
                faults.append("%s at %d,%d is off the %d x %d under-city" % (who, x, y, columns, rows))
            elif (x, y) in blocked:
                faults.append("%s at %d,%d stands in a wall" % (who, x, y))
    if not home_ids:
        faults.append("the way out brings no map")
    return faults


def main():
    temp = tempfile.mkdtemp(prefix="qv-undercity-")
    try:
        pack = os.path.join(temp, "pack")
        undercity.build(make_content, pack)
        script = world.world_script(1, still=True, dungeons=True, legion=True)
        faults = check(script, pack)
    finally:
        shutil.rmtree(temp, ignore_errors=True)
    return report(faults, "under-city map faults")


if __name__ == "__main__":
    sys.exit(main())
