#!/usr/bin/env python3
"""Stand-in game server for the client's tests (loopback only).

Wire format it speaks:
  * after connecting, the client sends a 6-byte preamble: two zero bytes,
    then a little-endian u32;
  * client packets: 12-byte header (u16 total length incl. header, u8 mark,
    u8 reserved, u16 type, u32 role id, u8 reserved2, u8 flag), then the body;
  * server packets: 5-byte header (u16 total length incl. header, u16 type,
    u8 flag), then the body;
  * integers little-endian; a string is a u16 byte count, the bytes, and one
    trailer byte (0x45).

It listens on a port the kernel chooses and prints one line
"READY <game_port> <control_port>". Every frame received is recorded. Replies
follow a JSON script (--script):
  {"on_connect": [actions], "replies": {"0x2002": [actions]}, "default": [],
   "noread": false, "refuse": false}
Actions ("do"):
  success   type (default request type + 1), flag (0), body, cut (keep only
            the first `cut` body bytes; negative: drop the last -cut)
  failure   type, text: flag 1 and the text as a protocol string
  silence   nothing
  sleep     ms: waits before the next action
  frame     type, flag, body, length (declared length override), split (send
            byte by byte), delay_ms (between bytes when split)
  burst     count, type, flag, body, seq (prepend a u32 sequence number)
  close_mid_body  type, declared, sent: a header declaring `declared` bytes,
            only `sent` body bytes, then the connection is closed
  stall_mid_body  the same, but the connection then stays open and silent
  raw       hex: bytes as given
  close     closes the connection
  later     ms, actions, key, clock: the actions run ms later on the
            session's clock (a session world only; a new login or the
            connection's end drops them); a later with a key replaces the
            pending one; "clock" names the world's event length that
            overrides ms when the world sets it
  cancel    key: the pending later of that key dropped
In a session whose clock runs (not --still) a sleep holds only the actions
after it, which then run on the session's clock: the connection goes on
answering meanwhile.
Any action may carry "seen": "0x3302" (run only once the connection has
sent a packet of that type) or "unseen" (only while it has not), so that a
world answers a query one way before a request and another way after it;
with "seen_body" / "unseen_body" (hex) only packets of that type whose body
began with those bytes count (a skill learned: the learn of that skill).
"seen_all" / "unseen_all": [[type, body hex], ...] ask the same of every
pair at once (a list once some of its entries were deleted).
"on_first": true runs an answer only for the connection's first request of
its type, "after_first": true only for the later ones (a reward that can be
claimed once it was shown). "before_nth": n runs an answer only while the
request is among the connection's first n - 1 of its type, "from_nth": n
only from the n-th on (a purse that runs dry on the third buy).
A body is a hex string or a list of items: {"u8": v}, {"u16": v}, {"u32": v},
{"u64": v}, {"str": text, "count": override}, {"hex": "..."},
{"fill": n, "byte": v} (n copies of one byte), {"repeat": n, "items": [...]}
(the items' bytes n times), {"pick_state": name, "then": [...], "else":
[...]} (one list of items or the other by a value of the session's world),
{"request_str": offset} (the protocol string
found at that offset of the request's body, re-encoded: an echo of what the
client sent; empty when the request has none there), {"request_u16": offset}
(the request body's two bytes at that offset; 0 when it is shorter).
An action with "if_role" (a role id) runs only when the request's header
names that role, one with "unless_role" (a list of role ids) only when it
names none of them: entering the game answers with the chosen role's record.
An action with "if_body" (hex) runs only when the request's body begins with
those bytes, one with "unless_body" (hex, or a list of them) only when it
begins with none of them, one with "if_body_end" only when it ends with
them ("unless_body_end", hex or a list, only when it ends with none of
them): one request type
can be answered by what it asks for.

World script: tools/standin/world.json (--script-file) answers entering the
game (0x2006) with 0x2007, the role information 0x2101 and the entry 0x9001
to the sample map z2u/scene/scene_000001 of the sample pack.

Loops (optional, "loops" in the script): [{"after": "0x2006", "period_ms":
1000, "steps": [[actions], [actions], ...]}]: once the connection has sent a
packet of type "after" (its replies sent first), every period the next step's
actions are run, from the first again after the last, until it closes. The
sample world walks its units this way.

Accounts (optional, "accounts" in the script):
  {"table": {"name": {"password": "pw", "replies": {"0x2002": [actions]}}},
   "refusal": text, "taken": text, "new_account": {"replies": {...}, "starts": {...}}}
The socket login 0x1002 (u8 kind, account, u32, password, ...) of an account
not in the table or with another password is refused with flag 1, u8 0 and
the refusal text; the registration 0x1004 (account, password, ...) adds the
account for the run, with the replies of "new_account" (and its world
starting with the settings' keys "starts" changes), or is refused with
the "taken" text when the name is in use. The password change 0x1010
(account, old password, new password, repetition) of an account in the
table with that password takes the new one for the run, and goes on to
the script's reply; any other is refused with flag 1 and the refusal text.
The phone binding 0x1031, its code 0x1033, the unbinding 0x1035, its code
0x1037 and the recovery message 0x1039 are answered as the account service
answers them (account_phones.py, the table's passwords): flag 0 and the
text, or flag 1 and why.
The server login 0x200e (account,
ticket) names the connection's account: an account the table does not hold
(one another service let in) is treated as a new one. A connection's
account answers with its own "replies" before the script's.

Combat (optional, "combat" in the script): {"monsters": {"<unit id hex>":
  {"hp": n, "entry": body of its 0x9006}}, "damage": n, "hit_back": n,
  "drop": {"name", "actor", "caption", "template", "gather"}, "respawn_ms": n,
  "picked": text, "player": {"id": hex, "hp": n, "max_hp": n, "gate": [x, y]},
  "death": {"countdown": s, "first_strike": true}}; a monster may list "spared_skills" (skill ids
whose use on it is the script's, not a blow). A skill use 0x9102 (unit id, u32 skill) on a living
monster of the table answers 0x9106 (its damage record: unit id, u8 1, u32
amount, u32 0) and 0x9107 (unit id, u32 hit points left); while it lives it
hits back with 0x9105 (the own player's record: eight zero bytes, u8 1, u32
hit_back, u32 0). At 0 it dies (0x9903 unit id) and leaves a drop, an
interactive object (0x9006 of type 5) where it fell; after respawn_ms the
body goes (0x9007) and the monster enters again with its full hit points.
With "player" the own player's hit points are kept: each hit back lowers
them (0x9107 with the player's id); at 0 the player dies: 0x3700 (u32
countdown, u32 0, u32 0, u32 0, u8 1, the striking monster's "name"), and
after the countdown the server revives the player at the gate cell by
itself. A revive 0x3701 (u8 mode) of a dead player answers at once: mode 0
at the gate (0x9114 flag 0: the gate cell's corner in map pixels, u8 2,
which places the player; beside it when another link's player stands
there, world_arrivals.py), any other mode where the player fell; then 0x9904
(the id) and 0x9107 (full hit points). With "death" "first_strike" the
first hit back of the connection is a killing blow; with "death"
"in_place_price" a revive in place (mode 1) first takes that many diamonds
of the session's world state (0x350c), and without them the player stays
fallen, told why by a floating text (0x6503).
Taking the drop (0x910e: unit id, u16) removes it (0x9007) and tells the
player with a floating text (0x6503: u8 1, the picked text). Loop actions
that name a "unit" (its id in hex) are skipped while that monster is down.

Automatic fight (optional, "autofight": true in the script): the settings
saved with 0x590a answer the next 0x5908 (world_autofight.py).

Session world (optional, "world_state" in the script: world_state.py's
settings): each login (0x200e) starts one world of the session, the roles'
levels, the wallet, the bag, the pet cards and what was already given. An
account that logs in again in the same run finds its world as its last
login left it (another account's is its own); what the arrival gives once
a login (its pay, its notices) comes again, what it puts in the bags does
not.
Its own requests (world_state.WorldState.answer) are answered from it; a
body item {"state": name, "as": "u8"|"u16"|"u32"|"u64"|"str"} is one of its
values and {"state_items": name} one of its lists, read when the answer
goes out; {"do": "world", "op": ...} runs one of its operations (a
purchase pays and fills the bag, with the pushes); "once": key runs an
action only the first time in the session (with "once_per": a request
type, once for each time the link sent that request), "if_state" /
"unless_state": a
name only while that value of the world holds (or does not).

Control connection (text lines, on the control port):
  FRAMES -> "FRAME <conn> <kind> <type> <hex>"... then "END"
  WAIT <n> <ms> -> "OK <count>" or "TIMEOUT <count>"
  CONNS -> number of accepted connections
  COUNTS -> "COUNTS <answered> <sent> <sleeping>": the bytes of the requests
    answered to their end (with each link's preamble), of everything sent,
    and how many links pause in a scripted sleep
  PAUSES HELD -> "OK": from now on a scripted sleep on a link lasts so many
    milliseconds of the game time TIME tells, counted from the first TIME
    after it began (a driver on a held clock; the default is real time)
  TIME <game ms> [WAKE] -> "OK <ended>": the held pauses that time ends (with
    WAKE every one) end; the answer comes once what followed each was sent
  LATE <type> <ms> -> "OK": the next request of that type is read so many
    milliseconds of the machine's time late, as a stand-in a busy machine
    keeps waiting would (a test's way to show a wait that hangs on it)
  LISTEN -> starts accepting (for a server started with "refuse": true)
  ACT <json action> -> runs the action on the newest connection
  ROLES <account> -> "ROLES <count> <profession> <race 1> <gender 1>": the
    account's roles as the world lists them now (world_names.summary), for
    the account service's server list; all 0 without a role or a world
  CLOSE -> closes every client connection
  QUIT
"""

