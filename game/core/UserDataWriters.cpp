#include "game/core/UserDataWriters.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/base/SGObject.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/BagReplies.h"
#include "game/net/BloodSoulMessages.h"
#include "game/net/CaravanMessages.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionBattleMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/MailMessages.h"
#include "game/net/ManorMessages.h"
#include "game/net/ManorViewReplies.h"
#include "game/net/MessageTypes.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionRequests.h"
#include "game/net/MySteryShopResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PlayerChoiceRequests.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SoulSkillMessages.h"
#include "game/net/UnitId.h"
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

// The dungeon's clock counts up from the seconds, the legion under-city's
// counts down to them; a refusal carries a text instead.
template <uint8_t kCountUp>
void undercityTickStart(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    const uint32_t seconds = p->readInt();
    if (!p->isValid()) return;
    // A value past int's range would read as "stop".
    store.startUndercityTick(int(std::min<uint32_t>(seconds, INT32_MAX)), kCountUp);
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

// ---- What the player's own windows did, kept as the window's request or
// the server's answer reaches the store, never written by the window.

// A manor entry the server refused; any other answer opens the manor.
constexpr uint8_t kManorAccessRefused = 1;

// Seeing the manor is seeing its ripe fields.
void manorOpened(UserData& store, NetPackage* p) {
    if (p->getFlag() != kManorAccessRefused) store.setManorRipe(0);
}

void manorShown(UserData& store, NetPackage* p) {
    ReplyHolder<ManorInfoReply> info = decodeReply<ManorInfoReply>(p, ManorInfoReply::kTypeField);
    if (info) store.setManorRipe(0);
}

// The shop's offers seen: its badge's notice is hidden until the server
// resets it.
void mysteryShopSeen(UserData& store, NetPackage* p) {
    ReplyHolder<MySteryShopResponse> list(new MySteryShopResponse());
    list->read(p);
    if (p->isValid()) store.setNoticeState(kNoticeMysteryShop, 1);
}

// The caravan's road shown: its badge's notice is hidden until the server
// resets it.
void caravanRoadSeen(UserData& store, NetPackage* p) {
    ReplyHolder<RunBusinessResponse> road = decodeReply<RunBusinessResponse>(p, RunBusinessResponse::kTypeField);
    if (road) store.setNoticeState(kNoticeRunBusiness, 1);
}

// Asking for the inbox's pages is reading the mail.
void mailListAsked(UserData& store, NetPackage*) { store.setUnreadMailCount(0); }

void roleOptionSent(UserData& store, NetPackage* p) {
    const uint32_t value = p->readInt();
    if (p->isValid()) store.setRoleOption(int32_t(value));
}

// The player stopped the fight; the request itself is what is sent.
void autoFightStopSent(UserData& store, NetPackage*) { store.stopOnHook(0); }

// Declining the quiz's invitation leaves the quiz.
void quizJoinAnswered(UserData& store, NetPackage* p) {
    const uint8_t join = p->readByte();
    if (p->isValid() && join == 0) store.setQuizFlag(0);
}

// ---- The player's team and the robot mates, kept in the store and driven
// through the social feature's team model; without a model the messages
// change nothing. The own role id is the one the world handed the store.

bool whole(NetPackage* p) {
    if (p->isValid()) return true;
    sg2d::SGLogWarning("UserData: message 0x%x is short, ignored", unsigned(p->getType()));
    return false;
}

void dropTeam(UserData& store, TeamModel& model) {
    if (sg2d::SGObject* team = store.getTeam()) model.removeTeam(team);
    store.setTeam(nullptr);
}

void teamMessage(UserData& store, NetPackage* p) {
    TeamModel* model = TeamModel::get();
    if (model == nullptr) return;
    sg2d::SGObject* team = store.getTeam();
    switch (p->getType()) {
        case msg::kTeamCreated: {
            // The old team goes only once the new one has been read.
            sg2d::SGObject* fresh = model->createTeam(p);
            if (!whole(p)) {
                if (fresh != nullptr) fresh->release();
                return;
            }
            store.setTeam(fresh);
            if (fresh != nullptr) model->teamStored(fresh);
            return;
        }
        case msg::kTeamMemberAdded:
            if (team != nullptr) model->addTeamMate(team, p);
            return;
        case msg::kTeamMemberRemoved: {
            const uint32_t roleId = p->readInt();
            if (!whole(p)) return;
            if (roleId == store.getRoleId()) {
                dropTeam(store, *model);
            } else if (team != nullptr) {
                model->removeTeamMate(team, roleId);
            }
            return;
        }
        case msg::kTeamRemoved:
            dropTeam(store, *model);
            return;
        case msg::kTeamLeaderChanged: {
            if (team == nullptr) return;
            const uint32_t roleId = p->readInt();
            if (whole(p)) model->setLeader(team, roleId);
            return;
        }
        case msg::kTeamMemberHp:
        case msg::kTeamMemberHpD02e:
            if (team != nullptr) model->updateTeamMate(team, p);
            return;
        default:
            return;
    }
}

void botMateMessage(UserData& store, NetPackage* p) {
    TeamModel* model = TeamModel::get();
    if (model == nullptr) return;
    switch (p->getType()) {
        case msg::kRobotMateAdded:
            if (store.getTeamExtra() == nullptr) store.setTeamExtra(model->createBotTeam());
            model->addBotMate(store.getTeamExtra(), p);
            // A broken first mate leaves no robot team behind.
            if (model->isBotTeamEmpty(store.getTeamExtra())) store.setTeamExtra(nullptr);
            return;
        case msg::kRobotMateUpdated:
            if (sg2d::SGObject* bots = store.getTeamExtra()) model->updateBotMate(bots, p);
            return;
        case msg::kRobotMateRemoved: {
            sg2d::SGObject* bots = store.getTeamExtra();
            if (bots == nullptr) return;
            uint8_t id[8] = {};
            p->readUnitIdBytes(id);
            if (!whole(p)) return;
            model->removeBotMate(bots, id);
            if (model->isBotTeamEmpty(bots)) store.setTeamExtra(nullptr);
            return;
        }
        default:
            return;
    }
}

// ---- The bags the player sorted: the sorted bag replaces the kept one,
// whichever window asked and whoever listens.

// The trade bit that tells two records of one template apart.

// The details asked of the first bag's items before the sort, by unit id:
// each goes to the new record of the same item, or of the same template and
// trade bit. Each kept detail holds a reference until handed on.
struct KeptDetail {
    UnitId uid;
    PropItemDetailInfoReponse* detail;
};

std::vector<KeptDetail> detailsOf(const Pack* pack) {
    std::vector<KeptDetail> kept;
    if (pack == nullptr) return kept;
    std::map<int16_t, PropItemDisplay*> slots;
    pack->copySlotMap(slots);
    for (const auto& [slot, r] : slots) {
        if (r->getDetail() == nullptr || !r->unitId) continue;
        r->getDetail()->retain();
        kept.push_back({*r->unitId, r->getDetail()});
    }
    return kept;
}

void handOn(std::vector<KeptDetail>& kept, Pack* sorted) {
    if (sorted != nullptr && !kept.empty()) {
        std::map<int16_t, PropItemDisplay*> slots;
        sorted->copySlotMap(slots);
        for (const auto& [slot, r] : slots) {
            for (const KeptDetail& k : kept) {
                const bool sameUnit = r->unitId && *r->unitId == k.uid;
                constexpr uint32_t kTradable = PropItemDisplay::kFlagTradable;
                const bool sameKind = k.detail->templateId == r->templateId &&
                                      (k.detail->flags & kTradable) == (r->flags & kTradable);
                if (sameUnit || sameKind) {
                    r->setDetail(k.detail);
                    break;
                }
            }
        }
    }
    for (KeptDetail& k : kept) k.detail->release();
    kept.clear();
}

template <uint8_t Bag>
void bagSorted(UserData& store, NetPackage* p) {
    if (p->getFlag() != 0) return;
    BagSortReply reply(p->getType(), Bag);
    if (!reply.decode(p) || reply.model == nullptr) return;
    PacksackResponse* next = reply.takeModel();
    if (Bag == 1) {
        std::vector<KeptDetail> kept = detailsOf(store.getPack1Items());
        store.setPack1(next);
        handOn(kept, next->getPack());
    } else {
        store.setPack2(next);
    }
}

}  // namespace

