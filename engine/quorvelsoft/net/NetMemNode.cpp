#include "engine/quorvelsoft/net/NetMemNode.h"

#include <cstring>
#include <new>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

namespace qv {

namespace {

// In front of every view: whether it lives inside its store's allocation,
// and that store. 16 bytes keep the view aligned as operator new would.
struct ViewPrefix {
    NetMemNodeBytes* store;  // null: the view was allocated alone
    void* pad;
};
static_assert(sizeof(ViewPrefix) == 16);

}  // namespace

void* NetMemNode::operator new(size_t size) {
    void* raw = ::operator new(sizeof(ViewPrefix) + size);
    static_cast<ViewPrefix*>(raw)->store = nullptr;
    return static_cast<uint8_t*>(raw) + sizeof(ViewPrefix);
}

void NetMemNode::operator delete(void* view) {
    if (view == nullptr) {
        return;
    }
    // The prefix is outside the destroyed view, still in its allocation.
    auto* prefix = reinterpret_cast<ViewPrefix*>(static_cast<uint8_t*>(view) - sizeof(ViewPrefix));
    if (prefix->store == nullptr) {
        ::operator delete(prefix);
    } else {
        // The view's reference to its store is let go only now: the store's
        // last release frees the memory the view was in.
        prefix->store->release();
    }
}

namespace {
constexpr size_t kViewRoom = (sizeof(ViewPrefix) + sizeof(NetMemNode) + 15) & ~size_t(15);
}  // namespace

NetMemNode* NetMemNode::createWithStore(uint32_t size, const uint8_t* bytes, size_t extra, void** extraAt) {
    void* room = nullptr;
    NetMemNodeBytes* store = NetMemNodeBytes::createWithRoom(size, bytes, kViewRoom + extra, &room);
    if (store == nullptr) {
        return nullptr;
    }
    if (extraAt != nullptr) {
        *extraAt = static_cast<uint8_t*>(room) + kViewRoom;
    }
    static_cast<ViewPrefix*>(room)->store = store;
    // The view takes over the store's first reference; its destructor leaves
    // it to operator delete.
    auto* node = ::new (static_cast<uint8_t*>(room) + sizeof(ViewPrefix)) NetMemNode(store, true);
    return node;
}

NetMemNode* NetMemNode::create(uint32_t size) {
    return createWithStore(size, nullptr);
}

NetMemNode* NetMemNode::createWithRoom(uint32_t size, size_t room, void** roomAt) {
    return createWithStore(size, nullptr, room, roomAt);
}

bool NetMemNode::releaseAsSoleOwner() {
    if (!m_sharesBlock || getOwnedCount() != 1 || m_bytes->getOwnedCount() != 2) {
        return false;
    }
    NetMemNodeBytes* store = m_bytes;
    // The view lives inside the store's allocation: no operator delete. It
    // was made there as a NetMemNode, so the destructor needs no virtual call.
    this->NetMemNode::~NetMemNode();
    store->setOwnedCount(1);
    return true;
}

NetMemNode* NetMemNode::createCopy(const uint8_t* bytes, uint32_t length) {
    NetMemNode* node = createWithStore(length, bytes);
    if (node != nullptr) {
        node->m_usedSize = length;
        node->m_writeOffset = length;
    }
    return node;
}

NetMemNode* NetMemNode::createShared(NetMemNodeBytes* store) {
    if (store == nullptr) {
        return nullptr;
    }
    return new NetMemNode(store);
}

NetMemNode* NetMemNode::createSharedWithRoom(NetMemNodeBytes* store, size_t room, void** roomAt) {
    if (store == nullptr) {
        return nullptr;
    }
    void* raw = ::operator new(kViewRoom + ((room + 15) & ~size_t(15)));
    // Allocated alone as far as operator delete is concerned: it frees the
    // whole block, room included.
    static_cast<ViewPrefix*>(raw)->store = nullptr;
    *roomAt = static_cast<uint8_t*>(raw) + kViewRoom;
    return ::new (static_cast<uint8_t*>(raw) + sizeof(ViewPrefix)) NetMemNode(store);
}

NetMemNode::NetMemNode(NetMemNodeBytes* store) : m_bytes(store) {
    m_bytes->retain();
}

NetMemNode::NetMemNode(NetMemNodeBytes* store, bool sharesBlock) : m_bytes(store), m_sharesBlock(sharesBlock) {}

NetMemNode::~NetMemNode() {
    if (!m_sharesBlock) {
        m_bytes->release();
    }
}

uint8_t* NetMemNode::getCurReadPoint() const {
    return m_bytes->getData() + m_readOffset;
}

void NetMemNode::setCurReadPoint(const uint8_t* point) {
    const uint8_t* base = m_bytes->getData();
    if (point < base || point > base + m_bytes->getCapacity()) {
        m_valid = false;
        return;
    }
    m_readOffset = static_cast<uint32_t>(point - base);
}

void NetMemNode::setReadOffset(uint32_t offset) {
    if (offset > m_bytes->getCapacity()) {
        m_valid = false;
        return;
    }
    m_readOffset = offset;
}

void NetMemNode::setWriteOffset(uint32_t offset) {
    uint32_t capacity = m_bytes->getCapacity();
    if (offset > capacity) {
        uint64_t doubled = uint64_t(capacity) * 2;
        uint64_t wanted = doubled > offset ? doubled : offset;
        if (wanted > NetMemNodeBytes::kMaxCapacity || !m_bytes->grow(uint32_t(wanted))) {
            m_valid = false;
            return;
        }
    }
    m_writeOffset = offset;
}

uint8_t* NetMemNode::reserveGrowing(uint32_t length) {
    uint32_t capacity = m_bytes->getCapacity();
    uint64_t end = uint64_t(m_usedSize > m_writeOffset ? m_usedSize : m_writeOffset) + length;
    if (end > capacity) {
        uint64_t grown = uint64_t(capacity) + length + 128;
        if (grown < end) {
            grown = end + 128;
        }
        if (grown > NetMemNodeBytes::kMaxCapacity || !m_bytes->grow(uint32_t(grown))) {
            m_valid = false;
            return nullptr;
        }
    }
    uint8_t* at = m_bytes->getData() + m_writeOffset;
    m_usedSize += length;
    m_writeOffset += length;
    return at;
}

void NetMemNode::rewindToBody() {
    uint32_t capacity = m_bytes->getCapacity();
    uint32_t header = m_headerLength > 0 ? uint32_t(m_headerLength) : 0;
    if (header > capacity) {
        header = capacity;
    }
    m_readOffset = header;
    m_writeOffset = 0;
    m_usedSize = capacity - header;
    m_valid = true;
}

}  // namespace qv
