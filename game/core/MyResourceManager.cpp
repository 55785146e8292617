/*
 * Keeps cell resources and decides, frame by frame, which of them hold their textures. Resources
 * enter the cache through the base class and are created here as ui::MyResInfo, so usage data
 * travels with each one. Getters and onResourceUsed stamp a resource with the current tick and
 * reload it. At the end of a frame autoRelease compares those stamps with an idle limit chosen by
 * free memory, then the tick advances. Walks over the cache go through forEachInfo, which holds
 * the lock shared with the background loads.
 */
#include "game/core/MyResourceManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/io/SafePath.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/MyResInfo.h"
#include "game/core/ResourceServices.h"

namespace {

MyResourceManager* g_instance = nullptr;

const char* const kRoot = "z2u";

// The importance avatars and actors take among the cached resources
// (0 to 100), both alike.
constexpr unsigned int kBodyPriority = 80;
constexpr unsigned int kBodySecondLevel = 20;

// Overwrites both values instead of raising them, and passes null through so that a failed lookup
// can be returned directly. The next resetUsage clears them again, so they last only until then
// unless the getter is called anew.
ui::MyResInfo* asBody(ui::MyResInfo* info) {
    if (info) {
        info->priority = kBodyPriority;
        info->secondLevel = kBodySecondLevel;
    }
    return info;
}

}  // namespace

// With create other than 1 the result is null as long as no manager exists, so such callers must
// check it.
MyResourceManager* MyResourceManager::getInstance(int create) {
    if (!g_instance && create == 1) g_instance = new MyResourceManager();
    return g_instance;
}

MyResourceManager::MyResourceManager() : qv::Z2UStudio(kRoot) {
    extension = "bin";
    // A manager constructed directly also becomes the instance, but a second one never displaces
    // the first.
    if (!g_instance) g_instance = this;
}

MyResourceManager::~MyResourceManager() {
    // Must come first: background loads work on this object, and once this destructor ends,
    // virtual calls no longer reach the overrides of this class.
    waitForBackgroundLoads();
    if (g_instance == this) g_instance = nullptr;
    sceneNames.clear();
}

// Runs fn on each cached ui::MyResInfo and skips entries of other types. The lock is held
// throughout, so fn should be short and must not remove cache entries.
template <typename Fn>
void MyResourceManager::forEachInfo(Fn&& fn) {
    // The worker inserts under this lock: never walk the cache without it.
    std::lock_guard<qv::ReentrantLock> guard(cacheLock);
    for (auto& entry : cache)
        if (auto* info = dynamic_cast<ui::MyResInfo*>(entry.second)) fn(*info);
}

// A resource handed out is in use from now: its idle time counted from its
// last draw (or from tick zero when it was never drawn) would let the next
// release under low memory take it before the picture that asked for it is
// first drawn, and a low-priority resource is then not reloaded.
namespace {
void markHandedOut(qv::CellResource* resource, unsigned int tick) {
    if (auto* info = dynamic_cast<ui::MyResInfo*>(resource)) info->lastUseTick = tick;
}
}  // namespace

qv::CellResource* MyResourceManager::getResource(const std::string& path, int tag) {
    qv::CellResource* r = qv::Z2UStudio::getResource(path, tag);
    // On a load task the resource is returned as the base gave it. The tick is a plain counter
    // that onFrameEnd advances without a lock, and it is read here only off the load task.
    if (r && !isOnLoadTask()) {
        r->reload();
        markHandedOut(r, tick);
    }
    return r;
}

qv::CellResource* MyResourceManager::findResource(const std::string& path) {
    qv::CellResource* r = qv::Z2UStudio::findResource(path);
    if (r && !isOnLoadTask()) {
        r->reload();
        markHandedOut(r, tick);
    }
    return r;
}

void MyResourceManager::destroyAllResources() { qv::Z2UStudio::destroyAllResources(); }

// On success the new object passes to the caller; on failure it is cleared and deleted here and
// null is returned.
qv::CellResource* MyResourceManager::createResource(const std::string& path, int tag, bool deferLoad) {
    ui::MyResInfo* r = new ui::MyResInfo();
    if (loadByEnding(r, path, tag, deferLoad, ".bin", ".xml")) return r;
    r->clear();
    delete r;
    return nullptr;
}

void MyResourceManager::onDestoryResource(qv::CellResource* /*resource*/) {}

void MyResourceManager::onResourceUsed(qv::CellResource* resource) {
    auto* info = dynamic_cast<ui::MyResInfo*>(resource);
    if (!info) return;
    // This count starts anew with each resetUsage, while useCount runs on over the resource's
    // whole life.
    ++info->frameUseCount;
    ++info->useCount;
    info->lastUseTick = tick;
    // What the frame draws is always loaded again, however short memory is:
    // left unloaded it drew as a black box for good. Memory is won back by
    // unloading what is not drawn (autoRelease).
    if (info->isUnloaded()) info->reload();
}

// Goes through the overridden getResource, so off a load task the result is already reloaded and
// stamped. Null when nothing was found or the resource is no ui::MyResInfo.
ui::MyResInfo* MyResourceManager::getKindResource(const std::string& path) {
    auto* info = dynamic_cast<ui::MyResInfo*>(getResource(path, 1));
    if (info) info->setListener(this);
    return info;
}

qv::CellResource* MyResourceManager::getEffectResource(const std::string& name) {
    ui::MyResInfo* info = getKindResource(getEffectPath(name));
    // Nothing in this class clears the flag again, so both release walks skip the effect from here
    // on.
    if (info) info->pinned = true;
    return info;
}

