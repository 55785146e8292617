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
         login clock again at each map change). The other team scores one every RED_EVERY
         s of the match's clock (the same count on every board), each
         board told 0x7011 at each of its player's ticks
  0x9102, a skill use on the snow field (a snowball)
      -> one for the players' team and one for the thrower; every player
         in the match 0x7011 (u32 team, u32 other team)
  the match's end, on each player's own clock at the one end moment
      -> 0x7011 the final scores, then 0x7005: u32 1, u8 0 won (team not behind) / 1 lost, the fighters:
         every link's player who joined, by his snowballs (the first to
         join first among equals), the won match's best scorers MVP, then
         the made-up mates (world_events.MATES) scored from the team's
         total as a player alone has always seen them; the rewards
  0x7009, the leave
      -> the player is out of the match: no more boards nor a result; his
         snowballs stay on the team's score and his row on the others'

The seal battle's three values and countdown are the event's, the same
for everyone who joined, and the quiz asks each the same question and
judges each by the cell he stands on (world_events.quiz_round): neither
sends a number that counts another player, so sharing them is sharing
the map.

The match lives on the server (Server.duels["snow battle"], under this
module's lock); a session without a server keeps its own.
"""

import struct
import threading
import time

from game_server import encode_string as _string
import world_events
from world_together import key as _key

BOOK = "snow battle"
SNOW_SCORES, SNOW_END, SNOW_RESULT = world_events.SNOW_SCORES, world_events.SNOW_END, world_events.SNOW_RESULT
_lock = threading.Lock()


def _books(state):
    server = getattr(getattr(state, "conn", None), "server", None)
    if server is not None and hasattr(server, "duels"):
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


def _players(match):
    return [p["session"] for p in match["fighters"].values() if p["in"] and _in_match(p["session"], match)]


def login_seconds(state, now):
    """Seconds of the client's login clock: its loading scene starts it
    again at each map change, so it counts from the last map entry sent
    (not from the connection: the login, the role page and the maps before
    come first)."""
    with state.lock:
        since = getattr(state, "map_since", None)
    return int(now - (since if since is not None else state.started))


def snow_start(state):
    """The join of a live world's snow battle: into the match on, or a new
    one; the joiner's board, end moment, ticks and end on his own clock."""
    length = world_events._event_seconds(state, "snow", world_events.SNOW_SECONDS)
    every = world_events._event_seconds(state, "snow_red", world_events.RED_EVERY)
    now = time.monotonic()
    key, name = _key(state), _name(state)
    books = _books(state)
    with _lock:
        match = books.get(BOOK)
        if match is None or now >= match["end"]:
            match = books[BOOK] = {"start": now, "end": now + length, "every": every, "green": 0, "fighters": {}}
        mine = match["fighters"].get(key)
        if mine is None:
            mine = match["fighters"][key] = {"name": name, "score": 0, "first": len(match["fighters"])}
        mine.update(session=state, name=name, **{"in": True})
        green, red = _scores(match, now)
        left, every = match["end"] - now, match["every"]
    with state.lock:
        state.snow = {"match": match}
    state.send(SNOW_SCORES, struct.pack("<II", green, red))
    state.send(SNOW_END, struct.pack("<I", login_seconds(state, now) + int(round(left))))

    def tick():
        if not _in_match(state, match):
            return
        with _lock:
            scores = _scores(match)
        state.send(SNOW_SCORES, struct.pack("<II", *scores))
        state.later(every * 1000, tick, "snow red")
    if every > 0:
        state.later(every * 1000, tick, "snow red")
    state.later(left * 1000, lambda: snow_end(state), "snow end")


def snowball(state):
    """A snowball thrown in the match scores for the team and the thrower;
    every board in the match hears it."""
    with state.lock:
        match = state.snow.get("match") if state.snow else None
    if match is None:
        return
    key = _key(state)
    with _lock:
        if time.monotonic() >= match["end"] or key not in match["fighters"]:
            return
        match["green"] += 1
        match["fighters"][key]["score"] += 1
        scores = _scores(match)
        there = _players(match)
    body = struct.pack("<II", *scores)
    for viewer in there:
        viewer.send(SNOW_SCORES, body)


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
    """The match's end as the player's board sees it: the result, once."""
    with state.lock:
        snow, state.snow = state.snow, None
    state.cancel("snow red")
    match = snow.get("match") if snow else None
    if match is None:
        return
    with _lock:
        final = _scores(match, match["end"])
        body = result_body(match)
    # The board shows the scores the result was judged by, the other
    # team's last point too.
    state.send(SNOW_SCORES, struct.pack("<II", *final))
    state.send(SNOW_RESULT, body)


def snow_leave(state):
    """The player leaves the match: his own board and clocks end."""
    key = _key(state)
    with state.lock:
        snow, state.snow = state.snow, None
    state.cancel("snow red")
    state.cancel("snow end")
    match = snow.get("match") if snow else None
    if match is not None:
        with _lock:
            if key in match["fighters"]:
                match["fighters"][key]["in"] = False