const std::vector<RequestRow>& requestRows() {
    static const std::vector<RequestRow> table = {
        {msg::mail::kList, &mailListAsked},
        {msg::choice::kRoleOption, &roleOptionSent},
        {msg::choice::kAutoFightStop, &autoFightStopSent},
        {msg::choice::kQuizJoinAnswer, &quizJoinAnswered},
    };
    return table;
}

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
        {msg::kDungeonTickStart, &undercityTickStart<1>},
        {msg::kTickCountdownStart, &undercityTickStart<0>},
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
        {msg::kTeamCreated, &teamMessage},
        {msg::kTeamMemberAdded, &teamMessage},
        {msg::kTeamMemberRemoved, &teamMessage},
        {msg::kTeamRemoved, &teamMessage},
        {msg::kTeamLeaderChanged, &teamMessage},
        {msg::kTeamMemberHp, &teamMessage},
        {msg::kTeamMemberHpD02e, &teamMessage},
        {msg::kRobotMateAdded, &botMateMessage},
        {msg::kRobotMateUpdated, &botMateMessage},
        {msg::kRobotMateRemoved, &botMateMessage},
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
        {msg::bag::kSortedBag1, &bagSorted<1>, true},
        {msg::bag::kSortedBag2, &bagSorted<2>, true},
        {msg::manor::kAccessReply, &manorOpened, true},
        {ManorInfoReply::kTypeField, &manorShown, true},
        {MySteryShopResponse::kTypeField, &mysteryShopSeen, true},
        {RunBusinessResponse::kTypeField, &caravanRoadSeen, true},
    };
    return table;
}

}  // namespace userdatawriters
}  // namespace quorvel
