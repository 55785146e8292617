"""The sample world's answers to the world map (merged into world.py's
world_script); the maps and their numbers are world_maps.py's:

  0x3b00 map contents, a map a player stands on -> 0x3b01: the units there
                                (every NPC the map's entry puts on it, by
                                list_npcs, the merchant with his shop's
                                icon; the wolves' and the pillbugs' grounds
                                as world_map.py's herds roam), the gate (a
                                teleport point) on the meadow's ground, the
                                map's size in cells, the pk mark off, a
                                return trip of 50
  0x3b00 any other map       -> 0x3b01 with flag 1 and a text
  0x5004 return trip         -> on the home map (the meadow): 0x5005 "You
                                are already in the home town."; elsewhere
                                the 50 gold of the window's question taken
                                (0x350c), 0x5005 a text, then the meadow's
                                whole entry at its arrival cell; short of
                                the gold: 0x5005 flag 1 and why, nothing
                                taken and no move
  0x9300 go to a map cell (u16 map, u8 cell given, u16 x, u16 y)
                             -> 0x9301: the way from the cell the world last
                                saw the player on (world_places.current) to
                                the asked cell, the goal reached (beside
                                another player who stands there or walks
                                to it on a map the players share,
                                world_arrivals.py); a goal on
                                another map than the player's, or off the
                                map: flag 1 and why (no road joins the
                                maps: Hale's teleports and the return trip
                                do)
"""

import copy
import struct

from world_base import UNIT_MONSTER, UNIT_NPC, extend, success
import world_maps

MAP_ID = world_maps.HOME.id
MODULE = "world_worldmap"
# The meadow's cells (tools/make_content.py MAP_COLUMNS, MAP_ROWS): the
# points stand where their units do.
WIDTH_CELLS, HEIGHT_CELLS = world_maps.HOME.cells
RETURN_TRIP_COST = 50
PK_OFF = 1  # anything but 0 hides the "pk" mark
NO_CHART = "That map is not charted in the sample world."
RETURN_TRIP = "You are already in the home town."
RETURNED = "Back in the home town."
# The window's question names the cost in coins: the gold the world counts.
RETURN_TRIP_SHORT = "Not enough gold for the return trip: it costs %d." % RETURN_TRIP_COST
NO_ROAD = "No road leads there from here."
START_CELL = world_maps.HOME.arrival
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
# (cell x, cell y, name): the teleport points of the meadow's ground.
TELEPORTS = [(19, 7, "Gate")]


def map_contents(points=None, m=world_maps.HOME):
    points = UNIT_POINTS if points is None else points
    teleports = TELEPORTS if m.scene == world_maps.HOME.scene else []
    body = [{"u16": len(points)}]
    for template, kind, bits, level, name, x, y in points:
        body += [{"u32": template}, {"u8": kind}, {"u32": bits}, {"u16": level}, {"str": name}, {"u8": x}, {"u8": y}]
    body.append({"u16": len(teleports)})
    for x, y, name in teleports:
        body += [{"u8": x}, {"u8": y}, {"str": name}]
    return body + [{"u16": m.cells[0]}, {"u16": m.cells[1]}, {"u8": PK_OFF}, {"u16": RETURN_TRIP_COST}]


def _map_hex(m):
    return m.id.to_bytes(4, "little").hex()


def replies():
    stood_on = [_map_hex(m) for m in world_maps.grounds()]
    home = "module:%s:home" % MODULE
    return {
        "0x3b00": [success(body=map_contents(m=m), if_body=_map_hex(m)) for m in world_maps.grounds()] +
                  [{"do": "failure", "unless_body": stood_on, "text": NO_CHART}],
        "0x5004": [success("0x5005", [{"str": RETURN_TRIP}], if_state=home),
                   {"do": "world", "op": "pay", "currency": "gold", "price": RETURN_TRIP_COST, "reply": "0x5005",
                    "body": [{"str": RETURNED}], "lacking": RETURN_TRIP_SHORT, "unless_state": home,
                    "return_trip": True}],
        "0x9300": [{"do": "world", "op": "module", "module": MODULE, "what": "go_to", "reply": "0x9301"}],
    }


