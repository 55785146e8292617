"""The avatar skill tree of the sample world, played over a loopback
connection as the client plays it: a skill's record names its
prerequisite with the level the prerequisite has now and the level its
learn needs, so the detail asks for a level only while the learn would be
refused for it; once the prerequisite is learned, the record says it is
met and the learn goes through. The avatar's emblem screen answers for the
emblem it was asked about: the one put into use (the skill's record then
names it, or none once it is taken off), the one raised for its price in
gold (told by the wallet's push) with the levels and seconds the skill's
emblems hold together; Claw's Wing is learned so; a refused request takes
and moves nothing; the normal skills' emblems stay as they were, and the
avatar's as the account left them after a login again."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_avatar  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_skills  # noqa: E402

RECORD, LEARN = 0x7410, 0x7402
HIDE, STALK, POUNCE = 7103, 7204, 7205
ROAR, CLAW = 7101, 7102
FANG, WING, EYE = 11, 12, 13
AVATAR_EMBLEMS, NORMAL_EMBLEMS, MONEY = 0x7420, 0x3320, 0x350C
EQUIP, REMOVE, UPGRADE = 4, 6, 8  # after the screen's query type
of = wh.of


def string(body, at):
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode(), at + 2 + n + 1


def prerequisite(client, skill):
    """(name, its level now, the level it needs) of a skill's record."""
    (flag, body), = of(client.ask(RECORD, struct.pack("<I", skill)), RECORD + 1)
    assert flag == 0, "the record of %d was refused" % skill
    _name, at = string(body, 0)
    _about, at = string(body, at)
    name, at = string(body, at)
    return name, body[at], body[at + 1]


def learned(client, skill):
    (flag, _body), = of(client.ask(LEARN, struct.pack("<I", skill)), LEARN + 1)
    return flag == 0


def screen_rows(client, base, skill):
    """[(emblem id, state, level, seconds)] of the skill's rows on a screen
    (its query type `base`)."""
    (flag, body), = of(client.ask(base, struct.pack("<I", skill)), base + 1)
    assert flag == 0
    at = 2 + 6 * struct.unpack_from("<H", body)[0] + 4
    _name, at = string(body, at)
    _caption, at = string(body, at + 2)
    _text, at = string(body, at + 2)
    rows = []
    at += 4 + 2
    for _ in range(struct.unpack_from("<H", body, at - 2)[0]):
        eid = struct.unpack_from("<I", body, at)[0]
        _name, at = string(body, at + 4)
        state = body[at + 4]
        _desc, at = string(body, at + 9)
        rows.append((eid, state, body[at], struct.unpack_from("<I", body, at + 6)[0]))
        at += 10
    return rows


def emblems(client, base, skill):
    """{emblem id: (state, level)} of the skill's rows on a screen."""
    return {eid: (state, level) for eid, state, level, _s in screen_rows(client, base, skill)}


def fitted(client):
    """(name, level) of the emblem Roar's record names, None for none."""
    (_flag, body), = of(client.ask(RECORD, struct.pack("<I", ROAR)), RECORD + 1)
    at = body.rindex(b"Emblem") + len(b"Emblem") + 1 + 1
    if body[at] == 0:
        return None
    name, at = string(body, at + 1 + 4)
    return name, body[at]