import json
import socket
import struct
import sys
import threading
import time

import account_phones

# world and world_autofight (which reads world) are imported where they are
# used: importing the sample world reads all its feature modules, most of a
# bare server's start, and most scripts never need them.


def encode_string(text, count=None):
    data = text.encode("utf-8") if isinstance(text, str) else bytes(text)
    n = len(data) if count is None else count
    return struct.pack("<H", n & 0xFFFF) + data + b"\x45"


def request_string(request, offset):
    """The protocol string at `offset` of a client packet's body, or b""."""
    if request is None:
        return b""
    start = 12 + int(offset)
    if start + 2 > len(request):
        return b""
    (n,) = struct.unpack_from("<H", request, start)
    return request[start + 2:start + 2 + n]


def body_string(data, at):
    """The protocol string at `at` of `data`, decoded, and the position past
    its end byte; (None, at) when `data` is short of its text."""
    if at + 2 > len(data):
        return None, at
    (n,) = struct.unpack_from("<H", data, at)
    if at + 2 + n > len(data):
        return None, at
    return data[at + 2:at + 2 + n].decode("utf-8", "replace"), at + 2 + n + 1


def request_strings(request, offset, skips):
    """Protocol strings of a client packet's body from `offset`: `skips`
    lists, per string, the bytes to pass over before it. None when short."""
    out = []
    at = 12 + int(offset)
    for skip in skips:
        text, at = body_string(request, at + skip)
        if text is None:
            return None
        out.append(text)
    return out


def encode_body(body, request=None, state=None):
    if body is None:
        return b""
    if isinstance(body, str):
        return bytes.fromhex(body)
    out = b""
    for item in body:
        if "state" in item or "state_items" in item:
            out += encode_state(item, request, state)
        elif "u8" in item:
            out += struct.pack("<B", item["u8"] & 0xFF)
        elif "u16" in item:
            out += struct.pack("<H", item["u16"] & 0xFFFF)
        elif "u32" in item:
            out += struct.pack("<I", item["u32"] & 0xFFFFFFFF)
        elif "u64" in item:
            out += struct.pack("<Q", item["u64"] & 0xFFFFFFFFFFFFFFFF)
        elif "str" in item:
            out += encode_string(item["str"], item.get("count"))
        elif "hex" in item:
            out += bytes.fromhex(item["hex"])
        elif "fill" in item:
            out += bytes([item.get("byte", 0) & 0xFF]) * int(item["fill"])
        elif "pick_state" in item:
            # The items of "then" while that value of the session's world
            # holds, else those of "else".
            if state is None:
                import world_state
                state = world_state.default_state()
            chosen = item.get("then", []) if state.holds(item["pick_state"]) else item.get("else", [])
            out += encode_body(chosen, request, state)
        elif "repeat" in item:
            out += encode_body(item.get("items", []), request, state) * int(item["repeat"])
        elif "request_str" in item:
            out += encode_string(request_string(request, item["request_str"]))
        elif "request_u16" in item:
            at = 12 + int(item["request_u16"])
            out += request[at:at + 2] if request is not None and at + 2 <= len(request) else b"\0\0"
        else:
            raise ValueError("unknown body item %r" % (item,))
    return out


STATE_SIZES = {"u8": "<B", "u16": "<H", "u32": "<I", "u64": "<Q"}


def encode_state(item, request, state):
    """A body item read from the session's world (world_state.py) as it is
    when the answer goes out: {"state": name, "as": "u32"} one number,
    {"state_items": name} a list of body items. Without a session (a script
    checked, an answer encoded for a test) the world as a session starts."""
    if state is None:
        import world_state
        state = world_state.default_state()
    if "state_items" in item:
        return encode_body(state.items(item["state_items"]), request, state)
    value = state.value(item["state"])
    if isinstance(value, str) or item.get("as") == "str":
        # "as": "str" writes a number as its decimal text.
        return encode_string(str(value))
    fmt = STATE_SIZES.get(item.get("as", "u32"))
    if fmt is None:
        raise ValueError("unknown state size %r" % (item.get("as"),))
    return struct.pack(fmt, int(value) & ((1 << (8 * struct.calcsize(fmt))) - 1))


