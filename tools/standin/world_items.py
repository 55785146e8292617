"""The sample world's item answers, merged into world.py's script.

Written from the wire layouts of the item messages:
  * once the world is ready (0x3417) the server pushes a gift pack's
    contents (0x2512): u8 count, then per item an 8-byte unit id, u8
    quality, u16 count, u16 icon, s16 bag slot (the cell it lies in: the
    pack puts all it lists in the bag);
  * the detail of an item handed over on the map (0x2510) is that item's;
  * the worn list (0x2800 -> 0x2801: u16 n, the records, their slot the
    position) is the session's (worn_list): it starts as the list the
    world's modules serve and follows every put-on and take-off;
  * the hero's combat power ({"state": "module:world_items:power:N"}, N
    the figure the world names for the worn list it starts with) follows
    that list: each worn piece adds by its quality and its refining level,
    as its record shows them (piece_power), so every answer that weighs the
    hero (the bag's 0x3518, the rankings' own row, the dungeons' list)
    weighs it in what it wears now;
  * a worn item's detail (0x2808: u16 position, the item's 8-byte id) is
    that item's as the session's worn list holds it (worn_answer); an id
    the list does not hold is refused;
  * a chat link's item (0x4409: u32 its owner, the 8-byte id) is the detail
    of the item of that id the session's bag holds, else of the worn piece
    of that id (a worn item's link), or refused; one whose owner another
    link's player is (world_together.py), of his item as his bag, else his
    worn list, holds it;
  * a bag cell's detail (0x2509; 0x6807 the fashion bag's: u16 slot, the
    item's 8-byte id) is the
    detail of the item the session's bag holds under that id, as the bag
    lists it (record_detail): its name, count, level, price, flags and
    refining level, what is engraved on it and its sockets as the session's
    socketing left them (world_gems.set_in); a gift pack item's is its own
    (GIFT_DETAILS); an id neither holds is refused;
  * every other item detail query answers with an item detail record: kind 1
    (equipment), 3 (gem), 7 (compose recipe) or another kind, and between
    them every price kind 0 to 5; equipment there is as a piece handed over
    comes into the bag (detail): not refined, nothing in its two sockets;
  * the popup's actions answer: take off (0x2804: u16 position, the id)
    moves the worn item into the bag's first free cell (0x2805, then the
    worn change 0x2806 op 1 and the bag's 0x2504 op 0); put on (0x2802:
    u16 bag cell, the id) wears the bag's piece at its position (0x2803,
    then 0x2806 op 0, or op 2 over a piece worn there, which comes into
    the cell the new one left, 0x2504 op 2, else the cell empties, op 1);
    the fashion bag's put on (0x2813 -> 0x2814) the same with the fashion
    bag (0x6804) and the fashion positions 13 to 20, from which a take-off
    goes back into the fashion bag;
    either is followed by the hero's combat power as it now stands (0x3518:
    u32, the answer to 0x3517, which the bag's equipment panel keeps
    listening to); an item not held, not equipment, one asking a level
    above the role's (put on), or a full bag (take off) is refused with
    why, nothing moved (wear_answers); discarding is
    refused with a text, using asks to confirm the item's use by its name
    (code 2) and, confirmed, is done: one fewer in the bag, the last
    one out of it (use_up), buying from the NPC
    is refused for lack of coupons (code 25), taking apart is refused with a
    one-button notice (code 36), renewing asks with a text box.

An item detail record: u32 template, u16 icon, name, u16 count, i16 level
(-1: none), u8 quality, u8 permission B, u8 permission A, u8 time-limit flag
(1: u32 seconds follow), u32 price, text, u32 flags, u8 kind, the kind's
section, u8 price kind, the price kind's section.
"""

import copy

import world_base
from world_base import extend, item_icon, item_template, sell_price, success
from world_state import BAG_ADDED, BAG_CHANGED, BAG_REMOVED

MODULE = "world_items"
# The worn equipment's change push: u8 op (added, removed, replaced), the records.
WORN_CHANGED = 0x2806
WORN_ADDED, WORN_REMOVED, WORN_REPLACED = 0, 1, 2
# The answer to the power query 0x3517: u32 the hero's combat power.
POWER_REPLY = 0x3518

QUALITY_PURPLE, QUALITY_ORANGE = 3, 5
FLAG_SELLABLE = 0x20
FLAG_USABLE = 0x4
FLAG_RESOLVABLE = 0x80000
FLAG_TRADABLE = 0x400

# What a piece is, chosen once by its template for every window: its bag
# record and each of its details carry the same kind (the pop-up's kind line
# and its section read it) and, unless its giver marks it otherwise (a
# shop's goods, a market's piece), the same flags. Equipment is kind 1 (the
# cash shop's cape, robe and horse too: the fashion bag wears them), the
# potions 2, the gems 3, the rewards' goods (chests, pouches, gems)
# treasures (6); any other piece is of the kind its giver names.
# Every piece sells to an NPC for its price (world_base.sell_price); the
# potions are drunk from their pop-up besides.
PIECE_KINDS = {**{t: 1 for t in (1001, 1011, 1101, 1102, 1111, 1201, 1202, 1203, 1301, 1302, 1303, 6301, 6302, 6401)},
               **{t: 6 for t in range(8101, 8107)},
               3001: 2, 3002: 2, 7505: 2, 9001: 2, 9002: 2, 5001: 3, 5002: 3, 5003: 3}
