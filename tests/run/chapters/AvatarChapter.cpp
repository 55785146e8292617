// The play-through's chapter: the avatar. The strip's avatar entry (the
// stand-in shows it on arrival) offers a first profession; its choice opens
// the avatar frame on the attribute page; then the synchronisation page,
// the profession change page and a profession bought there.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/avatar/AvatarBag.h"
#include "game/features/avatar/AvatarChange.h"
#include "game/features/avatar/AvatarEquipShow.h"
#include "game/features/avatar/AvatarMenuUI.h"
#include "game/features/avatar/AvatarSync.h"
#include "game/net/AvatarMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::AvatarChange;
using quorvel::AvatarMenuUI;

quorvel::MenuController* framePageShown() {
    AvatarMenuUI* frame = AvatarMenuUI::getInstance();
    return frame != nullptr ? frame->getPages()->getCurrentMenu() : nullptr;
}

AvatarChange* changePage() { return dynamic_cast<AvatarChange*>(framePageShown()); }

std::string labelText(ui::UESurfaceNode* surface, const char* name) {
    ui::UEPLabel* label = surface != nullptr ? surface->findLabel(name) : nullptr;
    return label != nullptr ? label->getText() : std::string("<no ") + name + ">";
}

std::string heroPanelText(const char* name) {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    quorvel::TouchHeroIcon* hero = hud != nullptr ? hud->getHeroIcon() : nullptr;
    return labelText(hero != nullptr ? hero->getSurface() : nullptr, name);
}

TEST_F(PlayThroughRunTest, TheAvatarFrameFromTheFirstProfessionToABuy) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--avatar " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(answered([] {
        quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
        qv_uiedit::UEComponent* hs = strip != nullptr ? strip->find("hs") : nullptr;
        return hs != nullptr && hs->isVisible();
    })) << "the strip's avatar entry";

    // No avatar yet: the entry offers the first profession.
    ASSERT_TRUE(play->tap("hs"));
    ASSERT_TRUE(answered([] { return selection() != nullptr && selection()->getRowCount() == 3; }))
        << "the offered professions with a row";
    play->tapAt(PlaySession::viewPointOf(selection()->getRow(1)));
    ASSERT_TRUE(play->runUntil([] { return selection()->getSelectedCode() == 13; }, 60));
    still(30);
    shot("avatar-selection");
    ASSERT_TRUE(play->tap("hsqd", selection()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the choice's question";
    still(30);
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::avatar::kProfSelect)) << "the choice";

    // The server's confirmation opens the frame on the attribute page.
    ASSERT_TRUE(answered([] {
        quorvel::AvatarBag* bag = quorvel::AvatarBag::getInstance();
        return AvatarMenuUI::getInstance() != nullptr && bag != nullptr && bag->getAttributes() != nullptr &&
               bag->getEquipView() != nullptr;
    }, 120)) << "the sheet and the look";
    still(40);
    {
        // The frame's life and mana are the hero panel's own numbers.
        ui::UESurfaceNode* sheet = quorvel::AvatarBag::getInstance()->getSurface();
        EXPECT_EQ(labelText(sheet, "hpnum"), heroPanelText("xue1")) << "the frame's life is the panel's";
        EXPECT_EQ(labelText(sheet, "mpnum"), heroPanelText("lan1")) << "the frame's mana is the panel's";
    }
    {
        // The figure's idle pose hangs on the world's tick, whose sums the
        // compilers round apart: left out of the check.
        Picture screen = play->readFrame();
        screen.mask(232, 250, 136, 316);
        check("avatar-attributes", screen);
    }

    // The synchronisation page: three items, one key sent twice.
    ASSERT_TRUE(play->tap("num3", AvatarMenuUI::getInstance()));
    ASSERT_TRUE(answered([] {
        auto* sync = dynamic_cast<quorvel::AvatarSync*>(framePageShown());
        return sync != nullptr && sync->getRowCount() == 3;
    })) << "the synchronisation list";
    still(30);
    shot("avatar-sync");

    // The change page: the owned professions marked.
    ASSERT_TRUE(play->tap("num4", AvatarMenuUI::getInstance()));
    ASSERT_TRUE(answered([] { return changePage() != nullptr && changePage()->getRowCount() == 4; }))
        << "the change list";
    still(40);
    shot("avatar-change");

    // Buying the second profession (2, not owned): the wallet and the page
    // lose exactly its price.
    const int diamonds = quorvel::g_userData->getDiamond();
    const int price = changePage()->getCost();
    ASSERT_GT(price, 0);
    ASSERT_LE(price, diamonds) << "a price the sample wallet pays";
    play->tapAt(PlaySession::viewPointOf(changePage()->getRow(1)));
    ASSERT_TRUE(play->runUntil([] { return changePage()->getSelectedCode() == 2; }, 60));
    ASSERT_TRUE(play->tap("b11", changePage()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the purchase's question";
    still(30);
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::avatar::kProfBuy)) << "the purchase";
    ASSERT_TRUE(answered([] {
        sg2d::SGNode* mark = changePage()->getRow(1)->getChildByTag(AvatarChange::kOwnedMarkTag);
        return mark != nullptr && mark->isVisible();
    })) << "the bought profession's mark";
    still(40);
    EXPECT_EQ(quorvel::g_userData->getDiamond(), diamonds - price) << "the wallet less the price";
    EXPECT_EQ(labelText(changePage()->getSurface(), "2"), std::to_string(diamonds - price)) << "the page's diamonds";
    shot("avatar-bought");

    ASSERT_TRUE(play->tap("close", AvatarMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return AvatarMenuUI::getInstance() == nullptr; }, 60)) << "the frame closed";
    still(20);
}

}  // namespace
