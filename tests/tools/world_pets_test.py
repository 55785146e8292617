"""The pet cards of a live sample world, played over a loopback connection
as the client plays them, move what they say once. A single draw and a
ten-card draw take their gold once and add as many cards as they show; a
list with no room for them refuses with why and takes nothing. Only a card
with a next stage evolves: another one's preview and evolution are refused
with nothing spent; Moss evolves once with two Water cards, which leave,
and the magic array then shows its main card evolved; a card sold leaves
the array's place it held. The array's magic skills and lines, the skill
list and a skill's detail follow the cards placed, after a login again
too. A link to one of the player's cards shows that card, one to Bryn's
his."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_pet_skills  # noqa: E402
import world_pets  # noqa: E402

LIST, ONE, TEN, PREVIEW, EVOLVE, SALE, ARRAY, ADD_ASSIST = 0x6600, 0x660A, 0x660C, 0x6628, 0x662C, 0x6632, 0x6634, 0x6638
DETAIL, UPGRADE = 0x6602, 0x6616
LEAVE, MAGIC_LIST, MAGIC_DETAIL = 0x663A, 0x6636, 0x663C
FURY, WARD = 1501, 1502
of = wh.of


def login(w, account):
    client = wh.Client(w.port)
    client.ask(wh.LOGIN, wh.text(account))
    session = w.server.connections[-1].state
    session.live = True
    session.wallet["gold"] = 100000
    client.ask(wh.MAP_READY)
    return client, session


def ids(*cards):
    return struct.pack("<H", len(cards)) + b"".join(struct.pack("<Q", c) for c in cards)


def answer(client, kind, body=b""):
    """The reply's flag and body, and the text of a refusal."""
    (flag, reply), = of(client.ask(kind, body), kind + 1)
    text = reply[2:2 + struct.unpack_from("<H", reply)[0]].decode() if flag else ""
    return flag, reply, text


def held(session):
    return {c[0]: c[1] for c in session.pets}


def array_names(client):
    """The magic array's main card's name (None without one) and the
    assists' names."""
    flag, body, _text = answer(client, ARRAY)
    assert flag == 0, "the array was refused"
    main = card_name(body, 1) if body[0] == 1 else None
    at = skip_card(body, 1) if main is not None else 1
    names = []
    count, at = struct.unpack_from("<H", body, at)[0], at + 2
    for _ in range(count):
        names.append(card_name(body, at))
        at = skip_card(body, at)
    return main, names


def array_magic(client):
    """({skill id: level}, [lines]) of the magic array."""
    flag, body, _text = answer(client, ARRAY)
    assert flag == 0, "the array was refused"
    at = skip_card(body, 1) if body[0] == 1 else 1
    count, at = struct.unpack_from("<H", body, at)[0], at + 2
    for _ in range(count):
        at = skip_card(body, at)
    levels = {}
    for _ in range(struct.unpack_from("<H", body, at)[0]):
        skill_id, _icon, level, _top = struct.unpack_from("<IHHH", body, at + 2)
        levels[skill_id] = level
        at += 10
    lines, at = [], at + 4
    for _ in range(struct.unpack_from("<H", body, at - 2)[0]):
        n = struct.unpack_from("<H", body, at)[0]
        lines.append(body[at + 2:at + 2 + n].decode())
        at += n + 3
    return levels, lines


def listed_magic(client):
    """{skill id: level} of the card's magic skill list, and each skill's
    detail state."""
    moss = world_pets.card_named("Moss")[0]
    flag, body, _text = answer(client, MAGIC_LIST, struct.pack("<Q", moss))
    levels, states, at = {}, {}, 2
    for _ in range(struct.unpack_from("<H", body)[0] if not flag else 0):
        skill_id, _icon, level, _top = struct.unpack_from("<IHHH", body, at)
        levels[skill_id] = level
        at += 10
        at += 2 + struct.unpack_from("<H", body, at)[0] + 1
        _f, detail, _t = answer(client, MAGIC_DETAIL, struct.pack("<QI", moss, skill_id))
        states[skill_id] = detail[2 + struct.unpack_from("<H", detail)[0] + 1]
    return levels, states


