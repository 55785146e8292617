// The game's one cell-resource manager: the editor export under "z2u" in
// the binary encoding, resources made as ui::MyResInfo, and the usage policy
// that decides frame by frame which resources keep their textures, by how
// recently and how importantly they were used and by how much memory is
// free (quorvel::ResourceServices).
//
// Every drawing of the login and game scenes is wrapped as
//
//   MyResourceManager* rm = MyResourceManager::getInstance(1);
//   rm->resetUsage();
//   scene->visit();            // users call keepResource / onResourceUsed
//   rm->onFrameEnd();          // idle resources give their textures back
//
// A resource obtained through getResource or findResource always has its
// textures; one that is used while unloaded is reloaded at once.
// Main thread only, apart from the background loads of the base, which
// insert under the same cache lock these walks take.
#pragma once

#include <map>
#include <string>

#include "engine/quorvelsoft/z2u/Z2UStudio.h"

namespace ui {
class MyResInfo;
}

class MyResourceManager : public qv::Z2UStudio {
public:
    // Idle limits in frames by free memory in MB.
    static constexpr unsigned int kIdleFramesPlenty = 180000;  // 50 MB or more
    static constexpr unsigned int kIdleFramesSome = 1800;      // 36 to 49
    static constexpr unsigned int kIdleFramesLow = 900;        // 21 to 35
    static constexpr unsigned int kIdleFramesCritical = 300;   // 20 or less
    // releaseUnusedResources spares what was used within this many frames.
    static constexpr unsigned int kReleaseIdleFrames = 30;

    // The instance; with create 1 one is made when there is none.
    static MyResourceManager* getInstance(int create);

    MyResourceManager();
    ~MyResourceManager() override;

    // The base operation, then a reload of what it returns.
    qv::CellResource* getResource(const std::string& path, int tag) override;
    qv::CellResource* findResource(const std::string& path) override;
    void destroyAllResources() override;
    // As the base, but the resource is a ui::MyResInfo and the endings are
    // ".bin" and ".xml".
    qv::CellResource* createResource(const std::string& path, int tag, bool deferLoad) override;
    void onDestoryResource(qv::CellResource* resource) override;
    void onResourceUsed(qv::CellResource* resource) override;
    // Effects are pinned; avatars and actors get priority 80 and second level
    // 20. Each makes this manager the resource's listener.
    qv::CellResource* getEffectResource(const std::string& name) override;
    qv::CellResource* getAvatarResource(const std::string& name) override;
    qv::CellResource* getActorResource(const std::string& name) override;

    // root + "/project.z2u.save/scenes/scene.list": "name?name=id" lines.
    virtual void loadSceneList();
    virtual std::string getSceneName(const std::string& id);
    // Parses the avatar and effect lists' resources without textures.
    virtual void preloadLists();
    // Lines "p0;p1;...": root/kind/p1/output/fileName, unloaded. A p1 that
    // would leave the resource tree is refused.
    virtual void preloadList(const std::string& listPath, const std::string& kind, const std::string& fileName);
    virtual void resetUsage();
    virtual void onFrameEnd();

    void keepResource(qv::CellResource* resource, bool keep, unsigned int minPriority, unsigned int minSecond);
    // Unloads what is neither kept nor pinned, of priority at most
    // maxPriority and unused for more than kReleaseIdleFrames frames.
    void releaseUnusedResources(unsigned int maxPriority);
    void resetUsageNow();

    unsigned int getTick() const { return tick; }

    // The texture source type the channel configuration selects (1 when
    // gs.xml names one); type 2 is also kept as its own flag.
    void setSourceType(int type) {
        sourceType = type;
        sourceTypeIsTwo = type == 2;
    }
    int getSourceType() const { return sourceType; }
    bool isSourceTypeTwo() const { return sourceTypeIsTwo; }

    // Idle frame limit for the free memory in MB.
    static unsigned int idleLimitFor(int freeMB);

protected:
    void autoRelease();

private:
    ui::MyResInfo* getKindResource(const std::string& path);
    template <typename Fn>
    void forEachInfo(Fn&& fn);

    std::map<int, std::string> sceneNames;
    unsigned int tick = 0;
    int sourceType = 0;
    bool sourceTypeIsTwo = false;
};
