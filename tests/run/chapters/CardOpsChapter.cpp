// The play-through's chapter: the blood-soul cards' operations in the
// divining window (the character frame's "xuehun" tab, the --soul world):
// a card's detail box, selling a card after the question (the pack list
// asked again agrees), the devour window feeding the Stone card one of its
// three candidates, and the Stone's timed upgrade quoted, started, counted
// down in its popup and sped up to its end; then the Dusk, whose upgrade
// the server ends too, and a PUT ON with every open slot worn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/ui/TextShow.h"
#include "game/features/soul/CCardMegBox.h"
#include "game/features/soul/CCardRECIBox.h"
#include "game/features/soul/CCardpack.h"
#include "game/features/soul/CDivine.h"
#include "game/features/soul/CQuickenUpgradeUI.h"
#include "game/features/soul/CLicensing.h"
#include "game/features/soul/CSwallowUI.h"
#include "game/ui/Action.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::CDivine;

// The put-on and take-off request.
constexpr uint16_t kWearRequest = 0x6104;

CDivine* divining() { return CDivine::peekInstance(); }

size_t opsPackCards() {
    CDivine* w = divining();
    return w != nullptr && w->getCardPack() != nullptr ? w->getCardPack()->getCards().size() : 0;
}

std::string shownOk() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && p->getOkAction() != nullptr ? p->getOkAction()->getCommand() : "";
}

