/*
 * Checks the process-wide constants object in three parts: channel settings read from gs.xml, the
 * memory budget with its free and used figures, and names cached from the text table. The channel
 * tests write a gs.xml, load it and read the getters, and their TearDown brings the defaults back
 * because the object outlives each test. The memory tests pass in bytes and read whole megabytes.
 * The text tests mount their pack before the cache is filled and then look names up by code.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"
#include "game/ui/TextTable.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"

using quorvel::PublicConst;

namespace {

class ChannelConfig : public ::testing::Test {
protected:
    void TearDown() override {
        quorvel::loadChannelConfigFrom("res://absent-gs.xml");
        // These two are also set back by hand, so that the login type 1 and the label of one test
        // do not reach the next.
        pc->setLoginType(0);
        pc->setRkLabel("");
    }
    // False stands for a file that could not be written as well as for one that could not be
    // loaded.
    bool loadXml(const std::string& xml) {
        if (!qvtest::QVTestTempDir::writeFile(roots.res("gs.xml"), xml)) return false;
        return quorvel::loadChannelConfig();
    }
    qvtest::QVTestRoots roots;
    PublicConst* pc = PublicConst::getInstance();
};

TEST_F(ChannelConfig, WithoutGsXmlTheDefaultsHold) {
    EXPECT_FALSE(quorvel::loadChannelConfig());
    EXPECT_EQ(pc->getChannelId(), 0);
    EXPECT_EQ(pc->getOsType(), 5);
    EXPECT_EQ(pc->getVersionNumber(), 240000);
    EXPECT_EQ(pc->getShowVersion(), "1.0.0");
    EXPECT_EQ(pc->getAppId(), 7);
    EXPECT_EQ(pc->getSvn(), 0);
    EXPECT_EQ(pc->getLoginType(), 0);
}

TEST_F(ChannelConfig, ReadsEveryKeptElement) {
    ASSERT_TRUE(loadXml(
        "<gs><channel_id>1170</channel_id><channel_name>x</channel_name>"
        "<append_2><show_ver>2.3.4</show_ver></append_2><append_3><appid>29</appid></append_3>"
        "<append_5><logintype>1</logintype></append_5><append_6><rkLabel>rk</rkLabel></append_6></gs>"));
    EXPECT_EQ(pc->getChannelId(), 1170);
    EXPECT_EQ(pc->getShowVersion(), "2.3.4");
    EXPECT_EQ(pc->getAppId(), 29);
    EXPECT_EQ(pc->getLoginType(), 1);
    EXPECT_EQ(pc->getRkLabel(), "rk");
    // No element in the text gives a version number, so the default stays beside the values that
    // were read.
    EXPECT_EQ(pc->getVersionNumber(), 240000);
}

TEST_F(ChannelConfig, AnAppendWithoutItsInnerElementLeavesTheValue) {
    // The load still succeeds: an append element without the inner one it is read for is passed
    // over, and the app id keeps its default 7.
    ASSERT_TRUE(loadXml("<gs><append_3><other>9</other></append_3><Channel_id>5</Channel_id></gs>"));
    EXPECT_EQ(pc->getAppId(), 7);
    EXPECT_EQ(pc->getChannelId(), 0) << "names match case-sensitively";
}

TEST_F(ChannelConfig, PlatformFlagsAndTheCardScrambleAreOffUnlessNamed) {
    ASSERT_TRUE(loadXml("<gs><channel_id>0</channel_id></gs>"));
    EXPECT_EQ(quorvel::SdkChannel::isBaidu(), 0);
    EXPECT_FALSE(pc->getCardScramble(nullptr, nullptr));
    // The flags are a comma-separated list, and the space after the comma is not taken as part of
    // the second name.
    ASSERT_TRUE(loadXml("<gs><platform_flags>baidu, push_tool</platform_flags>"
                        "<card_scramble><addend>3</addend><modulus>10</modulus></card_scramble></gs>"));
    EXPECT_EQ(quorvel::SdkChannel::isBaidu(), 1);
    EXPECT_EQ(quorvel::SdkChannel::hasPushTool(), 1);
    EXPECT_EQ(quorvel::SdkChannel::isAmazonStore(), 0);
    int addend = 0, modulus = 0;
    ASSERT_TRUE(pc->getCardScramble(&addend, &modulus));
    EXPECT_EQ(addend, 3);
    EXPECT_EQ(modulus, 10);
    // A reload starts from none; a scramble out of a byte's range is not used.
    ASSERT_TRUE(loadXml("<gs><card_scramble><addend>3</addend><modulus>0</modulus></card_scramble></gs>"));
    EXPECT_EQ(quorvel::SdkChannel::isBaidu(), 0);
    EXPECT_FALSE(pc->getCardScramble(nullptr, nullptr));
}

TEST_F(ChannelConfig, BrokenXmlKeepsTheDefaults) {
    EXPECT_FALSE(loadXml("no element here"));
    EXPECT_EQ(pc->getChannelId(), 0);
}

struct NumberCase {
    std::string name;
    std::string text;
    int expected;
};

// Takes the parameter through WithParamInterface because ChannelConfig is already a gtest Test;
// TestWithParam would bring in a second Test base.
class ChannelIdText : public ChannelConfig, public ::testing::WithParamInterface<NumberCase> {};
TEST_P(ChannelIdText, IsNarrowedToSixteenBits) {
    ASSERT_TRUE(loadXml("<gs><channel_id>" + GetParam().text + "</channel_id></gs>"));
    EXPECT_EQ(pc->getChannelId(), GetParam().expected);
}
// 70000 does not fit 16 bits and becomes 70000 - 65536 = 4464. -5 stays negative, so the narrowed
// value is signed. A text with a letter in it gives -1 as a whole, and an empty one gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, ChannelIdText,
                         ::testing::Values(NumberCase{"Wide", "70000", 4464}, NumberCase{"NotANumber", "12a", -1},
                                           NumberCase{"Empty", "", 0}, NumberCase{"Negative", "-5", -5}),
                         nettest::CaseName());

// Unlike the channel id, the app id takes the digits at the front and ignores the rest: 7x gives
// 7. With no leading digit the result is 0, not the default 7.
class AppIdText : public ChannelConfig, public ::testing::WithParamInterface<NumberCase> {};
TEST_P(AppIdText, TakesTheLeadingNumber) {
    ASSERT_TRUE(loadXml("<gs><append_3><appid>" + GetParam().text + "</appid></append_3></gs>"));
    EXPECT_EQ(pc->getAppId(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, AppIdText,
                         ::testing::Values(NumberCase{"TrailingLetters", "7x", 7}, NumberCase{"LeadingLetter", "x7", 0},
                                           NumberCase{"Plain", "18", 18}),
                         nettest::CaseName());

TEST(MemoryBudget, ThresholdDecidesBetweenTheTwoBudgets) {
    PublicConst* pc = PublicConst::getInstance();
    // With 0 the threshold is the fixed 1024 MB; with 1 it is read from config.ini.
    pc->initMemoryBudget(0);
    EXPECT_EQ(pc->getMinPhysicalMemoryMB(), 1024);
    // Sizes are passed in bytes, and shifting by 20 turns megabytes into bytes. Exactly 1024 MB
    // already gets the larger budget; one byte less is cut down to 1023 and gets the smaller.
    pc->applyMemoryBudget(uint64_t(1024) << 20);
    EXPECT_EQ(pc->getBudgetMB(), 350u);
    pc->applyMemoryBudget((uint64_t(1024) << 20) - 1);
    EXPECT_EQ(pc->getBudgetMB(), 256u) << "1023.99 MB is 1023 whole MB";
    pc->applyMemoryBudget(uint64_t(1023) << 20);
    EXPECT_EQ(pc->getBudgetMB(), 256u);
}

TEST(MemoryBudget, ThresholdComesFromConfigIniWhenAsked) {
    qvtest::QVTestTempDir dir;
    qvtest::TestPackWriter w;
    w.add("/config.ini", "[MEM]\nmin=2048\n");
    ASSERT_TRUE(w.writeTo(dir.file("mem.pak")));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(dir.file("mem.pak").c_str()), 1);
    PublicConst* pc = PublicConst::getInstance();
    pc->initMemoryBudget(1);
    EXPECT_EQ(pc->getMinPhysicalMemoryMB(), 2048);
    // 1500 MB lies between the two thresholds: it would earn 350 under 1024 but gets 256 under
    // 2048, so the value from the file is in use.
    pc->applyMemoryBudget(uint64_t(1500) << 20);
    EXPECT_EQ(pc->getBudgetMB(), 256u);
    // Puts the fixed threshold back for the tests that follow.
    pc->initMemoryBudget(0);
    EXPECT_EQ(pc->getMinPhysicalMemoryMB(), 1024);
}

TEST(MemoryBudget, FreeAndUsedFiguresFollowTheSample) {
    PublicConst* pc = PublicConst::getInstance();
    pc->setBudgetMB(256);
    pc->recordMemoryUse(uint64_t(300) << 20);
    // Free memory is the budget less the use and may go below zero: 256 - 300 = -44.
    EXPECT_EQ(pc->getFreeMemoryMB(), -44);
    EXPECT_EQ(pc->getUsedMemoryMB(), 300);
    pc->setMemoryCorrection();
    EXPECT_EQ(pc->getFreeMemoryMB(), -44);
    pc->recordMemoryUse(uint64_t(100) << 20);
    // The correction taken above changes neither figure here: 256 - 100 = 156 free and 100 used.
    EXPECT_EQ(pc->getFreeMemoryMB(), 156);
    EXPECT_EQ(pc->getUsedMemoryMB(), 100);
    pc->setBudgetMB(350);
}

class CachedTexts : public ::testing::Test {
protected:
    // The pack has to be mounted first, because loadTexts fills the cache from it.
    void SetUp() override {
        coretest::mountTextPack();
        PublicConst::getInstance()->loadTexts();
    }
    PublicConst* pc = PublicConst::getInstance();
};

// Codes below 1 and above 35 give an empty name instead of reading outside the table, and two
// codes may share a name, as 5 and 10 do.
TEST_F(CachedTexts, ProfessionNamesByCode) {
    EXPECT_EQ(pc->getProfessionName(0), "");
    EXPECT_EQ(pc->getProfessionName(-3), "");
    EXPECT_EQ(pc->getProfessionName(1), "u26");
    EXPECT_EQ(pc->getProfessionName(2), "u33");
    EXPECT_EQ(pc->getProfessionName(12), "u37");
    EXPECT_EQ(pc->getProfessionName(35), "u122");
    EXPECT_EQ(pc->getProfessionName(10), pc->getProfessionName(5));
    EXPECT_EQ(pc->getProfessionName(21), "u28");
    EXPECT_EQ(pc->getProfessionName(36), "") << "past the table";
    EXPECT_EQ(pc->getProfessionName(50), "");
}

TEST_F(CachedTexts, ListsFollowTheirTables) {
    EXPECT_EQ(pc->getEquipPartName(0), "u123");
    EXPECT_EQ(pc->getEquipPartName(12), "u191");
    EXPECT_EQ(pc->getEquipPartName(20), "u252");
    EXPECT_EQ(pc->getEquipPartName(21), "");
    EXPECT_EQ(pc->getItemKindName(1), "u137");
    EXPECT_EQ(pc->getItemKindName(20), "u136");
    EXPECT_EQ(pc->getBaseProfessionName(3), "u29");
    EXPECT_EQ(pc->getChatChannelName(0), "m45");
    EXPECT_EQ(pc->getChatChannelName(7), "m191") << "channel 7 reads the first tab name";
    EXPECT_EQ(pc->getChatTabName(6), "");
    EXPECT_EQ(pc->getChatTabName(8), "m145");
    EXPECT_EQ(pc->getNationName(1), "u173");
    // 258 is 0x102, and its low byte is 2, so this is the name of nation 2.
    EXPECT_EQ(pc->getNationName(258), "u174") << "the code is taken as a byte";
    EXPECT_EQ(pc->getNationName(9), "u175");
}

// The result is the position in the list of face codes, so /a to /u take 0 to 20, and -1 means
// that no code matches both bytes.
TEST_F(CachedTexts, FaceCodesByTheirFirstTwoBytes) {
    EXPECT_EQ(pc->findFaceIndex('/', 'a'), 0);
    EXPECT_EQ(pc->findFaceIndex('/', 'u'), 20);
    EXPECT_EQ(pc->findFaceIndex('x', '\0'), 21) << "a one-byte code compares its end as the second byte";
    EXPECT_EQ(pc->findFaceIndex('/', 'z'), -1);
    EXPECT_EQ(pc->findFaceIndex('?', '?'), -1);
}

}  // namespace
