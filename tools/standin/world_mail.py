"""The sample world's mail and the view of another player (--mail), merged
into world.py's script: an inbox of three mails (Rowan's gift with two
items and amounts, the guild's notice with a link, an old letter already
read), their contents, taking the gift's items, deleting (once all three
are gone the page is empty and carries its note), sending (refused to a
name no player bears, such as "Nobody"), and Rowan's description with
five worn items. A mail opened stays read and a deleted one stays gone, through map changes and
logins: the account's world keeps both, and the unread count on arrival
is what its inbox holds unread. The bag's
answer, whichever module gave it, carries the mailable mark on its items,
so they can be attached.

Written from the wire layouts of the mail and player-view messages:
  0x4804 page, u8 per page, u8 pages, u16 first -> 0x4805 (the mails
                          neither deleted, each read once opened): u16 total pages,
                          u16 current page, u16 n, n x (8-byte mail id, u8 0,
                          u8 read, u32 0, name, u32 days left, u8 kind,
                          caption); n 0: then the note
  0x4806 content, 8-byte id (the mail now read) -> 0x4807: 8-byte id, u8 0, u8 0, text, u32 0,
                          sender, text, u16 m, m items (no slot), i32 amount
                          1, i32 amount 2, u8 reply allowed, u8 taken, i32
                          amount 3
  0x4808 take, 8-byte id -> 0x4809: 8-byte id, note; a mail's items go
                          into the session's bag (onto their stacks, else
                          a free cell: 0x2504) and its first amount into
                          the gold (0x350c), once: the mail's content
                          shows it taken (no items, no amounts, the taken
                          mark) from then on, after a relogin too, and a
                          take again is refused (flag 1, NOTHING_LEFT);
                          without room for every item, refused (flag 1,
                          BAG_FULL) and nothing taken
  0x480a delete, 8-byte id -> 0x480b: 8-byte id (the mail gone for good);
                          a mail not there: flag 1, GONE_MAIL
  0x4802 send, u32 0, name, u8 kind, title, text, u16 n, n x (8-byte item
                          id, u16 count), u32 gold, u32 0 -> 0x4803: no
                          body; to the role another account played
                          (world_together.py) the mail goes to that
                          account's inbox (first, as "name" and "title",
                          an id of LETTER_MARK), to a role of the accounts
                          nobody else played yet to the inbox of whoever
                          enters as it next, to another player of the
                          world (world_people.py: Rowan, ...) to him; the
                          items and gold out of the sender's bag (0x2504
                          op 1 or 2) and wallet (0x350c) whoever it goes
                          to, all or none (flag 1, GONE or NO_GOLD); a
                          name no player bears ("Nobody"): flag 1,
                          NO_SUCH_NAME with it; a cut body: flag 1,
                          DAMAGED
  0x2206 view, u32 role id -> 0x2207 (Rowan, 2001): u32 id, name, u8 gender,
                          u8 profession, u8 nation, u32 power, u32 0, u32
                          horse, u16 n, n x (u16 position, item without
                          slot), u16 level, u32 achievements, u8 actions
                          hidden
  0xd066 line, u32 role id -> 0xd067: a text
  0x2b18 attachment's detail, 8-byte mail id, 8-byte item id -> 0x2b19:
                          that item's detail record, as the mail lists it
                          (world_items.record_detail); another id refused
  0x220e worn piece's detail, u32 role id, 8-byte item id, u32, u16 ->
                          0x220f (0x2b2a, u32 role id, 8-byte item id ->
                          0x2b2b): the detail of Rowan's piece of that id;
                          another id refused
  0x2500 bag             -> 0x2501: the bag the world answers, each item
                          marked mailable
  0x3417 map ready       -> 0x4a04: u16 the inbox's unread mails
  a hand-over the bag had no room for (a tower floor's rewards,
  world_dungeons.py) -> a letter into the account's mailbox (numbered as
                          another player's, no reply) holding them, taken
                          as any mail's items; the hand-over's refusal says
                          so, then 0x4a04
"""

import world_base

from world_base import extend, success
import world_inventory
import world_items
import world_people

