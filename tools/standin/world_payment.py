"""The sample world's top-up and VIP answers (--payment), merged into
world.py's script. No money moves: a card order is checked against the
one sample card and answered, the amount orders only acknowledge, and the
web order gives a page on the loopback address. No answer credits
anything from an amount the client sends.

The card password comes scrambled with the key of 0x4c01 and the card
scramble of the channel configuration (res/gs.xml <card_scramble>), which
this module reads to know the sample card when it sees it.

Written from the wire layouts of the top-up and VIP messages:
  0x4c00 recharge information, u16 channel -> 0x4c01: the key, then three
                          groups (i8 count, count x (u32 amount, u32 colour,
                          text)): three cards, two cards, none
  0x4c02 card order, u8 kind, u32 amount, card number, scrambled password,
                          u16 channel -> 0x4c03: empty for the sample card
                          (CARD, PASSWORD); any other: flag 1, REFUSED
  0x4c24 the same with the platform account first -> 0x4c25, the same way
  0x4c12 amount order, u32 amount, u16 channel -> 0x4c13: two texts
  0x4c14 amount order   -> 0x4c15: two texts
  0x4c19 web order, u32 amount, u16 channel, "CN", "CNY" -> 0x4c1a: the
                          page's address on the loopback host
  0x5600 VIP page       -> 0x5601: u8 highest 10, u8 level 2, u32 350, u32
                          1000, three privileges, two next ones (text, u8
                          mark), one reward each (u16 icon, u8 count, u32
                          goods, u8 quality); then the push 0x5608: u8 10,
                          u8 2, u32 350, u32 1000
  0x5602 gift list      -> 0x5603: u8 3 gifts (u16 icon, u8 state, u32 gift
                          id, name), the second claimable; once it was
                          claimed, all three taken (state 0)
  0x5604 privileges     -> 0x5605: u8 9 (u16 function, u16 caption, u8
                          available, u16 level needed): the nine services,
                          two locked (purchase orders, a special shop)
  0x5606 claim, u32 id  -> 0x5607: flag 0 for the claimable gift; for any
                          other: flag 2, REFUSED_GIFT
  0x7603 first top-up   -> 0x7604: u8 1 item, u8 2 items (u16, u16, u32
                          item id, u8); the second list's first is the
                          reward "b2" shows
  0x7605 offer item detail, u32 item id -> 0x7606: the item detail record
                          of that item of the offer (its name, quality and
                          icon); any other: flag 1, NOT_OFFERED
  0x3417 map ready      -> 0x5609: u32 1 (the gift button's badge), 0x7601:
                          u64 172800 (the first top-up offer, two days)
"""

import os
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
REFUSED = "This card was not accepted. Check its number and password."
ORDER = ("order-sample", "no payment is taken on this server")
PAGE = "http://127.0.0.1/pay/sample-order"
VIP = (10, 2, 350, 1000)
# The privileges of the player's level and of the next, as the grid below
# has them: the depot opens from VIP 1 (so VIP 2 has it), the purchase
# orders at VIP 3.
PRIVILEGES = ["Daily gift bag", "Faster auto-fight", "Depot access"]
NEXT_PRIVILEGES = [("Purchase orders", 2), ("Daily gift bag", 0)]
# (icon, count, goods, quality): a level's rewards, the Ruby and the Ember
# Blade under their own icons.
REWARDS = [(world_base.RUBY_ICON, 1, 5001, 3)]
NEXT_REWARDS = [(world_base.BLADE_ICON, 2, 1201, 5)]
# icon, state (not 0: claimable), gift id, name
GIFTS = [(1, 0, 501, "Bronze bag"), (2, 1, 5001, "Silver bag"), (3, 0, 5002, "Gold bag")]
CLAIMABLE = 5001
REFUSED_GIFT = "This gift is not yours to claim yet."
# function id, caption, available, level needed
PRIVILEGES_GRID = [(1, 1, 1, 1), (2, 2, 1, 1), (3, 3, 1, 2), (4, 4, 0, 3), (5, 5, 1, 2), (6, 6, 1, 1),
                   (7, 7, 1, 2), (8, 8, 0, 5), (9, 9, 1, 2)]
