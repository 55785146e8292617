"""The team the sample world answers with heads its own row with the role
that asked: every role an account can enter with (Lark and Thorne too, not
Wren's row under another's name), of its own class and at its own level, and
the mates after it."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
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


def main():
    return wd.printed(["FAULT: " + fault for fault in faults()], "every role heads its own team")


if __name__ == "__main__":
    sys.exit(main())
