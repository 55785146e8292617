// What a player does a hundred times in an hour, each replacing the scene,
// the map, its units and the HUD, repeated a few times in make run's world
// with sample1 logged in: a map change there and back (with windows up too),
// a death and the revive at the gate, a tower floor entered and left, the
// settings' log-out and the same account in again, the settings' role
// selection and the same role again, and a lost link (over windows too) and
// the login after it. Each repetition ends at the same point (home, every
// unit there, nothing over the map, the answers in), and there the client's
// registries, the map's units, the role records, the chat lines, the held
// offers, the layout resources and the engine's live objects are counted:
// one that holds more after every repetition from the second on is a leak,
// named with its kind. The process's resident memory is printed beside the
// counts, not judged.
//
//   QV_SCENE_CYCLES      (default 3) the repetitions of each kind, at least 3
//   QV_SCENE_CYCLE_KINDS (default all) only these kinds, name,name: map,
//                        map-windows, death, tower, logout, roles, link,
//                        link-windows
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/character/KillPopup.h"
#include "game/net/UnitId.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpUI.h"
#include "game/world/GameWorld.h"
#include "game/world/Unit.h"
#include "tests/run/CycleSupport.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;

// Longer than a gain notice (three seconds) or a closing animation lasts.
constexpr int kLingerFrames = 4 * 60;

class SceneCycleRunTest : public PlayThroughRunTest {
protected:
    void enterAsSample1() {
        ASSERT_NO_FATAL_FAILURE(startSession(options()));
        ASSERT_NO_FATAL_FAILURE(enterSampleWorld(*play, kMakeRunWorld));
        ASSERT_NO_FATAL_FAILURE(arrive());
        // Dawnwatch's invitation comes on the world's clock until it is
        // answered, over whatever is up then: asked for now and answered
        // with the arrival's questions, it comes no more.
        ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
        ASSERT_TRUE(runInStep([] { return settledPopUp() != nullptr; }, 600)) << "Dawnwatch's invitation";
    }

    void arrive() {
        ASSERT_TRUE(runInStep([] { return world() != nullptr && world()->getUser() != nullptr; }, 1200))
            << PlaySession::noticeText();
        ASSERT_TRUE(runInStep([] { return onMap(0); }, 1200)) << "every unit of the map";
    }

    // The point every repetition ends at: home with every unit, the
    // arrival's questions answered and its notices gone, the answers in.
    void settleHome() {
        ASSERT_TRUE(runInStep([] { return onMap(0); }, 1200)) << "home with every unit";
        closeAll(*play);
        play->frames(kLingerFrames);
        // An invitation the world's clock brings meanwhile is answered too.
        closeAllAndSettle(*play, 10);
        ASSERT_EQ(hudWindow(), nullptr) << "a window over the map";
        ASSERT_EQ(shownPopUp(), nullptr) << "a box over the map";
        expectEachUnitOnce();
    }

    // The map's units are its own: none of an old map's stays beside them
    // under the same id.
    static void expectEachUnitOnce() {
        std::set<uint64_t> ids;
        sg2d::SGMutableArray<quorvel::Unit>* units = world()->getUnits();
        for (unsigned i = 0; units != nullptr && i < units->count(); ++i) {
            quorvel::UnitId* id = units->objectAtIndex(i)->getUnitId();
            if (id != nullptr) {
                EXPECT_TRUE(ids.insert(id->toU64()).second) << "a unit twice on " << quorvel::g_userData->scene().mapName;
            }
        }
    }

    // The server moves the hero (`which` of world_events.py) to the map of
    // that name.
    void changeMapTo(const std::string& which, const std::string& mapName) {
        quorvel::GameWorld* before = world();
        ASSERT_TRUE(push(*play, "world_events.py", which));
        ASSERT_TRUE(runInStep([&] {
            return world() != nullptr && world() != before && onMap(0) && quorvel::g_userData->scene().mapName == mapName;
        }, 1500)) << "on " << mapName;
        expectEachUnitOnce();
    }

    // From wherever the login shows (its menu, its form, the server list,
    // the role selection) the same account and its first role into the
    // world; straight in where the client remembers the login.
    void logInAgain() {
        // The scene's change runs on the clock.
        ASSERT_TRUE(play->runUntil([] {
            return PlaySession::shown(LoginScene::kTagLoginMenu) || PlaySession::shown(LoginScene::kTagAccountInput) ||
                   PlaySession::shown(LoginScene::kTagRoleSelect);
        }, 3000)) << "the login: " << PlaySession::noticeText();
        play->frames(30);
        if (!PlaySession::shown(LoginScene::kTagRoleSelect)) {
            if (!PlaySession::shown(LoginScene::kTagAccountInput)) {
                ASSERT_TRUE(play->tap("button3"));
            }
            ASSERT_NO_FATAL_FAILURE(retype("input1", "sample1"));
            ASSERT_NO_FATAL_FAILURE(retype("input2", "secret1"));
            ASSERT_TRUE(play->tap("button3")) << "Log in";
            ASSERT_TRUE(runInStep([] { return PlaySession::shown(LoginScene::kTagServerList) || world() != nullptr; }, 1200))
                << PlaySession::noticeText();
            if (world() != nullptr) return arrive();
            play->frames(2);
            ASSERT_TRUE(play->tap("fuwuqi"));
            ASSERT_TRUE(runInStep([] { return PlaySession::shown(LoginScene::kTagRoleSelect); }, 1200))
                << PlaySession::noticeText();
        }
        play->frames(3);
        ASSERT_TRUE(play->tap("jinruyouxi"));
        ASSERT_NO_FATAL_FAILURE(arrive());
    }

