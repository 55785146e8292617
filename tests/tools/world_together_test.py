"""Two accounts logged in at once meet in one sample world: a private line
to the role the other plays reaches his link under the sender's name (the
sender gets his echo), one to a role nobody plays is refused, one to one's
own name too; a World line reaches every other player who hears that
channel, an All line those on the sender's map; the friend list shows the
other's role online while he plays it and offline once he left, each
added by name; a mail to the other's role is in his mailbox once, after
his login again too, its attachment out of the sender's bag and into the
receiver's once, and one to a role nobody has entered as yet waits for
whoever enters as it; a player on the other's black list is not heard there
until taken off. The two team up by an invitation and its accept, and a
Team line reaches the mate and nobody outside the team until one leaves;
a Legion line reaches the other once both accounts joined Dawnwatch, and
Dawnwatch's member list then lists him while he is in the world, its
counts with him; a mail to a player of the world takes its attachments
and gold as one to the other's role does, one to a name no player bears
is refused. Each sees the other as a player of this server: his name's
actions whole, his view as he plays, the mate's hit points after the
team's list; a line said back to its sender carries his own nation.
His view wears what his own worn list holds, each piece's detail his own.
On one map each sees the other's figure, its moves as his client reports
them, and loses it once he goes to another map, the roles or the login or
his link goes; two links playing one role are not shown each other."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_base  # noqa: E402
import world_chat  # noqa: E402
import world_mail  # noqa: E402

FLAGS = ("inventory", "bag", "chat_dialogs", "friends", "mail", "dungeons")
ENTER, MAP_READY, LINE, PRIVATE, ECHO, HEARD = 0x2006, 0x3417, 0x8002, 0x8000, 0x8001, 0x8004
MASK, FRIENDS, ADD, BOSS, LEAVE_BOSS, LOG_OUT = 0x4400, 0xD004, 0x2200, 0x6900, 0x6902, 0x2008
SEND, PAGE, CONTENT, TAKE, BAG, UNREAD = 0x4802, 0x4804, 0x4806, 0x4808, 0x2500, 0x4A04
ASTER, LARK = world_base.ROLES[0][0], world_base.ROLES[1][0]
BRYN = world_base.PLAYERS["Bryn"][0]
WORLD, ALL, TRADE, TEAM, LEGION = 0x08000000, 0x40000000, 0x80000000, 0x10000000, 0x20000000
INVITE, INVITE_SENT, REFUSE, ACCEPT, ACCEPTED = 0xD014, 0xD015, 0xD018, 0xD01A, 0xD01B
LEAVE, INVITATION, TEAM_LIST, DISBANDED, LEGION_ANSWER = 0xD020, 0xD026, 0xD028, 0xD02B, 0x384C
# The team's and the legion's: Bryn's invitation and team beside the two's.
TOGETHER_FLAGS = FLAGS + ("team", "questions", "legion")
text = wh.text
of = wh.of


def enter(w, account, role):
    """A login of the account, its role entered and arrived: the client."""
    client = wh.Client(w.port)
    client.role = role
    client.ask(wh.LOGIN, text(account))
    client.link = w.server.connections[-1]
    client.ask(ENTER)
    client.arrival = client.ask(MAP_READY)
    return client


def log_out(client):
    """The player logs out (answered), then his link goes."""
    client.ask(LOG_OUT)
    client.close()


def drop(client):
    """The player's link goes; back once the world has seen it end."""
    client.close()
    deadline = time.monotonic() + 10
    while not client.link.closed and time.monotonic() < deadline:
        time.sleep(0.01)


def said(frames):
    """(channel, role id, name, text) of each chat line among the frames."""
    out = []
    for _flag, body in of(frames, HEARD):
        channel, role = struct.unpack_from("<II", body)
        name, at = wd_string(body, 9)
        words, _at = wd_string(body, at)
        out.append((channel, role, name, words))
    return out


def wd_string(body, at):
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode("utf-8"), at + 2 + n + 1


def whisper(client, name, words):
    return client.ask(PRIVATE, struct.pack("<I", 0) + text(name) + text(words) + b"\x00\x00")


def say(client, channel, words):
    return client.ask(LINE, struct.pack("<I", channel) + text(words) + b"\x00\x00")


def echoed(frames):
    """(flag, partner id, partner name) of the private echo."""
    (flag, body), = of(frames, ECHO)
    if flag:
        return flag, None, None
    return flag, struct.unpack_from("<I", body)[0], wd_string(body, 5)[0]


