"""A class has one name everywhere the sample content names it: role
creation (utilext.txt, by the client's profession text ids), the role card
and windows (attribute.txt, by profession code), and the pictures the
character and avatar windows show (character.py's tables)."""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import character  # noqa: E402
import tables  # noqa: E402

TXT = os.path.join(ROOT, "tools", "content", "pack", "txt")
# Role creation's text ids of the twenty codes, by band and step (codes 1-5,
# 11-15, 21-25, 31-35), as the client's profession table has them.
ROLE_CREATION_IDS = [[26, 33, 34, 35, 36], [27, 37, 38, 39, 40], [28, 115, 116, 117, 118], [29, 119, 120, 121, 122]]


def table(name):
    return tables.read_table(os.path.join(TXT, name))


def main():
    attribute, utilext = table("attribute.txt"), table("utilext.txt")
    faults = []
    for band, ids in enumerate(ROLE_CREATION_IDS):
        for step, text_id in enumerate(ids):
            code = 10 * band + step + 1
            card = attribute.get(code)
            creation = utilext.get(text_id)
            if not card or card != creation:
                faults.append("code %d: role creation %r, attribute table %r" % (code, creation, card))
            picture = character.PROFESSIONS[code][0] if step else character.BASE[band + 1]
            if picture != card:
                faults.append("code %d: picture %r, attribute table %r" % (code, picture, card))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
