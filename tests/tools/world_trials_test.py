"""The endless trial's join offer, its potion shop and the tower's progress
reward, played
over a loopback connection as the client plays them, move what they say
once: the offer's free answer takes nothing, its paid one ("Rejoin for 50
gold") its gold once, and short of it says why and joins not; an upgrade takes its cost from the account's trial points and raises
the potion a level, both kept after a map change and a login again (the
other account keeps its own); an upgrade refused (not now, at its highest,
not found, not paid for) says why and takes nothing. The tower's reward
mark stands while the progress reward waits and goes down before the
claim's answer; a claim with the bag full and no potions held is refused
with why and leaves the mark up; the claim puts its potions in the bag
once, onto the held stack with no cell free too, a claim again
is refused with why, and the mark stays down after a login again."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_dungeons  # noqa: E402
import world_events  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_maps  # noqa: E402
import world_places  # noqa: E402
import world_soul  # noqa: E402

POTIONS, UPGRADE, MAP_READY, TOWER, CLAIM, MARK = 0x6C56, 0x6C58, 0x3417, 0x4330, 0x433D, 0x433A
JOIN, MAP, MONEY, GOLD_KIND = 0x6C61, 0x9001, 0x350C, 4
BAG = 0x2500
FLAGS = ("inventory", "bag", "events", "dungeons", "soul")
of = wh.of


def shop(client, tab=2):
    """(points, {potion id: (level text, cost, state)}) of a tab's list."""
    (flag, body), = of(client.ask(POTIONS, struct.pack("<I", tab)), POTIONS + 1)
    assert flag == 0, "the potion list refused"
    points, n = struct.unpack_from("<II", body, 0)
    at, rows = 8, {}

    def text():
        nonlocal at
        length = struct.unpack_from("<H", body, at)[0]
        out = body[at + 2:at + 2 + length].decode("utf-8")
        at += 2 + length + 1
        return out

    for _ in range(n):
        pid, _icon = struct.unpack_from("<II", body, at)
        at += 8
        text()
        at += 4
        level = text()
        text()
        text()
        cost, state = struct.unpack_from("<IB", body, at)
        at += 5
        rows[pid] = (level, cost, state)
    return points, rows


def upgrade(client, pid):
    (flag, body), = of(client.ask(UPGRADE, struct.pack("<I", pid)), UPGRADE + 1)
    return flag, body


def named_elsewhere(what, frames):
    """The trial's map entry names the trial's own map, not the meadow's
    ground it stands on."""
    hall = world_maps.of_kind(world_events.TRIAL_KIND)
    named = [(world_places._name(b), struct.unpack_from("<H", b, world_places.MAP_ID_AT)[0])
             for _f, b in of(frames, MAP)]
    if hall is None or hall.name == world_maps.HOME.name or named != [(hall.name, hall.id)]:
        return ["%s: the trial's map entered as %s" % (what, named)]
    return []


def join_faults(w):
    """Each answer to the join offer: the map under the trial's own name,
    and the gold it names once."""
    faults = []
    client, _arrival = w.login("sample1")
    session = w.server.connections[-1].state
    gold = world_dungeons.JOIN_OFFER[2]
    for answer, price in ((0, 0), (1, gold)):
        had = session.wallet["gold"]
        frames = client.ask(JOIN, bytes([answer]))
        faults += named_elsewhere("answer %d to the join offer" % answer, frames)
        took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == GOLD_KIND)
        if not of(frames, MAP) or had - session.wallet["gold"] != price or took != price:
            faults.append("answer %d to the join offer: map %s, %d gold taken (%d told), wanted %d" % (
                answer, bool(of(frames, MAP)), had - session.wallet["gold"], took, price))
    with session.lock:
        session.wallet["gold"] = gold - 1
    frames = client.ask(JOIN, b"\1")
    if of(frames, MAP) or session.wallet["gold"] != gold - 1 or not of(frames, world_events.RED_NOTICE):
        faults.append("a paid join short of its gold: map %s, the gold %d, told %s" % (
            bool(of(frames, MAP)), session.wallet["gold"], bool(of(frames, world_events.RED_NOTICE))))
    client.close()
    return faults


