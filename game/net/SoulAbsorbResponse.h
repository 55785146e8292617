// The souls the player keeps (0x335f): u8 count, then per soul u32 soul id
// and u8 kept level, then u16 the most souls the player may keep. A
// monster whose soul the player does not keep, or keeps at a lower level,
// can have its soul absorbed while the count is below that limit.
//
//   SoulAbsorbResponse r;
//   if (r.decode(packet)) keep(r.records, r.count, r.limit);   // as UserData::readSoulAbsorb
#pragma once

#include <cstdint>
#include <map>

#include "game/net/ReplyOf.h"

namespace quorvel {

class SoulAbsorbResponse : public ReplyOf<0x335f, SoulAbsorbResponse> {
public:
    static constexpr uint32_t kRecordSize = 5;


    void read(NetPackage* packet) override;

    // Soul id -> kept level; a soul listed twice keeps its last level.
    std::map<int, uint8_t> records;
    uint8_t count = 0;
    uint16_t limit = 0;
};

}  // namespace quorvel
