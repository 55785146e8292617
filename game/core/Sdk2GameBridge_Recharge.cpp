#include "game/core/Sdk2GameBridge_Recharge.h"

namespace quorvel {

namespace {
Sdk2GameBridge_Recharge* s_rechargeBridge = nullptr;
}

Sdk2GameBridge_Recharge::Sdk2GameBridge_Recharge() { s_rechargeBridge = this; }

Sdk2GameBridge_Recharge::~Sdk2GameBridge_Recharge() {
    if (s_rechargeBridge == this) s_rechargeBridge = nullptr;
}

Sdk2GameBridge_Recharge* Sdk2GameBridge_Recharge::getBridge() { return s_rechargeBridge; }

}  // namespace quorvel
