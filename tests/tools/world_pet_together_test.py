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
LOOK, SHOWN, DETAIL, LOCK, CALL, SELL, HUB, HUB_LEFT = 0x2214, 0x2215, 0x6602, 0x660E, 0x6606, 0x6632, 0x6600, 0x662F
MOSS, GALE, TIDE = (world_pets.card_named(n)[0] for n in ("Moss", "Gale", "Tide"))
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


def out_of(client):
    """The names of the cards the player's hub lists as out."""
    client.ask(HUB_LEFT)
    (_flag, body), = of(client.ask(HUB), HUB + 1)
    out, at = [], 4
    for _ in range(struct.unpack_from("<H", body, 2)[0]):
        name, at = string(body, at + 8)
        _info, at = string(body, at + 2 + 3 + 8)
        if body[at + 5]:
            out.append(name)
        at += 4 + 3 + 4 + 1 + 4
        _tag, at = string(body, at)
        at += 1 + 12 + 2
    return out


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
    # What he does with his cards is what the look shows: his pet put in,
    # another called out, a card of his chat link by its id, one he sold.
    cases = [  # (Lark's request, the card id Aster asks for, the answer's flag, the card or the refusal)
        ((CALL, struct.pack("<QB", MOSS, 0)), 0, 1, wpt.NONE_OUT % "Lark"),
        ((CALL, struct.pack("<QB", GALE, 1)), 0, 0, GALE),
        (None, TIDE, 0, TIDE),
        ((SELL, struct.pack("<HQ", 1, TIDE)), TIDE, 1, wpt.CARD_GONE % "Lark"),
    ]
    for asked, card_id, flag, want in cases:
        if asked is not None:
            lark.ask(*asked)
        if flag == 0:
            want = card_of(own_detail(lark, want))
        got = seen(look(aster, LARK, card_id))
        if got != (flag, want):
            faults.append("after Lark's %s, the look at his card %x was answered %s, not %s" % (
                asked and hex(asked[0]), card_id, got, (flag, want)))
    # His own hub lists the one he called out as out, Aster's his own Moss.
    outs = [out_of(c) for c in (lark, aster)]
    if outs != [["Gale"], ["Moss"]]:
        faults.append("the hubs list the pets out as %s" % outs)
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
