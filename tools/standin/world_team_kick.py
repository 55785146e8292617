"""A vote inside a team of links' dungeon run to put one of its mates out
of the team (world_together.py's team of links, world_team_dungeon.py's
run).

  a kick proposal (0x430d, u32 the mate's role) from a player in a run,
  his team of links three players or more
      -> 0x430e flag 0 (the client says its own text), and every other mate
         in the world but the one named is asked: 0x430f (u32 the
         proposer's role, u32 the named mate's role, the text ASKED, u32
         VOTE_SECONDS). Refused (0x430e flag 1 and why): a team of two
         (TOO_FEW), outside a run (NOT_IN_RUN), a role not of his team or
         his own (world_team.NOT_A_MATE), a vote of the team under way
         (UNDER_WAY), nobody else of the team in the world (NOBODY). A
         player of no team of links: the script's (Bryn's team)
  its answer (0x4310, u32 1 yes / 0 no) on an asked mate's link
      -> counted. The vote passes once more than half of the asked said
         yes (the proposer's own yes is his proposal); it fails once that
         can no longer be, or when VOTE_SECONDS go by (a mate who did not
         answer said no). An answer with no question open: the script's;
         one after the vote ended: 0x4311 OVER
  the vote passed
      -> the named mate leaves the team (0xd02b to him, 0x4311 VOTED_OUT
         with why) and, standing in the proposer's run, its dungeon (the
         way home of a dungeon's leave, 0x4308's, on his own link; his why
         then at his arrival, 0x3417); the players left get the team's
         list (world_together.part); the proposer and the asked 0x4311
         PASSED
  the vote failed
      -> the proposer and the asked 0x4311 FAILED; the named mate stays

0x4311 is a red notice that closes the kick-out question (pop-up 8), so a
question still open when the vote ends goes with it.

A vote is the team's (Server.kick_votes under Server.cond, by its team's
leader); an asked mate's question is his own session's (under its lock),
one at a time, until he answers it, a newer one comes or LAG_SECONDS
after its vote ended (an answer then is told so; a later 0x4310, such as
the quiz's kick-out, is the script's). Nothing is sent while a lock is
held.
"""

import itertools
import struct
import threading
import time

from game_server import encode_string as _string

PROPOSAL, PROPOSED, QUESTION, ANSWER, ENDED = 0x430D, 0x430E, 0x430F, 0x4310, 0x4311
LEAVE_DUNGEON, LEFT_DUNGEON = 0x4308, 0x4309
VOTE_SECONDS = 30
# The client's countdown closes the question at its end; the count waits
# a moment longer for an answer already on its way.
LAG_SECONDS = 2
TEAM_OF_THREE = 3
ASKED = "%s proposes to vote %s out of the team. Agree?"
TOO_FEW = "A kick vote needs a team of three."
NOT_IN_RUN = "A kick vote is held inside a dungeon."
UNDER_WAY = "A kick vote of your team is under way."
NOBODY = "No other mate is in the world to vote."
PASSED = "%s was voted out of the team."
FAILED = "The team would not vote %s out."
VOTED_OUT = "Your team voted you out."
OVER = "That vote is over."
_votes = itertools.count(1)



def answered(state, msg_type, frame):
    """A kick proposal or its answer between links' players, answered here
    (True); False leaves it to the script."""
    body = frame[12:]
    if msg_type == PROPOSAL and len(body) >= 4:
        return _propose(state, struct.unpack_from("<I", body)[0])
    if msg_type == ANSWER and len(body) >= 4:
        return _answer(state, struct.unpack_from("<I", body)[0] != 0)
    return False


def _votes_of(server):
    """The votes under way (the caller holds Server.cond)."""
    votes = getattr(server, "kick_votes", None)
    if votes is None:
        votes = server.kick_votes = {}
    return votes


def _propose(state, target):
    import world_team
    import world_team_dungeon
    import world_together
    team = world_together.team_of(state)
    if team is None:
        return False
    me = world_together.key(state)
    named = next((m for m in team if m["role"] == target and m["key"] != me), None)
    with state.lock:
        run = world_team_dungeon.run_of(state)
        in_run = run is not None and run[1] == state.map_entries
    why = (TOO_FEW if len(team) < TEAM_OF_THREE else NOT_IN_RUN if not in_run
           else world_team.NOT_A_MATE if named is None else None)
    if why is not None:
        state.refuse(PROPOSED, why)
        return True
    keys = {m["key"] for m in team if m["key"] not in (me, named["key"])}
    asked = [o for o in world_together.others(state) if world_together.key(o) in keys]
    if not asked:
        state.refuse(PROPOSED, NOBODY)
        return True
    server = world_together._server(state)
    if server is None:
        return False
    with server.cond:
        votes = _votes_of(server)
        if any(v["team"] == team[0]["key"] for v in votes.values()):
            busy = True
        else:
            busy = False
            vote_id = next(_votes)
            votes[vote_id] = {"id": vote_id, "team": team[0]["key"], "proposer": state, "named": named,
                              "run": run[0], "asked": asked, "yes": set(), "no": set()}
    if busy:
        state.refuse(PROPOSED, UNDER_WAY)
        return True
    for peer in asked:
        with peer.lock:
            peer.kick_question = (vote_id, None)
    state.send(PROPOSED, b"")
    role, name = world_together.player(state)[:2]
    body = struct.pack("<II", role, target) + _string(ASKED % (name, named["name"])) + struct.pack("<I", VOTE_SECONDS)
    for peer in asked:
        world_together.deliver(state, peer, QUESTION, body)
    timer = threading.Timer(VOTE_SECONDS + LAG_SECONDS, _lapse, (server, vote_id))
    timer.daemon = True
    with server.cond:
        vote = _votes_of(server).get(vote_id)
        if vote is not None:
            vote["timer"] = timer
    if vote is not None:
        timer.start()
    return True


