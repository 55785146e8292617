// The item popup in the game scene: what each creation sends and waits for,
// the touch guard, the cached detail, the buttons of a source, the actions,
// the replies, and the rules that keep one popup from acting on another's
// answer.
#include "game/features/items/ItemDetail.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
#include "game/core/PublicConst.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/NumInput.h"
#include "game/ui/ItemLinkTarget.h"
#include "game/ui/hud/FastShow.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "support/qv/TestPackWriter.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/skills/SkillsTestSupport.h"

namespace {

using itemstest::Body;
using itemstest::DetailBody;
using quorvel::ItemDetail;
using quorvel::PropItemDisplay;
using quorvel::UnitId;

// Each test makes a popup with one of ItemDetail's creation functions, puts it on the HUD stack
// with show(), plays the server's replies with detail() or deliver(), and then checks the packets
// sent, the buttons, notices, boxes or windows. The two lists hold a reference to the records and
// popups, so both can be asked after the game has dropped them. forget() comes before a step whose
// packets are checked, so that older ones do not count. Clicks on the popup that should have an
// effect come after the half-second touch guard.
class ItemDetailTest : public itemstest::ItemsTest {
protected:
    void TearDown() override {
        // The references taken by show() and record() are given back while the base class's scene
        // still stands. Clearing the lists keeps them from being released twice.
        for (ItemDetail* p : held) p->release();
        held.clear();
        for (PropItemDisplay* r : records) r->release();
        records.clear();
        itemstest::ItemsTest::TearDown();
    }
    // Builds a bag record with defaults that suit an enhanceable piece of equipment: kind 1, level
    // 5. The reference from new belongs to the records list, so callers never release the result.
    PropItemDisplay* record(uint16_t slot, uint8_t kind = 1, uint32_t flags = 0, uint16_t count = 1,
                            uint8_t level = 5) {
        auto* r = new PropItemDisplay();
        r->slot = slot;
        // The unit id follows from the slot, so records in different slots stay distinct in the
        // packets: slot 5 gives unit(0x45), slot 0x21 gives unit(0x61).
        r->unitId = std::make_unique<UnitId>(unit(uint8_t(0x40 + slot)));
        r->kind = kind;
        r->flags = flags;
        r->count = count;
        r->kindDetail = level;
        r->iconId = 12;
        r->quality = 3;
        r->name = "Iron Sword";
        // Template 501 is 0x1f5. In the NPC shop packets it appears as eight little-endian bytes,
        // f501000000000000.
        r->templateId = 501;
        records.push_back(r);
        return r;
    }
    // Held by the test too, so a closed popup can still be asked.
    ItemDetail* show(ItemDetail* p) {
        p->retain();
        held.push_back(p);
        hudStack()->addMenu(p, 0);
        frame();
        return p;
    }
    void detail(uint16_t type, const DetailBody& d = DetailBody()) { deliver(type, d.build()); }
    // The scan runs to the end, so the latest packet of the type wins. An empty result means that
    // none was sent, or that its body was empty.
    std::string lastBody(uint16_t type) {
        std::string body;
        for (const worldtest::Sent& s : sent(1)) {
            if (s.type == type) body = s.body;
        }
        return body;
    }
    // Hands the popup an action as a link or a box would send it, without a source component, so
    // no real box has to be clicked.
    void answer(ItemDetail* p, const std::string& command, int value = 0) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        p->actionPerformed(nullptr, &event);
    }
    // Null unless the topmost menu is a number keypad, so it also serves to check that none was
    // opened.
    quorvel::NumInput* keypad() { return dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu()); }
    void pressOk() {
        runSeconds(0.5);
        quorvel::PopUpUI* box = shownPopUp();
        // A failed assertion leaves only this helper; the calling test goes on and fails at its
        // own checks.
        ASSERT_NE(box, nullptr);
        box->onComponentClicked("but1", box->getOkButton());
        frame();
    }
    // Closing, or no longer on the HUD's stack.
    bool gone(ItemDetail* p) {
        // This reads the popup even when the stack has already let go of it, which works only for
        // popups that show() retained.
        if (p->isClosing()) return true;
        for (quorvel::MenuController* m = hudStack()->getCurrentMenu(); m != nullptr; m = m->getPreviousMenu()) {
            if (m == p) return false;
        }
        return true;
    }

    // Every entry in these two lists stands for one reference that TearDown releases.
    std::vector<PropItemDisplay*> records;
    std::vector<ItemDetail*> held;
};