def private_faults(w):
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    for sender, receiver, to, sender_id, sender_name, to_id in ((aster, lark, "Lark", ASTER, "Aster", LARK),
                                                               (lark, aster, "Aster", LARK, "Lark", ASTER)):
        words = "hello from %s" % sender_name
        echo = echoed(whisper(sender, to, words))
        if echo != (0, to_id, to):
            faults.append("%s's private line to %s echoed %s" % (sender_name, to, echo))
        heard = said(receiver.marked())
        if heard != [(world_chat.PRIVATE, sender_id, sender_name, words)]:
            faults.append("%s heard %s of %s's private line" % (to, heard, sender_name))
    # To one's own name, and to the role of an account that left.
    if echoed(whisper(aster, "Aster", "me"))[0] != world_chat.TO_SELF:
        faults.append("a private line to one's own name was not refused as such")
    log_out(lark)
    if echoed(whisper(aster, "Lark", "still there?"))[0] != world_chat.NOT_TAKING:
        faults.append("a private line to a role nobody plays was not refused")
    aster.close()
    return faults


def channel_faults(w):
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    mask = world_chat.MASK & ~WORLD
    cases = [  # Lark's mask, Lark on the boss's map, the channel Aster says on, Lark hears it
        (world_chat.MASK, False, WORLD, True),
        (world_chat.MASK, False, TRADE, True),
        (world_chat.MASK, False, ALL, True),
        (world_chat.MASK, False, TEAM, False),
        (mask, False, WORLD, False),
        (mask, False, ALL, True),
        (world_chat.MASK, True, WORLD, True),
        (world_chat.MASK, True, ALL, False),
    ]
    away = False
    for n, (stored, boss, channel, hears) in enumerate(cases):
        lark.ask(MASK, struct.pack("<I", stored))
        if boss != away:
            lark.ask(BOSS if boss else LEAVE_BOSS)
            lark.ask(MAP_READY)
            away = boss
        words = "line %d" % n
        own = said(say(aster, channel, words))
        heard = [h for h in said(lark.marked()) if h[3] == words]
        if heard != ([(channel, ASTER, "Aster", words)] if hears else []):
            faults.append("with the mask %08X%s Lark heard %s of Aster's line on %08X" % (
                stored, " on the boss's map" if boss else "", heard, channel))
        if [h for h in own if h[3] == words and h[1] == ASTER] != [(channel, ASTER, "Aster", words)]:
            faults.append("Aster's own line on %08X was said back as %s" % (channel, own))
    lark.close()
    aster.close()
    return faults


def friends(client):
    """{name: online} of the friend list."""
    (_flag, body), = of(client.ask(FRIENDS, bytes([0, 1])), FRIENDS + 1)
    out, at = {}, 3
    for _ in range(struct.unpack_from("<H", body, 1)[0]):
        name, at = wd_string(body, at + 5)
        out[name] = body[at]
        at += 4
        _text, at = wd_string(body, at)
        _fourth, at = wd_string(body, at + 1)
        at += 4 + 1 + 2 + 4 + 4 + 1
    return out


def add(client, name):
    (flag, _body), = of(client.ask(ADD, bytes([1]) + struct.pack("<I", 0) + text(name) + b"\x00"), ADD + 1)
    return flag


def friend_faults(w):
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    if add(aster, "Lark") != 0 or add(lark, "Aster") != 0:
        faults.append("the two were not added to each other's friends by name")
    if friends(aster).get("Lark") != 1 or friends(lark).get("Aster") != 1:
        faults.append("while both play, the lists show %s and %s" % (friends(aster), friends(lark)))
    drop(lark)
    if friends(aster).get("Lark") != 0:
        faults.append("once Lark left, Aster's list shows %s" % friends(aster))
    if add(aster, "Lark") != 1:
        faults.append("Lark was added twice")
    lark = enter(w, "sample2", LARK)
    if friends(aster).get("Lark") != 1 or friends(lark).get("Aster") != 1:
        faults.append("after Lark's login again, the lists show %s and %s" % (friends(aster), friends(lark)))
    log_out(lark)
    if friends(aster).get("Lark") != 0:
        faults.append("once Lark logged out, Aster's list shows %s" % friends(aster))
    aster.close()
    return faults


def inbox(client):
    """[(mail id hex, sender, caption)] of the inbox's page."""
    (_flag, body), = of(client.ask(PAGE, bytes([25, 1, 0, 0])), PAGE + 1)
    rows, at = [], 6
    for _ in range(struct.unpack_from("<H", body, 4)[0]):
        uid = body[at:at + 8].hex()
        sender, at = wd_string(body, at + 14)
        caption, at = wd_string(body, at + 5)
        rows.append((uid, sender, caption))
    return rows


def bag(client):
    """{item id hex: count} of the bag."""
    return {uid: count for uid, (_cell, _name, count, _refine) in wh.listed(client, BAG, 4).items()}


def mail(client, to, words, items=(), money=0):
    body = struct.pack("<I", 0) + text(to) + bytes([2 if items or money else 1]) + text("mail") + text(words)
    body += struct.pack("<H", len(items)) + b"".join(bytes.fromhex(uid) + struct.pack("<H", n) for uid, n in items)
    (flag, _body), = of(client.ask(SEND, body + struct.pack("<II", money, 0)), SEND + 1)
    return flag


