// The play-through's chapter: the dungeon window from the HUD's dungeon
// button, its power the bag's; Old Crypt's drop list with a drop's popup and
// its low-power prompt; on tab 1 the settings of Frost Hollow in the challenge mode (the
// stand-in's four goals, three shown), on the hero tab the gift that opens
// the share rewards, the invitation frame on the friend page; then the
// entry from the settings, the dungeon's map, and the challenge goals it
// sends: the panel on the task panel's challenge tab. The sample hero is level 1 and tab 1 opens at 65: the chapter
// raises the store's level first, as a long-played hero would have it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/features/dungeons/ChallengeMissionNode.h"
#include "game/features/dungeons/ChallengeShow.h"
#include "game/features/dungeons/ShareRewardofUI.h"
#include "game/features/dungeons/DungeonRules.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/dungeons/UCInviteMainUI.h"
#include "game/features/dungeons/UndercityGSUI.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/UndercityQueryUI.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/features/dungeons/UnderCitySetting.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using namespace runtest;
using quorvel::ChallengeGoalofUI;
using quorvel::ChallengeShow;
using quorvel::ShareRewardofUI;
using quorvel::UCInviteMainUI;
using quorvel::UnderCitySetting;
using quorvel::UndercityQueryUI;
using quorvel::UndercityUI;

constexpr int kHeroLevel = 70;

// Old Crypt, the first tab's third row: more power than the hero has.
constexpr int kOldCrypt = 2;

bool listOn(int tab) {
    UndercityUI* w = dungeonWindow();
    return w != nullptr && w->getCurrentTab() == tab && w->getList() != nullptr && w->getList()->getItemCount() > 0;
}

// The hero tab's gift as drawn: the sample's gift bag (a red box, a gold
// ribbon) fills its canvas, and nothing of a bare tile shows.
void expectTheGiftBagDrawn(PlaySession& play) {
    ui::UEPCanvas* gift = dungeonWindow()->getSurface()->findCanvas("libaodonghua");
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->isVisible()) << "the stand-in offers the share gift on the hero tab";
    const sg2d::SGPoint a = PlaySession::viewPointOf(gift, 0, 0), b = PlaySession::viewPointOf(gift, 1, 1);
    const int x0 = int(std::min(a.x, b.x)), y0 = int(std::max(a.y, b.y));
    const int w = int(std::fabs(b.x - a.x)), h = int(std::fabs(b.y - a.y));
    play.bindFrame();
    int box = 0, ribbon = 0, tile = 0;
    for (const sg2dtest::RGBA& c : sg2dtest::readPixels(x0, play.height() - y0, w, h)) {
        auto near = [&c](int r, int g, int bl) { return std::abs(c.r - r) < 30 && std::abs(c.g - g) < 30 && std::abs(c.b - bl) < 30; };
        box += near(196, 52, 44) || near(222, 74, 58) ? 1 : 0;
        ribbon += near(246, 204, 70) ? 1 : 0;
        tile += near(208, 64, 96) ? 1 : 0;
    }
    EXPECT_GT(box, w * h / 4) << "the gift's box";
    EXPECT_GT(ribbon, w * h / 20) << "the gift's ribbon";
    EXPECT_LT(tile, w * h / 20) << "a bare tile where the gift belongs";
}

