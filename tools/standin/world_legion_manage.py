"""The sample legion's management answers (--legion-manage, beside
--legion, whose invitation makes the role Dawnwatch's vice commander).

Dawnwatch has 62 members on two pages; the role (whichever entered, at
its level: world_state.py) is the vice commander on page 1, its commander
Aldric. With --legion-commander the role commands Dawnwatch and Aldric is
its vice commander (for a hand-over). Another link's player whose account
joined Dawnwatch too is a member while he is in the world
(world_together.py's register), listed online after the sample's rows and
counted with them (the member list's and the information's counts).

Every member's position is Dawnwatch's record's (world_legion.py), keyed
by account and role: each session reads its own there (its state, its
rights, its member list's column), so a promotion, demotion, hand-over or
dismissal of another link's player holds in his session too. A member
takes his seat on his first look after joining: the vice commander's by
Dawnwatch's invitation, a Member's by a player's; with --legion-commander
the command, unless another member holds it already (then the vice
commander's). Who may do a change is checked by the positions the record
gives, in the step that makes it.

The commander and the vice commander run the legion: they invite, answer
the applications and set their rules, move and dismiss the members below
them, spend the funds (research, the demesne) and rewrite the announcement
(the legion flags' 4, which only they are given). Any of it from a member
below them is refused with NO_RIGHT and nothing changes. A role that joined
by another player's invitation (world_legion_invite.py) is a Member whose
row starts with nothing given and no merit, as does any role of an
account registered in the run (world.NEW_ACCOUNT_STARTS): only a sample
account's role takes the sample's own row (640 given, 40 merit).

Written from the wire layouts of the legion messages:
  0x380a members (u16 page, u8 50) -> 0x380b: u16 last page 2, u16 page,
                          u16 62 members (61 to a role outside every
                          legion: no own row), u16 online, u16 count, then per
                          member u32 role id, name, u8 profession, u8 level,
                          u8 position, u16 0, u8 online, u32 funds, u32
                          merit, u32 hours offline (the own row's funds
                          grow by what the role contributed, its merit by
                          the wood it gave, less what its studies spent;
                          page 1: 50, among them 24 h and 744 h offline;
                          page 2: 12, then the applicants accepted, recruits)
  0x380e promote, 0x3810 demote, 0x3812 hand over, 0x3816 dismiss (u32 role
  id)                  -> 0x380f, 0x3811, 0x3813, 0x3817: nothing, and kept
                          for the session: the member a position up or down,
                          gone, or the commander (the role then a Member,
                          position 5); after the answer the legion notice
                          0xd060 (u8 kind, u32 the member: kind 0 a position
                          changed, kind 1 a member joined, kind 2 a member
                          left) or, for a hand-over,
                          the role's own state update 0x38f6 (change kind 0);
                          Dawnwatch's other members in the world get the
                          notice too, but the one moved, who gets his own
                          0x38f6 (a dismissed one: id 0, no name,
                          position 0xff, change kind 2, one who left,
                          on which his open legion window closes).
                          Refused (flag 1, why): outside a legion, a player
                          not among the members, the role itself (dismissed,
                          promoted, demoted or handed the command), a member
                          of the role's position or above, or any of it from
                          below vice commander; a promotion to the command
                          (hand it over instead), a demotion below Recruit
                          (6), a hand-over by anyone but the commander
  0x384a resign        -> 0x384b refused: flag 1, "Only the commander can
                          release you."
  0x380c quit          -> 0x380d: nothing; the role out of Dawnwatch (its
                          state none, its information none, off every
                          list and count, his own too); the commander
                          refused, COMMANDER_STAYS
  0x381f applications  -> 0x3820: u16 n, per applicant u32 role id, name,
                          u8 profession, u8 level, u8 online (the 3 of the
                          sample not yet answered)
  0x3821 accept (u32)  -> 0x3822: a text; kept: the applicant a recruit
                          at the roster's end (the member count one up);
                          then the legion notice 0xd060 of kind 1 (a
                          member joined; so is a role who took an
                          invitation) with his id, to Dawnwatch's
                          other members in the world before the answer,
                          to the role after it (the member pages ask
                          again); refused with why: not waiting, below
                          the vice commander, the legion full
  0x3868 accept all, 0x386a refuse all -> 0x3869, 0x386b: a text; kept
                          alike, a notice of kind 1 for each one accepted
                          (refused below the vice commander)
  0x386e settings      -> 0x386f: u8 30, u32 5000, u8 1, or as 0x386c
                          last changed them this session
  0x386c change one (u8 kind 0-2, u32 value) -> nothing; kept
  0x381d invite (name) -> 0x381e: nothing; "Nobody" refused: flag 1, a text;
                          below the vice commander NO_RIGHT
  0x386c from below the vice commander: not kept
  0x382a limits        -> 0x382b: u32 the wood left today (5 less what was
                          given), 0, 100
  0x3846 contribute    -> 0x3847: the gold and the wood given into the funds
                          of every page (world_legion_npc.py), or refused
                          with why
  0x3852 skills        -> 0x3853: u32 counters 3, the funds, 85, the own
                          merit, then u16 2 research entries (u32 id, u32
                          icon, name, level, description, u8 state, u8
                          shown, 3 x (u32, u8)), u16 1 study entry (u32 id,
                          u32 icon, three texts, u8 state, u8 shown, u32,
                          u8); each research level Dawnwatch's (its
                          members' one), each study level the member's
  0x384e research (u32 id) -> 0x384f: nothing; kept: the skill a level up,
                          its cost (the first requirement) taken once from
                          the funds; refused with why, nothing changes:
                          the funds short, its top level, not researchable,
                          below the vice commander
  0x3866 study (u32 id) -> 0x3867: nothing; kept: a level up, its cost in
                          merit taken once; refused with why: the merit
                          short, its top level
"""