def mail_faults(w):
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    before = inbox(lark)
    held = bag(aster)
    uid, count = next((u, n) for u, n in held.items() if n > 1)
    if mail(aster, "Lark", "a letter", [(uid, 1)]) != 0:
        faults.append("the mail to Lark was refused")
    if bag(aster).get(uid) != count - 1:
        faults.append("the attachment stayed in the sender's bag: %s of %d" % (bag(aster).get(uid), count))
    if [c for _f, c in of(lark.marked(), UNREAD)] != [struct.pack("<H", 3)]:
        faults.append("Lark was not told of his new mail")
    rows = inbox(lark)
    new = [r for r in rows if r not in before]
    if [(s, c) for _u, s, c in new] != [("Aster", "mail")] or len(rows) != len(before) + 1:
        faults.append("Lark's inbox after the mail: %s" % rows)
    drop(lark)
    lark = enter(w, "sample2", LARK)
    if inbox(lark) != rows:
        faults.append("after a login again Lark's inbox is %s, not %s" % (inbox(lark), rows))
    mid = bytes.fromhex(new[0][0]) if new else bytes(8)
    (flag, body), = of(lark.ask(CONTENT, mid), CONTENT + 1)
    if flag or b"a letter" not in body:
        faults.append("the mail's content answered flag %d" % flag)
    had = sum(bag(lark).values())
    took = [f for f, _b in of(lark.ask(TAKE, mid), TAKE + 1)] + [f for f, _b in of(lark.ask(TAKE, mid), TAKE + 1)]
    if took != [0, 1] or sum(bag(lark).values()) != had + 1:
        faults.append("the attachment taken twice answered %s, the bag %d of %d" % (took, sum(bag(lark).values()), had))
    if mail(aster, "Lark", "too much", [(uid, count)]) == 0 or bag(aster).get(uid) != count - 1:
        faults.append("a mail of more than the bag holds went")
    # Sent while he is away (logged in again, not yet in the world): his
    # arrival counts it, his inbox holds it once.
    shown = inbox(lark)
    drop(lark)
    lark = wh.Client(w.port)
    lark.role = LARK
    lark.ask(wh.LOGIN, text("sample2"))
    if mail(aster, "Lark", "while you were away") != 0 or of(lark.marked(), UNREAD):
        faults.append("the mail to Lark, away, was refused or told to his login")
    lark.ask(ENTER)
    unread = [struct.unpack("<H", b)[0] for _f, b in of(lark.ask(MAP_READY), UNREAD)]
    rows = inbox(lark)
    if unread != [unread_of(shown) + 1] or len(rows) != len(shown) + 1 or inbox(lark) != rows:
        faults.append("the mail sent while Lark was away: the arrival counts %s unread, the inbox %s" % (unread, rows))
    lark.close()
    aster.close()
    return faults


def unplayed_mail_faults(w):
    """A mail to a role of the accounts nobody has entered as yet waits for
    it: its pelt and gold leave the sender's bag and wallet and are in the
    inbox of whoever enters as that role next, taken once; the sender's
    own inbox never holds it."""
    faults = []
    aster = enter(w, "sample1", ASTER)
    uid, count = next((u, n) for u, n in bag(aster).items() if n > 1)
    mine = inbox(aster)
    for to, account, role in (("Lark", "sample2", LARK), ("thorne", "veteran", world_base.VETERAN_ROLE[0])):
        held, had = bag(aster).get(uid), gold(aster)
        if mail(aster, to, "for %s" % to, [(uid, 1)], 7) != 0 or (held - bag(aster).get(uid), had - gold(aster)) != (1, 7):
            faults.append("the mail to %s, not yet played, was refused or kept its goods" % to)
        receiver = enter(w, account, role)
        new = [r for r in inbox(receiver) if r[1] == "Aster"]
        if [c for _u, _s, c in new] != ["mail"]:
            faults.append("%s's inbox after his entry holds %s of Aster's" % (to, new))
        mid = bytes.fromhex(new[0][0]) if new else bytes(8)
        had_there, paid = sum(bag(receiver).values()), gold(receiver)
        took = [f for f, _b in of(receiver.ask(TAKE, mid), TAKE + 1)] + [f for f, _b in of(receiver.ask(TAKE, mid), TAKE + 1)]
        if took != [0, 1] or (sum(bag(receiver).values()) - had_there, gold(receiver) - paid) != (1, 7):
            faults.append("%s took the mail's goods as %s: %d items, %d gold" % (
                to, took, sum(bag(receiver).values()) - had_there, gold(receiver) - paid))
        receiver.close()
    if inbox(aster) != mine:
        faults.append("the sender's own inbox changed: %s" % inbox(aster))
    aster.close()
    return faults


def unread_of(rows):
    """How many of the inbox's rows (as inbox() reads them) were unread, by
    the sample's marks: the test opened only the new mail."""
    return sum(1 for uid, _s, _c in rows if uid in UNREAD_SAMPLE)


