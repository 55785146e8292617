// The chat console: which texts are commands, how words are split, and
// what each command prints or switches.
#include "game/core/QVDebug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGDirector.h"

namespace {

using quorvel::QVDebug;

// The print sink and the statistics switch are shared by the whole process, so the fixture resets
// both around each test.
class QVDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds this fixture's address, so TearDown has to take it out before the fixture
        // is destroyed.
        QVDebug::setPrintSink([this](const std::string& text) { printed.push_back(text); });
        director()->setDisplayStats(false);
    }
    void TearDown() override {
        QVDebug::setPrintSink(nullptr);
        director()->setDisplayStats(false);
    }
    static sg2d::SGDirector* director() { return sg2d::SGDirector::sharedDirector(); }
    bool chat(const std::string& text) { return QVDebug::getInstance()->handleChatText(text); }
    std::vector<std::string> printed;
};

TEST_F(QVDebugTest, FpsSwitchesTheStatisticsByItsArgument) {
    struct Case {
        const char* text;
        bool before;
        bool after;
    };
    // In each row the state before is the opposite of the state after, so a command that does
    // nothing fails its row. A blank, a point and an underscore all separate words, and a missing
    // argument switches off just as 0 does.
    const Case cases[] = {
        {"/debug fps 1", false, true},  {"/debug.fps.0", true, false},    {"/debug fps", true, false},
        {"/debug_fps_1", false, true},  {"/debug fps on", false, true},   {"/debug fps false", true, false},
        {"/debug fps c", true, false},  {"/debug fps close", true, false}, {"/debug fps f", true, false},
        {"/debug fps 7", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        director()->setDisplayStats(c.before);
        EXPECT_TRUE(chat(c.text));
        EXPECT_EQ(director()->isDisplayStats(), c.after);
    }
    EXPECT_TRUE(printed.empty());
}

TEST_F(QVDebugTest, HelpListsTheThreeCommandsAsMessagesOfTheirOwn) {
    EXPECT_TRUE(chat("/debug_help"));
    EXPECT_EQ(printed, (std::vector<std::string>{"Command List:", "help", "fps", "version"}));
}

TEST_F(QVDebugTest, VersionPrintsTheClientVersionNumber) {
    EXPECT_TRUE(chat("/debug version"));
    EXPECT_EQ(printed, (std::vector<std::string>{"version:240000"}));
}

// The text is split at its point, which leaves no known command name. Split at the blanks it would
// have been fps with the argument 1.5.
TEST_F(QVDebugTest, APointWinsOverAnEarlierBlankSoTheWordIsWrong) {
    director()->setDisplayStats(false);
    EXPECT_TRUE(chat("/debug fps 1.5"));
    EXPECT_EQ(printed, (std::vector<std::string>{"Command Error"}));
    EXPECT_FALSE(director()->isDisplayStats());
}

// Taken and successful are two answers: handleChatText gives true for all five texts, while
// runCommand gives false for an unknown name. "/debug.FPS.1" shows that names are case-sensitive.
TEST_F(QVDebugTest, BadCommandsAreStillTakenButAnswerAnError) {
    for (const char* text : {"/debug", "/debugfps", "/debug nothing", "/debug ", "/debug.FPS.1"}) {
        SCOPED_TRACE(text);
        printed.clear();
        EXPECT_TRUE(chat(text));
        EXPECT_EQ(printed, (std::vector<std::string>{"Command Error"}));
    }
    EXPECT_FALSE(QVDebug::getInstance()->runCommand("/debug nothing"));
    EXPECT_TRUE(QVDebug::getInstance()->runCommand("/debug version"));
}

TEST_F(QVDebugTest, OtherTextsAreOrdinaryChat) {
    // The prefix must stand at the very start in lower case, so one leading blank is enough to
    // make ordinary chat.
    for (const char* text : {"/DEBUG fps 1", "hello /debug", " /debug fps 1", "", "/debu"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(chat(text));
    }
    EXPECT_TRUE(printed.empty());
    EXPECT_FALSE(director()->isDisplayStats());
}

TEST_F(QVDebugTest, TheCommandTableHasThreeNamesAndEmptySlots) {
    QVDebug* d = QVDebug::getInstance();
    EXPECT_EQ(d, QVDebug::getInstance());
    EXPECT_EQ(d->getCommandName(0), "help");
    EXPECT_EQ(d->getCommandName(1), "fps");
    EXPECT_EQ(d->getCommandName(2), "version");
    for (int i = 3; i < QVDebug::kCommandSlots; ++i) EXPECT_EQ(d->getCommandName(i), "");
    // An index outside the table gives an empty name, the same answer as an unused slot.
    EXPECT_EQ(d->getCommandName(-1), "");
    EXPECT_EQ(d->getCommandName(10), "");
}

}  // namespace
