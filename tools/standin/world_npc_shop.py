"""The sample world's NPC shop and warehouse (--npc-shop), merged into
world.py's script (Python 3 standard library only).

Two more NPCs on the sample map, their unit numbers from world.py's
allocator: Trader Brisk (template 5005) keeps a shop (labels 4, 9 and 22,
with the leaderboard entry of bit 20), Keeper Moss (template 5004) the
warehouse (label 5); both stand on the meadow east of the first screen. Written from the wire
layouts of the shop and warehouse messages:
  0x2600 goods             -> 0x2601: u8 3 pages (name, u32 page number,
                              u8 n, n x (u8 cell, u16 badge, u8 flag, item
                              record without slot)), then the shop kind: 0
                              until a quick sale was made, 4 after it
  0x260b goods' detail     -> 0x260c: the asked goods' detail record (by the
                              goods id at the end of the request), priced in
                              gold (price kind 0, the record's price); the
                              rest as the bag's detail of the piece bought
                              reads (not tradable, sellable back, no time
                              limit)
  0x2602 buy               -> 0x2603: a text; then 0x350c: the gold paid
                              (u8 4, the price taken, the session's gold
                              left) and 0x2504: the goods in the bag (u8 0,
                              u8 1 new, the item); the request's u16 count
                              (0: one) is what is bought, each piece at the
                              price, onto the stack or (equipment) a cell
                              each, all or none; refused (code 24) when
                              the gold is short; in the trader's coupon
                              shop (after a quick sale) the price is taken
                              in coupons (0x350c u8 5), refused (code 25)
                              when they fall short; the goods carry the
                              sellable mark
  0x2604 sell              -> 0x2605: a text; then 0x2504: the bag's
                              record gone (u8 1) or its stack smaller (u8
                              2), and 0x350c: the record's price a piece
                              paid into the gold (8-byte NPC id, the
                              item's 8-byte id, u16 count: all of it when
                              0 or more than the stack); an item not in
                              the bag or without the mark, flag 1 and why
  0x2609 quick sale        -> 0x260a (no body): the bag's items of the
                              chosen groups (option 1 grey items, quality
                              0; options 2 to 4 plain, fine and rare gear,
                              equipment of quality 1, 2 and 3 or more)
                              sold: out of the session's bag (0x2504 op
                              1), their price a piece paid into its gold
                              (0x350c); with none of them, flag 1 and why
  0x2607 / 0x2616          -> 0x2608 / 0x2617: u32 the player's rank, u32
                              the spendable points (world_pvp.balance: the
                              battlefield's, the arena's; the figures of
                              the menus, the rankings and the character
                              window)
  0x2600 arena shop        -> shop number 4 (the arena menu's shop row):
                              the POINT_SHOPS goods and an empty buy-back
                              page, ending in kind 5; their details priced
                              in arena points (price kind 5: u8 0, u16 the
                              points)
  0x2602 at the arena shop -> 0x2603: a text, 0x2504: the goods in the bag,
                              then the balance push 0x2615 (rank, points
                              left); with too few points (or a full bag)
                              refused (flag 1) and nothing taken
The battlefield's shop number, 3, is Trader Brisk's unit id here: its
requests are the trader's, so the battlefield points have no shop of their
own in the sample world.
  0x260e / 0x2611          -> 0x260f / 0x2612: u32 amount
  0x2900 store             -> 0x2901: u16 100 cells, u16 open (40 until
                              more are opened), the items the session's
                              store holds (three at first)
  0x2902 sort              -> 0x2903: the store again, u32 30 s
  0x290D unlock asked      -> 0x290E: the price text
  0x290F unlock            -> 0x2910: u8 5 cells, the 20 diamonds taken
                              and the session's store that much more open;
                              refused without them
  0x2909 put into store   -> 0x290a (no body), 0x2904: u8 0 (add), u16 1,
                              the bag item (8-byte NPC id, u16 bag slot,
                              the item's 8-byte id, u16 count: all of it
                              when the count is 0 or more than the stack)
                              in the first free store cell, or on its
                              stack there (u8 2); then 0x2504: u8 1
                              (remove; 2 a stack left smaller), the bag's
                              record: the session's bag and store keep it
  0x290B take out          -> 0x290c, 0x2904 and 0x2504 the other way:
                              the store item into the bag's first free
                              cell or onto its stack; an item not there,
                              or no free cell, flag 1 and why
  0x2907 a stored item's   -> 0x2908: the detail of the store's item of
         detail               that id (8-byte NPC id, u16 cell, the 8-byte
                              id), as the store lists it; an id the store
                              does not hold, flag 1 and why
  0x2905 discard from the  -> 0x2906 (no body), 0x2904: u8 1 (remove; 2 a
         store                stack left smaller), the store's record
                              (8-byte NPC id, u16 cell, the 8-byte id,
                              u16 count: all of it when 0 or more than the
                              stack); an id the store does not hold, flag
                              1 and why
"""

