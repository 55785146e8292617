/*
 * Supplies the skill-specific half of the detail window: the replies it listens for, the buttons
 * it hides and the text of its labels. A window starts either from a record already at hand or
 * with a query and a wait. Replies arrive in onReceived, which sorts them by type; a detail reply
 * is decoded, taken over as the record and built into the window. After an accepted change the
 * details are asked for again rather than altered here.
 */
#include "game/features/skills/SkillDetail.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/Fast.h"
#include "game/core/UserData.h"
#include "game/features/skills/SkillsSupport.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/SkillInfoReponse.h"
#include "game/net/SkillListReponse.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/SkillWindowHooks.h"
#include "game/ui/TextColours.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr uint16_t kDetailReply = SkillInfoReponse::kTypeField;
constexpr uint16_t kLearnReply = msg::skills::kLearnReply;
constexpr uint16_t kConfirmedReply = msg::skills::kConfirmedReply;
constexpr uint16_t kUpgradeReply = msg::skills::kUpgradeReply;
constexpr uint16_t kShortcutReply = msg::skills::kShortcutReply;
constexpr uint16_t kUndercityReply = msg::skills::kUndercityReply;
constexpr uint16_t kEquipReply = msg::skills::kEquipReply;
constexpr uint16_t kRemoveReply = msg::kSoulSkillSlot;
constexpr uint16_t kSoulDetailReply = msg::skills::kSoulDetailReply;
constexpr uint16_t kMoveReply = msg::items::kQuickSlotMoved;
// Registered for the window's whole life; the detail replies only while
// one is awaited.
constexpr uint16_t kAlwaysListened[] = {kUpgradeReply, kConfirmedReply, kLearnReply, kShortcutReply,
                                        kEquipReply,   kRemoveReply,    kMoveReply,  kUndercityReply};
constexpr uint16_t kAllListened[] = {kDetailReply, kUpgradeReply, kConfirmedReply, kLearnReply,    kShortcutReply,
                                     kEquipReply,  kRemoveReply,  kMoveReply,      kSoulDetailReply, kUndercityReply};

// Filled by position, so the senders have to stand in the order of Setup's fields; two with the
// same signature could be swapped without an error and would send each other's request.
const SkillDetailWindow::Setup kSetup = {
    "SkillDetail",          kAlwaysListened,         kAllListened,
    FastShow::kFromSkill,   &SendHandler::sendSkill3306, &SendHandler::sendSkill3302,
    &SendHandler::sendSkill3304, &SendHandler::sendSkillLearn, &SendHandler::sendSkill3312,
};

constexpr uint8_t kLearnIgnoredResult = 3;

constexpr int kTextRemoveSoul = 66;
constexpr int kTextPassive = 104;
constexpr int kTextTimeFormat = 263;
constexpr int kTextInstant = 256;
constexpr int kTextSeconds = 63;
constexpr int kTextSoulLevel = 200;
constexpr int kTextStrength = 264;
constexpr int kTextSecondTime = 266;

constexpr int kSoulYellow = 0xffff00;

SkillDetail* g_instance = nullptr;

std::string text(int table, int id) { return skills::text(table, id); }

// The value counts tenths: 25 gives "2.5".
std::string tenths(uint16_t value) { return qv::formatPlaceholders("{0%.1f}", double(value) / 10.0); }

// Asks the own player in the world first and falls back on the stored user data when there is
// none. The result is null when neither exists, so callers have to test it.
Fast* specialShortcut() {
    if (User* user = worldscene::ownPlayer()) {
        return user->getQuickSlot(SkillDetail::kSpecialSlot);
    }
    return g_userData != nullptr ? g_userData->getQuickSlot(SkillDetail::kSpecialSlot) : nullptr;
}

}  // namespace

SkillDetail::SkillDetail(uint32_t id, uint8_t m) : SkillDetailWindow(kSetup), requestId(static_cast<int32_t>(id)), mode(m) {
    g_instance = this;
}

