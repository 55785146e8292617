"""The sample world's rankings (--rankings), merged into world.py's script:
the leaderboard's five rankings, the two second lists, the reward tiers of
the arena and battlefield rankings, and the achievement ranking.

Written from the wire layouts. Battle-power and legion rows are u8 rank,
name, two texts (profession and nation codes as decimal text for battle
power; the leader's name and the nation code for legions), u32 figure;
mount rows u8 rank, two texts, u32 figure; player rows (arena, battlefield)
u32 rank, u32 role id, name, u8 profession, u8 nation, u32 first number,
u32 second number; a reward tier u8 kind, u32 first rank, u32 last rank,
u32 n items (u32 item, u32 count, u32 icon, u8 quality, name).

  0xd054 battle power -> 0xd055: u32 figure (the bag's power where the world
                         answers 0x3517, as the gear worn makes it), u32
                         own rank, u16 40 rows: the world's players by
                         their power, the own row where its figure places
                         it
  0xd056 legions      -> first an error (flag 1, LEGIONS_BUSY), then
                         0xd057: u32 figure, u32 own rank, u16 30 rows; the
                         own rank and figure are Dawnwatch's row once the
                         role joined it (world_legion.py), rank 0 and the
                         role's battle power for a legion it founded
                         (world_legion_npc.py), else 0 and 0
  0xd058 mounts       -> 0xd059: u32 figure, u16 own ranks, u16 50 rows: the
                         player's mounts (the stable's, world_mounts.py)
                         on their rows by power, the figure the strongest
                         one's
  0x5c29 arena        -> 0xd05a: u32 figure, u32 own rank, u32 60 rows
  0x5c39 arena, last  -> 0xd05f: u32 figure, u32 own rank, u32 30 rows
  0x5c2e battlefield  -> 0xd05d: u32 figure, u32 own rank, u32 120 rows
  0x5c38 battlefield, last -> 0xd05e: u32 figure, u32 own rank 0, u32 45 rows
  0x5c36 rewards, u8 kind -> 0x5c37: u32 n tiers (kind 1: the arena's,
                         kind 0: the battlefield's)
  0xd05b achievements -> 0xd05c: u32 figure, u32 own rank, u32 25 rows

Every other row is a player of the world (world_people.py): his role id,
profession, nation, power and achievement points are the ones his view,
his list rows and his member row show, a legion's leader is the player who
leads it, and each ranking's rows fall by the figure they show.

The arena's, the battlefield's and the achievement ranking weigh the player
by the session's own figures (world_state.py): the arena's and the
battlefield's points and wins (world_pvp.py's counts, which its fights move
and its menus show) and the achievement points (the bag's and the rewards
hub's). The own line and the own row carry that figure, and the own rank is
the row's place among the other players' fixed rows, asked when the answer
goes out: {"state_items": "module:world_rankings:arena"} the whole answer,
(this week's arena list and rank count the other links' players in the
world too, each at his own points: world_together.standings),
{"state": "module:world_rankings:arena_rank"} the own rank alone. Last
week's arena list is a past week's: its own figure is fixed.
"""

from world_base import extend, own_power, success
import world_legion
import world_people

# The home of another link's player among a ranking's rows
# (world_together.standings).
LINKED = "link"
# The role's own rows carry the name of the role playing, read from the
# session when the answer goes out (another role must not find Aster there).
PLAYER = {"state": "name"}
MOUNTS = ["Grey Wolf", "Storm Hawk", "Sand Lizard", "Moon Stag", "Ash Boar"]
LEGIONS_BUSY = "The legion ranking is being counted; try again in a moment."
FIGURES = {"capable": 48210, "legion": 0}
# (kind, first rank, last rank, [(item, count, icon, quality, name)])
ARENA_TIERS = [
    (1, 1, 1, [(8106, 1, 8106, 5, "Crown"), (8105, 3, 8105, 4, "Moon Gem")]),
    (1, 2, 10, [(8105, 1, 8105, 4, "Moon Gem"), (8102, 5, 8102, 2, "Gold Pouch")]),
    (0, 0, 50, [(8102, 2, 8102, 2, "Gold Pouch")]),
]
BATTLE_TIERS = [
    (0, 1, 1, [(8104, 1, 8104, 4, "Star Chest"), (8102, 10, 8102, 2, "Gold Pouch")]),
    (0, 4, 10, [(8103, 5, 8103, 3, "Ore")]),
    (0, 0, 100, [(8101, 10, 8101, 1, "Potion")]),
]


def placed(rank, others, n):
    """The n rows' entries in order: the others, "own" at the own rank (not
    listed below them)."""
    listed = others[:n - 1] if rank <= n else others[:n]
    return listed[:rank - 1] + ["own"] + listed[rank - 1:] if rank <= n else listed


