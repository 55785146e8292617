"""Where a role stands is kept over a login, played over a loopback
connection as the client plays it: a role that took Merchant Hale's road to
the Harbour and walked on there enters the Harbour at the cell it walked
to after a log-out, after a lost link and after a tower floor it left the
session on (a map that ends with the session); a report from the map
it left, of another map or off the map moves nothing; the role list names
each role's map; another role, another account and the newcomer keep their
own (the meadow's start cell until they move)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_maps  # noqa: E402
import world_npc  # noqa: E402
import world_handovers_test  # noqa: E402
from world_handovers_test import World, of, text  # noqa: E402

FLAGS = ("inventory", "bag", "dungeons", "made_role")
LOGIN, ROLES, ENTER, MAP_READY, LOG_OUT = 0x200E, 0x2002, 0x2006, 0x3417, 0x2008
ROAD, MAP_ENTRY, REPORT, ENTER_FLOOR = 0x5002, 0x9001, 0x9100, 0x4336
ASTER, LARK = 1001, 1002
MEADOW = ("Meadow", 12, 9)
HALE = bytes.fromhex(world_base.npc_hex(world_base.NPCS[0][0]))
HARBOUR = world_npc.DESTINATIONS[0][0]
SAMPLE_MAP = world_maps.HOME.id
HARBOUR_MAP = world_maps.by_name("Harbour").id


class Client(world_handovers_test.Client):
    """One connection, its requests sent for a role (the header's role id)."""

    def report(self, x, y, map_id=SAMPLE_MAP, mode=2):
        """The movement report of a player standing at that cell's middle."""
        self.ask(REPORT, struct.pack("<HHHBHH", map_id, x * 32 + 16, y * 32 + 16, 0, 0, 0), mode)


def map_of(frames):
    """(name, cell x, cell y) of the one map entry among the frames."""
    entries = [b for _f, b in of(frames, MAP_ENTRY)]
    if len(entries) != 1:
        return "%d map entries" % len(entries)
    body = entries[0]
    x, y = struct.unpack_from("<HH", body, 8)
    n = struct.unpack_from("<H", body, 22)[0]
    return body[24:24 + n].decode("utf-8"), x, y


def enter(w, account, role):
    """A login of the account, its role list and that role entering:
    (client, where it entered, the role list's lines by role id)."""
    client = Client(w.port)
    client.ask(LOGIN, text(account))
    (_flag, listed), = of(client.ask(ROLES, text(account)), ROLES + 1)
    client.role = role
    entered = client.ask(ENTER, text(account) + text("standin-ticket") + struct.pack("<IB", 1, 2))
    client.ask(MAP_READY)
    return client, map_of(entered), lines(listed)


def lines(body):
    """{role id: the line under its name} of a role list."""
    out, at = {}, 2
    for _ in range(struct.unpack_from("<H", body)[0]):
        role = struct.unpack_from("<I", body, at)[0]
        at += 4 + 3 + 2
        for _skip in range(2):
            at += 2 + struct.unpack_from("<H", body, at)[0] + 1
        at += 16 + 1
        n = struct.unpack_from("<H", body, at)[0]
        out[role] = body[at + 2:at + 2 + n].decode("utf-8")
        at += 2 + n + 1 + 32 + 1
        at += 2 + struct.unpack_from("<H", body, at)[0] + 1
    return out


def place_faults(w):
    faults = []

    def expect(what, got, want):
        if got != want:
            faults.append("%s: %r, expected %r" % (what, got, want))

    client, at, _lines = enter(w, "sample1", ASTER)
    expect("Aster's first login", at, MEADOW)
    expect("the road to the Harbour", map_of(client.ask(ROAD, HALE + struct.pack("<I", HARBOUR))), ("Harbour", 8, 6))
    # Still the meadow's report, sent before the Harbour was ready; then
    # the link goes.
    client.report(30, 30)
    client.close()
    client, at, _lines = enter(w, "sample1", ASTER)
    expect("Aster after a lost link as the Harbour loaded", at, ("Harbour", 8, 6))
    client.report(10, 7, HARBOUR_MAP)
    for x, y, map_id in ((11, 8, SAMPLE_MAP), (70, 7, HARBOUR_MAP), (10, 60, HARBOUR_MAP)):
        client.report(x, y, map_id)
    client.ask(LOG_OUT)
    client.close()
    client, at, listed = enter(w, "sample1", ASTER)
    expect("Aster after a log-out", at, ("Harbour", 10, 7))
    expect("the role list's lines", listed, {ASTER: "Harbour", LARK: "Meadow"})
    client.report(14, 9, HARBOUR_MAP, mode=1)
    client.close()
    client, at, _lines = enter(w, "sample1", ASTER)
    expect("Aster after a lost link, walking", at, ("Harbour", 14, 9))
    # A tower floor: the sample ground again, a map of its own kind that
    # ends with the session (its arrival waits out the floor's score).
    floor = client.ask(ENTER_FLOOR, struct.pack("<I", 1))
    if not of(floor, MAP_ENTRY) or of(floor, MAP_ENTRY)[0][1][15] == 0:
        faults.append("the tower floor sent no map of its own")
    client.ask(MAP_READY)
    client.report(3, 3)
    client.close()
    client, at, _lines = enter(w, "sample1", ASTER)
    expect("Aster after a lost link on the floor", at, ("Harbour", 14, 9))
    client.close()
    for account, role in (("sample1", LARK), ("sample2", ASTER), ("newcomer", world_base.NEW_ROLE_ID)):
        client, at, _lines = enter(w, account, role)
        expect("%s's role %d" % (account, role), at, MEADOW)
        client.report(20, 20)
        client.close()
    client, at, _lines = enter(w, "sample1", ASTER)
    expect("Aster after the others moved", at, ("Harbour", 14, 9))
    client.close()
    client, at, _lines = enter(w, "sample2", ASTER)
    expect("sample2's role after its walk", at, ("Meadow", 20, 20))
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((place_faults,), lambda: World(FLAGS))
    return world_details_test.printed(faults, "each role enters where it was left, on a map it may be on")


if __name__ == "__main__":
    sys.exit(main())
