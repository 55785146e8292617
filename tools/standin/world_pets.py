"""The sample world's pet cards, merged into world.py's script (--pets).

Written from the wire layouts of the pet-card messages (module 0x66): a
card body is u64 id, name, u16 icon, u8 level, u8 max level, u8 grade,
u32 range min, u32 range max, info text, u32 score, u8 not summonable,
u8 summoned, u8 locked, u32 experience needed, u8 badge, u32 sale value,
tag text, u8 tag colour, u32 assist slot, u32 actor, u32 extra.

A card's next level takes NEED_PER_LEVEL times its level in experience;
what an upgrade feeds past its last level is kept toward the next (the
session's card carries it after its sixteen fields), and the body's
experience needed is what is still missing.

  0x6600 card list     -> 0x6601: u16 capacity 50, u16 0 until the player
                          has left the hub once (0x662f), then u16 6 and
                          the six cards of CARDS, each with two note bytes
  0x6602 card detail   -> 0x6603: u8 mode 0, the card, u8 option A, u8
                          option B, four skills (name, u16 level, u16 max,
                          text, u8 extra), u16 bonus, description
  0x6606 call / dismiss -> 0x6607 (empty): the held card's pet out (u8 1;
                          the one out before goes in) or in (u8 0), which
                          the next card list shows; calling out Nova is
                          refused with REFUSED_CALL
  0x660e lock          -> 0x660f (empty), then 0x663e: the held card with
                          its lock turned (the session keeps it), and its
                          two note bytes; a card not held is refused
  0x663a leave array   -> world_pet_skills.py
  0x662f hub left      -> until a card's detail was asked (0x6602): 0x662e:
                          u16 icon 7, "Pip", u8 grade 12 (a card obtained),
                          then 0x8004: Bryn's chat line with a pet link to
                          his card OTHER
  0x2214 pet link      -> 0x2215: in the layout of 0x6603, the card the link
  (u32 role, u64 id)      names when it is one of the player's (as the
                          session has it, as 0x6602), else Bryn's card OTHER
                          (a role another link plays: world_pet_together.py)

Choosing, selling, upgrading and evolving (the card of both pages: Moss):
  0x6612 upgrade sources -> 0x6613: u16 count, each card of UPGRADE_SOURCES
                          the session still holds and has not locked (body,
                          u32 experience, u32 cost); Moss among them
  0x6614 upgrade preview -> 0x6615: u64 id, u8 levels, u32 range min gain,
  (u64 id, u32 experience) u32 range max gain, u32 power gain: the levels
                          the experience asked for reaches from the held
                          card's (grown), each +4/+6 and +5 power; a card
                          not held is refused
  0x6616 upgrade (u64 the card, u16 count, u64 materials) -> 0x6617: the
                          card's body grown by its materials' experience
                          with the detail's bonus (EXP_BONUS per material,
                          as the page sums it), as its preview says, for the
                          materials' cost in gold (UPGRADE_SOURCES); a
                          card not held or at its highest, a material that
                          is none (or the card itself), or short of the
                          gold: refused, nothing taken
  0x6628 evolution preview -> 0x6629: u64 id, the two stages (u8 grade, u16
                          icon, u16 level, u16 max, name, tag, u8 tag
                          colour; the first the held card), u8 material
                          grade, material name, u16 count 2, u8 state 0;
                          a card not held, or one with no next stage (all
                          but Moss), refused with why
  0x662a evolution sources -> 0x662b: u8 0, "", u16 0, u16 count, the
                          session's unlocked cards of the material's element
                          (Water: at first Tide alone, one of the two)
  0x662c evolve        -> 0x662d: EVOLVED in the layout of 0x6603 (its
                          skills the session's, as 0x6602 then) when the
                          card is Moss and the materials are two held
                          Water cards other than it; else refused with
                          CANNOT_EVOLVE or NOT_ENOUGH
  0x6630 sale list     -> 0x6631: u16 count, the cards of FOR_SALE the
                          session still holds, a locked one with its lock
                          (which the picker shows and will not tick)
  0x6632 sale (u16 count, u64 ids) -> 0x6633: SOLD_TEXT with the sold
                          cards' sale values, paid in gold; the hub's list
                          (0x6600) then leaves them out; a locked card named
                          refuses the whole sale (LOCKED)

A locked card is never spent: the material lists leave it out (their
entries carry no lock to show) and an upgrade, an evolution or a sale that
names one is refused with LOCKED, nothing taken.

Summoning (the summon window and its ten-result window):
  0x6608 summon counters -> 0x6609: u32 cost one 120, u16 draws left (the
                          session's, 3 at a login; live, each draw one less),
                          u32 cost ten 1000, u32 stock 7, u32 experience,
                          u32 needed 100: 40/100 until the account's first
                          single draw (0x660a), 90/100 after it until a
                          ten-card draw (0x660c), 10/100 after that
  0x660a one card      -> cost type 1: 0x660b: DRAWN in the layout of
                          0x6603 (live, for 120 of the session's gold and
                          a draw, the day's next card of DRAWS, or refused:
                          NO_DRAWS, LIST_FULL past CAPACITY, NO_GOLD); cost
                          type 2: refused with NO_DIAMONDS
  0x660c ten cards     -> cost type 1: 0x660d: u16 count 10, the briefs of
                          TEN (u64 id, u8 level, u8 grade, u16 icon, name,
                          tag, u8 tag colour, u32 score), one of grade 5
                          (live, for 1000 gold and the draws left, ten at
                          most; refused: NO_DRAWS, LIST_FULL when the ten
                          would not fit, NO_GOLD); cost type 2: refused
                          with NO_DIAMONDS

The six cards: one called out, one locked, one with the new badge, one
in the magic array's slot 2, one that cannot be called out and one of
grade 16 (its unlearned skill left out, no skill or magic buttons).
"""

