"""The sample world's stable, merged into world.py's script (--mounts).

Written from the wire layouts of the mount messages (module 0x60). A mount
record is u64 id, name, u16 icon, u16 horse, u16 rider offset, u8 level,
u8 riding, u8 seen, u32 exp, u32 exp needed, u16 spare, u8 quality, four
u16 attributes, four u16 bonuses, u32 power, u8 highest quality.

  0x6001 mount list     -> 0x6002: u8 0, u32 3, the three MOUNTS in this
                           order: Duskmane (level 55, quality 2 of 3),
                           Ashwind (ridden), Cinder (new, never seen)
  0x6005 ride / get off -> 0x6006 (empty), then 0x6000 for the role that
                           asked (u32 role, u16 horse, u16 offset): the
                           figure on the map rides the mount (the ridden
                           Ashwind's first tap, when it is the first ride
                           request, gets off: horse 0)
  0x6013 mount viewed   -> 0x6014 (empty)
  0x600d boost query    -> 0x600e: BOOST_TEXT
  0x601d second boost   -> 0x601e: BOOST2_TEXT
  0x600f boost          -> 0x6010: u32 GAIN, then 0x6011 for the mount:
                           u64 id, u8 level + 1, u32 exp, u32 exp needed,
                           the attributes and bonuses, u32 power, u8 quality
  0x601f second boost   -> 0x6020 refused with flag 10: REFUSED_BOOST2

With the activities (--activities) the available view (0x3c00 -> 0x3c01)
lists the stable's visit too, so its join button (kind 2, window 5) opens
the stable.
"""

import world
import world_activities

GAIN = 120
BOOST_TEXT = "Feed the mount for 20 diamonds?"
BOOST2_TEXT = "Train the mount hard for 50 diamonds?"
REFUSED_BOOST2 = "The second boost is spent for today."
# id, name, icon, horse, offset, level, riding, seen, exp, exp needed, quality,
# attributes, bonuses, power, highest quality
MOUNTS = [
    (0x7301, "Duskmane", 9103, 3, 0xFFF6, 55, 0, 1, 900, 4000, 2, (120, 80, 64, 40), (12, 8, 6, 4), 2210, 3),
    (0x7302, "Ashwind", 9101, 1, 18, 12, 1, 1, 340, 1200, 1, (60, 42, 30, 24), (5, 3, 2, 1), 980, 4),
    (0x7303, "Cinder", 9102, 2, 20, 5, 0, 0, 0, 600, 3, (44, 30, 28, 20), (0, 0, 0, 0), 640, 5),
]


def id_hex(mount_id):
    return mount_id.to_bytes(8, "little").hex()


def record(m):
    (mount_id, name, icon, horse, offset, level, riding, seen, exp, top, quality, attributes, bonuses, power,
     highest) = m
    out = [{"u64": mount_id}, {"str": name}, {"u16": icon}, {"u16": horse}, {"u16": offset}, {"u8": level},
           {"u8": riding}, {"u8": seen}, {"u32": exp}, {"u32": top}, {"u16": 0}, {"u8": quality}]
    out += [{"u16": v} for v in attributes] + [{"u16": v} for v in bonuses]
    return out + [{"u32": power}, {"u8": highest}]


def updated(m):
    """0x6011 after a boost: one level up, the gain added."""
    (mount_id, _name, _icon, _horse, _offset, level, _riding, _seen, exp, top, quality, attributes, bonuses, power,
     _highest) = m
    out = [{"u64": mount_id}, {"u8": level + 1}, {"u32": exp + GAIN}, {"u32": top + 200}]
    out += [{"u16": v + 2} for v in attributes] + [{"u16": v} for v in bonuses]
    return out + [{"u32": power + 40}, {"u8": quality}]


def role_ids():
    return [role[0] for role in world.ROLES] + [world.NEW_ROLE_ID]


def ride(m):
    mount_id, horse, offset = m[0], m[3], m[4]
    rides = [world.success("0x6006", [], if_body=id_hex(mount_id))]
    for role in role_ids():
        looks = [(horse, offset, {})]
        if m[6] == 1:
            # The ridden mount: the first ride request gets off, a later one rides again.
            looks = [(0, 0, {"on_first": True}), (horse, offset, {"after_first": True})]
        for h, o, when in looks:
            rides.append(world.success("0x6000", [{"u32": role}, {"u16": h}, {"u16": o}], if_body=id_hex(mount_id),
                                       if_role=role, **when))
    return rides


def replies():
    listed = [{"u8": 0}, {"u32": len(MOUNTS)}]
    for m in MOUNTS:
        listed += record(m)
    boosts = [world.success("0x6010", [{"u32": GAIN}])]
    boosts += [world.success("0x6011", updated(m), if_body=id_hex(m[0])) for m in MOUNTS]
    rides = []
    for m in MOUNTS:
        rides += ride(m)
    return {
        "0x6001": [world.success("0x6002", listed)],
        "0x6005": rides,
        "0x6013": [world.success("0x6014", [])],
        "0x600d": [world.success("0x600e", [{"str": BOOST_TEXT}])],
        "0x601d": [world.success("0x601e", [{"str": BOOST2_TEXT}])],
        "0x600f": boosts,
        "0x601f": [world.success("0x6020", [{"str": REFUSED_BOOST2}], flag=10)],
    }


def merge(into):
    world.extend(into, replies())
    if "0x3c00" in into:
        available = world_activities.AVAILABLE + [world_activities.STABLE]
        into["0x3c00"] = [world.success("0x3c01", world_activities.activity_list(available))]
    return into
