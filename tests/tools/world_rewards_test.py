"""The sample world's daily rewards over a loopback connection: the sign-in
reward, the online-time gift, the rewards page's entry and a gift code pay
once an account (into the bag, or the points), show claimed from then on
and are refused with why when asked again, after a login again too; a
wrong gift code pays nothing; a claim refused for a full bag stays to be
claimed. The arrival's pay comes once an account, not at every login. The
update reward is the account's: its first look asks for the download,
its later looks (another link, a login again) offer the claim, which pays
once; another account on the same link has its own first look. Every
giver into the bag (the claims, the tower's reward, a mail's items, a
market purchase, a mission's hand-in, a tower floor's rewards, a turned
card's item) takes the same room: a piece that stacks onto a held stack
needs no cell, the rest a cell each, all or none; a dungeon's reward the
bag cannot take is refused whole as the client reads it ("The bag is
full.", a card before its price; a floor's as the dungeon's refusal,
saying its rewards wait in the mail, world_floor_mail_test.py).
"""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_inventory  # noqa: E402
import world_auction  # noqa: E402
import world_base  # noqa: E402
import world_card_flip  # noqa: E402
import world_dungeons  # noqa: E402
import world_mail  # noqa: E402
import world_rewards  # noqa: E402
import world_soul  # noqa: E402
import world_state  # noqa: E402
from world_handovers_test import LOGIN, MAP_READY, Client, World, counts, listed, of, text  # noqa: E402

FLAGS = ("inventory", "bag", "rewards")
BAG, MONEY_PUSH, GOLD_KIND = 0x2500, 0x350C, 4
SIGN_IN_LIST, SIGN_IN_CLAIM = 0x5312, 0x5314
GIFT_LIST, GIFT_CLAIM = 0x530B, 0x530D
ENTRIES, ENTRY_CLAIM, POINTS_PUSH = 0x5302, 0x5304, 0x531C
CODE = 0x4C0C
UPDATE_LIST, UPDATE_CLAIM = 0x5318, 0x531A


def u32(n):
    return struct.pack("<I", n)


def answer(client, kind, body=b""):
    """(flag, body) of the request's one answer."""
    answers = of(client.ask(kind, body), kind + 1)
    if len(answers) != 1:
        raise AssertionError("0x%04x was answered %d times" % (kind, len(answers)))
    return answers[0]


def said(body):
    n = struct.unpack_from("<H", body)[0]
    return body[2:2 + n].decode("utf-8")


def sign_in_state(body, wanted):
    """The state of reward `wanted` in a sign-in list."""
    at, n = 2, struct.unpack_from("<H", body)[0]
    for _ in range(n):
        rid = struct.unpack_from("<I", body, at)[0]
        at += 4
        at += 2 + struct.unpack_from("<H", body, at)[0] + 1
        state = body[at]
        at += 1 + 4 + 4 + 1 + 2 + 1
        at += 2 + struct.unpack_from("<H", body, at)[0] + 1
        if rid == wanted:
            return state
    return None


def gift_states(body):
    at, n, out = 2, struct.unpack_from("<H", body)[0], []
    for _ in range(n):
        at += 4 + 4 + 1 + 2 + 1
        for _s in range(2):
            at += 2 + struct.unpack_from("<H", body, at)[0] + 1
        out.append(body[at])
        at += 1
    return out


def entry_claimable(body):
    """The page's claimable count (its u8 after the u32)."""
    return body[4]


def grown(before, after):
    return {name: n - before.get(name, 0) for name, n in after.items() if n != before.get(name, 0)}


