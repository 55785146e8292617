"""The sample world's gem inlay answers (--gems, with --enhance), merged into
world.py's script (Python 3 standard library only).

Written from the wire layouts of the inlay messages. Each piece of the
sample equipment answers with its own sockets and the candidate gems: the
session's bag's gems with its counts, nothing that is no gem:
  0x580a materials   -> 0x580b: u16 0, string, u16 level, u8 open sockets,
                        u8 n, n x (u8 socket, item record without slot),
                        u8 m, m x item record
  0x5802 open socket -> 0x5803 (no body): u8 location, the piece's unit
                        id, u8 socket; the sockets up to that one open for
                        good, each for SOCKET_GOLD gold (0x350c) and a
                        Socket Drill of the session's DRILLS; the piece's
                        materials and its punch terms (world_enhance.py's
                        0x5801) count them open, the terms the drills
                        left; short of gold or drills, or nothing to
                        open, flag 1 and why
  0x5804 inlay       -> 0x5805 (no body): u8 location, the piece's unit
                        id, the gem's: one gem of the session's bag's stack
                        (0x2504) set in the piece's first free open socket,
                        where its materials (0x580b) and its punch terms
                        (world_enhance.py's 0x5801) show it; no free open
                        socket, or a gem the bag does not hold, flag 1 and
                        why
  0x580c gem detail  -> 0x580d: u8 location, an id, u32 socket: socket 0 the
                        bag's gem of that id, else the gem set in that
                        socket of the piece: its detail record; none, flag 1
  0x580e whole cost  -> 0x580f: u8 location, the piece's id, u8 socket:
                        u32 PERFECT_GOLD, u32 0 diamonds; no gem set, flag 1
  0x5808 out whole   -> 0x5809 (no body): the socket's gem onto its stack in
                        the bag or into a free cell (0x2504) for
                        PERFECT_GOLD (0x350c), the socket free (0x580b shows
                        it); no gem, no gold or no room, flag 1 and why
  (the plain dismount, 0x5806, no popup offers: it has no answer)

The bag's Ruby also converts and exchanges (its flags carry both bits):
  0x5f18 conversion terms -> 0x5f19: the Ruby, u32 gold a unit, the
                             material (Gem dust), u32 dust a unit, u8 waived,
                             u8 n, n x (choice record, product record)
  0x5f20 convert          -> 0x5f21 (no body): u32 source, u32 target, u32
                             count; that many rubies from the bag, DUST_EACH
                             Gem dust a unit from the session's store and
                             CONVERT_GOLD a unit (0x350c) for the target on
                             its stack or in a free cell (0x2504); short of
                             any or no cell, flag 1 and why
  0x5f2c exchange terms   -> 0x5f2d: brief Ruby, u16 n, n x brief gem, u32
                             gold a unit (brief: u32 template, string name,
                             u16 count: what the session's bag holds of it,
                             u16 icon, u8 quality, u8 byte)
  0x5f2e exchange         -> 0x5f2f (no body): u32 source, u32 target, u32
                             count; that many rubies go from the bag's
                             stacks (0x2504) and as many of the target come
                             onto its stack or into a free cell, for the
                             gold a unit (0x350c); short of the rubies, the
                             gold or a cell, flag 1 and why
  0x5f22 / 0x5f30         -> 0x5f23 / 0x5f31: a target gem's detail

Composition (compose_replies): the bag's Ruby may be composed and the bag's
Plain Coat composes with one of two materials:
  0x5f00 terms       -> 0x5f01: u16 most, source record, u16 each, second
                        material record, u16 each, u32 gold each, result
                        record (a bag gem by template: u8 0, u32 template;
                        a socket gem: u8 1, u8 location, id, u8 socket)
  0x5f02 compose     -> 0x5f03 (no body): a bag gem's (mode 0): three
                        rubies a unit from the bag, a Gem dust of the
                        session's and 200 gold a unit for as many Emeralds
                        (0x2504, 0x350c); the terms read the bag and the
                        dust; short of any, flag 1 and why
  0x2509 Plain Coat  -> 0x250a: its detail as a compose recipe (kind 7)
                        listing its materials where the session holds them
                        (bag or worn): the Ember Blade (gems to free for 500
                        gold) and the Leather Vest (asks to confirm)
  0x5f0a free gems   -> 0x5f0b: the material's id, its gem-free cost taken
                        from the session's gold (0x350c), once: the next
                        recipe lists it free; short of it, or a piece not
                        held, flag 1 and the reason
  0x5f06 compose     -> 0x5f07 (no body): the recipe's 800 gold taken, the
                        coat and the material gone (from the bag, 0x2504,
                        or off the body, 0x2806) and the Guard Coat in the
                        coat's cell (0x2504); no material, one not held, a
                        coat not in the bag or too little gold, flag 1 and
                        why
"""

from world_base import item_level, own_power, sell_price, success
from world_state import RECORD_COUNT
import world_enhance as enhance
import world_items

s = enhance.s


