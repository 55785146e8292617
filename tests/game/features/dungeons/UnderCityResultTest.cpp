// The score sheet of a dungeon run or a tower floor: opened by the world
// (at once, or 4 s later inside a dungeon map), its labels and grade
// pictures, its countdown from 6 to 1 and its own close after 5 s, deaf to
// clicks and to the stack's close.
#include "tests/game/features/dungeons/DungeonResultsTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/dungeons/UnderCityResult.h"
#include "game/ui/UEPCanvas.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using resulttest::Body;
using quorvel::UnderCityResult;
using resulttest::Score;

// Fixture for the score sheet inside an entered game world. A test sends the world a score
// message, lets frames or seconds pass and reads the labels and pictures back from the sheet on
// top of the hud stack. The scene kind decides whether the sheet opens at once or waits.
class UnderCityResultTest : public resulttest::ResultsTest {
protected:
    void SetUp() override {
        resulttest::ResultsTest::SetUp();
        ASSERT_TRUE(enter());
    }
    void TearDown() override {
        // The scene kind lives in the global user data, so it is put back here, which also covers
        // a test that stopped early on a failed assertion.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        resulttest::ResultsTest::TearDown();
    }
    // Null means that no score sheet is on top: the cast gives null for an empty stack and for
    // another kind of menu alike.
    UnderCityResult* top() { return dynamic_cast<UnderCityResult*>(hudStack()->getCurrentMenu()); }
    // The sheet as the world opens it outside a dungeon map.
    UnderCityResult* show(const Score& s) {
        // No frame runs between the message and the look at the stack, so this gives the sheet
        // only when the world opens it within the call. With scene kind 1 it would return null.
        dispatch(0x4317, resulttest::scoreBody(s));
        return top();
    }
    static std::string text(UnderCityResult* w, const char* name) {
        ui::UEPLabel* l = w->getSurface()->findLabel(name);
        return l != nullptr ? l->getText() : std::string("<none>");
    }
    static int pictures(UnderCityResult* w, const char* canvas) {
        ui::UEPCanvas* c = w->getSurface()->findCanvas(canvas);
        return c != nullptr && c->getChildren() != nullptr ? int(c->getChildren()->count()) : 0;
    }
};

TEST_F(UnderCityResultTest, InsideADungeonTheSheetWaitsFourSecondsElsewhereItOpensAtOnce) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    dispatch(0x4317, resulttest::scoreBody(Score()));
    // The two steps go round the 4 s mark: 3.8 s is still short of it and 3.8 + 0.4 = 4.2 s is
    // past it.
    runSeconds(3.8);
    EXPECT_EQ(top(), nullptr) << "still waiting";
    runSeconds(0.4);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->getTowerMode(), 0);

    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    hudStack()->closeMenu();
    frame();
    Score s;
    s.valueA = 4321;
    UnderCityResult* w = show(s);
    ASSERT_NE(w, nullptr) << "outside a dungeon at once";
    EXPECT_FALSE(w->isStarted()) << "nothing drawn before the first frame";
    frame();
    EXPECT_EQ(text(w, "tx"), "4321");

    // A tower floor's sheet waits as well and takes the tower's layout,
    // leaving its third bonus's labels as they are.
    hudStack()->closeMenu();
    frame();
    Score t;
    t.tower = true;
    t.lead = 0;
    // The scene kind is still 0 here, so it is the tower message itself that makes this sheet
    // wait.
    dispatch(0x4338, resulttest::scoreBody(t));
    EXPECT_EQ(top(), nullptr);
    runSeconds(4.2);
    w = top();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getTowerMode(), 1);
    frame();
    // In a dungeon these two labels take the third bonus. On a tower they keep the layout's own
    // "--".
    EXPECT_EQ(text(w, "tx6"), "--");
    EXPECT_EQ(text(w, "tx7"), "--");
    EXPECT_EQ(text(w, "tx4"), "+2%");
    EXPECT_EQ(text(w, "tx14"), "+4%") << "the fourth bonus is the third on a tower's wire";
}

