"""The sample world's fashion composition and fashion bag answers
(--fashion, with --bag), merged into world.py's script (Python 3 standard
library only). Putting a fashion piece on (0x2813) and taking it off are
the worn list's (world_items.py), which holds the fashion worn at 13 to 20.

Written from the wire layouts of the fashion messages. The fashion bag's
Festival Robe (unit 51), in the bag or worn, is levelled with the other
fashion the bag holds that can feed it (the Summer Hat handed over on
arrival, the precious Silk Scarf this module puts in the bag), as the
session's world keeps them (world_state.py; the robe's level is its
record's refine level, shown on its icon, its experience this module's
session data):
  0x6807 detail     -> 0x6808: the robe's record, flagged composable
                       (0x1000), its level as the plus level, in the bag or
                       worn; a worn piece's its worn record's; any other
                       fashion the bag's own detail (world_items)
  0x2808 worn detail-> 0x2809: the worn robe's the same as 0x6807's (the
                       other worn pieces' are world_items')
  0x5f10 state      -> 0x5f11: unit id, u16 icon, u8 quality, string name,
                       u16 level, u16 max level, u32 exp, u32 exp needed,
                       u16 A, A x (string, u16), u16 next flag (> 0: u32 id,
                       u16 icon, u8 quality), u16 M, M x (u32, u16, u8)
  0x5f12 materials  -> 0x5f13: u16 N, N x (u32 exp, u16 bonus) for each
                       level still to come (the first what the next still
                       needs), u16 C, C x (unit id, u16 icon, u16 level,
                       u8 quality, string name, u32 exp, u8 warn): the bag's
                       materials
  0x5f14 compose    -> the materials out of the fashion bag (0x6804 op 1),
                       the robe's new record (0x6804 op 2), then 0x5f15:
                       unit id, u8 result (1: a level gained, the result
                       tip; 0: experience only); refused with a text
                       without a material, at the highest level, or for a
                       fashion or material the bag does not hold
  0x5f16 a popup    -> 0x5f17: the detail of what the mode names (1 the
                       robe, 2 a candidate, 3 the next item, 4 another)
  0x6805 discard    -> 0x6806 (no body): u16 cell, the piece's id, u16
                       count: that many of it out of the fashion bag
                       (0x6804 op 1, or op 2 with what is left); refused
                       with a text for a piece the bag does not hold, no
                       count or more than it holds
"""

import world_base
import struct

from world_base import success
import world_inventory
import world_items
import world_state

ROBE = 51
FASHION_BAG = 2
FLAG_COMPOSABLE = 0x1000
ROBE_NAME, ROBE_ICON, ROBE_QUALITY = "Festival Robe", world_base.ROBE_ICON, 3
START_LEVEL, MAX_LEVEL, START_EXP = 2, 4, 30
# The experience each level needs to reach the next.
NEED = {1: 80, 2: 120, 3: 200}
# The robe's attributes at its starting level; each level adds BONUS_STEP.
ATTRIBUTES = [("Charm", 12), ("Defence", 5), ("Dodge", 3)]
BONUS_STEP = 4
# The fashion that feeds it, by template: (experience, warn: precious).
MATERIALS = {6002: (60, 0), 6003: (350, 1)}
# The scarf in the fashion bag: slot, template, unit number, count, name,
# kind, quality, icon; its level (refine) 3.
SCARF = (2, 6003, 53, 1, "Silk Scarf", 1, 3, world_base.SCARF_ICON)
SCARF_LEVEL = 3
# The next item and the other items the window shows: id, icon, quality, name.
NEXT_ITEM = (6101, world_base.ROBE_ICON, 4, "Radiant Robe")
EXTRA_ITEMS = [(6201, world_base.FAN_ICON, 2, "Festival Fan"), (6202, world_base.MASK_ICON, 3, "Festival Mask")]

RESULT_EXP, RESULT_LEVEL = 0, 1
NOT_HELD = "That fashion is no longer in your fashion bag."
NO_MATERIAL = "Choose at least one material."
AT_MAX = "This fashion is at its highest level."
MATERIAL_GONE = "A chosen material is no longer in your fashion bag."
NO_SUCH_ITEM = "There is no such item."
NO_COUNT = "Name how many to discard."
HOLDS_ONLY = "You hold only %d of it."