// What each creation sends and the reply it then listens to.
TEST_F(ItemDetailTest, EachCreationSendsItsRequestAndListensForItsReply) {
    ASSERT_TRUE(enter());
    PropItemDisplay* item = record(0x21);
    const UnitId npc = unit(0xe1);
    const UnitId other = unit(0xe2);
    const std::string itemId = idHex(*item->unitId);
    // The popup comes from a function and not from a ready pointer, because creating it already
    // sends the request. It has to be made inside the loop, after forget().
    struct Row {
        const char* name;
        std::function<ItemDetail*()> make;
        uint16_t type;
        std::string body;
        uint16_t reply;
    };
    // Bodies are hex with the low byte first: slot 0x21 is "2100" and the gem id 0x0a0b0131 is
    // "31010b0a". The first three rows ask about the same item with the same body; only the packet
    // type tells bag, worn and fashion apart.
    const std::vector<Row> rows = {
        {"own item in the bag", [&] { return ItemDetail::createForOwnItem(item, 2, 1, 0); }, 0x2509,
         "2100" + itemId, 0x250a},
        {"own item worn", [&] { return ItemDetail::createForOwnItem(item, 1, 0, 0); }, 0x2808, "2100" + itemId, 0x2809},
        {"own fashion item", [&] { return ItemDetail::createForOwnItem(item, 2, 1, 1); }, 0x6807, "2100" + itemId,
         0x6808},
        {"gift-pack item", [&] { return ItemDetail::createForGiftPackItem(4, other); }, 0x2509,
         "0400" + idHex(other), 0x250a},
        {"gem", [] { return ItemDetail::createWithGemDetail(0x0a0b0131u); }, 0x5f04, "31010b0a", 0x5f05},
        {"goods", [] { return ItemDetail::createWithGoodsDetail(0x0a0b0131u); }, 0x2b50, "31010b0a", 0x2b51},
        {"first top-up", [] { return ItemDetail::createWithFirstRechargeDetail(7); }, 0x7605, "07000000", 0x7606},
        {"cash shop goods", [] { return ItemDetail::createForShopGoods(9, 2, 3); }, 0x4e04, "09000000", 0x4e05},
        {"NPC shop template goods", [&] { return ItemDetail::createForNpcShopGoods(npc, item, 0, 6, 1); }, 0x260b,
         idHex(npc) + "00" + "f501000000000000" + "01", 0x260c},
        {"depot item", [&] { return ItemDetail::createForDepotItem(npc, item, 10, 0); }, 0x2907,
         idHex(npc) + "2100" + itemId, 0x2908},
        {"world item", [&] { return ItemDetail::createForWorldItem(other, 1, 3, 0); }, 0x2510, idHex(other), 0x2511},
        {"compose target", [] { return ItemDetail::createForComposeTarget(6); }, 0x5f28, "06000000", 0x5f29},
        {"compose material", [] { return ItemDetail::createForComposeMaterial(8); }, 0x5f2a, "08000000", 0x5f2b},
        {"gem inlay", [&] { return ItemDetail::createForGemInlay(1, 21, 2, other, 3, nullptr); }, 0x580c,
         "02" + idHex(other) + "03000000", 0x580f},
        {"chat link", [&] { return ItemDetail::createForChatLink(5, other); }, 0x4409, "05000000" + idHex(other),
         0x440a},
        {"reward", [] { return ItemDetail::createForRewardItem(1, 2); }, 0x5306, "01000000" "02000000", 0x5307},
        {"goods without its id", [] { return ItemDetail::createWithGoodsDetailNoId(3); }, 0x2b50, "03000000", 0x2b51},
        {"exchange gem", [] { return ItemDetail::createForExchangeGemSelect(5, 2, 0); }, 0x5f30, "05000000" "02",
         0x5f31},
        {"mystery shop", [] { return ItemDetail::createForMysteryShop(6, 0); }, 0x7b06, "06000000", 0x7b07},
        {"mission reward", [&] { return ItemDetail::createForMissionReward(7, other, nullptr, 0); }, 0x2b1c,
         "07000000" + idHex(other), 0x2b1d},
        {"mail item", [&] { return ItemDetail::createForMailItem(npc, other, 0); }, 0x2b18, idHex(npc) + idHex(other),
         0x2b19},
        {"under-city reward", [] { return ItemDetail::createForUnderCityReward(3); }, 0x4318, "03", 0x4319},
        {"pick-up settings", [] { return ItemDetail::createForPickupSettings(9); }, 0x5914, "09000000", 0x5915},
        {"robot challenge", [] { return ItemDetail::createForPKRobotChallenge(4); }, 0x434f, "04", 0x670d},
        {"soul stone", [] { return ItemDetail::createForSoulStone(2); }, 0x670c, "02000000", 0x670d},
        {"activity reward", [] { return ItemDetail::createForActivityReward(1); }, 0x5409, "01000000", 0x540a},
        {"roulette", [] { return ItemDetail::createForRouletteReward(1); }, 0x6d04, "01000000", 0x6d05},
        {"wish", [] { return ItemDetail::createWithWishItemDetail(1); }, 0x7805, "01000000", 0x7806},
        {"activity entry", [] { return ItemDetail::createForActivityEntry(1, 2); }, 0x3c09, "01000000" "02000000",
         0x3c0a},
    };
    for (const Row& row : rows) {
        forget();
        ItemDetail* p = show(row.make());
        EXPECT_EQ(lastBody(row.type), row.body) << row.name;
        const auto& types = p->getListenedTypes();
        // The reply is searched for and not expected at an index, since the shared results stand
        // in front of it.
        EXPECT_NE(std::find(types.begin(), types.end(), row.reply), types.end()) << row.name;
        // The take-off result is one of the shared types, so while a popup is open somebody must
        // be registered for it.
        EXPECT_EQ(quorvel::SendHandler::listenerCount(0x2805) > 0, true);
        p->close();
        frame();
    }
    // Every popup also hears the 26 shared results, first and in order.
    ItemDetail* p = show(ItemDetail::createWithGemDetail(1));
    // The size is asserted first because the next checks read entries 0 and 25 directly.
    ASSERT_GE(p->getListenedTypes().size(), 26u);
    EXPECT_EQ(p->getListenedTypes()[0], 0x2803);
    EXPECT_EQ(p->getListenedTypes()[25], 0x7101);
}

TEST_F(ItemDetailTest, ATapInTheFirstHalfSecondIsIgnored) {
    ASSERT_TRUE(enter());
    ItemDetail* p = show(ItemDetail::createForOwnItem(record(1), 2, 1, 0));
    detail(0x250a);
    ASSERT_NE(p->getSurface(), nullptr);
    qv_uiedit::UEComponent* close = p->getSurface()->findComponent("close");
    EXPECT_TRUE(p->isTouchGuarded());
    // The detail has arrived and the button exists, so only the guard can be the reason that this
    // click does nothing.
    p->onComponentClicked("close", close);
    EXPECT_FALSE(p->isClosing());
    // 0.6 seconds is just past the guard, and the same click on the same component now closes the
    // popup.
    runSeconds(0.6);
    EXPECT_FALSE(p->isTouchGuarded());
    p->onComponentClicked("close", close);
    EXPECT_TRUE(gone(p));
}

