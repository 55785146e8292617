// The play-through's chapter: Herald Varro's battlefield list, the queue's
// wait and the ready prompt, the battlefield's panel with both scores and
// the time left, the result with its tables and leaving it; the arena
// menu, a refused queue and one that forms a fight, the start countdown,
// the result board and leaving the arena; Rowan's sparring bout and its
// result, his second challenge declined; worship and its tip.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/BattlefieldList.h"
#include "game/features/pvp/BattlefieldResult.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/features/pvp/PvpLearnResult.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/features/pvp/SpecilaTip.h"
#include "game/net/ArenaMessages.h"
#include "game/net/MessageTypes.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::BattlefieldInfoUI;
using quorvel::BattlefieldResult;
using quorvel::PvpArenaStateFollow;
using quorvel::PvpLearnResult;

constexpr int kBattlefieldHerald = 5008;

// The arena's countdown is measured on the system clock from the map's
// loading: frozen at the loading's start, so the picture's digit is fixed.
std::time_t loadingStart() { return quorvel::g_userData != nullptr ? std::time_t(quorvel::g_userData->session().enterTime) : 0; }
TEST_F(PlayThroughRunTest, TheBattlefieldAndTheArena) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--pvp " + std::string(kRoadWorldFlags)));
    const auto openHerald = [this](const std::string& entry) {
        auto* herald = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kBattlefieldHerald));
        ASSERT_NE(herald, nullptr) << "Herald Varro";
        quorvel::GameScene::getInstance()->openNpcMenu(herald);
        ASSERT_TRUE(answered([entry] {
            quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
            return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton(entry) != nullptr;
        })) << "the herald's dialog";
        // An entry low in the herald's list is scrolled into view first.
        qv_uiedit::UEComponent* button = scrolledNpcEntry(entry);
        play->frames(2);
        play->tapAt(PlaySession::viewPointOf(button));
    };
    // Home again, the potion found on arrival rises in its obtained popup
    // and goes by itself; until then it would take the taps meant for the
    // dialog.
    const auto settleHome = [this] {
        play->runUntil([] { return obtainedPopup() != nullptr; }, 120);
        ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 900)) << "the obtained popup went";
        still(30);
    };
    // Taps the shown pop-up's OK and waits until it is gone.
    const auto confirm = [this](const char* what) {
        quorvel::PopUpUI* p = shownPopUp();
        ASSERT_NE(p, nullptr) << what;
        play->tapAt(PlaySession::viewPointOf(p->getOkButton()));
        ASSERT_TRUE(play->runUntil([p] { return shownPopUp() != p; }, 60)) << what << " closed";
    };
    PvpArenaStateFollow::setClock(&loadingStart);

    // The battlefield list: the help row and the herald's own battlefield.
    stepName("battlefield-list");
    ASSERT_NO_FATAL_FAILURE(openHerald("Battlefields"));
    ASSERT_TRUE(answered([] {
        auto* list = dynamic_cast<quorvel::BattlefieldList*>(npcStackTop());
        return list != nullptr && npcFrameRowButton(list->getSurface(), 0) != nullptr;
    })) << "the list";
    still(30);
    shot("battlefield-list");

    // Queued: the wait, then the ready prompt, accepted.
    stepName("battlefield-fight");
    auto* list = dynamic_cast<quorvel::BattlefieldList*>(npcStackTop());
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(list->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr && npcStackTop() == nullptr; })) << "the wait";
    ASSERT_NO_FATAL_FAILURE(confirm("the wait"));
    // The stand-in pushes the questions and the result after pauses of real
    // time: the waits leave frames enough for a sanitized client on a busy
    // machine, which draws fewer of them in a pause (a wait runs all its
    // frames, so the world's clock stands where it did on every machine).
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 1200)) << "the ready prompt";
    ASSERT_NO_FATAL_FAILURE(confirm("the ready prompt"));
    ASSERT_TRUE(answered([] {
        BattlefieldInfoUI* panel = BattlefieldInfoUI::getInstance();
        return panel != nullptr && panel->getParent() != nullptr && panel->getPhase() == 2 &&
               panel->getOwnLabel() != nullptr && panel->getOwnLabel()->getText().find("120") != std::string::npos;
    }, 600)) << "the battlefield's panel";
    still(30);
    shot("battlefield-fight");
    const uint32_t beforeResult = bytesReceived();

    // The result: the effect, then both tables; leaving goes home.
    stepName("battlefield-result");
    // The result comes a long pause after the panel (long enough for a
    // sanitized client on a busy machine to shoot the fight first): the
    // clock is held until it is in.
    holdUntilMoreThan(beforeResult);
    ASSERT_TRUE(answered([] {
        BattlefieldResult* r = BattlefieldResult::getInstance();
        return r != nullptr && r->getSurface()->isVisible();
    }, 2400)) << "the result";
    // The MVP mark loops from the result's arrival, which real time sets:
    // started again here, it shows the same frame in every run.
    for (qv::UIScrollView* list : {BattlefieldResult::getInstance()->getFirstList(),
                                   BattlefieldResult::getInstance()->getSecondList()}) {
        sg2d::SGArray* rows = list != nullptr ? list->getContentChildren() : nullptr;
        for (uint32_t i = 0; rows != nullptr && i < rows->count(); ++i) {
            sg2d::SGArray* parts = static_cast<sg2d::SGNode*>(rows->objectAtIndex(i))->getChildren();
            for (uint32_t k = 0; parts != nullptr && k < parts->count(); ++k) {
                if (auto* mark = dynamic_cast<ui::SimpleAnimat*>(static_cast<sg2d::SGNode*>(parts->objectAtIndex(k)))) {
                    mark->play(true);
                }
            }
        }
    }
    still(30);
    shot("battlefield-result");
    ASSERT_TRUE(play->tap("b4", BattlefieldResult::getInstance()));
    ASSERT_TRUE(answered([] {
        return BattlefieldResult::getInstance() == nullptr && quorvel::g_userData->scene().sceneKind == 0 &&
               world() != nullptr && world()->findNearestByTemplate(kBattlefieldHerald) != nullptr &&
               hudWindow() == nullptr;
    }, 240)) << "home again";
    ASSERT_NO_FATAL_FAILURE(settleHome());

    // The arena menu: help and the herald's own duel; queueing is refused
    // once, then forms a fight.
    stepName("arena-menu");
    ASSERT_NO_FATAL_FAILURE(openHerald("Arena"));
    ASSERT_TRUE(answered([] {
        auto* menu = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
        return menu != nullptr && npcFrameRowButton(menu->getSurface(), 0) != nullptr;
    })) << "the arena menu";
    still(30);
    shot("arena-menu");
    auto* menu = dynamic_cast<quorvel::PvpMenuList*>(npcStackTop());
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(menu->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; })) << "the refusal";
    ASSERT_NO_FATAL_FAILURE(confirm("the refusal"));
    ASSERT_EQ(npcStackTop(), menu) << "a refusal leaves the menu open";
    // The entry question comes seconds after the wait, on the stand-in's
    // clock: it is held for by its type, however many frames those seconds
    // are on a busy machine, before the frames take it.
    const uint32_t entryQuestions = PlaySession::received(quorvel::msg::kArenaEntryNotice);
    play->tapAt(PlaySession::viewPointOf(npcFrameRowButton(menu->getSurface(), 0)));
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr && npcStackTop() == nullptr; })) << "the wait";
    ASSERT_NO_FATAL_FAILURE(confirm("the wait"));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::msg::kArenaEntryNotice, entryQuestions, 60))
        << "the entry question's push";
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 1200)) << "the entry question";
    ASSERT_NO_FATAL_FAILURE(confirm("the entry question"));

    stepName("arena-countdown");
    // Shot a fixed time after the countdown came: it counts on the frame clock.
    ASSERT_TRUE(play->runUntil([] {
        PvpArenaStateFollow* p = PvpArenaStateFollow::getInstance();
        return p != nullptr && p->getChildByTag(PvpArenaStateFollow::kCountdownTag) != nullptr;
    }, 2400)) << "the countdown";
    still(30);
    shot("arena-countdown");

    stepName("arena-board");
    ASSERT_TRUE(answered([] {
        PvpArenaStateFollow* p = PvpArenaStateFollow::getInstance();
        return p != nullptr && p->getBoard() != nullptr && p->getBoard()->isVisible();
    }, 1200)) << "the result board";
    still(30);
    shot("arena-board");
    ASSERT_TRUE(play->tap("b1", PvpArenaStateFollow::getInstance()->getBoard()));
    ASSERT_TRUE(answered([] { return PvpArenaStateFollow::getInstance() == nullptr; }, 240)) << "out of the arena";
    // Rowan's sparring question comes on the way home; accepted: the bout's
    // result, the first picture for the stand-in's outcome 0.
    stepName("arena-spar");
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 600)) << "the sparring question";
    ASSERT_NO_FATAL_FAILURE(confirm("the sparring question"));
    ASSERT_TRUE(answered([] {
        PvpLearnResult* r = top<PvpLearnResult>();
        return r != nullptr && r->getSurface() != nullptr;
    }, 240)) << "the bout's result";
    ASSERT_NO_FATAL_FAILURE(settleHome());
    ui::UESurfaceNode* bout = top<PvpLearnResult>()->getSurface();
    const std::pair<const char*, bool> pictures[] = {{"zhankuang", true}, {"zhankuang1", false}, {"zhankuang2", false}};
    for (const auto& [picture, meant] : pictures) {
        EXPECT_EQ(shown(bout->findComponent(picture)), meant) << picture;
    }
    still(30);
    shot("arena-spar");
    // Its OK leaves the bout's scene; Rowan asks again on the way home,
    // and is declined this time.
    const int exits = play->packetsOf(quorvel::msg::arena::kExitScene);
    ASSERT_TRUE(play->tap("b1", top<PvpLearnResult>()));
    ASSERT_TRUE(answered([this, exits] {
        return top<PvpLearnResult>() == nullptr && play->packetsOf(quorvel::msg::arena::kExitScene) == exits + 1;
    }, 240)) << "the bout left";
    ASSERT_TRUE(answered([] { return shownPopUp() != nullptr; }, 600)) << "the sparring question again";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getCancelButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    ASSERT_NO_FATAL_FAILURE(settleHome());

    // Worship: the dialog again, with the tip over it.
    stepName("arena-tip");
    ASSERT_NO_FATAL_FAILURE(openHerald("Worship"));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::SpecilaTip*>(hudWindow()) != nullptr; }, 240))
        << "the worship tip";
    still(30);
    shot("arena-tip");
    ASSERT_TRUE(play->tap("b1", dynamic_cast<quorvel::SpecilaTip*>(hudWindow())));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::SpecilaTip*>(hudWindow()) == nullptr; }, 60));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() != nullptr; }, 10));
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr; }, 60));
    PvpArenaStateFollow::setClock(nullptr);
    still(30);
}

}  // namespace
