"""What two windows show of one thing agrees. A foe marked while he plays
has a time (seconds since he was marked) while his link plays him, and
none (-1) once he left, as the friend list has him online and offline at
the same moments; a role that joins Dawnwatch by another player's
invitation is a plain member on his own member list, on the inviter's and
on his legion's information page; a piece of the sample's bag, worn list
and market carries its level in its record, its bag detail, the market's
listing of it and the purchase order's item detail alike, none past the
level up to which its pop-up offers ENHANCE. A plain member is refused
what the commander and his vice commander do, nothing changing on either's
pages, and his row starts with nothing given; a piece above the wearer's
level is refused, nothing moving, and worn at its level. Whoever asks
for Dawnwatch's member list counts the same members."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team2_together_test as wt2  # noqa: E402
import world_market_together_test as wm  # noqa: E402
import world_friends  # noqa: E402
import world_items  # noqa: E402
import world_legion  # noqa: E402
import world_legion_manage as manage  # noqa: E402
import world_people  # noqa: E402

ASTER, LARK, WREN = wt.ASTER, wt.LARK, wt2.WREN
of, text, u32 = wh.of, wh.text, wt.u32


def foe_times(client):
    """{role: (online, seconds)} of the foe list."""
    (_f, body), = of(client.ask(wt2.FOE_LIST), wt2.FOE_LIST + 1)
    r, rows = wd.Reader(body), {}
    for _ in range(r.take("I")):
        role, _profession, _level, online = r.take("I"), r.take("B"), r.take("H"), r.take("B")
        r.text(), r.text()
        rows[role] = (online, r.take("i"))
    return rows


def foe_time_faults(w):
    """Aster marks Lark and a player of the world: each online foe's row
    has a time, counted from the mark, and Lark's is unknown once he left,
    when the friend list has him offline too; the sample's foes keep
    theirs."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    vesk = world_people.by_name("Vesk").role
    marked = [(LARK, b"\x00" + u32(LARK)), (vesk, b"\x01" + text("Vesk"))]
    for role, asked in marked:
        aster.ask(wt2.FOE_ADD, asked)
    wt.add(aster, "Lark")
    korr, sable = (f[0] for f in world_friends.FOES)
    steps = [  # what happens first, Lark's row and whether the friend list has him online
        (None, (1, "known"), 1),
        ("Lark logs out", (0, -1), 0),
        ("Lark in the world again", (1, "known"), 1),
        ("Lark's link goes", (0, -1), 0),
    ]
    for step, (online, seconds), friend_online in steps:
        if step == "Lark logs out":
            wt.log_out(lark)
        elif step == "Lark in the world again":
            lark = wt.enter(w, "sample2", LARK)
        elif step == "Lark's link goes":
            wt.drop(lark)
        rows = foe_times(aster)
        got = rows.get(LARK)
        if got is None or got[0] != online or (seconds == "known") != (got[1] >= 0) or got[1] > 60:
            faults.append("%s: Lark's foe row was %s" % (step or "at first", got))
        friend = wt.friends(aster).get("Lark")
        if friend != friend_online:
            faults.append("%s: Lark's friend row was %s, his foe row %s" % (step or "at first", friend, got))
        if rows.get(vesk, (0, -1))[0] != 1 or rows[vesk][1] < 0:
            faults.append("%s: Vesk, online, had the foe row %s" % (step or "at first", rows.get(vesk)))
        if rows.get(korr) != (1, 3900) or rows.get(sable) != (0, -1):
            faults.append("%s: the sample's foes read %s and %s" % (step or "at first", rows.get(korr), rows.get(sable)))
    aster.close()
    return faults


