"""A team of two links goes into one dungeon: the leader's entry asks the
mate in the world (his own entry asks nobody); the mate's yes takes him
into the same dungeon as his own entry, where each sees the other's figure
and each gets his own run's end; a no, or a yes once the leader left the
dungeon, takes him nowhere. A player in a dungeon calls another link's
player in: the call reaches him, his yes joins the run, a second call is
refused; outside a dungeon the call is refused as before. Two players
each in a dungeon of his own are not shown each other. Dawnwatch's
invitation by name reaches the role another link plays at once, his
refusal and his accept are told to the inviter, the accept makes him a
member on both sides' member lists, and one in a legion is not invited.
The role another link plays joins the foe list by id or name, his row
online while he plays and offline once he left, and leaves it again."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_base  # noqa: E402
import world_friends  # noqa: E402
import world_legion  # noqa: E402
import world_legion_manage  # noqa: E402
import world_together  # noqa: E402
from game_server import MAP_KIND_AT  # noqa: E402

ENTRY, ASK, ASK_ANSWER, ASK_CLOSED, SCORE, LEAVE_DUNGEON = 0xD030, 0x4303, 0x4304, 0x4305, 0x4317, 0x4308
CALL, CALLED, CALL_ASK, CALL_ANSWER, GOALS = 0x4312, 0x4313, 0x4314, 0x4315, 0x4377
ASTER, LARK, MOSS_CAVE, BANDIT_FORT = wt.ASTER, wt.LARK, 1, 2
of, text, u32 = wh.of, wh.text, wt.u32


def entry_body(dungeon=MOSS_CAVE):
    return struct.pack("<IIB", dungeon, 0, 0)


def kind_of(frames):
    """The scene kind of the last map entry among the frames, or None."""
    entries = of(frames, wt.MAP_ENTRY)
    return entries[-1][1][MAP_KIND_AT] if entries else None


def teamed(w):
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    aster.ask(wt.INVITE, u32(LARK))
    lark.ask(wt.ACCEPT, u32(ASTER))
    aster.marked()
    return aster, lark


def shown(frames):
    return sorted(wt.figures(frames)[0])


def entry_faults(w):
    """The leader's entry, the mate's answers (yes, no, late), the figures
    and each one's own run's end."""
    faults = []
    aster, lark = teamed(w)
    cases = [  # the dungeon (its entries are the account's), Lark's answer, Aster left it first, Lark in it
        (MOSS_CAVE, "Moss Cave", 1, False, True),
        (BANDIT_FORT, "Bandit Fort", 0, False, False),
        (BANDIT_FORT, "Bandit Fort", 1, True, False),
    ]
    for n, (dungeon, name, accept, left, joined) in enumerate(cases):
        asked_text = text("Aster leads the team into %s. Enter with him?" % name)
        entered = aster.ask(ENTRY, entry_body(dungeon))
        asked = of(lark.marked(), ASK)
        if kind_of(entered) != 1 or asked != [(0, u32(ASTER) + u32(30) + asked_text)]:
            faults.append("case %d: Aster's entry gave him the map kind %s, Lark the question %s"
                          % (n, kind_of(entered), asked))
            continue
        ends = [of(aster.ask(wt.MAP_READY), SCORE)]
        if left:
            aster.ask(LEAVE_DUNGEON)
            aster.ask(wt.MAP_READY)
        answer = lark.ask(ASK_ANSWER, u32(ASTER) + u32(accept))
        arrival = lark.ask(wt.MAP_READY) if joined else []
        if joined:
            ends.append(of(arrival, SCORE))
        in_dungeon = kind_of(answer) == 1 and of(answer, GOALS) != []
        closed = [wd_text(b) for _f, b in of(answer, ASK_CLOSED)]
        want_closed = ["Aster is no longer in that dungeon."] if left else []
        if in_dungeon != joined or closed != want_closed:
            faults.append("case %d: Lark's answer %d took him in %s, closed the question %s"
                          % (n, accept, in_dungeon, closed))
        # Each his own run's end, once.
        if [len(e) for e in ends] != [1] * len(ends):
            faults.append("case %d: the runs' ends came %s times" % (n, [len(e) for e in ends]))
        saw = (shown(arrival), shown(aster.marked()))
        if saw != (([ASTER], [LARK]) if joined else ([], [])):
            faults.append("case %d: in the dungeon Lark was shown %s, Aster %s" % ((n,) + saw))
        # Both back on the meadow before the next case.
        for c in (aster, lark):
            c.ask(LEAVE_DUNGEON)
            c.ask(wt.MAP_READY)
        aster.marked()
        lark.marked()
    # The mate's own entry asks nobody.
    lark.ask(ENTRY, entry_body())
    if of(aster.marked(), ASK):
        faults.append("the mate's own entry asked the leader in")
    aster.close()
    lark.close()
    return faults


def wd_text(body):
    return wt.wd_string(body, 0)[0]


def own_dungeons_faults(w):
    """Lark, no more in a team with Aster, enters alone: in dungeons of
    their own neither is shown the other."""
    faults = []
    aster, lark = teamed(w)
    aster.ask(wt.LEAVE)
    lark.marked()
    aster.ask(ENTRY, entry_body())
    aster.ask(wt.MAP_READY)
    if of(lark.marked(), ASK):
        faults.append("Aster's entry after the team ended asked Lark in")
    lark.ask(ENTRY, entry_body())
    lark_saw = shown(lark.ask(wt.MAP_READY))
    aster_saw = shown(aster.marked())
    if lark_saw or aster_saw:
        faults.append("each in a dungeon of his own, Lark was shown %s, Aster %s" % (lark_saw, aster_saw))
    aster.close()
    lark.close()
    return faults


def call_faults(w):
    """The call into the instance, outside and inside a dungeon, its yes
    and a second call."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    call = u32(LARK) + text("Lark")
    outside = of(aster.ask(CALL, call), CALLED)
    if [(f, wd_text(b)) for f, b in outside] != [(1, world_friends.NOT_IN_INSTANCE)] or of(lark.marked(), CALL_ASK):
        faults.append("a call from the meadow was answered %s" % outside)
    aster.ask(ENTRY, entry_body())
    aster.ask(wt.MAP_READY)
    cases = [  # the call's answer (flag, text), Lark asked, his yes takes him in
        ((0, ""), True),
        ((1, "Lark is in this dungeon already."), False),
    ]
    for n, (want, asked) in enumerate(cases):
        got = [(f, wd_text(b)) for f, b in of(aster.ask(CALL, call), CALLED)]
        question = of(lark.marked(), CALL_ASK)
        want_question = [(0, u32(ASTER) + u32(30) + text("Aster calls you into Moss Cave."))] if asked else []
        if got != [want] or question != want_question:
            faults.append("call %d: answered %s, Lark asked %s" % (n, got, question))
        if asked:
            answer = lark.ask(CALL_ANSWER, u32(ASTER) + u32(1))
            saw = shown(lark.ask(wt.MAP_READY))
            if kind_of(answer) != 1 or saw != [ASTER] or LARK not in shown(aster.marked()):
                faults.append("Lark's yes to the call took him to the map kind %s, showing %s"
                              % (kind_of(answer), saw))
    # A call naming no link's player.
    got = [(f, wd_text(b)) for f, b in of(aster.ask(CALL, u32(wt.BRYN) + text("Bryn")), CALLED)]
    if got != [(1, "Only a player in the world can be called in.")]:
        faults.append("a call to Bryn was answered %s" % got)
    aster.close()
    lark.close()
    return faults


