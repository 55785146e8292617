"""The sample world's items hold together: wherever the stand-in world lists,
sells, hands out, rewards or details an item (every bag record and item
detail its answers carry, and the modules' own item tables), one template is
one item of the world's catalogue (world_base.ITEMS, one template a name),
under the catalogue's name and icon, of one quality, and what an NPC pays
for it is the catalogue's figure; and every catalogue icon is a picture of
the sample content that shows what its item is (its word is drawn from the
item's name), so a hat is not drawn as a coat nor a bag of gold as a blade;
and what is sold for gold costs the same wherever it is sold, more than an
NPC pays back, and a question's price is what confirming it takes; and a
gift pack's contents are in the bag where it says they are."""

import glob
import importlib
import os
import re
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STANDIN = os.path.join(ROOT, "tools", "standin")
sys.path.insert(0, STANDIN)
sys.path.insert(0, os.path.join(ROOT, "tools"))

import sample_content  # noqa: E402
import world  # noqa: E402
import world_base  # noqa: E402

# The worlds the tests and make run start: each module's own, and all at once.
FLAGS = ["inventory", "gift_pack", "hud", "character", "bag", "npc_shop", "auction", "enhance", "supply",
         "cash_shop", "gems", "fashion", "item_services", "legion", "pets", "dungeons", "payment", "activities",
         "friends", "rewards", "legion_manage", "legion_npc", "rankings", "legion_battle", "soul", "avatar",
         "mounts", "events", "caravan", "team", "mail", "pvp", "marriage", "heroes", "manor"]


def worlds():
    yield "plain", world.world_script(1, still=True)
    for flag in FLAGS:
        yield flag, world.world_script(1, still=True, **{flag: True})
    yield "inventory+bag", world.world_script(1, still=True, inventory=True, bag=True, gift_pack=True)
    yield "everything", world.world_script(1, still=True, **{flag: True for flag in FLAGS})


def _is(field, kind):
    return isinstance(field, dict) and kind in field


def wire_items(value, found, where):
    """(template, name, icon, quality, price, where) of every bag record
    (u32 template, 8-byte id, u16 count, name, u8 kind, u8, u8 quality, u16
    icon, u16, u16, u32, u32 flags, u16, u32 what an NPC pays) and every item
    detail's head (u32 template, u16 icon, name, u16 count, u16 level, u8
    quality, u8, u8, u8 time limit (1: u32 seconds), u32 what an NPC pays)
    in an answer's fields; the price None where the fields stop short."""
    if isinstance(value, list):
        for i in range(len(value)):
            w = value[i:i + 14]
            if (len(w) >= 8 and _is(w[0], "u32") and _is(w[1], "hex") and _is(w[2], "u16") and _is(w[3], "str")
                    and all(_is(f, "u8") for f in w[4:7]) and _is(w[7], "u16")):
                price = w[13]["u32"] if len(w) == 14 and _is(w[13], "u32") else None
                found.append((w[0]["u32"], w[3]["str"], w[7]["u16"], w[6]["u8"], price, where + " (bag record)"))
            elif (len(w) >= 6 and _is(w[0], "u32") and _is(w[1], "u16") and _is(w[2], "str")
                  and _is(w[3], "u16") and _is(w[4], "u16") and _is(w[5], "u8")):
                at = 10 if len(w) > 8 and w[8].get("u8") == 1 else 9
                price = w[at]["u32"] if len(w) > at and _is(w[at], "u32") else None
                found.append((w[0]["u32"], w[2]["str"], w[1]["u16"], w[5]["u8"], price, where + " (item detail)"))
        for v in value:
            wire_items(v, found, where)
    elif isinstance(value, dict):
        for v in value.values():
            wire_items(v, found, where)


def rows(value):
    """A table's rows: a list of tuples, or the tuples in a dict's values or
    a page's list."""
    if isinstance(value, dict):
        value = list(value.values())
    for row in value:
        inner = [f for f in row if isinstance(f, list) and f and isinstance(f[0], tuple)] \
            if isinstance(row, (tuple, list)) else []
        if inner:
            for f in inner:
                yield from rows(f)
        elif isinstance(row, (tuple, list)):
            yield row


