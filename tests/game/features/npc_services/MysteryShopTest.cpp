// The mystery shop: the header by countdown and free renewals, the
// countdown running out without a request, offers bought and sold, the
// strip icon hidden on close, a failed first list, a renewal told and its
// offers asked for, and pop-ups that leave with the window.
#include "tests/game/features/npc_services/NpcShopTestSupport.h"

#include "game/features/npc_services/MysteryShop.h"
#include "game/net/SendHandler.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "engine/base/SGArray.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/game/net/TestBody.h"

namespace {

using itemstest::box;
using quorvel::MysteryShop;
using shoptest::Body;

// One offer, 150 units to the right of the one before: offer 1 at x 10, offer 4 at 460. Marks "3",
// "4" and "5" lie on the same spot, as do "7" and "8", so the window has to show one of each group
// and hide the others. The children's names repeat those of the offers themselves, which
// nodeNamed() has to allow for.
std::string offerNode(int n) {
    return box("UEFileNode", std::to_string(n), 10 + 150 * (n - 1), 60, 140, 200, "ff202020",
               box("UELabel", "1", 0, 0, 140, 20) + box("UECanvas", "2", 40, 24, 60, 60) +
                   box("UEImageBox", "3", 0, 90, 20, 20) + box("UEImageBox", "4", 0, 90, 20, 20) +
                   box("UEImageBox", "5", 0, 90, 20, 20) + box("UELabel", "6", 24, 90, 100, 20) +
                   box("UEButton", "7", 20, 120, 100, 30, "ff305030") + box("UEImageBox", "8", 20, 120, 100, 30));
}

std::string mysteryLayout() {
    std::string nodes;
    // Four offer nodes are laid out whatever the list holds; several tests deliver one offer or
    // none.
    for (int n = 1; n <= 4; ++n) nodes += offerNode(n);
    return widgettest::layout("ui_shenmishangdian", 960, 640,
                              box("UELabel", "l1", 10, 10, 500, 30) + box("UEButton", "b1", 520, 10, 80, 30) +
                                  box("UEButton", "b2", 610, 10, 80, 30) + box("UEButton", "close", 900, 10, 40, 30) +
                                  nodes);
}

std::string texts(int table, int id) {
    // The number in braces picks the argument, counted from 0. Text 514 uses arguments 1 and 2 and
    // leaves argument 0 out, which is why the purchase question reads "Pay 40:" followed by the
    // goods line.
    if (table == 6 && id == 511) return "Free renewals {0%d}";
    if (table == 6 && id == 512) return "Next free {0%s} or pay {1%d}";
    if (table == 6 && id == 513) return "Renew for {0%d}";
    if (table == 6 && id == 514) return "Pay {1%d}:{2%s}";
    if (table == 6 && id == 515) return "Renew for free?";
    if (table == 6 && id == 516) return "Renew for {0%d}?";
    return itemstest::texts(table, id);
}

// Filled by position in the tests, in the order the fields travel. The name comes last because it
// has a default.
struct Offer {
    uint8_t currency;
    uint32_t price;
    uint8_t sold;
    std::string name = "Potion";
};

// The list as the server sends it: free renewals, seconds to the next one, price of a paid one,
// then a one-byte count and the offers. Each item has a count of 3, the source of the "X 3" in the
// expected goods lines.
Body listBody(uint8_t free, uint32_t seconds, uint32_t price, const std::vector<Offer>& offers) {
    Body b;
    b.u8(free).u32(seconds).u32(price).u8(uint32_t(offers.size()));
    for (const Offer& o : offers) {
        b.u8(o.currency).u32(o.price).u8(o.sold);
        nettest::ItemFields f;
        f.name = o.name;
        f.count = 3;
        f.quality = 5;
        nettest::itemRecord(b, f, false);
    }
    return b;
}

class MysteryShopTest : public shoptest::NpcShopTest {
protected:
    void SetUp() override {
        // The base bed is set up before this, so that the shop's layout is added to it and the
        // text table set last is the one in force.
        shoptest::NpcShopTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shangdian/ui_shenmishangdian.gui.xml", mysteryLayout());
        const std::string pack = layouts.roots->tmp().file("mystery.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        quorvel::UITextLookup::set(&texts);
    }
    // Opens the shop on the HUD's stack and runs one frame. No list is delivered here; each test
    // sends its own, since the first answer is part of what is tested.
    MysteryShop* openShop() {
        MysteryShop* shop = MysteryShop::create();
        hudStack()->addMenu(shop, 0);
        frame();
        return shop;
    }
    static std::string header(MysteryShop* shop) {
        // Without a header the helper returns a marker, so a comparison fails with a readable
        // message instead of using a null pointer.
        return shop->getHeaderText() != nullptr ? shop->getHeaderText()->getPlainText() : "<none>";
    }
    // Searches depth first and accepts file nodes only. The name alone would not do: "1" is both
    // the first offer and a label inside each offer, but just the offer is a file node. A null
    // start or a node without children gives null.
    static qv_uiedit::UEComponent* nodeNamed(sg2d::SGNode* under, const std::string& name) {
        sg2d::SGArray* children = under != nullptr ? under->getChildren() : nullptr;
        for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
            auto* node = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            auto* file = dynamic_cast<ui::UEPFileNode*>(node);
            if (file != nullptr && file->getName() == name) return file;
            if (qv_uiedit::UEComponent* deeper = nodeNamed(node, name)) return deeper;
        }
        return nullptr;
    }
    static qv_uiedit::UEComponent* inOffer(MysteryShop* shop, int n, const std::string& name) {
        // Finds the offer first and searches for the child below it, because the four offers use
        // the same child names.
        qv_uiedit::UEComponent* node = nodeNamed(shop->getSurface(), std::to_string(n));
        qv_uiedit::UEComponent* found = node != nullptr ? node->findChildByName(name, true) : nullptr;
        EXPECT_NE(found, nullptr) << n << " " << name;
        return found;
    }
};

TEST_F(MysteryShopTest, TheHeaderFollowsTheCountdownAndTheFreeRenewals) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* shop = openShop();
    ASSERT_EQ(sentOf(0x7b00, 1).size(), 1u);
    // Free renewals are open only with at least one left and no countdown running. With one left
    // and 3725 seconds to go (1 hour, 2 minutes, 5 seconds) the paid one is offered. With none
    // left the header names just the price, with or without a countdown.
    struct Case {
        uint8_t free;
        uint32_t seconds;
        const char* header;
        bool freeShown;
        const char* b1Sends;  // the OK command b1's pop-up carries, "" for none
        const char* b2Sends;
    } cases[] = {
        {2, 0, "Free renewals 2", true, MysteryShop::kFreeRefresh, ""},
        {1, 3725, "Next free 01:02:05 or pay 50", false, "", MysteryShop::kPaidRefresh},
        {0, 0, "Renew for 50", false, "", MysteryShop::kPaidRefresh},
        {0, 3725, "Renew for 50", false, "", MysteryShop::kPaidRefresh},
    };
    // The same window takes all four lists in turn, so each must replace what the one before it
    // showed, buttons included.
    for (const Case& c : cases) {
        deliver(0x7b01, listBody(c.free, c.seconds, 50, {{0, 10, 0}}));
        ASSERT_NE(shop->getSurface(), nullptr);
        EXPECT_EQ(header(shop), c.header);
        EXPECT_EQ(shown(shop->getSurface(), "b1"), c.freeShown) << c.header;
        EXPECT_EQ(shown(shop->getSurface(), "b2"), !c.freeShown) << c.header;
        for (const char* button : {"b1", "b2"}) {
            // The pop-up from the previous click is closed first; otherwise it would be taken for
            // the answer to this one.
            quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(shop));
            frame();
            click(shop, shop->getSurface(), button);
            runSeconds(0.2);
            // Here the command is used just to tell whether a pop-up is due: a click on the hidden
            // button must open none. What the commands send is checked after the loop.
            const std::string want = std::string(button) == "b1" ? c.b1Sends : c.b2Sends;
            quorvel::PopUpUI* popup = shownPopUp();
            EXPECT_EQ(popup != nullptr, !want.empty()) << c.header << " " << button;
        }
    }
    EXPECT_EQ(quorvel::g_userData->notices().noticeStates.at(1), 1) << "the shop's notice is seen";
    // The pop-ups' commands send the renewals and nothing else.
    forget();
    command(shop, nullptr, MysteryShop::kFreeRefresh);
    command(shop, nullptr, MysteryShop::kPaidRefresh);
    command(shop, nullptr, "back");
    // Three commands are given but two requests are expected: "back" sends nothing. The byte is 0
    // for the free renewal and 1 for the paid one.
    std::vector<worldtest::Sent> renewals = sentOf(0x7b04, 2);
    ASSERT_EQ(renewals.size(), 2u);
    EXPECT_EQ(renewals[0].body, "00");
    EXPECT_EQ(renewals[1].body, "01");
    // 360061 seconds are 100 hours, 1 minute and 1 second. The hours grow to three digits; they
    // are neither cut nor turned into days.
    EXPECT_EQ(MysteryShop::formatCountdown(360000 + 61), "100:01:01");
}

