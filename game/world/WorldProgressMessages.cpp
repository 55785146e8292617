// The world's progress rows: experience, currencies and their chat lines,
// soul energy, the quick-slot bar and the activity highlight's value. The
// data store and the own player are updated first; without a HUD a row
// skips its HUD step. A short body applies nothing.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/Fast.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/SdkChannel.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SoulButton.h"
#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/CCellWorld.h"
#include "game/world/Monster.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/WorldNotices.h"

namespace quorvel {

namespace {

using worldmessages::isShort;

// Attributes for the <f> tags in the chat templates, alpha first.
constexpr char kGrey[] = "color=\"FFE7E7E7\"";
constexpr char kYellow[] = "color=\"FFFFFF00\"";
// The slot of the soul skill. onQuickSlotSet() puts a special skill here whatever position the
// message named.
constexpr int kSoulSlot = 21;
constexpr int kSpecialSlot = 22;
// Side of a map cell in the map's own units; onSoulGain() turns cell numbers into positions with
// it.
constexpr int kCell = 32;
constexpr float kFullSoulDelay = 5.0f;

// Null while there is no main HUD, so callers test it and skip their button step.
SoulButton* soulButton() {
    MainUI* hud = MainUI::getInstance();
    return hud != nullptr ? hud->getSoulButton() : nullptr;
}

RightPad* skillPad() {
    MainUI* hud = MainUI::getInstance();
    return hud != nullptr ? hud->getRightPad() : nullptr;
}

bool otherWordOrder() { return SdkChannel::isTwGroupA() != 0 || SdkChannel::isTwGroupB() != 0; }

std::string text(int table, int id) { return UITextLookup::get(table, id); }

// A reward template filled with the two colours and the amount.
std::string amountLine(const std::string& tmpl, int64_t amount, bool otherOrder) {
    // The templates number their placeholders by position, so the order must match the text:
    // yellow, amount, grey for the other word order, and grey, yellow, amount otherwise.
    return otherOrder ? qv::formatPlaceholders(tmpl, kYellow, amount, kGrey)
                      : qv::formatPlaceholders(tmpl, kGrey, kYellow, amount);
}

void showValueChange(int delta, int kind) {
    GameMenu* menu = worldmessages::hud();
    if (menu != nullptr && menu->getEffectCartoon() != nullptr) menu->getEffectCartoon()->showValueChange(delta, kind);
}

}  // namespace

// The first handler that knows the type takes the message. One that answers false has read nothing
// from the body, so the next starts at its beginning.
bool GameWorld::onProgressMessage(NetPackage* packet) {
    return onGainMessage(packet) || onQuickSlotMessage(packet) || onHighlightValue(packet);
}

// Without a data store this answers false for every type, even for rows that would touch only the
// player or the HUD.
bool GameWorld::onGainMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return false;
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    switch (type) {
        case msg::kExperienceGained: {
            const uint32_t gained = packet->readInt();
            const uint32_t total = packet->readInt();
            if (isShort(packet)) return true;
            // A gain of 0 writes no chat line, but the total below is still applied.
            if (gained != 0) {
                worldmessages::addChatLine(
                    otherWordOrder()
                        ? qv::formatPlaceholders("<f color=\"ffffff00\">{0%d}</f><f>{1%s}</f>", int(gained), text(6, 57))
                        : qv::formatPlaceholders("{0%s}<f color=\"ffffff00\">{1%d}</f>", text(6, 57), int(gained)));
            }
            // The server's total replaces the player's value; the gain is not added to it.
            if (user != nullptr) user->setExp(total);
            return true;
        }
        case msg::kCurrencyChanged:
            onCurrencyChanged(packet);
            return true;
        case msg::kValueReward: {
            const uint32_t value = packet->readInt();
            if (isShort(packet)) return true;
            // Widened from unsigned to 64 bits, so 3000000000 stays positive; as a 32-bit int it
            // would show as a negative number.
            worldmessages::addChatLine(amountLine(text(1, 207), int64_t(value), otherWordOrder()));
            return true;
        }
        case msg::kValueChangeEffect: {
            const uint32_t value = packet->readInt();
            if (isShort(packet)) return true;
            showValueChange(int(value), 0);
            return true;
        }
        case msg::kSoulPoints: {
            const uint32_t soul = packet->readInt();
            const uint32_t most = packet->readInt();
            if (isShort(packet)) return true;
            // Set before the button is touched, because the percentage below is computed from the
            // player's new values.
            if (user != nullptr) {
                user->setSoulPoints(int32_t(soul));
                user->setSoulMax(int32_t(most));
            }
            SoulButton* button = soulButton();
            if (button == nullptr) return true;
            // Flag 1 clears the delay and shows the current percentage. Flag 0 acts on the button
            // at the two ends only: with soul 30 of 100 the player's numbers change and the button
            // is left alone.
            if (flag == 1) {
                button->setReadyDelay(0);
                button->setSoulState(user != nullptr ? user->getSoulPercent() : 0, 0);
            } else if (flag == 0 && soul == 0) {
                // Tested first: a maximum of 0 with soul 0 is empty, not full.
                button->setSoulState(0, 1);
            } else if (flag == 0 && soul == most) {
                button->setReadyDelay(kFullSoulDelay);
            }
            return true;
        }
        case msg::kSoulGainEffect:
            onSoulGain(packet);
            return true;
        case msg::kSoulButtonShown:
            // Noted in the store first, so the fact is kept even when there is no button yet to
            // show.
            store->setSoulButtonShown(1);
            if (SoulButton* button = soulButton()) button->setVisible(true);
            return true;
        case msg::kSecondaryGuideAsked: {
            if (packet->getFlag() != 0) return true;
            const uint32_t n = packet->readInt();
            if (isShort(packet)) return true;
            NewPlayerHelper::triggerSecondGuide(int32_t(n));
            return true;
        }
        default:
            return false;
    }
}

