// The legion pages' test bed: the legion management bed (the sample pack's
// layouts and texts, the legion window at a position), the demesne and
// mission pages opened by their tabs, and builders of the demesne, mission
// list and mission detail bodies from their wire layouts.
#pragma once

#include <string>
#include <vector>

#include "game/features/legion/LegionManor.h"
#include "game/features/legion/LegionMission.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/LegionAffairsMessages.h"
#include "tests/game/features/legion/manage/LegionManageTestSupport.h"

namespace legionpagestest {

using nettest::Body;

struct Item {
    uint32_t id = 501;
    uint8_t state = 1;
    uint8_t shown = 1;
    uint8_t met[3] = {1, 1, 1};
};

inline Body demesneBody(const std::vector<Item>& items, uint32_t first = 4) {
    Body b;
    b.u32(first).u32(2600).u32(130).u16(uint32_t(items.size()));
    for (const Item& it : items) {
        b.u32(it.id).u32(1).str("Granary").str("Lv 2").str("Stores grain.").u8(it.state).u8(it.shown);
        for (int i = 0; i < 3; ++i) b.u32(uint32_t(100 * (i + 1))).u8(it.met[i]);
    }
    return b;
}

struct Mission {
    uint32_t id = 601;
    uint8_t state = 0;
    uint8_t kind = 4;
    uint8_t level = 1;
    uint8_t progress = 0;
    std::string name = "Hold the Gate";
};

inline Body missionsBody(const std::vector<Mission>& missions) {
    Body b;
    b.u16(uint32_t(missions.size()));
    for (const Mission& m : missions) {
        b.u32(m.id).u8(m.state).u8(m.kind).u8(m.level).u8(m.progress).str(m.name);
        b.u8(0).u8(0).u8(0).u8(0).u16(0);  // no conditions, no records, a byte, no target, the closing number
    }
    return b;
}

inline std::vector<Mission> someMissions(int n) {
    std::vector<Mission> out;
    for (int i = 0; i < n; ++i) {
        Mission m;
        m.id = 601 + uint32_t(i);
        m.name = "M" + std::to_string(i);
        out.push_back(m);
    }
    return out;
}

// 0x2710's body: one condition, the amounts, `rewards` reward items, then
// the byte and the give-up flag.
inline Body takenDetail(uint32_t id, int rewards, uint8_t giveUp) {
    Body b;
    b.u32(id).str("Clear the Mine").u8(0).str("Three bandits left.").u8(1).str("Clear the mine").u8(0).u8(0);
    b.str("Drive them out.");
    b.u32(150).u32(400).u32(0).u32(0).u32(0).u32(0);
    b.u8(uint32_t(rewards));
    for (int i = 0; i < rewards; ++i) {
        b.id(0x0700000000000041ull).u16(1).u8(0).str("Blade").u16(2).u8(1).u8(1);
    }
    return b.u8(0).u8(0).u8(giveUp);
}

// 0x2709's body, in its own order.
inline Body offeredDetail(uint32_t id, int rewards) {
    Body b;
    b.u32(id).str("Hold the Gate").u16(0).str("Keep the gate.").str("Until dawn.").u8(1).str("Guard the gate");
    b.u8(0).u8(0);
    b.u32(200).u32(500).u32(0).u32(0).u32(0).u32(0);
    b.u8(uint32_t(rewards));
    for (int i = 0; i < rewards; ++i) {
        b.id(0x0700000000000042ull).u16(1).u8(0).str("Blade").u16(2).u8(1).u8(1);
    }
    return b.u8(0);
}

class LegionPagesTest : public legionmanagetest::LegionManageTest {
protected:
    // The window at position 1 on the tab, its page's first request seen
    // and forgotten.
    template <class T>
    T* openTab(const char* tab, uint16_t firstRequest) {
        window = openWindow(1);
        if (window == nullptr) return nullptr;
        window->onComponentClicked(tab, window->getSurface()->findComponent(tab));
        auto* p = page<T>(window);
        if (p == nullptr) return nullptr;
        EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{firstRequest});
        forget();
        return p;
    }
    quorvel::LegionManor* demesne(const Body& reply) {
        auto* p = openTab<quorvel::LegionManor>("ld", quorvel::msg::legion::kLookDemesne);
        if (p != nullptr) deliver(quorvel::msg::legion::kDemesneReply, reply);
        return p;
    }
    quorvel::LegionMission* missions(const Body& reply) {
        auto* p = openTab<quorvel::LegionMission>("rw", quorvel::msg::legion::kMissionList);
        if (p != nullptr) deliver(quorvel::msg::legion::kMissionListReply, reply);
        return p;
    }
    void closeWindow() {
        if (window != nullptr) window->close();
        frame();
        frame();
        window = nullptr;
    }

    quorvel::LegionGetInfo* window = nullptr;
};

}  // namespace legionpagestest