INVITE, INVITE_ANSWERED, INVITATION, LEGION_ANSWER, NOTICE, ANSWERED = 0x381D, 0x381E, 0x38F7, 0x384C, 0x4408, 0x384D
WREN = world_base.NEW_ROLE_ID


def legion_faults(w):
    """Aster of Dawnwatch invites the newcomer's Wren by name: a refusal,
    an accept, an invitation once he is a member, a name no link plays."""
    faults = []
    aster = wt.enter(w, "sample1", ASTER)
    wt.join(aster)
    aster.marked()
    wren = wt.enter(w, "newcomer", WREN)
    invitation = (struct.pack("<QI", world_legion.LEGION_ID, ASTER)
                  + text("Aster invites you to join Dawnwatch. Will you join?") + u32(30))
    cases = [  # the name, Aster's answer (flag, text), Wren invited, his answer, Aster told (kind, text)
        ("Wren", (0, b""), True, 1, (1, "Wren refused the invitation to Dawnwatch.")),
        ("Wren", (0, b""), True, 0, (0, "Wren joined Dawnwatch.")),
        ("Wren", (1, text("Wren is in a legion already.")), False, None, None),
        ("Nobody", (1, text(world_legion_manage.NO_PLAYER)), False, None, None),
    ]
    for n, (name, want, invited, answer, told) in enumerate(cases):
        got = of(aster.ask(INVITE, text(name)), INVITE_ANSWERED)
        came = of(wren.marked(), INVITATION)
        if got != [want] or came != ([(0, invitation)] if invited else []):
            faults.append("case %d: the invitation of %s answered %s, Wren got %s" % (n, name, got, came))
            continue
        if answer is None:
            continue
        answered = of(wren.ask(LEGION_ANSWER, struct.pack("<QII", world_legion.LEGION_ID, ASTER, answer)), ANSWERED)
        notices = [(b[0], wt.wd_string(b, 3)[0]) for _f, b in of(aster.marked(), NOTICE)]
        if len(answered) != 1 or notices != [told]:
            faults.append("case %d: Wren's answer %d was answered %s, Aster told %s" % (n, answer, answered, notices))
    # Both member lists have the other once Wren joined.
    _total, aster_rows, _listed, _count = wt.roster(aster)
    _total, wren_rows, _listed, count = wt.roster(wren)
    if WREN not in aster_rows or ASTER not in wren_rows or count is None:
        faults.append("after the accept Aster's member list had Wren %s, Wren's Aster %s (members %s)"
                      % (WREN in aster_rows, ASTER in wren_rows, count))
    aster.close()
    wren.close()
    return faults


