"""The sample world's legion (--legion), merged into world.py's script.

The role starts without a legion. Fifteen seconds after arrival, and every
fifteen seconds until it is answered, Dawnwatch invites it; an answer that
accepts makes it Dawnwatch's vice commander (position 1, flags 4: it may
rewrite the announcement). The world keeps no refusal: any answer to the
invitation counts from then on as membership (the play-through accepts).
In a live world the invitation is one of the timed offers instead: one that
ran out unanswered (behind other questions, say) is asked again later.
`python3 world_legion.py invite` prints the invitation for a test's control
port, to have it at once (it still comes once a login).

Written from the wire layouts of the legion messages:
  0x38fc legion state    -> 0x38fd: before an answer eight zero bytes (none);
                            after it id, "Dawnwatch", u8 position 1, u16 flags 4
                            (0 below the vice commander)
                            (the position Dawnwatch's record gives, and the
                            member count below, as world_legion_manage.py's
                            actions left them; u8
                            level 3 after it while the role commands)
  0x3824 own information -> 0x3825: before an answer flag 0xff and the text
                            "You are not in a legion yet."; after it id,
                            "Dawnwatch", u8 level 3, u8 position 1, u16 62
                            members, u16 80 at most, the announcement, u32
                            counters 1200 (funds), 85 (prestige), 340, 2
  0x384c invitation answer -> 0x384d (nothing); when the answer (its last u32)
                            is 0, also 0x38f6: id, "Dawnwatch", u8 1, u16 4,
                            u8 change kind 0 (as 0x38fd), and the other
                            links' players in Dawnwatch the legion notice
                            of a member who joined (world_legion_manage.py)
  0x3814 announcement    -> 0x3815: the text as sent, Dawnwatch's from
                            then on (its information page's); "forbidden" is
                            refused: flag 1, "That announcement is not
                            allowed."; so is any from below the vice
                            commander (the flags' 4 is the right, which
                            those positions lack): world_legion_manage's
                            NO_RIGHT
  pushed (loops)         -> 0x38f7: id, u32 value 7, the invitation text,
                            u32 30 seconds
  0x382c demesne         -> 0x382d: u32 the legion's level 3 (the
                            skills page's and the upgrade's), the funds and
                            the prestige 85 of COUNTERS, u16 3 items
                            (u32 id, u32 picture, name, note, description,
                            u8 state, u8 shown, 3 x (u32, u8 met), each met
                            as the legion has it): the Granary (state 1,
                            every requirement met), the Barracks (state 1,
                            its funds, prestige and level not met), the
                            Watchtower (state 0); a raised item shows its
                            next level, state 2 and no requirements
  0x382e upgrade (u32 id) -> 0x382f: u8 level 3, the item raised once,
                            Dawnwatch's (every member's demesne shows it),
                            its funds requirement taken from the legion's
                            funds (the client then asks 0x382c
                            again); an item not offered, raised already,
                            short of a requirement or asked from below the
                            vice commander: flag 1 and why, nothing changes
  0x2733 legion missions -> 0x2734: u16 4 missions (the task list's record):
                            kind 4 new, kind 4 under way, kind 5 done, kind 4
                            above the role's level; the new one under way
                            once the role accepted it (0x2702 with its
                            id), one handed in gone (world_missions.py)
  0x2708, 0x270f detail (u32 id) -> 0x2709, 0x2710 of those missions (the
                            gate's, taken, and the mine's may be given up;
                            the done one has no reward item)
  0x2704 give up (u32 id) -> a mission under way that may be given up:
                            0x2705 (empty), back to offered (the role's,
                            after a login again too), then 0x271c: its
                            record so (the page asks its list again); taken
                            again by an accept; one not under way (offered,
                            done, handed in) refused with flag 2, one under
                            way that may not be given up flag 1; nothing
                            changes
  0x2702 accept (u32 id)  -> an offered mission (or one given up): 0x2703
                            (empty), under way from then on; one under way,
                            done or handed in: flag 1, nothing changes
"""

import copy
import sys

import world_base
from world_base import extend, success
import world_missions

