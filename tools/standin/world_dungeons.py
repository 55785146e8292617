"""The sample world's dungeon window answers, merged into world.py's script
with --dungeons (tools/run.sh passes it for make run).

Written from the wire layouts of the dungeon messages:
  0x4323 energy             -> 0x4324: u32 the account's energy (4 at
                               first), u32 max 10, u32 the seconds left to
                               the next point on the account's clock (a
                               point each 95 s, the settings' "dungeon
                               energy" event seconds if set; 0 when full),
                               u32 1 point a time; a point's time run, the
                               point is there (up to 10), on the list and
                               the legion tab too
  0x4300 list, u32 tab      -> 0x4301: u32 n, n dungeons (u16 id, name,
                               u32 picture, u32 power, u32 level, u32 open,
                               u32 close, u32 used, u32 total, u32 extra,
                               u32 value, u32 stars, u32 low, u32 high,
                               u8 mark, u8 cleared, u32 pack, text), i32
                               active -1, u32 energy, u32 max, u32 power
                               (the world's 0x3518 power as the gear
                               worn makes it, else 4200),
                               u8 buy 1, u8 clear 1, name, u32 mode;
                               tab 0 mode 0, tab 1 mode 2, tab 2 mode 1
                               (then u8 0, u8 used, u8 total, u8 extra, u8 0,
                               two bytes a dungeon, u8 gift), tab 3 mode 0
  0x431b energy price       -> 0x431c: the price question
  0x431d buy energy         -> 0x431e: u32 the new energy (5 more, at
                               most 10: the account's, on 0x4324 and the
                               list too), a text, the 20 diamonds PRICE names
                               taken; refused with why when full or short
  0x431f quick clear, u32 id -> 0x4320: empty (Moss Cave), else refused with
                               a text
  0x4321 drops, u32 id      -> 0x4322: u32 5 drops (u32 item, name, u8
                               quality, u32 icon), u32 2 skills (u32 id,
                               u16 icon, u16 level, u32 value, two texts)
  0x2b50 goods detail, u32 a drop's or a floor reward's item -> 0x2b51: that item's detail
  0x3317 u32 skill, u32 level -> 0x3318: that drop skill's detail, as the
                               skill windows' (world_skills.describe); it
                               fires at once
  0x4306 leave in progress  -> 0x4307: empty
  0x7901 legion dungeons    -> 0x7902: u32 the account's energy, u32 of 10
                               (the bar the window draws as the dungeon
                               energy, as on 0x4324 and 0x4301), u32 2
                               dungeons (u32 id, name, u32 drop, ten u32,
                               u8 settable, help text, u32 picture);
                               the settable one's hour and minute those
                               the settings (0x7908) read, as saved
  0x7903 enter legion one   -> 0x7904: u32 1800, the seconds the
                               under-city stays open (counted down on the
                               HUD's strip); the under-city's own map
                               (map 2, scene kind 19, "Vaults", cell
                               6,13), the sample map's units on its floor
                               In a live world, when those seconds have
                               run (the "undercity" event clock), the run's
                               end if the player is still there: 0x4317
                               (u8 cleared 1, score 1260, kills 24, grades
                               4 and 4, eight bonuses, experience 3600,
                               gold 240) with its experience and gold
                               given and a clear and its score on the
                               account's legion dungeon record (0xd0a1),
                               and 6.5 s later the dungeon's card
                               offer (0x430a) and flips
  0x7905 leave the under-city (the HUD's function menu) -> 0x7906: empty;
                               the sample map as the player left it, its
                               units (world_events.home); the run's end
                               forfeited
  0xd030 enter, u32 id, u32 mode, u8 0 -> one of the dungeon's entries
                               taken (the list's used count is the
                               account's; the settings' challenge value 7
                               enters Frost Hollow's challenge mode and
                               takes one of Frost Hollow's); with none left (used reaching
                               total + extra, total not 0) 0x430e flag 1 and
                               why, and nothing below; else 0x9001: the sample map again as a
                               dungeon (scene kind 1) under the dungeon's
                               own map name and number (world_maps.py's
                               chosen_as), then its units; the
                               next arrival request (0x3417, sent on the map)
                               also gets the run's end: 0x4317 (u8 cleared 1, u32 score,
                               u32 kills, u32 grade 5 (S), u32 grade 3 (B),
                               eight u32 bonuses, u32 experience, u32 gold)
                               with the sheet's experience (0x3505) and gold
                               (0x350c) given, once a run (while no tower
                               floor was entered since: the last entry's
                               end comes, on the same link too),
                               and, 6.5 s later (the sheet shown), 0x430a the
                               card-flip offer: u32 30 s first phase, u32
                               30 s free phase (together the 60 s the
                               cards' clock counts), u32 10 s more to
                               leave, u8 4 slots (u8 kind, u32 cost: free, gold 100,
                               diamonds 20, gold 300), u8 0 (no flip limit)
  0x430b flip, u8 card      -> first the flip's price taken by its slot
                               (world_card_flip.py; refused short of it),
                               then 0x430c: a lead text, caption, u8 card, u8
                               quality, u16 icon, u32 0, u16 count, item name,
                               u32 the flipping role (the asking role's own:
                               one answer per sample role), then the card's
                               item and count in the bag (0x2504), all of it
                               or none: a card the bag has no room for is
                               refused (flag 1, "The bag is full.") before
                               its price, and stays down; card 12
                               is refused with a text; every card turns up
                               one of the drop list's items. In a team's
                               run a card is the run's: told to the run's
                               other players, refused to them after
                               (world_card_flip.py)
  0x4318 card detail, u8    -> 0x4319: the item detail of the card's item
  0x4330 tower              -> 0x4331: u16 entries left (2 at first, the
                               account's, one fewer for each floor entered,
                               never below 0), u16 3, u8 tip 0,
                               u8 2 groups (u8 kind, name, u8 floors: u32 id,
                               name, u32 picture, u8 state, status text)
  0x4332 floor, u32 id      -> 0x4333: u32 id, name, u16 monsters and u32
                               gold (the kills and gold of its sheet),
                               extra text, note, u32 cost 30, u8 rewards
                               (u32 item, name, u8 quality, u32 count:
                               FLOOR_REWARDS); floor 4 is refused with a
                               text
  0x4336 enter floor, u32 id -> with an entry left it takes one; with none
                               the extra entry's 30 diamonds once (short of
                               them 0x4337 flag 1 "Not enough diamonds." and
                               nothing else); then 0x4337: empty; the
                               sample map as a dungeon (scene kind 1) under the
                               floor's own map name and number; the
                               next arrival request (0x3417) also gets 0x4338: u8 0 and the
                               tower's score (the bonus3 left out), its
                               experience and gold given and the floor's
                               rewards (0x4333's) in the bag, once a run,
                               all of them or none (without room for them
                               all 0x430e flag 1 and why: with --mail they
                               wait in the account's mailbox, a letter from
                               the tower holding them (world_mail.py), its
                               text saying so, with the unread count 0x4a04;
                               without a mailbox "The bag is full." and
                               that run's rewards are not given), and, 6.5 s
                               later, the same card-flip offer
  0x4370 settings, u32 id    -> 0x4371: u32 challenge value 7, u8 1 normal
                               goal, u8 4 challenge goals (u32 picture, text,
                               u8 reached, u8 n rewards: i32 item, i32 icon,
                               u8 quality, u16 count, u8 0, text), the
                               dungeon's name; dungeon 2 is refused (flag 1)
                               with a text
  0x4372 share rewards      -> 0x4373: u8 2 entries (title, text, u8 n
                               rewards as above)
  0x4374 share and claim    -> no answer; the account's first share puts
                               the first entry's rewards in the bag, its
                               third the second's (0x2504), once each and
                               all of them or none (a full bag pays later);
                               tab 2's gift (the list's last u8) is 1 while
                               a share still pays
  after the 0xd030 entry      0x4377: u8 3 challenge goals (name, text, u8
                               reached, four u32, u8 n rewards as above): the
                               first reached, the second with six rewards

  0x7907 legion settings    -> 0x7908: u32 current option, u32 0, u32 hour,
                               u32 minute (1, 20:30 until a member of
                               Dawnwatch, or the account outside it, saved
                               others), u32 2 options (u32 id, u32 value,
                               name)
  0x7909 save settings (u32 id, value, hour, minute) -> 0x790a: empty, and
                               the settings are those: Dawnwatch's for
                               every member (its record, world_legion.py),
                               else the account's; option 2
                               is refused with a text but to the legion's
                               commander, and so are an unknown option and
                               a time that is not one of the day
  0xd0a0 legion ranking     -> 0xd0a1: u32 4 entries (u32 rank, u32 player
                               id, name, u32 profession, u32 clears, u32
                               points), ranked by points (a tie by the
                               sample's order, the links' players by role
                               id): the sample's three members, the role
                               (its name and profession, unit 0x42) and
                               the other links' players in Dawnwatch, each
                               at his account's own record (a sample
                               account's 12 and 4700, one registered in
                               the run none), which each under-city run
                               played to its end raises by a clear and
                               its score

The dungeon events:
  after the 0xd030 entry, with the card-flip offer: 0x4379 u8 2 stars
  0x7903 enter legion one   -> 0x7904 (above), then 0x7921 the sacrifice
                               offer (unit id 0x11000000000000a1, u32 1
                               asks first, text)
  0x790b sacrifice, unit id -> 0x790c question 1 of 3 (unit ids, u32
                               answered, u32 3 questions, u32 20 s, u32
                               question id, question, four answers); the
                               account's series starts again from it
  0x790d answer (unit ids, u32 question id, "A".."D" or "ERROR")
                            -> 0x790e flag 0: u8 0 right / 1 wrong, u32 the
                               questions after it; right with some left,
                               the next question (0x790c); wrong (or the
                               time run out) ends the series, and so does
                               the last one right; an answer to no question
                               under way: 0x790e flag 1 "Too late." The
                               quiz gives and takes nothing
  among the timed offers (not with --still, world_state.py):
    0x6c60 the endless trial's join offer: u32 7 floors, u32 2 entries,
                               u32 50 gold (world_events.py answers 0x6c61)
  0x6900 the world boss     -> 0x9001: the sample map as the world boss's
                               (scene kind 14), its units and the boss
                               as the fight has him; 0x6906 the
                               ranking 2 s later (u32 3 rows: name, u32
                               rank, u32 damage, u32 colour 0xRRGGBB), and
                               4 s after it 0x6904 (u32 120,
                               "message<br/>title") and 0x6906 with two
                               rows; entered again by an account that saw
                               those two, its first ranking is those two;
                               each ranking with the links' players who
                               dealt the boss damage among its rows (one
                               fight for every link on the map: the
                               blows, the fall and its gold are
                               world_boss_together.py's)
  0x6902 leave the boss     -> 0x9001: the sample map as the player left
                               it, its units (world_events.home)

Run as a script it prints, one action a line, the pushes the play-through
sends where the sample world would wait for a dungeon's end or a minute:
"stars" (0x4379), "offer" (0x7921), "join" (0x6c60), "boss" (the world
boss's map entry, as 0x6900 answers), "ranking" (its first ranking) and
"bossnext" (the notice and the second ranking):
  python3 world_dungeons.py stars

With it the role belongs to the legion "Wolves" (role information 0x2101),
unless the legion's own answers (--legion) are on too: then the role has no
legion until it accepts Dawnwatch's invitation, as the legion window says.
"""

