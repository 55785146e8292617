"""What every module of the sample world builds on: the answer envelope,
the NPCs' unit numbers, the roles, the unit ids, the player's gate and hit
points, a skill's quick-slot entry, the NPC records and their entries on
the map, and the one entry of the modules that print pushes for a test's
control port.

world.py and the world modules import this module; it imports none of
them, so no import runs in a loop.
"""

import json
import sys

import world_people


def success(kind=None, body=None, flag=None, **extra):
    """The one answer envelope of every world module: reply `kind` (without
    one, the request's type + 1) with the body's fields (none when omitted)
    and `flag` when given; `extra` keys (if_body, seen, cut, ...) go in as
    they are."""
    out = {"do": "success"}
    if kind is not None:
        out["type"] = kind
    out["body"] = body if body is not None else []
    if flag is not None:
        out["flag"] = flag
    out.update(extra)
    return out


def extend(into, replies):
    """A module's `replies` (request -> actions) appended to a world
    script's lists, after what is there; `into` is returned. The usual body
    of a module's merge(into)."""
    for request, actions in replies.items():
        into.setdefault(request, []).extend(actions)
    return into


def refuse_others(replies, request, reply, why, body=None):
    """A refusal with why for a request asking by an id (its body's start,
    or its end) that none of its answers names, so the window that asked
    does not wait out its spinner; added after every module has merged its
    answers. `body` is the refusal's body where the client reads more than
    the text (else the text alone)."""
    if request not in replies:
        return
    starts = sorted({a["if_body"] for a in replies[request] if "if_body" in a})
    ends = sorted({a["if_body_end"] for a in replies[request] if "if_body_end" in a})
    if not starts and not ends:
        # Its answers name no id: every body is answered already.
        return
    conditions = {}
    if starts:
        conditions["unless_body"] = starts
    if ends:
        conditions["unless_body_end"] = ends
    replies[request].append(success(reply, body if body is not None else [{"str": why}], 1, **conditions))


# The session's value of the hero's combat power (world_items.value): the
# figure the world's answer to 0x3517 names for the worn list it starts
# with, followed by every piece put on or taken off since.
POWER_STATE = "module:world_items:power:"


def power_item(dressed):
    """The body item of the hero's combat power: `dressed` the figure for
    the worn list the world starts with."""
    return {"state": POWER_STATE + str(int(dressed)), "as": "u32"}


def own_power(into, default):
    """The body item of the hero's combat power as the world's answer to
    0x3517 gives it (the bag's equipment panel shows it), so that every
    window that weighs the hero weighs the same one; `default` in a world
    without that answer, as a figure that no gear moves."""
    for action in into.get("0x3517", []):
        for item in action.get("body", []):
            if str(item.get("state", "")).startswith(POWER_STATE):
                return dict(item)
            if "u32" in item:
                return power_item(item["u32"])
    return {"u32": default}


# The HUD's quick slots a skill or an item is put on.
QUICK_SLOTS = 6


def skill_slot_record(skill_id, slot, name, icon, times):
    """0x3400's skill entry: kind 0, the slot, the state (1: usable), the
    id, its show (flag, name, icon), four cast values (the first, 1, casts
    on the target), width and height (its reach in cells, as the role's
    own Strike), ten display values, the extra value, two costs and the
    projectile's three fields. times: (cast time, cooldown) in tenths, as
    the skill's detail gives them; they are the first and the seventh
    display value (the hold time, sounds and effects stay 0)."""
    values = [0] * 10
    values[0], values[6] = times
    return ([{"u8": 0}, {"u8": slot}, {"u8": 1}, {"u32": skill_id}, {"u8": 0}, {"str": name},
             {"u16": icon}, {"u8": 1}, {"u8": 2}, {"u8": 3}, {"u8": 4}, {"u8": 5}, {"u8": 6}]
            + [{"u16": v} for v in values] + [{"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u16": 0}, {"u8": 0}])


class UnitNumbers:
    """The one allocator of the NPCs' unit numbers on the sample map: every
    module that puts an NPC there takes its number here, so no two NPCs
    share an id."""

    def __init__(self, first=1):
        self._numbers = {}
        self._next = first

    def take(self, name):
        if name not in self._numbers:
            self._numbers[name] = self._next
            self._next += 1
        return self._numbers[name]


NPC_NUMBERS = UnitNumbers()


def npc_number(name):
    """The unit number of the NPC of that name, the same for every ask."""
    return NPC_NUMBERS.take(name)