def merge(into):
    """Appends the world map's replies to a world script's lists."""
    return extend(into, replies())


def return_trip_arrivals(replies, home_types):
    """What a paid return trip brings after its answer: the meadow's whole
    entry (every module's units, as the arrival's 0x2006 has them) at its
    arrival cell. Run once every module has put its units into the entry;
    held inside the payment, so that a login's place (world_places.merge)
    does not take its place."""
    home = [a for a in replies.get("0x2006", []) if a.get("type") in home_types]
    for action in replies.get("0x5004", []):
        if action.get("return_trip"):
            action["then"] = copy.deepcopy(home)
    return replies


def value(state, what):
    """"home": the player stands on the home map (a plain map's entry)."""
    if what != "home":
        raise ValueError("the world map holds no value %r" % what)
    import world_places
    map_id, kind, _cell = world_places.current(state)
    return map_id == world_maps.HOME.id and kind == 0


def way(state, request):
    """(flag, body items) of the go-to's answer: the path from where the
    world last saw the player to the asked cell of his map."""
    import world_places
    body = request[12:] if request is not None else b""
    if len(body) < 7:
        return 1, [{"str": NO_ROAD}]
    goal_map, given, x, y = struct.unpack_from("<HBHH", body)
    map_id, _kind, start = world_places.current(state)
    if goal_map != map_id or (given and not world_maps.on_cell(map_id, x, y)):
        return 1, [{"str": NO_ROAD}]
    # Where another player stands, the walk ends beside him (world_arrivals.py).
    import world_arrivals
    end = world_arrivals.goal(state, map_id, (x, y) if given else None)
    points = [start] + ([end] if given else [])
    out = [{"u16": len(points)}]
    for px, py in points:
        out += [{"u16": px}, {"u16": py}]
    return 0, out + [{"u8": 1}]


def run(state, action, request, reply_type):
    if action.get("what") != "go_to":
        raise ValueError("the world map does no %r" % action.get("what"))
    flag, body = way(state, request)
    state.send_body(reply_type, body, flag, request)


def points_in(actions):
    """The world map's points of the units a map's entry puts on it: each
    NPC by its record (the merchant by his shop's icon; one without a
    function has none, and the client lists it not), then the grounds of
    the monsters it holds."""
    records, npcs, monsters = {}, [], set()
    for a in actions:
        body = a.get("body") or []
        if a.get("type") == "0x9002":
            word = body[7]["u32"] if len(body) > 7 and "u32" in body[7] else 0
            records[body[0]["u32"]] = (body[4]["str"], word)
        elif a.get("type") == "0x9006" and body and "hex" in body[0]:
            kind = int(body[0]["hex"][-2:], 16)
            if kind == UNIT_NPC:
                npcs.append((body[4]["u32"], body[1]["u16"], body[2]["u16"]))
            elif kind == UNIT_MONSTER:
                monsters.add(body[4]["u32"])
    points = [(t, NPC, SHOP if t == UNIT_POINTS[0][0] else records[t][1], 0, records[t][0], x, y)
              for t, x, y in npcs if t in records]
    return points + [p for p in UNIT_POINTS if p[1] != NPC and p[0] in monsters]


def list_npcs(into, npcs, others=None):
    """The world map lists every NPC a map holds by the icon of its
    function, then the monsters' grounds: on the meadow's ground `npcs`
    (template, name, function word, cell x, cell y: every NPC the meadow's
    entry holds), on another map the units its entry (`others`: map id ->
    its entry's actions) puts there."""
    ground = [(template, NPC, SHOP if template == UNIT_POINTS[0][0] else word, 0, name, x, y)
              for template, name, word, x, y in npcs]
    ground += [p for p in UNIT_POINTS if p[1] != NPC]
    others = others or {}
    for action in into.get("0x3b00", []):
        m = next((m for m in world_maps.grounds() if action.get("if_body") == _map_hex(m)), None)
        if m is None:
            continue
        if m.scene == world_maps.HOME.scene:
            action["body"] = map_contents(ground, m)
        elif m.id in others:
            action["body"] = map_contents(points_in(others[m.id]), m)
    return into
