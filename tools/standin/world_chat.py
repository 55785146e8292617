"""The sample world's chat: once the map is ready (0x3417) a server notice
goes to the chat (0x4a08); a line the player sends on a channel (0x8002) is
echoed back as a chat line (0x8004) under the player's own name, and Bryn
then answers in private (0x8004, private channel word) so a reply can be
written; a private line to Bryn (0x8000) comes back as its echo (0x8001),
one to anybody else is refused (0x8001, code 2: not taking private lines).

Requests and replies (see game_server.py for the framing):
  0x3417 map ready       -> 0x4a08: u8 0, "Welcome ..."
  0x8002 channel line    -> 0x8004: u32 channel (as sent), u32 1001, u8 0,
                                    "Aster", text (as sent), u8 1, u8 1
                            0x8004: u32 0x04000000, u32 2201, u8 0, "Bryn",
                                    "Hello! Write back ...", u8 1, u8 1
  0x8000 private line    -> 0x8001: u32 2201, u8 1, "Bryn", text (as sent), u8 0
"""

OWN_ID, OWN_NAME = 1001, "Aster"
PARTNER_ID, PARTNER = 2201, "Bryn"
PRIVATE = 0x04000000
WELCOME = "Welcome to the sample world. Tap the chat strip to talk."
HELLO = "Hello! Write back to me: /00"


def _str_hex(text):
    data = text.encode("utf-8")
    return "%02x%02x" % (len(data) & 0xff, len(data) >> 8) + data.hex() + "45"


def replies():
    """The replies by request type, to be appended to the world's lists."""
    # 0x8000's body: u32 0, the partner's name, then the text.
    to_partner = "00000000" + _str_hex(PARTNER)
    text_at = len(to_partner) // 2
    return {
        "0x3417": [{"do": "success", "type": "0x4a08", "body": [{"u8": 0}, {"str": WELCOME}]}],
        "0x8002": [
            {"do": "success", "type": "0x8004",
             "body": [{"u16": 0}, {"request_u16": 2}, {"u32": OWN_ID}, {"u8": 0}, {"str": OWN_NAME},
                      {"request_str": 4}, {"u8": 1}, {"u8": 1}]},
            {"do": "success", "type": "0x8004",
             "body": [{"u32": PRIVATE}, {"u32": PARTNER_ID}, {"u8": 0}, {"str": PARTNER}, {"str": HELLO},
                      {"u8": 1}, {"u8": 1}]},
        ],
        "0x8000": [
            {"do": "success", "type": "0x8001", "if_body": to_partner,
             "body": [{"u32": PARTNER_ID}, {"u8": 1}, {"str": PARTNER}, {"request_str": text_at}, {"u8": 0}]},
            {"do": "success", "type": "0x8001", "flag": 2, "unless_body": to_partner},
        ],
    }


def merge(into):
    """Appends the chat's replies to a world script's reply lists."""
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into
