// The login menu: first screen without a saved account, the agreement box
// gating registration and the account input, one registration kept at tag
// 4, the tutorial button, the agreement overlay and the first-start
// agreement window of the regional group-B channels.
#include "game/core/LoginMenuLayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/AccountAgreement.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UIVisibleScreen.h"
#include "support/qv/CellFixtureWriter.h"
#include "game/core/LoginMenu.h"
#include "game/core/SdkChannel.h"
#include "game/core/VipLevelCache.h"
#include "game/features/Features.h"
#include "tests/game/core/AccountScreensSupport.h"

namespace {

using accounttest::AccountScreensTest;
using quorvel::LoginScene;

// Opens the login scene with the menu's layout in place. The app and channel ids belong to a
// shared object and regionalGroupB changes them, so they are saved before each test and put back
// after it.
class LoginMenuTest : public AccountScreensTest {
protected:
    void SetUp() override {
        AccountScreensTest::SetUp();
        // The account service: opening registration connects nothing.
        quorvel::PublicConst::getInstance()->setLoginType(0);
        quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
        savedApp = constants->getAppId();
        savedChannel = constants->getChannelId();
    }
    void TearDown() override {
        quorvel::PublicConst::getInstance()->setAppId(savedApp);
        quorvel::PublicConst::getInstance()->setChannelId(static_cast<int16_t>(savedChannel));
        AccountScreensTest::TearDown();
    }
    // Sets the pair of ids that makes the channel count as group B. It must run before openLogin,
    // because the menu decides on its agreement window while it is built.
    void regionalGroupB() {
        quorvel::PublicConst::getInstance()->setAppId(29);
        quorvel::PublicConst::getInstance()->setChannelId(1234);
        ASSERT_TRUE(quorvel::SdkChannel::isTwGroupB());
    }
    int32_t savedApp = 0;
    int32_t savedChannel = 0;
};

TEST_F(LoginMenuTest, WithoutASavedAccountTheMenuComesFirst) {
    openLogin();
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(menu()->getZOrder(), 1);
    EXPECT_EQ(login->getLoginMenuRoot(), menu());
    EXPECT_TRUE(shown(LoginScene::kTagLoginMenu));
    EXPECT_FALSE(shown(LoginScene::kTagAccountInput));
    // The menu is turned upside down by its scale, so anything placed inside it has its vertical
    // axis reversed.
    EXPECT_FLOAT_EQ(menu()->getScaleY(), -1);
    EXPECT_TRUE(menu()->getSurface()->findToggleButton("checkbox")->isChecked()) << "ticked when built";
}

TEST_F(LoginMenuTest, WithASavedAccountTheAccountInputComesFirst) {
    // An account name alone is enough; neither a password nor a server is needed to pass over the
    // menu.
    quorvel::LoginInfo last;
    last.account = "abc123";
    ASSERT_TRUE(quorvel::LastLoginFile::save(last));
    openLogin();
    EXPECT_FALSE(shown(LoginScene::kTagLoginMenu));
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));
}

TEST_F(LoginMenuTest, TheAgreementBoxGatesRegistrationAndTheAccountInput) {
    openLogin();
    quorvel::LoginMenuLayer* m = menu();
    ASSERT_NE(m, nullptr);
    // The box is ticked when the menu is built, so the refusal has to be provoked by clearing it.
    setTicked(m->getSurface(), "checkbox", false);
    for (const char* button : {"button2", "button3"}) {
        // The notice is emptied before each button, or the text left by the first would make the
        // second pass without showing any.
        clearNotice();
        m->onComponentClicked(button, nullptr);
        EXPECT_EQ(noticeText(), "t6/159") << button;
        EXPECT_TRUE(shown(LoginScene::kTagLoginMenu)) << button;
        EXPECT_FALSE(shown(LoginScene::kTagAccountInput)) << button;
        EXPECT_EQ(registration(), nullptr) << button;
    }

    setTicked(m->getSurface(), "checkbox", true);
    m->onComponentClicked("button2", nullptr);
    quorvel::AccountRegistrationScene* first = registration();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getZOrder(), 4);
    EXPECT_TRUE(shown(LoginScene::kTagRegistration));
    EXPECT_FALSE(shown(LoginScene::kTagLoginMenu));
    // The registration remembers which screen opened it, and its close button brings that one
    // back.
    EXPECT_EQ(first->getReturnTag(), LoginScene::kTagLoginMenu);

    // Back, and again: the same registration.
    first->onComponentClicked("close", nullptr);
    EXPECT_TRUE(shown(LoginScene::kTagLoginMenu));
    EXPECT_FALSE(shown(LoginScene::kTagRegistration));
    m->onComponentClicked("button2", nullptr);
    // The same object must come back. A second registration under the same tag would leave two
    // screens where a lookup by tag finds only one.
    EXPECT_EQ(registration(), first);
    EXPECT_TRUE(shown(LoginScene::kTagRegistration));

    // Closing brings the menu back first, so the next click is made from the menu, as a player
    // would do it.
    first->onComponentClicked("close", nullptr);
    m->onComponentClicked("button3", nullptr);
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));
    EXPECT_FALSE(shown(LoginScene::kTagLoginMenu));
}

