// The in-game twin of DownLoadResources: fetches the wanted resource parts
// from the registry's records, unpacks them on the task queue and mounts
// them at the owner's next `update` call (main thread).
//
//   auto* dl = new quorvel::DLPartResources();
//   dl->loadPartRecords({"050"});
//   // every frame: dl->update(); at kUnpackPending: dl->setDownLoadEvent(DownloadState::kUnpacking);
//   // delete once dl->isMountedAll()
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NHttpListener.h"
#include "game/core/PackRecord.h"
#include "game/features/update/PackUnpacker.h"

namespace quorvel {

class DLPartResources : public qv::NHttpListener, public PackUnpacker {
public:
    DLPartResources();
    void onHttpFinished(qv::NHttpResponse* response) override;
    void onHttpProgress(const std::string& url, double total, double received) override;
    ~DLPartResources() override;
    virtual void startDownload();

    DLPartResources(const DLPartResources&) = delete;
    DLPartResources& operator=(const DLPartResources&) = delete;

    void loadPartRecords(const std::vector<std::string>& parts);
    int64_t checkFreeSpace(FreeSpaceInfo& info);
    void update();
    DownloadState getDownLoadEvent() const { return state.load(); }
    float getProgress(float dt);
    int getRemainingSeconds();
    uint64_t getTotalBytes() const { return totalBytes.load(); }
    uint64_t getDownloadedBytes() const { return currentBytes.load() + completedBytes.load(); }
    void setDownLoadEvent(DownloadState event);
    bool isMountedAll() const { return mountedAll.load(); }
    bool checkFile(const std::string& name, int32_t expected);
    void initSizes();
    void cleanPartDirectory(const std::string& part);
    const std::vector<PackRecord>& getRecords() const { return records; }

private:
    // checkFile, as the shared walks take it.
    FileCheck fileCheck();
    void downloadNext();
    void startUnzip();
    void unzipAll() override;
    void mountAll();

    std::atomic<bool> mountedAll{false};
    std::string rootPath;
    std::atomic<uint64_t> totalBytes{0};
    std::atomic<uint64_t> currentBytes{0};
    std::atomic<uint64_t> completedBytes{0};
    std::string baseUrl;
    int port = 0;
    std::atomic<DownloadState> state{DownloadState::kIdle};
    std::vector<PackRecord> records;
    std::atomic<size_t> currentRecord{0};
    std::atomic<bool> mountPending{false};
    std::string updateDir;
};

}  // namespace quorvel