# Every NPC of the sample map has its number here, whichever module loads
# first and whether the world or one module alone (a push printed for a
# test) runs: the map's own two first (the play-throughs find Merchant Hale
# by his unit 1), then the modules' NPCs.
MAP_NPC_NAMES = ("Merchant Hale", "Old Tamsin", "Trader Brisk", "Keeper Moss", "Broker Ivo", "Warden Hale",
                 "Herald Brand", "Herald Varro", "Matron Ysolde")
for _name in MAP_NPC_NAMES:
    npc_number(_name)


NEW_ROLE_ID = 1101
# The session settings of the last world script: answers encoded outside a
# session read that world (world_state.default_state). One object, filled
# again by remember_settings, so a module that took it by name sees the
# latest.
LAST_SETTINGS = {}
# How often LAST_SETTINGS was filled: a reader's cache of it is stale once
# this moved.
SETTINGS_TURN = 0


def remember_settings(settings):
    """LAST_SETTINGS holds `settings` from now on."""
    global SETTINGS_TURN
    LAST_SETTINGS.clear()
    LAST_SETTINGS.update(settings)
    SETTINGS_TURN += 1



# The item pictures (item/N.png of the sample content) that more than one
# module names; an item's own numbered picture otherwise. A kind of thing
# has a picture of its own: a hat is not drawn as a coat.
BLADE_ICON, COAT_ICON, RUBY_ICON = 1, 2, 3
HAT_ICON, SCARF_ICON, ROBE_ICON, FAN_ICON, MASK_ICON, CAPE_ICON = 2101, 2102, 2103, 2104, 2105, 2106
BOOTS_ICON, RING_ICON, CHARM_ICON, BOX_ICON, ROSE_ICON, SCROLL_ICON = 2107, 2108, 2109, 2110, 2111, 2112
LANTERN_ICON, DAGGER_ICON, EDGE_ICON, SIGIL_ICON, GIFT_ICON = 2113, 2114, 2115, 2116, 2121
BRONZE_BAG_ICON, SILVER_BAG_ICON, GOLD_BAG_ICON = 2117, 2118, 2119
CHEST_ICON, GOLD_ICON = 8104, 8102

# The sample world's items by template: name and icon. Every module lists,
# sells, hands out, rewards and details its items under these, so that one
# item is called and drawn the same in every window (world_items.detail
# finds an item's template here by its name).
ITEMS = {
    1001: ("Iron Sword", 1001), 1011: ("Astral Blade", BLADE_ICON), 1101: ("Leather Vest", 1101),
    1111: ("Astral Vest", 1101), 1102: ("Field Boots", BOOTS_ICON),
    1201: ("Ember Blade", BLADE_ICON), 1202: ("Runed Dagger", DAGGER_ICON), 1203: ("Duelist's Edge", EDGE_ICON),
    1301: ("Plain Coat", COAT_ICON), 1302: ("Guard Coat", COAT_ICON), 1303: ("Festival Coat", COAT_ICON),
    1400: ("Mystery Box 1", BOX_ICON), 1401: ("Mystery Box 2", BOX_ICON), 1402: ("Mystery Box 3", BOX_ICON),
    1501: ("Jade Robe", ROBE_ICON), 1601: ("Star Charm", CHARM_ICON),
    3001: ("Healing Potion", 3001), 3002: ("Mana Potion", 3002), 4001: ("Wolf Pelt", 4001),
    5001: ("Ruby", RUBY_ICON), 5002: ("Topaz", 5002), 5003: ("Emerald", 5003),
    5021: ("Arena Sigil", SIGIL_ICON),
    5201: ("Sunwheat Seed", 5301), 5202: ("Moonberry Seed", 5302), 5203: ("Emberroot Seed", 5303),
    5204: ("Dewmelon Seed", 5304),
    # The manor's crops (world_manor.CROPS), each drawn as its own picture.
    5211: ("Sunwheat", 5311), 5212: ("Moonberry", 5312), 5213: ("Emberroot", 5313), 5214: ("Dewmelon", 5314),
    5401: ("Soul dust", 5201), 5402: ("Spirit ash", 5202),
    6001: ("Festival Robe", ROBE_ICON), 6002: ("Summer Hat", HAT_ICON), 6003: ("Silk Scarf", SCARF_ICON),
    6101: ("Radiant Robe", ROBE_ICON), 6201: ("Festival Fan", FAN_ICON), 6202: ("Festival Mask", MASK_ICON),
    6301: ("Star Cape", CAPE_ICON), 6302: ("Wind Robe", ROBE_ICON), 6401: ("Grey Horse", 9101),
    7002: ("Iron Ore", 7002), 7006: ("Gem dust", 7006), 7201: ("Old Blade", BLADE_ICON),
    7301: ("Iron Shard", 7301), 7402: ("Ember Blade Recipe", BLADE_ICON),
    8101: ("Potion", 8101), 8102: ("Gold Pouch", GOLD_ICON), 8103: ("Ore", 8103), 8104: ("Star Chest", CHEST_ICON),
    8105: ("Moon Gem", 8105), 8106: ("Crown", 8106),
    8201: ("Bronze bag", BRONZE_BAG_ICON), 8202: ("Silver bag", SILVER_BAG_ICON), 8203: ("Gold bag", GOLD_BAG_ICON),
    8301: ("Gold x50", GOLD_ICON), 8302: ("Tower Chest", CHEST_ICON), 8303: ("Hero's Chest", CHEST_ICON),
    8304: ("Lucky Charm", CHARM_ICON), 8305: ("Fair Lantern", LANTERN_ICON),
    8307: ("Snow Gift", GIFT_ICON), 8308: ("Frost Charm", CHARM_ICON),
    8801: ("Red rose", ROSE_ICON), 9001: ("Red potion", 501), 9002: ("Blue potion", 502),
    9101: ("Name Scroll", SCROLL_ICON),
}
# The well's prizes and milestone gifts (from 7501; a prize that is one of
# the items above is that item), the wheel's prizes (7601 to 7620), each
# drawn as its own picture.
WELL_PRIZES = ["Star Shard", "Gold Pouch", "Moon Pearl", "Ruby", "Healing Draught", "Iron Ore", "Swift Feather",
               "Silver Key", "Amber", "Sea Pearl", "Milestone 1", "Milestone 2", "Milestone 3", "Milestone 4"]
