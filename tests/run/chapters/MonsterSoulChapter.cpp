// The play-through's chapter: the sample meadow's Wisp, whose soul the
// player can absorb. Tapped, its panel shows the soul's icon and the soul
// button's hint glows; the server keeping its soul (what the stand-in
// answers the soul skill used on it, pushed here) plays the absorption over
// it and gives its panel the plain portrait.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SoulButton.h"
#include "game/ui/hud/TargetUI.h"
#include "game/world/BlinkSkill.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr int kWisp = 6103;
constexpr uint16_t kKeptSouls = 0x335f;

quorvel::Monster* wisp() { return dynamic_cast<quorvel::Monster*>(world()->findNearestByTemplate(kWisp)); }

quorvel::MonsterTargetUI* wispPanel() {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    auto* panel = hud != nullptr ? dynamic_cast<quorvel::MonsterTargetUI*>(hud->getTargetPanel()) : nullptr;
    return panel != nullptr && panel->getUnit() == wisp() ? panel : nullptr;
}

bool soulHintShown() {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    quorvel::SoulButton* button = hud != nullptr ? hud->getSoulButton() : nullptr;
    return button != nullptr && button->getHintEffect() != nullptr && button->getHintEffect()->isVisible();
}

int absorptionsOnTheMap() {
    quorvel::User* user = world()->getUser();
    sg2d::SGArray* children = user != nullptr && user->getParent() != nullptr ? user->getParent()->getChildren() : nullptr;
    int n = 0;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        auto* fx = dynamic_cast<quorvel::BlinkSkill*>(children->objectAtIndex(i));
        if (fx != nullptr && fx->getZOrder() == 100) ++n;
    }
    return n;
}

TEST_F(PlayThroughRunTest, TheWispsSoulOnItsPanelAndItsAbsorption) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--soul " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->getSoulAbsorbLimit() == 3 && wisp() != nullptr; }))
        << "the Wisp and the kept souls";
    still(20);

    play->tapAt(PlaySession::viewPointOf(wisp()));
    ASSERT_TRUE(answered([] { return wispPanel() != nullptr; })) << "the Wisp's panel";
    EXPECT_TRUE(wispPanel()->isSoulShown());
    EXPECT_TRUE(soulHintShown());
    still(20);
    shot("wisp-soul");

    const uint32_t before = PlaySession::received(kKeptSouls);
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x335f", "body": [{"u8": 1}, {"u32": 601}, {"u8": 1}, {"u16": 3}]})"));
    ASSERT_TRUE(play->holdUntilReceived(kKeptSouls, before)) << "the soul kept";
    // Caught on its first frame: the absorption plays once and goes.
    ASSERT_TRUE(play->runUntil([] { return absorptionsOnTheMap() == 1; }, 120)) << "the absorption over the Wisp";
    play->frames(2);
    ASSERT_NE(wispPanel(), nullptr);
    EXPECT_FALSE(wispPanel()->isSoulShown());
    EXPECT_FALSE(soulHintShown());
    shot("wisp-absorbed");
}

}  // namespace
