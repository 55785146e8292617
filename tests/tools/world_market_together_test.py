"""Players of several links meet on one auction market: a piece Aster lists
is in every player's search while it stands (once in his own), in his own
listings and no one else's; Lark buys it once, paying its price, and holds
it; the listing is gone from every search and from Aster's own; Aster is
told of a mail of Broker Ivo at once, and its gold (the price less the
market's tax) comes into his wallet once when he takes it. A second buyer
is refused with why and keeps his gold, the seller buying his own listing
too, and Aster's withdrawal after the sale is refused as one; two buyers
at once: one has it; a sale while the seller is away waits in his
mailbox for his next login. A purchase order of one player is filled by
another's supply, its items mailed to its publisher, once. A coin offer
of one player is bought by another, once, its diamonds mailed to its
publisher. The bought
piece's chat link, tapped by another
player, shows the holder's piece. A listing withdrawn before any sale leaves every
search and comes back to its seller's bag. A listed piece's level column
and its look carry the piece's own level."""

import os
import struct
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_auction  # noqa: E402
import world_base  # noqa: E402
import world_items  # noqa: E402
import world_mail  # noqa: E402
import world_supply  # noqa: E402

FLAGS = ("inventory", "bag", "mail", "auction", "supply")
LIST, OWN, BUY, PUBLISH, WITHDRAW, DETAIL, LINKED = 0x4004, 0x4008, 0x4006, 0x4000, 0x4002, 0x4010, 0x4409
THORNE = world_base.VETERAN_ROLE[0]
NPC = bytes(8)
of, text = wh.of, wh.text
PRICE = 700


def listing_id(n):
    return bytes.fromhex(world_auction._id(900 + n, 0x40)["hex"])


def search(client, words=""):
    """The search's first page (u32 pages, u32 page, u8 n, the listings)."""
    body = NPC + struct.pack("<IBBBBBBBB", 0, 50, 0, 0, 0, 0, 0, 0, 0) + text(words)
    (flag, reply), = of(client.ask(LIST, body), LIST + 1)
    return reply if flag == 0 else b""


def own(client):
    (_flag, reply), = of(client.ask(OWN, NPC + struct.pack("<BI", 50, 0)), OWN + 1)
    return reply


def shows(body, n):
    """How many rows of these listings name listing n."""
    return body.count(listing_id(n))


def answer(client, kind, body):
    """(flag, the refusal's text or None) of a request's own reply."""
    (flag, reply), = of(client.ask(kind, body), kind + 1)
    return flag, (wt.wd_string(reply, 0)[0] if flag else None)


def held(client, name):
    return sum(n for _c, held_name, n, _r in wh.listed(client, wh.BAG, 4).values() if held_name == name)


def piece(client):
    """(id hex, name) of a single piece of the bag the market takes."""
    return next((uid, name) for uid, (_c, name, n, _r) in wh.listed(client, wh.BAG, 4).items()
                if n == 1 and name == "Ember Blade")


def publish(client, uid):
    return answer(client, PUBLISH, NPC + bytes.fromhex(uid) + struct.pack("<HIB", 1, PRICE, 0))


