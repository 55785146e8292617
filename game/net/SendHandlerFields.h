// The body writer the request senders share (internal to SendHandler*.cpp).
//
// send(type, fields...) writes each field by its C++ type, in order, and
// hands the packet to SocketController::send: uint8_t, uint16_t, uint32_t
// and uint64_t as little-endian integers (u64 low word first), strings as a
// u16 count, the bytes and 0x45, unit ids as their eight bytes. A plain int
// does not compile, so a field's width is always the one its sender named.
// A body that would pass the packet's length limit is refused before any
// packet is made: one log line, nothing sent.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "game/net/FieldsRequest.h"
#include "game/net/LoginInfo.h"
#include "game/net/FieldsRequest.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"

namespace quorvel::sendfields {

inline constexpr uint64_t kMaxBody = NetPackage::kMaxLength - NetPackage::kClientHeaderSize;

inline uint64_t sizeOf(uint8_t) { return 1; }
inline uint64_t sizeOf(uint16_t) { return 2; }
inline uint64_t sizeOf(uint32_t) { return 4; }
inline uint64_t sizeOf(uint64_t) { return 8; }
inline uint64_t sizeOf(const std::string& s) { return 3 + uint64_t(s.size()); }
inline uint64_t sizeOf(const UnitId&) { return UnitId::kSize; }
template <class T>
uint64_t sizeOf(const T&) = delete;

inline void put(NetPackage* p, uint8_t v) { p->writeByte(v); }
inline void put(NetPackage* p, uint16_t v) { p->writeShort(v); }
inline void put(NetPackage* p, uint32_t v) { p->writeInt(v); }
inline void put(NetPackage* p, uint64_t v) { p->writeLong(v); }
inline void put(NetPackage* p, const std::string& s) { p->writeString(s); }
inline void put(NetPackage* p, const UnitId& id) { fields::write(p, id); }
template <class T>
void put(NetPackage*, const T&) = delete;

// False, with one log line, when a body of this size cannot be sent.
inline bool fits(uint16_t type, uint64_t bodySize) {
    if (bodySize > kMaxBody) {
        sg2d::SGLog("SendHandler: request 0x%x refused: a body of %llu bytes passes the packet limit of %llu",
                    unsigned(type), static_cast<unsigned long long>(bodySize),
                    static_cast<unsigned long long>(kMaxBody));
        return false;
    }
    return true;
}

// A new package holding the fields, its packet exactly their size (a
// queued move holds 17 bytes, not 256). The size must have passed fits().
template <class... Fields>
NetPackage* packetOf(const Fields&... fields) {
    const uint64_t size = (uint64_t(0) + ... + sizeOf(fields));
    NetPackage* p = NetPackage::createWithSize(uint32_t(NetPackage::kClientHeaderSize + size));
    (put(p, fields), ...);
    return p;
}

template <class... Fields>
bool send(uint16_t type, const Fields&... fields) {
    if (!fits(type, (uint64_t(0) + ... + sizeOf(fields)))) {
        return false;
    }
    return SocketController::send(type, packetOf(fields...));
}

// The first value, then only the non-zero entries of the list, in order.
inline bool sendNonZero(uint16_t type, uint16_t first, const std::array<uint16_t, 6>& list) {
    NetPackage* p = NetPackage::create();
    p->writeShort(first);
    for (uint16_t v : list) {
        if (v != 0) {
            sg2d::SGLog("SendHandlerFields: is %d", int(v));
            p->writeShort(v);
        }
    }
    return SocketController::send(type, p);
}

// A position in pixels as a u16 tile: divided by 32 and truncated; a value
// off the range (or not a number) is held at the nearest end.
inline uint16_t tile(float position) {
    float t = std::trunc(position / 32.0f);
    if (!(t > 0.0f)) {
        return 0;
    }
    return t >= 65535.0f ? uint16_t(65535) : uint16_t(t);
}

// The tail of a chat message: the text, a byte count of strings, the
// strings, the last byte. False (one log line) when the strings are more
// than the byte count can say or the body would pass the packet limit.
inline bool chatFits(uint16_t type, uint64_t headSize, const std::string& text,
                     const std::vector<std::string>& strings) {
    if (strings.size() > 0xFF) {
        sg2d::SGLog("SendHandler: request 0x%x refused: %zu strings do not fit its byte count",
                    unsigned(type), strings.size());
        return false;
    }
    uint64_t size = headSize + sizeOf(text) + 2;
    for (const std::string& s : strings) {
        size += sizeOf(s);
    }
    return fits(type, size);
}

inline void putChat(NetPackage* p, const std::string& text, const std::vector<std::string>& strings,
                    uint8_t last) {
    p->writeString(text);
    p->writeByte(uint8_t(strings.size()));
    for (const std::string& s : strings) {
        p->writeString(s);
    }
    p->writeByte(last);
}

}  // namespace quorvel::sendfields