def own_rank(client):
    """(his position on his own member list, on the information page) of
    the client's role."""
    (_f, body), = of(client.ask(wt.MEMBERS, struct.pack("<HB", 1, 50)), wt.MEMBERS + 1)
    r, mine = wd.Reader(body), None
    r.take("H"), r.take("H"), r.take("H"), r.take("H")
    for _ in range(r.take("H")):
        role, _name, _profession, _level, position = r.take("I"), r.text(), r.take("B"), r.take("B"), r.take("B")
        r.take("H"), r.take("B"), r.take("I"), r.take("I"), r.take("I")
        mine = position if role == client.role else mine
    (flag, info), = of(client.ask(wt.INFO), wt.INFO + 1)
    # u64 id, the name, u8 level, u8 position.
    return mine, info[8 + 2 + struct.unpack_from("<H", info, 8)[0] + 1 + 1] if not flag else None


def member_figures(client):
    """{role: (position, funds, merit)} of the client's member list."""
    out = {}
    for page in (1, 2):
        (_f, body), = of(client.ask(wt.MEMBERS, struct.pack("<HB", page, 50)), wt.MEMBERS + 1)
        r = wd.Reader(body)
        r.take("H"), r.take("H"), r.take("H"), r.take("H")
        for _ in range(r.take("H")):
            role, _name, _profession, _level, position = r.take("I"), r.text(), r.take("B"), r.take("B"), r.take("B")
            r.take("H"), r.take("B")
            out[role] = (position, r.take("I"), r.take("I"))
            r.take("I")
    return out


def rows_of(client):
    """{role: position} of every member on the client's member list."""
    return {role: figures[0] for role, figures in member_figures(client).items()}


def joiner_rank_faults(w):
    """Wren joins by Aster's invitation: a plain member on his own list,
    Aster's and his information page, after a login again too; Aster, who
    took Dawnwatch's own invitation, stays its vice commander."""
    faults = []
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    wren = wt.enter(w, "newcomer", WREN)
    aster.ask(wt2.INVITE, text("Wren"))
    wren.ask(wt2.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, 0))
    for step in ("joined", "Wren in the world again"):
        if step == "Wren in the world again":
            wren.close()
            wren = wt.enter(w, "newcomer", WREN)
        mine, informed = own_rank(wren)
        on_aster = rows_of(aster).get(WREN)
        if (mine, informed, on_aster) != (manage.ORDINARY,) * 3:
            faults.append("%s: Wren's place on his list %s, his information %s, Aster's list %s"
                          % (step, mine, informed, on_aster))
        if own_rank(aster) != (manage.VICE, manage.VICE) or rows_of(wren).get(ASTER) != manage.VICE:
            faults.append("%s: Aster's place read %s, on Wren's list %s" % (step, own_rank(aster), rows_of(wren).get(ASTER)))
    wren.close()
    aster.close()
    return faults


LEGION_STATE, ANNOUNCE, PROMOTE, APPROVE, UPGRADE, RESEARCH = 0x38FC, 0x3814, 0x380E, 0x3821, 0x382E, 0x384E
SET_RULE, RULES, DEMESNE, SKILLS = 0x386C, 0x386E, 0x382C, 0x3852


def flags_of(client):
    """(position, flags) of the client's legion state."""
    (_f, body), = of(client.ask(LEGION_STATE), LEGION_STATE + 1)
    at = wt.wd_string(body, 8)[1] if len(body) > 8 else None
    return (body[at], struct.unpack_from("<H", body, at + 1)[0]) if at is not None else None


def legion_figures(client):
    """What the asks below may change: the information, demesne, skills and
    join rules answers, and the member list's rows."""
    return [of(client.ask(kind), kind + 1) for kind in (wt.INFO, DEMESNE, SKILLS, RULES)] + [member_figures(client)]


