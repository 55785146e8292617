"""The sample world's friend, black and foe lists (--friends), merged into
world.py's script: three friends (Rowan online, Mira offline for a day,
Tobin gone for a month), a black list of two (one of each nation), two
foes (one whose time is unknown), adds of the players the world knows and
deletes kept by the account (the friends in world_state.py, the black
list and the foes here), the name "Nobody" refused, and a friend call
that is refused.

Written from the wire layouts of the friend-list messages:
  0xd004 list, u8 kind (0 friends, 1 black list), u8 1 -> 0xd005: u8 kind,
                          u16 count, count x (u32 role id, u8 nation, name,
                          u8 online, u8 profession, u16 level, text, u8 0,
                          fourth-column text, u32 hours offline; friends
                          then: u8 intimacy flag, u16 intimacy level, u32
                          value, u32 next-level value, u8 marriage flag);
                          a role of the sample accounts online while
                          another link plays it, at its level
  0x2200 add, u8 kind, u32 role id, name, u8 list kind -> 0x2201: u8 0;
                          the player the world knows by that id (kind 0,
                          an accepted request) or name (kind 1) joins the
                          session's friends (list kind 0) or black list
                          (list kind 1); one it does not know ("Nobody"
                          among them), or one already there: flag 1 and
                          why; a role another account played (the latest
                          to play it, world_together.py) is found too
  0x2202 delete, u32 role id, u8 list kind -> 0x2203: u8 0; the player
                          leaves that list; one not on the black list:
                          flag 1 and why
  0xd061 foe list         -> 0xd062: u32 count, count x (u32 role id, u8
                          profession, u16 level, u8 online, name, fourth-column
                          text, i32 seconds, -1 unknown)
  0x2210 add foe, u8 0 + u32 role id or u8 1 + name -> 0x2211: a text;
                          the player the world knows by that id or name
                          joins the session's foes (online as the world
                          has him; while online his seconds count from
                          the mark, offline -1); one it does not know:
                          flag 1 and why
  0x2212 delete foe, u32 role id -> 0x2213: a text; the foe leaves the
                          session's foes; one not there: flag 1 and why
  0x4312 call a friend in, u32 role id, name -> 0x4313: flag 1, NOT_IN_INSTANCE
  0x2206 view, u32 role id -> 0x2207 (world_mail.py's layout): every player
                          a list shows but Rowan (world_mail.py dresses
                          him), as the lists have him, wearing nothing
  0xd066 line, u32 role id -> 0xd067: that player's home
"""

import time

from world_base import extend, success
import world_people

FRIENDS_KIND, BLACK_KIND = 0, 1


def entry(name, online, hours, *rest):
    """A list entry of the world's player of that name (world_people.py):
    role id, nation, name, online, profession, level, fourth column, hours
    offline, then `rest`."""
    p = world_people.by_name(name)
    return (p.role, p.nation, p.name, online, p.profession, p.level, p.home, hours) + rest


# (online, hours offline, (intimacy flag, level, value, next value,
# marriage flag)): Rowan may be proposed to once the role has no partner.
FRIENDS = [
    entry("Rowan", 1, 0, (1, 2, 300, 1000, 1)),
    entry("Mira", 0, 24, (0, 0, 0, 0, 0)),
    entry("Tobin", 0, 721, (1, 1, 1000, 1000, 0)),
]
BLACK = [entry("Vesk", 1, 0), entry("Grell", 0, 5)]


def foe(name, online, seconds):
    """role id, profession, level, online, name, fourth column, seconds"""
    role, _nation, name, online, profession, level, home, _hours = entry(name, online, 0)
    return (role, profession, level, online, name, home, seconds)


FOES = [foe("Korr", 1, 3900), foe("Sable", 0, -1)]
NOBODY = "No player is called Nobody."
NOT_IN_INSTANCE = "You can call friends in only inside an instance."
FOE_ADDED = "The player is now on your foe list."
FOE_REMOVED = "The player left your foe list."
NOT_A_FOE = "That player is not on your foe list."
NOT_BLACKED = "That player is not on your black list."
# The fourth column's home names the nation of a foe record (which
# carries none).
NATION_OF_HOME = {"Meadow": 1, "Ridge": 2}


