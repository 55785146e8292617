// Packet encode/decode cost beside a bare bounded little-endian reader and
// writer doing the same fields (the ratio is the packet classes' overhead),
// the request senders of the move (0x9004) and skill (0x9100) messages beside
// a bare writer of the same frame, and loopback throughput of the transport
// for 12-byte and 4 KiB packets. Where FlatBuffers is installed, the decode
// is also set beside its verify-and-read of the same fields.
#include <benchmark/benchmark.h>

#include "bench/BenchAllocationCounter.h"
#include "bench/BenchRatioReporter.h"

#if defined(QV_HAVE_FLATBUFFERS)
#include <flatbuffers/flatbuffers.h>
#endif

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/quorvelsoft/net/NetByteOrder.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"

namespace {

// The fields of a typical request/reply (0x1048-like).
const std::string kUser = "player_0042";
const std::string kSign = "0123456789abcdef0123456789abcdef";
const std::string kDevice = "device-identifier-0123456789";
// Fixed field values shared by all encoders and decoders here, so that each side of a ratio
// handles the same bytes.
constexpr uint32_t kServerNumber = 3;
constexpr uint32_t kServerId = 1027;
constexpr uint64_t kLoginTime = 0x0000018C2F3A4B5Cull;
constexpr uint16_t kChannel = 1170;

// ---- bare baseline -------------------------------------------------------

struct BareWriter {
    // The next byte to write; end is one past the last byte of the caller's buffer, which the
    // writer does not own.
    uint8_t* p;
    uint8_t* end;
    bool ok = true;
    // Writes a field whole or not at all. Once a field does not fit, ok stays false for good, so
    // callers can write everything and check once at the end.
    void put(const void* v, size_t n) {
        if (size_t(end - p) < n) {
            ok = false;
            return;
        }
        std::memcpy(p, v, n);  // little-endian host
        p += n;
    }
    void u8(uint8_t v) { put(&v, 1); }
    void u16(uint16_t v) { put(&v, 2); }
    void u32(uint32_t v) { put(&v, 4); }
    void u64(uint64_t v) { put(&v, 8); }
    // A 16-bit length, the characters, then one closing byte 0x45. "player_0042" becomes 0B 00, 11
    // characters and 45: 14 bytes. The length is cut to 16 bits, so a string must stay below 65536
    // characters.
    void str(const std::string& s) {
        u16(uint16_t(s.size()));
        put(s.data(), s.size());
        u8(0x45);
    }
};

// Reads fields from a borrowed range. The first read that runs past the end clears ok, and from
// then on each read returns 0 or an empty string without moving, so one check after the last field
// is enough.
struct BareReader {
    const uint8_t* p;
    const uint8_t* end;
    bool ok = true;
    bool take(void* out, size_t n) {
        if (!ok || size_t(end - p) < n) {
            ok = false;
            return false;
        }
        std::memcpy(out, p, n);
        p += n;
        return true;
    }
    uint8_t u8() { uint8_t v = 0; take(&v, 1); return v; }
    uint16_t u16() { uint16_t v = 0; take(&v, 2); return v; }
    uint32_t u32() { uint32_t v = 0; take(&v, 4); return v; }
    uint64_t u64() { uint64_t v = 0; take(&v, 8); return v; }
    std::string str() {
        uint16_t n = u16();
        // One byte more than the length is required, for the closing byte that the writer adds. It
        // is stepped over below without being compared.
        if (!ok || size_t(end - p) < size_t(n) + 1) {
            ok = false;
            return std::string();
        }
        std::string s(reinterpret_cast<const char*>(p), n);
        p += n + 1;
        return s;
    }
};

// The login body both directions carry.
void writeBody(BareWriter& w) {
    // The field order here is a contract with encodePacket and readFields: a field changed in one
    // must be changed in all three. The three strings take 14 + 35 + 31 bytes and the numbers 28,
    // so the body is 108 bytes.
    w.str(kUser);
    w.u32(kServerNumber);
    w.u32(kServerId);
    w.u8(0);
    w.u8(1);
    w.u64(kLoginTime);
    w.str(kSign);
    w.u32(1);
    w.u16(kChannel);
    w.u32(9);
    w.str(kDevice);
}

// Writes a 12-byte request header and the body, 120 bytes in all, and returns that size, or 0 if
// the buffer was too small. Mark 2, type 0x1048 and role 7 are the values BM_Encode_NetPackage
// sets on its packet.
size_t bareEncode(uint8_t* buf, size_t cap) {
    BareWriter w{buf, buf + cap};
    w.u16(0);
    w.u8(2);
    w.u8(0);
    w.u16(0x1048);
    w.u32(7);
    w.u8(0);
    w.u8(0);
    writeBody(w);
    size_t total = size_t(w.p - buf);
    // The length is known only now, so it replaces the 0 written first. It counts the header and
    // itself: 120 is stored as 78 00.
    qv::writeU16LE(uint16_t(total), buf);
    return w.ok ? total : 0;
}

// The same values in the same order as writeBody, through the packet class.
void encodePacket(quorvel::NetPackage* p) {
    p->writeString(kUser);
    p->writeInt(kServerNumber);
    p->writeInt(kServerId);
    p->writeByte(0);
    p->writeByte(1);
    p->writeLong(kLoginTime);
    p->writeString(kSign);
    p->writeInt(1);
    p->writeShort(kChannel);
    p->writeInt(9);
    p->writeString(kDevice);
}

// A received packet: 5-byte server header and the same body.
std::vector<uint8_t> receivedBytes() {
    // Builds a received packet of 5 + 108 = 113 bytes. The decoders must skip exactly these 5
    // header bytes, either by reading them or by setting a header length of 5.
    uint8_t buf[512];
    BareWriter w{buf, buf + sizeof(buf)};
    w.u16(0);
    w.u16(0x1049);
    w.u8(0);
    writeBody(w);
    size_t total = size_t(w.p - buf);
    qv::writeU16LE(uint16_t(total), buf);
    return std::vector<uint8_t>(buf, buf + total);
}

void BM_Encode_Bare(benchmark::State& state) {
    // One stack buffer serves all iterations, so this side measures only the writing of the
    // fields, with no packet object to create or delete.
    uint8_t buf[512];
    for (auto _ : state) {
        size_t n = bareEncode(buf, sizeof(buf));
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Encode_Bare);

// Heap allocations per packet of the last run of BM_Encode_NetPackage.
double g_encodeAllocations = -1;

void BM_Encode_NetPackage(benchmark::State& state) {
    // The counter is read before the loop and again after it; the difference divided by the
    // iterations gives the allocations per packet.
    const unsigned long allocationsBefore = g_allocations.load();
    for (auto _ : state) {
        quorvel::NetPackage* p = quorvel::NetPackage::create();
        encodePacket(p);
        // The body is already written when the header values are set, and writeHeader then puts
        // them into the packet.
        p->setType(0x1048);
        p->setMark(2);
        p->setRoleId(7);
        p->writeHeader();
        // The length goes into the first two bytes last of all, when the used size covers header
        // and body.
        qv::writeU16LE(uint16_t(p->getNode()->getUsedSize()), p->getNode()->getDataAt(0));
        benchmark::DoNotOptimize(p->getNode()->getDataAt(0));
        // Creation and deletion are both inside the timed loop, so the object's whole life counts
        // as encoding cost.
        delete p;
    }
    const double perPacket = double(g_allocations.load() - allocationsBefore) / double(state.iterations());
    state.counters["allocations"] = perPacket;
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the value. It stays at -1 if the benchmark did not run, and main then prints no
    // allocation line.
    g_encodeAllocations = perPacket;
}
BENCHMARK(BM_Encode_NetPackage);

// ---- request senders ------------------------------------------------------
//
// The whole sender: fields, header stamp and the hand-off to the socket
// controller, which queues the packet while there is no link. The queue is
// emptied (untimed) every kSenderBatch packets by renewing the controller.

constexpr int kSenderBatch = 4096;

// Times send() alone while a controller made here collects the packets. Renewing the controller
// keeps the queue at no more than 4096 packets: over 10000 iterations it is renewed after 4096 and
// 8192, and the last 1808 packets go with the final delete.
template <class Send>
void runSender(benchmark::State& state, Send send) {
    auto* controller = new quorvel::SocketController();
    int queued = 0;
    for (auto _ : state) {
        send();
        if (++queued == kSenderBatch) {
            // Deleting thousands of packets would otherwise be charged to the one iteration that
            // fills the batch.
            state.PauseTiming();
            // The old controller goes before the new one is built, so this function never has two
            // alive at once.
            delete controller;  // deletes the queued packets
            controller = new quorvel::SocketController();
            queued = 0;
            state.ResumeTiming();
        }
    }
    delete controller;
}

void BM_Send_Move(benchmark::State& state) {
    // Captured by reference, so the position changes from packet to packet and does not become a
    // constant the compiler can fold.
    float x = 1000.0f;
    runSender(state, [&] {
        x = x < 60000.0f ? x + 1.0f : 1000.0f;  // stays a cell number that fits 16 bits
        quorvel::SendHandler::sendMove(x, 2000.0f, 3);
    });
}
BENCHMARK(BM_Send_Move);

void BM_Send_UseSkill(benchmark::State& state) {
    uint16_t skill = 0;
    // The id starts at 1 and wraps from 65535 to 0, as 16-bit arithmetic does.
    runSender(state, [&] { quorvel::SendHandler::sendUseSkill(++skill, 31, 62, 4, 0, 9, 2); });
}
BENCHMARK(BM_Send_UseSkill);

// The 12-byte header of bareEncode with a chosen type and flag, followed by the fields that body
// writes. Returns the frame size, or 0 if it did not fit. A move has 5 body bytes and makes 17; a
// skill has 11 and makes 23, both well within the callers' 64.
size_t bareFrame(uint8_t* buf, size_t cap, uint16_t type, uint8_t flag, void (*body)(BareWriter&)) {
    BareWriter w{buf, buf + cap};
    w.u16(0);
    w.u8(2);
    w.u8(0);
    w.u16(type);
    w.u32(7);
    w.u8(0);
    w.u8(flag);
    body(w);
    size_t total = size_t(w.p - buf);
    qv::writeU16LE(uint16_t(total), buf);
    return w.ok ? total : 0;
}

void BM_Send_Move_Bare(benchmark::State& state) {
    uint8_t buf[64];
    // Static because body is a plain function pointer: only a lambda without captures converts to
    // one, and such a lambda can still use a static variable. The value therefore carries on from
    // one run to the next.
    static float x = 1000.0f;
    for (auto _ : state) {
        x = x < 60000.0f ? x + 1.0f : 1000.0f;  // stays a cell number that fits 16 bits
        size_t n = bareFrame(buf, sizeof(buf), 0x9004, 0, [](BareWriter& w) {
            // The division turns the position into a cell and the cast drops the fraction: 1000 /
            // 32 = 31.25 gives 31, and 2000 / 32 = 62.5 gives 62.
            w.u16(uint16_t(x / 32.0f));
            w.u16(uint16_t(2000.0f / 32.0f));
            w.u8(3);
        });
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Send_Move_Bare);

void BM_Send_UseSkill_Bare(benchmark::State& state) {
    uint8_t buf[64];
    static uint16_t skill = 0;
    for (auto _ : state) {
        ++skill;
        // Of the seven values given to sendUseSkill in the benchmark above, six are body fields
        // here and the last one, 2, is the flag in the header.
        size_t n = bareFrame(buf, sizeof(buf), 0x9100, 2, [](BareWriter& w) {
            w.u16(skill);
            w.u16(31);
            w.u16(62);
            w.u8(4);
            w.u16(0);
            w.u16(9);
        });
        benchmark::DoNotOptimize(n);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Send_UseSkill_Bare);

// Works with any reader that has these five methods, so all packet decoders run the same sequence,
// in the order of writeBody. The sum has no meaning; it only uses every value so that the compiler
// cannot drop a read. Each string is built as a std::string whichever reader is used.
template <class Read>
uint64_t readFields(Read& r) {
    uint64_t sum = 0;
    sum += r.str().size();
    sum += r.u32();
    sum += r.u32();
    sum += r.u8();
    sum += r.u8();
    sum += r.u64();
    sum += r.str().size();
    sum += r.u32();
    sum += r.u16();
    sum += r.u32();
    sum += r.str().size();
    return sum;
}

// Gives a NetPackage the method names readFields expects. It borrows the packet and must not
// outlive it.
struct PackageReader {
    quorvel::NetPackage* p;
    std::string str() { return p->readString(); }
    uint8_t u8() { return p->readByte(); }
    uint16_t u16() { return p->readShort(); }
    uint32_t u32() { return p->readInt(); }
    uint64_t u64() { return p->readLong(); }
};

void BM_Decode_Bare(benchmark::State& state) {
    std::vector<uint8_t> bytes = receivedBytes();
    for (auto _ : state) {
        BareReader r{bytes.data(), bytes.data() + bytes.size()};
        // These three reads consume the 5-byte header, so that readFields starts at the body.
        r.u16();
        r.u16();
        r.u8();
        uint64_t sum = readFields(r);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(r.ok);
    }
}
BENCHMARK(BM_Decode_Bare);

// The listener path as a dispatch runs it: a reader over the received
// packet's own view (no copy), its fields, and the validity check.
void BM_Decode_NetPackage(benchmark::State& state) {
    std::vector<uint8_t> bytes = receivedBytes();
    quorvel::NetPackage* received = quorvel::NetPackage::fromReceived(
        qv::NetMemNode::createCopy(bytes.data(), uint32_t(bytes.size())));
    // Marks where the body starts, matching the 5 header bytes that receivedBytes writes.
    received->getNode()->setHeaderLength(5);
    std::fflush(stdout);
    // One reader is used for all iterations, which keeps the making of a package out of the
    // timing. BM_Decode_Clone includes it.
    quorvel::NetPackage reader;
    for (auto _ : state) {
        // Each pass reads the body to its end, so the reader has to be set back to its start
        // before the next one.
        reader.readBodyOf(received);
        PackageReader r{&reader};
        uint64_t sum = readFields(r);
        benchmark::DoNotOptimize(sum);
        bool ok = reader.isValid();
        benchmark::DoNotOptimize(ok);
    }
    // The reader is destroyed only at the end of the function, after received is deleted, so it
    // must let go of the shared node first.
    reader.setNode(nullptr);
    delete received;
}
BENCHMARK(BM_Decode_NetPackage);

// The same through a reading copy (a new view and package per read), as
// callers of cloneForReading still do.
void BM_Decode_Clone(benchmark::State& state) {
    std::vector<uint8_t> bytes = receivedBytes();
    quorvel::NetPackage* received = quorvel::NetPackage::fromReceived(
        qv::NetMemNode::createCopy(bytes.data(), uint32_t(bytes.size())));
    received->getNode()->setHeaderLength(5);
    std::fflush(stdout);
    for (auto _ : state) {
        quorvel::NetPackage* copy = quorvel::NetPackage::cloneForReading(received, 2);
        PackageReader r{copy};
        uint64_t sum = readFields(r);
        benchmark::DoNotOptimize(sum);
        bool ok = copy->isValid();
        benchmark::DoNotOptimize(ok);
        // The copy is made and deleted within the timed loop; set beside BM_Decode_NetPackage,
        // this shows what a new reader for each packet costs.
        delete copy;
    }
    delete received;
}
BENCHMARK(BM_Decode_Clone);

#if defined(QV_HAVE_FLATBUFFERS)
// The same reply as a FlatBuffers table, accessed as flatc's generated code
// does (field i at vtable offset 4 + 2 i). The strings are copied out, as
// the other two readers do.
struct LoginReplyTable : private flatbuffers::Table {
    // Offsets by the rule above for eleven fields: the first is 4 + 2 * 0 = 4 and the last 4 + 2 *
    // 10 = 24. Builder, accessors and Verify all use these names, so the numbers must stay the
    // same for all three.
    enum : flatbuffers::voffset_t {
        kUserField = 4,
        kServerNumberField = 6,
        kServerIdField = 8,
        kFlagAField = 10,
        kFlagBField = 12,
        kLoginTimeField = 14,
        kSignField = 16,
        kKindField = 18,
        kChannelField = 20,
        kVersionField = 22,
        kDeviceField = 24,
    };
    // An absent string comes back as a null pointer and an absent number as its default 0. The
    // accessors do no bounds checks of their own, so Verify has to succeed before they are used on
    // a buffer.
    const flatbuffers::String* user() const { return GetPointer<const flatbuffers::String*>(kUserField); }
    uint32_t serverNumber() const { return GetField<uint32_t>(kServerNumberField, 0); }
    uint32_t serverId() const { return GetField<uint32_t>(kServerIdField, 0); }
    uint8_t flagA() const { return GetField<uint8_t>(kFlagAField, 0); }
    uint8_t flagB() const { return GetField<uint8_t>(kFlagBField, 0); }
    uint64_t loginTime() const { return GetField<uint64_t>(kLoginTimeField, 0); }
    const flatbuffers::String* sign() const { return GetPointer<const flatbuffers::String*>(kSignField); }
    uint32_t kind() const { return GetField<uint32_t>(kKindField, 0); }
    uint16_t channel() const { return GetField<uint16_t>(kChannelField, 0); }
    uint32_t version() const { return GetField<uint32_t>(kVersionField, 0); }
    const flatbuffers::String* device() const { return GetPointer<const flatbuffers::String*>(kDeviceField); }
    // Checks each field's place and size in table order and stops at the first failure. For a
    // string, the offset is checked before the characters it leads to.
    bool Verify(flatbuffers::Verifier& v) const {
        return VerifyTableStart(v) && VerifyOffset(v, kUserField) && v.VerifyString(user()) &&
               VerifyField<uint32_t>(v, kServerNumberField, 4) && VerifyField<uint32_t>(v, kServerIdField, 4) &&
               VerifyField<uint8_t>(v, kFlagAField, 1) && VerifyField<uint8_t>(v, kFlagBField, 1) &&
               VerifyField<uint64_t>(v, kLoginTimeField, 8) && VerifyOffset(v, kSignField) &&
               v.VerifyString(sign()) && VerifyField<uint32_t>(v, kKindField, 4) &&
               VerifyField<uint16_t>(v, kChannelField, 2) && VerifyField<uint32_t>(v, kVersionField, 4) &&
               VerifyOffset(v, kDeviceField) && v.VerifyString(device()) && v.EndTable();
    }
};

// Copies the characters out, and turns an absent string into an empty one.
std::string stringOf(const flatbuffers::String* s) {
    return s != nullptr ? s->str() : std::string();
}

void BM_Decode_FlatBuffers(benchmark::State& state) {
    // Built once, untimed; every field stored even where it is 0, as the
    // packet carries them all.
    flatbuffers::FlatBufferBuilder builder(512);
    // Without this the builder would leave out the first flag, whose value 0 equals its default,
    // and the table would hold one field less than the packet.
    builder.ForceDefaults(true);
    // The strings must be finished before StartTable, because FlatBuffers does not allow another
    // object to be built inside an open table.
    const auto user = builder.CreateString(kUser);
    const auto sign = builder.CreateString(kSign);
    const auto device = builder.CreateString(kDevice);
    const flatbuffers::uoffset_t start = builder.StartTable();
    builder.AddOffset(LoginReplyTable::kUserField, user);
    builder.AddElement<uint32_t>(LoginReplyTable::kServerNumberField, kServerNumber, 0);
    builder.AddElement<uint32_t>(LoginReplyTable::kServerIdField, kServerId, 0);
    builder.AddElement<uint8_t>(LoginReplyTable::kFlagAField, 0, 0);
    builder.AddElement<uint8_t>(LoginReplyTable::kFlagBField, 1, 0);
    builder.AddElement<uint64_t>(LoginReplyTable::kLoginTimeField, kLoginTime, 0);
    builder.AddOffset(LoginReplyTable::kSignField, sign);
    builder.AddElement<uint32_t>(LoginReplyTable::kKindField, 1, 0);
    builder.AddElement<uint16_t>(LoginReplyTable::kChannelField, kChannel, 0);
    builder.AddElement<uint32_t>(LoginReplyTable::kVersionField, 9, 0);
    builder.AddOffset(LoginReplyTable::kDeviceField, device);
    builder.Finish(flatbuffers::Offset<LoginReplyTable>(builder.EndTable(start)));
    const std::vector<uint8_t> bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    for (auto _ : state) {
        flatbuffers::Verifier verifier(bytes.data(), bytes.size());
        // The null argument means that no file identifier is expected. Verification is repeated in
        // every iteration because a receiver would have to do it for every message.
        bool ok = verifier.VerifyBuffer<LoginReplyTable>(nullptr);
        uint64_t sum = 0;
        if (ok) {
            // The fields are read in the order of readFields, and only after the check has passed;
            // otherwise sum stays 0.
            const auto* t = flatbuffers::GetRoot<LoginReplyTable>(bytes.data());
            sum += stringOf(t->user()).size();
            sum += t->serverNumber();
            sum += t->serverId();
            sum += t->flagA();
            sum += t->flagB();
            sum += t->loginTime();
            sum += stringOf(t->sign()).size();
            sum += t->kind();
            sum += t->channel();
            sum += t->version();
            sum += stringOf(t->device()).size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_Decode_FlatBuffers);
#endif

// ---- loopback -------------------------------------------------------------

int listenLoopback(uint16_t* port) {
    // Opens a listening socket on the loopback address. The port is left at 0, so the system picks
    // a free one, and getsockname reads it back for the caller. The caller closes the returned
    // descriptor.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(fd, 1);
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// Global because the network callbacks are plain function pointers that get nothing but the
// NetWork object. The benchmark thread waits on these two counters.
std::atomic<uint64_t> g_received{0};
std::atomic<int> g_connected{0};

void onConnected(qv::NetWork*) { g_connected = 1; }
// Takes one packet per call from the receive queue, gives its reference back and counts it. An
// empty queue counts nothing.
void onReceived(qv::NetWork* n) {
    if (qv::NetMemNode* v = n->popReceived()) {
        v->release();
        // Relaxed order is enough, since the waiting thread needs only the number and reads no
        // other data on the strength of it.
        g_received.fetch_add(1, std::memory_order_relaxed);
    }
}
// The first two bytes hold the length of the whole packet, header included.
uint32_t lengthAtZero(const uint8_t* h) { return qv::readU16LE(h); }

// Packets per iteration in the loopback benchmarks. The printed unit "per 1000 packets" in main is
// plain text and has to change along with this number.
constexpr int kBatch = 1000;

// Returns a connected object that the caller must delete. The flag is cleared and the header size,
// length function and callbacks are set before start, because the connection may report back as
// soon as it runs. The loop then waits for onConnected.
qv::NetWork* connectTo(uint16_t port) {
    g_connected = 0;
    qv::NetWork* n = qv::NetWork::create("127.0.0.1", port);
    n->setHeaderSize(5);
    n->setLengthFunction(&lengthAtZero);
    n->setCallbacks(&onConnected, &onReceived, nullptr);
    n->start();
    while (!g_connected.load()) {
        std::this_thread::yield();
    }
    return n;
}

// Client to server: the send thread writes queued views to a sink.
void BM_Loopback_Send(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0));
    uint16_t port = 0;
    int lfd = listenLoopback(&port);
    std::atomic<uint64_t> sunk{0};
    std::atomic<bool> stop{false};
    // Counts the bytes that arrive and throws them away; it ends when the connection closes or
    // stop is seen.
    std::thread sink([&] {
        int c = ::accept(lfd, nullptr, nullptr);
        std::vector<char> buf(1 << 16);
        while (!stop.load()) {
            ssize_t r = ::recv(c, buf.data(), buf.size(), 0);
            if (r <= 0) {
                break;
            }
            sunk.fetch_add(uint64_t(r));
        }
        ::close(c);
    });
    qv::NetWork* n = connectTo(port);
    std::vector<uint8_t> packet(size, 0x5A);
    // The length field of the frame: 12 is stored as 0C 00 and 4096 as 00 10.
    qv::writeU16LE(uint16_t(size > 65535 ? 65535 : size), packet.data());
    uint64_t target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            n->sendBytes(packet.data(), size);
        }
        target += uint64_t(size) * kBatch;
        // Waits until the sink has every byte sent so far, so an iteration covers delivery and not
        // just queueing. The target adds up over the run: with 12-byte packets it is 12000 after
        // the first iteration and 36000 after the third.
        while (sunk.load() < target) {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(size));
    // The sink looks at stop only between two recv calls and may be blocked in one. Ending the
    // connection wakes it, so the network object is deleted before the join.
    stop = true;
    delete n;
    sink.join();
    ::close(lfd);
}
// Wall-clock time is used because the transfer happens on other threads, which the CPU time of the
// benchmark thread would miss.
BENCHMARK(BM_Loopback_Send)->Arg(12)->Arg(4096)->UseRealTime();

// Its peer: the same packets written by the benchmark's thread straight to a
// socket with the transport's options (buffers and TCP_NODELAY), one send()
// each, to the same kind of sink.
void BM_Loopback_Send_Bare(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0));
    uint16_t port = 0;
    int lfd = listenLoopback(&port);
    std::atomic<uint64_t> sunk{0};
    std::thread sink([&] {
        int c = ::accept(lfd, nullptr, nullptr);
        std::vector<char> buf(1 << 16);
        // No stop flag is needed here: shutting the sending socket down, before the join at the
        // end, makes recv return 0.
        for (;;) {
            ssize_t r = ::recv(c, buf.data(), buf.size(), 0);
            if (r <= 0) {
                break;
            }
            sunk.fetch_add(uint64_t(r));
        }
        ::close(c);
    });
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int rcvbuf = 262144;
    int sndbuf = 131072;
    int noDelay = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof(rcvbuf));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &sndbuf, sizeof(sndbuf));
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        state.SkipWithError("connect failed");
    }
    std::vector<uint8_t> packet(size, 0x5A);
    qv::writeU16LE(uint16_t(size > 65535 ? 65535 : size), packet.data());
    uint64_t target = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) {
            size_t done = 0;
            // send() may accept only part of the data, so the rest is offered again until the
            // packet is complete.
            while (done < size) {
                // MSG_NOSIGNAL turns a write to a closed connection into an error return; without
                // it SIGPIPE would end the process by default.
                ssize_t w = ::send(fd, packet.data() + done, size - done, MSG_NOSIGNAL);
                if (w <= 0) {
                    break;
                }
                done += size_t(w);
            }
        }
        target += uint64_t(size) * kBatch;
        while (sunk.load() < target) {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(size));
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    sink.join();
    ::close(lfd);
}
BENCHMARK(BM_Loopback_Send_Bare)->Arg(12)->Arg(4096)->UseRealTime();

