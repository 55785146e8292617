// The sample player's things as a player meets them: on arrival the bag,
// the worn equipment, the empty second pack and the missions are the
// server's, and the 100 gold paid rises over the map (its label's
// letters read back from the drawn frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldNotices.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/RunTestSupport.h"

namespace {

using runtest::PlaySession;

sg2d::SGLabelTTF* risingValue() {
    quorvel::GameScene* s = quorvel::GameScene::getInstance();
    quorvel::GameMenu* menu = s != nullptr ? s->getGameMenu() : nullptr;
    quorvel::EffectCartoon* effects = menu != nullptr ? menu->getEffectCartoon() : nullptr;
    sg2d::SGArray* children = effects != nullptr ? effects->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* label = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
            return label;
        }
    }
    return nullptr;
}

std::string namesIn(const quorvel::Pack* pack) {
    std::map<int16_t, quorvel::PropItemDisplay*> slots;
    pack->copySlotMap(slots);
    std::string out;
    for (const auto& [slot, item] : slots) out += std::to_string(slot) + ":" + item->name + ";";
    return out;
}

TEST(WorldInventoryRunTest, TheBagIsTheServersAndTheGoldPaidRisesOverTheMap) {
    PlaySession::Options options;
    options.deterministic = true;
    PlaySession play(options);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(play, "--inventory"));

    // The gold rises while it is still whole: read it back at once.
    ASSERT_TRUE(play.runUntil([] { return risingValue() != nullptr; }, 1200)) << "the gold change";
    play.frames(1);
    sg2d::SGLabelTTF* label = risingValue();
    ASSERT_NE(label, nullptr);
    runtest::Picture pic = play.readFrame();
    ASSERT_GT(pic.width, 0);
    EXPECT_TRUE(play.screenshot("gold-rise.png"));
    const sg2d::SGPoint a = PlaySession::viewPointOf(label, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(label, 1, 1);
    int green = 0;
    for (int y = std::max(0, int(std::min(a.y, b.y))); y <= std::min(pic.height - 1, int(std::max(a.y, b.y))); ++y) {
        for (int x = std::max(0, int(std::min(a.x, b.x))); x <= std::min(pic.width - 1, int(std::max(a.x, b.x)));
             ++x) {
            const uint8_t* px = &pic.rgba[(size_t(y) * size_t(pic.width) + size_t(x)) * 4];
            if (px[1] > 160 && px[0] < 110 && px[2] < 110) ++green;
        }
    }
    EXPECT_GT(green, 30) << "the gain is drawn in green letters";
    EXPECT_EQ(quorvel::g_userData->getGold(), 1100);

    // The containers and missions came with the first map entry (the two
    // of the bag's world and the two of the missions' world).
    ASSERT_TRUE(play.runUntil([] {
        return quorvel::g_userData->getTaskListNotify(false) != nullptr &&
               quorvel::g_userData->getTaskListNotify(false)->getMissions().size() == 4;
    }, 600)) << "the missions";
    const quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(namesIn(bag), "0:Healing Potion;1:Mana Potion;4:Wolf Pelt;");
    ASSERT_NE(bag->getItem(0), nullptr);
    EXPECT_TRUE(play.runUntil([&] { return bag->getItem(0)->getDetail() != nullptr; }, 300)) << "its details";
    ASSERT_NE(quorvel::g_userData->getEquipItems(), nullptr);
    EXPECT_EQ(namesIn(quorvel::g_userData->getEquipItems()), "1:Iron Sword;3:Leather Vest;");
    ASSERT_NE(quorvel::g_userData->getPack2Items(), nullptr);
    EXPECT_EQ(quorvel::g_userData->getPack2Items()->getSize(), 80);
    EXPECT_EQ(quorvel::g_userData->getPack2Items()->getItemCount(), 0u);
    bool found = false;
    for (const auto& line : quorvel::worldmessages::chatLines()) {
        found = found || line.markup.find(">Healing Potion</f>") != std::string::npos;
    }
    EXPECT_TRUE(found) << "the potion found has its chat line";
}

}  // namespace
