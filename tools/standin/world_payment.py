"""The sample world's top-up and VIP answers (--payment), merged into
world.py's script. A card order is checked against the sample cards: a
card the world knows and nobody has used yet tops the account up by the
card's own value (never by the amount the client sends), once in the run:
its diamonds (0x350c), its VIP experience (the push 0x5608, the level
following VIP_NEEDS), and, with the account's first top-up, the first
top-up rewards into the bag and the offer's end (0x7602). The amount
orders only acknowledge and the web order gives a page on the loopback
address: no money moves there.

The account's VIP experience, the gifts it took and its first top-up are
its own (world_state.py's modules["world_payment"], kept from one login
to the next); which cards were used is the run's (every account's).

The card password comes scrambled with the key of 0x4c01 and the card
scramble of the channel configuration (res/gs.xml <card_scramble>), which
this module reads to know a sample card when it sees one.

Written from the wire layouts of the top-up and VIP messages:
  0x4c00 recharge information, u16 channel -> 0x4c01: the key, then three
                          groups (i8 count, count x (u32 amount, u32 colour,
                          text)): three cards, two cards, none
  0x4c02 card order, u8 kind, u32 amount, card number, scrambled password,
                          u16 channel -> 0x4c03: empty for an unused
                          sample card (CARDS), then the top-up's pushes
                          (0x350c, 0x5608, 0x5609; the first one's rewards
                          0x2504 and 0x7602); a used one: flag 1, USED; any
                          other: flag 1, REFUSED
  0x4c24 the same with the platform account first -> 0x4c25, the same way
  0x4c12 amount order, u32 amount, u16 channel -> 0x4c13: two texts
  0x4c14 amount order   -> 0x4c15: two texts
  0x4c19 web order, u32 amount, u16 channel, "CN", "CNY" -> 0x4c1a: the
                          page's address on the loopback host
  0x5600 VIP page       -> 0x5601: u8 highest 10, u8 level, u32 experience,
                          u32 the next level's need (at first 2, 350,
                          1000), the level's privileges, the next level's
                          (text, u8 mark: 2 new; page_privileges), one
                          reward each (u16 icon, u8 count, u32
                          goods, u8 quality); then the push 0x5608: u8 10,
                          u8 level, u32 experience, u32 need
  0x5602 gift list      -> 0x5603: u8 3 gifts (u16 icon, u8 state, u32 gift
                          id: the bag's template, name): claimable (1) when
                          the level reaches the gift's and the account has
                          not taken it (at first the Silver bag only)
  0x5604 privileges     -> 0x5605: u8 9 (u16 function, u16 caption, u8
                          available, u16 level needed): the nine services,
                          available from their level (at first two locked:
                          purchase orders, a special shop)
  0x5606 claim, u32 id  -> 0x5607: flag 0 for a claimable gift, its bag then
                          in the bag (0x2504) and the badge's count
                          (0x5609); taken already, above the level, not a
                          gift or no room for it: flag 2 and why
  0x7603 first top-up   -> 0x7604: u8 1 item, u8 2 items (u16, u16, u32
                          item id, u8); the second list's first is the
                          reward "b2" shows
  0x7605 offer item detail, u32 item id -> 0x7606: the item detail record
                          of that item of the offer (its name, quality and
                          icon); any other: flag 1, NOT_OFFERED
  0x3417 map ready      -> 0x5609: u32 the claimable gifts (the gift
                          button's badge), 0x7601: u64 172800 (the first
                          top-up offer, two days) until the first top-up;
                          the first top-up's rewards when the bag had no
                          room for them then (once it has room)
"""

import os
import struct
import threading
import xml.etree.ElementTree as ElementTree

import world_base
from world_base import extend, success, u32_hex

