#include "game/core/UserDataWriters.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/core/UserData.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"

namespace quorvel {
namespace userdatawriters {

namespace {

// Scene kind on which the automatic fight runs without the HP prediction.
constexpr uint8_t kRestrictedScene = 1;
// The notice switches of the two badges.
constexpr int kNoticeMysteryShop = 1;
constexpr int kNoticeRunBusiness = 2;

void legionLevel(UserData& store, NetPackage* p) {
    const uint8_t level = p->readByte();
    if (p->isValid()) store.setLegionLevel(level);
}

void legionBattleResult(UserData& store, NetPackage* p) {
    LegionBattleResultResponse result;
    if (!result.decode(p)) return;
    const int32_t amount = result.historyAmount();
    if (amount >= 1) store.addLegionBattleValue(result.tx22Count, amount);
}

void unreadMail(UserData& store, NetPackage* p) {
    const uint16_t count = p->readShort();
    if (p->isValid()) store.setUnreadMailCount(count);
}

void manorRipe(UserData& store, NetPackage*) { store.setManorRipe(1); }

void avatarState(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint8_t state = p->readByte();
    if (p->isValid()) store.setAvatarState(state);
}

void avatarOpened(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint8_t state = p->readByte();
    (void)p->readString();
    if (p->isValid()) store.setAvatarState(state);
}

void avatarEntry(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint8_t on = p->readByte();
    if (p->isValid()) store.setStripFlagA(on == 1 ? 1 : 0);
}

void loginReward(UserData& store, NetPackage*) { store.setStripFlagB(1); }

void firstRechargeOffer(UserData& store, NetPackage* p) {
    const uint64_t seconds = p->readLong();
    if (p->isValid()) store.setFirstRechargeSeconds(seconds);
}

void firstRechargeOver(UserData& store, NetPackage*) { store.setFirstRechargeSeconds(0); }

void challengeGoals(UserData& store, NetPackage* p) { (void)store.readChallengeGoals(p); }

void dungeonAttempts(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint8_t left = p->readByte();
    const uint8_t total = p->readByte();
    if (!p->isValid()) return;
    store.setUndercityCountLeft(left);
    store.setUndercityCountTotal(total);
    store.setGroupFlag(0x43, 1);
}

void dungeonTickStart(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint32_t seconds = p->readInt();
    if (!p->isValid()) return;
    // Counting up; a value past int's range would read as "stop".
    store.startUndercityTick(int(std::min<uint32_t>(seconds, INT32_MAX)), 1);
}

// A refused answer, or the final result, ends the quiz.
void quizAnswer(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) store.setQuizFlag(0);
}

void quizResult(UserData& store, NetPackage* p) {
    if (p->getFlag() == 0) store.setQuizFlag(0);
}

void battlefieldEntered(UserData& store, NetPackage*) { store.setInBattlefield(1); }

// A refused arena entry means the player stands in a battlefield.
void arenaEntry(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) store.setInBattlefield(1);
}

void autoFightStarted(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    store.startOnHook(store.scene().sceneKind != kRestrictedScene ? 1 : 0);
}

void autoFightStopped(UserData& store, NetPackage* p) {
    const uint8_t resume = p->readByte();
    if (!p->isValid()) return;
    if (resume == 1) store.setOnHookQueryFlag(1);
    store.stopOnHook(0);
}

// The badge's count; the server's reset byte turns the player's "hide this
// notice" back off.
void mysteryShopBadge(UserData& store, NetPackage* p) {
    if (!store.readBadgeCount(p) || p->getFlag() != 0) return;
    if (store.getLastNoticeReset() == 1) store.setNoticeState(kNoticeMysteryShop, 0);
}

void tradingRunBadge(UserData& store, NetPackage* p) {
    if (!store.readBadgeCount(p) || p->getFlag() != 0) return;
    if (store.getForbiddenReason(false, false, false, false, false, false) != 0) return;
    if (store.getLastNoticeReset() == 1) store.setNoticeState(kNoticeRunBusiness, 0);
}

}  // namespace

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {msg::kLegionLevel, &legionLevel},
        {msg::kLegionBattleResult, &legionBattleResult},
        {msg::kUnreadMailCount, &unreadMail},
        {msg::kManorHarvestReady, &manorRipe},
        {msg::kAvatarState, &avatarState},
        {msg::kAvatarOpened, &avatarOpened},
        {msg::kStripIconFlag, &avatarEntry},
        {msg::kLoginRewardReady, &loginReward},
        {msg::kStripTimedIcon, &firstRechargeOffer},
        {msg::kStripTimedIconCleared, &firstRechargeOver},
        {msg::kChallengeGoalUpdate, &challengeGoals},
        {msg::kDungeonAttempts, &dungeonAttempts},
        {msg::kDungeonTickStart, &dungeonTickStart},
        {msg::kQuizReply6f01, &quizAnswer},
        {msg::kQuizReply6f04, &quizAnswer},
        {msg::kQuizResult, &quizResult},
        {msg::kBattlefieldEntered, &battlefieldEntered},
        {msg::kArenaEntryNotice, &arenaEntry},
        {msg::kAutoFightStarted, &autoFightStarted},
        {msg::kAutoFightStopped, &autoFightStopped},
        {msg::kBadge7b08, &mysteryShopBadge},
        {msg::kBadgeD087, &tradingRunBadge},
    };
    return table;
}

}  // namespace userdatawriters
}  // namespace quorvel
