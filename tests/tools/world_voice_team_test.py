"""Bryn answers a team voice line only as a mate: a player who refused his
team, or whose team is another link's player, hears no voice line of his
on the team channel (the team pages list no Bryn), while the echo and the
mate's copy still come; once in Bryn's team, his voice answer comes."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_chat  # noqa: E402

FLAGS = wt.TOGETHER_FLAGS + ("voice",)
LINE = "<voice FileName=*_vv1.amr* TimeSeconds=*_14*/>"
u32 = wt.u32


def bryn_voice(frames):
    return [s for s in wt.said(frames) if s[2] == "Bryn" and s[3] == world_chat.BRYN_VOICE]


def voice_faults(w):
    faults = []
    aster, lark = wt.enter(w, "sample1", wt.ASTER), wt.enter(w, "sample2", wt.LARK)
    # No team at all: the echo only.
    heard = wt.say(aster, wt.TEAM, LINE)
    if bryn_voice(heard):
        faults.append("Aster in no team heard Bryn's team voice line %s" % bryn_voice(heard))
    # A team of the two links: Lark hears Aster's line, nobody hears Bryn.
    aster.ask(wt.INVITE, u32(wt.LARK))
    lark.ask(wt.ACCEPT, u32(wt.ASTER))
    aster.marked()
    heard = wt.say(aster, wt.TEAM, LINE)
    mate = [s for s in wt.said(lark.marked()) if s[2] == "Aster"]
    if bryn_voice(heard) or not mate:
        faults.append("in the team of two Aster heard Bryn's voice %s, Lark heard Aster's %s" % (
            bryn_voice(heard), mate))
    # In Bryn's team: his answer comes.
    lark.ask(wt.ACCEPT, u32(wt.BRYN))
    heard = wt.say(lark, wt.TEAM, LINE)
    if len(bryn_voice(heard)) != 1:
        faults.append("Lark in Bryn's team heard Bryn's voice answer %d times" % len(bryn_voice(heard)))
    for c in (aster, lark):
        c.close()
    return faults


def main():
    faults = wd.each_world((voice_faults,), lambda: wh.World(FLAGS))
    return wd.printed(faults, "Bryn's team voice answer comes to his mates only")


if __name__ == "__main__":
    sys.exit(main())
