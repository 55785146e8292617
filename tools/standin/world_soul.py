"""The soul menu's side of the sample world, merged into world.py's script.

Written from the wire layouts of the soul skill messages:
  0x3417 map ready       -> 0x3400: u8 kind 4, u8 slot, the soul skill
                            Emberheart (501) as the quick-slot record: the
                            player's soul skill, as the pack's first skill;
                            0x3502: level 15, where the main menu's soul
                            entry opens
  0x3350 soul skill grid -> 0x3351: u32 opened 4, u32 total 8, u32 2, then
                            each skill u32 id, u16 icon, u16 level; from the
                            second on, first 0x3502: level 16, where the
                            soul tree opens
  0x3310 skill detail    -> 0x3311: the asked soul skill's (u32 id) detail
  0x3359 ask for a slot  -> 0x335a: the price as the server's text
  0x335b open slots      -> 0x335c: the server's text, SLOT_DIAMONDS taken;
                            refused without them
  0x3380 soul skill tree -> 0x3381: u32 soul experience 120, u32 full 300,
                            u8 last column 2, u8 last row 2, u32 6, then
                            each node u8 column, u8 row, u32 id, name, u16
                            icon, u8 level, u8 highest, u32 prerequisite,
                            u8 learnable
  0x3384 soul skill      -> 0x3385: the asked node's (u32 id) short detail:
                            name, text, requirement, u8 value, u8 needed,
                            u8 level, u8 highest, u32 id, u16 icon, u8 0,
                            u32 the soul experience the next level costs
  0x3382 upgrade         -> 0x3383: still, the first accepted, every later
                            one refused (flag 1) with its text; live, the
                            session's tree (the module's part below)
  0x3352 equip, u32 id   -> 0x3353 (result only), then 0x3400: that pack
                            skill in the soul skill slot (21)
  0x3354 remove, u32 id  -> 0x3355: u32 that skill's id (the slot empties
                            when it holds it)

And the blood-soul divining window's (blood_soul_replies()), from the wire
layouts of the blood-soul cards (a card block: u64 id, i16 slot, u32 name
picture, name, u8 quality, u32 spare, u32 picture, u8 level, u32 exp, u8
state):
  0x6102 blood-soul state -> 0x3502: level 41, where three worn slots are
                            open; 0x6103: u32 unit price 20, u8 3 worn
                            cards, i16 capacity 12, i16 9 pack cards (two
                            junk, one locked, one upgrading), u32 strength,
                            as the session has them (world_soul_cards.py)
  0x6100 divine (u8 1)    -> 0x6101: u8 1, one card, an empty notice
  0x6100 divine (u8 5)    -> 0x6101: u8 5, five cards, a notice; still, from
                            the connection's third divining on refused (flag
                            1) with "Not enough gold."; live, new cards
                            (their own ids) in the pack's free cells for
                            20 gold a card (0x350c), or refused for want of
                            the gold or the cells (world_soul_cards.py)
  0x6110 pack list        -> 0x6111: i16 n, the session's pack cards by
                            cell (world_soul_cards.py)
And the card operations (card_op_replies()):
  0x610a card detail (u64) -> 0x610b: u64 0, u32 needed 50 x level, the
                            attribute's name, i32 now, i32 next (0 and the
                            free text for junk), i32 power, free text, at
                            the level the session's card has
  0x6104 put on (u8 1, u64) -> 0x6105: u8 1, the id, "Attack +12", u32
                            the session's strength, 12 more; 0x6106: u8 0,
                            the card worn in the lowest open slot no card
                            wears (the entered role's level opens them:
                            open_slots); with every open slot worn refused
                            (flag 1), no_free_slot's text
  0x6104 take off (u8 2)  -> 0x6105: u8 2, the id, "Attack -12", the
                            strength 12 less;
                            0x6107: u8 0, the card in the first free pack
                            cell (world_soul_cards.py keeps where each is)
  0x6108 sell (u64)       -> 0x6109 (empty), then (not for the junk, id 0)
                            0x6107 with the sold card; a locked card (the
                            sample's Venom, 2002) refused (flag 1) with
                            "Unlock the card first."; a card sold (id 0:
                            every junk card) leaves the session's pack
  0x6113 lock (u64, u8)   -> 0x6114: the id, u8 the asked lock state, kept
                            by the session's card
  0x610c devour window    -> 0x610d: the asked id, i16 n candidates (of
                            Thorn, Spark, Root and the divined cards, those
                            the session's pack still holds), u8 1: the
                            upgrade is offered
  0x610e devour, 0x6117 upgrade start, 0x6119 upgrade status, 0x611b
  speed up                -> the session's cards (world_soul_cards.py): the
                            devoured cards' experience to the fed card, the
                            upgrade's seconds by the world's clock, a card
                            a level up and no longer upgrading once its
                            upgrade is over, the strength moved only by a
                            worn card's level
  0x6115 upgrade quote    -> 0x6116: u64 the id, u32 90 seconds, u32 50 gold

The soul seal stones:
  0x6700 stone list      -> 0x6701: u32 0, u32 0, u8 0, u8 0, notice (on the
                            first list only), u32 10, then each stone u16
                            index, u16 icon, u16 state (1 obtained), a
                            string, the hint; four obtained; then pushes
                            0x6710: u32 the stones' power
  0x6702 stone detail    -> 0x6703: u16 the asked index, u32 lock cost, the
                            option's text, u32 option cost, u32 n current
                            attributes, u32 n refreshed, u32 n materials;
                            an attribute u16 slot, name, u32 colour, value,
                            u16 state (0 sealed, 1 open, 2 locked), u16
                            quality; two materials (soul dust, spirit ash),
                            each u16 need, u16 the session's count, the
                            item record (its count the same). Slots 1 and
                            2 open, 3 sealed until unsealed or a refresh saved;
                            after a refresh (until a save or an unsaved
                            close) three refreshed lines, the current ones
                            as they were; after a save the refreshed lines are the
                            current ones. A locked line stays as it was,
                            locked, through a refresh and a save
  0x6704 unseal (u16 stone, u16 slot)
                         -> the sealed third slot with 8 soul dust: the
                            dust taken, 0x6705: u16 index, the slot opened
                            (the account's, after a login again too); short
                            of it refused (flag 13) offering diamonds; a
                            slot open already refused (flag 1), nothing taken
  0x6712 unseal, paid    -> the sealed third slot: 20 diamonds, 0x6705 as
                            above; a slot open already refused, nothing taken
  0x6706 refresh (u16 stone, u16 option)
                         -> with the soul dust the detail counts (the lock
                            cost, the need, the option's cost) and one
                            spirit ash: both taken, 0x6707 (empty); short
                            of the dust refused (flag 11) offering
                            diamonds, short of the ash refused (flag 1)
  0x6711 refresh, paid   -> 10 diamonds, 0x6707 (empty)
  0x670a lock            -> 0x670b: u16 0, u16 the slot, u16 the asked
                            state, u32 the new lock cost; the session's
                            world keeps the lock
  0x6708 save            -> 0x6709 (empty)
  0x670e close, unsaved  -> 0x670f (empty): the refreshed lines dropped
  0x670c material, u32   -> 0x670d: that material's item detail

The tower of fate's frame, its constellations and rewards:
  0x7a00 star count      -> 0x7a01: u32 3
  0x7a03 star information -> 0x7a04: for constellation 1 (or 0, the
                            server's choice): u32 1, u32 opened 1, u32 6
                            stars, each u32 id, u8 state (0 locked with a
                            jump text, 1 opened with its u32 level, 2
                            locked with a notice, each with its string),
                            u32 highest level 5, u16 3 attribute lines, the
                            description, u8 bonus 0; after an upgrade star
                            102 stands one level higher. Any other: that
                            constellation, not opened, with the server's
                            text, every star locked with a notice
  0x7a05 star detail     -> 0x7a06: name, u32 level, u32 highest, the
                            description (empty for star 101), the next
                            level's text, u32 gold, u32 diamonds
  0x7a07 upgrade         -> still, 0x7a08 (empty) the first time; then
                            refused (flag 1) with "The star is at its
                            peak."; live, the session's stars (below)
  0x433b progress reward -> 0x433c: text, u8 claimable (0 once claimed, a
                            login later too), u32 item id, u32 count, u16
                            icon, u32 quality
  0x433d claim           -> 0x433e (empty): the five Healing Potions into
                            the session's bag (on their stack, 0x2504),
                            once, the reward mark 0x433a u8 0 before the
                            answer; claimed already, flag 1 and why; with
                            the bag full, flag 1 "The bag is full." and the
                            mark left up
  0x4330 tower           -> before world_dungeons.py's 0x4331, the reward
                            mark 0x433a: u8 1 while the progress reward
                            waits, 0 once the account claimed it
  0x4363 recall reward   -> 0x4364: three strings
  0x3417 map ready       -> first only: the notices 0x6717 (a soul seal
                            stone tip) and 0x7a09 (a constellation tip),
                            each one string, which the tower's tip shows at
                            the next map entry. `python3 world_soul.py
                            reenter` prints the home map's entry, for a
                            test that wants that entry now.
"""

