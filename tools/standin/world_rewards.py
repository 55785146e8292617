"""The sample world's reward windows (--rewards), merged into world.py's
script: the login days, the update reward, the recruiting rewards and the
reward notices that lead to them.

Written from the wire layouts. A login day is u32 claim key, u32 n items
(u32 item, u16 count, u32 icon, u8 quality, u8 detail kind), u8 claimable;
an update reward item is u32 item, u32 icon, u8 quality, u16 count, u8
detail kind, name; a recruiting entry is u16 id, u32 icon, u8 quality, u32
goods, name, u16 count, u8 state (0 locked, 1 claimable, 2 claimed).

  once the world is ready (0x3417) the server pushes
  0x531e the login-reward notice (no body: the strip's "dl"), while the
         account has a day to claim
  0x5317 the update-reward notice (no body: the strip's "gxyl")
  0x5316 a reward notice: u32 1, u32 0, its text

  0x531f login days        -> 0x5320: u32 the account's login day, u32 5
                              days; that day claimable (after its claim
                              none): the sample accounts' day 3, an
                              account registered in the run day 1
                              (CALENDARS: each account its own)
  0x5321 claim, u32 key    -> 0x5322: the login day's key empty (claimed),
                              its items into the session's bag
                              (login_claim), once an account; the next
                              day's (not claimable) refused: flag 1, "Day
                              four opens tomorrow." (day two for a new
                              account); the other days' refused with
                              NOT_CLAIMABLE
  0x5318 update reward     -> 0x5319: the account's first ask u8 0
                              (download first), its later asks (on any
                              link, after a login again too) u8 1
                              (claimable); u16 3 items; once claimed u8 2
                              (nothing to do)
  0x531a claim             -> 0x531b: empty, the three items into the
                              session's bag (their pushes), once an
                              account: claimed again, or before a list
                              offered it, flag 1 and why; the notice
                              0x5317 is not pushed again
  0x4c4a recruiting status -> 0x4c4b: text, u16 2, u16 5, u16 3 entries
                              (locked, claimable, claimed; the claimable
                              one claimed once its claim is made)
  0x4c4c claim, u32 id     -> 0x4c4d: the claimable entry's: empty, its
                              item into the session's bag, once; the
                              others' (or again) flag 1 and why

The rewards hub's pages and the online-time gift bag (the strip's 0x5309
of world.py starts its count at 3700 s):

  0x5300 categories        -> 0x5301: u16 3 (u32 id, u32 picture, u8
                              claimable, u8 done, u8 total), u32 max 500
  0x5302 entries, u32 cat  -> 0x5303: u32 0, u8 claimable, u8 done, u8
                              total, u16 4 entries in states 0 to 3 (u32
                              id, u32 item, u32 icon, u8 quality, u16
                              count, u8 kind, title, text, u32 progress,
                              u32 goal, u8 state, u32 points); once the
                              account claimed it the claimable one claimed;
                              an account registered in the run has
                              gathered nothing: no category or entry done
                              or claimable, every progress 0 (the
                              download reward as for any account), each
                              claim refused, but for "Reach level 10.",
                              which counts the entered role's level, and
                              "Gather 1000 gold.", which counts the gold
                              the account holds; at its goal each is
                              claimable once (its points, the first
                              category's mark), claimed after (gold
                              spent below the goal before the claim
                              counts again from what is left)
  0x5304 claim, u32 u32    -> 0x5305: the claimable entry's (by its id, in
                              any category) empty, then the push 0x531c:
                              the session's achievement points with the
                              entry's 20, once an account; claimed again
                              or another entry: flag 1 and why
  0x5317 download reward   -> 0x5318: text, u32 pack 30 (present already)
  0x5400 activity points   -> 0x5401: u32 70, u8 4 boxes (u32 threshold,
                              u8 state, u32 icon, u8 0, u32 item), u32 6
                              activities (u32 type, name, u8 total, u8
                              done, u32 points, u8 state, u32 icon, u8
                              quality, u32 item, u8 count, u32 extra); an
                              account registered in the run: 0 points, no
                              box reached, no activity done
  0x5409 reward item, u32  -> 0x540a: the item's detail (REWARD_ITEMS), or
                              refused: NO_REWARD
  0x5306 reward item, u32  -> 0x5307: the same, for the login days', the
         u32 detail kind      sign-in's, the update's and the online
                              gifts' items
  0x2819 walk to activity  -> 0x2820: u32 map 1, u8 x 20, u8 y 12, u32 0
  0x5310 calendar          -> 0x5311: u16 4, u32 days 1, 2, 3 and 5 (an
                              account registered in the run: u16 1, today
                              alone)
  0x5312 sign-in rewards   -> 0x5313: u16 5 (u32 id, text, u8 state, u32
                              item, u32 icon, u8 quality, u16 count, u8
                              kind, text); once the account claimed 502
                              it is claimed (a registered account's: all
                              state 0, none reached)
  0x5314 claim, u32 id     -> 0x5315: 502 empty, its ten Gold Pouches into
                              the session's bag, once an account (again:
                              flag 1 and why); others refused: flag 1,
                              "Sign in on more days first." (so is every
                              claim of a registered account)
  0x4c0c gift code         -> 0x4c0d: QV-2026 pays a Moon Gem into the
                              session's bag once an account, told so; that
                              code again or any other: flag 1 and why
  0x530b gift list         -> 0x530c: u16 4 (u32 item, u32 icon, u8
                              quality, u16 count, u8 kind, name, time
                              text, u8 state); once the account claimed
                              the gift the next one is the current one; a
                              later ask (before the claim) also pushes
                              0x5309: u8 1 (ready), u32 0, u32 0
  0x530d claim gift        -> 0x530e: empty, the Gold Pouch it counted
                              into the session's bag, then 0x5309: u8 0,
                              u32 1800, u32 0 (the next gift counts); once
                              an account (again: flag 1 and why)

An account registered in the run has online gifts of its own (its world's
"modules" entry MODULE, which its logins carry): none claimed, the first
the one waiting (state 2, the later ones 0, the claimed ones 1). The
waiting gift needs its own online time (GIFT_SECONDS, as its time text
says), counted on the session's clock since the last claim and added up
over the account's logins (time logged out counts nothing); the arrival's 0x5309 tells it (u8 0 and the seconds left, or
u8 1 once its time has come; nothing once every gift is claimed). A claim
pays the waiting gift into the session's bag and pushes the next one's
state; before its time, or with every gift claimed, it is refused with why.
"""

