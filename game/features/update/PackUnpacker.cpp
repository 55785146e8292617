#include "game/features/update/PackUnpacker.h"

#include "game/features/update/DownLoadResources.h"

namespace quorvel {

void PackUnpacker::startCount(int64_t total, int64_t done) {
    unzipTotal.store(total);
    unzipDone.store(done);
}

bool PackUnpacker::unpackListed(const std::vector<PackRecord>& records, const std::string& updateDir,
                                const std::function<bool(const PackRecord&)>& archivePresent) {
    pendingFailure.store(0);
    bool ok = true;
    for (const PackRecord& r : records) {
        if (!archivePresent(r)) continue;
        if (!DownLoadResources::unpackArchive(r, updateDir, this, &currentArchive)) {
            ok = false;
            break;
        }
        unzipDone.fetch_add(static_cast<int64_t>(r.mpqSize));
        raisePercent(0);
    }
    if (!ok) {
        // Every failed unpack is told, also one that gave no code of its own.
        const int code = pendingFailure.exchange(0);
        reportFailure(code != 0 ? code : 1);
    }
    return ok;
}

void PackUnpacker::reportFailure(int code) {
    if (unzipForward != nullptr) unzipForward->onUnzipFailed(code);
}

void PackUnpacker::raisePercent(uint64_t written) {
    const uint64_t total = static_cast<uint64_t>(unzipTotal.load());
    if (total == 0) return;
    const uint64_t p = (written + static_cast<uint64_t>(unzipDone.load())) * 100 / total;
    if (p <= 100 && static_cast<int>(p) > unzipPercent.load()) unzipPercent.store(static_cast<int>(p));
}

void PackUnpacker::onUnzipProgress(const qv::UnzipProgress& progress) { raisePercent(progress.currentWritten); }

void PackUnpacker::onUnzipFailed(int code) {
    // The first code is kept and told when the walk ends.
    int none = 0;
    if (code != 0) pendingFailure.compare_exchange_strong(none, code);
}

}  // namespace quorvel