UNREAD_SAMPLE = {world_mail.mail_id(m[0])["hex"] for m in world_mail.MAILS if m[1] == 0}


def black_faults(w):
    """Lark puts Aster on his black list: neither Aster's private line nor
    his World line reaches Lark; taken off, both do again."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    lark.ask(ADD, struct.pack("<BI", 0, ASTER) + wh.text("") + bytes([1]))
    for blacked in (True, False):
        if not blacked:
            lark.ask(ADD + 2, struct.pack("<I", ASTER) + bytes([1]))
        words = "line while %s" % ("blacked" if blacked else "taken off")
        whisper(aster, "Lark", words)
        say(aster, WORLD, words)
        heard = [h[0] for h in said(lark.marked()) if h[3] == words]
        if heard != ([] if blacked else [world_chat.PRIVATE, WORLD]):
            faults.append("Lark heard Aster on %s %s" % (["%08X" % c for c in heard], words))
    lark.close()
    aster.close()
    return faults


def team_list(body):
    """(leader, [(role, name, online)]) of a team's list (0xd028)."""
    leader, n = struct.unpack_from("<Ih", body)
    members, at = [], 6
    for _ in range(n):
        role = struct.unpack_from("<I", body, at)[0]
        name, at = wd_string(body, at + 4)
        online = body[at + 1]
        _map, at = wd_string(body, at + 5)
        _server, at = wd_string(body, at)
        members.append((role, name, online))
        at += 1
    return leader, members


def u32(value):
    return struct.pack("<I", value)


def heard_on(client, channel, words):
    """Whether the client's link brought that line on that channel."""
    return [h for h in said(client.marked()) if h[0] == channel and h[3] == words] != []


def team_faults(w):
    """Aster invites Lark; Team lines between them, and to a third
    link (sample3) playing Lark outside the team, before, while and after
    the team (Lark's leave, his accept of Bryn's invitation); the list on
    both links, at Lark's arrival again too; Bryn's invitation still
    Bryn's."""
    faults = []
    aster, lark, other = enter(w, "sample1", ASTER), enter(w, "sample2", LARK), enter(w, "sample3", LARK)
    links = {"Aster": aster, "Lark": lark, "other": other}

    def lines(when, pairs):
        for n, (sender, receiver, hears) in enumerate(pairs):
            words = "team line %s %d" % (when, n)
            say(links[sender], TEAM, words)
            if heard_on(links[receiver], TEAM, words) != hears:
                faults.append("%s: %s's Team line %s %s" % (when, sender, "missed" if hears else "reached",
                                                            receiver))

    lines("before the team", [("Aster", "Lark", False), ("Lark", "Aster", False)])
    (flag, body), = of(aster.ask(INVITE, u32(LARK)), INVITE_SENT)
    if (flag, wd_string(body, 0)[0]) != (0, "Your team invitation was sent to Lark."):
        faults.append("the invitation to Lark was answered %d %r" % (flag, body))
    invited = of(lark.marked(), INVITATION)
    if invited != [(0, u32(ASTER) + text("Aster") + bytes([15]))] or of(other.marked(), INVITATION):
        faults.append("the invitation reached Lark as %s, the other link %s" % (invited, of(other.marked(), INVITATION)))
    joined, told = lark.ask(ACCEPT, u32(ASTER)), aster.marked()
    want = (ASTER, [(ASTER, "Aster", 1), (LARK, "Lark", 1)])
    lists = [team_list(b) for _f, b in of(joined, TEAM_LIST)] + [team_list(b) for _f, b in of(told, TEAM_LIST)]
    if [f for f, _b in of(joined, ACCEPTED)] != [0] or lists != [want, want]:
        faults.append("the accept answered %s, the team lists %s" % (of(joined, ACCEPTED), lists))
    # The list holds no hit points: each gets the other's after it.
    life = struct.pack("<BBIBI", 2, 1, world_base.PLAYER_HP, 2, world_base.PLAYER_MAX_HP)
    lives = (of(joined, MATE_STATE), of(told, MATE_STATE))
    if lives != ([(0, u32(ASTER) + life)], [(0, u32(LARK) + life)]):
        faults.append("after the accept Lark and Aster were told the mates' hit points %s" % (lives,))
    if of(aster.ask(INVITE, u32(LARK)), INVITE_SENT)[0][0] != 1:
        faults.append("Lark, a mate already, was invited again")
    lines("in the team", [("Aster", "Lark", True), ("Lark", "Aster", True), ("Aster", "other", False),
                          ("other", "Aster", False)])
    # An accept of no invitation of a link (Bryn's): the world's own team.
    bryn = [[m[1] for m in team_list(b)[1]] for _f, b in of(other.ask(ACCEPT, u32(BRYN)), TEAM_LIST)]
    if len(bryn) != 1 or "Bryn" not in bryn[0] or of(aster.marked(), TEAM_LIST):
        faults.append("Bryn's invitation accepted on the third link gave the team lists of %s" % bryn)
    # From here on one link plays Lark: an invitation names a role by id.
    drop(links.pop("other"))
    # Lark's login again: his arrival brings the team of two, to both.
    drop(lark)
    lark = links["Lark"] = enter(w, "sample2", LARK)
    lists = [team_list(b) for _f, b in of(lark.arrival, TEAM_LIST)] + [team_list(b) for _f, b in of(aster.marked(), TEAM_LIST)]
    if lists != [want, want]:
        faults.append("Lark's arrival again told the team lists %s" % lists)
    lines("after Lark's login again", [("Aster", "Lark", True), ("Lark", "Aster", True)])
    left = lark.ask(LEAVE)
    if not of(left, DISBANDED) or not of(aster.marked(), DISBANDED):
        faults.append("Lark's leave did not end the team of two on both links")
    lines("after the leave", [("Aster", "Lark", False), ("Lark", "Aster", False)])
    # In the team again, Lark takes Bryn's invitation: out of the two's.
    aster.ask(INVITE, u32(LARK))
    lark.ask(ACCEPT, u32(ASTER))
    aster.marked()
    if not of(lark.ask(ACCEPT, u32(BRYN)), TEAM_LIST) or not of(aster.marked(), DISBANDED):
        faults.append("Lark's accept of Bryn's invitation did not end the team of two")
    lines("after Bryn's team", [("Aster", "Lark", False), ("Lark", "Aster", False)])
    # A refused invitation forms nothing: an accept after it is no more
    # than Bryn's.
    aster.ask(INVITE, u32(LARK))
    lark.ask(REFUSE, u32(ASTER))
    late = [team_list(b)[0] for _f, b in of(lark.ask(ACCEPT, u32(ASTER)), TEAM_LIST)]
    if ASTER in late or of(aster.marked(), TEAM_LIST):
        faults.append("an accept after the refusal formed a team")
    for client in links.values():
        client.close()
    return faults


