"""The players of one sample world meet: every connection's login is one
player of the same world, and what one says or sends to another reaches
him (world_chat.py, world_friends.py, world_mail.py ask this module).

A session (world_state.WorldState) is in the world from its role's entry
(0x2006) until its connection ends, a new login replaces it, or it goes
back to the roles (0x200c) or logs out (0x2008); it stands on the map of
the last map entry (0x9001) sent to it. Two connections share only what
game_server.Server keeps for every link: the connection list and each
account's last world (read under the server's lock, Server.cond), and the
mails on their way (Server.posted, under the same lock). A session's own
values are read under its own lock, never while another lock is held, so
two players asking about each other at once cannot wait on each other.

  a private line to the role another session plays
      -> that connection: 0x8004 on the private channel word under the
         sender's role id, name and nation; the sender his echo 0x8001
  a line on the World (0x08000000) or Trade (0x80000000) channel
      -> every other session in the world that hears that channel (its
         channel mask, world_chat.heard)
  a line on the All channel (0x40000000)
      -> the same, of the sessions on the sender's map
  a mail to a role another account played (the latest to play it)
      -> kept for that account (post) until its own session takes it into
         its mailbox (collect), on its own connection's thread, at its next
         look at the inbox; a session of that account in the world is told
         its unread count at once (0x4a04)
  the friend list
      -> a role of the accounts on it online while another session plays
         it, offline otherwise; an add by id or name finds such a role

deliver() is the one place a session sends to another connection: a chat
line does not reach an account that has its sender on its black list
(world_chat_black.py).
"""

import struct
import time

from game_server import MAP_KIND_AT
from world_places import MAP_ID_AT, NAME_AT as MAP_NAME_AT

ENTER_GAME, LOG_OUT, BACK_TO_ROLES, MAP_ENTRY = 0x2006, 0x2008, 0x200C, 0x9001
CHAT_LINE, UNREAD_MAILS = 0x8004, 0x4A04
# The channel words every player in the world hears, and the one of the map.
WORLD_WIDE = (0x08000000, 0x80000000)
THIS_MAP = 0x40000000
SERVER_BYTE = 1


def heard(state, msg_type, frame):
    """A request of the session's own link: its role enters the world, or
    leaves it for the roles or the login."""
    if msg_type == ENTER_GAME:
        with state.lock:
            state.in_world = True
            state.played_at, state.played_role = time.monotonic(), state.role
    elif msg_type in (LOG_OUT, BACK_TO_ROLES):
        with state.lock:
            state.in_world = False


def entered_map(state, body):
    """A map entry went out to the session (the caller holds its lock): its
    map is the entry's ids, kind and name (a road's destination is the
    meadow's scene under another name)."""
    if len(body) >= MAP_NAME_AT + 2:
        n = struct.unpack_from("<H", body, MAP_NAME_AT)[0]
        state.map_at = (bytes(body[MAP_ID_AT:MAP_ID_AT + 4]), body[MAP_KIND_AT],
                        bytes(body[MAP_NAME_AT + 2:MAP_NAME_AT + 2 + n]))


def _server(state):
    conn = getattr(state, "conn", None)
    return getattr(conn, "server", None)


def player(state):
    """(role id, name, nation, profession, level) of the role the session
    plays, read under its lock."""
    with state.lock:
        entry = state.roles.get(state.role, {})
        return (state.role, entry.get("name", ""), entry.get("nation", 0), entry.get("profession", 0),
                entry.get("level", 1))


def others(state):
    """The other sessions in the world now, each link's newest."""
    server = _server(state)
    if server is None:
        return []
    with server.cond:
        links = [(c, c.state) for c in server.connections]
    out = []
    for conn, other in links:
        if other is None or other is state or conn.closed or other.stopped.is_set():
            continue
        with other.lock:
            there = other.in_world
        if there:
            out.append(other)
    return out


def named(state, name):
    """The other session in the world whose role is called `name`, or None."""
    return next((o for o in others(state) if name and player(o)[1] == name), None)


def deliver(sender, receiver, msg_type, body, flag=0):
    """What one player's doing sends to another's connection; a chat line
    not to one who has the sender on his black list."""
    if msg_type == CHAT_LINE:
        import world_chat_black
        if not world_chat_black.hears_from(receiver, player(sender)[0]):
            return
    receiver.send(msg_type, body, flag)


