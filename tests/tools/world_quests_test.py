"""The sample world, played over a loopback connection as the client plays
it, keeps its missions, its daily board and its chat as one world: a talk
with the NPC a taken mission names meets its goal once (pushed reached,
listed reached from then on, after a login again too), and the mission is
then handed in once for what its detail promised, its experience counted
on from what the role information told; a mission given up is back on
offer with its goal's progress gone, the account's (after a map change
and a login again, not another account's), refused with why where it may
not be given up or is not under way, and once taken again is handed in
once its goal is met again (a role's tasks are its own: another role of
the account finds them as the sample has them, on one link and at a
login, and the first its own as it left them, a made role deleted too); the daily board's mission is
refused while its goal is open and met once a tile is finished; a ready
tile of the daily
board is claimed once, its coupons paid once, and shown claimed after a
login again; a line said on a channel comes back under the entered role's
name, a private line reaches Bryn or a friend who is online, named so, and
is refused to an offline friend and to a stranger."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world_base  # noqa: E402
import world  # noqa: E402
import world_missions  # noqa: E402
import world_handovers_test  # noqa: E402
from world_handovers_test import Client, of, text  # noqa: E402

FLAGS = ("inventory", "bag", "hud", "friends", "chat_dialogs")
LOGIN, ENTER, MAP_READY = 0x200E, 0x2006, 0x3417
TASKS, CHANGES, HAND_IN, HANDED = 0x271A, 0x271C, 0x2706, 0x2707
ACCEPT, ACCEPTED, GIVE_UP, GIVEN_UP = 0x2702, 0x2703, 0x2704, 0x2705
TALK, BOARD, CLAIM, CLAIMED = 0x3606, 0x2720, 0x272C, 0x272D
MONEY, EXP = 0x350C, 0x3505
COUPONS = 5  # the money push's kind of coupons
SAY, SAID, WHISPER, WHISPERED = 0x8002, 0x8004, 0x8000, 0x8001
TAMSIN_WORD, WOLVES = 103, 101
READY_TILE, RUNNING_TILE = 4, 2
QUICK_FINISH, BOARD_MISSION = 0x2728, world_missions.BOARD_MISSION
SECOND_ROLE = (1002, "Lark")


class Session(Client):
    def enter(self, role):
        """The entry with that role (its id where the world reads it)."""
        self.sock.sendall(struct.pack("<HHHI", 12, 0, ENTER, role) + b"\0\0")
        return self.ask(MAP_READY)


class World(world_handovers_test.World):
    def __init__(self):
        super().__init__(FLAGS)

    def login(self, account="sample1", role=None):
        client = Session(self.port)
        client.ask(LOGIN, text(account))
        if role is not None:
            client.enter(role)
        client.ask(MAP_READY)
        return client


def listed(client):
    """{mission id: (state, progress)} of the task list."""
    (_flag, body), = of(client.ask(TASKS), TASKS + 1)
    out, at = {}, 2
    for _ in range(struct.unpack_from("<H", body)[0]):
        number, state, _c, _l, progress = struct.unpack_from("<IBBBB", body, at)
        out[number] = (state, progress)
        at = world_missions._record_end(body, at)
    return out


def unit_of(script, template):
    return next(unit for unit, t, *_r in world.map_npcs(script["replies"]) if t == template)


def mission_faults(w):
    faults = []
    tamsin = bytes.fromhex(unit_of(w.script, world_missions.TAMSIN))
    client = w.login()
    if listed(client).get(TAMSIN_WORD) != (1, 1):
        faults.append("Tamsin's Word is not listed taken with its goal open: %s" % listed(client))
    frames = client.ask(TALK, tamsin)
    changes = of(frames, CHANGES)
    if len(changes) != 1 or struct.unpack_from("<HBIBBBB", changes[0][1])[1:] != (1, TAMSIN_WORD, 1, 1, 3, 0):
        faults.append("a talk with Old Tamsin pushed %s, not her mission reached" % changes)
    if of(client.ask(TALK, tamsin), CHANGES):
        faults.append("a second talk with Old Tamsin pushed her mission again")
    if of(client.ask(TALK, bytes.fromhex(unit_of(w.script, 5001))), CHANGES):
        faults.append("a talk with Merchant Hale pushed a mission change")
    if listed(client).get(TAMSIN_WORD) != (1, 0):
        faults.append("after the talk the task list shows Tamsin's Word %s" % (listed(client).get(TAMSIN_WORD),))
    client.close()
    client = w.login()
    if listed(client).get(TAMSIN_WORD) != (1, 0):
        faults.append("after a login again Tamsin's Word is %s, not reached" % (listed(client).get(TAMSIN_WORD),))
    body = struct.pack("<I", TAMSIN_WORD) + bytes(16)
    frames = client.ask(HAND_IN, body)
    gold = [struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY)]
    exp = [struct.unpack_from("<II", b) for _f, b in of(frames, EXP)]
    promised = world_missions.DETAIL[TAMSIN_WORD]
    # The total from the experience the role information told.
    told = w.script["world_state"]["roles"][str(world_base.ROLES[0][0])]["exp"]
    if of(frames, HANDED) != [(0, bytes(4))] or gold != [promised[4]] or \
            exp != [(promised[5], told + promised[5])]:
        faults.append("the hand-in of Tamsin's Word gave gold %s and experience %s (%s)" % (gold, exp, of(frames, HANDED)))
    again = client.ask(HAND_IN, body)
    if [f for f, _b in of(again, HANDED)] != [world_missions.REFUSED_GONE] or of(again, MONEY):
        faults.append("a second hand-in of Tamsin's Word was not refused: %s" % again)
    if TAMSIN_WORD in listed(client) or of(client.ask(TALK, tamsin), CHANGES):
        faults.append("Tamsin's Word, handed in, is listed or met again")
    client.close()
    return faults


def board_mission_faults(w):
    """The Daily Board mission is refused while its goal is open and met by
    a tile finished at once: pushed reached, listed reached, then handed in
    once for its experience."""
    faults = []
    client = w.login()
    body = struct.pack("<I", BOARD_MISSION) + bytes(16)
    early = client.ask(HAND_IN, body)
    if [f for f, _b in of(early, HANDED)] != [1] or of(early, EXP):
        faults.append("the Daily Board mission was handed in with its goal open: %s" % early)
    if listed(client).get(BOARD_MISSION) != (1, 1):
        faults.append("the Daily Board mission is listed %s, not taken and open" % (listed(client).get(BOARD_MISSION),))
    frames = client.ask(QUICK_FINISH, bytes([RUNNING_TILE]))
    changes = [struct.unpack_from("<HBIBBBB", b)[2:] for _f, b in of(frames, CHANGES)]
    if changes != [(BOARD_MISSION, 1, 3, 4, 0)]:
        faults.append("a tile finished at once pushed %s, not the board's mission reached" % changes)
    if listed(client).get(BOARD_MISSION) != (1, 0):
        faults.append("after a finished tile the Daily Board mission is %s" % (listed(client).get(BOARD_MISSION),))
    frames = client.ask(HAND_IN, body)
    exp = [struct.unpack_from("<I", b)[0] for _f, b in of(frames, EXP)]
    if [f for f, _b in of(frames, HANDED)] != [0] or exp != [world_missions.DETAIL[BOARD_MISSION][5]]:
        faults.append("the Daily Board mission's hand-in answered %s with experience %s" % (of(frames, HANDED), exp))
    client.close()
    return faults


def board_tile(client, index):
    """(state, kind, value) of a tile of the daily board."""
    (_flag, body), = of(client.ask(BOARD), BOARD + 1)
    at = 2
    for i in range(struct.unpack_from("<H", body)[0]):
        _first, state, kind, value, length = struct.unpack_from("<BBBIH", body, at)
        if i == index:
            return state, kind, value
        at += 9 + length + 1
    return None


def claim_faults(w):
    faults = []
    client = w.login("sample2")
    state, kind, value = board_tile(client, READY_TILE)
    if (state, kind) != (world_missions.READY, 1):
        faults.append("the board's ready tile is %s" % ((state, kind, value),))
    frames = client.ask(CLAIM, bytes([READY_TILE]))
    paid = [struct.unpack_from("<Bi", b) for _f, b in of(frames, MONEY)]
    if of(frames, CLAIMED) != [(0, bytes([READY_TILE, 3]) + bytes(4))] or paid != [(COUPONS, value)]:
        faults.append("the claim answered %s and paid %s, not %d coupons" % (of(frames, CLAIMED), paid, value))
    frames = client.ask(CLAIM, bytes([READY_TILE]))
    if [f for f, _b in of(frames, CLAIMED)] != [1] or of(frames, MONEY):
        faults.append("a second claim was not refused: %s" % frames)
    if of(client.ask(CLAIM, bytes([0])), MONEY):
        faults.append("an open tile's claim paid")
    client.close()
    client = w.login("sample2")
    if board_tile(client, READY_TILE)[0] != 3:
        faults.append("after a login again the claimed tile is %s" % (board_tile(client, READY_TILE),))
    client.close()
    return faults


def changed(frames):
    """(kind, id, state, progress) of each mission change the frames push."""
    out = []
    for _f, body in of(frames, CHANGES):
        _n, kind, number, state, _category, _list, progress = struct.unpack_from("<HBIBBBB", body)
        out.append((kind, number, state, progress))
    return out


def give_up_faults(w):
    faults = []
    hale = bytes.fromhex(unit_of(w.script, world_missions.HALE))
    wolves = struct.pack("<I", WOLVES)
    client = w.login("sample2")

    def give_up(number):
        frames = client.ask(GIVE_UP, struct.pack("<I", number))
        return [f for f, _b in of(frames, GIVEN_UP)], changed(frames)

    # (mission, why): refused with the flag the client's text reads, nothing moves.
    for number, flag, why in ((102, world_missions.NOT_UNDER_WAY, "offered"),
                              (TAMSIN_WORD, world_missions.MAY_NOT_GIVE_UP, "its detail says it may not"),
                              (999, world_missions.MAY_NOT_GIVE_UP, "none the world may give up")):
        if give_up(number) != ([flag], []):
            faults.append("the give-up of %d (%s) answered %s, not flag %d" % (number, why, give_up(number), flag))
    if give_up(WOLVES) != ([0], [(1, WOLVES, 0, 0)]):
        faults.append("the give-up of Wolves at the Gate answered %s, not it back on offer" % (give_up(WOLVES),))
    if give_up(WOLVES)[0] != [world_missions.NOT_UNDER_WAY]:
        faults.append("Wolves at the Gate, given up, is given up again")
    early = client.ask(HAND_IN, wolves + bytes(16))
    if [f for f, _b in of(early, HANDED)] != [1] or of(early, MONEY) or of(client.ask(TALK, hale), CHANGES):
        faults.append("given up, Wolves at the Gate is handed in or met: %s" % early)
    client.ask(MAP_READY)
    for when, c in (("after a map change", client), ("after a login again", None)):
        if c is None:
            client.close()
            client = c = w.login("sample2")
        if listed(c).get(WOLVES) != (0, 0):
            faults.append("%s Wolves at the Gate is %s, not on offer" % (when, listed(c).get(WOLVES)))
    other = w.login("sample1")
    if listed(other).get(WOLVES) != (1, 0):
        faults.append("another account's Wolves at the Gate is %s after sample2's give-up" % (listed(other).get(WOLVES),))
    other.close()
    frames = client.ask(ACCEPT, wolves)
    if [f for f, _b in of(frames, ACCEPTED)] != [0] or changed(frames) != [(1, WOLVES, 1, 1)]:
        faults.append("taken again, Wolves at the Gate answered %s with %s" % (of(frames, ACCEPTED), changed(frames)))
    if [f for f, _b in of(client.ask(HAND_IN, wolves + bytes(16)), HANDED)] != [1]:
        faults.append("taken again, Wolves at the Gate is handed in with its goal open")
    met = changed(client.ask(TALK, hale))
    if met != [(1, WOLVES, 1, 0)] or changed(client.ask(TALK, hale)):
        faults.append("the report to Merchant Hale pushed %s, not Wolves at the Gate reached once" % met)
    frames = client.ask(HAND_IN, wolves + bytes(16))
    gold = [struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY)]
    if [f for f, _b in of(frames, HANDED)] != [0] or gold != [world_missions.DETAIL[WOLVES][4]]:
        faults.append("the hand-in of Wolves at the Gate taken again answered %s, gold %s" % (of(frames, HANDED), gold))
    again = client.ask(HAND_IN, wolves + bytes(16))
    if [f for f, _b in of(again, HANDED)] != [world_missions.REFUSED_GONE] or of(again, MONEY) or WOLVES in listed(client):
        faults.append("Wolves at the Gate is handed in twice or listed again")
    if give_up(WOLVES)[0] != [world_missions.NOT_UNDER_WAY]:
        faults.append("Wolves at the Gate, handed in, is given up")
    client.close()
    return faults


BACK_TO_ROLES = 0x200C
FIRST_ROLE = world_base.ROLES[0][0]


def role_marks(client):
    """What the roles' tests turn on: Tamsin's Word and Wolves at the Gate
    in the task list, the ready tile's state."""
    tasks = listed(client)
    return tasks.get(TAMSIN_WORD), tasks.get(WOLVES), board_tile(client, READY_TILE)[0]


