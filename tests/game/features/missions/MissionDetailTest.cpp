// The mission detail controller: the request each state asks with and the
// action button it sets, the bodies of the mission requests, refusals shown
// from the task table, the next mission kept from a hand-in, the guide's
// tag reply that sends nothing twice, and the detail filled into a screen.
#include "game/features/missions/MissionDetail.h"
#include "game/features/missions/MissionsSupport.h"

#include <gtest/gtest.h>

#include "game/net/MissionRequests.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace {

using missionstest::Mission;
using quorvel::MissionDetail;

// Puts a MissionDetail between a stub screen and recorded traffic: setMission() sends the detail
// request and sets up the action button, receive() feeds the reply, and the controller passes the
// result to Screen, which may call back into fillDetail() to draw it. The layout holds just the
// widgets that fillDetail() is given here. Every test makes its own controller, while the surface,
// the screen and the task list are shared by all the steps within a test, so each step calls
// setMission() afresh before its detail reply.
std::string detailLayout() {
    using hudtest::el;
    return hudtest::root("ui_detail", 800, 480,
                         el("UEButton", "js", 600, 400, 80, 30, "ff405060") + el("UELabel", "miaoshu", 20, 20, 300, 20) +
                             el("UECanvas", "jl1", 20, 60, 56, 56) + el("UECanvas", "jl2", 90, 60, 56, 56) +
                             el("UEImageBox", "jl3", 20, 140, 40, 16) + el("UELabel", "jl5", 70, 140, 80, 16) +
                             el("UEImageBox", "jl4", 20, 170, 40, 16) + el("UELabel", "jl6", 70, 170, 80, 16) +
                             el("UECanvas", "miaoshu1", 20, 200, 300, 100));
}

// Stands in for a window that shows the detail. It notes each call before drawing, so heard.back()
// is the latest reply, and keeps whether a detail came, not the pointer. A refusal arrives with a
// null detail and never reaches fill.
class Screen : public quorvel::MissionDetailDataLisener {
public:
    void onMissionData(int type, int flag, const quorvel::MissionDetailCom* detail) override {
        heard.push_back({type, flag, detail != nullptr});
        if (detail != nullptr && fill) fill(detail);
    }
    struct Heard {
        int type, flag;
        bool detail;
    };
    std::vector<Heard> heard;
    // Empty unless a test draws. The lambdas put here hold references to the test's locals, so
    // they are usable only while that test's body runs.
    std::function<void(const quorvel::MissionDetailCom*)> fill;
};

class MissionDetailTest : public missionstest::MissionsTest {
protected:
    void addLayouts(qvtest::TestPackWriter& w) override { w.add("/ui_edit/renwu/detail.gui.xml", detailLayout()); }
    // The surface joins the running game menu, and forget() then drops what opening the HUD sent,
    // so the tests count from zero.
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
        surface = ui::UEEditDecode::shared()->loadSurface("renwu/detail.gui.xml");
        ASSERT_NE(surface, nullptr);
        game->getGameMenu()->addChild(surface);
        forget();
    }
    // The pointer returned is into the task list held by g_userData, not to the argument, so the
    // mission has to be put there first.
    const quorvel::TaskListNotifyMission* mission(const Mission& m) {
        putTasks({m});
        return quorvel::g_userData->getTaskListNotify(false)->findMission(m.id);
    }
    ui::UEPButton* js() { return surface->findButton("js"); }
    // Pairs each request's type with its body as hex text; the minimum count goes to sent(), and 0
    // is used where nothing is expected.
    std::vector<std::pair<uint16_t, std::string>> requests(size_t atLeast) {
        std::vector<std::pair<uint16_t, std::string>> out;
        for (const auto& s : sent(atLeast)) out.emplace_back(s.type, s.body);
        return out;
    }
    ui::UESurfaceNode* surface = nullptr;
    Screen screen;
};

TEST_F(MissionDetailTest, EachStateChoosesItsRequestAndButton) {
    struct Case {
        uint8_t state, progress;
        bool target;
        uint16_t request;
        bool shown;
        int mode;
    };
    // States 0 and 2 ask with 0x2708, the others with 0x270f. In state 1 the progress decides: 0
    // offers the hand-in, 1 offers the way there if the mission has a target, and 7 hides the
    // button. A mode of 0 marks the hidden cases and is not compared.
    const Case cases[] = {
        {0, 1, false, 0x2708, true, MissionDetail::kAccept},  {2, 1, false, 0x2708, true, MissionDetail::kPublish},
        {1, 1, true, 0x270f, true, MissionDetail::kGo},       {1, 1, false, 0x270f, false, 0},
        {1, 0, false, 0x270f, true, MissionDetail::kHandIn},  {1, 7, false, 0x270f, false, 0},
        {9, 0, false, 0x270f, true, MissionDetail::kHandIn},
    };
    // Raised before use, so the first mission is 0x11223345; the four bytes differ, which makes a
    // wrong byte order visible.
    uint32_t id = 0x11223344;
    for (const Case& c : cases) {
        Mission m{++id, c.state, 1};
        m.progress = c.progress;
        m.target = c.target;
        // One button serves all the cases, so its tag is cleared or the mode of the case before
        // could pass for this one's.
        js()->setTag(0);
        MissionDetail detail(&screen, surface);
        detail.setMission(js(), mission(m));
        EXPECT_EQ(detail.getDetailRequestType(), c.request) << int(c.state);
        EXPECT_EQ(js()->isVisible(), c.shown) << int(c.state) << "/" << int(c.progress);
        if (c.shown) {
            EXPECT_EQ(js()->getTag(), c.mode) << int(c.state);
        }
        EXPECT_FALSE(js()->isTouchEnabled()) << "off until the detail is there";
        auto got = requests(1);
        ASSERT_EQ(got.size(), 1u) << int(c.state);
        EXPECT_EQ(got[0].first, c.request);
        char body[9];
        // Low byte first: 0x11223345 becomes "45332211", eight digits and the closing zero in nine
        // chars.
        std::snprintf(body, sizeof body, "%02x%02x%02x%02x", id & 0xff, (id >> 8) & 0xff, (id >> 16) & 0xff, id >> 24);
        EXPECT_EQ(got[0].second, body);
        forget();
    }
}

