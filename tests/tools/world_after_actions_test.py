"""The sample world, played over a loopback connection as the client plays
it, tells one figure the same way in every answer that carries it after an
action moved it: a refined piece keeps its own picture and quality in the
refine's answer (which the refining page draws it with), as the bag and the
worn list draw it; and the inlay and socket pages head the piece with the
level its refining left, as the refining page, the worn list and its
detail do; a refine that moved a piece's level starts its refine bar over,
one that left the level leaves the bar; and the strip's login-reward icon comes on arrival while a day
waits to be claimed, not after its claim (the login days then offer none),
after a login again too; and a mail's take pays the money its content shows.
"""

import struct
import sys

import world_details_test
import world_handovers_test as live
from world_handovers_test import of

INLAY_PAGE, SOCKET_PAGE = 0x580A, 0x5800
LOGIN_DAYS, DAY_CLAIM, LOGIN_NOTICE = 0x531F, 0x5321, 0x531E
MAIL_CONTENT, MAIL_TAKE, MONEY = 0x4806, 0x4808, 0x350C
BAG_AT = 1  # the refining and inlay requests' location of a bag piece
# (name, location, slot, unit id) of the pieces the sample refines.
PIECES = [("Iron Sword", live.WORN_AT, 1, live.SWORD), ("Leather Vest", live.WORN_AT, 3, live.VEST),
          ("Ember Blade", BAG_AT, 2, live.world_enhance.uid(41)),
          ("Plain Coat", BAG_AT, 6, live.world_enhance.uid(42))]


def looks(data, at):
    """{id hex: (icon, quality)} of the records (u16 n, each u16 cell and
    an item record) from `at`."""
    out = {}
    n = struct.unpack_from("<H", data, at)[0]
    at += 2
    for _ in range(n):
        uid = data[at + 6:at + 14].hex()
        length = struct.unpack_from("<H", data, at + 16)[0]
        at += 18 + length + 1
        # kind, 0, quality, icon, then 21 bytes more
        quality, icon = data[at + 2], struct.unpack_from("<H", data, at + 3)[0]
        at += 26
        out[uid] = (icon, quality)
    return out


def listed_looks(client):
    (_f, worn), = of(client.ask(live.WORN), live.WORN + 1)
    (_f, bag), = of(client.ask(live.BAG), live.BAG + 1)
    return {**looks(worn, 0), **looks(bag, 4)}


def refine_body(location, slot, piece):
    return bytes([location, 1]) + struct.pack("<H", slot) + bytes.fromhex(piece)


def head_level(client, kind, location, piece):
    """The level a page of the piece heads it with (u16 0, an empty text,
    u16 level), None when refused."""
    (flag, body), = of(client.ask(kind, bytes([location]) + bytes.fromhex(piece)), kind + 1)
    return struct.unpack_from("<H", body, 5)[0] if flag == 0 and len(body) >= 7 else None


def refining_page(client, location, slot, piece):
    """(level, experience, lucky stones owned, most usable) the refining
    page of the piece shows: its body's level, then past the materials,
    cost, message and the four attribute lists, u32 experience, its
    maximum, the stone's icon and template, its quality, u16 owned, u32
    most."""
    (_flag, page), = of(client.ask(live.REFINE_PAGE, bytes([location]) + struct.pack("<H", slot) +
                                   bytes.fromhex(piece)), live.REFINE_PAGE + 1)
    r = world_details_test.Reader(page)
    level, _second = r.take("B"), r.take("B")
    for _ in range(r.take("B")):
        r.take("I"), r.take("H"), r.take("B"), r.text(), r.take("H"), r.take("H")
    r.take("I"), r.text()
    for _ in range(4):
        r.lines(8)
    exp, _max, _icon, _template, _quality = r.take("I"), r.take("I"), r.take("I"), r.take("I"), r.take("B")
    return level, exp, r.take("H"), r.take("I")


def experience(client, location, slot, piece):
    """(level, experience) the refining page of the piece shows."""
    return refining_page(client, location, slot, piece)[:2]


LUCKY = 0x2b62


def lucky_faults(w):
    """Lucky stones spent on the sword raise its bar by what the answer
    shows, come off the stones owned, and the page opened again shows
    both as the answer left them; more stones than are left are refused."""
    faults = []
    client, _arrival = w.login("sample1")
    name, location, slot, piece = PIECES[0]
    _level, exp, owned, most = refining_page(client, location, slot, piece)
    for count, refused in ((most, False), (most, True), (1, False)):
        (flag, body), = of(client.ask(LUCKY, bytes([location, slot & 0xFF]) + struct.pack("<I", count)), LUCKY + 1)
        if refused:
            if flag == 0:
                faults.append("%d lucky stones of %d left were taken" % (count, owned))
            continue
        shown = struct.unpack_from("<III", body) if flag == 0 and len(body) >= 12 else None
        exp, owned = min(200, exp + 50 * count), owned - count
        if shown != (exp, 200, min(2, owned)):
            faults.append("%d lucky stones on the %s answered %s, not %s" % (count, name, shown, (exp, 200, min(2, owned))))
        page = refining_page(client, location, slot, piece)[1:]
        if page != (exp, owned, min(2, owned)):
            faults.append("after %d lucky stones the %s's page reads (experience, owned, most) %s, not %s" % (
                count, name, page, (exp, owned, min(2, owned))))
    client.close()
    return faults


