"""The sample legion's management answers (--legion-manage, beside
--legion, whose invitation makes the role Dawnwatch's vice commander).

Dawnwatch has 62 members on two pages; the role (whichever entered, at
its level: world_state.py) is the vice commander on page 1, its commander
Aldric.

Written from the wire layouts of the legion messages:
  0x380a members (u16 page, u8 50) -> 0x380b: u16 last page 2, u16 page,
                          u16 62 members, u16 online, u16 count, then per
                          member u32 role id, name, u8 profession, u8 level,
                          u8 position, u16 0, u8 online, u32 funds, u32
                          merit, u32 hours offline (page 1: 50, among them
                          24 h and 744 h offline; page 2: 12)
  0x380e promote, 0x3810 demote, 0x3812 hand over, 0x3816 dismiss (u32 role
  id)                  -> 0x380f, 0x3811, 0x3813, 0x3817: nothing
  0x384a resign        -> 0x384b refused: flag 1, "Only the commander can
                          release you."
  0x381f applications  -> 0x3820: u16 3, per applicant u32 role id, name,
                          u8 profession, u8 level, u8 online
  0x3821 accept (u32)  -> 0x3822: a text
  0x3868 accept all, 0x386a refuse all -> 0x3869, 0x386b: a text
  0x386e settings      -> 0x386f: u8 30, u32 5000, u8 1, or as 0x386c
                          last changed them this session
  0x386c change one (u8 kind 0-2, u32 value) -> nothing; kept
  0x381d invite (name) -> 0x381e: nothing; "Nobody" refused: flag 1, a text
  0x382a limits        -> 0x382b: u32 5, 0, 100
  0x3846 contribute    -> 0x3847: the gold given into the funds of every page
                          (world_legion_npc.py), or refused with why
  0x3852 skills        -> 0x3853: u32 counters 3, 1200, 85, 40, then u16 2
                          research entries (u32 id, u32 icon, name, level,
                          description, u8 state, u8 shown, 3 x (u32, u8)),
                          u16 1 study entry (u32 id, u32 icon, three texts,
                          u8 state, u8 shown, u32, u8)
  0x384e research, 0x3866 study (u32 id) -> 0x384f, 0x3867: nothing
"""

import game_server
from world_base import extend, success
import world_legion

# A legion founded at Warden Hale's (world_legion_npc.py) answers its own
# pages: these are Dawnwatch's.
FOUNDED = world_legion.FOUNDED
OWN_ROLE = 1101  # the made role, world_base.NEW_ROLE_ID
PER_PAGE, TOTAL, LAST_PAGE = 50, 62, 2
NAMES = ["Aldric", "Brenna", "Cato", "Dara", "Emric", "Fenna", "Garth", "Hilde", "Ivor", "Juna"]
PROFESSIONS = (1, 11, 21, 2, 12)
REFUSED_RESIGN = "Only the commander can release you."
NOBODY = "Nobody"
NO_PLAYER = "No player is called Nobody."
APPLICANTS = ((2201, "Quill", 11, 18, 1), (2202, "Rook", 1, 22, 0), (2203, "Sable", 21, 15, 1))
SETTINGS = (30, 5000, 1)
LIMITS = (5, 0, 100)
# The legion's level, funds and prestige as its information page has them.
COUNTERS = (3, world_legion.COUNTERS[0], world_legion.COUNTERS[1], 40)
RESEARCH = (
    (301, 1, "Iron Banner", "Lv 2", "Members gain 5% defence.", 1, 1, ((1000, 1), (80, 1), (3, 1))),
    (302, 2, "War Drums", "Lv 1", "Members gain 3% attack.", 2, 1, ((3000, 0), (200, 0), (4, 0))),
)
STUDY = ((401, 3, "Field Rations", "Lv 1", "Recover health faster.", 1, 1, 20, 1),)


def member(i, page):
    """Member i of a page: the role itself first on page 1, the commander
    second; the rest by number."""
    n = (page - 1) * PER_PAGE + i
    if n == 0:
        return (OWN_ROLE, "Wren", 1, 24, 1, 1, 640, 12, 0)
    if n == 1:
        # Not an id of the sample roles: the own row is the only one that is the player's.
        return (3001, "Aldric", 2, 40, 0, 1, 5200, 90, 0)
    name = "%s %d" % (NAMES[n % len(NAMES)], n)
    online = 1 if n % 4 == 0 else 0
    hours = {3: 24, 5: 744}.get(n, (n * 7) % 700)
    return (3000 + n, name, PROFESSIONS[n % len(PROFESSIONS)], 10 + n % 30, 2 + n % 5, online, 100 * n, n, hours)


