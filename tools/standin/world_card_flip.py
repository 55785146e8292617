"""The price of a dungeon's card flips (world_dungeons.py's card offer),
kept in the session: the flip request names only the card, so the world
counts the player's own flips as the reward window does and takes the
price of the slot the next one uses.

  the offer (0x430a)    -> the count starts again at the first slot
  0x430b u8 card        -> before the card's answers: the slot's price
                           taken (free, gold or diamonds) with the money
                           push (0x350c). A gold slot the wallet cannot pay
                           takes the first diamond slot after it, as the
                           window offers it, and the count goes on past
                           that slot. Short of the price (or of both):
                           0x430c flag 1 and why, the card stays down and
                           nothing is taken. Past the list a flip is free.
                           The refused card (world_dungeons.REFUSED_CARD)
                           takes nothing. A card whose item the bag has no
                           room for is refused the same way, "The bag is
                           full.", before any price.

The card's answers run only while "module:world_card_flip:paid" holds.

In a team's dungeon run (world_team_dungeon.py) the twelve cards are the
run's: a card one player turned is told, once its answer went, to every
other player still in the run whose card offer of it is open (0x430c:
the same card, its role the turner's; nothing in his bag, his own count
and price unchanged), and a flip of it by another is refused before any
price, TURNED_BY. A player whose offer comes after a mate's flip gets
that card with his offer. A run of one plays as before.
"""

import threading
import time

import world_state

MODULE = "world_card_flip"
FREE, GOLD, DIAMONDS = 0, 1, 2
CURRENCY = {GOLD: "gold", DIAMONDS: "diamonds"}
SHORT = {GOLD: "Not enough gold to turn that card.", DIAMONDS: "Not enough diamonds to turn that card."}


TURNED_BY = "%s turned that card already."
CARD_TOLD = 0x430C
# The cards turned in each run: run id -> {"until": monotonic seconds,
# "cards": {card: (player key, role, name)}}. Its lock is taken alone,
# never with a session's.
_turned = {}
_turned_lock = threading.Lock()


def _slots():
    import world_dungeons
    return world_dungeons.REWARD[3]


def slot_for(slots, nxt, wallet):
    """The slot a flip pays (index, kind, cost) when the player's next one is
    `nxt`: a gold slot the wallet cannot pay gives way to the first diamond
    slot after it; None past the list."""
    if nxt >= len(slots):
        return None
    kind, cost = slots[nxt]
    if kind == GOLD and wallet.get("gold", 0) < cost:
        later = next((i for i in range(nxt + 1, len(slots)) if slots[i][0] == DIAMONDS), None)
        if later is not None:
            return later, DIAMONDS, slots[later][1]
    return nxt, kind, cost


def _open_seconds():
    import world_dungeons
    first, second = world_dungeons.REWARD[:2]
    return first + second


def _claim(run_id, card, me):
    """Whether the card of that run is now `me`'s ((key, role, name)): the
    holder when another has it, None when it is his; second, whether this
    call claimed it."""
    now = time.monotonic()
    with _turned_lock:
        for gone in [r for r, entry in _turned.items() if entry["until"] < now]:
            del _turned[gone]
        entry = _turned.setdefault(run_id, {"until": 0, "cards": {}})
        # Kept while a reward of the run may still be open.
        entry["until"] = max(entry["until"], now + _open_seconds())
        holder = entry["cards"].get(card)
        if holder is not None:
            return (None if holder[0] == me[0] else holder), False
        entry["cards"][card] = me
        return None, True


def _release(run_id, card):
    with _turned_lock:
        entry = _turned.get(run_id)
        if entry is not None:
            entry["cards"].pop(card, None)


def _turned_in(run_id):
    with _turned_lock:
        entry = _turned.get(run_id)
        return dict(entry["cards"]) if entry is not None else {}


def _card_body(card, role):
    import game_server
    import world_dungeons
    return game_server.encode_body(world_dungeons.card(card, role))


