"""The sample world's NPC dialog: what each NPC says, Merchant Hale's one question
topic and its two questions, and his teleport list (Python 3 standard
library only).

  0x5000 teleport list, unit id   -> 0x5001: u32 3 destinations (u32 id,
                                     name, u32 cost in gold, u32 level)
  0x5002 unit id, u32 destination -> 0x5003: empty, the cost taken from
                                     the session's gold (0x350c), then the
                                     sample map's whole entry as the
                                     destination's map (its number, name
                                     and scene kind in world_maps.py), the
                                     player on its
                                     arrival cell; below its level, short of the
                                     gold or an unknown destination: flag 1
                                     and why, nothing taken

  import world_npc
  replies.update(world_npc.replies())
  word = world_npc.FUNCTION_WORDS.get(template_id, 0)   # after the NPC record's mark byte

Old Tamsin offers nothing but her talk: her record carries no function word.
"""

from world_base import extend, success, u32_hex
import world_maps

# Merchant Hale (template 5001): the repair (bit 26, the repairer of
# world_item_services.py), the shop (bit 25), the question topics with
# their own entry (bits 27 and 18) and the teleport list (bit 16).
FUNCTION_WORDS = {5001: (1 << 27) | (1 << 26) | (1 << 25) | (1 << 18) | (1 << 16)}

TALK = "Welcome, traveller. The roads are open and my prices are fair."
# Each NPC's own greeting (0x3606 names the NPC's unit); one not listed
# greets by its name and trade.
GREETINGS = {
    "Merchant Hale": TALK,
    "Old Tamsin": "Sit a while, child. I remember when this meadow was a lake.",
    "Trader Brisk": "Blades, coats and gems, fresh from the forge. Have a look!",
    "Keeper Moss": "Your things are safe with me. What shall I keep for you?",
    "Broker Ivo": "Buy low, sell high: the market is open day and night.",
    "Matron Ysolde": "Two hearts and one hall: shall I ready a wedding?",
    "Warden Hale": "A legion makes a lone blade a war band. Join one, or found your own.",
    "Herald Brand": "The legions gather for battle. Is your banner ready?",
    "Herald Varro": "The battlefield and the arena await the bold.",
}


def greeting(name, trade):
    return GREETINGS.get(name, "%s greets you. %s, at your service." % (name, trade))
TOPIC = (301, "The old road")
QUESTIONS = [
    # (id, text, kind, [(answer, link)]): kind 1 starts, 0 is reached, the
    # links that name no question are the final answers.
    (1, "Where does the old road lead, do you think?", 1, [("To the harbour", 2), ("Nowhere at all", 9)]),
    (2, "The harbour it is. Shall I mark it on your map?", 0, [("Yes, please", 5)]),
]
DESTINATIONS = [
    # (id, name, cost, required level)
    (1, "Harbour", 50, 10),
    (2, "Highpass", 200, 30),
    (3, "Tiltyard", 20, 1),
]
# Where each destination puts the player: the map of the destination's
# name (world_maps.py), on its arrival cell.
ARRIVAL_CELLS = {d[0]: world_maps.by_name(d[1]).arrival for d in DESTINATIONS}
MOVE_REFUSED = "The road is closed today."
LEVEL_SHORT = "You must be level %d to travel to the %s."
GOLD_SHORT = "Not enough gold for the road: it costs %d."
# The session's mark of a paid road (a refused payment takes it back), read
# by the arrival that follows it and spent there.
TRAVELLING = "teleport paid"
# Where the map entry (0x9001) keeps its name, the player's cell, the
# scene kind and the map's number (its world id).
MAP_NAME_AT, CELL_AT, KIND_AT, MAP_ID_AT = 10, 1, 6, 7


def _question(q):
    qid, text, kind, answers = q
    body = [{"u32": qid}, {"str": text}, {"u8": kind}, {"u8": len(answers)}]
    for answer, link in answers:
        body += [{"u32": 0}, {"str": answer}, {"u32": link}]
    return body


def replies():
    """Replies by request type, to merge into the world script's replies."""
    questions = [{"u8": len(QUESTIONS)}]
    for q in QUESTIONS:
        questions += _question(q)
    destinations = [{"u32": len(DESTINATIONS)}]
    for dest_id, name, cost, level in DESTINATIONS:
        destinations += [{"u32": dest_id}, {"str": name}, {"u32": cost}, {"u32": level}]
    return {
        "0x3606": [success("0x3607", [{"str": TALK}])],
        "0x3604": [success("0x3605", [{"u8": 1}, {"u32": TOPIC[0]}, {"str": TOPIC[1]}])],
        "0x3600": [success("0x3601", questions)],
        "0x3602": [success("0x3603")],
        "0x5000": [success("0x5001", destinations)],
        "0x5002": teleport_answers(),
    }


def teleport_answers():
    """The road to a destination: refused with why below its level or short
    of its gold (nothing taken); else paid, and marked for its arrival
    (teleport_arrivals)."""
    out = []
    for dest_id, name, cost, level in DESTINATIONS:
        asked = u32_hex(dest_id)
        reached = "at_least:level:%d" % level
        out += [{"do": "failure", "type": "0x5003", "text": LEVEL_SHORT % (level, name), "if_body_end": asked,
                 "unless_state": reached},
                {"do": "world", "op": "pay", "currency": "gold", "price": cost, "reply": "0x5003", "body": [],
                 "lacking": GOLD_SHORT % cost, "if_body_end": asked, "if_state": reached,
                 "once": "%s %d" % (TRAVELLING, dest_id)}]
    out.append({"do": "failure", "type": "0x5003", "text": MOVE_REFUSED,
                "unless_body_end": [u32_hex(d[0]) for d in DESTINATIONS]})
    return out


def teleport_arrivals(replies, home_types):
    """After a paid road, the sample map's whole entry (every module's units,
    as the arrival's 0x2006 has them) under the destination's name with the
    player on its cell; then the mark is spent. Run once every module has
    put its units into the entry."""
    import copy
    home = [a for a in replies.get("0x2006", []) if a.get("type") in home_types]
    actions = replies.setdefault("0x5002", [])
    for dest_id, name, _cost, _level in DESTINATIONS:
        key = "%s %d" % (TRAVELLING, dest_id)
        paid = "given:" + key
        for action in copy.deepcopy(home):
            if action.get("type") == "0x9001":
                action["body"][MAP_NAME_AT] = {"str": name}
                action["body"][KIND_AT] = {"u8": world_maps.by_name(name).kind}
                action["body"][MAP_ID_AT] = {"u16": world_maps.by_name(name).id}
                action["body"][CELL_AT] = {"u16": ARRIVAL_CELLS[dest_id][0]}
                action["body"][CELL_AT + 1] = {"u16": ARRIVAL_CELLS[dest_id][1]}
            actions.append(dict(action, if_state=paid))
        actions.append({"do": "world", "op": "forget", "key": key, "if_state": paid})
    return replies


def merge(into):
    """Appends the dialog's replies to a world script's lists."""
    return extend(into, replies())


def greetings(into, npcs):
    """Each NPC of the map greets with its own line: `npcs` are (unit id
    hex, name, trade) of every NPC the map holds (world.py's final list)."""
    own = [success("0x3607", [{"str": greeting(name, trade)}], if_body=unit) for unit, name, trade in npcs]
    fallback = success("0x3607", [{"str": TALK}], unless_body=[unit for unit, _n, _t in npcs])
    into["0x3606"] = own + [fallback]
    return into