TEST_F(ItemDetailTest, ACachedDetailDrawsAtOnceAndIsStillReplaced) {
    ASSERT_TRUE(enter());
    PropItemDisplay* item = record(2, 1, 0x4);
    show(ItemDetail::createForOwnItem(item, 2, 1, 0));
    detail(0x250a);
    ASSERT_NE(item->getDetail(), nullptr) << "a bag detail sticks to its record";
    quorvel::PropItemDetailInfoReponse* cached = item->getDetail();

    forget();
    // The same record is passed again. The detail stored on it lets the popup draw before any
    // reply comes.
    ItemDetail* again = show(ItemDetail::createForOwnItem(item, 2, 1, 0));
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->isBuiltFromCache());
    // The same object, not an equal copy.
    EXPECT_EQ(again->getDetail(), cached);
    // A cached detail draws the description only. The action buttons wait for the real reply, as
    // the last check of this test shows.
    EXPECT_EQ(again->getActionButton(0), nullptr);
    EXPECT_FALSE(lastBody(0x2509).empty()) << "it still asks";
    DetailBody fresh;
    fresh.name = "Fresh Sword";
    // The reply replaces the cached detail with a new object, and the buttons are built with it.
    detail(0x250a, fresh);
    EXPECT_NE(again->getDetail(), cached);
    EXPECT_EQ(again->getDetail()->name, "Fresh Sword");
    EXPECT_NE(again->getActionButton(0), nullptr);
}

TEST_F(ItemDetailTest, AnOpenerIgnoresTheDetailOfThePopupItOpened) {
    ASSERT_TRUE(enter());
    ItemDetail* opener = show(ItemDetail::createWithGemDetail(1));
    detail(0x5f05);
    ASSERT_EQ(opener->getDetail()->name, "Iron Sword");
    // A link inside the popup's text, here with the value 77, opens a second popup on top of the
    // first.
    answer(opener, "tspitem", 77);
    frame();
    auto* child = dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child, opener);
    EXPECT_FALSE(opener->acceptsDetails());
    DetailBody linked;
    linked.name = "Linked Gem";
    // Both popups are registered for 0x5f05, so this one delivery reaches both. The opener has to
    // turn it away itself, or its own item would be overwritten by the linked one.
    detail(0x5f05, linked);
    EXPECT_EQ(child->getDetail()->name, "Linked Gem");
    EXPECT_EQ(opener->getDetail()->name, "Iron Sword");
}

TEST_F(ItemDetailTest, ButtonsFollowTheSourceAndRebuildClean) {
    ASSERT_TRUE(enter());
    // Source 0: no buttons.
    ItemDetail* none = show(ItemDetail::createWithGemDetail(1));
    detail(0x5f05);
    EXPECT_EQ(none->getButtonCount(), 0);
    none->close();
    frame();

    // Source 1 with a level-5 equipment: take off and enhance (41-43 not offered).
    ItemDetail* worn = show(ItemDetail::createForOwnItem(record(3), 1, 0, 0));
    detail(0x2809);
    EXPECT_EQ(worn->getButtonCount(), 2);
    worn->close();
    frame();

    // Source 4 (mail) without flag 0x10: one inert button at "but1"'s x.
    ItemDetail* mail = show(ItemDetail::createForOwnItem(record(4, 2, 0), 4, 1, 0));
    detail(0x250a);
    ASSERT_EQ(mail->getButtonCount(), 1);
    // An inert action still gets a button, unlike one that is not offered, which gets none.
    EXPECT_EQ(mail->getActionState(quorvel::ItemAction::kMailAttach), ItemDetail::kInert);
    qv::UICompoment* only = mail->getActionButton(0);
    ASSERT_NE(only, nullptr);
    // The layout's "but1" serves as the pattern for the place of generated buttons; with anchor x
    // 0 its position is the left edge.
    qv_uiedit::UEComponent* templateButton = mail->getSurface()->findComponent("but1");
    EXPECT_FLOAT_EQ(only->getPositionX(), templateButton->getPositionX());
    EXPECT_FLOAT_EQ(only->getAnchorPoint().x, 0);
    // The guard has to run out first. Otherwise the silence after the click would come from the
    // guard and not from the inert state.
    runSeconds(0.6);
    forget();
    mail->onComponentClicked("but0", dynamic_cast<qv_uiedit::UEComponent*>(only));
    EXPECT_TRUE(sent().empty()) << "an inert button does nothing";
    mail->close();
    frame();

    // Source 2, equipment with use and sell flags, two of them: 1, 2, 5 and
    // then the discard art button; three generated buttons take two rows.
    PropItemDisplay* bag = record(5, 1, 0x4, 2);
    // The tests that discard an item set this flag on its record first.
    bag->tradable = true;
    ItemDetail* p = show(ItemDetail::createForOwnItem(bag, 2, 1, 0));
    detail(0x250a);
    // Discard is not in this count. It uses the layout's "but2" and not a generated button.
    EXPECT_EQ(p->getButtonCount(), 3);
    qv::UICompoment* first = p->getActionButton(0);
    qv::UICompoment* third = p->getActionButton(2);
    ASSERT_TRUE(first && third);
    // The third generated button starts the second row, and a greater y is further down.
    EXPECT_GT(third->getPositionY(), first->getPositionY());
    EXPECT_TRUE(p->getSurface()->findComponent("but2")->isVisible()) << "discard has art of its own";
    // The tag on the layout's button holds the action id, which ties this piece of art to
    // discarding.
    EXPECT_EQ(p->getSurface()->findComponent("but2")->getUserTag(), int(quorvel::ItemAction::kDiscard));
    detail(0x250a);
    EXPECT_EQ(p->getButtonCount(), 3);
    int generated = 0;
    // Ten tags are looked through although three are expected, so a leftover button with a higher
    // tag would be counted too.
    for (int tag = ItemDetail::kButtonTagBase; tag < ItemDetail::kButtonTagBase + 10; ++tag) {
        generated += p->getSurface()->findComponent("tz1")->getChildByTag(tag) != nullptr;
    }
    EXPECT_EQ(generated, 3) << "a rebuild removes the buttons it made before";
}

