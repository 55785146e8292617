"""The character windows' side of the sample world (merged into world.py's
world_script).

  0x3500 attributes     -> 0x3501: the sample role's attribute page; with
                           --character the connection's first one is
                           followed, a few seconds later, by the profession
                           offer 0x2730 (the next paths of the role's class:
                           a Fighter's 2 and 3), unless a change was asked
  0x6400 title list     -> 0x6401: three titles, the second one marked
  0x6402 set a title    -> 0x6403 (u32 title id): a title of the list is the
                           role's (the next attribute page names it); one
                           not in the list, flag 1 and why
  0x3521 details        -> 0x3522: the 22 values of the details window;
                           the figures the attribute page also shows (hit
                           points, mana, attack, magic, crits, armour,
                           warding, level) are the page's (FIGURES)
  0x2731 change (u8)    -> 0x2732: one of the two paths the offer gives the
                           role's class, not the role's own, taken for
                           CHANGE_GOLD gold (told by the wallet's push
                           0x350c); then 0x3514 (u32 the role, u8 the new
                           profession, text) names it on the map, and the
                           attribute page, the role list and the role
                           information name it from then on; refused
                           (flag 1, why, nothing taken) for the role's own
                           profession, a path not offered, or short of the
                           gold
  0x3701 revive         -> mode 0 (at the gate): 0x9114 placing the player
                           on the gate cell (beside it when another player
                           stands there, world_arrivals.py); then 0x9904: the own player
                           stands up again (when the fight did not kill the
                           player: a fallen player's revive is the fight's,
                           game_server.py's "combat")
With --character the monsters' first hit back is a killing blow: the
player's hit points drop to 0 and 0x3700 names the monster, with a 10 s
countdown after which the server revives the player at the gate (combat's
"death", game_server.py); a revive in place (mode 1) costs IN_PLACE_PRICE
diamonds (0x350c), and without them the player stays fallen.
"""

import world_base
from world_base import extend, success

# The own player's unit id (world.json's 0x9001).
OWN_ID = "4200000000000011"
# The next stage's two paths of the entered role's class (a profession's
# tens are its class): a Fighter's 2 and 3, a Priest's 32 and 33.
OFFERED_STAGES = (2, 3)
OFFER_DELAY_MS = 3000
CHANGE_GOLD = 200
# The unit message that names a player's new profession, and the offer.
PROFESSION_CHANGED, OFFER = 0x3514, 0x2730
ALREADY_YOURS = "That is your profession already."
NOT_OFFERED = "That path is not open to your class."
NO_GOLD = "A change of path costs %d gold." % CHANGE_GOLD
COUNTDOWN = 10
TITLES = [(301, "Meadow Warden", 0), (302, "Wolf Bane", 1), (303, "Wanderer", 0)]
MODULE = "world_character"
# The title the role starts with.
FIRST_TITLE = 301
# The attribute page's figures (0x3501), which the details list shows too.
FIGURES = {"hp": world_base.PLAYER_MAX_HP, "mp": world_base.PLAYER_MAX_MP, "power": 24, "agility": 18,
           "intelligence": 11, "spirit": 15, "attack": (100, 120), "magic": (40, 55), "armour": 90,
           "warding": 70, "crit": 1234, "magic_crit": 5}
# The details list's own values; None where it shows a figure of the page
# (details_body), so the two windows never tell the hero two figures.
DETAILS = [None, None, 45, 30, None, None, None, None, None, None, 500, 250, 1500, None, None, 300, 200, 150, 120,
           90, 60, None]


def attributes():
    def s(t):
        return {"str": t}

    def u32(v):
        return {"u32": v}

    def u16(v):
        return {"u16": v}
    # The Arena and Battle lines are the session's spendable points, the
    # figures the herald's menus, the rankings and the point shops show.
    f = FIGURES
    return [{"state": "name"}, s(""), s(""), {"state": "module:%s:title" % MODULE}, s("Novice"), u32(0), u32(120), u32(0),
            u32(f["hp"]), u32(f["mp"]), {"state": "level", "as": "u16"}, u32(0), u16(f["power"]), u16(f["agility"]),
            u16(f["intelligence"]), u16(f["spirit"]), u32(f["attack"][0]), u32(f["attack"][1]), u32(f["magic"][0]),
            u32(f["magic"][1]), u32(f["armour"]), u32(f["warding"]), u16(f["crit"]), u16(f["magic_crit"]), u16(0), u16(0),
            {"state": "arena_points", "as": "u32"}, {"state": "module:world_pvp:rank_text"},
            {"state": "profession", "as": "u8"},
            {"state": "battle_points", "as": "u32"}]


