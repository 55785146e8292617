/*
 * Forwards to a registered function that finds the open hub, asking it afresh on each call; with
 * none registered, no hub counts as open.
 */
#include "game/ui/RewardHubCloser.h"

#include "game/ui/MenuController.h"

namespace quorvel {

namespace {
RewardHubCloser::Current g_current = nullptr;
}  // namespace

void RewardHubCloser::setCurrent(Current current) { g_current = current; }

MenuController* RewardHubCloser::current() { return g_current != nullptr ? g_current() : nullptr; }

void RewardHubCloser::closeIfOpen() {
    if (MenuController* hub = current()) hub->close();
}

}  // namespace quorvel
