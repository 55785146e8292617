#include "tests/game/world/WorldSceneSupport.h"

#include "game/features/activities/ActivityOffers.h"
#include "game/features/activities/RewardNotice.h"
#include "game/features/activities/RewardStripMessages.h"
#include "game/features/avatar/AvatarStateMessages.h"
#include "game/features/avatar/AvatarStripMessages.h"
#include "game/features/character/ProfessionChangeMessages.h"
#include "game/features/character/TitleNotice.h"
#include "game/features/dungeons/ChallengeGoalMessages.h"
#include "game/features/dungeons/DungeonAttemptsMessages.h"
#include "game/features/dungeons/DungeonOffers.h"
#include "game/features/dungeons/DungeonRewardNotice.h"
#include "game/features/dungeons/DungeonScoreMessages.h"
#include "game/features/items/DecompositionMessages.h"
#include "game/features/items/ItemListMessages.h"
#include "game/features/legion/LegionLevelMessages.h"
#include "game/features/manor/ManorMessages.h"
#include "game/features/npc_services/DepotMessages.h"
#include "game/features/npc_services/MysteryShopMessages.h"
#include "game/features/mounts/MountNotice.h"
#include "game/features/payment/PurchaseOffers.h"
#include "game/features/pets/PetCardNotice.h"
#include "game/features/payment/VipMessages.h"
#include "game/features/pvp/ArenaEntryMessages.h"
#include "game/features/pvp/PvpOffers.h"
#include "game/features/pvp/SnowBattleOffers.h"
#include "game/features/payment/FirstRechargeMessages.h"
#include "game/features/social/MailStripMessages.h"
#include "game/features/social/SocialOffers.h"

#include "engine/quorvelsoft/net/NetWork.h"
#include "game/ui/hud/HudMarks.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"

#include <chrono>