TEST_F(LoginMenuTest, TutorialWithoutItsContentStaysOnTheMenu) {
    openLogin();
    // The mark for a tried tutorial lives in the user data, which must exist before the button is
    // pressed.
    quorvel::MainController::getInstance()->createUserData();
    ASSERT_NE(quorvel::g_userData, nullptr);
    // Without the tutorial in the tree the menu stays and nothing is marked.
    menu()->onComponentClicked("button4", nullptr);
    // A refused start must leave no trace, or the tutorial would count as tried although it never
    // ran.
    EXPECT_EQ(quorvel::g_userData->session().tutorialTried, 0);
    EXPECT_NE(quorvel::MainController::getInstance()->getSceneCode(), quorvel::MainController::kSceneLoading);
}

TEST_F(LoginMenuTest, ATutorialStartedWithAChoiceKeepsIt) {
    openLogin();
    quorvel::MainController::getInstance()->createUserData();
    ASSERT_NE(quorvel::g_userData, nullptr);
    // Calls the scene directly and not through the menu's button, so the start goes ahead although
    // the tutorial's content is not there. The three numbers are the player's choice, which must
    // still be set once loading begins.
    LoginScene::getInstance()->startTutorial(1, 2, 3);
    EXPECT_TRUE(quorvel::g_userData->isSingleMode());
    EXPECT_TRUE(quorvel::g_userData->hasSingleChoice());
    EXPECT_EQ(quorvel::MainController::getInstance()->getSceneCode(), quorvel::MainController::kSceneLoading);
    // Single play is a mode of the global user data, so it is switched off again.
    quorvel::g_userData->setSingleMode(0);
}

// A logout asked for outside the game scene (the platform's, while a map
// loads) ends the login as the login scene opens: the features' stores are
// cleared there, once.
TEST_F(LoginMenuTest, ALogoutFromAnotherSceneEndsTheLoginAsTheLoginSceneOpens) {
    // Registered first, since only features that are known can have their stores cleared.
    quorvel::registerFeatures();
    quorvel::VipLevelCache::setVipLevel(5);
    // Set before the scene opens, because the flag is acted on during opening. It must read 0
    // afterwards, or the next opening would clear the data again.
    quorvel::MainController::setClearDataPending(1);
    openLogin();
    EXPECT_EQ(quorvel::VipLevelCache::getVipLevel(), 0) << "the last login's VIP level";
    EXPECT_EQ(quorvel::MainController::isClearDataPending(), 0);
}

TEST_F(LoginMenuTest, AgreementOverlayIsBuiltOnceAndClosed) {
    openLogin();
    quorvel::LoginMenuLayer* m = menu();
    // The overlay is not built with the menu but at the first press. Closing only hides it, so the
    // second press shows the same object again.
    EXPECT_EQ(m->getAgreementSurface(), nullptr);
    m->onComponentClicked("kuang8", nullptr);
    ui::UESurfaceNode* overlay = m->getAgreementSurface();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), m);
    m->onComponentClicked("close", nullptr);
    EXPECT_FALSE(overlay->isVisible());
    m->onComponentClicked("kuang8", nullptr);
    EXPECT_EQ(m->getAgreementSurface(), overlay);
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(LoginMenuTest, GroupBFirstStartOpensTheAgreementWindow) {
    regionalGroupB();
    openLogin();
    quorvel::AccountAgreement* window = quorvel::AccountAgreement::getInstance();
    // Two conditions bring up the window: a group B channel and no file of a last login.
    ASSERT_NE(window, nullptr) << "no userLogin.dat yet";
    EXPECT_EQ(window->getParent(), menu());
    EXPECT_EQ(window->getZOrder(), quorvel::LoginMenuLayer::kZAgreementWindow);
    EXPECT_TRUE(window->isVisible());

    ui::UESurfaceNode* s = window->getSurface();
    ui::UEPToggleButton* box = s->findToggleButton("checkbox0");
    box->setChecked(false);
    // The handler goes by the box's state, so the box is set before the click is reported. The two
    // buttons exchange places: "button1" stands there while the box is empty, "button" while it is
    // ticked.
    window->onComponentClicked("checkbox0", box);
    EXPECT_FALSE(widgetShown(s, "button"));
    EXPECT_TRUE(widgetShown(s, "button1"));
    box->setChecked(true);
    window->onComponentClicked("checkbox0", box);
    EXPECT_TRUE(widgetShown(s, "button"));
    EXPECT_FALSE(widgetShown(s, "button1"));

    window->onComponentClicked("button", nullptr);
    // Agreeing hides the window, in contrast to its close button, which ends the program.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LoginMenuTest, GroupBWithALastLoginOpensNoAgreementWindow) {
    regionalGroupB();
    // Even a login without an account writes the file, and the file alone decides about the
    // window. The menu is still built.
    ASSERT_TRUE(quorvel::LastLoginFile::save(quorvel::LoginInfo()));
    openLogin();
    EXPECT_EQ(quorvel::AccountAgreement::getInstance(), nullptr);
    EXPECT_NE(menu(), nullptr);
}

