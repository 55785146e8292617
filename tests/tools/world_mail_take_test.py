"""A mail's attachment is taken once: its items come into the session's bag
(onto their stacks) and its gold into the wallet with the take, the mail's
content shows it taken from then on, after a relogin too, and a take again
is refused and moves nothing."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_inventory  # noqa: E402
import world_items  # noqa: E402
import world_mail  # noqa: E402
import world_state  # noqa: E402

GIFT = world_mail.MAILS[0]


counts = wd.bag_counts


def content(state, script, mail):
    """(items, gold, taken mark) of the mail's content as the world answers it."""
    ask = bytes.fromhex(world_mail.mail_id(mail[0])["hex"])
    kind, flag, body = wd.answer(state, script, "0x4806", ask)
    if kind != 0x4807 or flag != 0:
        return "answered 0x%x, flag %d" % (kind, flag)
    r = wd.Reader(body)
    r.at = 10
    r.text(), r.take("I"), r.text(), r.text()
    n = r.take("H")
    if n:
        return (n, None, None)
    gold, _second = r.take("I"), r.take("I")
    r.take("B")
    return (n, gold, r.take("B"))


def take(state, script, mail):
    """The take's answer; the frames it sent stay on the state's wire."""
    ask = bytes.fromhex(world_mail.mail_id(mail[0])["hex"])
    wire = state.conn
    wire.frames.clear()
    for a in script["replies"]["0x4808"]:
        state.run(a, 0x4808, b"\0" * wd.HEADER + ask)
    return next(f for f in wire.frames if f[0] == 0x4809)


def faults():
    out = []
    script = world.world_script(1, still=True, **{f: True for f in wd.EVERYTHING})
    state = world_state.WorldState(script["world_state"], conn=wd.Wire())
    before, gold = counts(state), state.wallet["gold"]
    if content(state, script, GIFT)[0] != len(GIFT[8]):
        out.append("the gift's content before the take: %s" % (content(state, script, GIFT),))
    _t, flag, _b = take(state, script, GIFT)
    got = counts(state)
    wanted = dict(before)
    for template, _unit, count, *_rest in GIFT[8]:
        wanted[template] = wanted.get(template, 0) + count
    if flag != 0 or got != wanted or state.wallet["gold"] != gold + GIFT[9][0]:
        out.append("the take: flag %d, the bag %s (wanted %s), the gold %+d" % (
            flag, got, wanted, state.wallet["gold"] - gold))
    kinds = [k for k, _f, _b in state.conn.frames]
    if kinds.count(0x2504) < 1 or kinds.count(0x350c) != 1:
        out.append("the take told the client %s" % [hex(k) for k in kinds])
    shown = content(state, script, GIFT)
    if shown != (0, 0, 1):
        out.append("the gift's content after the take: %s" % (shown,))
    # Again, and after a relogin: refused, nothing moves, still shown taken.
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=wd.Wire(), carried=state)
    for who, s in (("again", state), ("after a relogin", again)):
        held, purse = counts(s), s.wallet["gold"]
        _t, flag, _b = take(s, script, GIFT)
        if flag == 0 or counts(s) != held or s.wallet["gold"] != purse:
            out.append("a take %s was not refused whole" % who)
        if content(s, script, GIFT) != (0, 0, 1):
            out.append("the gift's content %s: %s" % (who, content(s, script, GIFT)))
    # A full bag takes nothing.
    full = world_state.WorldState(script["world_state"], conn=wd.Wire())
    pelt = next(r for r in full.bag if r[world_items.AT_TEMPLATE]["u32"] == GIFT[8][1][0])
    full.bag.remove(pelt)
    taken = {r[0]["u16"] for r in full.bag}
    full.bag += [world_inventory.item((c, 7000 + c, 900 + c, 1, "Stone", 3, 0, 1))
                 for c in range(full.bag_cells[1]) if c not in taken]
    held, purse = counts(full), full.wallet["gold"]
    _t, flag, _b = take(full, script, GIFT)
    if flag == 0 or counts(full) != held or full.wallet["gold"] != purse:
        out.append("a take into a full bag was not refused whole")
    return out


def main():
    return wd.printed(faults())


if __name__ == "__main__":
    sys.exit(main())
