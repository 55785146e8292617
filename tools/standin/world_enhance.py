"""The sample world's enhancement answers, merged into world.py's script.

Written from the wire layouts of the enhancement frame's pages. Each piece
of equipment answers its own way (matched on the request's unit id, wherever
the piece is now: worn or in the bag), so one world shows every road:
  Iron Sword (worn, slot 1)    refine succeeds (result 1): a level up;
                               2 sockets open, a ruby in socket 1;
                               awakening level 0
  Leather Vest (worn, slot 3)  refine damages it (result 4): a level down
                               and damaged (flag 0x2 in its records) until
                               restored; no socket open
  Ember Blade (bag, slot 2)    refine fails, unchanged (result 2); all four
                               sockets open; awakening level 2 along
                               direction 1, direction 3 refused
  Plain Coat (bag, slot 6)     needs more ore than the session holds: the
                               shortage query, then a refine with what is
                               there that fails (result 3)
Every refine is paid (REFINE_COST gold, its money push) and spends its Iron
Ore from one store for all pieces (module data, as the awakening's
materials) and its Ruby from the session's bag (its stack's change, 0x2504),
which the page counts as the bag and the gem windows do; too little gold,
no ore at all, a damaged piece or the highest level is refused with why.
  0x2b40 materials   -> 0x2b41: level, materials, cost, message, the four
                        attribute lists, experience, lucky stones, as the
                        session has the piece and the store (a refine
                        that moves the level starts the experience over); a piece of
                        none of these the same fields, empty, flag 1 and
                        why as the message
  0x2b42 refine      -> 0x2b43: icon, quality, name, flags, level, note,
                        result, most lucky stones
  0x2b44 / 0x2b46    -> 0x2b45 the restore's question / 0x2b47 its result:
                        RESTORE_COST gold paid, the damage gone; a piece
                        not damaged or too little gold refused with why
  0x2b52 shortage    -> 0x2b53 the question, with the ore lacking
  0x2b62 lucky stones-> 0x2b63 (u8 location, u8 the slot's low byte, u32
                        count): the piece's refine experience with
                        LUCKY_EXP a stone (at most its maximum), the
                        maximum, the most usable of the stones left; the
                        stones taken from the session's store (LUCKY_HELD
                        at the start, at most LUCKY_MAX a time); none,
                        too many or a piece of none of these refused with
                        why
  0x5800 sockets     -> 0x5801: cost, owned, the gems set, the "jl" text;
                        the open sockets and the drills owned as the
                        session has them (world_gems.py opens sockets)
  0x7701 awakening   -> 0x7702: head, record now, refusals, materials,
                        records after each direction, as the session has
                        the piece and the Soul Dust and Spirit Gems held
  0x7703 awaken      -> 0x7704: done (flag 0): the direction's materials
                        spent (the first awakening, which takes none,
                        direction 1's, as the page shows them), the piece a
                        level up along its direction, or along another one
                        the direction changed at its level, then its new
                        state (0x7702), and the hero's power when the
                        piece is worn (0x3518); a refused direction, too
                        few materials or a level up past the highest,
                        flag 1 and why
Once awakened (level 1 on) a piece's detail carries its awakening record,
the page's record now (world_items.record_detail), and a worn one adds the
attack of that record to the hero's power (world_items.piece_power).
The Iron Sword and the Ember Blade carry the two awakening bits in their
flags (0x8000 | 0x40000), set in the bag and worn answers of the other
worlds (which keep their lists), so their awakening tab opens; the refined
pieces' records there read their refining level from the session
("level:<piece>"), so the bag, the worn list and the piece's detail show
the level its refining page shows.
"""

from world_base import extend, own_power, sell_price, success

AWAKENING = 0x8000 | 0x40000


def awakens(flags):
    """Whether a piece with these flags awakens (a world with the awakening
    page): only such a piece carries an awakening in its detail and power."""
    return flags & AWAKENING == AWAKENING


def uid(number):
    return number.to_bytes(7, "little").hex() + "07"


# (name, location, slot, unit number) as the requests carry them; the plain
# inventory wears the sword at slot 0, the bag screen's world at slot 1.
PIECES = [
    ("Iron Sword", 2, 0, 21),
    ("Iron Sword", 2, 1, 21),
    ("Leather Vest", 2, 3, 22),
    ("Ember Blade", 1, 2, 41),
    ("Plain Coat", 1, 6, 42),
]
FLAGGED = ("Iron Sword", "Ember Blade")


