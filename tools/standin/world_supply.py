"""The sample world's purchase-order market and coin exchange (Python 3
standard library only): Broker Ivo (world_auction.py) also opens the
supply station (function bit 8, the entry of label 21) and the coin
exchange (bit 6, label 28); without --auction he stands there for these two
alone. The answers, written from the wire layouts of the messages:

  0x4021 category tree   -> 0x4022: fee 5 %, at most 5 own orders, two main
                            categories
  0x4016 order list      -> 0xd041: 2 pages (the asked page echoed), Rowan's
                            orders still open this session (three at first);
                            the filtered form's search text keeps those whose
                            item's name holds it (in any case)
  0x4014 own orders      -> 0xd040: one page of the player's orders (two at
                            first)
  0x400a catalogue       -> 0x400b: one page of three orderable items
  0x4025 orders of one   -> 0xd04f: u32 0, then one page of Rowan's open
                            orders of the asked template (u32 after the NPC id)
  0x400e order item      -> 0x400f: held (the bag's count of the asked
                            template), at most 999, the item's detail
  0x4012 publish (u32 template, u32 count, u32 unit price, u8)
                         -> 0x4013 "Your order is published.": the count
                            times the price and its 5 % fee paid from the
                            gold (0x350c), the order among the own ones;
                            refused with why: not in the catalogue, no count
                            or price, more than 999, five own orders
                            already, too little gold
  0x401a cancel (8-byte order id)
                         -> 0x401b "The order is cancelled.": the own order
                            gone, what it still wanted times its price back
                            in the gold (the fee kept); another's or an
                            unknown order refused
  0x401c supply (u8 mode, 8-byte order id, u32, u32 count; mode 3: the NPC
  id, u32 template, u32 count, for the first order of that template)
                         -> 0x401d "Thank you for the supply.": that many of
                            the order's item out of the bag (0x2504), the
                            count times its price into the gold (0x350c),
                            the order wanting that many less (gone at 0);
                            refused with why: an own or unknown order, no
                            count, more than it wants or than the bag holds.
                            Mode 2 (a count asked for the template) -> 0xd043:
                            u32 the bag's count of it, u32 the count asked
  0x401f chosen item (u32 template, the publishing form's)
                         -> 0xd043: u32 the bag's count of it, u32 the most
                            an order may want
  an order a player publishes stands on the market's board (world_auction's,
  the server's) for every player while it wants more: in every other
  player's order list (its publisher's name on it) and its publisher's own
  orders; a supply by another
  player claims its count off the order (a second supplier of more than it
  still wants refused, one of a filled order GONE), pays him from what the
  order holds and mails the items to the publisher's account (Broker
  Ivo's, not to be answered; his unread count at once); its publisher's
  cancel gives back what it still wants times its price, once
  0x4039 exchange limits -> 0x403a: at most 3 own offers
  0x4035 coin offers     -> 0xd045: 2 pages (the asked page echoed), the
                            sample's offers no one bought or withdrew this
                            account and the board's, of as much gold as the
                            lower and upper bounds allow (0: no bound)
  0x4034 own offers      -> 0xd044: the number of the account's offers, then
                            one page of them (one at first)
  0x4030 offer (u32 gold, u32 diamonds, u8)
                         -> 0x4031 "Your gold is on offer.": the gold out of
                            the session's wallet (0x350c) into an own offer;
                            no gold or no diamonds named, the gold short or 3
                            offers up refused with why, and nothing moves
  0x4032 withdraw (8-byte offer id)
                         -> 0x4033 "The offer is withdrawn.": the own offer
                            gone (from the market too) and its gold back
                            (0x350c); one not the account's refused, one
                            bought meanwhile too (its gold is the buyer's)
  0x4037 buy               -> 0x4038: the offer's diamonds paid and its gold
                            given (the session's wallet), the offer gone for
                            the account; refused short of the diamonds, for
                            an offer gone or the account's own, and nothing
                            moves
  a coin offer a player publishes stands on the market's board for every
  player: in every market's pages and its publisher's own offers; another's
  purchase takes it off the board for everyone (a second buyer finds it
  gone) and the diamonds go to its publisher's account in a letter of
  Broker Ivo, not to be answered, its Take putting them in his wallet

  import world_supply
  world_supply.merge(replies)                the answers
  world_supply.place_broker(npcs, words)     Ivo's two services on the map
"""

