"""A tower floor's rewards the bag has no room for are not lost: over a
loopback connection the arrival after the floor's entry refuses them with
the dungeon's refusal (0x430e flag 1) saying they wait in the mail, the
strip's unread count rises by one, and the inbox holds a letter from the
tower listing them (their details answered). Its take is refused while the
bag is still full and the letter keeps them; with room it brings them once,
shows the letter taken, and so after a login again. A floor cleared with
room pays into the bag and writes no letter."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_dungeons  # noqa: E402
import world_mail  # noqa: E402
import world_state  # noqa: E402
from world_handovers_test import MAP_READY, World, of  # noqa: E402
from world_rewards_test import FILLER, bag_as, said, u32  # noqa: E402

FLAGS = ("inventory", "bag", "dungeons", "mail")
FLOOR_ENTRY, FLOOR, REFUSAL, UNREAD = 0x4336, 1, 0x430E, 0x4A04
PAGE, CONTENT, TAKE, ATTACHMENT = 0x4804, 0x4806, 0x4808, 0x2B18
GOODS = [(t, n, world_dungeons.REWARD_KINDS[t]) for t, _name, _q, n in world_dungeons.FLOOR_REWARDS]
WANTED = {t: n for t, n, _k in GOODS}


def one(frames, kind):
    """(flag, body) of the one frame of that type."""
    got = of(frames, kind)
    if len(got) != 1:
        raise AssertionError("0x%04x came %d times" % (kind, len(got)))
    return got[0]


def unread(frames):
    """The last unread count the frames told, or None."""
    counts = [struct.unpack_from("<H", body)[0] for _f, body in of(frames, UNREAD)]
    return counts[-1] if counts else None


def page(client):
    """[(mail id bytes, read, sender, caption)] of the inbox's first page."""
    _flag, body = one(client.ask(PAGE, struct.pack("<BBH", 10, 1, 0)), PAGE + 1)
    r = wd.Reader(body)
    r.take("H"), r.take("H")
    rows = []
    for _ in range(r.take("H")):
        mail = r.data[r.at:r.at + 8]
        r.at += 8
        r.take("B")
        read = r.take("B")
        r.take("I")
        sender = r.text()
        r.take("I"), r.take("B")
        rows.append((mail, read, sender, r.text()))
    return rows


def content(client, mail):
    """(sender, {template: count} of its items, [item ids], taken mark) of
    a mail's content."""
    flag, body = one(client.ask(CONTENT, mail), CONTENT + 1)
    if flag:
        return None
    r = wd.Reader(body)
    r.at = 10
    r.text(), r.take("I")
    sender = r.text()
    r.text()
    listed, ids = {}, []
    for _ in range(r.take("H")):
        template = r.take("I")
        ids.append(r.data[r.at:r.at + 8])
        r.at += 8
        count = r.take("H")
        r.text()
        r.take("B"), r.take("B"), r.take("B"), r.take("H"), r.take("H"), r.take("H")
        r.take("I"), r.take("I"), r.take("H"), r.take("I"), r.take("H"), r.take("B")
        listed[template] = listed.get(template, 0) + count
    r.take("I"), r.take("I"), r.take("B")
    return sender, listed, ids, r.take("B")


def grown(before, state):
    with state.lock:
        now = wd.bag_counts(state)
    return {t: now.get(t, 0) - before.get(t, 0) for t in WANTED if now.get(t, 0) != before.get(t, 0)}


def letter(client):
    """The tower's letter on the inbox's first page, or None."""
    return next((row for row in page(client) if row[2] == world_dungeons.FLOOR_MAIL_FROM), None)


def full_bag_faults(w):
    faults = []
    client, arrival = w.login("sample1")
    state = w.server.connections[-1].state
    client.role = state.role
    before_unread = unread(arrival)
    with state.lock:
        bag_as(state, GOODS, False, 0)
        before = wd.bag_counts(state)
    client.ask(FLOOR_ENTRY, u32(FLOOR))
    frames = client.ask(MAP_READY)
    refused = [(f, said(b)) for f, b in of(frames, REFUSAL)]
    if refused != [(1, world_dungeons.FLOOR_IN_MAIL)] or grown(before, state):
        faults.append("a floor cleared with the bag full was refused %s, the bag grew %s" % (refused, grown(before, state)))
    if unread(frames) != before_unread + 1:
        faults.append("the unread count after the floor's refusal is %s, it was %s" % (unread(frames), before_unread))
    found = letter(client)
    if found is None or found[1] != 0 or found[3] != world_dungeons.FLOOR_MAIL_TITLE:
        return faults + ["the inbox holds no unread letter of the floor's rewards: %s" % (page(client),)]
    mail = found[0]
    seen = content(client, mail)
    if seen is None or seen[1] != WANTED or seen[3] != 0:
        faults.append("the floor's letter lists %s, the floor's rewards are %s" % (seen, WANTED))
    for item in (seen[2] if seen else []):
        flag, _body = one(client.ask(ATTACHMENT, mail + item), ATTACHMENT + 1)
        if flag:
            faults.append("the detail of the letter's item %s was refused" % item.hex())
    # The bag still full: the take is refused and the letter keeps them.
    flag, body = one(client.ask(TAKE, mail), TAKE + 1)
    if flag == 0 or said(body) != world_mail.BAG_FULL or grown(before, state):
        faults.append("the letter's take into the full bag answered flag %d (%r)" % (flag, said(body)))
    if (content(client, mail) or (None, None))[1] != WANTED:
        faults.append("the refused take left the letter %s" % (content(client, mail),))
    with state.lock:
        state.bag[:] = [r for r in state.bag if r[1]["u32"] != FILLER]
    flag, _body = one(client.ask(TAKE, mail), TAKE + 1)
    if flag != 0 or grown(before, state) != WANTED:
        faults.append("the letter's take with room answered flag %d and brought %s" % (flag, grown(before, state)))
    took = grown(before, state)
    client.close()
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    again = letter(client)
    shown = content(client, again[0]) if again else None
    flag, _body = one(client.ask(TAKE, mail), TAKE + 1)
    if shown is None or shown[1] or shown[3] != 1 or flag == 0 or grown(before, state) != took:
        faults.append("after a login again the letter shows %s, a take again answered flag %d" % (shown, flag))
    client.close()
    return faults


def room_faults(w):
    """With room the floor pays into the bag: no refusal, no letter."""
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    client.role = state.role
    with state.lock:
        before = wd.bag_counts(state)
    client.ask(FLOOR_ENTRY, u32(FLOOR))
    frames = client.ask(MAP_READY)
    faults = []
    if of(frames, REFUSAL) or grown(before, state) != WANTED or letter(client) is not None:
        faults.append("a floor cleared with room: refused %s, the bag grew %s, the letter %s" % (
            of(frames, REFUSAL), grown(before, state), letter(client)))
    client.close()
    return faults


def main():
    faults = wd.each_world((full_bag_faults, room_faults), lambda: World(FLAGS))
    return wd.printed(faults, "a floor's rewards the bag cannot take wait in the mail")


if __name__ == "__main__":
    sys.exit(main())
