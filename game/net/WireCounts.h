// Checked list counts for the reply decoders. A count from the wire is
// compared with the bytes left (its entries' least size) before anything is
// allocated or looped over; a count the decoder's list cannot hold is
// refused. Either failure leaves the packet invalid, so the reply's decode
// reports it and the keeper treats it as an error reply.
#pragma once

#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"

namespace quorvel::wire {

// count entries of at least leastEntrySize bytes, at most maxEntries; the
// count itself on failure is 0.
inline uint32_t checkCount(NetPackage* packet, uint64_t count, uint32_t leastEntrySize,
                           uint64_t maxEntries, const char* who) {
    if (count == 0) {
        return 0;
    }
    if (count > maxEntries) {
        sg2d::SGLog("%s: a list of %llu entries refused (at most %llu)", who,
                    static_cast<unsigned long long>(count), static_cast<unsigned long long>(maxEntries));
        packet->invalidate();
        return 0;
    }
    uint32_t left = packet->remaining();
    if (!packet->hasRoomFor(count, leastEntrySize)) {
        sg2d::SGLog("%s: %llu entries cannot fit the %u bytes left", who,
                    static_cast<unsigned long long>(count), left);
        return 0;
    }
    return uint32_t(count);
}

// A u8 count: 0 to 255 entries.
inline uint32_t readCount8(NetPackage* packet, uint32_t leastEntrySize, const char* who) {
    return checkCount(packet, packet->readByte(), leastEntrySize, 255, who);
}

// A signed u8 count: 0x80 and above are negative and give an empty list.
inline uint32_t readSignedCount8(NetPackage* packet, uint32_t leastEntrySize, const char* who) {
    int8_t n = int8_t(packet->readByte());
    return n <= 0 ? 0 : checkCount(packet, uint64_t(n), leastEntrySize, 255, who);
}

// A u16 count.
inline uint32_t readCount16(NetPackage* packet, uint32_t leastEntrySize, const char* who) {
    return checkCount(packet, packet->readShort(), leastEntrySize, 0xFFFF, who);
}

// A signed u16 count: 0x8000 and above give an empty list.
inline uint32_t readSignedCount16(NetPackage* packet, uint32_t leastEntrySize, const char* who) {
    int16_t n = int16_t(packet->readShort());
    return n <= 0 ? 0 : checkCount(packet, uint64_t(n), leastEntrySize, 0x7FFF, who);
}

// Least wire size of a protocol string: its count and its trailer.
constexpr uint32_t kLeastString = 3;

}  // namespace quorvel::wire
