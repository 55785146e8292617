// Server packets for the world benchmarks: a little-endian body builder and
// the received packet of a type, flag and body, as the transport frames it.
//
//   quorvel::NetPackage* p = benchnet::packet(0x9006, 0, benchnet::Bytes().id(unitId).u16(5));
//   world->dispatchMessage(p);
//   delete p;
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/NetPackage.h"

namespace benchnet {

class Bytes {
public:
    Bytes& u8(uint32_t v) { return put(v, 1); }
    Bytes& u16(uint32_t v) { return put(v, 2); }
    Bytes& u32(uint32_t v) { return put(v, 4); }
    Bytes& id(uint64_t v) { return put(v, 8); }
    Bytes& str(const std::string& s) {
        u16(uint32_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return u8(quorvel::NetPackage::kStringTrailer);
    }
    std::vector<uint8_t> b;

private:
    Bytes& put(uint64_t v, int width) {
        for (int i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
};

// Owned by the caller; null when the node cannot be made.
inline quorvel::NetPackage* packet(uint16_t type, uint8_t flag, const Bytes& body) {
    const uint32_t header = quorvel::NetPackage::kServerHeaderSize;
    const uint32_t length = header + uint32_t(body.b.size());
    qv::NetMemNode* view = qv::NetMemNode::create(length);
    uint8_t* out = view->reserve(length);
    out[0] = uint8_t(length & 0xFF);
    out[1] = uint8_t(length >> 8);
    out[2] = uint8_t(type & 0xFF);
    out[3] = uint8_t(type >> 8);
    out[4] = flag;
    if (!body.b.empty()) std::memcpy(out + header, body.b.data(), body.b.size());
    view->setHeaderLength(int16_t(header));
    quorvel::NetPackage* p = quorvel::NetPackage::fromReceived(view);
    if (p == nullptr) view->release();
    return p;
}

inline uint64_t unitId(int type, uint32_t n) { return (uint64_t(uint8_t(type)) << 56) | n; }

}  // namespace benchnet
