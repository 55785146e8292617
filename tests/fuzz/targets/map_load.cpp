// A map as the game loads it: the binary cell resource of its scene, the
// world set the map names built into the drawable world, the project
// scene's effects (scene list and scene file) placed on it, and the path
// finder made from its terrain and asked for a path and a straight walk.
// The input is u8 world number, four u8 cell coordinates, u16 n and n bytes
// of scene file, then the cell resource.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/quorvelsoft/cellres/CellResource.h"
#include "game/core/MyResourceManager.h"
#include "game/world/A_Star.h"
#include "game/world/CCellWorld.h"
#include "game/world/GameMap.h"
#include "tests/fuzz/support/FuzzSupport.h"

namespace {

// Hands the input's resource out for the scene path the map asks for.
class MapManager : public MyResourceManager {
public:
    qv::CellResource* getResource(const std::string& path, int) override {
        return path == "z2u/scene/scene_000123/output/scene.xml" ? answer : nullptr;
    }
    qv::CellResource* answer = nullptr;
};

const char kSceneList[] = "fuzz.xml?name=123\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    if (size < 7 || !fuzzsupport::glReady()) return 0;
    const int worldId = data[0];
    size_t sceneLength = size_t(data[5] | (data[6] << 8));
    if (sceneLength > size - 7) sceneLength = size - 7;
    const uint8_t* scene = data + 7;
    const uint8_t* cell = scene + sceneLength;
    const size_t cellSize = size - 7 - sceneLength;

    fuzzsupport::writePack("z2u/project.z2u.save/scenes/scene.list", reinterpret_cast<const uint8_t*>(kSceneList),
                          sizeof kSceneList - 1);
    fuzzsupport::writePack("z2u/project.z2u.save/scenes/fuzz.xml", scene, sceneLength);
    fuzzsupport::writeSave("map/in.bin", cell, cellSize);

    delete MyResourceManager::getInstance(0);
    auto* manager = new MapManager();
    manager->loadSceneList();
    auto* resource = new qv::CellResource();
    if (qv::initCellResourceBIN("save://map/in.bin", resource, 0, false)) {
        // Its own pool, drained before the manager goes: the world lets go
        // of its resources through the manager.
        fuzzsupport::Iteration mapPool;
        manager->answer = resource;
        quorvel::GameMap::loadTimeLimitSeconds = 1;
        quorvel::GameMap* map = quorvel::GameMap::create();
        map->retain();
        map->load(123, worldId);
        if (quorvel::A_Star* finder = map->getPathFinder()) {
            (void)finder->search(data[1], data[2], data[3], data[4], 200);
            (void)finder->walkLine(data[1] * 32.0f, data[2] * 32.0f, data[3] * 32.0f, data[4] * 32.0f);
            (void)finder->isLineWalkable(data[1] * 32.0f, data[2] * 32.0f, data[3] * 32.0f, data[4] * 32.0f);
        }
        if (quorvel::CCellWorld* world = map->getCellWorld()) (void)world->isBlocked(data[1], data[2]);
        map->cleanup();
        map->release();
    }
    delete manager;
    delete resource;
    return 0;
}