// Slots are changed through the player; without one the slot rows still read their body and count
// as handled. False is for a missing store or a type not listed, with the body unread.
bool GameWorld::onQuickSlotMessage(NetPackage* packet) {
    UserData* store = g_userData;
    if (store == nullptr) return false;
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    switch (type) {
        case msg::kQuickSlotSet:
            onQuickSlotSet(packet);
            return true;
        case msg::kQuickSlotCleared: {
            const uint8_t position = packet->readByte();
            if (isShort(packet)) return true;
            // A cleared slot holds an empty entry rather than a null pointer. It is created only
            // when there is a player to take it over.
            if (user != nullptr) user->setQuickSlot(new NULLFast(), position);
            return true;
        }
        case msg::kQuickSlotRefused: {
            const std::string reason = packet->readString();
            if (!isShort(packet)) notice::redServer(reason);
            return true;
        }
        case msg::kQuickSlotCooldown: {
            const uint8_t position = packet->readByte();
            // Not used, but it must be read so that the number after it lines up.
            packet->readByte();
            const uint32_t tenths = packet->readInt();
            if (isShort(packet)) return true;
            // The message counts in tenths of a second: 35 becomes 3.5.
            if (user != nullptr) user->getFastEntry(position, 0, float(tenths) / 10.0f);
            return true;
        }
        case msg::kQuickSlotState: {
            const uint8_t position = packet->readByte();
            const uint8_t on = packet->readByte();
            const uint32_t value = packet->readInt();
            if (isShort(packet)) return true;
            Fast* entry = user != nullptr ? user->getQuickSlot(position) : nullptr;
            // Null without a player, and an empty slot takes no state; in both cases the values
            // are dropped.
            if (entry != nullptr && !entry->isEmpty()) {
                entry->setStateFlag(on != 0 ? 1 : 0);
                if (RightPad* pad = skillPad()) pad->setSlotCount(int(value), position);
                // The pad shows the value for every filled slot. The entry itself keeps it only
                // for items, or for whatever the slot holds in a scene of kind 16.
                if (entry->isItem() || store->scene().sceneKind == 16) entry->setExtraValue(int(value));
            }
            return true;
        }
        case msg::kSoulSkillSlot: {
            if (flag != 0) return true;
            const uint32_t skill = packet->readInt();
            if (isShort(packet)) return true;
            Fast* entry = user != nullptr ? user->getQuickSlot(kSoulSlot) : nullptr;
            // Cleared only if the slot still holds this very soul skill; one that has since taken
            // its place stays. The button is bound again after the change so that it picks up the
            // new content.
            if (entry != nullptr && entry->isSpecialSkill() && uint32_t(entry->getId()) == skill) {
                user->setQuickSlot(new NULLFast(), kSoulSlot);
                if (SoulButton* button = soulButton()) button->bindShortcut(true);
            }
            return true;
        }
        case msg::kSoulSkillStates:
            if (flag == 0) onSoulsKept(packet);
            return true;
        case msg::kSoulSkillState: {
            const uint32_t tenths = packet->readInt();
            if (isShort(packet)) return true;
            // This message has no position of its own: it is for slot 22, again in tenths of a
            // second.
            if (user != nullptr) user->getFastEntry(kSpecialSlot, 0, float(tenths) / 10.0f);
            return true;
        }
        case msg::kGuideTags: {
            if (flag != 0) return true;
            const uint32_t bits = packet->readInt();
            if (isShort(packet)) return true;
            store->setGuideTags(bits);
            return true;
        }
        default:
            return false;
    }
}

