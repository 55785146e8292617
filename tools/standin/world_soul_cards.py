"""The blood-soul cards of one session (world_soul.py's divining window):
where each card is (worn in a slot or in a pack cell), its level,
experience and state, and the strength the worn cards give, as the card
operations change them. world_state.py keeps the data ("modules" under
this module's name) and runs the operations ({"do": "world", "op":
"module", "module": "world_soul_cards", "what": ...}):

  wear     (0x6104: u8 1 put on / 2 take off, u64 id) -> 0x6105: u8 the
           kind, the id, the change text, u32 the session's strength (12
           more put on, 12 less taken off); then the card where it went:
           put on, 0x6106 in the lowest open slot no card wears; taken off,
           0x6107 in the first free pack cell. A junk, locked or upgrading
           card put on, a card not where the request says, every open slot
           worn or the pack full refused (flag 1) with why, nothing moved
  detail   (0x610a: u64 id) -> 0x610b: the card's detail at its level now;
           a card the session does not hold refused (flag 1)
  devour_open (0x610c: u64 id) -> 0x610d: the id, i16 n, the candidates
           the session still holds (the sample's Thorn, Spark and Root and
           every divined card, in the pack, normal, not the fed one), u8 1
  devour   (0x610e: u64 the fed card, u64 the devoured one, 0 for every
           candidate) -> 0x610f: u8 n, each devoured id with its
           experience, u32 the session's strength; then the fed card
           with what it gained (0x6107, or 0x6106 for a worn card: every
           card pushed is pushed where it is). The devoured cards leave the
           pack; with nothing to devour refused (flag 1) with why; a level
           the fed card reaches adds to the strength only while it is
           worn, by what its detail names for that level
  start    (0x6117: u64 id) -> 0x6118 (empty), the quote's gold taken
           (0x350c); the card pushed upgrading; short of the gold
           refused (flag 1), nothing taken
  status   (0x6119: u64 id) -> 0x611a: the seconds left (the world's
           clock: a still world's stands), the experience, the session's
           strength, the speed-up's cost and those left, the question;
           at 0 the upgrade is over: the card a level up, no longer
           upgrading (pushed), the strength moved as for a devour's level
  speed_up (0x611b: u64 id) -> 0x611c (empty), its diamonds taken
           (0x350c): the upgrade over at once, as above; a card not
           upgrading, or diamonds short, refused (flag 1) with why

  divined  (0x6100, the action's "cards": their ids) the divined cards
           join the pack, each in its own cell (a still world)
  divine   (0x6100: u8 1 or 5; a live world) -> 0x6101: u8 n, the cards
           divined, each a new card (its own id) in a free pack cell, the
           notice; their unit price a card taken (0x350c after the
           answer). Without the free cells ("The card pack is full.", or
           with fewer than it takes, how many more the pack holds) or
           the gold refused (flag 1), nothing taken
  sell     (0x6108: u64 id, 0 for every junk card) -> 0x6109 (empty): the
           card leaves the pack, a junk card for the gold its detail names
           (0x350c); then (not for the junk) 0x6107 with the sold card. A locked, upgrading or worn card, or one the session
           does not hold, refused (flag 1) with why
  lock     (0x6113: u64 id, u8 1 lock / 0 unlock) -> 0x6114: the id, the
           state; the session keeps it (a locked card is not sold, worn
           or devoured); an upgrading card refused (flag 1)

{"state_items": "module:world_soul_cards:state"} is the divining window's
state (0x6103) as the session has the cards; "...:pack" the pack's cards
(0x6111: i16 n, n card blocks).
"""

import struct

import world_soul as soul

MODULE = "world_soul_cards"
STRENGTH = soul.STRENGTH_COUNT
NOT_UPGRADING = "That card is not upgrading."
# The upgrade of the sample's that ran out before the session (Dusk's, the
# pack card shown upgrading): its first status finishes it.
UPGRADING_AT_START = [c[0] for c in soul.PACK_CARDS if c[9] == 2]


def _every():
    return soul.WORN_CARDS + soul.PACK_CARDS + soul.DIVINED_ONCE + soul.DIVINED_FIVE


# The ids a live world gives the cards it divines: after every sample id.
FIRST_DIVINED_ID = 4001
PACK_FULL = "The card pack is full."
# The layout shows more cells than the pack holds: a divining that does
# not fit says how many more it takes.
PACK_ROOM = "The card pack has room for %d more."
NOT_YOURS = "That card is not yours."
NOTHING_TO_DEVOUR = "There is no card left to devour."
JUNK_WORN = "A junk card cannot be worn."
UPGRADING = "That card is upgrading."


