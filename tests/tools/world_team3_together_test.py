"""A team of three links: the leader's entry asks both mates, whose yes
takes each into the same run, each shown the other two, each on a cell of
his own. Inside, a mate's kick proposal asks the third mate only: his yes
puts the named mate out of the team and the dungeon (told why), the two
left get the team of two and lose his figure; a no or no answer keeps
him, and the proposer is told either way. A proposal that cannot be held
says why. Players who arrive on one cell of a shared map (the meadow, a
road's end, a run's dungeon) stand apart, on ground they can walk."""

import os
import struct
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_handovers_test as wh  # noqa: E402
import world_together_test as wt  # noqa: E402
import world_team2_together_test as w2  # noqa: E402
import world_spar_together_test as ws  # noqa: E402
import world_arrivals  # noqa: E402
import world_base  # noqa: E402
import world_maps  # noqa: E402
import world_team  # noqa: E402
import world_team_kick as kick  # noqa: E402

ASTER, LARK, THORNE = wt.ASTER, wt.LARK, world_base.VETERAN_ROLE[0]
PROPOSAL, PROPOSED, QUESTION, ANSWER, ENDED = 0x430D, 0x430E, 0x430F, 0x4310, 0x4311
of, text, u32 = wh.of, wh.text, wt.u32


def cell_of(frames):
    """The cell of the last map entry among the frames, or None."""
    entries = of(frames, wt.MAP_ENTRY)
    return struct.unpack_from("<HH", entries[-1][1], 8) if entries else None


def until(client, kind, seconds=10):
    """The frames up to and with the first of that kind (pushed from
    another link or a clock), or all of them once the seconds ran out."""
    frames, deadline = [], time.monotonic() + seconds
    while time.monotonic() < deadline:
        frames += client.marked()
        if of(frames, kind):
            break
        time.sleep(0.05)
    return frames


def said(frames, kind):
    """(flag, text) of each frame of that kind (an empty body: no text)."""
    return [(f, wt.wd_string(b, 0)[0] if b else "") for f, b in of(frames, kind)]


def team_roles(frames):
    """The roles of the last team list among the frames, None without one."""
    lists = of(frames, wt.TEAM_LIST)
    if not lists:
        return None
    body = lists[-1][1]
    r = wd.Reader(body)
    r.take("I")
    roles = []
    for _ in range(r.take("h")):
        roles.append(r.take("I"))
        r.text(), r.take("B"), r.take("B"), r.take("B"), r.take("h"), r.text(), r.text(), r.take("B")
    return roles


def three(w):
    """Aster leads Lark and Thorne (the veteran's role, of their nation)."""
    aster, lark = wt.arrive(w, "sample1", ASTER), wt.arrive(w, "sample2", LARK)
    thorne = wt.arrive(w, "veteran", THORNE)
    for mate, role in ((lark, LARK), (thorne, THORNE)):
        aster.ask(wt.INVITE, u32(role))
        mate.ask(wt.ACCEPT, u32(ASTER))
    for c in (aster, lark, thorne):
        c.marked()
    return aster, lark, thorne


def into_dungeon(aster, mates):
    """The leader's entry and each mate's yes: the cells each stands on."""
    cells = {ASTER: cell_of(aster.ask(w2.ENTRY, w2.entry_body()))}
    aster.ask(wt.MAP_READY)
    for mate in mates:
        asked = of(mate.marked(), w2.ASK)
        answer = mate.ask(w2.ASK_ANSWER, u32(ASTER) + u32(1))
        cells[mate.role] = cell_of(answer) if asked else None
        mate.ask(wt.MAP_READY)
    return cells


def apart(cells, npcs=()):
    """Whether no two of the cells are near, and none but the first near an
    NPC's: each name shows on its own."""
    points = list(cells)
    return (all(not world_arrivals.near(a, b) for i, a in enumerate(points) for b in points[i + 1:])
            and not any(world_arrivals.near(p, n) for p in points[1:] for n in npcs))


def npc_cells(w):
    import world
    return [(n[5], n[6]) for n in world.map_npcs(w.script["replies"])]


