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

#include <cstdint>

#include "engine/quorvelsoft/net/RefeCountObject.h"

namespace qv {

class NetMemNodeBytes;

class NetMemNode : public RefeCountObject {
public:
    // A view with its own new zeroed store; null when the store cannot be made.
    static NetMemNode* create(uint32_t size);
    // A view of an existing store (retained); null when store is null.
    static NetMemNode* createShared(NetMemNodeBytes* store);

    ~NetMemNode() override;

    virtual NetMemNodeBytes* getMemNodeBytes() const { return m_bytes; }
    virtual uint32_t getUsedSize() const { return m_usedSize; }
    virtual void setUsedSize(uint32_t size) { m_usedSize = size; }
    virtual uint8_t* getCurReadPoint() const;
    // A point outside the store makes the view invalid instead.
    virtual void setCurReadPoint(const uint8_t* point);
    virtual void* getUserPoint() const { return m_userPoint; }
    virtual void setUserPoint(void* point) { m_userPoint = point; }

    uint8_t* getDataAt(uint32_t offset) const;
    uint32_t getCapacity() const;

    uint32_t getWriteOffset() const { return m_writeOffset; }
    // An offset past the capacity first grows the store (to twice its size, or
    // to the offset when that is larger).
    void setWriteOffset(uint32_t offset);

    // Space for length more bytes at the write offset; null (and the view
    // invalid) when the store cannot grow.
    uint8_t* reserve(uint32_t length);

    // Read position as an offset from the start of the store.
    uint32_t getReadOffset() const { return m_readOffset; }
    void setReadOffset(uint32_t offset);

    // Bytes the readers may still take (bounded by the store's end).
    uint32_t remaining() const;

    bool skip(uint32_t n);
    uint8_t readU8();
    uint16_t readU16();
    uint32_t readU32();
    uint64_t readU64();
    // On a short read copies nothing (destination left as it was).
    bool readBytes(void* destination, uint32_t n);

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

private:
    explicit NetMemNode(NetMemNodeBytes* store);
    // The next n bytes to read, or null (view invalid) when they are not there.
    const uint8_t* take(uint32_t n);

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
};

}  // namespace qv
