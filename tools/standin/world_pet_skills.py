"""The sample world's pet-card skills and pet magic array, merged by
world_pets.py into the pet cards' answers (--pets).

Written from the wire layouts (module 0x66); a card body is as in
world_pets.py. A skill slot is u32 skill id (0: empty), u16 icon, u16
level, u16 max level, u16 extra (1: the plus mark); a magic skill is u32
skill id, u16 icon, u16 level, u16 max level.

  0x661a skills         -> 0x661b: u64 card id, u16 level, u16 max, u16 icon,
                           u8 grade, name, the card's five slots as the
                           session has them (at a login CARD_SLOTS, Moss's
                           SLOTS), u32 the next reroll's price
  0x661c skill detail   -> 0x661d: name, kind text, description, u16 icon,
                           u16 number, u8 learn state, u8 cost kind, u32 cost,
                           condition text (markup); per skill of DETAILS
  0x661e learn a skill  -> its price taken (cost kind 1 gold, 2 diamonds),
                           the skill a level up, 0x661f: the card body;
                           refused with why (Bite: NOT_ENOUGH_GOLD; Howl
                           its condition; a skill at its top)
  0x6620 reset preview  -> 0x6621: the question with the next price
  0x6622 reset          -> the price taken (RESET_PRICE, then
                           NEXT_RESET_PRICE), 0x6623: u64 card id, the new
                           candidate (REROLLED, then the next of the
                           others), u32 the next price; refused short of it
  0x6624 learn candidate -> 0x6625: the card body; the candidate in the
                           fourth slot, the fifth empty
The card's detail (0x6603, world_pets.py) lists the card's first four
slots, an empty one giving its place to the candidate (unlearned), and
the card's own description (DESCRIPTIONS).
  0x6634 magic array    -> 0x6635: u8 1, the main card (Moss, as the session
                           holds it; u8 0 alone once it is spent), the
                           session's assists (at first Gale in slot 3; a
                           card sold or spent leaves), u16 2 and the two skills
                           of ARRAY_SKILLS, u16 3 and three text lines (one
                           empty); the skills' levels and the lines follow
                           the cards placed (array_levels): Fury one level
                           a card (the main one and each assist), Ward one
                           for each assist past the first; no main card, no
                           level
  0x6636 magic skills   -> 0x6637: u16 count, each skill of MAGIC_SKILLS at
                           the array's level and its text (markup)
  0x663c magic skill detail -> 0x663d: name, u8 state (learned: a level in
                           the array), u16 icon, u16 number (the level's
                           percent), u16 extra, description, condition text
  0x663f assist list    -> 0x6640: u16 count, the cards of CANDIDATES the
                           session still holds
  0x6638 add an assist  -> 0x6639 (empty): u32 place 1 to 4, u64 a held
                           card (not the main one, not assisting already)
                           assists there, one there before leaves; the
                           array (0x6635) and the card's place then show it;
                           refused with why
  0x663a leave array    -> 0x663b (empty): u32 place: its card leaves the
                           array; an empty place refused
"""

import struct

from world_base import extend, success
import world_pets

# A slot: skill id, icon, level, max level, extra.
SLOTS = [(1401, 1401, 2, 5, 0), (1402, 1402, 0, 5, 0), (1403, 1403, 3, 3, 0), (0, 0, 0, 0, 1),
         (1404, 1404, 1, 4, 0)]
