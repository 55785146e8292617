// A small writer of server reply bodies for the decoder tests, independent
// of the client's encoder: little-endian integers, strings as a u16 byte
// count + bytes + the 0x45 trailer, 8-byte ids as given.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/net/NetPackage.h"
#include "game/net/Request.h"
#include "tests/game/net/NetTestSupport.h"

namespace nettest {

class Body {
public:
    Body& u8(uint32_t v) { return put(v, 1); }
    Body& u16(uint32_t v) { return put(v, 2); }
    Body& u32(uint32_t v) { return put(v, 4); }
    Body& u64(uint64_t v) { return put(v, 8); }
    // Eight id bytes, low byte first.
    Body& id(uint64_t v) { return put(v, 8); }
    Body& str(const std::string& text) {
        u16(uint32_t(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return u8(0x45);
    }
    Body& fill(size_t n, uint8_t byte = 0) {
        m_bytes.insert(m_bytes.end(), n, byte);
        return *this;
    }
    Body& append(const Body& other) {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    size_t size() const { return m_bytes.size(); }
    // The first n bytes: a body cut short.
    std::vector<uint8_t> prefix(size_t n) const {
        return std::vector<uint8_t>(m_bytes.begin(), m_bytes.begin() + std::min(n, m_bytes.size()));
    }
    std::string hex() const {
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (uint8_t b : m_bytes) {
            out += digits[b >> 4];
            out += digits[b & 15];
        }
        return out;
    }

private:
    Body& put(uint64_t v, int width) {
        for (int i = 0; i < width; ++i) {
            m_bytes.push_back(uint8_t(v >> (8 * i)));
        }
        return *this;
    }

    std::vector<uint8_t> m_bytes;
};

// A received reply framed as the transport delivers it.
inline PacketPtr reply(uint16_t type, const std::vector<uint8_t>& body, uint8_t flag = 0) {
    return PacketPtr(receivedPacket(type, flag, body));
}
inline PacketPtr reply(uint16_t type, const Body& body, uint8_t flag = 0) {
    return reply(type, body.bytes(), flag);
}

// One item record as the bag sends it; slot only when withSlot.
struct ItemFields {
    uint16_t slot = 0;
    uint32_t templateId = 1001;
    uint64_t unitId = 0x0700000000000042ull;
    uint16_t count = 1;
    std::string name = "Potion";
    uint8_t kind = 2;
    uint8_t kindDetail = 3;
    uint8_t quality = 4;
    uint16_t iconId = 55;
    uint16_t carried10 = 10;
    uint16_t carried11 = 11;
    uint32_t carried12 = 12;
    uint32_t flags = 0x420;
    uint16_t carried14 = 14;
    uint32_t unitPrice = 300;
    uint16_t refineLevel = 6;
    uint8_t tradableByte = 1;
};

inline Body& itemRecord(Body& b, const ItemFields& f, bool withSlot) {
    if (withSlot) {
        b.u16(f.slot);
    }
    return b.u32(f.templateId).id(f.unitId).u16(f.count).str(f.name).u8(f.kind).u8(f.kindDetail)
        .u8(f.quality).u16(f.iconId).u16(f.carried10).u16(f.carried11).u32(f.carried12)
        .u32(f.flags).u16(f.carried14).u32(f.unitPrice).u16(f.refineLevel).u8(f.tradableByte);
}

// The body bytes a request writes after the 12-byte header, as lower-case
// hex, or "refused" when the packet would not encode.
inline std::string requestBody(quorvel::Request& request) {
    std::unique_ptr<quorvel::NetPackage> packet(quorvel::NetPackage::create());
    request.write(packet.get());
    packet->setType(request.getType());
    packet->writeHeader();
    if (!packet->canEncode()) {
        return "refused";
    }
    std::unique_ptr<quorvel::NetPackage> reader(quorvel::NetPackage::cloneForReading(packet.get(), 0));
    for (uint32_t i = 0; i < quorvel::NetPackage::kClientHeaderSize; ++i) {
        reader->readByte();
    }
    std::string hex;
    char buf[3];
    while (reader->remaining() > 0) {
        std::snprintf(buf, sizeof(buf), "%02x", reader->readByte());
        hex += buf;
    }
    return hex;
}

}  // namespace nettest
