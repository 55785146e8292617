"""The sample world's dungeons give what their windows show: in every world
the stand-in starts with its dungeons, a run's score sheet (0x4317 after a
dungeon's entry, 0x4338 after a tower floor's) names the experience and
gold its arrival gives, a floor's detail (0x4333) lists the items and
counts its clearing puts in the bag (each opening its own goods detail)
and the kills and gold its sheet then shows, a turned card of the player's (0x430c)
is the item and count the bag gets with it, no card turns for a player
not in the run, the card offer (0x430a) lasts as long as the clock its
window counts down, every card a dungeon run turns up is on the drop list
(0x4322) its entry window shows, and a picture painted with a dungeon's name
shows that dungeon only. Played over one link, each run's end is its own
entry's: a Moss Cave run after a tower floor ends with its sheet and stars,
a floor after it with the floor's, each once. A challenge goal the
settings (0x4371) name before a run is the goal the run's goal list
(0x4377) then names: its text, whether it is reached and its rewards (the
settings show the first three)."""

import collections
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world  # noqa: E402
import world_base  # noqa: E402

ARRIVAL, DUNGEON_ENTRY, FLOOR_ENTRY, FLOOR_DETAIL, FLIP, DROPS = (
    "0x3417", "0xd030", "0x4336", "0x4332", "0x430b", "0x4321")
SHEETS = {DUNGEON_ENTRY: "0x4317", FLOOR_ENTRY: "0x4338"}
GOODS_DETAIL = "0x2b50"
OWN_ROLES = [role[0] for role in world_base.ROLES + [world_base.MADE_ROLE]]


def worlds():
    yield "dungeons", world.world_script(1, still=True, dungeons=True)
    yield "make run's", world.world_script(1, still=True, **{flag: True for flag in (
        "inventory", "bag", "npc_shop", "dungeons", "soul", "legion", "events", "activities", "heroes")})


def as_list(value):
    return [] if value is None else [value] if isinstance(value, str) else list(value)


def applies(action, seen, body=b"", role=OWN_ROLES[0]):
    """Whether an action runs for a request of `body` from `role`, the
    requests `seen` sent before it; a condition on the session's world
    holds alike in every case compared, so it is taken as holding."""
    if "seen" in action and action["seen"] not in seen:
        return False
    if "unseen" in action and action["unseen"] in seen:
        return False
    if "if_body" in action and not body.startswith(bytes.fromhex(action["if_body"])):
        return False
    if any(body.startswith(bytes.fromhex(u)) for u in as_list(action.get("unless_body"))):
        return False
    if "if_role" in action and action["if_role"] != role:
        return False
    return "unless_role" not in action or role not in as_list(action["unless_role"])


def outcome(actions, seen, body=b"", role=OWN_ROLES[0]):
    """What the actions send and give: (answers by type: their bodies and
    flags, experience, gold, items as template -> count)."""
    got = {"answers": collections.defaultdict(list), "experience": 0, "gold": 0, "items": collections.Counter()}

    def run(actions):
        for action in actions:
            if not applies(action, seen, body, role):
                continue
            do, op = action.get("do", "success"), action.get("op")
            if do in ("success", "failure"):
                got["answers"][action.get("type")].append((action.get("body") or [], action.get("flag", 0)))
            elif do == "world" and op == "exp":
                got["experience"] += action["amount"]
            elif do == "world" and op == "gain" and action.get("currency", "gold") == "gold":
                got["gold"] += action["amount"]
            elif do == "world" and op == "buy":
                template, count = action["item"][:2]
                got["items"][template] += count
                # A hand-over's answer comes with it (a turned card).
                if action.get("body") is not None:
                    got["answers"][action.get("reply")].append((action["body"], 0))
            run(action.get("then", []))
    run(actions)
    return got


def numbers(body):
    return [f["u32"] for f in body if "u32" in f]


def floor_rewards(body):
    """A floor detail's rewards (0x4333: u32 id, name, u16, u32, two texts,
    u32 cost, u8 n, n x (u32 item, name, u8 quality, u32 count))."""
    n = body[7]["u8"]
    rows = [body[8 + 4 * i:12 + 4 * i] for i in range(n)]
    return collections.Counter({row[0]["u32"]: row[3]["u32"] for row in rows})


def drop_list(body):
    """A drop list's items (0x4322: u32 n, n x (u32 item, name, u8, u32 icon), the skills)."""
    n = body[0]["u32"]
    return {body[1 + 4 * i]["u32"] for i in range(n)}


