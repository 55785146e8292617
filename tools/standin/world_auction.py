"""The sample world's auction market (Python 3 standard library only):
Broker Ivo, an NPC whose only service is the market (function bit 13, the
entry of label 16), standing far from where the play-through looks, and
the market's answers, written from the wire layouts of the auction
messages:

  0x400c configuration   -> 0x400d: tax 5 %, fee 5 %, at most 5 listings,
                            two qualities, two main categories
  0x4004 listings        -> 0x4005: 3 pages (the asked page echoed), three
                            listings a page, each page its own; a page
                            past the last is refused. A main category
                            asked (the byte after the page size; 0 all)
                            keeps the listings FILED under it, a level
                            asked (the low level byte, a level entry's
                            first number; 0 any) those of that entry's
                            band, a search text those whose name holds
                            it (in any case); the sub-category byte is a
                            position, the same for the first and none,
                            so it filters nothing
  0x4023 price check     -> 0x4024: u32 0, then as 0x4005: the listings
                            of the asked template
  0x4008 own listings    -> 0x4009: one page of the role's listings: the
                            two it starts with (a Plain Coat and four
                            Rubies, put on the board when the role is
                            made, a sample account's at its entry into
                            the world, under its name, apart from Rowan's
                            coat and rubies), then what it listed
  (every listing names its seller: Rowan, or the role that listed it)
  a listing a player publishes stands on the market's board (the
  server's, under its own lock, never held with another): it is in every
  player's search and price check while it stands, once, and in its
  seller's own listings (his account's role that listed it); a purchase
  takes it off the board for everyone, and its seller's account gets the
  price less the tax (5 %) by a mail of Broker Ivo (world_together.post:
  his unread count at once while he is in the world), taken as any
  mail's gold. Its second buyer is refused (NO_LISTING), its seller's
  withdrawal after the sale too (SOLD), and a seller buying his own
  listing (OWN_LISTING)
  0x4010 listing detail  -> 0x4011: the detail of the listing the request
                            names (its name, refining, level, count), as
                            its row shows it; an own listing of a bag
                            piece the piece's own, as the bag showed it;
                            an unknown listing is refused
  0x4006 buy             -> 0x4007 (8-byte NPC id, 8-byte listing id): the
                            listing's price paid from the session's gold
                            (0x350c), its item in the bag (0x2504) as the
                            listing described it (its refining), tradable,
                            the listing gone from every page and its detail;
                            a listing gone, the gold short or the bag full
                            refused with why, and nothing moves
  0x4000 publish         -> 0x4001 (8-byte NPC id, the item's 8-byte id,
                            u16 count, u32 price, u8): the listing fee paid
                            from the session's gold (0x350c: the item's
                            value times 5 %, times the count, at least
                            100, as the form shows it), that many of the
                            bag item out of the session's bag (0x2504) into
                            a listing of the own listings (at most 5), which
                            keeps the piece itself (its id, its refining,
                            sockets and engraving stay the session's); an
                            item not held, a count past it, no price or too
                            little gold for the fee refused with why, and
                            nothing moves
  0x4002 withdraw        -> 0x4003 (8-byte NPC id, 8-byte listing id): the
                            own listing gone (from the market too) and its
                            item back in the bag (0x2504), a listed piece as
                            the same piece; the fee stays paid; one not
                            listed, or no room for it, refused and the
                            listing kept

  import world_auction
  world_auction.merge(replies)               the market's answers
  world_auction.place_broker(npcs, words)    Ivo on the map (world.py's entry)
"""

import copy

import world_base
from world_base import success
import world_inventory
import world_items
import world_state
import world_together

