"""The sample world's battlefield and arena, merged into world.py's script
with --pvp: Herald Varro by the lake (the battlefields, the leaderboards,
the arena, worship) and the answers of the queues, fights and results.

Written from the wire layouts of the module 0x5c messages. A list or menu
record is: title, i8 count, count x (u8 id or mode, name, u8 team size,
u16 lowest level, u16 highest level, u8 map icon), u8 p4, u8 p6, u32 p2.

  0x5c0b battlefield list  -> 0x5c0c: TITLE, the three BATTLEFIELDS, the
                              player's battlefield wins, rank and points
  0x5c09 battlefield help  -> 0x5c0a: BF_HELP
  0x5c00 join (u8 id, id)  -> 0x5c01: u32 WAIT seconds; a moment later the
                              ready prompt 0x5c02: READY, u32 20 s
  0x5c03 u8 1 (enter)      -> 0x9001: the sample map as a battlefield (scene
                              kind 2), its units; 0x5c05 (u8 0, phase 2,
                              u32 304, side 1), 0x5c07 (u16 TARGET), 0x5c06
                              for both sides (SCORES), 0x5c08 (u32 300 s);
                              RESULT_PAUSE_MS later 0x5c04, the result
                              (outcome 1, five u32, both sides' FIGHTERS:
                              name, u32 profession, five u32, i32 change):
                              the player's change joins its points, and
                              the win its wins; the balance push 0x260d
                              (rank, points) follows
  0x5c0d leave the queue   -> 0x5c0e: u8 1
  Live, the queue is a state of the session (BATTLE_QUEUE_KEY): the ready
  prompt comes WAIT seconds (the wait 0x5c01 told) after the join; while it
  is pending the list (0x5c0c) has no battlefields, so it offers to leave;
  0x5c0d then ends it (0x5c0e u8 1, the prompt dropped), and out of the
  queue it is refused (flag 1): NOT_IN_BATTLE_QUEUE. A login again ends it.
  0x5c0f leave the field   -> 0x9001: the sample map as on arrival, its units
                              and the herald
  0x5c27 arena menu        -> 0x5c28: ARENA_TITLE, the four ARENA_ENTRIES, the
                              player's arena wins, rank and points
  0x5c17 u8 mode help      -> 0x5c18: ARENA_HELP
  0x5c19 id, u8 mode       -> still: first 0x5c20 refused (flag 1):
                              QUEUE_REFUSED; later 0x5c20: u32 ARENA_WAIT,
                              then the entry question 0x5c23: ENTRY, u32 15 s,
                              u8 1; live: 0x5c20 u32 ARENA_WAIT and the entry
                              question ARENA_FOUND_MS later
  0x5c21 u8 mode           -> queued (live, before the question): 0x5c22,
                              the question dropped; else refused (flag 1):
                              NOT_QUEUED
  Live, while queued the arena menu (0x5c28) has no entries, so it offers
  to leave the queue; the question comes ARENA_WAIT seconds (the wait
  0x5c20 told) after the queue; a login again ends the queue.
  0x5c24 u8 1 (enter)      -> 0x9001: the sample map again, its units; 0x5c25
                              (state 1, u32 COUNTDOWN); COUNTDOWN s later
                              0x5c25 (state 2, u32 FIGHT); a moment later
                              0x5c26, the fight's result (ARENA_RESULT):
                              the player's rating the arena points the
                              gain raised, and the win among its wins; the
                              balance push 0x2615 (rank, points) follows,
                              as after the arena shop's purchase

The player's points and wins (counters(), the session's counts) are the
figures the rankings weigh the player by (world_rankings.py), its rank
there the one the menus show. The points are one balance each: the
character window's Arena and Battle lines, the NPC shop's balances
(world_npc_shop.py, whose arena shop spends the arena points) and the
fights' gains.
  0x5c2b leave the arena   -> 0x5c2c, the sample map as on arrival; still, a
                              moment later Rowan's sparring question 0x5c31:
                              SPAR, u32 20 s (live: among the timed offers)
  0x5c32 u8 0 (accept)     -> 0x5c34: u8 SPAR_OUTCOME
  0x5c40 u8 worship        -> 0x5c41: u32 1, u32 WORSHIPPED
  0x2602 at the herald     -> his quartermaster's purchase: the arena shop's
                              (world_npc_shop.py), its points taken, the
                              goods in the bag, the balance pushed

Run as a script it prints, one action a line, the pushes a play-through
sends itself: "arena" (the arena map, its countdown), "fight" (state 2),
"result" (0x5c26), "home":
  python3 world_pvp.py arena
"""

import sys

import world_base
from world_base import extend, success
import world_events
import world_maps

