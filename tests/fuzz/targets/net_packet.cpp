// Bytes from the game server: split into frames by the length field as the
// transport does (refusing lengths below the header or above the maximum),
// each frame made a received packet and dispatched to listeners that decode
// it with the bounded readers, as reply decoders do.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/Response.h"
#include "game/net/SendHandler.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using quorvel::NetPackage;

// A list of (id, name, amount) records behind a wire count.
class ListResponse : public quorvel::Response {
public:
    std::vector<std::string> names;

protected:
    void read(NetPackage* p) override {
        const uint16_t count = p->readShort();
        if (!p->hasRoomFor(count, 4 + 2 + 8)) return;
        for (uint16_t i = 0; i < count; ++i) {
            (void)p->readInt();
            names.push_back(p->readString());
            (void)p->readLong();
        }
    }
};

// Scalars, a unit id, and a nested count.
class MixedResponse : public quorvel::Response {
protected:
    void read(NetPackage* p) override {
        (void)p->readByte();
        uint8_t unit[8];
        (void)p->readUnitIdBytes(unit);
        const uint32_t n = p->readInt();
        if (!p->hasRoomFor(n, 1)) return;
        for (uint32_t i = 0; i < n; ++i) (void)p->readByte();
        (void)p->readString();
    }
};

class Decoder : public quorvel::NetPackageListener {
public:
    void onReceived(NetPackage* p) override {
        if (p->getType() & 1) {
            ListResponse r;
            (void)r.decode(p);
        } else {
            MixedResponse r;
            (void)r.decode(p);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    static Decoder* decoder = [] {
        auto* d = new Decoder();
        // A spread of types, odd and even, as the first bytes of frames give them.
        for (uint16_t t : {0x2001, 0x2002, 0x2003, 0x3415, 0x1100, 0x0000, 0xFFFF, 0x4141, 0x4142})
            quorvel::SendHandler::addListener(t, d);
        return d;
    }();
    (void)decoder;
    const uint32_t header = NetPackage::kServerHeaderSize;
    size_t at = 0;
    while (size - at >= header) {
        const uint32_t length = NetPackage::readPacketLength(data + at);
        if (length < header || length > NetPackage::kMaxLength || length > size - at) break;
        qv::NetMemNode* view = qv::NetMemNode::create(length);
        if (!view) break;
        std::memcpy(view->reserve(length), data + at, length);
        view->setHeaderLength(static_cast<int16_t>(header));
        NetPackage* packet = NetPackage::fromReceived(view);
        if (packet) {
            quorvel::SendHandler::dispatch(packet);
            delete packet;
        } else {
            view->release();
        }
        at += length;
    }
    return 0;
}
