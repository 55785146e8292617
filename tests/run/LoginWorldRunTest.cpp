// The client as `make run` starts it, in process and headless, in the
// world: every resource the road loads found, the character walking to a
// tapped cell, the sample map's units, a fight with its drops, the HUD and
// the merchant's dialog; the screens checked by reading pixels back.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/core/LastLoginFile.h"
#include "game/net/LoginInfo.h"
#include "game/core/AccountRegistrationScene.h"
#include "game/core/CreateRolesScene.h"
#include "game/world/Player.h"
#include "game/core/LoginScene.h"
#include "game/core/MainController.h"
#include "game/core/PublicConst.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SelectServerListScene.h"
#include "game/core/ServerList.h"
#include "game/core/TextInputScene.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/ui/TextTable.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/DownloadScene.h"
#include "game/net/HttpServiceController.h"
#include "game/net/SocketController.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/ImageButton.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainMenuUI.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/BlinkSkill.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/SpriteExt1.h"
#include "game/net/UnitId.h"
#include "game/world/Unit.h"
#include "game/world/User.h"
#include "engine/base/SGArray.h"
#include "tests/game/core/app/AppTestSupport.h"
#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinServer.h"
#include "tests/run/PlayDriver.h"
#include "tests/support/qv/QVTestRoots.h"

#include "tests/run/LoginRunSupport.h"

namespace {

using namespace loginrun;

// The names of the resources a log says failed to load, one each, in the
// order first met.
std::vector<std::string> failedLoads(const std::string& log) {
    static const char* const kMarks[] = {"initCellResourceBIN failed]: ", "initCellResourceXML failed]: ",
                                         "SGTextureCache: cannot load ",   "SGTexture2D: cannot read picture file ",
                                         "SGTexture2D: cannot decode picture file ", "sgaudio: cannot decode ",
                                         "no layout ",                     "[Not Find]: "};
    std::vector<std::string> names;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        // A level word may follow the module ("SGTexture2D: warning: cannot read ...").
        for (const char* level : {"error: ", "warning: ", "info: ", "debug: "}) {
            for (size_t at; (at = line.find(level)) != std::string::npos;) line.erase(at, std::strlen(level));
        }
        for (const char* mark : kMarks) {
            const size_t at = line.find(mark);
            if (at == std::string::npos) continue;
            std::string name = line.substr(at + std::strlen(mark));
            name = name.substr(0, name.find_first_of("] \r"));
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

class ResourceCoverageRunTest : public LoginRunTest {
protected:
    // The newcomer's road from the first start to a few seconds in the
    // world; the failed loads of its log.
    std::vector<std::string> failedLoadsOnTheRoad() {
        startWorld(0);
        testing::internal::CaptureStdout();
        startClient();
        logIn();
        bool inWorld = runUntil([&] { return shown(LoginScene::kTagRecommended); });
        sg2d::SGNode* single =
            inWorld ? findNamed(loginScene()->getChildByTag(LoginScene::kTagRecommended), "nk5") : nullptr;
        auto* enter = dynamic_cast<qv_uiedit::UEComponent*>(findNamed(single, "fuwuqi"));
        if (enter != nullptr) tap(enter);
        inWorld = enter != nullptr && runUntil([&] { return shown(LoginScene::kTagRoleSelect); });
        if (inWorld) {
            frames(3);
            tap("jinruyouxi");
            inWorld = runUntil([] { return quorvel::GameScene::getInstance() != nullptr &&
                                           quorvel::GameScene::getInstance()->getGameWorld() != nullptr; },
                               1200);
            frames(60);
            // A tap on the ground shows the tap marker and sets the character off.
            const sg2d::SGPoint at = quorvel::GameScene::getInstance()->getGameWorld()->getUser()->getPosition();
            int ids[] = {1};
            float xs[] = {at.x + 64};
            float ys[] = {at.y};
            sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
            view.handleTouchesBegin(1, ids, xs, ys);
            frames(1);
            view.handleTouchesEnd(1, ids, xs, ys);
            frames(60);
        }
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(inWorld) << "the road reached the world: " << noticeText();
        return failedLoads(log);
    }

};

// Everything the client asks for on the road to the world is in the tree.
TEST_F(ResourceCoverageRunTest, TheRoadToTheWorldLoadsEveryResource) {
    const std::vector<std::string> failed = failedLoadsOnTheRoad();
    std::string list;
    for (const std::string& name : failed) list += "\n  " + name;
    EXPECT_TRUE(failed.empty()) << failed.size() << " resources failed to load:" << list;
}

// A file taken out of the tree is named by the same check.
TEST_F(ResourceCoverageRunTest, AMissingFileIsNamed) {
    ASSERT_TRUE(fs::remove(roots().res("load/output/effect.xml")));
    const std::vector<std::string> failed = failedLoadsOnTheRoad();
    EXPECT_EQ(failed, std::vector<std::string>{"res://load/output/effect.xml"});
}

// A box of the last frame, bottom-left corner (x, y) in view pixels with y
// down, as RGBA rows.
std::vector<sg2dtest::RGBA> pixelsOf(int x, int y, int w, int h) {
    std::vector<sg2dtest::RGBA> out;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) out.push_back(sg2dtest::readPixel(x + i, kHeight - 1 - (y - j)));
    }
    return out;
}

// Pixels of a box that are not the meadow's grass: the figure drawn there.
int figurePixels(const std::vector<sg2dtest::RGBA>& box) {
    int n = 0;
    for (const sg2dtest::RGBA& c : box) n += !(c.g > c.r + 40 && c.g > c.b + 40) ? 1 : 0;
    return n;
}

// The player's character stands on the sample map with its figure; a tap
// on a cell shows the tap marker, the character walks there with its walk
// frames (other pixels than its standing ones) and stops on the cell.
TEST_F(LoginRunTest, TheCharacterWalksToATappedCellWithItsWalkFrames) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    // The task panel at the left edge lies over the start cell: put away.
    if (quorvel::TouchTaskTeam* panel = quorvel::TouchTaskTeam::getInstance()) panel->setShown(true);
    frames(30);
    quorvel::User* user = quorvel::GameScene::getInstance()->getGameWorld()->getUser();
    ASSERT_NE(user, nullptr);
    ASSERT_TRUE(user->isAvatarReady()) << "every layer of the figure loaded";
    const sg2d::SGPoint start = user->getPosition();
    // The camera has not moved from the map's corner: map pixels are view pixels.
    bindFrame();
    // The boxes stop under the hero panel, which covers the map's top rows.
    const std::vector<sg2dtest::RGBA> standing =
        pixelsOf(int(start.x) - 30, int(start.y) + 10, 60, 60);
    EXPECT_GT(figurePixels(standing), 400) << "the standing figure is drawn at the character's cell";
    screenshot("walk-before.png");

