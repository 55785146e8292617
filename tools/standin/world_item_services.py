"""The sample world's item services (merged into world.py's world_script
with --item-services; tools/run.sh passes it for make run), written from
the wire layouts of the messages:

  once the world is ready (0x3417) the server pushes
  0x280e the wear of slot 2: worn (the strip's repair icon shows)
  0x2815 two suggested items (the strip's suggestion icon shows)
  0x2504 two new bag items: a name scroll that renames (flags 0x4004) and
         a dagger that may be engraved (flags 0x10000)

  0x280a repair cost    -> 0x280b: 150 gold when asked at a repairer (the
                           request names one); from afar flag 10 (not at a
                           repairer) until the player asked the way
                           (0x2816), then 150 gold; once repaired, flag 1:
                           nothing is worn
  0x280c repair         -> 0x280d: done, the price paid from the session's
                           gold (0x350c) and the wear gone (0x280e slot 2
                           state 0, and no wear pushed on arrival from then
                           on); short of the gold, or with nothing worn,
                           flag 1 and why
  0x2816 the way        -> 0x2817: Merchant Hale's cell on map 1
  0x2819 suggestion way -> 0x2820: the same cell
  0x2b60 engraving      -> 0x2b61: one question, then done once accepted
  0x2a05 rename         -> 0x2a06: accepted, the item's id echoed
"""

from world_base import success
import world_worldmap

NOT_AT_REPAIRER = 10
REPAIR_COST = 150
# The session's mark of a repair done: the wear it took away stays away.
REPAIRED = "equipment repaired"
NOTHING_WORN = "Your equipment needs no repair."
NO_GOLD = "You have too little gold for the repair."
WORN_SLOT = 2
# The merchant repairs: his template and cell.
REPAIRER = (5001, 14, 5)
QUESTION = "Engrave this text? The old engraving is lost."
# (template, icon, name, quality)
SUGGESTIONS = [(1201, 1, "Ember Blade", 5), (1301, 2, "Plain Coat", 2)]


def _place(last):
    template, x, y = REPAIRER
    return [{"u32": world_worldmap.MAP_ID}, {"u8": x}, {"u8": y}, {"u32": last if last is not None else template}]


def _suggestions():
    body = [{"u32": len(SUGGESTIONS)}]
    for template, icon, name, quality in SUGGESTIONS:
        body += [{"u32": template}, {"u16": icon}, {"str": name}, {"u8": quality}]
    return body


# slot, template, unit number, count, name, kind, quality, icon, flags
NEW_ITEMS = [(10, 9101, 61, 1, "Name Scroll", 2, 2, 3, 0x4004), (11, 1202, 62, 1, "Runed Dagger", 1, 3, 1, 0x10000)]


PUSHES = [
    success("0x280e", [{"u8": WORN_SLOT}, {"u8": 1}], unless_state="given:" + REPAIRED),
    success("0x2815", _suggestions()),
    # Into the session's bag (world_state.py), with the push that shows
    # them, so that their pop-ups' details find them.
    {"do": "world", "op": "add", "items": [list(entry) for entry in NEW_ITEMS]},
]


def merge(replies):
    replies.setdefault("0x3417", []).extend(PUSHES)
    replies["0x280a"] = [
        success(body=[{"str": NOTHING_WORN}], flag=1, if_state="given:" + REPAIRED),
        # Asked at the repairer: the request's unit id is not the empty one.
        success(body=[{"u32": REPAIR_COST}, {"u8": 1}], unless_body_end="00" * 8, unless_state="given:" + REPAIRED),
        # From afar (no repairer named): one answer, by whether the way was asked.
        success(flag=NOT_AT_REPAIRER, unseen="0x2816", if_body_end="00" * 8, unless_state="given:" + REPAIRED),
        success(body=[{"u32": REPAIR_COST}, {"u8": 1}], seen="0x2816", if_body_end="00" * 8,
                unless_state="given:" + REPAIRED),
    ]
    replies["0x280c"] = [
        success(body=[{"str": NOTHING_WORN}], flag=1, if_state="given:" + REPAIRED),
        {"do": "world", "op": "pay", "reply": "0x280d", "currency": "gold", "price": REPAIR_COST, "lacking": NO_GOLD,
         "body": [], "unless_state": "given:" + REPAIRED,
         "then": [{"do": "world", "op": "give", "key": REPAIRED}, success("0x280e", [{"u8": WORN_SLOT}, {"u8": 0}])]},
    ]
    replies["0x2816"] = [success(body=_place(None))]
    replies["0x2819"] = [success("0x2820", _place(0))]
    replies["0x2b60"] = [
        success(body=[{"u8": 1}, {"str": QUESTION}], if_body_end="00"),
        success(body=[{"u8": 0}], if_body_end="01"),
    ]
    # The reply carries the item's id: the request's first eight bytes.
    echo_id = [{"request_u16": offset} for offset in (0, 2, 4, 6)]
    replies["0x2a05"] = [success(body=[{"str": ""}, {"str": "The item is renamed."}] + echo_id)]