TEST_F(MysteryShopTest, AHalfSecondCountdownShowsZeroAndRunsOutWithoutARequest) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* shop = openShop();
    // Half a second cannot travel as whole seconds: set it through update.
    deliver(0x7b01, listBody(1, 1, 50, {}));
    shop->update(0.5f);
    // Half a second is left, shown as 0 because whole seconds are rounded down. The wording still
    // says the free renewal is to come: it depends on the time left, not on the digits shown.
    EXPECT_EQ(header(shop), "Next free 00:00:00 or pay 50");
    forget();
    // Four steps of 0.2 take 0.8 seconds from the 0.5 left. The third step crosses zero and the
    // fourth starts from there, so the value has to be held at exactly 0.
    for (int i = 0; i < 4; ++i) shop->update(0.2f);
    EXPECT_EQ(shop->getCountdown(), 0.0f) << "never below 0";
    EXPECT_EQ(header(shop), "Free renewals 1");
    EXPECT_TRUE(shown(shop->getSurface(), "b1"));
    EXPECT_TRUE(sent().empty()) << "running out asks nothing";
}

TEST_F(MysteryShopTest, OffersAreBoughtOnceAndTheGoodsLineIsEscaped) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* shop = openShop();
    deliver(0x7b01, listBody(1, 0, 50,
                             {{0, 10, 0}, {1, 20, 1}, {2, 30, 0}, {7, 40, 0, "<b>Elixir</b>"}}));
    // Currency 0 shows mark "3" and 1 shows mark "4"; both 2 and the unlisted 7 show mark "5". The
    // second offer arrives already sold, so it has node "8" in place of its buy button.
    struct Mark {
        int node;
        const char* shownMark;
        bool buyable;
    } marks[] = {{1, "3", true}, {2, "4", false}, {3, "5", true}, {4, "5", true}};
    for (const Mark& m : marks) {
        for (const char* mark : {"3", "4", "5"}) {
            EXPECT_EQ(inOffer(shop, m.node, mark)->isVisible(), std::string(mark) == m.shownMark) << m.node;
        }
        EXPECT_EQ(inOffer(shop, m.node, "7")->isVisible(), m.buyable) << m.node;
        EXPECT_EQ(inOffer(shop, m.node, "8")->isVisible(), !m.buyable) << m.node;
    }
    EXPECT_EQ(static_cast<ui::UEPLabel*>(inOffer(shop, 4, "1"))->getText(), "<b>Elixir</b> X 3");
    EXPECT_EQ(static_cast<ui::UEPLabel*>(inOffer(shop, 4, "6"))->getText(), "40");
    // The fourth offer (index 3): its line in the quality colour, the name as text.
    qv_uiedit::UEComponent* buy = inOffer(shop, 4, "7");
    // The button has the same name in each offer, so the component passed along is what tells the
    // shop which offer was meant.
    shop->onComponentClicked("7", buy);
    runSeconds(0.2);
    EXPECT_EQ(shop->getSelectedOffer(), 3);
    EXPECT_EQ(popUpText(), "Pay 40:<b>Elixir</b> X 3") << "the name stays text";
    forget();
    command(shop, nullptr, MysteryShop::kBuy);
    std::vector<worldtest::Sent> bought = sentOf(0x7b02, 1);
    ASSERT_EQ(bought.size(), 1u);
    // The request holds the offer's index from 0 in one byte: node 4 is index 3.
    EXPECT_EQ(bought[0].body, "03");
    // The answer names no offer, so the shop marks the one it has selected. That makes the
    // selection part of the purchase, to be kept until the answer is in.
    deliver(0x7b03, Body());
    EXPECT_FALSE(inOffer(shop, 4, "7")->isVisible());
    EXPECT_TRUE(inOffer(shop, 4, "8")->isVisible());
    // A refused purchase tells why and marks nothing.
    shop->onComponentClicked("7", inOffer(shop, 1, "7"));
    // The first offer is now the selected one; after the refusal it must still show its buy
    // button.
    deliver(0x7b03, refusal("Sold out"), 1);
    EXPECT_EQ(noticeText(), "Sold out");
    EXPECT_TRUE(inOffer(shop, 1, "7")->isVisible());
}

