"""The sample world's avatar answers (--avatar), merged into world.py's
script: the avatar entry shown on arrival, the first profession offered
and chosen, the attribute page's sheet, items and look, the
synchronisation list and its step up, the profession change page, its
purchases and switches, and the change into the avatar form.

Written from the wire layouts of the avatar messages:
  0x3417 map ready      -> 0x7337: u8 1 (the strip's avatar entry on)
  0x7302 professions    -> 0x7303: u32 5, u32 codes 2, 6, 13, 24, 40 (6 and
                           40 have no avatar profession)
  0x7304 u8 code        -> 0x7305: u8 state 1, the notice; an avatar
                           profession (2, 13 or 24) is kept as the
                           session's: the sheet, the look, the form and
                           the change page name it (13 until one is chosen)
  0x7308 attributes     -> 0x7309: 22 + 22 u32 values, u8 the profession, u32
                           life, maximum, mana, maximum, power
  0x732a worn items     -> 0x732b: u16 n, n item records with their slot
  0x7324 u16 slot, the  -> 0x7325: that worn item's detail record; another
         8-byte id         id refused
  0x732c the look       -> 0x732d: the items as 0x732b, u8 the profession, u8
                           gender 0, u8 2 parts (u8 part, u16 weapon kind,
                           u16, u16 look, u16, u16): part 1 and part 200
                           (past the 18 looks: skipped), u32 0, u32 0
  0x730c sync list      -> 0x730d: u32 n, n x (u32 key, u32 id, name, u32
                           picture, u32 level, u32, description, u32, u32
                           cost 1, u32 cost 2, u8 state), u32 owned 1, u32
                           owned 2: keys unsorted, key 7 twice (the later
                           wins)
  0x7322 u32 item id    -> 0x7323: flag 0, no body: the bond learned (level
                           1) or a level up (its highest, SYNC_TOP, marked
                           so), its two costs taken from the two owned
                           amounts; the next list shows it. A bond at its
                           highest, short of either amount or not listed,
                           flag 1 and why
  0x730e change list    -> 0x730f: u32 n, n x (u32 code, u8 owned: the chosen
                           profession and 35), u32 price
  0x732e u8 code        -> 0x732f: the notice, u32 the diamonds left, u32 next
                           price: PRICE taken from the session's diamonds
                           (0x350c) and the avatar knows the profession;
                           refused (flag 1, REFUSED_BUY) short of the
                           diamonds, and for code 24
  0x7327 u8 code        -> 0x7328: the notice, u8 result: 1 and the code for
                           a profession the avatar knows (the one chosen,
                           35), which it takes up; 0 and why for another
  0x7306 change form    -> 0x7307: u8 2; 0x7338: the role, u8 2, u8 the profession;
                           0x7329: u32 FORM_SECONDS

The avatar skill tree, its detail and the emblem screens:
  0x7400 skill list     -> 0x7401: u16 the points left, u8 2 groups (u8
                           id, name, u16 the points spent in it, u8, u8, u8
                           n, n x (u8 row, u8 column, u32 id, name, u16
                           icon, u8 level, u8 highest, u8 available, u8
                           marked, u32 prerequisite, u8 levelled)), u16
                           tier 2, u16 tier 3: the last group of six skills
                           leaves the third row covered; the levels and
                           points as the session has them
  0x7410 u32 skill      -> 0x7411: that skill's record (the full skill
                           record) at the session's level, 7101 with its
                           emblem set, its prerequisite's level as the
                           session has it against the 1 its learn needs;
                           another id refused (flag 1)
  0x7402 u32 skill      -> 0x7403 (result only): a skill at level 0 learned
                           (level 1) for LEVEL_COST of the points left, which
                           the group's spent points gain; result 3 (the
                           client does nothing) for one already learned;
                           refused (flag 1, why) while its prerequisite is
                           not learned ("Learn <its name> first."), short
                           of the points or not listed
  0x7406 u32 skill      -> 0x7407 (result only): a level up for LEVEL_COST
                           of the points left, which the group's spent
                           points gain; refused (flag 1, why) for a skill
                           not learned, at its highest, short of the
                           points or not listed
  0x7404 u32 skill      -> 0x7405 (result only): the skill forgotten (level
                           0), its levels' points back from its group's
                           spent ones; refused for a skill not learned
  0x7412 skill, slot    -> 0x7413 (accepted, no body), then 0x3400: u8
                           kind 0, u8 the slot (u32 skill id, u8 slot
                           asked), the skill's quick-slot record with the
                           cast time and cooldown of its record (the bar
                           keeps the cooldown's whole seconds)
  0x740e reset all      -> 0x740f: refused with result 17
  0x7420 to 0x742a      the emblem screen (world_skills answers it as the
                           normal skills' screen, on the avatar's own
                           emblems): the data's u16 2 tabs (u32 skill, u16
                           picture), u32 current skill (the asked tab's,
                           else the first), name, u16 icon, caption, u16
                           value, text, u32 cooldown, u16 3 emblems (u32
                           id, name, u32 picture, u8 state, u32 unlock,
                           description, u8 level, u8 highest, u32 value,
                           u32 seconds); the record of 7101 names the
                           emblem in use (or none)
"""