def join(client):
    """The account answers Dawnwatch's invitation: accepted."""
    client.ask(LEGION_ANSWER, bytes(8) + u32(7) + u32(0))


def legion_faults(w):
    """Legion lines each way as the two accounts join Dawnwatch, and after
    Lark's login again."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    cases = [  # who joins first, Aster's line reaches Lark, Lark's reaches Aster
        (None, False, False),
        (aster, False, False),
        (lark, True, True),
        ("again", True, True),
    ]
    for n, (joining, to_lark, to_aster) in enumerate(cases):
        if joining == "again":
            drop(lark)
            lark = enter(w, "sample2", LARK)
        elif joining is not None:
            join(joining)
        for sender, receiver, hears, who in ((aster, lark, to_lark, "Aster"), (lark, aster, to_aster, "Lark")):
            words = "legion line %d of %s" % (n, who)
            say(sender, LEGION, words)
            if heard_on(receiver, LEGION, words) != hears:
                faults.append("case %d: %s's Legion line %s the other" % (n, who, "missed" if hears else "reached"))
    lark.close()
    aster.close()
    return faults


MEMBERS, INFO, DISMISS = 0x380A, 0x3824, 0x3816
ROSTER_FLAGS = TOGETHER_FLAGS + ("legion_manage",)


def roster(client):
    """(the member count both pages name, {role id: (name, profession,
    level, online)} of their rows, the rows' count, the information's
    member count) as the client's Dawnwatch windows read them."""
    total, rows, listed = None, {}, 0
    for page in (1, 2):
        (_f, body), = of(client.ask(MEMBERS, struct.pack("<HB", page, 50)), MEMBERS + 1)
        r = wd.Reader(body)
        r.take("H"), r.take("H")
        named = r.take("H")
        total = named if total in (None, named) else -1
        r.take("H")
        for _ in range(r.take("H")):
            role, name, profession, level = r.take("I"), r.text(), r.take("B"), r.take("B")
            r.take("B"), r.take("H")
            rows[role] = (name, profession, level, r.take("B"))
            r.take("I"), r.take("I"), r.take("I")
            listed += 1
    (flag, info), = of(client.ask(INFO), INFO + 1)
    if flag:
        # In no legion: no information.
        return total, rows, listed, None
    at = 8 + 2 + struct.unpack_from("<H", info, 8)[0] + 1 + 2
    return total, rows, listed, struct.unpack_from("<H", info, at)[0]


VIEW, VIEW_LINE, POWER, MATE_STATE = 0x2206, 0xD066, 0x3517, 0xD02E


def line_bytes(frames, words):
    """(nation, server byte) of the chat line with those words."""
    for _flag, body in of(frames, HEARD):
        _name, at = wd_string(body, 9)
        said_words, at = wd_string(body, at)
        if said_words == words:
            return body[at], body[at + 1]
    return None


