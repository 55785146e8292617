#!/usr/bin/env python3
"""Moves readers and seeders of the data store's grouped fields to the records.

The store (game/core/UserData.h) keeps its state in records (role, scene,
legion, money) behind const accessors. This rewrites, across game/, app/,
tests/ and bench/:

  READS   store->level            ->  store->role().level
  WRITES  (tests, bench)          ->  quorvel::UserDataSeed::role(store).level = 3;
          (game, app) to a setter ->  store->setVipLevel(v);

A "store" is g_userData or a name the file declares with the type UserData
(UserData* store, const UserData& user, UserData data;). A name the file also
declares with another type is left alone (the compiler then names the line).
Safe to run again: rewritten lines no longer match.

  scripts/userdata-accessors.py            # rewrite in place, list the files
  scripts/userdata-accessors.py --check    # list what would change, exit 1 if any
"""
import os
import re
import sys

GROUPS = {
    "role": """weaponValue appearance particleIds particleWheres name gender nation profession level exp expMax
        hp maxHp mp maxMp moveSpeed walkSpeedFactor roleValue4 soulPoints soulMax horseId rideOffset titleValue
        titleText roleByte equipCount equipParts equipValues equipDisplays quickSlotCount soulSkillEnabled
        settingValue voiceMaxSeconds roleRank""".split(),
    "scene": """ownUnitId position direction miniMapHidden useSingleUser sceneKind mapId mapResourceId musicId
        mapName neighbourCount neighbours preloadCount preloadKeys preloadActors extraPairCount extraPairsA
        extraPairsB mapFlag ridingAllowed""".split(),
    "legion": "legionId legionName legionPosition legionFlags legionLevel legionBattleValues".split(),
    "money": "gold diamond coupons thirdCurrency battlefieldPoints arenaPoints vipLevel".split(),
    "travel": """goToMapId goToX goToY autoRunTask autoRunValue worldMapOpen pendingTargetId keptAutoRunListener
        worldRunPending worldRunTarget""".split(),
    "notices": """unreadMailCount manorRipe rewardNotice equipWearStates stripFlagA stripFlagB firstRechargeSeconds
        skillArrowVisible stripHintVisible soulButtonShown groupFlags groupValue6c undercityCountLeft
        undercityCountTotal pendingTips noticeStates lastNoticeReset taskTeamShown hudCounter hudBlinkA
        hudBlinkB""".split(),
    "sceneFlags": """pkMapAllowed pvpConfirm inBattlefield inArena worldBossFlag endlessTrialFlag endlessTrialValue
        quizFlag sealBattleFlag kind12Entered caravanReturn sceneFlagA forcedDisplayLevel displayLevelForced
        musicSuppressed mapLayerFlag sceneEnterFlagA sceneEnterFlagB dungeonState popupFlag dungeonValue
        dungeonMode dungeonModeValue towerProgress singlePlayerFlag""".split(),
    "session": """roleId singleMode tutorialTried enterTime roleOption avatarState guideTags guideRepeatFlag
        guideFlagA guideFlagB onHookQueryFlag legionMissionFlag""".split(),
    "progress": """challengeGoals challengeGoalsReady challengeGoalsChanged soulAbsorbRecords soulAbsorbCount
        bloodSoulHeld soulAbsorbLimit""".split(),
}
RECORD_OF = {f: rec for rec, fields in GROUPS.items() for f in fields}

