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
                              countdown, u8 3 log lines, u16 the carts.
                              Still, before the account's first start: the
                              six carts of CARTS (one the entered role's
                              own). After it, and live: the other five, and the own cart
                              only while its run travels, with the time it
                              has left (the run countdown)
  0x6a03 routes            -> 0x6a04: u8 3 routes (ids 2, 4, 6)
  0x6a07 start, u8 route index (0 to 2), escort name
                           -> 0x6a0b: u32 the run's seconds (the HUD's
                              countdown); when it arrives 0x6a05: u8 0
                              (won), the settlement's text with the route's
                              gold, and 0x350c: that gold paid, once a run.
                              Live, it arrives after a twelfth of the
                              route's time (the clock "caravan" under
                              --fast-clocks), or sooner once a test moved
                              the run's clock on: {"do": "world", "op":
                              "module", "module": "world_caravan", "what":
                              "advance", "seconds": N} on the control port;
                              still, only so. The run is the account's: its
                              time runs on one clock through map changes
                              and logins, and a run whose time ran out
                              while the account was away arrives when it
                              comes back (0x3417). A start while a run
                              travels is refused: 0xd082 flag 1, why, with
                              that run's countdown (0x6a0b), nothing more
  0x6a08 details, u32 id   -> 0xd081: Dag's cart robbable (90 %, 1500 s),
                              Cora's blocked (flag 1), the others too low;
                              the own cart (the entered role's) names the
                              escort its run set out with ("none" without
                              one or before a run), with the time the run
                              has left; a cart not on the road is refused
                              (flag 1, a text)
  0xd083 rob, u32 id       -> 0xd084: refused, flag 1, "The escort drove
                              you off." (Dag's escort, whom his details name)
  0x3417 map ready         the run under way resumed: it arrives when its
                              time is over (at once when it ran out away)
  0x6a06 leave             -> 0x6a02: the road after the run (its
                              countdown 0, the own cart home), which the
                              open road reads; 0x6a0b: u32 0, the run over,
                              which the world reads whatever is open (the
                              settlement's wait ends with it even when the
                              road was closed)
  0xd085 escort invitation -> 0xd086: flag 0, accepted (the route map
                              names the member asked as the escort)
"""

import time

from world_base import extend, success, u32_hex

# The role the play-throughs enter with: "newcomer"'s made role (world.py's
# MADE_ROLE, defined after the modules load); the own cart is the entered
# role's.
OWN_ID, OWN_NAME = 1101, "Wren"
# A live world's run takes this share of its route's time.
SAMPLE_SHARE = 12
NOTICE = (0, 1)
FIRST_SECONDS = 3700
COUNTER_BEFORE, COUNTER_AFTER = 0, 1
# Each line is one markup element (the pane reads a line as a document).
LOG = [
    '<f color="ffffe080">Cora set out on the Salt Road.</f>',
    '<f color="ffff6060">Dag was robbed.</f>',
    '<f color="ff60c0ff">The Amber Way pays double today.</f>',
]
# (kind, owner id, remaining seconds, total seconds, owner name). The road
# puts the carts in four lanes by their place in the list: two carts of one
# lane stand apart on it, with the own cart on the road or off it (it goes
# from the list until it sets out, and comes back last).
CARTS = [
    (0, 2101, 500, 600, "Bram"),
    (1, 2102, 300, 900, "Cora"),
    (2, 2103, 1500, 1800, "Dag"),
    (0, 2105, 500, 600, "Finn"),
    (1, OWN_ID, 200, 600, OWN_NAME),
    (3, 2104, 100, 1200, "Esme"),
]
# (id, reward text, seconds, description markup)
ROUTES = [
    (2, "800 gold", 600, "A short road through the meadow."),
    (4, "2000 gold", 1800, "The Salt Road past the old fort."),
    (6, "5000 gold", 3600, '<f color="ffff6060">The Amber Way: bandits watch it.</f>'),
]
SETTLEMENT_TEXT = '<f color="ffffe080">Your cart arrived. You earn %d gold.</f>'
WON = 0
# Each route's gold, by its place in ROUTES.
ROUTE_GOLD = [800, 2000, 5000]
# owner id -> (rob blocked, profession, first line, second line, percentage, remaining, figure)
DETAILS = {
    2103: (0, 2, "Goods: silk and spice", "Escort: Borin", 90, 1500, 640),
    2102: (1, 1, "Goods: salt", "Escort: Wren", 80, 300, 320),
}
TOO_LOW = (0, 3, "Goods: grain", "Escort: none", 40, 200, 120)
ESCORT_LINE = "Escort: %s"
REFUSED = "The escort drove you off."
NOT_ON_THE_ROAD = "That cart is not on the road."
UNDER_WAY = "Your cart is still on the road."
ARRIVAL = "caravan run"


# The carts of other players, whose details are the sample's own.
OTHERS = [owner for _k, owner, _r, _t, _n in CARTS if owner != OWN_ID]


def cart(kind, owner, remaining, total, name):
    if owner == OWN_ID:
        who, name = {"state": "role", "as": "u32"}, {"state": "name"}
    else:
        who, name = {"u32": owner}, {"str": name}
    return [{"u8": kind}, who, {"u32": remaining}, {"u32": total}, name]


def road_before():
    """The still road before a start, as the pictures were drawn: every
    cart of CARTS, no run counting down."""
    body = [{"u8": COUNTER_BEFORE}, {"u32": FIRST_SECONDS}, {"u32": 0}, {"u8": len(LOG)}]
    body += [{"str": line} for line in LOG]
    body.append({"u16": len(CARTS)})
    for c in CARTS:
        body += cart(*c)
    return body


# ---- the session's run (world_state.py's modules["world_caravan"])

def _run(state):
    return state.modules.setdefault("world_caravan", {"started": False, "route": None, "ends": 0, "total": 0,
                                                      "held": 0})


def _now(state, trip):
    """The run's clock, one for every login of the account (a login's own
    clock starts again at 0): the steady clock's server seconds in a live
    world, plus what a test moved it on by ("advance"), which is all a
    still world's clock (it stands) holds."""
    return int(time.monotonic() * state.clock_speed) + trip.get("held", 0)


