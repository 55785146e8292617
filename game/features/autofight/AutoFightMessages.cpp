// The automatic fight's and protection's messages: the settings and prices
// into the protection AI's record, the start and stop of the fight, the
// potion answer and the automatic revive. Heard through the message table,
// registered from registerAutoFightFeature.
#include "game/features/autofight/AutoFightMessages.h"

#include <string>


#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/net/MessageHandlers.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"

namespace quorvel {

namespace {

constexpr uint8_t kAutoReviveMode = 2;

ProtectionAI* protection() { return g_userData != nullptr ? g_userData->getProtectionAI() : nullptr; }

// Does nothing while no HUD exists, so the handlers may call it at any time.
void refreshHudButtons() {
    if (MainUI* hud = MainUI::getInstance()) hud->refreshOnHookButtons();
}

// Decodes straight into the AI's own settings record, so there is no copy to store afterwards.
// Without an AI the packet is left unread.
void onSettings(NetPackage* packet) {
    ProtectionAI* p = protection();
    if (p == nullptr) return;
    if (!p->getSettings().decode(packet)) {
        sg2d::SGLogWarning("AutoFight: automatic-fight settings broken, the kept ones stay");
    }
}

void onPrices(NetPackage* packet) {
    // The result is dropped on purpose: unlike the settings, prices that cannot be read are not
    // logged.
    if (ProtectionAI* p = protection()) (void)p->getSettings().readPrices(packet);
}

void onStarted(NetPackage* packet) {
    // A flag other than zero means the start was refused, and the reason follows as a string.
    // Validity is tested after the read, because only the read shows whether the packet was long
    // enough.
    if (packet->getFlag() != 0) {
        const std::string reason = packet->readString();
        if (!packet->isValid()) {
            sg2d::SGLogWarning("AutoFight: refused automatic-fight start is short");
            return;
        }
        notice::redServer(reason);
        return;
    }
    // The store made the fight's AI already (its writer runs first).
    if (g_userData == nullptr) return;
    refreshHudButtons();
}

void onStopped(NetPackage* packet) {
    // Read although this handler has no use for the value, so that a short packet is noticed and
    // the buttons stay as they are.
    const uint8_t resume = packet->readByte();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("AutoFight: automatic-fight stop is short, ignored");
        return;
    }
    (void)resume;  // the store's writer acts on it
    if (g_userData == nullptr) return;
    refreshHudButtons();
}

// The order of the reads is the order in the packet: one byte for the entry, then the value. Both
// are checked before the AI hears of them, and the flag is passed on as a plain yes or no.
void onPotionAnswer(NetPackage* packet) {
    const uint8_t entry = packet->readByte();
    const uint32_t value = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("AutoFight: potion answer is short, ignored");
        return;
    }
    if (ProtectionAI* p = protection()) p->onPotionAnswer(entry, packet->getFlag() != 0, value);
}

void onAutoRevive(NetPackage*) {
    ProtectionAI* p = protection();
    // The revive is requested only during an automatic fight and with the automatic revive set;
    // otherwise the message has no effect.
    if (g_userData != nullptr && g_userData->isOnHook() && p != nullptr && p->getAutoRevive() != 0) {
        SendHandler::sendRevive(kAutoReviveMode);
    }
}

}  // namespace

namespace autofight {

void registerMessages() {
    const char* owner = "AutoFightFeature";
    MessageHandlers::add(msg::kProtectionSettings5909, &onSettings, owner);
    MessageHandlers::add(msg::kProtectionSettings590b, &onPrices, owner);
    MessageHandlers::add(msg::kAutoFightStarted, &onStarted, owner);
    MessageHandlers::add(msg::kAutoFightStopped, &onStopped, owner);
    MessageHandlers::add(msg::kProtectionCooldown, &onPotionAnswer, owner);
    MessageHandlers::add(msg::kAutoRevive, &onAutoRevive, owner);
}

}  // namespace autofight

}  // namespace quorvel
