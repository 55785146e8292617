"""The sample player's missions and the daily task board. The task list
(0x271a) keeps world_inventory.py's two missions and adds two: a word for
Old Tamsin on the sample map (a tracker tap walks there and talks to her)
and the daily board's mission (its function number 6 opens the board).
Each mission request is answered; the board has five tiles: two open, one
running, one finished, one with its reward ready.

Requests and replies (see game_server.py for the framing):
  0x271a task list           -> 0x271b: the four missions, less those
                                handed in (in every world's list, and the
                                legion's 0x2734: after a map change and a
                                login again too)
  0x2b1c reward row's item     -> 0x2b1d: the reward item's detail (REWARD)
  0x2702 accept               -> 0x2703; an accepted offered mission (one
                                given up too) is pushed taken (0x271c:
                                updated, its goal open) and later lists
                                have it taken; Wolves at the Gate, taken
                                again, asks a report to Merchant Hale
  0x2704 give up (u32 id)    -> (give_up) a mission under way whose detail
                                says it may be given up: 0x2705 (empty),
                                then 0x271c: it is back on offer, its goal's
                                progress gone (the account's: later lists,
                                after a map change and a login again); one
                                under way that may not: flag 1; one not
                                under way (offered, handed in, given up,
                                unknown): flag 2; nothing moves
  0x2706 hand in (u32 id ...) -> 0x2707 (u32 0: no next mission), then what
                                its detail promised: its gold (0x350c), its
                                experience (0x3505), REWARD in the bag
                                (0x2504, a piece a cell), and 0x271c: the
                                mission removed from the task list; once
                                (again: refused, flag 3, the task is gone;
                                a bag without a free cell for each reward
                                piece: refused, flag 2, nothing handed
                                over, and it may be handed in later; its
                                goal open: refused, flag 1, nothing handed
                                over; one given up: refused until it is
                                taken again and its goal met)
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
                                diamonds taken (0x350c); refused without them;
                                the Daily Board mission's goal met then (0x271c
                                as after a talk below)
  0x272c claim               -> 0x272d: index, state 3, 0, after the
                                tile's reward (kind 0 gold, 1 coupons) is
                                paid with its push (0x350c); once: a tile not
                                ready (claimed already) is refused, nothing
                                paid
  0x3606 talk to an NPC      -> (talk_goals) when a taken mission's target is
                                that NPC (Old Tamsin; Merchant Hale for
                                Wolves at the Gate taken again and for
                                the guide's First Steps) and its goal
                                is open: 0x271c, the
                                mission updated, its goal reached (progress
                                0, the condition done); later lists have it
                                reached, and it may be handed in
"""

from world_base import item_icon, item_template, success
import world_inventory

