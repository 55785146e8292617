// The battlefield's entry and end: the store learns that the player is in a
// battlefield, then the information panel (at the entry) or the result
// window (at the end) is shown through the panels' hooks. And the PvP
// notices, which only show the server's text.
#include "game/features/pvp/BattlefieldMessages.h"

#include "game/core/PvpHooks.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/PvpPanels.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// The panel is made (and listens) before the listeners hear the same 0x5c05.
void onEntered(NetPackage*) {
    pvppanels::showBattlefieldInfo(worldmessages::hud());
}

// The result window replaces the panel and hears the same 0x5c04 next.
void onOver(NetPackage*) {
    if (auto purge = PvpHooks::get().purgeBattlefieldInfo) purge();
    pvppanels::showBattlefieldResult(worldmessages::hud());
}

void onNotice(NetPackage* packet) { worldmessages::showServerText(packet, worldmessages::TextRule::Always); }

}  // namespace

namespace battlefield {

void registerMessages() {
    MessageHandlers::add(msg::kBattlefieldEntered, &onEntered, "BattlefieldFeature");
    MessageHandlers::add(msg::kBattlefieldOver, &onOver, "BattlefieldFeature");
    MessageHandlers::add(msg::kPvpNotice5c33, &onNotice, "BattlefieldFeature");
    MessageHandlers::add(msg::kPvpNotice5c35, &onNotice, "BattlefieldFeature");
}

}  // namespace battlefield
}  // namespace quorvel