def _data(state):
    """The session's cards by id: [worn, slot or cell, level, exp, state],
    when each running upgrade started (server seconds), and the cards a
    live world divined (id -> their block tuple as divined)."""
    data = state.modules.setdefault(MODULE, {})
    if "cards" not in data:
        cards = {}
        for card in soul.WORN_CARDS:
            cards[card[0]] = [True, card[1], card[7], card[8], card[9]]
        for card in soul.PACK_CARDS:
            cards[card[0]] = [False, card[1], card[7], card[8], card[9]]
        data["cards"] = cards
        data["upgrades"] = {card_id: -soul.UPGRADE_SECONDS for card_id in UPGRADING_AT_START}
        data["speed_ups"] = soul.SPEED_UPS
    data.setdefault("divined", {})
    data.setdefault("next_id", FIRST_DIVINED_ID)
    return data


def _base(state, card_id):
    divined = _data(state)["divined"]
    if card_id in divined:
        return tuple(divined[card_id])
    return next((c for c in _every() if c[0] == card_id), None)


def _entry(state, card_id):
    """The session's record of a card it holds (None for one it never had,
    or sold, or devoured: a card once gone does not come back)."""
    return _data(state)["cards"].get(card_id)


def card_now(state, card_id):
    """The card's block tuple (world_soul.card_block's) as the session has it."""
    base, entry = _base(state, card_id), _entry(state, card_id)
    if base is None or entry is None:
        return None
    _worn, place, level, exp, card_state = entry
    return soul.moved(base, slot=place, exp=exp, state=card_state)[:7] + (level, exp, card_state)


def level_strength(state, card_id, level):
    """What the card's level adds to its attribute (its detail's now and
    next): attack 120 a level, a critical hit 25, junk nothing."""
    base = _base(state, card_id)
    if base is None or base[4] == 1:
        return 0
    return 120 if base[2] < 8 else 25


def _gain_levels(state, card_id, levels):
    entry = _entry(state, card_id)
    entry[2] += levels
    if entry[0]:
        state._count({STRENGTH: level_strength(state, card_id, entry[2]) * levels})


def _asked(request, offset=0):
    body = request[12:] if request is not None else b""
    return struct.unpack_from("<Q", body, offset)[0] if len(body) >= offset + 8 else None


def _push(state, card_id, push=None):
    """The card as it is now: a worn card's push 0x6106, a pack card's 0x6107."""
    if push is None:
        entry = _entry(state, card_id)
        push = 0x6106 if entry is not None and entry[0] else 0x6107
    state.send_body(push, [{"u8": 0}] + soul.card_block(card_now(state, card_id)))


def _free_cells(cards):
    """The pack's free cells, lowest first, within its capacity."""
    taken = {e[1] for e in cards.values() if not e[0]}
    return [n for n in range(soul.CAPACITY) if n not in taken]


def _wear(state, request, reply_type):
    body = request[12:] if request is not None else b""
    if len(body) < 9:
        return
    op, card_id = body[0], struct.unpack_from("<Q", body, 1)[0]
    refusal = None
    with state.lock:
        entry = _entry(state, card_id)
        cards = _data(state)["cards"]
        if entry is None or op not in (1, 2) or entry[0] != (op == 2):
            refusal = NOT_YOURS
        elif op == 1 and _base(state, card_id)[4] == 1:
            refusal = JUNK_WORN
        elif op == 1 and entry[4] != 0:
            # A locked or upgrading card stays in the pack, as the window
            # keeps it there.
            refusal = soul.LOCKED_REFUSAL if entry[4] == 1 else UPGRADING
        elif op == 1:
            taken = {e[1] for e in cards.values() if e[0]}
            slot = next((n for n in range(soul.open_slots(state.level())) if n not in taken), None)
            if slot is None:
                refusal = soul.no_free_slot(state.level())
            else:
                entry[0], entry[1] = True, slot
        else:
            free = _free_cells(cards)
            if not free:
                refusal = PACK_FULL
            else:
                entry[0], entry[1] = False, free[0]
        if refusal is None:
            state._count({STRENGTH: soul.WEAR_CHANGE if op == 1 else -soul.WEAR_CHANGE})
            strength = state.counters.get(STRENGTH, 0)
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    text = soul.PUT_ON_TEXT if op == 1 else soul.TAKE_OFF_TEXT
    state.send_body(reply_type, [{"u8": op}, {"u64": card_id}, {"str": text}, {"u32": strength}])
    _push(state, card_id, 0x6106 if op == 1 else 0x6107)


def _detail(state, request, reply_type):
    card_id = _asked(request)
    with state.lock:
        card = card_now(state, card_id) if card_id is not None else None
    if card is None:
        state.refuse(reply_type, NOT_YOURS)
        return
    state.send_body(reply_type, soul.card_detail(card))


