"""The skill windows' side of the sample world (merged into world.py's
world_script).

  0x3300 skill list      -> 0x3301: two groups on the 3 x 6 grid, 3 points
  0x3310 skill detail    -> 0x3311: "Cleave" (skill 102), not learned yet
  0x3302 learn           -> 0x3303 (accepted), then the list with Cleave at
                            1/5; from then on the list and the detail answer
                            with Cleave learned (the client asks both again
                            after a learn)
  0x3306 upgrade, 0x3304 forget -> 0x3307, 0x3305 (accepted)
  0x330e reset all       -> 0x330f (accepted)
  0x3312 put on a slot   -> 0x3313 (accepted)
  0x340e move a slot     -> 0x340f (accepted)
  0x3320 emblems         -> 0x3321 refused: no emblems in this world
"""

import world

POINTS = 3
# (group id, name, value shown as "spent", [skills]); a skill is (row,
# column, id, name, icon, level, highest, can raise, mark, prerequisite).
GROUPS = [
    (1, "Blade", 12, [
        (0, 0, 101, "Slash", 1, 2, 5, 1, 1, 0),
        (1, 0, 103, "Guard", 3, 0, 3, 0, 0, 0),
        (0, 1, 102, "Cleave", 2, 0, 5, 1, 0, 101),
        (1, 1, 104, "Wall", 4, 0, 3, 0, 0, 103),
    ]),
    (2, "Spirit", 4, [
        (0, 2, 201, "Spark", 5, 5, 5, 0, 0, 0),
        (0, 4, 203, "Mend", 7, 0, 5, 1, 0, 0),
        (0, 3, 202, "Flare", 6, 1, 5, 1, 0, 201),
        (1, 2, 204, "Bolt", 8, 0, 5, 0, 0, 201),
        (0, 5, 205, "Ward", 9, 0, 5, 0, 0, 203),
    ]),
]
# The rows the last group does not reach open at these levels.
OPENS_SECOND, OPENS_THIRD = 20, 30
LEARNED = 102
LEARN = "0x3302"


def tree(learned=()):
    items = [{"u16": POINTS - len(learned)}, {"u8": len(GROUPS)}]
    for group_id, name, value, skills in GROUPS:
        items += [{"u8": group_id}, {"str": name}, {"u16": value}, {"u8": 0}, {"u8": 0}, {"u8": len(skills)}]
        for row, column, skill, title, icon, level, top, raise_, mark, before in skills:
            if skill in learned:
                level = max(level, 1)
            items += [{"u8": row}, {"u8": column}, {"u32": skill}, {"str": title}, {"u16": icon},
                      {"u8": level}, {"u8": top}, {"u8": raise_}, {"u8": mark}, {"u32": before}, {"u8": 1}]
    return items + [{"u16": OPENS_SECOND}, {"u16": OPENS_THIRD}]


def strings(texts):
    return [{"u16": len(texts)}] + [{"str": t} for t in texts]


def detail(level):
    """Cleave: an active skill with levels, at `level` of 5."""
    return ([{"str": "Cleave"}, {"str": "A wide swing that hits everything in front."},
             {"str": "Slash"}, {"u8": 2}, {"u8": 1}, {"str": ""}, {"u8": 0}, {"u8": 0},
             {"u16": 80}, {"u16": 15}, {"u16": 0},
             {"u8": 12}, {"u8": 1}, {"u8": 18}, {"u8": 9}, {"u8": 0}]
            + strings(["Damage: 120% of attack"]) + strings(["Range: 3 cells"])
            + strings(["Next level: 135% of attack"])
            + [{"u8": 0}, {"u8": level}, {"u8": 5}, {"u8": 1}, {"u32": LEARNED}, {"u16": 2}, {"u8": 1},
               {"u8": 0}, {"u8": 0}])


def skill_replies():
    ok = world.success()
    return {
        "0x3300": [world.success("0x3301", tree(), unseen=LEARN),
                   world.success("0x3301", tree([LEARNED]), seen=LEARN)],
        "0x3310": [world.success("0x3311", detail(0), unseen=LEARN),
                   world.success("0x3311", detail(1), seen=LEARN)],
        "0x3302": [dict(ok, type="0x3303"), world.success("0x3301", tree([LEARNED]))],
        "0x3304": [dict(ok, type="0x3305")],
        "0x3306": [dict(ok, type="0x3307")],
        "0x330e": [dict(ok, type="0x330f")],
        "0x3312": [dict(ok, type="0x3313")],
        "0x340e": [dict(ok, type="0x340f")],
        "0x3320": [{"do": "failure", "type": "0x3321", "text": "No emblems in this world yet."}],
    }
