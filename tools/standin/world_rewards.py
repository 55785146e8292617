"""The sample world's reward windows (--rewards), merged into world.py's
script: the login days, the update reward, the recruiting rewards and the
reward notices that lead to them.

Written from the wire layouts. A login day is u32 claim key, u32 n items
(u32 item, u16 count, u32 icon, u8 quality, u8 detail kind), u8 claimable;
an update reward item is u32 item, u32 icon, u8 quality, u16 count, u8
detail kind, name; a recruiting entry is u16 id, u32 icon, u8 quality, u32
goods, name, u16 count, u8 state (0 locked, 1 claimable, 2 claimed).

  once the world is ready (0x3417) the server pushes
  0x531e the login-reward notice (no body: the strip's "dl")
  0x5317 the update-reward notice (no body: the strip's "gxyl")
  0x5316 a reward notice: u32 1, u32 0, its text

  0x531f login days        -> 0x5320: u32 day 3, u32 5 days; days 3 and 4
                              claimable (after day 3's claim only day 4)
  0x5321 claim, u32 key    -> 0x5322: day 3's key empty (claimed); day 4's
                              refused: flag 1, "Day four opens tomorrow."
  0x5318 update reward     -> 0x5319: the first ask u8 0 (download first),
                              later asks u8 1 (claimable); u16 3 items
  0x531a claim             -> 0x531b: empty
  0x4c4a recruiting status -> 0x4c4b: text, u16 2, u16 5, u16 3 entries
                              (locked, claimable, claimed)
  0x4c4c claim, u32 id     -> 0x4c4d: empty
"""

import world

LOGIN_DAY = 3
# (claim key, [(item, count, icon, quality, detail kind)], claimable)
DAYS = [
    (301, [(8101, 5, 8101, 1, 1)], 0),
    (302, [(8102, 1, 8102, 2, 1), (8101, 3, 8101, 1, 1)], 0),
    (303, [(8103, 2, 8103, 3, 1), (8104, 1, 8104, 4, 2)], 1),
    (304, [(8105, 1, 8105, 4, 1)], 1),
    (305, [(8106, 1, 8106, 5, 2), (8103, 5, 8103, 3, 1), (8102, 2, 8102, 2, 1)], 0),
]
CLAIMED_KEY, REFUSED_KEY = 303, 304
REFUSED = "Day four opens tomorrow."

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


def u32_hex(value):
    return value.to_bytes(4, "little").hex()


def login_days(claimed=False):
    body = [{"u32": LOGIN_DAY}, {"u32": len(DAYS)}]
    for key, items, claimable in DAYS:
        if claimed and key == CLAIMED_KEY:
            claimable = 0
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


def recruiting():
    body = [{"str": RECRUIT_TEXT}, {"u16": RECRUIT_FIGURES[0]}, {"u16": RECRUIT_FIGURES[1]}, {"u16": len(RECRUITS)}]
    for rid, icon, quality, goods, name, count, state in RECRUITS:
        body += [{"u16": rid}, {"u32": icon}, {"u8": quality}, {"u32": goods}, {"str": name}, {"u16": count},
                 {"u8": state}]
    return body


PUSHES = [
    world.success("0x531e"),
    world.success("0x5317"),
    world.success("0x5316", [{"u32": REWARD_NOTICE[0]}, {"u32": REWARD_NOTICE[1]}, {"str": REWARD_NOTICE[2]}]),
]


def replies():
    claimed = u32_hex(CLAIMED_KEY)
    return {
        "0x531f": [world.success("0x5320", login_days(), unseen="0x5321", unseen_body=claimed),
                   world.success("0x5320", login_days(claimed=True), seen="0x5321", seen_body=claimed)],
        "0x5321": [world.success("0x5322", if_body=claimed),
                   world.success("0x5322", [{"str": REFUSED}], 1, if_body=u32_hex(REFUSED_KEY))],
        "0x5318": [world.success("0x5319", update_reward(TO_DOWNLOAD), on_first=True),
                   world.success("0x5319", update_reward(CLAIMABLE), after_first=True)],
        "0x531a": [world.success("0x531b")],
        "0x4c4a": [world.success("0x4c4b", recruiting())],
        "0x4c4c": [world.success("0x4c4d")],
    }


def merge(into):
    into.setdefault("0x3417", []).extend(PUSHES)
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into