import copy
import math
import struct
import sys
import time

import world_base
import world_card_flip
from world_base import extend, item_template, own_power, success, u32_hex
import world_map
import world_maps
import world_skills

LEGION = "Wolves"
POWER = 4200
# id, name, picture, power, level, open, close, used, total, extra, value,
# stars, low, high, marked, cleared, pack, bonus text
NORMAL = [
    (1, "Moss Cave", 1, 1200, 5, 8, 22, 1, 3, 0, 120, 3, 5, 15, 0, 1, 0, "Gold +10%"),
    (2, "Bandit Fort", 2, 4200, 10, 8, 22, 0, 3, 1, 300, 4, 10, 20, 1, 0, 0, "Gems twice"),
    (3, "Old Crypt", 3, 6800, 12, 18, 24, 0, 2, 0, 450, 5, 12, 25, 0, 0, 0, "A rare ring"),
    (4, "Dragon Lair", 4, 9000, 40, 20, 24, 0, 1, 0, 900, 5, 40, 60, 0, 0, 0, "The dragon's hoard"),
]
HERO = [
    (11, "Hero Keep", 2, 3000, 10, 0, 24, 0, 0, 0, 500, 4, 10, 30, 0, 0, 0, "Hero seals"),
    (12, "Hero Tomb", 3, 3900, 12, 0, 24, 0, 0, 0, 700, 5, 12, 30, 0, 0, 0, "Hero seals"),
]
THIRD = [(21, "Frost Hollow", 5, 2400, 12, 10, 20, 1, 2, 0, 200, 2, 12, 18, 0, 0, 0, "Ice shards")]
FOURTH = [(31, "Festival Maze", 4, 1000, 1, 0, 24, 0, 5, 0, 50, 1, 1, 99, 0, 0, 0, "Sweets")]
# item, name, quality, icon
DROPS = [(1001, "Iron Sword", 2, 1001), (1101, "Leather Vest", 1, 1101), (5001, "Ruby", 3, 3),
         (1201, "Ember Blade", 5, 1), (5002, "Topaz", 4, 5002)]
# The drops' kinds in their detail (1 equipment, 3 a gem).
DROP_KINDS = {1001: 1, 1101: 1, 5001: 3, 1201: 1, 5002: 3}
# skill, icon, level, value, two texts
SKILLS = [(951, 951, 3, 40, "Fire Wave", "Burns all near"), (952, 952, 2, 25, "Stone Skin", "Guards a while")]
# id, name, drop, level, hour, minute, stars, low, high, used, total, value,
# settable, help, picture
LEGION_CITIES = [
    (101, "Wolf Den", 2, 10, 20, 30, 3, 10, 30, 0, 1, 800, 1, "Hold the den for ten minutes.", 4),
    (102, "Moon Altar", 3, 12, 21, 0, 5, 12, 40, 1, 1, 1200, 0, "Light the altar before the moon sets.", 3),
]
ENERGY_BOUGHT, ENERGY_DIAMONDS = 5, 20
ENERGY_AT_START, ENERGY_MAX = 4, 10
# The seconds one point of energy takes to come back, and the points it
# brings.
ENERGY_SECONDS, ENERGY_POINTS = 95, 1
ENERGY_FULL = "Your dungeon energy is full."
NO_ATTEMPTS = "No entries are left today."
PRICE = "Buy %d energy for %d diamonds?" % (ENERGY_BOUGHT, ENERGY_DIAMONDS)
BOUGHT = "Energy bought."
CLEAR_REFUSED = "This dungeon cannot be cleared at once."
NO_SUCH_SKILL = "That skill is not known here."
NO_DUNGEONS = "No dungeons are open on this tab."
REWARD_GONE = "That reward is no longer there."
NO_SUCH_FLOOR = "That floor does not exist."
# The run's end: score, kills, grades (5 is S), eight bonuses, experience,
# gold.
SCORE = (1840, 36, 5, 3, (15, 10, 5, 20, 8, 0, 12, 6), 5400, 320)
TOWER_SCORE = (960, 12, 4, 4, (10, 5, 0, 10, 0, 5, 5), 2600, 150)
# Seconds of the two phases and to leave; the price slots (kind, cost).
REWARD = (30, 30, 10, [(0, 0), (1, 100), (2, 20), (1, 300)], 0)
REWARD_AFTER_MS = 6500
# card -> caption, quality, icon, count, item name
# The card's icon is its item's own; each is one of the drop list's, which
# names what a run can bring.
CARD_ITEMS = ("Iron Sword", "Ruby", "Leather Vest", "Topaz", "Ember Blade", "Iron Sword")
# A card is of the quality of the item it turns up.
CARDS = {n: ("Card %d" % n, (2, 3, 1, 4, 5, 2)[n % 6], world_base.item_icon(CARD_ITEMS[n % 6]), (1, 2, 5)[n % 3],
             CARD_ITEMS[n % 6]) for n in range(1, 13)}
