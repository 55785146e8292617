"""The hero's windows in the sample world, played over a loopback connection
as the client plays them: the details list shows the attribute page's
figures (hit points, mana, attack, magic, crits, armour, warding, level);
an emblem's upgrade takes its price once (told by the wallet's push) and
raises the level the screen shows next (Spark's Wing, not learned at
first, is learned so, and cannot be put into use before), and its being
put into or taken out of use stays; a refused emblem request takes and moves nothing; the
emblems and the automatic fight's saved settings are as the account left
them after a map change and a login again. The profession offer follows
the connection's first attribute page only. A profession change to a path the
offer gives takes its price once and names the new profession on the map,
on the attribute page and in the role list after a login again; one to the
role's own profession, to a path not offered or short of the gold is
refused with why and takes nothing; its question (the content's warning
text 228, which the path window fills with the path's name only) names
the price the world takes, so no gold goes unannounced. The automatic fight's potion list and
each potion's pop-up tell the bag's count of it, its price and whether it
sells, as the bag's own detail does. The skill tree's closed row opens at
a level above every sample role's, so its cover never names a level the
hero has passed. The emblems' upgrade cooldown runs on the world's clock:
an opening after it ran out (the screen closed meanwhile) tells none left,
not its whole length again."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import character  # noqa: E402
import world_avatar  # noqa: E402
import world_autofight  # noqa: E402
import world_character  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_skills  # noqa: E402
import world_state  # noqa: E402

ATTRIBUTES, DETAILS, MAP_READY, MONEY = 0x3500, 0x3521, 0x3417, 0x350C
# warning.txt's question the path window asks before it sends a change.
CHANGE_QUESTION = 228
CHANGE, CHANGED, ROLE_LIST = 0x2731, world_character.PROFESSION_CHANGED, 0x2002
ASTER = 1001
EMBLEMS, TIP, EQUIP, REMOVE, UPGRADE = 0x3320, 0x3322, 0x3324, 0x3326, 0x3328
AUTO_QUERY, AUTO_SAVE = world_autofight.SETTINGS_QUERY, world_autofight.SAVE
SLASH, SPARK, FANG, WING, EYE = 101, 201, 11, 12, 13
of = wh.of


def string(body, at):
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode("utf-8"), at + 2 + n + 1


def page(client):
    """The attribute page's figures: (hp, mp, level, attack, magic, armour,
    warding, crit, magic crit)."""
    (_f, body), = of(client.ask(ATTRIBUTES), ATTRIBUTES + 1)
    at = 0
    for _ in range(5):
        _s, at = string(body, at)
    at += 12
    hp, mp, level = struct.unpack_from("<IIH", body, at)
    at += 10 + 4 + 8
    a0, a1, m0, m1, armour, warding, crit, mcrit = struct.unpack_from("<IIIIIIHH", body, at)
    return hp, mp, level, (a0, a1), (m0, m1), armour, warding, crit, mcrit


def page_profession(client):
    (_f, body), = of(client.ask(ATTRIBUTES), ATTRIBUTES + 1)
    at = 0
    for _ in range(5):
        _s, at = string(body, at)
    at += 12 + 4 + 4 + 2 + 4 + 8 + 24 + 8 + 4
    _poxx, at = string(body, at)
    return body[at]


def listed_profession(client, role):
    """The role's profession in the role list."""
    (_f, body), = of(client.ask(ROLE_LIST), ROLE_LIST + 1)
    at = 2
    for _ in range(struct.unpack_from("<H", body)[0]):
        rid, _nation, profession = struct.unpack_from("<IBB", body, at)
        if rid == role:
            return profession
        at += 4 + 3 + 2
        for _s in range(2):
            _t, at = string(body, at)
        at += 17
        _t, at = string(body, at)
        at += 33
        _t, at = string(body, at)
    return None


def change_faults(client):
    """Aster, a Fighter on path 2: path 3 taken once; her own, another
    class's and a change short of the gold refused."""
    faults = []
    for code, why in ((2, world_character.ALREADY_YOURS), (12, world_character.NOT_OFFERED)):
        frames = client.ask(CHANGE, bytes([code]))
        (flag, body), = of(frames, CHANGE + 1)
        if flag == 0 or string(body, 0)[0] != why or of(frames, MONEY) or of(frames, CHANGED) or page_profession(client) != 2:
            faults.append("a change to %d answered flag %d, %r (wanted %r)" % (code, flag, body, why))
    frames = client.ask(CHANGE, b"\3")
    (flag, _b), = of(frames, CHANGE + 1)
    took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == 4)
    named = [struct.unpack_from("<IB", b) for _f, b in of(frames, CHANGED)]
    if flag != 0 or took != world_character.CHANGE_GOLD or named != [(ASTER, 3)] or page_profession(client) != 3:
        faults.append("a change to 3 answered flag %d, took %d gold, named %s, the page %d" % (
            flag, took, named, page_profession(client)))
    return faults