// The activity highlight's value is the world's own; the store keeps its
// switch.
bool GameWorld::onHighlightValue(NetPackage* packet) {
    // Both tests come before any read, which leaves the body whole for whoever handles the message
    // next.
    if (g_userData == nullptr || packet->getType() != msg::kHudHighlightValue) return false;
    packet->readByte();
    const uint32_t v = packet->readInt();
    if (!isShort(packet)) serverValue = int32_t(v);
    return true;
}

// Kinds 2, 4 and 5 carry a new total and a note between the delta and the last byte; other kinds
// go straight to that byte. The text ids chosen in the switch therefore also decide how the body
// is read.
void GameWorld::onCurrencyChanged(NetPackage* packet) {
    UserData* store = g_userData;
    const uint8_t kind = packet->readByte();
    const int32_t delta = int32_t(packet->readInt());
    int gain = 0, loss = 0;
    bool other = false;
    switch (kind) {
        case 2: gain = 107; loss = 108; other = otherWordOrder(); break;
        case 4: gain = 91; loss = 92; other = otherWordOrder(); break;
        // Keeps one word order on every channel, unlike the two kinds above.
        case 5: gain = 272; loss = 273; break;
        default: break;
    }
    if (gain != 0) {
        // Must be read for these kinds alone: for another kind these bytes would swallow the show
        // byte.
        const uint32_t total = packet->readInt();
        const std::string note = packet->readString();
        if (isShort(packet)) return;
        if (kind == 2) store->setDiamond(int(total));
        else if (kind == 4) store->setGold(int(total));
        else store->setThirdCurrency(int32_t(total));
        // The server's own note takes the place of the standard line. Without a note, delta 50
        // writes the gain text, -50 the loss text with the amount 50, and 0 writes nothing.
        if (!note.empty()) {
            worldmessages::addChatLine(qv::escapeMarkup(note));
        } else if (delta >= 1) {
            worldmessages::addChatLine(amountLine(text(6, gain), int64_t(delta), other));
        } else if (delta < 0) {
            // In 64 bits: the most negative delta has no 32-bit opposite.
            worldmessages::addChatLine(amountLine(text(6, loss), -int64_t(delta), other));
        }
    }
    const uint8_t show = packet->readByte();
    if (isShort(packet)) return;
    // The effect gets the signed delta, so a loss arrives as a negative number.
    if (show == 1) showValueChange(delta, kind);
}

