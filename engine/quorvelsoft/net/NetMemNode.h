// A view of a packet byte store: write offset, used size and read position.
//
// Writers reserve space and store values at the returned place; the store
// grows when a reservation does not fit. Readers are bounded: a read that
// asks for more than the bytes left (the used size, never past the store)
// reads nothing, returns 0 and leaves the view invalid for good, so a chain
// of reads stops safely and the caller checks isValid() once at the end.
// Several views may share one store (a received packet read by many
// listeners without copying).
#pragma once

#include <cstddef>
#include <cstdint>

#include <cstring>
#include <new>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNodeBytes.h"
#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

class NetMemNode : public RefeCountObject {
public:
    // A view with its own new zeroed store; null when the store cannot be made.
    static NetMemNode* create(uint32_t size);
    // A view of a new store holding a copy of the bytes, all of them to read;
    // null when the store cannot be made.
    static NetMemNode* createCopy(const uint8_t* bytes, uint32_t length);
    // A view of an existing store (retained); null when store is null.
    static NetMemNode* createShared(NetMemNodeBytes* store);
    // As create, with room bytes of raw space (16-byte aligned) at *roomAt
    // inside the same allocation: the object that owns the packet can live
    // there. The space lasts until the store's last release, so its user
    // holds a reference of its own to getMemNodeBytes().
    // The store's bytes are not zero-filled: the owner zeroes what it does
    // not write before anything else can see the view or the store.
    // Inline: a package is made this way for every message sent.
    static NetMemNode* createWithRoom(uint32_t size, size_t room, void** roomAt) {
        return createWithStore(size, nullptr, room, roomAt, false);
    }
    // As createShared, with room bytes of raw space (16-byte aligned) at
    // *roomAt inside the view's own allocation, lasting until the view's last
    // release: a reading copy's package lives there.
    static NetMemNode* createSharedWithRoom(NetMemNodeBytes* store, size_t room, void** roomAt);
    // For the owner of the room of createWithRoom that holds this view's
    // only reference and the store's only other one (the count made 2 by
    // that owner): destroys the view and leaves the store to the owner's
    // single reference, without the two atomic read-modify-writes of two
    // releases. False, nothing done, while anyone else holds either.
    bool releaseAsSoleOwner() {
        if (!m_sharesBlock || getOwnedCount() != 1 || m_bytes->getOwnedCount() != 2) {
            return false;
        }
        NetMemNodeBytes* store = m_bytes;
        // The view lives inside the store's allocation: no operator delete.
        // It was made there as a NetMemNode, so the destructor needs no
        // virtual call.
        this->NetMemNode::~NetMemNode();
        store->setOwnedCount(1);
        return true;
    }

    ~NetMemNode() override {
        if (!m_sharesBlock) {
            m_bytes->release();
        }
    }

    virtual NetMemNodeBytes* getMemNodeBytes() const { return m_bytes; }
    virtual uint32_t getUsedSize() const { return m_usedSize; }
    virtual void setUsedSize(uint32_t size) { m_usedSize = size; }
    virtual uint8_t* getCurReadPoint() const;
    // A point outside the store makes the view invalid instead.
    virtual void setCurReadPoint(const uint8_t* point);
    virtual void* getUserPoint() const { return m_userPoint; }
    virtual void setUserPoint(void* point) { m_userPoint = point; }

    uint8_t* getDataAt(uint32_t offset) const { return m_bytes->getData() + offset; }
    uint32_t getCapacity() const { return m_bytes->getCapacity(); }

    uint32_t getWriteOffset() const { return m_writeOffset; }
    // An offset past the capacity first grows the store (to twice its size, or
    // to the offset when that is larger).
    void setWriteOffset(uint32_t offset);

    // True when reserve(length) needs no growth of the store. Both the used
    // size and the write offset must fit: a header is written at the front
    // while the used size counts the whole packet.
    bool fitsWithoutGrowing(uint32_t length) const {
        const uint32_t top = m_usedSize > m_writeOffset ? m_usedSize : m_writeOffset;
        return uint64_t(top) + length <= m_bytes->getCapacity();
    }

    // Space for length more bytes at the write offset; null (and the view
    // invalid) when the store cannot grow. Inline while the bytes fit: an
    // encoder reserves once per field.
    uint8_t* reserve(uint32_t length) {
        if (!fitsWithoutGrowing(length)) {
            return reserveGrowing(length);
        }
        uint8_t* at = m_bytes->getData() + m_writeOffset;
        m_usedSize += length;
        m_writeOffset += length;
        return at;
    }

    // For a writer that keeps its own cursor over this view's free bytes
    // (checked against the capacity by that writer): counts length bytes
    // written at the write offset, as reserve does.
    void noteWritten(uint32_t length) {
        m_usedSize += length;
        m_writeOffset += length;
    }

    // For a reader that keeps its own cursor over this view's readable bytes
    // (checked against remaining() by that reader): counts length bytes read.
    void noteRead(uint32_t length) {
        m_readOffset += length;
        m_usedSize -= length;
    }

    // Read position as an offset from the start of the store.
    uint32_t getReadOffset() const { return m_readOffset; }
    void setReadOffset(uint32_t offset);

    // Bytes the readers may still take (bounded by the store's end).
    uint32_t remaining() const {
        uint32_t capacity = m_bytes->getCapacity();
        uint32_t toEnd = m_readOffset <= capacity ? capacity - m_readOffset : 0;
        return m_usedSize < toEnd ? m_usedSize : toEnd;
    }

