"""The world boss, one fight for every link on its map (world_dungeons.py's
boss map asks this module): Grimfang stands on the Boss Lair with hit
points the server keeps, every player there sees the others (the places,
world_together.py), and what each one deals counts on one health and one
damage ranking. A player alone fights the same boss.

  the boss's map entry (0x6900's answer)
      -> after the map, the boss's template record (0x9003) and his unit
         (0x9006: unit id of type 1, u16 x, u16 y cells, u8 facing, u32
         template, u8 level, u16 0, u32 hp, u32 most, ...) at the hit
         points the fight has left; a fight whose boss fell is over once
         nobody stands on the map: the next to enter starts a new one at
         full health. A fallen boss of a fight still on is not shown
  the rankings it pushes (0x6906, u32 n, n x (name, u32 place, u32
  damage, u32 colour))
      -> the made-up rows of the world's players (world_dungeons.py's
         first or later list: the later once the account saw it or any
         link's fight went on to it) and every link's player who dealt
         the boss damage, by the damage dealt, placed 1..n; the viewer's
         own row OWN_COLOUR, the other links' LINKED_COLOUR
  0x9102 (unit id, u32 skill) on the boss by a player on his map
      -> the hitter 0x9106 (unit id, u8 1, u32 damage, u32 0), the blow
         the world's fights deal (no more than the boss has left); every
         player on the map 0x9107 (unit id, u32 hit points left) and the
         ranking again; the boss strikes the hitter back as a monster
         does (game_server.Combat)
  the blow that leaves him at 0
      -> every player on the map 0x9903 (unit id), the last ranking, and
         his place on it: 0x6503 (u8 1, "The boss has fallen: place N
         with D damage, G gold.") and G gold (0x350c) by REWARDS, the
         same place the ranking shows him; one who dealt nothing there
         FALLEN_NONE and no gold. A blow on a fallen boss is answered
         with nothing

The fight lives on the server (Server.duels["world boss"], under
Server.cond); a session without a server keeps its own.
"""

import struct
import threading

from game_server import encode_string as _string
import world_base
import world_maps
import world_together
from world_together import key as _key

MODULE = "world_boss_together"
BOOK = "world boss"
BOSS_NAME = "Grimfang"
BOSS_TEMPLATE, BOSS_NUMBER, BOSS_ACTOR, BOSS_LEVEL, BOSS_HP = 6010, 41, 201, 40, 1200
BOSS_ID = bytes.fromhex(world_base.unit_id(BOSS_NUMBER, world_base.UNIT_MONSTER)["hex"])
# East of the meadow's crossroads, off the first screen of a 1280-wide
# window at the arrival, on open grass.
BOSS_CELL = (42, 8)
TEMPLATE, UNIT_ENTRY, HIT_OTHER, UNIT_VALUE, UNIT_DEAD = 0x9003, 0x9006, 0x9106, 0x9107, 0x9903
RANKING, FLOATING_TEXT, SKILL_USE = 0x6906, 0x6503, 0x9102
OWN_COLOUR, LINKED_COLOUR = 0x60FF60, 0xFFFFFF
# Gold by the place the last ranking shows (the first the activity's 2,000);
# any lower place the last.
REWARDS = (2000, 1200, 800, 400)
FALLEN = "The boss has fallen: place %d with %d damage, %d gold."
FALLEN_NONE = "The boss has fallen."
DAMAGE = 40
_lock = threading.Lock()


def _lock_and_books(state):
    """The lock the fight is read under and the book that holds it. The
    lock is this module's and the innermost: a ranking is read under the
    viewer's session lock, and nothing is locked while it is held."""
    server = world_together._server(state)
    if server is not None and hasattr(server, "duels"):
        return _lock, server.duels
    with state.lock:
        if not hasattr(state, "boss_book"):
            state.boss_book = {}
        return _lock, state.boss_book


def _fresh():
    return {"hp": BOSS_HP, "dealt": {}, "later": False, "fallen": False}


def on_map(session):
    with session.lock:
        at = session.map_at
        return bool(session.in_world) and at is not None and at[1] == world_maps.BOSS_KIND


def _there(state):
    """The sessions of the players on the boss's map, the state's first
    when it stands there."""
    return [s for s in [state] + world_together.others(state) if on_map(s)]


def _name(state):
    return world_together.player(state)[1]


def rows(fight, viewer_key, later):
    """The ranking's rows (name, place, damage, colour): the made-up ones
    and the links' players who dealt damage, by damage, placed in turn."""
    import world_dungeons
    made = [(name, damage, colour) for name, _rank, damage, colour in
            (world_dungeons.BOSS_LATER if later else world_dungeons.BOSS_RANKING)]
    # The links' players in the order of their first blows, so that equal
    # damage stands in one order on every list.
    dealt = sorted(fight["dealt"].items(), key=lambda e: e[1]["first"]) if fight is not None else []
    linked = [(d["name"], d["dealt"], OWN_COLOUR if key == viewer_key else LINKED_COLOUR)
              for key, d in dealt if d["dealt"] > 0]
    ordered = sorted(made + linked, key=lambda r: -r[1])
    return [(name, place, damage, colour) for place, (name, damage, colour) in enumerate(ordered, 1)]


def _body(table):
    out = struct.pack("<I", len(table))
    for name, place, damage, colour in table:
        out += _string(name) + struct.pack("<III", place, damage & 0xFFFFFFFF, colour)
    return out