# A request's body: the fashion's 8-byte id, u8 location; 0x5f14 then u16
# K and K ids; 0x5f16 then the 8 bytes described and u8 mode.
ID_SIZE, MATERIALS_AT, DESCRIBED_AT, MODE_AT = 8, 9, 9, 17
DESCRIBE_ROBE, DESCRIBE_CANDIDATE, DESCRIBE_NEXT, DESCRIBE_EXTRA = 1, 2, 3, 4


def uid(number):
    return number.to_bytes(7, "little").hex() + "07"


def s(text):
    return {"str": text}


def _refine(record):
    return record[world_items.AT_REFINE]["u16"]


def _session(state):
    """The robe's experience (its level is its bag record's)."""
    return state.modules.setdefault("world_fashion", {"exp": START_EXP})


def _held(records, wanted):
    return next((r for r in records if r[world_items.AT_ID].get("hex") == wanted), None)


def _worn_fashion(state):
    return [r for r in world_items.worn_so_far(state) if r[0].get("u16") in world_items.FASHION_POSITIONS]


def _robe(state):
    """The robe's record, in the fashion bag or worn."""
    return _held(state.fashion, uid(ROBE)) or _held(_worn_fashion(state), uid(ROBE))


def _body(request):
    return request[12:] if request is not None else b""


def _asked_robe(state, request):
    body = _body(request)
    return _robe(state) if body[:ID_SIZE].hex() == uid(ROBE) else None


def attributes(level):
    return [(name, value + BONUS_STEP * (level - START_LEVEL)) for name, value in ATTRIBUTES]


def progress(level, exp):
    """(exp, exp needed) as the window shows them; at the highest level a
    full bar of the last need."""
    if level >= MAX_LEVEL:
        return NEED[MAX_LEVEL - 1], NEED[MAX_LEVEL - 1]
    return exp, NEED[level]


def state_body(level, exp):
    shown, needed = progress(level, exp)
    body = [{"hex": uid(ROBE)}, {"u16": ROBE_ICON}, {"u8": ROBE_QUALITY}, s(ROBE_NAME), {"u16": level},
            {"u16": MAX_LEVEL}, {"u32": shown}, {"u32": needed}]
    body.append({"u16": len(ATTRIBUTES)})
    for name, value in attributes(level):
        body += [s(name), {"u16": value}]
    number, icon, quality, _name = NEXT_ITEM
    body += [{"u16": 1}, {"u32": number}, {"u16": icon}, {"u8": quality}]
    body.append({"u16": len(EXTRA_ITEMS)})
    for number, icon, quality, _name in EXTRA_ITEMS:
        body += [{"u32": number}, {"u16": icon}, {"u8": quality}]
    return body


def level_table(level, exp):
    """(exp, bonus) for each level still to come: the first what the next
    level still needs, the bonus what every attribute would gain."""
    table = []
    for n, at in enumerate(range(level, MAX_LEVEL)):
        table.append((NEED[at] - (exp if n == 0 else 0), BONUS_STEP * (n + 1)))
    return table


def candidates(state):
    """The fashion bag's records that can feed the robe, by slot."""
    return sorted((r for r in state.fashion if r[world_items.AT_TEMPLATE].get("u32") in MATERIALS
                   and r[world_items.AT_ID].get("hex") != uid(ROBE)), key=lambda r: r[0]["u16"])


def materials_body(state, level, exp):
    table = level_table(level, exp)
    body = [{"u16": len(table)}]
    for need, bonus in table:
        body += [{"u32": need}, {"u16": bonus}]
    found = candidates(state)
    body.append({"u16": len(found)})
    for r in found:
        gain, warn = MATERIALS[r[world_items.AT_TEMPLATE]["u32"]]
        body += [r[world_items.AT_ID], r[world_items.AT_ICON], {"u16": _refine(r)}, r[world_items.AT_QUALITY],
                 r[world_items.AT_NAME], {"u32": gain}, {"u8": warn}]
    return body


def grown(level, exp, gain):
    """The level and experience after `gain`: a level each time the
    experience reaches its need (what is over carried on); at the highest
    level nothing is kept."""
    exp += gain
    while level < MAX_LEVEL and exp >= NEED[level]:
        exp -= NEED[level]
        level += 1
    return level, (0 if level >= MAX_LEVEL else exp)


