/*
 * Turns the bridge's record and play requests into calls on one shared QVVoiceController. That
 * object's _isRecording and _isPlaying flags decide whether a request is taken: playing blocks a
 * recording and recording blocks playback. The game's callbacks sit in static fields, from which
 * the controller fetches them when a recording or a voice ends. getInstance has to run first,
 * because the start and stop methods use s_controller without creating it.
 */
#include "engine/quorvelsoft/platform/QVVocieController_C.h"

#include <string>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/ChatVoiceRecorderVC.h"
#include "engine/quorvelsoft/platform/QVAmrConverter.h"
#include "engine/quorvelsoft/platform/QVVoiceController.h"
#include "engine/quorvelsoft/platform/QVVoiceFileName.h"

VoiceRecordFinishCallback QVVocieController_C::s_recordFinish = nullptr;
VoiceDataCallback QVVocieController_C::s_data = nullptr;
VoicePlayFinishCallback QVVocieController_C::s_playFinish = nullptr;
QVVoiceController* QVVocieController_C::s_controller = nullptr;

QVVocieController_C* QVVocieController_C::getInstance() {
    static QVVocieController_C instance;
    if (s_controller == nullptr) s_controller = new QVVoiceController();
    return &instance;
}

void QVVocieController_C::goRecording(const char* directory, const char* fileName, VoiceRecordFinishCallback finish,
                                      VoiceDataCallback data) {
    sg2d::SGLog("QVVocieController_C::goRecording ... ");
    QVVoiceController* c = s_controller;
    if (c->_isPlaying) return;
    // A new request replaces a running recording, and flag 0 discards the old take. This comes
    // before the name check, so a refused name still ends the old recording.
    if (c->_isRecording) {
        goRecordingStop(0);
        if (c->_isRecording) return;
    }
    std::string dir = directory != nullptr ? directory : "";
    std::string name = fileName != nullptr ? fileName : "";
    std::string path;
    if (!QVVoiceFileName::join(dir, name, ".wav", path)) return;
    // A discarded recording still waiting for its end is finished first, so
    // its clean-up cannot touch the new one.
    c->getRecorder()->flushPendingFinish();
    // Replaced only after the flush, so a kept recording whose finish is delivered there still
    // reports to its own callbacks. The flag below waits too, since the finish handler clears it.
    s_recordFinish = finish;
    s_data = data;
    c->_isRecording = true;
    if (!c->getRecorder()->beginRecordByFileName(dir, name)) c->_isRecording = false;
}

void QVVocieController_C::goRecordingStop(int flag) {
    sg2d::SGLog("QVVocieController_C::goRecordingStop ... %d", flag);
    QVVoiceController* c = s_controller;
    c->_isRecording = false;
    // Only 1 keeps the recording. Set before the recorder stops, because the finish handler reads
    // it to choose between delivery and plain deletion.
    c->_needUpLoad = flag == 1;
    c->getRecorder()->endStopRecording();
}

void QVVocieController_C::goPlaying(const char* directory, const char* fileName, VoicePlayFinishCallback finish) {
    sg2d::SGLog("QVVocieController_C::goPlaying ... ");
    QVVoiceController* c = s_controller;
    if (c->_isRecording) return;
    // Works as a toggle: a request during playback stops the current voice and returns, without
    // starting the new file or calling the finish callback.
    if (c->_isPlaying) {
        goPlayingStop();
        return;
    }
    s_playFinish = finish;
    std::string dir = directory != nullptr ? directory : "";
    std::string name = fileName != nullptr ? fileName : "";
    std::string amrPath, wavPath;
    bool safe = QVVoiceFileName::join(dir, name, ".amr", amrPath) &&
                QVVoiceFileName::join(dir, "tmpplay.wav", ".wav", wavPath);
    c->_isPlaying = true;
    if (safe) sg2d::SGLog(" --- amrfilepath:%s; --- wavfilepath:%s", amrPath.c_str(), wavPath.c_str());
    int result = safe ? QVAmrConverter::amrToWav(amrPath, wavPath) : -1;
    if (safe && ChatVoiceRecorderVC::fileExistsAtPath(wavPath) && result == 0) {
        sg2d::SGLog("goPlaying file is existsAtPath....converter:%d", result);
        c->playingFileName = name;
        // If the sound cannot start, playVoiceWav reports the end itself; returning here keeps the
        // callback below from running a second time.
        c->playVoiceWav(wavPath);
        return;
    }
    // Refused or unreadable: the game's queue still hears that this one ended.
    c->_isPlaying = false;
    if (s_playFinish != nullptr) {
        sg2d::SGLog("数据有问题，转换失败...直接停止播放.....");
        s_playFinish(name.c_str());
    }
}

void QVVocieController_C::goPlayingStop() {
    sg2d::SGLog("QVVocieController_C::goPlayingStop ... ");
    QVVoiceController* c = s_controller;
    if (c->_isPlaying) {
        c->_isPlaying = false;
        c->stopPlayer();
    }
}

// Negative power is scaled linearly from -160 upwards and the fraction is cut off: -40 gives 120 /
// 160 * 100 = 75, and -30 gives 81.25, so 81.
int QVVocieController_C::meterFromPower(float x) {
    float v = x < 0 ? (x + 160.0f) / 160.0f * 100.0f : x / 160.0f * 100.0f;
    return static_cast<int>(v);
}

int QVVocieController_C::getRecordingMeter() {
    // The controller keeps the last level after a recording ends, so the flag check is what makes
    // an idle meter read 0.
    if (s_controller == nullptr || !s_controller->_isRecording) return 0;
    float x = s_controller->getRecordingMeters();
    sg2d::SGLog("get voice meter %f", static_cast<double>(x));
    return meterFromPower(x);
}