import struct

import game_server
from world_base import extend, success
import world_legion
import world_people

# A legion founded at Warden Hale's (world_legion_npc.py) answers its own
# pages: these are Dawnwatch's.
FOUNDED = world_legion.FOUNDED
OWN_ROLE = 1101  # the made role, world_base.NEW_ROLE_ID
PER_PAGE, TOTAL, LAST_PAGE = 50, 62, 2
REFUSED_RESIGN = "Only the commander can release you."
NOBODY = "Nobody"
NO_PLAYER = "No player is called Nobody."
# Every member but the role and the commander, and every applicant, is a
# player of the world (world_people.py), at his level and profession: an add
# finds him and a view answers for him as his row shows him.
OTHER_MEMBERS = world_people.members(TOTAL - 2)
# (role id, name, profession, level, online)
APPLICANTS = tuple((p.role, p.name, p.profession, p.level, online)
                   for p, online in zip(world_people.applicants(TOTAL - 2, 3), (1, 0, 1)))
SETTINGS = (30, 5000, 1)
LIMITS = (5, 0, 100)
# The legion's level, funds and prestige as its information page has them.
COUNTERS = (3, world_legion.COUNTERS[0], world_legion.COUNTERS[1])
# (id, icon, name, level at the start, top level, description, state, shown,
# requirements (value, met): funds (the cost), prestige, legion level)
RESEARCH = (
    (301, 1, "Iron Banner", 2, 5, "Members gain 5% defence.", 1, 1, ((1000, 1), (80, 1), (3, 1))),
    (302, 2, "War Drums", 1, 5, "Members gain 3% attack.", 2, 1, ((3000, 0), (200, 0), (4, 0))),
)
# (id, icon, name, level at the start, top level, description, the merit it costs)
STUDY = ((401, 3, "Field Rations", 2, 3, "Recover health faster.", 20),)
OWN_MERIT = 40
# The own row's start kept in the account's counters where it is not the
# sample's: a new member has given nothing and earned no merit.
START_FUNDS, START_MERIT = "legion_row_funds", "legion_row_merit"
NEW_MEMBER_ROW = {START_FUNDS: 0, START_MERIT: 0}
FUNDS_SHORT = "The legion's funds are short for that."
MERIT_SHORT = "Your merit is short for that."
AT_THE_TOP = "%s is at its top level."
NOT_RESEARCHABLE = "That skill cannot be researched yet."
NOT_A_SKILL = "That is not one of the legion's skills."
NOT_WAITING = "That player is not waiting for an answer."
FULL_LEGION = "Dawnwatch is full."


def member(n):
    """Member n of the sample roster: the role itself first, the commander
    second; the rest by number."""
    if n == 0:
        return (OWN_ROLE, "Wren", 1, 24, 1, 1, 640, OWN_MERIT, 0)
    if n == 1:
        # Not an id of the sample roles: the own row is the only one that is
        # the player's. The world's Aldric (world_people.py).
        aldric = world_people.named("Aldric")
        return (aldric.role, aldric.name, aldric.profession, aldric.level, 0, 1, 5200, 90, 0)
    p = OTHER_MEMBERS[n - 2]
    online = 1 if n % 4 == 0 else 0
    hours = {3: 24, 5: 744}.get(n, (n * 7) % 700)
    return (p.role, p.name, p.profession, p.level, 2 + n % 5, online, 100 * n, n, hours)