TEST_F(PlayThroughRunTest, TheBloodSoulCardsDetailSaleDevourAndUpgrade) {
    // A tap on the pack's cell of a slot, on a pop-up's OK; the detail box a
    // cell's tap opens.
    auto tapCell = [this](int slot) {
        ui::UEPCanvas* cell = divining()->getCardPack()->cellOf(slot);
        if (cell != nullptr) play->tapAt(PlaySession::viewPointOf(cell));
    };
    auto tapOk = [this] {
        if (quorvel::PopUpUI* p = shownPopUp()) play->tapAt(PlaySession::viewPointOf(p->getOkButton()));
    };
    auto openDetail = [&](int slot) {
        tapCell(slot);
        EXPECT_TRUE(answered([] { return divining()->getDetailBox() != nullptr; })) << "the detail box";
        return divining()->getDetailBox();
    };
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the character frame";
    still(20);
    ASSERT_TRUE(play->tap("xuehun", frameWindow()));
    ASSERT_TRUE(answered([] { return divining() != nullptr && divining()->isBuilt() && opsPackCards() == 9; }));
    still(30);

    // The Stone's detail box: put on, devour, sell and lock.
    stepName("card-detail");
    quorvel::CCardMegBox* box = openDetail(0);
    ASSERT_NE(box, nullptr);
    still(30);
    shot("card-detail");
    ASSERT_TRUE(play->tap("close", box));
    ASSERT_TRUE(answered([] { return divining()->getDetailBox() == nullptr; }));

    // The Tide sold after the question; the box goes with it.
    stepName("card-sale");
    box = openDetail(5);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(play->tap("chushou", box));
    ASSERT_TRUE(answered([] {
        quorvel::MenuManage* stack = divining()->getMenuManage();
        return stack != nullptr && dynamic_cast<quorvel::CCardRECIBox*>(stack->getCurrentMenu()) != nullptr;
    })) << "the sale's question";
    still(30);
    shot("card-sale");
    quorvel::MenuController* question = divining()->getMenuManage()->getCurrentMenu();
    ASSERT_NE(dynamic_cast<quorvel::CCardRECIBox*>(question), nullptr);
    ASSERT_TRUE(play->tap("but0", question));
    ASSERT_TRUE(answered([] { return opsPackCards() == 8 && divining()->getDetailBox() == nullptr &&
                                     divining()->getPendingOp() == CDivine::kIdle; }))
        << "sold: the box closed, the push settled the sale";

    // REFRESH: the server's pack list is the window's pack, the Tide sold.
    const uint32_t before = bytesReceived();
    ASSERT_TRUE(play->tap("but5", divining()));
    ASSERT_TRUE(play->waitForPacket(0x6110)) << "the pack list asked";
    ASSERT_NO_FATAL_FAILURE(holdUntilMoreThan(before));
    const std::vector<quorvel::BloodSoulCard> listed = divining()->getCardPack()->getCards();
    EXPECT_EQ(listed.size(), 8u);
    EXPECT_TRUE(std::none_of(listed.begin(), listed.end(), [](const auto& c) { return c.id == 2006; }))
        << "the Tide is sold";

    // The Stone feeds on the Spark in the devour window.
    stepName("card-devour");
    box = openDetail(0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(play->tap("but1", box));
    ASSERT_TRUE(answered([] { return divining()->getSwallowWindow() != nullptr; })) << "the devour window";
    still(30);
    shot("card-devour");
    quorvel::CSwallowUI* devour = divining()->getSwallowWindow();
    ASSERT_NE(devour->cellOf(7), nullptr);
    play->tapAt(PlaySession::viewPointOf(devour->cellOf(7)));
    ASSERT_TRUE(answered([] {
        quorvel::CSwallowUI* w = divining()->getSwallowWindow();
        ui::UEPCanvas* sum = w != nullptr ? w->getSurface()->findCanvas("expimage") : nullptr;
        // The fresh detail floats the sum: the picture waits for it.
        return w != nullptr && w->getCards().size() == 7 && w->getCard().exp == 40 && w->getGainedExp() == 30 &&
               sum != nullptr && sum->getChildrenCount() > 0;
    })) << "the Spark devoured, the Stone's experience grown, its detail asked again";
    still(20);
    {
        // The sum's float starts when the fresh detail comes, which a busy
        // machine delays by a frame or two, and the stone's sparkle with
        // it: both left out of the check.
        Picture screen = play->readFrame();
        screen.mask(376, 404, 56, 36);
        screen.mask(200, 284, 16, 16);
        check("card-devour-fed", screen);
    }

    // The upgrade: quoted, asked twice, started (its 50 gold paid); then its
    // popup.
    stepName("card-upgrade");
    const int goldBefore = quorvel::g_userData->getGold();
    ASSERT_TRUE(play->tap("but7", devour));
    ASSERT_TRUE(answered([] { return shownOk() == "ok"; })) << "the quote";
    still(20);
    shot("card-upgrade-quote");
    tapOk();
    ASSERT_TRUE(answered([] { return shownOk() == "erci"; })) << "the second question";
    tapOk();
    ASSERT_TRUE(answered([] { return divining()->getSwallowWindow() == nullptr && opsPackCards() == 7; }))
        << "the devour window closed";
    ASSERT_TRUE(answered([] {
        const auto& cards = divining()->getCardPack()->getCards();
        return !cards.empty() && cards.front().state == quorvel::BloodSoulCard::kStateUpgrading;
    })) << "the Stone upgrading";
    EXPECT_EQ(quorvel::g_userData->getGold(), goldBefore - 50) << "the quote's gold paid";
    EXPECT_EQ(divining()->getGoldText()->getPlainText(), std::to_string(goldBefore - 50)) << "the window's gold";
    tapCell(0);
    ASSERT_TRUE(answered([] { return divining()->getQuickenPopup() != nullptr; })) << "the countdown popup";
    still(30);
    shot("card-upgrade");
    quorvel::CQuickenUpgradeUI* popup = divining()->getQuickenPopup();
    ASSERT_TRUE(play->tap("but1", popup));
    ASSERT_TRUE(answered([] { return shownOk() == "QuickenConfirm"; })) << "the speed-up's question";
    tapOk();
    ASSERT_TRUE(answered([] { return shownOk() == "finish"; }, 120)) << "sped up to its end";
    EXPECT_EQ(divining()->getQuickenPopup(), nullptr);
    still(20);
    shot("card-upgrade-done");
    tapOk();
    ASSERT_TRUE(answered([] { return shownPopUp() == nullptr; }));

    // The Dusk's upgrade is over on the server too: told once, its UP mark
    // gone, and the next touch opens its detail.
    stepName("card-upgrade-over");
    auto dusk = [] {
        for (const quorvel::BloodSoulCard& c : divining()->getCardPack()->getCards()) {
            if (c.slot == 2) return c;
        }
        return quorvel::BloodSoulCard();
    };
    ASSERT_EQ(dusk().state, quorvel::BloodSoulCard::kStateUpgrading);
    tapCell(2);
    ASSERT_TRUE(answered([] { return shownOk() == "finish"; })) << "the Dusk's upgrade is over";
    tapOk();
    ASSERT_TRUE(answered([] { return shownPopUp() == nullptr; }));
    EXPECT_EQ(dusk().state, quorvel::BloodSoulCard::kStateNormal);
    ASSERT_NE(divining()->findCardView(dusk()), nullptr);
    EXPECT_EQ(divining()->findCardView(dusk())->getChildByTag(2 + CDivine::kUpgradeMarkTag), nullptr)
        << "the UP mark goes";
    box = openDetail(2);
    ASSERT_NE(box, nullptr) << "not the finished upgrade again";

    // Level 41 opens three slots, all worn: PUT ON says when the fourth
    // opens and asks nothing.
    stepName("card-put-on-locked");
    ASSERT_TRUE(play->tap("but0", box));
    ASSERT_TRUE(answered([] { return PlaySession::noticeText().find("opens at level 49") != std::string::npos; }))
        << "the locked slot's level";
    still(5);
    EXPECT_EQ(play->packetsOf(kWearRequest), 0) << "no card put on where the slots are locked";
    EXPECT_EQ(divining()->getWornPanel()->getCards().size(), 3u);
    ASSERT_TRUE(play->tap("close", box));
    ASSERT_TRUE(answered([] { return divining()->getDetailBox() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the character frame"));
    EXPECT_EQ(CDivine::peekInstance(), nullptr);
}

}  // namespace
