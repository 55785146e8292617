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
The one exception is the register (Server.players, under its own lock):
after each request a session writes its player there as he is (role,
name, profession, level, legion, his place and figures in it), and an
answer made under another session's lock reads it (Dawnwatch's roster);
no lock is ever taken while the register's is held, so that cannot wait
on anything either. The places (Server.places, under their own lock) hold
where each link's player stands for the others and what each was shown;
under their lock only links' sending is done (a link's send takes no other
lock), so one player's arrival, moves and leaving reach every other link
in the order they happened.

  the map ready (0x3417) on a plain map or the duel ground (a dungeon's,
  an event's or a fight's map is each session's own; a battlefield is
  its match's, world_battle_together.py)
      -> he gets each other link's player there (0x900e his role record:
         u32 role, name, u8 nation, u8 profession, u8 gender, u8 0, u8 0,
         ""; 0x9006 his unit: unit id of type 3, u16 x, u16 y in pixels,
         u8 facing, u32 role, u8 level, u16 0, u32 hp, u32 most, u32 mana,
         u32 most, u16 0, u8 1, u16 1000, u8 0) where he last stood, and
         they get his at his entry's cell; one of each role on a map, by
         who came first, and never one of the viewer's own role
  a movement report (0x9100) of the map he stands on
      -> 0x9111 to each player shown him: u16 x, u16 y, u8 facing, u16
         speed, u32 his role, u16 heading (0 to 359), the flag 1 a step
         (moving, or turning while walking), 0 a stop, 2 a stop facing
         the way turned to
  another map's entry, the roles, the login, a new login or his link's end
      -> 0x9007 (his unit id, u16 0, u16 0, u8 0) to each player he was
         shown

  a private line to the role another session plays
      -> that connection: 0x8004 on the private channel word under the
         sender's role id, name and nation, the server byte 0 (a player of
         this server: the whole action list on his name); the sender his
         echo 0x8001
  a line on the World (0x08000000) or Trade (0x80000000) channel
      -> every other session in the world that hears that channel (its
         channel mask, world_chat.heard)
  a line on the All channel (0x40000000)
      -> the same, of the sessions on the sender's map
  a mail to a name (world_mail.py) is refused unless a player bears it
      (bears): a role of the accounts, or a player of the world
  a mail to a role another account played (the latest to play it)
      -> kept for that account (post) until its own session takes it into
         its mailbox (collect), on its own connection's thread, at its next
         look at the inbox; a session of that account in the world is told
         its unread count at once (0x4a04)
  a mail to a role of the accounts no other account played yet
      -> kept for the role (post_to_role) until a session entered as it,
         of whichever account, takes it into its mailbox the same way; one
         playing it now is told its unread count
  the friend list
      -> a role of the accounts on it online while another session plays
         it, offline otherwise; an add by id or name finds such a role

  a team invitation (0xd014, u32 role id) to the role another session
  plays
      -> that connection: 0xd026 (u32 the inviter's role, his name, u8 15
         seconds); the inviter 0xd015 "Your team invitation was sent to
         <name>."; one to a mate of his team already: flag 1, IN_YOUR_TEAM
  its accept (0xd01a, u32 the inviter's role) on the invitee's link
      -> 0xd01b ""; the invitee joins the inviter's team (a new one of the
         two, the inviter leading), leaving any team of links he was in;
         every mate in the world gets the team's list 0xd028 (u32 leader,
         i16 n, n x (u32 role, name, u8 0, u8 online, u8 profession, i16
         level, map, server, u8 0)); the inviter gone meanwhile: flag 1,
         INVITER_GONE. Its refusal (0xd018): 0xd019 "", the invitation
         dropped
  the arrival (0x3417) of a player in a team of links
      -> the team's list to him and every mate in the world (the world's
         own team, Bryn's, no longer his)
  the accept of another team's invitation (Bryn's)
      -> he leaves his team of links first (its mates told as on a leave)
  a leave (0xd020) of a player in a team of links
      -> 0xd021 "", 0xd02b; a team left with one player is disbanded
         (0xd02b to him), a bigger one gets its list again (the first left
         leading). An accept or a leave of no team of links (Bryn's) is the
         script's (world_team.py, world_popups.py)
  every team's list a player of a team of links gets
      -> then each other mate's hit points, as his own HUD has them (0xd02e:
         u32 role, i8 2, u8 1 u32 hp, u8 2 u32 most)
  a worn piece of his asked from the view (0x220e, u32 role id, the
  8-byte item id, u32, u16)
      -> 0x220f: its detail as his worn list has it; one he no longer
         wears: flag 1, "That item is no longer there."
  a look at the role another session plays (0x2206, u32 role id)
      -> 0x2207: his id, name, gender, class, nation, power (as his bag
         weighs it), the pieces he wears (as his own worn list 0x2801 has
         them), his level and achievements, the actions shown; its line (0xd066) 0xd067 "<his map> traveller"
  a line on the Team channel (0x10000000)
      -> the team's other mates in the world who hear it; none outside a
         team of links
  a line on the Legion channel (0x20000000)
      -> every other session whose account is in the sender's legion:
         Dawnwatch joined (world_legion.py) by both; a legion founded at
         Warden Hale's has no other player
  Dawnwatch's member list (world_legion_manage.py)
      -> the other accounts' players in Dawnwatch while they are in the
         world (the register), after the sample's rows, online, at their
         level, profession and place; the member count with them

