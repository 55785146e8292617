"""Several accounts in one sample world, played over loopback connections:
what one account does shows in no other's windows unless the game shares
it. The rewards hub: sample1's sign-in reward and achievement claims leave
sample2's to be claimed; an account registered in the run has signed in
today only and gathered nothing, so none of its sign-in rewards is
claimable and a claim pays nothing; of its achievements the level's counts
its role's level and the gold's the gold it holds. The legion's missions
are each member's: a mission Aster took is offered to Lark and to
sample2's Aster. A role made by a new account starts with its own copy of
the sample's goods: the new account and sample1, on at once, each buy and
spend from their own bag and gold."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_legion  # noqa: E402
import world_levels  # noqa: E402
import world_legion_pages_test as pages  # noqa: E402
import world_map  # noqa: E402
import world_rewards  # noqa: E402
import world_rewards_test as wr  # noqa: E402
import world_role_goods_test as rg  # noqa: E402

REWARD_FLAGS = ("inventory", "bag", "rewards")
SIGN_IN_DAYS, CATEGORIES, POINTS_PUSH = 0x5310, 0x5300, 0x531C
ACHIEVEMENT_POINTS, ACTIVITY_POINTS = 0x3523, 0x5400
u32, of = wr.u32, wh.of
# The achievement a role's level reaches: (id, goal, points).
LEVEL_ENTRY, LEVEL_GOAL, LEVEL_POINTS = next((e[0], e[9], e[11]) for e in world_rewards.ENTRIES
                                             if e[7] == "Reach level %d." % e[9])
# The achievement the gold held reaches: (id, goal, points).
GOLD_ENTRY, GOLD_GOAL, GOLD_POINTS = next((e[0], e[9], e[11]) for e in world_rewards.ENTRIES
                                          if e[7] == "Gather %d gold." % e[9])


def entries(client, category=1):
    """{entry id: (progress, state)} and the page's claimable count."""
    _flag, body = wr.answer(client, wr.ENTRIES, u32(category))
    r = world_details_test.Reader(body)
    r.take("I")
    claimable = r.take("B")
    r.take("B"), r.take("B")
    out = {}
    for _ in range(r.take("H")):
        eid = r.take("I")
        r.take("I"), r.take("I"), r.take("B"), r.take("H"), r.take("B"), r.text(), r.text()
        progress, _goal, state, _points = r.take("I"), r.take("I"), r.take("B"), r.take("I")
        out[eid] = (progress, state)
    return out, claimable


def categories_claimable(client):
    _flag, body = wr.answer(client, CATEGORIES)
    n = struct.unpack_from("<H", body)[0]
    return [body[2 + 11 * i + 8] for i in range(n)]


def sign_in_states(client):
    _flag, body = wr.answer(client, wr.SIGN_IN_LIST)
    return [wr.sign_in_state(body, r[0]) for r in world_rewards.SIGN_IN_REWARDS]


def claims(client):
    """The sign-in reward's and the achievement's claims: their flags, the
    points pushes and what came into the bag."""
    bag = wh.counts(wh.listed(client, wr.BAG, 4))
    sign_in = wr.answer(client, wr.SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED))[0]
    frames = client.ask(wr.ENTRY_CLAIM, u32(1) + u32(world_rewards.CLAIMABLE_ENTRY))
    flags = [sign_in] + [f for f, _b in of(frames, wr.ENTRY_CLAIM + 1)]
    return flags, len(of(frames, POINTS_PUSH)), wr.grown(bag, wh.counts(wh.listed(client, wr.BAG, 4)))


def achievement_points(client):
    (_f, body), = of(client.ask(ACHIEVEMENT_POINTS), ACHIEVEMENT_POINTS + 1)
    return struct.unpack_from("<I", body)[0]


