// The demesne page: rows tagged from 100 replaced whole by every reply, the
// upgrade button by state, requirement parts green when met and red when
// not, an upgrade that stores the level, tells an open mission page and
// asks again, a refusal that changes nothing, upgrade buttons that carry
// the item's index, and "close" closing the legion window.
#include "tests/game/features/legion/pages/LegionPagesTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"

namespace {

using legionpagestest::Item;
using legionpagestest::demesneBody;
using quorvel::LegionManor;
namespace lm = quorvel::msg::legion;

// The base class opens the window and, through demesne(), the page with its first reply. The
// helpers here read the finished rows back, so the tests compare what the player would see and not
// the page's own data.
class LegionManorTest : public legionpagestest::LegionPagesTest {
protected:
    static qv_uiedit::UEComponent* row(LegionManor* p, int tag) {
        return dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(tag));
    }
    // A missing row or child gives false, as a hidden one does, so a false result does not tell
    // the two apart.
    static bool shown(qv_uiedit::UEComponent* e, const char* name) {
        qv_uiedit::UEComponent* c = e != nullptr ? e->findChildByName(name, true) : nullptr;
        return c != nullptr && c->isVisible();
    }
    // Collects the labels of canvas "2" in child order, each with its colour as 0xRRGGBB. A row
    // without that canvas gives an empty list, which then fails the comparison in the test.
    static std::vector<std::pair<std::string, uint32_t>> texts(qv_uiedit::UEComponent* e) {
        std::vector<std::pair<std::string, uint32_t>> out;
        auto* place = e != nullptr ? dynamic_cast<ui::UEPCanvas*>(e->findChildByName("2", true)) : nullptr;
        if (place == nullptr || place->getChildren() == nullptr) return out;
        for (unsigned i = 0; i < place->getChildrenCount(); ++i) {
            auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(place->getChildren()->objectAtIndex(i)));
            if (l == nullptr) continue;
            const sg2d::sgColor3B c = l->getColor();
            out.emplace_back(l->getString(), uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
        }
        return out;
    }
    // Hands the row's own button to the page, because the page finds the item through the button
    // and not through its name. The row must exist. The ASSERT leaves just this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void upgrade(LegionManor* p, int tag) {
        qv_uiedit::UEComponent* button = row(p, tag)->findChildByName(LegionManor::kUpgradeButton, true);
        ASSERT_NE(button, nullptr) << tag;
        p->onComponentClicked(LegionManor::kUpgradeButton, button);
    }
};

TEST_F(LegionManorTest, EveryReplyReplacesTheRowsAndShowsTheCounters) {
    LegionManor* p = demesne(demesneBody({{501}, {502}, {503}}));
    ASSERT_NE(p, nullptr);
    // After the three rows of the opening reply come the same number with new ids, then fewer,
    // none, and more again. Rows that were added to the old ones or left over would show in the
    // counts.
    struct Case {
        std::vector<Item> items;
        uint32_t first;
    } cases[] = {{{{511}, {512}, {513}}, 7}, {{{521}}, 8}, {{}, 9}, {{{531}, {532}}, 10}};
    for (const Case& c : cases) {
        deliver(lm::kDemesneReply, demesneBody(c.items, c.first));
        EXPECT_EQ(p->getSurface()->findLabel("mc1")->getText(), std::to_string(c.first));
        // This and the next counter are the same in every reply that demesneBody writes; the first
        // one changes with the case.
        EXPECT_EQ(p->getSurface()->findLabel("my1")->getText(), "2600");
        EXPECT_EQ(p->getSurface()->findLabel("jf1")->getText(), "130");
        EXPECT_EQ(p->getShownRows(), int(c.items.size()));
        ASSERT_EQ(p->getList()->getContentCount(), c.items.size()) << "no stale row of the reply before";
        for (size_t i = 0; i < c.items.size(); ++i) {
            qv_uiedit::UEComponent* r = row(p, 100 + int(i));
            ASSERT_NE(r, nullptr) << i;
            // The height is cut to a whole number before it is multiplied, so rows sit at whole
            // positions: a height of 60.5 would put the third row at 120, not 121.
            EXPECT_FLOAT_EQ(r->getPositionY(), float(i) * float(int(r->getContentSize().height)));
        }
    }
    EXPECT_FALSE(visible(p->getSurface(), "grgx1")) << "the merit counter is the skills page's";
}

