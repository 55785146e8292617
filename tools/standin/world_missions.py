"""The sample player's missions and the daily task board. The task list
(0x271a) keeps world_inventory.py's two missions and adds two: a word for
Old Tamsin on the sample map (a tracker tap walks there and talks to her)
and the daily board's mission (its function number 6 opens the board).
Each mission request is answered; the board has five tiles: two open, one
running, one finished, one with its reward ready.

Requests and replies (see game_server.py for the framing):
  0x271a task list           -> 0x271b: the four missions
  0x2702 accept, 0x2704 give up, 0x2706 hand in (u32 id ...)
                             -> 0x2703, 0x2705, 0x2707 (u32 0: no next mission);
                                an accepted offered mission is pushed taken
                                (0x271c: updated, its goal open) and later
                                lists have it taken; a hand-in also pushes
                                0x271c: the mission removed from the task list
  0x2708 offered detail      -> 0x2709: the mission's detail
  0x270f taken detail        -> 0x2710: the mission's detail, may be given up
  0x3837 publish             -> 0x3838: u8 1
  0x2720 the daily board     -> 0x2721: tiles, one chest, two notes, marks;
                                each tile as the session's answers below
                                left it
  0x2722 a running tile      -> 0x2723: its index, title, cost 20
  0x2724 accept a tile       -> 0x2725: the index (echoed), state 1
  0x2726 abandon             -> 0x2727: index, state 0
  0x2728 finish at once      -> 0x2729: index, state 2, reward 30 (the
                                tile's reward 30 gold from then on), the 20
                                diamonds taken (0x350c); refused without them
  0x272c claim               -> 0x272d: index, state 3, 0
"""

from world_base import success
import world_inventory

MAP_ID = 1
TAMSIN = 5002  # world.py's second NPC, at cell (8, 11)

# id: (state, category, list number, progress, name, conditions, target
# (map, x, y, unit key) or None, function number)
EXTRA = [
    (103, 1, 1, 3, 1, "Tamsin's Word", [("Talk to Old Tamsin", 0)], (MAP_ID, 8, 11, TAMSIN), 0),
    (104, 1, 3, 4, 1, "Daily Board", [("Finish a daily task", 0)], None, 6),
]
# id: (name, first condition, progress text, description, gold, exp, may be given up)
DETAIL = {
    101: ("Wolves at the Gate", "Report to Merchant Hale", "The wolves are gone: see Merchant Hale.",
          "Drive the <color=0xff6060|wolves> from the gate.", 120, 300, 1),
    102: ("The Elder's Errand", "Find a rare herb", "",
          "The elder needs a <id=3|7|Rare Herb> from the meadow.", 50, 80, 0),
    103: ("Tamsin's Word", "Talk to Old Tamsin", "Old Tamsin waits by the well.",
          "Bring word to <color=0x60c0ff|Old Tamsin>.", 40, 60, 0),
    104: ("Daily Board", "Finish a daily task", "Finish one task of the daily board.",
          "The board changes every day.", 0, 100, 0),
}
# (state, reward kind, reward value, text)
TILES = [(0, 0, 100, "Hunt 5 wolves"), (0, 1, 50, "Pick 3 herbs"), (1, 0, 100, "Talk to Hale"),
         (2, 0, 80, "Done"), (4, 1, 40, "Ready")]


def record(number, state, category, list_number, progress, name, conditions, target, function):
    out = [{"u32": number}, {"u8": state}, {"u8": category}, {"u8": list_number}, {"u8": progress}, {"str": name},
           {"u8": len(conditions)}]
    for text, done in conditions:
        out += [{"str": text}, {"u8": done}]
    out += [{"u8": 0}, {"u8": 0}]
    if target is None:
        out.append({"u8": 0})
    else:
        map_id, x, y, key = target
        out += [{"u8": 1}, {"u32": map_id}, {"u8": 0}, {"str": "target"}, {"u8": 1}, {"u8": x}, {"u8": y},
                {"u32": key}]
    return out + [{"u16": function}]


def missions():
    """Every mission of the sample list, in the shape of EXTRA."""
    return [(n, b1, b2, 0, b4, name, [], None, 0) for n, b1, b2, b4, name in world_inventory.MISSIONS] + EXTRA


TAKEN = "mission taken %d"


def taken(mission):
    """An offered mission once accepted: taken, its goal open."""
    number, _state, category, list_number, _progress, name, conditions, target, function = mission
    return (number, 1, category, list_number, 1, name, conditions, target, function)


def listed(mission):
    """A mission's record in a task list; an offered one as the world took
    it (accepted: taken)."""
    if mission[1] != 0:
        return record(*mission)
    return [{"pick_state": "given:" + TAKEN % mission[0], "then": record(*taken(mission)),
             "else": record(*mission)}]


def task_list(extra=()):
    """The task list: `extra` missions first (the tracker's first rows)."""
    chosen = list(extra) + missions()
    body = [{"u16": len(chosen)}]
    for m in chosen:
        body += listed(m)
    return body


def accepted(extra=()):
    """After the accept's answer, for an offered mission (the request's
    u32): its record taken (0x271c, u8 op 1: updated), and the world
    remembers it for the later lists."""
    out = []
    for m in list(extra) + missions():
        if m[1] != 0:
            continue
        id_hex = m[0].to_bytes(4, "little").hex()
        out += [success("0x271c", [{"u16": 1}, {"u8": 1}] + record(*taken(m)), if_body=id_hex),
                {"do": "world", "op": "give", "key": TAKEN % m[0], "if_body": id_hex}]
    return out


def reward(number):
    # Icon 1 of the sample pack's item pictures.
    return [{"hex": number.to_bytes(7, "little").hex() + "07"}, {"u16": 1}, {"u8": 0}, {"str": "Blade"},
            {"u16": 2}, {"u8": 1}, {"u8": 1}]


