"""The sample world, played over a loopback connection as the client plays
it, keeps what the crafting windows did: an engraving asks, names its price
and, confirmed, takes that price once and keeps its text, which the piece's
detail shows, after a login again too; one the wallet cannot pay, or of a
piece that cannot be engraved, is refused and takes nothing. An awakening of
a worn piece puts its awakening record into the piece's detail (the record
the awakening page shows as its record now) and moves the hero's power by
the attack that record adds, pushed with it and answered after a login
again. The Festival Robe's detail is the same in the fashion bag and worn.
"""

import struct
import sys

import world_details_test
import world_handovers_test as live
from world_handovers_test import of, power, pushed_power, text

sys.path.insert(0, live.os.path.join(live.ROOT, "tools", "standin"))

import game_server  # noqa: E402
import world_enhance  # noqa: E402
import world_item_services  # noqa: E402
import world_state  # noqa: E402

ENGRAVE, BAG_DETAIL, WORN_DETAIL, MONEY = 0x2B60, 0x2509, 0x2808, 0x350C
WAKE_STATE, WAKE = 0x7701, 0x7703
SWORD_WORN_AT = 1
# Enough gold for one engraving, not for two.
GOLD = world_item_services.ENGRAVE_COST + world_item_services.ENGRAVE_COST // 2


class World(live.World):
    def __init__(self):
        flags = [f for f in live.FLAGS if f not in ("rewards", "mail", "dungeons")]
        self.script = live.world.world_script(1, still=True, **{f: True for f in flags})
        self.server = game_server.Server(self.script)
        self.server.start_listening()
        self.port = self.server.game.getsockname()[1]


def engrave(client, piece, words, confirmed):
    (flag, body), = of(client.ask(ENGRAVE, bytes.fromhex(piece) + text(words) + bytes([confirmed])), ENGRAVE + 1)
    return flag, body


def gold_taken(frames):
    """The gold the money pushes of these frames took."""
    return sum(-struct.unpack_from("<i", body, 1)[0] for _f, body in of(frames, MONEY) if body[0] == 4)


def bag_detail(client, piece):
    (flag, body), = of(client.ask(BAG_DETAIL, struct.pack("<H", 0) + bytes.fromhex(piece)), BAG_DETAIL + 1)
    return body if flag == 0 else b""


def engraving_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    # What the arrival paid aside, the wallet holds GOLD.
    state = w.server.worlds["sample1"]
    with state.lock:
        state.wallet["gold"] = GOLD
    flag, body = engrave(client, live.DAGGER, "Hero", 0)
    question = body[3:].decode("utf-8", "replace") if flag == 0 and body[:1] == b"\x01" else ""
    if str(world_item_services.ENGRAVE_COST) not in question:
        faults.append("the engraving's question %r names no price of %d" % (question, world_item_services.ENGRAVE_COST))
    if "old engraving" in question:
        faults.append("the first engraving's question %r speaks of an old engraving the dagger has not" % question)
    frames = client.ask(ENGRAVE, bytes.fromhex(live.DAGGER) + text("Hero") + b"\x01")
    answers = of(frames, ENGRAVE + 1)
    if [f for f, _b in answers] != [0] or gold_taken(frames) != world_item_services.ENGRAVE_COST:
        faults.append("the confirmed engraving answered %s and took %d gold, not %d" % (
            [f for f, _b in answers], gold_taken(frames), world_item_services.ENGRAVE_COST))
    if b'Engraved: "Hero"' not in bag_detail(client, live.DAGGER):
        faults.append("the engraved dagger's detail shows no engraving")
    # Asked again with the gold for it, the question warns of the engraving
    # the new one replaces.
    with state.lock:
        state.wallet["gold"] += world_item_services.ENGRAVE_COST
    flag, body = engrave(client, live.DAGGER, "Vel", 0)
    again = body[3:].decode("utf-8", "replace") if flag == 0 and body[:1] == b"\x01" else ""
    if '"Hero"' not in again or "lost" not in again:
        faults.append("the question over an engraving %r does not warn that \"Hero\" is lost" % again)
    with state.lock:
        state.wallet["gold"] -= world_item_services.ENGRAVE_COST
    # Too little gold left, and a scroll that cannot be engraved: refused,
    # nothing taken, the engraving kept.
    for what, piece, confirmed in (("a second engraving, short of gold", live.DAGGER, 1),
                                   ("its question, short of gold", live.DAGGER, 0),
                                   ("the scroll's engraving", live.SCROLL, 1)):
        frames = client.ask(ENGRAVE, bytes.fromhex(piece) + text("Vel") + bytes([confirmed]))
        flags = [f for f, _b in of(frames, ENGRAVE + 1)]
        if flags != [1] or gold_taken(frames) != 0:
            faults.append("%s answered %s and took %d gold" % (what, flags, gold_taken(frames)))
    if b'Engraved: "Hero"' not in bag_detail(client, live.DAGGER):
        faults.append("a refused engraving changed the dagger's")
    client.close()
    later, _arrival = w.login("sample1")
    if b'Engraved: "Hero"' not in bag_detail(later, live.DAGGER):
        faults.append("after a login again the dagger's detail lost its engraving")
    later.close()
    return faults


