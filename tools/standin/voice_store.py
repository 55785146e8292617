#!/usr/bin/env python3
"""Stand-in voice message store for the client's tests and `make run`
(loopback only).

  POST /upload   multipart form: "appid", "account", "type", "userfile"
                 (the recording). Stores the file as "v<N>.amr" (N counts
                 from 1) and answers
                   {"status":"1","message":"","filename":"v<N>.amr"}
  GET /upload/<name>
                 the stored file of that name (any folder in the name is
                 ignored, as the client caches by base name), 404 when there
                 is none.

Files under --root are served as if uploaded before (the sample world's
"bryn1.amr"); with --sample NAME a short AMR-NB file of that name is written
there first. Every request is logged to --log as one JSON line:
  {"method": "POST", "path": "/upload", "fields": ["appid", ...],
   "values": {"appid": "...", "type": "1"}, "file": "1.spx", "size": 1234}
  {"method": "GET", "path": "/upload/v1.amr"}
(the account is logged as its length only).

Behaviour by rule, from a JSON file (--rules) re-read on each request:
  {"upload": {"refuse": "Voice is off today."}},  # status "0" with that message
  {"upload": {"reply": "{\\"status\\":1}"}},        # this reply text as it stands
  {"upload": {"fail": 500}},                        # that HTTP status, no body
  {"/upload/v1.amr": {"fail": 404}},
  {"/upload/v1.amr": {"cut": 100}},                 # announce the length, send 100 bytes, close
  {"/upload/v1.amr": {"stall": 100, "stall_s": 2}}, # send 100 bytes, go silent, then close
  {"/upload/v1.amr": {"pause_s": 2}}                # hold the answer, then send it whole
A rule with "times": n applies to the first n requests of that path only.

It listens on --port (default: a port the kernel chooses) and prints
"READY <port>".
"""
import argparse
import email.parser
import email.policy
import http.server
import json
import os
import random
import sys
import threading
import time

import request_rules

ARGS = None
LOCK = threading.Lock()
STORED = {"n": 0}


def rule_for(key):
    return request_rules.rule_for(ARGS.rules, key)


def log(entry):
    if not ARGS.log:
        return
    with LOCK, open(ARGS.log, "a") as f:
        f.write(json.dumps(entry) + "\n")


def sample_amr(seconds=2):
    """A valid AMR-NB file (12.2 kbit/s frames of fixed noise): every frame
    decodes, so the client plays it."""
    rng = random.Random(7)
    frames = [bytes([0x3C]) + bytes(rng.randrange(256) for _ in range(31)) for _ in range(seconds * 50)]
    return b"#!AMR\n" + b"".join(frames)


def parse_form(content_type, body):
    """The form's parts in order: (name, filename or None, bytes)."""
    head = ("Content-Type: %s\r\nMIME-Version: 1.0\r\n\r\n" % content_type).encode("latin-1")
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head + body)
    parts = []
    if not message.is_multipart():
        return parts
    for part in message.iter_parts():
        name = part.get_param("name", header="content-disposition")
        filename = part.get_param("filename", header="content-disposition")
        parts.append((name, filename, part.get_payload(decode=True) or b""))
    return parts


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        path = self.path.split("?", 1)[0]
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length > 0 else b""
        if path != "/upload":
            log({"method": "POST", "path": path})
            self.answer(404)
            return
        parts = parse_form(self.headers.get("Content-Type", ""), body)
        fields = [name for name, _, _ in parts]
        values = {}
        upload, filename = b"", None
        for name, fname, data in parts:
            if name == "userfile":
                upload, filename = data, fname
            elif name == "account":
                values["account_length"] = len(data)
            else:
                values[name] = data.decode("utf-8", "replace")
        log({"method": "POST", "path": path, "fields": fields, "values": values, "file": filename,
             "size": len(upload)})
        rule = rule_for("upload")
        if "pause_s" in rule:
            time.sleep(float(rule["pause_s"]))
        if "fail" in rule:
            self.answer(int(rule["fail"]))
            return
        if "reply" in rule:
            self.answer(200, rule["reply"].encode("utf-8"), "application/json")
            return
        if "refuse" in rule:
            reply = json.dumps({"status": "0", "message": rule["refuse"], "filename": ""}, separators=(",", ":"))
            self.answer(200, reply.encode("utf-8"), "application/json")
            return
        if not upload:
            reply = json.dumps({"status": "0", "message": "No recording came.", "filename": ""},
                               separators=(",", ":"))
            self.answer(200, reply.encode("utf-8"), "application/json")
            return
        with LOCK:
            STORED["n"] += 1
            name = "v%d.amr" % STORED["n"]
        with open(os.path.join(ARGS.root, name), "wb") as f:
            f.write(upload)
        reply = json.dumps({"status": "1", "message": "", "filename": name}, separators=(",", ":"))
        self.answer(200, reply.encode("utf-8"), "application/json")

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        log({"method": "GET", "path": path})
        rule = rule_for(path)
        if "fail" in rule:
            self.answer(int(rule["fail"]))
            return
        if not path.startswith("/upload/"):
            self.answer(404)
            return
        base = os.path.basename(path)
        full = os.path.realpath(os.path.join(ARGS.root, base))
        root = os.path.realpath(ARGS.root)
        if not base or not full.startswith(root + os.sep) or not os.path.isfile(full):
            self.answer(404)
            return
        with open(full, "rb") as f:
            data = f.read()
        if "pause_s" in rule:
            time.sleep(float(rule["pause_s"]))
        self.send_response(200)
        self.send_header("Content-Type", "audio/amr")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if "cut" in rule:
            self.wfile.write(data[: int(rule["cut"])])
            self.wfile.flush()
            self.close_connection = True
            return
        if "stall" in rule:
            self.wfile.write(data[: int(rule["stall"])])
            self.wfile.flush()
            time.sleep(float(rule.get("stall_s", 2)))
            self.close_connection = True
            return
        self.wfile.write(data)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True, help="the folder of stored voice files")
    parser.add_argument("--log", default="")
    parser.add_argument("--rules", default="")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--sample", action="append", default=[], help="write a sample AMR file of this name")
    ARGS = parser.parse_args()
    os.makedirs(ARGS.root, exist_ok=True)
    for name in ARGS.sample:
        if os.path.basename(name) != name or name.startswith("."):
            print("voice_store: a sample name is a plain file name: %r" % name, file=sys.stderr)
            return 2
        with open(os.path.join(ARGS.root, name), "wb") as f:
            f.write(sample_amr())
    return request_rules.serve("voice_store", Handler, ARGS.port)


if __name__ == "__main__":
    import lifeline

    lifeline.tie_to_parent()
    sys.exit(main())
