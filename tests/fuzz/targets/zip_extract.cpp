// A downloaded zip extracted into save://out/: nothing may land anywhere
// else (the save root is checked after every input, then emptied), and the
// progress never runs past the entry count it reports.
#include <dirent.h>
#include <ftw.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/quorvelsoft/io/UnzipArchive.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

int removeOne(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

void removeTree(const std::string& path) { ::nftw(path.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS); }

// Names in a directory other than those allowed.
bool onlyHolds(const std::string& dir, const char* a, const char* b) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return true;
    bool ok = true;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == ".." || n == a || (b && n == b)) continue;
        std::fprintf(stderr, "zip_extract: %s appeared in %s\n", n.c_str(), dir.c_str());
        ok = false;
    }
    ::closedir(d);
    return ok;
}

// Progress within its total: the entry being written is one of those counted.
struct Bounded : qv::UnzipListener {
    void onUnzipProgress(const qv::UnzipProgress& p) override {
        if (p.entriesDone >= p.entryCount) {
            std::fprintf(stderr, "zip_extract: entry %u written of %u\n", p.entriesDone + 1, p.entryCount);
            std::abort();
        }
    }
    void onUnzipFailed(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    const std::string& save = fuzzsupport::saveRoot();
    fuzzsupport::writeSave("in.zip", data, size);
    {
        qv::UnzipArchive zip;
        Bounded bounded;
        zip.setListener(&bounded);
        if (zip.open("in.zip", nullptr)) (void)zip.extractAll("out/");
        qv::UnzipProgress last;
        zip.getProgress(last);
        if (last.entriesDone > last.entryCount) std::abort();
    }
    if (!onlyHolds(save, "in.zip", "out") || !onlyHolds(fuzzsupport::resRoot(), "", nullptr) ||
        !onlyHolds(save + "../", "save", "res"))
        std::abort();
    removeTree(save + "out");
    return 0;
}
