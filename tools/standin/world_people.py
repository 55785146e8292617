"""The other players of the sample world, one record each: the lists (the
map's, the team's, the friends', the black list's, the foes'), the views,
the legion's member rows and every ranking read a player here, so a player
met in two windows is the same player in both.

A record: role id, name, profession (its tens the class, its units the
stage), level, nation, battle power, achievement points, achievements done,
home (a list's fourth column). The players the lists show are named one by
one; the rankings' other players follow them, made by number (`person(k)`),
so a ranking of any length lists players the world knows. A legion's leader
is a player of the world too, and his legion the one he leads; Dawnwatch's
other members and its applicants are the others who lead none (members(),
applicants()), and the hall of heroes' robots copy the world's players.
"""

from collections import namedtuple

Person = namedtuple("Person", "role name profession level nation power achievements done home")

# A player's power and achievement points as his level makes them, where
# nothing else is told of him.
POWER_PER_LEVEL, ACHIEVEMENTS_PER_LEVEL = 410, 9


def _player(role, name, profession, level, nation, home, power=None, achievements=None):
    power = POWER_PER_LEVEL * level if power is None else power
    achievements = ACHIEVEMENTS_PER_LEVEL * level if achievements is None else achievements
    return Person(role, name, profession, level, nation, power, achievements, (achievements + 2) // 3, home)


# The players the lists show, in the order the rankings take them.
NAMED = [
    _player(2001, "Rowan", 2, 10, 1, "Meadow", power=5230, achievements=230),
    _player(2201, "Bryn", 11, 14, 1, "Meadow"),
    _player(3102, "Corin", 21, 30, 1, "Meadow"),
    _player(3103, "Dara", 32, 7, 2, "Meadow"),
    _player(2002, "Mira", 11, 9, 1, "Meadow"),
    _player(2003, "Tobin", 1, 30, 2, "Ridge"),
    _player(2011, "Vesk", 1, 22, 2, "Ridge"),
    _player(2012, "Grell", 2, 18, 1, "Meadow"),
    _player(2021, "Korr", 1, 25, 2, "Ridge"),
    _player(2022, "Sable", 11, 17, 2, "Ridge"),
    # Dawnwatch's commander (world_legion_manage.py's roster), of the
    # sample accounts' nation (2), whose roles his legion invites.
    _player(3001, "Aldric", 2, 40, 2, "Meadow"),
]
# The names of the rankings' other players, a number after the name once
# they come round again. None is a role's name, an NPC's or a list's player.
OTHERS = ["Dalia", "Ember", "Fenn", "Gale", "Ivy", "Jory", "Kestrel", "Linnet", "Marlo", "Perrin", "Quill",
          "Ulric", "Vesper", "Brann", "Oren", "Tamsin"]
OTHER_ROLES = 4000
OTHER_PROFESSIONS = (1, 2, 11, 12, 21, 22, 31, 32)
# Most of the others have done little yet: their achievement points thin
# out fast after the first few; past the first STRONG of them they are
# beginners (levels 1 to 5), below any role the world plays.
OTHER_ACHIEVEMENTS = 120
STRONG = 25


def _other(k):
    name = OTHERS[k % len(OTHERS)] + ("" if k < len(OTHERS) else " %d" % (k // len(OTHERS)))
    level = 12 + (k * 7) % 33 if k < STRONG else 1 + k % 5
    power = POWER_PER_LEVEL * level + (k * 97) % 200
    return _player(OTHER_ROLES + k, name, OTHER_PROFESSIONS[k % len(OTHER_PROFESSIONS)], level, 1 + k % 2,
                   "Meadow" if k % 2 == 0 else "Ridge", power=power, achievements=OTHER_ACHIEVEMENTS // (k + 1))


def person(k):
    """The world's k-th other player: the named first, then the others."""
    return NAMED[k] if k < len(NAMED) else _other(k - len(NAMED))


def people(n):
    return [person(k) for k in range(n)]


# The most players a ranking lists; the leaders of the legions after the
# named ones follow them.
RANKED = 120


def everyone():
    """Every player of the world: whom a ranking lists, and the legions'
    leaders; each one a friend's add finds and a view answers for."""
    return people(RANKED + LEGION_COUNT - len(LEGIONS))


def by_name(name):
    """The player of that name, or None."""
    return next((p for p in everyone() if p.name == name), None)


def named(name):
    """A player the lists show, by name (a KeyError for another)."""
    return next(p for p in NAMED if p.name == name)


# The world's legions and their leaders, the legion ranking's order; after
# them more legions, each led by one of the others.
LEGIONS = [("Iron Oath", "Ember"), ("Silver Tide", "Fenn"), ("Dawnwatch", "Aldric"), ("Red Banner", "Gale"),
           ("Night Owls", "Ivy"), ("Stone Keep", "Jory"), ("Ironhold", "Brann"), ("Silver Oath", "Mira"),
           ("Stonewall", "Oren"), ("Emberfall", "Tamsin"), ("Wolfsbane", "Vesper")]
LEGION_COUNT = 30


def legion(i):
    """(name, leader) of the world's i-th legion."""
    if i < len(LEGIONS):
        name, leader = LEGIONS[i]
        return name, by_name(leader) if leader != "Aldric" else named("Aldric")
    name = "%s %d" % (LEGIONS[i % len(LEGIONS)][0], i)
    return name, person(RANKED + i - len(LEGIONS))



def _serving():
    """The players of the world who lead no legion and are none of the
    named: the ones a legion's roster and its applicants are made of."""
    leaders = {legion(i)[1].name for i in range(LEGION_COUNT)}
    return [p for p in (person(k) for k in range(len(NAMED), RANKED)) if p.name not in leaders]


def members(n):
    """The first n of them: a legion's members besides its commander and
    the role, in the order the roster lists them."""
    return _serving()[:n]


def applicants(after, n):
    """n more of them, after the first `after` (a roster's members): the
    players who ask to join."""
    return _serving()[after:after + n]