MAILABLE = 0x10
MAIL_KIND, NOTICE_KIND = 1, 2
# number, read, name, days left, kind, caption, sender, text, items, amounts,
# reply allowed; of the amounts only the first, the gold, is money this world
# keeps (a take pays it), so the others stay 0; a letter the world files may
# end with the diamonds it brings (no amount of the mail's: its text says so)
MAILS = [
    (1, 0, "Rowan", 6, MAIL_KIND, "A gift for the road", "Rowan",
     "Two things for your trip: a potion and a pelt. Safe travels!",
     [(3001, 61, 2, "Healing Potion", 2, 1, 3001), (4001, 62, 1, "Wolf Pelt", 3, 0, 4001)], (500, 0, 0), 1),
    (2, 0, "Guild", 3, NOTICE_KIND, "The guild's notice", "Guild",
     "The spring fair opens at noon. Read more at https://example.org/fair before you come.", [], (0, 0, 0), 0),
    (3, 1, "Mira", 12, MAIL_KIND, "An old letter", "Mira", "Thank you for the help at the gate.", [], (0, 0, 0),
     1),
]
EMPTY_NOTE = "Your mailbox is empty."
TAKEN_NOTE = "The items are in your bag."
NOTHING_LEFT = "Nothing is left to take from this mail."
BAG_FULL = "The bag is full."
NO_SUCH_PLAYER = "That player is not in this world."
# A mail to a name no player of the world bears.
NO_SUCH_NAME = "No player is called %s."
NOBODY = NO_SUCH_NAME % "Nobody"
ROWAN = world_people.named("Rowan").role
ROWAN_LINE = "Meadow guard, fourth year"
# position, template, unit number, name, kind, quality, icon, look
ROWAN_WORN = [(1, 1001, 71, "Iron Sword", 1, 2, 1001, 1), (3, 1101, 72, "Leather Vest", 1, 1, 1101, 2),
              (5, 1102, 73, "Field Boots", 1, 3, world_base.BOOTS_ICON, 0), (13, 1501, 74, "Jade Robe", 1, 4, world_base.ROBE_ICON, 0),
              (12, 1601, 75, "Star Charm", 1, 5, world_base.CHARM_ICON, 0)]


# A mail another player sent (world_together.py) is numbered in the
# receiver's mailbox from LETTER_FIRST; its id starts with LETTER_MARK.
LETTER_FIRST, LETTER_MARK = 100, "ee"


def mail_id(number):
    if number >= LETTER_FIRST:
        return {"hex": LETTER_MARK + number.to_bytes(6, "little").hex() + "48"}
    return {"hex": (0x4800 + number).to_bytes(7, "little").hex() + "48"}


def item(template, number, count, name, kind, quality, icon, look=0, flags=0):
    return [{"u32": template}, world_inventory.item_id(number), {"u16": count}, {"str": name},
            {"u8": kind}, {"u8": world_base.item_level(template, kind)}, {"u8": quality}, {"u16": icon}, {"u16": 0},
            {"u16": look},
            {"u32": 0}, {"u32": flags}, {"u16": 0}, {"u32": world_base.sell_price(template)}, {"u16": 0},
            {"u8": 1}]


def page(mails):
    if not mails:
        return [{"u16": 1}, {"u16": 0}, {"u16": 0}, {"str": EMPTY_NOTE}]
    body = [{"u16": 1}, {"u16": 0}, {"u16": len(mails)}]
    for number, read, name, days, kind, caption in (m[:6] for m in mails):
        body += [mail_id(number), {"u8": 0}, {"u8": read}, {"u32": 0}, {"str": name}, {"u32": days},
                 {"u8": kind}, {"str": caption}]
    return body


