"""The sample world's hall of heroes, merged into world.py's script
(--heroes).

Written from the wire layouts of the hall-of-heroes messages (modules 0x43
and 0xd0). A robot record is u32 id, name, u8 profession, u8 level, u32
points, title, i32 rank (from 0), u32 "sl"; the challenge list adds u8
challenged and two u8 frame flags, the defence records u8 challenged, i8
points moved and u32 minutes ago. The own standing is u32 points, title,
i32 rank, u32 "sl".

  0x4340 challenge list -> 0x4341: own points and title, the ladder title,
                           u16 ladder experience of 200 (50 at first,
                           moving with the own points), the rank, u8 3
                           challenges, i32 countdown 3725, chest states
                           (1 claimable, 0, 2 claimed) and icons, own "sl",
                           the twelve ROBOTS (five, five, two), the ladder
                           text
  0x4342 defence list   -> 0x4343: i32 3, the DEFENCES, the own standing
  0xd032 ranking        -> 0xd033: u8 6, the RANKING (the player sixth, by points),
                           the own standing
  0x4346 refresh asked  -> 0x4347: REFRESH_QUESTION
  0x4349 refresh        -> 10 diamonds taken, 0x434a: REFRESHED, then
                           0x4341 with the robots of the second set, which
                           the session keeps; short of them 0x434a flag 1
  0x434b claim (u8 g)   -> 0x434c: u8 g, the chest claimed for the session;
                           one not claimable (not earned, or claimed)
                           flag 1 and why
  0x434f chest contents -> 0x670d: the chest's item detail
  0xd031 challenge (u8 kind, u32 index, u8 confirm)
         confirm 0      -> 0xd035: FEE_QUESTION
         confirm 1      -> the fee taken (20 gold); 0x4344: u8 5 seconds;
                           the sample map as the fight (scene kind 10,
                           under the hall's own name and number) with
                           its units; 0x4348: outcome 0, own points +12
                           (1252 after the first), the challenged robot
                           (of the challenge page, its second set, the
                           ranking or the defence page) with its points
                           12 less, the change 12, the new title. The session's points,
                           ladder experience, title and challenges left move with it.
         no challenge left, or short of the fee
                        -> 0xd034: why
  0x434d leave the fight-> the sample map as the player left it

With --heroes the tracker also lists the mission "Hall of Heroes", whose
function target 13 is the HUD's hall-of-heroes entry, and its detail
(0x270f -> 0x2710, 0x2708 -> 0x2709 alike) answers the mission list's
row (merge_task).
"""

import sys

import world_base
from world_base import extend, success
import world_events
import world_maps
import world_missions
import world_people
import world_soul

FIGHT_KIND = world_maps.HEROES_KIND
# (points, title, rank from 0, sl)
SELF = (1240, "Knight", 5, 7)
LADDER_TITLE = "Bronze ladder"
LADDER_TEXT = "Top of the ladder"
EXPERIENCE = (50, 200)
CHALLENGES = 3
COUNTDOWN = 3725
CHESTS = ((1, 5101), (0, 5102), (2, 5103))
# The hall's ladder: robots are copies of the world's players
# (world_people.py), each with that player's name, profession and level, the
# strongest highest; their points fall with their place, and the player's own
# row stands at its rank among them (points above every robot below it, the
# few won fights of a day included).
LADDER_SIZE = 27
LADDER_TOP = (1640, 1580, 1500, 1320, 1290)
BELOW_OWN_TOP, BELOW_OWN_STEP = 1230, 20
TITLES = ((2, "Champion"), (3, "Hero"), (6, "Knight"), (12, "Squire"))
# The sl values of the first places; the rest have none yet.
SL = (9, 8, 8, 5, 4, 7, 6, 2, 3, 1, 1)
ROBOT_IDS = 9001


def ladder_players():
    """The players the hall keeps a robot of, in ladder order."""
    pool = [p for p in world_people.people(world_people.RANKED) if p.level >= 12]
    return sorted(pool, key=lambda p: (-p.level, p.role))[:LADDER_SIZE]


def title(rank):
    return next((t for below, t in TITLES if rank < below), "Page")


