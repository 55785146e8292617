"""A role's starting listings stand on the one market from its start: a
role of an account registered in the run from its making, a sample
account's from its entry into the world, each before its first look at
the market. Another account's search finds them once under that role's
name, and still once after the role's own look at its listings, which
holds the two. A role made again under a deleted one's id has its own,
the deleted one's gone with it."""

import os
import re
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_accounts_apart_test as apart  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_market_accounts_test as ma  # noqa: E402
import world_market_together_test as mt  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_deletion_test as rd  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_auction  # noqa: E402

STARTING = [entry[2] for entry in world_auction.OWN_LISTINGS]


def sellers(client, name):
    """The seller of each row a search for that name finds, on every page."""
    out = []
    for page in range(10):
        body = mt.NPC + struct.pack("<IBBBBBBBB", page, 50, 0, 0, 0, 0, 0, 0, 0) + wh.text(name)
        (flag, found), = wh.of(client.ask(mt.LIST, body), mt.LIST + 1)
        if flag != 0:
            break
        out += [ma.row_seller(found, m.start()) for i in ma.listing_ids(found) for m in re.finditer(re.escape(i), found)]
    return out


def faults_of(w):
    faults = []
    aster = wt.enter(w, "sample1", wt.ASTER)
    rook, _arrival = wr.registered(w, "market1")
    apart.made_role(rook)
    lark = wt.enter(w, "sample2", wt.LARK)
    steps = [("before their own look at the market", None), ("after Rook's and Lark's own looks", (rook, lark))]
    for step, looking in steps:
        for client in looking or ():
            own = mt.own(client)
            held = [name for name in STARTING if name.encode() in own]
            if held != STARTING or len(ma.listing_ids(own)) != len(STARTING):
                faults.append("%s: an own look listed %d rows holding %s" % (step, len(ma.listing_ids(own)), held))
        for name in STARTING:
            found = sellers(aster, name)
            for who in ("Rook", "Lark"):
                if found.count(who) != 1:
                    faults.append("%s: Aster's search for %s found %d of %s's" % (step, name, found.count(who), who))
    for c in (aster, rook, lark):
        c.close()
    return faults


def made_again_faults(w):
    """A role made after the account's made role was deleted has its own
    starting listings; the deleted one's are gone with it."""
    faults = []
    aster = wt.enter(w, "sample1", wt.ASTER)
    for name in ("Pell", "Wren"):
        c = rd.link(w, "newcomer")
        if rd.create(c, "newcomer", name)[0] != 0:
            return ["%s's creation was refused" % name]
        c.close()
        if name == "Pell":
            c = wt.enter(w, "newcomer", ma.MADE)
            if rd.delete(c, ma.MADE) != [(0, "The role was deleted.")]:
                faults.append("Pell's deletion was refused")
            c.close()
    for item in STARTING:
        found = sellers(aster, item)
        if (found.count("Wren"), found.count("Pell")) != (1, 0):
            faults.append("after Pell's deletion and Wren's making, %s found Wren's %d, Pell's %d" % (
                item, found.count("Wren"), found.count("Pell")))
    aster.close()
    return faults


def main():
    faults = wd.each_world((faults_of, made_again_faults), lambda: wh.World(mt.FLAGS))
    return wd.printed(faults, "a role's starting listings stand on the market from its start, once")


if __name__ == "__main__":
    sys.exit(main())