import sys

import world_base
from world_base import extend, success, u32_hex

OPENED, TOTAL = 4, 8
# id, name, icon, level; the first is the one in the soul-skill quick slot.
PACK = [(501, "Emberheart", 6, 3), (502, "Stormcall", 8, 1)]
EQUIPPED = PACK[0]
SLOT_DIAMONDS = 50
SLOT_PRICE = "Open one more soul skill slot for %d diamonds?" % SLOT_DIAMONDS
SLOT_OPENED = "A new soul skill slot is open."

SOUL_EXP, SOUL_EXP_FULL = 120, 300
LAST_COLUMN, LAST_ROW = 2, 2
# column, row, id, name, icon, level, highest, prerequisite, learnable
TREE = [
    (0, 0, 601, "Ember", 5, 3, 3, 0, 0),
    (1, 0, 602, "Flare", 6, 1, 5, 601, 0),
    (2, 0, 603, "Blaze", 7, 0, 5, 602, 1),
    (0, 1, 604, "Ward", 9, 0, 5, 601, 0),
    (1, 1, 605, "Mend", 3, 0, 5, 606, 0),
    (1, 2, 606, "Bolt", 8, 2, 5, 0, 0),
]
# The main menu's soul entry opens at 15, the tree at 16 (content/soul.py).
MENU_LEVEL, TREE_LEVEL = 15, 16
UPGRADED = "The soul skill grew stronger."
NOT_A_SOUL_SKILL = "That is not one of your soul skills."
NO_SUCH_STAR = "That star is not lit."
STONE_GONE = "That item is no longer there."
NO_SOUL_EXP = "Not enough soul experience."
QUICK_SLOT_KIND = 4


def skill_hex(skill):
    return skill.to_bytes(4, "little").hex()


def quick_slot(skill):
    """0x3400's soul skill record: the state, the id, its show (flag, name,
    icon), four cast values, width, height, ten display values, the extra
    value, two costs and the projectile's three fields."""
    skill_id, name, icon, _level = skill
    return ([{"u8": QUICK_SLOT_KIND}, {"u8": 21}, {"u8": 0}, {"u32": skill_id}, {"u8": 0}, {"str": name},
             {"u16": icon}, {"fill": 4, "byte": 0}, {"u8": 1}, {"u8": 1}]
            + [{"u16": 0}] * 10 + [{"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u16": 0}, {"u8": 0}])


def grid():
    items = [{"u32": OPENED}, {"u32": TOTAL}, {"u32": len(PACK)}]
    for skill_id, _name, icon, level in PACK:
        items += [{"u32": skill_id}, {"u16": icon}, {"u16": level}]
    return items


# What each soul skill's detail says.
ABOUT = {501: ("Wakes the ember in the heart: fire burns the foes around.", "Damage: 150% of spirit"),
         502: ("Calls the storm down on one foe.", "Damage: 180% of spirit")}


