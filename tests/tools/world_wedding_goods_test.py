"""A wedding gives what its window says it comes with: the applicant's bag
gains the option's goods (by the bag's own pushes, as the client's bag
reads them), his partner's bag stays as it was. A bag without room for
them refuses the application with nothing paid and nobody wed, and the
same application goes through once there is room; goods that all join
stacks the bag holds need no free cell. Played by a role of an
account registered in the run, with sample1's Aster and with the
scripted Rowan."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_accounts_apart_test as apart  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_friends  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_base  # noqa: E402
import world_marriage  # noqa: E402
import world_marriage_together_test as mt  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_goods_test as rg  # noqa: E402
import world_state  # noqa: E402
import world_together_test as wt  # noqa: E402

ROOK = world_base.NEW_ROLE_ID
ROWAN = world_friends.FRIENDS[0][0]
GRAND, SIMPLE = 1, 0
# What each window lists, by the names the bag shows.
COMES_WITH = {GRAND: {"Ember Blade": 1, "Plain Coat": 1},
              SIMPLE: {"Healing Potion": 2, "Mana Potion": 1, "Wolf Pelt": 5, "Ruby": 1}}


def held(client):
    out = {}
    for _cell, name, count, _r in wh.listed(client, wh.BAG, 4).values():
        out[name] = out.get(name, 0) + count
    return out


def grown(before, after):
    return {n: after.get(n, 0) - before.get(n, 0) for n in set(before) | set(after)
            if after.get(n, 0) != before.get(n, 0)}


def pushed(frames):
    """{name: count} of the pieces the bag pushes of these frames added or
    changed (a grown stack by its new count)."""
    out = {}
    for _flag, body in wh.of(frames, wh.BAG_PUSH):
        if body[0] in (wh.ADDED, wh.CHANGED):
            for _cell, name, count, _r in wh.records(body, 2).values():
                out[name] = count
    return out


def new_role(w, account):
    client, _arrival = wr.registered(w, account)
    client.link = w.server.connections[-1]
    apart.made_role(client)
    return client


def full_bag(client):
    """The bag's open cells all taken, for one request; then as it was."""
    state = client.link.state

    class Full:
        def __enter__(self):
            with state.lock:
                self.opened = state.bag_cells[1]
                state.bag_cells[1] = len(state.bag)

        def __exit__(self, *_exc):
            with state.lock:
                state.bag_cells[1] = self.opened
    return Full()


def apply_faults(client, partner, option, partner_bag, stacks_all):
    """The application of that option tried with every open cell taken:
    refused unless all its goods join stacks the bag holds (`stacks_all`),
    then (if refused) with room; `partner_bag()` the partner's bag, which
    never moves."""
    faults = []
    before, others = held(client), partner_bag()
    gold = mt.gold(client)
    with full_bag(client):
        frames = client.ask(mt.APPLY, bytes([option]))
    refused = mt.reply(frames, mt.APPLIED)
    if not stacks_all:
        if refused != (1, world_state.BAG_FULL) or held(client) != before or mt.gold(client) != gold or \
                mt.divorce_question(client)[0] != 1:
            faults.append("option %d with a full bag answered %s; the bag grew %s, gold %d -> %d, divorce %s" % (
                option, refused, grown(before, held(client)), gold, mt.gold(client), mt.divorce_question(client)))
        frames = client.ask(mt.APPLY, bytes([option]))
    answer = mt.reply(frames, mt.APPLIED)
    came = grown(before, held(client))
    if answer != (0, None) or came != COMES_WITH[option]:
        faults.append("option %d answered %s and brought %s, not %s" % (option, answer, came, COMES_WITH[option]))
    # A new piece is pushed with its count, a grown stack with its new one.
    now = held(client)
    told = pushed(frames)
    if set(told) != set(COMES_WITH[option]) or any(told[n] not in (c, now[n]) for n, c in COMES_WITH[option].items()):
        faults.append("option %d's bag pushes told %s of %s" % (option, told, COMES_WITH[option]))
    if mt.gold(client) != gold - world_marriage.WEDDING_FEES[option]:
        faults.append("option %d took %d gold" % (option, gold - mt.gold(client)))
    if mt.divorce_question(client) != (0, world_marriage.DIVORCE_QUESTION % partner):
        faults.append("after option %d the role is not wed to %s" % (option, partner))
    if partner_bag() != others:
        faults.append("the partner's bag moved: %s" % grown(others, partner_bag()))
    return faults


def with_aster_faults(w):
    rook = new_role(w, "wedgood1")
    aster = wt.enter(w, "sample1", wt.ASTER)
    aster.ask(mt.DIVORCE)
    wt.add(rook, "Aster")
    wt.add(aster, "Rook")
    mt.propose(rook, wt.ASTER)
    mt.answer(aster, True)
    rook.marked()
    mt.give_roses(aster, ROOK)
    faults = apply_faults(rook, "Aster", GRAND, lambda: held(aster), False)
    for c in (rook, aster):
        c.close()
    return faults


def with_rowan_faults(w):
    rook = new_role(w, "wedgood2")
    mt.propose(rook, ROWAN)
    mt.give_roses(rook, ROWAN)
    faults = apply_faults(rook, world_friends.FRIENDS[0][2], SIMPLE, dict, True)
    rook.close()
    return faults


def main():
    faults = wd.each_world((with_aster_faults, with_rowan_faults), lambda: wh.World(mt.FLAGS + rg.FLAGS))
    return wd.printed(faults, "a wedding puts what it comes with into the applicant's bag, a full bag refuses it")


if __name__ == "__main__":
    sys.exit(main())
