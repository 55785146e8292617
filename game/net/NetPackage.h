// One message of the game protocol: a header and a little-endian body in a
// packet buffer view.
//
// Client to server: a 12-byte header (u16 total length, mark 2, reserved,
// u16 type, u32 role id, reserved2, flag), then the body. Server to client:
// a 5-byte header (u16 total length, u16 type, flag), then the body. Strings
// are a u16 byte count, the bytes, and one trailer byte (0x45 when we write).
//
// Readers are bounded by the packet: the first read past its end returns 0
// (or an empty string) and leaves the packet invalid; a decoder reads its
// fields and checks isValid() once at the end. A count from the wire is
// checked with hasRoomFor() before anything is allocated or looped over.
// The encoder refuses a packet that would not fit the 16-bit length field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/quorvelsoft/net/NetMemNode.h"

namespace qv {
class NetWork;
}  // namespace qv

namespace quorvel {

class UnitId;

class NetPackage {
public:
    static constexpr uint32_t kClientHeaderSize = 12;
    static constexpr uint32_t kServerHeaderSize = 5;
    static constexpr uint32_t kMaxLength = 65535;
    static constexpr uint8_t kStringTrailer = 0x45;

    NetPackage() = default;
    virtual ~NetPackage();

    static NetPackage* create();
    static NetPackage* createWithSize(uint32_t size);
    // Takes over the view's reference; null when view is null.
    static NetPackage* fromReceived(qv::NetMemNode* view);
    // A new packet over the same bytes. Mode 2: a fresh reader of the body;
    // 1: writing after the header; 0: positions as in the source; other: an
    // empty view at the start. Null when the source has no view.
    static NetPackage* cloneForReading(const NetPackage* packet, int mode);
    // Makes this package what cloneForReading(packet, 2) returns, but over
    // the packet's own view instead of a new one, so nothing is allocated:
    // the listeners' reader during a dispatch. The view's reading position
    // moves with this reader; the caller keeps it with saveReadState() and
    // puts it back. False (nothing changed) when the packet has no view.
    bool readBodyOf(const NetPackage* packet);
    // The length function given to the transport: the u16 at offset 0.
    static uint32_t readPacketLength(const uint8_t* header);

    void copyHeaderFrom(const NetPackage* other);
    // Inline: once per message sent, and its typed stores leave the
    // package's fields in registers for what comes next.
    void writeHeader() {
        syncNode();
        if (m_node == nullptr || m_node->getUsedSize() < kClientHeaderSize) {
            m_encodeFailed = true;
            return;
        }
        // The header's 12 bytes are already reserved at the front: stored in
        // place, positions untouched, as two little-endian words.
        const uint16_t provisional = uint16_t(m_node->getUsedSize() - kClientHeaderSize);  // writeToNetwork sets the total
        const uint64_t low = uint64_t(provisional) | (uint64_t(m_mark) << 16) | (uint64_t(m_reserved) << 24) |
                             (uint64_t(m_type) << 32) | (uint64_t(m_roleId & 0xFFFFu) << 48);
        const uint32_t high = (m_roleId >> 16) | (uint32_t(m_reserved2) << 16) | (uint32_t(m_flag) << 24);
        uint8_t* h = m_node->getDataAt(0);
        qv::storeU64LE(low, h);
        qv::storeU32LE(high, h + 8);
    }
    // Stamps the header and queues the view; false (nothing queued) when the
    // packet cannot be encoded.
    bool writeToNetwork(qv::NetWork* network);

