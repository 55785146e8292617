"""The sample world, played over a loopback connection as the client plays
it, hands over what it gives on arrival once an account and counts what the
player did with it: the Topaz, the Name Scroll, the Runed Dagger and the
Summer Hat come with their pushes at the account's first arrival only, so a
topaz set in a socket, a scroll used and a dagger sold stay gone after a map
change and after a login again, and the bag's list then is the one the
player left; another account gets its own; the potion found on arrival
comes with its notice onto the bag's Healing Potions once an account, and
one drunk stays drunk after a login again; a tower floor's rewards come
once for its entry, not again at a login again on the same link; a mail's
items and a login day's reward come into the bag once, shown taken from
then on and refused again, after a login again too. The hero's combat power counts
the refining level the refining page shows and the gems set in the worn
pieces: a refine of a worn piece, a gem taken out of it or set in it moves
the power, pushed with the change, and the power answered after a login
again is the one the player left."""

import os
import socket
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import game_server  # noqa: E402
import world_details_test  # noqa: E402
import world  # noqa: E402
import world_enhance  # noqa: E402
import world_inventory  # noqa: E402
import world_items  # noqa: E402
import world_mail  # noqa: E402
import world_rewards  # noqa: E402

FLAGS = ("inventory", "bag", "enhance", "gems", "fashion", "item_services", "npc_shop", "dungeons", "mail", "rewards")
LOGIN, MAP_READY, BAG, FASHION, WORN, POWER_ASKED = 0x200E, 0x3417, 0x2500, 0x6800, 0x2800, 0x3517
BAG_PUSH, FASHION_PUSH, POWER, WORN_PUSH = 0x2504, 0x6804, 0x3518, 0x2806
SLOT_ITEM, SLOT_FILLED = 0x3405, 0x3400
INLAY, GEM_OUT, RENAME, QUICK_SALE, REFINE, REFINE_PAGE = 0x5804, 0x5808, 0x2A05, 0x2609, 0x2B42, 0x2B40
ENTER_FLOOR, FLOOR_SCORE, FLOOR = 0x4336, 0x4338, 1
# Asked after each request: its answer ends what the request set off (one
# connection's requests are answered in order).
MARK, MARK_ANSWER = 0x2513, 0x2514
ADDED, CHANGED = 0, 2

TOPAZ, SCROLL, DAGGER = (world_inventory.item_id(n)["hex"] for n in (44, 61, 62))
HAT = world_inventory.item_id(52)["hex"]
SWORD, VEST = world_enhance.uid(21), world_enhance.uid(22)
RUBY_IN_SWORD = 1
WORN_AT = 2  # the refining and inlay requests' location of a worn piece


def text(value):
    data = value.encode("utf-8")
    return struct.pack("<H", len(data)) + data + b"\x45"


class Client:
    """One connection to the world: requests out (for the header's role id,
    0 unless set), the frames they set off in."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        self.sock.sendall(b"\0" * 6)
        self.data = b""
        self.role = 0

    def send(self, kind, body=b"", flag=0):
        self.sock.sendall(struct.pack("<HHHIBB", 12 + len(body), 0, kind, self.role, 0, flag) + body)

    def _frame(self):
        while True:
            if len(self.data) >= 5:
                size = struct.unpack_from("<H", self.data)[0]
                if len(self.data) >= size:
                    kind, flag = struct.unpack_from("<HB", self.data, 2)
                    frame, self.data = (kind, flag, self.data[5:size]), self.data[size:]
                    return frame
            chunk = self.sock.recv(65536)
            if not chunk:
                raise ConnectionError("the world closed the connection")
            self.data += chunk

    def ask(self, kind, body=b"", flag=0):
        """The frames the request set off, in order (the mark's answer ends
        them: one connection's requests are answered in order)."""
        self.send(kind, body, flag)
        return self.marked()

    def marked(self):
        """The frames up to the answer of a mark asked now."""
        self.send(MARK)
        out = []
        while True:
            frame = self._frame()
            if frame[0] == MARK_ANSWER:
                return out
            out.append(frame)

    def close(self):
        self.sock.close()


def records(data, at):
    """{id hex: (cell, name, count, refining)} of the records (u16 n, each
    u16 cell and an item record) from `at`."""
    out = {}
    n = struct.unpack_from("<H", data, at)[0]
    at += 2
    for _ in range(n):
        cell, _template = struct.unpack_from("<HI", data, at)
        uid = data[at + 6:at + 14].hex()
        count, length = struct.unpack_from("<HH", data, at + 14)
        name = data[at + 18:at + 18 + length].decode("utf-8")
        at += 18 + length + 1
        # kind, 0, quality, icon, u16, u16, u32, flags, u16, price: 23 bytes
        refine = struct.unpack_from("<H", data, at + 23)[0]
        at += 26
        out[uid] = (cell, name, count, refine)
    return out


def of(frames, kind):
    return [(flag, body) for k, flag, body in frames if k == kind]


def listed(client, kind, at):
    (_flag, body), = of(client.ask(kind), kind + 1)
    return records(body, at)


def handed(frames):
    """The ids the bag pushes of these frames put in (op 0)."""
    return {uid for kind in (BAG_PUSH, FASHION_PUSH) for _f, body in of(frames, kind) if body[0] == ADDED
            for uid in records(body, 2)}


class World:
    """The still sample world with those modules on, on a port of its own."""

    def __init__(self, flags=FLAGS):
        self.script = world.world_script(1, still=True, **{f: True for f in flags})
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]

    def login(self, account):
        """A login of that account and its arrival: (client, arrival frames)."""
        client = Client(self.port)
        client.ask(LOGIN, text(account))
        return client, client.ask(MAP_READY)

    def stop(self):
        self.server.stopping = True
        for conn in list(self.server.connections):
            conn.close()
        self.server.game.close()
        self.server.control.close()


