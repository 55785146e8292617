"""The team the sample world answers with heads its own row with the role
that asked: every role an account can enter with (Lark and Thorne too, not
Wren's row under another's name), of its own class and at its own level, and
the mates after it. Leaving the team sends away the robot mate that came
with it, by the unit id it came with, so no page or head keeps it. A role
renamed by the name scroll heads its team by the new name after the login
that gives it, as the HUD and the role list call it then."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
import world_inventory  # noqa: E402
import world_item_services  # noqa: E402
import world_state  # noqa: E402
import world_team  # noqa: E402


def answered_team(reply_list, role):
    """The team body the accept's replies send the role (the first that
    names it, else the one for roles none names)."""
    for reply in reply_list:
        if reply.get("type") != "0xd028":
            continue
        if reply.get("if_role") == role or ("unless_role" in reply and role not in reply["unless_role"]):
            return reply["body"]
    return None


def faults():
    out = []
    for role, _race, profession, _gender, _level, name, _info in world_base.played_roles():
        body = answered_team(world_team.accepted(), role)
        if body is None:
            out.append("no team answers %s (%d)" % (name, role))
            continue
        leader, own_id, own_name = body[0].get("u32"), body[2].get("u32"), body[3]
        if (leader, own_id, own_name) != (role, role, {"state": "name:%d" % role}):
            out.append("%s's team is led by %s and its own row is %s %s" % (name, leader, own_id, own_name))
        if body[6] != {"u8": profession}:
            out.append("%s's own row tells the class %s, not the role's %d" % (name, body[6], profession))
        if body[7] != {"state": "level:%d" % role, "as": "u16"}:
            out.append("%s's own row tells the level %s, not the session's" % (name, body[7]))
    return out


def sent(script, request, reply_type):
    return [a.get("body") for a in script["replies"].get(request, [])
            if a.get("do") == "success" and a.get("type") == reply_type]


def leave_faults():
    """In the whole world (every module merged) as in the team's own, the
    leave's replies remove each robot mate the accept added."""
    out = []
    for what, script in (("the team's replies", {"replies": world_team.replies()}),
                         ("the world", world.world_script(1, still=True, questions=True, team=True, friends=True))):
        came = [body[0] for body in sent(script, "0xd01a", "0x2434")]
        gone = [body[0] for body in sent(script, "0xd020", "0x2436") if len(body) == 1]
        if not came:
            out.append("%s: no robot mate comes with the team" % what)
        if sorted(map(str, gone)) != sorted(map(str, came)):
            out.append("%s: the leave removes robot mates %s, the accept added %s" % (what, gone, came))
    return out


def row_name(body, role):
    """The name of the role's row in a team list (u32 leader, u16 count,
    then per row: u32 role, name, u8 spare, u8 online, u8 profession, u16
    level, map, server, u8 limited)."""
    data = b"\0" * wd.HEADER + body
    at = wd.HEADER + 6
    for _ in range(struct.unpack_from("<H", data, wd.HEADER + 4)[0]):
        got = struct.unpack_from("<I", data, at)[0]
        name, at = game_server.body_string(data, at + 4)
        _map, at = game_server.body_string(data, at + 5)
        _server, at = game_server.body_string(data, at)
        at += 1
        if got == role:
            return name
    return None


def rename_faults():
    """The name scroll used, then a login again: the team's lists (the
    accepted team and the one a login in it brings) head with the new name,
    not the one the role was made with."""
    script = world.world_script(1, still=True, questions=True, team=True, inventory=True, item_services=True)
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    state.run(world_item_services.PUSHES[-1], 0x3417, b"\0" * wd.HEADER)
    scroll = world_inventory.item_id(world_item_services.NEW_ITEMS[0][2])["hex"]
    _t, flag, _b = wd.answer(state, script, "0x2a05", bytes.fromhex(scroll) + game_server.encode_string("Ast3r"))
    if flag != 0:
        return ["the rename to Ast3r was refused"]
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
    out = []
    lists = (("the accepted team", world_team.accepted()), ("the team of the small world", world_inventory.team_answers()))
    for what, replies in lists:
        body = answered_team(replies, again.role)
        shown = row_name(game_server.encode_body(body, None, again), again.role) if body is not None else None
        if shown != "Ast3r":
            out.append("after the rename %s heads with %r" % (what, shown))
    return out


def main():
    return wd.printed(["FAULT: " + fault for fault in faults() + leave_faults() + rename_faults()],
                      "every role heads its own team and leaving it sends the robot mate away")


if __name__ == "__main__":
    sys.exit(main())