    // Three cells to the right, on the same row.
    const sg2d::SGPoint goal(start.x + 3 * 32, start.y);
    int ids[] = {1};
    float xs[] = {goal.x};
    float ys[] = {goal.y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    frames(1);
    view.handleTouchesEnd(1, ids, xs, ys);
    frames(2);
    bindFrame();
    EXPECT_GT(figurePixels(pixelsOf(int(goal.x) - 24, int(goal.y) + 24, 48, 48)), 40)
        << "the tap marker shows on the tapped cell";
    ASSERT_TRUE(runUntil([&] { return user->getPosition().x > start.x + 20; }, 120)) << "the character set off";
    bindFrame();
    const sg2d::SGPoint now = user->getPosition();
    const std::vector<sg2dtest::RGBA> walking = pixelsOf(int(now.x) - 30, int(now.y) + 10, 60, 60);
    screenshot("walk-during.png");
    EXPECT_GT(figurePixels(walking), 400) << "the figure walks with the character";
    int differing = 0;
    for (size_t i = 0; i < standing.size(); ++i) differing += sg2dtest::nearColor(standing[i], walking[i], 8) ? 0 : 1;
    EXPECT_GT(differing, 200) << "a walk frame is not the standing frame";

    // It stops once within a tick's walk of the point.
    ASSERT_TRUE(runUntil([&] { return std::fabs(user->getPosition().x - goal.x) < 8.0f; }, 600))
        << "the character reached the tapped cell: " << user->getPosition().x;
    EXPECT_NEAR(user->getPosition().y, start.y, 1.0f);
    frames(30);
    EXPECT_NEAR(user->getPosition().x, goal.x, 8.0f) << "and stays there";
    bindFrame();
    EXPECT_GT(figurePixels(pixelsOf(int(goal.x) - 30, int(goal.y) + 10, 60, 60)), 400);
    EXPECT_LT(figurePixels(pixelsOf(int(start.x) - 30, int(start.y) + 10, 60, 60)), 100)
        << "nothing is left where it stood";
    screenshot("walk-after.png");
}

// The sample map is peopled: the stand-in world's two NPCs stand at their
// places with their pictures, monsters of two kinds wander, and another
// player walks his route.
TEST_F(LoginRunTest, TheSampleMapHoldsNpcsMonstersAndAnotherPlayerThatMove) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    struct Kind {
        int templateId;
        const char* what;
    };
    const Kind kinds[] = {{5001, "the merchant"}, {5002, "the storyteller"}, {6001, "a wolf"}, {6002, "a Pillbug"}};
    ASSERT_TRUE(runUntil([&] {
        for (const Kind& k : kinds) {
            if (world->findNearestByTemplate(k.templateId) == nullptr) return false;
        }
        return world->findUnitById(2001) != nullptr;
    }, 300)) << "every unit of the sample map arrived";
    frames(10);
    for (const Kind& k : kinds) {
        quorvel::Unit* u = world->findNearestByTemplate(k.templateId);
        ASSERT_NE(u, nullptr) << k.what;
        EXPECT_NE(u->getPicture(), nullptr) << k.what << " has its picture";
        EXPECT_NE(u->getPicture() != nullptr ? u->getPicture()->getCellSprite() : nullptr, nullptr)
            << k.what << "'s picture loaded";
    }
    screenshot("units.png");
    quorvel::Unit* monster = world->findNearestByTemplate(6001);
    quorvel::Unit* walker = world->findUnitById(2001);
    const sg2d::SGPoint monsterAt = monster->getPosition();
    const sg2d::SGPoint walkerAt = walker->getPosition();
    const sg2d::SGPoint npcAt = world->findNearestByTemplate(5001)->getPosition();
    // The world moves them every few seconds of real time.
    EXPECT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return monster->getPosition().x != monsterAt.x || monster->getPosition().y != monsterAt.y;
    }, 1000)) << "the monster wandered";
    EXPECT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return walker->getPosition().x != walkerAt.x || walker->getPosition().y != walkerAt.y;
    }, 1000)) << "the other player walked on";
    EXPECT_EQ(world->findNearestByTemplate(5001)->getPosition().x, npcAt.x) << "the NPC stays at its place";
    screenshot("units-later.png");
}

