"""The sample world's questions: once the client says its map is ready
(0x3417), Bryn invites the player into his team (0xd026), unless he is in
it already (the account's world keeps the team across logins), answered
within 15 s. Accepting the team (0xd01a) puts Bryn in the world's team and
is answered by the social notice 0xd015 "Bryn joined the team.". He asks to
be a friend (0xd00d, within 15 s) once the team question is answered (or at
once when he is in the team already), so that his request never waits out
its seconds behind the team question; once a login, not once he is a
friend, and left to lapse. A refusal is not heard (the client's second
command sends nothing), so one refused comes again at the next login as one
that lapsed.

Requests and replies (see game_server.py for the framing):
  0x3417 map ready          -> 0xd026: u32 inviter, "Bryn", u8 15 (not in
                               the team); 0xd00d: u32 player, "Bryn", u8 15
                               (in the team)
  0xd01a team accepted      -> 0xd015: "Bryn joined the team."; then, Bryn's
                               team, 0xd00d as above
  0xd018 team declined      -> Bryn's team: 0xd00d as above
"""

from world_base import extend, success

BRYN = 2201
NAME = "Bryn"
SECONDS = 15
# The world's mark of the friend request asked in this login (an arrival
# mark: a login again may ask it again).
FRIEND_REQUEST_ONCE = "arrival: Bryn's friend request"


def replies():
    """The replies by request type, to be appended to the world's lists."""
    ask = [{"u32": BRYN}, {"str": NAME}, {"u8": SECONDS}]
    bryns = BRYN.to_bytes(4, "little").hex()

    def friend_request(**condition):
        # One a login, whichever answer brings it first; not once he is a friend.
        return success("0xd00d", ask, unless_state="has_friend:" + NAME, once=FRIEND_REQUEST_ONCE, **condition)

    return {
        "0x3417": [
            success("0xd026", ask, unless_state="in_team:" + NAME),
            friend_request(if_state="in_team:" + NAME),
        ],
        "0xd01a": [{"do": "world", "op": "team_join", "members": [NAME]},
                   success("0xd015", [{"str": NAME + " joined the team."}]),
                   friend_request(if_body=bryns)],
        "0xd018": [friend_request(if_body=bryns)],
    }


def merge(into):
    """Appends the questions' replies to a world script's reply lists."""
    return extend(into, replies())
