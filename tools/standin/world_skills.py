"""The skill windows' side of the sample world (merged into world.py's
world_script).

  0x3300 skill list      -> 0x3301: two groups on the 3 x 6 grid, the
                            skills at the session's levels, the points
                            left (3 at first) and each group's spent ones
                            (the first group's, the tree's "Spent", those
                            of the whole tree: 8 at first)
  0x3310 skill detail    -> 0x3311: the asked skill's (u32 skill id), at
                            its level of the list
  0x3302 learn (u32)     -> 0x3303 (accepted), then the list: the skill
                            from level 0 to 1 for LEVEL_COST of the points
                            left, which its group's spent ones gain; learned
                            already, refused with flag 3 (the detail does
                            nothing then); past
                            the points or not listed, refused with why
  0x3306 upgrade (u32)   -> 0x3307 (result only): a level up for LEVEL_COST,
                            or refused (not learned, at its highest, no
                            point left, not listed); nothing moves then
  0x3304 forget (u32)    -> 0x3305 (accepted): the skill back to level 0,
                            its levels' points returned to the points left
                            and taken from its group's spent ones, then
                            0x3401 (u8 slot) for each quick slot it was
                            put on; not learned or not listed, refused
                            with why
  0x330e reset all       -> 0x330f (accepted): every skill back to level 0,
                            all their points returned, no group spent, and
                            each quick slot a skill was put on cleared
  0x3312 put on a slot   -> 0x3313 (accepted), then 0x3400: u8 kind 0, u8
                            the slot, the skill's quick-slot record (u32 skill
                            id, u8 slot asked) with the cast time and
                            cooldown its detail gives (TIMES): Flare's
                            charges, the others fire at once
  0x3405 item on a slot  -> 0x3406 (accepted), then 0x3400: u8 kind 1, u8
                            the slot, the item's record and its count (u8
                            slot, the bag item's unit id; the bag's potions
                            and other kind-2 items)
  0x340e move a slot     -> 0x340f (accepted)
  0x340c clear a slot    -> 0x340d: u8 the slot
  0x3320 emblems         -> 0x3321: two tabs (Slash, Spark), the asked
                            skill's (0 or another: the first tab's) three
                            emblems as the account left them (at first
                            Fang in use, Wing learned but for Spark's, Eye
                            locked: sample_rows), its emblem
                            power and what is left of the upgrade
                            cooldown (it runs on the world's clock, also
                            while the screen is closed)
  0x3322 u32 skill       -> 0x3323: the tip: the skill's name, the levels
                            its emblems hold, a text naming the skill
  0x3324 skill, emblem   -> 0x3325: u32 the emblem that leaves use (0:
                            none), u32 the one now in use; refused (flag 1,
                            why) for a locked or unlearned emblem, or one
                            in use already
  0x3326 skill, emblem   -> 0x3327: u32 the emblem taken out of use;
                            refused for one not in use
  0x3328 skill, emblem   -> 0x3329: the emblem a level up (EMBLEM_GOLD
                            gold a level it reaches, taken once and told by
                            the wallet's push 0x350c), the cooldown,
                            u32 0, u8 the skill's emblem power, its text;
                            refused, nothing taken, for a locked emblem,
                            one at its highest level or short of the gold
  0x332a finish          -> 0x332b: the cooldown ended
  0x7420 to 0x742a       the same for the avatar's emblem screen (its
                            tabs Roar and Claw, Claw's Wing not learned at
                            first, a cooldown of its own); its upgrade's
                            answer adds u32 the levels the skill's emblems
                            hold and u32 the seconds they last together
"""

import math
import time

import world_base
from world_base import extend, success
import world_avatar
import world_bag
import world_inventory

