/*
 * Carries a finished recording from WAV to AMR and out to the game's callbacks, and runs the
 * playback of one temporary WAV. The recorder reports in through the delegate methods. Playback
 * starts in playVoiceWav, is watched by pollPlayer and ends in endPlayback, which cleans up
 * through stopPlayer before telling the game. A stop requested from outside calls stopPlayer
 * directly, so no finish callback follows it.
 */
#include "engine/quorvelsoft/platform/QVVoiceController.h"

#include <cstdio>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/quorvelsoft/platform/ChatVoiceRecorderVC.h"
#include "engine/quorvelsoft/platform/QVAmrConverter.h"
#include "engine/quorvelsoft/platform/QVVocieController_C.h"
#include "engine/quorvelsoft/platform/QVVoiceFileName.h"

namespace {
sg2d::SGScheduler* scheduler() { return sg2d::SGDirector::sharedDirector()->getScheduler(); }

// Reads in 4096-byte chunks and gives up once the total passes maxBytes; a file of exactly
// maxBytes is accepted. After a false return, out may hold a partial read and must not be used.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out, long maxBytes) {
    out.clear();
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    unsigned char chunk[4096];
    size_t n;
    bool ok = true;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        out.insert(out.end(), chunk, chunk + n);
        if (static_cast<long>(out.size()) > maxBytes) {
            ok = false;
            break;
        }
    }
    std::fclose(f);
    return ok;
}
}  // namespace

QVVoiceController::QVVoiceController() {
    recorderVC = new ChatVoiceRecorderVC();
    recorderVC->vrbDelegate = this;
}

QVVoiceController::~QVVoiceController() {
    // Unschedules pollPlayer first, so the scheduler holds no selector for a destroyed object.
    stopPlayer();
    if (recorderVC != nullptr) {
        // The recorder does not retain its delegate and may outlive this release if something else
        // holds it, so the back pointer is cleared first.
        recorderVC->vrbDelegate = nullptr;
        recorderVC->release();
    }
}

// The member is atomic, so a level can be stored and read on different threads without a data
// race.
void QVVoiceController::updateRecodingMeters(float power) { m_meters = power; }

void QVVoiceController::VoiceRecorderBaseVCRecordFinish(const std::string& wavPath, int seconds) {
    _isRecording = false;
    sg2d::SGLog("录音完成，文件路径:%s", wavPath.c_str());
    if (_needUpLoad) {
        // The AMR file goes beside the WAV file, named after it.
        size_t slash = wavPath.find_last_of('/');
        // Split before renaming because amrNameForWav cuts at the first ".wav", which could lie in
        // a directory name. "/v/a.wav" becomes "/v/" and "a.wav", giving "/v/a.amr".
        std::string dir = slash == std::string::npos ? std::string() : wavPath.substr(0, slash + 1);
        std::string name = slash == std::string::npos ? wavPath : wavPath.substr(slash + 1);
        std::string amrPath = dir + QVVoiceFileName::amrNameForWav(name);
        sg2d::SGLog("wav to amr save path:%s", amrPath.c_str());
        int result = QVAmrConverter::wavToAmr(wavPath, amrPath);
        sg2d::SGLog(".....resutl:%d", result);
        // One is added to the whole seconds, so a recording shorter than a second is announced as
        // "1" and not "0".
        std::string secondsText = std::to_string(seconds + 1);
        // Called even when the conversion failed; only the voice data is held back then. Both
        // pointers refer to local strings and are valid only during the call.
        if (VoiceRecordFinishCallback finish = QVVocieController_C::getRecordFinishCallback())
            finish(amrPath.c_str(), secondsText.c_str());
        if (result != 0) {
            // Nothing was encoded: no bytes go out as a voice message.
            sg2d::SGLog("QVVoiceController: the recording could not be converted; no voice data is sent");
        } else if (VoiceDataCallback data = QVVocieController_C::getDataCallback()) {
            // The buffer dies at the end of this block, so the data callback must copy whatever it
            // wants to keep.
            std::vector<unsigned char> bytes;
            if (readWholeFile(amrPath, bytes, QVAmrConverter::kMaxAmrBytes)) {
                sg2d::SGLog("arm file len:%d", static_cast<int>(bytes.size()));
                data(bytes.data(), static_cast<int>(bytes.size()));
            } else {
                sg2d::SGLog("QVVoiceController: cannot read %s back", amrPath.c_str());
            }
        }
    } else {
        sg2d::SGLog("不需要上传文件...删除文件%s", wavPath.c_str());
    }
    // The WAV goes in both cases, kept or discarded; an AMR file written above stays on disk.
    ChatVoiceRecorderVC::deleteFileAtPath(wavPath);
}

void QVVoiceController::playVoiceWav(const std::string& wavPath) {
    _isPlaying = true;
    // Stored before the sound starts, so the failure branch below also deletes the temporary file
    // through stopPlayer.
    m_playWavPath = wavPath;
    m_soundId = sgaudio::AudioEngine::sharedEngine()->playUncached(wavPath.c_str(), 1.0f);
    if (m_soundId == 0) {
        audioPlayerDecodeErrorDidOccur();
        return;
    }
    // Guards against scheduling the poll twice; stopPlayer resets the flag when it unschedules.
    if (!m_polling) {
        m_polling = true;
        scheduler()->scheduleSelector(schedule_selector(QVVoiceController::pollPlayer), this,
                                      static_cast<float>(0.1), false);
    }
}

void QVVoiceController::pollPlayer(float) {
    // The end is noticed by polling, so it can be reported about a tenth of a second late.
    if (m_soundId != 0 && sgaudio::AudioEngine::sharedEngine()->isEffectActive(m_soundId)) return;
    audioPlayerDidFinishPlaying(true);
}

// Each part checks its own state and then resets it, so a repeated call does nothing more.
// _isPlaying is left to the caller.
void QVVoiceController::stopPlayer() {
    if (m_polling) {
        m_polling = false;
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector())
            d->getScheduler()->unscheduleSelector(schedule_selector(QVVoiceController::pollPlayer), this);
    }
    if (m_soundId != 0) {
        if (sgaudio::AudioEngine* e = sgaudio::AudioEngine::peekSharedEngine()) e->stopEffect(m_soundId);
        m_soundId = 0;
    }
    // The temporary WAV is the controller's own, inside the voice directory.
    if (!m_playWavPath.empty()) {
        ChatVoiceRecorderVC::deleteFileAtPath(m_playWavPath);
        m_playWavPath.clear();
    }
}

void QVVoiceController::endPlayback(const char* how) {
    // Player and flag are reset before the callback, so a goPlaying call made from it finds an
    // idle controller; with the flag still set it would take the stop branch.
    stopPlayer();
    _isPlaying = false;
    sg2d::SGLog("%s ------ name:%s", how, playingFileName.c_str());
    if (VoicePlayFinishCallback finish = QVVocieController_C::getPlayFinishCallback())
        finish(playingFileName.c_str());
}

void QVVoiceController::audioPlayerDidFinishPlaying(bool) { endPlayback("audioPlayerDidFinishPlaying"); }

// Ends the same way as a normal finish: the game gets the file name but no sign of the error.
void QVVoiceController::audioPlayerDecodeErrorDidOccur() { endPlayback("audioPlayerDecodeErrorDidOccur"); }
