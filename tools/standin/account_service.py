#!/usr/bin/env python3
"""Stand-in HTTP account service for the client's tests (loopback only).

Wire format it speaks:
  * every operation is an HTTP POST whose body is key=value pairs joined by
    "&", each key and value percent-encoded; "appid" and a numeric "type"
    come first;
  * password fields (password, oldpwd, newpwd) of every operation are RSA
    PKCS #1 v1.5 blocks under the key below, written as upper-case
    hexadecimal, two digits a byte;
  * the reply body is a sequence of XML elements, always "status" (1 is
    success) and "message", then the elements of the operation.

The key is a 512-bit test key with e = 65537, held as decimal numbers; the
client is given the modulus as its public-key setting. Decryption is plain
integer arithmetic.

It listens on a port the kernel chooses and prints one line
"READY <port>". Every request is recorded. Replies follow a JSON script
(--script JSON, or --script-file FILE for one longer than a command-line
argument may be):
  {"types": {"2": action}, "paths": {"/file": action}, "default": action,
   "game_host": "127.0.0.1", "game_port": 18702}
The login (type 2) and server list (type 101) replies name that game
server in "srvlist" and in "recom" (recommended entries carry a 16th
field, 1 = shown).
With "accounts": {"name": "password"} in the script the login (type 2) of
an account not there, or with another password, is answered with status 0
and the script's "refusal" text; a registration (type 1) adds the account
for the run (status 0 and the "taken" text when the name is in use); a
password change (type 3) of an account there with that old password
takes the new one for the run, and any other is refused as a login is;
the phone binding, its unbinding, their codes and the recovery message
(types 22 to 26) follow account_phones.py.
With "game_control" (the game server's control port) the login's and the
server list's entries carry the account's role summary in their fields 11
to 14 (the count of its roles, the first one's profession, 1 when its race
is 1, 1 when its gender is 1), asked of the game server each time, so a
role made or deleted there shows at the next list.
An action ("do", default "reply"):
  reply     status (1), message ("ok"), elements {name: text} added or
            replacing the defaults of the type, raw (a body as given)
  http      code: that status, a short body
  nolength  body: status 200, no Content-Length, the connection closes at
            the end of the body
  bytes     size, chunk (4096), code (200), length (true: announce size;
            a number: announce that), byte ("x")
  stall     seconds, body: announces the body, sends its first half, then
            stays silent for the given seconds
  silence   seconds: reads the request, answers nothing, then closes
  trickle   body, every (0.5): announces the body, then sends it one
            byte each `every` seconds, so it never stalls and never ends
            in time
  redirect  to (a path here), code (302), body ("moved"): the redirect
            reply carries a body and a length of its own
  wire      bytes: sent as they stand (status line and headers included,
            each character one byte), then the connection closes: a reply
            cut anywhere
  encoded   body, encoding ("gzip" or "deflate"): the body compressed,
            sent with Content-Encoding and the compressed length whether
            or not the request asked for it (as nginx's gzip_static always)
Control (paths the client never uses):
  GET /__standin/requests -> every recorded request, one line each item,
      bytes as lower-case hex ("-" for none):
        REQ <method> <path>
        BODY <hex>
        PARAM <key hex> <value hex>       (in body order)
        PLAIN <key> <hex or ->            (decrypted password fields)
        HEADER <name> <value hex>
      and a last line "END"
  POST /__standin/script  -> replaces the script with the JSON body
With --tls CERT KEY it speaks https (the control paths then too).
"""

import argparse
import gzip
import http.server
import json
import os
import socket
import socketserver
import sys
import threading
import time
import urllib.parse
import zlib

import account_phones

# The test key (512 bits, e = 65537).
MODULUS = int(
    "9534927779112161576685697786600950360426208898818112715283999349583743234978"
    "847848349426340445712939858555823392232000445153301657570309999084168901901461")
PRIVATE_EXPONENT = int(
    "4524133149507480909846627986818791711671474005792880861108553088707998224436"
    "519471475705355050186838038128132734326970416519777215521774161594840242800129")
PUBLIC_EXPONENT = 65537
KEY_BYTES = (MODULUS.bit_length() + 7) // 8

ENCRYPTED_KEYS = ("password", "oldpwd", "newpwd")
# The password check (type 16) sends the password as typed.
PLAIN_PASSWORD_TYPES = ("16",)


