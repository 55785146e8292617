#include "game/core/UserDataWriters.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/BagReplies.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionRequests.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulSkillMessages.h"
#include "game/net/TaskListNotifify.h"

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

// The plain badge counters: the count alone, shown by whoever reads it.
void badgeCount(UserData& store, NetPackage* p) { (void)store.readBadgeCount(p); }

void storeFlag611e(UserData& store, NetPackage* p) {
    const uint8_t v = p->readByte();
    if (!p->isValid()) {
        sg2d::SGLogWarning("UserData: message 0x%x is short, ignored", unsigned(p->getType()));
        return;
    }
    store.setGroupFlag(0x61, v == 1 ? 1 : 0);
}

// The HUD button's highlight waits for the main HUD's buttons.
void hudHighlight5308(UserData& store, NetPackage*) { store.setGroupFlag(0x53, 1); }

// The trial's value, which also opens it; its switch off.
void trialValue(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint32_t v = p->readInt();
    if (!p->isValid()) return;
    store.setGroupValue6c(int32_t(v));
    store.setGroupFlag(0x6c, 1);
}

void trialOff(UserData& store, NetPackage* p) {
    if (p->getFlag() == 0) store.setGroupFlag(0x6c, 0);
}

// ---- The task list, the dungeons' entry switches and the activity
// highlight: each the store's record, shown by its feature's handler.

// Missions refer to bag items: the list waits for the bag. A damaged list
// is kept empty.
void taskList(UserData& store, NetPackage* p) {
    if (store.getPack1() == nullptr) return;
    TaskListNotifify* list = store.getTaskListNotify(true);
    if (list->decode(p)) list->sort();
}

// A whole batch of changes applies in place; a damaged one changes nothing.
void taskChanges(UserData& store, NetPackage* p) {
    auto* changes = new MissionChangeNotify();
    if (changes->decode(p)) store.getTaskListNotify(true)->applyChanges(changes);
    changes->release();
}

// The seal battle's (0x65) and the world boss's (0x69) switches; a flagged
// one is a refusal, which sets nothing.
template <int Group, uint8_t On>
void entrySwitch(UserData& store, NetPackage* p) {
    if (p->getFlag() == 0) store.setGroupFlag(Group, On);
}

void activityHighlight(UserData& store, NetPackage* p) {
    p->readByte();
    p->readInt();
    if (p->isValid()) store.setGroupFlag(0x3c, 1);
}

template <int Kind>
void pendingTip(UserData& store, NetPackage* p) { (void)store.addPendingTip(p, Kind); }

// ---- Replies only windows hear: written before any listener reads them,
// whichever window is open.

// The own legion as the state reply or its update names it.
template <class Reply>
void legionState(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    Reply r;
    if (!r.decode(p)) return;
    store.setOwnLegion(r.legionId, r.name, r.position, r.flags);
    if (r.hasLevel) store.setLegionLevel(r.level);
}

void legionCreated(UserData& store, NetPackage* p) {
    LCreateResponse r;
    if (!r.decode(p) || !r.success) return;
    store.setOwnLegion(r.legionId, r.name, r.position, r.flags);
    store.setLegionLevel(r.level);
}

void demesneUpgraded(UserData& store, NetPackage* p) {
    LUpdateDemesneResponse r;
    if (!r.decode(p) || !r.success) return;
    store.setLegionLevel(uint8_t(r.result));
}

void legionMissionPublished(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint8_t v = p->readByte();
    if (p->isValid()) store.setLegionMissionFlag(v);
}

// The shops' points: the second number is the points.
template <bool Arena>
void shopPoints(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    BagNumbersReply reply(p->getType(), 2);
    if (!reply.decode(p) || reply.numbers.size() < 2) return;
    const int32_t points = int32_t(reply.numbers[1]);
    if (Arena) {
        store.setArenaPoints(points);
    } else {
        store.setBattlefieldPoints(points);
    }
}

