"""The sample world's team, with --team (and --questions, whose team
invitation it answers): the accepted invitation forms a team of four led
by the player (Aster, or Wren for the role "newcomer" made), with Bryn and
Rowan on the map and Dara offline, and a robot mate joins; Bryn's hit
points change every 5 s. Leaving disbands the team and sends the robot
mate away with it; the leader's removal
and hand-over are answered, except that Dara, offline, cannot be removed.

Requests and replies (see game_server.py for the framing):
  0xd01a team accepted   -> 0xd028: u32 leader, i16 4, 4 x (u32 role, name,
                                    u8 spare, u8 online, u8 profession,
                                    i16 level, map, server, u8 limited)
                            0xd02e x 4: u32 role, i8 changes, (u8 kind, value)...
                            0x900e, 0x9006: Bryn's role record and entry
                            0x2434: unit id, u32 hp, u32 max hp, name,
                                    u8 profession, i8 level, map
  0xd020 leave           -> 0xd021: "" ; 0xd02b (empty); 0x2436: the robot
                            mate's unit id; the world's team disbanded
  0x3417 map ready, Bryn in the world's team (a login again) -> 0xd028:
                            the team's list, once a login
  0xd016 remove (u32)    -> 0xd017: "" ; 0xd02a: u32 the removed role
                            Dara: 0xd017 flag 1 "Dara is offline: ..."
  0xd022 hand over (u32) -> 0xd023: "" ; 0xd02c: u32 the new leader
  loop after 0xd01a, 5 s -> 0xd02e: Bryn's hp (kind 1)
  0xd014 invite (u32)    -> 0xd015: the invitation sent to that player of
                            the map (world_base.PLAYERS), by name; Dara,
                            offline, flag 1 and why; anyone else flag 1
  0x430d kick vote (u32) -> 0x430e: flag 0, nothing more (the client shows
                            its own text: the vote is put to the other
                            mates, each asked with 0x430f on his own
                            link); a role not of the team: flag 1, NOT_A_MATE
"""

import world_base
from world_base import extend, success

ASTER, WREN = 1001, 1101
BRYN, ROWAN, DARA = (world_base.PLAYERS[name][0] for name in ("Bryn", "Rowan", "Dara"))
MAP, SERVER = "Meadow", "Sample server"
# (role, name, online, profession, level, hp, max hp): the classes and
# levels are world_base.PLAYERS'.
MATES = [(world_base.PLAYERS[name][0], name, online, world_base.PLAYERS[name][1], world_base.PLAYERS[name][2], hp,
          max_hp) for name, online, hp, max_hp in (("Bryn", 1, 1500, 2000), ("Rowan", 1, 500, 500),
                                                   ("Dara", 0, 0, 1200))]
# The own row of every role an account can enter with: its profession (the
# role's own, as the role list and the role page tell it); the name and the
# level are the session's (a name scroll renames the role at a login).
OWN = {role[0]: role[2] for role in world_base.played_roles()}
ROBOT = {"hex": "1f00000000000009"}
ROBOT_MATE = ("Iron Warden", 4, 20, 1800, 2400)
BRYN_HP = [1500, 1200, 900, 1300, 1800, 2000]
BRYN_UNIT = 22
BRYN_AT = (560, 330)
REFUSED_KICK = "Dara is offline: she can leave the team once she is back."
PERIOD_MS = 5000


def member(role, name, online, profession, level):
    name = name if isinstance(name, dict) else {"str": name}
    level = level if isinstance(level, dict) else {"u16": level}
    return [{"u32": role}, name, {"u8": 0}, {"u8": online}, {"u8": profession}, level,
            {"str": MAP}, {"str": SERVER}, {"u8": 0}]


def team(own):
    body = [{"u32": own}, {"u16": 1 + len(MATES)}] + member(own, {"state": "name:%d" % own}, 1, OWN[own],
                                                            {"state": "level:%d" % own, "as": "u16"})
    for role, mate, online, prof, lv, _hp, _max in MATES:
        body += member(role, mate, online, prof, lv)
    return body


def hit_points(role, hp, max_hp):
    return [{"u32": role}, {"u8": 2}, {"u8": 1}, {"u32": hp}, {"u8": 2}, {"u32": max_hp}]