def decrypt_hex(text):
    """The plain bytes of one encrypted field, or None when it is not one."""
    if len(text) != KEY_BYTES * 2 or text.upper() != text:
        return None
    try:
        c = int(text, 16)
    except ValueError:
        return None
    if c >= MODULUS:
        return None
    block = pow(c, PRIVATE_EXPONENT, MODULUS).to_bytes(KEY_BYTES, "big")
    # 00 02, at least eight non-zero padding bytes, 00, the message.
    if block[0] != 0 or block[1] != 2:
        return None
    try:
        zero = block.index(0, 2)
    except ValueError:
        return None
    if zero < 10:
        return None
    return block[zero + 1:]


def parse_body(body):
    """Splits at "&" and "=" first, then percent-decodes each part, so an
    encoded "&" inside a value stays in that value."""
    params = []
    bad = []
    if not body:
        return params, bad
    for pair in body.split("&"):
        if "=" not in pair:
            bad.append(pair)
            continue
        key, value = pair.split("=", 1)
        # latin-1 keeps every decoded byte as one character.
        params.append([urllib.parse.unquote(key, encoding="latin-1"),
                       urllib.parse.unquote(value, encoding="latin-1")])
    return params, bad


def xml_escape(text):
    return (str(text).replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;"))


def hexof(text):
    return text.encode("latin-1").hex() if text else "-"


def listing(requests):
    lines = []
    for r in requests:
        lines.append("REQ %s %s" % (r["method"], r["path"]))
        lines.append("BODY %s" % hexof(r["body"]))
        for key, value in r["params"]:
            lines.append("PARAM %s %s" % (hexof(key), hexof(value)))
        for key, plain in r["decrypted"].items():
            lines.append("PLAIN %s %s" % (key, "-" if plain is None
                                          else (plain.encode("latin-1").hex() or "=")))
        for key, value in r["headers"].items():
            lines.append("HEADER %s %s" % (key, hexof(value)))
    lines.append("END")
    return "\n".join(lines) + "\n"


class State:
    def __init__(self, script):
        self.lock = threading.Lock()
        self.requests = []
        self.script = script
        # Registration adds to it for the run.
        self.accounts = dict(script.get("accounts", {}))
        self.phones = account_phones.PhoneBook()

    def game_server_entry(self):
        host = self.script.get("game_host", "127.0.0.1")
        port = self.script.get("game_port", 18702)
        # area, area extra, server number, server id, state, mark, picture,
        # field 7, host, port, extra, role number, role text, flag A, flag B
        return "1,0,1,1,1,2,1,0,%s,%d,0,0,0,0,0" % (host, port)

    def recommended_entry(self):
        # the fifteen list fields, then "shown" (1)
        return self.game_server_entry() + ",1"

    def default_elements(self, op_type, params):
        values = dict(params)
        if op_type == "2":
            return {
                "username": values.get("username", ""),
                "sign": "standin-sign",
                "srvlist": self.game_server_entry(),
                "time": "1700000000000",
                "position": "1,1",
                "recom": self.recommended_entry(),
            }
        if op_type == "101":
            return {"srvlist": self.game_server_entry(),
                    "recom": self.recommended_entry()}
        if op_type == "1":
            return {"username": values.get("username", "")}
        return {}


def role_summary(control, account):
    """The account's roles on the game server (its control port's ROLES):
    (count, profession, race flag, gender flag), all 0 when it cannot say
    within a second."""
    if not control or not account or any(c.isspace() for c in account):
        return (0, 0, 0, 0)
    try:
        with socket.create_connection(("127.0.0.1", int(control)), timeout=1) as sock:
            sock.sendall(("ROLES %s\n" % account).encode("utf-8"))
            line = sock.makefile("r", encoding="utf-8").readline().split()
    except (OSError, ValueError):
        return (0, 0, 0, 0)
    if len(line) != 5 or line[0] != "ROLES" or not all(f.isdigit() for f in line[1:]):
        return (0, 0, 0, 0)
    return tuple(int(f) for f in line[1:])


def with_roles(elements, control, account):
    """The server list's entries ("srvlist", "recom") with the account's
    role summary in their fields 11 to 14: every server of the sample is
    the one game server, so each lists the same roles."""
    if not control:
        return elements
    summed = [str(f) for f in role_summary(control, account)]
    out = dict(elements)
    for name in ("srvlist", "recom"):
        if name not in out:
            continue
        entries = []
        for entry in out[name].split("||"):
            fields = entry.split(",")
            if len(fields) >= 15:
                fields[11:15] = summed
            entries.append(",".join(fields))
        out[name] = "||".join(entries)
    return out


STATE = None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length", "0") or "0")
        return self.rfile.read(length) if length > 0 else b""

    def send_plain(self, code, body, length=True, close=False, extra=None):
        self.send_response(code)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        if length is True:
            self.send_header("Content-Length", str(len(body)))
        elif isinstance(length, int) and length is not False:
            self.send_header("Content-Length", str(length))
        if close or length is False:
            self.send_header("Connection", "close")
            self.close_connection = True
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
            self.wfile.flush()

    def do_GET(self):
        if self.path == "/__standin/requests":
            with STATE.lock:
                data = listing(STATE.requests).encode()
            self.send_plain(200, data)
            return
        self.serve(b"")

    def do_HEAD(self):
        self.serve(b"")

    def do_POST(self):
        body = self.read_body()
        if self.path == "/__standin/script":
            with STATE.lock:
                STATE.script = json.loads(body.decode() or "{}")
                STATE.accounts = dict(STATE.script.get("accounts", {}))
                STATE.phones = account_phones.PhoneBook()
            self.send_plain(200, b"ok")
            return
        self.serve(body)

    def serve(self, body):
        text = body.decode("latin-1")
        params, bad = parse_body(text) if self.command == "POST" else ([], [])
        decrypted = {}
        plain_type = dict(params).get("type", "") in PLAIN_PASSWORD_TYPES
        for key, value in params:
            if key in ENCRYPTED_KEYS and not plain_type:
                plain = decrypt_hex(value)
                decrypted[key] = (plain.decode("latin-1")
                                  if plain is not None else None)
        op_type = dict(params).get("type", "")
        record = {
            "method": self.command,
            "path": self.path,
            "headers": {k.lower(): v for k, v in self.headers.items()},
            "body": text,
            "params": params,
            "decrypted": decrypted,
            "bad": bad,
        }
        with STATE.lock:
            STATE.requests.append(record)
            script = STATE.script
        action = (script.get("paths", {}).get(self.path)
                  or self.account_refusal(script, op_type, params, decrypted)
                  or self.phone_answer(script, op_type, params, decrypted)
                  or script.get("types", {}).get(op_type)
                  or script.get("default") or {"do": "reply"})
        self.act(action, op_type, params)

    def account_refusal(self, script, op_type, params, decrypted):
        """A refusal from the accounts table, or None to go on; a
        registration it accepts joins the table."""
        if "accounts" not in script or op_type not in ("1", "2", "3"):
            return None
        name = dict(params).get("username", "")
        password = decrypted.get("oldpwd" if op_type == "3" else "password")
        with STATE.lock:
            known = STATE.accounts.get(name)
            if op_type == "1":
                if known is not None or password is None:
                    return {"do": "reply", "status": 0, "message": script.get("taken", "taken")}
                STATE.accounts[name] = password
                return None
            if op_type == "3":
                if known is None or password != known or decrypted.get("newpwd") is None:
                    return {"do": "reply", "status": 0, "message": script.get("refusal", "refused")}
                STATE.accounts[name] = decrypted["newpwd"]
                return None
        if known is None or password != known:
            return {"do": "reply", "status": 0, "message": script.get("refusal", "refused")}
        return None

    def phone_answer(self, script, op_type, params, decrypted):
        """The phone binding's answer where the script holds accounts
        (account_phones.py), or None to go on."""
        if "accounts" not in script or op_type not in account_phones.TYPES:
            return None
        with STATE.lock:
            accounts = dict(STATE.accounts)
            phones = STATE.phones
        status, message = phones.answer(op_type, dict(params), decrypted.get("password"), accounts)
        return {"do": "reply", "status": status, "message": message}

    def act(self, action, op_type, params):
        kind = action.get("do", "reply")
        if kind == "reply":
            if "raw" in action:
                out = action["raw"]
            else:
                elements = STATE.default_elements(op_type, params)
                elements.update(action.get("elements", {}))
                if op_type in ("2", "101"):
                    elements = with_roles(elements, STATE.script.get("game_control"),
                                          dict(params).get("username", ""))
                out = "<status>%s</status><message>%s</message>" % (
                    action.get("status", 1),
                    xml_escape(action.get("message", "ok")))
                for name, value in elements.items():
                    out += "<%s>%s</%s>" % (name, xml_escape(value), name)
            self.send_plain(200, out.encode("utf-8"))
        elif kind == "http":
            code = int(action.get("code", 404))
            self.send_plain(code, ("error %d" % code).encode())
        elif kind == "nolength":
            self.send_plain(200, action.get("body", "").encode("utf-8"),
                            length=False)
        elif kind == "bytes":
            size = int(action.get("size", 0))
            chunk = int(action.get("chunk", 4096))
            code = int(action.get("code", 200))
            fill = action.get("byte", "x").encode()[:1] or b"x"
            announce = action.get("length", True)
            self.send_response(code)
            if announce is True:
                self.send_header("Content-Length", str(size))
            elif announce is not False:
                self.send_header("Content-Length", str(int(announce)))
            if code == 206:
                self.send_header("Content-Range",
                                 "bytes %s-%d/*" % (action.get("from", 0), size))
            self.send_header("Connection", "close")
            self.close_connection = True
            self.end_headers()
            sent = 0
            while sent < size and self.command != "HEAD":
                n = min(chunk, size - sent)
                self.wfile.write(fill * n)
                self.wfile.flush()
                sent += n
        elif kind == "stall":
            body = action.get("body", "<status>1</status>").encode()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            time.sleep(float(action.get("seconds", 30)))
            self.close_connection = True
        elif kind == "redirect":
            host = self.headers.get("Host", "127.0.0.1")
            self.send_plain(int(action.get("code", 302)),
                            action.get("body", "moved").encode(),
                            extra={"Location": "http://%s%s" % (host, action.get("to", "/"))})
        elif kind == "encoded":
            raw = action.get("body", "").encode("utf-8")
            if action.get("encoding", "gzip") == "deflate":
                packed = zlib.compress(raw)
                name = "deflate"
            else:
                packed = gzip.compress(raw, mtime=0)
                name = "gzip"
            self.send_plain(200, packed, extra={"Content-Encoding": name})
        elif kind == "wire":
            self.wfile.write(action.get("bytes", "").encode("latin-1"))
            self.wfile.flush()
            self.close_connection = True
        elif kind == "silence":
            time.sleep(float(action.get("seconds", 30)))
            self.close_connection = True
        elif kind == "trickle":
            body = action.get("body", "<status>1</status>" * 20).encode()
            every = float(action.get("every", 0.5))
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.close_connection = True
            try:
                for i in range(len(body)):
                    self.wfile.write(body[i:i + 1])
                    self.wfile.flush()
                    time.sleep(every)
            except (BrokenPipeError, ConnectionResetError):
                pass
        else:
            self.send_plain(500, b"unknown action")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    global STATE
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", default="{}")
    parser.add_argument("--script-file", help="read the reply script from this file")
    parser.add_argument("--port", type=int, default=0,
                        help="loopback port to listen on (default: one the kernel chooses)")
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"),
                        help="serve https with this certificate and key (PEM files)")
    args = parser.parse_args()
    text = args.script
    if args.script_file is not None:
        try:
            with open(args.script_file, encoding="utf-8") as f:
                text = f.read()
        except OSError as e:
            print("account_service: cannot read the script %s: %s" % (args.script_file, e.strerror),
                  file=sys.stderr)
            return 2
    try:
        script = json.loads(text)
    except ValueError as e:
        print("account_service: bad script: not JSON: %s" % e, file=sys.stderr)
        return 2
    STATE = State(script)
    try:
        server = Server(("127.0.0.1", args.port), Handler)
        if args.tls:
            import ssl
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(args.tls[0], args.tls[1])
            server.socket = context.wrap_socket(server.socket, server_side=True)
    except (OSError, OverflowError) as e:
        print("account_service: cannot listen on 127.0.0.1 port %d: %s"
              % (args.port, getattr(e, "strerror", None) or e), file=sys.stderr)
        return 2
    print("READY %d" % server.server_address[1], flush=True)
    # Ends when the launcher closes our standard input.
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        sys.stdin.read()
    except KeyboardInterrupt:
        pass
    # Handlers may be sleeping in a scripted stall: leave at once.
    os._exit(0)


if __name__ == "__main__":
    import lifeline

    lifeline.tie_to_parent()
    sys.exit(main())