def once_faults(w):
    """Each claim pays once: its goods or points, then refused with why,
    shown claimed, and so after a login again; what nothing was claimed for
    pays nothing."""
    faults = []
    client, _arrival = w.login("sample1")
    code = text(world_rewards.GIFT_CODE)
    bag = counts(listed(client, BAG, 4))
    firsts = [answer(client, SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED)),
              answer(client, GIFT_CLAIM),
              answer(client, CODE, code)]
    frames = client.ask(ENTRY_CLAIM, u32(1) + u32(world_rewards.CLAIMABLE_ENTRY))
    came = grown(bag, counts(listed(client, BAG, 4)))
    sign_in = world_rewards.sign_in_goods()
    gift = world_rewards.online_gift_goods()
    gem = world_rewards.GIFT_CODE_GOODS
    wanted = {sign_in[2]: sign_in[1] + (gift[1] if gift[2] == sign_in[2] else 0), gem[2]: gem[1]}
    if gift[2] != sign_in[2]:
        wanted[gift[2]] = gift[1]
    if [f for f, _b in firsts] != [0, 0, 0] or said(firsts[2][1]) != world_rewards.GIFT_CODE_PAID or came != wanted:
        faults.append("the first claims answered %s (the code: %r) and brought %s, not %s" % (
            [f for f, _b in firsts], said(firsts[2][1]), came, wanted))
    if [f for f, _b in of(frames, ENTRY_CLAIM + 1)] != [0] or len(of(frames, POINTS_PUSH)) != 1:
        faults.append("the entry's claim answered %s with %d points pushes" % (
            [f for f, _b in of(frames, ENTRY_CLAIM + 1)], len(of(frames, POINTS_PUSH))))
    kept = counts(listed(client, BAG, 4))
    wrong = answer(client, CODE, text(world_rewards.GIFT_CODE + "X"))
    if wrong[0] == 0 or said(wrong[1]) != world_rewards.GIFT_CODE_UNKNOWN:
        faults.append("a wrong code answered flag %d: %r" % (wrong[0], said(wrong[1])))
    for when, c in (("at once", client), ("after a login again", None)):
        if c is None:
            client.close()
            c, _arrival = w.login("sample1")
        again = [answer(c, SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED)), answer(c, GIFT_CLAIM),
                 answer(c, CODE, code)]
        frames = c.ask(ENTRY_CLAIM, u32(2) + u32(world_rewards.CLAIMABLE_ENTRY))
        flags = [f for f, _b in again] + [f for f, _b in of(frames, ENTRY_CLAIM + 1)]
        texts = [said(b) for _f, b in again]
        if 0 in flags or of(frames, POINTS_PUSH) or counts(listed(c, BAG, 4)) != kept:
            faults.append("%s the claims again answered %s (%s), the bag %s" % (
                when, flags, texts, "unchanged" if counts(listed(c, BAG, 4)) == kept else "changed"))
        if texts[2] != world_rewards.GIFT_CODE_USED:
            faults.append("%s the used code answered %r" % (when, texts[2]))
        state = sign_in_state(answer(c, SIGN_IN_LIST)[1], world_rewards.SIGN_IN_CLAIMED)
        gifts = gift_states(answer(c, GIFT_LIST)[1])
        entries = answer(c, ENTRIES, u32(1))[1]
        if state != 2 or gifts[1:3] != [1, 2] or entry_claimable(entries) != 0:
            faults.append("%s the lists show the sign-in reward in state %s, the gifts %s, %d entries claimable" % (
                when, state, gifts, entry_claimable(entries)))
    c.close()
    return faults


def full_bag_faults(w):
    """A claim refused for a full bag hands nothing over and stays to be
    claimed: once there is room it pays."""
    client, _arrival = w.login("sample1")
    state = w.server.connections[-1].state
    kept = counts(listed(client, BAG, 4))
    opened = state.bag_cells[1]
    with state.lock:
        state.bag_cells[1] = 0
    refused = answer(client, SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED))
    with state.lock:
        state.bag_cells[1] = opened
    faults = []
    if refused[0] == 0 or counts(listed(client, BAG, 4)) != kept:
        faults.append("with the bag full the sign-in claim answered flag %d and the bag %s" % (
            refused[0], "unchanged" if counts(listed(client, BAG, 4)) == kept else "changed"))
    paid = answer(client, SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED))
    goods = world_rewards.sign_in_goods()
    came = grown(kept, counts(listed(client, BAG, 4)))
    if paid[0] != 0 or came != {goods[2]: goods[1]}:
        faults.append("with room again the sign-in claim answered flag %d (%r) and brought %s" % (
            paid[0], said(paid[1]), came))
    client.close()
    return faults


