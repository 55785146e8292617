// The fashion composition on the sample tree against the stand-in world
// started with --bag --fashion, as `make run` plays it: the fashion bag's
// robe popup offers COMPOSE, the window shows the robe, a material is
// ticked and confirmed, COMPOSE answers with the result tip, and closing
// the window shows the popup again. Drawn headless
// (build/tests/run-screens/fashion-*.png).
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

quorvel::PropItemDisplay* robe() {
    const uint8_t bytes[quorvel::UnitId::kSize] = {51, 0, 0, 0, 0, 0, 0, 7};
    quorvel::Pack* bag = quorvel::g_userData != nullptr ? quorvel::g_userData->getPack2Items() : nullptr;
    return bag != nullptr ? bag->findItemByUnitId(quorvel::UnitId(bytes)) : nullptr;
}

TEST(FashionRunTest, TheRobeIsComposedFromItsPopup) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--bag --fashion"));
    ASSERT_TRUE(play->runUntil([] { return robe() != nullptr && quorvel::GameScene::currentWindows() != nullptr; },
                               1200))
        << "the fashion bag's robe";
    play->settle();
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(robe(), 2, 1, 1);
    quorvel::GameScene::currentWindows()->addMenu(popup, 0);
    ASSERT_TRUE(play->runUntil([popup] { return popup->getDetail() != nullptr; }, 300)) << "the robe's detail";
    play->frames(60);  // past the popup's touch guard
    qv_uiedit::UEComponent* compose = nullptr;
    qv_uiedit::UEComponent* panel = popup->getSurface()->findComponent("tz1");
    for (int i = 0; compose == nullptr && panel != nullptr && i < 16; ++i) {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(panel->getChildByTag(quorvel::ItemDetail::kButtonTagBase + i));
        if (c != nullptr && c->getUserTag() == int(quorvel::ItemAction::kFashionCompose)) compose = c;
    }
    ASSERT_NE(compose, nullptr) << "the popup offers the fashion composition";
    EXPECT_EQ(hudWindow(), popup) << "the popup on top";
    ASSERT_TRUE(play->screenshot("fashion-popup.png"));
    play->tapAt(PlaySession::viewPointOf(compose));
    ASSERT_TRUE(play->runUntil([] {
        FashionComp* w = FashionComp::getInstance();
        return w != nullptr && w->getSurface() != nullptr;
    }, 300)) << "the window with the robe";
    FashionComp* w = FashionComp::getInstance();
    play->frames(10);
    ASSERT_TRUE(play->tap("dkuang", w));
    ASSERT_TRUE(play->runUntil([w] { return w->getSelectWindow() != nullptr; }, 300)) << "the materials";
    play->frames(10);
    ASSERT_TRUE(play->tap("an", w->getSelectWindow())) << "the Summer Hat's tick";
    play->frames(5);
    ASSERT_TRUE(play->screenshot("fashion-select.png"));
    ASSERT_TRUE(play->tap("b1", w->getSelectWindow()));
    ASSERT_TRUE(play->runUntil([w] { return w->getSelectWindow() == nullptr && hudWindow() == w; }, 120));
    play->frames(10);
    ASSERT_TRUE(play->screenshot("fashion-comp.png"));
    int chosen = 0;
    for (const auto& c : w->getRecord()->candidates()) chosen += c.selected;
    EXPECT_EQ(chosen, 1);
    ASSERT_TRUE(play->tap("jl", w));
    ASSERT_TRUE(play->runUntil([w] { return w->getTip() != nullptr && hudWindow() == w->getTip(); }, 600))
        << "the result tip after the new state";
    play->frames(20);
    ASSERT_TRUE(play->screenshot("fashion-tip.png"));
    ASSERT_TRUE(play->tap("b1", w->getTip()));
    ASSERT_TRUE(play->runUntil([w] { return hudWindow() == w; }, 120));
    ASSERT_TRUE(play->tap("close", w));
    ASSERT_TRUE(play->runUntil([popup] { return FashionComp::getInstance() == nullptr && hudWindow() == popup; }, 120))
        << "the popup again";
}

}  // namespace
