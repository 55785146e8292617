// A newcomer's first arrival as it really is: a fresh save area, the guide
// of the new task "First Steps" on the task panel, the team question that
// greets the player, a first fight lost and the revive at the gate, the
// detail of a skill other than the first, a bag item dragged into the
// warehouse, a purchase at Merchant Hale's, the log-out and another
// account typed into the form the log-out leaves. Then what a window's
// size changes, at 1024 x 768 in the chapter and at 800 x 600 and
// 1280 x 960 in tests of their own: the hero clear of the task panel on
// arrival, the main menu over the guide, the world map's arrows panning its
// picture with the hero's marker, and the wheel held to the map's corner
// with the whole hero kept in the window and the HUD's words in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/QVKeyboard.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/sprites/SGSprite.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/TextInputScene.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/character/KillPopup.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/settings/CSystem.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/features/social/MailInputUI.h"
#include "game/features/social/MailMenuUI.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/LoginInfo.h"
#include "game/net/MailMessages.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "game/ui/TextInputAreaUI.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TouchSmallMap.h"
#include "game/ui/hud/TouchWheel.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MapMarkers.h"
#include "game/world/MoveRecord.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;
using quorvel::NewPlayerHelper;

constexpr int kPillbug = 6002, kHale = 5001, kMoss = 5004;
constexpr int kSettingsEntry = 10, kBuy = 18;
// The world overview's forge, a map where nobody stands: the sample world
// does not chart it.
constexpr int kForge = 4;

NewPlayerHelper* guideOnItsRow() {
    NewPlayerHelper* g = NewPlayerHelper::getInstance();
    return g != nullptr && g->getMainGuideId() == 105 && !g->getTargets().empty() ? g : nullptr;
}

quorvel::WorldMap* shownWorldMap() {
    quorvel::WorldMapManager* m = quorvel::WorldMapManager::getInstance();
    quorvel::WorldMap* w = m != nullptr ? m->getWorldMap() : nullptr;
    return w != nullptr && w->isVisible() && w->getPicture() != nullptr && w->getMarker() != nullptr ? w : nullptr;
}

// The fixture's steps, for the steps every window size plays.
struct Steps {
    PlaySession& play;
    std::function<void(int)> still;
    std::function<bool(const std::function<bool()>&)> answered;
    std::function<void(const std::string&)> shot;
    std::function<void(const std::string&)> stepName;
    std::function<bool(const std::function<bool()>&, int)> runInStep;
};

// Bryn's team invitation, then his friend request, each accepted when it
// comes.
void answerBrynsQuestions(Steps& s, bool required) {
    for (int question : {quorvel::GameWorld::kTeamPopUp, quorvel::GameWorld::kFriendPopUp}) {
        const bool asked = s.runInStep(
            [question] { return fullSizePopUp() != nullptr && fullSizePopUp()->getPopUpId() == question; }, 1500);
        if (!asked) {
            ASSERT_FALSE(required) << "question " << question;
            continue;
        }
        s.play.frames(10);
        ASSERT_NE(fullSizePopUp()->getOkButton(), nullptr);
        s.play.tapAt(PlaySession::viewPointOf(fullSizePopUp()->getOkButton()));
        ASSERT_TRUE(s.runInStep([] { return fullSizePopUp() == nullptr; }, 600)) << "question " << question << " answered";
    }
}

// Arrival at a window's size: the hero stands clear of the task panel (the
// window's left 190 pixels below the hero panel), whole in the window.
void arrivalClearOfTheTaskPanel(int h) {
    const sg2d::SGPoint feet = PlaySession::viewPointOf(world()->getUser(), 0.5f, 1.0f);
    EXPECT_GT(feet.x - 16, 190 + 8) << "the hero stands clear of the task panel";
    EXPECT_TRUE(feet.y > 150 && feet.y < h) << "the hero and his name in the window at " << feet.y;
}