def shown_faults(w):
    """Three in one run: each on a cell of his own, each shown the other
    two where they stand (the figures of his arrival and those after)."""
    faults = []
    aster, lark, thorne = three(w)
    frames = {c.role: [] for c in (aster, lark, thorne)}
    frames[ASTER] += aster.ask(w2.ENTRY, w2.entry_body()) + aster.ask(wt.MAP_READY)
    cells = {ASTER: cell_of(frames[ASTER])}
    for mate in (lark, thorne):
        if len(of(mate.marked(), w2.ASK)) != 1:
            faults.append("%d was not asked in once" % mate.role)
        frames[mate.role] += mate.ask(w2.ASK_ANSWER, u32(ASTER) + u32(1))
        cells[mate.role] = cell_of(frames[mate.role])
        frames[mate.role] += mate.ask(wt.MAP_READY)
    if None in cells.values() or not apart(cells.values(), npc_cells(w)):
        faults.append("the three stood in the dungeon on the cells %s" % cells)
    for c in (aster, lark, thorne):
        frames[c.role] += c.marked()
        shown = wt.figures(frames[c.role])[0]
        want = {r: tuple(v * 32 + 16 for v in cells[r]) for r in cells if r != c.role and cells[r]}
        got = {r: (x, y) for r, (_name, _unit, x, y, _life) in shown.items() if r in cells}
        if got != want:
            faults.append("%d in the run was shown %s, the others standing at %s" % (c.role, got, want))
    aster.close(), lark.close(), thorne.close()
    return faults


def kick_faults(w):
    """Aster proposes to vote Thorne out: Lark alone is asked; a no and a
    lapse keep Thorne, a yes puts him out of the team and the run."""
    faults = []
    aster, lark, thorne = three(w)
    into_dungeon(aster, (lark, thorne))
    for c in (aster, lark, thorne):
        c.marked()
    question = (u32(ASTER) + u32(THORNE) + text("Aster proposes to vote Thorne out of the team. Agree?")
                + u32(kick.VOTE_SECONDS))
    cases = [  # Lark's answer (None: none), the vote passes
        (0, False),
        (None, False),
        (1, True),
    ]
    for n, (answer, passes) in enumerate(cases):
        proposed = said(aster.ask(PROPOSAL, u32(THORNE)), PROPOSED)
        asked = of(lark.marked(), QUESTION)
        if proposed != [(0, "")] or asked != [(0, question)] or of(thorne.marked(), QUESTION):
            faults.append("case %d: the proposal was answered %s, Lark asked %s" % (n, proposed, asked))
            continue
        lark_frames = lark.ask(ANSWER, u32(answer)) if answer is not None else until(lark, ENDED)
        aster_frames = until(aster, ENDED)
        result = (kick.PASSED if passes else kick.FAILED) % "Thorne"
        told = (said(aster_frames, ENDED), said(lark_frames, ENDED))
        if told != ([(0, result)], [(0, result)]):
            faults.append("case %d: Aster and Lark were told %s" % (n, told))
        thorne_frames = until(thorne, wt.MAP_ENTRY, 10 if passes else 0.3)
        home = w2.kind_of(thorne_frames)
        out = (said(thorne_frames, ENDED), len(of(thorne_frames, wt.DISBANDED)), home)
        if out != (([], 1, 0) if passes else ([], 0, None)):
            faults.append("case %d: Thorne got %s (told, team ended, map kind)" % (n, out))
        if passes:
            # His arrival home tells him why and takes his figure out of
            # the run.
            told = said(thorne.ask(wt.MAP_READY), ENDED)
            if told != [(0, kick.VOTED_OUT)]:
                faults.append("Thorne's arrival home told him %s" % told)
            lists = (team_roles(aster_frames), team_roles(lark_frames + lark.marked()))
            gone = wt.figures(aster.marked())[1]
            if lists != ([ASTER, LARK], [ASTER, LARK]) or len(gone) != 1:
                faults.append("after the vote the team lists were %s, Aster lost %d figures" % (lists, len(gone)))
        elif team_roles(aster_frames) is not None:
            faults.append("case %d: a failed vote sent the team's list again" % n)
    aster.close(), lark.close(), thorne.close()
    return faults