REROLLED = (1405, 1405, 1, 5, 0)
RESET_PRICE, NEXT_RESET_PRICE = 20, 40
RESET_QUESTION = "Reroll the candidate skill for %d diamonds?"
RESET_PREVIEW = RESET_QUESTION % RESET_PRICE
NOT_ENOUGH_GOLD = "Not enough gold"
NO_SUCH_PET_SKILL = "That skill is not one this card knows."
# skill id -> name, kind, description, icon, number, learn state, cost kind, cost, condition.
DETAILS = {
    1401: ("Bite", "Attack skill", "Bites the nearest foe for heavy damage.", 1401, 120, 1, 1, 3000, ""),
    1402: ("Guard", "Defence skill", "Shields its owner from the next blow.", 1402, 45, 1, 2, 60, ""),
    1403: ("Howl", "Support skill", "Scares weak foes away.", 1403, 30, 2, 0, 0,
           '<f color="ffff6060">Reach level 20 to learn more.</f>'),
    1404: ("Roll", "Attack skill", "Rolls through a line of foes.", 1404, 80, 1, 2, 30, ""),
    1405: ("Spark", "Attack skill", "A shock that jumps between foes.", 1405, 60, 1, 1, 1500, ""),
    1406: ("Scorch", "Attack skill", "Sets the ground alight under a foe.", 1401, 90, 1, 2, 40, ""),
    1407: ("Splash", "Support skill", "Soothes its owner's wounds a little.", 1402, 25, 1, 2, 20, ""),
    1408: ("Gust", "Attack skill", "Knocks a foe back with the wind.", 1404, 70, 1, 2, 30, ""),
    1409: ("Harden", "Defence skill", "Turns its skin to stone for a while.", 1403, 50, 1, 2, 20, ""),
    1410: ("Starfall", "Attack skill", "Calls stars down on every foe near.", 1405, 150, 1, 2, 80, ""),
}
# Each card's slots at a login, by name (Moss's are SLOTS); the cards not
# named (drawn ones) learn Bite first.
CARD_SLOTS = {
    "Ember": [(1406, 1401, 3, 5, 0), (1401, 1401, 1, 5, 0), (1402, 1402, 0, 5, 0), (0, 0, 0, 0, 1),
              (1408, 1404, 1, 4, 0)],
    "Tide": [(1407, 1402, 2, 5, 0), (1402, 1402, 1, 5, 0), (0, 0, 0, 0, 1), (0, 0, 0, 0, 1),
             (1405, 1405, 1, 5, 0)],
    "Gale": [(1408, 1404, 4, 5, 0), (1404, 1404, 2, 4, 0), (1401, 1401, 1, 5, 0), (1402, 1402, 0, 5, 0),
             (1405, 1405, 1, 5, 0)],
    "Stone": [(1409, 1403, 1, 5, 0), (0, 0, 0, 0, 1), (0, 0, 0, 0, 1), (0, 0, 0, 0, 1),
              (1402, 1402, 1, 5, 0)],
    "Nova": [(1410, 1405, 5, 5, 0), (1405, 1405, 3, 5, 0), (1408, 1404, 2, 4, 0), (1406, 1401, 0, 5, 0),
             (1401, 1401, 1, 5, 0)],
}
FIRST_SLOTS = [(1401, 1401, 1, 5, 0), (0, 0, 0, 0, 1), (0, 0, 0, 0, 1), (0, 0, 0, 0, 1), (1402, 1402, 1, 5, 0)]
# The candidates a reroll deals in turn, after REROLLED.
REROLL_ORDER = [1405, 1408, 1407, 1406, 1409, 1404]
NOT_ENOUGH_DIAMONDS = "Not enough diamonds"
AT_TOP = "%s is at its highest level."
ASSIST_SLOT = 3
# skill id, icon, max level; the level is the array's (array_levels).
ARRAY_SKILLS = [(1501, 1501, 5), (1502, 1502, 3)]
# The array's lines: attack for each level of Fury, defence for each assist.
ATTACK_A_LEVEL, DEFENCE_AN_ASSIST = 60, 80
# skill id -> (name, its colour once learned, what it raises) for the list.
MAGIC_SKILLS = {1501: ("Fury", "ffe8b01a", "attack"), 1502: ("Ward", "ff60c0ff", "defence")}
UNLEARNED_COLOUR = "ff8a94a6"
# What a skill raises a level, in percent.
PERCENT_A_LEVEL = 5
# skill id -> name, icon, extra, description, condition.
MAGIC_DETAILS = {
    1501: ("Fury", 1501, 0, "The array's pets strike harder.", "Grows with each card placed in the array."),
    1502: ("Ward", 1502, 0, "The array's pets take less damage.", "Opens with a second assist."),
}
CANDIDATES = ["Ember", "Tide", "Stone"]


def slot(skill_id, icon, level, top, extra):
    return [{"u32": skill_id}, {"u16": icon}, {"u16": level}, {"u16": top}, {"u16": extra}]


def magic(skill_id, icon, level, top):
    return [{"u32": skill_id}, {"u16": icon}, {"u16": level}, {"u16": top}]


def _has_main(state):
    return any(c[0] == world_pets.card_named("Moss")[0] for c in state.pets)