// The main menu from the hero panel covers the guide's prompt; closed
// again, then the guide skipped by its cross.
void menuOverTheGuideThenSkip(Steps& s, const std::string& size) {
    ASSERT_NE(guideOnItsRow(), nullptr) << "the guide on its row";
    ASSERT_TRUE(s.play.tap("nk2")) << "the hero panel's menu";
    ASSERT_TRUE(s.answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
    s.still(30);
    EXPECT_FALSE(guideOnItsRow()->getPrompts().front()->isVisible()) << "the guide under the menu";
    // The guide's frame depends on when the questions came: not compared.
    ASSERT_TRUE(s.play.screenshot("newcomer-" + size + "-menu.png"));
    ASSERT_TRUE(s.play.tap("close", hudWindow())) << "the menu's close";
    ASSERT_TRUE(s.answered([] { return hudWindow() == nullptr; })) << "the menu closed";
    NewPlayerHelper* g = guideOnItsRow();
    ASSERT_NE(g, nullptr);
    s.play.tapAt(PlaySession::viewPointOf(g->getSkipButton()));
    s.play.frames(20);
    ASSERT_TRUE(s.play.tap(ui::SimpleMessageBox::shared()->getOkButtonName(), g)) << "the skip question's OK";
    ASSERT_TRUE(s.answered([] { return NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
}

// The world map from a tap on the minimap: each arrow shown pans the
// picture and the hero's marker with it, and walks nobody.
void worldMapArrows(Steps& s, const std::string& size) {
    s.stepName("newcomer-worldmap-" + size);
    auto* minimap = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    sg2d::SGNode* mapButton = minimap != nullptr ? minimap->getChildByTag(quorvel::TouchSmallMap::kTouchButtonTag) : nullptr;
    ASSERT_NE(mapButton, nullptr) << "the minimap";
    s.play.tapAt(PlaySession::viewPointOf(mapButton));
    ASSERT_TRUE(s.answered([] { return shownWorldMap() != nullptr; })) << "the world map";
    s.still(30);
    quorvel::WorldMap* w = shownWorldMap();
    using quorvel::WorldMap;
    int panned = 0;
    for (WorldMap::Arrow a : {WorldMap::kMapLeft, WorldMap::kMapUp, WorldMap::kMapRight, WorldMap::kMapDown}) {
        ui::UEPImageBox* arrow = w->getArrow(a);
        if (arrow == nullptr || !arrow->isVisible()) continue;
        SCOPED_TRACE(a == WorldMap::kMapLeft ? "<" : a == WorldMap::kMapRight ? ">" : a == WorldMap::kMapUp ? "^" : "v");
        const sg2d::SGPoint picture = PlaySession::viewPointOf(w->getPicture(), 0, 0);
        const sg2d::SGPoint marker = PlaySession::viewPointOf(w->getMarker(), 0, 0);
        const int walks = s.play.packetsOf(0x9300);
        s.play.tapAt(PlaySession::viewPointOf(arrow));
        s.play.frames(40);
        const sg2d::SGPoint pictureNow = PlaySession::viewPointOf(w->getPicture(), 0, 0);
        const sg2d::SGPoint markerNow = PlaySession::viewPointOf(w->getMarker(), 0, 0);
        EXPECT_GT(std::fabs(pictureNow.x - picture.x) + std::fabs(pictureNow.y - picture.y), 20) << "the picture panned";
        EXPECT_NEAR(markerNow.x - marker.x, pictureNow.x - picture.x, 1) << "the marker moved with the picture";
        EXPECT_NEAR(markerNow.y - marker.y, pictureNow.y - picture.y, 1) << "the marker moved with the picture";
        EXPECT_EQ(s.play.packetsOf(0x9300), walks) << "the tap on the arrow asked no walk";
        ++panned;
    }
    EXPECT_GT(panned, 0) << "the picture reaches past an edge of the window";
    s.still(20);
    s.shot("newcomer-worldmap-" + size);
    for (int i = 0; i < 4 && shownWorldMap() != nullptr; ++i) {
        s.play.back();
        s.play.frames(20);
    }
    ASSERT_EQ(shownWorldMap(), nullptr) << "the world map closed";
}

// A node's box in the window (view pixels, y down).
sg2d::SGRect viewBoxOf(sg2d::SGNode* n) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(n, 0, 0), b = PlaySession::viewPointOf(n, 1, 1);
    return sg2d::SGRect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

bool meet(const sg2d::SGRect& a, const sg2d::SGRect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() && b.getMinY() < a.getMaxY();
}

// The HUD's buttons that stand over the map in the corners, as drawn: the
// attack button and the skill slots shown, the wheel.
std::vector<std::pair<std::string, sg2d::SGRect>> cornerButtons() {
    std::vector<std::pair<std::string, sg2d::SGRect>> boxes;
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    quorvel::RightPad* pad = hud != nullptr ? hud->getRightPad() : nullptr;
    if (pad == nullptr) return boxes;
    if (shown(pad->getMainButton())) boxes.emplace_back("attack", viewBoxOf(pad->getMainButton()));
    for (int i = 0; i < quorvel::RightPad::kSlotCount; ++i) {
        if (shown(pad->getSlotButton(i))) boxes.emplace_back("slot " + std::to_string(i), viewBoxOf(pad->getSlotButton(i)));
    }
    if (hud->getWheel() != nullptr && shown(hud->getWheel()->getBase()))
        boxes.emplace_back("wheel", viewBoxOf(hud->getWheel()->getBase()));
    return boxes;
}

// The hero's figure box (his picture and shadow about his feet) under none
// of them.
::testing::AssertionResult figureClearOfTheButtons(quorvel::User* hero) {
    const sg2d::SGPoint feet = PlaySession::viewPointOf(hero, 0, 0);
    const sg2d::SGRect& b = hero->getBounds();
    const sg2d::SGRect figure(feet.x + b.origin.x, feet.y + b.origin.y, b.size.width, b.size.height);
    const auto buttons = cornerButtons();
    if (buttons.size() < 3) return ::testing::AssertionFailure() << "only " << buttons.size() << " HUD buttons";
    for (const auto& [name, box] : buttons) {
        if (meet(figure, box))
            return ::testing::AssertionFailure()
                   << "the hero (" << figure.getMinX() << "," << figure.getMinY() << " to " << figure.getMaxX() << ","
                   << figure.getMaxY() << ") under the " << name << " (" << box.getMinX() << "," << box.getMinY()
                   << " to " << box.getMaxX() << "," << box.getMaxY() << ")";
    }
    return ::testing::AssertionSuccess();
}

// The wheel held down-right until the hero stops at the map's corner: at
// every step the whole hero and his name stay in the window, and his
// figure clear of the HUD's buttons.
void wheelToTheCorner(Steps& s, int w, int h) {
    const std::string size = sizeName(w, h);
    s.stepName("newcomer-corner-" + size);
    quorvel::User* hero = world()->getUser();
    quorvel::TouchWheel* wheel = quorvel::MainUI::getInstance()->getWheel();
    ASSERT_NE(wheel, nullptr);
    sg2d::SGNode* ownName = hero->getChildByTag(quorvel::User::kOwnNameTag);
    ASSERT_NE(ownName, nullptr);
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    const sg2d::SGPoint centre = PlaySession::viewPointOf(wheel->getKnob());
    int ids[] = {1};
    float xs[] = {centre.x}, ys[] = {centre.y};
    view.handleTouchesBegin(1, ids, xs, ys);
    s.play.frames(2);
    xs[0] = centre.x + 40;
    ys[0] = centre.y + 40;
    view.handleTouchesMove(1, ids, xs, ys);
    sg2d::SGPoint last(-1, -1);
    int still = 0;
    for (int i = 0; i < 400 && still < 6; ++i) {
        s.play.frames(10);
        const sg2d::SGPoint feet = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
        ASSERT_TRUE(feet.x >= 16 && feet.x <= w - 16 && feet.y >= 0 && feet.y <= h)
            << "the hero left the window at " << feet.x << "," << feet.y;
        // The whole name over him, which is as wide as the figure.
        const sg2d::SGPoint a = PlaySession::viewPointOf(ownName, 0, 0), b = PlaySession::viewPointOf(ownName, 1, 1);
        ASSERT_TRUE(std::min(a.x, b.x) >= 0 && std::max(a.x, b.x) <= w && std::min(a.y, b.y) >= 0)
            << "the hero's name leaves the window: " << std::min(a.x, b.x) << "," << std::min(a.y, b.y) << " to "
            << std::max(a.x, b.x) << "," << std::max(a.y, b.y);
        ASSERT_TRUE(figureClearOfTheButtons(hero));
        const sg2d::SGPoint p = hero->getPosition();
        still = std::fabs(p.x - last.x) + std::fabs(p.y - last.y) < 0.5f ? still + 1 : 0;
        last = p;
    }
    view.handleTouchesEnd(1, ids, xs, ys);
    EXPECT_GE(still, 6) << "the hero stopped at the corner";
    EXPECT_TRUE(figureClearOfTheButtons(hero)) << "at the corner";
    s.still(30);
    s.shot("newcomer-corner-" + size);
}

TEST_F(PlayThroughRunTest, TheNewcomersFirstArrival) {
    // The NPC's dialog by a tap on the NPC, then its entry of that label.
    auto openEntry = [this](int templateId, const std::string& label) {
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        ASSERT_NE(npc, nullptr) << "NPC " << templateId;
        play->tapAt(PlaySession::viewPointOf(npc));
        play->frames(10);
        if (quorvel::NpcMenu::getInstance() == nullptr) play->tapAt(PlaySession::viewPointOf(npc));
        ASSERT_TRUE(answered([&label] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(label) != nullptr;
        }, 900)) << "the dialog with " << label;
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton(label)));
    };
    auto closeAll = [this] {
        for (int i = 0; i < 4 && hudWindow() != nullptr; ++i) {
            play->back();
            play->frames(20);
        }
        ASSERT_EQ(hudWindow(), nullptr) << "every window closed";
    };
    ASSERT_NO_FATAL_FAILURE(
        enterWorld("--guide --questions --hud --character --npc-shop " + std::string(kRoadWorldFlags)));

    Steps steps{*play,
                [this](int n) { still(n); },
                [this](const std::function<bool()>& done) { return answered(done); },
                [this](const std::string& step) { shot(step); },
                [this](const std::string& step) { stepName(step); },
                [this](const std::function<bool()>& done, int n) { return runInStep(done, n); }};

    // The arrival: the team question over the game, the guide under it.
    stepName("newcomer-arrival");
    ASSERT_TRUE(runInStep([] { return fullSizePopUp() != nullptr && guideOnItsRow() != nullptr; }, 900))
        << "the team question with the guide under it";
    still(30);
    shot("newcomer-arrival");
    // Bryn's team invitation, then his friend request: both accepted.
    ASSERT_NO_FATAL_FAILURE(answerBrynsQuestions(steps, true));
    still(30);
    arrivalClearOfTheTaskPanel(768);

    // The guide's text box with its cross; the cross, confirmed, ends it.
    // Its frame depends on when the questions came: kept in
    // build/tests/run-screens/, not compared.
    ASSERT_TRUE(play->screenshot("newcomer-guide.png"));
    NewPlayerHelper* g = guideOnItsRow();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(g->getSkipButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(g->getSkipButton()));
    play->frames(20);
    ASSERT_TRUE(play->screenshot("newcomer-skip-question.png"));
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getOkButtonName(), g)) << "the skip question's OK";
    ASSERT_TRUE(answered([] { return NewPlayerHelper::getInstance() == nullptr; })) << "the guide ended";
    still(20);

    // A first fight, lost: two taps on the Pillbug, its blow, the revive.
    stepName("newcomer-death");
    quorvel::Unit* bug = world()->findNearestByTemplate(kPillbug);
    ASSERT_NE(bug, nullptr);
    play->tapAt(PlaySession::viewPointOf(bug));
    play->frames(10);
    play->tapAt(PlaySession::viewPointOf(bug));
    ASSERT_TRUE(play->runForSeconds([] { return quorvel::KillPopup::getInstance() != nullptr; }, 30))
        << "the Pillbug's blow: " << PlaySession::noticeText();
    still(30);
    shotWithoutRing("newcomer-death", bug);
    EXPECT_EQ(world()->getUser()->getHp(), 0);
    ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance())) << "Revive at gate";
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() == nullptr; })) << "revived";
    ASSERT_TRUE(answered([] { return world()->getUser()->getHp() == world()->getUser()->getMaxHp(); }))
        << "standing again, whole";
    still(20);

    // The detail of Mend, the fifth skill of the tree.
    stepName("newcomer-skill");
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSkillList() != nullptr; }));
    ASSERT_TRUE(play->tap("skillicon15", skillTree()));
    ASSERT_TRUE(answered([] {
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == 203;
    })) << "Mend's detail";
    still(20);
    {
        // The target panel at the top shows the Pillbug or not, by when its
        // blow fell: left out of the check.
        Picture screen = play->readFrame();
        screen.mask(300, 0, 290, 90);
        check("newcomer-skill", screen);
    }
    ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::SkillDetail::getInstance() == nullptr; }));
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The wolf pelt dragged from the bag into Keeper Moss's store.
    stepName("newcomer-warehouse");
    ASSERT_NO_FATAL_FAILURE(openEntry(kMoss, "Warehouse"));
    constexpr int kPeltSlot = 4, kFreeStoreCell = 1;
    quorvel::NpcDepot* depot = nullptr;
    ASSERT_TRUE(answered([&depot] {
        depot = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
        return depot != nullptr && depot->getDepotGrid() != nullptr && depot->getPacksack() != nullptr &&
               depot->getPacksack()->getBagController() != nullptr &&
               depot->getPacksack()->getBagController()->getItem(kPeltSlot) != nullptr;
    })) << "the store and the bag";
    still(20);
    quorvel::BagController* bag = depot->getPacksack()->getBagController();
    quorvel::BagController* store = depot->getDepotGrid();
    drag(*play, PlaySession::viewPointOf(bag->getItemShow(kPeltSlot)), PlaySession::viewPointOf(store->getItemShow(kFreeStoreCell)));
    ASSERT_TRUE(answered([bag] { return bag->getItem(kPeltSlot) == nullptr; })) << "the pelt left the bag";
    still(20);
    shot("newcomer-warehouse");
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // The Ember Blade bought at Merchant Hale's, for gold.
    stepName("newcomer-bought");
    ASSERT_NO_FATAL_FAILURE(openEntry(kHale, "Shop"));
    ASSERT_TRUE(answered([] { return quorvel::NpcTradeUI::getInstance() != nullptr &&
                                     quorvel::NpcTradeUI::getInstance()->getBuiltPageCount() > 0; }));
    play->frames(20);
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcTradeUI::getInstance()->getGoodsIcon(0, 0)));
    quorvel::ItemDetail* detail = nullptr;
    ASSERT_TRUE(answered([&detail] {
        detail = topOf<quorvel::ItemDetail>();
        return detail != nullptr && detail->getDetail() != nullptr && detail->isVisible();
    })) << "the goods' detail";
    play->frames(20);
    const int gold = quorvel::g_userData->getGold();
    ASSERT_NE(withUserTag(detail, kBuy), nullptr) << "Buy";
    play->tapAt(PlaySession::viewPointOf(withUserTag(detail, kBuy)));
    ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() != nullptr; })) << "the keypad";
    play->frames(10);
    ASSERT_TRUE(play->tap("1", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->tap("enter", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(answered([gold] { return quorvel::g_userData->getGold() == gold - 480; })) << "the gold paid";
    still(20);
    shot("newcomer-bought");
    ASSERT_NO_FATAL_FAILURE(closeAll());

    // What the window's size changes: the world map's arrows, the corner.
    ASSERT_NO_FATAL_FAILURE(worldMapArrows(steps, "1024x768"));
    ASSERT_NO_FATAL_FAILURE(wheelToTheCorner(steps, 1024, 768));

    // Log out from the settings window.
    stepName("newcomer-logged-out");
    ASSERT_NO_FATAL_FAILURE(logOutFromTheSettings());
    still(30);
    shot("newcomer-logged-out");


    // Another account, typed into the form the log-out leaves: the account
    // stays when the password is tapped, and Log in takes both.
    stepName("newcomer-another-account");
    ASSERT_TRUE(play->tap("input1"));
    sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay()->setContent("");
    ASSERT_TRUE(play->type("sample1", false));
    ASSERT_TRUE(play->tap("input2"));
    quorvel::TextInputScene* form = LoginScene::getInstance()->getAccountInput();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getAccountInput()->getText(), "sample1") << "the account kept";
    sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay()->setContent("");
    ASSERT_TRUE(play->type("secret1", false));
    ASSERT_TRUE(play->tap("button3")) << "Log in";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagServerList); }))
        << "the servers of sample1: " << PlaySession::noticeText();
    EXPECT_EQ(quorvel::g_loginInfo->account, "sample1");
}

