"""The sample world's pushes for the HUD's periphery (merged into world.py's
world_script with --hud; tools/run.sh passes it for make run):

  once the world is ready (0x3417) the server pushes
  0x2d03 the server clock: u32 seconds (SERVER_CLOCK, 09:41)
  0x3316 a pending count of 3 (the main menu's first entry shows it)
  0x3c10 a pending count of 2 (the activity button shows it)
  0x5c2d an announcement for the banner
  0xd008 an achievement tip (rich-text markup)

The same pushes, one by one, are PUSHES for a run test's control port
(ACT with one of them).
"""

import world

SERVER_CLOCK = 9 * 3600 + 41 * 60
ANNOUNCEMENT = "The spring fair opens in the square at noon; everyone is welcome to join the parade."
ACHIEVEMENT = '<a color="ffffd700">Achievement reached: First Steps</a>'


PUSHES = [
    world.success("0x2d03", [{"u32": SERVER_CLOCK}]),
    world.success("0x3316", [{"u32": 3}]),
    world.success("0x3c10", [{"u8": 2}]),
    world.success("0x5c2d", [{"str": ANNOUNCEMENT}]),
    world.success("0xd008", [{"str": ACHIEVEMENT}]),
]


def merge(replies):
    replies.setdefault("0x3417", []).extend(PUSHES)
