"""The sample meadow's Wisp is a monster a player can fight: any skill but
the soul skill strikes it as the map's other monsters are struck (its
damage and its hit points left), and the soul skill on it stays the
script's, which keeps its soul (world_soul_absorb.py)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_soul_absorb  # noqa: E402

HIT_OTHER, UNIT_VALUE = 0x9106, 0x9107
SLASH = 1  # any skill but the soul skill


class Link:
    """A connection that keeps the types of what the fight sends."""

    def __init__(self):
        self.sent = []
        self.closed = False
        self.server = type("Server", (), {"stopping": False})()

    def send(self, frame):
        self.sent.append(struct.unpack_from("<H", frame, 2)[0])


def skill_use(unit_hex, skill):
    return b"\0" * 12 + bytes.fromhex(unit_hex) + struct.pack("<I", skill)


def faults():
    out = []
    script = world.world_script(1, soul=True)
    wisp = world_soul_absorb.unit_hex()
    link = Link()
    fight = game_server.Combat(link, script["combat"])
    if fight.answer(game_server.SKILL_USE, skill_use(wisp, world_soul_absorb.SOUL_SKILL)):
        out.append("the soul skill on the Wisp is taken as a blow, not as its absorption")
    if not fight.answer(game_server.SKILL_USE, skill_use(wisp, SLASH)):
        out.append("a skill on the Wisp is answered by nobody: the fight has no entry for it")
    elif link.sent[:2] != [HIT_OTHER, UNIT_VALUE]:
        out.append("a blow on the Wisp sends %s, not its damage and its hit points" % link.sent)
    return out


def main():
    return wd.printed(["FAULT: " + fault for fault in faults()], "the Wisp is struck by every skill but the soul skill")


if __name__ == "__main__":
    sys.exit(main())