def activity_page(client):
    """(points, the boxes' states, each activity's (done, state))."""
    _flag, body = wr.answer(client, ACTIVITY_POINTS)
    r = world_details_test.Reader(body)
    points, boxes = r.take("I"), []
    for _ in range(r.take("B")):
        r.take("I")
        boxes.append(r.take("B"))
        r.take("I"), r.take("B"), r.take("I")
    activities = []
    for _ in range(r.take("I")):
        r.take("I"), r.text(), r.take("B")
        done, _points, state = r.take("B"), r.take("I"), r.take("B")
        r.take("I"), r.take("B"), r.take("I"), r.take("B"), r.take("I")
        activities.append((done, state))
    return points, boxes, activities


def fresh_start_faults(fresh, sample_points):
    """A new account has gathered no achievement points and done nothing
    on the activity-points page, where a sample account has."""
    faults = []
    if (achievement_points(fresh), sample_points) != (0, world_map.WALLET["achievement"]):
        faults.append("a new account starts with %d achievement points (a sample account's %d)" % (
            achievement_points(fresh), sample_points))
    points, boxes, activities = activity_page(fresh)
    if points or any(boxes) or any(done for done, _s in activities) or \
            any(state == world_rewards.ACTIVITY_DONE for _d, state in activities):
        faults.append("a new account's activity points read %d, boxes %s, activities %s" % (points, boxes, activities))
    return faults


def hub_faults(w):
    faults = []
    first, _arrival = w.login("sample1")
    sample_points = achievement_points(first)
    if claims(first)[0] != [0, 0]:
        faults.append("sample1's claims were refused: %s" % (claims(first)[0],))
    first.close()
    other, _arrival = w.login("sample2")
    signed = world_rewards.SIGN_IN_REWARDS[1][2]
    if sign_in_states(other)[1] != signed or entries(other)[1] != 1:
        faults.append("after sample1's claims sample2's sign-in reward is in state %s, %d entries claimable" % (
            sign_in_states(other)[1], entries(other)[1]))
    flags, pushes, _came = claims(other)
    if flags != [0, 0] or pushes != 1:
        faults.append("sample2's own claims answered %s with %d points pushes" % (flags, pushes))
    other.close()
    fresh, _arrival = wr.registered(w, "fresh1")
    # Its own role, at the first level, as the login road makes one; no
    # gold held, so that only what it gathered counts (gold_entry_faults).
    made_role(fresh)
    hold_gold(w, 0)
    faults += fresh_start_faults(fresh, sample_points)
    (_f, days), = of(fresh.ask(SIGN_IN_DAYS), SIGN_IN_DAYS + 1)
    today = 1 << (time.localtime().tm_mday - 1)
    if struct.unpack_from("<HI", days) != (1, today):
        faults.append("a new account's sign-in calendar shows %d days signed, set %#x, not today's %#x alone" % (
            *struct.unpack_from("<HI", days), today))
    if any(sign_in_states(fresh)):
        faults.append("a new account's sign-in rewards are in states %s, none reached" % sign_in_states(fresh))
    shown, claimable = entries(fresh)
    # The level entry counts the role's level (level_entry_faults).
    gathered = {eid: progress for eid, (progress, state) in shown.items()
                if state != world_rewards.ENTRIES[3][10] and eid != LEVEL_ENTRY}
    if claimable or any(categories_claimable(fresh)) or any(gathered.values()) or \
            any(state in (1, 2) for _p, state in shown.values()):
        faults.append("a new account's achievements show progress %s, states %s, %d claimable (categories %s)" % (
            gathered, [s for _p, s in shown.values()], claimable, categories_claimable(fresh)))
    flags, pushes, came = claims(fresh)
    if 0 in flags or pushes or came:
        faults.append("a new account's claims answered %s, %d points pushes, brought %s" % (flags, pushes, came))
    fresh.close()
    return faults


