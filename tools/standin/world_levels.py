"""The roles' levels in the sample world: the experience each level needs
for the next, and the rule that raises a level.

Every answer that tells a role's experience for the next level (the role
information 0x2101, the level push 0x3502) reads next_exp for the role's
level; every gain of experience (the op "exp" of world_state.py: a hand-in,
a dungeon run, the quiz) goes through grown:

  experience over the level's need raises the level and carries the rest,
  as many levels at once as it reaches (exactly the need is a level up with
  nothing carried); the top level rises no further, its experience stops
  at its need (the bar full) and what lies beyond is not counted.

This module imports nothing: world_state.py reads it at load.
"""

TOP_LEVEL = 100
# A role's first level, and the need of each level for the next (the top's
# is its full bar): 60 at the first, steeper further up, so a newcomer's
# first missions raise him a few levels while a role of forty-odd needs
# many dungeon runs for one.
FIRST_LEVEL = 1
NEXT_EXP = {level: 60 * level * level for level in range(FIRST_LEVEL, TOP_LEVEL + 1)}


def next_exp(level):
    """The experience `level` needs for the next (a level outside the table
    reads as the nearest end of it)."""
    return NEXT_EXP[min(TOP_LEVEL, max(FIRST_LEVEL, int(level)))]


def first_exp(level):
    """The experience a sample role holds at its first arrival: five sixths
    of its level's need (a made role starts at 0, at the first level)."""
    return next_exp(level) * 5 // 6


def grown(level, exp, gained):
    """(level, experience, counted) after `gained` experience on `level` at
    `exp`: the levels it reaches, the rest carried; counted is what the
    role took of it (less than gained only at the top)."""
    level = min(TOP_LEVEL, max(FIRST_LEVEL, int(level)))
    total = max(0, int(exp)) + max(0, int(gained))
    while level < TOP_LEVEL and total >= NEXT_EXP[level]:
        total -= NEXT_EXP[level]
        level += 1
    counted = max(0, int(gained))
    if level == TOP_LEVEL and total > NEXT_EXP[level]:
        counted -= total - NEXT_EXP[level]
        total = NEXT_EXP[level]
    return level, total, max(0, counted)
