"""Bryn's two questions on arrival never wait behind each other: the map's
first readiness asks only the team question, his friend request follows
its answer (an accept or a refusal), so that it is shown with its whole
15 seconds; a map change after asks neither again, and a login that finds
him in the team asks the friend request at once."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_popups  # noqa: E402
import world_state  # noqa: E402

MAP_READY, TEAM_OK, TEAM_NO = "0x3417", "0xd01a", "0xd018"
TEAM_QUESTION, FRIEND_REQUEST = 0xd026, 0xd00d
BRYN = world_popups.BRYN.to_bytes(4, "little")


def questions(state, script, request_type, body=b""):
    """The questions among the world's answers to a request, as the server
    runs its actions (their conditions and once-marks included)."""
    frames = wd.answered(state, script, request_type, body,
                         lambda a, request: game_server.body_matches(a, request) and state.allows(a))
    return [kind for kind, _flag, _body in frames if kind in (TEAM_QUESTION, FRIEND_REQUEST)]


def faults():
    out = []
    script = world.world_script(1, questions=True)
    for answer in (TEAM_OK, TEAM_NO):
        state = world_state.WorldState(script["world_state"], conn=wd.Wire())
        asked = questions(state, script, MAP_READY)
        if asked != [TEAM_QUESTION]:
            out.append("the arrival asks %s, not the team question alone" % asked)
        asked = questions(state, script, answer, BRYN)
        if asked != [FRIEND_REQUEST]:
            out.append("after the team's answer %s the world asks %s, not the friend request" % (answer, asked))
        asked = questions(state, script, MAP_READY)
        if asked:
            out.append("a map change after %s asks %s again" % (answer, asked))
        if answer == TEAM_OK:
            # A login again: Bryn is in the team, so his request comes at once.
            state.stopped.set()
            again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
            asked = questions(again, script, MAP_READY)
            if asked != [FRIEND_REQUEST]:
                out.append("a login with Bryn in the team asks %s, not the friend request alone" % asked)
    return out


def main():
    return wd.printed(["FAULT: " + fault for fault in faults()], "Bryn's questions come one after the other")


if __name__ == "__main__":
    sys.exit(main())
