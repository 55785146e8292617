// The updater's work after a download: the version file's records, each
// archive's .part resumed and put under its final name, its digest checked,
// its entries unpacked into the temporary folder and moved over the packs,
// then the clean-up of what no record names. The input is u16 n, n bytes of
// version file text (split at "\n"), then the archive bytes every record's
// archive holds; its first half is left as a partial transfer. Nothing may
// land outside the save root's res/ (checked after every input, then emptied).
#include <dirent.h>
#include <ftw.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/SafePath.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/PackList.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

using quorvel::DownLoadResources;
using quorvel::PackList;

int removeOne(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void removeTree(const std::string& path) { ::nftw(path.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS); }

// Whether a directory holds nothing but `allowed` (null: nothing at all).
bool onlyHolds(const std::string& dir, const char* allowed, const char* other = nullptr) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return true;
    bool ok = true;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == ".." || (allowed && n == allowed) || (other && n == other)) continue;
        std::fprintf(stderr, "update_unpack: %s appeared in %s\n", n.c_str(), dir.c_str());
        ok = false;
    }
    ::closedir(d);
    return ok;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 2) return 0;
    size_t textLength = size_t(data[0] | (data[1] << 8));
    if (textLength > size - 2) textLength = size - 2;
    const std::vector<std::string> lines =
        linesOf(std::string(reinterpret_cast<const char*>(data + 2), textLength));
    const uint8_t* archive = data + 2 + textLength;
    const size_t archiveSize = size - 2 - textLength;
    const std::string updateDir = "updates_png/";

    std::vector<quorvel::PackRecord> records;
    const bool listed = PackList::parseLines(lines, updateDir, PackList::isComplete(lines), records);
    if (records.size() > 3) records.resize(3);
    for (const quorvel::PackRecord& r : records) {
        std::string relative;
        if (!qv::safeJoinPath(PackList::kRoot, r.zipName, relative)) continue;
        fuzzsupport::writeSave(relative + DownLoadResources::kPartSuffix, archive, archiveSize / 2);
        (void)DownLoadResources::partLength(r.zipName);
        fuzzsupport::writeSave(relative + DownLoadResources::kPartSuffix, archive, archiveSize);
        uint64_t current = 0;
        (void)PackList::initSizes(records, true, true, &current);
        // A complete transfer is put in place by the sizing already; one
        // that is not is moved as the download's end would.
        (void)DownLoadResources::finishArchive(r.zipName);
        (void)DownLoadResources::fileDigest(relative);
        (void)DownLoadResources::unpackArchive(r, updateDir, nullptr, nullptr);
        (void)PackList::checkFile(r.mpqName, static_cast<int32_t>(r.mpqSize), &current);
        PackList::cleanPartDirectory(updateDir, r.part, records, true);
    }
    if (listed) PackList::cleanUnlisted(updateDir, records);

    const std::string& save = fuzzsupport::saveRoot();
    if (!onlyHolds(save, "res") || !onlyHolds(fuzzsupport::resRoot(), nullptr) ||
        !onlyHolds(save + "../", "save", "res"))
        std::abort();
    removeTree(save + "res");
    return 0;
}