def wake_tail(state, piece):
    """The end of the piece's detail once awakened: the awakening flag, its
    record, the price kind."""
    with state.lock:
        record = world_enhance.awakened(state, piece)
    return game_server.encode_body([{"u8": 1}] + record + [{"u8": 0}], None, state) if record else None


def worn_detail(client, piece):
    (flag, body), = of(client.ask(WORN_DETAIL, struct.pack("<H", SWORD_WORN_AT) + bytes.fromhex(piece)),
                       WORN_DETAIL + 1)
    return body if flag == 0 else b""


def awakening_faults(w):
    faults = []
    client, _arrival = w.login("sample1")
    live.listed(client, live.WORN, 0)
    start = power(client)
    if not worn_detail(client, live.SWORD).endswith(b"\x00\x00"):
        faults.append("the sword, never awakened, shows an awakening in its detail")
    frames = client.ask(WAKE, bytes([live.WORN_AT]) + bytes.fromhex(live.SWORD) + b"\x00")
    if [f for f, _b in of(frames, WAKE + 1)] != [0]:
        return faults + ["the sword's first awakening was refused"]
    state = world_state.WorldState({})
    key = world_enhance.located(2, 21)
    state.modules["world_enhance"] = {"held": {"dust": 0, "spirit": 0}, "wake": {key: {"level": 1, "direction": 0, "gained": 1}}}
    tail = wake_tail(state, live.SWORD)
    with state.lock:
        attack = world_enhance.awakened_attack(state, live.SWORD)
    if attack <= 0 or pushed_power(frames) != [start + attack] or power(client) != start + attack:
        faults.append("the awakened sword's power pushed %s and answered %d, not %d (its attack %d)" % (
            pushed_power(frames), power(client), start + attack, attack))
    if not worn_detail(client, live.SWORD).endswith(tail):
        faults.append("the awakened sword's detail carries no awakening record")
    # The page's record now is the one its detail carries.
    (_f, page), = of(client.ask(WAKE_STATE, bytes([live.WORN_AT]) + bytes.fromhex(live.SWORD)), WAKE_STATE + 1)
    if tail[1:-1] not in page:
        faults.append("the awakening page's record now is not the one the sword's detail carries")
    client.close()
    later, _arrival = w.login("sample1")
    live.listed(later, live.WORN, 0)
    if power(later) != start + attack or not worn_detail(later, live.SWORD).endswith(tail):
        faults.append("after a login again the power is %d (not %d) or the detail lost its awakening" % (
            power(later), start + attack))
    later.close()
    return faults


ROBE = "3300000000000007"
FASHION_DETAIL, FASHION_PUT_ON, ROBE_WORN_AT = 0x6807, 0x2813, 13


def robe_faults(w):
    """The robe's detail is one, in the fashion bag or worn."""
    faults = []
    client, _arrival = w.login("sample1")
    cell = live.listed(client, live.FASHION, 4)[ROBE][0]
    (_f, in_bag), = of(client.ask(FASHION_DETAIL, struct.pack("<H", cell) + bytes.fromhex(ROBE)), FASHION_DETAIL + 1)
    client.ask(FASHION_PUT_ON, struct.pack("<H", cell) + bytes.fromhex(ROBE))
    (flag, worn), = of(client.ask(WORN_DETAIL, struct.pack("<H", ROBE_WORN_AT) + bytes.fromhex(ROBE)), WORN_DETAIL + 1)
    if flag != 0 or worn != in_bag:
        faults.append("the worn robe's detail is not the one its fashion bag cell gave")
    client.close()
    return faults


def main():
    faults = world_details_test.each_world((engraving_faults, awakening_faults, robe_faults), World)
    return world_details_test.printed(
        faults, "an engraving takes its price once and is kept; an awakening shows in the detail and the power")


if __name__ == "__main__":
    sys.exit(main())