def _later(state, fight):
    import world_dungeons
    return (fight is not None and fight["later"]) or state.holds("given:" + world_dungeons.BOSS_LATER_SEEN)


def items(state, what):
    """"ranking:first" / "ranking:later": the body items of a ranking
    (0x6906) as the viewer's fight stands."""
    if what not in ("ranking:first", "ranking:later"):
        raise ValueError("the world boss has no list %r" % what)
    lock, books = _lock_and_books(state)
    later = what == "ranking:later"
    with lock:
        fight = books.get(BOOK)
        if later and fight is not None:
            fight["later"] = True
        fight = _copy(fight)
    table = rows(fight, _key(state), later or _later(state, fight))
    return [{"hex": _body(table).hex()}]


def _copy(fight):
    return None if fight is None else dict(fight, dealt={k: dict(d) for k, d in fight["dealt"].items()})


def boss_entry(hp):
    x, y = BOSS_CELL
    return (BOSS_ID + struct.pack("<HHBIBHIIIIHBB", x, y, 2, BOSS_TEMPLATE, BOSS_LEVEL, 0, hp, BOSS_HP, 0, 0, 0, 0, 0))


def template_record():
    return (struct.pack("<IHB", BOSS_TEMPLATE, 0, 1) + _string(BOSS_NAME) + struct.pack("<HHH", BOSS_ACTOR, 0, 10)
            + _string("") + struct.pack("<BIBH", 0, 0, 0, 0))


def combat_entry():
    """The boss in the world's fights (game_server.py's "combat" table), so
    that his strikes back are a monster's (his name on the killed hero's
    pop-up); his blows are this module's."""
    return {"hp": BOSS_HP, "name": BOSS_NAME, "entry": boss_entry(BOSS_HP).hex()}


def run(state, action, request, reply_type):
    """"enter": the boss on the map just sent, as the fight stands."""
    if action.get("what") != "enter":
        raise ValueError("the world boss runs no %r" % action.get("what"))
    others = [s for s in _there(state) if s is not state]
    lock, books = _lock_and_books(state)
    with lock:
        fight = books.get(BOOK)
        if fight is None or (fight["fallen"] and not others):
            fight = books[BOOK] = _fresh()
        hp, fallen = fight["hp"], fight["fallen"]
    if fallen:
        return
    state.send(TEMPLATE, template_record())
    state.send(UNIT_ENTRY, boss_entry(hp))


def answered(state, frame):
    """A skill use on the boss, answered here (True); any other is left to
    the world's fights."""
    body = frame[12:]
    if len(body) < 12 or body[:8] != BOSS_ID:
        return False
    if not on_map(state):
        return True
    fight_settings = getattr(getattr(state.conn, "combat", None), "settings", None) or {}
    blow = max(1, int(fight_settings.get("damage", DAMAGE)))
    me, name = _key(state), _name(state)
    lock, books = _lock_and_books(state)
    with lock:
        fight = books.get(BOOK)
        if fight is None or fight["fallen"] or fight["hp"] <= 0:
            return True
        blow = min(blow, fight["hp"])
        fight["hp"] -= blow
        mine = fight["dealt"].setdefault(me, {"name": name, "dealt": 0, "first": len(fight["dealt"])})
        mine["dealt"] += blow
        left = fight["hp"]
        fight["fallen"] = left == 0
        seen = _copy(fight)
    state.send(HIT_OTHER, BOSS_ID + struct.pack("<BII", 1, blow, 0))
    there = _there(state)
    for viewer in there:
        _tell(state, viewer, UNIT_VALUE, BOSS_ID + struct.pack("<I", left))
    if left > 0:
        for viewer in there:
            _tell(state, viewer, RANKING, _body(rows(seen, _key(viewer), _later(viewer, seen))))
        combat = getattr(state.conn, "combat", None)
        if combat is not None and BOSS_ID.hex() in combat.settings.get("monsters", {}):
            combat.hit_back(BOSS_ID)
        return True
    for viewer in there:
        _fallen(state, viewer, seen)
    return True


def _tell(sender, viewer, msg_type, body):
    if viewer is sender:
        sender.send(msg_type, body)
    else:
        world_together.deliver(sender, viewer, msg_type, body)


def result(fight, viewer_key, later):
    """(place, damage, gold) of the viewer on the fight's last ranking, or
    None when he dealt nothing."""
    if viewer_key not in fight["dealt"]:
        return None
    mine = [r for r in rows(fight, viewer_key, later) if r[3] == OWN_COLOUR]
    if not mine:
        return None
    _name, place, damage, _colour = mine[0]
    return place, damage, REWARDS[min(place, len(REWARDS)) - 1]


def _fallen(sender, viewer, fight):
    """The boss's fall as one player on the map sees it: the body, the last
    ranking, his place on it and its gold."""
    later = _later(viewer, fight)
    key = _key(viewer)
    _tell(sender, viewer, UNIT_DEAD, BOSS_ID)
    _tell(sender, viewer, RANKING, _body(rows(fight, key, later)))
    got = result(fight, key, later)
    if got is None:
        _tell(sender, viewer, FLOATING_TEXT, b"\x01" + _string(FALLEN_NONE))
        return
    place, damage, gold = got
    with viewer.lock:
        viewer.wallet["gold"] = viewer.wallet.get("gold", 0) + gold
    _tell(sender, viewer, FLOATING_TEXT, b"\x01" + _string(FALLEN % (place, damage, gold)))
    # The money push goes out on the viewer's own link, with his own total.
    viewer.money_push("gold", gold)
