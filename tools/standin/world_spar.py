"""Sparring between the players of two links (world_together.py asks this
module): a challenge from the other player's action list reaches the link
that plays his role, and his answer reaches the challenger. Rowan's
scripted bout (world_pvp.py) stays the script's: a request here is
answered only when it belongs to two links' players.

  0x5c30 (u32 role id) to the role another link plays
      -> that link: 0x5c31 (INVITED: the challenger's name; u32 SECONDS);
         the challenger 0x5c33 SENT; refused to the challenger instead
         (0x5c31, flag 1, its text his red notice): NOBODY when no other
         link plays that role (or it is his own), BUSY_YOU / BUSY when he
         or the other stands on a dungeon's, an event's or a fight's map
         (any but a plain map and the duel ground, SPARRING_KINDS),
         AWAY when the other is on another map, WAITING when a challenge
         waits for the other already (a link's or Rowan's), STILL_WAITING
         when his own waits unanswered
  0x5c32 u8 0 (accept) on the challenged link while it waits
      -> both 0x5c34 u8 outcome: the higher power (as each one's bag
         weighs it) wins (0), the lower loses (1); equal powers, the higher
         level wins; both equal a draw (2);
         the challenger gone meanwhile: 0x5c34 flag 1 GONE
  0x5c32 u8 1 (refuse)
      -> the challenger 0x5c35 REFUSED; nothing else
  either answer to a link's challenge leaves Rowan's timed one unanswered
  (still to be asked this login); an answer while Rowan's question is out
  and a link's challenge has lapsed is Rowan's
  SECONDS unanswered
      -> the challenger 0x5c35 LAPSED; a late answer of the challenged
         (his box ran out while it travelled): an accept 0x5c34 flag 1
         TOO_LATE, a refusal nothing
  0x5c2b (the result window's button) after such a result
      -> 0x5c2c: the two fought where they stood, so there is no scene to
         leave and no map entry follows; once he arrives on a map again
         0x5c2b is the script's (the arena's way home)

A challenge waits on the server (Server.spars, under Server.cond) from its
sending until it is answered or lapses: challenged (account, role) ->
{"from": challenger, "seq": its number}; a lapsed one is kept as lapsed
until its late answer or the next challenge.
"""

import struct
import threading

from game_server import encode_string as _string
import world_maps

CHALLENGE, QUESTION, ANSWER, SENT_NOTICE, RESULT, ANSWER_NOTICE = 0x5C30, 0x5C31, 0x5C32, 0x5C33, 0x5C34, 0x5C35
LEAVE, LEFT = 0x5C2B, 0x5C2C
MAP_READY = 0x3417
# The requests world_together.py hands this module.
TYPES = (CHALLENGE, ANSWER, LEAVE, MAP_READY)
ACCEPT = 0
WON, LOST, DRAW = 0, 1, 2
SECONDS = 20
INVITED = "%s challenges you to a friendly bout."
SENT = "Your challenge was sent to %s."
NOBODY = "No player of the world can take up that challenge."
BUSY_YOU = "You cannot spar while in a fight or a dungeon."
BUSY = "%s is in a fight or a dungeon."
AWAY = "%s is on another map."
WAITING = "%s has a challenge waiting already."
STILL_WAITING = "Your challenge to %s is still waiting."
REFUSED = "%s declines your challenge."
LAPSED = "%s did not answer your challenge."
GONE = "That player is no longer in the world."
TOO_LATE = "That challenge has lapsed."
# The scene kinds two may spar on: a plain map, and the duel ground, the
# one whose action list offers the challenge.
SPARRING_KINDS = world_maps.SHARED_KINDS
MODULE = "world_spar"
# The key of the session's own module data: a sparring result went out
# and its leave is still to come.
SPARRED = "sparred"



def answered(state, msg_type, frame):
    """A sparring request between two links' players, answered here (True);
    False leaves it to the script (Rowan's bout, the arena)."""
    body = frame[12:]
    if msg_type == MAP_READY:
        with state.lock:
            state.modules.get(MODULE, {}).pop(SPARRED, None)
        return False
    if msg_type == CHALLENGE and len(body) >= 4:
        return _challenge(state, struct.unpack_from("<I", body)[0])
    if msg_type == ANSWER and len(body) >= 1:
        return _answer(state, body[0] == ACCEPT)
    if msg_type == LEAVE:
        with state.lock:
            sparred = state.modules.get(MODULE, {}).pop(SPARRED, None)
        if sparred:
            state.send(LEFT, b"")
        return bool(sparred)
    return False


def value(state, name):
    """"invited": a link's challenge waits for the session's player (Rowan's
    timed challenge is not asked meanwhile); "answering": his answer now is
    to a link's challenge (_link_answer), so it leaves Rowan's unanswered."""
    if name not in ("invited", "answering"):
        raise ValueError("sparring holds no value %r" % name)
    waiting = _waiting(state)
    if name == "answering":
        return 1 if _link_answer(state, waiting) else 0
    return 1 if waiting is not None and not waiting.get("lapsed") else 0