# (u16, u16, item id, u8): the first list, then the second
OFFER = ([(world_base.GOLD_BAG_ICON, 1, 8203, 3)], [(world_base.SILVER_BAG_ICON, 1, 8202, 4), (world_base.BRONZE_BAG_ICON, 1, 8201, 3)])
GIFT_BADGE = 1
OFFER_SECONDS = 2 * 24 * 3600
# The offer's items are the gift bags, by their item templates; their
# detail's kind, a treasure.
OFFER_NAMES = {world_base.item_template(name): name for _, _, _, name in GIFTS}
OFFER_ITEM_KIND = 6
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


def vip_page():
    body = [{"u8": VIP[0]}, {"u8": VIP[1]}, {"u32": VIP[2]}, {"u32": VIP[3]}, {"u8": len(PRIVILEGES)}]
    body += [{"str": p} for p in PRIVILEGES]
    body.append({"u8": len(NEXT_PRIVILEGES)})
    for text, mark in NEXT_PRIVILEGES:
        body += [{"str": text}, {"u8": mark}]
    for items in (REWARDS, NEXT_REWARDS):
        body.append({"u8": len(items)})
        for icon, count, goods, quality in items:
            body += [{"u16": icon}, {"u8": count}, {"u32": goods}, {"u8": quality}]
    return body


def vip_status():
    return [{"u8": VIP[0]}, {"u8": VIP[1]}, {"u32": VIP[2]}, {"u32": VIP[3]}]


def gifts(claimed=False):
    body = [{"u8": len(GIFTS)}]
    for icon, state, gift, name in GIFTS:
        body += [{"u16": icon}, {"u8": 0 if claimed else state}, {"u32": gift}, {"str": name}]
    return body


def privilege_grid():
    body = [{"u8": len(PRIVILEGES_GRID)}]
    for function, caption, available, level in PRIVILEGES_GRID:
        body += [{"u16": function}, {"u16": caption}, {"u8": available}, {"u16": level}]
    return body


def offer():
    body = []
    for items in OFFER:
        body.append({"u8": len(items)})
        for a, b, item, c in items:
            body += [{"u16": a}, {"u16": b}, {"u32": item}, {"u8": c}]
    return body


def claim_answers():
    mine = u32_hex(CLAIMABLE)
    return [success("0x5607", [], if_body=mine),
            success("0x5607", [{"str": REFUSED_GIFT}], 2, unless_body=mine)]


def arrival():
    """The pushes of the map's readiness: the gift badge and the offer."""
    return [success("0x5609", [{"u32": GIFT_BADGE}]), success("0x7601", [{"u64": OFFER_SECONDS}])]


def card_answers(reply):
    end = sample_card_end()
    if end is None:
        # Without the scramble no card can be known: every one is refused.
        return [success(reply, [{"str": REFUSED}], 1)]
    return [success(reply, [], if_body_end=end),
            success(reply, [{"str": REFUSED}], 1, unless_body_end=end)]


def offer_details():
    """The detail of each item of the first top-up offer (0x7605, u32 item
    id), so that the offer's reward button shows the item it names."""
    import world_items
    items = {item: (icon, quality) for icon, _, item, quality in OFFER[0] + OFFER[1]}
    answers = [success("0x7606", world_items.detail(OFFER_NAMES[item], OFFER_ITEM_KIND, quality, icon=icon),
                       if_body=u32_hex(item))
               for item, (icon, quality) in items.items()]
    return answers + [success("0x7606", [{"str": NOT_OFFERED}], 1, unless_body=[u32_hex(item) for item in items])]


def replies():
    order = [{"str": ORDER[0]}, {"str": ORDER[1]}]
    mine = u32_hex(CLAIMABLE)
    return {
        "0x4c00": [success("0x4c01", information())],
        "0x4c02": card_answers("0x4c03"),
        "0x4c24": card_answers("0x4c25"),
        "0x4c12": [success("0x4c13", order)],
        "0x4c14": [success("0x4c15", order)],
        "0x4c19": [success("0x4c1a", [{"str": PAGE}])],
        "0x5600": [success("0x5601", vip_page()), success("0x5608", vip_status())],
        "0x5602": [success("0x5603", gifts(), unseen="0x5606", unseen_body=mine),
                   success("0x5603", gifts(claimed=True), seen="0x5606", seen_body=mine)],
        "0x5604": [success("0x5605", privilege_grid())],
        "0x5606": claim_answers(),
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