def at(loc, slot):
    return "%02x%s" % (loc, slot.to_bytes(2, "little").hex())


def located(loc, number):
    return "%02x%s" % (loc, uid(number))


def canonical(key):
    """The key (location and unit id, hex) under which the session keeps the
    piece a request names by `key`, whatever location it names: a piece
    put on or taken off keeps its sockets, gems and awakening. None for a
    piece of no sample's."""
    wanted = key[2:18] if key is not None and len(key) >= 18 else None
    return next((located(loc, number) for _name, loc, _slot, number in PIECES if uid(number) == wanted), None)


def flag_items(actions):
    """The awakening bits on the named items of the bag answers in place:
    the lists themselves stay as the other worlds made them."""
    for name in FLAGGED:
        set_flags(actions, name, {"u32": AWAKENING})


# A bag record's fields after its name: kind, 0, quality, icon, u16, u16,
# u32, the flags (8 on), u16, the price, the refining level (11 on).
FLAGS_AFTER_NAME, REFINE_AFTER_NAME = 8, 11


def set_field(actions, name, after, value):
    """The field `after` places past the named item's name in the bag
    answers, in place."""
    for action in actions:
        body = action.get("body")
        if not isinstance(body, list):
            continue
        for i, part in enumerate(body):
            if isinstance(part, dict) and part.get("str") == name and i + after < len(body):
                body[i + after] = dict(value)


def set_flags(actions, name, flags):
    """The named item's flags field in the bag answers in place."""
    set_field(actions, name, FLAGS_AFTER_NAME, flags)


def refine_marks(actions):
    """The refined pieces' records in the bag and worn answers read their
    refining level from the session, so the bag, the worn list and every
    detail of the piece show the level its refining page shows."""
    for name in REFINING:
        set_field(actions, name, REFINE_AFTER_NAME, {"state": "module:world_enhance:level:%s" % name, "as": "u16"})


def damage_marks(actions):
    """The refined pieces' flags in the bag and worn answers read the
    session (a damaged piece carries the damage bit until restored), so
    the enhancement frame opens on a damaged piece as damaged."""
    set_flags(actions, "Leather Vest", {"state": "module:world_enhance:flags:Leather Vest", "as": "u32"})


def s(text):
    return {"str": text}


def attributes(entries):
    out = [{"u8": len(entries)}]
    for name, value in entries:
        out += [s(name), {"u32": 0}, {"u32": value}]
    return out


def refining(level, materials, cost, now, after, percents, exp, exp_max, lucky, lucky_max, message=""):
    body = [{"u8": level}, {"u8": 0}, {"u8": len(materials)}]
    for template, icon, quality, name, needed, owned in materials:
        body += [{"u32": template}, {"u16": icon}, {"u8": quality}, s(name), {"u16": needed}, {"u16": owned}]
    body += [{"u32": cost}, s(message)]
    body += attributes(now) + attributes(percents[0]) + attributes(after) + attributes(percents[1])
    return body + [{"u32": exp}, {"u32": exp_max}, {"u32": 7001}, {"u32": 7001}, {"u8": 2}, {"u16": lucky},
                   {"u32": lucky_max}]


ORE = (7002, 7002, 1, "Iron Ore")
GEM = (5001, 3, 3, "Ruby")


def materials_of(ore_needed, ore, gem):
    return [ORE + (ore_needed, ore), GEM + (GEM_NEEDED, gem)]


def refine_result(icon, quality, name, level, code, flags=0, note="", lucky_max=2):
    """0x2b43's body; the refused form is the same up to the code, with the
    reason as its note and no lucky stones."""
    body = [{"u16": icon}, {"u8": quality}, s(name), {"u32": flags}, {"u8": level}, s(note), {"u8": code}]
    return body if lucky_max is None else body + [{"u32": lucky_max}]