def ladder():
    """(id, name, profession, level, points, title, rank, sl) of each robot,
    by rank; the own rank (SELF's) is left to the player."""
    own = SELF[2]
    out = []
    for i, p in enumerate(ladder_players()):
        rank = i if i < own else i + 1
        points = LADDER_TOP[i] if i < own else BELOW_OWN_TOP - BELOW_OWN_STEP * (i - own)
        out.append((ROBOT_IDS + i, p.name, p.profession, p.level, points, title(rank), rank,
                    SL[rank] if rank < len(SL) else 0))
    return out


def _flags(rows, flags):
    return [r + f for r, f in zip(rows, flags)]


LADDER = ladder()
# (id, name, profession, level, points, title, rank, sl, challenged, frame flag 1, frame flag 2):
# the two robots just above the player and the ten below; the second set
# the twelve below those.
ROBOT_FLAGS = [(0, 0, 1), (1, 1, 1), (0, 0, 0), (0, 1, 0), (0, 0, 0), (0, 0, 0), (0, 1, 1), (0, 0, 0),
               (0, 0, 0), (0, 1, 0), (0, 0, 0), (0, 0, 0)]
ROBOTS = _flags(LADDER[SELF[2] - 2:SELF[2] + 10], ROBOT_FLAGS)
SECOND_SET = _flags([(9100 + i,) + r[1:] for i, r in enumerate(LADDER[SELF[2] + 10:SELF[2] + 22])],
                    [(0,) + f[1:] for f in ROBOT_FLAGS])
# (id, name, profession, level, points, title, rank, sl, challenged, points moved, minutes ago):
# robots of players who challenged the player's own.
DEFENCE_FLAGS = {2: (0, 5, 12), 6: (0, -3, 90), 9: (1, -4, 300)}
DEFENCES = [(9200 + r[0] - ROBOT_IDS,) + r[1:] + DEFENCE_FLAGS[r[6]] for r in LADDER if r[6] in DEFENCE_FLAGS]
# (id, name, profession, level, points, title, rank, sl): the first five
# places, then the player's own row (OWN_ROW): the entered role's id and name.
RANKING = LADDER[:SELF[2]] + [(None, None, None, None, 1240, "Knight", 5, 7)]
REFRESH_QUESTION = "Call a new set of robots for 10 diamonds?"
REFRESHED = "A new set of robots stands ready."
FEE_QUESTION = "This challenge costs 20 gold. Fight?"
COUNTDOWN_SECONDS = 5
# outcome, own points, own change, opponent (the first robot of the
# challenge list), opponent points, opponent change, new title
RESULT = (0, 1252, 12, ROBOTS[0][1], 1308, 12, "Knight of the Hall")
CHEST_ITEM = ("Hero's Chest", world_base.CHEST_ICON)
# The tracker's mission: id, name, condition.
TASK = (106, "Hall of Heroes", "Challenge a hero's robot")
# Its detail: progress, description, gold, experience, may be given up.
TASK_DETAIL = ("Win a bout against a hero's robot.", "The heroes of the realm wait in the hall.", 0, 50, 0)
HALL_FUNCTION = 13
HALL_LEVEL = 32


# The session's standing (world_state.py's counts, state_settings): the
# points, the ladder experience and the challenges left move with each won
# fight; the title is the result's from the first win on.
POINTS = {"state": "hall_points", "as": "u32"}
LADDER_EXPERIENCE = {"state": "hall_experience", "as": "u16"}
WON = "given:hall won"
NEW_ROBOTS = "hall new robots"
FEE = 20
REFRESH_PRICE = 10
NO_CHALLENGE = "No challenges are left today."
FEE_SHORT = "This challenge costs 20 gold, and you have less."
REFRESH_SHORT = "A new set of robots costs 10 diamonds, and you have less."
CHEST_NOT_EARNED = "This chest is not earned yet."
CHEST_CLAIMED = "This chest is claimed already."


def counters():
    """The hall's counts a session starts with."""
    return {"hall_points": SELF[0], "hall_experience": EXPERIENCE[0], "hall_challenges": CHALLENGES}


def _s(text):
    return {"str": text}


def own_title():
    return {"pick_state": WON, "then": [_s(RESULT[6])], "else": [_s(SELF[1])]}


def chest_key(group):
    return "hall chest %d" % group


