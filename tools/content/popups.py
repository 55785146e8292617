"""Texts of the world's questions and answers in the sample pack: the
invitations, the lapsed dungeon entry, the quiz, marriage and snow battle
wording and the quick-slot warnings, by string table file. Built by
make_content.py, which hands over its own helpers (`mc`).

  popups.build(mc, pack_source)
"""

import os

# {table file under txt/: {entry: text}}; "{0%s}" and "{1%d}" are the
# placeholders the client fills.
TEXTS = {
    "menu.txt": {
        226: "The time to enter has run out.",
    },
    "tasklist.txt": {
        59: "OK",
        60: "Not now",
        82: "Rate it",
    },
    "warning.txt": {
        105: "{0%s} invites you into a team. Join?",
        106: "{0%s} would like to be your friend.",
        # The countdown line of every question, before its seconds.
        113: "Time left:\u00a0",
        121: "You cannot act now.",
        122: "{0%s} invites you into a team. Leave yours and join?",
        125: "That item is still cooling down.",
        205: "On the way into the dungeon...",
        321: "The snow battle begins. Will you join it?",
        # A proposal of the sample world names no wedding (its kind text
        # empty); a named one follows the question.
        332: "{0%s} asks for your hand. Accept? {1%s}",
        349: "The wedding begins in {0%s}.",
    },
}


def build(mc, pack_source):
    for table, entries in TEXTS.items():
        mc.merge_table(os.path.join(pack_source, "txt", table), entries)
