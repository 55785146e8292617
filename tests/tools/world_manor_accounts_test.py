"""A friend who is another account's player has a manor of his own: Aster's
visit to Lark (sample2's role, on his friend list) shows Lark's fields as
Lark's own manor has them after his harvest, and Aster's watering takes
its time off Lark's growing fields, as Lark's own manor then shows; the
sample's friends keep the sample's fields."""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_together_test as wt  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_manor  # noqa: E402
import world_together  # noqa: E402

FLAGS = ("inventory", "bag", "friends", "manor")
VISIT, WATER, HARVEST = 0x6304, 0x630E, 0x630B


def visited(client, fid):
    """(flag, [(index, state, look, can water)]) of a visit's answer."""
    (flag, body), = wh.of(client.ask(VISIT, struct.pack("<I", fid)), 0xD048)
    if flag:
        return flag, []
    at = 4 + 2 + struct.unpack_from("<H", body, 4)[0] + 1 + 2 + 4 + 4
    out = []
    for k in range(body[at]):
        out.append(struct.unpack_from("<BBIB", body, at + 1 + 7 * k))
    return flag, out


def own_fields(client):
    """Lark's fields as his own manor has them: (index, state, look,
    seconds left) each, 0 for an empty or locked one."""
    state = client.link.state
    with state.lock:
        fields = world_manor._manor(state)["fields"]
        out = []
        for index in range(1, 11):
            p = fields[str(index)].get("plant")
            out.append((index, 2, p[4], world_manor._remaining(state, p)) if p else
                       (index, 0 if fields[str(index)].get("lock") else 1, 0, 0))
        return out


def peer_faults(w):
    faults = []
    lark = wt.enter(w, "sample2", wt.LARK)
    lark.ask(HARVEST, bytes([1, 1]))
    aster = wt.enter(w, "sample1", wt.ASTER)
    entry = world_together.account_role(aster.link.state, wt.LARK, "Lark")
    with aster.link.state.lock:
        aster.link.state.friends.append(entry)
    before = own_fields(lark)
    flag, seen = visited(aster, wt.LARK)
    if flag or [f[:3] for f in seen] != [f[:3] for f in before]:
        faults.append("Aster's visit to Lark shows %s, Lark's own manor %s" % (seen, before))
    (flag, _b), = wh.of(aster.ask(WATER, struct.pack("<II", wt.LARK, 0)), 0xD04A)
    after = own_fields(lark)
    # Each growing field WATER_SECONDS sooner, one with less left ripe.
    cut = [(b[3] - a[3], min(b[3], world_manor.WATER_SECONDS)) for a, b in zip(after, before) if b[3] > 0]
    if flag or not cut or any(c != want for c, want in cut):
        faults.append("Aster's watering took %s seconds off Lark's growing fields (flag %d)" % (cut, flag))
    # Rowan, a friend of the sample's, keeps the sample's fields.
    rowan = next(e[0] for e in aster.link.state.friends if e[2] == "Rowan")
    flag, seen = visited(aster, rowan)
    if flag or [f[:3] for f in seen] != [f[:3] for f in world_manor.FRIEND_FIELDS]:
        faults.append("Rowan's manor shows %s" % seen)
    for c in (aster, lark):
        c.close()
    return faults


def main():
    faults = wd.each_world((peer_faults,), lambda: wh.World(FLAGS))
    return wd.printed(faults, "a friend who is another account's player shows his own manor")


if __name__ == "__main__":
    sys.exit(main())
