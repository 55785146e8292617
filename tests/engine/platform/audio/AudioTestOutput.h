// Test support for sound: points OpenAL-soft at its wave-file writer (set up
// once per process, before any device is opened), writes tone files and
// measures tones in what the writer received.
#pragma once

#include <string>
#include <vector>

namespace sgaudio_test {

// The file the wave writer fills while a device is open; it is complete
// once the device is closed (AudioEngine::end).
const std::string& waveOutputPath();
// A temporary directory for this process, removed at exit.
const std::string& tempDir();

// A sine tone; format is an SF_FORMAT_* container|codec value.
bool writeTone(const std::string& path, int format, double frequency, double seconds, int rate,
               int channels);

struct WaveData {
    int rate = 0;
    int channels = 0;
    std::vector<float> mono;  // channels averaged
};
bool readWave(const std::string& path, WaveData& out);

// Relative strength of one frequency (Goertzel power over the whole signal,
// normalised by length).
double tonePower(const std::vector<float>& samples, int rate, double frequency);

}  // namespace sgaudio_test
