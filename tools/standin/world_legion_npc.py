"""The sample world's legion NPC (--legion-npc), merged into world.py's
script (Python 3 standard library only).

Warden Hale (template 5006, its unit number from world.py's allocator)
stands by the map's NPCs and offers the legion entries (function bit 19,
label 10). Fifty-four legions are listed, 50 on page 1 and 4 on page 2:
Ironhold lets the player in at once (join state 0), Silver Oath waits for
its officers (state 1), Stonewall is full (30 of 30) and refuses, Emberfall
asks for level 40 and Wolfsbane for a value of 1000 (the player's is 600);
Dawnwatch is the legion of world_legion.py. Written from the wire layouts
of the legion messages:
  0x3802 page             -> 0x3803: u32 600, u16 2 pages, u16 the page, u8 n,
                             n x (id, second text, name, u8 level, u16
                             members, u16 most, u8 level needed, u32 value
                             needed, u8 join state) (by the page asked)
  0x3826 preview          -> 0x3827: name, second text, u8 level, u16
                             members, u16 most, the declaration (by the id)
  0x3806 join             -> 0x3807 (nothing); Stonewall: flag 1, "Stonewall
                             is full."
  0x3824 own information  -> 0x3825 of Ironhold once it was joined (before
                             the other worlds' answers)
  0x38fe founding check   -> 0x38ff: u32 the price 500 gold; after
                             world_legion's invitation was answered or a
                             legion was founded: flag 1, "You are already
                             in a legion."
  0x3800 found            -> 0x3801: id, the name as sent, u8 0, u16 4, u8 1,
                             the price taken from the wallet (0x350c); the
                             name "Taken": flag 1, "That name is taken.";
                             short of the price: flag 1 and why, nothing
                             taken
  0x38fc, 0x3824 once founded -> the founded legion as the role's own: its
                             id, the name, the commander (position 0, flags
                             4, level 1 in 0x38fd); level 1, one member of 30, no announcement,
                             its funds (the gold contributed), then 0, 0, 0
  0x382a limits once founded -> 0x382b: u32 the wood left to give today
                             (5 less what was given), 0 stone, 100 gold
  0x3846 contribute (u32 wood, stone, gold) -> 0x3847 (Dawnwatch's
                             too: world_legion_manage.py)
                             (nothing), the gold taken from the wallet
                             (0x350c) and added to the legion's funds, each
                             wood worth 10 funds (and, in Dawnwatch, 2 of
                             the giver's merit); more than the limits or
                             than the wallet holds, or nothing given: flag
                             1 and why, nothing changes
  0x380a, 0x3852, 0x382c once founded -> the founded legion's own pages
                             (world_legion_manage's and world_legion's are
                             Dawnwatch's): one member page with the role
                             itself (its id, name, profession and level, the
                             commander, online, what it gave = the funds);
                             the skills (u32 level 1, the funds, prestige 0,
                             the own contribution, the research offered only
                             once every requirement is met, the study); the
                             demesne (u32 level 1, the funds, prestige 0,
                             its items with each requirement met or not)
  0x382e, 0x384e once founded (u32 id) -> 0x382f, 0x384f: refused (flag 1)
                             with the first requirement the legion falls
                             short of
  0x3866 once founded (u32 id) -> 0x3867: studied once the own contribution
                             is enough (then shown studied), else refused
  0x38fa declaration      -> 0x38fb: the role's legion's declaration as
                             last kept, u8 1 while the role may edit it
                             (position 0 or 1); outside a legion flag 1
  0x38f8 new declaration  -> 0x38f9: the text kept and sent back; empty, of
                             more than 200 characters, or from below the
                             vice commander: flag 1 and why, nothing kept
                             (Dawnwatch's preview shows what was kept)
"""

import world_base
from world_base import success

WARDEN = (world_base.npc_number("Warden Hale"), 5006, 304, "Warden Hale", "Legions", 10, 5, 2)
FUNCTION_WORDS = {WARDEN[1]: 1 << 19}