def run_faults(where, replies, entry, listed):
    """A run's end: its sheet against what its arrival gives beyond any
    arrival's; a floor's also against its detail's `listed` rewards."""
    arrival = replies.get(ARRIVAL, [])
    plain, run = outcome(arrival, set()), outcome(arrival, {entry})
    sheets = run["answers"].get(SHEETS[entry], [])
    if len(sheets) != 1:
        return {"%s: a run after %s ends in %d score sheets" % (where, entry, len(sheets))}
    experience, gold = numbers(sheets[0][0])[-2:]
    faults = set()
    for what, shown in (("experience", experience), ("gold", gold)):
        given = run[what] - plain[what]
        if given != shown:
            faults.add("%s: the sheet after %s shows %d %s, the run gives %d" % (where, entry, shown, what, given))
    items = +(run["items"] - plain["items"])
    if items != listed:
        faults.add("%s: after %s the window lists %s, the run gives %s" % (where, entry, dict(listed), dict(items)))
    return faults


def reward_detail_faults(where, replies, body):
    """Each reward a floor's detail names opens that item's goods detail
    (0x2b50: u32 template -> 0x2b51: u32 template, u16 icon, name ...)."""
    faults = set()
    for i in range(body[7]["u8"]):
        template, name = body[8 + 4 * i]["u32"], body[9 + 4 * i]["str"]
        key = world_base.u32_hex(template)
        answers = [a for a in replies.get(GOODS_DETAIL, []) if a.get("type") == "0x2b51" and (
            a.get("if_body") == key or ("if_body" not in a and key not in as_list(a.get("unless_body"))))]
        shown = [(a["body"][0]["u32"], a["body"][2]["str"]) for a in answers]
        if shown != [(template, name)]:
            faults.add("%s: the floor's reward %s (%d) opens the details %s" % (where, name, template, shown))
    return faults


def figure_faults(where, replies, body):
    """A floor's detail names the kills and the gold its sheet shows (0x4333's
    u16 and u32 after the name)."""
    sheets = outcome(replies.get(ARRIVAL, []), {FLOOR_ENTRY})["answers"].get(SHEETS[FLOOR_ENTRY], [])
    if len(sheets) != 1:
        return set()
    shown = numbers(sheets[0][0])
    told = (body[2]["u16"], body[3]["u32"])
    if told != (shown[1], shown[-1]):
        return {"%s: the floor's detail names %d monsters and %d gold, its sheet %d kills and %d gold"
                % ((where,) + told + (shown[1], shown[-1]))}
    return set()


def floor_faults(where, replies):
    faults, floors = set(), 0
    for action in replies.get(FLOOR_DETAIL, []):
        if action.get("flag", 0) or action.get("type") != "0x4333":
            continue
        floors += 1
        floor = struct.unpack_from("<I", bytes.fromhex(action["if_body"]))[0]
        faults |= {f + " (floor %d)" % floor
                   for f in run_faults(where, replies, FLOOR_ENTRY, floor_rewards(action["body"])) |
                   reward_detail_faults(where, replies, action["body"]) | figure_faults(where, replies, action["body"])}
    return faults, floors


def card_faults(where, replies, drops):
    faults, turned = set(), 0
    for card in range(1, 13):
        for role in OWN_ROLES:
            got = outcome(replies.get(FLIP, []), set(), bytes([card]), role)
            mine = collections.Counter()
            for body, flag in got["answers"].get("0x430c", []):
                if flag:
                    continue
                count, name, owner = body[6]["u16"], body[7]["str"], body[8]["u32"]
                template = world_base.ITEM_TEMPLATES.get(name)
                if template not in drops:
                    faults.add("%s: card %d turns up %s, which no drop list shows" % (where, card, name))
                if owner == role:
                    mine[template] += count
                    turned += 1
                else:
                    # A run entered alone is a run of one: no other player
                    # is there to turn a card.
                    faults.add("%s: card %d also turns a card for role %d, who is not in the run"
                               % (where, card, owner))
            if +got["items"] != mine:
                faults.add("%s: card %d shows %s to role %d, the bag gets %s"
                           % (where, card, dict(mine), role, dict(got["items"])))
    return faults, turned


# The cards' window counts its clock down from 60 whatever the offer says
# and closes when the offer's two phases are over.
CARD_CLOCK_SECONDS = 60


def offer_faults(where, replies):
    """Every run's card offer (0x430a: u32 first phase, u32 second phase, ...)
    lasts as long as the clock the player reads."""
    faults, offers = set(), 0
    for entry in (DUNGEON_ENTRY, FLOOR_ENTRY):
        for body, flag in outcome(replies.get(ARRIVAL, []), {entry})["answers"].get("0x430a", []):
            offers += 1
            first, second = numbers(body)[:2]
            if flag == 0 and first + second != CARD_CLOCK_SECONDS:
                faults.add("%s: after %s the cards close after %d s while their clock reads %d"
                           % (where, entry, first + second, CARD_CLOCK_SECONDS - first - second))
    if offers < 2:
        faults.add("%s: only %d card offers found: the reader lost them" % (where, offers))
    return faults


