// The seed chooser: its list query, the list's icons and counts, the empty
// and refused lists, a seed's popup and both plant buttons' requests.
#include "tests/game/features/manor/game/ManorGameTestSupport.h"

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/manor/ManorSeedSelect.h"
#include "game/net/PropItemDisplay.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"

namespace {

using manorgametest::Body;
using manorgametest::seedItem;
using quorvel::ManorSeedSelect;

// Plays the server to a chooser on the HUD's stack: open() puts it there, deliver() hands it a
// 0x6317 list or refusal, and sentOf() reads back the requests it made. forget() drops what was
// recorded so far, so a count covers just what came after it. The chooser is one shared object
// reached through getCurrent(), so the tests see it closed, with a few frames run, before they
// end.
class ManorSeedSelectTest : public manorgametest::ManorGameTest {
protected:
    // forget() runs before create(), so the list request is counted whether creation or the first
    // frame sends it.
    ManorSeedSelect* open(int field) {
        forget();
        ManorSeedSelect* c = ManorSeedSelect::create();
        if (c == nullptr) return nullptr;
        c->setFieldIndex(field);
        hudStack()->addMenu(c, 0);
        frame();
        return c;
    }
    // The body is a one-byte count, then one record per pair; {601, 2} becomes two of an item
    // named "Seed 601".
    static Body list(const std::vector<std::pair<uint32_t, uint16_t>>& seeds) {
        Body b;
        b.u8(uint32_t(seeds.size()));
        for (const auto& s : seeds) b.append(seedItem(s.first, s.second, "Seed " + std::to_string(s.first)));
        return b;
    }
    // Returns void because ASSERT_NE needs it; a missing icon ends this helper but not the calling
    // test.
    static void tap(ManorSeedSelect* c, int index) {
        quorvel::ItemShow* icon = c->getSeedIcon(index);
        ASSERT_NE(icon, nullptr);
        ui::ActionEvent event(icon, icon->getAction());
        c->actionPerformed(icon, &event);
    }
    // The frames run even with no chooser open; three are also what the last test waits before it
    // expects getCurrent() to be null.
    void closeAll() {
        if (ManorSeedSelect* c = ManorSeedSelect::getCurrent()) c->close();
        frames(3);
    }
};

TEST_F(ManorSeedSelectTest, ItAsksOnceAndShowsTheRowWithCountsCapped) {
    ManorSeedSelect* c = open(3);
    ASSERT_NE(c, nullptr);
    const std::vector<worldtest::Sent> ask = sentOf(0x6316, 1);
    ASSERT_EQ(ask.size(), 1u);
    EXPECT_EQ(ask[0].body, "");
    EXPECT_EQ(ManorSeedSelect::create(), c) << "one chooser at a time";

    // 65000 fits the wire's 16 bits but is kept as 30000, while 30000 itself and 5 pass unchanged.
    deliver(0x6317, list({{601, 65000}, {602, 30000}, {603, 5}}));
    ASSERT_EQ(c->getSeedCount(), 3u);
    EXPECT_EQ(c->getSeed(0)->count, 30000);
    EXPECT_EQ(c->getSeed(1)->count, 30000);
    EXPECT_EQ(c->getSeed(2)->count, 5);
    quorvel::ItemShow* first = c->getSeedIcon(0);
    ASSERT_NE(first, nullptr);
    const float w = first->getContentSize().width;
    EXPECT_GT(w, 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(c->getSeedIcon(i), nullptr);
        // Icons step by their own width plus a gap of 4, so icon 2 stands at 2 * (w + 4).
        EXPECT_FLOAT_EQ(c->getSeedIcon(i)->getPositionX(), float(i) * (w + 4)) << i;
    }
    EXPECT_EQ(c->getSeedIcon(3), nullptr);

    // A later list replaces the row.
    deliver(0x6317, list({{604, 1}}));
    EXPECT_EQ(c->getSeedCount(), 1u);
    EXPECT_EQ(c->getSeedIcon(1), nullptr);
    closeAll();
}

TEST_F(ManorSeedSelectTest, NoSeedsSaysSoAndARefusalSaysNothing) {
    ManorSeedSelect* c = open(2);
    ASSERT_NE(c, nullptr);
    deliver(0x6317, list({{601, 2}}));
    // The last argument is the reply's flag; 1 makes it a refusal, whose text must not reach the
    // notice.
    deliver(0x6317, Body().str("busy"), 1);
    EXPECT_EQ(c->getSeedCount(), 1u) << "a refused list leaves the row";
    EXPECT_EQ(noticeText().find("busy"), std::string::npos);
    // A damaged list is no list either.
    deliver(0x6317, Body().u8(3).append(seedItem(601, 1, "A")));
    // The count says three but one record follows, so the whole list is dropped and the row keeps
    // its one seed.
    EXPECT_EQ(c->getSeedCount(), 1u);
    // A count of zero is a valid list, unlike a refusal: it clears the row and raises the notice.
    deliver(0x6317, list({}));
    EXPECT_EQ(c->getSeedCount(), 0u);
    EXPECT_NE(noticeText().find("No seeds"), std::string::npos);
    EXPECT_EQ(ManorSeedSelect::getCurrent(), c) << "the chooser stays open";
    closeAll();
}

TEST_F(ManorSeedSelectTest, BothPlantButtonsSowTheOpenedSeed) {
    struct Case {
        quorvel::ItemAction action;
        // The body is the field in one byte, then the seed id in four, low byte first: 04, then 5a
        // 02 00 00.
        const char* body;
    };
    // Seed 602 = 0x25a; field 4, or 0 for every empty field.
    const Case cases[] = {{quorvel::ItemAction::kSeedPlant, "045a020000"}, {quorvel::ItemAction::kSeedSecond, "005a020000"}};
    for (const Case& k : cases) {
        ManorSeedSelect* c = open(4);
        ASSERT_NE(c, nullptr);
        deliver(0x6317, list({{601, 2}, {602, 7}}));
        // Drops the list request, so the detail request made by the tap is counted alone.
        forget();
        tap(c, 1);
        EXPECT_EQ(c->getSeedId(), 602u);
        EXPECT_EQ(c->getSelectedIndex(), 1);
        const std::vector<worldtest::Sent> detailAsk = sentOf(0x6318, 1);
        ASSERT_EQ(detailAsk.size(), 1u);
        EXPECT_EQ(detailAsk[0].body, "5a020000");
        frame();
        auto* detail = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
        ASSERT_NE(detail, nullptr) << "the seed's popup above the chooser";
        forget();
        detail->doAction(k.action);
        const std::vector<worldtest::Sent> plant = sentOf(0x6307, 1);
        ASSERT_EQ(plant.size(), 1u);
        EXPECT_EQ(plant[0].body, k.body);
        detail->close();
        // The next pass needs the chooser gone, since create() hands back one that is still open.
        frames(4);
        EXPECT_EQ(ManorSeedSelect::getCurrent(), nullptr) << "sowing closes the chooser";
    }
}

TEST_F(ManorSeedSelectTest, TotalClosesItAndTheSeedHookEmpties) {
    ManorSeedSelect* c = open(1);
    ASSERT_NE(c, nullptr);
    c->onComponentClicked("total", nullptr);
    frames(3);
    EXPECT_EQ(ManorSeedSelect::getCurrent(), nullptr);
    // With no chooser the popup's seed actions do nothing.
    forget();
    quorvel::ItemDetail* detail = quorvel::ItemDetail::create();
    detail->init(22);
    hudStack()->addMenu(detail, 0);
    frame();
    detail->doAction(quorvel::ItemAction::kSeedPlant);
    detail->close();
    frames(3);
    // Other requests may go out here; just the plant request is ruled out.
    for (const worldtest::Sent& s : sent()) EXPECT_NE(s.type, 0x6307);
}

}  // namespace