def handover_faults(w):
    faults = []
    gifts = {TOPAZ, SCROLL, DAGGER, HAT}
    client, arrival = w.login("sample1")
    bag = listed(client, BAG, 4)
    if handed(arrival) != gifts or not {TOPAZ, SCROLL, DAGGER} <= set(bag):
        faults.append("the first arrival handed over %s, the bag holds %s" % (sorted(handed(arrival)), sorted(bag)))
    # The topaz set in the sword's free socket, the scroll used on a new
    # name, the dagger sold with the rare gear.
    steps = [(INLAY, bytes([WORN_AT]) + bytes.fromhex(SWORD) + bytes.fromhex(TOPAZ), 0x5805),
             (RENAME, bytes.fromhex(SCROLL) + text("Ilse"), 0x2A06),
             (QUICK_SALE, bytes(8) + bytes([0, 1, 3, 0]), 0x260A)]
    for kind, body, answer in steps:
        if [flag for flag, _b in of(client.ask(kind, body), answer)] != [0]:
            faults.append("0x%04x was not done" % kind)
    left = listed(client, BAG, 4)
    if set(left) & {TOPAZ, SCROLL, DAGGER}:
        faults.append("spent, the bag still holds %s" % sorted(set(left) & {TOPAZ, SCROLL, DAGGER}))
    again = client.ask(MAP_READY)
    client.close()
    later, relogin = w.login("sample1")
    for when, frames, c in (("a map change", again, None), ("a login again", relogin, later)):
        if handed(frames):
            faults.append("after %s the world pushed %s as new" % (when, sorted(handed(frames))))
    if listed(later, BAG, 4) != left:
        faults.append("after a login again the bag lists %s, the player left %s" % (
            sorted(v[1] for v in listed(later, BAG, 4).values()), sorted(v[1] for v in left.values())))
    if HAT not in listed(later, FASHION, 4):
        faults.append("after a login again the hat is gone from the fashion bag")
    # A tower floor's rewards come on the arrival after its entry, once: a
    # login again on the same link does not bring them again.
    later.ask(ENTER_FLOOR, struct.pack("<I", FLOOR))
    floor_end = later.ask(MAP_READY)
    later.ask(LOGIN, text("sample1"))
    again = later.ask(MAP_READY)
    if not of(floor_end, FLOOR_SCORE) or not handed(floor_end):
        faults.append("the floor's end brought no score or rewards")
    if of(again, FLOOR_SCORE) or handed(again):
        faults.append("a login again on the link brought the floor's end again: %s" % sorted(handed(again)))
    later.close()
    other, arrival = w.login("sample2")
    if handed(arrival) != gifts:
        faults.append("another account's first arrival handed over %s" % sorted(handed(arrival)))
    other.close()
    return faults


FOUND_NOTICE, USE = 0x250F, 0x2A00
POTIONS = world_inventory.item_id(11)["hex"]