# (unit number, template id, actor id, name, second text, cell x, cell y, facing)
BROKER = (world_base.npc_number("Broker Ivo"), 5003, 303, "Broker Ivo", "Auction", 58, 42, 2)
FUNCTION_WORD = 1 << 13
# (listing number, template, name, kind, quality, icon, count, price, refine, suffix, minutes left, level)
LISTINGS = [
    (1, 1201, "Ember Blade", 1, 5, 1, 1, 4800, 5, 1, 600, 40),
    (2, 1301, "Plain Coat", 1, 2, 2, 1, 350, 0, 0, 90, 12),
    (3, 5001, "Ruby", 3, 3, 3, 4, 120, 0, 0, 0, 20),
    (4, 1202, "Runed Dagger", 1, 3, world_base.DAGGER_ICON, 1, 900, 2, 0, 300, 25),
    (5, 5002, "Topaz", 3, 4, 5002, 2, 260, 0, 0, 45, 30),
    (6, 9001, "Red potion", 2, 1, 501, 10, 40, 0, 0, 720, 1),
    (7, 1101, "Leather Vest", 1, 1, 1101, 1, 80, 0, 0, 200, 5),
    (8, 9002, "Blue potion", 2, 2, 502, 6, 55, 0, 0, 30, 1),
    (9, 4001, "Wolf Pelt", 3, 0, 4001, 8, 16, 0, 0, 500, 1),
]
PAGE_SIZE = 3
# The main category (0x400d's ids) a listed template is filed under; the
# others show only when no category is asked for.
FILED = {1201: 7, 1202: 7, 9001: 9, 9002: 9}
OWN_LISTINGS = LISTINGS[1:3]
CATEGORIES = [
    # (id, name, level entries, [(sub id, name)])
    (7, "Arms", ["1-29", "30-59"], [(3, "Swords"), (4, "Axes")]),
    (9, "Potions", ["1-99"], []),
]


def _id(number, kind=7):
    return {"hex": number.to_bytes(7, "little").hex() + "%02x" % kind}


SELLER = "Rowan"