# Every giver into the bag follows one rule: a piece that stacks needs no
# cell when the bag holds its stack; only the pieces that need a cell count
# against the free cells, all of them or nothing moves. Each row: what
# gives, its request and body, its answer, and its goods (template, count,
# kind); the cases below are played on each.
RULE_FLAGS = ("inventory", "bag", "rewards", "soul", "dungeons", "events", "mail", "auction")
FILLER = 9999  # a template nothing gives, for the cells a case fills
RULE_GIVERS = [
    ("the sign-in claim", SIGN_IN_CLAIM, u32(world_rewards.SIGN_IN_CLAIMED), SIGN_IN_CLAIM + 1,
     [(g[0], g[1], g[3]) for g in [world_rewards.sign_in_goods()]]),
    ("a login day's claim of two goods", 0x5321, u32(world_rewards.CLAIMED_KEY), 0x5322,
     [(t, n, world_rewards.REWARD_KIND) for t, n, _i, _q, _k in
      next(items for day, items, _c in world_rewards.DAYS if day == world_rewards.CLAIMED_KEY)]),
    ("the tower's progress reward", 0x433D, b"", 0x433E,
     [(world_soul.PROGRESS_ITEM[0], world_soul.PROGRESS_ITEM[1], world_soul.PROGRESS_KIND)]),
    ("a mail's items taken", 0x4808, bytes.fromhex(world_mail.mail_id(world_mail.MAILS[0][0])["hex"]), 0x4809,
     [(t, n, k) for t, _u, n, _name, k, _q, _i in world_mail.MAILS[0][8]]),
    ("a market purchase of pelts", 0x4006, bytes(8) + bytes.fromhex(world_auction._id(909, 0x40)["hex"]), 0x4007,
     [(4001, 8, 3)]),
    ("a market purchase of a coat", 0x4006, bytes(8) + bytes.fromhex(world_auction._id(902, 0x40)["hex"]), 0x4007,
     [(1301, 1, world_state.EQUIPMENT_KIND)]),
    ("a mission's two Old Blades", 0x2706, u32(101), 0x2707,
     [(t, 1, k) for t, k in [(world_base.item_template("Old Blade"), world_state.EQUIPMENT_KIND)] * 2]),
]


def bag_as(state, goods, held, free):
    """The session's bag (its lock held) set for a case: the goods'
    templates held as stacks when `held` (a stackable one) or not at all,
    and every open cell filled but `free`."""
    import world_inventory
    templates = {t for t, _n, _k in goods}
    state.bag[:] = [r for r in state.bag if r[1]["u32"] not in templates]
    for t, _n, kind in goods:
        if held and world_state.stacks(kind) and world_state.stack_of(state.bag, t, kind) is None:
            state.bag.append(world_inventory.item((state.free_cell(state.bag, 1), t, 7900 + t % 100, 1, "Held", kind, 0, 1)))
    filler = 0
    while state.free_cells(state.bag, 1) > free:
        cell = state.free_cell(state.bag, 1)
        state.bag.append(world_inventory.item((cell, FILLER, 8000 + filler, 1, "Filler", 1, 0, 1)))
        filler += 1


def bags_tried(goods):
    """The bags a hand-over of goods ((template, count, kind) each) is tried
    into, each in a world of its own with sample1 logged in: (case, its
    stacks held, free cells, given, client, state), the world stopped after.
    Full with its stacks held (given when every piece stacks), full without
    them, a cell short, and just the cells they need with none held."""
    cells = world_state.cells_needed([], [(t, k) for t, _n, k in goods])
    stacking = all(world_state.stacks(k) for _t, _n, k in goods)
    cases = [("a full bag holding their stacks", True, 0, stacking),
             ("a full bag without them", False, 0, False),
             ("a cell fewer than they need", False, cells - 1, False),
             ("as many cells as they need", False, cells, True)]
    for case, held, free, gives in cases:
        w = World(RULE_FLAGS)
        try:
            client, _arrival = w.login("sample1")
            yield case, held, free, gives, client, w.server.connections[-1].state
            client.close()
        finally:
            w.stop()