A team of links lasts on the server (Server.teams) through its players'
logins until they leave it; an invitation waits (Server.invites) until
it is answered or another comes.

A sparring challenge (0x5c30) to the role another link plays, its answer
(0x5c32) and the result window's leave (0x5c2b) are world_spar.py's.

deliver() is the one place a session sends to another connection: a chat
line does not reach an account that has its sender on its black list
(world_chat_black.py).

A look at the pet of the role another link plays (0x2214) is
world_pet_together.py's; the caravan's escort invitation (0xd085) naming
one, world_escort_together.py's.

A marriage proposal, its answer and the application of two links' players
are world_marriage_together.py's (asked first in answered()).

A team of links' dungeon run (world_team_dungeon.py) is a place too: the
players of one run are shown each other on its dungeon as on a plain map;
its questions and its call in are answered there. Dawnwatch's invitation
by name to another link's player is relayed by world_legion_invite.py.

A kick vote inside a run (0x430d, its question 0x430f and answers 0x4310)
is world_team_kick.py's; it takes the voted-out mate out of the team by
part(). A second arrival on a shared map's cell, or a revive at the gate
where another player stands, is put beside the first (world_arrivals.py).

Two links' players in the arena queue are matched with each other and
fight one fight (world_pvp_together.py).
Two in one battlefield's queue share one match (world_battle_together.py).
Both are paired here (pair()).
The members of one legion in its under-city see each other there (one
outside every legion stands there alone); its clock, quiz and end stay
each one's own.
The players on the world boss's map see each other there and fight one
boss (world_boss_together.py); those in the seal battle, the snow battle
and the quiz see each other there, and the snow battle's scores count
every link's snowballs (world_events_together.py).
"""

import struct
import time

from game_server import MAP_KIND_AT, encode_string as _string
from world_places import MAP_ID_AT, NAME_AT as MAP_NAME_AT
import world_maps

ENTER_GAME, LOG_OUT, BACK_TO_ROLES, MAP_ENTRY, MAP_READY_TYPE = 0x2006, 0x2008, 0x200C, 0x9001, 0x3417
CHAT_LINE, UNREAD_MAILS = 0x8004, 0x4A04
# The channel words every player in the world hears, and the one of the map.
WORLD_WIDE = (0x08000000, 0x80000000)
THIS_MAP = 0x40000000
# The channels only a team's or a legion's players share.
TEAM_LINE, LEGION_LINE = 0x10000000, 0x20000000
INVITE, INVITE_SENT, REFUSE, REFUSED, ACCEPT, ACCEPTED = 0xD014, 0xD015, 0xD018, 0xD019, 0xD01A, 0xD01B
LEAVE, LEFT, INVITATION, TEAM_LIST, DISBANDED = 0xD020, 0xD021, 0xD026, 0xD028, 0xD02B
INVITE_SECONDS = 15
# Another link's player on the map: his role record (0x900e) and unit entry
# (0x9006, a point in pixels), his moves (0x9111, by role id, as his client
# reports them in 0x9100: u16 map, u16 x, u16 y, u8 facing, u16 heading,
# u16 speed, the header's flag its mode) and his leaving (0x9007).
ROLE_RECORD, UNIT_ENTRY, UNIT_GONE, UNIT_MOVE, MOVE_REPORT = 0x900E, 0x9006, 0x9007, 0x9111, 0x9100
PLAYER_UNIT, LINK_UNIT_BASE = 3, 0x700000
# The map entry's cell (u16 x, u16 y, then the facing byte) and a cell's
# pixels; a plain map's scene kind (a dungeon's, an event's or a fight's
# map is each session's own).
ENTRY_CELL_AT, CELL, PLAIN = 8, 32, 0
# A report's modes (turn, moving, standing) and the moves they become:
# a step, a stop where he stands, a stop facing its way.
TURNED, MOVING, STANDING = 0, 1, 2
STEP, STOP, STOP_FACING = 1, 0, 2
SERVER_NAME, HOME_MAP = "Sample server", "Meadow"
# A player's view (0x2206 -> 0x2207) and its line (0xd066 -> 0xd067).
VIEW, VIEWED, VIEW_LINE, VIEW_LINE_TOLD = 0x2206, 0x2207, 0xD066, 0xD067
# A worn piece's detail asked from the view (u32 role, 8-byte item id, u32,
# u16) and its answer.
PIECE, PIECE_TOLD = 0x220E, 0x220F
# The team's state of a mate (0xd02e): his hit points now and most.
MATE_STATE, HP_KIND, MAX_HP_KIND = 0xD02E, 1, 2
INVITED = "Your team invitation was sent to %s."
IN_YOUR_TEAM = "%s is in your team already."
INVITER_GONE = "That player is no longer in the world."
# The byte after a chat line's nation: 0, a player of this server. The
# client reads a non-zero byte as one of another server and offers only
# his information and pet on his name.
SERVER_BYTE = 0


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
    elif msg_type == MOVE_REPORT:
        _moved(state, frame)
    if msg_type == MAP_READY_TYPE:
        # The client stands on the last map sent: the others there see him
        # once this request was answered (place).
        with state.lock:
            state.ready_at = (state.map_at, state.map_entries)
        import world_team_kick
        world_team_kick.arrived(state)
        # A player of a team of links arrives (a login again, another map):
        # the team's list to him and his mates, and the world's own team
        # (Bryn's) not his.
        team = team_of(state)
        if team:
            with state.lock:
                state.team = []
            _told(state, team)


def entered_map(state, body):
    """A map entry went out to the session (the caller holds its lock): its
    map is the entry's ids, kind and name (a road's destination is the
    meadow's scene under another name), the player at its cell, since now."""
    if len(body) >= MAP_NAME_AT + 2:
        n = struct.unpack_from("<H", body, MAP_NAME_AT)[0]
        state.map_at = (bytes(body[MAP_ID_AT:MAP_ID_AT + 4]), body[MAP_KIND_AT],
                        bytes(body[MAP_NAME_AT + 2:MAP_NAME_AT + 2 + n]))
        x, y = struct.unpack_from("<HH", body, ENTRY_CELL_AT)
        state.map_point = (x * CELL + CELL // 2, y * CELL + CELL // 2, body[ENTRY_CELL_AT + 4] & 3)
        state.map_entries += 1
        # The client's login clock starts again with the loading scene of
        # each map change (the snow battle's moments count from it).
        state.map_since = time.monotonic()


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
    (`hears(session, channel)`); the All channel only on the sender's map,
    the Team channel to his team's mates, the Legion channel to the players
    of his legion."""
    if channel not in WORLD_WIDE + (THIS_MAP, TEAM_LINE, LEGION_LINE):
        return
    with sender.lock:
        here = sender.map_at
    mates = {m["key"] for m in team_of(sender) or []}
    legion = legion_of(sender)
    body = line(channel, sender, text)
    for other in others(sender):
        with other.lock:
            there = other.map_at
        if channel == THIS_MAP and (here is None or there != here):
            continue
        if channel == TEAM_LINE and key(other) not in mates:
            continue
        if channel == LEGION_LINE and (legion is None or legion_of(other) != legion):
            continue
        if hears(other, channel):
            deliver(sender, other, CHAT_LINE, body)


def key(state):
    """The player a session is: (its account, the role it plays)."""
    with state.lock:
        return state.account, state.role


# ---- pairing: two links' players queued for the same thing share a match

def take_clock(session, clock):
    """Takes the session's timer of that key (the script's own end of his
    wait); False when it no longer runs (left, fired or the login ended)."""
    with session.lock:
        timer = session.timers.pop(clock, None)
    if timer is not None:
        timer.cancel()
    return timer is not None


def pair(state, books, queue, clock, refusal, answers, mark=None):
    """The session's player queues for `queue` (an arena's mode, a
    battlefield): matched with another link's player who waits for the
    same, or waiting himself.

    books(server) gives (waiting, matches), read under Server.cond:
    waiting (account, role) -> {"queue", "session"} of each link's player's
    last queue, valid while his `clock` runs; matches (account, role) ->
    the match both players' keys share. A match is {"seq", "keys" (the
    first to queue first), "sessions", `answers`: an empty set}. A match
    that carries a `mark` once it ended (the arena's "over") is dropped at
    the next queue, and one whose other left is marked "gone" as it is
    dropped.

    Returns (answered, match): his own match still open, the refusal
    (reply type, text) sent with flag 1 and (True, None); nobody to meet,
    he waits and (False, None): the script answers his queue; else (True,
    the new match), his and the other's wait over (the other's clock
    taken), what they are told the caller's."""
    server = _server(state)
    me = key(state)
    there = {key(o): o for o in others(state)}
    with server.cond:
        waiting, matches = books(server)
        match = matches.get(me)
        if match is not None:
            theirs = next(k for k in match["keys"] if k != me)
            ended = mark is not None and match.get(mark)
            if ended or there.get(theirs) is not match["sessions"][theirs]:
                if mark is not None and not ended:
                    # The other left the world: nothing to wait for.
                    match[mark] = "gone"
                del matches[me]
        open_match = me in matches
        candidates = [(k, w["session"]) for k, w in waiting.items()
                      if k != me and k[0] != me[0] and w["queue"] == queue and there.get(k) is w["session"]
                      and k not in matches]
        if not open_match:
            waiting.pop(me, None)
    if open_match:
        # His own question still open: the match stays whole, and no
        # made-up side of a second queue beside it.
        reply, text = refusal
        state.send(reply, _string(text), 1)
        return True, None
    # The first who still waits (his clock taken under his own lock, no
    # other held) is the other.
    peer = next((s for _k, s in candidates if take_clock(s, clock)), None)
    if peer is None:
        with server.cond:
            books(server)[0][me] = {"queue": queue, "session": state}
        return False, None
    theirs = key(peer)
    with server.cond:
        waiting, matches = books(server)
        waiting.pop(theirs, None)
        server.duels["seq"] = seq = server.duels.get("seq", 0) + 1
        match = {"seq": seq, "keys": (theirs, me), "sessions": {theirs: peer, me: state}, answers: set()}
        matches[theirs] = matches[me] = match
    return True, match


