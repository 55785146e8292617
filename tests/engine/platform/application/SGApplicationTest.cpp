// The single application object: registration, run, the director's calls
// up into it, and the language table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGFrameClock.h"
#include "tests/engine/platform/application/ApplicationTestSupport.h"

using sg2d::SGApplication;

namespace {

// Stands in for a game's application delegate and records which virtual calls reach it. The
// constructor argument picks the launch result, so one class serves both the successful and the
// refused start.
class RecordingApp : public SGApplication {
public:
    explicit RecordingApp(bool launches = true) : m_launches(launches) {}
    // The scene is started only when the launch is going to succeed; a refused launch leaves the
    // director without one from here.
    bool applicationDidFinishLaunching() override {
        ++launchCalls;
        if (m_launches) {
            sg2d::SGDirector::sharedDirector()->runWithScene(sg2d::SGScene::create());
        }
        return m_launches;
    }
    void applicationDidEnterBackground() override { log += "bg "; }
    void applicationWillEnterForeground() override { log += "fg "; }
    // Recording must not cut the base class out: the value is passed on, so the interval test
    // still exercises the base implementation.
    void setAnimationInterval(double interval) override {
        lastInterval = interval;
        SGApplication::setAnimationInterval(interval);
    }
    void onUpdate() override { ++updates; }

    int launchCalls = 0;
    int updates = 0;
    double lastInterval = 0;
    std::string log;

private:
    bool m_launches;
};

}  // namespace

// Takes the single slot through empty, held, contested and empty again. peekSharedApplication()
// looks without complaint, while sharedApplication() on an empty slot prints an assert line and
// still returns null.
TEST(SGApplicationTest, TheFirstObjectIsTheOnlyOne) {
    // Precondition for all that follows: an application left alive by an earlier test would make
    // `first` the refused object, so the test stops here.
    ASSERT_EQ(SGApplication::peekSharedApplication(), nullptr);
    // A failed engine assert prints to stdout and execution goes on, so the test captures text
    // instead of expecting the process to die.
    testing::internal::CaptureStdout();
    EXPECT_EQ(SGApplication::sharedApplication(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("assert: sm_pSharedApplication"),
              std::string::npos);
    {
        RecordingApp first;
        EXPECT_EQ(SGApplication::sharedApplication(), &first);
        EXPECT_NE(sg2d::SGDirector::getApplicationHooks(), nullptr);
        // The capture stays open past the inner block, because it has to hold what the second
        // object prints when it is destroyed as well as when it is built.
        testing::internal::CaptureStdout();
        {
            RecordingApp second;
            EXPECT_EQ(SGApplication::sharedApplication(), &first);
        }
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("assert: ! sm_pSharedApplication"), std::string::npos) << out;
        EXPECT_NE(out.find("assert: this == sm_pSharedApplication"), std::string::npos) << out;
        // The refused second one did not take the first one's place down.
        EXPECT_EQ(SGApplication::peekSharedApplication(), &first);
    }
    // Destroying the registered object empties the slot and also withdraws the hooks the director
    // calls through.
    EXPECT_EQ(SGApplication::peekSharedApplication(), nullptr);
    EXPECT_EQ(sg2d::SGDirector::getApplicationHooks(), nullptr);
}

// run() returns 0 whether or not the launch worked, so the return value cannot tell the cases
// apart; the presence of a display link does.
TEST(SGApplicationTest, RunStartsTheFrameClockOnlyAfterASuccessfulLaunch) {
    apptest::LaunchedApp shell(64, 64);
    ASSERT_NE(shell.host(), nullptr);
    {
        RecordingApp failing(false);
        // Drops a director caller that may already hold a display link; otherwise the null check
        // below could be reading older state.
        sg2d::SGDirectorCaller::destroy();
        EXPECT_EQ(failing.run(), 0);
        EXPECT_EQ(failing.launchCalls, 1);
        EXPECT_EQ(sg2d::SGDirectorCaller::sharedDirectorCaller()->getDisplayLink(), nullptr);
    }
    // The failing application went out of scope above, which freed the slot. Built while that one
    // was alive, this object would have been refused.
    RecordingApp app;
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.launchCalls, 1);
    EXPECT_NE(sg2d::SGDirectorCaller::sharedDirectorCaller()->getDisplayLink(), nullptr);
}