# Herald Varro: the battlefields (bit 21: label 8), the leaderboards (bit
# 14: 15), the arena (bit 11: 18, 48, 49) and worship (bit 3: 50, 51, 52).
HERALD = (world_base.npc_number("Herald Varro"), 5008, 309, "Herald Varro", "Battlefields", 18, 7, 2)
FUNCTION_WORDS = {HERALD[1]: (1 << 21) | (1 << 14) | (1 << 11) | (1 << 3)}
BATTLEFIELD_KIND = world_maps.BATTLEFIELD_KIND

TITLE = "<f color=\"ffffd700\">Brave souls gather in the Valley of Ash.</f>"
# id, name, team size, lowest and highest level, map icon
BATTLEFIELDS = [(1, "Valley of Ash", 3, 10, 80, 20), (2, "Battlefield shop", 3, 1, 99, 0),
                (3, "Battlefield ranking", 3, 1, 99, 0)]

# The player's standing as a session starts (world_state.py's counts): its
# points and wins in the battlefield and in the arena.
STANDING = {"battle_points": 940, "battle_wins": 48, "arena_points": 1860, "arena_wins": 55}


def counters():
    return dict(STANDING)


def value(state, name):
    """"rank_text": the player's place in this week's arena ranking as the
    character window's Rank line says it."""
    if name == "rank_text":
        import world_rankings
        return "Arena #%d" % world_rankings.value(state, "arena_rank")
    raise ValueError("the battlefield and arena hold no value %r" % name)


def balance(kind):
    """A points answer's two numbers (the shops' 0x2608 / 0x2617 and their
    pushes): the player's rank there, then the spendable points, the same
    points the menus, the rankings and the character window show."""
    return [{"state": "module:world_rankings:%s_rank" % kind, "as": "u32"}, {"state": kind + "_points", "as": "u32"}]


def figures(kind):
    """A menu's figures of the player (p4, p6, p2: wins, rank, points; the
    wins and the rank one byte each) as the session stands."""
    return [{"state": kind + "_wins", "as": "u8"}, {"state": "module:world_rankings:%s_rank" % kind, "as": "u8"},
            {"state": kind + "_points", "as": "u32"}]

BF_HELP = "Two sides fight for the valley. The first to the target score wins."
WAIT = 45
READY = "The Valley of Ash is ready. Enter the battlefield?"
READY_SECONDS = 60
READY_PAUSE_MS = 4000
TARGET = 500
SCORES = ((1, 120), (2, 95))
TIME_LEFT = 300
RESULT_PAUSE_MS = 25000
# name, profession, five counters, change
# The first of the first side (no name, no profession) is the player, by the
# entered role's name and its own profession.
FIGHTERS = ([(None, None, (12, 3, 2, 900, 40), 25), ("Borin", 2, (9, 5, 1, 700, 30), 10),
             ("Ysolde", 3, (4, 7, 0, 300, 10), 5)],
            [("Kael", 2, (8, 6, 3, 650, 25), -5), ("Mira", 1, (5, 8, 2, 400, 15), -8),
             ("Tor", 3, (2, 9, 4, 200, 5), 0)])

ARENA_TITLE = "<f color=\"ffff8060\">Only the bold step into the arena.</f>"
ARENA_ENTRIES = [(1, "Single duel", 0, 0, 0, 20), (2, "Arena shop", 0, 0, 0, 0), (3, "Arena ranking", 0, 0, 0, 0),
                 (4, "Team duel", 0, 0, 0, 20)]
ARENA_HELP = "Win duels to climb the arena ranking."
QUEUE_REFUSED = "The arena opens at eight; try again."
NOT_QUEUED = "You are not in the arena queue."
ARENA_WAIT = 60
ENTRY = "An opponent is found. Enter the arena?"
COUNTDOWN = 5
FIGHT = 60
FIGHT_PAUSE_MS = 3000
# result, first (value 6, change), second (value 6, change), second's name,
# values 5, 4, 3 of each, duration, the player (the first: the entered
# role's name), profession, value 2, then the second's. The first's value 6
# (no number) is the player's arena points once the change joined them.
ARENA_RESULT = (1, (None, 12), (1848, -12), "Kael", ((15, 25), (14, 24), (13, 23)), 125, None, None, 12, 2, 22)
SPAR = "Rowan challenges you to a friendly bout."
SPAR_SECONDS = 20
SPAR_PAUSE_MS = 2000
SPAR_OUTCOME = 0
# A live world finds an opponent when the wait it told is over, and a
# battlefield's match alike.
ARENA_FOUND_MS = ARENA_WAIT * 1000
BATTLE_FOUND_MS = WAIT * 1000
BATTLE_QUEUE_KEY = "battle queue"
BATTLE_QUEUED = "pending:" + BATTLE_QUEUE_KEY
NOT_IN_BATTLE_QUEUE = "You are not in the battlefield queue."
# The balance pushes after a fight moved the points (world_npc_shop.py's
# point shops push the arena's alike).
BALANCE_PUSH = {"battle": "0x260d", "arena": "0x2615"}
WORSHIPPED = 128


