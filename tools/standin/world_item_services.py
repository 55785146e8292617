"""The sample world's item services (merged into world.py's world_script
with --item-services; tools/run.sh passes it for make run), written from
the wire layouts of the messages:

  once the world is ready (0x3417) the server pushes
  0x280e the wear of slot 2: worn (the strip's repair icon shows)
  0x2815 two suggested items (the strip's suggestion icon shows)
  0x2504 two new bag items: a name scroll that renames (flags 0x4004) and
         a dagger that may be engraved (flags 0x10000), once an account

  0x280a repair cost    -> 0x280b: 150 gold when asked at a repairer (the
                           request names one); from afar flag 10 (not at a
                           repairer) until the player asked the way
                           (0x2816), then 150 gold; once repaired, flag 1:
                           nothing is worn (the wear and its repair are the
                           role's: another role of the account keeps its
                           own worn piece)
  0x280c repair         -> 0x280d: done, the price paid from the session's
                           gold (0x350c) and the wear gone (0x280e slot 2
                           state 0, and no wear pushed on arrival from then
                           on); short of the gold, or with nothing worn,
                           flag 1 and why
  0x2816 the way        -> 0x2817: Merchant Hale's cell on map 1
  0x2819 suggestion way -> 0x2820: the same cell
  0x2b60 engraving      -> 0x2b61 (8-byte id, the text, u8 confirmed): a
                           piece held (bag or worn) that may be engraved
                           asks once (u8 1, the question, which names its
                           price, and the old engraving it replaces when
                           it has one), then, confirmed, takes
                           ENGRAVE_COST gold (0x350c) and keeps the text
                           (u8 0): its details show it from then on
                           (world_items.record_detail); a piece not held or
                           not engravable, no text or more than six
                           characters, or too little gold, flag 1 and why,
                           nothing taken
  0x2a05 rename         -> 0x2a06 (8-byte id, the new name): the name
                           scroll is used up (0x2504) and renames the hero
                           from the account's next login on (every answer
                           that names the role reads it then); a scroll not
                           held, a name of no or more than six characters,
                           of anything but letters and digits (it would
                           carry markup to every player who sees it), or
                           one another player has or was given, flag 1; in
                           both cases "", the message and the id
"""

import world_base
import struct

from world_base import success
import world_worldmap

MODULE = "world_item_services"

NOT_AT_REPAIRER = 10
REPAIR_COST = 150
# The mark of a repair done: the wear it took away stays away. It is kept
# with the entered role's own (world_state.ROLE_OWN_MODULES), as the worn
# pieces are, so a repair leaves another role's wear as it was.
REPAIRED = "repaired"
IS_REPAIRED = "module:%s:%s" % (MODULE, REPAIRED)
NOTHING_WORN = "Your equipment needs no repair."
NO_GOLD = "You have too little gold for the repair."
WORN_SLOT = 2
# The merchant repairs: his template and cell.
REPAIRER = (5001, 14, 5)
# The question names the loss of an old engraving only when the piece has
# one, and names it.
QUESTION = "Engrave this text for %d gold?"
QUESTION_OVER = "Engrave this text for %d gold? The old engraving \"%s\" is lost."
ENGRAVE_COST = 200
NO_GOLD_ENGRAVE = "You have too little gold for the engraving."
# (template, icon, name, quality)
SUGGESTIONS = [(1201, 1, "Ember Blade", 5), (1301, 2, "Plain Coat", 2)]


def _place(last):
    template, x, y = REPAIRER
    return [{"u32": world_worldmap.MAP_ID}, {"u8": x}, {"u8": y}, {"u32": last if last is not None else template}]


def _suggestions():
    body = [{"u32": len(SUGGESTIONS)}]
    for template, icon, name, quality in SUGGESTIONS:
        body += [{"u32": template}, {"u16": icon}, {"str": name}, {"u8": quality}]
    return body


# slot, template, unit number, count, name, kind, quality, icon, flags
NEW_ITEMS = [(10, 9101, 61, 1, "Name Scroll", 2, 2, world_base.SCROLL_ICON, 0x4004), (11, 1202, 62, 1, "Runed Dagger", 1, 3, world_base.DAGGER_ICON, 0x10000)]
# The mark of their hand-over, which the account's world keeps.
NEW_ITEMS_GIVEN = "account's Name Scroll and Runed Dagger"


PUSHES = [
    success("0x280e", [{"u8": WORN_SLOT}, {"u8": 1}], unless_state=IS_REPAIRED),
    success("0x2815", _suggestions()),
    # Into the session's bag (world_state.py), with the push that shows
    # them, so that their pop-ups' details find them; once an account, or a
    # scroll used or a dagger sold would come back at the next login.
    {"do": "world", "op": "add", "items": [list(entry) for entry in NEW_ITEMS], "once": NEW_ITEMS_GIVEN},
]


def merge(replies):
    replies.setdefault("0x3417", []).extend(PUSHES)
    replies["0x280a"] = [
        success(body=[{"str": NOTHING_WORN}], flag=1, if_state=IS_REPAIRED),
        # Asked at the repairer: the request's unit id is not the empty one.
        success(body=[{"u32": REPAIR_COST}, {"u8": 1}], unless_body_end="00" * 8, unless_state=IS_REPAIRED),
        # From afar (no repairer named): one answer, by whether the way was asked.
        success(flag=NOT_AT_REPAIRER, unseen="0x2816", if_body_end="00" * 8, unless_state=IS_REPAIRED),
        success(body=[{"u32": REPAIR_COST}, {"u8": 1}], seen="0x2816", if_body_end="00" * 8,
                unless_state=IS_REPAIRED),
    ]
    replies["0x280c"] = [
        success(body=[{"str": NOTHING_WORN}], flag=1, if_state=IS_REPAIRED),
        {"do": "world", "op": "pay", "reply": "0x280d", "currency": "gold", "price": REPAIR_COST, "lacking": NO_GOLD,
         "body": [], "unless_state": IS_REPAIRED,
         "then": [{"do": "world", "op": "module", "module": MODULE, "what": "repaired"}, success("0x280e", [{"u8": WORN_SLOT}, {"u8": 0}])]},
    ]
    replies["0x2816"] = [success(body=_place(None))]
    replies["0x2819"] = [success("0x2820", _place(0))]
    replies["0x2b60"] = [{"do": "world", "op": "module", "module": MODULE, "what": "engrave", "reply": "0x2b61"}]
    replies["0x2a05"] = [{"do": "world", "op": "module", "module": MODULE, "what": "rename", "reply": "0x2a06"}]