def question_faults():
    """The path window's question before a change names what it costs."""
    question = character.texts()["warning.txt"][CHANGE_QUESTION]
    price = "%d gold" % world_character.CHANGE_GOLD
    if price not in question:
        return ["the change's question %r does not name its price, %s" % (question, price)]
    return []


def details(client):
    (_f, body), = of(client.ask(DETAILS), DETAILS + 1)
    v = struct.unpack_from("<22I", body)
    return v[0], v[1], v[21], (v[4], v[5]), (v[6], v[7]), v[13], v[14], v[8], v[9]


def emblems(client, skill):
    """(skill shown, its value, {emblem id: (state, level)})."""
    (flag, body), = of(client.ask(EMBLEMS, struct.pack("<I", skill)), EMBLEMS + 1)
    assert flag == 0
    n = struct.unpack_from("<H", body)[0]
    at = 2 + 6 * n
    shown = struct.unpack_from("<I", body, at)[0]
    _name, at = string(body, at + 4)
    _caption, at = string(body, at + 2)
    value = struct.unpack_from("<H", body, at)[0]
    _text, at = string(body, at + 2)
    count = struct.unpack_from("<H", body, at + 4)[0]
    at += 6
    rows = {}
    for _ in range(count):
        eid = struct.unpack_from("<I", body, at)[0]
        _name, at = string(body, at + 4)
        state = body[at + 4]
        _desc, at = string(body, at + 9)
        rows[eid] = (state, body[at])
        at += 10
    return shown, value, rows


def asked(client, kind, skill, emblem):
    """(flag, body, gold the wallet's pushes took)."""
    frames = client.ask(kind, struct.pack("<II", skill, emblem))
    (flag, body), = of(frames, kind + 1)
    took = sum(-struct.unpack_from("<i", b, 1)[0] for _f, b in of(frames, MONEY) if b[0] == 4)
    return flag, body, took


def detail_faults(client):
    shown, listed = page(client), details(client)
    if shown != listed:
        return ["the details list %s, the attribute page %s" % (listed, shown)]
    return []


def emblem_faults(client):
    faults = []
    _s, value, rows = emblems(client, SLASH)
    level = rows[WING][1]
    price = world_skills.EMBLEM_GOLD * (level + 1)
    flag, body, took = asked(client, UPGRADE, SLASH, WING)
    _s, after, now = emblems(client, SLASH)
    if flag != 0 or took != price or now[WING][1] != level + 1 or after != value + world_avatar.EMBLEM_VALUE_STEP \
            or body[-(2 + len(b"Slash grows with every emblem.") + 1) - 1] != after:
        faults.append("Wing's upgrade answered flag %d, took %d gold (wanted %d), shows level %d (wanted %d), "
                      "power %d (wanted %d)" % (flag, took, price, now[WING][1], level + 1, after,
                                                value + world_avatar.EMBLEM_VALUE_STEP))
    for kind, emblem, why in ((UPGRADE, EYE, world_skills.EMBLEM_LOCKED), (EQUIP, EYE, world_skills.EMBLEM_LOCKED),
                              (EQUIP, FANG, world_skills.EMBLEM_IN_USE), (REMOVE, WING, world_skills.EMBLEM_NOT_IN_USE),
                              (UPGRADE, 99, world_skills.EMBLEM_UNKNOWN)):
        before = emblems(client, SLASH)
        flag, body, took = asked(client, kind, SLASH, emblem)
        if flag == 0 or took or string(body, 0)[0] != why or emblems(client, SLASH) != before:
            faults.append("0x%04x of emblem %d answered flag %d, took %d, said %r (wanted %r)" % (
                kind, emblem, flag, took, string(body, 0)[0] if flag else "", why))
    flag, body, _t = asked(client, EQUIP, SLASH, WING)
    _s, _v, now = emblems(client, SLASH)
    if flag != 0 or struct.unpack_from("<II", body) != (FANG, WING) or (now[FANG][0], now[WING][0]) != (1, 2):
        faults.append("Wing put into use answered flag %d, shows Fang %d and Wing %d" % (flag, now[FANG][0], now[WING][0]))
    (_f, tip), = of(client.ask(TIP, struct.pack("<I", SPARK)), TIP + 1)
    if string(tip, 0)[0] != "Spark":
        faults.append("Spark's emblem tip names %r" % string(tip, 0)[0])
    if emblems(client, SPARK)[2] != {e[0]: (e[3], e[6]) for e in world_skills.sample_rows(SPARK)}:
        faults.append("Spark's emblems moved with Slash's: %s" % emblems(client, SPARK)[2])
    # Spark's Wing, not learned: put into use refused, then learned for a
    # level's gold (LEARN sends the upgrade's request).
    flag, body, took = asked(client, EQUIP, SPARK, WING)
    if flag == 0 or took or string(body, 0)[0] != world_skills.EMBLEM_UNLEARNED:
        faults.append("Spark's unlearned Wing put into use answered flag %d, took %d" % (flag, took))
    flag, body, took = asked(client, UPGRADE, SPARK, WING)
    if flag != 0 or took != world_skills.EMBLEM_GOLD or emblems(client, SPARK)[2][WING] != (1, 1):
        faults.append("Spark's Wing learned answered flag %d, took %d gold (wanted %d), shows %s" % (
            flag, took, world_skills.EMBLEM_GOLD, emblems(client, SPARK)[2][WING]))
    return faults