    // Killed (the death message, 0x3700), and revived at the gate from the
    // death window.
    void dieAndRevive() {
        ASSERT_TRUE(pushAndHold(
            R"({"do": "success", "type": "0x3700", "body": [{"u32": 10}, {"u32": 0}, {"u32": 0}, {"u32": 0},)"
            R"( {"u8": 1}, {"str": "Dummy"}]})"));
        ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() != nullptr; })) << "the death window";
        ASSERT_TRUE(play->tap("b1", quorvel::KillPopup::getInstance())) << "revive at the gate";
        ASSERT_TRUE(answered([] { return quorvel::KillPopup::getInstance() == nullptr && hudWindow() == nullptr; }))
            << "revived";
    }

    // The windows a player may have up when the map goes: the character
    // frame, the chat window and the nearest NPC's dialog over it.
    void openWindows() {
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTabbedFrame,
                                   quorvel::MenuArgs({quorvel::ChildMenuUI::kCharacterGroup, 0}));
        play->holdUntilAnswered();
        play->frames(10);
        for (const char* name : {quorvel::MenuOpeners::kChatRoom, quorvel::MenuOpeners::kNpcMenu}) {
            openByName(name);
            play->holdUntilAnswered();
            play->frames(10);
        }
        ASSERT_NE(hudWindow(), nullptr) << "a window up";
    }

    void loseTheLink() {
        ASSERT_TRUE(play->gameServer()->closeClients()) << "the world's links closed";
        ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr && popUpCommand() == "netclose"; }, 1800))
            << "the lost-link box";
        ASSERT_TRUE(play->tap("but1", settledPopUp()));
        ASSERT_TRUE(play->runUntil([] { return LoginScene::getInstance() != nullptr; }, 1200)) << "back at the login";
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }

    // `once` repeated, each time settled at home and counted; a registry
    // that grows from the second repetition's count on, every time, is a
    // failure named with `kind`.
    void repeat(const std::string& kind, const std::function<void()>& once) {
        const std::set<std::string> only = namesIn("QV_SCENE_CYCLE_KINDS");
        if (!only.empty() && only.count(kind) == 0) return;
        const int cycles = std::max(3, envInt("QV_SCENE_CYCLES", 3));
        const std::vector<Registry>& counted = worldRegistries();
        std::vector<Counts> after;
        const Counts before = countNow(counted);
        std::string memory = std::to_string(residentKiB()) + " before,";
        for (int c = 0; c < cycles; ++c) {
            SCOPED_TRACE(kind + " " + std::to_string(c + 1));
            once();
            if (::testing::Test::HasFatalFailure()) {
                play->screenshot("scene-cycle-stopped.png");
                FAIL() << kind << " stopped: " << PlaySession::noticeText();
            }
            ASSERT_NO_FATAL_FAILURE(settleHome());
            after.push_back(countNow(counted));
            memory += " " + std::to_string(residentKiB());
        }
        // The first repetition may fill a cache (a map's pictures, a
        // login's tables): counting starts after it.
        const std::vector<Counts> fromSecond(after.begin() + 1, after.end());
        for (size_t r : grownEveryTime(fromSecond)) {
            ADD_FAILURE() << kind << " leaves more " << counted[r].name << " behind each time:" << countsOf(after, r);
        }
        std::printf("scene cycles: %s, %d times; resident KiB %s; counts:", kind.c_str(), cycles, memory.c_str());
        for (size_t r = 0; r < counted.size(); ++r) {
            std::printf("%s %s %zu before,%s", r == 0 ? "" : ",", counted[r].name, before[r], countsOf(after, r).c_str());
        }
        std::printf("\n");
    }
};

TEST_F(SceneCycleRunTest, MapsFloorsAndLoginsRepeatedLeaveNothingGrowingBehind) {
    ASSERT_NO_FATAL_FAILURE(enterAsSample1());
    ASSERT_NO_FATAL_FAILURE(settleHome());
    ASSERT_NO_FATAL_FAILURE(repeat("map", [this] {
        ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour"));
        ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow"));
    }));
    ASSERT_NO_FATAL_FAILURE(repeat("map-windows", [this] {
        ASSERT_NO_FATAL_FAILURE(openWindows());
        ASSERT_NO_FATAL_FAILURE(changeMapTo("elsewhere", "Harbour"));
        ASSERT_NO_FATAL_FAILURE(openWindows());
        ASSERT_NO_FATAL_FAILURE(changeMapTo("home", "Meadow"));
    }));
    ASSERT_NO_FATAL_FAILURE(repeat("death", [this] { ASSERT_NO_FATAL_FAILURE(dieAndRevive()); }));
    ASSERT_NO_FATAL_FAILURE(repeat("tower", [this] {
        ASSERT_NO_FATAL_FAILURE(enterTowerFloorThree());
        ASSERT_NO_FATAL_FAILURE(leaveTheFloorByItsFirstCard());
    }));
    ASSERT_NO_FATAL_FAILURE(repeat("logout", [this] {
        ASSERT_NO_FATAL_FAILURE(logOutFromTheSettings());
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }));
    ASSERT_NO_FATAL_FAILURE(repeat("roles", [this] {
        ASSERT_NO_FATAL_FAILURE(leaveBySettings("qh"));
        ASSERT_NO_FATAL_FAILURE(logInAgain());
    }));
    ASSERT_NO_FATAL_FAILURE(repeat("link", [this] { ASSERT_NO_FATAL_FAILURE(loseTheLink()); }));
    ASSERT_NO_FATAL_FAILURE(repeat("link-windows", [this] {
        ASSERT_NO_FATAL_FAILURE(openWindows());
        ASSERT_NO_FATAL_FAILURE(loseTheLink());
    }));
}

}  // namespace
