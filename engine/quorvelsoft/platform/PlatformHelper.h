// The one doorway from game code to what only the operating system offers:
// the device identifier, opening a web page, the kind of network connection,
// memory and disk figures, keeping the screen awake, public-key encryption
// of account fields, and voice recording and playback. Plain argument types
// only; every function runs on the main thread.
//
//   std::string deviceId = PlatformHelper::getDeviceId();
//   std::string hex;
//   if (!PlatformHelper::rsaEncrypt(password, hex, exponent, modulus)) { /* refuse to send */ }
//   if (PlatformHelper::getNetworkConnectedType() == 3) { /* offline */ }
#pragma once

#include <cstdint>
#include <string>

// Path of the encoded voice file, its length in whole seconds as decimal text.
typedef void (*VoiceRecordFinishCallback)(const char* path, const char* seconds);
// The encoded voice file's bytes, right after the record-finish callback.
typedef void (*VoiceDataCallback)(const void* bytes, int length);
// The file name (last path component) of the voice that ended.
typedef void (*VoicePlayFinishCallback)(const char* fileName);

class PlatformHelper {
public:
    enum NetworkType { kNetworkWiFi = 1, kNetworkMobile = 2, kNetworkNone = 3 };

    // "ios-" + model + "-" + Base64 of {"idfv":"<install id>","idfa":"NULL"}.
    static std::string getDeviceId();
    static void setIdleTimerDisabled(bool disabled);
    static bool isIdleTimerDisabled();
    static uint64_t getSelfMemory();
    static uint64_t getPhysicMemory();
    // Saturates at 0xFFFFFFFF KiB instead of wrapping.
    static uint32_t getFreeDiskSpaceKB();
    static int getCurrentSetting();
    // inApp 1: the in-game web page; any other value: the system browser.
    static void openURL(const char* url, int inApp);
    // PKCS #1 v1.5 with the public key (decimal exponent and modulus); the
    // output is the whole encrypted block as upper-case hexadecimal. False,
    // with the output empty, when the key is malformed or the text too long.
    static bool rsaEncrypt(const std::string& plainText, std::string& output, const char* exponent,
                           const char* modulus);
    static int getNetworkConnectedType();
    static void startRecording(const char* path, VoiceRecordFinishCallback finish, VoiceDataCallback data);
    static void stopRecording(int send);
    static void startPlayVoice(const char* path, VoicePlayFinishCallback finish);
    static void stopPlayVoice();
    static int getVoiceMeter();
    static int signalHost(int value);

    // The pieces of the rules above, for tests.
    static std::string deviceIdFor(const std::string& model, const std::string& idfv, const std::string& idfa);
    static std::string jsonEscape(const std::string& text);
    static uint32_t freeDiskKBFromBytes(double bytes);
    static int networkTypeFromStatuses(int localWiFiStatus, int internetStatus);
    // Splits at the last "/": false when there is none.
    static bool splitVoicePath(const char* path, std::string& directory, std::string& fileName);
};