def cut_body(body, cut):
    """A body cut short: the first `cut` bytes, or all but the last -cut."""
    if cut is None:
        return body
    cut = int(cut)
    return body[:cut] if cut >= 0 else body[:max(0, len(body) + cut)]


def as_int(value, default=0):
    if value is None:
        return default
    if isinstance(value, str):
        return int(value, 0)
    return int(value)


def server_frame(msg_type, flag, body, length=None):
    total = 5 + len(body) if length is None else length
    return struct.pack("<HHB", total & 0xFFFF, msg_type & 0xFFFF, flag & 0xFF) + body


SKILL_USE, TAKE_OBJECT, REVIVE = 0x9102, 0x910E, 0x3701
HIT_OTHER, HIT_OWN, UNIT_VALUE, UNIT_DEAD = 0x9106, 0x9105, 0x9107, 0x9903
PLAYER_DEAD, PLAYER_PLACED, UNIT_REVIVED = 0x3700, 0x9114, 0x9904
REVIVE_IN_PLACE = 1
NO_DIAMONDS = "Not enough diamonds."
UNIT_ENTER, UNIT_LEAVE, FLOATING_TEXT = 0x9006, 0x9007, 0x6503
OBJECT_TYPE = 5
# A map entry and its scene kind's byte (0: the sample map; an event's,
# a dungeon's or a fight's map otherwise).
MAP_ENTRY, MAP_KIND_AT = 0x9001, 15


class Combat:
    """One connection's fights: the monsters' hit points, their drops and
    their return, from the script's "combat" table."""

    def __init__(self, conn, settings):
        self.conn = conn
        self.settings = settings
        self.lock = threading.Lock()
        self.hp = {}
        self.drops = {}
        self.killed_player = False
        for key, monster in settings.get("monsters", {}).items():
            self.hp[bytes.fromhex(key)] = as_int(monster.get("hp"), 1)
        self.player = settings.get("player")
        self.player_hp = as_int(self.player.get("hp"), 1) if self.player else 0
        self.revive_timer = None

    def hold_hp(self, hp):
        """The player's hit points as a login before left them; fallen,
        the player comes back whole."""
        with self.lock:
            self.player_hp = hp if hp > 0 else as_int(self.player.get("max_hp"), as_int(self.player.get("hp"), 1))

    def keep_hp(self):
        """The player's hit points now kept with the role, for its next login."""
        state = getattr(self.conn, "state", None)
        if state is not None:
            state.keep_hp(self.player_hp)

    def is_down(self, unit_hex):
        with self.lock:
            return self.hp.get(bytes.fromhex(unit_hex), 1) <= 0

    def answer(self, msg_type, frame):
        """True when the request was a fight's or a drop's and was answered."""
        body = frame[12:]
        if msg_type == SKILL_USE and len(body) >= 12:
            # A skill a monster lists as spared is no blow (the script
            # answers it: the Wisp's soul taken by the soul skill).
            skill = struct.unpack_from("<I", body, 8)[0]
            if skill in self.settings.get("monsters", {}).get(body[:8].hex(), {}).get("spared_skills", []):
                return False
            return self.hit(body[:8])
        if msg_type == TAKE_OBJECT and len(body) >= 8:
            return self.take(body[:8])
        if msg_type == REVIVE and self.player and len(body) >= 1:
            return self.revive(body[0])
        return False

    def hit(self, unit):
        damage = max(1, as_int(self.settings.get("damage"), 10))
        with self.lock:
            if self.hp.get(unit, 0) <= 0:
                return False
            left = max(0, self.hp[unit] - damage)
            self.hp[unit] = left
        send = self.conn.send
        send(server_frame(HIT_OTHER, 0, unit + struct.pack("<BII", 1, damage, 0)))
        send(server_frame(UNIT_VALUE, 0, unit + struct.pack("<I", left)))
        if left > 0:
            self.hit_back(unit)
            return True
        send(server_frame(UNIT_DEAD, 0, unit))
        self.drop(unit)
        timer = threading.Timer(as_int(self.settings.get("respawn_ms"), 5000) / 1000.0, self.respawn, (unit,))
        timer.daemon = True
        timer.start()
        return True

    def hit_back(self, unit):
        """The monster strikes the own player back; with "player" the strike
        lowers the player's hit points and may kill."""
        back = as_int(self.settings.get("hit_back"), 0)
        death = self.settings.get("death") or {}
        if not self.player:
            if back > 0:
                self.conn.send(server_frame(HIT_OWN, 0, bytes(8) + struct.pack("<BII", 1, back, 0)))
            return
        with self.lock:
            if self.player_hp <= 0:
                return
            if death.get("first_strike") and not self.killed_player:
                back = self.player_hp
            self.player_hp = max(0, self.player_hp - back)
            left = self.player_hp
            if left == 0:
                self.killed_player = True
        if back <= 0:
            return
        self.keep_hp()
        own = bytes.fromhex(self.player["id"])
        self.conn.send(server_frame(HIT_OWN, 0, bytes(8) + struct.pack("<BII", 1, back, 0)))
        self.conn.send(server_frame(UNIT_VALUE, 0, own + struct.pack("<I", left)))
        if left > 0:
            return
        countdown = as_int(death.get("countdown"), 10)
        name = self.entry_of(unit).get("name", "")
        self.conn.send(server_frame(PLAYER_DEAD, 0, struct.pack("<IIIIB", countdown, 0, 0, 0, 1) + encode_string(name)))
        timer = threading.Timer(countdown, self.revive, (0, True))
        timer.daemon = True
        with self.lock:
            self.revive_timer = timer
        timer.start()

    def revive(self, mode, by_itself=False):
        """Stands a dead player up: at the gate for mode 0, else where the
        player fell. True when the request was the fight's to answer."""
        if self.conn.closed or self.conn.server.stopping:
            return True
        with self.lock:
            if self.player_hp > 0:
                return False
            # Paid under the lock, so the countdown's own revive cannot
            # stand the player up at the gate after the price was taken.
            paid = mode != REVIVE_IN_PLACE or by_itself or self.pay_in_place()
            if paid:
                if self.revive_timer is not None and not by_itself:
                    self.revive_timer.cancel()
                self.revive_timer = None
                self.player_hp = as_int(self.player.get("max_hp"), as_int(self.player.get("hp"), 1))
            hp = self.player_hp
        if paid:
            self.keep_hp()
        own = bytes.fromhex(self.player["id"])
        if not paid:
            self.conn.send(server_frame(FLOATING_TEXT, 0, b"\x01" + encode_string(NO_DIAMONDS)))
            return True
        if mode == 0:
            x, y = self.player.get("gate", [0, 0])
            body = struct.pack("<HHB", 32 * x, 32 * y, 2)
            if self.conn.state is not None:
                # Not on another player's cell at the gate.
                import world_arrivals
                body = world_arrivals.revived(self.conn.state, body)
            self.conn.send(server_frame(PLAYER_PLACED, 0, body))
        self.conn.send(server_frame(UNIT_REVIVED, 0, own))
        self.conn.send(server_frame(UNIT_VALUE, 0, own + struct.pack("<I", hp)))
        return True

    def pay_in_place(self):
        """The price of a revive in place taken from the session's diamonds,
        with its push; False (nothing taken) when they are short."""
        price = as_int((self.settings.get("death") or {}).get("in_place_price"), 0)
        state = getattr(self.conn, "state", None)
        if price <= 0 or state is None:
            return True
        if not state.pay("diamonds", price):
            return False
        state.money_push("diamonds", -price)
        return True

    def entry_of(self, unit):
        return self.settings["monsters"][unit.hex()]

    def drop(self, unit):
        d = self.settings.get("drop") or {}
        entry = encode_body(self.entry_of(unit).get("entry"))
        cell = entry[8:12] if len(entry) >= 12 else bytes(4)
        # The drop's id: the monster's number with the object type.
        drop_id = unit[:7] + bytes([OBJECT_TYPE])
        with self.lock:
            self.drops[drop_id] = True
        self.conn.send(server_frame(UNIT_ENTER, 0, drop_id + cell + b"\x02" + encode_body([
            {"str": d.get("name", "Loot")}, {"u16": 0}, {"u16": as_int(d.get("actor"), 0)},
            {"str": d.get("caption", "")}, {"u16": as_int(d.get("gather"), 5)}, {"u32": 0},
            {"u32": as_int(d.get("template"), 0)}])))

    def take(self, drop_id):
        with self.lock:
            if not self.drops.pop(drop_id, False):
                return False
        self.conn.send(server_frame(UNIT_LEAVE, 0, drop_id + struct.pack("<HHB", 0, 0, 0)))
        text = self.settings.get("picked", "")
        if text:
            self.conn.send(server_frame(FLOATING_TEXT, 0, b"\x01" + encode_string(text)))
        return True

    def respawn(self, unit):
        if self.conn.closed or self.conn.server.stopping:
            return
        monster = self.entry_of(unit)
        self.conn.send(server_frame(UNIT_LEAVE, 0, unit + struct.pack("<HHB", 0, 0, 0)))
        with self.lock:
            self.hp[unit] = as_int(monster.get("hp"), 1)
        self.conn.send(server_frame(UNIT_ENTER, 0, encode_body(monster.get("entry"))))


