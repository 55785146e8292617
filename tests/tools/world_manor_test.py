"""The manor holds together as one world: a seed sown leaves the seeds
held once and its crop keeps its time through a login again; a harvest
brings its crops into the bag once (none into a full bag), the field empty
after it and a second harvest refused; the game's score takes time off the
growing fields once for each game entered; a friend's fields are watered
once, a login again too; a free play spent comes back when its restore
time has run, through a login again too."""

import copy
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_inventory  # noqa: E402
import world_manor  # noqa: E402
import world_state  # noqa: E402

HARVEST, NOW = 1, 3
SUNWHEAT, DEWMELON_SEED = 5211, 5204


counts = wd.bag_counts


def plant(state, index):
    return state.modules["world_manor"]["fields"][str(index)].get("plant")


def remaining(state, index):
    p = plant(state, index)
    return world_manor._remaining(state, p) if p else None


class Conn(wd.Wire):
    """A session's connection that runs a request's actions as the server
    does: only those whose body and state conditions let them, their "then"
    actions after them."""

    state = None

    def run_actions(self, actions, request_type, request):
        for a in actions:
            if not game_server.body_matches(a, request) or not self.state.allows(a):
                continue
            if a.get("do") == "world":
                self.state.run(a, request_type, request)
            elif a.get("do") == "success":
                self.frames.append((int(a["type"], 0), a.get("flag", 0),
                                    game_server.encode_body(a.get("body"), request, self.state)))


def answer(state, script, request_type, body):
    """The frames one request sets off: (type, flag, body) each."""
    state.conn.frames.clear()
    state.conn.run_actions(script["replies"][request_type], int(request_type, 0), b"\0" * wd.HEADER + body)
    return list(state.conn.frames)


def ask(state, script, request_type, body, reply):
    """(type, flag) of the answer of type `reply` (None, None without one),
    and every frame type the world sent."""
    frames = answer(state, script, request_type, body)
    kind, flag = next(((k, f) for k, f, _b in frames if k == reply), (None, None))
    return (kind, flag), [k for k, _f, _b in frames]


def live(script, carried=None):
    settings = dict(copy.deepcopy(script["world_state"]), clock_speed=1)
    conn = Conn()
    conn.state = world_state.WorldState(settings, conn=conn, carried=carried)
    return conn.state


def relogin(script, state):
    state.stopped.set()
    return live(script, carried=state)


def sowing_faults(script):
    out = []
    state = live(script)
    before = dict(world_manor._manor(state)["seeds"])
    first = seed_detail(state, script, DEWMELON_SEED)
    (kind, flag), _sent = ask(state, script, "0x6307", struct.pack("<BI", 4, DEWMELON_SEED), 0x6308)
    seeds = world_manor._manor(state)["seeds"]
    if (kind, flag) != (0x6308, 0) or plant(state, 4) is None or plant(state, 4)[0] != DEWMELON_SEED:
        out.append("the sowing of field 4: 0x%x flag %d, the field %s" % (kind, flag, plant(state, 4)))
    if seeds[str(DEWMELON_SEED)] != before[str(DEWMELON_SEED)] - 1:
        out.append("the sowing took %d seeds" % (before[str(DEWMELON_SEED)] - seeds[str(DEWMELON_SEED)]))
    for when, detail, held in (("at first", first, before[str(DEWMELON_SEED)]),
                               ("after the sowing", seed_detail(state, script, DEWMELON_SEED),
                                seeds[str(DEWMELON_SEED)])):
        if detail != (held, world_manor.SEED_PRICE):
            out.append("the seed's detail %s: (uses, price) %s, %d held" % (when, detail, held))
    (_k, flag), _sent = ask(state, script, "0x6307", struct.pack("<BI", 4, DEWMELON_SEED), 0x6308)
    if flag == 0 or seeds[str(DEWMELON_SEED)] != before[str(DEWMELON_SEED)] - 1:
        out.append("a second sowing of field 4 was not refused whole")
    # A hundred seconds on, and a login again: the crop's time went on.
    world_manor._manor(state)["since"] -= 100
    left = remaining(state, 4)
    again = relogin(script, state)
    if plant(again, 4) is None or remaining(again, 4) > left or left > world_manor.GROWS[DEWMELON_SEED][1] - 100:
        out.append("field 4 after a login again: %s left of %s before it" % (remaining(again, 4), left))
    if world_manor._manor(again)["seeds"][str(DEWMELON_SEED)] != before[str(DEWMELON_SEED)] - 1:
        out.append("the seeds after a login again: %s" % world_manor._manor(again)["seeds"])
    return out


