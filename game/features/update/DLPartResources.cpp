/*
 * Brings a chosen set of resource parts onto the device while the game runs: archives are fetched
 * one at a time, unpacked and mounted. loadPartRecords fills the record list, the next update
 * starts the first transfer, and each successful reply starts the next one. At kUnpackPending the
 * work pauses until the owner sets kUnpacking. The unpack task then raises mountPending, and a
 * later update does the mounting. The state, the position in the list and the byte counts are
 * atomics because the task shares them with the owner.
 */
#include "game/features/update/DLPartResources.h"

#include <chrono>
#include <thread>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/net/NHttpClient.h"
#include "engine/quorvelsoft/net/NHttpRequest.h"
#include "engine/quorvelsoft/net/NHttpResponse.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/quorvelsoft/thread/TaskManager.h"
#include "game/core/MainController.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "game/features/update/DownLoadResources.h"
#include "game/features/update/FreeSpaceInfo.h"
#include "game/features/update/PackList.h"
#include "game/core/ResourceData.h"
#include "game/features/update/UpdateScreens.h"

namespace quorvel {

DLPartResources::DLPartResources() {
    sg2d::SGLogDebug("DLPartResources: init a");
    updateDir = ::getUpdateDirectory();
    sg2d::SGLogDebug("DLPartResources: init b");
    DownLoadResources::readServiceAddress(baseUrl, port);
}

DLPartResources::~DLPartResources() {
    // The unpack task holds this object: let it end first.
    waitForUnpack();
    qv::NHttpClient::destroyInstance();
}

// Appends to the records already held and then starts over from the first one. A part's records go
// in before its directory is cleaned, because the cleaning is given this list.
void DLPartResources::loadPartRecords(const std::vector<std::string>& parts) {
    ResourceData* registry = ResourceData::getInstance();
    for (const std::string& part : parts) {
        for (const PackRecord* r : registry->getPartRecords(part)) {
            // Registry records came from a checked list, but stay defensive.
            if (!PackList::isPackPath(r->mpqName, updateDir, ".mpq") ||
                !PackList::isPackPath(r->zipName, updateDir, ".mpq.zip")) {
                sg2d::SGLogWarning("DLPartResources: record %s skipped, not a pack path", r->zipName.c_str());
                continue;
            }
            records.push_back(*r);
        }
        if (!PackList::isPartName(part)) continue;
        cleanPartDirectory(part);
        qv::FileControl::createDirectories(std::string(PackList::kRoot) + updateDir + part + "/");
    }
    rootPath = PackList::kRoot;
    initSizes();
    currentRecord.store(0);
    state.store(DownloadState::kPackListReady);
}

bool DLPartResources::checkFile(const std::string& name, int32_t expected) {
    return PackList::checkFile(name, expected, currentBytes);
}

void DLPartResources::initSizes() {
    const PackList::Sizes sizes = PackList::initSizes(records, true, true, currentBytes);
    completedBytes.store(sizes.completedBytes);
    totalBytes.store(sizes.totalBytes);
}

void DLPartResources::cleanPartDirectory(const std::string& part) {
    PackList::cleanPartDirectory(updateDir, part, records, true);
}

int64_t DLPartResources::checkFreeSpace(FreeSpaceInfo& info) {
    measureFreeSpace(records, fileCheck(), nullptr, info, "DLPartResources");
    return info.shortKB;
}

PackUnpacker::FileCheck DLPartResources::fileCheck() {
    return [this](const std::string& name, int32_t size) { return checkFile(name, size); };
}

void DLPartResources::update() {
    // startDownload leaves kPackListReady at once, so the next frame cannot start a second
    // transfer.
    if (state.load() == DownloadState::kPackListReady) startDownload();
    // exchange reads and clears the request in one step, so one finished unpack leads to one
    // mountAll.
    if (mountPending.exchange(false)) mountAll();
}

void DLPartResources::startDownload() {
    state.store(DownloadState::kDownloading);
    downloadNext();
}

// Looks for the next record that has neither its pack nor a whole archive. With record 0 unpacked
// and record 1 fully fetched, it queues record 2. When nothing is left to fetch it goes straight
// to kUnpackPending.
void DLPartResources::downloadNext() {
    sg2d::SGLogDebug("DLPartResources: start downloading");
    for (size_t at = currentRecord.load(); at < records.size(); ++at) {
        const PackRecord& r = records[at];
        if (!checkFile(r.mpqName, static_cast<int32_t>(r.mpqSize)) &&
            !checkFile(r.zipName, static_cast<int32_t>(r.zipSize))) {
            // Stored before the request is queued, since onHttpFinished uses it to tell which
            // archive has ended.
            currentRecord.store(at);
            DownLoadResources::queueArchive(this, baseUrl, port, r.zipName);
            return;
        }
    }
    currentRecord.store(records.size());
    state.store(DownloadState::kUnpackPending);
}

void DLPartResources::onHttpProgress(const std::string&, double total, double received) {
    if (state.load() == DownloadState::kDownloading && total > 0) currentBytes.store(static_cast<uint64_t>(received));
}

void DLPartResources::onHttpFinished(qv::NHttpResponse* response) {
    if (state.load() != DownloadState::kDownloading) return;
    bool done = response->done;
    const qv::NHttpRequest* request = response->request;
    // A server that ignored the range sent the whole file after the partial one.
    if (done && request->resumeOffset > 0 && response->responseCode == 200) {
        sg2d::SGLogWarning("DLPartResources: the server ignored the range, %s starts over", request->localName.c_str());
        // With the partial file gone, the next attempt finds no length to resume from and asks for
        // the whole archive.
        qv::FileControl::removeFile(request->localName);
        done = false;
    }
    // The live count is zeroed as it is read, so the next archive starts counting from 0.
    completedBytes.fetch_add(currentBytes.exchange(0));
    if (!done) {
        state.store(DownloadState::kTransferFailed);
        return;
    }
    const size_t at = currentRecord.load();
    if (at < records.size()) DownLoadResources::finishArchive(records[at].zipName);
    currentRecord.store(at + 1);
    if (at + 1 >= records.size()) {
        state.store(DownloadState::kUnpackPending);
    } else {
        downloadNext();
    }
}

// An empty total counts as finished, which also avoids a division by zero. With 200 bytes in
// total, 50 completed and 50 live, the result is 0.5.
float DLPartResources::getProgress(float) {
    const uint64_t total = totalBytes.load();
    if (total == 0) return 1.0f;
    return static_cast<float>(getDownloadedBytes()) / static_cast<float>(total);
}

int DLPartResources::getRemainingSeconds() {
    const uint64_t total = totalBytes.load();
    const uint64_t done = getDownloadedBytes();
    // The whole 64-bit count: packs past 4 GiB must not wrap the time.
    return UpdateScreens::remainingSeconds(total > done ? total - done : 0, UpdateScreens::currentSpeed());
}

// Only kUnpacking starts work here. Storing kPackListReady makes the next update resume at
// currentRecord.
void DLPartResources::setDownLoadEvent(DownloadState event) {
    state.store(event);
    if (event == DownloadState::kUnpacking) startUnzip();
}

void DLPartResources::startUnzip() {
    queueUnpack(records, fileCheck(), INT64_MAX);
}

// Runs on the unpack task, so it leaves the mounting to the owner's thread and only raises a flag.
void DLPartResources::unzipAll() {
    const bool all = unpackListed(records, updateDir, [this](const PackRecord& r) {
        return checkFile(r.zipName, static_cast<int32_t>(r.zipSize));
    });
    if (!all) return;  // state stays 2
    state.store(DownloadState::kMounting);
    mountPending.store(true);  // the owner mounts at its next update
}

void DLPartResources::mountAll() {
    if (mountedAll.load()) return;
    ResourceData::getInstance()->mountAndRegister(records, rootPath);
    MyResourceManager::getInstance(1)->loadSceneList();
    MainController::getInstance()->closeConnection();
    // Set last, because the owner may delete this object once isMountedAll returns true.
    mountedAll.store(true);
}

}  // namespace quorvel
