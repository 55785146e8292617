"""The sample world's chat settings are the account's and mean what they
say: a channel turned off in the channel settings stops its lines (the
player's own said back), one turned on again brings them, private lines
come through whatever the mask, and the world's own World lines follow it too; the mask stored is the one answered after
a login again, and another account's is its own."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world  # noqa: E402
import world_chat  # noqa: E402
import world_social_test  # noqa: E402
import world_state  # noqa: E402

Wire = wd.Wire
answers = world_social_test.answers
STORE, QUERY, LINE, CHAT = "0x4400", "0x4402", "0x8002", 0x8004
WORLD, ALL = 0x08000000, 0x40000000


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<H", len(data)) + data + b"\x45"


def said_back(state, script, channel, words):
    """The channel words of the chat lines a line said on `channel` brings."""
    frames = answers(state, script, LINE, struct.pack("<I", channel) + text(words) + b"\x00\x00")
    return [struct.unpack_from("<I", body)[0] for kind, _flag, body in frames if kind == CHAT]


def mask(state, script):
    (_kind, _flag, body), = answers(state, script, QUERY)
    return struct.unpack_from("<I", body)[0]


def faults():
    out = []
    script = world.world_script(1, still=True, chat_dialogs=True)
    state = world_state.WorldState(script["world_state"], conn=Wire())
    cases = [  # mask stored, the channel said on, the channels heard back
        (world_chat.MASK, WORLD, [WORLD, world_chat.PRIVATE]),
        (world_chat.MASK & ~WORLD, WORLD, [world_chat.PRIVATE]),
        (world_chat.MASK & ~WORLD, ALL, [ALL, world_chat.PRIVATE]),
        (0, ALL, [world_chat.PRIVATE]),
        (world_chat.MASK & ~WORLD, WORLD, [world_chat.PRIVATE]),
    ]
    for stored, channel, heard in cases:
        (_kind, flag, _body), = answers(state, script, STORE, struct.pack("<I", stored))
        if flag != 0 or mask(state, script) != stored:
            out.append("the mask %08X was not stored" % stored)
        got = said_back(state, script, channel, "hello")
        if got != heard:
            out.append("with the mask %08X a line on %08X brings %s, not %s" % (
                stored, channel, ["%08X" % c for c in got], ["%08X" % c for c in heard]))
        # Somchai's greeting and Bryn's template line are World lines too.
        for line in (world_chat.thai_line(), world_chat.template_line()):
            if state.allows(line) != bool(stored & WORLD):
                out.append("with the mask %08X a World line is %s" % (stored, "sent" if state.allows(line) else "held back"))
    # A login again answers the mask left; another account has its own.
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    if mask(again, script) != world_chat.MASK & ~WORLD:
        out.append("after a relogin the mask is %08X" % mask(again, script))
    if said_back(again, script, WORLD, "again") != [world_chat.PRIVATE]:
        out.append("after a relogin a line on the channel turned off is said back")
    other = world_state.WorldState(script["world_state"], conn=Wire())
    if mask(other, script) != world_chat.MASK:
        out.append("a fresh account's mask is the other's: %08X" % mask(other, script))
    return out


def main():
    return wd.printed(faults(), "the channel settings are the account's and hold back the channels turned off")


if __name__ == "__main__":
    sys.exit(main())