def array_levels(state):
    """The magic skills' levels (skill id -> level) as the cards placed in
    the array make them: Fury a level for the main card and each assist,
    Ward one for each assist past the first; none without a main card."""
    if state is None:
        assists, main = 1, True
    else:
        with state.lock:
            assists, main = len(_assists(state)), _has_main(state)
    levels = {}
    for skill_id, _icon, top in ARRAY_SKILLS:
        level = 1 + assists if skill_id == 1501 else assists - 1
        levels[skill_id] = max(0, min(top, level)) if main else 0
    return levels, assists if main else 0


def array_skills(state):
    """0x6635's skills and lines as the array's cards make them."""
    levels, assists = array_levels(state)
    out = [{"u16": len(ARRAY_SKILLS)}]
    for skill_id, icon, top in ARRAY_SKILLS:
        out += magic(skill_id, icon, levels[skill_id], top)
    texts = ["Attack +%d" % (ATTACK_A_LEVEL * levels[1501]), "", "Defence +%d" % (DEFENCE_AN_ASSIST * assists)]
    return out + [{"u16": len(texts)}] + [{"str": t} for t in texts]


def magic_skills(state):
    """0x6637's skills, at the array's levels, each with its line."""
    levels, _assists = array_levels(state)
    out = [{"u16": len(ARRAY_SKILLS)}]
    for skill_id, icon, top in ARRAY_SKILLS:
        name, colour, raises = MAGIC_SKILLS[skill_id]
        level = levels[skill_id]
        text = '<f color="%s">%s\u00a0</f><f color="ffffffff">%s +%d%%%s</f>' % (
            colour if level else UNLEARNED_COLOUR, name, raises, PERCENT_A_LEVEL * max(level, 1),
            "" if level else " (not learned)")
        out += magic(skill_id, icon, level, top) + [{"str": text}]
    return out


def magic_detail(state, skill_id):
    """0x663d of a magic skill: learned once the array gives it a level."""
    level = array_levels(state)[0][skill_id]
    name, icon, extra, text, condition = MAGIC_DETAILS[skill_id]
    return [{"str": name}, {"u8": 1 if level else 0}, {"u16": icon}, {"u16": PERCENT_A_LEVEL * max(level, 1)},
            {"u16": extra}, {"str": text}, {"str": condition}]


def skills_body(card, slots):
    out = [{"u64": card[0]}, {"u16": card[3]}, {"u16": card[4]}, {"u16": card[2]}, {"u8": card[5]},
           {"str": card[1]}]
    for s in slots:
        out += slot(*s)
    return out + [{"u32": RESET_PRICE}]


def skill_id_hex(skill_id):
    return skill_id.to_bytes(4, "little").hex()


def detail_body(skill_id):
    name, kind, text, icon, number, state, cost_kind, cost, condition = DETAILS[skill_id]
    return [{"str": name}, {"str": kind}, {"str": text}, {"u16": icon}, {"u16": number}, {"u8": state},
            {"u8": cost_kind}, {"u32": cost}, {"str": condition}]


def array_body():
    # The main card as the session holds it (evolved, say), none once spent.
    out = [{"state_items": "module:world_pet_skills:main"}]
    # The assists as the session has them, and what they make of the skills.
    out += [{"state_items": "module:world_pet_skills:assists"}]
    return out + [{"state_items": "module:world_pet_skills:array_skills"}]


# ---- each card's skills in the session (world_state.py's modules)

def _skills(state):
    return state.modules.setdefault("world_pet_skills", {})


def _card(state, card_id):
    held = next((c for c in state.pets if c[0] == card_id), None)
    if held is not None:
        return world_pets.as_card(held)
    return next((c for c in world_pets.CARDS + world_pets.DRAWS + world_pets.ten_cards() if c[0] == card_id),
                None)


def _entry(state, card_id):
    """The card's slots and rerolls so far (made from its sample at first)."""
    entries = _skills(state)
    key = str(card_id)
    if key not in entries:
        card = _card(state, card_id)
        name = card[1] if card is not None else ""
        slots = SLOTS if name in ("Moss", "Elder Moss") else CARD_SLOTS.get(name, FIRST_SLOTS)
        entries[key] = {"slots": [list(x) for x in slots], "rerolls": 0}
    return entries[key]


def reroll_price(entry):
    return RESET_PRICE if entry["rerolls"] == 0 else NEXT_RESET_PRICE


