"""The sample world's questions: once the client says its map is ready
(0x3417), Bryn invites the player into his team (0xd026), unless he is in
it already (the account's world keeps the team across logins), and asks to
be a friend (0xd00d), each answered within 15 s. Accepting the team
(0xd01a) puts Bryn in the world's team and is answered by the social
notice 0xd015 "Bryn joined the team."; the friend request is left to lapse.

Requests and replies (see game_server.py for the framing):
  0x3417 map ready          -> 0xd026: u32 inviter, "Bryn", u8 15
                               0xd00d: u32 player, "Bryn", u8 15
  0xd01a team accepted      -> 0xd015: "Bryn joined the team."
"""

from world_base import extend, success

BRYN = 2201
NAME = "Bryn"
SECONDS = 15


def replies():
    """The replies by request type, to be appended to the world's lists."""
    ask = [{"u32": BRYN}, {"str": NAME}, {"u8": SECONDS}]
    return {
        "0x3417": [
            success("0xd026", ask, unless_state="in_team:" + NAME),
            # Not once he is a friend.
            success("0xd00d", ask, unless_state="has_friend:" + NAME),
        ],
        "0xd01a": [{"do": "world", "op": "team_join", "members": [NAME]},
                   success("0xd015", [{"str": NAME + " joined the team."}])],
    }


def merge(into):
    """Appends the questions' replies to a world script's reply lists."""
    return extend(into, replies())