SkillDetail::~SkillDetail() {
    // A newer window may have taken the pointer over in its constructor; an older one that goes
    // later must not clear it.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

SkillDetail* SkillDetail::getInstance() { return g_instance; }

// The window is autoreleased before init(), whose result is not looked at, so the callers go on
// without a null test. Whoever receives the window has to put it on a stack or retain it before
// the pool is emptied.
SkillDetail* SkillDetail::make(uint32_t id, uint8_t m) {
    auto* window = new SkillDetail(id, m);
    window->autorelease();
    window->init();
    return window;
}

// With a record the window is built at once and nothing is asked of the server. Without one it is
// returned unbuilt, and build() runs when the detail reply has been decoded.
SkillDetail* SkillDetail::create(uint32_t skillId, uint8_t mode, SkillInfoReponse* record) {
    SkillDetail* window = make(skillId, mode);
    if (record != nullptr) {
        window->takeRecord(record);
        window->build();
        return window;
    }
    notice::startWaiting(window);
    // Listening starts before the query goes out, so that the reply finds its listener.
    window->listen(kDetailReply);
    SendHandler::sendSkillDetailQuery(skillId);
    return window;
}

SkillDetail* SkillDetail::createForSoulSkill(uint32_t soulSkillId) {
    SkillDetail* window = make(soulSkillId, kSoulSkillMode);
    notice::startWaiting(window);
    window->listen(kSoulDetailReply);
    SendHandler::sendSkill3384(soulSkillId);
    return window;
}

// Needs no listen() call: kUndercityReply is among the types registered for the window's whole
// life.
SkillDetail* SkillDetail::createForUndercity(uint32_t a, uint32_t b) {
    SkillDetail* window = make(a, kUndercityMode);
    notice::startWaiting(window);
    SendHandler::sendSkill3317(a, b);
    return window;
}

void SkillDetail::listen(uint16_t type) { SendHandler::addListener(type, this); }

bool SkillDetail::isSameMenu(MenuController* other) {
    // In soul-skill mode the soul menu below is this window's kin: finding
    // it gives the soul experience the upgrade cost is held against.
    const auto isSoulMenu = soulMenuHooks().isSoulMenu;
    return mode == kSoulSkillMode && other != nullptr && isSoulMenu != nullptr && isSoulMenu(other);
}

// True only when the soul menu is found, its hook reports an experience and that is less than the
// cost: 50 against 80 is true, 80 against 80 is not. Whatever is missing gives false, which
// callers cannot tell from having enough. The search passes this window because isSameMenu is what
// recognises the soul menu.
bool SkillDetail::soulExpBelow(uint32_t cost) {
    MenuManage* stack = getMenuManage();
    MenuController* soulMenu = stack != nullptr ? stack->findMenu(this) : nullptr;
    uint32_t exp = 0;
    const auto soulExp = soulMenuHooks().soulExp;
    return soulMenu != nullptr && soulExp != nullptr && soulExp(soulMenu, &exp) && exp < cost;
}

// Gives 0 until a record has been taken over.
uint32_t SkillDetail::shownSkillId() const { return detail != nullptr ? detail->number14 : 0; }

void SkillDetail::refreshSoulSkill() {
    if (mode != kSoulSkillMode) {
        return;
    }
    buttonCount = 0;
    SendHandler::sendSkill3384(static_cast<uint32_t>(requestId));
    notice::startWaiting(this);
}

// True means hidden, which is also the answer without a record and for an unknown kind. For a
// levelled skill with a maximum of 5 in normal mode, level 0 shows kLearn but neither kUpgrade nor
// kConfirmed; level 3 shows those two and not kLearn; level 5 leaves kConfirmed alone of the
// three.
bool SkillDetail::isActionHidden(int kind) const {
    if (detail == nullptr) {
        return true;
    }
    const SkillRecordView v(*detail);
    const uint8_t level = detail->level;
    const uint8_t maxLevel = detail->maxLevel;
    // Needs both the second requirement met, where an equal value is enough, and a level other
    // than the maximum. kSoulLearn and kSoulRaise share this test and part at level 0, so at most
    // one of them shows.
    const bool raisable = v.requirement2Value() >= v.requirement2Needed() && level != maxLevel;
    switch (kind) {
        case kUpgrade:
            return !(mode == kNormalMode && v.levelled() && level != 0 && level < maxLevel);
        case kConfirmed:
            return !(mode == kNormalMode && v.levelled() && level != 0);
        case kLearn:
            return !(mode == kNormalMode && v.levelled() && level == 0);
        case kShortcut:
            return !(mode == kNormalMode && v.active() && level != 0);
        case kEquip: {
            if (mode != kSoulPackMode) {
                return true;
            }
            // Hidden when the special slot already holds this very skill. An empty slot, or one
            // with something else in it, leaves the button showing.
            Fast* special = specialShortcut();
            return special != nullptr && special->isSpecialSkill() &&
                   static_cast<uint32_t>(special->getId()) == v.skillId();
        }
        case kRemove:
            return mode != kSoulPackMode;
        case kSoulLearn:
            return !(mode == kSoulSkillMode && raisable && level == 0);
        case kSoulRaise:
            return !(mode == kSoulSkillMode && raisable && level != 0);
        default:
            return true;
    }
}

// Passive skills return early, since the times and the strength are for active ones. The label
// "tx3" therefore has two uses: the required soul level of a passive skill, or the first of the
// second texts of an active one.
void SkillDetail::fillInfoLabels(const SkillInfoReponse* reply) {
    if (reply == nullptr || surface == nullptr) {
        return;
    }
    const SkillRecordView v(*reply);
    fillLabel(surface, "tx1",
              qv::formatPlaceholders("{0%s} {1%d}/{2%d}", reply->name, int(reply->level), int(reply->maxLevel)),
              ui::kWhite);
    if (!v.active()) {
        fillLabel(surface, "tx2", text(UITextLookup::kUtil, kTextPassive), ui::kWhite);
        if (v.requiredSoulLevel() != 0) {
            // Red stands for an experience known to be too low; yellow also covers the case where
            // it cannot be read.
            fillLabel(
                surface, "tx3",
                qv::formatPlaceholders("{0%s}{1%d}", text(UITextLookup::kUtil, kTextSoulLevel), v.requiredSoulLevel()),
                soulExpBelow(v.requiredSoulLevel()) ? ui::kRed : kSoulYellow);
        }
        return;
    }
    const std::string format = text(UITextLookup::kUtil, kTextTimeFormat);
    if (v.primaryTime() == 0) {
        fillLabel(surface, "tx2", qv::formatPlaceholders(format, text(UITextLookup::kUtil, kTextInstant)), ui::kWhite);
    } else {
        // The inner call puts the number into the time format and the outer one sets the seconds
        // text after it; a time of 15 goes in as "1.5".
        fillLabel(surface, "tx2",
                  qv::formatPlaceholders("{0%s}{1%s}", qv::formatPlaceholders(format, tenths(v.primaryTime())),
                                         text(UITextLookup::kUtil, kTextSeconds)),
                  ui::kWhite);
    }
    fillLabel(surface, "tx3", reply->secondTexts.empty() ? std::string() : reply->secondTexts.front(), ui::kWhite);
    if (v.valueB() + v.valueC() != 0 || v.valueA() != 0) {
        // The strength shown is the largest of the three values and not their sum: 10, 40 and 25
        // give 40.
        const int strongest = std::max({int(v.valueA()), int(v.valueB()), int(v.valueC())});
        fillLabel(surface, "tx5",
                  qv::formatPlaceholders(text(UITextLookup::kUtil, kTextStrength), std::to_string(strongest)),
                  ui::kWhite);
    }
    if (v.secondaryTime() != 0) {
        fillLabel(surface, "tx4",
                  qv::formatPlaceholders("{0%s}{1%s}",
                                         qv::formatPlaceholders(text(UITextLookup::kUtil, kTextSecondTime),
                                                                tenths(v.secondaryTime())),
                                         text(UITextLookup::kUtil, kTextSeconds)),
                  ui::kWhite);
    }
}

// Removing asks first and continues in onOtherCommand under "delsoul"; the other kinds are sent at
// once behind a wait. The soul request carries the id the window was opened with, while equipping
// takes the id from the record shown.
void SkillDetail::onOtherKind(int kind) {
    switch (kind) {
        case kEquip:
            notice::startWaiting(nullptr);
            SendHandler::sendSkill3352(shownSkillId());
            break;
        case kRemove:
            confirm("delsoul", kTextRemoveSoul, false);
            break;
        case kSoulLearn:
        case kSoulRaise:
            notice::startWaiting(nullptr);
            SendHandler::sendSkill3382(static_cast<uint32_t>(requestId));
            break;
        default:
            break;
    }
}

void SkillDetail::onOtherCommand(const std::string& command) {
    if (command == "delsoul") {
        notice::startWaiting(nullptr);
        SendHandler::sendSoulSkillDelete(shownSkillId());
    }
}

void SkillDetail::onDetailReply(NetPackage* packet, bool soulForm) {
    // Ends the wait before any of the exits below, so that a refused or damaged reply does not
    // leave it running.
    notice::stopWaiting();
    if (Response::isErrorReply(packet)) {
        // Nothing to show: the window goes, saying why.
        const std::string why = Response::readServerMessage(packet);
        if (!why.empty()) notice::redServer(why);
        close();
        return;
    }
    ReplyHolder<SkillInfoReponse> reply(new SkillInfoReponse(kDetailReply));
    // The soul reply comes in the brief form and the other two in the full one; the caller chooses
    // by packet type, and the wrong decoder would misread the fields.
    const bool decoded = soulForm ? reply->decodeBrief(packet) : reply->decode(packet);
    if (!decoded) {
        sg2d::SGLogWarning("SkillDetail: damaged detail of 0x%x", packet->getType());
        close();
        return;
    }
    takeRecord(reply.get());
    build();
}

// Flag 0 is success and leads to two fresh queries. Learn result 3 is dropped without a message
// and leaves `pending` as it is. Any other result clears `pending` and shows the server's message;
// a failed learn also closes the window, while the other two changes keep it open and end the
// wait.
void SkillDetail::onChangeReply(NetPackage* packet) {
    const bool ok = packet->getFlag() == 0;
    const uint16_t type = packet->getType();
    if (ok) {
        SendHandler::sendSkill3300();
        SendHandler::sendSkillDetailQuery(shownSkillId());
        return;
    }
    if (type == kLearnReply && packet->getFlag() == kLearnIgnoredResult) {
        return;
    }
    pending = false;
    const std::string message = Response::readServerMessage(packet);
    if (type == kLearnReply) {
        close();
        notice::redServer(message);
        return;
    }
    notice::redServer(message);
    notice::stopWaiting();
}

void SkillDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr) {
        return;
    }
    const bool ok = packet->getFlag() == 0;
    switch (packet->getType()) {
        case kLearnReply:
        case kConfirmedReply:
        case kUpgradeReply:
            onChangeReply(packet);
            break;
        case kDetailReply:
        case kUndercityReply:
            onDetailReply(packet, false);
            break;
        case kSoulDetailReply:
            onDetailReply(packet, true);
            break;
        case kShortcutReply:
            onShortcutReply(packet);
            break;
        case kMoveReply:
            onQuickSlotMoved(packet);
            break;
        case kEquipReply:
            // A refused equip is told and the window stays: the window below
            // must not take it for a skill put on.
            if (notice::refused(packet)) break;
            // Set after an accepted equip and before close(), so that the code is already there
            // when the window below looks at it.
            setResultCode(1);
            notice::stopWaiting();
            close();
            break;
        case kRemoveReply: {
            if (notice::refused(packet)) break;
            notice::stopWaiting();
            if (!ok) {
                break;
            }
            const uint32_t removed = packet->readInt();
            // Validity is asked after the read, so that a packet too short for the number is not
            // believed. A removal that names another skill leaves this window open.
            if (packet->isValid() && removed == shownSkillId()) {
                SendHandler::sendSoulSkillListQuery();
                // Started without a window, because this one closes on the next line while the
                // list is still on its way.
                notice::startWaiting(nullptr);
                close();
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace quorvel