import struct

from world_base import sell_price, success
import world_auction
import world_items
import world_state
import world_together

FUNCTION_BITS = (1 << 8) | (1 << 6)
PAGES = 2
# (order number, template, name, quality, icon, wanted, unit price, minutes left)
ORDERS = [
    (1, 5001, "Ruby", 3, 3, 20, 150, 600),
    (2, 1301, "Plain Coat", 2, 2, 2, 900, 45),
    (3, 1201, "Ember Blade", 5, 1, 1, 52000, 0),
]
# The player's own orders at first (order numbers of their own).
OWN_ORDERS = [
    (11, 5001, "Ruby", 3, 3, 20, 150, 600),
    (12, 1301, "Plain Coat", 2, 2, 2, 900, 45),
]
# Item kinds of the orderable templates, for their details.
KINDS = {5001: 3, 1301: 1, 1201: 1}
ROWAN = "Rowan"
FEE_PERCENT, MOST_OWN, MOST_COUNT = 5, 5, 999
# Order numbers of what the player publishes; a day on the market.
FIRST_OWN, OWN_MINUTES = 20, 24 * 60
MODULE = "world_supply"
PUBLISHED = "Your order is published."
SUPPLIED = "Thank you for the supply."
CANCELLED = "The order is cancelled."
NOT_ORDERABLE = "That item cannot be ordered here."
NO_COUNT = "Name a count and a price."
TOO_MANY_WANTED = "An order wants at most %d." % MOST_COUNT
TOO_MANY_OWN = "You have %d orders already." % MOST_OWN
SHORT_OF_GOLD = "This order takes %d gold."
NOT_YOURS = "That order is not yours."
OWN_ORDER = "You cannot supply your own order."
GONE = "That order is no longer open."
NONE_TO_SUPPLY = "Name how many to supply."
WANTS_ONLY = "The order wants only %d."
HOLDS_ONLY = "You hold only %d."
DAMAGED = "The request was damaged."
# 0x401c's mode that asks a count (NPC id, u32 template, u32 count).
COUNT_ASKED, COUNT_REPLY = 2, 0xD043
CATEGORIES = [
    # (id, name, level entries, [(sub id, name)])
    (7, "Arms", ["1-29", "30-59"], [(3, "Swords"), (4, "Axes")]),
    (9, "Gems", ["1-99"], [(11, "Rubies")]),
]
# (offer number, gold, diamonds, minutes left)
OFFERS = [(1, 50000, 50, 300), (2, 120000, 100, 90), (3, 9000, 12, 20)]
# The player's own offers at first; numbers of the ones the player makes.
OWN_OFFERS, FIRST_OWN_OFFER, MOST_OFFERS = OFFERS[:1], 30, 3
OFFERED = "Your gold is on offer."
OFFER_WITHDRAWN = "The offer is withdrawn."
NO_OFFER = "Name the gold and the diamonds."
OFFER_GOLD = "You have too little gold for that offer."
OFFERS_UP = "You have %d offers up already." % MOST_OFFERS
NOT_YOUR_OFFER = "That offer is not yours."
OFFER_GONE = "That offer is gone."
OWN_OFFER_BOUGHT = "That offer is your own: withdraw it instead."


def _id(number, kind=7):
    return {"hex": number.to_bytes(7, "little").hex() + "%02x" % kind}


def _item(template, name, quality, icon, count=1):
    return [{"u32": template}, _id(200 + icon), {"u16": count}, {"str": name}, {"u8": 3}, {"u8": 0},
            {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0x400}, {"u16": 0},
            {"u32": sell_price(template)}, {"u16": 0}, {"u8": 1}]


def _orders(entries, by=ROWAN):
    out = [{"u8": len(entries)}]
    for entry in entries:
        n, template, name, quality, icon, wanted, price, minutes = entry[:8]
        # A board order names its own publisher.
        who = entry[8] if len(entry) > 8 else by
        out += [_id(700 + n, 0x41)] + _item(template, name, quality, icon)
        out += [{"u32": minutes * 60 + 30}, {"str": who} if isinstance(who, str) else who, {"u32": 0},
                {"u32": wanted}, {"u32": price}, {"u8": 0}, {"u8": 1}]
    return out


