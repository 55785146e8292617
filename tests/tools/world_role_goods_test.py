"""The roles of one account each have goods of their own in the sample
world, played over a loopback connection as the client plays it: a blade
bought by Aster is neither in Lark's bag nor paid from Lark's gold, the
dagger Aster put on is not worn by Lark, and an emblem Aster raised is at
its first level for Lark, whether Lark enters on
the same link (back to the role list) or at a login of his own; a login
back to Aster finds the blade, the gold and the emblem as Aster left them.
Lark and a role made beside them start with the sample's goods (the
account's arrival pay is the first role's, paid once an account), not
with the bag and the gold of the role they came after. Another account
keeps its own apart. What the crafting pages, the skill windows and the
auction keep are each role's too: Aster's refine, the topaz he set, Slash
raised onto his bar and the blade he listed are not Lark's, whose copy of
the sword, with the same id, refines on its own, whose blade's detail,
sale and listing find it, and whose reset clears no slot of Aster's bar.
A repair is the role's as its worn pieces are: Aster's leaves Lark's wear
and its price, and Aster's wear stays away."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_auction  # noqa: E402
import world_base  # noqa: E402
import world_inventory  # noqa: E402
import world_item_services  # noqa: E402
import world_map  # noqa: E402
import world_skills  # noqa: E402
import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402

ASTER, LARK = 1001, 1002
FLAGS = ("inventory", "bag", "npc_shop", "item_services")
LOGIN, ENTER, BACK_TO_ROLES, CREATE = 0x200E, 0x2006, 0x200C, 0x2000
BUY, BOUGHT, MONEY = 0x2602, 0x2603, 0x350C
EMBLEMS, EMBLEM_UP, EMBLEM_UPPED = 0x3320, 0x3328, 0x3329
SLASH, FANG = 101, 11
BLADE, BLADE_PRICE, TRADER = 1201, 480, 3
PUT_ON = 0x2802
DAGGER = world_inventory.item_id(62)["hex"]
# The sample's gold, and the first role's with the account's arrival pay.
SAMPLE_GOLD = world_map.WALLET["gold"]
FIRST_GOLD = SAMPLE_GOLD + world_inventory.ARRIVAL_PAY


def enter(client, role):
    """The role entered on the link and its arrival (its frames kept)."""
    client.role = role
    client.ask(ENTER)
    client.arrival = client.ask(wh.MAP_READY)


def login(w, account, role):
    client, _arrival = w.login(account)
    enter(client, role)
    return client


def buy_blade(client):
    """The gold the blade's purchase left (the wallet's push), or None."""
    frames = client.ask(BUY, struct.pack("<IIII", TRADER, 0, BLADE, 0) + b"\x01\x00")
    if [flag for flag, _b in wh.of(frames, BOUGHT)] != [0]:
        return None
    (_flag, push), = wh.of(frames, MONEY)
    return struct.unpack_from("<BiI", push)[2]


def blades(client):
    return sum(count for _cell, name, count, _r in wh.listed(client, wh.BAG, 4).values() if name == "Ember Blade")


def wears_dagger(client):
    return DAGGER in wh.listed(client, wh.WORN, 0)


def fang_level(client):
    """Fang's level on Slash's emblem page."""
    (_flag, body), = wh.of(client.ask(EMBLEMS, struct.pack("<I", SLASH)), EMBLEMS + 1)
    r = wd.Reader(body)
    for _ in range(r.take("H")):
        r.take("I"), r.take("H")
    r.take("I"), r.text(), r.take("H"), r.text(), r.take("H"), r.text(), r.take("I")
    for _ in range(r.take("H")):
        emblem = r.take("I")
        r.text(), r.take("I"), r.take("B"), r.take("I"), r.text()
        level = r.take("B")
        r.take("B"), r.take("I"), r.take("I")
        if emblem == FANG:
            return level
    return None


def faults_of(w, to_lark, to_aster):
    """Aster buys a blade and raises Fang; Lark, reached by `to_lark`, has
    neither; Aster, reached again by `to_aster`, has both."""
    out = []
    aster = login(w, "sample1", ASTER)
    first_blades, first_fang = blades(aster), fang_level(aster)
    if buy_blade(aster) != FIRST_GOLD - BLADE_PRICE:
        return ["Aster's blade was not sold for %d of his %d gold" % (BLADE_PRICE, FIRST_GOLD)]
    upped = wh.of(aster.ask(EMBLEM_UP, struct.pack("<II", SLASH, FANG)), EMBLEM_UPPED)
    if [flag for flag, _b in upped] != [0]:
        return ["Aster's Fang was not raised"]
    cell = wh.listed(aster, wh.BAG, 4)[DAGGER][0]
    aster.ask(PUT_ON, struct.pack("<H", cell) + bytes.fromhex(DAGGER))
    if not wears_dagger(aster):
        return ["Aster did not put the dagger on"]
    lark = to_lark(aster)
    if blades(lark) != first_blades:
        out.append("Lark's bag holds %d Ember Blades, Aster's bought one too" % blades(lark))
    if fang_level(lark) != first_fang:
        out.append("Lark's Fang is at level %s, raised with Aster's" % fang_level(lark))
    if wears_dagger(lark) or DAGGER in wh.listed(lark, wh.BAG, 4):
        out.append("Lark holds the dagger Aster put on")
    paid = buy_blade(lark)
    if paid != SAMPLE_GOLD - BLADE_PRICE:
        out.append("Lark's blade left him %s gold, not %d of the sample's %d" % (paid, SAMPLE_GOLD - BLADE_PRICE, SAMPLE_GOLD))
    aster = to_aster(lark)
    if blades(aster) != first_blades + 1:
        out.append("back as Aster the bag holds %d Ember Blades, not the %d he left" % (blades(aster), first_blades + 1))
    if fang_level(aster) != first_fang + 1:
        out.append("back as Aster Fang is at level %s, not the %d he left" % (fang_level(aster), first_fang + 1))
    if not wears_dagger(aster):
        out.append("back as Aster the dagger he put on is not worn")
    # Aster's gold less his two blades and Fang's level.
    left = FIRST_GOLD - 2 * BLADE_PRICE - world_skills.EMBLEM_GOLD * (first_fang + 1)
    paid = buy_blade(aster)
    if paid != left:
        out.append("back as Aster a second blade left him %s gold, not the %d he left less its price" % (paid, left))
    aster.close()
    return out


REPAIR_COST, REPAIR, WEAR = 0x280A, 0x280C, 0x280E
WORN_SLOT = world_item_services.WORN_SLOT


def wear_pushed(frames):
    """The wear states these frames push for the worn slot."""
    return [body[1] for _flag, body in wh.of(frames, WEAR) if body[0] == WORN_SLOT]


def repair_asked(client):
    """The repair's question at the repairer: (flag, the price or the
    refusal's words)."""
    (flag, body), = wh.of(client.ask(REPAIR_COST, bytes.fromhex(world_base.npc_hex(HALE))), REPAIR_COST + 1)
    return (flag, struct.unpack_from("<I", body)[0]) if flag == 0 else (flag, wd.Reader(body).text())


