"""Starts the tests' stand-ins from one warm interpreter.

The tests start the stand-in servers a few thousand times a run, and most
of each start was the interpreter's own start and the imports of the
standard library (about 30 ms for the game server, 70 for the HTTP
services). This process imports them once and forks a stand-in for each
request, as if `python3 -S <script> args...` had been run.

    zygote.py start <socket>   starts a zygote in the background (returns
                               once it listens; one already answering there
                               is kept unless its modules are stale)
    zygote.py stop <socket>    ends it
    zygote.py serve <socket>   runs one in the foreground

A request comes on the Unix socket from a process of the same user: the
stand-in's stdin, stdout and stderr as three descriptors, and fields each
ended by a NUL, the whole by an empty one: "a<word>" the script (a file of
this folder) then its arguments, "e<NAME=value>" its environment, "c<dir>"
its working directory, "s<stamp>" the stamp of this folder's modules
as the asker sees them (a zygote that loaded others answers "stale" and
ends); "q" alone ends the zygote. The answer is the
stand-in's process id and a line feed. The stand-in holds the connection:
when the test process goes (closing its end) the stand-in leaves too, and
the test sees the stand-in gone when its end reads the end of input.

A zygote with no request for ten minutes leaves by itself (a test run cut
short never stops it); `start` replaces one that loaded the modules before
they were changed, so a run never serves the last edit's world.

With QV_STANDIN_CPU_LOG=<file> in its environment the zygote reaps its
stand-ins itself and, when asked to quit, adds a line "standins <CPU-s>" to
the file: the user and system time of those that ended (scripts/ci-cost.sh
counts it, the stand-ins being no child of the test runner's).
"""

import array
import hashlib
import os
import signal
import socket
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

IDLE_SECONDS = 600
MAX_REQUEST = 1 << 20

# The stamp of the modules this zygote loaded (serve sets it).
LOADED_STAMP = [None]


def modules_stamp():
    """A digest of this folder's Python files' names, sizes and times."""
    digest = hashlib.sha256()
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py"):
            st = os.stat(os.path.join(HERE, name))
            digest.update(b"%s %d %d\n" % (os.fsencode(name), st.st_size, st.st_mtime_ns))
    return digest.hexdigest()


# The stand-ins and how each is entered, imported once by the serving
# zygote (load_entries): `stop` and an answered `start` import nothing.
ENTRIES = {}


def load_entries():
    import account_service
    import download_service
    import game_server
    import request_rules  # noqa: F401 - the game server's rules, warm in every child
    import voice_store
    import world

    ENTRIES.update({
        "game_server.py": lambda: game_server.main(sys.argv),
        "account_service.py": lambda: account_service.main(),
        "download_service.py": lambda: download_service.main(),
        "voice_store.py": lambda: voice_store.main(),
        # The sample world's scripts, printed on one line.
        "world.py": lambda: world.main(sys.argv),
    })


def parse(data):
    """The request's (argv, env, cwd, quit, stamp) from its fields."""
    argv, env, cwd, quit_, stamp = [], {}, None, False, None
    for field in data.split(b"\0"):
        if not field:
            break
        kind, value = chr(field[0]), os.fsdecode(field[1:])
        if kind == "a":
            argv.append(value)
        elif kind == "e" and "=" in value:
            name, _, val = value.partition("=")
            env[name] = val
        elif kind == "c":
            cwd = value
        elif kind == "q":
            quit_ = True
        elif kind == "s":
            stamp = value
    return argv, env, cwd, quit_, stamp


def read_request(conn):
    """(data, fds) of one request; fds empty when none came."""
    fds = array.array("i")
    data = b""
    while not data.endswith(b"\0\0") and data != b"\0":
        msg, anc, _flags, _addr = conn.recvmsg(65536, socket.CMSG_SPACE(3 * fds.itemsize))
        if not msg:
            break
        for level, kind, payload in anc:
            if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
                fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
        data += msg
        if len(data) > MAX_REQUEST:
            break
    return data, list(fds)


def same_user(conn):
    creds = conn.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, 12)
    _pid, uid, _gid = array.array("i", creds)
    return uid == os.getuid()


def run_child(listener, conn, fds, argv, env, cwd):
    """In the forked child: becomes the stand-in; never returns."""
    code = 1
    try:
        listener.close()
        conn.settimeout(None)
        for sig in (signal.SIGCHLD, signal.SIGTERM, signal.SIGINT, signal.SIGPIPE):
            signal.signal(sig, signal.SIG_DFL)
        for target, fd in enumerate(fds):
            os.dup2(fd, target)
        for fd in set(fds):
            if fd > 2:
                os.close(fd)
        os.environ.clear()
        os.environ.update(env)
        if cwd:
            os.chdir(cwd)
        # Buffered as a fresh interpreter's would be for these descriptors.
        line = 1 if env.get("PYTHONUNBUFFERED") else -1
        sys.stdin = open(0, "r", closefd=False)
        sys.stdout = open(1, "w", buffering=line, closefd=False)
        sys.stderr = open(2, "w", buffering=1, closefd=False, errors="backslashreplace")
        sys.argv = argv

        def watch():
            # The test process went (its end closed): so does the stand-in.
            try:
                while conn.recv(4096):
                    pass
            except OSError:
                pass
            os._exit(0)

        threading.Thread(target=watch, daemon=True).start()
        entry = ENTRIES[os.path.basename(argv[0])]
        try:
            # As the script's own `sys.exit(main(...))`.
            sys.exit(entry())
        except SystemExit as e:
            if e.code is None:
                code = 0
            elif isinstance(e.code, int):
                code = e.code
            else:
                print(e.code, file=sys.stderr)
                code = 1
    except BaseException:  # noqa: BLE001 - whatever the stand-in raised is its failure
        import traceback

        traceback.print_exc()
        code = 1
    finally:
        for stream in (sys.stdout, sys.stderr):
            try:
                stream.flush()
            except Exception:  # noqa: BLE001
                pass
        os._exit(code)