def item(template, number, name, kind, icon, count=1):
    return [{"u32": template}, {"hex": enhance.uid(number)}, {"u16": count}, s(name), {"u8": kind}, {"u8": 0},
            {"u8": 3}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0},
            {"u32": sell_price(template)}, {"u16": 0}, {"u8": 1}]


# The sample world's gems by template (the Ruby and the Topaz).
GEM_TEMPLATES = (5001, 5002)


def items(state, what):
    """"gems": the gems the player can set, the session's bag's own with their
    counts (u8 n, n x item record without its cell); nothing that is no gem."""
    if what.startswith("inlaid:") and _piece(what[7:]) is not None:
        with state.lock:
            gems = list(_inlaid(state, what[7:]))
        out = [{"u8": len(gems)}]
        for socket, template, number, name, icon in sorted(gems):
            out += [{"u8": socket}] + item(template, number, name, 3, icon)
        return out
    if what != "gems":
        raise ValueError("the gems hold no list %r" % what)
    with state.lock:
        gems = [r for r in sorted(state.bag, key=lambda r: r[0]["u16"]) if r[1].get("u32") in GEM_TEMPLATES]
    out = [{"u8": len(gems)}]
    for r in gems:
        out += r[1:]
    return out


SOCKETS, OPEN_SOCKET = 4, "0x5802"
# name: (level before any refining, as world_enhance.REFINING starts it; the
# pages read the level the session's refining left), open sockets, [(socket,
# template, unit number, name, icon)]
PLANS = {
    "Iron Sword": (3, 2, [(1, 5001, 61, "Ruby", 3)]),
    "Leather Vest": (1, 0, []),
    "Ember Blade": (5, 4, [(2, 5001, 62, "Ruby", 3), (4, 5002, 63, "Topaz", 5002)]),
    "Plain Coat": (0, 1, []),
}
# The gems the plans set, each drawn as the bag draws its template.
SET_GEMS = [gem for _level, _open, gems in PLANS.values() for gem in gems]


# Opening a socket: its gold and one drill, of the drills the player starts with.
SOCKET_GOLD, DRILLS = 800, 2


def _piece(key):
    """The name of the piece whose location and unit id `key` is (hex), as
    the session keeps it (enhance.canonical)."""
    return next((name for name, loc, _slot, number in enhance.PIECES if enhance.located(loc, number) == key), None)


def _opened(state, key):
    extra = state.modules.get(MODULE, {}).get("opened", {}).get(key, 0)
    return min(SOCKETS, PLANS[_piece(key)][1] + extra)


def _drills(state):
    return state.modules.get(MODULE, {}).get("drills", DRILLS)


def _inlaid(state, key):
    """The gems set in the piece's sockets: [socket, template, unit number,
    name, icon] each, the plan's at first."""
    inlaid = state.modules.setdefault(MODULE, {}).setdefault("inlaid", {})
    if key not in inlaid:
        inlaid[key] = [list(g) for g in PLANS[_piece(key)][2]]
    return inlaid[key]


def set_in(state, wanted):
    """What the piece of that unit id (hex) has in its open sockets as the
    session has them: the gem's name in each, None for an empty one; None
    for a piece the socket table does not name. The caller holds the
    lock."""
    key = enhance.canonical("00" + wanted) if wanted else None
    if key is None or _piece(key) is None:
        return None
    gems = {g[0]: g[3] for g in _inlaid(state, key)}
    return tuple(gems.get(n) for n in range(1, _opened(state, key) + 1))


def inlay(state, request, reply_type):
    """One gem of the bag set in the piece's first free open socket."""
    body = request[12:] if request is not None else b""
    key, wanted = enhance.canonical(body[:9].hex()), body[9:17].hex()
    if len(body) < 17 or _piece(key) is None:
        state.refuse(reply_type, "No such piece to set a gem in.")
        return
    with state.lock:
        gem = next((r for r in state.bag if r[2].get("hex") == wanted and r[1].get("u32") in GEM_TEMPLATES), None)
        taken = {g[0] for g in _inlaid(state, key)}
        socket = next((n for n in range(1, _opened(state, key) + 1) if n not in taken), None)
        if gem is not None and socket is not None:
            _inlaid(state, key).append([socket, gem[1]["u32"], state.next_number, gem[4]["str"], gem[8]["u16"]])
            state.next_number += 1
            left = gem[RECORD_COUNT]["u16"] - 1
            if left > 0:
                gem[RECORD_COUNT] = {"u16": left}
            else:
                state.bag.remove(gem)
    if gem is None:
        state.refuse(reply_type, "That gem is not in your bag.")
        return
    if socket is None:
        state.refuse(reply_type, "No open socket is free: open one first.")
        return
    state.send(reply_type, b"")
    state.bag_push(1, RECOUNTED if left > 0 else TAKEN, [gem])