def refine_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    state = w.server.worlds["sample1"]
    with state.lock:
        state.wallet["gold"] = 100000
    drawn = listed_looks(client)
    before = {name: experience(client, location, slot, piece) for name, location, slot, piece in PIECES}
    for name, location, slot, piece in PIECES:
        frames = client.ask(live.REFINE, refine_body(location, slot, piece))
        (_flag, body), = of(frames, live.REFINE + 1)
        told = (struct.unpack_from("<H", body)[0], body[2])
        if told != drawn.get(piece):
            faults.append("the %s's refine draws it as icon %d, quality %d; the bag and worn lists as %s" % (
                name, told[0], told[1], drawn.get(piece)))
    # The sword went a level up and the vest one down: each bar starts over
    # at the new level; the blade's and the coat's failures left theirs.
    for name, location, slot, piece in PIECES:
        (was, had), (now, has) = before[name], experience(client, location, slot, piece)
        if has != (0 if now != was else had):
            faults.append("the %s went from +%d to +%d and its refine bar from %d to %d" % (name, was, now, had, has))
    # The sword, refined a level up above, heads every page at that level.
    level = live.page_level(client, live.SWORD, 1)
    for what, kind in (("inlay page", INLAY_PAGE), ("socket page", SOCKET_PAGE)):
        shown = head_level(client, kind, live.WORN_AT, live.SWORD)
        if shown != level:
            faults.append("the refined sword is +%d on its refining page, +%s on its %s" % (level, shown, what))
    client.close()
    return faults


def claimable_days(client):
    """The login days' entries that are claimable (u32 day, u32 n, each:
    u32 key, u32 items, 12 bytes an item, u8 claimable)."""
    (_flag, body), = of(client.ask(LOGIN_DAYS), LOGIN_DAYS + 1)
    n, at, out = struct.unpack_from("<I", body, 4)[0], 8, []
    for _ in range(n):
        key, items = struct.unpack_from("<II", body, at)
        at += 8 + 12 * (items & 0xFFFF)
        if body[at] == 1:
            out.append(key)
        at += 1
    return out


def login_notice_faults(w):
    faults = []
    client, arrival = w.login("sample1")
    days = claimable_days(client)
    if not of(arrival, LOGIN_NOTICE) or not days:
        faults.append("the arrival with day %s to claim pushed %d login-reward notices" % (
            days, len(of(arrival, LOGIN_NOTICE))))
    for key in days:
        client.ask(DAY_CLAIM, struct.pack("<I", key))
    client.close()
    later, arrival = w.login("sample1")
    if of(arrival, LOGIN_NOTICE) or claimable_days(later):
        faults.append("after the claim a login again pushed %d login-reward notices, with days %s to claim" % (
            len(of(arrival, LOGIN_NOTICE)), claimable_days(later)))
    later.close()
    return faults


def mail_money_faults(w):
    """Rowan's gift shows its amounts at the content's end (i32 amount 1,
    i32 amount 2, u8 reply, u8 taken, i32 amount 3); its take's money
    pushes (u8 kind, i32 the change) pay them all."""
    client, _arrival = w.login("sample1")
    (_flag, body), = of(client.ask(MAIL_CONTENT, bytes.fromhex(live.GIFT_MAIL)), MAIL_CONTENT + 1)
    shown = sum(struct.unpack_from("<i", body, at)[0] for at in (len(body) - 14, len(body) - 10, len(body) - 4))
    paid = sum(struct.unpack_from("<i", b, 1)[0] for _f, b in of(client.ask(MAIL_TAKE, bytes.fromhex(
        live.GIFT_MAIL)), MONEY))
    client.close()
    return [] if shown == paid else ["Rowan's gift shows %d in money, its take pays %d" % (shown, paid)]


def main():
    faults = world_details_test.each_world((refine_faults, lucky_faults, login_notice_faults, mail_money_faults), live.World)
    return world_details_test.printed(
        faults, "a refined piece keeps its picture, quality and level on every page that shows it, a level moved starts"
        " its refine bar over, lucky stones raise it and are spent, and the login-reward"
        " icon comes only while a day waits, a mail's take pays the money it shows")


if __name__ == "__main__":
    sys.exit(main())
