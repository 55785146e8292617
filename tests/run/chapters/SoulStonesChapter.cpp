// The play-through's chapter: the soul seal stones from the soul menu's
// third tab (the stand-in's ten stones, four obtained, with its notice);
// the first stone's detail with two open slots and the material; a refresh
// with the soul dust, then, too little dust left, its third slot unsealed
// and the next refresh paid with diamonds once the stand-in asks; the
// refreshed lines saved through the confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/features/soul/SoulMenu.h"
#include "game/features/soul/SoulStoneDetailMenu.h"
#include "game/features/soul/SoulStoneEffectMenu.h"
#include "game/features/soul/SoulStoneMenu.h"
#include "game/features/soul/SoulStoneSaveMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::SoulMenu;
using quorvel::SoulStoneMenu;

SoulStoneMenu* stonePage() {
    SoulMenu* menu = SoulMenu::getCurrent();
    return menu != nullptr ? dynamic_cast<SoulStoneMenu*>(menu->getStonePage()) : nullptr;
}

quorvel::MenuController* topWindow() {
    quorvel::MenuManage* stack = quorvel::GameScene::currentWindows();
    return stack != nullptr ? stack->getCurrentMenu() : nullptr;
}

quorvel::SoulStoneDetailMenu* detailWindow() { return dynamic_cast<quorvel::SoulStoneDetailMenu*>(topWindow()); }

bool detailWith(size_t refreshed, bool thirdOpen) {
    quorvel::SoulStoneDetailMenu* w = detailWindow();
    const quorvel::SoulStoneDetail* d = w != nullptr ? w->getDetail() : nullptr;
    return d != nullptr && d->secondAttrs.size() == refreshed && w->getCurrentFrame(2) != nullptr &&
           w->getCurrentFrame(2)->isVisible() == thirdOpen;
}

// The effect list's rows as read, in child order.
std::vector<std::string> effectRows(quorvel::SoulStoneEffectMenu* w) {
    std::vector<std::string> out;
    ui::UEPLabel* area = w != nullptr && w->getSurface() != nullptr ? w->getSurface()->findLabel("nr") : nullptr;
    if (area == nullptr || area->getChildren() == nullptr) return out;
    for (unsigned i = 0; i < area->getChildren()->count(); ++i) {
        if (auto* row = dynamic_cast<quorvel::TextShow*>(area->getChildren()->objectAtIndex(i))) {
            std::string plain = row->getPlainText();
            if (!plain.empty() && plain.back() == '\n') plain.pop_back();
            out.push_back(plain);
        }
    }
    return out;
}

// Each attribute the first stone shows before and after its refresh
// (Attack 120 and 160, Defence 80, Critical hit 3%, Hit points 600 and 720)
// lies in its row's range.
const std::vector<std::string> kEffectRows = {"Attack  40~160", "Defence  30~120", "Critical hit  1%~5%",
                                              "Hit points  200~800", "Mana  100~400"};

TEST_F(PlayThroughRunTest, TheSoulStonesUnsealRefreshAndSave) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("2"));
    ASSERT_TRUE(answered([] { return SoulMenu::getCurrent() != nullptr; })) << "the soul menu";

    // The stone tab: its notice first, then the ten stones.
    ASSERT_TRUE(play->tap("num3", SoulMenu::getCurrent()));
    ASSERT_TRUE(answered([] {
        SoulStoneMenu* page = stonePage();
        return page != nullptr && page->getStoneList() != nullptr && page->getStoneList()->stones.size() == 10 &&
               shownPopUp() != nullptr;
    })) << "the stone list and its notice";
    still(20);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the notice taken";
    still(30);
    shot("soul-stones");

    // The first stone's detail.
    sg2d::SGNode* first = stonePage()->getCanvasFirstChild(SoulStoneMenu::canvasName(1));
    ASSERT_NE(first, nullptr);
    play->tapAt(PlaySession::viewPointOf(first));
    ASSERT_TRUE(answered([] { return detailWith(0, false); })) << "the stone's detail";
    still(40);
    shot("soul-stone-detail");

    // A refresh with the soul dust (12 of the 11 it takes): the refreshed lines.
    ASSERT_TRUE(play->tap("sx", detailWindow()));
    ASSERT_TRUE(answered([] { return detailWith(3, false) && detailWindow()->isRefreshPending(); }))
        << "refreshed with the dust";
    ASSERT_TRUE(play->runUntil([] { return detailWindow()->getRefreshCooldown() < 0; }, 120))
        << "the refresh button back";
    still(10);

    // Its third slot: one soul dust left, so the stand-in asks for
    // diamonds, the player pays.
    ASSERT_TRUE(play->tap("jf1", detailWindow()));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the unseal's diamond offer";
    still(20);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(answered([] {
        quorvel::SoulStoneDetailMenu* w = detailWindow();
        return shownPopUp() == nullptr && w != nullptr && w->getCurrentFrame(2)->isVisible();
    })) << "the third slot open";
    still(30);
    // Another: one soul dust left, so diamonds are asked, then new lines.
    ASSERT_TRUE(play->tap("sx", detailWindow()));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the refresh's diamond offer";
    still(30);
    shot("soul-stone-diamonds");
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(answered([] { return detailWith(3, true) && detailWindow()->isRefreshPending(); }))
        << "the refreshed lines";
    still(60);

    // Saved through the confirmation.
    ASSERT_TRUE(play->tap("hc", detailWindow()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::SoulStoneSaveMenu*>(topWindow()) != nullptr; }))
        << "the save confirmation";
    still(30);
    shot("soul-stone-save");
    ASSERT_TRUE(play->tap("b1", topWindow()));
    ASSERT_TRUE(answered([] { return detailWith(0, true) && !detailWindow()->isRefreshPending(); }))
        << "the saved stone";
    still(20);

    ASSERT_TRUE(play->tap("close", detailWindow()));
    ASSERT_TRUE(play->runUntil([] { return detailWindow() == nullptr; }, 60)) << "the detail closed";

    // EFFECTS: the list of what the stones' attributes may reach, over the
    // stone page, closed back to it.
    ASSERT_NE(stonePage(), nullptr);
    ASSERT_TRUE(play->tap("b1", stonePage())) << "EFFECTS";
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow()) != nullptr; }))
        << "the effect list";
    auto* effects = dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow());
    EXPECT_EQ(effectRows(effects), kEffectRows);
    still(30);
    shot("soul-stone-effects");
    ASSERT_TRUE(play->tap("close", effects));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SoulStoneEffectMenu*>(topWindow()) == nullptr; }, 60))
        << "the effect list closed";
    ASSERT_TRUE(play->tap("close", SoulMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return SoulMenu::getCurrent() == nullptr; }, 60)) << "the soul menu closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);
}

}  // namespace
