/*
 * Opens the account security layer the way a player would, through button2 of the login scene's
 * account input, and gives the tests short checks on its state. The app and channel ids live in a
 * singleton, so SetUp saves them and TearDown puts them back.
 */
#include "tests/game/core/AccountSafeTestSupport.h"

#include "game/core/LastLoginFile.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/net/LoginInfo.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPRoot.h"

namespace accountsafetest {

// --- AccountSafeTest ---

void AccountSafeTest::SetUp() {
    AccountScreensTest::SetUp();
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    // Read before the app id is changed below; the other way round, TearDown would restore 3.
    saved = {constants->getAppId(), constants->getChannelId()};
    constants->setAppId(3);
}

void AccountSafeTest::TearDown() {
    quorvel::Sdk_tw::setCallObserver(nullptr);
    quorvel::PublicConst::getInstance()->setAppId(saved[0]);
    quorvel::PublicConst::getInstance()->setChannelId(static_cast<int16_t>(saved[1]));
    AccountScreensTest::TearDown();
}

AccountSafe* AccountSafeTest::openSafe(bool withAccount) {
    if (withAccount) {
        quorvel::LoginInfo last;
        last.account = kAccount;
        // A failed save returns null, which callers check before using the layer.
        if (!quorvel::LastLoginFile::save(last)) return nullptr;
    }
    openLogin();
    login->getAccountInput()->setVisible(true);
    login->getAccountInput()->onComponentClicked("button2", nullptr);
    return safe();
}

bool AccountSafeTest::hubShown() {
    qv_uiedit::UEComponent* root = safe()->getHubSurface()->findRoot("root");
    return root != nullptr && root->isVisible();
}

bool AccountSafeTest::waiting() { return quorvel::TopMessage::getInstance()->isWaiting(); }

void AccountSafeTest::confirm(const char* expectedNotice) {
    clearNotice();
    safe()->onComponentClicked("button6", nullptr);
    EXPECT_EQ(noticeText(), expectedNotice);
}

std::vector<std::string> AccountSafeTest::packets(qvtest::StandinServer& server) {
    std::vector<std::string> out;
    for (const qvtest::StandinFrame& f : server.frames()) {
        // Heartbeats would shift the indexes by which tests pick their requests.
        if (f.kind == "packet" && f.type != quorvel::SocketController::kHeartbeatType) out.push_back(f.hex);
    }
    return out;
}

}  // namespace accountsafetest
