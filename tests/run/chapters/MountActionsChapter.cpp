// The play-through's chapter: the stable's three actions, from the activity
// list's "Stable Visit" with the sample's three mounts, Ashwind ridden.
// Duskmane (level 55) is evolved, first refused with a top-up offer (the
// top-up window opened and closed again), then accepted; Duskmane's
// training is passed on to Ashwind: the server's preview, the loss warning,
// and the inheritance; last Ashwind is trained for 500 gold, the roll
// previewed and kept.
#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/mounts/CMountsEvolveUI.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsInherit.h"
#include "game/features/mounts/MountsList.h"
#include "game/ui/Action.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::CHuoDong;
using quorvel::CMountsUI;
using quorvel::MountsInherit;

// Null when another window, or none, is on top, so the same call serves to wait for the window's
// opening and for its closing.
MountsInherit* inheritance() { return dynamic_cast<MountsInherit*>(hudWindow()); }

// HUD button 1, the available activities, the stable's row, join.
void openStable(PlaySession& play, const std::function<bool(const std::function<bool()>&, int)>& answered) {
    // This is a free function and cannot reach the fixture's answered(), so the caller passes it
    // in. Its ASSERTs return from here only, which is why the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play.tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] { return CHuoDong::getCurrent() != nullptr && CHuoDong::getCurrent()->getEntryList(); },
                         120));
    // Stays -1 until a record with the stable's id is seen; the wait below does not succeed before
    // that.
    int row = -1;
    ASSERT_TRUE(answered(
        [&row] {
            CHuoDong* list = CHuoDong::getCurrent();
            if (list == nullptr) return false;
            const auto& records = list->getRecords();
            for (size_t i = 0; i < records.size(); ++i) {
                if (records[i].id == kStableActivity) row = int(i);
            }
            // The records can be there before their rows are laid out. With five records and the
            // stable at index 4, row 4 can be tapped only once five rows exist. Passing this also
            // makes the cast of row to size_t below valid.
            return row >= 0 && list->getEntryList()->getRowCount() == records.size();
        },
        120));
    // Aims at three tenths of the row's width and height instead of its middle; a row 200 wide is
    // tapped 60 from its left edge.
    play.tapAt(PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(size_t(row)), 0.3f, 0.3f));
    // The join button goes by the selected entry, so the selection has to have moved before the
    // button is tapped.
    ASSERT_TRUE(play.runUntil([row] { return CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60));
    ASSERT_TRUE(play.tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return stable() != nullptr && stable()->getMounts().size() == 3; }, 200))
        << "the stable with its three mounts";
}