TEST(SGApplicationTest, TheDirectorCallsUpForTheIntervalAndEveryFrame) {
    apptest::LaunchedApp shell(64, 64);
    ASSERT_NE(shell.host(), nullptr);
    RecordingApp app;
    ASSERT_TRUE(shell.launch());
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    // Set on the director, not on the application: lastInterval changes only if the director
    // passes the value up through its hooks.
    director->setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(app.lastInterval, 1.0 / 30);
    // 1/30 s is every second refresh of the 60 Hz clock.
    EXPECT_EQ(sg2d::SGDirectorCaller::sharedDirectorCaller()->getInterval(), 2);
    ASSERT_NE(sg2d::SGFrameClock::current(), nullptr);
    EXPECT_EQ(sg2d::SGFrameClock::current()->getFrameInterval(), 2);
    // Counted from here, so updates delivered during the launch do not matter.
    const int before = app.updates;
    // One onUpdate() is expected per frame() call, even though the interval is now 2.
    for (int i = 0; i < 3; ++i) shell.frame();
    EXPECT_EQ(app.updates, before + 3);
}

struct LocaleCase {
    const char* locale;
    int language;
};

class LanguageForLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// The locale is repeated in the failure message because the parameter is a plain struct that gtest
// cannot print readably.
TEST_P(LanguageForLocaleTest, MapsTheLanguagePart) {
    EXPECT_EQ(SGApplication::languageForLocale(GetParam().locale), GetParam().language)
        << GetParam().locale;
}

// The rows vary what follows the language code: nothing, "_" or "-" with a region, an encoding, a
// modifier. So "it_IT@euro" counts as "it". An unlisted language (sv_SE), "C" and the empty string
// fall back to English.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageForLocaleTest,
    ::testing::Values(LocaleCase{"zh_CN.UTF-8", sg2d::kLanguageChinese},
                      LocaleCase{"en_GB", sg2d::kLanguageEnglish},
                      LocaleCase{"fr", sg2d::kLanguageFrench},
                      LocaleCase{"it_IT@euro", sg2d::kLanguageItalian},
                      LocaleCase{"de_DE.UTF-8", sg2d::kLanguageGerman},
                      LocaleCase{"es-ES", sg2d::kLanguageSpanish},
                      LocaleCase{"nl_NL", sg2d::kLanguageDutch},
                      LocaleCase{"ru_RU.KOI8-R", sg2d::kLanguageRussian},
                      LocaleCase{"ko_KR", sg2d::kLanguageKorean},
                      LocaleCase{"ja_JP", sg2d::kLanguageJapanese},
                      LocaleCase{"hu_HU", sg2d::kLanguageHungarian},
                      LocaleCase{"pt-BR", sg2d::kLanguagePortuguese},
                      LocaleCase{"ar_EG", sg2d::kLanguageArabic},
                      LocaleCase{"sv_SE", sg2d::kLanguageEnglish},
                      LocaleCase{"C", sg2d::kLanguageEnglish},
                      LocaleCase{"", sg2d::kLanguageEnglish}));

namespace {

// Sets the locale variables for one test and puts them back.
class LocaleEnv {
public:
    LocaleEnv() {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // "\x01" marks a variable that was not set, which differs from one set to an empty
            // string. The value is copied before unsetenv(), since the pointer from getenv() need
            // not survive it.
            m_saved.push_back(v ? std::string(v) : std::string("\x01"));
            unsetenv(name);
        }
    }
    ~LocaleEnv() {
        // m_saved was filled in kNames order, so the same index pairs each value with its
        // variable.
        for (size_t i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i] == "\x01") unsetenv(kNames[i]);
            else setenv(kNames[i], m_saved[i].c_str(), 1);
        }
    }
    static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::string> m_saved;
};

}  // namespace

// One application object gives three answers in turn, so the environment is read on each call and
// not cached. LANGUAGE outranks LANG, and only the first entry of its colon-separated list counts:
// "ja_JP:en_US" gives Japanese.
TEST(SGApplicationTest, CurrentLanguageTakesTheFirstPreference) {
    LocaleEnv env;
    RecordingApp app;
    EXPECT_EQ(app.getCurrentLanguage(), sg2d::kLanguageEnglish);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(app.getCurrentLanguage(), sg2d::kLanguageGerman);
    setenv("LANGUAGE", "ja_JP:en_US", 1);
    EXPECT_EQ(app.getCurrentLanguage(), sg2d::kLanguageJapanese);
    EXPECT_EQ(app.getTargetPlatform(), sg2d::kTargetDesktop);
}