def open_sockets(state, request, reply_type):
    """The sockets of the request's piece up to its socket opened, each for
    its gold and a drill; refused, nothing changes."""
    body = request[12:] if request is not None else b""
    key = enhance.canonical(body[:9].hex())
    if len(body) < 10 or _piece(key) is None:
        state.refuse(reply_type, "No such piece to open a socket in.")
        return
    with state.lock:
        now = _opened(state, key)
        more = min(SOCKETS, body[9]) - now
        short = "" if more > 0 else "That socket is open already."
        if not short and _drills(state) < more:
            short = "You need a Socket Drill for each socket."
        if not short and not state.pay("gold", SOCKET_GOLD * more):
            short = "Not enough gold: a socket costs %d." % SOCKET_GOLD
        if not short:
            data = state.modules.setdefault(MODULE, {})
            data["drills"] = _drills(state) - more
            data.setdefault("opened", {})[key] = now + more - PLANS[_piece(key)][1]
    if short:
        state.refuse(reply_type, short)
        return
    state.send(reply_type, b"")
    state.money_push("gold", -SOCKET_GOLD * more)


def opened_item(key):
    """The body item of the piece's open sockets as the session has them."""
    return {"state": "module:%s:opened:%s" % (MODULE, key), "as": "u8"}


def inlaid_item(key):
    """The body items of the gems set in the piece as the session has them."""
    return {"state_items": "module:%s:inlaid:%s" % (MODULE, key)}


def materials(level, key):
    body = [{"u16": 0}, s(""), {"u16": level}, opened_item(key), inlaid_item(key)]
    return body + [{"state_items": "module:%s:gems" % MODULE}]


def inlay_materials(state, request, reply_type):
    """The inlay page of the piece a request names (u8 location, its id),
    wherever it is now; a piece of no sample's refused with why."""
    body = request[12:] if request is not None else b""
    key = enhance.canonical(body[:9].hex())
    name = _piece(key)
    if name is None:
        state.refuse(reply_type, "That piece takes no gems.")
        return
    # The level its refining left, as the refining page and the bag show it.
    state.send_body(reply_type, materials(enhance.value(state, "level:" + name), key))


# A gem's quality by template, as the bag's records have it.
GEM_QUALITY = {5001: 3, 5002: 4, 5003: 3}
# What taking a set gem out whole costs (0x580f states it).
PERFECT_GOLD = 300


def gem_detail(state, request, reply_type):
    """A gem the inlay page shows (u8 location, an id, u32 socket): socket 0,
    the bag's gem of that id; else the gem set in that socket of the piece
    of that location and id."""
    body = request[12:] if request is not None else b""
    if len(body) < 13:
        state.refuse(reply_type, "The gem's detail asks for a piece and a socket.")
        return
    key, socket = enhance.canonical(body[:9].hex()), int.from_bytes(body[9:13], "little")
    with state.lock:
        if socket == 0:
            record = next((r for r in state.bag if r[2].get("hex") == body[1:9].hex()
                           and r[1].get("u32") in GEM_QUALITY), None)
            found = None if record is None else (record[1]["u32"], record[4]["str"], record[8]["u16"])
        else:
            gem = _piece(key) is not None and next((g for g in _inlaid(state, key) if g[0] == socket), None)
            found = (gem[1], gem[3], gem[4]) if gem else None
    if found is None:
        state.refuse(reply_type, NO_SOCKET_GEM if socket else "That gem is not in your bag.")
        return
    template, name, icon = found
    state.send_body(reply_type, world_items.detail(name, 3, GEM_QUALITY.get(template, 3), icon=icon))


def _settled(state, reply_type, why, gold):
    """Refused with why, or answered (no body) with the gold it took pushed:
    True when answered."""
    if why:
        state.refuse(reply_type, why)
        return False
    state.send(reply_type, b"")
    state.money_push("gold", -gold)
    return True


def _set_gem(state, body):
    """The piece's key and the gem set in the socket a request names (u8
    location, the piece's id, u8 socket), or None. The caller holds the lock."""
    if len(body) < 10:
        return None, None
    key = enhance.canonical(body[:9].hex())
    if _piece(key) is None:
        return key, None
    return key, next((g for g in _inlaid(state, key) if g[0] == body[9]), None)


def dismount_cost(state, request, reply_type):
    """What taking the socket's gem out whole costs: u32 gold, u32 diamonds."""
    with state.lock:
        _key, gem = _set_gem(state, request[12:] if request is not None else b"")
    if gem is None:
        state.refuse(reply_type, NO_SOCKET_GEM)
        return
    state.send_body(reply_type, [{"u32": PERFECT_GOLD}, {"u32": 0}])


def dismount(state, request, reply_type):
    """The socket's gem out whole, for PERFECT_GOLD gold: onto its stack in
    the bag or into a free cell, the socket free again; without the gold or
    a place for it, refused and nothing changes."""
    import world_inventory
    with state.lock:
        key, gem = _set_gem(state, request[12:] if request is not None else b"")
        stack, cell = state.room(state.bag, 1, gem[1]) if gem else (None, None)
        why = (NO_SOCKET_GEM if gem is None else
               world_items.BAG_FULL_TEXT if stack is None and cell is None else
               "" if state.pay("gold", PERFECT_GOLD) else
               "Not enough gold: %d for that." % PERFECT_GOLD)
        came = None
        if not why:
            _inlaid(state, key).remove(gem)
            if stack is not None:
                stack[RECORD_COUNT] = {"u16": stack[RECORD_COUNT]["u16"] + 1}
            else:
                _socket, template, number, name, icon = gem
                came = world_inventory.item((cell, template, number, 1, name, 3, GEM_QUALITY.get(template, 3), icon))
                state.bag.append(came)
    if not _settled(state, reply_type, why, PERFECT_GOLD):
        return
    if came is not None:
        state.bag_push(1, PUT, [came])
    else:
        state.bag_push(1, RECOUNTED, [stack])


