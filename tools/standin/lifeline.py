"""Ties a stand-in's life to the test process that started it.

A test that stops abnormally (a sanitizer halt, an abort) leaves its
stand-in running, and the stand-in keeps the test runner's output pipe
open, so the runner waits for its timeout instead of reporting the failure.
The test launcher names itself in QV_STANDIN_PARENT; the stand-in then asks
the kernel to kill it when that parent goes, and leaves at once if the
parent went before it could ask. Without the variable (a stand-in started
by hand or by tools/run.sh) nothing changes.
"""

import ctypes
import os
import signal

_PR_SET_PDEATHSIG = 1


def tie_to_parent():
    parent = os.environ.get("QV_STANDIN_PARENT")
    if not parent:
        return
    try:
        ctypes.CDLL(None, use_errno=True).prctl(_PR_SET_PDEATHSIG, int(signal.SIGKILL), 0, 0, 0)
    except (OSError, AttributeError):
        pass
    if str(os.getppid()) != parent:
        os._exit(0)
