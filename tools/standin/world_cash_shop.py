"""The sample world's cash shop and mystery shop (Python 3 standard library
only), written from the wire layouts of their messages:

  0x4e00 categories        -> 0x4e01: the hot list (90) and four tabs (3, 14, 5, 6)
  0x4e02 / 0x4e0e goods    -> 0x4e03: the asked category's goods, one on sale,
                             each counter SOLD_BEFORE plus the account's
                             purchases of it (alone or in a set)
  0x4e04 detail            -> 0x4e05: the detail of the asked goods' item
  0x4e0c filters           -> 0x4e0d: two filters of two options
  0x4e10 / 0x4e0a set      -> 0x4e11 / 0x4e0b; 0x4e12 / 0x4e06 outfit -> 0x4e13 / 0x4e07:
                             a purchase takes its price from the session's
                             diamonds (0x350c) and puts the goods in the
                             fashion bag (0x6804), or is refused for lack
                             of diamonds; a check with nothing tried on (u16
                             0) and a set the shop does not sell are refused
                             with why (flag 1)
  0x4e08 gift, u16 goods id, u16 count, the recipient's name
                           -> 0x4e09: accepted, the goods' price times the
                             count taken from the session's diamonds
                             (0x350c); short of them (or an unknown goods,
                             no count), flag 1 and the reason
  0x7b00 list              -> 0x7b01: the account's shop as it stands: the
                             free renewals left (two at first), the seconds
                             until the next free one, the paid renewal's
                             price, the three offers with their sold marks
  0x7b02 buy, u8 offer     -> 0x7b03: its price (30 diamonds, 2000 gold, 15
                             coupons) taken, the box in the bag and the
                             offer sold; short of the money, a full bag, an
                             offer sold already or none at that place:
                             flag 1 and the reason, and nothing moves
  0x7b04 renew, u8 paid    -> 0x7b05: the offers on sale again; a free one
                             spends a free renewal and starts the hour to
                             the next, a paid one takes 50 diamonds; a free
                             one with none left or before its hour, a paid
                             one short of the diamonds: refused with why
  0x7b06 detail, u32 its template
                           -> 0x7b07: the detail of that offer's box; any
                             other template refused with why (flag 1)
  MYSTERY_NOTICE             the push 0x7b08 (one mystery offer waiting) that
                             shows the HUD strip's shop icon

  import world_cash_shop
  world_cash_shop.merge(replies)
"""

import world_base
from world_base import success, u32_hex

MODULE = "world_cash_shop"

# (goods id, name, quality, reference price, price, icon, try-on kind, parts)
GOODS = [
    (101, "Star Cape", 4, 300, 240, world_base.CAPE_ICON, 1, [(13, 2, 1)]),
    (102, "Wind Robe", 3, 500, 500, world_base.ROBE_ICON, 3, [(13, 3, 1), (14, 3, 1)]),
    (103, "Grey Horse", 5, 900, 900, 9101, 2, [(18, 1, 1)]),
]
TABS = [3, 14, 5, 6]
NO_DIAMONDS = "Not enough diamonds."
NOTHING_TRIED_ON = "Try something on first: nothing is chosen to buy."
SET_NOT_SOLD = "That set is not sold here."
# The notice rule's reset byte 0, one offer waiting.
MYSTERY_NOTICE = success("0x7b08", [{"u8": 0}, {"u8": 1}])


def item_number(goods_id):
    """The item a goods holds: its detail (0x4e04) is asked for by it."""
    return world_base.item_template(next(g[1] for g in GOODS if g[0] == goods_id))


def _details():
    # Each goods' detail names the goods, asked for by its item's number.
    import world_items
    out = []
    for gid, name, quality, _reference, _price, icon, _kind, _parts in GOODS:
        out.append(success("0x4e05", world_items.detail(name, 6, quality, 5, icon=icon),
                                 if_body=item_number(gid).to_bytes(4, "little").hex()))
    return out


def _goods(entry):
    gid, name, quality, reference, price, icon, kind, parts = entry
    body = [{"u16": gid}, {"str": name}, {"u8": quality}, {"str": ""}, {"u8": 0}, {"u32": reference},
            {"u32": price}, {"u8": 0}, {"u8": 0}, {"u16": icon}, {"u8": 0}, {"u16": 0},
            {"u16": 1}, {"u32": item_number(gid)}, {"str": ""}, {"u16": 1}, {"u8": kind}, {"u16": len(parts)}]
    for part, look, flag in parts:
        body += [{"u8": part}, {"u16": look}, {"u8": flag}]
    return body + [{"u8": 1}, {"state": "module:%s:bought:%d" % (MODULE, gid), "as": "u32"}, {"u16": 0}]


# The cell's "Bought" counter: how many were sold before the run, then
# each purchase of the goods (alone or in a set) on top.
SOLD_BEFORE = 12


def _bought_key(gid):
    return "cash shop bought:%d" % gid


def value(state, what):
    """"bought:<goods id>": the goods' counter as its cell shows it."""
    kind, _, gid = what.partition(":")
    if kind != "bought":
        raise ValueError("the cash shop has no value %r" % what)
    return SOLD_BEFORE + state.counters.get(_bought_key(int(gid)), 0)


