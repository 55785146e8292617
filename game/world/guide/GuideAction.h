// One parsed word of a guide step's action list, and the numbers of the
// action keywords. Codes 13 to 20 and 22 are also the numbers of the game
// events that resume the waiting actions; a matched wait is rewritten to
// kResumed (completes) or kFailed (ends the guide).
//
//   GuideAction a = guide::parseActionWord("create:renwu/ui_renwu.gui.xml,js,arrow", step, aliases);
//   if (a.type == GuideAction::kCreate) ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

struct GuideAction {
    enum Type : int32_t {
        kNone = 0,
        kDestroy = 1,
        kForce = 2,
        kUnforce = 3,
        kCreate = 4,
        kCleanEffect = 6,
        kDestroyWithoutEffect = 7,
        kDarken = 8,
        kUndarken = 9,
        kUnvisibleTasklist = 10,
        kVisibleTasklist = 11,
        kAutorun = 12,
        kWaitFind = 13,
        kWaitMissionChange = 14,
        kWaitSoulSkillIn = 15,
        kWaitCloseGui = 16,
        kWaitCreateGui = 17,
        kWaitProgamNext = 18,
        kWaitDataSuccess = 19,
        kWaitFinish = 20,
        kWaitAllChecked = 21,
        kWaitMissionAccept = 22,
        kAutoCamera = 23,
        kSleep = 24,
        kImprovePriority = 25,
        kStaticCamera = 26,
        kSelectMail = 27,
        kGoto = 28,
        kIf = 29,
        kNif = 30,
        kExit = 31,
        kResumed = 33,
        kFailed = 34,
        kEnable = 35,
        kDisable = 36,
        kCleanArrowAndTextBox = 37,
        kReturn = 38,
        kSetViewPort = 39,
        kExitTime = 40,
    };

    int32_t type = kNone;
    uint8_t done = 0;
    uint8_t forceRecreate = 0;
    int16_t step = 0;
    std::vector<std::string> args;

    // The argument at i, empty text when missing.
    const std::string& arg(size_t i) const;
    // Codes 13 to 22: the actions that wait for an event.
    static bool isWait(int32_t type) { return type >= kWaitFind && type <= kWaitMissionAccept; }
};

// The code of an action keyword (exact, case-sensitive); 0 when unknown.
int32_t guideActionType(const std::string& keyword);

}  // namespace quorvel
