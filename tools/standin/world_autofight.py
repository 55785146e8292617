"""The sample world's automatic fight: the settings the client saves, the
start of the fight and the potions it may choose.

  0x5908 settings query   -> 0x5909: the settings of the last 0x590a the
                             account saved (the first time: the sample
                             settings below), the potions' names, icons and
                             prices from POTIONS
  0x590a save settings    -> kept for the next 0x5908, a login again too
                             (the account's world keeps them), no answer
  0x590b                  <- with 0x5909: the two entries' (price, cooldown)
  0x590e start the fight  -> 0x590f, accepted
  0x5910 stop the fight   -> nothing
  0x5912 potion choices   -> 0x5913: the two potions of POTIONS, each with
                             the count the session's bag holds of it
  0x5914 a potion's detail -> 0x5915: an item detail record of that potion
                             of POTIONS (u32 template id asked): the bag's
                             own record of it (its count, price and flags
                             as the bag's detail shows them), else the
                             potion with none in the bag
  0x2a02 drink a potion   -> 0x2a03, accepted, for the entry asked (0 or 1)

The replies that need no memory are script replies (replies()); the saved
settings are the account's (AutoFight, started by the game server for a
script with an "autofight" entry, keeps them in the connection's world,
which a login again carries; a script without a world keeps them for the
connection). With a world the potion choices and details are read from the
session's bag, so the window's list, its pop-up and the bag tell one count;
a script without a world answers them with the counts of POTIONS.
"""

from game_server import encode_string as _string
from world_base import extend, success
import struct
import threading

SETTINGS_QUERY, SETTINGS, PRICES, SAVE = 0x5908, 0x5909, 0x590B, 0x590A
CHOICES, DETAIL = 0x5912, 0x5914

# (item template, name, icon, quality, price, cooldown seconds, count in the bag)
POTIONS = [
    (9001, "Red potion", 501, 1, 10, 3, 5),
    (9002, "Blue potion", 502, 2, 12, 3, 5),
]
NO_DETAIL = "That item is not one the automatic fight drinks."



class _Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.at + size > len(self.data):
            raise ValueError("short")
        values = struct.unpack_from(fmt, self.data, self.at)
        self.at += size
        return values

    def string(self):
        (n,) = self.take("<H")
        if self.at + n + 1 > len(self.data):
            raise ValueError("short")
        text = self.data[self.at:self.at + n].decode("utf-8", "replace")
        self.at += n + 1
        return text


def sample_settings():
    """What a character has saved before its first save: both potions at 50%."""
    return {
        "switches": (1, 0, 0), "text": "Back soon", "pickup": (0, 0, 0, 0),
        "entries": [(1, 50, 9001), (1, 50, 9002)], "tail": (0, 0, 0, 0, 0), "last": (1, 1),
    }


def read_save(body):
    """A 0x590a body as the settings it saves; None when it is short."""
    r = _Reader(body)
    try:
        switches = r.take("<BBB")
        text = r.string()
        pickup = r.take("<BBBB")
        entries = [r.take("<BBI") for _ in range(2)]
        tail = r.take("<BBBBB")
        last = r.take("<BB")
    except ValueError:
        return None
    return {"switches": switches, "text": text, "pickup": pickup, "entries": entries, "tail": tail, "last": last}


def settings_body(s):
    """The 0x5909 body of saved settings: the saved bytes where the save
    carries them, the potions' own fields from POTIONS."""
    potions = {p[0]: p for p in POTIONS}
    out = struct.pack("<BBB", *s["switches"]) + _string(s["text"]) + struct.pack("<BBBB", *s["pickup"])
    for enabled, threshold, item in s["entries"]:
        _, name, icon, quality, price, cooldown, _ = potions.get(item, (item, "", 0, 0, 0, 0, 0))
        out += struct.pack("<BB", enabled, threshold) + _string(name)
        out += struct.pack("<IBIII", icon, quality, cooldown, price, item)
    auto_buy, kept_a, special, vip_white, vip_blue = s["tail"]
    # Auto-buy and the special skill allowed, the exchange offer made; then
    # the two last bytes as the save sent them.
    out += struct.pack("<BBBBBBBBB", auto_buy, kept_a, special, 1, 0, 1, 1, vip_white, vip_blue)
    return out + struct.pack("<BB", *s["last"])


def prices_body(s):
    potions = {p[0]: p for p in POTIONS}
    out = b""
    for _, _, item in s["entries"]:
        p = potions.get(item)
        out += struct.pack("<II", p[4] if p else 0, p[5] if p else 0)
    return out


MODULE = "world_autofight"