double luminance(int r, int g, int b) {
    auto lin = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The chosen row's name reads on its row as drawn: between the row's face
// (the commonest colour in the name's box) and the name's pixel nearest the
// colour it is drawn in, a contrast of at least 4.5 to 1; the face is the
// chosen one, not an unchosen row's.
void expectTheChosenRowReads(PlaySession& play, uint32_t ink) {
    UndercityUI* w = dungeonWindow();
    ASSERT_TRUE(w != nullptr && w->getList() != nullptr);
    auto* chosen = dynamic_cast<quorvel::UndercityItem*>(w->getList()->getItemAt(w->getList()->getSelectedIndex()));
    ASSERT_TRUE(chosen != nullptr && chosen->getRowNode() != nullptr);
    auto* name = quorvel::dungeons::inRow<ui::UEPLabel>(chosen->getRowNode(), "3");
    ASSERT_TRUE(name != nullptr && name->getLabel() != nullptr);
    const sg2d::sgColor3B& c = name->getLabel()->getColor();
    ASSERT_EQ(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b), ink);
    const sg2d::SGPoint a = PlaySession::viewPointOf(name, 0, 0), b = PlaySession::viewPointOf(name, 1, 1);
    const int x0 = int(std::min(a.x, b.x)), y0 = int(std::max(a.y, b.y));
    const int bw = int(std::fabs(b.x - a.x)), bh = int(std::fabs(b.y - a.y));
    ASSERT_GT(bw, 20);
    play.bindFrame();
    std::map<uint32_t, int> counts;
    sg2dtest::RGBA nearest{};
    int best = 1 << 30;
    for (const sg2dtest::RGBA& p : sg2dtest::readPixels(x0, play.height() - y0, bw, bh)) {
        ++counts[uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b];
        const int d = std::abs(p.r - int(ink >> 16)) + std::abs(p.g - int(ink >> 8 & 0xFF)) + std::abs(p.b - int(ink & 0xFF));
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    EXPECT_LT(best, 60) << "the name drawn in its colour";
    const uint32_t face =
        std::max_element(counts.begin(), counts.end(), [](auto& l, auto& r) { return l.second < r.second; })->first;
    EXPECT_NE(face, 0x24324Au) << "the chosen row drawn as an unchosen one";
    const double inkLight = luminance(nearest.r, nearest.g, nearest.b);
    const double faceLight = luminance(int(face >> 16), int(face >> 8 & 0xFF), int(face & 0xFF));
    EXPECT_GE((std::max(inkLight, faceLight) + 0.05) / (std::min(inkLight, faceLight) + 0.05), 4.5)
        << std::hex << ink << " on " << face;
}

TEST_F(PlayThroughRunTest, TheDungeonsSettingsShareInvitationAndChallengeGoals) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--dungeons --friends " + std::string(kRoadWorldFlags)));
    quorvel::UserDataSeed::role(quorvel::g_userData).level = kHeroLevel;
    if (quorvel::User* u = world() != nullptr ? world()->getUser() : nullptr) u->setLevel(kHeroLevel);

    // The hero's power as the bag's equipment panel counts it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getEquipShow() != nullptr && bag->getEquipShow()->getPower() != 0;
    })) << "the bag's power";
    const uint32_t power = quorvel::RoleBag::getInstance()->getEquipShow()->getPower();
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // The HUD's dungeon button: the dungeons weigh the same hero.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] { return listOn(0); }, 120)) << "the dungeon window";
    EXPECT_EQ(dungeonWindow()->getDungeons()->combatPower, power);

    // Old Crypt's drops: the Iron Sword's icon opens the Iron Sword.
    stepName("dungeon-drop-item");
    auto* crypt = dynamic_cast<quorvel::UndercityItem*>(dungeonWindow()->getList()->getItemAt(kOldCrypt));
    ASSERT_NE(crypt, nullptr);
    play->tapAt(PlaySession::viewPointOf(crypt->getRowNode()));
    ASSERT_TRUE(play->runUntil([] { return dungeonWindow()->getList()->getSelectedIndex() == kOldCrypt; }, 60));
    ASSERT_TRUE(play->tap("diaoluo", dungeonWindow()));
    ASSERT_TRUE(answered([] { return top<UndercityQueryUI>() != nullptr; }, 120)) << "the drop list";
    ASSERT_EQ(top<UndercityQueryUI>()->getQuery()->drops.size(), 5u);
    sg2d::SGNode* firstRow = PlaySession::findNamed(top<UndercityQueryUI>()->listView(), "li");
    ASSERT_NE(firstRow, nullptr);
    play->tapAt(PlaySession::viewPointOf(PlaySession::findNamed(firstRow, "1")));
    ASSERT_TRUE(answered([] {
        auto* popup = top<quorvel::ItemDetail>();
        return popup != nullptr && popup->getDetail() != nullptr;
    }, 120)) << "the drop's popup";
    EXPECT_EQ(top<quorvel::ItemDetail>()->getDetail()->name, "Iron Sword");
    still(30);
    shot("dungeon-drop-item");
    ASSERT_TRUE(play->tap("close", top<quorvel::ItemDetail>()));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityQueryUI>() != nullptr; }, 120));
    ASSERT_TRUE(play->tap("close", top<UndercityQueryUI>()));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityUI>() != nullptr; }, 120));

    // Old Crypt asks more power than the hero has: the prompt shows his own
    // as the bag counts it, and nothing is entered.
    stepName("dungeon-low-power");
    ASSERT_TRUE(play->tap("button1", dungeonWindow()));
    ASSERT_TRUE(answered([] { return top<quorvel::UndercityGSUI>() != nullptr; }, 120)) << "the low-power prompt";
    auto* own = dynamic_cast<ui::UEPLabel*>(top<quorvel::UndercityGSUI>()->getSurface()->findComponent("shilizhi"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getText(), std::to_string(power));
    EXPECT_NE(top<quorvel::UndercityGSUI>()->getMarkup().find("6800"), std::string::npos);
    still(30);
    shot("dungeon-low-power");
    ASSERT_TRUE(play->tap("b1", top<quorvel::UndercityGSUI>()));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityUI>() != nullptr; }, 120));
    EXPECT_EQ(play->packetsOf(quorvel::msg::dungeons::kEnter), 0) << "no entry asked";

    // Tab 1 and its confirming start.
    ASSERT_TRUE(play->tap("yfb", dungeonWindow()));
    ASSERT_TRUE(answered([] { return listOn(1); }, 120)) << "tab 1";
    EXPECT_NO_FATAL_FAILURE(expectTheChosenRowReads(*play, quorvel::dungeons::kModeTwoColour));
    ASSERT_TRUE(play->tap("button2", dungeonWindow()));
    ASSERT_TRUE(answered([] {
        UnderCitySetting* s = top<UnderCitySetting>();
        return s != nullptr && s->isVisible();
    }, 120)) << "the settings";
    UnderCitySetting* settings = top<UnderCitySetting>();
    EXPECT_EQ(settings->getChallengeGoals().size(), 4u);
    ASSERT_TRUE(play->tap("button3", settings));
    ASSERT_TRUE(play->runUntil([settings] { return settings->getMode() == 1; }, 60)) << "the challenge mode";
    still(30);
    shot("dungeon-settings");
    ASSERT_TRUE(play->tap("close", settings));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityUI>() != nullptr; }, 120));

    // The hero tab's gift: the share rewards.
    ASSERT_TRUE(play->tap("hfb", dungeonWindow()));
    ASSERT_TRUE(answered([] { return listOn(2); }, 120)) << "the hero tab";
    EXPECT_NO_FATAL_FAILURE(expectTheChosenRowReads(*play, quorvel::dungeons::kModeOneColour));
    EXPECT_NO_FATAL_FAILURE(expectTheGiftBagDrawn(*play));
    ASSERT_TRUE(play->tap("libaodonghua", dungeonWindow()));
    ASSERT_TRUE(answered([] {
        ShareRewardofUI* s = top<ShareRewardofUI>();
        return s != nullptr && s->isVisible();
    }, 120)) << "the share rewards";
    EXPECT_EQ(top<ShareRewardofUI>()->getEntries().size(), 2u);
    still(30);
    shot("dungeon-share");
    ASSERT_TRUE(play->tap("close", top<ShareRewardofUI>()));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityUI>() != nullptr; }, 120));

    // The invitation frame, on the friend page.
    ASSERT_TRUE(play->tap("yaoqinganiu", dungeonWindow()));
    ASSERT_TRUE(answered([] { return top<UCInviteMainUI>() != nullptr; }, 120)) << "the invitation frame";
    still(60);
    shot("dungeon-invite");
    // The page has a close of its own, which keeps it open: the frame's.
    ASSERT_TRUE(play->tap("close", top<UCInviteMainUI>()->getSurface()));
    ASSERT_TRUE(play->runUntil([] { return top<UndercityUI>() != nullptr; }, 120));

    // Tab 1's plain start: the settings, entered in the challenge mode.
    ASSERT_TRUE(play->tap("yfb", dungeonWindow()));
    ASSERT_TRUE(answered([] { return listOn(1); }, 120));
    ASSERT_TRUE(play->tap("button1", dungeonWindow()));
    ASSERT_TRUE(answered([] {
        UnderCitySetting* s = top<UnderCitySetting>();
        return s != nullptr && s->isVisible() && s->getMode() == 1;
    }, 120)) << "the settings again, in the mode chosen before";
    ASSERT_TRUE(play->tap("b2", top<UnderCitySetting>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::dungeons::kEnter)) << "the entry";

    // The dungeon's goals on the task panel; the dungeon window (and the
    // settings hidden above it) closed by its own button.
    ASSERT_TRUE(play->runForSeconds([] {
        ChallengeShow* panel = ChallengeShow::getInstance();
        return panel != nullptr && panel->isRunning() && panel->isVisible() && panel->getRowCount() == 3;
    }, 30)) << "the challenge panel";
    if (UndercityUI* d = dungeonWindow()) {
        ASSERT_TRUE(play->tap("close", d->getSurface()));
    }
    // The run's end (score sheet, cards) comes with the arrival as after any
    // entry; its own chapter plays it: here the windows are put away.
    if (quorvel::MenuManage* stack = quorvel::GameScene::currentWindows()) stack->closeMenu();
    play->frames(5);
    still(20);
    // At the hero's level the map wants the high-level parts: the sample
    // tree holds them, so the run was entered with no box asking for them.
    EXPECT_TRUE(quorvel::g_userData->getMissingParts().empty());
    EXPECT_EQ(shownPopUp(), nullptr) << "a box over the dungeon's map";
    shot("challenge-panel");
    // The goal window a row opens is drawn headless (GoalsDrawTest).
}

}  // namespace