LEGION_ID = 0x0700000000005701
NAME = "Dawnwatch"
POSITION, FLAGS, LEVEL = 1, 4, 3
MOST = 80
ANNOUNCEMENT = "Muster at the east gate at dusk. Bring potions."
COUNTERS = (1200, 85, 340, 2)
INVITE_VALUE, INVITE_SECONDS = 7, 30
INVITE_TEXT = "Dawnwatch invites you to join the legion. Will you join?"
NO_LEGION = "You are not in a legion yet."
REFUSED_TEXT = "That announcement is not allowed."
FORBIDDEN = "forbidden"
PUSH_AFTER_MS = 15000
ANSWER = "0x384c"
# The answer's last u32: 0 accepts.
ACCEPTED = "00000000"
JOINED = "given:legion joined"
# A member of a legion: this one, or one founded at Warden Hale's
# (world_legion_npc.py), which then answers the legion's state itself.
FOUNDED = "given:legion founded"
IN_ANY = "any_of:" + JOINED + "|" + FOUNDED
# Answered either way: a live world's offer is not made again that run.
ANSWERED = "given:legion answered"


# ---- Dawnwatch's own records: one for all its members

# What is the legion's, read the same by every member's session: what its
# members gave its funds ("given"), its research ("researched",
# "funds_spent": world_legion_manage.py), its raised demesne items
# ("raised"), its declaration and announcement, and its roster's changes
# ("positions", "dismissed", "accepted", "turned_away"), its members' own
# positions (keyed by account and role: world_legion_manage.own_position),
# its join settings and its dungeon's settings (world_dungeons.py). A
# member's own marks (what he gave, his wood today, his merit, his
# missions) stay his session's.


def _records(state):
    """(lock, Dawnwatch's record): the server's, one for every link, under
    its own lock (the innermost: nothing is taken while it is held, so a
    session may take it under its own); a session without a server keeps
    its own. A new record starts from the session's settings (the
    positions --legion-commander gives)."""
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is not None and hasattr(server, "legions_lock"):
        lock, books = server.legions_lock, server.legions
    else:
        lock, books = state.lock, state.modules.setdefault(MODULE, {}).setdefault("legions", {})
    with lock:
        if NAME not in books:
            start = state.modules.get("world_legion_manage", {}).get("positions", {})
            books[NAME] = {"positions": copy.deepcopy(start)}
        return lock, books[NAME]


def shared(state, change):
    """`change(record)` on Dawnwatch's record under its lock, its result
    (a copy, so that nothing of the record is read outside the lock)."""
    lock, record = _records(state)
    with lock:
        return copy.deepcopy(change(record))


def record_funds(record):
    """Dawnwatch's funds by its record: the sample's, what its members gave,
    less what its research and its raised demesne items took."""
    raised_cost = sum(entry[7][0] for entry in DEMESNE if entry[0] in record.get("raised", ()))
    return COUNTERS[0] + record.get("given", 0) - record.get("funds_spent", 0) - raised_cost


def value(state, name):
    if name == "announcement":
        return shared(state, lambda r: r.get("announcement", ANNOUNCEMENT))
    raise ValueError("the legion holds no value %r" % name)


# The role's state in Dawnwatch, its position and the member count as the
# management left them this session (world_legion_manage.py).
MANAGED = "module:world_legion_manage:"


def own_state():
    return [{"state_items": MANAGED + "own_state"}]


def own_update():
    """0x38f6 with change kind 0."""
    return [{"state_items": MANAGED + "own_update"}]


def information():
    body = [{"u64": LEGION_ID}, {"str": NAME}, {"u8": LEVEL}, {"state": MANAGED + "own_position", "as": "u8"},
            {"state": MANAGED + "member_count", "as": "u16"}, {"u16": MOST}, {"state": "module:%s:announcement" % MODULE}]
    return body + funds_then(COUNTERS[1:])


# Dawnwatch's funds as the role's contributions left them, and whether
# they reach a requirement (world_legion_npc.py keeps what was given).
FUNDS = {"state": "module:world_legion_npc:joined_funds"}


def funds_met(value):
    return {"state": "module:world_legion_npc:joined_funds_at_least:%d" % value, "as": "u8"}


