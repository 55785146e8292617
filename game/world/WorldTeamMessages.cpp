// The world's team rows: which message drives which operation of the
// player's team and the robot-mate team, through the social feature's
// installed model, and what the data store keeps afterwards. Without a
// team (or a model) the mate messages are taken and ignored.
#include "engine/base/SGObject.h"
#include "engine/platform/SGCommon.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/VoiceHud.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

// The model gets the team while the store still has it; the store lets go afterwards. With no team
// stored, the store is still cleared and the voice display refreshed, so a repeated call does no
// harm.
void disband(UserData* store, TeamModel* model) {
    if (sg2d::SGObject* team = store->getTeam()) model->removeTeam(team);
    store->setTeam(nullptr);
    VoiceHud::refresh();
}

}  // namespace

bool GameWorld::onTeamMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return false;
    const uint16_t type = packet->getType();
    // This first switch only sorts. Foreign types return false before the model is asked for,
    // while a team message without a model still counts as taken and returns true. A new team
    // message must be added here and in the switch below.
    switch (type) {
        case msg::kTeamCreated: case msg::kTeamMemberAdded: case msg::kTeamMemberRemoved: case msg::kTeamRemoved:
        case msg::kTeamLeaderChanged: case msg::kTeamMemberHp: case msg::kTeamMemberHpD02e:
        case msg::kRobotMateAdded: case msg::kRobotMateUpdated: case msg::kRobotMateRemoved:
            break;
        default:
            return false;
    }
    TeamModel* model = TeamModel::get();
    if (model == nullptr) {
        sg2d::SGLogDebug("GameWorld: no team model, message 0x%x ignored", unsigned(type));
        return true;
    }
    sg2d::SGObject* team = store->getTeam();
    switch (type) {
        case msg::kTeamCreated: {
            // The old team goes only once the new one has been read.
            sg2d::SGObject* fresh = model->createTeam(packet);
            // The length can be judged only after createTeam has read the body. On a short one the
            // new team is released here and the stored team stays untouched.
            if (worldmessages::isShort(packet)) {
                if (fresh != nullptr) fresh->release();
                return true;
            }
            store->setTeam(fresh);
            if (fresh != nullptr) model->teamStored(fresh);
            VoiceHud::refresh();
            return true;
        }
        case msg::kTeamMemberAdded:
            if (team != nullptr) model->addTeamMate(team, packet);
            return true;
        case msg::kTeamMemberRemoved: {
            const uint32_t roleId = packet->readInt();
            if (worldmessages::isShort(packet)) return true;
            // When the removed role is the own player, the whole team goes, not just one mate. The
            // id arrives unsigned and is cast to match the signed role id.
            if (user != nullptr && int32_t(roleId) == user->getRoleId()) {
                disband(store, model);
            } else if (team != nullptr) {
                model->removeTeamMate(team, roleId);
            }
            return true;
        }
        case msg::kTeamRemoved:
            disband(store, model);
            return true;
        case msg::kTeamLeaderChanged: {
            if (team == nullptr) return true;
            const uint32_t roleId = packet->readInt();
            // The id is read first and checked afterwards, so a short message leaves the leader as
            // it was.
            if (!worldmessages::isShort(packet)) model->setLeader(team, roleId);
            return true;
        }
        case msg::kTeamMemberHp:
        case msg::kTeamMemberHpD02e:
            if (team != nullptr) model->updateTeamMate(team, packet);
            return true;
        case msg::kRobotMateAdded:
            // The robot team is made when its first mate arrives; later mates join the same one.
            if (store->getTeamExtra() == nullptr) store->setTeamExtra(model->createBotTeam());
            model->addBotMate(store->getTeamExtra(), packet);
            // A broken first mate leaves no robot team behind.
            if (model->isBotTeamEmpty(store->getTeamExtra())) store->setTeamExtra(nullptr);
            return true;
        case msg::kRobotMateUpdated:
            if (sg2d::SGObject* bots = store->getTeamExtra()) model->updateBotMate(bots, packet);
            return true;
        case msg::kRobotMateRemoved: {
            sg2d::SGObject* bots = store->getTeamExtra();
            if (bots == nullptr) return true;
            // The id starts as zeros and is used only after the length check, so a short message
            // removes nobody.
            uint8_t id[8] = {};
            packet->readUnitIdBytes(id);
            if (worldmessages::isShort(packet)) return true;
            model->removeBotMate(bots, id);
            // Once the last mate has gone, the store drops the robot team, and the next added mate
            // starts a new one.
            if (model->isBotTeamEmpty(bots)) store->setTeamExtra(nullptr);
            return true;
        }
        default:
            return true;
    }
}

}  // namespace quorvel
