"""The new-player guide's stand-in (world.py --guide): the task list also
offers the sample mission 105 "First Steps", whose guide (the sample
content's new_player/105.ini) starts when the list arrives: the screen is
darkened around the mission's tracker row, with an arrow and a text box.

  world_guide.merge(replies)     after world_missions.merge (needs --inventory)
  world_guide.py                 prints the play-through's two task lists

Requests and replies (see game_server.py for the framing):
  0x271a task list   -> 0x271b: the missions of world_missions.py and 105;
                        live (not --still), 105 in the account's first
                        list only (its mark lasts with the account), unless
                        accepted: then taken in every list
  0x2702 accept of 105 -> (after world_missions' 0x2703) 0x271c: 105 taken,
                        its target Merchant Hale (a tracker tap walks there)
  0x3606 talk to Merchant Hale -> (world_missions.talk_goals) while 105 is
                        taken with its goal open: 0x271c, 105 reached, and
                        listed so from then on
  0x2706 hand in of 105 -> its 20 gold, 50 experience and reward, once its
                        goal is met (refused before, flag 1)
  0x2708 offered detail of 105 -> 0x2709: its detail, 50 experience and
                        20 gold (0x270f, once taken, -> 0x2710 alike)
  live only, the first time in a login each window opens, before its own
  answers (the sample content's new_player/second_<n>.ini):
  0x6102 blood-soul state  -> 0x351b: u32 21, the divining guide
  0x6001 mount list        -> 0x351b: u32 22, the stable's guide
  0x4340 challenge list    -> 0x351b: u32 23, the hall of heroes' guide
  (world.py --window-guides: a still world asks for them too)
"""

from world_base import success
import json
import sys

import world_missions

# (id, state 0 offered, category, list number, progress, name, conditions,
# target, function): the shape of world_missions.EXTRA.
MISSION = (105, 0, 1, 1, 1, "First Steps", [("Speak to Merchant Hale", 0)], None, 0)
# Its detail, in the shape of world_missions.DETAIL.
DETAIL = {105: ("First Steps", "Speak to Merchant Hale", "Merchant Hale waits by the gate.",
                "Walk to the gate and <color=0x60c0ff|speak to Merchant Hale>.", 20, 50, 0)}


def task_list():
    # The new task first, so its row is the tracker's first.
    return world_missions.task_list([MISSION])


SHOWN = "guide shown"

# (request, secondary guide number): the windows whose first opening asks
# for their guide; the numbers are those of tools/content/guide.py.
WINDOW_GUIDES = (("0x6102", 21), ("0x6001", 22), ("0x4340", 23))


def window_guides(still_too=False):
    """The guide requests, in front of each window's own answers; a still
    world (the play-through's) asks only when `still_too`, so its pictures
    stay as they are."""
    gate = {} if still_too else {"if_state": "live"}
    return {request: [success("0x351b", [{"u32": number}], on_first=True, **gate)]
            for request, number in WINDOW_GUIDES}


def merge(into, window_guides_still_too=False):
    # The client starts the guide whenever a list offers 105 (after a map
    # change too), and never says it was skipped: a live world offers it in
    # the account's first list only, so a skipped guide stays skipped, at a
    # login again too.
    into["0x271a"] = [a for a in into.get("0x271a", []) if a.get("type") != "0x271b"] + [
        success("0x271b", [{"pick_state": "live_given:" + SHOWN,
                            "then": [{"pick_state": "given:" + world_missions.TAKEN % MISSION[0],
                                      "then": task_list(), "else": world_missions.task_list()}],
                            "else": task_list()}]),
        {"do": "world", "op": "give", "key": SHOWN, "if_state": "live"}]
    # Accepted, First Steps is taken in this list and the later ones.
    into.setdefault("0x2702", []).extend(world_missions.accepted([MISSION])[:2])
    offered, taken = world_missions.detail_replies(DETAIL)
    into.setdefault("0x2708", []).extend(offered)
    into.setdefault("0x270f", []).extend(taken)
    # Handed in once Merchant Hale was spoken to (world_missions.AGAIN).
    world_missions.add_hand_ins(into, world_missions.promises(DETAIL),
                                {MISSION[0]: world_missions.MAY_HAND_IN % MISSION[0]})
    # The windows' own modules merge later and append their answers after.
    for request, actions in window_guides(window_guides_still_too).items():
        into[request] = actions + into.get(request, [])
    return into


def main(argv):
    """The two task lists the play-through pushes (one JSON action a line):
    with mission 105, then the sample list again once the guide is over."""
    plain = success("0x271b", world_missions.task_list())
    guided = success("0x271b", task_list())
    print(json.dumps(guided))
    print(json.dumps(plain))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
