"""The sample world's pet-card skills and pet magic array, merged by
world_pets.py into the pet cards' answers (--pets).

Written from the wire layouts (module 0x66); a card body is as in
world_pets.py. A skill slot is u32 skill id (0: empty), u16 icon, u16
level, u16 max level, u16 extra (1: the plus mark); a magic skill is u32
skill id, u16 icon, u16 level, u16 max level.

  0x661a skills         -> 0x661b: u64 card id, u16 level, u16 max, u16 icon,
                           u8 grade, name, the five slots of SLOTS (after a
                           learn, 0x6624, those of LEARNED), u32 reset price
  0x661c skill detail   -> 0x661d: name, kind text, description, u16 icon,
                           u16 number, u8 learn state, u8 cost kind, u32 cost,
                           condition text (markup); per skill of DETAILS
  0x661e learn a skill  -> 0x661f: the card body; the gold skill (Bite) is
                           refused with NOT_ENOUGH_GOLD
  0x6620 reset preview  -> 0x6621: RESET_PREVIEW
  0x6622 reset          -> 0x6623: u64 card id, the slot REROLLED, u32 price
  0x6624 learn candidate -> 0x6625: the card body
  0x6634 magic array    -> 0x6635: u8 1, the main card (Moss), u16 1, the
                           assist (Gale in slot 3), u16 2 and the two skills
                           of ARRAY_SKILLS, u16 3 and ARRAY_TEXTS (one empty)
  0x6636 magic skills   -> 0x6637: u16 count, each skill of MAGIC_SKILLS and
                           its text (markup)
  0x663c magic skill detail -> 0x663d: name, u8 state, u16 icon, u16 number,
                           u16 extra, description, condition text
  0x663f assist list    -> 0x6640: u16 3, the cards of CANDIDATES; once
                           Stone was sold, without it
  0x6638 add an assist  -> 0x6639 (empty)
"""

from world_base import extend, success
import world_pets

# A slot: skill id, icon, level, max level, extra.
SLOTS = [(1401, 1401, 2, 5, 0), (1402, 1402, 0, 5, 0), (1403, 1403, 3, 3, 0), (0, 0, 0, 0, 1),
         (1404, 1404, 1, 4, 0)]
LEARNED = SLOTS[:3] + [SLOTS[4], (0, 1404, 1, 4, 0)]
REROLLED = (1405, 1405, 1, 5, 0)
RESET_PRICE, NEXT_RESET_PRICE = 20, 40
RESET_PREVIEW = "Reroll the candidate skill for 20 diamonds?"
NOT_ENOUGH_GOLD = "Not enough gold"
# skill id -> name, kind, description, icon, number, learn state, cost kind, cost, condition.
DETAILS = {
    1401: ("Bite", "Attack skill", "Bites the nearest foe for heavy damage.", 1401, 120, 1, 1, 3000, ""),
    1402: ("Guard", "Defence skill", "Shields its owner from the next blow.", 1402, 45, 1, 2, 60, ""),
    1403: ("Howl", "Support skill", "Scares weak foes away.", 1403, 30, 2, 0, 0,
           '<f color="ffff6060">Reach level 20 to learn more.</f>'),
    1404: ("Roll", "Attack skill", "Rolls through a line of foes.", 1404, 80, 1, 2, 30, ""),
    1405: ("Spark", "Attack skill", "A shock that jumps between foes.", 1405, 60, 1, 1, 1500, ""),
}
GOLD_SKILL = 1401
ASSIST_SLOT = 3
ARRAY_SKILLS = [(1501, 1501, 2, 5), (1502, 1502, 0, 3)]
ARRAY_TEXTS = ["Attack +120", "", "Defence +80"]
MAGIC_SKILLS = [((1501, 1501, 2, 5), '<f color="ffe8b01a">Fury\u00a0</f><f color="ffffffff">attack +10%</f>'),
                ((1502, 1502, 0, 3), '<f color="ff8a94a6">Ward\u00a0</f><f color="ffffffff">defence +5% (not learned)</f>')]
