#!/usr/bin/env python3
"""Stand-in resource download service for the client's tests (loopback only).

Serves the files of a folder (--root) with plain HTTP/1.1 GET. A request
header "Range: bytes=N-" is answered with 206, Content-Range and the bytes
from N on; N at or past the end gives 416. Every request is logged to --log
as one line "<path> <N or ->".

Per-path behaviour comes from a JSON file (--rules), re-read on each request:
  {"/updates_png/all/a.mpq.zip": {"fail": 500},
   "/x": {"cut": 100},                   # announce the length, send 100 bytes, close
   "/y": {"stall": 100, "stall_s": 2},   # send 100 bytes, go silent, then close
   "/p": {"pause": 100, "pause_s": 2},   # send 100 bytes, go silent, then the rest
   "/h": {"pause": "50%"},               # the same after half the body (rounded up),
                                         # whatever the file's size
   "/z": {"ignore_range": true},         # always 200 with the whole file
   "/r": {"redirect": "/elsewhere/r"},   # 302 to another path of this service
   "/g": {"gzip": true}}                 # the whole file gzip-compressed, as
                                         # nginx's gzip_static always sends it
A rule with "times": n applies to the first n requests of that path only.
A pause ends early once the rules file holds no rule for its path any more,
so a test can hold a download for as long as it needs and then let it go.

With --rate KB/s every body goes out at that pace at most (1 KB = 1024
bytes), so the download scene can be watched; 0, the default, is as fast as
the link goes.

It listens on --port (default: a port the kernel chooses) and prints
"READY <port>".
"""
import argparse
import gzip
import http.server
import json
import math
import os
import sys
import threading
import time

import request_rules

ARGS = None
LOCK = threading.Lock()


def read_rules():
    return request_rules.read_rules(ARGS.rules)


def rule_for(path):
    return request_rules.rule_for(ARGS.rules, path)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        start = None
        rng = self.headers.get("Range")
        if rng and rng.startswith("bytes=") and rng.endswith("-"):
            try:
                start = int(rng[6:-1])
            except ValueError:
                start = None
        if ARGS.log:
            with LOCK, open(ARGS.log, "a") as f:
                f.write("%s %s\n" % (path, "-" if start is None else start))
        rule = rule_for(path)
        if "redirect" in rule:
            moved = b"moved"
            self.send_response(302)
            self.send_header("Location", "http://%s%s" % (self.headers.get("Host", "127.0.0.1"), rule["redirect"]))
            self.send_header("Content-Length", str(len(moved)))
            self.end_headers()
            self.wfile.write(moved)
            return
        if "fail" in rule:
            self.send_response(int(rule["fail"]))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        full = os.path.realpath(os.path.join(ARGS.root, path.lstrip("/")))
        root = os.path.realpath(ARGS.root)
        if not full.startswith(root + os.sep) or not os.path.isfile(full):
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        with open(full, "rb") as f:
            data = f.read()
        if rule.get("ignore_range") or rule.get("gzip"):
            start = None
        if start is not None:
            if start >= len(data):
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % len(data))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            body = data[start:]
            self.send_response(206)
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(data) - 1, len(data)))
        else:
            body = data
            self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        if rule.get("gzip"):
            body = gzip.compress(body, mtime=0)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if "cut" in rule:
            self.wfile.write(body[: int(rule["cut"])])
            self.wfile.flush()
            self.close_connection = True
            return
        if "stall" in rule:
            self.wfile.write(body[: int(rule["stall"])])
            self.wfile.flush()
            time.sleep(float(rule.get("stall_s", 2)))
            self.close_connection = True
            return
        if "pause" in rule:
            cut = pause_offset(rule["pause"], len(body))
            self.wfile.write(body[:cut])
            self.wfile.flush()
            until = time.monotonic() + float(rule.get("pause_s", 2))
            while time.monotonic() < until and path in read_rules():
                time.sleep(min(0.05, max(0.0, until - time.monotonic())))
            send_paced(self.wfile, body[cut:], ARGS.rate * 1024)
            return
        send_paced(self.wfile, body, ARGS.rate * 1024)


def pause_offset(pause, size):
    """A byte count, or a share of the body such as "50%" (rounded up)."""
    if isinstance(pause, str) and pause.endswith("%"):
        return min(size, -(-size * int(pause[:-1]) // 100))
    return int(pause)


def send_paced(out, body, bytes_per_second):
    """Writes the body in slices of a tenth of a second at the given rate."""
    if bytes_per_second <= 0:
        out.write(body)
        return
    slice_size = max(1, int(bytes_per_second / 10))
    start = time.monotonic()
    sent = 0
    while sent < len(body):
        out.write(body[sent:sent + slice_size])
        out.flush()
        sent += slice_size
        ahead = sent / bytes_per_second - (time.monotonic() - start)
        if ahead > 0:
            time.sleep(ahead)


def rate(text):
    try:
        value = float(text)
    except ValueError:
        value = -1.0
    if not (value >= 0 and math.isfinite(value)):
        raise argparse.ArgumentTypeError("the rate is KB/s, 0 or more: %r" % text)
    return value


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--log", default="")
    parser.add_argument("--rules", default="")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--rate", type=rate, default=0, help="KB/s at most (0: no limit)")
    ARGS = parser.parse_args()
    return request_rules.serve("download_service", Handler, ARGS.port)


if __name__ == "__main__":
    import lifeline

    lifeline.tie_to_parent()
    sys.exit(main())
