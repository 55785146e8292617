"""Every request the client sends is answered by the sample world, or is
listed below with why it needs no answer, so a new request that waits for a
reply nobody gives is seen here and not by a player whose window hangs.

The requests are the types game/net sends by number (`send(0x....`) and the
request classes there with a type of their own (`kType = 0x....`); the
answers are the keys of the world with every module on. The lists below are
checked both ways: a type listed that the world answers now, or that the
client no longer sends, is an error too, so the lists stay true."""

import glob
import inspect
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))

import world  # noqa: E402
import game_server  # noqa: E402

# The client waits for nothing: a move, a cast, a tick, a note of what the
# player did, or an offer's answer whose outcome (if any) the server pushes.
FIRE_AND_FORGET = {
    0x1040: "the device's note at connecting",
    0x2823: "a new bag item seen (its mark cleared)",
    0x335d: "the skills' state asked on arrival; nothing waits for it",
    0x3402: "a quick slot used on the target",
    0x3410: "the guide's step marked done",
    0x3412: "a setting's switch saved",
    0x3414: "the 10-second tick report (its reply is dropped)",
    0x3418: "the main menu opened",
    0x3c0b: "an activity offer's link opened in the browser",
    0x3c10: "an activity offer's link opened in the browser",
    0x4304: "a dungeon entry offer answered",
    0x4310: "a kick vote answered",
    0x4315: "a friend's call answered",
    0x4374: "the shared reward page's share",
    0x4c17: "a purchase offer answered",
    0x4c46: "a custom recharge's token after the payment",
    0x590a: "the automatic fight's protection settings saved",
    0x6b03: "the legion battle's result closed",
    0x7016: "the snow battle's offer answered",
    0x7019: "the snow battle's offer answered",
    0x7202: "a marriage offer answered",
    0x7207: "a marriage offer answered",
    0x7227: "leaving the wedding's map (the map comes as a push)",
    0x9004: "a step of the hero",
    0x9012: "the units seen on the map",
    0x9100: "a skill cast",
    0x910e: "a unit tapped to attack",
    0x9113: "the hero's attack stopped",
    0xac01: "the PvP attack question answered yes (no reply is heard)",
    0xad04: "the offline tutorial's kill",
    0xad05: "the offline tutorial's end",
    0xd018: "a team invitation declined",
}

# The client would wait, but no player reaches the request in the sample
# world (or nothing hears its reply).
UNREACHABLE = {
    0x2700: "an NPC's mission list: no NPC's function word reaches the missions' bit (28)",
    0x5c42: "an NPC's battlefield ranking: no NPC is given a ranking kind",
    0x3c0d: "the microblog share's reward: only a channel's microblog kit reports a share done; the sample channel has none",
    0x5c30: "a sparring challenge: the player menu offers it only on a duel map (scene kind 3), and no map of the "
            "sample world is one",
    0x5908: "the protection settings' query: nothing sends it",
    0x5f08: "decomposing: no record carries the decomposable mark",
    0x5f0e: "renewing a fashion piece: no detail carries the renewable mark",
    0x5f26: "resolving: the question before it (0x5f24) is refused with its one-button notice",
    0x6812: "a fashion piece handed over on the map: the world hands over none",
    0x5806: "a gem's plain dismount: no popup's action list offers it (action 32); the set gem's popup takes "
            "it out whole (0x5808)",
    0x4c2e: "the outside platform's payment result: only that platform's kit reports it, and it exists on "
            "its own phones only",
    0xa302: "nothing sends it",
    0xab02: "nothing sends it",
}

# The client waits for these (a waiting indicator, a window or a result) and
# the sample world does not answer them yet: its debt, kept in sight.
NOT_YET = {
}


def sent_types():
    """The request types game/net sends: by number in its sources, and as
    its request classes' own types."""
    out = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "game", "net", "*.cpp"))):
        with open(path, encoding="utf-8") as f:
            for m in re.finditer(r"\bsend\((0x[0-9a-fA-F]{1,4})\b", f.read()):
                out.setdefault(int(m.group(1), 16), os.path.relpath(path, ROOT))
    for path in sorted(glob.glob(os.path.join(ROOT, "game", "net", "*.h"))):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r"FieldsRequest<(0x[0-9a-fA-F]{1,4})", text):
            out.setdefault(int(m.group(1), 16), os.path.relpath(path, ROOT))
        for part in re.split(r"\n(?=(?:class|struct) \w+)", text):
            head = re.match(r"(?:class|struct) (\w+)\s*(?:final\s*)?:\s*public\s+(\w+)", part)
            if head is None or not (head.group(1).endswith("Request") or head.group(2).endswith("Request")
                                    or "Request(" in part):
                continue
            for m in re.finditer(r"static constexpr uint16_t kType(?:Field)?\s*=\s*(0x[0-9a-fA-F]{1,4});", part):
                out.setdefault(int(m.group(1), 16), os.path.relpath(path, ROOT) + ":" + head.group(1))
    return out


def whole_script():
    params = inspect.signature(world.world_script).parameters
    flags = {name: True for name, p in params.items() if p.default is False and name != "fast_clocks"}
    return world.world_script(1, **flags)


def answered_types(script):
    return {int(k, 16) for k in script["replies"]}


# Requests that carry an id the world may not know (a window opened with
# another's): each must still be answered, else its window waits out its
# spinner. (type, a known id's body, an unknown one's body).
BY_ID = [
    (0x5914, "29230000", "00000000"),  # a pickup potion's detail
    (0x3310, "65000000", "00000000"),  # a skill's detail
    (0x3310, "f5010000", "09000000"),  # a soul skill's
    (0x3384, "59020000", "00000000"),  # a soul skill's own detail
]


def by_id_errors(script):
    errors = []
    for kind, known, unknown in BY_ID:
        actions = script["replies"].get("0x%04x" % kind, [])
        for body, wanted in ((known, 0), (unknown, 1)):
            request = b"\0" * 12 + bytes.fromhex(body)
            flags = [a.get("flag", 0) for a in actions if game_server.body_matches(a, request)]
            if flags[:1] != [wanted]:
                errors.append("0x%04x with body %s is answered with %s, not with flag %d"
                              % (kind, body, flags or "nothing", wanted))
    return errors


def main():
    sent = sent_types()
    script = whole_script()
    answered = answered_types(script)
    listed = {}
    errors = by_id_errors(script)
    for name, table in (("FIRE_AND_FORGET", FIRE_AND_FORGET), ("UNREACHABLE", UNREACHABLE), ("NOT_YET", NOT_YET)):
        for t in table:
            if t in listed:
                errors.append("0x%04x is listed in both %s and %s" % (t, listed[t], name))
            listed[t] = name
            if t not in sent:
                errors.append("0x%04x (%s) is no longer sent: take it off the list" % (t, name))
            elif t in answered:
                errors.append("0x%04x (%s) is answered by the world now: take it off the list" % (t, name))
    for t in sorted(sent):
        if t not in answered and t not in listed:
            errors.append("0x%04x (%s) is sent, the sample world does not answer it, and no list says why"
                          % (t, sent[t]))
    if len(sent) < 400:
        errors.append("only %d request types found in game/net: has the way they are sent changed?" % len(sent))
    for e in errors:
        print("world_answers: " + e)
    print("world_answers: %d request types, %d answered, %d needing none, %d owed"
          % (len(sent), len(set(sent) & answered), len(FIRE_AND_FORGET) + len(UNREACHABLE), len(NOT_YET)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