// The newcomer's arrival in a window of another size, with only the steps
// that size changes.
void newcomerAtSize(Steps& s, int w, int h) {
    const std::string size = sizeName(w, h);
    s.stepName("newcomer-" + size);
    ASSERT_TRUE(s.runInStep([] { return guideOnItsRow() != nullptr; }, 1500)) << "the guide on its row";
    ASSERT_NO_FATAL_FAILURE(answerBrynsQuestions(s, false));
    s.still(60);
    arrivalClearOfTheTaskPanel(h);
    ASSERT_NO_FATAL_FAILURE(menuOverTheGuideThenSkip(s, size));
    ASSERT_NO_FATAL_FAILURE(worldMapArrows(s, size));
    ASSERT_NO_FATAL_FAILURE(wheelToTheCorner(s, w, h));
}

TEST_F(PlayThroughRunTest, TheNewcomersFirstArrivalAt800x600) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--guide --questions --hud " + std::string(kRoadWorldFlags), 800, 600));
    Steps steps{*play,
                [this](int n) { still(n); },
                [this](const std::function<bool()>& done) { return answered(done); },
                [this](const std::string& step) { shot(step); },
                [this](const std::string& step) { stepName(step); },
                [this](const std::function<bool()>& done, int n) { return runInStep(done, n); }};
    newcomerAtSize(steps, 800, 600);
}