def detail(skill):
    """0x3311: the full detail of a pack skill (as the skill windows read it)."""
    skill_id, name, icon, level = skill
    about, effect = ABOUT[skill_id]
    return ([{"str": name}, {"str": about}, {"str": ""}, {"u8": 0}, {"u8": 0}, {"str": ""}, {"u8": 0}, {"u8": 0},
             {"u16": 0}, {"u16": 0}, {"u16": 0}, {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u8": 0}, {"u8": 0},
             {"u16": 1}, {"str": effect}, {"u16": 0}, {"u16": 0},
             {"u8": 0}, {"u8": level}, {"u8": 5}, {"u8": 0}, {"u32": skill_id}, {"u16": icon}, {"u8": 1},
             {"u8": 0}, {"u8": 0}])


def tree():
    items = [{"u32": SOUL_EXP}, {"u32": SOUL_EXP_FULL}, {"u8": LAST_COLUMN}, {"u8": LAST_ROW}, {"u32": len(TREE)}]
    for column, row, node, name, icon, level, top, before, learnable in TREE:
        items += [{"u8": column}, {"u8": row}, {"u32": node}, {"str": name}, {"u16": icon}, {"u8": level},
                  {"u8": top}, {"u32": before}, {"u8": learnable}]
    return items


def node_detail(node):
    """0x3385: a tree node's short detail; the next level costs 100 soul
    experience per level reached."""
    _column, _row, node_id, name, icon, level, top, _before, learnable = node
    return [{"str": name}, {"str": "A soul skill of the tree."}, {"str": "Soul"}, {"u8": 1 if learnable or level else 0},
            {"u8": 1}, {"u8": level}, {"u8": top}, {"u32": node_id}, {"u16": icon}, {"u8": 0},
            {"u32": 100 * (level + 1)}]


def level_up():
    """0x3502: the session's level (world_state.py: the role has the level
    the windows ask from the start), hit points now (as the fight keeps
    them, so a map change does not undo a revive) and most, mana now and
    most, the experience and the level's need for the next."""
    return success("0x3502", [{"state": "level", "as": "u8"}, {"state": "hp", "as": "u32"}, {"u32": world_base.PLAYER_MAX_HP},
                                    {"u32": world_base.PLAYER_MP}, {"u32": world_base.PLAYER_MAX_MP},
                                    {"state": "exp", "as": "u32"}, {"state": "exp_max", "as": "u32"}])


def replies():
    return {
        "0x3417": [success("0x3400", quick_slot(EQUIPPED)), level_up()],
        "0x3350": [dict(level_up(), after_first=True), success("0x3351", grid())],
        "0x3310": [success("0x3311", detail(s), if_body=skill_hex(s[0])) for s in PACK],
        "0x3359": [success("0x335a", [{"str": SLOT_PRICE}])],
        "0x335b": [{"do": "world", "op": "pay", "price": SLOT_DIAMONDS, "currency": "diamonds", "reply": "0x335c",
                    "body": [{"str": SLOT_OPENED}], "lacking": "Not enough diamonds."}],
        # Still, the sample's tree as the pictures were drawn; live, the
        # session's (its soul experience spent, the levels raised).
        "0x3380": [success("0x3381", tree(), unless_state="live"),
                   success("0x3381", [{"state_items": "module:%s:tree" % MODULE}], if_state="live")],
        "0x3384": [a for n in TREE for a in (
            success("0x3385", node_detail(n), if_body=skill_hex(n[2]), unless_state="live"),
            dict(own_op("node"), if_body=skill_hex(n[2]), if_state="live"))],
        "0x3382": [success("0x3383", [{"str": UPGRADED}], on_first=True, unless_state="live"),
                   success("0x3383", [{"str": NO_SOUL_EXP}], 1, after_first=True, unless_state="live"),
                   dict(own_op("raise"), if_state="live")],
        "0x3352": [a for s in PACK for a in (success("0x3353", if_body=skill_hex(s[0])),
                                             success("0x3400", quick_slot(s), if_body=skill_hex(s[0])))],
        "0x3354": [success("0x3355", [{"u32": s[0]}], if_body=skill_hex(s[0])) for s in PACK],
    }


# ---- The blood-soul divining window

BLOOD_SOUL_LEVEL = 41
UNIT_PRICE, CAPACITY, STRENGTH = 20, 12, 1234
# The session's count of the strength the worn cards give.
STRENGTH_COUNT = "blood_strength"
# id, slot, name picture, name, quality, spare, picture, level, exp, state
WORN_CARDS = [
    (1001, 0, 1, "Ember", 5, 0, 1, 12, 300, 0),
    (1002, 1, 2, "Frost", 4, 0, 2, 9, 120, 0),
    (1003, 2, 3, "Gale", 3, 0, 3, 6, 40, 0),
]
PACK_CARDS = [
    (2001, 0, 4, "Stone", 2, 0, 4, 3, 10, 0),
    (2002, 1, 5, "Venom", 3, 0, 5, 5, 20, 1),
    (2003, 2, 6, "Dusk", 4, 0, 6, 7, 30, 2),
    (2004, 3, 7, "Dawn", 1, 0, 1, 1, 0, 0),
    (2005, 4, 8, "Ash", 1, 0, 2, 1, 0, 0),
    (2006, 5, 9, "Tide", 2, 0, 3, 2, 5, 0),
    (2007, 6, 10, "Thorn", 5, 0, 4, 4, 15, 0),
    (2008, 7, 11, "Spark", 3, 0, 5, 2, 0, 0),
    (2009, 8, 12, "Root", 2, 0, 6, 3, 8, 0),
]
DIVINED_ONCE = [(3001, 9, 2, "Frost", 4, 0, 2, 1, 0, 0)]
DIVINED_FIVE = [
    (3101, 10, 1, "Ember", 5, 0, 1, 1, 0, 0),
    (3102, 11, 3, "Gale", 3, 0, 3, 1, 0, 0),
    (3103, 12, 7, "Dawn", 1, 0, 5, 1, 0, 0),
    (3104, 13, 10, "Thorn", 2, 0, 4, 1, 0, 0),
    (3105, 14, 6, "Dusk", 4, 0, 6, 1, 0, 0),
]
FIVE_NOTICE = "Five cards answered the call."
NO_GOLD = "Not enough gold."
# The connection's divinings answered before the five-times one is refused.
DIVININGS_GRANTED = 2


def card_block(card):
    card_id, slot, name_id, name, quality, spare, picture, level, exp, state = card
    return [{"u64": card_id}, {"u16": slot & 0xFFFF}, {"u32": name_id}, {"str": name}, {"u8": quality},
            {"u32": spare}, {"u32": picture}, {"u8": level}, {"u32": exp}, {"u8": state}]


def blood_soul_state():
    items = [{"u32": UNIT_PRICE}, {"u8": len(WORN_CARDS)}]
    for card in WORN_CARDS:
        items += card_block(card)
    items += [{"u16": CAPACITY}, {"u16": len(PACK_CARDS)}]
    for card in PACK_CARDS:
        items += card_block(card)
    return items + [{"state": STRENGTH_COUNT}]


def divined(cards, notice):
    items = [{"u8": len(cards)}]
    for card in cards:
        items += card_block(card)
    return items + [{"str": notice}]


def joined(cards):
    """The divined cards into the session's pack (world_soul_cards.py)."""
    return {"do": "world", "op": "module", "module": CARDS, "what": "divined", "cards": [c[0] for c in cards]}


def blood_soul_replies():
    return {
        # The cards as the session has them (world_soul_cards.py).
        "0x6102": [level_up(), success("0x6103", [{"state_items": "module:%s:state" % CARDS}])],
        # Still, the third divining is refused as the pictures were drawn;
        # live, each gives new cards into the pack's free cells for its
        # unit price a card (world_soul_cards.py).
        "0x6100": [success("0x6101", divined(DIVINED_ONCE, ""), if_body="01", unless_state="live"),
                   dict(joined(DIVINED_ONCE), if_body="01", unless_state="live"),
                   success("0x6101", divined(DIVINED_FIVE, FIVE_NOTICE), if_body="05",
                                 before_nth=DIVININGS_GRANTED + 1, unless_state="live"),
                   dict(joined(DIVINED_FIVE), if_body="05", before_nth=DIVININGS_GRANTED + 1,
                        unless_state="live"),
                   success("0x6101", [{"str": NO_GOLD}], 1, if_body="05", from_nth=DIVININGS_GRANTED + 1,
                                 unless_state="live")]
                  + [dict(card_op("divine"), if_state="live")],
        # The pack as the session has it: the refresh button's, and what a
        # refused sale puts back.
        "0x6110": [success("0x6111", [{"state_items": "module:%s:pack" % CARDS}])],
    }


# index, icon, obtained, hint
STONES = [(1, 5101, 1, ""), (2, 5102, 1, ""), (3, 5103, 1, ""), (4, 5104, 1, "")] + [
    (n, 5100 + n, 0, "The soul stone %d is found on floor %d of the tower of fate." % (n, 5 * n)) for n in range(5, 11)]
STONE_NOTICE = "Soul stones wake one attribute slot; unseal the others and refresh them."
STONE_POWER = 1260
LOCK_COST, OPTION_COST = 5, 3
OPTION_TEXT = "Better odds: a refresh takes 3 more soul dust."
# item id, name, need, owned, the detail's text
MATERIALS = [(5401, "Soul dust", 6, 12, "Ground from spent soul stones."),
             (5402, "Spirit ash", 1, 4, "What is left when a spirit fades.")]
# slot, name, colour, value, quality (the value without its sign: the client
# draws a "+" before it)
CURRENT = [(1, "Attack", 0xFFD2A03C, "120", 1), (2, "Defence", 0xFF8CC8FF, "80", 0),
           (3, "Hit points", 0xFF78DC8C, "600", 2)]
REFRESHED = [(1, "Attack", 0xFFD2A03C, "160", 3), (2, "Critical hit", 0xFFFF8C8C, "3%", 4),
             (3, "Hit points", 0xFF78DC8C, "720", 2)]
UNSEAL_PRICE, REFRESH_PRICE = 20, 10
UNSEAL_FOR_DIAMONDS = "Too little soul dust: unseal this slot for %d diamonds?" % UNSEAL_PRICE
REFRESH_FOR_DIAMONDS = "Too little soul dust: refresh for %d diamonds?" % REFRESH_PRICE
NO_DIAMONDS = "Not enough diamonds."


def stone_list(notice):
    items = [{"u32": 0}, {"u32": 0}, {"u8": 0}, {"u8": 0}, {"str": notice}, {"u32": len(STONES)}]
    for index, icon, state, hint in STONES:
        items += [{"u16": index}, {"u16": icon}, {"u16": state}, {"str": ""}, {"str": hint}]
    return items


def attribute(line, state):
    slot, name, colour, value, quality = line
    return [{"u16": slot}, {"str": name}, {"u32": colour}, {"str": value}, {"u16": state}, {"u16": quality}]


def material_item(material):
    """The item record of a material, without the leading slot: its count
    the session's."""
    item_id, name, _need, _owned, _text = material
    return [{"u32": item_id}, {"fill": 8, "byte": 0}, owned_count(material), {"str": name}, {"u8": 2}, {"u8": 0}, {"u8": 2},
            {"u16": world_base.item_icon(name)}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 0}, {"u16": 0},
            {"u8": 1}]


