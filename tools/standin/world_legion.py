"""The sample world's legion (--legion), merged into world.py's script.

The role starts without a legion. Fifteen seconds after arrival, and every
fifteen seconds until it is answered, Dawnwatch invites it; an answer that
accepts makes it Dawnwatch's vice commander (position 1, flags 4: it may
rewrite the announcement). The world keeps no refusal: any answer to the
invitation counts from then on as membership (the play-through accepts).

Written from the wire layouts of the legion messages:
  0x38fc legion state    -> 0x38fd: before an answer eight zero bytes (none);
                            after it id, "Dawnwatch", u8 position 1, u16 flags 4
  0x3824 own information -> 0x3825: before an answer flag 0xff and the text
                            "You are not in a legion yet."; after it id,
                            "Dawnwatch", u8 level 3, u8 position 1, u16 12
                            members, u16 40 at most, the announcement, u32
                            counters 1200, 85, 340, 2
  0x384c invitation answer -> 0x384d (nothing); when the answer (its last u32)
                            is 0, also 0x38f6: id, "Dawnwatch", u8 1, u16 4,
                            u8 change kind 0
  0x3814 announcement    -> 0x3815: the text as sent ({"request_str": 0});
                            "forbidden" is refused: flag 1, "That announcement
                            is not allowed."
  pushed (loops)         -> 0x38f7: id, u32 value 7, the invitation text,
                            u32 30 seconds
"""

import world

LEGION_ID = 0x0700000000005701
NAME = "Dawnwatch"
POSITION, FLAGS, LEVEL = 1, 4, 3
MEMBERS, MOST = 12, 40
ANNOUNCEMENT = "Muster at the east gate at dusk. Bring potions."
COUNTERS = (1200, 85, 340, 2)
INVITE_VALUE, INVITE_SECONDS = 7, 30
INVITE_TEXT = "Dawnwatch invites you to join the legion. Will you join?"
NO_LEGION = "You are not in a legion yet."
REFUSED_TEXT = "That announcement is not allowed."
FORBIDDEN = "forbidden"
PUSH_AFTER_MS = 15000
ANSWER = "0x384c"


def own_state():
    return [{"u64": LEGION_ID}, {"str": NAME}, {"u8": POSITION}, {"u16": FLAGS}]


def information():
    body = [{"u64": LEGION_ID}, {"str": NAME}, {"u8": LEVEL}, {"u8": POSITION}, {"u16": MEMBERS}, {"u16": MOST},
            {"str": ANNOUNCEMENT}]
    return body + [{"u32": c} for c in COUNTERS]


def invitation():
    return world.success("0x38f7", [{"u64": LEGION_ID}, {"u32": INVITE_VALUE}, {"str": INVITE_TEXT},
                                    {"u32": INVITE_SECONDS}], unseen=ANSWER)


def forbidden_prefix():
    text = FORBIDDEN.encode("utf-8")
    return (len(text).to_bytes(2, "little") + text).hex()


def replies():
    return {
        "0x38fc": [world.success("0x38fd", [{"u64": 0}], unseen=ANSWER),
                   world.success("0x38fd", own_state(), seen=ANSWER)],
        "0x3824": [world.success("0x3825", [{"str": NO_LEGION}], 0xFF, unseen=ANSWER),
                   world.success("0x3825", information(), seen=ANSWER)],
        "0x384c": [world.success("0x384d", []),
                   world.success("0x38f6", own_state() + [{"u8": 0}], if_body_end="00000000")],
        "0x3814": [world.success("0x3815", [{"str": REFUSED_TEXT}], 1, if_body=forbidden_prefix()),
                   world.success("0x3815", [{"request_str": 0}], unless_body=forbidden_prefix())],
    }


def loops():
    """The invitation pushed after arrival until it is answered."""
    return [{"after": "0x2006", "period_ms": PUSH_AFTER_MS, "steps": [[invitation()]]}]


def merge(into):
    return world.extend(into, replies())
