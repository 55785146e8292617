// The pack file system: one index over every entry of every mounted "QVFS"
// pack. Paths with the "mpq://" scheme and paths without a scheme are read
// here (see FileData.h). When several packs carry a name, the highest version
// wins; an equal version keeps the entry mounted first.
//
// A pack is checked whole before anything of it is registered: its magic
// values, its entry count, every record and every entry's offset and size
// against the file. A bad pack is refused with a log line and leaves nothing
// behind. Lookups always compare names, so two names that share a hash never
// answer for each other. Mounting and lookups may run on different threads:
// the index is guarded by a reader/writer lock, and entries replaced by a
// newer version stay allocated until the reader is destroyed, so an entry
// pointer handed out earlier never dangles.
//
// The index is one flat open-addressed table of (hash, entry) slots; a
// pack's entries are kept together in one block per pack.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace qv {

struct FileEntry;
class FileSystemStream;

class FileSystemReader {
public:
    static FileSystemReader* getInstance();

    FileSystemReader();
    virtual ~FileSystemReader();
    FileSystemReader(const FileSystemReader&) = delete;
    FileSystemReader& operator=(const FileSystemReader&) = delete;

    // 1 when the pack is mounted (or already was), 0 when it is refused.
    virtual int mount(const char* packPath);
    virtual bool verifyHashes();
    virtual int getEntryCount();
    virtual void getAllEntries(std::vector<const FileEntry*>& out);
    // A malloc'd block of exactly the entry's size (never null for size 0),
    // or null when the read fails. The caller frees it.
    virtual unsigned char* readEntry(const FileEntry* entry);
    virtual unsigned char* readFile(const std::string& path, int* size);
    virtual const FileEntry* findEntry(const std::string& path);
    virtual bool exists(const std::string& path);
    // Takes ownership of the entry.
    virtual void registerEntry(FileEntry* entry);
    virtual uint64_t hashName(const std::string& path);

    // MurmurHash64B with the pack seed over `length` bytes.
    static uint64_t murmurHash64B(const void* data, int length, uint64_t seed);

    // Bytes held by the index table (not the entries themselves).
    size_t indexMemory();

private:
    struct IndexSlot {
        uint64_t hash;
        FileEntry* entry;  // null: a free slot
    };

    const FileEntry* findLocked(const std::string& path);
    // False when an entry of that name and an equal or newer version is
    // already in the index (the new one is then not registered).
    bool registerLocked(FileEntry* entry);
    void reserveIndex(size_t entries);

    std::vector<IndexSlot> index_;  // a power of two long, at most 3/4 full
    size_t indexUsed_ = 0;
    std::map<std::string, FileSystemStream*> streams;
    int32_t entryCount = 0;

    // Every entry stays allocated until the reader is destroyed: the packs'
    // blocks of entries, and the entries given to registerEntry.
    std::vector<std::unique_ptr<std::vector<FileEntry>>> packEntries_;
    std::vector<FileEntry*> owned_;
    std::shared_mutex indexLock_;      // the index, streams, entryCount
    std::mutex mountLock_;             // one mount at a time
};

// Mounts a pack by relative path: from the save directory when it is there,
// else from the bundle; 0 when neither has it.
int mountPack(const char* relativePath);

}  // namespace qv