PIECE_FLAGS = {3001: FLAG_SELLABLE | FLAG_USABLE, 3002: FLAG_SELLABLE | FLAG_USABLE}


def piece_kind(template, kind=0):
    """The kind of the piece of that template; `kind` (its giver's) for a
    piece the table does not name."""
    return PIECE_KINDS.get(template, kind)


def piece_flags(template):
    """The flags of the piece of that template, as every bag record of it
    its giver does not mark otherwise carries them."""
    return PIECE_FLAGS.get(template, FLAG_SELLABLE)

# The worn position of each piece the sample world hands over: its weapons
# at 1, its body armour at 3; the fashion bag's robe, hat and scarf on the
# fashion positions (13 to 20), which only the fashion bag fills.
WEAR_POSITION = {1001: 1, 1201: 1, 1202: 1, 1101: 3, 1301: 3, 1302: 3, 6001: 13, 6002: 14, 6003: 15}
FASHION_POSITIONS = range(13, 21)
FASHION_BAG = 2
# (unit number, name, kind, quality, count, bag cell, flags) of the gift
# pack's items: what it shows is what it gives, each lying in its cell from
# the arrival on (gift_in_bag), cells the sample bags leave free. (It gives
# no gem: the bag's rubies are the sample bag's, which the gem pages count.)
GIFT_PACK = [
    (0xA11, "Ember Blade", 1, QUALITY_ORANGE, 1, 3, FLAG_SELLABLE | FLAG_USABLE | FLAG_RESOLVABLE),
    (0xA12, "Festival Coat", 1, QUALITY_PURPLE, 5, 12, FLAG_SELLABLE),
]


def uid(number):
    """Eight bytes: the number little-endian, the item type 4 in byte 7."""
    return {"hex": number.to_bytes(7, "little").hex() + "04"}


def attribute(name, value, bonus=0):
    # name, hidden, value, (dropped), bonus
    return [{"str": name}, {"u32": 0}, {"u32": value}, {"u32": 0}, {"u32": bonus}]


# The sockets of a piece socketing never touched (one handed over, one the
# socket table does not name): two, nothing set in them.
EMPTY_SOCKETS = (None, None)


def socket_block(gems):
    """u8 0, u8 n sockets, each its gem (template, name, quality, icon, its
    one attack line, no percent lines) or u32 0 (an empty one); `gems` the
    names of what is set in the open sockets, None for an empty one."""
    from world_gems import GEM_QUALITY
    out = [{"u8": 0}, {"u8": len(gems)}]
    for gem in gems:
        if gem is None:
            out.append({"u32": 0})
            continue
        template = item_template(gem)
        out += [{"u32": template}, {"str": gem}, {"u8": GEM_QUALITY.get(template, QUALITY_PURPLE)},
                {"u16": item_icon(gem)}, {"u8": 1}, {"str": "Attack"}, {"u32": 0}, {"u32": 12}, {"u8": 0}]
    return out


# (type, sub-type) of a piece: the kind line reads "Weapon (blade)" for the
# weapons, "Armour (mail)" for the vests, coats and the cash shop's robe,
# "Boots (boots)", "Cloak" for its cape; what is worn, not wielded, deals
# no damage. The type is the position the piece is worn at (the new-player
# guide points at that cell by it): the fashion bag's robes, hat, scarf,
# fan and mask are of their fashion positions, without a sub-type, so that
# the kind line names the fashion page's cell; the horse is the mount's.
# Rowan's charm is a talisman (12), his jade robe fashion (13).
WEAPON_KIND, ARMOUR_KIND, BOOTS_KIND, CLOAK_KIND, MOUNT_KIND = (1, 1), (3, 3), (5, 5), (9, 9), (11, 0)
TALISMAN_KIND = (12, 0)
FASHION_TYPES = {6001: 13, 6101: 13, 6002: 14, 6003: 15, 6201: 16, 6202: 17, 1501: 13}
EQUIPMENT_KINDS = {1101: ARMOUR_KIND, 1111: ARMOUR_KIND, 1301: ARMOUR_KIND, 1302: ARMOUR_KIND, 1303: ARMOUR_KIND,
                   1102: BOOTS_KIND, 6301: CLOAK_KIND, 6302: ARMOUR_KIND, 6401: MOUNT_KIND, 1601: TALISMAN_KIND,
                   **{t: (position, 0) for t, position in FASHION_TYPES.items()}}


def equipment_kind(template):
    """The (type, sub-type) of the piece of that template."""
    return EQUIPMENT_KINDS.get(template, WEAPON_KIND)


