// The engine layer's own file access: a small file object over the C stream
// functions that opens a file in the bundle (`res://` tree, location 1) or in
// the save directory (location 2), the choice of the save directory (the save
// root kind: 0 caches, 1 documents, 2 application support, other = relative
// paths unchanged), and directory operations under the save directory.
//
//   std::unique_ptr<qv::FileControl> f(qv::FileControl::create("gameset.dat", "wb", 2, 1));
//   if (f) f->writeInt(42);
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qv {

class FileControl {
public:
    enum Location : uint16_t { kBundle = 1, kSave = 2 };

    static void setRootKind(int kind);
    static int getRootKind();
    // The directory of the current root kind followed by the relative path.
    static void getSavePath(std::string& out, const char* relativePath);
    static bool setSkipBackup(const std::string& relativePath);

    static FileControl* create(const std::string& path, const std::string& mode, uint16_t locations,
                               int createDirs);
    static bool exists(const std::string& relativePath, uint16_t locations);

    FileControl() = default;
    virtual bool open(const std::string& path, const std::string& mode, uint16_t locations, int createDirs);
    virtual ~FileControl();
    FileControl(const FileControl&) = delete;
    FileControl& operator=(const FileControl&) = delete;

    int size();
    // The whole file from the current position; owned by the object.
    const void* readAll();
    int read(void* destination, int length);
    int write(const void* data, int length);
    // Flushes what was written to the disk and closes the file; false when
    // any byte did not make it (a full disk shows here at the latest).
    [[nodiscard]] bool finish();
    // Fields read past the end of the file give false / 0.
    bool readBool();
    int16_t readShort();
    int32_t readInt();
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(int value);

    const std::string& getPath() const { return path; }

    // The one way a file of the save area is replaced: the bytes go to a
    // temporary file beside it, every write, the flush to the disk and the
    // close are checked, then the temporary takes the name. On any failure
    // the old file stays as it was and false comes back; `error` (when
    // given) gets the errno of the step that failed (ENOSPC on a full disk).
    [[nodiscard]] static bool saveFile(const std::string& relativePath, const void* data, size_t length,
                                       int* error = nullptr);
    // The same for an absolute path.
    [[nodiscard]] static bool saveFileAt(const std::string& fullPath, const void* data, size_t length,
                                         int* error = nullptr);
    // Flushes a stream written by hand to the disk and closes it; false
    // (with errno set) when any byte did not make it.
    [[nodiscard]] static bool flushAndClose(FILE* file);

    // Directory operations; relative paths are under the save directory.
    static bool createParentDirectories(const std::string& relativePath);
    static bool createDirectories(const std::string& relativePath);
    static bool createDirectory(const std::string& relativePath);
    static void resolvePath(std::string& out, const char* path);
    static bool removeFile(const std::string& relativePath);
    // Removes a directory tree; symbolic links inside are removed as links,
    // never followed.
    static bool removeDirectory(const std::string& path);
    static bool renameFile(const std::string& from, const std::string& to);
    static int listDirectory(const std::string& path, std::vector<std::string>& names);

private:
    bool readable() const { return mode != "w" && mode != "wb"; }
    bool writable() const { return mode != "r" && mode != "rb"; }

    FILE* file = nullptr;
    void* buffer = nullptr;
    int32_t reserved = 0;
    int32_t size_ = 0;
    std::string path;
    std::string mode;
    uint16_t locations = kSave;
};

}  // namespace qv
