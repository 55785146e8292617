"""The sample world's chat: once the map is ready (0x3417) a server notice
goes to the chat (0x4a08); a line the player sends on a channel (0x8002) is
echoed back as a chat line (0x8004) under the entered role's own name and
id, and Bryn then answers in private (0x8004, private channel word) so a
reply can be written; a private line (0x8000) to Bryn or to a friend of the
account who is online comes back as its echo (0x8001) naming that partner,
one to anybody else is refused (0x8001, code 2: not taking private lines).
Another connection's player hears what is said to him (world_together.py):
a private line to the role he plays reaches his link (0x8004 under the
sender's role) with its echo to the sender naming him, one to the sender's
own name is refused (code 3); a line on a channel every player shares
(World, Trade; All on the same map) reaches every other link that hears
that channel.

No line of another player (Bryn's, Somchai's, a pet link's) reaches an
account that has him on its black list (world_chat_black.py), until it
takes him off.

In a live world (not --still) Somchai, a player of the Thai server, greets
the map on the world channel 30 s after it is ready and every five minutes
after (loops()): his name and his line are Thai script, drawn from the Thai
font the set-up installs. `world_chat.py thai` prints that line for a
test's control port.

A line said back holds the links sent with it, as the server puts them
in: "<hl>" in the text becomes the item link, "<pet>" the pet link (echo).
`world_chat.py template` prints Bryn's line on the World tab's channel
(0x08000000) with a link to an item template (trd=7505, the Healing
Draught of world_base's catalogue, which world_items.py details for
every template) for a test's
control port.

Requests and replies (see game_server.py for the framing):
  0x3417 map ready       -> 0x4a08: u8 0, "Welcome ..."
  0x8002 channel line    -> 0x8004: u32 channel (its high half as sent),
  (u32 channel, text,               u32 role id, u8 0, its name, text (as
   u8 n, n links, u8 flag)          sent, its links put in), u8 its
                                    nation, u8 1
                            0x8004: u32 0x04000000, u32 2201, u8 0, "Bryn",
                                    "Hello! Write back ...", u8 1, u8 1
  0x8000 private line    -> 0x8001: u32 2201, u8 1, "Bryn", text (as sent,
  (u32 0, name, then as             its links put in), u8 0; to the role
   0x8002 from the text)            another link plays or an online friend
                                    the same with his id, nation and name
                                    (the other link: 0x8004 on 0x04000000
                                    from the sender's role); one's own
                                    name: flag 3; anybody else: flag 2, no
                                    body

With the chat dialogs (dialog_replies, world.py --chat-dialogs) it also
keeps a channel mask (per account, kept from one login to the next; a
line said on a channel whose bit the mask has off is not said back, nor
Somchai's and Bryn's world lines sent, as the player does not hear that
channel), lists three players nearby and
refuses voice:
  0x4402 mask query      -> 0x4403: u32 the session's mask, at first
                                    0xF8000000 (the first five channels)
  0x4400 store the mask  -> 0x4401: flag 0; the u32 of the request is the
                                    session's mask from then on
  0x220a nearby players  -> 0x220b: u16 n, the other players whose
                                    figures the world put on the player's
                                    map since its entry (world_state's),
                                    with their role records' names, nations
                                    and professions and their figures'
                                    levels; badges by name (NEARBY_MARKS)
  0x8006 voice start     -> 0x8007: flag 8, "Voice messages are off on this
                                    server." (flag 0, allowed, with --voice)

With --voice (merge(into, voice=True)) a voice line the player sends on a
channel (its text ends in the voice markup's "*/>") is echoed as any line,
and Bryn answers it on the team channel with a voice line of his own in
place of his private hello, while the player is in his team (one who
refused it, or whose team is another link's player, hears no Bryn there):
  0x8002 voice line      -> 0x8004: as above (the echo)
                            0x8004: u32 0x10000000, u32 2201, u8 0, "Bryn",
                                    "<voice FileName=*_vbryn1.amr* TimeSeconds=*_13*/>",
                                    u8 1, u8 1
"""

import sys

import world_base
from world_base import extend, success

OWN_ID, OWN_NAME = 1001, "Aster"
PARTNER_ID, PARTNER = 2201, "Bryn"
PRIVATE = 0x04000000
WELCOME = "Welcome to the sample world. Tap the chat strip to talk."
HELLO = "Hello! Write back to me: /00"
TEAM = 0x10000000
# Bryn's voice line: a file the voice store holds (voice_store.py --sample).
BRYN_VOICE = "<voice FileName=*_vbryn1.amr* TimeSeconds=*_13*/>"
# A voice line's 0x8002 body ends with its markup's end, the string's end
# byte, no extra strings and the flag 0.
VOICE_LINE_END = "*/>".encode("ascii").hex() + "45" + "00" + "00"


def _str_hex(text):
    data = text.encode("utf-8")
    return "%02x%02x" % (len(data) & 0xff, len(data) >> 8) + data.hex() + "45"


def spoken(action):
    """A line another player says: kept back while the account has him on
    its black list (world_chat_black.py)."""
    import world_chat_black
    return world_chat_black.heard(action)