def _kept(state):
    """The session's orders: Rowan's still open ("market") and the
    player's ("own")."""
    data = state.modules.setdefault(MODULE, {})
    data.setdefault("market", [list(o) for o in ORDERS])
    data.setdefault("own", [list(o) for o in OWN_ORDERS])
    return data


def _order_id(order):
    return _id(700 + order[0], 0x41)["hex"]


def _held(state, template):
    return sum(r[world_items.AT_COUNT]["u16"] for r in state.bag if r[world_items.AT_TEMPLATE].get("u32") == template)


def _take(state, template, count):
    """count of the template out of the bag, stack by stack: the records
    changed and the ones gone."""
    changed, gone = [], []
    for record in sorted((r for r in state.bag if r[world_items.AT_TEMPLATE].get("u32") == template),
                         key=lambda r: r[0].get("u16", 0)):
        if count == 0:
            break
        held = record[world_items.AT_COUNT]["u16"]
        taken = min(held, count)
        count -= taken
        if taken == held:
            state.bag.remove(record)
            gone.append(record)
        else:
            record[world_items.AT_COUNT] = {"u16": held - taken}
            changed.append(record)
    return changed, gone


def _u32(body, at):
    return struct.unpack_from("<I", body, at)[0] if len(body) >= at + 4 else None


def _publish(state, body, reply_type):
    template, count, price = _u32(body, 8), _u32(body, 12), _u32(body, 16)
    if price is None:
        return state.refuse(reply_type, DAMAGED)
    catalogue = {o[1]: o for o in ORDERS}
    cost = count * price + count * price * FEE_PERCENT // 100
    posted = _posted(state, True)
    buyer, name_of = world_auction._seller(state), world_together.player(state)[1]
    with state.lock:
        own = _kept(state)["own"]
        why = (NOT_ORDERABLE if template not in catalogue else NO_COUNT if count == 0 or price == 0
               else TOO_MANY_WANTED if count > MOST_COUNT else TOO_MANY_OWN if len(own) + len(posted) >= MOST_OWN
               else None if state.pay("gold", cost) else SHORT_OF_GOLD % cost)
    if why is not None:
        return state.refuse(reply_type, why)
    # The order stands on the market's board for every player, its
    # prepayment held there until supplied or cancelled.
    _n, _t, name, quality, icon = catalogue[template][:5]
    lock, board = world_auction._board(state)
    with lock:
        number = board.get("orders_next", FIRST_OWN)
        board["orders_next"] = number + 1
        board.setdefault("orders", []).append({"row": [number, template, name, quality, icon, count, price,
                                                       OWN_MINUTES], "buyer": buyer, "name": name_of})
    state.send_body(reply_type, [{"str": PUBLISHED}])
    state.money_push("gold", -cost)


def _cancel(state, body, reply_type):
    wanted = body[8:16].hex()
    posted = next((o for o in _posted(state, True) if _order_id(o["row"]) == wanted), None)
    if posted is not None:
        # What it still wants comes back once: a supply meanwhile lowered it.
        left = _claim(state, posted["row"][0], None)
        if left is None:
            return state.refuse(reply_type, GONE)
        refund = left["row"][5] * left["row"][6]
        with state.lock:
            state.wallet["gold"] = state.wallet.get("gold", 0) + refund
        state.send_body(reply_type, [{"str": CANCELLED}])
        if refund:
            state.money_push("gold", refund)
        return None
    with state.lock:
        own = _kept(state)["own"]
        order = next((o for o in own if _order_id(o) == wanted), None)
        if order is not None:
            own.remove(order)
            refund = order[5] * order[6]
            state.wallet["gold"] = state.wallet.get("gold", 0) + refund
    if order is None:
        # A board order of his filled or cancelled meanwhile is no longer open.
        number = int.from_bytes(bytes.fromhex(wanted)[:7], "little") - 700 if len(wanted) == 16 else 0
        return state.refuse(reply_type, GONE if number >= FIRST_OWN else NOT_YOURS)
    state.send_body(reply_type, [{"str": CANCELLED}])
    if refund:
        state.money_push("gold", refund)


def _supplied(state, reply_type, changed, gone, paid):
    """A supply's answer, then what it moved: the bag's pieces out and the
    gold in."""
    state.send_body(reply_type, [{"str": SUPPLIED}])
    if gone:
        state.bag_push(1, world_state.BAG_REMOVED, gone)
    if changed:
        state.bag_push(1, world_state.BAG_CHANGED, changed)
    state.money_push("gold", paid)


