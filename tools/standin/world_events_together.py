"""The events one for every player who joined them, whichever link he plays
from (world_events.py's joins lead here): the seal battle's hall, the snow
battle's field and the quiz's hall are maps the players there share
(world_maps.TOGETHER_KINDS: each sees the others, arrivals stand apart,
world_together.py's places), and in a live world the snow battle is one
match for every link's player in it:

  0x7003 u8 1, the join (live)
      -> with no match on: a new one, both teams at 0, its end the
         battle's length on (world_events.SNOW_SECONDS); with one on: that
         match, its scores as they stand and its end moment in the
         joiner's login seconds (counted from the last map entry he was
         sent, the snow field's: the client's loading scene starts its
         login clock again at each map change); the "Snowballs fly in"
         countdown (0x7006) with what is left of the match's own, none once
         it ran out. The other team scores one every RED_EVERY s of the
         match's clock, and every board in the match hears it then
         (0x7011)
  0x9102, a skill use on the snow field (a snowball; unit id, u32 skill)
      -> one for the players' team and one for the thrower; every player
         in the match 0x7011 (u32 team, u32 other team). A monster of the
         world's fights that it hits falls: 0x9903 to every player in the
         match, and it stands again KNOCKED_SECONDS later (0x9007, then its
         0x9006 entry), so the default attack the snowball button is ends
         with the throw instead of pelting a foe that never falls; one
         thrown at a monster still down scores nothing and tells the
         thrower it is down. After the end a snowball scores nothing and
         is no blow of the world's fights either (the player is still on
         the field, the result window open)
  the match's end, one moment on the match's own clock
      -> to every player still in the match: 0x7011 the final scores,
         then 0x7005: u32 1, u8 0 won (team not behind) / 1 lost, the
         fighters: every link's player who joined, by his snowballs (the
         first to join first among equals), the won match's best scorers
         MVP, then the made-up mates (world_events.MATES) scored from the
         team's total as a player alone has always seen them; the rewards
  0x7009, the leave
      -> the player is out of the match: no more boards nor a result; his
         snowballs stay on the team's score and his row on the others'

The seal battle's three values are the event's, the same for everyone
who joined, and so is its "Seal breaks in" countdown (0x6506) in a live
world: the first join while none runs starts it, a later one is told what
is left of it (a join after it ran out starts the next).

The quiz of a live world is one quiz for every link's player who joins
while its question is still open, on the quiz's own clock (its panel
counts the start and the answer time down, and marks the right cell):

  0x6f03 u8 1, the join (live)
      -> with no quiz on, or the one on already decided: a new one (its
         invitation, 0x6f02, to every other player in the world who has
         not answered it yet, at his next free moment), its
         question QUIZ_QUESTION_AT s on and its round QUIZ_ROUND_AT s on
         (world_events); before its question: 0x6f05 the start with the
         whole seconds left until it (the box's seconds no more than
         those); after it: the question 0x6f06 with the answer seconds
         left (at least 1)
  the question's moment
      -> 0x6f06 to every player in the quiz who joined before it
  the round's moment
      -> each player still in the quiz his own result by the cell he
         stands on (world_events.quiz_round: right, his reward; wrong,
         removed), his end on his session's clock after it
  0x6f08 / 0x6f09, the leave
      -> out of the quiz: no question nor round for him
Nothing the quiz sends counts another player.

The match lives on the server (Server.duels["snow battle"], under this
module's lock) with its own clock (a thread of the match: the other
team's points and the end, whoever joined first and whoever is still
connected); a session without a server keeps its own.
"""

import struct
import threading
import time

from game_server import UNIT_DEAD, UNIT_ENTER, UNIT_LEAVE, encode_body
from game_server import encode_string as _string
import world_events
from world_together import key as _key

BOOK = "snow battle"
SNOW_SCORES, SNOW_END, SNOW_RESULT = world_events.SNOW_SCORES, world_events.SNOW_END, world_events.SNOW_RESULT
SNOW_COUNTDOWN = 0x7006
# How long a monster a snowball hit lies in the snow.
KNOCKED_SECONDS = 5.0
# The match's clock wakes at least this often to see whether the world stopped.
_CLOCK_SLICE = 0.25
_lock = threading.Lock()


