// The team's messages: which message drives which operation of the
// player's team and the robot-mate team, through the installed team model,
// and what the data store keeps afterwards. Without a team (or a model) the
// mate messages are taken and ignored.
#include "game/features/social/TeamMessages.h"

#include "engine/base/SGObject.h"
#include "engine/platform/SGCommon.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/VoiceHud.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void disband(UserData* store, TeamModel* model) {
    if (sg2d::SGObject* team = store->getTeam()) model->removeTeam(team);
    store->setTeam(nullptr);
    VoiceHud::refresh();
}

// The own player, as the world handing the message on has it.
User* ownPlayer() {
    GameWorld* world = GameWorld::dispatching();
    return world != nullptr ? world->getUser() : nullptr;
}

void onTeamMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return;
    const uint16_t type = packet->getType();
    TeamModel* model = TeamModel::get();
    if (model == nullptr) {
        sg2d::SGLogDebug("Team: no team model, message 0x%x ignored", unsigned(type));
        return;
    }
    sg2d::SGObject* team = store->getTeam();
    switch (type) {
        case msg::kTeamCreated: {
            // The old team goes only once the new one has been read.
            sg2d::SGObject* fresh = model->createTeam(packet);
            if (worldmessages::isShort(packet)) {
                if (fresh != nullptr) fresh->release();
                return;
            }
            store->setTeam(fresh);
            if (fresh != nullptr) model->teamStored(fresh);
            VoiceHud::refresh();
            return;
        }
        case msg::kTeamMemberAdded:
            if (team != nullptr) model->addTeamMate(team, packet);
            return;
        case msg::kTeamMemberRemoved: {
            const uint32_t roleId = packet->readInt();
            if (worldmessages::isShort(packet)) return;
            if (User* user = ownPlayer(); user != nullptr && int32_t(roleId) == user->getRoleId()) {
                disband(store, model);
            } else if (team != nullptr) {
                model->removeTeamMate(team, roleId);
            }
            return;
        }
        case msg::kTeamRemoved:
            disband(store, model);
            return;
        case msg::kTeamLeaderChanged: {
            if (team == nullptr) return;
            const uint32_t roleId = packet->readInt();
            if (!worldmessages::isShort(packet)) model->setLeader(team, roleId);
            return;
        }
        case msg::kTeamMemberHp:
        case msg::kTeamMemberHpD02e:
            if (team != nullptr) model->updateTeamMate(team, packet);
            return;
        case msg::kRobotMateAdded:
            if (store->getTeamExtra() == nullptr) store->setTeamExtra(model->createBotTeam());
            model->addBotMate(store->getTeamExtra(), packet);
            // A broken first mate leaves no robot team behind.
            if (model->isBotTeamEmpty(store->getTeamExtra())) store->setTeamExtra(nullptr);
            return;
        case msg::kRobotMateUpdated:
            if (sg2d::SGObject* bots = store->getTeamExtra()) model->updateBotMate(bots, packet);
            return;
        case msg::kRobotMateRemoved: {
            sg2d::SGObject* bots = store->getTeamExtra();
            if (bots == nullptr) return;
            uint8_t id[8] = {};
            packet->readUnitIdBytes(id);
            if (worldmessages::isShort(packet)) return;
            model->removeBotMate(bots, id);
            if (model->isBotTeamEmpty(bots)) store->setTeamExtra(nullptr);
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
