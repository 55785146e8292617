// The play-through's chapter: an equipment's enhancement, a gem's conversion,
// a gem's composition, an equipment's composition and a gem's exchange, each
// opened from the item's popup in the bag; then the worn vest's sockets and
// inlay pages, a socket opened and both pages agreeing after; last the
// exchange's Ruby converted through the conversion's picker.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/enhancement/ComposeEquip.h"
#include "game/features/enhancement/GemChange.h"
#include "game/features/enhancement/GemExchange.h"
#include "game/features/enhancement/GemPicker.h"
#include "game/features/enhancement/ItemComp.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemPunched.h"
#include "game/features/enhancement/ItemRefining.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/enhancement/ItemWake.h"
#include "game/features/enhancement/ItemWakeDetail.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/net/GemMessages.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/PunchMaterialResponse.h"
#include "game/net/WakeMaterialsResponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

bool bagShown() {
    quorvel::RoleBag* bag = quorvel::RoleBag::getInstance();
    return bag != nullptr && bag->getPacksack() != nullptr && bag->getPacksack()->getShownBag() == 1;
}

// The plain texts of every text under the node, one after another.
std::string textsUnder(sg2d::SGNode* node) {
    std::string out;
    if (auto* text = dynamic_cast<quorvel::TextShow*>(node)) out = text->getPlainText() + "|";
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        out += textsUnder(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
    }
    return out;
}

// The "(a/b)" counts that follow the set's name in the texts, "" for none.
std::string setCounts(const std::string& texts, const std::string& set) {
    const size_t at = texts.find(set);
    const size_t open = at == std::string::npos ? at : texts.find('(', at);
    const size_t close = open == std::string::npos ? open : texts.find(')', open);
    return close == std::string::npos ? std::string() : texts.substr(open, close - open + 1);
}

// The item popup on top with its detail, or null.
quorvel::ItemDetail* shownPopup() {
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
    return popup != nullptr && popup->getDetail() != nullptr ? popup : nullptr;
}