def _server(state):
    server = getattr(getattr(state, "conn", None), "server", None)
    return server if server is not None and hasattr(server, "duels") else None


def _books(state):
    server = _server(state)
    if server is not None:
        return server.duels
    with state.lock:
        if not hasattr(state, "snow_book"):
            state.snow_book = {}
        return state.snow_book


def _name(state):
    return state.value("name") or "You"


def _red(match, now=None):
    """The other team's score: one every `every` seconds of the match."""
    now = time.monotonic() if now is None else now
    elapsed = min(now, match["end"]) - match["start"]
    return max(0, int(elapsed / match["every"] + 1e-6)) if match["every"] > 0 else 0


def _scores(match, now=None):
    return match["green"], _red(match, now)


def _in_match(state, match):
    with state.lock:
        return state.snow is not None and state.snow.get("match") is match


def _connected(state):
    conn = getattr(state, "conn", None)
    return conn is None or not getattr(conn, "closed", False)


def _players(match):
    """The sessions still in the match: joined, not left, still connected."""
    return [p["session"] for p in match["fighters"].values()
            if p["in"] and _connected(p["session"]) and _in_match(p["session"], match)]


def _tell(sessions, msg_type, body):
    for session in sessions:
        session.send(msg_type, body)


def login_seconds(state, now):
    """Seconds of the client's login clock: its loading scene starts it
    again at each map change, so it counts from the last map entry sent
    (not from the connection: the login, the role page and the maps before
    come first)."""
    with state.lock:
        since = getattr(state, "map_since", None)
    return int(now - (since if since is not None else state.started))


def _countdown_left(match, now):
    """Whole seconds left of the match's start countdown (0: ran out)."""
    seconds = world_events.COUNTDOWN[0]
    left = match["start"] + seconds - now
    return int(left + 0.999) if left > 0 else 0


def snow_start(state):
    """The join of a live world's snow battle: into the match on, or a new
    one (with its clock); the joiner's board, end moment and countdown."""
    length = world_events._event_seconds(state, "snow", world_events.SNOW_SECONDS)
    every = world_events._event_seconds(state, "snow_red", world_events.RED_EVERY)
    now = time.monotonic()
    key, name = _key(state), _name(state)
    books = _books(state)
    server = _server(state)
    fresh = False
    with _lock:
        match = books.get(BOOK)
        if match is None or now >= match["end"]:
            match = books[BOOK] = {"start": now, "end": now + length, "every": every, "green": 0,
                                   "fighters": {}, "down": {}, "over": False}
            fresh = True
        mine = match["fighters"].get(key)
        if mine is None:
            mine = match["fighters"][key] = {"name": name, "score": 0, "first": len(match["fighters"])}
        mine.update(session=state, name=name, **{"in": True})
        green, red = _scores(match, now)
        left = match["end"] - now
        countdown = _countdown_left(match, now)
    with state.lock:
        state.snow = {"match": match}
    state.send(SNOW_SCORES, struct.pack("<II", green, red))
    state.send(SNOW_END, struct.pack("<I", login_seconds(state, now) + int(round(left))))
    if countdown > 0:
        state.send(SNOW_COUNTDOWN, struct.pack("<I", countdown) + _string(world_events.COUNTDOWN[1]))
    if fresh:
        threading.Thread(target=_clock, args=(match, server), daemon=True, name="snow battle").start()


def _stopped(server):
    return server is not None and getattr(server, "stopping", False)


def _clock(match, server):
    """The match's one clock: every board hears the other team's point when
    it falls, and everyone still in the match gets the end."""
    while not _stopped(server):
        with _lock:
            now = time.monotonic()
            if now >= match["end"]:
                break
            wake = match["end"]
            if match["every"] > 0:
                wake = min(wake, match["start"] + (_red(match, now) + 1) * match["every"])
        if wake > now:
            time.sleep(min(wake - now, _CLOCK_SLICE))
            if time.monotonic() < wake:
                continue
        with _lock:
            if time.monotonic() >= match["end"]:
                break
            body, there = struct.pack("<II", *_scores(match)), _players(match)
        _tell(there, SNOW_SCORES, body)
    if not _stopped(server):
        finish(match)


