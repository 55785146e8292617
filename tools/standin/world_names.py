"""A role's name is its own in the sample world: the name check (0x2026),
the creation (0x2000) and the random name (0xd050) are answered by the
world itself, from the names the run's roles hold.

A name is held by every role an account lists: the sample's roles of each
account (world.py's role_holders: Aster and Lark of "sample1" and
"sample2", Thorne of "veteran", Wren of "newcomer" in a world started
with its role made), less those the account deleted, and the role an
account made in the run (any account's, a registered one's too) until it
is deleted. The world's other players (world_friends.known: Rowan, Bryn,
Perrin and the rest) hold theirs for good, as a friend's add, a foe mark
or an invitation by name would find them in place of a role so named. An account's own made role does not hold its name against the
account, as the creation makes that role anew. Names are compared without
regard to case, so "aster" is Aster's.

A fit name is 1 to LONGEST characters, each a letter or a digit (of any
script); anything else, bytes that are no UTF-8 included, is refused with
UNFIT. The answers' refusal forms (flag 1) are the ones the creation
screen reads:
  0x2027  the reason (the name check's message under the name)
  0x2001  u32 0, the reason (the creation refused, nothing made)
  0xd051  the reason (no free name left to offer)
The random name is the first of PROPOSED no role holds.
"""

import struct
import threading

from game_server import encode_string as _string
import world_base

NAME_CHECK, CREATE_ROLE, RANDOM_NAME = 0x2026, 0x2000, 0xD050
ASKED = (NAME_CHECK, CREATE_ROLE, RANDOM_NAME)
LONGEST = 6
TAKEN = "That name is taken."
UNFIT = "1 to 6 letters or digits."
NONE_FREE = "No free name is left."
PROPOSED = ("Wren", "Brook", "Fern", "Rowan", "Sorrel", "Tamsin", "Linden", "Hazel", "Alder", "Ember")
REFUSED = 1
# A check and the creation that follows it are one step for the run: two
# links cannot both take a free name.
_CLAIM = threading.Lock()


def unfit(name):
    """UNFIT for a name (bytes) the world does not take, else None."""
    try:
        text = name.decode("utf-8")
    except UnicodeDecodeError:
        return UNFIT
    if not 1 <= len(text) <= LONGEST or not all(c.isalnum() for c in text):
        return UNFIT
    return None


def listed(server, account):
    """The roles the account lists, in the list's order, as {"name",
    "nation", "profession", "gender", "level"}: from its world of the run
    (its deletions, the role it made), or as the sample starts it when it
    has not logged in."""
    base = server.script.get("role_holders", {}).get(account, [])
    with server.cond:
        world = server.worlds.get(account)
    if world is None:
        roles = server.script.get("world_state", {}).get("roles", {})
        return [dict(roles[str(r)]) for r in base if str(r) in roles]
    import world_state
    with world.lock:
        out = [dict(world.roles[r]) for r in base
               if r in world.roles and (r == world_base.NEW_ROLE_ID or world_state.DELETED % r not in world.given)]
        if (world.counters.get("made_role") and world_base.NEW_ROLE_ID in world.roles
                and world_base.NEW_ROLE_ID not in base):
            out.append(dict(world.roles[world_base.NEW_ROLE_ID]))
        return out


def summary(server, account):
    """The account's roles as a server list entry sums them up: (how many,
    the first's profession, 1 when its race is 1, 1 when its gender is 1);
    all 0 without a role."""
    roles = listed(server, account)
    if not roles:
        return (0, 0, 0, 0)
    first = roles[0]
    return (len(roles), int(first.get("profession", 0)), int(first.get("nation", 0) == 1),
            int(first.get("gender", 0) == 1))


def _held_by(server, account):
    return {r.get("name", "").casefold() for r in listed(server, account)}


def held(state):
    """Every name (folded) a role of the run holds against the state's
    account: its own made role left out."""
    server = state.conn.server
    with server.cond:
        accounts = set(server.script.get("role_holders", {})) | set(server.worlds)
    import world_friends
    names = {e[2].casefold() for e in world_friends.known()}
    for account in accounts:
        if account != state.account:
            names |= _held_by(server, account)
    own = set(server.script.get("role_holders", {}).get(state.account, [])) - {world_base.NEW_ROLE_ID}
    import world_state
    with state.lock:
        for role in own:
            if world_state.DELETED % role not in state.given and role in state.roles:
                names.add(state.roles[role].get("name", "").casefold())
    names.discard("")
    return names


def refusal(state, name):
    """Why the name cannot be the state's account's new role's, or None."""
    reason = unfit(name)
    if reason is None and name.decode("utf-8").casefold() in held(state):
        reason = TAKEN
    return reason


def _name_at(frame, offset):
    """The bytes of the protocol string at `offset` of the request's body,
    or None when the request ends inside it."""
    at = 12 + offset
    if at + 2 > len(frame):
        return None
    n = struct.unpack_from("<H", frame, at)[0]
    if at + 2 + n > len(frame):
        return None
    return frame[at + 2:at + 2 + n]



def answered(state, msg_type, frame):
    """Whether the world answered the request itself: a name check, a
    random name, a refused creation. A fit free name's creation is made
    here and answered by the script (True only when it was refused); a
    request cut short is left to the script as before."""
    if msg_type not in ASKED:
        return False
    if state.conn is None:
        # Answers encoded outside a session: no run to hold names.
        if msg_type == CREATE_ROLE:
            state.make_role(frame)
        return False
    import game_server
    import world_state
    with _CLAIM:
        if msg_type == RANDOM_NAME:
            taken = held(state)
            free = next((n for n in PROPOSED if n.casefold() not in taken), None)
            if free is None:
                state.send(RANDOM_NAME + 1, _string(NONE_FREE), REFUSED)
            else:
                state.send(RANDOM_NAME + 1, _string(free))
            return True
        if msg_type == NAME_CHECK:
            name = _name_at(frame, 4)
            reason = UNFIT if name is None else refusal(state, name)
            if reason is None:
                state.send(NAME_CHECK + 1, b"")
            else:
                state.send(NAME_CHECK + 1, _string(reason), REFUSED)
            return True
        made = world_state._created_role(frame)
        if made is None:
            return False
        account = game_server.request_string(frame, 4)
        reason = refusal(state, _name_at(frame, 4 + 2 + len(account) + 1) or b"")
        if reason is not None:
            state.send(CREATE_ROLE + 1, struct.pack("<I", 0) + _string(reason), REFUSED)
            return True
        state.make_role(frame)
        return False
