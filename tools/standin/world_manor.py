"""The sample world's manor, merged into world.py's script (--manor).

Written from the wire layouts of the manor messages (module 0x63 and
0xd046-0xd04e, 0xd071-0xd073). A plant record is u8 field, u32 seed item,
name, u32 seconds to ripeness, u32 picture code, u32 aux, u8 quality, u32
whole growth; an own field is u8 index, u8 planted (1) and the plant, or
the lock text ("" = open); a friend's field u8 index, u8 state (0 locked, 1
empty, 2 planted), u32 picture code, u8 can water (1). A seed is an item
record with its bag slot (i16 slot, u32 template, 8-byte unit id, u16
count, name, u8 kind, u8, u8 quality, u16 icon, u16, u16, u32, u32 flags,
u16, u32 price, u16 refine, u8 tradable).

  arrival (0x2006)       -> 0xd04e: the ripe-crops notice (the strip's icon)
  0x6302 manor           -> 0xd046: the role's manor, level 3, the session's
                            experience (120 at a login) of 400, income 15,
                            the session's ten fields (at a login 1 ripe, 2,
                            3 and 6 growing, 4 and 5 empty, 7 to 10
                            locked), the free plays left (2 at the first
                            login) of 3, the seconds to the next restored
                            play (0 with every play there)
  0x6303 friends (50, p) -> 0xd047: page p of the account's friend list
                            (world_state.py's "friends", as the friend
                            window lists them: their role ids and names),
                            FRIEND_PAGE a page, each marked with fields to
                            water until watered; with no friends one page
                            of none and NO_FRIENDS; a page past the last
                            refused
  0x6304 visit (u32 id)  -> 0xd048: that friend's manor, FRIEND_FIELDS (none
                            to water once watered); a friend who is another
                            account's player his own fields as his manor
                            has them now (its growing ones to water); one
                            not on the friend list refused (MANOR_GONE)
  0x630e water (id, 0)   -> 0xd04a: the friend's waterable fields watered
                            (5 experience each, added to the own manor's,
                            300 s off: another account's player's growing
                            fields ripen that much sooner in his own
                            manor), the own manor's progress, nothing
                            left to water; once a friend, then refused; one
                            not on the friend list refused
  0x6310 field price     -> 0xd04d: field 7 FIELD_PRICE (500 gold), field 8
                            (VIP 2, the player's VIP level) VIP_PRICE; 9
                            and 10 refused 8 with the VIP level they ask
  0x6305 open (u8 f)     -> 7 or 8: its price taken, 0x6306: u8 f, the
                            field open and empty; refused short of it
  0x6307 plant (u8 f, u32 seed; seed 0: the first seed held)
         f 0             -> 0x6308: every open empty field sown
         f 1 to 10       -> 0x6308: that field sown, if open and empty
                            (one seed a field, from the seed list's
                            counts; refused with why otherwise)
  0x6309 field query     -> 0xd049: u8 field, kind 1, the plant's look
  0x630b harvest (u8 a, u8 f)
         a 2 (all)       -> refused 30: HARVEST_ALL_QUESTION
         a 4 (confirmed) -> 5 gold, every ripe field harvested
         a 1             -> field f harvested, if ripe
         a 3             -> 10 diamonds, field f ripened and harvested
                         -> 0x630c: the experience (20 more a field), each
                            field harvested with its item text; the crops
                            (HARVEST_YIELD of the field's CROPS item) in
                            the bag with its push; the fields empty; with
                            no room in the bag refused, nothing moved
  0x630f harvest price   -> 0xd04c: u8 f, HARVEST_NOW_QUESTION
  0x6311 plays           -> 0xd071: the free plays left, the seconds to the
                            next restored play
  0x6312 enter (u8 paid)
         0, a free play left -> one play spent; 0xd072 as below
         0, none left    -> refused 37: PAY_QUESTION
         1               -> 5 diamonds; 0xd072: the GAME with its rules
                            pop-up, three rules, three insects, a formation
  0x6313 score (u32)     -> 0xd073: every growing field ripens the score's
                            reward sooner (min(cap, score ** exponent)
                            minutes, as the game's result says; at most
                            what it had left); once a game entered, then
                            nothing taken off
  0x6314 renew friends   -> 0x6315: u8 30 s cooldown
  0x6316 seeds           -> 0x6317: the SEEDS with the session's counts
  0x6318 seed (u32 id)   -> 0x6319: that seed's item detail (its uses the
                            seeds held, the list's price)

The fields, the seeds held and their counts are the account's
(world_state.py's "modules", settings() here, which a login again carries):
a harvest or a sowing stays through a visit to a friend's manor and a
login again. The crops grow on the manor's own clock (_now), which starts
with the account's first login and goes on through later ones, so a login
again neither restarts a crop's time nor stops it while away. The free
plays come back on that clock too: one every 600 s while fewer than the
most are left, the restore clock showing the time to the next (_plays).
"""

