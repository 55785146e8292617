#include "game/core/Sdk2GameBridge_Microblog.h"

namespace quorvel {

namespace {
Sdk2GameBridge_Microblog* s_microblogBridge = nullptr;
}

Sdk2GameBridge_Microblog::Sdk2GameBridge_Microblog() { s_microblogBridge = this; }

Sdk2GameBridge_Microblog::~Sdk2GameBridge_Microblog() {
    if (s_microblogBridge == this) s_microblogBridge = nullptr;
}

Sdk2GameBridge_Microblog* Sdk2GameBridge_Microblog::getBridge() { return s_microblogBridge; }

}  // namespace quorvel
