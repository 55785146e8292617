"""The sample world's pushes for the HUD's periphery (merged into world.py's
world_script with --hud; tools/run.sh passes it for make run):

  once the world is ready (0x3417) the server pushes
  0x2d03 the server clock: u32 seconds (the session's, from SERVER_CLOCK,
         09:41, on; on every map, and every minute after)
  0x3316 a pending count of 3 (the main menu's first entry shows it)
  0x3c10 a pending count of 2 (the activity button shows it)
  0x5c2d an announcement for the banner
  0xd008 an achievement tip (rich-text markup): First Steps reached, only
         for a role at its rule's level (FIRST_STEPS_LEVEL, the rewards
         hub's "Reach level 10.") and once a session

The same pushes, one by one, are PUSHES for a run test's control port
(ACT with one of them). Not on arrival, for a test's control port only
(`python3 world_hud.py bottom` prints it):

  0x9115 the bottom message: the town crier's title, the text, the sound
         "mail" (a chime of the sample tree)
"""

import sys

import world_base
from world_base import success

SERVER_CLOCK = 9 * 3600 + 41 * 60
ANNOUNCEMENT = "The spring fair opens in the square at noon; everyone is welcome to join the parade."
ACHIEVEMENT = '<a color="ffffd700">Achievement reached: First Steps</a>'
# First Steps' rule (world_rewards.ENTRIES: "Reach level 10.").
FIRST_STEPS_LEVEL = 10
BOTTOM = ("Town crier", "The gates close at dusk: come back inside the walls before dark.", "mail")


# The session's clock (world_state.py), from SERVER_CLOCK on: the minimap
# shows it on every map and a minute later again.
CLOCK = success("0x2d03", [{"state": "clock", "as": "u32"}])
CLOCK_PERIOD_MS = 60000

PUSHES = [
    CLOCK,
    success("0x3316", [{"u32": 3}]),
    success("0x3c10", [{"u8": 2}]),
    success("0x5c2d", [{"str": ANNOUNCEMENT}]),
    success("0xd008", [{"str": ACHIEVEMENT}]),
]


def loops():
    """The clock told again every minute."""
    return [{"after": "0x2006", "period_ms": CLOCK_PERIOD_MS, "steps": [[success("0x2d03", CLOCK["body"])]]}]


def merge(replies):
    # The tip tells of an achievement reached: a role below its rule's level
    # has not reached it, and one that has is told once.
    arrival = [dict(p, if_state="at_least:level:%d" % FIRST_STEPS_LEVEL, once="achievement_tip")
               if p["type"] == "0xd008" else p for p in PUSHES]
    replies.setdefault("0x3417", []).extend(arrival)


NAMED = {
    "bottom": lambda: [success("0x9115", [{"str": part} for part in BOTTOM])],
}


if __name__ == "__main__":
    sys.exit(world_base.print_pushes(sys.argv, NAMED))
