"""The sample world's stable, merged into world.py's script (--mounts).

Written from the wire layouts of the mount messages (module 0x60). A mount
record is u64 id, name, u16 icon, u16 horse, u16 rider offset, u8 level,
u8 riding, u8 seen, u32 exp, u32 exp needed, u16 spare, u8 quality, four
u16 attributes, four u16 bonuses, u32 power, u8 highest quality.

  0x6001 mount list     -> 0x6002: u8 0, u32 3, the three MOUNTS in this
                           order: Duskmane (level 55, quality 2 of 3),
                           Ashwind (ridden; in a live world nothing is
                           ridden, as the hero arrives on foot), Cinder
                           (new, never seen), as the session's FEED left
                           them
  0x6005 ride / get off -> 0x6006 (empty), then 0x6000 for the role that
                           asked (u32 role, u16 horse, u16 offset): the
                           figure on the map rides the mount (the ridden
                           Ashwind's first tap, when it is the first ride
                           request, gets off: horse 0); in a live world
                           the session's ride: the mount ridden, or got
                           off when it is the one ridden, kept through map
                           changes and listed so; a login arrives on foot
  0x6013 mount viewed   -> 0x6014 (empty); in a live world the session
                           keeps the mount seen (its list's new mark
                           goes), as it does for a mount ridden
  0x600d boost query    -> 0x600e: BOOST_TEXT
  0x601d second boost   -> 0x601e: BOOST2_TEXT
  0x600f boost          -> 0x6010: u32 GAIN (for FEED_PRICE of the
                           session's diamonds, or refused: "Not enough
                           diamonds."), then 0x6011 for the mount:
                           u64 id, u8 level (one up only when the exp
                           reaches the need), u32 exp, u32 exp needed,
                           the attributes and bonuses, u32 power, u8 quality;
                           the session keeps the mount so
  0x601f second boost   -> 0x6020 refused with flag 10: REFUSED_BOOST2

The stable's three actions:

  0x6007 training page  -> 0x6008: u8 4, four (name, u16 value) bars (the
                           mount's, from BARS and the rolls kept), u32
                           maximum 100, u32 price 1, u32 price 2, u8 kind 2
                           open (1), u32 price 3, u8 kind 3 open (0)
  0x6009 train (u8 kind, id)
         kind 1         -> 0x600a: u8 4, (name, u16 base, u16 change) of
                           ROLL_1: +3, 0, -2, +1, for 500 of the session's
                           gold (0x350c), or refused: "Not enough gold."
         kind 2         -> 0x600a refused with flag 13: AT_MAX
         kind 3         -> 0x600a: the bars with ROLL_3 (for 50
                           diamonds), taken at once as a keep would;
                           a roll's changes stop each bar at 0 and the
                           maximum.
  0x600b keep           -> 0x600c (empty): the mount's last roll added to
                           its bars, and what the bars moved to its
                           bonuses (not below 0) and its power, told by
                           0x6011; a roll is kept once
  0x6019 evolution page -> 0x601a: id, u8 quality, u8 quality after, u32
                           gold 0, u32 diamonds EVOLVE_DIAMONDS, u32 3, three
                           MATERIALS (u32 item, u32 owned, u32 needed, u8
                           quality, u32 icon)
  0x601b evolve         -> first 0x601c refused with flag 1: EVOLVE_SHORT,
                           u8 1 (the top-up offer); later 0x601c (empty)
                           and 0x6011 for the mount one quality up
                           In a live world the page and the evolution are
                           the session's: LIVE_EVOLVE_DIAMONDS and the
                           MATERIALS' needs out of the stable's LIVE_OWNED,
                           taken once, the quality a step up (Duskmane to
                           LIVE_HIGHEST), or refused with why (flag 1, u8
                           1 short of the diamonds, u8 0 short of a
                           material or at the top stage) moving nothing
  0x6017 inherit preview-> 0x6018: u32 2, the normal and the perfect
                           OPTIONS (u8 kind, u32 gold, u32 diamonds, four
                           u16 changes, confirmation text)
  0x6015 inherit        -> 0x6016 (empty), then 0x6011 for the chosen
                           mount (the request's last 8 bytes) with the
                           normal option's changes
                           In a live world the preview's changes are half
                           the giver's bonuses (all for the perfect kind)
                           at INHERIT_PRICES; the inheritance pays once,
                           raises the taker's attributes and power by them
                           and spends the giver's bonuses (0x6011 for
                           each), or is refused with why: short of a price
                           or nothing left to pass on

With the activities (--activities) the available view (0x3c00 -> 0x3c01)
lists the stable's visit too, so its join button (kind 2, window 5) opens
the stable.
"""

