"""The sample world's marriage NPC, intimacy gifts, the chat picker's pet
cards and the microblog offer (Python 3 standard library only). Matron
Ysolde stands on the sample map with the marriage entries (function bit
17: labels 12, 39, 40, 41 and 42). The answers, written from the wire
layouts of the messages:

  0x7200 wedding options  -> 0x7201: u32 3, each option u8 id, u32 number,
                             u32 item count, items of u32 goods id, u32 icon,
                             u32 count, u8 quality (4, 2 and 3 items)
  0x7213 apply (u8 option) -> 0x7214: the role marries the friend it
                             proposed to, paying the option's fee in gold
                             (WEDDING_FEES; 0x350c, the gold left), accepted with an
                             empty body; the items the option lists put
                             into the applicant's bag after it (0x2504, new
                             pieces and stacks grown); refused with why,
                             nothing moved: married already, no proposal,
                             an intimacy with that friend below
                             MARRY_INTIMACY, no room in the bag for the
                             option's items, the fee not met
  0x7225 wedding halls    -> 0x7226: u32 3, each hall an 8-byte id and four
                             strings (two texts, start and end: the
                             server clock's half hours, the first now);
                             the Rose Hall is the role's own wedding to its
                             partner ("<role> & <partner>"), gone from the
                             list once they part (u32 2)
  0x7204 enter a hall     -> 0x7205: accepted
  0x7100 intimacy item    -> 0x7101: u32 item id, str name, u16 icon,
                             u8 quality, u16 the count the bag holds, u32
                             intimacy each; an item that is no intimacy
                             item, or none held: flag 1 and why
  0x7102 give (u32 item,  -> 0x7103: str "" (no text); the items out of the
   u16 count, u32 friend)    bag (0x2504, the stack changed or gone) and the
                             friend's intimacy up by ROSE_INTIMACY each (the
                             friend list's value; a friend without one
                             starts at level 1); refused with why, nothing
                             moved: no friend of that id, a count of 0, more
                             than the bag holds
  0x7210 propose (u32)    -> 0x7211: accepted (empty body; the answer
                             stands for the scripted friend's), the friend
                             the one an application marries; a role with a
                             partner is refused, MARRIED_ALREADY; one who is
                             no friend, NO_SUCH_FRIEND. A friend another
                             link plays is asked on his own link
                             (world_marriage_together.py)
  0x7221 forced divorce   -> 0x7222: u8 1, u32 FORCED_FEE, str the
                             partner (world_state's); without a partner
                             flag 1, NOT_MARRIED
  0x7223 confirm it       -> 0x7224: the fee paid (0x350c, the gold left),
                             the partner gone (the divorce of world.py's
                             0x7219 parts them the same way); without the
                             gold flag 1, LACKING_FEE; without a partner
                             flag 1, NOT_MARRIED
  0x6600 card list        -> 0x6601: u16 capacity, u16 3, the cards with
                             their two note bytes (only where --pets does
                             not answer)
  0x6602 card detail      -> 0x6603: the card's detail (the same)
  SHARE_OFFER             a 0x4a0a push (u8 services 3, str text) for the
                          control port's ACT; SHARE_CONFIRM its 0x3c0e

The partner is world_state's one record ("partner", "married"): the
friend list offers the proposal (the friend's marriage-invitation flag,
world_friends.py) only while there is none, and the halls, the divorces and
the proposal read it too.

The bag gains ROSE, an item whose flags carry the intimacy mark (0x400000),
so its popup offers the give action (52). The friend proposed to is this
module's session data ("modules"), kept with the account as the partner is.

  import world_marriage
  world_marriage.merge(replies)                 the answers
  world_marriage.place_matron(npcs, words)      Ysolde on the map
  world_marriage.add_rose(replies)              the rose in the bag answers
"""

import world_base
from world_base import extend, success
import world_inventory
import world_pets

# Her own template: 5004 is Keeper Moss's.
MATRON = (world_base.npc_number("Matron Ysolde"), 5009, 306, "Matron Ysolde", "Weddings", 10, 7, 2)
FUNCTION_WORD = 1 << 17
INTIMACY_FLAG = 0x400000

