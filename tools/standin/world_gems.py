"""The sample world's gem inlay answers (--gems, with --enhance), merged into
world.py's script (Python 3 standard library only).

Written from the wire layouts of the inlay messages. Each piece of the
sample equipment answers with its own sockets and the same two candidate
gems (a Ruby and a Topaz) and one non-gem that the panel greys:
  0x580a materials   -> 0x580b: u16 0, string, u16 level, u8 open sockets,
                        u8 n, n x (u8 socket, item record without slot),
                        u8 m, m x item record
  0x5802 open socket -> 0x5803 (no body)
  0x5804 inlay       -> 0x5805 (no body)

Composition (compose_replies): the bag's Ruby may be composed and the bag's
Plain Coat composes with one of two materials:
  0x5f00 terms       -> 0x5f01: u16 most, source record, u16 each, second
                        material record, u16 each, u32 gold each, result
                        record (a bag gem by template: u8 0, u32 template;
                        a socket gem: u8 1, u8 location, id, u8 socket)
  0x5f02 compose     -> 0x5f03 (no body)
  0x2509 Plain Coat  -> 0x250a: its detail as a compose recipe (kind 7)
                        listing the Ember Blade (in the bag, gems to free
                        for 500 gold) and the worn Leather Vest (asks to
                        confirm)
  0x5f0a free gems   -> 0x5f0b: the material's id
  0x5f06 compose     -> 0x5f07 (no body)
"""

import world_enhance as enhance

s = enhance.s


def item(template, number, name, kind, icon, count=1):
    return [{"u32": template}, {"hex": enhance.uid(number)}, {"u16": count}, s(name), {"u8": kind}, {"u8": 0},
            {"u8": 3}, {"u16": icon}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10},
            {"u16": 0}, {"u8": 1}]


CANDIDATES = [(5001, 81, "Ruby", 3, 3, 4), (5002, 82, "Topaz", 3, 3, 2), (9001, 83, "Red potion", 2, 501, 10)]
# name: (level, open sockets, [(socket, template, unit number, name, icon)])
PLANS = {
    "Iron Sword": (3, 2, [(1, 5001, 61, "Ruby", 3)]),
    "Leather Vest": (1, 0, []),
    "Ember Blade": (5, 4, [(2, 5001, 62, "Ruby", 3), (4, 5002, 63, "Topaz", 3)]),
    "Plain Coat": (0, 1, []),
}


def materials(level, opened, gems):
    body = [{"u16": 0}, s(""), {"u16": level}, {"u8": opened}, {"u8": len(gems)}]
    for socket, template, number, name, icon in gems:
        body += [{"u8": socket}] + item(template, number, name, 3, icon)
    body.append({"u8": len(CANDIDATES)})
    for template, number, name, kind, icon, count in CANDIDATES:
        body += item(template, number, name, kind, icon, count)
    return body


def replies():
    out = {"0x580a": [], "0x5802": [answer_of("0x5803")], "0x5804": [answer_of("0x5805")]}
    seen = set()
    for name, loc, _slot, number in enhance.PIECES:
        if (loc, number) in seen:
            continue
        seen.add((loc, number))
        out["0x580a"].append(enhance.answer("0x580b", materials(*PLANS[name]), if_body=enhance.located(loc, number)))
    return out


def answer_of(kind):
    return enhance.answer(kind, [])


RUBY, EMERALD, DUST = 5001, 5011, 7006
COMPOSABLE_GEM, COMPOSABLE = 0x40, 0x8
COAT_SLOT, COAT_NUMBER = 6, 42
# (unit number, name, icon, quality, confirm, gem-free cost, location)
MATERIALS = [(41, "Ember Blade", 1, 5, 0, 500, 1), (22, "Leather Vest", 2, 1, 1, 0, 2)]


def le32(value):
    return value.to_bytes(4, "little").hex()


def terms(owned):
    return ([{"u16": 20}] + item(RUBY, 43, "Ruby", 3, 3, owned) + [{"u16": 3}] +
            item(DUST, 91, "Star dust", 5, DUST, 4) + [{"u16": 1}, {"u32": 200}] +
            item(EMERALD, 92, "Emerald", 3, EMERALD, 0))


def coat_recipe():
    head = [{"u32": 1301}, {"u16": 2}, s("Plain Coat"), {"u16": 1}, {"u16": 1}, {"u8": 2}, {"u8": 1}, {"u8": 1},
            {"u8": 0}, {"u32": 60}, s("Compose it with a second piece to make a Guard Coat."), {"u32": 0},
            {"u8": 7}]
    block = [{"u8": 1}, {"u32": 1301}, {"u16": 2}, {"u8": 2}, s("Plain Coat"), {"u8": 0}, {"u16": len(MATERIALS)}]
    for number, name, icon, quality, confirm, cost, location in MATERIALS:
        block += [{"hex": enhance.uid(number)}, {"u32": 1000 + number}, {"u16": icon}, {"u8": quality}, s(name),
                  {"u8": 3}, {"u8": confirm}, {"u32": cost}, {"u8": location}]
    block += [{"u16": 0}, {"u32": 1302}, s("Guard Coat"), {"u8": 3}, {"u16": 2}, {"u32": 800}]
    return head + block + [{"u8": 0}]


def or_flags(actions, name, bits):
    """Adds the bits to the named item's flags in the bag answers in place."""
    for action in actions:
        body = action.get("body")
        if not isinstance(body, list):
            continue
        for i, part in enumerate(body):
            # name, kind, 0, quality, icon, u16, u16, u32, then the flags
            if isinstance(part, dict) and part.get("str") == name and i + 8 < len(body):
                body[i + 8] = {"u32": body[i + 8].get("u32", 0) | bits}


def compose_replies(into):
    for request in ("0x2500", "0x2502"):
        or_flags(into.get(request, []), "Ruby", COMPOSABLE_GEM)
        or_flags(into.get(request, []), "Plain Coat", COMPOSABLE)
    coat = "%s%s" % (COAT_SLOT.to_bytes(2, "little").hex(), enhance.uid(COAT_NUMBER))
    for action in into.get("0x2509", []):
        if "if_body" not in action:
            action["unless_body"] = coat  # the coat's own detail comes below
    out = {
        "0x5f00": [enhance.answer("0x5f01", terms(3), if_body="00" + le32(RUBY)),
                   enhance.answer("0x5f01", terms(1), if_body="01")],
        "0x5f02": [answer_of("0x5f03")],
        "0x2509": [enhance.answer("0x250a", coat_recipe(), if_body=coat)],
        "0x5f0a": [enhance.answer("0x5f0b", [{"hex": enhance.uid(number)}], if_body=enhance.uid(number))
                   for number, *_rest in MATERIALS],
        "0x5f06": [answer_of("0x5f07")],
    }
    for request, actions in out.items():
        into.setdefault(request, []).extend(actions)


def merge(into):
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    compose_replies(into)
    return into