def _candidates(state, fed):
    """What the fed card may devour: the sample's candidates and every
    divined card the session's pack still holds, normal, not the fed one."""
    data = _data(state)
    cards = data["cards"]
    divined = [c[0] for c in soul.DIVINED_ONCE + soul.DIVINED_FIVE] + sorted(data["divined"])
    out = []
    for card_id in [c[0] for c in soul.CANDIDATES] + divined:
        entry = cards.get(card_id)
        if entry is None or entry[0] or entry[4] != 0 or card_id == fed or card_id in out:
            continue
        out.append(card_id)
    return out


def _devour_open(state, request, reply_type):
    fed = _asked(request)
    with state.lock:
        held = fed is not None and _entry(state, fed) is not None
        candidates = _candidates(state, fed) if held else []
    if not held:
        state.refuse(reply_type, NOT_YOURS)
        return
    state.send_body(reply_type, [{"u64": fed}, {"u16": len(candidates)}] + [{"u64": c} for c in candidates]
                    + [{"u8": 1}])


def _divine(state, request, reply_type):
    body = request[12:] if request is not None else b""
    times = body[0] if body else 0
    if times not in (1, 5):
        return
    templates, notice = (soul.DIVINED_ONCE, "") if times == 1 else (soul.DIVINED_FIVE, soul.FIVE_NOTICE)
    price = soul.UNIT_PRICE * len(templates)
    divined = []
    with state.lock:
        data = _data(state)
        free = _free_cells(data["cards"])
        refusal = None
        if len(free) < len(templates):
            refusal = PACK_ROOM % len(free) if free else PACK_FULL
        if refusal is None and not state.pay("gold", price):
            refusal = soul.NO_GOLD
        if refusal is None:
            for template, cell in zip(templates, free):
                card_id = data["next_id"]
                data["next_id"] += 1
                card = (card_id, cell) + tuple(template[2:])
                data["divined"][card_id] = list(card)
                data["cards"][card_id] = [False, cell, card[7], card[8], card[9]]
                divined.append(card)
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    state.send_body(reply_type, soul.divined(divined, notice))
    state.money_push("gold", -price)


def _finish(state, card_id):
    """The upgrade over: a level up, the experience spent, no longer
    upgrading."""
    data = _data(state)
    data["upgrades"].pop(card_id, None)
    entry = _entry(state, card_id)
    entry[3], entry[4] = 0, 0
    _gain_levels(state, card_id, 1)


def _devour(state, request, reply_type):
    fed, eaten = _asked(request, 0), _asked(request, 8)
    with state.lock:
        cards = _data(state)["cards"]
        entry = _entry(state, fed) if fed is not None else None
        if entry is None:
            refusal = NOT_YOURS
        else:
            candidates = _candidates(state, fed)
            devoured = candidates if not eaten else [eaten] if eaten in candidates else []
            refusal = None if devoured else NOTHING_TO_DEVOUR if not eaten else "That card cannot be devoured."
        if refusal is None:
            for card_id in devoured:
                cards.pop(card_id, None)
            entry[3] += soul.DEVOUR_EXP * len(devoured)
            # Each level the experience reaches (50 a level, as the detail
            # asks) is a level up.
            levels = 0
            while entry[3] >= 50 * (entry[2] + levels):
                entry[3] -= 50 * (entry[2] + levels)
                levels += 1
            if levels:
                _gain_levels(state, fed, levels)
            strength = state.counters.get(STRENGTH, 0)
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    body = [{"u8": len(devoured)}]
    for card_id in devoured:
        body += [{"u64": card_id}, {"u32": soul.DEVOUR_EXP}]
    state.send_body(reply_type, body + [{"u32": strength}])
    _push(state, fed)


def _start(state, request, reply_type):
    card_id = _asked(request)
    with state.lock:
        entry = _entry(state, card_id) if card_id is not None else None
        paid = entry is not None and state.pay("gold", soul.UPGRADE_GOLD)
        if paid:
            entry[4] = 2
            _data(state)["upgrades"][card_id] = state.run_seconds()
    if not paid:
        why = NOT_YOURS if entry is None else soul.NO_GOLD
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")
    state.money_push("gold", -soul.UPGRADE_GOLD)
    _push(state, card_id)