def finish(match):
    """The end: the final scores (the other team's last point too, so the
    board shows what the result was judged by), then the one result, to
    everyone still in the match; once."""
    with _lock:
        if match["over"]:
            return
        match["over"] = True
        final = struct.pack("<II", *_scores(match, match["end"]))
        body = result_body(match)
        there = _players(match)
    for session in there:
        session.send(SNOW_SCORES, final)
        session.send(SNOW_RESULT, body)


def _monster(state, unit):
    """The world's fight entry of the monster with that unit id, or None."""
    combat = getattr(getattr(state, "conn", None), "combat", None)
    monsters = (getattr(combat, "settings", None) or {}).get("monsters", {})
    return monsters.get(unit.hex())


def snowball(state, frame=None):
    """A snowball thrown in the match scores for the team and the thrower;
    every board in the match hears it, and a monster it hits falls."""
    with state.lock:
        match = state.snow.get("match") if state.snow else None
    if match is None:
        return
    body = frame[12:] if frame is not None else b""
    unit = body[:8] if len(body) >= 8 else None
    monster = _monster(state, unit) if unit is not None else None
    key = _key(state)
    now = time.monotonic()
    with _lock:
        if now >= match["end"] or key not in match["fighters"]:
            return
        if monster is not None and match["down"].get(unit, 0) > now:
            down_already = True
        else:
            down_already = False
            match["green"] += 1
            match["fighters"][key]["score"] += 1
            if monster is not None:
                match["down"][unit] = now + KNOCKED_SECONDS
        scores = _scores(match)
        there = _players(match)
    if down_already:
        state.send(UNIT_DEAD, unit)
        return
    _tell(there, SNOW_SCORES, struct.pack("<II", *scores))
    if monster is not None:
        _tell(there, UNIT_DEAD, unit)
        timer = threading.Timer(KNOCKED_SECONDS, _stand_up, (match, unit, encode_body(monster.get("entry"))))
        timer.daemon = True
        timer.start()


def _stand_up(match, unit, entry):
    """A monster knocked down by a snowball stands again where it was."""
    with _lock:
        if match["down"].get(unit, 0) > time.monotonic() + 0.05:
            return
        match["down"].pop(unit, None)
        there = _players(match)
    _tell(there, UNIT_LEAVE, unit + struct.pack("<HHB", 0, 0, 0))
    _tell(there, UNIT_ENTER, entry)


SEAL_BOOK = "seal battle"
SEAL_COUNTDOWN = 0x6506


def seal_countdown(state):
    """The seal battle's countdown as it stands: one for everyone in it."""
    seconds, text = world_events.SEAL_COUNTDOWN
    now = time.monotonic()
    books = _books(state)
    with _lock:
        seal = books.get(SEAL_BOOK)
        if seal is None or now >= seal["end"]:
            seal = books[SEAL_BOOK] = {"end": now + seconds}
        left = max(1, int(seal["end"] - now + 0.999))
    state.send(SEAL_COUNTDOWN, struct.pack("<I", left) + _string(text))


QUIZ_BOOK = "quiz"
QUIZ_START, QUIZ_QUESTION = 0x6F05, 0x6F06


def _quiz_times(state):
    """(question, round) in seconds after the quiz's start, the fast clocks'
    for the tests."""
    return (world_events._event_seconds(state, "quiz_question", world_events.QUIZ_QUESTION_AT),
            world_events._event_seconds(state, "quiz_round", world_events.QUIZ_ROUND_AT))


def _whole(seconds):
    return int(seconds + 0.999) if seconds > 0 else 0


def _start_body(left):
    """The start push for a joiner with `left` whole seconds to the question."""
    seconds, popup, text = world_events.QUIZ_START
    if left < seconds:
        text = "The quiz starts in %d second%s." % (left, "" if left == 1 else "s")
    return struct.pack("<BB", min(seconds, left), max(1, min(popup, left))) + _string(text)


def _question_body(answer_seconds):
    markers, seconds, reward, text = world_events.QUIZ_QUESTION
    return struct.pack("<BBI", markers, max(1, min(seconds, answer_seconds)), reward) + _string(text)


def _in_quiz(state, quiz):
    with state.lock:
        return getattr(state, "quiz", None) is quiz