def _answer(state, yes):
    with state.lock:
        question = getattr(state, "kick_question", None)
        state.kick_question = None
    server = getattr(getattr(state, "conn", None), "server", None)
    # An ended vote's question is kept only while an answer may be on its
    # way; after that the answer is none of a vote's (the quiz's kick-out
    # sends the same request).
    if question is None or server is None or (question[1] is not None and time.monotonic() > question[1]):
        return False
    vote_id = question[0]
    with server.cond:
        vote = _votes_of(server).get(vote_id)
        if vote is not None:
            (vote["yes"] if yes else vote["no"]).add(id(state))
            outcome = _outcome(vote, False)
            if outcome is not None:
                del _votes_of(server)[vote_id]
    if vote is None:
        state.send(ENDED, _string(OVER))
        return True
    if outcome is not None:
        _end(vote, outcome)
    return True


def _outcome(vote, lapsed):
    """True passed, False failed, None still open (the caller holds cond)."""
    asked, yes, no = len(vote["asked"]), len(vote["yes"]), len(vote["no"])
    if 2 * yes > asked:
        return True
    if lapsed or 2 * (asked - no) <= asked:
        return False
    return None


def _lapse(server, vote_id):
    with server.cond:
        vote = _votes_of(server).pop(vote_id, None)
    if vote is not None:
        _end(vote, _outcome(vote, True))


def _end(vote, passed):
    """The vote's result to its players; the named mate out of the team
    and its run once it passed."""
    import world_together
    timer = vote.get("timer")
    if timer is not None:
        timer.cancel()
    for peer in vote["asked"]:
        with peer.lock:
            question = getattr(peer, "kick_question", None)
            if question is not None and question[0] == vote["id"] and question[1] is None:
                peer.kick_question = (question[0], time.monotonic() + LAG_SECONDS)
    proposer, named = vote["proposer"], vote["named"]
    told = [proposer] + vote["asked"]
    if passed:
        out = next((o for o in world_together.others(proposer) if world_together.key(o) == named["key"]), None)
        world_together.part(proposer, named["key"])
        if out is not None:
            world_together.deliver(proposer, out, world_together.DISBANDED, b"")
            if not _home_if_in(out, vote["run"]):
                world_together.deliver(proposer, out, ENDED, _string(VOTED_OUT))
    text = (PASSED if passed else FAILED) % named["name"]
    for peer in told:
        if not peer.stopped.is_set():
            world_together.deliver(proposer, peer, ENDED, _string(text))


def _home_if_in(session, run_id):
    """The voted-out player standing in that run goes the way home a
    dungeon's leave takes, on his own link's clock, and is told why once
    he arrived (a new map's screen would drop a notice sent before it):
    whether he stood there."""
    import world_team_dungeon
    with session.lock:
        run = world_team_dungeon.run_of(session)
        there = run is not None and run[0] == run_id and run[1] == session.map_entries
        if there:
            session.kick_notice = VOTED_OUT
    if there:
        session.later(0, lambda: _go_home(session))
    return there


def arrived(state):
    """The map ready (0x3417): a voted-out player's why, kept for his
    arrival home."""
    with state.lock:
        text = getattr(state, "kick_notice", None)
        state.kick_notice = None
    if text:
        state.send(ENDED, _string(text))


def _go_home(session):
    import game_server
    conn = session.conn
    if conn is None or conn.closed:
        return
    with session.lock:
        role = session.role or 0
    # The request as his own client would send it: its header names his role.
    frame = struct.pack("<HBBHIBB", 12, 0, 0, LEAVE_DUNGEON, role & 0xFFFFFFFF, 0, 0)
    actions = [a for a in game_server.find_reply(conn.server.script.get("replies", {}), LEAVE_DUNGEON) or []
               if game_server.as_int(a.get("type"), LEFT_DUNGEON) != LEFT_DUNGEON]
    conn.run_actions(actions, LEAVE_DUNGEON, frame)