def sale_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    thorne = wt.enter(w, "veteran", THORNE)
    uid, name = piece(aster)
    n = world_auction.FIRST_OWN
    if publish(aster, uid) != (0, None):
        return ["Aster's listing of his %s was refused" % name]
    # Standing: in every search once, in the seller's own listings only.
    seen = {who: shows(search(c, name), n) for who, c in (("Aster", aster), ("Lark", lark), ("Thorne", thorne))}
    if seen != {"Aster": 1, "Lark": 1, "Thorne": 1}:
        faults.append("the standing listing's rows in each search: %s" % seen)
    if b"Aster" not in search(lark, name):
        faults.append("Lark's search does not name Aster as the seller")
    if (shows(own(aster), n), shows(own(lark), n)) != (1, 0):
        faults.append("the own listings show it %d times for Aster, %d for Lark" % (shows(own(aster), n),
                                                                                    shows(own(lark), n)))
    (flag, detail), = of(lark.ask(DETAIL, NPC + listing_id(n)), DETAIL + 1)
    if flag or name.encode() not in detail:
        faults.append("Lark's look at the listing answered flag %d" % flag)
    if answer(aster, BUY, NPC + listing_id(n)) != (1, world_auction.OWN_LISTING):
        faults.append("Aster bought his own listing")
    # The sale: the buyer pays once and holds it; the seller hears of it.
    gold, blades, seller_gold = wt.gold(lark), held(lark, name), wt.gold(aster)
    before = set(wh.listed(lark, wh.BAG, 4))
    if answer(lark, BUY, NPC + listing_id(n)) != (0, None):
        faults.append("Lark's purchase was refused")
    if (gold - wt.gold(lark), held(lark, name) - blades) != (PRICE, 1):
        faults.append("Lark paid %d and holds %d more" % (gold - wt.gold(lark), held(lark, name) - blades))
    told = [struct.unpack("<H", b)[0] for _f, b in of(aster.marked(), wt.UNREAD)]
    if len(told) != 1:
        faults.append("Aster was told of the sale's mail %d times" % len(told))
    left = {who: shows(search(c, name), n) + shows(own(c), n) for who, c in (("Aster", aster), ("Lark", lark))}
    if left != {"Aster": 0, "Lark": 0}:
        faults.append("the sold listing still shows: %s" % left)
    # The second buyer and the seller's late withdrawal: refused, nothing moves.
    had = wt.gold(thorne)
    if answer(thorne, BUY, NPC + listing_id(n)) != (1, world_auction.NO_LISTING) or wt.gold(thorne) != had:
        faults.append("the second buyer was not refused whole")
    if answer(aster, DETAIL, NPC + listing_id(n)) != (1, world_auction.SOLD):
        faults.append("Aster's look at his sold listing is not told it was sold")
    stays = held(aster, name)
    if answer(aster, WITHDRAW, NPC + listing_id(n)) != (1, world_auction.SOLD) or held(aster, name) != stays:
        faults.append("Aster's withdrawal after the sale was not refused as one")
    # The proceeds: a mail of Broker Ivo whose gold comes in once.
    mails = [r for r in wt.inbox(aster) if r[1] == world_auction.SALE_FROM]
    if [c for _u, _s, c in mails] != [world_auction.SALE_TITLE % name] or told != [world_mail.unread_after(
            aster.link.state)]:
        faults.append("Aster's inbox after the sale: %s (told %s)" % (mails, told))
    (_flag, content), = of(aster.ask(wt.CONTENT, bytes.fromhex(mails[0][0]) if mails else bytes(8)), wt.CONTENT + 1)
    # Its tail: u32 gold, u32, u8 reply allowed, u8 taken, u32.
    if struct.unpack_from("<IIBB", content, len(content) - 14) != (world_auction.proceeds(PRICE), 0, 0, 0):
        faults.append("the sale's mail does not carry its gold, unanswerable")
    took = [answer(aster, wt.TAKE, bytes.fromhex(u))[0] for u, _s, _c in mails[:1] * 2]
    if took != [0, 1] or wt.gold(aster) - seller_gold != world_auction.proceeds(PRICE):
        faults.append("the sale's mail gave %d gold (%s), not %d" % (wt.gold(aster) - seller_gold, took,
                                                                      world_auction.proceeds(PRICE)))
    # The bought blade's link in a line of Lark's, tapped by Aster: Lark's piece.
    bought = sorted(set(wh.listed(lark, wh.BAG, 4)) - before)
    for uid, want in [(u, (0, name.encode())) for u in bought] + [("ff" * 8, (1, world_items.GONE_TEXT.encode()))]:
        (flag, detail), = of(aster.ask(LINKED, struct.pack("<I", wt.LARK) + bytes.fromhex(uid)), LINKED + 1)
        if flag != want[0] or want[1] not in detail:
            faults.append("Aster's tap on Lark's link of %s answered flag %d" % (uid, flag))
    if len(bought) != 1:
        faults.append("Lark's bag gained %d pieces" % len(bought))
    for c in (aster, lark, thorne):
        c.close()
    return faults