def robe_detail(level):
    """The robe's detail: its level as the plus level, its attributes."""
    section = world_items.equipment_section(refine=0, plus=level, attributes=attributes(level),
                                            template=world_items.item_template(ROBE_NAME))
    return world_items.detail(ROBE_NAME, 1, ROBE_QUALITY, 0, world_items.FLAG_SELLABLE | FLAG_COMPOSABLE,
                              icon=ROBE_ICON, section=section)


def template_detail(number):
    for entry in [NEXT_ITEM] + EXTRA_ITEMS:
        if entry[0] == number:
            _n, icon, quality, name = entry
            return world_items.detail(name, 1, quality, 0, icon=icon)
    return None


def _compose(state, request, reply_type):
    body = _body(request)
    count = struct.unpack_from("<H", body, MATERIALS_AT)[0] if len(body) >= MATERIALS_AT + 2 else 0
    ids = []
    for i in range(count):
        at = MATERIALS_AT + 2 + ID_SIZE * i
        if at + ID_SIZE > len(body):
            break
        if body[at:at + ID_SIZE].hex() not in ids:
            ids.append(body[at:at + ID_SIZE].hex())
    with state.lock:
        robe = _asked_robe(state, request)
        if robe is None:
            return state.refuse(reply_type, NOT_HELD)
        level, session = _refine(robe), _session(state)
        if level >= MAX_LEVEL:
            return state.refuse(reply_type, AT_MAX)
        if not ids:
            return state.refuse(reply_type, NO_MATERIAL)
        usable = {r[world_items.AT_ID]["hex"]: r for r in candidates(state)}
        if any(i not in usable for i in ids):
            return state.refuse(reply_type, MATERIAL_GONE)
        spent = [usable[i] for i in ids]
        gain = sum(MATERIALS[r[world_items.AT_TEMPLATE]["u32"]][0] for r in spent)
        level_after, session["exp"] = grown(level, session["exp"], gain)
        robe[world_items.AT_REFINE] = {"u16": level_after}
        state.fashion[:] = [r for r in state.fashion if r not in spent]
        worn = robe not in state.fashion
    # The bag first, so that the window's next questions find it as it is.
    state.bag_push(FASHION_BAG, world_state.BAG_REMOVED, spent)
    if worn:
        state.send_body(world_items.WORN_CHANGED, [{"u8": world_items.WORN_REPLACED}, {"u16": 1}] + robe)
    else:
        state.bag_push(FASHION_BAG, world_state.BAG_CHANGED, [robe])
    state.send_body(reply_type, [{"hex": uid(ROBE)}, {"u8": RESULT_LEVEL if level_after > level else RESULT_EXP}])


def _describe(state, request, reply_type):
    body = _body(request)
    mode = body[MODE_AT] if len(body) > MODE_AT else 0
    described = body[DESCRIBED_AT:DESCRIBED_AT + ID_SIZE]
    with state.lock:
        robe = _robe(state)
        if mode == DESCRIBE_ROBE:
            fields = robe_detail(_refine(robe)) if robe is not None and described.hex() == uid(ROBE) else None
        elif mode == DESCRIBE_CANDIDATE:
            record = _held(candidates(state), described.hex())
            fields = world_items.record_detail(record) if record is not None else None
        else:
            number = int.from_bytes(described, "little") if len(described) == ID_SIZE else 0
            fields = template_detail(number)
    if fields is None:
        return state.refuse(reply_type, NOT_HELD if mode in (DESCRIBE_ROBE, DESCRIBE_CANDIDATE) else NO_SUCH_ITEM)
    state.send_body(reply_type, fields)


# A discard's body: u16 cell, the 8-byte id, u16 count.
DISCARD_ID_AT, DISCARD_COUNT_AT = 2, 10


def _discard(state, request, reply_type):
    body = _body(request)
    wanted = body[DISCARD_ID_AT:DISCARD_ID_AT + ID_SIZE].hex()
    count = struct.unpack_from("<H", body, DISCARD_COUNT_AT)[0] if len(body) >= DISCARD_COUNT_AT + 2 else 0
    with state.lock:
        record = _held(state.fashion, wanted)
        held = record[world_items.AT_COUNT]["u16"] if record is not None else 0
        why = (NOT_HELD if record is None else NO_COUNT if count == 0 else
               HOLDS_ONLY % held if count > held else None)
        if why is None:
            if count < held:
                record[world_items.AT_COUNT] = {"u16": held - count}
            else:
                state.fashion.remove(record)
    if why is not None:
        return state.refuse(reply_type, why)
    state.send(reply_type, b"")
    state.bag_push(FASHION_BAG, world_state.BAG_CHANGED if count < held else world_state.BAG_REMOVED, [record])


