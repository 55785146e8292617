"""The sample world's caravan run (--caravan), merged into world.py's
script: the road with six carts (one the sample role's own, kinds 0 to 3)
and its log, three routes, the start with its countdown and settlement, a
cart's details and a refused rob.

Written from the wire layouts. A cart is u8 kind, u32 owner id, u32
remaining seconds, u32 total seconds, owner name; a route is u32 id,
reward text, u16 seconds, description (markup); a cart's details are u8
rob blocked, u8 profession, owner name, two lines, u8 percentage, u32
remaining seconds, u32 figure.

  once the world is ready (0x3417) the server pushes
  0xd087 the caravan notice: u8 0, u32 1 (the strip's "paoshang" icon)

  0x6a01 road              -> 0x6a02: u8 counter (0, 1 after a start),
                              u32 3700 (first countdown), u32 run
                              countdown (600 from a start until the
                              leave, else 0), u8 3 log lines, u16 6 carts
  0x6a03 routes            -> 0x6a04: u8 3 routes (ids 2, 4, 6)
  0x6a07 start, u8 u8 str  -> 0x6a0b: u32 600 (the HUD's countdown), then
                              0x6a05: u8 0 (won), the settlement's text,
                             0x350c: its 800 gold paid
  0x6a08 details, u32 id   -> 0xd081: Dag's cart robbable (90 %, 1500 s),
                              Cora's blocked (flag 1), the others too low
  0xd083 rob, u32 id       -> 0xd084: refused, flag 1, "The escort drove
                              you off."
  0x6a06 leave             -> 0x6a02: the road after the run (its
                              countdown 0), which the open road reads
"""

from world_base import extend, success

# The role the play-throughs enter with: "newcomer"'s made role (world.py's
# MADE_ROLE, defined after the modules load).
OWN_ID, OWN_NAME = 1101, "Wren"
NOTICE = (0, 1)
FIRST_SECONDS = 3700
RUN_SECONDS = 600
COUNTER_BEFORE, COUNTER_AFTER = 0, 1
# Each line is one markup element (the pane reads a line as a document).
LOG = [
    '<f color="ffffe080">Cora set out on the Salt Road.</f>',
    '<f color="ffff6060">Dag was robbed.</f>',
    '<f color="ff60c0ff">The Amber Way pays double today.</f>',
]
# (kind, owner id, remaining seconds, total seconds, owner name)
CARTS = [
    (0, 2101, 500, 600, "Bram"),
    (1, 2102, 300, 900, "Cora"),
    (2, 2103, 1500, 1800, "Dag"),
    (3, 2104, 100, 1200, "Esme"),
    (1, OWN_ID, 200, 600, OWN_NAME),
    (0, 2105, 500, 600, "Finn"),
]
# (id, reward text, seconds, description markup)
ROUTES = [
    (2, "800 gold", 600, "A short road through the meadow."),
    (4, "2000 gold", 1800, "The Salt Road past the old fort."),
    (6, "5000 gold", 3600, '<f color="ffff6060">The Amber Way: bandits watch it.</f>'),
]
EARNED = 800
SETTLEMENT = (0, '<f color="ffffe080">Your cart arrived. You earn %d gold.</f>' % EARNED)
BEFORE, RUNNING, DONE = 0, 1, 2
# owner id -> (rob blocked, profession, first line, second line, percentage, remaining, figure)
DETAILS = {
    2103: (0, 2, "Goods: silk and spice", "Escort: none", 90, 1500, 640),
    2102: (1, 1, "Goods: salt", "Escort: Wren", 80, 300, 320),
}
TOO_LOW = (0, 3, "Goods: grain", "Escort: none", 40, 200, 120)
REFUSED = "The escort drove you off."


def u32_hex(value):
    return value.to_bytes(4, "little").hex()


def road(state):
    body = [{"u8": COUNTER_BEFORE if state == BEFORE else COUNTER_AFTER}, {"u32": FIRST_SECONDS},
            {"u32": RUN_SECONDS if state == RUNNING else 0}, {"u8": len(LOG)}]
    body += [{"str": line} for line in LOG]
    body.append({"u16": len(CARTS)})
    for kind, owner, remaining, total, name in CARTS:
        body += [{"u8": kind}, {"u32": owner}, {"u32": remaining}, {"u32": total}, {"str": name}]
    return body


def routes():
    body = [{"u8": len(ROUTES)}]
    for rid, reward, seconds, description in ROUTES:
        body += [{"u32": rid}, {"str": reward}, {"u16": seconds}, {"str": description}]
    return body


def details(owner):
    blocked, profession, first, second, percentage, remaining, figure = DETAILS.get(owner, TOO_LOW)
    name = next(n for _k, o, _r, _t, n in CARTS if o == owner)
    return [{"u8": blocked}, {"u8": profession}, {"str": name}, {"str": first}, {"str": second},
            {"u8": percentage}, {"u32": remaining}, {"u32": figure}]


PUSHES = [success("0xd087", [{"u8": NOTICE[0]}, {"u32": NOTICE[1]}])]


def replies():
    return {
        "0x6a01": [success("0x6a02", road(BEFORE), unseen="0x6a07"),
                   success("0x6a02", road(RUNNING), seen="0x6a07", unseen="0x6a06"),
                   success("0x6a02", road(DONE), seen="0x6a06")],
        "0x6a03": [success("0x6a04", routes())],
        # The settlement's gold goes into the session's wallet.
        "0x6a07": [success("0x6a0b", [{"u32": RUN_SECONDS}]),
                   success("0x6a05", [{"u8": SETTLEMENT[0]}, {"str": SETTLEMENT[1]}]),
                   {"do": "world", "op": "gain", "currency": "gold", "amount": EARNED}],
        "0x6a08": [success("0xd081", details(owner), if_body=u32_hex(owner))
                   for _k, owner, _r, _t, _n in CARTS],
        "0xd083": [success("0xd084", [{"str": REFUSED}], 1)],
        "0x6a06": [success("0x6a02", road(DONE))],
    }


def merge(into):
    into.setdefault("0x3417", []).extend(PUSHES)
    return extend(into, replies())