def rights_faults(w):
    """Wren, a plain member by Aster's invitation, is refused what the
    commander and his vice commander do, with why, and nothing changes on
    either's pages; his state carries no right to the announcement, his row
    nothing given and no merit. Aster, the vice commander, keeps his."""
    faults = []
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    wren = wt.enter(w, "newcomer", WREN)
    lark = wt.enter(w, "sample2", LARK)
    aster.ask(wt2.INVITE, text("Wren"))
    wren.ask(wt2.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, 0))
    if (flags_of(wren), flags_of(aster)) != ((manage.ORDINARY, 0), (manage.VICE, world_legion.FLAGS)):
        faults.append("the states read Wren %s, Aster %s" % (flags_of(wren), flags_of(aster)))
    rows = member_figures(aster)
    if rows.get(WREN) != (manage.ORDINARY, 0, 0) or member_figures(wren).get(WREN) != rows.get(WREN):
        faults.append("Wren's row reads %s on Aster's list, %s on his own" % (rows.get(WREN), member_figures(wren).get(WREN)))
    if rows.get(ASTER, (None, 0))[1:] != manage.member(0)[6:8]:
        faults.append("Aster's own row reads %s" % (rows.get(ASTER),))
    member = manage.member(2)[0]
    applicant = manage.APPLICANTS[0][0]
    asks = [  # what Wren asks, its request and its body
        ("the announcement", ANNOUNCE, text("Mine now.")),
        ("an invitation of a player of the world", wt2.INVITE, text("Rowan")),
        ("an invitation of Lark", wt2.INVITE, text("Lark")),
        ("a promotion", PROMOTE, u32(member)),
        ("an application accepted", APPROVE, u32(applicant)),
        ("the demesne's upgrade", UPGRADE, u32(501)),
        ("a research", RESEARCH, u32(301)),
    ]
    lark.marked()
    before = legion_figures(aster), legion_figures(wren)
    for what, kind, body in asks:
        got = of(wren.ask(kind, body), kind + 1)
        if got != [(1, text(manage.NO_RIGHT))]:
            faults.append("%s from Wren was answered %s" % (what, got))
    wren.ask(SET_RULE, bytes([0]) + u32(45))
    if of(lark.marked(), wt2.INVITATION):
        faults.append("Wren's invitation reached Lark")
    after = legion_figures(aster), legion_figures(wren)
    if after != before:
        faults.append("Wren's refused asks changed the pages: %s, then %s" % (before, after))
    # Aster's announcement, as sent.
    if of(aster.ask(ANNOUNCE, text("Muster at noon.")), ANNOUNCE + 1) != [(0, text("Muster at noon."))]:
        faults.append("Aster's announcement was refused")
    for client in (lark, wren, aster):
        client.close()
    return faults


QUIT, PREVIEW = 0x380C, 0x3826


def counts(client):
    """(the information's member count, the member list's members and online,
    the legion preview's members) as the client is answered; None for a
    page a client out of the legion is refused."""
    (flag, info), = of(client.ask(wt.INFO), wt.INFO + 1)
    informed = None if flag else struct.unpack_from("<H", info, wt.wd_string(info, 8)[1] + 2)[0]
    (_f, body), = of(client.ask(wt.MEMBERS, struct.pack("<HB", 1, 50)), wt.MEMBERS + 1)
    listed = struct.unpack_from("<HH", body, 4) if len(body) >= 8 else None
    (_f, seen), = of(client.ask(PREVIEW, bytes(8) + struct.pack("<Q", world_legion.LEGION_ID)), PREVIEW + 1)
    at = wt.wd_string(seen, wt.wd_string(seen, 0)[1])[1]
    return informed, listed, struct.unpack_from("<H", seen, at + 1)[0]


