#!/usr/bin/env python3
"""Which library sources may share a translation unit, read off a CI tree.

  scripts/library-unity.py <tree> [--jobs N] [--out FILE]

<tree>: configured with the CI flags (make print-flags CI=true) and
-DQV_LIB_UNITY=OFF.

The three libraries compile in batches of one folder's sources
(QV_LIB_UNITY, cmake/LibraryUnity.cmake). Only the sources listed in
cmake/library-unity.txt join a batch; any other (a file added since the
list was written, one that clashes) compiles alone, so a new file can never
break the build. This writes that list.

A folder's sources are compiled as one translation unit (at -O0, without
the sanitizers or the precompiled header, every warning of a redefined
macro an error). A source the compiler reports an error in (a name defined
at file scope as an earlier source defines it) is moved out and the folder
compiled again. Then the one unit must define and reference the symbols
its sources define and reference apart: a file-scope name of one source
that another's call now resolves to (an overload of the same name, a
leaked using-directive or macro) changes them, and the sources concerned
are moved out too. Any subset of a folder that passes, in name order, sees
only fewer of the declarations before it, so every batch of it is safe.
"""
import argparse
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

LIBRARIES = ("sg2d", "qv", "quorvel_game")
ROOT = os.path.dirname(os.path.dirname(os.path.realpath(__file__)))
# Names a translation unit makes for itself (its static initialiser, after
# the main file) and the per-unit numbers of lambdas in internal code.
SELF_NAMES = re.compile(r"^(_GLOBAL__sub_I_|__cxx_global_var_init|__cxx_global_array_dtor)")


def check_args(command, source, out):
    args = shlex.split(command)
    keep = []
    i = 0
    while i < len(args):
        a = args[i]
        if a == "-Xclang" and i + 1 < len(args) and args[i + 1] in ("-include-pch", "-include"):
            i += 4
            continue
        if a == "-o":
            i += 2
            continue
        if a == "-c" and i + 1 < len(args):
            i += 2
            continue
        if re.fullmatch(r"-O[0-3s]", a) or a.startswith("-fsanitize") or a == "-Winvalid-pch":
            i += 1
            continue
        keep.append(a)
        i += 1
    return keep + ["-O0", "-fno-sanitize=all", "-Werror=macro-redefined", "-ferror-limit=0",
                   "-o", out, "-c", source]