MODULE = "world_skills"
POINTS = 3
LEVEL_COST = 1
NOT_LEARNED = "Learn that skill first."
AT_HIGHEST = "That skill is at its highest level."
NO_POINTS = "Not enough skill points."
NOT_LISTED = "That is not one of your skills."
ALREADY_LEARNED = "Already learned."
# The learn's result for a skill learned already: the detail leaves it.
ALREADY_RESULT = 3
# An emblem level's price in gold, by the level it reaches.
EMBLEM_GOLD = 40
EMBLEM_LOCKED = "That emblem is still locked."
EMBLEM_UNLEARNED = "Learn that emblem first."
EMBLEM_IN_USE = "That emblem is in use already."
EMBLEM_NOT_IN_USE = "That emblem is not in use."
EMBLEM_AT_TOP = "That emblem is at its highest level."
EMBLEM_NO_GOLD = "Not enough gold."
EMBLEM_UNKNOWN = "That is not one of the skill's emblems."
EMBLEM_OPS = ("emblems", "emblem tip", "emblem equip", "emblem remove", "emblem upgrade", "emblem finish")
LIST_REPLY = 0x3301
# (group id, name, the points its skills' levels took, [skills]); a skill
# is (row, column, id, name, icon, level, highest, can raise, mark,
# prerequisite). The tree shows the first group's value only, as "Spent":
# that one tells the points the whole tree took.
GROUPS = [
    (1, "Blade", 2, [
        (0, 0, 101, "Slash", 1, 2, 5, 1, 1, 0),
        (1, 0, 103, "Guard", 3, 0, 3, 0, 0, 0),
        (0, 1, 102, "Cleave", 2, 0, 5, 1, 0, 101),
        (1, 1, 104, "Wall", 4, 0, 3, 0, 0, 103),
    ]),
    (2, "Spirit", 6, [
        (0, 2, 201, "Spark", 5, 5, 5, 0, 0, 0),
        (0, 4, 203, "Mend", 7, 0, 5, 1, 0, 0),
        (0, 3, 202, "Flare", 6, 1, 5, 1, 0, 201),
        (1, 2, 204, "Bolt", 8, 0, 5, 0, 0, 201),
        (0, 5, 205, "Ward", 9, 0, 5, 0, 0, 203),
    ]),
]
# The rows the last group does not reach open at these levels. No skill of
# the sample stands in its third row, so that row opens above every level a
# sample role has (65 at most) and its cover never names a level passed.
OPENS_SECOND, OPENS_THIRD = 20, 70


def tree(skills=None):
    """The tree as the session has it (the sample's at first)."""
    levels = skills["levels"] if skills else {}
    spent = skills["spent"] if skills else {}
    items = [{"u16": skills["points"] if skills else POINTS}, {"u8": len(GROUPS)}]
    spent = {group_id: spent.get(group_id, value) for group_id, _n, value, _s in GROUPS}
    for group_id, name, value, group in GROUPS:
        shown = sum(spent.values()) if group_id == GROUPS[0][0] else spent[group_id]
        items += [{"u8": group_id}, {"str": name}, {"u16": shown}, {"u8": 0}, {"u8": 0},
                  {"u8": len(group)}]
        for row, column, skill, title, icon, level, top, raise_, mark, before in group:
            items += [{"u8": row}, {"u8": column}, {"u32": skill}, {"str": title}, {"u16": icon},
                      {"u8": levels.get(skill, level)}, {"u8": top}, {"u8": raise_}, {"u8": mark}, {"u32": before},
                      {"u8": 1}]
    return items + [{"u16": OPENS_SECOND}, {"u16": OPENS_THIRD}]


GROUP_OF = {skill[2]: group_id for group_id, _n, _v, skills in GROUPS for skill in skills}


def _skills(state):
    """The session's skills: their levels by id, the points left and each
    group's spent points; the caller holds the lock."""
    data = state.modules.setdefault(MODULE, {})
    return data.setdefault("skills", {
        "levels": {skill[2]: skill[5] for _g, _n, _v, group in GROUPS for skill in group},
        "points": POINTS,
        "spent": {group_id: value for group_id, _n, value, _s in GROUPS},
    })


