"""The special maps' answers, merged into world.py's script with --events
(tools/run.sh passes it for make run): the snow battle, the endless trial
and the seal battle.

Written from the wire layouts of their messages:
  a minute after arrival (not with --still), once an hour:
    0x7002 the snow battle's invitation: u32 30 s to answer
  0x7003 u8 1 join          -> 0x9001: the sample map as the snow battle
                               (scene kind 16), its units; 0x7011 scores
                               (u32 3, u32 7), 0x7012 the end (u32 login
                               second 900), 0x7013 the start (u32 0, past),
                               0x7014 an announcement (text), 0x7006 a
                               countdown (u32 20, text), 0x7007 the skill
                               choice (u32 15 s)
  0x7008 u8 the chosen skill -> 0x7005 the result: u32 1, u8 0 (won), u32 3
                               fighters (name, u32 score, u8 mvp: two MVPs),
                               u32 2 rewards (u32 item, u32 icon, u32
                               quality, u32 count, name)
  0x7009 leave              -> 0x9001: the sample map as on arrival, its units
  0x6c53 join the trial     -> 0x9001: the sample map as the endless trial
                               (scene kind 13), its units; 0x6c5a (i32 trial
                               3, announcement), 0x6c62 (i32 80 percent),
                               0x6c5b (i32 30, "message<br/>title")
  0x6c61 u8 the join offer's answer -> as 0x6c53: the trial's map and pushes
  the seal battle (pushed only, as below): the sample map as the seal
                               battle (scene kind 15), its units; 0x6502
                               (i32 12, i32 4, i32 -3), 0x6506 (i32 40,
                               "message<br/>title")
  0x6c56 u32 potion tab     -> 0x6c57: u32 points 340, u32 n potions (u32
                               id, u32 icon, name, u32 active, text, two
                               effect texts, u32 cost, u8 state: 0
                               upgradable, 1 not now, 2 highest); tabs 2
                               and 3 hold four and two, tab 1 none, tab 4
                               is refused (flag 1) with a text; once
                               potion 201 was upgraded it stands a level up
  0x6c58 u32 potion         -> 0x6c59: empty; potion 203 is refused (flag 1)
                               with a text

Run as a script it prints, one action a line, the pushes the play-through
sends where no window of the client asks yet: "trial" (the trial's map
entry and pushes, as 0x6c53 answers), "seal" (the seal battle's map and
pushes), "end" (the trial's run end 0x6c52: i32 12, 340, 5, 2) and "home"
(the sample map as on arrival):
  python3 world_events.py trial
"""

import copy
import json
import sys

import world

SCENE_KIND_AT = 6
UNIT_TYPES = ("0x9002", "0x9003", "0x900e", "0x9006")
SNOW_KIND, TRIAL_KIND, SEAL_KIND = 16, 13, 15

INVITE_SECONDS = 30
SCORES = (3, 7)
END_MOMENT = 900
ANNOUNCEMENT = "The snow battle begins!"
COUNTDOWN = (20, "Snowballs fly in {0%s}")
CHOICE_SECONDS = 15
# name, score, mvp
FIGHTERS = [("Wren", 12, 1), ("Borin", 9, 0), ("Ysolde", 9, 1)]
# item, icon, quality, count, name
REWARDS = [(7101, 1, 3, 3, "Snow Gift"), (7102, 2, 2, 1, "Frost Charm")]

TRIAL_NUMBER = 3
TRIAL_NOTE = "Trial 3: the hall wakes"
TRIAL_PERCENT = 80
TRIAL_COUNTDOWN = (30, "Next wave in {0%s}<br/>Endless Trial")
RUN_END = (12, 340, 5, 2)

SEAL_VALUES = (12, 4, -3)
SEAL_COUNTDOWN = (40, "Seal breaks in {0%s}<br/>Seal Battle")

POTIONS_REFUSED = "The potion shop opens with the next trial."
UPGRADE_REFUSED = "That potion cannot grow yet."
POTION_POINTS = 340
# tab -> potions: id, icon, name, active, text, two effect texts, cost, state
POTIONS = {
    2: [(201, 1, "Healing Draught", 1, "Level 2", "HP +200", "for 60 s", 40, 0),
        (202, 2, "Mana Tonic", 1, "Level 5", "MP +150", "for 60 s", 0, 2),
        (203, 3, "Rage Elixir", 1, "Level 1", "ATK +30", "for 30 s", 80, 1),
        (204, 4, "Iron Skin", 0, "Not yet found", "DEF +40", "for 30 s", 60, 0)],
    3: [(301, 3, "Wolf Spirit", 1, "Level 1", "Fights with you", "for a floor", 120, 0),
        (302, 4, "Stone Spirit", 0, "Not yet found", "Guards you", "for a floor", 150, 1)],
    1: [],
}
UPGRADED = (201, 1, "Healing Draught", 1, "Level 3", "HP +300", "for 60 s", 55, 0)
UPGRADE_REFUSED_ID = 203
REFUSED_TAB = 4


def _s(text):
    return {"str": text}


def _entry():
    return world.entry_replies()