# name: (level, ore needed, experience, icon, quality, refine result) as
# the session starts them (the icon and quality the piece's own, as the bag
# draws it); the sockets and their gems are world_gems.py's.
REFINING = {
    "Iron Sword": (3, 3, 50, 1001, 2, 1),
    "Leather Vest": (1, 3, 180, 1101, 1, 4),
    "Ember Blade": (5, 3, 120, 1, 5, 2),
    "Plain Coat": (0, 7, 0, 2, 2, 3),
}
SUCCEEDED, DAMAGED = 1, 4
ORE_HELD, GEM_NEEDED = 5, 1
REFINE_COST, RESTORE_COST, MAX_REFINE = 400, 300, 10
EXP_MAX = 200  # the refine experience a level needs
LUCKY_HELD, LUCKY_MAX, LUCKY_EXP = 3, 2, 50
NO_LUCKY = "Choose lucky stones you have."
DAMAGED_FLAG = 0x2
NO_GOLD_REFINE = "You have too little gold to refine."
NO_ORE = "You have no Iron Ore to refine with."
RESTORE_FIRST = "Restore this piece before refining it again."
REFINE_AT_MAX = "This piece is refined as far as it goes."
NOT_DAMAGED = "This piece is not damaged."
NO_GOLD_RESTORE = "You have too little gold for the restore."
NOT_REFINED = "That piece cannot be refined."


def _piece(body, with_byte):
    """The piece a refining request names (u8 location, [u8 1,] u16 slot,
    its unit id): by its id wherever it is now, else by its location and
    slot."""
    at_slot = 2 if with_byte else 1
    if len(body) < at_slot + 2:
        return None
    at_id = at_slot + 2
    wanted = body[at_id:at_id + 8].hex() if len(body) >= at_id + 8 else None
    by_id = next((p[0] for p in PIECES if uid(p[3]) == wanted), None)
    if by_id is not None:
        return by_id
    loc, slot = body[0], int.from_bytes(body[at_slot:at_slot + 2], "little")
    return next((p[0] for p in PIECES if p[1] == loc and p[2] == slot), None)


def _refining(state, name):
    """The session's refining of the named piece (level, damage, the levels
    gained here) and the one store of ore and rubies; the caller holds the
    lock."""
    data = state.modules.setdefault("world_enhance", {})
    held = data.setdefault("held", {"dust": DUST_HELD, "spirit": SPIRIT_HELD})
    held.setdefault("ore", ORE_HELD)
    held.setdefault("lucky", LUCKY_HELD)
    start = REFINING[name]
    piece = data.setdefault("refine", {}).setdefault(name, {"level": start[0], "damaged": False, "gained": 0})
    piece.setdefault("exp", start[2])
    return piece, held


def _rubies(state):
    """The rubies a refine spends: the session's bag's, as the bag and the
    gem windows count them. The caller holds the lock."""
    import world_gems
    return world_gems.held_count(state, GEM[0])


def now_lines(gained):
    """What a piece's refining gives it, as its refining page's NOW column
    and its detail name it: (whole attributes, percents in hundredths) at
    `gained` levels gained here, each a step stronger."""
    return [("Attack", 40 + 6 * gained), ("Defence", 12 + gained)], [("Critical", 500 + 150 * gained)]


def refined_lines(state, name):
    """now_lines of the named piece as the session has refined it; the
    caller holds the lock."""
    return now_lines(_refining(state, name)[0]["gained"])


def _refining_body(state, name, piece, held):
    needed = REFINING[name][1]
    (now, now_percents), (after, after_percents) = now_lines(piece["gained"]), now_lines(piece["gained"] + 1)
    return refining(piece["level"], materials_of(needed, held["ore"], _rubies(state)), REFINE_COST, now, after,
                    (now_percents, after_percents), piece["exp"], EXP_MAX, held["lucky"],
                    min(LUCKY_MAX, held["lucky"]))


