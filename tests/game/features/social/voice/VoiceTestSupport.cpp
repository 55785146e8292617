/*
 * Replaces the platform's recorder and player with functions that work on one shared FakePlatform,
 * and runs the voice store as a separate process. A stopped recording is written to disk and
 * passed to the manager's callbacks at once, while its upload goes through the real request code
 * to the store. Results then wait in a queue until deliverOne() dispatches one on the test's own
 * thread. SetUp installs a fresh fake before it resets the manager and points the requests at the
 * store's port; TearDown stops the transfers before the fake is removed.
 */
#include "tests/game/features/social/voice/VoiceTestSupport.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "game/features/chat/ChatData.h"

namespace voicetest {

namespace {

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is returned;
// "a/b.amr" gives "b.amr".
std::string baseOf(const char* path) {
    const std::string p = path != nullptr ? path : "";
    return p.substr(p.find_last_of('/') + 1);
}

void fakeStartRecording(const char* path, void (*finish)(const char*, const char*), void (*data)(const void*, int)) {
    FakePlatform& f = fake();
    // A refusal is silent and changes nothing; the caller learns of it only by asking whether a
    // recording is running.
    if (f.playing || f.noDevice) return;
    f.recordPath = path != nullptr ? path : "";
    f.finish = finish;
    f.data = data;
    f.recording = true;
}

void fakeStopRecording(int upload) {
    FakePlatform& f = fake();
    if (!f.recording) return;
    // Cleared before the callbacks, so a manager that asks from inside them sees the recording as
    // over.
    f.recording = false;
    if (upload != 1) return;
    // As the platform: the AMR file beside the WAV one, then its bytes.
    std::string amr = f.recordPath.substr(0, f.recordPath.size() - 3) + "amr";
    // The file's own name is added so that two recordings have different bytes.
    const std::string bytes = recordingBytes() + baseOf(amr.c_str());
    qvtest::QVTestTempDir::writeFile(amr, bytes);
    // The path and the length in seconds come first, then the bytes. Both pointers refer to locals
    // and are valid only during the call.
    if (f.finish != nullptr) f.finish(amr.c_str(), f.secondsText.c_str());
    if (f.data != nullptr) f.data(bytes.data(), int(bytes.size()));
}

void fakeStartPlay(const char* path, void (*finish)(const char*)) {
    FakePlatform& f = fake();
    if (f.recording) return;
    // A start during playback acts as a stop: the running line ends without its finish callback
    // and the new path is not played.
    if (f.playing) {
        f.playing = false;
        return;
    }
    f.playing = true;
    f.played.push_back(path != nullptr ? path : "");
    f.played_ = finish;
}

void fakeStopPlay() {
    // Counted even when nothing is playing.
    ++fake().stops;
    fake().playing = false;
}

int fakeMeter() { return fake().recording ? 60 : 0; }
bool fakeRecording() { return fake().recording; }
bool fakePlaying() { return fake().playing; }

// The order must follow the fields of VoicePlatform. The last two have the same type, so the
// compiler would accept them swapped.
const quorvel::VoicePlatform kFake = {&fakeStartRecording, &fakeStopRecording, &fakeStartPlay, &fakeStopPlay,
                                      &fakeMeter,          &fakeRecording,     &fakePlaying};

bool copyFromPack(qvtest::QVTestRoots& roots, const std::string& name) {
    int size = 0;
    // The pack is asked with a leading slash first, then without. The buffer belongs to the caller
    // and is freed once copied.
    unsigned char* bytes = qv::FileSystemReader::getInstance()->readFile("/" + name, &size);
    if (bytes == nullptr) bytes = qv::FileSystemReader::getInstance()->readFile(name, &size);
    if (bytes == nullptr) return false;
    const std::string data(reinterpret_cast<const char*>(bytes), size_t(size));
    std::free(bytes);
    return qvtest::QVTestTempDir::writeFile(roots.res(name), data);
}

}  // namespace

void FakePlatform::endPlayback() {
    if (!playing || played.empty()) return;
    // Cleared before the callback, so the manager may start the next line from inside it. The
    // callback gets the base name, not the path.
    playing = false;
    const std::string name = baseOf(played.back().c_str());
    if (played_ != nullptr) played_(name.c_str());
}

FakePlatform& fake() {
    static FakePlatform f;
    return f;
}

const quorvel::VoicePlatform* fakePlatform() { return &kFake; }

std::string recordingBytes() { return std::string("#!AMR\n") + std::string(320, '\x3c'); }

// --- the store -------------------------------------------------------------

VoiceStore::VoiceStore() {
    ::mkdir(root().c_str(), 0700);
    // A failed start leaves the port at 0, which ok() reports and SetUp asserts on.
    if (!process.start("voice_store.py", {"--root", root(), "--log", dir.file("log"), "--rules", dir.file("rules")},
                       false, 30000)) {
        return;
    }
    const std::string& ready = process.readyLine();
    // The number begins after the six characters of "READY ", so "READY 4000" gives port 4000.
    if (ready.rfind("READY ", 0) == 0) port = uint16_t(std::atoi(ready.c_str() + 6));
}

void VoiceStore::rules(const std::string& json) { qvtest::QVTestTempDir::writeFile(dir.file("rules"), json); }

std::vector<std::string> VoiceStore::log() {
    std::string text;
    qvtest::QVTestTempDir::readFile(dir.file("log"), text);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool VoiceStore::put(const std::string& name, const std::string& bytes) {
    return qvtest::QVTestTempDir::writeFile(root() + name, bytes);
}

// --- the fixture -----------------------------------------------------------

void VoiceTest::SetUp() {
    SocialTest::SetUp();
    ASSERT_TRUE(store.ok()) << "the voice store did not start";
    for (const char* name : {"ui_edit/res/big_picture/bui/dwyy1.png", "ui_edit/res/big_picture/bui/dwyy2.png",
                             "ui_edit/res/big_picture/bui/jtyy1.png", "ui_edit/res/big_picture/bui/jtyy2.png",
                             "ui_edit/res/big_picture/bui/slyy1.png", "ui_edit/res/big_picture/bui/slyy2.png"}) {
        ASSERT_TRUE(copyFromPack(*layouts.roots, name)) << name;
    }
    // The fake is one static object, so the state of the previous test has to be wiped here.
    fake() = FakePlatform();
    quorvel::VoiceCallBackManager::setPlatform(fakePlatform());
    manager()->reset();
    request()->setServer("http://127.0.0.1", store.port);
}

void VoiceTest::TearDown() {
    // The worker lets go of a transfer in progress before the listener goes.
    qv::NHttpClient::destroyInstance();
    quorvel::VoiceRequest::destroyInstance();
    // The manager is reset while the fake is still installed, so anything it stops goes to the
    // fake.
    manager()->reset();
    quorvel::VoiceCallBackManager::setPlatform(nullptr);
    SocialTest::TearDown();
}

bool VoiceTest::waitResults(size_t n) {
    for (int i = 0; i < 500; ++i) {
        // This only counts the results; none is handed out while waiting.
        if (request()->getResultCount() >= n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool VoiceTest::deliverOne() {
    if (!waitResults(1)) return false;
    request()->dispatchResult();
    return true;
}

std::string VoiceTest::cached(const std::string& base) const {
    // An empty base gives the cache folder itself with its trailing slash.
    std::string dir;
    qv::FileControl::getSavePath(dir, "res/cache/v/");
    return dir + base;
}

bool VoiceTest::isCached(const std::string& base) const {
    struct stat st;
    return ::stat(cached(base).c_str(), &st) == 0;
}

std::string VoiceTest::readCached(const std::string& base) const {
    std::string bytes;
    qvtest::QVTestTempDir::readFile(cached(base), bytes);
    return bytes;
}

}  // namespace voicetest
