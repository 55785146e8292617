// The cache through which every user obtains cell resources by file path.
// A path is loaded once (the binary reader for a path ending "bin", the XML
// reader for one ending "xml") and kept until it is destroyed explicitly;
// the pointers handed out are borrowed from the cache.
//
//   qv::CellResource* r = manager->getResource("z2u/actor/hero/output/actor.bin", 0);
//
// Background loads go through the task manager's single worker:
//
//   auto* ref = new qv::AtomicReference<qv::CellResource*>();
//   manager->loadResourceAsync(path, ref, 0);   // the manager retains ref
//   ...                                         // later, on the main thread:
//   if (!manager->isLoading(path)) { qv::CellResource* r = ref->get(); ref->release(); }
//
// Every request for a path that is already pending joins the one queued
// load; all of them receive the same pointer (null when the load failed), in
// request order. The worker only reads and builds: a resource it creates has
// no textures yet, and the first getResource or findResource of that path
// on the main thread loads them, because texture uploads belong to the main
// thread's GL state.
//
// `cacheLock` guards the cache and is held across a whole load; `pendingLock`
// guards the waiting references. The two are never held together.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/quorvelsoft/thread/ReentrantLock.h"
#include "engine/quorvelsoft/thread/Runnable.h"

namespace qv {

class CellResource;
template <typename T>
class AtomicReference;

class ResourceManager {
public:
    class LoadResourceTask : public Runnable {
    public:
        LoadResourceTask(ResourceManager* manager, const std::string& name);
        ~LoadResourceTask() override;
        // Loads `name` on the worker and delivers it to every waiting reference.
        void run(const std::string& argument, int flag) override;

    private:
        void deliver(CellResource* result);

        ResourceManager* manager;
        std::string name;
        bool delivered = false;
    };

    ResourceManager();
    // Waits for this manager's queued loads, then destroys what is cached.
    virtual ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // The cached resource, else a new one loaded with its textures; null
    // when the file cannot be loaded (nothing is cached then).
    virtual CellResource* getResource(const std::string& path, int tag);
    // The cached resource or null; never loads a file.
    virtual CellResource* findResource(const std::string& path);
    // As getResource, but a resource made by this call has no textures
    // until its first reload.
    virtual CellResource* getResourceUnloaded(const std::string& path, int tag);
    virtual bool destroyResource(const std::string& path);
    virtual void destroyAllResources();
    // Texture bytes of every cached resource.
    virtual uint64_t getMemorySize();
    // A new, uncached resource read from path; null on failure.
    virtual CellResource* createResource(const std::string& path, int tag, bool deferLoad);
    // Called just before a cached resource is destroyed.
    virtual void onDestoryResource(CellResource* resource);
    virtual void loadResourceAsync(const std::string& path, AtomicReference<CellResource*>* ref,
                                   int queuePriority);
    virtual bool isLoading(const std::string& path);

    // Cached resources, for tests and tools.
    size_t getCachedCount();

protected:
    // Fills a new resource from path by its ending: binSuffix -> binary
    // reader, xmlSuffix -> XML reader, anything else -> false without a
    // message.
    static bool loadByEnding(CellResource* resource, const std::string& path, int tag, bool deferLoad,
                             const char* binSuffix, const char* xmlSuffix);
    // True on the worker while it runs a load task.
    static bool isOnLoadTask();
    // Returns once no load task of this manager is queued or running. A
    // subclass's destructor calls it first, so no task meets a manager that
    // is half destroyed.
    void waitForBackgroundLoads();
    // A hit that a background load created without textures gets them now
    // (main thread only). Call with cacheLock held.
    void finishBackgroundLoad(const std::string& path, CellResource* resource);

    ReentrantLock cacheLock;
    std::map<std::string, CellResource*> cache;
    ReentrantLock pendingLock;
    std::map<std::string, std::vector<AtomicReference<CellResource*>*>> pending;

private:
    CellResource* lookupOrCreate(const std::string& path, int tag, bool deferLoad);
    void destroyCached(CellResource* resource);

    // Paths whose resources the worker made without textures (cacheLock).
    std::set<std::string> awaitingTextures;
    // Load tasks queued for this manager and not finished yet.
    std::atomic<int> tasksInFlight{0};
};

}  // namespace qv
