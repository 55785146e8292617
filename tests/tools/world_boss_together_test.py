"""Two accounts on the world boss's map fight one boss: each sees the other
there (apart, not on one cell) and the boss at the health the fight has
left; a blow of either lowers that one health on both maps and puts its
player on both rankings, among the made-up rows and by the damage dealt
(his own row in his own colour); the blow that fells the boss brings both
the boss's fall, the last ranking and a floating text naming the place
that ranking shows, with that place's gold in the wallet (one who dealt
nothing there is told the fall and paid nothing). A blow on the fallen
boss is answered with nothing; once both left, the next entry meets a
fresh boss and a ranking of the made-up rows alone, as a player alone has
always seen it."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_dungeons  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_boss_together as boss  # noqa: E402

BOSS, LEAVE_BOSS, MAP_READY, SKILL = 0x6900, 0x6902, 0x3417, 0x9102
TEMPLATE, UNIT, HIT, VALUE, DEAD, RANKING, FLOAT, MONEY = (
    0x9003, 0x9006, 0x9106, 0x9107, 0x9903, 0x6906, 0x6503, 0x350C)
FLAGS = ("inventory", "bag", "dungeons")
ASTER, LARK = wt.ASTER, wt.LARK
of = wh.of


def rankings(frames):
    """Each ranking among the frames: [(name, place, damage, colour)]."""
    out = []
    for _flag, body in of(frames, RANKING):
        n, at, rows = struct.unpack_from("<I", body)[0], 4, []
        for _ in range(n):
            name, at = wt.wd_string(body, at)
            rows.append((name,) + struct.unpack_from("<III", body, at))
            at += 12
        out.append(rows)
    return out


def made_up(table):
    return [(name, rank, damage, colour) for name, rank, damage, colour in table]


def boss_shown(frames):
    """The boss's hit points on the unit entries among the frames."""
    return [struct.unpack_from("<I", body, 20)[0] for _f, body in of(frames, UNIT) if body[:8] == boss.BOSS_ID]


def health(frames):
    return [struct.unpack_from("<I", body, 8)[0] for _f, body in of(frames, VALUE) if body[:8] == boss.BOSS_ID]


def floated(frames):
    return [wt.wd_string(body, 1)[0] for _f, body in of(frames, FLOAT)]


def strike(client):
    return client.ask(SKILL, boss.BOSS_ID + struct.pack("<I", 1))


def to_boss(client):
    """The boss's map asked and said ready: (its answer, the arrival)."""
    went = client.ask(BOSS)
    return went, client.ask(MAP_READY)


def wallet(client):
    with client.link.state.lock:
        return client.link.state.wallet.get("gold", 0)