    // Inline: an encoder makes one of these calls per field. Inside the
    // write window a field is one check and one typed store, which leaves
    // the cursor in a register for the next field; anything else goes
    // through the view.
    void writeByte(uint8_t value) { writeWord<uint8_t, qv::storeU8>(value); }
    void writeShort(uint16_t value) { writeWord<uint16_t, qv::storeU16LE>(value); }
    void writeInt(uint32_t value) { writeWord<uint32_t, qv::storeU32LE>(value); }
    void writeLong(uint64_t value) { writeWord<uint64_t, qv::storeU64LE>(value); }
    // A text longer than the u16 count allows is refused and the packet
    // marked unencodable.
    void writeString(const std::string& text) {
        const size_t n = text.size();
        uint8_t* at = m_writeAt;
        if (n <= 0xFFFF && n + 3 <= size_t(m_writeEnd - at)) {
            // Count, bytes and trailer in one reservation.
            m_writeAt = at + n + 3;
            qv::storeU16LE(uint16_t(n), at);
            qv::storeBytes(text.data(), n, at + 2);
            qv::storeU8(kStringTrailer, at + n + 2);
            return;
        }
        writeStringOutsideWindow(text);
    }
    // Inline: a decoder makes one of these calls per field.
    uint8_t readByte() { return readWord<uint8_t, readU8At>(); }
    uint16_t readShort() { return readWord<uint16_t, qv::readU16LE>(); }
    uint32_t readInt() { return readWord<uint32_t, qv::readU32LE>(); }
    uint64_t readLong() { return readWord<uint64_t, qv::readU64LE>(); }
    std::string readString();
    // Eight raw bytes of a unit id; false (out untouched) on a short packet.
    bool readUnitIdBytes(uint8_t out[8]);
    // A new unit id from the next 8 bytes, owned by the caller; null (and
    // the packet invalid) on a short packet.
    UnitId* readUnitId();

    // True while every read so far stayed inside the packet.
    bool isValid() const { return m_node != nullptr && m_node->isValid(); }
    // Bytes the readers may still take.
    uint32_t remaining() const {
        syncNode();
        return m_node != nullptr && m_node->isValid() ? m_node->remaining() : 0;
    }
    // False, and the packet invalid, when count items of at least bytesEach
    // bytes cannot be in what is left.
    bool hasRoomFor(uint64_t count, uint32_t bytesEach);
    // Marks the packet invalid: a decoder refusing a value it cannot hold.
    void invalidate();
    // False when a write was refused or the total exceeds kMaxLength.
    bool canEncode() const;

    // Whoever gets the view may change it behind the package's back, so the
    // package's windows close (the write window for good).
    virtual qv::NetMemNode* getNode() const {
        closeWindows();
        return m_node;
    }
    virtual void setNode(qv::NetMemNode* node);
    // Plain inline fields: a sender sets several per message.
    uint16_t getLength() const { return m_length; }
    void setLength(uint16_t v) { m_length = v; }
    uint8_t getMark() const { return m_mark; }
    void setMark(uint8_t v) { m_mark = v; }
    uint8_t getReserved() const { return m_reserved; }
    void setReserved(uint8_t v) { m_reserved = v; }
    uint16_t getType() const { return m_type; }
    void setType(uint16_t v) { m_type = v; }
    uint32_t getRoleId() const { return m_roleId; }
    void setRoleId(uint32_t v) { m_roleId = v; }
    uint8_t getReserved2() const { return m_reserved2; }
    void setReserved2(uint8_t v) { m_reserved2 = v; }
    uint8_t getFlag() const { return m_flag; }
    void setFlag(uint8_t v) { m_flag = v; }

    NetPackage(const NetPackage&) = delete;
    NetPackage& operator=(const NetPackage&) = delete;

    // A package made by create or createWithSize lives in its packet's
    // allocation (one allocation per message), one made by cloneForReading in
    // its view's; every other one is allocated alone. A few bytes in front of
    // each say which, so delete frees the right block.
    static void* operator new(size_t size);
    static void operator delete(void* package);

private:
    void parseReceivedHeader();
    void writeStringOutsideWindow(const std::string& text);
    void writeStringGrowing(const std::string& text);
    // Space for length (> 0) bytes; null, and the packet unencodable, when
    // the store cannot grow. Inside the window that is two pointers in the
    // package compared and one moved: no load or store through the view and
    // its store, which a byte stored through uint8_t* would force again for
    // every field.
    uint8_t* reserve(uint32_t length) {
        uint8_t* at = m_writeAt;
        if (length <= size_t(m_writeEnd - at)) {
            m_writeAt = at + length;
            return at;
        }
        return reserveOutsideWindow(length);
    }
    uint8_t* reserveOutsideWindow(uint32_t length);
    template <typename T, void (*Store)(T, uint8_t*)>
    void writeWord(T value) {
        uint8_t* at = m_writeAt;
        if (sizeof(T) <= size_t(m_writeEnd - at)) {
            m_writeAt = at + sizeof(T);
            Store(value, at);
            return;
        }
        if (uint8_t* outside = reserveOutsideWindow(sizeof(T))) {
            Store(value, outside);
        }
    }

