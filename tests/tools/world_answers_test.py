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
}

# The client would wait, but no player reaches the request in the sample
# world (or nothing hears its reply).
UNREACHABLE = {
    0x2700: "an NPC's mission list: no NPC's function word reaches the missions' bit (28)",
    0x5c42: "an NPC's battlefield ranking: no NPC is given a ranking kind",
    0x3c0d: "the microblog share's reward: only a channel's microblog kit reports a share done; the sample channel has none",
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
    # The players of two links answer some among themselves, before the
    # script (world_together's hooks): the sparring challenge.
    import world_spar
    return {int(k, 16) for k in script["replies"]} | set(world_spar.TYPES)


# Requests that carry an id the world may not know (a window opened with
# another's): each must still be answered, else its window waits out its
# spinner. (type, a known id's body, an unknown one's body).
# (The manor answers a friend's visit from the friend list itself:
# content.world_manor refuses a stranger's.)
BY_ID = [
    (0x5914, "29230000", "00000000"),  # a pickup potion's detail
    (0x3310, "65000000", "00000000"),  # a skill's detail
    (0x3310, "f5010000", "09000000"),  # a soul skill's
    (0x3384, "59020000", "00000000"),  # a soul skill's own detail
    (0x2602, "01000000000000001505000000000000", "0100000000000000ee05000000000000"),  # an NPC's goods bought
    (0x3826, "1157000000000007", "9957000000000007"),  # a legion's preview, by the body's end
    (0x6602, "0151000000000000", "ee51000000000000"),  # a pet card's detail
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


# Requests every answer of which names the bodies it answers (an id, a
# page, a mode) and that no other body reaches: what in game/ keeps the
# client to the listed ones (or why nothing waits for another). Every other
# such request answers a body none of its answers lists too, with a refusal,
# else a window asking with a stale or foreign id waits out its spinner.
ONLY_LISTED_BODIES = {
    0xd018: "a team invitation declined: the world asks Bryn's friend request after his own, and nothing "
            "waits",
    0x2722: "a running daily task's popup: DailyTaskUI sends the row's index in the world's list of five (0-4)",
    0x2a02: "a protection potion used: ProtectionAI sends its entry, one of OnHookSettings::kEntryCount (0, 1), "
            "and waits for nothing",
    0x434b: "a hall chest claimed: PKRobotChallenge sends only its three panels' groups (0-2)",
    0x5c03: "the battlefield offer's answer: PvpOffers sends 1 (join) or 0 (declined: nothing waits)",
    0x5c24: "the arena's entry answer: ArenaEntryMessages sends 1 (go in) or 0 (declined or lapsed: nothing "
            "waits)",
    0x5c32: "a sparring offer's answer: PvpOffers sends 0 (accept) or 1 (declined: nothing waits)",
    0x5c36: "a ranking's reward tiers: AwardsArticlesUI asks for kind 0 or 1",
    0x6009: "a mount trained: CMountsMore's three buttons send kind 1, 2 or 3, answered for any mount",
    0x6309: "a field's state: ManorFieldSelf asks for its own field on its growth tick, and nothing waits for it",
    0x6312: "the manor's game: ManorUI enters free (0) or paid (1)",
    0x660a: "one pet card drawn: PetCardObtain pays with cost type 1 or 2",
    0x660c: "ten pet cards drawn: PetCardObtain pays with cost type 1 or 2",
    0x6706: "a soul stone refreshed: SoulStoneDetailMenu's option is 0 or 1, answered for any stone",
    0x6c56: "the trial's potion shop: ETDrug asks for one of its four tabs (1-4)",
    0x6f03: "the quiz offer's answer: WorldCommands sends 1 or 0",
    0x7003: "the snow battle offer's answer: SnowBattleOffers sends 1 (join) or 0 (cancelled or lapsed: nothing "
            "waits)",
    0x7803: "a wish at the fountain: TreviFountain sends one wish (0) or many (1)",
    0x9102: "a skill cast: nothing waits for it (the fight answers a cast on a monster)",
    0xd004: "a friend window's list: FriendListUI asks for its kind (friends 0, black list 1), page 1",
}

BODY_CONDITIONS = ("if_body", "unless_body", "if_body_end", "unless_body_end")


def named_bodies(actions):
    """Every prefix and end that the actions' body conditions name."""
    out = []
    for a in actions:
        for key in BODY_CONDITIONS:
            value = a.get(key)
            if value is not None:
                out += value if isinstance(value, list) else [value]
    return [bytes.fromhex(v) for v in out]


def unlisted_body(actions):
    """A body none of the actions' conditions names: one byte repeated,
    longer than every prefix and end they name."""
    named = named_bodies(actions)
    size = max([len(v) for v in named] + [4]) + 4
    for fill in range(0xEE, 0xEE + 256):
        body = bytes([fill & 0xFF]) * size
        if not any(body.startswith(v) or body.endswith(v) for v in named):
            return body
    raise AssertionError("no byte leaves every named body")


def answers_unlisted(actions):
    request = b"\0" * 12 + unlisted_body(actions)
    return any(game_server.body_matches(a, request) for a in actions)


def unlisted_body_errors(script):
    errors = []
    conditional = {}
    for key, actions in script["replies"].items():
        if actions and all(any(c in a for c in BODY_CONDITIONS) for a in actions):
            conditional[int(key, 16)] = actions
    for kind, actions in sorted(conditional.items()):
        if answers_unlisted(actions):
            if kind in ONLY_LISTED_BODIES:
                errors.append("0x%04x (ONLY_LISTED_BODIES) answers a body none of its answers lists now: take it "
                              "off the list" % kind)
        elif kind not in ONLY_LISTED_BODIES:
            errors.append("0x%04x is answered only for the bodies its answers list (%s...): a window asking with "
                          "another id waits for nothing" % (kind, unlisted_body(actions)[:2].hex()))
    for kind in sorted(set(ONLY_LISTED_BODIES) - set(conditional)):
        errors.append("0x%04x (ONLY_LISTED_BODIES) has an answer for any body now: take it off the list" % kind)
    return errors


def main():
    sent = sent_types()
    script = whole_script()
    answered = answered_types(script)
    listed = {}
    errors = by_id_errors(script) + unlisted_body_errors(script)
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
