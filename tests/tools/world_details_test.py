"""An item's detail tells the truth about the piece it describes: read off
the wire as the client reads it, an equipment detail's refining level and
sockets are the session's. A piece a world hands over (a drop, goods, a
reward, the piece found on the map) is as the bag record it becomes: not
refined, nothing set in its sockets. A piece the player holds (bag, worn
list, depot) shows the refining level its bag or worn record and its
refining page show, what its refining gives it as that page's column of
now says, and the open sockets and gems its inlay page shows
(nothing set for a piece the inlay page does not know), before and after
refining, setting a gem and taking one out, and after a relogin; a piece
put on the market and withdrawn (after a relogin) is the same piece. A
piece worn on the body reads as armour and deals no damage; one wielded
as a weapon with its damage."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import game_server  # noqa: E402
import world  # noqa: E402
import world_enhance  # noqa: E402
import world_inventory  # noqa: E402
import world_state  # noqa: E402

EVERYTHING = ["inventory", "gift_pack", "hud", "character", "bag", "npc_shop", "auction", "enhance", "supply",
              "cash_shop", "gems", "fashion", "item_services", "legion", "pets", "dungeons", "payment",
              "activities", "friends", "rewards", "legion_manage", "legion_npc", "rankings", "legion_battle",
              "soul", "avatar", "mounts", "events", "caravan", "team", "mail", "pvp", "marriage", "heroes", "manor"]
HEADER = 12  # a request's bytes before its body


class Reader:
    """The wire's little-endian fields; a string is u16 n, n bytes, 0x45."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, fmt):
        value = struct.unpack_from("<" + fmt, self.data, self.at)[0]
        self.at += struct.calcsize("<" + fmt)
        return value

    def text(self):
        n = self.take("H")
        value = self.data[self.at:self.at + n].decode("utf-8")
        self.at += n + 1
        return value

    def lines(self, width):
        """u8 n entries of a name, u32, the value u32 and `width` - 8 bytes
        more: [(name, value)]."""
        out = []
        for _ in range(self.take("B")):
            name = self.text()
            self.take("I")
            out.append((name, self.take("I")))
            self.at += width - 8
        return out

    def skip_entries(self, width):
        for _ in range(self.take("B")):
            self.text()
            self.at += width


def _equipment_head(data):
    """(a reader at the equipment part, the name) of a detail record; None
    for another kind."""
    r = Reader(data)
    r.take("I"), r.take("H")
    name = r.text()
    r.take("H"), r.take("h"), r.take("B"), r.take("B"), r.take("B")
    if r.take("B") == 1:
        r.take("I")
    r.take("I"), r.text(), r.take("I")
    if r.take("B") != 1:
        return None
    return r, name


def equipment(data):
    """(name, refining level, the sockets' gem templates, 0 an empty one,
    what its refining gives it: (whole, percent) [(name, value)], None
    unrefined) of an equipment detail record; None for another kind."""
    head = _equipment_head(data)
    if head is None:
        return None
    r, name = head
    r.take("B"), r.take("B"), r.take("H")
    r.at += r.take("B")                    # professions
    r.take("B"), r.text()
    r.at += 4 * 10                         # two numbers not shown, the ratings
    for _ in range(3):                     # whole attributes, ranges, percents
        r.skip_entries(16)
    refine = r.take("B")
    refined = None
    if refine:
        refined = (r.lines(16), r.lines(16))
    r.take("B")
    sockets = []
    for _ in range(r.take("B")):
        template = r.take("I")
        sockets.append(template)
        if template:
            r.text(), r.take("B"), r.take("H")
            r.skip_entries(8)
            r.skip_entries(8)
    return name, refine, sockets, refined


def kind_line(data):
    """(name, type, sub-type, the ranges' names) of an equipment detail
    record; None for another kind."""
    head = _equipment_head(data)
    if head is None:
        return None
    r, name = head
    r.take("B")
    kind, sub_kind = r.take("B"), r.take("H")
    r.at += r.take("B")
    r.take("B"), r.text()
    r.at += 4 * 10
    r.skip_entries(16)
    ranges = []
    for _ in range(r.take("B")):
        ranges.append(r.text())
        r.at += 16
    return name, kind, sub_kind, ranges


# Where a piece is worn says what it is: wielded (1) a weapon, a blade, with
# its damage; on the body (3) armour, mail, with none.
WORN_AS = {1: ((1, 1), True), 3: ((3, 3), False)}


