"""Texts of the player's progress and item lines in the sample pack: the
obtained item, experience, currency and reward chat lines and the
decomposition notice, and the captions of the gold and diamond
changes, by string table file. In the currency and reward
lines {0%s} and {1%s} are the colour attributes of the label and of the
amount, {2%d} the amount. Built by make_content.py, which hands over its
own helpers (`mc`).

  inventory.build(mc, pack_source)
"""

import os

# {table file under txt/: {entry: text}}.
TEXTS = {
    # The captions of the value changes that rise over the map.
    "menu.txt": {
        113: "Gold ",
        127: "Diamonds ",
    },
    "utilext.txt": {
        207: "<f {0%s}>Reward received:\u00a0</f><f {1%s}>{2%d}</f>",
    },
    "warning.txt": {
        57: "Experience gained: ",
        58: "You obtained ",
        91: "<f {0%s}>Gold gained:\u00a0</f><f {1%s}>{2%d}</f>",
        92: "<f {0%s}>Gold spent:\u00a0</f><f {1%s}>{2%d}</f>",
        107: "<f {0%s}>Diamonds gained:\u00a0</f><f {1%s}>{2%d}</f>",
        108: "<f {0%s}>Diamonds spent:\u00a0</f><f {1%s}>{2%d}</f>",
        167: "Decomposed into: ",
        272: "<f {0%s}>Coupons gained:\u00a0</f><f {1%s}>{2%d}</f>",
        273: "<f {0%s}>Coupons spent:\u00a0</f><f {1%s}>{2%d}</f>",
    },
}


def build(mc, pack_source):
    for table, entries in TEXTS.items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
