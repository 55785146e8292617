"""The sample world keeps its missions' word: in every world the stand-in
starts, a mission's detail promises what its hand-in gives (its gold, its
experience, its reward items and their counts, each a catalogue item under
its name and picture) and a second hand-in gives nothing, nor one whose goal
is open; a mission that
asks a level is taken from that level on and refused below it; the task list
names a mission as its detail does, with the same first condition, and
one under way with its goal open names a goal (its detail a progress
text); a text
that counts ("Hunt 5 wolves") names one count for one thing wherever it
says it."""

import collections
import os
import re
import sys
import types

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_base  # noqa: E402
import world_missions  # noqa: E402
from world_items_test import item_faults, worlds  # noqa: E402
from world_npcs_test import _fields  # noqa: E402

HAND_IN = "0x2706"
DETAILS = {"0x2708": "0x2709", "0x270f": "0x2710"}
AMOUNTS = ("gold", "experience", "third amount", "fourth amount", "fifth amount", "sixth amount")


class Cursor:
    """Reads an answer's fields in order, by their kind."""

    def __init__(self, fields):
        self.fields, self.at = list(fields), 0

    def take(self, kind):
        field = self.fields[self.at]
        if kind not in field:
            raise ValueError("field %d is %s, not %s" % (self.at, field, kind))
        self.at += 1
        return field[kind]

    def conditions(self):
        return [(self.take("str"), self.take("u8")) for _ in range(self.take("u8"))]

    def rewards(self):
        """Reward rows: id, u16 icon, u8, name, u16 count, u8 quality, u8."""
        out = []
        for _ in range(self.take("u8")):
            self.take("hex")
            icon, _b, name, count, quality, _r = (self.take("u16"), self.take("u8"), self.take("str"),
                                                  self.take("u16"), self.take("u8"), self.take("u8"))
            out.append((name, icon, count, quality))
        return out


def read_detail(reply, body):
    """(id, name, first conditions, the six amounts, first rewards) of a
    detail answer (0x2709 or 0x2710)."""
    c = Cursor(body)
    number, name = c.take("u32"), c.take("str")
    if reply == "0x2709":
        c.take("u16"), c.take("str"), c.take("str")
        first = c.conditions()
        c.conditions()
    else:
        c.take("u8"), c.take("str")
        first = c.conditions()
        c.conditions()
        c.take("str")
    amounts = [c.take("u32") for _ in AMOUNTS]
    return number, name, first, amounts, c.rewards()


def details(replies):
    out = {}
    for request, reply in DETAILS.items():
        for action in replies.get(request, []):
            # A refusal (an id no answer names) carries the why, no detail.
            if action.get("do") == "success" and action.get("body") and not action.get("flag"):
                detail = read_detail(reply, action["body"])
                out.setdefault(detail[0], []).append((reply, detail))
    return out


def state_holds(name, given, level):
    """The few session values the mission answers ask: a mark given, the
    role's level at least so much, the missions' own (whether one may be
    handed in, by the marks)."""
    if name.startswith("given:"):
        return name[6:] in given
    if name.startswith("module:world_missions:"):
        return bool(world_missions.value(types.SimpleNamespace(given=given), name.split(":", 2)[2]))
    if name.startswith("any_of:"):
        return any(state_holds(n, given, level) for n in name[7:].split("|"))
    if name.startswith("at_least:level:"):
        return level >= int(name.rsplit(":", 1)[1])
    raise ValueError("the check knows no state %r" % name)


def applies(action, body, given, level=1):
    if "if_body" in action and not body.startswith(bytes.fromhex(action["if_body"])):
        return False
    unless = action.get("unless_body")
    if unless is not None and any(body.startswith(bytes.fromhex(u)) for u in
                                  ([unless] if isinstance(unless, str) else unless)):
        return False
    for key, holds in (("if_state", True), ("unless_state", False)):
        if key in action and state_holds(action[key], given, level) != holds:
            return False
    return not ("once" in action and action["once"] in given)


def handed_over(actions, body, given, level=1):
    """What the hand-in of `body` hands over, the session's marks `given`
    (kept): gold, experience, items (template -> count), whether it was
    answered and whether refused."""
    got = {"gold": 0, "experience": 0, "items": collections.Counter(), "answered": False, "refused": False}

    def run(actions):
        for action in actions:
            if not applies(action, body, given, level):
                continue
            if "once" in action:
                given.add(action["once"])
            do, op = action.get("do"), action.get("op")
            if do == "failure":
                got["answered"] = got["refused"] = True
            elif do == "success" and action.get("type") == "0x2707":
                got["answered"] = True
            elif do == "world" and op == "gain" and action.get("currency", "gold") == "gold":
                got["gold"] += action["amount"]
            elif do == "world" and op == "give":
                given.add(action["key"])
            elif do == "world" and op == "exp":
                got["experience"] += action["amount"]
            elif do == "world" and op == "buy":
                template, count = action["item"][:2]
                got["items"][template] += count
                got["answered"] |= action.get("reply") == "0x2707"
            elif do == "world" and op == "add":
                for entry in action.get("items", []):
                    got["items"][entry[1]] += entry[3]
            run(action.get("then", []))
    run(actions)
    return got