import struct

import world_base
from world_base import success
import world_inventory
import world_items
import world_state

MERCHANT = (world_base.npc_number("Trader Brisk"), 5005, 307, "Trader Brisk", "Wares", 20, 8, 2)
KEEPER = (world_base.npc_number("Keeper Moss"), 5004, 308, "Keeper Moss", "Storage", 24, 8, 2)
# Bits 25 (label 4), 20 (labels 9, 47) and 7 (label 22); bit 24 (label 5).
FUNCTION_WORDS = {MERCHANT[1]: (1 << 25) | (1 << 20) | (1 << 7), KEEPER[1]: 1 << 24}

# (cell, badge, template, unit number, count, name, kind, quality, icon)
PAGES = [
    ("Arms", 1, [(0, 12, 1201, 61, 1, "Ember Blade", 1, 5, 1), (1, 0, 1301, 62, 1, "Plain Coat", 1, 2, 2),
                 (4, 12, 5001, 63, 20, "Ruby", 3, 3, 3)]),
    ("Potions", 2, [(0, 0, 9001, 64, 99, "Red potion", 2, 1, 501), (1, 0, 9002, 65, 99, "Blue potion", 2, 2, 502)]),
    ("Buy back", 3, [(0, 0, 5002, 66, 2, "Topaz", 3, 4, 5002)]),
]
# The gold price of one of each goods, by template.
PRICES = {1201: 480, 1301: 60, 5001: 150, 9001: 10, 9002: 12, 5002: 90}
NO_COUPONS, NO_COUPONS_CODE = "You have too few coupons for that.", 25
NO_GOLD, NO_GOLD_CODE = "You have too little gold.", 24
STORE_CELLS, STORE_OPEN = 100, 40
# slot, template, unit number, count, name, kind, quality, icon
STORE = [(0, 1101, 71, 1, "Leather Vest", 1, 1, 1101), (3, 5001, 72, 5, "Ruby", 3, 3, 3),
         (21, 9001, 73, 10, "Red potion", 2, 1, 501)]
# The store's more cells: how many, for how many diamonds.
UNLOCK = (5, 20)
UNLOCK_PRICE = "Open %d more cells for %d diamonds?" % UNLOCK

# The shops that sell for the session's points (world_pvp.counters), by the
# points they take: shop number, the details' price kind, the goods' closing
# kind byte, the balance push, the goods page's name and its goods (cell,
# template, unit number, name, kind, quality, icon, points a piece).
POINT_SHOPS = {
    "arena": (4, 5, 5, 0x2615, "Glory", [(0, 1203, 83, "Duelist's Edge", 1, 4, world_base.EDGE_ICON, 600),
                                         (1, 5021, 84, "Arena Sigil", 3, 3, world_base.SIGIL_ICON, 40)]),
}
TOO_FEW_POINTS = {"arena": "You have too few arena points."}
NO_SUCH_GOODS = "This shop does not sell that."


def goods(kind, pages=PAGES):
    body = [{"u8": len(pages)}]
    for name, number, entries in pages:
        body += [{"str": name}, {"u32": number}, {"u8": len(entries)}]
        for cell, badge, *record in entries:
            body += [{"u8": cell}, {"u16": badge}, {"u8": 0}] + world_inventory.item([0] + record)[1:]
    return body + [{"u8": kind}]


def shop_hex(number):
    return number.to_bytes(4, "little").hex() + "00" * 4


def point_pages(which):
    """A point shop's goods page (count 1 each) and its empty buy-back page."""
    _number, _price_kind, _code, _push, name, entries = POINT_SHOPS[which]
    return [(name, 1, [(cell, 0, template, unit, 1, goods_name, kind, quality, icon)
                       for cell, template, unit, goods_name, kind, quality, icon, _points in entries]),
            ("Buy back", 3, [])]


