// The legion window: the edit right from flag bit 4, the counter against
// 200 characters, tab pages tagged 100 that leave on the next frame, the
// shop by level, the information asked again on change 6 only, a window
// made from a record asking nothing, and the saved announcement.
#include "tests/game/features/legion/LegionTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/ui/ComboxTextInputArea.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using legiontest::Body;
using quorvel::LegionGetInfo;
using quorvel::g_userData;

// Pages are made through plain function pointers, which can't capture anything, so they leave
// their trace in this function-local static. It outlives a test, so SetUp() clears it.
std::vector<std::string>& made() {
    static std::vector<std::string> all;
    return all;
}

// Each N instantiates its own function with its own address, so two tabs can be told apart in
// made(). The bare node it returns is enough for the window to tag and later drop.
template <int N>
sg2d::SGNode* page(LegionGetInfo*, quorvel::LegionNotifyCenter*) {
    made().push_back(std::to_string(N));
    return sg2d::SGNode::create();
}

std::vector<std::vector<int64_t>>& shops() {
    static std::vector<std::vector<int64_t>> all;
    return all;
}

// Records the numbers it was opened with and returns null, so a test checks what the shop is asked
// for without any shop window appearing.
quorvel::MenuController* shop(const quorvel::MenuArgs& args) {
    shops().push_back(args.numbers);
    return nullptr;
}

class LegionGetInfoTest : public legiontest::LegionTest {
protected:
    void SetUp() override {
        legiontest::LegionTest::SetUp();
        made().clear();
        shops().clear();
        // Members log "1" and skills log "2": a made() of {"2", "1"} means skills were opened
        // first, then members.
        LegionGetInfo::addPage(LegionGetInfo::kMembers, &page<1>);
        LegionGetInfo::addPage(LegionGetInfo::kSkills, &page<2>);
        // The demesne and mission pages stay absent here: the tabs' own tests
        // (pages/) make them.
        LegionGetInfo::removePage(LegionGetInfo::kDemesne);
        LegionGetInfo::removePage(LegionGetInfo::kMissions);
        quorvel::MenuOpeners::add(LegionGetInfo::kShopWindow, &shop);
    }
    void TearDown() override {
        // The page registry is static and outlasts the fixture, so the recording pages come out
        // before registerFeatures() runs again for the tests that follow.
        LegionGetInfo::removePage(LegionGetInfo::kMembers);
        LegionGetInfo::removePage(LegionGetInfo::kSkills);
        registerFeatures();
        legiontest::LegionTest::TearDown();
    }
    static void registerFeatures() { quorvel::registerFeatures(); }
    // Returns null if the world can't be entered or the window can't be made, so callers assert
    // before use. The flags are seeded before the window is created, because it is expected to
    // show the edit right they give as soon as it is up.
    LegionGetInfo* open(uint8_t flags, const quorvel::LegionRecord& r = record()) {
        if (!enter()) return nullptr;
        quorvel::UserDataSeed::legion(g_userData).legionFlags = flags;
        LegionGetInfo* w = LegionGetInfo::createWithRecord(LegionGetInfo::kStandAlone, r,
                                                           quorvel::LegionNotifyCenter::getInstance());
        if (w == nullptr) return nullptr;
        hudStack()->addMenu(w, 0);
        frame();
        // Whatever entering and opening sent is dropped here, so typesSent() in a test counts from
        // the open window on.
        forget();
        return w;
    }
    // Calls the click handler directly with the component of that name; no touch position or hit
    // test is involved.
    static void tap(LegionGetInfo* w, const char* name) {
        w->onComponentClicked(name, w->getSurface()->findComponent(name));
    }
    static std::string counter(LegionGetInfo* w) {
        return w->getCounter() != nullptr ? w->getCounter()->getPlainText() : "<none>";
    }
};

TEST_F(LegionGetInfoTest, FlagBitFourOffersTheAnnouncement) {
    // 0x04 has bit 4 alone; 0x0B is binary 1011, the other low bits without it. Testing for any
    // flag at all, or for a neighbouring bit, would fail on one of the two.
    for (uint8_t flags : {uint8_t(0x04), uint8_t(0x0B)}) {
        LegionGetInfo* w = open(flags);
        ASSERT_NE(w, nullptr);
        const bool may = (flags & 4) != 0;
        EXPECT_EQ(w->getSurface()->findButton("xggg")->isVisible(), may) << int(flags);
        EXPECT_EQ(w->getAnnouncementArea()->isTouchEnabled(), may) << int(flags);
        w->close();
        frame();
    }
}

TEST_F(LegionGetInfoTest, TheRecordFillsTheLabelsAndTheCounterStopsAtTwoHundred) {
    // 250 letters go in and the first 200 must be left, so the limit also holds for a text that
    // comes with the record, not just for typing.
    LegionGetInfo* w = open(4, record(3, std::string(250, 'a')));
    ASSERT_NE(w, nullptr);
    const char* want[] = {"Dawnwatch", "Deputy", "3", "12/40", "100", "200", "300", "400"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->labelText(std::to_string(i + 1).c_str()), want[i]) << i + 1;
    EXPECT_EQ(w->getAnnouncementArea()->getText(), std::string(200, 'a'));
    EXPECT_EQ(counter(w), "200/200");
    // Filling again with an empty text must bring the counter back to 0, which shows that the old
    // text is replaced and that the counter follows fillInfo() as well as insertText().
    w->fillInfo(record(3, ""));
    EXPECT_EQ(counter(w), "0/200");
    w->getAnnouncementArea()->insertText("ab", 2);
    EXPECT_EQ(counter(w), "2/200");
    EXPECT_TRUE(typesSent().empty()) << "a window made from a record asks nothing";
}

