// The dungeon goal windows' test bed: the dungeon windows' world with the
// goal window's, the settings', the share window's and the invitation
// frame's layouts, the goal pictures, bodies of 0x4377, 0x4371 and 0x4373
// written from their wire layouts, and recording openers for the social
// pages the invitation frame opens.
#pragma once

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/game/features/dungeons/DungeonsTestSupport.h"

namespace goalstest {

using nettest::Body;

// One reward as the wire has it.
struct Reward {
    int32_t itemId = 501;
    int32_t icon = 12;
    uint8_t quality = 2;
    uint16_t count = 3;
};
std::vector<Reward> rewards(int n);
Body& putRewards(Body& b, const std::vector<Reward>& all);

struct Goal {
    std::string name = "Goal";
    std::string description = "Do it";
    uint8_t completed = 0;
    uint32_t values[4] = {1, 2, 3, 4};
    std::vector<Reward> rewards;
};
// 0x4377.
Body goalsBody(const std::vector<Goal>& goals);

struct SettingGoal {
    uint32_t picture = 1;
    std::string description = "Win";
    uint8_t completed = 0;
    std::vector<Reward> rewards;
};
// 0x4371.
Body settingBody(uint32_t value, const std::vector<SettingGoal>& normal, const std::vector<SettingGoal>& challenge,
                 const std::string& name = "Frost Hollow");

struct Share {
    std::string title = "Share";
    std::string text = "Tell a friend";
    std::vector<Reward> rewards;
};
// 0x4373.
Body shareBody(const std::vector<Share>& entries);

std::string goalWindowLayout();
std::string settingLayout();
std::string shareLayout();
std::string inviteLayout();

// What the recording page openers were asked: "<name> <numbers...>".
std::vector<std::string>& pages();

class GoalsTest : public dungeontest::DungeonsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    static void click(quorvel::MenuController* window, ui::UESurfaceNode* surface, const std::string& name);
    static bool visible(ui::UESurfaceNode* surface, const std::string& name);
    static bool checkedIn(ui::UESurfaceNode* surface, const std::string& name);
    static std::string labelOf(ui::UESurfaceNode* surface, const std::string& name);
    // Children of the canvas (its reward icons).
    static int iconsIn(ui::UESurfaceNode* surface, const std::string& name);
    // An action as a reward icon's tap sends it.
    static void tapIcon(ui::ActionListener* window, const char* command, int value);
};

}  // namespace goalstest
