"""One session's sample world: the roles with their level, experience,
nation, profession and gender (a made role as its create request chose),
the wallet (gold, diamonds, coupons, points), the bag and the fashion bag,
the pet cards and what was already given (arrival gifts, invitations).

world.py builds the settings (settings()'s layout, plain JSON) from its
modules' sample values and puts them in the script as "world_state";
game_server.py starts a WorldState from them at each login (0x200e), or
from the lasting part of the account's world its last login left (LASTING),
so every answer of the session reads the same numbers and every action that
changes them (a purchase, a summon, a refresh) changes them for all the
others. The modules' answers read it by body items ({"state": "gold"},
{"state_items": "bag"}) and change it by "world" actions (op below).

Operations ({"do": "world", "op": ...}):
  buy     price, currency (gold|diamonds|coupons|points), reply (type),
          text, lacking (the refusal's text), item ([template, count, name,
          kind, quality, icon[, flags]]), bag (1 bag, 2 fashion bag), code (the
          refusal's flag): the reply with its text (or body), the price
          taken (0x350c with the total left), the goods on their stack or
          in the first free cell (0x2504 / 0x6804, the new mark on);
          without the money, or without room for the goods and for those
          the "then" purchases bring (has_room), the refusal, nothing changes
          (without room, "unfit" actions run in the refusal's place)
  pay     price, currency, reply, text, lacking, code: the same without
          goods (a refresh, a spin, a privilege); with either, counts
          (name -> by) moves the world's counts when the price is paid,
          opens (n) opens so many more of the bag's cells ("bag_open"),
          or with opens_in "store" of the store's ("store_open"), and then
          (actions) runs after the answer once it was paid
  count   counts (name -> by), reply, body, then: the counts moved (never
          below 0), then the reply reading them, then the actions
  friend  reply: the add request's player (by id or name) among the
          friends, or the refusal (unknown, a friend already)
  unfriend  reply: the delete request's friend gone from the list
  gain    amount, currency, push: the wallet raised, with its money push
          (or the push of that type: u32 the total)
  card    cards (pet cards' settings lists), gone (card ids), replace
          (cards that change in place), spent (the request's material
          cards go), gain (gold), reply, body: the cards added to the
          hub's list, the changed ones in their place, the gone ones taken
          out, the gold paid (with its push), then the reply (its body as
          given)
  add     items (bag entries with their cells, flags after the icon),
          bag, new (the push's new mark, 1 when omitted): the goods handed
          over kept in the bag, with the push that shows them
  found   items ([template, count, name, kind, quality, icon[, flags]]),
          reply, body: the goods onto their stacks in the bag (else in free
          cells), then the reply (a notice that names them), then the pushes
          (0x2504 op 2 for a stack grown, op 0 for a new cell); with no room
          for them all nothing moves and no reply comes
  take    slots, bag: the items of those cells gone from the bag, with the
          push that takes them away
  level   level: the entered role's level, with the level push 0x3502
  exp     amount: the entered role's experience raised by the level rule
          (world_levels.grown), with its push 0x3505 (u32 what counted, u32
          the total now); a level reached then pushes 0x3502 (the new
          level, hit points and mana, the experience and the new level's
          need) and the own unit's level 0x9107 (flag 4, the level), which
          plays the level-up, and in a team the own row's level 0xd02e
          (the role, one change: kind 8, i16 the level)
  give    key: marks key given (an invitation answered, a gift taken)
  forget  key: the mark taken off (a lock undone)
  forget_first  keys: the first of those marks that is given taken off
  divorce the role's partner gone
  team_join  members (names): they join the role's team
  team_leave the role's team disbanded
  snow    the snow battle begun on its own clock (world_events.snow_start):
          the other team scores as it goes, each snowball (a skill use)
          scores for the player's, and the result follows the real scores
  snow_leave  the snow battle left before its end
  quiz_round  the quiz's round decided by the player's cell (world_events)
  module  module (a world module's name), then that module's run(state,
          action, request, reply type): a module's own session data
          ("modules" in the settings: the manor's fields) changed by its
          own rules; {"state_items": "module:<name>:<list>"} and
          {"state": "module:<name>:<value>"} read it through the module's
          items / value

Timed offers ("offers" in the settings, a live world only): each {"key",
"actions", "answers": [request types], "seconds", "once", "unless_state",
"answers_unless" (a condition under which those requests answer another
question, not the offer), "after_walk" (an offer that opens a window of
its own over whatever is up: only once the player walked since his
arrival, whose own windows may be up, and since his last window)},
offered one at a time as _offer_loop says; "offer_times" [first, gap,
quiet] in seconds, "offer_seconds" (tests) the most any offer waits for its
answer. An offer comes only while the player is at the map: since the last
thing he asked for in a window he has arrived on a map or walked (a tap on
the map), so a question never comes over a shop or a page he is reading;
the arrival's own requests, the link's heartbeat and clock, and the answers
to the world's questions leave that as it was. An event begun by another
player (the quiz, world_events_together.py) brings its offer forward to
the player's next free moment (offer_soon), unless it is up or answered.
A question another player's doing puts to him (a mate's dungeon entry, a
call into a run: ask_question) keeps offers back until it is answered or
its seconds are gone; one that comes while an offer is up waits for that
offer's answer or end, and then goes with its whole seconds.
An offer answered (either way, or joined from elsewhere) is not offered
again that login; one that ran out unanswered comes again later.

This module imports nothing of the world at load (world.py imports it):
the item and card bodies are built by the modules that own their layout,
imported when a body is asked for.
"""

import copy
import struct
import threading
import time

from game_server import encode_string as _string
import world_levels
import world_maps

# The currency byte of the money push 0x350c, as the client reads it.
CURRENCY_KIND = {"diamonds": 2, "gold": 4, "coupons": 5}
MONEY_PUSH, BAG_ADD, FASHION_ADD, LEVEL_PUSH, EXP_PUSH = 0x350C, 0x2504, 0x6804, 0x3502, 0x3505
# A unit's value changed, its flag the value's kind (4 the level).
UNIT_VALUE, UNIT_LEVEL = 0x9107, 4
# A team member's state changed (u32 role, i8 changes, each a kind and its
# value), kind 8 his level.
TEAM_MATE_CHANGES, MATE_LEVEL = 0xD02E, 8
# Seconds before a timed offer its condition held back is looked at again.
HELD_OFFER_RETRY = 1.0
# Seconds before a question held behind an offer's box is looked at again.
HELD_QUESTION_RETRY = 0.2
# The client's own requests in the seconds after its map is ready (the
# HUD's lists, the tracker's) are the arrival's, not the player's doing.
ARRIVAL_SETTLE = 2.0
# The client's clock report (every ten seconds, as the heartbeat).
TICK_REPORT = 0x3414
# Answers to the world's own questions over the map (Bryn's team and friend
# requests, a mate's dungeon entry and a call into his run): a box answered
# leaves the player where he was. A yes to the entry that takes him in
# brings its own arrival; a no, a lapsed one or a refused entry keeps him
# where he stood.
QUESTION_ANSWERS = (0xD018, 0xD01A, 0x2200, 0x4304, 0x4315)
# The operations of a bag push: records put in their cells, taken out, changed.
BAG_ADDED, BAG_REMOVED, BAG_CHANGED = 0, 1, 2
ENTER_GAME, MAP_READY, HEARTBEAT, SKILL_USE, MOVE, MOVE_PATH = 0x2006, 0x3417, 0x1100, 0x9102, 0x9004, 0x9012
CREATE_ROLE, DELETE_ROLE = 0x2000, 0x2004
# The requests that name a new role (world_names.py): the name check, the
# creation, the random name.
NAMING = (0x2026, CREATE_ROLE, 0xD050)
# The mark of a role the account deleted: its lists leave it out for the run.
DELETED = "role deleted %d"
# The movement report, which tells where the role stands (world_places.py).
PLACE_REPORT = 0x9100
# The map entry, a player's role record and a unit's entry (the unit id's
# last byte its kind, 3 a player; the role id and level after the cell).
MAP_ENTRY, ROLE_RECORD, UNITS_APPEAR, PLAYER_UNIT = 0x9001, 0x900E, 0x9006, 3
FIGURE_ROLE_AT, FIGURE_LEVEL_AT = 13, 17
# What a role is besides its name and level, as its entry in the settings'
# roles names it (the race is the nation).
ROLE_CODES = ("nation", "profession", "gender")