TEST_F(ItemDetailTest, ActionStatesFollowFlagsKindsAndModes) {
    ASSERT_TRUE(enter());
    // State 0 is offered, 1 is inert and 2 is not offered. Rows mostly come in pairs that differ
    // in one input, such as enhancing at level 10 (offered) and 11 (not), or use with flag 0x4 and
    // without it. Ids without a rule of their own, 0 and 53, come out as 0.
    struct Case {
        const char* name;
        int action;
        uint8_t kind;
        uint32_t flags;
        uint8_t level;
        uint8_t state;
    } cases[] = {
        {"put on equipment", 1, 1, 0, 5, 0},        {"put on a potion", 1, 2, 0, 5, 2},
        {"enhance level 10", 2, 1, 0, 10, 0},       {"enhance level 11", 2, 1, 0, 11, 2},
        {"use with 0x4", 5, 2, 0x4, 1, 0},          {"use without", 5, 2, 0, 1, 2},
        {"mail 0x10", 12, 2, 0x10, 1, 0},           {"mail without", 12, 2, 0, 1, 1},
        {"sell 0x20", 15, 2, 0x20, 1, 0},           {"depot kind 5", 29, 5, 0, 1, 1},
        {"quick slot kind 2", 30, 2, 0, 1, 0},      {"quick slot kind 1", 30, 1, 0, 1, 2},
        {"engrave", 43, 1, 0x10000, 1, 0},          {"engrave not equipment", 43, 2, 0x10000, 1, 2},
        {"convert 0x20000", 44, 2, 0x20000, 1, 0},  {"compose target blocked", 47, 1, 0x100000, 1, 2},
        {"none above 52", 53, 1, 0, 1, 0},          {"zero", 0, 1, 0, 1, 0},
        {"dungeon without one", 48, 1, 0, 1, 2},    {"owned compose without id", 50, 1, 0, 1, 2},
    };
    for (const Case& c : cases) {
        // The popup is neither shown nor given a detail; the record and the source are enough for
        // the state rules.
        ItemDetail* p = ItemDetail::createForItem(record(6, c.kind, c.flags, 1, c.level), 2);
        EXPECT_EQ(p->getActionState(c.action), c.state) << c.name;
    }
    ItemDetail* modes = ItemDetail::createForItem(record(7), 3);
    // The mode selects among the shop tab actions: in mode 1 the first tab's action is offered and
    // the third's is not.
    modes->setMode(1);
    EXPECT_EQ(modes->getActionState(quorvel::ItemAction::kShopTabOne), 0);
    EXPECT_EQ(modes->getActionState(quorvel::ItemAction::kShopTabThree), 2);
}

TEST_F(ItemDetailTest, AnUnknownActionWarnsInRed) {
    ASSERT_TRUE(enter());
    ItemDetail* p = show(ItemDetail::createForItem(record(8), 2));
    // One past the last id has no row in the action table, so the popup answers with a notice and
    // runs nothing.
    p->doAction(ItemDetail::kLastAction + 1);
    EXPECT_NE(noticeText().find("t0/72"), std::string::npos);
}

TEST_F(ItemDetailTest, DiscardingFiveAsksACountAndSendsTheThreeConfirmed) {
    ASSERT_TRUE(enter());
    PropItemDisplay* stack = record(9, 2, 0, 5);
    stack->tradable = true;
    ItemDetail* p = show(ItemDetail::createForOwnItem(stack, 2, 1, 0));
    detail(0x250a);
    p->doAction(quorvel::ItemAction::kDiscard);
    frame();
    quorvel::NumInput* k = keypad();
    ASSERT_NE(k, nullptr);
    // The keypad is limited to the stack's size and starts at the whole stack.
    EXPECT_EQ(k->getMaxValue(), 5);
    EXPECT_EQ(k->getValue(), 5);
    // The answer goes straight to the popup in place of typed digits. A count of 3 asks for
    // confirmation first and sends nothing yet.
    p->onNumInput(3, 3);
    EXPECT_NE(popUpText().find("3t0/85"), std::string::npos) << popUpText();
    forget();
    pressOk();
    // Slot 9 as "0900", the unit id, then the confirmed count 3 as "0300" and not the stack's 5.
    EXPECT_EQ(lastBody(0x2505), "0900" + idHex(*stack->unitId) + "0300");

    // A single item goes straight to the box with count 1.
    PropItemDisplay* one = record(10, 2, 0, 1);
    one->tradable = true;
    // Made without a detail request, which shows that discarding needs only the record.
    ItemDetail* q = show(ItemDetail::createForItem(one, 2));
    q->doAction(quorvel::ItemAction::kDiscard);
    forget();
    pressOk();
    EXPECT_EQ(lastBody(0x2505), "0a00" + idHex(*one->unitId) + "0100");
}