def emblem_faults(client):
    faults = []
    sample = {e[0]: (e[3], e[6]) for e in world_avatar.EMBLEMS}
    normal = emblems(client, NORMAL_EMBLEMS, 101)
    if emblems(client, AVATAR_EMBLEMS, ROAR) != sample or fitted(client) != world_avatar.FITTED:
        faults.append("Roar's emblems at first: %s, the record names %s" % (
            emblems(client, AVATAR_EMBLEMS, ROAR), fitted(client)))
    fang_price = world_skills.EMBLEM_GOLD * (sample[FANG][1] + 1)
    # (request, skill, emblem, refused with, gold taken, answer's ids, Roar's rows after, the record's emblem)
    steps = (
        (UPGRADE, ROAR, FANG, None, fang_price, (FANG,), {FANG: (2, 3), WING: (1, 1), EYE: (0, 0)}, ("Fang", 3)),
        (EQUIP, ROAR, WING, None, 0, (FANG, WING), {FANG: (1, 3), WING: (2, 1), EYE: (0, 0)}, ("Wing", 1)),
        (EQUIP, ROAR, EYE, world_skills.EMBLEM_LOCKED, 0, (), None, ("Wing", 1)),
        (UPGRADE, ROAR, EYE, world_skills.EMBLEM_LOCKED, 0, (), None, ("Wing", 1)),
        (REMOVE, ROAR, FANG, world_skills.EMBLEM_NOT_IN_USE, 0, (), None, ("Wing", 1)),
        (REMOVE, ROAR, WING, None, 0, (WING,), {FANG: (1, 3), WING: (1, 1), EYE: (0, 0)}, None),
        (EQUIP, CLAW, WING, world_skills.EMBLEM_UNLEARNED, 0, (), None, None),
        (UPGRADE, CLAW, WING, None, world_skills.EMBLEM_GOLD, (WING,), None, None),
    )
    for kind, skill, emblem, why, price, ids, rows, record in steps:
        before = emblems(client, AVATAR_EMBLEMS, skill)
        frames = client.ask(AVATAR_EMBLEMS + kind, struct.pack("<II", skill, emblem))
        (flag, body), = of(frames, AVATAR_EMBLEMS + kind + 1)
        took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == 4)
        after = emblems(client, AVATAR_EMBLEMS, skill)
        said = string(body, 0)[0] if flag else None
        answered = struct.unpack_from("<%dI" % len(ids), body) if not flag else ()
        wanted = rows if rows is not None else before if why else after
        if said != why or took != price or answered != ids or after != wanted or fitted(client) != record:
            faults.append("0x%04x of emblem %d on %d: said %r, took %d, named %s, rows %s, the record %s" % (
                AVATAR_EMBLEMS + kind, emblem, skill, said, took, answered, after, fitted(client)))
        if kind == UPGRADE and not flag:
            # The avatar's answer ends with what the skill's emblems hold together.
            learned = [r for r in screen_rows(client, AVATAR_EMBLEMS, skill) if r[2] > 0]
            levels, seconds = sum(r[2] for r in learned), sum(r[3] for r in learned)
            if struct.unpack_from("<II", body, len(body) - 8) != (levels, seconds):
                faults.append("the upgrade of %d on %d tells the totals %s, wanted %s" % (
                    emblem, skill, struct.unpack_from("<II", body, len(body) - 8), (levels, seconds)))
    if emblems(client, AVATAR_EMBLEMS, CLAW)[WING] != (1, 1):
        faults.append("Claw's Wing after its learning: %s" % (emblems(client, AVATAR_EMBLEMS, CLAW)[WING],))
    if emblems(client, NORMAL_EMBLEMS, 101) != normal:
        faults.append("the avatar's emblems moved the normal skills': %s" % emblems(client, NORMAL_EMBLEMS, 101))
    return faults


def main():
    faults = []
    w = wh.World(("avatar",))
    try:
        client, _arrival = w.login("sample1")
        roar = world_avatar.AVATAR_SKILLS[world_avatar.AVATAR_SKILLS[HIDE][9]]
        # (the skill, its prerequisite's name, level now, level needed, learnable)
        for skill, want, can in ((HIDE, (roar[3], roar[5], 1), None), (POUNCE, ("Stalk", 0, 1), False)):
            shown = prerequisite(client, skill)
            if shown != want:
                faults.append("the record of %d names %s, wanted %s" % (skill, shown, want))
            if can is not None and learned(client, skill) != can:
                faults.append("learning %d with its prerequisite at %d: %s" % (skill, shown[1], not can))
        if not learned(client, STALK) or prerequisite(client, POUNCE) != ("Stalk", 1, 1) or \
                not learned(client, POUNCE):
            faults.append("with Stalk learned the record of Pounce names %s" % (prerequisite(client, POUNCE),))
        faults += emblem_faults(client)
        left = emblems(client, AVATAR_EMBLEMS, ROAR)
        client.close()
        client, _arrival = w.login("sample1")
        if emblems(client, AVATAR_EMBLEMS, ROAR) != left:
            faults.append("after a login again Roar's emblems show %s, the account left %s" % (
                emblems(client, AVATAR_EMBLEMS, ROAR), left))
        client.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "an avatar skill's record names its prerequisite's level as the learn "
                                              "rule weighs it; the avatar's emblems answer the emblem asked")


if __name__ == "__main__":
    sys.exit(main())