    // The readers are inline: a decoder calls them once per field.
    bool skip(uint32_t n) { return take(n) != nullptr; }
    uint8_t readU8() {
        const uint8_t* p = take(1);
        return p ? p[0] : 0;
    }
    uint16_t readU16() {
        const uint8_t* p = take(2);
        return p ? readU16LE(p) : 0;
    }
    uint32_t readU32() {
        const uint8_t* p = take(4);
        return p ? readU32LE(p) : 0;
    }
    uint64_t readU64() {
        const uint8_t* p = take(8);
        return p ? readU64LE(p) : 0;
    }
    // A u16 count and that many bytes followed by one more (a string and its
    // trailer): the bytes, or null (view invalid) when the count or the bytes
    // and trailer are not all there; the count is taken either way.
    const uint8_t* takeCounted(uint16_t* count) {
        const uint8_t* p = take(2);
        if (p == nullptr) {
            return nullptr;
        }
        const uint16_t n = readU16LE(p);
        const uint8_t* bytes = take(uint32_t(n) + 1);
        *count = n;
        return bytes;
    }
    // On a short read copies nothing (destination left as it was).
    bool readBytes(void* destination, uint32_t n) {
        const uint8_t* p = take(n);
        if (p == nullptr) {
            return false;
        }
        if (n > 0) {
            std::memcpy(destination, p, n);
        }
        return true;
    }

    // The reading position of a view, to be put back after the view was
    // lent to other readers.
    struct ReadState {
        uint32_t readOffset;
        uint32_t writeOffset;
        uint32_t usedSize;
        bool valid;
    };
    ReadState saveReadState() const { return ReadState{m_readOffset, m_writeOffset, m_usedSize, m_valid}; }
    void restoreReadState(const ReadState& state) {
        m_readOffset = state.readOffset;
        m_writeOffset = state.writeOffset;
        m_usedSize = state.usedSize;
        m_valid = state.valid;
    }
    // A fresh bounded reader of the bytes after the header (clamped to the
    // store): read position at the header, the rest of the store to read,
    // valid again.
    void rewindToBody();

    bool isValid() const { return m_valid; }
    void invalidate() { m_valid = false; }

    uint8_t getWholePacket() const { return m_wholePacket; }
    void setWholePacket(uint8_t v) { m_wholePacket = v; }
    uint8_t getLastPiece() const { return m_lastPiece; }
    void setLastPiece(uint8_t v) { m_lastPiece = v; }
    int16_t getPieceIndex() const { return m_pieceIndex; }
    void setPieceIndex(int16_t v) { m_pieceIndex = v; }
    int16_t getHeaderLength() const { return m_headerLength; }
    void setHeaderLength(int16_t v) { m_headerLength = v; }

    // A view made by create or createCopy shares one allocation with its
    // store; every other view is allocated alone. A few bytes in front of
    // each view say which, so the last release frees the right block.
    static void* operator new(size_t size);
    static void operator delete(void* view);

private:
    // In front of every view: whether it lives inside its store's
    // allocation, and that store. 16 bytes keep the view aligned as operator
    // new would.
    struct ViewPrefix {
        NetMemNodeBytes* store;  // null: the view was allocated alone
        void* pad;
    };
    // The space of a view and its prefix in front of its store's bytes.
    static constexpr size_t viewRoom() { return (sizeof(ViewPrefix) + sizeof(NetMemNode) + 15) & ~size_t(15); }

    explicit NetMemNode(NetMemNodeBytes* store) : m_bytes(store) { m_bytes->retain(); }
    // A view placed inside its store's allocation, holding the store's
    // first reference.
    NetMemNode(NetMemNodeBytes* store, bool sharesBlock) : m_bytes(store), m_sharesBlock(sharesBlock) {}
    static NetMemNode* createWithStore(uint32_t size, const uint8_t* bytes, size_t extra = 0,
                                       void** extraAt = nullptr, bool fill = true) {
        void* room = nullptr;
        NetMemNodeBytes* store = NetMemNodeBytes::createWithRoom(size, bytes, viewRoom() + extra, &room, fill);
        if (store == nullptr) {
            return nullptr;
        }
        if (extraAt != nullptr) {
            *extraAt = static_cast<uint8_t*>(room) + viewRoom();
        }
        static_cast<ViewPrefix*>(room)->store = store;
        // The view takes over the store's first reference; its destructor
        // leaves it to operator delete.
        return ::new (static_cast<uint8_t*>(room) + sizeof(ViewPrefix)) NetMemNode(store, true);
    }
    uint8_t* reserveGrowing(uint32_t length);
    // The next n bytes to read, or null (view invalid) when they are not there.
    const uint8_t* take(uint32_t n) {
        if (!m_valid || n > remaining()) {
            m_valid = false;
            return nullptr;
        }
        const uint8_t* at = m_bytes->getData() + m_readOffset;
        m_readOffset += n;
        m_usedSize -= n;
        return at;
    }

    uint8_t m_wholePacket = 1;
    uint8_t m_lastPiece = 1;
    int16_t m_pieceIndex = 0;
    int16_t m_headerLength = 0;
    uint32_t m_writeOffset = 0;
    NetMemNodeBytes* m_bytes = nullptr;
    uint32_t m_usedSize = 0;
    // An offset rather than a pointer: another view may grow the shared store.
    uint32_t m_readOffset = 0;
    void* m_userPoint = nullptr;
    bool m_valid = true;
    bool m_sharesBlock = false;  // lives inside its store's allocation
};

}  // namespace qv