import world_chat_black
from world_base import extend, success

CAPACITY = 50
# id, name, icon, level, max level, grade, range, info, score, not summonable,
# summoned, locked, badge, tag, tag colour, assist slot
CARDS = [
    (0x5101, "Moss", 1, 12, 30, 12, (40, 55), "Calm and sturdy", 1280, 0, 1, 0, 0, "Earth", 5, 0),
    (0x5102, "Ember", 2, 8, 30, 5, (30, 41), "Quick to anger", 930, 0, 0, 1, 0, "Fire", 3, 0),
    (0x5103, "Tide", 3, 3, 20, 2, (12, 18), "Loves the rain", 410, 0, 0, 0, 1, "Water", 2, 0),
    (0x5104, "Gale", 4, 15, 40, 8, (52, 70), "Never still", 1650, 0, 0, 0, 0, "Wind", 4, 2),
    (0x5105, "Stone", 5, 1, 10, 1, (5, 8), "Sleeps all day", 120, 1, 0, 0, 0, "Rock", 1, 0),
    (0x5106, "Nova", 6, 20, 50, 16, (80, 99), "Bright and proud", 2400, 0, 0, 0, 0, "Star", 3, 0),
]
REFUSED_CALL = "Nova will not come out while it sulks."
CARD_GONE = "That card is no longer yours."
OBTAINED = (7, "Pip", 12)
OTHER = (0x7201, "Bramble", 7, 18, 40, 10, (60, 75), "Bryn's pride", 1900, 0, 1, 0, 0, "Thorn", 4, 0)
CHAT_CHANNEL, BRYN_ID, BRYN = 0x40000000, 2201, "Bryn"
SKILLS = [("Bite", 2, 5, "Bites the nearest foe.", 0), ("Guard", 1, 3, "Shields its owner.", 1),
          ("Howl", 0, 5, "Scares weak foes away.", 0), ("Roll", 3, 3, "Rolls through a line.", 0)]
