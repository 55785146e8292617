"""The dungeon window's energy and entries, played over a loopback
connection as the client plays them, move what they say once: a purchase
takes its diamonds once and the energy it names stays (on the energy answer,
the list and the legion tab's bar, after a map change and a login again), refused with why when
the energy is full or the diamonds short (nothing taken); a run takes one of
the dungeon's entries (the list counts it), and with none left the entry is
refused with why and brings no map, no goals and no run's end; a run entered
by the trials' settings in the challenge mode takes one of that dungeon's
own entries; a run after a tower floor on the same link ends as any other. The world
boss's map entered again starts from the ranking the account saw last."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_dungeons  # noqa: E402
import world_handovers_test as wh  # noqa: E402

ENERGY, LIST, BUY, ENTER, REFUSED, MAP, GOALS, SHEET, MAP_READY = (
    0x4323, 0x4300, 0x431D, 0xD030, 0x430E, 0x9001, 0x4377, 0x4317, 0x3417)
FLAGS = ("inventory", "bag", "dungeons")
BOSS, RANKING = 0x6900, 0x6906
FLOOR, FLOOR_SHEET, STARS = 0x4336, 0x4338, 0x4379
LEGION_LIST = 0x7901
MOSS_CAVE = world_dungeons.NORMAL[0]
of = wh.of


def energy(client):
    (flag, body), = of(client.ask(ENERGY), ENERGY + 1)
    return struct.unpack_from("<I", body, 0)[0] if flag == 0 else None


def listed(client, tab=0):
    """(energy, {dungeon id: used}) of a tab's list."""
    (_flag, body), = of(client.ask(LIST, struct.pack("<I", tab)), LIST + 1)
    n, at, used = struct.unpack_from("<I", body, 0)[0], 4, {}

    def skip_text(at):
        return at + 2 + struct.unpack_from("<H", body, at)[0] + 1

    for _ in range(n):
        dungeon_id = struct.unpack_from("<H", body, at)[0]
        at = skip_text(at + 2)
        used[dungeon_id] = struct.unpack_from("<I", body, at + 20)[0]
        at = skip_text(at + 12 * 4 + 2 + 4)
    return struct.unpack_from("<I", body, at + 4)[0], used


def legion_bar(client):
    """(value, most) of the energy bar the legion tab draws."""
    (_flag, body), = of(client.ask(LEGION_LIST), LEGION_LIST + 1)
    return struct.unpack_from("<II", body, 0)


def said(frames, kind):
    return [(flag, body[2:-1].decode("utf-8", "replace")) for flag, body in of(frames, kind)]


def energy_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    start = state.wallet["diamonds"]
    if legion_bar(client) != (world_dungeons.ENERGY_AT_START, world_dungeons.ENERGY_MAX):
        faults.append("the legion tab's energy bar reads %s/%s before any purchase" % legion_bar(client))
    bought = []
    for _ in range(2):
        frames = client.ask(BUY)
        bought += [(f, struct.unpack_from("<I", b, 0)[0] if f == 0 else None) for f, b in of(frames, BUY + 1)]
    full = said(client.ask(BUY), BUY + 1)
    want = [(0, world_dungeons.ENERGY_AT_START + world_dungeons.ENERGY_BOUGHT), (0, world_dungeons.ENERGY_MAX)]
    if bought != want or full != [(1, world_dungeons.ENERGY_FULL)] or \
            state.wallet["diamonds"] != start - 2 * world_dungeons.ENERGY_DIAMONDS:
        faults.append("two purchases answered %s, a third %s, the diamonds %d became %d" % (
            bought, full, start, state.wallet["diamonds"]))
    client.ask(MAP_READY)
    if energy(client) != world_dungeons.ENERGY_MAX or listed(client)[0] != world_dungeons.ENERGY_MAX or \
            legion_bar(client)[0] != world_dungeons.ENERGY_MAX:
        faults.append("after a map change the energy reads %s, the list %s, the legion tab's bar %s" % (
            energy(client), listed(client)[0], legion_bar(client)[0]))
    client.close()
    again, _arrival = w.login("sample1")
    if energy(again) != world_dungeons.ENERGY_MAX:
        faults.append("after a login again the energy reads %s" % energy(again))
    again.close()
    # Another account, short of the diamonds: refused with why, nothing moved.
    other, _arrival = w.login("sample2")
    state = w.server.connections[-1].state
    with state.lock:
        state.wallet["diamonds"] = world_dungeons.ENERGY_DIAMONDS - 1
    short = said(other.ask(BUY), BUY + 1)
    if short != [(1, "Not enough diamonds.")] or state.wallet["diamonds"] != world_dungeons.ENERGY_DIAMONDS - 1 or \
            energy(other) != world_dungeons.ENERGY_AT_START:
        faults.append("short of the diamonds a purchase answered %s, the energy %s" % (short, energy(other)))
    other.close()
    return faults