def _page(category):
    body = [{"u16": category}, {"str": ""}, {"u16": len(GOODS)}]
    for g in GOODS:
        body += _goods(g)
    return body


def _category(cid):
    return [{"u16": cid}, {"str": ""}, {"str": ""}, {"str": ""}]


def _item(template, name, icon):
    # An item record without its slot: one piece of quality 3.
    return [{"u32": template}, {"hex": (500 + template).to_bytes(7, "little").hex() + "07"}, {"u16": 1},
            {"str": name}, {"u8": 2}, {"u8": 0}, {"u8": 3}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0},
            {"u32": 0}, {"u16": 0}, {"u32": world_base.sell_price(template)}, {"u16": 0}, {"u8": 1}]


def _buy(reply, price, entries, at):
    """The goods paid in the session's diamonds and put in the fashion bag
    (world_state.py); a set is one purchase of its pieces."""
    gid, name, quality, _reference, _price, icon, _kind, _parts = entries[0]
    return {"do": "world", "op": "buy", "reply": reply, "currency": "diamonds", "price": price,
            "item": [item_number(gid), 1, name, 1, quality, icon], "bag": 2, "text": "Bought",
            "lacking": NO_DIAMONDS, "code": 1, "if_body": at, "counts": {_bought_key(g[0]): 1 for g in entries}}


def purchases():
    # 0x4e06: u16 goods id, u16 count.
    return [_buy("0x4e07", g[4], [g], g[0].to_bytes(2, "little").hex()) for g in GOODS]


def sold_sets():
    """Each set the shop sells, as 0x4e0a and 0x4e10 name it (u16 the
    tried-on count, then the goods ids), with its goods."""
    import itertools
    out = []
    for n in range(len(GOODS), 0, -1):
        for chosen in itertools.permutations(GOODS, n):
            at = n.to_bytes(2, "little").hex() + "".join(g[0].to_bytes(2, "little").hex() for g in chosen)
            out.append((at, list(chosen)))
    return out


def set_purchases():
    # The first goods stands for the set in the bag, its price is the set's;
    # a set of no goods sold is refused.
    sets = sold_sets()
    return ([_buy("0x4e0b", sum(g[4] for g in chosen), chosen, at) for at, chosen in sets] +
            [success("0x4e0b", [{"str": SET_NOT_SOLD}], 1, unless_body=[at for at, _ in sets])])


def set_checks():
    # Nothing tried on is no purchase: the player is told so, not asked.
    return [success("0x4e11", [{"str": NOTHING_TRIED_ON}], 1, if_body="0000"),
            success("0x4e11", [{"str": "Buy what you tried on?"}], unless_body="0000")]


# The mystery shop's three offers: (currency byte, price); the byte is 0
# diamonds, 1 gold, 2 coupons, as the shop shows their pictures.
MYSTERY_OFFERS = [(0, 30), (1, 2000), (2, 15)]
MYSTERY_CURRENCY = {0: "diamonds", 1: "gold", 2: "coupons"}
RENEW_PRICE = 50


def mystery_purchases():
    """Each offer's purchase (world_state's "buy"): its price taken from
    the session's wallet and the box in the bag, or refused with the reason
    when the money or a cell is short (nothing moves)."""
    out = []
    for n, (currency, price) in enumerate(MYSTERY_OFFERS):
        name = MYSTERY_CURRENCY[currency]
        out.append({"do": "world", "op": "buy", "reply": "0x7b03", "currency": name, "price": price,
                    "item": [mystery_template(n), 1, "Mystery Box %d" % (n + 1), 2, 3, world_base.BOX_ICON], "body": [],
                    "lacking": "Not enough %s: the box costs %d." % (name, price)})
    return out


def mystery_template(n):
    return 1400 + n


NO_SUCH_OFFER = "That is not on offer here."


def mystery_details():
    # An offer's icon asks for its box by the template the list gave it.
    import world_items
    out = [success("0x7b07", world_items.detail("Mystery Box %d" % (n + 1), 2, 3),
                   if_body=u32_hex(mystery_template(n)))
           for n in range(len(MYSTERY_OFFERS))]
    out.append(success("0x7b07", [{"str": NO_SUCH_OFFER}], 1,
                       unless_body=[u32_hex(mystery_template(n)) for n in range(len(MYSTERY_OFFERS))]))
    return out


GIFT_SENT = "Gift sent"
# The wait after a free renewal until the next one, in seconds.
FREE_RENEWALS, FREE_RENEW_SECONDS = 2, 3600
SOLD_ALREADY = "You bought that offer already."
NO_FREE_LEFT = "No free renewal is left."
FREE_LATER = "The next free renewal comes in %d seconds."
RENEW_LACKING = "Not enough diamonds: a renewal costs %d." % RENEW_PRICE