def equipment_section(refine=0, plus=0, attributes=None, engraved="", sockets=None, awakening=None, refined=None,
                      template=None, bound=True):
    """An equipment block; `refine` its refining level, `plus` its plus
    level, `attributes` (name, value) its whole-number attributes in place
    of the sample's, `engraved` the text engraved on it, a line of its own,
    `sockets` its sockets (socket_block), `awakening` its awakening record
    (world_enhance.awakened) once awakened, `refined` what its refining
    gives it (world_enhance.now_lines, those of a piece refined nowhere
    yet unless given), `template` the piece's (its type: equipment_kind;
    armour deals no damage), `bound` whether it says it is bound to its
    owner (a piece that may be traded is not): a piece handed over is not
    refined and has nothing set, as the bag record it becomes."""
    kind, sub_kind = equipment_kind(template)
    s = [{"u8": 2}, {"u8": kind}, {"u16": sub_kind}, {"u8": 0}, {"u8": 1}, {"str": ""}, {"u32": 0}, {"u32": 0},
         {"u32": 1280}, {"u32": 40},                 # rating and its change
         {"u32": 310}, {"u32": 0}, {"u32": 0}, {"u32": 0}, {"u32": 0}, {"u32": 0}]  # ratings A to C
    if attributes is None:
        s += [{"u8": 2}] + attribute("Attack", 120, 15) + attribute("Defence", 45)
    else:
        s += [{"u8": len(attributes)}] + [f for name, value in attributes for f in attribute(name, value)]
    if (kind, sub_kind) != WEAPON_KIND:
        s += [{"u8": 0}]
    else:
        s += [{"u8": 1}, {"str": "Damage"}, {"u32": 80}, {"u32": 140}, {"u32": 5}, {"u32": 9}]
    s += [{"u8": 1}] + attribute("Critical", 1250, 50)
    s += [{"u8": refine}]
    if refine:
        import world_enhance
        whole, percents = refined if refined is not None else world_enhance.now_lines(0)
        for lines in (whole, percents):
            s += [{"u8": len(lines)}] + [f for name, value in lines for f in attribute(name, value)]
    s += socket_block(EMPTY_SOCKETS if sockets is None else sockets)
    s += [{"u8": 0}]                                  # no set
    lines = (["Bound to its owner"] if bound else []) + (['Engraved: "%s"' % engraved] if engraved else [])
    s += [{"u8": len(lines)}] + [{"str": line} for line in lines]
    s += [{"u16": plus}]
    return s + ([{"u8": 1}] + list(awakening) if awakening else [{"u8": 0}])


def gem_section():
    return [{"u8": 2}, {"str": "Attack"}, {"u32": 0}, {"u32": 12}, {"str": "Magic"}, {"u32": 0}, {"u32": 8},
            {"u8": 1}, {"str": "Critical"}, {"u32": 0}, {"u32": 150}]


# The recipe's pieces show their own pictures: the old blade a blade, the
# shard a shard (tools/content/items.py draws both).
BLADE_ICON, SHARD_ICON = 1, 7301


def compose_section():
    return [{"u8": 1}, {"u32": 7201}, {"u16": BLADE_ICON}, {"u8": 3}, {"str": "Old Blade"}, {"u8": 2},
            {"u16": 1}] + [uid(0xB01), {"u32": 7201}, {"u16": BLADE_ICON}, {"u8": 3}, {"str": "Old Blade"},
                           {"u8": 2}, {"u8": 0}, {"u32": 0}, {"u8": 1}] + [
        {"u16": 1}, {"u32": 7301}, {"u16": SHARD_ICON}, {"u8": 2}, {"str": "Iron Shard"}, {"u16": 5}, {"u16": 3},
        {"u32": 1201}, {"str": "Ember Blade"}, {"u8": QUALITY_ORANGE}, {"u16": 1}, {"u32": 2500}]


def plain_section(uses=3):
    return [{"u8": 1}, {"u32": uses}, {"u32": 0}]


PRICES = {
    0: [],
    1: [{"u8": 1}, {"u16": 40}, {"u32": 0}, {"str": "Honour Badge"}, {"u8": 2}, {"u32": 500}, {"u32": 3}],
    2: [{"u32": 88}],
    3: [{"u8": 1}, {"u16": 12}, {"u8": 0}, {"str": "Tokens from the summer fair"}, {"u32": 0},
        {"str": "Fair Token"}, {"u8": 2}],
    4: [{"u8": 1}, {"u32": 150}, {"u8": 1}, {"u32": 3}, {"u32": 10}],
    5: [{"u8": 0}, {"u16": 25}],
}