import world_base
from world_base import extend, success, u16_hex, u32_hex
import world_inventory

ENTRY = 1
OFFERED = [2, 6, 13, 24, 40]
CHOSEN_NOTICE = "Your avatar awakens."
# value index -> value of the two lists; the rest are 0
FIRST_SET = [120, 85, 64, 40, 120, 180, 95, 130, 1234, -50, 0, 475, 310, 12, 9, 250, 800, 0, 15, 5, 20, 3]
SECOND_SET = [60, 42, 30, 18, 60, 90, 40, 70, 500, 25, 100, 12, 150, 100, 4, 300, 150, 75, 0, -25, 10, 7]
PROFESSION = 13
# The sheet's life and mana are the player's own, as the hero panel shows them.
LIFE = (world_base.PLAYER_HP, world_base.PLAYER_MAX_HP, world_base.PLAYER_MP, world_base.PLAYER_MAX_MP)
POWER = 3260
# slot, template, unit number, count, name, kind, quality, icon
WORN = [
    (1, 1011, 41, 1, "Astral Blade", 1, 3, world_base.BLADE_ICON),
    (3, 1111, 42, 1, "Astral Vest", 1, 2, 1101),
]
# part, weapon kind, look: the weapon's kind and look, then a part past the 18 looks
PARTS = [(1, 3, 11), (200, 0, 77)]
# key, id, name, picture, level, description, cost 1, cost 2, state
SYNC = [
    (7, 501, "Bond of Strength", 1, 1, "Shares the hero's strength.", 120, 80, 1),
    (-3, 502, "Bond of Spirit", 2, 0, "Shares the hero's spirit.", 200, 300, 0),
    (12, 503, "Bond of Guard", 3, 5, "Shares the hero's armour.", 0, 0, 2),
    (7, 504, "Bond of Swiftness", 4, 2, "Shares the hero's speed.", 150, 200, 1),
]
OWNED = (150, 200)
# A bond's highest level; its states: not learned, learned, at the highest.
SYNC_TOP = 5
UNLEARNED, LEARNED, AT_TOP = 0, 1, 2
# code, owned
CHANGE = [(13, 1), (2, 0), (24, 0), (40, 0), (35, 1)]
PRICE = 300
BOUGHT = "The profession is yours."
REFUSED_BUY = "Not enough diamonds for that profession."
NEXT_PRICE = 800
REFUSED_CODE = 24
SWITCHED = "Your avatar takes up its new profession."
NOT_OWNED = "Your avatar does not know that profession."
FORM_STATE = 2
FORM_SECONDS = 1800


MODULE = "world_avatar"
# The offered codes that are avatar professions (6 and 40 are not).
CHOOSABLE = [c for c in OFFERED if c in (2, 13, 24)]


def chosen(state):
    """The session's avatar profession: the one chosen (or switched to),
    else the sample's."""
    return state.modules.get(MODULE, {}).get("profession", PROFESSION)