def level_entry_faults(w):
    """A new account's "Reach level 10." counts its role's level, as the
    role page and the HUD tell it; reached, it is claimable once (its
    points, its category's mark), and refused before and after."""
    faults = []
    fresh, _arrival = wr.registered(w, "fresh3")
    made_role(fresh)
    # Below the gold entry's goal, so that the page counts the level alone.
    hold_gold(w, 0)
    state = w.server.connections[-1].state
    goal, entry = LEVEL_GOAL, LEVEL_ENTRY
    claim = u32(1) + u32(entry)
    for case, gained, level, want_state, claimable, flags, pushes in [
        ("at the first level", 0, 1, 0, 0, [1], 0),
        ("after the first hand-ins", 300, 3, 0, 0, [1], 0),
        ("one level short", sum(world_levels.next_exp(n) for n in range(3, goal - 1)), goal - 1, 0, 0, [1], 0),
        ("reached", world_levels.next_exp(goal - 1), goal, 1, 1, [0], 1),
        ("claimed", 0, goal, 2, 0, [1], 0),
    ]:
        state.run({"op": "exp", "amount": gained})
        if state.level() != level:
            return faults + ["%s: the role is at level %d, not %d" % (case, state.level(), level)]
        shown, page_claimable = entries(fresh)
        told = (shown.get(entry), page_claimable, categories_claimable(fresh)[0])
        want = ((min(level, goal), want_state), claimable, claimable)
        if told != want:
            faults.append("%s at level %d: the level entry, page and category read %s, not %s" % (
                case, level, told, want))
        before = achievement_points(fresh)
        frames = fresh.ask(wr.ENTRY_CLAIM, claim)
        answered = ([f for f, _b in of(frames, wr.ENTRY_CLAIM + 1)], len(of(frames, POINTS_PUSH)),
                    achievement_points(fresh) - before)
        if answered != (flags, pushes, pushes * LEVEL_POINTS):
            faults.append("%s: its claim answered %s, points pushes and points gained %s" % (
                case, answered[0], answered[1:]))
    fresh.close()
    return faults


def hold_gold(w, gold):
    state = w.server.connections[-1].state
    with state.lock:
        state.wallet["gold"] = gold


def claim_answered(client, entry):
    """The claim's flags, its points pushes and the points it added."""
    before = achievement_points(client)
    frames = client.ask(wr.ENTRY_CLAIM, u32(1) + u32(entry))
    return ([f for f, _b in of(frames, wr.ENTRY_CLAIM + 1)], len(of(frames, POINTS_PUSH)),
            achievement_points(client) - before)


def gold_entry_faults(w):
    """A new account's "Gather 1000 gold." counts the gold it holds, as its
    bag shows it (its made role's copy of the sample's gold at first): at
    the goal it is claimable once (its points, its category's mark), below
    it refused; once claimed it stays claimed whatever is spent."""
    faults = []
    fresh, _arrival = wr.registered(w, "fresh4")
    made_role(fresh)
    state = w.server.connections[-1].state
    entry, goal = GOLD_ENTRY, GOLD_GOAL
    held = int(state.value("gold"))
    shown, page_claimable = entries(fresh)
    reached = 1 if held >= goal else 0
    if (shown.get(entry), page_claimable) != ((min(held, goal), reached), reached):
        faults.append("holding %d gold at the start, the gold entry and page read %s, %d claimable" % (
            held, shown.get(entry), page_claimable))
    for case, gold, progress, want_state, claimable, flags, pushes in [
        ("none held", 0, 0, 0, 0, [1], 0),
        ("one short", goal - 1, goal - 1, 0, 0, [1], 0),
        ("past the goal", goal + 740, goal, 1, 1, [0], 1),
        ("claimed", goal + 740, goal, 2, 0, [1], 0),
        ("claimed, then spent", 10, goal, 2, 0, [1], 0),
    ]:
        hold_gold(w, gold)
        shown, page_claimable = entries(fresh)
        told = (shown.get(entry), page_claimable, categories_claimable(fresh)[0])
        want = ((progress, want_state), claimable, claimable)
        if told != want:
            faults.append("%s (%d gold): the gold entry, page and category read %s, not %s" % (
                case, gold, told, want))
        answered = claim_answered(fresh, entry)
        if answered != (flags, pushes, pushes * GOLD_POINTS):
            faults.append("%s: its claim answered %s, points pushes and points gained %s" % (
                case, answered[0], answered[1:]))
        if int(state.value("gold")) != gold:
            faults.append("%s: the claim moved the gold from %d to %s" % (case, gold, state.value("gold")))
    fresh.close()
    return faults