def race_faults(w):
    """Two buyers at once: one has the listing, the other is refused and
    keeps his gold; a withdrawal before any sale takes it off every search."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    thorne = wt.enter(w, "veteran", THORNE)
    uid, name = piece(aster)
    first, second = world_auction.FIRST_OWN, world_auction.FIRST_OWN + 1
    if publish(aster, uid) != (0, None):
        return ["Aster's listing was refused"]
    golds = (wt.gold(lark), wt.gold(thorne))
    answers = {}

    def buy(who, client):
        client.send(BUY, NPC + listing_id(first))
        answers[who] = [f for f, _b in of(client.marked(), BUY + 1)]
    buyers = [threading.Thread(target=buy, args=(who, c)) for who, c in (("Lark", lark), ("Thorne", thorne))]
    for t in buyers:
        t.start()
    for t in buyers:
        t.join(20)
    paid = (golds[0] - wt.gold(lark), golds[1] - wt.gold(thorne))
    if sorted(answers.values()) != [[0], [1]] or sorted(paid) != [0, PRICE]:
        faults.append("two buyers at once answered %s and paid %s" % (answers, paid))
    # Bought back by whoever had it, listed again, then withdrawn unsold.
    buyer = lark if answers.get("Lark") == [0] else thorne
    uid = next(u for u, (_c, held_name, _n, _r) in wh.listed(buyer, wh.BAG, 4).items() if held_name == name)
    if publish(buyer, uid) != (0, None) or shows(search(aster, name), second) != 1:
        faults.append("the bought piece, listed again, is not in Aster's search")
    had = held(buyer, name)
    if answer(buyer, WITHDRAW, NPC + listing_id(second)) != (0, None) or held(buyer, name) != had + 1:
        faults.append("the withdrawal before any sale did not bring the piece back")
    if shows(search(aster, name), second) or shows(own(buyer), second):
        faults.append("the withdrawn listing still shows")
    for c in (aster, lark, thorne):
        c.close()
    return faults


def away_faults(w):
    """A listing stands while its seller is away; sold then, its mail waits
    for his next login, once, and his listings there lack it."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    uid, name = piece(aster)
    n = world_auction.FIRST_OWN
    if publish(aster, uid) != (0, None):
        return ["Aster's listing was refused"]
    wt.log_out(aster)
    if shows(search(lark, name), n) != 1 or answer(lark, BUY, NPC + listing_id(n)) != (0, None):
        faults.append("the listing of Aster, away, was not bought")
    aster = wt.enter(w, "sample1", wt.ASTER)
    had = wt.gold(aster)
    mails = [r for r in wt.inbox(aster) if r[1] == world_auction.SALE_FROM]
    if len(mails) != 1 or len([r for r in wt.inbox(aster) if r[1] == world_auction.SALE_FROM]) != 1:
        faults.append("back in the world Aster's inbox holds %d sale mails" % len(mails))
    took = [answer(aster, wt.TAKE, bytes.fromhex(u))[0] for u, _s, _c in mails[:1]]
    if took != [0] or wt.gold(aster) - had != world_auction.proceeds(PRICE) or shows(own(aster), n):
        faults.append("back in the world the sale gave Aster %d gold (%s)" % (wt.gold(aster) - had, took))
    aster.close()
    lark.close()
    return faults


ORDER, ORDERS, OWN_ORDERS, SUPPLY, CANCEL = 0x4012, 0x4016, 0x4014, 0x401C, 0x401A
BLADE, COAT = 1201, 1301


def order_id(n):
    return bytes.fromhex(world_supply._id(700 + n, 0x41)["hex"])


def orders(client, kind):
    (_flag, reply), = of(client.ask(kind, NPC + struct.pack("<I", 0)), {ORDERS: 0xD041, OWN_ORDERS: 0xD040}[kind])
    return reply