// The guide's blood-soul question is whether the player holds a card.
void bloodSoulInfo(UserData& store, NetPackage* p) {
    ReplyHolder<BloodSoulInfoResponse> info = decodeReply<BloodSoulInfoResponse>(p, BloodSoulInfoResponse::kTypeField);
    if (info) store.setBloodSoulHeld(!info->wornCards.empty() || !info->packCards.empty());
}

void divined(UserData& store, NetPackage* p) {
    ReplyHolder<DivineResultResponse> result = decodeReply<DivineResultResponse>(p, DivineResultResponse::kTypeField);
    if (result && !result->cards.empty()) store.setBloodSoulHeld(true);
}

// The soul slots opened raise the absorption limit, never lower it.
void soulSkills(UserData& store, NetPackage* p) {
    ReplyHolder<SoulSkillListResponse> list = decodeReply<SoulSkillListResponse>(p, SoulSkillListResponse::kTypeField);
    if (!list) return;
    const uint32_t opened = std::min<uint32_t>(list->openedSlots, UINT16_MAX);
    if (store.getSoulAbsorbLimit() < opened) store.setSoulAbsorbLimit(uint16_t(opened));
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
        {msg::kBadge272e, &badgeCount},
        {msg::kBadge3316, &badgeCount},
        {msg::kBadge332c, &badgeCount},
        {msg::kBadge3871, &badgeCount},
        {msg::kBadge3c10, &badgeCount},
        {msg::kBadge433a, &badgeCount},
        {msg::kBadge435d, &badgeCount},
        {msg::kBadge435e, &badgeCount},
        {msg::kBadge531d, &badgeCount},
        {msg::kBadge5609, &badgeCount},
        {msg::kBadge611d, &badgeCount},
        {msg::kBadge6204, &badgeCount},
        {msg::kBadge6d06, &badgeCount},
        {msg::kBadge7416, &badgeCount},
        {msg::kBadge742c, &badgeCount},
        {msg::kBadgeD06a, &badgeCount},
        {msg::kBadgeD06b, &badgeCount},
        {msg::kBadgeD06c, &badgeCount},
        {msg::kBadgeD070, &badgeCount},
        {msg::kStoreFlag611e, &storeFlag611e},
        {msg::kHudHighlight5308, &hudHighlight5308},
        {msg::kStoreValue6c51, &trialValue},
        {msg::kStoreFlag6c54, &trialOff},
        {msg::kStoreList6717, &pendingTip<1>},
        {msg::kStoreList7a09, &pendingTip<2>},
        {TaskListNotifify::kTypeField, &taskList},
        {MissionChangeNotify::kTypeField, &taskChanges},
        {msg::kStoreFlagOn6501, &entrySwitch<0x65, 1>},
        {msg::kStoreFlagOff6505, &entrySwitch<0x65, 0>},
        {msg::kStoreFlagOn6901, &entrySwitch<0x69, 1>},
        {msg::kStoreFlagOff6903, &entrySwitch<0x69, 0>},
        {msg::kHudHighlightValue, &activityHighlight},
        {msg::legion::kStateReply, &legionState<GetLegionsResponse>, true},
        {msg::legion::kStateUpdate, &legionState<LGetLegionUpdateResponse>, true},
        {msg::legion::kCreated, &legionCreated, true},
        {msg::legion::kDemesneUpgraded, &demesneUpgraded, true},
        {kMissionPublishReply, &legionMissionPublished, true},
        {msg::shop::kPointsReply, &shopPoints<false>, true},
        {msg::shop::kPointsChanged, &shopPoints<false>, true},
        {msg::shop::kArenaReply, &shopPoints<true>, true},
        {msg::shop::kArenaChanged, &shopPoints<true>, true},
        {BloodSoulInfoResponse::kTypeField, &bloodSoulInfo, true},
        {DivineResultResponse::kTypeField, &divined, true},
        {SoulSkillListResponse::kTypeField, &soulSkills, true},
    };
    return table;
}

}  // namespace userdatawriters
}  // namespace quorvel