# Cards by name: experience and cost as upgrade material. Each raises
# Moss (12) and Gale (15) a level, and a low card several.
UPGRADE_SOURCES = [("Moss", 250, 900), ("Tide", 150, 300), ("Stone", 140, 100), ("Ember", 180, 800)]
NEED_PER_LEVEL = 10
# The detail's experience bonus of every card, in percent.
EXP_BONUS = 15
FOR_SALE = ["Tide", "Stone", "Nova"]
SOLD_TEXT = "Sold for %d gold."
NOTHING_SOLD = "Choose the cards to sell first."
NOT_A_MATERIAL = "That card cannot feed this one."
NOT_ENOUGH = "Not enough material"
LOCKED = "A locked card cannot be spent or sold."
NOT_HELD = "You have no such card."
# An upgrade's gains a level: range min, range max, power.
LEVEL_GAINS = (4, 6, 5)
AT_HIGHEST = "That card is at its highest level."
# The evolution: Moss's next stage and the material it needs.
NEXT_STAGE = (13, 1, 1, 40, "Elder Moss", "Earth", 5)
MATERIAL = (2, "Water card", 2)
# What the evolution may take: the held cards of the material's element
# (at first one, Tide: fewer than it takes).
MATERIAL_TAG = "Water"
# The cards that evolve, by name (the others have no next stage).
EVOLVES = {"Moss"}
CANNOT_EVOLVE = "That card has no further stage."
EVOLVED = (0x5101, "Elder Moss", 1, 1, 40, 13, (70, 90), "Old and wise", 2100, 0, 1, 0, 0, "Earth", 5, 0)
DESCRIPTION = '<f color="ffffffff">A loyal companion.</f><p/><f color="ffe8b01a">Feeds on sunlight.</f>'
# Each card's description in its detail: its nature, what it feeds on.
DESCRIPTIONS = {
    "Moss": ("A loyal companion.", "Feeds on sunlight."),
    "Ember": ("Quick to anger, quicker to forgive.", "Feeds on coals."),
    "Tide": ("Happiest in the rain.", "Feeds on river weed."),
    "Gale": ("Never still, never lost.", "Feeds on mountain air."),
    "Stone": ("Sleeps all day and most of the night.", "Feeds on pebbles."),
    "Wisp": ("Drifts wherever the wind goes.", "Feeds on dew."),
    "Fern": ("Shy in the sun, bold in the shade.", "Feeds on moss."),
    "Puff": ("Light as a seed.", "Feeds on pollen."),
    "Pebble": ("Rolls after anything that rolls.", "Feeds on grit."),
    "Drop": ("Never far from a puddle.", "Feeds on rain."),
    "Twig": ("Stands so still it is taken for a stick.", "Feeds on bark."),
    "Spark": ("Crackles when it is pleased.", "Feeds on embers."),
    "Moth": ("Follows every lamp it sees.", "Feeds on lamp oil."),
    "Blaze": ("Burns bright and burns long.", "Feeds on dry wood."),
    "Reed": ("Sings when the wind blows through it.", "Feeds on marsh water."),
    "Burr": ("Clings to whoever passes.", "Feeds on seeds."),
    "Flint": ("Strikes sparks off every stone.", "Feeds on chalk."),
    "Mote": ("Glints in the sunbeams.", "Feeds on starlight."),
}

# Summoning: the counters (cost one, draws left, cost ten, stock), the
# experience before a draw, after a single one and after ten, of NEED.
SUMMON_COUNTERS = (120, 3, 1000, 7)
SUMMON_EXP = (40, 90, 10)
SUMMON_NEED = 100
NO_DIAMONDS = "Not enough diamonds"
DRAWN = (0x5201, "Wisp", 7, 1, 30, 9, (22, 30), "Drifts on the wind", 700, 0, 0, 0, 1, "Air", 4, 0)
# A live world's single draws of a day, in turn (as many as its draws): each
# a card of its own, so every paid draw adds one to the hub.
DRAWS = [DRAWN,
         (0x5202, "Fern", 3, 1, 30, 6, (18, 26), "Grows in the shade", 520, 0, 0, 0, 1, "Wood", 2, 0),
         (0x5203, "Puff", 5, 1, 30, 4, (14, 20), "Floats when happy", 450, 0, 0, 0, 1, "Air", 1, 0)]
# Each ten-draw card's line in the hub and its detail.
TEN_INFO = {"Pebble": "Round and rolling", "Drop": "Wet and wobbly", "Twig": "Thin but tough",
            "Spark": "Always crackling", "Moth": "Drawn to light", "Blaze": "Fierce and bright",
            "Reed": "Sways in the wind", "Burr": "Sticks to you", "Flint": "Hard and sharp",
            "Mote": "Small and shining"}
# id, level, grade, icon, name, tag, tag colour, score; one of grade 5.
TEN = [(0x5301 + n, 1, grade, 1 + n % 7, name, tag, colour, 100 + 10 * n)
       for n, (grade, name, tag, colour) in enumerate([
           (1, "Pebble", "Rock", 1), (2, "Drop", "Water", 2), (1, "Twig", "Wood", 1), (2, "Spark", "Fire", 2),
           (1, "Moth", "Wind", 1), (5, "Blaze", "Fire", 3), (2, "Reed", "Water", 2), (1, "Burr", "Wood", 1),
           (2, "Flint", "Rock", 2), (1, "Mote", "Star", 1)])]


def id_hex(card_id):
    return card_id.to_bytes(8, "little").hex()


def card_body(card, summoned=None, locked=None):
    (card_id, name, icon, level, top, grade, (low, high), info, score, stays, out, lock, badge, tag, colour,
     slot) = card[:16]
    return [{"u64": card_id}, {"str": name}, {"u16": icon}, {"u8": level}, {"u8": top}, {"u8": grade},
            {"u32": low}, {"u32": high}, {"str": info}, {"u32": score}, {"u8": stays},
            {"u8": out if summoned is None else summoned}, {"u8": lock if locked is None else locked},
            {"u32": experience_needed(card)}, {"u8": badge}, {"u32": 10 * level}, {"str": tag}, {"u8": colour},
            {"u32": slot}, {"u32": 2301}, {"u32": 0}]