def _in_reward(session, run_id):
    """Whether the session's card offer of that run is open."""
    with session.lock:
        offer = session.modules.get(MODULE, {}).get("offer")
    return offer is not None and offer[0] == run_id and time.monotonic() < offer[1]


def value(state, name):
    if name == "paid":
        return state.modules.get(MODULE, {}).get("paid", False)
    raise ValueError("the card flips hold no value %r" % name)


def run(state, action, request, reply_type):
    """"offer": the count back at the first slot; "flip": the asked card's
    price taken, or the refusal sent."""
    import world_team_dungeon
    import world_together
    data = state.modules.setdefault(MODULE, {})
    what = action.get("what")
    if what == "offer":
        run_id = world_team_dungeon.current_run(state)
        with state.lock:
            data["next"], data["paid"] = 0, False
            data["offer"] = (run_id, time.monotonic() + _open_seconds())
        return
    if what == "shown":
        _show_turned(state, data)
        return
    if what == "told":
        _tell(state, data)
        return
    if what != "flip":
        raise ValueError("the card flips have no operation %r" % what)
    import world_dungeons
    body = request[12:] if request is not None else b""
    card = body[0] if body else None
    run_id = world_team_dungeon.current_run(state)
    me = (world_together.key(state),) + world_together.player(state)[:2]
    with state.lock:
        data["paid"] = False
        data.pop("told", None)
        if card not in world_dungeons.CARDS or card == world_dungeons.REFUSED_CARD:
            return
    claimed = False
    if run_id is not None:
        holder, claimed = _claim(run_id, card, me)
        if holder is not None:
            state.refuse(reply_type, TURNED_BY % holder[2])
            return
    with state.lock:
        # Refused before the price: a card turned shows its item in the bag.
        fits = state.has_room(state.bag, 1, world_dungeons.card_goods(card))
        chosen = slot_for(_slots(), data.get("next", 0), state.wallet)
        if fits and chosen is None:
            data["paid"] = True
            if run_id is not None:
                data["told"] = (run_id, card)
            return
        paid = False
        if fits:
            index, kind, cost = chosen
            currency = CURRENCY.get(kind)
            paid = currency is None or cost == 0 or state.pay(currency, cost)
        if paid:
            data["next"], data["paid"] = index + 1, True
            if run_id is not None:
                data["told"] = (run_id, card)
    if claimed and not paid:
        _release(run_id, card)
    if not fits:
        state.refuse(reply_type, world_state.BAG_FULL)
    elif not paid:
        state.refuse(reply_type, SHORT[kind])
    elif currency is not None and cost:
        state.money_push(currency, -cost)


def _tell(state, data):
    """The card the session's player just turned, to his run's other
    players whose offer of it is open."""
    import world_team_dungeon
    import world_together
    with state.lock:
        told = data.pop("told", None) if data.get("paid") else None
    if told is None:
        return
    run_id, card = told
    body = _card_body(card, world_together.player(state)[0])
    for peer in world_team_dungeon.run_mates(state, run_id):
        if _in_reward(peer, run_id):
            world_together.deliver(state, peer, CARD_TOLD, body)


def _show_turned(state, data):
    """With the offer: the cards the other players of the run turned."""
    import world_together
    with state.lock:
        offer = data.get("offer")
    if offer is None or offer[0] is None:
        return
    me = world_together.key(state)
    for card, (key, role, _name) in sorted(_turned_in(offer[0]).items()):
        if key != me:
            state.send(CARD_TOLD, _card_body(card, role))


def offer_actions():
    """What goes before a card offer: the count started again."""
    return [{"do": "world", "op": "module", "module": MODULE, "what": "offer"}]


def after_offer_actions():
    """What follows a card offer: the cards the run's others turned."""
    return [{"do": "world", "op": "module", "module": MODULE, "what": "shown"}]


def flip_action():
    return {"do": "world", "op": "module", "module": MODULE, "what": "flip", "reply": "0x430c"}


def told_action():
    """After a flip's answers: the card told to the run's others."""
    return {"do": "world", "op": "module", "module": MODULE, "what": "told"}


PAID = "module:%s:paid" % MODULE