def replies(voice=False):
    """The replies by request type, to be appended to the world's lists."""
    return {
        "0x3417": [success("0x4a08", [{"u8": 0}, {"str": WELCOME}])],
        "0x8002": [
            {"do": "world", "op": "module", "module": MODULE, "what": "echo", "reply": "0x8004"},
            spoken(success("0x8004", [{"u32": PRIVATE}, {"u32": PARTNER_ID}, {"u8": 0}, {"str": PARTNER},
                                      {"str": HELLO}, {"u8": 1}, {"u8": 1}],
                           **({"unless_body_end": VOICE_LINE_END} if voice else {}))),
        ] + ([spoken(success("0x8004", [{"u32": TEAM}, {"u32": PARTNER_ID}, {"u8": 0}, {"str": PARTNER},
                                        {"str": BRYN_VOICE}, {"u8": 1}, {"u8": 1}], if_body_end=VOICE_LINE_END,
                                       if_state="in_team:Bryn"))]
             if voice else []),
        "0x8000": [{"do": "world", "op": "module", "module": MODULE, "what": "private", "reply": "0x8001"}],
    }


MASK = 0xF8000000
VOICE_OFF = "Voice messages are off on this server."
# The badges and the limited mark of the players the nearby list names by
# the figures the world put on the player's map (world_state's).
NEARBY_MARKS = {"Bryn": (0b0101, 0), "Corin": (0b1010, 0), "Rowan": (0b1001, 0)}


def nearby_entries(shown):
    """The nearby list of the players shown on the map ((unit id, role,
    name, nation, profession, level) each)."""
    body = [{"u16": len(shown)}]
    for unit, role, name, nation, profession, level in shown:
        badges, limited = NEARBY_MARKS.get(name, (0, 0))
        body += [{"u64": unit}, {"u32": role}, {"u8": 0}, {"u8": profession}, {"u8": nation}, {"u16": level},
                 {"str": name}, {"u16": badges}, {"u8": limited}]
    return body


MODULE = "world_chat"


def value(state, name):
    """"mask": the channel mask last stored this session, else the sample's;
    "hears:<channel word>": whether the player hears that channel (heard)."""
    if name == "mask":
        return state.modules.get(MODULE, {}).get("mask", MASK)
    if name.startswith("hears:"):
        return heard(state, int(name[len("hears:"):]))
    raise ValueError("the chat holds no value %r" % name)


def said_back(body, at):
    """The text of a line the player sent (its body: the text at `at`, then
    u8 n, n link strings, u8 flag) as the world says it back: "<hl>" holds
    the item link sent with it and "<pet>" the pet link; None when the body
    is short."""
    import game_server
    # Each string's end byte must be there too.
    text, at = game_server.body_string(body, at)
    if text is None or at > len(body):
        return None
    count = body[at] if at < len(body) else 0
    at += 1
    for _ in range(count):
        link, at = game_server.body_string(body, at)
        if link is None or at > len(body):
            return None
        if link.startswith("<l "):
            text = text.replace("<hl>", link)
        elif link.startswith("<pet "):
            text = text.replace("<pet>", link)
    return text


def echo(state, action, request, reply_type):
    """A line said back: on a channel (0x8004) under the player's own name
    on the channel word's high half as sent, in private (0x8001) as Bryn's
    echo; a body too short for its text and links gets no answer."""
    import game_server
    body = request[12:] if request is not None else b""
    at = int(action.get("at", 4))
    text = said_back(body, at)
    if text is None:
        return
    if reply_type == 0x8001:
        to_id, to_name = action.get("to", (PARTNER_ID, PARTNER))
        fields = [{"u32": to_id}, {"u8": action.get("nation", 1)}, {"str": to_name}, {"str": text}, {"u8": 0}]
    else:
        channel = int.from_bytes(body[:4], "little") & 0xFFFF0000
        to_the_others(state, channel, text)
        if not heard(state, channel):
            return
        # Said back under the name and nation of the role that said it: a
        # nation not the player's own would mark his own line as a
        # foreigner's.
        own_id, own_name = state.role or OWN_ID, state.value("name") or OWN_NAME
        fields = [{"u32": channel}, {"u32": own_id}, {"u8": 0}, {"str": own_name}, {"str": text},
                  {"u8": state.value("nation") & 0xFF}, {"u8": 1}]
    state.send(reply_type, game_server.encode_body(fields))


# The channels the channel settings turn on and off; private and system
# lines come through whatever they say.
MASKED = 0xF8000000


def heard(state, channel):
    """Whether the player hears a line on that channel word: a channel of
    MASKED only while its bit is on in the mask the settings stored."""
    return not channel & MASKED or bool(channel & value(state, "mask"))


NOT_TAKING = 2  # the private refusal: that player does not take private lines


def private_partner(state, name):
    """(id, name) of whom a private line to `name` reaches: Bryn, or a
    friend of the account who is online; None for anybody else."""
    if name == PARTNER:
        return PARTNER_ID, PARTNER
    with state.lock:
        for entry in state.friends:
            # A role of the accounts is online only while someone plays it
            # (to_a_player), whatever the entry kept.
            if entry[2] == name and entry[3] and entry[0] not in state.roles:
                return entry[0], entry[2]
    return None