def repair_faults(w, to_lark, to_aster):
    """Aster repairs his worn equipment; Lark, reached by `to_lark`, is
    still worn and asked the full price; Aster, reached again, is not."""
    aster = login(w, "sample1", ASTER)
    if wear_pushed(aster.arrival) != [1] or repair_asked(aster) != (0, world_item_services.REPAIR_COST):
        return ["Aster's arrival showed no wear to repair"]
    frames = aster.ask(REPAIR, bytes.fromhex(world_base.npc_hex(HALE)))
    if [flag for flag, _b in wh.of(frames, REPAIR + 1)] != [0] or wear_pushed(frames) != [0]:
        return ["Aster's repair was not done: %s" % [flag for flag, _b in wh.of(frames, REPAIR + 1)]]
    out = []
    lark = to_lark(aster)
    if wear_pushed(lark.arrival) != [1]:
        out.append("Lark's arrival pushed the wear %s, not his worn piece's (Aster's repair took it)"
                   % wear_pushed(lark.arrival))
    if repair_asked(lark) != (0, world_item_services.REPAIR_COST):
        out.append("Lark's repair was answered %s, not its price" % (repair_asked(lark),))
    aster = to_aster(lark)
    if wear_pushed(aster.arrival) != []:
        out.append("back as Aster his arrival pushed the wear %s he repaired" % wear_pushed(aster.arrival))
    if repair_asked(aster) != (1, world_item_services.NOTHING_WORN):
        out.append("back as Aster his repair was answered %s, not that nothing is worn" % (repair_asked(aster),))
    aster.close()
    return out


def on_the_link(role):
    def switch(client):
        client.ask(BACK_TO_ROLES)
        enter(client, role)
        return client
    return switch


def at_a_login(w, role):
    def switch(client):
        client.close()
        return login(w, "sample1", role)
    return switch


