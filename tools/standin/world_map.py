"""The sample map as a login enters it: the role records named for the
entered role, the map's own NPCs, monsters and walker, the strip's arrival
pushes, and the session world a login starts with (world_state.py's
settings).

world.py and the modules that lead back to the map (an event's or a
dungeon's way home) take the entry from here.
"""

import json
import os

from world_base import (NPCS, PLAYER_HP, PLAYER_MAX_HP, PLAYER_MAX_MP, PLAYER_MP, ROLES,
                        UNIT_MONSTER, UNIT_PLAYER, npc_placements, npc_records, success, unit_id)
import world_base
import world_levels
import world_npc


def named_entry(actions):
    """world.json's entry with its role record (0x2101) once per role, named
    as the role the request's header chose; any other role keeps the file's
    own name."""
    out = []
    for action in actions:
        if action.get("type") != "0x2101":
            out.append(action)
            continue
        roles = world_base.played_roles()
        for role_id, _race, _profession, _gender, _level, _name, _info in roles:
            # The role's name, what it is and its level as the session has
            # them (a made role is what its creation chose).
            body = [{"state": "name:%d" % role_id}] + action["body"][1:]
            for at, code in ROLE_INFO_CODES.items():
                body[at] = {"state": "%s:%d" % (code, role_id), "as": "u8"}
            body[ROLE_INFO_LEVEL] = {"state": "level:%d" % role_id, "as": "u8"}
            body[ROLE_INFO_EXP] = {"state": "exp:%d" % role_id, "as": "u32"}
            body[ROLE_INFO_EXP_MAX] = {"state": "exp_max:%d" % role_id, "as": "u32"}
            # Its hit points and mana as the level push that follows tells
            # them: the HUD's first frame shows these.
            body[ROLE_INFO_LIFE:ROLE_INFO_LIFE + 4] = [{"state": "hp", "as": "u32"}, {"u32": PLAYER_MAX_HP},
                                                       {"u32": PLAYER_MP}, {"u32": PLAYER_MAX_MP}]
            for at, currency in ROLE_INFO_WALLET.items():
                body[at] = {"state": currency, "as": "u32"}
            # The role's legion as the world has it (founded or joined at an
            # earlier login of the account).
            for at, (name, size) in ROLE_INFO_LEGION.items():
                body[at] = {"state": "module:world_legion_npc:" + name, "as": size}
            out.append(dict(action, body=body, if_role=role_id))
        out.append(dict(action, unless_role=[role[0] for role in roles]))
    return out


def entry_replies(npcs=None, words=None):
    # Entering the game is world.json's: the role information and the entry
    # to the sample map that the sample pack carries; then the units there.
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "world.json"), encoding="utf-8") as f:
        entry = named_entry(json.load(f)["replies"]["0x2006"])
    return entry + unit_replies(npcs, words) + strip_replies()


# The role information's (0x2101) codes, level and wallet fields, by their
# place among its body items.
ROLE_INFO_CODES = {1: "gender", 2: "nation", 3: "profession"}
ROLE_INFO_LEVEL = 4
# Right after the level: exp, its need, hp, max hp, mp, max mp.
ROLE_INFO_EXP, ROLE_INFO_EXP_MAX, ROLE_INFO_LIFE = 5, 6, 7
ROLE_INFO_WALLET = {13: "gold", 14: "coupons", 15: "points", 16: "diamonds"}
ROLE_INFO_LEGION = {17: ("role_legion_id", "u64"), 18: ("role_legion", "u32"), 19: ("role_position", "u8")}


UNREAD_MAILS = success("0x4a04", [{"u16": 2}])


def online_gift():
    """The strip's online gift: its countdown from ONLINE_GIFT_SECONDS at
    the login, on the session's clock."""
    return success("0x5309", [{"u8": 0}, {"state": "online_gift", "as": "u32"}, {"u32": 0}])


def strip_replies():
    """What the notification strip shows on arrival: two unread mails, an
    online gift counting down from 3700 s, and the role's level (which
    raises the skill arrow) with its hit points as its last login left them."""
    return [
        UNREAD_MAILS,
        online_gift(),
        success("0x3502", [{"state": "level", "as": "u8"}, {"state": "hp", "as": "u32"}, {"u32": PLAYER_MAX_HP}, {"u32": PLAYER_MP}, {"u32": PLAYER_MAX_MP}, {"state": "exp", "as": "u32"},
                           {"state": "exp_max", "as": "u32"}]),
    ]


MONSTER_KINDS = [
    # (template id, kind byte, name, actor id, level, hit points, speed)
    (6001, 1, "Wolf", 201, 3, 120, 40),
    (6002, 1, "Pillbug", 202, 1, 60, 30),
]
MONSTERS = [
    # (unit number, template id, home cell, the cell it wanders to)
    (11, 6001, (22, 4), (26, 5)),
    (12, 6001, (24, 10), (21, 12)),
    (13, 6002, (5, 16), (9, 18)),
    (14, 6002, (14, 19), (12, 16)),
]
# The other player: his route in map pixels (a player's entry and moves are
# in pixels), round the meadow west of the lake.
WALKER = (21, 2001, "Rowan", [(336, 240), (656, 240), (656, 592), (336, 592)], 100)