def _string(text):
    data = text.encode("utf-8")
    return struct.pack("<H", len(data)) + data + b"\x45"


def line(channel, sender, text):
    """A chat line (0x8004's body) said by the sender's role."""
    role, name, nation = player(sender)[:3]
    return (struct.pack("<II", channel & 0xFFFFFFFF, role) + b"\x00" + _string(name) + _string(text)
            + bytes([nation & 0xFF, SERVER_BYTE]))


def whisper(sender, receiver, text):
    """A private line to another player: his connection hears it."""
    import world_chat
    deliver(sender, receiver, CHAT_LINE, line(world_chat.PRIVATE, sender, text))


def say(sender, channel, text, hears):
    """A line on a shared channel to every other player who hears it
    (`hears(session, channel)`); the All channel only on the sender's map."""
    if channel not in WORLD_WIDE and channel != THIS_MAP:
        return
    with sender.lock:
        here = sender.map_at
    body = line(channel, sender, text)
    for other in others(sender):
        with other.lock:
            there = other.map_at
        if channel == THIS_MAP and (here is None or there != here):
            continue
        if hears(other, channel):
            deliver(sender, other, CHAT_LINE, body)


# ---- roles of the accounts (the friend list, the mail)

def _worlds(state):
    """(account, its last world) of every account but the session's own."""
    server = _server(state)
    if server is None:
        return []
    with server.cond:
        return [(a, w) for a, w in server.worlds.items() if a != state.account]


def _played(world):
    """(when its role last entered, role id, its name now) of an account's
    last world (a login not yet in the world carries its last login's),
    None when none entered."""
    with world.lock:
        if world.played_at is None:
            return None
        return world.played_at, world.played_role, world.roles.get(world.played_role, {}).get("name", "")


def account_of(state, name):
    """The other account whose role called `name` entered the world last,
    or None."""
    found = [(p[0], account) for account, world in _worlds(state)
             for p in [_played(world)] if p is not None and p[2] == name]
    return max(found)[1] if found else None


def account_role(state, role, name):
    """A friend entry (world_friends.py's layout) of the role another
    account played last, by id (role not 0) or name; None when none did."""
    import world_base
    best = None
    for _account, world in _worlds(state):
        p = _played(world)
        if p is None or not ((role and p[1] == role) or (not role and name and p[2] == name)):
            continue
        if best is None or p[0] > best[0]:
            best = (p[0], world)
    if best is None:
        return None
    with best[1].lock:
        role_id = best[1].played_role
        entry = best[1].roles.get(role_id, {})
        name, nation, profession, level = (entry.get("name", ""), entry.get("nation", 0), entry.get("profession", 0),
                                           entry.get("level", 1))
    home = next((r[6] for r in world_base.played_roles() if r[0] == role_id), "Meadow")
    return [role_id, nation, name, 0, profession, level, home, 0, [0, 0, 0, 0, 0]]


def presence(state):
    """{(role id, name): level} of the roles other sessions play now (read
    before the session's own lock is taken)."""
    return {(p[0], p[1]): p[4] for p in map(player, others(state))}


def with_presence(state, entries, online):
    """The friend entries with each role of the accounts online as
    `online` (presence) has it, at the level it plays at."""
    out = []
    for e in entries:
        if e[0] in state.roles:
            e = list(e)
            level = online.get((e[0], e[2]))
            e[3] = 1 if level is not None else 0
            if level is not None:
                e[5] = level
        out.append(e)
    return out


# ---- mails on their way

def post(state, account, letter):
    """A mail for the account, kept until its own session collects it; a
    session of it in the world is told its unread count."""
    server = _server(state)
    if server is None:
        return
    with server.cond:
        server.posted.setdefault(account, []).append(letter)
    import world_mail
    for other in others(state):
        if other.account == account:
            deliver(state, other, UNREAD_MAILS, struct.pack("<H", world_mail.unread_after(other) & 0xFFFF))


def waiting(state):
    """How many mails wait for the session's account."""
    server = _server(state)
    if server is None or state.account is None:
        return 0
    with server.cond:
        return len(server.posted.get(state.account, []))


def collect(state):
    """The mails waiting for the session's account, taken off the way (each
    once); the caller puts them into its mailbox."""
    server = _server(state)
    if server is None or state.account is None:
        return []
    with server.cond:
        return server.posted.pop(state.account, [])
