"""Two accounts logged in at once spar: a challenge to the role the other
link plays reaches it as the question with the challenger's name and the
seconds, the challenger told it was sent; his accept gives both a result
that agrees (the higher power wins, as each one's view shows it, equal
powers the higher level, both equal a draw), and each result window's leave is answered where they stand;
his refusal or the time running out tells the challenger and nothing else;
a late accept is told it lapsed. A challenge to a role nobody plays, to
one's own, to a player on another map or on a fight's, or to one a
challenge waits for already is refused with why; Rowan's bout stays the
script's, and an answer to a link's challenge is not taken for his. An
account logged in twice is challenged at its newest login. On the duel
ground, reached by Hale's road, the two see each other and spar as on the
meadow."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_base  # noqa: E402
import world_maps  # noqa: E402
import world_npc  # noqa: E402
import world_pvp  # noqa: E402
import world_spar  # noqa: E402

FLAGS = wt.FLAGS + ("pvp",)
CHALLENGE, QUESTION, ANSWER, SENT, RESULT, NOTICE = 0x5C30, 0x5C31, 0x5C32, 0x5C33, 0x5C34, 0x5C35
LEAVE, LEFT, MAP_ENTRY, VIEW, VIEWED = 0x5C2B, 0x5C2C, 0x9001, 0x2206, 0x2207
TELEPORT, HALE = 0x5002, bytes.fromhex(world_base.npc_hex(world_base.NPCS[0][0]))
ASTER, LARK = wt.ASTER, wt.LARK
SPARRING = (QUESTION, SENT, RESULT, NOTICE)


def said(body):
    return wt.wd_string(body, 0)[0]


def sparring(frames):
    """(type, flag, text or outcome[, seconds]) of the sparring frames."""
    out = []
    for kind, flag, body in frames:
        if kind not in SPARRING:
            continue
        if kind == RESULT and flag == 0:
            out.append((kind, flag, body[0]))
        elif kind == QUESTION and flag == 0:
            words, at = wt.wd_string(body, 0)
            out.append((kind, flag, words, struct.unpack_from("<I", body, at)[0]))
        else:
            out.append((kind, flag, said(body)))
    return out


def challenge(client, role):
    return client.ask(CHALLENGE, struct.pack("<I", role))


def strength(viewer, role):
    """(power, level) of that role as the viewer's look at him shows them."""
    (_flag, body), = wt.of(viewer.ask(VIEW, struct.pack("<I", role)), VIEWED)
    view = wt.view_of(body)
    return view[5], view[6]


def pair(w):
    return wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)


def accept_faults(w):
    """Each challenges the other in turn; both get one result, the two
    agreeing: Aster and Lark weigh the same power (as each one's look at
    the other shows it), so the higher level wins, and equal levels draw. Each leave is answered without a map
    entry, the next one the arena's way home again."""
    faults = []
    aster, lark = pair(w)
    if strength(lark, ASTER)[0] != strength(aster, LARK)[0]:
        faults.append("the two weigh %s and %s: not one power" % (strength(lark, ASTER), strength(aster, LARK)))
    level = strength(lark, ASTER)[1]
    rounds = [  # challenger, challenged, Lark's level, the challenged's outcome, the challenger's
        ((aster, ASTER, "Aster"), (lark, LARK, "Lark"), level - 5, world_spar.LOST, world_spar.WON),
        ((lark, LARK, "Lark"), (aster, ASTER, "Aster"), level - 5, world_spar.WON, world_spar.LOST),
        ((aster, ASTER, "Aster"), (lark, LARK, "Lark"), level, world_spar.DRAW, world_spar.DRAW),
    ]
    for (by, _by_role, by_name), (to, to_role, to_name), lark_level, want_to, want_by in rounds:
        state = lark.link.state
        with state.lock:
            state.roles[LARK]["level"] = lark_level
        own = sparring(challenge(by, to_role))
        asked = sparring(to.marked())
        if own != [(SENT, 0, world_spar.SENT % to_name)] or asked != [
                (QUESTION, 0, world_spar.INVITED % by_name, world_spar.SECONDS)]:
            faults.append("%s's challenge: he was told %s, %s was asked %s" % (by_name, own, to_name, asked))
            continue
        mine = sparring(to.ask(ANSWER, b"\x00"))
        theirs = sparring(by.marked())
        if (mine, theirs) != ([(RESULT, 0, want_to)], [(RESULT, 0, want_by)]):
            faults.append("%s's accept, Lark at level %d: he got %s, %s got %s" % (
                to_name, lark_level, mine, by_name, theirs))
        for client, name in ((to, to_name), (by, by_name)):
            first = [(k, f) for k, f, _b in client.ask(LEAVE) if k in (LEFT, MAP_ENTRY)]
            if first != [(LEFT, 0)]:
                faults.append("%s's leave after the sparring: %s" % (name, first))
    # Once the leave was answered, the next one is the arena's again.
    again = [k for k, _f, _b in aster.ask(LEAVE)]
    if MAP_ENTRY not in again:
        faults.append("a second leave answered %s" % again)
    aster.close()
    lark.close()
    return faults