_NAMED = {name for name, _icon in ITEMS.values()}
ITEMS.update({7500 + n: (name, 7500 + n) for n, name in enumerate(WELL_PRIZES, 1) if name not in _NAMED})
ITEMS.update({7600 + n: ("Prize %d" % n, 7600 + n) for n in range(1, 21)})
ITEM_TEMPLATES = {}
for _template, (_name, _icon) in sorted(ITEMS.items()):
    ITEM_TEMPLATES.setdefault(_name, _template)


def item_template(name):
    """The template of the sample world's item of that name (the first, for
    a name two templates share)."""
    if name not in ITEM_TEMPLATES:
        raise ValueError("the sample world has no item %r" % name)
    return ITEM_TEMPLATES[name]


def item_icon(name):
    return ITEMS[item_template(name)][1]


# The level a piece asks of its wearer, by template: the one figure its
# bag, worn and mail record, its details and its listing carry. What a new
# role wears and its fashion ask level 1, other equipment DETAIL_LEVEL, and
# anything else none; each stays at most 10, the level up to which a
# piece's pop-up offers ENHANCE.
ITEM_LEVELS = {1001: 1, 1101: 1, 6001: 1, 6002: 1}
DETAIL_LEVEL = 10


def item_level(template, kind=1):
    """The level the item of that template and kind asks (0: none)."""
    return ITEM_LEVELS.get(template, DETAIL_LEVEL if kind == 1 else 0)


# What an NPC pays for one piece of an item, by template: the one figure a
# bag record and every detail of the item carry. An item a shop sells pays
# back less than the shop asks; the rest pay SELL_PRICE.
SELL_PRICE = 120
SELL_PRICES = {1301: 15, 3001: 3, 3002: 3, 4001: 10, 5002: 22, 8101: 3, 9001: 2, 9002: 3}


def sell_price(template):
    return SELL_PRICES.get(template, SELL_PRICE)

# (role id, race, profession, gender, level, name, info); the race is the
# nation the role information and the rankings name. The second role is not
# Bryn, the other player of the map, who invites the role into his team.
ROLES = [
    (1001, 2, 2, 1, 12, "Aster", "Meadow"),
    (1002, 2, 11, 1, 7, "Lark", "Meadow"),
]
# The role "newcomer" makes in the play-through, as its creation chooses it
# (a priest of race 1): (role id, race, profession, gender, level, name,
# info).
MADE_ROLE = (NEW_ROLE_ID, 1, 31, 1, 1, "Wren", "Meadow")
# The one role of "veteran": high enough for every window that opens at a
# level (the dungeon window's tabs, the last divining slot open at 65).
VETERAN_ROLE = (1003, 2, 2, 1, 65, "Thorne", "Meadow")


def played_roles():
    """Every role a sample account can enter with."""
    return ROLES + [MADE_ROLE, VETERAN_ROLE]

ONLINE_GIFT_SECONDS = 3700

UNIT_NPC, UNIT_MONSTER, UNIT_PLAYER = 0, 1, 3