_DEFAULT = (None, None)


def default_state():
    """The world a session starts with, for answers encoded outside one (a
    script checked, a test's encoded answers): the last world script's, or
    the sample world's."""
    global _DEFAULT
    import world_base
    turn = world_base.SETTINGS_TURN
    if _DEFAULT[0] != turn:
        if world_base.LAST_SETTINGS:
            settings = world_base.LAST_SETTINGS
        else:
            import world_map
            settings = world_map.state_settings(world_map.window_level())
        _DEFAULT = (turn, WorldState(settings))
    return _DEFAULT[1]


# The world's refusal of a hand-over the bag has no room for.
BAG_FULL = "The bag is full."
# The count's place among an item record's body items.
RECORD_COUNT = 3
# Equipment takes a cell a piece; every other kind stacks by its template.
EQUIPMENT_KIND = 1


def stacks(kind):
    """Whether goods of that kind join a stack of their template."""
    return kind != EQUIPMENT_KIND


def stack_of(entries, template, kind):
    """The held record a piece of that template and kind joins, or None."""
    if not stacks(kind):
        return None
    return next((e for e in entries if e[1].get("u32") == template), None)


def cells_needed(entries, goods):
    """The free cells goods ((template, kind) pairs) take among those
    entries: a piece that stacks needs none when a stack of its template is
    held, or when an earlier piece of these goods starts one."""
    started, needed = set(), 0
    for template, kind in goods:
        if stacks(kind):
            if template in started or stack_of(entries, template, kind) is not None:
                continue
            started.add(template)
        needed += 1
    return needed


def _slot(record):
    return record[0].get("u16", 0)


def _then_goods(action, bag):
    """The goods a purchase's "then" buys after it, into the same bag: the
    rest of a hand-over, which must fit with the first piece or none goes."""
    return [a["item"] for a in action.get("then", [])
            if a.get("do") == "world" and a.get("op") == "buy" and a.get("item") and int(a.get("bag", 1)) == bag]


def _spent_cards(request):
    """The material cards of an upgrade or evolution request (u64 the card,
    u16 count, the u64 ids)."""
    body = request[12:] if request is not None else b""
    if len(body) < 10:
        return []
    n = struct.unpack_from("<H", body, 8)[0]
    return [struct.unpack_from("<Q", body, 10 + 8 * i)[0] for i in range(n) if 10 + 8 * (i + 1) <= len(body)]


def _module(name):
    """A world module that keeps session data of its own (a name of the
    world's, never one from a request)."""
    import importlib
    if not name.startswith("world_") or not name[6:].isidentifier():
        raise ValueError("no world module %r" % name)
    return importlib.import_module(name)


def _created_role(frame):
    """The create request's choice (u32 server id, the account, the role's
    name, u8 race, u8 profession, u8 gender, ...) as (name, {code: value}),
    or None when the request is cut short."""
    import game_server
    account = game_server.request_string(frame, 4)
    # Each string is its u16 length, its bytes and one trailer byte.
    name_at = 4 + 2 + len(account) + 1
    name = game_server.request_string(frame, name_at)
    at = 12 + name_at + 2 + len(name) + 1
    if at + len(ROLE_CODES) > len(frame):
        return None
    return name.decode("utf-8", "replace"), dict(zip(ROLE_CODES, frame[at:at + len(ROLE_CODES)]))



# What the world keeps of an account from one login to its next: its roles,
# goods, cards, counts, friends, partner and the modules' data. The clocks,
# the events and the timed offers are the login's own.
LASTING = ("roles", "wallet", "bag", "bag_cells", "store_cells", "fashion", "fashion_cells", "pets", "counters", "friends",
           "team", "modules", "partner", "next_number", "role_own", "own_role")
# What each role of an account has of its own: the wallet, the two bags and
# what is worn (a piece moves between the bag and the worn list), the
# skills' levels, quick slots and emblems, what the crafting pages keep of
# a piece by its id (refining, awakening, sockets and gems, engraving) with
# the materials they spend from outside the bag, the repair of its worn
# pieces' wear, and the auction listings the role put up (each holds its
# piece): the roles' copies of the sample's goods share their ids, so those
# must travel with the role.
# The role's tasks are its own too: the marks of the task list's and the
# legion's missions (world_missions.role_marks) and the daily board's
# tiles; the guide's
# offer, the mail and the calendar stay the account's.
# The session holds the entered role's; the others wait in role_own until
# their role enters again.
ROLE_OWN = ("wallet", "bag", "bag_cells", "fashion", "fashion_cells")
ROLE_OWN_MODULES = (("world_items", ("worn", "worn_start")),
                    ("world_missions", ("tiles",)),
                    ("world_skills", ("emblems", "skills", "slots")),
                    ("world_enhance", ("refine", "wake", "held")),
                    ("world_gems", ("inlaid", "opened", "drills", "freed", "stores")),
                    ("world_item_services", ("engraved", "repaired")),
                    ("world_auction", ("own",)))
# The marks of what the arrival gives once a login (world.py's
# once_per_login, the arrival's pay): a login again brings them again. What
# it puts in the bags is marked once an account ("account's ...").
PER_LOGIN = "arrival"


