#include "engine/quorvelsoft/cell/OutputLoader.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cell/MapSet.h"
#include "engine/quorvelsoft/cell/SpriteSet.h"
#include "engine/quorvelsoft/cell/WorldSet.h"

namespace qv {

OutputLoader::OutputLoader() = default;

OutputLoader::~OutputLoader() { clearRecords(); }

bool OutputLoader::getDefaultTile() const { return defaultTile; }

bool OutputLoader::getDefaultGroup() const { return defaultGroup; }

std::string OutputLoader::getDefaultOutputFile() const { return defaultOutputFile; }

ITiles* OutputLoader::createImages(ImagesSet* set, int tag, bool deferLoad) {
    (void)tag;
    (void)deferLoad;
    if (!set) return nullptr;
    // The file-backed tile groups are not available in this build yet.
    sg2d::SGLog("qv::OutputLoader: no tile group for \"%s\"", set->name.c_str());
    return nullptr;
}

void OutputLoader::fileImages(ImagesSet* set) {
    ImagesSet*& slot = images[set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileSprite(SpriteSet* set) {
    SpriteSet*& slot = sprites[set->imagesName][set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileMap(MapSet* set) {
    MapSet*& slot = maps[set->imagesName][set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::fileWorld(WorldSet* set) {
    WorldSet*& slot = worlds[set->name];
    if (slot != set) delete slot;
    slot = set;
}

void OutputLoader::clearRecords() {
    for (auto& entry : images) delete entry.second;
    images.clear();
    for (auto& byImages : sprites)
        for (auto& entry : byImages.second) delete entry.second;
    sprites.clear();
    for (auto& byImages : maps)
        for (auto& entry : byImages.second) delete entry.second;
    maps.clear();
    for (auto& entry : worlds) delete entry.second;
    worlds.clear();
}

void OutputLoader::refuse(const char* reader, const std::string& reason) {
    sg2d::SGLog("qv::%s: %s refused: %s", reader, getPath().c_str(), reason.c_str());
    clearRecords();
    defaultOutputFile.clear();
    defaultTile = false;
    defaultGroup = false;
    valid = false;
}

}  // namespace qv
