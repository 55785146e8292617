/*
 * Receives score sheets and holds at most one of each kind until the world's step has counted the
 * delay, then hands it to the result window by name. Each slot owns a reference, which is either
 * passed to the window's arguments or released when a newer sheet or the world's exit displaces
 * it. The timer is common to both slots.
 */
#include "game/features/dungeons/DungeonScoreMessages.h"

#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

using worldmessages::isShort;

constexpr const char* kOwner = "DungeonsFeature";
constexpr int kDungeonClearedEffect = 5;
constexpr uint8_t kDungeonMapKind = 1;
constexpr float kResultDelay = 4.0f;

// Owned, one a kind.
UnderCityScoreResponse* s_pending[2] = {nullptr, nullptr};
float s_timer = 0;

void playEffect(int kind) {
    if (GameMenu* menu = worldmessages::hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
        menu->getEffectCartoon()->play(kind);
    }
}

// A score decoded or nothing; the packet's failure is logged by the decoder.
UnderCityScoreResponse* decodeScore(NetPackage* packet, bool shortForm) {
    // The holder frees the sheet when decoding fails; release() hands the reference to the caller.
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

// The leading byte is read for both kinds, as the sheet's own fields follow it, but only a
// dungeon's sheet looks at its value. A tower's sheet plays the effect and waits on whatever map
// the player is.
void onScore(NetPackage* packet, bool second) {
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
    // Decoded before the slot is touched, so a failure keeps the waiting sheet and its timer.
    UnderCityScoreResponse* next = decodeScore(packet, second);
    if (next == nullptr) return;
    const int kind = second ? 1 : 0;
    if (s_pending[kind] != nullptr) s_pending[kind]->release();
    s_pending[kind] = next;
    // A new sheet of either kind starts the shared delay over, also for the other one waiting.
    s_timer = 0;
}

void onDungeonScore(NetPackage* packet) { onScore(packet, false); }

void onTowerScore(NetPackage* packet) { onScore(packet, true); }

// The world's step: the shared timer runs once for each sheet that waits.
void step(float dt) {
    for (int kind = 0; kind < 2; ++kind) {
        UnderCityScoreResponse*& result = s_pending[kind];
        if (result == nullptr) continue;
        s_timer += dt;
        if (s_timer > kResultDelay) {
            UnderCityScoreResponse* due = result;
            // The slot is emptied before the window opens, because openResult takes over the
            // reference; left in place, it would be opened or released a second time.
            result = nullptr;
            s_timer = 0;
            openResult(due, kind);
        }
    }
}

void clear() {
    // Bound by reference, so that the null is written to the slot itself and a later sheet does
    // not release a freed one.
    for (UnderCityScoreResponse*& result : s_pending) {
        if (result != nullptr) result->release();
        result = nullptr;
    }
    s_timer = 0;
}

}  // namespace

namespace dungeonscores {

void registerMessages() {
    MessageHandlers::add(UnderCityScoreResponse::kTypeField, &onDungeonScore, kOwner);
    MessageHandlers::add(msg::kDungeonScore4338, &onTowerScore, kOwner);
    GameWorld::addStepHook(&step);
    GameWorld::addExitHook(&clear);
}

// The pointer is only lent: it holds until the sheet is opened, replaced or cleared.
UnderCityScoreResponse* pending(int kind) { return kind == 0 || kind == 1 ? s_pending[kind] : nullptr; }

}  // namespace dungeonscores
}  // namespace quorvel