# The game's writers of a record field, where one statement sets it.
GAME_SETTERS = {
    "vipLevel": "setVipLevel",
    "thirdCurrency": "setThirdCurrency",
    "coupons": "setCoupons",
    "battlefieldPoints": "setBattlefieldPoints",
    "arenaPoints": "setArenaPoints",
    "legionLevel": "setLegionLevel",
    "worldMapOpen": "setWorldMapOpen",
    "pendingTargetId": "setPendingTargetId",
    "keptAutoRunListener": "setKeptAutoRunListener",
    "unreadMailCount": "setUnreadMailCount",
    "manorRipe": "setManorRipe",
    "rewardNotice": "setRewardNotice",
    "stripFlagA": "setStripFlagA",
    "stripFlagB": "setStripFlagB",
    "firstRechargeSeconds": "setFirstRechargeSeconds",
    "skillArrowVisible": "setSkillArrowVisible",
    "stripHintVisible": "setStripHintVisible",
    "soulButtonShown": "setSoulButtonShown",
    "groupValue6c": "setGroupValue6c",
    "undercityCountLeft": "setUndercityCountLeft",
    "undercityCountTotal": "setUndercityCountTotal",
    "taskTeamShown": "setTaskTeamShown",
    "hudCounter": "setHudCounter",
    "hudBlinkA": "setHudBlinkA",
    "hudBlinkB": "setHudBlinkB",
    "inBattlefield": "setInBattlefield",
    "inArena": "setInArena",
    "worldBossFlag": "setWorldBossFlag",
    "endlessTrialFlag": "setEndlessTrialFlag",
    "endlessTrialValue": "setEndlessTrialValue",
    "quizFlag": "setQuizFlag",
    "sealBattleFlag": "setSealBattleFlag",
    "kind12Entered": "setKind12Entered",
    "caravanReturn": "setCaravanReturn",
    "dungeonState": "setDungeonState",
    "dungeonMode": "setDungeonMode",
    "dungeonModeValue": "setDungeonModeValue",
    "towerProgress": "setTowerProgress",
    "singlePlayerFlag": "setSinglePlayerFlag",
    "roleId": "setRoleId",
    "singleMode": "setSingleMode",
    "tutorialTried": "setTutorialTried",
    "enterTime": "setEnterTime",
    "roleOption": "setRoleOption",
    "avatarState": "setAvatarState",
    "guideTags": "setGuideTags",
    "guideRepeatFlag": "setGuideRepeatFlag",
    "guideFlagA": "setGuideFlagA",
    "guideFlagB": "setGuideFlagB",
    "onHookQueryFlag": "setOnHookQueryFlag",
    "legionMissionFlag": "setLegionMissionFlag",
    "challengeGoalsReady": "setChallengeGoalsReady",
    "challengeGoalsChanged": "setChallengeGoalsChanged",
    "soulAbsorbLimit": "setSoulAbsorbLimit",
}
# The same for one element of an array field: store->groupFlags[i] = v.
GAME_INDEX_SETTERS = {
    "groupFlags": "setGroupFlag",
    "equipWearStates": "setEquipWearState",
}
# Reads that have a getter of their own (the record holds an optional).
GETTER_READS = {"ownUnitId": "getOwnUnitId()"}
# Fields the store keeps to itself, each read through its getter.
PRIVATE_READS = {"partsPrompt": "getPartsPrompt()", "missingParts": "getMissingParts()",
                 "protectionAI": "getProtectionAI()", "onHookAI": "getOnHookAI()"}

ROOTS = ["game", "app", "tests", "bench"]
SKIP = {
    "game/core/UserData.h",
    "game/core/UserData.cpp",
    "game/core/UserDataOnHook.cpp",
    "tests/support/game/UserDataSeed.h",
}
SEED_INCLUDE = '#include "tests/support/game/UserDataSeed.h"'

FIELD_ALT = "|".join(sorted(list(RECORD_OF) + list(PRIVATE_READS), key=len, reverse=True))
WRITE_AFTER = re.compile(
    r"^((?:\[[^\]\n]*\])*(?:(?:\.|->)\w+(?:\[[^\]\n]*\])*)*)"
    r"\s*(?:(?:[-+*/|&^]|<<|>>)?=(?!=)|\+\+|--|\.(?:push_back|emplace_back|clear|insert|erase|assign|resize|swap|emplace)\()"
)
# ++x, --x, and a loop that binds a writable reference: for (T& v : x)
WRITE_BEFORE = re.compile(r"(?:(?:\+\+|--)\s*|for\s*\((?!\s*const\b)[^:;()]*&\s*\w+\s*:\s*)$")
OTHER_DECL = (r"\b(?!UserData\b|return\b|const\b|delete\b|new\b)([A-Z]\w*|auto)\b(?:<[^;()]*>)?"
              r"(?:\s+|\s*[*&]\s*)(?:const\s+)?\b{name}\b\s*[;,)=({{\[]")


def aliases_of(text):
    names = {"g_userData"}
    for m in re.finditer(r"\bUserData\s*(?:const\s*)?[*&]\s*(?:const\s*)?(\w+)", text):
        names.add(m.group(1))
    for m in re.finditer(r"\bUserData\s+(\w+)\s*[;{(=,)]", text):
        names.add(m.group(1))
    for m in re.finditer(r"\bUserData\s*>\s*(\w+)\s*[;{(=]", text):  # std::unique_ptr<UserData> store(...)
        names.add(m.group(1))
    names.discard("const")
    keep = {"g_userData"}
    for n in names - {"g_userData"}:
        if not re.search(OTHER_DECL.format(name=re.escape(n)), text):
            keep.add(n)
    return keep