LOCK_KEY = "stone lock %d"
LOCKED, OPEN = 2, 1
# What the session's stone has been through (world_state.py's given keys).
REFRESHED_KEY, SAVED_KEY, THIRD_OPEN_KEY = "stone refreshed", "stone saved", "stone third open"
# The materials' counts by name in the session's world.
MATERIAL_COUNTS = {5401: "soul_dust", 5402: "spirit_ash"}
ASH_SHORT = "Too little spirit ash."


def material_counters():
    """The materials' counts a session starts with, and the blood-soul
    strength the worn cards give."""
    return dict({MATERIAL_COUNTS[m[0]]: m[3] for m in MATERIALS}, **{STRENGTH_COUNT: STRENGTH})


def le16(value):
    return value.to_bytes(2, "little").hex()


def lock_actions():
    """0x670a (u16 stone, u16 slot, u16 2 lock / 1 unlock): the session's
    world keeps which lines are locked."""
    out = []
    for slot, _name, _colour, _value, _quality in CURRENT:
        out.append({"do": "world", "op": "give", "key": LOCK_KEY % slot, "if_body_end": le16(slot) + le16(LOCKED)})
        out.append({"do": "world", "op": "forget", "key": LOCK_KEY % slot, "if_body_end": le16(slot) + le16(OPEN)})
    return out