PAY_KEY = "QV7K2"
CHANNEL = 0
# amount, colour, text
GROUPS = [
    [(10, 0xFFFFFF, "Star card 10"), (30, 0x7FD7FF, "Star card 30"), (50, 0xFFD040, "Star card 50")],
    [(20, 0xFFFFFF, "Moon card 20"), (100, 0xFF9AE0, "Moon card 100")],
    [],
]
CARD = "8800123456789"
PASSWORD = "2468"
# The sample cards: number, password, value (the diamonds it tops up by
# DIAMONDS_PER_UNIT, the VIP experience alike). Each tops up once in a run.
CARDS = [(CARD, PASSWORD, 50), ("8800123456790", "1357", 30), ("8800123456791", "9753", 100),
         ("8800123456792", "8642", 10), ("8800123456793", "1122", 20)]
DIAMONDS_PER_UNIT = 10
REFUSED = "This card was not accepted. Check its number and password."
USED = "This card was used already."
ORDER = ("order-sample", "no payment is taken on this server")
PAGE = "http://127.0.0.1/pay/sample-order"
VIP = (10, 2, 350, 1000)
# The VIP experience each level needs, from level 0 to the highest (10).
VIP_NEEDS = (0, 100, 300, 1000, 2000, 4000, 7000, 10000, 15000, 20000, 30000)
# The privileges of the player's level and of the next, as the grid below
# has them: the depot opens from VIP 1 (so VIP 2 has it), the purchase
# orders at VIP 3.
PRIVILEGES = ["Daily gift bag", "Faster auto-fight", "Depot access"]
NEXT_PRIVILEGES = [("Purchase orders", 2), ("Daily gift bag", 0)]
# (icon, count, goods, quality): a level's rewards, the Ruby and the Ember
# Blade under their own icons.
REWARDS = [(world_base.RUBY_ICON, 1, 5001, 3)]
NEXT_REWARDS = [(world_base.BLADE_ICON, 2, 1201, 5)]
# icon, the VIP level it comes with, gift id (the bag's item template), name
GIFTS = [(1, 1, 8201, "Bronze bag"), (2, 2, 8202, "Silver bag"), (3, 3, 8203, "Gold bag")]
# What an account took before the sample's first login: the Bronze bag.
TAKEN_BEFORE = [8201]
CLAIMABLE = 8202
REFUSED_GIFT = "This gift is not yours to claim yet."
TAKEN_GIFT = "You have taken this gift already."
NO_ROOM = "The bag is full."
# The services of the grid by function id, as the level page names them.
FUNCTION_NAMES = {1: "Shop anywhere", 2: "Depot access", 3: "Auction market", 4: "Purchase orders", 5: "Battlefield list",
                  6: "Repair everything", 7: "Coin exchange", 8: "Special shop", 9: "Special shop"}
# function id, caption, available, level needed
PRIVILEGES_GRID = [(1, 1, 1, 1), (2, 2, 1, 1), (3, 3, 1, 2), (4, 4, 0, 3), (5, 5, 1, 2), (6, 6, 1, 1),
                   (7, 7, 1, 2), (8, 8, 0, 5), (9, 9, 1, 2)]
# (u16, u16, item id, u8): the first list, then the second
OFFER = ([(world_base.GOLD_BAG_ICON, 1, 8203, 3)], [(world_base.SILVER_BAG_ICON, 1, 8202, 4), (world_base.BRONZE_BAG_ICON, 1, 8201, 3)])
OFFER_SECONDS = 2 * 24 * 3600
# The offer's items are the gift bags, by their item templates; their
# detail's kind, a treasure.
OFFER_NAMES = {world_base.item_template(name): name for _, _, _, name in GIFTS}
OFFER_ITEM_KIND = 6
# The gift bags' quality as items (the offer's).
GIFT_QUALITY = {item: quality for _, _, item, quality in OFFER[0] + OFFER[1]}
MODULE = "world_payment"
NOT_OFFERED = "That item is not in the first top-up offer."


def gs_path():
    return os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "gs.xml")


def card_scramble(path=None):
    """(addend, modulus) of the channel configuration, or None."""
    try:
        root = ElementTree.parse(path or gs_path()).getroot()
    except (OSError, ElementTree.ParseError):
        return None
    node = root.find("card_scramble")
    if node is None or node.find("addend") is None or node.find("modulus") is None:
        return None
    return int(node.find("addend").text), int(node.find("modulus").text)


