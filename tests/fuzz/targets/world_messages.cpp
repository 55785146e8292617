// The world's message dispatcher over a run of received packets: each is
// u16 type, u8 flag, u16 body length and the body, all given to one world
// built on an empty map. Scene switches find no scene to build and nothing
// reaches a server: without a link what is sent waits in the controller's
// queue, which its end empties. A first packet flagged 0xad makes the map
// one of local fighting.
#include <cstddef>
#include <cstdint>

#include "game/core/MainController.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/avatar/AvatarMessages.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/world/GameWorld.h"
#include "tests/fuzz/support/FuzzSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace quorvel {
// Declared beside the feature list only (game/features/Features.cpp).
void registerHeroesFeature();
void registerBattlefieldFeature();
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (!fuzzsupport::glReady()) return 0;
    for (int code : {1, 2, 7}) quorvel::MainController::registerSceneFactory(code, nullptr);
    quorvel::MainController::setClearDataPending(0);
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData store;
    quorvel::g_loginInfo = &login;
    quorvel::g_userData = &store;
    // A first packet flagged 0xad: a local-fighting map, whose own player
    // reads the 0xad rows and whose monsters fight it.
    quorvel::UserDataSeed::scene(store).useSingleUser = size >= 3 && data[2] == 0xad ? 1 : 0;
    quorvel::UserData::setPartReadyQuery([](const std::string& part) { return part == "all"; });
    // The team rows reach the social feature's models, and the pushes the
    // features hear for themselves reach their handlers, as in the game.
    quorvel::registerSocialFeature();
    quorvel::registerAutoFightFeature();
    // The avatar's two rows only: its windows are not what is fuzzed here.
    quorvel::avatar::registerMessages();
    quorvel::registerPetsFeature();
    quorvel::registerActivitiesFeature();
    quorvel::registerHeroesFeature();
    quorvel::registerDungeonsFeature();
    quorvel::registerLegionFeature();
    quorvel::registerBattlefieldFeature();

    quorvel::GameWorld* world = quorvel::GameWorld::create();
    if (world != nullptr) {
        world->retain();
        size_t at = 0;
        for (int n = 0; n < 16 && size - at >= 5; ++n) {
            const uint16_t type = uint16_t(data[at] | (data[at + 1] << 8));
            const uint8_t flag = data[at + 2];
            size_t length = size_t(data[at + 3] | (data[at + 4] << 8));
            at += 5;
            if (length > size - at) length = size - at;
            quorvel::NetPackage* p = fuzzsupport::receivedPacket(type, flag, data + at, length);
            at += length;
            if (p == nullptr) continue;
            (void)world->dispatchMessage(p);
            delete p;
        }
        // As a scene does when it drops the layer: the scheduler lets go of
        // the world and its units, so each input frees the world it built.
        world->cleanup();
        world->release();
    }
    quorvel::UserData::setPartReadyQuery(nullptr);
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    return 0;
}
