"""The sample player's things: on the first map entry the client asks for
its containers and the world answers with a bag of three items, two pieces
of worn equipment, an empty second pack and two missions; once the map is
ready (0x3417) the player is paid 100 gold (shown rising over the map) and,
on the account's first arrival, finds a potion; accepting Bryn's team
(0xd01a) forms the team of two.

Requests and replies (see game_server.py for the framing):
  0x2500 bag                -> 0x2501: u16 40 cells, u16 40 open, the items
  0x2800 worn equipment     -> 0x2801: u16 n, the items
  0x6800 second pack        -> 0x6801: 80 cells, 80 open, no items
  0x2515 bag details        -> 0x2516: the first item's details
  0x2821 equipment details  -> 0x2822: none
  0x6814 second pack details -> 0x6815: none
  0x271a task list          -> 0x271b: two missions
  0x3417 map ready          -> 0x350c: gold +100 (total 1100), shown, once
                               a login
                               0x250f: a potion obtained (FOUND); its
                               detail (0x2510) is the potion's; it joins
                               the bag's Healing Potions (0x2504 op 2),
                               both once an account
  0xd01a team accepted      -> 0xd028: the team, Bryn leading
  0x3517 power             -> 0x3518: u32 2480 in WORN, then as the gear
                               worn makes it (world_items)
  0x3523 achievements      -> 0x3524: u32 17
"""

import world_base
from world_base import extend, power_item, success
import world_items

BRYN = 2201
PLAYER = 1001
GOLD = 1100
ARRIVAL_PAY = 100
# The arrival's pay is the account's once: paid at each login it was gold
# from nowhere, with nothing to tell the player why.
ARRIVAL_PAY_KEY = "account's arrival pay"
# The role whose wallet it went into (a "gain" action's "paid_to").
ARRIVAL_PAY_ROLE = "arrival pay's role"
# (once-mark, counter) of gold paid once an account into a role's wallet,
# which a deletion of that role gives back to the account's next role.
ONCE_PAID_TO = ((ARRIVAL_PAY_KEY, ARRIVAL_PAY_ROLE),)
POWER = 2480

# slot, template, unit number, count, name, kind, quality, icon[, flags]:
# the potions are drunk from their pop-up's USE (their own flags).
BAG = [
    # Four: the potion found on the account's first arrival makes five.
    (0, 3001, 11, 4, "Healing Potion", 2, 1, 3001),
    (1, 3002, 12, 2, "Mana Potion", 2, 2, 3002),
    (4, 4001, 13, 1, "Wolf Pelt", 3, 0, 4001),
]
WORN = [
    (1, 1001, 21, 1, "Iron Sword", 1, 2, 1001),
    (3, 1101, 22, 1, "Leather Vest", 1, 1, 1101),
]
MISSIONS = [
    (101, 1, 0, 0, "Wolves at the Gate"),
    (102, 0, 1, 0, "The Elder's Errand"),
]


# The potion found on arrival (0x250f): unit number, name, quality, count,
# icon, value; its pop-up's detail query answers with found_items().
FOUND = (31, "Healing Potion", 1, 1, 3001, 10)
FOUND_TEXT = "Restores some health."
FOUND_TEMPLATE = 3001
FOUND_ONCE = "account's found potion"
# An Ember Blade a run test hands over through the control port (ACT
# 0x250f with unit number FOUND_BLADE): its detail is the blade's.
FOUND_BLADE = 0x31


def found_items():
    """(unit id hex, detail fields) of the items handed over on the map, for
    world_items.found_item_answers."""
    number, name, quality, _count, icon, _value = FOUND
    potion = world_items.detail(name, 2, quality, 0, icon=icon, level=-1, text=FOUND_TEXT)
    blade = world_items.detail("Ember Blade", 1, world_items.QUALITY_ORANGE, 0, icon=1,
                               text="Forged in the ember pits beneath the old mountain.")
    return [(item_id(number)["hex"], potion), (item_id(FOUND_BLADE)["hex"], blade)]


def item_id(number):
    return {"hex": number.to_bytes(7, "little").hex() + "07"}