import math
import struct
import sys
import time

import world_base
from world_base import extend, success

# The manor is the entered role's (world_state.py's "manor": its name's).
NAME = {"state": "manor"}
# level, experience, of the next level, income bonus %
# The experience is the session's ("manor_exp", PROGRESS's at a login): a
# harvest and a friend's watered fields add to it.
PROGRESS = (3, 120, 400, 15)
EXP = {"state": "manor_exp", "as": "u32"}
# The free plays at the first login, the most, and the seconds each takes
# to come back.
PLAYS = (2, 3, 600)
# (index, seed id, name, remaining, total, look, quality) of the planted fields.
PLANTS = {
    1: (5201, "Sunwheat", 0, 3600, 12, 2),
    2: (5202, "Moonberry", 3725, 7200, 21, 3),
    3: (5203, "Emberroot", 1800, 2400, 31, 4),
    6: (5201, "Sunwheat", 90, 3600, 12, 1),
}
# Field 7 opens for gold; 8 to 10 with the VIP level (their lock is a picture).
LOCKS = {7: "Lv.12", 8: "VIP 2", 9: "VIP 3", 10: "VIP 4"}
SOWN = (5204, "Dewmelon", 5400, 5400, 41, 5)
# The plant each seed grows, by the seed's item: (name, growth, look, quality).
GROWS = {5204: ("Dewmelon", 5400, 41, 5), 5201: ("Sunwheat", 3600, 12, 1), 5202: ("Moonberry", 7200, 21, 3)}
HARVEST_EXP = 20
# What a harvest brings into the bag: the crop item of the field's seed
# (world_base.ITEMS), so many of it, kind 3 (a material).
CROPS = {5201: 5211, 5202: 5212, 5203: 5213, 5204: 5214}
HARVEST_YIELD = 3
CROP_KIND = 3
NO_ROOM = "The bag has no room for the harvest."
HARVEST_ALL_QUESTION = "Harvest every ripe field for 5 gold?"
HARVEST_NOW_QUESTION = "Ripen and harvest this field now for 10 diamonds?"
FIELD_PRICE = "Open field 7 for 500 gold?"
NO_FRIEND_PAGE = "That page of friends is empty."
MANOR_GONE = "That manor is no longer there."
NO_SUCH_FIELD = "That field does not exist."
SEED_GONE = "That seed is no longer there."
# The fields that open for money: (currency, price, the VIP level asked).
FIELD_PRICES = {7: ("gold", 500, 0), 8: ("diamonds", 100, 2)}
VIP_PRICE = "Open field 8 for 100 diamonds?"
VIP_FIELDS = {8: 2, 9: 3, 10: 4}
VIP_QUESTION = "Field %d opens at VIP %d. See the VIP privileges?"
PAY_QUESTION = "No free play is left today. Play for 5 diamonds?"
PLAY_PRICE = 5
HARVEST_ALL_PRICE = 5
HARVEST_NOW_PRICE = 10
REFRESH_COOLDOWN = 30
# The friends' manors are the friend list's players' (world_state.py's
# "friends"); every friend's manor is FRIEND_FIELDS, so each has fields
# to water until watered.
FRIEND_PAGE = 7
NO_FRIENDS = "No friends yet: add friends on the friend list to visit their manors."
FRIEND_LEVEL = 5
# (index, state, look, can water)
FRIEND_FIELDS = [(1, 2, 21, 1), (2, 2, 11, 0), (3, 2, 31, 1), (4, 1, 0, 0), (5, 1, 0, 0), (6, 2, 12, 1),
                 (7, 0, 0, 0), (8, 0, 0, 0), (9, 0, 0, 0), (10, 0, 0, 0)]