def owned_count(material):
    return {"state": MATERIAL_COUNTS[material[0]], "as": "u16"}


def _locked(slot, then, other):
    return {"pick_state": "given:" + LOCK_KEY % slot, "then": then, "else": other}


def _opened(line):
    if line[0] < 3:
        return attribute(line, OPEN)
    return [{"pick_state": "given:" + THIRD_OPEN_KEY, "then": attribute(line, OPEN), "else": attribute(line, 0)}]


def stone_detail():
    """A stone's detail as the session has it: its current lines (the
    saved ones after a save), the refreshed ones while unsaved; a line the
    player locked shows locked with the value it had."""
    held = {line[0]: line for line in CURRENT}
    current = [_locked(line[0], attribute(line, LOCKED), _opened(line)) for line in CURRENT]
    # A save keeps the refreshed value of each open line, a locked line's own.
    saved = [_locked(line[0], attribute(held.get(line[0], line), LOCKED), attribute(line, OPEN))
             for line in REFRESHED]
    refreshed = [_locked(line[0], attribute(held.get(line[0], line), LOCKED), attribute(line, OPEN))
                 for line in REFRESHED]
    items = [{"request_u16": 0}, {"u32": LOCK_COST}, {"str": OPTION_TEXT}, {"u32": OPTION_COST},
             {"u32": len(CURRENT)}, {"pick_state": "given:" + SAVED_KEY, "then": saved, "else": current},
             {"pick_state": "given:" + REFRESHED_KEY, "then": [{"u32": len(REFRESHED)}] + refreshed,
              "else": [{"u32": 0}]},
             {"u32": len(MATERIALS)}]
    for material in MATERIALS:
        items += [{"u16": material[2]}, owned_count(material)] + material_item(material)
    return items


def refreshed_actions():
    """What a refresh, however paid, leaves: new lines to save (all open;
    the current ones stay as they are until a save)."""
    return [{"do": "world", "op": "give", "key": REFRESHED_KEY}]


def dust_refresh():
    """0x6706 (u16 stone, u16 option): the soul dust the detail counts (the
    lock cost, the need, and the option's cost when chosen) and one spirit
    ash, or the offer in diamonds; then the refreshed lines."""
    dust, ash = MATERIALS[0], MATERIALS[1]
    out = []
    for option, extra in (("0000", 0), ("0100", OPTION_COST)):
        need = LOCK_COST + dust[2] + extra
        enough = "at_least:%s:%d" % (MATERIAL_COUNTS[dust[0]], need)
        ash_enough = "at_least:%s:%d" % (MATERIAL_COUNTS[ash[0]], ash[2])
        when = {"if_body_end": option}
        out += [dict(success("0x6707", [{"str": REFRESH_FOR_DIAMONDS}], 11, unless_state=enough), **when),
                dict(success("0x6707", [{"str": ASH_SHORT}], 1, if_state=enough, unless_state=ash_enough), **when),
                dict({"do": "world", "op": "count", "if_state": [enough, ash_enough], "reply": "0x6707", "body": [],
                      "counts": {MATERIAL_COUNTS[dust[0]]: -need, MATERIAL_COUNTS[ash[0]]: -ash[2]},
                      "then": refreshed_actions()}, **when)]
    return out


def material_details():
    """0x670d by the asked item id (u32): the material's item detail."""
    import world_items
    return [success("0x670d", world_items.detail(name, 2, 2, level=-1, text=text),
                          if_body=item_id.to_bytes(4, "little").hex())
            for item_id, name, _need, _owned, text in MATERIALS]


UNSEAL_DUST = 8
OPEN_ALREADY = "That slot is open already."
# The third slot is sealed until unsealed or a refresh saved (all open).
SEALED = {"unless_state": "any_of:given:%s|given:%s" % (THIRD_OPEN_KEY, SAVED_KEY), "if_body_end": le16(3)}


def unseal_actions():
    """0x6704 (u16 stone, u16 slot): the sealed third slot opened for its
    soul dust, or the offer in diamonds when short; any other slot (open
    already) refused, nothing taken."""
    dust = MATERIAL_COUNTS[MATERIALS[0][0]]
    enough = "at_least:%s:%d" % (dust, UNSEAL_DUST)
    return [dict(success("0x6705", [{"str": OPEN_ALREADY}], 1), unless_body_end=le16(3)),
            dict(success("0x6705", [{"str": OPEN_ALREADY}], 1), if_body_end=le16(3),
                 if_state="any_of:given:%s|given:%s" % (THIRD_OPEN_KEY, SAVED_KEY)),
            dict(success("0x6705", [{"str": UNSEAL_FOR_DIAMONDS}], 13), **dict(
                SEALED, unless_state=SEALED["unless_state"] + "|" + enough)),
            dict({"do": "world", "op": "count", "if_state": enough, "reply": "0x6705", "body": unsealed(),
                  "counts": {dust: -UNSEAL_DUST}, "then": [{"do": "world", "op": "give", "key": THIRD_OPEN_KEY}]},
                 **SEALED)]


def paid_unseal_actions():
    """0x6712: the sealed third slot opened for the diamonds the offer
    named; a slot open already refused, nothing taken."""
    return [dict(success("0x6705", [{"str": OPEN_ALREADY}], 1), unless_body_end=le16(3)),
            dict(success("0x6705", [{"str": OPEN_ALREADY}], 1), if_body_end=le16(3),
                 if_state="any_of:given:%s|given:%s" % (THIRD_OPEN_KEY, SAVED_KEY)),
            dict({"do": "world", "op": "pay", "reply": "0x6705", "currency": "diamonds", "price": UNSEAL_PRICE,
                  "body": unsealed(), "lacking": NO_DIAMONDS,
                  "then": [{"do": "world", "op": "give", "key": THIRD_OPEN_KEY}]}, **SEALED)]


def unsealed():
    """0x6705: the asked stone, its slot open with the line the detail then
    shows there."""
    _slot, name, colour, value, quality = CURRENT[2]
    return [{"request_u16": 0}, {"request_u16": 2}, {"str": name}, {"u32": colour}, {"str": value},
            {"u16": OPEN}, {"u16": quality}]


