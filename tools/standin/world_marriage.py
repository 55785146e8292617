"""The sample world's marriage NPC, intimacy gifts, the chat picker's pet
cards and the microblog offer (Python 3 standard library only). Matron
Ysolde stands on the sample map with the marriage entries (function bit
17: labels 12, 39, 40, 41 and 42). The answers, written from the wire
layouts of the messages:

  0x7200 wedding options  -> 0x7201: u32 3, each option u8 id, u32 number,
                             u32 item count, items of u32 goods id, u32 icon,
                             u32 count, u8 quality (4, 2 and 3 items)
  0x7213 apply            -> 0x7214: option 0 refused with REFUSED, the
                             others accepted (empty body)
  0x7225 wedding halls    -> 0x7226: u32 3, each hall an 8-byte id and four
                             strings (two texts, start and end: the
                             server clock's half hours, the first now);
                             the Rose Hall is the role's own wedding to its
                             partner, gone from the list once they part
                             (u32 2)
  0x7204 enter a hall     -> 0x7205: accepted
  0x7100 intimacy item    -> 0x7101: u32 item id, str name, u16 icon,
                             u8 quality, u16 count, u32 intimacy each
  0x7102 give             -> 0x7103: accepted, str "" (no text)
  0x7210 propose (u32)    -> 0x7211: accepted (empty body; the friend is
                             asked with 0x7206 on his own link); a role
                             with a partner is refused, MARRIED_ALREADY
  0x7221 forced divorce   -> 0x7222: u8 1, u32 FORCED_FEE, str the
                             partner (world_state's); without a partner
                             flag 1, NOT_MARRIED
  0x7223 confirm it       -> 0x7224: the fee paid (0x350c, the gold left),
                             the partner gone (the divorce of world.py's
                             0x7219 parts them the same way); without the
                             gold flag 1, LACKING_FEE; without a partner
                             flag 1, NOT_MARRIED
  0x6600 card list        -> 0x6601: u16 capacity, u16 3, the cards with
                             their two note bytes (only where --pets does
                             not answer)
  0x6602 card detail      -> 0x6603: the card's detail (the same)
  SHARE_OFFER             a 0x4a0a push (u8 services 3, str text) for the
                          control port's ACT; SHARE_CONFIRM its 0x3c0e

The partner is world_state's one record ("partner", "married"): the
friend list offers the proposal (the friend's marriage-invitation flag,
world_friends.py) only while there is none, and the halls, the divorces and
the proposal read it too.

The bag gains ROSE, an item whose flags carry the intimacy mark (0x400000),
so its popup offers the give action (52).

  import world_marriage
  world_marriage.merge(replies)                 the answers
  world_marriage.place_matron(npcs, words)      Ysolde on the map
  world_marriage.add_rose(replies)              the rose in the bag answers
"""

import world_base
from world_base import extend, success
import world_inventory
import world_pets

# Her own template: 5004 is Keeper Moss's.
MATRON = (world_base.npc_number("Matron Ysolde"), 5009, 306, "Matron Ysolde", "Weddings", 10, 7, 2)
FUNCTION_WORD = 1 << 17
INTIMACY_FLAG = 0x400000

# (number shown, [(goods id, icon, count, quality)])
OPTIONS = [
    (20, [(3001, 3001, 2, 1), (3002, 3002, 1, 2), (4001, 4001, 5, 0), (5001, 3, 1, 3)]),
    (60, [(1201, 1, 1, 5), (1301, 2, 1, 2)]),
    (200, [(5001, 3, 3, 3), (3001, 3001, 9, 1), (1101, 1101, 1, 1)]),
]
REFUSED = "A simple wedding needs both partners present."
NOT_MARRIED = "You are not married."
MARRIED_ALREADY = "You are married already."
# The forced divorce's price in gold, as its question (kind 1) names it.
FORCED_FEE = 200
FORCED_NAMED = 1
LACKING_FEE = "A forced divorce costs %d gold." % FORCED_FEE
# (unit number, first text, second text, start, end): the hours are minutes
# from the server's clock when the list is asked (on the half hour), so the
# first hall is the one open now and the others follow.
HALLS = [
    (0x61, "Rose Hall", "Aster & Bryn", 0, 60),
    (0x62, "Lily Hall", "Wren & Rowan", 90, 150),
    (0x63, "Moon Hall", "Mira & Borin", 180, 240),
]
# (slot, template, unit number, count, name, kind, quality, icon)
ROSE = (5, 8801, 48, 5, "Red rose", 3, 2, world_base.ROSE_ICON)
ROSE_INTIMACY = 5
CAPACITY = 30
# As world_pets's cards: id, name, icon, level, top, grade, range, info,
# score, stays, out, lock, badge, tag, tag colour, magic slot.
CARDS = [
    (0x5401, "Fern", 1, 8, 30, 15, (40, 55), "Calm", 900, 0, 0, 1, 0, "Wood", 1, 0),
    (0x5402, "Cinder", 4, 11, 30, 16, (52, 70), "Fierce", 1300, 1, 1, 0, 1, "Fire", 2, 0),
    (0x5403, "Tide", 3, 14, 40, 17, (61, 84), "Deep", 1800, 0, 1, 0, 0, "Water", 3, 0),
]
SHARE_TEXT = "I married Bryn in the Rose Hall today!"
SHARE_OFFER = success("0x4a0a", [{"u8": 3}, {"str": SHARE_TEXT}])
SHARE_CONFIRM = success("0x3c0e", [{"str": "Shared. Thank you!"}])