def refusal_faults(w):
    """A proposal that cannot be held is refused with why; an answer after
    the vote ended is told so."""
    faults = []
    aster, lark, thorne = three(w)
    outside = said(aster.ask(PROPOSAL, u32(THORNE)), PROPOSED)
    if outside != [(1, kick.NOT_IN_RUN)]:
        faults.append("a proposal on the meadow was answered %s" % outside)
    into_dungeon(aster, (lark, thorne))
    for c in (aster, lark, thorne):
        c.marked()
    cases = [  # who proposes, against whom, the answer (flag, text)
        (aster, world_base.PLAYERS["Bryn"][0], (1, world_team.NOT_A_MATE)),
        (aster, ASTER, (1, world_team.NOT_A_MATE)),
        (lark, ASTER, (0, "")),
        (aster, LARK, (1, kick.UNDER_WAY)),
    ]
    for n, (who, target, want) in enumerate(cases):
        got = said(who.ask(PROPOSAL, u32(target)), PROPOSED)
        if got != [want]:
            faults.append("case %d: %d's proposal against %d was answered %s" % (n, who.role, target, got))
    # A body too short to name anybody is the script's; nobody is asked.
    aster.ask(PROPOSAL, b"\x01")
    # Lark's vote against Aster asked Thorne alone; Thorne's no ends it,
    # and a second answer is told the vote is over.
    asked = of(thorne.marked(), QUESTION)
    ended = said(thorne.ask(ANSWER, u32(0)), ENDED)
    again = said(thorne.ask(ANSWER, u32(1)), ENDED)
    if len(asked) != 1 or of(lark.marked(), QUESTION) or ended != [(0, kick.FAILED % "Aster")]:
        faults.append("Thorne was asked %d times, told %s" % (len(asked), ended))
    if again:
        faults.append("an answer with no vote open was told %s" % again)
    late = said(lark.ask(ANSWER, u32(1)), ENDED)
    if late:
        faults.append("the proposer's own answer was told %s" % late)
    # Thorne leaves: a team of two holds no vote.
    thorne.ask(wt.LEAVE)
    aster.marked(), lark.marked()
    two = said(aster.ask(PROPOSAL, u32(LARK)), PROPOSED)
    if two != [(1, kick.TOO_FEW)]:
        faults.append("a team of two's proposal was answered %s" % two)
    aster.close(), lark.close(), thorne.close()
    return faults


def over_faults(w):
    """An answer that comes as the vote lapsed is told it is over; one long
    after is none of the vote's (the quiz's kick-out sends the same)."""
    faults = []
    aster, lark, thorne = three(w)
    into_dungeon(aster, (lark, thorne))
    for wait, want in ((0, [(0, kick.OVER)]), (kick.LAG_SECONDS + 1, [])):
        aster.ask(PROPOSAL, u32(THORNE))
        until(lark, ENDED)
        time.sleep(wait)
        late = said(lark.ask(ANSWER, u32(1)), ENDED)
        if late != want:
            faults.append("an answer %d s after the lapse was told %s" % (wait, late))
    aster.close(), lark.close(), thorne.close()
    return faults