def point_detail(which, entry):
    """The detail of a point shop's goods, as the piece it sells reads in the
    bag (bought_detail); its price the points a piece."""
    _number, price_kind, _code, _push, _name, _entries = POINT_SHOPS[which]
    _cell, template, unit, name, kind, quality, icon, points = entry
    body = bought_detail(template, unit, name, kind, quality, icon, POINT_GOODS_FLAGS)
    # The price kind closes the detail; the points' short form follows it.
    return body[:-1] + [{"u8": price_kind}, {"u8": 0}, {"u16": points}]


def bought_count(request):
    """The count a purchase asks for (8-byte shop id, 8-byte goods id, u16
    count): 0 or a short request buys one."""
    body = request[12:] if request is not None else b""
    return max(1, int.from_bytes(body[16:18], "little")) if len(body) >= 18 else 1


def _purchase(state, action, request, reply_type):
    """A purchase of the asked count at a gold or coupon shop: the price of
    each piece paid at once, the pieces onto their stack, or one a cell
    for goods that do not stack (all of them fit or none is bought)."""
    import world_state
    template, _one, *rest = action["item"]
    kind = rest[1]
    count = bought_count(request)
    if not world_state.stacks(kind):
        # More pieces than the bag has cells cannot fit: no longer list.
        count = min(count, state.bag_cells[0] + 1)
    each = [template, 1] + rest
    first = [template, count] + rest if world_state.stacks(kind) else each
    more = [] if world_state.stacks(kind) else [{"do": "world", "op": "buy", "price": 0, "item": each}] * (count - 1)
    state.buy(dict(action, op="buy", price=action["price"] * count, item=first, then=more),
              reply_type, request, 0x2602)


def point_shop_replies():
    out = {"0x2600": [], "0x2602": [], "0x260b": []}
    for which, (number, _price_kind, code, _push, _name, entries) in POINT_SHOPS.items():
        out["0x2600"].append(success("0x2601", goods(code, point_pages(which)), if_body=shop_hex(number)))
        out["0x2602"].append(dict(_shop("points", "0x2603"), if_body=shop_hex(number)))
        out["0x260b"] += [success("0x260c", point_detail(which, e), if_body_end=goods_id(1, e[1], e[2]) + "00")
                          for e in entries]
    return out


def _point_purchase(state, request, reply_type):
    """A purchase at a point shop (8-byte shop id, the goods' template id in
    8 bytes, u16 count): the points taken from the session's balance, the
    goods into the bag, the balance pushed; refused, with nothing taken,
    short of the points or of a bag cell."""
    import world_pvp
    import game_server
    body = request[12:] if request is not None else b""
    shop = next((w for w, s in POINT_SHOPS.items() if body[:8].hex() == shop_hex(s[0])), None)
    template = int.from_bytes(body[8:12], "little") if len(body) >= 16 else None
    entry = next((e for e in POINT_SHOPS[shop][5] if e[1] == template), None) if shop else None
    if entry is None:
        state.refuse(reply_type, NO_SUCH_GOODS)
        return
    count = max(1, int.from_bytes(body[16:18], "little")) if len(body) >= 18 else 1
    _cell, template, _unit, name, kind, quality, icon, points = entry
    counter, price = shop + "_points", points * count
    with state.lock:
        have = int(state.counters.get(counter, 0))
        paid = have >= price and state.has_room(state.bag, 1, [(template, count, name, kind)])
        if paid:
            state.counters[counter] = have - price
    if not paid:
        state.refuse(reply_type, TOO_FEW_POINTS[shop] if have < price else "The bag is full.")
        return
    state.buy({"item": [template, count, name, kind, quality, icon, POINT_GOODS_FLAGS], "price": 0,
               "text": "You bought the %s." % name}, reply_type)
    state.send(POINT_SHOPS[shop][3], game_server.encode_body(world_pvp.balance(shop), request, state))


def goods_entries():
    """(page number, template, unit number, name, kind, quality, icon) of
    every goods."""
    return [(number, template, unit, name, kind, quality, icon)
            for _name, number, entries in PAGES
            for _cell, _badge, template, unit, _count, name, kind, quality, icon in entries]


def goods_id(page_number, template, unit):
    """The id a purchase and a detail query name the goods by: the item's own
    id on the buy-back page, the template's otherwise."""
    if page_number == PAGES[-1][1]:
        return world_inventory.item_id(unit)["hex"]
    return template.to_bytes(4, "little").hex() + "00" * 4


# The flags of what a purchase puts in the bag: the gold shops' goods may be
# sold back to an NPC, the point shops' not; neither may be traded (what an
# NPC sells is bound to its buyer).
GOODS_FLAGS, POINT_GOODS_FLAGS = world_items.FLAG_SELLABLE, 0
# The detail's price, by its place among the detail's items.
DETAIL_PRICE_AT = 9