import world_base
from world_base import extend, success
import world_activities

GAIN = 120
FEED_PRICE = 20
BOOST_TEXT = "Feed the mount for %d diamonds?" % FEED_PRICE
BOOST2_TEXT = "Train the mount hard for 50 diamonds?"
REFUSED_BOOST2 = "The second boost is spent for today."
# id, name, icon, horse, offset, level, riding, seen, exp, exp needed, quality,
# attributes, bonuses, power, highest quality
MOUNTS = [
    (0x7301, "Duskmane", 9103, 3, 0xFFF6, 55, 0, 1, 900, 4000, 2, (120, 80, 64, 40), (12, 8, 6, 4), 2210, 3),
    (0x7302, "Ashwind", 9101, 1, 18, 12, 1, 1, 340, 1200, 1, (60, 42, 30, 24), (5, 3, 2, 1), 980, 4),
    (0x7303, "Cinder", 9102, 2, 20, 5, 0, 0, 0, 600, 3, (44, 30, 28, 20), (0, 0, 0, 0), 640, 5),
]


# The training page: the bars' names and values, and the three prices.
BARS = [("Speed", 40), ("Power", 30), ("Stamina", 60), ("Spirit", 20)]
MAXIMUM = 100
PRICES = (500, 20, 50)
NO_GOLD, NO_DIAMONDS = "Not enough gold.", "Not enough diamonds."
ROLL_1 = (3, 0, -2, 1)
ROLL_3 = (2, 1, 1, 2)
AT_MAX = "This training is spent for today."
NO_SUCH_MOUNT = "That mount is not in your stable."
# The evolution page: the price in diamonds (more than the sample role's
# 444), the currency its refusal asks for and the top-up sells, and the
# materials (item, owned, needed, quality, icon).
EVOLVE_DIAMONDS = 500
MATERIALS = [(3101, 3, 5, 2, 3101), (3102, 8, 6, 3, 3102), (3103, 1, 1, 1, 3103)]
EVOLVE_SHORT = "The stable master wants diamonds for the ritual."
# Inheritance: (kind, gold, diamonds, changes, confirmation text).
OPTIONS = [
    (0, 1000, 0, (3, 0, -2, 1), "Pass the training on for 1000 gold?"),
    (1, 1000, 100, (6, 4, 2, 3), "Pass all the training on for 1000 gold and 100 diamonds?"),
]


def u16(v):
    return {"u16": v & 0xFFFF}


def training_page(values=None):
    values = values if values is not None else [v for _name, v in BARS]
    body = [{"u8": len(BARS)}]
    for (name, _sample), value in zip(BARS, values):
        body += [{"str": name}, u16(value)]
    return body + [{"u32": MAXIMUM}, {"u32": PRICES[0]}, {"u32": PRICES[1]}, {"u8": 1}, {"u32": PRICES[2]},
                   {"u8": 0}]


def roll(changes, values=None):
    values = values if values is not None else [v for _name, v in BARS]
    body = [{"u8": len(BARS)}]
    for (name, _sample), value, change in zip(BARS, values, changes):
        body += [{"str": name}, u16(value), u16(change)]
    return body


def evolution_page(m):
    body = [{"u64": m[0]}, {"u8": m[10]}, {"u8": m[10] + 1}, {"u32": 0}, {"u32": EVOLVE_DIAMONDS},
            {"u32": len(MATERIALS)}]
    for item, owned, needed, quality, icon in MATERIALS:
        body += [{"u32": item}, {"u32": owned}, {"u32": needed}, {"u8": quality}, {"u32": icon}]
    return body


