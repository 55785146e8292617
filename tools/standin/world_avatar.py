"""The sample world's avatar answers (--avatar), merged into world.py's
script: the avatar entry shown on arrival, the first profession offered
and chosen, the attribute page's sheet, items and look, the
synchronisation list and its step up, the profession change page, its
purchases and switches, and the change into the avatar form.

Written from the wire layouts of the avatar messages:
  0x3417 map ready      -> 0x7337: u8 1 (the strip's avatar entry on)
  0x7302 professions    -> 0x7303: u32 5, u32 codes 2, 6, 13, 24, 40 (6 and
                           40 have no avatar profession)
  0x7304 u8 code        -> 0x7305: u8 state 1, the notice
  0x7308 attributes     -> 0x7309: 22 + 22 u32 values, u8 profession 13, u32
                           life, maximum, mana, maximum, power
  0x732a worn items     -> 0x732b: u16 n, n item records with their slot
  0x732c the look       -> 0x732d: the items as 0x732b, u8 profession 13, u8
                           gender 0, u8 2 parts (u8 part, u16 weapon kind,
                           u16, u16 look, u16, u16): part 1 and part 200
                           (past the 18 looks: skipped), u32 0, u32 0
  0x730c sync list      -> 0x730d: u32 n, n x (u32 key, u32 id, name, u32
                           picture, u32 level, u32, description, u32, u32
                           cost 1, u32 cost 2, u8 state), u32 owned 1, u32
                           owned 2: keys unsorted, key 7 twice (the later
                           wins)
  0x7322 u32 item id    -> 0x7323: flag 0, no body
  0x730e change list    -> 0x730f: u32 n, n x (u32 code, u8 owned), u32 price
  0x732e u8 code        -> 0x732f: the notice, u32 diamonds, u32 next price;
                           code 24 refused (flag 1, REFUSED_BUY)
  0x7327 u8 code        -> 0x7328: the notice, u8 result: 1 and the code for
                           an owned code, 0 for another
  0x7306 change form    -> 0x7307: u8 2; 0x7338: the role, u8 2, u8 13;
                           0x7329: u32 FORM_SECONDS
"""

import world
import world_inventory

ENTRY = 1
OFFERED = [2, 6, 13, 24, 40]
CHOSEN_NOTICE = "Your avatar awakens."
# value index -> value of the two lists; the rest are 0
FIRST_SET = [120, 85, 64, 40, 120, 180, 95, 130, 1234, -50, 0, 475, 310, 12, 9, 250, 800, 0, 15, 5, 20, 3]
SECOND_SET = [60, 42, 30, 18, 60, 90, 40, 70, 500, 25, 100, 12, 150, 100, 4, 300, 150, 75, 0, -25, 10, 7]
PROFESSION = 13
LIFE = (1450, 2000, 380, 600)
POWER = 3260
# slot, template, unit number, count, name, kind, quality, icon
WORN = [
    (1, 1001, 41, 1, "Astral Blade", 1, 3, 1001),
    (3, 1101, 42, 1, "Astral Vest", 1, 2, 1101),
]
# part, weapon kind, look: the weapon's kind and look, then a part past the 18 looks
PARTS = [(1, 3, 11), (200, 0, 77)]
# key, id, name, picture, level, description, cost 1, cost 2, state
SYNC = [
    (7, 501, "Bond of Strength", 1, 1, "Shares the hero's strength.", 120, 80, 1),
    (-3, 502, "Bond of Spirit", 2, 0, "Shares the hero's spirit.", 200, 300, 0),
    (12, 503, "Bond of Guard", 3, 5, "Shares the hero's armour.", 0, 0, 2),
    (7, 504, "Bond of Swiftness", 4, 2, "Shares the hero's speed.", 150, 200, 1),
]
OWNED = (150, 200)
# code, owned
CHANGE = [(13, 1), (2, 0), (24, 0), (40, 0), (35, 1)]
PRICE = 500
BOUGHT = "The profession is yours."
REFUSED_BUY = "Not enough diamonds for that profession."
DIAMONDS_LEFT = 700
NEXT_PRICE = 800
REFUSED_CODE = 24
SWITCHED = "Your avatar takes up its new profession."
NOT_OWNED = "Your avatar does not know that profession."
FORM_STATE = 2
FORM_SECONDS = 1800


def professions():
    return [{"u32": len(OFFERED)}] + [{"u32": c} for c in OFFERED]


def sheet():
    body = [{"u32": v & 0xFFFFFFFF} for v in FIRST_SET + SECOND_SET]
    body += [{"u8": PROFESSION}] + [{"u32": v} for v in LIFE] + [{"u32": POWER}]
    return body


def worn():
    return world_inventory.items(WORN)


def look():
    body = worn() + [{"u8": PROFESSION}, {"u8": 0}, {"u8": len(PARTS)}]
    for part, kind, appearance in PARTS:
        body += [{"u8": part}, {"u16": kind}, {"u16": 0}, {"u16": appearance}, {"u16": 0}, {"u16": 0}]
    return body + [{"u32": 0}, {"u32": 0}]


def sync_list():
    body = [{"u32": len(SYNC)}]
    for key, number, name, picture, level, text, cost1, cost2, state in SYNC:
        body += [{"u32": key & 0xFFFFFFFF}, {"u32": number}, {"str": name}, {"u32": picture}, {"u32": level},
                 {"u32": 0}, {"str": text}, {"u32": 0}, {"u32": cost1}, {"u32": cost2}, {"u8": state}]
    return body + [{"u32": OWNED[0]}, {"u32": OWNED[1]}]


def change_list():
    body = [{"u32": len(CHANGE)}]
    for code, owned in CHANGE:
        body += [{"u32": code}, {"u8": owned}]
    return body + [{"u32": PRICE}]


def buy_answers():
    refused = bytes([REFUSED_CODE]).hex()
    return [world.success("0x732f", [{"str": REFUSED_BUY}], 1, if_body=refused),
            world.success("0x732f", [{"str": BOUGHT}, {"u32": DIAMONDS_LEFT}, {"u32": NEXT_PRICE}],
                          unless_body=refused)]


def switch_answers():
    owned = [bytes([code]).hex() for code, has in CHANGE if has]
    out = [world.success("0x7328", [{"str": SWITCHED}, {"u8": 1}, {"u8": code}], if_body=bytes([code]).hex())
           for code, has in CHANGE if has]
    out.append(world.success("0x7328", [{"str": NOT_OWNED}, {"u8": 0}], unless_body=owned))
    return out


def form_answers():
    return [world.success("0x7307", [{"u8": FORM_STATE}]),
            world.success("0x7338", [{"u32": world.NEW_ROLE_ID}, {"u8": FORM_STATE}, {"u8": PROFESSION}]),
            world.success("0x7329", [{"u32": FORM_SECONDS}])]


def replies():
    return {
        "0x3417": [world.success("0x7337", [{"u8": ENTRY}])],
        "0x7302": [world.success("0x7303", professions())],
        "0x7304": [world.success("0x7305", [{"u8": 1}, {"str": CHOSEN_NOTICE}])],
        "0x7308": [world.success("0x7309", sheet())],
        "0x732a": [world.success("0x732b", worn())],
        "0x732c": [world.success("0x732d", look())],
        "0x730c": [world.success("0x730d", sync_list())],
        "0x7322": [world.success("0x7323")],
        "0x730e": [world.success("0x730f", change_list())],
        "0x732e": buy_answers(),
        "0x7327": switch_answers(),
        "0x7306": form_answers(),
    }


def merge(into):
    return world.extend(into, replies())
