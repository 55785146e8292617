"""The cards of a team's dungeon run: two links' players in one run each
get the card offer; a card one of them turns is told to the other (the
same card, as the turner's), and is refused to the other afterwards with
nothing taken; each one's own flips keep their own price count; a mate
whose offer comes after a mate's flip is told that card with his offer;
one who left the run hears no more of it; runs of their own share no
card."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team2_together_test as w2  # noqa: E402
import world_state  # noqa: E402

OFFER, FLIP, TURNED, MONEY = 0x430A, 0x430B, 0x430C, 0x350C
ASTER, LARK = wt.ASTER, wt.LARK
GOLD, DIAMONDS = world_state.CURRENCY_KIND["gold"], world_state.CURRENCY_KIND["diamonds"]
of, u32 = wh.of, wt.u32


def cards(frames):
    """(flag, card number or the refusal's text, owner role or None) of each
    card answer among the frames."""
    out = []
    for flag, body in of(frames, TURNED):
        r = wd.Reader(body)
        lead = r.text()
        if flag:
            out.append((flag, lead, None))
            continue
        r.text()
        number = r.take("B")
        r.take("B"), r.take("H"), r.take("I"), r.take("H"), r.text()
        out.append((0, number, r.take("I")))
    return out


def paid(frames):
    """(currency kind, change) of each money push among the frames."""
    return [struct.unpack_from("<Bi", body)[:2] for _f, body in of(frames, MONEY)]


def flip(client, card):
    return client.ask(FLIP, bytes([card]))


def team_run_faults(w):
    faults = []
    aster, lark = w2.teamed(w)
    aster.ask(w2.ENTRY, w2.entry_body())
    if not of(aster.ask(wt.MAP_READY), OFFER):
        faults.append("Aster's arrival in the dungeon brought no card offer")
    if not of(lark.marked(), w2.ASK):
        faults.append("Lark was not asked into Aster's dungeon")
    # Aster turns a card before Lark is in: Lark's offer comes with it.
    early = cards(flip(aster, 1))
    lark.ask(w2.ASK_ANSWER, u32(ASTER) + u32(1))
    arrival = lark.ask(wt.MAP_READY)
    told = cards(arrival)
    if early != [(0, 1, ASTER)] or not of(arrival, OFFER) or told != [(0, 1, ASTER)]:
        faults.append("Aster's card 1 before Lark's offer: Aster got %s, Lark's offer %s came with %s"
                      % (early, bool(of(arrival, OFFER)), told))
    aster.marked()
    cases = [  # who turns, the card, his answers, the mate's, the money the turner pays
        # Aster's second flip: his 100 gold.
        (aster, 3, [(0, 3, ASTER)], [(0, 3, ASTER)], [(GOLD, -100)]),
        (lark, 3, [(1, "Aster turned that card already.", None)], [], []),
        (lark, 1, [(1, "Aster turned that card already.", None)], [], []),
        # Lark's own first flip is still his free one, his second his 100 gold.
        (lark, 4, [(0, 4, LARK)], [(0, 4, LARK)], []),
        (lark, 6, [(0, 6, LARK)], [(0, 6, LARK)], [(GOLD, -100)]),
        (aster, 6, [(1, "Lark turned that card already.", None)], [], []),
        # Aster's third: his own 20 diamonds, Lark's flips not counted in.
        (aster, 5, [(0, 5, ASTER)], [(0, 5, ASTER)], [(DIAMONDS, -20)]),
    ]
    for n, (who, card, want_own, want_mate, want_paid) in enumerate(cases):
        mate = lark if who is aster else aster
        got = flip(who, card)
        heard = cards(mate.marked())
        if cards(got) != want_own or heard != want_mate or paid(got) != want_paid:
            faults.append("case %d: card %d of role %d answered %s, paid %s; the mate heard %s"
                          % (n, card, who.role, cards(got), paid(got), heard))
    # Lark leaves the dungeon: he hears no more of its cards.
    lark.ask(w2.LEAVE_DUNGEON)
    lark.ask(wt.MAP_READY)
    got = cards(flip(aster, 7))
    heard = cards(lark.marked())
    if got != [(0, 7, ASTER)] or heard:
        faults.append("with Lark out of the run Aster's card 7 answered %s, Lark heard %s" % (got, heard))
    aster.close()
    lark.close()
    return faults


def own_runs_faults(w):
    """Out of the team, each in a run of his own: a card of one is told to
    nobody and is the other's to turn."""
    faults = []
    aster, lark = w2.teamed(w)
    aster.ask(wt.LEAVE)
    for c in (aster, lark):
        c.marked()
        c.ask(w2.ENTRY, w2.entry_body())
        if not of(c.ask(wt.MAP_READY), OFFER):
            faults.append("role %d's own run brought no card offer" % c.role)
    got = cards(flip(aster, 2))
    heard = cards(lark.marked())
    again = cards(flip(lark, 2))
    if got != [(0, 2, ASTER)] or heard or again != [(0, 2, LARK)] or cards(aster.marked()):
        faults.append("in runs of their own Aster's card 2 answered %s, Lark heard %s; Lark's card 2 answered %s"
                      % (got, heard, again))
    aster.close()
    lark.close()
    return faults


def main():
    faults = wd.each_world((team_run_faults, own_runs_faults), lambda: wh.World(wt.TOGETHER_FLAGS))
    return wd.printed(faults, "a team's run shares its cards: each mate sees the others' and cannot turn them")


if __name__ == "__main__":
    sys.exit(main())