def evolved(m):
    """0x6011 after the evolution: the same numbers, one quality up."""
    (mount_id, _name, _icon, _horse, _offset, level, _riding, _seen, exp, top, quality, attributes, bonuses, power,
     _highest) = m
    out = [{"u64": mount_id}, {"u8": level}, {"u32": exp}, {"u32": top}]
    out += [{"u16": v} for v in attributes] + [{"u16": v} for v in bonuses]
    return out + [{"u32": power + 300}, {"u8": quality + 1}]


def inherited(m):
    """0x6011 for the mount that received the training: the normal option's changes."""
    (mount_id, _name, _icon, _horse, _offset, level, _riding, _seen, exp, top, quality, attributes, bonuses, power,
     _highest) = m
    out = [{"u64": mount_id}, {"u8": level}, {"u32": exp}, {"u32": top}]
    out += [{"u16": max(0, v + c)} for v, c in zip(attributes, OPTIONS[0][3])] + [{"u16": v} for v in bonuses]
    return out + [{"u32": power + 20}, {"u8": quality}]


def preview():
    body = [{"u32": len(OPTIONS)}]
    for kind, gold, diamonds, changes, text in OPTIONS:
        body += [{"u8": kind}, {"u32": gold}, {"u32": diamonds}] + [u16(c) for c in changes] + [{"str": text}]
    return body


ROLLS = {1: ROLL_1, 3: ROLL_3}
# The master's roll is taken at once: the page shows it kept, with no keep.
APPLIED_AT_ONCE = (3,)

# A live world's stable (its clock runs): the evolution priced within the
# sample role's diamonds, the materials the stable holds for it (enough for
# one stage: the next is refused for them), and Duskmane two stages short
# of its top, so that its second evolution is the one refused.
LIVE_EVOLVE_DIAMONDS = 100
LIVE_OWNED = {3101: 5, 3102: 8, 3103: 1}
LIVE_HIGHEST = {0x7301: 4}
MATERIAL_NAMES = {3101: "Mane Ash", 3102: "Hoof Iron", 3103: "Star Bridle"}
EVOLVE_POWER = 300
AT_TOP = "%s is at its top stage."
# Inheritance in a live world: the giver's trained bonuses passed onto the
# taker's attributes (half of them for the normal kind, all for the
# perfect), the giver's bonuses spent by it.
INHERIT_PRICES = {0: (100, 0), 1: (100, 100)}
NOTHING_TO_PASS = "%s has no training to pass on."
NOT_YOURS = "That mount is not yours."
SAME_MOUNT = "A mount cannot pass its training to itself."


def _session(state):
    """The session's mounts by id (their MOUNTS fields as lists) and each
    one's training bars and last roll, made from the samples at first."""
    data = state.modules.setdefault("world_mounts", {})
    if "mounts" not in data:
        data["mounts"] = [[list(f) if isinstance(f, tuple) else f for f in m] for m in MOUNTS]
        data["bars"] = {str(m[0]): [v for _name, v in BARS] for m in MOUNTS}
        data["rolls"] = {}
        if state.live:
            for m in data["mounts"]:
                m[14] = LIVE_HIGHEST.get(m[0], m[14])
    data.setdefault("store", {str(k): v for k, v in LIVE_OWNED.items()})
    return data


def _ridden(state):
    """The mount the hero rides in this login (0 on foot): a login arrives
    on foot, a map change keeps the ride."""
    return getattr(state, "world_mounts_ridden", 0)


def _train(mount, bars, changes):
    """A roll taken: its changes on the training bars (within 0 and the
    maximum) and what the bars moved on the mount's bonuses (not below 0)
    and its power; the mount's 0x6011. The caller holds the lock."""
    before = list(bars)
    bars[:] = [min(MAXIMUM, max(0, v + c)) for v, c in zip(bars, changes)]
    bonuses = [max(0, b + (after - was)) for b, after, was in zip(mount[12], bars, before)]
    mount[13] = max(0, mount[13] + sum(bonuses) - sum(mount[12]))
    mount[12] = bonuses
    return update_notice(mount)


def _mount(data, mount_id):
    return next((m for m in data["mounts"] if m[0] == mount_id), None)