def change_skill(skills, skill, learn):
    """A skill learned (0 to 1) or raised a level for LEVEL_COST of the
    points left, or why not; the caller holds the lock."""
    level, top = skills["levels"][skill], SKILLS[skill][6]
    if learn and level != 0:
        return ALREADY_LEARNED
    if not learn and level == 0:
        return NOT_LEARNED
    if not learn and level >= top:
        return AT_HIGHEST
    if LEVEL_COST > skills["points"]:
        return NO_POINTS
    skills["levels"][skill] = level + 1
    skills["points"] -= LEVEL_COST
    skills["spent"][GROUP_OF[skill]] += LEVEL_COST
    return None


def forget_skill(skills, skill):
    """A learned skill back to level 0, its levels' points returned, or why
    not; the caller holds the lock."""
    level = skills["levels"][skill]
    if level == 0:
        return NOT_LEARNED
    skills["levels"][skill] = 0
    skills["points"] += level * LEVEL_COST
    group = GROUP_OF[skill]
    skills["spent"][group] = max(0, skills["spent"][group] - level * LEVEL_COST)
    return None


def reset_all(skills):
    """Every skill back to level 0, all their points returned; the caller
    holds the lock."""
    for skill, level in skills["levels"].items():
        skills["points"] += level * LEVEL_COST
        skills["levels"][skill] = 0
    skills["spent"] = {group_id: 0 for group_id in skills["spent"]}


def run(state, action, request, reply_type):
    """"tree": the list; "record": the asked skill's detail; "learn",
    "upgrade": the asked skill (u32) learned or raised (change_skill), the
    learn's list after its answer; "forget": the asked skill unlearned;
    "reset": every skill unlearned."""
    what = action.get("what")
    if what not in ("tree", "record", "learn", "upgrade", "forget", "reset") + SLOT_CHANGES + EMBLEM_OPS:
        raise ValueError("the skills have no operation %r" % what)
    body = request[12:] if request is not None else b""
    if what in EMBLEM_OPS:
        emblem_op(state, what, body, reply_type, bool(action.get("avatar")))
        return
    if what in SLOT_CHANGES:
        _keep_slot(state, body, what)
        return
    skill = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    why, answer, listed, cleared = None, [], None, []
    with state.lock:
        skills = _skills(state)
        slots = state.modules[MODULE].setdefault("slots", {})
        if what == "tree":
            answer = tree(skills)
        elif what == "reset":
            reset_all(skills)
            cleared = sorted(int(n) for n in slots)
        elif skill not in SKILLS:
            why = NOT_LISTED
        elif what == "record":
            answer = detail(skill, skills["levels"][skill])
        elif what == "forget":
            why = forget_skill(skills, skill)
            cleared = [] if why is not None else sorted(int(n) for n, held in slots.items() if held == skill)
        else:
            why = change_skill(skills, skill, what == "learn")
            listed = tree(skills) if what == "learn" and why is None else None
    if why is not None:
        state.refuse(reply_type, why, ALREADY_RESULT if why == ALREADY_LEARNED else 1)
    else:
        state.send_body(reply_type, answer)
        if listed is not None:
            state.send_body(LIST_REPLY, listed)
    # An unlearned skill leaves the bar it was put on.
    with state.lock:
        for slot in cleared:
            state.modules[MODULE]["slots"].pop(str(slot), None)
    for slot in cleared:
        state.send_body(SLOT_CLEARED, [{"u8": slot}])


SLOT_CLEARED, SLOT_CLEAR_REPLY = 0x3401, 0x340d
SLOT_CHANGES = ("slot", "avatar slot", "item slot", "slot cleared", "slot moved")


def _screen(avatar):
    """(its tabs, {skill: (name, icon)}, the session's key) of the normal
    skills' emblem screen or the avatar's."""
    if avatar:
        return world_avatar.AVATAR_TABS, world_avatar.avatar_emblem_names(), "avatar emblems"
    return world_avatar.NORMAL_TABS, world_avatar.NORMAL_NAMES, "emblems"


