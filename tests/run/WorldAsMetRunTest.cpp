// The sample world as a player meets it in `make run`: the skill tree's
// details, the shops, the warehouse, a fight to the death and the revive,
// the settings window's log-out, the camera and the new-player guide, each
// played through the real input path on the sample tree against the
// stand-in world, and checked on what the client draws or holds for the
// player (pictures in build/tests/run-screens/world-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "engine/platform/SGEGLView.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/core/LoginScene.h"
#include "game/features/character/KillPopup.h"
#include "game/features/settings/CSystem.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcDepot.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/skills/SkillMenu.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SkillInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/ShowItemLayer.h"
#include "game/ui/TextShow.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using runtest::PlaySession;

using runtest::world;

using runtest::hudWindow;
using runtest::skillTree;
using runtest::topOf;
using runtest::withUserTag;

// Every text a TextShow under the node draws, in the order met.
void drawnTexts(sg2d::SGNode* node, std::vector<std::string>* out) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* t = dynamic_cast<quorvel::TextShow*>(node)) out->push_back(t->getPlainText());
    if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(node); l != nullptr && l->getString() != nullptr) out->push_back(l->getString());
    sg2d::SGArray* children = node->getChildren();
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        drawnTexts(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), out);
    }
}

bool drawsTextStartingWith(sg2d::SGNode* node, const std::string& start) {
    std::vector<std::string> texts;
    drawnTexts(node, &texts);
    for (const std::string& t : texts) {
        if (t.rfind(start, 0) == 0) return true;
    }
    return false;
}

bool noItemPopUp() {
    quorvel::GameMenu* hud = quorvel::GameScene::getInstance()->getGameMenu();
    sg2d::SGNode* layer = hud != nullptr ? hud->getShowItemLayer() : nullptr;
    return layer == nullptr || layer->getChildren() == nullptr || layer->getChildren()->count() == 0;
}

bool drawsTextContaining(sg2d::SGNode* node, const std::string& part) {
    std::vector<std::string> texts;
    drawnTexts(node, &texts);
    for (const std::string& t : texts) {
        if (t.find(part) != std::string::npos) return true;
    }
    return false;
}

class WorldAsMetRunTest : public ::testing::Test {
protected:
    void enter(const std::string& flags) {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, flags));
        ASSERT_NO_FATAL_FAILURE(arrive());
    }
    // The world entered and its arrival settled.
    void arrive() {
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        play->settle();
        // The potion found on arrival rises in its obtained pop-up and goes
        // by itself; until then it takes the taps over it.
        if (play->runUntil([] { return !noItemPopUp(); }, 600)) {
            EXPECT_TRUE(play->runUntil(noItemPopUp, 900)) << "the obtained pop-up went";
        }
        play->frames(30);
    }
    // Frames until `done`, the stand-in's answers let in.
    bool answered(const std::function<bool()>& done, int rounds = 120) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            play->settle();
            play->frames(2);
        }
        return done();
    }

    // The NPC's dialog opened by a tap on the NPC, then its entry of that label.
    void openEntry(int templateId, const std::string& label) {
        ASSERT_TRUE(play->runUntil([templateId] { return world()->findNearestByTemplate(templateId) != nullptr; }, 600))
            << "NPC " << templateId << " on the map";
        auto* npc = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(templateId));
        ASSERT_NE(npc, nullptr);
        quorvel::GameScene::getInstance()->openNpcMenu(npc);
        ASSERT_TRUE(answered([&label] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(label) != nullptr;
        })) << "the dialog with " << label;
        play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton(label)));
    }

    std::unique_ptr<PlaySession> play;
};