MODULE = "world_legion_manage"
COMMANDER, VICE, ORDINARY, LOWEST = 0, 1, 5, 6
ALDRIC = world_people.named("Aldric").role
NOT_IN_LEGION = "You are not in a legion."
NOT_A_MEMBER = "That player is not in your legion."
NO_RIGHT = "Your position does not allow that."
DAMAGED = "The request was damaged."
# What the role may not do to itself.
NOT_YOURSELF, NOT_YOUR_OWN, YOURS_ALREADY = (
    "You cannot dismiss yourself; leave the legion instead.", "You cannot change your own position.",
    "The command is yours already.")
# What no position may do.
TO_THE_COMMAND, BELOW_RECRUIT, ONLY_COMMANDER = (
    "Only a hand-over gives the command.", "A recruit cannot be demoted further.",
    "Only the commander can hand over the command.")
NOTICE, STATE_UPDATE = 0xD060, 0x38F6
# The legion notice's kinds: a member's position changed, a member joined
# (an applicant accepted), a member left.
MOVED, JOINED, LEFT = 0, 1, 2
# The state update's change kind of a role out of its legion, and its
# position in none.
LEFT_LEGION, NO_POSITION = 2, 0xFF
# The state update of a member dismissed: no legion (id 0, no name), left.
NO_LEGION_LEFT = [{"u64": 0}, {"str": ""}, {"u8": NO_POSITION}, {"u16": 0}, {"u8": LEFT_LEGION}]


def settings(commander=False):
    """The session's start (world_state's "modules"): with `commander` the
    role commands Dawnwatch and Aldric is its vice commander."""
    return {"own": COMMANDER, "positions": {str(ALDRIC): VICE}} if commander else {}


def _kept(state):
    """The member's own marks: his position, merit spent, studies and how
    he joined."""
    return state.modules.get(MODULE, {})


def _legion(state):
    """A copy of Dawnwatch's record, its members' one (world_legion.py)."""
    return world_legion.shared(state, lambda r: r)


def member_key(state):
    """The role's key among Dawnwatch's positions: its account's and its
    own id (two accounts' roles may share an id); a row of the sample's is
    keyed by its id alone."""
    return "%s/%d" % (state.account or "", state.role)


def in_dawnwatch(state):
    return state.holds(world_legion.JOINED) and not state.holds(FOUNDED)


def _command_taken(positions, key):
    """Whether someone but `key` holds Dawnwatch's command (Aldric, unless
    the record gave him another place)."""
    return str(ALDRIC) not in positions or any(p == COMMANDER for k, p in positions.items() if k != key)


def _seat(record, key, start):
    """The member's position on Dawnwatch's record, given it on his first
    look: the place his joining gave (the session's start), the vice
    commander's when that was the command and someone holds it."""
    positions = record.setdefault("positions", {})
    if key not in positions:
        positions[key] = VICE if start == COMMANDER and _command_taken(positions, key) else start
        # Back after a dismissal (one takes the member's membership with it).
        if key in record.get("dismissed", []):
            record["dismissed"].remove(key)
    return positions[key]


def own_position(state):
    """The role's position: a member of Dawnwatch's as the legion's record
    has it (its members' one); a role outside it, as its session left it."""
    start = _kept(state).get("own", world_legion.POSITION)
    with state.lock:
        # Under the session's lock: a dismissal takes the membership and
        # the seat at once (_manage).
        if not in_dawnwatch(state):
            return start
        key = member_key(state)
        return world_legion.shared(state, lambda record: _seat(record, key, start))


def record_position(record, key):
    """A seated member's position on Dawnwatch's record, or None."""
    if key in record.get("dismissed", []):
        return None
    return record.get("positions", {}).get(key)


def flags(position):
    """The legion's option bits for a position: the right to rewrite the
    announcement (4) for the commander and his vice commander only."""
    return world_legion.FLAGS if position <= VICE else 0


def manages(state):
    """Whether the role's position runs the legion (the commander or the
    vice commander: inviting, the applications and their settings, the
    members' places, the funds, the announcement). A legion it founded it
    commands."""
    return state.holds(world_legion.FOUNDED) or (state.holds(world_legion.IN_ANY) and own_position(state) <= VICE)


