// The play-through: the client played as a player plays it, against the
// still stand-in world on the sample tree, in chapters (this file's road
// from the download into the world, and tests/run/chapters/), each a test
// of its own that starts its own session and compares a picture of every
// screen on its way with its reference in tests/fixtures/screens/
// (`make screens` writes them again on purpose). A screen is done when its
// steps and its reference are in a chapter. tests/run/PlayChapter.h has
// the chapters' fixture; docs/play-through.md says how to add one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTextureCache.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/CreateRolesScene.h"
#include "game/core/LoadingScene.h"
#include "game/core/LoginScene.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/character/CharacterRules.h"
#include "game/features/character/PersonalAttribute.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/update/DownloadScene.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;

const char* const kRefusal = "The account or the password is wrong.";

// The download holds part way through the base pack until its picture is
// taken (however slowly the frames go on a busy machine), so its screen
// shows one known share (a quarter of the pack) whatever the link's speed
// and the pack's size.
// (The texture family, and with it the folder, is the GL driver's.)
const char* const kHeldDownload =
    R"({"/updates_png/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1},)"
    R"( "/updates__etc_g3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1},)"
    R"( "/updates__etc_m3z/all/quorvel.mpq.zip": {"pause": "25%", "pause_s": 600, "times": 1}})";

// The download's measured speed and the time left come from the link's real
// pace: their lines are masked in the screen.
void maskDownloadPace(runtest::Picture& screen) {
    sg2d::SGNode* scene = quorvel::DownloadScene::getInstance();
    sg2d::SGArray* children = scene != nullptr ? scene->getChildren() : nullptr;
    int masked = 0;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* text = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)));
        if (text == nullptr || !text->isVisible()) continue;
        const std::string plain = text->getPlainText();
        if (plain.find("Speed") == std::string::npos && plain.find("Time left") == std::string::npos) continue;
        const sg2d::SGPoint a = PlaySession::viewPointOf(text, 0, 0);
        const sg2d::SGPoint b = PlaySession::viewPointOf(text, 1, 1);
        screen.mask(int(std::min(a.x, b.x)) - 4, int(std::min(a.y, b.y)) - 4, int(std::fabs(b.x - a.x)) + 8,
                    int(std::fabs(b.y - a.y)) + 8);
        ++masked;
    }
    EXPECT_EQ(masked, 2) << "the speed and the time left are on the download screen";
}

// Role creation as a player needs it: the preview figure drawn, every
// shown shadow of the carousel a picture, and none of them over a
// button.
void expectRoleCreationWhole() {
    auto* creation = dynamic_cast<quorvel::CreateRolesScene*>(
        LoginScene::getInstance()->getChildByTag(LoginScene::kTagRoleCreation));
    ASSERT_NE(creation, nullptr);
    ASSERT_NE(creation->getPreview(), nullptr) << "the preview figure";
    EXPECT_EQ(creation->getPreview()->isAvatarReady(), 1) << "the preview's every layer loaded, so it is drawn";
    sg2d::SGNode* carousel = creation->getCarousel();
    ASSERT_NE(carousel, nullptr);
    sg2d::SGArray* shadows = carousel->getChildren();
    ASSERT_NE(shadows, nullptr);
    int shown = 0;
    for (unsigned i = 0; i < shadows->count(); ++i) {
        auto* shadow = static_cast<sg2d::SGNode*>(shadows->objectAtIndex(i));
        if (!shadow->isVisible()) continue;
        ++shown;
        EXPECT_GT(shadow->getContentSize().width, 0) << "shadow " << i << " is a picture";
        const sg2d::SGPoint a = PlaySession::viewPointOf(shadow, 0, 0);
        const sg2d::SGPoint b = PlaySession::viewPointOf(shadow, 1, 1);
        for (const char* name : {"button", "button2", "button1", "kuang", "suiji", "renzu", "mozu"}) {
            qv_uiedit::UEComponent* c = PlaySession::widget(name, creation);
            ASSERT_NE(c, nullptr) << name;
            const sg2d::SGPoint p = PlaySession::viewPointOf(c, 0, 0);
            const sg2d::SGPoint q = PlaySession::viewPointOf(c, 1, 1);
            const bool apart = std::max(a.x, b.x) <= std::min(p.x, q.x) || std::max(p.x, q.x) <= std::min(a.x, b.x) ||
                               std::max(a.y, b.y) <= std::min(p.y, q.y) || std::max(p.y, q.y) <= std::min(a.y, b.y);
            EXPECT_TRUE(apart) << "shadow " << i << " stands over " << name;
        }
    }
    EXPECT_EQ(shown, 7) << "seven shadows beside the preview";
}