def _module(what, reply):
    return {"do": "world", "op": "module", "module": MODULE, "what": what, "reply": reply}


def replies():
    return {"0x580a": [_module("materials", "0x580b")], OPEN_SOCKET: [_module("open", "0x5803")],
            "0x5804": [_module("inlay", "0x5805")], "0x580c": [_module("gem detail", "0x580d")],
            "0x580e": [_module("dismount cost", "0x580f")], "0x5808": [_module("dismount", "0x5809")]}


CONVERTIBLE, EXCHANGEABLE = 0x20000, 0x200000
RUBY = (5001, "Ruby", 3, 3)  # template, name, icon, quality
DUST = (7006, "Gem dust", 7006, 2, 12)  # ..., count held
# (template, name, icon, quality, count): what the Ruby can become.
TARGETS = [(5002, "Topaz", 5002, 4, 9), (5003, "Emerald", 5003, 3, 6)]


RUBY_ID, EMERALD_ID, DUST_ID = 5001, 5003, 7006
COMPOSABLE_GEM, COMPOSABLE = 0x40, 0x8
COAT_SLOT, COAT_NUMBER = 6, 42
# (unit number, name, icon, quality, confirm, gem-free cost, location)
MATERIALS = [(41, "Ember Blade", 1, 5, 0, 500, 1), (22, "Leather Vest", 1101, 1, 1, 0, 2)]
WORN_LOCATION = 2
COMPOSE_PRICE = 800
# What the coat becomes: [cell, template, unit number, count, name, kind,
# quality, icon, flags].
GUARD_COAT = [COAT_SLOT, 1302, 47, 1, "Guard Coat", 1, 3, 2, 0]


def le32(value):
    return value.to_bytes(4, "little").hex()


def terms():
    """A bag gem's composition terms, with the Ruby and the Gem dust the
    session holds."""
    ruby, dust = item(RUBY_ID, 43, "Ruby", 3, 3, 0), item(DUST_ID, 91, "Gem dust", 5, DUST_ID, 0)
    ruby[2] = {"state": "module:world_gems:held:%d" % RUBY_ID, "as": "u16"}
    dust[2] = {"state": "module:world_gems:compose dust", "as": "u16"}
    return ([{"u16": 20}] + ruby + [{"u16": 3}] + dust + [{"u16": 1}, {"u32": 200}] +
            item(EMERALD_ID, 92, "Emerald", 3, EMERALD_ID, 0))


def coat_recipe(materials):
    """The Plain Coat's recipe with its `materials` (candidates' body items)."""
    head = [{"u32": 1301}, {"u16": 2}, s("Plain Coat"), {"u16": 1}, {"u16": item_level(1301)}, {"u8": 2},
            {"u8": 1}, {"u8": 1}, {"u8": 0}, {"u32": sell_price(1301)},
            s("Compose it with a second piece to make a Guard Coat."), {"u32": 0}, {"u8": 7}]
    block = [{"u8": 1}, {"u32": 1301}, {"u16": 2}, {"u8": 2}, s("Plain Coat"), {"u8": 0}] + materials
    block += [{"u16": 0}, {"u32": GUARD_COAT[1]}, s(GUARD_COAT[4]), {"u8": GUARD_COAT[6]}, {"u16": GUARD_COAT[7]},
              {"u32": COMPOSE_PRICE}]
    return head + block + [{"u8": 0}]


BAG_LOCATION = 1


def _where(state, number, worn):
    """Where the session holds the piece of that unit number: (1, its bag
    record) or (2, its worn record; `worn` the worn list the world serves,
    where the session's starts); (None, None) when it holds it nowhere. The
    caller holds the lock."""
    wanted = enhance.uid(number)
    record = world_items.record_of(state.bag, wanted)
    if record is not None:
        return BAG_LOCATION, record
    record = world_items.record_of(world_items.worn_records(state, worn), wanted)
    return (WORN_LOCATION, record) if record is not None else (None, None)


def _freed(state):
    return state.modules.setdefault(MODULE, {}).setdefault("freed", [])


# A compose candidate's fields: id, template, icon, quality, name, level,
# confirm, gem-free cost, location.
CANDIDATE_FIELDS = 9