TEST_F(UnderCityResultTest, TheLabelsTakeEachValueAndABonusReadsSigned) {
    Score s;
    // Eight different values, so a label fed from the wrong bonus shows. The last is read as a
    // signed 16-bit number: 65535 - 65536 = -1, and the fixed plus sign in front makes it "+-1%".
    s.bonuses = {1, 2, 3, 4, 5, 6, 7, 65535};
    UnderCityResult* w = show(s);
    ASSERT_NE(w, nullptr);
    frame();
    const std::pair<const char*, const char*> shown[] = {
        {"tx", "100"},   {"tx1", "7"},     {"tx2", "+1%"},   {"tx3", "+1%"},  {"tx4", "+2%"},  {"tx5", "+2%"},
        {"tx6", "+3%"},  {"tx7", "+3%"},   {"tx14", "+4%"},  {"tx15", "+4%"}, {"tx12", "+5%"}, {"tx13", "+6%"},
        {"tx10", "+7%"}, {"tx11", "+7%"},  {"tx8", "+-1%"},  {"tx9", "+-1%"}, {"tx16", "900"}, {"tx17", "60"},
    };
    for (const auto& [name, value] : shown) EXPECT_EQ(text(w, name), value) << name;
}

TEST_F(UnderCityResultTest, OnlyTheLowByteOfAGradeCountsAndFiveIsTheBest) {
    struct Case {
        uint32_t wire;
        std::string file;
    };
    // 256 is 0x100, whose low byte is 0, so it gets the picture of grade 0. 6 and 255 stay outside
    // 0 to 5 in the low byte too and get no picture.
    const Case cases[] = {{5, "fbs.png"}, {4, "fba.png"}, {0, "fbe.png"}, {6, ""}, {255, ""}, {256, "fbe.png"}};
    for (const Case& c : cases) {
        Score s;
        s.gradeA = c.wire;
        s.gradeB = c.wire;
        nettest::PacketPtr p = nettest::reply(0x4317, resulttest::scoreBody(s));
        // The decoder starts after the packet's first byte, so that byte is taken off before
        // decode() is called.
        p->readByte();
        quorvel::UnderCityScoreResponse r;
        ASSERT_TRUE(r.decode(p.get()));
        const std::string path = UnderCityResult::gradePicturePath(r.gradeA);
        EXPECT_EQ(path, c.file.empty() ? "" : "ui_edit/res/big_picture/" + c.file) << c.wire;
        UnderCityResult* w = show(s);
        ASSERT_NE(w, nullptr);
        frame();
        EXPECT_EQ(pictures(w, "jb"), c.file.empty() ? 0 : 1) << c.wire;
        EXPECT_EQ(pictures(w, "jb1"), c.file.empty() ? 0 : 1) << c.wire;
        EXPECT_EQ(text(w, "tx16"), "900") << "the rest is drawn either way";
        hudStack()->closeMenu();
        frame();
    }
}

TEST_F(UnderCityResultTest, TheCountdownRunsFromSixAndTheSheetClosesItselfAfterFiveSeconds) {
    UnderCityResult* w = show(Score());
    ASSERT_NE(w, nullptr);
    // The time of this first frame does not count. The clock then runs 0.1 + 3.9 = 4.0 s at the
    // "2", 4.9 s at the "1" and 5.3 s when the sheet is gone.
    frame(0.5);
    EXPECT_EQ(text(w, "miaoshu"), "6") << "the first frame draws";
    frame(0.1);
    EXPECT_EQ(text(w, "miaoshu"), "5");
    // Clicks and the stack's close do nothing.
    w->onComponentClicked("close", nullptr);
    w->close();
    runSeconds(3.9);
    // This must stop the test if the sheet has closed, because the next line reads labels through
    // w.
    ASSERT_EQ(top(), w);
    EXPECT_EQ(text(w, "miaoshu"), "2");
    runSeconds(0.9);
    ASSERT_EQ(top(), w);
    EXPECT_EQ(text(w, "miaoshu"), "1") << "the last second";
    runSeconds(0.4);
    EXPECT_EQ(top(), nullptr) << "closed after five seconds";
    // The number shown is the whole seconds left plus one, never below 1: at 0.01 s 4.99 is cut to
    // 4 and gives 5, at 4.5 s 0.5 is cut to 0 and gives 1, and 9 s stays at 1.
    for (const auto& [elapsed, shown] : {std::pair{0.0f, 6}, {0.01f, 5}, {4.5f, 1}, {5.0f, 1}, {9.0f, 1}}) {
        EXPECT_EQ(UnderCityResult::countdownShown(5, elapsed), shown) << elapsed;
    }
}

}  // namespace
