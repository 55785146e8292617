"""Whom the account does not hear in its chat: a chat line (0x8004: u32
channel, u32 the speaker's role id, ...) that the world sends under another
player's id is not delivered while that player is on the account's black
list (world_friends.py's, the account's, kept over a login); once he is
taken off it he is heard again. The client shows every line it gets, so
the world keeps them back.

  {"state": "module:world_chat_black:blacked:<role id>"}: whether the
  account has that player on its black list (does not hear him).
"""

MODULE = "world_chat_black"
CHAT_LINE = "0x8004"


def hears_from(state, role):
    """Whether the account hears the player of that role id."""
    import world_friends
    with state.lock:
        return not any(e[0] == role for e in world_friends.blacked(state))


def value(state, name):
    if name.startswith("blacked:"):
        return not hears_from(state, int(name[len("blacked:"):]))
    raise ValueError("the chat's black list holds no value %r" % name)


def speaker(action):
    """The role id a chat line action is said under, or None."""
    body = action.get("body") or []
    if action.get("type") != CHAT_LINE or len(body) < 2 or not isinstance(body[1], dict):
        return None
    return body[1].get("u32")


def heard(action):
    """The chat line `action`, sent only while the account hears its
    speaker; any other action unchanged."""
    role = speaker(action)
    if role is None:
        return action
    blacked = "module:%s:blacked:%d" % (MODULE, role)
    if "unless_state" in action:
        blacked = "any_of:%s|%s" % (action["unless_state"], blacked)
    return dict(action, unless_state=blacked)