def details_body():
    """The 0x3522 body: hit points and mana (rows 1, 2), attack and magic
    (5, 6), the two crits (7, 8), armour and warding (12, 13) and the level
    (20) as the attribute page shows them, the rest DETAILS'."""
    f = FIGURES
    shown = {0: f["hp"], 1: f["mp"], 4: f["attack"][0], 5: f["attack"][1], 6: f["magic"][0], 7: f["magic"][1],
             8: f["crit"], 9: f["magic_crit"], 13: f["armour"], 14: f["warding"]}
    body = [{"u32": shown[i] if v is None else v} for i, v in enumerate(DETAILS[:-1])]
    return body + [{"state": "level", "as": "u32"}]


def _title_name(title_id):
    return next((name for t, name, _marked in TITLES if t == title_id), "")


def value(state, name):
    """"title": the name of the title the role bears, as the session has it;
    "offer:N": the Nth path the profession offer gives the entered role."""
    if name.startswith("offer:"):
        return int(state.value("profession")) // 10 * 10 + OFFERED_STAGES[int(name[6:])]
    if name == "title":
        with state.lock:
            return _title_name(state.modules.get(MODULE, {}).get("title", FIRST_TITLE))
    raise ValueError("the character holds no value %r" % name)


def change(state, body, reply_type):
    """The profession change asked (u8 the path): paid once, then the role's."""
    code = body[0] if body else None
    with state.lock:
        role = state.roles.setdefault(state.role, {})
        now = int(role.get("profession", 0))
        offered = [now // 10 * 10 + stage for stage in OFFERED_STAGES]
        if code == now:
            why = ALREADY_YOURS
        elif code not in offered:
            why = NOT_OFFERED
        elif not state.pay("gold", CHANGE_GOLD):
            why = NO_GOLD
        else:
            why = None
            role["profession"] = code
    if why is not None:
        state.refuse(reply_type, why)
        return
    state.send(reply_type, b"")
    state.money_push("gold", -CHANGE_GOLD)
    state.send(PROFESSION_CHANGED, state.role.to_bytes(4, "little") + bytes([code]) + b"\x00\x00\x45")


def run(state, action, request, reply_type):
    """A title chosen (u32 its id): the role bears it from then on; with
    "what" "change" the profession change (change)."""
    body = request[12:] if request is not None else b""
    if action.get("what") == "change":
        change(state, body, reply_type)
        return
    title_id = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    if not _title_name(title_id):
        state.refuse(reply_type, "You have not earned that title.")
        return
    with state.lock:
        state.modules.setdefault(MODULE, {})["title"] = title_id
    state.send(reply_type, b"")


def titles():
    body = [{"u32": 0}, {"str": ""}, {"u32": len(TITLES)}]
    for title_id, name, marked in TITLES:
        body += [{"u32": title_id}, {"str": name}, {"u8": marked}]
    return body


def offer():
    return [{"u16": len(OFFERED_STAGES)}] + [
        {"state": "module:%s:offer:%d" % (MODULE, i), "as": "u8"} for i in range(len(OFFERED_STAGES))]


# What a revive in place costs in diamonds: the death window's price
# (tools/content/character.py, "In place: 20 gems").
IN_PLACE_PRICE = 20


def death():
    """The own player's death by the first hit back, with its countdown and
    the price of a revive in place."""
    return {"countdown": COUNTDOWN, "first_strike": True, "in_place_price": IN_PLACE_PRICE}


def replies():
    gate = world_base.GATE
    return {
        "0x3500": [success("0x3501", attributes())],
        "0x6400": [success("0x6401", titles())],
        "0x6402": [{"do": "world", "op": "module", "module": MODULE, "reply": "0x6403"}],
        "0x3521": [success("0x3522", details_body())],
        "0x2731": [{"do": "world", "op": "module", "module": MODULE, "what": "change", "reply": "0x2732"}],
        "0x3701": [success("0x9114", [{"u16": 32 * gate[0]}, {"u16": 32 * gate[1]}, {"u8": 2}], if_body="00"),
                   success("0x9904", [{"hex": OWN_ID}])],
    }


def offer_replies():
    """With --character: the profession offer a few seconds after the
    connection's first attribute page, unless the player has asked for a
    change already (a later page brings none: the offer would close every
    window the player has opened since)."""
    return {"0x3500": [{"do": "sleep", "ms": OFFER_DELAY_MS, "unseen": "0x2731", "on_first": True},
                       success("0x2730", offer(), unseen="0x2731", on_first=True)]}


def merge(into):
    """Adds the replies (after any of the same request)."""
    return extend(into, replies())


def merge_offer(into, combat):
    """With --character, after merge: the profession offer, and the
    monsters' killing blow in world.py's `combat`."""
    extend(into, offer_replies())
    combat["death"] = death()
    return into
