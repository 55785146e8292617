"""The auction market and the coin exchange hold together as one world: a
listing pays its fee
(as the publishing form shows it) and takes its piece out of the bag; a
withdrawn listing brings its goods back once and is gone from the market's
pages, so it cannot be bought afterwards; a bought listing is paid once,
comes into the bag as the listing described it and is gone for the
account. A coin offer holds the gold it offers until withdrawn, and a
bought offer is paid once and gone. A listing, an offer, a withdrawal or a
purchase the world refuses (no price, too little gold or diamonds, a full
bag, gone) moves nothing; a login again keeps what the markets left."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world  # noqa: E402
import world_auction  # noqa: E402
import world_items  # noqa: E402
import world_state  # noqa: E402
import world_supply  # noqa: E402

NPC = b"\0" * 8
PELT, COAT_LISTING, DAGGER_LISTING, BLADE_LISTING = 4001, 2, 4, 1
# The role's starting listings (the sample's own coat and rubies) on the board.
OWN_COAT, OWN_RUBY = world_auction.STARTING_FIRST, world_auction.STARTING_FIRST + 1


def listing_id(n):
    return bytes.fromhex(world_auction._id(900 + n, 0x40)["hex"])


def ask(state, script, request_type, body):
    return wd.answer(state, script, request_type, NPC + body)


def publish(state, script, uid_hex, count, price):
    return ask(state, script, "0x4000", bytes.fromhex(uid_hex) + struct.pack("<HIB", count, price, 0))


def record_of(state, template):
    return next((r for r in reversed(state.bag) if r[world_items.AT_TEMPLATE]["u32"] == template), None)


def on_sale(state):
    return [e[0] for e in world_auction._on_sale(state)]


def own(state):
    return [e[0] for e in world_auction._own(state)]


def snapshot(state):
    return (repr(state.bag), dict(state.wallet), own(state), on_sale(state))


def gold_pushes(state):
    return [struct.unpack_from("<BiI", body)[1] for kind, _f, body in state.conn.frames if kind == 0x350c]


def refused_whole(state, script, what, request_type, body, out):
    before = snapshot(state)
    _t, flag, _b = ask(state, script, request_type, body)
    if flag == 0 or snapshot(state) != before or gold_pushes(state):
        out.append("%s was not refused whole (flag %d)" % (what, flag))


def listing_faults(state, script):
    out = []
    pelt = record_of(state, PELT)
    uid = pelt[world_items.AT_ID]["hex"]
    value = world_items.record_number(pelt, world_items.AT_PRICE, "u32", state)
    fee = world_auction.listing_fee(value, 1)
    # No price, then too little gold for the fee: nothing moves.
    refused_whole(state, script, "a listing without a price", "0x4000",
                  bytes.fromhex(uid) + struct.pack("<HIB", 1, 0, 0), out)
    gold = state.wallet["gold"]
    state.wallet["gold"] = fee - 1
    refused_whole(state, script, "a listing short of its fee", "0x4000",
                  bytes.fromhex(uid) + struct.pack("<HIB", 1, 30, 0), out)
    state.wallet["gold"] = gold
    _t, flag, _b = publish(state, script, uid, 1, 30)
    if flag != 0 or pelt in state.bag:
        out.append("the listed Wolf Pelt stayed in the bag (flag %d)" % flag)
    if state.wallet["gold"] != gold - fee or gold_pushes(state) != [-fee]:
        out.append("the listing took %d gold and told %s; its fee is %d" % (gold - state.wallet["gold"],
                                                                          gold_pushes(state), fee))
    listed = own(state)[-1]
    # Withdrawn with a full bag: refused, the listing kept; with room, the
    # same piece back and the fee kept.
    saved = list(state.bag)
    wd.fill_bag(state)
    refused_whole(state, script, "a withdrawal into a full bag", "0x4002", listing_id(listed), out)
    state.bag[:] = saved
    gold = state.wallet["gold"]
    _t, flag, _b = ask(state, script, "0x4002", listing_id(listed))
    back = record_of(state, PELT)
    if flag != 0 or back is None or back[world_items.AT_ID]["hex"] != uid or listed in own(state):
        out.append("the withdrawn Wolf Pelt did not come back as itself (flag %d)" % flag)
    if state.wallet["gold"] != gold:
        out.append("the withdrawal moved the wallet by %d" % (state.wallet["gold"] - gold))
    # Listed again, and a pelt found meanwhile: the withdrawn one goes onto
    # that stack, and the push says the stack changed.
    publish(state, script, uid, 1, 30)
    listed = own(state)[-1]
    state.place([(PELT, 2, "Wolf Pelt", 3, 0, PELT)])
    found = record_of(state, PELT)
    ask(state, script, "0x4002", listing_id(listed))
    pushed = [body[0] for kind, _f, body in state.conn.frames if kind == world_state.BAG_ADD]
    if found[world_items.AT_COUNT]["u16"] != 3 or pushed != [world_state.BAG_CHANGED]:
        out.append("a pelt withdrawn onto a stack of 2 made it %d, told as %s" % (found[world_items.AT_COUNT]["u16"],
                                                                                pushed))
    return out


def sample_listing_faults(state, script):
    out = []
    coats = sum(1 for r in state.bag if r[world_items.AT_TEMPLATE]["u32"] == 1301)
    saved = list(state.bag)
    wd.fill_bag(state)
    ask(state, script, "0x4008", struct.pack("<BI", 50, 0))
    refused_whole(state, script, "the starting coat's withdrawal into a full bag", "0x4002", listing_id(OWN_COAT),
                  out)
    state.bag[:] = saved
    _t, flag, _b = ask(state, script, "0x4002", listing_id(OWN_COAT))
    now = sum(1 for r in state.bag if r[world_items.AT_TEMPLATE]["u32"] == 1301)
    if flag != 0 or now != coats + 1 or OWN_COAT in own(state):
        out.append("the withdrawn starting coat: flag %d, %d coats in the bag (had %d)" % (flag, now, coats))
    standing = [e[0] for e in world_auction._standing(state)]
    if OWN_COAT in standing or COAT_LISTING not in standing:
        out.append("after the own coat's withdrawal the market's coats are %s" % [n for n in standing
                                                                                 if n in (OWN_COAT, COAT_LISTING)])
    refused_whole(state, script, "a purchase of the withdrawn coat", "0x4006", listing_id(OWN_COAT), out)
    return out


def list_query(main=0, low=0, text=""):
    words = text.encode("utf-8")
    return (struct.pack("<IBBBBBBBB", 0, 50, main, 0, 0, 0, low, low, 0) + struct.pack("<H", len(words)) + words
            + b"\x45")


def search_faults(state, script):
    """The listing page's filters choose what it shows: the main category by
    its id, a level entry by its first number, a name by any part of it."""
    out = []
    cases = [
        ({}, [1, 2, 3, 4, 5, 6, 7, 8, 9, OWN_COAT, OWN_RUBY]),
        ({"main": 7}, [1, 4]),
        ({"main": 7, "low": 30}, [1]),
        ({"main": 7, "low": 1}, [4]),
        ({"text": "ruby"}, [3, OWN_RUBY]),
        ({"text": " Potion"}, [6, 8]),
        ({"main": 7, "text": "Ruby"}, []),
        ({"low": 45}, []),
    ]
    for asked, want in cases:
        _t, flag, body = ask(state, script, "0x4004", list_query(**asked))
        got = [e[0] for e in world_auction.searched(world_auction._standing(state), NPC + list_query(**asked))]
        shown = body[8] if flag == 0 and len(body) > 8 else None
        if got != want or shown != min(len(want), world_auction.PAGE_SIZE):
            out.append("the listings asked %s were %s, %s on the page; want %s" % (asked, got, shown, want))
    # Rowan sells the market's listings; the player's own are the player's.
    _t, _f, market = ask(state, script, "0x4004", list_query())
    _t, _f, mine = ask(state, script, "0x4008", struct.pack("<BI", 50, 0))
    name = state.value("name").encode("utf-8")
    if b"Rowan" not in market or b"Sold by" in market or name not in mine or b"Rowan" in mine:
        out.append("the sellers named: market %s, own %s" % (b"Rowan" in market, name in mine))
    return out


def order_query(text, filtered=1):
    words = text.encode("utf-8")
    return struct.pack("<IBBBBBBBB", 0, 50, 0, filtered, 7, 3, 0, 0, 0) + struct.pack("<H", len(words)) + words + b"\x45"


def coin_query(lower, upper):
    return struct.pack("<BIIIB", 50, 0, lower, upper, 0)


def other_search_faults(state, script):
    """The purchase orders' search finds by name (its category bytes name the
    first category before any choice, so they filter nothing); the coin
    exchange's bounds keep the offers of that much gold; a buyer is named,
    not described."""
    out = []
    for (text, filtered), want in ((("ruby", 1), ["Ruby"]), (("ruby", 0), ["Ruby", "Plain Coat", "Ember Blade"]),
                                   (("", 1), ["Ruby", "Plain Coat", "Ember Blade"]), (("axe", 1), [])):
        asked = order_query(text, filtered)
        got = [o[2] for o in world_supply.searched_orders(world_supply.ORDERS, NPC + asked)]
        _t, flag, body = ask(state, script, "0x4016", asked)
        shown = body[8] if flag == 0 and len(body) > 8 else None
        if got != want or shown != len(want):
            out.append("the orders asked %r (filter %d) were %s, %s on the page; want %s" % (text, filtered, got, shown,
                                                                                          want))
    for (lower, upper), want in (((0, 0), [1, 2, 3]), ((10000, 100000), [1]), ((100000, 0), [2]), ((1, 8999), [])):
        got = [o[0] for o in world_supply.coin_offers_within(world_supply.OFFERS, NPC + coin_query(lower, upper))]
        _t, flag, body = ask(state, script, "0x4035", coin_query(lower, upper))
        shown = body[8] if flag == 0 and len(body) > 8 else None
        if got != want or shown != len(want):
            out.append("the coin offers from %d to %d were %s, %s on the page; want %s" % (lower, upper, got, shown,
                                                                                       want))
    _t, _f, body = ask(state, script, "0x4016", order_query("", 0))
    if b"Wanted by" in body or b"Rowan" not in body:
        out.append("the orders' buyer is not named Rowan")
    return out


def purchase_faults(state, script):
    out = []
    gold = state.wallet["gold"]
    refused_whole(state, script, "a purchase beyond the gold", "0x4006", listing_id(BLADE_LISTING), out)
    saved = list(state.bag)
    wd.fill_bag(state)
    refused_whole(state, script, "a purchase into a full bag", "0x4006", listing_id(DAGGER_LISTING), out)
    state.bag[:] = saved
    price, refine = world_auction.LISTINGS[DAGGER_LISTING - 1][7], world_auction.LISTINGS[DAGGER_LISTING - 1][8]
    held = len(state.bag)
    _t, flag, _b = ask(state, script, "0x4006", listing_id(DAGGER_LISTING))
    dagger = state.bag[-1] if len(state.bag) == held + 1 else None
    if flag != 0 or dagger is None or state.wallet["gold"] != gold - price or gold_pushes(state) != [-price]:
        out.append("the bought dagger: flag %d, the bag %d to %d, the gold %d to %d" % (
            flag, held, len(state.bag), gold, state.wallet["gold"]))
        return out
    if world_items.record_number(dagger, world_items.AT_REFINE, "u16", state) != refine:
        out.append("the dagger listed at +%d came at +%d" % (
            refine, world_items.record_number(dagger, world_items.AT_REFINE, "u16", state)))
    if not dagger[world_items.AT_FLAGS]["u32"] & world_items.FLAG_TRADABLE:
        out.append("the bought dagger cannot go on the market again")
    refused_whole(state, script, "the dagger bought twice", "0x4006", listing_id(DAGGER_LISTING), out)
    return out


def offer_id(n):
    return bytes.fromhex(world_supply._id(800 + n, 0x42)["hex"])


def coins(state):
    """The offers on the exchange's pages and the account's own (the sample's
    and those it put on the board)."""
    mine = [o["row"][0] for o in world_supply._coins_posted(state, True)]
    return ([o[0] for o in world_supply._market_rows(state)],
            [o[0] for o in world_supply._coins(state)["coin_own"]] + mine)


def exchange_faults(state, script):
    out = []
    gold, diamonds = state.wallet["gold"], state.wallet["diamonds"]
    _t, flag, _b = ask(state, script, "0x4037", offer_id(2))
    n, got, price, _m = world_supply.OFFERS[1]
    if flag != 0 or state.wallet["gold"] != gold + got or state.wallet["diamonds"] != diamonds - price:
        out.append("the bought coin offer: flag %d, gold %d to %d, diamonds %d to %d" % (
            flag, gold, state.wallet["gold"], diamonds, state.wallet["diamonds"]))
    if n in coins(state)[0]:
        out.append("the bought coin offer is still on the exchange's pages")
    refused_whole(state, script, "a coin offer bought twice", "0x4037", offer_id(2), out)
    kept = state.wallet["diamonds"]
    state.wallet["diamonds"] = world_supply.OFFERS[2][2] - 1
    refused_whole(state, script, "a coin offer beyond the diamonds", "0x4037", offer_id(3), out)
    state.wallet["diamonds"] = kept
    # An offer of the player's: its gold held until withdrawn.
    gold = state.wallet["gold"]
    for what, offer in (("an offer of no diamonds", (500, 0)), ("an offer beyond the gold", (gold + 1, 5))):
        refused_whole(state, script, what, "0x4030", struct.pack("<IIB", offer[0], offer[1], 0), out)
    _t, flag, _b = ask(state, script, "0x4030", struct.pack("<IIB", 500, 5, 0))
    made = coins(state)[1][-1]
    if flag != 0 or state.wallet["gold"] != gold - 500 or gold_pushes(state) != [-500]:
        out.append("an offer of 500 gold: flag %d, the gold %d to %d" % (flag, gold, state.wallet["gold"]))
    # The own page's count is the offers it lists (the window shows it as 2/3).
    _t, _f, page = ask(state, script, "0x4034", struct.pack("<BI", 50, 0))
    listed = page[9] if len(page) > 9 else None
    if page[:1] != bytes([len(coins(state)[1])]) or listed != len(coins(state)[1]):
        out.append("the own offers' page counts %d and lists %s of %d" % (page[0], listed, len(coins(state)[1])))
    _t, flag, _b = ask(state, script, "0x4032", offer_id(made))
    if flag != 0 or state.wallet["gold"] != gold or made in coins(state)[1]:
        out.append("the withdrawn offer: flag %d, the gold %d (had %d)" % (flag, state.wallet["gold"], gold))
    refused_whole(state, script, "an offer withdrawn twice", "0x4032", offer_id(made), out)
    # The sample's own offer withdrawn leaves the pages: never bought after.
    ask(state, script, "0x4032", offer_id(1))
    if 1 in coins(state)[0]:
        out.append("the withdrawn sample offer is still on the exchange's pages")
    refused_whole(state, script, "a purchase of the withdrawn sample offer", "0x4037", offer_id(1), out)
    return out


def faults():
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    state.wallet["gold"] = 2000
    out = (search_faults(state, script) + other_search_faults(state, script) + listing_faults(state, script) + sample_listing_faults(state, script)
           + purchase_faults(state, script)
           + exchange_faults(state, script))
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
    if (on_sale(again), own(again), coins(again), again.wallet) != (on_sale(state), own(state), coins(state),
                                                                     state.wallet):
        out.append("a login again shows another market, exchange or wallet")
    for n in (OWN_COAT, DAGGER_LISTING):
        refused_whole(again, script, "listing %d after a login again" % n, "0x4006", listing_id(n), out)
    refused_whole(again, script, "the bought coin offer after a login again", "0x4037", offer_id(2), out)
    return out


def main():
    return wd.printed(faults())


if __name__ == "__main__":
    sys.exit(main())