def bag_rule_faults():
    """Each giver of RULE_GIVERS into a bag set as each case says: given
    (its goods' counts grown, its answer's flag 0) or refused (the flag set,
    the bag and the wallet as they were)."""
    faults = []
    for name, kind, body, reply, goods in RULE_GIVERS:
        for case, held, free, gives, client, state in bags_tried(goods):
            with state.lock:
                bag_as(state, goods, held, free)
                before, wallet = repr(state.bag), dict(state.wallet)
                had = world_details_test.bag_counts(state)
            frames = client.ask(kind, body)
            flags = [f for f, _b in of(frames, reply)]
            with state.lock:
                now = world_details_test.bag_counts(state)
                unmoved = repr(state.bag) == before and state.wallet == wallet
            wanted = dict(had)
            for t, n, _k in goods:
                wanted[t] = wanted.get(t, 0) + n
            if gives and (flags != [0] or any(now.get(t, 0) != wanted[t] for t in wanted)):
                faults.append("%s into %s: answered %s, the goods %s (wanted %s)" % (
                    name, case, flags, {t: now.get(t, 0) for t, _n, _k in goods},
                    {t: wanted[t] for t, _n, _k in goods}))
            if not gives and (len(flags) != 1 or flags[0] == 0 or not unmoved):
                faults.append("%s into %s: answered %s, %s" % (
                    name, case, flags, "nothing moved" if unmoved else "the bag or the wallet moved"))
    return faults


# A dungeon's rewards follow the same rule, as one hand-over each: a tower
# floor's on the arrival after the floor's entry (its refusal the dungeon's
# 0x430e: the arrival request has no answer of its own), a turned card's
# item with the card's answer (refused before the flip's price). Each row:
# what gives, the requests before it, its request and body, the type its
# refusal comes as and its text (a floor's says its rewards wait in the
# mail), the type that shows it given (None: none), its goods.
FLOOR_ENTRY, FLOOR, CARD_FLIP, CARD_ANSWER, DUNGEON_REFUSAL = 0x4336, 1, 0x430B, 0x430C, 0x430E
LEATHER_CARD, RUBY_CARD = 2, 7  # (card 1, Rubies too, also turns another's)
PAID_SLOT = 1  # the flip after the free one costs 100 gold
DUNGEON_GIVERS = [
    ("a tower floor's rewards", [(FLOOR_ENTRY, u32(FLOOR))], MAP_READY, b"", DUNGEON_REFUSAL,
     world_dungeons.FLOOR_IN_MAIL, None,
     [(t, n, world_dungeons.REWARD_KINDS[t]) for t, _name, _q, n in world_dungeons.FLOOR_REWARDS]),
    ("a card of five Leather Vests", [], CARD_FLIP, bytes([LEATHER_CARD]), CARD_ANSWER, world_state.BAG_FULL,
     CARD_ANSWER, [(g[0], g[1], g[3]) for g in world_dungeons.card_goods(LEATHER_CARD)]),
    ("a card of two Rubies", [], CARD_FLIP, bytes([RUBY_CARD]), CARD_ANSWER, world_state.BAG_FULL, CARD_ANSWER,
     [(g[0], g[1], g[3]) for g in world_dungeons.card_goods(RUBY_CARD)]),
]