def scramble(text, key, addend, modulus):
    data = text.encode("utf-8")
    if not key:
        return data
    key_bytes = key.encode("utf-8")
    out = bytearray()
    for i, c in enumerate(data):
        k = key_bytes[i % len(key_bytes)]
        k = k - 256 if k > 127 else k
        r = abs(k) % modulus
        out.append((c + addend + (-r if k < 0 else r)) & 0xFF)
    return bytes(out)


def encode(data):
    return len(data).to_bytes(2, "little") + data + b"\x45"


def sample_card_end(path=None):
    """The end of a card order's body that names the sample card."""
    values = card_scramble(path)
    if values is None:
        return None
    password = scramble(PASSWORD, PAY_KEY, *values)
    return (encode(CARD.encode("utf-8")) + encode(password) + CHANNEL.to_bytes(2, "little")).hex()


def information():
    body = [{"str": PAY_KEY}]
    for group in GROUPS:
        body.append({"u8": len(group)})
        for amount, colour, text in group:
            body += [{"u32": amount}, {"u32": colour}, {"str": text}]
    return body


def vip_numbers(exp):
    """(highest, level, experience, the next level's need) of that VIP
    experience; at the highest level the need is that level's own."""
    level = max(n for n, need in enumerate(VIP_NEEDS) if exp >= need)
    return VIP[0], level, exp, VIP_NEEDS[min(level + 1, len(VIP_NEEDS) - 1)]


def page_privileges(level):
    """The level page's privileges of a level and of the next: the sample's
    own at VIP 2, and from VIP 3 on the grid's services that open at a
    level above 2, each named once, marked new at the level it opens."""
    def opened(least, most):
        names = []
        for function, _caption, _available, need in PRIVILEGES_GRID:
            if least <= need <= most and FUNCTION_NAMES[function] not in names:
                names.append(FUNCTION_NAMES[function])
        return names
    now = PRIVILEGES + opened(VIP[1] + 1, level) if level >= VIP[1] else PRIVILEGES[:level]
    later = [(name, 2) for name in opened(level + 1, level + 1) if name not in now] + [("Daily gift bag", 0)]
    return now, later


def vip_page(numbers=VIP):
    now, later = page_privileges(numbers[1])
    body = [{"u8": numbers[0]}, {"u8": numbers[1]}, {"u32": numbers[2]}, {"u32": numbers[3]}, {"u8": len(now)}]
    body += [{"str": p} for p in now]
    body.append({"u8": len(later)})
    for text, mark in later:
        body += [{"str": text}, {"u8": mark}]
    for items in (REWARDS, NEXT_REWARDS):
        body.append({"u8": len(items)})
        for icon, count, goods, quality in items:
            body += [{"u16": icon}, {"u8": count}, {"u32": goods}, {"u8": quality}]
    return body


def vip_status(numbers=VIP):
    return [{"u8": numbers[0]}, {"u8": numbers[1]}, {"u32": numbers[2]}, {"u32": numbers[3]}]


def claimable(level, taken):
    return [gift for _icon, at, gift, _name in GIFTS if at <= level and gift not in taken]


def gifts(level=VIP[1], taken=TAKEN_BEFORE):
    body = [{"u8": len(GIFTS)}]
    can = claimable(level, taken)
    for icon, _at, gift, name in GIFTS:
        body += [{"u16": icon}, {"u8": 1 if gift in can else 0}, {"u32": gift}, {"str": name}]
    return body


def privilege_grid(level=VIP[1]):
    body = [{"u8": len(PRIVILEGES_GRID)}]
    for function, caption, _available, need in PRIVILEGES_GRID:
        body += [{"u16": function}, {"u16": caption}, {"u8": 1 if level >= need else 0}, {"u16": need}]
    return body


def offer():
    body = []
    for items in OFFER:
        body.append({"u8": len(items)})
        for a, b, item, c in items:
            body += [{"u16": a}, {"u16": b}, {"u32": item}, {"u8": c}]
    return body


def op(what, reply=None):
    action = {"do": "world", "op": "module", "module": MODULE, "what": what}
    if reply is not None:
        action["reply"] = reply
    return action