def role_faults(how):
    """A role's tasks are its own: the first role of sample1 meets and hands
    in Tamsin's Word, gives up Wolves at the Gate and claims the ready
    tile; the second role, entered `how` ("on one link": back to the role
    list; "at a login"), finds them as the sample has them and plays its
    own; the first, entered again, finds his as he left them."""
    w = World()
    faults = []
    try:
        client = w.login(role=FIRST_ROLE)
        sample = role_marks(client)
        tamsin = bytes.fromhex(unit_of(w.script, world_missions.TAMSIN))
        client.ask(TALK, tamsin)
        handed = of(client.ask(HAND_IN, struct.pack("<I", TAMSIN_WORD) + bytes(16)), HANDED)
        given_up = of(client.ask(GIVE_UP, struct.pack("<I", WOLVES)), GIVEN_UP)
        claimed = of(client.ask(CLAIM, bytes([READY_TILE])), CLAIMED)
        if [f for f, _b in handed + given_up + claimed] != [0, 0, 0]:
            return ["%s: the first role's hand-in, give-up and claim answered %s" % (how, (handed, given_up, claimed))]
        left = role_marks(client)

        def switch(role):
            nonlocal client
            if how == "on one link":
                client.ask(BACK_TO_ROLES)
                client.enter(role)
                client.ask(MAP_READY)
            else:
                client.close()
                client = w.login(role=role)

        switch(SECOND_ROLE[0])
        if role_marks(client) != sample:
            faults.append("%s: Lark's tasks are %s, not the sample's %s" % (how, role_marks(client), sample))
        if [f for f, _b in of(client.ask(CLAIM, bytes([READY_TILE])), CLAIMED)] != [0]:
            faults.append("%s: Lark's claim of his own ready tile was refused" % how)
        switch(FIRST_ROLE)
        if role_marks(client) != left:
            faults.append("%s: back as the first role his tasks are %s, not the %s he left" % (how, role_marks(client), left))
        client.close()
    finally:
        w.stop()
    return faults


