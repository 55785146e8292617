"""Two accounts' players marry in one sample world: a proposal to the role
the other link plays reaches him as a question under the proposer's name,
his accept engages them and the application weds them (its fee paid by
the one who applies, four roses' intimacy first, which both lists
show), after which both
accounts' partners name the other: their halls' "<a> & <b>", their
divorce questions and the friend lists' proposal gone. His refusal, his
question's lapse and one never answered each tell the proposer; a late
accept weds nobody. A divorce by either parts both, told while the other
plays and found at his next login when not; the other on another map
is asked as on the same one. A married player neither
proposes nor is proposed to; Rowan's scripted proposal stays as it was."""

import os
import struct
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_friends  # noqa: E402
import world_marriage  # noqa: E402
import world_marriage_together as wmt  # noqa: E402

FLAGS = wt.FLAGS + ("marriage",)
ASTER, LARK = wt.ASTER, wt.LARK
ROWAN = world_friends.FRIENDS[0][0]
PROPOSE, PROPOSED, ASKED, ANSWER, NOTICE = 0x7210, 0x7211, 0x7206, 0x7207, 0x7208
APPLY, APPLIED, HALLS, GIVE = 0x7213, 0x7214, 0x7225, 0x7102
ASK_DIVORCE, DIVORCE, FORCED_ASK, FORCED = 0x7217, 0x7219, 0x7221, 0x7223
ROSE = world_marriage.ROSE[1]
of, text, string = wt.of, wt.text, wt.wd_string


def notices(frames):
    return [string(body, 0)[0] for _flag, body in of(frames, NOTICE)]


def asked(frames):
    """(seconds, name, kind) of each proposal question among the frames."""
    out = []
    for _flag, body in of(frames, ASKED):
        name, at = string(body, 4)
        out.append((struct.unpack_from("<I", body)[0], name, body[at]))
    return out


def reply(frames, kind):
    """(flag, text or None) of the one answer of that kind."""
    (flag, body), = of(frames, kind)
    return flag, (string(body, 0)[0] if body else None)


def propose(client, role):
    return client.ask(PROPOSE, struct.pack("<I", role))


def answer(client, accept):
    return client.ask(ANSWER, bytes([1 if accept else 0, wmt.PROPOSAL_KIND]))


def give_roses(client, role, count=4):
    return reply(client.ask(GIVE, struct.pack("<IHI", ROSE, count, role)), GIVE + 1)[0]


def own_hall(client):
    """The second text of each hall the list shows."""
    (_flag, body), = of(client.ask(HALLS), HALLS + 1)
    out, at = [], 4
    for _ in range(struct.unpack_from("<I", body)[0]):
        at += 8
        texts = []
        for _t in range(4):
            words, at = string(body, at)
            texts.append(words)
        out.append(texts[1])
    return out


def divorce_question(client):
    return reply(client.ask(ASK_DIVORCE), ASK_DIVORCE + 1)


def forced_name(client):
    (flag, body), = of(client.ask(FORCED_ASK), FORCED_ASK + 1)
    return string(body, 5)[0] if flag == 0 else None


def rows(client):
    """{name: (intimacy flag, intimacy value, marriage-invitation flag)} of
    the friend list."""
    (_flag, body), = of(client.ask(wt.FRIENDS, bytes([0, 1])), wt.FRIENDS + 1)
    out, at = {}, 3
    for _ in range(struct.unpack_from("<H", body, 1)[0]):
        name, at = string(body, at + 5)
        at += 1 + 1 + 2
        _second, at = string(body, at)
        _fourth, at = string(body, at + 1)
        at += 4
        flag, _level, value = struct.unpack_from("<BHI", body, at)
        at += 1 + 2 + 4 + 4
        out[name] = (flag, value, body[at])
        at += 1
    return out


def offers(client):
    """{name: marriage-invitation flag} of the friend list."""
    return {name: row[2] for name, row in rows(client).items()}


def gold(client):
    return client.link.state.value("gold")


def pair(w, divorced=(True, True)):
    """Aster (sample1) and Lark (sample2) in the world, friends of each
    other; each divorced from the sample's Bryn where asked."""
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    for client, other, part in ((aster, "Lark", divorced[0]), (lark, "Aster", divorced[1])):
        if part:
            client.ask(DIVORCE)
        wt.add(client, other)
    return aster, lark


def engaged(w):
    aster, lark = pair(w)
    propose(aster, LARK)
    answer(lark, True)
    aster.marked()
    return aster, lark


def wed(w, option=0):
    aster, lark = engaged(w)
    give_roses(aster, LARK)
    reply(aster.ask(APPLY, bytes([option])), APPLIED)
    lark.marked()
    return aster, lark


