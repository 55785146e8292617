"""The live sample world's queues and fights, played over a loopback
connection as the client plays them, keep one state each: the arena's and
a battlefield's queue, once joined, shows in the menu or list (no entries,
so it offers to leave) until it is left, kept over a map change and ended
by a login again; leaving out of a queue is refused; a won fight's points
are pushed as the balance the shops and the character window show. The
hall of heroes takes a challenge's fee once and counts the challenge once,
its pages' own points the result's; with no challenge left or short of the
fee it refuses, taking nothing. The challenge page's ladder bar gains what
a won fight's points gain, and nothing from a refused challenge."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_base  # noqa: E402
import world_heroes  # noqa: E402
import world_pvp  # noqa: E402
import world_state  # noqa: E402

MAP_READY, MONEY = 0x3417, 0x350C
ARENA_MENU, ARENA_QUEUE, ARENA_LEAVE, ARENA_ENTER = 0x5C27, 0x5C19, 0x5C21, 0x5C24
BF_LIST, BF_JOIN, BF_LEAVE = 0x5C0B, 0x5C00, 0x5C0D
ARENA_BALANCE = 0x2615
HALL_LIST, HALL_DEFENCE, HALL_RANKING, CHALLENGE = 0x4340, 0x4342, 0xD032, 0xD031
of = wh.of


class World(wh.World):
    """The live sample world with the herald and the hall, on a port of its own."""

    def __init__(self):
        self.script = world.world_script(1, still=False, pvp=True, heroes=True, character=True, npc_shop=True,
                                         rankings=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def entries(client, kind):
    """The entry count of the arena menu or the battlefield list."""
    (flag, body), = of(client.ask(kind), {ARENA_MENU: 0x5C28, BF_LIST: 0x5C0C}[kind])
    assert flag == 0
    return body[2 + struct.unpack_from("<H", body)[0] + 1]


def queue_faults(client, name, menu, join, join_reply, leave, leave_reply):
    join_body = b"\0" * 8 + b"\1"
    faults = []
    full = entries(client, menu)
    (flag, _b), = of(client.ask(join, join_body), join_reply)
    if flag != 0 or entries(client, menu) != 0:
        faults.append("%s: joined (flag %d), the menu lists %d entries, not the way out" % (name, flag, entries(client, menu)))
    client.ask(MAP_READY)
    if entries(client, menu) != 0:
        faults.append("%s: after a map change the queue is gone" % name)
    (flag, _b), = of(client.ask(leave, b"\1"), leave_reply)
    if flag != 0 or entries(client, menu) != full:
        faults.append("%s: left (flag %d), the menu lists %d entries (wanted %d)" % (name, flag, entries(client, menu), full))
    (flag, _b), = of(client.ask(leave, b"\1"), leave_reply)
    if flag == 0:
        faults.append("%s: leaving out of the queue is answered as done" % name)
    of(client.ask(join, join_body), join_reply)
    return faults


def balance_faults(client, session):
    """The won arena fight's gain pushed as the balance, after the result."""
    before = int(session.counters["arena_points"])
    frames = client.ask(ARENA_ENTER, b"\1")
    # The fight runs on the session's clock: its result a few seconds on.
    import time
    deadline = time.monotonic() + 20
    while not of(frames, ARENA_BALANCE) and time.monotonic() < deadline:
        frames += client.ask(MAP_READY)
        time.sleep(0.5)
    pushed = [struct.unpack_from("<II", b)[1] for _f, b in of(frames, ARENA_BALANCE)]
    gain = world_pvp.ARENA_RESULT[1][1]
    if pushed != [before + gain] or not of(frames, 0x5C26):
        return ["the won arena fight pushed the balance %s (wanted [%d])" % (pushed, before + gain)]
    return []


def quartermaster_faults(client, session):
    """A purchase at the herald's quartermaster (the shop he opens buys with
    his id) is the arena shop's: its points taken, the balance pushed."""
    herald = bytes.fromhex(world_base.npc_hex(world_pvp.HERALD[0]))
    before = int(session.counters["arena_points"])
    frames = client.ask(0x2602, herald + struct.pack("<II", 5021, 0) + struct.pack("<H", 1))
    pushed = [struct.unpack_from("<II", b)[1] for _f, b in of(frames, ARENA_BALANCE)]
    if [f for f, _b in of(frames, 0x2603)] != [0] or pushed != [before - 40]:
        return ["an Arena Sigil bought at the herald answered %s, pushed the balance %s (wanted [%d])" % (
            [hex(k) for k, _f, _b in frames], pushed, before - 40)]
    return []


def hall_points(client):
    """(own points, challenges left) of the challenge page, the defence
    page's and the ranking's own points."""
    (_f, body), = of(client.ask(HALL_LIST), HALL_LIST + 1)
    points = struct.unpack_from("<I", body)[0]
    at = 4 + 2 + struct.unpack_from("<H", body, 4)[0] + 1
    at += 2 + struct.unpack_from("<H", body, at)[0] + 1 + 4 + 4
    left = body[at]
    (_f, defence), = of(client.ask(HALL_DEFENCE), HALL_DEFENCE + 1)
    (_f, ranking), = of(client.ask(HALL_RANKING), HALL_RANKING + 1)
    return points, left, own_tail(defence), own_tail(ranking)


