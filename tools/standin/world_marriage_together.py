"""A marriage between the players of two links (world_together.py's
rules: each session's values under its own lock, never two at once; what
one sends another goes through deliver()). Matron Ysolde's rules
(world_marriage.py) hold as for the scripted Rowan; only the other's part
is his own link's:

  a proposal (0x7210, u32 role id) to the role another link plays, a
  friend of the proposer's list, neither of the two married
      -> that link: 0x7206 (u32 ASK_SECONDS, the proposer's name, u8
         PROPOSAL_KIND: a proposal names no wedding yet); the proposer
         0x7211 (empty body). Him married: flag 1, PARTNER_MARRIED. A
         proposal to a role no link plays is the script's (Rowan's)
  its answer (0x7207, u8 accept, u8 kind) on his link
      -> accepted: the two are engaged (each one's proposal is the other,
         whom an application marries); the proposer told 0x7208 ACCEPTED.
         Refused: the proposer 0x7208 REFUSED; his client's lapse (the
         question's time out) LAPSED. The proposer gone meanwhile: the one
         who answered 0x7208 PROPOSER_GONE
  no answer by ASK_SECONDS and LAPSE_GRACE (a question his client never
  showed)
      -> the proposal dropped, the proposer 0x7208 LAPSED; a late accept
         0x7208 NOT_OPEN
  an application (0x7213, u8 option) of one engaged to a link's role
      -> as Rowan's: the option's fee paid by the one who applies (and
         the option's goods into his bag), an
         intimacy with the other of LINK_INTIMACY (four roses: a friend
         added by name starts at none); besides, the other must be in the
         world (PARTNER_AWAY) and still engaged to him, unmarried
         (PARTNER_MARRIED). Then each one's partner (world_state's record,
         the halls' "<role> & <partner>", the friend list's proposal gone,
         the forced divorce's name) is the other; the other told 0x7208
         WEDDED
  a divorce of either (0x7219, or the forced one 0x7223 paid)
      -> the other's partner gone too, in his account's world whether he
         plays or not; while he plays, 0x7208 PARTED

A gift of roses to the role another account played raises his entry for
the giver as much as the giver's for him.

The friend list offers the proposal (its marriage-invitation flag) for a
role another link plays while neither of the two is married.

  import world_marriage_together
  world_marriage_together.answered(state, msg_type, frame)   from world_together
  world_marriage_together.unwed(state), offered(entries, unwed)   the list's flag
  world_marriage_together.parted(state)                        after a divorce
  world_marriage_together.gave(state, role, gain)              after a gift
"""

import struct
import time

import world_marriage
import world_together

PROPOSE, PROPOSED, ASKED, ANSWER, NOTICE, APPLY, APPLIED = 0x7210, 0x7211, 0x7206, 0x7207, 0x7208, 0x7213, 0x7214
# How long the question stands on the other's screen, and how long after
# it the world drops a proposal never answered.
ASK_SECONDS = 30
LAPSE_GRACE = 3
# Kinds 0 to 2 name the weddings; a proposal names none.
PROPOSAL_KIND = 3
# The intimacy a wedding with a link's player needs: four roses' worth,
# as Rowan's needs four roses more than he starts with.
LINK_INTIMACY = 4 * world_marriage.ROSE_INTIMACY
PARTNER_MARRIED = "%s is married already."
ACCEPTED = "%s accepted your proposal."
REFUSED = "%s turned down your proposal."
LAPSED = "%s did not answer your proposal."
PROPOSER_GONE = "%s is no longer in the world."
NOT_OPEN = "That proposal is no longer open."
PARTNER_AWAY = "%s must be in the world for the wedding."
NOT_ENGAGED = "%s is no longer engaged to you."
WEDDED = "%s and you are married now."
PARTED = "%s parted ways with you."
MODULE = world_marriage.MODULE


def _server(state):
    return world_together._server(state)


def _on(state):
    """Whether the world has the marriage at all (Matron Ysolde's answers)."""
    server = _server(state)
    return server is not None and "0x7210" in server.script.get("replies", {})