class Connection:
    def __init__(self, server, sock, index):
        self.server = server
        self.sock = sock
        self.index = index
        self.lock = threading.Lock()
        self.closed = False
        self.account = None
        combat = server.script.get("combat")
        self.combat = Combat(self, combat) if combat else None
        self.seen = set()
        # The bodies of what was sent, by type, for "seen_body" (the last
        # 64 a type), and how many of each type were sent in all.
        self.sent_bodies = {}
        self.sent_counts = {}
        # The automatic fight's saved settings (world_autofight.py).
        self.autofight = None
        if server.script.get("autofight"):
            import world_autofight
            self.autofight = world_autofight.AutoFight(self, server_frame)
        # The session's world (world_state.py): one player, wallet and bag
        # that every answer reads and the world's actions change.
        self.unanswered = 0
        self.state = None
        if server.script.get("world_state") is not None:
            self.new_session()

    thread = None
    # Set while what followed an ended held pause is still being sent.
    woke = False

    def new_session(self, account=None):
        """A login's world: the account's own as its last login left it
        (within this run), or the world as it starts."""
        import world_state
        if self.state is not None:
            self.state.stop()
        self.state = world_state.WorldState(self.server.account_settings(account), self,
                                            self.server.world_of(account), self.server.clock_world())
        self.state.account = account
        self.server.keep_world(account, self.state)
        self.state.hold_hp()

    def count_answered(self):
        self.server.count_handled(self.unanswered)
        self.unanswered = 0

    def send(self, data):
        with self.lock:
            if self.closed:
                return
            try:
                self.sock.sendall(data)
            except OSError:
                return
            self.server.count_out(len(data))

    def close(self):
        if self.state is not None:
            self.state.stop()
            # A lost link takes its player off the others' maps.
            import world_together
            world_together.place(self.state)
        with self.lock:
            if self.closed:
                return
            self.closed = True
            try:
                self.sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            self.sock.close()
        # A closed link sends nothing more after a pause.
        self.server.woken_done(self)

    def sent_count(self, msg_type):
        """How many requests of that type the connection has sent."""
        return self.sent_counts.get(msg_type, 0)

    def has_sent(self, msg_type, body_prefix=None):
        if msg_type not in self.seen:
            return False
        if body_prefix is None:
            return True
        prefix = bytes.fromhex(body_prefix)
        return any(b.startswith(prefix) for b in self.sent_bodies.get(msg_type, []))

    def passes(self, action, request_type=None, request=None):
        """Whether the action's conditions let it run now (an action with
        "once" is marked given when it passes)."""
        if "seen" in action and not self.has_sent(as_int(action["seen"]), action.get("seen_body")):
            return False
        if "unseen" in action and self.has_sent(as_int(action["unseen"]), action.get("unseen_body")):
            return False
        for pair_type, pair_body in action.get("seen_all", []):
            if not self.has_sent(as_int(pair_type), pair_body):
                return False
        for pair_type, pair_body in action.get("unseen_all", []):
            if self.has_sent(as_int(pair_type), pair_body):
                return False
        if not body_matches(action, request) or not role_matches(action, request):
            return False
        if request_type is not None and ("on_first" in action or "after_first" in action):
            later = self.sent_count(request_type) > 1
            if (action.get("on_first") and later) or (action.get("after_first") and not later):
                return False
        if request_type is not None and ("before_nth" in action or "from_nth" in action):
            nth = self.sent_count(request_type)
            if ("before_nth" in action and nth >= as_int(action["before_nth"])) or (
                    "from_nth" in action and nth < as_int(action["from_nth"])):
                return False
        if self.state is not None and not self.state.allows(action):
            return False
        return True

    def run_actions(self, actions, request_type=None, request=None):
        """The actions in order. In a live session (its clock runs) a sleep
        does not hold the reading of the connection: what follows it runs on
        the session's clock while the next requests are answered."""
        state = self.state
        for n, action in enumerate(actions):
            if action.get("do") == "sleep" and state is not None and state.live:
                if not self.passes(action, request_type, request):
                    continue
                rest = actions[n + 1:]
                state.later(as_int(action.get("ms"), 100),
                            lambda: self.run_actions(rest, request_type, request))
                return
            self.act(action, request_type, request)

    def act(self, action, request_type=None, request=None):
        if not self.passes(action, request_type, request):
            return
        kind = action.get("do", "success")
        default_type = (request_type + 1) if request_type is not None else 0
        msg_type = as_int(action.get("type"), default_type)
        flag = as_int(action.get("flag"), 0)
        if kind == "silence":
            return
        if kind == "sleep":
            # What follows a pause comes as a push would: the request counts
            # as answered with what was sent before it.
            self.count_answered()
            ms = as_int(action.get("ms"), 100)
            if threading.current_thread() is self.thread and self.server.pause(self, ms):
                return
            self.server.count_sleeping(1)
            try:
                time.sleep(ms / 1000.0)
            finally:
                self.server.count_sleeping(-1)
            return
        if kind == "world":
            if self.state is not None:
                self.state.run(action, request_type, request)
            return
        if kind == "later":
            if self.state is not None:
                actions = action.get("actions", [])
                ms = as_int(action.get("ms"), 0)
                if action.get("clock") in self.state.event_seconds:
                    ms = int(1000 * float(self.state.event_seconds[action["clock"]]))
                self.state.later(ms,
                                 lambda: self.run_actions(actions, request_type, request), action.get("key"))
            return
        if kind == "cancel":
            if self.state is not None:
                self.state.cancel(action.get("key"))
            return
        if kind == "success":
            body = cut_body(encode_body(action.get("body"), request, self.state), action.get("cut"))
            if msg_type == MAP_ENTRY and self.state is not None:
                import world_arrivals
                body = world_arrivals.apart(self.state, body)
            if msg_type == PLAYER_PLACED and flag == 0 and self.state is not None:
                # A revive at the gate stands apart from the others there.
                import world_arrivals
                body = world_arrivals.revived(self.state, body)
            if msg_type == MAP_ENTRY and self.state is not None and len(body) > MAP_KIND_AT:
                self.state.scene = body[MAP_KIND_AT]
                # A plain map's ground that is an event's map all the same
                # (the arena's): the timed offers wait until the way home.
                self.state.event_map = bool(action.get("event_map"))
            if self.state is not None:
                self.state.note_shown(msg_type, body)
            self.send(server_frame(msg_type, flag, body))
        elif kind == "failure":
            flag = as_int(action.get("flag"), 1)
            self.send(server_frame(msg_type, flag, encode_string(action.get("text", ""))))
        elif kind == "frame":
            data = server_frame(msg_type, flag, encode_body(action.get("body"), None, self.state),
                                action.get("length"))
            if action.get("split"):
                delay = as_int(action.get("delay_ms"), 1) / 1000.0
                for i in range(len(data)):
                    self.send(data[i:i + 1])
                    time.sleep(delay)
            else:
                self.send(data)
        elif kind == "burst":
            body = encode_body(action.get("body"))
            parts = []
            for i in range(as_int(action.get("count"), 1)):
                b = (struct.pack("<I", i) + body) if action.get("seq") else body
                parts.append(server_frame(msg_type, flag, b))
            self.send(b"".join(parts))
        elif kind in ("close_mid_body", "stall_mid_body"):
            declared = as_int(action.get("declared"), 64)
            sent = as_int(action.get("sent"), 3)
            self.send(struct.pack("<HHB", declared & 0xFFFF, msg_type & 0xFFFF, flag) + b"\x11" * sent)
            if kind == "close_mid_body":
                time.sleep(0.05)
                self.close()
        elif kind == "raw":
            self.send(bytes.fromhex(action.get("hex", "")))
        elif kind == "close":
            self.close()

    def recv_exact(self, n):
        data = b""
        while len(data) < n:
            try:
                chunk = self.sock.recv(n - len(data))
            except OSError:
                return None
            if not chunk:
                return None
            data += chunk
        return data

    def run(self):
        self.thread = threading.current_thread()
        script = self.server.script
        for action in script.get("on_connect", []):
            self.act(action)
        if script.get("noread"):
            while not self.closed and not self.server.stopping:
                time.sleep(0.05)
            return
        preamble = self.recv_exact(6)
        if preamble is None:
            self.close()
            return
        self.server.record(self.index, "preamble", 0, preamble)
        self.server.count_handled(len(preamble))
        while True:
            # What the last request set off has been sent: the driver's
            # quiet check counts its bytes as handled only now.
            self.count_answered()
            self.server.woken_done(self)
            head = self.recv_exact(2)
            if head is None:
                break
            (total,) = struct.unpack("<H", head)
            if total < 12:
                self.server.record(self.index, "bad", 0, head)
                break
            rest = self.recv_exact(total - 2)
            if rest is None:
                self.server.record(self.index, "partial", 0, head)
                break
            frame = head + rest
            self.unanswered = len(frame)
            msg_type = struct.unpack_from("<H", frame, 4)[0]
            with self.server.cond:
                late = self.server.late.pop(msg_type, 0)
            if late:
                time.sleep(late)
            self.server.record(self.index, "packet", msg_type, frame)
            self.seen.add(msg_type)
            bodies = self.sent_bodies.setdefault(msg_type, [])
            bodies.append(frame[12:])
            del bodies[:-64]
            self.sent_counts[msg_type] = self.sent_counts.get(msg_type, 0) + 1
            if self.state is not None:
                if msg_type == SERVER_LOGIN:
                    # A login is a new session: the account's world as it
                    # was left, or as it starts.
                    names = request_strings(frame, 0, [0])
                    self.new_session(names[0] if names else None)
                # A walk given up frees its goal.
                import world_arrivals
                world_arrivals.heard(self.state, msg_type, frame)
                if self.state.answer(msg_type, frame):
                    continue
            if self.combat is not None and self.combat.answer(msg_type, frame):
                continue
            if self.autofight is not None and self.autofight.answer(msg_type, frame):
                continue
            actions = self.server.accounts_answer(self, msg_type, frame)
            if actions is None:
                actions = find_reply(self.server.account_replies(self.account), msg_type)
            if actions is None:
                actions = find_reply(script.get("replies", {}), msg_type)
            if actions is None:
                actions = script.get("default", [])
            self.run_actions(actions, msg_type, frame)
            if self.state is not None:
                self.state.after_request()
            for n, loop in enumerate(script.get("loops", [])):
                if as_int(loop.get("after")) == msg_type:
                    # A session runs each loop once, however often its
                    # request comes (a second entry of the same login).
                    if self.state is not None and not self.state.start_loop(n):
                        continue
                    threading.Thread(target=self.run_loop, args=(loop, self.state), daemon=True).start()
        self.close()

    def run_loop(self, loop, session=None):
        steps = loop.get("steps", [])
        period = max(10, as_int(loop.get("period_ms"), 1000)) / 1000.0
        n = 0
        while steps and not self.closed and not self.server.stopping:
            time.sleep(period)
            if session is not None and self.state is not session:
                # A new login: the loops of the old session end with it.
                return
            for action in steps[n % len(steps)]:
                if self.combat is not None and action.get("unit") and self.combat.is_down(action["unit"]):
                    continue
                self.act(action)
            n += 1