TEST_F(ItemDetailTest, BuyingFromTheNpcAtOnceOrUpToAThousand) {
    ASSERT_TRUE(enter());
    const UnitId npc = unit(0xe1);
    PropItemDisplay* single = record(11, 2);
    // This value on the goods makes the purchase immediate with count 1. The second record leaves
    // it unset, and there the keypad asks for a count.
    single->carried14 = 1;
    ItemDetail* p = show(ItemDetail::createForNpcShopGoods(npc, single, 0, 6, 0));
    detail(0x260c);
    forget();
    p->doAction(quorvel::ItemAction::kBuyFromNpc);
    // The NPC's id, the template id in eight bytes and the count 1 in two.
    EXPECT_EQ(lastBody(0x2602), idHex(npc) + "f501000000000000" + "0100");

    ItemDetail* q = show(ItemDetail::createForNpcShopGoods(npc, record(12, 2), 0, 6, 0));
    detail(0x260c);
    q->doAction(quorvel::ItemAction::kBuyFromNpc);
    frame();
    ASSERT_NE(keypad(), nullptr);
    EXPECT_EQ(keypad()->getMaxValue(), 1000);
}

TEST_F(ItemDetailTest, SupplyDungeonAndKeypadRules) {
    ASSERT_TRUE(enter());
    quorvel::ItemSupplyOrder order;
    // With no pieces on order there is nothing to hand over, so the action ends in a notice and no
    // keypad opens.
    order.orderCount = 0;
    ItemDetail* supply = show(ItemDetail::createForSupplyOrderItem(unit(0xe1), unit(0xe2), 7, order, nullptr, 16));
    supply->doAction(quorvel::ItemAction::kSupplyDeliver);
    EXPECT_NE(noticeText().find("t6/139"), std::string::npos);
    EXPECT_EQ(keypad(), nullptr);

    ItemDetail* compose = show(ItemDetail::createForComposeTarget(1));
    // A compose target's reply carries one more byte after the ordinary detail. Here it is 0,
    // meaning no dungeon, which the popup keeps as type 255 and which takes the enter action off
    // the list.
    deliver(0x5f29, DetailBody().build().append(Body().u8(0)));
    EXPECT_EQ(compose->getDungeonType(), 255);
    EXPECT_EQ(compose->getActionState(quorvel::ItemAction::kEnterDungeon), ItemDetail::kNotOffered);

    ItemDetail* headless = ItemDetail::createForItem(record(13), 2);
    // Added without show(), so the test holds no reference of its own. That is why isClosing() is
    // read before the frame that may free the popup.
    hudStack()->addMenu(headless, 0);
    headless->onNumInput(0, 3);
    EXPECT_TRUE(headless->isClosing());
    frame();
    ItemDetail* shown = show(ItemDetail::createForOwnItem(record(14), 2, 1, 0));
    // The same zero count leaves a popup made for an own item open, while the one made by
    // createForItem above closes.
    shown->onNumInput(0, 3);
    EXPECT_FALSE(shown->isClosing());
}

TEST_F(ItemDetailTest, TwGroupBBoxesMultiplyIn64Bits) {
    ASSERT_TRUE(enter());
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    const int16_t savedChannel = constants->getChannelId();
    constants->setChannelId(1170);
    PropItemDisplay* goods = record(15, 2);
    ItemDetail* p = show(ItemDetail::createForNpcShopGoods(unit(0xe1), goods, 0, 6, 0));
    DetailBody d;
    d.kind = 2;
    // The price fits an unsigned 32-bit number but not a signed one. Times 60000 it gives
    // 180000000000000, which needs 64 bits, so a narrower product would show another sum in the
    // box.
    d.price = 3000000000u;
    detail(0x260c, d);
    p->onNumInput(60000, 18);
    EXPECT_NE(popUpText().find("180000000000000"), std::string::npos) << popUpText();
    forget();
    pressOk();
    // The first 32 hex digits are the NPC's id and the template id, 16 each. What remains is the
    // count: 60000 is 0xea60, sent as "60ea".
    EXPECT_EQ(lastBody(0x2602).substr(32), "60ea") << "gold_buy_sure buys the count";
    // The channel lives in a singleton, so the next test would otherwise run with 1170.
    constants->setChannelId(savedChannel);
}

TEST_F(ItemDetailTest, RepliesCloseOrKeepThePopup) {
    ASSERT_TRUE(enter());
    // A failed detail closes.
    ItemDetail* failedDetail = show(ItemDetail::createWithGemDetail(1));
    // A flag other than 0 makes the body a refusal text, which is shown as a notice before the
    // popup goes.
    deliver(0x5f05, refusal("No such gem"), 1);
    EXPECT_TRUE(gone(failedDetail));
    EXPECT_NE(noticeText().find("No such gem"), std::string::npos);

    // A damaged detail closes too.
    ItemDetail* damaged = show(ItemDetail::createWithGemDetail(1));
    Body cut = DetailBody().build();
    // The body ends after the first two fields, so the detail cannot be read to its end.
    deliver(0x5f05, Body().u32(1).u16(2));
    EXPECT_TRUE(gone(damaged));

    // A take-off result for another screen closes every popup.
    ItemDetail* a = show(ItemDetail::createForOwnItem(record(16), 2, 1, 0));
    ItemDetail* b = show(ItemDetail::createForOwnItem(record(17), 2, 1, 0));
    // Neither popup asked for this. The take-off result is among the results that every popup
    // hears, so one delivery closes both.
    deliver(0x2805, Body());
    EXPECT_TRUE(gone(a));
    EXPECT_TRUE(gone(b));
    frame();

    // 0x2603 with code 25: the coupon reminder; the popup closes either way.
    fake<4>("CouponWarning");
    ItemDetail* buy = show(ItemDetail::createForNpcShopGoods(unit(0xe1), record(18, 2), 0, 6, 0));
    deliver(0x2603, refusal("Not enough"), 25);
    EXPECT_TRUE(gone(buy));
    ASSERT_FALSE(itemstest::opened().empty());
    EXPECT_EQ(itemstest::opened().back(), "CouponWarning 1");
}

