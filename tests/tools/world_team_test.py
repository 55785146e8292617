"""The team the sample world answers with heads its own row with the role
that asked: every role an account can enter with (Lark and Thorne too, not
Wren's row under another's name), of its own class and at its own level, and
the mates after it. Leaving the team sends away the robot mate that came
with it, by the unit id it came with, so no page or head keeps it."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402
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
        leader, own_id, own_name = body[0].get("u32"), body[2].get("u32"), body[3].get("str")
        if (leader, own_id, own_name) != (role, role, name):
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


def main():
    return wd.printed(["FAULT: " + fault for fault in faults() + leave_faults()],
                      "every role heads its own team and leaving it sends the robot mate away")


if __name__ == "__main__":
    sys.exit(main())