def wedding_faults(w):
    faults = []
    aster, lark = pair(w)
    if offers(aster).get("Lark") != 1 or offers(lark).get("Aster") != 1:
        faults.append("two unmarried friends were not offered the proposal: %s, %s" % (offers(aster), offers(lark)))
    if reply(aster.ask(APPLY, bytes([0])), APPLIED) != (1, world_marriage.NO_PROPOSAL):
        faults.append("an application before any proposal was not refused")
    sent = propose(aster, LARK)
    question = asked(lark.marked())
    if reply(sent, PROPOSED) != (0, None) or question != [(wmt.ASK_SECONDS, "Aster", wmt.PROPOSAL_KIND)]:
        faults.append("the proposal answered %s and asked Lark %s" % (reply(sent, PROPOSED), question))
    if asked(sent):
        faults.append("the proposer was asked his own question")
    answered = answer(lark, True)
    told = notices(aster.marked())
    if told != [wmt.ACCEPTED % "Lark"] or notices(answered):
        faults.append("Lark's accept told Aster %s and Lark %s" % (told, notices(answered)))
    # Engaged, without the intimacy: refused, nothing paid.
    before = (gold(aster), gold(lark))
    flag, why = reply(aster.ask(APPLY, bytes([0])), APPLIED)
    if (flag, why) != (1, world_marriage.LOW_INTIMACY % (wmt.LINK_INTIMACY, "Lark", 0)) or \
            (gold(aster), gold(lark)) != before:
        faults.append("an application without intimacy answered %d %r" % (flag, why))
    if give_roses(aster, LARK) != 0:
        faults.append("Aster's roses to Lark were refused")
    # One bond: both lists show what the gift brought.
    bond = (1, wmt.LINK_INTIMACY)
    if rows(aster)["Lark"][:2] != bond or rows(lark)["Aster"][:2] != bond:
        faults.append("after the roses, the lists show %s and %s" % (rows(aster)["Lark"], rows(lark)["Aster"]))
    fee = world_marriage.WEDDING_FEES[1]
    flag, why = reply(aster.ask(APPLY, bytes([1])), APPLIED)
    told = notices(lark.marked())
    if (flag, why) != (0, None) or told != [wmt.WEDDED % "Aster"]:
        faults.append("the application answered %d %r, Lark was told %s" % (flag, why, told))
    if (gold(aster), gold(lark)) != (before[0] - fee, before[1]):
        faults.append("the fee moved gold %s -> %s" % (before, (gold(aster), gold(lark))))
    # Both windows name the other.
    views = [(own_hall(c)[0], divorce_question(c), forced_name(c), offers(c).get(o))
             for c, o in ((aster, "Lark"), (lark, "Aster"))]
    want = [("Aster & Lark", (0, world_marriage.DIVORCE_QUESTION % "Lark"), "Lark", 0),
            ("Lark & Aster", (0, world_marriage.DIVORCE_QUESTION % "Aster"), "Aster", 0)]
    if views != want:
        faults.append("once wed, the two see %s" % views)
    aster.close()
    lark.close()
    return faults


def answer_faults(w):
    """A refusal, the question's own lapse on his client, and no answer at
    all: each tells the proposer, and nobody is engaged."""
    faults = []
    saved = wmt.ASK_SECONDS, wmt.LAPSE_GRACE
    cases = [  # (ask seconds, grace, Lark answers after so long (None: never), the proposer told)
        (30, 3, 0, wmt.REFUSED),
        (2, 5, 1.2, wmt.LAPSED),
        (1, 0.3, None, wmt.LAPSED),
    ]
    try:
        for seconds, grace, after, want in cases:
            wmt.ASK_SECONDS, wmt.LAPSE_GRACE = seconds, grace
            aster, lark = pair(w)
            propose(aster, LARK)
            if after is None:
                time.sleep(seconds + grace + 1.5)
                late = answer(lark, True)
                if notices(late) != [wmt.NOT_OPEN]:
                    faults.append("a late accept told Lark %s" % notices(late))
            else:
                time.sleep(after)
                answer(lark, False)
            told = notices(aster.marked())
            if told != [want % "Lark"]:
                faults.append("after %s s of %s s, Aster was told %s" % (after, seconds, told))
            flag, why = reply(aster.ask(APPLY, bytes([0])), APPLIED)
            if flag != 1 or why != world_marriage.NO_PROPOSAL:
                faults.append("after an answer of %s, Aster's application answered %d %r" % (after, flag, why))
            flag, why = reply(lark.ask(APPLY, bytes([0])), APPLIED)
            if flag != 1 or why != world_marriage.NO_PROPOSAL:
                faults.append("after an answer of %s, Lark's application answered %d %r" % (after, flag, why))
            aster.close()
            lark.close()
    finally:
        wmt.ASK_SECONDS, wmt.LAPSE_GRACE = saved
    return faults


