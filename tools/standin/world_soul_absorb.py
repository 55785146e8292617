"""The monster whose soul can be absorbed, merged into world.py's script
with the soul menu's side (--soul).

Written from the wire layouts of the monster record, the unit entry and
the kept souls:
  0x2006 enter game -> after the map's own units: the Wisp's monster
                       record 0x9003 (template 6103, kind 1; its soul in
                       the record's last three values: u32 soul 601, u8
                       level 1, u16 icon 601) and its entry 0x9006 (monster
                       31 at cell (22, 14), level 2); the map's return
                       brings both again
  0x3417 map ready  -> first only: 0x335f: u8 0 souls kept, u16 limit 3.
                       So the Wisp's panel offers its soul
  0x9102 skill use  -> on the Wisp with the soul skill (u32 600, the role's
                       slot 22, which holding the soul button uses):
                       0x335f: u8 1, u32 601, u8 1, u16 3: its soul is kept
                       now, so the panel's soul goes and the absorption
                       plays over the Wisp. Any other skill on it, or the
                       soul skill on another unit, is the fight's: the
                       Wisp is in the world's fights (fight(), its 80
                       hit points) with the soul skill spared.
"""

import struct

import world_base
from world_base import extend, success

TEMPLATE, NUMBER, CELL, LEVEL, HP = 6103, 31, (22, 14), 2, 80
NAME, ACTOR = "Wisp", 202
SOUL, SOUL_LEVEL, SOUL_ICON = 601, 1, 601
SOUL_SKILL = 600
LIMIT = 3


def unit_hex():
    return world_base.unit_id(NUMBER, world_base.UNIT_MONSTER)["hex"]


def kept(souls):
    """0x335f: the kept souls (soul id, level) and the limit."""
    body = [{"u8": len(souls)}]
    for soul, level in souls:
        body += [{"u32": soul}, {"u8": level}]
    return success("0x335f", body + [{"u16": LIMIT}])


def entry_body():
    """The Wisp's unit entry (0x9006) at its cell with its full hit points."""
    x, y = CELL
    return [{"hex": unit_hex()}, {"u16": x}, {"u16": y}, {"u8": 2}, {"u32": TEMPLATE}, {"u8": LEVEL}, {"u16": 0},
            {"u32": HP}, {"u32": HP}, {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u8": 0}, {"u8": 0}]


def fight(fights):
    """The Wisp in the world's fights (game_server.py's "combat" table):
    struck like the map's other monsters, except by the soul skill, whose
    use on it is the absorption below."""
    fights["monsters"][unit_hex()] = {"hp": HP, "name": NAME, "entry": entry_body(), "spared_skills": [SOUL_SKILL]}
    return fights


def replies():
    record = success("0x9003", [
        {"u32": TEMPLATE}, {"u16": 0}, {"u8": 1}, {"str": NAME}, {"u16": ACTOR}, {"u16": 0}, {"u16": 10},
        {"str": ""}, {"u8": 0}, {"u32": SOUL}, {"u8": SOUL_LEVEL}, {"u16": SOUL_ICON}])
    entry = success("0x9006", entry_body())
    absorbed = dict(kept([(SOUL, SOUL_LEVEL)]), if_body=unit_hex() + struct.pack("<I", SOUL_SKILL).hex())
    return {"0x2006": [record, entry], "0x3417": [dict(kept([]), on_first=True)], "0x9102": [absorbed]}


def merge(into):
    return extend(into, replies())