qv::CellResource* MyResourceManager::getAvatarResource(const std::string& name) {
    return asBody(getKindResource(getAvatarPath(name)));
}

qv::CellResource* MyResourceManager::getActorResource(const std::string& name) {
    return asBody(getKindResource(getActorPath(name)));
}

// A line "hall?name=12" stores "hall" under 12; lines without the separator are skipped. The map
// is not emptied first, so a later line or a second load replaces entries with the same id and
// leaves the others.
void MyResourceManager::loadSceneList() {
    std::vector<std::string> lines;
    const std::string path = root + "/project.z2u.save/scenes/scene.list";
    if (qv::loadFileLines(path.c_str(), lines) != 1) return;
    for (const std::string& line : lines) {
        std::vector<std::string> pieces = qv::split(line, "?name=");
        if (pieces.size() < 2) continue;
        sceneNames[qv::toInt(qv::numericChars(pieces[1]))] = qv::trim(pieces[0]);
    }
}

std::string MyResourceManager::getSceneName(const std::string& id) {
    auto it = sceneNames.find(qv::toInt(id));
    return it == sceneNames.end() ? std::string() : it->second;
}

void MyResourceManager::preloadLists() {
    preloadList(root + "/project.z2u.save/resources/avatar_list.list", "avatar", "item.xml");
    preloadList(root + "/project.z2u.save/resources/effect_list.list", "effect", "effect.xml");
}

// With kind "avatar" and fileName "item.xml", the line "7;hero" asks for
// root/avatar/hero/output/item.xml. Only the second piece is used. A refused or short line is
// skipped and the rest of the list still loads.
void MyResourceManager::preloadList(const std::string& listPath, const std::string& kind,
                                    const std::string& fileName) {
    std::vector<std::string> lines;
    if (qv::loadFileLines(listPath.c_str(), lines) != 1) return;
    const std::string base = root + "/" + kind + "/";
    for (const std::string& line : lines) {
        std::vector<std::string> pieces = qv::split(line, ";");
        if (pieces.size() < 2) continue;
        // The name comes from a downloadable file: it must stay a plain name
        // inside the kind's folder (no scheme, no "..", nothing absolute).
        std::string joined;
        if (pieces[1].find(':') != std::string::npos) {
            sg2d::SGLog("MyResourceManager: refused list entry \"%s\" in %s", pieces[1].c_str(),
                        listPath.c_str());
            continue;
        }
        if (!qv::safeJoinPath(base, pieces[1], joined)) {
            sg2d::SGLog("MyResourceManager: refused list entry \"%s\" in %s", pieces[1].c_str(),
                        listPath.c_str());
            continue;
        }
        getResourceUnloaded(joined + "/output/" + fileName, 1);
    }
}

void MyResourceManager::resetUsage() { resetUsageNow(); }

// Leaves keep, pinned, useCount and lastUseTick alone, so protection and idle time carry over from
// frame to frame.
void MyResourceManager::resetUsageNow() {
    forEachInfo([](ui::MyResInfo& info) {
        info.priority = 0;
        info.secondLevel = 0;
        info.frameUseCount = 0;
    });
}

void MyResourceManager::onFrameEnd() {
    // Released before the tick advances, so a resource drawn in this frame has an idle time of 0.
    autoRelease();
    ++tick;
}

// Less free memory gives a shorter limit: 35 MB gives 900 frames, 20 MB gives 300. A negative
// value, meaning the budget is exceeded, also ends at the shortest limit.
unsigned int MyResourceManager::idleLimitFor(int freeMB) {
    if (freeMB >= 50) return kIdleFramesPlenty;
    if (freeMB >= 36) return kIdleFramesSome;
    if (freeMB >= 21) return kIdleFramesLow;
    return kIdleFramesCritical;
}

void MyResourceManager::autoRelease() {
    const unsigned int limit = idleLimitFor(quorvel::ResourceServices::getInstance()->getFreeMemoryMB());
    const unsigned int now = tick;
    forEachInfo([limit, now](ui::MyResInfo& info) {
        if (info.keep || info.pinned || info.priority >= 100) return;
        // With a limit of 300 and a last use at tick 100, the resource survives tick 400 and is
        // unloaded at 401. The unsigned difference stays right when the tick wraps around.
        if (now - info.lastUseTick > limit) info.unload();
    });
}

void MyResourceManager::keepResource(qv::CellResource* resource, bool keep, unsigned int minPriority,
                                     unsigned int minSecond) {
    auto* info = dynamic_cast<ui::MyResInfo*>(resource);
    if (!info) return;
    // Values are only raised, so several users in one frame leave the highest demand: 80 stays 80
    // when another asks for 50. Likewise a keep once set is not withdrawn by a later call with
    // false.
    info->priority = std::max(info->priority, minPriority);
    info->secondLevel = std::max(info->secondLevel, minSecond);
    if (!info->keep) info->keep = keep;
}

// Uses a fixed idle time whatever memory is free. Unlike in autoRelease, priority 100 is no
// exemption in itself: with maxPriority 100 such resources go too.
void MyResourceManager::releaseUnusedResources(unsigned int maxPriority) {
    const unsigned int now = tick;
    forEachInfo([maxPriority, now](ui::MyResInfo& info) {
        if (info.keep || info.pinned || info.priority > maxPriority) return;
        if (now - info.lastUseTick > kReleaseIdleFrames) info.unload();
    });
}