class AutoFight:
    """The saved settings of the connection's account."""

    def __init__(self, conn, frame_of):
        self.conn = conn
        self.frame_of = frame_of
        self.lock = threading.Lock()
        self.saved = sample_settings()

    def _saved(self, saved=None):
        """The account's saved settings (set to `saved` when given): in the
        login's world where there is one, so a login again finds them."""
        state = getattr(self.conn, "state", None)
        if state is None:
            with self.lock:
                if saved is not None:
                    self.saved = saved
                return self.saved
        with state.lock:
            data = state.modules.setdefault(MODULE, {})
            if saved is not None:
                data["saved"] = saved
            return data.setdefault("saved", sample_settings())

    def answer(self, msg_type, frame):
        """True when the request was the settings' and was answered."""
        body = frame[12:]
        if msg_type == SAVE:
            saved = read_save(body)
            if saved is not None:
                self._saved(saved)
            return True
        if msg_type == SETTINGS_QUERY:
            s = self._saved()
            self.conn.send(self.frame_of(SETTINGS, 0, settings_body(s)))
            self.conn.send(self.frame_of(PRICES, 0, prices_body(s)))
            return True
        state = getattr(self.conn, "state", None)
        if state is None or msg_type not in (CHOICES, DETAIL):
            return False
        if msg_type == CHOICES:
            state.send_body(CHOICES + 1, choice_rows(state))
            return True
        asked = struct.unpack_from("<I", body)[0] if len(body) >= 4 else None
        potion = next((p for p in POTIONS if p[0] == asked), None)
        if potion is None:
            return False
        state.send_body(DETAIL + 1, held_detail(state, potion))
        return True


USE_TEXT = "Drunk by the automatic fight when its bar falls low."


def potion_detail(potion):
    """The detail the potion's pop-up shows, answered to its template id."""
    import world_items  # at the call: the world modules import world first
    item, name, icon, quality, price, _, count = potion
    fields = world_items.detail(name, 2, quality, icon=icon, level=-1, text=USE_TEXT, count=count)
    fields[0] = {"u32": item}
    return success("0x5915", fields, if_body=struct.pack("<I", item).hex())


def _bag_records(state, item):
    """The session bag's records of that template (the caller holds the
    state's lock)."""
    import world_items
    return [r for r in state.bag if world_items.record_number(r, world_items.AT_TEMPLATE, "u32", state) == item]


def bag_count(state, item):
    """How many of that template the session's bag holds."""
    import world_items
    with state.lock:
        return sum(world_items.record_number(r, world_items.AT_COUNT, "u16", state) for r in _bag_records(state, item))


def _rows(counts):
    rows = [{"u32": len(POTIONS)}]
    for (item, name, icon, quality, _, _, _), count in zip(POTIONS, counts):
        rows += [{"u32": item}, {"u32": count}, {"str": name}, {"u8": quality}, {"u32": icon}]
    return rows


def choice_rows(state):
    """The 0x5913 body: the potions, each with the bag's count of it."""
    return _rows([bag_count(state, p[0]) for p in POTIONS])


# Where a potion's detail (a plain section after its 13 head fields) holds
# its uses.
USES = 14


def held_detail(state, potion):
    """The 0x5915 body of a potion: the detail of the bag's record of it,
    with the potion's line of use; with none in the bag the potion's own
    detail, its count 0."""
    import world_items
    with state.lock:
        held = _bag_records(state, potion[0])
        fields = world_items.record_detail(held[0], state) if held else None
    if fields is None:
        fields = potion_detail(potion)["body"]
        fields[3] = {"u16": 0}
        fields[USES] = {"u32": 0}
        return fields
    fields[3] = {"u16": bag_count(state, potion[0])}
    # Its uses line counts what the bag holds, as its count does.
    fields[USES] = {"u32": bag_count(state, potion[0])}
    fields[10] = {"str": USE_TEXT}
    return fields


def replies():
    """The script replies that keep no state."""
    rows = _rows([p[6] for p in POTIONS])
    return {
        "0x590e": [success("0x590f")],
        "0x5910": [{"do": "silence"}],
        "0x5912": [success("0x5913", rows)],
        "0x5914": [potion_detail(potion) for potion in POTIONS],
        # The entry drunk, and 0: the client starts the entry's own cooldown.
        "0x2a02": [success("0x2a03", [{"u8": entry}, {"u32": 0}], if_body="%02x" % entry)
                   for entry in (0, 1)],
    }


def merge(into):
    """Appends the script replies; the saved settings are AutoFight's."""
    return extend(into, replies())