WATER_EXP = 5
WATER_SECONDS = 300
# The game: plays left, restore seconds, plant look, rules pop-up, rule text,
# rules (interval x 10, count, lifetime x 10), insects (kind, picture,
# chance x 100, score), forced kind-2 after, formations (threshold, mask,
# lifetime x 10), reward exponent x 1000, reward cap.
GAME_RULES = [(10, 4, 20), (6, 6, 15), (4, 8, 12)]
GAME_INSECTS = [(0, 1, 100, 10), (1, 2, 60, 20), (2, 3, 30, 50)]
GAME_FORCED = 6
GAME_FORMATIONS = [(60, 0x155, 20)]
GAME_REWARD = (1500, 500)
GAME_LOOK = 21
RULE_TEXT = ('<t><f color="ffffe080">Tap the insects before they fly off.</f><br/>'
             '<f color="ffffffff">Every kill scores; golden beetles score most.</f></t>')
# (slot, template, unit number, count, name, quality, icon)
# The icons are the seeds' own pictures (item/5301 to 5304 of the sample
# pack): the other numbers are other modules' items.
SEEDS = [(0, 5204, 0xB01, 4, "Dewmelon Seed", 5, 5304), (1, 5201, 0xB02, 12, "Sunwheat Seed", 1, 5301),
         (2, 5202, 0xB03, 2, "Moonberry Seed", 3, 5302)]


def _s(text):
    return {"str": text}


def u8hex(v):
    return "%02x" % v


def u32hex(v):
    return struct.pack("<I", v).hex()


def plant(index, p):
    seed, name, remaining, total, look, quality = p
    return [{"u8": index}, {"u32": seed}, _s(name), {"u32": remaining}, {"u32": look}, {"u32": 0},
            {"u8": quality}, {"u32": total}]


def own_field(index):
    if index in PLANTS:
        return [{"u8": index}, {"u8": 1}] + plant(index, PLANTS[index])
    return [{"u8": index}, {"u8": 0}, _s(LOCKS.get(index, ""))]


# ---- the session's manor (world_state.py's modules["world_manor"])

def settings():
    """The manor a session starts with: each field's plant (seed, name,
    the session second it ripens, growth, look, quality) or its lock
    ("" open), and the seeds held by item."""
    fields = {}
    for index in range(1, 11):
        if index in PLANTS:
            seed, name, remaining, total, look, quality = PLANTS[index]
            fields[str(index)] = {"plant": [seed, name, remaining, total, look, quality]}
        else:
            fields[str(index)] = {"lock": LOCKS.get(index, "")}
    left, most, every = PLAYS
    return {"fields": fields, "seeds": {str(sd[1]): sd[3] for sd in SEEDS},
            "plays": {"left": left, "next": every if left < most else None}}


def _manor(state):
    if "world_manor" not in state.modules:
        state.modules["world_manor"] = settings()
    manor = state.modules["world_manor"]
    # The manor's clock starts with the first login that reads it; a login
    # again carries it (the modules last), so the crops' times go on.
    manor.setdefault("since", state.started)
    return manor


def _clock(state):
    """Server seconds on the manor's own clock (0 in a still world)."""
    return max(0.0, (time.monotonic() - _manor(state)["since"]) * state.clock_speed)


def _now(state):
    return int(_clock(state))