TEST_F(MysteryShopTest, CloseHidesTheStripIconAndTakesItsPopUps) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* shop = openShop();
    // Two free renewals and no countdown keep "b1" visible, which the click below needs to open
    // its pop-up.
    deliver(0x7b01, listBody(2, 0, 50, {{0, 10, 0}}));
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    // The strip may not exist in this bed, and its icon may be absent too. The icon check then
    // drops out, while the pop-up checks hold either way.
    if (strip != nullptr) strip->setMysteryShopVisible(true);
    click(shop, shop->getSurface(), "b1");
    runSeconds(0.2);
    ASSERT_NE(shownPopUp(), nullptr);
    click(shop, shop->getSurface(), "close");
    runSeconds(0.2);
    EXPECT_EQ(shownPopUp(), nullptr) << "no pop-up calls a closed shop";
    // The shop pointer is only compared from here on, not used, as the window has left the stack.
    EXPECT_NE(hudStack()->getCurrentMenu(), shop);
    if (strip != nullptr) {
        qv_uiedit::UEComponent* icon = strip->getSurface() != nullptr ? strip->getSurface()->findComponent("smsd") : nullptr;
        if (icon != nullptr) { EXPECT_FALSE(icon->isVisible()); }
    }
}

TEST_F(MysteryShopTest, AFailedListClosesTheWindowAFailedRenewalDoesNot) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* first = openShop();
    // The refusal arrives before any list has been shown, so the window has nothing to display and
    // closes, leaving just the notice.
    deliver(0x7b01, refusal("Closed today"), 1);
    runSeconds(0.2);
    EXPECT_EQ(noticeText(), "Closed today");
    EXPECT_NE(hudStack()->getCurrentMenu(), first);
    MysteryShop* second = openShop();
    deliver(0x7b01, listBody(2, 0, 50, {{0, 10, 0}}));
    // This refusal answers a renewal, with offers already on screen. They stay usable, so the
    // window remains open and only the reason is told.
    deliver(0x7b05, refusal("No renewals"), 1);
    runSeconds(0.2);
    EXPECT_EQ(noticeText(), "No renewals");
    EXPECT_EQ(hudStack()->getCurrentMenu(), second);
}

// RENEW: a renewal says nothing of its own and asks for the new offers, so
// the shop shows them whether or not the world pushes its list.
TEST_F(MysteryShopTest, ARenewalAsksForItsOffers) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    MysteryShop* shop = openShop();
    deliver(0x7b01, listBody(2, 0, 50, {{0, 10, 0}}));
    forget();
    deliver(0x7b05, Body());
    runSeconds(0.2);
    EXPECT_EQ(noticeText(), "");
    // Exactly one request follows the renewal, the same type the shop sends on opening.
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x7b00});
    deliver(0x7b01, listBody(1, 0, 50, {{0, 12, 0, "Elixir"}}));
    // The answer to that request is applied like a first list: the header goes from 2 free
    // renewals to 1 and the window stays where it was.
    EXPECT_EQ(header(shop), "Free renewals 1");
    EXPECT_EQ(hudStack()->getCurrentMenu(), shop);
}

}  // namespace