CARD_REFUSED = "That card is already being turned."
REFUSED_CARD = 12
# The tower's groups (its window's pages), each named after the floors it
# holds; a floor: id, name, picture, state (0 locked, 1 open, 2 cleared),
# status.
TOWER_FLOORS = [[(1, "Floor 1", 1, 2, "Cleared"), (2, "Floor 2", 2, 2, "Cleared"),
                 (3, "Floor 3", 3, 1, "Open"), (4, "Floor 4", 4, 0, "Sealed")],
                [(5, "Floor 5", 5, 0, "Locked"), (6, "Floor 6", 6, 0, "Locked")]]


def floors_heading(floors):
    """The page's title: the first and the last floor it shows."""
    first, last = floors[0][0], floors[-1][0]
    return "Floor %d" % first if first == last else "Floors %d-%d" % (first, last)


TOWER = [(floors_heading(floors), floors) for floors in TOWER_FLOORS]
# The entries a tower starts with (the account's: each floor entered takes
# one) and its allowance; with none left a floor's entry costs the extra
# entry its detail names, in diamonds.
TOWER_ENTRIES = (2, 3)
FLOOR_EXTRA_COST = 30
NO_DIAMONDS = "Not enough diamonds."
# What a floor's detail lists and its clearing hands over: item, name,
# quality, count.
FLOOR_REWARDS = [(8302, "Tower Chest", 3, 1), (5001, "Ruby", 3, 2)]
# The item kinds of what a run hands over (1 equipment, 3 a gem, 0 a chest).
REWARD_KINDS = {**DROP_KINDS, 8302: 0}
FLOOR_REFUSED = "Floor 4 is sealed until the next season."
# The goal windows: reward items (item, icon, quality, count), the settings'
# goals (picture, text, reached, rewards), the share rewards (title, text,
# rewards) and the challenge goals pushed after an entry (name, text,
# reached, four numbers, rewards).
GOAL_REWARDS = [(1001, 1001, 2, 1), (5001, 3, 3, 2), (1101, 1101, 1, 1), (5002, 5002, 4, 5), (1201, 1, 5, 1),
                (1001, 1001, 2, 3)]
CHALLENGE_VALUE = 7
# The settings' challenge value is the entry of Frost Hollow's challenge
# mode: its run takes one of Frost Hollow's own entries.
CHALLENGE_OF = {CHALLENGE_VALUE: 21}
SETTING_REFUSED_ID = 2
SETTING_REFUSED = "Bandit Fort has no challenge settings."
NORMAL_GOALS = [(5, "Clear the dungeon", 1, GOAL_REWARDS[:2])]
SETTING_NAME = "Frost Hollow"
# title, text, rewards, the share (of the account's) that pays them
SHARES = [("Share with a friend", "Both of you get a gift", GOAL_REWARDS[:2], 1),
          ("Share three times", "A bigger gift", GOAL_REWARDS[2:5], 3)]
GOALS = [("Swift run", "Clear it in five minutes", 1, (5, 5, 1, 1), GOAL_REWARDS[:3]),
         ("Untouched", "Take no hit from the boss", 0, (0, 1, 0, 3), GOAL_REWARDS),
         ("Boss hunter", "Defeat all three bosses", 0, (1, 3, 0, 0), GOAL_REWARDS[3:4])]
# The settings' challenge goals are the goals the run then lists (the same
# text, state and rewards; pictures 1 to 3), and a fourth the settings leave
# out, as they show three.
CHALLENGE_GOALS = ([(n, text, reached, rewards) for n, (_name, text, reached, _numbers, rewards)
                    in enumerate(GOALS, 1)] + [(4, "Clear it alone", 0, GOAL_REWARDS[:1])])


def dungeon(d):
    (i, name, picture, power, level, opens, closes, used, total, extra, value, stars, low, high, marked, cleared,
     pack, bonus) = d
    return ([{"u16": i}, {"str": name}, {"u32": picture}, {"u32": power}, {"u32": level}, {"u32": opens},
             {"u32": closes}, {"state": "module:%s:used:%d" % (MODULE, i), "as": "u32"}, {"u32": total},
             {"u32": extra}, {"u32": value}, {"u32": stars},
             {"u32": low}, {"u32": high}, {"u8": marked}, {"u8": cleared}, {"u32": pack}, {"str": bonus}])


def city_list(dungeons, mode, shared=(0, 0, 0), power=POWER):
    body = [{"u32": len(dungeons)}]
    for d in dungeons:
        body += dungeon(d)
    # The power a body item (the hero's as the gear worn makes it) or a figure.
    power = power if isinstance(power, dict) else {"u32": power}
    body += [{"u32": 0xFFFFFFFF}, {"state": "module:%s:energy" % MODULE, "as": "u32"}, {"u32": ENERGY_MAX}, power,
             {"u8": 1}, {"u8": 1}, {"str": ""},
             {"u32": mode}]
    if mode == 1:
        body += [{"u8": 0}, {"u8": shared[0]}, {"u8": shared[1]}, {"u8": shared[2]}, {"u8": 0}]
        for n, _d in enumerate(dungeons):
            body += [{"u8": 1}, {"u8": n + 1}]
        # The share's gift shows while a share of the account still pays.
        body += [{"state": "module:%s:gift" % MODULE, "as": "u8"}]
    return body


def drops():
    body = [{"u32": len(DROPS)}]
    for item, name, quality, icon in DROPS:
        body += [{"u32": item}, {"str": name}, {"u8": quality}, {"u32": icon}]
    body += [{"u32": len(SKILLS)}]
    for skill, icon, level, value, one, two in SKILLS:
        body += [{"u32": skill}, {"u16": icon}, {"u16": level}, {"u32": value}, {"str": one}, {"str": two}]
    return body


def drop_details():
    """The goods detail (0x2b50, u32 template) of each drop and each floor
    reward, so that a drop's or a reward's popup shows the item tapped."""
    import world_items
    out = [dict(success("0x2b51", world_items.detail(name, DROP_KINDS[item], quality, icon=icon)),
                if_body=u32_hex(item)) for item, name, quality, icon in DROPS]
    # A floor's rewards that are no drop: the floor detail's places open them.
    dropped = {item for item, _name, _quality, _icon in DROPS}
    return out + [dict(success("0x2b51", world_items.detail(name, REWARD_KINDS[item], quality)), if_body=u32_hex(item))
                  for item, name, quality, _count in FLOOR_REWARDS if item not in dropped]


def legion_list():
    # The window draws this bar as the dungeon energy: the account's own.
    body = [{"state": "module:%s:energy" % MODULE, "as": "u32"}, {"u32": ENERGY_MAX}, {"u32": len(LEGION_CITIES)}]
    for c in LEGION_CITIES:
        i, name, drop = c[0], c[1], c[2]
        numbers = c[3:12]
        settable, help_text, picture = c[12], c[13], c[14]
        numbers = [{"u32": n} for n in numbers]
        if settable:
            # The settings' time of day is when this one opens: the
            # legion's saved hour and minute (an outsider's own).
            numbers[1:3] = [{"state_items": "module:%s:legion opening" % MODULE}]
        body += [{"u32": i}, {"str": name}, {"u32": drop}] + numbers
        body += [{"u8": settable}, {"str": help_text}, {"u32": picture}]
    return body


