"""The sample world's legion battle (--legion-battle), merged into world.py's
script (Python 3 standard library only).

Herald Brand (template 5007, its unit number from world.py's allocator)
stands by the map's NPCs and offers the legion battle (function bit 15,
label 14). Written from the wire layouts of the legion battle messages
(integers u32, little-endian; a string u16 length, bytes, 0x45):
  0xd090 information  -> 0xd091: lead text, then three (text, u32) legions,
                         three (text, u32) fighters (the second the role
                         playing, with its kills; the other links' players
                         in Dawnwatch with the same kills beside it by role
                         id, the three best kept), three (text, u32)
                         flags, u32 kills, u32 score (the role's points in
                         the fighters' ranking), u32 countdown 10 (0 once
                         the account withdrew), u32 qcan 3
  0xd093 fighters     -> 0xd094: u32 own place 5, u32 10, ten rows (name,
                         profession number as text, nation number as text,
                         u32 points); the fifth the role playing's, the
                         other links' players in Dawnwatch beside it (by
                         role id; the places after them, the points by
                         place, and the information's score the own row's)
  0xd095 legions      -> first flag 1, "Ranking closed"; then 0xd096: u32
                         own place 2 while the role is Dawnwatch's (0 in
                         another legion or none), u32 6, six rows (legion,
                         leader, nation number as text, u32 points)
  0xd097 withdraw     -> 0xd098 (flag 0, no body); the account's countdown
                         ends
  0xd092 reward       -> 0x6b01: a notice; then 0x6b02: a text, u32 battle
                         points 120, u32 bonus 30, u32 battles won 2, u32
                         gold 500, u32 honour 80, and the gold paid into
                         the wallet (0x350c); once an account: later only
                         0x6b01 saying it was taken
  0x6b03 result seen  -> nothing
"""

import world_base
from world_base import extend, success
import world_people

HERALD = (world_base.npc_number("Herald Brand"), 5007, 305, "Herald Brand", "Legion battle", 16, 8, 2)
FUNCTION_WORDS = {HERALD[1]: 1 << 15}

COUNTDOWN, QCAN = 10, 3
LEAD = "The battle of the three fords"
LEGIONS = [("Dawnwatch", 3), ("Ironhold", 2), ("Silver Oath", 1)]
# The role playing is among the best fighters with its own kills, and its
# row of the fighters' ranking: its name read from the session when the
# answer goes out (another role must not find Aster there).
PLAYER = {"state": "name"}
FIGHTERS = [("Corin", 14), (PLAYER, 9), ("Dalia", 6)]
FLAGS = [("North ford", 40), ("Mill ford", 25), ("Stone ford", 10)]
KILLS = 9

PERSONAL_OWN = 5
NAMES = ["Corin", "Dalia", "Ember", "Fenn", PLAYER, "Gale", "Linnet", "Ivy", "Jory", "Kestrel"]


def points(place):
    """The fighters' ranking's points at that place (1-based)."""
    return 2000 - 150 * (place - 1)


# The information's own score: the own row's points.
SCORE = points(PERSONAL_OWN)
LEGION_OWN = 2
# Dawnwatch's members only (world_legion.py's legion): the one ranked.
IN_DAWNWATCH = "given:legion joined"
# The world's legions and their leaders (world_people.py's; Dawnwatch's
# commander is world_legion_manage.py's Aldric).
LEGION_ROWS = [(name, dict(world_people.LEGIONS)[name])
               for name in ("Ironhold", "Dawnwatch", "Silver Oath", "Stonewall", "Emberfall", "Wolfsbane")]
REFUSED = "Ranking closed"
NOTICE = "The battle is over: rewards are on their way."
TAKEN_NOTICE = "You have taken this battle's reward."
# What an account keeps: the reward taken, the withdrawal.
REWARDED, WITHDRAWN = "legion battle rewarded", "legion battle withdrawn"
MODULE = "world_legion_battle"
# battle points, bonus points, battles won, gold, honour (the wire's order)
RESULT = (120, 30, 2, 500, 80)
RESULT_GOLD = RESULT[3]


def text_item(text):
    return text if isinstance(text, dict) else {"str": text}


def pairs(rows):
    body = []
    for text, value in rows:
        body += [text_item(text), {"u32": value}]
    return body