def legion_of(state):
    """The legion whose players share the session's Legion line: Dawnwatch
    once its account joined; None in none or in one it founded alone."""
    import world_legion
    if state.holds(world_legion.FOUNDED) or not state.holds(world_legion.JOINED):
        return None
    return world_legion.NAME


# ---- the register: each link's player as his own session last told it

def register(state):
    """The session's player into the register (Server.players) as he is
    after a request: read under the session's lock, then written under
    the register's; out of it once he left the world."""
    server = _server(state)
    if server is None or not hasattr(server, "players"):
        return
    import world_legion_manage
    legion = legion_of(state)
    with state.lock:
        account, there = state.account, state.in_world
        role, name, _nation, profession, level = player(state)
        position = world_legion_manage.own_position(state)
        funds, merit = world_legion_manage.own_figures(state)
        counts = {k: int(state.counters.get(k, 0))
                  for k in ("arena_points", "arena_wins", "battle_points", "battle_wins")}
        # The legion dungeon ranking's two numbers, as his own row has them.
        import world_dungeons
        counts.update(zip(world_dungeons.RECORD_KEYS, world_dungeons.legion_record(state)))
        # The achievement ranking's two numbers, as his own hub shows them.
        import world_rankings
        counts["achievement"] = int(state.wallet.get("achievement", 0))
        counts[world_rankings.BADGES] = int(state.value(world_rankings.BADGES))
    if account is None:
        return
    entry = {"session": state, "role": role, "name": name, "profession": profession, "level": level,
             "legion": legion, "position": position, "funds": funds, "merit": merit, "nation": _nation,
             "counts": counts}
    with server.players_lock:
        if there:
            server.players[account] = entry
        elif server.players.get(account, {}).get("session") is state:
            del server.players[account]