def arrival():
    """The pushes of the map's readiness, on every map as the HUD's state
    is: the gift badge and, until the account's first top-up, the offer;
    then the first top-up's rewards still owed, once there is room."""
    return [success("0x5609", [{"state": "module:%s:badge" % MODULE, "as": "u32"}]),
            success("0x7601", [{"u64": OFFER_SECONDS}], unless_state="module:%s:topped_up" % MODULE),
            # On every map too (once for each map ready), not once a login.
            dict(op("owed"), once="payment owed", once_per="0x3417")]


def offer_details():
    """The detail of each item of the first top-up offer (0x7605, u32 item
    id), so that the offer's reward button shows the item it names."""
    import world_items
    items = {item: (icon, quality) for icon, _, item, quality in OFFER[0] + OFFER[1]}
    answers = [success("0x7606", world_items.detail(OFFER_NAMES[item], OFFER_ITEM_KIND, quality, icon=icon),
                       if_body=u32_hex(item))
               for item, (icon, quality) in items.items()]
    return answers + [success("0x7606", [{"str": NOT_OFFERED}], 1, unless_body=[u32_hex(item) for item in items])]



# ---- the account's top-ups and VIP (world_state.py's modules["world_payment"])

# Which sample cards topped up in this run, by number: a card is spent once,
# whichever account used it (every login of a run shares one server).
_USED_LOCK = threading.Lock()


def _used_cards(state):
    holder = getattr(state.conn, "server", None) or state
    with _USED_LOCK:
        if not hasattr(holder, "payment_cards_used"):
            holder.payment_cards_used = set()
        return holder.payment_cards_used


def settings():
    """What an account starts with: the sample's VIP experience, the gifts
    it took before, no top-up yet, no rewards owed."""
    return {"exp": VIP[2], "taken": list(TAKEN_BEFORE), "topped_up": 0, "owed": []}


def data(state):
    """The account's payment data (the caller holds the lock)."""
    return state.modules.setdefault(MODULE, settings())


def numbers(state):
    with state.lock:
        return vip_numbers(data(state)["exp"])


def value(state, name):
    if name == "level":
        return numbers(state)[1]
    if name == "topped_up":
        with state.lock:
            return data(state)["topped_up"]
    if name == "badge":
        with state.lock:
            d = data(state)
            return len(claimable(vip_numbers(d["exp"])[1], d["taken"]))
    raise ValueError("the payment holds no value %r" % name)


def items(state, what):
    raise ValueError("the payment holds no list %r" % what)


def _string_at(body, at):
    """(the bytes of the protocol string at `at`, the offset after it), or
    (None, at) when the body is cut short."""
    if at + 2 > len(body):
        return None, at
    n = struct.unpack_from("<H", body, at)[0]
    if at + 2 + n + 1 > len(body):
        return None, at
    return body[at + 2:at + 2 + n], at + 2 + n + 1


def card_of(body, account_first=False):
    """The sample card a card order's body names ((number, password, value)),
    or None: u8 kind, u32 amount, number, scrambled password, u16 channel,
    after the platform account's string on 0x4c24."""
    at = 0
    if account_first:
        _account, at = _string_at(body, at)
        if _account is None:
            return None
    number, at = _string_at(body, at + 5)
    password, at = _string_at(body, at)
    values = card_scramble()
    if number is None or password is None or values is None:
        return None
    for card in CARDS:
        if number == card[0].encode("utf-8") and password == scramble(card[1], PAY_KEY, *values):
            return card
    return None


def first_rewards():
    """The first top-up's goods (template, count, name, kind, quality,
    icon): every item of the offer's two lists."""
    return [(item, count, OFFER_NAMES[item], OFFER_ITEM_KIND, quality, icon)
            for icon, count, item, quality in OFFER[0] + OFFER[1]]


def _badge(state):
    state.send_body(0x5609, [{"u32": value(state, "badge")}])


def _hand_owed(state):
    """The first top-up's rewards still owed (the bag was full) into the
    bag once there is room for them all."""
    with state.lock:
        d = data(state)
        moved = state.place([tuple(i) for i in d["owed"]]) if d["owed"] else None
        if moved is not None:
            d["owed"] = []
    if moved is not None:
        state.push_placed(*moved)