# (number shown, [(goods id, icon, count, quality)])
# (number shown: the guests, [(goods id, icon, count, quality)])
OPTIONS = [
    (20, [(3001, 3001, 2, 1), (3002, 3002, 1, 2), (4001, 4001, 5, 0), (5001, 3, 1, 3)]),
    (60, [(1201, 1, 1, 5), (1301, 2, 1, 2)]),
    (200, [(5001, 3, 3, 3), (3001, 3001, 9, 1), (1101, 1101, 1, 1)]),
]
# Each option's fee in gold: the grand wedding costs more than the sample's
# roles hold.
WEDDING_FEES = (100, 300, 5000)
NOT_MARRIED = "You are not married."
MARRIED_ALREADY = "You are married already."
NO_PROPOSAL = "Propose to a friend before you apply."
NO_SUCH_FRIEND = "Only a friend can be proposed to."
NO_SUCH_WEDDING = "There is no such wedding."
# The divorce's question names the partner the role has now.
DIVORCE_QUESTION = "Part ways with %s? The rings are lost."
# The intimacy with the friend proposed to that a wedding needs (Rowan's
# is 300 at first: four roses bring it there).
MARRY_INTIMACY = 320
LOW_INTIMACY = "A wedding needs an intimacy of %d with %s; it is %d."
FEE_NOT_MET = "This wedding costs %d gold."
NOT_INTIMACY_ITEM = "That item raises no intimacy."
NONE_HELD = "You hold no %s."
NO_FRIEND = "Choose a friend to give to."
NO_COUNT = "Choose how many to give."
MORE_THAN_HELD = "Your bag holds only %d."
# A friend's intimacy that a first gift starts: level 1 and the value its
# next level needs (as the sample's Tobin has).
FIRST_INTIMACY_LEVEL, FIRST_INTIMACY_NEXT = 1, 1000
MODULE = "world_marriage"
# The forced divorce's price in gold, as its question (kind 1) names it.
FORCED_FEE = 200
FORCED_NAMED = 1
LACKING_FEE = "A forced divorce costs %d gold." % FORCED_FEE
# (unit number, first text, second text, start, end): the hours are minutes
# from the server's clock when the list is asked (on the half hour), so the
# first hall is the one open now and the others follow.
HALLS = [
    (0x61, "Rose Hall", "Aster & Bryn", 0, 60),
    (0x62, "Lily Hall", "Elin & Tomas", 90, 150),
    (0x63, "Moon Hall", "Mira & Borin", 180, 240),
]
# (slot, template, unit number, count, name, kind, quality, icon)
ROSE = (5, 8801, 48, 5, "Red rose", 3, 2, world_base.ROSE_ICON)
ROSE_INTIMACY = 5
CAPACITY = 30
# As world_pets's cards: id, name, icon, level, top, grade, range, info,
# score, stays, out, lock, badge, tag, tag colour, magic slot.
CARDS = [
    (0x5401, "Fern", 1, 8, 30, 15, (40, 55), "Calm", 900, 0, 0, 1, 0, "Wood", 1, 0),
    (0x5402, "Cinder", 4, 11, 30, 16, (52, 70), "Fierce", 1300, 1, 1, 0, 1, "Fire", 2, 0),
    (0x5403, "Tide", 3, 14, 40, 17, (61, 84), "Deep", 1800, 0, 1, 0, 0, "Water", 3, 0),
]
SHARE_TEXT = "I married Bryn in the Rose Hall today!"
SHARE_OFFER = success("0x4a0a", [{"u8": 3}, {"str": SHARE_TEXT}])
SHARE_CONFIRM = success("0x3c0e", [{"str": "Shared. Thank you!"}])


def _options():
    body = [{"u32": len(OPTIONS)}]
    for i, (number, items) in enumerate(OPTIONS):
        body += [{"u8": i}, {"u32": number}, {"u32": len(items)}]
        for goods, icon, count, quality in items:
            body += [{"u32": goods}, {"u32": icon}, {"u32": count}, {"u8": quality}]
    return body


def _halls(own=True):
    """The halls; without `own` the role's own wedding (the first) left out.
    The own wedding names the entered role and its partner."""
    halls = HALLS if own else HALLS[1:]
    body = [{"u32": len(halls)}]
    for number, first, second, start, end in halls:
        couple = {"state": "module:%s:couple" % MODULE, "as": "str"} if number == HALLS[0][0] else {"str": second}
        body += [{"hex": number.to_bytes(7, "little").hex() + "0c"}, {"str": first}, couple,
                 {"state": "clock_at:%d" % start}, {"state": "clock_at:%d" % end}]
    return body


def hall_id_hex(number):
    return number.to_bytes(7, "little").hex() + "0c"


def card_list():
    body = [{"u16": CAPACITY}, {"u16": len(CARDS)}]
    for card in CARDS:
        body += world_pets.card_body(card) + world_pets.notes(card)
    return body


