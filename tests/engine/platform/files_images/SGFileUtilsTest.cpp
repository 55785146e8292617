/*
 * Tests file lookup, save folders, zip reading and property lists. The search, resolution and
 * cache tests subclass SGFileUtils so that isFileExist answers from memory, which makes the probes
 * and the use of the cache visible. The fixture tests go through the shared instance instead, with
 * its resource and save roots pointed at temporary folders. Engine objects are reference counted:
 * code that makes one with new and stores it in a container releases its own reference afterwards,
 * and objects returned by the create functions are released by the test. Environment variables,
 * the save root and the death-test style belong to the whole process, so tests that change them
 * restore or clear them for the tests that follow.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <pwd.h>
#include <unistd.h>
#include <zip.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGBool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGDouble.h"
#include "engine/base/SGFloat.h"
#include "engine/base/SGInteger.h"
#include "engine/base/SGString.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "support/home/TestHome.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"

using namespace sg2d;
using sg2dtest::TempDir;

namespace {

// File utilities over a fake file system that records every existence test,
// with a non-empty default root so the normalisation rules show.
class RecordingFileUtils : public SGFileUtils {
public:
    // The root is assigned before init(). The cache test resolves b.png to R/b.png without ever
    // calling setSearchPaths, so the initial search list has to contain this root already.
    explicit RecordingFileUtils(const std::string& root) { m_strDefaultResRootPath = root; init(); }
    std::string getWritablePath() override { return "/w/"; }
    std::string getWritablePathOfKind(int) override { return "/w/"; }
    // Recording comes before the answer, so misses are logged as well as hits. A name answered
    // from the cache never gets here and leaves tried unchanged, which is how the cache test tells
    // a cached answer from a fresh one.
    bool isFileExist(const std::string& path) override {
        tried.push_back(path);
        return existing.count(path) != 0;
    }
    // Full paths in the order they were probed, repeats included. It grows over the life of the
    // object, so a test clears it before the step it wants to measure.
    std::vector<std::string> tried;
    // Holds complete paths such as R/b.png, compared exactly; a bare b.png here would match only a
    // probe for that same text.
    std::set<std::string> existing;
};

using Strings = std::vector<std::string>;

// The expected list is the whole result of getSearchPaths(), with the default root included, and
// order matters because it is the order of lookup.
struct SearchPathCase {
    Strings input;
    Strings expected;
};

class SearchPathNormalisation : public ::testing::TestWithParam<SearchPathCase> {};

TEST_P(SearchPathNormalisation, PrefixesRelativeEntriesAndKeepsTheRootOnce) {
    RecordingFileUtils fu("R/");
    fu.setSearchPaths(GetParam().input);
    EXPECT_EQ(fu.getSearchPaths(), GetParam().expected);
}

// In the first case the relative "data" gains the root and a slash and becomes R/data/, the
// absolute entry gains only a slash, and the root R/ follows at the end. An empty entry turns into
// the root itself, so no second R/ is added. An entry that already ends in a slash gets no other,
// and an empty list still searches the root.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPathNormalisation,
    ::testing::Values(SearchPathCase{{"data", "/abs/dir"}, {"R/data/", "/abs/dir/", "R/"}},
                      SearchPathCase{{""}, {"R/"}},
                      SearchPathCase{{"a/"}, {"R/a/", "R/"}},
                      SearchPathCase{{}, {"R/"}}));

// The empty string in these lists stands for the plain directory, with no resolution folder in the
// path.
struct ResolutionCase {
    Strings input;
    Strings expected;
};

class ResolutionOrderNormalisation : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionOrderNormalisation, AppendsSlashAndTheEmptyDirectoryOnce) {
    RecordingFileUtils fu("R/");
    fu.setSearchResolutionsOrder(GetParam().input);
    EXPECT_EQ(fu.getSearchResolutionsOrder(), GetParam().expected);
}

// The plain directory is appended as the last resort unless the caller placed it: {"hd"} gives hd/
// and then the empty entry, while {"", "hd"} keeps the empty entry first, so plain files win over
// hd ones there.
INSTANTIATE_TEST_SUITE_P(Cases, ResolutionOrderNormalisation,
                         ::testing::Values(ResolutionCase{{"hd"}, {"hd/", ""}},
                                           ResolutionCase{{"", "hd"}, {"", "hd/"}},
                                           ResolutionCase{{"hd/", "sd"}, {"hd/", "sd/", ""}}));

// The resolution folder goes between the directory part and the file name. With the search paths
// R/A/ and R/ and the resolutions hd/ and empty, ui/b.png yields two times two probes, and both
// resolutions of one search path are tried before the next path.
TEST(FileUtilsSearch, TriesSearchPathsOuterAndResolutionsInnerInOrder) {
    RecordingFileUtils fu("R/");
    fu.setSearchPaths({"A"});
    fu.setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(fu.fullPathForFilename("ui/b.png"), "ui/b.png");  // nowhere: unchanged
    EXPECT_EQ(fu.tried, (Strings{"R/A/ui/hd/b.png", "R/A/ui/b.png", "R/ui/hd/b.png", "R/ui/b.png"}));

    fu.tried.clear();
    // Both files exist under R/, and hd/ wins because it stands first in the resolution order. The
    // earlier miss must not have been cached, or this second lookup would return the bare name
    // again.
    fu.existing = {"R/ui/hd/b.png", "R/ui/b.png"};
    EXPECT_EQ(fu.fullPathForFilename("ui/b.png"), "R/ui/hd/b.png");
}

TEST(FileUtilsSearch, AbsoluteNamesAreReturnedUntouched) {
    RecordingFileUtils fu("R/");
    EXPECT_EQ(fu.fullPathForFilename("/etc/x.png"), "/etc/x.png");
    EXPECT_TRUE(fu.tried.empty());
}

// The argument is normalised like the stored entries, so "a" matches R/a/. From R/a/, R/b/, R/a/,
// R/ only the first R/a/ goes, and an unknown path changes nothing.
TEST(FileUtilsSearch, RemoveSearchPathRemovesTheFirstEqualEntryOnly) {
    RecordingFileUtils fu("R/");
    fu.setSearchPaths({"a", "b", "a"});
    fu.removeSearchPath("a");
    EXPECT_EQ(fu.getSearchPaths(), (Strings{"R/b/", "R/a/", "R/"}));
    fu.removeSearchPath("zzz");
    EXPECT_EQ(fu.getSearchPaths(), (Strings{"R/b/", "R/a/", "R/"}));
    // An entry added singly is expected to be stored as given, behind the existing empty one, with
    // no slash appended.
    fu.addSearchResolutionsOrder("x");
    EXPECT_EQ(fu.getSearchResolutionsOrder(), (Strings{"", "x"}));
}

TEST(FileUtilsCache, CachedNamesSurviveAddSearchPathButNotTheResetters) {
    RecordingFileUtils fu("R/");
    fu.existing = {"R/b.png"};
    ASSERT_EQ(fu.fullPathForFilename("b.png"), "R/b.png");
    // Moving the file makes the cached path stale on purpose. The old answer after addSearchPath
    // shows that this call keeps the cache, so code that adds a path must not count on already
    // resolved names being looked up again.
    fu.existing = {"R/new/b.png"};
    fu.addSearchPath("new");
    fu.tried.clear();
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "R/b.png");
    EXPECT_TRUE(fu.tried.empty());  // answered from the cache

    // Replacing the whole list drops the cache, so the name is probed again and found at its new
    // place.
    fu.setSearchPaths({"new"});
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "R/new/b.png");

    fu.existing = {"R/hd/b.png"};
    fu.setSearchResolutionsOrder({"hd"});
    fu.setSearchPaths({});
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "R/hd/b.png");

    // Here setSearchResolutionsOrder is the only setter called between two lookups. The step
    // before also called setSearchPaths, so this is the one that shows the resolution setter
    // clearing the cache by itself.
    fu.existing = {"R/b.png"};
    fu.setSearchResolutionsOrder({});
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "R/b.png");

    // With b.png gone, a fresh lookup can only give back the bare name, whereas a surviving cache
    // entry would still give R/b.png. Passing null therefore resets the cache too.
    fu.existing = {"R/c.png"};
    fu.setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "b.png");

    // The last lookup failed and left nothing behind, so the name is resolved once more to fill
    // the cache before purgeCachedEntries is tested on it.
    fu.existing = {"R/b.png"};
    fu.fullPathForFilename("b.png");
    fu.existing = {};
    fu.purgeCachedEntries();
    EXPECT_EQ(fu.fullPathForFilename("b.png"), "b.png");
}

// Background loads resolve names on the task thread while the main thread may reset the cache.
TEST(FileUtilsCache, ResolvingOnOtherThreadsRacesNoCacheReset) {
    // Several threads call isFileExist at once, so this fake computes its answer from the argument
    // alone. RecordingFileUtils would not do here: it appends to a vector on each call, which
    // would be a data race of its own.
    struct FixedFileUtils : SGFileUtils {
        FixedFileUtils() { m_strDefaultResRootPath = "R/"; init(); }
        std::string getWritablePath() override { return "/w/"; }
        std::string getWritablePathOfKind(int) override { return "/w/"; }
        bool isFileExist(const std::string& path) override { return path.rfind("R/", 0) == 0; }
    } fu;
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    // Each worker uses names with its own number, and t is captured by value because the loop
    // variable changes while the threads run. Cycling through 200 names mixes first lookups with
    // repeated ones that the cache can answer.
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; !stop.load(); i = (i + 1) % 200) {
                std::string name = "f" + std::to_string(t) + "_" + std::to_string(i) + ".png";
                if (fu.fullPathForFilename(name.c_str()) != "R/" + name) wrong.fetch_add(1);
            }
        });
    }
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) fu.purgeCachedEntries();
    // The flag must be set before the joins, since a worker leaves its loop only when it sees it.
    stop = true;
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The setters run on the main thread while background loads resolve names;
// a resolution sees one whole set of settings, and none begun under old
// settings leaves its answer in the cache.
TEST(FileUtilsCache, SettersRaceNoBackgroundResolution) {
    // Only paths below R/a/ and R/b/ exist, so the bare root never yields a hit and the folder in
    // an answer shows which settings produced it.
    struct FixedFileUtils : SGFileUtils {
        FixedFileUtils() { m_strDefaultResRootPath = "R/"; init(); }
        std::string getWritablePath() override { return "/w/"; }
        std::string getWritablePathOfKind(int) override { return "/w/"; }
        bool isFileExist(const std::string& path) override {
            return path.rfind("R/a/", 0) == 0 || path.rfind("R/b/", 0) == 0;
        }
    } fu;
    // The test holds its own reference to the dictionary until the threads are done, because the
    // loop below installs and removes it many times.
    SGDictionary* lookup = new SGDictionary();
    SGString* renamed = new SGString("renamed.png");
    lookup->setObject(renamed, "x.png");
    renamed->release();
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 2; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                const std::string got = fu.fullPathForFilename("x.png");
                // Built once and then only read by both workers. The bare x.png is a valid answer
                // while just the root is searched, that is before the first setSearchPaths. A bare
                // renamed.png is not: the dictionary is first installed after a folder that exists
                // is already on the search list.
                static const std::set<std::string> possible = {
                    "R/a/x.png", "R/b/x.png", "R/a/hd/x.png", "R/b/hd/x.png", "R/a/renamed.png",
                    "R/b/renamed.png", "R/a/hd/renamed.png", "R/b/hd/renamed.png", "x.png"};
                if (!possible.count(got)) wrong.fetch_add(1);
            }
        });
    }
    // The remainders by 2 and by 3 run out of step, so search path and resolution appear in all
    // their combinations over six rounds. For example, i = 3 sets path a with no resolution
    // folder, and i = 4 sets b with hd.
    for (int i = 0; i < 300; ++i) {
        fu.setSearchPaths({i % 2 ? "a" : "b"});
        fu.setSearchResolutionsOrder({i % 3 ? "hd" : ""});
        fu.setFilenameLookupDictionary(i % 2 ? lookup : nullptr);
        fu.addSearchPath("a");
        fu.removeSearchPath("a");
    }
    // The final settings are applied while the workers are still resolving. An answer begun under
    // older settings, such as R/a/hd/x.png, must not be stored after these calls, or the check
    // after the joins would read it from the cache.
    fu.setSearchPaths({"b"});
    fu.setSearchResolutionsOrder({});
    fu.setFilenameLookupDictionary(nullptr);
    stop = true;
    for (std::thread& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(fu.fullPathForFilename("x.png"), "R/b/x.png") << "no stale answer was cached";
    lookup->release();
}

TEST(FileUtilsLookup, LookupDictionaryRenamesRequests) {
    RecordingFileUtils fu("R/");
    fu.existing = {"R/real.png"};
    SGDictionary* dict = new SGDictionary();
    SGString* target = new SGString("real.png");
    dict->setObject(target, "alias.png");
    target->release();
    fu.setFilenameLookupDictionary(dict);
    // The lookups below still use the dictionary after this release, so the file utilities must
    // keep a reference of their own.
    dict->release();
    EXPECT_EQ(fu.getNewFilename("alias.png"), "real.png");
    EXPECT_EQ(fu.getNewFilename("other.png"), "other.png");
    EXPECT_EQ(fu.fullPathForFilename("alias.png"), "R/real.png");
    // The folder is taken from the second argument up to its last slash and joined with the
    // renamed file: dir/sub/ plus real.png. When that argument has no slash, the name stands
    // alone.
    EXPECT_STREQ(fu.fullPathFromRelativeFile("alias.png", "dir/sub/file.plist"), "dir/sub/real.png");
    EXPECT_STREQ(fu.fullPathFromRelativeFile("x.png", "nofolder"), "x.png");
}

// The shared instance over a temporary bundle and save root.
class SharedFileUtilsTest : public ::testing::Test {
protected:
    // An instance left by an earlier test is dropped first and the new one is fetched only once
    // both roots are set, so that it starts from the temporary folders. The save root is a
    // subfolder of save, which keeps archives and lists written directly into save apart from it.
    void SetUp() override {
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot(bundle.path());
        SGFileUtilsIOS::setSaveRoot(save.path() + "/save");
        fu = SGFileUtils::sharedFileUtils();
    }
    // Purging comes first so that no instance stays in use with roots whose folders are about to
    // vanish. An empty save root brings back the default taken from the environment.
    void TearDown() override {
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot("");
        SGFileUtilsIOS::setSaveRoot("");
    }
    // Both folders are members, so they are destroyed after TearDown has run and still exist while
    // the instance is being purged.
    TempDir bundle;
    TempDir save;
    // Borrowed from the shared instance: tests must not delete it, and it is invalid after
    // purgeFileUtils.
    SGFileUtils* fu = nullptr;
};

// Builds a lookup file that renames a.png to b.png. Only the version number varies, so a
// difference in behaviour between two such files comes from the version alone.
std::string lookupPlist(int version) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>filenames</key><dict><key>a.png</key><string>b.png</string></dict>"
           "<key>metadata</key><dict><key>version</key><integer>" +
           std::to_string(version) + "</integer></dict></dict></plist>";
}

// The version 2 file is loaded first, while no renaming is active. An unchanged a.png then proves
// it was ignored; loaded after version 1, the result would be ambiguous.
TEST_F(SharedFileUtilsTest, LookupFileWithVersionOneIsUsedOthersAreIgnored) {
    bundle.write("b.png", "x");
    bundle.write("v2.plist", lookupPlist(2));
    fu->loadFilenameLookupDictionaryFromFile("v2.plist");
    EXPECT_EQ(fu->getNewFilename("a.png"), "a.png");
    bundle.write("v1.plist", lookupPlist(1));
    fu->loadFilenameLookupDictionaryFromFile("v1.plist");
    EXPECT_EQ(fu->getNewFilename("a.png"), "b.png");
    EXPECT_EQ(fu->fullPathForFilename("a.png"), bundle.file("b.png"));
}

TEST_F(SharedFileUtilsTest, RelativeNamesAreLookedUpInTheBundle) {
    bundle.write("fonts/123.ttf", "font");
    bundle.write("system.ini", "[a]");
    EXPECT_TRUE(fu->isFileExist("fonts/123.ttf"));
    EXPECT_TRUE(fu->isFileExist("system.ini"));
    EXPECT_FALSE(fu->isFileExist("fonts/none.ttf"));
    // An empty name counts as missing, even though the bundle folder it would lead to does exist.
    EXPECT_FALSE(fu->isFileExist(""));
    EXPECT_TRUE(fu->isFileExist(bundle.file("system.ini")));
    // This call returns the full path only if the file exists and an empty string otherwise,
    // unlike fullPathForFilename, which gives back the name it was asked for. An absolute
    // directory is used as it is, without the bundle in front.
    EXPECT_EQ(fu->getFullPathForDirectoryAndFilename("", "system.ini"), bundle.file("system.ini"));
    EXPECT_EQ(fu->getFullPathForDirectoryAndFilename("fonts/", "123.ttf"), bundle.file("fonts/123.ttf"));
    EXPECT_EQ(fu->getFullPathForDirectoryAndFilename(bundle.path() + "/", "system.ini"),
              bundle.file("system.ini"));
    EXPECT_EQ(fu->getFullPathForDirectoryAndFilename("", "missing"), "");
    EXPECT_EQ(fu->fullPathForFilename("fonts/123.ttf"), bundle.file("fonts/123.ttf"));
    // A tilde makes a path absolute only as its first character.
    EXPECT_TRUE(fu->isAbsolutePath("~/x"));
    EXPECT_FALSE(fu->isAbsolutePath("x/~"));
}

TEST_F(SharedFileUtilsTest, WritableKindsLiveUnderTheSaveRootAndAreCreated) {
    std::string root = save.path() + "/save";
    EXPECT_EQ(fu->getWritablePath(), root + "/");
    EXPECT_EQ(fu->getWritablePathOfKind(1), root + "/caches/");
    // Kind 2 combined with the bit 0x10000 is expected to give the plain save root.
    EXPECT_EQ(fu->getWritablePathOfKind(0x10000 | 2), root + "/");
    // The folder is absent until its kind is requested, so the request itself creates it. A number
    // with no folder of its own, such as 7 below, gives an empty string.
    EXPECT_FALSE(sg2dtest::fileExists(root + "/support"));
    EXPECT_EQ(fu->getWritablePathOfKind(3), root + "/support/");
    EXPECT_TRUE(sg2dtest::fileExists(root + "/support"));
    EXPECT_EQ(fu->getWritablePathOfKind(7), "");
}

TEST(FileUtilsSaveRoot, DefaultsToXdgDataHomeThenHome) {
    // The value is copied into a string because later setenv and unsetenv calls may invalidate the
    // pointer from getenv. The separate flag tells an unset variable from an empty one.
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    bool hadXdg = getenv("XDG_DATA_HOME") != nullptr;
    SGFileUtilsIOS::setSaveRoot("");
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(SGFileUtilsIOS::getSaveRoot(), "/xdg/data/quorvel");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SGFileUtilsIOS::getSaveRoot(), std::string(getenv("HOME")) + "/.local/share/quorvel");
    // An explicit root takes precedence over the environment, and its trailing slash is removed.
    SGFileUtilsIOS::setSaveRoot("/custom/save/");
    EXPECT_EQ(SGFileUtilsIOS::getSaveRoot(), "/custom/save");
    SGFileUtilsIOS::setSaveRoot("");
    // Nothing needs to be done if the variable was unset at the start, because the test has
    // already unset it.
    if (hadXdg) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
}

// The suite never reaches the account's real home: each test process has a
// private one, the client's default save root lies inside it, and a write
// there is caught (and fails the test that made it).
TEST(FileUtilsSaveRoot, TestsRunInAPrivateHomeThatCatchesTheDefaultRoot) {
    // getpwuid reads the account database and not HOME, so it still names the real home after HOME
    // has been redirected.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    ASSERT_NE(getenv("HOME"), nullptr);
    EXPECT_NE(std::string(getenv("HOME")), std::string(account->pw_dir));
    EXPECT_EQ(std::string(getenv("HOME")), qvtest::testHome());
    SGFileUtilsIOS::setSaveRoot("");
    EXPECT_EQ(SGFileUtilsIOS::getSaveRoot(), qvtest::defaultSaveRoot());
    // Searching backwards from position 0 succeeds only for a prefix. The added slash stops a
    // sibling folder whose name merely begins with the home's name from matching.
    EXPECT_EQ(SGFileUtilsIOS::getSaveRoot().rfind(qvtest::testHome() + "/", 0), 0u);
    // A first call must find nothing, so that the true result further down can only come from the
    // getWritablePath call in between.
    EXPECT_FALSE(qvtest::takeDefaultSaveRoot());
    SGFileUtilsIOS::sharedFileUtils()->getWritablePath();  // makes the default root
    EXPECT_TRUE(qvtest::takeDefaultSaveRoot()) << "a write into the default root is seen";
    EXPECT_FALSE(qvtest::takeDefaultSaveRoot()) << "and cleared for the next test";
}

// A temporary folder whose owner never removes it (a death test's child, a
// process ended by a signal) lies in the private home, which goes as a
// whole, not in the real /tmp. Both death-test styles: a fork, and this
// program started again with the parent's environment.
TEST(FileUtilsSaveRoot, ATemporaryFolderLeftByAChildLiesInThePrivateHome) {
    namespace fs = std::filesystem;
    const std::string tmp = qvtest::testHome() + "/tmp";
    EXPECT_EQ(fs::temp_directory_path().string(), tmp);
    // The style is a global flag, so it is saved here and put back after the loop for later death
    // tests.
    const std::string style0 = GTEST_FLAG_GET(death_test_style);
    for (const char* style : {"fast", "threadsafe"}) {
        SCOPED_TRACE(style);
        GTEST_FLAG_SET(death_test_style, style);
        // mkdtemp replaces the X characters in place, which is why the path is a writable string.
        // Exit code 2 marks a folder that could not be made and 3 the intended end. The pattern is
        // built from the parent's tmp path, so a child that used some other home would fail to
        // match.
        EXPECT_EXIT(
            {
                std::string made = (fs::temp_directory_path() / "qvtest-XXXXXX").string();
                if (mkdtemp(made.data()) == nullptr) std::_Exit(2);
                std::fprintf(stderr, "left %s\n", made.c_str());
                std::_Exit(3);  // no destructor removes it
            },
            ::testing::ExitedWithCode(3), "left " + tmp + "/qvtest-");
    }
    GTEST_FLAG_SET(death_test_style, style0);
    std::error_code ec;
    int left = 0;
    // With an error code the iterator does not throw on an unreadable folder; the loop then sees
    // no entries, and the count of 0 fails the check below.
    for (const fs::directory_entry& e : fs::directory_iterator(tmp, ec))
        left += e.path().filename().string().rfind("qvtest-", 0) == 0 ? 1 : 0;
    // One folder per death-test style makes two. The count takes in every entry with this prefix,
    // so any other such folder present at this moment would upset it.
    EXPECT_EQ(left, 2) << "each child's folder, in this process's home";
}

// A child that ends through exit() runs the static destructors too: the
// home stays for the process that made it and its later tests.
TEST(FileUtilsSaveRoot, AChildEndingThroughExitLeavesTheParentsHome) {
    namespace fs = std::filesystem;
    const std::string style0 = GTEST_FLAG_GET(death_test_style);
    for (const char* style : {"fast", "threadsafe"}) {
        SCOPED_TRACE(style);
        GTEST_FLAG_SET(death_test_style, style);
        // Unlike std::_Exit in the test above, std::exit runs static destructors, so any clean-up
        // tied to the home does get its chance to run in the child.
        EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "");
        EXPECT_TRUE(fs::is_directory(qvtest::testHome() + "/tmp"));
    }
    GTEST_FLAG_SET(death_test_style, style0);
}

TEST_F(SharedFileUtilsTest, GetFileDataReadsWholeFilesEmptyAndMissing) {
    // The length is given explicitly because the data holds a zero byte, at which a plain C string
    // would end after "ab".
    bundle.write("data.bin", std::string("ab\0cd", 5));
    bundle.write("empty.bin", "");
    // Starting from 99 shows that the call really writes the size, also when the right answer is
    // 0.
    unsigned long size = 99;
    unsigned char* data = fu->getFileData("data.bin", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("ab\0cd", 5));
    // The buffer belongs to the caller and was allocated as an array, so it needs delete[].
    delete[] data;

    size = 99;
    // An empty file gives a non-null buffer of size 0, while a missing one gives null. The pointer
    // is therefore what tells them apart, not the size.
    data = fu->getFileData("empty.bin", "rb", &size);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    delete[] data;

    size = 99;
    EXPECT_EQ(fu->getFileData("missing.bin", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

// Writes a fresh archive into the folder and returns its path. Each entry is opened, written and
// closed before the next, as minizip handles one open entry at a time.
std::string makeZip(const TempDir& dir, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string path = dir.file(name);
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(zf, e.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(zf, e.second.data(), static_cast<unsigned>(e.second.size()));
        zipCloseFileInZip(zf);
    }
    // Closing writes the central directory, without which a reader cannot find the entries.
    zipClose(zf, nullptr);
    return path;
}

TEST_F(SharedFileUtilsTest, ZipEntriesReadByExactName) {
    // Ten thousand equal bytes deflate to a small fraction of their size, so the reader has to
    // return the uncompressed length and contents.
    std::string big(10000, 'q');
    std::string zip = makeZip(save, "pack.zip", {{"dir/Entry.txt", "hello zip"}, {"big.txt", big}});
    unsigned long size = 7;
    unsigned char* data = fu->getFileDataFromZip(zip.c_str(), "dir/Entry.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "hello zip");
    delete[] data;
    data = fu->getFileDataFromZip(zip.c_str(), "big.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), big);
    delete[] data;

    struct Bad {
        const char* archive;
        const char* entry;
    };
    std::string missingZip = save.file("none.zip");
    // The first entry differs from the stored name only in the case of one letter. The others
    // cover an unknown entry, a null on either side, an empty archive name and an archive that
    // does not exist; each must give null and set the size to 0.
    for (const Bad& b : {Bad{zip.c_str(), "dir/entry.txt"}, Bad{zip.c_str(), "nothing"},
                         Bad{nullptr, "big.txt"}, Bad{zip.c_str(), nullptr}, Bad{"", "big.txt"},
                         Bad{missingZip.c_str(), "big.txt"}}) {
        size = 7;
        EXPECT_EQ(fu->getFileDataFromZip(b.archive, b.entry, &size), nullptr);
        EXPECT_EQ(size, 0u);
    }
}

TEST_F(SharedFileUtilsTest, ZipEntriesWithLongNamesAreFoundByTheWholeName) {
    // Two names sharing their first 300 bytes, both past minizip's 256.
    const std::string stem(300, 'n');
    std::string zip = makeZip(save, "long.zip", {{stem + "/one.txt", "first"}, {stem + "/two.txt", "second"}});
    // The entries hold different text, so a lookup that compared only the shared start of the
    // names would show up as the wrong contents.
    for (const auto& [entry, want] : {std::pair<std::string, std::string>{stem + "/one.txt", "first"},
                                      {stem + "/two.txt", "second"}}) {
        unsigned long size = 0;
        unsigned char* data = fu->getFileDataFromZip(zip.c_str(), entry.c_str(), &size);
        ASSERT_NE(data, nullptr) << entry.size();
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), want);
        delete[] data;
    }
    // This name lacks just the last letter of a stored one and must not be found, so a matching
    // beginning is not enough.
    unsigned long size = 0;
    EXPECT_EQ(fu->getFileDataFromZip(zip.c_str(), (stem + "/one.tx").c_str(), &size), nullptr);
}

TEST_F(SharedFileUtilsTest, DamagedZipEntryIsRefused) {
    std::string payload;
    // The digits vary enough for the compressed stream to reach well beyond the bytes flipped
    // below. A local zip header takes 30 bytes plus the five of a.txt, so offsets 100 to 139 lie
    // in the data and the entry can still be found by name.
    for (int i = 0; i < 4000; ++i) payload += std::to_string(i * 7919 % 1000);
    std::string zip = makeZip(save, "pack.zip", {{"a.txt", payload}});
    std::string bytes = sg2dtest::readFile(zip);
    // Flip bytes in the middle of the compressed data.
    for (size_t i = 100; i < 140 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    std::string damaged = save.write("damaged.zip", bytes);
    unsigned long size = 7;
    EXPECT_EQ(fu->getFileDataFromZip(damaged.c_str(), "a.txt", &size), nullptr);
    EXPECT_EQ(size, 0u);
}

// One key per kind of value. The date sits between supported values, so the test also shows that
// skipping it does not shift the keys after it.
const char* kSamplePlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n"
    "  <key>a</key><integer>5</integer>\n"
    "  <key>b</key><true/>\n"
    "  <key>c</key><array><string>x</string></array>\n"
    "  <key>d</key><date>2020-01-01T00:00:00Z</date>\n"
    "  <key>e</key><real>0.5</real>\n"
    "  <key>f</key><false/>\n"
    "</dict>\n</plist>\n";

std::string stringAt(SGDictionary* d, const char* key) {
    SGString* s = dynamic_cast<SGString*>(d->objectForKey(key));
    return s ? s->getString() : std::string("<none>");
}

TEST_F(SharedFileUtilsTest, PropertyListScalarsBecomeStrings) {
    bundle.write("sample.plist", kSamplePlist);
    SGDictionary* dict = fu->createCCDictionaryWithContentsOfFile("sample.plist");
    ASSERT_NE(dict, nullptr);
    // The caller receives the only reference and has to release it.
    EXPECT_EQ(dict->retainCount(), 1u);
    EXPECT_EQ(stringAt(dict, "a"), "5");
    EXPECT_EQ(stringAt(dict, "b"), "1");
    EXPECT_EQ(stringAt(dict, "e"), "0.5");
    EXPECT_EQ(stringAt(dict, "f"), "0");
    // A date has no counterpart among the engine values, so its key is missing altogether.
    EXPECT_EQ(dict->objectForKey("d"), nullptr);
    SGArray* c = dynamic_cast<SGArray*>(dict->objectForKey("c"));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->count(), 1u);
    EXPECT_STREQ(static_cast<SGString*>(c->objectAtIndex(0))->getCString(), "x");
    dict->release();
}

TEST_F(SharedFileUtilsTest, PropertyListArraysAndFailures) {
    bundle.write("list.plist",
                 "<plist><array><string>a</string><array><string>b</string></array>"
                 "<dict><key>k</key><string>v</string></dict></array></plist>");
    SGArray* arr = fu->createCCArrayWithContentsOfFile("list.plist");
    ASSERT_NE(arr, nullptr);
    ASSERT_EQ(arr->count(), 3u);
    EXPECT_STREQ(static_cast<SGString*>(arr->objectAtIndex(0))->getCString(), "a");
    EXPECT_EQ(static_cast<SGArray*>(arr->objectAtIndex(1))->count(), 1u);
    EXPECT_EQ(stringAt(static_cast<SGDictionary*>(arr->objectAtIndex(2)), "k"), "v");
    arr->release();

    // An unreadable file: no dictionary, an empty array.
    EXPECT_EQ(fu->createCCDictionaryWithContentsOfFile("missing.plist"), nullptr);
    // The closing tags are missing. The entry read up to that point must not come back as a
    // partial dictionary.
    bundle.write("broken.plist", "<plist><dict><key>a</key><string>x</string>");
    EXPECT_EQ(fu->createCCDictionaryWithContentsOfFile("broken.plist"), nullptr);
    // The failure result is a real object as well, so the caller still owns it and must release
    // it; testing for null does not detect a failed array load.
    SGArray* empty = fu->createCCArrayWithContentsOfFile("missing.plist");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->count(), 0u);
    empty->release();
}

TEST_F(SharedFileUtilsTest, PropertyListWrittenReadsBackEqual) {
    SGDictionary* dict = new SGDictionary();
    // Ampersand and angle brackets are markup in XML, so this text survives only if it is escaped
    // on writing and restored on reading.
    SGString* s = new SGString("text & <markup> \"q\"");
    dict->setObject(s, "str");
    s->release();
    SGArray* arr = new SGArray();
    for (const char* v : {"one", "two"}) {
        SGString* item = new SGString(v);
        arr->addObject(item);
        item->release();
    }
    dict->setObject(arr, "arr");
    arr->release();
    SGDictionary* inner = new SGDictionary();
    SGString* deep = new SGString("deep");
    inner->setObject(deep, "k");
    deep->release();
    dict->setObject(inner, "inner");
    inner->release();

    std::string path = save.file("out.plist");
    ASSERT_TRUE(fu->writeToFile(dict, path));
    std::string text = sg2dtest::readFile(path);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(text.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""), std::string::npos);
    EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
    // No temporary file may remain beside the target after a successful write.
    EXPECT_FALSE(sg2dtest::fileExists(path + ".tmp"));

    SGDictionary* back = fu->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    // Counts top-level keys only; the entry inside "inner" is not among them.
    EXPECT_EQ(back->count(), 3u);
    EXPECT_EQ(stringAt(back, "str"), "text & <markup> \"q\"");
    SGArray* backArr = dynamic_cast<SGArray*>(back->objectForKey("arr"));
    ASSERT_NE(backArr, nullptr);
    ASSERT_EQ(backArr->count(), 2u);
    EXPECT_STREQ(static_cast<SGString*>(backArr->objectAtIndex(1))->getCString(), "two");
    SGDictionary* backInner = dynamic_cast<SGDictionary*>(back->objectForKey("inner"));
    ASSERT_NE(backInner, nullptr);
    EXPECT_EQ(stringAt(backInner, "k"), "deep");
    // Keys keep the dictionary's order.
    std::vector<std::string> keys;
    SGDictElement* e = nullptr;
    SGDICT_FOREACH(back, e) keys.push_back(e->getStrKey());
    EXPECT_EQ(keys, (Strings{"str", "arr", "inner"}));
    back->release();
    dict->release();
}

// Integers, reals and booleans are written as their elements, so other
// readers open the file and every value reads back.
TEST_F(SharedFileUtilsTest, PropertyListNumbersAndBooleansAreWritten) {
    SGDictionary* dict = new SGDictionary();
    // Hands the test's reference over to the dictionary, so that releasing the dictionary later
    // frees the values too.
    auto put = [&](SGObject* o, const char* key) {
        dict->setObject(o, key);
        o->release();
    };
    put(new SGInteger(-42), "int");
    // 0.1 has no exact binary form, so the writer must pick the short text 0.1 and not a long
    // expansion. 2.5 is exact, even as a float.
    put(new SGDouble(0.1), "double");
    put(new SGFloat(2.5f), "float");
    put(new SGBool(true), "yes");
    put(new SGBool(false), "no");
    // Placed behind the numbers and booleans to show that the key after them still gets its own
    // value.
    put(new SGString("after"), "last");
    std::string path = save.file("numbers.plist");
    ASSERT_TRUE(fu->writeToFile(dict, path));
    dict->release();
    const std::string text = sg2dtest::readFile(path);
    for (const char* part : {"<integer>-42</integer>", "<real>0.1</real>", "<real>2.5</real>", "<true/>", "<false/>"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    SGDictionary* back = fu->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    // Numbers come back as strings, just like the scalars of the sample list, so the types of the
    // written values are not restored.
    EXPECT_EQ(stringAt(back, "int"), "-42");
    EXPECT_EQ(stringAt(back, "double"), "0.1");
    EXPECT_EQ(stringAt(back, "float"), "2.5");
    EXPECT_EQ(stringAt(back, "yes"), "1");
    EXPECT_EQ(stringAt(back, "no"), "0");
    EXPECT_EQ(stringAt(back, "last"), "after");
    back->release();
}

TEST_F(SharedFileUtilsTest, WhitespaceOnlyStringsReadAsWritten) {
    // Blank text inside a string element is content and must be kept, although the same characters
    // between elements are mere layout.
    bundle.write("blank.plist",
                 "<plist><dict><key>space</key><string>   </string><key>tab</key><string>\t\n</string>"
                 "<key>empty</key><string></string><key>x</key><string> y </string></dict></plist>");
    SGDictionary* dict = fu->createCCDictionaryWithContentsOfFile("blank.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(stringAt(dict, "space"), "   ");
    EXPECT_EQ(stringAt(dict, "tab"), "\t\n");
    EXPECT_EQ(stringAt(dict, "empty"), "");
    EXPECT_EQ(stringAt(dict, "x"), " y ");
    dict->release();
}

TEST_F(SharedFileUtilsTest, WriteReportsFailureAndSkipsUnsupportedValues) {
    SGDictionary* dict = new SGDictionary();
    SGString* text0 = new SGString("x");
    dict->setObject(text0, "s");
    text0->release();
    // The parent folders do not exist; the write reports false and is not expected to create them.
    EXPECT_FALSE(fu->writeToFile(dict, save.file("no/such/dir/out.plist")));

    // A value with no property-list form is left out with its key (a key
    // alone would pair every later key with the wrong value) and the write
    // says it did not keep everything.
    SGObject* opaque = new SGObject();
    dict->setObject(opaque, "opaque");
    opaque->release();
    std::string path = save.file("opaque.plist");
    EXPECT_FALSE(fu->writeToFile(dict, path));
    dict->release();
    // A null dictionary writes an empty one.
    std::string emptyPath = save.file("empty.plist");
    ASSERT_TRUE(fu->writeToFile(nullptr, emptyPath));
    SGDictionary* back = fu->createCCDictionaryWithContentsOfFile(emptyPath);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->count(), 0u);
    back->release();

    // A dictionary that holds itself cannot be written and is refused.
    SGDictionary* loop = new SGDictionary();
    // The dictionary now holds a reference to itself, which a plain release could never bring to
    // zero.
    loop->setObject(loop, "self");
    EXPECT_FALSE(fu->writeToFile(loop, save.file("loop.plist")));
    // Emptying it breaks that cycle, so the release that follows can free the object.
    loop->removeAllObjects();
    loop->release();
}

}  // namespace
