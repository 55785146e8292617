#include "game/core/Sdk2GameBridge_Update.h"

namespace quorvel {

namespace {
Sdk2GameBridge_Update* s_updateBridge = nullptr;
}

Sdk2GameBridge_Update::Sdk2GameBridge_Update() { s_updateBridge = this; }

Sdk2GameBridge_Update::~Sdk2GameBridge_Update() {
    if (s_updateBridge == this) s_updateBridge = nullptr;
}

Sdk2GameBridge_Update* Sdk2GameBridge_Update::getBridge() { return s_updateBridge; }

}  // namespace quorvel
