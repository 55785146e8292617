"""The sample world keeps what the player did in Dawnwatch's own pages
across logins: a skill researched or studied is a level up and its cost is
taken once (a refusal moves nothing), wood given moves the funds, the own
row and the merit alike and the day's wood limit, an accepted applicant is
a member and is counted, a recruit's demotion is refused, and the declaration as last kept is what its window and the
legion's preview show (an empty one, or one too long, refused)."""

import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "standin"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import world_details_test as wd  # noqa: E402
import world_social_test as ws  # noqa: E402
import game_server  # noqa: E402
import world  # noqa: E402
import world_legion  # noqa: E402
import world_legion_manage as manage  # noqa: E402
import world_legion_npc as npc  # noqa: E402
import world_state  # noqa: E402

answers = ws.answers
SKILLS, RESEARCH, STUDY = "0x3852", "0x384e", "0x3866"


def skill_list(state, script):
    """(counters, [(id, level text, state, cost, met)]) as the skills page reads them."""
    (_kind, _flag, body), = answers(state, script, SKILLS)
    counters = struct.unpack_from("<4I", body, 0)
    at, rows = 16, []
    for research in (True, False):
        (n,) = struct.unpack_from("<H", body, at)
        at += 2
        for _ in range(n):
            sid = struct.unpack_from("<I", body, at)[0]
            at += 8
            texts = []
            for _t in range(3):
                text, at = game_server.body_string(body, at)
                texts.append(text)
            kind, _shown = body[at], body[at + 1]
            at += 2
            cost, met = struct.unpack_from("<I", body, at)[0], body[at + 4]
            at += 5 * (3 if research else 1)
            rows.append((sid, texts[1], kind, cost, met))
    return counters, rows


def level_of(state, script, sid):
    return next(r[1] for r in skill_list(state, script)[1] if r[0] == sid)


def one(state, script, request, body=b""):
    """The flag and body of the request's own answer (a notice may follow)."""
    (_kind, flag, reply) = answers(state, script, request, body)[0]
    return flag, reply


def text_of(reply):
    return game_server.body_string(reply, 0)[0]


def relogin(state, script):
    state.stopped.set()
    return world_state.WorldState(script["world_state"], conn=ws.Wire(), carried=state)


def joined(script):
    state = world_state.WorldState(script["world_state"], conn=ws.Wire())
    state.given.add("legion joined")
    return state


def skill_faults(script):
    out = []
    state = joined(script)
    funds, merit = skill_list(state, script)[0][1], skill_list(state, script)[0][3]
    own_funds = manage.roster(state)[0][6]
    # Iron Banner (Lv 2, 1000 of the funds): once, then the funds are short.
    flag, _ = one(state, script, RESEARCH, struct.pack("<I", 301))
    if flag != 0:
        out.append("the first research was refused")
    flag, reply = one(state, script, RESEARCH, struct.pack("<I", 301))
    if flag == 0 or text_of(reply) != manage.FUNDS_SHORT:
        out.append("a research with the funds short was not refused as short: %r" % (reply,))
    # Field Rations (Lv 2 of 3, 20 merit): once, then at its top.
    if one(state, script, STUDY, struct.pack("<I", 401))[0] != 0:
        out.append("a study within the merit was refused")
    flag, reply = one(state, script, STUDY, struct.pack("<I", 401))
    if flag == 0 or "top level" not in text_of(reply):
        out.append("a study at the top level was not refused as such: %r" % (reply,))
    # A study of no skill, and a research of one not offered.
    for request, sid in ((STUDY, 999), (RESEARCH, 302)):
        if one(state, script, request, struct.pack("<I", sid))[0] == 0:
            out.append("%s of %d was accepted" % (request, sid))
    for when in ("after the skills", "after a login"):
        counters, _rows = skill_list(state, script)
        if counters[1] != funds - 1000 or npc.joined_funds(state) != funds - 1000:
            out.append("%s the funds are %d, not %d" % (when, counters[1], funds - 1000))
        if counters[3] != merit - 20 or manage.roster(state)[0][7] != merit - 20:
            out.append("%s the merit is %d (row %d), not %d" % (when, counters[3], manage.roster(state)[0][7], merit - 20))
        if manage.roster(state)[0][6] != own_funds:
            out.append("%s the own row's funds moved with a skill" % when)
        if (level_of(state, script, 301), level_of(state, script, 401)) != ("Lv 3", "Lv 3"):
            out.append("%s the levels read %s and %s" % (when, level_of(state, script, 301), level_of(state, script, 401)))
        state = relogin(state, script)
    return out