def stone_replies():
    return {
        "0x6700": [success("0x6701", stone_list(STONE_NOTICE), on_first=True),
                   success("0x6701", stone_list(""), after_first=True),
                   success("0x6710", [{"u32": STONE_POWER}])],
        "0x6702": [success("0x6703", stone_detail())],
        "0x6704": unseal_actions(),
        # The diamonds the questions name are taken from the session's.
        "0x6712": paid_unseal_actions(),
        "0x6706": dust_refresh(),
        "0x6711": [{"do": "world", "op": "pay", "reply": "0x6707", "currency": "diamonds", "price": REFRESH_PRICE,
                    "body": [], "lacking": NO_DIAMONDS, "then": refreshed_actions()}],
        "0x670a": lock_actions() + [
            success("0x670b", [{"u16": 0}, {"request_u16": 2}, {"request_u16": 4}, {"u32": LOCK_COST}])],
        "0x6708": [{"do": "world", "op": "give", "key": SAVED_KEY}, {"do": "world", "op": "forget", "key": REFRESHED_KEY},
                   success("0x6709", [])],
        # Closed unsaved: the refreshed lines are dropped.
        "0x670e": [{"do": "world", "op": "forget", "key": REFRESHED_KEY}, success("0x670f", [])],
        "0x670c": material_details(),
    }


# ---- The card operations of the divining window

PACK_CELL_FREE = 9
PUT_ON_TEXT, TAKE_OFF_TEXT = "Attack +12", "Attack -12"
WEAR_CHANGE = 12
LOCKED_REFUSAL = "Unlock the card first."
CANDIDATES = [PACK_CARDS[6], PACK_CARDS[7], PACK_CARDS[8]]
DEVOUR_EXP = 30
UPGRADE_SECONDS, UPGRADE_GOLD = 90, 50
STATUS_EXP, SPEED_UP_COST, SPEED_UPS = 60, 10, 2
SPEED_UP_QUESTION = "Finish the upgrade now for 10 diamonds?"


def echo_id(offset):
    """The request's u64 id at `offset`, as its four 16-bit pieces."""
    return [{"request_u16": offset + 2 * k} for k in range(4)]


# What a junk (white) card sells for, a level: its detail names it.
JUNK_GOLD_A_LEVEL = 10


def junk_value(card):
    """The gold a card sells for: a junk card's value, nothing for another."""
    return JUNK_GOLD_A_LEVEL * card[7] if card[4] == 1 else 0


def card_detail(card):
    card_id, _slot, name_id, _name, quality, _spare, _picture, level, _exp, _state = card
    if quality == 1:
        attr, now, nxt, text = "Gold +", junk_value(card), 0, "Junk: sell it for gold."
    elif name_id < 8:
        attr, now, nxt, text = "Attack +", 120 * level, 120 * (level + 1), ""
    else:
        attr, now, nxt, text = "Critical hit +", 25 * level, 25 * (level + 1), ""
    return [{"u64": 0}, {"u32": 50 * level}, {"str": attr}, {"u32": now & 0xFFFFFFFF},
            {"u32": nxt & 0xFFFFFFFF}, {"u32": 100 * level + quality}, {"str": text}]


def moved(card, slot=None, exp=None, state=None):
    card_id, old_slot, name_id, name, quality, spare, picture, level, old_exp, old_state = card
    return (card_id, old_slot if slot is None else slot, name_id, name, quality, spare, picture, level,
            old_exp if exp is None else exp, old_state if state is None else state)


# The worn slots open with the role's level: the first at 25, one more
# every 8 levels, six in all (the client locks the others by the same rule).
FIRST_SLOT_LEVEL, LEVELS_A_SLOT, SLOTS = 25, 8, 6
NO_FREE_SLOT = "Every open slot is worn; the next slot opens at level %d."
EVERY_SLOT_WORN = "Every slot is worn: take a card off first."