def _refine(state, name):
    """One refine of the named piece, paid and spent as its result says;
    (reply body, flag, gold paid, the bag's ruby stacks it changed: (left
    smaller, gone))."""
    piece, held = _refining(state, name)
    _level, needed, _exp, icon, quality, code = REFINING[name]
    flags = DAMAGED_FLAG if piece["damaged"] else 0
    why = None
    if piece["damaged"]:
        why = RESTORE_FIRST
    elif piece["level"] >= MAX_REFINE:
        why = REFINE_AT_MAX
    elif state.wallet.get("gold", 0) < REFINE_COST:
        why = NO_GOLD_REFINE
    elif held["ore"] == 0:
        why = NO_ORE
    if why is not None:
        return refine_result(icon, quality, name, piece["level"], 0, flags, why, None), 1, 0, ([], [])
    import world_gems
    rubies = _rubies(state)
    short = held["ore"] < needed or rubies < GEM_NEEDED
    state.pay("gold", REFINE_COST)
    # Short of the materials, the refine takes what there is and fails.
    held["ore"] -= min(needed, held["ore"])
    stacks = world_gems.take_gems(state, GEM[0], min(GEM_NEEDED, rubies))
    if short:
        code = 3
    elif code == SUCCEEDED:
        piece["level"] += 1
        piece["gained"] += 1
    elif code == DAMAGED:
        piece["level"] = max(0, piece["level"] - 1)
        piece["damaged"] = True
        flags = DAMAGED_FLAG
    if code in (SUCCEEDED, DAMAGED):
        # The bar is the progress toward the next level: a new level
        # starts it over.
        piece["exp"] = 0
    return refine_result(icon, quality, name, piece["level"], code, flags), 0, REFINE_COST, stacks


def sockets(level, key):
    """The punch terms of the piece of that location and unit id: its open
    sockets and the drills left as the session has them (world_gems.py
    opens the sockets), one drill and 800 gold the next socket."""
    drill = [{"u32": 9003}, {"hex": uid(90)}, {"u16": 1}, s("Socket Drill"), {"u8": 2}, {"u8": 0}, {"u8": 2},
             {"u16": 7003}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0},
             {"u32": sell_price(9003)}, {"u16": 0}, {"u8": 1}]
    opened = {"state": "module:world_gems:opened:%s" % key, "as": "u8"}
    body = [{"u16": 0}, s(""), {"u16": level}, opened, {"u8": 1}, {"u32": 800}, {"u32": 0}] + drill
    body += [{"state": "module:world_gems:drills", "as": "u16"}, {"u32": 0}]
    # The gems set as the session has them (world_gems.py sets them).
    body += [{"state_items": "module:world_gems:inlaid:%s" % key}]
    return body + [s("Sockets are opened from the inlay page, one drill each.")]


def record(stats, ranges=(), percents=(), extra=(), set_name=None, bonuses=()):
    out = [{"u8": len(stats)}]
    for name, value in stats:
        out += [s(name), {"u32": 0}, {"u32": value}]
    out.append({"u8": len(ranges)})
    for name, low, high in ranges:
        out += [s(name), {"u32": low}, {"u32": high}]
    out.append({"u8": len(percents)})
    for name, value in percents:
        out += [s(name), {"u32": 1}, {"u32": value}]
    out.append({"u8": len(extra)})
    out += [s(e) for e in extra]
    if set_name is None:
        return out + [{"u8": 0}]
    out += [{"u8": 1}, s(set_name), {"u8": 2}, {"u8": 4}, {"u8": len(bonuses)}]
    for text, active, pieces in bonuses:
        out += [s(text), {"u8": active}, {"u8": pieces}]
    return out


# What one awakening takes: Soul Dust in every direction, a Spirit Gem in
# the first three.
DUST_NEEDED, SPIRIT_NEEDED, SPIRIT_DIRECTIONS = 3, 1, 3
# The levels run 0 to 4; a direction of 5 goes along every direction.
MAX_WAKE, ANY_DIRECTION = 4, 5


def direction_record(d, gained):
    """What awakening along direction d (0-based) makes of the piece, after
    `gained` awakenings this session: each a step stronger."""
    return record([("Attack", 48 + 4 * d + 8 * gained), ("Defence", 14 + gained)],
                  [("Damage", 34 + d + 4 * gained, 50 + d + 4 * gained)], [("Critical", 6 + d + gained)],
                  extra=["Glows faintly"], set_name="Ember Set" if d == 0 else None, bonuses=[("Attack +20", 1, 2)])


def awakening(name, level, direction, refusals, owned, spirit=1, gained=0):
    """The awakening page's state: the piece at its level along its
    direction, its record now (the last direction's, once awakened this
    session), the refusals, the materials held and each direction's record."""
    head = [s(name), {"u16": 0}, {"u8": 0}, {"u16": 3}, {"u8": direction}, {"u8": level}]
    now = _record_now({"gained": gained, "direction": direction})
    body = head + now + [s(r) for r in refusals]
    for d in range(4):
        body.append({"u8": 2 if d < SPIRIT_DIRECTIONS else 1})
        body += [{"u32": 9101}, s("Soul Dust"), {"u16": 7006}, {"u8": 3}, {"u32": owned}, {"u32": DUST_NEEDED}]
        if d < SPIRIT_DIRECTIONS:
            body += [{"u32": 9102}, s("Spirit Gem"), {"u16": 7007}, {"u8": 4}, {"u32": spirit},
                     {"u32": SPIRIT_NEEDED}]
    for d in range(4):
        body += direction_record(d, gained)
    return body


