"""A shop's goods read as the piece the purchase puts in the bag: the detail
asked in the shop (0x260b) and the bag's detail of the piece bought (0x2509)
say the same of it, tradable or not, sellable or not, its level, its time
limit, its flags and its kind's section (for equipment its kind line, its
lines and "Bound to its owner" among them), the price aside (the shop's
asks what it costs, the bag's what an NPC pays back). Every goods of
Merchant Hale's, Trader Brisk's and the arena's shops, in the shop world
alone and in make run's. A held piece says it is bound to its owner
exactly when it may not be traded. Every detail the world answers outright
(a reward's, a drop's, a prize's, the piece found on the map, the gift
pack's) reads as the bag's record of the piece a hand-over puts there:
sellable or not, of the same kind."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
import world_items  # noqa: E402
import world_npc_shop as shop  # noqa: E402
import world_state  # noqa: E402

# The head of a detail record, up to its kind byte: (name, the fields'
# formats, whether the shop's and the bag's may differ there).
HEAD = [("template", "I", False), ("icon", "H", False), ("name", "s", False), ("count", "H", True),
        ("level", "h", False), ("quality", "B", False), ("sellable", "B", False), ("tradable", "B", False),
        ("time limit", "B", False), ("price", "I", True), ("text", "s", False), ("flags", "I", False),
        ("kind", "B", False)]
SECONDS_AFTER = "time limit"


def head_and_rest(body):
    """({field: value}, the bytes after the kind byte) of a detail record."""
    r = wd.Reader(body)
    head = {}
    for name, fmt, _may_differ in HEAD:
        head[name] = r.text() if fmt == "s" else r.take(fmt)
        if name == SECONDS_AFTER and head[name] == 1:
            head["seconds"] = r.take("I")
    return head, body[r.at:]


def goods_of_shops():
    """(what, detail request body, purchase request body, arena points or
    None) of every goods: the gold shops' pages at Hale's and Brisk's, the
    arena's."""
    out = []
    for npc in (world_base.NPCS[0][0], shop.MERCHANT[0]):
        for page, template, unit, name, _kind, _quality, _icon in shop.goods_entries():
            goods = bytes.fromhex(shop.goods_id(page, template, unit))
            npc_id = bytes.fromhex(world_base.npc_hex(npc))
            out.append(("%s at NPC %d" % (name, npc), npc_id + b"\0" + goods + b"\0",
                        npc_id + goods + struct.pack("<H", 1), None))
    for which, (number, _price_kind, _code, _push, _name, entries) in shop.POINT_SHOPS.items():
        shop_id = bytes.fromhex(shop.shop_hex(number))
        for _cell, template, _unit, name, _kind, _quality, _icon, points in entries:
            goods = bytes.fromhex(shop.goods_id(1, template, 0))
            out.append(("%s at the %s shop" % (name, which), shop_id + b"\0" + goods + b"\0",
                        shop_id + goods + struct.pack("<H", 1), points))
    return out


def answer_of(state, script, request_type, body, reply_type):
    """The answer (flag, body) of that type the world's actions for the
    request give, as the game server picks them by the request's body."""
    got = wd.answered(state, script, request_type, body,
                      lambda a, request: game_server.body_matches(a, request))
    return next(((flag, b) for kind, flag, b in got if kind == reply_type), (None, b""))


def goods_faults(flags):
    where = "+".join(flags) if len(flags) < 5 else "make run's world"
    script = world.world_script(1, still=True, **{f: True for f in flags})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    bag_detail = [a for a in script["replies"]["0x2509"] if a.get("module") == "world_items"][0]
    faults, compared = [], 0
    for what, asked, bought, points in goods_of_shops():
        what = "%s: %s" % (where, what)
        flag, shown = answer_of(state, script, "0x260b", asked, 0x260c)
        if flag != 0:
            faults.append("%s: no detail in the shop (flag %s)" % (what, flag))
            continue
        with state.lock:
            state.wallet["gold"] = 10 ** 6
            state.counters["arena_points"] = 10 ** 6
            held = {r[world_items.AT_ID]["hex"] for r in state.bag}
        flag, _said = answer_of(state, script, "0x2602", bought, 0x2603)
        if flag != 0:
            faults.append("%s: the purchase was refused" % what)
            continue
        with state.lock:
            record = next((r for r in state.bag if r[world_items.AT_ID]["hex"] not in held), None)
        if record is None:
            continue  # onto a stack of the bag's own: it reads as that stack
        _t, flag, in_bag = wd.answer(state, script, "0x2509", struct.pack("<H", record[0]["u16"]) +
                                     bytes.fromhex(record[world_items.AT_ID]["hex"]), bag_detail)
        if flag != 0:
            faults.append("%s: the bag has no detail of the piece bought" % what)
            continue
        compared += 1
        (goods, goods_rest), (piece, piece_rest) = head_and_rest(shown), head_and_rest(in_bag)
        for name, _fmt, may_differ in HEAD + [("seconds", "I", False)]:
            if not may_differ and goods.get(name) != piece.get(name):
                faults.append("%s: the shop's detail says %s %r, the bag's of the piece bought %r"
                              % (what, name, goods.get(name), piece.get(name)))
        # The kind's section alike; each closes with its own price kind.
        if goods_rest[:len(piece_rest) - 1] != piece_rest[:-1]:
            faults.append("%s: the shop's detail describes another piece than the bag's (%s)"
                          % (what, "its lines" if goods["kind"] == 1 else "its section"))
    if compared < 4:
        faults.append("%s: only %d goods came into a cell of their own" % (where, compared))
    return faults