TEST_F(ItemDetailTest, ResolveAndDismountBoxes) {
    ASSERT_TRUE(enter());
    PropItemDisplay* resolvable = record(19, 2, 0x80000);
    ItemDetail* p = show(ItemDetail::createForOwnItem(resolvable, 2, 1, 0));
    detail(0x250a);
    p->doAction(quorvel::ItemAction::kResolve);
    // Code 36 makes the reply a question box and not a plain notice. The markup in the text has to
    // appear as typed.
    deliver(0x5f25, Body().str("It cannot be taken apart <f>now</f>"), 36);
    runSeconds(0.5);
    quorvel::PopUpUI* box = shownPopUp();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(popUpText().find("<f>now</f>"), std::string::npos) << "server text is escaped: " << popUpText();
    ASSERT_NE(box->getCancelButton(), nullptr);
    // The OK button may be missing or merely hidden; both count. The remaining button is the
    // cancel button.
    EXPECT_FALSE(box->getOkButton() != nullptr && box->getOkButton()->isVisible()) << "one button";
    box->onComponentClicked("but2", box->getCancelButton());
    frame();
    EXPECT_TRUE(gone(p)) << "the one button closes the popup";

    ItemDetail* inlay = show(ItemDetail::createForGemInlay(1, 21, 2, unit(0xe3), 1, nullptr));
    // The inlay popup gets its detail as 0x580d. 0x580f comes later and answers the unsocket
    // action with the cost.
    detail(0x580d);
    inlay->doAction(quorvel::ItemAction::kUnsocket);
    // Of the two amounts the first is zero, and the box names the second, 30, together with the
    // diamonds.
    deliver(0x580f, Body().u32(0).u32(30));
    EXPECT_NE(popUpText().find("Diamonds"), std::string::npos) << popUpText();
    EXPECT_NE(popUpText().find("30"), std::string::npos);
}

// A gem moved by the popup (set, taken out, taken out whole) closes it and
// asks the enhancement frame's page below again, by the page it shows.
int g_enhancePage = -1;

TEST_F(ItemDetailTest, AGemResultAsksTheFramesOpenPageAgain) {
    ASSERT_TRUE(enter());
    // The page is read from a variable outside the test each time it is asked for, so a row
    // changes the page without installing the query again.
    quorvel::items::setEnhancePageQuery([] { return g_enhancePage; });
    const UnitId vest = unit(0xe4);
    // The open page picks the request, not the result: 0x5809 asks 0x580a on page 2 but 0x7701 on
    // page 4, and 0x5805 on page 2 asks 0x580a as well. Pages 0 and -1 ask nothing, and neither
    // does a refusal, even on page 2.
    struct Row {
        int page;
        uint16_t result;
        uint8_t flag;
        uint16_t asked;  // 0: nothing asked
    };
    const Row rows[] = {
        {2, 0x5805, 0, 0x580a}, {2, 0x5809, 0, 0x580a}, {1, 0x5807, 0, 0x5800}, {4, 0x5809, 0, 0x7701},
        {0, 0x5809, 0, 0}, {-1, 0x5809, 0, 0}, {2, 0x5809, 1, 0},
    };
    for (const Row& row : rows) {
        g_enhancePage = row.page;
        ItemDetail* p = show(ItemDetail::createForGemInlay(1, 21, 2, vest, 1, nullptr));
        detail(0x580d);
        forget();
        if (row.flag != 0) {
            deliver(row.result, Body().str("No."), row.flag);
        } else {
            deliver(row.result, Body());
        }
        frame();
        const std::string label = "page " + std::to_string(row.page) + " result " + std::to_string(row.result);
        EXPECT_EQ(gone(p), row.flag == 0) << label << ": a refusal keeps the popup";
        if (row.asked != 0) {
            const std::vector<worldtest::Sent> asked = sentOf(row.asked, 1);
            // Exactly one request, carrying the location byte 2 and the item id the popup was made
            // with.
            ASSERT_EQ(asked.size(), 1u) << label;
            EXPECT_EQ(asked[0].body, "02" + idHex(vest)) << label;
        }
        // The check below looks for requests that must not have been sent, so all traffic has to
        // be through before it runs. In rows that expect nothing, asked is 0 and any of the three
        // types fails.
        ASSERT_TRUE(waitUntilAnswered());
        for (const worldtest::Sent& sent : sent()) {
            if (sent.type == 0x580a || sent.type == 0x5800 || sent.type == 0x7701) {
                EXPECT_EQ(sent.type, row.asked) << label << ": asked only its page";
            }
        }
        // A refusal leaves the popup open, and it would otherwise hear the next row's replies.
        if (!gone(p)) p->close();
        frame();
    }
    // The query is shared state and would outlive this test.
    quorvel::items::setEnhancePageQuery(nullptr);
}

