"""The sample world's friend, black and foe lists (--friends), merged into
world.py's script: three friends (Rowan online, Mira offline for a day,
Tobin gone for a month), a black list of two (one of each nation), two
foes (one whose time is unknown), adds and deletes accepted except the
name "Nobody", and a friend call that is refused.

Written from the wire layouts of the friend-list messages:
  0xd004 list, u8 kind (0 friends, 1 black list), u8 1 -> 0xd005: u8 kind,
                          u16 count, count x (u32 role id, u8 nation, name,
                          u8 online, u8 profession, u16 level, text, u8 0,
                          fourth-column text, u32 hours offline; friends
                          then: u8 intimacy flag, u16 intimacy level, u32
                          value, u32 next-level value, u8 marriage flag)
  0x2200 add, u8 kind, u32 role id, name, u8 list kind -> 0x2201: u8 0;
                          to the friends (list kind 0) the player the
                          world knows by that id (kind 0, an accepted
                          request) or name (kind 1) joins the session's
                          friends; one it does not know, or one already
                          there: flag 1 and why; the name "Nobody" on the
                          black list: flag 1, NOBODY
  0x2202 delete, u32 role id, u8 list kind -> 0x2203: u8 0; a friend
                          leaves the session's friends
  0xd061 foe list         -> 0xd062: u32 count, count x (u32 role id, u8
                          profession, u16 level, u8 online, name, fourth-column
                          text, i32 seconds, -1 unknown)
  0x2210 add foe, u8 0 + u32 role id or u8 1 + name -> 0x2211: a text;
                          the player the world knows by that id or name
                          joins the session's foes (online as the world
                          has him, time unknown); one it does not know:
                          flag 1 and why
  0x2212 delete foe, u32 role id -> 0x2213: a text
  0x4312 call a friend in, u32 role id, name -> 0x4313: flag 1, NOT_IN_INSTANCE
"""

from world_base import extend, success

FRIENDS_KIND, BLACK_KIND = 0, 1
# role id, nation, name, online, profession, level, fourth column, hours,
# (intimacy flag, level, value, next value, marriage flag): Rowan may be
# proposed to once the role has no partner.
FRIENDS = [
    (2001, 1, "Rowan", 1, 2, 10, "Meadow", 0, (1, 2, 300, 1000, 1)),
    (2002, 1, "Mira", 0, 11, 9, "Meadow", 24, (0, 0, 0, 0, 0)),
    (2003, 2, "Tobin", 0, 1, 30, "Ridge", 721, (1, 1, 1000, 1000, 0)),
]
BLACK = [
    (2011, 2, "Vesk", 1, 1, 22, "Ridge", 0),
    (2012, 1, "Grell", 0, 2, 18, "Meadow", 5),
]
# role id, profession, level, online, name, fourth column, seconds
FOES = [
    (2021, 1, 25, 1, "Korr", "Ridge", 3900),
    (2022, 11, 17, 0, "Sable", "Ridge", -1),
]
NOBODY = "No player is called Nobody."
NOT_IN_INSTANCE = "You can call friends in only inside an instance."
FOE_ADDED = "The player is now on your foe list."
FOE_REMOVED = "The player left your foe list."


def string_hex(text):
    data = text.encode("utf-8")
    return len(data).to_bytes(2, "little").hex() + data.hex() + "45"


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
# entries: Dara is offline.
def known():
    import world_base
    out = [list(e) for e in FRIENDS]
    for name, (role, profession, level, nation) in world_base.PLAYERS.items():
        if not any(e[2] == name for e in out):
            out.append([role, nation, name, 0 if name == "Dara" else 1, profession, level, "Meadow", 0,
                        [0, 0, 0, 0, 0]])
    return out


def find(role, name):
    """The known player of that id (or, with no id, that name), or None."""
    for e in known():
        if (role and e[0] == role) or (not role and name and e[2] == name):
            return e
    return None


def player_list(kind):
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
    """The session's foes: the sample's, then those the player added."""
    added = state.modules.get(MODULE, {}).get("foes", []) if state is not None else []
    return FOES + [tuple(f) for f in added]


def items(state, what):
    """"foes": the foe list's body, the foes the player added after the sample's."""
    if what == "foes":
        return foe_list(foes(state))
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


def run(state, action, request, reply_type):
    """"foe": the known player the request names joins the session's foes
    (once), with the server's text; an unknown one is refused with why."""
    if action.get("what") != "foe":
        raise ValueError("the friends have no operation %r" % action.get("what"))
    role, name = _foe_asked(request[12:] if request is not None else b"")
    e = find(role, name)
    if e is None:
        why = "No player is called %s." % name if name else "No such player."
        state.refuse(reply_type, why)
        return
    with state.lock:
        if not any(f[0] == e[0] for f in foes(state)):
            # role, profession, level, online, name, fourth column, seconds (unknown)
            state.modules.setdefault(MODULE, {}).setdefault("foes", []).append(
                [e[0], e[4], e[5], e[3], e[2], e[6], -1])
    state.send_body(reply_type, [{"str": FOE_ADDED}])


def foe_list(entries=FOES):
    body = [{"u32": len(entries)}]
    for role, profession, level, online, name, fourth, seconds in entries:
        body += [{"u32": role}, {"u8": profession}, {"u16": level}, {"u8": online}, {"str": name},
                 {"str": fourth}, {"u32": seconds & 0xFFFFFFFF}]
    return body


def replies():
    nobody = "01" + "00000000" + string_hex("Nobody")
    friends = "%02x" % FRIENDS_KIND
    return {
        # The friends are the session's: an accepted request or an add is
        # in the next list, a delete leaves it.
        "0xd004": [success("0xd005", [{"u8": FRIENDS_KIND}, {"state_items": "friends"}],
                           if_body="%02x01" % FRIENDS_KIND),
                   success("0xd005", player_list(BLACK_KIND), if_body="%02x01" % BLACK_KIND)],
        "0x2200": [{"do": "world", "op": "friend", "reply": "0x2201", "if_body_end": friends},
                   success("0x2201", [{"str": NOBODY}], 1, if_body=nobody, unless_body_end=friends),
                   success("0x2201", [{"u8": 0}], unless_body=nobody, unless_body_end=friends)],
        "0x2202": [{"do": "world", "op": "unfriend", "reply": "0x2203", "if_body_end": friends},
                   success("0x2203", [{"u8": 0}], unless_body_end=friends)],
        "0xd061": [success("0xd062", [{"state_items": "module:%s:foes" % MODULE}])],
        "0x2210": [{"do": "world", "op": "module", "module": MODULE, "what": "foe", "reply": "0x2211"}],
        "0x2212": [success("0x2213", [{"str": FOE_REMOVED}])],
        "0x4312": [success("0x4313", [{"str": NOT_IN_INSTANCE}], 1)],
    }


def merge(into):
    return extend(into, replies())
