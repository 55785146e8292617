#include "engine/quorvelsoft/io/FileSystemReader.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
constexpr int64_t kHeaderSize = 24;

bool readMagic(InputStream& in, const char* magic) {
    char buf[4];
    if (in.failed() || in.read(buf, 4) != 4) {
        in.markFailed();
        return false;
    }
    return std::memcmp(buf, magic, 4) == 0;
}

uint32_t load32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

FileSystemReader* FileSystemReader::getInstance() {
    static FileSystemReader* instance = new FileSystemReader();
    return instance;
}

FileSystemReader::FileSystemReader() = default;

FileSystemReader::~FileSystemReader() {
    std::unique_lock<std::shared_mutex> g(indexLock_);
    for (auto& kv : entries) {
        for (FileEntry* e : *kv.second) delete e;
        delete kv.second;
    }
    for (FileEntry* e : retired_) delete e;
    for (auto& kv : streams) {
        kv.second->close();
        std::printf("FileSystem : [%s] unload!\n", kv.first.c_str());
        delete kv.second;
    }
    entries.clear();
    streams.clear();
    retired_.clear();
    entryCount = 0;
    std::printf("FileSystem : destory\n");
}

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

int FileSystemReader::mount(const char* packPath) {
    if (!packPath) return 0;
    const std::string path = packPath;
    std::printf("FileSystem : [%s] init...\n", path.c_str());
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
    auto refuse = [&](const char* why) {
        sg2d::SGLog("FileSystem : [%s] refused: %s", path.c_str(), why);
        stream->close();
        return 0;
    };

    InputStream& in = stream->input;
    const int64_t fileSize = stream->fileSize;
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
    if (count > (fileSize - kHeaderSize) / kMinRecordSize) return refuse("entry count larger than the file");

    std::vector<std::unique_ptr<FileEntry>> pending;
    pending.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::unique_ptr<FileEntry> e(new FileEntry());
        e->hash = static_cast<uint64_t>(readLong(in));
        e->field1 = readInt(in);
        e->name = readString(in);
        e->field2 = readInt(in);
        readString(in);
        e->offset = readInt(in);
        e->size = readInt(in);
        e->version = readLong(in);
        readString(in);
        if (in.failed()) return refuse("truncated entry table");
        pending.push_back(std::move(e));
    }
    if (!readMagic(in, "QVTK")) return refuse("no QVTK magic after the entry table");
    stream->file.clear();
    const int64_t dataStart = static_cast<int64_t>(stream->file.tellg());
    if (endOffset < dataStart + 4 || endOffset > fileSize) return refuse("end offset outside the file");
    stream->file.seekg(static_cast<std::streamoff>(endOffset - 4), std::ios::beg);
    char end[4];
    stream->file.read(end, 4);
    if (stream->file.gcount() != 4 || std::memcmp(end, "QVED", 4) != 0) return refuse("no QVED magic at the end offset");
    const int64_t dataSize = endOffset - 4 - dataStart;
    for (const auto& e : pending) {
        if (e->offset < 0 || e->size < 0 || static_cast<int64_t>(e->offset) + e->size > dataSize) {
            sg2d::SGLog("FileSystem : [%s] entry \"%s\" lies outside the data area", path.c_str(),
                        e->name.c_str());
            return refuse("entry outside the data area");
        }
    }
    stream->dataStart = dataStart;

    std::unique_lock<std::shared_mutex> g(indexLock_);
    FileSystemStream* s = stream.release();
    streams[path] = s;
    for (auto& e : pending) {
        ++entryCount;
        e->stream = s;
        uint64_t h = hashName(e->name);
        if (h != e->hash) e->hash = h;
        registerLocked(e.release());
    }
    std::printf("FileSystem : [%s] (%d files) loaded!\n", path.c_str(), count);
    return 1;
}

void FileSystemReader::registerEntry(FileEntry* entry) {
    if (!entry) return;
    std::unique_lock<std::shared_mutex> g(indexLock_);
    registerLocked(entry);
}

void FileSystemReader::registerLocked(FileEntry* e) {
    auto it = entries.find(e->hash);
    if (it == entries.end()) {
        entries[e->hash] = new std::vector<FileEntry*>{e};
        return;
    }
    std::vector<FileEntry*>& bucket = *it->second;
    for (size_t k = 0; k < bucket.size(); ++k) {
        FileEntry* o = bucket[k];
        if (o->name != e->name) continue;
        if (e->version > o->version) {
            bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(k));
            bucket.push_back(e);
            std::printf("FileSystem update version : %s - %llu -> %llu \n", e->name.c_str(),
                        static_cast<unsigned long long>(o->version),
                        static_cast<unsigned long long>(e->version));
            retired_.push_back(o);  // someone may still hold it
        } else {
            delete e;  // never handed out
        }
        return;
    }
    std::printf("FileSystem hash conflict : %s <-> %s : %llX\n", e->name.c_str(),
                bucket.front()->name.c_str(), static_cast<unsigned long long>(e->hash));
    bucket.push_back(e);
}

const FileEntry* FileSystemReader::findLocked(const std::string& path) {
    auto it = entries.find(hashName(path));
    if (it == entries.end()) return nullptr;
    // Names are compared even in a bucket of one, so a hash shared with
    // another name never hands out that file's bytes.
    for (const FileEntry* e : *it->second)
        if (e->name == path) return e;
    return nullptr;
}

const FileEntry* FileSystemReader::findEntry(const std::string& path) {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    return findLocked(path);
}

bool FileSystemReader::exists(const std::string& path) { return findEntry(path) != nullptr; }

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
    if (size) *size = e->size;
    return readEntry(e);
}

void FileSystemReader::getAllEntries(std::vector<const FileEntry*>& out) {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    for (auto& kv : entries)
        for (const FileEntry* e : *kv.second) out.push_back(e);
}

bool FileSystemReader::verifyHashes() {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    for (auto& kv : entries)
        for (const FileEntry* e : *kv.second)
            if (e->hash != hashName(e->name)) return false;
    return true;
}

int FileSystemReader::getEntryCount() {
    std::shared_lock<std::shared_mutex> g(indexLock_);
    return entryCount;
}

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