def _ride(state, request, reply_type):
    """0x6005 in a live world: the asked mount ridden, or got off when it
    is the one ridden; 0x6000 puts the hero's figure on it or on foot."""
    mount_id = _asked(request)
    with state.lock:
        mount = _mount(_session(state), mount_id)
        if mount is None:
            state.refuse(reply_type, NOT_YOURS)
            return
        off = _ridden(state) == mount_id
        state.world_mounts_ridden = 0 if off else mount_id
        mount[7] = 1
        horse, offset = (0, 0) if off else (mount[3], mount[4])
        role = state.role
    state.send_body(reply_type, [])
    state.send_body(0x6000, [{"u32": role}, u16(horse), u16(offset)])


def _viewed(state, request, reply_type):
    """0x6013 in a live world: the mount looked at is seen from then on."""
    with state.lock:
        mount = _mount(_session(state), _asked(request))
        if mount is not None:
            mount[7] = 1
    state.send_body(reply_type, [])


def _live_evolution_page(state, mount):
    body = [{"u64": mount[0]}, {"u8": mount[10]}, {"u8": min(mount[10] + 1, mount[14])}, {"u32": 0},
            {"u32": LIVE_EVOLVE_DIAMONDS}, {"u32": len(MATERIALS)}]
    store = _session(state)["store"]
    for item, _owned, needed, quality, icon in MATERIALS:
        body += [{"u32": item}, {"u32": store.get(str(item), 0)}, {"u32": needed}, {"u8": quality}, {"u32": icon}]
    return body


def _evolve_page(state, request, reply_type):
    with state.lock:
        mount = _mount(_session(state), _asked(request))
        if mount is None:
            state.refuse(reply_type, NOT_YOURS)
            return
        body = _live_evolution_page(state, mount)
    state.send_body(reply_type, body)


def _evolve(state, request, reply_type):
    """0x601b in a live world: one stage up for the page's diamonds and
    materials, each taken once; refused with why (kind 0 a notice, kind 1
    the top-up offer) with nothing taken."""
    with state.lock:
        data = _session(state)
        mount = _mount(data, _asked(request))
        store = data["store"]
        why, kind = None, 0
        if mount is None:
            why = NOT_YOURS
        elif mount[10] >= mount[14]:
            why = AT_TOP % mount[1]
        else:
            short = next(((item, needed) for item, _o, needed, _q, _i in MATERIALS
                          if store.get(str(item), 0) < needed), None)
            if state.wallet.get("diamonds", 0) < LIVE_EVOLVE_DIAMONDS:
                why, kind = EVOLVE_SHORT, 1
            elif short is not None:
                why = "Not enough %s: %d of %d." % (MATERIAL_NAMES[short[0]], store.get(str(short[0]), 0), short[1])
        if why is None:
            state.pay("diamonds", LIVE_EVOLVE_DIAMONDS)
            for item, _owned, needed, _quality, _icon in MATERIALS:
                store[str(item)] -= needed
            mount[10] += 1
            mount[13] += EVOLVE_POWER
            notice = update_notice(mount)
    if why is not None:
        state.send_body(reply_type, [{"str": why}, {"u8": kind}], 1)
        return
    state.send_body(reply_type, [])
    state.money_push("diamonds", -LIVE_EVOLVE_DIAMONDS)
    state.send_body(0x6011, notice)