def legion_players(state, legion):
    """The register's entries of the other accounts' players in the world
    in that legion (not one playing the session's own role), by role id.
    Only the register's lock is taken, the innermost: this may be read
    under the session's own lock."""
    server = _server(state)
    if server is None or legion is None or not hasattr(server, "players"):
        return []
    with server.players_lock:
        entries = [e for account, e in server.players.items() if account != state.account and e["legion"] == legion]
    # A link gone, or a login replaced, takes its player out of the world.
    there = [e for e in entries if not getattr(e["session"].conn, "closed", True) and not e["session"].stopped.is_set()]
    return sorted((e for e in there if e["role"] != state.role), key=lambda e: e["role"])


def standings(state, figure, second):
    """(figure, second, player) of the other accounts' players in the world
    by those counts of theirs (the register's), for a ranking's rows (its
    lock the innermost: this may be read under the session's own lock)."""
    import world_people
    import world_rankings
    server = _server(state)
    if server is None or not hasattr(server, "players"):
        return []
    with server.players_lock:
        entries = [e for account, e in server.players.items() if account != state.account]
    return [(e["counts"].get(figure, 0), e["counts"].get(second, 0),
             world_people.Person(e["role"], e["name"], e["profession"], e["level"], e["nation"], 0, 0, 0,
                                 world_rankings.LINKED))
            for e in entries if e["role"] != state.role and not getattr(e["session"].conn, "closed", True)
            and not e["session"].stopped.is_set()]


def playing(state):
    """{role id: level} of the roles the other accounts' links play now,
    from the register (its lock the innermost: this may be read under the
    session's own lock)."""
    server = _server(state)
    if server is None or not hasattr(server, "players"):
        return {}
    with server.players_lock:
        entries = [e for account, e in server.players.items() if account != state.account]
    return {e["role"]: e["level"] for e in entries
            if not getattr(e["session"].conn, "closed", True) and not e["session"].stopped.is_set()}


