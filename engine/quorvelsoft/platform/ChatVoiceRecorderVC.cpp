/*
 * Runs one recording at a time: beginRecordByFileName opens the file and then the source, a
 * repeating timer drives updateMetersPower, and endStopRecording drains, closes and schedules the
 * report. pump is the single path for samples, called by both the timer and the stop, so writing
 * and metering stay together. recordFilePath must keep its value until the finish is delivered,
 * because the length is read back from that file. Three flags keep the steps apart: recording,
 * timer running and finish pending.
 */
#include "engine/quorvelsoft/platform/ChatVoiceRecorderVC.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/QVOpenALCaptureSource.h"
#include "engine/quorvelsoft/platform/QVVoicePcmSource.h"
#include "engine/quorvelsoft/platform/QVVoiceRecorderDelegate.h"

namespace {
// Holds the factory in a function-local static, so it exists on first use whatever the
// initialisation order. An empty function selects the OpenAL source.
ChatVoiceRecorderVC::SourceFactory& sourceFactory() {
    static ChatVoiceRecorderVC::SourceFactory f;
    return f;
}

constexpr int kSampleRate = 8000;
// A capture device holds a second of samples; so much is drained per turn.
constexpr int kMaxSamplesPerPump = kSampleRate;

sg2d::SGScheduler* scheduler() { return sg2d::SGDirector::sharedDirector()->getScheduler(); }

// Creates each prefix in turn: "a/b/c" tries "a", "a/b" and "a/b/c". A leading slash yields an
// empty prefix, which is skipped.
bool makeDirectories(const std::string& path) {
    std::string cur;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        cur = path.substr(0, next);
        if (!cur.empty() && ::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        pos = next + 1;
    }
    // EEXIST is also reported when a plain file has the name, so the last word is whether the
    // whole path is now a directory.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

void ChatVoiceRecorderVC::setPcmSourceFactory(SourceFactory factory) { sourceFactory() = std::move(factory); }

ChatVoiceRecorderVC::ChatVoiceRecorderVC() { maxRecordTime = 60; }

ChatVoiceRecorderVC::~ChatVoiceRecorderVC() {
    if (m_source) m_source->stop();
    closeFile();
}

float ChatVoiceRecorderVC::averagePowerDb(const int16_t* samples, int count) {
    if (samples == nullptr || count <= 0) return -160.0f;
    double sum = 0;
    // Summed as double, because two full-scale squares of 2^30 already overflow an int.
    for (int i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    double rms = std::sqrt(sum / count) / 32768.0;
    // An rms of 1e-8 is exactly -160 dB, and silence would otherwise take the logarithm of zero. A
    // steady 16384 gives 0.5, about -6 dB.
    if (rms <= 1e-8) return -160.0f;
    double db = 20.0 * std::log10(rms);
    if (db < -160.0) db = -160.0;
    if (db > 0.0) db = 0.0;
    return static_cast<float>(db);
}

bool ChatVoiceRecorderVC::beginRecordByFileName(const std::string& directory, const std::string& fileName) {
    if (m_recording) return false;
    // Must come before recordFilePath changes and the timer starts: the old finish reads that path
    // and stops the timer.
    flushPendingFinish();
    struct stat st;
    if (::stat(directory.c_str(), &st) != 0) {
        if (!makeDirectories(directory)) {
            sg2d::SGLog("ChatVoiceRecorderVC: cannot create %s", directory.c_str());
            return false;
        }
        sg2d::SGLog("---");
    }
    recordFilePath = directory + "/" + fileName;
    sg2d::SGLog(" path:%s", recordFilePath.c_str());
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_wav = sf_open(recordFilePath.c_str(), SFM_WRITE, &info);
    if (m_wav == nullptr) {
        sg2d::SGLog("ChatVoiceRecorderVC: cannot write %s", recordFilePath.c_str());
        return false;
    }
    // The first call fetches the stored factory, the second pair of parentheses runs it. A factory
    // may return null, which is handled as a failed start.
    m_source = sourceFactory() ? sourceFactory()() : std::make_unique<QVOpenALCaptureSource>();
    if (!m_source || !m_source->start(kSampleRate)) {
        sg2d::SGLog("ChatVoiceRecorderVC: no voice input; nothing is recorded");
        m_source.reset();
        closeFile();
        // The file was already created by sf_open, so a failed start removes it rather than leave
        // an empty recording behind.
        deleteFileAtPath(recordFilePath);
        return false;
    }
    m_recording = true;
    m_lastPower = -160.0f;
    startTimer();
    return true;
}

int ChatVoiceRecorderVC::pump(int maxSamples) {
    if (!m_source || m_wav == nullptr) return 0;
    m_buffer.resize(static_cast<size_t>(maxSamples));
    int got = m_source->read(m_buffer.data(), maxSamples);
    if (got <= 0) return 0;
    // Keeps a source that reports more than was asked from making the write run past the buffer.
    if (got > maxSamples) got = maxSamples;
    sf_writef_short(m_wav, m_buffer.data(), got);
    m_lastPower = averagePowerDb(m_buffer.data(), got);
    return got;
}

void ChatVoiceRecorderVC::startTimer() {
    // The flag makes a repeated start or stop harmless, so the selector is registered once.
    if (m_timerRunning) return;
    m_timerRunning = true;
    scheduler()->scheduleSelector(schedule_selector(ChatVoiceRecorderVC::updateMetersPower), this,
                                  static_cast<float>(0.1), false);
}

void ChatVoiceRecorderVC::stopTimer() {
    if (!m_timerRunning) return;
    m_timerRunning = false;
    scheduler()->unscheduleSelector(schedule_selector(ChatVoiceRecorderVC::updateMetersPower), this);
}

void ChatVoiceRecorderVC::updateMetersPower(float) {
    if (!m_recording) return;
    // A turn without new samples reports the last level again.
    pump(kMaxSamplesPerPump);
    if (vrbDelegate != nullptr) vrbDelegate->updateRecodingMeters(m_lastPower);
}

void ChatVoiceRecorderVC::closeFile() {
    if (m_wav != nullptr) {
        sf_close(m_wav);
        m_wav = nullptr;
    }
}

void ChatVoiceRecorderVC::endStopRecording() {
    stopTimer();
    if (!m_recording) return;
    // What the device still holds belongs to the recording.
    int drained = 0;
    // Bounded to one second of samples, so a source that keeps delivering cannot hold the loop. If
    // the first read gives 3000, the next asks for 5000.
    while (drained < kMaxSamplesPerPump) {
        int got = pump(kMaxSamplesPerPump - drained);
        if (got <= 0) break;
        drained += got;
    }
    m_source->stop();
    m_source.reset();
    // The file must be closed before the finish is reported, since the report reopens it to
    // measure the length.
    closeFile();
    m_recording = false;
    m_finishPending = true;
    // Interval, repeat and delay are all zero: one call on a later turn, so the delegate is not
    // entered from inside this method.
    scheduler()->scheduleSelector(schedule_selector(ChatVoiceRecorderVC::deliverFinish), this, 0.0f, 0, 0.0f,
                                  false);
}

void ChatVoiceRecorderVC::deliverFinish(float) {
    scheduler()->unscheduleSelector(schedule_selector(ChatVoiceRecorderVC::deliverFinish), this);
    if (!m_finishPending) return;
    // Cleared before the delegate runs, so a nested flush cannot report the same recording twice.
    m_finishPending = false;
    audioRecorderDidFinishRecording(true);
}

void ChatVoiceRecorderVC::flushPendingFinish() {
    if (m_finishPending) deliverFinish(0.0f);
}

void ChatVoiceRecorderVC::audioRecorderDidFinishRecording(bool) {
    sg2d::SGLog("ChatVoiceRecorderVC audioRecorderDidFinishRecording 录音停止");
    stopTimer();
    double seconds = 0;
    SF_INFO info;
    std::memset(&info, 0, sizeof(info));
    if (SNDFILE* f = sf_open(recordFilePath.c_str(), SFM_READ, &info)) {
        // Whole seconds, rounded down by the later cast: 20000 frames at 8000 Hz are 2.5 and
        // report 2. A file that cannot be opened reports 0.
        if (info.samplerate > 0) seconds = static_cast<double>(info.frames) / info.samplerate;
        sf_close(f);
    }
    if (vrbDelegate != nullptr) vrbDelegate->VoiceRecorderBaseVCRecordFinish(recordFilePath, static_cast<int>(seconds));
}

void ChatVoiceRecorderVC::audioRecorderBeginInterruption() {
    sg2d::SGLog("录音开始");
    stopTimer();
}

void ChatVoiceRecorderVC::audioRecorderEndInterruption() {
    sg2d::SGLog("录音中断");
    stopTimer();
}