def _emblems(state, avatar=False):
    """The normal skills' (or the avatar's) emblems as the session has them:
    each tab's rows (world_avatar.EMBLEMS' fields, as lists), its emblem
    power, and the screen's one upgrade cooldown, kept as the world time it
    ends (_world_time), so that it runs out while the screen is closed and
    across logins; the caller holds the lock."""
    tabs, _names, key = _screen(avatar)
    data = state.modules.setdefault(MODULE, {})
    return data.setdefault(key, {
        "rows": {sid: sample_rows(sid) for sid, _p in tabs},
        "value": {sid: world_avatar.EMBLEM_VALUE for sid, _p in tabs},
        "cooldown_ends": _world_time(state) + world_avatar.EMBLEM_COOLDOWN,
    })


def avatar_emblem_in_use(state, skill):
    """The row of the avatar skill's emblem in use, or None (none in use, or
    a skill without emblems); the caller holds the lock."""
    rows = _emblems(state, avatar=True)["rows"].get(skill, [])
    return next((r for r in rows if r[E_STATE] == 2), None)


def _world_time(state):
    """Seconds on the world's clock, one clock for every session of the
    run (a still world's stands at 0)."""
    return time.monotonic() * state.clock_speed


def _cooldown_left(state, emblems):
    """The whole seconds the upgrade cooldown has left, 0 once it ended."""
    return max(0, math.ceil(emblems["cooldown_ends"] - _world_time(state)))


# The fields of an emblem row (world_avatar.EMBLEMS).
E_ID, E_STATE, E_LEVEL, E_TOP, E_VALUE, E_SECONDS = 0, 3, 6, 7, 8, 9
# Spark's Wing and Claw's (the avatar's) are not learned at first, so that
# LEARN has an emblem to learn: unlocked, at level 0, a level's value and
# time below its level 1.
UNLEARNED = ((201, 12), (7102, 12))
LEVEL_VALUE, LEVEL_SECONDS = 15, 600


def sample_rows(skill):
    """The skill's emblem rows as the sample has them at first (the
    avatar's, world_avatar.EMBLEMS, but for the one not learned)."""
    rows = [list(e) for e in world_avatar.EMBLEMS]
    for row in rows:
        if (skill, row[E_ID]) in UNLEARNED:
            row[E_LEVEL], row[E_VALUE], row[E_SECONDS] = 0, row[E_VALUE] - LEVEL_VALUE, row[E_SECONDS] - LEVEL_SECONDS
    return rows


def emblem_price(row):
    """The gold the next level of the emblem costs."""
    return EMBLEM_GOLD * (row[E_LEVEL] + 1)


def _emblem_change(state, emblems, what, skill, row, avatar=False):
    """The change `what` asks of the emblem row of the skill: (why, body);
    the caller holds the lock."""
    rows = emblems["rows"][skill]
    if what == "emblem equip":
        if row[E_STATE] == 0:
            return EMBLEM_LOCKED, None
        if row[E_LEVEL] == 0:
            return EMBLEM_UNLEARNED, None
        if row[E_STATE] == 2:
            return EMBLEM_IN_USE, None
        left = next((r for r in rows if r[E_STATE] == 2), None)
        if left is not None:
            left[E_STATE] = 1
        row[E_STATE] = 2
        return None, [{"u32": left[E_ID] if left is not None else 0}, {"u32": row[E_ID]}]
    if what == "emblem remove":
        if row[E_STATE] != 2:
            return EMBLEM_NOT_IN_USE, None
        row[E_STATE] = 1
        return None, [{"u32": row[E_ID]}]
    if row[E_STATE] == 0:
        return EMBLEM_LOCKED, None
    if row[E_LEVEL] >= row[E_TOP]:
        return EMBLEM_AT_TOP, None
    if not state.pay("gold", emblem_price(row)):
        return EMBLEM_NO_GOLD, None
    row[E_LEVEL] += 1
    row[E_VALUE] += LEVEL_VALUE
    row[E_SECONDS] += LEVEL_SECONDS
    emblems["value"][skill] += world_avatar.EMBLEM_VALUE_STEP
    emblems["cooldown_ends"] = _world_time(state) + world_avatar.EMBLEM_COOLDOWN
    name = _screen(avatar)[1][skill][0]
    body = (world_avatar.emblem_fields(row) + [{"u32": _cooldown_left(state, emblems)}, {"u32": 0},
                                               {"u8": emblems["value"][skill] & 0xFF},
                                               {"str": name + " grows with every emblem."}])
    if avatar:
        learned = [r for r in rows if r[E_LEVEL] > 0]
        body += [{"u32": sum(r[E_LEVEL] for r in learned)}, {"u32": sum(r[E_SECONDS] for r in learned)}]
    return None, body


