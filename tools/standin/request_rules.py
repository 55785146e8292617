"""The per-request rules a test writes for an HTTP stand-in: a JSON object
of key -> rule, read afresh on every request so that a test may change it
while the stand-in runs. A rule with "times" applies to that many requests
of its key, then no more."""
import json
import os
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