def owned(state):
    """The professions the avatar knows: the one chosen (the sample's
    before a choice) and the sample's others it owns."""
    first = state.modules.get(MODULE, {}).get("first", PROFESSION) if state is not None else PROFESSION
    bought = state.modules.get(MODULE, {}).get("bought", []) if state is not None else []
    return [first] + [code for code, has in CHANGE
                      if (has or code in bought) and code != PROFESSION and code != first]


def value(state, name):
    if name == "profession":
        return chosen(state)
    raise ValueError("the avatar holds no value %r" % name)


def items(state, what):
    """"change": the change page's list, the known professions owned."""
    if what == "change":
        return change_list(owned(state))
    raise ValueError("the avatar holds no list %r" % what)


def run(state, action, request, reply_type):
    """"choose": the first profession the request names (u8 code) kept as
    the avatar's, when it is one of the offered avatar professions;
    "switch": a known profession taken up, another refused with why;
    "sync": the synchronisation list; "sync up": a bond raised; "tree",
    "record", "learn", "upgrade", "forget": the avatar skills (skill_op)."""
    body = request[12:] if request is not None else b""
    if action.get("what") == "choose":
        if body and body[0] in CHOOSABLE:
            with state.lock:
                data = state.modules.setdefault(MODULE, {})
                data["profession"] = data["first"] = body[0]
        return
    if action.get("what") == "buy":
        buy(state, body, reply_type)
        return
    if action.get("what") == "sync":
        with state.lock:
            listed = sync_list(state)
        state.send_body(reply_type, listed)
        return
    if action.get("what") == "sync up":
        sync_up(state, body, reply_type)
        return
    if action.get("what") in ("tree", "record", "learn", "upgrade", "forget"):
        skill_op(state, action["what"], request, reply_type, action.get("skill"))
        return
    if action.get("what") != "switch":
        raise ValueError("the avatar has no operation %r" % action.get("what"))
    import game_server
    with state.lock:
        known = bool(body) and body[0] in owned(state)
        if known:
            state.modules.setdefault(MODULE, {})["profession"] = body[0]
    if known:
        state.send(reply_type, game_server.encode_body([{"str": SWITCHED}, {"u8": 1}, {"u8": body[0]}]))
    else:
        state.send(reply_type, game_server.encode_body([{"str": NOT_OWNED}, {"u8": 0}]))


def buy(state, body, reply_type):
    """A profession bought (u8 code) for PRICE of the session's diamonds:
    the diamonds left and the next price, then the money push; refused,
    nothing taken, short of the diamonds and for REFUSED_CODE."""
    import game_server
    code = body[0] if body else None
    if code is None or code == REFUSED_CODE or not state.pay("diamonds", PRICE):
        state.send(reply_type, game_server.encode_body([{"str": REFUSED_BUY}]), 1)
        return
    with state.lock:
        state.modules.setdefault(MODULE, {}).setdefault("bought", []).append(code)
        left = state.wallet.get("diamonds", 0)
    state.send(reply_type, game_server.encode_body([{"str": BOUGHT}, {"u32": left}, {"u32": NEXT_PRICE}]))
    state.money_push("diamonds", -PRICE)


def professions():
    return [{"u32": len(OFFERED)}] + [{"u32": c} for c in OFFERED]


def sheet():
    body = [{"u32": v & 0xFFFFFFFF} for v in FIRST_SET + SECOND_SET]
    body += [{"state": "module:%s:profession" % MODULE, "as": "u8"}] + [{"u32": v} for v in LIFE] + [{"u32": POWER}]
    return body


def worn():
    return world_inventory.items(WORN)


def worn_details():
    import world_items
    asked = [(u16_hex(entry[0]) + world_inventory.item_id(entry[2])["hex"], world_inventory.item(entry))
             for entry in WORN]
    out = [success("0x7325", world_items.record_detail(record), if_body=prefix) for prefix, record in asked]
    gone = success("0x7325", [{"str": "That item is no longer worn."}], 1)
    gone["unless_body"] = [prefix for prefix, _ in asked]
    return out + [gone]