def order_faults(w):
    """A purchase order of one player stands in every other's order list
    and his own orders, is filled by another's supply (his items out, its
    price in), its items mailed to its publisher; a filled one refuses a
    second supply and its cancel, and a cancel of one part filled gives
    back what it still wanted."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    first, second = world_supply.FIRST_OWN, world_supply.FIRST_OWN + 1
    gold = wt.gold(aster)
    if answer(aster, ORDER, NPC + struct.pack("<IIIB", BLADE, 1, 500, 0)) != (0, None) or gold - wt.gold(aster) != 525:
        return ["Aster's order of a blade was refused or cost %d" % (gold - wt.gold(aster))]
    seen = (orders(lark, ORDERS).count(order_id(first)), orders(aster, ORDERS).count(order_id(first)),
            orders(aster, OWN_ORDERS).count(order_id(first)), orders(lark, OWN_ORDERS).count(order_id(first)))
    if seen != (1, 0, 1, 0) or b"Aster" not in orders(lark, ORDERS):
        faults.append("the standing order in Lark's, Aster's list, Aster's and Lark's own: %s" % (seen,))
    supply = NPC + bytes([1]) + order_id(first) + struct.pack("<II", 0, 1)
    if answer(aster, SUPPLY, supply) != (1, world_supply.OWN_ORDER):
        faults.append("Aster supplied his own order")
    had, blades, aster_blades = wt.gold(lark), held(lark, "Ember Blade"), held(aster, "Ember Blade")
    if answer(lark, SUPPLY, supply) != (0, None) or (wt.gold(lark) - had, blades - held(lark, "Ember Blade")) != (500, 1):
        faults.append("Lark's supply was refused or moved %d gold" % (wt.gold(lark) - had))
    told = of(aster.marked(), wt.UNREAD)
    if answer(lark, SUPPLY, supply) != (1, world_supply.GONE) or orders(lark, ORDERS).count(order_id(first)):
        faults.append("the filled order took a second supply or still shows")
    if answer(aster, CANCEL, NPC + order_id(first)) != (1, world_supply.GONE) or wt.gold(aster) != gold - 525:
        faults.append("the filled order's cancel was not refused")
    mails = [r for r in wt.inbox(aster) if r[2] == world_supply.SUPPLY_TITLE % "Ember Blade"]
    took = [answer(aster, wt.TAKE, bytes.fromhex(u))[0] for u, _s, _c in mails[:1]]
    if len(told) != 1 or took != [0] or held(aster, "Ember Blade") != aster_blades + 1:
        faults.append("the supplied blade's mail: told %d, taken %s, Aster holds %d blades" % (
            len(told), took, held(aster, "Ember Blade")))
    # Two coats wanted at 100, one supplied, the order cancelled: 100 back.
    answer(aster, ORDER, NPC + struct.pack("<IIIB", COAT, 2, 100, 0))
    if answer(lark, SUPPLY, NPC + bytes([1]) + order_id(second) + struct.pack("<II", 0, 1)) != (0, None):
        faults.append("Lark's coat was not supplied")
    gold = wt.gold(aster)
    if answer(aster, CANCEL, NPC + order_id(second)) != (0, None) or wt.gold(aster) - gold != 100:
        faults.append("the part-filled order's cancel gave back %d gold, not 100" % (wt.gold(aster) - gold))
    aster.close()
    lark.close()
    return faults


COIN_MARKET, COIN_OWN, COIN_OFFER, COIN_WITHDRAW, COIN_BUY = 0x4035, 0x4034, 0x4030, 0x4032, 0x4037


def coin_id(n):
    return bytes.fromhex(world_supply._id(800 + n, 0x42)["hex"])


def coin_rows(client, kind):
    """The coin exchange's market pages (no bounds) or the account's own offers."""
    body = NPC + struct.pack("<BIIIB", 10, 0, 0, 0, 0) if kind == COIN_MARKET else NPC + struct.pack("<BI", 10, 0)
    (_flag, reply), = of(client.ask(kind, body), {COIN_MARKET: 0xD045, COIN_OWN: 0xD044}[kind])
    return reply


def diamonds(client):
    return client.link.state.value("diamonds")


def coin_faults(w):
    """A coin offer of one player stands in every market's pages and its
    publisher's own offers; another player buys it once (his diamonds out,
    its gold in), a second buyer and the publisher's late withdrawal are
    refused, and the diamonds come to the publisher by a letter of Broker
    Ivo, taken once; an offer withdrawn before any sale leaves every page
    and gives its gold back."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    thorne = wt.enter(w, "veteran", THORNE)
    n = world_supply.FIRST_OWN_OFFER
    gold = wt.gold(lark)
    if answer(lark, COIN_OFFER, NPC + struct.pack("<IIB", 300, 7, 0)) != (0, None) or gold - wt.gold(lark) != 300:
        return ["Lark's coin offer was refused or took %d gold" % (gold - wt.gold(lark))]
    seen = {who: (coin_rows(c, COIN_MARKET).count(coin_id(n)), coin_rows(c, COIN_OWN).count(coin_id(n)))
            for who, c in (("Aster", aster), ("Lark", lark), ("Thorne", thorne))}
    if seen != {"Aster": (1, 0), "Lark": (1, 1), "Thorne": (1, 0)}:
        faults.append("the standing coin offer in each market and own offers: %s" % seen)
    if answer(lark, COIN_BUY, NPC + coin_id(n)) != (1, world_supply.OWN_OFFER_BOUGHT):
        faults.append("Lark bought his own coin offer")
    had = (wt.gold(aster), diamonds(aster))
    if answer(aster, COIN_BUY, NPC + coin_id(n)) != (0, None) or (
            wt.gold(aster) - had[0], had[1] - diamonds(aster)) != (300, 7):
        faults.append("Aster's purchase moved %d gold and %d diamonds" % (wt.gold(aster) - had[0],
                                                                         had[1] - diamonds(aster)))
    told = of(lark.marked(), wt.UNREAD)
    kept = (wt.gold(thorne), diamonds(thorne))
    if answer(thorne, COIN_BUY, NPC + coin_id(n)) != (1, world_supply.OFFER_GONE) or (
            wt.gold(thorne), diamonds(thorne)) != kept:
        faults.append("the second buyer of the coin offer was not refused whole")
    gold = wt.gold(lark)
    if answer(lark, COIN_WITHDRAW, NPC + coin_id(n)) != (1, world_supply.OFFER_GONE) or wt.gold(lark) != gold:
        faults.append("Lark's withdrawal of his sold offer was not refused")
    left = {who: coin_rows(c, COIN_MARKET).count(coin_id(n)) + coin_rows(c, COIN_OWN).count(coin_id(n))
            for who, c in (("Aster", aster), ("Lark", lark))}
    if left != {"Aster": 0, "Lark": 0}:
        faults.append("the bought coin offer still shows: %s" % left)
    mails = [r for r in wt.inbox(lark) if r[2] == world_supply.COIN_SOLD_TITLE % 300]
    had = diamonds(lark)
    took = [answer(lark, wt.TAKE, bytes.fromhex(u))[0] for u, _s, _c in mails[:1] * 2]
    if len(told) != 1 or took != [0, 1] or diamonds(lark) - had != 7:
        faults.append("the coin sale's letter: told %d, taken %s, %d diamonds in" % (len(told), took,
                                                                                  diamonds(lark) - had))
    # Withdrawn before a sale: off every page, the gold back once.
    gold = wt.gold(lark)
    answer(lark, COIN_OFFER, NPC + struct.pack("<IIB", 200, 5, 0))
    if answer(lark, COIN_WITHDRAW, NPC + coin_id(n + 1)) != (0, None) or wt.gold(lark) != gold:
        faults.append("Lark's withdrawn offer gave back %d of its 200 gold" % (wt.gold(lark) - gold + 200))
    if coin_rows(aster, COIN_MARKET).count(coin_id(n + 1)) or answer(aster, COIN_BUY, NPC + coin_id(n + 1))[0] != 1:
        faults.append("the withdrawn coin offer still shows or sells")
    for c in (aster, lark, thorne):
        c.close()
    return faults