TEST_F(MissionDetailTest, TheActionsSendTheMissionIdAndHandInTwoEmptyUnits) {
    MissionDetail detail(&screen, surface);
    detail.setMission(js(), mission(Mission{0x0a0b0c0d, 1, 1}));
    forget();
    // These four modes send one request each, in this order; mode 6 after them adds none, so four
    // is the exact total.
    for (int mode : {1, 2, 3, 5}) detail.doAction(mode);
    detail.doAction(6);
    const auto got = requests(4);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], std::make_pair(uint16_t(0x2702), std::string("0d0c0b0a")));
    EXPECT_EQ(got[1], std::make_pair(uint16_t(0x2704), std::string("0d0c0b0a")));
    // The 32 zero digits are the 16 bytes of the two empty units after the mission id.
    EXPECT_EQ(got[2], std::make_pair(uint16_t(0x2706), std::string("0d0c0b0a") + std::string(32, '0')));
    EXPECT_EQ(got[3], std::make_pair(uint16_t(0x3837), std::string("0d0c0b0a")));
    EXPECT_EQ(detail.getLastGivenUpId(), 0x0a0b0c0du);
}

TEST_F(MissionDetailTest, RefusalsShowTheTaskTableEntryOfTheirFlag) {
    MissionDetail detail(&screen, surface);
    detail.setMission(js(), mission(Mission{5, 1, 1}));
    const struct {
        uint16_t type;
        uint8_t flag;
        const char* text;
    } cases[] = {{0x2703, 2, "t5/33"}, {0x2705, 1, "t5/39"}, {0x2707, 1, "t5/42"}};
    for (const auto& c : cases) {
        // The body is empty; the flag alone picks the text, and the screen hears the same type and
        // flag.
        receive(c.type, nettest::Body(), c.flag);
        frame();
        EXPECT_EQ(noticeText(), c.text) << std::hex << c.type;
        EXPECT_EQ(screen.heard.back().type, c.type);
        EXPECT_EQ(screen.heard.back().flag, c.flag);
    }
}

TEST_F(MissionDetailTest, AHandInKeepsTheNextMissionAndATagReplySendsNothingTwice) {
    MissionDetail detail(&screen, surface);
    detail.setMission(js(), mission(Mission{5, 1, 1}));
    EXPECT_EQ(detail.isDetailSent(), 1);
    forget();
    receive(0x3411, nettest::Body().u32(0));
    // setMission() has already asked for the detail, so the tag reply must not ask again.
    EXPECT_TRUE(requests(0).empty());
    nettest::Body next;
    next.u32(77);
    receive(0x2707, next);
    EXPECT_EQ(quorvel::missions::state().rememberedMissionId, 77u);
    // A short hand-in body keeps what was there.
    quorvel::missions::state().rememberedMissionId = 3;
    receive(0x2707, nettest::Body().u16(1));
    // Two bytes are too few for an id; the 3 set beforehand would be lost if the short body wrote
    // even a zero.
    EXPECT_EQ(quorvel::missions::state().rememberedMissionId, 3u);
}

