"""A gold shop's purchase of several pieces over a loopback connection: the
count the buyer typed is what he gets and pays for, each piece at the
shop's price (a count of 0 buys one); goods that stack join their stack,
pieces that do not take a cell each; a purchase the gold or the bag cannot
take whole is refused and takes nothing."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_npc_shop as shop  # noqa: E402

FLAGS = ("inventory", "bag", "npc_shop")
BUY, MONEY_PUSH, GOLD_KIND = 0x2602, 0x350C, 4
HALE = bytes.fromhex(world_base.npc_hex(world_base.NPCS[0][0]))


def goods(name):
    page, template, unit = next((p, t, u) for p, t, u, n, _k, _q, _i in shop.goods_entries() if n == name)
    return bytes.fromhex(shop.goods_id(page, template, unit)), shop.PRICES[template]


def held(client, name):
    """(pieces, cells) of that name in the bag."""
    rows = [count for _cell, n, count, _r in wh.listed(client, wh.BAG, 4).values() if n == name]
    return sum(rows), len(rows)


def count_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    # (case, goods, count asked, pieces got, cells taken, bought)
    for case, name, asked, pieces, cells, bought in [
        ("two potions", "Red potion", 2, 2, 0, True),
        ("a count of 0", "Blue potion", 0, 1, None, True),
        ("two coats", "Plain Coat", 2, 2, 2, True),
        ("more potions than the gold pays", "Red potion", 5000, 0, 0, False),
        ("more blades than the bag has cells", "Ember Blade", 1000, 0, 0, False),
    ]:
        gid, price = goods(name)
        gold, had = state.wallet["gold"], held(client, name)
        frames = client.ask(BUY, HALE + gid + struct.pack("<H", asked))
        flags = [f for f, _b in wh.of(frames, BUY + 1)]
        paid = [struct.unpack_from("<iI", b, 1)[0] for _f, b in wh.of(frames, MONEY_PUSH) if b[0] == GOLD_KIND]
        now = held(client, name)
        got = (now[0] - had[0], now[1] - had[1])
        want_cells = cells if cells is not None else got[1]
        want = ([0], [-price * pieces], (pieces, want_cells), gold - price * pieces) if bought else \
            ([flags[0] if flags and flags[0] else 1], [], (0, 0), gold)
        if (flags, paid, got, state.wallet["gold"]) != want:
            faults.append("%s (%d asked): answered %s, paid %s, the bag took (pieces, cells) %s, gold %d; "
                          "wanted %s" % (case, asked, flags, paid, got, state.wallet["gold"], want))
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((count_faults,), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "a shop's purchase gives and takes the count asked")


if __name__ == "__main__":
    sys.exit(main())
