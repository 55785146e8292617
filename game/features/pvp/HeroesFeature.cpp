// The hall of heroes' start-up part: the frame by name (numbers: the start
// tab, 1 when missing), the result window (reply: its
// PKRobotResultResponse), the tracker's function target "PkRobotPrompt"
// (the HUD's hall-of-heroes entry, which opens no window of its own), and
// the bag's probe for an open result window.
#include "engine/platform/SGCommon.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/net/PKRobotMessages.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ResultWindowProbe.h"
#include "game/ui/hud/MailRepair.h"

namespace quorvel {

namespace {

constexpr const char* kPrompt = "PkRobotPrompt";

MenuController* openFrame(const MenuArgs& args) {
    const int64_t tab = args.number(0, PKRobotManage::kChallengeTab);
    return PKRobotManage::create(tab >= 0 && tab <= PKRobotManage::kDefendTab ? uint8_t(tab)
                                                                                 : uint8_t(PKRobotManage::kNoTab));
}

MenuController* openResult(const MenuArgs& args) {
    PKRobotResultResponse* result = args.replyAs<PKRobotResultResponse>(PKRobotResult::kName);
    return result != nullptr ? PKRobotResult::create(result) : nullptr;
}

MenuController* openPrompt(const MenuArgs&) {
    MailRepair::showPkRobotPrompt();
    return nullptr;
}

bool resultOpen() { return PKRobotResult::getInstance() != nullptr; }

}  // namespace

void registerHeroesFeature() {
    MenuOpeners::add(PKRobotManage::kName, &openFrame);
    MenuOpeners::add(PKRobotResult::kName, &openResult);
    MenuOpeners::add(kPrompt, &openPrompt);
    setResultWindowProbe(&resultOpen);
}

}  // namespace quorvel