# The modules' item tables a window lists from: (module, table, index of
# the template, of the name, of the icon, of the quality).
TABLES = [
    ("world_inventory", "BAG", 1, 4, 7, 6), ("world_inventory", "WORN", 1, 4, 7, 6),
    ("world_bag", "BAG", 1, 4, 7, 6), ("world_bag", "WORN", 1, 4, 7, 6), ("world_bag", "FASHION", 1, 4, 7, 6),
    ("world_npc_shop", "PAGES", 2, 5, 8, 7), ("world_npc_shop", "STORE", 1, 4, 7, 6),
    ("world_auction", "LISTINGS", 1, 2, 5, 4), ("world_supply", "ORDERS", 1, 2, 4, 3),
    ("world_supply", "OWN_ORDERS", 1, 2, 4, 3), ("world_dungeons", "DROPS", 0, 1, 3, 2),
    ("world_mail", "ROWAN_WORN", 1, 3, 6, 5), ("world_autofight", "POTIONS", 0, 1, 2, 3),
    ("world_manor", "SEEDS", 1, 4, 6, 5), ("world_rewards", "UPDATE_ITEMS", 0, 5, 1, 2),
    ("world_rewards", "ONLINE_GIFTS", 0, 5, 1, 2), ("world_events", "WELL_CARDS", 1, 5, 2, 3),
    ("world_events", "WISH_TEN", 1, 5, 2, 3), ("world_events", "WHEEL", 0, 4, 1, 2),
    ("world_item_services", "NEW_ITEMS", 1, 4, 7, 6), ("world_gems", "TARGETS", 0, 1, 2, 3),
    ("world_item_services", "SUGGESTIONS", 0, 2, 1, 3), ("world_gems", "SET_GEMS", 1, 3, 4, None),
    # Rewards shown by their icon alone (no name).
    ("world_payment", "REWARDS", 2, None, 0, 3), ("world_payment", "NEXT_REWARDS", 2, None, 0, 3),
    ("world_rewards", "DAYS", 0, None, 2, 3), ("world_rewards", "ENTRIES", 1, None, 2, 3),
    ("world_rewards", "SIGN_IN_REWARDS", 3, None, 4, 5), ("world_rewards", "RECRUITS", 3, 4, 1, 2),
    ("world_dungeons", "GOAL_REWARDS", 0, None, 1, 2), ("world_rewards", "POINT_BOXES", 3, None, 2, None),
    ("world_rewards", "POINT_ACTIVITIES", 8, None, 6, 7), ("world_marriage", "OPTIONS", 0, None, 1, 3),
    ("world_events", "REWARDS", 0, 4, 1, 2), ("world_rankings", "ARENA_TIERS", 0, 4, 2, 3),
    ("world_rankings", "BATTLE_TIERS", 0, 4, 2, 3),
]


def table_items(found):
    for module_name, table, at_template, at_name, at_icon, at_quality in TABLES:
        module = importlib.import_module(module_name)
        for row in rows(getattr(module, table)):
            if row[at_template] == 0:
                continue  # a row without an item (an activity that rewards nothing)
            name = row[at_name] if at_name is not None else None
            quality = row[at_quality] if at_quality is not None else None
            found.append((row[at_template], name, row[at_icon], quality, None, "%s.%s" % (module_name, table)))
    for mail in importlib.import_module("world_mail").MAILS:
        for template, _n, _c, name, _k, quality, icon in mail[8]:
            found.append((template, name, icon, quality, None, "world_mail.MAILS"))


# A shop's goods detail names what the shop asks, not what it pays back.
GOODS_DETAIL = "0x260b"


def collected():
    found = []
    for where, script in worlds():
        for request, actions in script["replies"].items():
            wire_items(actions, found, "%s %s" % (where, request))
        wire_items(script["world_state"], found, where + " state")
    table_items(found)
    return found