def _supply(state, body, reply_type):
    if len(body) < 25:
        return state.refuse(reply_type, DAMAGED)
    mode, asked, count = body[8], body[9:17].hex(), _u32(body, 21)
    if mode == COUNT_ASKED:
        # A count asked for the template, not a supply: its own answer, and
        # nothing moves.
        with state.lock:
            held = _held(state, _u32(body, 17))
        return state.send(COUNT_REPLY, struct.pack("<II", held, count))
    posted = next((o for o in _posted(state, None) if _order_id(o["row"]) == asked), None) if mode != 3 else None
    if posted is not None:
        return _supply_posted(state, posted, count, reply_type)
    with state.lock:
        data = _kept(state)
        if mode == 3:
            template = _u32(body, 17)
            order = next((o for o in data["market"] if o[1] == template), None)
            own = False
        else:
            order = next((o for o in data["market"] if _order_id(o) == asked), None)
            own = any(_order_id(o) == asked for o in data["own"])
        held = _held(state, order[1]) if order is not None else 0
        why = (OWN_ORDER if own else GONE if order is None else NONE_TO_SUPPLY if count == 0
               else WANTS_ONLY % order[5] if count > order[5] else HOLDS_ONLY % held if count > held else None)
        if why is None:
            changed, gone = _take(state, order[1], count)
            order[5] -= count
            if order[5] == 0:
                data["market"].remove(order)
            paid = count * order[6]
            state.wallet["gold"] = state.wallet.get("gold", 0) + paid
    if why is not None:
        return state.refuse(reply_type, why)
    _supplied(state, reply_type, changed, gone, paid)


# ---- the orders players publish: on the market's board (world_auction's,
# one lock for every link, never held with a session's)

SUPPLY_FROM = world_auction.SALE_FROM
SUPPLY_TITLE = "Supplied: %s"
SUPPLY_TEXT = "%s supplied %d %s to your order at %d gold each, paid from what it holds."


def _posted(state, mine):
    """The board's orders (copies): the session's role's (mine True), the
    others' (False) or every one (None)."""
    lock, board = world_auction._board(state)
    me = world_auction._seller(state)
    with lock:
        return [dict(o, row=list(o["row"])) for o in board.get("orders", [])
                if mine is None or (o["buyer"] == me) == mine]


def _rows(posted):
    return [o["row"] + [o["name"]] for o in posted]


def _claim(state, number, count):
    """The board's order of that number lowered by count (None: taken off
    whole): a copy of it as it was, None when it is gone or wants fewer."""
    lock, board = world_auction._board(state)
    with lock:
        orders = board.get("orders", [])
        order = next((o for o in orders if o["row"][0] == number), None)
        if order is None or (count is not None and order["row"][5] < count):
            return None
        taken = dict(order, row=list(order["row"]))
        if count is None or order["row"][5] == count:
            orders.remove(order)
        else:
            order["row"][5] -= count
        return taken


def _supply_posted(state, posted, count, reply_type):
    """Items supplied to another player's order: the bag's count looked at
    (only this link changes it), the count claimed off the order, then the
    items out of the bag and their price into the gold; the order's
    publisher gets them by mail."""
    row = posted["row"]
    with state.lock:
        held = _held(state, row[1])
    why = (OWN_ORDER if posted["buyer"] == world_auction._seller(state) else NONE_TO_SUPPLY if count == 0
           else WANTS_ONLY % row[5] if count > row[5] else HOLDS_ONLY % held if count > held else None)
    if why is None and _claim(state, row[0], count) is None:
        why = GONE
    if why is not None:
        return state.refuse(reply_type, why)
    with state.lock:
        changed, gone = _take(state, row[1], count)
        paid = count * row[6]
        state.wallet["gold"] = state.wallet.get("gold", 0) + paid
        unit = state.next_number
        state.next_number += 1
    _supplied(state, reply_type, changed, gone, paid)
    _n, template, name, quality, icon = row[:5]
    world_together.post(state, posted["buyer"][0], {
        "from": SUPPLY_FROM, "title": SUPPLY_TITLE % name, "money": 0, "reply": 0,
        "items": [(template, unit, count, name, KINDS.get(template, 3), quality, icon)],
        "text": SUPPLY_TEXT % (world_together.player(state)[1], count, name, row[6])})
    return None


