"""A role of an account registered in the run who takes Dawnwatch's own
invitation is a new member: his row gave nothing and has no merit, on his
own member list, on sample1's Aster's beside him and on his skills page,
and so after a login again; Aster keeps the sample's own row. The legion's
funds are one number on every member's skills page."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_accounts_apart_test as apart  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_base  # noqa: E402
import world_legion_manage as manage  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_goods_test as rg  # noqa: E402
import world_rows_together_test as rt  # noqa: E402
import world_together_test as wt  # noqa: E402

ROOK = world_base.NEW_ROLE_ID
SAMPLE_ROW = manage.member(0)[6:8]


def skills_figures(client):
    """(the legion's funds, the own merit) of the skills page."""
    (_flag, body), = wh.of(client.ask(rt.SKILLS), rt.SKILLS + 1)
    _level, funds, _prestige, merit = struct.unpack_from("<IIII", body)
    return funds, merit


def faults_of(w):
    faults = []
    rook, _arrival = wr.registered(w, "legnew1")
    apart.made_role(rook)
    aster = wt.enter(w, "sample1", wt.ASTER)
    wt.join(aster)
    wt.join(rook)

    def seen(who, rook_client):
        rows_rook, rows_aster = rt.member_figures(rook_client), rt.member_figures(aster)
        got = [("his (funds, merit) on his own list", rows_rook.get(ROOK, (None,))[1:], (0, 0)),
               ("his (funds, merit) on Aster's list", rows_aster.get(ROOK, (None,))[1:], (0, 0)),
               ("his merit on his skills page", skills_figures(rook_client)[1], 0)]
        for where, figures, want in got:
            if figures != want:
                faults.append("%s: Rook's %s read %s" % (who, where, figures))
        if rows_aster.get(wt.ASTER, (None,))[1:] != SAMPLE_ROW:
            faults.append("%s: Aster's own row read %s, not the sample's %s" % (
                who, rows_aster.get(wt.ASTER), SAMPLE_ROW))
        funds = {skills_figures(rook_client)[0], skills_figures(aster)[0]}
        if len(funds) != 1:
            faults.append("%s: the legion's funds read %s on the two skills pages" % (who, sorted(funds)))

    seen("after the join", rook)
    rook.close()
    again, _arrival = w.login("legnew1")
    rg.enter(again, ROOK)
    seen("after a login again", again)
    for c in (again, aster):
        c.close()
    return faults


def main():
    faults = wd.each_world((faults_of,), lambda: wh.World(wt.ROSTER_FLAGS))
    return wd.printed(faults, "a registered account's new member starts with nothing given and no merit")


if __name__ == "__main__":
    sys.exit(main())