def unit_id(number, kind):
    """Eight bytes: the number little-endian, the unit's type in byte 7."""
    return {"hex": number.to_bytes(7, "little").hex() + "%02x" % kind}


# The other players of the map (world_people.py's records), each with one
# class and level in every list (nearby, team, friends, the team heads, the
# map): name -> (role id, profession, level, nation). A profession's tens are its class,
# its units the stage.
PLAYERS = {name: (p.role, p.profession, p.level, p.nation)
           for name, p in ((n, world_people.named(n)) for n in ("Bryn", "Rowan", "Corin", "Dara"))}

# The own player's hit points and mana (the strip's level-up, 0x3502; the
# avatar sheet shows the same) and the gate cell where the player revives:
# the cell the map entry (world.json's 0x9001) puts the player on.
PLAYER_HP, PLAYER_MAX_HP = 1600, 2000
PLAYER_MP, PLAYER_MAX_MP = 300, 400
# Each role's experience at its first arrival and its level's need for the
# next are world_levels.py's; the world's own count of it (world_state.py's
# "exp") starts there, so every push tells one total.
GATE = (12, 9)

# The units of the sample map. Actor ids are the pictures the sample pack
# carries (tools/make_content.py ACTORS).
NPCS = [
    # (unit number, template id, actor id, name, second text, cell x, cell y, facing)
    (npc_number("Merchant Hale"), 5001, 301, "Merchant Hale", "Goods", 14, 5, 2),
    (npc_number("Old Tamsin"), 5002, 302, "Old Tamsin", "Stories", 8, 11, 2),
]


def u16_hex(value):
    """A u16 as the requests carry it (little-endian), in hex."""
    return (value & 0xFFFF).to_bytes(2, "little").hex()


def u32_hex(value):
    """A u32 as the requests carry it (little-endian), in hex: what
    `if_body` and the like compare with."""
    return value.to_bytes(4, "little").hex()


def npc_hex(number):
    """An NPC's unit id as the requests carry it, in hex."""
    return unit_id(number, UNIT_NPC)["hex"]


def npc_records(npcs, words):
    """The NPC templates (0x9002) of `npcs` (NPCS' layout), each with its
    function word after the mark byte when `words` (template -> word) has
    one."""
    out = []
    for _n, template, actor, name, second, _x, _y, _d in npcs:
        word = [{"u32": words[template]}] if template in words else []
        out.append(success("0x9002", [
            {"u32": template}, {"u16": actor}, {"u16": 0}, {"u16": 10}, {"str": name}, {"str": second}, {"u8": 0}]
            + word))
    return out


def npc_placements(npcs):
    """The NPCs' unit entries (0x9006) on their cells."""
    return [success("0x9006", [unit_id(n, UNIT_NPC), {"u16": x}, {"u16": y}, {"u8": d}, {"u32": template}, {"u8": 1}])
            for n, template, _actor, _name, _second, x, y, d in npcs]


def npc_units(npcs, words):
    """A module's NPCs on the map: their templates, then their entries."""
    return npc_records(npcs, words) + npc_placements(npcs)


def print_pushes(argv, pushes):
    """A module's entry for a test's control port: `pushes` names the
    pushes (name -> a function of no argument giving the actions); the one
    named by the argument is printed, one JSON action a line."""
    if len(argv) != 2 or argv[1] not in pushes:
        sys.stderr.write("usage: %s %s\n" % (argv[0].rsplit("/", 1)[-1] if argv else "world", "|".join(pushes)))
        return 2
    for action in pushes[argv[1]]():
        print(json.dumps(action))
    return 0


def print_replies(replies):
    """A module's own answers (request -> actions) as one JSON document, for
    reading them beside the client."""
    json.dump(replies, sys.stdout, indent=1)
    return 0


def map_npcs(replies):
    """(unit id hex, template, name, trade, function word, cell x, cell y)
    of every NPC the entry puts on the map, whichever module placed it."""
    records = {}
    for a in replies.get("0x2006", []):
        if a.get("type") == "0x9002":
            body = a["body"]
            # The record's function word, after its mark byte, when it has one.
            word = body[7]["u32"] if len(body) > 7 and "u32" in body[7] else 0
            records[body[0]["u32"]] = (body[4]["str"], body[5]["str"], word)
    out = []
    for a in replies.get("0x2006", []):
        body = a.get("body") or []
        if a.get("type") != "0x9006" or not body or "hex" not in body[0] or not body[0]["hex"].endswith("%02x" % UNIT_NPC):
            continue
        template = body[4]["u32"]
        if template in records:
            name, trade, word = records[template]
            out.append((body[0]["hex"], template, name, trade, word, body[1]["u16"], body[2]["u16"]))
    return out
