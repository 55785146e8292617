/*
 * Each tick compares the player's health and mana with per-entry percentage thresholds and asks
 * the server to use a potion when a bar is low enough. The update picks an entry, the bag and gold
 * decide between a request and a notice, and the server's answer then sets how long that entry
 * waits. Settings, timers and thresholds live in one shared settings object. Most setters also
 * raise a dirty flag, and changes reach the server only when save is called. Nothing is checked
 * until start has set the running flag.
 */
#include "game/world/ProtectionAI.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/net/OnHookSetRequest.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/Pack.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"
#include "game/world/GameWorld.h"
#include "game/world/OnHookAI.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

constexpr int kTextMissing = 188;
constexpr int kTextCannotBuy = 222;

}  // namespace

// A null source falls back to the scene's world, so player() can call worldSource unchecked.
ProtectionAI::ProtectionAI(WorldSource source)
    : settings(std::make_unique<OnHookSetResponse>()), worldSource(source != nullptr ? source : &OnHookAI::sceneWorld) {}

ProtectionAI::~ProtectionAI() = default;

void ProtectionAI::start() {
    // Single mode leaves the checks off; without user data they are switched on.
    running = g_userData != nullptr && g_userData->isSingleMode() ? 0 : 1;
}

User* ProtectionAI::player() const {
    GameWorld* w = worldSource();
    return w != nullptr ? w->getUser() : nullptr;
}

// Rounds down: 299 of 1000 gives 29. Entries other than health and mana, and a missing user, count
// as full.
int ProtectionAI::percentOf(int entry, User* user) {
    if (user == nullptr || (entry != OnHookSettings::kHealth && entry != OnHookSettings::kMana)) return kFullBar;
    const uint32_t now = uint32_t(entry == OnHookSettings::kHealth ? user->getHp() : user->getMp());
    const uint32_t max = uint32_t(entry == OnHookSettings::kHealth ? user->getMaxHp() : user->getMaxMp());
    // Also catches a maximum of 0, which would otherwise divide by zero below.
    if (now >= max) return kFullBar;
    // The product needs 64 bits: 50,000,000 * 100 no longer fits in 32.
    return int(uint64_t(now) * 100 / max);
}

void ProtectionAI::update(float dt) {
    if (running == 0) return;
    User* user = player();
    for (int i = 0; i < OnHookSettings::kEntryCount; ++i) {
        OnHookProtectEntry& e = settings->potions[size_t(i)];
        // Runs ahead of the threshold test so that a notice's wait also passes while the entry is
        // off.
        if (e.noticeTimer > 0) e.noticeTimer -= dt;
        // A threshold of 0 or less turns the entry off, and its use timer stands still meanwhile.
        if (e.threshold < 1) continue;
        if (e.useTimer > 0) {
            e.useTimer -= dt;
            // The tick that brings the timer to zero still ends here; the bar is looked at on the
            // next one.
            continue;
        }
        if (user == nullptr || user->isDead() != 0) continue;
        // Equality triggers: with a threshold of 30, 30 percent uses a potion and 31 does not.
        if (percentOf(i, user) > e.threshold) continue;
        // Set before the attempt, so one that sends nothing also waits and a low bar does not
        // retry every tick.
        if (e.useTimer < kUseInterval) e.useTimer = kUseInterval;
        usePotion(i, e);
    }
}

void ProtectionAI::usePotion(int entry, OnHookProtectEntry& e) {
    Pack* bag = g_userData != nullptr ? g_userData->getPack1Items() : nullptr;
    if (bag == nullptr) return;
    const uint32_t n = bag->countByTemplateId(e.itemId);
    if (n >= 1) {
        // Only the entry number is sent, not the item id.
        SendHandler::sendRole2A02(uint8_t(entry));
        return;
    }
    if (settings->autoBuy != 0) {
        // A non-null bag above already proves g_userData is set. The request is the same as for a
        // potion in the bag.
        if (int64_t(e.price) <= int64_t(g_userData->getGold())) {
            SendHandler::sendRole2A02(uint8_t(entry));
        } else if (e.noticeTimer <= 0) {
            e.noticeTimer = kCannotBuyNotice;
            notice::redOwn(UITextLookup::get(UITextLookup::kWarning, kTextCannotBuy));
        }
        // With auto-buy on, the missing-potion notice below is never reached.
        return;
    }
    if (e.noticeTimer <= 0) {
        e.noticeTimer = kMissingNotice;
        // The potion's name comes from the server: plain text in the notice.
        notice::redOwn(qv::formatPlaceholders(UITextLookup::get(UITextLookup::kWarning, kTextMissing),
                                              qv::escapeMarkup(e.itemName)));
    }
}

void ProtectionAI::onPotionAnswer(int entry, bool refused, uint32_t value) {
    OnHookProtectEntry* e = getPotion(entry);
    if (e == nullptr) return;
    // A refusal can only lengthen the wait: with 2 left, a value of 5 makes it 5, while a value of
    // 1 leaves it at 2.
    if (refused) {
        if (float(value) > e->useTimer) e->useTimer = float(value);
    } else {
        // Replaces the shorter interval that update set when the request went out.
        e->useTimer = e->cooldown;
    }
}