// Answers meant for the popup that asked act there only.
TEST_F(ItemDetailTest, AUseQuestionReachesOnlyThePopupThatUsedTheItem) {
    ASSERT_TRUE(enter());
    ItemDetail* user = show(ItemDetail::createForOwnItem(record(20, 2, 0x4), 2, 1, 0));
    detail(0x250a);
    // The bystander is opened last and lies on top, so the question must find its popup by who
    // used the item and not by stack order.
    ItemDetail* bystander = show(ItemDetail::createForOwnItem(record(21, 2, 0x4), 2, 1, 0));
    detail(0x250a);
    user->doAction(quorvel::ItemAction::kUse);
    // Code 2 turns the use result into a question with two ids, the second of them 0. The popup
    // keeps the first until the player answers.
    deliver(0x2a01, Body().u32(0).u16(0).str("").id(0x0700000000000051ull).id(0).str("Really use it?"), 2);
    runSeconds(0.5);
    ASSERT_NE(user->getSavedUid(), nullptr);
    EXPECT_EQ(user->getSavedUid()->toU64(), 0x0700000000000051ull);
    EXPECT_EQ(bystander->getSavedUid(), nullptr);
    EXPECT_NE(popUpText().find("Really use it?"), std::string::npos);
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    EXPECT_EQ(node->getPopUpCount(), 1) << "one box, from the popup that asked";
    forget();
    pressOk();
    // Both ids go back low byte first, the saved one as 51 to 07 and the empty one as zeros, then
    // 01 for yes.
    EXPECT_EQ(lastBody(0x2a00), "5100000000000007" "0000000000000000" "01");
}

TEST_F(ItemDetailTest, ThePopupKeepsItsRecordAndTheNpcIdPastTheirOwners) {
    ASSERT_TRUE(enter());
    // Both objects are made by hand and stay out of the records list, because the test frees them
    // itself while the popup is open.
    auto* npc = new UnitId(unit(0xe1));
    auto* r = new PropItemDisplay();
    r->slot = 3;
    r->unitId = std::make_unique<UnitId>(unit(0x33));
    r->kind = 2;
    r->flags = 0x20;
    r->count = 1;
    ItemDetail* p = show(ItemDetail::createForDepotItem(*npc, r, 7, 0));
    // This gives up the test's only reference, so the record lives on only if the popup took one
    // of its own. The NPC id is deleted outright, so the popup needs a copy of it.
    r->release();  // the bag sorted: its record is gone
    delete npc;
    forget();
    p->doAction(quorvel::ItemAction::kSellToNpc);
    // The sale is sent with the NPC's id, the item's id and count 1, all taken from what the popup
    // kept.
    EXPECT_EQ(lastBody(0x2604), idHex(unit(0xe1)) + idHex(unit(0x33)) + "0100");
}

TEST_F(ItemDetailTest, AbsentWindowsAreOpenedByName) {
    ASSERT_TRUE(enter());
    ItemDetail* p = show(ItemDetail::createForOwnItem(record(22), 1, 0, 0));
    detail(0x2809);
    // Without a registered window the action only logs, and the popup stays.
    quorvel::MenuOpeners::remove("ItemMenuUI");
    p->doAction(quorvel::ItemAction::kEnhance);
    EXPECT_TRUE(itemstest::opened().empty());
    EXPECT_TRUE(p->isVisible());
    fake<0>("ItemMenuUI");
    p->doAction(quorvel::ItemAction::kEnhance);
    ASSERT_FALSE(itemstest::opened().empty());
    // Searching backwards from position 0 tests for a prefix, so the arguments after the location
    // are left open.
    EXPECT_EQ(itemstest::opened().back().rfind("ItemMenuUI 2 ", 0), 0u) << "worn: location 2";
    EXPECT_FALSE(p->isVisible()) << "the frame opens over the hidden popup";
}

}  // namespace

namespace {

// Equipment of a set: the set panel stands left of the description,
// with its title and one line per member (worn orange, missing grey);
// with only the one set block the page selectors are hidden and the pages
// do not scroll sideways. Drawn and read back.
TEST_F(ItemDetailTest, ASetItemShowsItsSetPanelBesideTheDescription) {
    ASSERT_TRUE(enter());
    ItemDetail* p = show(ItemDetail::createForOwnItem(record(6), 1, 0, 0));
    DetailBody d;
    d.suit = true;  // "Wolf Set", Wolf Helm worn, Wolf Boots not
    detail(0x2809, d);
    runSeconds(0.6);
    ui::UESurfaceNode* s = p->getSurface();
    qv_uiedit::UEComponent* tz = s->findComponent("tz");
    qv_uiedit::UEComponent* tz1 = s->findComponent("tz1");
    ASSERT_TRUE(tz && tz1);
    EXPECT_TRUE(tz->isVisible());
    EXPECT_FALSE(s->findComponent("but111")->isVisible());
    EXPECT_FALSE(s->findComponent("but222")->isVisible());
    // "hd1" is a layout component around the real scroll view, so the paging flag has to be read
    // from the inner one.
    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(s->findComponent("hd1"));
    qv::UIScrollView* hd1 = pane != nullptr ? pane->getScrollView() : nullptr;
    ASSERT_NE(hd1, nullptr);
    EXPECT_FALSE(hd1->scrollX) << "one set block: no sideways paging";
    EXPECT_FLOAT_EQ(tz->getPositionX(), tz1->getPositionX()) << "the set panel's right edge meets the description";
    // An anchor of 1 makes the panel's x its right edge, which is why equal x values above mean
    // that the two panels touch.
    EXPECT_FLOAT_EQ(tz->getAnchorPoint().x, 1);
    // The two panels are centred together on a width of 960. With widths of 200 for the set and
    // 300 for the description, the margin is (960 - 500) / 2 = 230 and the description starts at
    // 430.
    EXPECT_FLOAT_EQ(tz1->getPositionX(), (960.0f - float(tz1->getWidth() + tz->getWidth())) / 2 + tz->getWidth());

    frame();
    const int W = targetWidth();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "ITEMS_SET_PNG");
    // The panel is anchored at its right edge, so its left edge is one width back. The colour
    // counts are then confined to this strip.
    const int left = int(tz->getPositionX()) - int(tz->getWidth());
    const int right = int(tz->getPositionX());
    EXPECT_GT(itemstest::countColour(px, W, 0xE8B01A, 24, left, 0, right), 20) << "the set's title";
    EXPECT_GT(itemstest::countColour(px, W, 0xFF8C00, 24, left, 0, right), 3) << "the worn member";
    EXPECT_GT(itemstest::countColour(px, W, 0x8D8B89, 12, left, 0, right), 10) << "the missing member";
    // The same orange is looked for from the panel's edge to the right of the screen, so a member
    // line that spilled over would be caught.
    EXPECT_EQ(itemstest::countColour(px, W, 0xFF8C00, 24, right, 0, W), 0) << "nothing of the set in the description";
}