BOUND = "Bound to its owner"


def says_bound(body):
    """Whether a detail record's lines say the piece is bound."""
    return struct.pack("<H", len(BOUND)) + BOUND.encode() in body


def bound_faults():
    """A bound piece is not tradable: every held piece's detail in make run's
    world (where the market marks the sample bag's pieces tradable, and the
    worn and bought ones are not) says it is bound exactly when it says it
    may not be traded."""
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    # A Plain Coat bought at Merchant Hale's among them.
    hale = world_base.npc_hex(world_base.NPCS[0][0])
    buy = next(a for a in script["replies"]["0x2602"]
               if "buy" in (a.get("op"), a.get("what")) and a["item"][2] == "Plain Coat"
               and a["if_body"].startswith(hale))
    state.run(buy, 0x2602, b"\0" * wd.HEADER + bytes.fromhex(buy["if_body"]) + struct.pack("<H", 1))
    faults, seen = [], {True: 0, False: 0}
    for uid, (name, _refine, listed) in sorted(wd.held_pieces(state, script).items()):
        ask = ("0x2509", "0x2808")[listed == "0x2800"]
        action = [a for a in script["replies"][ask] if a.get("module") == "world_items"][0]
        _t, flag, body = wd.answer(state, script, ask, b"\0\0" + bytes.fromhex(uid), action)
        if flag != 0:
            faults.append("%s (%s): no detail" % (name, listed))
            continue
        head, _rest = head_and_rest(body)
        tradable = head["tradable"] == 1
        seen[tradable] += 1
        if says_bound(body) == tradable:
            faults.append("%s (%s): %s, yet its lines %s %r" % (
                name, listed, "tradable" if tradable else "not tradable", "say" if tradable else "lack", BOUND))
    if not seen[True] or not seen[False]:
        faults.append("the held pieces are not both tradable and bound ones: %s" % seen)
    return faults


def outright_details(flags):
    """(the world's script, [(who made it, detail fields)]) of every item
    detail the world answers outright (world_items.detail: a reward's, a
    drop's, the piece found on the map, the gift pack's; a mission's reward
    through world_items.listed_detail) in that world."""
    made, real, listed = [], world_items.detail, world_items.listed_detail

    def kept(*args, **kwargs):
        fields = real(*args, **kwargs)
        made.append(("%s (%s)" % (args[0], sys._getframe(1).f_code.co_filename.rsplit("/", 1)[-1]), fields))
        return fields

    def kept_listed(*args, **kwargs):
        # A giver's own listed detail (a mission's reward); the bag's
        # records are what the others are compared with.
        fields = listed(*args, **kwargs)
        where = sys._getframe(1).f_code.co_filename.rsplit("/", 1)[-1]
        if where != "world_items.py":
            made.append(("%s (%s)" % (args[1], where), fields))
        return fields
    world_items.detail, world_items.listed_detail = kept, kept_listed
    try:
        script = world.world_script(1, still=True, **{f: True for f in flags})
    finally:
        world_items.detail, world_items.listed_detail = real, listed
    return script, made + [("the gift pack's %s" % uid, fields) for uid, fields in world_items.GIFT_DETAILS.items()]


