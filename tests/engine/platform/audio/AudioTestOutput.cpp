/*
 * Gives the sound tests a device they can inspect: a generated OpenAL-soft configuration sends the
 * mix to a wave file, and libsndfile writes the input tones and reads the result back. One static
 * object owns the temporary directory, the configuration and the environment variables, and it has
 * to exist before OpenAL first reads them. A test writes tones, plays them, closes the device,
 * then calls readWave() and compares tonePower() at several frequencies.
 */
#include "tests/engine/platform/audio/AudioTestOutput.h"

#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sgaudio_test {

namespace {
struct WaveSetup {
    std::string dir;
    std::string wave;
    WaveSetup() {
        char tmpl[] = "/tmp/sgaudio-test-XXXXXX";
        // On failure both paths stay empty and the environment is untouched; the destructor then
        // has nothing to remove.
        if (mkdtemp(tmpl) == nullptr) return;
        dir = tmpl;
        wave = dir + "/out.wav";
        std::string conf = dir + "/alsoft.conf";
        std::ofstream f(conf);
        f << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = int16\nfrequency = 44100\n"
          << "[wave]\nfile = " << wave << "\n";
        // Closed explicitly so the text is on disk before the variables point OpenAL at it.
        f.close();
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
    }
    ~WaveSetup() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

// Runs while the test binary loads, before any test can open a device.
WaveSetup& setup() {
    // Built on first use, so a caller in another file's static initialisation also gets a finished
    // object.
    static WaveSetup s;
    return s;
}
// The comma expression exists for its side effect: it forces setup() to run at load time.
[[maybe_unused]] const bool s_initialised = (setup(), true);
}  // namespace

const std::string& waveOutputPath() { return setup().wave; }
const std::string& tempDir() { return setup().dir; }

// Every channel gets the same half-amplitude sine. 0.5 s at 22050 Hz makes 11025 frames; a short
// write counts as failure.
bool writeTone(const std::string& path, int format, double frequency, double seconds, int rate,
               int channels) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (f == nullptr) return false;
    long frames = static_cast<long>(seconds * rate);
    std::vector<float> buf(static_cast<size_t>(frames * channels));
    for (long i = 0; i < frames; ++i) {
        float v = static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * i / rate));
        for (int c = 0; c < channels; ++c) buf[static_cast<size_t>(i * channels + c)] = v;
    }
    sf_count_t w = sf_writef_float(f, buf.data(), frames);
    sf_close(f);
    return w == frames;
}

bool readWave(const std::string& path, WaveData& out) {
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (f == nullptr) return false;
    out.rate = info.samplerate;
    out.channels = info.channels;
    std::vector<float> all(static_cast<size_t>(info.frames * info.channels));
    sf_count_t got = sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    // Sized by the frames really read, not by the count in the header, so a truncated file adds no
    // silence.
    out.mono.assign(static_cast<size_t>(got), 0.0f);
    for (sf_count_t i = 0; i < got; ++i) {
        float s = 0;
        for (int c = 0; c < info.channels; ++c) s += all[static_cast<size_t>(i * info.channels + c)];
        out.mono[static_cast<size_t>(i)] = s / static_cast<float>(info.channels);
    }
    return true;
}

double tonePower(const std::vector<float>& samples, int rate, double frequency) {
    if (samples.empty() || rate <= 0) return 0.0;
    double coeff = 2.0 * std::cos(2.0 * M_PI * frequency / rate);
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    double n = static_cast<double>(samples.size());
    // Dividing by n squared removes the length: a sine of amplitude 0.5 gives about 0.0625
    // (amplitude squared over 4) however long it lasts.
    return power / (n * n);
}

}  // namespace sgaudio_test
