"""The sample world's bag answers, merged into world.py's script.

Written from the wire layouts of the bag messages:
  0x2500 bag             -> 0x2501: u16 80 cells, u16 45 open, the items
  0x6800 fashion bag     -> 0x6801: 40 cells, 40 open, one item
  0x2800 worn equipment  -> 0x2801: a weapon at position 1, a coat at 3
  0x3417 map ready       -> 0x2504 / 0x6804: one new item in each bag
                            (u8 op 0, u8 new mark 1, the items), once
                            an account
  0x2502 / 0x6802 sort   -> 0x2503 / 0x6803: the bag again, u32 30 s
  0x2513 cooldowns       -> 0x2514: u32 sort 0, u32 shop 0
  0x6810                 -> 0x6811: u32 0
  0x250b unlock asked    -> 0x250c: the question, UNLOCK's price
  0x250d unlock          -> 0x250e: u8 5 cells, UNLOCK's diamonds taken
                            and the session's bag that much more open;
                            refused without them
  0x2613 remote shop     -> 0x2614: u32 0, refused with a text
  0x3517 power           -> 0x3518: u32 4321 } only where the world gives
  0x3523 achievements    -> 0x3524: u32 17   } none (the inventory's first);
                            the power 4321 in WORN, then as the gear worn
                            makes it (world_items)
  0x7320 own look        -> 0x7321: profession 1, gender 0, no parts

The bag and fashion bag answers take the place of the plain inventory's,
whose three items they keep.
"""

import world_base
from world_base import power_item, success
import world_inventory

CAPACITY, OPENED = 80, 45
# The diamonds more cells cost, and how many they open.
UNLOCK = (10, 5)
# slot, template, unit number, count, name, kind, quality, icon
BAG = list(world_inventory.BAG) + [
    (2, 1201, 41, 1, "Ember Blade", 1, 5, 1),
    (6, 1301, 42, 1, "Plain Coat", 1, 2, 2),
    (21, 5001, 43, 3, "Ruby", 3, 3, 3),
    # The automatic fight's potions, so its protection finds them.
    (8, 9001, 45, 3, "Red potion", 2, 1, 501),
    (9, 9002, 46, 3, "Blue potion", 2, 2, 502),
]
NEW_IN_BAG = (7, 5002, 44, 1, "Topaz", 3, 4, 5002)
FASHION = [(0, 6001, 51, 1, "Festival Robe", 1, 3, world_base.ROBE_ICON)]
NEW_IN_FASHION = (1, 6002, 52, 1, "Summer Hat", 1, 2, world_base.HAT_ICON)
WORN = [(1, 1001, 21, 1, "Iron Sword", 1, 2, 1001), (3, 1101, 22, 1, "Leather Vest", 1, 1, 1101)]
# The hero's combat power in what WORN puts on; the gear worn since moves it.
POWER = 4321


def bag(cells, opened, entries):
    return [{"u16": cells}, {"u16": opened}] + world_inventory.items(entries)


def replies():
    # Handed over into the session's bags (world_state.py), so that later
    # lists hold them, once an account: handed over each login the topaz
    # would come back after it was set in a socket, the hat stand in the
    # fashion bag beside itself worn; the push comes with the hand-over.
    new_items = [
        {"do": "world", "op": "add", "items": [list(NEW_IN_BAG)], "once": "account's Topaz"},
        {"do": "world", "op": "add", "items": [list(NEW_IN_FASHION)], "bag": 2, "once": "account's Summer Hat"},
    ]
    return {
        "0x2500": [success("0x2501", bag(CAPACITY, OPENED, BAG))],
        "0x6800": [success("0x6801", bag(40, 40, FASHION))],
        "0x2800": [success("0x2801", world_inventory.items(WORN))],
        "0x3417": new_items,
        "0x2502": [success("0x2503", bag(CAPACITY, OPENED, BAG) + [{"u32": 30}])],
        "0x6802": [success("0x6803", bag(40, 40, FASHION) + [{"u32": 30}])],
        "0x2513": [success("0x2514", [{"u32": 0}, {"u32": 0}])],
        "0x6810": [success("0x6811", [{"u32": 0}])],
        "0x250b": [success("0x250c", [{"str": "Open more cells for %d diamonds?" % UNLOCK[0]}])],
        "0x250d": [{"do": "world", "op": "pay", "price": UNLOCK[0], "currency": "diamonds", "opens": UNLOCK[1],
                    "reply": "0x250e", "body": [{"u8": UNLOCK[1]}], "lacking": "Not enough diamonds."}],
        "0x2613": [success("0x2614", [{"u32": 0}, {"str": "The travelling shop is closed today."}], 1)],
        "0x3517": [success("0x3518", [power_item(POWER)])],
        "0x3523": [success("0x3524", [{"state": "achievement", "as": "u32"}])],
        "0x7320": [success("0x7321", [{"u8": 1}, {"u8": 0}, {"u8": 0}, {"u32": 0}, {"u32": 0}])],
    }


# Answers that take the place of the plain inventory's.
REPLACED = ("0x2500", "0x6800", "0x2800")
# Answers given only where the world has none: a second power answer would
# contradict the first.
UNLESS_ANSWERED = ("0x3517", "0x3523")


def merge(into):
    for request, actions in replies().items():
        if request in REPLACED:
            into[request] = actions
        elif request in UNLESS_ANSWERED:
            into.setdefault(request, actions)
        else:
            into.setdefault(request, []).extend(actions)
    return into
