// The missions' test bed: the HUD of the world tests on an 800 x 480
// screen with the missions feature, the task panel's layout (body 190
// wide, the tabs beside it), a row picture of 180 x 55, the atlas of item
// frames and button pictures, texts "t<table>/<id>", mission records as
// the server writes them, and the task list put straight into the store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/net/TaskListNotifify.h"
#include "game/world/WorldNotices.h"
#include "tests/game/net/TestBody.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/qv/TestPackWriter.h"

namespace missionstest {

using hudtest::el;

constexpr int kBodyWidth = 190;
constexpr int kRowW = 180;
constexpr int kRowH = 55;

std::string panelLayout();

// The list window: the row template "1" (toggle "1", label "2") in the
// scroll pan "libiao", the detail frame "neikuang" on the right.
std::string listLayout();

std::string popUpLayout(const std::string& name, bool brief);

std::string atlasXml();

// One mission record in the order of the task list.
struct Mission {
    explicit Mission(uint32_t id_ = 1, uint8_t state_ = 1, uint8_t category_ = 1, uint8_t number_ = 1)
        : id(id_), state(state_), category(category_), number(number_) {}
    uint32_t id;
    uint8_t state;
    uint8_t category;
    uint8_t number;
    uint8_t progress = 1;
    std::string name = "Task";
    std::vector<std::pair<std::string, uint8_t>> conditions;
    uint8_t followUp = 0;
    bool target = false;
    uint32_t map = 1;
    uint8_t x = 0, y = 0;
    uint32_t unitKey = 0;
    uint16_t function = 0;
};

nettest::Body& missionRecord(nettest::Body& b, const Mission& m);

nettest::Body taskListBody(const std::vector<Mission>& missions);

class MissionsTest : public hudtest::HudTest {
protected:
    int targetWidth() const override;
    int targetHeight() const override;

    void SetUp() override;
    virtual void addLayouts(qvtest::TestPackWriter&);

    // The store's task list replaced as the world does on 0x271b.
    void putTasks(const std::vector<Mission>& missions);
    void receive(uint16_t type, const nettest::Body& body = nettest::Body(), uint8_t flag = 0);
    // u32 mission id, name, u8, progress text, conditions, second
    // conditions, description, six amounts, rewards, second rewards, u8,
    // give-up flag.
    static nettest::Body takenDetail(uint32_t id, uint32_t amount1, uint32_t amount2, int rewards,
                                     uint8_t giveUp = 0);
    const quorvel::TaskListNotifyMission* held(uint32_t id);
    void frames(int n, float dt = 0.05f);
};

}  // namespace missionstest