namespace worldtest {

// --- WorldSceneTest ---

int WorldSceneTest::targetWidth() const { return 480; }

int WorldSceneTest::targetHeight() const { return 320; }

void WorldSceneTest::SetUp() {
    uitest::UIFixture::SetUp();
    // Kept alive when a scene switch replaces it as the running scene.
    scene->retain();
    ASSERT_TRUE(layouts.mounted);
    // The login record and the user data are raw globals owned by this fixture for the length of a
    // test; TearDown deletes them and sets them to null.
    quorvel::g_loginInfo = new quorvel::LoginInfo();
    quorvel::g_loginInfo->roleId = 7;
    quorvel::g_userData = new quorvel::UserData();
    // A fresh session: no HUD button marked.
    quorvel::HudMarks::clearAll();
    nettest::setNetworkPresent(true);
    // Saved before it is overwritten, since PublicConst outlives the test.
    savedLoginType = quorvel::PublicConst::getInstance()->getLoginType();
    quorvel::PublicConst::getInstance()->setLoginType(0);
    quorvel::SocketController::setPackageDispatchEnabled(true);
    quorvel::SocketController::setLastError(-1);
    controller = new quorvel::SocketController();
    quorvel::PopUpNode::setShowNewestFirst(false);
    loadedParts() = {"all", "030", "050", "060"};
    // The query captures nothing and reads the shared set on each call, so a test can add or
    // remove parts after SetUp and the change counts at once.
    quorvel::UserData::setPartReadyQuery([](const std::string& name) { return loadedParts().count(name) > 0; });
    switchedCodes().clear();
    // The real factories have to be read before the recording ones replace them. The code is used
    // as the index, so the array of 8 covers codes up to 7.
    for (int code : {1, 2, 7}) savedFactories[code] = quorvel::MainController::getSceneFactory(code);
    quorvel::MainController::registerSceneFactory(1, &recordingScene<1>);
    quorvel::MainController::registerSceneFactory(2, &recordingScene<2>);
    quorvel::MainController::registerSceneFactory(7, &recordingScene<7>);
    quorvel::MainController::setClearDataPending(0);
    quorvel::MainController::setLoginEntryMode(0);
    // The process's own memory figures would make the world step shed
    // detail for every later test: a neutral headroom instead.
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    registerFeatureRows();
    // Comes last, when the controller and the handlers are in place for whatever the link brings.
    connect("{}");
}

// Registered as the game registers them at its start, without the
// features' windows and openers.
void WorldSceneTest::registerFeatureRows() {
    // Each feature registers its own handlers. A feature that is not listed here gets none from
    // this fixture, so a test driving its messages needs a line added.
    quorvel::mailstrip::registerMessages();
    quorvel::manor::registerMessages();
    quorvel::rewardstrip::registerMessages();
    quorvel::mysteryshop::registerMessages();
    quorvel::avatarstrip::registerMessages();
    quorvel::firstrecharge::registerMessages();
    quorvel::dungeonattempts::registerMessages();
    quorvel::decomposition::registerMessages();
    quorvel::itemlist::registerMessages();
    quorvel::depotmessages::registerMessages();
    quorvel::professionchange::registerMessages();
    quorvel::legionlevel::registerMessages();
    quorvel::vipmessages::registerMessages();
    quorvel::avatarstate::registerMessages();
    quorvel::arenaentry::registerMessages();
    quorvel::challengegoals::registerMessages();
    // The questions raised with the world as listener, and their answers.
    quorvel::socialoffers::registerMessages();
    quorvel::pvpoffers::registerMessages();
    quorvel::snowbattleoffers::registerMessages();
    quorvel::activityoffers::registerMessages();
    quorvel::purchaseoffers::registerMessages();
    quorvel::dungeonoffers::registerMessages();
    // The score sheets wait on the world's steps.
    quorvel::dungeonscores::registerMessages();
    // The features' entries of the world's notice queue.
    quorvel::petcardnotice::registerMessages();
    quorvel::rewardnotice::registerMessages();
    quorvel::dungeonrewardnotice::registerMessages();
    quorvel::titlenotice::registerMessages();
    quorvel::mountnotice::registerMessages();
}

// Undoes SetUp from the outside in: first the scene, then the link, then the objects both of them
// use.
void WorldSceneTest::TearDown() {
    closeGame();
    layer->removeAllChildrenWithCleanup(true);
    frame();
    quorvel::SocketController::close();
    server.reset();
    delete controller;
    delete quorvel::g_userData;
    quorvel::g_userData = nullptr;
    delete quorvel::g_loginInfo;
    quorvel::g_loginInfo = nullptr;
    quorvel::UserData::setPartReadyQuery(nullptr);
    // The recording factories would otherwise keep serving later tests in the same process.
    for (int code : {1, 2, 7}) quorvel::MainController::registerSceneFactory(code, savedFactories[code]);
    quorvel::MainController::setClearDataPending(0);
    quorvel::MainController::setLoginEntryMode(0);
    quorvel::PublicConst::getInstance()->setLoginType(savedLoginType);
    quorvel::GameWorld::setHeadroomSource(nullptr);
    // The world step can raise these marks when memory seems short, so they go back to 0 for the
    // tests that follow.
    quorvel::PublicConst::getInstance()->reducePlayerDetail = 0;
    quorvel::PublicConst::getInstance()->reduceWorldDetail = 0;
    quorvel::PublicConst::getInstance()->reducePetDetail = 0;
    QVReachability::setInterfaceSource(nullptr);
    quorvel::SocketController::setPackageDispatchEnabled(true);
    quorvel::SocketController::setLastError(-1);
    // Balances the retain in SetUp, before the base fixture takes down its own part.
    scene->release();
    uitest::UIFixture::TearDown();
}

// Returns null if the scene cannot be made. The extra retain keeps the game pointer valid when a
// scene switch drops the node. An earlier game has to be closed first, because the pointer is
// simply overwritten.
quorvel::GameScene* WorldSceneTest::openGame() {
    game = quorvel::GameScene::create();
    if (game == nullptr) return nullptr;
    game->retain();
    scene->addChild(game);
    return game;
}

void WorldSceneTest::closeGame() {
    // Makes a second call harmless, so TearDown can call this whether or not the test has already
    // left the game.
    if (game == nullptr) return;
    game->removeFromParentAndCleanup(true);
    game->release();
    game = nullptr;
}

void WorldSceneTest::leaveGame(Leaving how) {
    // The mark is set before the scene is closed because it takes effect as the scene goes. A map
    // change leaves it as it is.
    if (how == Leaving::kLogout) quorvel::MainController::setClearDataPending(1);
    closeGame();
}

quorvel::GameWorld* WorldSceneTest::world() { return game != nullptr ? game->getGameWorld() : nullptr; }

// Needs an open game, since world() is null without one. The packet belongs to this function and
// is gone when it returns. True means that the world took the message, not that something was
// shown.
bool WorldSceneTest::dispatch(uint16_t type, const nettest::Body& body, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body, flag);
    return world()->dispatchMessage(p.get());
}