def content(mail, taken=False):
    """A mail's content; `taken`: its items and amounts gone, the taken
    mark on."""
    number, _read, _name, _days, _kind, _caption, sender, text, items, amounts, reply = mail[:11]
    if taken:
        items, amounts = [], (0, 0, 0)
    body = [mail_id(number), {"u8": 0}, {"u8": 0}, {"str": ""}, {"u32": 0}, {"str": sender}, {"str": text},
            {"u16": len(items)}]
    for template, unit, count, name, kind, quality, icon in items:
        body += item(template, unit, count, name, kind, quality, icon)
    return body + [{"u32": amounts[0]}, {"u32": amounts[1]}, {"u8": reply}, {"u8": 1 if taken else 0},
                   {"u32": amounts[2]}]


def taken_key(number):
    """The session's mark of a mail whose items were taken (kept over
    logins, as the bag is)."""
    return "mail taken:%d" % number


def diamonds_of(mail):
    """The diamonds a letter of the world brings (the coin exchange's
    payment): not one of the mail's three amounts, taken with them."""
    return mail[11] if len(mail) > 11 else 0


def gives(mail):
    return bool(mail[8]) or any(mail[9]) or bool(diamonds_of(mail))


def _take(state, request, reply_type):
    """The asked mail's items into the bag and its gold into the wallet,
    once; every item finds room or none is taken."""
    body = request[12:] if request is not None else b""
    mail = next((m for m in mails(state) if body[:8].hex() == mail_id(m[0])["hex"]), None)
    if mail is None or mail[0] in kept(state)["deleted"]:
        state.refuse(reply_type, NOTHING_LEFT)
        return
    number, items, amounts, diamonds = mail[0], mail[8], mail[9], diamonds_of(mail)
    with state.lock:
        why = NOTHING_LEFT if taken_key(number) in state.given else None
        if why is None:
            # Mailed, a piece keeps its own flags (it still sells).
            moved = state.place([(template, count, name, kind, quality, icon,
                                  world_items.piece_flags(template) | MAILABLE)
                                 for template, _unit, count, name, kind, quality, icon in items])
            if moved is None:
                why = BAG_FULL
            else:
                state.wallet["gold"] = state.wallet.get("gold", 0) + amounts[0]
                state.wallet["diamonds"] = state.wallet.get("diamonds", 0) + diamonds
                state.given.add(taken_key(number))
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send_body(reply_type, [mail_id(number), {"str": TAKEN_NOTE}])
    state.push_placed(*moved)
    if amounts[0]:
        state.money_push("gold", amounts[0])
    if diamonds:
        state.money_push("diamonds", diamonds)


MODULE = "world_mail"
GONE_MAIL = "That mail is no longer there."


def kept(state):
    """The account's marks: {"read": numbers, "deleted": numbers}."""
    if state is None:
        return {"read": [], "deleted": []}
    mine = state.modules.setdefault(MODULE, {})
    mine.setdefault("read", [])
    mine.setdefault("deleted", [])
    return mine


def inbox(state):
    """The mails left, each read as the sample has it or once opened."""
    marks = kept(state)
    return [(m[0], 1 if m[0] in marks["read"] else m[1]) + tuple(m[2:]) for m in mails(state)
            if m[0] not in marks["deleted"]]


def mails(state):
    """The account's mails: those other players sent, the newest first,
    then the sample's."""
    letters = state.modules.get(MODULE, {}).get("letters", []) if state is not None else []
    return [tuple(m) for m in reversed(letters)] + MAILS


def _collect(state):
    """The mails on their way to the account into its mailbox, each
    numbered once (on the account's own link)."""
    import world_together
    arrived = world_together.collect(state)
    if not arrived:
        return
    with state.lock:
        for letter in arrived:
            # A player's letter may be answered; the market's notice of a sale not.
            _file(state, letter["from"], letter["title"], letter["text"], letter["items"], letter["money"],
                  letter.get("reply", 1), letter.get("diamonds", 0))


def _file(state, sender, title, text, items, money, reply, diamonds=0):
    """A letter into the account's mailbox, numbered once (the caller
    holds the session's lock); `items` as a mail lists them (template,
    unit, count, name, kind, quality, icon)."""
    mine = kept(state)
    number = mine.get("next_letter", LETTER_FIRST)
    mine["next_letter"] = number + 1
    mine.setdefault("letters", []).append([number, 0, sender, LETTER_DAYS, MAIL_KIND, title, sender, text,
                                           [list(i) for i in items], [money, 0, 0], reply, diamonds])


