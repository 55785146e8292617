"""The new-player guide's stand-in (world.py --guide): the task list also
offers the sample mission 105 "First Steps", whose guide (the sample
content's new_player/105.ini) starts when the list arrives: the screen is
darkened around the mission's tracker row, with an arrow and a text box.

  world_guide.merge(replies)     after world_missions.merge (needs --inventory)
  world_guide.py                 prints the play-through's two task lists

Requests and replies (see game_server.py for the framing):
  0x271a task list   -> 0x271b: the missions of world_missions.py and 105;
                        live (not --still), 105 in the login's first list
                        only
"""

from world_base import success
import json
import sys

import world_missions

# (id, state 0 offered, category, list number, progress, name, conditions,
# target, function): the shape of world_missions.EXTRA.
MISSION = (105, 0, 1, 1, 1, "First Steps", [("Speak to the captain", 0)], None, 0)


def task_list():
    # The new task first, so its row is the tracker's first.
    body = world_missions.task_list()
    return [{"u16": body[0]["u16"] + 1}] + world_missions.record(*MISSION) + body[1:]


SHOWN = "guide shown"


def merge(into):
    # The client starts the guide whenever a list offers 105 (after a map
    # change too), and never says it was skipped: a live world offers it in
    # the login's first list only, so a skipped guide stays skipped.
    into["0x271a"] = [a for a in into.get("0x271a", []) if a.get("type") != "0x271b"] + [
        success("0x271b", [{"pick_state": "live_given:" + SHOWN, "then": world_missions.task_list(),
                                  "else": task_list()}]),
        {"do": "world", "op": "give", "key": SHOWN, "if_state": "live"}]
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
