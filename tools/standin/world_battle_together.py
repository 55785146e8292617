"""The battlefield between the players of two links (world_together.py asks
this module): two who queue for the same battlefield in a live world share
one match, on one side, and get one result. A player alone keeps the
script's match (world_pvp.py's live queue and its made-up sides).

  0x5c00 (u8 battlefield, 8-byte unit id) while another link's player
  waits in that battlefield's queue (his told wait still running)
      -> his wait is over (the clock taken); the joiner 0x5c01 u32 0; both
         the ready prompt 0x5c02 (world_pvp.READY, READY_SECONDS)
  0x5c00 while his own ready prompt of a match is unanswered
      -> refused (flag 1): STILL_ASKED; the match stays as it was
  0x5c00 with nobody waiting
      -> he waits (the script's 0x5c01 and its clock, which a later
         joiner's match takes)
  0x5c03 u8 1 on a matched link
      -> the script's battlefield on his own session's clock, but the map
         is the match's: each who entered sees the other there (the
         places' map key names the match); the result 0x5c04 lists both
         on the first side (the valley's), the first to queue first, each
         a win and the first fighter's change (+25) on both boards; the
         other never entered, declined or gone by then: the made-up
         second fighter in his row, as alone
  0x5c03 u8 0 on a matched link
      -> he is out of the match (the script answers nothing, as alone)

The match's two fight on one side: the messages give each player his
side (0x5c05) and one result whose first side won, so the two queued
together stand together against the valley's made-up side; the scores
and the time are the script's and so the same on both windows.

The queue and the matches wait on the server (Server.duels, under
Server.cond): "battle waiting" (account, role) -> {"queue": the battlefield,
"session"} of the last join of each link's player, valid while his clock
runs (world_together.pair makes the matches);
"battles" (account, role) -> the match until he entered or declined it.
"""

import struct

from game_server import encode_string as _string
import world_events
import world_pvp

JOIN, TOLD, READY, ENTER = 0x5C00, 0x5C01, 0x5C02, 0x5C03
STILL_ASKED = "Answer the battlefield's call first."
FIGHT_KEY = "battle fight"
MODULE = "world_battle_together"


def _books(server):
    """The waiting joins and the matches (the caller holds Server.cond)."""
    return server.duels.setdefault("battle waiting", {}), server.duels.setdefault("battles", {})


def answered(state, msg_type, frame):
    """A battlefield request between two links' players, answered here
    (True); False leaves it to the script."""
    import world_together
    body = frame[12:]
    server = world_together._server(state)
    if server is None or not hasattr(server, "duels") or not state.live:
        return False
    if msg_type == JOIN and len(body) >= 9:
        return _join(state, body[0])
    if msg_type == ENTER and len(body) >= 1:
        return _enter(state, server, body[0] == 1)
    return False


def _join(state, field):
    import world_together
    answered, match = world_together.pair(state, _books, field, world_pvp.BATTLE_QUEUE_KEY, (TOLD, STILL_ASKED),
                                          "in")
    if match is None:
        return answered
    peer = next(s for s in match["sessions"].values() if s is not state)
    state.send(TOLD, struct.pack("<I", 0))
    prompt = _string(world_pvp.READY) + struct.pack("<I", world_pvp.READY_SECONDS)
    state.send(READY, prompt)
    world_together.deliver(state, peer, READY, prompt)
    return True


def _enter(state, server, accept):
    import world_together
    me = world_together.key(state)
    with server.cond:
        match = _books(server)[1].pop(me, None)
        if match is not None and accept:
            match["in"].add(me)
    if match is None or not accept:
        return False
    pause = float(state.event_seconds.get("battle_result", world_pvp.RESULT_PAUSE_MS / 1000.0))
    actions = (world_events.map_entry(world_pvp.BATTLEFIELD_KIND)
               + [{"do": "world", "op": "module", "module": MODULE, "what": "entered", "seq": match["seq"]}]
               + world_pvp.battlefield_pushes() + [world_pvp.sleep(int(pause * 1000)),
                                                  {"do": "world", "op": "module", "module": MODULE,
                                                   "what": "result", "seq": match["seq"]}])
    with state.lock:
        state.battle_match = match
        # His entry stands apart from the other's (world_arrivals.py).
        state.arriving_battle = match["seq"]
    conn = state.conn
    state.later(0, lambda: conn.run_actions(actions, ENTER, None), FIGHT_KEY)
    return True


def shared(state, ready):
    """The match's key when the map the client said ready is the
    battlefield its match sent him to (the caller holds his lock), else
    None."""
    run = getattr(state, "battle_run", None)
    return ("battle", run[0]) if run is not None and ready is not None and ready[1] == run[1] else None


def _result(state, match):
    """The match's one result, this player's row among the first side's."""
    import world_together
    me = world_together.key(state)
    mine, second, rest = world_pvp.FIGHTERS[0][0], world_pvp.FIGHTERS[0][1], world_pvp.FIGHTERS[0][2:]
    first, theirs = match["keys"][0], next(k for k in match["keys"] if k != me)
    other = match["sessions"][theirs]
    with world_together._server(state).cond:
        there = theirs in match["in"]
    if there and other in world_together.others(state):
        # The first to queue holds the first fighter's figures; both won
        # the same change.
        _role, name, _nation, profession, _level = world_together.player(other)
        figures = {first: mine[2], next(k for k in match["keys"] if k != first): second[2]}
        own, them = (None, None, figures[me], mine[3]), (name, profession, figures[theirs], mine[3])
        rows = [own, them] if first == me else [them, own]
    else:
        rows = [(None, None, mine[2], mine[3]), second]
    body = [{"u8": 1}] + [{"u32": v} for v in (1, 2, 3, 4, 5)]
    body += world_pvp.fighters(rows + list(rest)) + world_pvp.fighters(world_pvp.FIGHTERS[1])
    return [{"do": "world", "op": "count", "counts": {"battle_points": mine[3], "battle_wins": 1},
             "reply": "0x5c04", "body": body}, world_pvp.balance_push("battle")]


def run(state, action, request, reply_type):
    """"entered": the battlefield just sent is the match's map; "result":
    the match's result for this player."""
    what = action.get("what")
    with state.lock:
        match = getattr(state, "battle_match", None)
        if match is not None and match["seq"] != action.get("seq"):
            match = None
        if what == "entered":
            state.arriving_battle = None
        if what == "entered" and match is not None:
            state.battle_run = (match["seq"], state.map_entries)
    if what == "entered":
        return
    if what != "result":
        raise ValueError("the battlefield between links runs no %r" % what)
    actions = _result(state, match) if match is not None else (
        [world_pvp.battlefield_result(), world_pvp.balance_push("battle")])
    state.conn.run_actions(actions, ENTER, None)
