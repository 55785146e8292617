#include "game/net/NetPackage.h"

#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/world/UnitId.h"

namespace quorvel {

namespace {

// In front of every package: the packet store it lives in (null: allocated
// alone). 16 bytes keep the package aligned as operator new would.
struct PackagePrefix {
    qv::NetMemNodeBytes* store;
    void* pad;
};
static_assert(sizeof(PackagePrefix) == 16);

constexpr size_t kPackageRoom = sizeof(PackagePrefix) + ((sizeof(NetPackage) + 15) & ~size_t(15));

qv::NetMemNodeBytes* storeOf(const NetPackage* package) {
    return reinterpret_cast<const PackagePrefix*>(reinterpret_cast<const uint8_t*>(package) - sizeof(PackagePrefix))
        ->store;
}

}  // namespace

void* NetPackage::operator new(size_t size) {
    void* raw = ::operator new(sizeof(PackagePrefix) + size);
    static_cast<PackagePrefix*>(raw)->store = nullptr;
    return static_cast<uint8_t*>(raw) + sizeof(PackagePrefix);
}

void NetPackage::operator delete(void* package) {
    if (package == nullptr) {
        return;
    }
    auto* prefix = reinterpret_cast<PackagePrefix*>(static_cast<uint8_t*>(package) - sizeof(PackagePrefix));
    if (prefix->store == nullptr) {
        ::operator delete(prefix);
    } else {
        // The store may outlive the package (queued for sending); its last
        // release frees the memory the package was in.
        prefix->store->release();
    }
}

NetPackage::~NetPackage() {
    if (m_inPacketBlock && m_node != nullptr && m_node->getMemNodeBytes() == storeOf(this) &&
        m_node->releaseAsSoleOwner()) {
        // Nobody else held the packet: operator delete lets the store go.
        m_node = nullptr;
    }
    if (m_node != nullptr) {
        m_node->release();
    }
}

void NetPackage::setNode(qv::NetMemNode* node) {
    if (node == m_node) {
        return;
    }
    if (node != nullptr) {
        node->retain();
    }
    if (m_node != nullptr) {
        m_node->release();
    }
    m_node = node;
}

NetPackage* NetPackage::create() {
    return createWithSize(256);
}

NetPackage* NetPackage::createWithSize(uint32_t size) {
    void* room = nullptr;
    qv::NetMemNode* node =
        qv::NetMemNode::createWithRoom(size < kClientHeaderSize ? kClientHeaderSize : size, kPackageRoom, &room);
    if (node == nullptr) {
        auto* packet = new NetPackage();
        packet->m_encodeFailed = true;
        return packet;
    }
    // The package's own hold on the memory it is placed in; nobody else
    // can see the store yet.
    qv::NetMemNodeBytes* store = node->getMemNodeBytes();
    store->setOwnedCount(2);
    static_cast<PackagePrefix*>(room)->store = store;
    auto* packet = ::new (static_cast<uint8_t*>(room) + sizeof(PackagePrefix)) NetPackage();
    packet->m_node = node;
    packet->m_inPacketBlock = true;
    node->reserve(kClientHeaderSize);  // the header is written last, in front
    return packet;
}

NetPackage* NetPackage::fromReceived(qv::NetMemNode* view) {
    if (view == nullptr) {
        return nullptr;
    }
    auto* packet = new NetPackage();
    packet->m_node = view;
    packet->parseReceivedHeader();
    return packet;
}

void NetPackage::parseReceivedHeader() {
    m_length = m_node->readU16();
    m_type = m_node->readU16();
    m_flag = m_node->readU8();
    sg2d::SGLogDebug("Recv Type 0x%x", unsigned(m_type));
}

NetPackage* NetPackage::cloneForReading(const NetPackage* packet, int mode) {
    if (packet == nullptr || packet->m_node == nullptr) {
        return nullptr;
    }
    qv::NetMemNode* source = packet->m_node;
    qv::NetMemNode* node = qv::NetMemNode::createShared(source->getMemNodeBytes());
    if (node == nullptr) {
        return nullptr;
    }
    node->setWholePacket(source->getWholePacket());
    node->setLastPiece(source->getLastPiece());
    node->setPieceIndex(source->getPieceIndex());
    node->setHeaderLength(source->getHeaderLength());
    uint32_t header = source->getHeaderLength() > 0 ? uint32_t(source->getHeaderLength()) : 0;
    uint32_t capacity = node->getCapacity();
    if (header > capacity) {
        header = capacity;
    }
    switch (mode) {
        case 2:
            node->setReadOffset(header);
            node->setUsedSize(capacity - header);
            break;
        case 1:
            node->setWriteOffset(header);
            node->setUsedSize(header);
            break;
        case 0:
            node->setReadOffset(source->getReadOffset());
            node->setWriteOffset(source->getWriteOffset());
            node->setUsedSize(source->getUsedSize());
            if (!source->isValid()) {
                node->invalidate();
            }
            break;
        default:
            break;
    }
    auto* clone = new NetPackage();
    clone->m_node = node;
    clone->copyHeaderFrom(packet);
    clone->m_encodeFailed = packet->m_encodeFailed;
    return clone;
}

bool NetPackage::readBodyOf(const NetPackage* packet) {
    if (packet == nullptr || packet->m_node == nullptr) {
        return false;
    }
    setNode(packet->m_node);
    m_node->rewindToBody();
    // The header fields as copyHeaderFrom copies them, without its fourteen
    // virtual calls: this runs once per listener per packet.
    m_length = packet->m_length;
    m_type = packet->m_type;
    m_flag = packet->m_flag;
    m_roleId = packet->m_roleId;
    m_reserved2 = packet->m_reserved2;
    m_reserved = packet->m_reserved;
    m_mark = packet->m_mark;
    m_encodeFailed = packet->m_encodeFailed;
    return true;
}

uint32_t NetPackage::readPacketLength(const uint8_t* header) {
    return qv::readU16LE(header);
}

void NetPackage::copyHeaderFrom(const NetPackage* other) {
    if (other == nullptr) {
        return;
    }
    setLength(other->getLength());
    setType(other->getType());
    setFlag(other->getFlag());
    setRoleId(other->getRoleId());
    setReserved2(other->getReserved2());
    setReserved(other->getReserved());
    setMark(other->getMark());
}

void NetPackage::writeHeader() {
    if (m_node == nullptr || m_node->getUsedSize() < kClientHeaderSize) {
        m_encodeFailed = true;
        return;
    }
    // The header's 12 bytes are already reserved at the front: stored in
    // place, positions untouched.
    uint8_t* h = m_node->getDataAt(0);
    qv::writeU16LE(uint16_t(m_node->getUsedSize() - kClientHeaderSize), h);  // provisional; writeToNetwork sets the total
    h[2] = m_mark;
    h[3] = m_reserved;
    qv::writeU16LE(m_type, h + 4);
    qv::writeU32LE(m_roleId, h + 6);
    h[10] = m_reserved2;
    h[11] = m_flag;
}

bool NetPackage::canEncode() const {
    return !m_encodeFailed && m_node != nullptr && m_node->isValid() &&
           m_node->getUsedSize() >= kClientHeaderSize && m_node->getUsedSize() <= kMaxLength;
}

bool NetPackage::writeToNetwork(qv::NetWork* network) {
    if (!canEncode()) {
        sg2d::SGLog("NetPackage: type 0x%x refused: %u bytes do not fit the length field",
                    unsigned(m_type), m_node != nullptr ? m_node->getUsedSize() : 0u);
        return false;
    }
    if (network == nullptr) {
        return false;
    }
    writeHeader();
    qv::writeU16LE(uint16_t(m_node->getUsedSize()), m_node->getDataAt(0));
    network->send(m_node);
    return true;
}

void NetPackage::writeStringGrowing(const std::string& text) {
    if (text.size() > 0xFFFF) {
        sg2d::SGLog("NetPackage: a string of %zu bytes does not fit its count, packet refused",
                    text.size());
        m_encodeFailed = true;
        return;
    }
    const uint32_t n = uint32_t(text.size());
    // Growing: field by field, so the store grows in the same steps as ever.
    writeShort(uint16_t(n));
    if (n > 0) {
        uint8_t* at = reserve(n);
        if (at != nullptr) {
            std::memcpy(at, text.data(), n);
        }
    }
    writeByte(kStringTrailer);
}

std::string NetPackage::readString() {
    if (m_node == nullptr) {
        return std::string();
    }
    uint16_t n = m_node->readU16();
    // The count and the trailer must both be inside the packet.
    if (!m_node->isValid() || uint32_t(n) + 1 > m_node->remaining()) {
        m_node->invalidate();
        return std::string();
    }
    std::string text(reinterpret_cast<const char*>(m_node->getCurReadPoint()), n);
    m_node->skip(uint32_t(n) + 1);
    return text;
}

bool NetPackage::readUnitIdBytes(uint8_t out[8]) {
    return m_node != nullptr && m_node->readBytes(out, 8);
}

UnitId* NetPackage::readUnitId() {
    uint8_t bytes[UnitId::kSize];
    if (!readUnitIdBytes(bytes)) {
        return nullptr;
    }
    return new UnitId(bytes);
}

void NetPackage::invalidate() {
    if (m_node != nullptr) {
        m_node->invalidate();
    }
}

bool NetPackage::hasRoomFor(uint64_t count, uint32_t bytesEach) {
    if (m_node == nullptr) {
        return false;
    }
    uint64_t left = m_node->remaining();
    // count first, so the product below cannot overflow
    if (!m_node->isValid() || count > left || count * uint64_t(bytesEach == 0 ? 1 : bytesEach) > left) {
        m_node->invalidate();
        return false;
    }
    return true;
}

}  // namespace quorvel
