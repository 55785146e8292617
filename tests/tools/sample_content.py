"""Runs of the sample content for the content checks: the content is built
from the tree's res into a scratch folder that goes again afterwards, and a
check's faults are printed with their count."""

import os
import shutil
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import make_content  # noqa: E402


def build(prefix):
    """Builds the whole sample content once; what a check wants to see it
    hooks into make_content before the call."""
    temp = tempfile.mkdtemp(prefix=prefix)
    try:
        res = os.path.join(temp, "res")
        os.makedirs(res)
        for name in ("system.ini", "account.ini", "gs.xml", "rev.txt", "download.txt"):
            shutil.copy(os.path.join(ROOT, "res", name), res)
        shutil.copytree(os.path.join(ROOT, "res", "txt"), os.path.join(res, "txt"))
        make_content.build(res, os.path.join(temp, "pack"))
    finally:
        shutil.rmtree(temp, ignore_errors=True)


def report(faults, what):
    """Prints each fault and their count; the exit status is 1 when any."""
    for fault in faults:
        print(fault)
    print("%d %s" % (len(faults), what))
    return 1 if faults else 0
