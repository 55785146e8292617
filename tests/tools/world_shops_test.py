"""The mystery shop, the coin exchange and the cash shop's gift hold
together as one world: a mystery offer is sold once, for the price its list
names, with its box in the bag, and stays sold on the list asked again and
after a login again until a renewal puts it on sale again; a free renewal
spends one of the free renewals and starts the wait to the next, a paid one
takes its price. A purchase the wallet or the bag refuses, an offer sold
already, a free renewal before its time and a coin offer of the account's
own move nothing and say why. A gift takes its price once. The cash shop's
"Bought" counter on each goods follows its purchases, through a login."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_cash_shop as cs  # noqa: E402
import world_state  # noqa: E402
import world_supply  # noqa: E402


def mystery_list(state, script):
    """(free renewals, seconds, price, [(currency, price, sold, name)])."""
    _t, flag, body = wd.answer(state, script, "0x7b00", b"")
    assert flag == 0
    r = wd.Reader(body)
    free, seconds, price, n = r.take("B"), r.take("I"), r.take("I"), r.take("B")
    offers = []
    for _ in range(n):
        currency, cost, sold = r.take("B"), r.take("I"), r.take("B")
        r.take("I")
        r.take("8s")
        r.take("H")
        name = r.text()
        r.take("BBBHHHIIHIHB")
        offers.append((currency, cost, sold, name))
    return free, seconds, price, offers


def snapshot(state):
    return repr(state.bag), dict(state.wallet), repr(state.modules.get("world_cash_shop"))


def refused_whole(state, script, what, request_type, body, out, words=None):
    before = snapshot(state)
    _t, flag, said = wd.answer(state, script, request_type, body)
    text = wd.Reader(said).text() if said and flag != 0 else ""
    if flag == 0 or snapshot(state) != before or any(f[0] == 0x350c for f in state.conn.frames):
        out.append("%s was not refused whole (flag %d)" % (what, flag))
    elif not text or (words is not None and words not in text):
        out.append("%s was refused without why: %r" % (what, text))


def boxes(state):
    return wd.bag_counts(state).get(cs.mystery_template(0), 0)


def mystery_faults(state, script):
    out = []
    free, seconds, price, offers = mystery_list(state, script)
    if (free, seconds, [o[2] for o in offers]) != (2, 0, [0, 0, 0]):
        out.append("the first list: %r" % ((free, seconds, offers),))
    state.wallet.update(gold=100, diamonds=100)
    refused_whole(state, script, "a box beyond the gold", "0x7b02", b"\x01", out, "gold")
    diamonds, held = state.wallet["diamonds"], boxes(state)
    _t, flag, _b = wd.answer(state, script, "0x7b02", b"\x00")
    if flag != 0 or state.wallet["diamonds"] != diamonds - offers[0][1] or boxes(state) != held + 1:
        out.append("the first box: flag %d, diamonds %d to %d, boxes %d to %d" % (
            flag, diamonds, state.wallet["diamonds"], held, boxes(state)))
    refused_whole(state, script, "the first box bought again", "0x7b02", b"\x00", out, "already")
    refused_whole(state, script, "an offer not on the list", "0x7b02", b"\x07", out)
    if [o[2] for o in mystery_list(state, script)[3]] != [1, 0, 0]:
        out.append("the list asked again does not show the first box sold")
    wd.fill_bag(state)
    refused_whole(state, script, "a box into a full bag", "0x7b02", b"\x02", out, "full")
    # A free renewal: the offers on sale again, one free renewal fewer, an
    # hour to the next; a second free one is refused until then.
    _t, flag, _b = wd.answer(state, script, "0x7b04", b"\x00")
    free, seconds, _p, offers = mystery_list(state, script)
    if flag != 0 or free != 1 or not 0 < seconds <= cs.FREE_RENEW_SECONDS or [o[2] for o in offers] != [0, 0, 0]:
        out.append("after a free renewal: flag %d, %d free, %d seconds, %r" % (flag, free, seconds, offers))
    refused_whole(state, script, "a free renewal before its hour", "0x7b04", b"\x00", out)
    state.wallet["diamonds"] = price - 1
    refused_whole(state, script, "a paid renewal beyond the diamonds", "0x7b04", b"\x01", out, "diamonds")
    state.wallet["diamonds"] = price
    _t, flag, _b = wd.answer(state, script, "0x7b04", b"\x01")
    if flag != 0 or state.wallet["diamonds"] != 0:
        out.append("a paid renewal: flag %d, diamonds %d (had %d)" % (flag, state.wallet["diamonds"], price))
    return out


def coin_faults(state, script):
    out = []
    offer = bytes.fromhex(world_supply._id(800 + world_supply.OWN_OFFERS[0][0], 0x42)["hex"])
    state.wallet["diamonds"] = 1000
    refused_whole(state, script, "the account's own coin offer bought", "0x4037", b"\0" * 8 + offer, out, "own")
    return out


def gift_faults(state, script):
    out = []
    state.wallet["diamonds"] = 500
    body = struct.pack("<HH", 101, 1) + b"\x05\x00Rowan\x45"
    _t, flag, _b = wd.answer(state, script, "0x4e08", body)
    pushes = [f for f in state.conn.frames if f[0] == 0x350c]
    if flag != 0 or state.wallet["diamonds"] != 500 - cs.GOODS[0][4] or len(pushes) != 1:
        out.append("a gift: flag %d, diamonds 500 to %d, %d pushes" % (flag, state.wallet["diamonds"], len(pushes)))
    return out


def counters(state, script):
    """{goods id: the counter its cell shows} of the cash shop's page."""
    _t, flag, body = wd.answer(state, script, "0x4e02", struct.pack("<H", 3))
    assert flag == 0
    r = wd.Reader(body)
    r.take("H")
    r.text()
    out = {}
    for _ in range(r.take("H")):
        gid = r.take("H")
        r.text()
        r.take("B")
        r.text()
        r.take("BIIBBHBH")
        for _c in range(r.take("H")):
            r.take("I")
            r.text()
            r.take("H")
        r.take("B")
        for _p in range(r.take("H")):
            r.take("BHB")
        r.take("B")
        out[gid] = r.take("I")
        r.take("H")
    return out