// A monster fights: tapped once it is the target, tapped again the player
// walks up and attacks it with the default attack; it loses hit points,
// dies with its death frames and leaves a drop that the player takes; after
// a while it stands at home again with its full hit points.
TEST_F(LoginRunTest, AnAttackedMonsterDiesDropsWhatThePlayerTakesAndComesBack) {
    startWorld(1);
    testing::internal::CaptureStdout();
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    quorvel::User* user = world->getUser();
    ASSERT_NE(user, nullptr);
    // The world's Pillbug number 13 (a monster: type 1 in byte 7).
    const uint8_t idBytes[quorvel::UnitId::kSize] = {13, 0, 0, 0, 0, 0, 0, 1};
    const quorvel::UnitId id(idBytes);
    ASSERT_TRUE(runUntil([&] { return world->findUnit(&id) != nullptr; }, 300)) << "the monster arrived";
    frames(10);
    auto* monster = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
    ASSERT_NE(monster, nullptr);
    const int32_t full = monster->getMaxHp();
    ASSERT_GT(full, 0);
    const size_t before = game->frames().size();
    auto tapAt = [&](sg2d::SGPoint mapPoint) { tapOnMap(mapPoint, 16); };
    auto attacks = [&] {
        int n = 0;
        const std::vector<qvtest::StandinFrame> all = game->frames();
        for (size_t i = before; i < all.size(); ++i) {
            // Header 12 bytes, then the target's id.
            n += all[i].type == 0x9102 && all[i].hex.compare(24, 16, "0d00000000000001") == 0 ? 1 : 0;
        }
        return n;
    };
    tapAt(monster->getPosition());
    EXPECT_EQ(user->getTarget(), monster) << "one tap makes it the target";
    tapAt(monster->getPosition());
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return attacks() > 0;
    }, 1500)) << "the player walked up and attacked";
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return monster->getHp() < full;
    }, 300)) << "the hit took its hit points";
    // The hit shows its sparks over the monster.
    bool sparks = false;
    sg2d::SGArray* children = monster->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* spark = dynamic_cast<quorvel::BlinkSkill*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
        sparks = sparks || (spark != nullptr && spark->getPicture() != nullptr &&
                            spark->getPicture()->getCellSprite() != nullptr);
    }
    EXPECT_TRUE(sparks) << "the hit effect plays with its picture";
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return monster->isDead() != 0;
    }, 1500)) << "further attacks killed it: " << monster->getHp() << " of " << full;
    frames(4);
    ASSERT_NE(monster->getPicture(), nullptr);
    const int dying = std::abs(monster->getPicture()->getSignedAnimation());
    EXPECT_GE(dying, 15) << "it plays its death frames";
    EXPECT_LE(dying, 17);
    screenshot("fight-dead.png");

    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return world->findNearestByTemplate(7001) != nullptr;
    }, 300)) << "it left a drop";
    quorvel::Unit* drop = world->findNearestByTemplate(7001);
    EXPECT_NE(drop->getPicture() != nullptr ? drop->getPicture()->getCellSprite() : nullptr, nullptr)
        << "the drop has its picture";
    const sg2d::SGPoint dropAt = drop->getPosition();
    // Selected, then walked up to; a tap within reach takes it.
    tapAt(dropAt);
    EXPECT_EQ(user->getTarget(), drop) << "a tap on the drop over the fallen monster selects the drop";
    tapAt(dropAt);
    ASSERT_TRUE(runUntil([&] { return user->getFollowTarget() == nullptr; }, 600)) << "the player walked up";
    tapAt(dropAt);
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return world->findNearestByTemplate(7001) == nullptr;
    }, 1500)) << "the player took the drop";

    // It comes back at home with its full hit points.
    ASSERT_TRUE(runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto* back = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
        return back != nullptr && back->isDead() == 0;
    }, 1500)) << "the monster came back";
    auto* back = dynamic_cast<quorvel::Monster*>(world->findUnit(&id));
    EXPECT_EQ(back->getHp(), full);
    screenshot("fight-back.png");
    // Numbers, rings, sparks, voices, the drop: everything the fight showed was there.
    const std::vector<std::string> failed = failedLoads(testing::internal::GetCapturedStdout());
    std::string list;
    for (const std::string& name : failed) list += "\n  " + name;
    EXPECT_TRUE(failed.empty()) << failed.size() << " resources failed to load:" << list;
}