def look():
    body = worn() + [{"state": "module:%s:profession" % MODULE, "as": "u8"}, {"u8": 0}, {"u8": len(PARTS)}]
    for part, kind, appearance in PARTS:
        body += [{"u8": part}, {"u16": kind}, {"u16": 0}, {"u16": appearance}, {"u16": 0}, {"u16": 0}]
    return body + [{"u32": 0}, {"u32": 0}]


def _sync(state):
    """The session's bonds (id -> [level, state]) and the two owned amounts;
    the caller holds the lock."""
    data = state.modules.setdefault(MODULE, {})
    bonds = data.setdefault("bonds", {str(e[1]): [e[4], e[8]] for e in SYNC})
    return bonds, data.setdefault("sync owned", list(OWNED))


def sync_list(state=None):
    """The synchronisation list as the session has it (the sample's outside one)."""
    bonds, amounts = _sync(state) if state is not None else ({}, OWNED)
    body = [{"u32": len(SYNC)}]
    for key, number, name, picture, level, text, cost1, cost2, bond_state in SYNC:
        level, bond_state = bonds.get(str(number), (level, bond_state))
        body += [{"u32": key & 0xFFFFFFFF}, {"u32": number}, {"str": name}, {"u32": picture}, {"u32": level},
                 {"u32": 0}, {"str": text}, {"u32": 0}, {"u32": cost1}, {"u32": cost2}, {"u8": bond_state}]
    return body + [{"u32": amounts[0]}, {"u32": amounts[1]}]


def sync_up(state, body, reply_type):
    """A bond (u32 id) learned or a level up, for its two costs."""
    number = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    entry = next((e for e in SYNC if e[1] == number), None)
    with state.lock:
        bonds, amounts = _sync(state)
        bond = bonds.get(str(number))
        why = ("That bond is not yours to raise." if entry is None else
               "That bond is at its highest level." if bond[1] == AT_TOP else
               "Not enough to raise that bond." if amounts[0] < entry[6] or amounts[1] < entry[7] else None)
        if why is None:
            amounts[0] -= entry[6]
            amounts[1] -= entry[7]
            bond[0] += 1
            bond[1] = AT_TOP if bond[0] >= SYNC_TOP else LEARNED
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")


def change_list(known=None):
    """The change page: each profession, owned when the avatar knows it."""
    known = owned(None) if known is None else known
    body = [{"u32": len(CHANGE)}]
    for code, _has in CHANGE:
        body += [{"u32": code}, {"u8": 1 if code in known else 0}]
    return body + [{"u32": PRICE}]


def buy_answers():
    return [{"do": "world", "op": "module", "module": MODULE, "what": "buy", "reply": "0x732f"}]


def switch_answers():
    return [{"do": "world", "op": "module", "module": MODULE, "what": "switch", "reply": "0x7328"}]


def form_answers():
    return [success("0x7307", [{"u8": FORM_STATE}]),
            success("0x7338", [{"u32": world_base.NEW_ROLE_ID}, {"u8": FORM_STATE},
                               {"state": "module:%s:profession" % MODULE, "as": "u8"}]),
            success("0x7329", [{"u32": FORM_SECONDS}])]