def detail(name, kind, quality, price_kind=0, flags=None, icon=None, level=None, text="", section=None, count=1):
    """An item's detail record: its template and (unless given) its icon
    the sample world's item of that name has (world_base.ITEMS). It reads
    as the bag's record of the piece handed over (a drop, goods, a reward):
    of the piece's kind (piece_kind, `kind` for a piece of no kind of its
    own), sellable and tradable as its `flags` say (the piece's own unless
    given: piece_flags), no time limit (no bag record carries one),
    equipment not refined, nothing set in its sockets and bound to its
    owner unless it may be traded (listed_detail). A plain piece's uses are
    the `count` its giver hands over, as the bag's record of the stack
    reads; 0 for a pop-up several stacks of it share (no uses line: the
    giver's list shows each one's count)."""
    template = item_template(name)
    kind = piece_kind(template, kind)
    if flags is None:
        flags = piece_flags(template)
    if icon is None:
        icon = item_icon(name)
    if level is None:
        # The level its bag record asks; none (-1) where the record asks none.
        level = world_base.item_level(template, kind) or -1
    head = [{"u32": template}, {"u16": icon}, {"str": name}, {"u16": count or 1}, {"u16": level & 0xFFFF},
            {"u8": quality}, {"u8": 1 if flags & FLAG_SELLABLE else 0}, {"u8": 1 if flags & FLAG_TRADABLE else 0},
            {"u8": 0}, {"u32": sell_price(template)}, {"str": text}, {"u32": flags}, {"u8": kind}]
    if section is None:
        section = {1: equipment_section(template=template, bound=not flags & FLAG_TRADABLE), 3: gem_section(),
                   7: compose_section()}.get(kind, plain_section(count))
    return head + section + [{"u8": price_kind}] + PRICES[price_kind]



def listed_detail(template, name, kind, quality, icon, count, level, price, flags, refine=0, engraved="",
                  sockets=None, awakening=None, refined=None):
    """The detail of an item as a list shows it (a bag cell, a market row):
    its template, name, count, quality and icon; `level` the required level
    (0: none); `price` what an NPC pays, shown when `flags` let it be sold;
    tradable and sellable as the flags say; equipment with its refining,
    what is engraved on it, its sockets and its awakening
    (equipment_section), bound to its owner unless it may be traded."""
    head = [{"u32": template}, {"u16": icon}, {"str": name}, {"u16": count},
            {"u16": (level if level > 0 else -1) & 0xFFFF}, {"u8": quality},
            {"u8": 1 if flags & FLAG_SELLABLE else 0}, {"u8": 1 if flags & FLAG_TRADABLE else 0},
            {"u8": 0}, {"u32": price}, {"str": ""}, {"u32": flags}, {"u8": kind}]
    # A plain item's uses are the items on its stack.
    if kind == 1:
        section = equipment_section(refine, engraved=engraved, sockets=sockets, awakening=awakening, refined=refined,
                                    template=template, bound=not flags & FLAG_TRADABLE)
    else:
        section = {3: gem_section(), 7: compose_section()}.get(kind, plain_section(count))
    return head + section + [{"u8": 0}]


# The fields of a bag record (world_inventory.item) a detail reads.
AT_TEMPLATE, AT_ID, AT_COUNT, AT_NAME, AT_KIND, AT_LEVEL, AT_QUALITY, AT_ICON = 1, 2, 3, 4, 5, 6, 7, 8
AT_FLAGS, AT_PRICE, AT_REFINE = 12, 14, 15


def record_detail(record, state=None, sockets=None):
    """The detail of a bag record, as the bag lists it. With the session
    `state` (the caller holds its lock) the fields the record reads from
    the session (a refining level, a damage mark) are as they stand, and
    the piece shows what the session engraved on it, its sockets as
    socketing left them (world_gems.set_in) and its awakening as the
    awakening page left it (world_enhance.awakened); `sockets` what is set in the
    sockets of a piece no session socketed (another player's)."""
    def field(at, kind):
        return record_number(record, at, kind, state)
    engraved, awakening, refined = "", None, None
    if state is not None:
        import world_enhance
        import world_gems
        import world_item_services
        wanted = record[AT_ID].get("hex")
        engraved, sockets = world_item_services.engraving(state, wanted), world_gems.set_in(state, wanted)
        # Only a piece whose flags let it awaken (a world with the
        # awakening page) carries an awakening.
        if world_enhance.awakens(field(AT_FLAGS, "u32")):
            awakening = world_enhance.awakened(state, wanted)
        # A piece the refining page knows shows what that page says it gives.
        if record[AT_NAME]["str"] in world_enhance.REFINING:
            refined = world_enhance.refined_lines(state, record[AT_NAME]["str"])
    return listed_detail(field(AT_TEMPLATE, "u32"), record[AT_NAME]["str"], field(AT_KIND, "u8"),
                         field(AT_QUALITY, "u8"), field(AT_ICON, "u16"), field(AT_COUNT, "u16"),
                         field(AT_LEVEL, "u8"), field(AT_PRICE, "u32"), field(AT_FLAGS, "u32"),
                         field(AT_REFINE, "u16"), engraved, sockets, awakening, refined)


def record_number(record, at, kind, state):
    """A record's number: its own, or, read from the session ({"state":
    name}), the session's as it stands (0 without a session)."""
    part = record[at] if at < len(record) else {}
    if state is not None and isinstance(part, dict) and "state" in part:
        return int(state.value(part["state"]))
    return _field(record, at, kind)


def held_piece(state, wanted):
    """The session's record of that id hex, in the bag or worn (as the
    session's worn list has it, once one was served), or None. The caller
    holds the lock."""
    record = record_of(state.bag, wanted)
    return record if record is not None else record_of(state.modules.get(MODULE, {}).get("worn", []), wanted)