import time

import world_base
from world_base import success, u32_hex

LOGIN_DAY = 3
# (claim key, [(item, count, icon, quality, detail kind)], claimable on the
# sample accounts' calendar)
DAYS = [
    (301, [(8101, 5, 8101, 1, 1)], 0),
    (302, [(8102, 1, 8102, 2, 1), (8101, 3, 8101, 1, 1)], 0),
    (303, [(8103, 2, 8103, 3, 1), (8104, 1, 8104, 4, 2)], 1),
    # Day four is not reached yet: listed, not claimable.
    (304, [(8105, 1, 8105, 4, 1)], 0),
    (305, [(8106, 1, 8106, 5, 2), (8103, 5, 8103, 3, 1), (8102, 2, 8102, 2, 1)], 0),
]
CLAIMED_KEY, REFUSED_KEY = 303, 304
REFUSED = "Day four opens tomorrow."
NOT_CLAIMABLE = "That day's reward cannot be claimed."
RECRUIT_REWARD_GONE = "That reward is no longer there."

REWARD_NOTICE = (1, 0, "Rewards are waiting for you.")

# (item, icon, quality, count, detail kind, name)
UPDATE_ITEMS = [
    (8104, 8104, 4, 1, 2, "Star Chest"),
    (8102, 8102, 2, 20, 1, "Gold Pouch"),
    (8101, 8101, 1, 5, 1, "Potion"),
]
TO_DOWNLOAD, CLAIMABLE = 0, 1

RECRUIT_TEXT = "Invite friends with code QV-7731"
RECRUIT_FIGURES = (2, 5)
# (id, icon, quality, goods, name, count, state)
RECRUITS = [
    (1, 8101, 1, 8101, "Potion", 10, 0),
    (2, 8105, 4, 8105, "Moon Gem", 1, 1),
    (3, 8102, 2, 8102, "Gold Pouch", 2, 2),
]


def login_days(claimed=False, calendar=None):
    """The login days as the account's calendar (CALENDARS: the sample
    accounts' unless named) shows them; `claimed`: after its day's claim."""
    day, claimable_key, _refused, _text, _mark = calendar or SAMPLE_CALENDAR
    body = [{"u32": day}, {"u32": len(DAYS)}]
    for key, items, _sample in DAYS:
        claimable = 1 if key == claimable_key and not claimed else 0
        body += [{"u32": key}, {"u32": len(items)}]
        for item, count, icon, quality, kind in items:
            body += [{"u32": item}, {"u16": count}, {"u32": icon}, {"u8": quality}, {"u8": kind}]
        body.append({"u8": claimable})
    return body


def update_reward(state):
    body = [{"u8": state}, {"u16": len(UPDATE_ITEMS)}]
    for item, icon, quality, count, kind, name in UPDATE_ITEMS:
        body += [{"u32": item}, {"u32": icon}, {"u8": quality}, {"u16": count}, {"u8": kind}, {"str": name}]
    return body


def recruiting(claimed=False):
    """The recruiting status; `claimed`: after the claimable entry's claim."""
    body = [{"str": RECRUIT_TEXT}, {"u16": RECRUIT_FIGURES[0]}, {"u16": RECRUIT_FIGURES[1]}, {"u16": len(RECRUITS)}]
    for rid, icon, quality, goods, name, count, state in RECRUITS:
        state = RECRUIT_CLAIMED if claimed and state == RECRUIT_CLAIMABLE else state
        body += [{"u16": rid}, {"u32": icon}, {"u8": quality}, {"u32": goods}, {"str": name}, {"u16": count},
                 {"u8": state}]
    return body


RECRUIT_LOCKED, RECRUIT_CLAIMABLE, RECRUIT_CLAIMED = 0, 1, 2
UPDATE_CLAIMED = 2
UPDATE_KEY, RECRUIT_KEY = "update reward claimed", "recruit reward claimed"
UPDATE_CLAIMED_TEXT = "The update reward is claimed already."
RECRUIT_LOCKED_TEXT = "Recruit more friends to unlock that reward."
RECRUIT_CLAIMED_TEXT = "That reward is claimed already."


def claim_goods(reply, goods, key):
    """Goods handed over by a claim into the session's bag, each on its stack
    or in a free cell with its push, the answer first; once (the key), and
    refused with why when claimed already (the caller's failure)."""
    rest = [{"do": "world", "op": "buy", "price": 0, "item": g} for g in goods[1:]]
    return {"do": "world", "op": "buy", "price": 0, "item": goods[0], "reply": reply, "body": [], "once": key,
            "then": rest}