void ProtectionAI::save() {
    if (dirty == 0) return;
    OnHookSetRequest request(settings.get());
    SendHandler::sendRequest(&request);
    // Cleared as soon as the request is handed over, without waiting for an answer.
    dirty = 0;
}

// ---- Settings

void ProtectionAI::change(uint8_t& field, uint8_t v) {
    // Any nonzero value is stored as 1. The flag below is raised even if the value stays the same.
    field = v != 0 ? 1 : 0;
    dirty = 1;
}

void ProtectionAI::setAutoBuy(uint8_t v) { change(settings->autoBuy, v); }
void ProtectionAI::setAutoRevive(uint8_t v) { change(settings->autoRevive, v); }
void ProtectionAI::setAutoAnswerInvites(uint8_t v) { change(settings->autoAnswerInvites, v); }
void ProtectionAI::setOptionFour(uint8_t v) { change(settings->optionFour, v); }
void ProtectionAI::setOptionNine(uint8_t v) { change(settings->optionNine, v); }
void ProtectionAI::setAutoReply(uint8_t v) { change(settings->autoReply, v); }
void ProtectionAI::setNoPickupWhite(uint8_t v) { change(settings->noPickupWhite, v); }
void ProtectionAI::setNoPickupBlue(uint8_t v) { change(settings->noPickupBlue, v); }
void ProtectionAI::setVipWhite(uint8_t v) { change(settings->vipWhite, v); }
void ProtectionAI::setVipBlue(uint8_t v) { change(settings->vipBlue, v); }

void ProtectionAI::setAutoReplyText(const std::string& v) {
    settings->autoReplyText = v;
    dirty = 1;
}

void ProtectionAI::setThreshold(int entry, int value) {
    OnHookProtectEntry* e = getPotion(entry);
    if (e == nullptr) return;
    // Clamped before narrowing: 200 becomes 127, where a bare cast would wrap to -56 and turn the
    // entry off.
    e->threshold = int8_t(value < -128 ? -128 : value > 127 ? 127 : value);
    dirty = 1;
}

void ProtectionAI::setPotion(int entry, uint32_t itemId, uint32_t iconId, uint32_t quality) {
    OnHookProtectEntry* e = getPotion(entry);
    if (e == nullptr) return;
    e->itemId = itemId;
    e->iconId = iconId;
    e->quality = quality;
    // The new potion does not inherit the wait left by the previous one.
    e->useTimer = 0;
    dirty = 1;
}

void ProtectionAI::setUseSpecialSkill(uint8_t v) {
    change(settings->useSpecialSkill, v);
    if (OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr) {
        // Runs after the store, so the AI receives the normalised 0 or 1.
        ai->onSpecialSkillSetting(settings->useSpecialSkill);
    }
}

// Leaves the dirty flag alone, so this change by itself does not make save send anything.
void ProtectionAI::setOfferExchange(uint8_t v) { settings->offerExchange = v != 0 ? 1 : 0; }

uint8_t ProtectionAI::getAutoBuy() const { return settings->autoBuy; }
uint8_t ProtectionAI::getAutoRevive() const { return settings->autoRevive; }
uint8_t ProtectionAI::getAutoAnswerInvites() const { return settings->autoAnswerInvites; }
uint8_t ProtectionAI::getOptionFour() const { return settings->optionFour; }
uint8_t ProtectionAI::getOptionNine() const { return settings->optionNine; }
uint8_t ProtectionAI::getAutoReply() const { return settings->autoReply; }
std::string ProtectionAI::getAutoReplyText() const { return settings->autoReplyText; }
uint8_t ProtectionAI::getNoPickupWhite() const { return settings->noPickupWhite; }
uint8_t ProtectionAI::getNoPickupBlue() const { return settings->noPickupBlue; }
uint8_t ProtectionAI::getVipWhite() const { return settings->vipWhite; }
uint8_t ProtectionAI::getVipBlue() const { return settings->vipBlue; }
uint8_t ProtectionAI::getUseSpecialSkill() const { return settings->useSpecialSkill; }
uint8_t ProtectionAI::getAutoBuyAllowed() const { return settings->autoBuyAllowed; }
uint8_t ProtectionAI::getSpecialSkillAllowed() const { return settings->specialSkillAllowed; }
uint8_t ProtectionAI::getOfferExchange() const { return settings->offerExchange; }

// Returns null outside the entry range, which callers must check. The pointer refers into
// settings, so the caller does not own it.
OnHookProtectEntry* ProtectionAI::getPotion(int entry) {
    if (entry < 0 || entry >= OnHookSettings::kEntryCount) return nullptr;
    return &settings->potions[size_t(entry)];
}

}  // namespace quorvel