def saved_settings(client):
    frames = client.ask(AUTO_QUERY)
    (_f, body), = of(frames, world_autofight.SETTINGS)
    return body


def potion_choices(client):
    """The automatic fight's potion list (0x5913): template -> count."""
    (_f, body), = of(client.ask(world_autofight.CHOICES, b"\0"), world_autofight.CHOICES + 1)
    rows, at = {}, 4
    for _ in range(struct.unpack_from("<I", body)[0]):
        item, count = struct.unpack_from("<II", body, at)
        _name, at = string(body, at + 8)
        rows[item] = count
        at += 5
    return rows


def potion_detail(client, item):
    """A potion's pop-up (0x5915): (count, sellable, price)."""
    (_f, body), = of(client.ask(world_autofight.DETAIL, struct.pack("<I", item)), world_autofight.DETAIL + 1)
    _name, at = string(body, 6)
    count, = struct.unpack_from("<H", body, at)
    sellable, timed = struct.unpack_from("<BxB", body, at + 5)
    price, = struct.unpack_from("<I", body, at + 8 + (4 if timed == 1 else 0))
    return count, sellable, price


def potion_faults(w, client):
    """The potion list and each potion's pop-up tell what the session's bag
    holds of it (count, price, whether it sells), also once a stack
    changed."""
    faults = []
    session = w.server.connections[-1].state

    def held(item):
        with session.lock:
            records = [r for r in session.bag if r[1].get("u32") == item]
            return (sum(r[3]["u16"] for r in records),
                    1 if records and records[0][12]["u32"] & 0x20 else 0, records[0][14]["u32"] if records else 0)

    for when in ("as the bag came", "after a stack changed"):
        rows = potion_choices(client)
        for item in (p[0] for p in world_autofight.POTIONS):
            count, sellable, price = held(item)
            if rows.get(item) != count:
                faults.append("%s the potion list shows %s of %d, the bag holds %d" % (when, rows.get(item), item, count))
            if potion_detail(client, item) != (count, sellable, price):
                faults.append("%s the pop-up of %d tells %s, the bag (count, sellable, price) %s" % (
                    when, item, potion_detail(client, item), (count, sellable, price)))
        with session.lock:
            for r in session.bag:
                if r[1].get("u32") == world_autofight.POTIONS[0][0]:
                    r[3] = {"u16": r[3]["u16"] - 1}
    return faults


def offer_faults():
    """With the offer on: the connection's first attribute page brings it,
    a later one none."""
    w = wh.World(("character",))
    try:
        client, _arrival = w.login("sample1")
        first, second = client.ask(ATTRIBUTES), client.ask(ATTRIBUTES)
        client.close()
        if (len(of(first, world_character.OFFER)), len(of(second, world_character.OFFER))) != (1, 0):
            return ["the first attribute page brought %d offers, the second %d" % (
                len(of(first, world_character.OFFER)), len(of(second, world_character.OFFER)))]
        return []
    finally:
        w.stop()


def tree_faults():
    import world_base
    import world_map
    highest = max([world_map.window_level()] + [role[4] for role in world_base.played_roles()])
    if world_skills.OPENS_THIRD <= highest:
        return ["the skill tree's closed row opens at level %d, below the level %d a sample role has" % (
            world_skills.OPENS_THIRD, highest)]
    return []


