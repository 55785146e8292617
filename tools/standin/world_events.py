"""The special maps' answers, merged into world.py's script with --events
(tools/run.sh passes it for make run): the snow battle, the endless trial
and the seal battle.

Written from the wire layouts of their messages:
  among the timed offers (not with --still, world_state.py):
    0x7002 the snow battle's invitation: u32 30 s to answer
  0x7003 u8 1 join          -> 0x9001: the sample map as the snow battle
                               (scene kind 16), its units; 0x7011 scores
                               (u32 3, u32 7), 0x7012 the end (u32 login
                               second 900), 0x7013 the start (u32 0, past),
                               0x7014 an announcement (text), 0x7006 a
                               countdown (u32 20, text), 0x7007 the skill
                               choice (u32 15 s)
  live (not --still): the scores from 0 and the end moment SNOW_SECONDS
  on; the other team scores every RED_EVERY s, each skill use (a snowball)
  scores for the player's (0x7011 each time); at the end 0x7005 the result
  by those scores (the role and two mates), 0x7009 ends it early; one
  match for every link's player who joins while it is on
  (world_events_together.py)
  0x7008 u8 the chosen skill -> still: 0x7005 the result: u32 1, u8 0 (won), u32 3
                               fighters (name, u32 score, u8 mvp: two MVPs),
                               u32 2 rewards (u32 item, u32 icon, u32
                               quality, u32 count, name)
  0x7009 leave              -> 0x9001: the sample map as on arrival, its units
  "elsewhere" (pushed only): the sample ground as the Harbour's plain map
                               (its number and name in world_maps.py), the
                               player on its arrival cell (8, 6), its units
  0x6c53 join the trial (its result's "again") -> 0x9001: the sample map as
                               the endless trial (scene kind 13), its units
                               (Merchant Hale offering the way out, function
                               bit 10, as on the world boss's, the seal
                               battle's and the quiz's maps); 0x6c5a (i32
                               trial 3, announcement), 0x6c62 (i32 80
                               percent), 0x6c5b (i32 30, "message<br/>title");
                               in the trial (joined by an answer) it is the
                               NPC's exit: 0x6c54 empty (the trial's switch
                               off), then the sample map as the player left
                               it, its units
  0x6c61 u8 the join offer's answer -> as 0x6c53's join: the trial's map and
                               pushes; the second answer (u8 1, "Rejoin for
                               50 gold", the offer's third number) takes its
                               gold first (0x350c), short of it the red
                               notice 0x4408 (u8 1, u16 0, text) and no join
  0x6c50 join (the list's)  -> 0x6c51: u32 the trial's number 3 (the
                               panel's), then as 0x6c53
  0x6500 join the seal battle (the list's) -> 0x6501: empty (its switch on);
                               the sample map as the seal battle (scene
                               kind 15), its units; 0x6502 (i32 12, i32 4,
                               i32 -3), 0x6506 (i32 40, "message<br/>title")
  0x6504 its NPC's exit, unit id -> 0x6505: empty (the switch off); the
                               sample map as on arrival, its units
  0x7000 sign up for the snow battle (the list's) -> 0x7001: SNOW_SIGNED
                               (the notice), then its invitation 0x7002 as
                               the timed offer's
  0x6c56 u32 potion tab     -> 0x6c57: u32 the account's trial points (340
                               less what its upgrades cost), u32 n potions
                               (u32 id, u32 icon, name, u32 active, text, two
                               effect texts, u32 cost, u8 state: 0
                               upgradable, 1 not now, 2 highest); tab 2
                               (SCROLLS) holds four scrolls, 3 (SPIRITS) two
                               spirits, 1 (ELIXIRS) two potions, tab 4 is
                               refused (flag 1) with a text; each potion at
                               the level the account's upgrades raised it to
                               (its first effect and its cost grow with it,
                               level 5 is the highest)
  0x6c58 u32 potion         -> 0x6c59: empty, its cost taken from the trial
                               points once and the potion a level up (kept
                               by the account, a login again too); refused
                               (flag 1) with why, nothing taken: potion 203
                               and any not upgradable now, one at its
                               highest level, one not yet found, one the
                               points do not pay for

The quiz event, the lottery wheel and the wishing well:
  among the timed offers (not with --still):
    0x6f02 the quiz's invitation: text, u8 30 s to answer
  0x6f03 u8 1 join          -> 0x9001: the sample map as the quiz map (scene
                               kind 18), its units; 0x6f05 the start (u8 5 s,
                               u8 5 s pop-up, text); live, the quiz is one
                               for every link's player who joins it while
                               its question is open, on its own clock
                               (world_events_together.py: a later joiner
                               told what is left; 0x6f08 takes him out):
                               the question at 6 s, at 17 s the result by
                               the cell the player's movement reports
                               (0x9100) last put him on in the hall, its
                               arrival until he walks (the left half right:
                               its 120 experience and the 300 gold the
                               question counted up to, then won at
                               26 s, 0x6f0c counting that one round: u8 1,
                               u8 1 right, u8 0 wrong, u32 120, u32 300;
                               else removed at 20 s and lost: u8 0, u8 0,
                               u8 1, u32 0, u32 0); still, as the
                               play-through pushes:
                               0x6f06 a question (u8 markers 0, u8 10 s,
                               u32 reward 300, text) at 6 s, 0x6f07 its
                               result (u8 kind 0 right, u8 markers 1, u16
                               cell 12, u16 cell 9, u32 120 gained, text) at
                               17 s, 0x6f0a the removal (text, u8 5 s) at
                               20 s and 0x6f0c the result (u8 1 won, u8 3,
                               u8 1, u32 1200, u32 300) at 26 s
  0x6f03 u8 0 decline       -> 0x6f04: an empty text (the wait ends)
  0x6f08 leave the quiz     -> 0x9001: the sample map as on arrival, its units
  0x6f09 its NPC's exit     -> the same
  0x6d00 u8 activity        -> 0x6d01: u8 20 prizes (u32 id, u16 icon, u8
                               quality, u16 count, name), u8 3 recent prizes,
                               u16 spins today, u8 free spins, u32 the
                               wallet's coupons (the session's)
  0x6d04 u32 prize id       -> 0x6d05: that prize's detail (the catalogue's
                               item); another id refused
  0x6d02 u8 activity        -> 0x6d03: u8 slot 7, u8 4 recent prizes, the
                               same counters after the spin: a free spin
                               while there are, then 100 coupons a spin;
                               slot 7's prize (Prize 7 x2) into the bag
                               (0x2504 after the coupons' 0x350c); without
                               the coupons refused with flag 3, with no
                               room for the prize with flag 1: a text, and
                               nothing taken
  0x7801 open the well      -> 0x7802: u8 6 cards (u32 record, u32 item, u16
                               icon, u8 quality, u16 count, name, u8 special),
                               u8 4 milestones (..., name, u8 reached, u16
                               threshold), text, u16 the wishes to the
                               next milestone, u16 the milestones reached,
                               u16 the session's wishes (45 at a login),
                               u16 100 most; then 0x7807 another player's
                               broadcast
  0x7803 u8 0 one wish      -> 0x7804: u8 1 prize (u32 record, u32 item, u16
                               icon, u8 quality, u16 count, name), the 4
                               milestones, text, the two info numbers and
                               u16 the wishes one more, u16 100
  0x7803 u8 1 ten wishes    -> 0x7804: ten prizes by name, the milestones,
                               the wishes ten more
                               (either: the prizes into the bag, 0x2504
                               after the answer; with no room for them all
                               refused with flag 1, a text, not counted)
  0x7805 u32 item           -> 0x7806: the item's detail, for a prize or
                               milestone of the well (WELL_ITEMS); another
                               item refused (flag 1) with NO_WELL_ITEM

Run as a script it prints, one action a line, the pushes the play-through
sends where no window of the client asks yet: "trial" (the trial's map
entry and pushes, as 0x6c53 answers), "seal" (the seal battle's map and
pushes), "end" (the trial's run end 0x6c52: i32 12, 340, 5, 2), "home"
(the sample map as on arrival, with this module's units only), "left-home"
(the world's own whole entry of the sample map, every module's NPCs on it,
as a way home by a request brings it), and the quiz's "quiz-invite" (0x6f02),
"quiz-question" (0x6f06), "quiz-result" (0x6f07), "quiz-kickout" (0x6f0a)
and "quiz-end" (0x6f0c) as the join's loop sends them:
  python3 world_events.py trial
"""