# A bag detail query's body: u16 slot, then the item's 8-byte id.
DETAIL_ID_AT = 2
GONE_TEXT = "That item is no longer in the bag."
NOT_WORN_TEXT = "That item is not worn."


# A use (0x2a00): the item's 8-byte id, the target's, u8 confirmed.
USE_TARGET_AT, USE_CONFIRMED_AT = 8, 16
USE_ASKS = 2
# The bag push's operations for a use: the stack's new count, the cell emptied.
USED_ONE, USED_LAST = 2, 1


def record_of(records, wanted):
    """The record of that id hex among `records`, or None."""
    return next((r for r in records if wanted is not None and r[AT_ID].get("hex") == wanted), None)


def _held(state, wanted, bag=1):
    """The detail fields of the item of that id hex: the session's bag's
    (or fashion bag's), else the gift pack's; None when neither holds it."""
    with state.lock:
        record = record_of(state.fashion if bag == 2 else state.bag, wanted)
        return record_detail(record, state) if record is not None else GIFT_DETAILS.get(wanted)


def worn_records(state, start=()):
    """The session's worn records (the caller holds the state's lock), from
    `start`, the records of the worn list the world serves, the first time
    one is asked for (kept as they were: the power is counted from them)."""
    data = state.modules.setdefault(MODULE, {})
    if "worn" not in data:
        data["worn"] = copy.deepcopy(list(start))
        data["worn_start"] = copy.deepcopy(list(start))
    return data["worn"]


def worn_so_far(state):
    """The session's worn records as they stand (the caller holds the
    state's lock); none before the worn list was first asked for, when
    nothing was put on yet either."""
    return state.modules.get(MODULE, {}).get("worn", [])


# What a worn piece adds to the hero's power: a step for each grade of its
# quality (the colour its name is drawn in), the attack each refining level
# (its "+N"), each gem set in its sockets and its awakening show in its
# detail, so a better piece adds more. Only the equipment positions count; the fashion (13 to
# 20) only dresses the hero.
POWER_PER_QUALITY, POWER_PER_REFINE, POWER_PER_GEM = 90, 18, 12
EQUIPMENT_POSITIONS = range(1, 13)


def piece_power(record, state):
    """What one worn record adds to the hero's power, its refining level and
    gems as `state` has them (the caller holds its lock): the level its
    refining page and its detail show, not a figure the record was served
    with."""
    if _field(record, AT_KIND, "u8") != 1 or _field(record, 0, "u16") not in EQUIPMENT_POSITIONS:
        return 0
    import world_enhance
    import world_gems
    gems = world_gems.set_in(state, record[AT_ID].get("hex")) or ()
    return (POWER_PER_QUALITY * _field(record, AT_QUALITY, "u8")
            + POWER_PER_REFINE * record_number(record, AT_REFINE, "u16", state)
            + POWER_PER_GEM * sum(1 for gem in gems if gem is not None)
            + (world_enhance.awakened_attack(state, record[AT_ID].get("hex"))
               if world_enhance.awakens(record_number(record, AT_FLAGS, "u32", state))
               else 0))


def worn_power(records, state):
    return sum(piece_power(r, state) for r in records)


def hero_power(state, dressed):
    """The hero's combat power: `dressed` for the worn list the world
    starts with, less what its pieces add as the world starts them, plus
    what the pieces worn now add as they now are. Before any worn list was
    served the hero wears the first one."""
    import world_state
    # A world as it starts: the refining levels and gems `dressed` counts.
    start = world_state.WorldState({})
    with state.lock:
        data = state.modules.get(MODULE, {})
        if "worn" not in data:
            now = start_power = 0
        else:
            now = worn_power(data["worn"], state)
            start_power = worn_power(data.get("worn_start", []), start)
    return max(0, dressed - start_power + now)


def value(state, name):
    """"power:N": the hero's combat power, N the figure for the worn list
    the world starts with."""
    what, _, dressed = name.partition(":")
    if what == "power" and dressed.isdigit():
        return hero_power(state, int(dressed))
    raise ValueError("the items hold no value %r" % name)


def push_power(state, power):
    """The power as it now stands, after a piece went on or came off, for
    the equipment panel that shows it; `power` the body item of the world's
    figure (world_base.own_power), None in a world that weighs no hero."""
    if power is not None:
        state.send_body(POWER_REPLY, [power])


def power_now(state, power):
    """The hero's power the body item `power` reads now (None without one),
    to tell afterwards whether a change to a piece moved it."""
    return state.value(power["state"]) if power is not None else None


def push_power_if_moved(state, power, before):
    """The power pushed as push_power does, when it is no longer `before`
    (a worn piece refined, a gem set in it or taken out)."""
    if power is not None and power_now(state, power) != before:
        push_power(state, power)


def _worn(state, start, wanted):
    """The detail fields of the session's worn record of that id hex, or None."""
    with state.lock:
        record = record_of(worn_records(state, start), wanted)
        return record_detail(record, state) if record is not None else None


