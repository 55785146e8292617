"""The sample world's activities (--activities), merged into world.py's
script: the activity list of HUD button 1, joining, and the quiz.

Written from the wire layouts of the activity and quiz messages. An
activity is u32 id, u16 icon, name, description, extra text, level text,
u8 join kind, time text, u8 spare, u8 times max, u8 times done, u16 join
button picture, reward text, u32 value A, u32 value B, u8 n rewards (u32
item, u32 icon, u16 count, u8 quality), u8 badge, u8 time mode, u32
seconds left, u32 threshold.

  0x3c04 activity button -> 0x3c05: empty (the list opens)
  0x3c09 reward's detail -> 0x3c0a: a listed activity's reward item (u32
                            the activity, u32 the item), the catalogue's
                            item of that id; another pair refused
  0x3c00 available view  -> 0x3c01: u16 9, the walk, the quiz, the text,
                            the counting activities, the wishing well, the
                            world boss, the seal battle, the endless trial
                            and the snow battle
  0x3c02 all view        -> 0x3c03: u16 11, the first four, the stable and
                            the sign-in, then the last five
  0x3c06 join, u32 id    -> 0x3c07 by the activity's kind: the walk (kind 1)
                            u8 map 1, u16 10, u16 8; the quiz, stable and
                            sign-in (kind 2) u8 window 3, 5 or 12, u8 page 0;
                            the text (kind 3) the elder's word, u8 1 (a
                            pop-up); the counting one (kind 1) refused: flag
                            1, "The boss has not woken yet."; the wishing
                            well (kind 2) u8 window 14, u8 page 0: the
                            well opens and asks 0x7801; the world boss
                            (kind 8) empty: the client asks for the boss's
                            map (0x6900); the seal battle (kind 5), the
                            endless trial (kind 9) and the snow battle
                            (kind 10), each empty: the client asks to join
                            (0x6500, 0x6c50, 0x7000)
  0x6200 questions       -> 0x6201: u8 0, u8 0, u8 start at once 0, the
                            confirmation, a second text, u8 countdown 3, u8
                            10 s a question, u32 50, u32 5, u8 3 questions
                            (text, u8 n, n answers: text, u8 mark)
  0x6202 result, u8 right, u8 missed, u32 experience
                         -> 0x3505 the experience the world counts for
                            them (50 a right answer, 5 a missed one; the
                            client's own figure is not taken on trust),
                            then 0x6203: empty. Once a question set: a
                            result with no set out, or with more answers
                            than the set asked, is refused (flag 1, why)
                            and gives nothing

Where those joins lead, the well's open and wishes (0x7801, 0x7803), the
seal battle's, the trial's and the snow battle's joins (0x6500, 0x6c50,
0x7000) and the seal battle's way out (0x6504: world_events.py's answers)
and the boss's map (0x6900: world_dungeons.py's) are answered by `complete` in a world that has no --events or --dungeons:
until its open reply the well draws nothing, so a join left unanswered
there looks like a join the server never answered.
"""

from world_base import success, u32_hex
import world_dungeons
import world_events