import copy
import re
import struct
import sys

import world_base
from world_base import extend, success, u32_hex
import world_map
import world_maps
import world_places

SCENE_KIND_AT = 6
MAP_NAME_AT, MAP_ID_AT = 10, 7
CELL_AT = 1
ELSEWHERE = world_maps.by_name("Harbour")
ELSEWHERE_NAME, ELSEWHERE_CELL = ELSEWHERE.name, ELSEWHERE.arrival
UNIT_TYPES = ("0x9002", "0x9003", "0x900e", "0x9006")
SNOW_KIND, TRIAL_KIND, SEAL_KIND = world_maps.SNOW_KIND, world_maps.TRIAL_KIND, world_maps.SEAL_KIND
# The maps an NPC's "Leave this place" entry (function bit 10) leads off:
# the trial, the world boss, the seal battle and the quiz.
EXIT_KINDS = (13, 14, 15, 18)
EXIT_BIT = 1 << 10
FUNCTION_WORD_AT = 7
MERCHANT_TEMPLATE = next(n[1] for n in world_base.NPCS if n[3] == "Merchant Hale")
# Where Merchant Hale waits on the maps he leads off: the view rests on the
# map's top-left corner there, and at his meadow cell (14, 5) the strip's
# first row (y 96 to 132 from the window's right edge, past x 426 in an
# 800-wide window) hid his name and head. Three cells right of the player's
# arrival and one below he stands clear of the strip, the boards, the world
# boss's ranking (from x 556 at 800x600), the quiz's board below the middle,
# the lake (from cell 16 on row 11) and the task panel at every size.
EXIT_CELL = (15, 10)
# A placement's (0x9006) cell and template, by their place among its items.
PLACED_CELL_AT, PLACED_TEMPLATE_AT = 1, 4

INVITE_SECONDS = 30
SCORES = (3, 7)
END_MOMENT = 900
ANNOUNCEMENT = "The snow battle begins!"
COUNTDOWN = (20, "Snowballs fly in {0%s}")
CHOICE_SECONDS = 15
# name, score, mvp
FIGHTERS = [("Wren", 12, 1), ("Borin", 9, 0), ("Ysolde", 9, 1)]
# item, icon, quality, count, name
REWARDS = [(8307, world_base.GIFT_ICON, 3, 3, "Snow Gift"), (8308, world_base.CHARM_ICON, 2, 1, "Frost Charm")]

TRIAL_NUMBER = 3
TRIAL_NOTE = "Trial 3: the hall wakes"
TRIAL_PERCENT = 80
TRIAL_COUNTDOWN = (30, "Next wave in {0%s}<br/>Endless Trial")
RUN_END = (12, 340, 5, 2)