def unread_after(state):
    """The account's unread mails with those on their way (read only: it
    is asked from another player's link)."""
    import world_together
    with state.lock:
        marks = state.modules.get(MODULE, {})
        read, deleted = marks.get("read", []), marks.get("deleted", [])
        unread = sum(1 for m in mails(state) if m[0] not in deleted and m[0] not in read and m[1] == 0)
    return unread + world_together.waiting(state)


def items(state, what):
    """"page": the inbox's first page; "unread": its unread count."""
    _collect(state)
    with state.lock:
        mails = inbox(state)
    if what == "page":
        return page(mails)
    if what == "unread":
        return [{"u16": sum(1 for m in mails if m[1] == 0)}]
    raise ValueError("the mail holds no list %r" % what)


def asked(request, state=None):
    """The mail a request names by its 8-byte id, or None."""
    body = request[12:20] if request is not None else b""
    return next((m for m in mails(state) if bytes.fromhex(mail_id(m[0])["hex"]) == body), None)


def run(state, action, request, reply_type):
    """"read": the mail's content, the mail read from now on; "delete": the
    mail gone from the inbox; "take": its items and gold, once; "keep": a
    hand-over the bag had no room for into the mailbox (_keep). A mail
    deleted or never there is refused."""
    what = action.get("what")
    _collect(state)
    if what == "take":
        _take(state, request, reply_type)
        return
    if what == "send":
        _send(state, request, reply_type)
        return
    if what == "letter_detail":
        _letter_detail(state, request, reply_type)
        return
    if what == "keep":
        _keep(state, action, reply_type)
        return
    if what not in ("read", "delete"):
        raise ValueError("the mail has no operation %r" % what)
    mail = asked(request, state)
    with state.lock:
        marks = kept(state)
        there = mail is not None and mail[0] not in marks["deleted"]
        if there:
            marks["read" if what == "read" else "deleted"].append(mail[0])
    if not there:
        state.refuse(reply_type, GONE_MAIL)
    elif what == "read":
        state.send_body(reply_type, content(mail, gives(mail) and state.holds("given:" + taken_key(mail[0]))))
    else:
        state.send_body(reply_type, [mail_id(mail[0])])


def player_info():
    rowan = world_people.named("Rowan")
    body = [{"u32": rowan.role}, {"str": rowan.name}, {"u8": 0}, {"u8": rowan.profession}, {"u8": rowan.nation},
            {"u32": rowan.power}, {"u32": 0}, {"u32": 0}, {"u16": len(ROWAN_WORN)}]
    for position, template, number, name, kind, quality, icon, look in ROWAN_WORN:
        body += [{"u16": position}] + item(template, number, 1, name, kind, quality, icon, look)
    # His level and achievements as every list and ranking has him.
    return body + [{"u16": rowan.level}, {"u32": rowan.achievements}, {"u8": 0}]


def mark_mailable(answer):
    """The bag answer's items (world_inventory.item records after u16 cells,
    u16 opened, u16 n) with the mailable flag set, in place."""
    body = answer["body"]
    record = len(world_inventory.item(world_inventory.BAG[0]))
    flags_at = 12
    for k in range(body[2]["u16"]):
        field = body[3 + record * k + flags_at]
        assert "u32" in field, "the bag's item layout changed"
        field["u32"] |= MAILABLE


def listed_detail(record, sockets=None):
    """The detail record of an item as a mail or a player's view lists it
    (no cell of its own), `sockets` what is set in them (world_items)."""
    import world_items
    return world_items.record_detail([{"u16": 0}] + record, sockets=sockets)


GONE = "That item is no longer there."


# Rowan's pieces as the sample dresses him: a ruby in the first socket. An
# attachment comes into the bag with nothing set.
ROWAN_SOCKETS = ("Ruby", None)


