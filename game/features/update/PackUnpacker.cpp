/*
 * Sizes the disk room a set of packs takes, then unpacks their archives on the task thread while a
 * rising percentage can be read elsewhere. queueUnpack sets the byte counters and queues the task,
 * run enters unzipAll, and unpackListed walks the records with this object as the listener of each
 * archive. The counters, the running flag and the first failure code are atomics shared between
 * the threads.
 */
#include "game/features/update/PackUnpacker.h"

#include <chrono>
#include <thread>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "engine/quorvelsoft/thread/TaskManager.h"

namespace quorvel {

void PackUnpacker::measureFreeSpace(const std::vector<PackRecord>& records, const FileCheck& present,
                                    const std::function<bool(const PackRecord&)>& skip, FreeSpaceInfo& info,
                                    const char* who) {
    uint64_t sum = 0;
    for (const PackRecord& r : records) {
        if (present(r.mpqName, static_cast<int32_t>(r.mpqSize))) continue;
        if (skip && skip(r)) continue;
        sum += r.mpqSize;
        if (!present(r.zipName, static_cast<int32_t>(r.zipSize))) sum += r.zipSize;
    }
    info.freeKB = static_cast<int64_t>(PlatformHelper::getFreeDiskSpaceKB());
    info.needKB = static_cast<int64_t>(sum / 1024);
    sg2d::SGLogDebug("%s: freesize=%lld,need size=%llu", who, static_cast<long long>(info.freeKB),
                     static_cast<unsigned long long>(sum));
    // needKB is rounded down: a 9000-byte pack with an unfetched 5000-byte archive gives 14000 /
    // 1024 = 13 KB. With 10 KB free shortKB is 3, with 13 or more it is 0.
    info.shortKB = info.freeKB > info.needKB ? 0 : info.needKB - info.freeKB;
}

void PackUnpacker::queueUnpack(const std::vector<PackRecord>& records, const FileCheck& present, int64_t cap) {
    int64_t total = 1024;
    int64_t done = 0;
    for (const PackRecord& r : records) {
        total += static_cast<int64_t>(r.mpqSize);
        if (present(r.mpqName, static_cast<int32_t>(r.mpqSize))) done += static_cast<int64_t>(r.mpqSize);
    }
    startCount(total > cap ? cap : total, done);
    // Set before the task is queued: a short task could otherwise end first, and the flag raised
    // afterwards would keep waitForUnpack looping for good.
    unzipRunning.store(true);
    qv::TaskManager::getInstance()->addTask(this, "unzip", false, 0);
}

void PackUnpacker::run(const std::string& taskName, int) {
    if (taskName == "unzip") unzipAll();
    // Must stay the last access to the object, since a destructor held in waitForUnpack goes on
    // once this is false.
    unzipRunning.store(false);
}

void PackUnpacker::waitForUnpack() const {
    while (unzipRunning.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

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
        // The finished pack joins the base count, so the next archive's written bytes add on top
        // of it.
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
    // With a total of 5024, 3000 bytes done and 500 written this gives 350000 / 5024 = 69. Values
    // over 100, possible when the cap cut the total, are dropped and the last percentage stays.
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