PLAYER_VALUE, PAGES = 600, 2
FOUNDING_COST = 500
FOUNDING_SHORT = "Founding a legion takes %d gold." % FOUNDING_COST
NO_LEGION_PAGE = "That page of the legion list is empty."
LEGION_GONE = "That legion is gone."
FOUNDED = "given:legion founded"
# In a legion: Dawnwatch's invitation accepted (world_legion.py) or one founded.
IN_ANY = "any_of:given:legion joined|" + FOUNDED
MODULE = "world_legion_npc"
FOUNDED_MOST = 30
# The contribution's limits: the two kinds, then gold.
LIMITS = (5, 0, 100)
NOTHING_GIVEN = "Enter an amount to contribute."
# Each wood given: funds for the legion, merit for the giver (Dawnwatch).
WOOD_FUNDS, WOOD_MERIT = 10, 2
WOOD_OVER = "You can give %d more wood today."
NO_STONE = "You have no stone to give today."
OVER_LIMIT = "You can contribute at most %d gold." % LIMITS[2]
GOLD_SHORT = "You do not have that much gold."
NEW_LEGION_ID = 0x0700000000005801
TAKEN = "Taken"
TAKEN_TEXT = "That name is taken."
IN_A_LEGION = "You are already in a legion."
DECLARATION = "We hold the east gate. Brave hands are welcome."
DECLARATION_MOST = 200
DECLARATION_EMPTY = "A declaration needs some words."
DECLARATION_LONG = "A declaration holds at most %d characters." % DECLARATION_MOST
DECLARATION_NO_RIGHT = "Only the commander and the vice commander may change the declaration."
NO_DECLARATION = "You are not in a legion."

# (id, second text, name, level, members, most, level needed, value needed, join state)
NAMED = [
    (0x0700000000005711, "Iron and oath", "Ironhold", 5, 18, 40, 10, 0, 0),
    (0x0700000000005712, "By the river", "Silver Oath", 4, 22, 40, 10, 100, 1),
    (0x0700000000005713, "None pass", "Stonewall", 6, 30, 30, 10, 0, 2),
    (0x0700000000005714, "Fire first", "Emberfall", 7, 12, 40, 40, 0, 1),
    (0x0700000000005715, "Night hunters", "Wolfsbane", 5, 9, 40, 10, 1000, 1),
    (0x0700000000005701, "East gate", "Dawnwatch", 3, 62, 80, 1, 0, 1),
]
FULL = NAMED[2]
DAWNWATCH = NAMED[5][0]
AT_ONCE = NAMED[0]


def legions():
    """Every listed legion: the named ones, then plain ones to fill two pages."""
    out = list(NAMED)
    for i in range(54 - len(NAMED)):
        out.append((0x0700000000005900 + i, "Motto %d" % (i + 1), "Legion %d" % (i + 1), 1 + i % 5, 5 + i % 20,
                    30, 1, 0, 1))
    return out


def id_hex(legion_id):
    return legion_id.to_bytes(8, "little").hex()


# Dawnwatch's members as its own pages count them (the roster as this
# session left it, another link's player in it), so that its row on the
# list, its preview and its information window agree.
DAWNWATCH_MEMBERS = {"state": "module:world_legion_manage:member_count", "as": "u16"}


def members_cell(lid, members):
    return DAWNWATCH_MEMBERS if lid == DAWNWATCH else {"u16": members}


def row(legion):
    lid, second, name, level, members, most, need_level, need_value, state = legion
    return [{"u64": lid}, {"str": second}, {"str": name}, {"u8": level}, members_cell(lid, members),
            {"u16": most}, {"u8": need_level}, {"u32": need_value}, {"u8": state}]


def page(number):
    listed = legions()[(number - 1) * 50:number * 50]
    body = [{"u32": PLAYER_VALUE}, {"u16": PAGES}, {"u16": number}, {"u8": len(listed)}]
    for legion in listed:
        body += row(legion)
    return body


def preview(legion):
    lid, second, name, level, members, most, _l, _v, _s = legion
    said = ({"state": "module:%s:declaration" % MODULE} if lid == DAWNWATCH
            else {"str": "%s takes players who turn up. Fight well, share the spoils." % name})
    return [{"str": name}, {"str": second}, {"u8": level}, members_cell(lid, members), {"u16": most}, said]


def joined_information():
    lid, _second, name, level, members, most, _l, _v, _s = AT_ONCE
    return [{"u64": lid}, {"str": name}, {"u8": level}, {"u8": 5}, {"u16": members + 1}, {"u16": most},
            {"str": "Welcome to Ironhold."}, {"u32": 300}, {"u32": 20}, {"u32": 40}, {"u32": 1}]


