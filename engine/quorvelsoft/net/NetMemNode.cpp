#include "engine/quorvelsoft/net/NetMemNode.h"

#include <cstring>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"

namespace qv {

NetMemNode* NetMemNode::create(uint32_t size) {
    NetMemNodeBytes* store = NetMemNodeBytes::create(size);
    if (store == nullptr) {
        return nullptr;
    }
    auto* node = new NetMemNode(store);
    store->release();  // the view holds the only reference now
    return node;
}

NetMemNode* NetMemNode::createShared(NetMemNodeBytes* store) {
    if (store == nullptr) {
        return nullptr;
    }
    return new NetMemNode(store);
}

NetMemNode::NetMemNode(NetMemNodeBytes* store) : m_bytes(store) {
    m_bytes->retain();
}

NetMemNode::~NetMemNode() {
    m_bytes->release();
}

uint8_t* NetMemNode::getDataAt(uint32_t offset) const {
    return m_bytes->getData() + offset;
}

uint32_t NetMemNode::getCapacity() const {
    return m_bytes->getCapacity();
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

uint8_t* NetMemNode::reserve(uint32_t length) {
    uint32_t capacity = m_bytes->getCapacity();
    // Both the used size and the write offset must fit: writeHeader writes at
    // the front while the used size counts the whole packet.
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

uint32_t NetMemNode::remaining() const {
    uint32_t capacity = m_bytes->getCapacity();
    uint32_t toEnd = m_readOffset <= capacity ? capacity - m_readOffset : 0;
    return m_usedSize < toEnd ? m_usedSize : toEnd;
}

const uint8_t* NetMemNode::take(uint32_t n) {
    if (!m_valid || n > remaining()) {
        m_valid = false;
        return nullptr;
    }
    const uint8_t* at = m_bytes->getData() + m_readOffset;
    m_readOffset += n;
    m_usedSize -= n;
    return at;
}

bool NetMemNode::skip(uint32_t n) {
    return take(n) != nullptr;
}

uint8_t NetMemNode::readU8() {
    const uint8_t* p = take(1);
    return p ? p[0] : 0;
}

uint16_t NetMemNode::readU16() {
    const uint8_t* p = take(2);
    return p ? readU16LE(p) : 0;
}

uint32_t NetMemNode::readU32() {
    const uint8_t* p = take(4);
    return p ? readU32LE(p) : 0;
}

uint64_t NetMemNode::readU64() {
    const uint8_t* p = take(8);
    return p ? readU64LE(p) : 0;
}

bool NetMemNode::readBytes(void* destination, uint32_t n) {
    const uint8_t* p = take(n);
    if (p == nullptr) {
        return false;
    }
    if (n > 0) {
        std::memcpy(destination, p, n);
    }
    return true;
}

}  // namespace qv
