"""A team of links' players goes into one dungeon together, and a player
inside calls another link's player in (world_together.py's team of links,
world_dungeons.py's entry).

  a dungeon's entry (0xd030) let in
      -> the run is his: while he stands on that dungeon's map, the players
         of the same run are shown each other there as on a plain map
         (world_together.place); a player entering on his own has a run of
         one
  the entry of the leader of a team of links
      -> every other mate in the world is asked: 0x4303 (u32 the leader's
         role, u32 ASK_SECONDS, the text ASKED)
  its answer (0x4304, u32 the leader's role, u32 1 enter / 0 not) on the
  mate's link
      -> enter: the leader's entry of the same dungeon and mode is the
         mate's own (his own entry taken, his own map, its units and goals,
         at his arrival his own score, experience, gold and card offer) and
         he joins the leader's run; the question answered late (its seconds
         and GRACE_SECONDS gone) or the leader out of that run by then:
         0x4305 with why (RUN_OVER, LAPSED) and nothing else; not: nothing
  a call into the instance (0x4312, u32 role id, name) from a player in a run
      -> the role another link plays: 0x4314 (u32 the caller's role, u32
         ASK_SECONDS, the text CALLED) to him, the caller 0x4313 flag 0 ""; a
         player of the same run already or one no link plays: flag 1 and
         why. Outside a run the friends' refusal (world_friends.py) stands
  its answer (0x4315, u32 the caller's role, u32 1 / 0)
      -> as a mate's answer above, into the caller's run (a late one 0x4316
         with why)

  a card of the run's reward turned (world_card_flip.py)
      -> told to every other player still in the run whose card offer of
         it is open (0x430c, the card as the turner's); refused to them
         from then on

A question is the asked session's own (kept on it under its lock) and
lasts until answered, a newer one of the same kind comes or its login
ends; a run is the session's own and ends with his next map entry.
"""

import itertools
import struct
import time

from game_server import encode_string as _string

ENTRY, ASK, ASK_ANSWER, ASK_CLOSED = 0xD030, 0x4303, 0x4304, 0x4305
CALL, CALLED_ANSWER, CALL_ASK, CALL_ANSWER, CALL_CLOSED = 0x4312, 0x4313, 0x4314, 0x4315, 0x4316
ASK_SECONDS = 30
# The client keeps a lapsed entry question open; a tap on it soon after is
# still taken as meant.
GRACE_SECONDS = 5
ASKED = "%s leads the team into %s. Enter with him?"
CALLED = "%s calls you into %s."
RUN_OVER = "%s is no longer in that dungeon."
LAPSED = "That question has lapsed."
IN_RUN_ALREADY = "%s is in this dungeon already."
NOT_A_PLAYER = "Only a player in the world can be called in."
_runs = itertools.count(1)



def _dungeon_name(body):
    import world_dungeons
    dungeon_id = struct.unpack_from("<I", body)[0] if len(body) >= 4 else 0
    row = world_dungeons._dungeon_row(world_dungeons.CHALLENGE_OF.get(dungeon_id, dungeon_id))
    return row[1] if row is not None else "the dungeon"


def run_of(state):
    """The run the session's player stands in (the caller holds its lock):
    (run id, the map entry it brought), or None."""
    return getattr(state, "team_run", None)


def shared(run, ready):
    """Whether the map the client said ready is that run's dungeon."""
    return run is not None and ready is not None and ready[1] == run[1]


def map_key(run, ready):
    """The map the others of the same place share: a plain map's own, a
    run's dungeon that map in that run."""
    return ready[0] + (("run", run[0]),) if shared(run, ready) else ready[0]


def _current(session):
    """(run id, the entry's body) of the run the session stands in now, or
    None once a later map entry took him out of it."""
    with session.lock:
        run = getattr(session, "team_run", None)
        if run is None or run[1] != session.map_entries:
            return None
        return run[0], run[2]


def current_run(state):
    """The id of the run the session's player stands in now, or None."""
    now = _current(state)
    return now[0] if now is not None else None


def run_mates(state, run_id):
    """The other links' players standing in that run now."""
    import world_together
    return [peer for peer in world_together.others(state) if current_run(peer) == run_id]


def _start(state, run_id, body):
    """The session's player is in that run: its dungeon is the map last
    sent to him."""
    with state.lock:
        state.team_run = (run_id, state.map_entries, bytes(body))


def _entered(state):
    import world_dungeons
    with state.lock:
        return bool(state.modules.get(world_dungeons.MODULE, {}).get("entered", 0))


def _ask(peer, kind, asker, run_id, body):
    with peer.lock:
        asks = getattr(peer, "dungeon_asks", None)
        if asks is None:
            asks = peer.dungeon_asks = {}
        asks[kind] = {"asker": asker, "run": run_id, "body": bytes(body),
                      "until": time.monotonic() + ASK_SECONDS + GRACE_SECONDS}