def _waiting(state):
    """The link's challenge kept for the session's player, or None."""
    import world_together
    server = world_together._server(state)
    if server is None:
        return None
    # Asked under the session's own lock (the offers' loop), so the
    # server's lock is not taken: others take a session's lock under it.
    # One look-up of the table reads a whole entry.
    return server.spars.get(world_together.key(state))


def _rowan_asks(session):
    with session.lock:
        return session.pending_offer is not None and session.pending_offer.get("key") == "spar"


def _link_answer(state, waiting):
    """Whether an answer of the session's player is to that link's
    challenge: one still waiting always (Rowan's is not asked meanwhile); a
    lapsed one unless Rowan's question is out now, which the answer is
    then taken for."""
    return waiting is not None and (not waiting.get("lapsed") or not _rowan_asks(state))


def _where(session):
    """(the map he stands on, its scene kind) of the session's player."""
    with session.lock:
        return session.map_at, session.scene


def _why_not(state, peer, name):
    """The challenger's red notice when the two cannot spar where they
    stand, else None."""
    here, kind = _where(state)
    there, other_kind = _where(peer)
    if kind not in SPARRING_KINDS:
        return BUSY_YOU
    if other_kind not in SPARRING_KINDS:
        return BUSY % name
    if here is None or there != here:
        return AWAY % name
    if _rowan_asks(peer):
        return WAITING % name
    return None


def _challenge(state, role):
    import world_together
    server = world_together._server(state)
    me = world_together.player(state)
    # A role two links play (an account logged in twice) is the newest
    # login's, the one the map shows.
    peers = [o for o in world_together.others(state) if world_together.player(o)[0] == role]
    peer = peers[-1] if peers else None
    if server is None or peer is None or role == me[0]:
        state.send(QUESTION, _string(NOBODY), 1)
        return True
    name = world_together.player(peer)[1]
    why = _why_not(state, peer, name)
    mine, theirs = world_together.key(state), world_together.key(peer)
    with server.cond:
        spars = server.spars
        if why is None and spars.get(theirs) is not None and not spars[theirs].get("lapsed"):
            why = WAITING % name
        mine_waiting = [k for k, s in spars.items() if s["from"] == mine and not s.get("lapsed")]
        if why is None and mine_waiting:
            why = STILL_WAITING % name
        if why is None:
            server.spars_seq += 1
            seq = server.spars_seq
            spars[theirs] = {"from": mine, "seq": seq}
    if why is not None:
        state.send(QUESTION, _string(why), 1)
        return True
    timer = threading.Timer(SECONDS, _lapse, (state, peer, theirs, seq, name))
    timer.daemon = True
    timer.start()
    world_together.deliver(state, peer, QUESTION, _string(INVITED % me[1]) + struct.pack("<I", SECONDS))
    state.send(SENT_NOTICE, _string(SENT % name))
    return True


def _lapse(challenger, peer, theirs, seq, name):
    """The challenge ran out unanswered: its challenger is told, once."""
    import world_together
    server = world_together._server(challenger)
    if server is None or server.stopping:
        return
    with server.cond:
        waiting = server.spars.get(theirs)
        if waiting is None or waiting["seq"] != seq or waiting.get("lapsed"):
            return
        waiting["lapsed"] = True
    if not challenger.stopped.is_set():
        world_together.deliver(peer, challenger, ANSWER_NOTICE, _string(LAPSED % name))


def _answer(state, accept):
    import world_together
    server = world_together._server(state)
    if server is None:
        return False
    me = world_together.key(state)
    with server.cond:
        waiting = server.spars.pop(me, None)
    if not _link_answer(state, waiting):
        # Rowan's bout (the script's).
        return False
    if waiting.get("lapsed"):
        if accept:
            state.send(RESULT, _string(TOO_LATE), 1)
        return True
    challenger = next((o for o in world_together.others(state) if world_together.key(o) == waiting["from"]), None)
    name = world_together.player(state)[1]
    if not accept:
        if challenger is not None:
            world_together.deliver(state, challenger, ANSWER_NOTICE, _string(REFUSED % name))
        return True
    if challenger is None:
        state.send(RESULT, _string(GONE), 1)
        return True
    mine, theirs = outcomes(_strength(state), _strength(challenger))
    for session in (state, challenger):
        with session.lock:
            session.modules.setdefault(MODULE, {})[SPARRED] = True
    state.send(RESULT, bytes([mine]))
    world_together.deliver(state, challenger, RESULT, bytes([theirs]))
    return True


def _strength(session):
    """What a bout weighs: the player's power, then his level."""
    import world_together
    return world_together.power_of(session), world_together.player(session)[4]


def outcomes(strength, other):
    """(the one's outcome, the other's) by their strengths (_strength)."""
    if strength == other:
        return DRAW, DRAW
    return (WON, LOST) if strength > other else (LOST, WON)