    // The write window is the view's free bytes, [write offset, capacity),
    // open while the package alone can reach its view (made by createWithSize
    // and never handed out), so nothing else can move the view's positions or
    // grow its store. Bytes written in it are counted into the view's write
    // offset and used size only when something looks at the view: every
    // member but the writers flushes first. Used size never passes the write
    // offset meanwhile, so the window's check is the view's own.
    void openWriteWindow();
    void flushWrites() const {
        if (m_writeAt != m_flushedAt) {
            flushWritesToNode();
        }
    }
    void flushWritesToNode() const {
        if (m_writeAt != nullptr && m_node != nullptr) {
            m_node->noteWritten(uint32_t(m_writeAt - m_flushedAt));
        }
        m_flushedAt = m_writeAt;
    }
    // For good: done when the view is handed out or shared.
    void closeWriteWindow() const {
        if (m_windowAllowed || m_writeAt != nullptr) {
            closeOpenWriteWindow();
        }
    }
    void closeOpenWriteWindow() const;
    void zeroUnwrittenTail() const {
        if (m_tailUnzeroed) {
            std::memset(m_writeAt, 0, size_t(m_writeEnd - m_writeAt));
            m_tailUnzeroed = false;
        }
    }

    // The read window is the bytes the view's readers may take, [read
    // offset, read offset + remaining()), opened by the members that make a
    // fresh reader (fromReceived, cloneForReading, readBodyOf) and closed by
    // anything that could change what is left: handing out or sharing the
    // view, a write, an invalidation. Bytes read in it are counted into the
    // view's read offset and used size when something looks at the view. A
    // read the window cannot serve goes to the view's own bounded reader
    // (after the window closes), so a short read still reads nothing and
    // leaves the packet invalid for good.
    void openReadWindow();
    void flushReads() const {
        if (m_readAt != m_readFlushedAt) {
            flushReadsToNode();
        }
    }
    void flushReadsToNode() const;
    void closeReadWindow() const;
    // Syncs the view and closes the read window, before the view's own reader.
    void leaveReadWindow();
    uint64_t readOutsideWindow(uint32_t width);
    static uint8_t readU8At(const uint8_t* at) { return at[0]; }
    // One field of sizeof(T) bytes: from the read window when it holds them,
    // else through the view's own bounded reader.
    template <typename T, T (*Decode)(const uint8_t*)>
    T readWord() {
        const uint8_t* at = m_readAt;
        if (size_t(m_readEnd - at) >= sizeof(T)) {
            m_readAt = at + sizeof(T);
            return Decode(at);
        }
        return T(readOutsideWindow(sizeof(T)));
    }
    // The view as the package's reads and writes so far left it.
    void syncNode() const {
        flushWrites();
        flushReads();
    }
    void closeWindows() const {
        closeWriteWindow();
        if (m_readAt != nullptr) {
            closeReadWindow();
        }
    }

    qv::NetMemNode* m_node = nullptr;
    uint16_t m_length = 0;
    uint8_t m_mark = 0;
    uint8_t m_reserved = 0;
    uint16_t m_type = 0;
    uint32_t m_roleId = 0;
    uint8_t m_reserved2 = 0;
    uint8_t m_flag = 0;
    bool m_encodeFailed = false;
    enum class Placement : uint8_t { kAlone, kInStore, kInView };
    Placement m_placement = Placement::kAlone;
    mutable bool m_windowAllowed = false;
    // The window's bytes still hold whatever the memory held: a new package's
    // store is not zero-filled, since most of it is written anyway. They are
    // zeroed when the window closes or before the store grows, so every other
    // reader, and a grown store, sees zeroes past what was written.
    mutable bool m_tailUnzeroed = false;
    mutable uint8_t* m_writeAt = nullptr;
    mutable uint8_t* m_writeEnd = nullptr;
    mutable uint8_t* m_flushedAt = nullptr;  // m_writeAt as of the view's write offset
    mutable const uint8_t* m_readAt = nullptr;
    mutable const uint8_t* m_readEnd = nullptr;
    mutable const uint8_t* m_readFlushedAt = nullptr;  // m_readAt as of the view's read offset
};

}  // namespace quorvel
