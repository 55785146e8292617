"""A role of an account registered in the run starts unmarried: no hall
names him with the sample's Bryn and his divorce is refused as one
without a partner. sample1's Aster, on beside him, keeps Bryn; a login
again of the new account finds him unmarried still."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_accounts_apart_test as apart  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_base  # noqa: E402
import world_marriage  # noqa: E402
import world_marriage_together_test as mt  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_goods_test as rg  # noqa: E402

NEW_NAME = "Rook"


def state_faults(client, who):
    faults = []
    halls = mt.own_hall(client)
    wed = [h for h in halls if NEW_NAME in h]
    if wed:
        faults.append("%s: the halls name %s" % (who, wed))
    told = mt.divorce_question(client)
    if told != (1, world_marriage.NOT_MARRIED):
        faults.append("%s: the divorce question answered %s, not the refusal of one unmarried" % (who, told))
    return faults


def fresh_faults(w):
    fresh, _arrival = wr.registered(w, "fresh7")
    apart.made_role(fresh, NEW_NAME.encode())
    aster = rg.login(w, "sample1", rg.ASTER)
    faults = state_faults(fresh, "a new account's role")
    if mt.divorce_question(aster) != (0, world_marriage.DIVORCE_QUESTION % "Bryn"):
        faults.append("sample1's Aster was parted from Bryn: %s" % (mt.divorce_question(aster),))
    fresh.close()
    again, _arrival = w.login("fresh7")
    rg.enter(again, world_base.NEW_ROLE_ID)
    faults += state_faults(again, "the new account's role at a login again")
    for c in (again, aster):
        c.close()
    return faults


def main():
    faults = wd.each_world((fresh_faults,), lambda: wh.World(mt.FLAGS + rg.FLAGS))
    return wd.printed(faults, "a registered account's role starts unmarried, sample1's keeps its partner")


if __name__ == "__main__":
    sys.exit(main())