def contribution_faults(script):
    out = []
    state = joined(script)
    funds, own, merit = npc.joined_funds(state), manage.roster(state)[0][6], manage.own_merit(state)
    gold = state.wallet.get("gold", 0)
    flag, _ = one(state, script, "0x3846", struct.pack("<III", 3, 0, 0))
    if flag != 0:
        out.append("three wood were refused")
    flag, reply = one(state, script, "0x3846", struct.pack("<III", 3, 0, 0))
    if flag == 0 or text_of(reply) != npc.WOOD_OVER % 2:
        out.append("three wood over the day's two left were not refused: %r" % (reply,))
    if one(state, script, "0x3846", struct.pack("<III", 0, 1, 0))[0] == 0:
        out.append("stone was taken with none to give")
    for when in ("after the wood", "after a login"):
        if npc.joined_funds(state) != funds + 30 or manage.roster(state)[0][6] != own + 30:
            out.append("%s the funds %d and the own row %d, not %d and %d" % (
                when, npc.joined_funds(state), manage.roster(state)[0][6], funds + 30, own + 30))
        if manage.own_merit(state) != merit + 6:
            out.append("%s the merit is %d, not %d" % (when, manage.own_merit(state), merit + 6))
        if state.wallet.get("gold", 0) != gold:
            out.append("%s wood moved the wallet" % when)
        (_kind, _flag, limits), = answers(state, script, "0x382a")
        if struct.unpack_from("<III", limits, 0) != (2, 0, 100):
            out.append("%s the limits read %s" % (when, struct.unpack_from("<III", limits, 0)))
        state = relogin(state, script)
    return out


def member_faults(script):
    out = []
    state = joined(script)
    count = len(manage.roster(state))
    # The second applicant, offline.
    rook, rook_name = manage.APPLICANTS[1][:2]
    flag, reply = one(state, script, "0x3821", struct.pack("<I", rook))
    if flag != 0 or rook_name not in text_of(reply):
        out.append("%s's acceptance was refused: %r" % (rook_name, reply))
    if one(state, script, "0x3821", struct.pack("<I", rook))[0] == 0:
        out.append("%s was accepted twice" % rook_name)
    if one(state, script, "0x386a")[0] != 0:
        out.append("the refusal of the rest was refused")
    # Member 6 (position 3) promoted twice, to the vice commander's own
    # position; member 4, a recruit, cannot be demoted.
    garth, emric = manage.member(6), manage.member(4)
    for _ in range(2):
        if one(state, script, "0x380e", struct.pack("<I", garth[0]))[0] != 0:
            out.append("a promotion of Garth by the vice commander was refused")
    flag, reply = one(state, script, "0x3810", struct.pack("<I", emric[0]))
    if emric[4] != manage.LOWEST or flag == 0 or text_of(reply) != manage.BELOW_RECRUIT:
        out.append("a recruit's demotion was not refused: %r" % (reply,))
    for when in ("after the answers", "after a login"):
        members = manage.roster(state)
        if len(members) != count + 1 or members[-1][:2] != (rook, rook_name) or members[-1][4] != manage.LOWEST:
            out.append("%s the roster holds %d, its last %s" % (when, len(members), members[-1][:5]))
        (_k, _f, listed), = answers(state, script, "0x381f")
        if listed != struct.pack("<H", 0):
            out.append("%s applications are still listed" % when)
        if next(m[4] for m in members if m[0] == garth[0]) != 1:
            out.append("%s Garth's position is not 1" % when)
        state = relogin(state, script)
    return out