# (group id, name, counter, [skills]); a skill is (row, column, id, name,
# icon, level, highest, available, marked, prerequisite, levelled).
AVATAR_GROUPS = [
    (1, "Beast", 9, [
        (0, 0, 7101, "Roar", 21, 2, 3, 1, 0, 0, 1),
        (0, 2, 7102, "Claw", 22, 0, 3, 1, 1, 0, 1),
        (0, 1, 7103, "Hide", 23, 0, 3, 0, 0, 7101, 1),
    ]),
    (2, "Moon", 4, [
        (1, 0, 7201, "Howl", 24, 3, 3, 0, 0, 0, 1),
        (1, 2, 7202, "Fury", 25, 0, 3, 0, 0, 0, 1),
        (1, 1, 7203, "Lunge", 26, 1, 3, 1, 0, 7201, 1),
        (0, 4, 7204, "Stalk", 22, 0, 5, 1, 0, 0, 1),
        (1, 4, 7205, "Pounce", 23, 0, 5, 0, 0, 7204, 1),
        (0, 5, 7206, "Wild", 24, 0, 1, 0, 0, 0, 0),
    ]),
]
AVATAR_COUNTER = 5
AVATAR_TIERS = (20, 30)
AVATAR_SKILLS = {s[2]: s for _g, _n, _c, skills in AVATAR_GROUPS for s in skills}
AVATAR_GROUP_OF = {s[2]: g for g, _n, _c, skills in AVATAR_GROUPS for s in skills}
# What one level of an avatar skill costs of the points left.
LEVEL_COST = 1
NOT_LEARNED = "Learn that skill first."
# The learn's refusal while the skill's prerequisite is at level 0: the
# level a prerequisite needs, as a skill's record names it.
PREREQUISITE_FIRST = "Learn %s first."
PREREQUISITE_LEVEL = 1
ALREADY_LEARNED = "Already learned."
# The learn's answer for a skill already learned: the detail does nothing.
ALREADY_RESULT = 3
AT_HIGHEST = "That skill is at its highest level."
NO_POINTS = "Not enough avatar skill points."
NOT_LISTED = "That is not one of your avatar's skills."
AVATAR_ABOUT = "The avatar's beast strength, shaped into one art."
RESET_REFUSED = 17
# Every avatar skill's cast time and cooldown in tenths, as its record says.
AVATAR_TIMES = (25, 15)
# The emblem screens: the tabs (skill, picture) and the emblems (id, name,
# picture, state, unlock value, description, level, highest, value, seconds).
AVATAR_TABS = [(7101, 1), (7102, 2)]
NORMAL_TABS = [(101, 3), (201, 4)]
NORMAL_NAMES = {101: ("Slash", 1), 201: ("Spark", 5)}
EMBLEMS = [
    (11, "Fang", 2, 2, 0, "Bites deeper:\u00a0<f color=\"ff70e070\">+12%</f>", 2, 5, 120, 3600),
    (12, "Wing", 3, 1, 0, "Moves a little faster.", 1, 5, 80, 1800),
    (13, "Eye", 4, 0, 30, "Sees through hiding foes.", 0, 5, 0, 0),
]
EMBLEM_COOLDOWN = 65
EMBLEM_CAPTION = "Emblem power"
# The skill's emblem power before any upgrade, and what each upgrade adds.
EMBLEM_VALUE, EMBLEM_VALUE_STEP = 40, 4


def _skills(state):
    """The session's avatar skills: their levels by id, the points left and
    each group's spent points; the caller holds the lock."""
    data = state.modules.setdefault(MODULE, {})
    return data.setdefault("skills", {
        "levels": {sid: s[5] for sid, s in AVATAR_SKILLS.items()},
        "points": AVATAR_COUNTER,
        "spent": {gid: counter for gid, _n, counter, _s in AVATAR_GROUPS},
    })


def avatar_tree(skills=None):
    """The tree as the session has it (the sample's outside one)."""
    levels = skills["levels"] if skills else {}
    spent = skills["spent"] if skills else {}
    body = [{"u16": skills["points"] if skills else AVATAR_COUNTER}, {"u8": len(AVATAR_GROUPS)}]
    for gid, name, counter, group in AVATAR_GROUPS:
        body += [{"u8": gid}, {"str": name}, {"u16": spent.get(gid, counter)}, {"u8": 0}, {"u8": 0},
                 {"u8": len(group)}]
        for row, col, sid, sname, icon, level, top, avail, mark, before, levelled in group:
            body += [{"u8": row}, {"u8": col}, {"u32": sid}, {"str": sname}, {"u16": icon},
                     {"u8": levels.get(sid, level)}, {"u8": top}, {"u8": avail}, {"u8": mark}, {"u32": before},
                     {"u8": levelled}]
    return body + [{"u16": AVATAR_TIERS[0]}, {"u16": AVATAR_TIERS[1]}]


# The emblem in use as the sample has it at first: (name, level).
FITTED = ("Fang", 2)
# The skill detail's emblem picture (the large one of the detail window).
DETAIL_EMBLEM_PICTURE = 1