# CPU-s of the stand-ins that ended, when they are counted (cpu_log).
ENDED_CPU = [0.0]


def cpu_log():
    return os.environ.get("QV_STANDIN_CPU_LOG")


def reap(_signum, _frame):
    while True:
        try:
            pid, _status, usage = os.wait4(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return
        ENDED_CPU[0] += usage.ru_utime + usage.ru_stime


def answer(listener, conn):
    """Serves one connection; False when asked to quit."""
    if not same_user(conn):
        return True
    data, fds = read_request(conn)
    argv, env, cwd, quit_, stamp = parse(data)
    if stamp is not None and stamp != LOADED_STAMP[0]:
        for fd in fds:
            os.close(fd)
        conn.sendall(b"stale\n")
        return False
    if quit_:
        path = cpu_log()
        if path:
            # Before the connection closes: `stop` returns once it has.
            reap(None, None)
            with open(path, "a") as f:
                f.write("standins %.1f\n" % ENDED_CPU[0])
        return False
    if len(fds) != 3 or not argv or os.path.dirname(os.path.abspath(argv[0])) != HERE \
            or os.path.basename(argv[0]) not in ENTRIES:
        for fd in fds:
            os.close(fd)
        conn.sendall(b"0\n")
        return True
    pid = os.fork()
    if pid == 0:
        run_child(listener, conn, fds, argv, env, cwd)
    for fd in fds:
        os.close(fd)
    conn.sendall(b"%d\n" % pid)
    return True


def serve(path, ready_fd=None):
    LOADED_STAMP[0] = modules_stamp()
    load_entries()
    if cpu_log():
        # Reaped here, for their CPU times.
        signal.signal(signal.SIGCHLD, reap)
    else:
        # Stand-ins that end are reaped by the kernel.
        signal.signal(signal.SIGCHLD, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    old = os.umask(0o077)
    try:
        if os.path.exists(path):
            os.unlink(path)
        listener.bind(path)
    finally:
        os.umask(old)
    listener.listen(64)
    listener.settimeout(IDLE_SECONDS)
    if ready_fd is not None:
        os.write(ready_fd, b"ready\n")
        os.close(ready_fd)
    try:
        while True:
            try:
                conn, _ = listener.accept()
            except socket.timeout:
                return 0
            with conn:
                conn.settimeout(10)
                try:
                    if not answer(listener, conn):
                        return 0
                except OSError:
                    pass
    finally:
        try:
            if os.path.exists(path):
                os.unlink(path)
        except OSError:
            pass


def ask(path, request, timeout):
    """The zygote's answer to a request, or None when none answers."""
    try:
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(timeout)
            s.connect(path)
            s.sendall(request)
            return s.recv(16)
    except OSError:
        return None


def start(path):
    """0 in any case: without a zygote the stand-ins start afresh."""
    answer = ask(path, b"s" + modules_stamp().encode() + b"\0\0", 2)
    if answer and not answer.startswith(b"stale"):
        return 0
    if answer:
        # The stale one unlinks its socket as it ends: wait, so that it
        # cannot take the new one's.
        for _ in range(100):
            if not os.path.exists(path):
                break
            time.sleep(0.05)
    read_end, write_end = os.pipe()
    if os.fork() == 0:
        # Detached from the test runner: its own session, and no descriptor
        # of the runner's (it waits for its output pipes to close).
        os.close(read_end)
        os.setsid()
        if os.fork() != 0:
            os._exit(0)
        null = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(null, fd)
        os.closerange(3, write_end)
        os.closerange(write_end + 1, 256)
        try:
            code = serve(path, write_end)
        except BaseException:  # noqa: BLE001
            code = 1
        os._exit(code)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as ready:
        ok = ready.readline().startswith(b"ready")
    os.wait()
    if not ok:
        print("zygote.py: no zygote at %s; the stand-ins start afresh" % path)
    return 0


def stop(path):
    ask(path, b"q\0\0", 5)
    return 0


def main(args):
    if len(args) != 3 or args[1] not in ("start", "stop", "serve"):
        print("usage: zygote.py start|stop|serve <socket>", file=sys.stderr)
        return 2
    return {"start": start, "stop": stop, "serve": serve}[args[1]](args[2])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