def amounts(gold, exp):
    return [{"u32": gold}, {"u32": exp}, {"u32": 0}, {"u32": 0}, {"u32": 0}, {"u32": 0}]


def detail_replies(details=None):
    offered, taken = [], []
    for number, (name, condition, progress, description, gold, exp, give_up) in (details or DETAIL).items():
        id_hex = number.to_bytes(4, "little").hex()
        conditions = [{"u8": 1}, {"str": condition}, {"u8": 0}, {"u8": 0}]
        rewards = [{"u8": 1}] + reward(40 + number) + [{"u8": 0}]
        offered.append(success(body=[
            {"u32": number}, {"str": name}, {"u16": 0}, {"str": description}, {"str": progress}]
            + conditions + amounts(gold, exp) + rewards, if_body=id_hex))
        taken.append(success(body=[
            {"u32": number}, {"str": name}, {"u8": 0}, {"str": progress}] + conditions + [{"str": description}]
            + amounts(gold, exp) + rewards + [{"u8": 0}, {"u8": give_up}], if_body=id_hex))
    return offered, taken


def handed_in():
    """The task list's change after a hand-in: the mission handed in (the
    request's first u32) removed (u16 count, u8 op 2, u32 id, u8 0)."""
    numbers = [m[0] for m in missions()]
    return [success("0x271c", [{"u16": 1}, {"u8": 2}, {"u32": n}, {"u8": 0}],
                          if_body=n.to_bytes(4, "little").hex()) for n in numbers]


MODULE = "world_missions"
GOLD_REWARD = 3
QUICK_FINISH_COST = 20


def tiles(state):
    """The board's tiles (state, kind, value, text) as the session's
    answers left them."""
    kept = state.modules.get(MODULE, {}).get("tiles", {}) if state is not None else {}
    return [tuple(kept.get(str(i), tile)) for i, tile in enumerate(TILES)]


def items(state, what):
    """"board": the daily board's body, its tiles as the session left them."""
    if what == "board":
        return board(tiles(state))
    raise ValueError("the missions hold no list %r" % what)


def run(state, action, request, reply_type):
    """"tile": the asked tile (u8 index) takes the action's state (and,
    with "value", that gold as its reward), then the answer echoes it; a
    tile past the board gets no answer."""
    if action.get("what") != "tile":
        raise ValueError("the missions have no operation %r" % action.get("what"))
    body = request[12:] if request is not None else b""
    if not body or body[0] >= len(TILES):
        return
    index, new, value = body[0], action["state"], action.get("value")
    with state.lock:
        kept = state.modules.setdefault(MODULE, {}).setdefault("tiles", {})
        tile = list(kept.get(str(index), TILES[index]))
        tile[0] = new
        if value is not None and action.get("reward"):
            tile[1], tile[2] = GOLD_REWARD, value
        kept[str(index)] = tile
    answer = [{"u8": index}, {"u8": new}] + ([{"u32": value}] if value is not None else [])
    state.send_body(reply_type, answer)


def board(tiles=TILES):
    body = [{"u16": len(tiles)}]
    for state, kind, value, text in tiles:
        body += [{"u8": 1}, {"u8": state}, {"u8": kind}, {"u32": value}, {"str": text}]
    body += [{"u16": 1}, {"u8": 1}, {"u32": 200}, {"str": "Finish all five"}]
    body += [{"u16": 2}, {"u8": 0}, {"u32": 0}, {"str": "Tap a tile to take its task."},
             {"u8": 0}, {"u32": 0}, {"str": "New tasks every morning."}]
    return body + [{"u8": 1}, {"u8": 1}]


def replies():
    """The replies by request type, to be merged into the world's lists."""
    def answer(kind, body=None):
        return [success(kind, body or [])]
    offered, taken = detail_replies()
    # Tile replies echo the asked tile (the request's first byte), which
    # keeps its new state for the board's next answer.
    def echo(kind, state, value=None, reward=False):
        return [{"do": "world", "op": "module", "module": MODULE, "what": "tile", "reply": kind, "state": state,
                 "value": value, "reward": reward}]
    return {
        "0x271a": answer("0x271b", task_list()),
        "0x2702": answer("0x2703") + accepted(),
        "0x2704": answer("0x2705"),
        "0x2706": answer("0x2707", [{"u32": 0}]) + handed_in(),
        "0x2708": offered,
        "0x270f": taken,
        "0x3837": answer("0x3838", [{"u8": 1}]),
        "0x2720": answer("0x2721", [{"state_items": "module:%s:board" % MODULE}]),
        "0x2722": [success("0x2723", [{"u8": i}, {"str": TILES[i][3]}, {"u32": QUICK_FINISH_COST}], if_body="%02x" % i)
                   for i in range(len(TILES))],
        "0x2724": echo("0x2725", 1),
        "0x2726": echo("0x2727", 0),
        # Finishing at once costs the running tile's price (0x2723's), taken
        # from the diamonds before the tile changes; refused without them.
        "0x2728": [{"do": "world", "op": "pay", "price": QUICK_FINISH_COST, "currency": "diamonds", "reply": "0x2729",
                    "lacking": "Not enough diamonds.", "then": echo("0x2729", 2, 30, reward=True)}],
        "0x272c": echo("0x272d", 3, 0),
    }


def merge(into):
    """The task list in place of the inventory's two missions (which it
    keeps), the other replies added to the world's lists."""
    for request, actions in replies().items():
        if request == "0x271a":
            into[request] = [a for a in into.get(request, []) if a.get("type") != "0x271b"] + actions
        else:
            into.setdefault(request, []).extend(actions)
    return into