def bryn_on_map():
    x, y = BRYN_AT
    return [success("0x900e", [{"u32": BRYN}, {"str": "Bryn"}, {"u8": 1}, {"u8": world_base.PLAYERS["Bryn"][1]}, {"u8": 0}, {"u8": 0},
                                     {"u8": 0}, {"str": ""}]),
            success("0x9006", [world_base.unit_id(BRYN_UNIT, world_base.UNIT_PLAYER), {"u16": x}, {"u16": y}, {"u8": 2},
                                     {"u32": BRYN}, {"u8": world_base.PLAYERS["Bryn"][2]}, {"u16": 0}, {"u32": 1500}, {"u32": 2000},
                                     {"u32": 100}, {"u32": 100}, {"u16": 0}, {"u8": 1}, {"u16": 0}, {"u8": 0}])]


def robot_mate():
    name, profession, level, hp, max_hp = ROBOT_MATE
    return success("0x2434", [ROBOT, {"u32": hp}, {"u32": max_hp}, {"str": name}, {"u8": profession},
                                    {"u8": level}, {"str": MAP}])


def echoed_role():
    # The request's u32 role id, as two halves.
    return [{"request_u16": 0}, {"request_u16": 2}]


def accepted():
    out = bryn_on_map()
    for own in OWN:
        out.append(success("0xd028", team(own), if_role=own))
    out.append(success("0xd028", team(WREN), unless_role=list(OWN)))
    out += [success("0xd02e", hit_points(role, hp, max_hp)) for role, _n, _o, _p, _l, hp, max_hp in MATES]
    out.append(robot_mate())
    return out


def replies():
    """The replies by request type, to be appended to the world's lists."""
    dara = DARA.to_bytes(4, "little").hex()
    return {
        "0xd01a": accepted(),
        # The robot mate came with the team and goes with it: the client
        # keeps robot mates apart from the team until each is sent away.
        "0xd020": [success("0xd021", [{"str": ""}]), success("0xd02b"), success("0x2436", [ROBOT]),
                   {"do": "world", "op": "team_leave"}],
        # The account's world keeps the team: a login again shows it.
        "0x3417": [success("0xd028", team(own), if_role=own, if_state="in_team:Bryn", once="arrival team")
                   for own in OWN]
                  + [success("0xd028", team(WREN), unless_role=list(OWN), if_state="in_team:Bryn",
                             once="arrival team")],
        "0xd016": [{"do": "failure", "type": "0xd017", "text": REFUSED_KICK, "if_body": dara},
                   success("0xd017", [{"str": ""}], unless_body=dara),
                   success("0xd02a", echoed_role(), unless_body=dara)],
        "0xd022": [success("0xd023", [{"str": ""}]), success("0xd02c", echoed_role())],
        "0xd014": invitations(),
        "0x430d": kick_votes(),
    }


NOT_A_MATE = "Only a mate of your team can be voted out."


def kick_votes():
    """A kick vote (0x430d, u32 role id) against one of the mates is put to
    the team; against anyone else refused."""
    mates = [role.to_bytes(4, "little").hex() for role, *_rest in MATES]
    return ([success("0x430e", [], if_body=mate) for mate in mates]
            + [success("0x430e", [{"str": NOT_A_MATE}], 1, unless_body=mates)])


INVITED = "Your team invitation was sent to %s."
NOT_HERE = "That player cannot be invited now."


def invitations():
    """A team invitation (0xd014, u32 role id) answered by the role's name;
    the shown text is the reply's string whatever its flag."""
    out = []
    for name, (role, *_rest) in sorted(world_base.PLAYERS.items()):
        text, flag = (REFUSED_KICK.split(":")[0] + ".", 1) if role == DARA else (INVITED % name, 0)
        out.append(success("0xd015", [{"str": text}], flag, if_body=role.to_bytes(4, "little").hex()))
    other = success("0xd015", [{"str": NOT_HERE}], 1)
    other["unless_body"] = [role.to_bytes(4, "little").hex() for role, *_rest in world_base.PLAYERS.values()]
    return out + [other]


def loops():
    """Bryn's hit points once the team is formed."""
    steps = [[success("0xd02e", [{"u32": BRYN}, {"u8": 1}, {"u8": 1}, {"u32": hp}])] for hp in BRYN_HP]
    return [{"after": "0xd01a", "period_ms": PERIOD_MS, "steps": steps}]


def merge(into):
    # The team is this module's: an accept brings its one list, not the
    # plain inventory's pair as well.
    if "0xd01a" in into:
        into["0xd01a"] = [a for a in into["0xd01a"] if a.get("type") != "0xd028"]
    return extend(into, replies())