def score(values, tower=False):
    value_a, value_b, grade_a, grade_b, bonuses, value_c, value_d = values
    body = [{"u8": 0 if tower else 1}, {"u32": value_a}, {"u32": value_b}, {"u32": grade_a}, {"u32": grade_b}]
    return body + [{"u32": b} for b in bonuses] + [{"u32": value_c}, {"u32": value_d}]


def reward_offer():
    first, second, delay, slots, most = REWARD
    body = [{"u32": first}, {"u32": second}, {"u32": delay}, {"u8": len(slots)}]
    for kind, cost in slots:
        body += [{"u8": kind}, {"u32": cost}]
    return body + [{"u8": most}]


def card_offer():
    """The card offer, its flips' prices counted from the first slot again."""
    return (world_card_flip.offer_actions() + [success("0x430a", reward_offer())]
            + world_card_flip.after_offer_actions())


def reward_goods(rewards):
    """The pieces of rewards ((template, count, quality) each) as the bag
    takes them: equipment a piece a cell, the rest on one stack."""
    goods = []
    for template, count, quality in rewards:
        name, icon = world_base.ITEMS[template]
        kind = REWARD_KINDS[template]
        goods += [[template, n, name, kind, quality, icon] for n in ([1] * count if kind == 1 else [count])]
    return goods


def handed_over(rewards, reply, body=None):
    """A reward put in the bag as one hand-over: its first piece bought for
    nothing, the rest in its "then", so it goes whole or not at all; the
    answer (a body of `reply`) only when it went, else `reply` refuses it
    with the bag full."""
    goods = reward_goods(rewards)
    first = {"do": "world", "op": "buy", "price": 0, "item": goods[0], "reply": reply,
             "then": [{"do": "world", "op": "buy", "price": 0, "item": g} for g in goods[1:]]}
    if body is not None:
        first["body"] = body
    return first


def card_goods(number):
    """What an own turned card puts in the bag."""
    _caption, quality, _icon, count, name = CARDS[number]
    return reward_goods([(item_template(name), count, quality)])


def card(number, owner):
    caption, quality, icon, count, name = CARDS[number]
    return [{"str": ""}, {"str": caption}, {"u8": number}, {"u8": quality}, {"u16": icon}, {"u32": 0},
            {"u16": count}, {"str": name}, {"u32": owner}]


def own_roles():
    return [role[0] for role in world_base.played_roles()]


def flips():
    """Each card's answers, after its price is taken (world_card_flip.py)
    and only when it was."""
    paid = {"if_state": world_card_flip.PAID}
    out = [world_card_flip.flip_action()]
    for n in range(1, 13):
        if n == REFUSED_CARD:
            out.append(success("0x430c", [{"str": CARD_REFUSED}], 1, if_body="%02x" % n))
            continue
        _caption, quality, _icon, count, name = CARDS[n]
        for role in own_roles():
            # The card shows only with its item in the bag.
            out.append(dict(handed_over([(item_template(name), count, quality)], "0x430c", card(n, role)),
                            if_body="%02x" % n, if_role=role, **paid))
    # A team run's card, to its other players (world_card_flip.py).
    return out + [world_card_flip.told_action()]


def card_details():
    import world_items
    # A card's pop-up tells the stack the card hands over.
    return [success("0x4319", world_items.detail(CARDS[n][4], 6, CARDS[n][1], count=CARDS[n][3]),
                          if_body="%02x" % n) for n in range(1, 13)]


def tower():
    total = TOWER_ENTRIES[1]
    body = [{"state": "module:%s:tower left" % MODULE, "as": "u16"}, {"u16": total}, {"u8": 0}, {"u8": len(TOWER)}]
    for kind, (name, floors) in enumerate(TOWER):
        body += [{"u8": kind}, {"str": name}, {"u8": len(floors)}]
        for i, floor_name, picture, state, status in floors:
            body += [{"u32": i}, {"str": floor_name}, {"u32": picture}, {"u8": state}, {"str": status}]
    return body


def floor_details():
    out = []
    for _group, floors in TOWER:
        for i, name, _picture, state, _status in floors:
            if i == 4:
                out.append(success("0x4333", [{"str": FLOOR_REFUSED}], 1, if_body=u32_hex(i)))
                continue
            rewards = FLOOR_REWARDS
            # The kills and gold the floor's sheet then shows.
            kills, gold = TOWER_SCORE[1], TOWER_SCORE[-1]
            body = [{"u32": i}, {"str": name}, {"u16": kills}, {"u32": gold},
                    {"str": "Double rewards today"}, {"str": "Bosses grow stronger each floor"},
                    {"u32": FLOOR_EXTRA_COST},
                    {"u8": len(rewards)}]
            for item, item_name, kept, more in rewards:
                body += [{"u32": item}, {"str": item_name}, {"u8": kept}, {"u32": more}]
            out.append(success("0x4333", body, if_body=u32_hex(i)))
    return out


def reward_items(rewards):
    body = [{"u8": len(rewards)}]
    for item, icon, quality, count in rewards:
        body += [{"u32": item}, {"u32": icon}, {"u8": quality}, {"u16": count}, {"u8": 0}, {"str": ""}]
    return body


def settings():
    body = [{"u32": CHALLENGE_VALUE}]
    for goals in (NORMAL_GOALS, CHALLENGE_GOALS):
        body += [{"u8": len(goals)}]
        for picture, text, reached, rewards in goals:
            body += [{"u32": picture}, {"str": text}, {"u8": reached}] + reward_items(rewards)
    return body + [{"str": SETTING_NAME}]


def shares():
    body = [{"u8": len(SHARES)}]
    for title, text, rewards, _nth in SHARES:
        body += [{"str": title}, {"str": text}] + reward_items(rewards)
    return body


def challenge_goals():
    body = [{"u8": len(GOALS)}]
    for name, text, reached, numbers, rewards in GOALS:
        body += [{"str": name}, {"str": text}, {"u8": reached}] + [{"u32": n} for n in numbers]
        body += reward_items(rewards)
    return body


def replies(power=POWER):
    lists = []
    for tab, dungeons, mode in ((0, NORMAL, 0), (1, THIRD, 2), (2, HERO, 1), (3, FOURTH, 0)):
        shared = (2, 3, 1) if mode == 1 else (0, 0, 0)
        lists.append(dict(success("0x4301", city_list(dungeons, mode, shared, power)), if_body=u32_hex(tab)))
    return {
        "0x4323": [success("0x4324", [{"state": "module:%s:energy" % MODULE, "as": "u32"}, {"u32": ENERGY_MAX},
                                      {"state": "module:%s:energy left" % MODULE, "as": "u32"},
                                      {"u32": ENERGY_POINTS}])],
        "0x4300": lists,
        "0x431b": [success("0x431c", [{"str": PRICE}])],
        "0x431d": [{"do": "world", "op": "module", "module": MODULE, "what": "buy energy", "reply": "0x431e",
                    "price": ENERGY_DIAMONDS, "currency": "diamonds"}],
        "0x431f": [dict(success("0x4320", []), if_body=u32_hex(1)),
                   dict(success("0x4320", [{"str": CLEAR_REFUSED}], 1), unless_body=u32_hex(1))],
        "0x4321": [success("0x4322", drops())],
        "0x3317": [success("0x3318", world_skills.describe(skill, one, icon, level, level, two, world_skills.AT_ONCE,
                                                           [two]),
                           if_body=u32_hex(skill)) for skill, icon, level, _value, one, two in SKILLS],
        "0x4306": [success("0x4307", [])],
        "0x7901": [success("0x7902", legion_list())],
        "0x7903": [success("0x7904", [{"u32": UNDER_CITY_SECONDS}])] + under_city_map() + [
            {"do": "world", "op": "module", "module": MODULE, "what": "under-city clock"}],
        "0x7905": [{"do": "cancel", "key": UNDER_CITY_END}, success("0x7906")] + way_home(),
        "0x430b": flips(),
        "0x4318": card_details(),
        "0x4330": [success("0x4331", tower())],
        "0x4332": floor_details(),
        "0x4370": [dict(success("0x4371", [{"str": SETTING_REFUSED}], 1), if_body=u32_hex(SETTING_REFUSED_ID)),
                   dict(success("0x4371", settings()), unless_body=u32_hex(SETTING_REFUSED_ID))],
        "0x4372": [success("0x4373", shares())],
        "0x4374": [{"do": "world", "op": "module", "module": MODULE, "what": "share"}],
    }


