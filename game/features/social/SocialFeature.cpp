// The social feature's start-up part: the team models the world drives,
// the nearby-players page of the social frame, and what the voice settings
// reset.
#include <cstring>

#include "game/core/TeamModel.h"
#include "game/features/Features.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/social/CNEAR.h"
#include "game/features/social/ChatVoice.h"
#include "game/features/social/Team.h"
#include "game/features/social/VoiceChain.h"
#include "game/features/social/VoiceSetting.h"
#include "game/net/NetPackage.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

class SocialTeamModel : public TeamModel {
public:
    sg2d::SGObject* createTeam(NetPackage* packet) override {
        auto* team = new Team();
        team->createTeam(packet);
        return team;
    }
    void addTeamMate(sg2d::SGObject* team, NetPackage* packet) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->addTeamMate(packet);
    }
    void removeTeamMate(sg2d::SGObject* team, uint32_t roleId) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->removeTeamMate(roleId);
    }
    void removeTeam(sg2d::SGObject* team) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->removeTeam();
    }
    void setLeader(sg2d::SGObject* team, uint32_t roleId) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->setLeader(roleId);
    }
    void updateTeamMate(sg2d::SGObject* team, NetPackage* packet) override {
        if (Team* t = dynamic_cast<Team*>(team)) t->updateTeamMate(packet);
    }
    uint32_t getLeaderId(sg2d::SGObject* team) override {
        Team* t = dynamic_cast<Team*>(team);
        return t != nullptr ? t->getLeaderId() : 0;
    }
    int getMateCount(sg2d::SGObject* team) override {
        Team* t = dynamic_cast<Team*>(team);
        return t != nullptr ? t->getMateCount() : 0;
    }
    sg2d::SGObject* createBotTeam() override { return new BotTeam(); }
    void addBotMate(sg2d::SGObject* botTeam, NetPackage* packet) override {
        auto* mate = new BotTeamMate();
        mate->read(packet);
        BotTeam* bots = dynamic_cast<BotTeam*>(botTeam);
        if (!packet->isValid() || bots == nullptr) {
            delete mate;
            return;
        }
        bots->addMate(mate);
    }
    void updateBotMate(sg2d::SGObject* botTeam, NetPackage* packet) override {
        if (BotTeam* b = dynamic_cast<BotTeam*>(botTeam)) b->updateMate(packet);
    }
    void removeBotMate(sg2d::SGObject* botTeam, const uint8_t unitId[8]) override {
        if (BotTeam* b = dynamic_cast<BotTeam*>(botTeam)) b->removeMate(unitId);
    }
    bool isBotTeamEmpty(sg2d::SGObject* botTeam) override {
        BotTeam* b = dynamic_cast<BotTeam*>(botTeam);
        return b == nullptr || b->isEmpty();
    }
};

MenuController* openNearby(const MenuArgs&) { return CNEAR::create(); }

void restartAutoPlayback() {
    ChatRoomUI* window = ChatRoomUI::getInstance();
    if (ChatVoice* voice = window != nullptr ? window->getVoice() : nullptr) voice->clearAutoVoice();
    VoiceChain::get()->stopAndClearQueue();
    VoiceChain::get()->clearPendingFiles();
}

}  // namespace

void registerSocialFeature() {
    static SocialTeamModel model;
    TeamModel::install(&model);
    MenuOpeners::add(MenuOpeners::kNearby, &openNearby);
    VoiceSetting::setPlaybackReset(&restartAutoPlayback);
}

}  // namespace quorvel