TEST_F(LegionManorTest, TheUpgradeButtonByStateAndTheRequirementColours) {
    // The three flags cover unmet, met and an odd value: 7 must count as met, so the page has to
    // test for non-zero and not for 1.
    Item mixed{502, 2};
    mixed.met[0] = 0;
    mixed.met[1] = 1;
    mixed.met[2] = 7;
    // The third value, 0, keeps the requirements from being shown. The item goes last in the reply
    // and so becomes row 104.
    Item hidden{504, 1, 0};
    LegionManor* p = demesne(demesneBody({{501, 1}, mixed, {503, 0}, {505, 3}, hidden}));
    ASSERT_NE(p, nullptr);
    // The rows 100 to 103 hold states 1, 2, 0 and 3. State 1 offers the upgrade, state 2 shows the
    // inert "8", and the other two show neither.
    struct Case {
        int tag;
        bool upgrade, upgraded;
    } cases[] = {{100, true, false}, {101, false, true}, {102, false, false}, {103, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(shown(row(p, c.tag), LegionManor::kUpgradeButton), c.upgrade) << c.tag;
        EXPECT_EQ(shown(row(p, c.tag), "8"), c.upgraded) << c.tag;
        // These names stand for buttons that this page has to keep hidden in every state tested.
        for (const char* other : {"3", "4", "5", "6"}) EXPECT_FALSE(shown(row(p, c.tag), other)) << c.tag;
    }
    constexpr uint32_t kGreen = 0x00FF00, kRed = 0xFF0000, kWhite = 0xFFFFFF;
    using Texts = std::vector<std::pair<std::string, uint32_t>>;
    // The level text is red here too, apart from any requirement. The flags 0, 1 and 7 give red,
    // green, green.
    EXPECT_EQ(texts(row(p, 101)), (Texts{{"Granary", kWhite}, {"Lv 2", kRed}, {"Stores grain.", kWhite},
                                         {text(206) + "100", kRed}, {text(207) + "200", kGreen},
                                         {text(208) + "300", kGreen}}));
    EXPECT_EQ(texts(row(p, 104)).size(), 3u) << "no requirement line when it is not shown";
    // Neither the inert "8" nor a hidden button sends anything.
    tap(p->getSurface(), p, "8");
    EXPECT_TRUE(sentTypes().empty());
}

TEST_F(LegionManorTest, AnUpgradeStoresTheLevelTellsTheMissionPageAndAsksAgain) {
    // Item 501 is second in the reply, so row 101 must send 501. A page that took the first item
    // would send 503.
    LegionManor* p = demesne(demesneBody({{503, 0}, {501, 1}, {502, 2}}));
    ASSERT_NE(p, nullptr);
    // The mission page of another legion window, as the level hook finds it.
    quorvel::LegionMission* missions = quorvel::LegionMission::create(nullptr, 0);
    ASSERT_NE(missions, nullptr);
    // Keeps the mission page alive through the deliveries below; the release at the end of the
    // test gives this reference back.
    missions->retain();
    forget();
    // A known start: the refusal must leave the level at 1, and the success must move it to 4.
    quorvel::g_userData->setLegionLevel(1);

    // A refusal changes nothing and asks nothing.
    ASSERT_NO_FATAL_FAILURE(upgrade(p, 101));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, lm::kUpgradeDemesne);
    EXPECT_EQ(out[0].body, nettest::Body().u32(501).hex()) << "the id of the row's item";
    forget();
    // The 1 marks a refusal. The level, the mission page, the sent messages and the rows are then
    // checked one by one, since each could change without the others.
    deliver(lm::kDemesneUpgraded, nettest::Body().str("Funds are short."), 1);
    EXPECT_EQ(noticeText(), "Funds are short.");
    EXPECT_EQ(quorvel::g_userData->legion().legionLevel, 1);
    EXPECT_EQ(missions->getLastLevel(), 0);
    EXPECT_TRUE(sentTypes().empty());
    EXPECT_EQ(p->getShownRows(), 3);

    // A success carries the new level as a single byte, and the one value has to reach both the
    // player's data and the open mission page.
    deliver(lm::kDemesneUpgraded, nettest::Body().u8(4));
    EXPECT_EQ(quorvel::g_userData->legion().legionLevel, 4);
    EXPECT_EQ(missions->getLastLevel(), 4) << "the open mission page heard it";
    // The rows are not changed on the spot: the page asks for the list again, and the next reply
    // brings the new states.
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{lm::kLookDemesne});
    missions->release();
}

TEST_F(LegionManorTest, AnUpgradeButtonNamesItsItemByIndexInTheLatestReply) {
    LegionManor* p = demesne(demesneBody({{501, 1}, {502, 1}}));
    ASSERT_NE(p, nullptr);
    qv_uiedit::UEComponent* second = row(p, 101)->findChildByName(LegionManor::kUpgradeButton, true);
    ASSERT_NE(second, nullptr);
    // The second row has tag 101 but its button has tag 1, so the page can look the item up in its
    // latest list without subtracting the base of 100.
    EXPECT_EQ(second->getTag(), 1) << "the index, not the row's tag or an address";
    // A shorter reply: the old button's index no longer names an item.
    deliver(lm::kDemesneReply, demesneBody({{601, 1}}));
    p->onComponentClicked(LegionManor::kUpgradeButton, second);
    EXPECT_TRUE(sentTypes().empty()) << "an index past the list sends nothing";
    // The new row 100 works as usual: its button has index 0, which now names item 601.
    ASSERT_NO_FATAL_FAILURE(upgrade(p, 100));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, nettest::Body().u32(601).hex());
}

TEST_F(LegionManorTest, ARefusedListKeepsThePageAndCloseClosesTheWindow) {
    LegionManor* p = demesne(demesneBody({{501}, {502}}));
    ASSERT_NE(p, nullptr);
    // A refused list has a text where the rows would be, so the page must look at the flag before
    // it reads any items.
    deliver(lm::kDemesneReply, nettest::Body().str("The demesne is closed."), 1);
    EXPECT_EQ(noticeText(), "The demesne is closed.");
    EXPECT_EQ(p->getShownRows(), 2);
    // The count the page keeps and the contents of the list are checked apart, as clearing one
    // alone would leave them out of step.
    EXPECT_EQ(p->getList()->getContentCount(), 2u);
    tap(p->getSurface(), p, "close");
    // The window is given two frames to close before the menu stack is looked at.
    frame();
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), window) << "the whole legion window";
}

}  // namespace
