/*
 * Checks which picture file is chosen for a device, and the settings that go with game updates.
 * The fixture makes a texture manager that takes over as the process's own and gives the old one
 * back afterwards, while the fake services say which compressed formats the device supports. The
 * update mode and flag are process-wide state; the version flag is read anew from a file in the
 * save directory on each call.
 */
#include "game/core/MyTexture2DManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/game/core/resource/FakeResourceServices.h"

namespace {

using qvtest::QVTestTempDir;

class TextureManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembered before the constructor below replaces it.
        previous_ = qv::QVTexture2DManager::getInstance();
        manager_ = new MyTexture2DManager();
        mkdir(roots_.res("ui").c_str(), 0700);
    }
    void TearDown() override {
        delete manager_;
        // Comes after the delete, so that later tests find the earlier manager and not a pointer
        // to the deleted one.
        qv::QVTexture2DManager::setInstance(previous_);
    }
    // One byte is enough, since these tests resolve paths and never decode a picture.
    void put(const std::string& name) { ASSERT_TRUE(QVTestTempDir::writeFile(roots_.res(name), "x")); }

    qvtest::QVTestRoots roots_;
    quorveltest::FakeResourceServices services_;
    qv::QVTexture2DManager* previous_ = nullptr;
    MyTexture2DManager* manager_ = nullptr;
};

TEST_F(TextureManagerTest, BecomesTheProcessTextureManager) {
    EXPECT_EQ(qv::QVTexture2DManager::getInstance(), manager_);
}

// Which compressed files lie beside the png, which formats the device supports, and the path that
// must come out. The png itself is there in every case.
struct ResolveCase {
    bool pvrFile, etcFile, pvr, etc;
    const char* expected;
};

class ResolvePathTest : public TextureManagerTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolvePathTest, PrefersASupportedCompressedVariantThatExists) {
    const ResolveCase& c = GetParam();
    put("ui/bg.png");
    if (c.pvrFile) put("ui/bg.pvr.g3z");
    if (c.etcFile) put("ui/bg.etc.g3z");
    services_.pvr = c.pvr;
    services_.etc = c.etc;
    // Called through the base class, as engine code would do it, so the result also proves that
    // the override is reached.
    EXPECT_EQ(qv::QVTexture2DManager::getInstance()->resolvePath("res://ui/bg.png"), c.expected);
}

// A variant needs both its file and the device's support, and pvr is tried before etc. The second
// row has both files but supports only etc, so etc is chosen; the third supports both but lacks
// the pvr file. In the last three no supported variant exists, so the png path comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Variants, ResolvePathTest,
    ::testing::Values(ResolveCase{true, true, true, true, "res://ui/bg.pvr.g3z"},
                      ResolveCase{true, true, false, true, "res://ui/bg.etc.g3z"},
                      ResolveCase{false, true, true, true, "res://ui/bg.etc.g3z"},
                      ResolveCase{true, false, false, true, "res://ui/bg.png"},
                      ResolveCase{false, true, false, false, "res://ui/bg.png"},
                      ResolveCase{false, false, true, true, "res://ui/bg.png"}));

// Paths too short to hold an ending, the empty one included, come back as they are even when a
// compressed format is supported.
TEST_F(TextureManagerTest, ShortPathsStayUnchanged) {
    services_.pvr = true;
    EXPECT_EQ(manager_->resolvePath("ab"), "ab");
    EXPECT_EQ(manager_->resolvePath(""), "");
}

struct KindCase {
    bool pvr, etc;
    const char* kind;
    const char* directory;
};

class TextureKindTest : public ::testing::TestWithParam<KindCase> {};

// The kind is worked out from the services alone, so no texture manager is made here.
TEST_P(TextureKindTest, KindAndUpdateDirectoryFollowTheDevice) {
    quorveltest::FakeResourceServices services;
    services.pvr = GetParam().pvr;
    services.etc = GetParam().etc;
    EXPECT_EQ(getTextureKind(), GetParam().kind);
    EXPECT_EQ(MyTexture2DManager::getTextureFamilyName(), GetParam().kind);
    EXPECT_EQ(getUpdateDirectory(), GetParam().directory);
}

// A device that supports both formats counts as PVR, and one that supports neither falls back to
// PNG.
INSTANTIATE_TEST_SUITE_P(Devices, TextureKindTest,
                         ::testing::Values(KindCase{true, true, "PVR", "updates__pvr_g3z/"},
                                           KindCase{false, true, "ETC", "updates__etc_g3z/"},
                                           KindCase{false, false, "PNG", "updates_png/"}));

// Setting the mode also sets the flag, to true for 2 and to false for 1, but the flag can
// afterwards be changed on its own.
TEST(UpdateModeTest, ModeTwoSetsTheFlag) {
    setUpdateMode(2);
    EXPECT_EQ(getUpdateMode(), 2);
    EXPECT_TRUE(getUpdateFlag());
    setUpdateMode(1);
    EXPECT_FALSE(getUpdateFlag());
    setUpdateFlag(true);
    EXPECT_TRUE(getUpdateFlag());
    // The mode outlives the test, so it is put back to 0.
    setUpdateMode(0);
    EXPECT_EQ(updateCheckStub(), 0);
}

class UpdateVersionFlagTest : public ::testing::Test {
protected:
    void SetUp() override { mkdir(roots_.save("res").c_str(), 0700); }
    qvtest::QVTestRoots roots_;
};

// 2 stands for no answer, as distinct from 1 for yes and 0 for no. An empty file counts the same
// as an absent one.
TEST_F(UpdateVersionFlagTest, AbsentFileGivesTwo) { EXPECT_EQ(readUpdateVersionFlag(), 2); }

TEST_F(UpdateVersionFlagTest, EmptyFileGivesTwo) {
    ASSERT_TRUE(QVTestTempDir::writeFile(roots_.save("res/update_version.txt"), ""));
    EXPECT_EQ(readUpdateVersionFlag(), 2);
}

// The second line contradicts the first in both files, so reading any line but the first would
// turn the result round. The second write replaces the file, and the new answer shows that nothing
// was remembered.
TEST_F(UpdateVersionFlagTest, FirstLineDecides) {
    ASSERT_TRUE(QVTestTempDir::writeFile(roots_.save("res/update_version.txt"), "yes\nno\n"));
    EXPECT_EQ(readUpdateVersionFlag(), 1);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots_.save("res/update_version.txt"), "no\nyes\n"));
    EXPECT_EQ(readUpdateVersionFlag(), 0);
}

// The flag is read where it was found: a file of the same name elsewhere
// (the resource tree) must not answer for the save directory's.
TEST_F(UpdateVersionFlagTest, ReadsTheSaveDirectoryCopyOnly) {
    mkdir(roots_.res("res").c_str(), 0700);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots_.res("res/update_version.txt"), "y\n"));
    // The resource tree's copy says yes, yet the answer is still 2, because the save directory has
    // no file.
    EXPECT_EQ(readUpdateVersionFlag(), 2);
    ASSERT_TRUE(QVTestTempDir::writeFile(roots_.save("res/update_version.txt"), "n\n"));
    EXPECT_EQ(readUpdateVersionFlag(), 0);
}

}  // namespace
