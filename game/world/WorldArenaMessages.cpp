// The dungeon's score sheets (held by the world until their delay ends), the
// server's announcement and the death and notice windows; and the delayed
// opening of the dungeon results. The score sheets open by name with their
// decoded reply. The battlefield's, the avatar's, the sacrifice question's
// and the card reward's messages are their features'.
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/ArenaMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::hud;
using worldmessages::isShort;

constexpr int kDungeonClearedEffect = 5;
constexpr uint8_t kDungeonMapKind = 1;
constexpr float kResultDelay = 4.0f;

void playEffect(int kind) {
    if (GameMenu* menu = hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
        menu->getEffectCartoon()->play(kind);
    }
}

// A score decoded or nothing; the packet's failure is logged by the decoder.
UnderCityScoreResponse* decodeScore(NetPackage* packet, bool shortForm) {
    ReplyHolder<UnderCityScoreResponse> score(new UnderCityScoreResponse());
    score->towerScore = shortForm;
    if (!score->decode(packet)) return nullptr;
    return score.release();
}

// Takes the score's reference; mode 0 a dungeon's, 1 a tower floor's.
void openResult(UnderCityScoreResponse* score, int mode) {
    MenuArgs args({mode});
    args.reply = MenuArgs::holdReply(score);
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kUnderCityResult, args, 0);
}

}  // namespace

bool GameWorld::onArenaMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kAnnouncement: {
            const std::string text = packet->readString();
            if (isShort(packet) || text.empty()) return true;
            if (GameMenu* hud = GameScene::getInstance() != nullptr ? GameScene::getInstance()->getGameMenu() : nullptr) {
                hud->showPost(text);
            }
            return true;
        }
        case UnderCityScoreResponse::kTypeField: onDungeonScore(packet, false); return true;
        case msg::kDungeonScore4338: onDungeonScore(packet, true); return true;
        case msg::kDeathWindow: {
            const uint32_t a = packet->readInt();
            const uint32_t b = packet->readInt();
            const uint32_t c = packet->readInt();
            const uint32_t d = packet->readInt();
            const uint8_t e = packet->readByte();
            const std::string s = packet->readString();
            if (isShort(packet)) return true;
            showDeathWindow(int(a), int(b), int(c), int(d), std::string(), std::string(), 0, e, s, int(a));
            return true;
        }
        case msg::kNoticeWindow: {
            const uint32_t a = packet->readInt();
            const std::string s1 = packet->readString();
            const uint16_t b = packet->readShort();
            const uint8_t c = packet->readByte();
            const std::string s2 = packet->readString();
            if (isShort(packet)) return true;
            showDeathWindow(int(a), b, 0, 0, s1, std::string(), 0, c, s2, int(a));
            return true;
        }
        default:
            return false;
    }
}

void GameWorld::onDungeonScore(NetPackage* packet, bool second) {
    const uint8_t cleared = packet->readByte();
    if (isShort(packet)) return;
    if (second) {
        playEffect(kDungeonClearedEffect);
    } else if (g_userData == nullptr || g_userData->scene().sceneKind != kDungeonMapKind) {
        if (UnderCityScoreResponse* score = decodeScore(packet, false)) openResult(score, 0);
        return;
    } else if (cleared == 1) {
        playEffect(kDungeonClearedEffect);
    }
    // A new sheet replaces (and frees) the one of its kind that still waits;
    // a damaged one leaves it waiting.
    UnderCityScoreResponse* next = decodeScore(packet, second);
    if (next == nullptr) return;
    const int kind = second ? 1 : 0;
    if (pendingResults[kind] != nullptr) pendingResults[kind]->release();
    pendingResults[kind] = next;
    pendingResultTimer = 0;
}

void GameWorld::stepPendingResults(float dt) {
    for (int kind = 0; kind < 2; ++kind) {
        UnderCityScoreResponse*& result = pendingResults[kind];
        if (result == nullptr) continue;
        pendingResultTimer += dt;
        if (pendingResultTimer > kResultDelay) {
            UnderCityScoreResponse* due = result;
            result = nullptr;
            pendingResultTimer = 0;
            openResult(due, kind);
        }
    }
}

void GameWorld::clearPendingResults() {
    for (UnderCityScoreResponse*& result : pendingResults) {
        if (result != nullptr) result->release();
        result = nullptr;
    }
    pendingResultTimer = 0;
}

}  // namespace quorvel