SEAL_VALUES = (12, 4, -3)
SEAL_COUNTDOWN = (40, "Seal breaks in {0%s}<br/>Seal Battle")

POTIONS_REFUSED = "The potion shop opens with the next trial."
UPGRADE_REFUSED = "That potion cannot grow yet."
POTION_POINTS = 340
# tab (1 ELIXIRS, 2 SCROLLS, the one the shop opens on, 3 SPIRITS) ->
# entries: id, icon, name, active, text, two effect texts, cost, state
POTIONS = {
    2: [(201, 1, "Mending Scroll", 1, "Level 2", "HP +200", "for 60 s", 40, 0),
        (202, 2, "Focus Scroll", 1, "Level 5", "MP +150", "for 60 s", 0, 2),
        (203, 3, "Fury Scroll", 1, "Level 1", "ATK +30", "for 30 s", 80, 1),
        (204, 4, "Stone Scroll", 0, "Not yet found", "DEF +40", "for 30 s", 60, 0)],
    3: [(301, 3, "Wolf Spirit", 1, "Level 1", "Fights with you", "for a floor", 120, 0),
        (302, 4, "Stone Spirit", 0, "Not yet found", "Guards you", "for a floor", 150, 1)],
    1: [(101, 1, "Healing Draught", 1, "Level 1", "HP +100", "at once", 20, 0),
        (102, 2, "Mana Tonic", 1, "Level 1", "MP +80", "at once", 20, 0)],
}
UPGRADE_REFUSED_ID = 203
REFUSED_TAB = 4
# An upgrade's level: the first effect grows by its share of a level, the
# cost by COST_STEP; HIGHEST_LEVEL is the last.
COST_STEP, HIGHEST_LEVEL = 15, 5
HIGHEST = "That potion is at its highest level."
NOT_FOUND = "That potion is not found yet."
NO_SUCH_POTION = "That potion is not in the trial's shop."
SHORT_OF_POINTS = "Not enough trial points: %d needed, %d held."


def _s(text):
    return {"str": text}


def _entry():
    return world_map.entry_replies()


def map_entry(kind):
    """The sample map's entry 0x9001 as a map of `kind` (under its own name
    and number where world_maps.py gives that kind a map), then its units;
    on a map its NPCs leave by, Merchant Hale offers the way out."""
    entry = _entry()
    maps = [copy.deepcopy(a) for a in entry if a.get("type") == "0x9001"]
    own = world_maps.of_kind(kind)
    for action in maps:
        action["body"][SCENE_KIND_AT] = {"u8": kind}
        if own is not None:
            action["body"][MAP_NAME_AT] = {"str": own.name}
            action["body"][MAP_ID_AT] = {"u16": own.id}
    units = [copy.deepcopy(a) for a in entry if a.get("type") in UNIT_TYPES]
    if kind in EXIT_KINDS:
        for action in units:
            body = action["body"]
            if action.get("type") == "0x9002" and body[0].get("u32") == MERCHANT_TEMPLATE:
                body[FUNCTION_WORD_AT] = {"u32": body[FUNCTION_WORD_AT]["u32"] | EXIT_BIT}
            if action.get("type") == "0x9006" and body[PLACED_TEMPLATE_AT].get("u32") == MERCHANT_TEMPLATE:
                body[PLACED_CELL_AT] = {"u16": EXIT_CELL[0]}
                body[PLACED_CELL_AT + 1] = {"u16": EXIT_CELL[1]}
    return maps + units


def snow_pushes():
    seconds, text = COUNTDOWN
    return [
        success("0x7011", [{"u32": SCORES[0]}, {"u32": SCORES[1]}]),
        success("0x7012", [{"u32": END_MOMENT}]),
        success("0x7013", [{"u32": 0}]),
        success("0x7014", [_s(ANNOUNCEMENT)]),
        success("0x7006", [{"u32": seconds}, _s(text)]),
        success("0x7007", [{"u32": CHOICE_SECONDS}]),
    ]


def snow_result():
    body = [{"u32": 1}, {"u8": 0}, {"u32": len(FIGHTERS)}]
    for name, score, mvp in FIGHTERS:
        body += [_s(name), {"u32": score}, {"u8": mvp}]
    body.append({"u32": len(REWARDS)})
    for item, icon, quality, count, name in REWARDS:
        body += [{"u32": item}, {"u32": icon}, {"u32": quality}, {"u32": count}, _s(name)]
    return success("0x7005", body)


def trial_pushes():
    seconds, text = TRIAL_COUNTDOWN
    return [
        success("0x6c5a", [{"u32": TRIAL_NUMBER}, _s(TRIAL_NOTE)]),
        success("0x6c62", [{"u32": TRIAL_PERCENT}]),
        success("0x6c5b", [{"u32": seconds}, _s(text)]),
    ]


def run_end():
    return success("0x6c52", [{"u32": v & 0xFFFFFFFF} for v in RUN_END])


def seal_pushes():
    seconds, text = SEAL_COUNTDOWN
    return [
        success("0x6502", [{"u32": v & 0xFFFFFFFF} for v in SEAL_VALUES]),
        success("0x6506", [{"u32": seconds}, _s(text)]),
    ]


def elsewhere():
    """The sample map's ground under another name, as a plain map: a map
    change that the HUD tells apart from the meadow."""
    actions = map_entry(0)
    for action in actions:
        if action.get("type") == "0x9001":
            action["body"][MAP_NAME_AT] = {"str": ELSEWHERE_NAME}
            action["body"][MAP_ID_AT] = {"u16": ELSEWHERE.id}
            action["body"][CELL_AT] = {"u16": ELSEWHERE_CELL[0]}
            action["body"][CELL_AT + 1] = {"u16": ELSEWHERE_CELL[1]}
    return actions


