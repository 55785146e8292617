#include "game/core/Sdk2GameBridge_Login.h"

namespace quorvel {

namespace {
Sdk2GameBridge_Login* s_loginBridge = nullptr;
}

Sdk2GameBridge_Login::Sdk2GameBridge_Login() {
    s_loginBridge = this;
}

Sdk2GameBridge_Login::~Sdk2GameBridge_Login() {
    if (s_loginBridge == this) {
        s_loginBridge = nullptr;
    }
}

Sdk2GameBridge_Login* Sdk2GameBridge_Login::getBridge() {
    return s_loginBridge;
}

}  // namespace quorvel
