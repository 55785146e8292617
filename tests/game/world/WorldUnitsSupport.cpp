/*
 * Opens the game on a map whose walls a test chooses, and offers short cuts for messages and ids.
 * A real scene description is read, its terrain replaced, and the result packed and mounted as a
 * new scene. The user data then names that scene and the own unit, and only after that is the game
 * opened, as it starts from these values. A failing ASSERT leaves only this helper, not the
 * calling test.
 */
#include "tests/game/world/WorldUnitsSupport.h"

#include "tests/support/base/TestRegex.h"
#include "tests/support/game/UserDataSeed.h"

namespace worldtest {

// --- WorldUnitsTest ---

void WorldUnitsTest::openOnMap(int cx, int cy, const std::set<std::pair<int, int>>& blocked) {
    std::string xml;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(
        (std::string(QV_SOURCE_DIR) + "/tools/content/pack/z2u/scene/scene_000001/output/scene.xml"), xml));
    std::string terrain;
    // Column by column, as the resource keeps it.
    for (int x = 0; x < kMapColumns; ++x) {
        for (int y = 0; y < kMapRows; ++y) {
            if (!terrain.empty()) terrain += ",";
            // 16711680 is 0x00FF0000, the wall value of the fixtures.
            terrain += blocked.count({x, y}) ? "16711680" : "0";
        }
    }
    xml = qvtest::regexReplace(xml, "terrain=\"[^\"]*\"", "terrain=\"" + terrain + "\"");
    std::string picture;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(
        (std::string(QV_SOURCE_DIR) + "/tools/content/pack/z2u/scene/scene_000001/output/terrain.png"), picture));
    // Each map its own scene number: the resource caches keep what they read.
    static int packs = 0;
    // The first map is scene 501 in units1.pak, and the count runs on across tests.
    const int scene = 500 + ++packs;
    char dir[64];
    std::snprintf(dir, sizeof dir, "/z2u/scene/scene_%06d/output/", scene);
    qvtest::TestPackWriter pack;
    pack.add(std::string(dir) + "scene.xml", xml);
    pack.add(std::string(dir) + "terrain.png", picture);
    const std::string path = layouts.roots->tmp().file("units" + std::to_string(packs) + ".pak");
    ASSERT_TRUE(pack.writeTo(path));
    ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(path.c_str()), 1);
    const uint8_t own[8] = {0x42, 0, 0, 0, 0, 0, 0, 17};
    quorvel::UserDataSeed::scene(quorvel::g_userData).ownUnitId = quorvel::UnitId(own);
    quorvel::UserDataSeed::scene(quorvel::g_userData).mapId = 1;
    quorvel::UserDataSeed::scene(quorvel::g_userData).mapResourceId = uint16_t(scene);
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.x = float(cx);
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.y = float(cy);
    ASSERT_NE(openGame(), nullptr);
    ASSERT_NE(world()->getGameMap()->getCellWorld(), nullptr);
    // Confirms that the replaced terrain really reached the map, so a later failure is not down to
    // missing walls.
    for (const auto& cell : blocked) {
        ASSERT_TRUE(world()->getGameMap()->isBlocked(cell.first, cell.second)) << cell.first << "," << cell.second;
    }
    me()->setNation(1);
    // Messages sent while opening are collected and dropped, so tests count only their own.
    sent(5);
    forget();
}

quorvel::User* WorldUnitsTest::me() { return world()->getUser(); }

// Sends only the first n bytes of the body, to try messages that end too early.
bool WorldUnitsTest::dispatchCut(uint16_t type, const nettest::Body& body, size_t n, uint8_t flag) {
    nettest::PacketPtr p = nettest::reply(type, body.prefix(n), flag);
    return world()->dispatchMessage(p.get());
}

// Lowest byte first: 0x0102 gives the bytes 2, 1 and six zeros.
quorvel::UnitId WorldUnitsTest::idOf(uint64_t v) {
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(v >> (8 * i));
    return quorvel::UnitId(b);
}

}  // namespace worldtest
