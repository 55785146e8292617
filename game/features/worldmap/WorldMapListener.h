// The world map's data and its door: worldmap.ini, read at the first
// opening and kept for the run, the rule of where the world map may open,
// and the arrival of a walk to a unit chosen on it (the own player's
// auto-run listener). One instance, made on first use and never destroyed.
//
// The world, the HUD and the game scene open it by name, through the
// opener the world map feature registers:
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap);
//   quorvel::WorldMapListener::getInstance()->openWorldMap();   // the same, on the HUD's stack
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/features/worldmap/WorldMapEntry.h"
#include "game/world/AutoRunListener.h"

namespace quorvel {

class MenuController;

class WorldMapListener : public AutoRunListener {
public:
    static WorldMapListener* getInstance();
    ~WorldMapListener() override;

    // Opens the world map on the HUD's window stack when it may open here.
    void openWorldMap();
    // The opener's body: reads the file when nothing was read yet, then
    // makes the window controller for the current map, or gives null (a
    // controller already open; a map of type 1 or a battlefield, where the
    // "Content" text shows in red; a map the file does not name).
    MenuController* makeWindow();

    static std::vector<std::string> split(const std::string& text, char delimiter);
    bool isReturnTripUnaccessable(int mapId) const;
    // In file order; the records stay the listener's.
    std::vector<const WorldMapEntry*> getEntriesOfRegion(int regionId) const;
    // The first entry of that map, or null.
    const WorldMapEntry* findEntry(int mapId) const;
    const std::vector<std::unique_ptr<WorldMapEntry>>& getEntries() const { return entries; }

    // Acts on the unit the walk was for: targets the nearest of its template,
    // attacks, and ends the pending target and the world map's reopening.
    int onAutoRunArrived(int value) override;

    bool isManagerOpen() const { return managerOpen != 0; }
    void setManagerOpen(bool open) { managerOpen = open ? 1 : 0; }
    // The file is read again at the next opening (tests change it).
    void forgetFile();

    // The own player's map id (the data store's before a player exists).
    static int currentMapId();

private:
    WorldMapListener() = default;
    // True when the "Content" text was read by this call.
    bool readFile();
    std::string contentText(bool readNow);

    std::vector<std::string> returnTripUnaccessable;
    std::vector<std::unique_ptr<WorldMapEntry>> entries;
    uint8_t managerOpen = 0;
    std::string content;
};

}  // namespace quorvel