# ---- each link's player on the others' maps

def place(state):
    """The session's player on his map as the others there see him (after
    each request and when his link ends): he stands on the plain map his
    client said ready until another entry, the roles, the login or the
    link's end takes him off it. What he and each other player there were
    shown is brought up to date (_shown)."""
    server = _server(state)
    if server is None or not hasattr(server, "places"):
        return
    import world_base
    import world_battle_together
    import world_team_dungeon
    role, name, nation, profession, level = player(state)
    legion = legion_of(state)
    with state.lock:
        account, there = state.account, state.in_world and not state.stopped.is_set()
        ready, entries, point = state.ready_at, state.map_entries, state.map_point
        gender = state.roles.get(role, {}).get("gender", 0)
        run = world_team_dungeon.run_of(state)
        battle = world_battle_together.shared(state, ready)
        city = under_city(ready[0] if ready is not None else None, legion)
    fight = getattr(state.conn, "combat", None)
    hp = fight.player_hp if fight is not None and fight.player else world_base.PLAYER_HP
    standing = (there and ready is not None and ready[1] == entries and ready[0] is not None
                and (world_maps.shared(ready[0][1]) or world_team_dungeon.shared(run, ready) or battle
                     or world_maps.together(ready[0][1]) or city is not None)
                and point is not None and account is not None)
    with server.places_lock:
        have = server.places.get(account)
        if not standing:
            if have is not None and have["session"] is state:
                del server.places[account]
        elif have is None or have["session"] is not state or have["arrival"] != ready:
            server.places_seq += 1
            server.places[account] = {
                "session": state, "arrival": ready, "map": (ready[0] + (battle,) if battle else city if city is not None
                                                              else world_team_dungeon.map_key(run, ready)),
                "seq": server.places_seq, "role": role,
                "unit": (LINK_UNIT_BASE + server.places_seq).to_bytes(7, "little") + bytes([PLAYER_UNIT]),
                "record": (struct.pack("<I", role) + _string(name) + bytes([nation & 0xFF, profession & 0xFF,
                                                                               gender & 0xFF, 0, 0]) + _string("")),
                "figures": (level & 0xFF, hp & 0xFFFFFFFF, world_base.PLAYER_MAX_HP),
                "at": point, "moving": False, "shown": {}}
        _shown(server)


def under_city(map_at, legion):
    """The places' key of a legion's under-city (map_at: a map entry's ids,
    kind and name, as entered_map keeps them): its members share their
    legion's (one outside every legion stands in his own); None on any
    other map."""
    import world_dungeons
    if legion is None or map_at is None or map_at[1] != world_dungeons.UNDER_CITY_KIND:
        return None
    return map_at + (("legion", legion),)


def _gone(entry):
    session = entry["session"]
    return session.stopped.is_set() or getattr(session.conn, "closed", True)


def _shown(server):
    """Under the places' lock: each player there is shown the others on his
    map, by when they arrived, one of each role and none of his own (the
    client knows a player by his role), and no more those who left. Leaves
    go before arrivals, so a second look of a player replaces the first."""
    for account in [a for a, e in server.places.items() if _gone(e)]:
        del server.places[account]
    entries = sorted(server.places.values(), key=lambda e: e["seq"])
    for viewer in entries:
        want, roles = {}, {viewer["role"]}
        for other in entries:
            if other is not viewer and other["map"] == viewer["map"] and other["role"] not in roles:
                roles.add(other["role"])
                want[other["seq"]] = other
        for seq in [q for q in viewer["shown"] if q not in want]:
            deliver(viewer["session"], viewer["session"], UNIT_GONE,
                    viewer["shown"].pop(seq) + struct.pack("<HHB", 0, 0, 0))
        for seq, other in want.items():
            if seq not in viewer["shown"]:
                viewer["shown"][seq] = other["unit"]
                deliver(other["session"], viewer["session"], ROLE_RECORD, other["record"])
                deliver(other["session"], viewer["session"], UNIT_ENTRY, _entry(other))
        # What his nearby list names beside the world's own players: a
        # whole new list, so a reader needs no lock of this module.
        viewer["session"].link_shown = [_listed(other) for other in want.values()]


def _listed(e):
    """(unit id, role id, name, nation, profession, level) of a link's
    player as the nearby list names him."""
    record = e["record"]
    n = struct.unpack_from("<H", record, 4)[0]
    at = 6 + n + 1
    return (int.from_bytes(e["unit"], "little"), e["role"], record[6:6 + n].decode("utf-8", "replace"),
            record[at], record[at + 1], e["figures"][0])