def by_a_player(state):
    """Whether the role joined Dawnwatch by another player's invitation
    (world_legion_invite.py): a plain member with a row of its own."""
    return bool(_kept(state).get("by_a_player"))


def roster(state):
    """Dawnwatch's members as the session left them, in the list's order."""
    record = _legion(state)
    with state.lock:
        positions, gone = record.get("positions", {}), set(record.get("dismissed", []))
        # A role outside every legion is no row of Dawnwatch's: he counts
        # the members those in it count.
        in_one = state.holds(world_legion.IN_ANY)
        out = []
        for n in range(TOTAL):
            m = member(n)
            if m[0] in gone or (m[0] == OWN_ROLE and not in_one):
                continue
            if m[0] == OWN_ROLE:
                # The own row is whichever role entered, with what it gave
                # the funds since.
                out.append((state.role,) + m[1:4] + (own_position(state), m[5]) + own_figures(state) + m[8:])
            else:
                out.append(m[:4] + (positions.get(str(m[0]), m[4]),) + m[5:])
        for role in record.get("accepted", []):
            if role in gone:
                continue
            _r, name, prof, level, on = next(a for a in APPLICANTS if a[0] == role)
            out.append((role, name, prof, level, positions.get(str(role), LOWEST), on, 0, 0, 0 if on else 1))
        # The other links' players in Dawnwatch, online, as their sessions
        # last told the register (which may be read under this lock).
        # Their positions are the record's (a dismissed one is out before
        # his session tells the register).
        for mate in mates(state):
            key = mate_key(mate)
            if key in gone:
                continue
            out.append((mate["role"], mate["name"], mate["profession"], mate["level"],
                        positions.get(key, mate["position"]), 1, mate["funds"], mate["merit"], 0))
        return out


def mates(state):
    """The other accounts' players in the world who joined Dawnwatch
    (world_together.py's register), none while the role's own legion is
    one it founded."""
    import world_together
    if state.holds(FOUNDED):
        return []
    return world_together.legion_players(state, world_legion.NAME)


def beside_mates(state, own, of_mate):
    """The own role's row among the other links' players in Dawnwatch,
    ranked by role id, so every member's list has them in one order:
    [(is_own, row)], `own` the role's row, `of_mate(mate)` a mate's."""
    with state.lock:
        players = [(state.role, True, own)] + [(m["role"], False, of_mate(m)) for m in mates(state)]
    return [(is_own, row) for _role, is_own, row in sorted(players, key=lambda p: p[0])]


def mate_key(mate):
    """A register entry's key among Dawnwatch's positions."""
    return "%s/%d" % (mate["session"].account or "", mate["role"])


def _row_start(state):
    """(funds given, merit) the role's own row starts with: the sample's
    own row's for a sample account's role, nothing for a new member (one
    who joined by a player's invitation, any role of an account registered
    in the run: NEW_MEMBER_ROW in its counters)."""
    if by_a_player(state):
        return 0, 0
    with state.lock:
        return (state.counters.get(START_FUNDS, member(0)[6]), state.counters.get(START_MERIT, OWN_MERIT))


def own_figures(state):
    """(funds, merit) of the role's own row: what it started with and what
    it gave since, its merit."""
    given = state.modules.get("world_legion_npc", {}).get("joined_given", 0)
    return _row_start(state)[0] + given, own_merit(state)


def own_merit(state):
    """The role's merit: what its row started with, what its wood earned,
    less what its studies cost."""
    import world_legion_npc
    kept = _kept(state)
    return _row_start(state)[1] + world_legion_npc.WOOD_MERIT * world_legion_npc.wood_given(state) - kept.get("merit_spent", 0)


def skill_level(state, kind, entry):
    """A research's level is the legion's, a study's the member's."""
    kept = _legion(state) if kind == "researched" else _kept(state)
    return entry[3] + kept.get(kind, {}).get(str(entry[0]), 0)