def card_settings(card):
    """A card as the session world keeps it (world_state.py, plain JSON)."""
    return [list(f) if isinstance(f, tuple) else f for f in card]


def as_card(settings):
    """The session world's card as this module's card tuple."""
    card = list(settings)
    card[6] = tuple(card[6])
    return tuple(card)


def ten_cards():
    """The ten-card draw's cards as the hub then lists them."""
    return [(card_id, name, icon, level, 30, grade, (10, 20), TEN_INFO[name], score, 0, 0, 0, 1, tag, colour, 0)
            for card_id, level, grade, icon, name, tag, colour, score in TEN]


def notes(card):
    # The called-out pet is rested.
    return [{"u8": card[10]}, {"u8": 0}]


def session_card(card_id):
    """The body items of a card as the session holds it (an upgrade or an
    evolution changed it), read when the answer goes out."""
    return {"state_items": "pet:%d" % card_id}


def description(card):
    """A card's own description: its nature, and what it feeds on."""
    nature, food = DESCRIPTIONS.get(card[1], (card[7] + ".", "Feeds on what it finds."))
    return '<f color="ffffffff">%s</f><p/><f color="ffe8b01a">%s</f>' % (nature, food)


def detail_body(card, session=False, described=None):
    """A card's detail; with `session`, its card record and its skills the
    session's (world_pet_skills.py), and its own description (or that of
    `described`, the card it was before an evolution)."""
    grade = card[5]
    if session:
        skills = [{"state_items": "module:world_pet_skills:detail:%d" % card[0]}]
    else:
        skills = []
        for name, level, top, text, extra in SKILLS:
            skills += [{"str": name}, {"u16": level}, {"u16": top}, {"str": text}, {"u8": extra}]
    option_a = 1 if grade < 15 else 2
    record = [session_card(card[0])] if session else card_body(card)
    text = (description(described or card) if session else DESCRIPTION) if grade < 15 else ""
    return [{"u8": 0}] + record + [{"u8": option_a}, {"u8": 1}] + skills + [{"u16": EXP_BONUS}, {"str": text}]


def pet_link_line():
    card_id, name, grade_colour = OTHER[0], OTHER[1], "fff19c9f"
    text = 'Look at my pet <pet color="%s" link="prd=%d|">Lv.%d %s</pet>!' % (grade_colour, card_id, OTHER[3], name)
    return [{"u32": CHAT_CHANNEL}, {"u32": BRYN_ID}, {"u8": 0}, {"str": BRYN}, {"str": text}, {"u8": 1}, {"u8": 1}]


def card_named(name):
    return next(card for card in CARDS if card[1] == name)


def stage(grade, icon, level, top, name, tag, colour):
    return [{"u8": grade}, {"u16": icon}, {"u16": level}, {"u16": top}, {"str": name}, {"str": tag}, {"u8": colour}]


def card_pages():
    """The answers of the selection, upgrade, evolution and sale windows."""
    moss = card_named("Moss")
    return {
        # The pickers offer the cards the session still holds.
        "0x6612": [success("0x6613", [{"state_items": "module:world_pets:upgrade_sources"}])],
        # What the experience asked for gives the card asked.
        "0x6614": [{"do": "world", "op": "module", "module": "world_pets", "what": "preview", "reply": "0x6615"}],
        # The card asked, raised as the preview says, takes its place in the
        # hub and the materials go, for their gold (the page's cost), or it
        # is refused.
        "0x6616": [{"do": "world", "op": "module", "module": "world_pets", "what": "upgrade", "reply": "0x6617"}],
        # The card asked as the session holds it, or refused: only a card
        # with a next stage evolves.
        "0x6628": [{"do": "world", "op": "module", "module": "world_pets", "what": "evolution_preview",
                    "reply": "0x6629"}],
        "0x662a": [success("0x662b", [{"u8": 0}, {"str": ""}, {"u16": 0},
                                      {"state_items": "module:world_pets:evolution_sources"}])],
        # Evolved with as many held cards of the material's element as it
        # takes, the card is its next stage in the hub and the materials go.
        # Its detail then is the one the hub shows for it: its own skills.
        "0x662c": [{"do": "world", "op": "module", "module": "world_pets", "what": "evolve", "reply": "0x662d",
                    "replace": [card_settings(EVOLVED)], "body": detail_body(EVOLVED, session=True, described=moss)}],
        # The cards for sale that the session still holds.
        "0x6630": [success("0x6631", [{"state_items": "module:world_pets:for_sale"}])],
        # The cards named leave the session's cards, for their sale values.
        "0x6632": [{"do": "world", "op": "module", "module": "world_pets", "what": "sell", "reply": "0x6633"}],
    }


