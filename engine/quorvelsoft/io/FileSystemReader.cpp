/*
 * Mounts pack files and serves their entries by name from one in-memory index. A mount checks the
 * header, the entry table and the end mark before it publishes anything, so a refused pack leaves
 * the index as it was. The index is an open-addressing hash table whose slots point into blocks of
 * entries kept for the reader's lifetime. One mutex lets mounts run one at a time; a shared lock
 * admits many lookups together and is taken exclusively just to change the index. Methods ending
 * in Locked expect the caller to hold it.
 */
#include "engine/quorvelsoft/io/FileSystemReader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileEntry.h"
#include "engine/quorvelsoft/io/FileSystemStream.h"
#include "engine/quorvelsoft/io/StreamReaders.h"

namespace qv {

namespace {

constexpr uint64_t kNameSeed = 0x00000000EE6B27EBull;
// The smallest record: hash 8, int 4, name 2, int 4, string 2, offset 4,
// size 4, version 8, string 2.
constexpr int64_t kMinRecordSize = 38;
// Magic 4, ignored 4, end offset 8, second magic 4 and entry count 4 make 24 bytes.
constexpr int64_t kHeaderSize = 24;

// A short read marks the stream as failed, while four wrong bytes merely give false.
bool readMagic(InputStream& in, const char* magic) {
    char buf[4];
    if (in.failed() || in.read(buf, 4) != 4) {
        in.markFailed();
        return false;
    }
    return std::memcmp(buf, magic, 4) == 0;
}

// The entry table read through one buffer, refilled a block at a time,
// instead of byte by byte through the stream: bounded like the field
// readers (a short read returns 0 or the empty string, fails for good and
// logs once), and it counts what it consumed so the data area's start is
// known without asking the file.
class TableReader {
public:
    // bytesLeft: what the file holds after the header; the table never needs
    // a larger buffer, and a small pack then skips most of the block.
    TableReader(std::istream& file, int64_t bytesLeft)
        : file_(file),
          size_(static_cast<size_t>(std::clamp<int64_t>(bytesLeft, 16, static_cast<int64_t>(kBlock)))),
          buf_(std::make_unique_for_overwrite<unsigned char[]>(size_)) {}

    // Once set, this stays set, and later fields come back as 0 or empty. A caller may therefore
    // read a whole record and test once at its end.
    bool failed() const { return failed_; }
    int64_t consumed() const { return consumed_; }

    // Goes from the last byte to the first, so byte 0 ends up lowest: the number is stored low
    // byte first.
    uint64_t u64() {
        const unsigned char* p = take(8);
        if (!p) return 0;
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
        return v;
    }
    uint32_t u32() {
        const unsigned char* p = take(4);
        return p ? load32le(p) : 0;
    }
    uint16_t u16() {
        const unsigned char* p = take(2);
        return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
    }
    // A 16-bit byte count n, then n bytes; the text stops at the first NUL.
    std::string text() {
        const uint16_t n = u16();
        if (failed_ || n == 0) return std::string();
        const unsigned char* p = take(n);
        if (!p) return std::string();
        const void* nul = std::memchr(p, 0, n);
        size_t len = nul ? static_cast<size_t>(static_cast<const unsigned char*>(nul) - p) : n;
        return std::string(reinterpret_cast<const char*>(p), len);
    }
    void skipText() {
        const uint16_t n = u16();
        if (!failed_ && n > 0) take(n);
    }
    bool magic(const char* m) {
        const unsigned char* p = take(4);
        return p && std::memcmp(p, m, 4) == 0;
    }

private:
    // Larger than any one field (a text is at most 65535 bytes and its count).
    static constexpr size_t kBlock = 1 << 17;

    static uint32_t load32le(const unsigned char* p) {
        return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
               static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    }