GATE = 601


def gate_state(client):
    return pages.mission_states(client).get(GATE)


def legion_faults(w):
    faults = []
    aster = rg.login(w, "sample1", rg.ASTER)
    aster.ask(pages.ANSWER, struct.pack("<QI", world_legion.LEGION_ID, 0))
    offered = gate_state(aster)
    if offered != 0 or [f for f, _b in of(aster.ask(pages.ACCEPT, u32(GATE)), pages.ACCEPT + 1)] != [0]:
        return ["Aster could not take the gate (state %s)" % offered]
    aster.ask(rg.BACK_TO_ROLES)
    rg.enter(aster, rg.LARK)
    if gate_state(aster) != 0:
        faults.append("Lark's legion missions show the gate Aster took in state %s" % gate_state(aster))
    taken = [f for f, _b in of(aster.ask(pages.ACCEPT, u32(GATE)), pages.ACCEPT + 1)]
    if taken != [0]:
        faults.append("Lark's accept of the gate answered %s" % taken)
    aster.ask(rg.BACK_TO_ROLES)
    rg.enter(aster, rg.ASTER)
    if gate_state(aster) != 1:
        faults.append("back as Aster the gate he took is in state %s" % gate_state(aster))
    aster.close()
    other = rg.login(w, "sample2", rg.ASTER)
    other.ask(pages.ANSWER, struct.pack("<QI", world_legion.LEGION_ID, 0))
    if gate_state(other) != 0:
        faults.append("sample2's Aster sees the gate sample1's took in state %s" % gate_state(other))
    other.close()
    return faults


def made_role(client, name=b"Rook"):
    client.ask(rg.CREATE, struct.pack("<I", 1) + struct.pack("<H", 0) + b"\x45" + struct.pack("<H", len(name))
               + name + b"\x45" + bytes([1, 31, 1]) + b"\0" * 13 + b"\x00")
    rg.enter(client, world_base.NEW_ROLE_ID)


def goods_faults(w):
    """The new account's made role and sample1's Aster, both on, buy in
    turn: each purchase is paid from its buyer's gold and lands in its
    buyer's bag."""
    fresh, _arrival = wr.registered(w, "fresh2")
    made_role(fresh)
    aster = rg.login(w, "sample1", rg.ASTER)
    buyers = (("sample1", aster), ("fresh2", fresh), ("sample1", aster), ("fresh2", fresh))
    before = {name: rg.blades(c) for name, c in buyers[:2]}
    left = [(name, rg.buy_blade(c)) for name, c in buyers]
    wanted = [(name, rg.FIRST_GOLD - (i // 2 + 1) * rg.BLADE_PRICE) for i, (name, _c) in enumerate(buyers)]
    bought = {name: rg.blades(c) - before[name] for name, c in buyers[:2]}
    for c in (fresh, aster):
        c.close()
    if left != wanted or bought != {"sample1": 2, "fresh2": 2}:
        return ["with both on the purchases left gold %s, not %s; the bags took %s blades" % (left, wanted, bought)]
    return []


def main():
    faults = world_details_test.each_world((hub_faults,), lambda: wh.World(REWARD_FLAGS))
    faults += world_details_test.each_world((legion_faults,), lambda: wh.World(pages.FLAGS))
    faults += world_details_test.each_world((goods_faults,), lambda: wh.World(rg.FLAGS))
    faults += world_details_test.each_world((level_entry_faults, gold_entry_faults),
                                            lambda: wh.World(rg.FLAGS + ("rewards",)))
    return world_details_test.printed(faults, "each account's rewards, legion missions and goods are its own")


if __name__ == "__main__":
    sys.exit(main())