def served_worn(replies):
    """The records of the worn list (0x2801) a world script's replies serve,
    as the module whose list is in effect left them; None without one."""
    import world_inventory
    size = len(world_inventory.item(world_inventory.WORN[0]))
    for action in replies.get("0x2800", []):
        if action.get("do") == "world" and action.get("wear") == "list":
            return action["worn"]
        body = action.get("body")
        if action.get("type") == "0x2801" and isinstance(body, list) and body and "u16" in body[0]:
            return [body[1 + i * size:1 + (i + 1) * size] for i in range(body[0]["u16"])]
    return None


def _wear(what, reply, records, power=None, bag=1):
    out = {"do": "world", "op": "module", "module": MODULE, "wear": what, "worn": records, "reply": reply}
    if power is not None:
        out["power"] = power
    if bag != 1:
        out["bag"] = bag
    return out


def worn_answer(records):
    """The worn items' detail query: each worn item's own detail, from the
    session's worn list (which starts as `records`, the list the world
    serves)."""
    return {"do": "world", "op": "module", "module": MODULE, "detail": "worn", "worn": records,
            "reply": "0x2809"}


def wear_answers(records, listed=True, power=None):
    """Put on, take off and (with `listed`) the worn list, all reading and
    changing the session's worn list, which starts as `records`; `power`
    the body item of the hero's power, pushed after a put-on or take-off."""
    out = {"0x2802": [_wear("on", "0x2803", records, power)], "0x2804": [_wear("off", "0x2805", records, power)],
           "0x2813": [_wear("on", "0x2814", records, power, bag=FASHION_BAG)]}
    if listed:
        out["0x2800"] = [_wear("list", "0x2801", records)]
    return out


def _field(record, at, kind):
    return record[at][kind] if at < len(record) and kind in record[at] else 0


# Put on and take off: u16 the bag cell (or the worn position), the id.
WEAR_REQUEST = 10
NOT_EQUIPMENT_TEXT = "Only equipment can be worn."
NO_POSITION_TEXT = "That piece cannot be worn."
BAG_FULL_TEXT = "The bag is full."
TOO_LOW_TEXT = "You must be level %d to wear that."


def _wear_request(request):
    body = request[12:] if request is not None else b""
    if len(body) < WEAR_REQUEST:
        return None, None
    return int.from_bytes(body[0:2], "little"), body[2:10].hex()


def worn_list(state, action, reply_type):
    with state.lock:
        records = sorted(worn_records(state, action.get("worn", [])), key=lambda r: r[0]["u16"])
        state.send_body(reply_type, [{"u16": len(records)}] + [f for r in records for f in r])


def _bag_of(state, bag):
    return state.fashion if bag == FASHION_BAG else state.bag


def put_on(state, action, request, reply_type):
    """The bag's piece of that id worn at its position (the fashion bag's
    with "bag": 2, 0x2813); a piece worn there comes into the cell it left.
    A piece asking a level above the role's is refused, nothing moves."""
    _cell, wanted = _wear_request(request)
    bag = int(action.get("bag", 1))
    with state.lock:
        worn = worn_records(state, action.get("worn", []))
        entries = _bag_of(state, bag)
        record = record_of(entries, wanted)
        position = WEAR_POSITION.get(_field(record, AT_TEMPLATE, "u32")) if record is not None else None
        refusal = (GONE_TEXT if record is None else
                   NOT_EQUIPMENT_TEXT if _field(record, AT_KIND, "u8") != 1 else
                   NO_POSITION_TEXT if position is None or (position in FASHION_POSITIONS) != (bag == FASHION_BAG)
                   else TOO_LOW_TEXT % _field(record, AT_LEVEL, "u8") if _field(record, AT_LEVEL, "u8") > state.level()
                   else None)
        if refusal is not None:
            state.refuse(reply_type, refusal)
            return
        cell = record[0]["u16"]
        old = next((r for r in worn if r[0]["u16"] == position), None)
        entries.remove(record)
        now = [{"u16": position}] + record[1:]
        worn[:] = [r for r in worn if r is not old] + [now]
        back = [{"u16": cell}] + old[1:] if old is not None else None
        if back is not None:
            entries.append(back)
        state.send_body(reply_type, [])
        state.send_body(WORN_CHANGED, [{"u8": WORN_REPLACED if old is not None else WORN_ADDED}, {"u16": 1}] + now)
    if back is not None:
        state.bag_push(bag, BAG_CHANGED, [back], 1)
    else:
        state.bag_push(bag, BAG_REMOVED, [record])
    push_power(state, action.get("power"))


def take_off(state, action, request, reply_type):
    """The worn piece of that position and id into the first free cell of
    its bag: the fashion bag's for a fashion position."""
    position, wanted = _wear_request(request)
    bag = FASHION_BAG if position in FASHION_POSITIONS else 1
    with state.lock:
        worn = worn_records(state, action.get("worn", []))
        entries = _bag_of(state, bag)
        record = next((r for r in worn if r[0]["u16"] == position and r[AT_ID].get("hex") == wanted), None)
        cell = state.free_cell(entries, bag) if record is not None else None
        if record is None or cell is None:
            state.refuse(reply_type, NOT_WORN_TEXT if record is None else BAG_FULL_TEXT)
            return
        worn.remove(record)
        into_bag = [{"u16": cell}] + record[1:]
        entries.append(into_bag)
        state.send_body(reply_type, [])
        state.send_body(WORN_CHANGED, [{"u8": WORN_REMOVED}, {"u16": 1}] + record)
    state.bag_push(bag, BAG_ADDED, [into_bag], 1)
    push_power(state, action.get("power"))