def _own(state):
    return state.modules.setdefault(MODULE, {})


def _proposals(server):
    """Each invitee's open proposal (the caller holds server.cond)."""
    return server.__dict__.setdefault("marriage_proposals", {})


def _playing(state, key):
    """The other link's session playing that (account, role), or None."""
    return next((o for o in world_together.others(state) if world_together.key(o) == tuple(key)), None)


def answered(state, msg_type, frame):
    """A marriage request between two links' players, answered here (True);
    False leaves it to the script."""
    if msg_type not in (PROPOSE, ANSWER, APPLY) or not _on(state):
        return False
    body = frame[12:]
    if msg_type == PROPOSE and len(body) >= 4:
        return _propose(state, struct.unpack_from("<I", body)[0])
    if msg_type == ANSWER and len(body) >= 1:
        return _answer(state, body[0] == 1)
    if msg_type == APPLY:
        return _apply(state, body[0] if body else len(world_marriage.OPTIONS))
    return False


def _propose(state, role):
    me = world_together.player(state)
    peer = next((o for o in world_together.others(state) if world_together.player(o)[0] == role), None)
    with state.lock:
        mine = bool(state.partner) or not any(e[0] == role for e in state.friends)
    # A married proposer and one who is no friend are refused as Rowan's are.
    if peer is None or role == me[0] or mine:
        return False
    name = world_together.player(peer)[1]
    with peer.lock:
        taken = bool(peer.partner)
    if taken:
        state.refuse(PROPOSED, PARTNER_MARRIED % name)
        return True
    server = _server(state)
    with server.cond:
        proposals = _proposals(server)
        token = proposals.get("next", 0) + 1
        proposals["next"] = token
        proposals[world_together.key(peer)] = {"from": world_together.key(state), "name": me[1],
                                               "token": token, "at": time.monotonic()}
    world_together.deliver(state, peer, ASKED, struct.pack("<I", ASK_SECONDS) + world_together._string(me[1])
                           + bytes([PROPOSAL_KIND]))
    state.send(PROPOSED, b"")
    invitee = world_together.key(peer)

    def lapse():
        with server.cond:
            open_one = _proposals(server).get(invitee)
            if open_one is None or open_one["token"] != token:
                return
            del _proposals(server)[invitee]
        state.send(NOTICE, world_together._string(LAPSED % name))
    state.later(int((ASK_SECONDS + LAPSE_GRACE) * 1000), lapse, key="marriage proposal")
    return True


def _answer(state, accept):
    server = _server(state)
    with server.cond:
        asked = _proposals(server).pop(world_together.key(state), None)
    if asked is None:
        if accept:
            state.send(NOTICE, world_together._string(NOT_OPEN))
        return True
    proposer = _playing(state, asked["from"])
    if proposer is not None:
        proposer.cancel("marriage proposal")
    me = world_together.player(state)
    if not accept:
        if proposer is not None:
            # The question's own time out answers as a refusal does.
            lapsed = time.monotonic() >= asked["at"] + ASK_SECONDS - 1
            world_together.deliver(state, proposer, NOTICE,
                                   world_together._string((LAPSED if lapsed else REFUSED) % me[1]))
        return True
    if proposer is None:
        state.send(NOTICE, world_together._string(PROPOSER_GONE % asked["name"]))
        return True
    _engage(state, proposer)
    _engage(proposer, state)
    world_together.deliver(state, proposer, NOTICE, world_together._string(ACCEPTED % me[1]))
    return True


def _engage(state, other):
    """The session's proposal is the other's player (his account, role and
    name read before the session's lock)."""
    account, role = world_together.key(other)
    name = world_together.player(other)[1]
    with state.lock:
        own = _own(state)
        own["proposed"] = role
        own["engaged"] = [account, role, name]


def _intimacy(state, role):
    with state.lock:
        entry = next((e for e in state.friends if e[0] == role), None)
        points = world_marriage.intimacy(entry) if entry is not None else [0, 0, 0, 0, 0]
    return points[2] if points[0] == 1 else 0