def robot(r, challenged=None, defence=None, frames=None):
    rid, name, profession, level, points, title, rank, sl = r[:8]
    # A row without an id is the player's: the entered role's, of its
    # profession and at its level.
    if rid is not None:
        out = [{"u32": rid}, _s(name), {"u8": profession}, {"u8": level}, {"u32": points}, _s(title)]
    else:
        out = [{"state": "role", "as": "u32"}, {"state": "name"}, {"state": "profession", "as": "u8"},
               {"state": "level", "as": "u8"}, POINTS, own_title()]
    out += [{"u32": rank & 0xFFFFFFFF}, {"u32": sl}]
    if challenged is not None:
        out.append({"u8": challenged})
    if defence is not None:
        moved, minutes = defence
        out += [{"u8": moved & 0xFF}, {"u32": minutes}]
    if frames is not None:
        out += [{"u8": frames[0]}, {"u8": frames[1]}]
    return out


def own():
    _points, _title, rank, sl = SELF
    return [POINTS, own_title(), {"u32": rank & 0xFFFFFFFF}, {"u32": sl}]


def chest_state(group):
    state = CHESTS[group][0]
    return {"pick_state": "given:" + chest_key(group), "then": [{"u8": 2}], "else": [{"u8": state}]}


def robot_list(robots):
    body = [{"u8": len(robots)}]
    for r in robots:
        body += robot(r, challenged=r[8], frames=(r[9], r[10]))
    return body


def challenge_list(robots=None):
    """The challenge page as the session stands: its points, title,
    challenges left, chests, and the set of robots it was last dealt."""
    _points, _title, rank, sl = SELF
    body = [POINTS, own_title(), _s(LADDER_TITLE), LADDER_EXPERIENCE, {"u16": EXPERIENCE[1]},
            {"u32": rank}, {"state": "hall_challenges", "as": "u8"}, {"u32": COUNTDOWN}]
    body += [chest_state(g) for g in range(len(CHESTS))] + [{"u16": icon} for _state, icon in CHESTS]
    body.append({"u32": sl})
    if robots is not None:
        body += robot_list(robots)
    else:
        body.append({"pick_state": "given:" + NEW_ROBOTS, "then": robot_list(SECOND_SET),
                     "else": robot_list(ROBOTS)})
    return body + [_s(LADDER_TEXT)]


def defence_list():
    body = [{"u32": len(DEFENCES)}]
    for r in DEFENCES:
        body += robot(r, challenged=r[8], defence=(r[9], r[10]))
    return body + own()


def ranking():
    body = [{"u8": len(RANKING)}]
    for r in RANKING:
        body += robot(r)
    return body + own()


def result():
    # The own points as the won fight left them.
    outcome, _points, change, name, other, other_change, new_title = RESULT
    return [{"u8": outcome}, POINTS, {"u32": change & 0xFFFFFFFF}, _s(name), {"u32": other},
            {"u32": other_change & 0xFFFFFFFF}, _s(new_title)]


def opponent(state, body):
    """The robot a challenge (u8 list kind, u32 index, u8 confirm) named:
    of the challenge page (kind 0; the second set once called), the ranking
    (1) or the defence page (2); the challenge page's first robot for an
    index past its list or the player's own row."""
    kind = body[0] if body else 0
    index = int.from_bytes(body[1:5], "little") if len(body) >= 5 else 0
    rows = {1: RANKING, 2: DEFENCES}.get(kind, SECOND_SET if NEW_ROBOTS in state.given else ROBOTS)
    robot = rows[index] if index < len(rows) else None
    return robot if robot is not None and robot[1] is not None else ROBOTS[0]


def run(state, action, request, reply_type):
    """The won fight's result: the challenged robot by name, its points
    less what the player won, the own points as the fight left them."""
    import game_server
    body = request[12:] if request is not None else b""
    outcome, _points, change, _name, _other, other_change, new_title = RESULT
    robot = opponent(state, body)
    fields = [{"u8": outcome}, POINTS, {"u32": change & 0xFFFFFFFF}, _s(robot[1]),
              {"u32": max(0, robot[4] - other_change)}, {"u32": other_change & 0xFFFFFFFF}, _s(new_title)]
    state.send(reply_type, game_server.encode_body(fields, request, state))


def chest_detail():
    import world_items
    name, icon = CHEST_ITEM
    return world_items.detail(name, 0, 3, icon=icon, level=-1, text="Opens into gold and a potion.")


def refused(text, kind="0xd034", **when):
    return dict({"do": "failure", "type": kind, "text": text}, **when)