def view_of(body):
    """The fields of a player's view (0x2207), None unless it decodes to
    its very end."""
    try:
        role = struct.unpack_from("<I", body)[0]
        name, at = wd_string(body, 4)
        gender, profession, nation = body[at:at + 3]
        power, _spare, _horse = struct.unpack_from("<III", body, at + 3)
        level, achievements, hidden = struct.unpack_from("<HIB", body, len(body) - 7)
    except (struct.error, ValueError, UnicodeDecodeError):
        return None
    # What he wears: u16 n and the pieces, each its position and record.
    worn = body[at + 15:len(body) - 7]
    return role, name, gender, profession, nation, power, level, achievements, hidden, worn


def other_player_faults(w):
    """What Aster is offered on Lark's name and in his view: a line of his
    carries his nation and this server's byte (a player of another server
    gets a limited list of actions on his name), his view (the window
    whose Team up invites him) shows him as he plays, its line too; once
    he logged out, the view is the world's refusal."""
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    state = lark.link.state
    for how in ("World", "private"):
        words = "a %s line" % how
        if how == "private":
            whisper(lark, "Aster", words)
        else:
            # His own line said back to him carries his nation too, or it
            # shows him a foreigner's mark before his own name.
            own = line_bytes(say(lark, WORLD, words), words)
            if own is None or own[0] != state.value("nation"):
                faults.append("Lark's own World line was said back to him with the nation %s" % (own,))
        got = line_bytes(aster.marked(), words)
        if got != (state.value("nation"), 0):
            faults.append("Lark's %s line reached Aster with nation and server bytes %s" % (how, got))
    # His view wears what his own worn list shows, before and after he
    # took a piece off.
    for took_off in (False, True):
        (_flag, worn), = of(lark.ask(WORN_LIST), WORN_LIST + 1)
        # A tap on a piece in his view: its detail as his own, once he
        # took it off refused.
        piece = worn[2:4] + worn[8:16]
        own = of(lark.ask(WORN_DETAIL, piece), WORN_DETAIL + 1)
        if took_off:
            lark.ask(TAKE_OFF, piece)
            (_flag, worn), = of(lark.ask(WORN_LIST), WORN_LIST + 1)
        told = of(aster.ask(PIECE, u32(LARK) + piece[2:] + bytes(6)), PIECE + 1)
        if [f for f, _b in told] != [1 if took_off else 0] or (not took_off and told != own):
            faults.append("Aster's look at Lark's worn piece%s was answered %s, his own %s" % (
                " (taken off)" if took_off else "", told, own))
        (flag, body), = of(lark.ask(POWER), POWER + 1)
        bag_power = struct.unpack_from("<I", body)[0]
        viewed = of(aster.ask(VIEW, u32(LARK)), VIEW + 1)
        want = (LARK, "Lark", state.value("gender"), state.value("profession"), state.value("nation"), bag_power,
                state.value("level"), state.value("achievement"), 0, worn)
        if [(f, view_of(b)) for f, b in viewed] != [(0, want)] or struct.unpack_from("<H", worn)[0] != 2 - took_off:
            faults.append("Aster's look at Lark%s was answered %s, he plays %s" % (
                " (a piece taken off)" if took_off else "", [(f, view_of(b) or b) for f, b in viewed], want))
    told = of(aster.ask(VIEW_LINE, u32(LARK)), VIEW_LINE + 1)
    if [(f, wd_string(b, 0)[0]) for f, b in told] != [(0, "Meadow traveller")]:
        faults.append("the view's line of Lark was answered %s" % told)
    log_out(lark)
    gone = of(aster.ask(VIEW, u32(LARK)), VIEW + 1)
    if [f for f, _b in gone] != [1]:
        faults.append("a look at Lark once he logged out was answered %s" % gone)
    aster.close()
    return faults


