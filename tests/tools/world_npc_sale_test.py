"""Goods bought at an NPC shop can be sold back from the bag: the sale takes
the piece out of the session's bag and pays its record's price into the
gold, once; a piece not in the bag, a piece without the sellable mark and a
second sale of the same piece are refused and change nothing; a relogin
keeps what the sale left."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
import world_inventory  # noqa: E402
import world_items  # noqa: E402
import world_state  # noqa: E402

# Plain Coats: equipment, each bought one a record of its own.
COAT = 1301
HALE = world_base.NPCS[0][0]


def purchase(script, template):
    """The world's purchase action of that goods at Merchant Hale's."""
    at = world_base.npc_hex(HALE) + template.to_bytes(4, "little").hex()
    return next(a for a in script["replies"]["0x2602"]
                if "buy" in (a.get("op"), a.get("what")) and a.get("if_body", "").startswith(at))


def record_of(state, template):
    """The bag's last record of that template (a bought one comes last)."""
    return next((r for r in reversed(state.bag) if r[world_items.AT_TEMPLATE]["u32"] == template), None)


def sale(state, script, uid_hex, count=0):
    body = bytes.fromhex(world_base.npc_hex(HALE)) + bytes.fromhex(uid_hex) + struct.pack("<H", count)
    return wd.answer(state, script, "0x2604", body)


def pushes(state, kind):
    return [body for got, _flag, body in state.conn.frames if got == kind]


def faults():
    out = []
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    buy = purchase(script, COAT)
    state.run(buy, 0x2602, b"\0" * wd.HEADER + bytes.fromhex(buy["if_body"]) + struct.pack("<H", 1))
    record = record_of(state, COAT)
    if record is None:
        return ["the bought Plain Coat is not in the bag"]
    if not record[world_items.AT_FLAGS]["u32"] & world_items.FLAG_SELLABLE:
        out.append("the bought Plain Coat carries no sellable mark")
    uid = record[world_items.AT_ID]["hex"]
    price = record[world_items.AT_PRICE]["u32"]
    gold = state.wallet["gold"]
    _t, flag, _b = sale(state, script, uid)
    if flag != 0 or record in state.bag:
        out.append("the sale of the Plain Coat left it in the bag (flag %d)" % flag)
    if state.wallet["gold"] != gold + price:
        out.append("the sale paid %d gold, its record's price is %d" % (state.wallet["gold"] - gold, price))
    removed = [b for b in pushes(state, 0x2504) if b[0] == world_state.BAG_REMOVED]
    money = [struct.unpack_from("<BiI", b) for b in pushes(state, 0x350c)]
    if len(removed) != 1 or money != [(world_state.CURRENCY_KIND["gold"], price, gold + price)]:
        out.append("the sale told the bag %s and the wallet %s" % (removed, money))
    # Again, a piece without the mark, a piece not held: refused, nothing moves.
    # Every piece of the world sells (its own flags): the pelt unmarked here.
    pelt = record_of(state, world_inventory.BAG[2][1])
    pelt[world_items.AT_FLAGS] = {"u32": 0}
    for what, uid_hex in (("again", uid), ("the unmarked Wolf Pelt", pelt[world_items.AT_ID]["hex"]),
                          ("a piece not held", world_inventory.item_id(0x7777)["hex"])):
        bag, gold_now = len(state.bag), state.wallet["gold"]
        _t, flag, _b = sale(state, script, uid_hex)
        if flag == 0 or len(state.bag) != bag or state.wallet["gold"] != gold_now:
            out.append("a sale of %s was not refused whole" % what)
    # Part of a stack sold (the bag's own rubies, which sell as every Ruby
    # does), the rest stays.
    ruby = record_of(state, 5001)
    if not ruby[world_items.AT_FLAGS]["u32"] & world_items.FLAG_SELLABLE:
        out.append("the bag's rubies carry no sellable mark")
    held = ruby[world_items.AT_COUNT]["u16"]
    gold = state.wallet["gold"]
    sale(state, script, ruby[world_items.AT_ID]["hex"], 2)
    each = ruby[world_items.AT_PRICE]["u32"]
    if record_of(state, 5001)[world_items.AT_COUNT]["u16"] != held - 2 or state.wallet["gold"] != gold + 2 * each:
        out.append("two of %d rubies sold left %s and paid %d" % (
            held, record_of(state, 5001)[world_items.AT_COUNT], state.wallet["gold"] - gold))
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
    if any(r[world_items.AT_ID]["hex"] == uid for r in again.bag) or record_of(again, 5001)[world_items.AT_COUNT]["u16"] != held - 2 or \
            again.wallet["gold"] != state.wallet["gold"]:
        out.append("a relogin after the sales holds a different bag or wallet")
    return out


def main():
    return wd.printed(faults())


if __name__ == "__main__":
    sys.exit(main())