// On the sample map the HUD stands over the world: the function buttons
// with their pictures, the strip with the mail the world announced (its icon
// hopping), the online gift counting and the skill arrow of the level-up;
// the game scene's toggle brings in the main menu with its entries.
TEST_F(LoginRunTest, OnTheMapTheHudShowsItsButtonsTheStripAndTheMainMenu) {
    startWorld(0);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(runUntil([] {
        quorvel::MailRepair* s = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* arrow = s != nullptr ? s->find("jiantou") : nullptr;
        return arrow != nullptr && arrow->isVisible();
    }, 300)) << "the level-up raised the skill arrow";
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->find("youjian")->isVisible());
    EXPECT_TRUE(strip->find("lb2")->isVisible());
    EXPECT_EQ(quorvel::MailRepair::getOnlineGiftPhase(), quorvel::MailRepair::kGiftCounting);
    // Its one-second tick follows the frame clock, which may be real time.
    EXPECT_TRUE(runUntil([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return quorvel::MailRepair::getOnlineGiftSeconds() < 3700;
    }, 600)) << "the gift counts down";
    // The mail icon hops: its height changes within a second.
    const float mailY = strip->find("youjian")->getPositionY();
    EXPECT_TRUE(runUntil([&] { return strip->find("youjian")->getPositionY() != mailY; }, 120));
    frames(2);
    screenshot("hud.png");

    // Button 0's picture: the reward centre's blue, drawn near its corner.
    ui::ImageButton* reward = hud->getFunctionButton(0);
    ASSERT_NE(reward, nullptr);
    const sg2d::SGSize size = reward->getContentSize();
    const sg2d::SGPoint corner = reward->convertToWorldSpace(sg2d::SGPoint(size.width * 0.2f, size.height * 0.2f));
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
    const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
    const int vx = static_cast<int>((corner.x - o.x) / (e.x - o.x));
    const int vy = static_cast<int>((corner.y - o.y) / (e.y - o.y));
    bindFrame();
    const sg2dtest::RGBA button = sg2dtest::readPixel(vx, kHeight - 1 - vy);
    EXPECT_GT(button.b, button.r + 60) << button;
    // The mail icon's tile.
    const sg2dtest::RGBA mail = colourAt("youjian", 0.1f, 0.15f);
    EXPECT_TRUE(near(mail, sg2dtest::RGBA{0x3c, 0x78, 0xd2, 255})) << mail;

    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(runUntil([] {
        quorvel::MainMenuUI* menu = quorvel::MainMenuUI::getInstance();
        return menu != nullptr && menu->isSlidIn();
    }, 200)) << "the menu slid in";
    frames(2);
    screenshot("main-menu.png");
    EXPECT_FALSE(reward->isVisible()) << "the menu hides the HUD's buttons";
    const sg2dtest::RGBA entry = colourAt("1", 0.1f, 0.15f);
    EXPECT_TRUE(near(entry, sg2dtest::RGBA{0x3c, 0x78, 0xb4, 255})) << entry;
    quorvel::GameScene::getInstance()->openMainMenu();
    ASSERT_TRUE(runUntil([] { return quorvel::MainMenuUI::getInstance() == nullptr; }, 300));
    frames(2);
    EXPECT_TRUE(reward->isVisible());
}

