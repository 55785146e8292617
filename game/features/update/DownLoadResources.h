// The start-up resource updater: fetches "update_version.txt", turns it into
// the pack list, downloads the missing archives (resuming ".part" files with
// range requests), unpacks them on the task queue, mounts the packs,
// registers them with ResourceData and copies the sound files out.
//
// The update scene polls `pollStartupResult` every frame (1: login, 4: the
// download scene, -2: the version file is broken or never came). The
// download scene then calls `startDownload` at kPackListReady, raises
// kUnpacking at kUnpackPending, and calls `update` every frame: the mount
// step runs there, on the main thread, once the unpack task has raised
// kMounting.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NHttpListener.h"
#include "game/core/PackRecord.h"
#include "game/features/update/PackUnpacker.h"

namespace quorvel {

class DownLoadResources : public qv::NHttpListener, public PackUnpacker {
public:
    static constexpr int kIgnoredUserTag = 5678;
    static constexpr int kMaxVersionRetries = 5;
    static constexpr const char* kPartSuffix = ".part";

    static DownLoadResources* getInstance(int create);
    static void setVersionBaseUrl(const std::string& url);
    static void setResourceCheck(bool on);
    // First wait before the version file is asked again; doubles each time.
    static void setRetryDelayMs(int ms);

    void onHttpFinished(qv::NHttpResponse* response) override;
    void onHttpProgress(const std::string& url, double total, double received) override;
    ~DownLoadResources() override;
    virtual void httpConnectInterrupt();
    virtual void startDownload();

    DownLoadResources(const DownLoadResources&) = delete;
    DownLoadResources& operator=(const DownLoadResources&) = delete;

    int pollStartupResult();
    // Main thread, every frame of the download scene: runs a pending mount.
    void update();
    void requestVersionFile(int unused);
    void setDownLoadEvent(DownloadState event);
    DownloadState getDownLoadEvent() const { return state.load(); }
    std::string getMessage();
    float getProgress(float dt);
    float getUnzipProgress(std::string& name);
    int getRemainingSeconds();
    uint64_t getTotalBytes() const { return totalBytes.load(); }
    uint64_t getDownloadedBytes() const { return currentBytes.load() + completedBytes.load(); }
    void checkFreeSpace(FreeSpaceInfo& info);
    void parseVersionFile();
    bool isVersionFileComplete();
    bool isOptionalPart(const std::string& part) const;
    bool checkFile(const std::string& name, int32_t expected);
    void initSizes();
    void cleanUnlisted();
    void cleanPartDirectory(const std::string& part);
    bool isMountedAll() const { return mountedAll.load(); }
    bool needsWorkFlag() const { return needsWork.load(); }
    const std::vector<PackRecord>& getPackList() const { return packs; }
    const std::string& getUpdateDirectory() const { return updateDir; }
    // errno of the last download that could not be written to the disk
    // (ENOSPC: the disk is full); 0 when the disk took every byte.
    int getFileError() const { return fileError.load(); }
    // The version file came but named no usable pack: shown as an error,
    // never as an empty list.
    bool isListUnusable() const { return listUnusable.load(); }
    // The fetched list was unusable but every pack the kept list names is
    // installed: the start goes on with those, and the player is told.
    bool isStartedOnInstalled() const { return startedOnInstalled.load(); }

    // Shared with the part downloader: the unpack of one complete archive
    // into its part directory through a temporary directory, after its
    // digest (when listed) matches. False on any failure; the archive is
    // removed either way.
    static bool unpackArchive(const PackRecord& record, const std::string& updateDir, qv::UnzipListener* listener,
                              qv::UnzipArchive** current);
    // SHA-256 of a save-area file as lower-case hex; "" when unreadable.
    static std::string fileDigest(const std::string& relativePath);
    // The download service's address: system.ini's [Http] urlB and portB,
    // the port 0 when portB is not one.
    static void readServiceAddress(std::string& url, int& port);
    // Queues a GET of baseUrl + name into "res/" + name + ".part", resumed
    // from the ".part" file's length.
    static void queueArchive(qv::NHttpListener* listener, const std::string& baseUrl, int port,
                             const std::string& name);
    // Renames the finished ".part" file to its own name.
    static bool finishArchive(const std::string& name);
    // Counts archive bytes like PackList::initSizes, reading ".part" files.
    static uint64_t partLength(const std::string& name);

private:
    // checkFile, as the shared walks take it.
    FileCheck fileCheck();
    DownLoadResources();
    void downloadNext();
    // The fetched archive of the current record has its listed size and
    // digest; one that has not is removed.
    bool archiveChecked(const PackRecord& record);
    bool startOnInstalled();
    void download(const std::string& name);
    void startUnzip();
    void unzipAll() override;
    void mountAll();
    void extractSoundList();
    bool soundNeedsExtract(const std::string& path, int32_t size);
    void extractFromPack(const std::string& path);

    std::atomic<bool> mountedAll{false};
    std::atomic<bool> needsWork{true};
    std::atomic<uint64_t> totalBytes{0};
    std::atomic<uint64_t> currentBytes{0};
    std::atomic<uint64_t> completedBytes{0};
    std::string baseUrl;
    int port = 0;
    std::atomic<bool> versionFileArrived{false};
    std::atomic<bool> versionFileComplete{false};
    std::atomic<int> versionFailures{0};
    std::atomic<int64_t> retryAtMs{0};
    std::atomic<bool> mountPending{false};
    std::atomic<bool> unpackedOk{true};
    std::atomic<int> fileError{0};
    std::atomic<bool> listUnusable{false};
    std::atomic<bool> startedOnInstalled{false};
    std::string message;
    std::atomic<DownloadState> state{DownloadState::kIdle};
    std::vector<PackRecord> packs;
    std::atomic<size_t> cursor{0};
    std::string updateDir;
};

}  // namespace quorvel