def level_faults(w):
    """The level column of a listed piece, in another's search, and the
    required level of his look at it: the piece's own (0 none), whatever
    level the sample world's pieces carry."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    uid, name = piece(aster)
    n = world_auction.FIRST_OWN
    with aster.link.state.lock:
        world_items.record_of(aster.link.state.bag, uid)[world_items.AT_LEVEL] = {"u8": 17}
    if publish(aster, uid) != (0, None):
        return ["Aster's listing was refused"]
    # A row's tail: u32 minutes, the seller, u32 price, u8 level, u8, u8 refine, u8 suffix.
    rows = search(lark, name)
    at = rows.find(wh.text("Aster") + struct.pack("<I", PRICE))
    shown = rows[at + len(wh.text("Aster")) + 4] if at >= 0 else None
    if shown != 17:
        faults.append("Lark's search shows the level %s for a piece of level 17" % shown)
    (flag, detail), = of(lark.ask(DETAIL, NPC + listing_id(n)), DETAIL + 1)
    # The detail: u32 template, u16 icon, the name, u16 count, i16 level.
    after = wt.wd_string(detail, 6)[1] if not flag else 0
    level = struct.unpack_from("<h", detail, after + 2)[0] if not flag else None
    if level != 17:
        faults.append("Lark's look at the listing asks level %s, not 17" % level)
    aster.close()
    lark.close()
    return faults


def main():
    faults = wd.each_world((sale_faults, race_faults, away_faults, order_faults, coin_faults, level_faults),
                           lambda: wh.World(FLAGS))
    return wd.printed(faults, "one auction market for every player: a listing stands, sells once and pays its seller")


if __name__ == "__main__":
    sys.exit(main())