def declaration_faults(script):
    out = []
    state = joined(script)
    said = "Hold the bridge."
    for text, refused in (("", npc.DECLARATION_EMPTY), ("   ", npc.DECLARATION_EMPTY), ("x" * 201, npc.DECLARATION_LONG),
                          (said, None), ("y" * 200, None), (said, None)):
        encoded = game_server.encode_string(text)
        flag, reply = one(state, script, "0x38f8", b"\0" * 8 + encoded)
        if refused is not None and (flag == 0 or text_of(reply) != refused):
            out.append("the declaration %r was not refused: %r" % (text[:20], reply))
        if refused is None and (flag != 0 or text_of(reply) != text):
            out.append("the declaration %r was not kept: %r" % (text[:20], reply))
    for when in ("after the edits", "after a login"):
        flag, reply = one(state, script, "0x38fa", b"\0" * 8)
        if flag != 0 or text_of(reply) != said or reply[-1] != 1:
            out.append("%s the declaration reads %r" % (when, reply))
        # Every legion's preview answers here (the world picks by the id): Dawnwatch's.
        previews = answers(state, script, "0x3826", b"\0" * 8 + world_legion.LEGION_ID.to_bytes(8, "little"))
        preview = next(body for _k, _f, body in previews if text_of(body) == world_legion.NAME)
        if not preview.endswith(game_server.encode_string(said)):
            out.append("%s Dawnwatch's preview does not show it" % when)
        state = relogin(state, script)
    return out


def dawnwatch_as_shown(state, script):
    """(level, members, most) of Dawnwatch as its information window, its
    row on the legion list's first page and its preview show them."""
    shown = {}
    (_k, _f, body), = answers(state, script, "0x3824")
    at = game_server.body_string(body, 8)[1]
    shown["information"] = (body[at],) + struct.unpack_from("<2H", body, at + 2)
    # Every page answers here (the world picks by the number): the first.
    pages = answers(state, script, "0x3802", b"\0" * 8 + struct.pack("<H", 1))
    body = next(body for _k, _f, body in pages if struct.unpack_from("<H", body, 6)[0] == 1)
    at = 9
    for _ in range(body[8]):
        lid = struct.unpack_from("<Q", body, at)[0]
        at = game_server.body_string(body, at + 8)[1]
        name, at = game_server.body_string(body, at)
        if lid == world_legion.LEGION_ID:
            shown["list"] = (body[at],) + struct.unpack_from("<2H", body, at + 1)
        at += 1 + 4 + 1 + 4 + 1
    previews = answers(state, script, "0x3826", b"\0" * 8 + world_legion.LEGION_ID.to_bytes(8, "little"))
    body = next(body for _k, _f, body in previews if text_of(body) == world_legion.NAME)
    at = game_server.body_string(body, game_server.body_string(body, 0)[1])[1]
    shown["preview"] = (body[at],) + struct.unpack_from("<2H", body, at + 1)
    return shown


def numbers_faults(script):
    """Dawnwatch's level, members and most agree wherever a player reads
    them (Warden Hale's list once said 12 of 40 beside 62 of 80), and an
    accepted applicant is counted in each."""
    out = []
    state = joined(script)
    count = len(manage.roster(state))
    for when in ("as joined", "after an acceptance", "after a login"):
        shown = dawnwatch_as_shown(state, script)
        expected = (world_legion.LEVEL, count, world_legion.MOST)
        for where, numbers in sorted(shown.items()):
            if numbers != expected:
                out.append("%s Dawnwatch's %s shows level, members, most %s, not %s" % (when, where, numbers, expected))
        if len(shown) != 3:
            out.append("%s Dawnwatch shows in only %s" % (when, sorted(shown)))
        if when == "as joined":
            one(state, script, "0x3821", struct.pack("<I", manage.APPLICANTS[1][0]))
            count += 1
        else:
            state = relogin(state, script)
    return out


def main():
    script = world.world_script(1, still=True, legion=True, legion_manage=True, legion_npc=True)
    found = (skill_faults(script) + contribution_faults(script) + member_faults(script) + declaration_faults(script)
             + numbers_faults(script))
    return wd.printed(found, "Dawnwatch's skills, contributions, members and declaration stay as the player left them, "
                             "and its numbers agree wherever they show")


if __name__ == "__main__":
    sys.exit(main())
