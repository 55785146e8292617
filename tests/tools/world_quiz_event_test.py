"""The quiz event's live round pays what its result window counts: a right
answer (the left half of the map) brings the round's experience and the
gold its question counted up to, and the end tells one right answer with
those two totals; a wrong one brings nothing and tells one wrong answer.
Either way the result marks the right answer's cell, on the left half; and
the player's side is where his movement reports in the hall put him.
(The end once told three right, one wrong, 1200 experience and 300 gold
for a round that gave 120 experience and no gold.)"""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402  (puts the stand-ins on the path)
import game_server  # noqa: E402
import world  # noqa: E402
import world_events  # noqa: E402
import world_maps  # noqa: E402
import world_state  # noqa: E402

END, EXP_PUSH, MONEY, RESULT = 0x6F0C, 0x3505, 0x350C, 0x6F07
MAP_ENTRY, MAP_READY, MOVE_REPORT = 0x9001, 0x3417, 0x9100
GOLD_KIND = 4


def round_at(cell_x):
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    state.event_seconds.update({"quiz_end": 0, "quiz_kickout": 0})
    # In the hall, ready, and walked to that cell as the client reports it.
    entry = world_events.map_entry(world_maps.QUIZ_KIND)[0]["body"]
    state.note_shown(MAP_ENTRY, game_server.encode_body(entry, None, state))
    state.answer(MAP_READY, b"\0" * wd.HEADER)
    hall = world_maps.of_kind(world_maps.QUIZ_KIND).id
    state.answer(MOVE_REPORT, b"\0" * wd.HEADER + struct.pack("<HHHBHH", hall, cell_x * 32 + 16, 9 * 32 + 16, 0, 0, 0))
    gold = state.wallet.get("gold", 0)
    world_events.quiz_round(state)
    for _ in range(200):
        if any(kind == END for kind, _f, _b in state.conn.frames):
            break
        time.sleep(0.01)
    state.stopped.set()
    frames = list(state.conn.frames)
    ends = [struct.unpack_from("<BBBII", b) for kind, _f, b in frames if kind == END]
    paid = sum(struct.unpack_from("<i", b, 1)[0] for kind, _f, b in frames if kind == MONEY and b[0] == GOLD_KIND)
    gained = sum(struct.unpack_from("<I", b)[0] for kind, _f, b in frames if kind == EXP_PUSH)
    marked = [struct.unpack_from("<HH", b, 2) for kind, _f, b in frames if kind == RESULT]
    return ends, state.wallet.get("gold", 0) - gold, paid, gained, marked


def faults():
    out = []
    for what, cell, won in (("a right answer", 10, True), ("a wrong answer", 40, False)):
        ends, wallet, paid, gained, marked = round_at(cell)
        if [x < world_events.QUIZ_LEFT_OF for x, _y in marked] != [True]:
            out.append("%s marked %s as the right answer's cell (the left half is right)" % (what, marked))
        if len(ends) != 1:
            out.append("%s ended %d times" % (what, len(ends)))
            continue
        outcome, right, wrong, experience, gold = ends[0]
        want = (1, 1, 0) if won else (0, 0, 1)
        if (outcome, right, wrong) != want:
            out.append("%s ended as %s right/wrong %s; want %s" % (what, outcome, (right, wrong), want))
        if (experience, gold) != (gained, wallet) or paid != wallet or (won and (gained == 0 or gold == 0)):
            out.append("%s told %d experience and %d gold; the world gave %d experience, %d gold (pushed %d)" % (
                what, experience, gold, gained, wallet, paid))
    return out


def main():
    return wd.printed(faults())


if __name__ == "__main__":
    sys.exit(main())