// The detail window shows the tapped skill, and "Learn" learns that one.
TEST_F(WorldAsMetRunTest, ASkillsDetailIsTheTappedSkillsAndLearnLearnsIt) {
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    ASSERT_TRUE(play->tap("jiantou"));
    ASSERT_TRUE(answered([] { return skillTree() != nullptr && skillTree()->getSkillList() != nullptr; }));
    struct Case {
        const char* icon;
        const char* name;
        uint32_t id;
    };
    // Mend (row 0, column 4) has no level yet; Slash (row 0, column 0) has two.
    for (const Case& c : {Case{"skillicon15", "Mend", 203}, Case{"skillicon11", "Slash", 101}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(play->tap(c.icon, skillTree()));
        ASSERT_TRUE(answered([&c] {
            quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
            return d != nullptr && d->getDetail() != nullptr && d->getDetail()->number14 == c.id;
        })) << "the detail of the tapped skill";
        quorvel::SkillDetail* d = quorvel::SkillDetail::getInstance();
        play->frames(10);
        EXPECT_EQ(d->getDetail()->name, c.name);
        EXPECT_TRUE(drawsTextStartingWith(d, c.name)) << "its title drawn";
        if (c.id == 203) {
            ASSERT_NO_FATAL_FAILURE(play->screenshot("world-skill-detail-mend.png"));
            const int learns = play->packetsOf(0x3302);
            ASSERT_TRUE(play->tap("but1", d)) << "Learn";
            ASSERT_TRUE(play->waitForPacket(0x3302, learns + 1));
            ASSERT_TRUE(answered([] {
                quorvel::SkillDetail* shown = quorvel::SkillDetail::getInstance();
                return shown != nullptr && shown->getDetail() != nullptr && shown->getDetail()->number14 == 203 &&
                       shown->getDetail()->level == 1;
            })) << "Mend learned, at level 1";
        }
        ASSERT_TRUE(play->tap("close", quorvel::SkillDetail::getInstance()));
        ASSERT_TRUE(answered([] { return quorvel::SkillDetail::getInstance() == nullptr; }));
    }
}

// The item detail's Buy action.
constexpr int kBuy = 18;

quorvel::ItemDetail* itemDetail() {
    auto* d = topOf<quorvel::ItemDetail>();
    return d != nullptr && d->getDetail() != nullptr && d->isVisible() ? d : nullptr;
}

// Merchant Hale's shop sells for gold: its goods show their prices and a
// purchase goes through while the player has the gold.
TEST_F(WorldAsMetRunTest, TheMerchantsShopShowsPricesAndSellsForGold) {
    constexpr int kHale = 5001;
    ASSERT_NO_FATAL_FAILURE(enter("--inventory --npc-shop --auction --supply"));
    ASSERT_NO_FATAL_FAILURE(openEntry(kHale, "Shop"));
    ASSERT_TRUE(answered([] { return quorvel::NpcTradeUI::getInstance() != nullptr &&
                                     quorvel::NpcTradeUI::getInstance()->getBuiltPageCount() > 0; }));
    play->frames(20);
    ASSERT_TRUE(play->screenshot("world-hale-shop.png"));
    quorvel::ItemShow* blade = quorvel::NpcTradeUI::getInstance()->getGoodsIcon(0, 0);
    ASSERT_NE(blade, nullptr);
    play->tapAt(PlaySession::viewPointOf(blade));
    ASSERT_TRUE(answered([] { return itemDetail() != nullptr && itemDetail()->takesTaps(); })) << "the goods' detail";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("world-hale-goods.png"));
    quorvel::ItemDetail* d = itemDetail();
    EXPECT_EQ(d->getDetail()->name, "Ember Blade") << "the tapped goods' detail";
    EXPECT_EQ(d->getDetail()->price, 480u);
    EXPECT_EQ(d->getDetail()->priceKind, 0);
    sg2d::SGNode* buy = withUserTag(d, kBuy);
    ASSERT_NE(buy, nullptr) << "the Buy button";
    const int bought = play->packetsOf(0x2602);
    play->tapAt(PlaySession::viewPointOf(buy));
    // One, on the count's keypad.
    ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() != nullptr; })) << "the keypad";
    play->frames(10);
    ASSERT_TRUE(play->tap("1", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->tap("enter", topOf<quorvel::NumInput>()));
    ASSERT_TRUE(play->waitForPacket(0x2602, bought + 1));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->getGold() == 1100 - 480; })) << "the gold paid";
    play->frames(10);
    ASSERT_TRUE(play->screenshot("world-hale-bought.png"));
    EXPECT_EQ(PlaySession::noticeText().find("coupons"), std::string::npos) << PlaySession::noticeText();
}