def top_up(state, body, reply_type):
    """A card order: an unused sample card tops the account up by its own
    value; a used or unknown one is refused with why and moves nothing."""
    card = card_of(body, account_first=reply_type == 0x4c25)
    if card is None:
        state.refuse(reply_type, REFUSED)
        return
    used = _used_cards(state)
    with _USED_LOCK:
        spent = card[0] in used
        used.add(card[0])
    if spent:
        state.refuse(reply_type, USED)
        return
    diamonds = card[2] * DIAMONDS_PER_UNIT
    with state.lock:
        d = data(state)
        d["exp"] += diamonds
        first = d["topped_up"] == 0
        d["topped_up"] += 1
        if first:
            d["owed"] = [list(i) for i in first_rewards()]
        state.wallet["diamonds"] = state.wallet.get("diamonds", 0) + diamonds
        now = vip_numbers(d["exp"])
    state.send(reply_type, b"")
    state.money_push("diamonds", diamonds)
    state.send_body(0x5608, vip_status(now))
    _badge(state)
    if first:
        _hand_owed(state)
        state.send(0x7602, b"")


def claim(state, body, reply_type):
    """A gift taken: one the level reaches and the account has not taken,
    its bag into the bag; otherwise refused (flag 2) with why."""
    gift = struct.unpack_from("<I", body, 0)[0] if len(body) >= 4 else None
    listed = {g[2]: g for g in GIFTS}
    with state.lock:
        d = data(state)
        level = vip_numbers(d["exp"])[1]
        why, moved = None, None
        if gift not in listed or listed[gift][1] > level:
            why = REFUSED_GIFT
        elif gift in d["taken"]:
            why = TAKEN_GIFT
        else:
            _icon, _at, item, name = listed[gift]
            moved = state.place([(item, 1, name, OFFER_ITEM_KIND, GIFT_QUALITY[item], world_base.item_icon(name))])
            if moved is None:
                why = NO_ROOM
            else:
                d["taken"].append(gift)
    if why is not None:
        state.refuse(reply_type, why, 2)
        return
    state.send(reply_type, b"")
    state.push_placed(*moved)
    _badge(state)


def run(state, action, request, reply_type):
    """"page": the VIP page and its push; "gifts": the gift list; "grid":
    the privileges; "claim": a gift taken; "card": a card top-up;
    "owed": the first top-up's rewards still owed, into the bag."""
    body = request[12:] if request is not None else b""
    what = action.get("what")
    if what == "page":
        now = numbers(state)
        state.send_body(reply_type, vip_page(now))
        state.send_body(0x5608, vip_status(now))
    elif what == "gifts":
        with state.lock:
            d = data(state)
            listed = gifts(vip_numbers(d["exp"])[1], d["taken"])
        state.send_body(reply_type, listed)
    elif what == "grid":
        state.send_body(reply_type, privilege_grid(numbers(state)[1]))
    elif what == "claim":
        claim(state, body, reply_type)
    elif what == "card":
        top_up(state, body, reply_type)
    elif what == "owed":
        _hand_owed(state)


def replies():
    order = [{"str": ORDER[0]}, {"str": ORDER[1]}]
    return {
        "0x4c00": [success("0x4c01", information())],
        "0x4c02": [op("card", "0x4c03")],
        "0x4c24": [op("card", "0x4c25")],
        "0x4c12": [success("0x4c13", order)],
        "0x4c14": [success("0x4c15", order)],
        "0x4c19": [success("0x4c1a", [{"str": PAGE}])],
        "0x5600": [op("page", "0x5601")],
        "0x5602": [op("gifts", "0x5603")],
        "0x5604": [op("grid", "0x5605")],
        "0x5606": [op("claim", "0x5607")],
        "0x7603": [success("0x7604", offer())],
        "0x7605": offer_details(),
        "0x3417": arrival(),
    }


def merge(into):
    extend(into, replies())
    extend(into, sdk_order_replies())
    return extend(into, store_replies())


