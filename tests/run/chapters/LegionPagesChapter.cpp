// The play-through's chapter: the role accepts Dawnwatch's invitation,
// opens the legion window from the main menu's entry 9 and looks at the
// demesne (three items), whose Barracks the legion cannot raise yet and
// whose Granary it raises, then at the legion's missions; then
// the dungeon window's legion tab, its settings (saved) and its ranking.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionMission.h"
#include "game/features/legion/LegionUndercityRankUI.h"
#include "game/features/legion/LegionUndercitySet.h"
#include "game/net/LegionAffairsMessages.h"
#include "game/net/LegionMessages.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::LegionGetInfo;
using quorvel::UndercityUI;

// The stand-in's refusal of the Barracks, short of funds (world_legion.py).
constexpr const char* kUpgradeRefused = "The legion's funds are short for that upgrade.";
// The demesne's rows: the Granary, the Barracks.
constexpr int kGranaryRow = quorvel::LegionManor::kFirstTag, kBarracksRow = kGranaryRow + 1;

// Finds the legion window's current page anew at each call and casts it to T. Null means no
// window, no page under the tag, or a page of another kind, so a wait can poll it while the tabs
// change, and a pointer kept from an earlier page is never needed.
template <class T>
T* legionPage() {
    LegionGetInfo* w = legionWindow();
    return w != nullptr ? dynamic_cast<T*>(w->getChildByTag(LegionGetInfo::kPageTag)) : nullptr;
}

// The HUD's window as a T, or null when there is none or it is of another type. The waits below
// use that null both ways: non-null for a window that has come, null for one that has gone.
template <class T>
T* topAs() {
    return dynamic_cast<T*>(hudWindow());
}

// Every row's button has the same name, so the row is found first by its tag (kGranaryRow is the
// list's first tag, kBarracksRow one more) and the search stays below it. Null when the demesne is
// not the page shown or the row is not there.
qv_uiedit::UEComponent* upgradeButton(int tag) {
    quorvel::LegionManor* p = legionPage<quorvel::LegionManor>();
    auto* row = p != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(tag)) : nullptr;
    return row != nullptr ? row->findChildByName(quorvel::LegionManor::kUpgradeButton, true) : nullptr;
}

// A plain function, so that runUntil can take it as its condition; negated, it says that some
// notice is up, whatever its words.
bool noticeGone() { return PlaySession::noticeText().empty(); }