def private(state, action, request, reply_type):
    """A private line (u32 0, the partner's name, then the text as on a
    channel) echoed as sent to its partner, or refused (NOT_TAKING) to one
    it cannot reach; a body too short for the name gets no answer."""
    import game_server
    body = request[12:] if request is not None else b""
    name, at = game_server.body_string(body, 4)
    if name is None or at > len(body):
        return
    if to_a_player(state, action, name, at, request, reply_type):
        return
    partner = private_partner(state, name)
    if partner is None:
        state.send(reply_type, b"", NOT_TAKING)
        return
    echo(state, dict(action, at=at, to=partner), request, reply_type)


TO_SELF = 3  # the private refusal: one does not talk to oneself


def to_a_player(state, action, name, at, request, reply_type):
    """A private line to the role another connection plays: his link hears
    it and the sender gets his echo; to the sender's own role's name, the
    refusal. False when `name` is neither."""
    import world_together
    peer = world_together.named(state, name)
    if peer is None:
        if name != world_together.player(state)[1]:
            return False
        state.send(reply_type, b"", TO_SELF)
        return True
    text = said_back(request[12:], at)
    if text is None:
        return True
    role, name, nation = world_together.player(peer)[:3]
    world_together.whisper(state, peer, text)
    echo(state, dict(action, at=at, to=(role, name), nation=nation), request, reply_type)
    return True


def to_the_others(state, channel, text):
    """A line on a channel every player in the world (or on the map)
    shares, to the other connections that hear it."""
    import world_together
    world_together.say(state, channel, text, heard)


def run(state, action, request, reply_type):
    """"echo": the line the player sent said back (echo). "mask": the
    request's u32 kept as the session's channel mask, then the store's
    answer; a request too short for it is refused (flag 1, why)."""
    if action.get("what") == "echo":
        echo(state, action, request, reply_type)
        return
    if action.get("what") == "private":
        private(state, action, request, reply_type)
        return
    if action.get("what") != "mask":
        raise ValueError("the chat has no operation %r" % action.get("what"))
    body = request[12:] if request is not None else b""
    if len(body) < 4:
        state.refuse(reply_type, "The channel mask was not stored.")
        return
    with state.lock:
        state.modules.setdefault(MODULE, {})["mask"] = int.from_bytes(body[:4], "little")
    state.send(reply_type, b"")


def dialog_replies(voice=False):
    """The chat dialogs' and the nearby page's replies, by request type."""
    return {
        "0x4402": [success("0x4403", [{"state": "module:%s:mask" % MODULE, "as": "u32"}])],
        "0x4400": [{"do": "world", "op": "module", "module": MODULE, "what": "mask", "reply": "0x4401"}],
        "0x220a": [success("0x220b", [{"state_items": "nearby"}])],
        "0x8006": [success("0x8007") if voice else success("0x8007", [{"str": VOICE_OFF}], 8)],
    }


def merge_dialogs(into, voice=False):
    """Appends the dialogs' replies to a world script's reply lists."""
    return extend(into, dialog_replies(voice))


def merge(into, voice=False):
    """Appends the chat's replies to a world script's reply lists."""
    return extend(into, replies(voice))


# The channel word of the chat's World tab.
WORLD_TAB = 0x08000000
THAI_ID, THAI_NAME = 2301, "\u0e2a\u0e21\u0e0a\u0e32\u0e22"  # Somchai
# "Hello", then six consonants apart, each a shape of its own.
THAI_LINE = "\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35 \u0e01 \u0e02 \u0e04 \u0e06 \u0e07 \u0e08"
THAI_PERIOD_MS = 30000


def thai_line():
    """Somchai's line on the world channel, while the player hears it."""
    return spoken(success("0x8004", [{"u32": WORLD_TAB}, {"u32": THAI_ID}, {"u8": 0}, {"str": THAI_NAME},
                                     {"str": THAI_LINE}, {"u8": 1}, {"u8": 1}],
                          if_state="module:%s:hears:%d" % (MODULE, WORLD_TAB)))


def loops():
    """The live world's Thai greeting: 30 s after the map is ready, then
    every five minutes."""
    return [{"after": "0x3417", "period_ms": THAI_PERIOD_MS, "steps": [[thai_line()]] + [[]] * 9}]


# Bryn's line with an item template's link, in that item's quality colour.
TEMPLATE_LINE = ('Seen one of these? <l color="FF3D84DC" link="trd=7505|">[Healing Draught]</l> '
                 'The merchant sells them.')


def template_line():
    """Bryn's line on the World tab's channel linking an item template,
    while the player hears it."""
    return spoken(success("0x8004", [{"u32": WORLD_TAB}, {"u32": PARTNER_ID}, {"u8": 0}, {"str": PARTNER},
                                     {"str": TEMPLATE_LINE}, {"u8": 1}, {"u8": 1}],
                          if_state="module:%s:hears:%d" % (MODULE, WORLD_TAB)))


PUSHES = {"thai": lambda: [thai_line()], "template": lambda: [template_line()]}


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, PUSHES))