// The road from the download into the world: the packs fetched, the login
// refused and accepted, a role made, the loading, the gift pack handed over
// on arrival and its item's popup, the world and a walk by tap.
TEST_F(PlayThroughRunTest, TheRoadFromTheDownloadIntoTheWorld) {
    ASSERT_NO_FATAL_FAILURE(startSession(options(kHeldDownload)));
    ASSERT_TRUE(play->startWorld(1, true, std::string("--gift-pack ") + kRoadWorldFlags));
    ASSERT_TRUE(play->startClient());

    // A fresh save area: the packs are fetched first.
    ASSERT_TRUE(play->waitUntil([] { return quorvel::DownloadScene::getInstance() != nullptr; }, 3000));
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        while (std::chrono::steady_clock::now() < until) play->settle();
    }
    // The backdrop has faded in and a tip line stands whole in its strip.
    still(240);
    {
        stepName("01-download");
        Picture screen = play->readFrame();
        maskDownloadPace(screen);
        check("01-download", screen);
    }
    ASSERT_TRUE(play->setDownloadRules("{}")) << "the download let go";

    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << "the login menu: " << PlaySession::noticeText();
    still();
    shot("02-login-menu");

    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput));
    ASSERT_NO_FATAL_FAILURE(retype("input1", "newcomer"));
    ASSERT_NO_FATAL_FAILURE(retype("input2", "wrong1"));
    still();
    shot("03-login-form");

    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::noticeText() == kRefusal; })) << PlaySession::noticeText();
    still(10);
    shot("04-wrong-password");
    // The notice goes in its own time: three seconds of the clock after it
    // came (the ten frames above among them), whatever screen follows.
    int noticeFrames = 10;
    for (; noticeFrames < 600 && !PlaySession::noticeText().empty(); ++noticeFrames) play->frames(1);
    EXPECT_GE(noticeFrames, 175) << "the refusal stays its three seconds";
    EXPECT_LE(noticeFrames, 190) << "the refusal goes after its three seconds";

    ASSERT_NO_FATAL_FAILURE(retype("input2", "secret3"));
    ASSERT_TRUE(play->tap("button3"));
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << PlaySession::noticeText();
    still();
    EXPECT_EQ(PlaySession::noticeText(), "") << "no notice over the server list";
    shot("05-server-list");

    // The account without roles makes one.
    ASSERT_NO_FATAL_FAILURE(openRoleCreation());
    still();
    ASSERT_NO_FATAL_FAILURE(nameTheRole("Wren"));
    still();
    EXPECT_EQ(PlaySession::noticeText(), "") << "no notice over role creation";
    expectRoleCreationWhole();
    shot("06-role-creation");
    uint8_t chosenRace = 0, chosenProfession = 0, chosenGender = 0;
    {
        // The chosen class is named between the arrows that change it, as the
        // role list names it (a step here would move the later pictures).
        auto* creation = dynamic_cast<quorvel::CreateRolesScene*>(
            LoginScene::getInstance()->getChildByTag(LoginScene::kTagRoleCreation));
        ASSERT_NE(creation, nullptr);
        ui::UEPLabel* named = creation->getSurface()->findLabel("zhiye");
        ASSERT_NE(named, nullptr) << "the class's name";
        const std::string expected = quorvel::PublicConst::getInstance()->getProfessionName(creation->getProfession());
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(named->getText(), expected);
        chosenRace = creation->getRace();
        chosenProfession = creation->getProfession();
        chosenGender = creation->getGender();
    }

    ASSERT_TRUE(play->tap("button1"));
    ASSERT_TRUE(play->waitUntil([] { return runningLayer<quorvel::LoadingScene>() != nullptr; }, 1200))
        << PlaySession::noticeText();
    play->settle();
    play->frames(20);
    shot("07-loading");

    ASSERT_TRUE(play->runUntil([] { return world() != nullptr; }, 1200)) << PlaySession::noticeText();
    ASSERT_TRUE(play->runUntil(everyUnitArrived, 1200)) << "every unit of the sample map";
    // The potion found on arrival rises in its obtained popup and goes by
    // itself; until then it would take the taps meant for the gift pack.
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() != nullptr; }, 600)) << "the potion's obtained popup";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 600)) << "the obtained popup went";

    // The gift pack the sample world hands over on arrival, the popup of
    // its first item, then both closed again by their buttons.
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::ItemListUI*>(hudWindow()) != nullptr; }, 600))
        << "the gift pack opened";
    still(30);
    shot("07a-gift-pack");
    ASSERT_TRUE(play->tap("1", hudWindow()));
    ASSERT_TRUE(play->runUntil([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr && popup->isVisible();
    }, 600)) << "the item popup drew its detail";
    still(40);
    shot("07b-item-popup");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    play->frames(2);
    ASSERT_TRUE(play->tap("but1", hudWindow()));
    play->frames(2);
    ASSERT_EQ(dynamic_cast<quorvel::ItemListUI*>(hudWindow()), nullptr) << "the gift pack closed";

    still(60);
    shot("08-world");

    // Three cells to the right of the character, on its row.
    quorvel::User* user = world()->getUser();
    ASSERT_NE(user, nullptr);
    const sg2d::SGPoint start = user->getPosition();
    // Pictured once it stands on the cell, a fixed number of frames after
    // the tap: how far a walk has gone after a number of frames hangs on
    // when the server's answers arrive, and the effects on the HUD run on.
    play->tapAt(sg2d::SGPoint(start.x + 3 * 32, start.y));
    const int walkFrames = 240;
    int used = 0;
    for (; used < walkFrames && std::fabs(user->getPosition().x - (start.x + 96)) >= 1.0f; ++used) play->frames(1);
    ASSERT_LT(used, walkFrames) << "the character reached the tapped cell";
    play->frames(walkFrames - used);
    play->settle();
    shot("09-walk");

    // The role in the game is the one made: the character window's class
    // picture is the chosen profession's.
    const quorvel::UserData::RoleRecord& made = quorvel::g_userData->role();
    EXPECT_EQ(made.nation, chosenRace);
    EXPECT_EQ(made.profession, chosenProfession);
    EXPECT_EQ(made.gender, chosenGender);
    ASSERT_NO_FATAL_FAILURE(openTheAttributePage());
    qv_uiedit::UEComponent* job = attributePage()->getSurface()->findComponent("job");
    ASSERT_NE(job, nullptr) << "the class's picture";
    sg2d::SGTexture2D* chosen =
        sg2d::SGTextureCache::sharedTextureCache()->addImage(quorvel::character::jobPicturePath(chosenProfession).c_str());
    int shown = 0;
    sg2d::SGArray* children = job->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* picture = dynamic_cast<sg2d::SGSprite*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)));
        if (picture == nullptr) continue;
        EXPECT_EQ(picture->getTexture(), chosen) << quorvel::character::jobPicturePath(chosenProfession);
        ++shown;
    }
    EXPECT_EQ(shown, 1) << "one class picture";
}

