"""A role deleted is gone for the run, played over loopback connections as
the client plays it: missing from the account's next list on the same
link, after a log-out, on another link (another server of the area) and
after a lost link; the same roles of another account stay; an account that
deleted every role makes one (not under the name another account's role
still holds) and finds it listed on every later login; a made role
deleted goes whole, its name free again, and one made again starts at the
first level."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world  # noqa: E402
import world_base  # noqa: E402
import world_details_test  # noqa: E402
import world_places_test  # noqa: E402
from world_handovers_test import Client, World, of, text  # noqa: E402

FLAGS = ("inventory", "bag")
LOGIN, ROLES, CREATE, DELETE, LOG_OUT = 0x200E, 0x2002, 0x2000, 0x2004, 0x2008
ASTER, LARK, MADE = 1001, 1002, world_base.NEW_ROLE_ID


def names(client, account):
    """{role id: name} of the account's role list on this link."""
    (_flag, body), = of(client.ask(ROLES, text(account)), ROLES + 1)
    out, at = {}, 2
    for role in world_places_test.lines(body):
        # The name follows the id, the three codes and the level.
        at_name = body.index(struct.pack("<I", role), at) + 4 + 3 + 2
        n = struct.unpack_from("<H", body, at_name)[0]
        out[role] = body[at_name + 2:at_name + 2 + n].decode("utf-8")
    return out


def level(client, account, role):
    """The role's level on the account's list, None when it is not listed."""
    (_flag, body), = of(client.ask(ROLES, text(account)), ROLES + 1)
    if role not in world_places_test.lines(body):
        return None
    return struct.unpack_from("<H", body, body.index(struct.pack("<I", role), 2) + 4 + 3)[0]


def link(w, account):
    client = Client(w.port)
    client.ask(LOGIN, text(account))
    return client


def delete(client, role):
    client.role = role
    answer = of(client.ask(DELETE, struct.pack("<II", role, 1)), DELETE + 1)
    client.role = 0
    return [(flag, body[2:2 + struct.unpack_from("<H", body)[0]].decode("utf-8")) for flag, body in answer]


def create(client, account, name):
    """The creation's answer: (flag, the new role's id, the refusal's text)."""
    data = name.encode("utf-8") if isinstance(name, str) else name
    (flag, body), = of(client.ask(CREATE, struct.pack("<I", 1) + text(account) + struct.pack("<H", len(data)) + data
                                  + b"\x45" + bytes([1, 31, 1]) + b"\0" * 13 + b"\x00"), CREATE + 1)
    said = body[6:6 + struct.unpack_from("<H", body, 4)[0]].decode("utf-8") if flag else ""
    return flag, struct.unpack_from("<I", body)[0], said


def deletion_faults(w):
    faults = []

    def expect(what, got, want):
        if got != want:
            faults.append("%s: %r, expected %r" % (what, got, want))

    both = {ASTER: "Aster", LARK: "Lark"}
    meadow = link(w, "sample1")
    expect("sample1's roles", names(meadow, "sample1"), both)
    expect("Lark deleted", delete(meadow, LARK), [(0, world.ROLE_DELETED)])
    expect("the same link's list", names(meadow, "sample1"), {ASTER: "Aster"})
    # Another server of the area is another link to the world.
    harbour = link(w, "sample1")
    expect("another link's list", names(harbour, "sample1"), {ASTER: "Aster"})
    harbour.ask(LOG_OUT)
    harbour.close()
    meadow.close()
    other = link(w, "sample2")
    expect("sample2's roles", names(other, "sample2"), both)
    other.close()
    again = link(w, "sample1")
    expect("after a log-out and a lost link", names(again, "sample1"), {ASTER: "Aster"})
    expect("Aster deleted", delete(again, ASTER), [(0, world.ROLE_DELETED)])
    expect("every role deleted", names(again, "sample1"), {})
    # sample2's Lark holds the name still.
    expect("the deleted role's name another account's role holds", create(again, "sample1", "Lark")[0], 1)
    expect("nothing made", names(again, "sample1"), {})
    create(again, "sample1", "Brook")
    expect("a role made after every role deleted", names(again, "sample1"), {MADE: "Brook"})
    again.close()
    later = link(w, "sample1")
    expect("the made role on the next login", names(later, "sample1"), {MADE: "Brook"})
    expect("the made role deleted", delete(later, MADE), [(0, world.ROLE_DELETED)])
    expect("nothing left", names(later, "sample1"), {})
    later.close()
    fresh = link(w, "sample1")
    expect("nothing left on the next login", names(fresh, "sample1"), {})
    create(fresh, "sample1", "Wren")
    expect("a role made again", names(fresh, "sample1"), {MADE: "Wren"})
    expect("its level", level(fresh, "sample1", MADE), 1)
    fresh.close()
    for account, roles in (("sample2", both), ("newcomer", {})):
        client = link(w, account)
        expect("%s's roles at the end" % account, names(client, account), roles)
        client.close()
    newcomer = link(w, "newcomer")
    # sample1's made role Brook went whole: its name is free again.
    create(newcomer, "newcomer", "Brook")
    expect("the newcomer's made role", names(newcomer, "newcomer"), {MADE: "Brook"})
    expect("the newcomer's role deleted", delete(newcomer, MADE), [(0, world.ROLE_DELETED)])
    newcomer.close()
    newcomer = link(w, "newcomer")
    expect("the newcomer after deleting its role", names(newcomer, "newcomer"), {})
    newcomer.close()
    return faults


def main():
    faults = world_details_test.each_world((deletion_faults,), lambda: World(FLAGS))
    return world_details_test.printed(faults, "a role deleted is gone for the run, on every link of its account only")


if __name__ == "__main__":
    sys.exit(main())