def refuse_faults(w):
    """A refusal and a lapse tell the challenger once and nothing else; a
    late accept is told the challenge lapsed, and a new one may follow."""
    faults = []
    aster, lark = pair(w)
    challenge(aster, LARK)
    lark.marked()
    answer, told = sparring(lark.ask(ANSWER, b"\x01")), sparring(aster.marked())
    if answer or told != [(NOTICE, 0, world_spar.REFUSED % "Lark")]:
        faults.append("Lark's refusal: he got %s, Aster %s" % (answer, told))
    seconds, world_spar.SECONDS = world_spar.SECONDS, 1
    try:
        challenge(aster, LARK)
        asked = sparring(lark.marked())
        time.sleep(1.6)
        told, quiet = sparring(aster.marked()), sparring(lark.marked())
        late, after = sparring(lark.ask(ANSWER, b"\x00")), sparring(aster.marked())
    finally:
        world_spar.SECONDS = seconds
    if asked != [(QUESTION, 0, world_spar.INVITED % "Aster", 1)]:
        faults.append("the challenge to lapse asked %s" % asked)
    if told != [(NOTICE, 0, world_spar.LAPSED % "Lark")] or quiet:
        faults.append("the lapse told Aster %s, Lark %s" % (told, quiet))
    if late != [(RESULT, 1, world_spar.TOO_LATE)] or after:
        faults.append("the late accept answered %s, Aster got %s" % (late, after))
    if sparring(challenge(aster, LARK))[:1] != [(SENT, 0, world_spar.SENT % "Lark")]:
        faults.append("after the lapse a new challenge was not sent")
    aster.close()
    lark.close()
    return faults


def refused_faults(w):
    """Challenges that cannot be made are refused to the challenger with
    why (flag 1), and nobody else hears of them."""
    faults = []
    aster, lark = pair(w)
    state = lark.link.state
    with state.lock:
        state.roles.setdefault(state.role, {"name": "", "level": 1, "exp": 0})["level"] = 12
        state.wallet["gold"] = 500
    harbour = world_npc.DESTINATIONS[0][0]
    steps = [  # what Lark does first, whom Aster challenges, the refusal
        ("nothing", 0x123456, world_spar.NOBODY),
        ("nothing", ASTER, world_spar.NOBODY),
        ("a waiting challenge", LARK, world_spar.WAITING % "Lark"),
        ("the boss's map", LARK, world_spar.BUSY % "Lark"),
        ("the harbour", LARK, world_spar.AWAY % "Lark"),
        ("logged out", LARK, world_spar.NOBODY),
    ]
    for step, role, why in steps:
        if step == "a waiting challenge":
            challenge(aster, LARK)
            lark.ask(ANSWER, b"\x01")
            challenge(aster, LARK)
            lark.marked()
            aster.marked()
        elif step == "the boss's map":
            lark.ask(ANSWER, b"\x01")
            aster.marked()
            lark.ask(wt.BOSS)
            lark.ask(wt.MAP_READY)
        elif step == "the harbour":
            lark.ask(wt.LEAVE_BOSS)
            lark.ask(wt.MAP_READY)
            lark.ask(TELEPORT, HALE + struct.pack("<I", harbour))
            lark.ask(wt.MAP_READY)
        elif step == "logged out":
            wt.log_out(lark)
        own = sparring(challenge(aster, role))
        heard = sparring(lark.marked()) if step != "logged out" else []
        if own != [(QUESTION, 1, why)] or heard:
            faults.append("with %s a challenge to %x answered %s, Lark heard %s" % (step, role, own, heard))
    aster.close()
    return faults


