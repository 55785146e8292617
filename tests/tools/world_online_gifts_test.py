"""Each account's online-time gifts are its own, played over loopback
connections. An account registered in the run has claimed none: its first
gift is the one waiting, its strip counts that gift's own online time from
the login, a claim before its time is refused with why, and once its time
has come a claim pays that gift, then the next waits; each gift pays once,
in turn, and with all claimed a claim is refused; what it claimed is kept
over a login again. The sample accounts' gift bag stays as the chapters
show it (the first gift claimed, the second counting), and sample1's claim
leaves sample2's to be claimed."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_rewards  # noqa: E402
import world_rewards_test as wr  # noqa: E402

FLAGS = ("inventory", "bag", "rewards")
GIFT_PUSH = 0x5309
# The new account's gifts on a clock the check can wait out: the first
# needs two seconds online, the others none, so each claim in turn pays.
FIRST_WAIT = 2
SECONDS = [FIRST_WAIT, 0, 0, 0]
# A gift's state in the list, as the gift bag reads it.
LATER, CLAIMED, WAITING = 0, 1, 2


def gift_pushes(frames):
    """The gift states (u8 phase, u32 seconds) among the frames."""
    return [struct.unpack_from("<BI", body) for _f, body in wh.of(frames, GIFT_PUSH)]


def gift_list(client):
    return wr.gift_states(wr.answer(client, wr.GIFT_LIST)[1])


def claim(client):
    """(flag, its text or None, what came into the bag, the gift pushes)."""
    before = wh.counts(wh.listed(client, wr.BAG, 4))
    frames = client.ask(wr.GIFT_CLAIM)
    (flag, body), = wh.of(frames, wr.GIFT_CLAIM + 1)
    came = wr.grown(before, wh.counts(wh.listed(client, wr.BAG, 4)))
    return flag, wr.said(body) if flag else None, came, gift_pushes(frames)


def gift_goods(i):
    _item, _icon, _quality, count, _kind, name, _time, _state = world_rewards.ONLINE_GIFTS[i]
    return {name: count}


def fresh_faults(w):
    faults = []
    starts = w.script["accounts"]["new_account"].setdefault("starts", {})
    starts.setdefault("modules", {}).setdefault("world_rewards", {}).setdefault("gifts", {}).update(
        seconds=SECONDS, speed=1)
    fresh, arrival = wr.registered(w, "giftee")
    logged_in = time.monotonic()
    pushes = gift_pushes(arrival)
    if len(pushes) != 1 or pushes[0][0] != world_rewards.GIFT_COUNTING or not 0 < pushes[0][1] <= FIRST_WAIT:
        faults.append("a new account's arrival told the gift states %s, not its first gift counting %d s" % (
            pushes, FIRST_WAIT))
    if gift_list(fresh) != [WAITING, LATER, LATER, LATER]:
        faults.append("a new account's gift list is in states %s, the first waiting, none claimed" % gift_list(fresh))
    flag, why, came, _p = claim(fresh)
    if not flag or not why or "opens after" not in why or came:
        faults.append("a new account's claim before its time answered flag %d (%r) and brought %s" % (
            flag, why, came))
    time.sleep(max(0.0, logged_in + FIRST_WAIT + 0.3 - time.monotonic()))
    flag, why, came, pushes = claim(fresh)
    if (flag, came) != (0, gift_goods(0)) or pushes != [(world_rewards.GIFT_READY, 0)]:
        faults.append("the first gift's claim in its time answered flag %d (%r), brought %s, pushed %s" % (
            flag, why, came, pushes))
    fresh.close()
    again, arrival = w.login("giftee")
    if gift_list(again) != [CLAIMED, WAITING, LATER, LATER] or gift_pushes(arrival) != [(world_rewards.GIFT_READY, 0)]:
        faults.append("logged in again, the gifts are in states %s and the arrival told %s" % (
            gift_list(again), gift_pushes(arrival)))
    paid = [claim(again) for _ in range(3)]
    wanted = [(0, None, gift_goods(i)) for i in (1, 2, 3)]
    if [p[:3] for p in paid] != wanted or paid[-1][3]:
        faults.append("the next claims answered %s, not each gift once in turn" % paid)
    flag, why, came, _p = claim(again)
    if not flag or not why or came:
        faults.append("a claim with every gift claimed answered flag %d (%r) and brought %s" % (flag, why, came))
    again.close()
    last, arrival = w.login("giftee")
    if gift_list(last) != [CLAIMED] * 4 or gift_pushes(arrival):
        faults.append("with every gift claimed, a login again lists %s and the arrival tells %s" % (
            gift_list(last), gift_pushes(arrival)))
    last.close()
    return faults


def sample_faults(w):
    """The sample accounts' gift bag as the chapters play it, each account's
    claim its own."""
    faults = []
    sample = [CLAIMED, WAITING, LATER, LATER]
    after = [CLAIMED, CLAIMED, WAITING, LATER]
    first, arrival = w.login("sample1")
    if gift_pushes(arrival) != [(world_rewards.GIFT_COUNTING, world_rewards.world_base.ONLINE_GIFT_SECONDS)]:
        faults.append("sample1's arrival told the gift states %s" % gift_pushes(arrival))
    if gift_list(first) != sample:
        faults.append("sample1's gift list is in states %s, not %s" % (gift_list(first), sample))
    flag, why, came, _p = claim(first)
    if (flag, came) != (0, {world_rewards.online_gift_goods()[2]: world_rewards.online_gift_goods()[1]}) or \
            gift_list(first) != after:
        faults.append("sample1's claim answered flag %d (%r), brought %s, then lists %s" % (
            flag, why, came, gift_list(first)))
    first.close()
    other, _arrival = w.login("sample2")
    if gift_list(other) != sample or claim(other)[0] != 0:
        faults.append("after sample1's claim sample2's gifts are in states %s, its claim refused" % gift_list(other))
    other.close()
    return faults


def main():
    faults = world_details_test.each_world((fresh_faults, sample_faults), lambda: wh.World(FLAGS))
    return world_details_test.printed(faults, "each account's online gifts are its own")


if __name__ == "__main__":
    sys.exit(main())