def promise_faults(where, replies, found):
    faults = set()
    for number, answers in sorted(details(replies).items()):
        for reply, (_n, name, _first, amounts, rewards) in answers:
            promised = collections.Counter()
            for item, icon, count, quality in rewards:
                template = world_base.ITEM_TEMPLATES.get(item)
                found.append((template if template is not None else -1, item, icon, quality, None,
                              "%s %s's reward (%s)" % (where, name, reply)))
                promised[template] += count
            body = number.to_bytes(4, "little") + bytes(16)
            # Taken, its goal met, if it has one to meet.
            given = {world_missions.GOAL_MET % number, world_missions.TAKEN % number}
            got = handed_over(replies.get(HAND_IN, []), body, given)
            what = "%s: %s (%d, %s)" % (where, name, number, reply)
            if not got["answered"] or got["refused"]:
                faults.add("%s: its hand-in is %s" % (what, "refused" if got["refused"] else "not answered"))
            for kind, amount in zip(AMOUNTS, amounts):
                gave = got.get(kind, 0)
                if gave != amount:
                    faults.add("%s promises %d %s, its hand-in gives %d" % (what, amount, kind, gave))
            if +got["items"] != +promised:
                faults.add("%s promises items %s, its hand-in gives %s"
                           % (what, dict(promised), dict(got["items"])))
            again = handed_over(replies.get(HAND_IN, []), body, given)
            if again["gold"] or again["experience"] or +again["items"]:
                faults.add("%s: a second hand-in gives again" % what)
    return faults


def open_goal_faults(where, replies):
    """A mission whose goal is still open is refused at its hand-in and
    hands over nothing."""
    faults = set()
    for number in world_missions.goals():
        if not any(a.get("if_body") == number.to_bytes(4, "little").hex() for a in replies.get(HAND_IN, [])):
            continue  # not one of this world's missions
        got = handed_over(replies.get(HAND_IN, []), number.to_bytes(4, "little") + bytes(16), set())
        if not got["refused"] or got["gold"] or got["experience"] or +got["items"]:
            faults.add("%s: mission %d is handed in while its goal is open (%s)" % (where, number, got))
    return faults


def records(replies):
    """(id, name, first conditions, [state, category, list number,
    progress]) of every mission record in the task lists and their
    changes, each form the session may pick."""
    for request in ("0x271a", "0x2702"):
        for action in replies.get(request, []):
            if action.get("type") not in ("0x271b", "0x271c"):
                continue
            fields = list(_fields(action.get("body") or []))
            c = Cursor(fields)
            c.take("u16")  # the count: the picked forms lie one after the other
            if action["type"] == "0x271c" and c.take("u8") == 2:
                continue
            while c.at < len(fields):
                number, b = c.take("u32"), [c.take("u8") for _ in range(4)]
                name, first = c.take("str"), c.conditions()
                c.conditions(), c.take("u8")
                if c.take("u8"):
                    c.take("u32"), c.take("u8"), c.take("str")
                    if c.take("u8"):
                        c.take("u8"), c.take("u8"), c.take("u32")
                c.take("u16")
                yield number, name, first, b


def record_faults(where, replies):
    faults = set()
    known = details(replies)
    for number, name, first, (state, _category, _list, progress) in records(replies):
        if number not in known:
            faults.add("%s: mission %s (%d) is listed, its detail is not answered" % (where, name, number))
            continue
        # Under way with its goal open, the tracker's second line is the
        # first condition: without one the row names no goal.
        if state == 1 and progress == 1 and not first:
            faults.add("%s: %s is listed under way with its goal open and no condition" % (where, name))
        for reply, (_n, detail_name, detail_first, _a, _r) in known[number]:
            if detail_name != name:
                faults.add("%s: mission %d is %r in the task list, %r in its detail (%s)"
                           % (where, number, name, detail_name, reply))
            if first and detail_first and first[0][0] != detail_first[0][0]:
                faults.add("%s: %s's first condition is %r in the task list, %r in its detail (%s)"
                           % (where, name, first[0][0], detail_first[0][0], reply))
    # The detail of a mission under way shows its progress text in the
    # place of the description: an empty one leaves the page blank.
    for action in replies.get("0x270f", []):
        if action.get("do") == "success" and action.get("body") and not action.get("flag"):
            c = Cursor(action["body"])
            number, name, _b, progress = c.take("u32"), c.take("str"), c.take("u8"), c.take("str")
            if not progress.strip():
                faults.add("%s: %s's detail under way has no progress text" % (where, name))
    return faults


