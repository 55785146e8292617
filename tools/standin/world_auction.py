"""The sample world's auction market (Python 3 standard library only):
Broker Ivo, an NPC whose only service is the market (function bit 13, the
entry of label 16), standing far from where the play-through looks, and
the market's answers, written from the wire layouts of the auction
messages:

  0x400c configuration   -> 0x400d: tax 5 %, fee 5 %, at most 5 listings,
                            two qualities, two main categories
  0x4004 listings        -> 0x4005: 3 pages (the asked page echoed), three
                            listings a page
  0x4023 price check     -> 0x4024: u32 0, then as 0x4005
  0x4008 own listings    -> 0x4009: one page of two listings
  0x4010 listing detail  -> 0x4011: an item detail record
  0x4006 buy             -> 0x4007; 0x4000 publish -> 0x4001;
  0x4002 withdraw        -> 0x4003: all accepted

  import world_auction
  world_auction.merge(replies)               the market's answers
  world_auction.place_broker(npcs, words)    Ivo on the map (world.py's entry)
"""

import world_base
from world_base import success
import world_items

# (unit number, template id, actor id, name, second text, cell x, cell y, facing)
BROKER = (world_base.npc_number("Broker Ivo"), 5003, 302, "Broker Ivo", "Auction", 58, 42, 2)
FUNCTION_WORD = 1 << 13
PAGES = 3
# (listing number, template, name, kind, quality, icon, count, price, refine, suffix, minutes left, level)
LISTINGS = [
    (1, 1201, "Ember Blade", 1, 5, 1, 1, 4800, 5, 1, 600, 40),
    (2, 1301, "Plain Coat", 1, 2, 2, 1, 350, 0, 0, 90, 12),
    (3, 5001, "Ruby", 3, 3, 3, 4, 120, 0, 0, 0, 20),
]
CATEGORIES = [
    # (id, name, level entries, [(sub id, name)])
    (7, "Arms", ["1-29", "30-59"], [(3, "Swords"), (4, "Axes")]),
    (9, "Potions", ["1-99"], []),
]


def _id(number, kind=7):
    return {"hex": number.to_bytes(7, "little").hex() + "%02x" % kind}


def _listing(entry):
    n, template, name, kind, quality, icon, count, price, refine, suffix, minutes, level = entry
    # The item record without a slot; tradable, worth a tenth of its price.
    item = [{"u32": template}, _id(100 + n), {"u16": count}, {"str": name}, {"u8": kind}, {"u8": 0},
            {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0x400}, {"u16": 0},
            {"u32": price // 10}, {"u16": refine}, {"u8": 1}]
    return ([_id(900 + n, 0x40)] + item + [{"u32": minutes * 60}, {"str": "Sold by Rowan"}, {"u32": price},
                                            {"u8": level}, {"u8": 0}, {"u8": refine}, {"u8": suffix}])


def _listings(entries):
    out = [{"u8": len(entries)}]
    for e in entries:
        out += _listing(e)
    return out


def _config():
    body = [{"u8": 5}, {"u8": 5}, {"u8": 5}, {"u8": 2}, {"u8": 1}, {"str": "Common"}, {"u8": 2}, {"str": "Rare"},
            {"u8": len(CATEGORIES)}]
    for cid, name, levels, subs in CATEGORIES:
        body += [{"u8": cid}, {"str": name}, {"u8": len(levels)}] + [{"str": t} for t in levels]
        body += [{"u8": len(subs)}]
        for sid, sub in subs:
            body += [{"u8": sid}, {"str": sub}]
    return body


def replies():
    # The asked page is the request's u32 after the NPC id (0x4004) or after
    # the id and the template (0x4023); pages stay below 65536.
    page_at = [{"u32": PAGES}, {"request_u16": 8}, {"u16": 0}] + _listings(LISTINGS)
    price_page = [{"u32": 0}, {"u32": PAGES}, {"request_u16": 12}, {"u16": 0}] + _listings(LISTINGS[:1])
    return {
        "0x400c": [success("0x400d", _config())],
        "0x4004": [success("0x4005", page_at)],
        "0x4023": [success("0x4024", price_page)],
        "0x4008": [success("0x4009", [{"u8": 0}, {"u32": 1}, {"u32": 0}] + _listings(LISTINGS[1:]))],
        "0x4010": [success("0x4011", world_items.detail("Ember Blade", 1, 5, 0, icon=1))],
        "0x4006": [success("0x4007")],
        "0x4000": [success("0x4001")],
        "0x4002": [success("0x4003")],
    }


# An item entry of the bag answer (world_inventory.item): 17 fields, the
# flags the 13th; a bag body starts with three u16 (cells, open, count).
ITEM_FIELDS, FLAGS_AT, BAG_HEAD = 17, 12, 3
TRADABLE = 0x400


def tradable_bag(actions):
    """The bag answer with every item marked tradable, so the market's bag
    page offers them for sale."""
    out = []
    for action in actions:
        action = dict(action)
        body = list(action.get("body", []))
        for at in range(BAG_HEAD + FLAGS_AT, len(body), ITEM_FIELDS):
            if set(body[at]) == {"u32"}:
                body[at] = {"u32": body[at]["u32"] | TRADABLE}
        action["body"] = body
        out.append(action)
    return out


def place_broker(npcs, words):
    """Adds the broker to the map's NPCs with his function word."""
    npcs.append(BROKER)
    words[BROKER[1]] = FUNCTION_WORD


def merge(into):
    """Adds the market's answers; the bag's items become tradable."""
    into.update(replies())
    if "0x2500" in into:
        into["0x2500"] = tradable_bag(into["0x2500"])
    return into