def seed_detail(state, script, template):
    """(uses, price) of a seed's item detail, as its pop-up shows them."""
    _kind, _flag, body = answer(state, script, "0x6318", struct.pack("<I", template))[-1]
    r = wd.Reader(body)
    r.take("I"), r.take("H"), r.text(), r.take("H"), r.take("h"), r.take("B"), r.take("B"), r.take("B")
    if r.take("B") == 1:
        r.take("I")
    price = r.take("I")
    r.text(), r.take("I"), r.take("B")
    r.take("B")
    return r.take("I"), price


def harvest_faults(script):
    out = []
    state = live(script)
    bag, exp, diamonds = counts(state), state.counters["manor_exp"], state.wallet["diamonds"]
    (kind, flag), sent = ask(state, script, "0x630b", bytes([HARVEST, 1]), 0x630c)
    got = counts(state)
    if (kind, flag) != (0x630c, 0) or plant(state, 1) is not None:
        out.append("the harvest of ripe field 1: 0x%x flag %d, the field %s" % (kind, flag, plant(state, 1)))
    if got.get(SUNWHEAT, 0) != bag.get(SUNWHEAT, 0) + world_manor.HARVEST_YIELD or 0x2504 not in sent:
        out.append("the harvest brought %d Sunwheat, told %s" % (got.get(SUNWHEAT, 0) - bag.get(SUNWHEAT, 0),
                                                                [hex(k) for k in sent]))
    if state.counters["manor_exp"] != exp + world_manor.HARVEST_EXP:
        out.append("the harvest's experience: %+d" % (state.counters["manor_exp"] - exp))
    for who, s in (("again", state), ("after a login again", relogin(script, state))):
        held, e = counts(s), s.counters["manor_exp"]
        (_k, flag), sent = ask(s, script, "0x630b", bytes([HARVEST, 1]), 0x630c)
        if flag == 0 or counts(s) != held or s.counters["manor_exp"] != e or 0x2504 in sent:
            out.append("a harvest of field 1 %s was not refused whole" % who)
        if counts(s) != got:
            out.append("the bag %s: %s, after the harvest %s" % (who, counts(s), got))
    # Field 2 ripened now for diamonds: the price once, its crops in the bag.
    (_k, flag), _sent = ask(state, script, "0x630b", bytes([NOW, 2]), 0x630c)
    if flag != 0 or state.wallet["diamonds"] != diamonds - world_manor.HARVEST_NOW_PRICE or plant(state, 2):
        out.append("field 2 harvested now: flag %d, %+d diamonds" % (flag, state.wallet["diamonds"] - diamonds))
    if counts(state).get(5212, 0) != world_manor.HARVEST_YIELD:
        out.append("field 2's Moonberry in the bag: %d" % counts(state).get(5212, 0))
    # A full bag: the ripe field stays planted and nothing is paid.
    full = live(script)
    taken = {r[0]["u16"] for r in full.bag}
    full.bag += [world_inventory.item((c, 7000 + c, 900 + c, 1, "Stone", 1, 0, 1))
                 for c in range(full.bag_cells[1]) if c not in taken]
    held, e, gold = counts(full), full.counters["manor_exp"], full.wallet["gold"]
    (_k, flag), _sent = ask(full, script, "0x630b", bytes([4, 0]), 0x630c)
    if flag == 0 or counts(full) != held or full.counters["manor_exp"] != e or full.wallet["gold"] != gold \
            or plant(full, 1) is None:
        out.append("a harvest into a full bag was not refused whole")
    return out


def game_faults(script):
    out = []
    state = live(script)
    growing = [i for i in range(1, 11) if remaining(state, i)]
    left = {i: remaining(state, i) for i in growing}

    def report(score):
        kind, flag, body = answer(state, script, "0x6313", struct.pack("<I", score))[-1]
        return kind, flag, [struct.unpack_from("<BI", body, 1 + 5 * n) for n in range(body[0])]

    if report(16)[2] or {i: remaining(state, i) for i in growing} != left:
        out.append("a score with no game entered took time off")
    # The result of a score of 16 promises 64 minutes (16 ** 1.5); one of
    # 100, the cap of 500 minutes, ripens whatever grows.
    for score, minutes in ((16, 64), (100, 500)):
        (kind, flag), _sent = ask(state, script, "0x6312", bytes([1]), 0xd072)
        if (kind, flag) != (0xd072, 0):
            out.append("a paid play: 0x%x flag %d" % (kind, flag))
        if world_manor.reward_minutes(score) != minutes:
            out.append("a score of %d is worth %d minutes" % (score, world_manor.reward_minutes(score)))
        before = {i: remaining(state, i) for i in growing}
        want = [(i, min(minutes * 60, before[i])) for i in growing if before[i] > 0]
        _k, _f, cuts = report(score)
        if cuts != want or any(remaining(state, i) != before[i] - c for i, c in want):
            out.append("a score of %d took %s off, not %s" % (score, cuts, want))
    if any(remaining(state, i) for i in growing):
        out.append("the capped reward left crops growing: %s" % {i: remaining(state, i) for i in growing})
    if report(100)[2]:
        out.append("the game's reward taken twice")
    return out