def bought_detail(template, unit, name, kind, quality, icon, flags):
    """The detail of the piece a purchase of the goods puts in the bag, as
    the bag's detail of that record reads (world_items.record_detail): the
    shop shows the piece the buyer gets, tradable, sellable, its level and
    its time limit the same in both."""
    record = world_inventory.item((0, template, unit, 1, name, kind, quality, icon, flags))
    return world_items.record_detail(record)


def goods_detail(template, unit, name, kind, quality, icon):
    """The goods' detail: the bought piece's, priced at what the shop asks."""
    body = bought_detail(template, unit, name, kind, quality, icon, GOODS_FLAGS)
    body[DETAIL_PRICE_AT] = {"u32": PRICES[template]}
    return body


def purchases():
    """A purchase of each goods at each shop: the session's gold pays it
    and the goods go into its bag (world_state.py), but for the trader's
    coupon shop."""
    out = []
    for shop in (world_base.NPCS[0][0], MERCHANT[0]):
        coupons = {"seen": "0x2609"} if shop == MERCHANT[0] else {}
        gold_only = {"unseen": "0x2609"} if coupons else {}
        for page, template, unit, name, kind, quality, icon in goods_entries():
            at = world_base.npc_hex(shop) + goods_id(page, template, unit)
            bought = dict(_shop("buy", "0x2603"), price=PRICES[template],
                          item=[template, 1, name, kind, quality, icon, GOODS_FLAGS],
                          text="You bought the %s." % name, if_body=at)
            out.append(dict(bought, currency="gold", lacking=NO_GOLD, code=NO_GOLD_CODE, **gold_only))
            if coupons:
                # The coupon shop takes coupons: refused (code 25) only when
                # the session's coupons fall short of the price.
                out.append(dict(bought, currency="coupons", lacking=NO_COUPONS, code=NO_COUPONS_CODE, **coupons))
    return out


# The quick sale's groups: option id (the request's, option number - 1)
# -> (kind or None for any, the qualities).
SALE_GROUPS = {1: (1, (1,)), 2: (1, (2,)), 3: (1, (3, 4, 5))}
GREY = (None, (0,))
NOTHING_TO_SELL = "You carry nothing of that kind."


def _sale_groups(body):
    """The groups a quick sale names (8-byte shop id, u8 n, n group bytes,
    u8 m, m option ids, u8 first option)."""
    at = 8
    if len(body) <= at:
        return []
    at += 1 + body[at]
    if len(body) <= at:
        return []
    options = body[at + 1:at + 1 + body[at]]
    at += 1 + body[at]
    groups = [SALE_GROUPS[o] for o in options if o in SALE_GROUPS]
    return groups + ([GREY] if len(body) > at and body[at] == 1 else [])


def _quick_sale(state, request, reply_type):
    groups = _sale_groups(request[12:] if request is not None else b"")

    def chosen(record):
        kind, quality = record[world_items.AT_KIND]["u8"], record[world_items.AT_QUALITY]["u8"]
        return any((k is None or k == kind) and quality in qualities for k, qualities in groups)
    with state.lock:
        sold = [r for r in state.bag if chosen(r)]
        state.bag[:] = [r for r in state.bag if r not in sold]
        gain = sum(r[world_items.AT_PRICE]["u32"] * r[world_items.AT_COUNT]["u16"] for r in sold)
        state.wallet["gold"] = state.wallet.get("gold", 0) + gain
    if not sold:
        state.refuse(reply_type, NOTHING_TO_SELL)
        return
    state.send(reply_type, b"")
    state.bag_push(1, world_state.BAG_REMOVED, sold)
    if gain:
        state.money_push("gold", gain)


def run(state, action, request, reply_type):
    """"sale": the quick sale of the request's groups; "buy": a gold or
    coupon shop's purchase of the asked count; "store" / "take":
    an item into the store or out of it; "detail" / "discard": a stored
    item's detail, or some of it thrown away."""
    what = action.get("what")
    if what == "sale":
        _quick_sale(state, request, reply_type)
    elif what == "points":
        _point_purchase(state, request, reply_type)
    elif what == "buy":
        _purchase(state, action, request, reply_type)
    elif what == "sell":
        _sell(state, request, reply_type)
    elif what in ("store", "take"):
        _move(state, request, reply_type, what == "store")
    elif what == "detail":
        _stored_detail(state, request, reply_type)
    elif what == "discard":
        _discard(state, request, reply_type)
    else:
        raise ValueError("the shop has no operation %r" % what)