def _entry(e):
    """0x9006's body of a link's player where he last stood, standing, his
    hit points and mana as his own HUD has them."""
    import world_base
    x, y, facing = e["at"]
    level, hp, most = e["figures"]
    return (e["unit"] + struct.pack("<HHBIBHIIIIHBHB", x & 0xFFFF, y & 0xFFFF, facing & 0xFF, e["role"], level, 0,
                                    hp, most, world_base.PLAYER_MP, world_base.PLAYER_MAX_MP, 0, 1, 1000, 0))


def _moved(state, frame):
    """A movement report of the session's own link: where he stands now,
    and his step to every player shown him, as his client reports it (a
    turn while walking a step the new way, a turn standing a stop facing
    it). A report of another map than the one he stands on is dropped."""
    server = _server(state)
    if server is None or not hasattr(server, "places") or len(frame) < 12 + 11:
        return
    map_id, x, y, facing, heading, speed = struct.unpack_from("<HHHBhH", frame, 12)
    mode = frame[11]
    with state.lock:
        account = state.account
    with server.places_lock:
        e = server.places.get(account)
        if e is None or e["session"] is not state or struct.unpack_from("<H", e["map"][0])[0] != map_id:
            return
        kind = STEP if mode == MOVING or (mode == TURNED and e["moving"]) else (
            STOP_FACING if mode == TURNED else STOP)
        e["moving"] = kind == STEP
        e["at"] = (x, y, facing & 3)
        body = struct.pack("<HHBHIH", x, y, facing & 3, speed, e["role"], heading % 360)
        for viewer in server.places.values():
            if e["seq"] in viewer["shown"] and not _gone(viewer):
                deliver(state, viewer["session"], UNIT_MOVE, body, kind)


# ---- a team of two links' players

def _u32(body):
    return struct.unpack_from("<I", body)[0] if len(body) >= 4 else None


def answered(state, msg_type, frame):
    """A team request between the players of two links, answered here
    (True); False leaves it to the script (Bryn's team)."""
    body = frame[12:]
    import world_spar
    if msg_type in world_spar.TYPES and world_spar.answered(state, msg_type, frame):
        return True
    import world_pvp_together
    if world_pvp_together.answered(state, msg_type, frame):
        return True
    import world_battle_together
    if world_battle_together.answered(state, msg_type, frame):
        return True
    import world_marriage_together
    if world_marriage_together.answered(state, msg_type, frame):
        return True
    import world_pet_together
    if world_pet_together.answered(state, msg_type, frame):
        return True
    import world_escort_together
    if world_escort_together.answered(state, msg_type, frame):
        return True
    if msg_type == INVITE and _u32(body) is not None:
        return _invite(state, _u32(body))
    if msg_type in (ACCEPT, REFUSE) and _u32(body) is not None:
        return _answer(state, _u32(body), msg_type == ACCEPT)
    if msg_type == LEAVE:
        return _leave(state)
    if msg_type in (VIEW, VIEW_LINE) and _u32(body) is not None:
        return _viewed(state, msg_type, _u32(body))
    if msg_type == PIECE and len(body) >= 12:
        return _piece(state, _u32(body), body[4:12].hex())
    import world_legion_invite
    import world_team_dungeon
    import world_team_kick
    return (world_team_dungeon.answered(state, msg_type, frame)
            or world_team_kick.answered(state, msg_type, frame)
            or world_legion_invite.answered(state, msg_type, frame))


def _piece(state, role, wanted):
    """A worn piece of the role another link plays, asked from his view:
    its detail as his own worn list has it (his refining, his sockets);
    one he no longer wears refused. False for any other role (the
    script's players)."""
    peer = next((o for o in others(state) if player(o)[0] == role), None)
    if peer is None:
        return False
    import game_server
    import world_items
    records = _worn_records(peer)
    with peer.lock:
        record = world_items.record_of(records, wanted)
        body = (game_server.encode_body(world_items.record_detail(record, peer), None, peer)
                if record is not None else None)
    if body is None:
        import world_mail
        state.refuse(PIECE_TOLD, world_mail.GONE)
    else:
        state.send(PIECE_TOLD, body)
    return True


def _viewed(state, msg_type, role):
    """A look at the role another link plays (his view, or its line of
    text), answered as he plays now: his name, gender, class, nation,
    power, the pieces he wears, level and achievements, the actions shown. False
    for any other role (the script's players)."""
    peer = next((o for o in others(state) if player(o)[0] == role), None)
    if peer is None:
        return False
    if msg_type == VIEW_LINE:
        with peer.lock:
            place = peer.map_at[2].decode("utf-8", "replace") if peer.map_at is not None else HOME_MAP
        state.send(VIEW_LINE_TOLD, _string("%s traveller" % place))
        return True
    role, name, nation, profession, level = player(peer)
    worn = _worn(peer)
    with peer.lock:
        gender = peer.roles.get(role, {}).get("gender", 0)
    power = power_of(peer)
    achievements = _figure(peer, "achievement")
    body = (struct.pack("<I", role) + _string(name) + bytes([gender & 0xFF, profession & 0xFF, nation & 0xFF])
            + struct.pack("<III", power, 0, 0) + worn + struct.pack("<HIB", level & 0xFFFF, achievements, 0))
    state.send(VIEWED, body)
    return True


