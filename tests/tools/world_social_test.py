"""The sample world keeps what the player did to the mail and the legion
across map changes and logins: a mail opened stays read, a deleted one
stays gone, the unread count on arrival is what the inbox holds unread, a
mail deleted twice is refused; gold given to Dawnwatch is in its funds and
in the own row of its member list, both alike; a player put on the black
list or the foe list, or taken off, is so in the next list and after a
relogin, and what a list shows an add finds."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_legion_manage  # noqa: E402
import world_friends  # noqa: E402
import world_legion_npc  # noqa: E402
import world_mail  # noqa: E402
import world_state  # noqa: E402

HEADER = wd.HEADER
Wire = wd.Wire
PAGE, CONTENT, DELETE, ARRIVAL = "0x4804", "0x4806", "0x480a", "0x3417"


def answers(state, script, request_type, body=b""):
    """Every answer (type, flag, body) the world's actions give a request."""
    return wd.answered(state, script, request_type, body, lambda a, _request: not (
        ("if_state" in a and not state.holds(a["if_state"])) or ("unless_state" in a and state.holds(a["unless_state"]))))


def mail_id(number):
    return bytes.fromhex(world_mail.mail_id(number)["hex"])


def shown_page(state, script):
    """The inbox page as (mail number, read) pairs, or the empty page's note."""
    (_kind, _flag, body), = answers(state, script, PAGE, bytes([25, 1, 0, 0]))
    n = struct.unpack_from("<H", body, 4)[0]
    if n == 0:
        size = struct.unpack_from("<H", body, 6)[0]
        return body[8:8 + size].decode()
    rows, at = [], 6
    for _ in range(n):
        number = body[at] + (body[at + 1] << 8) - 0x4800
        read = body[at + 9]
        at += 14
        size = struct.unpack_from("<H", body, at)[0]
        at += 2 + size + 1 + 4 + 1
        size = struct.unpack_from("<H", body, at)[0]
        at += 2 + size + 1
        rows.append((number, read))
    return rows


def unread_on_arrival(state, script):
    found = [body for kind, _flag, body in answers(state, script, ARRIVAL) if kind == 0x4a04]
    assert len(found) == 1, "one unread count on arrival"
    return struct.unpack_from("<H", found[0])[0]


def faults():
    out = []
    script = world.world_script(1, still=True, mail=True)
    state = world_state.WorldState(script["world_state"], conn=Wire())
    if shown_page(state, script) != [(1, 0), (2, 0), (3, 1)] or unread_on_arrival(state, script) != 2:
        out.append("the first login's inbox is not the sample's: %s" % (shown_page(state, script),))
    # The gift opened, the notice deleted.
    (kind, flag, _body), = answers(state, script, CONTENT, mail_id(1))
    if (kind, flag) != (0x4807, 0):
        out.append("the gift's content was not given")
    (kind, flag, body), = answers(state, script, DELETE, mail_id(2))
    if (kind, flag, body) != (0x480b, 0, mail_id(2)):
        out.append("the notice's delete was not answered with its id")
    want = [(1, 1), (3, 1)]
    if shown_page(state, script) != want:
        out.append("after reading and deleting the page shows %s, not %s" % (shown_page(state, script), want))
    if unread_on_arrival(state, script) != 0:
        out.append("a map change tells %d unread, the inbox holds none" % unread_on_arrival(state, script))
    # A login again: the account's inbox as it was left.
    state.stopped.set()
    again = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    if shown_page(again, script) != want:
        out.append("after a relogin the page shows %s, not %s" % (shown_page(again, script), want))
    if unread_on_arrival(again, script) != 0:
        out.append("a relogin tells %d unread, the inbox holds none" % unread_on_arrival(again, script))
    (_kind, flag, _body), = answers(again, script, DELETE, mail_id(2))
    if flag == 0:
        out.append("a mail deleted before was deleted again")
    for number in (1, 3):
        answers(again, script, DELETE, mail_id(number))
    if shown_page(again, script) != world_mail.EMPTY_NOTE:
        out.append("with every mail deleted the page is not the empty one: %s" % (shown_page(again, script),))
    # Another account's inbox is its own.
    other = world_state.WorldState(script["world_state"], conn=Wire())
    if shown_page(other, script) != [(1, 0), (2, 0), (3, 1)]:
        out.append("a fresh account's inbox holds the other's changes")
    return out


def legion_faults():
    out = []
    script = world.world_script(1, still=True, legion=True, legion_manage=True, legion_npc=True)
    state = world_state.WorldState(script["world_state"], conn=Wire())
    state.given.add("legion joined")
    funds, own = world_legion_npc.joined_funds(state), world_legion_manage.roster(state)[0]
    gold = state.wallet.get("gold", 0)
    (_kind, flag, _body) = answers(state, script, "0x3846", struct.pack("<III", 0, 0, 7))[0]
    if flag != 0:
        out.append("a contribution of 7 gold was refused")
    for login in ("after the contribution", "after a relogin"):
        if world_legion_npc.joined_funds(state) != funds + 7:
            out.append("%s the funds are %d, not %d" % (login, world_legion_npc.joined_funds(state), funds + 7))
        mine = world_legion_manage.roster(state)[0]
        if mine[0] != state.role or mine[6] != own[6] + 7:
            out.append("%s the own row gave %d, not %d" % (login, mine[6], own[6] + 7))
        if state.wallet.get("gold", 0) != gold - 7:
            out.append("%s the wallet holds %d gold, not %d" % (login, state.wallet.get("gold", 0), gold - 7))
        state.stopped.set()
        state = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    return out