# The pieces that awaken: (name, location, unit number, level, direction,
# refusals by direction), as the session starts them.
WAKING = [("Iron Sword", 2, 21, 0, 0, ["", "", "", ""]),
          ("Ember Blade", 1, 41, 2, 1, ["", "", "The storm will not take this blade.", ""])]
DUST_HELD, SPIRIT_HELD = 5, 1
LACKING = "You lack the materials for that awakening."
WAKE_AT_MAX = "This piece is awakened as far as it goes."
NOT_WAKING = "That piece does not awaken."


def _waking(state, key):
    """The session's awakening of the piece of that location and unit id:
    its level, direction and the awakenings made, the materials held (one
    store of each for all pieces); None for a piece that does not awaken."""
    entry = next((w for w in WAKING if located(w[1], w[2]) == key), None)
    if entry is None:
        return None, None
    data = state.modules.setdefault("world_enhance", {})
    held = data.setdefault("held", {"dust": DUST_HELD, "spirit": SPIRIT_HELD})
    wake = data.setdefault("wake", {}).setdefault(key, {"level": entry[3], "direction": entry[4], "gained": 0})
    return entry, dict(wake, **held)


def _record_now(wake):
    """The piece's record now: as it starts, else the record of the last
    awakening's direction."""
    if wake["gained"] == 0:
        return record([("Attack", 40), ("Defence", 12)], [("Damage", 30, 45)], [("Critical", 5)],
                      set_name="Ember Set", bonuses=[("Attack +20", 1, 2), ("Speed +5%", 0, 4)])
    return direction_record(max(wake["direction"], 1) - 1, wake["gained"] - 1)


def _waking_by_id(state, wanted):
    """The session's awakening of the piece of that 8-byte id hex, wherever
    it is now; (None, None) for a piece that does not awaken."""
    entry = next((w for w in WAKING if uid(w[2]) == wanted), None)
    return _waking(state, located(entry[1], entry[2])) if entry is not None else (None, None)


def awakened(state, wanted):
    """The awakening record of the piece of that id hex as its detail shows
    it, once the piece is awakened (level 1 or more); None before, or for a
    piece that does not awaken. The caller holds the state's lock."""
    _entry, wake = _waking_by_id(state, wanted)
    return _record_now(wake) if wake is not None and wake["level"] > 0 else None


def awakened_attack(state, wanted):
    """The attack the piece's awakening adds, as its detail's awakening
    lines show it (0 before its first awakening). The caller holds the
    state's lock."""
    _entry, wake = _waking_by_id(state, wanted)
    if wake is None or wake["level"] == 0:
        return 0
    stats = _record_now(wake)
    return next((stats[i + 2]["u32"] for i in range(1, 1 + 3 * stats[0]["u8"], 3) if stats[i].get("str") == "Attack"), 0)


def _wake_body(entry, wake):
    return awakening(entry[0], wake["level"], wake["direction"], entry[5], wake["dust"], wake["spirit"],
                     wake["gained"])