// The Quick slot action opens the slot chooser above the pop-up; the slot
// picked there puts the item on it (0x3405: slot, the item's unit id) and
// the answer closes the pop-up.
TEST_F(ItemDetailTest, TheQuickSlotActionPutsTheItemOnThePickedSlot) {
    ASSERT_TRUE(enter());
    qvtest::TestPackWriter w;
    // The chooser builds itself from this layout, so the pack has to be mounted before the action
    // opens it.
    w.add("/ui_edit/kuang/ui_kuaijieshezhi.gui.xml", skillstest::shortcutLayout());
    const std::string pack = layouts.roots->tmp().file("quickslots.pak");
    ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
    PropItemDisplay* potion = record(3, 2);
    ItemDetail* p = show(ItemDetail::createForOwnItem(potion, 2, 1, 0));
    detail(0x250a);
    forget();
    p->doAction(int(quorvel::ItemAction::kQuickSlot));
    frame();
    auto* chooser = dynamic_cast<quorvel::FastShow*>(hudStack()->getCurrentMenu());
    ASSERT_NE(chooser, nullptr) << "the slot chooser opens above the pop-up";
    // Stands for a tap on a slot; the action's value is the slot number, 4, and comes first in the
    // packet.
    ui::Action pick("button");
    pick.setValue(4);
    ui::ActionEvent event(nullptr, &pick);
    chooser->actionPerformed(nullptr, &event);
    std::vector<worldtest::Sent> out = sentOf(0x3405, 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, "04" + idHex(*potion->unitId)) << "the slot, then the item";
    // A few frames let the chooser leave the stack. The popup must still be there, since only the
    // server's answer may close it.
    for (int k = 0; k < 3; ++k) frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), p) << "the chooser leaves; the pop-up waits for the answer";
    deliver(0x3406, Body());
    EXPECT_NE(noticeText().find("t6/37"), std::string::npos);
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a slot set is a success";
    frame();
    frame();
    EXPECT_TRUE(gone(p)) << "the answer closes the pop-up";
}

}  // namespace

namespace {

// The chat's picker as the popup sees it: a window below that takes items.
class LinkTaker : public itemstest::Fake, public quorvel::ItemLinkTarget {
public:
    // Nothing is inserted anywhere; the link is noted with all four values so the test can compare
    // them.
    void insertItemLink(uint64_t unitId, const std::string& text, uint32_t colour, uint8_t flag) override {
        taken.push_back({unitId, text, colour, flag});
    }
    struct Taken {
        uint64_t unitId;
        std::string text;
        uint32_t colour;
        uint8_t flag;
    };
    // One entry for each link handed over, so its size also shows that nothing came twice.
    std::vector<Taken> taken;
};

// From the chat's item picker: the chat action hands the item to the
// window right below as a link, with its level and damaged mark, and
// closes; over any other window it only closes.
TEST_F(ItemDetailTest, TheChatActionHandsTheItemToThePickerBelowAsALink) {
    ASSERT_TRUE(enter());
    // The second case differs from the first in plus level 3, which puts "+3 " in front of the
    // name, and in flag bit 0x2, which adds the damaged mark "(t1/16)" behind it.
    struct Case {
        const char* why;
        uint16_t plusLevel;
        uint32_t flags;
        uint8_t inBag;
        const char* text;
    } cases[] = {
        {"a plain item in the bag", 0, 0x20, 1, "Iron Sword"},
        {"an enhanced, damaged worn item", 3, 0x22, 0, "+3 Iron Sword (t1/16)"},
    };
    for (const Case& c : cases) {
        auto* picker = new LinkTaker();
        // The stack keeps the picker alive while it is open, so the test gives up its own
        // reference here.
        picker->autorelease();
        hudStack()->addMenu(picker, 0);
        PropItemDisplay* item = record(7);
        ItemDetail* p = show(ItemDetail::createForOwnItem(item, 9, c.inBag, 0));
        DetailBody body;
        body.plusLevel = c.plusLevel;
        body.flags = c.flags;
        // A bag item's detail, or a worn one's.
        detail(c.inBag != 0 ? 0x250a : 0x2809, body);
        p->doAction(quorvel::ItemAction::kChatLink);
        ASSERT_EQ(picker->taken.size(), 1u) << c.why;
        EXPECT_EQ(picker->taken[0].unitId, item->unitId->toU64()) << c.why;
        EXPECT_EQ(picker->taken[0].text, c.text) << c.why;
        EXPECT_EQ(picker->taken[0].colour, 0xFF00FFu) << c.why << ": quality 3";
        // The flag is the reverse of the bag value: 0 for an item in the bag, 1 for a worn one.
        EXPECT_EQ(picker->taken[0].flag, c.inBag ^ 1) << c.why;
        frame();
        EXPECT_TRUE(gone(p)) << c.why;
        // The picker is removed as well, so the next case, and the check after the loop, do not
        // find an old one below the popup.
        hudStack()->closeMenu();
        frame();
    }
    // Not over the picker: nothing is handed, the popup goes all the same.
    ItemDetail* p = show(ItemDetail::createForOwnItem(record(8), 9, 1, 0));
    detail(0x250a);
    p->doAction(quorvel::ItemAction::kChatLink);
    frame();
    EXPECT_TRUE(gone(p));
}

}  // namespace
