#include "engine/platform/linux/SGGLHost.h"

#include <cstdlib>

namespace sg2d {

namespace {
SGGLHost* s_currentHost = nullptr;
}

SGGLHost::~SGGLHost() {
    if (s_currentHost == this) {
        s_currentHost = nullptr;
    }
}

SGGLHost* SGGLHost::getCurrent() {
    return s_currentHost;
}

void SGGLHost::setCurrent(SGGLHost* host) {
    s_currentHost = host;
}

bool SGGLHost::hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && x[0] != '\0') || (w != nullptr && w[0] != '\0');
}

}  // namespace sg2d
