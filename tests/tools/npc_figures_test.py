"""Every NPC the sample world places has a figure of its own: no two NPCs
share an actor, and the sample content makes each NPC's actor (so none
stands as another's double, or as a black box)."""

import glob
import importlib
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STANDIN = os.path.join(ROOT, "tools", "standin")
sys.path.insert(0, STANDIN)
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_content  # noqa: E402


def is_npc(value):
    """A stand-in NPC entry: (unit number, template id, actor id, name,
    second text, cell x, cell y, facing)."""
    return (isinstance(value, tuple) and len(value) == 8 and all(isinstance(v, int) for v in value[:3])
            and isinstance(value[3], str) and 5000 <= value[1] < 6000)


def npcs():
    found = {}
    for path in sorted(glob.glob(os.path.join(STANDIN, "world*.py"))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for value in vars(module).values():
            entries = value if isinstance(value, list) else [value]
            for entry in entries:
                if is_npc(entry):
                    found[entry[3]] = entry
    return found


def main():
    faults = []
    found = npcs()
    if len(found) < 9:
        faults.append("only %d NPCs found: %s" % (len(found), sorted(found)))
    by_actor = {}
    for name, entry in sorted(found.items()):
        by_actor.setdefault(entry[2], []).append(name)
        if entry[2] not in make_content.ACTORS:
            faults.append("%s: actor %d is not in the sample content" % (name, entry[2]))
    for actor, names in sorted(by_actor.items()):
        if len(names) > 1:
            faults.append("actor %d is the figure of %s" % (actor, ", ".join(names)))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