void WorldSceneTest::runSeconds(double seconds, double step) {
    // The half rounds to the nearest whole number of frames: 2.0 seconds in steps of 0.1 give 20,
    // even if the division comes out slightly below.
    for (int i = 0; i < int(seconds / step + 0.5); ++i) {
        frame(step);
        // Game time moves by the step alone; the real millisecond lets the network threads run
        // between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void WorldSceneTest::connect(const std::string& script) {
    quorvel::SocketController::close();
    // The old link's threads are joined: nothing of it counts from here.
    linkQueuedBase = qv::NetWork::getTotalBytesQueued();
    linkDeliveredBase = qv::NetWork::getTotalBytesDelivered();
    server = std::make_unique<qvtest::StandinServer>(script);
    ASSERT_TRUE(server->ok());
    quorvel::SocketController::connect("127.0.0.1", server->port(), 0);
    // The two connect-time frames must have arrived before the baseline is taken, or they would
    // show up later as something the test made the client send.
    ASSERT_TRUE(server->waitFrames(2, 5000));
    baseline = server->frames().size();
}

bool WorldSceneTest::waitUntilAnswered() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    qvtest::StandinServer::LinkCounts c;
    uint64_t queued = 0, taken = 0;
    for (;;) {
        // Checked on each pass, so a link that drops during the wait ends it as well.
        if (!quorvel::SocketController::isConnected()) return true;
        if (server == nullptr || !server->counts(&c)) break;
        // The stand-in's counts are read first: the client's taken count,
        // read after, can only have grown past what the stand-in had sent.
        queued = qv::NetWork::getTotalBytesQueued() - linkQueuedBase;
        taken = qv::NetWork::getTotalBytesDelivered() - linkDeliveredBase;
        // With 120 bytes queued and 300 sent back, this needs answered at 120 or more and taken at
        // 300 or more. A sleeping count above zero keeps the wait going even when the bytes match.
        if (c.sleeping == 0 && c.answered >= queued && taken >= c.sent) return true;
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Records the failure without ending the test, so the caller still gets false and can decide
    // what to do.
    ADD_FAILURE() << "the stand-in had not answered within 20 s: queued " << queued << ", answered " << c.answered
                  << "; sent " << c.sent << ", taken " << taken;
    return false;
}

std::vector<Sent> WorldSceneTest::sent(size_t atLeast) {
    // This waits on frames of any kind, while the loop below keeps packets, so a caller that needs
    // a certain number checks the size of the result.
    server->waitFrames(baseline + atLeast, atLeast > 0 ? 5000 : 300);
    std::vector<Sent> out;
    std::vector<qvtest::StandinFrame> all = server->frames();
    for (size_t i = baseline; i < all.size(); ++i) {
        if (all[i].kind != "packet") continue;
        Sent s;
        s.type = all[i].type;
        // Two hex digits make a byte, so offset 22 is byte 11, the flag, and the body starts at
        // offset 24, after 12 bytes of header.
        s.flag = uint8_t(std::stoi(all[i].hex.substr(22, 2), nullptr, 16));
        s.body = all[i].hex.substr(24);
        out.push_back(s);
    }
    return out;
}

std::vector<uint16_t> WorldSceneTest::sentTypes(size_t atLeast) {
    std::vector<uint16_t> out;
    for (const Sent& s : sent(atLeast)) out.push_back(s.type);
    return out;
}

// Reads the whole list again on each pass, so nothing is counted twice. After five seconds it
// returns what there is, possibly fewer than asked for.
std::vector<Sent> WorldSceneTest::sentOf(uint16_t type, size_t atLeast) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        std::vector<Sent> out;
        for (const Sent& s : sent()) {
            if (s.type == type) out.push_back(s);
        }
        if (out.size() >= atLeast || std::chrono::steady_clock::now() >= until) return out;
        // Wakes as soon as one more frame arrives, or after 20 ms, so that the deadline is looked
        // at again.
        server->waitFrames(server->frames().size() + 1, 20);
    }
}

void WorldSceneTest::forget() {
    // A thousand further frames are not expected, so this is in effect a pause of 200 ms in which
    // frames still on their way can land before the new baseline.
    server->waitFrames(baseline + 1000, 200);
    baseline = server->frames().size();
}

// An empty string stands for no notice line as well as for an empty one.
std::string WorldSceneTest::noticeText() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : std::string();
}

int WorldSceneTest::noticeRgb() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    if (line == nullptr || line->getTextLayer() == nullptr) return -1;
    // The colour is taken from the first character, so a notice in several colours reports the one
    // it starts with.
    const qv::TextAttribute& a = line->getTextLayer()->getTextRef().attributeAt(0);
    // Channels run from 0 to 1 and are scaled and rounded to bytes: (1, 0.5, 0) gives 255, 128 and
    // 0, packed as 0xFF8000.
    return int(a.colour[0] * 255 + 0.5f) << 16 | int(a.colour[1] * 255 + 0.5f) << 8 | int(a.colour[2] * 255 + 0.5f);
}

quorvel::PopUpUI* WorldSceneTest::shownPopUp() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    return node != nullptr ? node->getShownPopUp() : nullptr;
}

// No pop-up and a pop-up without a message text both read as empty, so a test for absence should
// ask shownPopUp() for null.
std::string WorldSceneTest::popUpText() {
    quorvel::PopUpUI* shown = shownPopUp();
    return shown != nullptr && shown->getMessageText() != nullptr ? shown->getMessageText()->getPlainText()
                                                                  : std::string();
}

}  // namespace worldtest