def item(entry):
    """A bag record of (slot, template, unit number, count, name, kind,
    quality, icon[, flags]); without flags the piece's own
    (world_items.piece_flags), as its details read."""
    slot, template, number, count, name, kind, quality, icon = entry[:8]
    flags = entry[8] if len(entry) > 8 else world_items.piece_flags(template)
    return [{"u16": slot}, {"u32": template}, item_id(number), {"u16": count}, {"str": name},
            {"u8": kind}, {"u8": world_base.item_level(template, kind)}, {"u8": quality}, {"u16": icon}, {"u16": 0},
            {"u16": 0}, {"u32": 0}, {"u32": flags}, {"u16": 0}, {"u32": world_base.sell_price(template)}, {"u16": 0},
            {"u8": 1}]


def items(entries):
    out = [{"u16": len(entries)}]
    for e in entries:
        out += item(e)
    return out


def mission(entry):
    number, b1, b2, b4, name = entry
    return [{"u32": number}, {"u8": b1}, {"u8": b2}, {"u8": 0}, {"u8": b4}, {"str": name},
            {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u16": 0}]


def mate(role, name, map_name, profession, level):
    name = name if isinstance(name, dict) else {"str": name}
    level = level if isinstance(level, dict) else {"u16": level}
    return [{"u32": role}, name, {"u8": 0}, {"u8": 1}, {"u8": profession}, level,
            {"str": map_name}, {"str": "Sample"}, {"u8": 0}]


def team_answers():
    """Bryn's team of two: Bryn as the world's players know him, the own row
    the role playing with the session's level (Aster, else the role the
    newcomer made), by the name the session has."""
    import world_team
    _role, profession, level, _gender = world_base.PLAYERS["Bryn"]

    def team(own):
        return ([{"u32": BRYN}, {"u16": 2}] + mate(BRYN, "Bryn", "Meadow", profession, level) +
                mate(own, {"state": "name:%d" % own}, "Meadow", world_team.OWN[own],
                     {"state": "level:%d" % own, "as": "u16"}))
    return ([success("0xd028", team(own), if_role=own) for own in world_team.OWN] +
            [success("0xd028", team(world_team.WREN), unless_role=list(world_team.OWN))])


def replies():
    """The replies by request type, to be appended to the world's lists."""
    tasks = [{"u16": len(MISSIONS)}]
    for m in MISSIONS:
        tasks += mission(m)
    number, name, quality, count, icon, value = FOUND
    potion = [item_id(number), {"str": name}, {"u8": quality}, {"u16": count}, {"u16": icon}, {"u16": value},
              {"u8": 0}]
    return {
        "0x2500": [success("0x2501", [{"u16": 40}, {"u16": 40}] + items(BAG))],
        "0x2800": [success("0x2801", items(WORN))],
        "0x6800": [success("0x6801", [{"u16": 80}, {"u16": 80}, {"u16": 0}])],
        # The first cell's detail kept ahead of its pop-up: the session's
        # record of it, as the pop-up's own answer reads.
        "0x2515": [world_items.kept_details([BAG[0][0]])],
        "0x2821": [success("0x2822", [{"u16": 0}])],
        "0x6814": [success("0x6815", [{"u16": 0}])],
        "0x271a": [success("0x271b", tasks)],
        "0x3417": [
            # Paid once an account, into the session's wallet (world_state.py).
            {"do": "world", "op": "gain", "currency": "gold", "amount": ARRIVAL_PAY, "once": ARRIVAL_PAY_KEY,
             "paid_to": ARRIVAL_PAY_ROLE},
            # Found once an account, onto the bag's Healing Potion stack:
            # a notice at each login would tell of a potion the bag never
            # gets.
            {"do": "world", "op": "found", "once": FOUND_ONCE, "reply": "0x250f", "body": potion,
             "items": [[FOUND_TEMPLATE, count, name, 2, quality, icon]]},
        ],
        "0xd01a": team_answers(),
        # The bag screen's power and achievement numbers.
        "0x3517": [success("0x3518", [power_item(POWER)])],
        "0x3523": [success("0x3524", [{"state": "achievement", "as": "u32"}])],
    }


def merge(into):
    """Appends the player's things to a world script's reply lists."""
    return extend(into, replies())
