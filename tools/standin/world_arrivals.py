"""Players who arrive on a map the players share stand apart, not on one
cell with their names over each other (world_together.py's places).

  a map entry (0x9001) of a plain map, the duel ground, the world boss's
  lair, the seal battle's hall, the snow battle's field or the quiz's
  hall, of a team's dungeon run the player joins
  (world_team_dungeon.py), or of his legion's under-city
      -> its own cell while no other link's player there stands or arrived
         near it; else the first cell of SPOTS about it that is ground a
         player can stand on (world_maps.walkable) and near neither another
         player nor one of the map's NPCs (the units of the meadow's entry,
         world_base.map_npcs), so that no two names touch. With no such spot the
         entry's own cell stands. Near: fewer than APART_X columns and
         fewer than APART_Y rows apart (a name is wider than a cell, and
         drawn some four rows above its figure's feet: the client puts it
         130 pixels up, so a player fewer than five rows below another
         has his name over the other's figure).

  a revive at the gate (0x9114 flag 0: the gate cell's corner in map
  pixels, u8 facing; the script's answer to 0x3701 mode 0 or the fight's
  own, game_server.py) of a player who stands on a map the players share
      -> the gate's cell, or the first spot about it by the same rule: the
         gate is the map's entry, where the others arrive and stand; the
         player's place there is the new cell at once (his client reports
         it standing next, and the others see him there)

  a walk's goal (0x9300 with a cell given, world_worldmap.py's go-to: the
  world map's row of an NPC, its point, a task's way) on a map the players
  share, where another link's player stands or is walking to
      -> the first spot about it by the same rule but for the NPCs (the
         goal is mostly one, and the spot beside it is in the client's
         reach of him: the row's first, three columns, 96 pixels, opens
         his dialog with no further walk); the player's goal there
         is held until his place reaches it (then his place counts), his
         next go-to or map entry, or his leaving, so that two walking to one
         NPC at once are not given one cell either; a walk he gave up
         (tapped elsewhere, walked off it) holds it no more: his client
         reports him standing (0x9100 mode 2) short of the goal, and
         where he stopped counts instead

A lone arrival keeps the entry's cell, whatever stands about it: the
map's own arrival is the sample's, near its NPCs.

Where the others stand is the places' (each one's last reported point)
and, for one who arrived and has not yet said his map ready, the cell his
entry put him on (Server.arrivals, by account, under the places' lock).
Choosing and keeping one's cell is done under this module's lock, so two
players arriving at once are never given one cell; only the places' lock
is taken inside it (whether each other player is still in the world is
read before, under his session's own lock).
"""

import struct
import threading

from game_server import MAP_KIND_AT
from world_places import CELL_AT, MAP_ID_AT, NAME_AT
import world_base
import world_maps