def taken_prefix():
    name = TAKEN.encode("utf-8")
    return world_base.npc_hex(WARDEN[0]) + (len(name).to_bytes(2, "little") + name).hex()


def units():
    """Warden Hale's template and unit entries, after the map's own."""
    return world_base.npc_units([WARDEN], FUNCTION_WORDS)


def founded_state():
    # The commander's state ends with the legion's level.
    return [{"u64": NEW_LEGION_ID}, {"state": "module:%s:name" % MODULE}, {"u8": 0}, {"u16": 4}, {"u8": 1}]


def founded_information():
    """0x3825 of the founded legion, in world_legion.information()'s layout."""
    return [{"u64": NEW_LEGION_ID}, {"state": "module:%s:name" % MODULE}, {"u8": 1}, {"u8": 0}, {"u16": 1},
            {"u16": FOUNDED_MOST}, {"str": ""}, {"state": "module:%s:funds" % MODULE}] + [{"u32": 0}] * 3


# The founded legion's level and prestige: a new legion has none of the
# latter. Its funds are what was contributed.
FOUNDED_LEVEL, FOUNDED_PRESTIGE = 1, 0
# The founded legion's demesne and skills, each requirement met or not by
# its own funds, prestige and level: (id, picture, name, note,
# description, (funds, prestige, level)).
FOUNDED_DEMESNE = (
    (501, 1, "Granary", "Lv 0", "Stores grain for the legion's feasts.", (2000, 80, 3)),
    (502, 2, "Barracks", "Lv 0", "Trains the legion's recruits.", (5000, 300, 4)),
)
FOUNDED_RESEARCH = (
    (301, 1, "Iron Banner", "Lv 0", "Members gain 5% defence.", (1000, 80, 3)),
    (302, 2, "War Drums", "Lv 0", "Members gain 3% attack.", (3000, 200, 4)),
)
# (id, icon, name, note, description, the own contribution it needs)
FOUNDED_STUDY = ((401, 3, "Field Rations", "Lv 0", "Recover health faster.", 20),)
SHORT = ("The legion's funds are short for that.", "The legion's prestige is short for that.",
         "The legion's level is too low for that.")
CONTRIBUTION_SHORT = "Your contribution is short for that."
STUDIED = "given:legion studied"


def legion(state):
    return state.modules.get(MODULE, {})


# The role information's legion (0x2101: u64 id, name, u8 position) when
# the role is in none.
NO_POSITION = 255


def role_legion(state):
    """The role's own legion as its information names it at a login: the
    one it founded, Dawnwatch once joined, else none."""
    import world_legion
    if state.holds(FOUNDED):
        return NEW_LEGION_ID, legion(state).get("name", ""), 0
    if state.holds(world_legion.JOINED):
        import world_legion_manage
        return world_legion.LEGION_ID, world_legion.NAME, world_legion_manage.own_position(state)
    return 0, "", NO_POSITION


def value(state, name):
    if name in ("role_legion_id", "role_legion", "role_position"):
        return role_legion(state)[("role_legion_id", "role_legion", "role_position").index(name)]
    if name == "name":
        return legion(state).get("name", "")
    if name == "funds":
        return legion(state).get("funds", 0)
    if name == "joined_funds":
        return joined_funds(state)
    if name == "wood_left":
        return wood_left(state)
    if name == "declaration":
        return declaration(state, "declaration")
    if name.startswith("joined_funds_at_least:"):
        return 1 if joined_funds(state) >= int(name.split(":", 1)[1]) else 0
    raise ValueError("the legion NPC holds no value %r" % name)


def joined_funds(state):
    """Dawnwatch's funds (world_legion.py): the sample's and what its
    members contributed to them, less what its research
    (world_legion_manage.py) and its demesne's upgrades took."""
    import world_legion
    return world_legion.shared(state, world_legion.record_funds)


def wood_left(state):
    """The wood the role may still give today."""
    return max(0, LIMITS[0] - legion(state).get("wood", 0))


def wood_given(state):
    return legion(state).get("wood", 0)


