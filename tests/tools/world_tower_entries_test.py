"""The tower's entries are the account's: over a loopback connection each
floor entered takes one (the tower's count falls 2, 1, 0 and stays 0 after a
login again); with none left an entry takes the extra entry's diamonds the
detail names, once, and leads to the floor's map; short of them it is
refused with why, no map follows and nothing is taken. Each page's title
names the floors the page holds, its first and its last."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_dungeons  # noqa: E402
from world_handovers_test import World, of  # noqa: E402
from world_rewards_test import said, u32  # noqa: E402

FLAGS = ("inventory", "bag", "dungeons")
TOWER, DETAIL, ENTRY, MAP = 0x4330, 0x4332, 0x4336, 0x9001
OPEN_FLOOR = 3


def left(client):
    """The entries the tower's answer says are left."""
    answers = of(client.ask(TOWER), TOWER + 1)
    return struct.unpack_from("<H", answers[0][1])[0] if len(answers) == 1 and answers[0][0] == 0 else None


def cost(client):
    """The extra entry's cost the open floor's detail names."""
    _flag, body = of(client.ask(DETAIL, u32(OPEN_FLOOR)), DETAIL + 1)[0]
    r = wd.Reader(body)
    r.take("I"), r.text(), r.take("H"), r.take("I"), r.text(), r.text()
    return r.take("I")


def diamonds(state):
    with state.lock:
        return state.wallet.get("diamonds", 0)


def entered(client):
    """(0x4337's flag and text, whether the floor's map came)."""
    frames = client.ask(ENTRY, u32(OPEN_FLOOR))
    answer = of(frames, ENTRY + 1)
    flag, body = answer[0] if answer else (None, b"")
    return (flag, said(body) if flag else ""), bool(of(frames, MAP))


def entries_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    price = cost(client)
    start = diamonds(state)
    counts = [left(client)]
    for _ in range(2):
        answer, map_came = entered(client)
        if answer != (0, "") or not map_came:
            faults.append("an entry with entries left answered %s, the map came: %s" % (answer, map_came))
        counts.append(left(client))
    if counts != [2, 1, 0] or diamonds(state) != start:
        faults.append("the tower's entries went %s, the diamonds %d -> %d" % (counts, start, diamonds(state)))
    # None left: the extra entry's diamonds, once.
    answer, map_came = entered(client)
    if answer != (0, "") or not map_came or diamonds(state) != start - price or left(client) != 0:
        faults.append("a paid entry answered %s (map %s), the diamonds %d -> %d for a cost of %d" % (
            answer, map_came, start, diamonds(state), price))
    with state.lock:
        state.wallet["diamonds"] = price - 1
    answer, map_came = entered(client)
    if answer != (1, world_dungeons.NO_DIAMONDS) or map_came or diamonds(state) != price - 1:
        faults.append("an entry short of the diamonds answered %s (map %s), the diamonds %d" % (
            answer, map_came, diamonds(state)))
    client.close()
    client, _arrival = w.login("sample1")
    if left(client) != 0:
        faults.append("after a login again the tower has %s entries left" % left(client))
    client.close()
    return faults


def pages(client):
    """(title, [floor id, ...]) of each group the tower's answer lists."""
    _flag, body = of(client.ask(TOWER), TOWER + 1)[0]
    r = wd.Reader(body)
    r.take("H"), r.take("H"), r.take("B")
    groups = []
    for _ in range(r.take("B")):
        r.take("B")
        title, ids = r.text(), []
        for _ in range(r.take("B")):
            ids.append(r.take("I"))
            r.text(), r.take("I"), r.take("B"), r.text()
        groups.append((title, ids))
    return groups


def titles_faults(w):
    client, _arrival = w.login("sample1")
    groups = pages(client)
    client.close()
    faults = []
    if len(groups) < 2:
        faults.append("the tower lists %d pages" % len(groups))
    for title, ids in groups:
        if not ids or title != "Floors %d-%d" % (ids[0], ids[-1]):
            faults.append("a page titled %r holds the floors %s" % (title, ids))
    return faults


def main():
    faults = wd.each_world((entries_faults, titles_faults), lambda: World(FLAGS))
    return wd.printed(faults, "a floor's entry takes one of the account's entries, then the extra entry's diamonds")


if __name__ == "__main__":
    sys.exit(main())