def detail_answers(reply_type, asked, sockets=None, also=()):
    """One detail answer per (request prefix hex, listed item record); any
    other prefix (but those `also` answered elsewhere) refused."""
    out = [success(reply_type, listed_detail(record, sockets), if_body=prefix) for prefix, record in asked]
    gone = success(reply_type, [{"str": GONE}], 1)
    gone["unless_body"] = [prefix for prefix, _ in asked] + list(also)
    return out + [gone]


def attachments():
    return [(mail_id(m[0])["hex"] + world_inventory.item_id(unit)["hex"],
             item(template, unit, count, name, kind, quality, icon))
            for m in MAILS for template, unit, count, name, kind, quality, icon in m[8]]


def rowan_pieces():
    rowan = ROWAN.to_bytes(4, "little").hex()
    return [(rowan + world_inventory.item_id(number)["hex"], item(template, number, 1, name, kind, quality, icon, look))
            for _position, template, number, name, kind, quality, icon, look in ROWAN_WORN]


def replies():
    return {
        "0x4804": [success("0x4805", [{"state_items": "module:%s:page" % MODULE}])],
        "0x4806": [{"do": "world", "op": "module", "module": MODULE, "what": "read", "reply": "0x4807"}],
        "0x4808": [{"do": "world", "op": "module", "module": MODULE, "what": "take", "reply": "0x4809"}],
        "0x480a": [{"do": "world", "op": "module", "module": MODULE, "what": "delete", "reply": "0x480b"}],
        "0x4802": [{"do": "world", "op": "module", "module": MODULE, "what": "send", "reply": "0x4803"}],
        "0x2206": [success("0x2207", player_info(), if_body=ROWAN.to_bytes(4, "little").hex())],
        "0xd066": [success("0xd067", [{"str": ROWAN_LINE}], if_body=ROWAN.to_bytes(4, "little").hex())],
        "0x2b18": [{"do": "world", "op": "module", "module": MODULE, "what": "letter_detail", "reply": "0x2b19",
                    "if_body": LETTER_MARK}] + detail_answers("0x2b19", attachments(), also=[LETTER_MARK]),
        "0x220e": detail_answers("0x220f", rowan_pieces(), ROWAN_SOCKETS),
        "0x2b2a": detail_answers("0x2b2b", rowan_pieces(), ROWAN_SOCKETS),
    }


# The strip's mail icon on arrival: the inbox's unread mails.
ARRIVAL = success("0x4a04", [{"state_items": "module:%s:unread" % MODULE}])


def merge(into):
    for answer in into.get("0x2500", []):
        mark_mailable(answer)
    into.setdefault("0x3417", []).append(ARRIVAL)
    return extend(into, replies())


# ---- a mail to another player (world_together.py)

LETTER_DAYS = 30
DAMAGED = "The mail was damaged."
NO_GOLD = "You do not have that much gold."


def _sent(body):
    """(recipient, title, text, [(item id hex, count)], money) of a send
    request's body (u32 0, name, u8 kind, title, text, u16 n, n x (8-byte
    id, u16 count), u32 money, u32 0); None when it is cut short."""
    import game_server
    name, at = game_server.body_string(body, 4)
    if name is None:
        return None
    title, at = game_server.body_string(body, at + 1)
    text, at = game_server.body_string(body, at) if title is not None else (None, at)
    if text is None or at + 2 > len(body):
        return None
    n = int.from_bytes(body[at:at + 2], "little")
    at += 2
    if at + 10 * n + 4 > len(body):
        return None
    items = [(body[at + 10 * k:at + 10 * k + 8].hex(), int.from_bytes(body[at + 10 * k + 8:at + 10 * k + 10], "little"))
             for k in range(n)]
    at += 10 * n
    return name, title, text, items, int.from_bytes(body[at:at + 4], "little")


def _record_item(record):
    """A bag record as a mail's item (template, unit, count, name, kind,
    quality, icon)."""
    unit = int.from_bytes(bytes.fromhex(record[2]["hex"])[:7], "little")
    return (record[1]["u32"], unit, record[3]["u16"], record[4]["str"], record[5]["u8"], record[7]["u8"],
            record[8]["u16"])