FOE_ADD, FOE_ADDED, FOE_DELETE, FOE_DELETED, FOE_LIST = 0x2210, 0x2211, 0x2212, 0x2213, 0xD061


def foe_rows(client):
    """{role: (name, level, online)} of the foe list."""
    (_f, body), = of(client.ask(FOE_LIST), FOE_LIST + 1)
    r, rows = wd.Reader(body), {}
    for _ in range(r.take("I")):
        role, _profession, level, online, name = r.take("I"), r.take("B"), r.take("H"), r.take("B"), r.text()
        r.text(), r.take("i")
        rows[role] = (name, level, online)
    return rows


def foe_faults(w):
    """Aster marks Lark (by id) and Wren (by name) as foes: their rows
    online while they play, offline once they left; then he forgets them."""
    faults = []
    aster, lark = wt.enter(w, "sample1", ASTER), wt.enter(w, "sample2", LARK)
    wren = wt.enter(w, "newcomer", WREN)
    for role, asked in ((LARK, b"\x00" + u32(LARK)), (WREN, b"\x01" + text("Wren"))):
        got = [(f, wt.wd_string(b, 0)[0]) for f, b in of(aster.ask(FOE_ADD, asked), FOE_ADDED)]
        if got != [(0, world_friends.FOE_ADDED)]:
            faults.append("marking %d a foe was answered %s" % (role, got))
    # Each at the level he plays at, as his own world has it.
    lark_level, wren_level = (world_together.player(c.link.state)[4] for c in (lark, wren))
    steps = [  # what happens first, Lark's and Wren's rows (level, online) after it
        (None, (lark_level, 1), (wren_level, 1)),
        ("Lark logs out", (lark_level, 0), (wren_level, 1)),
        ("Wren's link goes", (lark_level, 0), (wren_level, 0)),
    ]
    for step, want_lark, want_wren in steps:
        if step == "Lark logs out":
            wt.log_out(lark)
        elif step == "Wren's link goes":
            wt.drop(wren)
        rows = foe_rows(aster)
        got = tuple(rows.get(r, (None, None, None))[1:] for r in (LARK, WREN))
        if got != (want_lark, want_wren) or rows.get(LARK, ("",))[0] != "Lark":
            faults.append("%s: the foe rows of Lark and Wren were %s" % (step or "at first", got))
    for role in (LARK, WREN):
        got = [(f, wt.wd_string(b, 0)[0]) for f, b in of(aster.ask(FOE_DELETE, u32(role)), FOE_DELETED)]
        if got != [(0, world_friends.FOE_REMOVED)] or role in foe_rows(aster):
            faults.append("forgetting foe %d was answered %s" % (role, got))
    aster.close()
    return faults


def main():
    faults = wd.each_world((entry_faults, own_dungeons_faults, call_faults), lambda: wh.World(wt.TOGETHER_FLAGS))
    faults += wd.each_world((legion_faults, foe_faults), lambda: wh.World(wt.ROSTER_FLAGS))
    return wd.printed(faults, "a team of two links goes into one dungeon, a player inside calls another in, Dawnwatch invites him by name")


if __name__ == "__main__":
    sys.exit(main())
