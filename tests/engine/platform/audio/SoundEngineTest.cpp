/*
 * Tests sound from file to output: the decoders on generated tones, then the SoundEngine facade
 * with AudioEngine behind it. Calls go in through the facade, and the results are mostly read from
 * AudioEngine, which shows that they were passed on. Both engines are process-wide, so the fixture
 * ends them after each test to keep volumes and playing sounds from leaking into the next. What
 * was actually heard can be checked only after that shutdown, when the wave file is complete.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/SGObject.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/audio/AudioDecoder.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/SoundEngine.h"
#include "tests/engine/platform/audio/AudioTestOutput.h"

using sgaudio::AudioDecoder;
using sgaudio::AudioEngine;
using sgaudio::SoundEngine;
using namespace sgaudio_test;

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // For a parameterised test the name contains a slash, as in "DecodesAToneFileToPcm/wav",
        // so create_directories() is needed to make both levels.
        dir = tempDir() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // The engine goes first, so nothing is still streaming from the directory when it is
        // deleted.
        SoundEngine::end();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

// ---- decoders ----

struct DecodeCase {
    const char* name;
    int format;
    int rate;
    int channels;
};

class AudioDecoderFormats : public SoundTest, public ::testing::WithParamInterface<DecodeCase> {};

// Lossy formats do not return the samples that went in, so the test checks length and dominant
// frequency instead of comparing data.
TEST_P(AudioDecoderFormats, DecodesAToneFileToPcm) {
    const DecodeCase& c = GetParam();
    std::string path = dir + "/" + c.name;
    ASSERT_TRUE(writeTone(path, c.format, 440.0, 0.5, c.rate, c.channels));
    std::unique_ptr<AudioDecoder> d = AudioDecoder::open(path);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->getSampleRate(), c.rate);
    EXPECT_EQ(d->getChannels(), c.channels);
    std::vector<int16_t> pcm;
    // The cap is far above the half-second tone, so it cannot be what ends the read.
    ASSERT_TRUE(d->readAll(pcm, 10 * c.rate));
    // The samples are interleaved, so a frame is one sample per channel. For the 22050 Hz file
    // 11025 frames are expected, and 10925 to 15025 pass.
    long frames = static_cast<long>(pcm.size()) / c.channels;
    // Lossy codecs pad with a little silence at either end.
    EXPECT_GE(frames, c.rate / 2 - 100);
    EXPECT_LE(frames, c.rate / 2 + 4000);
    std::vector<float> mono;
    // Taking the first channel is enough because writeTone() puts the same signal in all of them.
    // Dividing by 32768 brings 16-bit samples into -1 to 1.
    for (long i = 0; i < frames; ++i) mono.push_back(pcm[static_cast<size_t>(i * c.channels)] / 32768.0f);
    // 1500 Hz is absent from the file and serves as the noise floor, which makes the check
    // independent of the decoder's level.
    EXPECT_GT(tonePower(mono, c.rate, 440.0), 20 * tonePower(mono, c.rate, 1500.0));
    // Rewinding starts the file again.
    ASSERT_TRUE(d->rewind());
    std::vector<int16_t> again;
    ASSERT_TRUE(d->readAll(again, 10 * c.rate));
    EXPECT_EQ(again.size(), pcm.size());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AudioDecoderFormats,
    ::testing::Values(DecodeCase{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1},
                      DecodeCase{"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2},
                      DecodeCase{"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2}),
    [](const ::testing::TestParamInfo<DecodeCase>& i) {
        // "tone.wav" becomes "wav": gtest allows only letters, digits and underscores in a
        // parameter name, so the dot cannot stay.
        std::string n = i.param.name;
        return n.substr(n.find('.') + 1);
    });

TEST_F(SoundTest, DecoderRefusesMissingAndNonAudioFiles) {
    EXPECT_FALSE(AudioDecoder::open(dir + "/missing.wav"));
    std::ofstream(dir + "/text.mp3") << "this is not an mp3 file at all, only text\n";
    // Starts with the genuine Ogg page marker, so recognising the first four bytes is not enough
    // to accept a file.
    std::ofstream(dir + "/text.ogg") << "OggS but then nothing sensible";
    EXPECT_FALSE(AudioDecoder::open(dir + "/text.mp3"));
    EXPECT_FALSE(AudioDecoder::open(dir + "/text.ogg"));
}

TEST_F(SoundTest, ReadAllRefusesAFileLongerThanTheCap) {
    std::string path = dir + "/long.wav";
    ASSERT_TRUE(writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 440.0, 1.0, 8000, 1));
    std::unique_ptr<AudioDecoder> d = AudioDecoder::open(path);
    ASSERT_TRUE(d);
    std::vector<int16_t> pcm;
    // The file holds 8000 frames against a cap of 4000. It is refused as a whole: the output stays
    // empty instead of holding the first half.
    EXPECT_FALSE(d->readAll(pcm, 4000));
    EXPECT_TRUE(pcm.empty());
}

// ---- facade ----

TEST_F(SoundTest, ClassIdentityIsTheHashOfTheMangledName) {
    // In the mangled name, 7 and 11 are the lengths of "sgaudio" and "SoundEngine"; renaming the
    // namespace or the class changes the hash.
    EXPECT_EQ(SoundEngine::sharedEngine()->getClassTypeInfo(), sg2d::sgTypeNameHash("N7sgaudio11SoundEngineE"));
}

struct VolumeCase {
    float in;
    float out;
};

class SoundVolume : public SoundTest, public ::testing::WithParamInterface<VolumeCase> {};

// Written through the facade and read from AudioEngine, so the clamped value is the one the mixer
// side holds.
TEST_P(SoundVolume, VolumesAreClampedToZeroToOne) {
    SoundEngine::sharedEngine()->setEffectsVolume(GetParam().in);
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getEffectsVolume(), GetParam().out);
    SoundEngine::sharedEngine()->setBackgroundMusicVolume(GetParam().in);
    EXPECT_FLOAT_EQ(AudioEngine::sharedEngine()->getBackgroundMusicVolume(), GetParam().out);
}

// NaN needs its own row because every ordered comparison with it is false, so a simple range check
// could let it through; silence is the expected result.
INSTANTIATE_TEST_SUITE_P(Clamp, SoundVolume,
                         ::testing::Values(VolumeCase{1.5f, 1.0f}, VolumeCase{-0.2f, 0.0f}, VolumeCase{0.3f, 0.3f},
                                           VolumeCase{1.0f, 1.0f}, VolumeCase{0.0f, 0.0f},
                                           VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f}));

TEST_F(SoundTest, EndShutsTheAudioEngineDownAndANewFacadeFollows) {
    SoundEngine::sharedEngine()->setEffectsVolume(0.5f);
    ASSERT_NE(AudioEngine::peekSharedEngine(), nullptr);
    SoundEngine::end();
    // peekSharedEngine() is used because sharedEngine() would create a new engine and hide the
    // shutdown.
    EXPECT_EQ(AudioEngine::peekSharedEngine(), nullptr);
    SoundEngine* again = SoundEngine::sharedEngine();
    ASSERT_NE(again, nullptr);
    // The audio engine comes back by its own first use, with fresh state.
    again->pauseAllEffects();
    ASSERT_NE(AudioEngine::peekSharedEngine(), nullptr);
    // 1.0 and not the 0.5 set earlier: the volume belongs to the engine that was ended and is not
    // carried over.
    EXPECT_FLOAT_EQ(AudioEngine::peekSharedEngine()->getEffectsVolume(), 1.0f);
}

TEST_F(SoundTest, AnEffectAndMusicReachTheOutputDevice) {
    ASSERT_TRUE(writeTone(dir + "/music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 440.0, 0.3, 44100, 2));
    ASSERT_TRUE(writeTone(dir + "/hit.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1000.0, 2.0, 22050, 1));
    sg2d::SGFileUtils* fu = sg2d::SGFileUtils::sharedFileUtils();
    fu->addSearchPath(dir.c_str());
    SoundEngine* se = SoundEngine::sharedEngine();
    // The wave writer counts as an output device; without one there would be no file to examine
    // below.
    ASSERT_TRUE(AudioEngine::sharedEngine()->hasOutputDevice());
    // Names are resolved through the search paths before the engine sees them.
    se->playBackgroundMusic("music.ogg", true);
    // The effect lasts 2 s, so it is still active when the count is checked. An id of 0 means
    // nothing was started.
    unsigned int id = se->playEffect("hit.wav", false);
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_EQ(AudioEngine::sharedEngine()->getBackgroundMusicPath(), fu->fullPathForFilename("music.ogg"));
    EXPECT_EQ(AudioEngine::sharedEngine()->getActiveEffectCount(), 1);
    // Longer than the 0.3 s music file: only looping keeps it going.
    sleepMs(700);
    EXPECT_TRUE(AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    // Closing the device completes the wave file, so this has to come before readWave().
    SoundEngine::end();
    // The file utilities are shared by the whole process, so the path is taken out again before
    // its directory disappears.
    fu->removeSearchPath(dir.c_str());

    WaveData out;
    ASSERT_TRUE(readWave(waveOutputPath(), out));
    // At least a quarter of a second must have been written, 11025 samples at 44100 Hz. That is
    // well under the 700 ms slept, which leaves room for a slow start.
    ASSERT_GT(out.mono.size(), static_cast<size_t>(out.rate / 4));
    double music = tonePower(out.mono, out.rate, 440.0);
    double effect = tonePower(out.mono, out.rate, 1000.0);
    // Nothing was played at 2700 Hz, so this is the background level that both tones must exceed
    // fiftyfold.
    double other = tonePower(out.mono, out.rate, 2700.0);
    EXPECT_GT(music, 50 * other);
    EXPECT_GT(effect, 50 * other);
}

TEST_F(SoundTest, PauseResumeAndStopOfEffectsAndMusic) {
    ASSERT_TRUE(writeTone(dir + "/m.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 300.0, 1.0, 44100, 1));
    ASSERT_TRUE(writeTone(dir + "/e.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 900.0, 2.0, 8000, 1));
    SoundEngine* se = SoundEngine::sharedEngine();
    AudioEngine* ae = AudioEngine::sharedEngine();
    se->preloadEffect((dir + "/e.wav").c_str());
    // This one loops, so it cannot run out by itself between the checks; the other plays once but
    // lasts 2 s.
    unsigned int a = se->playEffect((dir + "/e.wav").c_str(), true);
    unsigned int b = se->playEffect((dir + "/e.wav").c_str(), false);
    EXPECT_NE(a, b);
    EXPECT_EQ(ae->getActiveEffectCount(), 2);
    se->pauseAllEffects();
    EXPECT_FALSE(ae->isEffectPlaying(a));
    // A paused effect is not playing but still counts as active; only stopping it lowers the
    // count.
    EXPECT_EQ(ae->getActiveEffectCount(), 2);
    se->resumeAllEffects();
    EXPECT_TRUE(ae->isEffectPlaying(a));
    se->stopAllEffects();
    EXPECT_EQ(ae->getActiveEffectCount(), 0);

    se->playBackgroundMusic((dir + "/m.mp3").c_str(), false);
    EXPECT_TRUE(ae->isBackgroundMusicPlaying());
    se->pauseBackgroundMusic();
    EXPECT_FALSE(ae->isBackgroundMusicPlaying());
    se->resumeBackgroundMusic();
    EXPECT_TRUE(ae->isBackgroundMusicPlaying());
    se->stopBackgroundMusic(false);
    EXPECT_FALSE(ae->isBackgroundMusicPlaying());
}

TEST_F(SoundTest, MusicWithoutLoopEndsByItself) {
    ASSERT_TRUE(writeTone(dir + "/short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 440.0, 0.2, 44100, 1));
    SoundEngine::sharedEngine()->playBackgroundMusic((dir + "/short.wav").c_str(), false);
    AudioEngine* ae = AudioEngine::sharedEngine();
    EXPECT_TRUE(ae->isBackgroundMusicPlaying());
    // Polls for up to 200 times 10 ms, about 2 s for a 0.2 s file, and leaves as soon as the music
    // ends, so a slow machine does not fail the test.
    for (int i = 0; i < 200 && ae->isBackgroundMusicPlaying(); ++i) sleepMs(10);
    EXPECT_FALSE(ae->isBackgroundMusicPlaying());
}

TEST_F(SoundTest, UnplayableFilesGiveNoSoundAndNoCrash) {
    // Carries the RIFF and WAVE words but no usable chunks, so the file exists and fails in
    // decoding; the paths below fail because there is no file.
    std::ofstream(dir + "/bad.wav") << "RIFF....WAVEjunk";
    SoundEngine* se = SoundEngine::sharedEngine();
    EXPECT_EQ(se->playEffect((dir + "/bad.wav").c_str(), false), 0u);
    EXPECT_EQ(se->playEffect("no/such/effect.wav", false), 0u);
    se->playBackgroundMusic("no/such/music.mp3", true);
    EXPECT_FALSE(AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    se->preloadBackgroundMusic("no/such/music.mp3");
    // A null name must be tolerated as well; reaching the next line is the check.
    se->preloadEffect(nullptr);
    // None of the failed attempts may leave an effect counted as active.
    EXPECT_EQ(AudioEngine::sharedEngine()->getActiveEffectCount(), 0);
}