def _order_item(state, body, reply_type, request):
    """0x400f: the bag's count of the asked template, the most an order may
    want, the item's detail."""
    template = _u32(body, 8)
    entry = next((o for o in ORDERS if o[1] == template), ORDERS[0])
    _n, template, name, quality, icon = entry[:5]
    with state.lock:
        held = _held(state, template)
    detail = world_items.detail(name, KINDS.get(template, 3), quality, 0, icon=icon)
    state.send_body(reply_type, [{"u32": held}, {"u32": MOST_COUNT}] + detail, request=request)


def _chosen(state, body, reply_type):
    """0xd043 for the form's chosen item: the bag's count of the template,
    the most an order may want."""
    template = _u32(body, 8)
    if template is None:
        return state.refuse(reply_type, DAMAGED)
    with state.lock:
        held = _held(state, template)
    state.send(reply_type, struct.pack("<II", held, MOST_COUNT))


def run(state, action, request, reply_type):
    """The orders as the session keeps them (the request after its header:
    the 8-byte NPC id, then its fields): "market", "own", "of_item" the
    lists, "order_item" an item's counts, "chosen" the form's item's counts,
    "publish", "cancel", "supply"; the coin exchange's "coin_market",
    "coin_own" its lists and "coin_offer", "coin_withdraw", "coin_buy"."""
    body = request[12:] if request is not None else b""
    what = action.get("what")
    if what in COIN_ANSWERS:
        return COIN_ANSWERS[what](state, body, reply_type)
    if what in ("coin_market", "coin_own"):
        return _coin_lists(state, what, reply_type, request)
    if what in ("publish", "cancel", "supply", "chosen"):
        return {"publish": _publish, "cancel": _cancel, "supply": _supply, "chosen": _chosen}[what](
            state, body, reply_type)
    if what == "order_item":
        return _order_item(state, body, reply_type, request)
    posted = _posted(state, None)
    me = world_auction._seller(state)
    with state.lock:
        data = _kept(state)
        market, own = [tuple(o) for o in data["market"]], [tuple(o) for o in data["own"]]
    # The board's orders: in every other player's list, in the publisher's own.
    market += [tuple(r) for r in _rows([o for o in posted if o["buyer"] != me])]
    own += [tuple(o["row"]) for o in posted if o["buyer"] == me]
    if what == "market":
        fields = [{"u32": PAGES}, {"request_u16": 8}, {"u16": 0}] + _orders(searched_orders(market, body))
    elif what == "own":
        fields = [{"u8": 0}, {"u32": 1}, {"u32": 0}] + _orders(own, {"state": "name"})
    elif what == "of_item":
        template = _u32(body, 8)
        fields = [{"u32": 0}, {"u32": 1}, {"u32": 0}] + _orders([o for o in market if o[1] == template])
    else:
        raise ValueError("the supply station has no operation %r" % what)
    state.send_body(reply_type, fields, request=request)


def searched_orders(orders, body):
    """The orders a 0x4016 body (after the NPC id) asks for: in its filtered
    form (the filter flag 1) those whose item's name holds the search text.
    The category bytes filter nothing: before any choice the client names
    the first category and its first sub-category."""
    if len(body) <= 14 or body[14] != 1:
        return orders
    text = world_auction.search_text(body, 20).strip().lower()
    return [o for o in orders if text in o[2].lower()]


def coin_offers_within(offers, body):
    """The offers a 0x4035 body (after the NPC id: page size, page, lower
    and upper bound, sort) asks for: their gold within the bounds."""
    lower, upper = _u32(body, 13) or 0, _u32(body, 17) or 0
    return [o for o in offers if o[1] >= lower and (upper == 0 or o[1] <= upper)]


def _kept_answer(what, reply):
    return [{"do": "world", "op": "module", "module": MODULE, "what": what, "reply": reply}]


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