def asked(state, script, request_type, body):
    """The answers of the actions whose body conditions let them answer."""
    return wd.answered(state, script, request_type, body, game_server.body_matches)


def listed_names(state, script, request_type, body):
    """The names a black list (0xd005) or foe list (0xd062) answer shows."""
    (_kind, _flag, answer), = asked(state, script, request_type, body)
    names = []
    if request_type == "0xd004":
        n, at = struct.unpack_from("<H", answer, 1)[0], 3
        for _ in range(n):
            size = struct.unpack_from("<H", answer, at + 5)[0]
            names.append(answer[at + 7:at + 7 + size].decode())
            at += 7 + size + 1 + 1 + 1 + 2
            at += 2 + struct.unpack_from("<H", answer, at)[0] + 1 + 1
            at += 2 + struct.unpack_from("<H", answer, at)[0] + 1 + 4
        return names
    n, at = struct.unpack_from("<I", answer, 0)[0], 4
    for _ in range(n):
        at += 4 + 1 + 2 + 1
        size = struct.unpack_from("<H", answer, at)[0]
        names.append(answer[at + 2:at + 2 + size].decode())
        at += 2 + size + 1
        at += 2 + struct.unpack_from("<H", answer, at)[0] + 1 + 4
    return names


def name_field(name):
    data = name.encode()
    return struct.pack("<H", len(data)) + data + b"\x45"


def lists_faults():
    out = []
    script = world.world_script(1, still=True, friends=True)
    state = world_state.WorldState(script["world_state"], conn=Wire())
    black = lambda s: listed_names(s, script, "0xd004", bytes([1, 1]))  # noqa: E731
    foes = lambda s: listed_names(s, script, "0xd061", b"")  # noqa: E731
    if black(state) != ["Vesk", "Grell"] or foes(state) != ["Korr", "Sable"]:
        out.append("the first lists are not the sample's: %s, %s" % (black(state), foes(state)))
    cases = [
        # request, body, the flag it is answered with, what for
        ("0x2200", bytes([1]) + struct.pack("<I", 0) + name_field("Corin") + b"\x01", 0, "Corin blacked by name"),
        ("0x2200", bytes([0]) + struct.pack("<I", 2201) + name_field("") + b"\x01", 0, "Bryn blacked by id"),
        ("0x2200", bytes([1]) + struct.pack("<I", 0) + name_field("Corin") + b"\x01", 1, "Corin blacked again"),
        ("0x2200", bytes([1]) + struct.pack("<I", 0) + name_field("Nobody") + b"\x01", 1, "Nobody blacked"),
        ("0x2202", struct.pack("<I", 2011) + b"\x01", 0, "Vesk taken off"),
        ("0x2202", struct.pack("<I", 2011) + b"\x01", 1, "Vesk taken off again"),
        # Grell, on the black list, is a player the foe list finds.
        ("0x2210", bytes([0]) + struct.pack("<I", 2012), 0, "Grell made a foe"),
        ("0x2212", struct.pack("<I", 2021), 0, "Korr removed"),
        ("0x2212", struct.pack("<I", 2021), 1, "Korr removed again"),
    ]
    for request_type, body, flag, what in cases:
        got = [f for _k, f, _b in asked(state, script, request_type, body)]
        if got != [flag]:
            out.append("%s: answered with flags %s, not %d" % (what, got, flag))
    want_black, want_foes = ["Grell", "Corin", "Bryn"], ["Sable", "Grell"]
    for login in ("after the changes", "after a relogin"):
        if black(state) != want_black:
            out.append("%s the black list is %s, not %s" % (login, black(state), want_black))
        if foes(state) != want_foes:
            out.append("%s the foes are %s, not %s" % (login, foes(state), want_foes))
        state.stopped.set()
        state = world_state.WorldState(script["world_state"], conn=Wire(), carried=state)
    other = world_state.WorldState(script["world_state"], conn=Wire())
    if black(other) != ["Vesk", "Grell"] or foes(other) != ["Korr", "Sable"]:
        out.append("a fresh account's lists hold the other's changes")
    # Whoever a list or the map shows has a view, with the level the lists give him.
    script = world.world_script(1, still=True, friends=True, mail=True)
    for e in world_friends.known():
        answer = asked(other, script, "0x2206", struct.pack("<I", e[0]))
        if [(k, f) for k, f, _b in answer] != [(0x2207, 0)]:
            out.append("the view of %s is not given: %s" % (e[2], [(k, f) for k, f, _b in answer]))
            continue
        body = answer[0][2]
        size = struct.unpack_from("<H", body, 4)[0]
        name, at = body[6:6 + size].decode(), 6 + size + 1
        profession, nation = body[at + 1], body[at + 2]
        if (name, profession, nation) != (e[2], e[4], e[1]):
            out.append("the view of %s names %s, profession %d, nation %d" % (e[2], name, profession, nation))
    return out


def main():
    return wd.printed(faults() + legion_faults() + lists_faults(),
                      "the mail, the legion and the lists stay as the player left them")


if __name__ == "__main__":
    sys.exit(main())