// The merchant of the sample map: tapped twice the player walks up to him
// and his dialog opens with what he says, his question topic and one row
// per service his function word gives; every row draws its text and icon.
TEST_F(LoginRunTest, TouchingTheMerchantOpensHisDialogWithItsEntries) {
    startWorld(1);
    startClient();
    ASSERT_NO_FATAL_FAILURE(enterWorldFromServerList());
    quorvel::GameWorld* world = quorvel::GameScene::getInstance()->getGameWorld();
    ASSERT_TRUE(runUntil([&] { return world->findNearestByTemplate(5001) != nullptr; }, 300));
    frames(10);
    auto* merchant = dynamic_cast<quorvel::Npc*>(world->findNearestByTemplate(5001));
    ASSERT_NE(merchant, nullptr);
    EXPECT_NE(merchant->getFunctions(), 0u) << "his record carries a function word";
    auto tapAt = [&](sg2d::SGPoint mapPoint) { tapOnMap(mapPoint, 30); };
    quorvel::User* user = world->getUser();
    tapAt(merchant->getPosition());
    EXPECT_EQ(user->getTarget(), merchant) << "one tap makes him the target";
    tapAt(merchant->getPosition());
    EXPECT_NE(user->getFollowTarget(), nullptr) << "a second walks up to him";
    ASSERT_TRUE(runUntil([&] { return user->getFollowTarget() == nullptr; }, 600)) << "the player walked up";
    frames(5);
    // Within reach, a tap talks to him.
    tapAt(merchant->getPosition());
    ASSERT_TRUE(runUntil([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->getWindow() != nullptr;
    }, 1200)) << "the dialog opened: " << noticeText();
    frames(5);
    screenshot("npc-dialog.png");
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    EXPECT_TRUE(menu->getWindow()->isFullLayout());
    EXPECT_EQ(menu->getEntryLabels(),
              (std::vector<std::string>{"Repair", "Repair everything", "Shop", "Ask a question", "Teleport"}));
    EXPECT_EQ(menu->getWindow()->getRowCount(), 6) << "the topic and five entries";

    // The shop row: its map icon (the sample atlas's green badge) and its
    // white text on the row's colour.
    qv_uiedit::UEComponent* shop = menu->findEntryButton("Shop");
    ASSERT_NE(shop, nullptr);
    auto* row = static_cast<qv_uiedit::UEComponent*>(shop->getParent());
    qv_uiedit::UEComponent* icon = row->findChildByName("b2", true);
    qv_uiedit::UEComponent* text = row->findChildByName("b3", true);
    ASSERT_TRUE(icon != nullptr && text != nullptr);
    auto pixelOf = [&](qv_uiedit::UEComponent* c, float fx, float fy) {
        const sg2d::SGPoint p = viewPointOf(c, fx, fy);
        bindFrame();
        return sg2dtest::readPixel(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    const sg2dtest::RGBA badge = pixelOf(icon, 0.5f, 0.5f);
    EXPECT_TRUE(near(badge, sg2dtest::RGBA{70, 160, 90, 255})) << badge;
    int lit = 0;
    for (int i = 0; i < 40; ++i) {
        const sg2dtest::RGBA c = pixelOf(text, 0.01f + 0.005f * float(i), 0.5f);
        lit += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
    }
    EXPECT_GT(lit, 2) << "the entry's text is drawn in white";
}

}  // namespace
