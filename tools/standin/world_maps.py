"""The sample world's maps, one table that the world's modules and the
sample pack's world map (tools/content/worldmap.py) read, so that a map has
one number everywhere: in its map entry (0x9001's world id, the map id the
client reports and travels by), in the world map's overview and contents
(worldmap.ini, 0x3b00) and in the ways between maps.

A map on the sample pack's scene 1 is the meadow's ground under its own
name and number (the scene holds a world for each of them); the Vaults are
the legion's under-city, scene 2; the endless trial's hall, the world
boss's lair, the battlefield's vale, the seal battle's hall, the snow
battle's field, the quiz's hall and the hall of heroes' fight are the
meadow's ground too (the boss's, the seal battle's, the snow battle's and
the quiz's one event for all who joined, TOGETHER_KINDS; the others each
session's own), and so are the dungeons' maps and the tower of fate's
floors' (each under the name the player chose it by
in its window, shortened where that runs past the minimap's plate); the
Forge is charted on the world
map and nobody stands there. The duel ground, the Tiltyard (a short name, so
that it fits the minimap's name plate), is the meadow's ground too, but
its entry names the duel ground's scene kind (DUEL_KIND), where a player's
action list offers the sparring challenge; it is a plain map in every
other way (SHARED_KINDS): the players there see each other, and it is
kept as a role's place.

  import world_maps
  world_maps.by_name("Harbour").id        # 3
  world_maps.HOME                          # the meadow, the home town

This module imports nothing.
"""

from collections import namedtuple

# id: the world id of the map's entry; scene: the pack's scene holding its
# ground (None: no ground); cells: its width and height in cells; arrival:
# the cell its entry puts the player on; region: the world map's region (0:
# not charted); picture: the world map's title picture; canvas: the marker's
# place in the region's layout; return_trip: whether the world map offers it;
# kind: the scene kind its entry names; chosen_as: the name of the dungeon
# or the tower's floor whose entry leads there, as its window lists it ("":
# a map reached another way).
Map = namedtuple("Map", "id name scene cells arrival region picture canvas return_trip kind chosen_as",
                 defaults=(0, ""))
# The scene kinds of a plain map and of the duel ground; every other kind is
# a dungeon's, an event's or a fight's map, each session's own.
PLAIN_KIND, DUEL_KIND = 0, 3
SHARED_KINDS = (PLAIN_KIND, DUEL_KIND)
# The scene kinds of the event and fight maps with a name and number of
# their own (each session's own map): the battlefield, the endless trial,
# the world boss, the seal battle, the snow battle and the quiz; and the
# hall of heroes' fight against a robot.
BATTLEFIELD_KIND, TRIAL_KIND, BOSS_KIND, SEAL_KIND, SNOW_KIND, QUIZ_KIND = 2, 13, 14, 15, 16, 18
HEROES_KIND = 10
# The scene kind of a dungeon's and of a tower floor's map.
DUNGEON_KIND = 1
# The event maps one event for every player who joined it, whichever link
# he plays from (world_boss_together.py, world_events_together.py): the
# players there see each other. The trial and the hall of heroes stay
# each session's own.
TOGETHER_KINDS = (BOSS_KIND, SEAL_KIND, SNOW_KIND, QUIZ_KIND)