def _taken(state, kind, role):
    """The session's question of that kind from that role, taken, or None."""
    with state.lock:
        asks = getattr(state, "dungeon_asks", None) or {}
        ask = asks.get(kind)
        if ask is None or ask["asker"][1] != role:
            return None
        del asks[kind]
    state.question_answered(kind)
    return ask


def run(state, action, request, reply_type):
    """The dungeon's entry let in (world_dungeons.merge's 0xd030): a new run
    of his; as the leader of a team of links he asks his mates in."""
    import world_together
    body = bytes(request[12:]) if request is not None else b""
    run_id = next(_runs)
    _start(state, run_id, body)
    team = world_together.team_of(state) or []
    me = world_together.key(state)
    if not team or team[0]["key"] != me:
        return
    mates = {m["key"] for m in team[1:]}
    role, name = world_together.player(state)[:2]
    text = ASKED % (name, _dungeon_name(body))
    for peer in world_together.others(state):
        if world_together.key(peer) in mates:
            _put(state, peer, "entry", me, run_id, body, ASK, struct.pack("<II", role, ASK_SECONDS) + _string(text))


def _put(state, peer, kind, asker, run_id, body, msg_type, payload):
    """The question to the peer, now or once his timed offer's box is
    gone (world_state.ask_question); its time runs from when it goes."""
    import world_together

    def send():
        _ask(peer, kind, asker, run_id, body)
        world_together.deliver(state, peer, msg_type, payload)
    peer.ask_question(kind, ASK_SECONDS + GRACE_SECONDS, send)


def answered(state, msg_type, frame):
    """A team's dungeon request answered here (True); False leaves it to the
    script."""
    body = frame[12:]
    if msg_type in (ASK_ANSWER, CALL_ANSWER) and len(body) >= 8:
        role, accept = struct.unpack_from("<II", body)
        kind = "entry" if msg_type == ASK_ANSWER else "call"
        ask = _taken(state, kind, role)
        if ask is None:
            return False
        if accept:
            _join(state, frame, ask, ASK_CLOSED if kind == "entry" else CALL_CLOSED)
        return True
    if msg_type == CALL and len(body) >= 4:
        return _call(state, struct.unpack_from("<I", body)[0])
    return False


def _join(state, frame, ask, closed):
    """The asked player enters the asker's dungeon as his own entry and
    joins the asker's run, while the question holds and the run lasts."""
    import world_together
    asker = next((o for o in world_together.others(state) if world_together.key(o) == ask["asker"]), None)
    now = _current(asker) if asker is not None else None
    if time.monotonic() > ask["until"]:
        state.send(closed, _string(LAPSED))
        return
    if now is None or now[0] != ask["run"]:
        state.send(closed, _string(RUN_OVER % (world_together.player(asker)[1] if asker is not None else "He")))
        return
    import game_server
    conn = state.conn
    # The entry is the asked player's own, as if his client had sent it:
    # the script's entry answers it and its run's end counts it.
    entry = bytearray(frame[:12]) + ask["body"]
    struct.pack_into("<H", entry, 0, len(entry))
    struct.pack_into("<H", entry, 4, ENTRY)
    conn.seen.add(ENTRY)
    conn.sent_bodies.setdefault(ENTRY, []).append(ask["body"])
    conn.sent_counts[ENTRY] = conn.sent_counts.get(ENTRY, 0) + 1
    actions = [a for a in game_server.find_reply(conn.server.script.get("replies", {}), ENTRY) or []
               if not (a.get("do") == "world" and a.get("module") == MODULE)]
    # His arrival is in the asker's run: he is put beside its players.
    with state.lock:
        state.arriving_run = ask["run"]
    try:
        conn.run_actions(actions, ENTRY, entry)
    finally:
        with state.lock:
            state.arriving_run = None
    if _entered(state):
        _start(state, ask["run"], ask["body"])


def _call(state, role):
    import world_together
    now = _current(state)
    if now is None:
        return False
    peer = next((o for o in world_together.others(state) if world_together.player(o)[0] == role), None)
    if peer is None:
        state.refuse(CALLED_ANSWER, NOT_A_PLAYER)
        return True
    there = _current(peer)
    if there is not None and there[0] == now[0]:
        state.refuse(CALLED_ANSWER, IN_RUN_ALREADY % world_together.player(peer)[1])
        return True
    me = world_together.player(state)
    _put(state, peer, "call", world_together.key(state), now[0], now[1], CALL_ASK,
         struct.pack("<II", me[0], ASK_SECONDS) + _string(CALLED % (me[1], _dungeon_name(now[1]))))
    state.send(CALLED_ANSWER, _string(""))
    return True


MODULE = "world_team_dungeon"
