#include "game/core/Sdk2GameBridge_TW.h"

namespace quorvel {

namespace {
Sdk2GameBridge_TW* s_twBridge = nullptr;
}

Sdk2GameBridge_TW::Sdk2GameBridge_TW() {
    s_twBridge = this;
}

Sdk2GameBridge_TW::~Sdk2GameBridge_TW() {
    if (s_twBridge == this) {
        s_twBridge = nullptr;
    }
}

Sdk2GameBridge_TW* Sdk2GameBridge_TW::getBridge() {
    return s_twBridge;
}

}  // namespace quorvel