def meadow_faults(w):
    """Three logins at the meadow's arrival stand apart, off the NPCs, on
    ground; a walk counts where one stands."""
    faults = []
    aster, lark = wt.arrive(w, "sample1", ASTER), wt.arrive(w, "sample2", LARK)
    thorne = wt.arrive(w, "veteran", THORNE)
    cells = [tuple((v - 16) // 32 for v in c.entered_at) for c in (aster, lark, thorne)]
    if (cells[0] != world_maps.HOME.arrival or not apart(cells, npc_cells(w))
            or not all(world_maps.walkable(aster.map_id, *c) for c in cells)):
        faults.append("three arrivals on the meadow stood on %s" % cells)
    seen = {r: (x, y) for r, (_n, _u, x, y, _l) in wt.figures(thorne.arrival)[0].items() if r in (ASTER, LARK)}
    if seen != {ASTER: aster.entered_at, LARK: lark.entered_at}:
        faults.append("the third arrival was shown the others at %s" % seen)
    # Lark walks onto the cell Thorne left: Thorne's login again is put
    # by where Lark stands now.
    wt.log_out(thorne)
    wt.report(lark, 2, *thorne.entered_at)
    again = wt.arrive(w, "veteran", THORNE)
    cell = tuple((v - 16) // 32 for v in again.entered_at)
    if not apart([cells[0], cells[2], cell]):
        faults.append("with Lark on Thorne's cell %s, Thorne's login again stood on %s" % (cells[2], cell))
    aster.close(), lark.close(), again.close()
    return faults


def road_faults(w):
    """Three who take Merchant Hale's road to the Tiltyard one after the
    other stand apart there, on its ground."""
    import world_npc
    faults = []
    ground = world_maps.by_name("Tiltyard")
    road = next(d[0] for d in world_npc.DESTINATIONS if d[1] == ground.name)
    cells = []
    clients = [wt.arrive(w, a, r) for a, r in (("sample1", ASTER), ("sample2", LARK), ("veteran", THORNE))]
    for client in clients:
        with client.link.state.lock:
            client.link.state.wallet["gold"] = 500
        cells.append(cell_of(client.ask(ws.TELEPORT, ws.HALE + struct.pack("<I", road))))
        client.ask(wt.MAP_READY)
    if (None in cells or cells[0] != ground.arrival or not apart(cells, npc_cells(w))
            or not all(world_maps.walkable(ground.id, *c) for c in cells)):
        faults.append("three on the Tiltyard stood on %s" % cells)
    for client in clients:
        client.close()
    return faults


def ground_faults():
    """The world's ground is the pack's: every cell of every map a player
    stands on is walkable for the one as the other draws it, so no arrival
    is put in the water or a wall."""
    import make_content
    import undercity
    faults = []
    meadow = make_content.map_cells()
    for m in world_maps.grounds():
        columns, rows = m.cells
        for y in range(rows):
            for x in range(columns):
                pack = undercity.walkable(x, y) if m.scene == 2 else meadow[y][x] != make_content.WATER
                if world_maps.walkable(m.id, x, y) != pack:
                    faults.append("%s: the world's ground at (%d, %d) is not the pack's" % (m.name, x, y))
    return faults[:5]


def away_faults(w):
    """A mate voted out once he left the dungeon is told at once and stays
    where he stands."""
    faults = []
    aster, lark, thorne = three(w)
    into_dungeon(aster, (lark, thorne))
    thorne.ask(w2.LEAVE_DUNGEON)
    thorne.ask(wt.MAP_READY)
    aster.marked(), lark.marked()
    aster.ask(PROPOSAL, u32(THORNE))
    lark.marked()
    lark.ask(ANSWER, u32(1))
    frames = until(thorne, ENDED)
    got = (said(frames, ENDED), len(of(frames, wt.DISBANDED)), of(frames, wt.MAP_ENTRY))
    if got != ([(0, kick.VOTED_OUT)], 1, []):
        faults.append("Thorne, out of the dungeon, got %s (told, team ended, map entries)" % (got,))
    aster.close(), lark.close(), thorne.close()
    return faults


def lapse(checks):
    """The checks with the vote lasting a second, so its lapse is played."""
    seconds = kick.VOTE_SECONDS
    kick.VOTE_SECONDS = 2
    try:
        return wd.each_world(checks, lambda: wh.World(wt.TOGETHER_FLAGS))
    finally:
        kick.VOTE_SECONDS = seconds


def main():
    faults = wd.each_world((shown_faults, meadow_faults), lambda: wh.World(wt.TOGETHER_FLAGS))
    faults += wd.each_world((road_faults,), lambda: wh.World(ws.FLAGS))
    faults += lapse((kick_faults, refusal_faults, over_faults, away_faults))
    faults += ground_faults()
    return wd.printed(faults, "a team of three goes into one run, votes a mate out, and arrivals stand apart")


if __name__ == "__main__":
    sys.exit(main())
