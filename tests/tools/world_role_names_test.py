"""A role's name is its own, played over loopback connections as the
creation screen asks: the name check, the creation and the random name
refuse or pass over a name another role of the run holds (any account's
sample roles, those made in the run, the world's other players, without
regard to case; a deleted
role's name free again, the account's own made role not against it), and
refuse a name that is empty, longer than six characters, of other than
letters and digits, or no UTF-8, in the forms the screen reads; a refused
creation makes nothing."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_names  # noqa: E402
import world_role_deletion_test as roles  # noqa: E402
from world_handovers_test import World, of, text  # noqa: E402

CHECK, RANDOM = 0x2026, 0xD050
THORNE = 1003


def said(body):
    return body[2:2 + struct.unpack_from("<H", body)[0]].decode("utf-8") if len(body) >= 2 else ""


def check(client, name):
    """The name check's answer: "" when accepted, else the reason."""
    data = name.encode("utf-8") if isinstance(name, str) else name
    (flag, body), = of(client.ask(CHECK, struct.pack("<IH", 1, len(data)) + data + b"\x45"), CHECK + 1)
    return said(body) if flag else ""


def offered(client):
    """The random name's answer: (flag, the name or the refusal)."""
    (flag, body), = of(client.ask(RANDOM, struct.pack("<I", 1)), RANDOM + 1)
    return flag, said(body)


def name_faults(w):
    faults = []

    def expect(what, got, want):
        if got != want:
            faults.append("%s: %r, expected %r" % (what, got, want))

    newcomer = roles.link(w, "newcomer")
    taken, unfit = world_names.TAKEN, world_names.UNFIT
    # The world's other players hold theirs too: a role named as one would be
    # found as him by a friend's add, a foe mark or an invitation by name.
    for name, reason in (("Aster", taken), ("aster", taken), ("LARK", taken), ("Thorne", taken),
                         ("Perrin", taken), ("rowan", taken), ("Bryn", taken), ("Tamsin", taken),
                         ("Wren", ""), ("Brook", ""), ("Ωμέγας", ""), ("R2d2", ""),
                         ("", unfit), ("Sevenel", unfit), ("Ωμέγαςς", unfit), ("Ast er", unfit),
                         ("Ast-r", unfit), ("Ast\x00r", unfit), (b"\xff\xfeab", unfit)):
        expect("the check of %r" % name, check(newcomer, name), reason)
        if reason:
            expect("the creation of %r" % name, roles.create(newcomer, "newcomer", name), (1, 0, reason))
    expect("nothing made by the refusals", roles.names(newcomer, "newcomer"), {})
    (flag, body), = of(newcomer.ask(CHECK, struct.pack("<IH", 1, 9) + b"Wr"), CHECK + 1)
    expect("a check cut in the name", (flag, said(body)), (1, unfit))
    expect("the random name", offered(newcomer), (0, "Wren"))
    expect("Wren made", roles.create(newcomer, "newcomer", "Wren")[:2], (0, roles.MADE))
    # Its own made role is made anew under its own name.
    expect("the own made role's name", check(newcomer, "wren"), "")
    expect("Wren made again", roles.create(newcomer, "newcomer", "Wren")[0], 0)

    other = roles.link(w, "someone")
    expect("a made role's name for another account", check(other, "Wren"), taken)
    expect("the random name passes over a held one", offered(other), (0, "Brook"))
    veteran = roles.link(w, "veteran")
    roles.delete(veteran, THORNE)
    expect("a deleted role's name", check(other, "Thorne"), "")
    expect("made under it", roles.create(other, "someone", "Thorne")[0], 0)
    expect("the veteran's deleted role's name now held", check(veteran, "Thorne"), taken)
    # sample1's Aster is gone, sample2's holds the name.
    sample1 = roles.link(w, "sample1")
    roles.delete(sample1, roles.ASTER)
    expect("a name another account's role holds still", check(sample1, "Aster"), taken)
    expect("the account's own role's name", check(sample1, "Lark"), taken)

    # Every name the random name offers held: it says so.
    for n, name in enumerate(world_names.PROPOSED[1:]):
        account = roles.link(w, "filler%d" % n)
        roles.create(account, "filler%d" % n, name)
        account.close()
    expect("no free name", offered(other), (1, world_names.NONE_FREE))
    for client in (newcomer, other, veteran, sample1):
        client.close()
    return faults


def main():
    faults = world_details_test.each_world((name_faults,), lambda: World(roles.FLAGS))
    return world_details_test.printed(faults, "a role's name is its own, every name fit")


if __name__ == "__main__":
    sys.exit(main())
