"""Dawnwatch is one legion for all its members, played by sample1's and
sample2's Aster on two links at once, both members: what one gives, spends
or raises reads the same in the other's windows (the information page's
and the demesne's funds, the research's levels, the raised demesne items,
the declaration and the announcement, the member list and the
applications), while each keeps his own marks (the wood left to give
today, his merit)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion  # noqa: E402
import world_legion_manage as manage  # noqa: E402
import world_legion_pages_test as pages  # noqa: E402
import world_role_goods_test as rg  # noqa: E402

CONTRIBUTE, LIMITS, SKILLS, RESEARCH = 0x3846, 0x382A, 0x3852, 0x384E
DECLARATION, DECLARE, ANNOUNCE = 0x38FA, 0x38F8, 0x3814
MEMBERS, APPLICATIONS, ACCEPT_APPLICANT = 0x380A, 0x381F, 0x3821
IRON_BANNER = manage.RESEARCH[0]
of, string = wh.of, pages.string


def u32(n):
    return struct.pack("<I", n)


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<H", len(data)) + data + b"\0"


def members(w):
    """sample1's and sample2's Aster on at once, both joined Dawnwatch."""
    def joined(account):
        client = rg.login(w, account, rg.ASTER)
        client.ask(pages.ANSWER, struct.pack("<QI", world_legion.LEGION_ID, 0))
        return client
    return joined("sample1"), joined("sample2")


def answer(client, kind, body=b""):
    (flag, reply), = of(client.ask(kind, body), kind + 1)
    return flag, reply


def skills(client):
    """(funds, merit, the Iron Banner's level text) of the skills page."""
    _flag, body = answer(client, SKILLS)
    _level, funds, _prestige, merit, _n = struct.unpack_from("<IIIIH", body)
    _name, at = string(body, 18 + 8)
    level, _at = string(body, at)
    return funds, merit, level


def wood_left(client):
    return struct.unpack_from("<I", answer(client, LIMITS)[1])[0]


def announcement(client):
    (_f, body), = of(client.ask(pages.INFO), pages.INFO + 1)
    _name, at = string(body, 8)
    return string(body, at + 6)[0]


def member_count(client):
    return struct.unpack_from("<H", answer(client, MEMBERS, struct.pack("<HB", 1, 50))[1], 4)[0]


def waiting(client):
    return struct.unpack_from("<H", answer(client, APPLICATIONS)[1])[0]


def funds_faults(w):
    """A contribution and a research: the funds and the skill's level are
    the legion's, the wood and the merit the giver's."""
    giver, reader = members(w)
    start = pages.funds(reader)
    given_gold, given_wood = 100, 2
    flag, _b = answer(giver, CONTRIBUTE, struct.pack("<III", given_wood, 0, given_gold))
    wanted = start + given_gold + given_wood * 10
    faults = []
    if flag != 0:
        return ["sample1's contribution was refused"]
    shown = (pages.funds(reader), pages.demesne(reader)[1], skills(reader)[0])
    if shown != (wanted,) * 3 or pages.funds(giver) != wanted:
        faults.append("after sample1 gave %d the funds read %s to sample2 (information, demesne, skills), %d to "
                      "sample1, not %d" % (given_gold + given_wood * 10, shown, pages.funds(giver), wanted))
    if (wood_left(giver), wood_left(reader)) != (3, 5):
        faults.append("the wood left to give today reads %d to sample1, %d to sample2, not 3 and 5" % (
            wood_left(giver), wood_left(reader)))
    merits = (skills(giver)[1], skills(reader)[1])
    if merits != (manage.OWN_MERIT + 2 * given_wood, manage.OWN_MERIT):
        faults.append("the merit reads %s (sample1, sample2): the wood's merit is the giver's" % (merits,))
    flag, _b = answer(reader, RESEARCH, u32(IRON_BANNER[0]))
    cost = IRON_BANNER[8][0][0]
    level = "Lv %d" % (IRON_BANNER[3] + 1)
    if flag != 0 or skills(giver)[::2] != (wanted - cost, level) or pages.funds(giver) != wanted - cost:
        faults.append("after sample2's research sample1's skills page reads %s, the funds %d, not %d and %s" % (
            skills(giver), pages.funds(giver), wanted - cost, level))
    giver.close(), reader.close()
    return faults


def records_faults(w):
    """The demesne raised, the declaration and the announcement rewritten,
    an applicant accepted by one member: the other reads them so."""
    first, second = members(w)
    faults = []
    count, applicants = member_count(second), waiting(second)
    flag, _b = answer(first, pages.UPGRADE, u32(pages.GRANARY))
    rows = pages.demesne(second)
    if flag != 0 or rows[2][pages.GRANARY][:2] != ("Lv 3", world_legion.RAISED_STATE) or rows[1] != pages.funds(first):
        faults.append("after sample1 raised the Granary sample2's demesne reads %s, sample1's funds %d" % (
            rows, pages.funds(first)))
    if answer(second, pages.UPGRADE, u32(pages.GRANARY))[0] == 0:
        faults.append("sample2 raised the Granary sample1 had raised")
    said = "Hold the ford at noon."
    answer(first, DECLARE, b"\0" * 8 + text(said))
    if string(answer(second, DECLARATION)[1], 0)[0] != said:
        faults.append("sample2's declaration reads %r after sample1 wrote %r" % (
            string(answer(second, DECLARATION)[1], 0)[0], said))
    first.ask(ANNOUNCE, text(said))
    if announcement(second) != said or announcement(first) != said:
        faults.append("the announcement reads %r to sample2, %r to sample1 after sample1 wrote %r" % (
            announcement(second), announcement(first), said))
    flag, _b = answer(first, ACCEPT_APPLICANT, u32(manage.APPLICANTS[0][0]))
    if flag != 0 or (member_count(second), waiting(second)) != (count + 1, applicants - 1):
        faults.append("after sample1 accepted an applicant sample2 counts %d members and %d waiting, not %d and %d"
                      % (member_count(second), waiting(second), count + 1, applicants - 1))
    first.close(), second.close()
    return faults



def main():
    faults = world_details_test.each_world((funds_faults, records_faults), lambda: wh.World(pages.FLAGS))
    return world_details_test.printed(faults, "Dawnwatch's records are one for all its members")


if __name__ == "__main__":
    sys.exit(main())