def friend_entry(e, married=False):
    """One friend list entry's body items; a married role is offered no
    proposal."""
    role, nation, name, online, profession, level, fourth, hours = e[:8]
    flag, lv, value, next_value, marriage = e[8]
    marriage = 0 if married else marriage
    return [{"u32": role}, {"u8": nation}, {"str": name}, {"u8": online}, {"u8": profession},
            {"u16": level}, {"str": ""}, {"u8": 0}, {"str": fourth}, {"u32": hours},
            {"u8": flag}, {"u16": lv}, {"u32": value}, {"u32": next_value}, {"u8": marriage}]


def friends_body(entries, married=False):
    """The session's friends (world_state.py's "friends") as the list's
    count and entries."""
    body = [{"u16": len(entries)}]
    for e in entries:
        body += friend_entry(e, married)
    return body


# The players of the world an add can find (by id or by name), as friend
# entries: whoever a list shows as it shows him, then every other player of
# the world (world_people.py: the rankings' too); Dara is offline.
def known():
    out = [list(e) for e in FRIENDS]
    for e in BLACK:
        if not any(k[2] == e[2] for k in out):
            out.append(list(e) + [[0, 0, 0, 0, 0]])
    for role, profession, level, online, name, fourth, _seconds in FOES:
        if not any(k[2] == name for k in out):
            out.append([role, NATION_OF_HOME.get(fourth, 1), name, online, profession, level, fourth, 0,
                        [0, 0, 0, 0, 0]])
    listed = {k[2] for k in out}
    for p in world_people.everyone():
        if p.name not in listed:
            out.append(list(entry(p.name, 0 if p.name == "Dara" else 1, 0)) + [[0, 0, 0, 0, 0]])
    return out


def find(role, name):
    """The known player of that id (or, with no id, that name), or None."""
    for e in known():
        if (role and e[0] == role) or (not role and name and e[2] == name):
            return e
    return None


def player_list(kind, entries=None):
    if entries is None:
        entries = FRIENDS if kind == FRIENDS_KIND else BLACK
    body = [{"u8": kind}, {"u16": len(entries)}]
    for e in entries:
        role, nation, name, online, profession, level, fourth, hours = e[:8]
        body += [{"u32": role}, {"u8": nation}, {"str": name}, {"u8": online}, {"u8": profession},
                 {"u16": level}, {"str": ""}, {"u8": 0}, {"str": fourth}, {"u32": hours}]
        if kind == FRIENDS_KIND:
            flag, lv, value, next_value, marriage = e[8]
            body += [{"u8": flag}, {"u16": lv}, {"u32": value}, {"u32": next_value}, {"u8": marriage}]
    return body


MODULE = "world_friends"


def foes(state):
    """The session's foes: the sample's, then those the player added, less
    those the player removed."""
    kept = state.modules.get(MODULE, {}) if state is not None else {}
    gone = set(kept.get("foes_gone", []))
    return [f for f in FOES + [tuple(f) for f in kept.get("foes", [])] if f[0] not in gone]


def _met(state, f):
    """A foe the player marked as the list shows him: while he is online,
    the seconds since he was marked (when the two last met); offline, time
    unknown (-1), as an offline foe of the sample's."""
    marked = state.modules.get(MODULE, {}).get("foes_marked", {}).get(str(f[0])) if state is not None else None
    if marked is None:
        return f
    return f[:6] + ((max(0, int(time.monotonic() - marked)) if f[3] else -1),)


def blacked(state):
    """The session's black list: the sample's until the player changes it."""
    kept = state.modules.get(MODULE, {}) if state is not None else {}
    return [tuple(e) for e in kept["black"]] if "black" in kept else list(BLACK)