def link_faults():
    """One link's entries, each followed by its arrival: a floor, Moss Cave,
    a floor again, then home."""
    import game_server
    import world_handovers_test as link
    script = world.world_script(1, still=True, dungeons=True)
    # The card offer's pause holds a still world's link: not what is checked.
    for actions in script["replies"].values():
        for action in actions:
            if action.get("do") == "sleep":
                action["ms"] = 0
    server = game_server.Server(script)
    server.start_listening()
    client = link.Client(server.game.getsockname()[1])
    faults = set()
    try:
        client.ask(int(link.LOGIN), link.text("sample1"))
        client.ask(int(ARRIVAL, 16))
        steps = (("a floor", FLOOR_ENTRY, 1, ["0x4338"]), ("Moss Cave after a floor", DUNGEON_ENTRY, 1, ["0x4317", "0x4379"]),
                 ("a floor after Moss Cave", FLOOR_ENTRY, 1, ["0x4338"]), ("home", None, 0, []))
        for what, entry, which, ends in steps:
            if entry is not None:
                client.ask(int(entry, 16), struct.pack("<I", which) + (struct.pack("<IB", 0, 0) if entry == DUNGEON_ENTRY else b""))
            got = [hex(kind) for kind, _flag, _body in client.ask(int(ARRIVAL, 16)) if kind in (0x4317, 0x4338, 0x4379)]
            if got != ends:
                faults.add("one link: the arrival after %s brings %s, not %s" % (what, got, ends))
    finally:
        client.close()
        server.stopping = True
        for conn in list(server.connections):
            conn.close()
        server.game.close()
        server.control.close()
    return faults


def picture_faults():
    """A dungeon's picture that is painted with a dungeon's whole name shows
    that dungeon only."""
    sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
    import world_dungeons
    import dungeons as content
    faults = set()
    rows = world_dungeons.NORMAL + world_dungeons.THIRD + world_dungeons.HERO + world_dungeons.FOURTH
    names = {row[1].upper() for row in rows}
    for row in rows:
        word = content.PICTURES.get(row[2], ("",))[0]
        if word in names and word != row[1].upper():
            faults.add("%s shows the picture of %s" % (row[1], word))
    return faults


class Reader:
    """Reads a reply body in order."""

    def __init__(self, body):
        self.body, self.at = body, 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.body, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def text(self):
        n = self.take("H")
        self.at += n + 1
        return self.body[self.at - n - 1:self.at - 1].decode()

    def rewards(self):
        """[(item, count)] of a reward list (item, icon, quality, count, a
        flag and a text each)."""
        out = []
        for _ in range(self.take("B")):
            item, _icon, _quality, count, _flag = self.take("IIBHB")
            self.text()
            out.append((item, count))
        return out


def goal_faults(where, replies):
    """The settings' challenge goals (0x4371: u32, then the normal and the
    challenge goals, each u32 picture, text, u8 reached, rewards) against
    the goals a run lists (0x4377: name, text, u8 reached, four u32,
    rewards)."""
    import game_server
    settings = [a for a in replies.get("0x4370", []) if a.get("type") == "0x4371" and not a.get("flag", 0)]
    pushed = [a for actions in replies.values() for a in actions if a.get("type") == "0x4377"]
    if not settings or not pushed:
        return {"%s: no settings (%d) or goal list (%d) answered" % (where, len(settings), len(pushed))}
    r = Reader(game_server.encode_body(settings[0]["body"]))
    r.take("I")
    shown = []
    for _mode in range(2):
        shown = []
        for _ in range(r.take("B")):
            r.take("I")
            shown.append((r.text(), r.take("B"), r.rewards()))
    r = Reader(game_server.encode_body(pushed[0]["body"]))
    listed = []
    for _ in range(r.take("B")):
        r.text()
        text, reached = r.text(), r.take("B")
        r.take("4I")
        listed.append((text, reached, r.rewards()))
    faults = set()
    for n, (goal, run) in enumerate(zip(shown[:3], listed)):
        if goal[:2] != run[:2] or goal[2][:3] != run[2][:3]:
            faults.add("%s: the settings' goal %d is %s, the run's %s" % (where, n + 1, goal, run))
    if len(shown) < len(listed):
        faults.add("%s: the settings name %d goals, the run %d" % (where, len(shown), len(listed)))
    return faults


def main():
    faults = link_faults() | picture_faults()
    for where, script in worlds():
        replies = script["replies"]
        drops = set()
        for action in replies.get(DROPS, []):
            if action.get("type") == "0x4322" and not action.get("flag", 0):
                drops |= drop_list(action["body"])
        faults |= run_faults(where, replies, DUNGEON_ENTRY, collections.Counter())
        faults |= goal_faults(where, replies)
        faults |= offer_faults(where, replies)
        found, floors = floor_faults(where, replies)
        faults |= found
        found, turned = card_faults(where, replies, drops)
        faults |= found
        if not drops or floors < 3 or turned < 10:
            faults.add("%s: only %d drops, %d floors and %d own cards found: the reader lost them"
                       % (where, len(drops), floors, turned))
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
