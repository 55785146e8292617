// The voice chain's test bed: the social test bed (the sample pack, a
// stand-in game server, the HUD) with the voice store stand-in
// (tools/standin/voice_store.py) on a loopback port of its own, the voice
// manager driving a fake recorder and player in place of the platform's
// (no microphone, no loudspeaker: a recording's bytes are a short tone
// file written where the platform would write it), and the HUD button's
// and the bubble's pictures in the test's resource tree.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceRequest.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/net/StandinProcess.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace voicetest {

// What the fake recorder and player were asked and hold.
struct FakePlatform {
    bool noDevice = false;
    bool recording = false;
    bool playing = false;
    std::string recordPath;
    std::string secondsText = "3";
    std::vector<std::string> played;  // absolute paths, in order
    int stops = 0;
    void (*finish)(const char*, const char*) = nullptr;
    void (*data)(const void*, int) = nullptr;
    void (*played_)(const char*) = nullptr;
    // Ends the running playback as the player would.
    void endPlayback();
};
FakePlatform& fake();
const quorvel::VoicePlatform* fakePlatform();

// The bytes a fake recording delivers.
std::string recordingBytes();

class VoiceStore {
public:
    VoiceStore();
    bool ok() const { return port != 0; }
    uint16_t port = 0;
    // The store's folder of kept files.
    std::string root() const { return dir.path() + "store/"; }
    void rules(const std::string& json);
    // The logged requests, one JSON line each.
    std::vector<std::string> log();
    bool put(const std::string& name, const std::string& bytes);

private:
    qvtest::QVTestTempDir dir;
    // Declared after its folder, so the store is stopped before the folder goes.
    qvtest::StandinProcess process;
};

class VoiceTest : public socialtest::SocialTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static quorvel::VoiceCallBackManager* manager() { return quorvel::VoiceCallBackManager::getInstance(); }
    static quorvel::VoiceRequest* request() { return quorvel::VoiceRequest::getInstance(); }
    // Waits until n results are queued (or five seconds pass).
    bool waitResults(size_t n);
    // Waits for one result and hands it out.
    bool deliverOne();
    // The voice cache's file of that base name, absolute.
    std::string cached(const std::string& base) const;
    bool isCached(const std::string& base) const;
    std::string readCached(const std::string& base) const;

    VoiceStore store;
};

}  // namespace voicetest
