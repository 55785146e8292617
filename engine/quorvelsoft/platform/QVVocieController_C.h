// The voice facade the platform bridge calls: starts and stops recordings
// (WAV recorded, AMR-NB delivered through the game's two callbacks), plays
// AMR voice files through a temporary WAV (the game's play-finish callback
// at the end), and reads the input meter. All state is static; one
// controller lives for the rest of the process. Main thread only.
//
//   QVVocieController_C::getInstance()->goRecording(dir, "qvdv2test.wav", onFinish, onData);
//   QVVocieController_C::getInstance()->goRecordingStop(1);   // keep and deliver
//   QVVocieController_C::getInstance()->goPlaying(dir, "a1b2.amr", onPlayed);
//
// File names are checked: recordings must be plain ".wav" base names and
// voices to play plain ".amr" base names (they arrive in chat messages), and
// the directory must be absolute; anything else is refused and logged.
#pragma once

#include "engine/quorvelsoft/platform/PlatformHelper.h"

class QVVoiceController;

class QVVocieController_C {
public:
    static QVVocieController_C* getInstance();

    void goRecording(const char* directory, const char* fileName, VoiceRecordFinishCallback finish,
                     VoiceDataCallback data);
    void goRecordingStop(int flag);
    void goPlaying(const char* directory, const char* fileName, VoicePlayFinishCallback finish);
    void goPlayingStop();
    int getRecordingMeter();

    static VoiceRecordFinishCallback getRecordFinishCallback() { return s_recordFinish; }
    static VoiceDataCallback getDataCallback() { return s_data; }
    static VoicePlayFinishCallback getPlayFinishCallback() { return s_playFinish; }
    static QVVoiceController* getController() { return s_controller; }

    // The meter's mapping of an average power in decibels to 0..100.
    static int meterFromPower(float power);

private:
    QVVocieController_C() = default;

    static VoiceRecordFinishCallback s_recordFinish;
    static VoiceDataCallback s_data;
    static VoicePlayFinishCallback s_playFinish;
    static QVVoiceController* s_controller;
};