WALK, QUIZ, STABLE, SIGN_IN, TEXT, COUNTING = 101, 102, 103, 104, 105, 106
WELL, WORLD_BOSS = 107, 108
SEAL, TRIAL, SNOW = 109, 110, 111
# The joins that read nothing: the client then asks for the event itself.
ASKING = (WORLD_BOSS, SEAL, TRIAL, SNOW)
WALK_TARGET = (1, 10, 8)
WINDOWS = {QUIZ: 3, STABLE: 5, SIGN_IN: 12, WELL: 14}
ELDER = "The elder says: come back at dusk, the moon festival begins."
REFUSED = "The boss has not woken yet."
# id, icon, name, description, extra, level, kind, time, max, done, button,
# reward text, value A, value B, rewards, badge, time mode, seconds, threshold
ACTIVITIES = {
    WALK: (WALK, 1, "Meadow Walk", "Walk to the old well in the meadow.", "Once a day.", "Lv 1+", 1, "All day",
           1, 0, 1, "Experience and gold", 1200, 300, [(5001, 3, 2, 3)], 1, 0, 5400, 0),
    QUIZ: (QUIZ, 2, "Daily Quiz", "Answer three questions against the clock.", "Right answers earn more.",
           "Lv 5+", 2, "12:00-22:00", 3, 1, 2, "Experience", 500, 0,
           [(1001, 1, 1, 1), (1101, 2, 1, 2), (5001, 3, 5, 3), (5002, 3, 2, 4), (1201, 1, 1, 5)], 0, 1, 50, 120),
    TEXT: (TEXT, 5, "Elder's Word", "Hear what the elder has to say.", "", "Lv 1+", 3, "Any time", 0, 0, 1,
           "", 0, 0, [], 2, 2, 86400, 0),
    COUNTING: (COUNTING, 6, "Boss Hunt", "The meadow boss wakes at night.", "Bring friends.", "Lv 10+", 1,
               "20:00-21:00", 2, 0, 3, "A rare drop", 0, 800, [(1201, 1, 1, 5)], 0, 0, 3900, 0),
    STABLE: (STABLE, 3, "Stable Visit", "Care for your mount at the stable.", "", "Lv 20+", 2, "All day", 1, 0,
             1, "Mount food", 0, 0, [(5002, 3, 3, 2)], 0, 3, 86400, 0),
    SIGN_IN: (SIGN_IN, 4, "Daily Sign-in", "Sign in every day for a gift.", "Seven days make a chest.", "Lv 1+",
              2, "All day", 1, 1, 2, "A daily gift", 0, 0, [], 0, 2, 86400, 0),
    WELL: (WELL, 7, "Wishing Well", "Toss a coin and wish: the cards turn up prizes.",
           "Every wish fills the milestone bar.", "Lv 1+", 2, "All day", 0, 0, 1, "A prize card a wish", 0, 0,
           [(5001, 3, 1, 3)], 0, 2, 86400, 0),
    # The fall pays gold by the place alone (world_boss_together.REWARDS,
    # the first place's value B), so the row lists no item.
    WORLD_BOSS: (WORLD_BOSS, 8, "World Boss", "The world boss rages: fight it with every hero.",
                 "The ranking shows who hit hardest.", "Lv 1+", 8, "All day", 1, 0, 2, "Gold by damage", 0, 2000,
                 [], 0, 2, 86400, 0),
    SEAL: (SEAL, 9, "Seal Battle", "Hold the seal stones against the other side.",
           "The balance shows who leads.", "Lv 1+", 5, "All day", 1, 0, 2, "Honour", 0, 1500, [], 0, 2, 86400, 0),
    TRIAL: (TRIAL, 10, "Endless Trial", "Fight wave after wave in the trial's hall.",
            "Potions from its shop help.", "Lv 1+", 9, "All day", 1, 0, 2, "Gold by waves", 0, 1000, [], 0, 2,
            86400, 0),
    SNOW: (SNOW, 11, "Snow Battle", "Sign up: two teams throw snowballs.", "The invitation comes when it starts.",
           "Lv 1+", 10, "All day", 1, 0, 2, "Snow gifts", 0, 0, [], 0, 2, 86400, 0),
}
AVAILABLE = [WALK, QUIZ, TEXT, COUNTING, WELL, WORLD_BOSS, SEAL, TRIAL, SNOW]
ALL = [WALK, QUIZ, STABLE, SIGN_IN, TEXT, COUNTING, WELL, WORLD_BOSS, SEAL, TRIAL, SNOW]

CONFIRM = "The quiz starts now: three questions, ten seconds each. Ready?"
COUNTDOWN, SECONDS, RIGHT_EXP, MISS_EXP = 3, 10, 50, 5
# question, [(answer, mark)]: mark 1 right, 2 taken when the time runs out
QUESTIONS = [
    ("Which gate faces the sunrise?", [("The east gate", 1), ("The west gate", 0), ("The north gate", 0),
                                        ("I do not know", 2)]),
    ("What does Old Tamsin tell?", [("Stories", 1), ("Prices", 0), ("I do not know", 2)]),
    ("How many legs has a pillbug?", [("Fourteen", 1), ("Six", 0), ("I do not know", 2)]),
]


def activity(a):
    (i, icon, name, about, extra, level, kind, time, most, done, button, reward, value_a, value_b, rewards,
     badge, mode, seconds, threshold) = a
    body = [{"u32": i}, {"u16": icon}, {"str": name}, {"str": about}, {"str": extra}, {"str": level},
            {"u8": kind}, {"str": time}, {"u8": 0}, {"u8": most}, {"u8": done}, {"u16": button},
            {"str": reward}, {"u32": value_a}, {"u32": value_b}, {"u8": len(rewards)}]
    for item, item_icon, count, quality in rewards:
        body += [{"u32": item}, {"u32": item_icon}, {"u16": count}, {"u8": quality}]
    # The seconds left run on the session's one clock: every list tells
    # the same moment, whenever it is asked.
    return body + [{"u8": badge}, {"u8": mode}, {"state": "countdown:%d" % seconds, "as": "u32"},
                   {"u32": threshold}]


def activity_list(ids):
    body = [{"u16": len(ids)}]
    for i in ids:
        body += activity(ACTIVITIES[i])
    return body


def questions():
    body = [{"u8": 0}, {"u8": 0}, {"u8": 0}, {"str": CONFIRM}, {"str": ""}, {"u8": COUNTDOWN}, {"u8": SECONDS},
            {"u32": RIGHT_EXP}, {"u32": MISS_EXP}, {"u8": len(QUESTIONS)}]
    for text, answers in QUESTIONS:
        body += [{"str": text}, {"u8": len(answers)}]
        for answer, mark in answers:
            body += [{"str": answer}, {"u8": mark}]
    return body