def avatar_emblem_names():
    """{skill: (name, icon)} of the emblem screen's tabs."""
    return {sid: (AVATAR_SKILLS[sid][3], AVATAR_SKILLS[sid][4]) for sid, _p in AVATAR_TABS}


def avatar_record(skill, level=None, levels=None, fitted=FITTED):
    """A skill's full record (at the sample's level unless given); 7101
    carries its emblem section with the emblem in use (`fitted`: name and
    level, None when none is); at its highest it names no next level. Its
    prerequisite is the learn rule's: that skill learned (level 1), with the
    level it has (`levels`, the session's, else the sample's)."""
    _r, _c, sid, name, icon, sample_level, top, avail, _m, before, levelled = AVATAR_SKILLS[skill]
    level = sample_level if level is None else level
    before_name = AVATAR_SKILLS[before][3] if before else ""
    before_level = (levels or {}).get(before, AVATAR_SKILLS[before][5]) if before else 0
    emblem = [{"u8": 0}]
    if skill == AVATAR_TABS[0][0]:
        emblem = [{"u8": 1}, {"str": "Emblem"}, {"u8": 1}]
        emblem += ([{"u8": 1}, {"u32": DETAIL_EMBLEM_PICTURE}, {"str": fitted[0]}, {"u8": fitted[1]}]
                   if fitted else [{"u8": 0}])
    next_level = [] if level >= top else ["Next level: 150% of attack"]
    return ([{"str": name}, {"str": AVATAR_ABOUT}, {"str": before_name}, {"u8": min(before_level, 255)},
             {"u8": PREREQUISITE_LEVEL if before else 0},
             {"str": ""}, {"u8": 0}, {"u8": 0}, {"u16": AVATAR_TIMES[1]}, {"u16": AVATAR_TIMES[0]}, {"u16": 0},
             {"u8": 6}, {"u8": 0}, {"u8": 3}, {"u8": 0}, {"u8": 0}]
            + _strings(["Damage: 130% of attack"]) + _strings(["Strikes the nearest foe"]) + _strings(next_level)
            + [{"u8": 0}, {"u8": level}, {"u8": top}, {"u8": 1 if levelled else 0}, {"u32": sid}, {"u16": icon},
               {"u8": levelled}, {"u8": 1}] + emblem)


def _strings(texts):
    return [{"u16": len(texts)}] + [{"str": t} for t in texts]


def shortcut_answers():
    """An avatar skill put on one of the six quick slots: accepted, and the
    slot filled with it, so the HUD's skill pad shows it."""
    out = []
    for sid, skill in AVATAR_SKILLS.items():
        name, icon = skill[3], skill[4]
        for slot in range(world_base.QUICK_SLOTS):
            asked = sid.to_bytes(4, "little").hex() + "%02x" % slot
            out += [success("0x7413", if_body=asked),
                    success("0x3400", world_base.skill_slot_record(sid, slot, name, icon, AVATAR_TIMES),
                            if_body=asked)]
    return out


def emblem_fields(e):
    eid, name, picture, state, unlock, text, level, top, value, seconds = e
    return [{"u32": eid}, {"str": name}, {"u32": picture}, {"u8": state}, {"u32": unlock}, {"str": text},
            {"u8": level}, {"u8": top}, {"u32": value}, {"u32": seconds}]


def emblem_data(tabs, current, name, icon, emblems=EMBLEMS, value=EMBLEM_VALUE, cooldown=EMBLEM_COOLDOWN):
    """The data reply's body: the sample's emblems, or those given with the
    skill's value and the cooldown as a session left them."""
    body = [{"u16": len(tabs)}]
    for sid, picture in tabs:
        body += [{"u32": sid}, {"u16": picture}]
    body += [{"u32": current}, {"str": name}, {"u16": icon}, {"str": EMBLEM_CAPTION}, {"u16": value},
             {"str": name + " grows with every emblem."}, {"u32": cooldown}, {"u16": len(emblems)}]
    for e in emblems:
        body += emblem_fields(e)
    return body


