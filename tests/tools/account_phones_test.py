"""The sample world's account service over HTTP and its game server over the
socket (the two login types), as the security pages use them: a phone bound with the code its number brings, refused with why at
every wrong step (the account, the password, the phone, the code), a wrong
code leaving the step open; the recovery message only to a bound phone;
unbinding only the bound phone; a password changed in the run the one the
phone requests must carry; another account never sees the binding."""

import json
import os
import random
import struct
import subprocess
import sys
import urllib.parse
import urllib.request

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STANDIN = os.path.join(ROOT, "tools", "standin")
sys.path.insert(0, STANDIN)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import account_phones as ph  # noqa: E402
import account_service  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_handovers_test as wh  # noqa: E402

RNG = random.Random(47)


def encrypt(text):
    """The client's form of a password field: PKCS #1 v1.5 under the test
    key, upper-case hexadecimal."""
    data = text.encode("utf-8")
    size = account_service.KEY_BYTES
    padding = bytes(RNG.randrange(1, 256) for _ in range(size - 3 - len(data)))
    block = b"\x00\x02" + padding + b"\x00" + data
    c = pow(int.from_bytes(block, "big"), account_service.PUBLIC_EXPONENT, account_service.MODULUS)
    return "%0*X" % (size * 2, c)


class Service:
    def __init__(self):
        script = json.dumps(world.account_script(18701))
        self.proc = subprocess.Popen([sys.executable, os.path.join(STANDIN, "account_service.py"),
                                      "--script", script],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline().split()
        assert line[:1] == ["READY"], line
        self.url = "http://127.0.0.1:%s/" % line[1]

    def ask(self, op_type, **fields):
        """(status, message) of one operation; password fields encrypted."""
        pairs = [("appid", "1"), ("type", str(op_type))]
        for key, value in fields.items():
            pairs.append((key, encrypt(value) if key in account_service.ENCRYPTED_KEYS else value))
        body = "&".join("%s=%s" % (k, urllib.parse.quote(v, safe="")) for k, v in pairs).encode()
        with urllib.request.urlopen(urllib.request.Request(self.url, data=body), timeout=10) as r:
            text = r.read().decode("utf-8")
        status = text.split("<status>")[1].split("</status>")[0]
        message = text.split("<message>")[1].split("</message>")[0]
        return int(status), message

    def stop(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


# The socket's requests by the account service's types, and the u32 fields
# before the answer's text.
SOCKET = {22: (0x1031, 1), 23: (0x1033, 0), 24: (0x1035, 2), 25: (0x1037, 0), 26: (0x1039, 0),
          3: (0x1010, 0)}


class Socket:
    """The same operations over the game server's socket: (1, text) for
    flag 0, (0, text) for any other."""

    def __init__(self):
        self.server = game_server.Server(world.world_script(1, still=True))
        self.server.start_listening()
        self.client = wh.Client(self.server.game.getsockname()[1])

    def ask(self, op_type, **fields):
        kind, numbers = SOCKET[op_type]
        order = ("username", "password", "oldpwd", "newpwd", "msisdn", "verificationcode")
        body = b"".join(wh.text(fields[k]) for k in order if k in fields)
        if op_type == 3:
            body += wh.text(fields["newpwd"])
        (flag, reply), = wh.of(self.client.ask(kind, body), kind + 1)
        at = 4 * numbers
        n = struct.unpack_from("<H", reply, at)[0]
        return (1 if flag == 0 else 0), reply[at + 2:at + 2 + n].decode("utf-8")

    def stop(self):
        self.client.close()
        self.server.stopping = True
        for conn in list(self.server.connections):
            conn.close()
        self.server.game.close()
        self.server.control.close()


def bind(s, account, password, phone):
    return s.ask(22, username=account, password=password, msisdn=phone)


def bind_code(s, account, password, code):
    return s.ask(23, username=account, password=password, verificationcode=code)


def unbind(s, account, password, phone):
    return s.ask(24, username=account, password=password, msisdn=phone)


def unbind_code(s, account, password, code):
    return s.ask(25, username=account, password=password, verificationcode=code)


def recover(s, phone):
    return s.ask(26, msisdn=phone)


def check(steps, failures):
    """Each step (name, (status, message) got, (status, message) wanted)."""
    for name, got, wanted in steps:
        if got != wanted:
            failures.append("%s: %r, wanted %r" % (name, got, wanted))


def road_faults(s, road):
    failures = []
    phone = "0712345678"
    code = ph.code_for(phone)
    try:
        check([
            ("recovery before any binding", recover(s, phone), (0, ph.NO_ACCOUNT)),
            ("a code before its first step", bind_code(s, "sample1", "secret1", code), (0, ph.NO_CODE_ASKED)),
            ("bind, wrong password", bind(s, "sample1", "secret2", phone), (0, ph.WRONG_ACCOUNT)),
            ("bind, unknown account", bind(s, "nobody1", "secret1", phone), (0, ph.WRONG_ACCOUNT)),
            ("bind, eight digits", bind(s, "sample1", "secret1", "07123456"), (0, ph.NOT_A_PHONE)),
            ("bind, a letter", bind(s, "sample1", "secret1", "07123456x8"), (0, ph.NOT_A_PHONE)),
            ("unbind, nothing bound", unbind(s, "sample1", "secret1", phone), (0, ph.NOT_BOUND)),
            ("bind", bind(s, "sample1", "secret1", phone), (1, ph.CODE_SENT)),
            ("its code, wrong", bind_code(s, "sample1", "secret1", "000000"), (0, ph.WRONG_CODE)),
            ("its code under another password", bind_code(s, "sample1", "secret2", code), (0, ph.WRONG_ACCOUNT)),
            ("its code for another account", bind_code(s, "sample2", "secret2", code), (0, ph.NO_CODE_ASKED)),
            ("its code after a wrong one", bind_code(s, "sample1", "secret1", code), (1, ph.BOUND)),
            ("the code again", bind_code(s, "sample1", "secret1", code), (0, ph.NO_CODE_ASKED)),
            ("bind again", bind(s, "sample1", "secret1", "0799999999"), (0, ph.ALREADY_BOUND)),
            ("another account unbinds", unbind(s, "sample2", "secret2", phone), (0, ph.NOT_BOUND)),
            ("recovery to the bound phone", recover(s, phone), (1, ph.RECOVERY_SENT)),
            ("recovery to another phone", recover(s, "0799999999"), (0, ph.NO_ACCOUNT)),
            ("password changed", s.ask(3, username="sample1", oldpwd="secret1", newpwd="secret9"),
             (1, world.PASSWORD_CHANGED)),
            ("unbind with the old password", unbind(s, "sample1", "secret1", phone), (0, ph.WRONG_ACCOUNT)),
            ("unbind another phone", unbind(s, "sample1", "secret9", "0799999999"), (0, ph.OTHER_PHONE)),
            ("unbind", unbind(s, "sample1", "secret9", phone), (1, ph.CODE_SENT)),
            ("its code, wrong", unbind_code(s, "sample1", "secret9", "34567"), (0, ph.WRONG_CODE)),
            ("its code", unbind_code(s, "sample1", "secret9", code), (1, ph.UNBOUND)),
            ("recovery after the unbinding", recover(s, phone), (0, ph.NO_ACCOUNT)),
            ("another account binds that phone", bind(s, "sample2", "secret2", phone), (1, ph.CODE_SENT)),
            ("and its code", bind_code(s, "sample2", "secret2", code), (1, ph.BOUND)),
        ], failures)
    finally:
        s.stop()
    return ["%s: %s" % (road, f) for f in failures]


def main():
    failures = []
    if ph.code_for("0712345678") != "345678":
        failures.append("the code of 0712345678: %r" % ph.code_for("0712345678"))
    failures += road_faults(Service(), "over HTTP")
    failures += road_faults(Socket(), "over the socket")
    for f in failures:
        print("FAIL " + f)
    if failures:
        return 1
    print("account phones: every step answered as the sample world says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