def fight():
    """The challenge: refused without a challenge left or the fee; asked,
    or (confirmed) the fee taken, the countdown, the fight's map and its
    result, which moves the session's standing."""
    afford = "at_least:gold:%d" % FEE
    won = [success("0x4344", [{"u8": COUNTDOWN_SECONDS}])] + world_events.map_entry(FIGHT_KIND) + [
        {"do": "world", "op": "give", "key": WON[len("given:"):]},
        # The ladder's bar gains what the points gain.
        {"do": "world", "op": "count", "counts": {"hall_points": RESULT[2], "hall_experience": RESULT[2],
                                                  "hall_challenges": -1}},
        {"do": "world", "op": "module", "module": "world_heroes", "reply": "0x4348"}]
    return [refused(NO_CHALLENGE, unless_state="hall_challenges"),
            success("0xd035", [_s(FEE_QUESTION)], if_body_end="00", if_state="hall_challenges"),
            refused(FEE_SHORT, if_body_end="01", if_state="hall_challenges", unless_state=afford),
            {"do": "world", "op": "pay", "price": FEE, "currency": "gold", "if_body_end": "01",
             "if_state": ["hall_challenges", afford], "then": won}]


def refresh():
    """A new set of robots for its diamonds: kept for the session (a list
    asked later, after a fight, is the new set)."""
    return [{"do": "world", "op": "pay", "price": REFRESH_PRICE, "currency": "diamonds", "reply": "0x434a",
             "text": REFRESHED, "lacking": REFRESH_SHORT,
             "then": [{"do": "world", "op": "give", "key": NEW_ROBOTS}, success("0x4341", challenge_list())]}]


def claim(group):
    """A claimable chest once; a claimed or unearned one refused with why."""
    when = {"if_body": "%02x" % group}
    key = chest_key(group)
    if CHESTS[group][0] != 1:
        return [refused(CHEST_CLAIMED if CHESTS[group][0] == 2 else CHEST_NOT_EARNED, "0x434c", **when)]
    return [refused(CHEST_CLAIMED, "0x434c", if_state="given:" + key, **when),
            dict(success("0x434c", [{"u8": group}], **when), unless_state="given:" + key, once=key)]


def replies():
    return {
        "0x4340": [success("0x4341", challenge_list())],
        "0x4342": [success("0x4343", defence_list())],
        "0xd032": [success("0xd033", ranking())],
        "0x4346": [success("0x4347", [_s(REFRESH_QUESTION)])],
        "0x4349": refresh(),
        "0x434b": [a for g in range(len(CHESTS)) for a in claim(g)],
        "0x434f": [success("0x670d", chest_detail())],
        "0xd031": fight(),
        "0x434d": world_events.home(),
    }


def task_record():
    number, name, condition = TASK
    return [{"u32": number}, {"u8": 1}, {"u8": 1}, {"u8": 5}, {"u8": 1}, _s(name), {"u8": 1}, _s(condition),
            {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u16": HALL_FUNCTION}]


def merge_task(into):
    """The tracker's task list (0x271b) gains the hall's mission, and the
    player's level is told again: the session's role has the level the
    hall asks (HALL_LEVEL, above text 6/548 of the sample: 30)."""
    def add(body):
        if "pick_state" in body[0]:
            # Each of the lists the session's world picks from.
            add(body[0]["then"])
            add(body[0]["else"])
            return
        body[0] = {"u16": body[0]["u16"] + 1}
        body += task_record()

    for action in into.get("0x271a", []):
        if action.get("type") == "0x271b" and action.get("body"):
            add(action["body"])
    into.setdefault("0x271a", []).append(world_soul.level_up())
    # The mission list asks the detail of the row a player taps.
    details = {TASK[0]: (TASK[1], TASK[2]) + TASK_DETAIL}
    offered, taken = world_missions.detail_replies(details)
    into.setdefault("0x2708", []).extend(offered)
    into.setdefault("0x270f", []).extend(taken)
    return world_missions.add_hand_ins(into, world_missions.promises(details))


def merge(into):
    extend(into, replies())
    return merge_task(into)


# A fight's result as the fight's map hands it over, for a test that
# opens the result window without the fight.
PUSHES = {
    "result": lambda: [success("0x4348", result())],
}


if __name__ == "__main__":
    # With a push's name, that push; else the module's answers.
    sys.exit(world_base.print_pushes(sys.argv, PUSHES) if len(sys.argv) > 1 else world_base.print_replies(replies()))