def waiting_faults(w):
    """A second challenger to one a challenge waits for is refused; Aster
    playing on a fight's map may not challenge; an accept with no link's
    challenge waiting is Rowan's bout."""
    faults = []
    aster, lark = pair(w)
    third = wt.enter(w, "veteran", world_base.VETERAN_ROLE[0])
    challenge(aster, LARK)
    lark.marked()
    second, other = sparring(challenge(third, LARK)), sparring(challenge(aster, world_base.VETERAN_ROLE[0]))
    if second != [(QUESTION, 1, world_spar.WAITING % "Lark")] or other != [
            (QUESTION, 1, world_spar.STILL_WAITING % "Thorne")] or sparring(lark.marked() + third.marked()):
        faults.append("while Aster's challenge waits, Thorne's to Lark answered %s, Aster's to Thorne %s" % (
            second, other))
    lark.ask(ANSWER, b"\x01")
    aster.marked()
    third.close()
    aster.ask(wt.BOSS)
    aster.ask(wt.MAP_READY)
    own = sparring(challenge(aster, LARK))
    if own != [(QUESTION, 1, world_spar.BUSY_YOU)] or sparring(lark.marked()):
        faults.append("a challenge from the boss's map answered %s" % own)
    rowan = sparring(lark.ask(ANSWER, b"\x00"))
    if rowan != [(RESULT, 0, world_pvp.SPAR_OUTCOME)] or sparring(aster.marked()):
        faults.append("an accept with no challenge of a link waiting answered %s" % rowan)
    aster.close()
    lark.close()
    return faults


def newest_faults(w):
    """An account logged in twice: the challenge reaches its newest login."""
    aster, first = pair(w)
    second = wt.enter(w, "sample2", LARK)
    challenge(aster, LARK)
    if sparring(first.marked()) or [f[0] for f in sparring(second.marked())] != [QUESTION]:
        return ["with two logins of Lark's account the challenge did not reach the newest"]
    for client in (aster, first, second):
        client.close()
    return []


def duel_ground_faults(w):
    """Both take Hale's road to the duel ground: each is shown the other
    there, a challenge there is sent and its accept gives both one result
    that agrees; the leave is answered where they stand, on the duel
    ground still."""
    faults = []
    aster, lark = pair(w)
    ground = world_maps.by_name("Tiltyard")
    road = next(d[0] for d in world_npc.DESTINATIONS if d[1] == ground.name)
    for client in (aster, lark):
        with client.link.state.lock:
            client.link.state.wallet["gold"] = 500
        client.ask(TELEPORT, HALE + struct.pack("<I", road))
        client.arrival = client.ask(wt.MAP_READY)
    shown, seen = wt.figures(lark.arrival)[0], wt.figures(aster.marked())[0]
    if list(shown) != [ASTER] or list(seen) != [LARK]:
        faults.append("on the duel ground Lark was shown %s, Aster %s" % (list(shown), list(seen)))
    own, asked = sparring(challenge(aster, LARK)), sparring(lark.marked())
    if own != [(SENT, 0, world_spar.SENT % "Lark")] or [a[0] for a in asked] != [QUESTION]:
        faults.append("a challenge on the duel ground: Aster told %s, Lark asked %s" % (own, asked))
    mine, theirs = sparring(lark.ask(ANSWER, b"\x00")), sparring(aster.marked())
    agreeing = [([(RESULT, 0, a)], [(RESULT, 0, b)]) for a, b in outcome_pairs()]
    if (mine, theirs) not in agreeing:
        faults.append("the accept on the duel ground: Lark got %s, Aster %s" % (mine, theirs))
    left = [(k, f) for k, f, _b in lark.ask(LEAVE) if k in (LEFT, MAP_ENTRY)]
    import world_places
    where = world_places.current(lark.link.state)[:2]
    if left != [(LEFT, 0)] or where != (ground.id, world_maps.DUEL_KIND):
        faults.append("the leave on the duel ground answered %s, Lark on %s" % (left, where))
    aster.close()
    lark.close()
    return faults


def outcome_pairs():
    """The outcomes two players may get, the one's and the other's."""
    return [(world_spar.WON, world_spar.LOST), (world_spar.LOST, world_spar.WON), (world_spar.DRAW, world_spar.DRAW)]


def rowan_faults(w):
    """An answer to a link's challenge leaves Rowan's timed one unanswered
    for that login (it is still to be asked); an answer to Rowan's marks
    it."""
    faults = []
    aster, lark = pair(w)
    state = lark.link.state
    with state.lock:
        # Rowan's offer as a live world holds it, its loop not started.
        state.offers, state.offering = world_pvp.offers(), True
    for answer in (b"\x00", b"\x01"):
        challenge(aster, LARK)
        lark.marked()
        lark.ask(ANSWER, answer)
        aster.marked()
        if state.offers_answered:
            faults.append("an answer %r to Aster's challenge marked %s answered" % (answer, state.offers_answered))
    lark.ask(ANSWER, b"\x01")
    if state.offers_answered != {"spar"}:
        faults.append("an answer with no link's challenge waiting marked %s" % state.offers_answered)
    aster.close()
    lark.close()
    return faults


def main():
    faults = wd.each_world((accept_faults, refuse_faults, refused_faults, waiting_faults, newest_faults,
                            duel_ground_faults, rowan_faults),
                           lambda: wh.World(FLAGS))
    return wd.printed(faults, "two players spar: the challenge reaches the other, both results agree")


if __name__ == "__main__":
    sys.exit(main())