def _plays(state):
    """The free plays as the manor's clock has them now: "left", with every
    restore that came due added (one each PLAYS' seconds, up to the most),
    and "next", the manor second the next one comes back (None while every
    play is there)."""
    manor = _manor(state)
    left, most, every = PLAYS
    plays = manor.setdefault("plays", {"left": left, "next": every if left < most else None})
    now = _clock(state)
    while plays["next"] is not None and now >= plays["next"]:
        plays["left"] += 1
        plays["next"] = plays["next"] + every if plays["left"] < most else None
    return plays


def _restore_left(state):
    """Whole seconds to the next restored play, rounded up so that a
    countdown that reaches 0 finds it come back; 0 while none is due."""
    plays = _plays(state)
    return 0 if plays["next"] is None else max(0, math.ceil(plays["next"] - _clock(state)))


def _play(state, reply_type):
    """A free play entered: one spent (the restore clock starting when the
    plays were full), the game sent; with none left the paid one asked."""
    plays = _plays(state)
    if plays["left"] <= 0:
        return state.refuse(reply_type, PAY_QUESTION, 37)
    plays["left"] -= 1
    if plays["next"] is None:
        plays["next"] = _clock(state) + PLAYS[2]
    state.given.add(GAME_KEY)
    state.send_body(reply_type, game())


def _remaining(state, p):
    return max(0, p[2] - _now(state))


def _session_field(state, index):
    field = _manor(state)["fields"][str(index)]
    p = field.get("plant")
    if p is None:
        return [{"u8": index}, {"u8": 0}, _s(field.get("lock", ""))]
    seed, name, _ripe, total, look, quality = p
    return [{"u8": index}, {"u8": 1}] + plant(index, (seed, name, _remaining(state, p), total, look, quality))


def items(state, what):
    """The session's lists: "fields" (the ten own fields), "seeds" (the
    seed list with the counts held)."""
    if what == "fields":
        out = [{"u8": 10}]
        for index in range(1, 11):
            out += _session_field(state, index)
        return out
    if what == "seeds":
        held = _manor(state)["seeds"]
        out = [{"u8": len(SEEDS)}]
        for sd in SEEDS:
            out += seed_record(sd[:3] + (held.get(str(sd[1]), 0),) + sd[4:])
        return out
    if what.startswith("seed:"):
        template = int(what[5:])
        sd = next(sd for sd in SEEDS if sd[1] == template)
        return seed_detail(sd, _manor(state)["seeds"].get(str(template), 0))
    if what.startswith("field:"):
        index = int(what[6:])
        p = _manor(state)["fields"][str(index)].get("plant")
        return [{"u8": index}, {"u8": 1}, {"u32": p[4] if p else 0}, {"u32": 0}]
    raise ValueError("the manor holds no list %r" % what)


def value(state, name):
    """The session's numbers: "plays" (the free plays left), "restore" (the
    seconds to the next restored play)."""
    if name == "plays":
        return _plays(state)["left"]
    if name == "restore":
        return _restore_left(state)
    raise ValueError("the manor holds no value %r" % name)


def run(state, action, request, reply_type):
    """The manor's own operations ("what"): harvest, plant, open."""
    body = request[12:] if request is not None else b""
    with state.lock:
        what = action.get("what")
        if what == "harvest":
            return _harvest(state, action, body, reply_type)
        if what == "plant":
            return _plant(state, body, reply_type)
        if what == "open":
            return _open(state, body, reply_type)
        if what == "score":
            return _score(state, body, reply_type)
        if what == "play":
            return _play(state, reply_type)
        if what == "friends":
            return _friend_page(state, body, reply_type)
    if what in ("visit", "water"):
        return _at_friend(state, what, body, reply_type)
    raise ValueError("the manor has no operation %r" % what)


