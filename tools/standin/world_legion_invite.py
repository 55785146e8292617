"""Dawnwatch's invitation by name (the action list's legion option) to the
role another link plays (world_together.py's players, world_legion.py's
membership).

  0x381d invite, name of a player another link plays, from a player of
  Dawnwatch
      -> that link at once: 0x38f7 (Dawnwatch's id, u32 the inviter's role
         as the invitation's value, the text INVITED, u32 30 seconds); the
         inviter 0x381e: nothing. One in a legion already: 0x381e flag 1,
         IN_A_LEGION, and nothing sent. Any other name, or an inviter of no
         legion shared with other links, stays the script's
         (world_legion_manage.py)
  its answer (0x384c: the id, u32 that value, u32 0 accepts / 1 refuses;
  the client refuses at once while its "refuse legion invitations" setting
  is on)
      -> the script's answer as to Dawnwatch's own invitation (an accept
         joins the account to Dawnwatch, a plain member, position 5, where
         Dawnwatch's own makes him its vice commander); the inviter, while
         in the world, told by a system notice (0x4408: u8 kind, u16 0,
         text): JOINED_TOLD (kind 0, yellow) or REFUSED_TOLD (kind 1, red)
  from a member below the vice commander: 0x381e flag 1, NO_RIGHT of
  world_legion_manage.py, and nothing sent

The invitation waits on the invitee's session (under its lock) until he
answers it or a newer one from the same inviter comes; his login again
drops it.
"""

import struct

from game_server import encode_string as _string

INVITE, INVITE_ANSWERED, INVITATION, ANSWER, NOTICE = 0x381D, 0x381E, 0x38F7, 0x384C, 0x4408
INVITE_SECONDS = 30
INVITED = "%s invites you to join Dawnwatch. Will you join?"
IN_A_LEGION = "%s is in a legion already."
JOINED_TOLD = "%s joined Dawnwatch."
REFUSED_TOLD = "%s refused the invitation to Dawnwatch."
YELLOW, RED = 0, 1
MODULE = "world_legion_invite"



def _name(body):
    if len(body) < 2:
        return ""
    n = struct.unpack_from("<H", body)[0]
    return body[2:2 + n].decode("utf-8", "replace") if len(body) >= 2 + n else ""


def _in_a_legion(state):
    import world_legion
    return state.holds(world_legion.JOINED) or state.holds(world_legion.FOUNDED)


def answered(state, msg_type, frame):
    """An invitation between two links' players, or its answer's telling;
    True when answered here (the answer itself stays the script's)."""
    body = frame[12:]
    if msg_type == INVITE:
        return _invite(state, _name(body))
    if msg_type == ANSWER and len(body) >= 16:
        _told(state, struct.unpack_from("<I", body, 8)[0], struct.unpack_from("<I", body, 12)[0])
    return False


def _invite(state, name):
    import world_legion
    import world_together
    import world_legion_manage as manage
    if world_together.legion_of(state) != world_legion.NAME:
        return False
    peer = world_together.named(state, name)
    if peer is None:
        return False
    with state.lock:
        may = manage.manages(state)
    if not may:
        state.refuse(INVITE_ANSWERED, manage.NO_RIGHT)
        return True
    if _in_a_legion(peer):
        state.refuse(INVITE_ANSWERED, IN_A_LEGION % name)
        return True
    me = world_together.player(state)
    with peer.lock:
        invites = getattr(peer, "legion_invites", None)
        if invites is None:
            invites = peer.legion_invites = {}
        invites[me[0]] = world_together.key(state)
    world_together.deliver(state, peer, INVITATION, struct.pack("<QI", world_legion.LEGION_ID, me[0])
                           + _string(INVITED % me[1]) + struct.pack("<I", INVITE_SECONDS))
    state.send(INVITE_ANSWERED, b"")
    return True


def _told(state, value, answer):
    """The answer to an invitation of another link's: its inviter told."""
    import world_together
    with state.lock:
        inviter = (getattr(state, "legion_invites", None) or {}).pop(value, None)
    if inviter is None:
        return
    if answer == 0:
        _joined_as_member(state)
    peer = next((o for o in world_together.others(state) if world_together.key(o) == inviter), None)
    if peer is None:
        return
    name = world_together.player(state)[1]
    kind, text = (YELLOW, JOINED_TOLD) if answer == 0 else (RED, REFUSED_TOLD)
    world_together.deliver(state, peer, NOTICE, bytes([kind]) + struct.pack("<H", 0) + _string(text % name))


def _joined_as_member(state):
    """A player's invitation makes a plain member: the roster's own row, its
    information page and his row on the others' lists (the register) stand
    at that place, not at the vice commander's that Dawnwatch's own
    invitation gives, and his row starts with nothing given and no merit."""
    import world_legion_manage as manage
    with state.lock:
        kept = state.modules.setdefault(manage.MODULE, {})
        kept["own"], kept["by_a_player"] = manage.ORDINARY, True
