/*
 * Makes and frees packet views and moves their offsets over a store that may be shared. A view
 * either lives inside its store's allocation or stands alone, and the prefix in front of it tells
 * operator delete which block to free. Moves that cannot be met mark the view invalid instead of
 * touching memory out of bounds.
 */
#include "engine/quorvelsoft/net/NetMemNode.h"

#include <cstring>
#include <new>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

namespace qv {

// Reached for views allocated alone, so the prefix says null. createWithStore places its view
// itself and writes the store into the prefix.
void* NetMemNode::operator new(size_t size) {
    static_assert(sizeof(ViewPrefix) == 16);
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

NetMemNode* NetMemNode::create(uint32_t size) {
    return createWithStore(size, nullptr);
}

NetMemNode* NetMemNode::createCopy(const uint8_t* bytes, uint32_t length) {
    NetMemNode* node = createWithStore(length, bytes);
    if (node != nullptr) {
        // Both are set: the used size lets readers take the copied bytes, and the write offset
        // makes a later reserve append after them.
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
    // The room is rounded up to a multiple of 16, so 20 bytes take 32. It starts right behind the
    // prefix and view.
    void* raw = ::operator new(viewRoom() + ((room + 15) & ~size_t(15)));
    // Allocated alone as far as operator delete is concerned: it frees the
    // whole block, room included.
    static_cast<ViewPrefix*>(raw)->store = nullptr;
    *roomAt = static_cast<uint8_t*>(raw) + viewRoom();
    return ::new (static_cast<uint8_t*>(raw) + sizeof(ViewPrefix)) NetMemNode(store);
}

uint8_t* NetMemNode::getCurReadPoint() const {
    return m_bytes->getData() + m_readOffset;
}

void NetMemNode::setCurReadPoint(const uint8_t* point) {
    const uint8_t* base = m_bytes->getData();
    // The point just past the last byte is accepted; remaining() is then 0.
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
        // Worked out in 64 bits so doubling cannot wrap. From capacity 100, offset 150 grows the
        // store to 200 and offset 500 to 500. The used size stays as it was.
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
        // Spare bytes keep the next few fields from growing the store again. With capacity 256,
        // 250 bytes used and written, and length 10, end is 260 and the store grows to 394.
        uint64_t grown = uint64_t(capacity) + length + 128;
        // Happens when the used size was set more than 128 past the capacity.
        if (grown < end) {
            grown = end + 128;
        }
        if (grown > NetMemNodeBytes::kMaxCapacity || !m_bytes->grow(uint32_t(grown))) {
            m_valid = false;
            return nullptr;
        }
    }
    // The data pointer is fetched only after growing, which may move the bytes.
    uint8_t* at = m_bytes->getData() + m_writeOffset;
    m_usedSize += length;
    m_writeOffset += length;
    return at;
}

void NetMemNode::rewindToBody() {
    uint32_t capacity = m_bytes->getCapacity();
    // A negative header length counts as 0. With capacity 100 and header 8, reading starts at 8
    // with 92 bytes left.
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