def magic_faults(client, when, assists, want):
    """The array's skills at `want` ({skill id: level}) with `assists`
    placed; the list and the details saying the same."""
    levels, lines = array_magic(client)
    listed, states = listed_magic(client)
    wanted_lines = ["Attack +%d" % (world_pet_skills.ATTACK_A_LEVEL * want[FURY]), "",
                    "Defence +%d" % (world_pet_skills.DEFENCE_AN_ASSIST * assists)]
    if levels != want or lines != wanted_lines or listed != want or states != {k: int(v > 0) for k, v in want.items()}:
        return ["%s the array's skills read %s, lines %s, the list %s, the details %s; wanted %s, %s" % (
            when, levels, lines, listed, states, want, wanted_lines)]
    return []


def magic_array_faults(w):
    """Fury a level for each card placed, Ward one for each assist past the
    first, as the array, the list and the details say; after a login again
    as left."""
    client, _session = login(w, "sample2")
    faults = magic_faults(client, "at first", 1, {FURY: 2, WARD: 0})
    for place, name in ((1, "Ember"), (2, "Tide")):
        answer(client, ADD_ASSIST, struct.pack("<IQ", place, world_pets.card_named(name)[0]))
    faults += magic_faults(client, "with three assists", 3, {FURY: 4, WARD: 2})
    answer(client, LEAVE, struct.pack("<I", 1))
    faults += magic_faults(client, "with two assists", 2, {FURY: 3, WARD: 1})
    client.close()
    client, _session = login(w, "sample2")
    faults += magic_faults(client, "after a login again", 2, {FURY: 3, WARD: 1})
    client.close()
    return faults


def card_name(body, at):
    n = struct.unpack_from("<H", body, at + 8)[0]
    return body[at + 10:at + 10 + n].decode()


def skip_card(body, at):
    """The offset after a card body at `at` (world_pets.card_body's layout)."""
    def string(at):
        return at + 2 + struct.unpack_from("<H", body, at)[0] + 1
    at = string(at + 8) + 2 + 3 + 8
    at = string(at) + 4 + 3 + 4 + 1 + 4
    return string(at) + 1 + 4 + 4 + 4


def string_at(body, at):
    """The text of a string at `at` and the offset after it."""
    n = struct.unpack_from("<H", body, at)[0]
    return body[at + 2:at + 2 + n].decode(), at + 2 + n + 1


def detail_texts(client, card_id):
    """A card's detail: its info line and its description."""
    flag, body, text = answer(client, DETAIL, struct.pack("<QB", card_id, 0))
    if flag:
        return text, text
    # u64 id, the name, u16 icon, u8 level, u8 highest, u8 grade, two u32,
    # then the info line.
    _name, at = string_at(body, 1 + 8)
    info, _at = string_at(body, at + 2 + 3 + 8)
    at = skip_card(body, 1) + 2
    for _ in range(4):
        _name, at = string_at(body, at)
        _skill_text, at = string_at(body, at + 4)
        at += 1
    description, _at = string_at(body, at + 2)
    return info, description


def ten_texts_faults(client):
    """Every card of a ten-card draw has a line of its own and a
    description that begins with its nature."""
    faults = []
    for card in world_pets.ten_cards():
        info, description = detail_texts(client, card[0])
        nature = description.split(">", 1)[-1]
        if not info or not nature or nature.startswith("."):
            faults.append("%s's detail reads %r, %r" % (card[1], info, description))
    return faults


def card_numbers(client, card_id):
    """A card as its detail shows it: (level, (range min, max), power, the
    experience it still needs), and the detail's experience bonus."""
    flag, body, text = answer(client, DETAIL, struct.pack("<QB", card_id, 0))
    assert flag == 0, "the detail of %x: %s" % (card_id, text)
    _name, at = string_at(body, 1 + 8)
    level, = struct.unpack_from("<B", body, at + 2)
    low, high = struct.unpack_from("<II", body, at + 5)
    _info, at = string_at(body, at + 13)
    score, = struct.unpack_from("<I", body, at)
    need, = struct.unpack_from("<I", body, at + 7)
    after = skip_card(body, 1) + 2
    for _ in range(4):
        _skill, at = string_at(body, after)
        _text, after = string_at(body, at + 4)
        after += 1
    bonus, = struct.unpack_from("<H", body, after)
    return (level, (low, high), score, need), bonus


