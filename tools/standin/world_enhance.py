"""The sample world's enhancement answers, merged into world.py's script.

Written from the wire layouts of the enhancement frame's pages. Each piece
of equipment answers its own way (matched on the request's location, slot
and unit id), so one world shows every road:
  Iron Sword (worn, slot 1)    refine succeeds (result 1); 2 sockets open,
                               a ruby in socket 1; awakening level 0
  Leather Vest (worn, slot 3)  refine damages it (result 4); the restore
                               query and the restore; no socket open
  Ember Blade (bag, slot 2)    refine fails, unchanged (result 2); all four
                               sockets open; awakening level 2 along
                               direction 1, direction 3 refused
  Plain Coat (bag, slot 6)     short of ore: the shortage query, then a
                               refine that fails (result 3)
  0x2b40 materials   -> 0x2b41: level, materials, cost, message, the four
                        attribute lists, experience, lucky stones
  0x2b42 refine      -> 0x2b43: icon, quality, name, flags, level, note,
                        result, most lucky stones
  0x2b44 / 0x2b46    -> 0x2b45 the restore's question / 0x2b47 its result
  0x2b52 shortage    -> 0x2b53 the question
  0x2b62 lucky stones-> 0x2b63: experience shown, its maximum, most usable
  0x5800 sockets     -> 0x5801: cost, owned, the gems set, the "jl" text;
                        the open sockets and the drills owned as the
                        session has them (world_gems.py opens sockets)
  0x7701 awakening   -> 0x7702: head, record now, refusals, materials,
                        records after each direction
  0x7703 awaken      -> 0x7704: done (flag 0)
The Iron Sword and the Ember Blade carry the two awakening bits in their
flags (0x8000 | 0x40000), set in the bag and worn answers of the other
worlds (which keep their lists), so their awakening tab opens.
"""

from world_base import extend, success

AWAKENING = 0x8000 | 0x40000


def uid(number):
    return number.to_bytes(7, "little").hex() + "07"


# (name, location, slot, unit number) as the requests carry them; the plain
# inventory wears the sword at slot 0, the bag screen's world at slot 1.
PIECES = [
    ("Iron Sword", 2, 0, 21),
    ("Iron Sword", 2, 1, 21),
    ("Leather Vest", 2, 3, 22),
    ("Ember Blade", 1, 2, 41),
    ("Plain Coat", 1, 6, 42),
]
FLAGGED = ("Iron Sword", "Ember Blade")


def at(loc, slot):
    return "%02x%s" % (loc, slot.to_bytes(2, "little").hex())


def located(loc, number):
    return "%02x%s" % (loc, uid(number))


def flag_items(actions):
    """The awakening bits on the named items of the bag answers in place:
    the lists themselves stay as the other worlds made them."""
    for action in actions:
        body = action.get("body")
        if not isinstance(body, list):
            continue
        for i, part in enumerate(body):
            # name, kind, 0, quality, icon, u16, u16, u32, then the flags
            if isinstance(part, dict) and part.get("str") in FLAGGED and i + 8 < len(body):
                body[i + 8] = {"u32": AWAKENING}


def s(text):
    return {"str": text}


def attributes(entries):
    out = [{"u8": len(entries)}]
    for name, value in entries:
        out += [s(name), {"u32": 0}, {"u32": value}]
    return out


def refining(level, materials, cost, now, after, percents, exp, exp_max, lucky, lucky_max):
    body = [{"u8": level}, {"u8": 0}, {"u8": len(materials)}]
    for template, icon, quality, name, needed, owned in materials:
        body += [{"u32": template}, {"u16": icon}, {"u8": quality}, s(name), {"u16": needed}, {"u16": owned}]
    body += [{"u32": cost}, s("")]
    body += attributes(now) + attributes(percents[0]) + attributes(after) + attributes(percents[1])
    return body + [{"u32": exp}, {"u32": exp_max}, {"u32": 7001}, {"u32": 7001}, {"u8": 2}, {"u16": lucky},
                   {"u32": lucky_max}]


ORE = (9001, 7002, 1, "Iron Ore")
GEM = (9002, 3, 3, "Ruby")


def materials_of(owned_ore):
    return [ORE + (3, owned_ore), GEM + (1, 2)]


def refine_result(icon, quality, name, level, code):
    return [{"u16": icon}, {"u8": quality}, s(name), {"u32": 0}, {"u8": level}, s(""), {"u8": code}, {"u32": 2}]


def sockets(level, key):
    """The punch terms of the piece of that location and unit id: its open
    sockets and the drills left as the session has them (world_gems.py
    opens the sockets), one drill and 800 gold the next socket."""
    drill = [{"u32": 9003}, {"hex": uid(90)}, {"u16": 1}, s("Socket Drill"), {"u8": 2}, {"u8": 0}, {"u8": 2},
             {"u16": 7003}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10}, {"u16": 0},
             {"u8": 1}]
    opened = {"state": "module:world_gems:opened:%s" % key, "as": "u8"}
    body = [{"u16": 0}, s(""), {"u16": level}, opened, {"u8": 1}, {"u32": 800}, {"u32": 0}] + drill
    body += [{"state": "module:world_gems:drills", "as": "u16"}, {"u32": 0}]
    # The gems set as the session has them (world_gems.py sets them).
    body += [{"state_items": "module:world_gems:inlaid:%s" % key}]
    return body + [s("Sockets are opened from the inlay page, one drill each.")]


