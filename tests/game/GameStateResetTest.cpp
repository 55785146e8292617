// What the game keeps for the process is gone for the next test of the same
// process: two tests, each finding none of it and then making all of it.
// Whichever runs second finds the first one's gone (in one process, in
// either order; alone, each trivially).
#include <gtest/gtest.h>

#include "game/core/GameSetData.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/QuizRecord.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceRequest.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/net/ServerAddressConfig.h"
#include "support/qv/QVTestRoots.h"

namespace {

using quorvel::MainController;

const std::vector<std::string> kHandedParts = {"handed by an earlier test"};

// The parts a reward hands to the download, without the scene switch: no
// scene is built and the packet dispatch stays as it was.
void handPartsToTheDownload() {
    // Holds the scene's entry request, never sent with no link, and frees it.
    quorvel::SocketController socket;
    const MainController::SceneFactory factory = MainController::getSceneFactory(MainController::kSceneSlicedDownload);
    const bool dispatching = quorvel::SocketController::isPackageDispatchEnabled();
    MainController::registerSceneFactory(MainController::kSceneSlicedDownload, nullptr);
    MainController::getInstance()->goSlicedDownload(kHandedParts);
    MainController::registerSceneFactory(MainController::kSceneSlicedDownload, factory);
    quorvel::SocketController::setPackageDispatchEnabled(dispatching);
}

void findNoneThenMakeAll() {
    EXPECT_EQ(quorvel::GameSetData::peekInstance(), nullptr) << "settings read by an earlier test";
    EXPECT_EQ(MyResourceManager::getInstance(0), nullptr) << "a resource manager of an earlier test";
    EXPECT_EQ(quorvel::HttpServiceController::peekInstance(), nullptr) << "an account service of an earlier test";
    EXPECT_EQ(quorvel::QuizRecord::current().rightCount, 0);
    EXPECT_EQ(quorvel::QuizRecord::current().experienceTotal, 0u);
    EXPECT_TRUE(quorvel::VoiceCallBackManager::getInstance()->getAutoPlayNames().empty())
        << "voice lines queued by an earlier test";
    EXPECT_EQ(quorvel::VoiceRequest::peekInstance(), nullptr) << "voice requests of an earlier test";
    EXPECT_FALSE(quorvel::UserData().isPartReady(77)) << "an earlier test's answer to which parts are here";
    EXPECT_NE(MainController::getInstance()->slicedDownloadParts(), kHandedParts)
        << "parts an earlier test handed to the download";
    EXPECT_EQ(MainController::getInstance()->getSceneCode(), 0) << "a scene an earlier test switched to";
    EXPECT_EQ(MainController::getCurrentSceneCode(), 0);
    EXPECT_EQ(MainController::isClearDataPending(), 0);
    EXPECT_EQ(MainController::getLoginEntryMode(), 0);
    EXPECT_EQ(MainController::isLoginFirstEntry(), 1);
    // No test reaches a server at the game's built-in ports.
    using quorvel::ServerAddressConfig;
    EXPECT_NE(ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInPort), 18701);
    EXPECT_NE(ServerAddressConfig::builtInPort(ServerAddressConfig::kBuiltInServicePort), 18702);
    EXPECT_NE(ServerAddressConfig::builtInPort(quorvel::VoiceRequest::kDefaultPort), 8088);

    qvtest::QVTestRoots roots;
    ASSERT_NE(quorvel::GameSetData::getInstance(), nullptr);
    // The settings' sound control is not among what the reset takes.
    quorvel::SoundController::destroyInstance();
    ASSERT_NE(MyResourceManager::getInstance(1), nullptr);
    ASSERT_NE(quorvel::HttpServiceController::getInstance(), nullptr);
    quorvel::QuizRecord::current().rightCount = 3;
    quorvel::QuizRecord::current().experienceTotal = 70;
    quorvel::VoiceCallBackManager::getInstance()->addAutoPlay("left.amr");
    ASSERT_NE(quorvel::VoiceRequest::getInstance(), nullptr);
    quorvel::UserData::setPartReadyQuery([](const std::string&) { return true; });
    handPartsToTheDownload();
    ASSERT_EQ(MainController::getInstance()->slicedDownloadParts(), kHandedParts);
    ASSERT_EQ(MainController::getInstance()->getSceneCode(), MainController::kSceneSlicedDownload);
    MainController::setClearDataPending(1);
    MainController::setLoginEntryMode(3);
    MainController::setLoginFirstEntry(0);
}

TEST(GameStateReset, AFirstTestsStateIsGoneForTheNext) { findNoneThenMakeAll(); }

TEST(GameStateReset, ASecondTestsStateIsGoneForTheNext) { findNoneThenMakeAll(); }

}  // namespace
