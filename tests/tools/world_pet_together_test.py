"""A look at the pet of the role another link plays shows his own: the
card whose pet is out as his own detail window has it (his lock, his
level), a card of his chat link by its id, a clear refusal with none out,
with a card he no longer holds and once he logged out; Bryn's Bramble and
the player's own cards stay the script's."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_pets  # noqa: E402
import world_pet_together as wpt  # noqa: E402
import world_together  # noqa: E402

FLAGS = wt.FLAGS + ("pets",)
ASTER, LARK, BRYN = wt.ASTER, wt.LARK, wt.BRYN
LOOK, SHOWN, DETAIL, LOCK = 0x2214, 0x2215, 0x6602, 0x660E
MOSS, GALE = world_pets.card_named("Moss")[0], world_pets.card_named("Gale")[0]
of, string = wt.of, wt.wd_string


def look(client, role, card_id=0):
    """(flag, body) of the one answer to a look at that role's pet."""
    (flag, body), = of(client.ask(LOOK, struct.pack("<IQ", role, card_id)), SHOWN)
    return flag, body


def own_detail(client, card_id):
    """The body of the player's own detail of his card, as his hub opens it
    (mode 0): the shown card's body is the same after its mode byte."""
    (_flag, body), = of(client.ask(DETAIL, struct.pack("<QB", card_id, 0)), DETAIL + 1)
    return body


def card_of(body):
    """(id, name, level, locked) of the card in a detail body."""
    card_id = struct.unpack_from("<Q", body, 1)[0]
    name, at = string(body, 9)
    level = body[at + 2]
    _info, at = string(body, at + 2 + 3 + 8)
    at += 4 + 1 + 1
    return card_id, name, level, body[at]


def seen(answer):
    """The card an answer shows, or its refusal's text."""
    flag, body = answer
    return (flag, card_of(body) if flag == 0 else string(body, 0)[0])


def pet_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    # His lock on the card out is his own: Aster's Moss stays unlocked.
    lark.ask(LOCK, struct.pack("<QB", MOSS, 1))
    shown = look(aster, LARK)
    if shown != (0, own_detail(lark, MOSS)) or seen(shown)[1][3] != 1:
        faults.append("the look at Lark's pet out showed %s, his own detail %s" % (
            seen(shown), card_of(own_detail(lark, MOSS))))
    if card_of(own_detail(aster, MOSS))[3] != 0:
        faults.append("Lark's lock turned Aster's own Moss")
    # A link of his to a card of his (by its id), one he does not hold.
    state = lark.link.state
    with state.lock:
        held = [c for c in state.pets if c[0] != GALE]
        gale = [c for c in state.pets if c[0] == GALE]
    cases = [  # (what Lark holds, the id asked, the answer's flag, the card or the refusal)
        (None, GALE, 0, card_of(own_detail(lark, GALE))),
        (held, GALE, 1, wpt.CARD_GONE % "Lark"),
        ([c[:10] + [0] + c[11:] for c in held + gale], 0, 1, wpt.NONE_OUT % "Lark"),
    ]
    for pets, card_id, flag, want in cases:
        if pets is not None:
            with state.lock:
                state.pets = [list(c) for c in pets]
        got = seen(look(aster, LARK, card_id))
        if got != (flag, want):
            faults.append("the look at Lark's card %x was answered %s, not %s" % (card_id, got, (flag, want)))
    # Bryn's pet and Aster's own cards are the script's, as before.
    bryn = look(aster, BRYN)
    own = look(aster, ASTER, MOSS)
    if seen(bryn)[1][1] != world_pets.OTHER[1] or own != (0, own_detail(aster, MOSS)):
        faults.append("Bryn's pet showed %s, Aster's own Moss %s" % (seen(bryn), seen(own)))
    wt.log_out(lark)
    gone = seen(look(aster, LARK))
    if gone != (1, world_together.INVITER_GONE):
        faults.append("a look at Lark's pet once he logged out was answered %s" % (gone,))
    aster.close()
    return faults


def main():
    faults = wd.each_world([pet_faults], lambda: wh.World(FLAGS))
    return wd.printed(faults, "a look at the other link's pet shows his own")


if __name__ == "__main__":
    sys.exit(main())
