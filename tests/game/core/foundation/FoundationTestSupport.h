// Helpers of the foundation-service tests: a little-endian body builder for
// received packets, a sound output that records what it was asked, and one
// pack of string tables mounted for the whole test binary.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/SoundOutput.h"
#include "game/net/NetPackage.h"
#include "game/ui/TextTable.h"
#include "support/qv/QVTestTempDir.h"
#include "support/qv/TestPackWriter.h"
#include "tests/game/net/NetTestSupport.h"

namespace coretest {

class Body {
public:
    Body& u8(unsigned v);
    Body& u16(unsigned v);
    Body& u32(uint32_t v);
    Body& str(const std::string& s);
    Body& raw(const std::vector<uint8_t>& b);
    Body& append(const Body& other);
    Body& repeat(unsigned v, size_t n);
    // A received packet over these bytes (owned by the caller).
    std::unique_ptr<quorvel::NetPackage> packet(uint16_t type, size_t keep = SIZE_MAX) const;
    size_t size() const;

    std::vector<uint8_t> bytes;
};

// A skill entry body: state 1, the id, a record named after the id with
// icon id + 1, cast parameters 1-4, size 5x6, display values 10..19 (so
// cooldown 160 tenths -> 16 s, cooldownLeft 170 -> 17 s), extra 7, costs
// 8 and 9, projectile 20, 21 and fire kind 2.
Body skillBody(int32_t id);

// An item entry body and its count: state 0, template id, instance id
// 01..08, icon 44, cooldown left 25 tenths, length 9 tenths, use time 30.
Body itemBody(uint32_t templateId, uint32_t count);

struct Equip {
    uint8_t part;
    int16_t value;
    int16_t value2;
    uint16_t displayId;
};

struct RoleInfo {
    std::vector<Equip> equipment = {{1, 0x1234, -2, 900}, {13, 5, 6, 1300}};
    // The placed quick-slot records (type, position, body).
    std::vector<std::pair<std::pair<uint8_t, uint8_t>, Body>> slots;
    uint8_t lastType = 0;
    uint8_t specialType = 4;
    uint32_t soulPoints = 70;
    uint32_t soulMax = 50;
    uint32_t voice = 0;

    Body body() const {
        Body b;
        b.str("hero").u8(1).u8(2).u8(23).u8(40);
        b.u32(1000).u32(2000).u32(300).u32(400).u32(50).u32(60);
        b.u8(9).u8(3);
        b.u32(111).u32(222).u32(333).u32(444);
        b.raw({9, 9, 9, 9, 0, 0, 0, 7}).str("legion").u8(2).u8(1).str("dropped");
        b.u8(4).u8(uint8_t(equipment.size()));
        for (const Equip& e : equipment) {
            b.u8(e.part).u16(uint16_t(e.value)).u16(uint16_t(e.value2)).u16(e.displayId).u16(0).u16(0);
        }
        b.append(skillBody(500));
        b.u8(uint8_t(slots.size()));
        for (const auto& s : slots) {
            b.u8(s.first.first).u8(s.first.second).append(s.second);
        }
        b.u8(lastType).u8(0);
        if (lastType == 0) b.append(skillBody(600));
        b.u8(specialType).u8(0);
        if (specialType == 4) b.append(skillBody(700));
        b.u32(soulPoints).u32(soulMax);
        b.u16(12).u16(34).u8(1).u32(0x32).u32(5).u8(2);
        b.u32(voice).u8(7).u8(1);
        return b;
    }
};

// What the sound control asked of the audio facade, one line per call.
class RecordingSoundOutput : public quorvel::SoundOutput {
public:
    void preloadBackgroundMusic(const char* path) override;
    void playBackgroundMusic(const char* path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    void setEffectsVolume(float v) override;
    unsigned int playEffect(const char* path, bool loop) override;
    void preloadEffect(const char* path) override;
    void stopAllEffects() override;
    void end() override;

    std::vector<std::string> calls;
    unsigned int lastId = 0;
};

// Installs the recorder for one test.
class RecordedSound {
public:
    RecordedSound();
    ~RecordedSound();
    RecordingSoundOutput output;
};

// txt/utilext.txt, txt/menu.txt and txt/face.txt in a pack mounted once;
// their texts say which table and id they are ("u28", "m45", "f3").
void mountTextPack();

}  // namespace coretest