// A bag item held (the long press that picks it up) and dragged onto a
// store cell goes into the store and leaves the bag; the bag's page stays
// where it was.
TEST_F(WorldAsMetRunTest, ABagItemDraggedOntoTheStoreArrivesThere) {
    constexpr int kMoss = 5004;
    constexpr int kPeltSlot = 4, kFreeStoreCell = 1;
    static constexpr int kStoreOpen = 40;
    // The bag's whole sample world, as make run has it.
    ASSERT_NO_FATAL_FAILURE(enter("--inventory --npc-shop --bag --gems --enhance --item-services --mail"));
    ASSERT_NO_FATAL_FAILURE(openEntry(kMoss, "Warehouse"));
    auto* depot = static_cast<quorvel::NpcDepot*>(nullptr);
    ASSERT_TRUE(answered([&depot] {
        depot = dynamic_cast<quorvel::NpcDepot*>(hudWindow());
        return depot != nullptr && depot->getDepotGrid() != nullptr && depot->getDepotGrid()->getItem(3) != nullptr &&
               depot->getPacksack() != nullptr && depot->getPacksack()->getBagController() != nullptr &&
               depot->getPacksack()->getBagController()->getItem(kPeltSlot) != nullptr;
    })) << "the store and the bag";
    play->frames(20);
    quorvel::BagController* bag = depot->getPacksack()->getBagController();
    quorvel::BagController* store = depot->getDepotGrid();
    ASSERT_EQ(store->getItem(kFreeStoreCell), nullptr);
    const sg2d::SGPoint firstCell = PlaySession::viewPointOf(bag->getItemShow(0));
    // What the bag half shows in its first page's cells, by cell.
    constexpr int kPageCells = 20;
    auto shownBag = [bag] {
        std::vector<std::string> cells;
        for (int i = 0; i < kPageCells; ++i) {
            quorvel::PropItemDisplay* item = bag->getItem(i);
            cells.push_back(item != nullptr ? item->name + " x" + std::to_string(item->count) : "");
        }
        return cells;
    };
    std::vector<std::string> before = shownBag();
    const int puts = play->packetsOf(0x2909);
    runtest::drag(*play, PlaySession::viewPointOf(bag->getItemShow(kPeltSlot)), PlaySession::viewPointOf(store->getItemShow(kFreeStoreCell)));
    ASSERT_TRUE(play->waitForPacket(0x2909, puts + 1)) << "the put-in asked: " << PlaySession::noticeText();
    // The server picks the store cell.
    auto stored = [store] {
        for (int i = 0; i < kStoreOpen; ++i) {
            if (store->getItem(i) != nullptr && store->getItem(i)->name == "Wolf Pelt") return true;
        }
        return false;
    };
    ASSERT_TRUE(answered([&] { return stored() && bag->getItem(kPeltSlot) == nullptr; })) << "the pelt moved";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("world-warehouse-stored.png"));
    EXPECT_NE(bag->getItem(0), nullptr) << "the rest of the bag stays";
    before[size_t(kPeltSlot)].clear();
    EXPECT_EQ(shownBag(), before) << "the bag half shows the bag less the pelt";
    const sg2d::SGPoint stillThere = PlaySession::viewPointOf(bag->getItemShow(0));
    EXPECT_NEAR(stillThere.x, firstCell.x, 1) << "the bag's page did not turn";
    EXPECT_EQ(dynamic_cast<quorvel::NpcDepot*>(hudWindow()), depot) << "the warehouse on top again";
}

