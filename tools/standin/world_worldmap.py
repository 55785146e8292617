"""The sample world's answers to the world map (merged into world.py's
world_script):

  0x3b00 map contents, map 1 -> 0x3b01: the merchant (an NPC with a shop),
                                the wolves' and the pillbugs' grounds (as
                                world_map.py's herds roam), the gate (a
                                teleport point), and every NPC the map holds
                                (list_npcs); 64 x 48 cells, the pk mark
                                off, a return trip of 50
  0x3b00 any other map       -> 0x3b01 with flag 1 and a text
  0x5004 return trip         -> 0x5005: a text
  0x9300 go to a map cell    -> 0x9301: the way from the player's start cell
                                (12, 9) to the asked cell, the goal reached
"""

from world_base import extend, success

MAP_ID = 1
# The sample map's cells (tools/make_content.py MAP_COLUMNS, MAP_ROWS): the
# points stand where their units do.
WIDTH_CELLS, HEIGHT_CELLS = 64, 48
RETURN_TRIP_COST = 50
PK_OFF = 1  # anything but 0 hides the "pk" mark
NO_CHART = "That map is not charted in the sample world."
RETURN_TRIP = "You are already in the home town."
START_CELL = (12, 9)
# NPC function bits: bit 26 is the shop (its icon is frame 26 of "ditu").
SHOP = 1 << 26
NPC, MONSTER = 0, 1

# (template id, type, function bits, level, name, cell x, cell y): the
# units of world.py's sample map, the monsters by their ground.
UNIT_POINTS = [
    (5001, NPC, SHOP, 0, "Merchant Hale", 14, 5),
    (6001, MONSTER, 0, 3, "Wolf", 23, 7),
    (6002, MONSTER, 0, 1, "Pillbug", 10, 17),
]
# (cell x, cell y, name)
TELEPORTS = [(19, 7, "Gate")]


def map_contents(points=None):
    points = UNIT_POINTS if points is None else points
    body = [{"u16": len(points)}]
    for template, kind, bits, level, name, x, y in points:
        body += [{"u32": template}, {"u8": kind}, {"u32": bits}, {"u16": level}, {"str": name}, {"u8": x}, {"u8": y}]
    body.append({"u16": len(TELEPORTS)})
    for x, y, name in TELEPORTS:
        body += [{"u8": x}, {"u8": y}, {"str": name}]
    return body + [{"u16": WIDTH_CELLS}, {"u16": HEIGHT_CELLS}, {"u8": PK_OFF}, {"u16": RETURN_TRIP_COST}]


def replies():
    map_hex = MAP_ID.to_bytes(4, "little").hex()
    # The go-to request: u16 map, u8 cell given, u16 x, u16 y.
    path = [{"u16": 2}, {"u16": START_CELL[0]}, {"u16": START_CELL[1]},
            {"request_u16": 3}, {"request_u16": 5}, {"u8": 1}]
    return {
        "0x3b00": [success(body=map_contents(), if_body=map_hex),
                   {"do": "failure", "unless_body": map_hex, "text": NO_CHART}],
        "0x5004": [success(body=[{"str": RETURN_TRIP}])],
        "0x9300": [success("0x9301", path)],
    }


def merge(into):
    """Appends the world map's replies to a world script's lists."""
    return extend(into, replies())


def list_npcs(into, npcs):
    """The world map lists every NPC the map holds (`npcs`: template, name,
    function word, cell x, cell y) by the icon of its function (the
    merchant by his shop's; one without a function has no icon, and the
    client lists it not), then the monsters' grounds."""
    points = [(template, NPC, SHOP if template == UNIT_POINTS[0][0] else word, 0, name, x, y)
              for template, name, word, x, y in npcs]
    points += [p for p in UNIT_POINTS if p[1] != NPC]
    map_hex = MAP_ID.to_bytes(4, "little").hex()
    for action in into.get("0x3b00", []):
        if action.get("if_body") == map_hex:
            action["body"] = map_contents(points)
    return into
