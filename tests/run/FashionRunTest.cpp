// The fashion composition on the sample tree against the stand-in world
// started with --bag --fashion, as `make run` plays it: the fashion bag's
// robe popup offers COMPOSE, the window shows the robe, the Summer Hat is
// ticked and composed (the robe's experience grows, the hat leaves the
// fashion bag and the candidates), then the precious Silk Scarf, asked
// first, lifts the robe to its highest level with the result tip; closing
// the window shows the popup again with the robe's new level. Drawn
// headless (build/tests/run-screens/fashion-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/enhancement/FashionComp.h"
#include "game/features/enhancement/FashionCompSelect.h"
#include "game/features/enhancement/FashionRecord.h"
#include "game/features/enhancement/FashionTip.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using quorvel::FashionComp;
using runtest::PlaySession;

using runtest::hudWindow;

constexpr uint8_t kRobe = 51, kHat = 52, kScarf = 53;

quorvel::UnitId fashionId(uint8_t number) {
    const uint8_t bytes[quorvel::UnitId::kSize] = {number, 0, 0, 0, 0, 0, 0, 7};
    return quorvel::UnitId(bytes);
}

// A fashion as the fashion bag holds it, null when it is not there.
quorvel::PropItemDisplay* inFashionBag(uint8_t number) {
    quorvel::Pack* bag = quorvel::g_userData != nullptr ? quorvel::g_userData->getPack2Items() : nullptr;
    return bag != nullptr ? bag->findItemByUnitId(fashionId(number)) : nullptr;
}

// Looked up anew at each call instead of being kept, so a check after a composition reads what the
// bag holds then.
quorvel::PropItemDisplay* robe() { return inFashionBag(kRobe); }

// A missing label yields "<no exp>" for the name exp, so a failed comparison tells which label was
// absent.
std::string labelText(FashionComp* w, const char* name) {
    ui::UEPLabel* label = w->getSurface() != nullptr ? w->getSurface()->findLabel(name) : nullptr;
    return label != nullptr ? label->getText() : std::string("<no ") + name + ">";
}

// A component that is missing and one that is hidden both give false.
bool shownIn(FashionComp* w, const char* name) {
    qv_uiedit::UEComponent* c = w->getSurface() != nullptr ? w->getSurface()->findComponent(name) : nullptr;
    return c != nullptr && c->isVisible();
}

// The robe's state after a composition: the record the window asked for
// again, at that experience.
bool composedTo(FashionComp* w, int level, uint32_t exp) {
    // Level and experience alone are not enough: candidates still loaded would mean the record
    // from before the composition. A null record is simply not ready yet, which lets this be
    // polled.
    const quorvel::FashionRecord* r = w->getRecord();
    return r != nullptr && r->level() == level && r->exp() == exp && !r->candidatesLoaded();
}

// Needs a loaded record; pickFirst calls it only once the select window is open.
size_t candidateCount(FashionComp* w) { return w->getRecord()->candidates().size(); }