def _worn(peer):
    """u16 n and the pieces the session's player wears (each its position
    and its record), as his own worn list (0x2801) shows them: what he put
    on and took off since, the world's served list before he asked."""
    import game_server
    records = _worn_records(peer)
    with peer.lock:
        return game_server.encode_body([{"u16": len(records)}] + [f for r in records for f in r], None, peer)


def _worn_records(peer):
    """The records of the pieces the session's player wears, by position
    (a copy: his own session changes its list)."""
    import world_items
    server = _server(peer)
    served = world_items.served_worn(server.script.get("replies", {})) if server is not None else None
    with peer.lock:
        data = peer.modules.get(world_items.MODULE, {})
        return sorted(list(data["worn"] if "worn" in data else served or []), key=lambda r: r[0]["u16"])


def power_of(session):
    """The session's power as its own bag weighs it (his view's, the
    sparring's)."""
    import world_base
    import world_inventory
    return _figure(session, world_base.power_item(world_inventory.POWER)["state"])


def _figure(session, name):
    """A number of the session's world (its power, its achievements), 0
    where its world keeps none."""
    try:
        return int(session.value(name)) & 0xFFFFFFFF
    except (KeyError, ValueError, TypeError):
        return 0


def team_of(state):
    """The members of the session's team of links (a copy, its leader
    first), or None."""
    server, me = _server(state), key(state)
    if server is None:
        return None
    with server.cond:
        team = next((t for t in server.teams if any(m["key"] == me for m in t)), None)
        return [dict(m) for m in team] if team is not None else None


def _member(state):
    role, name, _nation, profession, level = player(state)
    return {"key": key(state), "role": role, "name": name, "profession": profession, "level": level}


def _invite(state, role):
    peer = next((o for o in others(state) if player(o)[0] == role), None)
    if peer is None:
        return False
    name = player(peer)[1]
    if key(peer) in {m["key"] for m in team_of(state) or []}:
        state.send(INVITE_SENT, _string(IN_YOUR_TEAM % name), 1)
        return True
    with _server(state).cond:
        _server(state).invites[key(peer)] = key(state)
    me = player(state)
    body = struct.pack("<I", me[0]) + _string(me[1]) + bytes([INVITE_SECONDS])
    # Not under a timed offer's box of his (world_state.ask_question).
    peer.ask_question("team", INVITE_SECONDS, lambda: deliver(state, peer, INVITATION, body))
    state.send(INVITE_SENT, _string(INVITED % name))
    return True


def _answer(state, inviter_role, accept):
    server, me = _server(state), key(state)
    if server is None:
        return False
    with server.cond:
        inviter = server.invites.get(me)
        if inviter is None or inviter[1] != inviter_role:
            # Another team's accept (Bryn's, the script's) takes him out of
            # his team of links.
            before = _without(server, me) if accept else None
            inviter = None
        else:
            del server.invites[me]
    if inviter is None:
        _told(state, before)
        return False
    state.question_answered("team")
    if not accept:
        state.send(REFUSED, _string(""))
        return True
    leader = next((o for o in others(state) if key(o) == inviter), None)
    if leader is None:
        state.send(ACCEPTED, _string(INVITER_GONE), 1)
        return True
    joining, heading = _member(state), _member(leader)
    with server.cond:
        before = _without(server, me)
        team = next((t for t in server.teams if any(m["key"] == inviter for m in t)), None)
        if team is None:
            team = [heading]
            server.teams.append(team)
        team.append(joining)
    state.send(ACCEPTED, _string(""))
    _told(state, before)
    _told(state, team_of(state))
    return True


def _without(server, me):
    """Takes the player out of his team of links (the caller holds cond):
    the players left in it (one alone once the team ended with him gone),
    None when he had none."""
    team = next((t for t in server.teams if any(m["key"] == me for m in t)), None)
    if team is None:
        return None
    team[:] = [m for m in team if m["key"] != me]
    if len(team) > 1:
        return [dict(m) for m in team]
    server.teams.remove(team)
    return [dict(m) for m in team]


def _leave(state):
    server = _server(state)
    if server is None:
        return False
    with server.cond:
        before = _without(server, key(state))
    if before is None:
        return False
    state.send(LEFT, _string(""))
    state.send(DISBANDED, b"")
    _told(state, before)
    return True