# --- The store editions' answers ----------------------------------------
# 0x4c1d App Store receipt, u32 amount, u16 channel, receipt -> 0x4c1e: for
#                         the sample store's receipt, flag 1 with the text
#                         and the transaction the client finishes; any
#                         other receipt: flag 0 (nothing to finish). No
#                         amount is credited, the client's least of all.
# 0x4c44 store order, u32 0, u16 channel -> 0x4c45: the sample order

STORE_RECEIPT = "sample-store-receipt"
STORE_TRANSACTION = "sample-transaction-1"
RECEIPT_TEXT = "Receipt checked. Nothing is credited on this server."
STORE_ORDER = "store-order-sample"


def receipt_answers():
    mine = encode(STORE_RECEIPT.encode("utf-8")).hex()
    return [success("0x4c1e", [{"str": RECEIPT_TEXT}, {"str": STORE_TRANSACTION}], 1, if_body_end=mine),
            success("0x4c1e", [], unless_body_end=mine)]


def store_replies():
    return {
        "0x4c1d": receipt_answers(),
        "0x4c44": [success("0x4c45", [{"str": STORE_ORDER}])],
    }


# --- The orders of the platform SDK channels (the SDK top-up). Each order
# is answered with the server's own order text and the server's own sample
# money, whatever amount the client typed: nothing is credited from a
# client's amount. One order (the fifth amount channel's, 0x4c5c) is
# refused, so a run can see a refusal.
#   0x4c54 platform order, u16 channel, text   -> 0x4c55: the platform's pay
#                                                 note
#   0x4c2a, 0x4c1b u16 channel, text;
#   0x4c50 u16 channel;
#   0x4c2c Mobage, 0x4c3e Samsung, 0x4c52 91, 0x4c5e QQ (texts)
#                                              -> +1: the order text
#   0x4c34 OPPO, u32 0, u16 channel            -> 0x4c35: order, address,
#                                                 u32 money
#   the amount orders (u32 amount, u16 channel) -> +1: the order text, and
#     for 0x4c20 0x4c22 0x4c26 0x4c28 0x4c32 0x4c36 0x4c38 0x4c3a 0x4c40
#     0x4c42 0x4c48 0x4c56 0x4c58 0x4c5a 0x4c60 a u32 money
#   0x4c5c                                     -> 0x4c5d: flag 1, ORDER_REFUSED
#   0x4c30 receipt, u32 amount, u32 channel, receipt, account -> 0x4c31:
#                                                 flag 0, no body
SDK_ORDER = "sdk-order-sample"
SDK_NOTE = "standin-pay-note"
SDK_ADDRESS = "http://127.0.0.1/oppo/sample"
SDK_MONEY = 10
ORDER_REFUSED = "This order cannot be placed on this server."
ORDER_ONLY = ["0x4c1b", "0x4c2a", "0x4c2c", "0x4c3e", "0x4c50", "0x4c52", "0x4c5e"]
ORDER_MONEY = ["0x4c20", "0x4c22", "0x4c26", "0x4c28", "0x4c32", "0x4c36", "0x4c38", "0x4c3a", "0x4c40",
               "0x4c42", "0x4c48", "0x4c56", "0x4c58", "0x4c5a", "0x4c60"]
REFUSED_ORDER = "0x4c5c"


def reply_of(request):
    return "0x%04x" % (int(request, 16) + 1)


def sdk_order_replies():
    out = {"0x4c54": [success("0x4c55", [{"str": SDK_NOTE}])],
           "0x4c34": [success("0x4c35", [{"str": SDK_ORDER}, {"str": SDK_ADDRESS}, {"u32": SDK_MONEY}])],
           REFUSED_ORDER: [success(reply_of(REFUSED_ORDER), [{"str": ORDER_REFUSED}], 1)],
           "0x4c30": [success("0x4c31", [])]}
    for request in ORDER_ONLY:
        out[request] = [success(reply_of(request), [{"str": SDK_ORDER}])]
    for request in ORDER_MONEY:
        out[request] = [success(reply_of(request), [{"str": SDK_ORDER}, {"u32": SDK_MONEY}])]
    return out