def _held(state):
    return [as_card(c) for c in state.pets]


def _asked_ids(request, at=0):
    """The u16 count and u64 ids of a request's body from `at`."""
    import struct
    body = request[12:] if request is not None else b""
    if len(body) < at + 2:
        return []
    n = struct.unpack_from("<H", body, at)[0]
    return [struct.unpack_from("<Q", body, at + 2 + 8 * i)[0] for i in range(n) if at + 2 + 8 * (i + 1) <= len(body)]


def sale_value(card):
    """What a card sells for, as its body says (ten gold a level)."""
    return 10 * card[3]


def _listed(cards, summoned=None):
    out = [{"u16": len(cards)}]
    for card in cards:
        out += card_body(card, summoned=summoned)
    return out


def held_named(state, names):
    """The session's cards of those names, in the order of `names` (a sold
    or spent card is not among them)."""
    held = {c[1]: c for c in _held(state)}
    return [held[name] for name in names if name in held]


# A card's lock among its fields (card_body's layout).
LOCK = 11


def _evolution_materials(state):
    return [c for c in _held(state) if c[13] == MATERIAL_TAG and not c[LOCK]]


def items(state, what):
    with state.lock:
        if what == "for_sale":
            return _listed([c for c in _held(state) if c[1] in FOR_SALE])
        if what == "upgrade_sources":
            costs = {name: (exp, cost) for name, exp, cost in UPGRADE_SOURCES}
            cards = [c for c in held_named(state, [name for name, _exp, _cost in UPGRADE_SOURCES]) if not c[LOCK]]
            out = [{"u16": len(cards)}]
            for card in cards:
                exp, cost = costs[card[1]]
                out += card_body(card, summoned=0) + [{"u32": exp}, {"u32": cost}]
            return out
        if what == "evolution_sources":
            return _listed(_evolution_materials(state), summoned=0)
        if what.startswith("held:"):
            return _listed(held_named(state, what[5:].split(",")))
    raise ValueError("the pet cards hold no list %r" % what)


def value(state, name):
    raise ValueError("the pet cards hold no value %r" % name)