CREATE, DELETE = 0x2000, 0x2004


def deleted_role_faults():
    """A made role that gave up Wolves at the Gate, deleted while entered,
    leaves its give-up to no one: the first role, entered next, finds his
    own tasks (Tamsin's Word he met), Lark the sample's."""
    w = World()
    try:
        client = w.login(role=FIRST_ROLE)
        sample = role_marks(client)
        client.ask(TALK, bytes.fromhex(unit_of(w.script, world_missions.TAMSIN)))
        left = role_marks(client)
        client.ask(BACK_TO_ROLES)
        name = b"Rook"
        client.ask(CREATE, struct.pack("<I", 1) + struct.pack("<H", 0) + b"\x45" + struct.pack("<H", len(name)) + name
                   + b"\x45" + bytes([1, 31, 1]) + b"\0" * 13 + b"\x00")
        client.enter(world_base.NEW_ROLE_ID)
        client.ask(MAP_READY)
        gave_up = [f for f, _b in of(client.ask(GIVE_UP, struct.pack("<I", WOLVES)), GIVEN_UP)]
        client.ask(BACK_TO_ROLES)
        client.ask(DELETE, struct.pack("<II", world_base.NEW_ROLE_ID, 1))
        out = [] if gave_up == [0] else ["the made role's give-up answered %s" % gave_up]
        client.enter(FIRST_ROLE)
        client.ask(MAP_READY)
        if role_marks(client) != left:
            out.append("after the made role's deletion the first role's tasks are %s, not the %s he left"
                       % (role_marks(client), left))
        client.ask(BACK_TO_ROLES)
        client.enter(SECOND_ROLE[0])
        client.ask(MAP_READY)
        if role_marks(client) != sample:
            out.append("after the made role's deletion Lark's tasks are %s, not the sample's %s" % (role_marks(client), sample))
        client.close()
        return out
    finally:
        w.stop()


