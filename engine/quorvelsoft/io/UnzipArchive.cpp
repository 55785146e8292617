#include "engine/quorvelsoft/io/UnzipArchive.h"

#include <unzip.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/SafePath.h"

namespace qv {

namespace {
constexpr uint32_t kChunk = 5 * 1024 * 1024;
}  // namespace

UnzipArchive::~UnzipArchive() { close(); }

bool UnzipArchive::close() {
    if (!handle) return true;
    int r = unzClose(static_cast<unzFile>(handle));
    handle = nullptr;
    return r == UNZ_OK;
}

bool UnzipArchive::open(const char* path, const char* pass) {
    if (handle && !close()) return false;
    zipPath = path ? path : "";
    password = pass ? pass : "";
    std::string full;
    FileControl::getSavePath(full, zipPath.c_str());
    handle = unzOpen64(full.c_str());
    if (!handle) {
        sg2d::SGLog("qv::UnzipArchive: cannot open \"%s\"", full.c_str());
        return false;
    }
    unz_global_info64 info;
    entryCount = unzGetGlobalInfo64(static_cast<unzFile>(handle), &info) == UNZ_OK
                     ? static_cast<uint32_t>(info.number_entry)
                     : 0;
    // The end record's count is the progress total, while extraction walks
    // the central directory: an archive whose two disagree is refused, so
    // progress can never run past its total.
    uint64_t listed = 0;
    unzFile zf = static_cast<unzFile>(handle);
    int err = unzGoToFirstFile(zf);
    while (err == UNZ_OK && listed <= entryCount) {
        ++listed;
        err = unzGoToNextFile(zf);
    }
    if (listed != entryCount) {
        sg2d::SGLogError("qv::UnzipArchive: \"%s\" lists %u entries but its directory holds %s%llu", zipPath.c_str(),
                         entryCount, listed > entryCount ? "more than " : "", static_cast<unsigned long long>(listed));
        close();
        entryCount = 0;
        return false;
    }
    return true;
}

void UnzipArchive::getProgress(UnzipProgress& out) const {
    out.entriesDone = entriesDone;
    out.entryCount = entryCount;
    out.currentName = currentName;
    out.currentComment = currentComment;
    out.currentSize = currentSize;
    out.currentWritten = currentWritten;
}

void UnzipArchive::fail() {
    if (listener) listener->onUnzipFailed(1);
}

bool UnzipArchive::extractAll(const char* destination) {
    if (!handle) return false;
    unzFile zf = static_cast<unzFile>(handle);
    int err = unzGoToFirstFile(zf);
    // A refused or unwritable entry fails the whole unpack (a pack with a
    // hole must never look complete); the others are still tried, so the
    // log names every bad one.
    bool result = true;
    entriesDone = 0;
    currentSize = 0;
    currentWritten = 0;
    currentName.clear();
    currentComment.clear();
    const std::string dest = destination ? destination : "";
    std::string saveBase;
    FileControl::getSavePath(saveBase, dest.c_str());

    while (err == UNZ_OK) {
        if (entriesDone >= entryCount) {
            sg2d::SGLogError("qv::UnzipArchive: \"%s\" holds more entries than it lists", zipPath.c_str());
            fail();
            return false;
        }
        int opened = password.empty() ? unzOpenCurrentFile(zf) : unzOpenCurrentFilePassword(zf, password.c_str());
        if (opened != UNZ_OK) {
            sg2d::SGLog("qv::UnzipArchive: cannot open entry %u of \"%s\"", entriesDone, zipPath.c_str());
            fail();
            return false;
        }
        unz_file_info64 info;
        // Names and comments may take up to 65535 bytes each: sized from
        // the entry itself, so no name is ever cut (a cut name would write
        // some other file than the archive meant).
        bool infoRead = unzGetCurrentFileInfo64(zf, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK;
        std::vector<char> name(infoRead ? info.size_filename + 1 : 1, '\0');
        std::vector<char> comment(infoRead ? info.size_file_comment + 1 : 1, '\0');
        if (infoRead)
            infoRead = unzGetCurrentFileInfo64(zf, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                               comment.data(), static_cast<uLong>(comment.size())) == UNZ_OK;
        if (infoRead && std::memchr(name.data(), '\0', info.size_filename) != nullptr) {
            sg2d::SGLog("qv::UnzipArchive: entry name holds a NUL in \"%s\"", zipPath.c_str());
            infoRead = false;
        }
        if (!infoRead) {
            unzCloseCurrentFile(zf);
            fail();
            return false;
        }
        {
            currentSize = static_cast<uint32_t>(info.uncompressed_size);
            currentWritten = 0;
            currentName.assign(name.data(), info.size_filename);
            currentComment = comment.data();
            const std::string outputPath = dest + currentName;
            std::string checked;
            std::unique_ptr<FileControl> out;
            const bool directory = !currentName.empty() && currentName.back() == '/';
            if (!safeJoinPath(saveBase, currentName, checked)) {
                sg2d::SGLogError("qv::UnzipArchive: entry \"%s\" refused, it would leave the destination",
                                 currentName.c_str());
            } else if (directory) {
                if (FileControl::createDirectories(outputPath)) {
                    unzCloseCurrentFile(zf);
                    ++entriesDone;
                    err = unzGoToNextFile(zf);
                    continue;
                }
                sg2d::SGLogError("qv::UnzipArchive: directory \"%s\" cannot be made", outputPath.c_str());
            } else {
                out.reset(FileControl::create(outputPath, "wb", FileControl::kSave, 1));
                if (!out) sg2d::SGLogError("qv::UnzipArchive: \"%s\" cannot be written", outputPath.c_str());
            }
            if (!out) {
                unzCloseCurrentFile(zf);
                result = false;
                ++entriesDone;
                err = unzGoToNextFile(zf);
                continue;
            }
            if (out) {
                uint64_t remaining = info.uncompressed_size;
                bool ok = true;
                while (remaining > 0) {
                    uint32_t ask = remaining < kChunk ? static_cast<uint32_t>(remaining) : kChunk;
                    void* chunk = std::malloc(ask);
                    int got = chunk ? unzReadCurrentFile(zf, chunk, ask) : -1;
                    int written = got == static_cast<int>(ask) ? out->write(chunk, got) : 0;
                    std::free(chunk);
                    if (got != static_cast<int>(ask) || written != got) {
                        ok = false;
                        break;
                    }
                    currentWritten += static_cast<uint32_t>(written);
                    remaining -= ask;
                    if (listener) {
                        UnzipProgress p;
                        getProgress(p);
                        listener->onUnzipProgress(p);
                    }
                }
                sg2d::SGLogDebug("Unzip file <%s> ", outputPath.c_str());
                if (!out->finish()) {
                    sg2d::SGLogError("qv::UnzipArchive: \"%s\" could not be written whole", outputPath.c_str());
                    ok = false;
                }
                out.reset();
                // The CRC is checked when the entry closes; a mismatch is as
                // corrupt as a short read.
                if (ok && unzCloseCurrentFile(zf) == UNZ_CRCERROR) {
                    sg2d::SGLog("qv::UnzipArchive: entry \"%s\" fails its CRC", currentName.c_str());
                    ok = false;
                }
                if (!ok) {
                    sg2d::SGLog("qv::UnzipArchive: entry \"%s\" is corrupt or cut short", currentName.c_str());
                    fail();
                    FileControl::removeFile(outputPath);
                    unzCloseCurrentFile(zf);
                    return false;
                }
                ++entriesDone;
                err = unzGoToNextFile(zf);
                continue;
            }
        }
    }
    if (err != UNZ_END_OF_LIST_OF_FILE) {
        sg2d::SGLogError("qv::UnzipArchive: the directory of \"%s\" is damaged", zipPath.c_str());
        result = false;
    }
    if (!result) fail();
    return result;
}

}  // namespace qv