def items(state, what):
    """"store": the session's store (u16 n, its records)."""
    if what == "store":
        with state.lock:
            records = sorted(_store(state), key=lambda r: r[0]["u16"])
            return [{"u16": len(records)}] + [f for r in records for f in r]
    raise ValueError("the shop holds no list %r" % what)


def value(state, name):
    raise ValueError("the shop holds no value %r" % name)


STORE_PUSH = 0x2904
NOT_FOR_SALE = "The trader does not buy that."
SOLD = "Sold."


def _sell(state, request, reply_type):
    """count pieces of the bag's record the request names sold: out of the
    bag, the record's price a piece into the gold."""
    body = request[12:] if request is not None else b""
    wanted = body[8:16].hex() if len(body) >= 16 else None
    asked = int.from_bytes(body[16:18], "little") if len(body) >= 18 else 0
    with state.lock:
        record = next((r for r in state.bag if wanted is not None and r[world_items.AT_ID]["hex"] == wanted), None)
        why = NOT_IN_BAG if record is None else None
        if why is None and not record[world_items.AT_FLAGS]["u32"] & world_items.FLAG_SELLABLE:
            why = NOT_FOR_SALE
        if why is None:
            held = record[world_items.AT_COUNT]["u16"]
            count = held if asked == 0 or asked > held else asked
            gain = record[world_items.AT_PRICE]["u32"] * count
            if count == held:
                state.bag.remove(record)
                op = world_state.BAG_REMOVED
            else:
                record[world_items.AT_COUNT] = {"u16": held - count}
                op = world_state.BAG_CHANGED
            state.wallet["gold"] = state.wallet.get("gold", 0) + gain
    if why is not None:
        state.refuse(reply_type, why)
        return
    import game_server
    state.send(reply_type, game_server.encode_string(SOLD))
    state.bag_push(1, op, [record])
    state.money_push("gold", gain)
NOT_IN_BAG, NOT_IN_STORE = "That item is not in your bag.", "That item is not in the store."
STORE_FULL, BAG_FULL = "The store is full.", "The bag is full."


def _store(state):
    """The session's store: item records with their cells, the sample's at
    first."""
    data = state.modules.setdefault("world_npc_shop", {})
    if "store" not in data:
        data["store"] = [world_inventory.item(e) for e in STORE]
    return data["store"]


def _move(state, request, reply_type, into_store):
    """count pieces of the asked record from the bag to the store or back:
    the whole record when it all goes into a free cell, else a stack."""
    import game_server
    body = request[12:] if request is not None else b""
    wanted = body[10:18].hex() if len(body) >= 18 else None
    asked = int.from_bytes(body[18:20], "little") if len(body) >= 20 else 0
    with state.lock:
        source, target = (state.bag, _store(state)) if into_store else (_store(state), state.bag)
        record = next((r for r in source if wanted is not None and r[world_items.AT_ID]["hex"] == wanted), None)
        why = (NOT_IN_BAG if into_store else NOT_IN_STORE) if record is None else None
        if why is None:
            held = record[world_items.AT_COUNT]["u16"]
            count = held if asked == 0 or asked > held else asked
            template = record[world_items.AT_TEMPLATE]["u32"]
            stack = world_state.stack_of(target, template, record[world_items.AT_KIND]["u8"])
            cells = state.store_cells[1] if into_store else state.bag_cells[1]
            taken = {r[0]["u16"] for r in target}
            cell = next((c for c in range(cells) if c not in taken), None)
            if stack is None and cell is None:
                why = STORE_FULL if into_store else BAG_FULL
        if why is None:
            if count == held:
                source.remove(record)
                left = None
            else:
                record[world_items.AT_COUNT] = {"u16": held - count}
                left = record
            if stack is not None:
                stack[world_items.AT_COUNT] = {"u16": stack[world_items.AT_COUNT]["u16"] + count}
                came, came_op = stack, world_state.BAG_CHANGED
            else:
                came = [{"u16": cell}] + [dict(f) for f in record[1:]]
                came[world_items.AT_COUNT] = {"u16": count}
                if left is not None:
                    # A stack split: the part that moves is an item of its own.
                    came[world_items.AT_ID] = world_inventory.item_id(state.next_number)
                    state.next_number += 1
                target.append(came)
                came_op = world_state.BAG_ADDED
            went, went_op = (left, world_state.BAG_CHANGED) if left is not None else (record, world_state.BAG_REMOVED)
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")
    store_change, store_op = (came, came_op) if into_store else (went, went_op)
    state.send(STORE_PUSH, struct.pack("<BH", store_op, 1) + game_server.encode_body(store_change, None, state))
    if into_store:
        state.bag_push(1, went_op, [went])
    else:
        state.bag_push(1, came_op, [came])


