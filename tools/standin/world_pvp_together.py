"""The arena between the players of two links (world_together.py asks this
module): two who queue for the same arena mode in a live world are matched
with each other, fight one fight and get one result. A player alone keeps
the script's made-up opponent (world_pvp.py's live queue).

  0x5c19 (8-byte unit id, u8 mode) while another link's player waits in
  the arena queue for that mode (his queue's clock still running)
      -> his made-up opponent is dropped (the clock taken); the queuer
         0x5c20 u32 0; both the entry question 0x5c23 (FOUND: the other's
         name; u32 ENTRY_SECONDS, u8 1)
  0x5c19 while his own entry question is open
      -> refused (flag 1): STILL_ASKED; the match stays as it was
  0x5c19 with nobody waiting
      -> he waits (the script's 0x5c20 and its clock, which a later
         queuer's match takes)
  0x5c24 u8 1 on a matched link
      -> the first yes: 0x5c35 WAITING; the second: both fight, each on
         his own session's clock: the arena map (world_pvp.arena_map),
         0x5c25 (state 1, COUNTDOWN), COUNTDOWN s later 0x5c25 (state 2,
         world_pvp.FIGHT), a moment on the result 0x5c26 (below) and the
         balance push 0x2615; the other gone meanwhile: 0x5c35 GONE
  0x5c24 u8 0
      -> the fight is off: the other 0x5c35 DECLINED
  ENTRY_SECONDS (and GRACE_SECONDS) without both answers
      -> the fight is off: each who said yes 0x5c35 LAPSED; a later answer
         of either 0x5c35 TOO_LATE, and nothing else

One result for both: the stronger wins, by the sparring rule
(world_spar.outcomes: the power as each one's bag weighs it, then the
level; both equal a draw). Each one's record names himself first and the
other second: result 1 won, 2 lost, 3 drawn; the winner's change +CHANGE
and a win more, the loser's -CHANGE (no lower than his points), a draw 0;
the value 6 of each the points once his change joined them, so the two
boards show the same figures mirrored. Either's login ending before the
result gives him none (his points stay); the other's fight runs on.

The queue and the matches wait on the server (Server.duels, under
Server.cond): "waiting" (account, role) -> {"queue": the mode, "session"}
of the last queue of each link's player, valid while his queue's clock
runs (world_together.pair makes the matches); "matches"
(account, role) -> the match both players' keys share until it is fought,
declined or lapsed (a lapsed one kept until the next queue).
"""

import struct
import threading

from game_server import encode_string as _string
import world_base
import world_pvp

QUEUE, QUEUED, ENTRY_QUESTION, ENTRY_ANSWER, STATE, RESULT, NOTICE = (
    0x5C19, 0x5C20, 0x5C23, 0x5C24, 0x5C25, 0x5C26, 0x5C35)
ENTRY_SECONDS = 60
GRACE_SECONDS = 5
CHANGE = world_pvp.ARENA_RESULT[1][1]
WON, LOST, DRAWN = 1, 2, 3
FOUND = "%s waits for you in the arena. Enter?"
WAITING = "Waiting for %s to enter the arena."
DECLINED = "%s declined the fight."
LAPSED = "%s did not enter the arena; the fight is off."
GONE = "Your opponent is no longer in the world."
TOO_LATE = "That fight is off."
STILL_ASKED = "Answer the arena's call first."
# The session's clock that runs its side of a fight.
FIGHT_KEY = "arena fight"



def _duels(server):
    """Server.duels (the caller holds Server.cond)."""
    return server.duels.setdefault("waiting", {}), server.duels.setdefault("matches", {})


def answered(state, msg_type, frame):
    """An arena request between two links' players, answered here (True);
    False leaves it to the script."""
    import world_together
    body = frame[12:]
    server = world_together._server(state)
    if server is None or not hasattr(server, "duels") or not state.live:
        return False
    if msg_type == QUEUE and len(body) >= 9:
        return _queue(state, server, body[8])
    if msg_type == ENTRY_ANSWER and len(body) >= 1:
        return _answer(state, server, body[0] == 1)
    return False


def _queue(state, server, mode):
    import world_together
    answered, match = world_together.pair(state, _duels, mode, world_pvp.QUEUE_KEY, (QUEUED, STILL_ASKED),
                                          "yes", mark="over")
    if match is None:
        return answered
    timer = threading.Timer(ENTRY_SECONDS + GRACE_SECONDS, _lapse, (server, match))
    timer.daemon = True
    timer.start()
    state.send(QUEUED, struct.pack("<I", 0))
    peer = next(s for s in match["sessions"].values() if s is not state)
    for asked, other in ((state, peer), (peer, state)):
        question = _string(FOUND % world_together.player(other)[1]) + struct.pack("<IB", ENTRY_SECONDS, 1)
        world_together.deliver(other, asked, ENTRY_QUESTION, question)
    return True