def _quizzers(quiz):
    return [p for p in quiz["players"].values() if _connected(p) and _in_quiz(p, quiz)]


def quiz_join(state):
    """A live world's join: into the quiz whose question is still open, or
    a new one with its clock; the joiner told where it stands."""
    question_after, round_after = _quiz_times(state)
    now = time.monotonic()
    books = _books(state)
    server = _server(state)
    fresh = False
    with _lock:
        quiz = books.get(QUIZ_BOOK)
        if quiz is None or now >= quiz["round"]:
            quiz = books[QUIZ_BOOK] = {"question": now + question_after, "round": now + round_after,
                                       "players": {}, "asked": False}
            fresh = True
        quiz["players"][_key(state)] = state
        asked = quiz["asked"]
        question_left = quiz["question"] - now
        # The answer time left: the question's own, and never past the round.
        answer_left = min(world_events.QUIZ_QUESTION[1] - (now - quiz["question"]), quiz["round"] - now)
        with state.lock:
            state.quiz = quiz
    if not asked:
        state.send(QUIZ_START, _start_body(_whole(question_left)))
    else:
        state.send(QUIZ_QUESTION, _question_body(_whole(answer_left)))
    if fresh:
        threading.Thread(target=_quiz_clock, args=(quiz, server), daemon=True, name="quiz").start()
        # The quiz begins for everyone: its invitation to the others next.
        import world_together
        for other in world_together.others(state):
            other.offer_soon(world_events.QUIZ_OFFER)


def _sleep_until(moment, server):
    while not _stopped(server):
        left = moment - time.monotonic()
        if left <= 0:
            return True
        time.sleep(min(left, _CLOCK_SLICE))
    return False


def _quiz_clock(quiz, server):
    """The quiz's one clock: the question to everyone in it then, the round
    to everyone still in it at its moment."""
    if not _sleep_until(quiz["question"], server):
        return
    with _lock:
        quiz["asked"] = True
        there = _quizzers(quiz)
    _tell(there, QUIZ_QUESTION, _question_body(world_events.QUIZ_QUESTION[1]))
    if not _sleep_until(quiz["round"], server):
        return
    with _lock:
        there = _quizzers(quiz)
    for session in there:
        world_events.quiz_round(session)


def quiz_leave(state):
    """The player leaves the quiz: no question nor round for him."""
    with state.lock:
        state.quiz = None


def run(state, action, _request, _reply_type):
    """The world's module action (world_state.py's "module" op)."""
    what = action.get("what")
    if what == "seal_countdown":
        seal_countdown(state)
    elif what == "quiz_join" and state.live:
        quiz_join(state)
    elif what == "quiz_leave":
        quiz_leave(state)


def fighters(match, won):
    """The result's rows (name, score, mvp): the links' players by their
    snowballs, the best MVP when the team won; then the made-up mates."""
    rows = sorted(match["fighters"].values(), key=lambda f: (-f["score"], f["first"]))
    best = rows[0]["score"] if rows else 0
    out = [(f["name"], f["score"], 1 if won and f["score"] == best else 0) for f in rows]
    mates = world_events.MATES
    return out + [(mates[0], match["green"] // 2, 0), (mates[1], match["green"] // 3, 0)]


def result_body(match):
    green, red = _scores(match, match["end"])
    won = green >= red
    rows = fighters(match, won)
    out = struct.pack("<IBI", 1, 0 if won else 1, len(rows))
    for name, score, mvp in rows:
        out += _string(name) + struct.pack("<IB", score, mvp)
    out += struct.pack("<I", len(world_events.REWARDS))
    for item, icon, quality, count, reward in world_events.REWARDS:
        out += struct.pack("<IIII", item, icon, quality, count) + _string(reward)
    return out


def snow_end(state):
    """The end of the player's match now (its clock does it at the end
    moment): the result to everyone still in it."""
    with state.lock:
        match = state.snow.get("match") if state.snow else None
    if match is not None:
        finish(match)


def snow_leave(state):
    """The player leaves the match: no more boards nor a result for him."""
    key = _key(state)
    with state.lock:
        snow, state.snow = state.snow, None
    match = snow.get("match") if snow else None
    if match is not None:
        with _lock:
            if key in match["fighters"]:
                match["fighters"][key]["in"] = False
