#!/usr/bin/env python3
"""Which library sources the thread tests link, read off a built tree.

  scripts/thread-test-sources.py <built tree> <out file>

The tree (the CI tree, say) lists the thread tests' sources in
thread-tests.txt. Their objects' undefined symbols are resolved against the
tree's static libraries the way the linker does (a member is taken when it
defines a symbol still undefined, and its own references then count), and
the sources of the members taken are written, one "<library> <source>" a
line. The ThreadSanitizer tree then compiles only those (QV_TSAN_LINKED).
The out file is rewritten only when its contents change, so the TSan tree
reconfigures only then.
"""
import json
import os
import subprocess
import sys
from collections import defaultdict

# Library target -> its archive, relative to the tree.
LIBRARIES = {
    "sg2d": "engine/libsg2d.a",
    "qv": "engine/libqv.a",
    "quorvel_game": "game/libquorvel_game.a",
}


def symbols(paths):
    """(defined, undefined) global symbols per object, keyed by the nm name."""
    out = subprocess.run(["nm", "-A", "-P"] + paths, check=True, capture_output=True, text=True).stdout
    defined, undefined = defaultdict(set), defaultdict(set)
    for line in out.splitlines():
        where, _, rest = line.rpartition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            undefined[where].add(name)
        elif kind in "TDBRWVGSCiu" and not (kind in "WV" and len(fields) < 3):
            defined[where].add(name)
    return defined, undefined


def main():
    tree, out_file = sys.argv[1], sys.argv[2]
    with open(os.path.join(tree, "thread-tests.txt")) as f:
        wanted = [l.strip() for l in f if l.strip()]
    with open(os.path.join(tree, "compile_commands.json")) as f:
        commands = json.load(f)

    def output_of(c):
        args = c.get("command", "").split()
        return os.path.join(c["directory"], args[args.index("-o") + 1]) if "-o" in args else None

    # The test objects: any target's object of each wanted source, or of
    # the batch that includes it (the test sources compile in batches,
    # tests/CMakeLists.txt, and in the CI tree the libraries' too,
    # cmake/LibraryUnity.cmake; the batch's references hold the source's).
    def sources_of(c):
        src = os.path.realpath(os.path.join(c["directory"], c["file"]))
        if "/unity/" not in src.lower():
            return [src]
        # A batch includes its sources by their paths from its folder.
        with open(src) as f:
            return [os.path.realpath(os.path.join(os.path.dirname(src), l.split('"')[1]))
                    for l in f if l.startswith("#include \"")]

    test_objects = {}
    for c in commands:
        out = output_of(c) or ""
        if "/tests/" not in out:
            continue
        for s in sources_of(c):
            if s in wanted and s not in test_objects:
                test_objects[s] = out
    missing = [s for s in wanted if s not in test_objects]
    if missing:
        sys.exit("thread-test-sources: no object in %s for %s" % (tree, ", ".join(missing)))

    # Archive member -> the library's sources of that name (ar keeps base names).
    member_sources = defaultdict(set)
    for c in commands:
        out = output_of(c) or ""
        for lib, archive in LIBRARIES.items():
            if "/CMakeFiles/%s.dir/" % lib in out:
                key = "%s[%s]" % (os.path.join(tree, archive), os.path.basename(out))
                # (a batch of the library's sources brings them all)
                member_sources[key].update((lib, src) for src in sources_of(c))

    archives = [os.path.join(tree, a) for a in LIBRARIES.values() if os.path.exists(os.path.join(tree, a))]
    lib_defined, lib_undefined = symbols(archives)
    obj_defined, obj_undefined = symbols(sorted(set(test_objects.values())))
    provider = defaultdict(list)
    for member, names in lib_defined.items():
        for n in names:
            provider[n].append(member)

    have = set().union(*obj_defined.values()) if obj_defined else set()
    need = set().union(*obj_undefined.values()) - have
    taken = set()
    while need:
        name = need.pop()
        members = provider.get(name)
        if not members or any(m in taken for m in members):
            continue
        m = members[0]
        taken.add(m)
        have |= lib_defined[m]
        need |= lib_undefined[m] - have
        need -= have

    lines = sorted("%s %s" % s for m in taken for s in member_sources.get(m, ()))
    text = "".join(l + "\n" for l in lines)
    old = open(out_file).read() if os.path.exists(out_file) else None
    if text != old:
        os.makedirs(os.path.dirname(os.path.abspath(out_file)), exist_ok=True)
        with open(out_file, "w") as f:
            f.write(text)
    counts = defaultdict(int)
    for l in lines:
        counts[l.split()[0]] += 1
    print("thread-test-sources: " + ", ".join("%s %d" % kv for kv in sorted(counts.items())))


if __name__ == "__main__":
    main()