def given_in_code():
    """The goods (template, count, name, kind, quality, icon[, flags]) the
    world's modules put in the bag from their own tables when a request
    asks (no script action names them): the wheel's prize, the first
    top-up's and the level gifts' goods, a harvest's crops, a dungeon
    share's rewards."""
    import world_dungeons
    import world_events
    import world_manor
    import world_payment
    shared = [(item, count, world_base.ITEMS[item][0], world_dungeons.REWARD_KINDS[item], quality, icon)
              for _title, _text, rewards, _when in world_dungeons.SHARES for item, icon, quality, count in rewards]
    gifts = [(item, 1, name, world_payment.OFFER_ITEM_KIND, world_payment.GIFT_QUALITY[item],
              world_base.item_icon(name)) for _n, _at, item, name in world_payment.GIFTS]
    crops = [world_manor.crop((seed, 0, 0, 0, 0, 2)) for seed in world_manor.CROPS]
    return [world_events._wheel_prize()] + world_payment.first_rewards() + gifts + crops + shared


def handed_over(script):
    """{template: [the bag record each hand-over makes of it]}: the goods
    the script's actions buy, add, find and wish into the bag, and those
    the modules give from their own tables (given_in_code), flags as
    given."""
    import world_inventory
    out = {}
    for g in given_in_code():
        out.setdefault(g[0], []).append(world_inventory.item((0, g[0], 0) + tuple(g[1:])))

    def walk(x):
        if isinstance(x, list):
            for v in x:
                walk(v)
        if not isinstance(x, dict):
            return
        for key, value in x.items():
            if key == "item" and isinstance(value, list) and value and isinstance(value[0], int):
                goods = [value]
            elif key == "items" and (x.get("op") in ("found", "add") or x.get("what") == "wish"):
                goods = value
            else:
                walk(value)
                continue
            for g in goods:
                # An add's entries carry their cell and unit; the others not.
                entry = tuple(g) if x.get("op") == "add" else (0, g[0], 0) + tuple(g[1:])
                out.setdefault(entry[1], []).append(world_inventory.item(entry))
    walk(script["replies"])
    return out


def head_of(fields, state):
    body = game_server.encode_body(fields, None, state)
    head, _rest = head_and_rest(body)
    return head, body


def plain_uses(body):
    """The uses a plain piece's detail record shows (its section's amount),
    None for a kind with a section of its own."""
    head, rest = head_and_rest(body)
    if head["kind"] in (1, 3, 7):
        return None
    return struct.unpack_from("<I", rest, 1)[0]


# Pop-ups of what the bag holds (the automatic fight's potions): their uses
# count the bag, not a hand-over.
BAG_VIEWS = ("(world_autofight.py)",)


def outright_faults():
    """Every detail the world answers outright reads as the bag's record of
    the piece: sellable and tradable as its flags say, no time limit, bound
    exactly when not tradable; where a hand-over puts the piece in the bag,
    sellable, tradable, time limit, kind (its kind line and section) and
    bound line as that bag record's; the gift
    pack's pop-up (asked by the pack's own id) as the bag's detail of the
    cell the pack lists, its text aside."""
    script, made = outright_details(wd.EVERYTHING)
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    given = handed_over(script)
    faults, paired = [], 0
    for what, fields in made:
        head, body = head_of(fields, state)
        own = (head["sellable"], head["tradable"], head["time limit"])
        if own != (int(bool(head["flags"] & world_items.FLAG_SELLABLE)),
                   int(bool(head["flags"] & world_items.FLAG_TRADABLE)), 0):
            faults.append("%s: (sellable, tradable, time limit) %s with flags %#x" % (what, own, head["flags"]))
        if head["kind"] == 1 and says_bound(body) == (head["tradable"] == 1):
            faults.append("%s: tradable %d, bound line %s" % (what, head["tradable"], says_bound(body)))
        records = given.get(head["template"], [])
        for record in records:
            piece, in_bag = head_of(world_items.record_detail(record), state)
            paired += 1
            seen = [(h["sellable"], h["tradable"], h["time limit"], h["kind"], h["level"]) for h in (head, piece)]
            if seen[0] != seen[1] or head["kind"] == piece["kind"] == 1 and says_bound(body) != says_bound(in_bag):
                faults.append("%s: (sellable, tradable, time limit, kind, level) %s, bound %s; the bag's record %s, %s"
                              % (what, seen[0], says_bound(body), seen[1], says_bound(in_bag)))
        # A plain piece's uses line reads the items on the stack given, as
        # the bag's detail of its record does; a pop-up stacks of several
        # sizes share names none (uses 0: no line).
        uses = plain_uses(body)
        counts = sorted({r[world_items.AT_COUNT]["u16"] for r in records})
        if uses and (uses != head["count"] or counts and uses not in counts and not what.endswith(BAG_VIEWS)):
            faults.append("%s: uses %d, count %d; the hand-overs give %s" % (what, uses, head["count"], counts))
    bag_detail = [a for a in script["replies"]["0x2509"] if a.get("module") == "world_items"][0]
    answer_of(state, script, "0x3417", b"", 0x2512)
    for number, name, _kind, _quality, _count, cell, _flags in world_items.GIFT_PACK:
        with state.lock:
            record = next(r for r in state.bag if r[0]["u16"] == cell)
        asked = [wd.answer(state, script, "0x2509", struct.pack("<H", cell) + bytes.fromhex(uid), bag_detail)
                 for uid in (world_items.uid(number)["hex"], record[world_items.AT_ID]["hex"])]
        (popup, popup_rest), (piece, piece_rest) = (head_and_rest(body) for _t, _f, body in asked)
        for field in [f for f, _fmt, _may in HEAD if f != "text"] + ["seconds"]:
            if popup.get(field) != piece.get(field):
                faults.append("the gift pack's %s: its pop-up says %s %r, the bag's record %r"
                              % (name, field, popup.get(field), piece.get(field)))
        if popup_rest != piece_rest:
            faults.append("the gift pack's %s: its pop-up describes another piece than the bag's" % name)
    if paired < 10:
        faults.append("only %d outright details met a hand-over into the bag" % paired)
    # One line a fault: many givers hand over the same piece.
    return list(dict.fromkeys(faults))


