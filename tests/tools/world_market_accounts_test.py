"""What two accounts meet on the market and at a new role's start: a role
made after the account's other was deleted enters with the gold a first
role enters with; one piece reads alike (sellable or not) in its owner's
bag and in another player's look at its listing; the listings an account's
role starts with stand in another account's search once, under that
role's name."""

import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_role_deletion_test as rd  # noqa: E402
import world_market_together_test as mt  # noqa: E402
import game_server  # noqa: E402
import world_auction  # noqa: E402
import world_base  # noqa: E402
import world_items  # noqa: E402

FLAGS = mt.FLAGS
MADE = world_base.NEW_ROLE_ID
DETAIL, BAG_DETAIL = 0x4010, 0x2515
# The sellable and tradable bytes of an item detail: after u32 template,
# u16 icon, the name (u16 length, its bytes, a closing byte), u16 count, u16 level, u8 quality.


def sell_marks(detail):
    n = struct.unpack_from("<H", detail, 6)[0]
    at = 8 + n + 1 + 2 + 2 + 1
    return detail[at], detail[at + 1]


def start_faults(w):
    """newcomer's first made role and the one made after it was deleted
    enter alike: the same gold."""
    faults, golds = [], []
    for name in ("Pell", "Wren"):
        c = rd.link(w, "newcomer")
        if rd.create(c, "newcomer", name)[0] != 0:
            return ["%s's creation was refused" % name]
        c.close()
        c = wt.enter(w, "newcomer", MADE)
        golds.append(wt.gold(c))
        if name == "Pell" and rd.delete(c, MADE) != [(0, "The role was deleted.")]:
            faults.append("Pell's deletion was refused")
        c.close()
    if golds[0] != golds[1]:
        faults.append("the role made after the deletion entered with %d gold, the first with %d" % tuple(golds[::-1]))
    return faults


def pelt(client):
    return next(uid for uid, (_c, name, _n, _r) in wh.listed(client, wh.BAG, 4).items() if name == "Wolf Pelt")


def detail_faults(w):
    """Aster's Wolf Pelt: as his bag reads it, as Lark's look at it listed
    reads it, as the sample's listed pelt reads it."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    uid = pelt(aster)
    state = aster.link.state
    with state.lock:
        record = next(r for r in state.bag if r[world_items.AT_ID]["hex"] == uid)
        bag = game_server.encode_body(world_items.record_detail(record, state), None, state)
    if mt.answer(aster, mt.PUBLISH, mt.NPC + bytes.fromhex(uid) + struct.pack("<HIB", 1, 900, 0)) != (0, None):
        return ["Aster's pelt was not listed"]
    looks = {"the bag": sell_marks(bag)}
    for what, n in (("Lark's look at Aster's listing", world_auction.FIRST_OWN), ("the sample's listed pelt", 9)):
        (flag, body), = wh.of(lark.ask(DETAIL, mt.NPC + mt.listing_id(n)), DETAIL + 1)
        looks[what] = sell_marks(body) if flag == 0 else "refused"
    if len(set(looks.values())) != 1:
        faults.append("one Wolf Pelt reads (sellable, tradable) unlike: %s" % looks)
    for c in (aster, lark):
        c.close()
    return faults


def row_seller(body, at):
    """The seller's name of the listing row whose id stands at `at`: after
    the id the item record (u32 template, 8-byte id, u16 count, the name,
    then 26 bytes), u32 seconds left, the seller."""
    at += 8 + 4 + 8 + 2
    at += 2 + struct.unpack_from("<H", body, at)[0] + 1
    at += 26 + 4
    return body[at + 2:at + 2 + struct.unpack_from("<H", body, at)[0]].decode("utf-8")


def listing_ids(body):
    """The listing ids of an answer's rows (each 7 bytes and the kind 0x40)."""
    ids = [bytes.fromhex(world_auction._id(900 + k, 0x40)["hex"]) for k in range(3000)]
    return [i for i in ids if i in body]


def starting_faults(w):
    """Each account's starting listings: in the other account's search
    once, its row naming the account's role as the seller."""
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    for who, seller, other in (("Aster", aster, lark), ("Lark", lark, aster)):
        own = mt.own(seller)
        for entry in world_auction.OWN_LISTINGS:
            name = entry[2]
            found = mt.search(other, name)
            mine = [i for i in listing_ids(own) if name.encode() in own[own.index(i):own.index(i) + 60]]
            sellers = [row_seller(found, m.start()) for i in mine for m in re.finditer(re.escape(i), found)]
            if len(mine) != 1 or sellers != [who]:
                faults.append("%s's own %s (%d in his listings) in the other account's search: sellers %s"
                              % (who, name, len(mine), sellers))
    for c in (aster, lark):
        c.close()
    return faults


def main():
    faults = wd.each_world((start_faults, detail_faults, starting_faults), lambda: wh.World(FLAGS))
    return wd.printed(faults, "one market for every account, a listed piece read as in its bag, a new role started as the first")


if __name__ == "__main__":
    sys.exit(main())