def fight_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    went, _arrival = to_boss(aster)
    if boss_shown(went) != [boss.BOSS_HP] or not of(went, TEMPLATE):
        faults.append("Aster met the boss as %s" % boss_shown(went))
    if rankings(went) != [made_up(world_dungeons.BOSS_RANKING), made_up(world_dungeons.BOSS_LATER)]:
        faults.append("with no blow struck the rankings were %s, not the made-up rows" % rankings(went))
    went, arrival = to_boss(lark)
    seen, _gone = wt.figures(arrival)
    met, _gone = wt.figures(aster.marked())
    if ASTER not in seen or LARK not in met:
        faults.append("on the boss's map Lark saw %s, Aster saw %s" % (sorted(seen), sorted(met)))
    elif seen[ASTER][2:4] == met[LARK][2:4]:
        faults.append("both stand on one point %s" % (seen[ASTER][2:4],))
    if boss_shown(went) != [boss.BOSS_HP]:
        faults.append("Lark met the boss as %s" % boss_shown(went))

    # One blow of Aster's, two of Lark's: one health, one ranking on both.
    own, other = strike(aster), lark.marked()
    left = boss.BOSS_HP - boss.DAMAGE
    if health(own) != [left] or health(other) != [left] or not of(own, HIT):
        faults.append("after Aster's blow Aster saw %s, Lark %s" % (health(own), health(other)))
    later = made_up(world_dungeons.BOSS_LATER)
    want = later + [("Aster", len(later) + 1, boss.DAMAGE, boss.OWN_COLOUR)]
    if rankings(own) != [want] or rankings(other) != [want[:-1] + [want[-1][:3] + (boss.LINKED_COLOUR,)]]:
        faults.append("after Aster's blow the rankings were %s and %s" % (rankings(own), rankings(other)))
    strike(lark)
    own, other = strike(lark), aster.marked()
    left -= 2 * boss.DAMAGE
    if health(own) != [left] or health(other)[-1:] != [left]:
        faults.append("after Lark's blows Lark saw %s, Aster %s" % (health(own), health(other)))
    names = [[(r[0], r[1], r[2]) for r in table[len(later):]] for table in rankings(own) + rankings(other)[-1:]]
    if names != [[("Lark", 3, 2 * boss.DAMAGE), ("Aster", 4, boss.DAMAGE)]] * 2:
        faults.append("the two on the rankings after Lark's blows: %s" % names)

    # Aster fells him: both see the fall, each is told the place the last
    # ranking shows him and is paid its gold.
    gold = {ASTER: wallet(aster), LARK: wallet(lark)}
    frames = {ASTER: [], LARK: []}
    while left > 0:
        frames[ASTER] += strike(aster)
        left -= boss.DAMAGE
    frames[LARK] += lark.marked()
    for client, name in ((aster, "Aster"), (lark, "Lark")):
        got = frames[client.role]
        last = rankings(got)[-1] if rankings(got) else []
        mine = [r for r in last if r[3] == boss.OWN_COLOUR]
        if [b for _f, b in of(got, DEAD)] != [boss.BOSS_ID] or len(mine) != 1 or mine[0][0] != name:
            faults.append("%s saw the fall as %s, his row %s" % (name, of(got, DEAD), mine))
            continue
        place, damage = mine[0][1], mine[0][2]
        pay = boss.REWARDS[min(place, len(boss.REWARDS)) - 1]
        if floated(got) != [boss.FALLEN % (place, damage, pay)]:
            faults.append("%s at place %d was told %s" % (name, place, floated(got)))
        pushed = [struct.unpack_from("<Bi", b)[1] for _f, b in of(got, MONEY)]
        if wallet(client) - gold[client.role] != pay or pushed != [pay]:
            faults.append("%s at place %d was paid %d (pushed %s), not %d" % (
                name, place, wallet(client) - gold[client.role], pushed, pay))
    if sum(r[2] for r in rankings(frames[ASTER])[-1] if r[0] in ("Aster", "Lark")) != boss.BOSS_HP:
        faults.append("the two's damage on the last ranking is not the boss's health")
    after = strike(lark)
    if of(after, HIT) or health(after) or rankings(after) or floated(after):
        faults.append("a blow on the fallen boss was answered: %s" % [k for k, _f, _b in after])

    # Lark stays: Aster entering again finds the fight over, no boss.
    aster.ask(LEAVE_BOSS)
    aster.ask(MAP_READY)
    went, _arrival = to_boss(aster)
    if boss_shown(went):
        faults.append("the fallen boss stood again while Lark was still there")
    for client in (aster, lark):
        client.ask(LEAVE_BOSS)
        client.ask(MAP_READY)
    # Nobody there: a fresh boss, and the rankings of a player alone.
    went, _arrival = to_boss(lark)
    if boss_shown(went) != [boss.BOSS_HP]:
        faults.append("after the fall the next entry met the boss as %s" % boss_shown(went))
    if any(r[0] in ("Aster", "Lark") for table in rankings(went) for r in table):
        faults.append("a fresh fight's rankings kept the old blows: %s" % rankings(went))
    aster.close()
    lark.close()
    return faults


def onlooker_faults(w):
    """One who dealt nothing sees the fall and is paid nothing."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    to_boss(aster)
    to_boss(lark)
    gold = wallet(lark)
    for _ in range(boss.BOSS_HP // boss.DAMAGE):
        strike(aster)
    seen = lark.marked()
    if floated(seen) != [boss.FALLEN_NONE] or wallet(lark) != gold or of(seen, MONEY):
        faults.append("the onlooker was told %s and paid %d" % (floated(seen), wallet(lark) - gold))
    if any(r[3] == boss.OWN_COLOUR for r in rankings(seen)[-1]):
        faults.append("the onlooker has a row of his own: %s" % rankings(seen)[-1])
    aster.close()
    lark.close()
    return faults


def table_faults():
    """The boss is his own unit in the world's fights, whatever else they
    hold (the soul's Wisp): his strikes back name him."""
    import world
    monsters = world.world_script(1, still=True, soul=True, character=True, dungeons=True)["combat"]["monsters"]
    entry = monsters.get(boss.BOSS_ID.hex(), {})
    if entry.get("name") != boss.BOSS_NAME:
        return ["the boss's unit in the world's fights is %r" % entry.get("name")]
    return []


def promise_faults():
    """The activity window promises what the fall gives: gold by the
    place, the first place's the row's value, and no item, since the fall
    puts none in the bag."""
    import world_activities
    row = world_activities.ACTIVITIES[world_activities.WORLD_BOSS]
    faults = []
    if row[14]:
        faults.append("the world boss's row promises items the fall never gives: %s" % row[14])
    if row[13] != boss.REWARDS[0]:
        faults.append("the row promises %d gold, the first place is paid %d" % (row[13], boss.REWARDS[0]))
    return faults


def main():
    faults = table_faults() + promise_faults()
    for check in (fight_faults, onlooker_faults):
        faults += wd.one_world((check,), lambda: wh.World(FLAGS))
    return wd.printed(faults, "the world boss is one fight for every link on his map")


if __name__ == "__main__":
    sys.exit(main())