def part(state, who):
    """Takes the player `who` (a key) out of his team of links, its players
    left told (a kick vote's end): whether he was in one."""
    server = _server(state)
    if server is None:
        return False
    with server.cond:
        before = _without(server, who)
    _told(state, before)
    return before is not None


def _told(state, team):
    """Every player of a team in the world gets its list, or, left alone,
    its end."""
    if not team:
        return
    there = {key(o): o for o in others(state) + [state]}
    if len(team) == 1:
        alone = there.get(team[0]["key"])
        if alone is not None:
            deliver(state, alone, DISBANDED, b"")
        return
    body = team_list(team, there)
    # The list holds no hit points: each mate's follow, as his own HUD has
    # them, or his head shows an empty bar.
    lives = [(m["key"], mate_state(m["role"], there[m["key"]])) for m in team if m["key"] in there]
    for m in team:
        other = there.get(m["key"])
        if other is not None:
            deliver(state, other, TEAM_LIST, body)
            for mate, life in lives:
                if mate != m["key"]:
                    deliver(state, other, MATE_STATE, life)


def mate_state(role, session):
    """0xd02e's body for a mate: his hit points now (as his fight keeps
    them) and most."""
    import world_base
    fight = getattr(session.conn, "combat", None)
    hp = fight.player_hp if fight is not None and fight.player else world_base.PLAYER_HP
    return struct.pack("<IBBIBI", role, 2, HP_KIND, hp & 0xFFFFFFFF, MAX_HP_KIND, world_base.PLAYER_MAX_HP)


def team_list(team, there):
    """0xd028's body: the leader, then each member as he plays now (at
    his level and on his map while in the world)."""
    out = struct.pack("<Ih", team[0]["role"], len(team))
    for m in team:
        session = there.get(m["key"])
        level, place = m["level"], HOME_MAP
        if session is not None:
            level = player(session)[4]
            with session.lock:
                if session.map_at is not None:
                    place = session.map_at[2].decode("utf-8", "replace")
        out += (struct.pack("<I", m["role"]) + _string(m["name"]) + bytes([0, 1 if session is not None else 0,
                                                                            m["profession"] & 0xFF])
                + struct.pack("<h", level) + _string(place) + _string(SERVER_NAME) + b"\x00")
    return out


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


def bears(state, name):
    """Whether a player of the world is called `name`: a role of the
    sample accounts or one an account made, one another session plays, or
    one of the world's other players (world_people.py, Somchai)."""
    import world_base
    import world_chat
    import world_people
    if not name:
        return False
    if (world_people.by_name(name) is not None or name in world_base.PLAYERS or name == world_chat.THAI_NAME
            or any(r[5] == name for r in world_base.ROLES + [world_base.MADE_ROLE])):
        return True
    if any(player(o)[1] == name for o in others(state)):
        return True
    for world in [state] + [w for _a, w in _worlds(state)]:
        with world.lock:
            if any(entry.get("name") == name for entry in world.roles.values()):
                return True
    return False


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


def known_role(state, name):
    """The folded name of the role of the accounts called `name` (without
    regard to case, as role names are compared), or None: a sample role
    no deletion took or a role an account made (world_names.listed)."""
    import world_names
    server = _server(state)
    if server is None or not name:
        return None
    with server.cond:
        accounts = set(server.script.get("role_holders", {})) | set(server.worlds)
    folded = name.casefold()
    for account in accounts:
        if any(r.get("name", "").casefold() == folded for r in world_names.listed(server, account)):
            return folded
    return None


def _role_key(folded):
    return ("role", folded)


def post_to_role(state, folded, letter):
    """A mail to a role no other account has played yet, kept for the role
    itself until a session entered as it collects it (whichever account
    holds it); one playing it now is told its unread count."""
    server = _server(state)
    if server is None:
        return
    with server.cond:
        server.posted.setdefault(_role_key(folded), []).append(letter)
    import world_mail
    for other in others(state):
        if player(other)[1].casefold() == folded:
            deliver(state, other, UNREAD_MAILS, struct.pack("<H", world_mail.unread_after(other) & 0xFFFF))


def _keys(state):
    """Where the session's mails wait: its account's, and its role's while
    it is in the world as it."""
    keys = [state.account]
    with state.lock:
        there = state.in_world
    name = player(state)[1] if there else ""
    return keys + ([_role_key(name.casefold())] if name else [])


def waiting(state):
    """How many mails wait for the session's account and role."""
    server = _server(state)
    if server is None or state.account is None:
        return 0
    keys = _keys(state)
    with server.cond:
        return sum(len(server.posted.get(k, [])) for k in keys)


def collect(state):
    """The mails waiting for the session's account and role, taken off the
    way (each once); the caller puts them into its mailbox."""
    server = _server(state)
    if server is None or state.account is None:
        return []
    keys = _keys(state)
    with server.cond:
        return [letter for k in keys for letter in server.posted.pop(k, [])]
