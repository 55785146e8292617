/*
 * Passes legion changes on to the registered windows and to two optional single hooks. notify()
 * calls the handlers in the order they were added and then the after-notify hook; level changes
 * bypass the handlers and go to the level hook alone.
 */
#include "game/core/LegionNotifyCenter.h"

#include <algorithm>

#include "game/core/UserData.h"

namespace quorvel {

namespace {
LegionNotifyCenter::AfterNotify g_afterNotify = nullptr;
}  // namespace

int hasLegionFlag(uint8_t flags, int mask) { return (flags & mask) != 0 ? 1 : 0; }

bool canManageLegionMembers() { return g_userData != nullptr && g_userData->legion().legionPosition < 2; }

LegionNotifyCenter* LegionNotifyCenter::getInstance() {
    static LegionNotifyCenter center;
    return &center;
}

void LegionNotifyCenter::setAfterNotify(AfterNotify hook) { g_afterNotify = hook; }

namespace {
LegionNotifyCenter::LevelHook g_levelHook = nullptr;
}

void LegionNotifyCenter::setLevelHook(LevelHook hook) { g_levelHook = hook; }

void LegionNotifyCenter::legionLevelChanged(uint8_t level) {
    if (g_levelHook != nullptr) g_levelHook(level);
}

void LegionNotifyCenter::addHandler(ILegionUIHandler* handler) {
    // Only the pointer is kept, so a handler must be removed before it is destroyed.
    if (handler != nullptr) handlers.push_back(handler);
}

void LegionNotifyCenter::removeHandler(ILegionUIHandler* handler) {
    auto it = std::find(handlers.begin(), handlers.end(), handler);
    if (handler != nullptr && it != handlers.end()) handlers.erase(it);
}

void LegionNotifyCenter::notify(int code, int value) {
    // A copy: a handler may leave (or another arrive) while it hears.
    const std::vector<ILegionUIHandler*> now = handlers;
    for (ILegionUIHandler* h : now) {
        // Checking the live list skips a handler removed by an earlier one; one added meanwhile
        // waits for the next notify().
        if (std::find(handlers.begin(), handlers.end(), h) != handlers.end()) h->onLegionChanged(code, value);
    }
    if (g_afterNotify != nullptr) g_afterNotify();
}

}  // namespace quorvel