// Builds the entry by kind, lets it read its part of the body, and gives it to the player's bar
// once the body proved whole. Until then the entry belongs to this function, which is why the
// short-body exit releases it.
void GameWorld::onQuickSlotSet(NetPackage* packet) {
    const uint8_t kind = packet->readByte();
    int position = packet->readByte();
    if (isShort(packet)) return;
    Fast* entry = nullptr;
    if (kind == Fast::kItem || kind == Fast::kItem2) {
        auto* item = new ItemFast();
        item->read(packet);
        // The count follows the item's own record, so it has to be read after it.
        item->setCount(int(packet->readInt()));
        entry = item;
    } else if (kind == Fast::kSpecialSkill || kind == Fast::kSkill) {
        entry = new SkillFast();
        entry->read(packet);
        if (kind == Fast::kSpecialSkill) position = kSoulSlot;
    } else {
        // Any other kind puts an empty entry in the slot, which clears what was there.
        entry = new NULLFast();
    }
    // Kind 3 and kinds above kSpecialSkill leave the entry with the kind it was built with.
    if (kind <= Fast::kSpecialSkill && kind != 3) entry->setKind(kind);
    if (isShort(packet)) {
        entry->release();
        return;
    }
    // setQuickSlot ignores (and frees) a position past the bar.
    if (user != nullptr) {
        // The bar takes the entry over here; it must not be used or released afterwards.
        user->setQuickSlot(entry, position);
    } else {
        entry->release();
    }
    // Slot 22 has no button of its own (the soul button's hold reads it
    // when used); a soul skill binds the soul button.
    if (kind == Fast::kSpecialSkill) {
        // Done after the slot is filled, so the button binds to the new skill and not the one
        // before it.
        if (SoulButton* button = soulButton()) button->bindShortcut(true);
    }
}

// The soul gained flies from the cell it came from to the soul button,
// which counts it in when it arrives.
void GameWorld::onSoulGain(NetPackage* packet) {
    const uint32_t value = packet->readInt();
    const uint32_t cellX = packet->readInt();
    const uint32_t cellY = packet->readInt();
    if (isShort(packet)) return;
    // Without the button the flight has no target, so the message ends here with no effect.
    SoulButton* button = soulButton();
    if (button == nullptr) return;
    // Stays at the origin when the map or its node is not there yet; the cell position is then
    // used unshifted.
    float viewX = 0, viewY = 0;
    if (gameMap != nullptr && gameMap->getCellWorld() != nullptr && gameMap->getCellWorld()->getMapNode() != nullptr) {
        const qv::Rectangle2D& view = gameMap->getCellWorld()->getMapNode()->getView();
        viewX = view.x;
        viewY = view.y;
    }
    const float height = sg2d::SGDirector::sharedDirector()->getWinSize().height;
    // Multiplied in 64 bits so that a large unsigned cell number does not wrap.
    const float x = std::trunc(float(int64_t(cellX) * kCell) - viewX);
    // Map rows count downwards and screen points upwards, hence the flip. Cell (10, 5) with the
    // view at (100, 40) and a height of 640 gives x = 320 - 100 = 220 and y = 640 - (160 - 40) =
    // 520.
    const float y = std::trunc(height - (float(int64_t(cellY) * kCell) - viewY));
    throwParabola(sg2d::SGPoint(x, y), button->getPosition(), int(value), button);
}

// The kept souls. A target that offered its soul and is now kept at its
// level was just absorbed: the absorption plays over it.
void GameWorld::onSoulsKept(NetPackage* packet) {
    // Null without a player, without a target, or when the target is not a monster; offered is
    // then false and the pointer is not followed.
    auto* monster = user != nullptr ? dynamic_cast<Monster*>(user->getTarget()) : nullptr;
    // Asked before the new records are read, because reading them changes the answer: a soul just
    // absorbed would no longer count as on offer.
    const bool offered = monster != nullptr && g_userData->canAbsorbSoulOf(monster->getSoulId(), monster->getSoulLevel());
    // The read stands first in the condition so that the store is updated even when no target
    // offered a soul; swapped, it would be skipped.
    if (!g_userData->readSoulAbsorb(packet) || !offered) return;
    const auto& kept = g_userData->getSoulAbsorbRecords();
    const auto it = kept.find(int(monster->getSoulId()));
    // A kept level at or above the monster's means the soul was taken: for a monster of level 3, a
    // kept 3 plays the effect and a kept 2 does not.
    if (it != kept.end() && it->second >= monster->getSoulLevel()) user->playAbsorbEffect(monster);
}

}  // namespace quorvel