def candidates(state, worn):
    """The recipe's materials the session holds (u16 n, the candidates), each
    where it is, drawn as its bag or worn record draws it, at the refining
    level its record has; a material whose gems were freed, or that has
    none set, costs nothing to free."""
    out = []
    for number, name, _icon, quality, confirm, cost, _location in MATERIALS:
        location, record = _where(state, number, worn)
        if record is None:
            continue
        gems = set_in(state, enhance.uid(number))
        cost = 0 if number in _freed(state) or (gems is not None and not any(gems)) else cost
        refine = world_items.record_number(record, world_items.AT_REFINE, "u16", state)
        out += [{"hex": enhance.uid(number)}, {"u32": 1000 + number}, {"u16": record[world_items.AT_ICON]["u16"]},
                {"u8": quality}, s(name), {"u8": refine}, {"u8": confirm}, {"u32": cost}, {"u8": location}]
    return [{"u16": len(out) // CANDIDATE_FIELDS}] + out


def gem_free(state, request, reply_type, worn):
    """The material's gems freed (its 8-byte id, u8 location) for its cost in
    gold, once: freed, it costs nothing more."""
    body = request[12:] if request is not None else b""
    wanted = body[:8].hex() if len(body) >= 8 else None
    entry = next((m for m in MATERIALS if enhance.uid(m[0]) == wanted), None)
    with state.lock:
        held = entry is not None and _where(state, entry[0], worn)[1] is not None
        cost = 0 if not held or entry[0] in _freed(state) else entry[5]
        paid = held and state.pay("gold", cost)
        if paid and entry[0] not in _freed(state):
            _freed(state).append(entry[0])
    if not held:
        state.refuse(reply_type, "That piece is not yours to free.")
        return
    if not paid:
        state.refuse(reply_type, "Not enough gold to free the gems.")
        return
    state.send_body(reply_type, [{"hex": wanted}])
    if cost:
        state.money_push("gold", -cost)


def compose_equip(state, request, reply_type, worn, power=None):
    """The coat composed (its 8-byte id; u8 1 and the material's id; u8
    location) with a material the session holds: COMPOSE_PRICE gold, the
    coat and the material gone (from the bag, or off the body), the Guard
    Coat in the coat's cell."""
    import world_inventory
    body = request[12:] if request is not None else b""
    target = body[:8].hex() if len(body) >= 9 else None
    wanted = body[9:17].hex() if len(body) >= 17 and body[8] == 1 else None
    entry = next((m for m in MATERIALS if enhance.uid(m[0]) == wanted), None)
    with state.lock:
        coat = world_items.record_of(state.bag, target) if target == enhance.uid(COAT_NUMBER) else None
        location, material = _where(state, entry[0], worn) if entry is not None else (None, None)
        why = ("That piece does not compose here." if target != enhance.uid(COAT_NUMBER) else
               "The Plain Coat is no longer in the bag." if coat is None else
               "Choose a second piece to compose with." if wanted is None else
               "The recipe does not take that piece." if entry is None else
               "That piece is not in your bag or on you." if material is None else
               "" if state.pay("gold", COMPOSE_PRICE) else
               "Not enough gold: the composition costs %d." % COMPOSE_PRICE)
        if not why:
            taken = [coat] + ([material] if location == BAG_LOCATION else [])
            state.bag[:] = [r for r in state.bag if not any(r is t for t in taken)]
            if location == WORN_LOCATION:
                records = world_items.worn_records(state, worn)
                records[:] = [r for r in records if r is not material]
            guard = world_inventory.item(tuple([coat[0]["u16"]] + GUARD_COAT[1:]))
            state.bag.append(guard)
    if not _settled(state, reply_type, why, COMPOSE_PRICE):
        return
    state.bag_push(1, TAKEN, sorted(taken, key=lambda r: r[0]["u16"]))
    if location == WORN_LOCATION:
        state.send_body(world_items.WORN_CHANGED, [{"u8": world_items.WORN_REMOVED}, {"u16": 1}] + material)
    state.bag_push(1, PUT, [guard], 1)
    if location == WORN_LOCATION:
        world_items.push_power(state, power)


def or_flags(actions, name, bits):
    """Adds the bits to the named item's flags in the bag answers in place."""
    for action in actions:
        body = action.get("body")
        if not isinstance(body, list):
            continue
        for i, part in enumerate(body):
            # name, kind, 0, quality, icon, u16, u16, u32, then the flags
            if isinstance(part, dict) and part.get("str") == name and i + 8 < len(body):
                body[i + 8] = {"u32": body[i + 8].get("u32", 0) | bits}


def record(template, name, icon, quality, count):
    return [{"u32": template}, {"hex": enhance.uid(template % 1000 + 90)}, {"u16": count}, s(name), {"u8": 3},
            {"u8": 0}, {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0},
            {"u32": sell_price(template)}, {"u16": 0}, {"u8": 1}]


def brief(template, name, icon, quality, count):
    return [{"u32": template}, s(name), {"u16": count}, {"u16": icon}, {"u8": quality}, {"u8": 1}]


MODULE = "world_gems"
EXCHANGE_GOLD = 80
# The conversion's and the composition's terms a unit (as 0x5f19 and
# 0x5f01 state them) and the Gem dust held at the start.
CONVERT_GOLD, DUST_EACH = 150, 2
COMPOSE_GOLD, RUBIES_EACH, STAR_DUST = 200, 3, 4
# 0x2504's operations: a record put in its cell, one taken out, a stack's
# new count.
PUT, TAKEN, RECOUNTED = 0, 1, 2


def held_count(state, template):
    return sum(r[RECORD_COUNT]["u16"] for r in state.bag if r[1].get("u32") == template)


def value(state, name):
    """"held:<template>": how many of that template the session's bag holds;
    "opened:<piece>": the open sockets of the piece of that location and unit
    id (hex); "drills": the Socket Drills left."""
    with state.lock:
        if name.startswith("held:"):
            return held_count(state, int(name[5:]))
        if name.startswith("opened:") and _piece(name[7:]) is not None:
            return _opened(state, name[7:])
        if name == "drills":
            return _drills(state)
        if name == "convert dust":
            return _store(state, name, DUST[4])
        if name == "compose dust":
            return _store(state, name, STAR_DUST)
    raise ValueError("the gems hold no value %r" % name)


def _gem_request(state, request, reply_type, what):
    """The source, the target and the count of an exchange or a conversion
    (u32 source, u32 target, u32 count) and the target's entry; None (and
    refused) when it asks for none of the Ruby's."""
    body = request[12:] if request is not None else b""
    if len(body) < 12:
        state.refuse(reply_type, "The %s asks for a gem and a count." % what)
        return None
    source, target, count = (int.from_bytes(body[i:i + 4], "little") for i in (0, 4, 8))
    wanted = next((t for t in TARGETS if t[0] == target), None)
    if source != RUBY[0] or wanted is None or count == 0:
        state.refuse(reply_type, "That gem does not %s that one." % ("exchange for" if what == "exchange" else
                                                                       "convert into"))
        return None
    return source, count, wanted


def exchange(state, request, reply_type):
    """The exchange of the request in the session's bag and wallet; refused,
    nothing changes."""
    asked = _gem_request(state, request, reply_type, "exchange")
    if asked is not None:
        source, count, wanted = asked
        _trade(state, reply_type, source, count, wanted[:4] + (count,), EXCHANGE_GOLD * count)


def convert(state, request, reply_type):
    """The conversion of the request: the rubies, the Gem dust (DUST_EACH a
    unit, of the session's store) and the gold (CONVERT_GOLD a unit) spent,
    the target gems in the bag."""
    asked = _gem_request(state, request, reply_type, "conversion")
    if asked is not None:
        source, count, wanted = asked
        _trade(state, reply_type, source, count, wanted[:4] + (count,), CONVERT_GOLD * count,
               ("convert dust", DUST[4], DUST_EACH * count, "Not enough Gem dust for that."))


# A socket gem's request: u8 1, u8 the piece's location, its id, u8 socket
# (then, to compose, u16 count).
SOCKET_MODE, SOCKET_REQUEST = 1, 11
NO_SOCKET_GEM = "No gem is set in that socket."


def _socket_gem(state, body):
    """The gem a socket gem request names, [socket, template, unit number,
    name, icon] as the session has it set, or None. The caller holds the
    lock."""
    if len(body) < SOCKET_REQUEST or body[0] != SOCKET_MODE:
        return None
    key = enhance.canonical(body[1:10].hex())
    if _piece(key) is None:
        return None
    return next((g for g in _inlaid(state, key) if g[0] == body[10]), None)


def socket_terms(state, request, reply_type):
    """A socket gem's terms: the set Ruby with the bag's, one composition at
    a time, into an Emerald in its place."""
    body = request[12:] if request is not None else b""
    with state.lock:
        gem = _socket_gem(state, body)
        if gem is not None and gem[1] == RUBY_ID:
            source = item(RUBY_ID, gem[2], gem[3], 3, gem[4], 1 + held_count(state, RUBY_ID))
            dust = item(DUST_ID, 91, "Gem dust", 5, DUST_ID, _store(state, "compose dust", STAR_DUST))
            terms = ([{"u16": 1}] + source + [{"u16": RUBIES_EACH}] + dust + [{"u16": 1}, {"u32": COMPOSE_GOLD}] +
                     item(EMERALD_ID, 92, "Emerald", 3, EMERALD_ID, 0))
    if gem is None or gem[1] != RUBY_ID:
        state.refuse(reply_type, NO_SOCKET_GEM if gem is None else "That gem does not compose.")
        return
    state.send_body(reply_type, terms)


def compose_socket(state, body, reply_type):
    """The set Ruby and two of the bag's, a Gem dust and COMPOSE_GOLD for
    an Emerald in the same socket; refused, nothing changes."""
    with state.lock:
        gem = _socket_gem(state, body)
        count = int.from_bytes(body[11:13], "little") if len(body) >= SOCKET_REQUEST + 2 else 0
        from_bag = RUBIES_EACH - 1
        why = (NO_SOCKET_GEM if gem is None else
               "That gem does not compose." if gem[1] != RUBY_ID else
               "A socket holds one gem: compose one at a time." if count != 1 else
               "Not enough rubies for that." if held_count(state, RUBY_ID) < from_bag else
               "Not enough Gem dust for that." if _store(state, "compose dust", STAR_DUST) < 1 else
               "" if state.pay("gold", COMPOSE_GOLD) else
               "Not enough gold: %d for that." % COMPOSE_GOLD)
        if not why:
            state.modules[MODULE]["stores"]["compose dust"] -= 1
            changed, gone = take_gems(state, RUBY_ID, from_bag)
            gem[1:] = [EMERALD_ID, state.next_number, "Emerald", EMERALD_ID]
            state.next_number += 1
    if not _settled(state, reply_type, why, COMPOSE_GOLD):
        return
    push_gem_changes(state, gone, changed)


def compose(state, request, reply_type):
    """A bag gem's composition (u8 mode 0, u32 template, u16 count): three
    rubies, one Gem dust (the session's store) and COMPOSE_GOLD a unit
    spent, as many Emeralds in the bag. A socket gem's (mode 1): see
    compose_socket."""
    body = request[12:] if request is not None else b""
    if len(body) >= 1 and body[0] == SOCKET_MODE:
        compose_socket(state, body, reply_type)
        return
    if len(body) < 7:
        state.refuse(reply_type, "The composition asks for a gem and a count.")
        return
    template, count = int.from_bytes(body[1:5], "little"), int.from_bytes(body[5:7], "little")
    if template != RUBY_ID or count == 0:
        state.refuse(reply_type, "That gem does not compose.")
        return
    _trade(state, reply_type, template, RUBIES_EACH * count, (EMERALD_ID, "Emerald", EMERALD_ID, 3, count),
           COMPOSE_GOLD * count, ("compose dust", STAR_DUST, count, "Not enough Gem dust for that."))


def _store(state, name, start):
    """A material the session holds outside the bag (the dusts), by name."""
    return state.modules.setdefault(MODULE, {}).setdefault("stores", {}).setdefault(name, start)


def take_gems(state, template, spent):
    """`spent` gems of that template from the bag's stacks, lowest cell
    first: (the stacks left smaller, the stacks gone). The caller holds the
    lock and has counted them."""
    changed, gone, left = [], [], spent
    for r in sorted((r for r in state.bag if r[1].get("u32") == template), key=lambda r: r[0]["u16"]):
        if left == 0:
            break
        took = min(left, r[RECORD_COUNT]["u16"])
        left -= took
        r[RECORD_COUNT] = {"u16": r[RECORD_COUNT]["u16"] - took}
        (gone if r[RECORD_COUNT]["u16"] == 0 else changed).append(r)
    state.bag[:] = [r for r in state.bag if not any(r is g for g in gone)]
    return changed, gone


def push_gem_changes(state, gone, changed):
    if gone:
        state.bag_push(1, TAKEN, gone)
    if changed:
        state.bag_push(1, RECOUNTED, changed)


def _trade(state, reply_type, source, spent, gained, price, material=None):
    """`spent` gems of `source` from the bag's stacks, the price in gold and
    the material ((store, its start, how much, the refusal)) for `gained`
    ((template, name, icon, quality, count)) onto its stack or into a free
    cell; short of any or without a cell, refused and nothing changes."""
    import world_inventory
    target, count = gained[0], gained[4]
    with state.lock:
        enough = held_count(state, source) >= spent
        lacking = material is not None and _store(state, material[0], material[1]) < material[2]
        stack, cell = state.room(state.bag, 1, target)
        fits = stack is not None or cell is not None
        paid = enough and not lacking and fits and state.pay("gold", price)
        changed, gone, came = [], [], None
        if paid:
            if material is not None:
                state.modules[MODULE]["stores"][material[0]] -= material[2]
            changed, gone = take_gems(state, source, spent)
            if stack is not None:
                stack[RECORD_COUNT] = {"u16": stack[RECORD_COUNT]["u16"] + count}
                changed.append(stack)
                came = None
            else:
                template, name, icon, quality, _count = gained
                came = world_inventory.item((cell, template, state.next_number, count, name, 3, quality, icon))
                state.next_number += 1
                state.bag.append(came)
    if not paid:
        state.refuse(reply_type, "Not enough rubies for that." if not enough else
                material[3] if lacking else "The bag is full." if not fits else
                "Not enough gold: %d for that." % price)
        return
    state.send(reply_type, b"")
    state.money_push("gold", -price)
    push_gem_changes(state, gone, changed)
    if came is not None:
        state.bag_push(1, PUT, [came])


# The operations that take the request alone, by their "what".
OPERATIONS = {"exchange": exchange, "convert": convert, "compose": compose, "inlay": inlay, "open": open_sockets,
              "materials": inlay_materials, "gem detail": gem_detail, "dismount cost": dismount_cost,
              "dismount": dismount, "socket terms": socket_terms}


def run(state, action, request, reply_type):
    """"exchange": a gem exchanged; "open": sockets opened; "inlay": a gem
    set; and the others of OPERATIONS or below."""
    what = action.get("what")
    if what in OPERATIONS:
        before = world_items.power_now(state, action.get("power"))
        OPERATIONS[what](state, request, reply_type)
        world_items.push_power_if_moved(state, action.get("power"), before)
    elif what == "compose equip":
        compose_equip(state, request, reply_type, action.get("worn", []), action.get("power"))
    elif what == "gem free":
        gem_free(state, request, reply_type, action.get("worn", []))
    elif what == "recipe":
        with state.lock:
            held = world_items.record_of(state.bag, enhance.uid(COAT_NUMBER)) is not None
            recipe = coat_recipe(candidates(state, action.get("worn", [])))
        if held:
            state.send_body(reply_type, recipe)
        else:
            state.refuse(reply_type, world_items.GONE_TEXT)
    else:
        raise ValueError("the gems have no operation %r" % action.get("what"))


def held_brief(template, name, icon, quality):
    """A brief gem record counting what the session's bag holds of it."""
    record = brief(template, name, icon, quality, 0)
    record[2] = {"state": "module:%s:held:%d" % (MODULE, template), "as": "u16"}
    return record


def change_replies():
    # The Ruby and the Gem dust as the session holds them.
    ruby, dust = record(*RUBY, 0), record(*DUST)
    ruby[2] = {"state": "module:%s:held:%d" % (MODULE, RUBY[0]), "as": "u16"}
    dust[2] = {"state": "module:%s:convert dust" % MODULE, "as": "u16"}
    terms = ruby + [{"u32": CONVERT_GOLD}] + dust + [{"u32": DUST_EACH}, {"u8": 0}, {"u8": len(TARGETS)}]
    for t in TARGETS:
        terms += record(*t) + record(*t[:4], 1)
    # Each gem's count is the session's bag's, as the bag shows it.
    offer = held_brief(RUBY[0], *RUBY[1:]) + [{"u16": len(TARGETS)}]
    for template, name, icon, quality, _count in TARGETS:
        offer += held_brief(template, name, icon, quality)
    detail = [success("0x5f23", world_items.detail(name, 3, quality, icon=icon),
                             if_body=template.to_bytes(4, "little").hex())
              for template, name, icon, quality, _count in TARGETS]
    exchange_detail = [success("0x5f31", world_items.detail(name, 3, quality, icon=icon),
                                      if_body=template.to_bytes(4, "little").hex() + "01")
                       for template, name, icon, quality, _count in TARGETS]
    return {"0x5f18": [success("0x5f19", terms)], "0x5f20": [{"do": "world", "op": "module", "module": MODULE, "what": "convert", "reply": "0x5f21"}],
            "0x5f2c": [success("0x5f2d", offer + [{"u32": EXCHANGE_GOLD}])],
            "0x5f2e": [{"do": "world", "op": "module", "module": MODULE, "what": "exchange", "reply": "0x5f2f"}],
            "0x5f22": detail, "0x5f30": exchange_detail}


def _gems(what, reply, worn, power=None):
    out = {"do": "world", "op": "module", "module": MODULE, "what": what, "reply": reply, "worn": worn}
    if power is not None:
        # A worn piece composed away moves the hero's power: pushed after.
        out["power"] = power
    return out


def compose_replies(into):
    for request in ("0x2500", "0x2502"):
        or_flags(into.get(request, []), "Ruby", COMPOSABLE_GEM)
        or_flags(into.get(request, []), "Plain Coat", COMPOSABLE)
    # The coat's detail is its recipe in whichever cell it lies (the
    # request ends with the asked id).
    coat = enhance.uid(COAT_NUMBER)
    worn = world_items.served_worn(into) or []
    power = own_power(into, 0)
    for action in into.get("0x2509", []):
        if "if_body" not in action:
            action["unless_body_end"] = coat  # the coat's own detail comes below
    out = {
        "0x5f00": [success("0x5f01", terms(), if_body="00" + le32(RUBY_ID)),
                   dict(_gems("socket terms", "0x5f01", []), if_body="01")],
        "0x5f02": [{"do": "world", "op": "module", "module": MODULE, "what": "compose", "reply": "0x5f03"}],
        "0x2509": [dict(_gems("recipe", "0x250a", worn), if_body_end=coat)],
        "0x5f0a": [_gems("gem free", "0x5f0b", worn)],
        "0x5f06": [_gems("compose equip", "0x5f07", worn, power if "state" in power else None)],
    }
    for request, actions in out.items():
        into.setdefault(request, []).extend(actions)


def merge(into):
    for request in ("0x2500", "0x2502"):
        or_flags(into.get(request, []), RUBY[1], CONVERTIBLE | EXCHANGEABLE)
    own = replies()
    power = own_power(into, 0)
    if "state" in power:
        # A gem set in a worn piece or taken out of one moves the hero's
        # power: pushed after.
        for request in ("0x5804", "0x5808"):
            for action in own[request]:
                action["power"] = power
    for request, actions in list(own.items()) + list(change_replies().items()):
        into.setdefault(request, []).extend(actions)
    compose_replies(into)
    return into