def switching_faults(flags, faults):
    """The faults of a play (faults(world, to_lark, to_aster)), played once
    switching roles on one link and once at new logins."""
    out = []
    for how, make in (("on one link", lambda w: (on_the_link(LARK), on_the_link(ASTER))),
                      ("at logins", lambda w: (at_a_login(w, LARK), at_a_login(w, ASTER)))):
        w = wh.World(flags)
        try:
            out += ["%s: %s" % (how, fault) for fault in faults(w, *make(w))]
        finally:
            w.stop()
    return out


def made_role_faults():
    """A role made by sample1 after Aster bought a blade starts with the
    sample's bag; sample2's Aster has his own too."""
    w = wh.World(FLAGS)
    try:
        aster = login(w, "sample1", ASTER)
        sample_blades = blades(aster)
        buy_blade(aster)
        aster.ask(BACK_TO_ROLES)
        aster.role = 0
        name = b"Rook"
        aster.ask(CREATE, struct.pack("<I", 1) + struct.pack("<H", 0) + b"\x45" + struct.pack("<H", len(name)) + name
                  + b"\x45" + bytes([1, 31, 1]) + b"\0" * 13 + b"\x00")
        enter(aster, world_base.NEW_ROLE_ID)
        out = []
        if blades(aster) != sample_blades:
            out.append("the made role's bag holds %d Ember Blades, Aster's" % blades(aster))
        paid = buy_blade(aster)
        if paid != SAMPLE_GOLD - BLADE_PRICE:
            out.append("the made role's blade left it %s gold, not %d of the sample's" % (paid, SAMPLE_GOLD - BLADE_PRICE))
        aster.close()
        other = login(w, "sample2", ASTER)
        if blades(other) != sample_blades:
            out.append("sample2's Aster holds %d Ember Blades, sample1's" % blades(other))
        other.close()
        return out
    finally:
        w.stop()


# What the crafting pages and the skill windows keep, played in a world
# with those pages.
CRAFT_FLAGS = FLAGS + ("enhance", "gems", "auction")
PUBLISH, WITHDRAW = 0x4000, 0x4002
GEM_PAGE, SELL, BAG_DETAIL = 0x580A, 0x2604, 0x2509
SKILL_DETAIL, UPGRADE, PUT_ON_SLOT, RESET, SLOT_CLEARED = 0x3310, 0x3306, 0x3312, 0x330E, 0x3401
BAR_SLOT = 2
HALE = world_base.NPCS[0][0]


def sword_gems(client):
    """How many gems the worn sword's inlay page shows set."""
    (_flag, body), = wh.of(client.ask(GEM_PAGE, bytes([wh.WORN_AT]) + bytes.fromhex(wh.SWORD)), GEM_PAGE + 1)
    r = wd.Reader(body)
    r.take("H"), r.text(), r.take("H"), r.take("B")
    return r.take("B")


def refine_sword(client):
    body = bytes([wh.WORN_AT, 1]) + struct.pack("<H", 1) + bytes.fromhex(wh.SWORD)
    return [flag for flag, _b in wh.of(client.ask(wh.REFINE, body), wh.REFINE + 1)]


def slash(client):
    (_flag, body), = wh.of(client.ask(SKILL_DETAIL, struct.pack("<I", SLASH)), SKILL_DETAIL + 1)
    return body


def bag_id(client, name):
    return next(uid for uid, (_cell, held, _n, _r) in wh.listed(client, wh.BAG, 4).items() if held == name)


def listing(n):
    return bytes.fromhex(world_auction._id(900 + n, 0x40)["hex"])


def publish(client, piece):
    frames = client.ask(PUBLISH, bytes(8) + bytes.fromhex(piece) + struct.pack("<HIB", 1, 900, 0))
    return [f for f, _b in wh.of(frames, PUBLISH + 1)]


def withdraw(client, n):
    return [f for f, _b in wh.of(client.ask(WITHDRAW, bytes(8) + listing(n)), WITHDRAW + 1)]


