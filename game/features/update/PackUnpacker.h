// What the two resource downloaders share once their archives are in: the
// states both go through, the free-space check, the unpack of each listed
// archive as a task of the task thread (which holds the downloader until it
// ends), the percentage it reports (rising only), and the forwarding of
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
#include "engine/quorvelsoft/thread/Runnable.h"
#include "game/core/PackRecord.h"

namespace qv {
class UnzipArchive;
}

namespace quorvel {

struct FreeSpaceInfo;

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

class PackUnpacker : public qv::UnzipListener, public qv::Runnable {
public:
    // The task thread's entry: the unpack ("unzip"), after which the task
    // no longer holds this object.
    void run(const std::string& taskName, int flag) override;
    void onUnzipProgress(const qv::UnzipProgress& progress) override;
    void onUnzipFailed(int code) override;

    void setUnzipListener(qv::UnzipListener* listener) { unzipForward = listener; }
    int getUnzipPercent() const { return unzipPercent.load(); }

protected:
    // Whether a file of the name with the size in bytes is in place.
    using FileCheck = std::function<bool(const std::string& name, int32_t size)>;

    // What fetching and unpacking the records takes on disk: each pack not
    // in place (and not left out by `skip`), with its archive when that is
    // not fetched yet; the room the device has, logged under `who`.
    static void measureFreeSpace(const std::vector<PackRecord>& records, const FileCheck& present,
                                 const std::function<bool(const PackRecord&)>& skip, FreeSpaceInfo& info,
                                 const char* who);
    // Counts the unpack of the records from the packs already in place
    // (their bytes against those of all, plus a kilobyte so that an empty
    // list is no division by zero, the whole at most `cap`), then queues
    // the unpack (unzipAll) on the task thread.
    void queueUnpack(const std::vector<PackRecord>& records, const FileCheck& present, int64_t cap);
    // Returns once no unpack task runs: it reads the records and holds this
    // object, so a destructor or a rebuilt list waits for it.
    void waitForUnpack() const;
    // The unpack itself, on the task thread.
    virtual void unzipAll() = 0;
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

    std::atomic<bool> unzipRunning{false};
    std::atomic<int> pendingFailure{0};
    std::atomic<int> unzipPercent{0};
    std::atomic<int64_t> unzipTotal{1024};
    std::atomic<int64_t> unzipDone{0};
    qv::UnzipArchive* currentArchive = nullptr;
    qv::UnzipListener* unzipForward = nullptr;
};

}  // namespace quorvel