def water_faults(script):
    out = []
    state = live(script)
    fid = struct.pack("<IB", state.friends[0][0], 0)
    exp = state.counters["manor_exp"]
    (_k, flag), _sent = ask(state, script, "0x630e", fid, 0xd04a)
    if flag != 0 or state.counters["manor_exp"] != exp + world_manor.watered_exp():
        out.append("Rowan's fields watered: flag %d, %+d experience" % (flag, state.counters["manor_exp"] - exp))
    for who, s in (("again", state), ("after a login again", relogin(script, state))):
        e = s.counters["manor_exp"]
        (_k, flag), _sent = ask(s, script, "0x630e", fid, 0xd04a)
        if flag == 0 or s.counters["manor_exp"] != e:
            out.append("Rowan's fields watered %s" % who)
        marks = page_marks(s, script)
        if marks.get("Rowan") != 0 or marks.get("Mira") != 1:
            out.append("the friend list %s still offers Rowan's fields: %s" % (who, marks))
    return out


def friend_pages(state, script):
    """Every page of the manor's friend list: [(role id, name, mark)], the
    pages the first one counts, and the text of an empty page."""
    rows, pages, page, empty = [], 1, 1, None
    while page <= pages:
        _kind, flag, body = answer(state, script, "0x6303", bytes([50, page]))[-1]
        if flag != 0:
            return rows, pages, "page %d refused" % page
        pages, count, at = body[0], body[2], 3
        for _n in range(count):
            fid, size = struct.unpack_from("<IH", body, at)
            rows.append((fid, body[at + 6:at + 6 + size].decode(), body[at + 6 + size + 1]))
            at += 6 + size + 2
        if count == 0:
            (size,) = struct.unpack_from("<H", body, at)
            empty = body[at + 2:at + 2 + size].decode()
        page += 1
    return rows, pages, empty


def friend_list_faults(script):
    """The manor's friends are the friend list's: the same players by the
    same ids, a friend added or deleted there added or gone here; each row's
    manor opens and is watered by that id, anyone else's is refused."""
    out = []
    state = live(script)
    want = [(e[0], e[2]) for e in state.friends]
    rows, _pages, _empty = friend_pages(state, script)
    if [(fid, name) for fid, name, _m in rows] != want:
        out.append("the manor's friends %s, the friend list's %s" % ([r[:2] for r in rows], want))
    for fid, name in want[:1]:
        (_k, flag), _sent = ask(state, script, "0x6304", struct.pack("<I", fid), 0xd048)
        _k, _f, body = answer(state, script, "0x6304", struct.pack("<I", fid))[-1]
        (size,) = struct.unpack_from("<H", body, 4)
        if flag != 0 or body[6:6 + size].decode() != name + "'s Meadow":
            out.append("%s's manor from the list: flag %s, %r" % (name, flag, body[6:6 + size]))
        (_k, flag), _sent = ask(state, script, "0x630e", struct.pack("<IB", fid, 0), 0xd04a)
        if flag != 0:
            out.append("%s's fields from the list not watered: flag %s" % (name, flag))
        if dict((n, m) for _f, n, m in friend_pages(state, script)[0]).get(name) != 0:
            out.append("%s's row still marks fields to water once watered" % name)
    stranger = 7009
    if stranger not in [e[0] for e in state.friends]:
        (_k, flag), _sent = ask(state, script, "0x6304", struct.pack("<I", stranger), 0xd048)
        if flag == 0:
            out.append("the manor of a player on no friend list opened")
    gone = state.friends.pop(0)
    if gone[0] in [fid for fid, _n, _m in friend_pages(state, script)[0]]:
        out.append("%s, deleted from the friend list, still in the manor's" % gone[2])
    state.friends.clear()
    rows, pages, empty = friend_pages(state, script)
    if rows or pages != 1 or not empty:
        out.append("with no friends the manor lists %s over %d pages, says %r" % (rows, pages, empty))
    return out