MAPS = (
    Map(1, "Meadow", 1, (64, 48), (12, 9), 1, "101", "c1", True),
    Map(2, "Vaults", 2, (40, 28), (6, 13), 0, "", "", False),
    Map(3, "Harbour", 1, (64, 48), (8, 6), 1, "102", "c2", True),
    Map(4, "Forge", None, (0, 0), None, 2, "103", "c3", False),
    Map(5, "Highpass", 1, (64, 48), (20, 12), 2, "104", "c4", True),
    # The duel ground's arrival lies on open grass, clear of the NPCs about
    # the crossroads, so that the players who arrive there can be tapped.
    Map(6, "Tiltyard", 1, (64, 48), (28, 11), 1, "105", "c5", True, DUEL_KIND),
    # The endless trial's hall: the meadow's ground under the trial's own
    # name and number, so that the minimap names where the player is; not
    # charted, so the world map does not open there (as in the Vaults).
    Map(7, "Trial Hall", 1, (64, 48), (12, 9), 0, "", "", False, TRIAL_KIND),
    # The other events' and fights' maps likewise: the meadow's ground under
    # each one's own name and number, not charted.
    Map(8, "Boss Lair", 1, (64, 48), (12, 9), 0, "", "", False, BOSS_KIND),
    Map(9, "Ash Vale", 1, (64, 48), (12, 9), 0, "", "", False, BATTLEFIELD_KIND),
    Map(10, "Seal Hall", 1, (64, 48), (12, 9), 0, "", "", False, SEAL_KIND),
    Map(11, "Snowfield", 1, (64, 48), (12, 9), 0, "", "", False, SNOW_KIND),
    Map(12, "Quiz Hall", 1, (64, 48), (12, 9), 0, "", "", False, QUIZ_KIND),
    # The hall of heroes' fight against a robot ("Hall of Heroes" runs past
    # the minimap's plate).
    Map(13, "Hero Hall", 1, (64, 48), (12, 9), 0, "", "", False, HEROES_KIND),
    # The dungeons' maps: the meadow's ground at its arrival, under the
    # dungeon's name, or the place its last word names where the whole runs
    # past the minimap's plate (every two-word name but the Old Crypt's).
    Map(14, "Cave", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Moss Cave"),
    Map(15, "Fort", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Bandit Fort"),
    Map(16, "Old Crypt", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Old Crypt"),
    Map(17, "Lair", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Dragon Lair"),
    Map(18, "Keep", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Hero Keep"),
    Map(19, "Tomb", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Hero Tomb"),
    Map(20, "Hollow", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Frost Hollow"),
    Map(21, "Maze", 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Festival Maze"),
    # The tower of fate's floors, each the tower's with its floor's number
    # ("Tower of Fate" alone runs past the plate).
    *(Map(21 + n, "Tower %d" % n, 1, (64, 48), (12, 9), 0, "", "", False, DUNGEON_KIND, "Floor %d" % n)
      for n in range(1, 7)),
)
# The world map's regions: (number, title picture, name, full-map marker
# canvas, layout).
REGIONS = (
    (1, "11", "MEADOWLANDS", "mk1", "map/ui_ditu_quyu1.gui.xml"),
    (2, "12", "HIGHLANDS", "mk2", "map/ui_ditu_quyu2.gui.xml"),
)
HOME = MAPS[0]


def by_id(map_id):
    """The map of that number, or None."""
    return next((m for m in MAPS if m.id == map_id), None)


def by_name(name):
    return next(m for m in MAPS if m.name == name)


def of_kind(kind):
    """The map of its own that a session's map of that kind is (a map every
    player shares has none, nor has the dungeons' kind, whose maps each
    dungeon names: chosen_as), or None."""
    if kind in SHARED_KINDS or kind == DUNGEON_KIND:
        return None
    return next((m for m in MAPS if m.kind == kind), None)


def chosen_as(name):
    """The map the entry of the dungeon or the tower's floor of that name
    leads to, or None."""
    return next((m for m in MAPS if name and m.chosen_as == name), None)


def together(kind):
    """Whether a map of that scene kind is an event every player who joined
    it shares (TOGETHER_KINDS)."""
    return kind in TOGETHER_KINDS


def shared(kind):
    """Whether a map of that scene kind is one every player on it shares."""
    return kind in SHARED_KINDS


def grounds():
    """The maps a player can stand on."""
    return [m for m in MAPS if m.scene is not None]


def on_cell(map_id, x, y):
    """Whether (x, y) is a cell of that map."""
    m = by_id(map_id)
    return m is not None and m.scene is not None and 0 <= x < m.cells[0] and 0 <= y < m.cells[1]


# The ground nobody walks on, as the sample pack's terrain has it (scene
# 1: the pond and the lake of the meadow; scene 2: the under-city's walls,
# pillars and canal, its west gate open); a test holds it to the pack's.
POND = (16, 11, 19, 14)  # x0, y0, x1, y1 inclusive
LAKE = (27.5, 20.5, 6.5, 5.5)  # centre x, y, half width, half height
VAULT_PILLARS = ((3, 3), (3, 23), (17, 2), (30, 3), (30, 23), (17, 23), (2, 18))
VAULT_CANAL, VAULT_GATE = (36, 37), (0, 13)


def walkable(map_id, x, y):
    """Whether a player can stand on the cell (x, y) of that map."""
    if not on_cell(map_id, x, y):
        return False
    m = by_id(map_id)
    if m.scene == 1:
        x0, y0, x1, y1 = POND
        cx, cy, rx, ry = LAKE
        return not (x0 <= x <= x1 and y0 <= y <= y1) and ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 > 1
    if m.scene == 2:
        columns, rows = m.cells
        if (x, y) == VAULT_GATE:
            return True
        if x in (0, columns - 1) or y in (0, rows - 1) or x in VAULT_CANAL:
            return False
        return not any(px <= x <= px + 1 and py <= y <= py + 1 for px, py in VAULT_PILLARS)
    return True