def _options():
    body = [{"u32": len(OPTIONS)}]
    for i, (number, items) in enumerate(OPTIONS):
        body += [{"u8": i}, {"u32": number}, {"u32": len(items)}]
        for goods, icon, count, quality in items:
            body += [{"u32": goods}, {"u32": icon}, {"u32": count}, {"u8": quality}]
    return body


def _halls(own=True):
    """The halls; without `own` the role's own wedding (the first) left out."""
    halls = HALLS if own else HALLS[1:]
    body = [{"u32": len(halls)}]
    for number, first, second, start, end in halls:
        body += [{"hex": number.to_bytes(7, "little").hex() + "0c"}, {"str": first}, {"str": second},
                 {"state": "clock_at:%d" % start}, {"state": "clock_at:%d" % end}]
    return body


def hall_id_hex(number):
    return number.to_bytes(7, "little").hex() + "0c"


def card_list():
    body = [{"u16": CAPACITY}, {"u16": len(CARDS)}]
    for card in CARDS:
        body += world_pets.card_body(card) + world_pets.notes(card)
    return body


def replies():
    slot, template, _number, count, name, _kind, quality, icon = ROSE
    return {
        "0x7200": [success("0x7201", _options())],
        "0x7213": [success("0x7214", [{"str": REFUSED}], 1, if_body="00"),
                   success("0x7214", [], unless_body="00")],
        "0x7225": [success("0x7226", _halls(), if_state="married"),
                   success("0x7226", _halls(own=False), unless_state="married")],
        "0x7204": [success("0x7205", [])],
        "0x7100": [success("0x7101", [{"u32": template}, {"str": name}, {"u16": icon}, {"u8": quality},
                                            {"u16": count}, {"u32": ROSE_INTIMACY}])],
        "0x7102": [success("0x7103", [{"str": ""}])],
        "0x7210": [success("0x7211", [{"str": MARRIED_ALREADY}], 1, if_state="married"),
                   success("0x7211", [], unless_state="married")],
        "0x7221": [success("0x7222", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   success("0x7222", [{"u8": FORCED_NAMED}, {"u32": FORCED_FEE}, {"state": "partner", "as": "str"}],
                           if_state="married")],
        "0x7223": [success("0x7224", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   {"do": "world", "op": "pay", "price": FORCED_FEE, "currency": "gold", "reply": "0x7224",
                    "body": [], "lacking": LACKING_FEE, "then": [{"do": "world", "op": "divorce"}],
                    "if_state": "married"}],
    }


def pet_replies():
    return {
        "0x6600": [success("0x6601", card_list())],
        "0x6602": [success("0x6603", world_pets.detail_body(card), if_body=world_pets.id_hex(card[0]))
                   for card in CARDS],
    }


def merge(into):
    """Adds the answers; the pet cards only where no other module answers them."""
    extend(into, replies())
    for request, actions in pet_replies().items():
        into.setdefault(request, actions)
    return into


def place_matron(npcs, words):
    """Adds Ysolde with the marriage entries."""
    if MATRON not in npcs:
        npcs.append(MATRON)
    words[MATRON[1]] = words.get(MATRON[1], 0) | FUNCTION_WORD


def rose_fields():
    slot, template, number, count, name, kind, quality, icon = ROSE
    fields = world_inventory.item(ROSE)
    # The flags word (after the icon, two u16 and a u32) carries the intimacy mark.
    fields[12] = {"u32": INTIMACY_FLAG}
    return fields


def add_rose(into):
    """Puts the rose into every bag answer there is (0x2501, and its sort)."""
    for request in ("0x2500", "0x2502"):
        for action in into.get(request, []):
            body = action.get("body")
            if not isinstance(body, list) or len(body) < 3 or "u16" not in body[2]:
                continue
            head, rest = body[:3], body[3:]
            action["body"] = head[:2] + [{"u16": head[2]["u16"] + 1}] + rose_fields() + rest
    return into