def page_marks(state, script):
    """Each friend of the first page with the mark the list shows (1: has
    fields to water)."""
    _kind, _flag, body = answer(state, script, "0x6303", bytes([50, 1]))[-1]
    marks, at = {}, 3
    for _n in range(body[2]):
        (size,) = struct.unpack_from("<H", body, at + 4)
        name = body[at + 6:at + 6 + size].decode()
        # A string ends with one byte after its text.
        at += 6 + size + 1
        marks[name] = body[at]
        at += 1
    return marks


def plays_shown(state, script):
    """(plays left, restore seconds) as the plays' answer, the manor's and
    a free play's game each send them, when they agree; else all three."""
    _k, _f, plays = answer(state, script, "0x6311", b"")[-1]
    _k, _f, manor = answer(state, script, "0x6302", b"")[-1]
    shown = {struct.unpack_from("<BI", plays), struct.unpack_from("<BxI", manor, len(manor) - 6)}
    return shown.pop() if len(shown) == 1 else ("disagree", plays.hex(), manor[-6:].hex())


def enter_free(state, script):
    """A free play entered: its flag and (plays left, restore seconds) as
    the game's answer has them."""
    kind, flag, body = answer(state, script, "0x6312", bytes([0]))[-1]
    state.given.discard(world_manor.GAME_KEY)
    return flag, struct.unpack_from("<BI", body) if flag == 0 else None


def plays_faults(script):
    """A free play comes back when its restore time has run on the manor's
    clock, up to the most, through a login again; the clock shows what is
    left of it, and runs from a play spent when every play was there."""
    real = world_manor.time
    # A whole second to start from: the test's steps (halves among them)
    # then add up exactly, so the shown seconds never round the other way
    # on the machine's own fraction of a second.
    world_manor.time = Still(float(int(real.monotonic())))
    try:
        return _plays_faults(script)
    finally:
        world_manor.time = real


class Still:
    """A clock that stands until a test moves it, so that the whole seconds
    shown are the test's own."""

    def __init__(self, now):
        self.now = now

    def monotonic(self):
        return self.now


def _plays_faults(script):
    out = []
    left, most, every = world_manor.PLAYS
    state = live(script)
    # The manor's clock starts at the login, on the still clock.
    world_manor._manor(state)["since"] = world_manor.time.now

    def run_on(s, seconds):
        world_manor.time.now += seconds

    steps = [("at a login", 0, (left, every))]
    for what, seconds, want in steps + [("a second before the restore", every - 1.5, (left, 2)),
                                        ("as the restore came due", 1.5, (most, 0)),
                                        ("full, a while on", every * 2, (most, 0))]:
        run_on(state, seconds)
        if plays_shown(state, script) != want:
            out.append("the plays %s: %s, not %s" % (what, plays_shown(state, script), want))
    # Spent from full: the clock starts; every play spent, the next refused.
    for n in range(most):
        flag, shown = enter_free(state, script)
        if flag != 0 or shown != (most - 1 - n, every):
            out.append("free play %d: flag %d, %s shown" % (n + 1, flag, shown))
    flag, _shown = enter_free(state, script)
    if flag != 37 or plays_shown(state, script)[0] != 0:
        out.append("a free play with none left: flag %d, %s" % (flag, plays_shown(state, script)))
    # Two restores' time away and a login again: both back, the clock on
    # the third; then it runs on in the new login.
    run_on(state, every * 2 + 10)
    again = relogin(script, state)
    if plays_shown(again, script) != (2, every - 10):
        out.append("the plays after a login again: %s, not %s" % (plays_shown(again, script), (2, every - 10)))
    run_on(again, every - 10)
    if plays_shown(again, script) != (most, 0):
        out.append("the plays after the third restore: %s" % (plays_shown(again, script),))
    return out


def faults():
    script = world.world_script(1, still=True, **dict({f: True for f in wd.EVERYTHING}, manor=True))
    return (sowing_faults(script) + harvest_faults(script) + game_faults(script) + water_faults(script)
            + friend_list_faults(script) + plays_faults(script))


def main():
    return wd.printed(faults(), "the manor's sowing, harvest, game, watering and free plays each move what they say once")


if __name__ == "__main__":
    sys.exit(main())