class WorldState:
    def __init__(self, settings, conn=None, carried=None, clock_of=None):
        """A login's world from the settings, or, with `carried` (the world
        the account's last login left, stopped), that world's lasting part;
        with `clock_of` (an earlier world of the run) the server's time of
        day goes on from that world's, as one server has one clock."""
        s = copy.deepcopy(settings)
        self.conn = conn
        self.lock = threading.RLock()
        self.roles = {int(k): v for k, v in s.get("roles", {}).items()}
        self.role = int(s.get("role", next(iter(self.roles), 0)))
        self.wallet = s.get("wallet", {})
        # The bags hold item records (world_inventory.item's body items:
        # slot, template, id, count, name, kind, ...) as the answers send them.
        self.bag = s.get("bag", [])
        self.bag_cells = s.get("bag_cells", [80, 45])
        # The NPC store's cells and how many of them are open.
        self.store_cells = s.get("store_cells", [0, 0])
        self.fashion = s.get("fashion", [])
        self.fashion_cells = s.get("fashion_cells", [40, 40])
        self.pets = [list(c) for c in s.get("pets", [])]
        # The world's own counts by name (the wheel's spins today and its
        # free spins), which "count" actions and purchases move.
        self.counters = dict(s.get("counters", {}))
        # The friend list's entries (world_friends.py's layout).
        self.friends = [list(e) for e in s.get("friends", [])]
        # The names of the role's team mates (an accepted invitation).
        self.team = list(s.get("team", []))
        # Each module's own session data by module name (world_manor's
        # fields and seeds), which only that module reads and changes.
        self.modules = s.get("modules", {})
        self.given = set(s.get("given", []))
        # What a role starts with of its own: the sample's goods.
        self.own_start = copy.deepcopy({name: getattr(self, name) for name in ROLE_OWN})
        # The role whose own the session holds (None until a role enters:
        # the first to enter keeps the sample's), and the others' own.
        self.own_role = None
        self.role_own = {}
        self.added = []
        self.next_number = int(s.get("first_number", 0x600))
        # The server's time of day at the session's start, in minutes.
        self.clock_start = int(s.get("clock", 9 * 3600 + 41 * 60))
        # Server seconds a real second: 0 holds the clock (a still world,
        # as answers encoded outside a session are).
        self.clock_speed = float(s.get("clock_speed", 0))
        self.started = time.monotonic()
        # When the login ended (stop), None while it lasts.
        self.ended = None
        # A live world (its clock runs): events keep their own clocks and the
        # timed offers come one at a time. A still one answers at once, as
        # the reference pictures were drawn.
        self.live = self.clock_speed != 0
        self.partner = s.get("partner", "")
        self.offers = s.get("offers", []) if self.live else []
        # The requests that answer an offer: the player at the map still.
        self.offer_answers = {int(a, 16) for o in self.offers for a in o.get("answers", [])}
        self.offer_times = s.get("offer_times", [40, 90, 3])
        self.offer_seconds = s.get("offer_seconds")
        # The keys of the offers the player answered this login, and of
        # those wanted at his next free moment (offer_soon).
        self.offers_answered = set()
        self.offers_soon = set()
        # Event lengths in seconds by name (world_events.py, world_pvp.py):
        # shorter ones for the tests.
        self.event_seconds = s.get("event_seconds", {})
        self.timers = {}
        self.timer_number = 0
        self.loops = set()
        self.stopped = threading.Event()
        self.offer_answered = threading.Event()
        self.pending_offer = None
        self.offering = False
        # The questions another player's doing put to this one (a mate's
        # dungeon entry, a call into his run), by kind: until when each
        # waits for its answer.
        self.questions = {}
        self.last_request = time.monotonic()
        # Whether the player is at the map (no window of his asking open),
        # and until when requests are the arrival's own (None: the map
        # entry was sent, its ready not yet heard).
        self.at_map = False
        self.walked = False
        self.arrival_until = None
        self.snow = None
        # The scene kind of the map the player was sent to last (where he
        # stands on it: world_places.current).
        self.scene = 0
        self.event_map = False
        # The other players on the player's map: role id -> (unit id,
        # level), and the role records (name, nation, profession) told.
        self.figures = {}
        self.role_records = {}
        # The login's account, whether its role is in the world now (and
        # since when), and the map it stands on: what other connections'
        # players meet (world_together.py).
        self.account = None
        self.in_world = False
        self.played_at = self.played_role = None
        self.map_at = None
        # How many map entries went out, where the last put the player (in
        # pixels, facing), and the map and entry the client said ready: the
        # player stands there for the others on it (world_together.py).
        self.map_entries = 0
        self.map_point = None
        self.ready_at = None
        if carried is not None:
            self._carry(carried)
        if clock_of is not None and self.live:
            self.clock_start = clock_of.seconds()

    def _carry(self, last):
        with last.lock:
            for name in LASTING:
                setattr(self, name, copy.deepcopy(getattr(last, name)))
            self.given = {key for key in last.given if not key.startswith(PER_LOGIN)}
            # The role the account played last, until this login enters one.
            self.played_at, self.played_role = last.played_at, last.played_role
        import world_item_services
        with self.lock:
            world_item_services.take_renames(self)
        import world_rewards
        world_rewards.carried(self, last)

    # ---- the session's clock

    def later(self, ms, fn, key=None):
        """fn after ms on the session's clock, unless the session ends
        first; a key replaces its pending one."""
        with self.lock:
            if self.stopped.is_set():
                return
            if key is None:
                self.timer_number += 1
                key = "#%d" % self.timer_number
            elif key in self.timers:
                self.timers.pop(key).cancel()

            def fire():
                with self.lock:
                    if self.timers.get(key) is not timer:
                        return
                    del self.timers[key]
                if not self.stopped.is_set():
                    fn()
            timer = threading.Timer(max(0, ms) / 1000.0, fire)
            timer.daemon = True
            self.timers[key] = timer
        timer.start()

    def cancel(self, key):
        with self.lock:
            timer = self.timers.pop(key, None)
        if timer is not None:
            timer.cancel()

    def pending(self, key):
        with self.lock:
            return key in self.timers

    def stop(self):
        """The session is over (a new login, the connection closed): its
        pending clocks are dropped."""
        if not self.stopped.is_set():
            # Its online time counts up to here.
            self.ended = time.monotonic()
        self.stopped.set()
        with self.lock:
            timers, self.timers = list(self.timers.values()), {}
        for timer in timers:
            timer.cancel()

    def start_loop(self, n):
        with self.lock:
            if n in self.loops:
                return False
            self.loops.add(n)
            return True

    def _busy(self, offer, quiet):
        """Whether the player is too busy for that offer: requests going out,
        in a window he opened (for one that opens a window of its own: not
        walked since his arrival or his last window), or on an event's, a
        dungeon's or a fight's map."""
        with self.lock:
            return (time.monotonic() - self.last_request < quiet or not self.at_map
                    or (offer.get("after_walk") and not self.walked)
                    or not world_maps.shared(self.scene) or self.event_map or self._question_open())

    def _question_open(self):
        """Whether a question of another player's waits for the player's
        answer (the caller holds the lock)."""
        now = time.monotonic()
        return any(until > now for until in self.questions.values())

    def ask_question(self, kind, seconds, send):
        """A question another player's doing puts to this one: sent now
        when no timed offer is up, else once that offer is answered or ran
        out, so it never waits unseen under the offer's box (the client
        shows the earlier of two boxes); while it waits for its answer
        (its seconds from when it went) no offer comes over it."""
        with self.lock:
            # Counted from now while held: no offer starts meanwhile.
            self.questions[kind] = time.monotonic() + seconds
            up = self.pending_offer is not None
        if up:
            self.later(HELD_QUESTION_RETRY * 1000, lambda: self.ask_question(kind, seconds, send),
                       key="question " + kind)
            return
        send()

    def question_answered(self, kind):
        with self.lock:
            self.questions.pop(kind, None)

    def offer_soon(self, key):
        """The offer of that key next, at the player's next free moment
        rather than after the round's gap (an event that began elsewhere);
        nothing while it is up or once he answered it this login."""
        with self.lock:
            pending = self.pending_offer is not None and self.pending_offer.get("key") == key
            if not pending and key not in self.offers_answered and any(o.get("key") == key for o in self.offers):
                self.offers_soon.add(key)

    def _wait_turn(self, seconds):
        """The wait before the next offer, cut short by one wanted soon;
        True once the session stopped."""
        end = time.monotonic() + seconds
        while True:
            with self.lock:
                # One answered meanwhile (its event joined) cuts nothing short.
                self.offers_soon -= self.offers_answered
                if self.offers_soon:
                    return self.stopped.is_set()
            left = end - time.monotonic()
            if left <= 0:
                return self.stopped.is_set()
            if self.stopped.wait(min(left, 0.2)):
                return True

    def _heard_where(self, msg_type):
        """Whether the player is at the map, by what he sent: a walk (its
        steps and the movement reports on the way) or his map's ready says
        so; anything else he asks for is a window's, but the arrival's own
        requests, the link's clocks, a fight's skill and an answer to a
        question say nothing."""
        now = time.monotonic()
        with self.lock:
            if msg_type == MAP_READY:
                self.arrival_until = now + ARRIVAL_SETTLE
                self.at_map = True
                return
            if msg_type in (MOVE, MOVE_PATH, PLACE_REPORT):
                self.at_map = True
                # Not the path the client sends by itself as it places him
                # on an arrival, before his map is ready.
                if msg_type != MOVE_PATH or self.arrival_until is not None:
                    self.walked = True
                return
            if msg_type in (HEARTBEAT, TICK_REPORT, SKILL_USE) + QUESTION_ANSWERS or msg_type in self.offer_answers:
                return
            if self.arrival_until is None or now < self.arrival_until:
                return
            self.at_map = False
            self.walked = False

    def _offer_loop(self):
        """The timed offers (invitations, a challenge) one at a time: the
        first a while after arrival, each waiting until the player has sent
        nothing for a few seconds (busy in a window), the next only once the
        last was answered or ran out, and a gap later. An answered offer is
        not asked again this login; one that ran out goes to the back of the
        round, so it does not come back at once."""
        first, gap, quiet = self.offer_times
        order = list(range(len(self.offers)))
        wait = first
        while order:
            if self._wait_turn(wait):
                return
            # The one wanted soon first, else the round's next, once the
            # player is free for it.
            while True:
                with self.lock:
                    soon = [i for i in order if self.offers[i].get("key") in self.offers_soon]
                n = soon[0] if soon else order[0]
                if not self._busy(self.offers[n], quiet):
                    break
                if self.stopped.wait(0.2):
                    return
            with self.lock:
                self.offers_soon.clear()
            order.remove(n)
            offer = self.offers[n]
            wait = 0
            with self.lock:
                once = offer.get("once")
                if (once is not None and once in self.given) or offer.get("key") in self.offers_answered:
                    continue
                # A mate's question that came since the player was found
                # free holds it back too.
                if ("unless_state" in offer and self._holds(offer["unless_state"])) or self._question_open():
                    # Looked at again in a moment: with every offer left
                    # held back, no wait would spin the loop.
                    order.append(n)
                    wait = HELD_OFFER_RETRY
                    continue
                if once is not None:
                    self.given.add(once)
                self.offer_answered.clear()
                self.pending_offer = offer
            self.conn.run_actions(offer.get("actions", []))
            seconds = float(offer.get("seconds", 30))
            if self.offer_seconds is not None:
                seconds = min(seconds, float(self.offer_seconds))
            self.offer_answered.wait(seconds)
            with self.lock:
                self.pending_offer = None
                answered = offer.get("key") in self.offers_answered
            if self.stopped.is_set():
                return
            if once is None and not answered:
                order.append(n)
            wait = gap

    # ---- reading

    def level(self, role=None):
        entry = self.roles.get(self.role if role is None else role)
        return entry["level"] if entry else 1

    def run_seconds(self):
        """Server seconds since the session began (0 in a still world)."""
        return int((time.monotonic() - self.started) * self.clock_speed)

    def seconds(self):
        """The server's time of day in seconds: it advances."""
        run = (time.monotonic() - self.started) * self.clock_speed
        return (self.clock_start + int(run)) % (24 * 3600)

    def value(self, name):
        """One number (or text) of the world by name."""
        with self.lock:
            if name in self.wallet:
                return self.wallet[name]
            if name in self.counters:
                return self.counters[name]
            if name == "level":
                return self.level()
            if name.startswith("level:"):
                return self.level(int(name.split(":", 1)[1]))
            if name == "exp":
                return self.roles.get(self.role, {}).get("exp", 0)
            if name == "hp":
                return self._own_hp()
            if name == "exp_max" or name.startswith("exp_max:"):
                # The experience the role's level needs for the next.
                role = int(name.split(":", 1)[1]) if ":" in name else self.role
                return world_levels.next_exp(self.roles.get(role, {}).get("level", world_levels.FIRST_LEVEL))
            if name == "bag_open":
                return self.bag_cells[1]
            if name == "store_open":
                return self.store_cells[1]
            if name == "name":
                return self.roles.get(self.role, {}).get("name", "")
            if name in ROLE_CODES:
                return self.roles.get(self.role, {}).get(name, 0)
            if name.split(":", 1)[0] in ROLE_CODES + ("name", "exp") and ":" in name:
                # One role's own, by its id: the role list's and the
                # role information's fields.
                what, role = name.split(":", 1)
                return self.roles.get(int(role), {}).get(what, "" if what == "name" else 0)
            if name == "manor":
                return "%s's Meadow" % self.roles.get(self.role, {}).get("name", "")
            if name == "role":
                return self.role
            if name == "clock":
                return self.seconds()
            if name.startswith("clock_at:"):
                # The time of day that many minutes from now, on the half
                # hour before it, as "HH:MM" (a hall's opening).
                at = (self.seconds() // 60 + int(name.split(":", 1)[1])) % (24 * 60)
                at -= at % 30
                return "%02d:%02d" % (at // 60, at % 60)
            if name.startswith("countdown:"):
                # A period that runs out begins the next at once: a list
                # never tells an activity with no time left, which the
                # client's list asks for again every second for as long
                # as it is open, building its rows anew each time.
                period = int(name.split(":", 1)[1])
                run = int((time.monotonic() - self.started) * self.clock_speed)
                return period - run % period if period > 0 else 0
            if name == "online_gift":
                import world_base
                run = (time.monotonic() - self.started) * self.clock_speed
                return max(0, world_base.ONLINE_GIFT_SECONDS - int(run))
            if name == "live":
                return self.live
            if name.startswith("module:"):
                module, value = name[7:].split(":", 1)
                return _module(module).value(self, value)
            if name.startswith("any_given:"):
                return any(key.startswith(name[len("any_given:"):]) for key in self.given)
            if name.startswith("live_given:"):
                return self.live and name[len("live_given:"):] in self.given
            if name == "snow":
                return self.snow is not None
            if name == "queued":
                return self.pending("arena queue")
            if name.startswith("pending:"):
                # A clock of the session still running ("pending:battle queue").
                return self.pending(name[len("pending:"):])
            if name == "married":
                return bool(self.partner)
            if name == "partner":
                return self.partner
            if name == "pet_count":
                return len(self.pets)
            if name == "bag_count":
                return len(self.bag)
        raise ValueError("the world holds no value %r" % name)

    def items(self, name):
        """One list of the world as body items, in its own message's layout."""
        if name == "friends":
            # Who else is in the world, read before this session's lock.
            import world_together
            import world_marriage_together
            online = world_together.presence(self)
            unwed = world_marriage_together.unwed(self)
        with self.lock:
            if name in ("bag", "fashion", "added"):
                entries = {"bag": self.bag, "fashion": self.fashion, "added": self.added}[name]
                out = [{"u16": len(entries)}]
                for record in sorted(entries, key=_slot):
                    out += record
                return out
            if name.startswith("pet:"):
                # One card's record: the session's, or (gone from the hub)
                # the sample's own.
                import world_pets
                card_id = int(name[4:])
                held = next((c for c in self.pets if c[0] == card_id), None)
                if held is not None:
                    return world_pets.card_body(world_pets.as_card(held))
                sample = next((c for c in world_pets.CARDS + world_pets.DRAWS + world_pets.ten_cards()
                               if c[0] == card_id), None)
                return world_pets.card_body(sample) if sample is not None else []
            if name.startswith("module:"):
                module, what = name[7:].split(":", 1)
                return _module(module).items(self, what)
            if name == "nearby":
                import world_chat
                return world_chat.nearby_entries(self.shown_players())
            if name == "friends":
                import world_friends
                import world_together
                present = world_together.with_presence(self, self.friends, online)
                return world_friends.friends_body(world_marriage_together.offered(present, unwed),
                                                  married=bool(self.partner))
            if name == "pets":
                import world_pets
                out = [{"u16": len(self.pets)}]
                for card in self.pets:
                    card = world_pets.as_card(card)
                    out += world_pets.card_body(card) + world_pets.notes(card)
                return out
        raise ValueError("the world holds no list %r" % name)

    def allows(self, action):
        """Whether an action's session conditions let it run; an action
        with "once" runs the first time only (and marks its key given)."""
        with self.lock:
            # A list of conditions holds when every one does.
            needed = action.get("if_state", [])
            if not all(self._holds(n) for n in (needed if isinstance(needed, list) else [needed])):
                return False
            if "unless_state" in action and self._holds(action["unless_state"]):
                return False
            key = action.get("once")
            if key is not None and "once_per" in action and self.conn is not None:
                # Once for each time the player sent that request on this
                # link (a result for each visit of the map that gives it),
                # whatever logins came between.
                per = action["once_per"]
                key = "%s:%s:%d" % (key, getattr(self.conn, "index", 0),
                                    self.conn.sent_count(int(per, 0) if isinstance(per, str) else per))
            if key is not None:
                if key in self.given:
                    return False
                self.given.add(key)
        return True

    def holds(self, name):
        """Whether a condition of the world holds: "given:key", "has_pet:name",
        "has_friend:name", "at_least:name:n", "any_of:a|b" (either holds),
        "bag_room:template:kind" (a piece of those fits the bag),
        "made_role" (the account made its role in this run) or a value that
        is not 0."""
        with self.lock:
            return self._holds(name)

    def _holds(self, name):
        if name == "made_role":
            return bool(self.counters.get("made_role"))
        if name.startswith("given:"):
            return name[6:] in self.given
        if name.startswith("has_pet:"):
            return any(c[1] == name[8:] for c in self.pets)
        if name.startswith("has_friend:"):
            return any(e[2] == name[11:] for e in self.friends)
        if name.startswith("in_team:"):
            return name[8:] in self.team
        if name.startswith("bag_room:"):
            # "bag_room:3001:2": a piece of that template and kind fits
            # (onto its stack, else into a free cell).
            template, kind = (int(n) for n in name[9:].split(":"))
            return self.has_room(self.bag, 1, [(template, 1, "", kind)])
        if name.startswith("any_of:"):
            # "any_of:given:a|given:b": one of those conditions holds.
            return any(self._holds(n) for n in name[7:].split("|"))
        if name.startswith("at_least:"):
            # "at_least:gold:20": that value of the world is 20 or more.
            value, least = name[9:].rsplit(":", 1)
            return self.value(value) >= int(least)
        return bool(self.value(name))

    # ---- answering

    def answer(self, msg_type, frame):
        """Requests the world itself answers before the script: the team
        requests between two links' players (world_together.py); of the
        others only the record of which role entered and what a made role
        is."""
        if msg_type == ENTER_GAME and len(frame) >= 10:
            role = struct.unpack_from("<I", frame, 6)[0]
            with self.lock:
                entered = role in self.roles
                if entered:
                    self.role = role
                    self._hold_own(role)
            self.hold_hp()
            import world_auction
            if entered and world_auction.on(self):
                # A sample role is on the market from its first entry.
                world_auction.start_listings(self)
        if msg_type in NAMING:
            import world_names
            if world_names.answered(self, msg_type, frame):
                return True
        if msg_type == DELETE_ROLE:
            self.delete_role(frame)
        # What a player sends while busy in a window; the link's heartbeat
        # and the walking do not count.
        if msg_type not in (HEARTBEAT, MOVE, MOVE_PATH):
            self.last_request = time.monotonic()
        self._heard_where(msg_type)
        with self.lock:
            offer = self.pending_offer
            start = msg_type == MAP_READY and self.offers and not self.offering
            if start:
                self.offering = True
        # Any answer counts, a late one too (the client kept the box until
        # the player was free) and a join from the event's own window.
        kind = "0x%04x" % msg_type
        # Not an answer that belongs to another question of the same type
        # (a link's sparring challenge).
        answered = [o.get("key") for o in self.offers if kind in o.get("answers", [])
                    and not ("answers_unless" in o and self._holds(o["answers_unless"]))]
        if answered:
            with self.lock:
                self.offers_answered.update(answered)
        if offer is not None and kind in offer.get("answers", []):
            self.offer_answered.set()
        if start:
            threading.Thread(target=self._offer_loop, daemon=True).start()
        if msg_type in (MAP_READY, PLACE_REPORT):
            import world_places
            world_places.heard(self, msg_type, frame)
        import world_together
        world_together.heard(self, msg_type, frame)
        if world_together.answered(self, msg_type, frame):
            return True
        if msg_type == SKILL_USE:
            # A blow on the world boss is one fight for every link there.
            import world_boss_together
            if world_boss_together.answered(self, frame):
                return True
        if msg_type == SKILL_USE and self.snow is not None:
            import world_events
            world_events.snowball(self, frame)
            return True
        return False

    def after_request(self):
        """After a request's answers: the player as other links see him
        (world_together.py's register) is what they left."""
        import world_together
        world_together.register(self)
        world_together.place(self)

    def _take_own(self):
        """The entered role's own, taken out of the session (the caller
        holds the lock)."""
        import world_missions
        own = {name: getattr(self, name) for name in ROLE_OWN}
        for module, keys in ROLE_OWN_MODULES:
            data = self.modules.get(module, {})
            own[module] = {key: data.pop(key) for key in keys if key in data}
        marks = self.given & world_missions.role_marks()
        self.given -= marks
        own["marks"] = sorted(marks)
        return own

    def _give_own(self, own):
        """A role's own into the session; a module's part it lacks is made
        afresh by its module when first asked."""
        for name in ROLE_OWN:
            setattr(self, name, own[name])
        for module, _keys in ROLE_OWN_MODULES:
            if own.get(module):
                self.modules.setdefault(module, {}).update(own[module])
        self.given.update(own.get("marks", ()))

    def _hold_own(self, role):
        """The session holds the role's own from its entry on; the role
        left keeps its own for its next entry (the caller holds the lock)."""
        if self.own_role is None:
            self.own_role = role
            # After the held role was deleted the session has the sample's:
            # a role that waited keeps its own.
            own = self.role_own.pop(role, None)
            if own is not None:
                self._take_own()
                self._give_own(own)
            return
        if role == self.own_role:
            return
        self.role_own[self.own_role] = self._take_own()
        own = self.role_own.pop(role, None)
        self._give_own(own if own is not None else copy.deepcopy(self.own_start))
        self.own_role = role

    def delete_role(self, frame):
        """A role deleted (the body's u32 role id) is gone from the
        account's lists from now on, later logins included; another
        account's is its own. A made role goes whole, so a role made again
        starts anew."""
        import world_base
        import world_places
        if len(frame) < 16:
            return
        role = struct.unpack_from("<I", frame, 12)[0]
        with self.lock:
            # A once-an-account pay that went into this role's wallet went
            # with it: the account's next role to arrive is paid it.
            import world_inventory
            for key, paid_to in world_inventory.ONCE_PAID_TO:
                if self.counters.get(paid_to) == role:
                    self.given.discard(key)
                    self.counters.pop(paid_to)
            if role != world_base.NEW_ROLE_ID:
                self.given.add(DELETED % role)
            else:
                # The lists name a made role while the account has one.
                self.counters["made_role"] = 0
                self.role_own.pop(role, None)
                if self.own_role == role:
                    # The session held its goods and tasks: the next role
                    # to enter takes the sample's, as a first entry does.
                    self._take_own()
                    self._give_own(copy.deepcopy(self.own_start))
                    self.own_role = None
                world_places.forget(self, role)

    def make_role(self, frame):
        """The made role (the script answers it with NEW_ROLE_ID) is what
        the create request chose, at the first level whatever level the
        settings keep for it (the level of a world started again after it
        was made); a damaged request leaves it as it was."""
        import world_base
        made = _created_role(frame)
        if made is None:
            return
        name, codes = made
        with self.lock:
            entry = self.roles.setdefault(world_base.NEW_ROLE_ID, {"name": "", "level": 1, "exp": 0})
            entry.update(codes, level=1, exp=0)
            if name:
                entry["name"] = name
            # The account's role list names it from its next login on.
            self.counters["made_role"] = 1
            name = entry["name"]
        import world_auction
        if world_auction.on(self):
            # Its starting listings stand on the market from its making.
            world_auction.start_listings(self, world_base.NEW_ROLE_ID, name)

    def send(self, msg_type, body, flag=0):
        if self.conn is None:
            return
        self.conn.send(struct.pack("<HHB", (5 + len(body)) & 0xFFFF, msg_type & 0xFFFF, flag & 0xFF) + body)

    def send_body(self, msg_type, body, flag=0, request=None):
        """An answer of body items (game_server's encoding), read from this
        session as it goes out."""
        import game_server
        self.send(msg_type, game_server.encode_body(body, request, self), flag)

    def refuse(self, msg_type, text, code=1):
        """A refusal: the flag `code` and the text that says why."""
        import game_server
        self.send(msg_type, game_server.encode_string(text), code)

    def bag_push(self, bag, op, records, new=0):
        """The bag's change push (0x2504, the fashion bag's 0x6804): u8 op
        (BAG_ADDED, BAG_REMOVED, BAG_CHANGED), u8 the new mark, the
        records."""
        import game_server
        with self.lock:
            self.added = list(records)
            body = game_server.encode_body([{"u8": op}, {"u8": new}, {"state_items": "added"}], None, self)
        self.send(FASHION_ADD if bag == 2 else BAG_ADD, body)

    def note_shown(self, msg_type, body):
        """The other players the world put on the player's map (their role
        records and their figures), as the nearby list tells them: a map
        entry starts them afresh."""
        with self.lock:
            if msg_type == MAP_ENTRY:
                # An arrival: at the map once it is ready (a raw link that
                # never says so is at it already).
                self.at_map = True
                self.walked = False
                self.arrival_until = None
                self.figures = {}
                self.link_shown = []
                import world_places
                world_places.entered(self, body)
                import world_together
                world_together.entered_map(self, body)
            elif msg_type == ROLE_RECORD and len(body) >= 6:
                n = struct.unpack_from("<H", body, 4)[0]
                at = 6 + n + 1
                if len(body) >= at + 2:
                    name = body[6:6 + n].decode("utf-8", "replace")
                    self.role_records[struct.unpack_from("<I", body, 0)[0]] = (name, body[at], body[at + 1])
            elif msg_type == UNITS_APPEAR and len(body) >= FIGURE_LEVEL_AT + 1 and body[7] == PLAYER_UNIT:
                role = struct.unpack_from("<I", body, FIGURE_ROLE_AT)[0]
                self.figures[role] = (struct.unpack_from("<Q", body, 0)[0], body[FIGURE_LEVEL_AT])

    def shown_players(self):
        """(unit id, role id, name, nation, profession, level) of each other
        player on the player's map, in the order they came."""
        with self.lock:
            scripted = [(unit, role) + self.role_records[role] + (level,)
                        for role, (unit, level) in self.figures.items() if role in self.role_records]
        # The players of other links shown on his map (world_together.py).
        links = list(getattr(self, "link_shown", []))
        roles = {p[1] for p in scripted}
        return scripted + [p for p in links if p[1] not in roles]

    def money_push(self, currency, delta):
        kind = CURRENCY_KIND.get(currency)
        if kind is None:
            return
        self.send(MONEY_PUSH, struct.pack("<BiI", kind, delta, self.wallet.get(currency, 0) & 0xFFFFFFFF)
                  + _string("") + b"\x01")

    def play_home(self):
        """The sample map as the player left it, pushed: the script's whole
        home entry (world.home_entry), every module's NPCs standing there."""
        server = getattr(self.conn, "server", None)
        home = server.script.get("home", []) if server is not None else []
        if hasattr(self.conn, "run_actions"):
            self.conn.run_actions(home)

    def run(self, action, request_type=None, request=None):
        op = action.get("op")
        reply = action.get("reply")
        reply_type = int(reply, 0) if isinstance(reply, str) else (
            reply if reply is not None else (request_type or 0) + 1)
        if op in ("buy", "pay"):
            self.buy(action, reply_type, request, request_type)
        elif op == "gain":
            currency, amount = action.get("currency", "gold"), int(action.get("amount", 0))
            with self.lock:
                self.wallet[currency] = self.wallet.get(currency, 0) + amount
                total = self.wallet[currency]
                if action.get("paid_to"):
                    # Into that role's wallet: its deletion takes the gold along.
                    self.counters[action["paid_to"]] = self.role
            if action.get("push") is not None:
                self.send(int(action["push"], 0), struct.pack("<I", total & 0xFFFFFFFF))
            else:
                self.money_push(currency, amount)
        elif op == "card":
            with self.lock:
                for card in action.get("cards", []):
                    if not any(c[0] == card[0] for c in self.pets):
                        self.pets.append(list(card))
                gone = set(action.get("gone", []))
                if action.get("spent"):
                    gone |= set(_spent_cards(request))
                # A card that changes (upgraded, evolved) keeps its place.
                for card in action.get("replace", []):
                    gone.discard(card[0])
                    at = next((i for i, c in enumerate(self.pets) if c[0] == card[0]), None)
                    if at is None:
                        self.pets.append(list(card))
                    else:
                        self.pets[at] = list(card)
                self.pets = [c for c in self.pets if c[0] not in gone]
                gain = int(action.get("gain", 0))
                self.wallet["gold"] = self.wallet.get("gold", 0) + gain
            if gain:
                self.money_push("gold", gain)
            if reply is not None:
                import game_server
                self.send(reply_type, game_server.encode_body(action.get("body"), request, self))
        elif op == "home":
            self.play_home()
        elif op == "add":
            # Goods handed over as they are (their own cells): kept in the
            # bag, then the push that shows them.
            import world_inventory
            bag = int(action.get("bag", 1))
            with self.lock:
                entries = self.fashion if bag == 2 else self.bag
                self.added = []
                # "records" are handed over as served already (a worn one).
                records = [world_inventory.item(tuple(entry)) for entry in action.get("items", [])]
                for record in records + [list(r) for r in action.get("records", [])]:
                    entries[:] = [e for e in entries if _slot(e) != _slot(record)] + [record]
                    self.added.append(record)
                added = list(self.added)
            self.bag_push(bag, BAG_ADDED, added, int(action.get("new", 1)))
        elif op == "found":
            self.found(action, request)
        elif op == "take":
            # The items of those cells taken out, then the push (op 1).
            bag = int(action.get("bag", 1))
            slots = set(int(n) for n in action.get("slots", []))
            with self.lock:
                entries = self.fashion if bag == 2 else self.bag
                taken = [e for e in entries if _slot(e) in slots]
                entries[:] = [e for e in entries if _slot(e) not in slots]
            self.bag_push(bag, BAG_REMOVED, taken)
        elif op == "count":
            # Counts moved, then the reply (its body as given) reading them.
            with self.lock:
                self._count(action.get("counts", {}))
            if reply is not None:
                import game_server
                self.send(reply_type, game_server.encode_body(action.get("body"), request, self))
            if action.get("then") and hasattr(self.conn, "run_actions"):
                self.conn.run_actions(action["then"], request_type, request)
        elif op == "friend":
            self.add_friend(request, reply_type)
        elif op == "unfriend":
            body = request[12:] if request is not None else b""
            if len(body) >= 4:
                role = struct.unpack_from("<I", body, 0)[0]
                with self.lock:
                    self.friends = [e for e in self.friends if e[0] != role]
            self.send(reply_type, b"\x00")
        elif op == "level":
            self.set_level(int(action["level"]))
        elif op == "exp":
            counted, total, before, level = self.gain_exp(int(action.get("amount", 0)))
            self.send(EXP_PUSH, struct.pack("<II", counted & 0xFFFFFFFF, total & 0xFFFFFFFF))
            if level != before:
                import world_character
                self.level_push()
                self.send(UNIT_VALUE, bytes.fromhex(world_character.OWN_ID) + struct.pack("<I", level), UNIT_LEVEL)
                with self.lock:
                    teamed = bool(self.team)
                if teamed:
                    # The team's list holds the own row too: without this its
                    # level stays the one the team was formed at.
                    self.send(TEAM_MATE_CHANGES, struct.pack("<IbBh", self.role, 1, MATE_LEVEL, level))
        elif op == "give":
            with self.lock:
                self.given.add(action["key"])
        elif op == "forget_first":
            with self.lock:
                key = next((k for k in action.get("keys", []) if k in self.given), None)
                self.given.discard(key)
        elif op == "forget":
            with self.lock:
                self.given.discard(action["key"])
        elif op == "divorce":
            with self.lock:
                self.partner = ""
            # A partner another account plays is parted too.
            import world_marriage_together
            world_marriage_together.parted(self)
        elif op == "team_join":
            with self.lock:
                self.team += [m for m in action.get("members", []) if m not in self.team]
        elif op == "team_leave":
            with self.lock:
                self.team = []
        elif op == "module":
            _module(action["module"]).run(self, action, request, reply_type)
        elif op == "snow" and self.live:
            import world_events
            world_events.snow_start(self)
        elif op == "quiz_round" and self.live:
            import world_events
            world_events.quiz_round(self)
        elif op == "snow_leave":
            import world_events_together
            world_events_together.snow_leave(self)

    def add_friend(self, request, reply_type):
        """An add to the friends (u8 by id 0 / by name 1, u32 id, name): the
        player the world knows joins the list; one it does not know, or a
        friend already, is refused with why."""
        import world_friends
        body = request[12:] if request is not None else b""
        if len(body) < 7:
            self.send(reply_type, _string("The request was damaged."), 1)
            return
        by_name, role = body[0] == 1, struct.unpack_from("<I", body, 1)[0]
        length = struct.unpack_from("<H", body, 5)[0]
        name = body[7:7 + length].decode("utf-8", "replace")
        found = world_friends.find(0 if by_name else role, name)
        if found is None:
            # A role another account plays in this world.
            import world_together
            found = world_together.account_role(self, 0 if by_name else role, name)
        with self.lock:
            already = found is not None and any(e[0] == found[0] for e in self.friends)
            if found is not None and not already:
                self.friends.append(list(found))
        if found is None:
            self.send(reply_type, _string("No player is called %s." % (name or role)), 1)
        elif already:
            self.send(reply_type, _string("%s is your friend already." % found[2]), 1)
        else:
            self.send(reply_type, b"\x00")

    def _count(self, counts):
        for name, by in counts.items():
            self.counters[name] = max(0, self.counters.get(name, 0) + int(by))

    def pay(self, currency, price):
        """Takes the price; False (and nothing taken) when it is not there."""
        with self.lock:
            if self.wallet.get(currency, 0) < price:
                return False
            self.wallet[currency] = self.wallet.get(currency, 0) - price
            return True

    def buy(self, action, reply_type, request=None, request_type=None):
        """The purchase an action describes (the module docstring's "buy"
        and "pay"); True when it was paid."""
        currency, price = action.get("currency", "gold"), int(action.get("price", 0))
        code = int(action.get("code", 1))
        item = action.get("item")
        bag = int(action.get("bag", 1))
        with self.lock:
            entries = self.fashion if bag == 2 else self.bag
            fits = not item or self.has_room(entries, bag, [item] + _then_goods(action, bag))
            paid = fits and self.pay(currency, price)
            if paid:
                self._count(action.get("counts", {}))
                cells = self.store_cells if action.get("opens_in") == "store" else self.bag_cells
                cells[1] = min(cells[0], cells[1] + int(action.get("opens", 0)))
            if paid and item:
                import world_inventory
                template, count, _name, kind = item[:4]
                same, cell = self.room(entries, bag, template, stacks(kind))
                if same is not None:
                    same[RECORD_COUNT] = {"u16": same[RECORD_COUNT]["u16"] + count}
                    self.added = [same]
                else:
                    # Goods without flags of their own carry the piece's.
                    record = world_inventory.item((cell, template, self.next_number) + tuple(item[1:7]))
                    self.next_number += 1
                    entries.append(record)
                    self.added = [record]
            # What this purchase brought, for its push after the "then"
            # actions (which may buy in turn).
            goods = list(self.added) if paid and item else []
        if not paid:
            self._unmark(action)
            if not fits and action.get("unfit") and hasattr(self.conn, "run_actions"):
                # A giver that keeps what the bag cannot take elsewhere
                # (a floor's rewards in the mail) answers for it itself.
                self.conn.run_actions(action["unfit"], request_type, request)
                return False
            text = action.get("lacking", "Not enough %s." % currency) if fits else BAG_FULL
            self.send(reply_type, _string(text), code)
            return False
        import game_server
        # The answer first, as the shops had it; then what changed.
        if action.get("text") is not None:
            self.send(reply_type, _string(action["text"]))
        elif action.get("body") is not None:
            self.send(reply_type, game_server.encode_body(action["body"], request, self))
        if price:
            self.money_push(currency, -price)
        if action.get("then") and hasattr(self.conn, "run_actions"):
            # What the purchase brings after its answer (a mount's new
            # numbers), only once it was paid.
            self.conn.run_actions(action["then"], request_type, request)
        if item:
            self.bag_push(bag, BAG_ADDED, goods, 1)
        return True

    def _unmark(self, action):
        """A refused hand-over gave nothing: its once-mark (a claim's) is
        taken back, so the claim can be made again once there is room."""
        key = action.get("once")
        if key is not None and "once_per" not in action:
            with self.lock:
                self.given.discard(key)

    def found(self, action, request=None):
        """Goods found ("items": template, count, name, kind, quality, icon[,
        flags]) onto their stacks in the bag, else into free cells; then the
        notice ("reply" with its "body") and the pushes that show them. With
        no room for all of them nothing moves and no notice claims them."""
        import game_server
        with self.lock:
            moved = self.place(action.get("items", []))
        if moved is None:
            return
        if action.get("reply") is not None:
            self.send(int(action["reply"], 0), game_server.encode_body(action.get("body"), request, self))
        self.push_placed(*moved)

    def place(self, items):
        """Goods (template, count, name, kind, quality, icon[, flags]) onto
        their stacks in the bag, else into free cells, all of them or none
        (the caller holds the lock): (the records added, the stacks grown),
        or None when the bag has no room for every one."""
        import world_inventory
        if not self.has_room(self.bag, 1, items):
            return None
        added, changed = [], []
        for item in items:
            # One after another: a later piece joins the stack an earlier one began.
            stack, cell = self.room(self.bag, 1, item[0], stacks(item[3]))
            if stack is not None:
                stack[RECORD_COUNT] = {"u16": stack[RECORD_COUNT]["u16"] + item[1]}
                if not any(stack is r for r in added + changed):
                    changed.append(stack)
            else:
                record = world_inventory.item((cell, item[0], self.next_number) + tuple(item[1:]))
                self.next_number += 1
                self.bag.append(record)
                added.append(record)
        return added, changed

    def push_placed(self, added, changed):
        """The bag pushes that show what `place` moved."""
        if added:
            self.bag_push(1, BAG_ADDED, added, 1)
        if changed:
            self.bag_push(1, BAG_CHANGED, changed)

    def free_cell(self, entries, bag):
        cells = self.bag_cells[1] if bag == 1 else self.fashion_cells[1]
        taken = {_slot(e) for e in entries}
        return next((c for c in range(cells) if c not in taken), None)

    def free_cells(self, entries, bag):
        cells = self.bag_cells[1] if bag == 1 else self.fashion_cells[1]
        taken = {_slot(e) for e in entries}
        return sum(1 for c in range(cells) if c not in taken)

    def has_room(self, entries, bag, goods):
        """Whether the bag takes all of those goods (template, count, name,
        kind, ...) at once: only the pieces that start a stack or are
        equipment count against its free cells (the caller holds the lock).
        Every hand-over into a bag asks this, each with its own refusal."""
        return cells_needed(entries, [(g[0], g[3]) for g in goods]) <= self.free_cells(entries, bag)

    def room(self, entries, bag, template, stacks=True):
        """Where an item of that template goes (the caller holds the lock):
        (its stack among the entries, None) when it stacks and one is there,
        else (None, the first free cell, None when the bag is full)."""
        # Told only whether it stacks: any kind but equipment stands for it.
        stack = stack_of(entries, template, 0 if stacks else EQUIPMENT_KIND)
        return stack, (None if stack is not None else self.free_cell(entries, bag))

    def gain_exp(self, amount):
        """The entered role's experience raised by `amount` by the level
        rule: (what counted, its total now, the level before, the level
        now)."""
        with self.lock:
            entry = self.roles.setdefault(self.role, {"name": "", "level": world_levels.FIRST_LEVEL, "exp": 0})
            before = entry.get("level", world_levels.FIRST_LEVEL)
            entry["level"], entry["exp"], counted = world_levels.grown(before, entry.get("exp", 0), amount)
            return counted, entry["exp"], before, entry["level"]

    def set_level(self, level):
        """The entered role put at `level` (a test's), told by the level push."""
        with self.lock:
            entry = self.roles.setdefault(self.role, {"name": "", "level": 1, "exp": 0})
            entry["level"] = level
        self.level_push()

    def _own_hp(self):
        """The entered role's hit points: the fight's, else as its last
        login left them (the caller holds the lock)."""
        import world_base
        fight = getattr(self.conn, "combat", None)
        if fight is not None and fight.player:
            return fight.player_hp
        return self.roles.get(self.role, {}).get("hp", world_base.PLAYER_HP)

    def keep_hp(self, hp):
        """The entered role's hit points kept for its next login."""
        with self.lock:
            self.roles.setdefault(self.role, {"name": "", "level": 1, "exp": 0})["hp"] = hp

    def hold_hp(self):
        """The fight takes up the entered role's kept hit points; one that
        left fallen stands up whole."""
        fight = getattr(self.conn, "combat", None)
        if fight is None or not fight.player:
            return
        with self.lock:
            kept = self.roles.get(self.role, {}).get("hp")
        if kept is not None:
            fight.hold_hp(kept)

    def level_push(self):
        """0x3502: the entered role's level, hit points now and most (now as
        the fight keeps them), mana now and most, experience and the level's
        need for the next."""
        import world_base
        with self.lock:
            entry = self.roles.get(self.role, {})
            level, exp = entry.get("level", 1), entry.get("exp", 0)
        fight = getattr(self.conn, "combat", None)
        hp = fight.player_hp if fight is not None and fight.player else world_base.PLAYER_HP
        self.send(LEVEL_PUSH, struct.pack("<BIIIIII", level & 0xFF, hp, world_base.PLAYER_MAX_HP, world_base.PLAYER_MP,
                                          world_base.PLAYER_MAX_MP, exp & 0xFFFFFFFF, world_levels.next_exp(level)))