def married_faults(w):
    """A married player does not propose, is not proposed to, and is not
    offered to the other's list."""
    faults = []
    # Wed to each other: no proposal either way.
    aster, lark = wed(w)
    for client, role in ((aster, LARK), (lark, ASTER)):
        if reply(propose(client, role), PROPOSED) != (1, world_marriage.MARRIED_ALREADY):
            faults.append("a married player's proposal was not refused")
    if asked(aster.marked()) or asked(lark.marked()):
        faults.append("a married player was asked")
    aster.close()
    lark.close()
    return faults


# (Aster divorced Bryn, Lark did, Aster's proposal answered); each on a
# world of its own, as an account's partner lasts from one login to the next.
BRYN_CASES = [
    (False, True, (1, world_marriage.MARRIED_ALREADY)),
    (True, False, (1, wmt.PARTNER_MARRIED % "Lark")),
]


def bryn_faults(case):
    """The check of one case: Bryn's partner keeps the proposal off both
    lists and refuses it."""
    aster_free, lark_free, want = case

    def check(w):
        faults = []
        aster, lark = pair(w, (aster_free, lark_free))
        if offers(aster).get("Lark") != 0 or offers(lark).get("Aster") != 0:
            faults.append("with Bryn's marriage, the lists offer %s and %s" % (offers(aster), offers(lark)))
        got = reply(propose(aster, LARK), PROPOSED)
        if got != want or asked(lark.marked()):
            faults.append("a proposal of %s to %s answered %s" % (aster_free, lark_free, got))
        aster.close()
        lark.close()
        return faults
    return check


def divorce_faults(w):
    faults = []
    cases = [  # (who parts, the request and its answer, the other plays meanwhile)
        ("aster", DIVORCE, 0x7220, True),
        ("lark", FORCED, 0x7224, True),
        ("aster", DIVORCE, 0x7220, False),
    ]
    for who, request, answered, playing in cases:
        aster, lark = wed(w)
        one, other = (aster, lark) if who == "aster" else (lark, aster)
        other_account, other_role = ("sample2", LARK) if who == "aster" else ("sample1", ASTER)
        if not playing:
            wt.log_out(other)
        flag = reply(one.ask(request), answered)[0]
        if not playing:
            other = wt.enter(w, other_account, other_role)
            told = []
        else:
            told = notices(other.marked())
        name = "Aster" if who == "aster" else "Lark"
        if flag != 0 or told != ([wmt.PARTED % name] if playing else []):
            faults.append("%s's 0x%04x answered %d; the other was told %s" % (name, request, flag, told))
        for client in (one, other):
            if len(own_hall(client)) != 2 or divorce_question(client)[0] != 1:
                faults.append("after %s's 0x%04x, a wedding is still shown" % (name, request))
        aster.close()
        other.close()
        one.close()
    return faults


def elsewhere_faults(w):
    """The other on another map (the boss's) is asked and answers as on
    the same one; back on the meadow, the wedding names both."""
    faults = []
    aster, lark = pair(w)
    lark.ask(wt.BOSS)
    propose(aster, LARK)
    question = asked(lark.marked())
    answer(lark, True)
    told = notices(aster.marked())
    if question != [(wmt.ASK_SECONDS, "Aster", wmt.PROPOSAL_KIND)] or told != [wmt.ACCEPTED % "Lark"]:
        faults.append("on the boss's map, Lark was asked %s and Aster told %s" % (question, told))
    lark.ask(wt.LEAVE_BOSS)
    give_roses(aster, LARK)
    applied = reply(aster.ask(APPLY, bytes([0])), APPLIED)
    if applied != (0, None) or own_hall(lark)[0] != "Lark & Aster":
        faults.append("after the map change, the application answered %s, Lark's hall %s" % (applied, own_hall(lark)))
    aster.close()
    lark.close()
    return faults


def scripted_faults(w):
    """Rowan's proposal and wedding are as before the links could marry."""
    faults = []
    aster, lark = pair(w)
    got = reply(propose(aster, ROWAN), PROPOSED)
    give_roses(aster, ROWAN)
    applied = reply(aster.ask(APPLY, bytes([0])), APPLIED)
    if got != (0, None) or applied != (0, None) or asked(lark.marked()):
        faults.append("Rowan's proposal answered %s, the application %s" % (got, applied))
    if own_hall(aster)[0] != "Aster & Rowan" or len(own_hall(lark)) != 2:
        faults.append("Rowan's wedding shows %s and %s" % (own_hall(aster), own_hall(lark)))
    aster.close()
    lark.close()
    return faults


def main():
    checks = [wedding_faults, answer_faults, married_faults, divorce_faults, elsewhere_faults, scripted_faults]
    faults = wd.each_world(checks + [bryn_faults(case) for case in BRYN_CASES], lambda: wh.World(FLAGS))
    return wd.printed(faults, "two accounts' players propose, wed and part as one couple")


if __name__ == "__main__":
    sys.exit(main())
