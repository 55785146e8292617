#include "tests/run/RunClient.h"

#include <chrono>
#include <thread>

#include "game/core/LastLoginFile.h"
#include "game/core/LoginInfo.h"
#include "game/core/ServerList.h"
#include "game/core/TextTable.h"
#include "game/core/UserData.h"
#include "game/features/update/DownLoadResources.h"
#include "game/net/HttpServiceController.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"

namespace runtest {

void stopRunClient(std::unique_ptr<apptest::LaunchedApp>& shell, std::unique_ptr<AppDelegate>& app) {
    if (!shell) return;
    quorvel::SocketController::close();
    // Packets that arrived after the last pump would otherwise wait for a
    // connect that never comes.
    quorvel::SocketController::setPackageDispatchEnabled(true);
    while (quorvel::NetPackage* left = quorvel::SocketController::pollReceived()) delete left;
    // It read the tree's address when first used.
    quorvel::HttpServiceController::destroyInstance();
    shell.reset();
    app.reset();
    delete quorvel::g_userData;
    quorvel::g_userData = nullptr;
    delete quorvel::g_loginInfo;
    quorvel::g_loginInfo = nullptr;
    quorvel::clearServerList(quorvel::socketServerList);
    quorvel::clearServerList(quorvel::accountServerList);
    quorvel::lastLoginAccount.clear();
    quorvel::lastLoginPassword.clear();
    quorvel::lastLoginServerId = 0;
    quorvel::TextTable::clearAll();
    // A new process asks the tree's download address again.
    quorvel::DownLoadResources::setVersionBaseUrl("");
    quorvel::SocketController::setPackageDispatchEnabled(true);
    quorvel::SocketController::setLastError(-1);
}

void runFrames(apptest::LaunchedApp& shell, int n) {
    for (int i = 0; i < n; ++i) {
        shell.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool runFramesUntil(apptest::LaunchedApp& shell, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        runFrames(shell, 1);
    }
    return done();
}

}  // namespace runtest
