"""The live sample world's soul skill tree, soul stone and Aries' stars,
played over a loopback connection as the client plays them: a soul skill
learned takes its soul experience once and stands a level up in the tree
and its detail; one not learnable, at its peak or costing more than is left
is refused with why and moves nothing. A star raised takes its gold and
diamonds once and stands a level up in the constellation and its detail;
one at its peak is refused, nothing taken. A stone's refresh dropped by
closing unsaved leaves the current lines as they were and no refresh to
save; one saved makes the refreshed lines the current ones. The sealed
slot unsealed takes its soul dust once (short of it: the diamonds the
offer names, once) and stays open; an open slot's unseal is refused,
nothing taken. A divining the pack has no room for says how many more
it holds, and takes nothing; the junk sold pays the gold its detail names,
once. The account's tree, stars and stone are as it left them
after a map change and a login again; another account has its own."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_soul as soul  # noqa: E402
import world_state  # noqa: E402

MAP_READY, MONEY = 0x3417, 0x350C
TREE, NODE, RAISE = 0x3380, 0x3384, 0x3382
STARS, STAR, STAR_RAISE = 0x7A03, 0x7A05, 0x7A07
DETAIL, REFRESH, PAID_REFRESH, SAVE, CLOSE = 0x6702, 0x6706, 0x6711, 0x6708, 0x670E
UNSEAL, PAID_UNSEAL = 0x6704, 0x6712
DIVINE, SELL = 0x6100, 0x6108
GOLD, DIAMONDS = world_state.CURRENCY_KIND["gold"], world_state.CURRENCY_KIND["diamonds"]
BLAZE, FLARE, WARD, EMBER = 603, 602, 604, 601
FLEECE, HOOF = 102, 103
of = wh.of


class World(wh.World):
    """The live sample world with the soul menu, on a port of its own."""

    def __init__(self):
        self.script = world.world_script(1, still=False, soul=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


class Reader:
    def __init__(self, body):
        self.body, self.at = body, 0

    def take(self, fmt):
        value = struct.unpack_from("<" + fmt, self.body, self.at)
        self.at += struct.calcsize("<" + fmt)
        return value[0] if len(value) == 1 else value

    def text(self):
        n = self.take("H")
        out = self.body[self.at:self.at + n].decode("utf-8")
        self.at += n + 1
        return out


def paid(frames):
    out = {}
    for _f, body in of(frames, MONEY):
        kind, delta = struct.unpack_from("<Bi", body)
        out[kind] = out.get(kind, 0) + delta
    return out


def tree(client):
    """(soul experience, {node id: level})."""
    (_f, body), = of(client.ask(TREE), TREE + 1)
    r = Reader(body)
    exp, _full, _columns, _rows, n = r.take("IIBBI")
    levels = {}
    for _ in range(n):
        _c, _r, node = r.take("BBI")
        r.text()
        _icon, level, _top, _before, _learn = r.take("HBBIB")
        levels[node] = level
    return exp, levels


def node(client, node_id):
    """(level, the next level's cost) its detail names."""
    (_f, body), = of(client.ask(NODE, struct.pack("<I", node_id)), NODE + 1)
    r = Reader(body)
    for _ in range(3):
        r.text()
    _v, _n, level, _top, _id, _icon, _z, cost = r.take("BBBBIHBI")
    return level, cost


def said(body):
    return Reader(body).text()


def tree_faults(client):
    faults = []
    exp, levels = tree(client)
    cost = node(client, BLAZE)[1]
    frames = client.ask(RAISE, struct.pack("<I", BLAZE))
    (flag, body), = of(frames, RAISE + 1)
    now_exp, now = tree(client)
    if flag != 0 or said(body) != soul.UPGRADED or now_exp != exp - cost or now != {**levels, BLAZE: 1} \
            or node(client, BLAZE) != (1, 200) or of(frames, MONEY):
        faults.append("Blaze learned answered flag %d, left %d soul experience of %d (cost %d), levels %s, detail %s"
                      % (flag, now_exp, exp, cost, now, node(client, BLAZE)))
    for skill, why in ((FLARE, soul.NO_SOUL_EXP), (WARD, soul.NOT_LEARNABLE), (EMBER, soul.SKILL_PEAK),
                       (999, soul.NOT_A_SOUL_SKILL)):
        before = tree(client)
        (flag, body), = of(client.ask(RAISE, struct.pack("<I", skill)), RAISE + 1)
        if flag == 0 or said(body) != why or tree(client) != before:
            faults.append("soul skill %d raised answered flag %d, %r (wanted %r)" % (skill, flag, said(body), why))
    return faults


def aries(client):
    """{star id: level} of Aries' lit stars."""
    (_f, body), = of(client.ask(STARS, struct.pack("<I", 0)), STARS + 1)
    r = Reader(body)
    _c, _opened, n = r.take("III")
    out = {}
    for _ in range(n):
        star, state = r.take("IB")
        if state == 1:
            out[star] = r.take("I")
        else:
            r.text()
    return out


def star(client, star_id):
    (_f, body), = of(client.ask(STAR, struct.pack("<II", 1, star_id)), STAR + 1)
    r = Reader(body)
    r.text()
    return r.take("I")


def star_faults(client):
    faults = []
    before = aries(client)
    gold, diamonds = soul.STAR_DETAILS[FLEECE][3:5]
    frames = client.ask(STAR_RAISE, struct.pack("<II", 1, FLEECE))
    (flag, _b), = of(frames, STAR_RAISE + 1)
    if flag != 0 or paid(frames) != {GOLD: -gold, DIAMONDS: -diamonds} or aries(client) != {**before, FLEECE: 4} \
            or star(client, FLEECE) != 4:
        faults.append("Fleece raised answered flag %d, took %s, shows %s and %d" % (
            flag, paid(frames), aries(client), star(client, FLEECE)))
    before = aries(client)
    frames = client.ask(STAR_RAISE, struct.pack("<II", 1, HOOF))
    (flag, body), = of(frames, STAR_RAISE + 1)
    if flag == 0 or said(body) != soul.PEAK or paid(frames) or aries(client) != before:
        faults.append("Hoof at its peak raised answered flag %d, took %s" % (flag, paid(frames)))
    return faults


def attributes(r):
    out = []
    for _ in range(r.take("I")):
        slot = r.take("H")
        name = r.text()
        r.take("I")
        value = r.text()
        state, _quality = r.take("HH")
        out.append((slot, name, value, state))
    return out


def first_stone(client):
    """The first stone's detail, read up to its lines."""
    (_f, body), = of(client.ask(DETAIL, struct.pack("<H", 1)), DETAIL + 1)
    r = Reader(body)
    r.take("HI")
    r.text()
    r.take("I")
    return r


def stone(client):
    """(current lines, refreshed lines) of the first stone."""
    r = first_stone(client)
    return attributes(r), attributes(r)


def dust(client):
    """The soul dust the first stone's detail says the account owns."""
    r = first_stone(client)
    attributes(r)
    attributes(r)
    r.take("I")
    return r.take("HH")[1]


def unseal(client, slot, paying=False):
    """(flag, what it took: {currency: delta}, the soul dust then)."""
    frames = client.ask(PAID_UNSEAL if paying else UNSEAL, struct.pack("<HH", 1, slot))
    (flag, _b), = of(frames, UNSEAL + 1)
    return flag, paid(frames), dust(client)


def sealed(client):
    return [line[3] for line in stone(client)[0]] == [soul.OPEN, soul.OPEN, 0]


def unseal_faults(client, short):
    """On a fresh account: the third slot unsealed for its dust (`short`:
    the dust spent on a refresh first, then for diamonds), once."""
    faults = []
    if short:
        client.ask(REFRESH, struct.pack("<HH", 1, 0))
        client.ask(CLOSE, struct.pack("<H", 1))
    start = dust(client)
    if not sealed(client):
        return ["a fresh account's stone reads %s" % (stone(client)[0],)]
    for slot in (1, 2):
        if unseal(client, slot) != (1, {}, start):
            faults.append("the open slot %d unsealed answered %s" % (slot, unseal(client, slot)))
    if short:
        got = unseal(client, 3)
        if got != (13, {}, start) or not sealed(client):
            faults.append("the unseal short of the dust answered %s" % (got,))
        got = unseal(client, 3, paying=True)
        if got != (0, {DIAMONDS: -soul.UNSEAL_PRICE}, start):
            faults.append("the unseal for diamonds answered %s" % (got,))
    else:
        got = unseal(client, 3)
        if got != (0, {}, start - soul.UNSEAL_DUST):
            faults.append("the unseal with %d dust answered %s" % (start, got))
    left = dust(client)
    if [line[3] for line in stone(client)[0]] != [soul.OPEN] * 3:
        faults.append("the slot unsealed reads %s" % (stone(client)[0],))
    for paying in (False, True):
        if unseal(client, 3, paying) != (1, {}, left):
            faults.append("the slot unsealed again%s answered %s" % (" for diamonds" if paying else "",
                                                                    unseal(client, 3, paying)))
    return faults


def stone_faults(client):
    faults = []
    current, refreshed = stone(client)
    if refreshed:
        return ["the first stone begins with a refresh to save"]
    (flag, _b), = of(client.ask(REFRESH, struct.pack("<HH", 1, 0)), REFRESH + 1)
    now, fresh = stone(client)
    if flag != 0 or now != current or len(fresh) != 3:
        faults.append("a refresh answered flag %d, the current lines %s, refreshed %s" % (flag, now, fresh))
    (flag, _b), = of(client.ask(CLOSE, struct.pack("<H", 1)), CLOSE + 1)
    if flag != 0 or stone(client) != (current, []):
        faults.append("a refresh dropped leaves %s" % (stone(client),))
    # The dust is spent: the next refresh asks for diamonds.
    (flag, _b), = of(client.ask(REFRESH, struct.pack("<HH", 1, 0)), REFRESH + 1)
    frames = client.ask(PAID_REFRESH, struct.pack("<HH", 1, 0))
    _now, fresh = stone(client)
    if flag != 11 or paid(frames) != {DIAMONDS: -soul.REFRESH_PRICE} or len(fresh) != 3:
        faults.append("a refresh short of the dust answered flag %d, paid %s" % (flag, paid(frames)))
    client.ask(SAVE, struct.pack("<H", 1))
    saved = [(slot, name, value, soul.OPEN) for slot, name, value, _s in fresh]
    if stone(client) != (saved, []):
        faults.append("a saved refresh leaves %s, wanted %s" % (stone(client), saved))
    return faults


def divine(client, times):
    """The divining's flag, its refusal's text and what it took."""
    frames = client.ask(DIVINE, bytes([times]))
    (flag, body), = of(frames, DIVINE + 1)
    return flag, said(body) if flag else "", paid(frames)


def junk_sale_faults(client):
    """SELL JUNK: every white card of the pack for the gold its detail
    names; then there is none left to pay for."""
    faults = []
    want = sum(soul.junk_value(c) for c in soul.PACK_CARDS)
    for n, value in ((1, want), (2, 0)):
        frames = client.ask(SELL, struct.pack("<Q", 0))
        (flag, _body), = of(frames, SELL + 1)
        if flag or paid(frames).get(GOLD, 0) != value:
            faults.append("junk sale %d: flag %d, paid %s (wanted %d gold)" % (n, flag, paid(frames), value))
    return faults


def divining_faults(client):
    """Nine cards of twelve: one fits, five do not (room for two), then two
    more fill the pack and another is refused as full."""
    faults = []
    for times, want in ((1, ""), (5, "The card pack has room for 2 more."), (1, ""), (1, ""),
                        (1, "The card pack is full.")):
        flag, text, took = divine(client, times)
        if (flag != 0) != bool(want) or text != want or (want and took):
            faults.append("divining %d: flag %d, %r, took %s (wanted %r)" % (times, flag, text, took, want))
    return faults


def main():
    faults = []
    w = World()
    try:
        client, _arrival = w.login("sample1")
        faults += tree_faults(client)
        faults += star_faults(client)
        faults += stone_faults(client)
        faults += divining_faults(client)
        faults += junk_sale_faults(client)
        left = (tree(client), aries(client), stone(client))
        client.ask(MAP_READY)
        for when, c in (("after a map change", client), ("after a login again", None)):
            if c is None:
                client.close()
                c, _arrival = w.login("sample1")
            if (tree(c), aries(c), stone(c)) != left:
                faults.append("%s the tree, stars and stone are %s, the account left %s" % (
                    when, (tree(c), aries(c), stone(c)), left))
        c.close()
        other, _arrival = w.login("sample2")
        if tree(other)[0] != soul.SOUL_EXP or aries(other)[FLEECE] != 3 or stone(other)[1]:
            faults.append("another account finds the first one's tree, stars or stone")
        faults += unseal_faults(other, False)
        other.close()
        third, _arrival = w.login("sample3")
        faults += unseal_faults(third, True)
        left = (stone(third), dust(third))
        third.close()
        third, _arrival = w.login("sample3")
        if (stone(third), dust(third)) != left:
            faults.append("after a login again the stone unsealed reads %s, it was left %s" % (
                (stone(third), dust(third)), left))
        third.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "each soul skill learned and star raised paid once and kept, each "
                                              "refusal moving nothing; a stone's refresh dropped or saved as asked, its "
                                              "slot unsealed once for its cost")


if __name__ == "__main__":
    sys.exit(main())