TEST_F(PlayThroughRunTest, TheStableTrainingEvolutionAndInheritance) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities --payment " + std::string(kRoadWorldFlags)));
    // Wraps the member function in a lambda bound to this test, in the shape openStable takes.
    auto wait = [this](const std::function<bool()>& done, int total) { return answered(done, total); };
    ASSERT_NO_FATAL_FAILURE(openStable(*play, wait));
    // The ridden mount is selected at first, so Duskmane has to be chosen before the evolution
    // page is opened.
    ASSERT_EQ(stable()->getSelectedMount().name, "Ashwind");

    // Evolution: Duskmane (level 55), refused with the top-up offer, then done.
    const auto& mounts = stable()->getMounts();
    // The index is searched by name, so the test does not depend on the order of the mounts. If
    // the name is missing it stays -1, and the check below stops the test before it is used as a
    // row.
    int dusk = -1;
    for (size_t i = 0; i < mounts.size(); ++i) {
        if (mounts[i].name == "Duskmane") dusk = int(i);
    }
    ASSERT_GE(dusk, 0);
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(dusk)));
    ASSERT_TRUE(answered([dusk] { return stable()->getMountList()->getSelectedIndex() == dusk && idle(); }, 120));
    ASSERT_TRUE(play->tap("b8", stable()));
    ASSERT_TRUE(answered([] { return stable()->getEvolvePage() != nullptr && idle(); }, 120)) << "the evolution page";
    still(30);
    shot("mounttrain-evolution");
    ASSERT_TRUE(play->tap("b4", stable()->getEvolvePage()));
    // The refusal comes as a popup over the page. Its command tells the top-up offer from other
    // popups.
    ASSERT_TRUE(answered([] { return popUpCommand() == "evolve_ok"; }, 120)) << "refused: the top-up offer";
    // Its one button opens the top-up window over the page; closing it shows the page again.
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::CardRecharge*>(hudWindow()) != nullptr && idle(); }, 120))
        << "the top-up window";
    still(10);
    ASSERT_TRUE(play->tap("close", hudWindow()));
    // The window on top must be the evolution page itself, still open under the top-up window, so
    // the second try starts from the same page.
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == stable()->getEvolvePage(); }, 60)) << "closed, the page again";
    still(10);
    ASSERT_TRUE(play->tap("b4", stable()->getEvolvePage()));
    // The refused try already sent this packet once. Waiting for a count of 2 keeps that first one
    // from passing as the second request.
    ASSERT_TRUE(play->waitForPacket(0x601b, 2)) << "asked again";
    ASSERT_TRUE(answered([] { return stable()->getEvolvePage() == nullptr && idle(); }, 120)) << "evolved, closed";

    // Inheritance: Duskmane passes on to Ashwind; the preview, the warning.
    ASSERT_TRUE(play->tap("b5", stable()));
    ASSERT_TRUE(answered([] { return inheritance() != nullptr; }, 60)) << "the inheritance window";
    MountsInherit* w = inheritance();
    // Duskmane is still the stable's selected mount, and the window takes it as the one that
    // gives. Were it another mount, the training would go the wrong way.
    ASSERT_EQ(w->getOwnMount().name, "Duskmane");
    ASSERT_TRUE(play->tap("checkbox5", w));
    // Searched again in the window's own list of other mounts: its positions need not agree with
    // those in the stable.
    int ash = -1;
    for (size_t i = 0; i < w->getOtherMounts().size(); ++i) {
        if (w->getOtherMounts()[i].name == "Ashwind") ash = int(i);
    }
    ASSERT_GE(ash, 0);
    play->tapAt(PlaySession::viewPointOf(w->getMountList()->rowCanvas(ash)));
    ASSERT_TRUE(answered([w] { return w->getOptions().size() == 2 && idle(); }, 120)) << "the preview";
    still(30);
    shot("mounttrain-preview");
    ASSERT_TRUE(play->tap("bt1", w));
    // Two popups follow one another. Waiting for each one's own command keeps the second tap from
    // confirming the first popup twice.
    ASSERT_TRUE(answered([] { return popUpCommand() == MountsInherit::kNormalOk; }, 60)) << "the confirmation";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(answered([] { return popUpCommand() == MountsInherit::kLossOk; }, 60)) << "the loss warning";
    still(30);
    shot("mounttrain-warning");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    // Success shows as the preview's options being cleared. The client must also be idle with no
    // popup left, or the close tap below could miss the window.
    ASSERT_TRUE(answered([w] { return w->getOptions().empty() && idle() && shownPopUp() == nullptr; }, 120))
        << "inherited: the right side emptied";

    ASSERT_TRUE(play->tap("close", w));
    // The window's going is not enough: the stable must also be visible again, because the next
    // taps are made on it.
    ASSERT_TRUE(play->runUntil([] { return inheritance() == nullptr && stable() != nullptr && stable()->isVisible(); },
                               60))
        << "the stable shown again";
    // Training, last: the inheritance's 1000 gold asked first. Ashwind
    // chosen again; the page, a gold roll (500 of the gold) previewed, then
    // kept.
    int ashwind = -1;
    for (size_t i = 0; i < stable()->getMounts().size(); ++i) {
        if (stable()->getMounts()[i].name == "Ashwind") ashwind = int(i);
    }
    ASSERT_GE(ashwind, 0);
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(ashwind)));
    ASSERT_TRUE(answered([ashwind] { return stable()->getMountList()->getSelectedIndex() == ashwind && idle(); }, 120));
    // Read after the inheritance, so that its cost does not enter the comparison below. With 5000
    // here, the roll must leave 4500.
    const int gold = quorvel::g_userData->getGold();
    ASSERT_TRUE(play->tap("b3", stable()));
    ASSERT_TRUE(answered([] { return stable()->getTrainingPage() != nullptr && idle(); }, 120)) << "the page";
    // Valid until the page is closed further down; later checks ask the stable for its page
    // instead.
    quorvel::CMountsMore* page = stable()->getTrainingPage();
    ASSERT_TRUE(play->tap("b1", page));
    ASSERT_TRUE(answered([page, gold] {
        // The roll's four changes and the new gold amount may reach the client one after the
        // other, so both are waited for together.
        return page->getResult().changes.size() == 4 && quorvel::g_userData->getGold() == gold - 500 && idle();
    }, 120)) << "the roll, its gold taken";
    still(30);
    shot("mounttrain-roll");
    ASSERT_TRUE(play->tap("b4", page));
    // The bars move towards the kept values step by step, and the wait ends when they are equal.
    // Two empty lists would be equal as well, before the answer has come, so the targets must not
    // be empty.
    ASSERT_TRUE(answered([page] { return page->getResult().displayed == page->getTargets() && !page->getTargets().empty(); },
                         200))
        << "the kept roll stepped onto the bars";
    still(30);
    shot("mounttrain-kept");
    ASSERT_TRUE(play->tap("close", page));
    ASSERT_TRUE(play->runUntil([] { return stable()->getTrainingPage() == nullptr; }, 60));

    ASSERT_TRUE(play->tap("close", stable()));
    ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) == nullptr; }, 60)) << "the stable closed";
    // The activity list may still be open behind the stable. It is closed if so, and the test then
    // ends with no HUD window open.
    if (CHuoDong* list = CHuoDong::getCurrent()) {
        ASSERT_TRUE(play->tap("close", list));
        ASSERT_TRUE(play->runUntil([] { return CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));
    }
}

}  // namespace