def _mystery(state):
    """The account's mystery shop (the caller holds the lock): the offers
    sold since the last renewal, the free renewals left and when the next
    free one may be asked (wall-clock seconds, kept over logins)."""
    data = state.modules.setdefault("world_cash_shop", {})
    return data.setdefault("mystery", {"sold": [0] * len(MYSTERY_OFFERS), "free": FREE_RENEWALS, "free_at": 0})


def _mystery_wait(shop):
    import time
    return max(0, int(shop["free_at"] - time.time() + 0.999))


def _mystery_list(state, request, reply_type):
    with state.lock:
        shop = _mystery(state)
        body = [{"u8": shop["free"]}, {"u32": _mystery_wait(shop)}, {"u32": RENEW_PRICE}, {"u8": len(MYSTERY_OFFERS)}]
        for n, (currency, price) in enumerate(MYSTERY_OFFERS):
            body += [{"u8": currency}, {"u32": price}, {"u8": shop["sold"][n]}]
            body += _item(mystery_template(n), "Mystery Box %d" % (n + 1), world_base.BOX_ICON)
    state.send_body(reply_type, body, request=request)


def _mystery_buy(state, request, reply_type):
    """One offer bought once: paid and in the bag, then marked sold; a sold
    or unknown offer, or a purchase the wallet or the bag refuses, moves
    nothing."""
    body = request[12:] if request is not None else b""
    n = body[0] if body else len(MYSTERY_OFFERS)
    if n >= len(MYSTERY_OFFERS):
        return state.refuse(reply_type, NO_SUCH_OFFER)
    with state.lock:
        shop = _mystery(state)
        if shop["sold"][n]:
            return state.refuse(reply_type, SOLD_ALREADY)
        if state.buy(mystery_purchases()[n], reply_type, request):
            shop["sold"][n] = 1


def _mystery_renew(state, request, reply_type):
    import time
    body = request[12:] if request is not None else b""
    paid = bool(body[0]) if body else False
    with state.lock:
        shop = _mystery(state)
        if not paid:
            wait = _mystery_wait(shop)
            why = NO_FREE_LEFT if shop["free"] == 0 else FREE_LATER % wait if wait > 0 else None
            if why is not None:
                return state.refuse(reply_type, why)
            shop["free"] -= 1
            shop["free_at"] = time.time() + FREE_RENEW_SECONDS
        elif not state.pay("diamonds", RENEW_PRICE):
            return state.refuse(reply_type, RENEW_LACKING)
        shop["sold"] = [0] * len(MYSTERY_OFFERS)
    state.send(reply_type, b"")
    if paid:
        state.money_push("diamonds", -RENEW_PRICE)


def run(state, action, request, reply_type):
    """A gift (the world action "module"): its goods' price times its count
    paid in diamonds, the money push after the answer; the mystery shop's
    list, purchase and renewal by the account's shop."""
    import struct
    what = action.get("what")
    mystery = {"mystery_list": _mystery_list, "mystery_buy": _mystery_buy, "mystery_renew": _mystery_renew}
    if what in mystery:
        return mystery[what](state, request, reply_type)
    if what != "gift":
        raise ValueError("the cash shop has no operation %r" % what)
    body = request[12:] if request is not None else b""
    gid, count = struct.unpack_from("<HH", body, 0) if len(body) >= 4 else (0, 0)
    price = next((g[4] for g in GOODS if g[0] == gid), None)
    if price is None or count < 1:
        state.refuse(reply_type, "There is no such gift.")
    elif not state.pay("diamonds", price * count):
        state.refuse(reply_type, NO_DIAMONDS)
    else:
        state.send_body(reply_type, [{"str": GIFT_SENT}])
        state.money_push("diamonds", -price * count)


def _module(what, reply):
    return [{"do": "world", "op": "module", "module": "world_cash_shop", "what": what, "reply": reply}]


def replies():
    cats = [{"u16": 1}] + _category(90) + [{"u16": len(TABS)}]
    for t in TABS:
        cats += _category(t)
    filters = [{"u8": 2}, {"u8": 2}, {"u8": 1}, {"str": "Hats"}, {"u8": 2}, {"str": "Capes"}, {"u8": 1},
               {"u8": 2}, {"u8": 1}, {"str": "Male"}, {"u8": 2}, {"str": "Female"}, {"u8": 1}]
    return {
        "0x4e00": [success("0x4e01", cats)],
        "0x4e04": _details(),
        "0x4e02": [success("0x4e03", _page(3))],
        "0x4e0e": [success("0x4e03", _page(14))],
        "0x4e0c": [success("0x4e0d", filters)],
        "0x4e10": set_checks(),
        "0x4e0a": set_purchases(),
        "0x4e12": [success("0x4e13", [{"str": "Buy this outfit?"}])],
        "0x4e06": purchases(),
        "0x4e08": [{"do": "world", "op": "module", "module": "world_cash_shop", "what": "gift", "reply": "0x4e09"}],
        "0x7b00": _module("mystery_list", "0x7b01"),
        "0x7b02": _module("mystery_buy", "0x7b03"),
        "0x7b06": mystery_details(),
        "0x7b04": _module("mystery_renew", "0x7b05"),
    }


def merge(into):
    into.update(replies())