def counter_faults(state, script):
    """The cells' "Bought" counter follows each purchase of the goods, a
    set's counting each of its goods; a refused one moves none."""
    out = []
    first = {g[0]: cs.SOLD_BEFORE for g in cs.GOODS}
    if counters(state, script) != first:
        out.append("the page before any purchase counts %s" % counters(state, script))
    steps = [  # what, diamonds before, request, body, the goods it counts
        ("the Star Cape bought", 1000, "0x4e06", struct.pack("<HH", 101, 1), [101]),
        ("the Wind Robe and Grey Horse as a set", 5000, "0x4e0a", struct.pack("<HHH", 2, 102, 103), [102, 103]),
        ("the Grey Horse short of diamonds", 0, "0x4e06", struct.pack("<HH", 103, 1), []),
    ]
    want = dict(first)
    for what, diamonds, request_type, body, counted in steps:
        state.wallet["diamonds"] = diamonds
        wd.answered(state, script, request_type, body, game_server.body_matches)
        for gid in counted:
            want[gid] += 1
        if counters(state, script) != want:
            out.append("after %s the page counts %s, not %s" % (what, counters(state, script), want))
    return out


def faults():
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    out = (mystery_faults(state, script) + coin_faults(state, script) + gift_faults(state, script)
           + counter_faults(state, script))
    state.stopped.set()
    kept, bought = mystery_list(state, script), counters(state, script)
    again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
    if mystery_list(again, script) != kept:
        out.append("a login again shows another mystery shop")
    if counters(again, script) != bought:
        out.append("a login again counts the cash shop's goods %s, not %s" % (counters(again, script), bought))
    return out


def main():
    return wd.printed(faults(), "the mystery shop, the coin exchange and the gift move what they say once")


if __name__ == "__main__":
    sys.exit(main())