    // The pointer leads into the shared buffer and holds until the next call, which may refill it;
    // copy or decode the bytes before taking more.
    const unsigned char* take(size_t n) {
        if (failed_) return nullptr;
        if (end_ - pos_ < n && !refill(n)) {
            if (!failed_) sg2d::SGLog("FileSystem : short read, the entry table ends early");
            failed_ = true;
            return nullptr;
        }
        const unsigned char* p = buf_.get() + pos_;
        pos_ += n;
        consumed_ += static_cast<int64_t>(n);
        return p;
    }

    // Moves the unread rest to the front before reading on, so a field that straddles two blocks
    // becomes contiguous. After a short read eof_ stops further attempts, and what is left in the
    // buffer can still be consumed.
    bool refill(size_t n) {
        std::memmove(buf_.get(), buf_.get() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
        if (!eof_) {
            file_.read(reinterpret_cast<char*>(buf_.get() + end_), static_cast<std::streamsize>(size_ - end_));
            const std::streamsize got = file_.gcount();
            if (got > 0) end_ += static_cast<size_t>(got);
            if (!file_) eof_ = true;
        }
        return end_ - pos_ >= n;
    }

    std::istream& file_;
    size_t size_;
    std::unique_ptr<unsigned char[]> buf_;
    size_t pos_ = 0;
    size_t end_ = 0;
    int64_t consumed_ = 0;
    bool failed_ = false;
    bool eof_ = false;
};

uint32_t load32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

FileSystemReader* FileSystemReader::getInstance() {
    // Created on first use and not deleted at exit, so code that runs during static destruction
    // can still reach it.
    static FileSystemReader* instance = new FileSystemReader();
    return instance;
}

FileSystemReader::FileSystemReader() = default;

// Entries reach the reader in two ways: single ones from registerEntry are deleted one by one,
// those of a mount go with their block in packEntries_.
FileSystemReader::~FileSystemReader() {
    std::unique_lock<std::shared_mutex> g(indexLock_);
    for (FileEntry* e : owned_) delete e;
    for (auto& kv : streams) {
        kv.second->close();
        std::printf("FileSystem : [%s] unload!\n", kv.first.c_str());
        delete kv.second;
    }
    index_.clear();
    indexUsed_ = 0;
    packEntries_.clear();
    owned_.clear();
    streams.clear();
    entryCount = 0;
    std::printf("FileSystem : destory\n");
}

// Two 32-bit halves take turns on four bytes each. Of 15 bytes, the loop takes 8, the next four go
// to h1 and the last three to h2. Bytes are assembled explicitly, low one first, so a name has the
// same hash on machines of either byte order.
uint64_t FileSystemReader::murmurHash64B(const void* key, int len, uint64_t seed) {
    const uint32_t m = 0x5bd1e995;
    const int r = 24;
    uint32_t h1 = static_cast<uint32_t>(seed) ^ static_cast<uint32_t>(len);
    uint32_t h2 = static_cast<uint32_t>(seed >> 32);
    const unsigned char* data = static_cast<const unsigned char*>(key);

    while (len >= 8) {
        uint32_t k1 = load32(data);
        data += 4;
        k1 *= m; k1 ^= k1 >> r; k1 *= m;
        h1 *= m; h1 ^= k1;
        uint32_t k2 = load32(data);
        data += 4;
        k2 *= m; k2 ^= k2 >> r; k2 *= m;
        h2 *= m; h2 ^= k2;
        len -= 8;
    }
    if (len >= 4) {
        uint32_t k1 = load32(data);
        data += 4;
        k1 *= m; k1 ^= k1 >> r; k1 *= m;
        h1 *= m; h1 ^= k1;
        len -= 4;
    }
    // Falls through from the highest leftover byte to the lowest, so h2 is multiplied once however
    // many there were.
    switch (len) {
        case 3: h2 ^= static_cast<uint32_t>(data[2]) << 16; [[fallthrough]];
        case 2: h2 ^= static_cast<uint32_t>(data[1]) << 8; [[fallthrough]];
        case 1: h2 ^= data[0]; h2 *= m;
    }
    h1 ^= h2 >> 18; h1 *= m;
    h2 ^= h1 >> 22; h2 *= m;
    h1 ^= h2 >> 17; h1 *= m;
    h2 ^= h1 >> 19; h2 *= m;
    return (static_cast<uint64_t>(h1) << 32) | h2;
}

uint64_t FileSystemReader::hashName(const std::string& path) {
    return murmurHash64B(path.data(), static_cast<int>(path.size()), kNameSeed);
}

// Gives 1 also when the path is already mounted. Parsing runs under the mount mutex alone, so
// lookups in other packs go on during the slow part.
int FileSystemReader::mount(const char* packPath) {
    if (!packPath) return 0;
    const std::string path = packPath;
    sg2d::SGLogDebug("FileSystem : [%s] init...", path.c_str());
    std::lock_guard<std::mutex> mountGuard(mountLock_);
    {
        std::shared_lock<std::shared_mutex> g(indexLock_);
        if (streams.count(path)) {
            sg2d::SGLog("FileSystem : [%s] is already mounted", path.c_str());
            return 1;
        }
    }

    std::unique_ptr<FileSystemStream> stream(new FileSystemStream(path));
    if (!stream->open()) {
        sg2d::SGLog("FileSystem : [%s] cannot be opened", path.c_str());
        return 0;
    }
    // Each refusal passes through here: the stream is closed, the unique_ptr frees it on return,
    // and the result is 0.
    auto refuse = [&](const char* why) {
        sg2d::SGLog("FileSystem : [%s] refused: %s", path.c_str(), why);
        stream->close();
        return 0;
    };

    InputStream& in = stream->input;
    const int64_t fileSize = stream->fileSize;
    // The smallest pack is 32 bytes: the header, "QVTK" and "QVED".
    if (fileSize < kHeaderSize + 8) return refuse("too short for a pack");
    if (fileSize > 0x7FFFFFFFLL) return refuse("larger than 2 GiB");
    if (!readMagic(in, "QVFS")) return refuse("no QVFS magic");
    char ignored[4];
    in.read(ignored, 4);
    // Only the low 32 bits of the end offset count.
    const int64_t endOffset = static_cast<uint32_t>(readLong(in));
    if (!readMagic(in, "QVET")) return refuse("no QVET magic");
    int32_t count = readInt(in);
    if (in.failed()) return refuse("truncated header");
    if (count < 0) count = 0;
    // Bounds the allocation below by what the file could hold: with 100 bytes, 76 follow the
    // header, enough for two records of 38.
    if (count > (fileSize - kHeaderSize) / kMinRecordSize) return refuse("entry count larger than the file");

    // The count is bounded by the file's size above, so reserving it whole
    // costs at most a small multiple of the pack's own bytes.
    auto pending = std::make_unique<std::vector<FileEntry>>();
    // The slots will point into this vector, so it must not reallocate after registration.
    // Reserving the full count and later moving just its unique_ptr keeps the addresses fixed.
    pending->reserve(static_cast<size_t>(count));
    TableReader table(stream->file, fileSize - kHeaderSize);
    for (int32_t i = 0; i < count; ++i) {
        pending->emplace_back();
        FileEntry& e = pending->back();
        e.hash = table.u64();
        e.field1 = static_cast<int32_t>(table.u32());
        e.name = table.text();
        e.field2 = static_cast<int32_t>(table.u32());
        table.skipText();
        e.offset = static_cast<int32_t>(table.u32());
        e.size = static_cast<int32_t>(table.u32());
        e.version = static_cast<int64_t>(table.u64());
        table.skipText();
        if (table.failed()) return refuse("truncated entry table");
    }
    if (!table.magic("QVTK")) return refuse("no QVTK magic after the entry table");
    // Filling the buffer may have hit the end of the file and set the stream's error bits, which
    // would make the seek below fail.
    stream->file.clear();
    // The table was read ahead in blocks, so the file position says nothing about its end; the
    // count of consumed bytes does, "QVTK" included.
    const int64_t dataStart = kHeaderSize + table.consumed();
    // The end offset lies just past "QVED". Without entries the data starts at 28, so the least
    // valid offset is 32 and the data size is 0.
    if (endOffset < dataStart + 4 || endOffset > fileSize) return refuse("end offset outside the file");
    stream->file.seekg(static_cast<std::streamoff>(endOffset - 4), std::ios::beg);
    char end[4];
    stream->file.read(end, 4);
    if (stream->file.gcount() != 4 || std::memcmp(end, "QVED", 4) != 0) return refuse("no QVED magic at the end offset");
    const int64_t dataSize = endOffset - 4 - dataStart;
    for (const FileEntry& e : *pending) {
        // Offsets count from the start of the data area. The sum is taken in 64 bits, since two
        // large 32-bit values could wrap and pass the test.
        if (e.offset < 0 || e.size < 0 || static_cast<int64_t>(e.offset) + e.size > dataSize) {
            sg2d::SGLog("FileSystem : [%s] entry \"%s\" lies outside the data area", path.c_str(),
                        e.name.c_str());
            return refuse("entry outside the data area");
        }
    }
    stream->dataStart = dataStart;

    std::unique_lock<std::shared_mutex> g(indexLock_);
    // From here the streams map owns the pack, and the destructor deletes it.
    FileSystemStream* s = stream.release();
    streams[path] = s;
    reserveIndex(indexUsed_ + pending->size());
    for (FileEntry& e : *pending) {
        ++entryCount;
        e.stream = s;
        uint64_t h = hashName(e.name);
        // Lookups use the computed hash, so an entry filed under a different stored one would not
        // be found.
        if (h != e.hash) e.hash = h;
        registerLocked(&e);  // a losing entry just stays unused in the block
    }
    packEntries_.push_back(std::move(pending));
    sg2d::SGLog("FileSystem : [%s] (%d files) loaded!", path.c_str(), count);
    return 1;
}

// Takes ownership whatever the outcome, so the caller must not use the pointer afterwards unless
// it is found in the index. The entry's hash must already equal hashName of its name, because it
// is filed as given.
void FileSystemReader::registerEntry(FileEntry* entry) {
    if (!entry) return;
    std::unique_lock<std::shared_mutex> g(indexLock_);
    if (registerLocked(entry)) {
        owned_.push_back(entry);
    } else {
        delete entry;  // never handed out
    }
}

// Room for `entries` at most 3/4 full, in one step: a mount sizes the table
// once instead of doubling it many times.
void FileSystemReader::reserveIndex(size_t entries) {
    // The size stays a power of two, which lets a mask replace the modulo. 768 entries still fit
    // in 1024 slots (3072 against 3072), while 769 need 2048.
    size_t size = index_.empty() ? 1024 : index_.size();
    while (entries * 4 > size * 3) size *= 2;
    if (size == index_.size()) return;
    std::vector<IndexSlot> old;
    old.swap(index_);
    index_.assign(size, IndexSlot{0, nullptr});
    const size_t mask = index_.size() - 1;
    for (const IndexSlot& slot : old) {
        if (!slot.entry) continue;
        size_t i = static_cast<size_t>(slot.hash) & mask;
        while (index_[i].entry) i = (i + 1) & mask;
        index_[i] = slot;
    }
}

// Needs the exclusive lock. The higher version wins, and on a tie the entry registered first
// stays. The growth check keeps some slots empty, which is what ends the probe loops here and in
// findLocked.
bool FileSystemReader::registerLocked(FileEntry* e) {
    if ((indexUsed_ + 1) * 4 > index_.size() * 3) reserveIndex(indexUsed_ + 1);
    const size_t mask = index_.size() - 1;
    size_t i = static_cast<size_t>(e->hash) & mask;
    const FileEntry* sharesHash = nullptr;
    // Entries of one hash lie on one probe run: walk it for the same name.
    for (; index_[i].entry; i = (i + 1) & mask) {
        IndexSlot& slot = index_[i];
        if (slot.hash != e->hash) continue;
        FileEntry* o = slot.entry;
        if (o->name != e->name) {
            if (!sharesHash) sharesHash = o;
            continue;
        }
        if (e->version > o->version) {
            // The slot changes its entry and not its hash, so the probe run stays intact and
            // indexUsed_ does not grow.
            slot.entry = e;
            std::printf("FileSystem update version : %s - %llu -> %llu \n", e->name.c_str(),
                        static_cast<unsigned long long>(o->version),
                        static_cast<unsigned long long>(e->version));
            return true;  // the old one stays allocated: someone may still hold it
        }
        return false;
    }
    if (sharesHash) {
        std::printf("FileSystem hash conflict : %s <-> %s : %llX\n", e->name.c_str(),
                    sharesHash->name.c_str(), static_cast<unsigned long long>(e->hash));
    }
    index_[i] = IndexSlot{e->hash, e};
    ++indexUsed_;
    return true;
}

const FileEntry* FileSystemReader::findLocked(const std::string& path) {
    // Without slots the mask would wrap around to the largest size_t and the loop would index an
    // empty vector.
    if (index_.empty()) return nullptr;
    const uint64_t h = hashName(path);
    const size_t mask = index_.size() - 1;
    // Names are compared even when one entry has the hash, so a hash shared
    // with another name never hands out that file's bytes.
    for (size_t i = static_cast<size_t>(h) & mask; index_[i].entry; i = (i + 1) & mask) {
        const IndexSlot& slot = index_[i];
        if (slot.hash == h && slot.entry->name == path) return slot.entry;
    }
    return nullptr;
}

// The pointer outlives the lock: a newer version replaces the slot, but the old entry is not freed
// before the reader itself is destroyed.
const FileEntry* FileSystemReader::findEntry(const std::string& path) {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    return findLocked(path);
}

bool FileSystemReader::exists(const std::string& path) { return findEntry(path) != nullptr; }

// The caller releases the block with free. An entry of size 0 still gets one byte, so null means
// failure.
unsigned char* FileSystemReader::readEntry(const FileEntry* entry) {
    if (!entry || !entry->stream || entry->size < 0) return nullptr;
    unsigned char* block = static_cast<unsigned char*>(std::malloc(entry->size > 0 ? static_cast<size_t>(entry->size) : 1));
    if (!block) return nullptr;
    if (!entry->stream->readAt(block, entry->offset, entry->size)) {
        sg2d::SGLog("FileSystem : read of \"%s\" failed", entry->name.c_str());
        std::free(block);
        return nullptr;
    }
    return block;
}

unsigned char* FileSystemReader::readFile(const std::string& path, int* size) {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    const FileEntry* e = findLocked(path);
    if (!e) return nullptr;
    // Set before the read, so after a failed read it still holds the entry's size; the returned
    // pointer alone tells success.
    if (size) *size = e->size;
    return readEntry(e);
}

// Appends in slot order, which follows the hashes and not the pack or the names.
void FileSystemReader::getAllEntries(std::vector<const FileEntry*>& out) {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    for (const IndexSlot& slot : index_)
        if (slot.entry) out.push_back(slot.entry);
}

bool FileSystemReader::verifyHashes() {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    for (const IndexSlot& slot : index_)
        if (slot.entry && slot.entry->hash != hashName(slot.entry->name)) return false;
    return true;
}

// Counts the slots alone, without the entries they point to or the names.
size_t FileSystemReader::indexMemory() {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    return index_.capacity() * sizeof(IndexSlot);
}

// Counts the records of mounted packs, including those that lost to another version; entries added
// through registerEntry are not in it.
int FileSystemReader::getEntryCount() {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    return entryCount;
}

// A pack in the save directory takes precedence over a bundled one of the same name. Gives 0 when
// neither place has it.
int mountPack(const char* relativePath) {
    if (!relativePath) return 0;
    std::string full;
    if (FileControl::exists(relativePath, FileControl::kSave)) {
        FileControl::getSavePath(full, relativePath);
    } else if (FileControl::exists(relativePath, FileControl::kBundle)) {
        full = sg2d::SGFileUtils::sharedFileUtils()->fullPathForFilename(relativePath);
    } else {
        return 0;
    }
    return FileSystemReader::getInstance()->mount(full.c_str());
}

}  // namespace qv