def home():
    """The sample map as the player left it: world.py puts the map's whole
    entry in the place of the actions marked "home" once every module has
    added its NPCs."""
    return [dict(a, home=True) for a in map_entry(0)]


def _level(text):
    found = re.fullmatch(r"Level (\d+)", text)
    return int(found.group(1)) if found else None


def leveled(potion, ups):
    """A potion `ups` levels above the sample's: the first effect's figure
    and the cost grow with the level, the highest level is the last."""
    pid, icon, name, active, text, one, two, cost, state = potion
    level = _level(text)
    if not ups or level is None:
        return potion
    now = min(HIGHEST_LEVEL, level + ups)
    one = re.sub(r"\d+", lambda m: str(int(m.group()) // level * now), one, count=1)
    return (pid, icon, name, active, "Level %d" % now, one, two, cost + COST_STEP * (now - level),
            2 if now >= HIGHEST_LEVEL else state)


def _trial(state):
    """The account's trial shop: the points its upgrades spent, the levels
    each potion was raised by."""
    return state.modules.setdefault(MODULE + ".trial", {"spent": 0, "levels": {}})


def trial_points(state):
    return POTION_POINTS - _trial(state)["spent"]


def _shop_potion(pid):
    return next((p for tab in POTIONS.values() for p in tab if p[0] == pid), None)


def potion_list(potions, points=POTION_POINTS):
    body = [{"u32": points}, {"u32": len(potions)}]
    for pid, icon, name, active, text, one, two, cost, state in potions:
        body += [{"u32": pid}, {"u32": icon}, _s(name), {"u32": active}, _s(text), _s(one), _s(two),
                 {"u32": cost}, {"u8": state}]
    return body


def potion_items(state, tab):
    """A tab's list as the account's upgrades left it."""
    levels = _trial(state)["levels"]
    return potion_list([leveled(p, levels.get(str(p[0]), 0)) for p in POTIONS[tab]], trial_points(state))


def potion_lists():
    """Each tab's list, read from the account's trial shop."""
    out = [success("0x6c57", [{"state_items": "module:%s:potions:%d" % (MODULE, tab)}], if_body=u32_hex(tab))
           for tab in sorted(POTIONS)]
    out.append(success("0x6c57", [_s(POTIONS_REFUSED)], 1, if_body=u32_hex(REFUSED_TAB)))
    return out


def upgrade(state, action, request, reply_type):
    """One potion a level up for its cost in trial points, or refused with
    why and nothing taken."""
    body = request[12:] if request is not None else b""
    pid = struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else None
    potion = _shop_potion(pid)
    why = None
    with state.lock:
        shop = _trial(state)
        if potion is None:
            why = NO_SUCH_POTION
        else:
            _pid, _icon, _name, _active, text, _one, _two, cost, kind = leveled(potion, shop["levels"].get(str(pid), 0))
            points = trial_points(state)
            if pid == UPGRADE_REFUSED_ID or kind == 1:
                why = UPGRADE_REFUSED
            elif kind == 2:
                why = HIGHEST
            elif _level(text) is None:
                why = NOT_FOUND
            elif points < cost:
                why = SHORT_OF_POINTS % (cost, points)
            else:
                shop["spent"] += cost
                shop["levels"][str(pid)] = shop["levels"].get(str(pid), 0) + 1
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")


def items(state, what):
    """"potions:<tab>": that tab's potion list (potion_items())."""
    if what.startswith("potions:"):
        return potion_items(state, int(what.split(":", 1)[1]))
    raise ValueError("the events hold no list %r" % what)


# The live snow battle (the world's clock runs): its length, how often the
# other team scores, and the two mates beside the player on the result.
SNOW_SECONDS = 150
RED_EVERY = 12
MATES = ("Borin", "Ysolde")
SNOW_RESULT, SNOW_SCORES, SNOW_END = 0x7005, 0x7011, 0x7012
LIVE_SNOW_TYPES = ("0x7011", "0x7012")


def _event_seconds(state, name, default):
    return float(state.event_seconds.get(name, default))


def _send(state, msg_type, body):
    state.send_body(msg_type, body)


def snow_start(state):
    """The battle on its own clock, one match for every link's player in it
    (world_events_together.py)."""
    import world_events_together
    world_events_together.snow_start(state)


def snowball(state, frame=None):
    """A snowball thrown (a skill use on the battle's map) scores for the
    player's team."""
    import world_events_together
    world_events_together.snowball(state, frame)


def snow_end(state):
    import world_events_together
    world_events_together.snow_end(state)


def snow_join():
    """The join: in a still world the sample scores and end moment; in a
    live one the battle starts on its own clock."""
    still = [dict(a, unless_state="live") for a in snow_pushes() if a.get("type") in LIVE_SNOW_TYPES]
    # A live match's countdown is the match's own (what is left of it).
    rest = [dict(a, unless_state="live") if a.get("type") == "0x7006" else a
            for a in snow_pushes() if a.get("type") not in LIVE_SNOW_TYPES]
    live = {"do": "world", "op": "snow", "if_state": "live"}
    return [dict(a, if_body="01") for a in map_entry(SNOW_KIND) + still + [live] + rest]


SNOW_SIGNED = "You are on the snow battle's list: its invitation follows."
# Whether the player joined the trial (its map), and, while 0x6c53 is
# answered, that it is the way out.
IN_TRIAL, LEAVING_TRIAL = "events:in trial", "events:leaving trial"


def trial_join():
    """The trial's map and its pushes; the player is in the trial."""
    return map_entry(TRIAL_KIND) + trial_pushes() + [{"do": "world", "op": "give", "key": IN_TRIAL}]


def trial_door():
    """0x6c53 joins the trial from its result, and leaves it from its NPC's
    exit: in the trial it is the way out (0x6c54, the trial's switch off,
    then the sample map as the player left it); else a join. The decision
    is taken first and forgotten last: each action's condition is read as
    it runs."""
    leaving = "given:" + LEAVING_TRIAL
    out = [{"do": "world", "op": "give", "key": LEAVING_TRIAL, "if_state": "given:" + IN_TRIAL}]
    out += [dict(a, if_state=leaving) for a in [success("0x6c54")] + home()]
    out += [dict(a, unless_state=leaving) for a in trial_join()]
    out += [{"do": "world", "op": "forget", "key": IN_TRIAL, "if_state": leaving},
            {"do": "world", "op": "forget", "key": LEAVING_TRIAL}]
    return out


REJOIN_SHORT = "Rejoining the trial costs %d gold."
RED_NOTICE = 0x4408


def rejoin(state, action, request, reply_type):
    """The join offer's second answer: its gold taken, then the trial's map
    and pushes; short of the gold a red notice and no join."""
    import game_server
    import world_dungeons
    gold = world_dungeons.JOIN_OFFER[2]
    if not state.pay("gold", gold):
        state.send(RED_NOTICE, struct.pack("<BH", 1, 0) + game_server.encode_string(REJOIN_SHORT % gold))
        return
    state.money_push("gold", -gold)
    if hasattr(state.conn, "run_actions"):
        state.conn.run_actions(trial_join(), 0x6C61, request)


def seal_join():
    """The join; in a live world the countdown is the battle's own, what is
    left of it (world_events_together.py)."""
    live = {"do": "world", "op": "module", "module": "world_events_together", "what": "seal_countdown",
            "if_state": "live"}
    pushes = [dict(a, unless_state="live") if a.get("type") == "0x6506" else a for a in seal_pushes()]
    return [success("0x6501")] + map_entry(SEAL_KIND) + pushes + [live]


def join_replies():
    """The joins the activity list leads to, and the seal battle's way out
    (its map's NPCs' exit): the activities module answers them in a world
    without these events too."""
    return {
        "0x6500": seal_join(),
        "0x6504": [success("0x6505")] + home(),
        "0x6c50": [success("0x6c51", [{"u32": TRIAL_NUMBER}])] + trial_join(),
        "0x7000": [success("0x7001", [_s(SNOW_SIGNED)]), success("0x7002", [{"u32": INVITE_SECONDS}])],
    }


def replies():
    return {
        "0x7003": snow_join(),
        # A still world answers the skill choice with the result, as the
        # pictures were drawn; a live one at the battle's end.
        "0x7008": [dict(snow_result(), unless_state="live")],
        "0x7009": [{"do": "world", "op": "snow_leave"}] + home(),
        "0x6c53": trial_door(),
        "0x6c61": [dict(a, unless_body="01") for a in trial_join()] + [
            {"do": "world", "op": "module", "module": MODULE, "what": "rejoin", "if_body": "01"}],
        "0x6c56": potion_lists(),
        "0x6c58": [{"do": "world", "op": "module", "module": MODULE, "what": "upgrade", "reply": "0x6c59"}],
    }


INVITE_PERIOD_MS = 60000
INVITE_EVERY = 60


def loops():
    """The offers as plain loops (each once a minute after arrival), for a
    script without a session world to run them."""
    return [{"after": "0x2006", "period_ms": 60000, "steps": [offer["actions"]]} for offer in offers()]


def offers():
    """The snow battle's and the quiz's invitations among the world's timed
    offers (world_state.py), each with the requests that answer it."""
    return [{"key": "snow battle", "actions": [success("0x7002", [{"u32": INVITE_SECONDS}])],
             "answers": ["0x7003"], "seconds": INVITE_SECONDS},
            {"key": QUIZ_OFFER, "actions": quiz_pushes()["quiz-invite"], "answers": ["0x6f03"],
             "seconds": QUIZ_INVITE[1]}]


QUIZ_KIND = world_maps.QUIZ_KIND
# The quiz's invitation among the timed offers.
QUIZ_OFFER = "quiz"
QUIZ_INVITE = ("The quiz of the realm begins! Join in?", 30)
QUIZ_START = (5, 5, "The quiz starts in five seconds.")
QUIZ_QUESTION = (0, 10, 300, "Which river runs past the capital? Left: Amber, right: Silver.")
QUIZ_RESULT = (0, 1, 12, 9, 120, "Round one: the Amber river was right!")
QUIZ_KICKOUT = ("Three wrong answers: you leave the quiz.", 5)
QUIZ_END = (1, 3, 1, 1200, 300)
QUIZ_STEPS = {6: "quiz-question", 17: "quiz-result", 20: "quiz-kickout", 26: "quiz-end"}
QUIZ_LOOP_STEPS = 3600
QUIZ_INVITE_AT = 2

# id, icon, quality, count, name: the wheel's ring in running order.
# The wheel's prizes are its own items (7601 to 7620), not the well's.
WHEEL = [(7600 + n, 7600 + n, n % 6, 1 + n % 3, "Prize %d" % n) for n in range(1, 21)]
WHEEL_RECENT_OPEN = [2, 9, 15]
WHEEL_RECENT_SPIN = [7, 2, 9, 15]
WHEEL_TARGET = 7
# The wheel's counts at a login (the session's counters): spins today and
# free spins left. A spin past the free ones costs SPIN_PRICE of the
# wallet's coupons, the third counter the wheel shows.
WHEEL_COUNTERS = {"wheel_spins": 5, "wheel_free": 2}
SPIN_PRICE = 100
WHEEL_REFUSED = "Not enough coupons for another spin."
WHEEL_BAG_FULL = "The bag is full: make room for the prize first."
# A prize is a plain item (the kind its detail names).
PRIZE_KIND = 0
MODULE = "world_events"

# The well's prizes by name; each is the world's item of that name
# (world_base.ITEMS), a Ruby the Ruby of the bag.
WELL_PRIZES = world_base.WELL_PRIZES[:10]


def _prize_item(name):
    return world_base.item_template(name), world_base.item_icon(name)


# The prizes' qualities: a prize that is an item of the bag (the Ruby, the
# Healing Draught) is of that item's quality.
WELL_QUALITIES = [1, 2, 3, 3, 2, 0, 1, 2, 3, 4]
# record, item, icon, quality, count, name, special
WELL_CARDS = [(100 + n,) + _prize_item(WELL_PRIZES[n - 1]) + (WELL_QUALITIES[n - 1], 1, WELL_PRIZES[n - 1],
                                                              1 if n == 3 else 0)
              for n in range(1, 7)]
# record, item, icon, quality, count, name, threshold; whether one is
# reached follows the session's wishes (value()).
WELL_MILESTONES = [(200 + k, 7510 + k, 7510 + k, 3, 1, "Milestone %d" % k, 10 * k * k) for k in range(1, 5)]
# The info line's text; its numbers (wishes to the next milestone's gift,
# the milestones reached) follow the session's wishes (value()).
WELL_INFO = "Lucky star"
# The wishes made at a login (the session's "wishes" counter) and the
# well's goal.
WELL_COUNTS = (45, 100)
# Another player's luck, told as the well opens.
WELL_BROADCAST = "Rowan wished for a Moon Pearl and got it!"
# The one wish's prize is the well's own Moon Pearl card: its item, icon
# and quality.
WISH_ONE = [(301, 7503, 7503, 3, 1, "Moon Pearl")]
WISH_TEN = [(310 + n,) + _prize_item(WELL_PRIZES[n - 1]) + (WELL_QUALITIES[n - 1], 1, WELL_PRIZES[n - 1])
            for n in range(1, 11)]
# What a tapped card, prize or milestone of the well shows in its detail:
# item -> (name, quality), as the well's own lists give them.
WELL_ITEMS = {w[1]: (w[5], w[3]) for w in WELL_CARDS + WISH_ONE + WISH_TEN + WELL_MILESTONES}
NO_WELL_ITEM = "That prize is no longer in the well."
WELL_BAG_FULL = "The bag is full: make room for the wish's prizes first."


def _prize(p):
    rid, icon, quality, count, name = p
    return [{"u32": rid}, {"u16": icon}, {"u8": quality}, {"u16": count}, _s(name)]


def _wheel_tail(recent):
    body = [{"u8": len(recent)}]
    for n in recent:
        body += _prize(WHEEL[n - 1])
    return body + [{"state": "wheel_spins", "as": "u16"}, {"state": "wheel_free", "as": "u8"},
                   {"state": "coupons", "as": "u32"}]


def wheel_open():
    body = [{"u8": len(WHEEL)}]
    for p in WHEEL:
        body += _prize(p)
    return success("0x6d01", body + _wheel_tail(WHEEL_RECENT_OPEN))


def wheel_spin():
    """A spin is the session world's (its price, its counts, the prize):
    spin() answers with the body given here."""
    body = [{"u8": WHEEL_TARGET}] + _wheel_tail(WHEEL_RECENT_SPIN)
    return [{"do": "world", "op": "module", "module": MODULE, "what": "spin", "reply": "0x6d03", "body": body}]


def _wheel_prize():
    """The drawn slot's prize as the bag takes it (template, count, name,
    kind, quality, icon): a plain item, with the piece's own flags (it sells)."""
    template, icon, quality, count, name = WHEEL[WHEEL_TARGET - 1]
    return (template, count, name, PRIZE_KIND, quality, icon)


def spin(state, action, request, reply_type):
    """A spin: a free one while there are, else SPIN_PRICE coupons from the
    wallet; the drawn prize into the bag with it. Without the coupons it is
    refused (flag 3), and with no room for the prize too (flag 1): neither
    takes a coupon or a free spin. The answer (the action's body) reads the
    session's counters after the spin; then the wallet's and the bag's
    pushes."""
    with state.lock:
        free = state.counters.get("wheel_free", 0) > 0
        why = None
        if not free and state.wallet.get("coupons", 0) < SPIN_PRICE:
            why = (WHEEL_REFUSED, 3)
        else:
            moved = state.place([_wheel_prize()])
            if moved is None:
                why = (WHEEL_BAG_FULL, 1)
            elif free:
                state.counters["wheel_free"] -= 1
            else:
                state.wallet["coupons"] -= SPIN_PRICE
        if why is None:
            state.counters["wheel_spins"] = state.counters.get("wheel_spins", 0) + 1
    if why is not None:
        state.refuse(reply_type, *why)
        return
    state.send_body(reply_type, action["body"], request=request)
    if not free:
        state.money_push("coupons", -SPIN_PRICE)
    state.push_placed(*moved)


def run(state, action, request, reply_type):
    """"spin": the wheel's spin (spin()); "wish": the well's wish (wish());
    "upgrade": a trial potion's upgrade (upgrade()); "rejoin": the join
    offer's paid answer (rejoin())."""
    what = {"spin": spin, "wish": wish, "upgrade": upgrade, "rejoin": rejoin}.get(action.get("what"))
    if what is None:
        raise ValueError("the events have no operation %r" % action.get("what"))
    what(state, action, request, reply_type)


def _wish_common(w):
    record, item, icon, quality, count, name = w[:6]
    return [{"u32": record}, {"u32": item}, {"u16": icon}, {"u8": quality}, {"u16": count}, _s(name)]


def _milestones():
    body = [{"u8": len(WELL_MILESTONES)}]
    for m in WELL_MILESTONES:
        reached = {"state": "module:world_events:well_reached:%d" % m[6], "as": "u8"}
        body += _wish_common(m) + [reached, {"u16": m[6]}]
    return body


def _counts(current):
    return [_s(WELL_INFO), {"state": "module:world_events:well_to_gift", "as": "u16"},
            {"state": "module:world_events:well_gifts", "as": "u16"}, current, {"u16": WELL_COUNTS[1]}]


def well_gifts(wishes):
    """(the wishes still to make for the next milestone's gift, 0 past the
    last; the milestones reached) after that many wishes."""
    thresholds = sorted(m[6] for m in WELL_MILESTONES)
    ahead = [t - wishes for t in thresholds if t > wishes]
    return (ahead[0] if ahead else 0), sum(1 for t in thresholds if t <= wishes)


def value(state, name):
    """The well's info numbers from the session's wishes, the same count
    its counter shows: "well_to_gift" and "well_gifts" (well_gifts), and
    "well_reached:<threshold>", whether that milestone is reached."""
    wishes = state.value("wishes")
    if name.startswith("well_reached:"):
        return 1 if wishes >= int(name.split(":", 1)[1]) else 0
    to_gift, gifts = well_gifts(wishes)
    if name == "well_to_gift":
        return to_gift
    if name == "well_gifts":
        return gifts
    raise ValueError("the events hold no value %r" % name)


def well_open():
    body = [{"u8": len(WELL_CARDS)}]
    for c in WELL_CARDS:
        body += _wish_common(c) + [{"u8": c[6]}]
    return success("0x7802", body + _milestones() + _counts(WISHES))


WISHES = {"state": "wishes", "as": "u16"}


def _well_prize_kind(template):
    """The kind of a well prize's item: the piece's own (the Ruby is a gem),
    else a plain item; its detail names the same."""
    import world_items
    return world_items.piece_kind(template, PRIZE_KIND)


def wish_reply(prizes, count):
    """A wish (u8 0) or ten (u8 1): the prizes into the bag and the session's
    wishes counted up by as many (wish()), then the prizes and the count
    after them."""
    body = [{"u8": len(prizes)}]
    for p in prizes:
        body += _wish_common(p)
    items = [(item, n, name, _well_prize_kind(item), quality, icon)
             for _record, item, icon, quality, n, name in (p[:6] for p in prizes)]
    return {"do": "world", "op": "module", "module": MODULE, "what": "wish", "reply": "0x7804",
            "counts": {"wishes": count}, "items": items, "body": body + _milestones() + _counts(WISHES)}


def wish(state, action, request, reply_type):
    """The wish's prizes into the bag, every one or, with no room for them
    all, none and the wish refused with why (not counted); then the answer
    (the action's body, reading the wishes counted) and the bag's pushes."""
    with state.lock:
        moved = state.place([tuple(i) for i in action["items"]])
        if moved is not None:
            state._count(action["counts"])
    if moved is None:
        state.refuse(reply_type, WELL_BAG_FULL)
        return
    state.send_body(reply_type, action["body"], request=request)
    state.push_placed(*moved)


def well_item_details():
    """The detail of a well's item (0x7805 -> 0x7806), by its u32 id."""
    import world_items
    answers = [success("0x7806", world_items.detail(name, 0, quality),
                       if_body=item.to_bytes(4, "little").hex())
               for item, (name, quality) in sorted(WELL_ITEMS.items())]
    refusal = {"do": "failure", "type": "0x7806", "text": NO_WELL_ITEM,
               "unless_body": [item.to_bytes(4, "little").hex() for item in sorted(WELL_ITEMS)]}
    return answers + [refusal]


def wheel_prize_details():
    """The detail of a wheel prize (0x6d04 -> 0x6d05), by its u32 id: the
    catalogue's item of that prize."""
    import world_items
    answers = [success("0x6d05", world_items.detail(name, 0, quality, icon=icon, count=count), if_body=u32_hex(pid))
               for pid, icon, quality, count, name in WHEEL]
    refusal = {"do": "failure", "type": "0x6d05", "text": NO_PRIZE, "unless_body": [u32_hex(p[0]) for p in WHEEL]}
    return answers + [refusal]


NO_PRIZE = "The wheel holds no such prize."


def quiz_pushes():
    question = QUIZ_QUESTION
    kind, markers, x, y, gained, text = QUIZ_RESULT
    outcome, first, second, total_a, total_b = QUIZ_END
    return {
        "quiz-invite": [success("0x6f02", [_s(QUIZ_INVITE[0]), {"u8": QUIZ_INVITE[1]}])],
        "quiz-question": [success("0x6f06", [{"u8": question[0]}, {"u8": question[1]}, {"u32": question[2]},
                                                   _s(question[3])])],
        "quiz-result": [success("0x6f07", [{"u8": kind}, {"u8": markers}, {"u16": x}, {"u16": y},
                                                 {"u32": gained}, _s(text)])],
        "quiz-kickout": [success("0x6f0a", [_s(QUIZ_KICKOUT[0]), {"u8": QUIZ_KICKOUT[1]}])],
        "quiz-end": [success("0x6f0c", [{"u8": outcome}, {"u8": first}, {"u8": second}, {"u32": total_a},
                                              {"u32": total_b}])],
    }


def quiz_start():
    seconds, popup, text = QUIZ_START
    return success("0x6f05", [{"u8": seconds}, {"u8": popup}, _s(text)])


QUIZ_KEYS = ["quiz %s" % name for name in sorted(QUIZ_STEPS.values())]
# The question's right answer is the left half of the map (the Amber river):
# the cell the player's movement reports last put him on in the hall
# decides (the client sends no other word of where he walks; its 0x9004 is
# a gateway's change of map).
QUIZ_LEFT_OF = 32
# Either result marks the right answer's cell (the Amber side), never the
# player's own.
QUIZ_WRONG = (1, 1) + QUIZ_RESULT[2:4] + (0, "Round one: the Amber river was right, not the Silver.")
# The live quiz's end counts its one round: (won, right, wrong, experience,
# gold); a right answer brings the reward its question counted up to.
QUIZ_WON = (1, 1, 0, QUIZ_RESULT[4], QUIZ_QUESTION[2])
QUIZ_LOST = (0, 0, 1, 0, 0)
QUIZ_QUESTION_AT, QUIZ_ROUND_AT = 6, 17


def quiz_join():
    """The join's start: still, the start push as the pictures were drawn;
    live, the quiz one for everyone who joins it, on its own clock (its
    question, then each one's result by where he stands;
    world_events_together.py)."""
    return [dict(quiz_start(), unless_state="live"), _together("quiz_join", if_state="live")]


def _together(what, **condition):
    return dict({"do": "world", "op": "module", "module": "world_events_together", "what": what}, **condition)


def quiz_round(state):
    """The round's result by the player's cell; a right answer wins the
    quiz, a wrong one removes the player, then the end."""
    _map, _kind, (x, _y) = world_places.current(state)
    right = x < QUIZ_LEFT_OF
    kind, markers, x, y, gained, text = QUIZ_RESULT if right else QUIZ_WRONG
    _send(state, 0x6F07, [{"u8": kind}, {"u8": markers}, {"u16": x}, {"u16": y}, {"u32": gained}, _s(text)])
    if right:
        gain(state, gained)
        reward = QUIZ_WON[4]
        with state.lock:
            state.wallet["gold"] = state.wallet.get("gold", 0) + reward
        state.money_push("gold", reward)
    else:
        kickout = quiz_pushes()["quiz-kickout"][0]["body"]
        after = _event_seconds(state, "quiz_kickout", QUIZ_STEPS_AFTER["kickout"])
        state.later(after * 1000, lambda: _send(state, 0x6F0A, kickout), "quiz quiz-kickout")
    outcome, first, second, total_a, total_b = QUIZ_WON if right else QUIZ_LOST
    end = [{"u8": outcome}, {"u8": first}, {"u8": second}, {"u32": total_a}, {"u32": total_b}]
    state.later(_event_seconds(state, "quiz_end", QUIZ_STEPS_AFTER["end"]) * 1000,
                lambda: _send(state, 0x6F0C, end), "quiz quiz-end")


# Seconds after the round's result.
QUIZ_STEPS_AFTER = {"kickout": 3, "end": 9}


def quiz_leave():
    """Out of the quiz: what his session's clock had left of it dropped."""
    return [_together("quiz_leave")] + [{"do": "cancel", "key": key} for key in QUIZ_KEYS]


def gain(state, exp):
    """The round's experience, pushed as every gain is (a level it reaches
    with it)."""
    state.run({"op": "exp", "amount": exp})


def event_replies():
    return {
        # A decline is answered too: the client waits on its answer, and
        # the wait would hold every tap for its twenty seconds.
        "0x6f03": [dict(a, if_body="01") for a in map_entry(QUIZ_KIND) + quiz_join()]
        + [success("0x6f04", [_s("")], if_body="00")],
        "0x6f08": quiz_leave() + home(),
        # Its NPC's exit leaves the quiz the same way.
        "0x6f09": quiz_leave() + home(),
        "0x6d00": [wheel_open()],
        "0x6d02": wheel_spin(),
        "0x6d04": wheel_prize_details(),
        "0x7801": [well_open(), success("0x7807", [_s(WELL_BROADCAST)])],
        "0x7803": [dict(wish_reply(WISH_ONE, 1), if_body="00"), dict(wish_reply(WISH_TEN, 10), if_body="01")],
        "0x7805": well_item_details(),
    }


def merge(into):
    extend(into, replies())
    extend(into, join_replies())
    return extend(into, event_replies())


PUSHES = {
    "trial": lambda: map_entry(TRIAL_KIND) + trial_pushes(),
    "seal": lambda: map_entry(SEAL_KIND) + seal_pushes(),
    "end": lambda: [run_end()],
    "home": home,
    "left-home": lambda: [{"do": "world", "op": "home"}],
    "elsewhere": elsewhere,
    # The snow battle's invitation now, rather than at the offers' first turn.
    "snow-invite": lambda: [success("0x7002", [{"u32": INVITE_SECONDS}])],
}
PUSHES.update({name: (lambda n=name: quiz_pushes()[n]) for name in quiz_pushes()})


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