// The server side of the receive benchmarks: sends kBatch packets of the
// given size each time one more batch is asked for.
class PacketSource {
public:
    // Builds the whole batch once, so the thread has only to send it: 12000 bytes for 12-byte
    // packets, 4096000 for 4 KiB. The size must be at least 5, for the header, and must fit the
    // 16-bit length field.
    PacketSource(int listenFd, uint32_t size) {
        for (int i = 0; i < kBatch; ++i) {
            uint8_t head[5];
            qv::writeU16LE(uint16_t(size), head);
            qv::writeU16LE(0x2003, head + 2);
            head[4] = 0;
            m_batch.insert(m_batch.end(), head, head + 5);
            m_batch.insert(m_batch.end(), size - 5, uint8_t(0x33));
        }
        // Started last, when the batch is complete. The thread only reads m_batch, which no longer
        // changes, so it needs no lock.
        m_thread = std::thread([this, listenFd] { run(listenFd); });
    }
    ~PacketSource() {
        // The thread sees the flag once it is between batches, so the join can wait for a batch in
        // progress to be sent.
        m_stop = true;
        m_thread.join();
    }
    void ask() { m_asked.fetch_add(1); }

private:
    // Accepts one client, then sends a batch for each request not yet served. Requests add up:
    // three calls of ask() in a row lead to three batches. A failed send closes the connection and
    // ends the thread.
    void run(int listenFd) {
        int c = ::accept(listenFd, nullptr, nullptr);
        uint64_t sent = 0;
        while (!m_stop.load()) {
            if (sent < m_asked.load()) {
                size_t off = 0;
                while (off < m_batch.size()) {
                    ssize_t r = ::send(c, m_batch.data() + off, m_batch.size() - off, MSG_NOSIGNAL);
                    if (r <= 0) {
                        ::close(c);
                        return;
                    }
                    off += size_t(r);
                }
                ++sent;
            } else {
                std::this_thread::yield();
            }
        }
        ::close(c);
    }