def _s(text):
    return {"str": text}


def record(title, entries, kind, queued=None):
    """A list or menu; with `queued` (a condition of the session) one
    without entries while it holds, which offers to leave the queue."""
    if queued is not None:
        return [{"pick_state": queued, "then": record(title, [], kind), "else": record(title, entries, kind)}]
    body = [_s(title), {"u8": len(entries)}]
    for ident, name, mates, low, high, icon in entries:
        body += [{"u8": ident}, _s(name), {"u8": mates}, {"u16": low}, {"u16": high}, {"u8": icon}]
    return body + figures(kind)


def balance_push(kind):
    return success(BALANCE_PUSH[kind], balance(kind))


def fighters(side):
    body = [{"u32": len(side)}]
    for name, profession, counters, change in side:
        own = {"state": "profession", "as": "u32"} if profession is None else {"u32": profession}
        body += [{"state": "name"} if name is None else _s(name), own] + [
            {"u32": v} for v in counters] + [{"u32": change & 0xFFFFFFFF}]
    return body


def battlefield_result():
    """The won battle's result, once its change joined the player's points."""
    body = [{"u8": 1}] + [{"u32": v} for v in (1, 2, 3, 4, 5)]
    return {"do": "world", "op": "count", "counts": {"battle_points": FIGHTERS[0][0][3], "battle_wins": 1},
            "reply": "0x5c04", "body": body + fighters(FIGHTERS[0]) + fighters(FIGHTERS[1])}


def battle_queue():
    """A still world: the ready prompt a moment after the join. A live one:
    the prompt when the told wait is over, unless the queue is left or the
    login ends first."""
    ready = success("0x5c02", [_s(READY), {"u32": READY_SECONDS}])
    return [dict(a, unless_state="live") for a in (success("0x5c01", [{"u32": WAIT}]), sleep(READY_PAUSE_MS), ready)] + [
        success("0x5c01", [{"u32": WAIT}], if_state="live"),
        {"do": "later", "ms": BATTLE_FOUND_MS, "clock": "battle_found", "key": BATTLE_QUEUE_KEY, "actions": [ready],
         "if_state": "live"}]


def battle_queue_leave():
    return [success("0x5c0e", [{"u8": 1}], unless_state="live"),
            success("0x5c0e", [{"u8": 1}], if_state=["live", BATTLE_QUEUED]),
            success("0x5c0e", [_s(NOT_IN_BATTLE_QUEUE)], 1, if_state="live", unless_state=BATTLE_QUEUED),
            {"do": "cancel", "key": BATTLE_QUEUE_KEY}]


def battlefield_pushes():
    pushes = [success("0x5c05", [{"u8": 0}, {"u8": 2}, {"u32": TIME_LEFT + 4}, {"u8": 1}]),
              success("0x5c07", [{"u16": TARGET}])]
    pushes += [success("0x5c06", [{"u8": side}, {"u16": score}]) for side, score in SCORES]
    return pushes + [success("0x5c08", [{"u32": TIME_LEFT}])]


def arena_result():
    result, first, second, second_name, values, seconds, first_name, prof1, v2a, prof2, v2b = ARENA_RESULT
    rating = {"state": "arena_points", "as": "u32"} if first[0] is None else {"u32": first[0]}
    body = [{"u8": result}, rating, {"u32": first[1] & 0xFFFFFFFF}, {"u32": second[0]},
            {"u32": second[1] & 0xFFFFFFFF}, _s(second_name)]
    for a, b in values:
        body += [{"u32": a}, {"u32": b}]
    body += [{"u32": seconds}, {"state": "name"} if first_name is None else _s(first_name),
             {"state": "profession", "as": "u32"} if prof1 is None else {"u32": prof1}, {"u32": v2a}, {"u32": prof2}, {"u32": v2b}]
    # The won fight's gain joins the player's points before they are read.
    return {"do": "world", "op": "count", "counts": {"arena_points": first[1], "arena_wins": 1}, "reply": "0x5c26",
            "body": body}


def arena_map():
    """The arena: the sample map's ground as a plain map, but an event's
    map to the world's timed offers (none comes over the fight)."""
    return [dict(a, event_map=True) if a.get("type") == "0x9001" else a for a in world_events.map_entry(0)]


def arena_countdown():
    return arena_map() + [success("0x5c25", [{"u8": 1}, {"u32": COUNTDOWN}])]


def arena_fight():
    return [success("0x5c25", [{"u8": 2}, {"u32": FIGHT}])]


def sleep(ms):
    return {"do": "sleep", "ms": ms}


QUEUE_KEY = "arena queue"