def funds_then(counters):
    """The funds, then the other counters as they are."""
    return [FUNDS] + [{"u32": c} for c in counters]


def invitation(once=True):
    """Pushed once (the still world's loop and a test's push); a live
    world's offer asks it again while it goes unanswered."""
    marks = {"once": "legion invitation"} if once else {}
    return success("0x38f7", [{"u64": LEGION_ID}, {"u32": INVITE_VALUE}, {"str": INVITE_TEXT},
                              {"u32": INVITE_SECONDS}], unseen=ANSWER, **marks)


# The legion's level, funds and prestige: the same as the information
# page's and the skills page's (COUNTERS), which share the demesne's layout.
DEMESNE_COUNTERS = (LEVEL, COUNTERS[0], COUNTERS[1])
# (id, picture, name, note, description, state, shown, requirements:
# funds, prestige, level; the met flags are the legion's, see manor_needs)
DEMESNE = (
    (501, 1, "Granary", "Lv 2", "Stores grain for the legion's feasts.", 1, 1, (1000, 80, 3)),
    (502, 2, "Barracks", "Lv 3", "Trains the legion's recruits.", 1, 1, (5000, 300, 4)),
    (503, 3, "Watchtower", "Lv 1", "Warns of raids on the demesne.", 0, 0, (0, 0, 0)),
)
# An item's note once raised, and its state then (at its top: no upgrade).
RAISED_NOTE = {501: "Lv 3", 502: "Lv 4"}
RAISED_STATE = 2
# Why an upgrade is refused: each requirement short, in the page's order.
SHORT = ("The legion's funds are short for that upgrade.", "The legion's prestige is short for that upgrade.",
         "The legion's level is too low for that upgrade.")
NOT_OFFERED = "That cannot be raised now."
MODULE = "world_legion"
UPGRADE_REFUSED = SHORT[0]
NEW_LEVEL = 3
# (id, state, kind, required level, progress, name)
MISSIONS = (
    (601, 0, 4, 1, 0, "Hold the East Gate"),
    (602, 1, 4, 1, 1, "Clear the Old Mine"),
    (603, 2, 5, 1, 0, "Raise the Banner"),
    (604, 0, 4, 90, 0, "Storm the Fortress"),
)
# The offered mission the player can take, and its accept request.
GATE_MISSION, ACCEPT = 601, "0x2702"
GATE = GATE_MISSION.to_bytes(4, "little").hex()
# id: (name, its condition, description, gold, exp, reward item, may be given up)
MISSION_DETAIL = {
    601: ("Hold the East Gate", "Guard the gate", "Keep the gate till dawn.", 200, 500, True, 1),
    602: ("Clear the Old Mine", "Three bandits left", "Drive the bandits out of the mine.", 150, 400, True, 1),
    603: ("Raise the Banner", "Ready to publish", "Publish it for the whole legion.", 0, 300, False, 0),
    604: ("Storm the Fortress", "Level 90 and up", "Only the strongest may try.", 900, 2000, True, 0),
}


def requirements(needs):
    """(value, met) of the funds, prestige and level: the funds met as the
    contributions left them (a shown requirement of 0 asks for nothing)."""
    (funds, met), rest = needs[0], needs[1:]
    body = [{"u32": funds}, funds_met(funds) if funds else {"u8": met}]
    for value, met in rest:
        body += [{"u32": value}, {"u8": met}]
    return body


def raised(state):
    """The demesne items Dawnwatch raised."""
    return set(shared(state, lambda r: r.get("raised", [])))


def record_needs(record, needs):
    """(value, met) of the funds, prestige and level: met as the legion's
    funds (contributions, research and upgrades), prestige and level have
    them."""
    have = (record_funds(record), COUNTERS[1], LEVEL)
    return [(need, 1 if owned >= need else 0) for need, owned in zip(needs, have)]


def manor_needs(state, needs):
    return shared(state, lambda r: record_needs(r, needs))