def capable(state, dressed, n=40):
    """The power ranking as the hero stands: the world's strongest players,
    the own row where the hero's power now places it among all of them;
    `dressed` names the session's value of that power, or is a figure no
    gear moves."""
    power = int(dressed) if dressed.isdigit() else int(state.value(dressed))
    others = sorted(world_people.everyone(), key=lambda p: (-p.power, p.role))
    rank = 1 + sum(1 for p in others if p.power > power)
    body = head(power, rank, n)
    for at, p in enumerate(placed(rank, others, n), 1):
        if p == "own":
            body += [{"u8": at}, PLAYER] + OWN_CODES + [{"u32": power}]
        else:
            body += [{"u8": at}, {"str": p.name}, {"str": str(p.profession)}, {"str": str(p.nation)},
                     {"u32": p.power}]
    return body


def legion_figure(i):
    return 900000 - 4000 * i


def legion_rows(n):
    """The world's legions, each with its leader and his nation."""
    body = []
    for i in range(n):
        name, leader = world_people.legion(i)
        body += [{"u8": i + 1}, {"str": name}, {"str": leader.name}, {"str": str(leader.nation)},
                 {"u32": legion_figure(i)}]
    return body


def own_legion(n):
    """The rank and figure of the role's legion among n rows."""
    for i in range(n):
        if world_people.legion(i)[0] == world_legion.NAME:
            return i + 1, legion_figure(i)
    return 0, 0


def legion_ranking(n, power):
    """Ranked once the role is in the legion; not ranked (0, 0) before. A
    legion the role founded has its one member's power, below every listed
    row: not ranked, with that power."""
    import world_legion_npc
    rank, figure = own_legion(n)
    rows = legion_rows(n)
    return [success("0xd057", head(FIGURES["legion"], 0, n) + rows, after_first=True,
                    unless_state=world_legion.IN_ANY),
            success("0xd057", head(figure, rank, n) + rows, after_first=True,
                    if_state=world_legion.JOINED, unless_state=world_legion_npc.FOUNDED),
            success("0xd057", head(power, 0, n) + rows, after_first=True,
                    if_state=world_legion_npc.FOUNDED)]


# The mount ranking's rows, the player's mounts among the others by power.
MOUNT_ROWS, MOUNT_TOP, MOUNT_STEP = 50, 2600, 60


def riding(state):
    """The mount ranking as the stable stands (world_mounts.py's session
    mounts): each of the player's mounts on the row its power places it,
    the others fixed; the own figure the strongest mount's power, the own
    ranks the player's rows (0 for a mount below the list)."""
    import world_mounts
    own = sorted(world_mounts.powers(state), key=lambda m: -m[1])
    others = [(MOUNTS[i % len(MOUNTS)], {"str": p.name}, max(0, MOUNT_TOP - MOUNT_STEP * i))
              for i, p in enumerate(world_people.people(MOUNT_ROWS))]
    rows = sorted([(name, PLAYER, power) for name, power in own] + others, key=lambda r: -r[2])[:MOUNT_ROWS]
    ranks = [next((at + 1 for at, r in enumerate(rows) if r[1] is PLAYER and r[0] == name), 0) for name, _ in own]
    body = [{"u32": own[0][1] if own else 0}, {"u16": len(ranks)}] + [{"u32": r} for r in ranks]
    body += [{"u16": len(rows)}]
    for at, (name, owner, power) in enumerate(rows):
        body += [{"u8": at + 1}, {"str": name}, owner, {"u32": power}]
    return body


def head(figure, own_rank, n):
    """`figure` a number or a body item (the hero's power)."""
    return [figure if isinstance(figure, dict) else {"u32": figure}, {"u32": own_rank}, {"u16": n}]


def tiers(all_tiers):
    body = [{"u32": len(all_tiers)}]
    for kind, first, last, items in all_tiers:
        body += [{"u8": kind}, {"u32": first}, {"u32": last}, {"u32": len(items)}]
        for item, count, icon, quality, name in items:
            body += [{"u32": item}, {"u32": count}, {"u32": icon}, {"u8": quality}, {"str": name}]
    return body