def emblem_op(state, what, body, reply_type, avatar=False):
    """The emblem screen's requests (the module docstring's 0x3320 to
    0x332a, or with `avatar` 0x7420 to 0x742a) on the session's emblems."""
    skill = int.from_bytes(body[:4], "little") if len(body) >= 4 else 0
    emblem = int.from_bytes(body[4:8], "little") if len(body) >= 8 else None
    tabs, names, _key = _screen(avatar)
    why, answer, price = None, [], None
    with state.lock:
        emblems = _emblems(state, avatar)
        if what == "emblems":
            shown = skill if skill in names else tabs[0][0]
            answer = world_avatar.emblem_data(tabs, shown, *names[shown],
                                              emblems=[tuple(r) for r in emblems["rows"][shown]],
                                              value=emblems["value"][shown], cooldown=_cooldown_left(state, emblems))
        elif what == "emblem finish":
            emblems["cooldown_ends"] = _world_time(state)
        elif skill not in names:
            why = NOT_LISTED
        elif what == "emblem tip":
            levels = sum(r[E_LEVEL] for r in emblems["rows"][skill])
            answer = [{"str": names[skill][0]}, {"u8": levels},
                      {"str": "Every emblem fitted adds to %s's reach." % names[skill][0]}]
        else:
            row = next((r for r in emblems["rows"][skill] if r[E_ID] == emblem), None)
            if row is None:
                why = EMBLEM_UNKNOWN
            else:
                before = row[E_LEVEL]
                why, answer = _emblem_change(state, emblems, what, skill, row, avatar)
                if what == "emblem upgrade" and why is None:
                    price = EMBLEM_GOLD * (before + 1)
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send_body(reply_type, answer)
    if price:
        state.money_push("gold", -price)


def _keep_slot(state, body, what):
    """What the quick slots hold of the tree's skills as the bar's requests
    change them: "slot" (0x3312: u32 skill, u8 slot) puts one there, an
    avatar skill ("avatar slot", 0x7412: u32, u8 slot) or an item ("item
    slot", 0x3405: u8 slot first) takes the slot, "slot cleared" (0x340c:
    u8 slot) empties it and "slot moved" (0x340e: u8 from, u8 to) moves it."""
    at = 4 if what in ("slot", "avatar slot") else 0
    if len(body) < at + (2 if what == "slot moved" else 1):
        return
    slot = str(body[at])
    with state.lock:
        slots = state.modules.setdefault(MODULE, {}).setdefault("slots", {})
        held = slots.pop(slot, None)
        if what == "slot" and int.from_bytes(body[:4], "little") in SKILLS:
            slots[slot] = int.from_bytes(body[:4], "little")
        elif what == "slot moved":
            slots.pop(str(body[1]), None)
            if held is not None:
                slots[str(body[1])] = held
    if what == "slot cleared":
        state.send_body(SLOT_CLEAR_REPLY, [{"u8": body[0]}])