def manor_demesne(state):
    """0x382d's body as Dawnwatch's members left its demesne."""
    # One look at the record: another member may change it meanwhile.
    record = shared(state, lambda r: r)
    done = set(record.get("raised", ()))
    body = [{"u32": DEMESNE_COUNTERS[0]}] + funds_then(DEMESNE_COUNTERS[2:]) + [{"u16": len(DEMESNE)}]
    for item_id, picture, name, note, description, item_state, shown, needs in DEMESNE:
        if item_id in done:
            note, item_state, shown = RAISED_NOTE[item_id], RAISED_STATE, 0
        body += [{"u32": item_id}, {"u32": picture}, {"str": name}, {"str": note}, {"str": description},
                 {"u8": item_state}, {"u8": shown}]
        for need, met in record_needs(record, needs):
            body += [{"u32": need}, {"u8": met}]
    return body


def manor_upgrade(state, request, reply_type):
    """0x382e: the asked item raised once, its funds taken from the legion;
    refused with why (nothing changes) when it is not offered, raised
    already or a requirement is short."""
    import struct
    body = request[12:] if request is not None else b""
    asked = struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else None
    entry = next((e for e in DEMESNE if e[0] == asked), None)
    import world_legion_manage as manage

    def raise_it(record):
        # Checked and raised at once: another member may spend the funds.
        if entry is None or entry[5] != 1 or asked in record.get("raised", ()):
            return NOT_OFFERED
        why = next((text for (_need, met), text in zip(record_needs(record, entry[7]), SHORT) if not met), None)
        if why is None:
            record["raised"] = sorted(set(record.get("raised", [])) | {asked})
        return why
    with state.lock:
        allowed = manage.manages(state)
    why = shared(state, raise_it) if allowed else manage.NO_RIGHT
    if why is not None:
        state.refuse(reply_type, why)
    else:
        state.send_body(reply_type, [{"u8": NEW_LEVEL}])


def announce(state, request, reply_type):
    """0x3814: the text as sent, from a position with the right (the flags'
    4); refused with why from any other, or outside a legion, and the
    world's one forbidden text."""
    import game_server
    import world_legion_manage as manage
    text = game_server.request_string(request, 0)
    with state.lock:
        why = (manage.NOT_IN_LEGION if not state.holds(IN_ANY) else manage.NO_RIGHT if not manage.manages(state)
               else REFUSED_TEXT if text == FORBIDDEN.encode("utf-8") else None)
    if why is not None:
        state.refuse(reply_type, why)
        return
    kept = text.decode("utf-8", "replace")
    shared(state, lambda r: r.update(announcement=kept))
    state.send(reply_type, game_server.encode_string(text))


def items(state, what):
    if what == "demesne":
        return manor_demesne(state)
    raise ValueError("the legion holds no list %r" % what)


def run(state, action, request, reply_type):
    if action.get("what") == "upgrade":
        return manor_upgrade(state, request, reply_type)
    if action.get("what") == "announce":
        return announce(state, request, reply_type)
    if action.get("what") == "give up":
        return mission_give_up(state, request, reply_type)
    if action.get("what") == "accept":
        return mission_accept(state, request, reply_type)
    raise ValueError("the legion has no operation %r" % action.get("what"))


def mission_taken(number):
    return "given:" + world_missions.TAKEN % number


# A mission under way from the start, once given up (and until taken again).
GIVEN_UP = "legion mission given up %d"


def mission_record(mission, under_way):
    number, _state, kind, level, progress, name = mission
    if under_way:
        return world_missions.record(number, 1, kind, level, progress, name, [], None, 0)
    return world_missions.record(number, 0, kind, level, 0, name, [], None, 0)


def missions():
    """The legion's missions; the gate's under way once the role took it,
    one under way back to offered once given up."""
    body = [{"u16": len(MISSIONS)}]
    for mission in MISSIONS:
        number, state = mission[0], mission[1]
        record = world_missions.record(*mission, [], None, 0)
        if number == GATE_MISSION:
            body.append({"pick_state": mission_taken(number), "else": record, "then": mission_record(mission, True)})
        elif state == 1 and MISSION_DETAIL[number][6]:
            body.append({"pick_state": "given:" + GIVEN_UP % number, "then": mission_record(mission, False),
                         "else": record})
        else:
            body += record
    return body




