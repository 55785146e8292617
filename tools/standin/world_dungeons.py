"""The sample world's dungeon window answers, merged into world.py's script
with --dungeons (tools/run.sh passes it for make run).

Written from the wire layouts of the dungeon messages:
  0x4323 energy             -> 0x4324: u32 energy 4, u32 max 10, u32 95 s
                               to the next point, u32 1 point a time
  0x4300 list, u32 tab      -> 0x4301: u32 n, n dungeons (u16 id, name,
                               u32 picture, u32 power, u32 level, u32 open,
                               u32 close, u32 used, u32 total, u32 extra,
                               u32 value, u32 stars, u32 low, u32 high,
                               u8 mark, u8 cleared, u32 pack, text), i32
                               active -1, u32 energy, u32 max, u32 power,
                               u8 buy 1, u8 clear 1, name, u32 mode;
                               tab 0 mode 0, tab 1 mode 2, tab 2 mode 1
                               (then u8 0, u8 used, u8 total, u8 extra, u8 0,
                               two bytes a dungeon, u8 gift), tab 3 mode 0
  0x431b energy price       -> 0x431c: the price question
  0x431d buy energy         -> 0x431e: u32 new energy 9, a text
  0x431f quick clear, u32 id -> 0x4320: empty (Moss Cave), else refused with
                               a text
  0x4321 drops, u32 id      -> 0x4322: u32 5 drops (u32 item, name, u8
                               quality, u32 icon), u32 2 skills (u32 id,
                               u16 icon, u16 level, u32 value, two texts)
  0x4306 leave in progress  -> 0x4307: empty
  0x7901 legion dungeons    -> 0x7902: u32 bar 6, u32 of 10, u32 2
                               dungeons (u32 id, name, u32 drop, ten u32,
                               u8 settable, help text, u32 picture)
  0x7903 enter legion one   -> 0x7904: empty
  0xd030 enter, u32 id, u32 mode, u8 0 -> 0x9001: the sample map again as a
                               dungeon (scene kind 1), then its units

With it the role belongs to the legion "Wolves" (role information 0x2101),
unless the legion's own answers (--legion) are on too: then the role has no
legion until it accepts Dawnwatch's invitation, as the legion window says.
"""

import copy

import world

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
THIRD = [(21, "Frost Hollow", 1, 2500, 12, 10, 20, 2, 2, 0, 200, 2, 12, 18, 0, 0, 0, "Ice shards")]
FOURTH = [(31, "Festival Maze", 4, 1000, 1, 0, 24, 0, 5, 0, 50, 1, 1, 99, 0, 0, 0, "Sweets")]
# item, name, quality, icon
DROPS = [(1001, "Iron Sword", 1, 1), (1101, "Leather Vest", 2, 2), (5001, "Ruby", 3, 3),
         (1201, "Ember Blade", 5, 1), (5002, "Topaz", 4, 3)]
# skill, icon, level, value, two texts
SKILLS = [(951, 951, 3, 40, "Fire Wave", "Burns all near"), (952, 952, 2, 25, "Stone Skin", "Guards a while")]
# id, name, drop, level, hour, minute, stars, low, high, used, total, value,
# settable, help, picture
LEGION_CITIES = [
    (101, "Wolf Den", 2, 10, 20, 30, 3, 10, 30, 0, 1, 800, 1, "Hold the den for ten minutes.", 2),
    (102, "Moon Altar", 3, 12, 21, 0, 5, 12, 40, 1, 1, 1200, 0, "Light the altar before the moon sets.", 3),
]
PRICE = "Buy 5 energy for 20 diamonds?"
BOUGHT = "Energy bought."
CLEAR_REFUSED = "This dungeon cannot be cleared at once."


def u32_hex(value):
    return value.to_bytes(4, "little").hex()