// The pond's cells (16-19 by 11-14 of the sample map) stay blocked: a tap
// on the pond walks the hero to its shore, and the wheel pushed on into the
// pond moves the hero no further.
TEST_F(WorldAsMetRunTest, TheHeroStopsAtThePondsShoreByTapAndByWheel) {
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    quorvel::User* hero = world()->getUser();
    auto inPond = [hero] {
        const sg2d::SGPoint p = hero->getPosition();
        const int cx = int(p.x / 32), cy = int(p.y / 32);
        return cx >= 16 && cx <= 19 && cy >= 11 && cy <= 14;
    };
    // The pond's middle cell, where the screen shows it.
    const sg2d::SGPoint at = hero->getPosition();
    const sg2d::SGPoint seen = PlaySession::viewPointOf(hero, 0.5f, 1.0f);
    play->tapAt(sg2d::SGPoint(17 * 32 + 16 + (seen.x - at.x), 12 * 32 + 16 + (seen.y - at.y)));
    sg2d::SGPoint last = hero->getPosition();
    int still = 0;
    for (int i = 0; i < 60 && still < 5; ++i) {
        play->frames(15);
        ASSERT_FALSE(inPond()) << "the tap walked the hero into the pond";
        const sg2d::SGPoint p = hero->getPosition();
        still = std::fabs(p.x - last.x) + std::fabs(p.y - last.y) < 0.5f ? still + 1 : 0;
        last = p;
    }
    // From the gate (12, 9) the nearest dry cell is on the north shore.
    EXPECT_EQ(int(last.y / 32), 10) << "on the pond's north shore";
    EXPECT_GE(last.x, 16 * 32);
    EXPECT_LT(last.x, 20 * 32);

    // The wheel (drawn at the bottom left of the 1024 x 768 window, its knob
    // at 100, 667) pushed south, into the pond.
    const sg2d::SGPoint centre(100, 667);
    int ids[] = {1};
    float xs[] = {centre.x}, ys[] = {centre.y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    view.handleTouchesBegin(1, ids, xs, ys);
    play->frames(2);
    for (int i = 1; i <= 10; ++i) {
        ys[0] = centre.y + 6.0f * float(i);
        view.handleTouchesMove(1, ids, xs, ys);
        play->frames(1);
    }
    for (int i = 0; i < 30; ++i) {
        play->frames(10);
        view.handleTouchesMove(1, ids, xs, ys);
        ASSERT_FALSE(inPond()) << "the wheel walked the hero into the pond";
    }
    view.handleTouchesEnd(1, ids, xs, ys);
    play->frames(5);
    EXPECT_EQ(int(hero->getPosition().y / 32), 10) << "still on the shore";
}

// The potion found on arrival: its obtained pop-up, tapped, opens the
// detail of that potion, not of another item.
TEST_F(WorldAsMetRunTest, TheFoundItemsPopUpOpensThatItemsDetail) {
    PlaySession::Options o;
    o.deterministic = true;
    play = std::make_unique<PlaySession>(o);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--inventory"));
    ASSERT_TRUE(play->runUntil([] { return runtest::obtainedPopup() != nullptr; }, 1800))
        << "the potion's obtained pop-up: " << PlaySession::noticeText();
    play->frames(30);
    // The pop-up's middle, as drawn before the tap.
    const sg2d::SGPoint middle = PlaySession::viewPointOf(runtest::obtainedPopup()->getSurface()->findComponent("totalcontainers"));
    const runtest::Picture before = play->readFrame();
    const int asked = play->packetsOf(0x2510);
    ASSERT_TRUE(play->tap("totalcontainers", runtest::obtainedPopup()));
    ASSERT_TRUE(play->waitForPacket(0x2510, asked + 1)) << "the found item's detail asked";
    ASSERT_TRUE(answered([] {
        auto* d = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return d != nullptr && d->getDetail() != nullptr;
    })) << "its detail: " << PlaySession::noticeText();
    play->frames(30);
    ASSERT_TRUE(play->screenshot("world-found-potion.png"));
    auto* d = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    EXPECT_EQ(d->getDetail()->name, "Healing Potion");
    EXPECT_TRUE(drawsTextContaining(d, "Healing Potion")) << "its name drawn";
    // The detail shows where the pop-up was: the pop-up went from over it.
    const runtest::Picture after = play->readFrame();
    const int x = int(middle.x) - 60, y = int(middle.y);
    EXPECT_GT(std::abs(runtest::lumaAt(after, x, y) - runtest::lumaAt(before, x, y)), 20)
        << "the found item's pop-up is still drawn over its detail";
    EXPECT_TRUE(runtest::obtainedPopup() == nullptr || !runtest::obtainedPopup()->isVisible());
    // Its count of uses, a bare number after the colon (no unit of time).
    std::vector<std::string> texts;
    drawnTexts(d, &texts);
    const auto uses = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("Uses:", 0) == 0; });
    ASSERT_NE(uses, texts.end()) << "the uses line";
    EXPECT_EQ(uses->find_first_not_of("0123456789", 5), std::string::npos) << *uses;
    EXPECT_GT(uses->size(), 5u) << *uses;
}

using runtest::fullSizePopUp;

// The settings window's "Roles" and "Log out", confirmed: the stand-in
// answers and the client goes back to the role selection, then to the
// login form.
TEST_F(WorldAsMetRunTest, TheSettingsWindowsRolesAndLogOutLeaveTheWorld) {
    constexpr int kSettingsEntry = 10;
    using quorvel::LoginScene;
    ASSERT_NO_FATAL_FAILURE(enter("--inventory"));
    auto openSettings = [this] {
        ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
        ASSERT_TRUE(answered([] { return withUserTag(hudWindow(), kSettingsEntry) != nullptr; }));
        play->frames(30);
        play->tapAt(PlaySession::viewPointOf(withUserTag(hudWindow(), kSettingsEntry)));
        ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::CSystem*>(hudWindow()) != nullptr; })) << "settings";
        play->frames(10);
    };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_TRUE(play->tap("qh", hudWindow())) << "Roles";
    ASSERT_TRUE(answered([] { return fullSizePopUp() != nullptr; })) << "the question";
    ASSERT_TRUE(play->tap("but1", fullSizePopUp()));
    ASSERT_TRUE(answered([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }, 600))
        << "back at the roles: " << PlaySession::noticeText();
    play->frames(3);
    ASSERT_TRUE(play->tap("jinruyouxi")) << "into the world again";
    ASSERT_NO_FATAL_FAILURE(arrive());
    // The HUD is whole again: the task panel and the buttons along the top.
    ASSERT_TRUE(play->screenshot("world-roles-again.png"));
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    sg2d::SGNode* tasks = hud->getChildByTag(quorvel::MainUI::kTaskPanelTag);
    ASSERT_NE(tasks, nullptr) << "the task panel";
    EXPECT_TRUE(tasks->isVisible()) << "the task panel shows";
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(hud->getFunctionButton(i), nullptr) << "top button " << i;
        EXPECT_TRUE(hud->getFunctionButton(i)->isVisible()) << "top button " << i << " shows";
    }

    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_TRUE(play->tap("tc", hudWindow())) << "Log out";
    ASSERT_TRUE(answered([] { return fullSizePopUp() != nullptr; })) << "the question";
    ASSERT_TRUE(play->tap("but1", fullSizePopUp()));
    ASSERT_TRUE(answered([] { return PlaySession::shown(LoginScene::kTagAccountInput); }, 300))
        << "back at the login form: " << PlaySession::noticeText();
    play->frames(30);
    ASSERT_TRUE(play->screenshot("world-logged-out.png"));
}

