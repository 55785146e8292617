"""Two accounts logged in at once meet in one sample world: a private line
to the role the other plays reaches his link under the sender's name (the
sender gets his echo), one to a role nobody plays is refused, one to one's
own name too; a World line reaches every other player who hears that
channel, an All line those on the sender's map; the friend list shows the
other's role online while he plays it and offline once he left, each
added by name; a mail to the other's role is in his mailbox once, after
his login again too, its attachment out of the sender's bag and into the
receiver's once; a player on the other's black list is not heard there
until taken off."""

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
WORLD, ALL, TRADE, TEAM = 0x08000000, 0x40000000, 0x80000000, 0x10000000
text = wh.text
of = wh.of


def enter(w, account, role):
    """A login of the account, its role entered and arrived: the client."""
    client = wh.Client(w.port)
    client.role = role
    client.ask(wh.LOGIN, text(account))
    client.link = w.server.connections[-1]
    client.ask(ENTER)
    client.ask(MAP_READY)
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


def main():
    faults = wd.each_world((private_faults, channel_faults, friend_faults, mail_faults, black_faults), lambda: wh.World(FLAGS))
    return wd.printed(faults, "two accounts at once meet in one world: lines, friends and mail reach the other")


if __name__ == "__main__":
    sys.exit(main())