def dungeon(d):
    (i, name, picture, power, level, opens, closes, used, total, extra, value, stars, low, high, marked, cleared,
     pack, bonus) = d
    return ([{"u16": i}, {"str": name}, {"u32": picture}, {"u32": power}, {"u32": level}, {"u32": opens},
             {"u32": closes}, {"u32": used}, {"u32": total}, {"u32": extra}, {"u32": value}, {"u32": stars},
             {"u32": low}, {"u32": high}, {"u8": marked}, {"u8": cleared}, {"u32": pack}, {"str": bonus}])


def city_list(dungeons, mode, shared=(0, 0, 0)):
    body = [{"u32": len(dungeons)}]
    for d in dungeons:
        body += dungeon(d)
    body += [{"u32": 0xFFFFFFFF}, {"u32": 4}, {"u32": 10}, {"u32": POWER}, {"u8": 1}, {"u8": 1}, {"str": ""},
             {"u32": mode}]
    if mode == 1:
        body += [{"u8": 0}, {"u8": shared[0]}, {"u8": shared[1]}, {"u8": shared[2]}, {"u8": 0}]
        for n, _d in enumerate(dungeons):
            body += [{"u8": 1}, {"u8": n + 1}]
        body += [{"u8": 1}]
    return body


def drops():
    body = [{"u32": len(DROPS)}]
    for item, name, quality, icon in DROPS:
        body += [{"u32": item}, {"str": name}, {"u8": quality}, {"u32": icon}]
    body += [{"u32": len(SKILLS)}]
    for skill, icon, level, value, one, two in SKILLS:
        body += [{"u32": skill}, {"u16": icon}, {"u16": level}, {"u32": value}, {"str": one}, {"str": two}]
    return body


def legion_list():
    body = [{"u32": 6}, {"u32": 10}, {"u32": len(LEGION_CITIES)}]
    for c in LEGION_CITIES:
        i, name, drop = c[0], c[1], c[2]
        numbers = c[3:12]
        settable, help_text, picture = c[12], c[13], c[14]
        body += [{"u32": i}, {"str": name}, {"u32": drop}] + [{"u32": n} for n in numbers]
        body += [{"u8": settable}, {"str": help_text}, {"u32": picture}]
    return body


def replies():
    lists = []
    for tab, dungeons, mode in ((0, NORMAL, 0), (1, THIRD, 2), (2, HERO, 1), (3, FOURTH, 0)):
        shared = (2, 3, 1) if mode == 1 else (0, 0, 0)
        lists.append(dict(world.success("0x4301", city_list(dungeons, mode, shared)), if_body=u32_hex(tab)))
    return {
        "0x4323": [world.success("0x4324", [{"u32": 4}, {"u32": 10}, {"u32": 95}, {"u32": 1}])],
        "0x4300": lists,
        "0x431b": [world.success("0x431c", [{"str": PRICE}])],
        "0x431d": [world.success("0x431e", [{"u32": 9}, {"str": BOUGHT}])],
        "0x431f": [dict(world.success("0x4320", []), if_body=u32_hex(1)),
                   dict(world.success("0x4320", [{"str": CLEAR_REFUSED}], 1), unless_body=u32_hex(1))],
        "0x4321": [world.success("0x4322", drops())],
        "0x4306": [world.success("0x4307", [])],
        "0x7901": [world.success("0x7902", legion_list())],
        "0x7903": [world.success("0x7904", [])],
    }


SCENE_KIND_AT = 6
LEGION_NAME_AT = 18
UNIT_TYPES = ("0x9002", "0x9003", "0x900e", "0x9006")


def merge(into, own_legion=True):
    world.extend(into, replies())
    entry = into.get("0x2006", [])
    for action in entry:
        if own_legion and action.get("type") == "0x2101":
            action["body"][LEGION_NAME_AT] = {"str": LEGION}
    # Entering a dungeon: the sample map again, as a dungeon, with its units.
    dungeon_map = [copy.deepcopy(a) for a in entry if a.get("type") == "0x9001"]
    for action in dungeon_map:
        action["body"][SCENE_KIND_AT] = {"u8": 1}
    units = [copy.deepcopy(a) for a in entry if a.get("type") in UNIT_TYPES]
    into.setdefault("0xd030", []).extend(dungeon_map + units)
    return into