def entry_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    cave, used, total = MOSS_CAVE[0], MOSS_CAVE[7], MOSS_CAVE[8]
    entry = struct.pack("<IIB", cave, 1, 0)
    for run in range(total - used):
        frames = client.ask(ENTER, entry)
        sheets = of(client.ask(MAP_READY), SHEET)
        if not of(frames, MAP) or not of(frames, GOALS) or len(sheets) != 1 or \
                listed(client)[1].get(cave) != used + run + 1:
            faults.append("run %d of Moss Cave brought %d maps and %d sheets; the list counts %s of %d" % (
                run + 1, len(of(frames, MAP)), len(sheets), listed(client)[1].get(cave), total))
    frames = client.ask(ENTER, entry)
    sheets = of(client.ask(MAP_READY), SHEET)
    if said(frames, REFUSED) != [(1, world_dungeons.NO_ATTEMPTS)] or of(frames, MAP) or of(frames, GOALS) or sheets or \
            listed(client)[1].get(cave) != total:
        faults.append("with no entry left Moss Cave answered %s, %d maps, %d sheets, the list counts %s" % (
            said(frames, REFUSED), len(of(frames, MAP)), len(sheets), listed(client)[1].get(cave)))
    # A dungeon with entries left still lets in.
    fort = world_dungeons.NORMAL[1][0]
    if not of(client.ask(ENTER, struct.pack("<IIB", fort, 1, 0)), MAP):
        faults.append("Bandit Fort refused after Moss Cave's entries ran out")
    client.close()
    again, _arrival = w.login("sample1")
    if listed(again)[1].get(cave) != total:
        faults.append("after a login again the list counts %s of Moss Cave's entries" % listed(again)[1].get(cave))
    again.close()
    return faults


def challenge_faults(w):
    """Frost Hollow entered as its settings start the challenge mode (the
    challenge value for the dungeon id): each run is one of Frost Hollow's
    entries on the trials' list, and with none left it is refused."""
    faults = []
    client, _arrival = w.login("veteran")
    hollow = world_dungeons.THIRD[0]
    used, total = hollow[7], hollow[8]
    entry = struct.pack("<IIB", world_dungeons.CHALLENGE_VALUE, 1, 0)
    for run in range(total - used):
        frames = client.ask(ENTER, entry)
        client.ask(MAP_READY)
        if not of(frames, MAP) or listed(client, 1)[1].get(hollow[0]) != used + run + 1:
            faults.append("challenge run %d of Frost Hollow brought %d maps; the trials' list counts %s of %d" % (
                run + 1, len(of(frames, MAP)), listed(client, 1)[1].get(hollow[0]), total))
    frames = client.ask(ENTER, entry)
    if said(frames, REFUSED) != [(1, world_dungeons.NO_ATTEMPTS)] or of(frames, MAP):
        faults.append("with no entry of Frost Hollow left its challenge mode answered %s and %d maps" % (
            said(frames, REFUSED), len(of(frames, MAP))))
    client.close()
    return faults


def floor_first_faults(w):
    """A tower floor earlier on the link: a dungeon run after it (Old Crypt,
    whose entries the other plays leave) still ends in its score sheet and
    its stars."""
    client, _arrival = w.login("sample1")
    client.ask(FLOOR, struct.pack("<I", 3))
    floor_sheets = of(client.ask(MAP_READY), FLOOR_SHEET)
    client.ask(ENTER, struct.pack("<IIB", world_dungeons.NORMAL[2][0], 1, 0))
    ended = client.ask(MAP_READY)
    client.close()
    if len(floor_sheets) != 1 or len(of(ended, SHEET)) != 1 or len(of(ended, STARS)) != 1:
        return ["after a tower floor (%d sheets) an Old Crypt run ended in %d sheets and %d star answers" % (
            len(floor_sheets), len(of(ended, SHEET)), len(of(ended, STARS)))]
    return []


def rankings(frames):
    """The names and damage of each ranking the frames bring."""
    out = []
    for _flag, body in of(frames, RANKING):
        n, at, rows = struct.unpack_from("<I", body, 0)[0], 4, []
        for _ in range(n):
            length = struct.unpack_from("<H", body, at)[0]
            name = body[at + 2:at + 2 + length].decode("utf-8")
            at += 2 + length + 1
            _rank, damage, _colour = struct.unpack_from("<III", body, at)
            at += 12
            rows.append((name, damage))
        out.append(rows)
    return out


def boss_faults(w):
    first = [(name, damage) for name, _rank, damage, _colour in world_dungeons.BOSS_RANKING]
    later = [(name, damage) for name, _rank, damage, _colour in world_dungeons.BOSS_LATER]
    client, _arrival = w.login("sample1")
    went = rankings(client.ask(BOSS))
    client.ask(MAP_READY)
    again = rankings(client.ask(BOSS))
    client.close()
    if went != [first, later] or again != [later, later]:
        return ["the boss's rankings: first %s, entered again %s" % (went, again)]
    return []


def main():
    faults = world_details_test.one_world((energy_faults, entry_faults, challenge_faults, floor_first_faults, boss_faults), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "the dungeons' energy, entries and the boss's ranking move what they say once")


if __name__ == "__main__":
    sys.exit(main())
