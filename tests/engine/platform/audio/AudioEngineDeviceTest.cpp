// Without a sound device the engine says so in one line of its own; what
// OpenAL and ALSA print while looking for one stays out of the terminal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/platform/audio/AudioEngine.h"

namespace {

// Runs in the death test's child: stdout goes to a file, stderr is what the
// parent matches. ALSA without a card is the backend that complains most.
void openWithoutADevice(sg2d::SGLogLevel level) {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSOFT_CONF", "/dev/null", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    sg2d::SGSetLogLevel(level);
    char path[] = "/tmp/sgaudio-log-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) std::_Exit(4);
    std::fflush(stdout);
    const int savedOut = dup(1);
    dup2(fd, 1);
    close(fd);
    sgaudio::AudioEngine* engine = sgaudio::AudioEngine::sharedEngine();
    const bool device = engine->hasOutputDevice();
    std::fflush(stdout);
    dup2(savedOut, 1);
    std::ifstream in(path);
    std::ostringstream log;
    log << in.rdbuf();
    unlink(path);
    // The already-opened process (a whole-binary run uses the wave writer)
    // or a machine with a real card has nothing to show here.
    std::fprintf(stderr, "%s", device ? "SKIP\n" : ("LOG[" + log.str() + "]").c_str());
    std::fflush(stderr);
    std::_Exit(0);
}

TEST(AudioEngineDeviceTest, NoDeviceIsOneLineAndTheLibrariesStayQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutADevice(sg2d::kSGLogInfo), ::testing::ExitedWithCode(0),
                "^(SKIP\n|LOG\\[sgaudio: warning: no audio output device; sound is off\n\\])$");
}

}  // namespace