TEST_F(PlayThroughRunTest, TheNewcomersFirstArrivalAt1280x960) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--guide --questions --hud " + std::string(kRoadWorldFlags), 1280, 960));
    Steps steps{*play,
                [this](int n) { still(n); },
                [this](const std::function<bool()>& done) { return answered(done); },
                [this](const std::string& step) { shot(step); },
                [this](const std::string& step) { stepName(step); },
                [this](const std::function<bool()>& done, int n) { return runInStep(done, n); }};
    newcomerAtSize(steps, 1280, 960);
}

// The pale ring at a figure's feet: its pixels on the ring's band, which
// neither grass, sand, a shadow nor a target's coloured ring has.
int ownMarkPixelsAt(const Picture& frame, const sg2d::SGPoint& feet) {
    int count = 0;
    for (int y = int(feet.y) - 14; y <= int(feet.y) + 14; ++y) {
        for (int x = int(feet.x) - 34; x <= int(feet.x) + 34; ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            const uint8_t* px = &frame.rgba[size_t(y * frame.width + x) * 4];
            if (px[0] >= 225 && px[1] >= 225 && px[2] >= 190 && std::abs(int(px[0]) - int(px[1])) < 30) ++count;
        }
    }
    return count;
}

sg2d::SGPoint feetOf(quorvel::Unit* u) { return PlaySession::viewPointOf(u, 0, 0); }

