// Every window the long session opens by its registered name, opened and
// closed a few times in make run's world with sample1 logged in: what the
// client keeps for callbacks, listeners, nodes and pictures must come back
// to where it was after each closing. A registry that holds more after
// every cycle than after the one before is a leak, named with its window;
// a cache may fill on the first opening, so counting starts after it.
//
//   QV_WINDOW_CYCLES        (default 3) the cycles per window, at least 3
//   QV_WINDOW_CYCLE_WINDOWS (default all) name,name: only these windows
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGNotificationCenter.h"
#include "engine/base/SGScheduler.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/text_input/SGIMEDispatcher.h"
#include "engine/textures/SGTextureCache.h"
#include "engine/touch/SGTouchDispatcher.h"
#include "game/core/MyResourceManager.h"
#include "game/features/chat/ChatData.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

size_t nodesUnder(sg2d::SGNode* n) {
    if (n == nullptr) return 0;
    size_t count = 1;
    sg2d::SGArray* kids = n->getChildren();
    for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
        count += nodesUnder(static_cast<sg2d::SGNode*>(kids->objectAtIndex(i)));
    }
    return count;
}

sg2d::SGDirector* director() { return sg2d::SGDirector::sharedDirector(); }

struct Registry {
    const char* name;
    std::function<size_t()> count;
};

const std::vector<Registry>& registries() {
    static const std::vector<Registry> all = {
        {"scheduled timers", [] { return director()->getScheduler()->timerCount(); }},
        {"scheduled updates", [] { return director()->getScheduler()->updateCount(); }},
        {"running actions", [] { return size_t(director()->getActionManager()->numberOfRunningActions()); }},
        {"notification observers", [] { return size_t(sg2d::SGNotificationCenter::sharedNotificationCenter()->observerCount()); }},
        {"touch handlers",
         [] {
             sg2d::SGTouchDispatcher* d = director()->getTouchDispatcher();
             return size_t(d->getTargetedHandlers()->count() + d->getStandardHandlers()->count());
         }},
        {"keyboard delegates", [] { return sg2d::SGIMEDispatcher::sharedDispatcher()->delegateCount(); }},
        {"reply listeners", [] { return quorvel::SendHandler::listenerCount(); }},
        {"chat listeners",
         [] { return quorvel::ChatData::current() != nullptr ? quorvel::ChatData::current()->chatListenerCount() : 0; }},
        {"pop-ups",
         [] { return quorvel::PopUpNode::getInstance() != nullptr ? size_t(quorvel::PopUpNode::getInstance()->getPopUpCount()) : 0; }},
        {"nodes in the scene", [] { return nodesUnder(director()->getRunningScene()); }},
        {"textures", [] { return size_t(sg2d::SGTextureCache::sharedTextureCache()->count()); }},
        {"engine textures", [] { return qv::QVTexture2DManager::getInstance()->getTextureCount(); }},
        {"cell resources",
         [] {
             MyResourceManager* rm = MyResourceManager::getInstance(0);
             return rm != nullptr ? rm->getCachedCount() : 0;
         }},
        {"autoreleased objects",
         [] {
             sg2d::SGAutoreleasePool* pool = sg2d::SGPoolManager::sharedPoolManager()->getCurPool();
             return pool != nullptr ? pool->count() : 0;
         }},
    };
    return all;
}

std::vector<size_t> countNow() {
    std::vector<size_t> counts;
    for (const Registry& r : registries()) counts.push_back(r.count());
    return counts;
}

// A server wait's time-out and a little more, in frames.
constexpr int kWaitFrames = 22 * 60;
// Longer than a gain notice or a closing animation lasts.
constexpr int kLingerFrames = 8 * 60;

class WindowCycleRunTest : public ::testing::Test {
protected:
    std::unique_ptr<PlaySession> play;

    static bool anythingUp() {
        return hudWindow() != nullptr || shownPopUp() != nullptr || quorvel::NpcMenu::getInstance() != nullptr;
    }