SCENE_KIND_AT = 6
LEGION_NAME_AT = 18
UNIT_TYPES = ("0x9002", "0x9003", "0x900e", "0x9006")


def own_maps(entry, places):
    """The map entry actions `entry` once for each of `places` ((id, name):
    the dungeon or floor id a request's body starts with, the name its
    window lists), under the name and number of the map that name leads
    to; a request naming none of them keeps `entry` as it is."""
    out, ids = [], []
    for place_id, name in places:
        m = world_maps.chosen_as(name)
        for action in entry:
            named = dict(copy.deepcopy(action), if_body=u32_hex(place_id))
            named["body"][MAP_ID_AT] = {"u16": m.id}
            named["body"][MAP_NAME_AT] = {"str": m.name}
            out.append(named)
        ids.append(u32_hex(place_id))
    return out + [dict(copy.deepcopy(a), unless_body=ids) for a in entry]


def merge(into, own_legion=True, mail=False):
    extend(into, replies(own_power(into, POWER)))
    # The world's one goods sample answers every other template.
    drops = [u32_hex(item) for item in sorted({d[0] for d in DROPS} | {r[0] for r in FLOOR_REWARDS})]
    for action in into.get("0x2b50", []):
        kept = action.get("unless_body", [])
        action["unless_body"] = (kept if isinstance(kept, list) else [kept]) + drops
    extend(into, {"0x2b50": drop_details()})
    entry = into.get("0x2006", [])
    for action in entry:
        if own_legion and action.get("type") == "0x2101":
            action["body"][LEGION_NAME_AT] = {"str": LEGION}
    # Entering a dungeon: the sample map again, as a dungeon, with its units,
    # under the dungeon's own map name and number.
    dungeon_map = [copy.deepcopy(a) for a in entry if a.get("type") == "0x9001"]
    for action in dungeon_map:
        action["body"][SCENE_KIND_AT] = {"u8": 1}
    floor_map = own_maps(dungeon_map, [(f[0], f[1]) for _group, floors in TOWER for f in floors])
    dungeon_map = own_maps(dungeon_map, [(d[0], d[1]) for d in NORMAL + HERO + THIRD + FOURTH] +
                           [(value, _dungeon_row(d)[1]) for value, d in CHALLENGE_OF.items()])
    units = [copy.deepcopy(a) for a in entry if a.get("type") in UNIT_TYPES]
    let_in = {"if_state": ENTERED}
    into.setdefault("0xd030", []).extend(
        [{"do": "world", "op": "module", "module": MODULE, "what": "enter", "reply": ENTRY_REFUSED}] +
        [dict(a, **let_in) for a in dungeon_map + units + [success("0x4377", challenge_goals())]] +
        # The run is his, a team's leader's shared with the mates who follow.
        [dict({"do": "world", "op": "module", "module": "world_team_dungeon", "what": "run"}, **let_in)])
    # A floor entered after a dungeon is the last entry: the dungeon's end
    # is not its end. A refused entry leads nowhere.
    let_floor = {"if_state": FLOOR_LET_IN}
    into.setdefault("0x4336", []).extend(
        [{"do": "world", "op": "module", "module": MODULE, "what": "floor", "reply": "0x4337"}] +
        [dict(a, **let_floor) for a in [success("0x4337", [])] + floor_map])
    into.setdefault(ARRIVAL, []).extend(run_end(mail))
    extend(into, legion_window_replies())
    extend(into, event_replies())
    return into


# A floor's rewards the bag had no room for, as the mail keeps them.
FLOOR_MAIL_FROM = "The Tower"
FLOOR_MAIL_TITLE = "A floor's rewards"
FLOOR_MAIL_TEXT = "Your bag was full when you cleared the floor: its rewards wait here for you to take."
FLOOR_IN_MAIL = "The bag is full: the floor's rewards wait in your mail."


def floor_mail(goods):
    """The mail's keeping of a floor's rewards ((template, count, quality)
    each), refused as the dungeon refuses, with where they wait."""
    return {"do": "world", "op": "module", "module": "world_mail", "what": "keep", "reply": ENTRY_REFUSED,
            "goods": reward_goods(goods), "from": FLOOR_MAIL_FROM, "title": FLOOR_MAIL_TITLE,
            "text": FLOOR_MAIL_TEXT, "refusal": FLOOR_IN_MAIL}


# The request the client sends once it stands on a map: the run's end is
# pushed with its answers, so the score reaches the map it was won on.
ARRIVAL = "0x3417"


def run_end(mail=False):
    """After a dungeon's entry (and no floor's) the dungeon's score, after a
    floor's entry the floor's; then, the sheet shown, the card offer. With
    `mail` a floor's rewards the bag has no room for wait in the mail."""
    dungeon = {"seen": "0xd030", "if_state": ENTERED}
    floor = {"seen": "0x4336", "if_state": FLOOR_LET_IN}
    out = []
    # The arrival request has no answer of its own: a floor's reward the
    # bag cannot take is refused with the dungeon's refusal, and waits in
    # the mail where the world has one (a floor pays once an entry).
    floor_goods = [(item, count, quality) for item, _name, quality, count in FLOOR_REWARDS]
    floor_items = [handed_over(floor_goods, ENTRY_REFUSED)]
    if mail:
        floor_items[0]["unfit"] = [floor_mail(floor_goods)]
    for sheet, values, items, when in ((success("0x4317", score(SCORE)), SCORE, [], dungeon),
                                       (success("0x4338", score(TOWER_SCORE, tower=True)), TOWER_SCORE, floor_items,
                                        floor)):
        exp, gold = values[-2:]
        given = [{"do": "world", "op": "exp", "amount": exp},
                 {"do": "world", "op": "gain", "currency": "gold", "amount": gold}] + items
        out += [dict(sheet, **when)] + [dict(a, **when) for a in given] + [
            dict({"do": "sleep", "ms": REWARD_AFTER_MS}, **when)] + [dict(a, **when) for a in card_offer()]
    # The dungeon's stars come with its card offer.
    out.append(dict(stars(), **dungeon))
    return out


# The legion tab's settings and ranking.
SETTINGS_NOW = (1, 0, 20, 30)
SETTINGS_OPTIONS = ((1, 10, "Normal: for every member"), (2, 20, "Hard: level 30 and up"))
SETTINGS_REFUSED = "Only the commander may choose the hard dungeon."
# The own player's unit id (its low word) in world.json's map entry.
OWN_UNIT = 0x42
# The role's own row names it as the session does.
OWN = ({"state": "name"}, {"state": "profession", "as": "u32"})
# (rank, the roster's member or the own row, clears, points): Dawnwatch's
# own members as its member list has them (world_legion_manage.py); the own
# row's figures are a sample account's record.
RANKING = ((1, 1, 14, 5200), (2, OWN, 12, 4700), (3, 2, 9, 3100), (4, 3, 6, 1800))
# The account's legion dungeon record (its counters, kept over logins): a
# sample account's is the sample's own row until it plays; an account
# registered in the run starts with none (NEW_ACCOUNT_RECORD, world.py).
RECORD_KEYS = ("legion_dungeon_clears", "legion_dungeon_points")
SAMPLE_RECORD = next((clears, points) for _rank, who, clears, points in RANKING if who is OWN)
NEW_ACCOUNT_RECORD = {key: 0 for key in RECORD_KEYS}
NOT_A_TIME = "Choose a time of the day."
UNKNOWN_OPTION = "There is no such setting."
MODULE = "world_dungeons"