// Which figure is yours: the ring at the hero's feet, and none at Rowan's
// or a monster's; it walks with him and stays under his horse.
TEST_F(PlayThroughRunTest, TheOwnFigureAloneIsMarkedWhereverItWalksAndRides) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities " + std::string(kRoadWorldFlags)));
    quorvel::User* hero = world()->getUser();
    quorvel::Unit* rowan = world()->findUnitById(kRowan);
    quorvel::Unit* bug = world()->findNearestByTemplate(kPillbug);
    ASSERT_NE(rowan, nullptr);
    ASSERT_NE(bug, nullptr);
    still(20);
    Picture frame = play->readFrame();
    EXPECT_GE(ownMarkPixelsAt(frame, feetOf(hero)), 40) << "the mark at the hero's feet";
    EXPECT_EQ(ownMarkPixelsAt(frame, feetOf(rowan)), 0) << "none at Rowan's";
    EXPECT_EQ(ownMarkPixelsAt(frame, feetOf(bug)), 0) << "none at the Pillbug's";
    ASSERT_TRUE(play->screenshot("own-mark-standing.png"));

    // A tap on the ground 160 pixels to the hero's right: the mark goes
    // along on the way and stands at his feet where he stops.
    const sg2d::SGPoint start = hero->getPosition();
    play->tapAt(sg2d::SGPoint(feetOf(hero).x + 160, feetOf(hero).y));
    ASSERT_TRUE(play->runUntil([&] { return std::fabs(hero->getPosition().x - start.x) > 40; }, 600)) << "the hero walks";
    frame = play->readFrame();
    EXPECT_GE(ownMarkPixelsAt(frame, feetOf(hero)), 40) << "the mark under the walking hero";
    ASSERT_TRUE(play->runUntil([&] { return hero->getMovement() == nullptr || hero->getMovement()->active == 0; }, 900))
        << "the hero stops";
    still(10);
    frame = play->readFrame();
    EXPECT_GT(std::fabs(hero->getPosition().x - start.x), 100) << "walked";
    EXPECT_GE(ownMarkPixelsAt(frame, feetOf(hero)), 40) << "the mark where the hero stopped";

    // Ridden: the mark under the horse.
    uint16_t duskmane = 0;
    ASSERT_NO_FATAL_FAILURE(rideFromTheActivities("Duskmane", &duskmane));
    still(30);
    ASSERT_EQ(hero->getHorseId(), duskmane);
    frame = play->readFrame();
    EXPECT_GE(ownMarkPixelsAt(frame, feetOf(hero)), 20) << "the mark under the ridden horse";
    EXPECT_EQ(ownMarkPixelsAt(frame, feetOf(rowan)), 0) << "none at Rowan's";
    ASSERT_TRUE(play->screenshot("own-mark-ridden.png"));
}