def body_matches(action, request):
    """Whether an action's "if_body" / "unless_body" prefix lets it answer."""
    body = request[12:] if request is not None else b""
    if "if_body" in action and not body.startswith(bytes.fromhex(action["if_body"])):
        return False
    if "unless_body" in action:
        others = action["unless_body"]
        for prefix in others if isinstance(others, list) else [others]:
            if body.startswith(bytes.fromhex(prefix)):
                return False
    if "if_body_end" in action and not body.endswith(bytes.fromhex(action["if_body_end"])):
        return False
    if "unless_body_end" in action:
        others = action["unless_body_end"]
        for suffix in others if isinstance(others, list) else [others]:
            if body.endswith(bytes.fromhex(suffix)):
                return False
    return True


def role_matches(action, request):
    """Whether an action's "if_role" / "unless_role" lets it answer the role
    id of the request's header."""
    if "if_role" not in action and "unless_role" not in action:
        return True
    role = struct.unpack_from("<I", request, 6)[0] if request is not None and len(request) >= 10 else None
    if "if_role" in action and role != as_int(action["if_role"]):
        return False
    if "unless_role" in action and role in [as_int(r) for r in action["unless_role"]]:
        return False
    return True


def find_reply(replies, msg_type):
    for key, value in replies.items():
        if as_int(key) == msg_type:
            return value
    return None