APART_X, APART_Y = 3, 5
# Cells about the entry's own, the nearest first: beside it on its row, then
# below and above it, each a name's width or height from the next.
SPOTS = tuple(sorted(((dx, dy) for dx in range(-3 * APART_X, 3 * APART_X + 1, APART_X)
                      for dy in range(-2 * APART_Y, 2 * APART_Y + 1, APART_Y) if (dx, dy) != (0, 0)),
                     key=lambda d: (max(abs(d[0]) // APART_X, abs(d[1]) // APART_Y), abs(d[1]), abs(d[0]),
                                    d[1] < 0, d[0] < 0)))
CELL = 32
_lock = threading.Lock()


def map_of(body, run=None, battle=None, legion=None):
    """The places' key of the map an entry's body names (a run's dungeon
    with that run, a battlefield with its match, a legion's under-city with
    the legion), or None for a map that is each session's own."""
    if len(body) < NAME_AT + 2:
        return None
    n = struct.unpack_from("<H", body, NAME_AT)[0]
    at = (bytes(body[MAP_ID_AT:MAP_ID_AT + 4]), body[MAP_KIND_AT], bytes(body[NAME_AT + 2:NAME_AT + 2 + n]))
    # The world boss's, the seal battle's, the snow battle's and the quiz's
    # maps are one event for every player on them (world_boss_together.py,
    # world_events_together.py).
    if world_maps.shared(body[MAP_KIND_AT]) or world_maps.together(body[MAP_KIND_AT]):
        return at
    # A legion's under-city is shared by its members (world_together.py).
    import world_together
    city = world_together.under_city(at, legion)
    if city is not None:
        return city
    # A battlefield is shared by the players of one match (world_battle_together.py).
    if battle is not None and body[MAP_KIND_AT] == world_maps.BATTLEFIELD_KIND:
        return at + (("battle", battle),)
    return at + (("run", run),) if run is not None else None


def apart(state, body):
    """The entry's body with its cell moved off the others' (a copy), or
    the body as it was."""
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is None or not hasattr(server, "places") or len(body) < NAME_AT + 2:
        return body
    import world_together
    legion = world_together.legion_of(state)
    with state.lock:
        account = state.account
        run = getattr(state, "arriving_run", None)
        battle = getattr(state, "arriving_battle", None)
    where = map_of(body, run, battle, legion)
    if account is None:
        return body
    if where is None:
        # A map of his own: his arrival elsewhere holds no cell any more.
        with _lock, server.places_lock:
            _arrivals(server).pop(account, None)
        return body
    x, y = struct.unpack_from("<HH", body, CELL_AT)

    def keep(cell):
        _arrivals(server)[account] = {"session": state, "map": where, "cell": cell}

    cell = _chosen(server, account, where, (x, y), keep)
    if cell == (x, y):
        return body
    out = bytearray(body)
    struct.pack_into("<HH", out, CELL_AT, *cell)
    return bytes(out)


def revived(state, body):
    """A revive's placing body (0x9114: u16 x, u16 y, the cell's corner in
    pixels, u8 facing) with its cell moved off the others' on the shared
    map the player stands on (a copy), or the body as it was."""
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is None or not hasattr(server, "places") or len(body) < 4:
        return body
    with state.lock:
        account = state.account
    with server.places_lock:
        mine = server.places.get(account)
        where = mine["map"] if mine is not None and mine["session"] is state else None
    if account is None or where is None:
        return body
    x, y = struct.unpack_from("<HH", body)

    def keep(cell):
        e = server.places.get(account)
        if e is not None and e["session"] is state:
            e["at"] = (cell[0] * CELL + CELL // 2, cell[1] * CELL + CELL // 2, e["at"][2])

    cell = _chosen(server, account, where, (x // CELL, y // CELL), keep)
    if cell == (x // CELL, y // CELL):
        return body
    out = bytearray(body)
    struct.pack_into("<HH", out, 0, cell[0] * CELL, cell[1] * CELL)
    return bytes(out)


def goal(state, map_id, cell):
    """The cell a walk of the player on that map ends on: the asked one, or
    the first free spot about it on a map the players share while another
    player stands (or walks to) there."""
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is None or not hasattr(server, "places"):
        return cell
    with state.lock:
        account = state.account
    with server.places_lock:
        # His walk before this one is over.
        _goals(server).pop(account, None)
        mine = server.places.get(account)
        where = mine["map"] if mine is not None and mine["session"] is state else None
    if account is None or where is None or cell is None or struct.unpack_from("<H", where[0])[0] != map_id:
        return cell

    def keep(chosen):
        _goals(server)[account] = {"session": state, "map": where, "cell": chosen}

    # A walk's goal is mostly an NPC the player goes to talk to: the spot
    # beside it stays in the client's reach of him (three cells), so the
    # map's NPCs do not push it off.
    return _chosen(server, account, where, cell, keep, npcs=False)


# The movement report (u16 map, u16 x, u16 y, ...) and the header's mode
# of a player who stopped.
MOVE_REPORT, STANDING = 0x9100, 2


def heard(state, msg_type, frame):
    """A movement report of the session's link: a player who stopped on
    his walk's map has ended that walk, on its goal or short of it (he
    walked off it or tapped elsewhere); his place counts from here, his
    goal no more."""
    if msg_type != MOVE_REPORT or len(frame) < 12 + 6 or frame[11] != STANDING:
        return
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is None or not hasattr(server, "places"):
        return
    map_id = struct.unpack_from("<H", frame, 12)[0]
    with state.lock:
        account = state.account
    with server.places_lock:
        goal = _goals(server).get(account)
        if (goal is not None and goal["session"] is state
                and struct.unpack_from("<H", goal["map"][0])[0] == map_id):
            del _goals(server)[account]


def _chosen(server, account, where, cell, keep, npcs=True):
    """The cell of a player the world puts at `cell` on that map: it, or the
    first free spot about it; keep(cell) records it under the places' lock
    before another arrival is chosen."""
    map_id = struct.unpack_from("<H", where[0])[0]
    # Who is still in the world is read first, each session under its own
    # lock, with no other lock held; the choice then under this module's.
    here = {id(session): _here(session) for session in _others(server, account, where)}
    with _lock:
        taken = _taken(server, account, where, here)
        x, y = cell
        if not _free(cell, taken):
            near = taken + (_npcs(server) if npcs else [])
            cell = next(((x + dx, y + dy) for dx, dy in SPOTS
                         if world_maps.walkable(map_id, x + dx, y + dy) and _free((x + dx, y + dy), near)), cell)
        with server.places_lock:
            keep(cell)
    return cell


def _arrivals(server):
    arrivals = getattr(server, "arrivals", None)
    if arrivals is None:
        arrivals = server.arrivals = {}
    return arrivals


def _goals(server):
    goals = getattr(server, "walk_goals", None)
    if goals is None:
        goals = server.walk_goals = {}
    return goals


def _free(cell, taken):
    return all(abs(cell[0] - c[0]) >= APART_X or abs(cell[1] - c[1]) >= APART_Y for c in taken)


def near(a, b):
    """Whether two cells are too near for both names to show."""
    return not _free(a, [b])


def _npcs(server):
    """The cells of the NPCs the meadow's entry puts on its ground (the
    caller holds this module's lock)."""
    cells = getattr(server, "npc_cells", None)
    if cells is None:
        cells = server.npc_cells = [(n[5], n[6]) for n in world_base.map_npcs(server.script.get("replies", {}))]
    return cells


def _others(server, account, where):
    """The sessions of the other players on that map or arriving there."""
    with server.places_lock:
        return ([e["session"] for a, e in server.places.items() if a != account and e["map"] == where]
                + [e["session"] for a, e in _arrivals(server).items() if a != account and e["map"] == where]
                + [e["session"] for a, e in _goals(server).items() if a != account and e["map"] == where])


def _taken(server, account, where, here):
    """The cells the other players on that map stand on or arrived at (one
    not looked at yet counts as there)."""
    with server.places_lock:
        placed = [(e["session"], e["at"]) for a, e in server.places.items()
                  if a != account and e["map"] == where]
        arrived = [(e["session"], e["cell"]) for a, e in _arrivals(server).items()
                   if a != account and e["map"] == where
                   and not (a in server.places and server.places[a]["map"] == where)]
        goals = _goals(server)
        # A goal reached is where its walker stands (his place counts); one
        # on another map than his place's is no walk of his any more.
        for a, e in list(goals.items()):
            p = server.places.get(a)
            if (p is None or p["session"] is not e["session"] or p["map"] != e["map"]
                    or (p["at"][0] // CELL, p["at"][1] // CELL) == e["cell"]):
                del goals[a]
        walking = [(e["session"], e["cell"]) for a, e in goals.items() if a != account and e["map"] == where]
    out = [(at[0] // CELL, at[1] // CELL) for session, at in placed if here.get(id(session), True)]
    return out + [cell for session, cell in arrived + walking if here.get(id(session), True)]


def _here(session):
    if session.stopped.is_set() or getattr(session.conn, "closed", True):
        return False
    with session.lock:
        return session.in_world