TEST(FashionRunTest, TheRobeIsComposedFromItsPopup) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--bag --fashion"));
    // Both are needed next: the robe to build the popup from, and the window stack to put it on.
    ASSERT_TRUE(play->runUntil([] { return robe() != nullptr && quorvel::GameScene::currentWindows() != nullptr; },
                               1200))
        << "the fashion bag's robe";
    play->settle();
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(robe(), 2, 1, 1);
    quorvel::GameScene::currentWindows()->addMenu(popup, 0);
    // The detail arrives some frames after the popup is added, and the button search below relies
    // on it.
    ASSERT_TRUE(play->runUntil([popup] { return popup->getDetail() != nullptr; }, 300)) << "the robe's detail";
    play->frames(60);  // past the popup's touch guard
    qv_uiedit::UEComponent* compose = nullptr;
    qv_uiedit::UEComponent* panel = popup->getSurface()->findComponent("tz1");
    // The button's place in the panel is not assumed: up to 16 consecutive tags are tried and the
    // one whose user tag is the compose action is taken. The cast gives null for an unused tag,
    // which is skipped.
    for (int i = 0; compose == nullptr && panel != nullptr && i < 16; ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(panel->getChildByTag(quorvel::ItemDetail::kButtonTagBase + i));
        if (c != nullptr && c->getUserTag() == int(quorvel::ItemAction::kFashionCompose)) compose = c;
    }
    ASSERT_NE(compose, nullptr) << "the popup offers the fashion composition";
    EXPECT_EQ(hudWindow(), popup) << "the popup on top";
    ASSERT_TRUE(play->screenshot("fashion-popup.png"));
    play->tapAt(PlaySession::viewPointOf(compose));
    // The instance can exist before its surface does, and the taps that follow find their
    // components by name, so both are awaited.
    ASSERT_TRUE(play->runUntil([] {
        FashionComp* w = FashionComp::getInstance();
        return w != nullptr && w->getSurface() != nullptr;
    }, 300)) << "the window with the robe";
    FashionComp* w = FashionComp::getInstance();
    play->frames(10);
    // The materials opened, the first candidate ticked, drawn, confirmed.
    const auto pickFirst = [&play, w](const char* shot, size_t candidates) {
        // A failed assertion here leaves only the lambda, which is why both calls are wrapped in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(play->tap("dkuang", w));
        ASSERT_TRUE(play->runUntil([w] { return w->getSelectWindow() != nullptr; }, 300)) << "the materials";
        // Checked before the tick, since the tap takes whichever candidate comes first: two are
        // expected at first, one after the hat is spent.
        ASSERT_EQ(candidateCount(w), candidates);
        play->frames(10);
        ASSERT_TRUE(play->tap("an", w->getSelectWindow())) << "the first candidate's tick";
        play->frames(5);
        ASSERT_TRUE(play->screenshot(shot));
        ASSERT_TRUE(play->tap("b1", w->getSelectWindow()));
        // Waits until the composition window is on top again, as the next tap is aimed at it.
        ASSERT_TRUE(play->runUntil([w] { return w->getSelectWindow() == nullptr && hudWindow() == w; }, 120));
        play->frames(10);
    };
    ASSERT_NO_FATAL_FAILURE(pickFirst("fashion-select.png", 2));
    ASSERT_TRUE(play->screenshot("fashion-comp.png"));
    int chosen = 0;
    // Each ticked candidate adds 1, so a sum of 1 shows that the tick reached the record and that
    // the other candidate stayed unticked.
    for (const auto& c : w->getRecord()->candidates()) chosen += c.selected;
    EXPECT_EQ(chosen, 1);
    ASSERT_TRUE(play->tap("jl", w));
    ASSERT_TRUE(play->runUntil([w] { return composedTo(w, 2, 90); }, 600)) << "the robe's new experience";
    play->settle();
    play->frames(10);
    ASSERT_TRUE(play->screenshot("fashion-composed.png"));
    // 90 is short of the 120 shown as the level's goal, which agrees with the level staying at 2
    // and no tip appearing.
    EXPECT_EQ(labelText(w, "exp"), "90/120");
    EXPECT_EQ(w->getTip(), nullptr) << "no level gained, no result tip";
    EXPECT_EQ(inFashionBag(kHat), nullptr) << "the hat is spent";
    // Fatal, unlike the checks above it, because the second composition cannot be played without
    // the scarf.
    ASSERT_NE(inFashionBag(kScarf), nullptr);

    // The materials asked again: the scarf alone, precious, asked first.
    ASSERT_NO_FATAL_FAILURE(pickFirst("fashion-select-scarf.png", 1));
    // Index 0 exists because pickFirst has just asserted exactly one candidate.
    EXPECT_EQ(w->getRecord()->candidates()[0].id, fashionId(kScarf));
    ASSERT_TRUE(play->tap("jl", w));
    ASSERT_TRUE(play->runUntil([] { return runtest::shownPopUp() != nullptr; }, 120)) << "the precious material's question";
    // Gives the question box time to come to rest, since the tap goes to the button's position on
    // screen.
    play->frames(30);
    play->tapAt(PlaySession::viewPointOf(runtest::shownPopUp()->getOkButton()));
    // The tip must also be the top window, or the tap on its button could land elsewhere.
    ASSERT_TRUE(play->runUntil([w] { return w->getTip() != nullptr && hudWindow() == w->getTip(); }, 600))
        << "the result tip after the new state";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("fashion-tip.png"));
    ASSERT_TRUE(play->tap("b1", w->getTip()));
    ASSERT_TRUE(play->runUntil([w] { return hudWindow() == w; }, 120));
    play->settle();
    play->frames(10);
    ASSERT_TRUE(play->screenshot("fashion-highest.png"));
    // The one scarf takes the robe from level 2 to 4, so two levels are gained in a single
    // composition.
    EXPECT_TRUE(composedTo(w, 4, 200)) << "both levels left paid for";
    EXPECT_TRUE(shownIn(w, "zddjtx")) << "the highest level said";
    EXPECT_FALSE(shownIn(w, "xnk1"));
    EXPECT_EQ(labelText(w, "exp"), "200/200");
    EXPECT_EQ(inFashionBag(kScarf), nullptr) << "the scarf is spent";
    ASSERT_NE(robe(), nullptr);
    EXPECT_EQ(robe()->refineLevel, 4) << "the robe's bag icon at its new level";

    ASSERT_TRUE(play->tap("close", w));
    // The popup stayed in the window stack under the composition window all along, so the pointer
    // from the start is compared here and read again below.
    ASSERT_TRUE(play->runUntil([popup] { return FashionComp::getInstance() == nullptr && hudWindow() == popup; }, 120))
        << "the popup again";
    // The detail is fetched afresh on each poll and may still be the old one, so the wait is for
    // level 4 itself and not just for a detail to be there.
    ASSERT_TRUE(play->runUntil([popup] {
        const quorvel::PropItemDetailInfoReponse* d = popup->getDetail();
        return d != nullptr && d->equipment != nullptr && d->equipment->plusLevel == 4;
    }, 300)) << "the popup's robe at its new level";
    play->settle();
    play->frames(10);
    ASSERT_TRUE(play->screenshot("fashion-popup-after.png"));
}

}  // namespace
