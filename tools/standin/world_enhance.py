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
                        records after each direction, as the session has
                        the piece and the Soul Dust and Spirit Gems held
  0x7703 awaken      -> 0x7704: done (flag 0): the direction's materials
                        spent, the piece a level up along it, then its new
                        state (0x7702); a refused direction, too few
                        materials or the highest level, flag 1 and why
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


# What one awakening takes: Soul Dust in every direction, a Spirit Gem in
# the first three.
DUST_NEEDED, SPIRIT_NEEDED, SPIRIT_DIRECTIONS = 3, 1, 3
MAX_WAKE = 5


def direction_record(d, gained):
    """What awakening along direction d (0-based) makes of the piece, after
    `gained` awakenings this session: each a step stronger."""
    return record([("Attack", 48 + 4 * d + 8 * gained), ("Defence", 14 + gained)],
                  [("Damage", 34 + d + 4 * gained, 50 + d + 4 * gained)], [("Critical", 6 + d + gained)],
                  extra=["Glows faintly"], set_name="Ember Set" if d == 0 else None, bonuses=[("Attack +20", 1, 2)])


def awakening(name, level, direction, refusals, owned, spirit=1, gained=0):
    """The awakening page's state: the piece at its level along its
    direction, its record now (the last direction's, once awakened this
    session), the refusals, the materials held and each direction's record."""
    head = [s(name), {"u16": 0}, {"u8": 0}, {"u16": 3}, {"u8": direction}, {"u8": level}]
    if gained == 0:
        now = record([("Attack", 40), ("Defence", 12)], [("Damage", 30, 45)], [("Critical", 5)],
                     set_name="Ember Set", bonuses=[("Attack +20", 1, 2), ("Speed +5%", 0, 4)])
    else:
        now = direction_record(max(direction, 1) - 1, gained - 1)
    body = head + now + [s(r) for r in refusals]
    for d in range(4):
        body.append({"u8": 2 if d < SPIRIT_DIRECTIONS else 1})
        body += [{"u32": 9101}, s("Soul Dust"), {"u16": 7006}, {"u8": 3}, {"u32": owned}, {"u32": DUST_NEEDED}]
        if d < SPIRIT_DIRECTIONS:
            body += [{"u32": 9102}, s("Spirit Gem"), {"u16": 7007}, {"u8": 4}, {"u32": spirit},
                     {"u32": SPIRIT_NEEDED}]
    for d in range(4):
        body += direction_record(d, gained)
    return body


# The pieces that awaken: (name, location, unit number, level, direction,
# refusals by direction), as the session starts them.
WAKING = [("Iron Sword", 2, 21, 0, 0, ["", "", "", ""]),
          ("Ember Blade", 1, 41, 2, 1, ["", "", "The storm will not take this blade.", ""])]
DUST_HELD, SPIRIT_HELD = 5, 1
LACKING = "You lack the materials for that awakening."
WAKE_AT_MAX = "This piece is awakened as far as it goes."
NOT_WAKING = "That piece does not awaken."


def _waking(state, key):
    """The session's awakening of the piece of that location and unit id:
    its level, direction and the awakenings made, the materials held (one
    store of each for all pieces); None for a piece that does not awaken."""
    entry = next((w for w in WAKING if located(w[1], w[2]) == key), None)
    if entry is None:
        return None, None
    data = state.modules.setdefault("world_enhance", {})
    held = data.setdefault("held", {"dust": DUST_HELD, "spirit": SPIRIT_HELD})
    wake = data.setdefault("wake", {}).setdefault(key, {"level": entry[3], "direction": entry[4], "gained": 0})
    return entry, dict(wake, **held)


def _wake_body(entry, wake):
    return awakening(entry[0], wake["level"], wake["direction"], entry[5], wake["dust"], wake["spirit"],
                     wake["gained"])


def run(state, action, request, reply_type):
    """"wake_state": the asked piece's awakening (u8 location, its id);
    "wake": one awakening along the asked direction (then u8 1 to 4; 0 for
    the first, which takes none): its materials spent, the piece a level up
    along it, and its new state (0x7702) after the answer; refused with
    why."""
    import game_server
    body = request[12:] if request is not None else b""
    key = body[:9].hex()
    with state.lock:
        entry, wake = _waking(state, key)
        if entry is None:
            why = NOT_WAKING
        elif action.get("what") == "wake_state":
            why = None
        else:
            d = body[9] if len(body) > 9 else 0
            # The first awakening takes no direction; the later ones one.
            first = wake["level"] == 0 and d == 0
            needs_spirit = 1 <= d <= SPIRIT_DIRECTIONS
            if first:
                why = None
            elif not 1 <= d <= 4 or entry[5][d - 1]:
                why = entry[5][d - 1] if 1 <= d <= 4 else "Choose a direction to awaken along."
            elif wake["level"] >= MAX_WAKE:
                why = WAKE_AT_MAX
            else:
                why = None
            if why is None and (wake["dust"] < DUST_NEEDED or (needs_spirit and wake["spirit"] < SPIRIT_NEEDED)):
                why = LACKING
            if why is None:
                data = state.modules["world_enhance"]
                data["held"]["dust"] -= DUST_NEEDED
                data["held"]["spirit"] -= SPIRIT_NEEDED if needs_spirit else 0
                kept = data["wake"][key]
                kept.update(level=kept["level"] + 1, direction=d, gained=kept["gained"] + 1)
                entry, wake = _waking(state, key)
        fields = _wake_body(entry, wake) if why is None else None
    if why is not None:
        state.send(reply_type, game_server.encode_string(why), 1)
        return
    if action.get("what") == "wake_state":
        state.send(reply_type, game_server.encode_body(fields, request, state))
        return
    state.send(reply_type, b"")
    state.send(WAKE_STATE, game_server.encode_body(fields, request, state))


WAKE_STATE = 0x7702


def items(state, what):
    raise ValueError("the enhancement holds no list %r" % what)


def value(state, name):
    raise ValueError("the enhancement holds no value %r" % name)


def _enhance(what, reply):
    return {"do": "world", "op": "module", "module": "world_enhance", "what": what, "reply": reply}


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
    out["0x7701"] = [_enhance("wake_state", "0x7702")]
    out.update({
        "0x2b44": [success("0x2b45", [s("Restore the damaged vest for 300 gold?")])],
        "0x2b46": [success("0x2b47", [s("The vest is whole again."), {"u32": 0}])],
        "0x2b52": [success("0x2b53", [s("You lack 2 Iron Ore. Refine with what you have?")])],
        "0x2b62": [success("0x2b63", [{"u32": 150}, {"u32": 200}, {"u32": 1}])],
        "0x7703": [_enhance("wake", "0x7704")],
    })
    return out


def merge(into):
    for request in ("0x2800", "0x2500"):
        flag_items(into.get(request, []))
    return extend(into, replies())