def ladder_bar(client):
    """(experience, experience max) of the challenge page (u32 points, own
    title, ladder title, u16, u16)."""
    (_f, body), = of(client.ask(HALL_LIST), HALL_LIST + 1)
    at = 4 + 2 + struct.unpack_from("<H", body, 4)[0] + 1
    at += 2 + struct.unpack_from("<H", body, at)[0] + 1
    return struct.unpack_from("<HH", body, at)


def own_tail(body):
    """The own standing's points at a list's end (u32 points, title, i32, u32)."""
    for at in range(len(body) - 4 - 3 - 8, 0, -1):
        n = struct.unpack_from("<H", body, at + 4)[0]
        if at + 4 + 2 + n + 1 + 8 == len(body):
            return struct.unpack_from("<I", body, at)[0]
    return None


def challenge(client):
    frames = client.ask(CHALLENGE, b"\1" + struct.pack("<I", 0) + b"\1")
    took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY)
               if b[0] == world_state.CURRENCY_KIND["gold"])
    return frames, took


def result_names(frames):
    """(opponent, its points) of a fight's result 0x4348 (u8, u32, u32, text,
    u32, u32, text)."""
    for _f, b in of(frames, 0x4348):
        n = struct.unpack_from("<H", b, 9)[0]
        return b[11:11 + n].decode("utf-8"), struct.unpack_from("<I", b, 11 + n + 1)[0]
    return None


def opponent_faults(client, session):
    """The result names the robot challenged, whichever page it came from,
    with its points less the player's gain (it named the first robot of the
    challenge page after a challenge of Fenn)."""
    faults = []
    cases = [(0, 2, world_heroes.ROBOTS[2]), (1, 3, world_heroes.RANKING[3]), (2, 1, world_heroes.DEFENCES[1]),
             (0, 99, world_heroes.ROBOTS[0])]
    for kind, index, robot in cases:
        with session.lock:
            session.counters["hall_challenges"] = 3
            session.wallet["gold"] = 1000
        frames = client.ask(CHALLENGE, bytes([kind]) + struct.pack("<I", index) + b"\1")
        want = (robot[1], robot[4] - world_heroes.RESULT[5])
        if result_names(frames) != want:
            faults.append("a challenge of list %d's robot %d ended against %s, not %s" % (kind, index,
                                                                                    result_names(frames), want))
    return faults


def hall_faults(client, session):
    faults = []
    points, left, defence, ranking = hall_points(client)
    bar = ladder_bar(client)
    frames, took = challenge(client)
    want = (points + world_heroes.RESULT[2], left - 1)
    now = hall_points(client)
    if took != world_heroes.FEE or not of(frames, 0x4348) or now != want + (want[0], want[0]):
        faults.append("a challenge took %d gold, the hall shows %s (wanted %s)" % (took, now, want + (want[0], want[0])))
    # The bar stayed 50/200 after a won fight while the points moved.
    won_bar = (bar[0] + world_heroes.RESULT[2], bar[1])
    if bar != world_heroes.EXPERIENCE or ladder_bar(client) != won_bar:
        faults.append("the ladder bar read %s, then %s after a won fight (wanted %s, then %s)" % (
            bar, ladder_bar(client), world_heroes.EXPERIENCE, won_bar))
    with session.lock:
        session.counters["hall_challenges"] = 0
    frames, took = challenge(client)
    if took or not of(frames, 0xD034) or hall_points(client)[0] != want[0]:
        faults.append("a challenge with none left took %d gold, answered %s" % (took, [hex(k) for k, _f, _b in frames]))
    with session.lock:
        session.counters["hall_challenges"] = 1
        session.wallet["gold"] = world_heroes.FEE - 1
    frames, took = challenge(client)
    if took or not of(frames, 0xD034) or hall_points(client)[:2] != (want[0], 1):
        faults.append("a challenge short of the fee took %d gold, answered %s" % (took, [hex(k) for k, _f, _b in frames]))
    if ladder_bar(client) != won_bar:
        faults.append("refused challenges moved the ladder bar to %s (wanted %s)" % (ladder_bar(client), won_bar))
    return faults


def main():
    faults = []
    w = World()
    try:
        client, _arrival = w.login("sample1")
        faults += queue_faults(client, "the arena", ARENA_MENU, ARENA_QUEUE, 0x5C20, ARENA_LEAVE, 0x5C22)
        faults += queue_faults(client, "the battlefield", BF_LIST, BF_JOIN, 0x5C01, BF_LEAVE, 0x5C0E)
        client.close()
        later, _arrival = w.login("sample1")
        if entries(later, ARENA_MENU) == 0 or entries(later, BF_LIST) == 0:
            faults.append("a login again keeps a queue of the last login")
        faults += balance_faults(later, w.server.connections[-1].state)
        faults += quartermaster_faults(later, w.server.connections[-1].state)
        faults += hall_faults(later, w.server.connections[-1].state)
        faults += opponent_faults(later, w.server.connections[-1].state)
        later.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "the queues, the fights' balances and the hall's challenges hold together")


if __name__ == "__main__":
    sys.exit(main())
