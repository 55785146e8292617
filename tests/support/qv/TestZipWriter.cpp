/*
 * Writes the entries in order into a new archive and returns true only when each step it checks
 * succeeded.
 */
#include "support/qv/TestZipWriter.h"

#include <zip.h>
#include <zlib.h>

namespace qvtest {

bool writeTestZip(const std::string& path, const std::vector<TestZipEntry>& entries) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    bool ok = true;
    for (const TestZipEntry& e : entries) {
        zip_fileinfo info = {};
        if (zipOpenNewFileInZip(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION) != ZIP_OK) {
            ok = false;
            break;
        }
        // An empty entry is still opened and closed, so it appears in the archive with no data.
        if (!e.data.empty() &&
            zipWriteInFileInZip(zf, e.data.data(), static_cast<unsigned>(e.data.size())) != ZIP_OK)
            ok = false;
        zipCloseFileInZip(zf);
    }
    // zipClose stands first so that the archive is closed even when ok is already false.
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

}  // namespace qvtest