def item_faults(found):
    """One template, one item: the catalogue's name and icon, one quality
    wherever a record carries one, and what an NPC pays for it
    (world_base.sell_price) wherever a record names that."""
    faults, quality_of = set(), {}
    for template, name, icon, quality, price, where in found:
        known = world_base.ITEMS.get(template)
        if known is None:
            faults.add("%s: item %d (%s) is not in the catalogue" % (where, template, name))
            continue
        if known != (known[0] if name is None else name, icon):
            faults.add("%s: item %d is %r with icon %d, the catalogue's is %r with icon %d"
                       % (where, template, name, icon, known[0], known[1]))
        if quality is not None:
            first = quality_of.setdefault(template, (quality, where))
            if first[0] != quality:
                faults.add("%s: %s is of quality %d, in %s of quality %d" % (where, known[0], quality, *first[::-1]))
        if price is not None and not where.endswith(GOODS_DETAIL + " (item detail)") and \
                price != world_base.sell_price(template):
            faults.add("%s: an NPC pays %d for the %s, not %d" % (where, price, known[0],
                                                                  world_base.sell_price(template)))
    return sorted(faults)


def catalogue_faults():
    """One item of a name: no name under two templates."""
    templates, faults = {}, []
    for template, (name, _icon) in sorted(world_base.ITEMS.items()):
        if name in templates:
            faults.append("%s is both item %d and item %d" % (name, templates[name], template))
        templates.setdefault(name, template)
    return faults


def drawn_words():
    """The word each item picture of the sample content shows (None: a
    picture without a word), by icon number."""
    import make_content
    words, made = {}, {}
    text_png, write = make_content.text_png, make_content.write

    def drawing(width, height, text, *args, **kwargs):
        data = text_png(width, height, text, *args, **kwargs)
        made[id(data)] = (text, data)
        return data

    def writing(path, data):
        folder, name = os.path.split(path)
        if os.path.basename(folder) == "item" and os.path.basename(os.path.dirname(folder)) == "pack" and \
                name.endswith(".png") and name[:-4].isdigit():
            drawn = made.get(id(data))
            words[int(name[:-4])] = drawn[0] if drawn is not None and drawn[1] is data else None
        return write(path, data)

    make_content.text_png, make_content.write = drawing, writing
    # Only the words matter here: the pictures packed at the fastest
    # level take a third less of a run.
    compress = zlib.compress
    zlib.compress = lambda data, level=-1, **kw: compress(data, 1, **kw)
    try:
        sample_content.build("qv-items-test-")
    finally:
        make_content.text_png, make_content.write = text_png, write
        zlib.compress = compress
    return words


# Pictures whose word says what the item does rather than its name.
STANDS_FOR = {"HP": ("Healing Potion", "Red potion"), "MP": ("Mana Potion", "Blue potion")}


def shows(word, name):
    """Whether a picture's word is drawn from the item's name (its letters,
    in order, within the name) or stands for it."""
    if name in STANDS_FOR.get(word, ()):
        return True
    letters = iter(name.lower().replace(" ", ""))
    return all(c in letters for c in word.lower())


def picture_faults():
    words = drawn_words()
    faults = []
    for template, (name, icon) in sorted(world_base.ITEMS.items()):
        if icon not in words:
            faults.append("item %d (%s): icon %d has no picture" % (template, name, icon))
        elif words[icon] is not None and not shows(words[icon], name):
            faults.append("item %d (%s): icon %d shows %r" % (template, name, icon, words[icon]))
    return faults