def unit_replies(npcs=None, words=None):
    npcs = NPCS if npcs is None else npcs
    words = world_npc.FUNCTION_WORDS if words is None else words
    out = npc_records(npcs, words)
    for template, kind, name, actor, _level, _hp, _speed in MONSTER_KINDS:
        out.append(success("0x9003", [
            {"u32": template}, {"u16": 0}, {"u8": kind}, {"str": name}, {"u16": actor}, {"u16": 0}, {"u16": 10},
            {"str": ""}, {"u8": 0}, {"u32": 0}, {"u8": 0}, {"u16": 0}]))
    number, role, name, route, speed = WALKER
    out.append(success("0x900e", [
        {"u32": role}, {"str": name}, {"u8": 1}, {"u8": 2}, {"u8": 0}, {"u8": 0}, {"u8": 0}, {"str": ""}]))
    out += npc_placements(npcs)
    for monster in MONSTERS:
        out.append(success("0x9006", monster_entry(monster)))
    x, y = route[0]
    out.append(success("0x9006", [
        unit_id(number, UNIT_PLAYER), {"u16": x}, {"u16": y}, {"u8": 3}, {"u32": role}, {"u8": 10}, {"u16": 0},
        {"u32": 500}, {"u32": 500}, {"u32": 100}, {"u32": 100}, {"u16": 0}, {"u8": 1}, {"u16": 1000}, {"u8": 0}]))
    return out


def monster_entry(monster):
    """A monster's unit entry at its home cell with its full hit points."""
    n, template, (x, y), _to = monster
    _t, _k, _name, _actor, level, hp, _speed = {k[0]: k for k in MONSTER_KINDS}[template]
    return [unit_id(n, UNIT_MONSTER), {"u16": x}, {"u16": y}, {"u8": 2}, {"u32": template}, {"u8": level},
            {"u16": 0}, {"u32": hp}, {"u32": hp}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u8": 0}, {"u8": 0}]


# The wallet a session starts with: the arrival's pay (world_inventory.py)
# brings the gold to its GOLD.
WALLET = {"gold": 1000, "coupons": 222, "points": 333, "diamonds": 444, "achievement": 17}


def window_level(soul=True, heroes=True):
    """The windows that open at a level (the soul's divining at 41, the
    hall of heroes at 30): the roles have the highest of those the world
    holds."""
    # At the call: those modules lead back to the map through this one.
    import world_heroes
    import world_soul
    return max([ROLES[0][4]] + [gate for on, gate in ((soul, world_soul.BLOOD_SOUL_LEVEL),
                                                     (heroes, world_heroes.HALL_LEVEL)) if on])


def state_settings(level=None, inventory=False, bag=True):
    """The session world's settings (world_state.py): the roles with what
    each is and their levels (each at least `level` when given: the highest level the world's
    windows ask), the wallet, the bag, the fashion bag, the store
    and the pet cards as the modules' samples have them."""
    import world_bag
    import world_events
    import world_friends
    import world_heroes
    import world_inventory
    import world_manor
    import world_npc_shop
    import world_pets
    import world_pvp
    import world_soul
    roles = {}
    for role_id, race, profession, gender, role_level, name, _info in world_base.played_roles():
        role_level = role_level if level is None else max(level, role_level)
        roles[str(role_id)] = {"name": name, "level": role_level, "exp": world_levels.first_exp(role_level),
                               "nation": race, "profession": profession, "gender": gender}
    entries = world_bag.BAG if bag else world_inventory.BAG
    cells = [world_bag.CAPACITY, world_bag.OPENED] if bag else [40, 40]
    return {"roles": roles, "role": ROLES[0][0], "wallet": dict(WALLET),
            "bag": [world_inventory.item(e) for e in entries], "bag_cells": cells,
            "store_cells": [world_npc_shop.STORE_CELLS, world_npc_shop.STORE_OPEN],
            "fashion": [world_inventory.item(e) for e in world_bag.FASHION],
            "pets": [world_pets.card_settings(c) for c in world_pets.CARDS],
            "counters": dict(world_events.WHEEL_COUNTERS, pet_draws=world_pets.SUMMON_COUNTERS[1],
                             wishes=world_events.WELL_COUNTS[0], manor_exp=world_manor.PROGRESS[1],
                             **world_heroes.counters(),
                             **world_soul.material_counters(), **world_pvp.counters()),
            "modules": {"world_manor": world_manor.settings()},
            "friends": [list(e) for e in world_friends.FRIENDS]}