def member_body(page):
    count = PER_PAGE if page == 1 else TOTAL - PER_PAGE
    rows = [member(i, page) for i in range(count)]
    online = sum(1 for p in (1, 2) for i in range(PER_PAGE if p == 1 else TOTAL - PER_PAGE) if member(i, p)[5])
    body = [{"u16": LAST_PAGE}, {"u16": page}, {"u16": TOTAL}, {"u16": online}, {"u16": count}]
    for role, name, prof, level, position, on, funds, merit, hours in rows:
        if role == OWN_ROLE:
            # The role's own row: whichever role entered, at its level.
            head = [{"state": "role", "as": "u32"}, {"state": "name"}, {"u8": prof}, {"state": "level", "as": "u8"}]
        else:
            head = [{"u32": role}, {"str": name}, {"u8": prof}, {"u8": level}]
        body += head + [{"u8": position}, {"u16": 0}, {"u8": on}, {"u32": funds}, {"u32": merit}, {"u32": hours}]
    return body


def applications():
    body = [{"u16": len(APPLICANTS)}]
    for role, name, prof, level, on in APPLICANTS:
        body += [{"u32": role}, {"str": name}, {"u8": prof}, {"u8": level}, {"u8": on}]
    return body


def texts(name, level, description):
    return [{"str": name}, {"str": level}, {"str": description}]


def skills():
    body = [{"u32": COUNTERS[0]}] + world_legion.funds_then(COUNTERS[2:]) + [{"u16": len(RESEARCH)}]
    for sid, icon, name, level, description, state, shown, needs in RESEARCH:
        body += [{"u32": sid}, {"u32": icon}] + texts(name, level, description) + [{"u8": state}, {"u8": shown}]
        body += world_legion.requirements(needs)
    body.append({"u16": len(STUDY)})
    for sid, icon, name, level, description, state, shown, need, met in STUDY:
        body += [{"u32": sid}, {"u32": icon}] + texts(name, level, description)
        body += [{"u8": state}, {"u8": shown}, {"u32": need}, {"u8": met}]
    return body


MODULE = "world_legion_manage"


def value(state, name):
    """"setting:<kind>": the join setting of that kind as 0x386c last set
    it (the first limit at most a byte, as its answer carries it), else
    the sample's."""
    if name.startswith("setting:"):
        kind = int(name.split(":", 1)[1])
        kept = state.modules.get(MODULE, {}).get("settings", {}).get(str(kind), SETTINGS[kind])
        return min(kept, 0xFF) if kind != 1 else kept
    raise ValueError("the legion's management holds no value %r" % name)


def run(state, action, request, reply_type):
    """"setting": the changed setting (u8 kind, u32 value) kept; another
    kind is ignored, as the server would."""
    if action.get("what") != "setting":
        raise ValueError("the legion's management has no operation %r" % action.get("what"))
    body = request[12:] if request is not None else b""
    if len(body) < 5 or body[0] > 2:
        return
    with state.lock:
        data = state.modules.setdefault(MODULE, {}).setdefault("settings", {})
        data[str(body[0])] = int.from_bytes(body[1:5], "little")


def settings_answer():
    sizes = ("u8", "u32", "u8")
    return [{"state": "module:%s:setting:%d" % (MODULE, kind), "as": size} for kind, size in enumerate(sizes)]


def name_prefix(name):
    return game_server.encode_string(name).hex()


def replies():
    return {
        "0x380a": [success("0x380b", member_body(page), if_body="%02x00" % page, unless_state=FOUNDED)
                   for page in (1, 2)],
        "0x380e": [success("0x380f")],
        "0x3810": [success("0x3811")],
        "0x3812": [success("0x3813")],
        "0x3816": [success("0x3817")],
        "0x384a": [success("0x384b", [{"str": REFUSED_RESIGN}], 1)],
        "0x381f": [success("0x3820", applications())],
        "0x3821": [success("0x3822", [{"str": "Welcome them to Dawnwatch."}])],
        "0x3868": [success("0x3869", [{"str": "Every applicant joined."}])],
        "0x386a": [success("0x386b", [{"str": "Every application was refused."}])],
        "0x386e": [success("0x386f", settings_answer())],
        "0x386c": [{"do": "world", "op": "module", "module": MODULE, "what": "setting"}],
        "0x381d": [success("0x381e", [{"str": NO_PLAYER}], 1, if_body=name_prefix(NOBODY)),
                   success("0x381e", [], unless_body=name_prefix(NOBODY))],
        # A legion founded at Warden Hale's answers these itself.
        "0x382a": [success("0x382b", [{"u32": v} for v in LIMITS], unless_state=FOUNDED)],
        # Dawnwatch's contribution: the gold into its funds (world_legion_npc.py).
        "0x3846": [{"do": "world", "op": "module", "module": "world_legion_npc", "what": "contribute",
                    "unless_state": FOUNDED}],
        "0x3852": [success("0x3853", skills(), unless_state=FOUNDED)],
        "0x384e": [success("0x384f", unless_state=FOUNDED)],
        "0x3866": [success("0x3867", unless_state=FOUNDED)],
    }


def merge(into):
    return extend(into, replies())