def legion_settings(state):
    """(option, second, hour, minute): a member of Dawnwatch's as the
    legion's record has them (its members' one), anyone else's as the
    account saved them."""
    import world_legion
    import world_legion_manage
    with state.lock:
        if world_legion_manage.in_dawnwatch(state):
            return tuple(world_legion.shared(state, lambda r: r.get(LEGION_KEY, list(SETTINGS_NOW))))
        return tuple(state.modules.get(MODULE, {}).get("legion settings", SETTINGS_NOW))


# Dawnwatch's record's entry of its dungeon settings (world_legion.py).
LEGION_KEY = "dungeon settings"


def commands_legion(state):
    """Whether the role commands its legion (Dawnwatch's position 0)."""
    import world_legion
    if not state.holds(world_legion.JOINED):
        return False
    import world_legion_manage
    return world_legion_manage.own_position(state) == 0


def save_legion_settings(state, request, reply_type):
    """0x7909: kept once they name an option (its value), a time of the day
    and, for the hard one, a commander: a member of Dawnwatch's on the
    legion's record (the hard one by the position it gives him, checked
    and kept at once), anyone else as the account's settings."""
    import struct
    import world_legion
    import world_legion_manage
    body = request[12:] if request is not None else b""
    if len(body) < 16:
        state.refuse(reply_type, UNKNOWN_OPTION)
        return
    option, value, hour, minute = struct.unpack_from("<IIII", body, 0)
    hard = option == SETTINGS_OPTIONS[1][0]
    if (option, value) not in [(o, v) for o, v, _name in SETTINGS_OPTIONS]:
        why = UNKNOWN_OPTION
    elif hour > 23 or minute > 59:
        why = NOT_A_TIME
    else:
        why = None
    kept = [option, SETTINGS_NOW[1], hour, minute]
    with state.lock:
        member = why is None and world_legion_manage.in_dawnwatch(state)
        if member:
            world_legion_manage.own_position(state)
            key = world_legion_manage.member_key(state)
    if member:
        def save(record):
            if hard and world_legion_manage.record_position(record, key) != world_legion_manage.COMMANDER:
                return SETTINGS_REFUSED
            record[LEGION_KEY] = kept
            return None
        why = world_legion.shared(state, save)
    elif why is None and hard and not commands_legion(state):
        why = SETTINGS_REFUSED
    elif why is None:
        with state.lock:
            state.modules.setdefault(MODULE, {})["legion settings"] = kept
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")


# The account's dungeon energy and runs: a purchase and a run stay done
# (after a map change and a login again), and a run takes one of the day's
# entries.
ENTERED = "module:%s:entered" % "world_dungeons"
FLOOR_LET_IN = "module:%s:floor let in" % "world_dungeons"
ENTRY_REFUSED = "0x430e"


def _own(state):
    return state.modules.setdefault(MODULE, {})


def _dungeon_row(dungeon_id):
    return next((d for d in NORMAL + HERO + THIRD + FOURTH if d[0] == dungeon_id), None)


def _world_time(state):
    """Seconds on the world's clock, one clock for every login of the run
    (a still world's stands at 0)."""
    return time.monotonic() * state.clock_speed


