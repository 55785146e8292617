"""The sample account service's server list sums up the account's roles as
the game server holds them: the login's and the server list's entries (the
recommended one too) carry the count of the account's roles, the first
one's profession and its race and gender flags in their fields 11 to 14,
after a deletion and a creation on the game server too; an account without
a role, one the game server does not know and a service without the game
server's control port carry zeros, and a name that would break the control
line is never sent on."""

import json
import os
import subprocess
import sys
import threading
import urllib.parse
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STANDIN = os.path.join(ROOT, "tools", "standin")
sys.path.insert(0, STANDIN)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import account_phones_test  # noqa: E402
import world  # noqa: E402
import world_role_deletion_test as roles  # noqa: E402
from world_handovers_test import World  # noqa: E402

PASSWORDS = {name: password for name, password, _roles in world.ACCOUNTS}


class Service:
    """The account service of that world, asking its game server's control
    port (None: a service without it)."""

    def __init__(self, game_port, control):
        script = world.account_script(game_port)
        if control is not None:
            script["game_control"] = control
        self.proc = subprocess.Popen([sys.executable, os.path.join(STANDIN, "account_service.py"),
                                      "--script", json.dumps(script)],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline().split()
        assert line[:1] == ["READY"], line
        self.url = "http://127.0.0.1:%s/" % line[1]

    def summaries(self, op_type, account):
        """The role fields (11 to 14) of every "srvlist" and "recom" entry."""
        pairs = [("appid", "1"), ("type", str(op_type)), ("version", "1"), ("username", account)]
        if op_type == 2:
            pairs.append(("password", account_phones_test.encrypt(PASSWORDS.get(account, "x"))))
        body = "&".join("%s=%s" % (k, urllib.parse.quote(v, safe="")) for k, v in pairs).encode()
        with urllib.request.urlopen(urllib.request.Request(self.url, data=body), timeout=10) as r:
            text = r.read().decode("utf-8")
        out = []
        for name in ("srvlist", "recom"):
            if "<%s>" % name not in text:
                continue
            for entry in text.split("<%s>" % name)[1].split("</%s>" % name)[0].split("||"):
                out.append(tuple(int(f) for f in entry.split(",")[11:15]))
        return out

    def stop(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


def serve_control(server):
    """The game server's control port, as its own run loop serves it."""
    while True:
        try:
            sock, _ = server.control.accept()
        except OSError:
            return
        try:
            server.handle_control(sock)
        finally:
            sock.close()


def summary_faults(w):
    faults = []

    def expect(what, got, want):
        if got != want:
            faults.append("%s: %r, expected %r" % (what, got, want))

    threading.Thread(target=serve_control, args=(w.server,), daemon=True).start()
    service = Service(w.port, w.server.control.getsockname()[1])
    bare = Service(w.port, None)
    try:
        # Four entries: the three servers and the recommended one (a
        # refused login's default list has two: each the same).
        aster, none = (2, 2, 0, 1), (0, 0, 0, 0)
        expect("sample1's entries", service.summaries(2, "sample1"), [aster] * 4)
        for op_type in (2, 101):
            for account, want in (("sample1", aster), ("veteran", (1, 2, 0, 1)), ("newcomer", none),
                                  ("nobody", none), ("sample1\nQUIT", none)):
                expect("%r's entries (type %d)" % (account, op_type), set(service.summaries(op_type, account)), {want})
        expect("a service without the control port", bare.summaries(101, "sample1"), [none] * 4)
        sample1 = roles.link(w, "sample1")
        roles.delete(sample1, roles.ASTER)
        # Lark (race 2, profession 11, gender 1) first now.
        expect("after Aster deleted", service.summaries(101, "sample1"), [(1, 11, 0, 1)] * 4)
        expect("sample2 keeps its own", service.summaries(101, "sample2"), [aster] * 4)
        newcomer = roles.link(w, "newcomer")
        roles.create(newcomer, "newcomer", "Wren")
        expect("the newcomer's made role", service.summaries(101, "newcomer"), [(1, 31, 1, 1)] * 4)
        roles.delete(newcomer, roles.MADE)
        expect("the made role deleted", service.summaries(2, "newcomer"), [none] * 4)
        for client in (sample1, newcomer):
            client.close()
    finally:
        service.stop()
        bare.stop()
    # The world still answers its control port (the QUIT never came).
    expect("the game server after the odd name", w.server.stopping, False)
    return faults


def main():
    import world_details_test
    faults = world_details_test.each_world((summary_faults,), lambda: World(roles.FLAGS))
    return world_details_test.printed(faults, "the server list sums up each account's roles as the world holds them")


if __name__ == "__main__":
    sys.exit(main())