MAP_ID = 1
TAMSIN = 5002  # world.py's second NPC, at cell (8, 11)
HALE = 5001  # world.py's first NPC, at cell (14, 5)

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
    102: ("The Elder's Errand", "Find a rare herb", "The herb grows somewhere on the meadow.",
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
    """Every mission of the sample list, in the shape of EXTRA. Each names
    its detail's first condition (done while its goal is reached), so that
    once taken the tracker's row says what it asks."""
    return [(n, b1, b2, 0, b4, name, [(DETAIL[n][1], int(b1 == 1 and b4 == 0))], None, 0)
            for n, b1, b2, b4, name in world_inventory.MISSIONS] + EXTRA


TAKEN = "mission taken %d"


def taken(mission):
    """An offered mission once accepted: taken, its goal open."""
    number, _state, category, list_number, _progress, name, conditions, target, function = mission
    return (number, 1, category, list_number, 1, name, conditions, target, function)


# What a mission under way from the start asks once given up and taken
# again (its conditions and target): its goal was met before the give-up.
# The guide's First Steps (world_guide.py) is offered with no target and,
# once taken, walks to Merchant Hale, whose talk meets its goal.
AGAIN = {101: ([("Report to Merchant Hale", 0)], (MAP_ID, 14, 5, HALE)),
         105: ([("Speak to Merchant Hale", 0)], (MAP_ID, 14, 5, HALE))}


def again(mission):
    """A mission as an accept takes it: its goal open, with what it asks."""
    out = taken(mission)
    if mission[0] in AGAIN:
        conditions, target = AGAIN[mission[0]]
        out = out[:6] + (conditions, target) + out[8:]
    return out


GIVEN_UP = "mission given up %d"


def known():
    """The missions a lookup by number finds: these and the guide's First
    Steps (world_guide.py imports this module, so it is asked here)."""
    import world_guide
    return missions() + [world_guide.MISSION]


def role_marks():
    """Every mark a mission of the task list or of the legion's list
    leaves (taken, its goal met, handed in, given up): a role's tasks are
    its own, and a legion's member takes and hands in its missions for
    himself, so these travel with the role (world_state.py's role_own)."""
    import world_legion
    return ({form % m[0] for m in known() for form in (TAKEN, GOAL_MET, HANDED_IN, GIVEN_UP)}
            | world_legion.member_marks())


def offered(mission):
    """A mission back on offer after its give-up: nothing of its goal done."""
    number, _state, category, list_number, _progress, name, conditions, target, function = mission
    return (number, 0, category, list_number, 0, name, [(text, 0) for text, _done in conditions], target, function)


def may_give_up(number):
    """Whether the mission's detail says it may be given up."""
    return number in DETAIL and DETAIL[number][6] == 1


GOAL_MET = "mission goal met %d"


def talked_to(mission):
    """A taken mission whose target is an NPC and whose goal is open: its
    goal is to talk to that NPC."""
    return mission[1] == 1 and mission[4] == 1 and mission[7] is not None and mission[7][3] != 0


def talk_target(mission):
    """The unit key of the NPC whose talk meets the mission's goal, as it
    is listed or once taken again; None when no talk meets it."""
    form = next((f for f in (mission, again(mission)) if talked_to(f)), None)
    return form[7][3] if form is not None else None


# The daily board's mission: its goal is met once a tile of the board is
# finished.
BOARD_MISSION = 104


MAY_HAND_IN = "module:world_missions:ready %d"


def gates():
    """The condition under which each mission may be handed in: under way
    and its goal met (a talk meets a talk's, a finished tile the board's;
    The Elder's Errand's is not met in this world)."""
    return {m[0]: MAY_HAND_IN % m[0] for m in missions()}


def goals():
    """The gates of the missions whose goal is open at first."""
    return {m[0]: MAY_HAND_IN % m[0] for m in missions() if m[1] == 0 or m[4] == 1}


def under_way(state, mission):
    """Whether the account has the mission under way (the caller holds the
    lock): taken, or under way from the start and not given up; not
    handed in."""
    number, given = mission[0], state.given
    if HANDED_IN % number in given:
        return False
    return TAKEN % number in given or (mission[1] == 1 and GIVEN_UP % number not in given)


def ready(state, mission):
    """Under way with its goal met: met since it was taken, or reached from
    the start and never given up."""
    number, given = mission[0], state.given
    met = GOAL_MET % number in given or (mission[1] == 1 and mission[4] == 0 and TAKEN % number not in given)
    return under_way(state, mission) and met


def goal_open(state, mission):
    number, given = mission[0], state.given
    return under_way(state, mission) and GOAL_MET % number not in given and (
        TAKEN % number in given or mission[4] == 1)


def value(state, what):
    """"ready <id>": whether that mission may be handed in now."""
    kind, _sep, number = what.partition(" ")
    mission = next((m for m in known() if str(m[0]) == number), None)
    if kind != "ready" or mission is None:
        raise ValueError("the missions hold no value %r" % what)
    return ready(state, mission)


def reached(mission):
    """A taken mission once its goal is met: progress 0, its conditions done."""
    number, state, category, list_number, _progress, name, conditions, target, function = mission
    return (number, state, category, list_number, 0, name, [(text, 1) for text, _done in conditions], target,
            function)


def listed(mission):
    """A mission's record in a task list; an offered one as the world took
    it (accepted: taken), one whose goal is a talk or the board's task as
    the session left it; one given up back on offer, and taken again with
    its goal open till met."""
    number = mission[0]
    if talked_to(mission) or number == BOARD_MISSION:
        form = [{"pick_state": "given:" + GOAL_MET % number, "then": record(*reached(mission)),
                 "else": record(*mission)}]
    elif mission[1] == 0:
        taken_form = record(*again(mission))
        if talk_target(mission) is not None:
            # Taken, its talk met: reached from then on.
            taken_form = [{"pick_state": "given:" + GOAL_MET % number, "then": record(*reached(again(mission))),
                           "else": taken_form}]
        form = [{"pick_state": "given:" + TAKEN % number, "then": taken_form, "else": record(*mission)}]
    elif may_give_up(number):
        form = [{"pick_state": "given:" + TAKEN % number,
                 "then": [{"pick_state": "given:" + GOAL_MET % number, "then": record(*reached(again(mission))),
                           "else": record(*again(mission))}],
                 "else": record(*mission)}]
    else:
        return record(*mission)
    if not may_give_up(number):
        return form
    return [{"pick_state": "given:" + GIVEN_UP % number, "then": record(*offered(mission)), "else": form}]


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
        id_hex = m[0].to_bytes(4, "little").hex()
        if m[1] == 0:
            out += [success("0x271c", [{"u16": 1}, {"u8": 1}] + record(*again(m)), if_body=id_hex),
                    {"do": "world", "op": "give", "key": TAKEN % m[0], "if_body": id_hex}]
        elif may_give_up(m[0]):
            # Under way from the start: taken again once given up.
            gate = "given:" + GIVEN_UP % m[0]
            out += [success("0x271c", [{"u16": 1}, {"u8": 1}] + record(*again(m)), if_body=id_hex, if_state=gate),
                    {"do": "world", "op": "give", "key": TAKEN % m[0], "if_body": id_hex, "if_state": gate}]
        else:
            continue
        if may_give_up(m[0]):
            out.append({"do": "world", "op": "forget", "key": GIVEN_UP % m[0], "if_body": id_hex})
    return out


# What every mission hands over besides its gold and experience: (the
# catalogue's item, count, quality, refining level, item kind). The detail
# lists it and the hand-in puts it in the bag.
REWARD = ("Old Blade", 2, 2, 0, 1)


def reward(number):
    """A detail's reward row: id, u16 icon, u8, name, u16 count, u8
    quality, u8 refining level."""
    name, count, quality, refining, _kind = REWARD
    return [{"hex": number.to_bytes(7, "little").hex() + "07"}, {"u16": item_icon(name)}, {"u8": 0},
            {"str": name}, {"u16": count}, {"u8": quality}, {"u8": refining}]


def reward_detail():
    """The reward item's detail: one piece as the hand-in puts it in the
    bag (its record's flags, refining and NPC price, nothing in its
    sockets)."""
    import world_inventory
    import world_items
    name, _count, quality, refining, kind = REWARD
    # The very record the hand-in makes of each piece: its level, flags
    # and price are the bag's.
    record = world_inventory.item((0, item_template(name), 0, 1, name, kind, quality, item_icon(name)))
    record[world_items.AT_REFINE] = {"u16": refining}
    return world_items.record_detail(record)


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


HANDED_IN = "mission handed in %d"
GONE = "The task is gone."
MISSION_GONE = "That mission is no longer there."


NOT_MET = "The task's goal is not met yet."
# A refused hand-in's flag, which the client's own text follows: its goal
# not met, the bag full, the task gone.
REFUSED_NOT_MET, REFUSED_BAG_FULL, REFUSED_GONE = 1, 2, 3


def hand_in(number, gold, exp, rewarded=True, goal=None):
    """0x2706 of one mission (its u32 id first): what its detail promised
    (its gold, experience and, when `rewarded`, REWARD) handed over, then
    the task list's change (u16 count, u8 op 2, u32 id, u8 0: removed); a
    second hand-in is refused, and so is one while `goal` (a condition of
    the world: the mission's goal met) does not hold."""
    if goal is not None:
        key = HANDED_IN % number
        gated = [dict(a, if_state=goal) if a.get("do") != "failure" else a
                 for a in hand_in(number, gold, exp, rewarded)]
        return [{"do": "failure", "type": "0x2707", "text": NOT_MET, "flag": REFUSED_NOT_MET,
                 "if_body": number.to_bytes(4, "little").hex(),
                 "unless_state": "any_of:given:%s|%s" % (key, goal)}] + gated
    id_hex = number.to_bytes(4, "little").hex()
    name, count, quality, _refining, kind = REWARD
    goods = [item_template(name), 1, name, kind, quality, item_icon(name)]
    # Equipment takes a cell each: one purchase of nothing per piece.
    then = [{"do": "world", "op": "buy", "price": 0, "item": goods} for _ in range(count - 1)] if rewarded else []
    if gold:
        then.append({"do": "world", "op": "gain", "currency": "gold", "amount": gold})
    if exp:
        then.append({"do": "world", "op": "exp", "amount": exp})
    then.append(success("0x271c", [{"u16": 1}, {"u8": 2}, {"u32": number}, {"u8": 0}]))
    key = HANDED_IN % number
    refusal = {"do": "failure", "type": "0x2707", "text": GONE, "flag": REFUSED_GONE, "if_body": id_hex,
               "if_state": "given:" + key}
    if not rewarded:
        return [refusal] + [dict(a, if_body=id_hex, unless_state="given:" + key)
                            for a in [success("0x2707", [{"u32": 0}])] + then] + [
            {"do": "world", "op": "give", "key": key, "if_body": id_hex}]
    # Marked handed in only once the bag took the reward: room for every
    # piece (the "then" purchases' too), or nothing is handed over.
    given = {"do": "world", "op": "give", "key": key}
    return [refusal, {"do": "world", "op": "buy", "price": 0, "item": goods, "reply": "0x2707", "body": [{"u32": 0}],
                      "code": REFUSED_BAG_FULL, "if_body": id_hex, "unless_state": "given:" + key,
                      "then": then + [given]}]


def promises(details):
    """(gold, experience, rewarded) by mission of `details` (DETAIL's
    shape): each detail lists REWARD."""
    return {number: (d[4], d[5], True) for number, d in details.items()}


def hand_ins(promised, goals=None):
    """The hand-ins of `promised` (number -> (gold, experience, rewarded)),
    each by its id (gated by its condition in `goals`, when it has one),
    then the refusal of an id none of them has."""
    out = []
    for number, (gold, exp, rewarded) in promised.items():
        out += hand_in(number, gold, exp, rewarded, (goals or {}).get(number))
    return out + [{"do": "failure", "type": "0x2707", "text": GONE, "flag": REFUSED_GONE,
                   "unless_body": [n.to_bytes(4, "little").hex() for n in promised]}]


LEVEL_TOO_LOW = "Your level is too low."
# The accept's refusal flag for it (the client shows its own text by flag).
LEVEL_TOO_LOW_FLAG = 3


def gate_accept(into, number, level):
    """The accept (0x2702) of mission `number` refused to a role below
    `level`, answered as any other accept from that level on."""
    id_hex = number.to_bytes(4, "little").hex()
    actions = into.setdefault("0x2702", [])
    for action in actions:
        if action.get("type") == "0x2703" and "if_body" not in action:
            unless = action.get("unless_body", [])
            action["unless_body"] = ([unless] if isinstance(unless, str) else list(unless)) + [id_hex]
    reached = "at_least:level:%d" % level
    actions += [success("0x2703", if_body=id_hex, if_state=reached),
                {"do": "failure", "type": "0x2703", "flag": LEVEL_TOO_LOW_FLAG, "text": LEVEL_TOO_LOW, "if_body": id_hex,
                 "unless_state": reached}]
    return into


def add_hand_ins(into, promised, goals=None):
    """Another module's missions (`promised` and `goals` as hand_ins takes
    them) handed in as these are: theirs before the refusal of an unknown
    id, which they join."""
    actions = into.setdefault("0x2706", [])
    unknown = next((a for a in actions if a.get("type") == "0x2707" and "unless_body" in a), None)
    if unknown is None:
        actions += hand_ins(promised, goals)
        return into
    at = actions.index(unknown)
    actions[at:at + 1] = hand_ins(promised, goals)[:-1] + [
        dict(unknown, unless_body=unknown["unless_body"] + [n.to_bytes(4, "little").hex() for n in promised])]
    return into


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


def _string_end(data, at):
    return at + 2 + int.from_bytes(data[at:at + 2], "little") + 1


def _record_end(data, at):
    """Where the mission record at `at` ends (record()'s layout)."""
    at = _string_end(data, at + 8)
    for _ in range(2):
        n, at = data[at], at + 1
        for _ in range(n):
            at = _string_end(data, at) + 1
    at += 1
    has_target, at = data[at], at + 1
    if has_target:
        at = _string_end(data, at + 5)
        has_cell, at = data[at], at + 1
        at += 6 if has_cell else 0
    return at + 2


def unfinished(state, data):
    """A task list body without the missions the session handed in; a body
    it cannot walk goes as it is."""
    try:
        n, at, kept = int.from_bytes(data[:2], "little"), 2, []
        for _ in range(n):
            end = _record_end(data, at)
            if end > len(data):
                return data
            if not state.holds("given:" + HANDED_IN % int.from_bytes(data[at:at + 4], "little")):
                kept.append(data[at:end])
            at = end
    except IndexError:
        return data
    return len(kept).to_bytes(2, "little") + b"".join(kept) + data[at:]


# The lists of mission records: the task list and the legion's missions.
MISSION_LISTS = {"0x271a": "0x271b", "0x2733": "0x2734"}


def without_handed_in(into):
    """Every world's mission lists (whatever module made them) go out
    without the missions handed in: run last, once all lists are made."""
    for request, reply in MISSION_LISTS.items():
        actions = into.get(request, [])
        for n, action in enumerate(actions):
            if action.get("do", "success") == "success" and action.get("type") == reply:
                actions[n] = dict(action, do="world", op="module", module=MODULE, what="tasks", reply=reply)
    return into


def run(state, action, request, reply_type):
    """"tile": the asked tile (u8 index) takes the action's state (and,
    with "value", that gold as its reward), then the answer echoes it; a
    tile past the board gets no answer. "tasks": the action's task list
    without the missions handed in."""
    if action.get("what") == "claim":
        claim(state, request, reply_type)
        return
    if action.get("what") == "talk":
        talk(state, action)
        return
    if action.get("what") == "give up":
        give_up(state, request, reply_type)
        return
    if action.get("what") == "tasks":
        import game_server
        body = game_server.encode_body(action.get("body"), request, state)
        state.send(reply_type, unfinished(state, body), game_server.as_int(action.get("flag"), 0))
        return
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
    if new == FINISHED:
        meet_goal(state, BOARD_MISSION)


FINISHED = 2


def meet_goal(state, number):
    """Mission `number`'s goal met: once, while it is under way with its
    goal open, its record pushed reached (0x271c) and kept so for the later
    lists."""
    mission = next((m for m in known() if m[0] == number), None)
    if mission is None:
        return
    with state.lock:
        if not goal_open(state, mission):
            return
        state.given.add(GOAL_MET % number)
        form = again(mission) if TAKEN % number in state.given else mission
    import game_server
    state.send(0x271c, game_server.encode_body([{"u16": 1}, {"u8": 1}] + record(*reached(form))))


# The give-up's refusals by their flag (the client's text is its own).
MAY_NOT_GIVE_UP, NOT_UNDER_WAY = 1, 2
GIVE_UP_REFUSED = {MAY_NOT_GIVE_UP: "This task cannot be given up.", NOT_UNDER_WAY: "That task is not under way."}


def give_up(state, request, reply_type):
    """0x2704 (u32 id): a mission under way that may be given up goes back
    on offer, its goal's progress gone, with 0x271c saying so; any other
    refused with why, nothing moves."""
    body = request[12:] if request is not None else b""
    asked = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    mission = next((m for m in missions() if m[0] == asked), None)
    with state.lock:
        if mission is None or not under_way(state, mission):
            flag = NOT_UNDER_WAY
        elif not may_give_up(asked):
            flag = MAY_NOT_GIVE_UP
        else:
            flag = 0
            state.given.difference_update({TAKEN % asked, GOAL_MET % asked})
            state.given.add(GIVEN_UP % asked)
    if flag:
        state.refuse(reply_type, GIVE_UP_REFUSED[flag], flag)
        return
    import game_server
    state.send_body(reply_type, [])
    state.send(0x271c, game_server.encode_body([{"u16": 1}, {"u8": 1}] + record(*offered(mission))))


def give_ups():
    """The give-up of these missions by their id; of any other mission of
    the world (whose modules answer none) refused: it may not be given up."""
    hexes = [m[0].to_bytes(4, "little").hex() for m in missions()]
    return [{"do": "world", "op": "module", "module": MODULE, "what": "give up", "reply": "0x2705", "if_body": h}
            for h in hexes] + [{"do": "failure", "type": "0x2705", "flag": MAY_NOT_GIVE_UP,
                                "text": GIVE_UP_REFUSED[MAY_NOT_GIVE_UP], "unless_body": hexes}]


CLAIMED = "The reward was claimed already."
READY, CLAIMED_STATE = 4, 3
# What a tile's reward kind pays: gold, coupons.
REWARD_CURRENCY = {0: "gold", 1: "coupons"}


def claim(state, request, reply_type):
    """A ready tile's reward paid once, the tile claimed; any other tile
    (claimed already, not finished, past the board) refused with why."""
    body = request[12:] if request is not None else b""
    if not body or body[0] >= len(TILES):
        state.refuse(reply_type, CLAIMED)
        return
    index = body[0]
    with state.lock:
        kept = state.modules.setdefault(MODULE, {}).setdefault("tiles", {})
        tile = list(kept.get(str(index), TILES[index]))
        ready = tile[0] == READY
        if ready:
            tile[0] = CLAIMED_STATE
            kept[str(index)] = tile
    if not ready:
        state.refuse(reply_type, CLAIMED)
        return
    currency = REWARD_CURRENCY.get(tile[1])
    if currency is not None and tile[2]:
        state.run({"op": "gain", "currency": currency, "amount": tile[2]})
    state.send_body(reply_type, [{"u8": index}, {"u8": CLAIMED_STATE}, {"u32": 0}])


def talk(state, action):
    """The talk that meets mission `action["mission"]`'s goal: once, while it
    is under way with its goal open, its record pushed reached."""
    meet_goal(state, int(action["mission"]))


def talk_goals(into, npcs):
    """The talks that meet the goals of the missions whose target is an NPC
    (`npcs`: world_base.map_npcs): appended to 0x3606, after the greeting;
    run once the greetings are made."""
    for mission in known():
        key = talk_target(mission)
        if key is None:
            continue
        for unit, template, *_rest in npcs:
            if template == key:
                into.setdefault("0x3606", []).append(
                    {"do": "world", "op": "module", "module": MODULE, "what": "talk", "mission": mission[0],
                     "if_body": unit})
    return into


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
        "0x2704": give_ups(),
        "0x2706": hand_ins(promises(DETAIL), gates()),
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
        "0x272c": [{"do": "world", "op": "module", "module": MODULE, "what": "claim", "reply": "0x272d"}],
        # A reward row tapped: the detail of the item every mission rewards.
        "0x2b1c": answer("0x2b1d", reward_detail()),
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