def shown_cooldown(state):
    """The cooldown an opening of the emblem screen tells (0x3321: tabs,
    the skill's id, name, icon, caption, value and text, then u32)."""
    state.conn.frames.clear()
    world_skills.emblem_op(state, "emblems", struct.pack("<I", 0), EMBLEMS + 1)
    (_kind, _flag, body), = state.conn.frames
    at = 2 + 6 * struct.unpack_from("<H", body)[0] + 4
    at = string(body, at)[1] + 2
    at = string(body, at)[1] + 2
    at = string(body, at)[1]
    return struct.unpack_from("<I", body, at)[0]


def cooldown_faults():
    speed = 200  # world seconds a second
    live = world_state.WorldState({"clock_speed": speed}, conn=world_details_test.Wire())
    faults = []
    first = shown_cooldown(live)
    if not world_avatar.EMBLEM_COOLDOWN - 5 <= first <= world_avatar.EMBLEM_COOLDOWN:
        faults.append("the first opening tells a cooldown of %d s, wanted about %d" % (first, world_avatar.EMBLEM_COOLDOWN))
    time.sleep(1.5 * world_avatar.EMBLEM_COOLDOWN / speed)
    later = shown_cooldown(live)
    if later != 0:
        faults.append("an opening after the cooldown ran out tells %d s left" % later)
    live.stopped.set()
    still = world_state.WorldState({}, conn=world_details_test.Wire())
    world_skills.emblem_op(still, "emblem finish", b"", 0x332B)
    if shown_cooldown(still) != 0:
        faults.append("after FINISH NOW an opening tells %d s left" % shown_cooldown(still))
    return faults


def main():
    faults = question_faults() + offer_faults() + tree_faults() + cooldown_faults()
    w = wh.World(("inventory", "bag"))
    try:
        client, _arrival = w.login("sample1")
        faults += detail_faults(client)
        faults += emblem_faults(client)
        faults += change_faults(client)
        faults += potion_faults(w, client)
        s = world_autofight.sample_settings()
        s.update(switches=(0, 1, 1), text="Away", pickup=(1, 0, 0, 0), entries=[(1, 35, 9002), (0, 70, 9001)])
        save = (struct.pack("<BBB", *s["switches"]) + world_autofight._string(s["text"])
                + struct.pack("<BBBB", *s["pickup"]) + b"".join(struct.pack("<BBI", *e) for e in s["entries"])
                + struct.pack("<BBBBB", *s["tail"]) + struct.pack("<BB", *s["last"]))
        client.ask(AUTO_SAVE, save)
        want = world_autofight.settings_body(s)
        left = emblems(client, SLASH)
        client.ask(MAP_READY)
        for when, c in (("after a map change", client), ("after a login again", None)):
            if c is None:
                client.close()
                c, _arrival = w.login("sample1")
            if emblems(c, SLASH) != left:
                faults.append("the emblems %s show %s, the account left %s" % (when, emblems(c, SLASH), left))
            if saved_settings(c) != want:
                faults.append("the automatic fight's settings %s are not the ones the account saved" % when)
            faults += detail_faults(c)
            if page_profession(c) != 3 or listed_profession(c, ASTER) != 3:
                faults.append("%s the page names profession %d, the role list %s" % (
                    when, page_profession(c), listed_profession(c, ASTER)))
        session = w.server.connections[-1].state
        with session.lock:
            session.wallet["gold"] = world_character.CHANGE_GOLD - 1
        frames = c.ask(CHANGE, b"\2")
        (flag, body), = of(frames, CHANGE + 1)
        if flag == 0 or string(body, 0)[0] != world_character.NO_GOLD or of(frames, MONEY) or page_profession(c) != 3:
            faults.append("a change short of the gold answered flag %d, %r" % (flag, body))
        c.close()
        other, _arrival = w.login("sample2")
        if saved_settings(other) != world_autofight.settings_body(world_autofight.sample_settings()):
            faults.append("another account finds the first one's automatic fight settings")
        if emblems(other, SLASH)[2] != {e[0]: (e[3], e[6]) for e in world_avatar.EMBLEMS}:
            faults.append("another account finds the first one's emblems")
        other.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "the details agree with the attribute page; the emblems and the "
                                              "automatic fight's settings are the account's, each upgrade and profession change paid once")


if __name__ == "__main__":
    sys.exit(main())