def join_leave_faults(w):
    """Lark joins by Aster's invitation and leaves: every count of the
    legion, on Aster's pages and on his, and the legion's preview, count
    him while he is a member, Aster's no more once he left; out of it his
    own state and information say no legion, and Aster, its vice
    commander, stays."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    wt.join(aster)
    base = counts(aster)
    total, online = base[1]
    steps = [  # what happens, Aster's counts, Lark's
        ("Lark joined", (total + 1, (total + 1, online + 1), total + 1), (total + 1, (total + 1, online + 1), total + 1)),
        # Out of it he has no information page (the pages a member reads
        # he no longer opens).
        ("Lark left", base, None),
    ]
    for step, on_aster, on_lark in steps:
        if step == "Lark joined":
            aster.ask(wt2.INVITE, text("Lark"))
            lark.ask(wt2.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, 0))
        else:
            if of(lark.ask(QUIT), QUIT + 1) != [(0, b"")]:
                faults.append("Lark's leave was refused")
        got = counts(aster), counts(lark)
        if on_lark is None:
            got, on_lark = (got[0], got[1][0]), None
        if got != (on_aster, on_lark):
            faults.append("%s: Aster's counts %s, Lark's %s; want %s and %s" % (step, got[0], got[1], on_aster, on_lark))
    if flags_of(lark) is not None or flags_of(aster) != (manage.VICE, world_legion.FLAGS):
        faults.append("after the leave Lark's state reads %s, Aster's %s" % (flags_of(lark), flags_of(aster)))
    lark.close()
    aster.close()
    return faults


def outsider_roster_faults(w):
    """Dawnwatch's member list counts the same members whoever asks: one
    outside every legion (before he joins, once he left) is answered it
    without a row of his, a member with his own."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    wt.join(aster)
    for step, inside in (("Lark outside", False), ("Lark joined", True), ("Lark left", False)):
        if step == "Lark joined":
            aster.ask(wt2.INVITE, text("Lark"))
            lark.ask(wt2.LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, 0))
        elif step == "Lark left":
            lark.ask(QUIT)
        mine, his = counts(aster)[1], counts(lark)[1]
        total, rows, listed, _counted = wt.roster(lark)
        if his != mine or (total, listed) != (mine[0], mine[0]) or (LARK in rows) != inside:
            faults.append("%s: Lark's list counts %s in %d rows (his own %s), Aster's %s" % (
                step, his, listed, "in it" if LARK in rows else "not in it", mine))
    lark.close()
    aster.close()
    return faults


def commander_stays_faults(w):
    """A legion's commander may not leave it: refused with why, still
    its commander."""
    client = wt.enter(w, "sample1", ASTER)
    wt.join(client)
    got = of(client.ask(QUIT), QUIT + 1)
    state = flags_of(client)
    client.close()
    if got != [(1, text(manage.COMMANDER_STAYS))] or state is None or state[0] != manage.COMMANDER:
        return ["the commander's leave answered %s, his state then %s" % (got, state)]
    return []


def bag_records(client, kind=wt.BAG):
    """{name: (template, level, id hex, slot)} of the bag's (or worn list's) records."""
    (_f, body), = of(client.ask(kind), kind + 1)
    r = wd.Reader(body)
    if kind == wt.BAG:
        r.take("H"), r.take("H")
    out = {}
    for _ in range(r.take("H")):
        slot = r.take("H")
        template, uid = r.take("I"), body[r.at:r.at + 8].hex()
        r.at += 8
        r.take("H")
        name, _kind, level = r.text(), r.take("B"), r.take("B")
        r.at += 1 + 2 + 2 + 2 + 4 + 4 + 2 + 4 + 2 + 1
        out[name] = (template, level, uid, slot)
    return out


BAG_DETAIL, WORN, ORDER_ITEM = 0x2509, 0x2800, 0x400E


def detail_level(body, at=0):
    """The required level of the detail record at `at` (the i16 after its
    template, icon, name and count)."""
    after = wt.wd_string(body, at + 6)[1]
    return struct.unpack_from("<h", body, after + 2)[0]


def bag_detail_level(client, uid, slot):
    (flag, body), = of(client.ask(BAG_DETAIL, struct.pack("<H", slot) + bytes.fromhex(uid)), BAG_DETAIL + 1)
    return None if flag else detail_level(body)