def detail_skills(state, card_id):
    """The card's four skills for its detail: its first four slots, an
    empty one taken by the candidate (unlearned)."""
    slots = _entry(state, card_id)["slots"]
    shown = [x for x in slots[:4] if x[0] != 0]
    if len(shown) < 4 and slots[4][0] != 0:
        candidate = list(slots[4])
        candidate[2] = 0
        shown.append(candidate)
    out = []
    for n in range(4):
        if n < len(shown) and shown[n][0] in DETAILS:
            skill_id, _icon, level, top, _extra = shown[n]
            name, _kind, text = DETAILS[skill_id][:3]
            out += [{"str": name}, {"u16": level}, {"u16": top}, {"str": text}, {"u8": 0}]
        else:
            out += [{"str": ""}, {"u16": 0}, {"u16": 0}, {"str": ""}, {"u8": 0}]
    return out


def items(state, what):
    if what == "array_skills":
        return array_skills(state)
    if what == "magic_skills":
        return magic_skills(state)
    if what.startswith("magic_detail:"):
        return magic_detail(state, int(what[13:]))
    if what.startswith("detail:"):
        return detail_skills(state, int(what[7:]))
    if what == "main":
        with state.lock:
            held = next((c for c in state.pets if c[0] == world_pets.card_named("Moss")[0]), None)
            return [{"u8": 0}] if held is None else [{"u8": 1}] + world_pets.card_body(world_pets.as_card(held))
    if what == "assists":
        with state.lock:
            placed = sorted(_assists(state).items())
            out = [{"u16": len(placed)}]
            for slot, card_id in placed:
                card = list(_card(state, card_id))
                card[SLOT] = int(slot)
                out += world_pets.card_body(tuple(card))
            return out
    raise ValueError("the pet skills hold no list %r" % what)


# The card's assist place among its fields (world_pets.card_body's slot).
SLOT = 15
ASSIST_PLACES = range(1, 5)
NO_PLACE = "There is no such assist place."
MAIN_CARD = "The main card cannot assist as well."
ASSISTS_ALREADY = "That card assists already."
NONE_THERE = "No card assists there."


def _assists(state):
    """The array's assists (place -> card id) as the session has them; the
    caller holds the lock. A card sold or spent has left its place."""
    assists = _skills(state).setdefault("assists", {str(ASSIST_SLOT): world_pets.card_named("Gale")[0]})
    held = {c[0] for c in state.pets}
    for place in [p for p, card_id in assists.items() if card_id not in held]:
        del assists[place]
    return assists


def _mark_slot(state, card_id, slot):
    # The held card carries its place too, so the hub and its detail agree.
    for c in state.pets:
        if c[0] == card_id:
            c[SLOT] = slot


def _array(state, what, body, reply_type):
    """"assist" (u32 place, u64 card): the held card assists at that place
    (one there before leaves it); "leave" (u32 place): the card there leaves
    the array; refused with why."""
    if len(body) < (12 if what == "assist" else 4):
        return state.refuse(reply_type, "The request was damaged.")
    slot = struct.unpack_from("<I", body, 0)[0]
    with state.lock:
        assists = _assists(state)
        if what == "leave":
            card_id = assists.pop(str(slot), None)
            if card_id is None:
                return state.refuse(reply_type, NONE_THERE)
            _mark_slot(state, card_id, 0)
        else:
            card_id = struct.unpack_from("<Q", body, 4)[0]
            if slot not in ASSIST_PLACES:
                return state.refuse(reply_type, NO_PLACE)
            if not any(c[0] == card_id for c in state.pets):
                return state.refuse(reply_type, world_pets.NOT_HELD)
            if card_id == world_pets.card_named("Moss")[0]:
                return state.refuse(reply_type, MAIN_CARD)
            if card_id in assists.values():
                return state.refuse(reply_type, ASSISTS_ALREADY)
            before = assists.get(str(slot))
            if before is not None:
                _mark_slot(state, before, 0)
            assists[str(slot)] = card_id
            _mark_slot(state, card_id, slot)
    state.send_body(reply_type, [])


def value(state, name):
    raise ValueError("the pet skills hold no value %r" % name)