def dungeon_reward_faults():
    """Each reward of DUNGEON_GIVERS into a bag set as each case says:
    given whole (its goods' counts grown, its showing answer flag 0, no
    refusal) or refused whole (one refusal of its type and text, the bag
    as it was, and for a card the wallet too)."""
    faults = []
    for name, before, kind, body, refusal, why, shown, goods in DUNGEON_GIVERS:
        for case, held, free, gives, client, state in bags_tried(goods):
            client.role = state.role
            for step, step_body in before:
                client.ask(step, step_body)
            with state.lock:
                bag_as(state, goods, held, free)
                state.modules.setdefault(world_card_flip.MODULE, {})["next"] = PAID_SLOT
                before_bag, wallet = repr(state.bag), dict(state.wallet)
                wanted = world_details_test.bag_counts(state)
            frames = client.ask(kind, body)
            refused = [(f, said(b)) for f, b in of(frames, refusal) if f != 0]
            # The answers that show it given (the card turned).
            shows = [f for f, _b in of(frames, shown) if f == 0] if shown is not None else None
            with state.lock:
                now = world_details_test.bag_counts(state)
                bag_kept, wallet_kept = repr(state.bag) == before_bag, state.wallet == wallet
            for t, n, _k in goods:
                wanted[t] = wanted.get(t, 0) + n
            if gives and (refused or shows not in (None, [0]) or any(now.get(t, 0) != wanted[t] for t in wanted)):
                faults.append("%s into %s: refused %s, shown %s, the goods %s (wanted %s)" % (
                    name, case, refused, shows, {t: now.get(t, 0) for t, _n, _k in goods},
                    {t: wanted[t] for t, _n, _k in goods}))
            if not gives and (refused != [(1, why)] or shows or not bag_kept or
                              (shown is not None and not wallet_kept)):
                faults.append("%s into %s: refused %s, shown %s, the bag %s, the wallet %s" % (
                    name, case, refused, shows, "kept" if bag_kept else "moved",
                    "kept" if wallet_kept else "moved"))
    return faults


def gold_pushes(frames):
    return [body for _f, body in of(frames, MONEY_PUSH) if body[0] == GOLD_KIND]


def arrival_pay_faults(w):
    """The arrival's pay once an account: a login again brings no gold."""
    client, arrival = w.login("sample1")
    first = gold_pushes(arrival)
    client.close()
    client, relogin = w.login("sample1")
    again = gold_pushes(relogin)
    client.close()
    paid = [struct.unpack_from("<i", b, 1)[0] for b in first]
    if paid != [world_inventory.ARRIVAL_PAY] or again:
        return ["the first arrival paid %s gold, a login again %s" % (
            paid, [struct.unpack_from("<i", b, 1)[0] for b in again])]
    return []


def update_faults(w):
    """The update reward's list state at each of the account's looks, and
    its claim's flag and what that brought, against what they should be."""
    faults = []
    goods = {name: count for _i, _icon, _q, count, _k, name in world_rewards.UPDATE_ITEMS}

    def look(client, when, state, claim=None, brings=None):
        got = [answer(client, UPDATE_LIST)[1][0]]
        want = [state]
        if claim is not None:
            bag = counts(listed(client, BAG, 4))
            got += [answer(client, UPDATE_CLAIM)[0], grown(bag, counts(listed(client, BAG, 4)))]
            want += [claim, brings or {}]
        if got != want:
            faults.append("%s: the update reward answered %s, not %s" % (when, got, want))

    first, _arrival = w.login("sample1")
    look(first, "the first look", world_rewards.TO_DOWNLOAD, claim=1)
    first.close()
    again, _arrival = w.login("sample1")
    look(again, "the first look after a login again", world_rewards.CLAIMABLE, claim=0, brings=goods)
    look(again, "a look after the claim", world_rewards.UPDATE_CLAIMED, claim=1)
    again.ask(LOGIN, text("sample2"))
    again.ask(MAP_READY)
    look(again, "another account's first look on that link", world_rewards.TO_DOWNLOAD)
    again.close()
    later, _arrival = w.login("sample1")
    look(later, "claimed, after a login again", world_rewards.UPDATE_CLAIMED, claim=1)
    later.close()
    return faults


LOGIN_DAYS, DAY_CLAIM, LOGIN_NOTICE, REGISTER = 0x531F, 0x5321, 0x531E, 0x1004