def items(state, what):
    """"foes": the foe list's body, the foes the player added after the
    sample's; "black": the black list's, in the order the players joined."""
    if what == "foes":
        import world_together
        # A role of the accounts is online while another link plays it, at
        # the level it plays at (the register may be read under this lock).
        playing = world_together.playing(state)
        return foe_list([_met(state, f if f[0] not in playing_roles(playing) else
                              (f[0], f[1], playing.get(f[0], f[2]), 1 if f[0] in playing else 0) + tuple(f[4:]))
                         for f in foes(state)])
    if what == "black":
        return player_list(BLACK_KIND, blacked(state))
    raise ValueError("the friends hold no list %r" % what)


def _foe_asked(body):
    """(role id, name) of an add-foe request: by id (u8 0, u32) or by name
    (u8 1, string); (0, "") when it is cut short."""
    if len(body) >= 5 and body[0] == 0:
        return int.from_bytes(body[1:5], "little"), ""
    if len(body) >= 3 and body[0] == 1:
        n = int.from_bytes(body[1:3], "little")
        if len(body) >= 3 + n:
            return 0, body[3:3 + n].decode("utf-8", "replace")
    return 0, ""


def _list_asked(body):
    """(role id, name) of an add to a list (u8 kind, u32 role id, name, u8
    list kind): the id for kind 0, the name for kind 1; (0, "") when it is
    cut short."""
    if len(body) < 7:
        return 0, ""
    role, n = int.from_bytes(body[1:5], "little"), int.from_bytes(body[5:7], "little")
    name = body[7:7 + n].decode("utf-8", "replace")
    return (0, name) if body[0] == 1 else (role, "")


def _role_asked(body):
    return int.from_bytes(body[0:4], "little") if len(body) >= 4 else 0


def run(state, action, request, reply_type):
    """"foe": the known player the request names joins the session's foes
    (once), with the server's text; an unknown one is refused with why.
    "unfoe": the foe of that id leaves them. "black" and "unblack": the
    same for the black list."""
    what = action.get("what")
    body = request[12:] if request is not None else b""
    if what == "unfoe":
        return _unfoe(state, _role_asked(body), reply_type)
    if what == "black":
        return _black(state, *_list_asked(body), reply_type)
    if what == "unblack":
        return _unblack(state, _role_asked(body), reply_type)
    if what != "foe":
        raise ValueError("the friends have no operation %r" % what)
    role, name = _foe_asked(body)
    e = find(role, name)
    if e is None:
        # A role another link plays, or another account played.
        import world_together
        e = world_together.account_role(state, role, name)
    if e is None:
        why = "No player is called %s." % name if name else "No such player."
        state.refuse(reply_type, why)
        return
    with state.lock:
        kept = state.modules.setdefault(MODULE, {})
        if e[0] in kept.get("foes_gone", []):
            kept["foes_gone"] = [r for r in kept["foes_gone"] if r != e[0]]
        if not any(f[0] == e[0] for f in foes(state)):
            # role, profession, level, online, name, fourth column, seconds (unknown)
            kept.setdefault("foes", []).append([e[0], e[4], e[5], e[3], e[2], e[6], -1])
            kept.setdefault("foes_marked", {})[str(e[0])] = time.monotonic()
    state.send_body(reply_type, [{"str": FOE_ADDED}])


def _unfoe(state, role, reply_type):
    with state.lock:
        there = role != 0 and any(f[0] == role for f in foes(state))
        if there:
            kept = state.modules.setdefault(MODULE, {})
            kept["foes"] = [f for f in kept.get("foes", []) if f[0] != role]
            kept.get("foes_marked", {}).pop(str(role), None)
            if any(f[0] == role for f in FOES):
                kept["foes_gone"] = kept.get("foes_gone", []) + [role]
    if not there:
        state.refuse(reply_type, NOT_A_FOE)
        return
    state.send_body(reply_type, [{"str": FOE_REMOVED}])