LOGIN, REGISTER, SERVER_LOGIN, CHANGE_PASSWORD = 0x1002, 0x1004, 0x200E, 0x1010
# The phone requests (each three strings, the recovery's one) and what the
# account service calls them (account_phones.py), with the u32 fields the
# binding's and the unbinding's answers carry before their text.
PHONE_REQUESTS = {0x1031: ("22", ("username", "password", "msisdn"), 1),
                  0x1033: ("23", ("username", "password", "verificationcode"), 0),
                  0x1035: ("24", ("username", "password", "msisdn"), 2),
                  0x1037: ("25", ("username", "password", "verificationcode"), 0),
                  0x1039: ("26", ("msisdn",), 0)}


class Server:
    def __init__(self, script, port=0):
        self.script = script
        accounts = script.get("accounts") or {}
        # Registration adds to it for the run: a copy, the script stays as given.
        self.accounts = {name: dict(entry) for name, entry in accounts.get("table", {}).items()}
        self.accounts_on = "accounts" in script
        self.phones = account_phones.PhoneBook()
        # Each account's session world (world_state.py) as its last login
        # left it: a login again finds its goods, its level and its legion.
        self.worlds = {}
        self.first_world = None
        # The mails sent to an account, until its own session takes them
        # into its mailbox (world_together.py); under cond as the worlds.
        self.posted = {}
        # The teams players of two links formed ([[(account, role id)...],
        # the first its leader) and the invitations between them, invitee
        # -> inviter (world_together.py); under cond as the worlds.
        self.teams = []
        self.invites = {}
        # The sparring challenges between them (world_spar.py); under cond.
        self.spars = {}
        self.spars_seq = 0
        # The arena's queue and matches of links' players
        # (world_pvp_together.py); under cond.
        self.duels = {}
        # Each link's player in the world as his own session last told it
        # (world_together.py's register): account -> entry. Its lock is the
        # innermost one: nothing else is taken while it is held, so a
        # session may read it under its own lock.
        self.players = {}
        self.players_lock = threading.Lock()
        # Where each link's player stands for the others on his map, and
        # what each was shown (world_together.py's places): account ->
        # entry. Under its lock only links' sending is done.
        self.places = {}
        self.places_lock = threading.Lock()
        self.places_seq = 0
        # The auction listings players publish, one market for every link
        # (world_auction.py's board); nothing else is locked under its lock.
        self.market = {}
        self.market_lock = threading.Lock()
        # Each legion's own records, one for all its members
        # (world_legion.py's shared): legion name -> record. Its lock is
        # the innermost, as the register's.
        self.legions = {}
        self.legions_lock = threading.Lock()
        self.frames = []
        self.bytes_handled = 0
        self.bytes_out = 0
        self.sleeping = 0
        # LATE: request type -> seconds its next request is read late.
        self.late = {}
        # Held pauses (PAUSES HELD): a scripted sleep lasts so much of the
        # driver's game time (TIME), not of the machine's, so what follows
        # it comes at the same game frame however busy the machine is.
        self.pauses_held = False
        self.game_ms = None
        self.pauses = []  # [start game ms or None, ms, ended] of each held pause
        self.woken = 0  # links sending what followed an ended pause
        self.cond = threading.Condition()
        self.connections = []
        self.stopping = False
        self.listening = False
        self.game = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.game.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        if script.get("rcvbuf"):
            self.game.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, int(script["rcvbuf"]))
        self.game.bind(("127.0.0.1", port))
        self.control = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.control.bind(("127.0.0.1", 0))
        self.control.listen(4)

    def world_of(self, account):
        """The world the account's last login of the run left, or None."""
        if account is None:
            return None
        with self.cond:
            return self.worlds.get(account)

    def keep_world(self, account, state):
        with self.cond:
            if self.first_world is None:
                self.first_world = state
            if account is not None:
                self.worlds[account] = state

    def clock_world(self):
        """The run's first world, whose clock every later login goes on
        from (None before the first login)."""
        with self.cond:
            return self.first_world

    def account_settings(self, account):
        """The world's settings for the account: the script's, with what an
        account registered in the run starts with instead (its "starts":
        each a setting's keys, as a new wallet's achievement points, or a
        plain setting's value, as its partner)."""
        settings = self.script["world_state"]
        if not self.accounts_on or account is None:
            return settings
        with self.cond:
            entry = self.accounts.get(account)
        if entry is None:
            # As its replies: one not in the table is a registered one.
            entry = self.script["accounts"].get("new_account", {})
        starts = entry.get("starts")
        if not starts:
            return settings
        settings = dict(settings)
        for name, keys in starts.items():
            # A setting of keys takes the start's keys; a plain one is replaced.
            settings[name] = dict(settings.get(name, {}), **keys) if isinstance(keys, dict) else keys
        return settings

    def account_replies(self, account):
        if not self.accounts_on or account is None:
            return {}
        with self.cond:
            entry = self.accounts.get(account)
        if entry is None:
            entry = self.script["accounts"].get("new_account", {})
        return entry.get("replies", {})

    def accounts_answer(self, conn, msg_type, frame):
        """The table's own answer to a login or a registration, or None to
        go on with the script; names the connection's account."""
        if not self.accounts_on:
            return None
        settings = self.script["accounts"]
        if msg_type == SERVER_LOGIN:
            names = request_strings(frame, 0, [0])
            conn.account = names[0] if names else None
            return None
        if msg_type == LOGIN:
            fields = request_strings(frame, 0, [1, 4])
            with self.cond:
                entry = self.accounts.get(fields[0]) if fields else None
            if entry is None or entry.get("password") != fields[1]:
                import world_base
                return [world_base.success(LOGIN + 1, [{"u8": 0}, {"str": settings.get("refusal", "Wrong account or password.")}],
                                           flag=1)]
            conn.account = fields[0]
            return None
        if msg_type == REGISTER:
            fields = request_strings(frame, 0, [0, 0])
            if not fields:
                return [{"do": "failure", "type": REGISTER + 1, "text": "Malformed registration."}]
            with self.cond:
                taken = fields[0] in self.accounts
                if not taken:
                    entry = dict(settings.get("new_account", {}))
                    entry["password"] = fields[1]
                    self.accounts[fields[0]] = entry
            if taken:
                return [{"do": "failure", "type": REGISTER + 1,
                         "text": settings.get("taken", "The account name is taken.")}]
            return None
        if msg_type == CHANGE_PASSWORD:
            # account, old password, new password, the new one repeated
            fields = request_strings(frame, 0, [0, 0, 0])
            with self.cond:
                entry = self.accounts.get(fields[0]) if fields else None
                changed = entry is not None and entry.get("password") == fields[1]
                if changed:
                    entry["password"] = fields[2]
            if not changed:
                return [{"do": "failure", "type": CHANGE_PASSWORD + 1,
                         "text": settings.get("refusal", "Wrong account or password.")}]
            return None
        if msg_type in PHONE_REQUESTS:
            return [self.phone_answer(msg_type, frame)]
        return None

    def phone_answer(self, msg_type, frame):
        """A phone request answered by the table's accounts as the account
        service answers it: flag 0 and its text on success, else flag 1."""
        import world_base
        op, keys, numbers = PHONE_REQUESTS[msg_type]
        fields = request_strings(frame, 0, [0] * len(keys)) or []
        values = dict(zip(keys, fields))
        with self.cond:
            passwords = {name: entry.get("password") for name, entry in self.accounts.items()}
        status, text = self.phones.answer(op, values, values.get("password"), passwords)
        return world_base.success(msg_type + 1, [{"u32": 0}] * numbers + [{"str": text}],
                                  flag=0 if status == 1 else 1)

    def count_out(self, n):
        with self.cond:
            self.bytes_out += n

    def count_sleeping(self, n):
        with self.cond:
            self.sleeping += n

    def pause(self, conn, ms):
        """A held pause of ms game milliseconds, counted from the first game
        time told after it began; False when pauses run on the machine's
        clock."""
        with self.cond:
            if not self.pauses_held:
                return False
            if conn.woke:
                conn.woke = False
                self.woken -= 1
            entry = [None, ms, False]
            self.pauses.append(entry)
            self.sleeping += 1
            self.cond.notify_all()
            while not entry[2] and not self.stopping and not conn.closed:
                self.cond.wait(0.5)
            self.pauses = [e for e in self.pauses if e is not entry]
            self.sleeping -= 1
            conn.woke = True
            self.woken += 1
            self.cond.notify_all()
        return True

    def woken_done(self, conn):
        with self.cond:
            if conn.woke:
                conn.woke = False
                self.woken -= 1
            self.cond.notify_all()

    def tell_time(self, game_ms, wake_all=False):
        """The driver's game time: the held pauses it ends (all of them on
        a wake) are let go, and the answer waits until what followed each
        was sent or reached its next pause. Returns how many ended."""
        ended = 0
        with self.cond:
            self.game_ms = game_ms
            for entry in self.pauses:
                if entry[0] is None:
                    entry[0] = game_ms
                if not entry[2] and (wake_all or game_ms - entry[0] >= entry[1]):
                    entry[2] = True
                    ended += 1
            if ended:
                self.cond.notify_all()
                deadline = time.monotonic() + 10.0
                # Each ended pause's link leaves its pause, then sends on.
                while (any(e[2] for e in self.pauses) or self.woken > 0) and not self.stopping:
                    left = deadline - time.monotonic()
                    if left <= 0:
                        break
                    self.cond.wait(left)
        return ended

    def count_handled(self, n):
        with self.cond:
            self.bytes_handled += n

    def record(self, conn, kind, msg_type, data):
        with self.cond:
            self.frames.append((conn, kind, msg_type, data))
            self.cond.notify_all()

    def start_listening(self):
        if self.listening:
            return
        self.listening = True
        self.game.listen(16)
        threading.Thread(target=self.accept_loop, daemon=True).start()

    def accept_loop(self):
        while not self.stopping:
            try:
                sock, _ = self.game.accept()
            except OSError:
                return
            with self.cond:
                conn = Connection(self, sock, len(self.connections))
                self.connections.append(conn)
                self.cond.notify_all()
            threading.Thread(target=conn.run, daemon=True).start()

    def handle_control(self, sock):
        reader = sock.makefile("r", encoding="utf-8", newline="\n")
        writer = sock.makefile("w", encoding="utf-8", newline="\n")
        for line in reader:
            line = line.strip()
            if not line:
                continue
            command, _, arg = line.partition(" ")
            if command == "FRAMES":
                with self.cond:
                    frames = list(self.frames)
                for conn, kind, msg_type, data in frames:
                    writer.write("FRAME %d %s %d %s\n" % (conn, kind, msg_type, data.hex() or "-"))
                writer.write("END\n")
            elif command == "WAIT":
                parts = arg.split()
                want, ms = int(parts[0]), int(parts[1])
                deadline = time.monotonic() + ms / 1000.0
                with self.cond:
                    while len(self.frames) < want:
                        left = deadline - time.monotonic()
                        if left <= 0:
                            break
                        self.cond.wait(left)
                    count = len(self.frames)
                writer.write("%s %d\n" % ("OK" if count >= want else "TIMEOUT", count))
            elif command == "COUNTS":
                # The bytes of every request answered to its end, of
                # everything sent, and how many links pause in a scripted
                # sleep (what they have not read yet waits behind it): a test
                # driver waits for its client to match them before it lets
                # game time pass.
                with self.cond:
                    writer.write("COUNTS %d %d %d\n" % (self.bytes_handled, self.bytes_out, self.sleeping))
            elif command == "PAUSES":
                with self.cond:
                    self.pauses_held = arg == "HELD"
                writer.write("OK\n")
            elif command == "TIME":
                # TIME <game ms> [WAKE]: see tell_time.
                parts = arg.split()
                ended = self.tell_time(float(parts[0]), len(parts) > 1 and parts[1] == "WAKE")
                writer.write("OK %d\n" % ended)
            elif command == "CONNS":
                with self.cond:
                    writer.write("%d\n" % len(self.connections))
            elif command == "LATE":
                parts = arg.split()
                with self.cond:
                    self.late[int(parts[0], 0)] = int(parts[1]) / 1000.0
                writer.write("OK\n")
            elif command == "LISTEN":
                self.start_listening()
                writer.write("OK\n")
            elif command == "ACT":
                with self.cond:
                    conn = self.connections[-1] if self.connections else None
                if conn is not None:
                    conn.act(json.loads(arg))
                    writer.write("OK\n")
                else:
                    writer.write("NOCONN\n")
            elif command == "ROLES":
                import world_names
                summed = world_names.summary(self, arg) if "world_state" in self.script else (0, 0, 0, 0)
                writer.write("ROLES %d %d %d %d\n" % summed)
            elif command == "CLOSE":
                with self.cond:
                    conns = list(self.connections)
                for conn in conns:
                    conn.close()
                writer.write("OK\n")
            elif command == "QUIT":
                writer.write("OK\n")
                writer.flush()
                self.stopping = True
                return True
            else:
                writer.write("ERR\n")
            writer.flush()
        return False

    def run(self):
        if not self.script.get("refuse"):
            self.start_listening()
        print("READY %d %d" % (self.game.getsockname()[1], self.control.getsockname()[1]), flush=True)
        while True:
            sock, _ = self.control.accept()
            try:
                if self.handle_control(sock):
                    break
            finally:
                sock.close()
        for conn in list(self.connections):
            conn.close()
        self.game.close()
        self.control.close()


