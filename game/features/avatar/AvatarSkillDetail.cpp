/*
 * Shows one avatar skill from a server record and turns the server's answers into what the window
 * does next. Opening it starts a wait and asks for the record; onRecord decodes the reply, hands
 * it to the base window and builds the view, for which fillTexts and isActionHidden supply the
 * texts and the hidden actions. A successful learn, upgrade or reset changes nothing locally:
 * refreshAll sends for fresh data, and the next record brings the new level. A file-level pointer
 * follows the window made last.
 */
#include "game/features/avatar/AvatarSkillDetail.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/net/AvatarSkillInfoReponse.h"
#include "game/net/AvatarSkillListReponse.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SkillListReponse.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

namespace ma = msg::avatarskills;

constexpr uint16_t kRecordReply = AvatarSkillInfoReponse::kTypeField;
constexpr uint16_t kUndercityRecord = msg::skills::kUndercityReply;
constexpr uint16_t kQuickSlotMoved = msg::items::kQuickSlotMoved;
// onReceived has a case for each of these; a type added here without one there falls to its
// default and is dropped.
constexpr uint16_t kListened[] = {kRecordReply,       ma::kUpgradeReply, ma::kResetReply, ma::kLearnReply,
                                  ma::kShortcutReply, kUndercityRecord,  kQuickSlotMoved};

// Filled by position, so the senders must stay in the order in which Setup declares them.
const SkillDetailWindow::Setup kSetup = {
    "AvatarSkillDetail",
    kListened,
    kListened,
    FastShow::kFromAvatarSkill,
    &SendHandler::sendAvatarSkill7406,
    &SendHandler::sendAvatarSkill7402,
    &SendHandler::sendAvatarSkill7404,
    &SendHandler::sendAvatarSkill7420,
    &SendHandler::sendAvatarSkill7412,
};

constexpr uint8_t kLearnIgnoredResult = 3;
constexpr int kTextPassive = 104;
constexpr int kTextCooldown = 263;
constexpr int kTextInstant = 256;
constexpr int kTextSeconds = 63;
constexpr int kTextRange = 264;
constexpr int kTextCast = 266;

AvatarSkillDetail* g_instance = nullptr;

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// Times arrive in tenths of a second: 15 gives "1.5" followed by the unit text.
std::string seconds(uint16_t tenths) {
    return qv::formatPlaceholders("{0%s}{1%s}", qv::formatPlaceholders("{0%.1f}", double(tenths) / 10.0),
                                  text(UITextLookup::kUtil, kTextSeconds));
}

}  // namespace

AvatarSkillDetail::AvatarSkillDetail(uint32_t id) : SkillDetailWindow(kSetup), skillId(id) { g_instance = this; }