def _apply(state, option):
    with state.lock:
        own = _own(state)
        engaged = own.get("engaged")
        mine = engaged is not None and own.get("proposed") == engaged[1]
        married = bool(state.partner)
    # Rowan's wedding, and every refusal that needs no other link, is the script's.
    if not mine or married or option >= len(world_marriage.OPTIONS):
        return False
    account, role, name = engaged
    me_key, me_name = world_together.key(state), world_together.player(state)[1]
    peer = _playing(state, (account, role))
    if peer is None:
        state.refuse(APPLIED, PARTNER_AWAY % name)
        return True
    with peer.lock:
        theirs = _own(peer).get("engaged")
        taken = bool(peer.partner)
    if taken:
        state.refuse(APPLIED, PARTNER_MARRIED % name)
        return True
    if theirs is None or tuple(theirs[:2]) != me_key:
        state.refuse(APPLIED, NOT_ENGAGED % name)
        return True
    points = _intimacy(state, role)
    if points < LINK_INTIMACY:
        state.refuse(APPLIED, world_marriage.LOW_INTIMACY % (LINK_INTIMACY, name, points))
        return True
    with state.lock:
        placed, why = world_marriage.paid_wedding(state, option)
        if why is None:
            state.partner = name
            own = _own(state)
            own.pop("proposed", None)
            own.pop("engaged", None)
            own["partner_link"] = [account, role]
    if why is not None:
        state.refuse(APPLIED, why)
        return True
    with peer.lock:
        peer.partner = me_name
        own = _own(peer)
        own.pop("proposed", None)
        own.pop("engaged", None)
        own["partner_link"] = list(me_key)
    state.send(APPLIED, b"")
    world_marriage.wedded(state, option, placed)
    world_together.deliver(state, peer, NOTICE, world_together._string(WEDDED % me_name))
    return True


def parted(state):
    """After the session's divorce: a partner who is another account's
    role loses his partner too, told while he plays."""
    with state.lock:
        link = _own(state).pop("partner_link", None)
    if link is None:
        return
    server = _server(state)
    if server is None:
        return
    me_key, me_name = world_together.key(state), world_together.player(state)[1]
    with server.cond:
        world = server.worlds.get(link[0])
    if world is None:
        return
    with world.lock:
        theirs = _own(world).get("partner_link")
        ours = theirs is not None and tuple(theirs) == me_key
        if ours:
            world.partner = ""
            _own(world).pop("partner_link", None)
    if ours and _playing(state, link) is world:
        world_together.deliver(state, world, NOTICE, world_together._string(PARTED % me_name))


def gave(state, role, gain):
    """A gift to the role another account played: his entry for the giver
    rises as much (one bond, as both lists show it), in his account's world
    whether he plays or not."""
    me = world_together.player(state)[0]
    played = [(p[0], w) for _a, w in world_together._worlds(state)
              for p in [world_together._played(w)] if p is not None and p[1] == role]
    if not played or me == role:
        return
    world = max(played, key=lambda p: p[0])[1]
    with world.lock:
        entry = next((e for e in world.friends if e[0] == me), None)
        if entry is None:
            return
        flag, level, points, next_value, marriage = world_marriage.intimacy(entry)
        if flag != 1:
            flag, level, points, next_value = (1, world_marriage.FIRST_INTIMACY_LEVEL, 0,
                                               world_marriage.FIRST_INTIMACY_NEXT)
        entry[8] = [flag, level, points + gain, next_value, marriage]


def unwed(state):
    """{(role id, name)} of the roles other links play whose players have
    no partner (read before the session's own lock)."""
    out = set()
    if not _on(state):
        return out
    for other in world_together.others(state):
        role, name = world_together.player(other)[:2]
        with other.lock:
            free = not other.partner
        if free:
            out.add((role, name))
    return out


def offered(entries, unwed_now):
    """The friend entries with the proposal offered for each role another
    link plays unmarried (the session's own marriage takes it off all)."""
    out = []
    for e in entries:
        if (e[0], e[2]) in unwed_now:
            e = list(e)
            e[8] = list(e[8][:4]) + [1]
        out.append(e)
    return out
