// The team's messages: the store's writers (game/core/UserDataWriters.cpp)
// keep the player's team and the robot-mate team through the installed team
// model before these run; what is left here is the voice HUD, whose channel
// follows the team. Without a model the messages are taken and ignored.
#include "game/features/social/TeamMessages.h"

#include "engine/platform/SGCommon.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/VoiceHud.h"

namespace quorvel {

namespace {

void onTeamMessage(NetPackage* packet) {
    const UserData* store = g_userData;
    if (store == nullptr) return;
    const uint16_t type = packet->getType();
    if (TeamModel::get() == nullptr) {
        sg2d::SGLogDebug("Team: no team model, message 0x%x ignored", unsigned(type));
        return;
    }
    switch (type) {
        case msg::kTeamCreated:
        case msg::kTeamRemoved:
            VoiceHud::refresh();
            return;
        case msg::kTeamMemberRemoved: {
            // Leaving oneself ends the team's channel.
            const uint32_t roleId = packet->readInt();
            if (packet->isValid() && roleId == store->getRoleId()) VoiceHud::refresh();
            return;
        }
        default:
            return;
    }
}

}  // namespace

namespace team {

void registerMessages() {
    const char* owner = "SocialFeature";
    MessageHandlers::add(msg::kTeamCreated, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamMemberAdded, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamMemberRemoved, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamRemoved, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamLeaderChanged, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamMemberHp, &onTeamMessage, owner);
    MessageHandlers::add(msg::kTeamMemberHpD02e, &onTeamMessage, owner);
    MessageHandlers::add(msg::kRobotMateAdded, &onTeamMessage, owner);
    MessageHandlers::add(msg::kRobotMateUpdated, &onTeamMessage, owner);
    MessageHandlers::add(msg::kRobotMateRemoved, &onTeamMessage, owner);
}

}  // namespace team
}  // namespace quorvel