// A newcomer's first letter: in the mail's many-line body Enter starts a
// new line (the keyboard stays up and nothing typed is lost), a tap beside
// the field keeps the text, and SEND sends it: the world's thanks in the
// success form, not "Write a text or attach an item first."
TEST_F(PlayThroughRunTest, TheNewcomersMailTakesANewLineOnEnterAndSendsWhatWasTyped) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mail " + std::string(kRoadWorldFlags)));
    auto compose = [] {
        quorvel::MailMenuUI* w = quorvel::MailMenuUI::getInstance();
        return w != nullptr && w->getCurrentTab() == quorvel::MailMenuUI::kComposeTab ? w->getComposePage() : nullptr;
    };
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        return strip != nullptr && strip->find("youjian") != nullptr && strip->find("youjian")->isVisible();
    })) << "the arrival's unread mail";
    ASSERT_TRUE(play->tap("youjian", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::MailMenuUI::getInstance() != nullptr && PlaySession::widget("xiexin") != nullptr; }))
        << "the inbox";
    ASSERT_TRUE(play->tap("xiexin"));
    ASSERT_TRUE(answered([&compose] { return compose() != nullptr && compose()->getTextArea() != nullptr; })) << "the compose page";
    ASSERT_NO_FATAL_FAILURE(retype("column1", "Rowan"));
    play->frames(10);

    play->tapAt(PlaySession::viewPointOf(compose()->getTextArea()));
    play->frames(10);
    ASSERT_TRUE(play->type("Hello Rowan,")) << "the body takes the keyboard";
    EXPECT_NE(sg2d::SGGLViewTextInput::sharedTextInput()->getOverlay(), nullptr) << "Enter leaves the keyboard up";
    ASSERT_TRUE(play->type("see you at the lake.", false)) << "typing goes on after Enter";
    play->frames(10);
    // A tap on the letter beside the field leaves it, and the body keeps
    // both lines.
    play->tapAt(PlaySession::viewPointOf(compose()->getSurface()->findComponent("column1"), 0.5f, 3.0f));
    play->frames(20);
    EXPECT_EQ(compose()->getTextArea()->getText(), "Hello Rowan,\nsee you at the lake.") << "Enter is a new line, the text kept";
    ASSERT_TRUE(play->screenshot("newcomer-mail-typed.png"));

    const int sent = play->packetsOf(quorvel::msg::mail::kSend);
    ASSERT_TRUE(play->tap("sendout", compose()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::mail::kSend, sent + 1)) << "the letter sent: " << PlaySession::noticeText();
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "Your mail is on its way."; }))
        << "the world's thanks: " << PlaySession::noticeText();
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "a sent mail is good news";
    ASSERT_TRUE(play->screenshot("newcomer-mail-sent.png"));
}

