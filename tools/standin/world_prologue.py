"""The prologue's stand-in (world.py --prologue), Python 3 standard library
only. The prologue of the sample content (new_player/singleconfig.xml)
plays without the server; when a character made at login has played it,
the client asks to enter the game (0x2006) and the answer takes it into the
sample world like any other entry: the role information and the entry to
the sample map, then the map's units. This module makes sure that answer is
there whatever else the world was given, and that it is the sample
world's own (the same entry as a plain login, so the road's pictures do
not change).

  world_prologue.merge(replies)   after every other change of 0x2006

Requests and replies (see game_server.py for the framing):
  0x2006 enter game -> 0x2007, 0x2101, 0x9001 of world.json, the units
"""

import world_map


def merge(into):
    """The sample world's own 0x2006 answer (world_map.entry_replies()) unless
    the entry already takes the player into a map."""
    if not any(a.get("type") == "0x9001" for a in into.get("0x2006", [])):
        into["0x2006"] = list(world_map.entry_replies())
    return into