def strings(texts):
    return [{"u16": len(texts)}] + [{"str": t} for t in texts]


# What each skill's detail says: description, effect now, range, next level.
TEXTS = {
    101: ("A quick cut at one foe.", "Damage: 100% of attack", "Range: 2 cells", "Next level: 110% of attack"),
    102: ("A wide swing that hits everything in front.", "Damage: 120% of attack", "Range: 3 cells",
          "Next level: 135% of attack"),
    103: ("Raises the shield against the next blows.", "Defence: +20%", "Lasts 5 s", "Next level: +25%"),
    104: ("A stand that no blow moves.", "Defence: +40%", "Lasts 4 s", "Next level: +45%"),
    201: ("A spark that jumps to a foe.", "Damage: 90% of spirit", "Range: 6 cells", "Next level: 100% of spirit"),
    202: ("A burst of flame around the caster.", "Damage: 140% of spirit", "Range: 2 cells",
          "Next level: 155% of spirit"),
    203: ("Heals the caster over time.", "Heals 80 hit points", "Lasts 6 s", "Next level: 95 hit points"),
    204: ("A bolt that strikes from afar.", "Damage: 160% of spirit", "Range: 8 cells",
          "Next level: 175% of spirit"),
    205: ("A ward that turns spells aside.", "Resistance: +20%", "Lasts 8 s", "Next level: +25%"),
}
SKILLS = {skill[2]: skill for _g, _n, _v, skills in GROUPS for skill in skills}


SLOTS = world_base.QUICK_SLOTS
# Each skill's cast time and cooldown in tenths of a second: what its detail
# says and what its quick-slot record does. Flare, cast on a foe from the
# bar, charges (the cast bar) and rests before the next; the others fire at
# once and are ready again at once, which keeps the fights quick. The bar
# keeps a cooldown in whole seconds, so a cooldown is a multiple of 10.
TIMES = {
    101: (0, 0), 102: (0, 0), 103: (0, 0), 104: (0, 0),
    201: (0, 0), 202: (15, 80), 203: (0, 0), 204: (0, 0), 205: (0, 0),
}
# A skill that fires at once: no cast time, no cooldown.
AT_ONCE = (0, 0)


def skill_slot_record(skill_id, slot):
    """0x3400's entry for one of the tree's skills, with its TIMES."""
    _row, _col, _id, name, icon = SKILLS[skill_id][:5]
    return world_base.skill_slot_record(skill_id, slot, name, icon, TIMES[skill_id])


def item_slot_record(entry, slot):
    """0x3400's item entry: kind 1, the slot, the state, the template, the
    unit id, the icon, the cooldown left and its length in tenths, the use
    time, then the count held."""
    _slot, template, number, _count, _name, _kind, _quality, icon = entry[:8]
    # The count the session's bag holds now (the found potion, a drink, a
    # purchase move it), not the sample's starting one.
    return [{"u8": 1}, {"u8": slot}, {"u8": 0}, {"u32": template}, world_inventory.item_id(number),
            {"u16": icon}, {"u32": 0}, {"u32": 30}, {"u32": 0},
            {"state": "module:world_skills:held:%d" % template, "as": "u32"}]


def value(state, name):
    """"held:T": how many of template T the session's bag holds."""
    import world_items
    if name.startswith("held:"):
        template = int(name[5:])
        return sum(r[world_items.AT_COUNT]["u16"] for r in state.bag
                   if r[world_items.AT_TEMPLATE]["u32"] == template)
    raise ValueError("the skills hold no value %r" % name)