// A map button of the world overview or of a region's view, by its map.
sg2d::SGNode* mapButton(sg2d::SGNode* in, int mapId) {
    sg2d::SGArray* children = in != nullptr ? in->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        if (c != nullptr && c->getName() == "ditu_detail" && c->getUserTag() == mapId) return c;
    }
    return nullptr;
}

// The world map's overview from its button: the hero's region laid over it,
// Back to the whole world with the marker by the region, the forge (not
// charted in the sample) refused with the overview kept, and the own map's
// button back to the world map of the hero's own map.
TEST_F(PlayThroughRunTest, TheWorldMapsOverviewItsRegionAndTheOwnMapAgain) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const int ownMap = quorvel::g_userData->scene().mapId;
    auto* minimap = dynamic_cast<quorvel::TouchSmallMap*>(quorvel::MapMarkers::current());
    sg2d::SGNode* open = minimap != nullptr ? minimap->getChildByTag(quorvel::TouchSmallMap::kTouchButtonTag) : nullptr;
    ASSERT_NE(open, nullptr) << "the minimap";
    play->tapAt(PlaySession::viewPointOf(open));
    ASSERT_TRUE(answered([] { return shownWorldMap() != nullptr; })) << "the world map";
    EXPECT_EQ(shownWorldMap()->getShownMapId(), ownMap);
    still(20);

    stepName("worldmap-region");
    ASSERT_TRUE(play->tap("but5", shownWorldMap()->getSurface()));
    quorvel::FullMap* full = quorvel::WorldMapManager::getInstance()->getFullMap();
    ASSERT_TRUE(answered([full] { return full != nullptr && full->isVisible() && full->getRegionView() != nullptr; }))
        << "the overview with the hero's region";
    EXPECT_NE(mapButton(full->getRegionView()->getSurface()->getRoot(), ownMap), nullptr) << "the region holds the own map";
    still(20);
    shot("worldmap-region");

    stepName("worldmap-full");
    ASSERT_TRUE(play->tap("but", full->getRegionView()));
    ASSERT_TRUE(answered([full] { return full->getRegionView() == nullptr; })) << "Back: the whole world";
    EXPECT_TRUE(full->getMarker()->isVisible()) << "the marker by the hero's region";
    const int asked = play->packetsOf(0x3b00);
    play->tapAt(PlaySession::viewPointOf(mapButton(full->getSurface()->getRoot(), kForge)));
    ASSERT_TRUE(play->waitForPacket(0x3b00, asked + 1)) << "the forge asked";
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "That map is not charted in the sample world."; }))
        << "refused";
    EXPECT_TRUE(full->isVisible()) << "a refusal keeps the overview";
    still(20);
    shot("worldmap-full");

    // The own map's button: the world map of the hero's map, the overview gone.
    play->tapAt(PlaySession::viewPointOf(mapButton(full->getSurface()->getRoot(), ownMap)));
    ASSERT_TRUE(play->waitForPacket(0x3b00, asked + 2)) << "the own map asked";
    ASSERT_TRUE(answered([full] { return !full->isVisible() && shownWorldMap() != nullptr; })) << "the world map again";
    EXPECT_EQ(shownWorldMap()->getShownMapId(), ownMap);
    EXPECT_TRUE(shownWorldMap()->getMarker()->isVisible()) << "the hero's marker on it";
    for (int i = 0; i < 4 && shownWorldMap() != nullptr; ++i) {
        play->back();
        play->frames(20);
    }
    EXPECT_EQ(shownWorldMap(), nullptr) << "the world map closed";
}

}  // namespace
