"""The live sample world's stable, played over a loopback connection as the
client plays it, holds together: a kept training roll moves the bars of
its page, the mount's bonuses and power in its record, once, for its gold;
a roll dropped moves nothing; an evolution takes its diamonds and
materials once and raises the quality, and the next is refused with why,
moving nothing; an inheritance pays once, raises the taker by the changes
its preview showed and spends the giver's bonuses, so a second passes
nothing and is refused; a new mount looked at or ridden is new no more,
after a login again too; the mount ridden is the one the list marks, kept
through a map change, and a login arrives on foot. What the player left
is listed again after a map change and a login again."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import game_server  # noqa: E402
import world  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test  # noqa: E402
import world_mounts  # noqa: E402
import world_state  # noqa: E402

LOGIN, ENTER, MAP_READY = 0x200E, 0x2006, 0x3417
LIST, RIDE, FIGURE, PAGE, TRAIN, KEEP, UPDATE = 0x6001, 0x6005, 0x6000, 0x6007, 0x6009, 0x600B, 0x6011
EVOLVE_PAGE, EVOLVE, PREVIEW, INHERIT, VIEWED = 0x6019, 0x601B, 0x6017, 0x6015, 0x6013
DUSK, ASH, CINDER = (m[0] for m in world_mounts.MOUNTS)
of = world_handovers_test.of


def mid(mount_id):
    return struct.pack("<Q", mount_id)


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def take(self, fmt):
        v = struct.unpack_from("<" + fmt, self.data, self.at)
        self.at += struct.calcsize("<" + fmt)
        return v if len(v) > 1 else v[0]

    def text(self):
        n = self.take("H")
        s = self.data[self.at:self.at + n].decode("utf-8")
        self.at += n + 1
        return s


def mounts(client):
    """{id: (level, riding, quality, attributes, bonuses, power, highest)} of the list."""
    (_flag, body), = of(client.ask(LIST), LIST + 1)
    r = Reader(body, 1)
    out = {}
    for _ in range(r.take("I")):
        mount_id, _name = r.take("Q"), r.text()
        r.take("HHH")
        level, riding, _seen = r.take("BBB")
        r.take("IIH")
        quality = r.take("B")
        attributes, bonuses = r.take("4H"), r.take("4H")
        out[mount_id] = (level, riding, quality, attributes, bonuses, r.take("I"), r.take("B"))
    return out


def unseen(client):
    """The ids of the listed mounts that carry the new mark."""
    (_flag, body), = of(client.ask(LIST), LIST + 1)
    r = Reader(body, 1)
    out = []
    for _ in range(r.take("I")):
        mount_id, _name = r.take("Q"), r.text()
        r.take("HHH")
        _level, _riding, seen = r.take("BBB")
        r.take("IIHB8HIB")
        if not seen:
            out.append(mount_id)
    return out


def new_mark_faults():
    """Cinder is new until it is looked at (a list row's tap) or ridden."""
    faults = []
    for how, kind in (("looked at", VIEWED), ("ridden", RIDE)):
        w = World()
        try:
            client, _arrival = w.login("sample1")
            before = unseen(client)
            client.ask(kind, mid(CINDER))
            now = unseen(client)
            client.close()
            later, _arrival = w.login("sample1")
            again = unseen(later)
            later.close()
            if before != [CINDER] or now or again:
                faults.append("Cinder %s: new %s, then %s, after a login again %s" % (how, before, now, again))
        finally:
            w.stop()
    return faults


def updated(frames):
    """{id: (level, quality, attributes, bonuses, power)} of the 0x6011 notices."""
    out = {}
    for _flag, body in of(frames, UPDATE):
        r = Reader(body)
        mount_id, level = r.take("Q"), r.take("B")
        r.take("II")
        attributes, bonuses, power, quality = r.take("4H"), r.take("4H"), r.take("I"), r.take("B")
        out[mount_id] = (level, quality, attributes, bonuses, power)
    return out


def paid(frames):
    """{currency kind: total delta} of the wallet's pushes."""
    out = {}
    for _flag, body in of(frames, world_state.MONEY_PUSH):
        kind, delta = struct.unpack_from("<Bi", body)
        out[kind] = out.get(kind, 0) + delta
    return out


GOLD, DIAMONDS = world_state.CURRENCY_KIND["gold"], world_state.CURRENCY_KIND["diamonds"]


class World(world_handovers_test.World):
    """The live sample world with the stable, on a port of its own."""

    def __init__(self):
        self.script = world.world_script(1, still=False, mounts=True)
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def bars(client, mount_id):
    (_flag, body), = of(client.ask(PAGE, mid(mount_id)), PAGE + 1)
    r = Reader(body)
    return tuple(r.text() and r.take("H") for _ in range(r.take("B")))


def training_faults(client, session):
    faults = []
    before = mounts(client)[ASH]
    page = bars(client, ASH)
    # A gold roll not kept (yet): paid once, nothing of the mount moved.
    frames = client.ask(TRAIN, bytes([1]) + mid(ASH))
    if of(frames, TRAIN + 1)[0][0] != 0 or paid(frames) != {GOLD: -world_mounts.PRICES[0]}:
        faults.append("a gold roll was not paid once: %s" % paid(frames))
    if updated(frames) or bars(client, ASH) != page or mounts(client)[ASH] != before:
        faults.append("a roll not kept moved the mount: %s" % (updated(frames),))
    # Kept: the bars, the bonuses and the power move by it, once.
    frames = client.ask(KEEP, mid(ASH))
    if updated(client.ask(KEEP, mid(ASH))):
        faults.append("a roll was kept twice")
    client.ask(TRAIN, bytes([1]) + mid(ASH))
    want_bars = tuple(min(100, max(0, v + c)) for v, c in zip(page, world_mounts.ROLL_1))
    want_bonuses = tuple(max(0, b + (a - p)) for b, a, p in zip(before[4], want_bars, page))
    want_power = before[5] + sum(want_bonuses) - sum(before[4])
    after = mounts(client)[ASH]
    if bars(client, ASH) != want_bars or after[4] != want_bonuses or after[5] != want_power:
        faults.append("a kept roll left bars %s bonuses %s power %d, wanted %s %s %d" % (
            bars(client, ASH), after[4], after[5], want_bars, want_bonuses, want_power))
    if updated(frames).get(ASH, (0, 0, 0, 0, 0))[3:] != (want_bonuses, want_power):
        faults.append("the keep's notice says %s" % (updated(frames),))
    # A roll at the maximum changes nothing past it: the page's new totals
    # are what a keep leaves.
    data = world_mounts._session(session)
    data["bars"][str(ASH)][0] = world_mounts.MAXIMUM - 1
    frames = client.ask(TRAIN, bytes([3]) + mid(ASH))
    r = Reader(of(frames, TRAIN + 1)[0][1])
    totals = [r.text() and sum(r.take("Hh")) for _ in range(r.take("B"))]
    if max(totals) > world_mounts.MAXIMUM or tuple(totals) != bars(client, ASH):
        faults.append("a master's roll near the maximum showed %s, left %s" % (totals, bars(client, ASH)))
    data["bars"][str(ASH)][:] = list(want_bars)
    after = mounts(client)[ASH]
    # Short of gold (1000 at the start, 1000 spent): refused, nothing taken.
    frames = client.ask(TRAIN, bytes([1]) + mid(ASH))
    if of(frames, TRAIN + 1)[0][0] == 0 or paid(frames) or mounts(client)[ASH] != after:
        faults.append("a roll without the gold was not refused cleanly")
    return faults


def evolution_faults(client):
    faults = []
    before = mounts(client)[DUSK]
    (_f, page), = of(client.ask(EVOLVE_PAGE, mid(DUSK)), EVOLVE_PAGE + 1)
    r = Reader(page, 8)
    now, after, _gold, diamonds, n = r.take("BBIII")
    owned = [r.take("IIIBI")[1] for _ in range(n)]
    if (now, after, diamonds) != (before[2], before[2] + 1, world_mounts.LIVE_EVOLVE_DIAMONDS):
        faults.append("the evolution page shows %s" % ((now, after, diamonds),))
    frames = client.ask(EVOLVE, mid(DUSK))
    notice = updated(frames).get(DUSK)
    if of(frames, EVOLVE + 1)[0][0] != 0 or paid(frames) != {DIAMONDS: -diamonds}:
        faults.append("the evolution was not done for its diamonds once: %s" % of(frames, EVOLVE + 1))
    if notice is None or notice[1] != before[2] + 1 or notice[4] != before[5] + world_mounts.EVOLVE_POWER:
        faults.append("the evolution's notice says %s" % (notice,))
    (_f, page), = of(client.ask(EVOLVE_PAGE, mid(DUSK)), EVOLVE_PAGE + 1)
    r = Reader(page, 8 + 14)
    left = [r.take("IIIBI")[1] for _ in range(n)]
    needed = [m[2] for m in world_mounts.MATERIALS]
    if left != [o - k for o, k in zip(owned, needed)]:
        faults.append("the materials went from %s to %s, %s taken" % (owned, left, needed))
    # Short of the materials now: refused with why, nothing moved.
    kept = mounts(client)
    frames = client.ask(EVOLVE, mid(DUSK))
    refusal = of(frames, EVOLVE + 1)
    if not refusal or refusal[0][0] == 0 or "Not enough" not in Reader(refusal[0][1]).text() or paid(frames) or \
            updated(frames) or mounts(client) != kept:
        faults.append("an evolution short of its materials was not refused cleanly: %s" % refusal)
    return faults


def top_stage_faults():
    """At its top stage a mount is refused with why, on a world of its own."""
    state = world_state.WorldState(world.world_script(1, still=False, mounts=True)["world_state"],
                                   conn=world_details_test.Wire())
    state.live = True
    data = world_mounts._session(state)
    data["mounts"][2][10] = data["mounts"][2][14]
    world_mounts._evolve(state, b"\0" * 12 + mid(CINDER), EVOLVE + 1)
    (_k, flag, body), = state.conn.frames
    if flag == 0 or "top stage" not in Reader(body).text() or state.wallet["diamonds"] != 444:
        return ["an evolution at the top stage was not refused cleanly"]
    return []


def inheritance_faults(client, state):
    faults = []
    # The training spent the gold: the world's wallet topped up as a sale would.
    state.wallet["gold"] = 1500
    before = mounts(client)
    giver, taker = before[DUSK], before[CINDER]
    (_f, body), = of(client.ask(PREVIEW, mid(DUSK) + mid(CINDER)), PREVIEW + 1)
    r = Reader(body)
    options = []
    for _ in range(r.take("I")):
        _kind, gold, diamonds = r.take("BII")
        options.append((gold, diamonds, r.take("4h")))
        r.text()
    gold, diamonds, changes = options[0]
    if list(changes) != [b // 2 for b in giver[4]]:
        faults.append("the preview's changes %s are not half the giver's bonuses %s" % (changes, giver[4]))
    frames = client.ask(INHERIT, bytes([1]) + mid(DUSK) + mid(CINDER))
    if of(frames, INHERIT + 1)[0][0] != 0 or paid(frames) != {GOLD: -gold}:
        faults.append("the inheritance was not paid once: %s" % paid(frames))
    after = mounts(client)
    want_taker = tuple(v + c for v, c in zip(taker[3], changes))
    if after[CINDER][3] != want_taker or after[CINDER][5] != taker[5] + sum(changes):
        faults.append("the taker became %s, wanted %s" % (after[CINDER], want_taker))
    if any(after[DUSK][4]) or after[DUSK][5] != giver[5] - sum(giver[4]):
        faults.append("the giver kept %s" % (after[DUSK],))
    if set(updated(frames)) != {DUSK, CINDER}:
        faults.append("the inheritance told %s" % sorted(updated(frames)))
    # Passed on once: a second finds nothing and is refused.
    frames = client.ask(INHERIT, bytes([1]) + mid(DUSK) + mid(CINDER))
    if of(frames, INHERIT + 1)[0][0] == 0 or paid(frames) or mounts(client) != after:
        faults.append("a second inheritance was not refused cleanly")
    return faults


def riding_faults(client):
    faults = []
    for mount_id, horse in ((CINDER, world_mounts.MOUNTS[2][3]), (CINDER, 0), (ASH, world_mounts.MOUNTS[1][3])):
        frames = client.ask(RIDE, mid(mount_id))
        figure = [struct.unpack_from("<IH", b)[1] for _f, b in of(frames, FIGURE)]
        ridden = [m for m, v in mounts(client).items() if v[1] == 1]
        if figure != [horse] or ridden != ([mount_id] if horse else []):
            faults.append("a ride of %x showed horse %s with %s ridden" % (mount_id, figure, ridden))
    return faults


def session(w):
    """The world of the newest login."""
    return w.server.connections[-1].state


def main():
    faults = top_stage_faults() + new_mark_faults()
    w = World()
    try:
        client, _arrival = w.login("sample1")
        if any(v[1] for v in mounts(client).values()):
            faults.append("the hero arrives riding")
        faults += training_faults(client, session(w)) + evolution_faults(client) + inheritance_faults(client, session(w))
        faults += riding_faults(client)
        # Back from the role selection on the same connection: the role
        # information puts the hero on foot, and so does the stable.
        ridden = mounts(client)
        client.ask(ENTER)
        client.ask(MAP_READY)
        if mounts(client) != {k: v[:1] + (0,) + v[2:] for k, v in ridden.items()}:
            faults.append("entered again from the role selection, the stable lists %s ridden"
                          % [k for k, v in mounts(client).items() if v[1]])
        faults += riding_faults(client)
        left = mounts(client)
        client.ask(MAP_READY)
        if mounts(client) != left:
            faults.append("after a map change the stable lists %s, the player left %s" % (mounts(client), left))
        client.close()
        later, _arrival = w.login("sample1")
        on_foot = {k: v[:1] + (0,) + v[2:] for k, v in left.items()}
        if mounts(later) != on_foot:
            faults.append("after a login again the stable lists %s, wanted %s on foot" % (mounts(later), on_foot))
        later.close()
    finally:
        w.stop()
    return world_details_test.printed(faults, "the stable's training, evolution, inheritance and riding hold together")


if __name__ == "__main__":
    sys.exit(main())
