"""Trader Brisk's coupon shop (after a quick sale) over a loopback
connection: a purchase takes its price in coupons once and hands the goods
over; one the coupons fall short of is refused for want of coupons (the
code the coupon reminder answers) and takes nothing.
"""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_npc_shop as shop  # noqa: E402
from world_handovers_test import World, of  # noqa: E402

FLAGS = ("inventory", "bag", "npc_shop")
QUICK_SALE, BUY, MONEY_PUSH, BAG_PUSH = 0x2609, 0x2602, 0x350C, 0x2504
COUPON_KIND = 5
TRADER = bytes.fromhex(world_base.npc_hex(shop.MERCHANT[0]))


def goods(name):
    page, template, unit = next((p, t, u) for p, t, u, n, _k, _q, _i in shop.goods_entries() if n == name)
    return bytes.fromhex(shop.goods_id(page, template, unit)), shop.PRICES[template]


def coupon_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    client.ask(QUICK_SALE, TRADER + b"\x00\x00\x00")
    held = state.wallet["coupons"]
    for name, bought in (("Ember Blade", False), ("Plain Coat", True)):
        gid, price = goods(name)
        if (price <= held) != bought:
            faults.append("the sample's %s costs %d coupons of %d held: the check needs it %s" % (
                name, price, held, "affordable" if bought else "not"))
        before = state.wallet["coupons"]
        frames = client.ask(BUY, TRADER + gid)
        answer = of(frames, BUY + 1)
        pushes = [struct.unpack_from("<iI", b, 1) for _f, b in of(frames, MONEY_PUSH) if b[0] == COUPON_KIND]
        want = ([(-price, before - price)], 0, 1) if bought else ([], shop.NO_COUPONS_CODE, 0)
        if pushes != want[0] or [f for f, _b in answer] != [want[1]] or len(of(frames, BAG_PUSH)) != want[2] or \
                state.wallet["coupons"] != (before - price if bought else before):
            faults.append("the coupon shop's %s (%d coupons, %d held) answered %s, coupon pushes %s, %d bag pushes" % (
                name, price, before, [f for f, _b in answer], pushes, len(of(frames, BAG_PUSH))))
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((coupon_faults,), lambda: World(FLAGS))
    return world_details_test.printed(faults, "the coupon shop takes coupons, and refuses when they fall short")


if __name__ == "__main__":
    sys.exit(main())
