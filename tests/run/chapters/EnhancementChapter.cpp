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
    const std::string ruby =
        R"([{"u8": OP}, {"u8": 0}, {"u16": 1}, {"u16": 5}, {"u32": 5001}, {"hex": "4f00000000000007"},)"
        R"( {"u16": 3}, {"str": "Ruby"}, {"u8": 3}, {"u8": 0}, {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 2228224}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1}])";
    const auto bagChange = [&ruby](int op) {
        std::string body = ruby;
        body.replace(body.find("OP"), 2, std::to_string(op));
        return R"({"do": "success", "type": "0x2504", "body": )" + body + "}";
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
        return R"({"do": "success", "type": "0x2504", "body": [{"u8": )" + std::to_string(op) +
               R"(}, {"u8": 0}, {"u16": 1}, {"u16": 5},)"
               R"( {"u32": 5001}, {"hex": "2b00000000000007"}, {"u16": 3}, {"str": "Ruby"}, {"u8": 3}, {"u8": 0},)"
               R"( {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0}, {"u32": 0}, {"u32": 64}, {"u16": 0}, {"u32": 10},)"
               R"( {"u16": 0}, {"u8": 1}]})";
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