TEST_F(LegionGetInfoTest, ATabPageLeavesOnTheNextFrameAndTheSameTabMakesNothing) {
    LegionGetInfo* w = open(4);
    ASSERT_NE(w, nullptr);
    tap(w, "jn");
    ASSERT_NE(w->getChildByTag(LegionGetInfo::kPageTag), nullptr);
    // Kept for comparing addresses further down; it must not be dereferenced once the page has
    // left.
    sg2d::SGNode* skills = w->getChildByTag(LegionGetInfo::kPageTag);
    EXPECT_FALSE(w->getSurface()->findButton("xggg")->isVisible());
    EXPECT_FALSE(w->getSurface()->findCanvas("nk")->isVisible());
    tap(w, "jn");
    EXPECT_EQ(made(), std::vector<std::string>{"2"});
    tap(w, "cy");
    EXPECT_EQ(made(), (std::vector<std::string>{"2", "1"}));
    // The old page is still leaving when the new one is made, so the children are counted after
    // the frames that let it go.
    frame();
    frame();
    int pages = 0;
    for (unsigned i = 0; i < w->getChildrenCount(); ++i) {
        auto* c = static_cast<sg2d::SGNode*>(w->getChildren()->objectAtIndex(i));
        if (c->getTag() == LegionGetInfo::kPageTag) ++pages;
        EXPECT_NE(c, skills) << "the skills page went";
    }
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(w->getSelectedTab()->isChecked());
    // Absent pages log and show nothing; back on the first tab the panels return.
    tap(w, "ld");
    tap(w, "xx");
    EXPECT_TRUE(w->getSurface()->findCanvas("nk")->isVisible());
    EXPECT_TRUE(w->getSurface()->findButton("xggg")->isVisible());
    EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x3824}) << "the first tab asks again";
}

TEST_F(LegionGetInfoTest, TheShopOpensFromLevelThree) {
    LegionGetInfo* low = open(4, record(2));
    ASSERT_NE(low, nullptr);
    tap(low, "jtsdan");
    EXPECT_EQ(noticeText(), "The shop opens at legion level 3.");
    EXPECT_TRUE(shops().empty());
    // The same window gets a level 3 record, so the shop's check has to use the latest record and
    // not the one the window was made from.
    low->fillInfo(record(3));
    tap(low, "jtsdan");
    ASSERT_EQ(shops().size(), 1u);
    EXPECT_EQ(shops()[0], (std::vector<int64_t>{5, 2})) << "shop id 5, kind 2";
}

TEST_F(LegionGetInfoTest, OnlyChangeSixAsksAgainAndTheSavedAnnouncementReplacesTheText) {
    LegionGetInfo* w = open(4);
    ASSERT_NE(w, nullptr);
    // Of the codes 0 to 8 just 6 is left out; it follows alone, so the request can be put down to
    // it.
    for (int code : {0, 1, 2, 3, 4, 5, 7, 8}) quorvel::LegionNotifyCenter::getInstance()->notify(code, -1);
    EXPECT_TRUE(typesSent().empty());
    quorvel::LegionNotifyCenter::getInstance()->notify(6, -1);
    EXPECT_EQ(typesSent(1), std::vector<uint16_t>{0x3824});
    forget();
    w->getAnnouncementArea()->setText("Meet at dusk");
    tap(w, "xggg");
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x3814);
    EXPECT_EQ(out[0].body, Body().str("Meet at dusk").hex());
    // The reply's text differs from the one sent ("dawn" for "dusk"), which proves that the window
    // shows what was stored and not what was typed.
    deliver(0x3815, Body().str("Meet at dawn"));
    EXPECT_EQ(w->getAnnouncementArea()->getText(), "Meet at dawn");
    EXPECT_EQ(noticeText(), "Announcement saved.");
    EXPECT_EQ(noticeRgb(), 0x00FF00) << "a success, in green";
    // A non-zero flag makes the reply a refusal: its string goes to the notice, tags untouched,
    // and the announcement stays.
    deliver(0x3815, Body().str("Too <b>long</b>"), 1);
    EXPECT_EQ(w->getAnnouncementArea()->getText(), "Meet at dawn");
    EXPECT_EQ(noticeText(), "Too <b>long</b>");
    // An information reply refills the page; a refusal leaves it.
    quorvel::LegionRecord next = record(4);
    next.name = "Nightwatch";
    deliver(0x3825, infoBody(next));
    EXPECT_EQ(w->labelText("1"), "Nightwatch");
    deliver(0x3825, Body().str("No").u8(0), 2);
    EXPECT_EQ(w->labelText("1"), "Nightwatch");
}

TEST_F(LegionGetInfoTest, CloseAsksTheStackAndTheWindowLeavesTheRegistry) {
    LegionGetInfo* w = open(4);
    ASSERT_NE(w, nullptr);
    // Counted while the window is still registered, so one less afterwards is this window's own
    // handler.
    const size_t before = quorvel::LegionNotifyCenter::getInstance()->handlerCount();
    tap(w, "close");
    frame();
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), w);
    EXPECT_EQ(quorvel::LegionNotifyCenter::getInstance()->handlerCount(), before - 1);
}

}  // namespace