def spar():
    return success("0x5c31", [_s(SPAR), {"u32": SPAR_SECONDS}])


def entry_question():
    return success("0x5c23", [_s(ENTRY), {"u32": 60}, {"u8": 1}])


def still_queue():
    """A still world: the first queue refused, later ones asked at once."""
    return [success("0x5c20", [_s(QUEUE_REFUSED)], 1, on_first=True),
            success("0x5c20", [{"u32": ARENA_WAIT}], after_first=True),
            dict(sleep(READY_PAUSE_MS), after_first=True),
            dict(entry_question(), after_first=True)]


def live_queue():
    """A live world: every queue taken, the opponent found on the queue's
    own clock (leaving the queue drops it)."""
    return [success("0x5c20", [{"u32": ARENA_WAIT}], if_state="live"),
            {"do": "later", "ms": ARENA_FOUND_MS, "clock": "arena_found", "key": QUEUE_KEY,
             "actions": [entry_question()], "if_state": "live"}]


def offers():
    """Rowan's sparring challenge among the world's timed offers, not while
    another player's challenge waits for the answer the two would share,
    nor answered by an answer to such a challenge (world_spar.py)."""
    return [{"key": "spar", "actions": [spar()], "answers": ["0x5c32"], "seconds": SPAR_SECONDS,
             "unless_state": "module:world_spar:invited", "answers_unless": "module:world_spar:answering"}]


def replies():
    bf_entries = BATTLEFIELDS
    return {
        "0x5c0b": [success("0x5c0c", record(TITLE, bf_entries, "battle", BATTLE_QUEUED))],
        "0x5c09": [success("0x5c0a", [_s(BF_HELP)])],
        "0x5c00": battle_queue(),
        "0x5c03": [dict(a, if_body="01") for a in world_events.map_entry(BATTLEFIELD_KIND) + battlefield_pushes()
                   + [sleep(RESULT_PAUSE_MS), battlefield_result(), balance_push("battle")]],
        "0x5c0d": battle_queue_leave(),
        "0x5c0f": home(),
        "0x5c27": [success("0x5c28", record(ARENA_TITLE, ARENA_ENTRIES, "arena", "queued"))],
        "0x5c17": [success("0x5c18", [_s(ARENA_HELP)])],
        "0x5c19": [dict(a, unless_state="live") for a in still_queue()] + live_queue(),
        "0x5c21": [success("0x5c22", [_s(NOT_QUEUED)], 1, unless_state="queued"),
                   success("0x5c22", [], if_state="queued"),
                   {"do": "cancel", "key": QUEUE_KEY}],
        "0x5c24": [dict(a, if_body="01") for a in arena_countdown() + [sleep(COUNTDOWN * 1000)] + arena_fight()
                   + [sleep(FIGHT_PAUSE_MS), arena_result(), balance_push("arena")]],
        # Still, Rowan's challenge follows the way home; live, it is one of
        # the timed offers.
        "0x5c2b": [success("0x5c2c", [])] + home()
                  + [dict(a, unless_state="live") for a in (sleep(SPAR_PAUSE_MS), spar())],
        "0x5c32": [success("0x5c34", [{"u8": SPAR_OUTCOME}], if_body="00")],
        "0x5c40": [success("0x5c41", [{"u32": 1}, {"u32": WORSHIPPED}])],
    }


def units():
    """Herald Varro's template and unit entries, after the map's own."""
    return world_base.npc_units([HERALD], FUNCTION_WORDS)


def home():
    """The sample map as on arrival, the herald with its units."""
    return world_events.home() + [dict(a, home=True) for a in units()]


def quartermaster():
    """The herald's quartermaster (his label 48) shows the arena shop's goods
    (shop number 4), and the shop he opens buys with his own id: a purchase
    at the herald is one at the arena shop."""
    return [{"do": "world", "op": "module", "module": "world_pvp", "what": "quartermaster", "reply": "0x2603",
             "if_body": world_base.npc_hex(HERALD[0])}]


def run(state, action, request, reply_type):
    """"quartermaster": a purchase at the herald, made at the arena shop."""
    if action.get("what") != "quartermaster":
        raise ValueError("the battlefield and arena run no %r" % action.get("what"))
    import world_npc_shop
    shop = bytes.fromhex(world_npc_shop.shop_hex(world_npc_shop.POINT_SHOPS["arena"][0]))
    # The request's body follows its 12-byte header.
    world_npc_shop._point_purchase(state, request[:12] + shop + request[20:], reply_type)


def merge(into):
    extend(into, replies())
    into.setdefault("0x2006", []).extend(units())
    into.setdefault("0x2602", []).extend(quartermaster())
    return into


PUSHES = {
    "arena": arena_countdown,
    "fight": arena_fight,
    "result": lambda: [arena_result()],
    "home": home,
}


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
