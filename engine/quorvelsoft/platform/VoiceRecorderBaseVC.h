// The voice recorder's base: its settings (8000 Hz, 16-bit, mono linear
// PCM), the file being recorded, the delegate it reports to, and small file
// helpers on the caches directory.
#pragma once

#include <string>

#include "engine/base/SGObject.h"

class QVVoiceRecorderDelegate;

class VoiceRecorderBaseVC : public sg2d::SGObject {
public:
    struct RecorderSettings {
        double sampleRate;
        int bitsPerSample;
        int channels;
    };
    static RecorderSettings getAudioRecorderSettingDict() { return {8000.0, 16, 1}; }
    static std::string getCacheDirectory();
    static std::string getPathByFileName(const std::string& name);
    static std::string getPathByFileName(const std::string& name, const std::string& type);
    static bool fileExistsAtPath(const std::string& path);
    static bool deleteFileAtPath(const std::string& path);
    // Local time as "yyyyMMddHHmmss".
    static std::string getCurrentTimeString();

    // Stored only: nothing limits a recording by it.
    int maxRecordTime = 60;
    std::string recordFilePath;
    QVVoiceRecorderDelegate* vrbDelegate = nullptr;  // not retained
};
