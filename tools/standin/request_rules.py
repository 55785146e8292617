"""What the HTTP stand-ins share. The per-request rules a test writes: a
JSON object of key -> rule, read afresh on every request so that a test may
change it while the stand-in runs. A rule with "times" applies to that many
requests of its key, then no more. And the serving: one thread a request,
on loopback, "READY <port>" once listening."""
import http.server
import json
import os
import socketserver
import sys
import threading

COUNTS = {}
LOCK = threading.Lock()


def read_rules(path):
    if not path or not os.path.exists(path):
        return {}
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def rule_for(path, key):
    rule = read_rules(path).get(key, {})
    with LOCK:
        n = COUNTS.get(key, 0)
        COUNTS[key] = n + 1
    if "times" in rule and n >= rule["times"]:
        return {}
    return rule


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def serve(name, handler, port):
    """Serves on 127.0.0.1:port (0: the kernel's choice) until interrupted;
    1 when the port cannot be had."""
    try:
        server = Server(("127.0.0.1", port), handler)
    except OSError as e:
        print("%s: port %d: %s" % (name, port, e), file=sys.stderr)
        return 1
    print("READY %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0