def joins():
    out = [success("0x3c07", [{"u8": WALK_TARGET[0]}, {"u16": WALK_TARGET[1]}, {"u16": WALK_TARGET[2]}],
                         if_body=u32_hex(WALK))]
    for i, code in WINDOWS.items():
        out.append(success("0x3c07", [{"u8": code}, {"u8": 0}], if_body=u32_hex(i)))
    out.append(success("0x3c07", [{"str": ELDER}, {"u8": 1}], if_body=u32_hex(TEXT)))
    out.append(success("0x3c07", [{"str": REFUSED}], 1, if_body=u32_hex(COUNTING)))
    # These joins read nothing: the client then asks for the event itself.
    for i in ASKING:
        out.append(success("0x3c07", if_body=u32_hex(i)))
    return out


def replies():
    return {
        "0x3c04": [success("0x3c05")],
        "0x3c00": [success("0x3c01", activity_list(AVAILABLE))],
        "0x3c02": [success("0x3c03", activity_list(ALL))],
        "0x3c06": joins(),
        "0x6200": [{"do": "world", "op": "module", "module": "world_activities", "what": "quiz_set"},
                   success("0x6201", questions())],
        "0x6202": [{"do": "world", "op": "module", "module": "world_activities", "what": "quiz_result"}],
        "0x3c09": reward_details(),
    }


NO_QUIZ = "There is no quiz to report."
BAD_QUIZ = "That quiz asked fewer questions."


# ---- the quiz's session data (world_state.py's modules["world_activities"])

def _quiz(state):
    return state.modules.setdefault("world_activities", {"quiz_out": False, "quizzes": 0})


def items(state, what):
    raise ValueError("the activities hold no list %r" % what)


def value(state, name):
    if name == "quizzes":
        return _quiz(state)["quizzes"]
    raise ValueError("the activities hold no value %r" % name)


def run(state, action, request, reply_type):
    """"quiz_set": a question set handed out; "quiz_result": its result
    counted once, the experience the world's own sum of the answers."""
    what = action.get("what")
    if what == "quiz_set":
        with state.lock:
            _quiz(state)["quiz_out"] = True
        return
    if what != "quiz_result":
        raise ValueError("the activities do no %r" % what)
    body = request[12:] if request is not None else b""
    right, missed = (body[0], body[1]) if len(body) >= 6 else (0, 0)
    with state.lock:
        quiz = _quiz(state)
        out = quiz["quiz_out"] and len(body) >= 6
        whole = right + missed <= len(QUESTIONS)
        if out and whole:
            quiz["quiz_out"] = False
            quiz["quizzes"] += 1
    if not out or not whole:
        state.refuse(0x6203, NO_QUIZ if not out else BAD_QUIZ)
        return
    state.run({"op": "exp", "amount": right * RIGHT_EXP + missed * MISS_EXP})
    state.send(0x6203, b"")


NO_REWARD = "That activity offers no such reward."
ACTIVITY_GONE = "That activity is over."


def reward_details():
    """A listed activity's reward item (0x3c09: u32 the activity, u32 the
    item) -> 0x3c0a: the catalogue's item of that id; any other pair
    refused."""
    import world_bag
    import world_base
    import world_items
    # The piece as the player's bag and gear show it: its picture the
    # catalogue's, its quality the one it has there.
    held = {entry[1]: entry[6] for entry in world_bag.BAG + world_bag.WORN + [world_bag.NEW_IN_BAG]}
    asked = {}
    for activity in ACTIVITIES.values():
        # Asked for by the activity and the item: the one stack the list
        # shows, its count on the icon as the bag's record of it would read.
        for item, _icon, count, quality in activity[14]:
            asked[u32_hex(activity[0]) + u32_hex(item)] = world_items.detail(world_base.ITEMS[item][0], 0,
                                                                            held.get(item, quality), count=count)
    answers = [success("0x3c0a", fields, if_body=prefix) for prefix, fields in sorted(asked.items())]
    refusal = success("0x3c0a", [{"str": NO_REWARD}], 1)
    refusal["unless_body"] = sorted(asked)
    return answers + [refusal]


def merge(into):
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into


def follow_ups():
    """The answers of the requests the well's, the world boss's and the
    other events' joins lead to, as their own modules give them."""
    events = world_events.event_replies()
    # The events' joins and the requests of the maps they lead to (the
    # snow battle's, the trial's with its shop and its way out).
    maps = dict(world_events.replies(), **world_events.join_replies())
    return dict(maps, **{"0x7801": events["0x7801"], "0x7803": events["0x7803"],
                         "0x6900": world_dungeons.event_replies()["0x6900"],
                         "0x6902": world_dungeons.boss_leave()})


def complete(into):
    """Once every module of the world is merged: the follow-ups no module
    answered, so that each row of the list leads somewhere."""
    for request, actions in follow_ups().items():
        if not into.get(request):
            into[request] = actions
    return into
