"""The sample world's purchase-order market and coin exchange (Python 3
standard library only): Broker Ivo (world_auction.py) also opens the
supply station (function bit 8, the entry of label 21) and the coin
exchange (bit 6, label 28); without --auction he stands there for these two
alone. The answers, written from the wire layouts of the messages:

  0x4021 category tree   -> 0x4022: fee 5 %, at most 5 own orders, two main
                            categories
  0x4016 order list      -> 0xd041: 2 pages (the asked page echoed), three
                            orders a page
  0x4014 own orders      -> 0xd040: one page of two orders
  0x400a catalogue       -> 0x400b: one page of three orderable items
  0x4025 orders of one   -> 0xd04f: u32 0, then one page of one order
  0x400e order item      -> 0x400f: held 4, at most 999, an item detail
  0x4012 publish         -> 0x4013; 0x401c supply -> 0x401d;
  0x401a cancel          -> 0x401b: all accepted
  0x4039 exchange limits -> 0x403a: at most 3 own offers
  0x4035 coin offers     -> 0xd045: 2 pages (the asked page echoed), three
                            offers a page
  0x4034 own offers      -> 0xd044: one page of one offer
  0x4030 offer, 0x4032 withdraw -> 0x4031, 0x4033
  0x4037 buy               -> 0x4038: the offer's diamonds paid and its gold
                            given (the session's wallet), or refused short
                            of the diamonds

  import world_supply
  world_supply.merge(replies)                the answers
  world_supply.place_broker(npcs, words)     Ivo's two services on the map
"""

from world_base import success
import world_auction
import world_items

FUNCTION_BITS = (1 << 8) | (1 << 6)
PAGES = 2
# (order number, template, name, quality, icon, wanted, unit price, minutes left)
ORDERS = [
    (1, 5001, "Ruby", 3, 3, 20, 150, 600),
    (2, 1301, "Plain Coat", 2, 2, 2, 900, 45),
    (3, 1201, "Ember Blade", 5, 1, 1, 52000, 0),
]
CATEGORIES = [
    # (id, name, level entries, [(sub id, name)])
    (7, "Arms", ["1-29", "30-59"], [(3, "Swords"), (4, "Axes")]),
    (9, "Gems", ["1-99"], [(11, "Rubies")]),
]
# (offer number, gold, diamonds, minutes left)
OFFERS = [(1, 50000, 50, 300), (2, 120000, 100, 90), (3, 9000, 12, 20)]


def _id(number, kind=7):
    return {"hex": number.to_bytes(7, "little").hex() + "%02x" % kind}


def _item(template, name, quality, icon, count=1):
    return [{"u32": template}, _id(200 + icon), {"u16": count}, {"str": name}, {"u8": 3}, {"u8": 0},
            {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0x400}, {"u16": 0},
            {"u32": 10}, {"u16": 0}, {"u8": 1}]


def _orders(entries):
    out = [{"u8": len(entries)}]
    for n, template, name, quality, icon, wanted, price, minutes in entries:
        out += [_id(700 + n, 0x41)] + _item(template, name, quality, icon)
        out += [{"u32": minutes * 60 + 30}, {"str": "Wanted by Rowan"}, {"u32": 0}, {"u32": wanted},
                {"u32": price}, {"u8": 0}, {"u8": 1}]
    return out


def _categories():
    body = [{"u8": 5}, {"u8": 5}, {"u8": len(CATEGORIES)}]
    for cid, name, levels, subs in CATEGORIES:
        body += [{"u8": cid}, {"str": name}, {"u8": len(levels)}] + [{"str": t} for t in levels]
        body += [{"u8": len(subs)}]
        for sid, sub in subs:
            body += [{"u8": sid}, {"str": sub}]
    return body


def _offers(entries):
    out = [{"u8": len(entries)}]
    for n, gold, diamonds, minutes in entries:
        out += [_id(800 + n, 0x42), {"u32": gold}, {"u32": diamonds}, {"u32": minutes * 60}, {"u8": 0}]
    return out


def _said(reply, text):
    return [success(reply, [{"str": text}])]


def replies():
    # The asked page: the request's u32 after the NPC id (0x4016), or after
    # the id and a byte (0x4035); pages stay below 65536.
    catalogue = [{"u32": 1}, {"u32": 0}, {"u8": 3}]
    for _n, template, name, quality, icon, _w, _p, _m in ORDERS:
        catalogue += _item(template, name, quality, icon)
    return {
        "0x4021": [success("0x4022", _categories())],
        "0x4016": [success("0xd041", [{"u32": PAGES}, {"request_u16": 8}, {"u16": 0}] + _orders(ORDERS))],
        "0x4014": [success("0xd040", [{"u8": 0}, {"u32": 1}, {"u32": 0}] + _orders(ORDERS[:2]))],
        "0x400a": [success("0x400b", catalogue)],
        "0x4025": [success("0xd04f", [{"u32": 0}, {"u32": 1}, {"u32": 0}] + _orders(ORDERS[:1]))],
        "0x400e": [success("0x400f", [{"u32": 4}, {"u32": 999}] + world_items.detail("Ruby", 3, 3, 0, icon=3))],
        "0x4012": _said("0x4013", "Your order is published."),
        "0x401c": _said("0x401d", "Thank you for the supply."),
        "0x401a": _said("0x401b", "The order is cancelled."),
        "0x4039": [success("0x403a", [{"u8": 1}, {"u8": 3}])],
        "0x4035": [success("0xd045", [{"u32": PAGES}, {"request_u16": 9}, {"u16": 0}] + _offers(OFFERS))],
        "0x4034": [success("0xd044", [{"u8": 1}, {"u32": 1}, {"u32": 0}] + _offers(OFFERS[:1]))],
        "0x4030": _said("0x4031", "Your gold is on offer."),
        "0x4032": _said("0x4033", "The offer is withdrawn."),
        "0x4037": exchange_purchases(),
    }


BOUGHT = "The gold is yours."


def exchange_purchases():
    """0x4037 the broker's id, the offer's id: the offer's diamonds taken
    from the session's wallet, then its gold given (both with their money
    pushes); short of the diamonds, refused with why and nothing moves."""
    out = []
    for n, gold, diamonds, _minutes in OFFERS:
        out.append({"do": "world", "op": "pay", "currency": "diamonds", "price": diamonds, "reply": "0x4038",
                    "body": [{"str": BOUGHT}], "lacking": "Not enough diamonds: the offer asks %d." % diamonds,
                    "if_body_end": _id(800 + n, 0x42)["hex"],
                    "then": [{"do": "world", "op": "gain", "currency": "gold", "amount": gold}]})
    return out


def place_broker(npcs, words):
    """Gives the broker the two services, adding him when the auction did
    not."""
    broker = world_auction.BROKER
    if broker not in npcs:
        npcs.append(broker)
    words[broker[1]] = words.get(broker[1], 0) | FUNCTION_BITS


def merge(into):
    """Adds the answers."""
    into.update(replies())
    return into
