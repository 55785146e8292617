"""Where each role stands, kept from one login to the next (merged into
world.py's script last, once every module has copied the meadow's entry).

A role's place is the last plain map (scene kind 0, or the duel ground's:
world_maps.SHARED_KINDS) the world sent it to and the cell it last reported
there. A dungeon's, an event's or a fight's map
ends with the session, so a role that leaves from one comes back on the map
it entered it from, at the cell it left there.

  0x9001 a plain map's entry     -> kept as the role's place, its cell the
                                    entry's own
  0x9001 any other map's entry   -> the place stays; reports no longer count
  0x3417 the map is ready        -> the role's reports count from here (a
                                    report of the map it left does not)
  0x9100 the movement report (u16 map, u16 x, u16 y in map pixels, ...)
                                 -> the place's cell, when the report names
                                    the kept map and a cell on it
  0x2006 enter game              -> the kept entry at its cell (before any,
                                    world.json's meadow)
  0x2002 role list               -> each role's line under its name names
                                    its map
  a way home (a dungeon's, an event's or a fight's way out, the meadow's
  entry as world.py's home has it) -> the kept entry at its cell, as a
  login's: the map and the cell the role entered the dungeon from

Beside the kept place the session knows where the entered role stands now
(current: the map of the last entry, whatever its kind, and the cell of
its last report there), which the world map's go-to starts its way from.

The places are session data of this module ("modules" of the world), so
they last with the account as the rest of its world does; each role of an
account has its own.
"""

import struct

from game_server import MAP_KIND_AT
import world_maps

MODULE = "world_places"
ENTRY, MAP_READY, MOVE_REPORT = 0x9001, 0x3417, 0x9100
# The map entry's layout: the 8-byte unit id, u16 cell x, u16 cell y, four
# bytes (facing, the no-pk byte, the single-user switch, the scene kind:
# MAP_KIND_AT), u16 world id, u16 scene id, u16 music, the name.
CELL_AT, MAP_ID_AT, NAME_AT = 8, 16, 22
# The movement report's body (after the 12-byte header): u16 map id, u16 x,
# u16 y.
REPORT_AT = 12
CELL_PIXELS = 32


def _places(state):
    return state.modules.setdefault(MODULE, {"roles": {}, "ready": False, "plain": False})


def _name(entry):
    if len(entry) < NAME_AT + 2:
        return ""
    n = struct.unpack_from("<H", entry, NAME_AT)[0]
    return entry[NAME_AT + 2:NAME_AT + 2 + n].decode("utf-8", "replace")


def forget(state, role):
    """A deleted role's place goes with it (the caller holds the lock)."""
    _places(state)["roles"].pop(str(role), None)


def _kept(state, role):
    place = _places(state)["roles"].get(str(role))
    return (bytes.fromhex(place["entry"]), tuple(place["cell"])) if place else (None, None)


def entered(state, body):
    """A map entry went out to the entered role: a plain map's is its place
    from now on; until the client says the new map is ready, no report
    counts."""
    if len(body) <= NAME_AT:
        return
    with state.lock:
        places = _places(state)
        places["ready"] = False
        places["plain"] = world_maps.shared(body[MAP_KIND_AT])
        places["current"] = {"map": struct.unpack_from("<H", body, MAP_ID_AT)[0], "kind": body[MAP_KIND_AT],
                             "cell": list(struct.unpack_from("<HH", body, CELL_AT))}
        if places["plain"]:
            places["roles"][str(state.role)] = {"entry": bytes(body).hex(),
                                                "cell": list(struct.unpack_from("<HH", body, CELL_AT))}


def heard(state, msg_type, frame):
    """The map ready, or a movement report of the kept map: the cell the
    role stands on there."""
    with state.lock:
        places = _places(state)
        if msg_type == MAP_READY:
            places["ready"] = True
            return
        if msg_type != MOVE_REPORT or not places["ready"] or len(frame) < REPORT_AT + 6:
            return
        map_id, x, y = struct.unpack_from("<HHH", frame, REPORT_AT)
        cell = (x // CELL_PIXELS, y // CELL_PIXELS)
        current = places.get("current")
        if current is None or map_id != current["map"] or not world_maps.on_cell(map_id, *cell):
            return
        current["cell"] = list(cell)
        entry, _cell = _kept(state, state.role)
        if places["plain"] and entry is not None and map_id == struct.unpack_from("<H", entry, MAP_ID_AT)[0]:
            places["roles"][str(state.role)]["cell"] = list(cell)


def current(state):
    """(map id, map kind, (cell x, cell y)) where the entered role stands:
    before any entry, the home map's arrival."""
    with state.lock:
        now = _places(state).get("current")
    if now is None:
        return world_maps.HOME.id, 0, world_maps.HOME.arrival
    return now["map"], now["kind"], tuple(now["cell"])


def value(state, what):
    """"kept" (the entered role has a place), "kept:<role>" (that role has),
    "map:<role>" (the name of that role's map)."""
    what, _sep, role = what.partition(":")
    with state.lock:
        entry, _cell = _kept(state, int(role) if role else state.role)
    if what == "kept":
        return entry is not None
    if what == "map":
        return _name(entry) if entry is not None else ""
    raise ValueError("the places hold no value %r" % what)


def items(state, what):
    """"entry": the entered role's map entry at its cell."""
    if what != "entry":
        raise ValueError("the places hold no list %r" % what)
    with state.lock:
        entry, cell = _kept(state, state.role)
    if entry is None:
        return []
    return [{"hex": (entry[:CELL_AT] + struct.pack("<HH", *cell) + entry[CELL_AT + 4:]).hex()}]


def login_entry(body):
    """The enter-game answer's map entry: the role's kept place, else
    `body` (world.json's meadow)."""
    return [{"pick_state": "module:%s:kept" % MODULE, "then": [{"state_items": "module:%s:entry" % MODULE}],
             "else": body}]


def role_line(role, line):
    """A role list's line under the role: its map once it has one, else
    `line`."""
    return {"pick_state": "module:%s:kept:%d" % (MODULE, role), "then": [{"state": "module:%s:map:%d" % (MODULE, role)}],
            "else": [{"str": line}]}


def merge(into):
    """Every enter-game answer's map entry, and every way home (an entry of
    the meadow as the enter-game answer has it, sent by any other request),
    reads the role's place. Last: the modules that lead back to the meadow
    copy its entry as world.json has it."""
    meadow = [a.get("body") for a in into.get("0x2006", [])
              if a.get("type") == "0x9001" and a.get("do", "success") == "success"]
    for request, actions in into.items():
        for action in actions:
            if action.get("type") != "0x9001" or action.get("do", "success") != "success":
                continue
            if request == "0x2006" or action.get("body") in meadow:
                action["body"] = login_entry(action.get("body") or [])
    return into
