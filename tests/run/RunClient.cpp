#include "tests/run/RunClient.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "game/core/LastLoginFile.h"
#include "game/core/MainController.h"
#include "game/core/ServerList.h"
#include "game/core/UserData.h"
#include "game/features/update/DownLoadResources.h"
#include "game/net/HttpServiceController.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/ui/TextTable.h"
#include "game/ui/UEEditDecode.h"

namespace runtest {

void stopRunClient(std::unique_ptr<apptest::LaunchedApp>& shell, std::unique_ptr<AppDelegate>& app) {
    if (!shell) return;
    quorvel::SocketController::close();
    // Packets that arrived after the last pump would otherwise wait for a
    // connect that never comes.
    quorvel::SocketController::setPackageDispatchEnabled(true);
    while (quorvel::NetPackage* left = quorvel::SocketController::pollReceived()) delete left;
    // Sends queued for a connect that never came (the prologue plays
    // offline) go with the socket controller's queues, as at the app's end.
    { quorvel::SocketController queues; }
    // It read the tree's address when first used.
    quorvel::HttpServiceController::destroyInstance();
    shell.reset();
    app.reset();
    // A window that tells the server something as it closes (the pet hub)
    // sends it while the director is purged, after the link is gone.
    { quorvel::SocketController queues; }
    // The features' stores (the chat's lines, ...) go as at the game's own
    // reset: the next client in this process starts as a new process would.
    if (quorvel::MainController* controller = quorvel::MainController::peekInstance()) controller->ClearAllData();
    // The decoder keeps each layout it parsed by its path in the pack, for
    // the process: the next client may mount a pack whose layout differs.
    (void)ui::UEEditDecode::shared()->clearDocumentCache();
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
    // The packets received are counted for the process; the next client's
    // tests count its own from zero ("it came once").
    quorvel::SocketController::clearReceivedCounts();
    // The game never seeds rand: a new process draws its sequence from the
    // start (the caravan's carts jitter and start their wheels by it).
    std::srand(1);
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

void tapViewPoint(float x, float y, const std::function<void(int)>& step) {
    int ids[] = {1};
    float xs[] = {x};
    float ys[] = {y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    step(1);
    view.handleTouchesEnd(1, ids, xs, ys);
    step(2);
}

bool typeAndEnter(const std::string& text, const std::function<void(int)>& step) {
    sg2d::SGGLViewTextInput* input = sg2d::SGGLViewTextInput::sharedTextInput();
    if (input->getOverlay() == nullptr) return false;
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text.c_str());
    input->handleSDLEvent(&event);
    step(1);
    std::memset(&event, 0, sizeof event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_RETURN;
    input->handleSDLEvent(&event);
    step(2);
    return true;
}

}  // namespace runtest