def _harvest(state, action, body, reply_type):
    """a 1 / 3 a field (3 ripened first, for diamonds), 4 every ripe one
    (for gold): each harvested field empty, its experience added."""
    fields = _manor(state)["fields"]
    how = body[0] if body else 0
    planted = {int(k): f["plant"] for k, f in fields.items() if f.get("plant")}
    if how == 4:
        chosen = sorted(i for i, p in planted.items() if _remaining(state, p) == 0)
        if not chosen:
            return state.refuse(reply_type, "Nothing is ripe yet.")
        price, currency = HARVEST_ALL_PRICE, "gold"
    else:
        index = body[1] if len(body) > 1 else 0
        if index not in planted:
            return state.refuse(reply_type, "Field %d has nothing to harvest." % index)
        if how == 1 and _remaining(state, planted[index]) > 0:
            return state.refuse(reply_type, "Field %d is not ripe yet." % index)
        chosen = [index]
        price, currency = (HARVEST_NOW_PRICE, "diamonds") if how == 3 else (0, "gold")
    if price and state.wallet.get(currency, 0) < price:
        return state.refuse(reply_type, "Not enough %s." % currency)
    # The crops go into the bag with the harvest, all of them or none.
    moved = state.place([crop(planted[index]) for index in chosen])
    if moved is None:
        return state.refuse(reply_type, NO_ROOM)
    if price:
        state.pay(currency, price)
    entries = []
    for index in chosen:
        name = fields[str(index)].pop("plant")[1]
        entries += [{"u8": index}, {"u8": 0}, {"u32": HARVEST_EXP}, _s("%s x%d" % (name, HARVEST_YIELD))]
    state.counters["manor_exp"] = state.counters.get("manor_exp", 0) + HARVEST_EXP * len(chosen)
    state.send_body(reply_type, [EXP, {"u8": len(chosen)}] + entries)
    if price:
        state.money_push(currency, -price)
    state.push_placed(*moved)


def crop(p):
    """The bag item (template, count, name, kind, quality, icon) a planted
    field's harvest brings."""
    template = CROPS[p[0]]
    name, icon = world_base.ITEMS[template]
    return (template, HARVEST_YIELD, name, CROP_KIND, p[5], icon)


def _plant(state, body, reply_type):
    """u8 field (0: every open empty field), u32 seed (0: the first held):
    one seed a field, from the seeds held."""
    manor = _manor(state)
    if len(body) < 5:
        return state.refuse(reply_type, "The request was damaged.")
    index, seed = body[0], struct.unpack_from("<I", body, 1)[0]
    held = manor["seeds"]
    if seed == 0:
        seed = next((sd[1] for sd in SEEDS if held.get(str(sd[1]), 0) > 0), 0)
    if seed not in GROWS:
        return state.refuse(reply_type, "You hold no seeds to sow.")
    empty = [i for i in range(1, 11) if not manor["fields"][str(i)].get("plant")
             and manor["fields"][str(i)].get("lock", "") == ""]
    if index != 0:
        if str(index) not in manor["fields"] or index not in empty:
            return state.refuse(reply_type, "Field %d is not an open empty field." % index)
        empty = [index]
    if not empty:
        return state.refuse(reply_type, "No field is open and empty.")
    count = held.get(str(seed), 0)
    if count <= 0:
        return state.refuse(reply_type, "You have no %s seeds left." % GROWS[seed][0])
    sown_fields = empty[:count]
    held[str(seed)] = count - len(sown_fields)
    name, growth, look, quality = GROWS[seed]
    out = [{"u8": len(sown_fields)}]
    for i in sown_fields:
        manor["fields"][str(i)]["plant"] = [seed, name, _now(state) + growth, growth, look, quality]
        out += plant(i, (seed, name, growth, growth, look, quality))
    state.send_body(reply_type, out)


def _open(state, body, reply_type):
    """A locked field opened for its price (8 only at its VIP level)."""
    manor = _manor(state)
    index = body[0] if body else 0
    field = manor["fields"].get(str(index))
    if field is None or field.get("lock", "") == "" or field.get("plant"):
        return state.refuse(reply_type, "Field %d is open already." % index)
    if index not in FIELD_PRICES:
        return state.refuse(reply_type, "Field %d opens at VIP %d." % (index, VIP_FIELDS.get(index, 0)))
    currency, price, _vip = FIELD_PRICES[index]
    if not state.pay(currency, price):
        return state.refuse(reply_type, "Opening field %d costs %d %s." % (index, price, currency))
    field["lock"] = ""
    state.send(reply_type, struct.pack("<B", index))
    state.money_push(currency, -price)