def line(text_, links=0):
    return text(text_) + bytes([links, 0])


def chat_faults(w):
    faults = []
    client = w.login("sample1", SECOND_ROLE[0])
    said = of(client.ask(SAY, struct.pack("<I", 0x08000000) + line("Hello all")), SAID)
    own = [game_server.body_string(b, 9)[0] for _f, b in said if struct.unpack_from("<I", b, 4)[0] == SECOND_ROLE[0]]
    if own != [SECOND_ROLE[1]]:
        faults.append("a channel line of %s came back as %s" % (SECOND_ROLE[1], [b for _f, b in said]))
    for name, reached in (("Bryn", True), ("Rowan", True), ("Mira", False), ("Nobody", False)):
        frames = of(client.ask(WHISPER, bytes(4) + text(name) + line("psst")), WHISPERED)
        if reached:
            ok = len(frames) == 1 and frames[0][0] == 0 and game_server.body_string(frames[0][1], 5)[0] == name
        else:
            ok = [f for f, _b in frames] == [2]
        if not ok:
            faults.append("a private line to %s was answered %s" % (name, frames))
    client.close()
    return faults


def main():
    w = World()
    try:
        faults = mission_faults(w) + board_mission_faults(w) + claim_faults(w) + chat_faults(w) + give_up_faults(w)
    finally:
        w.stop()
    faults += role_faults("on one link") + role_faults("at a login") + deleted_role_faults()
    for f in faults:
        print("FAULT: " + f)
    print("missions, the daily board and the chat: %d faults" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