LEVEL_TEXT = re.compile(r"\blevel (\d+) and up\b", re.IGNORECASE)


def accept_answers(actions, body, level):
    """(accepted, refused) of the accept of `body` by a role of `level`."""
    answered = [a for a in actions if a.get("do") in ("success", "failure") and a.get("type", "0x2703") == "0x2703"
                and applies(a, body, set(), level)]
    return any(a["do"] == "success" for a in answered), any(a["do"] == "failure" for a in answered)


def level_faults(where, replies, level):
    """A mission whose detail says "level N and up" is refused to a role
    below N and taken from N on; the world's role is of `level`."""
    faults = set()
    for number, answers in sorted(details(replies).items()):
        for reply, (_n, name, first, _a, _r) in answers:
            said = [int(n) for text, _done in first for n in LEVEL_TEXT.findall(text)]
            if not said:
                continue
            body = number.to_bytes(4, "little")
            for tried in sorted({level, said[0] - 1, said[0]}):
                accepted, refused = accept_answers(replies.get("0x2702", []), body, tried)
                if (accepted, refused) != ((True, False) if tried >= said[0] else (False, True)):
                    faults.add("%s: %s (%s) asks level %d; a role of level %d is %s" % (
                        where, name, reply, said[0], tried,
                        "both taken and refused" if accepted and refused else
                        "taken" if accepted else "refused" if refused else "not answered"))
    return faults


COUNTED = re.compile(r"\b(kill|hunt|slay|defeat|collect|gather|pick|find|bring|win|clear|finish) (\d+) ([a-z]+)",
                     re.IGNORECASE)


def strings(value):
    if isinstance(value, dict):
        for key, v in value.items():
            if key in ("str", "text") and isinstance(v, str):
                yield v
            else:
                yield from strings(v)
    elif isinstance(value, (list, tuple)):
        for v in value:
            yield from strings(v)


def count_faults(counted):
    """One thing counted one way: (verb, thing) -> the counts and where."""
    faults = set()
    for (verb, thing), seen in counted.items():
        if len({n for n, _w in seen}) > 1:
            faults.add("%s %s: %s" % (verb, thing, ", ".join("%s in %s" % (n, w) for n, w in sorted(seen))))
    return faults


def room_faults():
    """Played over a connection: Wolves at the Gate's hand-in with a free
    cell for one of its two Old Blades is refused whole (the bag-full
    flag), then with two it hands over both, and a second hand-in is
    refused as gone."""
    import struct
    import world_details_test
    import world_handovers_test
    faults = []
    w = world_handovers_test.World(("inventory", "bag"))
    try:
        client, _arrival = w.login("sample1")
        state = list(w.server.connections)[-1].state
        world_details_test.fill_bag(state)
        state.bag.pop()
        wolves = struct.pack("<I", 101)
        frames = client.ask(int(HAND_IN, 0), wolves)
        if [(k, f) for k, f, _b in frames] != [(0x2707, world_missions.REFUSED_BAG_FULL)]:
            faults.append("a hand-in of two pieces into one free cell answered %s"
                          % [(hex(k), f) for k, f, _b in frames])
        state.bag.pop()
        frames = client.ask(int(HAND_IN, 0), wolves)
        answers = [f for k, f, _b in frames if k == 0x2707]
        blades = [b for k, _f, b in frames if k == 0x2504 and b"Old Blade" in b]
        if answers != [0] or len(blades) != 2:
            faults.append("a hand-in into two free cells answered %s with %d Old Blades" % (answers, len(blades)))
        answers = [f for k, f, _b in client.ask(int(HAND_IN, 0), wolves) if k == 0x2707]
        if answers != [world_missions.REFUSED_GONE]:
            faults.append("a second hand-in answered %s" % answers)
        client.close()
    finally:
        w.stop()
    return faults


def main():
    faults, found = set(), []
    counted = collections.defaultdict(set)
    promised = listed = 0
    for where, script in worlds():
        replies = script["replies"]
        promised += len(details(replies))
        listed += len(list(records(replies)))
        faults |= promise_faults(where, replies, found)
        faults |= record_faults(where, replies)
        faults |= open_goal_faults(where, replies)
        world_state = script["world_state"]
        faults |= level_faults(where, replies, world_state["roles"][str(world_state["role"])]["level"])
        for request, actions in replies.items():
            for text in strings(actions):
                for verb, n, thing in COUNTED.findall(text):
                    counted[(verb.lower(), thing.lower().rstrip("s"))].add((int(n), request))
    faults |= count_faults(counted)
    faults |= set(room_faults())
    faults |= set(item_faults(found))
    if promised < 20 or listed < 10:
        faults.add("only %d mission details and %d records found: the reader lost them" % (promised, listed))
    for fault in sorted(faults):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