ACTIONS = ("success", "failure", "silence", "sleep", "frame", "burst",
           "close_mid_body", "stall_mid_body", "raw", "close", "world", "later", "cancel")
INT_FIELDS = ("type", "flag", "ms", "length", "delay_ms", "count", "declared", "sent", "cut", "seen", "unseen",
              "if_role")

USAGE = """usage: game_server.py [--script JSON | --script-file FILE] [--port N] [--help]

  --script JSON       the reply script, inline
  --script-file FILE  the reply script, read from FILE
  --port N            listen for the client on loopback port N (default: one
                      the kernel chooses)
  -h, --help          show this text and exit

Without a script every packet is recorded and nothing is answered.
Exit status: 0 after QUIT, 2 for bad arguments or a malformed script."""


def check_action(where, action):
    """Raises ValueError naming `where` when the action cannot be run."""
    if not isinstance(action, dict):
        raise ValueError("%s: an action is an object, not %r" % (where, action))
    kind = action.get("do", "success")
    if kind not in ACTIONS:
        raise ValueError("%s: unknown action %r" % (where, kind))
    for field in INT_FIELDS:
        try:
            as_int(action.get(field))
        except (TypeError, ValueError):
            raise ValueError("%s: %s is not a number: %r" % (where, field, action.get(field)))
    for i, inner in enumerate(action.get("actions", []) if kind == "later" else []):
        check_action("%s actions[%d]" % (where, i), inner)
    try:
        encode_body(action.get("body"))
        if kind == "raw":
            bytes.fromhex(action.get("hex", ""))
        if kind == "failure":
            encode_string(action.get("text", ""))
    except (TypeError, ValueError, AttributeError, KeyError, struct.error) as e:
        raise ValueError("%s: bad body: %s" % (where, e))