def reward_minutes(score):
    """The minutes a game's score takes off each growing crop, as the
    game's result names them: score ** exponent, at most the cap, rounded
    as the result shows it."""
    exponent, cap = GAME_REWARD
    return int(round(min(float(cap), float(score) ** (exponent / 1000.0)))) if score > 0 else 0


def _score(state, body, reply_type):
    """The game's score reported: every growing field ripens the reward's
    minutes sooner (at most what it had left), once for each game entered
    (GAME_KEY); a report with no game behind it takes nothing off."""
    entries = []
    score = struct.unpack_from("<I", body)[0] if len(body) >= 4 else 0
    if GAME_KEY in state.given:
        state.given.discard(GAME_KEY)
        fields = _manor(state)["fields"]
        for index in range(1, 11):
            p = fields[str(index)].get("plant")
            cut = min(reward_minutes(score) * 60, _remaining(state, p)) if p else 0
            if cut > 0:
                p[2] -= cut
                entries.append((index, cut))
    body = [{"u8": len(entries)}]
    for index, cut in entries:
        body += [{"u8": index}, {"u32": cut}]
    state.send_body(reply_type, body)


# Marked while a game entered has not reported its score.
GAME_KEY = "manor game entered"


def manor_action(what, reply, **when):
    return dict({"do": "world", "op": "module", "module": "world_manor", "what": what, "reply": reply}, **when)


def progress(p):
    level, _exp, exp_max, income = p
    return [{"u16": level}, EXP, {"u32": exp_max}, {"u16": income}]


PLAYS_LEFT = {"state": "module:world_manor:plays", "as": "u8"}
RESTORE = {"state": "module:world_manor:restore", "as": "u32"}


def manor():
    most = PLAYS[1]
    return [NAME] + progress(PROGRESS) + [{"state_items": "module:world_manor:fields"}] + [
        PLAYS_LEFT, {"u8": most}, RESTORE]


def _friend(state, body):
    """(role id, name) of the friend list's friend the request names by its
    u32 id, or None."""
    if len(body) < 4:
        return None
    fid = struct.unpack_from("<I", body)[0]
    return next(((e[0], e[2]) for e in state.friends if e[0] == fid), None)


def _friend_page(state, body, reply_type):
    """u8 page size (the window's 50, paged here by FRIEND_PAGE), u8 page
    from 1: that page of the friend list."""
    page = body[1] if len(body) > 1 else 1
    friends = [(e[0], e[2]) for e in state.friends]
    pages = max(1, math.ceil(len(friends) / FRIEND_PAGE))
    if not 1 <= page <= pages:
        return state.refuse(reply_type, NO_FRIEND_PAGE)
    rows = friends[(page - 1) * FRIEND_PAGE:page * FRIEND_PAGE]
    out = [{"u8": pages}, {"u8": page}, {"u8": len(rows)}]
    for fid, name in rows:
        # A friend watered already has nothing left to water.
        out += [{"u32": fid}, _s(name), {"u8": 0 if watered_key(fid) in state.given else 1}]
    if not rows:
        out.append(_s(NO_FRIENDS))
    state.send_body(reply_type, out)


def _visit(state, body, reply_type):
    friend = _friend(state, body)
    if friend is None:
        return state.refuse(reply_type, MANOR_GONE)
    state.send_body(reply_type, friend_manor(*friend))


def _water(state, body, reply_type):
    """A friend's fields watered once; again, refused."""
    friend = _friend(state, body)
    if friend is None:
        return state.refuse(reply_type, MANOR_GONE)
    key = watered_key(friend[0])
    if key in state.given:
        return state.refuse(reply_type, WATERED)
    state.counters["manor_exp"] = state.counters.get("manor_exp", 0) + watered_exp()
    state.given.add(key)
    state.send_body(reply_type, watering(friend[0]))