# The account's first look at the update reward asks for the download
# (the sample tree is whole: the client says nothing is left); from its
# next look on, on any link and after a login again, it is claimable until
# claimed, then claimed. A claim is taken only once a list offered it.
UPDATE_SHOWN, UPDATE_OFFERED = "update reward shown", "update reward offered"
UPDATE_NOT_YET_TEXT = "Download the rest of the game first."


def update_list():
    claimed, shown = "given:" + UPDATE_KEY, "given:" + UPDATE_SHOWN
    return [success("0x5319", update_reward(UPDATE_CLAIMED), if_state=claimed),
            success("0x5319", update_reward(CLAIMABLE), if_state=shown, unless_state=claimed),
            {"do": "world", "op": "give", "key": UPDATE_OFFERED, "if_state": shown, "unless_state": claimed},
            success("0x5319", update_reward(TO_DOWNLOAD), unless_state="any_of:%s|%s" % (claimed, shown)),
            {"do": "world", "op": "give", "key": UPDATE_SHOWN}]


def update_claim():
    goods = [[item, count, name, REWARD_KIND, quality, icon] for item, icon, quality, count, _kind, name in UPDATE_ITEMS]
    return [{"do": "failure", "type": "0x531b", "text": UPDATE_CLAIMED_TEXT, "if_state": "given:" + UPDATE_KEY},
            {"do": "failure", "type": "0x531b", "text": UPDATE_NOT_YET_TEXT,
             "unless_state": "any_of:given:%s|given:%s" % (UPDATE_KEY, UPDATE_OFFERED)},
            dict(claim_goods("0x531b", goods, UPDATE_KEY), if_state="given:" + UPDATE_OFFERED)]


def recruit_claim():
    out = []
    for rid, icon, quality, goods, name, count, state in RECRUITS:
        asked = u32_hex(rid)
        if state == RECRUIT_CLAIMABLE:
            out += [{"do": "failure", "type": "0x4c4d", "text": RECRUIT_CLAIMED_TEXT, "if_body": asked,
                     "if_state": "given:" + RECRUIT_KEY},
                    dict(claim_goods("0x4c4d", [[goods, count, name, REWARD_KIND, quality, icon]], RECRUIT_KEY),
                         if_body=asked)]
        else:
            out.append({"do": "failure", "type": "0x4c4d", "if_body": asked,
                        "text": RECRUIT_LOCKED_TEXT if state == RECRUIT_LOCKED else RECRUIT_CLAIMED_TEXT})
    return out


# (id, picture, claimable, done, total)
CATEGORIES = [(1, 1, 1, 2, 4), (2, 2, 0, 4, 4), (3, 3, 0, 1, 6)]
POINTS_MAX = 500
# The claimable entry's points (ENTRIES' "Gold Hoarder").
CLAIMED_POINTS = 20
# (id, item, icon, quality, count, kind, title, text, progress, goal, state, points)
ENTRIES = [
    (11, 8101, 8101, 1, 5, 1, "First Steps", "Reach level 10.", 7, 10, 0, 10),
    (12, 8102, 8102, 2, 20, 1, "Gold Hoarder", "Gather 1000 gold.", 1000, 1000, 1, 20),
    (13, 8103, 8103, 3, 2, 1, "Miner", "Mine 20 ore.", 20, 20, 2, 15),
    (14, 8104, 8104, 4, 1, 2, "Explorer", "Download the far lands.", 0, 1, 3, 30),
]
CLAIMABLE_ENTRY = 12
# The entry a role's level reaches ("Reach level 10."), in the first category.
LEVEL_ENTRY, LEVEL_CATEGORY = 11, 1
LEVEL_GOAL = next(e[9] for e in ENTRIES if e[0] == LEVEL_ENTRY)
LEVEL_POINTS = next(e[11] for e in ENTRIES if e[0] == LEVEL_ENTRY)
# The gold the claimable entry ("Gather 1000 gold.") asks of a new account.
GOLD_GOAL = next(e[9] for e in ENTRIES if e[0] == CLAIMABLE_ENTRY)
# The state of a resource-download reward (the far lands' entry).
RESOURCE_ENTRY = 3
RESOURCE_TEXT = "The far lands are on your device already. Download them again?"
RESOURCE_PACK = 30

ACTIVITY_POINTS = 70
# (threshold, state, icon, item)
POINT_BOXES = [(30, 2, 8104, 8104), (60, 1, 8105, 8105), (90, 0, 8106, 8106), (120, 0, 8102, 8102)]
# (type, name, total, done, points, state, icon, quality, item, count, extra)
POINT_ACTIVITIES = [
    (1, "Arena Hour", 1, 0, 20, 0, 8101, 1, 8101, 2, 3700),
    (19, "Treasure Hunt", 3, 1, 10, 0, 8102, 2, 8102, 5, 1),
    (8, "Daily Board", 5, 5, 25, 2, 8103, 3, 8103, 1, 1),
    (17, "Say Hello", 1, 0, 5, 0, 0, 0, 0, 0, 1),
    (2, "Boss Rush", 1, 0, 30, 4, 8105, 4, 8105, 1, 1800),
    (23, "Lucky Wheel", 2, 0, 40, 0, 8106, 5, 8106, 1, 90),
]
WALK_TO = (1, 20, 12, 0)
# The boxes' and activities' reward items by id, as their pop-up shows them
# (0x5409 -> 0x540a): name, quality.
REWARD_ITEMS = {8101: ("Potion", 1), 8102: ("Gold Pouch", 2), 8103: ("Ore", 3),
                8104: ("Star Chest", 4), 8105: ("Moon Gem", 4), 8106: ("Crown", 5)}
NO_REWARD = "That reward is not offered."

