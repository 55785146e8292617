// The data store's share of automatic fighting: the two AIs it owns.
#include "game/core/UserData.h"

#include "engine/platform/SGCommon.h"
#include "game/net/SendHandler.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"

namespace quorvel {

void UserData::startOnHook(uint8_t hpPrediction) {
    if (onHookAI != nullptr) return;
    onHookAI = new OnHookAI();
    onHookAI->setHpPrediction(hpPrediction);
}

void UserData::stopOnHook(uint8_t notify) {
    if (onHookAI == nullptr) return;
    if (notify == 1) SendHandler::sendOnHook5910();
    OnHookAI* ai = onHookAI;
    // Cleared first: the AI's destructor must see the fight as stopped.
    onHookAI = nullptr;
    delete ai;
}

void UserData::releaseAIs() {
    if (onHookAI != nullptr) {
        // The player may be gone already (return to login).
        onHookAI->detach();
        delete onHookAI;
        onHookAI = nullptr;
    }
    delete protectionAI;
    protectionAI = nullptr;
}

void UserData::makeProtectionAI() {
    delete protectionAI;
    protectionAI = new ProtectionAI();
}

}  // namespace quorvel