def replies():
    return {
        "0x7200": [success("0x7201", _options())],
        "0x7213": [{"do": "world", "op": "module", "module": MODULE, "what": "apply", "reply": "0x7214"}],
        "0x7225": [success("0x7226", _halls(), if_state="married"),
                   success("0x7226", _halls(own=False), unless_state="married")],
        "0x7204": [success("0x7205", [])],
        "0x7100": [{"do": "world", "op": "module", "module": MODULE, "what": "describe", "reply": "0x7101"}],
        "0x7102": [{"do": "world", "op": "module", "module": MODULE, "what": "give", "reply": "0x7103"}],
        "0x7210": [success("0x7211", [{"str": MARRIED_ALREADY}], 1, if_state="married"),
                   {"do": "world", "op": "module", "module": MODULE, "what": "propose", "reply": "0x7211",
                    "unless_state": "married"}],
        "0x7221": [success("0x7222", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   success("0x7222", [{"u8": FORCED_NAMED}, {"u32": FORCED_FEE}, {"state": "partner", "as": "str"}],
                           if_state="married")],
        "0x7223": [success("0x7224", [{"str": NOT_MARRIED}], 1, unless_state="married"),
                   {"do": "world", "op": "pay", "price": FORCED_FEE, "currency": "gold", "reply": "0x7224",
                    "body": [], "lacking": LACKING_FEE, "then": [{"do": "world", "op": "divorce"}],
                    "if_state": "married"}],
    }


def _own(state):
    return state.modules.setdefault(MODULE, {})


def _friend(state, role):
    return next((e for e in state.friends if e[0] == role), None) if role else None


def _held(state, template):
    """The bag's stacks of that template (the caller holds the lock)."""
    import world_state
    return [e for e in state.bag if e[1].get("u32") == template and e[world_state.RECORD_COUNT].get("u16", 0) > 0]


def intimacy(entry):
    """A friend entry's intimacy as a list: flag, level, value, next value,
    the marriage-invitation flag."""
    return list(entry[8])


def value(state, name):
    """"couple": the own wedding's second text, the entered role and its
    partner; "divorce_question": the divorce's question naming him."""
    if name == "couple":
        return "%s & %s" % (state.value("name"), state.partner)
    if name == "divorce_question":
        return DIVORCE_QUESTION % state.partner
    raise ValueError("the marriage holds no value %r" % name)


def run(state, action, request, reply_type):
    """The marriage's own operations ("what"): describe, give, propose,
    apply, each refused with why and nothing moved when it cannot be done."""
    body = request[12:] if request is not None else b""
    what = action.get("what")
    ops = {"describe": _describe, "give": _give, "propose": _propose, "apply": _apply}
    if what not in ops:
        raise ValueError("the marriage has no operation %r" % what)
    return ops[what](state, body, reply_type)


def _describe(state, body, reply_type):
    """The intimacy item asked about, with the count the bag holds."""
    _slot, template, _number, _count, name, _kind, quality, icon = ROSE
    asked = int.from_bytes(body[0:4], "little") if len(body) >= 4 else 0
    if asked != template:
        return state.refuse(reply_type, NOT_INTIMACY_ITEM)
    import world_state
    with state.lock:
        held = sum(e[world_state.RECORD_COUNT]["u16"] for e in _held(state, template))
    if held == 0:
        return state.refuse(reply_type, NONE_HELD % name)
    state.send_body(reply_type, [{"u32": template}, {"str": name}, {"u16": icon}, {"u8": quality},
                                 {"u16": min(held, 0xFFFF)}, {"u32": ROSE_INTIMACY}])


def _give(state, body, reply_type):
    """So many intimacy items out of the bag, the friend's intimacy up by
    what they carry, all or nothing."""
    import world_state
    if len(body) < 10:
        return state.refuse(reply_type, "The request was damaged.")
    template = int.from_bytes(body[0:4], "little")
    count = int.from_bytes(body[4:6], "little")
    role = int.from_bytes(body[6:10], "little")
    name = ROSE[4]
    with state.lock:
        friend = _friend(state, role)
        stacks = _held(state, template) if template == ROSE[1] else []
        held = sum(e[world_state.RECORD_COUNT]["u16"] for e in stacks)
        why = (NOT_INTIMACY_ITEM if template != ROSE[1] else NO_FRIEND if friend is None else
               NO_COUNT if count == 0 else NONE_HELD % name if held == 0 else
               MORE_THAN_HELD % held if count > held else None)
        if why is None:
            changed, gone, left = [], [], count
            for e in stacks:
                take = min(left, e[world_state.RECORD_COUNT]["u16"])
                left -= take
                e[world_state.RECORD_COUNT] = {"u16": e[world_state.RECORD_COUNT]["u16"] - take}
                (gone if e[world_state.RECORD_COUNT]["u16"] == 0 else changed).append(e)
                if left == 0:
                    break
            state.bag[:] = [e for e in state.bag if all(e is not g for g in gone)]
            gain = count * ROSE_INTIMACY
            flag, level, points, next_value, marriage = intimacy(friend)
            if flag != 1:
                flag, level, points, next_value = 1, FIRST_INTIMACY_LEVEL, 0, FIRST_INTIMACY_NEXT
            friend[8] = [flag, level, points + gain, next_value, marriage]
    if why is not None:
        return state.refuse(reply_type, why)
    # A friend another account plays shares the bond.
    import world_marriage_together
    world_marriage_together.gave(state, role, gain)
    # Accepted without a text of its own: the window's effect says it.
    state.send_body(reply_type, [{"str": ""}])
    if changed:
        state.bag_push(1, world_state.BAG_CHANGED, changed)
    if gone:
        state.bag_push(1, world_state.BAG_REMOVED, gone)


def _propose(state, body, reply_type):
    """The friend proposed to is the one an application marries."""
    role = int.from_bytes(body[0:4], "little") if len(body) >= 4 else 0
    with state.lock:
        friend = _friend(state, role)
        if friend is not None:
            _own(state)["proposed"] = role
    if friend is None:
        return state.refuse(reply_type, NO_SUCH_FRIEND)
    state.send_body(reply_type, [])


def wedding_goods(option):
    """The goods the option's window lists, as the bag takes them
    (template, count, name, kind, quality, icon): named and drawn as the
    world's items are everywhere else."""
    import world_items
    goods = []
    for template, icon, count, quality in OPTIONS[option][1]:
        name, own_icon = world_base.ITEMS.get(template, ("", icon))
        goods.append((template, count, name, world_items.piece_kind(template, 3), quality, own_icon))
    return goods


def paid_wedding(state, option):
    """The option's fee taken and its goods placed in the bag, both or
    neither (the caller holds the lock): (the placed records for
    push_placed, None) or (None, why)."""
    import world_state
    goods = wedding_goods(option)
    if not state.has_room(state.bag, 1, goods):
        return None, world_state.BAG_FULL
    if not state.pay("gold", WEDDING_FEES[option]):
        return None, FEE_NOT_MET % WEDDING_FEES[option]
    return state.place(goods), None


def wedded(state, option, placed):
    """After the wedding's answer: the gold and the bag as they are now."""
    state.money_push("gold", -WEDDING_FEES[option])
    state.push_placed(*placed)


def _apply(state, body, reply_type):
    """The wedding of the chosen option with the friend proposed to: its fee
    paid and its goods in the bag, the friend the partner from then on."""
    option = body[0] if body else len(OPTIONS)
    with state.lock:
        friend = _friend(state, _own(state).get("proposed", 0))
        points = intimacy(friend)[2] if friend is not None and intimacy(friend)[0] == 1 else 0
        why = (NO_SUCH_WEDDING if option >= len(OPTIONS) else MARRIED_ALREADY if state.partner else
               NO_PROPOSAL if friend is None else
               LOW_INTIMACY % (MARRY_INTIMACY, friend[2], points) if points < MARRY_INTIMACY else None)
        if why is None:
            placed, why = paid_wedding(state, option)
        if why is None:
            state.partner = friend[2]
            _own(state).pop("proposed", None)
    if why is not None:
        return state.refuse(reply_type, why)
    state.send_body(reply_type, [])
    wedded(state, option, placed)


def pet_replies():
    return {
        "0x6600": [success("0x6601", card_list())],
        "0x6602": [success("0x6603", world_pets.detail_body(card), if_body=world_pets.id_hex(card[0]))
                   for card in CARDS],
    }


def merge(into):
    """Adds the answers; the pet cards only where no other module answers them."""
    extend(into, replies())
    for request, actions in pet_replies().items():
        into.setdefault(request, actions)
    return into


def place_matron(npcs, words):
    """Adds Ysolde with the marriage entries."""
    if MATRON not in npcs:
        npcs.append(MATRON)
    words[MATRON[1]] = words.get(MATRON[1], 0) | FUNCTION_WORD


def rose_fields():
    slot, template, number, count, name, kind, quality, icon = ROSE
    fields = world_inventory.item(ROSE)
    # The flags word (after the icon, two u16 and a u32) carries the intimacy mark.
    fields[12] = {"u32": INTIMACY_FLAG}
    return fields


def add_rose(into):
    """Puts the rose into every bag answer there is (0x2501, and its sort)."""
    for request in ("0x2500", "0x2502"):
        for action in into.get(request, []):
            body = action.get("body")
            if not isinstance(body, list) or len(body) < 3 or "u16" not in body[2]:
                continue
            head, rest = body[:3], body[3:]
            action["body"] = head[:2] + [{"u16": head[2]["u16"] + 1}] + rose_fields() + rest
    return into


# A test's control port pushes the share offer and its confirmation.
PUSHES = {"share": lambda: [SHARE_OFFER], "shared": lambda: [SHARE_CONFIRM]}

if __name__ == "__main__":
    import sys
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