def map_entry(kind):
    """The sample map's entry 0x9001 as a map of `kind`, then its units."""
    entry = _entry()
    maps = [copy.deepcopy(a) for a in entry if a.get("type") == "0x9001"]
    for action in maps:
        action["body"][SCENE_KIND_AT] = {"u8": kind}
    return maps + [copy.deepcopy(a) for a in entry if a.get("type") in UNIT_TYPES]


def snow_pushes():
    seconds, text = COUNTDOWN
    return [
        world.success("0x7011", [{"u32": SCORES[0]}, {"u32": SCORES[1]}]),
        world.success("0x7012", [{"u32": END_MOMENT}]),
        world.success("0x7013", [{"u32": 0}]),
        world.success("0x7014", [_s(ANNOUNCEMENT)]),
        world.success("0x7006", [{"u32": seconds}, _s(text)]),
        world.success("0x7007", [{"u32": CHOICE_SECONDS}]),
    ]


def snow_result():
    body = [{"u32": 1}, {"u8": 0}, {"u32": len(FIGHTERS)}]
    for name, score, mvp in FIGHTERS:
        body += [_s(name), {"u32": score}, {"u8": mvp}]
    body.append({"u32": len(REWARDS)})
    for item, icon, quality, count, name in REWARDS:
        body += [{"u32": item}, {"u32": icon}, {"u32": quality}, {"u32": count}, _s(name)]
    return world.success("0x7005", body)


def trial_pushes():
    seconds, text = TRIAL_COUNTDOWN
    return [
        world.success("0x6c5a", [{"u32": TRIAL_NUMBER}, _s(TRIAL_NOTE)]),
        world.success("0x6c62", [{"u32": TRIAL_PERCENT}]),
        world.success("0x6c5b", [{"u32": seconds}, _s(text)]),
    ]


def run_end():
    return world.success("0x6c52", [{"u32": v & 0xFFFFFFFF} for v in RUN_END])


def seal_pushes():
    seconds, text = SEAL_COUNTDOWN
    return [
        world.success("0x6502", [{"u32": v & 0xFFFFFFFF} for v in SEAL_VALUES]),
        world.success("0x6506", [{"u32": seconds}, _s(text)]),
    ]


def home():
    return map_entry(0)


def _u32_hex(value):
    return value.to_bytes(4, "little").hex()


def potion_list(potions):
    body = [{"u32": POTION_POINTS}, {"u32": len(potions)}]
    for pid, icon, name, active, text, one, two, cost, state in potions:
        body += [{"u32": pid}, {"u32": icon}, _s(name), {"u32": active}, _s(text), _s(one), _s(two),
                 {"u32": cost}, {"u8": state}]
    return body


def potion_lists():
    """Each tab's list; the first tab's once its first potion was upgraded."""
    upgraded = [UPGRADED] + POTIONS[2][1:]
    first = _u32_hex(2)
    out = [world.success("0x6c57", potion_list(POTIONS[2]), if_body=first, unseen="0x6c58",
                         unseen_body=_u32_hex(201)),
           world.success("0x6c57", potion_list(upgraded), if_body=first, seen="0x6c58", seen_body=_u32_hex(201))]
    for tab in (1, 3):
        out.append(world.success("0x6c57", potion_list(POTIONS[tab]), if_body=_u32_hex(tab)))
    out.append(world.success("0x6c57", [_s(POTIONS_REFUSED)], 1, if_body=_u32_hex(REFUSED_TAB)))
    return out


def replies():
    return {
        "0x7003": [dict(a, if_body="01") for a in map_entry(SNOW_KIND) + snow_pushes()],
        "0x7008": [snow_result()],
        "0x7009": home(),
        "0x6c53": map_entry(TRIAL_KIND) + trial_pushes(),
        "0x6c61": map_entry(TRIAL_KIND) + trial_pushes(),
        "0x6c56": potion_lists(),
        "0x6c58": [world.success("0x6c59", [_s(UPGRADE_REFUSED)], 1, if_body=_u32_hex(UPGRADE_REFUSED_ID)),
                   world.success("0x6c59", [], unless_body=_u32_hex(UPGRADE_REFUSED_ID))],
    }


INVITE_PERIOD_MS = 60000
INVITE_EVERY = 60


def loops():
    """The invitation a minute after arrival, then once an hour."""
    invite = world.success("0x7002", [{"u32": INVITE_SECONDS}])
    return [{"after": "0x2006", "period_ms": INVITE_PERIOD_MS,
             "steps": [[invite]] + [[] for _ in range(INVITE_EVERY - 1)]}]


def merge(into):
    return world.extend(into, replies())


PUSHES = {
    "trial": lambda: map_entry(TRIAL_KIND) + trial_pushes(),
    "seal": lambda: map_entry(SEAL_KIND) + seal_pushes(),
    "end": lambda: [run_end()],
    "home": home,
}


def main(argv):
    if len(argv) != 2 or argv[1] not in PUSHES:
        sys.stderr.write("usage: world_events.py trial|seal|end|home\n")
        return 2
    for action in PUSHES[argv[1]]():
        print(json.dumps(action))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