TEST_F(MissionDetailTest, TheDetailFillsTheRowsRewardsAndDescription) {
    MissionDetail detail(&screen, surface);
    auto* rowA = surface->findComponent("jl3");
    auto* rowB = surface->findComponent("jl4");
    // Read before any detail is shown, since fillDetail() moves the rows.
    const float rowAY = rowA->getPositionY();
    // Row A (jl3 with jl5) shows amount2 and row B (jl4 with jl6) shows amount1; takenDetail()
    // takes the mission id, amount1, amount2 and the number of rewards.
    screen.fill = [&](const quorvel::MissionDetailCom* d) {
        detail.fillDetail(d, nullptr, surface->findLabel("miaoshu"), surface->findCanvas("jl1"),
                          surface->findCanvas("jl2"), rowA, surface->findLabel("jl5"), rowB, surface->findLabel("jl6"),
                          surface->findCanvas("miaoshu1"), nullptr, nullptr);
    };
    detail.setMission(js(), mission(Mission{5, 1, 1}));
    // amount2 0, amount1 5: row A hidden, row B in its place; three rewards
    // show two.
    receive(0x2710, takenDetail(5, 5, 0, 3));
    ASSERT_FALSE(screen.heard.empty());
    EXPECT_TRUE(screen.heard.back().detail);
    EXPECT_EQ(MissionDetail::getCurrent(), &detail);
    EXPECT_FALSE(rowA->isVisible());
    EXPECT_TRUE(rowB->isVisible());
    // Row B moves up to the line that the hidden row A leaves free.
    EXPECT_EQ(rowB->getPositionY(), rowAY);
    EXPECT_EQ(surface->findLabel("jl6")->getText(), "5");
    EXPECT_EQ(surface->findLabel("miaoshu")->getText(), "kill 3");
    EXPECT_TRUE(surface->findCanvas("jl1")->isVisible());
    EXPECT_TRUE(surface->findCanvas("jl2")->isVisible());
    // The description is a child added to the canvas under tag 15, not a widget of the layout.
    auto* text = dynamic_cast<quorvel::TextShow*>(surface->findCanvas("miaoshu1")->getChildByTag(15));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getPlainText(), "Go now\n") << "a taken mission shows its progress text";
    // amount2 7, amount1 0: row A rises by 16; no rewards hide both slots.
    detail.setMission(js(), mission(Mission{5, 1, 1}));
    receive(0x2710, takenDetail(5, 0, 7, 0));
    EXPECT_TRUE(rowA->isVisible());
    EXPECT_FALSE(rowB->isVisible());
    EXPECT_EQ(rowA->getPositionY(), rowAY - 16);
    EXPECT_FALSE(surface->findCanvas("jl1")->isVisible());
    EXPECT_FALSE(surface->findCanvas("jl2")->isVisible());
    // A damaged detail reaches the screen as a refusal.
    detail.setMission(js(), mission(Mission{5, 1, 1}));
    receive(0x2710, nettest::Body().u32(5));
    // The body ends after the mission id. The reply itself carried no refusal flag, yet the screen
    // gets a null detail and a flag other than 0.
    EXPECT_FALSE(screen.heard.back().detail);
    EXPECT_NE(screen.heard.back().flag, 0);
}

}  // namespace

namespace {

// The same window shows one detail after another: each lays the amount rows
// out from the layout's places, however often a detail that moves them
// (gold 0, or experience 0) came before.
TEST_F(MissionDetailTest, ADetailShownAgainPutsItsRowsWhereTheLayoutPlacesThem) {
    MissionDetail detail(&screen, surface);
    auto* rowA = surface->findComponent("jl3");
    auto* valueA = surface->findComponent("jl5");
    auto* rowB = surface->findComponent("jl4");
    auto* valueB = surface->findComponent("jl6");
    // The layout's own places, taken before the first detail; every expected position below is
    // worked out from these two.
    const float aY = rowA->getPositionY(), bY = rowB->getPositionY();
    screen.fill = [&](const quorvel::MissionDetailCom* d) {
        detail.fillDetail(d, nullptr, surface->findLabel("miaoshu"), surface->findCanvas("jl1"),
                          surface->findCanvas("jl2"), rowA, surface->findLabel("jl5"), rowB, surface->findLabel("jl6"),
                          surface->findCanvas("miaoshu1"), nullptr, nullptr);
    };
    struct Case {
        // amount1 belongs to row B and amount2 to row A; an amount of 0 hides its row.
        uint32_t amount1, amount2;
        float rowAY, valueAY, rowBY;
    };
    // In the repeated case a move counted from the row's present place would reach aY - 32 the
    // second time and aY - 48 the third. Only row A's title rises, its value staying at aY,
    // whereas row B's title and value move together.
    const Case cases[] = {
        {0, 7, aY - 16, aY, bY},  // experience alone: its title rises
        {0, 7, aY - 16, aY, bY},  // the same detail again: no further
        {0, 7, aY - 16, aY, bY},
        {5, 7, aY, aY, bY},       // both amounts: each row on its own line
        {5, 0, aY, aY, aY},       // gold alone: on row A's line
        {5, 7, aY, aY, bY},       // and back on its own line after
    };
    int n = 0;
    for (const Case& c : cases) {
        detail.setMission(js(), mission(Mission{5, 1, 1}));
        receive(0x2710, takenDetail(5, c.amount1, c.amount2, 0));
        ASSERT_TRUE(screen.heard.back().detail) << "detail " << n;
        // A row is checked only when its amount is not 0, as a hidden row's place does not matter
        // here.
        if (c.amount2 != 0) {
            EXPECT_EQ(rowA->getPositionY(), c.rowAY) << "detail " << n;
            EXPECT_EQ(valueA->getPositionY(), c.valueAY) << "detail " << n;
        }
        if (c.amount1 != 0) {
            EXPECT_EQ(rowB->getPositionY(), c.rowBY) << "detail " << n;
            EXPECT_EQ(valueB->getPositionY(), c.rowBY) << "detail " << n;
        }
        ++n;
    }
}

}  // namespace