// Death and revive after a real fight: the monster's blow takes the hit
// points the hero panel shows, the death window names the monster, and the
// hero stands up at the gate.
class DeathRunTest : public WorldAsMetRunTest {
protected:
    static constexpr int kPillbug = 6002;
    // The gate: the arrival cell (12, 9), in map pixels.
    static constexpr float kGateX = 12 * 32 + 16, kGateY = 9 * 32 + 16;

    // Two taps on the Pillbug: the first selects it, the second attacks.
    void dieInAFight() {
        ASSERT_NO_FATAL_FAILURE(enter("--inventory --character"));
        quorvel::Unit* bug = world()->findNearestByTemplate(kPillbug);
        ASSERT_NE(bug, nullptr);
        play->tapAt(PlaySession::viewPointOf(bug));
        play->frames(10);
        play->tapAt(PlaySession::viewPointOf(bug));
        ASSERT_TRUE(play->runForSeconds([] { return quorvel::KillPopup::getInstance() != nullptr; }, 20))
            << "the Pillbug's blow: " << PlaySession::noticeText();
        play->frames(30);
        fell = world()->getUser()->getPosition();
        EXPECT_EQ(world()->getUser()->getHp(), 0) << "the hero panel's hit points";
        EXPECT_TRUE(drawsTextContaining(quorvel::KillPopup::getInstance(), "slain by Pillbug"));
    }
    // On the gate's cell.
    static bool atGate() {
        const sg2d::SGPoint p = world()->getUser()->getPosition();
        return std::fabs(p.x - kGateX) < 16 && std::fabs(p.y - kGateY) < 16;
    }

    sg2d::SGPoint fell;
};

TEST_F(DeathRunTest, TheBlowEmptiesTheHitPointsAndTheServerRevivesAtTheGateWhenTheCountReachesZero) {
    ASSERT_NO_FATAL_FAILURE(dieInAFight());
    ASSERT_TRUE(play->screenshot("world-death.png"));
    const int start = quorvel::KillPopup::getInstance()->getCountdown();
    EXPECT_GE(start, 8);
    ASSERT_TRUE(play->runForSeconds([] { return quorvel::KillPopup::getInstance() == nullptr; }, 20))
        << "the server's own revive at the end of the count";
    play->frames(10);
    EXPECT_EQ(world()->getUser()->getHp(), 2000) << "full hit points";
    EXPECT_TRUE(atGate()) << world()->getUser()->getPosition().x << "," << world()->getUser()->getPosition().y;
    play->frames(240);
    EXPECT_TRUE(atGate()) << "walked on to " << world()->getUser()->getPosition().x << ","
                          << world()->getUser()->getPosition().y;
}

TEST_F(DeathRunTest, ReviveAtTheGateStandsTheHeroUpAtTheGate) {
    ASSERT_NO_FATAL_FAILURE(dieInAFight());
    ASSERT_GT(std::fabs(fell.y - kGateY), 64) << "the hero fell away from the gate";
    ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() == nullptr; })) << "revived";
    play->frames(10);
    EXPECT_TRUE(atGate()) << world()->getUser()->getPosition().x << "," << world()->getUser()->getPosition().y;
    EXPECT_EQ(world()->getUser()->getHp(), 2000);
    // The fight ended with the death: the revived hero stays at the gate
    // and does not walk back to the Pillbug.
    play->frames(240);
    EXPECT_TRUE(atGate()) << "walked on to " << world()->getUser()->getPosition().x << ","
                          << world()->getUser()->getPosition().y;
    EXPECT_EQ(world()->getUser()->getFollowTarget(), nullptr) << "no walk left from before the death";
}

}  // namespace