// The steps lean on one another: without the accepted invitation there is no legion to show, and
// the packet counts further down include the requests of earlier steps. A step added or moved can
// change those counts.
TEST_F(PlayThroughRunTest, TheLegionsDemesneMissionsAndDungeonSettings) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion --dungeons " + std::string(kRoadWorldFlags)));

    // Dawnwatch's invitation comes a while after arrival; accepted.
    ASSERT_TRUE(play->runForSeconds([] { return shownPopUp() != nullptr; }, 40)) << "the invitation";
    // Tapped only at full scale, since the button's place on the view moves while the pop-up
    // grows. The pointer is tested again because each frame fetches the pop-up anew.
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr && shownPopUp()->getScale() >= 1; }, 120));
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteAnswer));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1; })) << "the vice commander";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";

    // Entry 9: the legion window, then its demesne.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return legionWindow() != nullptr; }, 120)) << "the legion window";
    still(20);
    ASSERT_TRUE(play->tap("ld", legionWindow()));
    ASSERT_TRUE(answered([] {
        auto* p = legionPage<quorvel::LegionManor>();
        return p != nullptr && p->getShownRows() == 3;
    })) << "the demesne's three items";
    still(30);
    shot("legion-demesne");

    // The Barracks' upgrade is refused; the Granary's is taken.
    ASSERT_TRUE(play->tap(quorvel::LegionManor::kUpgradeButton, upgradeButton(kBarracksRow)));
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == kUpgradeRefused; })) << "the refusal";
    still(20);
    shot("legion-upgrade-refused");
    // The refusal has to be off the screen before the next upgrade, or it would still stand in the
    // pictures that follow.
    ASSERT_TRUE(play->runUntil(noticeGone, 900)) << "the notice gone";
    ASSERT_TRUE(play->tap(quorvel::LegionManor::kUpgradeButton, upgradeButton(kGranaryRow)));
    // The second of its kind: the Barracks' refused request was the first.
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kUpgradeDemesne, 2));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionLevel == 3; })) << "level 3";
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kLookDemesne, 2)) << "the demesne asked again";
    // The button must exist and be hidden. Testing only that it is not visible would not tell a
    // raised Granary from a row that is not built yet. Item 0 is the Granary, the row with the
    // first tag.
    ASSERT_TRUE(answered([] {
        auto* p = legionPage<quorvel::LegionManor>();
        return p != nullptr && p->getShownRows() == 3 && p->getItems()[0].levelText == "Lv 3" && upgradeButton(kGranaryRow) != nullptr &&
               !upgradeButton(kGranaryRow)->isVisible();
    })) << "the Granary raised, at its top";
    still(20);
    shot("legion-demesne-raised");

    // The missions: four, the first chosen and its detail shown.
    ASSERT_TRUE(play->tap("rw", legionWindow()));
    ASSERT_TRUE(answered([] {
        auto* p = legionPage<quorvel::LegionMission>();
        return p != nullptr && p->getRowCount() == 4 && p->getSurface()->findButton("js")->isTouchEnabled();
    })) << "the missions and the first one's detail";
    still(30);
    shot("legion-missions");
    ASSERT_TRUE(play->tap("close", legionPage<quorvel::LegionMission>()));
    ASSERT_TRUE(play->runUntil([] { return legionWindow() == nullptr; }, 60)) << "the legion window closed";
    // The main menu that led to entry 9 may still be open underneath. Nothing may cover the HUD
    // when its dungeon button is tapped by position.
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }

    // The dungeon window's legion tab.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(quorvel::MainUI::kDungeon);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] { return dungeonWindow() != nullptr && dungeonWindow()->getList() != nullptr; }, 600))
        << "the dungeon window";
    // Kept to the end of the test: the settings and the ranking open over this window, which stays
    // open until its own close button is tapped.
    UndercityUI* w = dungeonWindow();
    ASSERT_TRUE(play->tap("jtfb", w));
    ASSERT_TRUE(answered([w] { return w->getCurrentTab() == UndercityUI::kLegionTab && w->getList() != nullptr; },
                         300))
        << "the legion tab";
    still(20);

    // Its settings: two difficulties, the current one chosen, saved as they are.
    ASSERT_TRUE(play->tap("shezhibut", w));
    ASSERT_TRUE(answered([] { return topAs<quorvel::LegionUndercitySet>() != nullptr; }, 300)) << "the settings";
    EXPECT_EQ(topAs<quorvel::LegionUndercitySet>()->getSelectedOption(), 0);
    still(30);
    shot("legion-dungeon-settings");
    ASSERT_TRUE(play->tap("b2", topAs<quorvel::LegionUndercitySet>()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::dungeons::kLegionSettingsSave));
    // Any notice counts as the answer here, which holds only because the refusal was waited out
    // earlier.
    ASSERT_TRUE(answered([] { return topAs<quorvel::LegionUndercitySet>() == nullptr && !noticeGone(); }, 300))
        << "saved";
    ASSERT_TRUE(play->runUntil(noticeGone, 900)) << "the notice gone";

    // Its ranking: four players, the role second.
    ASSERT_TRUE(play->tap("yaoqinganiua", w));
    ASSERT_TRUE(answered([] { return topAs<quorvel::LegionUndercityRankUI>() != nullptr; }, 300)) << "the ranking";
    // Places count from 1, so 2 is the second row, whereas the settings' options above count from
    // 0.
    EXPECT_EQ(topAs<quorvel::LegionUndercityRankUI>()->getOwnPlace(), 2);
    still(30);
    shot("legion-dungeon-ranking");
    ASSERT_TRUE(play->tap("close", topAs<quorvel::LegionUndercityRankUI>()));
    // Compared by pointer: the same window has to be on top again, not merely one of its type.
    ASSERT_TRUE(play->runUntil([w] { return hudWindow() == w; }, 120)) << "back on the dungeon window";
    ASSERT_TRUE(play->tap("close", w));
    ASSERT_TRUE(play->runUntil([] { return dungeonWindow() == nullptr; }, 120)) << "the dungeon window closed";
}

}  // namespace