def open_slots(level):
    if level < FIRST_SLOT_LEVEL:
        return 0
    return min(SLOTS, (level - FIRST_SLOT_LEVEL) // LEVELS_A_SLOT + 1)


def no_free_slot(level):
    n = open_slots(level)
    return EVERY_SLOT_WORN if n >= SLOTS else NO_FREE_SLOT % (FIRST_SLOT_LEVEL + LEVELS_A_SLOT * n)


CARDS = "world_soul_cards"


def card_op(what):
    """An operation on the session's cards (world_soul_cards.py)."""
    return {"do": "world", "op": "module", "module": CARDS, "what": what}


def card_op_replies():
    return {
        # The detail, put on and take off: the cards as the session has them
        # (world_soul_cards.py).
        "0x610a": [card_op("detail")],
        "0x6104": [card_op("wear")],
        # The sale and the lock: the session's cards (world_soul_cards.py).
        "0x6108": [card_op("sell")],
        "0x6113": [card_op("lock")],
        "0x610c": [card_op("devour_open")],
        # Devour and upgrade: the cards and the strength as the session
        # has them (world_soul_cards.py).
        "0x610e": [card_op("devour")],
        "0x6115": [success("0x6116", echo_id(0) + [{"u32": UPGRADE_SECONDS}, {"u32": UPGRADE_GOLD}])],
        "0x6117": [card_op("start")],
        "0x6119": [card_op("status")],
        "0x611b": [card_op("speed_up")],
    }


# ---- The tower of fate's frame: the constellations and the rewards

STAR_COUNT = 3
STAR_MAX = 5
# id, state, text (state 0 and 2) or level (state 1).
ARIES_STARS = [(101, 1, 0), (102, 1, 3), (103, 1, STAR_MAX),
               (104, 0, "Clear floor 5 of the tower of fate to open this star."),
               (105, 2, "Light the stars before it first."), (106, 2, "Light the stars before it first.")]
UPGRADED_STAR = 102
ARIES_LINES = ["Attack +30", "Defence +20", "Life +150"]
ARIES_TEXT = "Aries, the ram: its stars sharpen the blade."
NOT_OPENED = "This constellation opens when Aries is lit."
# id -> name, description, next level's text, gold, diamonds.
STAR_DETAILS = {101: ("Horn", "", "Attack +5", 200, 0), 102: ("Fleece", "Warm wool turns the blows.", "Defence +4", 400, 2),
                103: ("Hoof", "The ram's stamp shakes the ground.", "", 0, 0)}
PEAK = "The star is at its peak."
# Said whether it waits or was claimed: the floors cleared earn it.
PROGRESS_TEXT = "The progress reward of the floors you cleared."
PROGRESS_ITEM = (3001, 5, 3001, 2)   # item id, count, icon (the Healing Potion's), quality
PROGRESS_NAME, PROGRESS_KIND = "Healing Potion", 2
# The session's mark of the progress reward claimed.
PROGRESS_CLAIMED = "tower progress reward"
CLAIMED_ALREADY = "The progress reward is claimed already."
RECALL_LINES = ["Friends you call back climb with you.", "Each recalled friend: 50 diamonds.",
                "Rewards come by mail."]
STONE_TIP = "A soul seal stone is waiting in the tower of fate."
STAR_TIP = "A new star of Aries can be lit."


def star_entries(stars, upgraded):
    out = [{"u32": len(stars)}]
    for star_id, state, value in stars:
        out += [{"u32": star_id}, {"u8": state}]
        if state == 1:
            out.append({"u32": value + (1 if upgraded and star_id == UPGRADED_STAR else 0)})
        else:
            out.append({"str": value})
    return out


def aries(upgraded):
    body = [{"u32": 1}, {"u32": 1}] + star_entries(ARIES_STARS, upgraded) + [{"u32": STAR_MAX},
                                                                              {"u16": len(ARIES_LINES)}]
    body += [{"str": line} for line in ARIES_LINES]
    return body + [{"str": ARIES_TEXT}, {"u8": 0}]


def not_opened():
    """The asked constellation, not opened: every star waits behind Aries."""
    stars = [(id_, 2, "Light Aries first.") for id_ in range(1, 4)]
    return ([{"request_u16": 0}, {"u16": 0}, {"u32": 0}, {"str": NOT_OPENED}] + star_entries(stars, False) +
            [{"u32": STAR_MAX}, {"u16": 0}, {"str": ""}, {"u8": 0}])


def star_detail(star_id, upgraded):
    name, text, next_text, gold, diamonds = STAR_DETAILS[star_id]
    level = {101: 0, 102: 3, 103: STAR_MAX}[star_id] + (1 if upgraded and star_id == UPGRADED_STAR else 0)
    return [{"str": name}, {"u32": level}, {"u32": STAR_MAX}, {"str": text}, {"str": next_text}, {"u32": gold},
            {"u32": diamonds}]


def progress(claimable):
    item_id, count, icon, quality = PROGRESS_ITEM
    return [{"str": PROGRESS_TEXT}, {"u8": claimable}, {"u32": item_id}, {"u32": count}, {"u16": icon},
            {"u32": quality}]


def tower_replies():
    aries_asked = [u32_hex(0), u32_hex(1)]
    info = []
    for asked in aries_asked:
        info += [success("0x7a04", aries(False), if_body=asked, unseen="0x7a07", unless_state="live"),
                 success("0x7a04", aries(True), if_body=asked, seen="0x7a07", unless_state="live"),
                 success("0x7a04", [{"state_items": "module:%s:aries" % MODULE}], if_body=asked, if_state="live")]
    info.append(success("0x7a04", not_opened(), unless_body=aries_asked))
    details = []
    for star_id in STAR_DETAILS:
        asked = u32_hex(1) + u32_hex(star_id)
        details += [success("0x7a06", star_detail(star_id, False), if_body=asked, unseen="0x7a07", unless_state="live"),
                    success("0x7a06", star_detail(star_id, True), if_body=asked, seen="0x7a07", unless_state="live"),
                    dict(own_op("star_detail"), if_body=asked, if_state="live")]
    return {
        "0x7a00": [success("0x7a01", [{"u32": STAR_COUNT}])],
        "0x7a03": info,
        "0x7a05": details,
        "0x7a07": [success("0x7a08", [], on_first=True, unless_state="live"),
                   success("0x7a08", [{"str": PEAK}], 1, after_first=True, unless_state="live"),
                   dict(own_op("star_raise"), if_state="live")],
        "0x433b": [success("0x433c", progress(1), unless_state="given:" + PROGRESS_CLAIMED),
                   success("0x433c", progress(0), if_state="given:" + PROGRESS_CLAIMED)],
        "0x433d": [success("0x433e", [{"str": CLAIMED_ALREADY}], 1, if_state="given:" + PROGRESS_CLAIMED),
                   # The tower window redraws its marks on the answer: the
                   # mark is put down first, only when the claim can pay
                   # (a full bag refuses it and the reward still waits).
                   success(REWARD_MARK, [{"u8": 0}], if_state="bag_room:%d:%d" % (PROGRESS_ITEM[0], PROGRESS_KIND),
                           unless_state="given:" + PROGRESS_CLAIMED),
                   {"do": "world", "op": "buy", "price": 0, "reply": "0x433e", "body": [],
                    "item": [PROGRESS_ITEM[0], PROGRESS_ITEM[1], PROGRESS_NAME, PROGRESS_KIND, PROGRESS_ITEM[3],
                             PROGRESS_ITEM[2]],
                    "unless_state": "given:" + PROGRESS_CLAIMED,
                    "then": [{"do": "world", "op": "give", "key": PROGRESS_CLAIMED}]}],
        "0x4363": [success("0x4364", [{"str": line} for line in RECALL_LINES])],
    }


REWARD_MARK = "0x433a"


def reward_mark():
    """The tower's progress-reward mark as the account's claim left it."""
    claimed = "given:" + PROGRESS_CLAIMED
    return [success(REWARD_MARK, [{"u8": 1}], unless_state=claimed),
            success(REWARD_MARK, [{"u8": 0}], if_state=claimed)]


def tips():
    """The two notices the tower's tip lists."""
    return [success("0x6717", [{"str": STONE_TIP}]), success("0x7a09", [{"str": STAR_TIP}])]


def tip_replies():
    return {"0x3417": [dict(action, on_first=True) for action in tips()]}


# ---- A live world's soul skill tree and Aries' stars, the session's own
# (world_state.py keeps them under "modules", by this module's name):
#   node  (0x3384: u32 id)  -> 0x3385: the node's short detail at the
#         session's level, the next level's cost
#   raise (0x3382: u32 id)  -> 0x3383: UPGRADED, that cost of soul
#         experience spent and the node a level up; a node not learnable,
#         at its peak or costing more than the soul experience left refused
#         (flag 1) with why, nothing spent
#   star_detail (0x7a05: u32 1, u32 id) -> 0x7a06 at the session's level
#   star_raise  (0x7a07: u32 1, u32 id) -> 0x7a08 (empty), the star's gold
#         and diamonds taken (0x350c each) and the star a level up; at its
#         peak, not lit or short of either refused (flag 1), nothing taken
# {"state_items": "module:world_soul:tree"} is 0x3381's body as the session
# has it, "...:aries" 0x7a04's for Aries.

MODULE = "world_soul"
NOT_LEARNABLE = "That soul skill cannot be learned yet."
SKILL_PEAK = "That soul skill is at its highest level."
NO_GOLD_STAR = "Not enough gold."


def own_op(what):
    return {"do": "world", "op": "module", "module": MODULE, "what": what}


def _own(state):
    data = state.modules.setdefault(MODULE, {})
    data.setdefault("soul_exp", SOUL_EXP)
    data.setdefault("tree", {n[2]: n[5] for n in TREE})
    data.setdefault("stars", {s[0]: s[2] for s in ARIES_STARS if s[1] == 1})
    return data


def _node_now(state, node_id):
    node = next((n for n in TREE if n[2] == node_id), None)
    if node is None:
        return None
    level = _own(state)["tree"][node_id]
    return node[:5] + (level,) + node[6:]


def _asked_u32(request, at=0):
    body = request[12:] if request is not None else b""
    return int.from_bytes(body[at:at + 4], "little") if len(body) >= at + 4 else None


def _node(state, request, reply_type):
    with state.lock:
        node = _node_now(state, _asked_u32(request))
    if node is None:
        state.refuse(reply_type, NOT_A_SOUL_SKILL)
        return
    state.send_body(reply_type, node_detail(node))


def _raise(state, request, reply_type):
    with state.lock:
        data = _own(state)
        node = _node_now(state, _asked_u32(request))
        refusal = None
        if node is None:
            refusal = NOT_A_SOUL_SKILL
        else:
            level, top, learnable = node[5], node[6], node[8]
            cost = 100 * (level + 1)
            if level == 0 and not learnable:
                refusal = NOT_LEARNABLE
            elif level >= top:
                refusal = SKILL_PEAK
            elif data["soul_exp"] < cost:
                refusal = NO_SOUL_EXP
            else:
                data["soul_exp"] -= cost
                data["tree"][node[2]] = level + 1
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    state.send_body(reply_type, [{"str": UPGRADED}])


def _star(request):
    """The asked star of Aries (u32 constellation, u32 id), or None."""
    constellation, star_id = _asked_u32(request, 0), _asked_u32(request, 4)
    return star_id if constellation == 1 and star_id in STAR_DETAILS else None


def _star_body(star_id, level):
    name, text, next_text, gold, diamonds = STAR_DETAILS[star_id]
    return [{"str": name}, {"u32": level}, {"u32": STAR_MAX}, {"str": text}, {"str": next_text}, {"u32": gold},
            {"u32": diamonds}]


def _star_detail(state, request, reply_type):
    star_id = _star(request)
    with state.lock:
        level = _own(state)["stars"].get(star_id)
    if level is None:
        state.refuse(reply_type, NO_SUCH_STAR)
        return
    state.send_body(reply_type, _star_body(star_id, level))


def _star_raise(state, request, reply_type):
    star_id = _star(request)
    with state.lock:
        stars = _own(state)["stars"]
        level = stars.get(star_id)
        gold, diamonds = STAR_DETAILS[star_id][3:5] if level is not None else (0, 0)
        refusal = None
        if level is None:
            refusal = NO_SUCH_STAR
        elif level >= STAR_MAX:
            refusal = PEAK
        elif state.wallet.get("gold", 0) < gold:
            refusal = NO_GOLD_STAR
        elif state.wallet.get("diamonds", 0) < diamonds:
            refusal = NO_DIAMONDS
        else:
            state.pay("gold", gold)
            state.pay("diamonds", diamonds)
            stars[star_id] = level + 1
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    state.send(reply_type, b"")
    if gold:
        state.money_push("gold", -gold)
    if diamonds:
        state.money_push("diamonds", -diamonds)


OWN_OPERATIONS = {"node": _node, "raise": _raise, "star_detail": _star_detail, "star_raise": _star_raise}


def run(state, action, request, reply_type):
    what = action.get("what")
    if what not in OWN_OPERATIONS:
        raise ValueError("the soul menu has no operation %r" % what)
    return OWN_OPERATIONS[what](state, request, reply_type)


def items(state, what):
    """"tree": 0x3381's body; "aries": 0x7a04's for Aries; both as the
    session has them."""
    with state.lock:
        data = _own(state)
        if what == "tree":
            body = tree()
            body[0] = {"u32": data["soul_exp"]}
            at = 5
            for node in TREE:
                # column, row, id, name, icon, then the level.
                body[at + 5] = {"u8": data["tree"][node[2]]}
                at += 9
            return body
        if what == "aries":
            stars = [(i, st, data["stars"].get(i, v)) for i, st, v in ARIES_STARS]
            body = [{"u32": 1}, {"u32": 1}] + star_entries(stars, False) + [{"u32": STAR_MAX},
                                                                              {"u16": len(ARIES_LINES)}]
            body += [{"str": line} for line in ARIES_LINES]
            return body + [{"str": ARIES_TEXT}, {"u8": 0}]
    raise ValueError("the soul menu holds no list %r" % what)


def value(state, name):
    raise ValueError("the soul menu holds no value %r" % name)


def merge(into):
    """Appends the soul menu's, the soul stones', the divining window's and
    the tower frame's replies to a world script's lists."""
    extend(into, replies())
    extend(into, stone_replies())
    extend(into, tower_replies())
    # Ahead of the tower's own answer, which draws the mark.
    into.setdefault("0x4330", [])[:0] = reward_mark()
    extend(into, tip_replies())
    extend(into, blood_soul_replies())
    return extend(into, card_op_replies())


def _reenter():
    import world_events
    return world_events.map_entry(0)


PUSHES = {"reenter": _reenter}


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
