// The tower of fate frame's test bed: the tower's bed (its page view and
// floor detail) with the frame's, the tip's, the two rewards', the star
// detail's, the constellation screen's and two constellations' layouts
// written here, the texts these windows take, and the bodies of the star
// and reward replies built from the wire layouts.
#pragma once

#include <string>
#include <vector>

#include "tests/game/features/dungeons/DungeonResultsTestSupport.h"

namespace ui {
class UESurfaceNode;
class UECompTouchListener;
}  // namespace ui

namespace towertest {

using resulttest::Body;

struct Star {
    uint32_t id;
    uint8_t state;
    uint32_t level = 0;      // state 1
    std::string text = "";   // other states
};

struct Info {
    uint32_t constellation = 1;
    uint32_t opened = 1;
    std::string message = "";  // written only when not opened
    std::vector<Star> stars = {{11, 1, 0}, {12, 1, 2}, {13, 1, 5}, {14, 0, 0, "Jump there"}, {15, 2, 0, "Not yet"}};
    uint32_t maxLevel = 5;
    std::vector<std::string> lines = {"Attack +3", "Defence +2"};
    std::string description = "The ram";
    uint8_t bonus = 0;
};
Body infoBody(const Info& info);
Body refusalWithMode(const std::string& text, uint8_t mode);

struct Detail {
    std::string name = "Horn";
    uint32_t level = 2, maxLevel = 5;
    std::string description = "Sharp";
    std::string next = "Attack +5";
    uint32_t amountA = 200, amountB = 3;
};
Body detailBody(const Detail& d);
Body rewardBody(uint8_t claimable, uint32_t itemId = 3001, uint32_t count = 0x10005, uint16_t icon = 12,
                uint32_t quality = 0x102);

std::string texts(int table, int id);
// The recall layout without one of its labels.
std::string recallLayout(const std::string& without = "");

class TowerTest : public resulttest::ResultsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A window made and put on the HUD's stack, one frame run.
    template <class W>
    W* onStack(W* window) {
        if (window == nullptr) return nullptr;
        hudStack()->addMenu(window, 0);
        frame();
        return window;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static std::string label(ui::UESurfaceNode* s, const std::string& name);
    static bool shown(ui::UESurfaceNode* s, const std::string& name);
    static void click(ui::UESurfaceNode* s, ui::UECompTouchListener* w, const std::string& name);
    // The hex of a u32 as the wire writes it.
    static std::string u32Hex(uint32_t v);
    // Replaces the recall layout in a pack of a higher version.
    bool mountRecallLayout(const std::string& text);
};

}  // namespace towertest