TEST_F(PlayThroughRunTest, TheEnhancementAndTheGems) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The bag from the main menu, the pop-up of the item in that cell, and
    // that action of it tapped.
    const auto bagItemAction = [this](const std::string& cell, int action, const std::string& what) {
        ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
        ASSERT_TRUE(answered(bagShown)) << "the bag";
        still(30);
        ASSERT_TRUE(play->tap(cell, quorvel::RoleBag::getInstance())) << "the cell of " << what;
        ASSERT_TRUE(answered([] { return shownPopup() != nullptr; })) << "the popup of " << what;
        still(30);
        qv_uiedit::UEComponent* button = popupAction(action);
        ASSERT_NE(button, nullptr) << "the popup of " << what << " offers action " << action;
        play->tapAt(PlaySession::viewPointOf(button));
    };
    // A gem window's target slot tapped: its picker with the two targets
    // (the step's picture), the Topaz's popup and its choice, and the window
    // on top again with the Topaz chosen and the picker gone.
    const auto pickTheTopaz = [this](quorvel::GemWindow* window, const char* slot, auto picker,
                                     const std::string& step) {
        ASSERT_TRUE(play->tap(slot, window)) << "the target's slot";
        ASSERT_TRUE(answered([picker] { return picker() != nullptr && picker()->getIcon(1) != nullptr; }))
            << "the picker with the two targets";
        still(30);
        shot(step);
        play->tapAt(PlaySession::viewPointOf(picker()->getIcon(0)));
        ASSERT_TRUE(answered([] { return shownPopup() != nullptr && shownPopup()->getDetail()->name == "Topaz"; }))
            << "the Topaz's popup";
        still(20);
        qv_uiedit::UEComponent* pick = popupAction(int(quorvel::ItemAction::kGemTarget));
        ASSERT_NE(pick, nullptr) << "the Topaz's popup offers its choice";
        play->tapAt(PlaySession::viewPointOf(pick));
        ASSERT_TRUE(answered([window, picker] {
            return hudWindow() == window && window->getSelected() == 0 && picker() == nullptr;
        })) << "the Topaz chosen, the picker closed";
    };
    // A gem window closed by its close, back in the bag, whose gold label
    // reads `gold`.
    const auto closeToTheBag = [this](quorvel::GemWindow* window, auto open, int gold) {
        ASSERT_TRUE(play->tap("close", window));
        ASSERT_TRUE(play->runUntil([open] {
            return open() == nullptr && frameWindow() != nullptr && frameWindow() == hudWindow();
        }, 60)) << "the window closed, back in the bag";
        auto* label = dynamic_cast<ui::UEPLabel*>(PlaySession::widget("goldshowed", quorvel::RoleBag::getInstance()));
        ASSERT_NE(label, nullptr) << "the bag's gold";
        EXPECT_EQ(label->getText(), std::to_string(gold));
    };
    // The worn vest's popup from the bag, and its "enhance" tapped.
    const auto enhanceTheVest = [bagItemAction] { bagItemAction("itemshow1", 2, "the worn vest"); };
    // The enhancement frame closed, then the item's popup where it shows
    // again, then the bag.
    const auto closeTheFrameAndTheBag = [this] {
        ASSERT_TRUE(play->tap("close", quorvel::ItemMenuUI::getInstance()));
        ASSERT_TRUE(play->runUntil([] { return quorvel::ItemMenuUI::getInstance() == nullptr; }, 60))
            << "the frame closed";
        if (dynamic_cast<quorvel::ItemDetail*>(hudWindow()) != nullptr) {
            ASSERT_TRUE(play->tap("close", hudWindow()));
            ASSERT_TRUE(play->runUntil([] { return frameWindow() != nullptr && frameWindow() == hudWindow(); }, 60))
                << "the popup closed, back in the bag";
        }
        ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));
    };

    // An equipment's popup in the bag: its "enhance" opens the enhancement
    // frame on the refining page; the frame closed, the popup shows again.
    ASSERT_NO_FATAL_FAILURE(enhanceTheVest());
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
    ASSERT_NO_FATAL_FAILURE(bagItemAction("6", 44, "the Ruby"));  // its "convert"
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
    ASSERT_TRUE(answered([] { return shownPopup() != nullptr; })) << "the ruby's popup";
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

    // The coat (composable) and the blade handed over into the world's bag
    // as the bag screen's world has them, the blade with its two awakening
    // bits and its refining read from the session, as its refining page has
    // it. The blade's "enhance", then the frame's awakening tab: its set
    // button opens the tip of the blade's set as it stands.
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "add", "new": 0, "items": [)"
                            R"([6, 1301, 42, 1, "Plain Coat", 1, 2, 2, 8]], "records": [)"
                            R"([{"u16": 2}, {"u32": 1201}, {"hex": "2900000000000007"}, {"u16": 1}, )"
                            R"({"str": "Ember Blade"}, {"u8": 1}, {"u8": 0}, {"u8": 5}, {"u16": 1}, {"u16": 0}, )"
                            R"({"u16": 0}, {"u32": 0}, {"u32": 294912}, {"u16": 0}, {"u32": 120}, )"
                            R"({"state": "module:world_enhance:level:Ember Blade", "as": "u16"}, {"u8": 1}]]})"));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered(bagShown)) << "the bag";
    still(30);
    play->tapAt(PlaySession::viewPointOf(quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(2)));
    ASSERT_TRUE(answered([] {
        return shownPopup() != nullptr && shownPopup()->getDetail()->name == "Ember Blade";
    })) << "the blade's popup";
    const quorvel::PropItemDetailInfoReponse* bladeDetail = shownPopup()->getDetail();
    ASSERT_NE(bladeDetail->equipment, nullptr) << "the blade's detail is an equipment detail";
    EXPECT_EQ(bladeDetail->equipment->refineLevel, 5) << "the blade at the level its refining page shows";
    still(30);
    qv_uiedit::UEComponent* enhanceBlade = popupAction(2);
    ASSERT_NE(enhanceBlade, nullptr) << "the blade's popup offers \"enhance\"";
    play->tapAt(PlaySession::viewPointOf(enhanceBlade));
    ASSERT_TRUE(answered([] { return quorvel::ItemMenuUI::getInstance() != nullptr; })) << "the frame";
    still(20);
    ASSERT_TRUE(play->tap("enchantbutton", quorvel::ItemMenuUI::getInstance())) << "the awakening tab";
    const auto wakePage = [] {
        quorvel::ItemMenuUI* frame = quorvel::ItemMenuUI::getInstance();
        return frame != nullptr ? dynamic_cast<quorvel::ItemWake*>(frame->getCurrentPage()) : nullptr;
    };
    ASSERT_TRUE(answered([wakePage] { return wakePage() != nullptr && wakePage()->getMaterials() != nullptr; }))
        << "the awakening page with the blade's record";
    still(30);
    ASSERT_TRUE(play->tap("nk43", wakePage()->getSurface())) << "the set button";
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::ItemWakeDetail*>(hudWindow()) != nullptr; }))
        << "the set tip";
    still(30);
    shot("10p7-wake-set");
    const std::string tipCounts = setCounts(textsUnder(hudWindow()), "Ember Set");
    EXPECT_FALSE(tipCounts.empty()) << textsUnder(hudWindow());
    EXPECT_EQ(tipCounts, setCounts(textsUnder(wakePage()->getSurface()->findScrollPan("nk42")), "Ember Set"))
        << "the tip counts the set's pieces as the page does";
    ASSERT_TRUE(play->tap("close", hudWindow())) << "the tip's close";
    ASSERT_TRUE(play->runUntil([wakePage] {
        return dynamic_cast<quorvel::ItemWakeDetail*>(hudWindow()) == nullptr && wakePage() != nullptr;
    }, 60)) << "the tip closed, the page again";
    ASSERT_NO_FATAL_FAILURE(closeTheFrameAndTheBag());
    still(30);

    // The Plain Coat's "compose" offers its two materials in the material
    // choice. The Ember Blade's gems are freed first (500 gold), then the
    // blade chosen again composes (800 gold): the coat's cell holds the
    // Guard Coat, the blade's is empty and the gold is 1300 less (first
    // given for both prices).
    const int gold = quorvel::g_userData->getGold() + 1000;
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "gain", "amount": 1000, "currency": "gold"})"));
    ASSERT_TRUE(answered([gold] { return quorvel::g_userData->getGold() == gold; })) << "the gold given";
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    const auto cell = [](int slot) { return quorvel::RoleBag::getInstance()->getPacksack()->getItemShow(slot); };
    // The bag's record in the cell, "" for none; "(not drawn)" when the cell
    // shows nothing of it.
    const auto cellName = [cell](int slot) {
        quorvel::PropItemDisplay* item = quorvel::g_userData->getPack1Items()->getItem(int16_t(slot));
        if (item == nullptr) return std::string();
        quorvel::ItemShow* show = cell(slot);
        return show != nullptr && show->getItemData() != nullptr ? item->name : std::string("(not drawn)");
    };
    ASSERT_TRUE(answered([cellName] { return bagShown() && cellName(6) == "Plain Coat"; })) << "the bag with the coat";
    still(30);
    play->tapAt(PlaySession::viewPointOf(cell(6)));
    ASSERT_TRUE(answered([] { return shownPopup() != nullptr && shownPopup()->getDetail()->composeBlock; }))
        << "the coat's popup with its recipe";
    still(30);
    qv_uiedit::UEComponent* composeCoat = popupAction(34);
    ASSERT_NE(composeCoat, nullptr) << "the coat's popup offers \"compose\"";
    play->tapAt(PlaySession::viewPointOf(composeCoat));
    const auto choice = [] { return dynamic_cast<quorvel::ComposeEquip*>(hudWindow()); };
    ASSERT_TRUE(answered([choice] { return choice() != nullptr && choice()->getCell(1) != nullptr; }))
        << "the material choice with two cells";
    still(30);
    shot("10p4-compose-equip");
    const auto chooseTheBlade = [this, choice](const char* what) {
        play->tapAt(PlaySession::viewPointOf(choice()->getCell(0)));
        ASSERT_TRUE(answered([] {
            return shownPopup() != nullptr && shownPopup()->getDetail()->name == "Ember Blade";
        })) << what << ": the blade's popup";
        still(20);
        qv_uiedit::UEComponent* select = popupAction(38);
        ASSERT_NE(select, nullptr) << what << ": the blade's popup offers its choice";
        play->tapAt(PlaySession::viewPointOf(select));
    };
    ASSERT_NO_FATAL_FAILURE(chooseTheBlade("first"));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the gems' price";
    ASSERT_EQ(popUpCommand(), "gemfree");
    still(20);
    shot("10p5-compose-gem-free");
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(answered([gold] { return quorvel::g_userData->getGold() == gold - 500; })) << "500 gold for the gems";
    ASSERT_NE(choice(), nullptr) << "the choice stays for the blade";
    ASSERT_NO_FATAL_FAILURE(chooseTheBlade("again"));
    ASSERT_TRUE(answered([cellName] { return cellName(6) == "Guard Coat" && frameWindow() == hudWindow(); }))
        << "the Guard Coat in the coat's cell, back in the bag";
    still(30);
    EXPECT_EQ(cellName(2), "") << "the blade went into the coat";
    EXPECT_EQ(quorvel::g_userData->getGold(), gold - 500 - 800) << "the composition's 800 gold";
    shot("10p6-composed");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // A gem's exchange: the Ruby that exchanges comes into cell 5 again; its
    // popup's "exchange" opens the exchange on the world's terms, counting
    // every ruby the bag holds. The target's slot opens the picker, whose
    // Topaz popup picks it; one ruby exchanged costs 80 gold, leaves the
    // cell one ruby less and puts a Topaz in the bag, and the window asked
    // again counts one ruby fewer.
    constexpr uint32_t kRuby = 5001, kTopaz = 5002;
    const auto held = [](uint32_t templateId) {
        return int(quorvel::g_userData->getPack1Items()->countByTemplateId(templateId));
    };
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "add", "new": 0,)"
                            R"( "items": [[5, 5001, 79, 3, "Ruby", 3, 3, 3, 2228224]]})"));
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("1"));
    ASSERT_TRUE(answered([cellName] { return bagShown() && cellName(5) == "Ruby"; })) << "the bag with the Ruby";
    still(30);
    const int rubiesBefore = held(kRuby), topazesBefore = held(kTopaz);
    const int goldBefore = quorvel::g_userData->getGold();
    play->tapAt(PlaySession::viewPointOf(cell(5)));
    ASSERT_TRUE(answered([] { return shownPopup() != nullptr && shownPopup()->getDetail()->name == "Ruby"; }))
        << "the Ruby's popup";
    still(30);
    // The exchange is the popup's own button, not one of its action row's.
    ASSERT_TRUE(shown(PlaySession::widget("but10", shownPopup()))) << "the popup offers \"exchange\"";
    ASSERT_TRUE(play->tap("but10", shownPopup()));
    const auto exchangeWindow = [] {
        quorvel::ItemExchange* w = quorvel::ItemExchange::getInstance();
        return w != nullptr && w->getInfo() != nullptr && hudWindow() == w ? w : nullptr;
    };
    ASSERT_TRUE(answered([exchangeWindow] { return exchangeWindow() != nullptr; })) << "the exchange's terms";
    EXPECT_EQ(exchangeWindow()->getInfo()->sourceGem.count, rubiesBefore) << "the bag's rubies";
    EXPECT_EQ(exchangeWindow()->getInfo()->targets.at(0).count, topazesBefore) << "and its topazes";
    still(30);
    shot("10p8-gem-exchange");
    ASSERT_NO_FATAL_FAILURE(pickTheTopaz(exchangeWindow(), "baoshi2",
                                         [] { return quorvel::ItemExchangeGemSelect::getInstance(); },
                                         "10p9-gem-picker"));
    ASSERT_TRUE(play->tap("hc", exchangeWindow())) << "Exchange";
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::gems::kExchange)) << "the exchange asked";
    ASSERT_TRUE(answered([exchangeWindow, rubiesBefore] {
        return exchangeWindow() != nullptr && exchangeWindow()->getInfo()->sourceGem.count == rubiesBefore - 1;
    })) << "the terms again, a ruby fewer";
    EXPECT_EQ(exchangeWindow()->getInfo()->targets.at(0).count, topazesBefore + 1) << "and a Topaz more";
    EXPECT_EQ(held(kRuby), rubiesBefore - 1) << "the bag a ruby fewer";
    EXPECT_EQ(held(kTopaz), topazesBefore + 1) << "and a Topaz more";
    const quorvel::PropItemDisplay* rubyCell = quorvel::g_userData->getPack1Items()->getItem(5);
    ASSERT_NE(rubyCell, nullptr) << "the Ruby's cell";
    EXPECT_EQ(rubyCell->count, 2) << "taken from the Ruby's cell";
    EXPECT_EQ(quorvel::g_userData->getGold(), goldBefore - 80) << "80 gold a ruby";
    still(30);
    shot("10p10-gem-exchanged");
    // The bag shows what the exchange left: the gold and the Ruby's count.
    ASSERT_NO_FATAL_FAILURE(
        closeToTheBag(exchangeWindow(), [] { return quorvel::ItemExchange::getInstance(); }, goldBefore - 80));
    still(30);
    shot("10p11-gem-exchange-bag");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // The worn vest's sockets, none open: the next costs 800 gold and one of
    // the two Socket Drills. On the inlay tab its first socket touched opens
    // (the gold given first); the inlay page counts it open, and the sockets
    // tab again agrees: one open, a drill and 800 gold less.
    const int goldForSockets = quorvel::g_userData->getGold() + 1000;
    ASSERT_TRUE(pushAndHold(R"({"do": "world", "op": "gain", "amount": 1000, "currency": "gold"})"));
    ASSERT_TRUE(answered([goldForSockets] { return quorvel::g_userData->getGold() == goldForSockets; }))
        << "the gold given";
    ASSERT_NO_FATAL_FAILURE(enhanceTheVest());
    ASSERT_TRUE(answered([] { return quorvel::ItemMenuUI::getInstance() != nullptr; })) << "the frame";
    still(20);
    const auto page = [](auto* kind) {
        quorvel::ItemMenuUI* frame = quorvel::ItemMenuUI::getInstance();
        return frame != nullptr ? dynamic_cast<decltype(kind)>(frame->getCurrentPage()) : nullptr;
    };
    const auto sockets = [page] { return page(static_cast<quorvel::ItemPunched*>(nullptr)); };
    const auto inlay = [page] { return page(static_cast<quorvel::ItemSet*>(nullptr)); };
    const auto label = [](sg2d::SGNode* in, const char* name) {
        auto* l = dynamic_cast<ui::UEPLabel*>(PlaySession::widget(name, in));
        return l != nullptr ? l->getText() : std::string("(none)");
    };
    ASSERT_TRUE(play->tap("punchedbutton", quorvel::ItemMenuUI::getInstance())) << "the sockets tab";
    ASSERT_TRUE(answered([sockets] { return sockets() != nullptr && sockets()->getMaterials() != nullptr; }))
        << "the vest's punch terms";
    EXPECT_EQ(sockets()->getMaterials()->openSockets, 0);
    EXPECT_EQ(label(sockets()->getSurface(), "shuliang"), "2/1") << "two drills, one a socket";
    EXPECT_EQ(label(sockets()->getSurface(), "qian"), "800");
    EXPECT_EQ(label(sockets()->getSurface(), "jinbi3"), std::to_string(goldForSockets));
    still(30);
    shot("10p12-sockets");
    ASSERT_TRUE(play->tap("setbutton", quorvel::ItemMenuUI::getInstance())) << "the inlay tab";
    ASSERT_TRUE(answered([inlay] { return inlay() != nullptr && inlay()->getMaterials() != nullptr; }))
        << "the vest's inlay";
    EXPECT_EQ(inlay()->getMaterials()->openSockets, 0);
    // The gems to set are the bag's, as the exchange left them, in the
    // order of their cells (the Topaz went into the blade's).
    std::string offered;
    for (const quorvel::PropItemDisplay* gem : inlay()->getMaterials()->candidateGems) {
        offered += gem->name + " " + std::to_string(gem->count) + ";";
    }
    EXPECT_EQ(offered, "Topaz " + std::to_string(held(kTopaz)) + ";Ruby " + std::to_string(held(kRuby)) + ";");
    ASSERT_TRUE(play->tap("eq1", inlay()->getSurface())) << "the first socket";
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::gems::kOpenSockets)) << "the socket's opening asked";
    ASSERT_TRUE(answered([inlay] { return inlay()->getMaterials()->openSockets == 1; })) << "one socket open";
    EXPECT_EQ(quorvel::g_userData->getGold(), goldForSockets - 800) << "800 gold the socket";
    EXPECT_EQ(label(inlay()->getSurface(), "jinbi3"), std::to_string(goldForSockets - 800));
    still(30);
    shot("10p13-inlay-opened");
    ASSERT_TRUE(play->tap("punchedbutton", quorvel::ItemMenuUI::getInstance())) << "the sockets tab again";
    ASSERT_TRUE(answered([sockets] { return sockets() != nullptr && sockets()->getMaterials() != nullptr; }))
        << "the punch terms again";
    EXPECT_EQ(sockets()->getMaterials()->openSockets, 1) << "the socket opened on the inlay page";
    EXPECT_EQ(label(sockets()->getSurface(), "shuliang"), "1/1") << "a drill spent";
    EXPECT_EQ(label(sockets()->getSurface(), "jinbi3"), std::to_string(goldForSockets - 800));
    still(30);
    shot("10p14-sockets-after");
    ASSERT_NO_FATAL_FAILURE(closeTheFrameAndTheBag());

    // The Ruby's conversion played out: the exchange's rubies still in cell
    // 5, its popup's "convert" opens the conversion; the target's slot
    // opens the picker, whose Topaz popup picks it. One ruby converted
    // costs 150 gold and two Gem dust, leaves the cell one ruby less and
    // puts the Topaz on the bag's stack, and the terms asked again agree.
    constexpr int kConvertGold = 150, kDustEach = 2;
    const int rubiesHeld = held(kRuby), topazesHeld = held(kTopaz);
    const int goldHeld = quorvel::g_userData->getGold();
    ASSERT_NO_FATAL_FAILURE(bagItemAction("6", int(quorvel::ItemAction::kGemConvert), "the Ruby"));
    const auto conversion = [] {
        quorvel::ItemChange* w = quorvel::ItemChange::getInstance();
        return w != nullptr && w->getInfo() != nullptr && hudWindow() == w ? w : nullptr;
    };
    ASSERT_TRUE(answered([conversion] { return conversion() != nullptr; })) << "the conversion's terms";
    EXPECT_EQ(conversion()->getInfo()->sourceGem->count, rubiesHeld) << "the bag's rubies";
    const int dustHeld = conversion()->getInfo()->material->count;
    ASSERT_NO_FATAL_FAILURE(pickTheTopaz(conversion(), "baoshi3", [] { return quorvel::ItemGemSelect::getInstance(); },
                                         "10p15-convert-picker"));
    EXPECT_EQ(label(conversion()->getSurface(), "feiyong1"), std::to_string(kConvertGold));
    ASSERT_TRUE(play->tap("hc", conversion())) << "Convert";
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::gems::kChange)) << "the conversion asked";
    ASSERT_TRUE(answered([conversion, rubiesHeld] {
        return conversion() != nullptr && conversion()->getInfo()->sourceGem->count == rubiesHeld - 1;
    })) << "the terms again, a ruby fewer";
    EXPECT_EQ(conversion()->getInfo()->material->count, dustHeld - kDustEach) << "two Gem dust spent";
    EXPECT_EQ(held(kRuby), rubiesHeld - 1) << "the bag a ruby fewer";
    EXPECT_EQ(held(kTopaz), topazesHeld + 1) << "and a Topaz more";
    EXPECT_EQ(quorvel::g_userData->getGold(), goldHeld - kConvertGold) << "150 gold a ruby";
    still(30);
    shot("10p16-gem-converted");
    ASSERT_NO_FATAL_FAILURE(
        closeToTheBag(conversion(), [] { return quorvel::ItemChange::getInstance(); }, goldHeld - kConvertGold));
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the bag frame"));

    // A gem set and taken out again from the vest's inlay page: the Ruby's
    // popup in the page's gem panel inlays it into the open socket, and the
    // page shows it set, the bag a ruby fewer; the set Ruby's popup takes it
    // out whole for 300 gold after its question, and the page shows the
    // socket empty again, the bag the ruby back.
    constexpr int kWholeGold = 300;
    const int rubiesAtInlay = held(kRuby), goldAtInlay = quorvel::g_userData->getGold();
    ASSERT_NO_FATAL_FAILURE(enhanceTheVest());
    ASSERT_TRUE(answered([] { return quorvel::ItemMenuUI::getInstance() != nullptr; })) << "the frame";
    ASSERT_TRUE(play->tap("setbutton", quorvel::ItemMenuUI::getInstance())) << "the inlay tab";
    ASSERT_TRUE(answered([inlay] { return inlay() != nullptr && inlay()->getMaterials() != nullptr; }))
        << "the vest's inlay";
    ASSERT_EQ(inlay()->getMaterials()->openSockets, 1);
    ASSERT_TRUE(inlay()->getMaterials()->inlaidGems.empty());
    still(20);
    quorvel::Packsack* panel = inlay()->getGemPanel();
    ASSERT_NE(panel, nullptr);
    int rubyIcon = -1;
    for (int i = 0; i < 16 && rubyIcon < 0; ++i) {
        if (panel->getItem(i) != nullptr && panel->getItem(i)->templateId == kRuby) rubyIcon = i;
    }
    ASSERT_GE(rubyIcon, 0) << "the panel offers the Ruby";
    play->tapAt(PlaySession::viewPointOf(panel->getItemShow(rubyIcon)));
    ASSERT_TRUE(answered([] { return shownPopup() != nullptr; })) << "the bag Ruby's popup";
    qv_uiedit::UEComponent* set = popupAction(int(quorvel::ItemAction::kInlay));
    ASSERT_NE(set, nullptr) << "the popup offers the inlay";
    play->tapAt(PlaySession::viewPointOf(set));
    ASSERT_TRUE(answered([inlay] {
        return inlay() != nullptr && inlay()->getMaterials() != nullptr && inlay()->getMaterials()->inlaidGems.size() == 1 &&
               hudWindow() == quorvel::ItemMenuUI::getInstance();
    })) << "the page asked again shows the Ruby set";
    EXPECT_EQ(inlay()->getMaterials()->inlaidGems[0].gem->name, "Ruby");
    EXPECT_EQ(held(kRuby), rubiesAtInlay - 1) << "the bag a ruby fewer";
    still(30);
    shot("10p17-gem-set");
    ASSERT_TRUE(play->tap("eq1", inlay()->getSurface())) << "the set Ruby";
    ASSERT_TRUE(answered([] { return shownPopup() != nullptr; })) << "the set Ruby's popup";
    qv_uiedit::UEComponent* whole = popupAction(int(quorvel::ItemAction::kUnsocket));
    ASSERT_NE(whole, nullptr) << "the popup offers to take it out whole";
    play->tapAt(PlaySession::viewPointOf(whole));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the price asked";
    ASSERT_EQ(popUpCommand(), "perfectDismount");
    still(20);
    shot("10p18-gem-out-whole");
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(answered([inlay, goldAtInlay] {
        return inlay() != nullptr && inlay()->getMaterials() != nullptr && inlay()->getMaterials()->inlaidGems.empty() &&
               hudWindow() == quorvel::ItemMenuUI::getInstance() && quorvel::g_userData->getGold() == goldAtInlay - kWholeGold;
    })) << "the page asked again shows the socket empty, 300 gold less";
    EXPECT_EQ(held(kRuby), rubiesAtInlay) << "the ruby back in the bag";
    EXPECT_EQ(label(inlay()->getSurface(), "jinbi3"), std::to_string(goldAtInlay - kWholeGold));
    still(30);
    shot("10p19-gem-out");
    ASSERT_NO_FATAL_FAILURE(closeTheFrameAndTheBag());
}

}  // namespace
