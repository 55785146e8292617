// The world on the project's own sample map (z2u/scene/scene_000001 of the
// sample pack's source, tools/content/pack/, packed as the resource parts
// carry it): the map is built and drawn, and
// the own player stands on its cell.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/net/SendHandler.h"
#include "game/world/CCellWorld.h"
#include "game/world/GameMap.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/qv/TestPackWriter.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using worldtest::WorldSceneTest;

class SampleMapTest : public WorldSceneTest {
protected:
    void SetUp() override {
        WorldSceneTest::SetUp();
        const std::string dir = "z2u/scene/scene_000001/output/";
        qvtest::TestPackWriter pack;
        for (const char* name : {"scene.xml", "terrain.png"}) {
            std::string bytes;
            ASSERT_TRUE(qvtest::QVTestTempDir::readFile((std::string(QV_SOURCE_DIR) + "/tools/content/pack/") + dir + name, bytes));
            pack.add("/" + dir + name, bytes);
        }
        const std::string path = layouts.roots->tmp().file("sample.pak");
        ASSERT_TRUE(pack.writeTo(path));
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(path.c_str()), 1);
    }
    // A map pixel as the screen shows it with the view at the map's corner.
    static sg2dtest::RGBA mapPixel(int x, int y) { return sg2dtest::readPixel(x, 320 - 1 - y); }
};

TEST_F(SampleMapTest, ThePlayerStandsOnItsCellOfTheDrawnMap) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).mapId = 1;
    quorvel::UserDataSeed::scene(quorvel::g_userData).mapResourceId = 1;
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.x = 5;
    quorvel::UserDataSeed::scene(quorvel::g_userData).position.y = 4;
    ASSERT_NE(openGame(), nullptr);
    quorvel::GameMap* map = world()->getGameMap();
    ASSERT_NE(map->getCellWorld(), nullptr) << "the sample map loads";
    EXPECT_TRUE(map->isBlocked(17, 12)) << "its water";
    EXPECT_FALSE(map->isBlocked(5, 4));

    quorvel::Player* me = world()->getUser();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->getPosition().x, 5 * 32 + 16);
    EXPECT_EQ(me->getPosition().y, 4 * 32 + 16);
    bool onMap = false;
    for (sg2d::SGNode* n = me->getParent(); n != nullptr; n = n->getParent()) onMap = onMap || n == map->getCellWorld();
    EXPECT_TRUE(onMap);

    frame();
    EXPECT_EQ(mapPixel(2 * 32 + 16, 2 * 32 + 16), (sg2dtest::RGBA{77, 193, 50, 255})) << "grass";
    EXPECT_EQ(mapPixel(10 * 32 + 16, 2 * 32 + 16), (sg2dtest::RGBA{234, 209, 140, 255})) << "the path";
}

}  // namespace

namespace {

// The stand-in's world script, as `make run` serves it: entering the game
// brings the role information and the entry to the sample map.
using StandinWorldTest = worldtest::WorldSceneTest;

TEST_F(StandinWorldTest, EnteringTheGameGoesOnToTheSampleMap) {
    std::string script;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(::qvtest::places::at(QV_STANDIN_DIR, "/world.json"), script));
    connect(script);
    ASSERT_NE(openGame(), nullptr);
    sent(5);
    forget();
    quorvel::SendHandler::sendEnterGame("acc", "tick", 22, "device", 1, 2);
    ASSERT_TRUE(nettest::eventually(
        [&] {
            frame(0.1);
            return !worldtest::switchedCodes().empty();
        },
        10000));
    EXPECT_EQ(worldtest::switchedCodes(), std::vector<int>{2}) << "on to the loading scene";
    EXPECT_EQ(quorvel::g_userData->role().name, "Wanderer");
    EXPECT_EQ(quorvel::g_userData->scene().mapId, 1);
    EXPECT_EQ(quorvel::g_userData->scene().mapResourceId, 1);
    EXPECT_EQ(quorvel::g_userData->scene().position.x, 12);
    EXPECT_EQ(quorvel::g_userData->scene().position.y, 9);
    std::vector<uint16_t> types = sentTypes(6);
    EXPECT_EQ(std::vector<uint16_t>(types.begin(), types.begin() + std::min<size_t>(types.size(), 6)),
              (std::vector<uint16_t>{0x2006, 0x5908, 0x2800, 0x2500, 0x6800, 0x335d}));
}

}  // namespace