def _declaration_key(state):
    return "founded_declaration" if state.holds(FOUNDED) else "declaration"


def declaration(state, key=None):
    """The role's legion's declaration as last kept (a founded legion's
    starts as Dawnwatch's sample, and is its founder's own); with `key`
    "declaration" Dawnwatch's, its members' one."""
    key = key or _declaration_key(state)
    if key == "declaration":
        import world_legion
        return world_legion.shared(state, lambda r: r.get("declaration", DECLARATION))
    return legion(state).get(key, DECLARATION)


def _position(state):
    import world_legion
    if state.holds(FOUNDED):
        return 0
    if state.holds(world_legion.JOINED):
        import world_legion_manage
        return world_legion_manage.own_position(state)
    return NO_POSITION


def _declaration_asked(state, reply_type):
    """0x38fb: the kept text and whether the role may change it."""
    position = _position(state)
    if position == NO_POSITION:
        state.refuse(reply_type, NO_DECLARATION)
        return
    state.send_body(reply_type, [{"str": declaration(state)}, {"u8": 1 if position <= 1 else 0}])


def _declaration_changed(state, request, reply_type):
    """0x38f9: the new text kept and sent back as kept; refused with why,
    nothing kept."""
    import game_server
    text = game_server.request_string(request, 8).decode("utf-8", "replace")
    position = _position(state)
    why = None
    if position == NO_POSITION:
        why = NO_DECLARATION
    elif position > 1:
        why = DECLARATION_NO_RIGHT
    elif not text.strip():
        why = DECLARATION_EMPTY
    elif len(text) > DECLARATION_MOST:
        why = DECLARATION_LONG
    if why is not None:
        state.refuse(reply_type, why)
        return
    with state.lock:
        key = _declaration_key(state)
        if key != "declaration":
            state.modules.setdefault(MODULE, {})[key] = text
    if key == "declaration":
        import world_legion
        world_legion.shared(state, lambda r: r.update(declaration=text))
    state.send_body(reply_type, [{"str": text}])


def _counters(state):
    return (legion(state).get("funds", 0), FOUNDED_PRESTIGE, FOUNDED_LEVEL)


def _needs(state, needs):
    """Each of (funds, prestige, level) met by the founded legion's own."""
    return [(need, 1 if have >= need else 0) for need, have in zip(needs, _counters(state))]


def members(state):
    """The member list's one page: the role itself, its commander, online,
    at its level; what it gave is the legion's funds."""
    funds = legion(state).get("funds", 0)
    body = [{"u16": 1}, {"u16": 1}, {"u16": 1}, {"u16": 1}, {"u16": 1},
            {"u32": state.role}, {"str": state.value("name")}, {"u8": state.value("profession")},
            {"u8": state.level() & 0xFF}, {"u8": 0}, {"u16": 0}, {"u8": 1}, {"u32": funds}, {"u32": 0}, {"u32": 0}]
    return body


def skills(state):
    """The skills page: the legion's level, funds and prestige, the own
    contribution, then what may be researched (offered once every
    requirement is met) and studied."""
    funds, prestige, level = _counters(state)
    body = [{"u32": level}, {"u32": funds}, {"u32": prestige}, {"u32": funds}, {"u16": len(FOUNDED_RESEARCH)}]
    for sid, icon, name, note, description, needs in FOUNDED_RESEARCH:
        met = _needs(state, needs)
        body += [{"u32": sid}, {"u32": icon}, {"str": name}, {"str": note}, {"str": description},
                 {"u8": 1 if all(m for _n, m in met) else 0}, {"u8": 1}]
        for need, ok in met:
            body += [{"u32": need}, {"u8": ok}]
    body.append({"u16": len(FOUNDED_STUDY)})
    studied = STUDIED[len("given:"):] in state.given
    for sid, icon, name, note, description, need in FOUNDED_STUDY:
        ok = 1 if funds >= need else 0
        body += [{"u32": sid}, {"u32": icon}, {"str": name}, {"str": "Lv 1" if studied else note},
                 {"str": description}, {"u8": 2 if studied else (1 if ok else 0)}, {"u8": 0 if studied else 1},
                 {"u32": need}, {"u8": ok}]
    return body