def _lapse(server, match):
    """The entry question ran out without both answers: the fight is off,
    each who said yes told."""
    if server.stopping:
        return
    with server.cond:
        matches = _duels(server)[1]
        if any(matches.get(k) is not match for k in match["keys"]) or match.get("over"):
            return
        match["over"] = "lapsed"
        yes = set(match["yes"])
    import world_together
    for k in match["keys"]:
        if k in yes:
            other = next(s for q, s in match["sessions"].items() if q != k)
            told = _string(LAPSED % world_together.player(other)[1])
            world_together.deliver(other, match["sessions"][k], NOTICE, told)


def _answer(state, server, accept):
    import world_together
    me = world_together.key(state)
    with server.cond:
        matches = _duels(server)[1]
        match = matches.get(me)
        if match is None:
            return False
        theirs = next(k for k in match["keys"] if k != me)
        over = match.get("over")
        if over is None:
            if not accept:
                match["over"] = "declined"
            else:
                match["yes"].add(me)
                if theirs in match["yes"]:
                    match["over"] = "fought"
        now = match.get("over")
        # A fought match is done with for both; one declined or lapsed
        # once each answered (a late answer told it is off, not taken for
        # the made-up fight's).
        for k in (match["keys"] if now == "fought" else (me,) if over is not None else ()):
            if matches.get(k) is match:
                del matches[k]
    peer = match["sessions"][theirs]
    name = world_together.player(peer)[1]
    if over is not None:
        state.send(NOTICE, _string(TOO_LATE))
    elif now == "declined":
        world_together.deliver(state, peer, NOTICE, _string(DECLINED % world_together.player(state)[1]))
    elif now is None:
        state.send(NOTICE, _string(WAITING % name))
    elif peer not in world_together.others(state):
        state.send(NOTICE, _string(GONE))
    else:
        _fight(peer, state)
    return True


def _figures(session):
    """(name, profession, arena points, power and level) of the session's
    player, read under its lock."""
    import world_spar
    import world_together
    role, name, _nation, profession, _level = world_together.player(session)
    with session.lock:
        points = int(session.counters.get("arena_points", 0))
    return name, profession, points, world_spar._strength(session)


def _change(outcome, points):
    return CHANGE if outcome == WON else (-min(CHANGE, points) if outcome == LOST else 0)


def _fight(first, second):
    """Both enter the arena and fight: one outcome, each side's record and
    counts run on its own session's clock."""
    import world_spar
    one, two = _figures(first), _figures(second)
    codes = {world_spar.WON: WON, world_spar.LOST: LOST, world_spar.DRAW: DRAWN}
    a, b = world_spar.outcomes(one[3], two[3])
    sides = ((first, one, codes[a], two, codes[b]), (second, two, codes[b], one, codes[a]))
    for n, (session, mine, outcome, theirs, their_outcome) in enumerate(sides):
        change, their_change = _change(outcome, mine[2]), _change(their_outcome, theirs[2])
        actions = _fight_actions(session, outcome, change, theirs, theirs[2] + their_change, their_change, n)
        conn = session.conn
        session.later(0, lambda conn=conn, actions=actions: conn.run_actions(actions, ENTRY_ANSWER, None), FIGHT_KEY)


def _fight_actions(session, outcome, change, other, other_points, other_change, side):
    """One side of the fight as the script's actions: the arena map, its
    countdown and fight, the result naming this player first."""
    _rc, _first, _second, _name, values, seconds, _n1, _p1, v2a, _p2, v2b = world_pvp.ARENA_RESULT
    # The board's other figures, the same pairs mirrored on the other side.
    pairs = [(x, y) if side == 0 else (y, x) for x, y in values]
    two = (v2a, v2b) if side == 0 else (v2b, v2a)
    body = [{"u8": outcome}, {"state": "arena_points", "as": "u32"}, {"u32": change & 0xFFFFFFFF},
            {"u32": other_points}, {"u32": other_change & 0xFFFFFFFF}, {"str": other[0]}]
    for x, y in pairs:
        body += [{"u32": x}, {"u32": y}]
    body += [{"u32": seconds}, {"state": "name"}, {"state": "profession", "as": "u32"}, {"u32": two[0]},
             {"u32": other[1]}, {"u32": two[1]}]
    counts = {"arena_points": change, "arena_wins": 1 if outcome == WON else 0}
    countdown = float(session.event_seconds.get("arena_countdown", world_pvp.COUNTDOWN))
    pause = float(session.event_seconds.get("arena_fight", world_pvp.FIGHT_PAUSE_MS / 1000.0))
    return (world_pvp.arena_map()
            + [world_base.success("0x5c25", [{"u8": 1}, {"u32": world_pvp.COUNTDOWN}]),
               world_pvp.sleep(int(countdown * 1000))] + world_pvp.arena_fight()
            + [world_pvp.sleep(int(pause * 1000)),
               {"do": "world", "op": "count", "counts": counts, "reply": "0x5c26", "body": body},
               world_pvp.balance_push("arena"),
               {"do": "world", "op": "module", "module": MODULE, "what": "register"}])


MODULE = "world_pvp_together"


def run(state, action, request, reply_type):
    """"register": the fight's points into the register at once, so the
    other's arena ranking lists them before this player's next request."""
    if action.get("what") != "register":
        raise ValueError("the arena between links runs no %r" % action.get("what"))
    import world_together
    world_together.register(state)
