// The play-through's chapter: an equipment's enhancement, a gem's conversion
// and a gem's composition, each opened from the item's popup in the bag.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/ChildMenuUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

TEST_F(PlayThroughRunTest, TheEnhancementAndTheGems) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // An equipment's popup in the bag: its "enhance" opens the enhancement
    // frame on the refining page; the frame closed, the popup shows again.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1;
    })) << "the bag";
    still(30);
    ASSERT_TRUE(play->tap("itemshow1", quorvel::RoleBag::getInstance())) << "the worn vest's cell";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the vest's popup";
    still(30);
    qv_uiedit::UEComponent* enhance = popupAction(2);
    ASSERT_NE(enhance, nullptr) << "the popup offers \"enhance\"";
    play->tapAt(PlaySession::viewPointOf(enhance));
    ASSERT_TRUE(answered([] {
        quorvel::ItemMenuUI* frame = quorvel::ItemMenuUI::getInstance();
        auto* page = frame != nullptr ? dynamic_cast<quorvel::ItemRefining*>(frame->getCurrentPage()) : nullptr;
        return page != nullptr && page->getMaterials() != nullptr;
    })) << "the refining page with the vest's materials";
    still(30);
    shot("10p-enhance");
    ASSERT_TRUE(play->tap("close", quorvel::ItemMenuUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::ItemMenuUI::getInstance() == nullptr && dynamic_cast<quorvel::ItemDetail*>(hudWindow()) != nullptr;
    }, 60)) << "the frame closed, the popup again";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr && frameWindow() == hudWindow(); }, 60))
        << "the popup closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    still(30);

    // A gem's conversion: a Ruby that converts and exchanges arrives in bag
    // slot 5; its popup's "convert" opens the conversion window on the
    // server's terms. The window closed, the Ruby leaves the bag again.
    // Handed over into the world's bag (and taken away again), so that its
    // pop-up's detail is the Ruby's: cell 5, unit 0x4f, flags 0x220000.
    const auto bagChange = [](int op) {
        return op == 0 ? std::string(R"({"do": "world", "op": "add", "new": 0,)"
                                     R"( "items": [[5, 5001, 79, 3, "Ruby", 3, 3, 3, 2228224]]})")
                       : std::string(R"({"do": "world", "op": "take", "slots": [5]})");
    };
    ASSERT_TRUE(pushAndHold(bagChange(0)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1;
    })) << "the bag with the Ruby";
    still(30);
    ASSERT_TRUE(play->tap("6", quorvel::RoleBag::getInstance())) << "the Ruby's cell";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the Ruby's popup";
    still(30);
    qv_uiedit::UEComponent* convert = popupAction(44);
    ASSERT_NE(convert, nullptr) << "the popup offers \"convert\"";
    play->tapAt(PlaySession::viewPointOf(convert));
    ASSERT_TRUE(answered([] {
        quorvel::ItemChange* w = quorvel::ItemChange::getInstance();
        return w != nullptr && w->getInfo() != nullptr && hudWindow() == w;
    })) << "the conversion window with the Ruby's terms";
    still(30);
    shot("10p2-gem-convert");
    ASSERT_TRUE(play->tap("close", quorvel::ItemChange::getInstance()));
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::ItemChange::getInstance() == nullptr && frameWindow() != nullptr && frameWindow() == hudWindow();
    }, 60)) << "the window closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    ASSERT_TRUE(pushAndHold(bagChange(1)));
    still(30);

    // A ruby comes into the bag (composable); its popup's "compose" opens
    // gem composition with the world's terms, whose "close" takes the hidden
    // popup with it.
    const auto composableRuby = [](int op) {
        return op == 0 ? std::string(R"({"do": "world", "op": "add", "new": 0,)"
                                     R"( "items": [[5, 5001, 43, 3, "Ruby", 3, 3, 3, 64]]})")
                       : std::string(R"({"do": "world", "op": "take", "slots": [5]})");
    };
    ASSERT_TRUE(pushAndHold(composableRuby(0)));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([] {
        quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
        quorvel::Packsack* pack = bag != nullptr ? bag->getPacksack() : nullptr;
        return pack != nullptr && pack->getShownBag() == 1 && pack->getItemShow(5) != nullptr &&
               pack->getItemShow(5)->getItemData() != nullptr;
    })) << "the bag with the ruby";
    still(30);
    play->tapAt(PlaySession::viewPointOf(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(5)));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr;
    })) << "the ruby's popup";
    still(30);
    qv_uiedit::UEComponent* compose = popupAction(4);
    ASSERT_NE(compose, nullptr) << "the popup offers \"compose\"";
    play->tapAt(PlaySession::viewPointOf(compose));
    ASSERT_TRUE(answered([] {
        auto* window = dynamic_cast<quorvel::ItemComp*>(hudWindow());
        return window != nullptr && window->getInfo() != nullptr;
    })) << "gem composition with the ruby's terms";
    still(30);
    shot("10p3-gem-compose");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr && frameWindow() == hudWindow(); }, 60))
        << "the window and its popup closed, back in the bag";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    ASSERT_TRUE(pushAndHold(composableRuby(1))) << "the ruby goes again, so the bag is as before";
    still(30);

}

}  // namespace
