#include "game/net/NetPackage.h"

#include <cstring>
#include <new>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// In front of every package: what holds the memory it lives in, a packet
// store or a view (null: allocated alone), and the same holder when it is a
// store, so its release needs no virtual call. 16 bytes keep the package
// aligned as operator new would.
struct PackagePrefix {
    qv::RefeCountObject* holder;
    qv::NetMemNodeBytes* store;
};
static_assert(sizeof(PackagePrefix) == 16);

constexpr size_t kPackageRoom = sizeof(PackagePrefix) + ((sizeof(NetPackage) + 15) & ~size_t(15));

qv::RefeCountObject* holderOf(const NetPackage* package) {
    return reinterpret_cast<const PackagePrefix*>(reinterpret_cast<const uint8_t*>(package) - sizeof(PackagePrefix))
        ->holder;
}

}  // namespace

void* NetPackage::operator new(size_t size) {
    void* raw = ::operator new(sizeof(PackagePrefix) + size);
    static_cast<PackagePrefix*>(raw)->holder = nullptr;
    static_cast<PackagePrefix*>(raw)->store = nullptr;
    return static_cast<uint8_t*>(raw) + sizeof(PackagePrefix);
}

void NetPackage::operator delete(void* package) {
    if (package == nullptr) {
        return;
    }
    auto* prefix = reinterpret_cast<PackagePrefix*>(static_cast<uint8_t*>(package) - sizeof(PackagePrefix));
    if (prefix->store != nullptr) {
        // The store may outlive the package (queued for sending); its last
        // release frees the memory the package was in.
        prefix->store->release();
    } else if (prefix->holder == nullptr) {
        ::operator delete(prefix);
    } else {
        // The holder may outlive the package (a store queued for sending);
        // its last release frees the memory the package was in.
        prefix->holder->release();
    }
}

NetPackage::~NetPackage() {
    if (m_placement == Placement::kInStore && m_node != nullptr && m_node->getMemNodeBytes() == holderOf(this) &&
        m_node->releaseAsSoleOwner()) {
        // Nobody else held the packet: operator delete lets the store go.
        m_node = nullptr;
    } else if (m_placement == Placement::kInView && m_node != nullptr && m_node == holderOf(this) &&
               m_node->getOwnedCount() == 2) {
        // The view's two references are both the package's: operator delete
        // lets go of the last one.
        m_node->setOwnedCount(1);
        m_node = nullptr;
    }
    if (m_node != nullptr) {
        m_node->release();
    }
}

void NetPackage::setNode(qv::NetMemNode* node) {
    closeWindows();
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
        auto* packet = new NetPackage;
        packet->m_encodeFailed = true;
        return packet;
    }
    // The package's own hold on the memory it is placed in; nobody else
    // can see the store yet.
    qv::NetMemNodeBytes* store = node->getMemNodeBytes();
    store->setOwnedCount(2);
    static_cast<PackagePrefix*>(room)->holder = store;
    static_cast<PackagePrefix*>(room)->store = store;
    // "NetPackage", not "NetPackage()": every member has its initialiser, and
    // value-initialisation would first clear the whole object (a rep stos
    // per packet).
    auto* packet = ::new (static_cast<uint8_t*>(room) + sizeof(PackagePrefix)) NetPackage;
    packet->m_node = node;
    packet->m_placement = Placement::kInStore;
    // The header is written last, in front. The store holds at least its 12
    // bytes: counted as written without reserve's growth check, whose branch
    // kept every member's first store alive in front of its second.
    node->noteWritten(kClientHeaderSize);
    // The write window: the fresh view's free bytes, after the header.
    packet->m_windowAllowed = true;
    packet->m_writeAt = node->getDataAt(kClientHeaderSize);
    packet->m_writeEnd = node->getDataAt(node->getCapacity());
    packet->m_flushedAt = packet->m_writeAt;
    // The header's bytes read as zeroes until writeHeader; the rest of the
    // store is zeroed when the window closes.
    qv::storeU64LE(0, node->getDataAt(0));
    qv::storeU32LE(0, node->getDataAt(8));
    packet->m_tailUnzeroed = true;
    return packet;
}

void NetPackage::openWriteWindow() {
    if (!m_windowAllowed || m_node == nullptr || m_node->getUsedSize() > m_node->getWriteOffset()) {
        closeWriteWindow();
        return;
    }
    m_writeAt = m_node->getDataAt(m_node->getWriteOffset());
    m_writeEnd = m_node->getDataAt(m_node->getCapacity());
    m_flushedAt = m_writeAt;
}

void NetPackage::closeOpenWriteWindow() const {
    zeroUnwrittenTail();
    flushWrites();
    m_writeAt = nullptr;
    m_writeEnd = nullptr;
    m_flushedAt = nullptr;
    m_windowAllowed = false;
}

void NetPackage::openReadWindow() {
    // Only over bytes that cannot move or be freed while the view holds its
    // store: another view sharing the store could make it grow.
    if (m_node == nullptr || !m_node->isValid() || !m_node->getMemNodeBytes()->bytesStayPut()) {
        return;
    }
    m_readAt = m_node->getDataAt(m_node->getReadOffset());
    m_readEnd = m_readAt + m_node->remaining();
    m_readFlushedAt = m_readAt;
}

void NetPackage::flushReadsToNode() const {
    if (m_readAt != nullptr && m_node != nullptr) {
        m_node->noteRead(uint32_t(m_readAt - m_readFlushedAt));
    }
    m_readFlushedAt = m_readAt;
}