def replies():
    # The asked page: the request's u32 after the NPC id (0x4016), or after
    # the id and a byte (0x4035); pages stay below 65536.
    catalogue = [{"u32": 1}, {"u32": 0}, {"u8": 3}]
    for _n, template, name, quality, icon, _w, _p, _m in ORDERS:
        catalogue += _item(template, name, quality, icon)
    return {
        "0x4021": [success("0x4022", _categories())],
        "0x4016": _kept_answer("market", "0xd041"),
        "0x4014": _kept_answer("own", "0xd040"),
        "0x400a": [success("0x400b", catalogue)],
        "0x4025": _kept_answer("of_item", "0xd04f"),
        "0x400e": _kept_answer("order_item", "0x400f"),
        "0x4012": _kept_answer("publish", "0x4013"),
        "0x401c": _kept_answer("supply", "0x401d"),
        "0x401a": _kept_answer("cancel", "0x401b"),
        "0x401f": _kept_answer("chosen", "0xd043"),
        "0x4039": [success("0x403a", [{"u8": 1}, {"u8": 3}])],
        "0x4035": _kept_answer("coin_market", "0xd045"),
        "0x4034": _kept_answer("coin_own", "0xd044"),
        "0x4030": _kept_answer("coin_offer", "0x4031"),
        "0x4032": _kept_answer("coin_withdraw", "0x4033"),
        "0x4037": _kept_answer("coin_buy", "0x4038"),
    }


BOUGHT = "The gold is yours."


def _coins(state):
    """The account's coin exchange (the caller holds the lock): the sample
    offers gone from the market ("gone": bought or withdrawn) and its own
    sample offers."""
    data = state.modules.setdefault(MODULE, {})
    data.setdefault("coin_gone", [])
    data.setdefault("coin_own", [list(o) for o in OWN_OFFERS])
    return data


# ---- the coin offers players publish: on the market's board (world_auction's,
# one lock for every link, never held with a session's), so another player
# can buy one; its seller is paid the diamonds by a letter of Broker Ivo

COIN_SOLD_TITLE = "Sold: %d gold"
COIN_SOLD_TEXT = "%s bought your %d gold for %d diamonds. The diamonds come with this letter."


def _coins_posted(state, mine):
    """The board's coin offers (copies of their rows): the session's role's
    (mine True), the others' (False) or every one (None)."""
    lock, board = world_auction._board(state)
    me = world_auction._seller(state)
    with lock:
        return [dict(o, row=list(o["row"])) for o in board.get("coins", [])
                if mine is None or (o["seller"] == me) == mine]


def _coin_claim(state, number):
    """The board's coin offer of that number taken off it, None when it
    is gone."""
    return world_auction._claim(state, number, "coins")


def _coin_market(state):
    data = _coins(state)
    return [o for o in OFFERS if o[0] not in data["coin_gone"]]


def _market_rows(state):
    """Every offer of the market's pages: the sample's still up for this
    account, then the board's."""
    with state.lock:
        sample = _coin_market(state)
    return sample + [tuple(o["row"]) for o in _coins_posted(state, None)]


def _offer_at(entries, body):
    wanted = body[8:16].hex()
    return next((o for o in entries if _id(800 + o[0], 0x42)["hex"] == wanted), None)


def _coin_offer(state, body, reply_type):
    gold, diamonds = _u32(body, 8) or 0, _u32(body, 12) or 0
    posted = len(_coins_posted(state, True))
    with state.lock:
        data = _coins(state)
        why = (NO_OFFER if gold == 0 or diamonds == 0 else OFFERS_UP if len(data["coin_own"]) + posted >= MOST_OFFERS
               else OFFER_GOLD if not state.pay("gold", gold) else None)
    if why is not None:
        return state.refuse(reply_type, why)
    # The gold waits on the board for a buyer, or for its withdrawal.
    lock, board = world_auction._board(state)
    with lock:
        n = board.get("coins_next", FIRST_OWN_OFFER)
        board["coins_next"] = n + 1
        board.setdefault("coins", []).append({"row": [n, gold, diamonds, OWN_MINUTES],
                                              "seller": world_auction._seller(state),
                                              "name": world_together.player(state)[1]})
    state.send_body(reply_type, [{"str": OFFERED}])
    state.money_push("gold", -gold)