def skill_op(state, what, request, reply_type, skill=None):
    """"tree": the list; "record": one skill's (the action's); "learn",
    "upgrade" and "forget": the skill learned, a level up or the skill
    forgotten (u32 the skill)."""
    if skill is None:
        body = request[12:] if request is not None else b""
        skill = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    with state.lock:
        skills = _skills(state)
        if what == "tree":
            body = avatar_tree(skills)
        elif skill not in AVATAR_SKILLS:
            body = None
        elif what == "record":
            import world_skills
            row = world_skills.avatar_emblem_in_use(state, skill)
            fitted = (row[1], row[world_skills.E_LEVEL]) if row is not None else None
            body = avatar_record(skill, skills["levels"][skill], skills["levels"], fitted)
        else:
            why = (change_skill(skills, skill, +1, learn=True) if what == "learn" else
                   change_skill(skills, skill, +1) if what == "upgrade" else
                   change_skill(skills, skill, -skills["levels"][skill]))
            body = [] if why is None else why
    if body is None:
        state.refuse(reply_type, NOT_LISTED)
    elif isinstance(body, str):
        state.refuse(reply_type, body, ALREADY_RESULT if body == ALREADY_LEARNED else 1)
    else:
        state.send_body(reply_type, body)


def change_skill(skills, skill, by, learn=False):
    """A skill's level moved by `by` (+1 a level up for LEVEL_COST points,
    or with `learn` from 0 to its first level; down to 0 forgotten with its
    points back), or why not; the caller holds the lock."""
    level, top = skills["levels"][skill], AVATAR_SKILLS[skill][6]
    cost = by * LEVEL_COST
    if learn and level != 0:
        return ALREADY_LEARNED
    # The tree draws a skill whose prerequisite is unlearned as out of reach.
    before = AVATAR_SKILLS[skill][9]
    if learn and before and skills["levels"].get(before, 0) == 0:
        return PREREQUISITE_FIRST % AVATAR_SKILLS[before][3]
    if not learn and level == 0:
        return NOT_LEARNED
    if not learn and level + by > top:
        return AT_HIGHEST
    if cost > skills["points"]:
        return NO_POINTS
    skills["levels"][skill] = level + by
    skills["points"] -= cost
    group = AVATAR_GROUP_OF[skill]
    skills["spent"][group] = max(0, skills["spent"][group] + cost)
    return None


def avatar_skill_replies():
    import world_skills

    def op(what, reply, **extra):
        return dict({"do": "world", "op": "module", "module": MODULE, "what": what, "reply": reply}, **extra)
    return {
        "0x7400": [op("tree", "0x7401")],
        "0x7410": [op("record", "0x7411", skill=sid, if_body=u32_hex(sid)) for sid in AVATAR_SKILLS]
                  + [op("record", "0x7411", unless_body=[u32_hex(sid) for sid in AVATAR_SKILLS])],
        "0x7402": [op("learn", "0x7403")],
        "0x7406": [op("upgrade", "0x7407")],
        "0x7404": [op("forget", "0x7405")],
        "0x740e": [success("0x740f", [], RESET_REFUSED)],
        "0x7412": shortcut_answers(),
        **world_skills.avatar_emblem_replies(),
    }


def replies():
    return {
        "0x3417": [success("0x7337", [{"u8": ENTRY}])],
        "0x7302": [success("0x7303", professions())],
        "0x7304": [{"do": "world", "op": "module", "module": MODULE, "what": "choose"},
                   success("0x7305", [{"u8": 1}, {"str": CHOSEN_NOTICE}])],
        "0x7308": [success("0x7309", sheet())],
        "0x732a": [success("0x732b", worn())],
        "0x7324": worn_details(),
        "0x732c": [success("0x732d", look())],
        "0x730c": [{"do": "world", "op": "module", "module": MODULE, "what": "sync", "reply": "0x730d"}],
        "0x7322": [{"do": "world", "op": "module", "module": MODULE, "what": "sync up", "reply": "0x7323"}],
        "0x730e": [success("0x730f", [{"state_items": "module:%s:change" % MODULE}])],
        "0x732e": buy_answers(),
        "0x7327": switch_answers(),
        "0x7306": form_answers(),
    }


def merge(into):
    extend(into, replies())
    return extend(into, avatar_skill_replies())