void NetPackage::closeReadWindow() const {
    flushReads();
    m_readAt = nullptr;
    m_readEnd = nullptr;
    m_readFlushedAt = nullptr;
}

void NetPackage::leaveReadWindow() {
    // A package being written keeps its write window: reads do not move
    // what it checks.
    flushWrites();
    if (m_readAt != nullptr) {
        closeReadWindow();
    }
}

uint64_t NetPackage::readOutsideWindow(uint32_t width) {
    leaveReadWindow();
    if (m_node == nullptr) {
        return 0;
    }
    switch (width) {
        case 1: return m_node->readU8();
        case 2: return m_node->readU16();
        case 4: return m_node->readU32();
        default: return m_node->readU64();
    }
}

uint8_t* NetPackage::reserveOutsideWindow(uint32_t length) {
    // A store that grows copies its old bytes.
    zeroUnwrittenTail();
    flushWrites();
    // What the readers may take changes with the used size.
    closeReadWindow();
    uint8_t* at = m_node != nullptr ? m_node->reserve(length) : nullptr;
    if (at == nullptr) {
        m_encodeFailed = true;
    }
    // A store that grew has moved its bytes.
    openWriteWindow();
    return at;
}

NetPackage* NetPackage::fromReceived(qv::NetMemNode* view) {
    if (view == nullptr) {
        return nullptr;
    }
    auto* packet = new NetPackage;
    packet->m_node = view;
    packet->parseReceivedHeader();
    packet->openReadWindow();
    return packet;
}

void NetPackage::parseReceivedHeader() {
    m_length = m_node->readU16();
    m_type = m_node->readU16();
    m_flag = m_node->readU8();
    sg2d::SGLogDebug("NetPackage: Recv Type 0x%x", unsigned(m_type));
}

NetPackage* NetPackage::cloneForReading(const NetPackage* packet, int mode) {
    if (packet == nullptr || packet->m_node == nullptr) {
        return nullptr;
    }
    // The copy shares the store and may grow it.
    packet->closeWindows();
    qv::NetMemNode* source = packet->m_node;
    // The view and the package in one allocation: the package holds a
    // reference of its own to the view it lives in.
    void* room = nullptr;
    qv::NetMemNode* node = qv::NetMemNode::createSharedWithRoom(source->getMemNodeBytes(), kPackageRoom, &room);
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
    node->setOwnedCount(2);  // nobody else can see the view yet
    static_cast<PackagePrefix*>(room)->holder = node;
    static_cast<PackagePrefix*>(room)->store = nullptr;
    auto* clone = ::new (static_cast<uint8_t*>(room) + sizeof(PackagePrefix)) NetPackage;
    clone->m_node = node;
    clone->m_placement = Placement::kInView;
    clone->copyHeaderFrom(packet);
    clone->m_encodeFailed = packet->m_encodeFailed;
    clone->openReadWindow();
    return clone;
}

bool NetPackage::readBodyOf(const NetPackage* packet) {
    if (packet == nullptr || packet->m_node == nullptr) {
        return false;
    }
    // The reader moves the shared view's positions.
    packet->closeWindows();
    setNode(packet->m_node);
    m_node->rewindToBody();
    openReadWindow();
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

bool NetPackage::canEncode() const {
    syncNode();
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
    closeWindows();  // the send thread holds the view from here
    network->send(m_node);
    return true;
}

void NetPackage::writeStringOutsideWindow(const std::string& text) {
    flushWrites();
    closeReadWindow();
    const size_t n = text.size();
    if (n <= 0xFFFF && m_node != nullptr && m_node->fitsWithoutGrowing(uint32_t(n) + 3)) {
        uint8_t* at = m_node->reserve(uint32_t(n) + 3);
        qv::writeU16LE(uint16_t(n), at);
        std::memcpy(at + 2, text.data(), n);
        at[n + 2] = kStringTrailer;
        return;
    }
    writeStringGrowing(text);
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
    const uint8_t* at = m_readAt;
    const size_t left = size_t(m_readEnd - at);
    if (left >= 2) {
        const size_t n = qv::readU16LE(at);
        if (n + 3 <= left) {
            m_readAt = at + n + 3;
            return std::string(reinterpret_cast<const char*>(at + 2), n);
        }
    }
    // Short (or no window): the view's own reader takes the count and
    // refuses the rest as it always has.
    leaveReadWindow();
    uint16_t n = 0;
    const uint8_t* text = m_node != nullptr ? m_node->takeCounted(&n) : nullptr;
    if (text == nullptr) {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), n);
}

bool NetPackage::readUnitIdBytes(uint8_t out[8]) {
    const uint8_t* at = m_readAt;
    if (size_t(m_readEnd - at) >= 8) {
        m_readAt = at + 8;
        std::memcpy(out, at, 8);
        return true;
    }
    leaveReadWindow();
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
    closeReadWindow();
    if (m_node != nullptr) {
        m_node->invalidate();
    }
}

bool NetPackage::hasRoomFor(uint64_t count, uint32_t bytesEach) {
    syncNode();
    if (m_node == nullptr) {
        return false;
    }
    uint64_t left = m_node->remaining();
    // count first, so the product below cannot overflow
    if (!m_node->isValid() || count > left || count * uint64_t(bytesEach == 0 ? 1 : bytesEach) > left) {
        closeReadWindow();
        m_node->invalidate();
        return false;
    }
    return true;
}

}  // namespace quorvel
