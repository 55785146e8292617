/*
 * Keeps the world map's records and decides whether its window may be made. An opening goes
 * through the registered opener to makeWindow, which loads the records if there are none, checks
 * the place and the current map, and only then creates the controller. The open flag set here is
 * cleared by the controller's destructor, so the two together allow one window at a time.
 */
#include "game/features/worldmap/WorldMapListener.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/core/UserData.h"
#include "game/features/worldmap/WorldMapFile.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/OwnPlayer.h"
#include "game/world/Unit.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// Map type 1 has no world map.
constexpr uint8_t kNoWorldMapScene = 1;

}  // namespace

WorldMapListener* WorldMapListener::getInstance() {
    static WorldMapListener* instance = new WorldMapListener();
    return instance;
}

WorldMapListener::~WorldMapListener() = default;

int WorldMapListener::currentMapId() {
    GameWorld* world = worldscene::currentWorld();
    if (User* me = world != nullptr ? world->getUser() : nullptr) return me->getMapId();
    // Without a player or user data the id is 0, which requestMapInfo refuses to send.
    return g_userData != nullptr ? g_userData->scene().mapId : 0;
}

std::vector<std::string> WorldMapListener::split(const std::string& text, char delimiter) {
    return WorldMapFile::split(text, delimiter);
}

bool WorldMapListener::readFile() {
    qv::IniSimpleToolA ini;
    if (ini.loadFile(WorldMapFile::kPath) != 0) {
        sg2d::SGLogWarning("WorldMapListener: no %s", WorldMapFile::kPath);
        return false;
    }
    WorldMapFile file = WorldMapFile::read(ini);
    content = file.content;
    // Moving the list hands over the owning pointers, so the records keep their addresses.
    entries = std::move(file.entries);
    returnTripUnaccessable = std::move(file.returnTripUnaccessable);
    return true;
}

std::string WorldMapListener::contentText(bool readNow) {
    if (!readNow) {
        // When this opening did not load the file, the text alone is read afresh and the records
        // stay untouched. A failed load leaves an empty text.
        qv::IniSimpleToolA ini;
        content = ini.loadFile(WorldMapFile::kPath) == 0 ? WorldMapFile::readContent(ini) : std::string();
    }
    return content;
}

void WorldMapListener::forgetFile() {
    // This frees the records, so pointers from findEntry or getEntriesOfRegion must not be used
    // afterwards.
    entries.clear();
    returnTripUnaccessable.clear();
    content.clear();
}

void WorldMapListener::openWorldMap() {
    MenuOpeners::open(GameScene::currentWindows(), MenuOpeners::kWorldMap);
}

MenuController* WorldMapListener::makeWindow() {
    // Loading comes before the checks because findEntry below needs the records. While the list is
    // empty, each opening tries the file again.
    const bool readNow = entries.empty() && readFile();
    if (managerOpen != 0) return nullptr;
    if (g_userData != nullptr && (g_userData->scene().sceneKind == kNoWorldMapScene || g_userData->isInBattlefield())) {
        // The file's own text: the game's content, shown as written.
        notice::redOwn(contentText(readNow));
        return nullptr;
    }
    if (findEntry(currentMapId()) == nullptr) return nullptr;
    WorldMapManager* manager = WorldMapManager::create();
    if (manager != nullptr) managerOpen = 1;
    return manager;
}

bool WorldMapListener::isReturnTripUnaccessable(int mapId) const {
    const std::string text = std::to_string(mapId);
    for (const std::string& id : returnTripUnaccessable) {
        // The match is by exact text: a field "012" does not stand for map 12.
        if (id == text) return true;
    }
    return false;
}

std::vector<const WorldMapEntry*> WorldMapListener::getEntriesOfRegion(int regionId) const {
    std::vector<const WorldMapEntry*> out;
    for (const auto& e : entries) {
        if (e->regionId == regionId) out.push_back(e.get());
    }
    return out;
}

const WorldMapEntry* WorldMapListener::findEntry(int mapId) const {
    for (const auto& e : entries) {
        if (e->mapId == mapId) return e.get();
    }
    return nullptr;
}

int WorldMapListener::onAutoRunArrived(int) {
    if (g_userData == nullptr) return 1;
    worldmap::Travel& kept = worldmap::travel();
    // The player lets go of this registration now.
    kept.arrivalKept = false;
    // A negative id means no target is pending; the reopening flag then stays as it is.
    if (kept.pendingTargetId < 0) return 1;
    GameWorld* world = worldscene::currentWorld();
    User* me = world != nullptr ? world->getUser() : nullptr;
    Unit* unit = me != nullptr ? world->findNearestByTemplate(kept.pendingTargetId) : nullptr;
    if (unit != nullptr) {
        me->setTarget(unit);
        me->setChaseFlag(1);
        world->onAttack(0);
    }
    // Both are cleared even when no unit of that template was found, so a later arrival does not
    // act on this target again.
    kept.pendingTargetId = -1;
    kept.open = false;
    return 1;
}

}  // namespace quorvel