TEST_F(LoginMenuTest, AgreementWindowCloseLeavesTheGame) {
    regionalGroupB();
    openLogin();
    quorvel::AccountAgreement* window = quorvel::AccountAgreement::getInstance();
    ASSERT_NE(window, nullptr);
    // The click ends the process, so the check runs it in a child process and looks at the exit
    // code. The other tests carry on.
    EXPECT_EXIT(window->onComponentClicked("close", nullptr), ::testing::ExitedWithCode(0), "");
}

// Without its layout the menu is not built and the account input stands in.
class LoginWithoutMenuTest : public AccountScreensTest {
protected:
    bool withMenu() const override { return false; }
};

TEST_F(LoginWithoutMenuTest, TheAccountInputStandsIn) {
    openLogin();
    // Neither the root pointer nor a child with the menu's tag may be left, since other code could
    // reach a half-built menu through either.
    EXPECT_EQ(login->getLoginMenuRoot(), nullptr);
    EXPECT_EQ(login->getChildByTag(LoginScene::kTagLoginMenu), nullptr);
    EXPECT_TRUE(shown(LoginScene::kTagAccountInput));
}

}  // namespace

namespace {

// A logo resource of one-step sprites: "xunhuan" always, "suiji" when asked.
std::unique_ptr<qv::SpriteSet> logoSprite(int id, const std::string& name) {
    return qvtest::CellFixtureWriter::oneTileSprite(id, name, {{"play", 1}});
}

class LoginMenuLogoTest : public LoginMenuTest {
protected:
    // Packs the logo's XML and its picture into one archive and mounts it. It must be called
    // before openLogin, as the menu looks for the logo while it is built. The result is false when
    // the archive cannot be written or mounted.
    bool mountLogo(bool withVariant) {
        qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
        f.sprites.push_back(logoSprite(1, "xunhuan"));
        if (withVariant) f.sprites.push_back(logoSprite(2, "suiji"));
        std::string png;
        qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/celltiles/grp.png", png);
        qvtest::TestPackWriter w;
        w.add("/maininterface/logo.xml", qvtest::CellFixtureWriter::xml(f));
        w.add("/maininterface/tiles.png", png);
        const std::string pack = layouts.roots->tmp().file("logo.pak");
        // The mount is tried only after the archive has been written, and 1 is its answer for
        // success.
        return w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1;
    }
};

TEST_F(LoginMenuLogoTest, ALogoWithoutItsVariantShowsTheLoopOnly) {
    ASSERT_TRUE(mountLogo(false));
    openLogin();
    ASSERT_NE(menu(), nullptr);
    ui::SimpleAnimat* loop = menu()->getLogoLoop();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(menu()->getLogoVariant(), nullptr);
    EXPECT_TRUE(loop->isVisible());
    EXPECT_TRUE(loop->isPlaying());
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    // The height follows the background's vertical scale, or 1 without a background: at scale 1
    // the logo stands 178 above the visible origin, at 1.5 it stands 267 above.
    const float s = login->getBackground() != nullptr ? login->getBackground()->getScaleY() : 1.0f;
    EXPECT_FLOAT_EQ(loop->getPositionX(), origin.x + ui::getVisibleSize().width * 0.5f);
    EXPECT_FLOAT_EQ(loop->getPositionY(), origin.y + 178 * s);
    // 12 seconds are longer than the longest pause of 9, so a variant would have had its turn by
    // now.
    runSeconds(12);
    EXPECT_TRUE(loop->isVisible()) << "nothing takes its place";
}

TEST_F(LoginMenuLogoTest, TheVariantStartsHiddenAndTakesTurnsWithTheLoop) {
    ASSERT_TRUE(mountLogo(true));
    openLogin();
    ui::SimpleAnimat* loop = menu()->getLogoLoop();
    ui::SimpleAnimat* variant = menu()->getLogoVariant();
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(variant, nullptr);
    EXPECT_FALSE(variant->isVisible());
    EXPECT_TRUE(loop->isVisible());
    // Within its first pause of at most 9 seconds the variant plays once.
    bool variantShown = false;
    // 110 frames of 0.1 s are 11 seconds, a little more than the longest pause. The loop stops at
    // the first frame that shows the variant, because it plays only briefly.
    for (int i = 0; i < 110 && !variantShown; ++i) {
        frame(0.1f);
        variantShown = variant->isVisible();
        if (variantShown) {
            // Both change in the same frame, so the two pictures never stand on top of each other
            // here.
            EXPECT_FALSE(loop->isVisible());
        }
    }
    EXPECT_TRUE(variantShown);
    // Called directly so that the way back is tested without waiting for the variant to end.
    menu()->showLogoLoop();
    EXPECT_TRUE(loop->isVisible());
    EXPECT_FALSE(variant->isVisible());
}

}  // namespace
