/*
 * Runs voice recording and playback end to end without a microphone or sound card. A generated
 * tone replaces the capture device, the audio library writes its output to a file, and the tests
 * advance the scheduler by hand so that delayed work runs when they choose. Callbacks store what
 * they receive in one global record, which the fixture resets before each test. The remaining
 * tests check the pieces alone: file-name rules, the meter mapping, and conversion between WAV and
 * AMR, including damaged input.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/quorvelsoft/platform/ChatVoiceRecorderVC.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/platform/QVAmrConverter.h"
#include "engine/quorvelsoft/platform/QVVocieController_C.h"
#include "engine/quorvelsoft/platform/QVVoiceController.h"
#include "engine/quorvelsoft/platform/QVVoiceFileName.h"
#include "engine/quorvelsoft/platform/QVVoicePcmSource.h"
#include "support/qv/QVTestRoots.h"

namespace {

// OpenAL-soft writes what it plays to a wave file in this process's temp dir
// (set before any device opens), so playback needs no sound card.
struct WaveOutput {
    // Stays empty if the directory could not be made; the destructor then has nothing to remove.
    std::string dir;
    WaveOutput() {
        // Must be a writable array, because mkdtemp replaces the six X characters in place.
        char tmpl[] = "/tmp/qv-voice-audio-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) return;
        dir = tmpl;
        std::ofstream f(dir + "/alsoft.conf");
        f << "[general]\ndrivers = wave\n[wave]\nfile = " << dir << "/out.wav\n";
        // Closing flushes the text, so the file is complete before its path is published to the
        // audio library.
        f.close();
        // The last argument, 1, overrides a value already set in the environment, so a developer's
        // own configuration does not leak into the tests.
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    ~WaveOutput() {
        // The overload with an error code does not throw on file errors, which would otherwise
        // escape from a destructor.
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};
// The static is built on the first call and destroyed at program exit, so the directory lasts for
// the whole test run.
WaveOutput& waveOutput() {
    static WaveOutput w;
    return w;
}
// The comma expression forces that first call during static initialisation, before main runs the
// tests and so before one of them can open a device.
[[maybe_unused]] const bool s_waveReady = (waveOutput(), true);

// A tone of a fixed length, handed out 0.1 s per read as a capture device
// does at each meter tick.
class ToneSource : public QVVoicePcmSource {
public:
    // The length is kept in samples at 8000 per second: 2.4 s become 19200, and 0 s give a source
    // that is exhausted from the start.
    ToneSource(double seconds, double amplitude) : total_(static_cast<int>(seconds * 8000)), amp_(amplitude) {}
    // Refuses other rates, because the length and the sine below are computed for 8000.
    bool start(int rate) override { return rate == 8000; }
    int read(int16_t* out, int max) override {
        // Takes the least of the caller's room, 0.1 s (800 samples) and what is left. A 0.5 s tone
        // of 4000 samples is thus gone after five full reads, and later reads return 0. pos_
        // carries over between reads, so the wave continues without a jump.
        int n = std::min({max, 800, total_ - pos_});
        for (int i = 0; i < n; ++i, ++pos_)
            out[i] = static_cast<int16_t>(amp_ * 32767 * std::sin(2 * M_PI * 440.0 * pos_ / 8000.0));
        return n > 0 ? n : 0;
    }
    void stop() override {}

private:
    int total_;
    int pos_ = 0;
    double amp_;
};

// What the callbacks have reported since the last reset. The counters show missing or repeated
// calls, which the stored values alone would hide.
struct Calls {
    int finish = 0;
    std::string finishPath, finishSeconds;
    int data = 0;
    std::vector<unsigned char> bytes;
    int played = 0;
    std::string playedName;
};
Calls g_calls;

// The arguments are copied into strings, so the tests can look at them after the callback has
// returned, whatever becomes of the pointers.
void onFinish(const char* path, const char* seconds) {
    ++g_calls.finish;
    g_calls.finishPath = path;
    g_calls.finishSeconds = seconds;
}
void onData(const void* bytes, int length) {
    ++g_calls.data;
    const unsigned char* b = static_cast<const unsigned char*>(bytes);
    // assign replaces the earlier bytes, so only the latest recording is kept, while the counter
    // still shows how many arrived.
    g_calls.bytes.assign(b, b + length);
}
void onPlayed(const char* name) {
    ++g_calls.played;
    g_calls.playedName = name;
}

bool exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// Gives each test a fresh call record, its own save directory and a tone source, then stops
// whatever the test left running.
class Voice : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is global and would otherwise carry counts over from the previous test.
        g_calls = Calls();
        QVVocieController_C::getInstance();
        dir = roots.save("voice");
        scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
        useTone(2.4, 0.5);
    }
    void TearDown() override {
        PlatformHelper::stopPlayVoice();
        QVVocieController_C::getInstance();
        // A test may end, or fail, in the middle of a recording. The argument 0 discards it, so no
        // callback fires during clean-up.
        if (QVVocieController_C::getController()->_isRecording) PlatformHelper::stopRecording(0);
        // Lets work put off to a later turn run now, before the tone factory is removed and the
        // audio engine ends.
        tick(2);
        ChatVoiceRecorderVC::setPcmSourceFactory(nullptr);
        sgaudio::AudioEngine::end();
    }
    // Each request to the factory builds a new source, so a second recording starts again at the
    // first sample. Call this before startRecording to change the tone.
    void useTone(double seconds, double amplitude) {
        ChatVoiceRecorderVC::setPcmSourceFactory(
            [seconds, amplitude] { return std::make_unique<ToneSource>(seconds, amplitude); });
    }
    // One step stands for 0.1 s of scheduler time, the length of one tone read. No real time
    // passes, so recordings finish at once.
    void tick(int n) {
        for (int i = 0; i < n; ++i) scheduler->update(0.1f);
    }
    // Records seconds of tone and keeps it; returns the AMR path.
    std::string recordKept(double seconds) {
        useTone(seconds, 0.5);
        PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
        // For 0.5 s this makes 5 + 1 = 6 steps: five for the tone and one more that finds it
        // exhausted.
        tick(static_cast<int>(seconds * 10) + 1);
        PlatformHelper::stopRecording(1);
        // The finish report comes on a later turn, so without these steps the callbacks would not
        // have run when the caller looks.
        tick(2);
        return dir + "/qvdv2test.amr";
    }
    // Playback runs in real time while its end is noticed through the scheduler, so each round
    // does both: one step and a 10 ms sleep. It gives up after 300 rounds, about three seconds,
    // without failing, so the caller must check the count itself.
    void waitForPlayEnd() {
        for (int i = 0; i < 300 && g_calls.played == 0; ++i) {
            tick(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    qvtest::QVTestRoots roots;
    std::string dir;
    sg2d::SGScheduler* scheduler = nullptr;
};

TEST_F(Voice, AToneRecordsToAmrAndTheCallbacksCarryIt) {
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    ASSERT_TRUE(QVVocieController_C::getController()->_isRecording);
    tick(3);
    // A tone at half of full scale is about -9 dB: the meter reads 94.
    EXPECT_EQ(PlatformHelper::getVoiceMeter(), 94);
    // With the three steps above this makes 25: 24 for the 2.4 s of tone and one past its end.
    tick(22);
    PlatformHelper::stopRecording(1);
    // The meter drops to 0 as soon as recording stops, ahead of the finish report.
    EXPECT_EQ(PlatformHelper::getVoiceMeter(), 0);
    // The end is reported on a later turn of the main loop.
    EXPECT_EQ(g_calls.finish, 0);
    tick(2);
    ASSERT_EQ(g_calls.finish, 1);
    EXPECT_EQ(g_calls.finishPath, dir + "/qvdv2test.amr");
    // Seconds are passed as text in whole numbers, with the 2.4 s tone reported as 3.
    EXPECT_EQ(g_calls.finishSeconds, "3");
    ASSERT_EQ(g_calls.data, 1);
    // 2.4 s are 120 frames of 20 ms, each a 0x3C header and 31 bytes.
    ASSERT_EQ(g_calls.bytes.size(), 6u + 120u * 32u);
    EXPECT_EQ(std::string(g_calls.bytes.begin(), g_calls.bytes.begin() + 6), "#!AMR\n");
    // Steps from frame header to frame header, 1 + 31 bytes apart, starting after the six bytes of
    // the file mark.
    for (size_t i = 6; i < g_calls.bytes.size(); i += 32) ASSERT_EQ(g_calls.bytes[i], 0x3C) << i;
    // The WAV is an intermediate file: after conversion just the AMR remains.
    EXPECT_FALSE(exists(dir + "/qvdv2test.wav"));
    EXPECT_TRUE(exists(dir + "/qvdv2test.amr"));
}

TEST_F(Voice, AHalfSecondRecordingReportsOneSecond) {
    recordKept(0.5);
    ASSERT_EQ(g_calls.finish, 1);
    EXPECT_EQ(g_calls.finishSeconds, "1");
}

TEST_F(Voice, DiscardingDeletesTheWavAndCallsNothing) {
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    tick(5);
    // Proves the file existed during recording, so its absence below is the work of the discard.
    EXPECT_TRUE(exists(dir + "/qvdv2test.wav"));
    PlatformHelper::stopRecording(0);
    tick(2);
    EXPECT_EQ(g_calls.finish, 0);
    EXPECT_EQ(g_calls.data, 0);
    EXPECT_FALSE(exists(dir + "/qvdv2test.wav"));
    EXPECT_FALSE(exists(dir + "/qvdv2test.amr"));
}

TEST_F(Voice, ASecondStartDiscardsTheFirstRecording) {
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    tick(5);
    // Same path as the first recording, so dropping the first must not take the second one's file
    // with it. The single data callback at the end shows that the file was still there to convert.
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    EXPECT_TRUE(QVVocieController_C::getController()->_isRecording);
    EXPECT_EQ(g_calls.finish, 0);
    tick(25);
    PlatformHelper::stopRecording(1);
    tick(2);
    EXPECT_EQ(g_calls.finish, 1);
    EXPECT_EQ(g_calls.data, 1);
}

TEST_F(Voice, AFailedConversionSendsNoDataAndIsLogged) {
    useTone(0.0, 0.5);  // nothing is captured: nothing to encode
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    tick(3);
    ::testing::internal::CaptureStdout();
    // Output is captured from just before the stop until after the later turns, so the message is
    // caught whichever of them runs the conversion.
    PlatformHelper::stopRecording(1);
    tick(2);
    std::string log = ::testing::internal::GetCapturedStdout();
    // The finish callback still fires with a duration of 1 although nothing was captured; the
    // missing data callback is what tells the caller that there is no voice to send.
    EXPECT_EQ(g_calls.finish, 1);
    EXPECT_EQ(g_calls.finishSeconds, "1");
    EXPECT_EQ(g_calls.data, 0);
    EXPECT_NE(log.find("could not be converted"), std::string::npos);
    EXPECT_FALSE(exists(dir + "/qvdv2test.amr"));
    EXPECT_FALSE(exists(dir + "/qvdv2test.wav"));
}

// Without a directory part, neither call starts anything, and playback does not call back either.
TEST_F(Voice, ABareFileNameDoesNothing) {
    PlatformHelper::startRecording("qvdv2test.wav", onFinish, onData);
    EXPECT_FALSE(QVVocieController_C::getController()->_isRecording);
    PlatformHelper::startPlayVoice("a.amr", onPlayed);
    EXPECT_FALSE(QVVocieController_C::getController()->_isPlaying);
    EXPECT_EQ(g_calls.played, 0);
}

TEST_F(Voice, AnAmrPlaysThroughATemporaryWavAndTheFinishCallbackFires) {
    std::string amr = recordKept(0.5);
    ASSERT_TRUE(exists(amr));
    // A second name keeps the played file apart from the recorded one, so the name reported below
    // can come only from the play request.
    ASSERT_TRUE(std::filesystem::copy_file(amr, dir + "/peer01.amr"));
    PlatformHelper::startPlayVoice((dir + "/peer01.amr").c_str(), onPlayed);
    ASSERT_TRUE(QVVocieController_C::getController()->_isPlaying);
    EXPECT_TRUE(exists(dir + "/tmpplay.wav"));
    // Recording is refused while a voice plays.
    PlatformHelper::startRecording((dir + "/other.wav").c_str(), onFinish, onData);
    EXPECT_FALSE(QVVocieController_C::getController()->_isRecording);
    EXPECT_FALSE(exists(dir + "/other.wav"));
    waitForPlayEnd();
    ASSERT_EQ(g_calls.played, 1);
    // The callback receives the base name without its directory.
    EXPECT_EQ(g_calls.playedName, "peer01.amr");
    EXPECT_FALSE(QVVocieController_C::getController()->_isPlaying);
    // The temporary WAV goes when playback ends, while the AMR it was made from stays.
    EXPECT_FALSE(exists(dir + "/tmpplay.wav"));
    EXPECT_TRUE(exists(dir + "/peer01.amr"));
}

TEST_F(Voice, ASecondPlayStopsTheFirstAndPlaysNothing) {
    std::string amr = recordKept(1.0);
    PlatformHelper::startPlayVoice(amr.c_str(), onPlayed);
    // A start while a voice is playing acts as a stop, even for the same file. Nothing plays
    // afterwards, and the first voice's callback is dropped.
    PlatformHelper::startPlayVoice(amr.c_str(), onPlayed);
    EXPECT_FALSE(QVVocieController_C::getController()->_isPlaying);
    tick(20);
    EXPECT_EQ(g_calls.played, 0);
    // Stopping by the bridge never calls back either.
    PlatformHelper::startPlayVoice(amr.c_str(), onPlayed);
    PlatformHelper::stopPlayVoice();
    tick(20);
    EXPECT_EQ(g_calls.played, 0);
}

TEST_F(Voice, AVoiceThatCannotBeConvertedEndsAtOnceWithTheCallback) {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before playback reads it.
    std::ofstream(dir + "/broken.amr") << "not an amr file";
    PlatformHelper::startPlayVoice((dir + "/broken.amr").c_str(), onPlayed);
    // No step was taken in between, so the callback ran inside startPlayVoice itself.
    EXPECT_EQ(g_calls.played, 1);
    EXPECT_EQ(g_calls.playedName, "broken.amr");
    EXPECT_FALSE(QVVocieController_C::getController()->_isPlaying);
}

struct NameCase {
    const char* name;
    bool safe;
};

class VoiceNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(VoiceNames, OnlyPlainAmrBaseNamesAreAccepted) {
    EXPECT_EQ(QVVoiceFileName::isSafeName(GetParam().name, ".amr"), GetParam().safe) << GetParam().name;
}

// The accepted names use letters, digits, dots, dashes and underscores and do not start with a
// dot. Separators, spaces, control characters, percent signs and non-ASCII bytes are refused, and
// the ending must match exactly, including its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceNames,
    ::testing::Values(NameCase{"a1b2c3.amr", true}, NameCase{"20240101_12-34.v2.amr", true},
                      NameCase{"", false}, NameCase{".amr", false}, NameCase{".hidden.amr", false},
                      NameCase{"../x.amr", false}, NameCase{"..", false}, NameCase{"a/b.amr", false},
                      NameCase{"/etc/x.amr", false}, NameCase{"a\\b.amr", false}, NameCase{"x.wav", false},
                      NameCase{"x.amr.wav", false}, NameCase{"x.AMR", false}, NameCase{"x y.amr", false},
                      NameCase{"x\n.amr", false}, NameCase{"x%2f.amr", false}, NameCase{"~x.amr", false},
                      NameCase{"x;rm.amr", false}, NameCase{"\xe4\xb8\xad.amr", false}));

TEST(VoiceNamesLength, OverlongNamesAreRefused) {
    // The limit counts the ending: 124 + 4 = 128 characters pass and 129 do not.
    EXPECT_TRUE(QVVoiceFileName::isSafeName(std::string(124, 'a') + ".amr", ".amr"));
    EXPECT_FALSE(QVVoiceFileName::isSafeName(std::string(125, 'a') + ".amr", ".amr"));
    std::string out;
    EXPECT_FALSE(QVVoiceFileName::join("relative/dir", "a.amr", ".amr", out));
    EXPECT_TRUE(out.empty());
    // Dot components are refused outright, even where they would resolve to a valid directory.
    EXPECT_FALSE(QVVoiceFileName::join("/abs/dir/..", "a.amr", ".amr", out));
    EXPECT_FALSE(QVVoiceFileName::join("/abs/../dir", "a.amr", ".amr", out));
    EXPECT_FALSE(QVVoiceFileName::join("/abs/./dir", "a.amr", ".amr", out));
    // A trailing slash is accepted and does not produce a double one in the result.
    EXPECT_TRUE(QVVoiceFileName::join("/abs/dir/", "a.amr", ".amr", out));
    EXPECT_EQ(out, "/abs/dir/a.amr");
    EXPECT_EQ(QVVoiceFileName::amrNameForWav("qvdv2test.wav"), "qvdv2test.amr");
    // Repeated endings are removed together, and a name without one simply gains .amr.
    EXPECT_EQ(QVVoiceFileName::amrNameForWav("a.wav.wav"), "a.amr");
    EXPECT_EQ(QVVoiceFileName::amrNameForWav("plain"), "plain.amr");
}

TEST_F(Voice, UnsafeNamesNeverReachOutsideTheVoiceDirectory) {
    // A genuine recording is placed outside the voice directory, so playback can be refused only
    // because of its path, not its content.
    std::string amr = recordKept(0.5);
    std::filesystem::copy_file(amr, roots.save("outside.amr"));
    // recordKept has already triggered callbacks; this restarts the counts at zero.
    g_calls = Calls();
    PlatformHelper::startPlayVoice((dir + "/../outside.amr").c_str(), onPlayed);
    EXPECT_EQ(g_calls.played, 1);  // refused: the queue still moves on
    EXPECT_FALSE(QVVocieController_C::getController()->_isPlaying);
    EXPECT_FALSE(exists(roots.save("tmpplay.wav")));
    EXPECT_FALSE(exists(dir + "/tmpplay.wav"));
    // A relative directory would resolve against the working directory.
    PlatformHelper::startPlayVoice("voice/peer.amr", onPlayed);
    EXPECT_EQ(g_calls.played, 2);
    EXPECT_FALSE(exists("voice/tmpplay.wav"));
    // Recording names are checked the same way.
    PlatformHelper::startRecording((dir + "/..wav").c_str(), onFinish, onData);
    PlatformHelper::startRecording("rel/x.wav", onFinish, onData);
    EXPECT_FALSE(QVVocieController_C::getController()->_isRecording);
    // The refusal must come before any directory is created for the recording.
    EXPECT_FALSE(exists("rel"));
}

struct MeterCase {
    float power;
    int meter;
};

class VoiceMeter : public ::testing::TestWithParam<MeterCase> {};

TEST_P(VoiceMeter, PowerMapsToZeroToHundred) {
    EXPECT_EQ(QVVocieController_C::meterFromPower(GetParam().power), GetParam().meter);
}

// These cases fit (power + 160) / 160 * 100 with the fraction dropped: -40 gives 75, and -1 gives
// 99.375, so 99. A power of 0 is the exception and reads 0, not 100.
INSTANTIATE_TEST_SUITE_P(Mapping, VoiceMeter,
                         ::testing::Values(MeterCase{-160.0f, 0}, MeterCase{-80.0f, 50}, MeterCase{-40.0f, 75},
                                           MeterCase{-1.0f, 99}, MeterCase{0.0f, 0}));

TEST_F(Voice, TheMeterReadsSilenceAsZeroAndZeroWhenIdle) {
    EXPECT_EQ(PlatformHelper::getVoiceMeter(), 0);
    // Zero amplitude delivers real samples that are all 0, unlike an empty source.
    useTone(2.0, 0.0);
    PlatformHelper::startRecording((dir + "/qvdv2test.wav").c_str(), onFinish, onData);
    tick(3);
    // The logarithm of zero has no finite value, so silence is reported as the floor of -160 dB,
    // which maps to a meter of 0.
    EXPECT_FLOAT_EQ(QVVocieController_C::getController()->getRecordingMeters(), -160.0f);
    EXPECT_EQ(PlatformHelper::getVoiceMeter(), 0);
    PlatformHelper::stopRecording(0);
    tick(1);
}

TEST(AmrConverter, RoundTripsAndRefusesDamagedFiles) {
    qvtest::QVTestTempDir tmp;
    // 0.45 s: the last short block is padded to a whole frame.
    SF_INFO info{};
    // libsndfile needs rate, channels and format set before it opens a file for writing; for
    // reading, the zeroed struct further down is filled in from the file.
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(tmp.file("in.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // 3600 samples are 22.5 blocks of 160, so 23 frames are expected after padding.
    std::vector<short> pcm(3600);
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<short>(10000 * std::sin(i * 0.3));
    sf_writef_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    // Closing completes the header and the data, which the converter reads next.
    sf_close(f);
    ASSERT_EQ(QVAmrConverter::wavToAmr(tmp.file("in.wav"), tmp.file("v.amr")), 0);
    std::string amr;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(tmp.file("v.amr"), amr));
    // The file mark plus 23 frames of 32 bytes: 6 + 736 = 742.
    EXPECT_EQ(amr.size(), 6u + 23u * 32u);
    ASSERT_EQ(QVAmrConverter::amrToWav(tmp.file("v.amr"), tmp.file("out.wav")), 0);
    SF_INFO back{};
    SNDFILE* g = sf_open(tmp.file("out.wav").c_str(), SFM_READ, &back);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(back.samplerate, 8000);
    EXPECT_EQ(back.channels, 1);
    // The padding survives the round trip: 3680 samples come back for the 3600 put in.
    EXPECT_EQ(back.frames, 23 * 160);
    sf_close(g);
    // A last frame cut short is dropped; the frames before it still decode.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(tmp.file("cut.amr"), amr.substr(0, amr.size() - 5)));
    ASSERT_EQ(QVAmrConverter::amrToWav(tmp.file("cut.amr"), tmp.file("cut.wav")), 0);
    // No magic, only the magic, a reserved frame type, a wrong WAV rate.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(tmp.file("bad1.amr"), "RIFF" + amr.substr(4)));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(tmp.file("bad2.amr"), "#!AMR\n"));
    // The frame type lies in bits 3 to 6 of the header: 0x4C holds 9, where the 0x3C of a normal
    // frame here holds 7.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(tmp.file("bad3.amr"), std::string("#!AMR\n") + char(0x4C) + "xxxx"));
    for (const char* bad : {"bad1.amr", "bad2.amr", "bad3.amr", "missing.amr"}) {
        EXPECT_EQ(QVAmrConverter::amrToWav(tmp.file(bad), tmp.file("o.wav")), -1) << bad;
        // All cases share one output name, so a file left behind by a failed conversion would show
        // up here.
        EXPECT_FALSE(exists(tmp.file("o.wav"))) << bad;
    }
    // Only the rate differs from the accepted file above, which makes it the reason for the
    // refusal.
    info.samplerate = 16000;
    SNDFILE* h = sf_open(tmp.file("wide.wav").c_str(), SFM_WRITE, &info);
    sf_writef_short(h, pcm.data(), 1600);
    sf_close(h);
    EXPECT_EQ(QVAmrConverter::wavToAmr(tmp.file("wide.wav"), tmp.file("w.amr")), -1);
    EXPECT_FALSE(exists(tmp.file("w.amr")));
}

}  // namespace