def member_marks():
    """The marks a member's legion missions leave: his own, not the
    legion's (world_missions.role_marks)."""
    forms = (world_missions.TAKEN, world_missions.GOAL_MET, world_missions.HANDED_IN, GIVEN_UP)
    return {form % m[0] for m in MISSIONS for form in forms}


def mission_under_way(state, mission):
    """Whether the role has `mission` under way (the caller holds the lock)."""
    number = mission[0]
    if world_missions.HANDED_IN % number in state.given:
        return False
    if number == GATE_MISSION:
        return world_missions.TAKEN % number in state.given
    return mission[1] == 1 and GIVEN_UP % number not in state.given


def mission_give_up(state, request, reply_type):
    """0x2704 (u32 id): a mission under way that may be given up goes back
    to offered, with 0x271c saying so; any other refused, nothing moves."""
    import game_server
    body = request[12:] if request is not None else b""
    asked = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    mission = next((m for m in MISSIONS if m[0] == asked), None)
    with state.lock:
        # Not under way first (offered, done, handed in or unknown), as the
        # task list's own give-up tells it.
        if mission is None or not mission_under_way(state, mission):
            flag = world_missions.NOT_UNDER_WAY
        elif not MISSION_DETAIL[asked][6]:
            flag = world_missions.MAY_NOT_GIVE_UP
        else:
            flag = 0
            if asked == GATE_MISSION:
                state.given.discard(world_missions.TAKEN % asked)
            else:
                state.given.add(GIVEN_UP % asked)
    if flag:
        return state.refuse(reply_type, world_missions.GIVE_UP_REFUSED[flag], flag)
    state.send_body(reply_type, [])
    state.send(0x271c, game_server.encode_body([{"u16": 1}, {"u8": 1}] + mission_record(mission, False)))


# The accept's refusal of a mission the role cannot take now: under way
# already, done, or handed in (the client shows its own text for the flag).
CANNOT_TAKE, CANNOT_TAKE_TEXT = 1, "You cannot take this task now."


def mission_offered(state, mission):
    """Whether the role may take `mission` (the caller holds the lock):
    offered from the start and not taken, or given up; never once handed in."""
    number = mission[0]
    if world_missions.HANDED_IN % number in state.given:
        return False
    if mission[1] == 0:
        return world_missions.TAKEN % number not in state.given
    return mission[1] == 1 and GIVEN_UP % number in state.given


def mission_accept(state, request, reply_type):
    """0x2702 (u32 id) of a legion mission: an offered one taken (under way
    from then on, the role's); one under way, done or handed in refused
    (CANNOT_TAKE), nothing moves."""
    body = request[12:] if request is not None else b""
    asked = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    mission = next((m for m in MISSIONS if m[0] == asked), None)
    with state.lock:
        allowed = mission is not None and mission_offered(state, mission)
        if allowed:
            if mission[1] == 0:
                state.given.add(world_missions.TAKEN % asked)
            else:
                state.given.discard(GIVEN_UP % asked)
    if not allowed:
        return state.refuse(reply_type, CANNOT_TAKE_TEXT, CANNOT_TAKE)
    state.send_body(reply_type, [])


def accepted_here():
    """The legion's missions its own accept answers (the level-gated one
    the task list's gate answers)."""
    return [m for m in MISSIONS if m[3] <= 1]


def legion_mission_hexes():
    return [m[0].to_bytes(4, "little").hex() for m in MISSIONS]


def mission_details():
    """The detail replies of the legion's missions, by the asked id."""
    offered, taken = [], []
    for number, (name, line, description, gold, exp, rewarded, give_up) in MISSION_DETAIL.items():
        id_hex = number.to_bytes(4, "little").hex()
        conditions = [{"u8": 1}, {"str": line}, {"u8": 0}, {"u8": 0}]
        rewards = ([{"u8": 1}] + world_missions.reward(60 + number) if rewarded else [{"u8": 0}]) + [{"u8": 0}]
        amounts = world_missions.amounts(gold, exp)
        offered.append(success("0x2709", [{"u32": number}, {"str": name}, {"u16": 0}, {"str": description},
                                                {"str": description}] + conditions + amounts + rewards, if_body=id_hex))
        taken.append(success("0x2710", [{"u32": number}, {"str": name}, {"u8": 0}, {"str": description}] + conditions +
                                   [{"str": description}] + amounts + rewards + [{"u8": 0}, {"u8": give_up}],
                                   if_body=id_hex))
    return offered, taken