def upgrade_faults(client, session):
    """An upgrade gives what its preview promised for the experience the
    page sums (each material's, with the detail's bonus): a level only for
    each level's need the experience reaches, as the card's detail names
    it, the range and power gains with them; fed short of a level the card
    stays and needs that much less."""
    faults = []
    experience = {name: exp for name, exp, _cost in world_pets.UPGRADE_SOURCES}
    # Stones of the player's to feed.
    spares = [0x9100 + i for i in range(4)]
    for card_id in spares:
        stone = world_pets.card_settings(world_pets.card_named("Stone"))
        stone[0] = card_id
        session.pets.append(stone)
    # card, its Stones, the levels it should gain (the drawn Wisp at level 1)
    for name, stones, want in (("Moss", 0, 0), ("Moss", 1, 1), ("Nova", 1, 0), ("Gale", 1, 1), ("Wisp", 1, 5)):
        card_id = next((c for c, n in held(session).items() if n == name), None)
        fed_with = [i for i in spares if i in held(session)][:stones]
        if card_id not in held(session) or len(fed_with) != stones:
            faults.append("%s with %d Stones: not held" % (name, stones))
            continue
        (level, span, power, need), bonus = card_numbers(client, card_id)
        fed = stones * (experience["Stone"] + experience["Stone"] * bonus // 100)
        flag, body, text = answer(client, 0x6614, struct.pack("<QI", card_id, fed))
        if flag:
            faults.append("%s's preview with %d: %r" % (name, fed, text))
            continue
        levels, gain_min, gain_max, gain_power = struct.unpack_from("<BIII", body, 8)
        if levels != want or (levels > 0) != (fed >= need):
            faults.append("%s (needing %d) fed %d: the preview promises %d levels" % (name, need, fed, levels))
        if not stones:
            continue
        flag, _b, text = answer(client, UPGRADE, struct.pack("<Q", card_id) + ids(*fed_with))
        now, _bonus = card_numbers(client, card_id)
        promised = (level + levels, (span[0] + gain_min, span[1] + gain_max), power + gain_power)
        if flag or now[:3] != promised or any(i in held(session) for i in fed_with):
            faults.append("%s upgraded with %d Stones: %r, now %s, the preview promised %s" % (
                name, stones, text, now[:3], promised))
        elif levels == 0 and now[3] != need - fed:
            faults.append("%s fed %d short of its level needs %d, not %d" % (name, fed, now[3], need - fed))
    session.pets[:] = [c for c in session.pets if c[0] not in spares]
    return faults


def draw_faults(client, session):
    faults = []
    gold, cards = session.wallet["gold"], len(session.pets)
    flag, _body, text = answer(client, ONE, b"\x01")
    if flag or session.wallet["gold"] != gold - world_pets.SUMMON_COUNTERS[0] or len(session.pets) != cards + 1:
        faults.append("a single draw: %s, gold %d -> %d, cards %d -> %d" %
                      (text, gold, session.wallet["gold"], cards, len(session.pets)))
    # A list with room for one card but not ten.
    room = []
    filler = world_pets.card_settings(world_pets.CARDS[4])
    while len(session.pets) + len(room) < world_pets.CAPACITY - 1:
        card = list(filler)
        card[0] = 0x9000 + len(room)
        room.append(card)
    session.pets.extend(room)
    gold, cards = session.wallet["gold"], len(session.pets)
    flag, _body, text = answer(client, TEN, b"\x01")
    if flag != 1 or text != world_pets.LIST_FULL or session.wallet["gold"] != gold or len(session.pets) != cards:
        faults.append("ten draws into a list with room for one: %r, gold %d -> %d" % (text, gold, session.wallet["gold"]))
    flag, _body, text = answer(client, ONE, b"\x01")
    if flag or len(session.pets) != world_pets.CAPACITY:
        faults.append("the last card's draw: %r" % text)
    gold = session.wallet["gold"]
    flag, _body, text = answer(client, ONE, b"\x01")
    if flag != 1 or text != world_pets.LIST_FULL or session.wallet["gold"] != gold or \
            len(session.pets) != world_pets.CAPACITY:
        faults.append("a draw into a full list: %r, gold %d -> %d" % (text, gold, session.wallet["gold"]))
    session.pets[:] = [c for c in session.pets if c[0] < 0x9000]
    gold, cards = session.wallet["gold"], len(session.pets)
    flag, body, text = answer(client, TEN, b"\x01")
    shown = struct.unpack_from("<H", body)[0] if not flag else 0
    if flag or shown != 10 or len(session.pets) != cards + 10 or \
            session.wallet["gold"] != gold - world_pets.SUMMON_COUNTERS[2]:
        faults.append("ten draws: %r, %d shown, cards %d -> %d" % (text, shown, cards, len(session.pets)))
    return faults


def evolution_faults(client, session):
    faults = []
    ember, moss = world_pets.card_named("Ember")[0], world_pets.card_named("Moss")[0]
    water = [c[0] for c in session.pets if c[13] == world_pets.MATERIAL_TAG and c[0] != moss][:2]
    before = held(session)
    for kind, body in ((PREVIEW, struct.pack("<Q", ember)), (EVOLVE, struct.pack("<Q", ember) + ids(*water))):
        flag, _b, text = answer(client, kind, body)
        if flag != 1 or text != world_pets.CANNOT_EVOLVE or held(session) != before:
            faults.append("0x%04x for Ember answered %r" % (kind, text))
    flag, body, text = answer(client, PREVIEW, struct.pack("<Q", moss))
    # u64 the card, then its stage: u8 grade, u16 icon, u16 level, u16 max, name.
    if flag or body[17:17 + struct.unpack_from("<H", body, 15)[0]] != b"Moss":
        faults.append("Moss's preview: %r" % text)
    flag, evolved, text = answer(client, EVOLVE, struct.pack("<Q", moss) + ids(*water))
    now = held(session)
    if flag or now.get(moss) != "Elder Moss" or any(w in now for w in water) or len(now) != len(before) - 2:
        faults.append("Moss's evolution: %r, %s" % (text, now))
    # The evolved card's detail is the one its detail shows next.
    _flag, detail, _text = answer(client, DETAIL, struct.pack("<QB", moss, 0))
    if evolved != detail:
        faults.append("the evolution showed Elder Moss as %r, its detail then as %r" % (evolved, detail))
    others = [c[0] for c in session.pets if c[13] == world_pets.MATERIAL_TAG and c[0] != moss][:2]
    for kind, body in ((PREVIEW, struct.pack("<Q", moss)), (EVOLVE, struct.pack("<Q", moss) + ids(*others))):
        flag, _b, text = answer(client, kind, body)
        if flag != 1 or text != world_pets.CANNOT_EVOLVE or held(session) != now:
            faults.append("0x%04x for Elder Moss answered %r" % (kind, text))
    main, _assists = array_names(client)
    if main != "Elder Moss":
        faults.append("the array's main card is %r after the evolution" % main)
    return faults


def array_faults(client, session):
    faults = []
    tide = world_pets.card_named("Tide")[0]
    flag, _b, text = answer(client, ADD_ASSIST, struct.pack("<IQ", 1, tide))
    _main, assists = array_names(client)
    if flag or "Tide" not in assists:
        faults.append("Tide chosen as an assist: %r, the array %s" % (text, assists))
    flag, _b, text = answer(client, SALE, ids(tide))
    _main, assists = array_names(client)
    if flag or "Tide" in assists or tide in held(session):
        faults.append("Tide sold: %r, the array still %s" % (text, assists))
    return faults


LINK = 0x2214


def link_faults(client, session):
    """A pet link's detail is the card it names: the player's own as the
    session holds it, Bryn's his."""
    faults = []
    for card_id, want in ((world_pets.card_named("Moss")[0], "Moss"), (world_pets.OTHER[0], "Bramble")):
        flag, body, text = answer(client, LINK, struct.pack("<IQ", session.role, card_id))
        shown = card_name(body, 1) if flag == 0 else text
        if shown != want:
            faults.append("the link to %s shows %r" % (want, shown))
    return faults


def main():
    w = wh.World(("pets",))
    try:
        client, session = login(w, "sample1")
        faults = link_faults(client, session) + array_faults(client, session) + draw_faults(client, session)
        faults += ten_texts_faults(client) + upgrade_faults(client, session) + evolution_faults(client, session)
        client.close()
        faults += magic_array_faults(w)
    finally:
        w.stop()
    return world_details_test.printed(faults, "the pet cards' draws, evolution and array move what they say once, the "
                                              "array's skills following its cards")


if __name__ == "__main__":
    sys.exit(main())
