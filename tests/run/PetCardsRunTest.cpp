// The pet cards on the sample tree against the stand-in world started with
// --pets, as a player opens them: the main menu's pet entry shows the empty
// hub; leaving it pushes a card-obtained notice and Bryn's chat line with a
// pet link; the notice's tap opens the hub with six cards; a card's detail,
// a refused call-out, and Bryn's card from his link. Each step is compared
// with its reference in tests/fixtures/screens/ (pet-*.png).
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/pets/PetCardDetail.h"
#include "game/features/pets/PetCardUI.h"
#include "game/net/PetCardMessages.h"
#include "game/net/SendHandler.h"
#include "engine/base/SGArray.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/UEPScrollPan.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/TopMessage.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using quorvel::PetCardDetail;
using quorvel::PetCardUI;
using runtest::PlaySession;
using runtest::ScreenBook;

using runtest::world;

using runtest::hudWindow;

PetCardDetail* detail() { return dynamic_cast<PetCardDetail*>(hudWindow()); }

bool hubFilled(size_t cards) {
    PetCardUI* hub = PetCardUI::getInstance(true);
    return hub != nullptr && hub->getCardList() != nullptr && hub->getCardList()->cards.size() == cards &&
           !hub->isBuilding() && hub->isVisible();
}

bool brynsLine() {
    for (const quorvel::ChatMessage* m : quorvel::ChatData::getInstance()->getMessages()) {
        if (m != nullptr && m->text.find("Bramble") != std::string::npos) return true;
    }
    return false;
}

// The card-obtained notice over the HUD, while it shows.
quorvel::ItemObtain* petNotice() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    quorvel::ShowItemLayer* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    sg2d::SGArray* children = layer != nullptr ? layer->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* n = dynamic_cast<quorvel::ItemObtain*>(static_cast<sg2d::SGObject*>(children->objectAtIndex(i)))) {
            return n;
        }
    }
    return nullptr;
}

std::string topNotice() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    const quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : "";
}

class PetCardsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--pets"));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        play->settle();
        play->frames(30);
    }
    void shot(const std::string& step) {
        const runtest::ScreenCheck check = book.check(step, play->readFrame());
        EXPECT_TRUE(check.passed) << check.why;
    }
    // The player's way in: the main menu, its pet entry (3).
    void openFromMainMenu() {
        quorvel::GameScene::getInstance()->openMainMenu();
        ASSERT_TRUE(play->runUntil([] {
            quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
            return menu != nullptr && menu->isSlidIn();
        }, 200));
        ASSERT_TRUE(play->tap("3", quorvel::MainMenuUI::getInstance()));
    }
    void closeHub() {
        PetCardUI* hub = PetCardUI::getInstance(true);
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(play->tap("close", hub->getSurface()));
        ASSERT_TRUE(play->runUntil([] { return PetCardUI::getInstance(true) == nullptr; }, 120)) << "the hub gone";
    }

    std::unique_ptr<PlaySession> play;
    ScreenBook book;
};

// A stand-in that a loaded machine keeps from running answers late in real
// time; on the held clock the frames a test waits go by at once, so the
// clock waits for the answer the client's server wait shows for, and the
// hub still fills within its few frames.
TEST_F(PetCardsRunTest, OnTheHeldClockTheHubWaitsForALateAnswer) {
    const pid_t standin = play->gameServer()->pid();
    ASSERT_GT(standin, 0);
    ASSERT_EQ(::kill(standin, SIGSTOP), 0);
    std::thread wake([standin] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::kill(standin, SIGCONT);
    });
    quorvel::GameScene::getInstance()->openMainMenu();
    const bool slid = play->runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200);
    const bool tapped = slid && play->tap("3", quorvel::MainMenuUI::getInstance());
    const bool filled = tapped && play->runUntil([] { return hubFilled(0); }, 40);
    wake.join();
    EXPECT_TRUE(slid && tapped);
    EXPECT_TRUE(filled) << "the hub filled within 40 frames of a 1.5 s late answer";
}

TEST_F(PetCardsRunTest, TheHubItsCardsTheDetailAndAnotherPlayersCard) {
    // An empty collection first.
    ASSERT_NO_FATAL_FAILURE(openFromMainMenu());
    ASSERT_TRUE(play->runUntil([] { return hubFilled(0); }, 300)) << "the empty list";
    play->frames(10);
    shot("pet-hub-empty");
    ASSERT_NO_FATAL_FAILURE(closeHub());

    // Leaving the hub brings a card and Bryn's line with his pet's link;
    // the card's notice opens the hub again, over the menus it closes.
    ASSERT_TRUE(play->runUntil([] { return brynsLine() && petNotice() != nullptr; }, 300))
        << "Bryn's chat line and the card notice";
    ASSERT_TRUE(play->tap("totalcontainers", petNotice()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return hubFilled(6); }, 300)) << "six cards";
    EXPECT_EQ(quorvel::MainMenuUI::getInstance(), nullptr) << "the notice closed the menus below";
    ASSERT_TRUE(play->runUntil([] { return petNotice() == nullptr; }, 600)) << "the notice gone";
    play->frames(10);
    shot("pet-hub");

    // The called-out card's detail from its cell.
    PetCardUI* hub = PetCardUI::getInstance(true);
    ASSERT_NE(hub->getCellIcon(0), nullptr);
    play->tapAt(PlaySession::viewPointOf(hub->getCellIcon(0)));
    ASSERT_TRUE(play->runUntil([] { return detail() != nullptr; }, 300)) << "Moss's detail";
    EXPECT_EQ(detail()->getCard().name, "Moss");
    play->frames(10);
    shot("pet-detail");
    ASSERT_TRUE(play->tap("close", detail()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return detail() == nullptr; }, 60));

    // Nova's call-out is refused: the red notice, the toggle as it was.
    ASSERT_NE(hub->getCellIcon(5), nullptr);
    // The last card is below the list's fold: the list is scrolled to it.
    hub->getSurface()->findScrollPan("hd")->getScrollView()->scrollToNode(hub->getCell(5), 2);
    play->frames(40);
    play->tapAt(PlaySession::viewPointOf(hub->getCellIcon(5)));
    ASSERT_TRUE(play->runUntil([] { return detail() != nullptr && detail()->getCard().name == "Nova"; }, 300));
    ASSERT_TRUE(play->tap("but1", detail()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return topNotice() == "Nova will not come out while it sulks."; }, 300))
        << topNotice();
    EXPECT_EQ(detail()->getCard().summoned, 0);
    play->frames(10);
    shot("pet-call-refused");
    ASSERT_TRUE(play->tap("close", detail()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return detail() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(closeHub());

    // Bryn's card through his link in the chat window: read-only. The link
    // is told with its sender's part, as the chat's own line tests give it.
    ASSERT_NE(quorvel::MenuOpeners::open(quorvel::GameScene::currentWindows(), quorvel::MenuOpeners::kChatRoom),
              nullptr);
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60));
    quorvel::ChatRoomUI::getInstance()->onTextLinkClicked("name=Bryn|r=2201|f=0|server=0|prd=29185|",
                                                         sg2d::SGPoint(0, 0));
    ASSERT_TRUE(play->runUntil([] { return detail() != nullptr; }, 300)) << "Bryn's card";
    EXPECT_EQ(detail()->getDisplayMode(), PetCardDetail::kReadOnly);
    EXPECT_EQ(detail()->getCard().name, "Bramble");
    play->frames(10);
    shot("pet-other-card");
}

}  // namespace