class Standing:
    """A ranking of players by one figure: the others the world's players
    (world_people.py), their figure falling from `top` by `step` with their
    place among them, or `figure_of` the player's own, their second number
    `second_of` theirs, in order of the figure; the player's row put where
    its figure places it, so the list stays in order whatever the figure
    is. `figure` and `second` name the session's values of the player's two
    numbers (a number: fixed); `wide` the u32 profession and nation of the
    achievement rows (u8 elsewhere). A figure of the players' records
    (`figure_of`) ranks every player of the world, the best listed."""

    def __init__(self, rows, figure, second, top=0, step=0, figure_of=None, second_of=None, wide=False,
                 links=False):
        self.rows, self.figure, self.second = rows, figure, second
        # The other links' players in the world among the rows, by their
        # own figures as their sessions last told them.
        self.links = links
        self.everyone = figure_of is not None
        self.figure_of = figure_of or (lambda i, _p: max(0, top - step * i))
        self.second_of = second_of or (lambda i, _p: max(0, 60 - i))
        self.wide = wide

    def others(self, state=None):
        """(figure, second, player) of the other players, in order."""
        pool = world_people.everyone() if self.everyone else world_people.people(self.rows - 1)
        rows = [(self.figure_of(i, p), self.second_of(i, p), p) for i, p in enumerate(pool)]
        if self.links and state is not None:
            import world_together
            rows += world_together.standings(state, self.figure, self.second)
        return sorted(rows, key=lambda r: (-r[0], r[2].role))

    def own(self, state, which):
        return which if isinstance(which, int) else int(state.value(which))

    def rank(self, state):
        """1 + the other players ahead of the player's figure."""
        figure = self.own(state, self.figure)
        # Another link's player of equal figure goes by role id, so both
        # players' lists order the two alike.
        role = int(state.value("role")) if self.links else 0
        return 1 + sum(1 for other, _s, p in self.others(state)
                       if other > figure or (other == figure and p.home == LINKED and p.role < role))

    def row(self, rank, ident, name, profession, nation, first, second):
        code = "u32" if self.wide else "u8"
        return [{"u32": rank}, {"u32": ident}, name, {code: profession}, {code: nation}, {"u32": first},
                {"u32": second}]

    def body(self, state):
        figure, rank, others = self.own(state, self.figure), self.rank(state), self.others(state)
        body = [{"u32": figure}, {"u32": rank}, {"u32": self.rows}]
        for at, r in enumerate(placed(rank, others, self.rows), 1):
            if r == "own":
                profession, nation = state.value("profession"), state.value("nation")
                body += self.row(at, int(state.value("role")), PLAYER, profession, nation, figure,
                                 self.own(state, self.second))
                continue
            other, second, p = r
            body += self.row(at, p.role, {"str": p.name}, p.profession, p.nation, other, second)
        return body


# The session's value of the achievements its account has done.
BADGES = "module:world_rankings:badges"
# The player's profession and nation on its own rows: the entered role's.
OWN_CODES = [{"state": "profession", "as": "str"}, {"state": "nation", "as": "str"}]
# The players of the rankings (world_pvp.counters names the session's
# counts). Last week's arena list is a past week's: its figures are fixed.
STANDINGS = {
    "arena": Standing(60, "arena_points", "arena_wins", top=1900, step=12, links=True),
    "arena_last": Standing(30, 1725, 52, top=1800, step=12),
    "battle": Standing(120, "battle_points", "battle_wins", top=1072, step=12),
    # The players' achievement points as their views show them; the second
    # number the achievements done (the player's as the rewards hub counts
    # them).
    # them). Another account's player in the world ranks by his own record
    # (world_together's register), as his hub shows it to him.
    "achievement": Standing(25, "achievement", BADGES, figure_of=lambda _i, p: p.achievements,
                            second_of=lambda _i, p: p.done, wide=True, links=True),
}


def items(state, what):
    """The answer of ranking `what` as the session stands (world_state's
    module lists)."""
    if what.startswith("capable:"):
        return capable(state, what[len("capable:"):])
    return riding(state) if what == "riding" else STANDINGS[what].body(state)


def value(state, what):
    """`<ranking>_rank`: the player's own rank there; `badges`: the
    achievements the account has done, as its rewards hub counts them."""
    if what == "badges":
        import world_rewards
        return world_rewards.achievements_done(state)
    if what.endswith("_rank") and what[:-5] in STANDINGS:
        return STANDINGS[what[:-5]].rank(state)
    raise ValueError("the rankings hold no value %r" % what)


def standing(what):
    return [{"state_items": "module:world_rankings:" + what}]


def battle_last(n):
    """Last week's battlefield list, the player not among them; the own line
    keeps this week's points."""
    body = [{"state": "battle_points", "as": "u32"}, {"u32": 0}, {"u32": n}]
    for i, p in enumerate(world_people.people(n)):
        body += [{"u32": i + 1}, {"u32": p.role}, {"str": p.name}, {"u8": p.profession}, {"u8": p.nation},
                 {"u32": 1400 - 12 * i}, {"u32": max(0, 60 - i)}]
    return body


def replies(power=FIGURES["capable"]):
    """`power` the role's battle power (a figure, or the body item of the
    session's): its own line and row in the power ranking, and a legion it
    founded alone."""
    power = power if isinstance(power, dict) else {"u32": power}
    dressed = power["state"] if "state" in power else str(power["u32"])
    return {
        "0xd054": [success("0xd055", standing("capable:" + dressed))],
        "0xd056": [success("0xd057", [{"str": LEGIONS_BUSY}], 1, on_first=True)] + legion_ranking(30, power),
        "0xd058": [success("0xd059", standing("riding"))],
        "0x5c29": [success("0xd05a", standing("arena"))],
        "0x5c39": [success("0xd05f", standing("arena_last"))],
        "0x5c2e": [success("0xd05d", standing("battle"))],
        "0x5c38": [success("0xd05e", battle_last(45))],
        "0x5c36": [success("0x5c37", tiers(ARENA_TIERS), if_body="01"),
                   success("0x5c37", tiers(BATTLE_TIERS), if_body="00")],
        "0xd05b": [success("0xd05c", standing("achievement"))],
    }


def merge(into):
    # The bag's power where the world counts one: the same hero everywhere.
    return extend(into, replies(own_power(into, FIGURES["capable"])))