def demesne(state):
    """The demesne: the legion's level, funds and prestige (the information
    page's), then its items with what each upgrade needs."""
    funds, prestige, level = _counters(state)
    body = [{"u32": level}, {"u32": funds}, {"u32": prestige}, {"u16": len(FOUNDED_DEMESNE)}]
    for item_id, picture, name, note, description, needs in FOUNDED_DEMESNE:
        body += [{"u32": item_id}, {"u32": picture}, {"str": name}, {"str": note}, {"str": description},
                 {"u8": 1}, {"u8": 1}]
        for need, ok in _needs(state, needs):
            body += [{"u32": need}, {"u8": ok}]
    return body


def items(state, what):
    if what == "members":
        return members(state)
    if what == "skills":
        return skills(state)
    if what == "demesne":
        return demesne(state)
    raise ValueError("the legion NPC holds no list %r" % what)


def _asked_id(request):
    import struct
    body = request[12:] if request is not None else b""
    return struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else None


def _shortfall(state, needs):
    """Why the founded legion cannot meet those needs, or None."""
    for (need, ok), why in zip(_needs(state, needs), SHORT):
        if not ok:
            return why
    return None


def _upgrade(state, request, reply_type, entries):
    """A demesne upgrade or a research of the founded legion: refused with
    the first requirement it falls short of (nothing changes). A new legion
    meets none of them."""
    asked = _asked_id(request)
    entry = next((e for e in entries if e[0] == asked), None)
    why = "That is not the legion's." if entry is None else _shortfall(state, entry[5])
    if why is None:
        why = SHORT[0]
    state.refuse(reply_type, why)


def _study(state, request, reply_type):
    """A study: done once, when the own contribution is enough."""
    asked = _asked_id(request)
    entry = next((e for e in FOUNDED_STUDY if e[0] == asked), None)
    why = None
    with state.lock:
        if entry is None:
            why = "That is not the legion's."
        elif STUDIED[len("given:"):] in state.given:
            why = "You have studied that already."
        elif legion(state).get("funds", 0) < entry[5]:
            why = CONTRIBUTION_SHORT
        else:
            state.given.add(STUDIED[len("given:"):])
    if why is not None:
        state.refuse(reply_type, why)
    else:
        state.send(reply_type, b"")


def run(state, action, request, reply_type):
    """"found": the price taken, the name kept as the role's legion's, then
    the founding's answer and the money push; short of the price the
    refusal, and nothing changes."""
    import game_server
    if action.get("what") == "contribute":
        return _contribute(state, request, reply_type)
    if action.get("what") == "upgrade":
        return _upgrade(state, request, reply_type, FOUNDED_DEMESNE)
    if action.get("what") == "research":
        return _upgrade(state, request, reply_type, FOUNDED_RESEARCH)
    if action.get("what") == "study":
        return _study(state, request, reply_type)
    if action.get("what") == "declaration":
        return _declaration_asked(state, reply_type)
    if action.get("what") == "declare":
        return _declaration_changed(state, request, reply_type)
    if action.get("what") != "found":
        raise ValueError("the legion NPC has no operation %r" % action.get("what"))
    name = game_server.request_string(request, 8).decode("utf-8", "replace")
    if not state.pay("gold", FOUNDING_COST):
        state.refuse(reply_type, FOUNDING_SHORT)
        return
    with state.lock:
        state.modules.setdefault(MODULE, {})["name"] = name
        state.given.add(FOUNDED[len("given:"):])
    state.send_body(reply_type,
                    [{"u64": NEW_LEGION_ID}, {"str": name}, {"u8": 0}, {"u16": 4}, {"u8": 1}])
    state.money_push("gold", -FOUNDING_COST)