def _listing(entry, piece_id=None, seller=SELLER):
    n, template, name, kind, quality, icon, count, price, refine, suffix, minutes, level = entry[:12]
    # The item record without a slot: tradable, and sellable for what an
    # NPC pays as the piece is in a bag (what its buyer holds).
    item = [{"u32": template}, piece_id or _id(100 + n), {"u16": count}, {"str": name}, {"u8": kind}, {"u8": 0},
            {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": listed_flags(template)},
            {"u16": 0}, {"u32": world_base.sell_price(template)}, {"u16": refine}, {"u8": 1}]
    return ([_id(900 + n, 0x40)] + item + [{"u32": minutes * 60}, {"str": seller}, {"u32": price},
                                            {"u8": level}, {"u8": 0}, {"u8": refine}, {"u8": suffix}])


def _listings(entries, state=None, seller=SELLER):
    out = [{"u8": len(entries)}]
    for e in entries:
        piece = _piece(e)
        if piece is None:
            # A board listing names its own seller.
            out += _listing(e, seller=e[PIECE_AT + 1] if len(e) > PIECE_AT + 1 else seller)
            continue
        # A listed piece's row carries its own id and its refining as it stands.
        refine = world_items.record_number(piece, world_items.AT_REFINE, "u16", state)
        out += _listing(list(e[:8]) + [refine] + list(e[9:12]), piece[world_items.AT_ID], seller)
    return out


# A published listing's 13th field: the bag record it took, kept whole.
PIECE_AT = 12


def _piece(entry):
    return entry[PIECE_AT] if len(entry) > PIECE_AT else None


# The configuration's tax and fee rates in percent; the least fee.
TAX_PERCENT, FEE_PERCENT, LEAST_FEE = 5, 5, 100


def listing_fee(value, count):
    """What a listing of `count` items worth `value` each costs."""
    return max(LEAST_FEE, value * FEE_PERCENT // 100 * count)


def _config():
    body = [{"u8": TAX_PERCENT}, {"u8": FEE_PERCENT}, {"u8": 5}, {"u8": 2}, {"u8": 1}, {"str": "Common"}, {"u8": 2}, {"str": "Rare"},
            {"u8": len(CATEGORIES)}]
    for cid, name, levels, subs in CATEGORIES:
        body += [{"u8": cid}, {"str": name}, {"u8": len(levels)}] + [{"str": t} for t in levels]
        body += [{"u8": len(subs)}]
        for sid, sub in subs:
            body += [{"u8": sid}, {"str": sub}]
    return body


def _page(entries, page, head=()):
    """One page of `entries` (PAGE_SIZE a page): u32 pages, u32 the page,
    the listings; None for a page past the last."""
    pages = max(1, -(-len(entries) // PAGE_SIZE))
    if page >= pages:
        return None
    return list(head) + [{"u32": pages}, {"u32": page}] + _listings(entries[page * PAGE_SIZE:(page + 1) * PAGE_SIZE])


def listed_flags(template):
    """A listed item's flags: the piece's own (sellable as in a bag) and
    tradable, as its buyer will hold it."""
    return world_items.piece_flags(template) | TRADABLE


def listing_detail(entry):
    """A listing's item as its row shows it: name, refining, the damaged
    mark of its suffix, the level, the count; tradable and sellable as the
    piece is, for what an NPC pays for it."""
    n, template, name, kind, quality, icon, count, price, refine, suffix, _minutes, level = entry
    flags = listed_flags(template) | (DAMAGED if suffix else 0)
    return world_items.listed_detail(template, name, kind, quality, icon, count, level,
                                     world_base.sell_price(template), flags, refine)


DAMAGED = 0x2
NO_PAGE = "There is no such page."
NO_LISTING = "That listing is gone."
NO_GOLD = "You have too little gold for that listing."
NO_FEE = "You have too little gold for the listing fee."


MOST_OWN = 5
NOT_HELD = "That item is not in your bag."
NO_PRICE = "Name a price and a count you hold."
TOO_MANY = "You have %d listings already." % MOST_OWN
NOT_YOURS = "That listing is not yours."
BAG_FULL = "The bag is full."
# Listing numbers of what the player publishes; a day on the market.
FIRST_OWN, OWN_MINUTES = 100, 24 * 60


def _market(state):
    return state.modules.setdefault("world_auction", {})


# Listing numbers of the roles' starting listings on the board (apart from
# the sample's and from what players publish).
STARTING_FIRST = 1000


def start_listings(state, role=None, name=None):
    """The role's starting listings (the sample's own two) onto the board,
    once a role: another player's search shows them as the role's, as it
    does anything the role lists. Each keeps a piece of its own, which a
    withdrawal puts in the bag. Put up when a role is made (`role`, `name`:
    the made one, whichever the session plays), else for the entered role
    at its entry and at its first market request; the board marks whose
    are up. A made role's take the place of any its id had before."""
    made = role is not None
    with state.lock:
        if role is None:
            role = state.role
            # The entered role's own listings are on the board from now on.
            _market(state)["own"] = []
        if name is None:
            name = state.roles.get(role, {}).get("name", "")
        seller = (state.account, role)
    lock, board = _board(state)
    with lock:
        if made:
            # A role made again under the id of one deleted starts anew:
            # the deleted one's starting listings still up go with it.
            board["listings"] = [e for e in board.get("listings", []) if not (e.get("starting") and e["seller"] == seller)]
            board["started"] = [s for s in board.get("started", []) if s != list(seller)]
        elif list(seller) in board.get("started", []):
            return
    with state.lock:
        pieces = []
        for e in OWN_LISTINGS:
            _n, template, item_name, kind, quality, icon, count = e[:7]
            piece = world_inventory.item((0, template, state.next_number, count, item_name, kind, quality, icon,
                                          listed_flags(template)))
            # The level its row shows is the piece's own, as a listed bag piece's.
            piece[world_items.AT_LEVEL] = {"u8": e[11]}
            pieces.append((e, piece))
            state.next_number += 1
    lock, board = _board(state)
    with lock:
        started = board.setdefault("started", [])
        if list(seller) in started:
            return
        started.append(list(seller))
        for e, piece in pieces:
            n = board.get("starting_next", STARTING_FIRST)
            board["starting_next"] = n + 1
            board.setdefault("listings", []).append({"row": [n] + list(e[1:12]), "piece": piece, "seller": seller,
                                                     "name": name, "starting": True})


def on(state):
    """Whether the world has the market at all (its listings' answers)."""
    server = getattr(getattr(state, "conn", None), "server", None)
    return server is not None and "0x4004" in getattr(server, "script", {}).get("replies", {})


def _sample_own(state):
    """The sample's own listings the role still has (less any bought; the
    caller holds the lock)."""
    data = _market(state)
    if "own" not in data:
        data["own"] = [list(e) for e in OWN_LISTINGS]
    bought = data.get("bought", [])
    return [e for e in data["own"] if e[0] not in bought]


# ---- the board: the listings players publish, one market for every link

# The sales kept to tell a seller's late withdrawal why (the newest).
SOLD_KEPT = 64
SOLD = "That listing was sold."
OWN_LISTING = "That listing is yours: withdraw it instead."
SALE_FROM = BROKER[3]
SALE_TITLE = "Sold: %s"
SALE_TEXT = "%s bought your %s for %d gold. The market's tax of %d%% is %d gold; the rest is attached."


def _board(state):
    """(lock, board) of the listings players published: the server's, one
    for every link, under its own lock (no other lock is taken while it
    is held, nor is it taken under another); a session without a server
    keeps its own."""
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is not None and hasattr(server, "market_lock"):
        return server.market_lock, server.market
    return state.lock, _market(state).setdefault("board", {})


def _seller(state):
    """The player a session is to the board: (account, role)."""
    with state.lock:
        return state.account, state.role


def _posted(state, mine):
    """The board's listings (copies): the session's role's own (mine) or
    every one."""
    lock, board = _board(state)
    me = _seller(state)
    with lock:
        return [dict(e) for e in board.get("listings", []) if not mine or e["seller"] == me]


def _rows(posted, me):
    """Board listings as the market's entries: the row's twelve fields,
    the piece (for its own seller only: the refining his session keeps),
    the seller's name."""
    return [list(e["row"]) + [e["piece"] if e["seller"] == me else None, e["name"]] for e in posted]


def _claim(state, number, shelf="listings"):
    """The board's entry of that number on that shelf (its listings, the
    coin offers) taken off it, None when it is gone (bought or withdrawn
    meanwhile)."""
    lock, board = _board(state)
    with lock:
        entries = board.get(shelf, [])
        entry = next((e for e in entries if e["row"][0] == number), None)
        if entry is not None:
            entries.remove(entry)
        return entry


def _sold(state, entry):
    lock, board = _board(state)
    with lock:
        board["sold"] = (board.get("sold", []) + [(entry["row"][0], entry["seller"])])[-SOLD_KEPT:]


def _was_sold(state, wanted):
    """Whether a listing of the session's role of that id was sold."""
    lock, board = _board(state)
    me = _seller(state)
    with lock:
        return any(seller == me and _id(900 + n, 0x40)["hex"] == wanted for n, seller in board.get("sold", []))


def _own(state, posted=None):
    """The role's own listings: the sample's it still has, then those it
    published (`posted`, read from the board before the session's lock)."""
    if posted is None:
        posted = _posted(state, True)
    me = _seller(state)
    with state.lock:
        return _sample_own(state) + _rows(posted, me)


def _publish(state, body, reply_type):
    """A bag item listed on the board: the fee paid and the piece out of
    the bag under the session's lock, then the listing onto the board
    under the board's."""
    wanted = body[8:16].hex()
    count = int.from_bytes(body[16:18], "little") if len(body) >= 18 else 0
    price = _u32(body, 18)
    fee = 0
    posted = _posted(state, True)
    name = world_together.player(state)[1]
    with state.lock:
        record = next((r for r in state.bag if r[world_items.AT_ID].get("hex") == wanted), None)
        held = record[world_items.AT_COUNT]["u16"] if record is not None else 0
        if record is not None:
            fee = listing_fee(world_items.record_number(record, world_items.AT_PRICE, "u32", state), count)
        why = (NOT_HELD if record is None else NO_PRICE if count == 0 or count > held or price == 0
               else TOO_MANY if len(_sample_own(state)) + len(posted) >= MOST_OWN
               else NO_FEE if state.wallet.get("gold", 0) < fee else None)
        if why is None:
            state.pay("gold", fee)
            # The refining as the session has it (a refined piece's record
            # reads it); the level column the piece's own level, as its detail
            # shows it (0: none).
            field = lambda at, kind: world_items.record_number(record, at, kind, state)
            if count == held:
                piece = record
                state.bag.remove(record)
            else:
                # Part of a stack goes: the part listed is an item of its own.
                piece = copy.deepcopy(record)
                piece[world_items.AT_COUNT] = {"u16": count}
                piece[world_items.AT_ID] = world_inventory.item_id(state.next_number)
                state.next_number += 1
                record[world_items.AT_COUNT] = {"u16": held - count}
            row = [field(world_items.AT_TEMPLATE, "u32"), record[world_items.AT_NAME]["str"],
                   field(world_items.AT_KIND, "u8"), field(world_items.AT_QUALITY, "u8"),
                   field(world_items.AT_ICON, "u16"), count, price, field(world_items.AT_REFINE, "u16"), 0,
                   OWN_MINUTES, field(world_items.AT_LEVEL, "u8")]
            seller = (state.account, state.role)
    if why is not None:
        state.refuse(reply_type, why)
        return
    lock, board = _board(state)
    with lock:
        n = board.get("next", FIRST_OWN)
        board["next"] = n + 1
        board.setdefault("listings", []).append({"row": [n] + row, "piece": piece, "seller": seller, "name": name})
    state.send(reply_type, b"")
    state.money_push("gold", -fee)
    state.bag_push(1, world_state.BAG_REMOVED if count == held else world_state.BAG_CHANGED, [record])


def _withdraw(state, body, reply_type):
    wanted = body[8:16].hex()
    posted = next((e for e in _posted(state, True) if _id(900 + e["row"][0], 0x40)["hex"] == wanted), None)
    if posted is not None:
        _withdraw_posted(state, posted, reply_type)
        return
    back = None
    with state.lock:
        entry = next((e for e in _sample_own(state) if _id(900 + e[0], 0x40)["hex"] == wanted), None)
        if entry is not None:
            # A sample listing's goods, as new records (all or none); it
            # leaves the market's pages too, or it could be bought again.
            n, template, name, kind, quality, icon, count = entry[:7]
            back = state.place([(template, count, name, kind, quality, icon,
                                 world_items.piece_flags(template) | TRADABLE)])
            if back is not None:
                _market(state).setdefault("withdrawn", []).append(n)
                _market(state)["own"] = [e for e in _sample_own(state) if e is not entry]
    if entry is None:
        state.refuse(reply_type, SOLD if _was_sold(state, wanted) else NOT_YOURS)
        return
    if back is None:
        state.refuse(reply_type, BAG_FULL)
        return
    state.send(reply_type, b"")
    state.push_placed(*back)


def _withdraw_posted(state, posted, reply_type):
    """The role's listing off the board and its piece back in the bag: the
    room looked at first (only this link changes its bag), then the claim,
    so a sale meanwhile is refused as one and nothing moves."""
    piece = posted["piece"]
    with state.lock:
        stack, cell = state.room(state.bag, 1, piece[world_items.AT_TEMPLATE].get("u32"),
                                 piece[world_items.AT_KIND].get("u8") != 1)
    if stack is None and cell is None:
        state.refuse(reply_type, BAG_FULL)
        return
    if _claim(state, posted["row"][0]) is None:
        state.refuse(reply_type, SOLD)
        return
    with state.lock:
        back = _back_in_bag(state, piece)
    state.send(reply_type, b"")
    # Onto a stack the bag holds now, that stack's count changed.
    if back is piece:
        state.bag_push(1, world_state.BAG_ADDED, [back], 1)
    else:
        state.bag_push(1, world_state.BAG_CHANGED, [back])


def _back_in_bag(state, piece):
    """The listed piece back in the bag (the caller holds the lock): itself
    in the first free cell, or, a stackable one, onto its stack there; the
    bag record it went to, None when the bag has no room."""
    stack, cell = state.room(state.bag, 1, piece[world_items.AT_TEMPLATE].get("u32"),
                             piece[world_items.AT_KIND].get("u8") != 1)
    if stack is not None:
        stack[world_items.AT_COUNT] = {"u16": stack[world_items.AT_COUNT]["u16"] + piece[world_items.AT_COUNT]["u16"]}
        return stack
    if cell is None:
        return None
    piece[0] = {"u16": cell}
    state.bag.append(piece)
    return piece


def _on_sale(state):
    """The sample's listings no one has bought or withdrawn this session."""
    data = state.modules.get("world_auction", {})
    gone = set(data.get("bought", [])) | set(data.get("withdrawn", []))
    return [e for e in LISTINGS if e[0] not in gone]


def _standing(state):
    """Every listing on the market for the session: the sample's on sale,
    then the board's, each once (its seller's too, as any row)."""
    posted = _posted(state, False)
    with state.lock:
        return _on_sale(state) + _rows(posted, None)


def _goods(entry):
    n, template, name, kind, quality, icon, count = entry[:7]
    # Bought on the market, it may go on the market again, and sells as
    # the piece does.
    return [(template, count, name, kind, quality, icon, world_items.piece_flags(template) | TRADABLE)]


def _bought(state, entry, moved):
    """The buyer's records of a listing: at its refining (the caller holds
    the lock)."""
    for record in moved[0]:
        if entry[3] == 1:
            record[world_items.AT_REFINE] = {"u16": entry[8]}


def _buy(state, body, reply_type):
    """A listing bought: its price paid, its item into the bag as the
    listing described it, then gone from the market; short of the gold or
    of room, nothing moves."""
    wanted = body[8:16].hex()
    with state.lock:
        entry = next((e for e in _on_sale(state) if _id(900 + e[0], 0x40)["hex"] == wanted), None)
    if entry is None:
        _buy_posted(state, wanted, reply_type)
        return
    with state.lock:
        why = NO_GOLD if state.wallet.get("gold", 0) < entry[7] else None
        moved = None
        if why is None:
            moved = state.place(_goods(entry))
            why = BAG_FULL if moved is None else None
        if why is None:
            state.pay("gold", entry[7])
            _market(state).setdefault("bought", []).append(entry[0])
            _bought(state, entry, moved)
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")
    state.money_push("gold", -entry[7])
    state.push_placed(*moved)


def proceeds(price):
    """What a sale of that price gives its seller: the price less the tax."""
    return price - price * TAX_PERCENT // 100


def _buy_posted(state, wanted, reply_type):
    """A board listing bought: the buyer's gold and room looked at (only
    his link changes them), the listing claimed off the board (a second
    buyer finds it gone), then paid and placed; the seller's account gets
    the proceeds by mail."""
    me = _seller(state)
    posted = next((e for e in _posted(state, False) if _id(900 + e["row"][0], 0x40)["hex"] == wanted), None)
    row = posted["row"] if posted is not None else None
    with state.lock:
        why = (NO_LISTING if posted is None else OWN_LISTING if posted["seller"] == me
               else NO_GOLD if state.wallet.get("gold", 0) < row[7]
               else BAG_FULL if not state.has_room(state.bag, 1, _goods(row)) else None)
    if why is None and _claim(state, row[0]) is None:
        why = NO_LISTING
    if why is not None:
        state.refuse(reply_type, why)
        return
    with state.lock:
        moved = state.place(_goods(row))
        if moved is not None:
            state.pay("gold", row[7])
            _bought(state, row, moved)
    if moved is None:
        # Not reached while only this link fills its bag; the listing stands.
        lock, board = _board(state)
        with lock:
            board.setdefault("listings", []).append(posted)
        state.refuse(reply_type, BAG_FULL)
        return
    _sold(state, posted)
    state.send(reply_type, b"")
    state.money_push("gold", -row[7])
    state.push_placed(*moved)
    paid, name = row[7], row[2]
    tax = paid - proceeds(paid)
    world_together.post(state, posted["seller"][0], {
        "from": SALE_FROM, "title": SALE_TITLE % name, "items": [], "money": proceeds(paid), "reply": 0,
        "text": SALE_TEXT % (world_together.player(state)[1], name, paid, TAX_PERCENT, tax)})


def _level_band(low, main):
    """The levels of the level entry that starts at `low` (its text's first
    number, as the client sends it) in the main category `main` (any for 0);
    that level alone when none does."""
    for cid, _name, levels, _subs in CATEGORIES:
        for text in levels if main in (0, cid) else ():
            first, _, last = text.partition("-")
            if first.isdigit() and int(first) == low:
                return low, int(last) if last.isdigit() else low
    return low, low


def search_text(body, at):
    """The protocol string at `at` (u16 length, the bytes, one byte more),
    "" when the body is cut short."""
    if at + 2 > len(body):
        return ""
    n = int.from_bytes(body[at:at + 2], "little")
    return body[at + 2:at + 2 + n].decode("utf-8", "replace") if at + 2 + n <= len(body) else ""


def searched(entries, body):
    """The listings a 0x4004 body (after the NPC id) asks for: its main
    category, its level entry and its search text."""
    main = body[13] if len(body) > 13 else 0
    low = body[17] if len(body) > 17 else 0
    text = search_text(body, 20).strip().lower()
    band = _level_band(low, main) if low else None
    return [e for e in entries if (main == 0 or FILED.get(e[1]) == main)
            and (band is None or band[0] <= e[11] <= band[1]) and text in e[2].lower()]


def _u32(body, at):
    return int.from_bytes(body[at:at + 4], "little") if len(body) >= at + 4 else 0


def run(state, action, request, reply_type):
    """The market's answers that read the request (after the 8-byte NPC
    id): "page" the listings' page asked (u32), "price_check" the asked
    template's listings (u32 template, u32 page), "detail" the listing of
    the 8-byte id, "buy" that listing bought, "own" the player's listings,
    "publish" a bag item listed, "withdraw" an own listing taken back; the
    listings are the sample's still on sale this session and the board's."""
    body = request[12:] if request is not None else b""
    what = action.get("market")
    start_listings(state)
    if what in ("buy", "publish", "withdraw"):
        {"buy": _buy, "publish": _publish, "withdraw": _withdraw}[what](state, body, reply_type)
        return
    if what == "own":
        own = _own(state)
        with state.lock:
            rows = _listings(own, state, state.value("name"))
        head = [{"u8": 0}, {"u32": 1}, {"u32": 0}]
        state.send_body(reply_type, head + rows, request=request)
        return
    listings = _standing(state)
    if what == "detail":
        wanted = body[8:16].hex()
        own = _own(state)
        with state.lock:
            # His own first: a listed piece's detail is his session's.
            entry = next((e for e in own + listings if _id(900 + e[0], 0x40)["hex"] == wanted), None)
            piece = _piece(entry) if entry is not None else None
            fields = (None if entry is None else listing_detail(entry[:12]) if piece is None
                      else world_items.record_detail(piece, state))
        if fields is None:
            # His own listing sold meanwhile (his tab shows it till it is asked again).
            state.refuse(reply_type, SOLD if _was_sold(state, wanted) else NO_LISTING)
        else:
            state.send_body(reply_type, fields, request=request)
        return
    if what == "price_check":
        template = _u32(body, 8)
        fields = _page([e for e in listings if e[1] == template], _u32(body, 12), [{"u32": 0}])
    else:
        fields = _page(searched(listings, body), _u32(body, 8))
    if fields is None:
        state.refuse(reply_type, NO_PAGE)
        return
    state.send_body(reply_type, fields, request=request)


def _asked(market, reply):
    return {"do": "world", "op": "module", "module": "world_auction", "market": market, "reply": reply}


def replies():
    return {
        "0x400c": [success("0x400d", _config())],
        "0x4004": [_asked("page", "0x4005")],
        "0x4023": [_asked("price_check", "0x4024")],
        "0x4008": [_asked("own", "0x4009")],
        "0x4010": [_asked("detail", "0x4011")],
        "0x4006": [_asked("buy", "0x4007")],
        "0x4000": [_asked("publish", "0x4001")],
        "0x4002": [_asked("withdraw", "0x4003")],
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
