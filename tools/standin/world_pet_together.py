"""A look at the pet of the role another link plays (world_together.py's
rules: his values read under his own lock, no other held).

  0x2214 (u32 role id, the 8-byte card id) naming the role another link
  plays
      -> id 0 (the other player's actions, PET): 0x2215, in the layout of
         0x6603, his card whose pet is out, as his own hub lists it (its
         level, lock and skills his session's); none out: flag 1,
         NONE_OUT. An id (a pet link in his chat line): that card of his,
         one he no longer holds refused with CARD_GONE
  naming a role of the accounts that no link plays now (he logged out)
      -> flag 1, world_together.INVITER_GONE
  any other role (Bryn's and the script's players, the asker's own)
      -> the script's (world_pets.py)

  import world_pet_together
  world_pet_together.answered(state, msg_type, frame)   from world_together
"""

import struct

import world_together

LOOK, SHOWN = 0x2214, 0x2215
NONE_OUT = "%s has no pet out."
CARD_GONE = "That card is no longer %s's."


def answered(state, msg_type, frame):
    """True once the look was answered here; False leaves it to the
    script."""
    body = frame[12:]
    if msg_type != LOOK or len(body) < 12:
        return False
    role, card_id = struct.unpack_from("<IQ", body)
    peer = next((o for o in world_together.others(state) if world_together.player(o)[0] == role), None)
    if peer is None:
        if role != world_together.player(state)[0] and role in _account_roles():
            state.refuse(SHOWN, world_together.INVITER_GONE)
            return True
        return False
    import game_server
    import world_pets
    name = world_together.player(peer)[1]
    with peer.lock:
        held = [world_pets.as_card(c) for c in peer.pets]
        card = next((c for c in held if (c[0] == card_id if card_id else c[world_pets.OUT])), None)
        # His card's detail as his own detail window has it (0x6602).
        shown = (game_server.encode_body(world_pets.detail_body(_sample(card), session=True), None, peer)
                 if card is not None else None)
    if shown is None:
        state.refuse(SHOWN, (CARD_GONE if card_id else NONE_OUT) % name)
    else:
        state.send(SHOWN, shown)
    return True


def _sample(card):
    """The sample card the held one began as (its description), or the
    held one itself."""
    import world_pets
    return next((c for c in world_pets.CARDS + world_pets.DRAWS + world_pets.ten_cards() if c[0] == card[0]), card)


def _account_roles():
    import world_base
    return {r[0] for r in world_base.ROLES + [world_base.MADE_ROLE]}