def kind_faults():
    """Every equipment detail a world answers outright names the kind of
    piece its wear position makes it."""
    import world_base
    import world_items
    position = {name: world_items.WEAR_POSITION.get(t) for t, (name, _icon) in world_base.ITEMS.items()}
    script = world.world_script(1, still=True, **{f: True for f in EVERYTHING})
    state = world_state.WorldState(script["world_state"])
    faults, seen = [], set()
    for request, actions in script["replies"].items():
        for a in actions:
            if a.get("do") != "success" or not isinstance(a.get("body"), list):
                continue
            try:
                shown = kind_line(game_server.encode_body(a["body"], None, state))
            except (struct.error, UnicodeDecodeError, IndexError):
                continue
            if shown is None or position.get(shown[0]) not in WORN_AS:
                continue
            name, kind, sub_kind, ranges = shown
            seen.add(position[name])
            want, damage = WORN_AS[position[name]]
            if (kind, sub_kind) != want or ("Damage" in ranges) != damage:
                faults.append("%s: the %s reads as type %d/%d with the ranges %s" % (
                    request, name, kind, sub_kind, ranges))
    if seen != set(WORN_AS):
        faults.append("no detail of a piece worn at %s was answered" % sorted(set(WORN_AS) - seen))
    return faults


# What the fashion bag holds is worn, never wielded: not a weapon, no
# damage. A piece with a fashion position reads as that position, as the
# fashion page names its cell.
FASHION_TEMPLATES = (6001, 6002, 6003, 6101, 6201, 6202, 6301, 6302, 6401)