    std::vector<uint8_t> m_batch;
    std::atomic<uint64_t> m_asked{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Server to client: the receive thread frames packets into views and the
// callback takes each from the receive queue.
void BM_Loopback_Receive(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0));
    uint16_t port = 0;
    int lfd = listenLoopback(&port);
    auto* source = new PacketSource(lfd, size);
    // Set back before connecting, so packets counted by an earlier benchmark or run do not satisfy
    // the target.
    g_received = 0;
    qv::NetWork* n = connectTo(port);
    uint64_t target = 0;
    for (auto _ : state) {
        target += kBatch;
        source->ask();
        while (g_received.load() < target) {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(size));
    delete source;
    delete n;
    ::close(lfd);
}
BENCHMARK(BM_Loopback_Receive)->Arg(12)->Arg(4096)->UseRealTime();

// The bare peer: a thread that reads the same socket into one buffer,
// frames the packets by their length field, copies each into a block of its
// own (as a queue would hold it) and counts it.
void BM_Loopback_Receive_Bare(benchmark::State& state) {
    const uint32_t size = uint32_t(state.range(0));
    uint16_t port = 0;
    int lfd = listenLoopback(&port);
    auto* source = new PacketSource(lfd, size);
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    std::atomic<uint64_t> received{0};
    std::thread reader([&] {
        // A length field can say at most 65535, so an unfinished packet leaves at most 65534 bytes
        // behind. At least 4098 bytes are then free for the next recv, which is never asked for 0
        // bytes; that would return 0 and look like a closed connection.
        std::vector<uint8_t> buf(65536 + 4096);
        size_t start = 0;
        size_t end = 0;
        while (true) {
            ssize_t r = ::recv(fd, buf.data() + end, buf.size() - end, 0);
            if (r <= 0) {
                return;
            }
            end += size_t(r);
            // Takes out all complete packets. If 30 bytes have arrived and packets are 12 long,
            // two are counted and 6 bytes wait for the next recv.
            while (end - start >= 5) {
                size_t total = qv::readU16LE(buf.data() + start);
                // A length below the header size cannot be a packet, and a length of 0 would keep
                // this loop on the same spot for ever.
                if (total < 5) {
                    return;
                }
                if (end - start < total) {
                    break;
                }
                auto* block = static_cast<uint8_t*>(std::malloc(total));
                std::memcpy(block, buf.data() + start, total);
                benchmark::DoNotOptimize(block);
                std::free(block);
                start += total;
                received.fetch_add(1, std::memory_order_relaxed);
            }
            // Moves the unfinished rest to the front. The ranges may overlap, which memmove allows
            // and memcpy does not.
            std::memmove(buf.data(), buf.data() + start, end - start);
            end -= start;
            start = 0;
        }
    });
    uint64_t target = 0;
    for (auto _ : state) {
        target += kBatch;
        source->ask();
        while (received.load() < target) {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * kBatch * int64_t(size));
    delete source;  // closes its end: the reader sees the peer go
    reader.join();
    ::close(fd);
    ::close(lfd);
}
BENCHMARK(BM_Loopback_Receive_Bare)->Arg(12)->Arg(4096)->UseRealTime();

// A request/reply round trip in the pattern the game makes: a message that
// gets no reply (a move) written right before a request. Without
// TCP_NODELAY the request would wait in the kernel for the move's
// acknowledgement, which the peer delays while it has nothing to send.
void BM_RoundTrip_AfterAnUnansweredMessage(benchmark::State& state) {
    uint16_t port = 0;
    int lfd = listenLoopback(&port);
    std::atomic<bool> stop{false};
    // Splits the stream into frames, ignores moves and answers each request. One recv may bring
    // both messages, or part of one, so the unfinished rest is kept for the next round.
    std::thread peer([&] {
        int c = ::accept(lfd, nullptr, nullptr);
        std::vector<uint8_t> buf(1 << 16);
        size_t have = 0;
        while (!stop.load()) {
            ssize_t r = ::recv(c, buf.data() + have, buf.size() - have, 0);
            if (r <= 0) break;
            have += size_t(r);
            size_t at = 0;
            while (have - at >= 2 && have - at >= qv::readU16LE(buf.data() + at)) {
                const uint16_t length = qv::readU16LE(buf.data() + at);
                if (length < 5) {
                    // Drops everything buffered, since no further frame start can be found after a
                    // bad length.
                    at = have;
                    break;
                }
                if (buf[at + 2] == 0x52) {  // the request: answer with a 5-byte reply
                    // The reply in wire order: length 5, type 0x2053 with its low byte first, and
                    // a last header byte of 0. It is a header with no body.
                    uint8_t reply[5] = {5, 0, 0x53, 0x20, 0};
                    ::send(c, reply, sizeof(reply), MSG_NOSIGNAL);
                }
                at += length;
            }
            std::memmove(buf.data(), buf.data() + at, have - at);
            have -= at;
        }
        ::close(c);
    });
    g_received = 0;
    qv::NetWork* n = connectTo(port);
    const uint8_t move[12] = {12, 0, 0x51, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint8_t request[12] = {12, 0, 0x52, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint64_t target = 0;
    for (auto _ : state) {
        n->sendBytes(move, sizeof(move));
        n->sendBytes(request, sizeof(request));
        ++target;
        // Only requests are answered, so one received packet per iteration completes the round
        // trip.
        while (g_received.load() < target) {
            std::this_thread::yield();
        }
    }
    stop = true;
    delete n;
    peer.join();
    ::close(lfd);
}
BENCHMARK(BM_RoundTrip_AfterAnUnansweredMessage)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints a line only if both times are above 0. The factor is ours over bare, so x2.00 means
    // twice the time of the bare version.
    auto ratio = [&](const char* what, const char* packet, const char* bare, const char* unit) {
        const double a = reporter.timeOf(packet);
        const double b = reporter.timeOf(bare);
        if (a > 0 && b > 0) {
            std::printf("%s: %.1f ns %s vs %.1f ns bare, x%.2f\n", what, a, unit, b, a / b);
        }
    };
    ratio("encode", "BM_Encode_NetPackage", "BM_Encode_Bare", "per packet");
    if (g_encodeAllocations >= 0) {
        std::printf("encode: %.2f heap allocations per packet\n", g_encodeAllocations);
    }
    ratio("decode", "BM_Decode_NetPackage", "BM_Decode_Bare", "per packet");
    ratio("decode through a reading copy", "BM_Decode_Clone", "BM_Decode_Bare", "per packet");
    {
        const double ours = reporter.timeOf("BM_Decode_NetPackage");
        const double copy = reporter.timeOf("BM_Decode_Clone");
        const double flat = reporter.timeOf("BM_Decode_FlatBuffers");
        // Without FlatBuffers its benchmark is not registered; this line needs a time for it.
        if (ours > 0 && flat > 0) {
            std::printf("decode vs FlatBuffers verify-and-read: %.1f ns vs %.1f ns, x%.2f (reading copy x%.2f)\n",
                        ours, flat, ours / flat, copy / flat);
        }
    }
    ratio("sendMove 0x9004", "BM_Send_Move", "BM_Send_Move_Bare", "per packet");
    ratio("sendUseSkill 0x9100", "BM_Send_UseSkill", "BM_Send_UseSkill_Bare", "per packet");
    // The library builds these names from the function, the Arg value and UseRealTime, so a change
    // to any of them must be repeated here for the result to be found.
    ratio("send 12 B", "BM_Loopback_Send/12/real_time", "BM_Loopback_Send_Bare/12/real_time", "per 1000 packets");
    ratio("send 4 KiB", "BM_Loopback_Send/4096/real_time", "BM_Loopback_Send_Bare/4096/real_time",
          "per 1000 packets");
    ratio("receive 12 B", "BM_Loopback_Receive/12/real_time", "BM_Loopback_Receive_Bare/12/real_time",
          "per 1000 packets");
    ratio("receive 4 KiB", "BM_Loopback_Receive/4096/real_time", "BM_Loopback_Receive_Bare/4096/real_time",
          "per 1000 packets");
    benchmark::Shutdown();
    return 0;
}