def _hand_over(state, items, money):
    """The attached items out of the sender's bag and the gold out of his
    wallet, all or nothing (the caller holds the lock): (the mail's items,
    the records gone, the stacks lowered), or the refusal's text."""
    wanted = {}
    for uid, count in items:
        wanted[uid] = wanted.get(uid, 0) + count
    records = {}
    for uid, count in wanted.items():
        record = next((r for r in state.bag if r[2].get("hex") == uid), None)
        if record is None or count <= 0 or count > record[3]["u16"]:
            return GONE
        records[uid] = record
    if money > state.wallet.get("gold", 0):
        return NO_GOLD
    moved, gone, lowered = [], [], []
    for uid, count in wanted.items():
        record = records[uid]
        left = record[3]["u16"] - count
        moved.append(_record_item(record)[:2] + (count,) + _record_item(record)[3:])
        if left == 0:
            state.bag.remove(record)
            gone.append(record)
        else:
            record[3] = {"u16": left}
            lowered.append(record)
    state.wallet["gold"] = state.wallet.get("gold", 0) - money
    return moved, gone, lowered


def _send(state, request, reply_type):
    """A mail to the role another account played goes to that account's
    mailbox, one to a role of the accounts nobody else played yet waits
    for whoever enters as it; one to another player of the world goes to him (who reads
    his elsewhere); either way its attachments and gold leave the sender's
    bag and wallet. A name no player bears is refused."""
    import world_state
    import world_together
    sent = _sent(request[12:] if request is not None else b"")
    if sent is None:
        state.refuse(reply_type, DAMAGED)
        return
    name, title, text, items, money = sent
    account = world_together.account_of(state, name)
    role = world_together.known_role(state, name) if account is None else None
    if account is None and role is None and not world_together.bears(state, name):
        state.refuse(reply_type, NO_SUCH_NAME % name)
        return
    with state.lock:
        handed = _hand_over(state, items, money)
    if isinstance(handed, str):
        state.refuse(reply_type, handed)
        return
    moved, gone, lowered = handed
    state.send(reply_type, b"")
    if gone:
        state.bag_push(1, world_state.BAG_REMOVED, gone)
    if lowered:
        state.bag_push(1, world_state.BAG_CHANGED, lowered)
    if money:
        state.money_push("gold", -money)
    letter = {"from": world_together.player(state)[1], "title": title, "text": text, "items": moved, "money": money}
    if account is not None:
        world_together.post(state, account, letter)
    elif role is not None:
        # Nobody else has played it yet: it waits for whoever enters as it.
        world_together.post_to_role(state, role, letter)


def _letter_detail(state, request, reply_type):
    """The detail of an attachment of a mail another player sent."""
    body = request[12:] if request is not None else b""
    mail = next((m for m in mails(state) if m[0] >= LETTER_FIRST and body[:8].hex() == mail_id(m[0])["hex"]), None)
    for template, unit, count, name, kind, quality, icon in (mail[8] if mail is not None else []):
        if body[8:16].hex() == world_inventory.item_id(unit)["hex"]:
            state.send_body(reply_type, listed_detail(item(template, unit, count, name, kind, quality, icon)))
            return
    state.refuse(reply_type, GONE)


# ---- what the bag had no room for, kept in the mailbox

UNREAD = 0x4A04


def _keep(state, action, reply_type):
    """A hand-over the bag had no room for (a tower floor's rewards, which
    a floor pays once an entry) waits in the account's mailbox instead of
    being lost: a letter from action["from"] with its "title" and "text"
    holding the "goods" ([template, count, name, kind, quality, icon]
    each), taken as any mail's items are (the room rule). Then the refusal
    of the hand-over, whose "refusal" says where they wait, and the
    strip's unread count."""
    with state.lock:
        held = []
        for template, count, name, kind, quality, icon in (g[:6] for g in action["goods"]):
            held.append((template, state.next_number, count, name, kind, quality, icon))
            state.next_number += 1
        _file(state, action["from"], action["title"], action["text"], held, 0, 0)
    state.refuse(reply_type, action["refusal"])
    state.send_body(UNREAD, items(state, "unread"))
