"""The account's black list holds in its chat, played over a loopback
connection as the client plays it: a line on a channel gets Bryn's answer;
once the account put Bryn on its black list no line of his reaches it (his
answer, his linked lines, his pet link), after a login again too, while
the account's own line is still said back; taken off the list, Bryn is
heard again. Another account still hears him all along."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_chat  # noqa: E402
import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_pets  # noqa: E402

FLAGS = ("inventory", "bag", "friends", "chat_dialogs", "pets")
LINE, SAID, BLACK, UNBLACK = 0x8002, 0x8004, 0x2200, 0x2202
BY_ID, BLACK_LIST = 0, 1
BRYN = world_chat.PARTNER_ID
of = wh.of


def speakers(client):
    """The role ids of the chat lines a line on the World tab brings."""
    body = struct.pack("<I", world_chat.WORLD_TAB) + wh.text("Hello there") + b"\0\0"
    return [struct.unpack_from("<I", b, 4)[0] for _f, b in of(client.ask(LINE, body), SAID)]


def pushed(state):
    """Which of Bryn's pushed lines the session would send now."""
    pet = next(a for a in world_pets.replies()["0x662f"] if a.get("type") == "0x8004")
    lines = {"linked line": world_chat.template_line(), "pet link": pet}
    return {what: state.allows(dict(a, unseen=None)) for what, a in lines.items()}


def hears(w, client, where, bryn):
    """Faults unless the account hears Bryn as `bryn` says, and its own line."""
    got = speakers(client)
    state = w.server.connections[-1].state
    want = [state.role] + ([BRYN] if bryn else [])
    faults = [] if got == want else ["%s the line brought lines of %s, not %s" % (where, got, want)]
    if any(v != bryn for v in pushed(state).values()):
        faults.append("%s Bryn's pushed lines would go out: %s" % (where, pushed(state)))
    return faults


def faults(w):
    found = []
    client, _arrival = w.login("sample1")
    found += hears(w, client, "at first", True)
    (flag, _b), = of(client.ask(BLACK, struct.pack("<BI", BY_ID, BRYN) + wh.text("") + bytes([BLACK_LIST])), BLACK + 1)
    if flag != 0:
        found.append("Bryn's black-listing was refused")
    found += hears(w, client, "with Bryn on the black list", False)
    client.close()
    other, _arrival = w.login("sample2")
    found += hears(w, other, "for another account", True)
    other.close()
    client, _arrival = w.login("sample1")
    found += hears(w, client, "after a login again", False)
    (flag, _b), = of(client.ask(UNBLACK, struct.pack("<I", BRYN) + bytes([BLACK_LIST])), UNBLACK + 1)
    if flag != 0:
        found.append("Bryn's leaving the black list was refused")
    found += hears(w, client, "with Bryn off the black list", True)
    client.close()
    return found


def main():
    found = world_details_test.one_world((faults,), lambda: wh.World(FLAGS))
    return world_details_test.printed(found, "a black-listed player is not heard in the account's chat until taken off")


if __name__ == "__main__":
    sys.exit(main())