def rewrite(path, text):
    is_seedable = path.startswith("tests/") or path.startswith("bench/")
    alias_alt = "|".join(sorted((re.escape(a) for a in aliases_of(text)), key=len, reverse=True))
    pat = re.compile(
        r"(?P<obj>(?<![\w.>:])(?:\w+::)*(?:\w+(?:->|\.))*?\b(?:" + alias_alt + r"))"
        r"(?P<op>->|\.)(?P<field>" + FIELD_ALT + r")\b(?!\s*\()"
    )
    out = []
    pos = 0
    used_seed = False
    for m in pat.finditer(text):
        if m.start() < pos:
            continue  # inside a statement a setter call took whole; the next pass reads it
        field = m.group("field")
        obj, op = m.group("obj"), m.group("op")
        after = text[m.end():]
        if field in PRIVATE_READS:
            line_start = text.rfind("\n", 0, m.start()) + 1
            written = WRITE_AFTER.match(after) or WRITE_BEFORE.search(text[line_start:m.start()])
            out.append(text[pos:m.start()])
            if written and (path.startswith("tests/") or path.startswith("bench/")):
                out.append("quorvel::UserDataSeed::%s(%s)" % (field, obj))
                used_seed = True
            else:  # a write in the game fails to compile: it has no setter
                out.append("%s%s%s" % (obj, op, PRIVATE_READS[field]))
            pos = m.end()
            continue
        rec = RECORD_OF[field]
        line_start = text.rfind("\n", 0, m.start()) + 1
        before = text[line_start:m.start()]
        wa = WRITE_AFTER.match(after)
        is_write = bool(wa) or bool(WRITE_BEFORE.search(before))
        if is_write and is_seedable:
            repl = "quorvel::UserDataSeed::%s(%s).%s" % (rec, obj, field)
            used_seed = True
        elif is_write and field in GAME_INDEX_SETTERS and re.match(r"\[([^\]\n]*)\]\s*=(?!=)\s*([^;]*);", after):
            stmt = re.match(r"\[([^\]\n]*)\]\s*=(?!=)\s*([^;]*);", after)
            out.append(text[pos:m.start()])
            out.append("%s%s%s(%s, %s);" % (obj, op, GAME_INDEX_SETTERS[field], stmt.group(1).strip(),
                                              stmt.group(2).strip()))
            pos = m.end() + stmt.end()
            continue
        elif is_write and field in GAME_SETTERS and wa and wa.group(1) == "":
            stmt = re.match(r"\s*=\s*([^;]*);", after)
            if stmt is None:
                repl = "%s%s%s().%s" % (obj, op, rec, field)
            else:
                out.append(text[pos:m.start()])
                out.append("%s%s%s(%s);" % (obj, op, GAME_SETTERS[field], stmt.group(1).strip()))
                pos = m.end() + stmt.end()
                continue
        elif not is_write and field in GETTER_READS and not after.startswith("->") and not after.startswith("."):
            repl = "%s%s%s" % (obj, op, GETTER_READS[field])
        else:
            repl = "%s%s%s().%s" % (obj, op, rec, field)
        out.append(text[pos:m.start()])
        out.append(repl)
        pos = m.end()
    out.append(text[pos:])
    new = "".join(out)
    if used_seed and SEED_INCLUDE not in new:
        incs = list(re.finditer(r'^#include "[^"]+"\n', new, re.M))
        if incs:
            at = incs[-1].end()
            new = new[:at] + SEED_INCLUDE + "\n" + new[at:]
        else:
            new = SEED_INCLUDE + "\n" + new
    return new


def main():
    check = "--check" in sys.argv[1:]
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    os.chdir(top)
    changed = []
    for root in ROOTS:
        for dirpath, _, files in os.walk(root):
            for f in sorted(files):
                if not f.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, f)
                if path in SKIP:
                    continue
                with open(path, encoding="utf-8") as fh:
                    text = fh.read()
                if "UserData" not in text and "g_userData" not in text:
                    continue
                new = text
                for _ in range(3):
                    again = rewrite(path, new)
                    if again == new:
                        break
                    new = again
                if new != text:
                    changed.append(path)
                    if not check:
                        with open(path, "w", encoding="utf-8") as fh:
                            fh.write(new)
    for path in changed:
        print(path)
    return 1 if (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