def roster_faults(w):
    """Dawnwatch's member list lists the other account's player while he is
    in the world and both joined, online at his level and profession, its
    count the rows' and the information's; one vice commander may not
    dismiss the other."""
    import world_legion_manage as manage
    faults = []
    aster, lark = enter(w, "sample1", ASTER), enter(w, "sample2", LARK)
    sample = manage.TOTAL
    cases = [  # the step, Aster's members besides the sample's, Lark's (Dawnwatch's whoever asks)
        ("both in the world, neither joined", [], []),
        ("Aster joined", [], [ASTER]),
        ("Lark joined", [LARK], [ASTER]),
        ("Lark at level 31", [LARK], [ASTER]),
        ("Lark logged out", [], None),
        ("Lark in the world again", [LARK], [ASTER]),
        ("Lark's link gone", [], None),
    ]
    for step, asters, larks in cases:
        if step == "Aster joined":
            join(aster)
        elif step == "Lark joined":
            join(lark)
        elif step == "Lark at level 31":
            lark.link.state.set_level(31)
            lark.marked()
        elif step == "Lark logged out":
            log_out(lark)
        elif step == "Lark in the world again":
            lark = enter(w, "sample2", LARK)
        elif step == "Lark's link gone":
            drop(lark)
        for client, others, who in ((aster, asters, "Aster"), (lark, larks, "Lark")):
            if others is None:
                continue
            total, rows, listed, counted = roster(client)
            joined = step != "both in the world, neither joined" and (who == "Aster" or step != "Aster joined")
            # One outside the legion is no row of it.
            want = sample + len(others) - (0 if joined else 1)
            if (total, listed, counted) != (want, want, want if joined else None):
                faults.append("%s: %s's member list names %s members in %s rows, its information %s; want %d" % (
                    step, who, total, listed, counted, want))
            for role in others:
                state = (lark if role == LARK else aster).link.state
                mine = (state.value("name"), state.value("profession"), state.value("level"), 1)
                if rows.get(role) != mine:
                    faults.append("%s: %s's member list shows %s as %s, he plays %s" % (
                        step, who, mine[0], rows.get(role), mine))
            if step == "Lark joined" and who == "Aster":
                (flag, body), = of(aster.ask(DISMISS, u32(LARK)), DISMISS + 1)
                if flag == 0 or wd_string(body, 0)[0] != manage.NO_RIGHT or roster(aster)[0] != want:
                    faults.append("Aster's dismissal of Lark answered flag %d %r" % (flag, wd_string(body, 0)[0]))
    aster.close()
    return faults


def gold(client):
    return client.link.state.value("gold")


def world_mail_faults(w):
    """A mail to a player of the world takes what it carries, all or
    nothing, as one to another account's role; one to a name no player
    bears is refused with it, nothing taken."""
    faults = []
    aster = enter(w, "sample1", ASTER)
    uid, count = next((u, n) for u, n in bag(aster).items() if n > 1)
    cases = [  # recipient, items, gold, flag, the refusal, items taken, gold taken
        ("Rowan", [(uid, 1)], 0, 0, None, 1, 0),
        ("Rowan", [], 10, 0, None, 0, 10),
        ("Somchai", [(uid, 1)], 5, 0, None, 1, 5),
        ("Rowan", [(uid, count)], 0, 1, world_mail.GONE, 0, 0),
        ("Rowan", [(uid, 1)], 10 ** 9, 1, world_mail.NO_GOLD, 0, 0),
        ("Nobody", [(uid, 1)], 5, 1, world_mail.NOBODY, 0, 0),
        ("Zed Quorn", [], 0, 1, world_mail.NO_SUCH_NAME % "Zed Quorn", 0, 0),
    ]
    for to, items, money, want_flag, why, took, paid in cases:
        if to == "Somchai":
            to = world_chat.THAI_NAME
        held, had = bag(aster).get(uid, 0), gold(aster)
        body = struct.pack("<I", 0) + text(to) + bytes([2 if items or money else 1]) + text("mail") + text("hi")
        body += struct.pack("<H", len(items)) + b"".join(bytes.fromhex(u) + struct.pack("<H", n) for u, n in items)
        (flag, reply), = of(aster.ask(SEND, body + struct.pack("<II", money, 0)), SEND + 1)
        shown = wd_string(reply, 0)[0] if flag else None
        moved = (held - bag(aster).get(uid, 0), had - gold(aster))
        if (flag, shown, moved) != (want_flag, why, (took, paid)):
            faults.append("a mail to %s of %s and %d gold: flag %d %r, moved %s" % (to, items, money, flag, shown, moved))
    aster.close()
    return faults


RECORD, UNIT, GONE, MOVED, REPORT, MAP_ENTRY = 0x900E, 0x9006, 0x9007, 0x9111, 0x9100, 0x9001
WORN_LIST, TAKE_OFF, WORN_DETAIL, PIECE = 0x2800, 0x2804, 0x2808, 0x220E
STEP, STOP = 1, 0


def arrive(w, account, role):
    """enter(), keeping the map id of the entry the login's role was sent."""
    client = wh.Client(w.port)
    client.role = role
    client.ask(wh.LOGIN, text(account))
    client.link = w.server.connections[-1]
    (_flag, entry), = of(client.ask(ENTER), MAP_ENTRY)[-1:]
    client.map_id = struct.unpack_from("<H", entry, 16)[0]
    client.entered_at = tuple(c * 32 + 16 for c in struct.unpack_from("<HH", entry, 8))
    client.arrival = client.ask(MAP_READY)
    return client


def figures(frames):
    """{role: (name, unit id, x, y)} of the players the frames put on the
    map (each role's record before its unit's entry), and the unit ids
    they took off it."""
    names, shown = {}, {}
    for kind, _flag, body in frames:
        if kind == RECORD:
            names[struct.unpack_from("<I", body)[0]] = wd_string(body, 4)[0]
        elif kind == UNIT and body[7] == 3:
            x, y = struct.unpack_from("<HH", body, 8)
            role = struct.unpack_from("<I", body, 13)[0]
            shown[role] = (names.get(role), body[:8], x, y, struct.unpack_from("<IIII", body, 20))
    return shown, [body[:8] for kind, _flag, body in frames if kind == GONE]