def potions(client):
    return listed(client, BAG, 4)[POTIONS][2]


def slotted(client):
    """The count the quick slot shows for the potion put on slot 0 (0x3400's
    last u32)."""
    (_flag, body), = of(client.ask(SLOT_ITEM, b"\x00" + bytes.fromhex(POTIONS)), SLOT_FILLED)
    return struct.unpack_from("<I", body, len(body) - 4)[0]


def found_faults(w):
    """The potion found on arrival joins the bag's stack with its notice,
    once an account: not again at a map change nor at a login again, and
    one drunk stays drunk."""
    faults = []
    client, arrival = w.login("sample1")
    stack = world_inventory.BAG[0][3] + world_inventory.FOUND[3]
    grown = [records(body, 2).get(POTIONS) for _f, body in of(arrival, BAG_PUSH) if body[0] == CHANGED]
    if len(of(arrival, FOUND_NOTICE)) != 1 or [g and g[2] for g in grown] != [stack] or potions(client) != stack:
        faults.append("the first arrival: %d notices, pushes %s, the stack %d" % (
            len(of(arrival, FOUND_NOTICE)), grown, potions(client)))
    again = client.ask(MAP_READY)
    client.close()
    client, relogin = w.login("sample1")
    for when, frames in (("a map change", again), ("a login again", relogin)):
        if of(frames, FOUND_NOTICE) or of(frames, BAG_PUSH):
            faults.append("after %s the potion's notice or push came again" % when)
    if potions(client) != stack:
        faults.append("after a login again the stack is %d, not %d" % (potions(client), stack))
    if slotted(client) != stack:
        faults.append("the potion put on a quick slot counts %d, the bag holds %d" % (slotted(client), stack))
    client.ask(USE, bytes.fromhex(POTIONS) + bytes(8) + b"\x01")
    client.close()
    client, relogin = w.login("sample1")
    if of(relogin, FOUND_NOTICE) or potions(client) != stack - 1:
        faults.append("one drunk, a login again: %d notices, the stack %d, not %d" % (
            len(of(relogin, FOUND_NOTICE)), potions(client), stack - 1))
    if slotted(client) != stack - 1:
        faults.append("one drunk, the quick slot counts %d, not %d" % (slotted(client), stack - 1))
    client.close()
    return faults


def power(client):
    (_flag, body), = of(client.ask(POWER_ASKED), POWER)
    return struct.unpack("<I", body)[0]


def pushed_power(frames):
    return [struct.unpack("<I", body)[0] for _f, body in of(frames, POWER)]


def page_level(client, piece, slot):
    (_flag, body), = of(client.ask(REFINE_PAGE, bytes([WORN_AT]) + struct.pack("<H", slot) + bytes.fromhex(piece)),
                        REFINE_PAGE + 1)
    return body[0]


def power_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    worn = listed(client, WORN, 0)
    start = power(client)
    sword_level = page_level(client, SWORD, 1)
    if worn[SWORD][3] != sword_level:
        faults.append("the worn sword is +%d, its page +%d" % (worn[SWORD][3], sword_level))
    # The sword refines a level up; its ruby comes out whole and goes back
    # in; the vest's refine is refused (too little gold left): nothing moves.
    out = bytes([WORN_AT]) + bytes.fromhex(SWORD) + bytes([RUBY_IN_SWORD])
    steps = [("the sword refined", lambda: bytes([WORN_AT, 1]) + struct.pack("<H", 1) + bytes.fromhex(SWORD),
              REFINE, world_items.POWER_PER_REFINE),
             ("the ruby taken out", lambda: out, GEM_OUT, -world_items.POWER_PER_GEM),
             ("the ruby set again", lambda: bytes([WORN_AT]) + bytes.fromhex(SWORD) + bytes.fromhex(
                 next(uid for uid, v in listed(client, BAG, 4).items() if v[1] == "Ruby")), INLAY,
              world_items.POWER_PER_GEM),
             ("the vest's refine refused", lambda: bytes([WORN_AT, 1]) + struct.pack("<H", 3) + bytes.fromhex(VEST),
              REFINE, 0)]
    now = start
    for what, body, kind, by in steps:
        frames = client.ask(kind, body())
        now += by
        if pushed_power(frames) != ([now] if by else []) or power(client) != now:
            faults.append("after %s the power pushed %s and answered %d, not %d" % (
                what, pushed_power(frames), power(client), now))
    if page_level(client, SWORD, 1) != sword_level + 1 or listed(client, WORN, 0)[SWORD][3] != sword_level + 1:
        faults.append("the refined sword is not +%d on its page and in the worn list" % (sword_level + 1))
    # Taken off and put on again, the sword adds what it added before.
    frames = client.ask(0x2804, struct.pack("<H", 1) + bytes.fromhex(SWORD))
    cell_of = {uid: v[0] for _f, body in of(frames, BAG_PUSH) for uid, v in records(body, 2).items()}
    client.ask(0x2802, struct.pack("<H", cell_of.get(SWORD, 0)) + bytes.fromhex(SWORD))
    if power(client) != now:
        faults.append("the sword off and on again: the power is %d, it was %d" % (power(client), now))
    client.close()
    later, _arrival = w.login("sample1")
    if power(later) != now:
        faults.append("after a login again the power is %d, the player left %d" % (power(later), now))
    later.close()
    return faults


