/*
 * Sends the login scene to the address held in g_loginInfo, so takeAddress or another writer must
 * have filled that record first.
 */
#include "game/core/ServerEntering.h"

#include "game/core/LoginScene.h"
#include "game/core/SdkChannel.h"

namespace quorvel::serverentry {

void enterChosen(LoginScene* login, int regionalCode) {
    if (login == nullptr || g_loginInfo == nullptr) return;
    login->loginToGameServer(g_loginInfo->serverHost, g_loginInfo->serverPort);
    if (SdkChannel::isTw()) {
        login->reportRegionalServer(regionalCode);
    }
}

}  // namespace quorvel::serverentry
