// Guide scripts read from INI text: the step lists with their numbered
// keys, section names, alias references, action words and the global
// script's lists.
#include <gtest/gtest.h>

#include <string>

#include "game/world/guide/GuideScript.h"

namespace {

using quorvel::GuideAction;
using quorvel::GuideScript;

// Passes the length along with the pointer. Loading again into the same script replaces what it
// held, which several tests below rely on.
bool load(GuideScript& s, const std::string& text) { return s.loadData(text.data(), text.size()); }

TEST(GuideScript, NumberedKeysAreReadUpToTheFirstGap) {
    GuideScript s;
    // Step 1 has the base key, key 1 and key 3 for its init list. The base gives "force", key 1
    // gives "darken" and "undarken", key 2 is missing and stops the reading, so "exit" never
    // arrives and the list has three actions.
    ASSERT_TRUE(load(s, "[1]\nInitAction=force\nInitAction_1=darken undarken\nInitAction_3=exit\n"
                        "NormalAction_1=sleep:2\n[2]\nTouchAction=goto:1\n"));
    quorvel::GuideStepLists lists;
    ASSERT_TRUE(s.readStep(1, lists));
    ASSERT_EQ(lists.init.size(), 3u) << "the base key and key 1; key 3 after the gap is not read";
    EXPECT_EQ(lists.init[0].type, GuideAction::kForce);
    EXPECT_EQ(lists.init[2].type, GuideAction::kUndarken);
    ASSERT_EQ(lists.normal.size(), 1u) << "a numbered key without its base key still fills the list";
    EXPECT_EQ(lists.normal[0].type, GuideAction::kSleep);
    EXPECT_TRUE(lists.touch.empty());
    // Uses the same lists object on purpose: the three init actions of step 1 must be gone.
    ASSERT_TRUE(s.readStep(2, lists));
    EXPECT_TRUE(lists.init.empty()) << "reading a step replaces every list";
    EXPECT_EQ(lists.touch.size(), 1u);
    EXPECT_FALSE(s.readStep(3, lists));
}

// The section is looked up by the text of the number without padding, so "[07]" is not step 7.
TEST(GuideScript, StepSevenIsSectionSevenNeverZeroSeven) {
    GuideScript s;
    ASSERT_TRUE(load(s, "[07]\nInitAction=force\n"));
    EXPECT_FALSE(s.hasStep(7));
    ASSERT_TRUE(load(s, "[7]\nInitAction=force\n"));
    EXPECT_TRUE(s.hasStep(7));
    EXPECT_EQ(GuideScript::sectionOf(7), "7");
}

TEST(GuideScript, AliasReferencesAreReplaced) {
    GuideScript s;
    // "loop" grows by one x for each round of replacing, while "ping" and "pong" swap places
    // without growing. Neither would ever run out of references.
    ASSERT_TRUE(load(s, "[Alias]\nb=bee\nbag=bag/ui_bag.gui.xml\nloop=@loop@x\nping=@pong@\npong=@ping@\n"));
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"@bag@", "bag/ui_bag.gui.xml"},
        {"@missing@", "missing"},
        {"a@b", "abee"},
        {"x@b@y@b@", "xbeeybee"},
        {"plain", "plain"},
    };
    // A name without an alias stands for itself with its marks dropped. In "a@b" the reference is
    // never closed, so the rest of the text is taken as the name: "b" becomes "bee" and the result
    // is "abee".
    for (const Case& c : cases) EXPECT_EQ(s.replaceAliases(c.in), c.out) << c.in;
    // Aliases naming themselves stop after a bounded number of rounds with
    // the text reached so far instead of hanging.
    const std::string looped = s.replaceAliases("@loop@");
    // "@loop@" is six characters long, so the first x has to follow it directly. This holds for
    // any number of rounds and does not tie the test to the limit.
    EXPECT_EQ(looped.find("x"), looped.find("@loop@") + 6);
    // Whichever of the two names is reached last, its marks are still in the text.
    EXPECT_NE(s.replaceAliases("@ping@").find('@'), std::string::npos);
}