def information():
    return ([{"str": LEAD}] + pairs(LEGIONS) + [{"state_items": "module:%s:best" % MODULE}] + pairs(FLAGS) +
            [{"u32": KILLS}, {"state": "module:%s:score" % MODULE},
             {"pick_state": "given:" + WITHDRAWN, "then": [{"u32": 0}], "else": [{"u32": COUNTDOWN}]}, {"u32": QCAN}])


def personal():
    """0xd094: its rows are read when the answer goes out."""
    return [{"state_items": "module:%s:fighters" % MODULE}]


def fighters(state):
    """The fighters: the role's own row with its profession and nation
    beside the other links' players in Dawnwatch (by role id), the others
    as the world has them (world_people.py); the points follow the place."""
    import world_legion_manage
    rows = []
    for name in NAMES:
        if name is not PLAYER:
            p = world_people.by_name(name)
            rows.append((None, [{"str": name}, {"str": str(p.profession)}, {"str": str(p.nation)}]))
            continue
        rows += world_legion_manage.beside_mates(
            state, [PLAYER, {"state": "profession", "as": "str"}, {"state": "nation", "as": "str"}],
            lambda m: [{"str": m["name"]}, {"str": str(m["profession"])}, {"str": str(m["nation"])}])
    return rows


def best(state):
    """The information's three best fighters: the own role's kills shared
    by the other links' players in Dawnwatch, ranked with it by role id,
    so that every member reads the same three."""
    import world_legion_manage
    rows = []
    for text, kills in FIGHTERS:
        if text is not PLAYER:
            rows.append((text, kills))
            continue
        rows += [(name, kills) for _own, name in world_legion_manage.beside_mates(state, PLAYER, lambda m: m["name"])]
    return pairs(rows[:len(FIGHTERS)])


def own_place(rows):
    return next(i for i, (own, _row) in enumerate(rows, 1) if own)


def items(state, what):
    if what == "best":
        return best(state)
    if what == "fighters":
        rows = fighters(state)
        body = [{"u32": own_place(rows)}, {"u32": len(rows)}]
        for place, (_own, row) in enumerate(rows, 1):
            body += row + [{"u32": points(place)}]
        return body
    raise ValueError("the legion battle holds no list %r" % what)


def value(state, name):
    if name == "score":
        # The information's score is the own row's points.
        return points(own_place(fighters(state)))
    raise ValueError("the legion battle holds no value %r" % name)


def legions():
    """The battle's legions, each leader's nation his."""
    body = [{"pick_state": IN_DAWNWATCH, "then": [{"u32": LEGION_OWN}], "else": [{"u32": 0}]},
            {"u32": len(LEGION_ROWS)}]
    for i, (name, leader) in enumerate(LEGION_ROWS):
        nation = world_people.by_name(leader).nation
        body += [{"str": name}, {"str": leader}, {"str": str(nation)}, {"u32": 9000 - 1000 * i}]
    return body


def result():
    return [{"str": "Legion battle"}] + [{"u32": v} for v in RESULT]


def reward(state, reply_type):
    """The battle's reward once an account: the notice, the result, its
    gold into the wallet; later only a notice that it was taken."""
    import time
    with state.lock:
        first = REWARDED not in state.given
        state.given.add(REWARDED)
        if first:
            state.wallet["gold"] = state.wallet.get("gold", 0) + RESULT_GOLD
    if not first:
        state.send_body(0x6b01, [{"str": TAKEN_NOTICE}])
        return
    state.send_body(0x6b01, [{"str": NOTICE}])
    time.sleep(0.3)
    state.send_body(0x6b02, result())
    state.money_push("gold", RESULT_GOLD)


def run(state, action, request, reply_type):
    if action.get("what") == "reward":
        return reward(state, reply_type)
    raise ValueError("the legion battle has no operation %r" % action.get("what"))


def units():
    """Herald Brand's template and unit entries, after the map's own."""
    return world_base.npc_units([HERALD], FUNCTION_WORDS)


def replies():
    return {
        "0xd090": [success("0xd091", information())],
        "0xd093": [success("0xd094", personal())],
        "0xd095": [success("0xd096", [{"str": REFUSED}], 1, on_first=True),
                   success("0xd096", legions(), after_first=True)],
        "0xd097": [success("0xd098"), {"do": "world", "op": "give", "key": WITHDRAWN}],
        "0xd092": [{"do": "world", "op": "module", "module": MODULE, "what": "reward"}],
    }


def merge(into):
    extend(into, replies())
    into.setdefault("0x2006", []).extend(units())
    return into