def moves(frames):
    """(kind, x, y, role, heading) of each move of a player by role id."""
    return [(flag,) + struct.unpack_from("<HH", body) + struct.unpack_from("<IH", body, 7)
            for kind, flag, body in frames if kind == MOVED]


def report(client, mode, x, y, heading=0, map_id=None):
    body = struct.pack("<HHHBhH", client.map_id if map_id is None else map_id, x, y, 1, heading, 100)
    return client.ask(REPORT, body, mode)


def map_player_faults(w):
    """Each player of a link on the map sees the others there: their
    figures at once when he or they arrive, their moves as their clients
    report them, none once they went to another map, the roles or the
    login, or their link went; nobody playing his own role."""
    faults = []
    aster = arrive(w, "sample1", ASTER)
    lark = arrive(w, "sample2", LARK)
    shown, _gone = figures(lark.arrival)
    seen, _gone = figures(aster.marked())
    # Each as his own HUD has him: his hit points and mana of a new login.
    life = (world_base.PLAYER_HP, world_base.PLAYER_MAX_HP, world_base.PLAYER_MP, world_base.PLAYER_MAX_MP)
    if ([(r, v[0], v[2:]) for r, v in shown.items()] != [(ASTER, "Aster", aster.entered_at + (life,))]
            or [(r, v[0], v[2:]) for r, v in seen.items()] != [(LARK, "Lark", lark.entered_at + (life,))]):
        faults.append("arriving together, Lark was shown %s and Aster %s" % (shown, seen))
        return faults
    lark_unit = seen[LARK][1]
    cases = [  # Aster's report (mode, x, y, heading, another map's id), the move Lark sees of it
        ((1, 400, 300, 90, False), [(STEP, 400, 300, ASTER, 90)]),
        ((0, 410, 300, 0, False), [(STEP, 410, 300, ASTER, 0)]),
        ((2, 420, 300, -90, False), [(STOP, 420, 300, ASTER, 270)]),
        ((0, 420, 300, 180, False), [(2, 420, 300, ASTER, 180)]),
        ((1, 500, 300, 0, True), []),
    ]
    for (mode, x, y, heading, away), want in cases:
        own = report(aster, mode, x, y, heading, aster.map_id + 1 if away else None)
        got = moves(lark.marked())
        if got != want or moves(own):
            faults.append("Aster's report %s reached Lark as %s (himself %s)" % ((mode, x, y, heading, away), got,
                                                                                 moves(own)))
    # Lark, arriving again, finds Aster where he last stood.
    at = (420, 300)
    for step in ("the boss's map", "back", "logged out", "in again", "link gone", "Aster twice"):
        if step == "the boss's map":
            lark.ask(BOSS)
            lark.ask(MAP_READY)
        elif step == "back":
            lark.ask(LEAVE_BOSS)
            lark.arrival = lark.ask(MAP_READY)
        elif step == "logged out":
            log_out(lark)
        elif step == "in again":
            lark = arrive(w, "sample2", LARK)
        elif step == "link gone":
            drop(lark)
        else:
            lark = arrive(w, "sample2", ASTER)
        seen, gone = figures(aster.marked())
        there = step in ("back", "in again")
        if there:
            shown, _left = figures(lark.arrival)
            if list(seen) != [LARK] or [(r, v[0], v[2], v[3]) for r, v in shown.items()] != [(ASTER, "Aster") + at]:
                faults.append("%s: Aster was shown %s, Lark %s" % (step, seen, shown))
            lark_unit = seen.get(LARK, (None, lark_unit))[1]
        elif step == "Aster twice":
            if seen or figures(lark.arrival)[0]:
                faults.append("two links playing Aster were shown each other: %s, %s" % (seen, figures(lark.arrival)[0]))
        elif seen or gone != [lark_unit]:
            faults.append("%s: Aster was shown %s and told %s gone, Lark's unit %s" % (step, seen, gone, lark_unit))
        if step in ("the boss's map", "logged out", "link gone"):
            at = (300 + len(step), 200)
            report(aster, 1, *at)
        if step == "the boss's map" and moves(lark.marked()):
            faults.append("Aster's moves reached Lark on the boss's map")
    lark.close()
    aster.close()
    return faults


def main():
    faults = wd.each_world((private_faults, channel_faults, friend_faults, mail_faults, unplayed_mail_faults,
                            black_faults, map_player_faults), lambda: wh.World(FLAGS))
    faults += wd.each_world((team_faults, legion_faults, world_mail_faults, other_player_faults),
                            lambda: wh.World(TOGETHER_FLAGS))
    faults += wd.each_world((roster_faults,), lambda: wh.World(ROSTER_FLAGS))
    return wd.printed(faults, "two accounts at once meet in one world: lines, friends and mail reach the other")


if __name__ == "__main__":
    sys.exit(main())