def _energy(state):
    """(energy, whole seconds to the next point) on the account's own
    clock (started when the energy is first told): each point's time run
    brings it, up to the most, the clock then stopped (0 seconds) until the energy is below the most again. The
    seconds are rounded up, so that a countdown run out finds its point."""
    every = float(state.event_seconds.get("dungeon energy", ENERGY_SECONDS))
    now = _world_time(state)
    with state.lock:
        own = _own(state)
        energy = int(own.get("energy", ENERGY_AT_START))
        if energy >= ENERGY_MAX or every <= 0:
            own.pop("energy since", None)
            return energy, 0
        since = own.setdefault("energy since", now)
        came = int((now - since) // every)
        if came > 0:
            energy = min(ENERGY_MAX, energy + came * ENERGY_POINTS)
            own["energy"], own["energy since"] = energy, since + came * every
            if energy >= ENERGY_MAX:
                own.pop("energy since", None)
                return energy, 0
        return energy, max(1, math.ceil(own["energy since"] + every - now))


def energy_now(state):
    return _energy(state)[0]


def used_now(state, dungeon_id):
    row = _dungeon_row(dungeon_id)
    with state.lock:
        runs = int(state.modules.get(MODULE, {}).get("runs", {}).get(str(dungeon_id), 0))
    return (row[7] if row is not None else 0) + runs


def value(state, name):
    if name == "energy":
        return energy_now(state)
    if name == "energy left":
        return _energy(state)[1]
    if name.startswith("used:"):
        return used_now(state, int(name[5:]))
    if name == "gift":
        return int(shares_made(state) < max(n for _t, _x, _r, n in SHARES))
    if name == "tower left":
        return tower_left(state)
    if name == "floor let in":
        with state.lock:
            return int(state.modules.get(MODULE, {}).get("floor let in", 1))
    if name == "entered":
        # The last entry asked for was a dungeon's, let in (a world without
        # one: yes); a tower floor's entry after it is the last one.
        with state.lock:
            return int(state.modules.get(MODULE, {}).get("entered", 1))
    raise ValueError("the dungeons hold no value %r" % name)


def buy_energy(state, action, request, reply_type):
    """0x431d: ENERGY_BOUGHT more (up to the most) for its diamonds once;
    refused with why when full or short of the diamonds."""
    now = energy_now(state)
    if now >= ENERGY_MAX:
        state.refuse(reply_type, ENERGY_FULL)
        return
    after = min(ENERGY_MAX, now + ENERGY_BOUGHT)
    paid = state.buy({"currency": action["currency"], "price": action["price"], "lacking": "Not enough diamonds.",
                      "body": [{"u32": after}, {"str": BOUGHT}]}, reply_type, request)
    if paid:
        # The clock keeps what it ran of the point; full, it stops.
        with state.lock:
            _own(state)["energy"] = after
            if after >= ENERGY_MAX:
                _own(state).pop("energy since", None)


def tower_left(state):
    with state.lock:
        used = int(state.modules.get(MODULE, {}).get("floors entered", 0))
    return max(0, TOWER_ENTRIES[0] - used)


def enter_floor(state, reply_type):
    """0x4336: a floor's entry takes one of the tower's entries; with none
    left its extra entry's diamonds once, refused with why when short (and
    then nothing of the floor follows)."""
    left = tower_left(state)
    paid = left > 0 or state.pay("diamonds", FLOOR_EXTRA_COST)
    with state.lock:
        own = _own(state)
        own["entered"] = 0
        own["floor let in"] = int(paid)
        if left > 0:
            own["floors entered"] = int(own.get("floors entered", 0)) + 1
    if not paid:
        state.refuse(reply_type, NO_DIAMONDS)
    elif left == 0:
        state.money_push("diamonds", -FLOOR_EXTRA_COST)


def enter(state, request, reply_type):
    """0xd030: a run takes one of the dungeon's entries; with none left
    (a dungeon of a daily count) the entry is refused with why and nothing
    of the run follows."""
    import struct
    body = request[12:] if request is not None else b""
    dungeon_id = struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else 0
    dungeon_id = CHALLENGE_OF.get(dungeon_id, dungeon_id)
    row = _dungeon_row(dungeon_id)
    total = row[8] + row[9] if row is not None else 0
    used = used_now(state, dungeon_id)
    with state.lock:
        own = _own(state)
        if row is not None and row[8] != 0 and used >= total:
            own["entered"] = 0
        else:
            own["entered"] = 1
            runs = own.setdefault("runs", {})
            runs[str(dungeon_id)] = int(runs.get(str(dungeon_id), 0)) + 1
        let_in = own["entered"]
    if not let_in:
        state.refuse(reply_type, NO_ATTEMPTS)


def legion_record(state):
    """(clears, points): the account's legion dungeon record."""
    with state.lock:
        return tuple(int(state.counters.get(key, start)) for key, start in zip(RECORD_KEYS, SAMPLE_RECORD))


def legion_run_played(state):
    """An under-city run played to its end: a clear and its score on the
    account's record, told to the register at once so the other members'
    rankings read it."""
    import world_together
    with state.lock:
        clears, points = legion_record(state)
        state.counters[RECORD_KEYS[0]], state.counters[RECORD_KEYS[1]] = clears + 1, points + UNDER_CITY_SCORE[0]
    world_together.register(state)


def legion_ranking(state):
    """0xd0a1's rows: the sample's members, the own role and the other
    links' players in Dawnwatch (by role id, the own one among them), each
    at his own record, ranked by points, so every member's ranking lists
    them all in one order."""
    import world_legion_manage
    rows = []
    for _rank, who, first, second in RANKING:
        if who is not OWN:
            role, member_name, member_profession = world_legion_manage.member(who)[:3]
            rows.append([{"u32": role}, {"str": member_name}, {"u32": member_profession}, first, second])
            continue
        own = [{"u32": OWN_UNIT}] + list(OWN) + list(legion_record(state))
        players = world_legion_manage.beside_mates(
            state, own, lambda m: [{"u32": m["role"]}, {"str": m["name"]}, {"u32": m["profession"]}] + list(
                m["counts"].get(key, start) for key, start in zip(RECORD_KEYS, SAMPLE_RECORD)))
        rows += [who_row for _own, who_row in players]
    # Stable: a tie keeps the sample's order and the players' by role id.
    rows.sort(key=lambda row: -row[4])
    body = [{"u32": len(rows)}]
    for rank, (player, name, profession, first, second) in enumerate(rows, 1):
        body += [{"u32": rank}, player, name, profession, {"u32": first}, {"u32": second}]
    return body


def items(state, what):
    if what == "legion settings":
        return [{"u32": v} for v in legion_settings(state)]
    if what == "legion ranking":
        return legion_ranking(state)
    if what == "legion opening":
        return [{"u32": v} for v in legion_settings(state)[2:4]]
    raise ValueError("the dungeons hold no list %r" % what)


def run(state, action, request, reply_type):
    if action.get("what") == "legion settings":
        return save_legion_settings(state, request, reply_type)
    if action.get("what") == "buy energy":
        return buy_energy(state, action, request, reply_type)
    if action.get("what") == "enter":
        return enter(state, request, reply_type)
    if action.get("what") == "floor":
        return enter_floor(state, reply_type)
    if action.get("what") == "sacrifice":
        return sacrifice(state, reply_type)
    if action.get("what") == "answer":
        return answer(state, request, reply_type)
    if action.get("what") == "share":
        return share(state, request, reply_type)
    if action.get("what") == "under-city clock":
        return under_city_clock(state)
    raise ValueError("the dungeons have no operation %r" % action.get("what"))


def legion_window_replies():
    settings = [{"state_items": "module:%s:legion settings" % MODULE}, {"u32": len(SETTINGS_OPTIONS)}]
    for option, value, name in SETTINGS_OPTIONS:
        settings += [{"u32": option}, {"u32": value}, {"str": name}]
    ranking = [{"state_items": "module:%s:legion ranking" % MODULE}]
    return {
        "0x7907": [success("0x7908", settings)],
        "0x7909": [{"do": "world", "op": "module", "module": MODULE, "what": "legion settings"}],
        "0xd0a0": [success("0xd0a1", ranking)],
    }


# The dungeon events: the stars of a run, the sacrifice quiz, the endless
# trial's join offer and the world boss's map.
STARS = 2
SACRIFICE_UNIT = 0x11000000000000A1
SACRIFICE_OFFER = "Offer a sacrifice at the altar of the Wolf Den?"
QUIZ_UNIT = 0x11000000000000A2
QUIZ_SECONDS = 20
# question id, question, four answers, the right one
QUESTIONS = [(901, "Which beast guards the Wolf Den?", ("A wolf", "A bear", "A crow", "A boar"), "A"),
             (902, "How many altars burn in the Moon Altar?", ("One", "Two", "Three", "Four"), "C"),
             (903, "Who lights the Moon Altar?", ("The moon", "A legion's member", "A crow", "Nobody"), "B")]
TOO_LATE = "Too late."
JOIN_OFFER = (7, 2, 50)
JOIN_SECONDS = 30
BOSS_KIND = world_maps.BOSS_KIND
UNDER_CITY_KIND = 19
UNDER_CITY_SECONDS = 1800
# The under-city's own map (scene 2 of the sample pack), its name on the
# minimap and the cell the player arrives on, at the west gate's carpet.
UNDER_CITY_MAP = world_maps.by_name("Vaults").id
UNDER_CITY_NAME = "Vaults"
UNDER_CITY_CELL = world_maps.by_id(UNDER_CITY_MAP).arrival
MAP_ID_AT, RESOURCE_ID_AT, MAP_NAME_AT, CELL_AT = 7, 8, 10, 1
# name, rank, damage, colour: players of the world (world_people.py), by
# the damage they dealt; later on Oren overtakes Aldric (what each dealt
# only grows).
BOSS_RANKING = [("Aldric", 1, 52000, 0xFFD040), ("Oren", 2, 47000, 0x40E0FF), ("Korr", 3, 31000, 0xFFFFFF)]
BOSS_LATER = [("Oren", 1, 61000, 0x40E0FF), ("Aldric", 2, 58000, 0xFFD040)]
BOSS_COUNTDOWN = (120, "The boss rages in {0%s}<br/>World Boss")
BOSS_FIRST_MS = 2000
BOSS_LATER_MS = 4000


def stars():
    return success("0x4379", [{"u8": STARS}])


def sacrifice_offer():
    return success("0x7921", [{"u64": SACRIFICE_UNIT}, {"u32": 1}, {"str": SACRIFICE_OFFER}])


def question(n):
    qid, text, answers, _right = QUESTIONS[n]
    body = [{"u64": SACRIFICE_UNIT}, {"u32": n}, {"u32": len(QUESTIONS)}, {"u32": QUIZ_SECONDS},
            {"u64": QUIZ_UNIT}, {"u32": qid}, {"str": text}] + [{"str": a} for a in answers]
    return success("0x790c", body)


def verdict(wrong, left):
    return success("0x790e", [{"u8": 1 if wrong else 0}, {"u32": left}])


# The account's quiz: the question it is at (none once a series ended). The
# sacrifice starts a series from its first question; each answer is judged
# against the question asked, and a wrong one (or the time run out) ends it.
# The quiz gives and takes nothing.
QUIZ_AT = "quiz"
QUIZ_REQUEST_AT = 20  # the answer's string after the two unit ids and the question id
QUESTION = 0x790C


def sacrifice(state, reply_type):
    with state.lock:
        _own(state)[QUIZ_AT] = 0
    state.send_body(reply_type, question(0)["body"])


def answer(state, request, reply_type):
    """0x790d (unit id, unit id, u32 question id, answer): the verdict
    (0x790e) and, when it was right and questions are left, the next one;
    an answer to no question under way is refused."""
    import game_server
    body = request[12:] if request is not None else b""
    qid = struct.unpack_from("<I", body, 16)[0] if len(body) >= 20 else None
    given = game_server.request_string(request, QUIZ_REQUEST_AT).decode("utf-8", "replace")
    with state.lock:
        own = _own(state)
        at = own.get(QUIZ_AT)
        if at is None or qid is None or QUESTIONS[at][0] != qid:
            at = None
        else:
            right = given == QUESTIONS[at][3]
            left = len(QUESTIONS) - at - 1
            own[QUIZ_AT] = at + 1 if right and left > 0 else None
    if at is None:
        state.refuse(reply_type, TOO_LATE)
        return
    state.send_body(reply_type, verdict(not right, left)["body"])
    if right and left > 0:
        state.send_body(QUESTION, question(at + 1)["body"])


def quiz_replies():
    """Every answer the quiz can give (the verdicts and the later
    questions), for a test that decodes them without a session."""
    return ([verdict(False, len(QUESTIONS) - 1), verdict(False, 0), verdict(True, 1)] +
            [question(n) for n in range(1, len(QUESTIONS))] + [success("0x790e", [{"str": TOO_LATE}], 1)])


# The share reward (0x4374): each share of the account pays the entries
# that name it, once; the gift shows while one is still to come.
SHARED = "shares"


def shares_made(state):
    with state.lock:
        return int(state.modules.get(MODULE, {}).get(SHARED, 0))


def share(state, request, reply_type):
    """The share's rewards into the bag, all of them or none: with no room
    nothing is paid and the share is not counted, so it pays later."""
    nth = shares_made(state) + 1
    if nth > max(n for _t, _x, _r, n in SHARES):
        return
    goods = []
    for _title, _text, rewards, when in SHARES:
        if when != nth:
            continue
        for item, _icon, quality, count in rewards:
            name, icon = world_base.ITEMS[item]
            goods.append((item, count, name, REWARD_KINDS[item], quality, icon))
    with state.lock:
        moved = state.place(goods)
        if moved is not None:
            _own(state)[SHARED] = nth
    if moved is not None:
        state.push_placed(*moved)


def join_offer():
    return success("0x6c60", [{"u32": n} for n in JOIN_OFFER])


def ranking(rows):
    body = [{"u32": len(rows)}]
    for name, rank, damage, colour in rows:
        body += [{"str": name}, {"u32": rank}, {"u32": damage}, {"u32": colour}]
    return success("0x6906", body)


def boss_map():
    import world_events
    return world_events.map_entry(BOSS_KIND)


def under_city_map():
    """The under-city's own map, with the sample map's folk on its floor."""
    import world_events
    out = world_events.map_entry(UNDER_CITY_KIND)
    for action in out:
        if action.get("type") == "0x9001":
            body = action["body"]
            body[MAP_ID_AT] = {"u16": UNDER_CITY_MAP}
            body[RESOURCE_ID_AT] = {"u16": world_maps.by_id(UNDER_CITY_MAP).scene}
            body[MAP_NAME_AT] = {"str": UNDER_CITY_NAME}
            body[CELL_AT] = {"u16": UNDER_CITY_CELL[0]}
            body[CELL_AT + 1] = {"u16": UNDER_CITY_CELL[1]}
    return out


# The under-city's run ends with its clock (UNDER_CITY_SECONDS, the
# "undercity" event clock where a world sets one): its score sheet at once,
# its experience and gold given, then, the sheet shown, the card offer, as
# a dungeon's run ends. One end an entry; leaving first forfeits it.
UNDER_CITY_END = "under-city end"
UNDER_CITY_SCORE = (1260, 24, 4, 4, (10, 8, 0, 12, 6, 0, 8, 4), 3600, 240)


def under_city_end():
    exp, gold = UNDER_CITY_SCORE[-2:]
    return ([success("0x4317", score(UNDER_CITY_SCORE)),
             {"do": "world", "op": "exp", "amount": exp},
             {"do": "world", "op": "gain", "currency": "gold", "amount": gold},
             {"do": "sleep", "ms": REWARD_AFTER_MS}] + card_offer())


def under_city_clock(state):
    """The entry's clock, in a live world (a still one holds its clocks):
    at its end, the run's end if the player still stands in the under-city."""
    if not state.live:
        return
    seconds = float(state.event_seconds.get("undercity", UNDER_CITY_SECONDS))

    def end():
        if state.scene == UNDER_CITY_KIND and state.conn is not None:
            legion_run_played(state)
            state.conn.run_actions(under_city_end())
    state.later(seconds * 1000, end, UNDER_CITY_END)


def boss_first():
    return [ranking(BOSS_RANKING)]


def boss_next():
    seconds, text = BOSS_COUNTDOWN
    return [success("0x6904", [{"u32": seconds}, {"str": text}]), ranking(BOSS_LATER)]


# The account has seen the fight's later ranking: the boss's map entered
# again starts from it (the fight's damage does not go back).
BOSS_LATER_SEEN = "world boss later ranking"


def fight_ranking(stage):
    """The ranking as the fight between the links stands when it goes out
    (world_boss_together.py): the made-up rows of that stage and the links'
    players who dealt the boss damage."""
    return success("0x6906", [{"state_items": "module:world_boss_together:ranking:" + stage}])


def boss_pushes():
    """Once the map stands, the boss as the fight has him and the ranking
    (the later one once the account saw it); a while later the notice and
    the ranking again."""
    seen = "given:" + BOSS_LATER_SEEN
    seconds, text = BOSS_COUNTDOWN
    first = [dict(fight_ranking("first"), unless_state=seen), dict(fight_ranking("later"), if_state=seen)]
    return ([{"do": "world", "op": "module", "module": "world_boss_together", "what": "enter"},
             {"do": "sleep", "ms": BOSS_FIRST_MS}] + first + [{"do": "sleep", "ms": BOSS_LATER_MS}] +
            [success("0x6904", [{"u32": seconds}, {"str": text}]), fight_ranking("later"),
             {"do": "world", "op": "give", "key": BOSS_LATER_SEEN}])


def event_replies():
    return {
        "0x7903": [sacrifice_offer()],
        "0x790b": [{"do": "world", "op": "module", "module": MODULE, "what": "sacrifice"}],
        "0x790d": [{"do": "world", "op": "module", "module": MODULE, "what": "answer"}],
        "0x6900": boss_map() + boss_pushes(),
        "0x6902": boss_leave(),
    }


def way_home():
    """The sample map as the player left it."""
    import world_events
    return world_events.home()


def boss_leave():
    """Leaving the world boss (its map's NPCs' exit, the killed hero's
    popup): the way home."""
    return way_home()


def loops():
    """The offers as plain loops (each once a minute after arrival), for a
    script without a session world to run them."""
    return [{"after": "0x2006", "period_ms": 60000, "steps": [offer["actions"]]} for offer in offers()]


def offers():
    """The endless trial's join offer among the world's timed offers
    (world_state.py): a join answers it; closed, it runs out. Its dialog is
    a window stacked over whatever is up (the arrival's tower tip, a shop),
    so it waits for the player's walk on the map."""
    return [{"key": "endless trial", "actions": [join_offer()], "answers": ["0x6c61"], "seconds": JOIN_SECONDS,
             "after_walk": True}]


PUSHES = {
    "stars": lambda: [stars()],
    "offer": lambda: [sacrifice_offer()],
    "join": lambda: [join_offer()],
    "boss": boss_map,
    "ranking": boss_first,
    "bossnext": boss_next,
    # A dungeon's score sheet and its card offer, as the run's end sends
    # them, for a test that opens them without the run.
    "score": lambda: [success("0x4317", score(SCORE))],
    "cards": lambda: card_offer(),
    # The under-city's countdown as its entry's answer starts it, for a
    # test of the strip's panel without the legion's entry.
    "countdown": lambda: [success("0x7904", [{"u32": UNDER_CITY_SECONDS}])],
}


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