def run(state, action, request, reply_type):
    """"what": detail (0x6807: the robe's own, else the bag's), state
    (0x5f10), materials (0x5f12), compose (0x5f14), describe (0x5f16),
    discard (0x6805)."""
    what = action.get("what")
    if what == "compose":
        return _compose(state, request, reply_type)
    if what == "describe":
        return _describe(state, request, reply_type)
    if what == "discard":
        return _discard(state, request, reply_type)
    with state.lock:
        body = _body(request)
        if what == "detail":
            # The fashion bag's cell, or the worn position of a piece worn.
            asked = body[world_items.DETAIL_ID_AT:world_items.DETAIL_ID_AT + ID_SIZE].hex()
            robe = _robe(state) if asked == uid(ROBE) else None
            worn = _held(_worn_fashion(state), asked)
            fields = (robe_detail(_refine(robe)) if robe is not None else
                      world_items.record_detail(worn) if worn is not None else None)
        else:
            robe = _asked_robe(state, request)
            if robe is None:
                fields = None
            elif what == "state":
                fields = state_body(_refine(robe), _session(state)["exp"])
            elif what == "materials":
                fields = materials_body(state, _refine(robe), _session(state)["exp"])
            else:
                raise ValueError("the fashion composition has no operation %r" % what)
    if what == "detail" and fields is None:
        return world_items.run(state, {"detail": "bag", "bag": FASHION_BAG}, request, reply_type)
    if fields is None:
        return state.refuse(reply_type, NOT_HELD)
    state.send_body(reply_type, fields)


def items(state, what):
    raise ValueError("the fashion composition holds no list %r" % what)


def value(state, name):
    with state.lock:
        robe = _robe(state)
        if name == "level":
            return _refine(robe) if robe is not None else 0
        if name == "exp":
            return _session(state)["exp"]
    raise ValueError("the fashion composition holds no value %r" % name)


def _fashion(what, reply):
    return {"do": "world", "op": "module", "module": "world_fashion", "what": what, "reply": reply}


def replies():
    return {
        "0x6807": [_fashion("detail", "0x6808")],
        "0x5f10": [_fashion("state", "0x5f11")],
        "0x5f12": [_fashion("materials", "0x5f13")],
        "0x5f14": [_fashion("compose", "0x5f15")],
        "0x5f16": [_fashion("describe", "0x5f17")],
        "0x6805": [_fashion("discard", "0x6806")],
    }


# Answers that take the place of the item answers' own.
REPLACED = ("0x6807",)
FASHION_BAGS = ("0x6800", "0x6802")


def into_bag(into):
    """The fashion bag's answers (and so the session's fashion bag) hold
    the scarf, and the robe at its starting level."""
    scarf = world_inventory.item(SCARF)
    scarf[world_items.AT_REFINE] = {"u16": SCARF_LEVEL}
    robe_id = uid(ROBE)
    for request in FASHION_BAGS:
        for action in into.get(request, []):
            body = action.get("body")
            if not isinstance(body, list) or len(body) < 3 or "u16" not in body[2]:
                continue
            n, size = body[2]["u16"], len(scarf)
            records = [body[3 + i * size:3 + (i + 1) * size] for i in range(n)]
            for r in records:
                if r[world_items.AT_ID].get("hex") == robe_id:
                    r[world_items.AT_REFINE] = {"u16": START_LEVEL}
            rest = body[3 + n * size:]
            action["body"] = body[:2] + [{"u16": n + 1}] + [f for r in records for f in r] + list(scarf) + rest
    return into


def merge(into):
    # The worn robe's detail (0x2808: u16 position, its id) is the one its
    # fashion bag cell gives, not a plain worn piece's.
    worn = into.setdefault("0x2808", [])
    for action in worn:
        action.setdefault("unless_body_end", uid(ROBE))
    worn.insert(0, dict(_fashion("detail", "0x2809"), if_body_end=uid(ROBE)))
    for request, actions in replies().items():
        if request in REPLACED:
            into[request] = list(actions)
        else:
            into.setdefault(request, []).extend(actions)
    return into_bag(into)
