"""The stand-ins' zygote serves the modules as they are: a zygote left from
an earlier run (it outlives a run cut short by ten minutes) that loaded the
modules before an edit is replaced by the next run's `start`, and one that
loaded the same files is kept. Played on a copy of tools/standin, so the
edit touches nothing of the tree."""

import os
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    faults = []
    temp = tempfile.mkdtemp(prefix="qv-zygote-test-")
    path = os.path.join(temp, "z.sock")
    zygote = None
    try:
        here = os.path.join(temp, "standin")
        shutil.copytree(os.path.join(ROOT, "tools", "standin"), here,
                        ignore=shutil.ignore_patterns("__pycache__"))
        sys.path.insert(0, here)
        import zygote

        def stamped():
            return zygote.ask(path, b"s" + zygote.modules_stamp().encode() + b"\0\0", 5)

        def socket_made():
            st = os.stat(path)
            return st.st_ino, st.st_ctime_ns

        zygote.start(path)
        first = socket_made()
        if stamped() != b"0\n":
            faults.append("a fresh zygote does not answer its own modules' stamp")
        zygote.start(path)
        if socket_made() != first:
            faults.append("a zygote of the same modules was replaced")
        with open(os.path.join(here, "world_base.py"), "a") as f:
            f.write("\n# edited\n")
        zygote.start(path)
        # The old one would call the edited modules' stamp stale.
        if stamped() != b"0\n":
            faults.append("the zygote that loaded the modules before the edit was kept")
    finally:
        if zygote is not None:
            zygote.stop(path)
        shutil.rmtree(temp, ignore_errors=True)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
