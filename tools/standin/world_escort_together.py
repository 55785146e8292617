"""The caravan's escort invitation (0xd085, the name) to a player of the
accounts rather than one of the script's legion members (world_together.py's
rules):

  the name of the role another link plays
      -> 0xd086 flag 1, UNASKED: the route map does not name him. Nothing
         a client is sent asks a player to escort another's cart, so the
         world cannot have his word, and names nobody who was not asked
  the name of a role of the accounts that no link plays now (he left
  while the legion's list stood open)
      -> 0xd086 flag 1, world_together.INVITER_GONE
  any other name (a sample member of Dawnwatch)
      -> the script's (world_caravan.py: accepted)

  import world_escort_together
  world_escort_together.answered(state, msg_type, frame)   from world_together
"""

import world_together

INVITE, INVITED = 0xD085, 0xD086
UNASKED = "%s cannot be asked to escort your cart."


def answered(state, msg_type, frame):
    """True once the invitation was refused here; False leaves it to the
    script."""
    if msg_type != INVITE:
        return False
    import game_server
    name = (game_server.request_strings(frame, 0, [0]) or [None])[0]
    if not name or name == world_together.player(state)[1]:
        return False
    if world_together.named(state, name) is not None:
        state.refuse(INVITED, UNASKED % name)
        return True
    if name in _account_names() or world_together.account_of(state, name) is not None:
        state.refuse(INVITED, world_together.INVITER_GONE)
        return True
    return False


def _account_names():
    import world_base
    return {r[5] for r in world_base.ROLES + [world_base.MADE_ROLE]}