def level_faults(w):
    """The sample's pieces carry the level their template asks, the same
    in the bag's and worn list's records, the bag detail, the market's
    listing and the purchase order's item detail."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    bag, worn = bag_records(aster), bag_records(aster, WORN)
    for name, level in (("Ember Blade", 10), ("Plain Coat", 10), ("Ruby", 0), ("Healing Potion", 0)):
        _template, got, uid, slot = bag.get(name, (None, None, None, None))
        shown = bag_detail_level(aster, uid, slot) if uid else None
        if got != level or shown != (level if level else -1):
            faults.append("the bag's %s carries level %s, its detail %s; want %d" % (name, got, shown, level))
    if [worn.get(n, (0, None))[1] for n in ("Iron Sword", "Leather Vest")] != [1, 1]:
        faults.append("the worn pieces carry the levels %s" % {n: v[1] for n, v in worn.items()})
    # Above level 10 a piece's pop-up offers no ENHANCE.
    high = {n: v[1] for n, v in list(bag.items()) + list(worn.items()) if v[1] > 10}
    if high:
        faults.append("pieces past the enhancement's level: %s" % high)
    # The blade listed: its level column in another's search.
    uid = bag["Ember Blade"][2]
    if wm.publish(aster, uid) != (0, None):
        faults.append("Aster's blade was not listed")
    rows = wm.search(lark, "Ember")
    at = rows.find(text("Aster") + struct.pack("<I", wm.PRICE))
    shown = rows[at + len(text("Aster")) + 4] if at >= 0 else None
    if shown != 10:
        faults.append("Lark's search shows Aster's blade at level %s" % shown)
    # The purchase order's item: u32 held, u32 most, then the detail.
    (flag, body), = of(lark.ask(ORDER_ITEM, wm.NPC + struct.pack("<I", 1201)), ORDER_ITEM + 1)
    level = detail_level(body, 8) if not flag else None
    if level != 10:
        faults.append("the purchase order's blade asks level %s" % level)
    aster.close()
    lark.close()
    return faults


PUT_ON = 0x2802


def wear_faults(w):
    """The Ember Blade asks level 10: at level 9 Lark is refused with why
    and his bag, worn list and power stay as they were; at 10 he wears it."""
    faults = []
    lark = wt.enter(w, "sample2", LARK)
    for level in (9, 10):
        lark.link.state.set_level(level)
        bag, worn, power = bag_records(lark), bag_records(lark, WORN), wh.power(lark)
        if "Ember Blade" not in bag:
            faults.append("at level %d the blade is not in the bag" % level)
            break
        _template, asks, uid, slot = bag["Ember Blade"]
        got = of(lark.ask(PUT_ON, struct.pack("<H", slot) + bytes.fromhex(uid)), PUT_ON + 1)
        now = bag_records(lark), bag_records(lark, WORN), wh.power(lark)
        if level < asks:
            want = [(1, text(world_items.TOO_LOW_TEXT % asks))]
            if got != want or now != (bag, worn, power):
                faults.append("at level %d the put-on answered %s; bag, worn and power %s, were %s" % (
                    level, got, now, (bag, worn, power)))
        elif got != [(0, b"")] or "Ember Blade" in now[0] or "Ember Blade" not in now[1]:
            faults.append("at level %d the put-on answered %s; the blade in the bag %s, worn %s" % (
                level, got, "Ember Blade" in now[0], "Ember Blade" in now[1]))
    lark.close()
    return faults


def main():
    faults = wd.each_world((foe_time_faults, joiner_rank_faults, rights_faults), lambda: wh.World(wt.ROSTER_FLAGS))
    faults += wd.each_world((join_leave_faults, outsider_roster_faults),
                            lambda: wh.World(wt.ROSTER_FLAGS + ("legion_npc",)))
    faults += wd.each_world((commander_stays_faults,), lambda: wh.World(wt.ROSTER_FLAGS + ("legion_commander",)))
    # With the gems the Plain Coat's detail is its recipe.
    faults += wd.each_world((level_faults, wear_faults), lambda: wh.World(wm.FLAGS + ("gems",)))
    return wd.printed(faults, "two windows agree: a foe's time, a joiner's rank and rights, a piece's level")


if __name__ == "__main__":
    sys.exit(main())
