// What the two resource downloaders share once their archives are in: the
// unpack of each listed archive on the task thread, the percentage it
// reports (rising only), and the forwarding of unpack failures to the
// screen that listens.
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
    // first archive that fails (the rest stay for the next run).
    bool unpackListed(const std::vector<PackRecord>& records, const std::string& updateDir,
                      const std::function<bool(const PackRecord&)>& archivePresent);

private:
    void raisePercent(uint64_t written);

    std::atomic<int> unzipPercent{0};
    std::atomic<int64_t> unzipTotal{1024};
    std::atomic<int64_t> unzipDone{0};
    qv::UnzipArchive* currentArchive = nullptr;
    qv::UnzipListener* unzipForward = nullptr;
};

}  // namespace quorvel