def refine_run(state, action, request, reply_type):
    """The refining page's requests: "refine_state" (0x2b40), "refine"
    (0x2b42), "shortage" (0x2b52), "restore_query" (0x2b44) and "restore"
    (0x2b46), each answered from the session's piece and store."""
    what = action.get("what")
    body = request[12:] if request is not None else b""
    name = _piece(body, what in ("refine", "restore"))
    if name is None and what == "refine_state":
        # The page reads its whole body whatever the flag: the refusal is
        # one, with why as its message.
        state.send_body(reply_type, refining(0, [], 0, [], [], ([], []), 0, 0, 0, 0, NOT_REFINED), 1, request)
        return
    if name is None:
        state.refuse(reply_type, NOT_REFINED)
        return
    paid, flag, stacks = 0, 0, ([], [])
    import world_gems
    import world_items
    power = world_items.power_now(state, action.get("power"))
    with state.lock:
        piece, held = _refining(state, name)
        before = (piece["level"], piece["damaged"])
        if what == "refine_state":
            fields = _refining_body(state, name, piece, held)
        elif what == "refine":
            fields, flag, paid, stacks = _refine(state, name)
        elif what == "shortage":
            lacking = max(0, REFINING[name][1] - held["ore"])
            fields = [s("You lack %d Iron Ore. Refine with what you have?" % lacking if lacking
                        else "Refine with the materials you have?")]
        elif what == "restore_query":
            if piece["damaged"]:
                fields = [s("Restore the damaged %s for %d gold?" % (name.split()[-1].lower(), RESTORE_COST))]
            else:
                fields, flag = [s(NOT_DAMAGED)], 1
        else:
            if not piece["damaged"]:
                fields, flag = [s(NOT_DAMAGED), {"u32": 0}], 1
            elif not state.pay("gold", RESTORE_COST):
                fields, flag = [s(NO_GOLD_RESTORE), {"u32": DAMAGED_FLAG}], 1
            else:
                piece["damaged"] = False
                paid = RESTORE_COST
                fields = [s("The %s is whole again." % name.split()[-1].lower()), {"u32": 0}]
        changed = (piece["level"], piece["damaged"]) != before
    state.send_body(reply_type, fields, flag, request)
    if paid:
        state.money_push("gold", -paid)
    world_gems.push_gem_changes(state, stacks[1], stacks[0])
    if changed:
        _push_record(state, name)
        world_items.push_power_if_moved(state, action.get("power"), power)


def lucky_run(state, request, reply_type):
    """0x2b62: the chosen lucky stones spent on the piece of that location
    and slot, its refine experience raised by them; what the page shows
    now and on its next opening alike."""
    body = request[12:] if request is not None else b""
    name = None
    if len(body) >= 6:
        name = next((p[0] for p in PIECES if p[1] == body[0] and p[2] & 0xFF == body[1] and p[0] in REFINING), None)
    count = int.from_bytes(body[2:6], "little") if len(body) >= 6 else 0
    if name is None:
        state.refuse(reply_type, NOT_REFINED)
        return
    with state.lock:
        piece, held = _refining(state, name)
        if count == 0 or count > min(LUCKY_MAX, held["lucky"]):
            fields = None
        else:
            held["lucky"] -= count
            piece["exp"] = min(EXP_MAX, piece["exp"] + LUCKY_EXP * count)
            fields = [{"u32": piece["exp"]}, {"u32": EXP_MAX}, {"u32": min(LUCKY_MAX, held["lucky"])}]
    if fields is None:
        state.refuse(reply_type, NO_LUCKY)
        return
    state.send_body(reply_type, fields, 0, request)


def _push_record(state, name):
    """The piece's record, reading its level and damage as they now stand,
    pushed to the list that holds it (the bag's change 0x2504 op 2, or the
    worn change 0x2806 op 2), so the lists show what its detail shows."""
    import world_items
    from world_state import BAG_CHANGED
    wanted = uid(next(number for n, _loc, _slot, number in PIECES if n == name))
    with state.lock:
        record = world_items.record_of(state.bag, wanted)
        worn = None if record is not None else world_items.record_of(world_items.worn_so_far(state), wanted)
    if record is not None:
        state.bag_push(1, BAG_CHANGED, [record])
    elif worn is not None:
        state.send_body(world_items.WORN_CHANGED, [{"u8": world_items.WORN_REPLACED}, {"u16": 1}] + worn)