# skill id -> name, state, icon, number, extra, description, condition.
MAGIC_DETAILS = {
    1501: ("Fury", 1, 1501, 10, 0, "The array's pets strike harder.", "Grows with the main pet's level."),
    1502: ("Ward", 0, 1502, 5, 0, "The array's pets take less damage.", "Opens with a second assist."),
}
CANDIDATES = ["Ember", "Tide", "Stone"]


def slot(skill_id, icon, level, top, extra):
    return [{"u32": skill_id}, {"u16": icon}, {"u16": level}, {"u16": top}, {"u16": extra}]


def magic(skill_id, icon, level, top):
    return [{"u32": skill_id}, {"u16": icon}, {"u16": level}, {"u16": top}]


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


def magic_detail_body(skill_id):
    name, state, icon, number, extra, text, condition = MAGIC_DETAILS[skill_id]
    return [{"str": name}, {"u8": state}, {"u16": icon}, {"u16": number}, {"u16": extra}, {"str": text},
            {"str": condition}]


def assist():
    gale = list(world_pets.card_named("Gale"))
    gale[15] = ASSIST_SLOT
    return tuple(gale)


def array_body():
    out = [{"u8": 1}] + world_pets.card_body(world_pets.card_named("Moss")) + [{"u16": 1}]
    out += world_pets.card_body(assist())
    out += [{"u16": len(ARRAY_SKILLS)}]
    for s in ARRAY_SKILLS:
        out += magic(*s)
    out += [{"u16": len(ARRAY_TEXTS)}] + [{"str": t} for t in ARRAY_TEXTS]
    return out


def magic_skills_body():
    out = [{"u16": len(MAGIC_SKILLS)}]
    for skill, text in MAGIC_SKILLS:
        out += magic(*skill) + [{"str": text}]
    return out


def replies():
    cards = world_pets.CARDS
    skills, learns = [], []
    for card in cards:
        prefix = world_pets.id_hex(card[0])
        skills.append(success("0x661b", skills_body(card, SLOTS), if_body=prefix, unseen="0x6624"))
        skills.append(success("0x661b", skills_body(card, LEARNED), if_body=prefix, seen="0x6624"))
        learns.append(success("0x661f", world_pets.card_body(card), if_body=prefix,
                                    unless_body_end=skill_id_hex(GOLD_SKILL)))
        learns.append({"do": "failure", "type": "0x661f", "text": NOT_ENOUGH_GOLD, "if_body": prefix,
                       "if_body_end": skill_id_hex(GOLD_SKILL)})
    details = [success("0x661d", detail_body(n), if_body_end=skill_id_hex(n)) for n in DETAILS]
    magic_details = [success("0x663d", magic_detail_body(n), if_body_end=skill_id_hex(n))
                     for n in MAGIC_DETAILS]
    card_answers = lambda reply: [success(reply, world_pets.card_body(card), if_body=world_pets.id_hex(card[0]))
                                  for card in cards]
    return {
        "0x661a": skills,
        "0x661c": details,
        "0x661e": learns,
        "0x6620": [success("0x6621", [{"str": RESET_PREVIEW}])],
        "0x6622": [success("0x6623", [{"request_u16": 0}, {"request_u16": 2}, {"request_u16": 4},
                                            {"request_u16": 6}] + slot(*REROLLED) + [{"u32": NEXT_RESET_PRICE}])],
        "0x6624": card_answers("0x6625"),
        "0x6634": [success("0x6635", array_body())],
        "0x6636": [success("0x6637", magic_skills_body())],
        "0x663c": magic_details,
        # A sold card (Stone is for sale) is no candidate any more.
        "0x663f": [success("0x6640", world_pets.cards_of(CANDIDATES), if_state="has_pet:Stone"),
                   success("0x6640", world_pets.cards_of([c for c in CANDIDATES if c != "Stone"]),
                                 unless_state="has_pet:Stone")],
        "0x6638": [success("0x6639", [])],
    }


def merge(into):
    return extend(into, replies())