def items(state, what):
    if what != "road":
        raise ValueError("the caravan holds no list %r" % what)
    run = _run(state)
    travelling = run["route"] is not None
    left = max(0, run["ends"] - _now(state, run)) if travelling else 0
    body = [{"u8": COUNTER_AFTER if run["started"] else COUNTER_BEFORE}, {"u32": FIRST_SECONDS},
            {"u32": left}, {"u8": len(LOG)}]
    body += [{"str": line} for line in LOG]
    carts = [c for c in CARTS if c[1] != OWN_ID]
    own = [c for c in CARTS if c[1] == OWN_ID][0]
    body.append({"u16": len(carts) + (1 if travelling else 0)})
    for c in carts:
        body += cart(*c)
    if travelling:
        body += cart(own[0], OWN_ID, left, run["total"], OWN_NAME)
    return body


def value(state, name):
    if name == "still_road":
        # A still world whose account never set out: the drawn road.
        return not state.live and not _run(state)["started"]
    raise ValueError("the caravan holds no value %r" % name)


def run(state, action, request, reply_type):
    """"start": the chosen route's run sets out and travels by the run's
    clock: a live world's runs (a twelfth of the route's time), a still
    world's stands until "advance" (seconds) moves it on; it arrives (the
    settlement and its gold) when its time is over."""
    if action.get("what") == "advance":
        return advance(state, int(action.get("seconds", 0)))
    if action.get("what") == "resume":
        return resume(state)
    if action.get("what") == "details":
        return own_details(state, request)
    body = request[12:] if request is not None else b""
    index = body[0] if body and body[0] < len(ROUTES) else 0
    seconds = ROUTES[index][2]
    import game_server
    escort = (game_server.request_strings(request, 1, [0]) or [""])[0] if request is not None else ""
    with state.lock:
        trip = _run(state)
        if trip["route"] is not None:
            left = max(0, trip["ends"] - _now(state, trip))
            state.refuse(0xD082, UNDER_WAY)
            state.send(0x6A0B, left.to_bytes(4, "little"))
            return
        if state.live:
            seconds = max(1, seconds // SAMPLE_SHARE)
        trip.update(started=True, route=index, ends=_now(state, trip) + seconds, total=seconds, escort=escort)
    state.send(0x6A0B, seconds.to_bytes(4, "little"))
    if state.live:
        _arrive_in(state, float(state.event_seconds.get("caravan", seconds)))


def _arrive_in(state, wait):
    # One pending arrival a run: a later one replaces it.
    state.later(int(max(0.0, wait) * 1000), lambda: arrive(state), key=ARRIVAL)


def advance(state, seconds):
    """The run's clock moved on (a test's control port): a run whose time
    is over then arrives; live, the rest of it is waited for."""
    with state.lock:
        trip = _run(state)
        trip["held"] = trip.get("held", 0) + max(0, seconds)
        travelling = trip["route"] is not None
        left = trip["ends"] - _now(state, trip) if travelling else 0
    if travelling and left <= 0:
        arrive(state)
    elif travelling and state.live:
        _arrive_in(state, left / state.clock_speed)


def resume(state):
    """A map ready: the run under way goes on with its time as left (a
    login's clock and its timers are its own); one whose time ran out
    while the account was away arrives now."""
    with state.lock:
        trip = _run(state)
        travelling = trip["route"] is not None
        left = trip["ends"] - _now(state, trip) if travelling else 0
        pending = state.pending(ARRIVAL)
    if not travelling or pending:
        return
    if left <= 0:
        arrive(state)
    elif state.live:
        _arrive_in(state, left / state.clock_speed)


def arrive(state):
    """The run under way settled: its route's gold paid once; with no run
    under way (its arrival already came) nothing."""
    import game_server
    state.cancel(ARRIVAL)
    with state.lock:
        trip = _run(state)
        index = trip["route"]
        if index is None:
            return
        trip["route"] = None
        gold = ROUTE_GOLD[index]
        state.wallet["gold"] = state.wallet.get("gold", 0) + gold
    state.send(0x6A05, bytes([WON]) + game_server.encode_string(SETTLEMENT_TEXT % gold))
    state.money_push("gold", gold)


def own_details(state, request):
    """The own cart's details, whichever role entered: the escort and the
    time left of the run under way, else the still road's cart; any cart
    the road does not hold is refused."""
    body = request[12:] if request is not None else b""
    owner = int.from_bytes(body[:4], "little") if len(body) >= 4 else None
    if owner is None or owner != state.role:
        state.refuse(0xD081, NOT_ON_THE_ROAD)
        return
    blocked, profession, first, _second, percentage, remaining, figure = TOO_LOW
    with state.lock:
        trip = _run(state)
        travelling = trip["route"] is not None
        if travelling:
            remaining = max(0, trip["ends"] - _now(state, trip))
        escort = trip.get("escort", "") if travelling else ""
    state.send_body(0xD081, [{"u8": blocked}, {"u8": profession}, {"state": "name"},
                             {"str": first}, {"str": ESCORT_LINE % (escort or "none")},
                             {"u8": percentage}, {"u32": remaining}, {"u32": figure}])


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


PUSHES = [success("0xd087", [{"u8": NOTICE[0]}, {"u32": NOTICE[1]}]),
          {"do": "world", "op": "module", "module": "world_caravan", "what": "resume"}]


def replies():
    return {
        # Still, the road before the account's first run as the pictures
        # were drawn; then, and live, as the run goes.
        "0x6a01": [success("0x6a02", road_before(), if_state="module:world_caravan:still_road"),
                   success("0x6a02", [{"state_items": "module:world_caravan:road"}],
                           unless_state="module:world_caravan:still_road")],
        "0x6a03": [success("0x6a04", routes())],
        # The route's gold goes into the session's wallet when the cart arrives.
        "0x6a07": [{"do": "world", "op": "module", "module": "world_caravan", "what": "start"}],
        "0x6a08": [success("0xd081", details(owner), if_body=u32_hex(owner)) for owner in OTHERS] + [
            {"do": "world", "op": "module", "module": "world_caravan", "what": "details",
             "unless_body": [u32_hex(owner) for owner in OTHERS]}],
        "0xd083": [success("0xd084", [{"str": REFUSED}], 1)],
        "0xd085": [success("0xd086")],
        "0x6a06": [success("0x6a02", [{"state_items": "module:world_caravan:road"}]),
                   success("0x6a0b", [{"u32": 0}])],
    }


def merge(into):
    into.setdefault("0x3417", []).extend(PUSHES)
    return extend(into, replies())
