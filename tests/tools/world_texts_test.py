"""A level text of the sample content's string tables ("Pet cards open at
level 10.") names the level its number entry just before it holds (the
client reads that entry as the gate). Read from the content modules'
sources (tools/content/*.py, tools/make_content.py), without building the
pack; that each entry holds one text is text_ids_test's. The refusals of a
map (why the player may not go elsewhere from it) are shown as they stand,
so none of them holds a placeholder that another window fills (the world
boss's map once answered the DUNGEON button with a pet evolution's count
"{0%d} of the {1%d}")."""

import ast
import collections
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCES = sorted(glob.glob(os.path.join(ROOT, "tools", "content", "*.py"))) + [
    os.path.join(ROOT, "tools", "make_content.py")]

LEVEL_TEXT = re.compile(r"\blevel (\d+)\b", re.IGNORECASE)


def table_entries(path):
    """(table file, entry, text, where) of every literal table in a module:
    a dict of number -> text under a "<name>.txt" key, or passed to a call
    that names its table file."""
    tree = ast.parse(open(path, encoding="utf-8").read(), path)
    parents = {child: node for node in ast.walk(tree) for child in ast.iter_child_nodes(node)}
    for node in ast.walk(tree):
        if not (isinstance(node, ast.Dict) and node.keys and all(
                isinstance(k, ast.Constant) and type(k.value) is int for k in node.keys) and all(
                isinstance(v, ast.Constant) and isinstance(v.value, str) for v in node.values)):
            continue
        parent, table = parents.get(node), None
        if isinstance(parent, ast.Dict):
            table = next((k.value for k, v in zip(parent.keys, parent.values) if v is node
                          and isinstance(k, ast.Constant) and isinstance(k.value, str)), None)
        elif isinstance(parent, ast.Call):
            table = next((c.value for c in ast.walk(parent) if isinstance(c, ast.Constant)
                          and isinstance(c.value, str) and c.value.endswith(".txt")), None)
        if table is None or not table.endswith(".txt"):
            continue  # a table of numbers to texts that is no string table
        for k, v in zip(node.keys, node.values):
            yield os.path.basename(table), k.value, v.value, "%s:%d" % (os.path.relpath(path, ROOT), k.lineno)


def collected():
    entries = collections.defaultdict(set)
    for path in SOURCES:
        for table, entry, text, where in table_entries(path):
            entries[(table, entry)].add((text, where))
    return entries


def level_faults(entries):
    """A level text after a number entry names that number."""
    faults = []
    for (table, entry), said in sorted(entries.items()):
        numbers = {text for text, _w in entries.get((table, entry - 1), ()) if text.isdigit()}
        for text, where in said:
            levels = LEVEL_TEXT.findall(text)
            if numbers and levels and any(level not in numbers for level in levels):
                faults.append("%s: %s %d says %r, entry %d holds %s"
                              % (where, table, entry, text, entry - 1, " or ".join(sorted(numbers))))
    return faults


# warning.txt ids the client shows unformatted when a map refuses a way out.
MAP_REFUSALS = (109, 156, 232, 243, 254, 274, 275, 280, 284, 326, 327, 343)


def refusal_faults(entries):
    faults = []
    for entry in MAP_REFUSALS:
        said = entries.get(("warning.txt", entry), ())
        if not said:
            faults.append("warning.txt %d: a map's refusal has no text" % entry)
        for text, where in said:
            if "{" in text:
                faults.append("%s: warning.txt %d, a map's refusal shown as it stands, says %r"
                              % (where, entry, text))
    return faults


def main():
    entries = collected()
    faults = level_faults(entries) + refusal_faults(entries)
    if len(entries) < 500:
        faults.append("only %d table entries found: the reader lost the tables" % len(entries))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