def _peer(state, fid, name):
    """The last world of another account whose role of that id and name
    entered the world last (a friend who is another account's player), or
    None (one of the sample's friends). No lock is held by the caller."""
    import world_together
    best = None
    for _account, world in world_together._worlds(state):
        played = world_together._played(world)
        if played is not None and played[1:] == (fid, name) and (best is None or played[0] > best[0]):
            best = (played[0], world)
    return best[1] if best is not None else None


def _peer_fields(world, watered, water=False):
    """A friend's fields (index, state, look, can water) as his own manor
    has them now; with `water` his growing fields get WATER_SECONDS off
    (the caller holds his world's lock, and no other)."""
    out = []
    for index in range(1, 11):
        field = _manor(world)["fields"][str(index)]
        p = field.get("plant")
        if p is None:
            out.append((index, 0 if field.get("lock") else 1, 0, 0))
            continue
        growing = _remaining(world, p) > 0
        if water and growing and not watered:
            p[2] -= WATER_SECONDS
        out.append((index, 2, p[4], 1 if growing else 0))
    return out


def _at_friend(state, what, body, reply_type):
    """A visit to a friend's manor or its watering. A friend who is another
    account's player shows his own fields, and the watering takes its time
    off them, as his own client then shows; his world's lock is taken with
    none of the session's held."""
    with state.lock:
        friend = _friend(state, body)
        watered = friend is not None and watered_key(friend[0]) in state.given
    peer = _peer(state, *friend) if friend is not None else None
    if peer is None:
        with state.lock:
            return (_visit if what == "visit" else _water)(state, body, reply_type)
    if what == "water" and watered:
        return state.refuse(reply_type, WATERED)
    with peer.lock:
        fields = _peer_fields(peer, watered, what == "water")
    with state.lock:
        if what == "visit":
            return state.send_body(reply_type, friend_manor(*friend, fields=fields, level=PROGRESS[0]))
        key = watered_key(friend[0])
        if key in state.given:
            return state.refuse(reply_type, WATERED)
        state.counters["manor_exp"] = state.counters.get("manor_exp", 0) + watered_exp(fields)
        state.given.add(key)
        state.send_body(reply_type, watering(friend[0], fields))


WATERED = "These fields are watered already."


def friend_manor(fid, name, fields=None, level=FRIEND_LEVEL):
    fields = FRIEND_FIELDS if fields is None else fields
    body = [{"u32": fid}, _s(name + "'s Meadow"), {"u16": level}, {"u32": 0}, {"u32": 0},
            {"u8": len(fields)}]
    watered = "given:" + watered_key(fid)
    for index, state, look, water in fields:
        body += [{"u8": index}, {"u8": state}, {"u32": look}]
        body.append({"pick_state": watered, "then": [{"u8": 0}], "else": [{"u8": water}]} if water else {"u8": water})
    return body


def watered_key(fid):
    return "manor watered %d" % fid


def watering(fid, fields=None):
    fields = FRIEND_FIELDS if fields is None else fields
    watered = [(index, look) for index, _state, look, water in fields if water == 1]
    body = [{"u32": fid}, {"u32": WATER_EXP}, _s(""), {"u8": len(watered)}]
    for index, look in watered:
        body += [{"u8": index}, {"u32": WATER_SECONDS}, {"u32": look}, {"u8": 1}]
    return body + progress(PROGRESS) + [{"u8": 0}]


def watered_exp(fields=None):
    """The experience watering a friend's fields gives: WATER_EXP a field."""
    return WATER_EXP * sum(1 for f in (FRIEND_FIELDS if fields is None else fields) if f[3] == 1)


def game():
    body = [PLAYS_LEFT, RESTORE, {"u32": GAME_LOOK}, {"u8": 1}, _s(RULE_TEXT),
            {"u8": len(GAME_RULES)}]
    for interval, count, life in GAME_RULES:
        body += [{"u16": interval}, {"u32": count}, {"u16": life}]
    body.append({"u8": len(GAME_INSECTS)})
    for kind, picture, chance, score in GAME_INSECTS:
        body += [{"u8": kind}, {"u32": picture}, {"u8": chance}, {"u16": score}]
    body += [{"u8": GAME_FORCED}, {"u8": len(GAME_FORMATIONS)}]
    for threshold, mask, life in GAME_FORMATIONS:
        body += [{"u16": threshold}, {"u16": mask}, {"u16": life}]
    exponent, cap = GAME_REWARD
    return body + [{"u16": exponent}, {"u16": cap}]