def login_days(client):
    """(login day, the claimable entries' keys) of the login days' list."""
    flag, body = answer(client, LOGIN_DAYS)
    if flag != 0:
        return None, []
    day, n = struct.unpack_from("<II", body)
    at, claimable = 8, []
    for _ in range(n):
        key, items = struct.unpack_from("<II", body, at)
        at += 8 + 12 * (items & 0xFFFF)
        if body[at] == 1:
            claimable.append(key)
        at += 1
    return day, claimable


def registered(w, name):
    """A login of an account registered on the socket as the login road
    registers one: (client, arrival frames)."""
    client = Client(w.port)
    client.ask(REGISTER, text(name)[:-1] + text("pass-" + name)[:-1])
    client.close()
    return w.login(name)


def calendar_faults(w):
    """Each account keeps its own login calendar: one registered in the run
    starts today at day 1 (its notice, its day 1 to claim, the next day
    refused as tomorrow's), its claim is its own; the sample accounts'
    calendar stays at day 3 whatever another account claimed."""
    faults = []
    day_one = next(items for key, items, _c in world_rewards.DAYS if key == world_rewards.NEW_CLAIMED_KEY)
    client, arrival = registered(w, "fresh1")
    shown = login_days(client)
    if shown != (1, [world_rewards.NEW_CLAIMED_KEY]) or len(of(arrival, LOGIN_NOTICE)) != 1:
        faults.append("a new account's login days show day %s with %s to claim, its arrival %d notices" % (
            shown[0], shown[1], len(of(arrival, LOGIN_NOTICE))))
    bag = counts(listed(client, BAG, 4))
    refusals = [answer(client, DAY_CLAIM, u32(key)) for key in (world_rewards.NEW_REFUSED_KEY, world_rewards.CLAIMED_KEY)]
    told = [(f, said(b) if b else "") for f, b in refusals]
    if told != [(1, world_rewards.NEW_REFUSED), (1, world_rewards.NOT_CLAIMABLE)]:
        faults.append("a new account's claims of days 2 and 3 answered %s" % told)
    claim = answer(client, DAY_CLAIM, u32(world_rewards.NEW_CLAIMED_KEY))
    came = grown(bag, counts(listed(client, BAG, 4)))
    wanted = {world_rewards.REWARD_ITEMS[item][0]: n for item, n, _i, _q, _k in day_one}
    if claim[0] != 0 or came != wanted:
        faults.append("a new account's day 1 claim answered flag %d and brought %s, not %s" % (claim[0], came, wanted))
    client.close()
    client, arrival = w.login("fresh1")
    again = answer(client, DAY_CLAIM, u32(world_rewards.NEW_CLAIMED_KEY))
    if login_days(client) != (1, []) or of(arrival, LOGIN_NOTICE) or again[0] == 0:
        faults.append("after its claim a new account's login again shows %s, %d notices, a claim again flag %d" % (
            login_days(client), len(of(arrival, LOGIN_NOTICE)), again[0]))
    client.close()
    # The sample accounts' calendar (the chapters' and the pictures'), and
    # a second new account's own day 1.
    for name, want in (("sample2", (world_rewards.LOGIN_DAY, [world_rewards.CLAIMED_KEY])),
                       ("fresh2", (1, [world_rewards.NEW_CLAIMED_KEY]))):
        client, arrival = registered(w, name) if name.startswith("fresh") else w.login(name)
        if login_days(client) != want or len(of(arrival, LOGIN_NOTICE)) != 1:
            faults.append("%s's login days show %s (wanted %s), its arrival %d notices" % (
                name, login_days(client), want, len(of(arrival, LOGIN_NOTICE))))
        client.close()
    return faults


def main():
    faults = world_details_test.each_world((once_faults, full_bag_faults, arrival_pay_faults, update_faults,
                                            calendar_faults),
                                           lambda: World(FLAGS)) + bag_rule_faults() + dungeon_reward_faults()
    return world_details_test.printed(
        faults, "the daily rewards pay once an account, the arrival's pay too")


if __name__ == "__main__":
    sys.exit(main())