def page_replies():
    offered, taken = mission_details()
    return {
        # A legion founded at Warden Hale's answers its demesne itself.
        "0x382c": [success("0x382d", [{"state_items": "module:%s:demesne" % MODULE}], unless_state=FOUNDED)],
        "0x382e": [{"do": "world", "op": "module", "module": MODULE, "what": "upgrade", "unless_state": FOUNDED}],
        # Once the role accepted it (0x2702), the gate's mission is under way.
        "0x2733": [success("0x2734", missions())],
        # An offered mission taken once; one under way, done or handed in refused.
        ACCEPT: [{"do": "world", "op": "module", "module": MODULE, "what": "accept", "reply": "0x2703",
                  "if_body": m[0].to_bytes(4, "little").hex()} for m in accepted_here()],
        # A legion mission given up (the task list's others as world_missions answers them).
        "0x2704": [{"do": "world", "op": "module", "module": MODULE, "what": "give up", "reply": "0x2705",
                    "if_body": number} for number in legion_mission_hexes()],
        "0x2708": offered,
        "0x270f": taken,
    }


def replies():
    return {
        # A member once the invitation was accepted (the session keeps it),
        # not after a refusal.
        "0x38fc": [success("0x38fd", [{"u64": 0}], unless_state=IN_ANY),
                   success("0x38fd", own_state(), if_state=JOINED)],
        "0x3824": [success("0x3825", [{"str": NO_LEGION}], 0xFF, unless_state=IN_ANY),
                   success("0x3825", information(), if_state=JOINED)],
        "0x384c": [success("0x384d", []),
                   {"do": "world", "op": "give", "key": ANSWERED[len("given:"):]},
                   {"do": "world", "op": "give", "key": JOINED[len("given:"):], "if_body_end": ACCEPTED},
                   success("0x38f6", own_update(), if_body_end=ACCEPTED),
                   # The members already in the world told he joined.
                   {"do": "world", "op": "module", "module": "world_legion_manage", "what": "joined",
                    "if_body_end": ACCEPTED}],
        "0x3814": [{"do": "world", "op": "module", "module": MODULE, "what": "announce"}],
    }


def loops():
    """The invitation pushed once after arrival (not again in the session,
    answered or not)."""
    return [{"after": "0x2006", "period_ms": PUSH_AFTER_MS, "steps": [[invitation()]]}]


def offers():
    """In a live world the invitation is one of the timed offers, not while
    the role is a member nor once answered: one that ran out unseen (behind
    other questions) comes again later, as any unanswered offer does."""
    return [{"key": "legion", "actions": [invitation(once=False)], "answers": [ANSWER],
             "seconds": INVITE_SECONDS, "unless_state": IN_ANY + "|" + ANSWERED}]


def merge(into):
    extend(into, replies())
    # The task list's give-up answers every mission but the legion's.
    for action in into.get("0x2704", []):
        if action.get("type") == "0x2705" and "if_body" not in action:
            action["unless_body"] = list(action.get("unless_body", [])) + legion_mission_hexes()
    # So does the task list's accept: the legion's own answers its missions.
    for action in into.get(ACCEPT, []):
        if action.get("type") == "0x2703" and "if_body" not in action:
            unless = action.get("unless_body", [])
            action["unless_body"] = ([unless] if isinstance(unless, str) else list(unless)) + [
                m[0].to_bytes(4, "little").hex() for m in accepted_here()]
    extend(into, page_replies())
    for number, _state, _kind, level, _progress, _name in MISSIONS:
        if level > 1:
            world_missions.gate_accept(into, number, level)
    return world_missions.add_hand_ins(into, {number: (gold, exp, rewarded) for number, (
        _name, _line, _description, gold, exp, rewarded, _give_up) in MISSION_DETAIL.items()})


# For a test's control port: the invitation now, rather than after the
# still world's wait (it comes once a login either way).
PUSHES = {"invite": lambda: [invitation()]}

if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
