"""The sample world's refusals of a request asking by an id none of its
answers names, where the module that answers the request keeps no text of
its own for it: world.py answers those with the texts below.

request -> refusal (flag 1, the text):
  0x2602 an NPC's goods bought   -> 0x2603  NO_SUCH_GOODS
  0x260b an NPC's goods' detail  -> 0x260c  ITEM_GONE
  0x4e04 a shop goods' detail    -> 0x4e05  ITEM_GONE
  0x4e06 a shop goods bought     -> 0x4e07  NO_SUCH_GOODS
  0x5f00 a gem's composition     -> 0x5f01  GEM_GONE
  0x5f22 a gem choice's detail   -> 0x5f23  ITEM_GONE
  0x5f30 a gem exchange's detail -> 0x5f31  ITEM_GONE
"""

NO_SUCH_GOODS = "That item is no longer for sale."
ITEM_GONE = "That item is no longer there."
GEM_GONE = "That gem is no longer there."