def run(state, action, request, reply_type):
    """"sell": the cards the request names (u16 count, u64 ids) that are
    for sale leave the session for their sale values, with the gold's push;
    "preview" (u64 the card, u32 experience): what that experience gives
    the held card (grown);
    "upgrade" (u64 the card, then its materials): the materials' cost in
    gold taken (UPGRADE_SOURCES), then the card grown by their experience in its place
    and the materials spent; a card not held or at its highest, short of
    gold, or a material that is none, it is refused."""
    what = action.get("what")
    if what == "sell":
        with state.lock:
            asked = set(_asked_ids(request))
            sold = [c for c in _held(state) if c[0] in asked and c[1] in FOR_SALE]
        if any(c[LOCK] for c in sold):
            return state.refuse(reply_type, LOCKED)
        if not sold:
            return state.refuse(reply_type, NOTHING_SOLD)
        gain = sum(sale_value(c) for c in sold)
        state.run({"do": "world", "op": "card", "gone": [c[0] for c in sold], "gain": gain,
                   "reply": "0x%04x" % reply_type, "body": [{"str": SOLD_TEXT % gain}]}, None, request)
        return
    if what == "preview":
        body = request[12:] if request is not None else b""
        card_id = int.from_bytes(body[:8], "little") if len(body) >= 12 else None
        experience = int.from_bytes(body[8:12], "little") if len(body) >= 12 else 0
        with state.lock:
            card = next((as_card(c) for c in state.pets if c[0] == card_id), None)
        if card is None:
            return state.refuse(reply_type, NOT_HELD)
        levels = grown(card, experience)[3] - card[3]
        state.send_body(reply_type, [{"u64": card_id}, {"u8": levels}] +
                        [{"u32": levels * gain} for gain in LEVEL_GAINS])
        return
    if what == "upgrade":
        costs = {name: cost for name, _exp, cost in UPGRADE_SOURCES}
        worth = {name: exp + exp * EXP_BONUS // 100 for name, exp, _cost in UPGRADE_SOURCES}
        body = request[12:] if request is not None else b""
        card_id = int.from_bytes(body[:8], "little") if len(body) >= 8 else None
        with state.lock:
            held = {c[0]: c for c in _held(state)}
            card = held.get(card_id)
            if card is None:
                return state.refuse(reply_type, NOT_HELD)
            if card[3] >= card[4]:
                return state.refuse(reply_type, AT_HIGHEST)
            materials = [held.get(i) for i in _asked_ids(request, 8)]
            if not materials or any(m is None or m[1] not in costs or m[0] == card_id for m in materials):
                return state.refuse(reply_type, NOT_A_MATERIAL)
            if any(m[LOCK] for m in materials):
                return state.refuse(reply_type, LOCKED)
            price = sum(costs[m[1]] for m in materials)
            if not state.pay("gold", price):
                return state.refuse(reply_type, NO_GOLD)
            upgraded = grown(card, sum(worth[m[1]] for m in materials))
        state.money_push("gold", -price)
        state.run({"do": "world", "op": "card", "replace": [card_settings(upgraded)], "spent": True,
                   "reply": "0x%04x" % reply_type, "body": card_body(upgraded)}, None, request)
        return
    if what == "evolution_preview":
        return _evolution_preview(state, request, reply_type)
    if what == "evolve":
        with state.lock:
            body = request[12:] if request is not None else b""
            card_id = int.from_bytes(body[:8], "little") if len(body) >= 8 else None
            own = next((as_card(c) for c in state.pets if c[0] == card_id), None)
            if own is not None and own[1] not in EVOLVES:
                return state.refuse(reply_type, CANNOT_EVOLVE)
            asked = _asked_ids(request, 8)
            materials = {c[0] for c in _evolution_materials(state)} - {card_id}
            held = {c[0] for c in _held(state)}
            locked = {c[0] for c in _held(state) if c[LOCK]}
            if locked & set(asked):
                return state.refuse(reply_type, LOCKED)
            enough = (card_id in held and len(asked) == MATERIAL[2] and len(set(asked)) == len(asked)
                      and all(i in materials for i in asked))
        if not enough:
            return state.refuse(reply_type, NOT_ENOUGH)
        state.run({"do": "world", "op": "card", "replace": _keeping_lock(state, action["replace"]), "spent": True,
                   "reply": "0x%04x" % reply_type, "body": action["body"]}, None, request)
        return
    if what == "call":
        return _called(state, request, reply_type)
    if what == "draw":
        return _draw_one(state, reply_type)
    if what == "draw_ten":
        return _draw_ten(state, reply_type)
    if what == "lock":
        # u64 the card, u8 its lock as the client shows it: the held card's
        # own lock is what turns.
        body = request[12:] if request is not None else b""
        card_id = int.from_bytes(body[:8], "little") if len(body) >= 8 else None
        with state.lock:
            at = next((i for i, c in enumerate(state.pets) if c[0] == card_id), None)
            if at is not None:
                state.pets[at][LOCK] = 0 if state.pets[at][LOCK] else 1
                card = as_card(state.pets[at])
        if at is None:
            return state.refuse(reply_type, NOT_HELD)
        state.send(reply_type, b"")
        state.send_body(LOCK_PUSH, card_body(card) + notes(card), request=request)
        return
    raise ValueError("the pet cards have no operation %r" % what)


def _draw_one(state, reply_type):
    """A live world's single draw (cost type 1): refused without a draw
    left or short of gold; else the gold and a draw taken, and the day's
    next card of DRAWS joins the hub."""
    cost = SUMMON_COUNTERS[0]
    with state.lock:
        left = state.counters.get("pet_draws", 0)
        if left <= 0:
            return state.refuse(reply_type, NO_DRAWS)
        if len(state.pets) + 1 > CAPACITY:
            return state.refuse(reply_type, LIST_FULL)
        if not state.pay("gold", cost):
            return state.refuse(reply_type, NO_GOLD)
        state.counters["pet_draws"] = left - 1
        state.given.add(DREW_ONE[len("given:"):])
        card = DRAWS[min(max(0, SUMMON_COUNTERS[1] - left), len(DRAWS) - 1)]
    # Its detail as the hub's detail then shows it: its own skills and text.
    state.send_body(reply_type, detail_body(card, session=True))
    state.money_push("gold", -cost)
    state.run({"do": "world", "op": "card", "cards": [card_settings(card)]})


def _draw_ten(state, reply_type):
    """A live world's ten-card draw (cost type 1): refused without a draw
    left, when the ten would not fit the list or short of gold; else the
    gold and the draws left taken (ten at most) and the ten join the hub."""
    price = SUMMON_COUNTERS[2]
    with state.lock:
        left = state.counters.get("pet_draws", 0)
        if left <= 0:
            return state.refuse(reply_type, NO_DRAWS)
        new = [card_settings(c) for c in ten_cards() if not any(h[0] == c[0] for h in state.pets)]
        if len(state.pets) + len(TEN) > CAPACITY:
            return state.refuse(reply_type, LIST_FULL)
        if not state.pay("gold", price):
            return state.refuse(reply_type, NO_GOLD)
        state.counters["pet_draws"] = max(0, left - len(TEN))
        state.given.add(DREW_TEN[len("given:"):])
        state.pets.extend(new)
    state.money_push("gold", -price)
    state.send_body(reply_type, ten_briefs())


def _evolution_preview(state, request, reply_type):
    """The asked card's stage as the session holds it and its next one, or
    refused: a card not held, or one with no next stage."""
    body = request[12:] if request is not None else b""
    card_id = int.from_bytes(body[:8], "little") if len(body) >= 8 else None
    with state.lock:
        card = next((as_card(c) for c in state.pets if c[0] == card_id), None)
    if card is None:
        return state.refuse(reply_type, NOT_HELD)
    if card[1] not in EVOLVES:
        return state.refuse(reply_type, CANNOT_EVOLVE)
    grade, material, count = MATERIAL
    current = stage(card[5], card[2], card[3], card[4], card[1], card[13], card[14])
    state.send_body(reply_type, [{"u64": card[0]}] + current + stage(*NEXT_STAGE) +
                    [{"u8": grade}, {"str": material}, {"u16": count}, {"u8": 0}])


def fed(card):
    """The experience a card holds toward its next level."""
    return card[16] if len(card) > 16 else 0


def experience_needed(card):
    return max(0, NEED_PER_LEVEL * card[3] - fed(card))


def grown(card, experience):
    """A card fed `experience`: a level for each level's need it reaches
    (within its highest), each widening its range and raising its power by
    LEVEL_GAINS; the rest kept toward the next level (none at the highest)."""
    level, top, held = card[3], card[4], fed(card) + experience
    while level < top and held >= NEED_PER_LEVEL * level:
        held -= NEED_PER_LEVEL * level
        level += 1
    levels = level - card[3]
    gain_min, gain_max, power = LEVEL_GAINS
    out = list(card[:16])
    out[3] = level
    out[6] = (card[6][0] + levels * gain_min, card[6][1] + levels * gain_max)
    out[8] = card[8] + levels * power
    return tuple(out + [held if level < top else 0])


def _keeping_lock(state, cards):
    """The changed cards (an upgrade, an evolution) with the lock their held
    card has: a change never undoes the player's lock."""
    with state.lock:
        locks = {c[0]: c[LOCK] for c in state.pets}
    out = []
    for card in cards:
        card = list(card)
        card[LOCK] = locks.get(card[0], card[LOCK])
        out.append(card)
    return out


# The card's new state after a lock.
LOCK_PUSH = 0x663E


def summon_counters(exp):
    # The draws left are the session's ("pet_draws", from SUMMON_COUNTERS).
    cost_one, _draws, cost_ten, stock = SUMMON_COUNTERS
    return [{"u32": cost_one}, {"state": "pet_draws", "as": "u16"}, {"u32": cost_ten}, {"u32": stock}, {"u32": exp},
            {"u32": SUMMON_NEED}]


def ten_briefs():
    out = [{"u16": len(TEN)}]
    for card_id, level, grade, icon, name, tag, colour, score in TEN:
        out += [{"u64": card_id}, {"u8": level}, {"u8": grade}, {"u16": icon}, {"str": name}, {"str": tag},
                {"u8": colour}, {"u32": score}]
    return out


def summoning():
    """The answers of the summon window and its ten-result window."""
    before, after_one, after_ten = SUMMON_EXP
    return {
        # The experience by the draws the account made (kept across its
        # logins), not by what this connection asked.
        "0x6608": [success("0x6609", summon_counters(before), unless_state="any_of:" + DREW_ONE + "|" + DREW_TEN),
                   success("0x6609", summon_counters(after_one), if_state=DREW_ONE, unless_state=DREW_TEN),
                   success("0x6609", summon_counters(after_ten), if_state=DREW_TEN)],
        # A drawn card joins the hub's list (the session world's cards).
        # Live, a draw takes its gold and one of the day's draws (ten take
        # what is left), or is refused with why; still, as the pictures
        # were drawn.
        "0x660a": [{"do": "world", "op": "card", "cards": [card_settings(DRAWN)], "reply": "0x660b",
                    "body": detail_body(DRAWN), "if_body": "01", "unless_state": "live"},
                   {"do": "world", "op": "give", "key": DREW_ONE[len("given:"):], "if_body": "01",
                    "unless_state": "live"}]
                  + [{"do": "world", "op": "module", "module": "world_pets", "what": "draw", "reply": "0x660b",
                      "if_body": "01", "if_state": "live"}]
                  + [{"do": "failure", "type": "0x660b", "text": NO_DIAMONDS, "if_body": "02"}],
        "0x660c": [{"do": "world", "op": "card", "cards": [card_settings(c) for c in ten_cards()], "reply": "0x660d",
                    "body": ten_briefs(), "if_body": "01", "unless_state": "live"},
                   {"do": "world", "op": "give", "key": DREW_TEN[len("given:"):], "if_body": "01",
                    "unless_state": "live"}]
                  + [{"do": "world", "op": "module", "module": "world_pets", "what": "draw_ten", "reply": "0x660d",
                      "if_body": "01", "if_state": "live"}]
                  + [{"do": "failure", "type": "0x660d", "text": NO_DIAMONDS, "if_body": "02"}],
    }


NO_GOLD = "Not enough gold."
LIST_FULL = "Your card list is full: make room for the new cards first."
NO_DRAWS = "No draws are left today."
# The account drew one card, or ten (the summon experience follows them).
DREW_ONE, DREW_TEN = "given:pet drew one", "given:pet drew ten"


def hub_list():
    """The hub's list: the session's cards (world_state.py)."""
    return [{"u16": CAPACITY}, {"state_items": "pets"}]


def replies():
    # A call-out or a dismissal is the session's: its hub lists it, and a
    # look at its player's pet from another link shows the card out.
    calls = []
    for card in CARDS:
        calls.append(_call(card, 0))
        if card[1] == "Nova":
            calls.append({"do": "failure", "type": "0x6607", "text": REFUSED_CALL, "if_body": id_hex(card[0]) + "01"})
        else:
            calls.append(_call(card, 1))
    # The session's card turns its lock (run above).
    locks = [{"do": "world", "op": "module", "module": "world_pets", "what": "lock", "reply": "0x660f"}]
    answers = {
        # Still, the hub is empty until it was left once (the pictures'
        # first visit); a live world lists the session's cards from the
        # start.
        "0x6600": [success("0x6601", [{"u16": CAPACITY}, {"u16": 0}], unseen="0x662f", unless_state="live"),
                   success("0x6601", hub_list(), seen="0x662f"),
                   success("0x6601", hub_list(), unseen="0x662f", if_state="live")],
        # A card's detail shows it as the session has it (a level up, its
        # next stage), the drawn ones too.
        "0x6602": [success("0x6603", detail_body(card, session=True), if_body=id_hex(card[0]))
                   for card in CARDS + DRAWS + ten_cards()],
        "0x6606": calls,
        "0x660e": locks,
        # Only until the player has looked at a card: the pushes follow the
        # empty hub.
        "0x662f": [success("0x662e", [{"u16": OBTAINED[0]}, {"str": OBTAINED[1]}, {"u8": OBTAINED[2]}],
                           unseen="0x6602"),
                   world_chat_black.heard(success("0x8004", pet_link_line(), unseen="0x6602"))],
        # A link to one of the player's own cards shows it as the session
        # has it; any other (Bryn's) shows his card.
        "0x2214": [success("0x2215", detail_body(card, session=True), if_body_end=id_hex(card[0]))
                   for card in CARDS + DRAWS + ten_cards()]
                  + [success("0x2215", detail_body(OTHER),
                             unless_body_end=[id_hex(card[0]) for card in CARDS + DRAWS + ten_cards()])],
    }
    answers.update(card_pages())
    return answers


def _call(card, out):
    return {"do": "world", "op": "module", "module": "world_pets", "what": "call", "reply": "0x6607",
            "if_body": id_hex(card[0]) + "%02x" % out}


def _called(state, request, reply_type):
    """u64 the card, u8 1 out or 0 in: the held card's pet called out (the
    one out before it goes in: one pet is out at a time) or dismissed; a
    card not held is refused."""
    body = request[12:] if request is not None else b""
    card_id = int.from_bytes(body[:8], "little") if len(body) >= 9 else None
    out = body[8] if len(body) >= 9 else 0
    with state.lock:
        at = next((i for i, c in enumerate(state.pets) if c[0] == card_id), None)
        if at is not None:
            for i, c in enumerate(state.pets):
                if i == at:
                    c[OUT] = 1 if out else 0
                elif out:
                    c[OUT] = 0
    if at is None:
        return state.refuse(reply_type, CARD_GONE)
    state.send(reply_type, b"")


# A card's "called out" among its fields (card_body's layout).
OUT = 10


def merge(into):
    # The card skills and the magic array (world_pet_skills.py) come with the cards.
    import world_pet_skills
    world_pet_skills.merge(into)
    extend(into, summoning())
    return extend(into, replies())