SIGNED_DAYS = 4
SIGNED_SET = 0b10111
# (id, text, state, item, icon, quality, count, kind)
SIGN_IN_REWARDS = [
    (501, "Sign in on 2 days", 2, 8101, 8101, 1, 3, 1),
    (502, "Sign in on 4 days", 1, 8102, 8102, 2, 10, 1),
    (503, "Sign in on 7 days", 0, 8103, 8103, 3, 2, 1),
    (504, "Sign in on 14 days", 0, 8104, 8104, 4, 1, 2),
    (505, "Sign in on 21 days", 0, 8105, 8105, 4, 1, 1),
]
SIGN_IN_CLAIMED = 502
SIGN_IN_REFUSED = "Sign in on more days first."

GIFT_COUNTING, GIFT_READY = 0, 1
NEXT_GIFT_SECONDS = 1800
# (item, icon, quality, count, kind, name, time text, state: 1 claimed, 2
# the one counting, 0 later): the first is claimed, the one counting is
# the hour the strip counts down (world_base.ONLINE_GIFT_SECONDS), the next
# NEXT_GIFT_SECONDS after its claim.
ONLINE_GIFTS = [
    (8101, 8101, 1, 3, 1, "Potion", "5 minutes", 1),
    (8102, 8102, 2, 1, 1, "Gold Pouch", "1 hour", 2),
    (8103, 8103, 3, 2, 1, "Ore", "30 minutes", 0),
    (8104, 8104, 4, 1, 2, "Star Chest", "1 hour", 0),
]


def categories(fresh=False, level_state=0, gold_state=0, claimed=False):
    """The categories as the sample accounts' achievements left them
    (`claimed`: after the claimable entry's claim, done in the first
    category), or (`fresh`) as an account registered in the run has them:
    nothing done but the level entry in `level_state` and the gold entry in
    `gold_state` (1 reached, 2 claimed), both in the first category."""
    body = [{"u16": len(CATEGORIES)}]
    states = (level_state, gold_state)
    for cid, picture, claimable, done, total in CATEGORIES:
        if fresh:
            claimable = states.count(1) if cid == LEVEL_CATEGORY else 0
            done = states.count(2) if cid == LEVEL_CATEGORY else 0
        elif claimed and cid == LEVEL_CATEGORY:
            claimable, done = claimable - 1, done + 1
        body += [{"u32": cid}, {"u32": picture}, {"u8": claimable}, {"u8": done}, {"u8": total}]
    return body + [{"u32": POINTS_MAX}]


def entries(claimed=False, fresh=False, level_state=0, gold_state=0):
    """The entries; `claimed`: after the claimable one's claim; `fresh`: an
    account registered in the run, which has gathered nothing yet (the
    download reward is offered to every account) but has the level its
    role has and the gold it holds: the level entry counts the level and
    the gold entry the gold, each at its goal once reached (`level_state`,
    `gold_state` 1, 2 when claimed)."""
    claimable = 0 if claimed or fresh else 1
    done = 0 if fresh else 2 + (1 if claimed else 0)
    if fresh:
        claimable, done = (level_state, gold_state).count(1), (level_state, gold_state).count(2)
    counted = {LEVEL_ENTRY: ("level", level_state), CLAIMABLE_ENTRY: ("gold", gold_state)}
    body = [{"u32": 0}, {"u8": claimable}, {"u8": done}, {"u8": 4}, {"u16": len(ENTRIES)}]
    for eid, item, icon, quality, count, kind, title, text, progress, goal, state, points in ENTRIES:
        if claimed and eid == CLAIMABLE_ENTRY:
            state = 2
        if fresh and eid in counted:
            value, state = counted[eid]
            progress = {"u32": goal} if state else {"state": value, "as": "u32"}
        elif fresh and state != RESOURCE_ENTRY:
            progress, state = {"u32": 0}, 0
        else:
            progress = {"u32": progress}
        body += [{"u32": eid}, {"u32": item}, {"u32": icon}, {"u8": quality}, {"u16": count}, {"u8": kind},
                 {"str": title}, {"str": text}, progress, {"u32": goal}, {"u8": state}, {"u32": points}]
    return body


def achievements_done(state):
    """The achievements the account has done as its categories page counts
    them: an account registered in the run those it claimed, the sample
    accounts theirs with the claimable one once claimed."""
    claimed = ENTRY_KEY in state.given
    if MODULE in state.modules:
        return int(claimed) + int(LEVEL_ENTRY_KEY in state.given)
    return sum(done for _c, _p, _claimable, done, _total in CATEGORIES) + int(claimed)


# An activity done for the day, as the activity-points page shows it.
ACTIVITY_DONE = 2


def activity_points(fresh=False):
    """The activity-points page; `fresh`: an account registered in the run,
    which has done nothing today: no points, no box reached."""
    body = [{"u32": 0 if fresh else ACTIVITY_POINTS}, {"u8": len(POINT_BOXES)}]
    for threshold, state, icon, item in POINT_BOXES:
        body += [{"u32": threshold}, {"u8": 0 if fresh else state}, {"u32": icon}, {"u8": 0}, {"u32": item}]
    body.append({"u32": len(POINT_ACTIVITIES)})
    for kind, name, total, done, points, state, icon, quality, item, count, extra in POINT_ACTIVITIES:
        if fresh:
            done, state = 0, 0 if state == ACTIVITY_DONE else state
        body += [{"u32": kind}, {"str": name}, {"u8": total}, {"u8": done}, {"u32": points}, {"u8": state},
                 {"u32": icon}, {"u8": quality}, {"u32": item}, {"u8": count}, {"u32": extra}]
    return body


