// The play-through's chapter: the stable from the activity list's "Stable
// Visit" (available now, join kind 2, window 5) with the sample's three
// mounts, the new mount chosen and ridden (the figure on the map rides it
// too), then fed: the confirmation, its diamonds taken, the gain rising and
// the experience grown by it (short of the level's need: no level up).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/UserData.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/net/ActivityMessages.h"
#include "game/net/MountMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::CHuoDong;
using quorvel::CMountsUI;

const quorvel::MountRecord* mountNamed(const char* name) {
    CMountsUI* w = stable();
    if (w == nullptr) return nullptr;
    for (const quorvel::MountRecord& m : w->getMounts()) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

TEST_F(PlayThroughRunTest, TheStableRidingAndABoost) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities " + std::string(kRoadWorldFlags)));

    // HUD button 1, the available activities, the stable's row, join.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] { return CHuoDong::getCurrent() != nullptr && CHuoDong::getCurrent()->getEntryList(); },
                         120));
    int row = -1;
    ASSERT_TRUE(answered(
        [&row] {
            CHuoDong* list = CHuoDong::getCurrent();
            if (list == nullptr) return false;
            const auto& records = list->getRecords();
            for (size_t i = 0; i < records.size(); ++i) {
                if (records[i].id == kStableActivity) row = int(i);
            }
            return row >= 0 && list->getEntryList()->getRowCount() == records.size();
        },
        120))
        << "the stable among the available activities";
    play->tapAt(PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(size_t(row)), 0.3f, 0.3f));
    ASSERT_TRUE(play->runUntil([row] { return CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60));
    // The join's answer opens the stable, which asks for its mounts; its
    // page arrows swing on the clock from then on, so each answer is held
    // for by its type before the clock moves (the whole wait 200 frames from
    // the tap, as it was shot). The mounts' answer may still be taken in the
    // pass over the queue that asked it or in the next (docs/ci.md).
    const uint32_t joins = PlaySession::received(quorvel::msg::activities::kJoinReply);
    const uint32_t lists = PlaySession::received(quorvel::msg::mounts::kListReply);
    const double tapped = play->clockSeconds();
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::activities::kJoinReply, joins)) << "the join's answer";
    ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) != nullptr; }, 120)) << "the stable opened";
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::mounts::kListReply, lists)) << "the stable's mounts";
    const int opening = int(std::lround((play->clockSeconds() - tapped) * 60));
    ASSERT_TRUE(answered([] { return stable() != nullptr && stable()->getMounts().size() == 3; }, 200 - opening))
        << "the stable with its three mounts";
    still(30);
    shot("mounts-stable");

    // The new Cinder: chosen (seen), then ridden.
    ASSERT_EQ(stable()->getMounts()[1].name, "Cinder");
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(1)));
    ASSERT_TRUE(answered([] {
        return stable()->getMountList()->getSelectedIndex() == 1 && !quorvel::TopMessage::getInstance()->isWaiting();
    }, 120)) << "Cinder chosen and seen";
    ASSERT_TRUE(play->tap("b1", stable()));
    ASSERT_TRUE(answered([] {
        const quorvel::MountRecord* cinder = mountNamed("Cinder");
        quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
        return cinder != nullptr && cinder->riding == 1 && me != nullptr && me->getHorseId() == cinder->horseId;
    }, 120))
        << "Cinder ridden, in the stable and on the map";
    EXPECT_EQ(mountNamed("Ashwind")->riding, 0);
    still(30);
    shot("mounts-ridden");

    // Fed: asked first, then the gain; Cinder's experience grows by it,
    // short of its level's need, and the diamonds pay for it.
    ASSERT_TRUE(play->tap("b2", stable()));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 120)) << "the boost's confirmation";
    const quorvel::MountRecord before = *mountNamed("Cinder");
    ASSERT_LT(before.exp + 120, before.expMax);
    const int diamonds = quorvel::g_userData->getDiamond();
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(answered([&before, diamonds] {
        return stable()->getBoostGain() == 120 && mountNamed("Cinder")->exp == before.exp + 120 &&
               quorvel::g_userData->getDiamond() == diamonds - 20 && shownPopUp() == nullptr;
    }, 30))
        << "the gain and its price";
    EXPECT_EQ(mountNamed("Cinder")->level, before.level) << "no level short of the need";
    // Half a second on: the gain still rises over the bar.
    shot("mounts-boost");

    ASSERT_TRUE(play->tap("close", stable()));
    ASSERT_TRUE(play->runUntil([] { return CMountsUI::getInstance(true) == nullptr; }, 60)) << "the stable closed";
    if (CHuoDong* list = CHuoDong::getCurrent()) {
        ASSERT_TRUE(play->tap("close", list));
        ASSERT_TRUE(play->runUntil([] { return CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));
    }
}

}  // namespace
