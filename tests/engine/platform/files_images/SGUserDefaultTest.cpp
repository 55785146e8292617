/*
 * Runs the shared key-value store against a temporary save root and checks defaults, typed reads
 * and writes, flushing, and the move of values out of an older XML file. The fixture purges the
 * cached singletons before and after each test, so a test sees just the files it wrote and the
 * values it set. A restart is imitated by purging the shared instance and fetching it again, which
 * leaves the files as the sole carrier of state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGUserDefault.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"

using namespace sg2d;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The purges make the next sharedUserDefault() build its state anew under this test's own
    // directory instead of reusing values cached by an earlier test.
    void SetUp() override {
        SGUserDefault::purgeSharedUserDefault();
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setSaveRoot(dir.path() + "/save");
    }
    // Runs while dir still exists, because gtest destroys the fixture's members only after
    // TearDown.
    void TearDown() override {
        SGUserDefault::purgeSharedUserDefault();
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setSaveRoot("");
    }
    std::string legacyPath() const { return dir.path() + "/save/caches/UserDefault.xml"; }
    // The body is pasted in unescaped, so callers pass whole elements; an empty body leaves a root
    // without children.
    void writeLegacy(const std::string& body) {
        dir.write("save/caches/UserDefault.xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<userDefaultRoot>" + body +
                      "</userDefaultRoot>");
    }
    sg2dtest::TempDir dir;
};

TEST_F(UserDefaultTest, FreshInstallGivesDefaults) {
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    EXPECT_FALSE(ud->getBoolForKey("isRecharged"));
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), 0);
    EXPECT_TRUE(ud->getBoolForKey("isRecharged", true));
    EXPECT_EQ(ud->getIntegerForKey("rechargeType", 7), 7);
    EXPECT_FALSE(ud->getBoolForKey(nullptr));
}

TEST_F(UserDefaultTest, ValuesReadBackBeforeAndAfterFlushAndRestart) {
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    ud->setBoolForKey("isRecharged", true);
    ud->setIntegerForKey("rechargeType", -42);
    EXPECT_TRUE(ud->getBoolForKey("isRecharged"));
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), -42);
    // Setters change only what is in memory here. The store file first appears with flush(), and
    // no .tmp sibling may be left beside it.
    EXPECT_FALSE(sg2dtest::fileExists(SGUserDefault::getStoreFilePath()));
    ASSERT_TRUE(ud->flush());
    EXPECT_TRUE(sg2dtest::fileExists(SGUserDefault::getStoreFilePath()));
    EXPECT_FALSE(sg2dtest::fileExists(SGUserDefault::getStoreFilePath() + ".tmp"));

    // Another save root reads its own store; coming back finds the values on disk.
    sg2dtest::TempDir other;
    SGFileUtilsIOS::setSaveRoot(other.path());
    // The instance is not purged before this read, so the same pointer has to notice the changed
    // root by itself and answer from the other, empty store.
    EXPECT_FALSE(ud->getBoolForKey("isRecharged"));
    SGFileUtilsIOS::setSaveRoot(dir.path() + "/save");
    SGUserDefault::purgeSharedUserDefault();
    ud = SGUserDefault::sharedUserDefault();
    EXPECT_TRUE(ud->getBoolForKey("isRecharged"));
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), -42);
}

TEST_F(UserDefaultTest, LegacyValueMovesOnceIntoTheStore) {
    writeLegacy("<isRecharged>true</isRecharged><rechargeType>3</rechargeType>");
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    EXPECT_EQ(SGUserDefault::getXMLFilePath(), legacyPath());
    EXPECT_TRUE(ud->getBoolForKey("isRecharged"));
    // Reading one key moves just that key: its element leaves the XML, while rechargeType stays
    // there until it is used itself.
    std::string legacy = sg2dtest::readFile(legacyPath());
    EXPECT_EQ(legacy.find("isRecharged"), std::string::npos);
    EXPECT_NE(legacy.find("rechargeType"), std::string::npos);
    // Migrated values are synchronised at once.
    std::string store = sg2dtest::readFile(SGUserDefault::getStoreFilePath());
    EXPECT_NE(store.find("isRecharged"), std::string::npos);

    // A later change is not overridden by the old file.
    ud->setBoolForKey("isRecharged", false);
    EXPECT_FALSE(ud->getBoolForKey("isRecharged"));

    // Writing a key drops its legacy entry before the new value lands.
    ud->setIntegerForKey("rechargeType", 9);
    EXPECT_EQ(sg2dtest::readFile(legacyPath()).find("rechargeType"), std::string::npos);
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), 9);
}

TEST_F(UserDefaultTest, LegacyIntegerTextIsParsedDecimal) {
    writeLegacy("<rechargeType>12abc</rechargeType><other>x</other>");
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), 12);
    // The first read has already moved 12 into the store, so the 0 expected next also shows that a
    // newly written legacy entry wins over the stored value.
    writeLegacy("<rechargeType>abc</rechargeType>");
    // Text without leading digits counts as a present value of 0, so the default 5 is not used;
    // "12abc" above stops at the first letter and gives 12.
    EXPECT_EQ(ud->getIntegerForKey("rechargeType", 5), 0);
}

TEST_F(UserDefaultTest, EmptyLegacyRootIsDeletedAndEmptyElementIsDropped) {
    writeLegacy("");
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    // Reading a key is enough to delete a legacy file whose root has no children.
    EXPECT_FALSE(ud->getBoolForKey("anything"));
    EXPECT_FALSE(sg2dtest::fileExists(legacyPath()));

    writeLegacy("<isRecharged/><keep>1</keep>");
    // An element without text holds no value, so the caller's default true comes back, and the
    // element is removed while its neighbour stays.
    EXPECT_TRUE(ud->getBoolForKey("isRecharged", true));
    std::string legacy = sg2dtest::readFile(legacyPath());
    EXPECT_EQ(legacy.find("isRecharged"), std::string::npos);
    EXPECT_NE(legacy.find("keep"), std::string::npos);
}

TEST_F(UserDefaultTest, UnreadableLegacyFileFallsBackToTheStore) {
    dir.write("save/caches/UserDefault.xml", "not xml at all");
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    ud->setIntegerForKey("rechargeType", 4);
    EXPECT_EQ(ud->getIntegerForKey("rechargeType"), 4);
}

TEST_F(UserDefaultTest, DamagedStoreFileStartsEmptyAndIsReplacedOnFlush) {
    dir.write("save/UserDefault.plist", "<plist><dict><key>a</key>");
    SGUserDefault* ud = SGUserDefault::sharedUserDefault();
    // The plist is cut off before its closing tags, so nothing is taken from it and the default 1
    // is returned.
    EXPECT_EQ(ud->getIntegerForKey("a", 1), 1);
    ud->setIntegerForKey("a", 2);
    ASSERT_TRUE(ud->flush());
    SGUserDefault::purgeSharedUserDefault();
    // The detour through a root with no store gives the default 3, so the 2 read after switching
    // back must have come from the replaced file on disk.
    SGFileUtilsIOS::setSaveRoot(dir.path());
    EXPECT_EQ(SGUserDefault::sharedUserDefault()->getIntegerForKey("a", 3), 3);
    SGFileUtilsIOS::setSaveRoot(dir.path() + "/save");
    EXPECT_EQ(SGUserDefault::sharedUserDefault()->getIntegerForKey("a"), 2);
}

}  // namespace