def _coin_withdraw(state, body, reply_type):
    posted = _offer_at([tuple(o["row"]) for o in _coins_posted(state, True)], body)
    if posted is not None:
        offer = _coin_claim(state, posted[0])
        if offer is None:
            # Bought meanwhile: its gold is the buyer's now.
            return state.refuse(reply_type, OFFER_GONE)
        gold = offer["row"][1]
        with state.lock:
            state.wallet["gold"] = state.wallet.get("gold", 0) + gold
        state.send_body(reply_type, [{"str": OFFER_WITHDRAWN}])
        state.money_push("gold", gold)
        return None
    with state.lock:
        data = _coins(state)
        offer = _offer_at(data["coin_own"], body)
        if offer is not None:
            data["coin_own"] = [o for o in data["coin_own"] if o is not offer]
            # The market's offer it was leaves the pages with it.
            data["coin_gone"].append(offer[0])
            state.wallet["gold"] = state.wallet.get("gold", 0) + offer[1]
    if offer is None:
        number = int.from_bytes(body[8:15], "little") - 800 if len(body) >= 16 else 0
        return state.refuse(reply_type, OFFER_GONE if number >= FIRST_OWN_OFFER else NOT_YOUR_OFFER)
    state.send_body(reply_type, [{"str": OFFER_WITHDRAWN}])
    state.money_push("gold", offer[1])


def _coin_buy(state, body, reply_type):
    """The offer's diamonds paid, its gold given, the offer gone for the
    account (a board offer for everyone, its seller paid by mail); short of
    the diamonds or for an offer gone nothing moves."""
    posted = next((o for o in _coins_posted(state, None) if _offer_at([tuple(o["row"])], body) is not None), None)
    if posted is not None:
        return _coin_buy_posted(state, posted, reply_type)
    with state.lock:
        offer = _offer_at(_coin_market(state), body)
        # The account's own gold is withdrawn, not bought back.
        own = offer is not None and any(o[0] == offer[0] for o in _coins(state)["coin_own"])
        why = OFFER_GONE if offer is None else OWN_OFFER_BOUGHT if own else None
        if why is None and not state.pay("diamonds", offer[2]):
            why = "Not enough diamonds: the offer asks %d." % offer[2]
        if why is None:
            data = _coins(state)
            data["coin_gone"].append(offer[0])
            state.wallet["gold"] = state.wallet.get("gold", 0) + offer[1]
    if why is not None:
        return state.refuse(reply_type, why)
    _bought(state, reply_type, offer[1], offer[2])


def _bought(state, reply_type, gold, diamonds):
    state.send_body(reply_type, [{"str": BOUGHT}])
    state.money_push("diamonds", -diamonds)
    state.money_push("gold", gold)


def _coin_buy_posted(state, posted, reply_type):
    """Another player's coin offer bought: the buyer's diamonds looked at
    (only his link changes them), the offer claimed off the board (a
    second buyer finds it gone), then the diamonds out and the gold in;
    the seller's diamonds go to him by mail."""
    _n, gold, diamonds, _minutes = posted["row"]
    with state.lock:
        enough = state.wallet.get("diamonds", 0) >= diamonds
    why = (OWN_OFFER_BOUGHT if posted["seller"] == world_auction._seller(state)
           else "Not enough diamonds: the offer asks %d." % diamonds if not enough else None)
    if why is None and _coin_claim(state, posted["row"][0]) is None:
        why = OFFER_GONE
    if why is not None:
        return state.refuse(reply_type, why)
    with state.lock:
        state.pay("diamonds", diamonds)
        state.wallet["gold"] = state.wallet.get("gold", 0) + gold
    _bought(state, reply_type, gold, diamonds)
    world_together.post(state, posted["seller"][0], {
        "from": world_auction.SALE_FROM, "title": COIN_SOLD_TITLE % gold, "items": [], "money": 0, "reply": 0,
        "diamonds": diamonds, "text": COIN_SOLD_TEXT % (world_together.player(state)[1], gold, diamonds)})
    return None


def _coin_lists(state, what, reply_type, request):
    mine = [tuple(o["row"]) for o in _coins_posted(state, True)]
    market = _market_rows(state)
    with state.lock:
        own = [tuple(o) for o in _coins(state)["coin_own"]] + mine
    if what == "coin_market":
        body = request[12:] if request is not None else b""
        fields = [{"u32": PAGES}, {"request_u16": 9}, {"u16": 0}] + _offers(coin_offers_within(market, body))
    else:
        # The window's "1/3" counts the account's offers from this byte.
        fields = [{"u8": len(own)}, {"u32": 1}, {"u32": 0}] + _offers(own)
    state.send_body(reply_type, fields, request=request)


COIN_ANSWERS = {"coin_offer": _coin_offer, "coin_withdraw": _coin_withdraw, "coin_buy": _coin_buy}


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
