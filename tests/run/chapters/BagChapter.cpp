// The play-through's chapter: the bag from the main menu, an item found and
// its popup, the equipment suggestions from the strip's gear icon and the
// guide of a new task.
#include <gtest/gtest.h>

#include <string>

#include "game/features/bag/EquipShow.h"
#include "game/features/bag/ItemObtain.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/EquipChangeUi.h"
#include "game/features/items/ItemDetail.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/RunTestSupport.h"

namespace {

using namespace runtest;

TEST_F(PlayThroughRunTest, TheBagAndFoundItems) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The bag from the hero panel's main menu: its first entry opens the
    // character frame on its bag tab.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1 &&
               bag->getEquipShow() != nullptr && bag->getEquipShow()->getPower() != 0;
    })) << "the bag of the stand-in and the power it counts";
    still(60);
    shot("10m-bag");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // An item found: the obtained popup over the map, its tap opens the
    // item's popup, and it goes by itself.
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x250f", "body": [{"hex": "3100000000000007"}, {"str": "Ember Blade"},)"
        R"( {"u8": 5}, {"u16": 1}, {"u16": 1}, {"u16": 2}, {"u8": 0}]})"));
    ASSERT_TRUE(answered([] { return obtainedPopup() != nullptr; })) << "the obtained popup";
    play->frames(60);
    still(1);
    shot("10n-item-obtained");
    ASSERT_TRUE(play->tap("totalcontainers", obtainedPopup()));
    ASSERT_TRUE(answered([] { return hudItemPopup() != nullptr; })) << "the obtained item's popup";
    ASSERT_TRUE(play->runUntil([] { return obtainedPopup() == nullptr; }, 300)) << "the obtained popup went";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the item popup closed";
    still(30);

    // Equipment suggestions: the server's list lights the strip's gear icon,
    // whose popup shows the two suggested items.
    ASSERT_TRUE(pushAndHold(
        R"({"do": "success", "type": "0x2815", "body": [{"u32": 2}, {"u32": 1201}, {"u16": 1}, {"str": "Ember Blade"},)"
        R"( {"u8": 5}, {"u32": 1301}, {"u16": 2}, {"str": "Plain Coat"}, {"u8": 2}]})"));
    ASSERT_TRUE(play->runUntil([] {
        qv_uiedit::UEComponent* gear = PlaySession::widget("zbtx");
        return gear != nullptr && gear->isVisible();
    }, 120)) << "the gear icon";
    still(10);
    ASSERT_TRUE(play->tap("zbtx"));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::EquipChangeUi*>(hudWindow());
        return popup != nullptr && popup->getIcon(2) != nullptr;
    })) << "the suggestion popup";
    still(30);
    shot("10n1-item-services");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the suggestion popup closed";
    still(30);

    // A new task with a guide: the task list offers "First Steps" (the sample
    // mission 105), whose guide darkens the screen around its tracker row and
    // points at it; the guide is ended and the sample list comes back.
    const std::string lists =
        runtest::commandOutput("python3 " + runtest::quoted(std::string(QV_STANDIN_DIR) + "/world_guide.py"));
    const size_t cut = lists.find('\n');
    ASSERT_NE(cut, std::string::npos) << "the guide's task lists";
    ASSERT_TRUE(play->gameServer()->act(lists.substr(0, cut)));
    ASSERT_TRUE(answered([] {
        quorvel::NewPlayerHelper* guide = quorvel::NewPlayerHelper::getInstance();
        return guide != nullptr && guide->getMainGuideId() == 105 && !guide->getTargets().empty();
    })) << "the guide on the new task's row";
    still(30);
    shot("10o-guide");
    quorvel::NewPlayerHelper::getInstance()->finish(0);
    ASSERT_TRUE(play->runUntil([] { return quorvel::NewPlayerHelper::getInstance() == nullptr; }, 60))
        << "the guide ended";
    ASSERT_TRUE(play->gameServer()->act(lists.substr(cut + 1, lists.find('\n', cut + 1) - cut - 1)));
}

}  // namespace
