"""The sample world's fashion composition answers (--fashion, with --bag),
merged into world.py's script (Python 3 standard library only).

Written from the wire layouts of the fashion messages. The fashion bag's
Festival Robe (unit 51) can be levelled with two materials:
  0x6807 detail     -> 0x6808: the robe's record, flagged composable (0x1000)
  0x5f10 state      -> 0x5f11: unit id, u16 icon, u8 quality, string name,
                       u16 level, u16 max level, u32 exp, u32 exp needed,
                       u16 A, A x (string, u16), u16 next flag (> 0: u32 id,
                       u16 icon, u8 quality), u16 M, M x (u32, u16, u8)
  0x5f12 materials  -> 0x5f13: u16 N, N x (u32 exp, u16 bonus), u16 C,
                       C x (unit id, u16 icon, u16 level, u8 quality,
                       string name, u32 exp, u8 warn)
  0x5f14 compose    -> 0x5f15: unit id, u8 result (1: the result tip)
  0x5f16 a popup    -> 0x5f17: an item detail record
"""

from world_base import success
import world_items

ROBE = 51
FLAG_COMPOSABLE = 0x1000


def uid(number):
    return number.to_bytes(7, "little").hex() + "07"


def s(text):
    return {"str": text}


def state():
    body = [{"hex": uid(ROBE)}, {"u16": 2}, {"u8": 3}, s("Festival Robe"), {"u16": 2}, {"u16": 10},
            {"u32": 30}, {"u32": 120}]
    attributes = [("Charm", 12), ("Defence", 5), ("Dodge", 3)]
    body.append({"u16": len(attributes)})
    for name, value in attributes:
        body += [s(name), {"u16": value}]
    body += [{"u16": 1}, {"u32": 6101}, {"u16": 2}, {"u8": 4}]
    extra = [(6201, 1, 2), (6202, 3, 3)]
    body.append({"u16": len(extra)})
    for template, icon, quality in extra:
        body += [{"u32": template}, {"u16": icon}, {"u8": quality}]
    return body


def materials():
    levels = [(90, 4), (200, 8), (300, 12)]
    body = [{"u16": len(levels)}]
    for exp, bonus in levels:
        body += [{"u32": exp}, {"u16": bonus}]
    candidates = [(52, 2, 1, 2, "Summer Hat", 60, 0), (53, 1, 3, 3, "Silk Scarf", 110, 1)]
    body.append({"u16": len(candidates)})
    for number, icon, level, quality, name, exp, warn in candidates:
        body += [{"hex": uid(number)}, {"u16": icon}, {"u16": level}, {"u8": quality}, s(name), {"u32": exp},
                 {"u8": warn}]
    return body


def replies():
    robe = world_items.detail("Festival Robe", 1, 3, 0, world_items.FLAG_SELLABLE | FLAG_COMPOSABLE, icon=2)
    return {
        "0x6807": [success("0x6808", robe)],
        "0x5f10": [success("0x5f11", state())],
        "0x5f12": [success("0x5f13", materials())],
        "0x5f14": [success("0x5f15", [{"hex": uid(ROBE)}, {"u8": 1}])],
        "0x5f16": [success("0x5f17", robe)],
    }


# Answers that take the place of the item answers' own.
REPLACED = ("0x6807",)


def merge(into):
    for request, actions in replies().items():
        if request in REPLACED:
            into[request] = list(actions)
        else:
            into.setdefault(request, []).extend(actions)
    return into