def _inherit_options(giver, taker):
    out = []
    for kind, (gold, diamonds) in sorted(INHERIT_PRICES.items()):
        changes = [b // 2 for b in giver[12]] if kind == 0 else list(giver[12])
        text = "Pass %s's training on to %s for %d gold%s?" % (
            giver[1], taker[1], gold, " and %d diamonds" % diamonds if diamonds else "")
        out.append((kind, gold, diamonds, changes, text))
    return out


def _pair(state, request, at):
    data = _session(state)
    return _mount(data, _asked(request, at)), _mount(data, _asked(request, at + 8))


def _inherit_preview(state, request, reply_type):
    with state.lock:
        giver, taker = _pair(state, request, 0)
        if giver is None or taker is None:
            why = NOT_YOURS
        elif giver is taker:
            why = SAME_MOUNT
        else:
            why = None
            options = _inherit_options(giver, taker)
    if why is not None:
        state.refuse(reply_type, why)
        return
    body = [{"u32": len(options)}]
    for kind, gold, diamonds, changes, text in options:
        body += [{"u8": kind}, {"u32": gold}, {"u32": diamonds}] + [u16(c) for c in changes] + [{"str": text}]
    state.send_body(reply_type, body)


def _inherit(state, request, reply_type):
    """0x6015 in a live world (u8 kind 1 normal or 2 perfect, the giver,
    the taker): paid once, the taker's attributes and power raised by the
    option's changes, the giver's bonuses (and their power) spent; each
    mount's 0x6011. Refused with nothing moved when a price is not there
    or the giver has nothing to pass on."""
    kind = (request[12] if request is not None and len(request) > 12 else 1) - 1
    with state.lock:
        giver, taker = _pair(state, request, 1)
        why = None
        if giver is None or taker is None or kind not in INHERIT_PRICES:
            why = NOT_YOURS
        elif giver is taker:
            why = SAME_MOUNT
        elif not any(giver[12]):
            why = NOTHING_TO_PASS % giver[1]
        else:
            gold, diamonds = INHERIT_PRICES[kind]
            if state.wallet.get("gold", 0) < gold:
                why = NO_GOLD
            elif state.wallet.get("diamonds", 0) < diamonds:
                why = NO_DIAMONDS
        if why is None:
            changes = _inherit_options(giver, taker)[kind][3]
            state.pay("gold", gold)
            state.pay("diamonds", diamonds)
            taker[11] = [v + c for v, c in zip(taker[11], changes)]
            taker[13] += sum(changes)
            giver[13] = max(0, giver[13] - sum(giver[12]))
            giver[12] = [0] * len(giver[12])
            notices = [update_notice(giver), update_notice(taker)]
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send_body(reply_type, [])
    state.money_push("gold", -gold)
    if diamonds:
        state.money_push("diamonds", -diamonds)
    for notice in notices:
        state.send_body(0x6011, notice)


def _arrive(state, _request, _reply_type):
    """0x2006 in a live world: a role entering the game arrives on foot, as
    its role information (0x2101) says, also back from the role selection
    on the same connection, where the login's ride would still stand."""
    with state.lock:
        state.world_mounts_ridden = 0


LIVE_OPERATIONS = {"ride": _ride, "evolve_page": _evolve_page, "evolve": _evolve, "preview": _inherit_preview,
                   "inherit": _inherit, "arrive": _arrive, "viewed": _viewed}


def _asked(request, at=0):
    body = request[12:] if request is not None else b""
    return int.from_bytes(body[at:at + 8], "little") if len(body) >= at + 8 else None


# What each level up adds to the next level's need.
NEED_STEP = 200


def _grow(mount):
    """FEED's gain on a session mount: the gain added to its experience; a
    level only when the experience reaches the level's need (what is over
    it carried on), each level raising the next need, the attributes and
    the power a step."""
    mount[8] += GAIN
    while mount[9] > 0 and mount[8] >= mount[9]:
        mount[8] -= mount[9]
        mount[5] += 1
        mount[9] += NEED_STEP
        mount[11] = [v + 2 for v in mount[11]]
        mount[13] += 40


def items(state, what):
    with state.lock:
        data = _session(state)
        if what in ("list", "list_on_foot", "list_live"):
            out = [{"u8": 0}, {"u32": len(data["mounts"])}]
            ridden = _ridden(state)
            for m in data["mounts"]:
                m = tuple(tuple(f) if isinstance(f, list) else f for f in m)
                if what == "list_on_foot":
                    m = m[:6] + (0,) + m[7:]
                elif what == "list_live":
                    m = m[:6] + (1 if m[0] == ridden else 0,) + m[7:]
                out += record(m)
            return out
    raise ValueError("the stable holds no list %r" % what)


def value(state, name):
    raise ValueError("the stable holds no value %r" % name)


def powers(state):
    """The session's mounts as (name, power), as the stable shows them: the
    mount ranking weighs the player's mounts by these."""
    with state.lock:
        return [(m[1], m[13]) for m in _session(state)["mounts"]]


def run(state, action, request, reply_type):
    """The stable's session operations ("what"): page (the asked mount's
    bars), roll (u8 kind, the mount: the roll on its bars, kept as its
    last), keep (the last roll added to the bars), grow (FEED's gain, with
    the mount's new numbers 0x6011)."""
    what = action.get("what")
    if what in LIVE_OPERATIONS:
        LIVE_OPERATIONS[what](state, request, reply_type)
        return
    at = 1 if what == "roll" else 0
    mount_id = _asked(request, at)
    with state.lock:
        data = _session(state)
        mount = next((m for m in data["mounts"] if m[0] == mount_id), None)
        if mount is None:
            state.refuse(reply_type, "That mount is not yours.")
            return
        key = str(mount_id)
        bars = data["bars"][key]
        trained = None
        if what == "page":
            body = training_page(bars)
        elif what == "roll":
            # A priced roll is paid first, or refused.
            currency, price = action.get("currency", "gold"), int(action.get("price", 0))
            if price and not state.pay(currency, price):
                state.refuse(reply_type, action.get("lacking", NO_GOLD))
                return
            kind = request[12] if len(request) > 12 else 0
            # A roll never takes a bar past the maximum or below 0: the page
            # shows base + change as the new total.
            changes = [min(MAXIMUM, max(0, v + c)) - v for v, c in zip(bars, ROLLS.get(kind, ROLL_1))]
            body = roll(changes, bars)
            if kind in APPLIED_AT_ONCE:
                # The master's roll needs no keep: the page shows it taken.
                data["rolls"].pop(key, None)
                trained = _train(mount, bars, changes)
            else:
                data["rolls"][key] = list(changes)
        elif what == "keep":
            changes = data["rolls"].pop(key, None)
            body = []
            if changes is not None:
                trained = _train(mount, bars, changes)
        elif what == "grow":
            _grow(mount)
            body = update_notice(mount)
        else:
            raise ValueError("the stable has no operation %r" % what)
    if what == "roll" and price:
        # The wallet's push before the roll, so that the page's count of
        # the money, read when the roll comes, is what is left.
        state.money_push(currency, -price)
        state.send_body(reply_type, body)
    elif what != "grow":
        state.send_body(reply_type, body)
    if trained is not None:
        state.send_body(0x6011, trained)
    if what == "grow":
        state.send_body(0x6011, body)


def update_notice(mount):
    """0x6011 with a session mount's numbers as they are."""
    out = [{"u64": mount[0]}, {"u8": mount[5]}, {"u32": mount[8]}, {"u32": mount[9]}]
    out += [{"u16": v} for v in mount[11]] + [{"u16": v} for v in mount[12]]
    return out + [{"u32": mount[13]}, {"u8": mount[10]}]


def _stable(what, **more):
    return dict({"do": "world", "op": "module", "module": "world_mounts", "what": what}, **more)


def actions():
    """The training, evolution and inheritance answers."""
    evolve = [success("0x601c", [{"str": EVOLVE_SHORT}, {"u8": 1}], flag=1, on_first=True),
              success("0x601c", [], after_first=True)]
    evolve += [success("0x6011", evolved(m), if_body=id_hex(m[0]), after_first=True) for m in MOUNTS]
    inherit = [success("0x6016", [])]
    inherit += [success("0x6011", inherited(m), if_body_end=id_hex(m[0])) for m in MOUNTS]
    # A live world's evolution and inheritance are the session's; a still
    # one answers as the pictures were drawn.
    still = {"unless_state": "live"}
    evolve = [dict(a, **still) for a in evolve] + [_stable("evolve", reply="0x601c", if_state="live")]
    inherit = [dict(a, **still) for a in inherit] + [_stable("inherit", reply="0x6016", if_state="live")]
    pages = [success("0x601a", evolution_page(m), if_body=id_hex(m[0]), **still) for m in MOUNTS]
    pages.append(_stable("evolve_page", reply="0x601a", if_state="live"))
    return {
        # The page and the rolls are the asked mount's bars, as the rolls
        # kept left them.
        "0x6007": [_stable("page", reply="0x6008")],
        # A gold roll and a master's roll take their prices from the
        # session's wallet (the page's first and third), or are refused
        # with why.
        "0x6009": [_stable("roll", reply="0x600a", if_body="01", currency="gold", price=PRICES[0], lacking=NO_GOLD),
                   success("0x600a", [{"str": AT_MAX}], flag=13, if_body="02"),
                   _stable("roll", reply="0x600a", if_body="03", currency="diamonds", price=PRICES[2],
                           lacking=NO_DIAMONDS)],
        "0x600b": [_stable("keep", reply="0x600c")],
        "0x6019": pages,
        "0x601b": evolve,
        "0x6017": [success("0x6018", preview(), **still), _stable("preview", reply="0x6018", if_state="live")],
        "0x6015": inherit,
    }


def id_hex(mount_id):
    return mount_id.to_bytes(8, "little").hex()


def record(m):
    (mount_id, name, icon, horse, offset, level, riding, seen, exp, top, quality, attributes, bonuses, power,
     highest) = m
    out = [{"u64": mount_id}, {"str": name}, {"u16": icon}, {"u16": horse}, {"u16": offset}, {"u8": level},
           {"u8": riding}, {"u8": seen}, {"u32": exp}, {"u32": top}, {"u16": 0}, {"u8": quality}]
    out += [{"u16": v} for v in attributes] + [{"u16": v} for v in bonuses]
    return out + [{"u32": power}, {"u8": highest}]


def role_ids():
    return [role[0] for role in world_base.played_roles()]


def ride(m, on_foot):
    mount_id, horse, offset = m[0], m[3], m[4]
    rides = [success("0x6006", [], if_body=id_hex(mount_id))]
    for role in role_ids():
        looks = [(horse, offset, {})]
        if m[6] == 1 and on_foot is None:
            # The ridden mount: the first ride request gets off, a later one
            # rides again; live the hero arrives on foot, so it rides.
            looks = [(0, 0, {"on_first": True, "unless_state": "live"}),
                     (horse, offset, {"after_first": True, "unless_state": "live"}),
                     (horse, offset, {"if_state": "live"})]
        for h, o, when in looks:
            rides.append(success("0x6000", [{"u32": role}, {"u16": h}, {"u16": o}], if_body=id_hex(mount_id),
                                       if_role=role, **when))
    if on_foot is None:
        # A live world rides and gets off as the session's ride stands.
        rides = [dict(a, unless_state="live") for a in rides if "if_state" not in a]
    return rides


def mount_list(on_foot, **when):
    """The session's list; `on_foot`, no mount ridden, as the hero arrives."""
    return success("0x6002", [{"state_items": "module:world_mounts:" + ("list_on_foot" if on_foot else "list")}],
                   **when)


def replies(on_foot=None):
    """`on_foot` None: a still world lists Ashwind ridden (as the pictures
    were drawn), a live one nothing ridden, since the hero arrives on foot;
    True: nothing ridden in either."""
    if on_foot:
        lists = [mount_list(True)]
    else:
        lists = [mount_list(False, unless_state="live"),
                 success("0x6002", [{"state_items": "module:world_mounts:list_live"}], if_state="live")]
    # FEED takes its 20 diamonds (or is refused) and only a paid one grows
    # the mount; the session keeps what it grew to.
    boosts = [{"do": "world", "op": "pay", "reply": "0x6010", "currency": "diamonds", "price": FEED_PRICE,
               "body": [{"u32": GAIN}], "lacking": NO_DIAMONDS, "then": [_stable("grow")]}]
    rides = []
    for m in MOUNTS:
        rides += ride(m, on_foot)
    if on_foot is None:
        rides.append(_stable("ride", reply="0x6006", if_state="live"))
    return {
        "0x6001": lists,
        "0x6005": rides,
        "0x6013": [success("0x6014", [], unless_state="live"), _stable("viewed", reply="0x6014", if_state="live")],
        "0x600d": [success("0x600e", [{"str": BOOST_TEXT}])],
        "0x601d": [success("0x601e", [{"str": BOOST2_TEXT}])],
        "0x600f": boosts,
        "0x601f": [success("0x6020", [{"str": REFUSED_BOOST2}], flag=10)],
        "0x2006": [_stable("arrive", if_state="live")],
    }


def merge(into, on_foot=None):
    extend(into, replies(on_foot))
    extend(into, actions())
    if "0x3c00" in into:
        available = list(world_activities.AVAILABLE)
        # Before the wishing well, among the rows the list shows unscrolled.
        available.insert(available.index(world_activities.WELL), world_activities.STABLE)
        into["0x3c00"] = [success("0x3c01", world_activities.activity_list(available))]
    return into