def sign_in_rewards(claimed=False, fresh=False):
    """The sign-in rewards; `fresh`: an account registered in the run,
    signed in on one day, which reaches none of them."""
    body = [{"u16": len(SIGN_IN_REWARDS)}]
    for rid, text, state, item, icon, quality, count, kind in SIGN_IN_REWARDS:
        if claimed and rid == SIGN_IN_CLAIMED:
            state = 2
        if fresh:
            state = 0
        body += [{"u32": rid}, {"str": text}, {"u8": state}, {"u32": item}, {"u32": icon}, {"u8": quality},
                 {"u16": count}, {"u8": kind}, {"str": ""}]
    return body


def online_gifts(claimed=False):
    body = [{"u16": len(ONLINE_GIFTS)}]
    for i, (item, icon, quality, count, kind, name, time, state) in enumerate(ONLINE_GIFTS):
        if claimed:
            state = 2 if i == 2 else (1 if i < 2 else 0)
        body += [{"u32": item}, {"u32": icon}, {"u8": quality}, {"u16": count}, {"u8": kind}, {"str": name},
                 {"str": time}, {"u8": state}]
    return body


def gift_state(state, seconds):
    return [{"u8": state}, {"u32": seconds}, {"u32": 0}]


# The online time each gift needs, after the login or the claim before it
# (its time text).
GIFT_SECONDS = [300, 3600, 1800, 3600]
GIFT_CLAIMED, GIFT_WAITING, GIFT_LATER = 1, 2, 0
GIFT_NOT_YET = "That gift opens after %s more online."
GIFTS_ALL_CLAIMED = "Every online gift is claimed already."
MODULE = "world_rewards"
OWN_GIFTS = "module:%s:own_gifts" % MODULE


def new_account_module():
    """The module data an account registered in the run starts with: no
    gift claimed, the first counted from its login. "seconds" (each gift's
    online time) and "speed" (its clock's seconds a real second, else the
    session's) may be given instead, as tests do."""
    return {"gifts": {"claimed": 0, "at": 0.0}}


def _own_gifts(state):
    return state.modules.get(MODULE, {}).get("gifts")