MAIL_TAKE, MAIL_CONTENT, DAY_CLAIM, LOGIN_DAYS = 0x4808, 0x4806, 0x5321, 0x531F
GIFT_MAIL = world_mail.mail_id(1)["hex"]
CLAIMABLE_DAY = struct.pack("<I", world_rewards.CLAIMED_KEY)


def counts(bag):
    """{name: how many} of a bag list."""
    out = {}
    for _cell, name, count, _refine in bag.values():
        out[name] = out.get(name, 0) + count
    return out


def taken_faults(client, when, kept):
    """The gift mail shown taken, a take again refused, the bag as `kept`."""
    (_f, content), = of(client.ask(MAIL_CONTENT, bytes.fromhex(GIFT_MAIL)), MAIL_CONTENT + 1)
    took = [flag for flag, _b in of(client.ask(MAIL_TAKE, bytes.fromhex(GIFT_MAIL)), MAIL_TAKE + 1)]
    # The content ends with u8 reply allowed, u8 taken, i32 amount 3.
    if content[-5] != 1 or took != [1] or listed(client, BAG, 4) != kept:
        return ["%s the gift mail shows taken %d, a take again answers %s, the bag %s" % (
            when, content[-5], took, "unchanged" if listed(client, BAG, 4) == kept else "changed")]
    return []


def claim_faults(w):
    """A mail's items and a login day's reward are taken once: into the bag,
    shown taken, refused again, also after a login again."""
    faults = []
    client, _arrival = w.login("sample1")
    before = counts(listed(client, BAG, 4))
    frames = client.ask(MAIL_TAKE, bytes.fromhex(GIFT_MAIL))
    grown = {name: n - before.get(name, 0) for name, n in counts(listed(client, BAG, 4)).items()
             if n != before.get(name, 0)}
    wanted = {}
    for _template, _unit, count, name, _kind, _quality, _icon in world_mail.MAILS[0][8]:
        wanted[name] = wanted.get(name, 0) + count
    if [flag for flag, _b in of(frames, MAIL_TAKE + 1)] != [0] or grown != wanted:
        faults.append("the gift mail's take brought %s into the bag, it carries %s" % (grown, wanted))
    claimed = [flag for flag, _b in of(client.ask(DAY_CLAIM, CLAIMABLE_DAY), DAY_CLAIM + 1)]
    (_f, days), = of(client.ask(LOGIN_DAYS), LOGIN_DAYS + 1)
    kept = listed(client, BAG, 4)
    faults += taken_faults(client, "at once", kept)
    client.close()
    client, _arrival = w.login("sample1")
    (_f, again), = of(client.ask(LOGIN_DAYS), LOGIN_DAYS + 1)
    if again != days:
        faults.append("after a login again the login days show the claimed day claimable")
    faults += taken_faults(client, "after a login again", kept)
    claimed += [flag for flag, _b in of(client.ask(DAY_CLAIM, CLAIMABLE_DAY), DAY_CLAIM + 1)]
    if claimed != [0, 1]:
        faults.append("the login day's claim answered %s, then after a login again %s" % tuple(claimed[:2]))
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((handover_faults, found_faults, power_faults, claim_faults), World)
    return world_details_test.printed(
        faults, "what the world hands over comes once an account, and the power counts refining and gems")


if __name__ == "__main__":
    sys.exit(main())
