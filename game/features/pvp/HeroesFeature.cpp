// The hall of heroes' start-up part: the frame by name (numbers: the start
// tab, 1 when missing), the result window (reply: its
// PKRobotResultResponse), the tracker's function target "PkRobotPrompt"
// (the HUD's hall-of-heroes entry, which opens no window of its own), and
// the bag's probe for an open result window and the guide's robot buttons;
// and the fight's result push, which opens the result window.
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/ResultWindowProbe.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/guide/NewPlayerHelper.h"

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

// The guide names a robot's button on the challenge page's surface.
sg2d::SGNode* robotButton(ui::UESurfaceNode* surface, int group, int n) {
    auto* page = surface != nullptr ? dynamic_cast<PKRobotChallenge*>(surface->getParent()) : nullptr;
    return page != nullptr && page->getSurface() == surface ? page->getRobotButton(group, n) : nullptr;
}

// A fight's result, above what is open.
void onChallengeResult(NetPackage* packet) {
    ReplyHolder<PKRobotResultResponse> result = ui::waitedReply<PKRobotResultResponse>(
        packet, PKRobotResultResponse::kTypeField, "HeroesFeature", "hall-of-heroes result damaged, no window");
    if (!result) return;
    MenuArgs args;
    args.reply = result->toArgs();
    MenuOpeners::open(worldmessages::windows(), PKRobotResult::kName, args);
}

}  // namespace

void registerHeroesFeature() {
    MenuOpeners::add(PKRobotManage::kName, &openFrame);
    MenuOpeners::add(PKRobotResult::kName, &openResult);
    MenuOpeners::add(kPrompt, &openPrompt);
    setResultWindowProbe(&resultOpen);
    NewPlayerHelper::windows().robotButton = &robotButton;
    MessageHandlers::add(msg::kRobotChallengeResult, &onChallengeResult, "HeroesFeature");
}

}  // namespace quorvel