def gift_faults():
    """A gift pack's contents (0x2512 on arrival: u8 n, then per item its
    8-byte id, u8 quality, u16 count, u16 icon, s16 bag cell) are what the
    world gives: every item it lists lies in its cell from the arrival on, of
    that name, count, quality and picture, in a cell the bag the world
    starts with leaves free; each item's own detail is of the same quality
    and count. Returns the faults and the details' item occurrences."""
    import world_items
    faults, found = set(), []
    for uid, fields in world_items.GIFT_DETAILS.items():
        wire_items(fields, found, "the gift pack's detail of %s" % uid)
    for where, script in worlds():
        arrival = script["replies"].get("0x3417", [])
        for push in (a for a in arrival if a.get("type") == "0x2512"):
            body = push["body"]
            added = {entry[0]: entry for a in arrival if a.get("op") == "add" for entry in a["items"]}
            taken = {record[0]["u16"] for record in script["world_state"]["bag"]}
            for i in range(body[0]["u8"]):
                uid, quality, count, icon, cell = (f.popitem()[1] for f in map(dict, body[1 + 5 * i:6 + 5 * i]))
                detail = world_items.GIFT_DETAILS.get(uid)
                if detail is None or (detail[5]["u8"], detail[3]["u16"], detail[1]["u16"]) != (quality, count, icon):
                    faults.add("%s: the gift pack's %s is not its detail's (quality, count, icon)" % (where, uid))
                if cell == 0xFFFF:
                    # The world puts nothing of the pack elsewhere: an item
                    # it shows and keeps out of the bag is not given.
                    faults.add("%s: the gift pack shows %s and puts it in no bag cell" % (where, uid))
                    continue
                entry = added.get(cell)
                if entry is None or (entry[3], entry[6], entry[7]) != (count, quality, icon) or \
                        detail is not None and entry[1] != detail[0]["u32"]:
                    faults.add("%s: the gift pack lists %s in bag cell %d, the bag holds %s there"
                               % (where, uid, cell, entry and entry[4]))
                if cell in taken:
                    faults.add("%s: the gift pack's cell %d is taken in the bag the world starts with" % (where, cell))
    return faults, found


def gold_prices():
    """(template, gold price, where) of what the world sells for gold: the
    merchant's goods and the potions the automatic fight buys."""
    import world_autofight
    import world_npc_shop
    out = [(template, price, "world_npc_shop.PRICES") for template, price in world_npc_shop.PRICES.items()]
    out += [(p[0], p[4], "world_autofight.POTIONS") for p in world_autofight.POTIONS]
    return out


def price_faults():
    """One item, one gold price in every shop that sells it, above what an
    NPC pays for it back."""
    first, faults = {}, []
    for template, price, where in gold_prices():
        seen = first.setdefault(template, (price, where))
        if seen[0] != price:
            faults.append("item %d costs %d gold in %s and %d in %s" % (template, price, where, *seen))
        if price <= world_base.sell_price(template):
            faults.append("item %d costs %d gold in %s and an NPC pays %d for it"
                          % (template, price, where, world_base.sell_price(template)))
    return faults


# The questions that name a price and the request that pays it, by the
# request that asks: the bag's and the store's more cells, the soul skill
# slot, the dungeons' energy, the hall's robots, the mount's feed, the soul
# slot unsealed and refreshed with diamonds.
PRICED = {"0x250b": "0x250d", "0x290d": "0x290f", "0x3359": "0x335b", "0x431b": "0x431d", "0x4346": "0x4349",
          "0x600d": "0x600f", "0x6704": "0x6712", "0x6706": "0x6711"}
PRICE_TEXT = re.compile(r"\bfor (\d+) (gold|diamonds|coupons)\?")


def payments(actions):
    """(price, currency) of what the actions take, those they then run too."""
    for action in actions:
        # A module's own purchase names its price as a purchase does.
        if action.get("do") == "world" and (action.get("op") in ("buy", "pay") or
                                            (action.get("op") == "module" and "price" in action)):
            yield int(action.get("price", 0)), action.get("currency", "gold")
        yield from payments(action.get("then", []))


def question_price_faults():
    """What a question says a thing costs is what confirming it takes."""
    faults, asked = set(), set()
    for where, script in worlds():
        replies = script["replies"]
        for question, confirm in PRICED.items():
            texts = [f["str"] for a in replies.get(question, []) for f in a.get("body", []) if "str" in f]
            for text in texts:
                for price, currency in PRICE_TEXT.findall(text):
                    asked.add(question)
                    taken = set(payments(replies.get(confirm, [])))
                    if taken != {(int(price), currency)}:
                        faults.add("%s: %s asks %r, %s takes %s" % (where, question, text, confirm, sorted(taken)))
    faults |= {"no world asks %s its price" % q for q in set(PRICED) - asked}
    return faults


def main():
    found = collected()
    gifts, gift_items = gift_faults()
    found += gift_items
    faults = item_faults(found) + catalogue_faults() + price_faults() + sorted(gifts) + sorted(question_price_faults())
    if len(found) < 200 or sum(1 for f in found if f[4] is not None) < 100:
        faults.append("only %d item occurrences found: the collector lost its tables" % len(found))
    faults += picture_faults()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