def symbols(obj):
    out = subprocess.run(["nm", "-P", obj], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        f = line.split()
        # (assembler-local names and the numbers a unit gives its own
        # internal names are no source's)
        if len(f) < 2 or f[0].startswith(".") or SELF_NAMES.match(f[0]):
            continue
        name = re.sub(r"\d+\$_\d+", "$_", f[0])
        if f[1].islower():
            # of a unit's own names only a source's functions and objects
            # (exception tables, literals and the like are numbered per unit)
            if not name.startswith("_Z"):
                continue
            name = re.sub(r"\.\d+$", "", name)
        (undefined if f[1] in "Uw" else defined).add(name)
    return defined, undefined


# at most --jobs compiles at once, however many folders are under way
SLOTS = threading.Semaphore(3)


def compile_unit(cmd, cwd, source, obj):
    with SLOTS:
        p = subprocess.run(check_args(cmd, source, obj), cwd=cwd, capture_output=True, text=True)
        return p.returncode, p.stderr


def error_sources(stderr, members):
    """The members each error lies in (or includes the header it lies in)."""
    found = set()
    chain = []
    for line in stderr.splitlines():
        m = re.match(r"In file included from (.+?):\d+:", line) or re.match(r"\s+from (.+?):\d+:", line)
        if m:
            chain.append(os.path.realpath(m.group(1)))
            continue
        m = re.match(r"(.+?):\d+:\d+: (fatal )?error:", line)
        if m:
            where = os.path.realpath(m.group(1))
            if where in members:
                found.add(where)
            else:
                found.update(c for c in chain if c in members)
        if not line.startswith(" "):
            chain = []
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tree")
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--out", default=os.path.join(ROOT, "cmake", "library-unity.txt"))
    opts = ap.parse_args()
    with open(os.path.join(opts.tree, "compile_commands.json")) as f:
        commands = json.load(f)
    folders = {}
    for c in commands:
        out = shlex.split(c["command"])
        out = out[out.index("-o") + 1] if "-o" in out else ""
        lib = next((l for l in LIBRARIES if "/CMakeFiles/%s.dir/" % l in "/" + out), None)
        src = os.path.realpath(os.path.join(c["directory"], c["file"]))
        # a source without the library's precompiled header has flags of its own
        if lib and "/unity/" in src:
            sys.exit("library-unity: %s compiles the libraries in batches; configure it with"
                     " -DQV_LIB_UNITY=OFF" % opts.tree)
        if not lib or not src.endswith(".cpp") or "-include-pch" not in c["command"]:
            continue
        folders.setdefault((lib, os.path.dirname(src)), []).append((src, c))
    global SLOTS
    SLOTS = threading.Semaphore(opts.jobs)
    tmp = tempfile.mkdtemp(prefix="library-unity-")
    pool = ThreadPoolExecutor(4 * opts.jobs)

    def apart(item):
        src, c = item
        obj = os.path.join(tmp, re.sub(r"\W", "_", src) + ".o")
        rc, err = compile_unit(c["command"], c["directory"], src, obj)
        if rc:
            sys.exit("library-unity: %s does not compile alone:\n%s" % (src, err))
        return src, symbols(obj)

    def unit_check(key, members, alone, out):
        """The members that compile as one unit with what they did apart."""
        lib, d = key
        items = folders[key]
        while len(members) > 1:
            unit = os.path.join(tmp, re.sub(r"\W", "_", d) + ".cpp")
            with open(unit, "w") as f:
                f.write("".join('#include "%s"\n' % s for s in members))
            rc, err = compile_unit(items[0][1]["command"], items[0][1]["directory"], unit, unit + ".o")
            if rc:
                bad = error_sources(err, set(members)) or {members[-1]}
                for s in sorted(bad):
                    out.append("  out (error): %s" % os.path.relpath(s, ROOT))
                members = [s for s in members if s not in bad]
                continue
            defined, undefined = symbols(unit + ".o")
            want_def = set().union(*(alone[s][0] for s in members))
            want_undef = set().union(*(alone[s][1] for s in members)) - want_def
            lost = want_def - defined
            new = (defined - want_def) | (undefined - want_undef)
            if not lost and not new:
                break
            # a definition lost (a call went elsewhere) or a reference that
            # no source made apart: the sources that define or name it
            bad = {s for s in members for n in lost | new if n in alone[s][0] or n in alone[s][1]}
            if not bad:
                bad = {members[-1]}
            for s in sorted(bad):
                out.append("  out (symbols %s): %s" % (
                    ", ".join(sorted(lost | new)[:3]), os.path.relpath(s, ROOT)))
            members = [s for s in members if s not in bad]
        return members if len(members) > 1 else []

    def folder(key):
        lib, d = key
        items = sorted(folders[key], key=lambda x: x[0])
        alone = dict(pool.map(apart, items))
        left = [s for s, _ in items]
        out = []
        groups = []
        # what one group leaves out may make a second (its own batches)
        while len(left) > 1 and len(groups) < 4:
            kept = unit_check(key, left, alone, out)
            if not kept:
                break
            groups.append(kept)
            left = [s for s in left if s not in kept]
        print("library-unity: %s %s: %d of %d batched in %d group(s)" % (
            lib, os.path.relpath(d, ROOT), sum(map(len, groups)), len(items), len(groups)), flush=True)
        for line in out:
            print(line, flush=True)
        return groups

    keys = sorted(folders)
    batched = []
    with ThreadPoolExecutor(2 * opts.jobs) as outer:
        for groups in outer.map(folder, keys):
            for g, members in enumerate(groups):
                batched.extend("%s %d" % (os.path.relpath(s, ROOT), g) for s in members)
    text = ("# Library sources that compile in batches of their folder (QV_LIB_UNITY);\n"
            "# written by scripts/library-unity.py. A source not listed compiles alone;\n"
            "# a folder's sources of one group (the number) share its batches.\n"
            + "".join(s + "\n" for s in sorted(batched)))
    with open(opts.out, "w") as f:
        f.write(text)
    shutil.rmtree(tmp, ignore_errors=True)
    print("library-unity: %d sources batched, list in %s" % (len(batched), opts.out))


if __name__ == "__main__":
    main()