def _stored(state, request):
    """The store's record the request names (8-byte NPC id, u16 cell, the
    8-byte id), and the u16 count after it (0 when absent)."""
    body = request[12:] if request is not None else b""
    wanted = body[10:18].hex() if len(body) >= 18 else None
    asked = int.from_bytes(body[18:20], "little") if len(body) >= 20 else 0
    record = next((r for r in _store(state) if wanted is not None and r[world_items.AT_ID]["hex"] == wanted), None)
    return record, asked


def _stored_detail(state, request, reply_type):
    with state.lock:
        record, _ = _stored(state, request)
        fields = world_items.record_detail(record, state) if record is not None else None
    if fields is None:
        state.refuse(reply_type, NOT_IN_STORE)
        return
    state.send_body(reply_type, fields)


def _discard(state, request, reply_type):
    import game_server
    with state.lock:
        record, asked = _stored(state, request)
        if record is not None:
            held = record[world_items.AT_COUNT]["u16"]
            count = held if asked == 0 or asked > held else asked
            if count == held:
                _store(state).remove(record)
                op = world_state.BAG_REMOVED
            else:
                record[world_items.AT_COUNT] = {"u16": held - count}
                op = world_state.BAG_CHANGED
    if record is None:
        state.refuse(reply_type, NOT_IN_STORE)
        return
    state.send(reply_type, b"")
    state.send(STORE_PUSH, struct.pack("<BH", op, 1) + game_server.encode_body(record, None, state))


def store():
    return [{"u16": STORE_CELLS}, {"state": "store_open", "as": "u16"}, {"state_items": "module:world_npc_shop:store"}]


def units():
    """The two NPCs' template and unit entries, after the map's own."""
    return world_base.npc_units([MERCHANT, KEEPER], FUNCTION_WORDS)


def _shop(what, reply):
    return {"do": "world", "op": "module", "module": "world_npc_shop", "what": what, "reply": reply}


def replies():
    import world_pvp
    points = point_shop_replies()
    not_points = [shop_hex(s[0]) for s in POINT_SHOPS.values()]
    return {
        "0x2600": [success("0x2601", goods(0), unseen="0x2609", unless_body=not_points),
                   success("0x2601", goods(4), seen="0x2609", unless_body=not_points)] + points["0x2600"],
        "0x2602": purchases() + points["0x2602"],
        "0x260b": [success("0x260c", goods_detail(template, unit, name, kind, quality, icon),
                          if_body_end=goods_id(page, template, unit) + "00")
                   for page, template, unit, name, kind, quality, icon in goods_entries()] + points["0x260b"],
        "0x2609": [_shop("sale", "0x260a")],
        "0x2604": [_shop("sell", "0x2605")],
        "0x2607": [success("0x2608", world_pvp.balance("battle"))],
        "0x2616": [success("0x2617", world_pvp.balance("arena"))],
        "0x260e": [success("0x260f", [{"u32": 880}])],
        "0x2611": [success("0x2612", [{"u32": 64}])],
        "0x2900": [success("0x2901", store())],
        "0x2902": [success("0x2903", store() + [{"u32": 30}])],
        "0x290d": [success("0x290e", [{"str": UNLOCK_PRICE}])],
        "0x290f": [{"do": "world", "op": "pay", "price": UNLOCK[1], "currency": "diamonds", "reply": "0x2910",
                    "body": [{"u8": UNLOCK[0]}], "lacking": "Not enough diamonds.", "opens": UNLOCK[0],
                    "opens_in": "store"}],
        "0x2909": [_shop("store", "0x290a")],
        "0x290b": [_shop("take", "0x290c")],
        "0x2907": [_shop("detail", "0x2908")],
        "0x2905": [_shop("discard", "0x2906")],
    }


def merge(into):
    # The shops' purchases and goods details are these, in place of the
    # item answers' one refusal and one detail for every shop.
    for request, actions in replies().items():
        if request in ("0x2602", "0x260b"):
            into[request] = actions
        else:
            into.setdefault(request, []).extend(actions)
    into.setdefault("0x2006", []).extend(units())
    return into