// A screen that changes fails its step, names it and leaves the actual and
// the difference picture: here the menu's title painted in its
// background's colour, in a copy of the sample pack.
TEST_F(PlayThroughRunTest, AChangedLabelColourFailsItsStepWithADifferencePicture) {
    PlaySession::Options o;
    o.deterministic = true;
    play = std::make_unique<PlaySession>(o, [](const std::string& source) {
        const std::string path = source + "/ui_edit/denglu_ui/ui_denglu.gui.xml";
        std::string xml = runtest::readText(path);
        const size_t title = xml.find("name=\"title\"");
        ASSERT_NE(title, std::string::npos);
        const std::string white = "textColor=\"ffffffff\"";
        const size_t colour = xml.find(white, title);
        ASSERT_NE(colour, std::string::npos);
        xml.replace(colour, white.size(), "textColor=\"ff233f66\"");
        ASSERT_TRUE(runtest::writeText(path, xml));
    });
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(1, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << PlaySession::noticeText();
    still();
    const std::string step = "02-login-menu";
    // Its pictures go to a folder of its own: in the shared one they stood
    // for the chapter's step of the same name after every suite, the title
    // gone, also when that step had failed otherwise or not at all.
    const std::string failures = play->roots().tmp().path() + "screens-failed";
    const ScreenCheck check =
        runtest::compareWithReference(play->readFrame(), step, ScreenBook::defaultReferenceDir(), failures);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.actualPath.rfind(failures + "/", 0), 0u) << check.actualPath;
    EXPECT_EQ(check.diffPath.rfind(failures + "/", 0), 0u) << check.diffPath;
    EXPECT_NE(check.why.find(step), std::string::npos) << check.why;
    EXPECT_NE(check.why.find(check.diffPath), std::string::npos) << check.why;
    EXPECT_GT(check.differingShare, runtest::ScreenTolerance::kDifferingShare);
    EXPECT_LT(check.differingShare, 0.05) << "only the title changed";
    runtest::Picture diff;
    ASSERT_TRUE(runtest::readPicture(check.diffPath, &diff)) << check.diffPath;
    ASSERT_TRUE(std::filesystem::exists(check.actualPath)) << check.actualPath;
    // The difference marks the title's box and nothing far from it.
    qv_uiedit::UEComponent* title = PlaySession::widget("title", PlaySession::widget("ui_denglu"));
    ASSERT_NE(title, nullptr);
    const sg2d::SGPoint a = PlaySession::viewPointOf(title, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(title, 1, 1);
    int inside = 0, outside = 0;
    for (int y = 0; y < diff.height; ++y) {
        for (int x = 0; x < diff.width; ++x) {
            const uint8_t* p = &diff.rgba[(static_cast<size_t>(y) * diff.width + x) * 4];
            if (!(p[0] == 255 && p[1] == 0 && p[2] == 255)) continue;
            const bool in = x >= std::min(a.x, b.x) - 2 && x <= std::max(a.x, b.x) + 2 && y >= std::min(a.y, b.y) - 2 &&
                            y <= std::max(a.y, b.y) + 2;
            ++(in ? inside : outside);
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

}  // namespace