def answered_details():
    """(request, detail body) of every detail of a worn piece the world
    answers: the fashion bag's cells, the composition window's pop-ups and
    every fixed answer (the cash shop's goods, another player's pieces)."""
    import world_fashion
    import world_items
    script = world.world_script(1, still=True, **{f: True for f in EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=Wire())
    # The Summer Hat the arrival hands over.
    for actions in script["replies"].values():
        for a in actions:
            if a.get("once") == "account's Summer Hat":
                state.run(a, 0, b"\0" * HEADER)
    details = []
    for record in list(state.fashion):
        details.append(("0x6807", answer(state, script, "0x6807", b"\0\0" + bytes.fromhex(record[world_items.AT_ID]["hex"]))))
    robe = bytes.fromhex(world_fashion.uid(world_fashion.ROBE)) + bytes([3])
    for mode, template in [(world_fashion.DESCRIBE_ROBE, None), (world_fashion.DESCRIBE_NEXT, 6101),
                           (world_fashion.DESCRIBE_EXTRA, 6201), (world_fashion.DESCRIBE_EXTRA, 6202)]:
        described = bytes.fromhex(world_fashion.uid(world_fashion.ROBE)) if template is None else \
            template.to_bytes(8, "little")
        details.append(("0x5f16", answer(state, script, "0x5f16", robe + described + bytes([mode]))))
    for request, actions in script["replies"].items():
        for a in actions:
            if a.get("do") == "success" and isinstance(a.get("body"), list):
                details.append((request, (0, 0, game_server.encode_body(a["body"], None, state))))
    state.stopped.set()
    out = []
    for request, (_type, flag, body) in details:
        try:
            shown = kind_line(body) if flag == 0 else None
        except (struct.error, UnicodeDecodeError, IndexError):
            continue
        if shown is not None:
            out.append((request, shown))
    return out


def fashion_kind_faults(details):
    """Every detail of a fashion piece the world answers names the kind its
    wear position makes it, and no weapon."""
    import world_base
    import world_items
    names = {world_base.ITEMS[t][0]: t for t in FASHION_TEMPLATES}
    faults, seen = [], set()
    for request, (name, kind, sub_kind, ranges) in details:
        if name not in names:
            continue
        seen.add(name)
        position = world_items.WEAR_POSITION.get(names[name])
        if kind == 1 or "Damage" in ranges:
            faults.append("%s: the %s reads as a weapon (type %d/%d, ranges %s)" % (
                request, name, kind, sub_kind, ranges))
        elif position in world_items.FASHION_POSITIONS and (kind, sub_kind) != (position, 0):
            faults.append("%s: the %s, worn at %d, reads as type %d/%d" % (request, name, position, kind, sub_kind))
    unseen = sorted(set(names) - seen)
    if unseen:
        faults.append("no detail of %s was answered" % ", ".join(unseen))
    return faults


# The client's words for the positions past the twelfth (text table 1, as
# its equipment part names take them): the fashion page's cells, the other
# player's second page and every worn piece's kind line.
POSITION_TEXT_IDS = {12: 191, 13: 150, 14: 6, 15: 151, 16: 152, 17: 7, 18: 79, 19: 248, 20: 252}


def position_words():
    sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
    import tables
    utilext = tables.read_table(os.path.join(ROOT, "tools", "content", "pack", "txt", "utilext.txt"))
    return {p: utilext.get(i, "") for p, i in POSITION_TEXT_IDS.items()}


def worn_word_faults(details):
    """A piece worn at a fashion position is named for it (its last word is
    the cell's: the Summer Hat in the "Hat" cell), and every piece another
    player is shown wearing reads as the position he wears it at, one the
    client names."""
    import world_base
    import world_items
    import world_mail
    words = position_words()
    faults = []
    for template, position in sorted(world_items.FASHION_TYPES.items()):
        name = world_base.ITEMS[template][0]
        if name.split()[-1] != words.get(position):
            faults.append("the %s, worn at %d, sits in the cell named %r" % (name, position, words.get(position)))
    worn = {w[3]: w[0] for w in world_mail.ROWAN_WORN}
    for position, _template, _n, name, *_rest in world_mail.ROWAN_WORN:
        if position > max(words) or (position in world_items.FASHION_POSITIONS
                                     and name.split()[-1] != words[position]):
            faults.append("Rowan's %s, worn at %d, sits in the cell named %r" % (name, position, words.get(position)))
    for request, (name, kind, sub_kind, ranges) in details:
        if request in ("0x220e", "0x2b2a") and name in worn and kind != worn[name]:
            faults.append("%s: Rowan's %s, worn at %d, reads as type %d/%d" % (request, name, worn[name], kind,
                                                                                   sub_kind))
    return faults


def listed_record(r):
    """A listed item record after its cell: {id hex: (name, kind, refining)}."""
    r.take("I")
    uid = r.data[r.at:r.at + 8].hex()
    r.at += 8
    r.take("H")
    name = r.text()
    kind = r.take("B")
    r.take("B"), r.take("B"), r.take("H"), r.take("H"), r.take("H"), r.take("I"), r.take("I"), r.take("H")
    r.take("I")
    refine = r.take("H")
    r.take("B")
    return uid, (name, kind, refine)


class Wire:
    """A session's connection that keeps what the world sends."""

    def __init__(self):
        self.frames = []

    def send(self, frame):
        _size, kind, flag = struct.unpack_from("<HHB", frame)
        self.frames.append((kind, flag, frame[5:]))


def answer(state, script, request_type, body, action=None):
    """The last answer (type, flag, body bytes) of one request, run by the
    world's own actions for it (or by `action`)."""
    wire = state.conn
    wire.frames.clear()
    request = b"\0" * HEADER + body
    for a in [action] if action is not None else script["replies"].get(request_type, []):
        if a.get("do") == "world":
            state.run(a, int(request_type, 0), request)
        elif a.get("do") == "success":
            wire.frames.append((int(a["type"], 0), 0, game_server.encode_body(a.get("body"), request, state)))
    assert wire.frames, "no answer to %s" % request_type
    return wire.frames[-1]


def answered(state, script, request_type, body, answers_it):
    """The answers (type, flag, body) of the actions `answers_it` lets answer."""
    state.conn.frames.clear()
    request = b"\0" * HEADER + body
    for a in script["replies"].get(request_type, []):
        if not answers_it(a, request):
            continue
        if a.get("do") == "world":
            state.run(a, int(request_type, 0), request)
        elif a.get("do") == "success":
            state.conn.frames.append((int(a["type"], 0), a.get("flag", 0),
                                      game_server.encode_body(a.get("body"), request, state)))
    return list(state.conn.frames)


def held_pieces(state, script):
    """{id hex: (name, refining level, the list it is in)} of the equipment
    the bag list (0x2501) and the worn list (0x2801) show."""
    out = {}
    for request, head in (("0x2500", 4), ("0x2800", 0)):
        _type, _flag, body = answer(state, script, request, b"")
        r = Reader(body)
        r.at = head
        for _ in range(r.take("H")):
            r.take("H")
            uid, (name, kind, refine) = listed_record(r)
            if kind == 1:
                out[uid] = (name, refine, request)
    return out


# The pieces the enhancement frame knows, where the bag screen's world keeps them.
LOCATED = {world_enhance.uid(number): (loc, slot) for _name, loc, slot, number in world_enhance.PIECES
           if (loc, slot) != (2, 0)}


def details_faults(state, script, when):
    faults = []
    for uid, (name, refine, listed) in sorted(held_pieces(state, script).items()):
        ask = ("0x2509", "0x2808")[listed == "0x2800"]
        detail_actions = [a for a in script["replies"][ask] if a.get("module") == "world_items"]
        detail = answer(state, script, ask, b"\0\0" + bytes.fromhex(uid), detail_actions[0])
        faults += piece_faults(state, script, "%s: %s" % (when, name), uid, refine, detail)
    return faults


def piece_faults(state, script, what, uid, refine, detail):
    """The faults of one piece's detail answer against its record's refining
    level, and against its refining and inlay pages where they know it."""
    _type, flag, body = detail
    shown = equipment(body) if flag == 0 else None
    if shown is None:
        return ["%s's detail is no equipment detail" % what]
    faults, expected = [], {"refining": refine, "sockets": [0] * len(shown[2])}
    if uid in LOCATED:
        loc, slot = LOCATED[uid]
        _t, _f, page = answer(state, script, "0x2b40", bytes([loc]) + struct.pack("<H", slot) + bytes.fromhex(uid))
        if page[0] != refine:
            faults.append("%s's refining page says %d, its record %d" % (what, page[0], refine))
        if refine and shown[3] != page_now(page):
            faults.append("%s's detail says its refining gives %s, its page %s" % (what, shown[3], page_now(page)))
        _t, flag, inlay = answer(state, script, "0x580a", bytes([loc]) + bytes.fromhex(uid))
        if flag == 0:
            expected["sockets"] = inlaid(inlay)
    got = {"refining": shown[1], "sockets": shown[2]}
    if got != expected:
        faults.append("%s's detail shows %s, the session %s" % (what, got, expected))
    return faults


def page_now(page):
    """The refining page's NOW column: (whole, percent) [(name, value)]."""
    r = Reader(page)
    r.take("B"), r.take("B")
    for _ in range(r.take("B")):
        r.take("I"), r.take("H"), r.take("B"), r.text(), r.take("H"), r.take("H")
    r.take("I"), r.text()
    return r.lines(8), r.lines(8)


def recipe_faults(state, script, when):
    """The Plain Coat's recipe (its bag detail, a compose block) lists each
    piece it composes with at the refining level the piece's record has."""
    import world_gems
    held = held_pieces(state, script)
    coat = world_enhance.uid(world_gems.COAT_NUMBER)
    _t, _f, body = answer(state, script, "0x2509", b"\0\0" + bytes.fromhex(coat),
                          next(a for a in script["replies"]["0x2509"] if a.get("if_body_end") == coat))
    r = Reader(body)
    r.take("I"), r.take("H"), r.text(), r.take("H"), r.take("h"), r.take("B"), r.take("B"), r.take("B")
    if r.take("B") == 1:
        r.take("I")
    r.take("I"), r.text(), r.take("I")
    faults = [] if r.take("B") == 7 and r.take("B") == 1 else ["%s: the coat's detail is no recipe" % when]
    r.take("I"), r.take("H"), r.take("B"), r.text(), r.take("B")
    for _ in range(r.take("H") if not faults else 0):
        uid = r.data[r.at:r.at + 8].hex()
        r.at += 8
        r.take("I"), r.take("H"), r.take("B")
        name, level = r.text(), r.take("B")
        r.take("B"), r.take("I"), r.take("B")
        if uid in held and held[uid][1] != level:
            faults.append("%s: the recipe lists %s at +%d, its record +%d" % (when, name, level, held[uid][1]))
    return faults


def inlaid(body):
    """The gem templates (0: empty) of the open sockets an inlay page
    (0x580b) shows."""
    r = Reader(body)
    r.take("H"), r.text(), r.take("H")
    opened = r.take("B")
    gems = {}
    for _ in range(r.take("B")):
        socket = r.take("B")
        template = struct.unpack_from("<I", r.data, r.at)[0]
        listed_record(r)
        gems[socket] = template
    return [gems.get(n, 0) for n in range(1, opened + 1)]


# Another player's pieces (his view's details): as he wears them.
ANOTHERS = ("0x220e", "0x2b2a")


def pushed_faults(state, script, uid):
    """After a refine the worn list's change (0x2806) carries the piece at
    the level its refining page now shows."""
    pushed = [body for kind, _flag, body in state.conn.frames if kind == 0x2806]
    records = []
    for body in pushed:
        r = Reader(body)
        r.take("B")
        for _ in range(r.take("H")):
            r.take("H")
            records.append(listed_record(r))
    loc, slot = LOCATED[uid]
    _t, _f, page = answer(state, script, "0x2b40", bytes([loc]) + struct.pack("<H", slot) + bytes.fromhex(uid))
    levels = [refine for got, (_name, _kind, refine) in records if got == uid]
    return [] if levels == [page[0]] else ["after the refine the worn list's pushes carry %s, the page +%d" % (
        levels, page[0])]


def handed_over_faults():
    """Every other equipment detail a world answers outright is of a piece
    handed over (goods, drops, rewards, attachments): as its bag record
    comes in, not refined, nothing set in its sockets."""
    fresh_refine = world_inventory.item((0, 1001, 99, 1, "Iron Sword", 1, 2, 1001))[15]["u16"]
    faults = []
    for flags in (["inventory"], ["dungeons"], ["npc_shop"], ["mail"], EVERYTHING):
        script = world.world_script(1, still=True, **{f: True for f in flags})
        state = world_state.WorldState(script["world_state"])
        for request, actions in script["replies"].items():
            for a in actions if request not in ANOTHERS else []:
                if a.get("do") != "success" or not isinstance(a.get("body"), list):
                    continue
                try:
                    shown = equipment(game_server.encode_body(a["body"], None, state))
                except (struct.error, UnicodeDecodeError, IndexError):
                    continue  # not an item detail
                if shown is not None and (shown[1] != fresh_refine or any(shown[2])):
                    faults.append("%s %s: %s's detail shows +%d and sockets %s" % (
                        "+".join(flags) if len(flags) < 5 else "everything", request, *shown[:3]))
    return faults


def session_faults():
    script = world.world_script(1, still=True, **{f: True for f in EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=Wire())
    faults = details_faults(state, script, "at the start") + recipe_faults(state, script, "at the start")
    sword, blade, ruby = world_enhance.uid(21), world_enhance.uid(41), world_inventory.item_id(43)["hex"]
    # The sword refined a level, a ruby set in the blade, the sword's ruby out whole.
    steps = [("0x2b42", bytes([2, 1]) + struct.pack("<H", 1) + bytes.fromhex(sword)),
             ("0x5804", bytes([1]) + bytes.fromhex(blade) + bytes.fromhex(ruby)),
             ("0x5808", bytes([2]) + bytes.fromhex(sword) + bytes([1]))]
    for request, body in steps:
        _t, flag, _b = answer(state, script, request, body)
        if flag != 0:
            faults.append("%s was refused" % request)
        if request == "0x2b42":
            faults += pushed_faults(state, script, sword)
    faults += details_faults(state, script, "after refining and socketing")
    faults += recipe_faults(state, script, "after refining and socketing")
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    faults += details_faults(again, script, "after a relogin")
    # The socketed blade into the depot (8-byte NPC id, u16 cell, its id,
    # u16 count): its detail there is the same piece's.
    _name, refine, _listed = held_pieces(again, script)[blade]
    ask = bytes(8) + struct.pack("<H", 0) + bytes.fromhex(blade)
    _t, flag, _b = answer(again, script, "0x2909", ask + struct.pack("<H", 1))
    if flag != 0:
        faults.append("the depot refused the blade")
    faults += piece_faults(again, script, "in the depot: Ember Blade", blade, refine,
                           answer(again, script, "0x2907", ask))
    return faults


def own_rows(state, script):
    """{the piece's id hex: (listing id hex, name, refining)} of the own
    listings (0x4009: u8, u32, u32, then u8 n listings)."""
    _t, _f, body = answer(state, script, "0x4008", bytes(8) + struct.pack("<IB", 0, 0))
    r = Reader(body)
    r.at = 9
    out = {}
    for _ in range(r.take("B")):
        listing = r.data[r.at:r.at + 8].hex()
        r.at += 8
        uid, (name, _kind, refine) = listed_record(r)
        r.take("I"), r.text(), r.take("I"), r.take("B"), r.take("B"), r.take("B"), r.take("B")
        out[uid] = (listing, name, refine)
    return out


def replied(state, kind):
    return [flag for got, flag, _body in state.conn.frames if got == kind]


def market_faults():
    """A refined, socketed piece put on the market is that piece on it, and
    comes back from it as it went, also when withdrawn after a relogin."""
    script = world.world_script(1, still=True, **{f: True for f in EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=Wire())
    blade, ruby = world_enhance.uid(41), world_inventory.item_id(43)["hex"]
    bag_detail = [a for a in script["replies"]["0x2509"] if a.get("module") == "world_items"][0]
    faults = []
    _t, flag, _b = answer(state, script, "0x5804", bytes([1]) + bytes.fromhex(blade) + bytes.fromhex(ruby))
    if flag != 0:
        faults.append("the ruby was not set in the blade")
    went = equipment(answer(state, script, "0x2509", b"\0\0" + bytes.fromhex(blade), bag_detail)[2])
    answer(state, script, "0x4000", bytes(8) + bytes.fromhex(blade) + struct.pack("<HIB", 1, 5000, 0))
    if replied(state, 0x4001) != [0] or blade in held_pieces(state, script):
        faults.append("the blade was not put on the market")
    row = own_rows(state, script).get(blade)
    if row is None or row[2] != went[1]:
        faults.append("the own listings show the blade as %s, it went as +%d" % (row, went[1]))
        return faults
    listing = bytes(8) + bytes.fromhex(row[0])
    _t, flag, body = answer(state, script, "0x4010", listing)
    shown = equipment(body) if flag == 0 else None
    if shown != went:
        faults.append("the listing's detail shows %s, the blade went as %s" % (shown, went))
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    # With no cell free the withdrawal is refused and the blade stays listed.
    opened, again.bag_cells[1] = again.bag_cells[1], 0
    answer(again, script, "0x4002", listing)
    again.bag_cells[1] = opened
    if replied(again, 0x4003) != [1] or blade not in own_rows(again, script):
        faults.append("a withdrawal into a full bag was not refused, or lost the listing")
    answer(again, script, "0x4002", listing)
    if replied(again, 0x4003) != [0] or blade not in held_pieces(again, script):
        faults.append("after a relogin the blade did not come back into the bag")
        return faults
    came = equipment(answer(again, script, "0x2509", b"\0\0" + bytes.fromhex(blade), bag_detail)[2])
    if came != went:
        faults.append("the blade came back as %s, it went as %s" % (came, went))
    answer(again, script, "0x4002", listing)
    if replied(again, 0x4003) != [1]:
        faults.append("a listing withdrawn twice was not refused")
    return faults + details_faults(again, script, "back from the market")


def fill_bag(state):
    """Every open cell of the bag taken (by copies of its first record)."""
    import world_items
    free = state.free_cell(state.bag, 1)
    while free is not None:
        extra = [dict(f) for f in state.bag[0]]
        extra[0] = {"u16": free}
        extra[world_items.AT_ID] = {"hex": "%014x%02x" % (0x7000 + free, 7)}
        state.bag.append(extra)
        free = state.free_cell(state.bag, 1)


def bag_counts(state):
    """{template: pieces} of a session's bag."""
    import world_items
    out = {}
    for r in state.bag:
        t = r[world_items.AT_TEMPLATE]["u32"]
        out[t] = out.get(t, 0) + r[world_items.AT_COUNT]["u16"]
    return out


def each_world(checks, make):
    """The faults of every check, each played on a world of its own
    (`make()` starts one), which it stops after."""
    faults = []
    for check in checks:
        w = make()
        try:
            faults += check(w)
        finally:
            w.stop()
    return faults


def one_world(checks, make):
    """The faults of the checks played in turn on one world (`make()`
    starts it), stopped after."""
    faults = []
    w = make()
    try:
        for check in checks:
            faults += check(w)
    finally:
        w.stop()
    return faults


def printed(found, clean=None):
    """Each fault on its own line, or `clean` when there is none; the
    check's exit status, 1 with any fault."""
    for fault in found:
        print(fault)
    if not found and clean:
        print(clean)
    return 1 if found else 0


def main():
    details = answered_details()
    return printed(handed_over_faults() + kind_faults() + fashion_kind_faults(details) + worn_word_faults(details)
                   + session_faults() + market_faults(),
                   "every detail shows the kind, refining and sockets of the piece it describes")


if __name__ == "__main__":
    sys.exit(main())