def check_script(script):
    """Raises ValueError with a short reason when the script is malformed."""
    if not isinstance(script, dict):
        raise ValueError("the script is a JSON object, not %s" % type(script).__name__)
    for key in ("on_connect", "default"):
        actions = script.get(key, [])
        if not isinstance(actions, list):
            raise ValueError("%s is a list of actions" % key)
        for i, action in enumerate(actions):
            check_action("%s[%d]" % (key, i), action)
    replies = script.get("replies", {})
    if not isinstance(replies, dict):
        raise ValueError("replies maps request types to lists of actions")
    for key, actions in replies.items():
        try:
            as_int(key)
        except ValueError:
            raise ValueError("replies: %r is not a request type" % key)
        if not isinstance(actions, list):
            raise ValueError("replies[%s] is a list of actions" % key)
        for i, action in enumerate(actions):
            check_action("replies[%s][%d]" % (key, i), action)
    loops = script.get("loops", [])
    if not isinstance(loops, list):
        raise ValueError("loops is a list")
    for i, loop in enumerate(loops):
        if not isinstance(loop, dict) or not isinstance(loop.get("steps", []), list):
            raise ValueError("loops[%d] is an object with a list of steps" % i)
        try:
            as_int(loop.get("after")), as_int(loop.get("period_ms"))
        except (TypeError, ValueError):
            raise ValueError("loops[%d]: after and period_ms are numbers" % i)
        for j, step in enumerate(loop.get("steps", [])):
            for k, action in enumerate(step if isinstance(step, list) else [None]):
                check_action("loops[%d] steps[%d][%d]" % (i, j, k), action)
    accounts = script.get("accounts", {})
    if not isinstance(accounts, dict) or not isinstance(accounts.get("table", {}), dict):
        raise ValueError("accounts is an object whose table maps names to entries")
    entries = list(accounts.get("table", {}).items()) + [("new_account", accounts.get("new_account", {}))]
    for name, entry in entries:
        if not isinstance(entry, dict) or not isinstance(entry.get("replies", {}), dict):
            raise ValueError("accounts: %r is an object with replies" % name)
        for key, actions in entry.get("replies", {}).items():
            for i, action in enumerate(actions if isinstance(actions, list) else [None]):
                check_action("accounts %s replies[%s][%d]" % (name, key, i), action)
    combat = script.get("combat", {})
    if not isinstance(combat, dict) or not isinstance(combat.get("monsters", {}), dict):
        raise ValueError("combat is an object whose monsters map unit ids to entries")
    for key, monster in combat.get("monsters", {}).items():
        try:
            if len(bytes.fromhex(key)) != 8:
                raise ValueError
            as_int(monster.get("hp"))
            encode_body(monster.get("entry"))
        except (AttributeError, TypeError, ValueError):
            raise ValueError("combat: %r is an 8-byte unit id with hp and an entry body" % key)
    try:
        as_int(script.get("rcvbuf"))
    except (TypeError, ValueError):
        raise ValueError("rcvbuf is not a number")


def fail(text):
    print("game_server: %s" % text, file=sys.stderr)
    return 2


def main(argv):
    script = {}
    port = 0
    args = list(argv[1:])
    while args:
        arg = args.pop(0)
        if arg in ("-h", "--help"):
            print(__doc__.strip())
            print()
            print(USAGE)
            return 0
        if arg in ("--script", "--script-file", "--port") and not args:
            return fail("%s needs a value\n%s" % (arg, USAGE))
        if arg == "--script":
            try:
                script = json.loads(args.pop(0))
            except ValueError as e:
                return fail("bad script: not JSON: %s" % e)
        elif arg == "--script-file":
            path = args.pop(0)
            try:
                with open(path, encoding="utf-8") as f:
                    script = json.load(f)
            except OSError as e:
                return fail("cannot read the script %s: %s" % (path, e.strerror))
            except ValueError as e:
                return fail("bad script %s: not JSON: %s" % (path, e))
        elif arg == "--port":
            value = args.pop(0)
            try:
                port = int(value)
            except ValueError:
                port = -1
            if not 0 <= port <= 65535:
                return fail("bad port %r\n%s" % (value, USAGE))
        else:
            return fail("unknown argument %r\n%s" % (arg, USAGE))
    try:
        check_script(script)
    except ValueError as e:
        return fail("bad script: %s" % e)
    try:
        server = Server(script, port)
    except OSError as e:
        return fail("cannot listen on 127.0.0.1 port %d: %s" % (port, e.strerror))
    server.run()
    return 0


if __name__ == "__main__":
    import lifeline

    lifeline.tie_to_parent()
    sys.exit(main(sys.argv))
