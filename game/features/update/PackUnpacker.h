// What the two resource downloaders share once their archives are in: the
// states both go through, the unpack of each listed archive on the task
// thread, the percentage it reports (rising only), and the forwarding of
// unpack failures to the screen that listens.
//
//   switch (updater->getDownLoadEvent()) { case DownloadState::kDownloading: showDownloading(dt); break; ... }
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/quorvelsoft/io/UnzipListener.h"
#include "game/core/PackRecord.h"

namespace qv {
class UnzipArchive;
}

namespace quorvel {

// The state of a resource downloader, also the event a download scene
// raises to move it on: a pack list is ready, its archives are fetched one
// after the other, then unpacked on the task thread and mounted.
enum class DownloadState : int {
    kIdle = 0,
    kUnpacking = 2,          // raised by the scene once every archive is in
    kDownloading = 4,
    kVersionRequested = 5,   // the start-up updater waits for the version file
    kMounting = 6,           // the unpack is done; the owner mounts at its next call
    kTransferFailed = 7,     // final for this downloader: the scene shows its error box
    kPackListReady = 8,
    kUnpackPending = 9,      // every wanted archive present
};

class PackUnpacker : public qv::UnzipListener {
public:
    void onUnzipProgress(const qv::UnzipProgress& progress) override;
    void onUnzipFailed(int code) override;

    void setUnzipListener(qv::UnzipListener* listener) { unzipForward = listener; }
    int getUnzipPercent() const { return unzipPercent.load(); }

protected:
    // Bytes of the whole unpack and those already in place before it starts.
    void startCount(int64_t total, int64_t done);
    // Unpacks every record whose archive is present, in order; false at the
    // first archive that fails (the rest stay for the next run). A failure
    // reaches the forwarded listener only once the records are no longer
    // read, so a retry that rebuilds the list cannot race this walk.
    bool unpackListed(const std::vector<PackRecord>& records, const std::string& updateDir,
                      const std::function<bool(const PackRecord&)>& archivePresent);

    // Tells the forwarded listener of a failure found outside an archive.
    void reportFailure(int code);

private:
    void raisePercent(uint64_t written);

    std::atomic<int> pendingFailure{0};
    std::atomic<int> unzipPercent{0};
    std::atomic<int64_t> unzipTotal{1024};
    std::atomic<int64_t> unzipDone{0};
    qv::UnzipArchive* currentArchive = nullptr;
    qv::UnzipListener* unzipForward = nullptr;
};

}  // namespace quorvel
