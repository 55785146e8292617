/*
 * Chooses, for each picture path, the compressed variant this device can draw, and tells the
 * resource updater which texture kind and directory match the device. The choices ask
 * ResourceServices in the same order, PVRTC before ETC, so pictures and updates agree on the
 * family. The update mode and flag are process-wide atomics, independent of the manager object.
 */
#include "game/core/MyTexture2DManager.h"

#include <atomic>
#include <vector>

#include "engine/quorvelsoft/io/FileControl.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "game/core/ResourceServices.h"

namespace {

// Each value is atomic on its own but the two are not stored as a pair, so another thread may
// briefly see a new mode with the old flag.
std::atomic<int> g_updateMode{0};
std::atomic<bool> g_updateFlag{false};

const char* const kUpdateVersionFile = "res/update_version.txt";

}  // namespace

std::string MyTexture2DManager::resolvePath(const std::string& path) {
    // Guards the subtraction below, which would wrap around for a path shorter than the three
    // characters cut off.
    if (path.size() < 3) return path;
    // "a/b.png" -> "a/b." so that the variant reads "a/b.pvr.g3z".
    const std::string stem = path.substr(0, path.size() - 3);
    quorvel::ResourceServices* services = quorvel::ResourceServices::getInstance();
    // Support alone is not enough: the variant must exist. A device with both formats tries the
    // ETC file when the PVRTC one is absent, and then keeps the original path.
    if (services->isPVRTCSupported()) {
        std::string candidate = stem + (kUseG3ZContainers ? "pvr.g3z" : "pvr.m3z");
        if (qv::fileExists(candidate.c_str())) return candidate;
    }
    if (services->isETCSupported()) {
        std::string candidate = stem + (kUseG3ZContainers ? "etc.g3z" : "etc.m3z");
        if (qv::fileExists(candidate.c_str())) return candidate;
    }
    return path;
}

std::string MyTexture2DManager::getTextureFamilyName() { return getTextureKind(); }

std::string getTextureKind() {
    quorvel::ResourceServices* services = quorvel::ResourceServices::getInstance();
    if (services->isPVRTCSupported()) return "PVR";
    if (services->isETCSupported()) return "ETC";
    return "PNG";
}

std::string getUpdateDirectory() {
    quorvel::ResourceServices* services = quorvel::ResourceServices::getInstance();
    const bool g3z = MyTexture2DManager::kUseG3ZContainers;
    if (services->isPVRTCSupported()) return g3z ? "updates__pvr_g3z/" : "updates__pvr_m3z/";
    if (services->isETCSupported()) return g3z ? "updates__etc_g3z/" : "updates__etc_m3z/";
    return "updates_png/";
}

void setUpdateMode(int mode) {
    g_updateMode.store(mode);
    g_updateFlag.store(mode == 2);
}

// Overrides the flag without touching the mode; the next setUpdateMode derives it from the mode
// again.
void setUpdateFlag(bool flag) { g_updateFlag.store(flag); }

int getUpdateMode() { return g_updateMode.load(); }

bool getUpdateFlag() { return g_updateFlag.load(); }

int readUpdateVersionFlag() {
    if (!qv::FileControl::exists(kUpdateVersionFile, qv::FileControl::kSave)) return 2;
    // Read from the save directory, where the file was found; a bare path
    // would be looked up in the packs instead.
    std::vector<std::string> lines;
    const std::string path = std::string("save://") + kUpdateVersionFile;
    if (qv::loadFileLines(path.c_str(), lines) != 1 || lines.empty()) return 2;
    // The test is case-sensitive and accepts the letter at any position, so "yes" gives 1 and "Y"
    // gives 0.
    return lines[0].find('y') != std::string::npos ? 1 : 0;
}

int updateCheckStub() { return 0; }
