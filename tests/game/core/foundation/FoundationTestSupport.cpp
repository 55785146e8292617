/*
 * Builds little-endian packet bodies, records sound requests as lines of text and mounts string
 * tables for the tests. Body methods append to one byte vector and return the body itself, so
 * calls chain in wire order, and packet() turns a copy of the bytes into a received packet.
 * RecordedSound installs its recorder as the sound output for as long as it lives, so it has to
 * exist before the code under test makes a sound.
 */
#include "tests/game/core/foundation/FoundationTestSupport.h"

#include <memory>

namespace coretest {

// --- Body ---

Body& Body::u8(unsigned v) {
    bytes.push_back(uint8_t(v));
    return *this;
}

// The low byte goes first: 0x1234 is appended as 34 12. u32 builds on this, so 0x01020304 becomes
// 04 03 02 01.
Body& Body::u16(unsigned v) {
    u8(v & 0xFF);
    return u8((v >> 8) & 0xFF);
}

Body& Body::u32(uint32_t v) {
    u16(v & 0xFFFF);
    return u16(v >> 16);
}

// A string is its 16-bit length, its bytes and a closing 0x45, so "hi" becomes 02 00 68 69 45. The
// closing byte is not counted in the length.
Body& Body::str(const std::string& s) {
    u16(unsigned(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return u8(0x45);
}

Body& Body::raw(const std::vector<uint8_t>& b) {
    bytes.insert(bytes.end(), b.begin(), b.end());
    return *this;
}

Body& Body::append(const Body& other) { return raw(other.bytes); }

Body& Body::repeat(unsigned v, size_t n) {
    bytes.insert(bytes.end(), n, uint8_t(v));
    return *this;
}

std::unique_ptr<quorvel::NetPackage> Body::packet(uint16_t type, size_t keep) const {
    // The cut is made on a copy, so one body can yield packets of several lengths. A keep at or
    // beyond the size leaves it whole.
    std::vector<uint8_t> body = bytes;
    if (keep < body.size()) body.resize(keep);
    return std::unique_ptr<quorvel::NetPackage>(nettest::receivedPacket(type, 0, body));
}

size_t Body::size() const { return bytes.size(); }

Body skillBody(int32_t id) {
    Body b;
    b.u8(1).u32(uint32_t(id)).u8(3).str("s" + std::to_string(id)).u16(unsigned(id + 1));
    b.u8(1).u8(2).u8(3).u8(4).u8(5).u8(6);
    for (unsigned v : {10u, 11u, 12u, 13u, 14u, 15u, 160u, 170u, 18u, 19u}) b.u16(v);
    b.u16(7).u32(8).u32(9).u16(20).u16(21).u8(2);
    return b;
}

Body itemBody(uint32_t templateId, uint32_t count) {
    Body b;
    b.u8(0).u32(templateId).raw({1, 2, 3, 4, 5, 6, 7, 8}).u16(44).u32(25).u32(9).u32(30).u32(count);
    return b;
}

// --- RecordingSoundOutput ---

void RecordingSoundOutput::preloadBackgroundMusic(const char* path) { calls.push_back(std::string("preloadMusic ") + path); }

void RecordingSoundOutput::playBackgroundMusic(const char* path, bool loop) {
    calls.push_back(std::string("playMusic ") + path + (loop ? " loop" : ""));
}

void RecordingSoundOutput::stopBackgroundMusic() { calls.push_back("stopMusic"); }

// std::to_string writes six decimals, so 0.5 is recorded as "0.500000" and tests have to compare
// with that form.
void RecordingSoundOutput::setBackgroundMusicVolume(float v) { calls.push_back("musicVolume " + std::to_string(v)); }

void RecordingSoundOutput::setEffectsVolume(float v) { calls.push_back("effectsVolume " + std::to_string(v)); }

unsigned int RecordingSoundOutput::playEffect(const char* path, bool loop) {
    calls.push_back(std::string("playEffect ") + path + (loop ? " loop" : ""));
    // Counting up before returning makes the first id 1, so a started effect does not get 0.
    return ++lastId;
}

void RecordingSoundOutput::preloadEffect(const char* path) { calls.push_back(std::string("preloadEffect ") + path); }

void RecordingSoundOutput::stopAllEffects() { calls.push_back("stopAllEffects"); }

void RecordingSoundOutput::end() { calls.push_back("end"); }

// --- RecordedSound ---

RecordedSound::RecordedSound() { quorvel::SoundOutput::setInstance(&output); }

// The output is taken out before the member recorder is destroyed, so the installed pointer does
// not dangle. It is set to null and not to an earlier output.
RecordedSound::~RecordedSound() { quorvel::SoundOutput::setInstance(nullptr); }

// Written again for each test: each starts on an empty pack index.
void mountTextPack() {
    // Static, so that the directory with the pack outlives this call; the next call replaces it.
    static std::unique_ptr<qvtest::QVTestTempDir> s_dir;
    s_dir = std::make_unique<qvtest::QVTestTempDir>();
    std::string utilext, menu, face;
    for (int id = 1; id <= 260; ++id) {
        utilext += std::to_string(id) + "=u" + std::to_string(id) + "\n";
        menu += std::to_string(id) + "=m" + std::to_string(id) + "\n";
    }
    // The last entry alone has no leading slash: id 22 gives "x", where id 1 gives "/a".
    const char* faces[22] = {"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j", "/k",
                             "/l", "/m", "/n", "/o", "/p", "/q", "/r", "/s", "/t", "/u", "x"};
    for (int id = 1; id <= 22; ++id) {
        face += std::to_string(id) + "=" + faces[id - 1] + "\n";
    }
    qvtest::TestPackWriter w;
    w.add("/txt/utilext.txt", utilext);
    w.add("/txt/menu.txt", menu);
    w.add("/txt/face.txt", face);
    const std::string path = s_dir->file("texts.pak");
    ASSERT_TRUE(w.writeTo(path));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(path.c_str()), 1);
    // Tables already loaded are dropped last, once the new pack is mounted.
    quorvel::TextTable::clearAll();
}

}  // namespace coretest