def run(state, action, request, reply_type):
    """"wake_state": the asked piece's awakening (u8 location, its id);
    "wake": one awakening along the asked direction (then u8 1 to 4; 0 for
    the first, which takes none): its materials spent, the piece a level up
    along it, and its new state (0x7702) after the answer; refused with
    why."""
    if action.get("what") in ("refine_state", "refine", "shortage", "restore_query", "restore"):
        refine_run(state, action, request, reply_type)
        return
    if action.get("what") == "lucky":
        lucky_run(state, request, reply_type)
        return
    body = request[12:] if request is not None else b""
    if action.get("what") == "sockets":
        punch_terms(state, body, reply_type)
        return
    key = canonical(body[:9].hex())
    import world_items
    power = world_items.power_now(state, action.get("power"))
    with state.lock:
        entry, wake = _waking(state, key)
        if entry is None:
            why = NOT_WAKING
        elif action.get("what") == "wake_state":
            why = None
        else:
            d = body[9] if len(body) > 9 else 0
            # The first awakening takes no direction (and direction 1's
            # materials); a later one goes a level up along the piece's
            # direction, or changes it at its level.
            first = wake["level"] == 0 and d == 0
            along = first or d == wake["direction"] or wake["direction"] in (0, ANY_DIRECTION)
            needs_spirit = first or 1 <= d <= SPIRIT_DIRECTIONS
            if first:
                why = None
            elif not 1 <= d <= 4 or entry[5][d - 1]:
                why = entry[5][d - 1] if 1 <= d <= 4 else "Choose a direction to awaken along."
            elif along and wake["level"] >= MAX_WAKE:
                why = WAKE_AT_MAX
            else:
                why = None
            if why is None and (wake["dust"] < DUST_NEEDED or (needs_spirit and wake["spirit"] < SPIRIT_NEEDED)):
                why = LACKING
            if why is None:
                data = state.modules["world_enhance"]
                data["held"]["dust"] -= DUST_NEEDED
                data["held"]["spirit"] -= SPIRIT_NEEDED if needs_spirit else 0
                kept = data["wake"][key]
                kept.update(level=kept["level"] + (1 if along else 0), direction=d if d else kept["direction"],
                            gained=kept["gained"] + 1)
                entry, wake = _waking(state, key)
        fields = _wake_body(entry, wake) if why is None else None
    if why is not None:
        state.refuse(reply_type, why)
        return
    if action.get("what") == "wake_state":
        state.send_body(reply_type, fields, request=request)
        return
    state.send(reply_type, b"")
    state.send_body(WAKE_STATE, fields, request=request)
    # A worn piece's awakening moves the hero's power.
    world_items.push_power_if_moved(state, action.get("power"), power)


WAKE_STATE = 0x7702


def items(state, what):
    raise ValueError("the enhancement holds no list %r" % what)


def value(state, name):
    """"flags:<piece>": the piece's flags as the session has it (damaged
    or not); "level:<piece>": its refining level; for the bag and worn
    answers."""
    if name.startswith("flags:") and name[6:] in REFINING:
        with state.lock:
            piece, _held = _refining(state, name[6:])
            return DAMAGED_FLAG if piece["damaged"] else 0
    if name.startswith("level:") and name[6:] in REFINING:
        with state.lock:
            return _refining(state, name[6:])[0]["level"]
    raise ValueError("the enhancement holds no value %r" % name)


def _enhance(what, reply):
    return {"do": "world", "op": "module", "module": "world_enhance", "what": what, "reply": reply}


def punch_terms(state, body, reply_type):
    """The punch terms of the piece a request names (u8 location, its id),
    wherever it is now; a piece of no sample's refused with why."""
    key = canonical(body[:9].hex())
    name = next((n for n, loc, _slot, number in PIECES if located(loc, number) == key), None)
    if name is None:
        state.refuse(reply_type, NO_SOCKETS)
        return
    # The level its refining left, as the refining page shows it.
    state.send_body(reply_type, sockets(value(state, "level:" + name), key))


NO_SOCKETS = "That piece has no sockets to punch."


def replies():
    out = {"0x5800": [_enhance("sockets", "0x5801")]}
    out["0x7701"] = [_enhance("wake_state", "0x7702")]
    out.update({
        "0x2b40": [_enhance("refine_state", "0x2b41")],
        "0x2b42": [_enhance("refine", "0x2b43")],
        "0x2b44": [_enhance("restore_query", "0x2b45")],
        "0x2b46": [_enhance("restore", "0x2b47")],
        "0x2b52": [_enhance("shortage", "0x2b53")],
        "0x2b62": [_enhance("lucky", "0x2b63")],
        "0x7703": [_enhance("wake", "0x7704")],
    })
    return out


def merge(into):
    for request in ("0x2800", "0x2500"):
        flag_items(into.get(request, []))
        damage_marks(into.get(request, []))
        refine_marks(into.get(request, []))
    out = replies()
    power = own_power(into, 0)
    if "state" in power:
        # A worn piece refined or awakened moves the hero's power: pushed after.
        for action in out["0x2b42"] + out["0x7703"]:
            action["power"] = power
    return extend(into, out)