def use_up(state, wanted, bag=1):
    """A used item is spent: one fewer on its stack (0x2504 op 2, the record
    with its new count), the last one out of the bag (op 1). A gift pack
    item the session's bag does not hold changes nothing."""
    with state.lock:
        entries = state.fashion if bag == 2 else state.bag
        record = record_of(entries, wanted)
        if record is None:
            return
        left = record[AT_COUNT]["u16"] - 1
        if left > 0:
            record[AT_COUNT] = {"u16": left}
        else:
            entries.remove(record)
    state.bag_push(bag, USED_ONE if left > 0 else USED_LAST, [record])


def _linked_of_another(state, body, wanted, reply_type):
    """A chat link (u32 its owner's role, the id) of an item the player of
    another link holds: its detail as his bag, else his worn list, has it
    (his refining, his sockets), one he no longer holds refused; False when
    no other link plays that role (the session's own link, or the script's
    players)."""
    import game_server
    import world_together
    role = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    if role is None or role == world_together.player(state)[0]:
        return False
    peer = next((o for o in world_together.others(state) if world_together.player(o)[0] == role), None)
    if peer is None:
        return False
    worn = world_together._worn_records(peer)
    with peer.lock:
        record = record_of(peer.bag, wanted) or record_of(worn, wanted)
        answer = game_server.encode_body(record_detail(record, peer), None, peer) if record is not None else None
    if answer is None:
        state.refuse(reply_type, GONE_TEXT)
    else:
        state.send(reply_type, answer)
    return True


def kept_details(cells):
    """The bag's details of the records in those cells (0x2515 -> 0x2516:
    u16 n, then each cell's u16 slot and detail), which the client keeps
    for a pop-up to show before its own answer: the session's records as
    the bag's detail reads them; an emptied cell is left out."""
    return {"do": "world", "op": "module", "module": MODULE, "detail": "kept", "cells": list(cells),
            "reply": "0x2516"}


def _send_kept(state, action, reply_type):
    with state.lock:
        records = [r for cell in action.get("cells", []) for r in state.bag if r[0]["u16"] == cell]
        body = [{"u16": len(records)}]
        for record in records:
            body += [{"u16": record[0]["u16"]}] + record_detail(record, state)
        state.send_body(reply_type, body)


def run(state, action, request, reply_type):
    """"wear": the worn list ("list"), a put-on ("on") or a take-off
    ("off"). "detail": the detail of the bag item the request names by its id
    (the session's bag, or the fashion bag with "bag": 2), else of a gift
    pack item of that id; with "detail": "worn", of the session's worn
    record of that id; with "detail": "linked", the bag's, else the worn one. "use": that item's question naming it, and once confirmed the use
    done. An id none of them holds is refused with a text."""
    import game_server
    wear = {"list": lambda: worn_list(state, action, reply_type),
            "on": lambda: put_on(state, action, request, reply_type),
            "off": lambda: take_off(state, action, request, reply_type)}.get(action.get("wear"))
    if wear is not None:
        wear()
        return
    if action.get("detail") == "kept":
        _send_kept(state, action, reply_type)
        return
    body = request[12:] if request is not None else b""
    at = 0 if "use" in action else int(action.get("at", DETAIL_ID_AT))
    wanted = body[at:at + 8].hex() if len(body) >= at + 8 else None
    worn = action.get("detail") == "worn"
    if action.get("detail") == "linked" and _linked_of_another(state, body, wanted, reply_type):
        return
    fields = _worn(state, action.get("worn", []), wanted) if worn else _held(state, wanted, int(action.get("bag", 1)))
    if fields is None and action.get("detail") == "linked":
        fields = _worn(state, action.get("worn", []), wanted)
    if fields is None:
        if "use" in action:
            state.send(reply_type, game_server.encode_body([{"u32": 0}, {"u16": 0}, {"str": GONE_TEXT}]), 1)
        else:
            state.refuse(reply_type, NOT_WORN_TEXT if worn else GONE_TEXT)
        return
    if "use" not in action:
        state.send_body(reply_type, fields, request=request)
        return
    confirmed = len(body) > USE_CONFIRMED_AT and body[USE_CONFIRMED_AT] == 1
    if confirmed:
        state.send_body(reply_type, [{"u32": 0}, {"u16": 0}, {"str": ""}])
        use_up(state, wanted, int(action.get("bag", 1)))
        return
    target = body[USE_TARGET_AT:USE_TARGET_AT + 8].hex() if len(body) >= USE_CONFIRMED_AT else "00" * 8
    question = [{"u32": 0}, {"u16": 0}, {"str": ""}, {"hex": wanted}, {"hex": target},
                {"str": "Use the %s now?" % fields[2]["str"]}]
    state.send(reply_type, game_server.encode_body(question), USE_ASKS)