def stack_faults():
    """A pop-up asked for one listed stack (an activity's reward by the
    activity and the item, a dungeon card by its number, a wheel prize by
    its id) tells that stack's count, and a plain piece's uses that count,
    as the bag's record of the stack handed over reads."""
    import world_activities
    import world_dungeons
    import world_events
    state = world_state.WorldState({}, conn=wd.Wire())
    u32 = world_base.u32_hex
    cases = [
        (lambda asked: "the activity %d's reward" % int.from_bytes(bytes.fromhex(asked[:8]), "little"),
         world_activities.reward_details(),
         {u32(a[0]) + u32(item): count for a in world_activities.ACTIVITIES.values() for item, _i, count, _q in a[14]}),
        (lambda asked: "dungeon card %d" % int(asked, 16), world_dungeons.card_details(),
         {"%02x" % n: c[3] for n, c in world_dungeons.CARDS.items()}),
        (lambda asked: "wheel prize %d" % int.from_bytes(bytes.fromhex(asked), "little"),
         world_events.wheel_prize_details(), {u32(p[0]): p[3] for p in world_events.WHEEL}),
    ]
    faults = []
    for what, answers, counts in cases:
        told = {a["if_body"]: a["body"] for a in answers if a.get("if_body") in counts}
        if set(told) != set(counts):
            faults += ["%s: no pop-up" % what(asked) for asked in sorted(set(counts) - set(told))]
        for asked, fields in sorted(told.items()):
            head, body = head_of(fields, state)
            uses = plain_uses(body)
            if head["count"] != counts[asked] or uses not in (None, counts[asked]):
                faults.append("%s (%s): count %d, uses %s; the stack listed %d"
                              % (what(asked), head["name"], head["count"], uses, counts[asked]))
    return faults


def kept_detail_faults():
    """The details the bag keeps for its cells (0x2515 -> 0x2516: u16 n,
    then each cell's slot and detail), shown before a pop-up's own answer
    comes, are the bag's details of the records in those cells."""
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    flag, kept = answer_of(state, script, "0x2515", b"", 0x2516)
    if flag != 0 or len(kept) < 2:
        return ["the bag keeps no details of its cells (flag %s)" % flag]
    slots, count = [], struct.unpack_from("<H", kept)[0]
    with state.lock:
        records = {rec[0]["u16"]: rec for rec in state.bag}
        expected, at = struct.pack("<H", count), 2
        for _ in range(count):
            slot = struct.unpack_from("<H", kept, at)[0]
            slots.append(slot)
            if slot not in records:
                return ["the bag keeps a detail of cell %d, which holds nothing" % slot]
            own = game_server.encode_body(world_items.record_detail(records[slot], state), None, state)
            expected += struct.pack("<H", slot) + own
            at += 2 + len(own)
    if kept != expected:
        return ["the bag's kept details of cells %s are not its details of their records" % slots]
    return []


def main():
    return wd.printed(goods_faults(["npc_shop"]) + goods_faults(wd.EVERYTHING) + bound_faults() + outright_faults()
                      + stack_faults() + kept_detail_faults(),
                      "every shop's goods read as the piece bought reads in the bag; a bound piece is not tradable;"
                      " every detail the world answers outright reads as the bag's record of the piece;"
                      " a listed stack's pop-up tells its count; the bag's kept details are its own")


if __name__ == "__main__":
    sys.exit(main())
