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
"""

import world_state

MODULE = "world_card_flip"
FREE, GOLD, DIAMONDS = 0, 1, 2
CURRENCY = {GOLD: "gold", DIAMONDS: "diamonds"}
SHORT = {GOLD: "Not enough gold to turn that card.", DIAMONDS: "Not enough diamonds to turn that card."}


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


def value(state, name):
    if name == "paid":
        return state.modules.get(MODULE, {}).get("paid", False)
    raise ValueError("the card flips hold no value %r" % name)


def run(state, action, request, reply_type):
    """"offer": the count back at the first slot; "flip": the asked card's
    price taken, or the refusal sent."""
    data = state.modules.setdefault(MODULE, {})
    if action.get("what") == "offer":
        with state.lock:
            data["next"], data["paid"] = 0, False
        return
    if action.get("what") != "flip":
        raise ValueError("the card flips have no operation %r" % action.get("what"))
    import world_dungeons
    body = request[12:] if request is not None else b""
    card = body[0] if body else None
    with state.lock:
        data["paid"] = False
        if card not in world_dungeons.CARDS or card == world_dungeons.REFUSED_CARD:
            return
        # Refused before the price: a card turned shows its item in the bag.
        fits = state.has_room(state.bag, 1, world_dungeons.card_goods(card))
        chosen = slot_for(_slots(), data.get("next", 0), state.wallet)
        if fits and chosen is None:
            data["paid"] = True
            return
        paid = False
        if fits:
            index, kind, cost = chosen
            currency = CURRENCY.get(kind)
            paid = currency is None or cost == 0 or state.pay(currency, cost)
        if paid:
            data["next"], data["paid"] = index + 1, True
    if not fits:
        state.refuse(reply_type, world_state.BAG_FULL)
    elif not paid:
        state.refuse(reply_type, SHORT[kind])
    elif currency is not None and cost:
        state.money_push(currency, -cost)


def offer_actions():
    """What goes before a card offer: the count started again."""
    return [{"do": "world", "op": "module", "module": MODULE, "what": "offer"}]


def flip_action():
    return {"do": "world", "op": "module", "module": MODULE, "what": "flip", "reply": "0x430c"}


PAID = "module:%s:paid" % MODULE