GIFT_TEXTS = {"Ember Blade": "Forged in the ember pits beneath the old mountain."}


def gift_details():
    """Each gift pack item's own detail by its id, as the pack lists it
    (quality, count, icon): the orange blade, five purple coats."""
    out = {}
    for number, name, kind, quality, count, _cell, flags in GIFT_PACK:
        fields = detail(name, kind, quality, 0, flags, level=-1 if kind == 3 else None, text=GIFT_TEXTS.get(name, ""))
        fields[3] = {"u16": count}
        out[uid(number)["hex"]] = fields
    return out


def gift_in_bag():
    """The bag entries (world_inventory's layout, flags after the icon) of
    what the gift pack puts in the bag."""
    return [(cell, item_template(name), number, count, name, kind, quality, item_icon(name), flags)
            for number, name, kind, quality, count, cell, flags in GIFT_PACK if cell >= 0]


GIFT_DETAILS = gift_details()
GIFT_IN_BAG = "account's gift pack in the bag"


def refused(reply_type, text, code=1):
    return success(reply_type, [{"str": text}], code)


def found_item_answers(found):
    """The detail query of an item the world handed over on the map (0x2510:
    its 8-byte unit id, from the item-obtained pop-up) answers with that
    item's own detail; `found` is (unit id hex, detail fields) per item. Any
    other id is refused: the world handed over no such item."""
    answers = [success("0x2511", fields, if_body=uid_hex) for uid_hex, fields in found]
    gone = refused("0x2511", "That item is no longer there.")
    if found:
        gone["unless_body"] = [uid_hex for uid_hex, _ in found]
    return answers + [gone]


def item_replies(gift_pack=False, found=()):
    """Replies by request type; world.py appends each list to its own. The
    gift pack's push on arrival comes only with `gift_pack` (its window
    takes the map's taps until it is closed); `found` are the items handed
    over on the map (see found_item_answers)."""
    import world_bag
    import world_inventory
    plain_worn = [world_inventory.item(entry) for entry in world_bag.WORN]
    gift = [{"u8": len(GIFT_PACK)}]
    for number, name, _kind, quality, count, cell, _flags in GIFT_PACK:
        gift += [uid(number), {"u8": quality}, {"u16": count}, {"u16": item_icon(name)}, {"u16": cell & 0xFFFF}]
    replies = {
        # Detail queries: kinds 1, 3, 7 and another, every price kind.
        "0x2509": [{"do": "world", "op": "module", "module": "world_items", "detail": "bag", "reply": "0x250a"}],
        # A chat link's item (u32 its owner, the id): the item the bag holds.
        "0x4409": [{"do": "world", "op": "module", "module": "world_items", "detail": "linked", "at": 4,
                    "worn": plain_worn, "reply": "0x440a"}],
        # The plain world's worn list; world.py hands over the one in effect.
        "0x2808": [worn_answer(plain_worn)],
        # The list itself is the inventory's or the bag's, which world.py
        # makes the session's.
        **wear_answers(plain_worn, listed=False),
        "0x6807": [{"do": "world", "op": "module", "module": "world_items", "detail": "bag", "bag": 2,
                    "reply": "0x6808"}],
        "0x5f04": [success("0x5f05", detail("Ruby", 3, QUALITY_PURPLE, 1))],
        "0x2b50": [success("0x2b51", detail("Healing Draught", 2, 2, 2, level=-1))],
        "0x4e04": [success("0x4e05", detail("Lucky Charm", 6, 4, 5))],
        "0x260b": [success("0x260c", detail("Fair Lantern", 4, 2, 3))],
        "0x5f28": [success("0x5f29", detail("Ember Blade Recipe", 7, QUALITY_ORANGE, 4) + [{"u8": 0}])],
        "0x5f2a": [success("0x5f2b", detail("Iron Shard", 5, 2, 0) +
                      [{"u32": 0}, {"u8": 255}, {"u8": 0}, {"u8": 0}])],
        # Actions: success, refusal, codes 2, 25 and 36.
        "0x2505": [refused("0x2506", "This item cannot be discarded.")],
        "0x2a00": [{"do": "world", "op": "module", "module": "world_items", "use": True, "reply": "0x2a01"}],
        "0x2602": [refused("0x2603", "You have no coupons left.", 25)],
        "0x5f24": [refused("0x5f25", "This item cannot be taken apart.", 36)],
        "0x5f0c": [success("0x5f0d", [{"str": "Renew the fashion for 30 days?"}])],
    }
    replies["0x2510"] = found_item_answers(list(found))
    if gift_pack:
        # What the pack lists in the bag is there, once an account as the
        # pack itself (world.py's arrival marks).
        replies["0x3417"] = [success("0x2512", gift),
                             {"do": "world", "op": "add", "items": [list(e) for e in gift_in_bag()],
                              "once": GIFT_IN_BAG}]
    return replies


def merge(into, gift_pack=False, found=()):
    """Appends the item replies (with `gift_pack`, the gift pack's push on
    arrival; `found`, the items handed over on the map) to a world script's
    lists."""
    return extend(into, item_replies(gift_pack, found))