def _contribute(state, request, reply_type):
    """A contribution to the role's legion (the founded one, else
    Dawnwatch): its gold from the wallet and its wood (each WOOD_FUNDS)
    into the legion's funds, within the limits; refused with why
    otherwise."""
    import struct
    body = request[12:] if request is not None else b""
    if len(body) < 12:
        state.refuse(reply_type, "The request was damaged.")
        return
    amount1, amount2, gold = struct.unpack_from("<III", body, 0)
    refusal = None
    if amount1 == 0 and amount2 == 0 and gold == 0:
        refusal = NOTHING_GIVEN
    elif amount1 > wood_left(state):
        refusal = WOOD_OVER % wood_left(state)
    elif amount2 > LIMITS[1]:
        refusal = NO_STONE
    elif gold > LIMITS[2]:
        refusal = OVER_LIMIT
    elif not state.pay("gold", gold):
        refusal = GOLD_SHORT
    if refusal is not None:
        state.refuse(reply_type, refusal)
        return
    given = gold + amount1 * WOOD_FUNDS
    with state.lock:
        legion = state.modules.setdefault(MODULE, {})
        founded = state.holds(FOUNDED)
        # The giver's own count (his row's), and the wood he gave today.
        key = "funds" if founded else "joined_given"
        legion[key] = legion.get(key, 0) + given
        legion["wood"] = legion.get("wood", 0) + amount1
    if not founded:
        import world_legion
        world_legion.shared(state, lambda r: r.update(given=r.get("given", 0) + given))
    state.send(reply_type, b"")
    if gold:
        state.money_push("gold", -gold)


def limits():
    """0x382b: the wood left today, then the stone and gold limits."""
    return [{"state": "module:%s:wood_left" % MODULE}, {"u32": LIMITS[1]}, {"u32": LIMITS[2]}]


def replies():
    lead = "00" * 8
    joined_at_once = lead + id_hex(AT_ONCE[0])
    return {
        "0x3802": [success("0x3803", page(n), if_body=lead + n.to_bytes(2, "little").hex())
                   for n in range(1, PAGES + 1)],
        "0x3826": [success("0x3827", preview(legion), if_body_end=id_hex(legion[0])) for legion in legions()],
        "0x3806": [success("0x3807", [{"str": "Stonewall is full."}], 1, if_body_end=id_hex(FULL[0])),
                   success("0x3807", [], unless_body_end=id_hex(FULL[0]))],
        "0x3824": [success("0x3825", joined_information(), seen="0x3806", seen_body=joined_at_once)],
        "0x38fe": [success("0x38ff", [{"u32": FOUNDING_COST}], unless_state=IN_ANY),
                   success("0x38ff", [{"str": IN_A_LEGION}], 1, if_state=IN_ANY)],
        "0x3800": [success("0x3801", [{"str": TAKEN_TEXT}], 1, if_body=taken_prefix()),
                   success("0x3801", [{"str": IN_A_LEGION}], 1, unless_body=taken_prefix(), if_state=IN_ANY),
                   {"do": "world", "op": "module", "module": MODULE, "what": "found",
                    "unless_body": taken_prefix(), "unless_state": IN_ANY}],
        "0x38fc": [success("0x38fd", founded_state(), if_state=FOUNDED)],
        "0x3824": [success("0x3825", founded_information(), if_state=FOUNDED)],
        "0x382a": [success("0x382b", limits(), if_state=FOUNDED)],
        "0x3846": [{"do": "world", "op": "module", "module": MODULE, "what": "contribute", "if_state": FOUNDED}],
        # The founded legion's own pages, not Dawnwatch's.
        "0x380a": [success("0x380b", [{"state_items": "module:%s:members" % MODULE}], if_state=FOUNDED)],
        "0x3852": [success("0x3853", [{"state_items": "module:%s:skills" % MODULE}], if_state=FOUNDED)],
        "0x382c": [success("0x382d", [{"state_items": "module:%s:demesne" % MODULE}], if_state=FOUNDED)],
        "0x382e": [{"do": "world", "op": "module", "module": MODULE, "what": "upgrade", "if_state": FOUNDED}],
        "0x384e": [{"do": "world", "op": "module", "module": MODULE, "what": "research", "if_state": FOUNDED}],
        "0x3866": [{"do": "world", "op": "module", "module": MODULE, "what": "study", "if_state": FOUNDED}],
        "0x38fa": [{"do": "world", "op": "module", "module": MODULE, "what": "declaration"}],
        "0x38f8": [{"do": "world", "op": "module", "module": MODULE, "what": "declare"}],
    }


def merge(into):
    for request, actions in replies().items():
        if request == "0x3824":
            # Ironhold's answer comes before world_legion's "not in a legion".
            into[request] = actions + into.get(request, [])
        else:
            into.setdefault(request, []).extend(actions)
    into.setdefault("0x2006", []).extend(units())
    return into