# What an NPC pays for a seed, in the list and the detail alike.
SEED_PRICE = 20


def seed_record(s):
    slot, template, unit, count, name, quality, icon = s
    return [{"u16": slot}, {"u32": template}, {"u32": unit}, {"u32": 0}, {"u16": count}, _s(name), {"u8": 6},
            {"u8": 0}, {"u8": quality}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0},
            {"u16": 0}, {"u32": SEED_PRICE}, {"u16": 0}, {"u8": 1}]


def seeds():
    return [{"state_items": "module:world_manor:seeds"}]


def seed_detail(s, held):
    """A seed's item detail as the seed list has it: the seeds held (its
    uses), the list's price, with the word on sowing."""
    import world_items
    _slot, template, _unit, _count, name, quality, icon = s
    fields = world_items.listed_detail(template, name, 6, quality, icon, held, 0, SEED_PRICE,
                                       world_items.FLAG_SELLABLE | world_items.FLAG_TRADABLE)
    fields[10] = _s("Sow it on an open field.")
    return fields


def refused(reply_type, text, code, **extra):
    return success(reply_type, [_s(text)], code, **extra)


def replies():
    entered = {"do": "world", "op": "give", "key": GAME_KEY}
    out = {
        "0x6302": [success("0xd046", manor())],
        "0x6303": [manor_action("friends", "0xd047")],
        "0x6304": [manor_action("visit", "0xd048")],
        "0x630e": [manor_action("water", "0xd04a")],
        "0x6305": [manor_action("open", "0x6306")],
        "0x6307": [manor_action("plant", "0x6308")],
        "0x6309": [success("0xd049", [{"state_items": "module:world_manor:field:%d" % i}], if_body=u8hex(i))
                   for i in range(1, 11)],
        "0x630b": ([refused("0x630c", HARVEST_ALL_QUESTION, 30, if_body=u8hex(2))] +
                   [manor_action("harvest", "0x630c", unless_body=u8hex(2))]),
        "0x630f": [success("0xd04c", [{"u8": i}, _s(HARVEST_NOW_QUESTION)], if_body=u8hex(i)) for i in range(1, 11)],
        "0x6310": ([success("0xd04d", [{"u8": 7}, _s(FIELD_PRICE)], if_body=u8hex(7)),
                    success("0xd04d", [{"u8": 8}, _s(VIP_PRICE)], if_body=u8hex(8))] +
                   [refused("0xd04d", VIP_QUESTION % (i, VIP_FIELDS[i]), 8, if_body=u8hex(i)) for i in (9, 10)]),
        "0x6311": [success("0xd071", [PLAYS_LEFT, RESTORE])],
        # A free play while one is left; then the paid one is asked.
        "0x6312": [manor_action("play", "0xd072", if_body=u8hex(0)),
                   {"do": "world", "op": "pay", "price": PLAY_PRICE, "currency": "diamonds", "reply": "0xd072",
                    "body": game(), "lacking": "A play costs 5 diamonds, and you have less.", "if_body": u8hex(1),
                    "then": [entered]}],
        "0x6313": [manor_action("score", "0xd073")],
        "0x6314": [success("0x6315", [{"u8": REFRESH_COOLDOWN}])],
        "0x6316": [success("0x6317", seeds())],
        "0x6318": [success("0x6319", [{"state_items": "module:world_manor:seed:%d" % s[1]}], if_body=u32hex(s[1]))
                   for s in SEEDS],
    }
    return out


def ripe_notice():
    """The server's notice that crops are ripe: it raises the strip's icon."""
    return success("0xd04e", [])


def merge(into):
    extend(into, replies())
    into.setdefault("0x2006", []).append(ripe_notice())
    return into


if __name__ == "__main__":
    sys.exit(world_base.print_replies(replies()))
