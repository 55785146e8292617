/*
 * Builds cell resources from files on demand, keeps them in a map by path, and can move the
 * reading to a worker. getResource and getResourceUnloaded both end in lookupOrCreate, which holds
 * cacheLock from the lookup to the insertion. loadResourceAsync queues a LoadResourceTask, whose
 * run builds the resource and notes its path in awaitingTextures before deliver hands the pointer
 * to the references in pending. The next lookup off the worker finds that note in
 * finishBackgroundLoad and reloads the resource. tasksInFlight counts tasks that still point at
 * the manager and holds up its destructor.
 */
#include "engine/quorvelsoft/cellres/ResourceManager.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/thread/AtomicReference.h"
#include "engine/quorvelsoft/thread/TaskManager.h"

namespace qv {

namespace {

// One flag per thread, so only the thread that is inside run sees it true.
thread_local bool t_onLoadTask = false;

bool endsWith(const std::string& text, const char* suffix) {
    const std::string s(suffix);
    // The size test must come first: for "xm" against "xml" the unsigned difference would wrap and
    // compare would throw.
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

}  // namespace

ResourceManager::LoadResourceTask::LoadResourceTask(ResourceManager* m, const std::string& n)
    : manager(m), name(n) {}

ResourceManager::LoadResourceTask::~LoadResourceTask() {
    // A task dropped without running still lets its requesters go.
    if (!delivered) deliver(nullptr);
}

void ResourceManager::LoadResourceTask::run(const std::string& /*argument*/, int /*flag*/) {
    if (delivered) return;
    CellResource* result = nullptr;
    {
        // Read and build only: the textures wait for the main thread.
        std::lock_guard<ReentrantLock> guard(manager->cacheLock);
        // Only a resource that this load adds to the cache is noted for a reload; a path cached
        // before keeps the state it had. The second count below is needed because
        // getResourceUnloaded is virtual and an override may return a resource it did not cache.
        const bool cached = manager->cache.count(name) != 0;
        t_onLoadTask = true;
        result = manager->getResourceUnloaded(name, 0);
        t_onLoadTask = false;
        if (result && !cached && manager->cache.count(name) != 0) manager->awaitingTextures.insert(name);
    }
    // Runs after the cacheLock scope has closed, because deliver takes pendingLock.
    deliver(result);
}

void ResourceManager::LoadResourceTask::deliver(CellResource* result) {
    delivered = true;
    ResourceManager* m = manager;
    {
        // The references are filled under the same lock that removes the entry, so once isLoading
        // answers false each of them holds its result. A request that comes later starts a new
        // task. set precedes release because release may give up the last hold on the reference.
        std::lock_guard<ReentrantLock> guard(m->pendingLock);
        auto it = m->pending.find(name);
        if (it != m->pending.end()) {
            std::vector<AtomicReference<CellResource*>*> waiting;
            waiting.swap(it->second);
            m->pending.erase(it);
            for (AtomicReference<CellResource*>* ref : waiting) {
                ref->set(result);
                ref->release();
            }
        }
    }
    // The last touch of the manager: its destructor waits for this.
    m->tasksInFlight.fetch_sub(1);
}

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() {
    // Must come before cacheLock is taken: a task needs that lock in run, so waiting with it held
    // would never end.
    waitForBackgroundLoads();
    std::lock_guard<ReentrantLock> guard(cacheLock);
    for (auto& entry : cache) {
        if (!entry.second) continue;
        entry.second->clear();
        delete entry.second;
    }
    cache.clear();
}

// Holding the lock across the load makes a second thread that asks for the same path wait and then
// find the entry, instead of building it twice. A failed load is not remembered, so the next
// request reads the file again.
CellResource* ResourceManager::lookupOrCreate(const std::string& path, int tag, bool deferLoad) {
    std::lock_guard<ReentrantLock> guard(cacheLock);
    auto it = cache.find(path);
    if (it != cache.end()) {
        if (!deferLoad) finishBackgroundLoad(path, it->second);
        return it->second;
    }
    sg2d::SGLogDebug("### create new resource : %s\n", path.c_str());
    CellResource* r = createResource(std::string(path), tag, deferLoad);
    if (r) cache[path] = r;
    return r;
}

void ResourceManager::finishBackgroundLoad(const std::string& path, CellResource* resource) {
    // On the worker the note stays in place, so the reload is left to a later lookup on another
    // thread.
    if (isOnLoadTask()) return;
    auto it = awaitingTextures.find(path);
    if (it == awaitingTextures.end()) return;
    // Erased before the reload, so one background load leads to one reload here.
    awaitingTextures.erase(it);
    if (resource) resource->reload();
}

CellResource* ResourceManager::getResource(const std::string& path, int tag) {
    return lookupOrCreate(path, tag, false);
}

CellResource* ResourceManager::findResource(const std::string& path) {
    std::lock_guard<ReentrantLock> guard(cacheLock);
    auto it = cache.find(path);
    if (it == cache.end()) return nullptr;
    finishBackgroundLoad(path, it->second);
    return it->second;
}

CellResource* ResourceManager::getResourceUnloaded(const std::string& path, int tag) {
    return lookupOrCreate(path, tag, true);
}

void ResourceManager::destroyCached(CellResource* resource) {
    resource->clear();
    delete resource;
}

bool ResourceManager::destroyResource(const std::string& path) {
    CellResource* r = nullptr;
    bool found = false;
    cacheLock.lock();
    auto it = cache.find(path);
    if (it != cache.end()) {
        found = true;
        r = it->second;
        cache.erase(it);
        awaitingTextures.erase(path);
        // The entry has already left the cache when the hook runs, but the lock is still held. The
        // resource itself is deleted after unlocking, and borrowed pointers to it dangle from then
        // on.
        if (r) onDestoryResource(r);
    }
    cacheLock.unlock();
    if (r) destroyCached(r);
    return found;
}

void ResourceManager::destroyAllResources() {
    std::lock_guard<ReentrantLock> guard(cacheLock);
    for (auto& entry : cache) {
        if (!entry.second) continue;
        // Here the hook runs while the entry is still in the cache, so it must not erase entries:
        // that could invalidate the loop's iterator.
        onDestoryResource(entry.second);
        destroyCached(entry.second);
    }
    cache.clear();
    awaitingTextures.clear();
}

uint64_t ResourceManager::getMemorySize() {
    std::lock_guard<ReentrantLock> guard(cacheLock);
    uint64_t total = 0;
    for (const auto& entry : cache)
        if (entry.second) total += entry.second->getMemorySize();
    return total;
}

bool ResourceManager::loadByEnding(CellResource* resource, const std::string& path, int tag, bool deferLoad,
                                   const char* binSuffix, const char* xmlSuffix) {
    // The endings carry no dot and are case-sensitive: "actor.bin" and "cabin" both match "bin",
    // while "actor.BIN" does not.
    if (endsWith(path, binSuffix)) return initCellResourceBIN(path, resource, tag, deferLoad);
    if (endsWith(path, xmlSuffix)) return initCellResourceXML(path, resource, tag, deferLoad);
    return false;
}

CellResource* ResourceManager::createResource(const std::string& path, int tag, bool deferLoad) {
    CellResource* r = new CellResource();
    if (loadByEnding(r, path, tag, deferLoad, "bin", "xml")) return r;
    // The reader may have filled part of the resource before failing, so it is cleared as well as
    // deleted.
    destroyCached(r);
    return nullptr;
}

void ResourceManager::onDestoryResource(CellResource* /*resource*/) {}

void ResourceManager::loadResourceAsync(const std::string& path, AtomicReference<CellResource*>* ref,
                                        int queuePriority) {
    if (!ref) return;
    bool first = false;
    {
        std::lock_guard<ReentrantLock> guard(pendingLock);
        auto it = pending.find(path);
        // Only the request that opens the entry queues a task. Three requests for one path before
        // delivery give one task and a list of three references, each retained once here and
        // released once in deliver.
        first = it == pending.end();
        std::vector<AtomicReference<CellResource*>*>& list = first ? pending[path] : it->second;
        list.push_back(ref);
        ref->retain();
    }
    if (!first) return;
    // Counted before the task is handed over, since the worker may finish it before addTask
    // returns.
    tasksInFlight.fetch_add(1);
    TaskManager::getInstance()->addTask(new LoadResourceTask(this, path), path, true, queuePriority);
}

bool ResourceManager::isLoading(const std::string& path) {
    std::lock_guard<ReentrantLock> guard(pendingLock);
    return pending.count(path) != 0;
}

size_t ResourceManager::getCachedCount() {
    std::lock_guard<ReentrantLock> guard(cacheLock);
    return cache.size();
}

bool ResourceManager::isOnLoadTask() { return t_onLoadTask; }

// Polls every millisecond. It must not be called from within a load task, which is itself counted
// until it has delivered.
void ResourceManager::waitForBackgroundLoads() {
    // A queued task still points at this manager.
    while (tasksInFlight.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace qv