def _black(state, role, name, reply_type):
    e = find(role, name)
    if e is None:
        # A role another account plays in this world.
        import world_together
        e = world_together.account_role(state, role, name)
    if e is None:
        state.refuse(reply_type, "No player is called %s." % name if name else "No such player.")
        return
    with state.lock:
        black = blacked(state)
        already = any(b[0] == e[0] for b in black)
        if not already:
            # role, nation, name, online, profession, level, fourth column, hours offline
            state.modules.setdefault(MODULE, {})["black"] = [list(b) for b in black] + [list(e[:7]) + [0]]
    if already:
        state.refuse(reply_type, "%s is on your black list already." % e[2])
        return
    state.send_body(reply_type, [{"u8": 0}])


def _unblack(state, role, reply_type):
    with state.lock:
        black = blacked(state)
        there = any(b[0] == role for b in black)
        if there:
            state.modules.setdefault(MODULE, {})["black"] = [list(b) for b in black if b[0] != role]
    if not there:
        state.refuse(reply_type, NOT_BLACKED)
        return
    state.send_body(reply_type, [{"u8": 0}])


def playing_roles(playing):
    """The roles of the accounts (any link may play them), with those
    played now."""
    import world_base
    return {r[0] for r in world_base.played_roles()} | set(playing)


def foe_list(entries=FOES):
    body = [{"u32": len(entries)}]
    for role, profession, level, online, name, fourth, seconds in entries:
        body += [{"u32": role}, {"u8": profession}, {"u16": level}, {"u8": online}, {"str": name},
                 {"str": fourth}, {"u32": seconds & 0xFFFFFFFF}]
    return body


def view(e):
    """The view (0x2207) of a player the lists show: as they have him, his
    power and achievements his record's (world_people.py), nothing worn,
    actions shown."""
    role, nation, name, _online, profession, level = e[:6]
    p = world_people.by_name(name)
    return [{"u32": role}, {"str": name}, {"u8": 0}, {"u8": profession}, {"u8": nation},
            {"u32": p.power}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u16": level},
            {"u32": p.achievements}, {"u8": 0}]


def views():
    """0x2206 and 0xd066 answered for the players world_mail.py does not."""
    import world_mail
    out = {"0x2206": [], "0xd066": []}
    for e in known():
        if e[0] == world_mail.ROWAN:
            continue
        asked = e[0].to_bytes(4, "little").hex()
        out["0x2206"].append(success("0x2207", view(e), if_body=asked))
        out["0xd066"].append(success("0xd067", [{"str": "%s traveller" % e[6]}], if_body=asked))
    return out


def replies():
    friends = "%02x" % FRIENDS_KIND
    # Any list kind but the friends' is the black list's.
    return {
        # The friends are the session's: an accepted request or an add is
        # in the next list, a delete leaves it.
        "0xd004": [success("0xd005", [{"u8": FRIENDS_KIND}, {"state_items": "friends"}],
                           if_body="%02x01" % FRIENDS_KIND),
                   success("0xd005", [{"state_items": "module:%s:black" % MODULE}], if_body="%02x01" % BLACK_KIND)],
        "0x2200": [{"do": "world", "op": "friend", "reply": "0x2201", "if_body_end": friends},
                   {"do": "world", "op": "module", "module": MODULE, "what": "black", "reply": "0x2201",
                    "unless_body_end": friends}],
        "0x2202": [{"do": "world", "op": "unfriend", "reply": "0x2203", "if_body_end": friends},
                   {"do": "world", "op": "module", "module": MODULE, "what": "unblack", "reply": "0x2203",
                    "unless_body_end": friends}],
        "0xd061": [success("0xd062", [{"state_items": "module:%s:foes" % MODULE}])],
        "0x2210": [{"do": "world", "op": "module", "module": MODULE, "what": "foe", "reply": "0x2211"}],
        "0x2212": [{"do": "world", "op": "module", "module": MODULE, "what": "unfoe", "reply": "0x2213"}],
        "0x4312": [success("0x4313", [{"str": NOT_IN_INSTANCE}], 1)],
        **views(),
    }


def merge(into):
    return extend(into, replies())
