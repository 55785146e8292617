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


def merge(into):
    for request, actions in replies().items():
        into.setdefault(request, []).extend(actions)
    return into