# Engraving and renaming: the item's 8-byte id, then a protocol string.
ID_SIZE, LONGEST = 8, 6
ENGRAVABLE, RENAMES = 0x10000, 0x4000


def _id_and_text(request):
    """(id hex, text, the byte after it) of the request, or None when short."""
    body = request[12:] if request is not None else b""
    if len(body) < ID_SIZE + 2:
        return None
    length = struct.unpack_from("<H", body, ID_SIZE)[0]
    end = ID_SIZE + 2 + length
    if len(body) < end:
        return None
    after = body[end + 1] if len(body) > end + 1 else 0  # the string's end mark, then the byte
    return body[:ID_SIZE].hex(), body[ID_SIZE + 2:end].decode("utf-8", "replace"), after


def _text_refusal(text, what):
    if not text.strip():
        return "Type the %s first." % what
    if len(text) > LONGEST:
        return "The %s is at most %d characters." % (what, LONGEST)
    return None


# The mark of the names a login gave: its account's next login takes them
# (world_state.WorldState._carry).
RENAMED = "renamed"


def _name_refusal(name):
    why = _text_refusal(name, "name")
    if why is None and not all(c.isalnum() for c in name):
        return "A name takes letters and digits only."
    return why


def take_renames(state):
    """The names the last login gave its roles, theirs from this login on.
    The caller holds the lock."""
    for role, name in state.modules.get(MODULE, {}).pop(RENAMED, {}).items():
        if int(role) in state.roles:
            state.roles[int(role)]["name"] = name


def engraving(state, wanted):
    """The text engraved on the piece of that id hex, or ""."""
    with state.lock:
        return state.modules.get(MODULE, {}).get("engraved", {}).get(wanted, "")


def engrave(state, request, reply_type):
    import world_items
    asked = _id_and_text(request)
    wanted, text, confirmed = asked if asked is not None else (None, "", 0)
    with state.lock:
        piece = world_items.held_piece(state, wanted)
        flags = piece[world_items.AT_FLAGS].get("u32", 0) if piece is not None else 0
        why = ("That item is no longer yours." if piece is None else
               "That item cannot be engraved." if not flags & ENGRAVABLE else
               _text_refusal(text, "engraving"))
        # Asked or confirmed, an engraving the wallet cannot pay is refused
        # before anything is taken.
        if why is None and state.wallet.get("gold", 0) < ENGRAVE_COST:
            why = NO_GOLD_ENGRAVE
        old = state.modules.get(MODULE, {}).get("engraved", {}).get(wanted, "")
        if why is None and confirmed == 1:
            state.pay("gold", ENGRAVE_COST)
            state.modules.setdefault(MODULE, {}).setdefault("engraved", {})[wanted] = text
    if why is not None:
        state.refuse(reply_type, why)
    elif confirmed == 1:
        state.money_push("gold", -ENGRAVE_COST)
        state.send_body(reply_type, [{"u8": 0}])
    else:
        state.send_body(reply_type, [{"u8": 1}, {"str": QUESTION_OVER % (ENGRAVE_COST, old) if old else
                                                QUESTION % ENGRAVE_COST}])


def rename(state, request, reply_type):
    import world_friends
    import world_items
    asked = _id_and_text(request)
    wanted, name, _after = asked if asked is not None else ("00" * ID_SIZE, "", 0)
    name = name.strip()
    with state.lock:
        scroll = world_items.record_of(state.bag, wanted)
        renamed = state.modules.setdefault(MODULE, {}).setdefault(RENAMED, {})
        others = [r.get("name") for n, r in state.roles.items() if n != state.role]
        others += [given for role, given in renamed.items() if int(role) != state.role]
        why = ("That scroll is no longer in the bag." if scroll is None or
               not scroll[world_items.AT_FLAGS].get("u32", 0) & RENAMES else
               _name_refusal(name))
        if why is None and (name in others or world_friends.find(0, name) is not None):
            why = "%s is taken: choose another name." % name
        if why is None:
            renamed[str(state.role)] = name
    answer = [{"str": ""}, {"str": why or "You will be called %s from your next login." % name}, {"hex": wanted}]
    state.send_body(reply_type, answer, 1 if why else 0)
    if why is None:
        world_items.use_up(state, wanted)


def repaired(state, _request, _reply_type):
    with state.lock:
        state.modules.setdefault(MODULE, {})[REPAIRED] = True


def value(state, what):
    """"repaired": whether the entered role's equipment was repaired."""
    if what != REPAIRED:
        raise ValueError("the item services hold no value %r" % what)
    with state.lock:
        return bool(state.modules.get(MODULE, {}).get(REPAIRED))


def run(state, action, request, reply_type):
    """"engrave": an engraving asked or done; "rename": the hero renamed;
    "repaired": the entered role's repair done."""
    {"engrave": engrave, "rename": rename, "repaired": repaired}[action["what"]](state, request, reply_type)