def run(state, action, request, reply_type):
    """The card skills' operations ("what"): skills, learn, reroll,
    candidate; each request begins with the card's u64 id."""
    body = request[12:] if request is not None else b""
    if action.get("what") in ("assist", "leave"):
        return _array(state, action["what"], body, reply_type)
    if len(body) < 8:
        return state.refuse(reply_type, "The request was damaged.")
    card_id = struct.unpack_from("<Q", body, 0)[0]
    with state.lock:
        card = _card(state, card_id)
        if card is None:
            return state.refuse(reply_type, "That card is not yours.")
        entry = _entry(state, card_id)
        what = action.get("what")
        if what == "skills":
            return state.send_body(reply_type, skills_body(card, entry["slots"])[:-1] + [{"u32": reroll_price(entry)}])
        if what == "preview":
            return state.send_body(reply_type, [{"str": RESET_QUESTION % reroll_price(entry)}])
        if what == "learn":
            return _learn(state, card, entry, body, reply_type)
        if what == "reroll":
            return _reroll(state, card_id, entry, reply_type)
        if what == "candidate":
            slots = entry["slots"]
            if slots[4][0] == 0:
                return state.refuse(reply_type, "There is no candidate to learn.")
            slots[3] = list(slots[4])
            slots[4] = [0, slots[3][1], slots[3][2], slots[3][3], 0]
            return state.send_body(reply_type, world_pets.card_body(card))
    raise ValueError("the pet skills have no operation %r" % what)


def _learn(state, card, entry, body, reply_type):
    skill_id = struct.unpack_from("<I", body, len(body) - 4)[0] if len(body) >= 12 else 0
    slot = next((x for x in entry["slots"][:4] if x[0] == skill_id and skill_id != 0), None)
    if slot is None or skill_id not in DETAILS:
        return state.refuse(reply_type, "The card has no such skill to learn.")
    name, _kind, _text, _icon, _number, learn_state, cost_kind, cost, condition = DETAILS[skill_id]
    if learn_state != 1:
        import re
        return state.refuse(reply_type, re.sub("<[^>]*>", "", condition) or "%s cannot be learned yet." % name)
    if slot[2] >= slot[3]:
        return state.refuse(reply_type, AT_TOP % name)
    currency = {1: "gold", 2: "diamonds"}.get(cost_kind)
    if currency is not None and not state.pay(currency, cost):
        return state.refuse(reply_type, NOT_ENOUGH_GOLD if currency == "gold" else NOT_ENOUGH_DIAMONDS)
    slot[2] += 1
    state.send_body(reply_type, world_pets.card_body(card))
    if currency is not None and cost:
        state.money_push(currency, -cost)


def _reroll(state, card_id, entry, reply_type):
    price = reroll_price(entry)
    if not state.pay("diamonds", price):
        return state.refuse(reply_type, NOT_ENOUGH_DIAMONDS)
    slots = entry["slots"]
    held = {x[0] for x in slots}
    if entry["rerolls"] == 0 and REROLLED[0] not in held:
        new = list(REROLLED)
    else:
        pool = [n for n in REROLL_ORDER if n not in held] or REROLL_ORDER
        skill_id = pool[entry["rerolls"] % len(pool)]
        new = [skill_id, DETAILS[skill_id][3], 1, 5, 0]
    slots[4] = new
    entry["rerolls"] += 1
    state.send_body(reply_type, [{"u64": card_id}] + slot(*new) + [{"u32": reroll_price(entry)}])
    state.money_push("diamonds", -price)


def skill_action(what, reply):
    return {"do": "world", "op": "module", "module": "world_pet_skills", "what": what, "reply": reply}


def replies():
    details = [success("0x661d", detail_body(n), if_body_end=skill_id_hex(n)) for n in DETAILS]
    magic_details = [success("0x663d", [{"state_items": "module:world_pet_skills:magic_detail:%d" % n}],
                             if_body_end=skill_id_hex(n)) for n in MAGIC_DETAILS]
    return {
        "0x661a": [skill_action("skills", "0x661b")],
        "0x661c": details,
        "0x661e": [skill_action("learn", "0x661f")],
        "0x6620": [skill_action("preview", "0x6621")],
        "0x6622": [skill_action("reroll", "0x6623")],
        "0x6624": [skill_action("candidate", "0x6625")],
        "0x6634": [success("0x6635", array_body())],
        "0x6636": [success("0x6637", [{"state_items": "module:world_pet_skills:magic_skills"}])],
        "0x663c": magic_details,
        # The candidates the session still holds (a sold or spent card is none).
        "0x663f": [success("0x6640", [{"state_items": "module:world_pets:held:" + ",".join(CANDIDATES)}])],
        "0x6638": [skill_action("assist", "0x6639")],
        "0x663a": [skill_action("leave", "0x663b")],
    }


def merge(into):
    return extend(into, replies())