// A newer window may have taken the pointer already, so an older one clears it only while it is
// still its own.
AvatarSkillDetail::~AvatarSkillDetail() {
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AvatarSkillDetail* AvatarSkillDetail::create(uint32_t skillId) {
    auto* window = new AvatarSkillDetail(skillId);
    window->autorelease();
    window->init();
    // The wait begins before the request goes out; onRecord ends it on success, refusal and damage
    // alike.
    notice::startWaiting(window);
    SendHandler::sendAvatarSkill7410(skillId);
    return window;
}

AvatarSkillDetail* AvatarSkillDetail::getInstance() { return g_instance; }

// The cast relies on onRecord, which passes only this record class to takeRecord.
const AvatarSkillInfoReponse* AvatarSkillDetail::getRecord() const {
    return static_cast<const AvatarSkillInfoReponse*>(getDetail());
}

// The shown record can be of another skill than the window was opened for, so its own id wins; the
// constructor's id serves until the first record.
uint32_t AvatarSkillDetail::shownSkillId() const { return detail != nullptr ? detail->number14 : skillId; }

bool AvatarSkillDetail::isActionHidden(int action) const {
    if (detail == nullptr) {
        return true;
    }
    // With operable set, level 0 of 5 offers only learning, 3 of 5 upgrade and reset, 5 of 5 only
    // reset. The quick slot ignores operable and needs flag and a level above 0.
    const bool operable = detail->byte16 != 0;
    const uint8_t level = detail->level;
    switch (action) {
        case kUpgrade:
            return !(operable && level != 0 && level < detail->maxLevel);
        case kReset:
            return !(operable && level != 0);
        case kLearn:
            return !(operable && level == 0);
        case kShortcut:
            return !(detail->flag && level != 0);
        default:
            return true;
    }
}

void AvatarSkillDetail::fillTexts() {
    const SkillInfoReponse& r = *detail;
    fillLabel(surface, "tx1", qv::formatPlaceholders("{0%s} {1%d}/{2%d}", r.name, int(r.level), int(r.maxLevel)),
              ui::kWhite);
    // Without flag the skill gets the passive text and the method ends, leaving tx3 to tx5
    // unfilled.
    if (!r.flag) {
        fillLabel(surface, "tx2", text(UITextLookup::kUtil, kTextPassive), ui::kWhite);
        return;
    }
    // Both times are in tenths; a cooldown of 0 shows the instant text, while a cast time of 0
    // leaves tx5 out.
    const uint16_t cooldown = r.secondTime;
    const uint16_t castTime = r.firstTime;
    fillLabel(surface, "tx2",
              qv::formatPlaceholders(text(UITextLookup::kUtil, kTextCooldown),
                                     cooldown == 0 ? text(UITextLookup::kUtil, kTextInstant) : seconds(cooldown)),
              ui::kWhite);
    fillLabel(surface, "tx3", r.secondTexts.empty() ? std::string() : r.secondTexts.front(), ui::kWhite);
    const int value1 = r.bytes8[0];
    const int value2 = r.bytes8[2];
    const int value3 = r.bytes8[3];
    // The range line appears once one of the three values is not zero, and shows the largest: 0, 3
    // and 5 give 5.
    if (value2 + value3 != 0 || value1 != 0) {
        fillLabel(surface, "tx4",
                  qv::formatPlaceholders(text(UITextLookup::kUtil, kTextRange),
                                         std::to_string(std::max({value1, value2, value3}))),
                  ui::kWhite);
    }
    if (castTime != 0) {
        fillLabel(surface, "tx5", qv::formatPlaceholders(text(UITextLookup::kUtil, kTextCast), seconds(castTime)),
                  ui::kWhite);
    }
}

// Asks for the shown skill, not the one first opened, so the refresh does not switch the window to
// another skill.
void AvatarSkillDetail::refreshAll() {
    SendHandler::sendAvatarSkill7400();
    SendHandler::sendAvatarSkill7410(shownSkillId());
}

void AvatarSkillDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    switch (packet->getType()) {
        // Both record types carry the same body and go through one decoder.
        case kRecordReply:
        case kUndercityRecord:
            onRecord(packet);
            break;
        case ma::kLearnReply:
            onLearn(packet);
            break;
        case ma::kResetReply:
        case ma::kUpgradeReply:
            onChange(packet);
            break;
        case ma::kShortcutReply:
            onShortcutReply(packet);
            break;
        case kQuickSlotMoved:
            onQuickSlotMoved(packet);
            break;
        default:
            break;
    }
}

void AvatarSkillDetail::onRecord(NetPackage* packet) {
    if (packet->getFlag() != 0) {
        close();
        notice::stopWaiting();
        return;
    }
    ReplyHolder<AvatarSkillInfoReponse> next(new AvatarSkillInfoReponse());
    // A damaged record closes the window before anything shown is replaced.
    if (!next->decode(packet)) {
        sg2d::SGLogWarning("AvatarSkillDetail: a damaged skill record");
        close();
        notice::stopWaiting();
        return;
    }
    takeRecord(next.get());
    build();
    notice::stopWaiting();
}

void AvatarSkillDetail::onLearn(NetPackage* packet) {
    const uint8_t result = packet->getFlag();
    // Three outcomes: 0 refreshes, kLearnIgnoredResult leaves the window as it is, and other
    // results close it with the server's message. The wait ends in all three.
    if (result == 0) {
        refreshAll();
    } else if (result != kLearnIgnoredResult) {
        pending = false;
        close();
        notice::redServer(Response::readServerMessage(packet));
    }
    notice::stopWaiting();
}

void AvatarSkillDetail::onChange(NetPackage* packet) {
    if (packet->getFlag() == 0) {
        // The wait goes on until the new record.
        refreshAll();
        return;
    }
    // A refusal clears pending and keeps the window open with its old record, unlike a refused
    // learn, which closes it.
    pending = false;
    notice::redServer(Response::readServerMessage(packet));
    notice::stopWaiting();
}

}  // namespace quorvel