    // A box is declined where it can be (the world's questions), else taken.
    bool answerBox() {
        quorvel::PopUpUI* box = settledPopUp();
        if (box == nullptr) return false;
        ui::UEPButton* button = box->getCancelButton() != nullptr && shown(box->getCancelButton()) ? box->getCancelButton()
                                                                                                   : box->getOkButton();
        if (button == nullptr || !shown(button)) return false;
        play->tapAt(PlaySession::viewPointOf(button));
        play->frames(15);
        return true;
    }

    // Everything over the map closed, Escape first, as the long session
    // closes it; what stays is closed by force.
    void closeAll() {
        for (int round = 0; round < 8 && anythingUp(); ++round) {
            play->holdUntilAnswered();
            if (!idle()) {
                // A wait nothing answers ends on its time-out, on the clock.
                play->runUntil([] { return idle(); }, kWaitFrames);
                continue;
            }
            if (round < 5) {
                if (!answerBox()) {
                    play->back();
                    play->frames(10);
                }
                continue;
            }
            if (quorvel::NpcMenu* npc = quorvel::NpcMenu::getInstance()) npc->close();
            if (quorvel::PopUpNode::getInstance() != nullptr) quorvel::PopUpNode::closePopUpsByPriority(0);
            if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
            play->frames(15);
        }
    }

    // One opening and closing, with the frames a player gives it: its
    // answers in, its opening and closing animations run out.
    void cycle(const std::string& name) {
        openByName(name);
        play->holdUntilAnswered();
        play->frames(10);
        closeAll();
        play->holdUntilAnswered();
        play->frames(10);
    }
};

TEST_F(WindowCycleRunTest, AWindowOpenedAndClosedAgainLeavesNothingGrowingBehind) {
    const int cycles = std::max(3, envInt("QV_WINDOW_CYCLES", 3));
    play = enterSampleWorldAt(800, 600, kMakeRunWorld);
    ASSERT_NE(play, nullptr);
    // The arrival's questions answered and its notices gone.
    closeAll();
    play->frames(kLingerFrames);
    play->holdUntilAnswered();
    ASSERT_EQ(quorvel::NewPlayerHelper::getInstance(), nullptr) << "a guide over the windows";
    const std::set<std::string> only = namesIn("QV_WINDOW_CYCLE_WINDOWS");
    std::vector<std::string> names = quorvel::menuopeners::registeredNames();
    int played = 0;
    for (const std::string& name : names) {
        if (!only.empty() && only.count(name) == 0) continue;
        ASSERT_TRUE(world() != nullptr && world()->getUser() != nullptr) << "the world left after " << name;
        cycle(name);
        std::vector<std::vector<size_t>> after = {countNow()};
        for (int c = 1; c < cycles; ++c) {
            cycle(name);
            after.push_back(countNow());
        }
        ++played;
        std::vector<size_t> grown;
        for (size_t r = 0; r < registries().size(); ++r) {
            bool grew = true;
            for (size_t c = 1; c < after.size(); ++c) grew = grew && after[c][r] > after[c - 1][r];
            if (grew) grown.push_back(r);
        }
        if (grown.empty()) continue;
        // What a closing leaves for a while (a notice's seconds, an
        // animation's end) is gone once the clock has run on.
        play->frames(kLingerFrames);
        play->holdUntilAnswered();
        play->frames(10);
        const std::vector<size_t> later = countNow();
        for (size_t r : grown) {
            if (later[r] <= after.front()[r]) continue;
            std::string seen;
            for (const auto& counts : after) seen += " " + std::to_string(counts[r]);
            ADD_FAILURE() << name << " leaves more " << registries()[r].name << " behind each time it closes:" << seen
                          << ", and " << later[r] << " a while later";
        }
    }
    std::printf("window cycles: %d windows, %d cycles each; at the end:", played, cycles);
    const std::vector<size_t> end = countNow();
    for (size_t r = 0; r < registries().size(); ++r) std::printf("%s %s %zu", r == 0 ? "" : ",", registries()[r].name, end[r]);
    std::printf("\n");
    EXPECT_GT(played, 0) << "no registered window";
}

}  // namespace