def crafted_faults(w, to_lark, to_aster):
    """Aster refines his sword, sets the topaz in it and raises Slash onto
    the bar; Lark's copy of the sword and his Slash are the sample's, his
    own sword refines, his blade's detail and sale find it, and his reset
    clears no slot of Aster's bar; Aster finds his as he left them."""
    out = []
    aster = login(w, "sample1", ASTER)
    level, gems, sample_slash = wh.page_level(aster, wh.SWORD, 1), sword_gems(aster), slash(aster)
    inlay = bytes([wh.WORN_AT]) + bytes.fromhex(wh.SWORD) + bytes.fromhex(wh.TOPAZ)
    steps = [("the refine", refine_sword(aster)),
             ("the inlay", [f for f, _b in wh.of(aster.ask(wh.INLAY, inlay), wh.INLAY + 1)]),
             ("Slash's upgrade", [f for f, _b in wh.of(aster.ask(UPGRADE, struct.pack("<I", SLASH)), UPGRADE + 1)]),
             ("Slash onto the bar", [f for f, _b in wh.of(aster.ask(PUT_ON_SLOT, struct.pack("<IB", SLASH, BAR_SLOT)),
                                                          PUT_ON_SLOT + 1)]),
             ("blade's listing", publish(aster, bag_id(aster, "Ember Blade")))]
    out += ["Aster's %s answered %s" % (what, flags) for what, flags in steps if flags != [0]]
    if out:
        return out
    raised, aster_blades = slash(aster), blades(aster)
    lark = to_lark(aster)
    if wh.page_level(lark, wh.SWORD, 1) != level:
        out.append("Lark's sword is +%d, refined with Aster's from +%d" % (wh.page_level(lark, wh.SWORD, 1), level))
    if sword_gems(lark) != gems:
        out.append("Lark's sword shows %d gems set, Aster's topaz too" % sword_gems(lark))
    if slash(lark) != sample_slash:
        out.append("Lark's Slash is at the level Aster raised it to")
    if refine_sword(lark) != [0] or wh.page_level(lark, wh.SWORD, 1) != level + 1:
        out.append("Lark's own sword did not refine to +%d" % (level + 1))
    blade = bag_id(lark, "Ember Blade")
    (flag, detail), = wh.of(lark.ask(BAG_DETAIL, struct.pack("<H", 0) + bytes.fromhex(blade)), BAG_DETAIL + 1)
    if flag != 0 or b"Ember Blade" not in detail:
        out.append("Lark's blade's detail was not found")
    # The sample's pieces are not for the trader: Lark sells one he buys.
    held = set(wh.listed(lark, wh.BAG, 4))
    buy_blade(lark)
    bought = sorted(set(wh.listed(lark, wh.BAG, 4)) - held)
    sold = wh.of(lark.ask(SELL, bytes.fromhex(world_base.npc_hex(HALE)) + bytes.fromhex(bought[0]) + b"\0\0"),
                 SELL + 1) if len(bought) == 1 else []
    if [f for f, _b in sold] != [0] or set(wh.listed(lark, wh.BAG, 4)) != held:
        out.append("Lark's bought blade was not sold back: %s" % [f for f, _b in sold])
    # Aster's listing (the market's first of its own) is not Lark's; Lark
    # lists his copy of the blade, which has the same id.
    if withdraw(lark, world_auction.FIRST_OWN) == [0]:
        out.append("Lark withdrew the blade Aster listed")
    if publish(lark, bag_id(lark, "Ember Blade")) != [0]:
        out.append("Lark's blade could not be listed")
    cleared = wh.of(lark.ask(RESET), SLOT_CLEARED)
    if cleared:
        out.append("Lark's reset cleared the slots %s of Aster's bar" % [b[0] for _f, b in cleared])
    aster = to_aster(lark)
    if wh.page_level(aster, wh.SWORD, 1) != level + 1 or sword_gems(aster) != gems + 1:
        out.append("back as Aster the sword is +%d with %d gems, not the +%d with %d he left" % (
            wh.page_level(aster, wh.SWORD, 1), sword_gems(aster), level + 1, gems + 1))
    if slash(aster) != raised:
        out.append("back as Aster Slash is not at the level he raised it to")
    if blades(aster) != aster_blades:
        out.append("back as Aster he holds %d Ember Blades, not his %d" % (blades(aster), aster_blades))
    if withdraw(aster, world_auction.FIRST_OWN) != [0] or blades(aster) != aster_blades + 1:
        out.append("back as Aster his listed blade did not come back to his bag")
    cleared = [b[0] for _f, b in wh.of(aster.ask(RESET), SLOT_CLEARED)]
    if cleared != [BAR_SLOT]:
        out.append("back as Aster his reset cleared the slots %s, not his Slash's %d" % (cleared, BAR_SLOT))
    aster.close()
    return out


def main():
    return wd.printed(["FAULT: " + fault for fault in switching_faults(FLAGS, faults_of) + made_role_faults()
                      + switching_faults(CRAFT_FLAGS, crafted_faults) + switching_faults(FLAGS, repair_faults)],
                      "each role of an account keeps its own bag, wallet, emblems, skills, crafted pieces and repair")


if __name__ == "__main__":
    sys.exit(main())