def potion_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    points, rows = shop(client)
    if points != world_events.POTION_POINTS:
        faults.append("the shop opens with %d points, not %d" % (points, world_events.POTION_POINTS))
    level, cost, _state = rows[201]
    flag, _body = upgrade(client, 201)
    after, now = shop(client)
    if flag != 0 or after != points - cost or now[201][0] != "Level 3" or now[201][1] != cost + world_events.COST_STEP:
        faults.append("an upgrade of %s for %d answered flag %d, the points %d -> %d, the potion %s" % (
            level, cost, flag, points, after, now[201]))
    # Refused, each with why, nothing taken: not now, at its highest, not
    # found, not in the shop.
    for pid in (203, 202, 204, 999):
        flag, body = upgrade(client, pid)
        if flag != 1 or len(body) < 3 or shop(client) != (after, now):
            faults.append("the upgrade of potion %d answered flag %d, the shop then %s" % (pid, flag, shop(client)))
    # Upgraded to the highest, then the points run short.
    while now[201][2] == 0 and after >= now[201][1]:
        upgrade(client, 201)
        after, now = shop(client)
    if now[201] != ("Level 5", 85, 2):
        faults.append("potion 201 raised as far as it goes stands at %s" % (now[201],))
    spirits_points, spirits = shop(client, 3)
    while spirits_points >= spirits[301][1]:
        upgrade(client, 301)
        spirits_points, spirits = shop(client, 3)
    after, now = shop(client)
    flag, body = upgrade(client, 301)
    if spirits_points >= spirits[301][1] or flag != 1 or b"Not enough trial points" not in body or \
            shop(client, 3) != (spirits_points, spirits):
        faults.append("with %d points a spirit for %d answered flag %d" % (spirits_points, spirits[301][1], flag))
    client.ask(MAP_READY)
    if shop(client) != (after, now):
        faults.append("after a map change the shop shows %s, the player left %s" % (shop(client), (after, now)))
    client.close()
    again, _arrival = w.login("sample1")
    if shop(again) != (after, now):
        faults.append("after a login again the shop shows %s, the player left %s" % (shop(again), (after, now)))
    again.close()
    other, _arrival = w.login("sample2")
    if shop(other)[0] != world_events.POTION_POINTS:
        faults.append("the other account's shop shows %d points" % shop(other)[0])
    other.close()
    return faults


def marks(frames):
    return [body[0] for flag, body in of(frames, MARK)]


def reward_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    frames = client.ask(TOWER)
    kinds = [k for k, _f, _b in frames]
    if marks(frames) != [1] or kinds.index(MARK) > kinds.index(TOWER + 1):
        faults.append("the tower opened with the marks %s (its frames %s)" % (marks(frames), [hex(k) for k in kinds]))
    before = wh.counts(wh.listed(client, BAG, 4)).get(world_soul.PROGRESS_NAME, 0)
    # With no cell free and no potions held the claim is refused with why,
    # pays nothing and the mark stays up (the reward still waits).
    state = w.server.connections[-1].state
    with state.lock:
        opened, state.bag_cells[1] = state.bag_cells[1], 0
        potions = [r for r in state.bag if r[1]["u32"] == world_soul.PROGRESS_ITEM[0]]
        state.bag[:] = [r for r in state.bag if all(r is not p for p in potions)]
    frames = client.ask(CLAIM)
    with state.lock:
        state.bag += potions
    refused = of(frames, CLAIM + 1)
    if [f for f, _b in refused] != [1] or b"bag is full" not in refused[0][1] or marks(frames) or \
            marks(client.ask(TOWER)) != [1] or wh.counts(wh.listed(client, BAG, 4)).get(world_soul.PROGRESS_NAME, 0) != before:
        faults.append("with the bag full the claim answered %s with the marks %s" % (refused, marks(frames)))
    # Still no cell free, but the potions held: they stack, so it pays.
    frames = client.ask(CLAIM)
    with state.lock:
        state.bag_cells[1] = opened
    kinds = [k for k, _f, _b in frames]
    got = wh.counts(wh.listed(client, BAG, 4)).get(world_soul.PROGRESS_NAME, 0)
    if [f for f, _b in of(frames, CLAIM + 1)] != [0] or marks(frames) != [0] or \
            kinds.index(MARK) > kinds.index(CLAIM + 1) or got != before + world_soul.PROGRESS_ITEM[1]:
        faults.append("the claim answered %s with the marks %s, %d potions became %d" % (
            [hex(k) for k in kinds], marks(frames), before, got))
    client.close()
    later, _arrival = w.login("sample1")
    refused = of(later.ask(CLAIM), CLAIM + 1)
    if marks(later.ask(TOWER)) != [0] or [f for f, _b in refused] != [1] or len(refused[0][1]) < 3 or \
            wh.counts(wh.listed(later, BAG, 4)).get(world_soul.PROGRESS_NAME, 0) != got:
        faults.append("after a login again the tower's mark or a claim again disagrees with the claim made")
    later.close()
    return faults


def main():
    faults = world_details_test.one_world((join_faults, potion_faults, reward_faults), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "the trial's join, its potions and the tower's reward move what they say once")


if __name__ == "__main__":
    sys.exit(main())