def member_body(state, page):
    members = roster(state)
    last = max(1, (len(members) + PER_PAGE - 1) // PER_PAGE)
    rows = members[(page - 1) * PER_PAGE:page * PER_PAGE]
    online = sum(1 for m in members if m[5])
    body = [{"u16": last}, {"u16": page}, {"u16": len(members)}, {"u16": online}, {"u16": len(rows)}]
    for role, name, prof, level, position, on, funds, merit, hours in rows:
        if role == state.role:
            # The role's own row, at its level.
            head = [{"state": "role", "as": "u32"}, {"state": "name"}, {"state": "profession", "as": "u8"},
                    {"state": "level", "as": "u8"}]
        else:
            head = [{"u32": role}, {"str": name}, {"u8": prof}, {"u8": level}]
        body += head + [{"u8": position}, {"u16": 0}, {"u8": on}, {"u32": funds}, {"u32": merit}, {"u32": hours}]
    return body


def waiting(state):
    """The applicants not answered yet."""
    record = _legion(state)
    answered = set(record.get("accepted", [])) | set(record.get("turned_away", []))
    return [a for a in APPLICANTS if a[0] not in answered]


def applications(state):
    rows = waiting(state)
    body = [{"u16": len(rows)}]
    for role, name, prof, level, on in rows:
        body += [{"u32": role}, {"str": name}, {"u8": prof}, {"u8": level}, {"u8": on}]
    return body


def texts(name, level, description):
    return [{"str": name}, {"str": level}, {"str": description}]


def skills(state):
    """The skills page: the legion's level, funds and prestige, the own
    merit, then each skill at the level the session left it."""
    import world_legion_npc
    funds = world_legion_npc.joined_funds(state)
    merit = own_merit(state)
    body = [{"u32": COUNTERS[0]}, {"u32": funds}, {"u32": COUNTERS[2]}, {"u32": merit}, {"u16": len(RESEARCH)}]
    for entry in RESEARCH:
        sid, icon, name, _start, _top, description, offered, shown, needs = entry
        body += [{"u32": sid}, {"u32": icon}] + texts(name, "Lv %d" % skill_level(state, "researched", entry), description)
        body += [{"u8": offered}, {"u8": shown}]
        (cost, _met), rest = needs[0], needs[1:]
        body += [{"u32": cost}, {"u8": 1 if funds >= cost else 0}]
        for need, met in rest:
            body += [{"u32": need}, {"u8": met}]
    body.append({"u16": len(STUDY)})
    for entry in STUDY:
        sid, icon, name, _start, _top, description, cost = entry
        body += [{"u32": sid}, {"u32": icon}] + texts(name, "Lv %d" % skill_level(state, "studied", entry), description)
        body += [{"u8": 1}, {"u8": 1}, {"u32": cost}, {"u8": 1 if merit >= cost else 0}]
    return body


def value(state, name):
    """"setting:<kind>": the join setting of that kind as 0x386c last set
    it (the first limit at most a byte, as its answer carries it), else
    the sample's; "own_position", "member_count": Dawnwatch's as the
    session left them."""
    if name == "own_position":
        return own_position(state)
    if name == "member_count":
        return len(roster(state))
    if name.startswith("setting:"):
        kind = int(name.split(":", 1)[1])
        kept = _legion(state).get("settings", {}).get(str(kind), SETTINGS[kind])
        return min(kept, 0xFF) if kind != 1 else kept
    raise ValueError("the legion's management holds no value %r" % name)


def own_state(state, change=None):
    """The role's Dawnwatch state (0x38fd; 0x38f6 with its change kind):
    id, name, u8 position, u16 flags, then the level while it commands."""
    position = own_position(state)
    body = [{"u64": world_legion.LEGION_ID}, {"str": world_legion.NAME}, {"u8": position},
            {"u16": flags(position)}]
    body += [{"u8": change}] if change is not None else []
    return body + ([{"u8": world_legion.LEVEL}] if position == COMMANDER else [])


def items(state, what):
    """"members:<page>", "own_state", "own_update": as the session left
    Dawnwatch."""
    if what.startswith("members:"):
        return member_body(state, int(what.split(":", 1)[1]))
    if what == "own_state":
        return own_state(state)
    if what == "own_update":
        return own_state(state, 0)
    if what == "applications":
        return applications(state)
    if what == "skills":
        return skills(state)
    raise ValueError("the legion's management holds no list %r" % what)


def _sample_position(record, role):
    """A sample member's (or an accepted applicant's) position on the
    record, None when he is none of Dawnwatch's."""
    if role in record.get("dismissed", []):
        return None
    positions = record.get("positions", {})
    found = next((member(n) for n in range(1, TOTAL) if member(n)[0] == role), None)
    if found is not None:
        return positions.get(str(role), found[4])
    if role in record.get("accepted", []):
        return positions.get(str(role), LOWEST)
    return None


def _ruled(what, own, position):
    """Why a member at `own` may not do that to one at `position` (both as
    the record has them, None: not seated), or None."""
    if own is None:
        return NOT_IN_LEGION
    if position is None:
        return NOT_A_MEMBER
    if what == "transfer":
        return None if own == COMMANDER else ONLY_COMMANDER
    if own > VICE or position <= own:
        return NO_RIGHT
    if what == "promote" and position - 1 < VICE:
        return TO_THE_COMMAND
    if what == "demote" and position >= LOWEST:
        return BELOW_RECRUIT
    return None


def _moved(record, what, own_key, keys, position):
    """The change on the record; `keys`: the target's in its dismissed list
    and among its positions."""
    positions = record.setdefault("positions", {})
    target_key, placed_key = keys
    if what == "dismiss":
        record.setdefault("dismissed", []).append(target_key)
        positions.pop(placed_key, None)
    elif what == "transfer":
        positions[placed_key], positions[own_key] = COMMANDER, ORDINARY
    else:
        positions[placed_key] = position + (-1 if what == "promote" else 1)


def _manage(state, what, request, reply_type):
    """A promotion, demotion, dismissal or hand-over kept on Dawnwatch's
    record, answered, then told as the legion tells it: to the member
    another link plays his own new state (or, dismissed, the notice that
    he left), to the others the notice; refused with why, nothing
    changes."""
    body = request[12:] if request is not None else b""
    if len(body) < 4:
        state.refuse(reply_type, DAMAGED)
        return
    target = struct.unpack_from("<I", body, 0)[0]
    with state.lock:
        mate, why = None, None
        if not state.holds(world_legion.IN_ANY):
            why = NOT_IN_LEGION
        elif target == state.role:
            why = {"dismiss": NOT_YOURSELF, "transfer": YOURS_ALREADY}.get(what, NOT_YOUR_OWN)
        elif state.holds(FOUNDED):
            # A legion founded alone has no other member.
            why = NOT_A_MEMBER
        else:
            own_position(state)
            own_key = member_key(state)
            mate = next((m for m in mates(state) if m["role"] == target), None)
    peer = mate["session"] if mate is not None else None
    if why is None:
        # A sample row is dismissed by its id, placed by its id's text.
        target_key = mate_key(mate) if mate is not None else target
        placed_key = mate_key(mate) if mate is not None else str(target)

        def step(record):
            # Checked and made at once, by the positions the record gives
            # (another member may move either meanwhile).
            position = (record_position(record, target_key) if mate is not None
                        else _sample_position(record, target))
            why = _ruled(what, record_position(record, own_key), position)
            if why is None:
                _moved(record, what, own_key, (target_key, placed_key), position)
                if mate is not None and what == "dismiss":
                    # His membership goes with his seat (his session's lock
                    # is held: see own_position).
                    peer.given.discard(world_legion.JOINED[len("given:"):])
            return why
        if peer is not None:
            with peer.lock:
                why = world_legion.shared(state, step)
        else:
            why = world_legion.shared(state, step)
    if why is not None:
        state.refuse(reply_type, why)
        return
    if what == "transfer":
        with state.lock:
            state.modules.setdefault(MODULE, {})["own"] = ORDINARY
    # The others are told first: once the asker has his answer, every
    # member's link already holds the change.
    _told(state, LEFT if what == "dismiss" else MOVED, target, peer)
    state.send(reply_type, b"")
    if what == "transfer":
        state.send_body(STATE_UPDATE, [{"state_items": "module:%s:own_update" % MODULE}])
    else:
        state.send(NOTICE, struct.pack("<BI", LEFT if what == "dismiss" else MOVED, target))


def _told(state, kind, target, moved=None):
    """Dawnwatch's other members in the world told of the change: the one
    it moved (another link's player) his own new state, the rest the
    notice (their member lists ask again). A dismissed one is no member:
    his state is none, with the change of one who left, on which his
    client closes its legion windows."""
    import world_together
    for mate in mates(state):
        other = mate["session"]
        if other is moved:
            body = NO_LEGION_LEFT if kind == LEFT else own_state(other, 0)
            update = game_server.encode_body(body, None, other)
            world_together.deliver(state, other, STATE_UPDATE, update)
        else:
            world_together.deliver(state, other, NOTICE, struct.pack("<BI", kind, target))


MANAGED = {"0x380e": "promote", "0x3810": "demote", "0x3812": "transfer", "0x3816": "dismiss"}


def _asked(request):
    body = request[12:] if request is not None else b""
    return struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else None


def _raise_skill(state, what, request, reply_type):
    """A research (its cost from the funds) or a study (its cost from the
    own merit): a level up and the cost taken once; refused with why,
    nothing changes."""
    asked = _asked(request)
    research = what == "research"
    entries, kind = (RESEARCH, "researched") if research else (STUDY, "studied")
    with state.lock:
        entry = next((e for e in entries if e[0] == asked), None)
        why = None
        if asked is None:
            why = DAMAGED
        elif not state.holds(world_legion.JOINED):
            why = NOT_IN_LEGION
        elif entry is None:
            why = NOT_A_SKILL
        elif research and not manages(state):
            why = NO_RIGHT
        elif research and entry[6] != 1:
            why = NOT_RESEARCHABLE
        elif not research and skill_level(state, kind, entry) >= entry[4]:
            why = AT_THE_TOP % entry[2]
        elif not research and own_merit(state) < entry[6]:
            why = MERIT_SHORT
        if why is None and research:
            why = world_legion.shared(state, lambda record: _research(record, entry))
        elif why is None:
            kept = state.modules.setdefault(MODULE, {})
            levels = kept.setdefault(kind, {})
            levels[str(asked)] = levels.get(str(asked), 0) + 1
            kept["merit_spent"] = kept.get("merit_spent", 0) + entry[6]
    if why is not None:
        state.refuse(reply_type, why)
    else:
        state.send(reply_type, b"")


def _research(record, entry):
    """A research on Dawnwatch's record, checked and raised at once (another
    member may spend the funds meanwhile): None, or why not."""
    levels = record.setdefault("researched", {})
    cost = entry[8][0][0]
    if entry[3] + levels.get(str(entry[0]), 0) >= entry[4]:
        return AT_THE_TOP % entry[2]
    if world_legion.record_funds(record) < cost:
        return FUNDS_SHORT
    levels[str(entry[0])] = levels.get(str(entry[0]), 0) + 1
    record["funds_spent"] = record.get("funds_spent", 0) + cost
    return None


def _answer(state, what, request, reply_type):
    """An application accepted (one, or all), or all refused: kept, the
    accepted at the roster's end; refused with why, nothing changes."""
    with state.lock:
        rows = waiting(state)
        if what == "accept":
            asked = _asked(request)
            rows = [a for a in rows if a[0] == asked]
        why = None
        if not state.holds(world_legion.JOINED):
            why = NOT_IN_LEGION
        elif not manages(state):
            why = NO_RIGHT
        elif what == "accept" and not rows:
            why = NOT_WAITING
        elif what != "refuse_all" and len(roster(state)) + len(rows) > world_legion.MOST:
            why = FULL_LEGION
        if why is None:
            key = "turned_away" if what == "refuse_all" else "accepted"
            answered = [a[0] for a in rows]
            world_legion.shared(state, lambda record: record.setdefault(key, []).extend(answered))
    if why is not None:
        state.refuse(reply_type, why)
        return
    text = {"accept": "%s joined Dawnwatch." % (rows[0][1] if rows else ""),
            "accept_all": "Every applicant joined.", "refuse_all": "Every application was refused."}[what]
    joined = [] if what == "refuse_all" else [a[0] for a in rows]
    # As a member's move: the others first, the asker after his answer, so
    # every open member page asks again and counts the new members.
    for role in joined:
        _told(state, JOINED, role)
    state.send_body(reply_type, [{"str": text}])
    for role in joined:
        state.send(NOTICE, struct.pack("<BI", JOINED, role))


ANSWERS = {"0x3821": "accept", "0x3868": "accept_all", "0x386a": "refuse_all"}


def run(state, action, request, reply_type):
    """"setting": the changed setting (u8 kind, u32 value) kept; another
    kind is ignored, as the server would. "promote", "demote", "transfer",
    "dismiss": _manage; "research", "study": _raise_skill; "accept",
    "accept_all", "refuse_all": _answer."""
    if action.get("what") in MANAGED.values():
        return _manage(state, action["what"], request, reply_type)
    if action.get("what") in ("research", "study"):
        return _raise_skill(state, action["what"], request, reply_type)
    if action.get("what") in ANSWERS.values():
        return _answer(state, action["what"], request, reply_type)
    if action.get("what") == "invite":
        return _invite(state, request, reply_type)
    if action.get("what") == "quit":
        return _quit(state, reply_type)
    if action.get("what") == "joined":
        return _joined(state)
    if action.get("what") != "setting":
        raise ValueError("the legion's management has no operation %r" % action.get("what"))
    body = request[12:] if request is not None else b""
    if len(body) < 5 or body[0] > 2:
        return
    with state.lock:
        # The change has no answer: one the position may not make is not kept.
        if not manages(state):
            return
        kind, setting = str(body[0]), int.from_bytes(body[1:5], "little")
    world_legion.shared(state, lambda record: record.setdefault("settings", {}).update({kind: setting}))


def _invite(state, request, reply_type):
    """An invitation by name from the commander or his vice commander (the
    world's players take it up, "Nobody" is nobody); refused with why below
    them."""
    import game_server
    with state.lock:
        why = NOT_IN_LEGION if not state.holds(world_legion.IN_ANY) else None if manages(state) else NO_RIGHT
    if why is None and game_server.request_string(request, 0) == NOBODY.encode("utf-8"):
        why = NO_PLAYER
    if why is not None:
        state.refuse(reply_type, why)
    else:
        state.send(reply_type, b"")


def _joined(state):
    """The role joined Dawnwatch (an invitation's accept): seated, in the
    register as a member, then the other members in the world told, so
    their member pages ask again and find him."""
    import world_together
    with state.lock:
        if not in_dawnwatch(state):
            return
        own_position(state)
    world_together.register(state)
    _told(state, JOINED, state.role)


COMMANDER_STAYS = "The commander cannot leave the legion; hand over the command first."


def _quit(state, reply_type):
    """A member's leave: out of Dawnwatch, so his state, his information
    and the other links' lists and counts have him no more; the commander
    (of a legion he founded too) is refused, as is one in no legion. The
    list he is answered outside it has no row of his."""
    was_in = False
    with state.lock:
        why = (NOT_IN_LEGION if not state.holds(world_legion.IN_ANY) else
               COMMANDER_STAYS if state.holds(world_legion.FOUNDED) or own_position(state) == COMMANDER else None)
        if why is None:
            was_in = in_dawnwatch(state)
            state.given.discard(world_legion.JOINED[len("given:"):])
            if was_in:
                key = member_key(state)
                world_legion.shared(state, lambda record: record.setdefault("positions", {}).pop(key, None))
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")
    if was_in:
        _told(state, LEFT, state.role)


def settings_answer():
    sizes = ("u8", "u32", "u8")
    return [{"state": "module:%s:setting:%d" % (MODULE, kind), "as": size} for kind, size in enumerate(sizes)]


def name_prefix(name):
    return game_server.encode_string(name).hex()


def replies():
    return {
        "0x380a": [success("0x380b", [{"state_items": "module:%s:members:%d" % (MODULE, page)}],
                           if_body="%02x00" % page, unless_state=FOUNDED) for page in range(1, LAST_PAGE + 1)],
        **{request: [{"do": "world", "op": "module", "module": MODULE, "what": what}]
           for request, what in MANAGED.items()},
        "0x384a": [success("0x384b", [{"str": REFUSED_RESIGN}], 1)],
        "0x380c": [{"do": "world", "op": "module", "module": MODULE, "what": "quit"}],
        "0x381f": [success("0x3820", [{"state_items": "module:%s:applications" % MODULE}])],
        **{request: [{"do": "world", "op": "module", "module": MODULE, "what": what}]
           for request, what in ANSWERS.items()},
        "0x386e": [success("0x386f", settings_answer())],
        "0x386c": [{"do": "world", "op": "module", "module": MODULE, "what": "setting"}],
        "0x381d": [{"do": "world", "op": "module", "module": MODULE, "what": "invite", "reply": "0x381e"}],
        # A legion founded at Warden Hale's answers these itself.
        "0x382a": [success("0x382b", [{"state": "module:world_legion_npc:wood_left"}, {"u32": LIMITS[1]},
                                      {"u32": LIMITS[2]}], unless_state=FOUNDED)],
        # Dawnwatch's contribution: the gold into its funds (world_legion_npc.py).
        "0x3846": [{"do": "world", "op": "module", "module": "world_legion_npc", "what": "contribute",
                    "unless_state": FOUNDED}],
        "0x3852": [success("0x3853", [{"state_items": "module:%s:skills" % MODULE}], unless_state=FOUNDED)],
        "0x384e": [{"do": "world", "op": "module", "module": MODULE, "what": "research", "unless_state": FOUNDED}],
        "0x3866": [{"do": "world", "op": "module", "module": MODULE, "what": "study", "unless_state": FOUNDED}],
    }


def merge(into):
    return extend(into, replies())
