// The world map's test bed: the living map of the world tests (20 x 15
// cells, the own player on map 1) plus worldmap.ini, the window's, the full
// map's and two regions' layouts, the pictures of maps 1 and 7 (solid
// colours), the marker and teleport animations, a text for 0/219, and
// helpers that open the world map by name and answer it as the server does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/MapCell.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace worldmaptest {

using hudtest::el;
using hudtest::root;

// Region 1 holds maps 1 and 7, region 2 map 9; no return trip on map 9.
inline std::string defaultIni() {
    return "[Content]\n1=No world map here.\n"
           "[num]\nnumber=2\n"
           "[1]\n0=2,east,1,11,mk1,map/region1.gui.xml\n1=a,1,101,c1\n2=b,7,107,c7\n"
           "[2]\n0=1,west,2,12,mk2,map/region2.gui.xml\n1=c,9,109,c9\n"
           "[ReturnTripUnaccessable]\n1=9,07\n";
}

inline std::string button(const std::string& name, int x, int y, int tag = 0, int w = 40, int h = 24) {
    return el("UEButton", name, x, y, w, h, "ff406080", "", "userTag=\"" + std::to_string(tag) + "\"");
}

// The window: the map view left, the list right, the controls above.
inline std::string windowLayout() {
    std::string c;
    c += el("UEScrollPan", "kuang2", 10, 40, 300, 200, "ff102030", "",
            "EnableScrollH=\"true\" EnableScrollV=\"true\"");
    c += el("UEScrollPan", "kuang1", 320, 40, 150, 200, "ff203040", "", "EnableScrollV=\"true\"");
    c += el("UEToggleButton", "xuanzhong", 320, 250, 150, 30, "ff305070");
    c += el("UELabel", "text1", 10, 4, 120, 30);
    c += el("UEImageBox", "pk", 140, 4, 30, 30, "ffc02020");
    int x = 180;
    for (const char* arrow : {"but1", "but3", "but4", "but2", "but7", "but6"}) {
        c += el("UEImageBox", arrow, x, 4, 10, 10, "ffffff00");
        x += 12;
    }
    c += button("but9", 260, 4) + button("close", 430, 4) + button("but5", 310, 4) + button("but8", 360, 4);
    return root("ui_ditu2", 480, 320, c);
}

inline std::string fullMapLayout() {
    std::string c = el("UECanvas", "map", 0, 0, 480, 320);
    c += button("but", 0, 0) + button("but1", 50, 0) + button("close", 430, 4);
    c += button("ditu2", 40, 60, 1) + button("ditu2", 240, 60, 2) + button("ditu2", 40, 200, 3);
    c += button("ditu_detail", 40, 100, 7) + button("ditu_detail", 240, 100, 9);
    c += el("UECanvas", "mk1", 100, 150, 4, 4) + el("UECanvas", "mk2", 300, 150, 4, 4);
    return root("ui_ditu1", 480, 320, c);
}

inline std::string regionLayout(const std::string& name, const std::vector<int>& maps) {
    std::string c = el("UECanvas", "map", 0, 0, 480, 320);
    c += button("but1", 0, 0) + el("UELabel", "mingzi", 180, 10, 120, 30) + button("but", 10, 280) +
         button("close", 430, 4);
    int x = 40;
    for (int m : maps) {
        c += button("ditu_detail", x, 100, m);
        c += el("UECanvas", "c" + std::to_string(m), x + 10, 160, 4, 4);
        x += 120;
    }
    return root(name, 480, 320, c);
}

struct Point {
    uint32_t id = 0;
    uint8_t kind = 0;
    uint32_t bits = 0;
    uint16_t level = 0;
    std::string name;
    uint8_t x = 0, y = 0;
};

// NPC function bits: index i is bit 28 - i up to 21, then bits 0, 4, 5.
constexpr uint32_t kShopBits = 1u << 26;      // index 2: frame 26
constexpr uint32_t kTeleportBits = 1u << 4;   // index 23: the teleport animation

// A 0x3b01 body: the unit points, the teleports, the size, pk and cost.
inline nettest::Body mapInfoBody(const std::vector<Point>& units, const std::vector<Point>& teleports,
                                 uint16_t w = 20, uint16_t h = 15, uint8_t pk = 1, uint16_t cost = 50) {
    nettest::Body b;
    b.u16(uint32_t(units.size()));
    for (const Point& p : units) b.u32(p.id).u8(p.kind).u32(p.bits).u16(p.level).str(p.name).u8(p.x).u8(p.y);
    b.u16(uint32_t(teleports.size()));
    for (const Point& p : teleports) b.u8(p.x).u8(p.y).str(p.name);
    return b.u16(w).u16(h).u8(pk).u16(cost);
}

// An NPC (template 30, shop), a monster (template 40) and a teleport.
inline nettest::Body sampleBody(uint16_t cost = 50) {
    return mapInfoBody({{30, 0, kShopBits, 0, "Merchant", 14, 5}, {40, 1, 0, 3, "Bonca", 12, 4}},
                       {{0, 0, 0, 0, "Gate", 18, 13}}, 20, 15, 1, cost);
}

inline std::string texts(int table, int id) {
    return table == 0 && id == 219 ? std::string("Back to town for {0%d} coins?") : widgettest::fixedText(table, id);
}

class WorldMapTest : public worldtest::WorldUnitsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // worldmap.ini is read from the packs: each text in a pack of its own,
    // whose newer version wins over the earlier ones.
    void writeIni(const std::string& text);
    quorvel::MenuManage* hudStack();

    // The game on map 1 with the own player at cell (5, 4).
    void enter();
    // By name, as the minimap and the game scene open it.
    quorvel::WorldMapManager* open();
    quorvel::WorldMapManager* manager();
    quorvel::WorldMap* window();
    quorvel::FullMap* fullMap();
    // The entered game, the world map open and the sample answer shown.
    quorvel::WorldMapManager* openWithAnswer(const nettest::Body& body = sampleBody());
    void answer(const nettest::Body& body, uint16_t type = 0x3b01, uint8_t flag = 0);
    void answerError(const std::string& text);
    // A little-endian number of `bytes` bytes at byte `at` of a hex body.
    static uint32_t numberAt(const std::string& hex, size_t at, int bytes = 4);
    // What the client sent before now is put behind: once a heartbeat sent
    // now has reached the stand-in (one link, in order), every frame sent
    // earlier is in, however busy the machine. Without a link it is the
    // fixture's moment.
    void forget();
    // The map ids of the 0x3b00 requests sent since the last forget(),
    // once `expected` of them arrived (or five seconds passed).
    std::vector<uint32_t> mapRequests(size_t expected = 0);
    std::vector<std::string> bodiesOf(uint16_t type, size_t expected = 0);
    void click(ui::UESurfaceNode* surface, const std::string& name, int userTag = -1);
    // The control of that name (and user tag, when given) anywhere in the surface.
    static qv_uiedit::UEComponent* find(sg2d::SGNode* node, const std::string& name, int userTag = -1);
};

}  // namespace worldmaptest
