"""The avatar skill tree of the sample world, played over a loopback
connection as the client plays it: a skill's record names its
prerequisite with the level the prerequisite has now and the level its
learn needs, so the detail asks for a level only while the learn would be
refused for it; once the prerequisite is learned, the record says it is
met and the learn goes through."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_avatar  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402

RECORD, LEARN = 0x7410, 0x7402
HIDE, STALK, POUNCE = 7103, 7204, 7205
of = wh.of


def string(body, at):
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode(), at + 2 + n + 1


def prerequisite(client, skill):
    """(name, its level now, the level it needs) of a skill's record."""
    (flag, body), = of(client.ask(RECORD, struct.pack("<I", skill)), RECORD + 1)
    assert flag == 0, "the record of %d was refused" % skill
    _name, at = string(body, 0)
    _about, at = string(body, at)
    name, at = string(body, at)
    return name, body[at], body[at + 1]


def learned(client, skill):
    (flag, _body), = of(client.ask(LEARN, struct.pack("<I", skill)), LEARN + 1)
    return flag == 0


def main():
    faults = []
    w = wh.World(("avatar",))
    try:
        client, _arrival = w.login("sample1")
        roar = world_avatar.AVATAR_SKILLS[world_avatar.AVATAR_SKILLS[HIDE][9]]
        # (the skill, its prerequisite's name, level now, level needed, learnable)
        for skill, want, can in ((HIDE, (roar[3], roar[5], 1), None), (POUNCE, ("Stalk", 0, 1), False)):
            shown = prerequisite(client, skill)
            if shown != want:
                faults.append("the record of %d names %s, wanted %s" % (skill, shown, want))
            if can is not None and learned(client, skill) != can:
                faults.append("learning %d with its prerequisite at %d: %s" % (skill, shown[1], not can))
        if not learned(client, STALK) or prerequisite(client, POUNCE) != ("Stalk", 1, 1) or \
                not learned(client, POUNCE):
            faults.append("with Stalk learned the record of Pounce names %s" % (prerequisite(client, POUNCE),))
        client.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "an avatar skill's record names its prerequisite's level as the learn "
                                              "rule weighs it")


if __name__ == "__main__":
    sys.exit(main())
