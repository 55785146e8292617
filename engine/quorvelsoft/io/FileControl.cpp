/*
 * Opens, reads, writes and replaces files, and manages directories under a save directory chosen
 * by one process-wide root kind. An object goes through open, then block or field transfers on one
 * C stream, then finish or the destructor; a cached size and a whole-file buffer go with it.
 * Save-relative names are joined to the directory at the time of the call, so a new root kind does
 * not move a file already open. Whole-file replacement works apart from the object, through a raw
 * descriptor and a rename.
 */
#include "engine/quorvelsoft/io/FileControl.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGFileUtils.h"

namespace qv {

namespace {

int g_rootKind = 0;

std::string bundlePath(const std::string& relative) {
    return sg2d::SGFileUtils::sharedFileUtils()->fullPathForFilename(relative.c_str());
}

std::string savePath(const std::string& relative) {
    std::string out;
    FileControl::getSavePath(out, relative.c_str());
    return out;
}

bool pathExists(const std::string& full) { return !full.empty() && access(full.c_str(), F_OK) == 0; }

// A path that begins with "/" or whose second character is ":" stands as it
// is; anything else lies under the save directory.
std::string absoluteOrSave(const std::string& path) {
    if ((!path.empty() && path[0] == '/') || (path.size() > 1 && path[1] == ':')) return path;
    return savePath(path);
}

// Empties the directory before removing it, since rmdir refuses one that still has entries. lstat
// looks at the name itself, so a link to a directory fails the S_ISDIR test and gives false.
bool removeTree(const std::string& dir) {
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool ok = true;
    while (struct dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string full = dir + "/" + name;
        struct stat es;
        if (lstat(full.c_str(), &es) != 0) continue;
        if (S_ISDIR(es.st_mode)) {
            // The nested result needs no test: a subdirectory that survives makes the rmdir of
            // this one fail.
            removeTree(full);
        } else if (S_ISREG(es.st_mode) || S_ISLNK(es.st_mode)) {
            // A link goes as a link: what it points to is left alone.
            if (unlink(full.c_str()) != 0) {
                ok = false;
                break;
            }
        } else {
            ok = false;
            break;
        }
    }
    closedir(d);
    sg2d::SGLogDebug("%s", dir.c_str());
    if (ok) ok = rmdir(dir.c_str()) == 0;
    sg2d::SGLogDebug(ok ? "Remove dir recursion true" : "Remove dir recursion false");
    return ok;
}

}  // namespace

void FileControl::setRootKind(int kind) { g_rootKind = kind; }

int FileControl::getRootKind() { return g_rootKind; }

// Kinds 0 to 2 are passed on as 1 to 3. For another kind dir stays empty, so "a/b.dat" comes out
// unchanged.
void FileControl::getSavePath(std::string& out, const char* relativePath) {
    std::string dir;
    if (g_rootKind >= 0 && g_rootKind <= 2)
        dir = sg2d::SGFileUtils::sharedFileUtils()->getWritablePathOfKind(g_rootKind + 1);
    out = dir + (relativePath ? relativePath : "");
}

bool FileControl::setSkipBackup(const std::string&) {
    // Linux has no device backup to stay out of.
    return true;
}

FileControl* FileControl::create(const std::string& path, const std::string& mode, uint16_t locations,
                                 int createDirs) {
    FileControl* f = new FileControl();
    if (!f->open(path, mode, locations, createDirs)) {
        delete f;
        return nullptr;
    }
    return f;
}

// With locations 3, a read-only mode takes the bundle file if it exists and the save file
// otherwise, while a writing mode ends on the save path.
bool FileControl::open(const std::string& relative, const std::string& m, uint16_t locs, int createDirs) {
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
    locations = locs;
    mode = m;
    size_ = 0;
    path.clear();
    bool chosen = false;
    if (locs & kBundle) {
        path = bundlePath(relative);
        if (!writable() && access(path.c_str(), F_OK) == 0) chosen = true;
    }
    if (!chosen && (locs & kSave)) {
        path = savePath(relative);
        if (createDirs == 1 && writable() && !createParentDirectories(relative)) return false;
    }
    if (path.empty()) return false;
    file = std::fopen(path.c_str(), mode.c_str());
    return file != nullptr;
}

FileControl::~FileControl() {
    if (file) {
        std::fflush(file);
        std::fclose(file);
    }
    std::free(buffer);
}

bool FileControl::exists(const std::string& relative, uint16_t locs) {
    if ((locs & kBundle) && pathExists(bundlePath(relative))) return true;
    if ((locs & kSave) && pathExists(savePath(relative))) return true;
    return false;
}

// Zero doubles as "not measured yet", so an empty file is measured again on each call. Measuring
// leaves the stream at the start, whereas a cached answer does not move it.
int FileControl::size() {
    if (size_ != 0 || !file) return size_;
    std::fseek(file, 0, SEEK_END);
    long n = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    size_ = (n > 0 && n <= 0x7FFFFFFFL) ? static_cast<int32_t>(n) : 0;
    return size_;
}

const void* FileControl::readAll() {
    if (!file || !readable()) return nullptr;
    if (buffer) return buffer;
    int n = size();
    // An empty file still gets one byte, so null means failure and not emptiness.
    buffer = std::malloc(n > 0 ? static_cast<size_t>(n) : 1);
    if (!buffer) return nullptr;
    size_t got = n > 0 ? std::fread(buffer, 1, static_cast<size_t>(n), file) : 0;
    size_ = static_cast<int32_t>(got);
    std::fflush(file);
    return buffer;
}

int FileControl::read(void* destination, int length) {
    if (!file || length <= 0) return 0;
    return static_cast<int>(std::fread(destination, 1, static_cast<size_t>(length), file));
}

int FileControl::write(const void* data, int length) {
    if (!file || !writable() || length <= 0) return 0;
    // The new bytes may change the length, so the next size() has to measure again, which also
    // rewinds the stream.
    size_ = 0;
    return static_cast<int>(std::fwrite(data, 1, static_cast<size_t>(length), file));
}

// The member is cleared first, so the destructor cannot close the same stream again and a second
// finish gives false.
bool FileControl::finish() {
    FILE* f = file;
    file = nullptr;
    return flushAndClose(f);
}

bool FileControl::readBool() {
    unsigned char b = 0;
    return read(&b, 1) == 1 && b == 1;
}

// Put together low byte first whatever the machine's own order: 34 12 gives 0x1234, and FF FF
// gives -1 through the signed cast.
int16_t FileControl::readShort() {
    unsigned char b[2];
    if (read(b, 2) != 2) return 0;
    return static_cast<int16_t>(b[0] | b[1] << 8);
}

int32_t FileControl::readInt() {
    unsigned char b[4];
    if (read(b, 4) != 4) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

void FileControl::writeByte(int value) {
    unsigned char b = static_cast<unsigned char>(value);
    write(&b, 1);
}

void FileControl::writeShort(int value) {
    unsigned char b[2] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
    write(b, 2);
}

// Shifting an unsigned copy keeps negative values well defined: -2 is stored as FE FF FF FF, which
// readInt turns back into -2.
void FileControl::writeInt(int value) {
    uint32_t v = static_cast<uint32_t>(value);
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    write(b, 4);
}

// The temporary lies in the target's directory so that the rename stays on one file system, where
// it swaps the name in one step. Both names derive from the path alone, so two saves of one path
// must not overlap.
bool FileControl::saveFileAt(const std::string& full, const void* data, size_t length, int* error) {
    int failure = 0;
    const std::string tmp = full + ".tmp";
    // A stale temporary from a killed save is simply overwritten.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) failure = errno;
    const char* at = static_cast<const char*>(data);
    size_t left = fd >= 0 ? length : 0;
    while (failure == 0 && left > 0) {
        ssize_t n = ::write(fd, at, left);
        // A signal that arrives before any byte went out is no failure; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : ENOSPC;
            break;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    if (fd >= 0) {
        // Flushed before the rename, because the other order could leave the name on incomplete
        // data after a crash.
        if (failure == 0 && ::fsync(fd) != 0) failure = errno;
        // The descriptor is closed even after a failure, but the first error is the one kept.
        if (::close(fd) != 0 && failure == 0) failure = errno;
    }
    if (failure == 0 && std::rename(tmp.c_str(), full.c_str()) != 0) failure = errno;
    if (failure != 0) {
        if (fd >= 0) ::unlink(tmp.c_str());
        sg2d::SGLogError("FileControl: %s was not saved (%s), the old file stays", full.c_str(),
                         std::strerror(failure));
        if (error != nullptr) *error = failure;
        return false;
    }
    if (error != nullptr) *error = 0;
    return true;
}

bool FileControl::saveFile(const std::string& relative, const void* data, size_t length, int* error) {
    if (!createParentDirectories(relative)) {
        if (error != nullptr) *error = errno != 0 ? errno : EIO;
        sg2d::SGLogError("FileControl: no directory for %s", relative.c_str());
        return false;
    }
    return saveFileAt(savePath(relative), data, length, error);
}

// Takes over the stream and closes it even when a step fails. ferror catches a write that failed
// earlier although this flush works; EINVAL from fsync marks a target that cannot be synced, such
// as a pipe, and is accepted.
bool FileControl::flushAndClose(FILE* file) {
    if (file == nullptr) return false;
    int failure = 0;
    if (std::fflush(file) != 0) failure = errno;
    if (failure == 0 && std::ferror(file)) failure = EIO;
    if (failure == 0 && ::fsync(fileno(file)) != 0 && errno != EINVAL) failure = errno;
    if (std::fclose(file) != 0 && failure == 0) failure = errno;
    errno = failure;
    return failure == 0;
}

bool FileControl::createParentDirectories(const std::string& relative) {
    size_t slash = relative.rfind('/');
    if (slash == std::string::npos) return true;
    std::string parent = relative.substr(0, slash);
    sg2d::SGLogDebug("Create directory : %s", parent.c_str());
    return createDirectories(parent);
}

// mkdir makes one level at a time, so the prefix grows slash by slash: "a/b/c" creates "a", then
// "a/b", then "a/b/c". A leading slash gives an empty first prefix, which is skipped.
bool FileControl::createDirectories(const std::string& relative) {
    if (exists(relative, kSave)) return true;
    size_t pos = 0;
    while (true) {
        size_t slash = relative.find('/', pos);
        std::string prefix = slash == std::string::npos ? relative : relative.substr(0, slash);
        sg2d::SGLogDebug("Substr : %s", prefix.c_str());
        if (!prefix.empty() && !createDirectory(prefix)) return false;
        if (slash == std::string::npos) return true;
        pos = slash + 1;
    }
}

bool FileControl::createDirectory(const std::string& relative) {
    if (exists(relative, kSave)) return true;
    std::string full = savePath(relative);
    bool ok = mkdir(full.c_str(), 0700) == 0;
    sg2d::SGLogDebug(ok ? "Create dir success ! %s" : "Create dir fail ! %s", full.c_str());
    return ok;
}

// The bundle wins when both places have the name.
void FileControl::resolvePath(std::string& out, const char* p) {
    std::string rel = p ? p : "";
    if (exists(rel, kBundle)) out = bundlePath(rel);
    else if (exists(rel, kSave)) out = savePath(rel);
    else out.clear();
}

bool FileControl::removeFile(const std::string& relative) {
    std::string full = savePath(relative);
    bool ok = std::remove(full.c_str()) == 0;
    sg2d::SGLogDebug(ok ? "Remove file success(path = %s)" : "Remove file fail (path = %s)", full.c_str());
    return ok;
}

// Trailing slashes are dropped because lstat on "link/" would follow the link to its directory,
// while "link" is seen as a link and refused.
bool FileControl::removeDirectory(const std::string& p) {
    std::string full = absoluteOrSave(p);
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    return removeTree(full);
}

bool FileControl::renameFile(const std::string& from, const std::string& to) {
    return std::rename(savePath(from).c_str(), savePath(to).c_str()) == 0;
}

// Names are appended, so what the vector held before stays. Zero stands for an empty directory and
// for one that could not be opened.
int FileControl::listDirectory(const std::string& p, std::vector<std::string>& names) {
    std::string full = absoluteOrSave(p);
    DIR* d = opendir(full.c_str());
    if (!d) return 0;
    int n = 0;
    while (struct dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        names.push_back(name);
        ++n;
    }
    closedir(d);
    return n;
}

}  // namespace qv
