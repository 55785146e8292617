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
                          1000, two privileges, two next ones (text, u8
                          mark), one reward each (u16 icon, u8 count, u32
                          goods, u8 quality); then the push 0x5608: u8 10,
                          u8 2, u32 350, u32 1000
  0x5602 gift list      -> 0x5603: u8 3 bags (u16 id, u8 level, u32 goods, name)
"""

import os
import xml.etree.ElementTree as ElementTree

import world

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
PRIVILEGES = ["Daily gift bag", "Faster auto-fight"]
NEXT_PRIVILEGES = [("Depot access", 2), ("Daily gift bag", 0)]
REWARDS = [(12, 1, 501, 3)]
NEXT_REWARDS = [(13, 2, 5001, 4)]
GIFTS = [(1, 1, 501, "Bronze bag"), (2, 2, 5001, "Silver bag"), (3, 3, 5002, "Gold bag")]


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


def gifts():
    body = [{"u8": len(GIFTS)}]
    for bag, level, goods, name in GIFTS:
        body += [{"u16": bag}, {"u8": level}, {"u32": goods}, {"str": name}]
    return body


def card_answers(reply):
    end = sample_card_end()
    if end is None:
        # Without the scramble no card can be known: every one is refused.
        return [world.success(reply, [{"str": REFUSED}], 1)]
    return [world.success(reply, [], if_body_end=end),
            world.success(reply, [{"str": REFUSED}], 1, unless_body_end=end)]


def replies():
    order = [{"str": ORDER[0]}, {"str": ORDER[1]}]
    return {
        "0x4c00": [world.success("0x4c01", information())],
        "0x4c02": card_answers("0x4c03"),
        "0x4c24": card_answers("0x4c25"),
        "0x4c12": [world.success("0x4c13", order)],
        "0x4c14": [world.success("0x4c15", order)],
        "0x4c19": [world.success("0x4c1a", [{"str": PAGE}])],
        "0x5600": [world.success("0x5601", vip_page()), world.success("0x5608", vip_status())],
        "0x5602": [world.success("0x5603", gifts())],
    }


def merge(into):
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into
