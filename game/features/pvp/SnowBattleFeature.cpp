// The snow battle's start-up part: on its map (scene kind 16) the HUD
// builds the snow panel and the snowball pad; the snow battle's notice only
// shows the server's text.
#include "game/features/Features.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SnowBattleOffers.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/GameMenu.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SkillButton.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeSnowPanel() { return SnowBattleInfoUI::create(); }

void onNotice(NetPackage* packet) { worldmessages::showServerText(packet, worldmessages::TextRule::Always); }

}  // namespace

void registerSnowBattleFeature() {
    GameMenu::setScenePanelFactory(hud::kSnowBattleKind, &makeSnowPanel);
    MainUI::setSkillPadFactory(hud::kSnowBattleKind, &SBRightPad::createPad);
    MessageHandlers::add(msg::kSnowBattleNotice, &onNotice, "SnowBattleFeature");
    snowbattleoffers::registerMessages();
}

}  // namespace quorvel