def slot_answers():
    """A skill or a bag item put on one of the six slots: accepted, and the
    slot filled with it, so it can be used from the bar."""
    ok = success()
    out = {"0x3312": [], "0x3405": []}
    for skill_id in SKILLS:
        for slot in range(SLOTS):
            asked = skill_hex(skill_id) + "%02x" % slot
            out["0x3312"] += [dict(ok, type="0x3313", if_body=asked),
                              success("0x3400", skill_slot_record(skill_id, slot), if_body=asked)]
    for entry in world_bag.BAG:
        if entry[5] != 2:
            continue
        for slot in range(SLOTS):
            asked = "%02x" % slot + world_inventory.item_id(entry[2])["hex"]
            out["0x3405"] += [dict(ok, type="0x3406", if_body=asked),
                              success("0x3400", item_slot_record(entry, slot), if_body=asked)]
    return out


def skill_hex(skill):
    return skill.to_bytes(4, "little").hex()


def detail(skill, level=None):
    """A skill's detail at its level (the sample's unless given)."""
    _row, _col, _id, name, icon, sample_level, top, _can_raise, _mark, before = SKILLS[skill]
    level = sample_level if level is None else level
    about, now, reach, then = TEXTS[skill]
    before_name = SKILLS[before][3] if before else ""
    # Every skill of the tree is one the bar fires: its detail says it is
    # active (its times, its SHORTCUT), whether or not a point can raise it.
    return describe(skill, name, icon, level, top, about, TIMES[skill], [now], [reach], [then], before_name,
                    active=1)


def describe(skill, name, icon, level, top, about, times, now, reach=(), then=(), before_name="", active=0):
    """A skill's detail record (0x3311 and the dungeon query's 0x3318);
    times: its cast time and cooldown, as TIMES has them; active: 1 for a
    skill the bar fires (its times and SHORTCUT shown), 0 for a passive one."""
    cast_time, cooldown = times
    return ([{"str": name}, {"str": about},
             {"str": before_name}, {"u8": 2}, {"u8": 1}, {"str": ""}, {"u8": 0}, {"u8": 0},
             {"u16": cooldown}, {"u16": cast_time}, {"u16": 0},
             {"u8": 12}, {"u8": 1}, {"u8": 18}, {"u8": 9}, {"u8": 0}]
            + strings(list(now)) + strings(list(reach)) + strings(list(then))
            + [{"u8": 0}, {"u8": level}, {"u8": top}, {"u8": active}, {"u32": skill}, {"u16": icon}, {"u8": 1},
               {"u8": 0}, {"u8": 0}])


def skill_replies():
    ok = success()
    def op(what, reply, **when):
        return dict({"do": "world", "op": "module", "module": MODULE, "what": what, "reply": reply}, **when)
    return {
        "0x3300": [op("tree", "0x3301")],
        # Only the tree's own: the soul pack answers its skills' details.
        "0x3310": [op("record", "0x3311", if_body=skill_hex(s)) for s in SKILLS],
        "0x3302": [op("learn", "0x3303")],
        "0x3304": [op("forget", "0x3305")],
        "0x3306": [op("upgrade", "0x3307")],
        "0x330e": [op("reset", "0x330f")],
        **extend(slot_answers(), {request: [op(what, None)] for request, what in (
            ("0x3312", "slot"), ("0x7412", "avatar slot"), ("0x3405", "item slot"), ("0x340c", "slot cleared"))}),
        "0x340e": [dict(ok, type="0x340f"), op("slot moved", None)],
        "0x3320": [op("emblems", "0x3321")],
        **{"0x%04x" % (0x3322 + 2 * i): [op(what, "0x%04x" % (0x3323 + 2 * i))] for i, what in enumerate(EMBLEM_OPS[1:])},
    }


def avatar_emblem_replies():
    """The avatar's emblem screen (0x7420 to 0x742a) on its own emblems."""
    return {"0x%04x" % (0x7420 + 2 * i): [{"do": "world", "op": "module", "module": MODULE, "what": what,
                                          "reply": "0x%04x" % (0x7421 + 2 * i), "avatar": True}]
            for i, what in enumerate(EMBLEM_OPS)}


def merge(into):
    """Appends the skill windows' replies to a world script's lists."""
    return extend(into, skill_replies())