def record(stats, ranges=(), percents=(), extra=(), set_name=None, bonuses=()):
    out = [{"u8": len(stats)}]
    for name, value in stats:
        out += [s(name), {"u32": 0}, {"u32": value}]
    out.append({"u8": len(ranges)})
    for name, low, high in ranges:
        out += [s(name), {"u32": low}, {"u32": high}]
    out.append({"u8": len(percents)})
    for name, value in percents:
        out += [s(name), {"u32": 1}, {"u32": value}]
    out.append({"u8": len(extra)})
    out += [s(e) for e in extra]
    if set_name is None:
        return out + [{"u8": 0}]
    out += [{"u8": 1}, s(set_name), {"u8": 2}, {"u8": 4}, {"u8": len(bonuses)}]
    for text, active, pieces in bonuses:
        out += [s(text), {"u8": active}, {"u8": pieces}]
    return out


def awakening(name, level, direction, refusals, owned):
    head = [s(name), {"u16": 0}, {"u8": 0}, {"u16": 3}, {"u8": direction}, {"u8": level}]
    now = record([("Attack", 40), ("Defence", 12)], [("Damage", 30, 45)], [("Critical", 5)],
                 set_name="Ember Set", bonuses=[("Attack +20", 1, 2), ("Speed +5%", 0, 4)])
    body = head + now + [s(r) for r in refusals]
    for d in range(4):
        body.append({"u8": 2 if d != 3 else 1})
        body += [{"u32": 9101}, s("Soul Dust"), {"u16": 7006}, {"u8": 3}, {"u32": owned}, {"u32": 3}]
        if d != 3:
            body += [{"u32": 9102}, s("Spirit Gem"), {"u16": 7007}, {"u8": 4}, {"u32": 1}, {"u32": 1}]
    for d in range(4):
        body += record([("Attack", 48 + 4 * d), ("Defence", 14)], [("Damage", 34 + d, 50 + d)],
                       [("Critical", 6 + d)], extra=["Glows faintly"],
                       set_name="Ember Set" if d == 0 else None, bonuses=[("Attack +20", 1, 2)])
    return body


def replies():
    now, after = [("Attack", 40), ("Defence", 12)], [("Attack", 46), ("Defence", 13)]
    percents = ([("Critical", 500)], [("Critical", 650)])
    # name: (level, owned ore, experience, refine result as (icon, quality,
    # level, code)); the sockets and their gems are world_gems.py's
    plans = {
        "Iron Sword": (3, 5, 50, (1, 3, 4, 1)),
        "Leather Vest": (1, 5, 180, (2, 1, 0, 4)),
        "Ember Blade": (5, 5, 120, (1, 5, 5, 2)),
        "Plain Coat": (0, 1, 0, (2, 2, 0, 3)),
    }
    out = {"0x2b40": [], "0x2b42": [], "0x5800": [], "0x7701": []}
    for name, loc, slot, number in PIECES:
        level, ore, exp, (icon, quality, after_level, code) = plans[name]
        body = refining(level, materials_of(ore), 1200, now, after, percents, exp, 200, 3, 2)
        out["0x2b40"].append(success("0x2b41", body, if_body=at(loc, slot)))
        out["0x2b42"].append(success("0x2b43", refine_result(icon, quality, name, after_level, code),
                                    if_body="%02x01%s" % (loc, slot.to_bytes(2, "little").hex())))
        out["0x5800"].append(success("0x5801", sockets(level, located(loc, number)),
                                     if_body=located(loc, number)))
    out["0x7701"] = [
        success("0x7702", awakening("Iron Sword", 0, 0, ["", "", "", ""], 5), if_body=located(2, 21)),
        success("0x7702", awakening("Ember Blade", 2, 1, ["", "", "The storm will not take this blade.", ""], 5),
               if_body=located(1, 41)),
    ]
    out.update({
        "0x2b44": [success("0x2b45", [s("Restore the damaged vest for 300 gold?")])],
        "0x2b46": [success("0x2b47", [s("The vest is whole again."), {"u32": 0}])],
        "0x2b52": [success("0x2b53", [s("You lack 2 Iron Ore. Refine with what you have?")])],
        "0x2b62": [success("0x2b63", [{"u32": 150}, {"u32": 200}, {"u32": 1}])],
        "0x7703": [success("0x7704", [])],
    })
    return out


def merge(into):
    for request in ("0x2800", "0x2500"):
        flag_items(into.get(request, []))
    return extend(into, replies())