def _status(state, request, reply_type):
    card_id = _asked(request)
    finished = False
    with state.lock:
        data = _data(state)
        started = data["upgrades"].get(card_id)
        left = 0 if started is None else max(0, soul.UPGRADE_SECONDS - (state.run_seconds() - started))
        if started is not None and left == 0:
            _finish(state, card_id)
            finished = True
        body = [{"u32": left}, {"u32": soul.STATUS_EXP}, {"u32": state.counters.get(STRENGTH, 0)},
                {"u32": soul.SPEED_UP_COST}, {"u8": data["speed_ups"]}, {"str": soul.SPEED_UP_QUESTION}]
    state.send_body(reply_type, body)
    if finished:
        _push(state, card_id)


def _speed_up(state, request, reply_type):
    card_id = _asked(request)
    with state.lock:
        data = _data(state)
        running = card_id in data["upgrades"]
        paid = running and state.pay("diamonds", soul.SPEED_UP_COST)
        if paid:
            data["speed_ups"] = max(0, data["speed_ups"] - 1)
            _finish(state, card_id)
    if not paid:
        state.refuse(reply_type, NOT_UPGRADING if not running else soul.NO_DIAMONDS)
        return
    state.send(reply_type, b"")
    state.money_push("diamonds", -soul.SPEED_UP_COST)
    _push(state, card_id)


def _divined(state, action):
    cards = _data(state)["cards"]
    for card_id in action.get("cards", []):
        base = _base(state, card_id)
        if base is not None and card_id not in cards:
            cards[card_id] = [False, base[1], base[7], base[8], base[9]]


def _sell(state, request, reply_type):
    """0x6108: a pack card sold (0: every junk card in the pack), then the
    sold card pushed, which the window waiting on the sale drops."""
    card_id = _asked(request)
    refusal = None
    with state.lock:
        cards = _data(state)["cards"]
        if card_id == 0:
            gone = [i for i, e in cards.items() if not e[0] and _base(state, i)[4] == 1]
        else:
            entry = cards.get(card_id)
            if entry is None or entry[0]:
                refusal = NOT_YOURS
            elif entry[4] != 0:
                refusal = soul.LOCKED_REFUSAL if entry[4] == 1 else UPGRADING
            gone = [] if refusal else [card_id]
        sold = [card_now(state, i) for i in gone]
        for i in gone:
            cards.pop(i)
        gain = sum(soul.junk_value(c) for c in sold if c is not None)
        state.wallet["gold"] = state.wallet.get("gold", 0) + gain
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    state.send(reply_type, b"")
    if gain:
        state.money_push("gold", gain)
    if card_id != 0:
        state.send_body(0x6107, [{"u8": 0}] + soul.card_block(sold[0]))


def _lock(state, request, reply_type):
    """0x6113 (u64 id, u8 1 lock / 0 unlock): the card's lock kept."""
    body = request[12:] if request is not None else b""
    card_id = _asked(request)
    wanted = body[8] if len(body) >= 9 else None
    with state.lock:
        entry = _entry(state, card_id) if card_id is not None else None
        refusal = (NOT_YOURS if entry is None or wanted not in (0, 1) else UPGRADING if entry[4] == 2 else None)
        if refusal is None:
            entry[4] = wanted
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    state.send_body(reply_type, [{"u64": card_id}, {"u8": wanted}])


def _pack(state):
    """The pack's cards by cell: u16 n, then each card's block."""
    cards = _data(state)["cards"]
    pack = sorted((e[1], i) for i, e in cards.items() if not e[0])
    body = [{"u16": len(pack)}]
    for _cell, card_id in pack:
        body += soul.card_block(card_now(state, card_id))
    return body


def items(state, what):
    """"state": 0x6103's body: the unit price, the worn cards, the pack's
    capacity and cards, the strength; "pack": 0x6111's, the pack's cards."""
    if what == "pack":
        return _pack(state)
    if what != "state":
        raise ValueError("the blood-soul cards hold no list %r" % what)
    cards = _data(state)["cards"]
    worn = sorted((e[1], i) for i, e in cards.items() if e[0])
    body = [{"u32": soul.UNIT_PRICE}, {"u8": len(worn)}]
    for _slot, card_id in worn:
        body += soul.card_block(card_now(state, card_id))
    body += [{"u16": soul.CAPACITY}] + _pack(state)
    return body + [{"u32": state.counters.get(STRENGTH, 0)}]


def value(state, name):
    raise ValueError("the blood-soul cards hold no value %r" % name)


OPERATIONS = {"devour": _devour, "start": _start, "status": _status, "speed_up": _speed_up, "wear": _wear,
              "detail": _detail, "devour_open": _devour_open, "divine": _divine, "sell": _sell, "lock": _lock}


def run(state, action, request, reply_type):
    what = action.get("what")
    if what == "divined":
        with state.lock:
            return _divined(state, action)
    if what not in OPERATIONS:
        raise ValueError("the blood-soul cards have no operation %r" % what)
    return OPERATIONS[what](state, request, reply_type)