TEST(GuideScript, ActionWordsParse) {
    GuideScript s;
    ASSERT_TRUE(load(s, "[Alias]\nwin=renwu/ui_renwu.gui.xml\n"));
    GuideAction exit = s.parseAction("exit", 4);
    EXPECT_EQ(exit.type, GuideAction::kExit);
    ASSERT_EQ(exit.args.size(), 1u);
    EXPECT_EQ(exit.args[0], "exit") << "a word without a colon is its own argument";
    EXPECT_EQ(exit.step, 4);
    // The alias is replaced, the word before the colon picks the type and commas part the
    // arguments. The bar stays inside its argument, so "text=Go|arrow" comes out whole.
    GuideAction create = s.parseAction("create:@win@,js,text=Go|arrow", 2);
    EXPECT_EQ(create.type, GuideAction::kCreate);
    ASSERT_EQ(create.args.size(), 3u);
    EXPECT_EQ(create.args[0], "renwu/ui_renwu.gui.xml");
    EXPECT_EQ(create.args[2], "text=Go|arrow");
    GuideAction unknown = s.parseAction("Force:1,2", 1);
    EXPECT_EQ(unknown.type, GuideAction::kNone) << "keywords are case-sensitive";
    EXPECT_TRUE(unknown.args.empty());
    EXPECT_EQ(s.parseAction("", 1).type, GuideAction::kNone) << "two blanks give an empty word";
}

TEST(GuideScript, RestartKeysAndNumbers) {
    GuideScript s;
    // Index 0, 1 and 2 stand for the Access, Accept and Finish keys. A value may be decimal or 0x
    // hexadecimal, and 0 is a real value, distinct from the -1 of a missing key below.
    ASSERT_TRUE(load(s, "[Condition]\nRestartAccess=3\nRestartAccept=0x4\nRestartFinish=0\nno_jump=yes\n"));
    EXPECT_EQ(s.restartValue(0), 3);
    EXPECT_EQ(s.restartValue(1), 4);
    EXPECT_EQ(s.restartValue(2), 0);
    EXPECT_TRUE(s.noJump());
    ASSERT_TRUE(load(s, "[Condition]\n"));
    EXPECT_EQ(s.restartValue(2), -1);
    EXPECT_FALSE(s.noJump());
    struct Case {
        const char* text;
        bool hex;
        int64_t value;
    } numbers[] = {{"10256", false, 10256}, {"0X2810", true, 10256}, {"0x2810", false, -1}, {"abc", true, -1},
                   {"", false, -1},         {"12a", false, -1},      {"-3", false, -3},     {"99999999999", false, -1}};
    // The whole text has to be a number: "12a" gives -1 and not 12. Hexadecimal needs the flag, so
    // "0x2810" without it fails, and 99999999999 fails as too large. A minus sign is accepted.
    for (const Case& c : numbers) EXPECT_EQ(quorvel::guide::readNumber(c.text, c.hex), c.value) << c.text;
}

TEST(GuideScript, TheGlobalScriptsListsMapAndPairs) {
    GuideScript s;
    // An entry that is no number keeps its place in the mission list as -1, but a level key that
    // is no number is left out. "Cover" is split at blanks, and a group counts only with exactly
    // two numbers: "5" has one and "4,6,7" has three, so (2, 3) and (8, 9) remain.
    ASSERT_TRUE(load(s, "[NewPlayerGlobal]\nmissions_check=8001,8002,x\nmission_check_get=8001\n"
                        "[lvup]\n12=lvup_12.ini\nten=skipped.ini\n32=lvup_32.ini\n"
                        "[Second]\nCover=2,3 5 4,6,7 8,9\n[Text]\nstep_over=Skip?\ntouch_to_end=Touch\n"));
    quorvel::GuideGlobal g;
    g.read(s);
    EXPECT_EQ(g.missionCheck, (std::vector<int32_t>{8001, 8002, -1}));
    EXPECT_EQ(g.missionGet, (std::vector<int32_t>{8001}));
    ASSERT_EQ(g.levelUp.size(), 2u);
    EXPECT_EQ(g.levelUp.at(12), "lvup_12.ini");
    EXPECT_EQ(g.cover, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}, {8, 9}}));
    EXPECT_EQ(g.stepOver, "Skip?");
    EXPECT_EQ(g.touchToNext, "");
}

}  // namespace