def _clock_text(seconds):
    """The time as the gift bag and the strip show it."""
    if seconds >= 3600:
        return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
    return "%02d:%02d" % (seconds // 60 % 60, seconds % 60)


def _online_now(state, gifts, until=None):
    """The waiting gift's online seconds this login: from the later of the
    login and the last claim, until now (or `until`)."""
    speed = gifts.get("speed", state.clock_speed)
    since = max(state.started, gifts.get("at", 0.0))
    return max(0.0, ((time.monotonic() if until is None else until) - since) * speed)


def gift_left(state):
    """Seconds until the account's waiting gift can be claimed, or None when
    every gift is claimed. Its online time adds up over the logins since
    the last claim ("online", kept when a login ends): time logged out is
    not online."""
    gifts = _own_gifts(state)
    claimed = gifts.get("claimed", 0)
    if claimed >= len(ONLINE_GIFTS):
        return None
    need = gifts.get("seconds", GIFT_SECONDS)[claimed]
    return max(0, need - int(gifts.get("online", 0.0) + _online_now(state, gifts)))


def carried(state, last):
    """A login again: the waiting gift keeps the online time the account's
    last login counted, up to its end (or now, while its link has not yet
    noticed it went)."""
    with last.lock:
        before = _own_gifts(last)
        if before is None:
            return
        counted = before.get("online", 0.0) + _online_now(last, before, last.ended)
    with state.lock:
        gifts = _own_gifts(state)
        if gifts is not None:
            gifts["online"] = counted


def value(state, name):
    with state.lock:
        own = _own_gifts(state) is not None
        if name == "own_gifts":
            return own
        left = gift_left(state) if own else None
        if name == "gift_waiting":
            return left is not None
        if name == "gift_phase":
            return GIFT_READY if left == 0 else GIFT_COUNTING
        if name == "gift_left":
            return left or 0
    raise ValueError("the rewards hold no value %r" % name)


def own_gift_list(state):
    """The account's gift list: the claimed ones, the waiting one, the later."""
    with state.lock:
        claimed = _own_gifts(state).get("claimed", 0)
    body = [{"u16": len(ONLINE_GIFTS)}]
    for i, (item, icon, quality, count, kind, name, time_text, _sample) in enumerate(ONLINE_GIFTS):
        state_of = GIFT_CLAIMED if i < claimed else GIFT_WAITING if i == claimed else GIFT_LATER
        body += [{"u32": item}, {"u32": icon}, {"u8": quality}, {"u16": count}, {"u8": kind}, {"str": name},
                 {"str": time_text}, {"u8": state_of}]
    return body


def own_gift_claim(state, reply_type, request=None, request_type=None):
    """The waiting gift's claim: its goods into the bag (each gift once, in
    turn), then the next gift's state; refused with why before its time or
    with every gift claimed (a full bag refuses it too, the gift still
    waiting)."""
    with state.lock:
        gifts = _own_gifts(state)
        claimed, left = gifts.get("claimed", 0), gift_left(state)
        seconds = gifts.get("seconds", GIFT_SECONDS)
    if left is None:
        return state.refuse(reply_type, GIFTS_ALL_CLAIMED)
    if left > 0:
        return state.refuse(reply_type, GIFT_NOT_YET % _clock_text(left))
    item, icon, quality, count, _kind, name, _time, _state = ONLINE_GIFTS[claimed]
    then = []
    if claimed + 1 < len(ONLINE_GIFTS):
        following = seconds[claimed + 1]
        then = [success("0x5309", gift_state(GIFT_READY if following == 0 else GIFT_COUNTING, following))]
    paid = state.buy({"op": "buy", "price": 0, "item": [item, count, name, REWARD_KIND, quality, icon], "body": [],
                      "then": then}, reply_type, request, request_type)
    if paid:
        with state.lock:
            gifts["claimed"], gifts["at"], gifts["online"] = claimed + 1, time.monotonic(), 0.0


def run(state, action, request, reply_type):
    what = action.get("what")
    if what == "gift_list":
        return state.send_body(reply_type, own_gift_list(state), request=request)
    if what == "gift_claim":
        return own_gift_claim(state, reply_type, request, 0x530D)
    raise ValueError("the rewards have no operation %r" % what)


def arrival_gift(sample):
    """The strip's online gift on arrival: the sample's countdown (`sample`,
    world_map's), or an account's own gift's, told on every map."""
    own = dict(success("0x5309", [{"state": "module:%s:gift_phase" % MODULE, "as": "u8"},
                                  {"state": "module:%s:gift_left" % MODULE, "as": "u32"}, {"u32": 0}]),
               if_state="module:%s:gift_waiting" % MODULE)
    return [dict(sample, unless_state=OWN_GIFTS), own]


def own_gift_replies():
    """The gift bag of an account with gifts of its own."""
    return {"0x530b": [{"do": "world", "op": "module", "module": MODULE, "what": "gift_list", "reply": "0x530c"}],
            "0x530d": [{"do": "world", "op": "module", "module": MODULE, "what": "gift_claim", "reply": "0x530e"}]}


def reward_item_details(reply="0x540a"):
    """The pop-up of a points box's or an activity's reward item (0x540a),
    or of a login day's, sign-in's or online gift's (0x5307). Asked by the
    item alone, it serves stacks of several sizes: it names no uses (the
    reward's row shows its count)."""
    import world_items
    answers = [success(reply, world_items.detail(name, REWARD_KIND, quality, icon=item, count=0),
                             if_body=item.to_bytes(4, "little").hex())
               for item, (name, quality) in REWARD_ITEMS.items()]
    refusal = success(reply, [{"str": NO_REWARD}], 1)
    refusal["unless_body"] = [item.to_bytes(4, "little").hex() for item in REWARD_ITEMS]
    return answers + [refusal]

def hub_replies():
    # Every category lists the same entries: the claimable one is claimed
    # by its id, whichever page asks.
    claim = u32_hex(CLAIMABLE_ENTRY)
    signed = u32_hex(SIGN_IN_CLAIMED)
    # Each claim is the account's once: its mark, not a request this link
    # sent, says what the lists show and what a claim again answers.
    entry, sign_in, gift = ("given:" + k for k in (ENTRY_KEY, SIGN_IN_KEY, ONLINE_GIFT_KEY))
    return {
        "0x5300": [success("0x5301", categories(), unless_state=entry),
                   success("0x5301", categories(claimed=True), if_state=entry)],
        "0x5302": [success("0x5303", entries(), unless_state=entry),
                   success("0x5303", entries(claimed=True), if_state=entry)],
        # The claimed entry's points join the session's achievement points.
        "0x5304": [{"do": "failure", "type": "0x5305", "text": ENTRY_CLAIMED, "if_body_end": claim,
                    "if_state": entry},
                   success("0x5305", if_body_end=claim, unless_state=entry),
                   {"do": "world", "op": "gain", "currency": "achievement", "amount": CLAIMED_POINTS,
                    "push": "0x531c", "if_body_end": claim, "once": ENTRY_KEY},
                   {"do": "failure", "type": "0x5305", "text": ENTRY_NOT_CLAIMABLE, "unless_body_end": claim}],
        "0x5317": [success("0x5318", [{"str": RESOURCE_TEXT}, {"u32": RESOURCE_PACK}])],
        "0x5400": [success("0x5401", activity_points())],
        "0x5409": reward_item_details(),
        "0x5306": reward_item_details("0x5307"),
        "0x2819": [success("0x2820", [{"u32": WALK_TO[0]}, {"u8": WALK_TO[1]}, {"u8": WALK_TO[2]},
                                            {"u32": WALK_TO[3]}])],
        "0x5310": [success("0x5311", [{"u16": SIGNED_DAYS}, {"u32": SIGNED_SET}])],
        "0x5312": [success("0x5313", sign_in_rewards(), unless_state=sign_in),
                   success("0x5313", sign_in_rewards(claimed=True), if_state=sign_in)],
        "0x5314": [{"do": "failure", "type": "0x5315", "text": SIGN_IN_CLAIMED_TEXT, "if_body": signed,
                    "if_state": sign_in},
                   dict(claim_goods("0x5315", [sign_in_goods()], SIGN_IN_KEY), if_body=signed),
                   success("0x5315", [{"str": SIGN_IN_REFUSED}], 1, unless_body=signed)],
        "0x4c0c": gift_code_answers(),
        "0x530b": [success("0x530c", online_gifts(), unless_state=gift),
                   success("0x530c", online_gifts(claimed=True), if_state=gift),
                   success("0x5309", gift_state(GIFT_READY, 0), after_first=True, unless_state=gift)],
        "0x530d": [{"do": "failure", "type": "0x530e", "text": GIFT_CLAIMED_TEXT, "if_state": gift},
                   dict(claim_goods("0x530e", [online_gift_goods()], ONLINE_GIFT_KEY),
                        then=[success("0x5309", gift_state(GIFT_COUNTING, NEXT_GIFT_SECONDS))])],
    }


# The marks of the hub's claims, which the account's world keeps.
ENTRY_KEY, SIGN_IN_KEY, ONLINE_GIFT_KEY = "reward entry %d" % CLAIMABLE_ENTRY, "sign-in %d" % SIGN_IN_CLAIMED, \
    "online gift %d" % 1
LEVEL_ENTRY_KEY = "reward entry %d" % LEVEL_ENTRY
ENTRY_CLAIMED = "That reward is claimed already."
ENTRY_NOT_CLAIMABLE = "That reward cannot be claimed yet."
SIGN_IN_CLAIMED_TEXT = "That sign-in reward is claimed already."
GIFT_CLAIMED_TEXT = "That gift is claimed already: the next one is counting."

# The gift code that pays, once an account, and what it pays (item, count,
# name, quality, icon); any other code, or that one again, is refused with why.
GIFT_CODE = "QV-2026"
GIFT_CODE_GOODS = (8105, 1, "Moon Gem", 4, 8105)
GIFT_CODE_KEY = "gift code " + GIFT_CODE
GIFT_CODE_PAID = "Code QV-2026: a Moon Gem is in your bag."
GIFT_CODE_USED = "That code is used already."
GIFT_CODE_UNKNOWN = "No gift has that code."


def _code_hex(code):
    """The start of the gift code request that names `code` (u16 length, the
    bytes): a longer code has another length, so no prefix matches it."""
    data = code.encode("utf-8")
    return (len(data).to_bytes(2, "little") + data).hex()


def gift_code_answers():
    """The page shows the answer's text whatever its flag: the paid code's
    goods into the session's bag once an account, the refusals say why."""
    item, count, name, quality, icon = GIFT_CODE_GOODS
    good = _code_hex(GIFT_CODE)
    paid = claim_goods("0x4c0d", [[item, count, name, REWARD_KIND, quality, icon]], GIFT_CODE_KEY)
    del paid["body"]
    paid.update(text=GIFT_CODE_PAID, if_body=good)
    return [{"do": "failure", "type": "0x4c0d", "text": GIFT_CODE_USED, "if_body": good,
             "if_state": "given:" + GIFT_CODE_KEY},
            paid,
            {"do": "failure", "type": "0x4c0d", "text": GIFT_CODE_UNKNOWN, "unless_body": good}]


def sign_in_goods():
    _rid, _text, _state, item, icon, quality, count, _kind = next(r for r in SIGN_IN_REWARDS if r[0] == SIGN_IN_CLAIMED)
    return [item, count, REWARD_ITEMS[item][0], REWARD_KIND, quality, icon]


def online_gift_goods():
    """The gift the strip counts down (state 2), which its claim hands over."""
    item, icon, quality, count, _kind, name, _time, _state = ONLINE_GIFTS[1]
    return [item, count, name, REWARD_KIND, quality, icon]


# The mark of the claimable day's claim, which the account's world keeps.
LOGIN_CLAIMED = "login day %d" % CLAIMED_KEY

# Each account keeps its own calendar: (login day, the key claimable on it,
# the next day's key and its refusal, the mark of the claim). The sample
# accounts came on two days before this one (the chapters and pictures show
# day 3); an account registered in the run starts its calendar today, at day
# 1. A run of the stand-ins is one day: day 2 opens tomorrow.
SAMPLE_CALENDAR = (LOGIN_DAY, CLAIMED_KEY, REFUSED_KEY, REFUSED, LOGIN_CLAIMED)
NEW_LOGIN_DAY, NEW_CLAIMED_KEY, NEW_REFUSED_KEY = 1, 301, 302
NEW_REFUSED = "Day two opens tomorrow."
NEW_LOGIN_CLAIMED = "login day %d" % NEW_CLAIMED_KEY
NEW_CALENDAR = (NEW_LOGIN_DAY, NEW_CLAIMED_KEY, NEW_REFUSED_KEY, NEW_REFUSED, NEW_LOGIN_CLAIMED)
CALENDARS = (SAMPLE_CALENDAR, NEW_CALENDAR)


PUSHES = [
    # The strip's login-reward icon while a day waits to be claimed; the
    # claim's mark, which the account's world keeps, takes it away for good.
    # An account holds only its own calendar's mark (the other's day is
    # refused to it), so either mark is its day claimed.
    success("0x531e", unless_state="any_of:" + "|".join("given:" + c[4] for c in CALENDARS)),
    success("0x5317", unless_state="given:" + UPDATE_KEY),
    success("0x5316", [{"u32": REWARD_NOTICE[0]}, {"u32": REWARD_NOTICE[1]}, {"str": REWARD_NOTICE[2]}]),
]


# A reward item as the bag keeps it: a plain kind that stacks.
REWARD_KIND = 6
CLAIMED_ALREADY = "This day's reward is claimed already."


def login_claim(calendar=None):
    """The claimable day's claim of the calendar (the sample accounts'
    unless named): its items into the session's bag (each on its stack or
    in a free cell, with the bag push), once an account; claimed again,
    refused."""
    _day, claimable_key, _refused, _text, key = calendar or SAMPLE_CALENDAR
    claimed = u32_hex(claimable_key)
    items = next(items for day, items, _claimable in DAYS if day == claimable_key)
    goods = [[item, count, REWARD_ITEMS[item][0], REWARD_KIND, quality, icon]
             for item, count, icon, quality, _kind in items]
    rest = [{"do": "world", "op": "buy", "price": 0, "item": g} for g in goods[1:]]
    return [{"do": "failure", "type": "0x5322", "text": CLAIMED_ALREADY, "if_body": claimed, "if_state": "given:" + key},
            {"do": "world", "op": "buy", "price": 0, "item": goods[0], "reply": "0x5322", "body": [],
             "if_body": claimed, "once": key, "then": rest}]


def calendar_replies(calendar):
    """The login days' list and claims on one calendar. Claimed as the
    account's world keeps it: the claim's mark, not a request this link
    sent (a refused claim, a login again)."""
    _day, claimable_key, refused_key, refused, mark = calendar
    return {
        "0x531f": [success("0x5320", login_days(calendar=calendar), unless_state="given:" + mark),
                   success("0x5320", login_days(claimed=True, calendar=calendar), if_state="given:" + mark)],
        "0x5321": login_claim(calendar) + [success("0x5322", [{"str": refused}], 1, if_body=u32_hex(refused_key))]
                  + [success("0x5322", [{"str": NOT_CLAIMABLE}], 1, if_body=u32_hex(key)) for key, _items, _c in DAYS
                     if key not in (claimable_key, refused_key)],
    }


def fresh_signed():
    """(days signed, the signed-day set) of an account registered in the
    run: today, the day of the month the run is on, alone."""
    import time
    return 1, 1 << (time.localtime().tm_mday - 1)


def _fresh_states(reached, claimed, holds=True):
    """The conditions of a counted entry's three states (not reached,
    reached, claimed) as (if_state list, unless_state list). A level, once
    reached, holds; gold spent below the goal before the claim is not
    reached any more (`holds` False: a claim marks it claimed whatever the
    gold)."""
    if holds:
        return [([], [reached]), ([reached], [claimed]), ([reached, claimed], [])]
    return [([], [reached, claimed]), ([reached], [claimed]), ([claimed], [])]


def _when(ifs, unlesses):
    out = {}
    if ifs:
        out["if_state"] = list(ifs)
    if unlesses:
        out["unless_state"] = "any_of:" + "|".join(unlesses)
    return out


def fresh_hub_replies():
    """The hub's pages of an account registered in the run: signed in
    today only and nothing gathered, so no sign-in reward is claimable and
    each claim is refused with why, but for the two achievements such an
    account can reach: "Reach level 10." counts the role's level and
    "Gather 1000 gold." the gold the account holds; below its goal each
    shows the count, at it it is claimable once (its points)."""
    days, signed = fresh_signed()
    level = _fresh_states("at_least:level:%d" % LEVEL_GOAL, "given:" + LEVEL_ENTRY_KEY)
    gold = _fresh_states("at_least:gold:%d" % GOLD_GOAL, "given:" + ENTRY_KEY, holds=False)
    pages = {"0x5300": [], "0x5302": []}
    for level_state, (level_if, level_unless) in enumerate(level):
        for gold_state, (gold_if, gold_unless) in enumerate(gold):
            when = _when(level_if + gold_if, level_unless + gold_unless)
            pages["0x5300"].append(dict(success("0x5301", categories(True, level_state, gold_state)), **when))
            pages["0x5302"].append(dict(success("0x5303", entries(False, True, level_state, gold_state)), **when))
    claims = []
    for eid, key, currency_points, states in ((LEVEL_ENTRY, LEVEL_ENTRY_KEY, LEVEL_POINTS, level),
                                              (CLAIMABLE_ENTRY, ENTRY_KEY, CLAIMED_POINTS, gold)):
        claim = u32_hex(eid)
        (never_if, never_unless), (open_if, open_unless), (done_if, done_unless) = states
        claims += [
            dict({"do": "failure", "type": "0x5305", "text": ENTRY_CLAIMED, "if_body_end": claim},
                 **_when(done_if, done_unless)),
            dict(success("0x5305", if_body_end=claim), **_when(open_if, open_unless)),
            dict({"do": "world", "op": "gain", "currency": "achievement", "amount": currency_points,
                  "push": "0x531c", "if_body_end": claim, "once": key}, **_when(open_if, open_unless)),
            dict({"do": "failure", "type": "0x5305", "text": ENTRY_NOT_CLAIMABLE, "if_body_end": claim},
                 **_when(never_if, never_unless)),
        ]
    others = [u32_hex(LEVEL_ENTRY), u32_hex(CLAIMABLE_ENTRY)]
    claims.append({"do": "failure", "type": "0x5305", "text": ENTRY_NOT_CLAIMABLE, "unless_body_end": others})
    return {
        **pages,
        "0x5400": [success("0x5401", activity_points(fresh=True))],
        "0x5304": claims,
        "0x5310": [success("0x5311", [{"u16": days}, {"u32": signed}])],
        "0x5312": [success("0x5313", sign_in_rewards(fresh=True))],
        "0x5314": [success("0x5315", [{"str": SIGN_IN_REFUSED}], 1)],
    }


def new_account_replies():
    """What an account registered in the run answers before the script: the
    login days on its own calendar, which starts today (a key no day has is
    refused as the script's are), and the hub's sign-in and achievements as
    its own, begun today."""
    out = calendar_replies(NEW_CALENDAR)
    world_base.refuse_others(out, "0x5321", "0x5322", NOT_CLAIMABLE)
    out.update(fresh_hub_replies())
    out.update(own_gift_replies())
    return out


def replies():
    return {
        **calendar_replies(SAMPLE_CALENDAR),
        "0x5318": update_list(),
        "0x531a": update_claim(),
        "0x4c4a": [success("0x4c4b", recruiting(), unless_state="given:" + RECRUIT_KEY),
                   success("0x4c4b", recruiting(claimed=True), if_state="given:" + RECRUIT_KEY)],
        "0x4c4c": recruit_claim(),
        **hub_replies(),
    }


def merge(into):
    into.setdefault("0x3417", []).extend(PUSHES)
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into
